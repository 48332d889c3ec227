#include "printing/returns/MotorNotaDevolucao.h"

#include <QMap>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

#include "frame/Rotinas.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_DevolucaoMercadoria.h"
#include "frame/U_VELMO_Texto.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Dialogs.h"
#include "printing/CamposImpressao.h"
#include "printing/DonoImpressaoDocumento.h"
#include "printing/ExecucaoDocumentos.h"
#include "printing/MotorNotaSaida.h"
#include "printing/returns/DevolucaoCfopReverso_SQL.h"
#include "printing/returns/MotorNotaDevolucaoOrcada_SQL.h"
#include "printing/returns/MotorNotaDevolucao_SQL.h"

namespace printing {

using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;

namespace motordevolucao {

const char kNotaNaoEncontrada[] = "Nota Fiscal não encontrada para impressão.";
const char kAdvertencia[] = ".:: Advertência ::.";
const char kSemSerie[] = "A empresa %1 não tem notas da série %2: nada foi impresso.";

// The recipient columns the owner's rural property replaces, and the property's columns.
const struct {
    const char* devolucao;
    const char* propriedade;
} kEnderecoPropriedade[] = {
    {"ENDERECO_CLIENTE", "ENDERECO"}, {"BAIRRO_CLIENTE", "BAIRRO"}, {"INSCRICAO_ESTADUAL_CLIENTE", "INSCRICAO_PRODUTOR"},
    {"CIDADE_CLIENTE", "CIDADE"},     {"CEP_CLIENTE", "CEP"},       {"UF_CLIENTE", "UF"},
};

// The recipient columns the sale note's rural property replaces, and the return query's columns.
const struct {
    const char* devolucao;
    const char* propriedade;
} kEnderecoPropriedadeVenda[] = {
    {"ENDERECO_CLIENTE", "ENDERECO_PROPRIEDADE"}, {"INSCRICAO_ESTADUAL_CLIENTE", "INSCRICAO_PROPRIEDADE"},
    {"CIDADE_CLIENTE", "CIDADE_PROPRIEDADE"},     {"CEP_CLIENTE", "CEP_PROPRIEDADE"}, {"UF_CLIENTE", "UF_PROPRIEDADE"},
};

}  // namespace motordevolucao

using namespace motordevolucao;

struct MotorNotaDevolucao::Estado {
    std::vector<qint64> so;  // sorted
    bool filtra = false;
    bool semEmpresa = false;  // the company could not be read: the return query without it
    // The notes referred to and the tax groups' observations, when read to measure the return.
    std::unique_ptr<Query> devolucoes, itens, referencias, resumo, observacoesGrupo;
    bool formulario = false;  // returns to be closed take the company's next form number
    std::vector<std::chrono::steady_clock::time_point> sorteios;  // when each number was drawn
    QMap<QString, QString> endereco;  // the property's values, by return column
    qint64 numero = 0;
    bool fechar = false;
    bool numera = false;  // FormularioLotes: the closing also writes the number and the sequence (it always stamps the lots)
    Query* linha = nullptr;  // the referenced note a field reads
    Paginacao* pagina = nullptr;  // the paging of the return being drawn
    bool serie = false;  // the number drawn from the series is stored on the entry note too
    bool rodapeImpresso = false;
};

MotorNotaDevolucao::MotorNotaDevolucao(QObject* dono, platform::print::DotMatrixPrinter& impressora,
                                       const LayoutNotaDevolucao& layout)
    : dono_(dono), imp_(impressora), layout_(layout), db_(&platform::db::Database::byName(QStringLiteral("Data_Base"))),
      e_(new Estado) {}

MotorNotaDevolucao::~MotorNotaDevolucao() { delete e_; }

QString MotorNotaDevolucao::sql(const char* texto) const { return ComEtiqueta(QString::fromUtf8(texto), layout_.etiqueta); }

void MotorNotaDevolucao::Executa() {
    // The closings are committed with the job; work the caller left open is not ended here.
    ExigeSemTransacao(*db_);
    if (!layout_.despacho.empty() || layout_.outros) return despacha();
    comPortao([this] { executaSo({}); });
}

void MotorNotaDevolucao::comPortao(const std::function<void()>& corrida) {
    if (layout_.portao != PortaoDevolucao::DialogoImpressao) return corrida();
    // One confirmation for the whole call, dispatched runs included: the host's return screen
    // asks, without one the engine asks itself. Not confirmed: nothing is printed or written.
    std::unique_ptr<platform::ui::DialogoImpressao> proprio;
    platform::ui::DialogoImpressao* dialogo = nullptr;
    if (invoicing::F_DevolucaoMercadoria) {
        dialogo = &invoicing::F_DevolucaoMercadoria->PrintDialog1;
    } else {
        proprio = std::make_unique<platform::ui::DialogoImpressao>();
        dialogo = proprio.get();
    }
    if (!dialogo->Execute()) return;
    imp_.EscolheDestino(dialogo->Printer());
    // A file chosen in the dialog holds for this call only: the host's printer serves others too.
    rtl::ScopeExit semArquivo{[this] { imp_.ArquivoSaida.clear(); }};
    corrida();
}

void MotorNotaDevolucao::despacha() {
    // The company of each return comes with the return query; a run per target layout, in the
    // selection's order of the first return of each.
    std::vector<std::pair<const LayoutNotaDevolucao*, std::vector<qint64>>> alvos;
    try {
        abreDevolucoes();
    } catch (const rtl::EAbort&) {
        throw;
    } catch (...) {
        if (layout_.falhaDespacho == FalhaDespacho::Propaga) throw;
        if (layout_.falhaDespacho == FalhaDespacho::AvisaEImprime) {
            // The warning, then the layout's own form takes every return.
            e_->devolucoes.reset();
            platform::ui::MessageBox(QString::fromUtf8(kNotaNaoEncontrada), QString::fromUtf8(kAdvertencia),
                                     platform::ui::MB_ICONEXCLAMATION | platform::ui::MB_OK);
            e_->semEmpresa = true;
            return comPortao([this] { executaSo({}); });
        }
        platform::ui::RecusaCaixa(QString::fromUtf8(kNotaNaoEncontrada), QString::fromUtf8(kAdvertencia),
                                  platform::ui::MB_ICONEXCLAMATION | platform::ui::MB_OK);
    }
    Query* q = e_->devolucoes.get();
    for (q->First(); !q->Eof(); q->Next()) {
        const int empresa = int(q->FieldByName(QStringLiteral("EMPRESA_DESPACHO")).AsInteger());
        const LayoutNotaDevolucao* alvo = layout_.outros ? &layout_.outros() : &layout_;
        for (const DespachoDevolucao& d : layout_.despacho)
            if (d.empresa == empresa) alvo = &d.layout();
        auto it = std::find_if(alvos.begin(), alvos.end(), [&](const auto& a) { return a.first == alvo; });
        if (it == alvos.end()) it = alvos.insert(alvos.end(), {alvo, {}});
        it->second.push_back(q->FieldByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).AsInteger());
    }
    e_->devolucoes.reset();
    comPortao([&] {
        for (const auto& [alvo, ids] : alvos) MotorNotaDevolucao(dono_, imp_, *alvo).executaSo(ids);
    });
}

bool MotorNotaDevolucao::abreDevolucoes() {
    const char* texto = e_->semEmpresa                                          ? Devolucoes_Sem_Empresa_SQL
                        : layout_.consulta == ConsultaDevolucao::Completa          ? Devolucoes_SQL
                        : layout_.consulta == ConsultaDevolucao::SemSubstituicao ? Devolucoes_Sem_Substituicao_SQL
                        : layout_.consulta == ConsultaDevolucao::Ostravel        ? Devolucoes_Ostravel_SQL
                        : layout_.consulta == ConsultaDevolucao::Dastrova        ? Devolucoes_Dastrova_SQL
                        : layout_.consulta == ConsultaDevolucao::Gelmaroe        ? Devolucoes_Gelmaroe_SQL
                        : layout_.consulta == ConsultaDevolucao::SemHoraComTipoTransportadora
                            ? Devolucoes_Tipo_Transportadora_SQL
                            : Devolucoes_Sem_Hora_SQL;
    e_->devolucoes = std::make_unique<Query>();
    e_->devolucoes->SetSql(sql(texto));
    e_->devolucoes->Open();
    return !e_->devolucoes->Eof();
}

void MotorNotaDevolucao::leiaPropriedade() {
    e_->endereco.clear();
    if (layout_.endereco != EnderecoDevolucao::PropriedadeDoDono) return;
    auto* dono = dynamic_cast<DonoImpressaoDocumento*>(dono_);
    const qint64 id = dono ? qint64(dono->IdPropriedadeRural()) : 0;
    if (id == 0) return;
    Sql p(layout_.etiquetaPropriedade ? sql(Propriedade_Devolucao_SQL) : QString::fromUtf8(Propriedade_Devolucao_SQL));
    auto& r = p.Bind("propriedade", id).Open();
    if (r.Eof()) return;
    for (const auto& c : kEnderecoPropriedade)
        e_->endereco.insert(QString::fromLatin1(c.devolucao), r.FieldByName(QString::fromLatin1(c.propriedade)).AsString());
}

void MotorNotaDevolucao::abreTrabalho() {
    imp_.FonteTamanhoPadrao = layout_.pitch;
    imp_.TamanhoQteLPP = layout_.lpp;
    imp_.TamanhoQteLinhas = layout_.linhas;
    imp_.TamanhoQteColunas = layout_.colunas;
    if (layout_.defineGerenciador) imp_.UsaGerenciadorImpr = layout_.gerenciador;
    if (layout_.previa) imp_.OpcoesPreview.Preview = true;
    imp_.Abrir();
    if (layout_.setup == RegraSetup::NaoChama) return;
    const bool ok = imp_.Setup();
    if (!ok && layout_.setup == RegraSetup::FalsoAborta) {
        imp_.Abandonar();
        rtl::Abort();
    }
}

void MotorNotaDevolucao::executaSo(const std::vector<qint64>& ids) {
    e_->so = ids;
    std::sort(e_->so.begin(), e_->so.end());
    e_->filtra = !ids.empty();
    leiaPropriedade();
    e_->formulario = false;
    e_->sorteios.clear();
    temposBloqueio_.clear();
    if (layout_.numero != NumeroDevolucao::Registrado) {
        // A configuration without its row does not control the forms; some forms number whatever it says.
        const QVariant controla = layout_.numero == NumeroDevolucao::FormularioSalto
                                      ? QVariant(0)
                                      : velmo::RetornaConfig(QStringLiteral("controla_formulario"));
        e_->formulario = !controla.isNull() && controla.toDouble() == 0;
        if (e_->formulario) {
            // A company whose returns would be numbered and that has nothing to number from.
            const bool serie = layout_.numero == NumeroDevolucao::Serie;
            Sql sem(sql(serie ? Empresa_Sem_Serie_Devolucao_SQL : Empresa_Sem_Sequencia_Devolucao_SQL));
            if (serie) sem.Bind("serie", layout_.serieNumero);
            const QVariant empresa = sem.Value();
            if (empresa.isValid() && !empresa.isNull()) {
                platform::ui::MessageDlg(serie ? QString::fromUtf8(kSemSerie).arg(empresa.toLongLong()).arg(layout_.serieNumero)
                                               : QString::fromUtf8(kMensagemSemSequencia).arg(empresa.toLongLong()),
                                         platform::ui::MsgDlgType::mtInformation, platform::ui::mbOK);
                rtl::Abort();
            }
        }
    }
    if (!e_->devolucoes) abreDevolucoes();
    // A preview the form forces is the form's: the host's printer keeps its own choice.
    rtl::ScopeExit previa{[this, antes = imp_.OpcoesPreview.Preview] {
        if (layout_.previa) imp_.OpcoesPreview.Preview = antes;
    }};
    abreTrabalho();
    // Each number drawn is held under the company's form lock until the run's transaction ends.
    rtl::ScopeExit bloqueios{[this] {
        const auto fim = std::chrono::steady_clock::now();
        for (const auto& t : e_->sorteios) temposBloqueio_.push_back(std::chrono::duration<double, std::milli>(fim - t).count());
    }};
    Query* q = e_->devolucoes.get();
    bool inicio = true;
    ExecutaDocumentos(*db_, imp_,
                      {[&] {
                           inicio ? q->First() : q->Next();
                           inicio = false;
                           for (; !q->Eof(); q->Next()) {
                               const qint64 id = q->FieldByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).AsInteger();
                               if (!e_->filtra || std::binary_search(e_->so.begin(), e_->so.end(), id)) return true;
                           }
                           return false;
                       },
                       [&] {
                           e_->itens = std::make_unique<Query>();
                           e_->itens->SetSql(sql(layout_.itens == ItensDevolucao::PorDescricaoContados ? Itens_Devolucao_Contados_SQL
                                                 : layout_.itens == ItensDevolucao::SoProdutos        ? Itens_Devolucao_Produtos_SQL
                                                 : layout_.itens == ItensDevolucao::Lotes             ? Itens_Devolucao_Lotes_SQL
                                                 : layout_.itens == ItensDevolucao::CfopReverso       ? Itens_Devolucao_Cfop_Reverso_SQL
                                                 : layout_.itens == ItensDevolucao::ComObservacoesCorpo ? Itens_Devolucao_Observacoes_SQL
                                                 : layout_.itens == ItensDevolucao::ProdutosComIpi    ? Itens_Devolucao_Ipi_SQL
                                                 : layout_.itens == ItensDevolucao::ProdutosPorCodigo ? Itens_Devolucao_Por_Codigo_SQL
                                                 : layout_.itens == ItensDevolucao::ComObservacoesCorpoIpi
                                                     ? Itens_Devolucao_Observacoes_Ipi_SQL
                                                     : Itens_Devolucao_SQL));
                           e_->itens->ParamByName(QStringLiteral("id_devolucao_cliente"))
                               .setValue(q->FieldByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).Value());
                           // The sale notes' numbers are bound, never part of the text.
                           if (layout_.itens == ItensDevolucao::Lotes)
                               e_->itens->ParamByName(QStringLiteral("referencias"))
                                   .setAsString(q->FieldByName(QStringLiteral("REFERENCIAS")).AsString());
                           e_->itens->Open();
                           if (layout_.linhaResumo > 0) {
                               e_->resumo = std::make_unique<Query>();
                               e_->resumo->SetSql(sql(Resumo_Icms_Entrada_SQL));
                               e_->resumo->ParamByName(QStringLiteral("sequencial_nota_entrada"))
                                   .setValue(q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
                               e_->resumo->Open();
                           }
                           switch (layout_.paginacao) {
                               case PaginacaoDevolucao::Paginas: return !layout_.observacoesGrupo || cabemObservacoesGrupo();
                               case PaginacaoDevolucao::Orcamento:
                               case PaginacaoDevolucao::LinhasOrcadas: return true;
                               case PaginacaoDevolucao::PaginaFixa:
                                   // Rows past the item area or the breakdown would print over the blocks below.
                                   return e_->itens->RecordCount() <= layout_.capacidade &&
                                          (!e_->resumo || e_->resumo->RecordCount() <= layout_.limiteResumo);
                               case PaginacaoDevolucao::PaginaUnica: break;
                           }
                           return linhasImpressas() <= layout_.capacidade;
                       },
                       [&] {
                           imprimeDevolucao();
                           fecha();
                       },
                       [&] {
                           e_->itens.reset();
                           e_->resumo.reset();
                           e_->observacoesGrupo.reset();
                           e_->referencias.reset();
                       }});
    e_->devolucoes.reset();
}

int MotorNotaDevolucao::linhasImpressas() {
    // Every item row is one line (an observation row's further lines included); each piece of
    // the entry note's observations is one more.
    int linhas = e_->itens->RecordCount();
    const QString obs = velmo::TextoEmUmaLinha(e_->devolucoes->FieldByName(QStringLiteral("OBSERVACOES")).AsString()).trimmed();
    const int pedaco = std::max(1, layout_.pedacoObservacao);
    linhas += int((obs.size() + pedaco - 1) / pedaco);
    return linhas;
}

void MotorNotaDevolucao::imprime(int linha, int coluna, const QString& texto, unsigned fonte) {
    if (texto.isEmpty()) return;
    if (texto.contains(QStringLiteral("\r\n"))) {
        // A text of several lines: each line break takes the head to the start of the next line. The
        // printer never gets the control characters themselves (they would be commands on its stream).
        const QStringList partes = texto.split(QStringLiteral("\r\n"));
        for (int i = 0; i < partes.size(); ++i) imprime(linha + i, i == 0 ? coluna : 1, partes[i], fonte);
        return;
    }
    if (fonte == 0)
        imp_.Imp(linha, coluna, texto);
    else
        imp_.ImpF(linha, coluna, texto, fonte);
}

QString MotorNotaDevolucao::valorNomeado(const QString& nome) {
    Query* d = e_->devolucoes.get();
    if (nome == QLatin1String("numero_nota")) return rtl::FormatFloat(QStringLiteral("000000"), (long long)e_->numero);
    if (nome == QLatin1String("numero_simples")) return QString::number(e_->numero);
    if (nome == QLatin1String("numero_digitos")) {
        const QString t = QString::number(e_->numero);
        return t.size() > 6 ? t.right(6) : t;
    }
    // The plant's data may be set per installation; the layout's are the defaults.
    auto daPlanta = [this](const char* chave, const QString& padrao) {
        return QSettings().value(QStringLiteral("ImpressaoNotaDevolucao/%1/%2").arg(layout_.nome, QLatin1String(chave)), padrao).toString();
    };
    if (nome == QLatin1String("registro_planta")) return daPlanta("Registro", layout_.registroPlanta);
    if (nome == QLatin1String("declaracao_embalagem")) {
        // Its pieces of 60 (the seventh of 40) joined by a line break and a blank, a line break after the last.
        const QString todo = QString::fromUtf8(kDeclaracaoEmbalagem) + daPlanta("PontoDevolucao", layout_.pontoDevolucao);
        QStringList pecas;
        for (int i = 0; i < 7; ++i) pecas << rtl::Copy(todo, i * 60 + 1, i < 6 ? 60 : 40);
        return pecas.join(QStringLiteral("\r\n ")) + QStringLiteral("\r\n");
    }
    if (nome == QLatin1String("posto_fiscal"))
        return QStringLiteral("CODIGO DO POSTO FISCAL: ") +
               QSettings()
                   .value(QStringLiteral("ImpressaoNotaSaida/%1/PostoFiscal").arg(layout_.leiautePostoFiscal), layout_.postoFiscal)
                   .toString();
    if (nome == QLatin1String("cep_continuacao")) {
        // Postal codes are stored with or without their hyphen; the form's 5-3 grouping takes the digits.
        const QString cep = e_->endereco.contains(QStringLiteral("CEP_CLIENTE")) ? e_->endereco.value(QStringLiteral("CEP_CLIENTE"))
                                                                                : d->FieldByName(QStringLiteral("CEP_CLIENTE")).AsString();
        const QString g = Rotinas::SomenteNumeros(cep);
        return g.isEmpty() ? g : g.left(5) + QLatin1Char('-') + g.mid(5, 3);
    }
    if (nome == QLatin1String("hora_estacao")) return AgoraNaEstacao().time().toString(QStringLiteral("hh:mm:ss"));
    if (nome == QLatin1String("data_entrada_texto")) {
        // The entry moment as text, its time after the date when it has one.
        Field& f = d->FieldByName(QStringLiteral("DATA_ENTRADA"));
        return f.IsNull() ? QString() : rtl::DateTimeToStr(f.AsDateTime());
    }
    if (nome == QLatin1String("hora_data_entrada")) {
        Field& f = d->FieldByName(QStringLiteral("DATA_ENTRADA"));
        return f.IsNull() ? QString() : f.AsDateTime().time().toString(QStringLiteral("hh:mm:ss"));
    }
    if (nome == QLatin1String("observacao_devolucao_linha"))
        return velmo::TextoEmUmaLinha(d->FieldByName(QStringLiteral("OBSERVACAO_DEVOLUCAO")).AsString());
    if (nome == QLatin1String("documento_cliente")) {
        // Registrations are stored with or without their punctuation; the grouping takes the digits.
        const QString g = Rotinas::SomenteNumeros(d->FieldByName(QStringLiteral("CGC_CLIENTE")).AsString());
        if (g.isEmpty()) return g;  // a customer abroad has none
        return d->FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() == QLatin1String("J") ? MascaraCnpj(g) : MascaraCpf(g);
    }
    if (nome == QLatin1String("descricao_kg")) {
        Query* it = e_->itens.get();
        return rtl::Copy(it->FieldByName(QStringLiteral("DESCRICAO_PRODUTO")).AsString(), 1, 40) + QStringLiteral(" - ") +
               TextoDaColuna(&it->FieldByName(QStringLiteral("QUANTIDADE")), QStringLiteral("00#.###"));
    }
    if (nome == QLatin1String("documento_transportadora")) {
        // By the carrier's person type; "." and a document without digits (no carrier) as stored.
        const QString doc = d->FieldByName(QStringLiteral("CGC_TRANSPORTADORA")).AsString();
        const QString g = Rotinas::SomenteNumeros(doc);
        const QString tipo = d->FieldByName(QStringLiteral("TIPO_PESSOA_TRANSP")).AsString();
        if (doc == QLatin1String(".") || g.isEmpty()) return doc;
        if (tipo == QLatin1String("J")) return MascaraCnpj(g);
        if (tipo == QLatin1String("F")) return MascaraCpf(g);
        return doc;
    }
    if (const std::optional<QString> v = valorCfopReverso(nome)) return *v;
    throw rtl::Exception(QStringLiteral("Valor de impressão desconhecido no leiaute %1: %2.").arg(layout_.nome, nome));
}

QString MotorNotaDevolucao::textoDoCampo(const Campo& c) {
    QString t;
    switch (c.origem) {
        case Origem::Fixo: t = c.dado; break;
        case Origem::Nota: {
            const QString coluna = c.dado.toUpper();
            t = e_->endereco.contains(coluna) ? e_->endereco.value(coluna)
                                              : TextoDaColuna(e_->devolucoes->FindField(c.dado), c.mascara);
            break;
        }
        case Origem::Item: t = TextoDaColuna(e_->itens ? e_->itens->FindField(c.dado) : nullptr, c.mascara); break;
        case Origem::Valor: t = valorNomeado(c.dado); break;
        case Origem::Linha: t = TextoDaColuna(e_->linha ? e_->linha->FindField(c.dado) : nullptr, c.mascara); break;
    }
    return AcabaCampo(t, c);
}

void MotorNotaDevolucao::imprimeCampos(const std::vector<Campo>& campos, int linha) {
    for (const Campo& c : campos) {
        if (c.condicao == QLatin1String("desconto_positivo")) {
            Field* v = e_->itens->FindField(QStringLiteral("VALOR_DESCONTO"));
            if (!v || v->IsNull() || v->AsDecimal() <= rtl::Decimal(0)) continue;
        } else if (c.condicao == QLatin1String("aliquota_icms_informada") || c.condicao == QLatin1String("aliquota_icms_vazia") ||
                   c.condicao == QLatin1String("aliquota_ipi_informada") || c.condicao == QLatin1String("aliquota_ipi_vazia")) {
            const bool ipi = c.condicao.startsWith(QLatin1String("aliquota_ipi"));
            Field* a = e_->itens ? e_->itens->FindField(ipi ? QStringLiteral("ALIQUOTA_IPI") : QStringLiteral("ALIQUOTA_ICMS")) : nullptr;
            if ((!a || a->IsNull()) != c.condicao.endsWith(QLatin1String("_vazia"))) continue;
        } else if (c.condicao == QLatin1String("primeira_folha") || c.condicao == QLatin1String("folha_seguinte")) {
            const bool primeira = !e_->pagina || e_->pagina->folha() == 1;
            if (primeira != (c.condicao == QLatin1String("primeira_folha"))) continue;
        } else if (c.condicao == QLatin1String("unidade_kg") || c.condicao == QLatin1String("outra_unidade") ||
                   c.condicao == QLatin1String("outra_unidade_com_quantidade")) {
            const bool kg = e_->itens->FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString() == QLatin1String("KG");
            if (kg != (c.condicao == QLatin1String("unidade_kg"))) continue;
            if (c.condicao == QLatin1String("outra_unidade_com_quantidade") &&
                e_->itens->FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal() == rtl::Decimal(0))
                continue;
        } else if (const std::optional<bool> passa = condicaoCfopReverso(c.condicao)) {
            if (!*passa) continue;
        } else if (!c.condicao.isEmpty()) {
            throw rtl::Exception(QStringLiteral("Condição de impressão desconhecida no leiaute %1: %2.").arg(layout_.nome, c.condicao));
        }
        imprime(c.corrente ? linha + c.linha : c.linha, c.coluna, textoDoCampo(c), c.fonte);
    }
}

namespace {

// An observation row's parts, accents removed: one per carriage return, line feeds dropped.
QStringList partesDoTexto(const QString& texto) {
    const QString t = Rotinas::RemoveAcentos(texto);
    if (!t.contains(QLatin1Char('\r'))) return {t};
    return QString(t).remove(QLatin1Char('\n')).split(QLatin1Char('\r'));
}

}  // namespace

void MotorNotaDevolucao::ImprimeTextoLinhas(const QString& texto, int& linha) {
    // Each part after a carriage return goes one line down; the last part stays on the line the
    // counter ends on.
    const QStringList partes = partesDoTexto(texto);
    for (int i = 0; i < partes.size(); ++i) {
        if (i > 0) ++linha;
        imprime(linha, layout_.colunaTextoLinhas, partes[i], 0);
    }
}

namespace {

// The tax groups' observations print only while the base differs from the products' total.
bool baseDifereDosProdutos(Query* d) {
    return d->FieldByName(QStringLiteral("BASE_ICMS")).AsDecimal() != d->FieldByName(QStringLiteral("TOTAL_PRODUTOS")).AsDecimal();
}

// The lines ImprimeTextoTresLinhas takes for a text.
int linhasTresPedacos(const QString& texto) {
    return int(std::min<qsizetype>(3, (velmo::TextoEmUmaLinha(texto).size() + 69) / 70));
}

}  // namespace

void MotorNotaDevolucao::ImprimeTextoTresLinhas(const QString& texto, int& linha) {
    // The text in one line, in three pieces of 70; what passes 210 characters is not printed.
    const QString t = velmo::TextoEmUmaLinha(texto);
    for (int i = 0; i < 3; ++i) {
        const QString pedaco = rtl::Copy(t, i * 70 + 1, 70);
        if (!pedaco.isEmpty()) imprime(linha++, 2, pedaco, platform::print::Fonte::comp17);
    }
}

std::unique_ptr<Query> MotorNotaDevolucao::abreReferencias() {
    auto r = std::make_unique<Query>();
    r->SetSql(sql(Notas_Referenciadas_SQL));
    r->ParamByName(QStringLiteral("id_devolucao_cliente")).setValue(e_->devolucoes->FieldByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).Value());
    r->Open();
    return r;
}

bool MotorNotaDevolucao::cabemObservacoesGrupo() {
    // Their lines follow the notes referred to and must end above the stub.
    Query* it = e_->itens.get();
    it->First();
    if (it->Eof() || !baseDifereDosProdutos(e_->devolucoes.get())) return true;
    e_->observacoesGrupo = std::make_unique<Query>();
    Query* o = e_->observacoesGrupo.get();
    o->SetSql(sql(Observacoes_Grupo_Devolucao_SQL));
    o->ParamByName(QStringLiteral("sequencial_nota_saida")).setValue(it->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    o->Open();
    int linhas = 0;
    for (o->First(); !o->Eof(); o->Next()) linhas += linhasTresPedacos(o->FieldByName(QStringLiteral("OBSERVACAO")).AsString());
    if (linhas == 0) return true;
    e_->referencias = abreReferencias();
    const int notas = std::min(e_->referencias->RecordCount(), layout_.ultimaLinhaReferencias - layout_.linhaReferencias);
    const int primeira = (notas > 0 ? layout_.linhaReferencias + notas : layout_.linhaReferencias - 1) + 2;
    return primeira + linhas - 1 <= layout_.ultimaLinhaObservacoes;
}

void MotorNotaDevolucao::imprimeObservacoesGrupo(int linha) {
    // Read when the return was measured; not read when the base equals the products' total.
    Query* o = e_->observacoesGrupo.get();
    if (!o) return;
    for (o->First(); !o->Eof(); o->Next()) ImprimeTextoTresLinhas(o->FieldByName(QStringLiteral("OBSERVACAO")).AsString(), linha);
}

std::optional<bool> MotorNotaDevolucao::condicaoCfopReverso(const QString& nome) {
    Query* d = e_->devolucoes.get();
    if (nome == QLatin1String("sem_suframa")) return d->FieldByName(QStringLiteral("SUFRAMA")).AsString().trimmed().isEmpty();
    if (nome == QLatin1String("cliente_exterior")) return d->FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() == QLatin1String("E");
    if (nome == QLatin1String("valor_informado")) return !e_->itens->FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).IsNull();
    return std::nullopt;
}

std::optional<QString> MotorNotaDevolucao::valorCfopReverso(const QString& nome) {
    Query* d = e_->devolucoes.get();
    const bool exterior = d->FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() == QLatin1String("E");
    if (nome == QLatin1String("cfop_ponto")) return FormataCfop(d->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString());
    if (nome == QLatin1String("documento_exterior"))
        return exterior ? QStringLiteral("00.000.000/0000-00") : valorNomeado(QStringLiteral("documento_cliente"));
    if (nome == QLatin1String("inscricao_exterior")) {
        if (exterior) return QStringLiteral("ISENTO");
        const QString coluna = QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE");
        return e_->endereco.contains(coluna) ? e_->endereco.value(coluna) : d->FieldByName(coluna).AsString();
    }
    if (nome == QLatin1String("descricao_kg_20")) {
        Query* it = e_->itens.get();
        return rtl::Copy(it->FieldByName(QStringLiteral("DESCRICAO_PRODUTO")).AsString(), 1, 20) + QStringLiteral(" - ") +
               TextoDaColuna(&it->FieldByName(QStringLiteral("QUANTIDADE")), QStringLiteral("00#.###"));
    }
    if (nome == QLatin1String("cnpj_transportadora")) {
        // "." and a document without digits (a return without carrier) as stored.
        QString doc = d->FieldByName(QStringLiteral("CGC_TRANSPORTADORA")).AsString();
        if (doc == QLatin1String(".") || Rotinas::SomenteNumeros(doc).isEmpty()) return doc;
        QString formatado;
        velmo::FormataCNPJ(doc, formatado);
        return formatado;
    }
    return std::nullopt;
}

void MotorNotaDevolucao::imprimeCorpoPaginaUnica() {
    Query* it = e_->itens.get();
    imprimeCampos(layout_.cabecalho, 0);
    // The product block, a line per row from F.
    int linha = layout_.primeiraLinha - 1;
    for (it->First(); !it->Eof(); it->Next()) {
        ++linha;
        if (!it->FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull())
            imprimeCampos(layout_.linhaProduto, linha);
        else if (it->FieldByName(QStringLiteral("OBSERVACAO")).IsNull())
            imprimeCampos(layout_.linhaDesconto, linha);
        else
            ImprimeTextoLinhas(it->FieldByName(QStringLiteral("OBSERVACAO")).AsString(), linha);
    }
    if (layout_.paginacao == PaginacaoDevolucao::PaginaFixa) {
        // The return's own observation on its fixed lines.
        if (layout_.linhaObservacao <= 0) return;
        const QString obs = velmo::TextoEmUmaLinha(e_->devolucoes->FieldByName(QStringLiteral("OBSERVACAO_DEVOLUCAO")).AsString());
        if (obs.size() <= 120) {
            imprime(layout_.linhaObservacao, layout_.colunaObservacao, obs, 0);
        } else {
            imprime(layout_.linhaObservacao, layout_.colunaObservacao, obs.left(150), 0);
            imprime(layout_.linhaObservacao + 1, layout_.colunaObservacao, obs.mid(150, 300), 0);
        }
        return;
    }
    // The entry note's observations, from two lines below the last row.
    ++linha;
    const QString obs = velmo::TextoEmUmaLinha(e_->devolucoes->FieldByName(QStringLiteral("OBSERVACOES")).AsString()).trimmed();
    for (const QString& pedaco : Pedacos(obs, layout_.pedacoObservacao, 0)) imprime(++linha, layout_.colunaObservacao, pedaco, 0);
}

void MotorNotaDevolucao::imprimeCorpoPaginado() {
    // Every row, and every part of an observation row, is a line of the page; the last row keeps
    // room for the observation pieces that follow it, so they never run into the blocks below
    // (pieces that do not fit even on a fresh page are paged like rows).
    Query* it = e_->itens.get();
    const QString obs =
        velmo::TextoEmUmaLinha(e_->devolucoes->FieldByName(QStringLiteral("OBSERVACOES")).AsString()).trimmed();
    const QStringList pedacos = layout_.observacoesNota ? Pedacos(obs, std::max(1, layout_.pedacoObservacao), 0) : QStringList();
    Paginacao pg(imp_, layout_.paginas,
                 {[this] { imprimeCampos(layout_.cabecalho, 0); }, [this](const std::vector<Campo>& c) { imprimeCampos(c, 0); }});
    e_->pagina = &pg;
    rtl::ScopeExit semPagina{[this] { e_->pagina = nullptr; }};
    auto produto = [it] { return !it->FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull(); };
    const bool semTexto = layout_.itens == ItensDevolucao::CfopReverso;
    auto desconto = [it, semTexto] { return semTexto || it->FieldByName(QStringLiteral("OBSERVACAO")).IsNull(); };
    if (layout_.paginas.orcamento == OrcamentoPaginas::Exato) {
        // Every line of the body with the amount it adds: the pages the rule takes for them.
        std::vector<rtl::Decimal> valores;
        for (it->First(); !it->Eof(); it->Next()) {
            if (produto())
                valores.push_back(it->FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).AsDecimal());
            else if (desconto())
                valores.push_back(rtl::Decimal(0));
            else
                valores.resize(valores.size() + partesDoTexto(it->FieldByName(QStringLiteral("OBSERVACAO")).AsString()).size());
        }
        valores.resize(valores.size() + pedacos.size());
        pg.planeja(valores);
    }
    const int linhas = it->RecordCount();
    pg.inicia(linhas, int(pedacos.size()));
    int r = 0;
    for (it->First(); !it->Eof(); it->Next(), ++r) {
        Field* contados = it->FindField(QStringLiteral("QTD_ITENS"));
        const bool ultima = r + 1 == (contados ? int(contados->AsInteger()) : linhas);
        if (produto()) {
            imprimeCampos(layout_.linhaProduto, pg.proxima(ultima));
            pg.soma(it->FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).AsDecimal());
            pg.fimDaLinha();
        } else if (desconto()) {
            imprimeCampos(layout_.linhaDesconto, pg.proxima(ultima));
            if (semTexto) pg.soma(-it->FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).AsDecimal());
            pg.fimDaLinha();
        } else {
            // Each part is a line of the page.
            for (const QString& parte : partesDoTexto(it->FieldByName(QStringLiteral("OBSERVACAO")).AsString())) {
                imprime(pg.proxima(ultima), layout_.colunaTextoLinhas, parte, 0);
                pg.fimDaLinha();
            }
        }
    }
    for (const QString& pedaco : pedacos) {
        imprime(pg.proxima(), layout_.colunaObservacao, pedaco, 0);
        pg.fimDaLinha();
    }
    if (layout_.linhaObservacaoDevolucao > 0) {
        // The return's own observation on the last page's fixed lines.
        const QString propria = velmo::TextoEmUmaLinha(e_->devolucoes->FieldByName(QStringLiteral("OBSERVACAO_DEVOLUCAO")).AsString());
        int l = layout_.linhaObservacaoDevolucao;
        for (const QString& pedaco : Pedacos(propria, layout_.pedacoDevolucao, layout_.linhasDevolucao))
            imprime(l++, layout_.colunaObservacaoDevolucao, pedaco, 0);
    }
    // The last page's blocks read the page count.
    imprimeCampos(layout_.rodape, 0);
    e_->rodapeImpresso = true;
    pg.termina();
}

void MotorNotaDevolucao::imprimeCorpoOrcamento() {
    // The plan: a row is a line, a product observation one or two more; the page breaks only after a
    // row with its observation lines, and only while the plan has more than one page left.
    Query* it = e_->itens.get();
    auto textoProduto = [it] { return velmo::TextoEmUmaLinha(it->FieldByName(QStringLiteral("OBSERVACAO_PRODUTO")).AsString()); };
    int linhas = 0;
    for (it->First(); !it->Eof(); it->Next()) {
        const qsizetype n = it->FieldByName(QStringLiteral("OBSERVACAO")).IsNull() ? textoProduto().size() : 0;
        linhas += 1 + (n == 0 ? 0 : n <= 30 ? 1 : 2);
    }
    Paginacao pg(imp_, layout_.paginas,
                 {[this] { imprimeCampos(layout_.cabecalho, 0); }, [this](const std::vector<Campo>& c) { imprimeCampos(c, 0); }});
    pg.inicia(linhas, 0);
    // Up to 55 characters whole, else 1-55 and 56-155 on the next line.
    auto pecas = [&](const QString& texto, int coluna) {
        imprime(pg.proxima(), coluna, rtl::Copy(texto, 1, 55), layout_.fonteTextoLinhas);
        if (texto.size() > 55) imprime(pg.proxima(), coluna, rtl::Copy(texto, 56, 100), layout_.fonteTextoLinhas);
    };
    for (it->First(); !it->Eof(); it->Next()) {
        if (it->FieldByName(QStringLiteral("OBSERVACAO")).IsNull()) {
            imprimeCampos(layout_.linhaProduto, pg.proxima());
            pg.soma(it->FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).AsDecimal());
            const QString obs = textoProduto();
            if (!obs.isEmpty()) pecas(obs, layout_.colunaObservacaoProduto);
        } else {
            // Its own line stays blank; the text starts on the next.
            pg.proxima();
            pecas(velmo::TextoEmUmaLinha(it->FieldByName(QStringLiteral("OBSERVACAO")).AsString()), layout_.colunaTextoLinhas);
        }
        pg.fimDoRegistro();
    }
    pg.termina();
}

void MotorNotaDevolucao::imprimeCorpoOrcado() {
    // The plan counts every row and every row's observation; the page breaks only after a row with
    // its observation, as the layout's rule says.
    Query* it = e_->itens.get();
    auto temObservacao = [it] { return !it->FieldByName(QStringLiteral("OBSERVACAO")).IsNull(); };
    int linhas = 0;
    for (it->First(); !it->Eof(); it->Next()) linhas += temObservacao() ? 2 : 1;
    Paginacao pg(imp_, layout_.paginas,
                 {[this] { imprimeCampos(layout_.cabecalho, 0); }, [this](const std::vector<Campo>& c) { imprimeCampos(c, 0); }});
    e_->pagina = &pg;
    rtl::ScopeExit semPagina{[this] { e_->pagina = nullptr; }};
    pg.inicia(linhas, 0);
    const int n = it->RecordCount();
    int r = 0;
    for (it->First(); !it->Eof(); it->Next()) {
        imprimeCampos(layout_.linhaProduto, pg.proxima());
        if (temObservacao())
            imprime(pg.proxima(), layout_.colunaObservacaoItem,
                    rtl::Copy(velmo::TextoEmUmaLinha(it->FieldByName(QStringLiteral("OBSERVACAO")).AsString()), 1,
                              layout_.pedacoObservacaoItem),
                    0);
        pg.soma(it->FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).AsDecimal());
        pg.fimDoRegistro(++r < n);
    }
    // The last page's blocks, before its footer.
    imprimeCampos(layout_.rodape, 0);
    e_->rodapeImpresso = true;
    pg.termina();
}

void MotorNotaDevolucao::numeraComLotes() {
    // Which number the return carries and what its closing writes.
    Query* d = e_->devolucoes.get();
    auto col = [&](const char* coluna) { return d->FieldByName(QLatin1String(coluna)).AsString(); };
    Field& registrado = d->FieldByName(QStringLiteral("NUMERO_NOTA_ENTRADA"));
    const qint64 entrada = d->FieldByName(QStringLiteral("NOTA_ENTRADA")).AsInteger();
    const qint64 gravado = registrado.IsNull() ? entrada : registrado.AsInteger();
    const bool impressa = col("SITUACAO_DEVOLUCAO") == QLatin1String("I");
    const bool notaFinal = col("SITUACAO_NOTA_ENTRADA") == QLatin1String("I") || col("SITUACAO_NOTA_ENTRADA") == QLatin1String("C");
    e_->numera = e_->fechar = false;
    if (impressa) {
        e_->numero = gravado;
        return;
    }
    if (!e_->formulario || col("TIPO_NOTA") == QLatin1String("T")) {
        // The entry note's own number; the return is marked and its lots stamped, the sequence untouched.
        e_->numero = entrada;
        e_->fechar = true;
        return;
    }
    if (notaFinal) {
        // Nothing is drawn for an entry note printed or cancelled, and nothing is written.
        e_->numero = gravado;
        return;
    }
    Sql n(sql(Numero_Formulario_Devolucao_Salto_SQL));
    e_->sorteios.push_back(std::chrono::steady_clock::now());
    e_->numero = n.Bind("empresa", d->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger()).Value().toLongLong();
    e_->fechar = e_->numera = true;
}

void MotorNotaDevolucao::imprimeDevolucao() {
    Query* d = e_->devolucoes.get();
    auto situacao = [&](const char* coluna) { return d->FieldByName(QLatin1String(coluna)).AsString(); };
    auto final = [](const QString& s) { return s == QLatin1String("I") || s == QLatin1String("C"); };
    if (layout_.endereco == EnderecoDevolucao::PropriedadeDaVenda) {
        // Each return is addressed to the rural property of its own first sale note.
        e_->endereco.clear();
        if (!d->FieldByName(QStringLiteral("ID_PROPRIEDADE_VENDA")).IsNull()) {
            for (const auto& c : kEnderecoPropriedadeVenda)
                e_->endereco.insert(QString::fromLatin1(c.devolucao), d->FieldByName(QString::fromLatin1(c.propriedade)).AsString());
            e_->endereco.insert(QStringLiteral("BAIRRO_CLIENTE"), QStringLiteral(" "));
        }
    }
    if (layout_.numero == NumeroDevolucao::FormularioLotes) {
        numeraComLotes();
        if (layout_.paginacao == PaginacaoDevolucao::Orcamento) imprimeCorpoOrcamento();
        imprimeCampos(layout_.rodape, 0);
        return;
    }
    e_->fechar = !final(situacao("SITUACAO_NOTA_ENTRADA")) &&
                 (layout_.fechamento == FechamentoDevolucao::SoNota || !final(situacao("SITUACAO_DEVOLUCAO")));
    Field& registrado = d->FieldByName(QStringLiteral("NUMERO_NOTA_ENTRADA"));
    e_->numero = !e_->fechar && !registrado.IsNull() ? registrado.AsInteger()
                                                     : d->FieldByName(QStringLiteral("NOTA_ENTRADA")).AsInteger();
    e_->serie = false;
    if (e_->formulario && e_->fechar) {
        const qint64 empresa = d->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
        e_->sorteios.push_back(std::chrono::steady_clock::now());
        if (layout_.numero == NumeroDevolucao::Serie) {
            Sql n(sql(Numero_Serie_Devolucao_SQL));
            const QVariant v = n.Bind("empresa", empresa).Bind("serie", layout_.serieNumero).Value();
            // The selection was checked before the run; a series emptied meanwhile is refused too.
            if (!v.isValid() || v.isNull())
                throw rtl::Exception(QString::fromUtf8(kSemSerie).arg(empresa).arg(layout_.serieNumero));
            e_->numero = v.toLongLong();
            e_->serie = true;
        } else {
            Sql n(sql(layout_.numero == NumeroDevolucao::FormularioSalto ? Numero_Formulario_Devolucao_Salto_SQL
                                                                          : Numero_Formulario_Devolucao_SQL));
            e_->numero = n.Bind("empresa", empresa).Value().toLongLong();
        }
    }

    Query* it = e_->itens.get();
    e_->rodapeImpresso = false;
    if (layout_.paginacao == PaginacaoDevolucao::Paginas)
        imprimeCorpoPaginado();
    else if (layout_.paginacao == PaginacaoDevolucao::LinhasOrcadas)
        imprimeCorpoOrcado();
    else
        imprimeCorpoPaginaUnica();

    if (!e_->rodapeImpresso) imprimeCampos(layout_.rodape, 0);

    if (layout_.linhaResumo > 0 && e_->resumo) {
        Query* r = e_->resumo.get();
        if (!layout_.tituloResumo.isEmpty()) imprime(layout_.linhaResumo, layout_.colunaResumo, layout_.tituloResumo, 0);
        int l = layout_.linhaResumo;
        e_->linha = r;
        for (r->First(); !r->Eof(); r->Next()) imprimeCampos(layout_.linhaResumoCampos, ++l);
        e_->linha = nullptr;
    }

    if (layout_.linhaReferencias > 0) {
        // Read already when the return was measured.
        std::unique_ptr<Query> r = e_->referencias ? std::move(e_->referencias) : abreReferencias();
        if (!r->Eof()) imprime(layout_.linhaReferencias, layout_.colunaReferencias, layout_.tituloReferencias, 0);
        int l = layout_.linhaReferencias;
        for (r->First(); !r->Eof() && l < layout_.ultimaLinhaReferencias; r->Next())
            imprime(++l, layout_.colunaReferencias,
                    layout_.textoReferencia + r->FieldByName(QStringLiteral("NOTA_SAIDA")).AsString() + layout_.textoEmissao +
                        TextoDaColuna(&r->FieldByName(QStringLiteral("DATA_EMISSAO")), QString()),
                    0);
        if (layout_.observacoesGrupo) imprimeObservacoesGrupo((l > layout_.linhaReferencias ? l : layout_.linhaReferencias - 1) + 2);
    }

    if (layout_.linhaCopia > 0) {
        int l = layout_.linhaCopia - 1;
        for (it->First(); !it->Eof(); it->Next()) {
            ++l;
            if (!it->FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull()) imprimeCampos(layout_.copia, l);
        }
    }
}

void MotorNotaDevolucao::fecha() {
    if (!e_->fechar) return;
    Query* d = e_->devolucoes.get();
    if (layout_.numero == NumeroDevolucao::FormularioLotes) {
        // In the run's transaction: the closing (with the number and the sequence only for a number
        // drawn), then the lots, in one call.
        Sql f(sql(Fecha_Devolucao_Lotes_SQL));
        f.Bind("id_devolucao_cliente", d->FieldByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).AsInteger())
            .Bind("nota", (long long)e_->numero)
            .Bind("empresa", d->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger())
            .Bind("numera", e_->numera ? 1 : 0)
            .Exec();
        return;
    }
    if (e_->serie) {
        Sql n(sql(Numero_Serie_Nota_Entrada_SQL));
        n.Bind("nota", (long long)e_->numero)
            .Bind("serie", layout_.serieNumero)
            .Bind("id_devolucao_cliente", d->FieldByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).AsInteger())
            .Exec();
    }
    Sql f(layout_.etiquetaFechamento ? sql(Fecha_Devolucao_SQL) : QString::fromUtf8(Fecha_Devolucao_SQL));
    f.Bind("id_devolucao_cliente", d->FieldByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).AsInteger())
        .Bind("nota", (long long)e_->numero)
        .Bind("empresa", d->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger())
        .Exec();
}

}  // namespace printing

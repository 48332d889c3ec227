#include "printing/returns/MotorNotaDevolucao.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

#include "frame/Rotinas.h"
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
#include "printing/returns/MotorNotaDevolucao_SQL.h"

namespace printing {

using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;

namespace motordevolucao {

const char kNotaNaoEncontrada[] = "Nota Fiscal não encontrada para impressão.";
const char kAdvertencia[] = ".:: Advertência ::.";

// The recipient columns the owner's rural property replaces, and the property's columns.
const struct {
    const char* devolucao;
    const char* propriedade;
} kEnderecoPropriedade[] = {
    {"ENDERECO_CLIENTE", "ENDERECO"}, {"BAIRRO_CLIENTE", "BAIRRO"}, {"INSCRICAO_ESTADUAL_CLIENTE", "INSCRICAO_PRODUTOR"},
    {"CIDADE_CLIENTE", "CIDADE"},     {"CEP_CLIENTE", "CEP"},       {"UF_CLIENTE", "UF"},
};

}  // namespace motordevolucao

using namespace motordevolucao;

struct MotorNotaDevolucao::Estado {
    std::vector<qint64> so;  // sorted
    bool filtra = false;
    bool semEmpresa = false;  // the company could not be read: the return query without it
    std::unique_ptr<Query> devolucoes, itens, referencias;
    QMap<QString, QString> endereco;  // the property's values, by return column
    qint64 numero = 0;
    bool fechar = false;
    Query* linha = nullptr;  // the referenced note a field reads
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
    executaSo({});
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
            return executaSo({});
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
    for (const auto& [alvo, ids] : alvos) MotorNotaDevolucao(dono_, imp_, *alvo).executaSo(ids);
}

bool MotorNotaDevolucao::abreDevolucoes() {
    const char* texto = e_->semEmpresa                                          ? Devolucoes_Sem_Empresa_SQL
                        : layout_.consulta == ConsultaDevolucao::Completa          ? Devolucoes_SQL
                        : layout_.consulta == ConsultaDevolucao::SemSubstituicao ? Devolucoes_Sem_Substituicao_SQL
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
    if (layout_.portao == PortaoDevolucao::DialogoImpressao) {
        // The host's return screen asks; without one the engine asks itself. Not confirmed:
        // nothing is printed or written.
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
    }
    // A file chosen in the dialog holds for this run only: the host's printer serves others too.
    rtl::ScopeExit semArquivo{[this, gate = layout_.portao == PortaoDevolucao::DialogoImpressao] {
        if (gate) imp_.ArquivoSaida.clear();
    }};
    leiaPropriedade();
    if (!e_->devolucoes) abreDevolucoes();
    abreTrabalho();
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
                           e_->itens->SetSql(sql(layout_.itens == ItensDevolucao::PorDescricaoContados
                                                     ? Itens_Devolucao_Contados_SQL
                                                     : Itens_Devolucao_SQL));
                           e_->itens->ParamByName(QStringLiteral("id_devolucao_cliente"))
                               .setValue(q->FieldByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).Value());
                           e_->itens->Open();
                           return layout_.paginacao == PaginacaoDevolucao::Paginas ||
                                  linhasImpressas() <= layout_.capacidade;
                       },
                       [&] {
                           imprimeDevolucao();
                           fecha();
                       },
                       [&] { e_->itens.reset(); }});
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
    if (fonte == 0)
        imp_.Imp(linha, coluna, texto);
    else
        imp_.ImpF(linha, coluna, texto, fonte);
}

QString MotorNotaDevolucao::valorNomeado(const QString& nome) {
    Query* d = e_->devolucoes.get();
    if (nome == QLatin1String("numero_nota")) return rtl::FormatFloat(QStringLiteral("000000"), (long long)e_->numero);
    if (nome == QLatin1String("documento_cliente")) {
        // Registrations are stored with or without their punctuation; the grouping takes the digits.
        const QString g = Rotinas::SomenteNumeros(d->FieldByName(QStringLiteral("CGC_CLIENTE")).AsString());
        if (g.isEmpty()) return g;  // a customer abroad has none
        return d->FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() == QLatin1String("J") ? MascaraCnpj(g) : MascaraCpf(g);
    }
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
    const QStringList pedacos = Pedacos(obs, std::max(1, layout_.pedacoObservacao), 0);
    Paginacao pg(imp_, layout_.paginas,
                 {[this] { imprimeCampos(layout_.cabecalho, 0); }, [this](const std::vector<Campo>& c) { imprimeCampos(c, 0); }});
    const int linhas = it->RecordCount();
    pg.inicia(linhas, int(pedacos.size()));
    int r = 0;
    for (it->First(); !it->Eof(); it->Next(), ++r) {
        Field* contados = it->FindField(QStringLiteral("QTD_ITENS"));
        const bool ultima = r + 1 == (contados ? int(contados->AsInteger()) : linhas);
        if (!it->FieldByName(QStringLiteral("CODIGO_PRODUTO")).IsNull()) {
            imprimeCampos(layout_.linhaProduto, pg.proxima(ultima));
            pg.soma(it->FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).AsDecimal());
        } else if (it->FieldByName(QStringLiteral("OBSERVACAO")).IsNull()) {
            imprimeCampos(layout_.linhaDesconto, pg.proxima(ultima));
        } else {
            for (const QString& parte : partesDoTexto(it->FieldByName(QStringLiteral("OBSERVACAO")).AsString()))
                imprime(pg.proxima(ultima), layout_.colunaTextoLinhas, parte, 0);
        }
    }
    for (const QString& pedaco : pedacos) imprime(pg.proxima(), layout_.colunaObservacao, pedaco, 0);
    pg.termina();
}

void MotorNotaDevolucao::imprimeDevolucao() {
    Query* d = e_->devolucoes.get();
    auto situacao = [&](const char* coluna) { return d->FieldByName(QLatin1String(coluna)).AsString(); };
    auto final = [](const QString& s) { return s == QLatin1String("I") || s == QLatin1String("C"); };
    e_->fechar = !final(situacao("SITUACAO_NOTA_ENTRADA")) &&
                 (layout_.fechamento == FechamentoDevolucao::SoNota || !final(situacao("SITUACAO_DEVOLUCAO")));
    Field& registrado = d->FieldByName(QStringLiteral("NUMERO_NOTA_ENTRADA"));
    e_->numero = !e_->fechar && !registrado.IsNull() ? registrado.AsInteger()
                                                     : d->FieldByName(QStringLiteral("NOTA_ENTRADA")).AsInteger();

    Query* it = e_->itens.get();
    if (layout_.paginacao == PaginacaoDevolucao::Paginas)
        imprimeCorpoPaginado();
    else
        imprimeCorpoPaginaUnica();

    imprimeCampos(layout_.rodape, 0);

    if (layout_.linhaReferencias > 0) {
        auto r = std::make_unique<Query>();
        r->SetSql(sql(Notas_Referenciadas_SQL));
        r->ParamByName(QStringLiteral("id_devolucao_cliente")).setValue(d->FieldByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).Value());
        r->Open();
        if (!r->Eof()) imprime(layout_.linhaReferencias, layout_.colunaReferencias, layout_.tituloReferencias, 0);
        int l = layout_.linhaReferencias;
        for (r->First(); !r->Eof() && l < layout_.ultimaLinhaReferencias; r->Next())
            imprime(++l, layout_.colunaReferencias,
                    layout_.textoReferencia + r->FieldByName(QStringLiteral("NOTA_SAIDA")).AsString() + layout_.textoEmissao +
                        TextoDaColuna(&r->FieldByName(QStringLiteral("DATA_EMISSAO")), QString()),
                    0);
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
    Sql f(sql(Fecha_Devolucao_SQL));
    f.Bind("id_devolucao_cliente", d->FieldByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).AsInteger())
        .Bind("nota", d->FieldByName(QStringLiteral("NOTA_ENTRADA")).AsInteger())
        .Bind("empresa", d->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger())
        .Exec();
}

}  // namespace printing

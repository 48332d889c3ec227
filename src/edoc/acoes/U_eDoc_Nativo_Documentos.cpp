#include "edoc/acoes/U_eDoc_Nativo_Documentos.h"
#include "platform/db/DataSet.h"

#include <memory>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocImpressaoDocumentos.h"
#include "edoc/U_eDoc_Abastecimento.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Comprovante.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "frame/U_Erro.h"
#include "frame/U_Impressao.h"
#include "frame/U_Preview.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "invoicing/U_Nota_Faturada_Duplicata_SQL.h"
#include "edoc/acoes/U_eDoc_Nativo_Documentos_SQL.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/print/Report.h"
#include "printing/U_ImpressaoDuplicata.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screens.h"
#include "slips/U_EdocImpressaoBoleto.h"
#include "edoc/acoes/U_eDoc_Nativo_PassosEnvio.h"
#include "edoc/acoes/U_eDoc_Nativo_PassosEnvio_SQL.h"

namespace edoc {

using namespace platform::ui;
using platform::db::Query;
using platform::db::Sql;
using platform::print::ElementoRelatorio;
using platform::print::Relatorio;
using platform::print::TipoBanda;

namespace {

std::map<std::string, RotinaDuplicataPainel>& rotinasPainel() {
    static std::map<std::string, RotinaDuplicataPainel> r;
    return r;
}

long long inteiroDoc(Query& q, const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsInteger(); }


void limpaChaves(std::initializer_list<int> chaves) {
    for (int c : chaves) velmo::LimpaClausulaIn(c);
}

const QString kDuplicatasPermitidasEDoc[] = {QStringLiteral("EX_EDOC_IMPRESSAO_DUPLICATA_HALDRUNE"), QStringLiteral("EX_EDOC_IMPRESSAO_DUPLICATA_DASTROVA"),
                               QStringLiteral("EX_IMPRESSAO_DUPLICATA_HALDRUNE")};

ElementoRelatorio rotuloDocRel(double x, double y, double w, const QString& t, bool negrito = false, double fonte = 9) {
    ElementoRelatorio e = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, x, y, w, t);
    e.negrito = negrito;
    e.tamanhoFonte = fonte;
    return e;
}
ElementoRelatorio campoDocRel(double x, double y, double w, const char* c, const char* formato = nullptr, double fonte = 9) {
    ElementoRelatorio e = ElementoRelatorio::Em(ElementoRelatorio::Campo, x, y, w);
    e.campo = QString::fromLatin1(c);
    e.tamanhoFonte = fonte;
    if (formato) {
        e.formato = QString::fromLatin1(formato);
        e.alinhamento = Qt::AlignRight;
    }
    return e;
}

}  // namespace

void RegistraDuplicataPainel(const char* nomeExportado, RotinaDuplicataPainel rotina) {
    if (rotina) rotinasPainel()[nomeExportado] = rotina;
    else rotinasPainel().erase(nomeExportado);
}

void habilitaControlesImpressao(TF_eDoc_Nativo& p, bool habilitar, bool manterExtras) {
    for (QWidget* b : std::initializer_list<QWidget*>{p.btnImprimeNota, p.BtnCancelaIntegral, p.BtnCancelaFormulario, p.btnComprovantePy,
                                                     p.btnDocumentosPy})
        b->setEnabled(habilitar);
    if (manterExtras)
        for (QWidget* b : std::initializer_list<QWidget*>{p.btnComprovantePy, p.btnDocumentosPy}) b->setEnabled(true);
}

std::function<void(bool visualizar)> ligaCartaFrete(TF_eDoc_Nativo& painel) {
    // The panel's letter prints on true and previews on false.
    QPointer<TF_eDoc_Nativo> p(&painel);
    return [p](bool visualizar) {
        if (p) p->imprimeCartaFrete(!visualizar);
    };
}

DocumentosEDoc::DocumentosEDoc(TF_eDoc_Nativo& painel) : p_(painel) {}

void verificaSelecaoAutorizadaNotas(Query& selecao) {
    int linhas = 0;
    QStringList recusadas;
    for (; !selecao.Eof(); selecao.Next()) {
        ++linhas;
        const QString s = platform::db::TextoCampo(selecao, "SITUACAO");
        const bool contingencia = (s == QLatin1String("D") || s == QLatin1String("P")) && inteiroDoc(selecao, "FORMA_EMISSAO") != 1;
        if (s != QLatin1String("A") && !contingencia) recusadas << platform::db::TextoCampo(selecao, "NUMERO_DOCUMENTO");
    }
    if (!recusadas.isEmpty())
        platform::ui::Recusa(QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) ") + recusadas.join(u',') +
                 QStringLiteral(" pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em "
                                "Contingência! "));
    if (linhas == 0) platform::ui::Recusa(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
}

void DocumentosEDoc::verificaSelecaoAutorizada(Query& selecao) { verificaSelecaoAutorizadaNotas(selecao); }

namespace {
QString textoDuplicata(Query& d) {
    d.First();
    const QString ramo = d.IsEmpty() ? QString() : velmo::RetornaRamoAtividade(inteiroDoc(d, "CODIGO_EMPRESA"));
    if (ramo != QLatin1String("FRIG") && ramo != QLatin1String("SOAP")) return QString::fromUtf8(Q_Impressao_Duplicata_EDoc_SQL);
    if (inteiroDoc(d, "MARCHANT") <= 0 && platform::db::TextoCampo(d, "DISTRIBUIR") != QLatin1String("C")) {
        const bool marchant =
            Sql(Q_VerificaMarchant_EDoc_SQL, {{"SEQUENCIAL_ROMANEIO", d.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value()}})
                .Value()
                .toLongLong() > 0;
        return QString::fromUtf8(marchant ? invoicing::Q_DuplicataSemTitulo_SQL : Q_Impressao_Duplicata_MetodoC_EDoc_SQL);
    }
    return QString::fromUtf8(Q_Duplicata_Marchant_EDoc_SQL);
}
}  // namespace

QString DocumentosEDoc::escolheTextoDuplicata(Query& d) { return textoDuplicata(d); }

void executaDuplicataPainel(const QString& nomeConfigurado, const QString& sqlDuplicata) {
    const velmo::RotinaImpressao& r = velmo::LocalizaRotinaImpressao(nomeConfigurado);
    // The exported routines read the invoiced-notes screen from their argument: only their twin
    // made for the panels is called.
    const auto it = rotinasPainel().find(r.nome);
    if (r.tipo != velmo::TipoDocumento::Duplicata || it == rotinasPainel().end()) throw velmo::ErroCarregandoDll();
    it->second(sqlDuplicata);
}

namespace {

// The Haldrune text form on the duplicate printer (the default printer's destination, as the
// invoiced-notes screen's).
void duplicataHaldrunePainel(const QString& sqlDuplicata) {
    platform::print::DotMatrixPrinter impressora;
    impressora.setObjectName(QStringLiteral("RDPrintDup"));
    printing::ImprimeDuplicatasHaldrune(sqlDuplicata, 8, impressora);
}

}  // namespace

namespace {

// The report of a query's rows previewed; nothing when it has none.
void previewSeHouver(const char* sql, const platform::db::Params& params,
                     std::unique_ptr<Relatorio> (*cria)(Query&)) {
    Sql s(sql, params);
    Query& q = s.Open();
    if (q.IsEmpty()) return;
    auto rel = cria(q);
    velmo::VisualizaRelatorio(*rel);
}

}  // namespace

void DocumentosEDoc::voucher(long long idNotaFiscal) { previewSeHouver(QVoucher_SQL, {{"ID_NOTAFISCAL", idNotaFiscal}}, &CriaRelatorioVoucher); }
void DocumentosEDoc::relacaoCanhotos() { previewSeHouver(Q_Relatorio_SQL, {}, &CriaRelatorioCanhotos); }
void DocumentosEDoc::valePallet(long long idNotaFiscal) {
    previewSeHouver(Q_ValePallet_SQL, {{"P_ID_NOTA_FISCAL", idNotaFiscal}}, &CriaRelatorioValePallet);
}

void DocumentosEDoc::geraNotaEntradaCartaFrete() { p_.relatorios().geraNotaEntradaCartaFrete(); }

void executaDocumentos(PainelDocumentos& a) {
    // The ticked notes are the ones whose account tells the remittance type.
    a.selecionarNFe();
    // 1.
    const QString tipo = tipoRemessaBoletos(a.painel);
    if (tipo == QLatin1String("PM") || tipo == QLatin1String("PA") || tipo == QLatin1String("PG"))
        return a.painel.Boletos->incluirBoletosPlugBoleto();
    if (tipo != QLatin1String("SM")) return;
    // 2.
    a.habilita(false);
    rtl::ScopeExit fim{[&a] { a.habilita(true); }};

    // 3.
    if (a.abaCTeOuMDFe) {
        velmo::LimpaClausulaIn(16);
        try {
            Query* ctes = a.selecionarCTe();
            QList<long long> ids;
            if (ctes)
                for (ctes->First(); !ctes->Eof(); ctes->Next()) ids << inteiroDoc(*ctes, "ID_CTE");
            velmo::InsereClausulaInNumeros(16, ids);
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception&) {
            // Whatever was filed is what the documents screen shows.
        }
        // Only the letters this run prints get their entry notes.
        a.relatorios.iniciaExecucaoCartas();
        auto* tela = Form::Create<TF_eDocImpressaoDocumentos>(a.dono, a.cartaFrete, a.abastecimento);
        {
            rtl::ScopeExit libera{[tela] { tela->Free(); }};
            tela->ShowModal();
        }
        a.relatorios.geraNotaEntradaCartaFrete();
        return;
    }

    // From here the keys of the notes are emptied however the action ends.
    rtl::ScopeExit chaves{[] {
        try {
            limpaChaves({7, 8, 9});
        } catch (...) {
        }
    }};
    // 4.
    velmo::LimpaClausulaIn(7);
    {
        Query& selecao = *a.selecionarNFe();
        QList<long long> notas;
        for (selecao.First(); !selecao.Eof(); selecao.Next()) {
            if (a.filtraDevolucao && selecao.FindField(QStringLiteral("ORIGEM")) && platform::db::TextoCampo(selecao, "ORIGEM") == QLatin1String("DE") &&
                !devolucaoEntradaBoleto(inteiroDoc(selecao, "CODIGO_EMPRESA")))
                continue;
            notas << inteiroDoc(selecao, "ID_NOTA_FISCAL");
        }
        velmo::InsereClausulaInNumeros(7, notas);
    }
    Sql documentos(Q_Documentos_Financeiros_SQL, {});
    Query& d = documentos.Open();
    // 5.
    a.sql_impressao_duplicata = textoDuplicata(d);
    // 6.
    velmo::LimpaClausulaIn(8);
    velmo::LimpaClausulaIn(9);
    QList<long long> duplicatas, boletos;
    for (d.First(); !d.Eof(); d.Next())
        (platform::db::TextoCampo(d, "DUPLICATA") == QLatin1String("S") ? duplicatas : boletos) << inteiroDoc(d, "SEQUENCIAL_NOTA_SAIDA");
    velmo::InsereClausulaInNumeros(8, duplicatas);
    velmo::InsereClausulaInNumeros(9, boletos);
    long long notaAtual = 0;
    // 7. The slip service lives until the voucher's step.
    {
        auto* servico = Form::Create<slips::TF_eDocImpressaoBoleto>(nullptr);
        slips::F_eDocImpressaoBoleto = servico;
        rtl::ScopeExit libera{[servico] {
            velmo::FechaQueries(servico);
            servico->Free();
        }};
        if (!d.IsEmpty()) {
            d.Last();
            servico->Empresa = d.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
            // The server panel's slips of a return-entry note are the return note's.
            if (a.filtraDevolucao && platform::db::TextoCampo(d, "ORIGEM") == QLatin1String("DE") && devolucaoEntradaBoleto(inteiroDoc(d, "CODIGO_EMPRESA")))
                servico->NotaDevolucao = 1;
        }
        servico->SetEnviaBoletoApenasSeNaoExistir(0);
        // 8.
        if (!duplicatas.isEmpty()) {
            const QString configurado = velmo::RetornaConfig(QStringLiteral("imprime_duplicata")).toString();
            const QString layout = configurado.toUpper();
            if (layout == QLatin1String("PADRAO")) {
                servico->DuplicatasDoChamador(a.sql_impressao_duplicata);
                servico->Q_Duplicata->Open();
                if (!servico->Q_Duplicata->IsEmpty()) velmo::VisualizaRelatorio(*servico->ppRpDuplicata);
                servico->Q_Duplicata->Close();
            } else if (std::find(std::begin(kDuplicatasPermitidasEDoc), std::end(kDuplicatasPermitidasEDoc), layout) != std::end(kDuplicatasPermitidasEDoc)) {
                try {
                    a.duplicataExportada(configurado.trimmed());
                } catch (const velmo::ErroCarregandoDll&) {
                    MessageDlg(QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"), MsgDlgType::mtError, mbOK);
                }
            } else if (!configurado.trimmed().isEmpty()) {
                platform::ui::Recusa(QStringLiteral("Layout de Duplicata (") + layout +
                         QStringLiteral(") não homologado para o eDoc! Verifique os parametros de configuração do sistema."));
            }
        }
        // 9.
        Query& selecao = *a.selecionarNFe();
        verificaSelecaoAutorizadaNotas(selecao);
        selecao.Last();
        notaAtual = selecao.IsEmpty() ? 0 : inteiroDoc(selecao, "ID_NOTA_FISCAL");
        // 10.
        if (!boletos.isEmpty()) {
            if (titulosReceberBaixados())
                MessageDlg(QStringLiteral("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no programa de "
                                          "Títulos a Receber."),
                           MsgDlgType::mtWarning, mbOK);
            else if (verificarContasBoleto() && !servico->GerenciarGeracaoBoleto(billing::TOperacaoBoleto::opVisualizar, true, false))
                MessageDlg(servico->MotivoFalhaBoletos(), MsgDlgType::mtError, mbOK);
        }
        // 11.
        previewSeHouver(QVoucher_SQL, {{"ID_NOTAFISCAL", notaAtual}}, &CriaRelatorioVoucher);
        // 12.
        limpaChaves({7, 8, 9});
    }
    // 13. and 14. Courtesy prints: a failure of one does not end the action, it is told in red
    // and the next one still runs; a silent abort ends the action.
    const auto cortesia = [&a](const QString& falhou, const std::function<void()>& imprime) {
        try {
            imprime();
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            QString causa = ExceptionMessage(e);
            try {
                causa = velmo::TraduzMensagem(causa);
            } catch (const std::exception&) {
                // Without the database's wording the cause is told as it came.
            }
            a.painel.exibirLog(falhou + causa, clRed);
        }
    };
    cortesia(QStringLiteral("Relação de Canhotos não exibida: "), [] { previewSeHouver(Q_Relatorio_SQL, {}, &CriaRelatorioCanhotos); });
    cortesia(QStringLiteral("Vale Palete não exibido: "),
             [&] { previewSeHouver(Q_ValePallet_SQL, {{"P_ID_NOTA_FISCAL", notaAtual}}, &CriaRelatorioValePallet); });
}

void DocumentosEDoc::btnDocumentosClick() {
    const bool soImpressao = velmo::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860;
    TF_eDoc_Nativo& p = p_;
    PainelDocumentos a{p_,
                       p_.relatorios(),
                       &p_,
                       [&p] { return p.selecionarNFe(); },
                       [&p] { return p.selecionarCTe(); },
                       p_.abaCTeAtiva() || p_.abaMDFeAtiva(),
                       [&p, soImpressao](bool on) {
                           if (soImpressao) habilitaControlesImpressao(p, on, false);
                           else p.habilitaBotoes(on, false);
                       },
                       p_.sql_impressao_duplicata,
                       ligaCartaFrete(p_),
                       [&p](const QString& nome) { executaDuplicataPainel(nome, p.sql_impressao_duplicata); },
                       false,
                       [&p](bool visualizar) { p.previewAbastecimentoViagem(!visualizar); }};
    executaDocumentos(a);
}

void DocumentosEDoc::BtnCertificadosClick() { certificadosNotas(*p_.selecionarNFe()); }

void certificadosNotas(Query& selecao) {
    verificaSelecaoAutorizadaNotas(selecao);
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        velmo::telas::ImprimeCertificado nota;
        nota.sequencialNotaSaida = double(inteiroDoc(selecao, "SEQUENCIAL_NOTA"));
        nota.notaSaida = double(inteiroDoc(selecao, "NUMERO_DOCUMENTO"));
        nota.codigoEmpresa = double(inteiroDoc(selecao, "CODIGO_EMPRESA"));
        nota.doPainel = true;
        nota.cidadeEmpresa = platform::db::TextoCampo(selecao, "CIDADE");
        nota.nomeEmpresa = platform::db::TextoCampo(selecao, "NOME_EMPRESA");
        ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kCertificadoInspecao), nullptr, nota);
    }
}

// ---- reports --------------------------------------------------------------------------------

namespace {

// The company logo at a corner of a band: read the first time the report prints while it is
// visible (the element's tag), a logo that cannot be read leaving the place empty.
void logoDocumentoRel(Relatorio& rel, platform::print::BandaRelatorio& banda, const QString& nome, double x, double largura, double altura) {
    ElementoRelatorio logo = ElementoRelatorio::Em(ElementoRelatorio::Imagem, x, 0, largura, {}, nome);
    logo.height = altura;
    banda.adiciona(logo);
    auto tag = std::make_shared<int>(0);
    const QString nomeBanda = banda.nome;
    rel.BeforePrint = [tag, nome, nomeBanda](Relatorio& r) {
        platform::print::BandaRelatorio* b = r.banda(nomeBanda);
        ElementoRelatorio* e = b ? b->elemento(nome) : nullptr;
        if (!e || !e->visivel || *tag != 0) return;
        *tag = 1;
        try {
            e->imagem = velmo::RetornaLogotipo();
        } catch (...) {
        }
    };
}

}  // namespace

std::unique_ptr<Relatorio> CriaRelatorioVoucher(Query& q) {
    auto rel = std::make_unique<Relatorio>();
    rel->setObjectName(QStringLiteral("ppVoucher"));
    rel->Titulo = QStringLiteral("VOUCHER");
    rel->DataSet = &q;
    auto& cab = rel->adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("ppHeaderBand1"), 40);
    ElementoRelatorio titulo = rotuloDocRel(0, 8, rel->LarguraBanda(), QStringLiteral("VOUCHER"), true, 16);
    titulo.alinhamento = Qt::AlignHCenter;
    cab.adiciona(titulo);
    logoDocumentoRel(*rel, cab, QStringLiteral("ppImage7"), 0, 80, 36);
    auto& det = rel->adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand1"), 110);
    det.adiciona(rotuloDocRel(0, 0, 130, QStringLiteral("Nota de Entrada:"), true));
    det.adiciona(campoDocRel(135, 0, 100, "NOTA_ENTRADA"));
    det.adiciona(rotuloDocRel(250, 0, 50, QStringLiteral("Série:"), true));
    det.adiciona(campoDocRel(305, 0, 60, "SERIE_NOTA_ENTRADA"));
    det.adiciona(rotuloDocRel(0, 22, 130, QStringLiteral("Cupom:"), true));
    det.adiciona(campoDocRel(135, 22, 100, "NUMERO_CUPOM"));
    det.adiciona(rotuloDocRel(250, 22, 50, QStringLiteral("Série:"), true));
    det.adiciona(campoDocRel(305, 22, 60, "SERIE_CUPOM"));
    det.adiciona(rotuloDocRel(0, 44, 130, QStringLiteral("Nº Voucher:"), true));
    det.adiciona(campoDocRel(135, 44, 100, "NUMERO_VOUCHER"));
    det.adiciona(rotuloDocRel(0, 66, 130, QStringLiteral("Valor:"), true));
    det.adiciona(campoDocRel(135, 66, 100, "VALOR_TOTAL", "#,0.00"));
    return rel;
}

std::unique_ptr<Relatorio> CriaRelatorioCanhotos(Query& q) {
    auto rel = std::make_unique<Relatorio>();
    rel->setObjectName(QStringLiteral("ppRelatorio"));
    rel->Titulo = QStringLiteral("Relação de Canhotos");
    rel->DataSet = &q;
    const double largura = rel->LarguraBanda();
    auto& cab = rel->adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("ppHeaderBand1"), 44);
    ElementoRelatorio titulo = rotuloDocRel(0, 0, largura, QStringLiteral("Relação de Canhotos"), true, 14);
    titulo.alinhamento = Qt::AlignHCenter;
    cab.adiciona(titulo);
    logoDocumentoRel(*rel, cab, QStringLiteral("ppImage3"), 0, 80, 22);
    ElementoRelatorio empresa = campoDocRel(0, 24, largura / 2, "NOME_EMPRESA");
    cab.adiciona(empresa);
    ElementoRelatorio usuario = campoDocRel(largura / 2, 24, largura / 2, "USUARIO");
    usuario.alinhamento = Qt::AlignRight;
    cab.adiciona(usuario);
    auto& det = rel->adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand1"), 124);
    det.adiciona(rotuloDocRel(0, 0, 60, QStringLiteral("Cliente:"), true));
    det.adiciona(campoDocRel(62, 0, 380, "RAZAO_SOCIAL"));
    det.adiciona(rotuloDocRel(450, 0, 45, QStringLiteral("CNPJ:"), true));
    det.adiciona(campoDocRel(497, 0, largura - 497, "CGC"));
    det.adiciona(rotuloDocRel(0, 18, 45, QStringLiteral("Nota:"), true));
    det.adiciona(campoDocRel(47, 18, 75, "NOTA_SAIDA"));
    det.adiciona(rotuloDocRel(130, 18, 45, QStringLiteral("Série:"), true));
    det.adiciona(campoDocRel(177, 18, 40, "SERIE"));
    det.adiciona(rotuloDocRel(225, 18, 65, QStringLiteral("Emissão:"), true));
    det.adiciona(campoDocRel(292, 18, 85, "EMISSAO"));
    det.adiciona(rotuloDocRel(385, 18, 45, QStringLiteral("Total:"), true));
    det.adiciona(campoDocRel(432, 18, 100, "VALOR_TOTAL", "#,0.00"));
    det.adiciona(rotuloDocRel(0, 36, 75, QStringLiteral("Romaneio:"), true));
    det.adiciona(campoDocRel(77, 36, 80, "SEQUENCIAL_ROMANEIO"));
    det.adiciona(rotuloDocRel(165, 36, 45, QStringLiteral("Placa:"), true));
    det.adiciona(campoDocRel(212, 36, 85, "PLACA"));
    det.adiciona(rotuloDocRel(305, 36, 105, QStringLiteral("Representante:"), true));
    det.adiciona(campoDocRel(412, 36, 45, "CODIGO_REPRESENTANTE"));
    det.adiciona(campoDocRel(460, 36, largura - 460, "NOME_REPRESENTANTE"));
    ElementoRelatorio barras = ElementoRelatorio::Em(ElementoRelatorio::CodigoBarras, 0, 58, 330);
    barras.campo = QStringLiteral("CODIGO_BARRAS");
    barras.height = 34;
    barras.simbologia = platform::print::Simbologia::Code128;
    det.adiciona(barras);
    det.adiciona(ElementoRelatorio::Em(ElementoRelatorio::Linha, 350, 84, 240));
    det.adiciona(rotuloDocRel(350, 90, 240, QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), false, 7));
    det.adiciona(ElementoRelatorio::Em(ElementoRelatorio::Linha, 605, 84, largura - 605));
    det.adiciona(rotuloDocRel(605, 90, largura - 605, QStringLiteral("DATA DE RECEBIMENTO"), false, 7));
    det.adiciona(ElementoRelatorio::Em(ElementoRelatorio::Linha, 0, 116, largura));
    return rel;
}

std::unique_ptr<Relatorio> CriaRelatorioValePallet(Query& q) {
    auto rel = std::make_unique<Relatorio>();
    rel->setObjectName(QStringLiteral("ValePallet"));
    rel->Titulo = QStringLiteral("Vale Palete PBR");
    rel->DataSet = &q;
    const double largura = rel->LarguraBanda();
    // One copy a page.
    auto& det = rel->adicionaBanda(TipoBanda::Detalhe, QStringLiteral("ppDetailBand1"), rel->AlturaUtil());
    ElementoRelatorio titulo = rotuloDocRel(0, 0, largura, QStringLiteral("Vale Palete PBR"), true, 16);
    titulo.alinhamento = Qt::AlignHCenter;
    det.adiciona(titulo);
    logoDocumentoRel(*rel, det, QStringLiteral("ppImage9"), 0, 90, 44);
    ElementoRelatorio termo = rotuloDocRel(0, 26, largura, QStringLiteral("TERMO DE RESPONSABILIDADE"), true, 12);
    termo.alinhamento = Qt::AlignHCenter;
    det.adiciona(termo);
    ElementoRelatorio via = campoDocRel(0, 50, largura, "VIA");
    via.alinhamento = Qt::AlignRight;
    via.negrito = true;
    det.adiciona(via);
    const struct {
        const char* rotulo;
        const char* campo;
        const char* rotulo2;
        const char* campo2;
    } linhas[] = {
        {"Romaneio:", "SEQUENCIAL_ROMANEIO", "Data Embarque:", "DATA_EMBARQUE"},
        {"Documento:", "NUMERO_DOCUMENTO", "Qtde. Paletes:", "QUANTIDADE_PALLET"},
        {"Empresa:", "EMPRESA", "Cidade:", "CIDADE_EMPRESA"},
        {"Cliente:", "NOME_CLIENTE", "Cidade:", "CIDADE_CLIENTE"},
        {"CNPJ/CPF:", "CGC", "Telefone:", "TELEFONE"},
        {"Transportadora:", "NOME_TRANSPORTADORA", "Usuário:", "USUARIO"},
    };
    double y = 76;
    for (const auto& l : linhas) {
        det.adiciona(rotuloDocRel(0, y, 115, QString::fromUtf8(l.rotulo), true));
        det.adiciona(campoDocRel(117, y, 315, l.campo));
        det.adiciona(rotuloDocRel(440, y, 115, QString::fromUtf8(l.rotulo2), true));
        det.adiciona(campoDocRel(557, y, largura - 557, l.campo2));
        y += 20;
    }
    for (const char* texto : {"TEXTO_CLIENTE", "TEXTO_FORNECEDOR"}) {
        ElementoRelatorio m = ElementoRelatorio::Em(ElementoRelatorio::Memo, 0, y + 10, largura);
        m.campo = QString::fromLatin1(texto);
        m.tamanhoFonte = 9;
        m.height = 70;
        det.adiciona(m);
        y += 90;
    }
    det.adiciona(ElementoRelatorio::Em(ElementoRelatorio::Linha, 0, y + 40, 300));
    det.adiciona(rotuloDocRel(0, y + 46, 300, QStringLiteral("Assinatura e Carimbo")));
    det.adiciona(ElementoRelatorio::Em(ElementoRelatorio::Linha, 340, y + 40, 200));
    det.adiciona(rotuloDocRel(340, y + 46, 200, QStringLiteral("Data de Recebimento")));
    return rel;
}

void RegistraDocumentosNativo() {
    RegistraDocumentosServidor();
    RegistraDuplicataPainel("ex_impressao_duplicata_haldrune", &duplicataHaldrunePainel);
    Ganchos().Documentos = [](TF_eDoc_Nativo& p) { DocumentosEDoc(p).btnDocumentosClick(); };
    Ganchos().DocumentosPy = [](TF_eDoc_Nativo& p) { DocumentosEDoc(p).btnDocumentosClick(); };
    Ganchos().Certificados = [](TF_eDoc_Nativo& p) { DocumentosEDoc(p).BtnCertificadosClick(); };
    GanchosEnvio().ValePallet = [](TF_eDoc_Nativo& p, Query& selecao) {
        if (selecao.Active() && !selecao.IsEmpty()) DocumentosEDoc(p).valePallet(inteiroDoc(selecao, "ID_NOTA_FISCAL"));
    };
    // The document-server panel's send previews the same voucher.
    GanchosServidor().ValePallet = [](TF_eDoc&, long long idNotaFiscal) {
        previewSeHouver(Q_ValePallet_SQL, {{"P_ID_NOTA_FISCAL", idNotaFiscal}}, &CriaRelatorioValePallet);
    };
}

}  // namespace edoc

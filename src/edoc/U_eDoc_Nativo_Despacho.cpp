// The panel's action buttons act on the visible tab: each dispatcher hands the work to the routine
// of that document kind (MDF-e, CT-e and trip, NFS-e, or the NF-e tabs "NFe", "Romaneio" and
// "Ordem de Compra"), tested in that order. Also the voiding through the kit that the voiding
// dialog calls back, the writing of an exported XML, the arrangement of the buttons by tab and
// the close handler.
#include <QDir>
#include "platform/db/DataSet.h"
#include <QFileInfo>
#include <QSaveFile>

#include "edoc/U_eDoc_MDFe.h"
#include "edoc/U_eDoc_Nativo_MDFe.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_NFSe.h"
#include "edoc/U_ControleTipoDocumento.h"
#include "frame/U_VELMO.h"
#include "platform/db/Linhas.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Pergunta.h"
#include "platform/ui/Screens.h"

namespace edoc {

using namespace platform::ui;
using platform::db::Query;

namespace {


// A step whose module is not in this build: the not-available answer, and the action ends there.
template <class F>
bool falta(const F& gancho) {
    // A set hook answers false and the caller goes on. An empty one informs the user and answers
    // true, so callers just return and must not show a second message.
    if (gancho) return false;
    ScreenRegistry::NotAvailable();
    return true;
}


// A setting that is empty or not a number converts to 0, which does not match, and the status is
// then consulted as usual.
bool paisSemStatusDespacho() { return velmo::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860; }

}  // namespace

bool TF_eDoc_Nativo::abaCTeAtiva() const {
    // The two tabs are judged differently: the CT-e tab counts as soon as it is visible, whichever
    // page is in front, while the trip tab must be both visible and the active page. A visible
    // trip tab behind the load page therefore gives false.
    return TabSheetCTe->TabVisible() || (TabSheetViagem->TabVisible() && PageControl1->ActivePage() == TabSheetViagem);
}

void TF_eDoc_Nativo::enviarFacade() {
    // Each branch returns, so the order of the tests decides when more than one would hold. The
    // MDF-e selection is built only once its tab is known to be active.
    if (abaMDFeAtiva()) return enviarMDFeFacade(*this, selecionarMDFe(*this));
    if (abaCTeAtiva()) return acaoGanchos(Ganchos().EnviaCTe);
    // The helper is created in the if statement, so it lives through both the visibility test and
    // the sending, and is gone before the NF-e hook is called.
    if (TNFSeNativo nfse(*this); nfse.abaNFSeVisivel()) return nfse.enviarNFSeFacade(nfse.selecionarNFSe());
    acaoGanchos(Ganchos().Envia);
}

void TF_eDoc_Nativo::btnPreviewClick(QObject*) {
    // Runs inside executaAcao like the undo button's click. A supplier's imported document goes to
    // the general preview hook even when the MDF-e tab is active.
    executaAcao([this] {
        if (!documentoImportado() && abaMDFeAtiva()) return acaoGanchos(Ganchos().PreviewMDFe);
        acaoGanchos(Ganchos().Preview);
    });
}

void TF_eDoc_Nativo::resolverFacade() {
    // Same order of tests as enviarFacade, so a document is resolved by the side that sends it.
    if (abaMDFeAtiva()) return resolverMDFeFacade(*this, selecionarMDFe(*this));
    if (abaCTeAtiva()) return acaoGanchos(Ganchos().ResolveCTe);
    if (TNFSeNativo nfse(*this); nfse.abaNFSeVisivel()) return nfse.resolverNFSeFacade(nfse.selecionarNFSe());
    acaoGanchos(Ganchos().Resolve);
}

void TF_eDoc_Nativo::consultarStatusFacade() {
    // For this country setting the method ends silently, with no query and no log line.
    if (paisSemStatusDespacho()) return;
    try {
        if (abaMDFeAtiva()) consultarStatusServicoMDFe(*this);
        else if (abaCTeAtiva()) consultarStatusServicoCTe();
        else if (abaNFSeAtiva()) TNFSeNativo(*this).atualizarStatusNFSe();
        else consultarStatusServico();
    } catch (const rtl::EAbort&) {
        // An abort is passed on; the handler after it would otherwise write it to the log as an
        // error.
        throw;
    } catch (const std::exception& e) {
        // Other failures stop here: they appear in red in the progress log and the caller carries
        // on as after a normal return.
        exibirLog(ExceptionMessage(e), clRed);
    }
}

void TF_eDoc_Nativo::alterarModoEmissaoFacade() {
    // The chosen mode is read from the selector of the same document kind and passed on by its
    // description. Both early returns leave the EPEC control as it was; the NF-e path switches it
    // on after the mode has changed.
    if (abaCTeAtiva()) return alterarModoEmissaoCTe(formaEmissaoCTeSelecionada().descricao);
    if (abaMDFeAtiva()) return alterarModoMDFe(*this, retornarFormaEmissaoMDFe(*this).descricao);
    alterarModoEmissao(formaEmissaoAtual().descricao);
    HabilitarControleContingenciaEPEC(true);
}

void TF_eDoc_Nativo::inutilizarFacade() {
    // MDF-e and CT-e end with a message, so the voiding dialog opens just for the remaining tabs.
    if (abaMDFeAtiva()) {
        MessageDlg(QStringLiteral("Falta Desenvolver!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    if (abaCTeAtiva()) {
        MessageDlg(QStringLiteral("A partir de 24/04/2023 para ambientes de homologação e 26/06/2023 para ambientes de produção o serviço "
                                  "de Inutilização de CT-e será desativado pela SEFAZ conforme Norma Técnica 2023.001"),
                   MsgDlgType::mtError, mbOK);
        return;
    }
    // The first value is 1 on the NFS-e tab and 0 otherwise. The panel passes itself so that the
    // dialog can call back. An active company of 0 falls back to vCodigoEmpresa: with 0 and 3 the
    // dialog gets 3, with 2 and 3 it gets 2.
    ScreenRegistry::Open(QStringLiteral("TF_Inutilizacao_eDoc"), this, AberturaInutilizacao{abaNFSeAtiva() ? 1 : 0, this, empresaAtiva() ? int(empresaAtiva()) : vCodigoEmpresa});
}

void TF_eDoc_Nativo::exportarXmlFacade() {
    // 1. A supplier's imported document.
    if (documentoImportado()) {
        // Set before the hook is called, because the hook receives no argument that says which
        // action was asked for.
        vTipo = QStringLiteral("Exportar");
        return acaoGanchos(Ganchos().GerenciarDocumentoImportado);
    }
    // 2. The selection of the tab, checked.
    if (abaMDFeAtiva()) {
        Query& selecao = selecionarMDFe(*this);
        // The selection is checked before the question, so the user is not asked to confirm an
        // export that would be refused.
        verificaSelecaoExportaXMLMDFe(selecao);
        if (!platform::ui::Confirma(QStringLiteral("Deseja realmente Exportar o XML?"))) return;
        // Re-enables the buttons on each way out from here: a cancelled folder choice, an
        // exception or the normal end. Declining the question above returns earlier, when the
        // buttons have not been touched.
        rtl::ScopeExit fim{[this] { habilitaBotoes(true, false); }};
        habilitaBotoes(false, false);
        QString pasta = PastaInicialDialogo();
        if (!DialogService::Instance().SelectFolder(QStringLiteral("Selecione a pasta do XML"), pasta)) return;
        // The log is cleared after the folder is chosen, so cancelling keeps the earlier messages
        // on screen.
        RichProgresso->clear();
        for (selecao.First(); !selecao.Eof(); selecao.Next())
            exportarXMLMDFe(*this, selecao.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), pasta,
                            selecao.FieldByName(QStringLiteral("ARQUIVO_MDFE")).AsString());
        exibirLog(QString(), clGreen);
        exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta, clGreen);
        return;
    }
    const bool cte = abaCTeAtiva();
    Query* selecao = cte ? selecionarCTe() : selecionarNFe();
    const GanchosPainelNativo::AcaoSelecao& verifica = cte ? Ganchos().VerificaSelecaoExportaXMLCTe : Ganchos().VerificaSelecaoExportaXml;
    // With no selection the test stops before falta, and the body shows the message; with a
    // missing hook falta has already shown it. Either way the user sees it once.
    if (!selecao || falta(verifica)) {
        if (!selecao) ScreenRegistry::NotAvailable();
        return;
    }
    verifica(*this, *selecao);
    // 3.
    if (!platform::ui::Confirma(QStringLiteral("Deseja realmente Exportar o XML?"))) return;
    try {
        habilitaBotoes(false, false);
        QString pasta = PastaInicialDialogo();
        if (DialogService::Instance().SelectFolder(QStringLiteral("Selecione a pasta do XML"), pasta)) {
            RichProgresso->clear();
            selecao = cte ? selecionarCTe() : selecionarNFe();
            // The selection was assigned again on the line above, so its pointer is tested anew.
            // The success lines stand inside this block and are not written when the hook is
            // missing.
            if (selecao && !falta(Ganchos().GerenciaExportacao)) {
                Ganchos().GerenciaExportacao(*this, *selecao, pasta);
                exibirLog(QString(), clGreen);
                exibirLog(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta, clGreen);
            }
        }
        // Reached after a cancelled folder choice as well as after an export; the handlers below
        // repeat the call because an exception skips this line.
        habilitaBotoes(true, false);
    } catch (const rtl::EAbort&) {
        habilitaBotoes(true, false);
        // Aborts travel on to the caller, while other errors are written in red and end here, with
        // the buttons enabled in both cases.
        throw;
    } catch (const std::exception& e) {
        exibirLog(QStringLiteral(" "), clRed);
        exibirLog(ExceptionMessage(e), clRed);
        habilitaBotoes(true, false);
    }
}

// Writes one document as name plus ".xml" in the given folder: "123" becomes "123.xml". All checks
// on the text and the name come before the file is opened, so a refused document leaves nothing on
// disk.
void TF_eDoc_Nativo::gravarArquivoXml(const QString& xml, const QString& pasta, const QString& nome) {
    exibirLog(QStringLiteral("Recuperando XML"), clBlack);
    try {
        if (!Q_Parametros->Active()) abrirParametros();
        // Comes before the empty test so that a failure message held in the text is raised as such
        // and not saved as a document.
        validaException(xml);
        // A document without its XML (a cancelled note) writes no empty file reported as exported.
        if (xml.trimmed().isEmpty())
            throw rtl::Exception(QStringLiteral("O documento \"%1\" não tem XML gravado para exportar.").arg(nome.trimmed()));
        // The name is a document's key or number: never a path of its own.
        if (nome.trimmed().isEmpty() || nome.contains(u'/') || nome.contains(u'\\') || nome.contains(QLatin1String("..")))
            throw rtl::Exception(QStringLiteral("Nome de arquivo inválido: \"%1\".").arg(nome));
        // QSaveFile writes to a temporary file and puts it in place on commit. If writing fails, a
        // file of the same name from an earlier export keeps its content.
        QSaveFile arquivo(QDir(pasta).filePath(nome + QStringLiteral(".xml")));
        const QByteArray dados = xml.toUtf8();
        // The three steps run left to right and stop at the first failure. The count is compared
        // in bytes of the UTF-8 data, not in characters: "ã" is one character but two bytes.
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(dados) != dados.size() || !arquivo.commit())
            throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(arquivo.fileName()));
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("Problemas ao exportar XML!\r") + ExceptionMessage(e);
        MessageDlg(texto, MsgDlgType::mtError, mbOK);
        habilitaBotoes(true, false);
        // The error is shown and then thrown again with the prefix, so a caller working through
        // several documents does not go on to report success.
        throw rtl::Exception(texto);
    }
}

void TF_eDoc_Nativo::reenviarEmailFacade() {
    // Covers all the returns below, including those taken after reenvia has disabled the buttons
    // and those where a check throws.
    rtl::ScopeExit fim{[this] { habilitaBotoes(true, false); }};
    // Shared ending of the MDF-e, CT-e and NF-e paths: question, cleared log, disabled buttons,
    // hook. A "no" returns from the lambda alone, not from the method, which is why the NF-e path
    // still reaches the slips.
    const auto reenvia = [this](const QString& pergunta, const GanchosPainelNativo::AcaoSelecao& gancho, Query& selecao) {
        if (!platform::ui::Confirma(pergunta)) return;
        RichProgresso->clear();
        habilitaBotoes(false, false);
        if (!falta(gancho)) gancho(*this, selecao);
    };
    if (abaMDFeAtiva()) {
        Query& selecao = selecionarMDFe(*this);
        // The same false goes to the check and, through the lambda below, to the sending; the two
        // calls should be kept in step.
        verificaSelecaoReenviarEmailMDFe(selecao, false);
        return reenvia(QStringLiteral("Deseja reenviar o email da MDFe?"),
                       [](TF_eDoc_Nativo& p, Query& s) { gerenciaReenvioEmailsMDFe(p, s, false); }, selecao);
    }
    // The NFS-e re-send asks its own confirmation.
    if (TNFSeNativo nfse(*this); !abaCTeAtiva() && nfse.abaNFSeVisivel()) return nfse.gerenciaReenvioemailsNFSe(nfse.selecionarNFSe());
    if (abaCTeAtiva()) {
        Query* selecao = selecionarCTe();
        if (!selecao) return ScreenRegistry::NotAvailable();
        // Tested apart from the sending hook, because calling an empty check would fail before the
        // question is even asked.
        if (falta(Ganchos().VerificaSelecaoReenviarEmailCTe)) return;
        Ganchos().VerificaSelecaoReenviarEmailCTe(*this, *selecao);
        return reenvia(QStringLiteral("Deseja reenviar o email da CTe?"), Ganchos().GerenciaReenvioEmailsCte, *selecao);
    }
    Query& selecao = *selecionarNFe();
    if (falta(Ganchos().VerificaSelecaoReenviarEmail)) return;
    Ganchos().VerificaSelecaoReenviarEmail(*this, selecao);
    reenvia(QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), Ganchos().GerenciaReenvioemails, selecao);
    // The slips, whatever the answer about the notes.
    if (!Q_Parametros->Active()) abrirParametros();
    // No parameter row, or a setting other than 1, ends the action here without a question about
    // slips.
    if (!platform::db::TemLinhas(Q_Parametros) || Q_Parametros->FieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO")).AsInteger() != 1) return;
    if (!platform::ui::Confirma(QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"))) return;
    RichProgresso->clear();
    habilitaBotoes(false, false);
    // The selection is requested again for the slips instead of using the reference the note hook
    // has already worked through.
    if (!falta(Ganchos().GerarEnviarBoletos)) Ganchos().GerarEnviarBoletos(*this, *selecionarNFe(), 1);
}

TRetornoManager TF_eDoc_Nativo::InutilizarNFe(const QString& aAno, const QString& aCNPJCPF, const QString& aModelo, const QString& aSerie,
                                              const QString& aNFIni, const QString& aNFFin, const QString& aJustificativa) {
    // The component is a pointer that may be null, so this becomes a readable error instead of a
    // crash on the call below.
    if (!spdNFe) throw rtl::Exception(QStringLiteral("O componente de NF-e não foi criado."));
    const QString resposta = spdNFe->InutilizarNF(QString(), aAno, aCNPJCPF, aModelo, aSerie, aNFIni, aNFFin, aJustificativa);
    // A kit failure reads as its own message, not as an answer that could not be read.
    validaException(resposta);
    // The authority's answer is kept with the voiding.
    TRetornoManager r = ParseSefazReturnInutilizacao(resposta);
    // Filled in after parsing, since the parser returns a whole new result that would overwrite
    // it.
    r.retorno_completo = resposta;
    return r;
}

// CT-e counterpart of InutilizarNFe, with the result handed back through pRetorno. If the
// component is absent or the answer is a failure, an exception leaves first and the caller's
// pRetorno is unchanged.
void TF_eDoc_Nativo::prcInutilizarCTe(QObject*, const QString& aAno, const QString& aCNPJCPF, const QString& aModelo, const QString& aSerie,
                                      const QString& aNFIni, const QString& aNFFin, const QString& aJustificativa, TRetornoManager& pRetorno) {
    if (!spdCTe) throw rtl::Exception(QStringLiteral("O componente de CT-e não foi criado."));
    const QString resposta = spdCTe->InutilizarCT(aAno, aCNPJCPF, aModelo, aSerie, aNFIni, aNFFin, aJustificativa);
    validaException(resposta);
    pRetorno = ParseSefazReturnInutilizacao(resposta);
}

void TF_eDoc_Nativo::Q_VerificaControleBeforeOpen(platform::db::DataSet& d) {
    // The cast is unchecked and holds because this handler serves Q_VerificaControle, which is a
    // Query; do not attach it to another kind of dataset.
    auto& q = static_cast<Query&>(d);
    // Runs at each Open, so the parameter follows the current row of Q_Romaneio. With no load rows
    // it is set to null, which replaces the value left from the previous opening.
    q.ParamByName(QStringLiteral("P_NOTA_SAIDA"))
        .setValue(platform::db::TemLinhas(Q_Romaneio) ? Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value() : QVariant());
}

void TF_eDoc_Nativo::PageControl1Change(QObject*) { ajustarBotoesAba(); }

// Each of the three handled tabs first sets which buttons are shown, then calls posiciona, which
// depends on that. On other tabs nothing changes.
void TF_eDoc_Nativo::ajustarBotoesAba() {
    // The print label at `esquerda`, "Preview" there too and "Imprime" just right of it.
    const auto posiciona = [this](const QString& rotulo, int esquerda) {
        LblDanfeDacte->SetCaption(rotulo);
        LblDanfeDacte->move(esquerda, LblDanfeDacte->y());
        // isHidden tells whether the button itself was hidden, even while the window is not on
        // screen; isVisible would be false then. With left edge 273 and a preview 75 wide, the
        // print button lands at 273 + 75 + 5 = 353; with the preview hidden it takes 273 itself.
        if (!btnPreview->isHidden()) {
            btnPreview->move(esquerda, btnPreview->y());
            btnImprime->move(btnPreview->x() + btnPreview->width() + 5, btnImprime->y());
        } else {
            btnImprime->move(esquerda, btnImprime->y());
        }
    };
    const auto mostra = [](std::initializer_list<QWidget*> ws, bool v) {
        for (QWidget* w : ws) w->setVisible(v);
    };
    TabSheet* aba = PageControl1->ActivePage();
    if (aba == TabSheetViagem) {
        // An optional hook, called without falta: merely changing tabs should not bring up the
        // not-available message. It runs before the test for rows.
        if (Ganchos().ReabreViagem) Ganchos().ReabreViagem(*this);
        // A trip without CT-e keeps the arrangement it had.
        if (!platform::db::TemLinhas(Q_Viagem)) return;
        mostra({btnComprovante, btnTermoCompromisso, btnEncerra}, false);
        mostra({btnDocumentos, btnPreview, btnExporta, btnInutiliza}, true);
        BtnCertificados->hide();
        posiciona(QStringLiteral("DACTE"), 273);
        // The parameters are opened before the list of modes is loaded, and the selector is then
        // set to its first entry with Tag at 0.
        abrirParametros();
        carregarModosEmissaoCTe();
        comboModo->SetItemIndex(0);
        comboModo->Tag = 0;
        // The contingency reason shows when the component exists and its mode is not normal;
        // without a component the test stops at the null pointer and the group is hidden.
        GroupBoxMotivoContingencia->setVisible(spdCTe && spdCTe->ModoOperacao != platform::fiscal::TspdCTe::moNormal);
    } else if (aba == TabSheetRomaneio) {
        mostra({btnComprovante, btnDocumentos, btnTermoCompromisso}, true);
        btnEncerra->hide();
        mostra({btnPreview, btnExporta, btnInutiliza}, true);
        BtnCertificados->hide();
        posiciona(QStringLiteral("DANFE"), 273);
        abrirParametros();
        carregarModosEmissaoNFe();
        comboModo->SetItemIndex(0);
        comboModo->Tag = 0;
        // Same rule as on the trip tab, but read from the NF-e component, because the two
        // components hold their modes separately.
        GroupBoxMotivoContingencia->setVisible(spdNFe && spdNFe->ModoOperacao != platform::fiscal::TspdNFe::moNormal);
    } else if (aba == TabSheetMDFe) {
        // The MDF-e query may not exist yet. When it does, closing and opening it reads the rows
        // afresh each time the tab is entered.
        if (Q_MDFe) {
            Q_MDFe->Close();
            Q_MDFe->Open();
        }
        // Preview is hidden before posiciona runs, so the print button takes position 350
        // directly, with no gap for a preview.
        mostra({btnComprovante, btnDocumentos, btnTermoCompromisso, btnPreview, btnInutiliza, BtnCertificados}, false);
        mostra({btnEncerra, btnExporta}, true);
        posiciona(QStringLiteral("DAMDFE"), 350);
        // The MDF-e mode list comes with the MDF-e side.
        if (platform::db::TemLinhas(Q_MDFe)) {
            abrirParametros();
            // Reads a field of Q_Parametros, so abrirParametros has to come first; without MDF-e
            // rows the reasons already loaded stay.
            carregarMotivosContingencia(Q_Parametros->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).AsString());
        }
    }
}

// The close action is left as received, so this handler does not decide what becomes of the form.
void TF_eDoc_Nativo::FormClose(QObject*, CloseAction&) {
    RichProgresso->clear();
    // A closed panel counts no EPEC notes; its show starts the count again. The caller's
    // reference frees it.
    HabilitarControleContingenciaEPEC(false);
}

}  // namespace edoc

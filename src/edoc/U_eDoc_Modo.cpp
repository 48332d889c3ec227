// The document-server panel's NF-e service status and emission mode: the status answer read
// into the labels and the mode list, the mode change at the server, the guard against a
// contingency the company does not allow, the two timers and the alert of the EPEC notes still
// waiting for their authorisation; and what the panel does each time it is shown.
#include <QPainter>

#include <climits>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocServidor_MDFe.h"
#include "edoc/U_eDoc_NFSe.h"
#include "edoc/U_PainelEDoc_Comum.h"
#include "edoc/U_eDoc_Nativo_Modo_SQL.h"
#include "edoc/U_eDoc_Nativo_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"

namespace edoc {

using namespace platform::ui;
using platform::db::Sql;

namespace {

// A missing or non-numeric setting reads as 0, so the status queries stay on unless the configured
// code is exactly this one.
bool paisSemStatus() { return velmo::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860; }

// Pascal's Pos: 1-based, 0 when absent.
qsizetype posicaoTexto(const QString& chave, const QString& s) { return s.indexOf(chave) + 1; }

// Turns the separators into blanks before trimming, so a value cut out as "Normal|" comes back as
// "Normal" and can be compared by exact spelling.
QString valorStatus(QString v) { return v.replace(u'|', u' ').replace(u';', u' ').trimmed(); }

}  // namespace

// Wires the events of controls that must already exist, since comboModo and btnAtualizaStatus are
// used without a check. TimerAtualizaStatus starts running here and gives the status button back
// after three minutes; TimerStandBy gets its real interval later, from
// HabilitarControleContingenciaEPEC.
void TF_eDoc::montaModo() {
    TimerAtualizaStatus = new Timer(this, QStringLiteral("TimerAtualizaStatus"), 180000);
    TimerAtualizaStatus->SetEnabled(true);
    TimerStandBy = new Timer(this, QStringLiteral("TimerStandBy"), 60000);
    TimerAtualizaStatus->OnTimer = [this](QObject* s) { TimerAtualizaStatusTimer(s); };
    TimerStandBy->OnTimer = [this](QObject* s) { TimerStandByTimer(s); };
    comboModo->OnChange = [this](QObject* s) { comboModoChange(s); };
    comboModo->OnCloseUp = [this](QObject* s) { comboModoCloseUp(s); };
    btnAtualizaStatus->OnClick = [this](QObject* s) { btnAtualizaStatusClick(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
}

// ---- the emission form ---------------------------------------------------------------------

TFormaEmissao TF_eDoc::retornarFormaEmissao() {
    const QString t = comboModo->Text();
    // Normal is the fallback: an empty list or a text that matches none of the cases below gives
    // code 1.
    TFormaEmissao f{1, QStringLiteral("Normal"), {}};
    // Tested by position and not by text, because marcarItemDesabilitado may have added "
    // (Desabilitado)" to this item. The other modes go by text, as position 2 holds either SVC-AN
    // or SVC-RS.
    if (comboModo->ItemIndex() == 1) f = {5, QStringLiteral("FS-DA"), {}};
    else if (t == QLatin1String("SVC-AN")) f = {6, QStringLiteral("SVC-AN"), {}};
    else if (t == QLatin1String("SVC-RS")) f = {7, QStringLiteral("SVC-RS"), {}};
    else if (t == QLatin1String("EPEC")) f = {4, QStringLiteral("EPEC"), {}};
    f.MotivoContingencia = retornarMotivoContingencia();
    return f;
}

// With nothing selected the reason is an empty text, which is what then gets stored with the note.
QString TF_eDoc::retornarMotivoContingencia() { return ComboBoxMotivoContingencia->ItemIndex() < 0 ? QString() : ComboBoxMotivoContingencia->Text(); }

void TF_eDoc::setarFormaEmissaoNota(long long id_nota, int forma_emissao) {
    gravarFormaEmissaoNota(id_nota, forma_emissao, retornarMotivoContingencia());
}

// Takes the mode once and uses it for both the note in memory and the stored record, so the
// description and the code come from the same reading of the list.
void TF_eDoc::aplicarFormaEmissaoNota(TNFe& nota) {
    const TFormaEmissao forma = retornarFormaEmissao();
    nota.descricaoFormaEmissao = forma.descricao;
    setarFormaEmissaoNota(nota.id_nota, forma.codigo);
}

void TF_eDoc::carregarMotivosContingencia(const QString& lista) {
    ComboBoxMotivoContingencia->SetItems(motivosContingencia(lista));
    // Clears the selection after the new items are in, so that no reason counts as chosen until
    // the operator picks one.
    ComboBoxMotivoContingencia->SetItemIndex(-1);
}

// Rebuilds the four modes with the company's own contingency server in the third place. The order
// is fixed: selecionarModoLido, comboModoChange and comboModoCloseUp all work with these
// positions.
void TF_eDoc::carregarModosNFe() {
    abrirParametros();
    const QString svc = servidor.Q_Parametros->IsEmpty() ? QStringLiteral("SVC-RS")
                                                         : servidor.Q_Parametros->FieldByName(QStringLiteral("SVC")).AsString();
    const int atual = comboModo->ItemIndex();
    comboModo->SetItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), svc, QStringLiteral("EPEC")});
    // Keeps the operator's position across the rebuild: 2 stays 2, while -1 (nothing selected)
    // becomes 0, Normal.
    comboModo->SetItemIndex(atual >= 0 && atual < comboModo->count() ? atual : 0);
    // Comes after the position is restored, because marking the item that is selected also sets
    // the list's Tag to -1.
    if (!vPermiteContigenciaFSDA) marcarItemDesabilitado(*comboModo, 1, true);
}

// ---- service status ------------------------------------------------------------------------

void TF_eDoc::btnAtualizaStatusClick(QObject*) { consultarStatusFacade(); }

// Sends the query to the service of the visible tab, with NF-e as the default when no other tab
// matches. An abort passes through untouched; other errors end here as a red line in the log, so
// callers need not handle them.
void TF_eDoc::consultarStatusFacade() {
    if (paisSemStatus()) return;
    try {
        if (abaCTeAtiva()) consultarStatusServicoCTe();
        else if (PaginaVisivel(TabSheetMDFe)) consultarStatusServicoMDFe(*this);
        else if (PaginaVisivel(TabSheetNFSe)) TNFSeServidor(*this).atualizarStatusNFSe();
        else consultarStatusServico();
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(ExceptionMessage(e), clRed);
    }
}

void TF_eDoc::consultarStatusServico() {
    // The disabled button also acts as a brake on requests: while it is off, calls from code
    // return here too, not just clicks.
    if (paisSemStatus() || !btnAtualizaStatus->isEnabled()) return;
    const QString modoEscolhido = retornarFormaEmissao().descricao;
    // Leaves before the button is disabled, so choosing one of these two modes does not lock it.
    if (modoEscolhido == QLatin1String("FS-DA") || modoEscolhido == QLatin1String("EPEC")) return;
    try {
        btnAtualizaStatus->setEnabled(false);
        exibirLog(QStringLiteral("Consultando Status do Serviço..."), clBlack);
        const QString resposta = servidor.get(QStringLiteral("/VoruzizEROVad/nfe/status"));
        if (verificarCertificadoVencido(resposta)) return;
        // The list must be rebuilt before the answer is read, because validarStatus selects the
        // server's mode by position in it.
        carregarModosNFe();
        const QString modo = validarStatus(resposta);
        if (modo != QLatin1String("EPEC")) {
            // Runs after validarStatus, so the labels already show what the server sent even if
            // this check raises an error.
            validaException(resposta);
            // Starts the wait after which TimerAtualizaStatusTimer enables the button again.
            TimerAtualizaStatus->SetEnabled(true);
        } else {
            TimerAtualizaStatus->SetEnabled(false);
        }
        RichProgresso->clear();
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(ExceptionMessage(e));
    }
}

// Reads the answer from left to right, cutting it down as it goes, so the keys must come in the
// order AMBIENTE, MODOATUAL, SCAN, NORMAL. Returns the mode text for the caller to decide on the
// timer.
QString TF_eDoc::validarStatus(const QString& retorno) {
    QString s = retorno;
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s = s.trimmed();
    // Each key is deleted with the characters the server puts after it (positions as counted).
    s.remove(0, posicaoTexto(QStringLiteral("AMBIENTE="), s) + 8);
    // Takes what stands before the next key: in "Teste|MODOATUAL=" the key is at position 7, six
    // characters are kept and the label shows "Teste". If the next key is missing the length
    // becomes 0 and the label is emptied.
    lblAmbiente->SetCaption(valorStatus(s.left(qMax<qsizetype>(0, posicaoTexto(QStringLiteral("MODOATUAL"), s) - 1))));
    s.remove(0, posicaoTexto(QStringLiteral("MODOATUAL="), s) + 9);
    const QString modo = valorStatus(s.left(qMax<qsizetype>(0, posicaoTexto(QStringLiteral("SCAN="), s) - 1)));
    selecionarModoLido(modo);
    // "SCAN=" has five characters, so with the key at position 1 this removes nine: the key and
    // the four that follow it. The NORMAL= step below likewise drops four characters after its
    // key.
    s.remove(0, posicaoTexto(QStringLiteral("SCAN="), s) + 8);
    lblScan->SetCaption(valorStatus(s.left(qMax<qsizetype>(0, posicaoTexto(QStringLiteral("NORMAL="), s) - 1))));
    s.remove(0, posicaoTexto(QStringLiteral("NORMAL="), s) + 10);
    lblSefaz->SetCaption(valorStatus(s.left(qMax<qsizetype>(0, posicaoTexto(QStringLiteral("[Estatística]"), s) - 1))));
    return modo;
}

// The server writes the modes without a hyphen, unlike the list. Both contingency servers lead to
// position 2, since the list holds just the company's one.
void TF_eDoc::selecionarModoLido(const QString& modo) {
    // Exact spellings: any other text leaves the list where it is.
    if (modo == QLatin1String("Normal")) comboModo->SetItemIndex(0);
    else if (modo == QLatin1String("FSDA") || modo == QLatin1String("FS")) comboModo->SetItemIndex(1);
    else if (modo == QLatin1String("SVCAN") || modo == QLatin1String("SVCRS")) comboModo->SetItemIndex(2);
    else if (modo == QLatin1String("EPEC")) comboModo->SetItemIndex(3);
    // Decided by the list's position and not by the text received, so an unknown mode still leaves
    // the reason box in step with what is selected.
    GroupBoxMotivoContingencia->setVisible(comboModo->ItemIndex() != 0);
}

// ---- mode change ---------------------------------------------------------------------------

void TF_eDoc::alterarModoFacade() {
    if (PaginaVisivel(TabSheetMDFe)) {
        // On this tab position 1 means contingency and any other position means normal; the NF-e
        // names are not used.
        alterarModoMDFe(*this, comboModo->ItemIndex() == 1 ? QStringLiteral("CONTINGENCIA") : QStringLiteral("NORMAL"));
        return;
    }
    if (abaCTeAtiva()) {
        TFormaEmissao forma;
        retornarFormaEmissaoCTe(forma);
        alterarModoCTe(forma.descricao);
        return;
    }
    alterarModoEmissaoNFe(retornarFormaEmissao().descricao);
    // Reached even when the change failed, because alterarModoEmissaoNFe reports errors itself and
    // returns. It can abort when the EPEC interval is not configured.
    HabilitarControleContingenciaEPEC(true);
}

void TF_eDoc::alterarModoEmissaoNFe(const QString& modo) {
    // Only the three hyphenated names need another spelling in the request; Normal and EPEC go as
    // they are. The original text is kept in modo for the messages.
    QString wire = modo;
    if (modo == QLatin1String("FS-DA")) wire = QStringLiteral("FSDA");
    else if (modo == QLatin1String("SVC-AN")) wire = QStringLiteral("SVCAN");
    else if (modo == QLatin1String("SVC-RS")) wire = QStringLiteral("SVCRS");
    try {
        RichProgresso->clear();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), clBlack);
        const QString resposta = servidor.get(QStringLiteral("/VoruzizEROVad/nfe/modo?Modo=") + TClienteServidorEdoc::codifica(wire));
        exibirLog(QStringLiteral("recuperando retorno ..."), clBlack);
        validaException(resposta);
        validarModo(resposta);
        if (modo.toUpper() != QLatin1String("NORMAL")) {
            // The reason is asked for after the server has accepted the mode;
            // retornarMotivoContingencia reads it later, when a note's emission form is recorded.
            GroupBoxMotivoContingencia->show();
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + modo + u'\r' +
                           QStringLiteral("Informe o Motivo da Contingência."),
                       MsgDlgType::mtInformation, mbOK);
        } else {
            GroupBoxMotivoContingencia->hide();
            MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para ") + modo, MsgDlgType::mtInformation, mbOK);
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!") + u'\r' +
                       ExceptionMessage(e),
                   MsgDlgType::mtError, mbOK);
        // The list may now show a mode the server did not take, so the status is asked for again,
        // subject to the guards in consultarStatusServico.
        consultarStatusFacade();
    }
}

void TF_eDoc::validarModo(const QString& retorno) {
    // Only the first character of the delimiter counts. With ";" the answer "1;Modo alterado" logs
    // "Modo alterado"; with no delimiter set or found, the whole answer is logged.
    const qsizetype p = servidor.delimitador.isEmpty() ? -1 : retorno.indexOf(servidor.delimitador.at(0));
    exibirLog((p < 0 ? retorno : retorno.mid(p + 1)).trimmed(), clBlack);
}

// ---- the mode list -------------------------------------------------------------------------

void TF_eDoc::permiteContingenciaFSDA(long long codigoEmpresa) {
    const QVariant v = Sql(PermiteContingenciaFSDA_SQL, {{"CODIGO_EMPRESA", codigoEmpresa}}).Value();
    // A null setting counts as permission; a stored value other than 1 forbids the mode.
    vPermiteContigenciaFSDA = v.isNull() || v.toInt() == 1;
}

void TF_eDoc::marcarItemDesabilitado(ComboBox& combo, int posicao, bool marcar) {
    // Item data 1 is the mark of a disabled item. Checking it here keeps a second call from adding
    // the suffix to the text again.
    if (vPermiteContigenciaFSDA || !marcar || posicao < 0 || posicao >= combo.count() || combo.itemData(posicao).toInt() == 1) return;
    combo.setItemData(posicao, 1);
    combo.setItemText(posicao, combo.itemText(posicao) + QStringLiteral(" (Desabilitado)"));
    // A disabled item must not be remembered as the last accepted choice; with -1, comboModoChange
    // falls back to Normal.
    if (combo.ItemIndex() == posicao) combo.Tag = -1;
}

void TF_eDoc::comboModoChange(QObject*) {
    if (vPermiteContigenciaFSDA) return;
    const int i = comboModo->ItemIndex();
    if (i >= 0 && comboModo->itemData(i).toInt() == 1) {
        // Goes back to the last accepted position held in Tag. As the list then no longer shows
        // the refused item, modoRecusado_ carries the refusal on to comboModoCloseUp.
        comboModo->SetItemIndex(comboModo->Tag >= 0 ? comboModo->Tag : 0);
        modoRecusado_ = true;
    } else {
        comboModo->Tag = i;
    }
}

void TF_eDoc::comboModoCloseUp(QObject*) {
    // The flag is read and cleared first, because the abort below leaves the method and a flag
    // still set would refuse the next choice as well.
    const bool recusado = modoRecusado_;
    modoRecusado_ = false;
    if (!vPermiteContigenciaFSDA && (recusado || comboModo->ItemIndex() == 1)) {
        comboModo->SetItemIndex(0);
        MessageDlg(QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."), MsgDlgType::mtWarning, mbOK);
        // Ends the event before the confirmation question, so a refused mode never reaches
        // alterarModoFacade.
        rtl::Abort();
    }
    if (MessageDlg(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes)
        alterarModoFacade();
}

void TF_eDoc::comboModoDrawItem(QPainter& canvas, int indice, const QRect& rect, bool selecionado) {
    desenhaItemModo(canvas, *comboModo, indice, rect, selecionado, indice == 1);
}

void TF_eDoc::estiloListaModos() {
    // Custom drawing is needed only while FS-DA is forbidden, so the permission must be read
    // before this call.
    estiloDesenhado(*comboModo, !vPermiteContigenciaFSDA, QStringLiteral("ItemModoServidor"),
                    [this](QPainter& c, int i, const QRect& r, bool s) { comboModoDrawItem(c, i, r, s); });
}

// ---- EPEC contingency ----------------------------------------------------------------------

void TF_eDoc::TrataIndicadoresContingencia(const TFormaEmissao& Forma_Emissao) {
    if (!servidor.Q_Parametros->Active()) abrirParametros();
    // The alert concerns notes left over once emission is back to Normal (code 1). In the other
    // modes, or with the control off, the panel stays as it was.
    if (Forma_Emissao.codigo != 1 || servidor.Q_Parametros->IsEmpty() ||
        servidor.Q_Parametros->FieldByName(QStringLiteral("ATIVA_CONTROLE_EPEC")).AsInteger() != 1)
        return;
    const long long pendentes = Sql(DocumentosEPECPendentes_SQL, {{"CODIGO_EMPRESA", empresaAtiva()}}).Value().toLongLong();
    lblTextoDocumentosPendentes->SetCaption(QStringLiteral("Documentos em Contingência não Autorizados: %1 (Transmitir)").arg(pendentes));
    // A count of 0 hides and disables the panel, so the same call that raises the alert also takes
    // it away once nothing is pending.
    pnlAlerta->setVisible(pendentes > 0);
    pnlAlerta->setEnabled(pendentes > 0);
}

void TF_eDoc::HabilitarControleContingenciaEPEC(bool habilitar) {
    if (!servidor.Q_Parametros->Active()) abrirParametros();
    if (servidor.Q_Parametros->IsEmpty() || servidor.Q_Parametros->FieldByName(QStringLiteral("ATIVA_CONTROLE_EPEC")).AsInteger() != 1) {
        TimerStandBy->SetEnabled(false);
        return;
    }
    const long long minutos = servidor.Q_Parametros->FieldByName(QStringLiteral("CONTROLE_EPEC_INTERVALO")).AsInteger();
    if (minutos <= 0) {
        TimerStandBy->SetEnabled(false);
        MessageDlg(QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!"),
                   MsgDlgType::mtWarning, mbOK);
        // Callers must expect this abort: FormShow catches it and ends quietly, while
        // alterarModoFacade lets it pass on.
        rtl::Abort();
    }
    // The product is computed in 64 bits and capped, as the timer takes an int: 5 minutes give
    // 300000 ms, 35791 still fit, and 35792 would exceed INT_MAX.
    TimerStandBy->SetInterval(int(std::min<long long>(minutos * 60000, INT_MAX)));
    TimerStandBy->SetEnabled(habilitar);
}

// Works as a one-shot: it gives the button back and stops itself until consultarStatusServico
// starts it again.
void TF_eDoc::TimerAtualizaStatusTimer(QObject*) {
    btnAtualizaStatus->setEnabled(true);
    TimerAtualizaStatus->SetEnabled(false);
}

void TF_eDoc::TimerStandByTimer(QObject*) { TrataIndicadoresContingencia(retornarFormaEmissao()); }

// ---- showing -------------------------------------------------------------------------------

void TF_eDoc::FormShow(QObject*) {
    // 1.
    pnlAlerta->hide();
    // The panel starts hidden and disabled on each showing, because TrataIndicadoresContingencia
    // may return without touching it.
    pnlAlerta->setEnabled(false);
    // 2.
    const bool importado = documentoImportado();
    // 3. The NF-e side's list holds the company's contingency server before the mode is read.
    carregarPreferenciasImpressao();
    if (!PaginaVisivel(TabSheetCTe) && !PaginaVisivel(TabSheetViagem) && !PaginaVisivel(TabSheetMDFe) && !PaginaVisivel(TabSheetNFSe))
        carregarModosNFe();
    retornarModoAtual();
    // 4.
    if (importado) {
        // An imported document needs no server controls, so the buttons, the EPEC timer and the
        // alert below are all skipped.
        GroupBoxEdoc->hide();
        return;
    }
    // 5.
    BtnCertificados->setVisible(TabSheetNFe->TabVisible() && Q_NFe->Active() && !Q_NFe->IsEmpty() &&
                                Q_NFe->FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("A") &&
                                Q_NFe->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("A"));
    // 6.
    btnDocumentos->setVisible(TabSheetNFe->TabVisible() || TabSheetRomaneio->TabVisible() || TabSheetViagem->TabVisible() ||
                              TabSheetCTe->TabVisible() || TabSheetNFSe->TabVisible());
    btnTermoCompromisso->setVisible(TabSheetRomaneio->TabVisible());
    // 7.
    carregarPreferenciasImpressao();
    btnImprimeNota->setEnabled(true);
    BtnMonitoramento->setVisible(utilizaSistemaMonitoramento);
    // 8. A control without its interval warns and skips the rest of the showing.
    try {
        HabilitarControleContingenciaEPEC(true);
    } catch (const rtl::EAbort&) {
        return;
    }
    // 9.
    TrataIndicadoresContingencia(retornarFormaEmissao());
    // 10.
    permiteContingenciaFSDA(empresaAtiva());
    estiloListaModos();
}

}  // namespace edoc

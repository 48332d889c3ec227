/*
 * Cancels the fiscal documents selected on the panel: the selection is checked, a dialog collects
 * the answers, and each note or CT-e then goes through the database and the tax authority.
 * cancelarFacade picks the route by the active tab, and mostraDialogo keeps the dialog alive while
 * the work runs, its answers copied into members that later steps read. For NF-e and CT-e the
 * database cancellation and the event share one transaction, and the final status is written after
 * it. The two "Resolvido" methods complete a cancellation from an answer obtained outside this
 * flow. RegistraCancelamentoNativo must run before the panel's hooks lead here.
 */
#include "edoc/U_eDoc_Nativo_Cancelamento.h"
#include "platform/db/DataSet.h"

#include <QFile>

#include <memory>

#include "edoc/IDadosCancelamento.h"
#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDoc_ImpressaoLayout.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_MDFe.h"
#include "edoc/U_eDoc_Nativo_NFSe.h"
#include "edoc/U_eDoc_Nativo_CTe_SQL.h"
#include "edoc/U_eDoc_Nativo_Cancelamento_SQL.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_eDoc_Nativo_Envio_SQL.h"
#include "frame/U_Erro.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/fiscal/spdNFCe.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Pergunta.h"
#include "platform/ui/Screens.h"

namespace edoc {

using namespace platform::ui;
using platform::db::Database;
using platform::db::Query;
using platform::db::Sql;

// One set of hooks for the whole program, built at the first call, so registration does not depend
// on the order in which static objects are initialised. It is returned by reference: assigning to
// a member installs a hook, and the calls in cancelarFacade test a hook before using it.
GanchosCancelamentoEDoc& GanchosCancelamento() {
    static GanchosCancelamentoEDoc g;
    return g;
}

namespace {

// Holds the one dialog factory. It starts empty, and mostraDialogo reports the feature as not
// available until RegistraDialogoCancelamento has filled it.
FabricaDialogoCancelamento& fabricaDialogoCanc() {
    static FabricaDialogoCancelamento f;
    return f;
}

// Line separator for the composed messages: it goes between a fixed introduction and the error
// text that follows it.
const QString kCRCanc = QStringLiteral("\r");



void avisaCanc(const QString& t) { MessageDlg(t, MsgDlgType::mtWarning, mbOK); }


// Day first, with a 24-hour clock and seconds. This text goes to the CT-e database step as its
// date, and it replaces the authority's date when a resolved answer brings none.
QString dataTextoCanc(const QDateTime& d) { return d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")); }

// The event file the NF-e component leaves for a registered cancellation; empty when none.
QString arquivoEventoCanc(platform::fiscal::TspdNFe& kit, const QString& chave) {
    // The path is the directory, the key and the suffix joined as they stand, so the directory has
    // to bring its own trailing separator.
    QFile f(kit.GetDiretorioXmlDestinatario() + chave + QStringLiteral("-caneve.xml"));
    // A file that exists but cannot be opened counts the same as a missing one. Callers treat the
    // empty text as "no file" and store the answer they already hold instead.
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The writers' work with replication mode on, switched off again however it ends; commits.
template <class F>
void comReplicacaoCanc(const QString& mensagem, F&& trabalho) {
    try {
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::BancoPrincipal(), [&] {
            // Enabling, the work and disabling run in this order inside one confirmed unit. When
            // the work throws, the disabling statement at the end of the block is skipped, which
            // is why the handler below issues it again.
            Sql(HabilitaReplicacao_SQL, {}).Open();
            trabalho();
            Sql(DesabilitaReplicacao_SQL, {}).Open();
        });
    } catch (const rtl::EAbort&) {
        // An abort is passed on unchanged, without the prefix, so that callers can still tell it
        // from an ordinary error by its type.
        throw;
    } catch (const std::exception& e) {
        // A second failure while switching replication off is swallowed, because the error worth
        // reporting is the one that stopped the work.
        try {
            Sql(DesabilitaReplicacao_SQL, {}).Open();
        } catch (...) {
        }
        // With an empty prefix the error text stands alone, as gravarNFeCancelada asks for;
        // otherwise the prefix comes first and the error follows on its own line.
        throw rtl::Exception(mensagem.isEmpty() ? ExceptionMessage(e) : mensagem + kCRCanc + ExceptionMessage(e));
    }
}

// The authority refused the cancellation: the database step is undone.
struct CancelamentoRecusado {};

}  // namespace

// Replaces the factory registered before, if there was one. Passing an empty function takes the
// dialog away again, and mostraDialogo then stops at its first test.
void RegistraDialogoCancelamento(FabricaDialogoCancelamento fabrica) { fabricaDialogoCanc() = std::move(fabrica); }
const FabricaDialogoCancelamento& DialogoCancelamento() { return fabricaDialogoCanc(); }

// Keeps only a reference to the panel, so the panel must outlive this object. The hooks respect
// this by building a temporary object for a single call.
CancelamentoEDoc::CancelamentoEDoc(TF_eDoc_Nativo& painel) : p_(painel) {}

// ---- dispatch ---------------------------------------------------------------------------------

void CancelamentoEDoc::mostraDialogo(const std::function<void()>& rotina) {
    if (!fabricaDialogoCanc()) return ScreenRegistry::NotAvailable();
    // The factory receives a callback as well as the queries. When the dialog calls it,
    // InformacoesDoCancelamento copies the answers into this object, so the dialog must not
    // outlive the object.
    Form* dialogo = fabricaDialogoCanc()(nullptr, p_.Q_NFeSelecionada, p_.Q_ParametrosVendas, p_.TabSheetRomaneio->TabVisible(),
                                     [this](QObject* s) { InformacoesDoCancelamento(s); });
    // Frees the dialog on each way out, exceptions included. Guards run in reverse order of
    // declaration, so dialogo_ is already null when Free is called, and a callback made during
    // destruction cannot reach a dying dialog through it.
    rtl::ScopeExit libera{[dialogo] { dialogo->Free(); }};
    if (auto* nota = dynamic_cast<TCancelamentoNota*>(dialogo)) nota->imprime = imprime;
    p_.RichProgresso->clear();
    // Starts from "not confirmed", so a dialog that closes without handing over its answers
    // cancels nothing. It has to be reset before rotina runs, because rotina is what shows the
    // dialog.
    vCancelar = false;
    p_.habilitaBotoes(false, false);
    dialogo_ = dialogo;
    rtl::ScopeExit esquece{[this] { dialogo_ = nullptr; }};
    rotina();
}

void CancelamentoEDoc::cancelarFacade() {
    // Gives the buttons back on each exit, including the early returns and exceptions.
    // mostraDialogo switches them off and leaves restoring them to this guard.
    rtl::ScopeExit fim{[this] { p_.habilitaBotoes(true, false); }};
    // 1.
    if (p_.abaMDFeAtiva()) return cancelarMDFeAcao(p_);
    // 2.
    if (p_.abaCTeAtiva()) {
        Query* selecao = p_.selecionarCTe();
        if (!selecao) return ScreenRegistry::NotAvailable();
        verificaSelecaoCancelamentoCTe(*selecao);
        if (!platform::ui::Confirma(QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"))) return;
        try {
            // The query has to be closed and reopened for the new company parameter to take
            // effect. This is done before mostraDialogo because the factory is handed this same
            // query.
            p_.Q_ParametrosVendas->Close();
            p_.Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(p_.empresaAtiva());
            p_.Q_ParametrosVendas->Open();
            mostraDialogo([&] { cancelarCTesSelecionados(*selecao); });
            // The selection is asked for again after the work instead of reusing the earlier
            // pointer; if there is none any more, there is nothing left to mark and the method
            // ends.
            Query* depois = p_.selecionarCTe();
            if (!depois) return;
            // A registered hook replaces the plain re-marking rather than adding to it. The one
            // installed in RegistraCancelamentoNativo marks the selection again itself.
            if (GanchosCancelamento().AposCancelamentoCTe) GanchosCancelamento().AposCancelamentoCTe(p_, *depois);
            else p_.remarcarSelecaoCTe(*depois);
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // cancelarCTesSelecionados re-marks the selection only when it finishes normally, so
            // after an error it is done here. The exception ends at this point: it is logged in
            // red and not thrown further.
            p_.remarcarSelecaoCTe(*selecao);
            p_.exibirLog(ExceptionMessage(e), clRed);
        }
        return;
    }
    // 3.
    cancelarNFeSelecionadas(p_, {[this] { return p_.selecionarNFe(); }, [this](Query& s) { verificaSelecaoCancelamento(s); },
                                 [this](Query& s) {
                                     bool confirmado = false;
                                     mostraDialogo([&] {
                                         // Shows the dialog and cancels the notes while the dialog
                                         // still exists. The selection must have been through
                                         // verificaSelecaoCancelamento first, since that fills
                                         // notasIgnoradas and vNotaSaidaCancelamento, both read
                                         // inside.
                                         gerenciaCancelamento(s);
                                         // The dialog's destruction hands over its answers again, unconfirmed.
                                         confirmado = vCancelar;
                                         if (p_.utilizaSistemaMonitoramento && GanchosCancelamento().CancelarIntegracaoMonitoramento)
                                             GanchosCancelamento().CancelarIntegracaoMonitoramento(p_, s);
                                     });
                                     // Returns the copy taken while the dialog was alive. By now
                                     // vCancelar may have been overwritten by the answers handed
                                     // over during destruction.
                                     return confirmado;
                                 },
                                 [this](Query& s) { EnvioNFe(p_).remarcarNotas(s); }});
}

// Single point where the dialog's answers enter this object. A sender that does not implement
// IDadosCancelamento is ignored and the earlier answers stay. It can run more than once for one
// dialog, and the last call wins, so a value needed after the dialog is freed must be copied
// beforehand.
void CancelamentoEDoc::InformacoesDoCancelamento(QObject* sender) {
    auto* d = dynamic_cast<IDadosCancelamento*>(sender);
    if (!d) return;
    vJustificativaCancelamento = d->justificativaCancelamento();
    vReimprimeNota = d->reimprime();
    vCancelar = d->cancelar();
    vMotivoCancelamento = d->motivoCancelamento();
    vRecepcaoFisica = d->recepcaoFisica();
    vPedidoDestino = d->pedidoDestino();
    vVariosDocumentosComLeitor = d->variosDocumentosComLeitor();
}

// ---- NF-e ---------------------------------------------------------------------------------------

bool cancelamento::VerificaBO(long long idNota) { return Sql(VerificaBO_SQL, {{"ID_NOTA", idNota}}).Value().toLongLong() > 0; }
bool CancelamentoEDoc::VerificaBO(long long idNota) { return cancelamento::VerificaBO(idNota); }

// Walks the selection from its current row to the end, so the caller has to move to the first row
// beforehand. Problems are gathered over the whole walk and judged afterwards, which lets one
// message name all the unauthorised notes. The result is "1" when at least one counted note has
// TIPO_DOCUMENTO 1, otherwise "0", and it is later passed to the dialog's validaReimpressao.
QString cancelamento::verificaSelecaoNFe(Query& selecao, const std::function<short()>& formaEmissao, bool sigsifFechada,
                                        bool guiaRecolhimento, QSet<long long>& ignoradas) {
    QString notaSaida = QStringLiteral("0");
    ignoradas.clear();
    int contadas = 0, scan = 0;
    QStringList naoAutorizadas;
    if (selecao.Active())
        for (; !selecao.Eof(); selecao.Next()) {
            const long long id = selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
            if (VerificaBO(id)) {
                MessageDlg(QStringLiteral("Nota fiscal [") +
                               QString::number(selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsInteger()).rightJustified(8, u'0') +
                               QStringLiteral("] ") + kCRCanc + QStringLiteral("contem Ocorrencia de Devolução não podendo ser cancelada!"),
                           MsgDlgType::mtInformation, mbOK);
                // The id is remembered so that gerenciaCancelamento skips the same note later. An
                // ignored note is not counted either: with three notes selected and one ignored,
                // contadas ends at 2, and with all three ignored it stays 0 and the "select a
                // note" refusal applies.
                ignoradas.insert(id);
                continue;
            }
            ++contadas;
            if (platform::db::TextoCampo(selecao, "SITUACAO") != QLatin1String("A")) naoAutorizadas << platform::db::TextoCampo(selecao, "NUMERO_DOCUMENTO");
            if (selecao.FieldByName(QStringLiteral("TIPO_DOCUMENTO")).AsInteger() == 1) notaSaida = QStringLiteral("1");
            if (selecao.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 3) ++scan;
        }
    if (!naoAutorizadas.isEmpty())
        Recusa(QStringLiteral("Não é permitido o cancelamento da(s) nota(s) ") + naoAutorizadas.join(u',') +
               QStringLiteral(" pois somente é permitido o cancelamento de notas fiscais Autorizadas! "));
    if (contadas == 0) Recusa(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    // The callback is evaluated only if at least one counted note was issued in form 3, so the
    // current emission form is not looked up for other selections.
    if (scan > 0 && formaEmissao() != 3)
        Recusa(QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida em "
                              "Contigência SCAN "));
    if (sigsifFechada)
        Recusa(QStringLiteral("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso seja "
                              "necessário reabra a apuração.!"));
    if (guiaRecolhimento)
        Recusa(QStringLiteral("Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de "
                              "Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir com o "
                              "cancelamento."));
    return notaSaida;
}

void CancelamentoEDoc::verificaSelecaoCancelamento(Query& selecao) {
    // Needed because the check reads forward from the current row; starting in the middle would
    // leave earlier notes unchecked, although gerenciaCancelamento cancels from the first row.
    if (selecao.Active()) selecao.First();
    vNotaSaidaCancelamento = cancelamento::verificaSelecaoNFe(
        selecao, [this] { return p_.formaEmissaoAtual().codigo; }, p_.V_ValidaSigSifApuracaoFechamentoAbate, p_.V_ExistGuiaRecolhimento,
        notasIgnoradas);
}

// Reopens the sales parameters for the right company, shows the dialog and, once confirmed,
// cancels the notes one at a time. It relies on dialogo_ set by mostraDialogo; without a dialog
// vCancelar stays false and the method returns before touching a note.
void CancelamentoEDoc::gerenciaCancelamento(Query& selecao) {
    if (!p_.Q_Parametros->Active()) p_.abrirParametros();
    // The company in the parameters row takes precedence; the active company serves only when that
    // query has no row.
    const QVariant empresa = platform::db::TemLinhas(p_.Q_Parametros) ? p_.Q_Parametros->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()
                                                        : QVariant(p_.empresaAtiva());
    p_.Q_ParametrosVendas->Close();
    p_.Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    p_.Q_ParametrosVendas->Open();
    auto* dados = dynamic_cast<IDadosCancelamento*>(dialogo_);
    if (dados) {
        // The old justification is cleared and the reprint choice adjusted before the dialog is
        // shown, since ShowModal returns only after the user has answered.
        dados->limpaJustificativa();
        dados->validaReimpressao(vNotaSaidaCancelamento.toInt());
    }
    if (dialogo_) dialogo_->ShowModal();
    if (!vCancelar) return;
    // A company without a sales parameters row is taken to use NF-e. Only an existing row whose
    // UTILIZA_NFE reads as 0 sends the notes through cancelarNotaSemNFe.
    const bool usaNFe = !platform::db::TemLinhas(p_.Q_ParametrosVendas) || p_.Q_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger() != 0;
    // dadosBanco reads the reception and order of the current note through this pointer. The query
    // belongs to the caller, so the guard below clears the pointer even when a note throws.
    selecao_ = &selecao;
    rtl::ScopeExit esquece{[this] { selecao_ = nullptr; }};
    // A refused note returns normally and the loop goes on to the next. An exception leaves the
    // loop at once: the remaining notes are not tried, while those already confirmed stay
    // cancelled.
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const long long id = selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
        if (notasIgnoradas.contains(id)) continue;
        if (usaNFe) cancelarNFe(id);
        else cancelarNotaSemNFe(id);
    }
    EnvioNFe(p_).remarcarNotas(selecao);
}

// Callers pass the one id they have and 0 for the other. The description is emptied when no row is
// found, so it never keeps the text of a previous document.
bool cancelamento::existeMDFeAtivo(long long idNota, long long idCte, QString& descricao) {
    Sql q(ExisteMDFeAtivo_SQL, {{"ID_NOTA", idNota}, {"ID_CTE", idCte}});
    Query& r = q.Open();
    descricao = r.IsEmpty() ? QString() : platform::db::TextoCampo(r, "DESCRICAO_SITUACAO");
    return !r.IsEmpty();
}

bool CancelamentoEDoc::existeMDFeAtivo(long long idNota, long long idCte, QString& descricao) {
    const bool ativo = cancelamento::existeMDFeAtivo(idNota, idCte, descricao);
    descricaoMDFe_ = descricao;
    return ativo;
}

// Checks the note, marks it as in processing, runs the database cancellation and the event in one
// transaction, then records the final status. A failed check or a refusal by the authority is
// reported and returns normally; an error is shown and thrown again, which stops the batch.
void CancelamentoEDoc::cancelarNFe(long long idNota) {
    Sql consulta(Q_cancelamento_SQL, {{"id_nota_fiscal", idNota}});
    Query& q = consulta.Open();
    QString respostaEvento;
    // Marked in processing here, and whether the event was asked for since.
    bool marcada = false, eventoPedido = false;
    try {
        // 1.
        if (q.IsEmpty() || platform::db::TextoCampo(q, "SITUACAO") != QLatin1String("A")) {
            avisaCanc(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!"));
            return;
        }
        // 2.
        QString descricao;
        if (existeMDFeAtivo(idNota, 0, descricao)) {
            avisaCanc(QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação \"") +
                  descricao + QStringLiteral("\"!"));
            return;
        }
        const bool nfce = q.FieldByName(QStringLiteral("IS_NFCE")).AsInteger() == 1;
        const QString chave = platform::db::TextoCampo(q, "CHAVE_ACESSO");
        // 3.
        if (!nfce) {
            // Only notes that are not NFC-e get the processing mark. The flag set next tells the
            // error handler that there is a mark to take back.
            setarNFeProcessamento(idNota);
            marcada = true;
        }
        // 4.
        if (!vCancelar) return;
        // A service note is cancelled at the document server, by the rule both panels share.
        if (p_.abaNFSeAtiva()) return TNFSeNativo(p_).cancelarNFSe(q, dadosBanco(idNota), eventoPedido);
        if (!p_.spdNFe) throw rtl::Exception(QStringLiteral("O componente de NF-e não foi criado."));
        p_.exibirLog(QStringLiteral("Configurando Cancelamento..."), clBlack);
        // Declared outside the transaction because they are read after it: evento supplies the
        // refusal text, and both answers supply the protocol and date once the cancellation is
        // confirmed.
        TRetornoManager evento, r;
        QString xmlEvento;
        // The database cancellation and the event in one transaction, committed only when the
        // authority confirms; a refusal leaves by CancelamentoRecusado and rolls it back.
        try {
            platform::db::EmTransacao(platform::db::BancoPrincipal(), [&] {
                p_.exibirLog(QStringLiteral("Carregando dados Cancelamento..."), clBlack);
                p_.exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
                // 5.
                const QDateTime dataEvento = velmo::RetornaDataServidor();
                const QString fuso = platform::db::TextoCampo(q, "FUSO_HORARIO");
                platform::fiscal::TspdNFe* kit = p_.spdNFe.get();
                if (nfce) {
                    // For an NFC-e the database step is the coupon, not the note. In both branches
                    // the database comes before the event, so an error there ends the attempt
                    // before anything is sent to the authority.
                    cancelarCupomBanco(q.FieldByName(QStringLiteral("ID_CUPOM")).AsInteger());
                    platform::fiscal::TspdNFCe& c = p_.ComponenteNFCe(q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
                    // Points kit at the company's NFC-e component, so that the later query and the
                    // search for the event file use the same component that sent the event.
                    kit = &c;
                    eventoPedido = true;
                    respostaEvento = c.CancelarNF(chave, platform::db::TextoCampo(q, "NUMERO_PROTOCOLO"), vJustificativaCancelamento, dataEvento, 1, fuso,
                                                  QStringLiteral("1"));
                } else {
                    cancelarNFeBanco(idNota, q.FieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).AsDateTime());
                    // Set before the call, not after it: if the call fails halfway, the authority
                    // may already have registered the event. With the flag up, the handler leaves
                    // the note in processing instead of declaring it authorised again.
                    eventoPedido = true;
                    respostaEvento = kit->CancelarNFeEvento(chave, platform::db::TextoCampo(q, "NUMERO_PROTOCOLO"), vJustificativaCancelamento, dataEvento, 1, fuso,
                                                            QStringLiteral("1"));
                }
                // A kit failure is no answer of the authority.
                p_.validaException(respostaEvento);
                // 6.
                evento = ParseSefazReturnEvento(respostaEvento);
                // The note is queried right after the event, and a failed query does not end the
                // cancellation: its answer is replaced by an empty text, and
                // leRetornoCancelamentoNFe is left with the event's answer.
                const QString respostaConsulta = kit->ConsultarNF(chave);
                TRetornoManager entrada = leRetornoCancelamentoNFe(p_.validaExceptionSemRetornarExcecao(respostaConsulta) ? QString() : respostaConsulta,
                                                                   respostaEvento);
                // completarRetornoNFe is given the note's own key when the answers carried none.
                if (entrada.chaveAcesso.isEmpty()) entrada.chaveAcesso = chave;
                EnvioNFe(p_).completarRetornoNFe(entrada, r, idNota);
                // 7.
                xmlEvento = arquivoEventoCanc(*kit, chave);
                // 8.
                if (r.situacao != QLatin1String("C")) throw CancelamentoRecusado{};
            });
        } catch (const CancelamentoRecusado&) {
            // The rollback has already happened here. The refusal is logged, preferring the return
            // description over the status description, and nothing is thrown, so the next note of
            // the batch is still tried.
            p_.exibirLog(QString(), clRed);
            p_.exibirLog(evento.descricaoRetorno.isEmpty() ? evento.descricaoSituacao : evento.descricaoRetorno, clRed);
            return;
        }
        // Runs after the transaction has been committed. The protocol and date come from the
        // completed answer, or from the event when that left them empty; the stored XML is the
        // component's file, or the raw event answer when there is no file.
        setarSituacaoNFeCancelada(r.protocoloCancelamento.isEmpty() ? evento.protocoloCancelamento : r.protocoloCancelamento,
                                  r.dataCancelamento.isEmpty() ? evento.dataCancelamento : r.dataCancelamento,
                                  xmlEvento.isEmpty() ? respostaEvento : xmlEvento, idNota);
        if (GanchosEnvio().CancelarSupplierPay) GanchosEnvio().CancelarSupplierPay(p_, idNota);
        p_.exibirLog(QString(), clGreen);
        p_.exibirLog(r.descricaoRetorno, clGreen);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 9. The transaction was rolled back on the way out.
        if (marcada && !eventoPedido) cancelamento::voltaNFeAutorizada(idNota);
        // The error may have come up before the note could be read, so its company is used only if
        // the query is open and has a row; otherwise the active company decides which message
        // appears.
        const long long empresa = q.Active() && !q.IsEmpty() ? q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger() : p_.empresaAtiva();
        if (p_.utilizaNFe(empresa))
            MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.") + kCRCanc +
                           QStringLiteral("Verifique a mensagem destacada em vermelho no campo \"Progresso\" !"),
                       MsgDlgType::mtError, mbOK);
        else
            MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.") + kCRCanc + QStringLiteral("Segue abaixo o erro retornado.") +
                           kCRCanc + ExceptionMessage(e),
                       MsgDlgType::mtError, mbOK);
        // The same exception goes on to the caller once the user has been told, so
        // gerenciaCancelamento does not continue with the remaining notes.
        throw;
    }
}

void CancelamentoEDoc::setarSituacaoNFeCancelada(const QString& protocolo, const QString& data, const QString& xml, long long idNota) {
    cancelamento::gravarNFeCancelada(protocolo, data, xml, idNota);
}

void cancelamento::gravarNFeCancelada(const QString& protocolo, const QString& data, const QString& xml, long long idNota) {
    comReplicacaoCanc(QString(), [&] {
        Sql(SetarSituacaoNFeCancelada_SQL, {{"XML", xml}, {"PROTOCOLO", protocolo}, {"DATA", data}, {"ID_NOTA", idNota}}).Exec();
    });
}

// Takes back the processing mark. cancelarNFe calls it only while no event has been asked for,
// since after that the outcome at the authority is uncertain.
void cancelamento::voltaNFeAutorizada(long long idNota) {
    platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::BancoPrincipal(), [&] { Sql(VoltaNFeAutorizada_SQL, {{"ID_NOTA", idNota}}).Exec(); });
}

// Bundles the dialog's answers for the database step. The note's own reception and order are added
// only if the selection stands on this very note; otherwise they remain null, and escolhe treats
// them as 0.
cancelamento::DadosBanco CancelamentoEDoc::dadosBanco(long long idNota) const {
    cancelamento::DadosBanco d{vJustificativaCancelamento, vMotivoCancelamento, vReimprimeNota, vRecepcaoFisica, vPedidoDestino,
                               vVariosDocumentosComLeitor, {}, {}};
    if (selecao_ && selecao_->Active() && !selecao_->IsEmpty() &&
        selecao_->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger() == idNota) {
        d.recepcaoNota = selecao_->FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).Value();
        d.pedidoNota = selecao_->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).Value();
    }
    return d;
}

void CancelamentoEDoc::cancelarNFeBanco(long long idNota, const QDateTime& dataCancelamento) {
    cancelamento::cancelarNotaFiscalBanco(idNota, dataCancelamento, dadosBanco(idNota));
}

// Runs the database cancellation without opening or committing a transaction of its own, so the
// caller decides whether it stands. In cancelarNFe that is what lets a refusal undo it.
void cancelamento::cancelarNotaFiscalBanco(long long idNota, const QDateTime& dataCancelamento, const DadosBanco& d) {
    // 1.
    QString justificativa = d.justificativa;
    // The justification is looked for in three places: the dialog, the one stored with the note,
    // and last a fixed text. Text made only of spaces counts as blank at each step, so the
    // statement never gets a blank justification.
    if (justificativa.trimmed().isEmpty()) {
        justificativa = Sql(Q_cancelamento_SQL, {{"id_nota_fiscal", idNota}}).Open().FieldByName(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO")).AsString();
        if (justificativa.trimmed().isEmpty()) justificativa = QStringLiteral("Erro na Digitação da Nota Fiscal");
    }
    // 3. The note's own reception and destination order when the dialog spoke of several notes.
    const auto escolhe = [&](int doDialogo, const QVariant& daNota) -> QVariant {
        // If neither side has an id of 1 or more, a null integer is passed. Otherwise the flag
        // alone decides: with 7 from the dialog and 12 from the note, the result is 12 when
        // several documents are read and 7 when not.
        if (doDialogo < 1 && daNota.toLongLong() < 1) return QVariant(QMetaType::fromType<qint64>());
        return d.variosDocumentosComLeitor ? QVariant(daNota.toLongLong()) : QVariant(qint64(doDialogo));
    };
    // 2. and 4.
    try {
        Sql(SetUsuario_SQL, {}).Exec();
        Sql(CancelarNFe_SQL, {{"id_nota_fiscal", idNota},
                              {"reimprime_nota", d.reimprime},
                              {"justificativa", justificativa},
                              {"data_cancelamento", dataCancelamento},
                              {"motivo_cancelamento", d.motivo},
                              {"id_recepcao_fisica", escolhe(d.recepcaoFisica, d.recepcaoNota)},
                              {"sequencia_pedido_destino", escolhe(d.pedidoDestino, d.pedidoNota)}})
            .Exec();
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // The database message is translated before it is thrown, so the user and the log see the
        // translated text.
        throw rtl::Exception(velmo::TraduzMensagem(ExceptionMessage(e)));
    }
}

// Completes a cancellation from an answer that is already known; it sends no event and does not
// query the authority. It is reached through the SetarNFeCancelada hook, on an object for which no
// dialog was shown.
void CancelamentoEDoc::gravarCancelamentoResolvido(const TRetornoManager& r) {
    const long long id = r.id_documento;
    Sql consulta(Q_cancelamento_SQL, {{"id_nota_fiscal", id}});
    Query& q = consulta.Open();
    if (q.IsEmpty()) throw rtl::Exception(QStringLiteral("A nota fiscal %1 não foi encontrada.").arg(id));
    const QString chave = platform::db::TextoCampo(q, "CHAVE_ACESSO");
    // Without the NF-e component there is no directory to look in, so the XML carried by the
    // answer is used, just as when the event file is missing.
    QString xml = p_.spdNFe ? arquivoEventoCanc(*p_.spdNFe, chave) : QString();
    if (xml.isEmpty()) xml = r.xmlDestinatario;
    const QString data = r.dataCancelamento.isEmpty() ? dataTextoCanc(velmo::RetornaDataServidor()) : r.dataCancelamento;
    // A cancellation the authority confirmed whose database step was lost before its commit.
    if (q.FieldByName(QStringLiteral("DATA_CANCELAMENTO_BANCO")).IsNull() && q.FieldByName(QStringLiteral("IS_NFCE")).AsInteger() != 1) {
        // Done before the status is written and in its own transaction. If the database step
        // fails, the exception leaves here and the note is not recorded as cancelled.
        platform::db::EmTransacao(platform::db::BancoPrincipal(), [&] { cancelarNFeBanco(id, q.FieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).AsDateTime()); });
    }
    setarSituacaoNFeCancelada(r.protocoloCancelamento, data, xml, id);
}

// The CT-e counterpart of gravarCancelamentoResolvido. Here the missing database step is not run
// directly: the type passed on tells gravarCTeCancelado whether to do it.
void CancelamentoEDoc::gravarCancelamentoCTeResolvido(const TRetornoManager& r) {
    const long long id = r.id_documento;
    Sql consulta(Q_CancelamentoCTe_SQL, {{"id_cte", id}});
    Query& q = consulta.Open();
    if (q.IsEmpty()) throw rtl::Exception(QStringLiteral("O CTe %1 não foi encontrado.").arg(id));
    const QString data = r.dataCancelamento.isEmpty() ? dataTextoCanc(velmo::RetornaDataServidor()) : r.dataCancelamento;
    // "R" also runs the database step, for a cancellation the authority confirmed whose step here never committed.
    const bool semPassoBanco = q.FieldByName(QStringLiteral("DATA_CANCELAMENTO_BANCO")).IsNull();
    setarSituacaoCTeCancelado(platform::db::TextoCampo(q, "CHAVE_ACESSO"), semPassoBanco ? QStringLiteral("R") : QStringLiteral("N"), data,
                              QStringList{r.xmlDestinatario}, id);
}

void CancelamentoEDoc::cancelarCupomBanco(long long idCupom) {
    // A note without a coupon is not an error: the database step is simply skipped and cancelarNFe
    // goes on to the event.
    if (idCupom <= 0) return;
    Sql(CancelarCupom_SQL, {{"MOTIVO", vJustificativaCancelamento}, {"ID_CUPOM", idCupom}}).Exec();
}

// Route for companies that do not use NF-e: no event is sent. When cancelarNotaImpressa returns
// false the method ends without a log entry; otherwise the reprint answer selects the wording, 1
// meaning that the note is back in typing.
void CancelamentoEDoc::cancelarNotaSemNFe(long long idNota) {
    if (!impressaoLayout::cancelarNotaImpressa(idNota, vCancelar, dadosBanco(idNota))) return;
    Sql consulta(Q_cancelamento_SQL, {{"id_nota_fiscal", idNota}});
    p_.exibirLog(QStringLiteral("Nota fiscal ") + platform::db::TextoCampo(consulta.Open(), "NUMERO_DOCUMENTO") +
                     (vReimprimeNota == 1 ? QStringLiteral(" com o formulário cancelado, de volta em Digitação.")
                                           : QStringLiteral(" cancelada.")),
                 clGreen);
}

// ---- CT-e ---------------------------------------------------------------------------------------

void cancelamento::verificaSelecaoCTe(Query& selecao, const std::function<short()>& formaEmissao) {
    // Follows the same pattern as verificaSelecaoNFe, with no row ignored: one pass from the
    // current row collects the numbers that are not authorised and counts form 3, and the refusals
    // are judged afterwards.
    int contadas = 0, scan = 0;
    QStringList naoAutorizadas;
    if (selecao.Active())
        for (; !selecao.Eof(); selecao.Next()) {
            ++contadas;
            if (platform::db::TextoCampo(selecao, "SITUACAO") != QLatin1String("A")) naoAutorizadas << platform::db::TextoCampo(selecao, "NUMERO_DOCUMENTO");
            if (selecao.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 3) ++scan;
        }
    if (!naoAutorizadas.isEmpty())
        Recusa(QStringLiteral("Não é permitido o cancelamento da(s) CTe(s) ") + naoAutorizadas.join(u',') +
               QStringLiteral(" pois somente é permitido o cancelamento de CTe Autorizadas! "));
    if (contadas == 0) Recusa(QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
    if (scan > 0 && formaEmissao() != 3)
        Recusa(QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada transmitida em "
                              "Contigência SCAN "));
}

void CancelamentoEDoc::verificaSelecaoCancelamentoCTe(Query& selecao) {
    // Fixed at "0" for CT-e. This also clears a "1" left by an earlier selection of notes, which
    // would otherwise reach validaReimpressao.
    vNotaSaidaCancelamento = QStringLiteral("0");
    if (selecao.Active()) selecao.First();
    cancelamento::verificaSelecaoCTe(selecao, [this] { return p_.formaEmissaoCTeSelecionada().codigo; });
}

void CancelamentoEDoc::cancelarCTesSelecionados(Query& selecao) {
    auto* dados = dynamic_cast<IDadosCancelamento*>(dialogo_);
    if (dados) {
        dados->limpaJustificativa();
        dados->validaReimpressao(vNotaSaidaCancelamento.toInt());
    }
    if (dialogo_) dialogo_->ShowModal();
    if (vCancelar) {
        QList<long long> ids;
        // The ids are copied first and cancelled afterwards, so the second loop does not depend on
        // the position or state of the selection while each CT-e is processed.
        for (selecao.First(); !selecao.Eof(); selecao.Next()) ids << selecao.FieldByName(QStringLiteral("ID_CTE")).AsInteger();
        for (long long id : ids) cancelarCTe(id);
    }
    // Also reached when the user does not confirm. If a CT-e throws, this line is skipped and the
    // handler in cancelarFacade does the re-marking.
    p_.remarcarSelecaoCTe(selecao);
}

bool cancelamento::existeTituloRecebido(long long idCte) {
    return Sql(ExisteTituloRecebidoCTe_SQL, {{"ID_CTE", idCte}}).Value().toLongLong() > 0;
}
bool CancelamentoEDoc::existeTituloRecebido(long long idCte) { return cancelamento::existeTituloRecebido(idCte); }

bool cancelamento::documentoEmitidoForaSistema(long long idCte) {
    return Sql(DocumentoEmitidoForaSistema_SQL, {{"ID_CTE", idCte}}).Value().toInt() == 1;
}
bool CancelamentoEDoc::documentoEmitidoForaSistema(long long idCte) { return cancelamento::documentoEmitidoForaSistema(idCte); }

void CancelamentoEDoc::setarCTeProcessamento(long long idCte) { cancelamento::setarCTeProcessamento(idCte); }

void cancelamento::setarCTeProcessamento(long long idCte) {
    try {
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::BancoPrincipal(), [&] { Sql(SetarCTeProcessamento_SQL, {{"id_cte", idCte}}).Exec(); });
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Problemas ao setar a CTe em processamento") + kCRCanc + ExceptionMessage(e));
    }
}

void CancelamentoEDoc::cancelarCTeBanco(long long idCte, const QString& dataCancelamento) {
    cancelamento::cancelarCTeBanco(idCte, dataCancelamento, vJustificativaCancelamento);
}

// Works inside the caller's transaction, like cancelarNotaFiscalBanco. The justification is taken
// by reference: a replacement text found here is written back to the member, so the event sent
// afterwards carries the same text as the database step.
void cancelamento::cancelarCTeBanco(long long idCte, const QString& dataCancelamento, QString& justificativa) {
    if (justificativa.trimmed().isEmpty()) {
        justificativa =
            Sql(Q_CancelamentoCTe_SQL, {{"id_cte", idCte}}).Open().FieldByName(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO")).AsString();
        if (justificativa.trimmed().isEmpty()) justificativa = QStringLiteral("Erro na Digitação da Nota Fiscal");
    }
    try {
        // The user statement comes ahead of the cancelling one, in the same order as for notes and
        // in gravarCTeCancelado.
        Sql(SetUsuario_SQL, {}).Exec();
        Sql(CancelarCTe_SQL, {{"ID_CTE", idCte}, {"data_cancelamento", dataCancelamento}, {"tipo", QStringLiteral("C")}}).Exec();
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(velmo::TraduzMensagem(ExceptionMessage(e)));
    }
}

// Accepts the answer only for codes "101" and "135": the protocol is then stored and the message
// logged in green. Any other code throws the message and, as the caller is inside the transaction,
// undoes the database cancellation too.
void CancelamentoEDoc::validaRetornoCancelamentoCTe(const QString& protocolo, const QString& codigoRetorno, QString& codigoSaida,
                                                    const QString& data, long long idCte, const QString& justificativa,
                                                    const QString& mensagem) {
    codigoSaida = codigoRetorno;
    if (codigoRetorno != QLatin1String("101") && codigoRetorno != QLatin1String("135")) throw rtl::Exception(mensagem);
    Sql(ValidaRetornoCancelamentoCTe_SQL,
        {{"PROTOCOLO", protocolo}, {"JUSTIFICATIVA", justificativa}, {"DATA", data}, {"ID_CTE", idCte}})
        .Exec();
    p_.exibirLog(QString(), clGreen);
    p_.exibirLog(mensagem, clGreen);
}

void CancelamentoEDoc::setarSituacaoCTeCancelado(const QString& chave, const QString& tipo, const QString& data, const QStringList& xml,
                                                long long idCte) {
    Q_UNUSED(chave);
    cancelamento::gravarCTeCancelado(tipo, data, xml.join(QStringLiteral("\n")), idCte);
}

// Writes the cancelled status with replication on, then, for type "R" only, runs the database
// cancellation as a separate step dated by the server.
void cancelamento::gravarCTeCancelado(const QString& tipo, const QString& data, const QString& texto, long long idCte) {
    comReplicacaoCanc(QStringLiteral("Problemas ao setar a CTe Cancelado"), [&] {
        Sql(SetarSituacaoCTeCancelado_SQL, {{"XML", texto}, {"DATA", data}, {"ID_CTE", idCte}}).Exec();
    });
    // With "N" the work ends here. cancelarCTe passes it because its own transaction has already
    // run the database step, which must not be repeated.
    if (tipo != QLatin1String("R")) return;
    try {
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::BancoPrincipal(), [&] {
            Sql(SetUsuario_SQL, {}).Exec();
            Sql(CancelarCTeDataServidor_SQL, {{"ID_CTE", idCte}}).Exec();
        });
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw rtl::Exception(QStringLiteral("Problemas ao setar a CTe Cancelado") + kCRCanc + velmo::TraduzMensagem(ExceptionMessage(e)));
    }
}

// Same course as cancelarNFe: checks, processing mark, database step and event in one transaction,
// then the final status. Failed checks and the refusal path return normally; errors are shown,
// logged and thrown again, so cancelarCTesSelecionados stops at that CT-e.
void CancelamentoEDoc::cancelarCTe(long long idCte) {
    Sql consulta(Q_CancelamentoCTe_SQL, {{"id_cte", idCte}});
    Query& q = consulta.Open();
    QString textoResposta;
    try {
        // 1.
        if (q.IsEmpty() || platform::db::TextoCampo(q, "SITUACAO") != QLatin1String("A")) {
            avisaCanc(QStringLiteral("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!"));
            return;
        }
        QString descricao;
        // The note id is 0 because only the CT-e is being looked up.
        if (existeMDFeAtivo(0, idCte, descricao)) {
            avisaCanc(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação \"") + descricao +
                  QStringLiteral("\"!"));
            return;
        }
        if (existeTituloRecebido(idCte)) {
            avisaCanc(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa do "
                                 "Titulo se quiser continuar o Cancelamento!\"") +
                  descricaoMDFe_ + QStringLiteral("\"!"));
            return;
        }
        // 2.
        setarCTeProcessamento(idCte);
        // 3.
        if (!vCancelar) return;
        p_.exibirLog(QStringLiteral("Configurando Cancelamento..."), clBlack);
        // Taken once as text and used both for the database step and, when the CT-e was issued
        // elsewhere, as the date of the final status.
        const QString dataCancelamento = dataTextoCanc(q.FieldByName(QStringLiteral("DATA_CANCELAMENTO_CTE")).AsDateTime());
        const QString chave = platform::db::TextoCampo(q, "CHAVE_ACESSO");
        // Both outlive the transaction: the handler logs the description held in r, and the final
        // status takes its date from r and its XML from resposta.
        TRetornoManager r;
        QString resposta;
        // The database cancellation and the event in one transaction, committed only when the
        // authority confirms; a refusal leaves by CancelamentoRecusado and rolls it back.
        try {
            platform::db::EmTransacao(platform::db::BancoPrincipal(), [&] {
                cancelarCTeBanco(idCte, dataCancelamento);
                // 4. No event is due for a CT-e issued elsewhere: the database cancellation stands.
                if (documentoEmitidoForaSistema(idCte)) {
                    // No answer will arrive to fill this date, yet the status written after the
                    // transaction reads it from here.
                    r.dataCancelamento = dataCancelamento;
                    // Code "101" is supplied by hand so that the check accepts it. The return that
                    // follows leaves only the lambda: the transaction is committed and the method
                    // goes on to the final status, with no XML because resposta is still empty.
                    validaRetornoCancelamentoCTe(QString(), QStringLiteral("101"), textoResposta, dataCancelamento, idCte,
                                                 vJustificativaCancelamento,
                                                 QStringLiteral("CTe ") + platform::db::TextoCampo(q, "NUMERO_DOCUMENTO") +
                                                     QStringLiteral(" emitida fora do sistema cancelada sem evento na SEFAZ."));
                    return;
                }
                // Tested only now, so a CT-e issued outside the system can be cancelled without
                // the component. Throwing inside the transaction undoes the database step already
                // taken.
                if (!p_.spdCTe) throw rtl::Exception(QStringLiteral("O componente de CT-e não foi criado."));
                p_.exibirLog(QStringLiteral("Carregando dados Cancelamento..."), clBlack);
                p_.exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
                const QString dataEvento = FormataDataHoraUTC(velmo::RetornaDataServidor(), platform::db::TextoCampo(q, "FUSO"));
                resposta = p_.spdCTe->CancelarCTEvento(chave, platform::db::TextoCampo(q, "PROTOCOLO"), vJustificativaCancelamento, dataEvento,
                                                       QStringLiteral("1"));
                p_.validaException(resposta);
                r = ParseSefazReturnEvento(resposta);
                textoResposta = r.descricaoSituacao;
                // Starts as the authority's code, so that it has a value even when the validation
                // below is skipped.
                QString codigo = r.situacao;
                // "219" bypasses the validation, keeps its code and therefore fails the test
                // below, leaving by the quiet refusal path. Another unaccepted code throws inside
                // validaRetornoCancelamentoCTe and ends in the error handler with a message box.
                // "135" passes both and lets the transaction commit.
                if (r.situacao != QLatin1String("219"))
                    validaRetornoCancelamentoCTe(r.protocoloCancelamento, r.situacao, codigo, r.dataCancelamento, idCte,
                                                 vJustificativaCancelamento, r.descricaoSituacao);
                if (codigo != QLatin1String("101") && codigo != QLatin1String("135")) throw CancelamentoRecusado{};
            });
        } catch (const CancelamentoRecusado&) {
            p_.exibirLog(QString(), clRed);
            p_.exibirLog(r.descricaoSituacao, clRed);
            return;
        }
        // "N" because the database step was committed just above. The list stays empty when no
        // event was sent, which stores an empty XML text.
        setarSituacaoCTeCancelado(chave, QStringLiteral("N"), r.dataCancelamento, resposta.isEmpty() ? QStringList{} : QStringList{resposta},
                                  idCte);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 5. The transaction was rolled back on the way out.
        MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da CTe.") + kCRCanc +
                       QStringLiteral("Verifique a mensagem destacada em vermelho no campo \"Progresso\" !"),
                   MsgDlgType::mtError, mbOK);
        // The message box refers the user to the red text in the progress field, and this line
        // puts it there.
        p_.exibirLog(ExceptionMessage(e), clRed);
        throw;
    }
}

// Installs the hooks through which other code reaches these routines. Each cancellation hook
// builds a new CancelamentoEDoc for the call, so dialog answers and ignored notes do not carry
// over from one operation to the next. Calling it again only assigns the same hooks once more.
void RegistraCancelamentoNativo() {
    Ganchos().Cancela = [](TF_eDoc_Nativo& p) { CancelamentoEDoc(p).cancelarFacade(); };
    GanchosEnvio().SetarNFeCancelada = [](TF_eDoc_Nativo& p, const TRetornoManager& r) { CancelamentoEDoc(p).gravarCancelamentoResolvido(r); };
    GanchosCTe().SetarSituacaoCTeCancelado = [](TF_eDoc_Nativo& p, const TRetornoManager& r) { CancelamentoEDoc(p).gravarCancelamentoCTeResolvido(r); };
    // The cancelled CT-e's endorsements are cancelled at the insurer; it ticks the selection again.
    GanchosCancelamento().AposCancelamentoCTe = [](TF_eDoc_Nativo& p, platform::db::Query& selecao) { p.averbarCTesEnviados(selecao); };
}

}  // namespace edoc

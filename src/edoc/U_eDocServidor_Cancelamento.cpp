/*
 * Cancels fiscal notes and CT-e through the document server, keeping the local database in step
 * with what the server reports. A run opens the dialog, whose answers go into the panel's
 * vDadosCancelamento, then takes each selected document through its checks, the mark "in
 * processing", the database half and the server request. Those last two share one transaction, so
 * a refusal undoes the local cancellation. Once it is committed, the server's record (protocol,
 * date, XML) is stored by a separate step. The hooks registered at the end reuse that storing step
 * when a resolve finds a document already cancelled.
 */
#include "edoc/U_eDocServidor_Cancelamento.h"
#include "platform/db/DataSet.h"

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocServidor_EnvioCTe.h"
#include "edoc/U_eDoc_NFSe.h"
#include "edoc/U_eDoc_ImpressaoLayout.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDoc_Nativo_Cancelamento.h"
#include "edoc/U_eDoc_Nativo_Cancelamento_SQL.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "frame/U_Erro.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {

using namespace platform::ui;
using platform::db::Database;
using platform::db::Query;
using platform::db::Sql;

namespace {

const QString kCRServ = QStringLiteral("\r");

void avisoServ(const QString& t) { MessageDlg(t, MsgDlgType::mtWarning, mbOK); }
// Day first with a 24-hour clock: 5 March 2024 at 14:07:09 becomes "05/03/2024 14:07:09". An
// invalid date gives an empty text.
QString dataTextoServ(const QDateTime& d) { return d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")); }

// The server did not report the document cancelled: the database half is undone.
struct NaoCancelado {};

// The answer's fields after the first `pular`, joined again: what the server says of it.
QString restoDaResposta(const QString& retorno, const QString& delimitador, int pular) {
    // With `pular` 2 and "|" as delimiter, "a|b|c|d" gives "c|d": a delimiter inside the message
    // itself survives. An answer with too few fields gives an empty text, not an error.
    return retorno.split(delimitador).mid(pular).join(delimitador);
}

// The XML of a server answer: its first nine characters dropped, cut after the closing tag;
// empty when the tag is missing (no half document is stored).
QString xmlDaResposta(const QString& resposta, const QString& fecho) {
    const QString xml = resposta.mid(9);
    // The search runs on the text already shortened, so the index and the cut agree. A
    // 14-character closing tag found at index 500 keeps the first 514 characters, the tag
    // included.
    const int fim = xml.indexOf(fecho);
    return fim < 0 ? QString() : xml.left(fim + fecho.size());
}

}  // namespace

// ---- the panel's side ---------------------------------------------------------------------------

void TF_eDoc::btnCancelaClick(QObject*) {
    // Without control of the process nothing is started; the user gets only the warning.
    if (semControle()) {
        MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle."),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    cancelarFacade();
}

// Holds the dialog's answers on the panel, where the whole run reads them. `cancelamento_nota`
// becomes `confirmado`, the flag that lets gerenciaCancelamento and gerenciaCancelamentoCTe go
// past the dialog.
void TF_eDoc::dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime, int id_recepcao_produto,
                                int sequencial_pedido_destino, bool cancelamento_nota) {
    vDadosCancelamento.justificativa = justificativa;
    vDadosCancelamento.motivo = motivo;
    vDadosCancelamento.reimprime = reimprime;
    vDadosCancelamento.recepcaoFisica = id_recepcao_produto;
    vDadosCancelamento.pedidoDestino = sequencial_pedido_destino;
    vDadosCancelamento.confirmado = cancelamento_nota;
}

// ---- dispatch and dialog -------------------------------------------------------------------------

CancelamentoServidor::CancelamentoServidor(TF_eDoc& painel) : p_(painel) {}

// Shows the cancellation dialog modally and leaves its outcome in the panel's vDadosCancelamento.
// vNotaSaidaCancelamento must be set before this, by one of the two selection checks, because the
// dialog's reprint validation receives it.
void CancelamentoServidor::mostraDialogo() {
    // Cleared first, so that a justification or confirmation from an earlier run cannot carry over
    // into this one.
    p_.vDadosCancelamento = {};
    auto* dialogo = Form::Create<TF_eDocCancelamento>(&p_, p_);
    F_eDocCancelamento = dialogo;
    // Runs on every way out, including an exception from ShowModal. The shared pointer is cleared
    // before the form is freed, so it never points at a destroyed dialog.
    rtl::ScopeExit libera{[dialogo] {
        F_eDocCancelamento.Clear();
        dialogo->Free();
    }};
    dialogo->MemoJustificativaCancelamento->clear();
    dialogo->imprime = imprime;
    dialogo->validaReimpressao(vNotaSaidaCancelamento);
    dialogo->ShowModal();
    // Read before the dialog goes: the rows of the selection keep the values it took.
    p_.vDadosCancelamento.variosDocumentosComLeitor = dialogo->vVariosDocumentosComLeitor;
}

// The query is closed and reopened because the new company only takes effect when it runs again.
// usaNFe reads the row loaded here, so the company has to be set before that choice is made.
void CancelamentoServidor::reabreParametrosVendas(const QVariant& empresa) {
    p_.Q_ParametrosVendas->Close();
    p_.Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    p_.Q_ParametrosVendas->Open();
}

// Does nothing when selecionarCTe returns no query.
void CancelamentoServidor::finalizarCancelamentoCTe() {
    if (Query* s = p_.selecionarCTe()) p_.averbarCTes(*s, true);
}

// Electronic notes are the default: a company with no sales parameter row counts as using NF-e,
// and only a row with UTILIZA_NFE equal to 0 turns it off.
bool CancelamentoServidor::usaNFe() {
    return !platform::db::TemLinhas(p_.Q_ParametrosVendas) || p_.Q_ParametrosVendas->FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger() != 0;
}

// ---- NF-e and NFS-e --------------------------------------------------------------------------------

void CancelamentoServidor::verificaSelecaoCancelamento(Query& selecao) {
    // Leaves two results for the later steps: the note text that mostraDialogo passes to the
    // dialog, and notasIgnoradas, the notes that gerenciaCancelamento skips. It therefore has to
    // run before both.
    vNotaSaidaCancelamento = cancelamento::verificaSelecaoNFe(
        selecao, [this] { return p_.retornarFormaEmissao().codigo; }, p_.V_ValidaSigSifApuracaoFechamentoAbate, p_.V_ExistGuiaRecolhimento,
        notasIgnoradas);
}

// Runs the cancellation of the selected notes, one at a time. An exception from one note leaves
// the loop, so the notes after it are not tried and neither the monitoring step nor the re-marking
// is reached. Notes already cancelled stay so, because each has its own transaction.
void CancelamentoServidor::gerenciaCancelamento(Query& selecao) {
    // 1.
    const QVariant empresa = platform::db::TemLinhas(p_.servidor.Q_Parametros)
                                 ? p_.servidor.Q_Parametros->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()
                                 : QVariant(p_.empresaAtiva());
    // The company comes from the server parameters when they have a row, otherwise from the
    // panel's active company.
    reabreParametrosVendas(empresa);
    // 2. and 3.
    mostraDialogo();
    if (!p_.vDadosCancelamento.confirmado) return;
    // 4.
    const bool nfe = usaNFe();
    // Kept only while the loop runs, so that dadosBanco can read the current row; the guard clears
    // it on an exception too, and no pointer to the caller's query is left behind.
    selecao_ = &selecao;
    rtl::ScopeExit esquece{[this] { selecao_ = nullptr; }};
    // The loop moves the selection itself, so its current row is the note being cancelled. Code
    // called from here must not move the cursor, or dadosBanco would no longer find the note's own
    // values.
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const long long id = selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
        // A note under a return occurrence was told of and stays out of the run.
        if (notasIgnoradas.contains(id)) continue;
        if (nfe) cancelarNFe(platform::db::TextoCampo(selecao, "CHAVE_ACESSO"), id);
        else cancelarNotaSemNFe(id);
    }
    // The trips of loads left without an authorised note are taken back from monitoring.
    if (p_.utilizaSistemaMonitoramento) p_.cancelarMonitoramentoViagem();
    // 5.
    p_.remarcarSelecao(selecao);
}

namespace {

// The dialog's answers for the note's database cancellation, with the note's own row values.
cancelamento::DadosBanco dadosBanco(const TF_eDoc::TDadosCancelamento& d, Query* selecao, long long idNota) {
    // The last two members, recepcaoNota and pedidoNota, start empty and are filled only when the
    // selection stands on this very note. With the cursor on note 10 and idNota 12 they stay
    // empty, so one note never takes another's receipt or order.
    cancelamento::DadosBanco b{d.justificativa, d.motivo, d.reimprime, d.recepcaoFisica, d.pedidoDestino, d.variosDocumentosComLeitor, {}, {}};
    if (platform::db::TemLinhas(selecao) && selecao->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger() == idNota) {
        b.recepcaoNota = selecao->FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).Value();
        b.pedidoNota = selecao->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).Value();
    }
    return b;
}

}  // namespace

// Cancels one electronic note, or hands a service note to TNFSeServidor when that tab is visible.
// Failed preconditions warn and return, so the run goes on to the next note; an error is shown,
// then raised again, which ends the run.
void CancelamentoServidor::cancelarNFe(const QString& chave, long long id_nota) {
    // 1.
    Sql consulta(Q_cancelamento_SQL, {{"id_nota_fiscal", id_nota}});
    Query& q = consulta.Open();
    // Marked in processing here, and whether the server was asked since.
    bool marcada = false, pedido = false;
    // The two flags decide what the handler below may undo. Marked but not yet asked: the note
    // goes back to authorised. Asked: it is left as it is, since the server may have cancelled it
    // even if the answer was lost.
    try {
        // 2.
        if (q.IsEmpty() || platform::db::TextoCampo(q, "SITUACAO") != QLatin1String("A")) {
            avisoServ(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!"));
            return;
        }
        // 3.
        QString descricao;
        // The zero stands in the CT-e position, as this check is for a note; cancelarCTe calls the
        // same function with the two ids the other way round. `descricao` receives the manifest's
        // situation for the message.
        if (cancelamento::existeMDFeAtivo(id_nota, 0, descricao)) {
            avisoServ(QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação \"") +
                  descricao + QStringLiteral("\"!"));
            return;
        }
        // 4. Committed before the transaction below starts: others see the note in processing.
        setarNFeProcessamento(id_nota);
        // Set only after the mark succeeded, so a failure in one of the earlier checks does not
        // touch the note's situation.
        marcada = true;
        vMensagemRetorno.clear();
        const TF_eDoc::TDadosCancelamento& dados = p_.vDadosCancelamento;
        if (!dados.confirmado) return;
        // 5. to 10. for a service note: the rule both panels share.
        if (p_.PaginaVisivel(p_.TabSheetNFSe)) return TNFSeServidor(p_).cancelarNFSe(q, dadosBanco(dados, selecao_, id_nota), pedido);
        // 5.
        p_.exibirLog(QStringLiteral("Configurando Cancelamento..."), clBlack);
        Query& par = *p_.servidor.Q_Parametros;
        TRetornoManager r;
        // The database half and the request in one transaction, committed only when the server
        // reports the note cancelled; any failure rolls it back on the way out.
        try {
            // The database half comes before the request, so a local error stops the run before
            // the server is asked for something that cannot be taken back. `r` lives outside the
            // lambda because its situation is still needed after the commit or rollback.
            platform::db::EmTransacao(platform::db::BancoPrincipal(), [&] {
                // 6.
                cancelamento::cancelarNotaFiscalBanco(id_nota, q.FieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).AsDateTime(),
                                                      dadosBanco(dados, selecao_, id_nota));
                // 8. Every value encoded: a justification with "&" or "=" stays one field.
                p_.exibirLog(QStringLiteral("Carregando dados Cancelamento..."), clBlack);
                p_.exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
                // Must be set before the post and not after it: a connection that breaks while
                // waiting for the answer has to count as asked.
                pedido = true;
                const QString resposta = p_.servidor.post(
                    QStringLiteral("/VoruzizEROVad/nfe/cancela"),
                    {QStringLiteral("ChaveNota=") + TClienteServidorEdoc::codifica(chave) + QStringLiteral("&Justificativa=") +
                         TClienteServidorEdoc::codifica(dados.justificativa),
                     QStringLiteral("CNPJ=") + TClienteServidorEdoc::codifica(platform::db::TextoCampo(par, "CNPJ")),
                     QStringLiteral("Grupo=") + TClienteServidorEdoc::codifica(platform::db::TextoCampo(par, "EDOC_GRUPO"))},
                    true);
                p_.validaException(resposta);
                // The situation tested next comes from a new consultation by key, not from the
                // text of this answer. Anything other than "C" throws NaoCancelado, whose only job
                // is to roll the transaction back; the catch outside swallows it, the server's
                // message is still logged, and the run continues.
                r = validaRetornoCancelamento(resposta, id_nota, chave);
                // 9.
                if (r.situacao != QLatin1String("C")) throw NaoCancelado{};
            });
        } catch (const NaoCancelado&) {
        }
        // Reached with the database half already committed. Storing the server's record is a
        // transaction of its own, so a failure here raises an error but does not undo the
        // cancellation.
        if (r.situacao == QLatin1String("C")) {
            setarSituacaoNFeCancelada(id_nota, chave, r.protocoloCancelamento, r.dataCancelamento);
            // The payment supplier's billing of the note, when it has one to cancel; a
            // refusal leaves the note in processing and ends the run.
            p_.solicitarCancelamentoSupplierPay(id_nota);
        }
        p_.exibirLog(QString(), clGreen);
        // 10.
        p_.exibirLog(vMensagemRetorno, clGreen);
        vMensagemRetorno.clear();
    } catch (const rtl::EAbort&) {
        // An abort is passed on as it is, without the error dialogs below.
        throw;
    } catch (const std::exception& e) {
        // 11. The transaction was rolled back on the way out.
        if (marcada && !pedido) cancelamento::voltaNFeAutorizada(id_nota);
        // usaNFe reads this query to choose between the two messages, so it has to be open again
        // even when the failure left it closed.
        if (!p_.Q_ParametrosVendas->Active()) p_.Q_ParametrosVendas->Open();
        if (usaNFe())
            MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.") + kCRServ +
                           QStringLiteral("Verifique a mensagem destacada em vermelho no campo \"Progresso\" !"),
                       MsgDlgType::mtError, mbOK);
        else
            MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.") + kCRServ + QStringLiteral("Segue abaixo o erro retornado.") +
                           kCRServ + ExceptionMessage(e),
                       MsgDlgType::mtError, mbOK);
        // Raised again with the same text, so that gerenciaCancelamento stops instead of going on
        // to the next note.
        throw rtl::Exception(ExceptionMessage(e));
    }
}

// Keeps the server's message for the log, without the answer's first two fields, and returns the
// note's state as read by key. Only that state tells the caller whether the note is cancelled.
TRetornoManager CancelamentoServidor::validaRetornoCancelamento(const QString& retorno, long long id_nota, const QString& chave) {
    vMensagemRetorno = restoDaResposta(retorno, p_.servidor.delimitador, 2);
    return p_.consultarNFePorChave(chave, id_nota);
}

// Stores a note the server holds as cancelled. It serves both the normal run and the resolve hook,
// so it reads the note again instead of relying on the caller's query: the row read before the
// run's commit would still show no database cancellation, and that half would be repeated.
void CancelamentoServidor::setarSituacaoNFeCancelada(long long id_nota_fiscal, const QString& chave_acesso,
                                                     const QString& numero_protocolo_cancelamento, const QString& data_cancelamento) {
    try {
        // 1.
        Sql consulta(Q_cancelamento_SQL, {{"id_nota_fiscal", id_nota_fiscal}});
        Query& q = consulta.Open();
        if (q.IsEmpty()) throw rtl::Exception(QStringLiteral("A nota fiscal %1 não foi encontrada.").arg(id_nota_fiscal));
        // 2.
        const QString xml = retornarXMLCancelamentoNFe(chave_acesso);
        // The XML was fetched before this point, so the transaction does not stay open during a
        // server call. The remaining writes commit together: the note is not recorded as cancelled
        // without its database half.
        platform::db::EmTransacao(platform::db::BancoPrincipal(), [&] {
            // 3. Only a database cancellation that never committed here (a resolve after a lost
            // run): the run's own committed one is not repeated.
            if (q.FieldByName(QStringLiteral("DATA_CANCELAMENTO_BANCO")).IsNull())
                cancelamento::cancelarNotaFiscalBanco(id_nota_fiscal, q.FieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).AsDateTime(),
                                                      dadosBanco(p_.vDadosCancelamento, selecao_, id_nota_fiscal));
            // 4.
            cancelamento::gravarNFeCancelada(numero_protocolo_cancelamento, data_cancelamento, xml, id_nota_fiscal);
        });
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 5.
        throw rtl::Exception(ExceptionMessage(e));
    }
}

// Fetches the cancellation XML by access key. An ordinary failure returns an empty text, because
// the note is already cancelled at the server and a missing XML must not prevent that from being
// recorded; only an abort is passed on.
QString CancelamentoServidor::retornarXMLCancelamentoNFe(const QString& chave) {
    try {
        const QString resposta = p_.servidor.get(
            QStringLiteral("/VoruzizEROVad/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave=") +
            TClienteServidorEdoc::codifica(chave));
        p_.validaException(resposta);
        return xmlDaResposta(resposta, QStringLiteral("</procCancNFe>"));
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception&) {
        return {};
    }
}

// For companies without NF-e no server is involved: the printed-note module does the work with the
// same dialog answers.
void CancelamentoServidor::cancelarNotaSemNFe(long long id_nota) {
    vMensagemRetorno.clear();
    impressaoLayout::cancelarNotaImpressa(id_nota, p_.vDadosCancelamento.confirmado, dadosBanco(p_.vDadosCancelamento, selecao_, id_nota));
}

// ---- CT-e --------------------------------------------------------------------------------------------

void CancelamentoServidor::verificaSelecaoCancelamentoCTe(Query& selecao) {
    // The dialog's reprint validation gets "0" instead of a note, replacing any value an earlier
    // selection of notes left there.
    vNotaSaidaCancelamento = QStringLiteral("0");
    cancelamento::verificaSelecaoCTe(selecao, [this] { return p_.retornarFormaEmissao().codigo; });
}

void CancelamentoServidor::gerenciaCancelamentoCTe(Query& selecao) {
    mostraDialogo();
    if (!p_.vDadosCancelamento.confirmado) return;
    // The authority's CT-e service first (the status button's own pace applies).
    p_.consultarStatusServicoCTe();
    // The ids are copied before the first cancellation, so the run does not depend on the cursor
    // staying in place. As with notes, an error in cancelarCTe ends the run and the selection is
    // not re-marked.
    QList<long long> ctes;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) ctes << selecao.FieldByName(QStringLiteral("ID_CTE")).AsInteger();
    for (long long id : ctes) cancelarCTe(id);
    p_.remarcarSelecaoCTe(selecao);
}

void CancelamentoServidor::setarCTeProcessamento(long long id_cte) { cancelamento::setarCTeProcessamento(id_cte); }

// Cancels one CT-e. It differs from cancelarNFe in how success is judged: here the code in the
// server's own answer decides, and the later consultation only supplies the data to store.
void CancelamentoServidor::cancelarCTe(long long id_cte) {
    // 1.
    Sql consulta(Q_CancelamentoCTe_SQL, {{"id_cte", id_cte}});
    Query& q = consulta.Open();
    try {
        // 2.
        if (q.IsEmpty() || platform::db::TextoCampo(q, "SITUACAO") != QLatin1String("A")) {
            avisoServ(QStringLiteral("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!"));
            return;
        }
        // 3.
        QString descricao;
        if (cancelamento::existeMDFeAtivo(0, id_cte, descricao)) {
            avisoServ(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação \"") + descricao +
                  QStringLiteral("\"!"));
            return;
        }
        // 4.
        if (cancelamento::existeTituloRecebido(id_cte)) {
            avisoServ(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa do "
                                 "Titulo se quiser continuar o Cancelamento!\""));
            return;
        }
        // 5.
        setarCTeProcessamento(id_cte);
        if (!p_.vDadosCancelamento.confirmado) return;
        // 6.
        p_.exibirLog(QStringLiteral("Configurando Cancelamento..."), clBlack);
        // Kept in a member because validaRetornoCancelamentoCTe records the same text and does not
        // receive it as a parameter.
        justificativaCTe_ = p_.vDadosCancelamento.justificativa;
        const QString chave = platform::db::TextoCampo(q, "CHAVE_ACESSO");
        bool foraDoSistema = false;
        // The database half and the request in one transaction, committed only on a code the
        // server counts as cancelled; a refusal or failure rolls it back on the way out.
        platform::db::EmTransacao(platform::db::BancoPrincipal(), [&] {
            cancelamento::cancelarCTeBanco(id_cte, dataTextoServ(q.FieldByName(QStringLiteral("DATA_CANCELAMENTO_CTE")).AsDateTime()),
                                           justificativaCTe_);
            // 7. A CT-e issued elsewhere has no event at the authority: its cancellation here is
            // recorded and committed at once.
            if (cancelamento::documentoEmitidoForaSistema(id_cte)) {
                // The return leaves only the lambda, so the transaction commits normally. The flag
                // then tells the code after it to skip the server consultation, since there is no
                // server record to read for this CT-e.
                foraDoSistema = true;
                Sql(ValidaRetornoCancelamentoCTe_SQL, {{"PROTOCOLO", QString()},
                                                       {"JUSTIFICATIVA", justificativaCTe_},
                                                       {"DATA", dataTextoServ(velmo::RetornaDataServidor())},
                                                       {"ID_CTE", id_cte}})
                    .Exec();
                return;
            }
            p_.exibirLog(QStringLiteral("Carregando dados Cancelamento..."), clBlack);
            p_.exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
            const QString resposta = p_.servidor.post(
                QStringLiteral("/VoruzizEROVad/cte/cancela"),
                {QStringLiteral("ChaveNota=") + TClienteServidorEdoc::codifica(chave) + QStringLiteral("&Justificativa=") +
                     TClienteServidorEdoc::codifica(justificativaCTe_) + QStringLiteral("&fuso=") +
                     TClienteServidorEdoc::codifica(platform::db::TextoCampo(q, "FUSO")),
                 QStringLiteral("CNPJ=") + TClienteServidorEdoc::codifica(platform::db::TextoCampo(q, "CNPJ")),
                 QStringLiteral("Grupo=") + TClienteServidorEdoc::codifica(platform::db::TextoCampo(*p_.servidor.Q_Parametros, "EDOC_GRUPO"))},
                true);
            p_.validaException(resposta);
            // Raises for a code other than 101 and 135.
            validaRetornoCancelamentoCTe(resposta, id_cte);
        });
        // 8.
        if (!foraDoSistema) setarSituacaoCTeCancelado(id_cte, chave, QStringLiteral("N"));
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 9. The transaction was rolled back on the way out.
        MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento da CTe.") + kCRServ +
                       QStringLiteral("Verifique a mensagem destacada em vermelho no campo \"Progresso\" !"),
                   MsgDlgType::mtError, mbOK);
        throw rtl::Exception(ExceptionMessage(e));
    }
}

// Reads the answer as protocol, code and message. With "|" as delimiter, "123|135|Evento|ok" gives
// protocol "123", code "135" and message "Evento|ok". It is called inside cancelarCTe's
// transaction, so the exception for another code also rolls back the database half, and the update
// below commits together with it.
QString CancelamentoServidor::validaRetornoCancelamentoCTe(const QString& retorno, long long id_cte) {
    const QStringList campos = retorno.split(p_.servidor.delimitador);
    const QString protocolo = campos.value(0), codigo = campos.value(1);
    const QString mensagem = restoDaResposta(retorno, p_.servidor.delimitador, 2);
    // A missing field reads as an empty text, so an answer too short to hold a code is refused
    // too.
    if (codigo != QLatin1String("101") && codigo != QLatin1String("135")) throw rtl::Exception(mensagem);
    // The date comes with the server's record when the CT-e is stored.
    Sql(ValidaRetornoCancelamentoCTe_SQL, {{"PROTOCOLO", protocolo}, {"JUSTIFICATIVA", justificativaCTe_}, {"DATA", QString()}, {"ID_CTE", id_cte}})
        .Exec();
    p_.exibirLog(QString(), clGreen);
    p_.exibirLog(mensagem, clGreen);
    return codigo;
}

// Reads the server's record by key and stores the CT-e as cancelled with its date and XML. `tipo`
// tells the origin: "N" from the cancellation run, "R" from the resolve hook.
void CancelamentoServidor::setarSituacaoCTeCancelado(long long id_cte, const QString& chave_acesso, const QString& tipo) {
    try {
        const QString codificada = TClienteServidorEdoc::codifica(chave_acesso);
        const TRetornoManager r = lerRetornoConsulta(
            p_.servidor.get(QStringLiteral("/VoruzizEROVad/cte/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,"
                                           "emailtomador,dtCancelamento,dtAutorizacao,numero,serie&Filtro=chave=") +
                            codificada),
            id_cte, p_.servidor.delimitador, TAbaRetorno::CTe);
        cancelamento::gravarCTeCancelado(tipo, r.dataCancelamento, p_.retornarXMLCancelamentoCTe(chave_acesso), id_cte);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString m = ExceptionMessage(e);
        // A message that already has this prefix is passed on unchanged, so the text is not
        // prefixed twice.
        if (m.startsWith(QStringLiteral("Problemas ao setar a CTe Cancelado"))) throw;
        throw rtl::Exception(QStringLiteral("Problemas ao setar a CTe Cancelado") + kCRServ + m);
    }
}

// A resolve that finds a note or CT-e cancelled at the server stores it as the cancel run does.
void RegistraCancelamentoServidor() {
    // The hook works on a temporary object with no dialog. When the resolve brings no cancellation
    // date, the database server's current time is stored instead.
    GanchosServidor().SetarNFeCancelada = [](TF_eDoc& p, const TRetornoManager& r) {
        const QString data = r.dataCancelamento.isEmpty() ? dataTextoServ(velmo::RetornaDataServidor()) : r.dataCancelamento;
        CancelamentoServidor(p).setarSituacaoNFeCancelada(r.id_documento, r.chaveAcesso, r.protocoloCancelamento, data);
    };
    // No date is prepared here, unlike for notes: setarSituacaoCTeCancelado consults the server
    // again and takes the date from that answer.
    GanchosEnvioCTe().SetarSituacaoCTeCancelado = [](TF_eDoc& p, const TRetornoManager& r) {
        CancelamentoServidor(p).setarSituacaoCTeCancelado(r.id_documento, r.chaveAcesso, QStringLiteral("R"));
    };
}

}  // namespace edoc

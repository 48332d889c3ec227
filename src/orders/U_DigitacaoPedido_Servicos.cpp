/*
 * Decides whether an order may go on a load, and links it. The freight check and the debtor check
 * each return a verdict, and the debtor check also fills in who allowed the inclusion and when. A
 * caller can pass that user and time on to the link function, which writes them with the load in
 * one guarded update. If the update reports false, the message function reads the order's current
 * load again to tell the user where it went.
 */
#include "orders/U_DigitacaoPedido_Servicos.h"

#include <QPointer>

#include "frame/U_Login_Confirmacao.h"
#include "orders/U_DigitacaoPedido_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace orders {

using namespace platform::ui;
using platform::db::Sql;

// Adds only the warning to TipoFreteUnicoRomaneio. A caller with work to undo should use that
// function directly, so that no dialog is waiting while the work is still pending.
bool ValidaTipoFretePedidoRomaneio(double pSequencialRomaneio, int validarTipoFreteRomaneio) {
    if (TipoFreteUnicoRomaneio(pSequencialRomaneio, validarTipoFreteRomaneio)) return true;
    AvisaTipoFreteMisturado();
    return false;
}

void AvisaTipoFreteMisturado() {
    MessageBox(QStringLiteral("Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes. Verifique!"),
               QStringLiteral("Atenção"), MB_ICONWARNING | MB_OK);
}

bool TipoFreteUnicoRomaneio(double pSequencialRomaneio, int validarTipoFreteRomaneio) {
    // With the company setting at 0 the load is accepted without a query.
    if (validarTipoFreteRomaneio == 0) return true;
    Sql consulta(QString::fromUtf8(Q_ModalidadesFreteRomaneio_SQL));
    auto& q = consulta.Bind("sequencial_romaneio", (long long)pSequencialRomaneio).Open();
    // Each row carries the same count of modalities, so the first row is enough. An empty load
    // passes; two modalities give 2 and fail.
    return q.IsEmpty() || q.FieldByName(QStringLiteral("REGISTROS")).AsInteger() == 1;
}

// There are two ways to succeed: no debts found, or a supervisor's login with the right to
// release. `inclusao` is written only just before a true return, so a refusal or an exception
// leaves the earlier values in place.
bool validaClienteInadimplenteRomaneio(double codigoCliente, double codigoEmpresa, InclusaoRomaneio& inclusao, Form* dono) {
    Sql consulta(QString::fromUtf8(Q_ClienteInadimplente_SQL));
    auto& q = consulta.Bind("CODIGO_EMPRESA", (long long)codigoEmpresa).Bind("CODIGO_CLIENTE", (long long)codigoCliente).Open();
    if (q.IsEmpty()) {
        inclusao.usuarioInclusaoRomaneio = velmo::RetornaUsuario();
        inclusao.dataInclusaoRomaneio = velmo::RetornaDataServidor();
        return true;
    }
    // The query sorts by due date, so this row is the oldest debt and the date shown is the
    // earliest one.
    const QString pergunta = QStringLiteral("O cliente \"") + q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString() +
                             QStringLiteral(" - ") + q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString() +
                             QStringLiteral("\" possui título vencido desde ") +
                             q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate().toString(QStringLiteral("dd/MM/yyyy")) +
                             QStringLiteral(". Confirma a inclusão deste pedido no Romaneio?");
    if (MessageBox(pergunta, QStringLiteral(".:Aviso:."), MB_ICONQUESTION | MB_YESNO) != IDYES) return false;

    using velmo::F_Login_Confirmacao;
    using velmo::TF_Login_Confirmacao;
    F_Login_Confirmacao = Form::Create<TF_Login_Confirmacao>(dono);
    // The dialog may be destroyed while it is shown. QPointer then turns null, which keeps both
    // the cleanup and the reads after ShowModal off a dangling pointer.
    QPointer<TF_Login_Confirmacao> login(F_Login_Confirmacao.get());
    // Runs on every way out from here, exceptions included, so the dialog is freed and the shared
    // F_Login_Confirmacao does not keep pointing at it.
    rtl::ScopeExit libera{[&login] {
        if (login) login->Free();
        F_Login_Confirmacao.Clear();
    }};
    bool conectou = false, permite = false;
    QString supervisor;
    // An EAbort passes through unchanged, while any other standard exception ends in rtl::Abort()
    // instead of reaching the caller as itself.
    try {
        login->ShowModal();
        conectou = login && login->conectou;
        if (conectou) {
            permite = login->permiteClienteDevRomaneio();
            supervisor = login->Usuario->text();
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception&) {
        rtl::Abort();
    }
    // A login that was cancelled or failed refuses the inclusion without a further message.
    if (!conectou) return false;
    if (!permite) {
        MessageBox(QStringLiteral("O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!"),
                   QStringLiteral(".:Aviso:."), MB_ICONSTOP | MB_OK);
        return false;
    }
    // The supervisor who released the debtor is recorded, not the session user. The time is read
    // after the dialog closes, so it marks the release and not the question.
    inclusao.usuarioInclusaoRomaneio = supervisor;
    inclusao.dataInclusaoRomaneio = velmo::RetornaDataServidor();
    return true;
}

// The verdict is the number of updated rows, so the test and the write are one database step. Do
// not replace it with a prior call to romaneioAtualPedido, whose answer can be stale by the time
// of the update.
bool vinculaPedidoRomaneio(long long pedido, long long romaneio, const QString& usuario, const QDateTime& data, int ordem) {
    Sql s(QString::fromUtf8(Upd_VinculaPedidoRomaneio_SQL));
    return s.Bind("sequencial_romaneio", romaneio).Bind("usuario", usuario).Bind("data", data).Bind("ordem", ordem)
        .Bind("sequencial_pedido", pedido).Exec() > 0;
}

QString romaneioAtualPedido(long long pedido) {
    Sql s(QString::fromUtf8(Q_OutroRomaneio_SQL));
    auto& q = s.Bind("PEDIDO", pedido).Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

// The load is looked up after the failed link and may have changed again by then; if the order is
// on no load any more, the text shows "?". `numeroPedido` is only displayed, while `pedido` is the
// key used for the lookup.
QString mensagemPedidoEmOutroRomaneio(long long numeroPedido, long long pedido) {
    const QString outro = romaneioAtualPedido(pedido);
    return QStringLiteral("O pedido %1 já foi incluído no romaneio %2 por outro usuário e não pode ser movido. Verifique!")
        .arg(numeroPedido)
        .arg(outro.isEmpty() ? QStringLiteral("?") : outro);
}

}  // namespace orders

/*
 * Asks for a cancellation reason, undoes the order's card payment link on the checkout if it has
 * one, and calls the database procedure that cancels the order. The order key arrives as the
 * screen's argument and stays in pedido. FormShow fills the combo from Q_Motivo, and the confirm
 * button goes back from the combo position to the query row, so both must keep the same order. The
 * checkout is dealt with before the database, and a failure there travels as an exception that
 * skips the cancellation. The registration at the end publishes this dialog and the move dialog
 * under their screen names.
 */
#include "orders/consulta/U_DigitacaoPedidoCancelamento.h"

#include <QHBoxLayout>

#include "frame/U_VELMO.h"
#include "integrations/U_CieloCheckout_Json.h"
#include "orders/U_CheckoutCartao.h"
#include "orders/consulta/U_DigitacaoPedidoConsulta_SQL.h"
#include "orders/consulta/U_DigitacaoPedidoMover.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace orders {

using namespace platform::ui;
using platform::db::Sql;

GlobalForm<TF_DigitacaoPedidoCancelamento> F_DigitacaoPedidoCancelamento;

TF_DigitacaoPedidoCancelamento::TF_DigitacaoPedidoCancelamento(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_DigitacaoPedidoCancelamento"));
    setWindowTitle(QStringLiteral("Motivo Cancelamento Pedido"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    F_DigitacaoPedidoCancelamento = this;
    resize(460, 130);
    btnConfirmar = ToolBar1->AddButton(QStringLiteral("btnConfirmar"), QStringLiteral("&Confirmar"), QStringLiteral("Confirmar o Cancelamento"));
    btnConfirmar->OnClick = [this](QObject* s) { btnConfirmarClick(s); };
    B_Sair->setToolTip(QStringLiteral("Fechar tela"));
    Q_Motivo = new platform::db::Query(this);
    Q_Motivo->setObjectName(QStringLiteral("Q_Motivo"));
    Q_Motivo->SetSql(QString::fromUtf8(Q_MotivoCancelamento_SQL));
    Q_Pedido = new platform::db::Query(this);
    Q_Pedido->setObjectName(QStringLiteral("Q_Pedido"));
    Q_Pedido->SetSql(QString::fromUtf8(Q_PedidoCartao_SQL));
    auto* l = new QHBoxLayout(Panel_Client);
    l->addWidget(new Label(Panel_Client, QStringLiteral("lblMotivo"), QStringLiteral("Motivo")));
    cmbMotivo = new ComboBox(Panel_Client, QStringLiteral("cmbMotivo"));
    cmbMotivo->setMinimumWidth(320);
    l->addWidget(cmbMotivo, 1);
}

// Reads the reasons again at each show and puts them in the combo in query order, so item n stands
// for row n + 1 of Q_Motivo.
void TF_DigitacaoPedidoCancelamento::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    Q_Motivo->Close();
    Q_Motivo->Open();
    QStringList itens;
    for (Q_Motivo->First(); !Q_Motivo->Eof(); Q_Motivo->Next()) itens << Q_Motivo->FieldByName(QStringLiteral("DESCRICAO")).AsString();
    cmbMotivo->SetItems(itens);
    // The query adds a blank row with key 0 and sorts by key, so with positive keys in the table
    // the dialog starts on the blank item and the user has to pick a reason.
    cmbMotivo->SetItemIndex(0);
}

void TF_DigitacaoPedidoCancelamento::btnConfirmarClick(QObject*) {
    const int i = cmbMotivo->ItemIndex();
    // Combo positions start at 0 and record numbers at 1: item 2 is row 3. A change to the order
    // or filter of one list must be made to the other as well.
    if (i >= 0) Q_Motivo->SetRecNo(i + 1);
    const long long motivo = i < 0 ? 0 : Q_Motivo->FieldByName(QStringLiteral("SEQUENCIAL_MOTIVO_CANCELAMENTO")).AsInteger();
    if (motivo == 0) {
        Recusa(QStringLiteral("É Necessário Informar o Motivo de Cancelamento!"), MsgDlgType::mtWarning);
    }
    // The qint64 step matters because pedido is a double: QString::number would turn 12345678 as a
    // double into "1.23457e+07", which the checkout and toLongLong could not use as a key.
    if (EstornaPagamentoCartao(QString::number(qint64(pedido)))) {
        // The cancellation is committed at once, with whatever the caller's transaction holds.
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
            Sql(QString::fromUtf8(Blk_CancelarPedido_SQL))
                .Bind("sequencial_pedido", qint64(pedido))
                .Bind("data", velmo::RetornaDataServidor())
                .Bind("sequencial_motivo", motivo)
                .Exec();
        });
    }
    // An exception from the checkout or the procedure leaves the handler before this line, so the
    // dialog stays open with the chosen reason.
    Close();
}

// Each return here gives true, and a refusal by the checkout leaves as an exception. The work
// takes up to three calls: find the order number if the row lacks it, void the transaction if a
// number is known, delete the link.
bool TF_DigitacaoPedidoCancelamento::EstornaPagamentoCartao(const QString& idPedido) {
    Q_Pedido->Close();
    Q_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(idPedido.toLongLong());
    Q_Pedido->Open();
    // Trims the text, so a column holding nothing but blanks counts as empty in the tests below.
    auto f = [this](const char* c) { return Q_Pedido->FieldByName(QString::fromLatin1(c)).AsString().trimmed(); };
    // The query joins the order to its charge species, so an order without a species gives no row
    // and has nothing to undo, like a species whose type is not CT.
    if (Q_Pedido->IsEmpty() || f("TIPO") != QLatin1String("CT")) return true;
    // A card species the checkout does not handle has nothing to undo there.
    if (f("TIPO_INTEGRACAO_API") != QLatin1String("1")) return true;
    if (f("ID_LINK").isEmpty()) return true;
    // Runs one call on a client of its own; a raised error or (where the answer matters) an
    // answer other than "OK" stops the cancellation with the call's name.
    const auto chama = [&idPedido](const char* nome, QString (CheckoutCartao::*operacao)(const QString&, QString&), QString& json,
                                   bool exigeOK) {
        QString r;
        try {
            // Created inside the try, so a failure to build the client is also reported under the
            // name of the call.
            auto cliente = CriaCheckoutCartao();
            r = ((*cliente).*operacao)(idPedido, json);
        } catch (const std::exception& e) {
            throw rtl::Exception(QString::fromLatin1(nome) + QStringLiteral("\r") + QString::fromUtf8(e.what()));
        }
        // Tested after the try block, so the handler above cannot catch this exception and put the
        // call's name in front a second time.
        if (exigeOK && r != QLatin1String("OK")) throw rtl::Exception(QString::fromLatin1(nome) + QStringLiteral("\r") + r);
        return r;
    };
    QString numero = f("ORDER_NUMBER_LINK");
    // The look-up may fail by its answer: anything other than "OK" leaves numero empty, the void
    // is skipped and the link is still deleted. A raised error stops the cancellation here too.
    if (numero.isEmpty()) {
        QString json;
        if (chama("Erro cancelamento Cielo (ConsultarPagamentoIDLink) ", &CheckoutCartao::ConsultarPagamentoIDLink, json, false) ==
            QLatin1String("OK"))
            numero = integrations::getCamposJsonString(json, QStringLiteral("orderNumber"));
    }
    // The void comes before the link's deletion; if it is not answered with "OK", the exception
    // leaves the link in place.
    if (!numero.isEmpty()) {
        QString json;
        chama("Erro cancelamento Cielo (CancelarTransacao) ", &CheckoutCartao::CancelarTransacao, json, true);
    }
    QString json;
    chama("Erro cancelamento Cielo(ExcluirLinkPagamento) ", &CheckoutCartao::ExcluirLinkPagamento, json, true);
    return true;
}

void RegistraConsultaPedido() {
    // The factory ignores the form it is given and creates the dialog without an owner, while the
    // move dialog below takes the caller's form as owner.
    ScreenDef cancela{QString::fromLatin1(velmo::telas::kCancelamentoPedido),
                      [](Form*) { return static_cast<Form*>(Form::Create<TF_DigitacaoPedidoCancelamento>(nullptr)); }, ModalRule::Modal, {}};
    // Ties the argument type to the method that stores the key. It has to come before Register,
    // which takes over the definition by move.
    cancela.Takes<velmo::telas::CancelaPedido, TF_DigitacaoPedidoCancelamento>(&TF_DigitacaoPedidoCancelamento::CancelaPedido);
    ScreenRegistry::Register(std::move(cancela));
    ScreenDef move{QString::fromLatin1(velmo::telas::kMoverPedido),
                   [](Form* dono) { return static_cast<Form*>(Form::Create<TF_DigitacaoPedidoMover>(dono)); }, ModalRule::Modal, {}};
    move.Takes<velmo::telas::MovePedido, TF_DigitacaoPedidoMover>(&TF_DigitacaoPedidoMover::MovePedido);
    ScreenRegistry::Register(std::move(move));
}

}  // namespace orders

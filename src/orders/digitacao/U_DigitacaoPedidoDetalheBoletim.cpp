/*
 * Carries an order through the re-billing of a return bulletin. LigaBoletim hooks the screen's
 * buttons and popup entries to two actions, and both save an edited header first and hand its
 * dataset to the shared ContextoBoletim before they touch the items. Items are written by SQL
 * outside the grid, so the actions finish by reopening the item query. The header total is kept in
 * step by hand: cabeNoLimite raises it as products come in, and ComposicaoItemBoletim lowers it
 * when an item is replaced. SaidaPedidoBoletim decides whether the screen may be left.
 */
#include "orders/digitacao/U_DigitacaoPedidoDetalheBoletim.h"

#include <utility>

#include "frame/U_VELMO_Controles.h"
#include "orders/digitacao/U_DigitacaoPedidoBoletimItens.h"
#include "orders/digitacao/U_DigitacaoPedidoBoletimItens_SQL.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe_Itens_SQL.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

namespace orders {

using platform::db::Sql;
using namespace platform::ui;

namespace detalheboletim {

// Returns the live field of the header dataset, so a setter on the result changes the order being
// edited.
platform::db::Field& cab(TF_DigitacaoPedidoDetalhe& t, const char* nome) { return t.MainTable->FieldByName(QString::fromLatin1(nome)); }

// A null or non-numeric key comes out as 0 without an error.
long long pedidoDe(TF_DigitacaoPedidoDetalhe& t) { return cab(t, "SEQUENCIAL_PEDIDO").Value().toLongLong(); }

// Saves the header and hands it to the bulletin; false when the save refused.
bool gravaCabecalho(TF_DigitacaoPedidoDetalhe& t, ContextoBoletim& contexto) {
    try {
        t.Grava();
    } catch (const std::exception&) {
        return false;  // the save told the clerk why
    }
    contexto.Pedido = t.MainTable;
    // A save can leave the header out of edit state; it is put back so the code that follows can
    // set header fields.
    if (!t.MainTable->Editing()) t.MainTable->Edit();
    return true;
}

// The customer's credit and order limits for one more item's value; raises the header total when it fits.
bool cabeNoLimite(TF_DigitacaoPedidoDetalhe& t, const rtl::Decimal& pendente) {
    // A value of zero or less cannot push the customer over a limit, so the checks are skipped,
    // but it is still added to the total below.
    if (pendente.sign() > 0) {
        t.Q_Credito_Cliente->Close();
        t.Q_Cliente->Close();
        // Q_Cliente is reopened for this order's customer and company because the kind of limit is
        // read from it further down.
        t.Q_Cliente->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(cab(t, "CODIGO_ENTIDADE_CLIENTE").Value());
        t.Q_Cliente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(cab(t, "CODIGO_EMPRESA").Value());
        t.Q_Cliente->Open();
        const double v = pendente.toDouble();
        const QString caption = QStringLiteral(".:: Advertência ::.");
        QString recusa;
        // Credit is tested first, then one of two limits: type "D" takes the limit per day, and
        // any other value, an empty one included, takes the limit per order. The first refusal
        // found is the one shown.
        if (t.UltrapassouLimiteCredito(v, true)) recusa = QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
        else if (t.Q_Cliente->FieldByName(QStringLiteral("TIPO_LIMITE_PEDIDO")).AsString() != QLatin1String("D")) {
            if (t.UltrapassouLimitePedido(v)) recusa = QStringLiteral("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
        } else if (t.UltrapassouLimiteDia(v)) {
            recusa = QStringLiteral("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
        }
        if (!recusa.isEmpty()) {
            MessageBox(recusa, caption, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
    }
    if (!t.MainTable->Editing()) t.MainTable->Edit();
    // The sum builds up over successive calls: a total of 1000.00 and a pendente of 250.50 give
    // 1250.50, and the next item is added to that.
    cab(t, "VALOR_TOTAL").SetAsDecimal(cab(t, "VALOR_TOTAL").AsDecimal() + pendente);
    return true;
}

}  // namespace detalheboletim

using detalheboletim::cab;
using detalheboletim::cabeNoLimite;
using detalheboletim::gravaCabecalho;
using detalheboletim::pedidoDe;

void LigaBoletim(TF_DigitacaoPedidoDetalhe& tela, ContextoBoletim& contexto) {
    // The handlers hold references, so both the screen and the context must outlive the buttons'
    // use of them.
    tela.B_AdicionaItens->OnClick = [&tela, &contexto](QObject*) { AdicionaItensBoletim(tela, contexto); };
    tela.b_Composicao->OnClick = [&tela, &contexto](QObject*) { ComposicaoItemBoletim(tela, contexto); };
    const std::pair<const char*, SpeedButton*> entradas[] = {{"IncluirProdutoBoletim2", tela.B_AdicionaItens},
                                                             {"IncluirProdutoComposicao2", tela.b_Composicao}};
    const QString titulos[] = {QStringLiteral("Incluir Produto do Boletim Ocorrência"), QStringLiteral("Incluir Produto Composição")};
    for (int k = 0; k < 2; ++k) {
        const QString nome = QString::fromLatin1(entradas[k].first);
        // The entry is looked up by name first, so one that is already in the menu is reused
        // instead of being added twice.
        auto* item = tela.PopupMenu5->findChild<MenuItem*>(nome);
        if (!item) item = tela.PopupMenu5->AddItem(nome, titulos[k]);
        SpeedButton* botao = entradas[k].second;
        item->setVisible(true);
        // The entry calls the button's handler directly and does not look at whether the button is
        // enabled; the two actions test that themselves.
        item->OnClick = [botao](QObject* s) { botao->OnClick(s); };
    }
    tela.gbAdicionaItensBO->setVisible(true);
    // Evaluated once, when the bulletin is attached: a header that enters edit state later does
    // not enable the panel by itself.
    velmo::HabilitaControles(tela.gbAdicionaItensBO, tela.MainTable->Editing() && cab(tela, "SITUACAO_PED").AsString() != QLatin1String("Faturado"));
    tela.cxGridItens->SetColumnVisible(tela.cxGridItens->ColumnIndex(QStringLiteral("QUANTIDADE_EXPEDIDO")), true);
}

void BoletimPendenteAoFechar(long long pedido) { Sql(QString::fromUtf8(Upd_BoletimPendente_SQL)).Bind("sequencial_pedido", pedido).Exec(); }

bool SaidaPedidoBoletim(TF_DigitacaoPedidoDetalhe& t) {
    auto* itens = t.Q_Item_Pedido;
    if (!itens->Active()) t.ReabreItensPedido();
    // A half-typed item is dropped, so the scan does not judge its unsaved price.
    if (itens->Editing()) itens->Cancel();
    bool zerado = false;
    // The scan ends at the first price of zero or below. An order without items leaves zerado
    // false and may be left without a question.
    for (itens->First(); !itens->Eof() && !zerado; itens->Next())
        zerado = itens->FieldByName(QStringLiteral("VALOR_UNITARIO")).AsDecimal().sign() <= 0;
    if (!zerado) return true;
    if (MessageDlg(QStringLiteral("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?"),
                   MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return false;
    try {
        ExcluiPedidoRefaturado(pedidoDe(t));
    } catch (const std::exception& e) {
        MessageDlg(QStringLiteral("Não foi possível excluir o pedido. \r") + MotivoFalha(e), MsgDlgType::mtError, mbOK);
        return false;
    }
    // The order is gone: nothing of it is left to save.
    if (t.MainTable->Editing()) t.MainTable->Cancel();
    t.MainTable->CancelUpdates();
    t.exibeMensagem = false;
    return true;
}

void AdicionaItensBoletim(TF_DigitacaoPedidoDetalhe& t, ContextoBoletim& contexto) {
    // Read once, so the load step and the item step act on the same answer even if the save
    // changes the button.
    const bool habilitado = t.B_AdicionaItens->isEnabled();
    const long long boletim = contexto.Boletim().FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).Value().toLongLong();
    // A header that is not being edited skips the save and the load, and goes straight to the
    // customer check.
    if (habilitado && t.MainTable->Editing()) {
        try {
            t.Grava();
        } catch (const std::exception&) {
            return;  // the save told the clerk why
        }
        try {
            contexto.Pedido = t.MainTable;
            if (!t.MainTable->Editing()) t.MainTable->Edit();
            GeraRomaneioRefaturamento(contexto, pedidoDe(t), boletim);
        } catch (const std::exception& e) {
            MessageDlg(FalhaRefaturamento(contexto, pedidoDe(t), e), MsgDlgType::mtError, mbOK);
            return;
        }
    }
    // "B" stops the action, "N" asks, and any other value passes. After a Yes the "N" becomes "F",
    // so the question does not come up again for this order.
    const QString sintegra = cab(t, "SITUACAO_SINTEGRA").AsString();
    if (sintegra == QLatin1String("B")) {
        MessageDlg(QStringLiteral("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz."), MsgDlgType::mtError, mbOK);
        return;
    }
    if (sintegra == QLatin1String("N")) {
        if (MessageBox(QStringLiteral("Não foi possível consultar o Cliente na Sefaz.\rDeseja continuar a digitação do pedido?\rObs.: Pode ocasionar "
                                      "problema ao enviar a nota para a Sefaz caso o cliente tenha restrição."),
                       QString(), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        if (!t.MainTable->Editing()) t.MainTable->Edit();
        cab(t, "SITUACAO_SINTEGRA").SetAsString(QStringLiteral("F"));
    }
    if (habilitado) {
        try {
            // The limit check goes in as a callback, which lets the header total move with the
            // products while they are being included.
            IncluiProdutosBoletim(pedidoDe(t), boletim, cab(t, "CODIGO_CLIENTE").Value(),
                                  [&t](const rtl::Decimal& pendente) { return cabeNoLimite(t, pendente); });
        } catch (const std::exception& e) {
            // The items written stay; the clerk sees what stopped the rest.
            MessageDlg(FalhaRefaturamentoItens(e), MsgDlgType::mtError, mbOK);
        }
    }
    // Reached after a failed inclusion too, so the grid shows the items that did get written.
    t.ReabreItensPedido();
}

void ComposicaoItemBoletim(TF_DigitacaoPedidoDetalhe& t, ContextoBoletim& contexto) {
    auto* itens = t.Q_Item_Pedido;
    // An item still being inserted has no stored row for the SQL below to copy from.
    if (!t.b_Composicao->isEnabled() || !itens->Active() || itens->IsEmpty() || itens->State() == platform::db::DataSetState::Insert) return;
    if (t.MainTable->Editing() && !gravaCabecalho(t, contexto)) return;
    // The row is about to be deleted, so its keys and its total are copied out first; the total is
    // needed after the transaction.
    const QVariant produto = itens->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value();
    const QVariant item = itens->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).Value();
    const rtl::Decimal total = itens->FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal();
    if (Sql(QString::fromUtf8(Q_Composicao_SQL)).Bind("SEQUENCIAL_PRODUTO", produto).Open().IsEmpty()) {
        MessageDlg(QStringLiteral("Este produto não possui composição!"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    // The components take the replaced item's stored unit kind (the grid shows it as "UN"/"KG"); the
    // item goes only with its components in.
    try {
        platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
            // The insert is keyed by the item being replaced, so it has to run before the deletes.
            // The export and distribution rows keyed by the item go before the item itself.
            Sql(QString::fromUtf8(Ins_ItemComposicao_SQL))
                .Bind("SEQUENCIAL_PEDIDO", pedidoDe(t))
                .Bind("SEQUENCIAL_ITEM_PEDIDO", item)
                .Exec();
            Sql(QString::fromUtf8(Del_ItemPedidoExportacao_SQL)).Bind("sequencial_item_pedido", item).Exec();
            Sql(QString::fromUtf8(Del_ItemDistribuicaoRede_SQL)).Bind("SEQUENCIAL_ITEM_PEDIDO", item).Exec();
            Sql(QStringLiteral("DELETE FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = CAST(:item AS numeric)")).Bind("item", item).Exec();
        });
    } catch (const std::exception& e) {
        MessageDlg(FalhaRefaturamentoItens(e), MsgDlgType::mtError, mbOK);
        return;
    }
    if (!t.MainTable->Editing()) t.MainTable->Edit();
    // Takes out the replaced item's value: a header of 500.00 with an item of 120.00 drops to
    // 380.00. The components' values are not added here.
    cab(t, "VALOR_TOTAL").SetAsDecimal(cab(t, "VALOR_TOTAL").AsDecimal() - total);
    gravaCabecalho(t, contexto);
    t.ReabreItensPedido();
}

}  // namespace orders

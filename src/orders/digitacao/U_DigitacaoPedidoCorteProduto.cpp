/*
 * Shows the order detail's current item and cuts a quantity from it. The read-only edits are bound
 * to the detail form's own data source, so they follow that form's current item without a query
 * here. Each showing adapts the number formats to the item's unit and sets the quantity to cut
 * back to zero. The button, the popup menu and the Enter or Tab key all lead to the same click
 * method, which checks the input, runs the cut in a transaction and closes the form.
 */
#include "orders/digitacao/U_DigitacaoPedidoCorteProduto.h"

#include <QGridLayout>

#include "orders/digitacao/U_DigitacaoPedidoCortes_SQL.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace orders {

using namespace platform::ui;

GlobalForm<TF_DigitacaoPedidoCorteProduto> F_DigitacaoPedidoCorteProduto;

TF_DigitacaoPedidoCorteProduto::TF_DigitacaoPedidoCorteProduto(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_DigitacaoPedidoCorteProduto"));
    setWindowTitle(QStringLiteral("Cortar Produto do Pedido"));
    resize(560, 330);
    ToolBar1->ButtonWidth = 110;
    btnCortarProduto = ToolBar1->AddButton(QStringLiteral("btnCortarProduto"), QStringLiteral("&Cortar Produto"), QStringLiteral("Cortar Produto"));
    PopupMenu3->AddItem(QStringLiteral("CortarProduto1"), QStringLiteral("Cortar Produto"))->OnClick = [this](QObject* s) { btnCortarProdutoClick(s); };
    // The source is taken once, while the form is built, so the detail form must exist by then.
    // Without it the edits are created with no source.
    DataSource* fonte = F_DigitacaoPedidoDetalhe.Assigned() ? F_DigitacaoPedidoDetalhe->DSQ_Item_Pedido : nullptr;
    auto* g = new QGridLayout(Panel_Client);
    int linha = 0;
    // Fills one grid row and then advances linha. That is why the item's name, added after the
    // product code, goes to linha - 1, beside the code.
    auto campo = [&](const char* rotulo, const char* nome, const char* f, bool unidade) {
        g->addWidget(new Label(Panel_Client, QString(), QString::fromUtf8(rotulo)), linha, 0);
        auto* e = new DBEdit(Panel_Client, QString::fromLatin1(nome), fonte, QString::fromLatin1(f));
        e->setReadOnly(true);
        g->addWidget(e, linha, 1);
        if (unidade) {
            auto* u = new DBEdit(Panel_Client, QString(), fonte, QStringLiteral("DESC_UNIDADE"));
            u->setReadOnly(true);
            g->addWidget(u, linha, 2);
        }
        ++linha;
        return e;
    };
    edtCodigoProduto = campo("Produto", "edtCodigoProduto", "CODIGO_PRODUTO", false);
    edtNome = new DBEdit(Panel_Client, QStringLiteral("edtNome"), fonte, QStringLiteral("NOME"));
    edtNome->setReadOnly(true);
    g->addWidget(edtNome, linha - 1, 2);
    edtQuantidade = campo("Quantidade", "edtQuantidade", "QUANTIDADE", true);
    edtValorUnitario = campo("Valor Unitário", "edtValorUnitario", "VALOR_UNITARIO", false);
    edtQuantidadeOriginal = campo("Quantidade Original", "edtQuantidadeOriginal", "QUANTIDADE_ORIGINAL", true);
    edtQuantidadeCorte = campo("Quantidade Já Cortada", "edtQuantidadeCorte", "QUANTIDADE_CORTE", true);
    g->addWidget(new Label(Panel_Client, QString(), QStringLiteral("Quantidade à Cortar")), linha, 0);
    nedtQtdeCortar = new velmo::TNumEdit(Panel_Client, QStringLiteral("nedtQtdeCortar"));
    nedtQtdeCortar->SetShowSeparator(true);
    g->addWidget(nedtQtdeCortar, linha++, 1);
    g->addWidget(new Label(Panel_Client, QString(), QStringLiteral("Justificativa")), linha++, 0);
    mmJustificativa = new Memo(Panel_Client, QStringLiteral("mmJustificativa"));
    g->addWidget(mmJustificativa, linha++, 0, 1, 3);
    // At most 100 characters, as the item keeps them.
    connect(mmJustificativa, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = mmJustificativa->toPlainText();
        // Setting the text raises textChanged again, but the nested call finds 100 characters and
        // stops there. Of 130 pasted characters the first 100 stay.
        if (t.size() > 100) mmJustificativa->setPlainText(t.left(100));
    });
    btnCortarProduto->OnClick = [this](QObject* s) { btnCortarProdutoClick(s); };
    // The handler is tied to the key being pressed, whatever its name says.
    OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { FormKeyUp(s, k, m); };
}

void TF_DigitacaoPedidoCorteProduto::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    if (!F_DigitacaoPedidoDetalhe.Assigned()) return;
    auto* itens = F_DigitacaoPedidoDetalhe->Q_Item_Pedido;
    const QString tipo = itens->FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString();
    // Items in P or KG take three decimals, and other units take whole numbers. The formats are
    // set on the detail form's dataset fields, so they are not private to this form.
    const bool quilos = tipo == QLatin1String("P") || tipo == QLatin1String("KG");
    for (const char* f : {"QUANTIDADE", "QUANTIDADE_ORIGINAL", "QUANTIDADE_CORTE"})
        itens->FieldByName(QString::fromLatin1(f)).DisplayFormat = quilos ? QStringLiteral("###,##0.000") : QStringLiteral("###,##0");
    nedtQtdeCortar->SetDecimals(quilos ? 3 : 0);
    nedtQtdeCortar->SetValue(0);
    for (auto* e : {edtQuantidade, edtQuantidadeOriginal, edtQuantidadeCorte}) e->refresh();
}

void TF_DigitacaoPedidoCorteProduto::btnCortarProdutoClick(QObject*) {
    // The popup menu calls this method directly, so the button's state has to be checked here too.
    if (!btnCortarProduto->isEnabled() || !F_DigitacaoPedidoDetalhe.Assigned()) return;
    auto* itens = F_DigitacaoPedidoDetalhe->Q_Item_Pedido;
    auto campo = [itens](const char* n) { return itens->FieldByName(QString::fromLatin1(n)).AsDecimal(); };
    const rtl::Decimal cortar = rtl::Decimal::fromDouble(nedtQtdeCortar->Value());
    if (cortar.sign() <= 0) {
        MessageDlg(QStringLiteral("A quantidade à cortar deve ser maior que zero!"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    if (mmJustificativa->toPlainText().isEmpty()) {
        MessageDlg(QStringLiteral("A Justificativa deve ser preenchida!"), MsgDlgType::mtInformation, mbOK);
        SetActiveControl(mmJustificativa);
        return;
    }
    // The limit is what is left after earlier cuts. With 50 ordered and 20 already cut, a cut of
    // 30 passes and one of 30.001 is refused.
    if (cortar > campo("QUANTIDADE_ORIGINAL") - campo("QUANTIDADE_CORTE")) {
        MessageDlg(QStringLiteral("Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade Original do item do pedido!"),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    auto& db = platform::db::Database::byName(QStringLiteral("Data_Base"));
    platform::db::EmTransacao(db, [&] {
        // The quantity is bound as the text of the same decimal that passed the checks above, so
        // the value checked is the value sent.
        platform::db::Sql(QString::fromUtf8(Exec_CortaItem_SQL))
            .Bind("SEQUENCIAL_ITEM_PEDIDO", itens->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).Value())
            .Bind("QUANTIDADE", cortar.toString())
            .Bind("JUSTIFICATIVA", mmJustificativa->toPlainText())
            .Open();
    });
    Close();
}

// Enter or Tab starts the cut once a quantity above zero and a justification are filled in. Until
// then the key does nothing here, so the user can move between the two inputs without meeting the
// messages.
void TF_DigitacaoPedidoCorteProduto::FormKeyUp(QObject*, int& key, Qt::KeyboardModifiers) {
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) && nedtQtdeCortar->Value() > 0 &&
        !mmJustificativa->toPlainText().isEmpty())
        btnCortarProduto->Click();
}

}  // namespace orders

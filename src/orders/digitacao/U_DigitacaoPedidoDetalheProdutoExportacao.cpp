/*
 * Ties entry notes to an order item sold for indirect export: a tab lists the lines and a dialog
 * edits one of them. ConfiguraExportacao decides from the configuration and the order's category
 * what is shown, then reads the lines. The line buttons save the item, let the dialog work on the
 * tab's own dataset and read the lines again. Each post passes through antesDeGravar, and
 * validaQuantidadeExpIndireta compares the exported total with the item's quantity. Tab and dialog
 * share the dataset, while the item itself stays in the item screen's MainTable.
 */
#include "orders/digitacao/U_DigitacaoPedidoDetalheProdutoExportacao.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheProdutoExportacao_SQL.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheProduto_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"

namespace orders {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;
using rtl::Decimal;

// Assigned by the ExportacaoItem constructor, so it refers to the dialog of the item screen built
// last.
GlobalForm<TF_DigitacaoPedidoDetalheProdutoExportacao> F_DigitacaoPedidoDetalheProdutoExportacao;

// ---------------------------------------------------------------------------------------------
// The line dialog

TF_DigitacaoPedidoDetalheProdutoExportacao::TF_DigitacaoPedidoDetalheProdutoExportacao(Form* owner, DataSource* linhas) : TF_DetailGrid5(owner) {
    setObjectName(QStringLiteral("F_DigitacaoPedidoDetalheProdutoExportacao"));
    const QString titulo = QStringLiteral("Detalhe Itens Exportação");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(560, 260);
    // The dialog gets the same source as the tab's grid and has no copy of the line: what is typed
    // here goes straight into the tab's dataset.
    ListSource = linhas;
    auto* g = new QGridLayout(Panel_Client);
    int l = 0;
    // Adds one labelled edit per row and moves l on to the next free row. The edits passed with
    // true are read-only because DBEditnotaExit fills their fields from the chosen note.
    auto campo = [&](const char* rotulo, DBEdit*& e, const char* nome, const char* f, bool leitura) {
        g->addWidget(new Label(Panel_Client, QString(), QString::fromUtf8(rotulo)), l, 0);
        e = new DBEdit(Panel_Client, QString::fromLatin1(nome), linhas, QString::fromLatin1(f));
        e->setReadOnly(leitura);
        g->addWidget(e, l++, 1);
    };
    campo("Número R.E.", DBEditRE, "DBEditRE", "NUMERO_RE", false);
    campo("Chave Nota de Entrada", DBEditnota, "DBEditnota", "SEQUENCIAL_NOTA_ENTRADA", false);
    btnNE = new SpeedButton(Panel_Client, QStringLiteral("btnNE"), QStringLiteral("..."));
    // l already points past the field just added: the note key stands on row 1 and l is 2, so l -
    // 1 puts the button beside it. It must therefore follow directly after that campo call.
    g->addWidget(btnNE, l - 1, 2);
    campo("Nota de Entrada", DBTextNota, "DBTextNota", "NOTA_ENTRADA", true);
    campo("Série", DBTextSerie, "DBTextSerie", "SERIE", true);
    campo("Data de Entrada", DBTextData, "DBTextData", "DATA_ENTRADA", true);
    campo("Fornecedor", DBTextFornecedor, "DBTextFornecedor", "FORNECEDOR", true);
    campo("Quantidade Exportada", DBEditqtd, "DBEditqtd", "QUANTIDADE_EXPORTADA", false);
    g->setColumnStretch(1, 1);
    g->setRowStretch(l, 1);
    FirstTabField = DBEditRE;
    btnNE->OnClick = [this](QObject* s) { btnNEClick(s); };
    DBEditnota->OnExit = [this](QObject* s) { DBEditnotaExit(s); };
    DBEditnota->OnKeyDown = [this](QObject*, int& k, Qt::KeyboardModifiers) {
        if (k == Qt::Key_F3) btnNE->Click();
    };
}

// Offers the entry notes for the item's product and writes the chosen key into the line.
// codigoProduto and sequencialItem are not read from the line here: the tab's include and alter
// buttons set them before they open the dialog.
void TF_DigitacaoPedidoDetalheProdutoExportacao::btnNEClick(QObject*) {
    FocaSePuder(DBEditnota);
    auto* p = velmo::F_PesquisaGlobal5.get();
    if (!p || !MainTable) return;
    const QString texto = QString::fromUtf8(Q_NotasExportacao_SQL);
    p->Query->Close();
    p->Query->SetSql(texto);
    p->Query->ParamByName(QStringLiteral("codigo_produto")).setValue(codigoProduto);
    p->Query->ParamByName(QStringLiteral("sequencial_item_pedido")).setValue(sequencialItem);
    const QVariant escolhida = p->Open(texto, 1, 2, 3, velmo::pgSingle);
    // A search closed without a choice leaves the line as it was.
    if (escolhida.isNull() || escolhida.toString().isEmpty()) return;
    // The line must be in edit before the key is written, and DBEditnotaExit also returns at once
    // when it is not.
    if (!MainTable->Editing()) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(escolhida);
    // The key was set by code and not typed, so the exit handler is called directly to load the
    // note's details.
    DBEditnotaExit(DBEditnota);
}

// Looks up the note whose key is in the line and brings its details along. It runs both when the
// user leaves the field and after a search; a line being only viewed, or one without a key, causes
// no lookup.
void TF_DigitacaoPedidoDetalheProdutoExportacao::DBEditnotaExit(QObject*) {
    if (!MainTable || !MainTable->Editing()) return;
    auto f = [this](const char* n) -> Field& { return MainTable->FieldByName(QString::fromLatin1(n)); };
    if (f("SEQUENCIAL_NOTA_ENTRADA").IsNull()) return;
    Sql s(QString::fromUtf8(Q_NotaEntradaExportacao_SQL));
    auto& q = s.Bind("sequencial_nota_entrada", f("SEQUENCIAL_NOTA_ENTRADA").Value()).Open();
    if (q.IsEmpty())
        Recusa(QStringLiteral("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!"), MsgDlgType::mtWarning, nullptr);
    // The details are copied into the line's own fields, so the read-only edits and the grid can
    // show them before the lines are read again.
    for (const char* n : {"NOTA_ENTRADA", "DATA_ENTRADA", "SERIE", "FORNECEDOR"}) f(n).SetValue(q.FieldByName(QString::fromLatin1(n)).Value());
}

// ---------------------------------------------------------------------------------------------
// The tab

ExportacaoItem::ExportacaoItem(TF_DigitacaoPedidoDetalheProduto& tela) : QObject(&tela), tela_(tela) {
    setObjectName(QStringLiteral("Exportacao"));
    Q_ItemPedidoExportacao = new Query(this);
    Q_ItemPedidoExportacao->setObjectName(QStringLiteral("Q_ItemPedidoExportacao"));
    Q_ItemPedidoExportacao->SetSql(QString::fromUtf8(Q_ItemPedidoExportacao_SQL));
    // The three statements are given explicitly, and the dataset reaches them through
    // UpdateObject. Upd_ItemPedidoExportacao is a member, so the pointer stays valid as long as
    // this object lives.
    Q_ItemPedidoExportacao->CachedUpdates = true;
    Upd_ItemPedidoExportacao.InsertSQL = QString::fromUtf8(Upd_ItemPedidoExportacao_Insert_SQL);
    Upd_ItemPedidoExportacao.ModifySQL = QString::fromUtf8(Upd_ItemPedidoExportacao_Modify_SQL);
    Upd_ItemPedidoExportacao.DeleteSQL = QString::fromUtf8(Upd_ItemPedidoExportacao_Delete_SQL);
    Q_ItemPedidoExportacao->UpdateObject = &Upd_ItemPedidoExportacao;
    DS_ItemPedidoExportacao = new DataSource(this, QStringLiteral("DS_ItemPedidoExportacao"), Q_ItemPedidoExportacao);

    // This is the item's source, not the lines' one: the product name and NUMERO_DRAWNBACK belong
    // to the item, and an edit there changes the item record.
    DataSource* fonte = tela.ListSource;
    auto* raiz = new QVBoxLayout(tela.TabSheetExport);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new Label(tela.TabSheetExport, QString(), QStringLiteral("Produto")));
    topo->addWidget(DBTextProdExpo = new DBEdit(tela.TabSheetExport, QStringLiteral("DBTextProdExpo"), fonte, QStringLiteral("NOME")), 1);
    DBTextProdExpo->setReadOnly(true);
    topo->addWidget(new Label(tela.TabSheetExport, QString(), QStringLiteral("Quantidade")));
    topo->addWidget(lblQuantExpt = new Label(tela.TabSheetExport, QStringLiteral("lblQuantExpt"), QStringLiteral("0")));
    topo->addWidget(lblpesoexpr = new Label(tela.TabSheetExport, QStringLiteral("lblpesoexpr"), QStringLiteral("Quilos")));
    topo->addWidget(new Label(tela.TabSheetExport, QString(), QStringLiteral("Drawnback")));
    topo->addWidget(DBEditdrAWN = new DBEdit(tela.TabSheetExport, QStringLiteral("DBEditdrAWN"), fonte, QStringLiteral("NUMERO_DRAWNBACK")));
    raiz->addLayout(topo);
    GroupBoxExp = new GroupBox(tela.TabSheetExport, QStringLiteral("GroupBoxExp"), QStringLiteral("Nota Entrada Referenciada (Exportação Indireta)"));
    auto* grupo = new QHBoxLayout(GroupBoxExp);
    cxGridExportacao = new Grid(GroupBoxExp, QStringLiteral("cxGridExportacao"), DS_ItemPedidoExportacao);
    cxGridExportacao->ReadOnly = true;
    cxGridExportacao->ShowFooter = true;
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    AddColumns(cxGridExportacao, {
        {.Caption = QStringLiteral("Espécie"), .FieldName = QStringLiteral("ESPECIE"), .Width = 50},
        {.Caption = QStringLiteral("Série"), .FieldName = QStringLiteral("SERIE"), .Width = 40},
        {.Caption = QStringLiteral("Documento"), .FieldName = QStringLiteral("NOTA_ENTRADA"), .Width = 70},
        {.Caption = QStringLiteral("Fornecedor"), .FieldName = QStringLiteral("FORNECEDOR"), .Width = 150},
        {.Caption = QStringLiteral("Emissão"), .FieldName = QStringLiteral("DATA_ENTRADA"), .Width = 75},
        {.Caption = QStringLiteral("Qtd. Compra"), .FieldName = QStringLiteral("QUANTIDADE"), .Width = 80, .Alignment = direita},
        {.Caption = QStringLiteral("Qtd. Exportada"), .FieldName = QStringLiteral("QUANTIDADE_EXPORTADA"), .Width = 90, .Alignment = direita},
        {.Caption = QStringLiteral("Nro. RE"), .FieldName = QStringLiteral("NUMERO_RE"), .Width = 80},
    });
    // The footer keeps showing a total of zero, with the same three decimals as the column.
    AddSummaries(cxGridExportacao, {{.Column = QStringLiteral("QUANTIDADE_EXPORTADA"), .Decimals = 3, .EmptyWhenZero = false}});
    grupo->addWidget(cxGridExportacao, 1);
    // The line buttons stand on the panel the show enables by the order's state.
    Panel* botoes = tela.Panel5expindireta;
    auto* lb = new QVBoxLayout(botoes);
    lb->addWidget(btnincluiNEEXP = new SpeedButton(botoes, QStringLiteral("btnincluiNEEXP"), QStringLiteral("Inclui")));
    btnincluiNEEXP->setToolTip(QStringLiteral("Inclui Nota Referenciada"));
    lb->addWidget(btnAlteraItemExp = new SpeedButton(botoes, QStringLiteral("btnAlteraItemExp"), QStringLiteral("Altera")));
    btnAlteraItemExp->setToolTip(QStringLiteral("Altera Nota Relacionada de exportação"));
    lb->addWidget(btnexcluiItemExp = new SpeedButton(botoes, QStringLiteral("btnexcluiItemExp"), QStringLiteral("Exclui")));
    btnexcluiItemExp->setToolTip(QStringLiteral("Exclui Nota Relacionada de Exportação"));
    lb->addStretch();
    // Adding the panel to this layout makes it a child of GroupBoxExp, so the buttons disappear
    // together with the group when the sale is not an indirect export.
    grupo->addWidget(botoes);
    raiz->addWidget(GroupBoxExp, 1);

    // One dialog is built with the tab and used again for every line. It needs the data source
    // created above, and antesDeGravar points to its edits when it refuses a line.
    dialogo = Form::Create<TF_DigitacaoPedidoDetalheProdutoExportacao>(&tela, DS_ItemPedidoExportacao);
    F_DigitacaoPedidoDetalheProdutoExportacao = dialogo;

    // The formats are set again at each open, since they belong to the fields of the opened
    // dataset; FindField lets a column that is absent pass.
    Q_ItemPedidoExportacao->AfterOpen = [](DataSet& d) {
        for (const char* n : {"QUANTIDADE_EXPORTADA", "QUANTIDADE"})
            if (auto* f = d.FindField(QString::fromLatin1(n))) f->DisplayFormat = QStringLiteral("###,###0.000");
    };
    // Completes a new line with what the user does not type: its own key, the item it belongs to
    // and the product's material code. The item's key is copied at this moment, which is why the
    // item is saved before the insert starts. The sequence number is drawn here too, so a
    // cancelled insert leaves a gap in the keys.
    Q_ItemPedidoExportacao->AfterInsert = [this](DataSet& d) {
        d.FieldByName(QStringLiteral("ID_ITEM_PEDIDO_EXPORTACAO")).SetValue(velmo::RetornaSequencia(QStringLiteral("Velmo_Ven.sq_item_pedido_exportacao")));
        d.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetValue(item("SEQUENCIAL_ITEM_PEDIDO").Value());
        d.FieldByName(QStringLiteral("CODIGO_MATERIAL"))
            .SetValue(Sql(QString::fromUtf8(Q_MaterialProduto_SQL)).Bind("codigo_produto", item("CODIGO_PRODUTO").Value()).Value());
    };
    Q_ItemPedidoExportacao->BeforePost = [this](DataSet& d) { antesDeGravar(d); };
    btnincluiNEEXP->OnClick = [this](QObject* s) { btnincluiNEEXPClick(s); };
    btnAlteraItemExp->OnClick = [this](QObject* s) { btnAlteraItemExpClick(s); };
    btnexcluiItemExp->OnClick = [this](QObject* s) { btnexcluiItemExpClick(s); };
}

Field& ExportacaoItem::item(const char* nome) const { return tela_.MainTable->FieldByName(QString::fromLatin1(nome)); }

// Tells whether the item takes part in indirect export. isHidden looks only at the group's own
// flag; isVisible would also be false whenever another tab is in front, and the quantity check
// would then be skipped.
bool ExportacaoItem::indireta() const { return tela_.TabSheetExport->TabVisible() && !GroupBoxExp->isHidden(); }

// Starts with everything hidden and shows parts only as conditions are met, so each early return
// leaves a valid state. There are three outcomes: no tab, the tab without the note group (an EXP
// category that is not indirect), or the tab with the group and its lines. A null configuration
// value converts to 0 and so counts as on.
void ExportacaoItem::ConfiguraExportacao() {
    GroupBoxExp->setVisible(false);
    tela_.TabSheetExport->SetTabVisible(false);
    if (!tela_.MainTable || !F_DigitacaoPedido.Assigned()) return;
    // The export features are on when the configuration's column is 0.
    if (Sql(QString::fromUtf8(Q_UtilizaExportacao_SQL)).Value().toInt() != 0) return;
    Sql s(QString::fromUtf8(Q_CategoriaExportacao_SQL));
    auto& c = s.Bind("sequencial_categoria_pedido", F_DigitacaoPedido->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Value()).Open();
    // A category that is not found is treated like one of another sub-operation: the tab stays
    // hidden.
    if (c.IsEmpty() || c.FieldByName(QStringLiteral("SUB_OPERACAO")).AsString() != QLatin1String("EXP")) return;
    tela_.TabSheetExport->SetTabVisible(true);
    if (c.FieldByName(QStringLiteral("VENDA_EXPORTACAO_INDIRETA")).AsInteger() != 1) return;
    GroupBoxExp->setVisible(true);
    reabre();
    // The field is written only while the item is being edited, and only when it differs, so
    // showing the tab does not change an item that already holds B.
    if (tela_.MainTable->Editing() && item("MODO_EMBARQUE").AsString() != QLatin1String("B")) item("MODO_EMBARQUE").SetAsString(QStringLiteral("B"));
    tela_.AdrockDBRadioGroup2->setEnabled(false);
}

// Reads the lines of the current item from the database again. The parameter is set while the
// query is closed, and the item must already have its key.
void ExportacaoItem::reabre() {
    Q_ItemPedidoExportacao->Close();
    Q_ItemPedidoExportacao->ParamByName(QStringLiteral("sequencial_item_pedido")).setValue(item("SEQUENCIAL_ITEM_PEDIDO").Value());
    Q_ItemPedidoExportacao->Open();
}

// Gives the weight of one unit. The average weight in the item record wins; when it is zero, the
// weight is queried by the item's key, which needs a stored item. If that finds nothing the result
// is zero, and quantities multiplied by it become zero as well.
Decimal ExportacaoItem::pesoUnidade() {
    const Decimal medio = item("PESO_MEDIO").AsDecimal();
    if (!medio.isZero()) return medio;
    const QVariant lido = Sql(QString::fromUtf8(Q_PesoMedioExportacao_SQL)).Bind("sequencial_item_pedido", item("SEQUENCIAL_ITEM_PEDIDO").Value()).Value();
    return lido.isNull() ? Decimal() : Decimal::fromVariant(lido);
}

// Requires the exported total to match the item's quantity exactly, as long as the order is not
// closed and the item is an indirect export. An item of type P compares its quantity as it is;
// other types are converted by weight, so 10 units of 2.5 are compared as 25.
void ExportacaoItem::validaQuantidadeExpIndireta() {
    if (!tela_.MainTable || !indireta() || F_DigitacaoPedido->MainTable->FieldByName(QStringLiteral("FECHADO")).AsInteger() != 0) return;
    const bool quilos = item("TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("P");
    // An item in units counts what it holds now; once shipped, what was shipped.
    const Decimal unidades = item("EXPEDIDO").AsInteger() == 1 ? item("QUANTIDADE_ITEM").AsDecimal() : item("QUANTIDADE").AsDecimal();
    const Decimal quantidade = quilos ? item("QUANTIDADE").AsDecimal() : unidades * pesoUnidade();
    Sql s(QString::fromUtf8(Q_TotalExportado_SQL));
    auto& q = s.Bind("sequencial_item_pedido", item("SEQUENCIAL_ITEM_PEDIDO").Value()).Bind("QTDE", quantidade.toString()).Open();
    const Decimal total = q.FieldByName(QStringLiteral("TOTAL")).AsDecimal();
    // Only the sign of TOTALEXPORTADO is used: zero lets the item pass, above zero is reported as
    // too much and below zero as too little. With an item quantity of 25, lines adding up to 24
    // are refused as "menor".
    const int diferenca = q.FieldByName(QStringLiteral("TOTALEXPORTADO")).AsDecimal().sign();
    if (diferenca == 0) return;
    MessageDlg(QStringLiteral("Atenção! Na aba exportação, a quantidade informada que será exportada está ") +
                   (diferenca > 0 ? QStringLiteral("maior") : QStringLiteral("menor")) +
                   QStringLiteral(" que a quantidade do item do Pedido! Quantidade exportada:") + rtl::FloatToStr(total) +
                   QStringLiteral(", Quantidade do pedido:") + rtl::FloatToStr(quantidade) + QStringLiteral(".  Por Favor verifique!"),
               MsgDlgType::mtError, mbOK);
    // The message has already been shown, so Abort only breaks off the caller. The focus has to be
    // placed before it, because nothing after Abort runs.
    tela_.FocaEditAposMensagem();
    rtl::Abort();
}

void ExportacaoItem::AtualizaQuantidade() {
    // The label lives on the tab: an item without it is not touched.
    if (!tela_.MainTable || !tela_.TabSheetExport->TabVisible()) return;
    if (item("TIPO_UNIDADE_MEDIDA").AsString() == QLatin1String("P")) {
        lblpesoexpr->setText(QStringLiteral("Quilos"));
        lblQuantExpt->setText(rtl::FloatToStr(item("QUANTIDADE").AsDecimal()));
        return;
    }
    // From here on the item is not in kilos, and the label shows its units multiplied by the
    // weight of one.
    Decimal peso = item("PESO_MEDIO").AsDecimal();
    const QString tipo = item("TIPO_UNIDADE_MEDIDA").AsString();
    // Without a weight in the record, it may have to be queried by the item's key, so the item is
    // saved first. The unit is also brought to the single spelling U, the one the order's unit
    // sums compare with.
    if ((tipo == QLatin1String("UN") || tipo == QLatin1String("U")) && peso.isZero()) {
        salvaItem();
        item("TIPO_UNIDADE_MEDIDA").SetAsString(QStringLiteral("U"));
        peso = pesoUnidade();
    }
    lblpesoexpr->setText(QStringLiteral("Unidade"));
    // QUANTIDADE_ITEM is preferred and QUANTIDADE stands in only when it is null; a zero is used
    // as it is. With 12 units and a weight of 2.5 the label shows 30.
    const Decimal unidades = item("QUANTIDADE_ITEM").IsNull() ? item("QUANTIDADE").AsDecimal() : item("QUANTIDADE_ITEM").AsDecimal();
    lblQuantExpt->setText(rtl::FloatToStr(unidades * peso));
}

void ExportacaoItem::salvaItem() {
    // The lines refer to a stored item.
    if (tela_.MainTable->Editing()) {
        tela_.Grava();
        // Saving can take the record out of edit, so it is put back and the user can go on with
        // the item. A record that was not being edited is neither saved nor switched to edit.
        if (!tela_.MainTable->Editing()) tela_.MainTable->Edit();
    }
}

// Runs before each post of a line, whether new or changed. A registration number made only of
// spaces counts as missing, and a quantity of zero or less is refused. The edit at fault goes
// along with each refusal.
void ExportacaoItem::antesDeGravar(DataSet& d) {
    if (d.FieldByName(QStringLiteral("NUMERO_RE")).AsString().trimmed().isEmpty())
        Recusa(QStringLiteral("Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!"), MsgDlgType::mtError, dialogo->DBEditRE);
    if (d.FieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).AsDecimal().sign() <= 0)
        Recusa(QStringLiteral("Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!"), MsgDlgType::mtError, dialogo->DBEditqtd);
}

// The item is saved before anything else, since AfterInsert copies its key into the new line. The
// dialog receives the product and item keys for its note search, and reading the lines afterwards
// shows what was really stored, even if the dialog was cancelled.
void ExportacaoItem::btnincluiNEEXPClick(QObject*) {
    salvaItem();
    dialogo->codigoProduto = item("CODIGO_PRODUTO").Value();
    dialogo->sequencialItem = item("SEQUENCIAL_ITEM_PEDIDO").Value();
    dialogo->NovoRegistro(Q_ItemPedidoExportacao);
    reabre();
}

void ExportacaoItem::btnAlteraItemExpClick(QObject*) {
    if (!Q_ItemPedidoExportacao->Active() || Q_ItemPedidoExportacao->IsEmpty()) return;
    // The line's key is remembered before the save, because saving the item may move the cursor or
    // read the lines again. Locate then returns to the line the user picked, so the dialog does
    // not open on another one.
    const QVariant atual = Q_ItemPedidoExportacao->FieldByName(QStringLiteral("ID_ITEM_PEDIDO_EXPORTACAO")).Value();
    salvaItem();
    Q_ItemPedidoExportacao->Locate(QStringLiteral("ID_ITEM_PEDIDO_EXPORTACAO"), atual);
    dialogo->codigoProduto = item("CODIGO_PRODUTO").Value();
    dialogo->sequencialItem = item("SEQUENCIAL_ITEM_PEDIDO").Value();
    dialogo->AlteraRegistro(Q_ItemPedidoExportacao);
    reabre();
}

// Follows the same path as the change: remember the key, save the item, find the line again. Here
// the Locate matters most, as the deletion acts on the current line. The dialog's product and item
// keys are not set, since no note is searched.
void ExportacaoItem::btnexcluiItemExpClick(QObject*) {
    if (!Q_ItemPedidoExportacao->Active() || Q_ItemPedidoExportacao->IsEmpty()) return;
    const QVariant atual = Q_ItemPedidoExportacao->FieldByName(QStringLiteral("ID_ITEM_PEDIDO_EXPORTACAO")).Value();
    salvaItem();
    Q_ItemPedidoExportacao->Locate(QStringLiteral("ID_ITEM_PEDIDO_EXPORTACAO"), atual);
    dialogo->ExcluiRegistro(Q_ItemPedidoExportacao, true, 0);
    reabre();
}

}  // namespace orders

/*
 * Lets the user write the notes of one load by hand, customer by customer, and add the products of
 * its orders to each note. Creating a note stores its key in nota_saida; the item dialog then
 * inserts rows into the screen's Q_Item_Saida, checks each one against the order before it is
 * posted, and links its boxes afterwards. The dialog keeps no copy of the load, customer or
 * category: it asks the screen for them at each step. Starting the next note, opening the invoiced
 * notes and leaving all run the tax step on the current note first, and leaving also settles
 * orders that ended up without a note.
 */
#include "billing/U_Gera_Nota_Saida.h"

#include <QRegularExpressionValidator>

#include "billing/U_Faturamento.h"
#include "billing/U_Gera_Nota_Saida_SQL.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace billing {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

platform::db::Database& conexao() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

// Reads a typed code with its thousands dots removed: "1.234" gives 1234. Empty text, or text that
// is no number, gives 0, which the callers treat as "not filled in" by testing for values of 0 or
// less.
long long numero(const QString& texto) {
    QString t = texto.trimmed();
    t.remove(u'.');
    return t.toLongLong();
}

// Shows the message, puts the cursor on the field to correct and leaves through rtl::Abort. It
// does not return, so the code after a failed check needs no else branch. A null foco leaves the
// focus where it is.
[[noreturn]] void recusa(const QString& m, QWidget* foco, MsgDlgType tipo = MsgDlgType::mtError) {
    MessageDlg(m, tipo, mbOK);
    if (foco) velmo::FocaControle(foco);
    rtl::Abort();
}

Label* rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, int w) {
    auto* l = new Label(pai, S(nome), texto);
    l->setGeometry(x, y, w, 18);
    return l;
}

// The caption also picks the style. A "..." button is a lookup button: 22 high like the edit
// beside it, and without focus, so that clicking it does not by itself move the focus out of that
// edit. Other captions give a button 26 high that keeps its normal focus policy.
SpeedButton* botao(QWidget* pai, const char* nome, const QString& texto, int x, int y, int w) {
    auto* b = new SpeedButton(pai, S(nome), texto);
    b->setGeometry(x, y, w, texto == QLatin1String("...") ? 22 : 26);
    if (texto == QLatin1String("...")) b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// One format list serves both the order's items and the note's items. Neither query has to contain
// all of the columns: FindField gives null for a missing one and it is skipped.
void formatos(DataSet& ds) {
    const std::pair<const char*, const char*> f[] = {
        {"QUANTIDADE", "0"}, {"VALOR_UNITARIO", ",0.00"}, {"DESCONTO", ",0.000"}, {"VALOR_TOTAL", ",0.00"},
        {"PESO", ",0.00"}, {"TOTAL_PECAS", ",0.000"}, {"VALOR_TOTAL_GERAL", ",0.00"}, {"PESO_TOTAL_GERAL", ",0.00"}};
    for (auto& [campo, formato] : f)
        if (auto* c = ds.FindField(S(campo))) c->DisplayFormat = S(formato);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Item dialog

TF_Gera_Nota_Saida_Produto::TF_Gera_Nota_Saida_Produto(Form* owner, TF_Gera_Nota_Saida* tela)
    : TF_DetailGrid2(owner), tela_(tela) {
    setObjectName(QStringLiteral("F_Gera_Nota_Saida_Produto"));
    const QString titulo = QStringLiteral("Detalhes do Produto");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(520, 200);
    Q_Produto = new Query(this);
    // The edits are bound to the screen's own item source, so what is typed here goes straight
    // into the row being inserted in Q_Item_Saida.
    DataSource* ds = tela->DS_Item_Saida;
    Label1 = rotulo(Panel_Client, "Label1", QStringLiteral("Produto"), 12, 16, 90);
    DBEdit1 = new DBEdit(Panel_Client, QStringLiteral("DBEdit1"), ds, QStringLiteral("CODIGO_PRODUTO"));
    DBEdit1->setGeometry(110, 12, 90, 22);
    b_produto = botao(Panel_Client, "b_produto", QStringLiteral("..."), 202, 12, 24);
    Label4 = rotulo(Panel_Client, "Label4", QStringLiteral("Descrição"), 12, 48, 90);
    DBEdit4 = new DBEdit(Panel_Client, QStringLiteral("DBEdit4"), ds, QStringLiteral("DESCRICAO_PRODUTO"));
    DBEdit4->setGeometry(110, 44, 390, 22);
    // The description is filled in by DBEdit1Exit from the product found; it cannot be typed and
    // takes no focus.
    DBEdit4->SetReadOnly(true);
    DBEdit4->setFocusPolicy(Qt::NoFocus);
    SetColor(DBEdit4, clBtnFace());
    Label2 = rotulo(Panel_Client, "Label2", QStringLiteral("Quantidade"), 12, 80, 90);
    DBEdit2 = new DBEdit(Panel_Client, QStringLiteral("DBEdit2"), ds, QStringLiteral("QUANTIDADE"));
    DBEdit2->setGeometry(110, 76, 120, 22);
    Label3 = rotulo(Panel_Client, "Label3", QStringLiteral("Valor Unitário"), 12, 112, 90);
    DBEdit3 = new DBEdit(Panel_Client, QStringLiteral("DBEdit3"), ds, QStringLiteral("VALOR_UNITARIO"));
    DBEdit3->setGeometry(110, 108, 120, 22);
    setTabOrder(DBEdit1, DBEdit2);
    setTabOrder(DBEdit2, DBEdit3);
    FirstTabField = DBEdit1;

    b_produto->OnClick = [this](QObject* s) { b_produtoClick(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit1->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F3) return;
        key = 0;
        b_produtoClick(s);
    };
    OnShow = [this](QObject* s) { FormShow(s); };
}

// Each showing starts without the leaving flag and without boxes kept from an earlier item. The
// OnCommit hook is set before the inherited FormShow runs, so it is in place before the user can
// confirm anything.
void TF_Gera_Nota_Saida_Produto::FormShow(QObject* sender) {
    sair = false;
    lotes_.clear();
    OnCommit = [this](bool exclusao) { VinculaLotes(exclusao); };
    TF_DetailGrid2::FormShow(sender);
}

void TF_Gera_Nota_Saida_Produto::B_SairClick(QObject* sender) {
    // Set before the inherited close, because leaving can fire the exit event of the product code.
    // DBEdit1Exit returns at once while this flag is on, so a half-typed code does not stop the
    // user from leaving with a refusal.
    sair = true;
    TF_DetailGrid2::B_SairClick(sender);
}

// Offers the products of the current load. A cancelled search gives an invalid or null value and
// leaves the row untouched. After a choice the exit handler is called directly, since a value set
// by code does not make the edit lose focus.
void TF_Gera_Nota_Saida_Produto::b_produtoClick(QObject*) {
    const QVariant escolhido = velmo::PesquisaPalavras(Q_GNS_PesquisaProduto_SQL, {{"SEQUENCIAL_ROMANEIO", tela_->romaneio()}});
    if (!escolhido.isValid() || escolhido.isNull()) return;
    DataSet& item = *tela_->Q_Item_Saida;
    if (!item.Editing()) item.Edit();
    item.FieldByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(escolhido);
    DBEdit1Exit(DBEdit1);
}

// What may still go on a note: the quantity of the product row in Q_Produto less what the note
// query returns for the same load, product and order item. With 100 in the order and 60 returned,
// 40 remain; a null result counts as 0. Q_Produto must be open on a row, so DBEdit1Exit has to
// have run first.
double TF_Gera_Nota_Saida_Produto::saldo() {
    Sql naNota(S(Q_GNS_ProdutoNota_SQL));
    naNota.Bind("SEQUENCIAL_ROMANEIO", tela_->romaneio());
    naNota.Bind("SEQUENCIAL_PRODUTO", Q_Produto->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value());
    naNota.Bind("SEQUENCIAL_ITEM_PEDIDO", Q_Produto->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsInteger());
    return Q_Produto->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() - naNota.Value().toDouble();
}

void TF_Gera_Nota_Saida_Produto::DBEdit1Exit(QObject*) {
    DataSet& item = *tela_->Q_Item_Saida;
    auto& codigo = item.FieldByName(QStringLiteral("CODIGO_PRODUTO"));
    // The lookup runs for a real code while the quantity is still 0, as AfterInsert leaves it.
    // Once a quantity is there, passing through the code field again does not overwrite the
    // quantity, price and discount the user may have changed.
    if (codigo.IsNull() || codigo.AsInteger() == 0 || sair ||
        item.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() != 0)
        return;
    Q_Produto->Close();
    // The statement is chosen at each lookup because the two kinds of load find their products
    // differently; both texts take the same two parameters.
    Q_Produto->SetSql(S(tela_->distribuirC() ? Q_GNS_ProdutoDistribuir_SQL : Q_GNS_Produto_SQL));
    Q_Produto->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsInteger(tela_->romaneio());
    Q_Produto->ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsInteger(codigo.AsInteger());
    Q_Produto->Open();
    if (Q_Produto->IsEmpty()) recusa(QStringLiteral("Este produto não pertence a este pedido! "), DBEdit1);
    if (!item.Editing()) item.Edit();
    const auto campo = [this](const char* nome) { return Q_Produto->FieldByName(S(nome)).Value(); };
    item.FieldByName(QStringLiteral("DESCRICAO_PRODUTO")).SetValue(campo("NOME"));
    item.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetValue(campo("SEQUENCIAL_PRODUTO"));
    item.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetValue(campo("SEQUENCIAL_ITEM_PEDIDO"));
    // The unit is compared without blanks and in upper case: " kg " gives P, while any other unit,
    // or none, gives U.
    item.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))
        .SetAsString(campo("CODIGO_UNIDADE_MEDIDA").toString().trimmed().toUpper() == QLatin1String("KG") ? QStringLiteral("P")
                                                                                                     : QStringLiteral("U"));
    // Proposes the whole remaining balance, which the user may lower. It relies on the row of
    // Q_Produto opened above.
    item.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(saldo());
    QVariant preco = campo("VALOR");
    // The order's price stands unless the box is ticked, the configuration TABELA_PAUTA is not
    // zero and the table has a value for the product. With an order price of 10 and a table value
    // of 12 the item gets 12; without a table value it stays at 10.
    if (tela_->CheckBox1->Checked() && velmo::RetornaConfig(QStringLiteral("TABELA_PAUTA")).toLongLong() != 0) {
        Sql pauta(S(Q_GNS_ValorPauta_SQL));
        pauta.Bind("SEQUENCIAL_PRODUTO", campo("SEQUENCIAL_PRODUTO"));
        const QVariant p = pauta.Value();
        if (p.isValid() && !p.isNull()) preco = p;
    }
    item.FieldByName(QStringLiteral("VALOR_UNITARIO")).SetValue(preco);
    item.FieldByName(QStringLiteral("DESCONTO")).SetValue(campo("DESCONTO"));
}

// Runs from the screen's BeforePost hook, before the row is accepted. Each refusal raises, so
// nothing after it is filled in. When all checks pass, it completes the fields the user does not
// type: tax codes, table price and net weight.
void TF_Gera_Nota_Saida_Produto::Q_Item_SaidaBeforePost(DataSet& ds) {
    if (!Q_Produto->Active() || Q_Produto->IsEmpty()) recusa(QStringLiteral("Este produto não pertence a este pedido! "), DBEdit1);
    const double quantidade = ds.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    // The balance is read again here, since the quantity proposed on leaving the code field can
    // have been edited. Taking exactly the balance is allowed: with 40 free, 40 passes and 41 is
    // refused.
    const double livre = saldo();
    if (quantidade > livre)
        recusa(QStringLiteral("Quantidade maior que a existente no pedido!  O Saldo Atual o este produto é ") + rtl::FloatToStr(livre),
               DBEdit2, MsgDlgType::mtInformation);
    const QVariant produto = ds.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value();
    // The tax situation and the nature of operation depend on the product, the category typed on
    // the screen and the customer together. Without a matching row both fields would stay empty,
    // so the item is refused.
    Sql grupo(S(Q_GNS_GrupoIcms_SQL));
    grupo.Bind("SEQUENCIAL_PRODUTO", produto);
    grupo.Bind("SEQUENCIAL_CATEGORIA_PEDIDO", tela_->categoria());
    grupo.Bind("CODIGO_CLIENTE", tela_->cliente());
    Query& g = grupo.Open();
    if (g.IsEmpty())
        recusa(QStringLiteral("Não existe Item Grupo ICMS cadastrado para o produto e categoria informada ! "), DBEdit1);
    ds.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).SetValue(g.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).Value());
    ds.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).SetValue(g.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).Value());

    Sql pauta(S(Q_GNS_ValorPauta_SQL));
    pauta.Bind("SEQUENCIAL_PRODUTO", produto);
    const QVariant preco = pauta.Value();
    auto& valorPauta = ds.FieldByName(QStringLiteral("VALOR_UNITARIO_PAUTA"));
    // Without a table price the field becomes 0, whatever it held; with one, it is filled only
    // while still null, so a value already there is kept. This does not depend on the "Utiliza
    // Pauta" box, which affects VALOR_UNITARIO alone.
    if (!preco.isValid() || preco.isNull()) valorPauta.SetAsFloat(0);
    else if (valorPauta.IsNull()) valorPauta.SetValue(preco);

    // The boxes of every selection (components, own, substitutes) in one statement; all of
    // them are linked to the item.
    Sql lotes(S(Q_GNS_Lotes_SQL));
    lotes.Bind("SEQUENCIAL_ROMANEIO", tela_->romaneio());
    lotes.Bind("SEQUENCIAL_PRODUTO", produto);
    lotes.Bind("SEQUENCIAL_ITEM_PEDIDO", ds.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsInteger());
    lotes.Bind("QUANTIDADE", quantidade);
    // Tells the statement which kind of load this is, so that a single text covers both ways of
    // choosing the boxes.
    lotes.Bind("POR_PRODUTO", tela_->distribuirC());
    Query& l = lotes.Open();
    QStringList ids;
    for (l.First(); !l.Eof(); l.Next()) ids << l.FieldByName(QStringLiteral("ID_ITEM_PEDIDO_LOTE")).AsString();
    // The sums are columns of the result and are not added up in the loop. They are read once,
    // from the row on which the loop left the cursor, so the query has to carry the totals on that
    // row. An empty result gives 0.
    const double bruto = l.IsEmpty() ? 0 : l.FieldByName(QStringLiteral("SOMA_PESO")).AsFloat();
    const double embalagem = l.IsEmpty() ? 0 : l.FieldByName(QStringLiteral("SOMA_PESO_EMBALAGEM")).AsFloat();
    // Builds a database array literal: the boxes 5 and 9 become {5,9}, and no boxes become {}. It
    // is kept in lotes_ because the linking happens later, in VinculaLotes.
    lotes_ = QStringLiteral("{") + ids.join(u',') + QStringLiteral("}");
    // The item's weight is net: a gross sum of 25.5 with 1.5 of packaging gives 24.
    ds.FieldByName(QStringLiteral("PESO")).SetAsFloat(bruto - embalagem);
    // VinculaLotes takes the item key from the screen and not from the dataset, so it must be
    // stored here before the post goes on.
    tela_->item_saida_produto = ds.FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).AsFloat();
}

// Called through OnCommit after the dialog has written its change. For an added item it links the
// boxes chosen in Q_Item_SaidaBeforePost and then has the note's totals worked out again. A
// deletion needs neither step here and returns at once.
void TF_Gera_Nota_Saida_Produto::VinculaLotes(bool exclusao) {
    if (exclusao) return;
    Sql vincula(S(Q_GNS_VinculaLotes_SQL));
    // The keys are held as floating-point numbers in the screen and are cast to integers for
    // binding.
    vincula.Bind("ID_ITEM_SAIDA_PRODUTO", (long long)tela_->item_saida_produto);
    // An empty string is not a valid array literal, so it is replaced by the empty array, which
    // links nothing.
    vincula.Bind("LOTES", lotes_.isEmpty() ? QStringLiteral("{}") : lotes_);
    vincula.Exec();
    Sql totais(S(Q_GNS_Totais_SQL));
    totais.Bind("SEQUENCIAL_NOTA_SAIDA", (long long)tela_->nota_saida);
    totais.Exec();
}

// ---------------------------------------------------------------------------------------------
// Screen

TF_Gera_Nota_Saida::TF_Gera_Nota_Saida(Form* owner) : TF_Single_Form(owner) {
    setObjectName(QStringLiteral("F_Gera_Nota_Saida"));
    const QString titulo = QStringLiteral("Gera Nota Fiscal");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(820, 620);

    b_nova_nota = ToolBar1->AddButton(QStringLiteral("b_nova_nota"), QStringLiteral("&Nova Nota"), QStringLiteral("Encerra a nota e prepara a próxima"));
    b_detalhes = ToolBar1->AddButton(QStringLiteral("b_detalhes"), QStringLiteral("&Detalhes"), QStringLiteral("Notas faturadas"));
    ToolBar1->PlaceInOrder();
    GerarNota1 = PopupMenu3->AddItem(QStringLiteral("GerarNota1"), QStringLiteral("Gerar Nota"), QKeySequence(Qt::Key_F9));

    Q_Pedido = new Query(this);
    Q_Pedido->SetSql(S(Q_GNS_Pedido_SQL));
    Q_Item_Pedido = new Query(this);
    Q_Item_Pedido->SetSql(S(Q_GNS_ItemPedido_SQL));
    Q_Item_Saida = new Query(this);
    Q_Item_Saida->SetSql(S(Q_GNS_ItemSaida_SQL));
    // Changes are cached and written by the statements of Upd_Item_Saida. An insert and a delete
    // text are given but none for updating, which fits the buttons: an item is changed by removing
    // it and adding it again.
    Q_Item_Saida->CachedUpdates = true;
    Upd_Item_Saida.InsertSQL = S(Upd_GNS_ItemSaida_Insert_SQL);
    Upd_Item_Saida.DeleteSQL = S(Upd_GNS_ItemSaida_Delete_SQL);
    Q_Item_Saida->UpdateObject = &Upd_Item_Saida;
    Q_Peso_Romaneio = new Query(this);
    Q_Peso_Romaneio->SetSql(S(Q_GNS_PesoRomaneio_SQL));
    Q_Item_Pedido->AfterOpen = formatos;
    // The totals under the grid come from columns of the item query itself and are not summed
    // here. The formats go first because DisplayText uses them; an empty list has no row to read,
    // so fixed zeros are shown.
    Q_Item_Saida->AfterOpen = [this](DataSet& ds) {
        formatos(ds);
        const bool vazio = ds.IsEmpty();
        Label_TotalPecas->setText(vazio ? QStringLiteral("0") : ds.FieldByName(QStringLiteral("TOTAL_PECAS")).DisplayText());
        Label_TotalQuilos->setText(vazio ? QStringLiteral("0,00") : ds.FieldByName(QStringLiteral("PESO_TOTAL_GERAL")).DisplayText());
    };
    // Gives the new row its key and ties it to the note that is open. The zero quantity matters
    // beyond display: DBEdit1Exit fills in the product only while the quantity is 0.
    Q_Item_Saida->AfterInsert = [this](DataSet& ds) {
        ds.FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"))
            .SetAsInteger(velmo::RetornaSequencia(QStringLiteral("VELMO_VEN.SQ_ITEM_SAIDA_PRODUTO")));
        ds.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsInteger((long long)nota_saida);
        for (const char* zero : {"VALOR_UNITARIO", "QUANTIDADE", "DESCONTO"}) ds.FieldByName(S(zero)).SetAsFloat(0);
    };
    // After an item is posted the order list moves on to the next product. AtualizaListas
    // remembers the row it finds there, so the move survives the refresh that follows the dialog.
    Q_Item_Saida->AfterPost = [this](DataSet&) { Q_Item_Pedido->Next(); };
    Q_Peso_Romaneio->AfterOpen = [this](DataSet& ds) {
        if (auto* c = ds.FindField(QStringLiteral("PESO"))) c->DisplayFormat = QStringLiteral(",0.00");
        Label_PesoDistribuido->setText(QStringLiteral("Peso Total Distribuído: ") + ds.FieldByName(QStringLiteral("PESO")).DisplayText());
    };
    DS_Item_Pedido = new DataSource(this, QStringLiteral("DS_Item_Pedido"), Q_Item_Pedido);
    DS_Item_Saida = new DataSource(this, QStringLiteral("DS_Item_Saida"), Q_Item_Saida);

    QWidget* c = Panel_Client;
    rotulo(c, "Label1", QStringLiteral("Emissão"), 12, 12, 60);
    AdrockDateTimeEdit2 = new DateEdit(c, QStringLiteral("AdrockDateTimeEdit2"));
    AdrockDateTimeEdit2->setGeometry(76, 8, 100, 22);
    rotulo(c, "Label2", QStringLiteral("Saída"), 192, 12, 50);
    AdrockDateTimeEdit1 = new DateEdit(c, QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit1->setGeometry(244, 8, 100, 22);
    rotulo(c, "Label3", QStringLiteral("Romaneio"), 364, 12, 60);
    Label_Romaneio = rotulo(c, "Label_Romaneio", QString(), 428, 12, 100);
    rotulo(c, "Label5", QStringLiteral("Cliente"), 12, 44, 60);
    Edit2 = new Edit(c, QStringLiteral("Edit2"));
    Edit2->setGeometry(76, 40, 80, 22);
    // Digits and dots, at most 15 characters, so the code fits a 64-bit integer once numero has
    // dropped the dots.
    Edit2->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\d.]{0,15}")), Edit2));
    b_cliente = botao(c, "b_cliente", QStringLiteral("..."), 158, 40, 24);
    Label4 = rotulo(c, "Label4", QString(), 188, 44, 360);
    rotulo(c, "Label6", QStringLiteral("Categoria Nota"), 12, 76, 90);
    Edit3 = new Edit(c, QStringLiteral("Edit3"));
    Edit3->setGeometry(106, 72, 50, 22);
    Edit3->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,12}")), Edit3));
    b_categoria = botao(c, "b_categoria", QStringLiteral("..."), 158, 72, 24);
    Label7 = rotulo(c, "Label7", QString(), 188, 76, 300);
    b_executa = botao(c, "b_executa", QStringLiteral("&Gerar Nota"), 560, 40, 100);
    rotulo(c, "Label9", QStringLiteral("Número"), 560, 76, 50);
    Label8 = rotulo(c, "Label8", QString(), 614, 76, 100);
    CheckBox1 = new CheckBox(c, QStringLiteral("CheckBox1"), QStringLiteral("Utiliza Pauta"));
    CheckBox1->setGeometry(680, 40, 120, 22);
    CheckBox1->SetChecked(true);

    DBGrid1 = new DBGrid(c, QStringLiteral("DBGrid1"), DS_Item_Pedido);
    DBGrid1->setGeometry(8, 104, 700, 190);
    // Both grids are for viewing; items change through the add and remove buttons, so the dialog's
    // checks cannot be passed by.
    DBGrid1->ReadOnly = true;
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    AddColumns(DBGrid1, {{.Caption = QStringLiteral("Produto"), .FieldName = QStringLiteral("CODIGO_PRODUTO"), .Width = 70},
                         {.Caption = QStringLiteral("Descrição"), .FieldName = QStringLiteral("NOME"), .Width = 300},
                         {.Caption = QStringLiteral("Unidade"), .FieldName = QStringLiteral("CODIGO_UNIDADE_MEDIDA"), .Width = 60},
                         {.Caption = QStringLiteral("Quantidade"), .FieldName = QStringLiteral("QUANTIDADE"), .Width = 100, .Alignment = direita},
                         {.Caption = QStringLiteral("Peso"), .FieldName = QStringLiteral("PESO"), .Width = 100, .Alignment = direita}});
    b_adiciona = botao(c, "b_adiciona", QStringLiteral("&Adiciona"), 716, 104, 90);
    b_remove = botao(c, "b_remove", QStringLiteral("&Remove"), 716, 134, 90);

    DBGrid2 = new DBGrid(c, QStringLiteral("DBGrid2"), DS_Item_Saida);
    DBGrid2->setGeometry(8, 302, 798, 200);
    DBGrid2->ReadOnly = true;
    AddColumns(DBGrid2, {{.Caption = QStringLiteral("Produto"), .FieldName = QStringLiteral("CODIGO_PRODUTO"), .Width = 70},
                         {.Caption = QStringLiteral("Descrição"), .FieldName = QStringLiteral("DESCRICAO_PRODUTO"), .Width = 230},
                         {.Caption = QStringLiteral("Unidade"), .FieldName = QStringLiteral("DESCRICAO_TIPO_UNIDADE"), .Width = 60},
                         {.Caption = QStringLiteral("Quantidade"), .FieldName = QStringLiteral("QUANTIDADE"), .Width = 80, .Alignment = direita},
                         {.Caption = QStringLiteral("Peso"), .FieldName = QStringLiteral("PESO"), .Width = 80, .Alignment = direita},
                         {.Caption = QStringLiteral("Valor Unitário"), .FieldName = QStringLiteral("VALOR_UNITARIO"), .Width = 90, .Alignment = direita},
                         {.Caption = QStringLiteral("Desconto"), .FieldName = QStringLiteral("DESCONTO"), .Width = 70, .Alignment = direita},
                         {.Caption = QStringLiteral("Valor Total"), .FieldName = QStringLiteral("VALOR_TOTAL"), .Width = 90, .Alignment = direita}});
    rotulo(c, "Label10", QStringLiteral("Total Peças"), 8, 512, 80);
    Label_TotalPecas = rotulo(c, "Label_TotalPecas", QStringLiteral("0"), 90, 512, 90);
    rotulo(c, "Label11", QStringLiteral("Total Quilos"), 190, 512, 80);
    Label_TotalQuilos = rotulo(c, "Label_TotalQuilos", QStringLiteral("0,00"), 272, 512, 100);
    Label_PesoDistribuido = rotulo(c, "Label_PesoDistribuido", QString(), 420, 512, 380);
    Label_PesoDistribuido->setStyleSheet(QStringLiteral("color: red;"));

    setTabOrder(AdrockDateTimeEdit2, AdrockDateTimeEdit1);
    setTabOrder(AdrockDateTimeEdit1, Edit2);
    setTabOrder(Edit2, Edit3);
    LigaPesquisaF3(Edit2, b_cliente);
    LigaPesquisaF3(Edit3, b_categoria);
    b_cliente->OnClick = [this](QObject* s) { b_clienteClick(s); };
    b_categoria->OnClick = [this](QObject* s) { b_categoriaClick(s); };
    Edit2->OnExit = [this](QObject* s) { Edit2Exit(s); };
    Edit3->OnExit = [this](QObject* s) { Edit3Exit(s); };
    b_executa->OnClick = [this](QObject* s) { b_executaClick(s); };
    // The F9 menu item goes through the button and respects its state: nothing happens while a
    // note is open or when the load has no orders.
    GerarNota1->OnClick = [this](QObject*) {
        if (b_executa->isEnabled()) b_executa->Click();
    };
    b_adiciona->OnClick = [this](QObject* s) { b_adicionaClick(s); };
    b_remove->OnClick = [this](QObject* s) { b_removeClick(s); };
    b_nova_nota->OnClick = [this](QObject* s) { b_nova_notaClick(s); };
    b_detalhes->OnClick = [this](QObject* s) { b_detalhesClick(s); };
}

// Keeps a reference to the caller's load list, not the load's number. The load of this screen is
// therefore whichever row that list stands on at the time of asking.
void TF_Gera_Nota_Saida::Recebe(const velmo::telas::GeraNotasRomaneio& pedido) {
    Q_Romaneio = pedido.lista;
    DataFaturamento = pedido.dataFaturamento;
}

// Gives 0 when there is no list, or it is closed or empty. The two methods below test this result
// first, which also keeps them from reading a missing list.
long long TF_Gera_Nota_Saida::romaneio() const {
    return Q_Romaneio && Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()
               ? Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger()
               : 0;
}
long long TF_Gera_Nota_Saida::empresa() const {
    return romaneio() ? Q_Romaneio->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger() : 0;
}
bool TF_Gera_Nota_Saida::distribuirC() const {
    return romaneio() && Q_Romaneio->FieldByName(QStringLiteral("DISTRIBUIR")).AsString() == QLatin1String("C");
}
// The order under the cursor of Q_Pedido, or 0 without one. FormShow leaves that cursor on the
// last order for a load of kind C and on the first one otherwise; b_executaClick passes this order
// to the new note.
long long TF_Gera_Nota_Saida::pedido() const {
    return Q_Pedido->Active() && !Q_Pedido->IsEmpty() ? Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger() : 0;
}
long long TF_Gera_Nota_Saida::cliente() const { return numero(Edit2->text()); }
long long TF_Gera_Nota_Saida::categoria() const { return numero(Edit3->text()); }

void TF_Gera_Nota_Saida::FormShow(QObject* sender) {
    TF_Single_Form::FormShow(sender);
    // When no data came through Recebe, the list and the date are taken from the billing screen,
    // if it is open. Which of its two date fields counts depends on its billing-date control
    // parameter.
    if (!Q_Romaneio && F_Faturamento) Q_Romaneio = F_Faturamento->Q_Romaneio;
    if (!DataFaturamento.isValid() && F_Faturamento)
        DataFaturamento = F_Faturamento->parametroControleDataFaturamento() == 1 ? F_Faturamento->AdrockDateTimeEdit3_new->Date()
                                                                                : F_Faturamento->AdrockDateTimeEdit3->Date();
    Label_Romaneio->setText(romaneio() ? QString::number(romaneio()) : QString());
    {
        Sql p(S(Q_GNS_Parametros_SQL));
        p.Bind("CODIGO_EMPRESA", velmo::RetornaEmpresa());
        Query& q = p.Open();
        utiliza_nfe = q.IsEmpty() ? 0 : int(q.FieldByName(QStringLiteral("UTILIZA_NFE")).AsInteger());
        tipo_ambiente = q.IsEmpty() ? 0 : int(q.FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")).AsInteger());
    }
    Q_Pedido->Close();
    Q_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsInteger(romaneio());
    Q_Pedido->Open();
    b_executa->setEnabled(!Q_Pedido->IsEmpty());
    // The text must be set before AtualizaListas opens the query at the end of this method.
    Q_Item_Pedido->SetSql(S(distribuirC() ? Q_GNS_ItemPedidoDistribuir_SQL : Q_GNS_ItemPedido_SQL));
    // In a load of kind C the table price is compulsory, so the box is ticked and locked. The
    // agents of all the load's orders go into the selection list under key 0, which is emptied
    // first so that keys of an earlier use do not remain.
    if (distribuirC()) {
        CheckBox1->SetChecked(true);
        CheckBox1->setEnabled(false);
        velmo::LimpaClausulaIn(0);
        QList<long long> agentes;
        for (Q_Pedido->First(); !Q_Pedido->Eof(); Q_Pedido->Next()) {
            const platform::db::Field& agente = Q_Pedido->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"));
            // An order without an agent has no key to give: refused as the single insert refuses it.
            if (agente.IsNull()) velmo::InsereClausulaIn(0, agente.Value());
            agentes << agente.AsInteger();
        }
        velmo::InsereClausulaInNumeros(0, agentes);
        Q_Pedido->Last();
    } else {
        Q_Pedido->First();
    }
    // No note is open yet. The refresh at the end reads the items with this 0, so the value has to
    // be set before it.
    nota_saida = 0;
    AdrockDateTimeEdit1->SetDate(DataFaturamento);
    AdrockDateTimeEdit2->SetDate(DataFaturamento);
    b_adiciona->setEnabled(false);
    b_remove->setEnabled(false);
    b_nova_nota->setEnabled(false);
    const QString codigo = Q_Pedido->IsEmpty() ? QString() : Q_Pedido->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString();
    Edit2->setText(codigo);
    Label4->setText(QString());
    // An order without a customer, or with code 0, leaves the name blank and saves the query.
    if (!codigo.isEmpty() && codigo != QLatin1String("0")) {
        Sql nome(S(Q_GNS_NomeCliente_SQL));
        nome.Bind("CODIGO_ENTIDADE", codigo.toLongLong());
        Label4->setText(nome.Text());
    }
    Edit3->setText(Q_Pedido->IsEmpty() ? QString() : Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsString());
    Label7->setText(Q_Pedido->IsEmpty() ? QString() : Q_Pedido->FieldByName(QStringLiteral("DESCRICAO_CATEGORIA")).AsString());
    SetActiveControl(Edit2);
    AtualizaListas();
}

void TF_Gera_Nota_Saida::abreItensNota() {
    Q_Item_Saida->Close();
    Q_Item_Saida->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsInteger((long long)nota_saida);
    Q_Item_Saida->Open();
}

// Reopens the order's items, the note's items and the distributed weight, using the current load
// and nota_saida. It runs after each change made through this screen, so a new action that alters
// items should end here too.
void TF_Gera_Nota_Saida::AtualizaListas() {
    // The current product is remembered before closing, since reopening puts the cursor back at
    // the start; Locate then returns to it. On the first opening there is nothing to remember and
    // the value stays invalid.
    const QVariant atual = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty()
                               ? Q_Item_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value()
                               : QVariant();
    Q_Item_Pedido->Close();
    Q_Item_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsInteger(romaneio());
    Q_Item_Pedido->Open();
    if (atual.isValid()) Q_Item_Pedido->Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), atual);
    abreItensNota();
    // The next note can be started only once this one has at least one item.
    b_nova_nota->setEnabled(!Q_Item_Saida->IsEmpty());
    Q_Peso_Romaneio->Close();
    Q_Peso_Romaneio->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsInteger(romaneio());
    Q_Peso_Romaneio->Open();
}

void TF_Gera_Nota_Saida::b_clienteClick(QObject*) {
    velmo::FocaControle(Edit2);
    const long long representante =
        Q_Pedido->IsEmpty() ? 0 : Q_Pedido->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsInteger();
    // The search gets the agent of the current order and the kind of load, "C" or an empty text,
    // so that one statement serves both. As in the product search, a cancelled choice changes
    // nothing.
    const QVariant escolhido = velmo::PesquisaPalavras(Q_GNS_PesquisaCliente_SQL, {{"CODIGO_REPRESENTANTE", representante},
                                                                    {"DISTRIBUIR", distribuirC() ? QStringLiteral("C") : QString()}});
    if (!escolhido.isValid() || escolhido.isNull()) return;
    Edit2->setText(escolhido.toString());
    Edit2Exit(Edit2);
}

// The old name is cleared before the lookup, so a missing or unknown code does not keep the name
// of the previous customer. Edit3Exit treats the category the same way.
void TF_Gera_Nota_Saida::Edit2Exit(QObject*) {
    Label4->setText(QString());
    if (cliente() <= 0) return;
    Sql nome(S(Q_GNS_NomeCliente_SQL));
    nome.Bind("CODIGO_ENTIDADE", cliente());
    Label4->setText(nome.Text());
}

void TF_Gera_Nota_Saida::b_categoriaClick(QObject*) {
    velmo::FocaControle(Edit3);
    const QVariant escolhido = velmo::PesquisaPalavras(Q_GNS_PesquisaCategoria_SQL, {});
    if (!escolhido.isValid() || escolhido.isNull()) return;
    Edit3->setText(escolhido.toString());
    Edit3Exit(Edit3);
}

void TF_Gera_Nota_Saida::Edit3Exit(QObject*) {
    Label7->setText(QString());
    if (categoria() <= 0) return;
    Sql d(S(Q_GNS_DescricaoCategoria_SQL));
    d.Bind("SEQUENCIAL_CATEGORIA_PEDIDO", categoria());
    Label7->setText(d.Text());
}

// Checks the entries, creates the note and opens the item dialog. The checks that refuse come
// first, then the question the user can answer, and the writing last, so a refusal or a "No"
// leaves the database unchanged.
void TF_Gera_Nota_Saida::b_executaClick(QObject*) {
    if (cliente() <= 0 || categoria() <= 0 || !AdrockDateTimeEdit1->Date().isValid() || !AdrockDateTimeEdit2->Date().isValid())
        recusa(QStringLiteral("É necessário digitar os parâmetros corretamente! "), Edit2);
    {
        Sql bloqueio(S(Q_GNS_Bloqueio_SQL));
        bloqueio.Bind("CODIGO_CLIENTE", cliente());
        if (bloqueio.Text() == QLatin1String("B"))
            recusa(QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"), Edit2);
    }
    {
        Sql p(S(Q_GNS_Parametros_SQL));
        p.Bind("CODIGO_EMPRESA", empresa());
        Query& q = p.Open();
        // The Sintegra consultation is demanded only when the parameter of the load's company is
        // 1; a company without a parameter row skips the check.
        if (!q.IsEmpty() && q.FieldByName(QStringLiteral("CONSULTA_SINTEGRA_MARCHANT")).AsInteger() == 1) {
            Sql sintegra(S(Q_GNS_Sintegra_SQL));
            sintegra.Bind("CODIGO_CLIENTE", cliente());
            sintegra.Bind("SEQUENCIAL_PEDIDO", pedido());
            if (sintegra.Value().toLongLong() == 0)
                recusa(QStringLiteral("Cliente sem consulta no Sintegra para este Pedido!"), Edit2);
        }
    }
    // The second date field is the issue date and the first one the exit date, the reverse of what
    // their numbers suggest. Both are sent as midnight of the chosen day.
    const QDateTime emissao(AdrockDateTimeEdit2->Date(), QTime(0, 0));
    const QDateTime saida(AdrockDateTimeEdit1->Date(), QTime(0, 0));
    {
        Sql existe(S(Q_GNS_NotaNaData_SQL));
        existe.Bind("CODIGO_CLIENTE", cliente());
        existe.Bind("DATA_EMISSAO", emissao);
        // An earlier note for the customer on this date is not forbidden, it just needs a
        // confirmation. Any answer other than "Yes" stops here.
        if (existe.Value().toLongLong() > 0 &&
            MessageDlg(QStringLiteral("Já existe Nota para o cliente nesta data! Deseja continuar?"), MsgDlgType::mtConfirmation,
                       mbYes | mbNo) != mrYes)
            return;
    }
    // Numbered and written in one transaction, committed at once.
    auto& db = conexao();
    // A transaction already open is used instead of starting a second one; the commit below then
    // ends it together with whatever it already held.
    if (!db.inTransaction()) db.startTransaction();
    try {
        Sql cria(S(Q_GNS_CriaNota_SQL));
        cria.Bind("SEQUENCIAL_ROMANEIO", romaneio());
        cria.Bind("SEQUENCIAL_PEDIDO", pedido());
        cria.Bind("CODIGO_CLIENTE", cliente());
        cria.Bind("SEQUENCIAL_CATEGORIA_PEDIDO", categoria());
        cria.Bind("DATA_SAIDA", saida);
        cria.Bind("DATA_EMISSAO", emissao);
        Query& q = cria.Open();
        // The statement returns both the key, which the items will refer to, and the number shown
        // to the user.
        nota_saida = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
        Label8->setText(q.FieldByName(QStringLiteral("NOTA_SAIDA")).AsString());
        db.commit();
    } catch (...) {
        if (db.inTransaction()) db.rollback();
        throw;
    }
    Q_Item_Pedido->First();
    b_adiciona->setEnabled(true);
    b_remove->setEnabled(true);
    // Stays disabled until b_nova_notaClick, so a second click cannot create another note while
    // this one is being filled. The item dialog opens right away, starting from the first product
    // of the order.
    b_executa->setEnabled(false);
    b_adiciona->Click();
}

// Creates the item dialog, hooks its check into the item query, runs the action and cleans up on
// success and on failure alike. Adding and removing both pass through here, so the hook exists
// only while a dialog does.
void TF_Gera_Nota_Saida::comDialogo(const std::function<void(TF_Gera_Nota_Saida_Produto&)>& acao) {
    F_Gera_Nota_Saida_Produto = Form::Create<TF_Gera_Nota_Saida_Produto>(this, this);
    // A guarded pointer, because the dialog may be destroyed while the action runs; the hook and
    // the cleanup both test it before use.
    QPointer<TF_Gera_Nota_Saida_Produto> dialogo(F_Gera_Nota_Saida_Produto);
    Q_Item_Saida->BeforePost = [dialogo](DataSet& ds) {
        if (dialogo) dialogo->Q_Item_SaidaBeforePost(ds);
    };
    // The refresh reads the database, so it runs outside a destructor.
    const auto fim = [this, &dialogo] {
        // The hook is taken out before the dialog is freed and the lists are reopened, so no later
        // post can reach a dialog that is gone.
        Q_Item_Saida->BeforePost = nullptr;
        if (dialogo) dialogo->Free();
        F_Gera_Nota_Saida_Produto = nullptr;
        AtualizaListas();
    };
    try {
        acao(*dialogo);
    } catch (...) {
        // An abort raised by a refusal also passes here: the lists are refreshed first and then
        // the exception goes on to the caller.
        fim();
        throw;
    }
    fim();
}

void TF_Gera_Nota_Saida::b_adicionaClick(QObject*) {
    // Reopened so that the insertion starts from the note's items as they are in the database now.
    abreItensNota();
    comDialogo([this](TF_Gera_Nota_Saida_Produto& d) {
        auto* tabela = Q_Item_Saida;
        d.NovoRegistro(tabela);
    });
}

void TF_Gera_Nota_Saida::b_removeClick(QObject*) {
    // Without a row under the cursor there is nothing to remove, and the dialog is not created.
    if (!Q_Item_Saida->Active() || Q_Item_Saida->IsEmpty()) return;
    item_saida = Q_Item_Saida->FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).AsFloat();
    comDialogo([this](TF_Gera_Nota_Saida_Produto& d) {
        auto* tabela = Q_Item_Saida;
        d.ExcluiRegistro(tabela);
    });
}

// Runs the tax statement over the whole current note and commits if a transaction is open. Without
// a note it does nothing. It may run more than once for the same note, since opening the invoiced
// notes and coming back keeps nota_saida.
void TF_Gera_Nota_Saida::tributacao() {
    if (nota_saida <= 0) return;
    Sql t(S(Q_GNS_Tributacao_SQL));
    t.Bind("sequencial_nota_saida", (long long)nota_saida);
    t.Exec();
    if (conexao().inTransaction()) conexao().commit();
}

void TF_Gera_Nota_Saida::b_nova_notaClick(QObject*) {
    // Must come before nota_saida is cleared, because tributacao returns at once for 0 and the
    // finished note would be left without its taxes.
    tributacao();
    nota_saida = 0;
    AdrockDateTimeEdit1->SetDate(DataFaturamento);
    AdrockDateTimeEdit2->SetDate(DataFaturamento);
    // The customer has to be chosen anew for each note, while the category goes back to that of
    // the current order.
    Edit2->clear();
    Label4->setText(QString());
    Label8->setText(QString());
    Edit3->setText(Q_Pedido->IsEmpty() ? QString() : Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsString());
    Label7->setText(Q_Pedido->IsEmpty() ? QString() : Q_Pedido->FieldByName(QStringLiteral("DESCRICAO_CATEGORIA")).AsString());
    Q_Item_Saida->Close();
    b_adiciona->setEnabled(false);
    b_remove->setEnabled(false);
    b_nova_nota->setEnabled(false);
    velmo::FocaControle(Edit2);
    b_executa->setEnabled(!Q_Pedido->IsEmpty());
    AtualizaListas();
}

void TF_Gera_Nota_Saida::b_detalhesClick(QObject*) {
    // Without the invoiced-notes screen in this build nothing runs.
    if (!ScreenRegistry::Registered(S(velmo::telas::kNotaFaturada))) {
        ScreenRegistry::NotAvailable();
        return;
    }
    // Tells the billing screen, when there is one, before the other screen opens. The tax step
    // follows, so the invoiced notes are shown after it has been committed.
    if (F_Faturamento) F_Faturamento->distribuido = true;
    tributacao();
    ScreenRegistry::Open(S(velmo::telas::kNotaFaturada), this);
    AtualizaListas();
}

// Leaving works in a fixed order: confirm, tax the current note, delete the notes without items,
// count, and then undo the billing, stay or close. The steps before the count are committed, so
// they remain done even if the screen stays open.
void TF_Gera_Nota_Saida::B_SairClick(QObject* sender) {
    // "No" is the default button, so pressing Enter by habit keeps the screen open.
    if (MessageBox(QStringLiteral("Deseja Sair?"), QStringLiteral("Confirmação"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    tributacao();
    auto& db = conexao();
    {
        // Notes without items are removed before the counting below; otherwise an empty note would
        // count as a billed one.
        Sql exclui(S(Q_GNS_ExcluiSemItens_SQL));
        exclui.Bind("SEQUENCIAL_ROMANEIO", romaneio());
        exclui.Exec();
        if (db.inTransaction()) db.commit();
    }
    Sql conta(S(Q_GNS_Quantidades_SQL));
    conta.Bind("SEQUENCIAL_ROMANEIO", romaneio());
    Query& q = conta.Open();
    const long long notas = q.FieldByName(QStringLiteral("NOTAS")).AsInteger();
    const long long pedidos = q.FieldByName(QStringLiteral("PEDIDOS")).AsInteger();
    // Without a note of the screen its orders go back to unbilled: the whole load when it has no
    // note at all, else only the orders without one (a mixed load keeps its sale's note). So the
    // screen can always be left.
    if (q.FieldByName(QStringLiteral("NOTAS_TELA")).AsInteger() == 0) {
        // Separates a load with no note at all from one that still has a note made elsewhere. This
        // picks the statement that undoes the whole load or the one limited to the orders without
        // a note.
        const bool semNotas = q.FieldByName(QStringLiteral("NOTAS_PROPRIAS")).AsInteger() == 0;
        if (!db.inTransaction()) db.startTransaction();
        try {
            Sql desfaz(S(semNotas ? Q_GNS_DesfazerFaturamento_SQL : Q_GNS_DesfazerPedidosTela_SQL));
            desfaz.Bind("SEQUENCIAL_ROMANEIO", romaneio());
            desfaz.Exec();
            db.commit();
        } catch (...) {
            if (db.inTransaction()) db.rollback();
            throw;
        }
    } else if (notas < pedidos) {
        // Some notes exist but fewer than the orders: with 2 notes for 3 orders the message
        // appears and the user stays to complete them; with 3 for 3 the screen closes.
        MessageDlg(QStringLiteral("Quantidade de Notas inferior à Quantidade de Pedidos! "), MsgDlgType::mtError, mbOK);
        return;
    }
    TF_Single_Form::B_SairClick(sender);
}

// Tells a caller whether products of the load are still without a note. It needs no open screen,
// which is why the kind of load is a parameter and not read from a list. An empty result counts as
// 0 and gives false.
bool RestamProdutosSemNota(long long romaneio, bool distribuirC) {
    Sql restam(S(distribuirC ? Q_GNS_RestamProdutosDistribuir_SQL : Q_GNS_RestamProdutos_SQL));
    restam.Bind("SEQUENCIAL_ROMANEIO", romaneio);
    return restam.Value().toLongLong() > 0;
}

// Makes the screen known to the registry under its key, as a modal screen, with Recebe as the
// receiver of the data the opener passes. The form itself is created when the registry calls the
// function given here. The definition is moved into the registry and must not be used afterwards.
void RegistraGeraNotaSaida() {
    ScreenDef def{velmo::telas::kGeraNotaSaida, [](Form* dono) { return Form::Create<TF_Gera_Nota_Saida>(dono); },
                  ModalRule::Modal, {}};
    def.Takes(&TF_Gera_Nota_Saida::Recebe);
    ScreenRegistry::Register(std::move(def));
}

}  // namespace billing

/*
 * Builds and drives the edit screen of a single price release, working directly on the current row
 * of the list's MainTable. A typed code goes through its edit's exit handler, which looks up the
 * internal key and the name, writes them into the row and then refreshes what depends on them. The
 * search buttons and F3 end in the same handlers. Order matters: representative and customer lead
 * to a suggested table, the table decides about condition and quantity, and the product then
 * brings the previous prices. The agreement's discount is kept between handlers so that the
 * displayed table value can be recalculated without a new query.
 */
#include "orders/U_LiberacaoPrecoDetalhe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "orders/U_LiberacaoPreco.h"
#include "orders/U_LiberacaoPreco_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"

namespace orders {

using namespace platform::ui;
using platform::db::DataSetState;
using platform::db::Field;
using platform::db::Sql;
using rtl::Decimal;

GlobalForm<TF_LiberacaoPrecoDetalhe> F_LiberacaoPrecoDetalhe;

namespace liberacao_detalhe {

// The SQL constants pass through here as UTF-8 on their way to the Sql objects.
QString txt(const char* s) { return QString::fromUtf8(s); }

// Object names are plain ASCII, while captions such as "Condição" carry accents, hence the two
// different conversions.
Label* rotuloDetalhe(QWidget* pai, const char* nome, const char* caption) {
    return new Label(pai, QString::fromLatin1(nome), QString::fromUtf8(caption));
}

// A value under its display format.
class TextoLiberacao : public DBEdit {
public:
    using DBEdit::DBEdit;

protected:
    // A null field gives an empty text before DisplayText is asked, so an unset value stays blank.
    QString fieldText(Field& f) override { return f.IsNull() ? QString() : f.DisplayText(); }
};

// The same display rule for the edits that take amounts: a null amount stays blank rather than
// looking like a number somebody entered.
class ValorLiberacao : public DBNumberEdit {
public:
    using DBNumberEdit::DBNumberEdit;

protected:
    QString fieldText(Field& f) override { return f.IsNull() ? QString() : f.DisplayText(); }
};

// A value the release shows but the user does not type.
DBEdit* textoDetalhe(QWidget* pai, const char* nome, DataSource* ds, const char* campo) {
    auto* e = new TextoLiberacao(pai, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
    e->setReadOnly(true);
    // Being read-only would still leave the edit in the tab order; without a focus policy, Tab
    // goes straight to the next field the user can fill in.
    e->setFocusPolicy(Qt::NoFocus);
    SetColor(e, clBtnFace());
    return e;
}

// Fixes the width to that of a sample text in the widget's current font plus 16 pixels. The sample
// sets the width alone and does not limit what can be typed: "9999999999" makes room for ten
// digits.
void larguraCodigo(QWidget* w, const char* modelo) {
    w->setFixedWidth(w->fontMetrics().horizontalAdvance(QString::fromLatin1(modelo)) + 16);
}

}  // namespace liberacao_detalhe

using namespace liberacao_detalhe;

// The form has no dataset of its own: it binds its controls to the list's data source, so the list
// must outlive it, and its MainTable must exist before a handler runs. The controls are created
// first and the handlers attached at the end, because a handler reaches controls other than the
// one that fired it.
TF_LiberacaoPrecoDetalhe::TF_LiberacaoPrecoDetalhe(Form* owner, TF_LiberacaoPreco* lista) : TF_DetailGrid5(owner), lista_(lista) {
    setObjectName(QStringLiteral("F_LiberacaoPrecoDetalhe"));
    const QString titulo = QStringLiteral("Detalhes da Liberação de Preço");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    F_LiberacaoPrecoDetalhe = this;
    // Taken before the controls are built, since ds is handed to the data-bound ones as their
    // source.
    ListSource = lista->DS_MainTable;
    DataSource* ds = ListSource;

    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(6, 6, 6, 6);
    Panel1 = new Panel(Panel_Client, QStringLiteral("Panel1"));
    auto* g = new QGridLayout(Panel1);
    // Next free row of the grid. The busca lambda advances it by reference, and the rows added
    // outside the lambda have to advance it themselves, or two rows would land on top of each
    // other.
    int linha = 0;
    // One look-up line: label, code, search button and the name.
    auto busca = [&](const char* rotulo, DBEdit*& edit, const char* nomeEdit, const char* campoCodigo, SpeedButton*& botao,
                     const char* nomeBotao, const char* dica, DBEdit*& nome, const char* nomeTexto, const char* campoNome) {
        g->addWidget(rotuloDetalhe(Panel1, nomeEdit, rotulo), linha, 0);
        // The edit, botao and nome parameters are references to the member pointers, so this call
        // also fills the members that the handlers use later.
        edit = new DBEdit(Panel1, QString::fromLatin1(nomeEdit), ds, QString::fromLatin1(campoCodigo));
        larguraCodigo(edit, "9999999999");
        g->addWidget(edit, linha, 1);
        botao = new SpeedButton(Panel1, QString::fromLatin1(nomeBotao), QStringLiteral("..."));
        botao->setToolTip(QString::fromUtf8(dica));
        g->addWidget(botao, linha, 2);
        nome = textoDetalhe(Panel1, nomeTexto, ds, campoNome);
        nome->setMinimumWidth(nome->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 28);
        g->addWidget(nome, linha, 3);
        ++linha;
    };
    busca("Representante", DBEdit3, "DBEdit3", "CODIGO_ENTIDADE_REPRESENTANTE", SpeedButton2, "SpeedButton2", "Pesquisa Representantes",
          DBText3, "DBText3", "REPRESENTANTE");
    busca("Cliente", DBEdit1, "DBEdit1", "CODIGO_ENTIDADE_CLIENTE", SpeedButton8, "SpeedButton8", "Pesquisa Clientes", DBText1,
          "DBText1", "CLIENTE");
    // Sits under the customer's name, in the name column, and takes a row of its own.
    ckhLiberarRede = new DBCheckBox(Panel1, QStringLiteral("ckhLiberarRede"), QStringLiteral("Liberar Rede"), ds, QStringLiteral("REDE"));
    g->addWidget(ckhLiberarRede, linha++, 3);
    busca("Tabela de Preço", DBEdit5, "DBEdit5", "NUMERO_TABELA", SpeedButton3, "SpeedButton3", "Pesquisa Tabela de Preços", DBText5,
          "DBText5", "TABELA_PRECO");
    busca("Condição", DBEdit6, "DBEdit6", "CODIGO_CONDICAO_PAGAMENTO", SpeedButton4, "SpeedButton4",
          "Pesquisa Condições de Pagamento", DBText6, "DBText6", "CONDICAO_PAGAMENTO");
    busca("Produto", DBEdit2, "DBEdit2", "CODIGO_PRODUTO", SpeedButton1, "SpeedButton1", "Pesquisa Produtos", DBText2, "DBText2",
          "PRODUTO");
    g->addWidget(rotuloDetalhe(Panel1, "lblData", "Data"), linha, 0);
    AdrockDBDateTimeEdit1 = new DBDateEdit(Panel1, QStringLiteral("AdrockDBDateTimeEdit1"), ds, QStringLiteral("DATA_VENCIMENTO"));
    larguraCodigo(AdrockDBDateTimeEdit1, "99/99/99999");
    g->addWidget(AdrockDBDateTimeEdit1, linha++, 1, 1, 2);
    gbAcordoComercial = new GroupBox(Panel1, QStringLiteral("gbAcordoComercial"), QStringLiteral("Acordo Comercial"));
    auto* a = new QGridLayout(gbAcordoComercial);
    a->addWidget(rotuloDetalhe(gbAcordoComercial, "lblDescontoFixo", "Desconto Fixo"), 0, 0);
    // Plain label with no field behind it; AtualizaAcordoComercial writes its text.
    dblblDescontoFixo = rotuloDetalhe(gbAcordoComercial, "dblblDescontoFixo", "");
    a->addWidget(dblblDescontoFixo, 0, 1);
    a->addWidget(rotuloDetalhe(gbAcordoComercial, "lblPercentual", "%"), 0, 2);
    a->addWidget(rotuloDetalhe(gbAcordoComercial, "lblValorTabela", "Valor Tabela"), 1, 0);
    lblVlrValorTabela = rotuloDetalhe(gbAcordoComercial, "lblVlrValorTabela", "");
    a->addWidget(lblVlrValorTabela, 1, 1, 1, 2);
    chkDescontoAcrescido = new CheckBox(gbAcordoComercial, QStringLiteral("chkDescontoAcrescido"), QStringLiteral("Desconto Acrescido"));
    // Display only: the tick comes from the agreement found and is not stored in the release.
    chkDescontoAcrescido->setEnabled(false);
    a->addWidget(chkDescontoAcrescido, 2, 0, 1, 3);
    // Hidden until AtualizaAcordoComercial finds an agreement for the row.
    gbAcordoComercial->setVisible(false);
    // The box spans the rows counted so far, so this has to come after the last row is added. With
    // five look-up rows, the network check box and the date, linha is 7 here.
    g->addWidget(gbAcordoComercial, 0, 4, linha, 1, Qt::AlignTop);
    g->setColumnStretch(3, 1);
    v->addWidget(Panel1);

    Panel2 = new Panel(Panel_Client, QStringLiteral("Panel2"));
    auto* p2 = new QHBoxLayout(Panel2);
    p2->addWidget(rotuloDetalhe(Panel2, "lblQuantidadePrevista", "Quantidade Prevista"));
    DBEdit9 = new ValorLiberacao(Panel2, QStringLiteral("DBEdit9"), ds, QStringLiteral("PESO_MINIMO_LIBERACAO"));
    larguraCodigo(DBEdit9, "999.999.999,9999");
    p2->addWidget(DBEdit9);
    p2->addStretch();
    v->addWidget(Panel2);

    Panel3 = new Panel(Panel_Client, QStringLiteral("Panel3"));
    auto* p3 = new QGridLayout(Panel3);
    auto valor = [&](int l, int c, const char* rotulo, QWidget* w) {
        // The label's name is derived from the widget's, for example "lblDBText4" for DBText4. The
        // temporary string lives until the end of the call, and rotuloDetalhe copies it into a
        // QString, so the pointer does not outlast it.
        p3->addWidget(rotuloDetalhe(Panel3, (std::string("lbl") + w->objectName().toStdString()).c_str(), rotulo), l, c);
        larguraCodigo(w, "999.999.999,9999");
        p3->addWidget(w, l, c + 1);
    };
    DBText4 = textoDetalhe(Panel3, "DBText4", ds, "PRECO_ANTERIOR");
    valor(0, 0, "Preço Anterior", DBText4);
    DBEdit4 = new ValorLiberacao(Panel3, QStringLiteral("DBEdit4"), ds, QStringLiteral("PRECO_LIBERADO"));
    // Built by hand instead of through valor, because the label is kept as a member:
    // CarregaLiberacaoPedido enables it together with its edit.
    lblPrecoLiberado = rotuloDetalhe(Panel3, "lblPrecoLiberado", "Preço Liberado");
    p3->addWidget(lblPrecoLiberado, 0, 2);
    larguraCodigo(DBEdit4, "999.999.999,9999");
    p3->addWidget(DBEdit4, 0, 3);
    DBChk_VendaLiberada = new DBCheckBox(Panel3, QStringLiteral("DBChk_VendaLiberada"), QStringLiteral("Forçar Venda Liberada"), ds,
                                         QStringLiteral("VENDA_LIBERADA"));
    DBChk_VendaLiberada->setToolTip(
        QStringLiteral("A venda para o produto ficará liberada, independentemente de estar bloqueada na tabela de preços"));
    p3->addWidget(DBChk_VendaLiberada, 0, 4);
    DBText8 = textoDetalhe(Panel3, "DBText8", ds, "PRECO_CUSTO_ANTERIOR");
    valor(1, 0, "Preço Custo Anterior", DBText8);
    DBEdit8 = new ValorLiberacao(Panel3, QStringLiteral("DBEdit8"), ds, QStringLiteral("PRECO_CUSTO_LIBERADO"));
    valor(1, 2, "Preço Custo Liberado", DBEdit8);
    cxDBCheckBox1 = new DBCheckBox(Panel3, QStringLiteral("cxDBCheckBox1"), QStringLiteral("Altera Preço Custo"), ds,
                                   QStringLiteral("ALTERA_PRECO_CUSTO"));
    p3->addWidget(cxDBCheckBox1, 1, 4);
    DBEdit7 = new ValorLiberacao(Panel3, QStringLiteral("DBEdit7"), ds, QStringLiteral("COMISSAO"));
    valor(2, 2, "Comissão", DBEdit7);
    AdrockDBCheckBox1 = new DBCheckBox(Panel3, QStringLiteral("AdrockDBCheckBox1"), QStringLiteral("Altera Comissão"), ds,
                                       QStringLiteral("ALTERA_COMISSAO"));
    p3->addWidget(AdrockDBCheckBox1, 2, 4);
    DBText7 = textoDetalhe(Panel3, "DBText7", ds, "USUARIO_LIBERACAO");
    valor(3, 0, "Usuário Liberação", DBText7);
    p3->setColumnStretch(5, 1);
    v->addWidget(Panel3);
    v->addStretch();
    FirstTabField = DBEdit3;

    // From here on the handlers are attached; the controls they touch exist by now.
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit5->OnExit = [this](QObject* s) { DBEdit5Exit(s); };
    DBEdit6->OnExit = [this](QObject* s) { DBEdit6Exit(s); };
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    AdrockDBDateTimeEdit1->OnExit = [this](QObject* s) { AdrockDBDateTimeEdit1Exit(s); };
    DBEdit9->OnExit = [this](QObject* s) { DBEdit9Exit(s); };
    DBEdit4->OnExit = [this](QObject* s) { DBEdit4Exit(s); };
    AdrockDBCheckBox1->OnClick = [this](QObject* s) { AdrockDBCheckBox1Click(s); };
    cxDBCheckBox1->OnClick = [this](QObject* s) { cxDBCheckBox1Click(s); };
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    SpeedButton8->OnClick = [this](QObject* s) { SpeedButton8Click(s); };
    SpeedButton3->OnClick = [this](QObject* s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](QObject* s) { SpeedButton4Click(s); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    // F3 searches when the edit's button is enabled.
    const std::pair<DBEdit*, SpeedButton*> pares[] = {
        {DBEdit3, SpeedButton2}, {DBEdit1, SpeedButton8}, {DBEdit5, SpeedButton3}, {DBEdit6, SpeedButton4}, {DBEdit2, SpeedButton1}};
    // The button is copied into the lambda under a new name, because a structured binding cannot
    // be captured directly in C++17. Capturing by reference would leave the handler pointing at a
    // loop variable that is gone.
    for (auto [edit, botao] : pares)
        edit->OnKeyDown = [b = botao](QObject*, int& key, Qt::KeyboardModifiers) {
            // A disabled button blocks F3 as well, so on a stored release, where FormShow disables
            // the searches, the key does nothing here.
            if (key != Qt::Key_F3 || !b->isEnabled()) return;
            // Marks the key as handled before the search opens.
            key = 0;
            b->Click();
        };
    resize(900, 460);
}

// Shorthand for a field of the list's current row. The list's own code and this form work on the
// same record, so a value written here is at once what the list checks when it posts.
Field& TF_LiberacaoPrecoDetalhe::campo(const char* nome) { return lista_->MainTable->FieldByName(QString::fromLatin1(nome)); }

// True while the row can be written. Handlers also run on a row that is merely being viewed, and
// code that writes as a side effect asks this first.
bool TF_LiberacaoPrecoDetalhe::editando() const {
    const DataSetState s = lista_->MainTable->State();
    return s == DataSetState::Edit || s == DataSetState::Insert;
}

// Ties an edit to its check box. Ticked, the edit opens and takes the focus; unticked, it is
// greyed and its field goes to 0, so a commission of 5 does not stay in the row once "Altera
// Comissão" is off. While the row is just being viewed nothing is written.
void TF_LiberacaoPrecoDetalhe::alternaEdicao(DBCheckBox* caixa, DBNumberEdit* edit, const char* campoZerado) {
    const bool on = caixa->Checked();
    edit->setEnabled(on);
    SetColor(edit, on ? clWindow() : clBtnFace());
    if (on) {
        SetActiveControl(edit);
    } else if (editando()) {
        campo(campoZerado).SetAsInteger(0);
    }
}

void TF_LiberacaoPrecoDetalhe::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    // The fields that identify a release can be typed on insert alone. On a stored one they stay
    // read-only, and the prices, commission and check boxes remain as the part that can change.
    const bool inserindo = lista_->MainTable->State() == DataSetState::Insert;
    for (DBEdit* e : {DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, static_cast<DBEdit*>(DBEdit9), static_cast<DBEdit*>(AdrockDBDateTimeEdit1)})
        e->setReadOnly(!inserindo);
    for (SpeedButton* b : {SpeedButton2, SpeedButton8, SpeedButton3, SpeedButton4, SpeedButton1}) b->setEnabled(inserindo);
    // Set before the two check boxes are applied; from now until FormClose their click handlers
    // respond.
    Ativo = true;
    // Called directly, not through the click handlers, so that the edits match the stored ticks as
    // soon as the form opens.
    alternaEdicao(AdrockDBCheckBox1, DBEdit7, "COMISSAO");
    alternaEdicao(cxDBCheckBox1, DBEdit8, "PRECO_CUSTO_LIBERADO");
    // Passes the row's own flag back in: while editing, this turns a flag other than 1 into 0 and
    // clears a quantity that such a row should not carry.
    ExibeQuantidadePrevista(campo("VARIACAO_UNIDADE_VENDIDA").AsInteger() == 1);
    // Runs after the general setup because it locks controls that the lines above have just
    // opened.
    if (!vLiberacaoTelaPedido.empty()) CarregaLiberacaoPedido();
    // A release made for an order item is only seen from the list.
    const bool doPedido = lista_->isVisible() && !campo("SEQUENCIAL_ITEM_PEDIDO").IsNull();
    // The list being visible is what tells the two openings apart. Opened from the order, with the
    // list hidden, the same row stays editable even though it carries the item's key.
    for (Panel* p : {Panel1, Panel2, Panel3}) p->setEnabled(!doPedido);
    // Overrides the focus that a ticked check box may have taken above. On a stored release
    // DBEdit3 is read-only, so the focus stays where it was.
    if (DBEdit3->isEnabled() && !DBEdit3->isReadOnly()) SetActiveControl(DBEdit3);
    AtualizaAcordoComercial();
}

void TF_LiberacaoPrecoDetalhe::FormClose(QObject* sender, CloseAction& action) {
    TF_DetailGrid5::FormClose(sender, action);
    // The base class kept the form open, so the locks and Ativo must stay as they are.
    if (action == CloseAction::caNone) return;
    // Clicks on the check boxes are ignored from here on, so a change of row behind the closed
    // form cannot zero a commission or a cost price.
    Ativo = false;
    // The order's opening locks what the next one may need.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9, AdrockDBDateTimeEdit1,
                                                      DBEdit4, B_Novo})
        w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9}) SetColor(w, clWindow());
    // The search buttons and the read-only flags need no reset here, since FormShow sets them
    // again from the table's state.
    Novo1->setEnabled(true);
}

// Fills the release from the order item waiting in vLiberacaoTelaPedido and then locks what the
// order has already decided. The exit handlers are called by hand after the assignments, because a
// field written by code does not make the user leave an edit, and keys, names and suggestions come
// from those handlers.
void TF_LiberacaoPrecoDetalhe::CarregaLiberacaoPedido() {
    // The caller has checked that the list is not empty; front on an empty one would be undefined.
    // Just the first entry is used.
    const TLiberacaoTelaPedido& r = vLiberacaoTelaPedido.front();
    // An existing release keeps its identity, and the order brings just a new released price.
    if (lista_->MainTable->State() == DataSetState::Edit) {
        campo("PRECO_LIBERADO").SetAsDecimal(r.PRECO_LIBERADO);
    } else {
        // The company comes first, since the table look-ups in the handlers below filter by it.
        campo("CODIGO_EMPRESA").SetAsFloat(r.CODIGO_EMPRESA);
        campo("CODIGO_ENTIDADE_REPRESENTANTE").SetAsFloat(r.CODIGO_REPRESENTANTE);
        DBEdit3->refresh();
        DBEdit3Exit(DBEdit3);
        campo("CODIGO_ENTIDADE_CLIENTE").SetAsFloat(r.CODIGO_CLIENTE);
        DBEdit1->refresh();
        DBEdit1Exit(DBEdit1);
        // With representative and customer both filled, DBEdit1Exit has already suggested a table;
        // the order's own table replaces that suggestion here.
        campo("NUMERO_TABELA").SetAsString(r.NUMERO_TABELA);
        DBEdit5->refresh();
        DBEdit5Exit(DBEdit5);
        campo("CODIGO_PRODUTO").SetAsFloat(r.CODIGO_PRODUTO);
        DBEdit2->refresh();
        DBEdit2Exit(DBEdit2);
        // Written after the product's exit, which sets the previous prices from the table and
        // would otherwise overwrite these at once.
        campo("PRECO_ANTERIOR").SetAsDecimal(r.PRECO_ANTERIOR);
        campo("PRECO_LIBERADO").SetAsDecimal(r.PRECO_LIBERADO);
        campo("DATA_VENCIMENTO").SetValue(QDateTime(r.DATA, QTime(0, 0)));
        campo("COMISSAO").SetAsDecimal(r.COMISSAO);
        campo("ALTERA_COMISSAO").SetAsInteger(r.ALTERA_COMISSAO);
        campo("PRECO_CUSTO_ANTERIOR").SetAsDecimal(r.PRECO_CUSTO_ANTERIOR);
        campo("PRECO_CUSTO_LIBERADO").SetAsDecimal(r.PRECO_CUSTO_LIBERADO);
        campo("ALTERA_PRECO_CUSTO").SetAsInteger(r.ALTERA_PRECO_CUSTO);
        campo("VENDA_LIBERADA").SetAsInteger(r.VENDA_LIBERADA);
        campo("LIBERADO_PRECO_FORA_ALCADA").SetAsInteger(r.LIBERADO_PRECO_FORA_ALCADA);
        // Links the release to the order item. This key makes FormShow lock the panels when the
        // release is later opened from the visible list.
        campo("SEQUENCIAL_ITEM_PEDIDO").SetAsFloat(r.SEQUENCIAL_ITEM_PEDIDO);
        // The table's exit may have made the condition read-only, for a table whose TIPO_PRECO is
        // "UN". The order's condition is then left out, as the table takes none.
        if (!DBEdit6->isReadOnly()) {
            campo("SEQUENCIAL_CONDICAO_PAGAMENTO").SetAsFloat(r.SEQUENCIAL_CONDICAO_PAGAMENTO);
            campo("CODIGO_CONDICAO_PAGAMENTO").SetAsString(r.CODIGO_CONDICAO_PAGAMENTO);
            DBEdit6->refresh();
            DBEdit6Exit(DBEdit6);
        }
        // Reads the table again now that the condition is known. If a price is found, the previous
        // prices and VENDA_LIBERADA come from the table; if not, the order's values set above
        // remain.
        AdrockDBDateTimeEdit1Exit(AdrockDBDateTimeEdit1);
        // Has to follow DBEdit5Exit, which clears the quantity when the table is not priced by
        // quantity.
        campo("PESO_MINIMO_LIBERACAO").SetAsDecimal(r.PESO_MINIMO_LIBERACAO);
        DBEdit9Exit(DBEdit9);
        DBEdit4Exit(DBEdit4);
        // While the form is open for one order item, a further release cannot be started from it;
        // FormClose enables both controls again.
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9, AdrockDBDateTimeEdit1, DBEdit4}) {
        w->setEnabled(false);
        // DBEdit4 keeps its colour because it is enabled again a few lines down.
        if (w != DBEdit4) SetColor(w, clBtnFace());
    }
    for (SpeedButton* b : {SpeedButton2, SpeedButton8, SpeedButton3, SpeedButton4, SpeedButton1}) b->setEnabled(false);
    // Must come after the locking loop, which also disables DBEdit4. The released price and the
    // forced sale are what the user still decides here.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit4, lblPrecoLiberado, DBChk_VendaLiberada}) w->setEnabled(true);
}

// Turns the typed entity code into the representative's key and name. An empty or blank code
// clears both; code 0 is not looked up. The suggestions and the agreement follow at the end
// because they depend on the representative.
void TF_LiberacaoPrecoDetalhe::DBEdit3Exit(QObject*) {
    Field& codigo = campo("CODIGO_ENTIDADE_REPRESENTANTE");
    if (codigo.IsNull() || codigo.AsString().trimmed().isEmpty()) {
        campo("CODIGO_REPRESENTANTE").Clear();
        campo("REPRESENTANTE").Clear();
    } else if (codigo.AsFloat() != 0 && velmo::RegistroAlterado(lista_->MainTable)) {
        Sql ent(txt(Q_EntidadeLiberacao_SQL));
        ent.Param(QStringLiteral("CODIGO_ENTIDADE")).setValue(codigo.Value());
        auto& e = ent.Open();
        // An unknown entity gives a null key, which also skips the representative query, so both
        // cases end in the same refusal.
        const QVariant id = e.IsEmpty() ? QVariant() : e.FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
        const QVariant rep = id.isNull() ? QVariant()
                                         : velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.REPRESENTANTE"), QStringLiteral("CODIGO_REPRESENTANTE"),
                                                                    QStringLiteral("ID_ENTIDADE"), QString(), id);
        // Written before the check, so that a refused code does not leave the previous
        // representative's key in the row.
        campo("CODIGO_REPRESENTANTE").SetValue(rep);
        if (rep.isNull()) Recusa(QStringLiteral("Representante não cadastrado!"), MsgDlgType::mtWarning, DBEdit3);
        campo("REPRESENTANTE").SetValue(e.FieldByName(QStringLiteral("FANTASIA")).Value());
        if (velmo::EntidadeAtiva(id.toLongLong()) == 0) {
            Recusa(QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                   MsgDlgType::mtError);
        }
    }
    SugereTabelaCondicao();
    AtualizaAcordoComercial();
}

// The customer's counterpart of DBEdit3Exit. It differs on code 0, which is looked up like other
// codes but skips the check for an inactive entity.
void TF_LiberacaoPrecoDetalhe::DBEdit1Exit(QObject*) {
    Field& codigo = campo("CODIGO_ENTIDADE_CLIENTE");
    if (codigo.IsNull() || codigo.AsString().trimmed().isEmpty()) {
        campo("CODIGO_CLIENTE").Clear();
        campo("CLIENTE").Clear();
    } else if (velmo::RegistroAlterado(lista_->MainTable)) {
        Sql ent(txt(Q_EntidadeLiberacao_SQL));
        ent.Param(QStringLiteral("CODIGO_ENTIDADE")).setValue(codigo.Value());
        auto& e = ent.Open();
        const QVariant id = e.IsEmpty() ? QVariant() : e.FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
        const QVariant cli = id.isNull() ? QVariant() : Sql(txt(Q_ClienteDaEntidadeLiberacao_SQL)).Bind("ID_ENTIDADE", id).Value();
        // Stored before the refusal for the same reason as the representative's key: the old
        // customer must not remain behind a new code.
        campo("CODIGO_CLIENTE").SetValue(cli);
        if (cli.isNull()) Recusa(QStringLiteral("Cliente não cadastrado!"), MsgDlgType::mtWarning, DBEdit1);
        campo("CLIENTE").SetAsString(e.FieldByName(QStringLiteral("FANTASIA")).AsString());
        if (codigo.AsFloat() != 0 && velmo::EntidadeAtiva(id.toLongLong()) == 0) {
            Recusa(QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                   MsgDlgType::mtError);
        }
    }
    SugereTabelaCondicao();
    AtualizaAcordoComercial();
}

// Needs both parties and does nothing until the second one is filled. The table goes first because
// the allowed conditions are queried for the table now in the row.
void TF_LiberacaoPrecoDetalhe::SugereTabelaCondicao() {
    if (campo("CODIGO_ENTIDADE_REPRESENTANTE").IsNull() || campo("CODIGO_ENTIDADE_CLIENTE").IsNull()) return;
    SugereTabelaPreco();
    SugereCondicaoPagamento();
}

// A table found for the customer is taken even if the row already has one. The representative's
// table is a fallback, tried when the number is still empty.
void TF_LiberacaoPrecoDetalhe::SugereTabelaPreco() {
    auto define = [this](platform::db::DataSet& t) {
        campo("SEQUENCIAL_TABELA_PRECO").SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).Value());
        campo("NUMERO_TABELA").SetValue(t.FieldByName(QStringLiteral("NUMERO_TABELA")).Value());
        campo("TABELA_PRECO").SetValue(t.FieldByName(QStringLiteral("DESCRICAO")).Value());
    };
    const int descentralizada = lista_->Parametro("TABELA_PRECO_DESCENTRALIZADA");
    Sql cliente(txt(Q_TabelasClienteLiberacao_SQL));
    cliente.Param(QStringLiteral("CODIGO_CLIENTE")).setValue(campo("CODIGO_CLIENTE").Value());
    cliente.Param(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA").Value());
    cliente.Param(QStringLiteral("DESCENTRALIZADA")).setValue(descentralizada);
    if (auto& c = cliente.Open(); !c.IsEmpty()) define(c);
    if (!campo("NUMERO_TABELA").AsString().isEmpty() || campo("CODIGO_REPRESENTANTE").IsNull()) return;
    Sql rep(txt(Q_TabelasRepresentanteLiberacao_SQL));
    rep.Param(QStringLiteral("CODIGO_REPRESENTANTE")).setValue(campo("CODIGO_REPRESENTANTE").Value());
    rep.Param(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA").Value());
    rep.Param(QStringLiteral("DESCENTRALIZADA")).setValue(descentralizada);
    // Suggested just when the choice is unambiguous: with QTDE_TABELA at 1 the table is taken,
    // with 2 the user has to choose.
    if (auto& r = rep.Open(); !r.IsEmpty() && r.FieldByName(QStringLiteral("QTDE_TABELA")).AsInteger() == 1) define(r);
}

// Two attempts. With PRINCIPAL at 0, a condition is taken if it is the sole one; otherwise the
// query runs with PRINCIPAL at 1 and its first row is taken. With three conditions, for example,
// the first attempt sets nothing and the second decides. If both find nothing, the fields keep
// their values.
void TF_LiberacaoPrecoDetalhe::SugereCondicaoPagamento() {
    auto condicoes = [this](int principal, auto&& usa) {
        Sql q(txt(Q_CondicoesPermitidasLiberacao_SQL));
        q.Param(QStringLiteral("CODIGO_CLIENTE")).setValue(campo("CODIGO_CLIENTE").Value());
        q.Param(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).setValue(campo("SEQUENCIAL_TABELA_PRECO").Value());
        q.Param(QStringLiteral("PRINCIPAL")).setValue(principal);
        // The rows are used while the query is still in scope, so no reference to them leaves this
        // lambda.
        usa(q.Open());
    };
    auto define = [this](platform::db::DataSet& c) {
        campo("CODIGO_CONDICAO_PAGAMENTO").SetValue(c.FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).Value());
        campo("CONDICAO_PAGAMENTO").SetValue(c.FieldByName(QStringLiteral("DESCRICAO")).Value());
        campo("SEQUENCIAL_CONDICAO_PAGAMENTO").SetValue(c.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).Value());
    };
    bool definiu = false;
    condicoes(0, [&](platform::db::DataSet& c) {
        if (c.RecordCount() == 1) {
            define(c);
            definiu = true;
        }
    });
    if (definiu) return;
    condicoes(1, [&](platform::db::DataSet& c) {
        if (!c.IsEmpty()) define(c);
    });
}

// Resolves the table number within the company, then applies two properties of the table: whether
// it takes a payment condition and whether it is priced by quantity. The number is handled as
// text, so "0" is compared as a string; it is not looked up.
void TF_LiberacaoPrecoDetalhe::DBEdit5Exit(QObject*) {
    const QString numero = campo("NUMERO_TABELA").AsString().trimmed();
    if (numero.isEmpty()) {
        campo("SEQUENCIAL_TABELA_PRECO").Clear();
        campo("TABELA_PRECO").Clear();
    } else if (numero != QLatin1String("0") && velmo::RegistroAlterado(lista_->MainTable)) {
        Sql tabela(txt(Q_TabelaPrecoLiberacao_SQL));
        tabela.Param(QStringLiteral("NUMERO_TABELA")).setValue(numero);
        tabela.Param(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA").Value());
        tabela.Param(QStringLiteral("DESCENTRALIZADA")).setValue(lista_->Parametro("TABELA_PRECO_DESCENTRALIZADA"));
        auto& t = tabela.Open();
        if (t.IsEmpty()) Recusa(QStringLiteral("Tabela de preço não cadastrada!"), MsgDlgType::mtWarning, DBEdit5);
        campo("SEQUENCIAL_TABELA_PRECO").SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).Value());
        campo("TABELA_PRECO").SetValue(t.FieldByName(QStringLiteral("DESCRICAO")).Value());
        // A "UN" table takes no condition, so this can also clear one already chosen.
        HabilitaCondicao(t.FieldByName(QStringLiteral("TIPO_PRECO")).AsString() != QLatin1String("UN"));
        ExibeQuantidadePrevista(t.FieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).AsInteger() == 1);
    }
    // Comes last because the condition is one of the agreement's parameters and may just have been
    // cleared.
    AtualizaAcordoComercial();
}

// Opens or closes the payment condition. Closing also empties its code, name and key, so a
// condition chosen under an earlier table does not stay in the row and influence the price.
void TF_LiberacaoPrecoDetalhe::HabilitaCondicao(bool Habilita) {
    if (!Habilita) {
        // The fields cannot be cleared on a row that is being browsed, so it is put into edit
        // first.
        if (!editando()) lista_->MainTable->Edit();
        for (const char* c : {"CODIGO_CONDICAO_PAGAMENTO", "CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO"}) campo(c).Clear();
    }
    SetColor(DBEdit6, Habilita ? clWindow() : clMenu());
    DBEdit6->setReadOnly(!Habilita);
    SpeedButton4->setEnabled(Habilita);
    CondicaoAtiva = Habilita;
}

// Despite its name it changes no control: it keeps the row's flag and quantity consistent. The
// flag is what makes AdrockDBDateTimeEdit1Exit pass the quantity to the price look-up, and without
// it a leftover quantity is cleared.
void TF_LiberacaoPrecoDetalhe::ExibeQuantidadePrevista(bool Exibe) {
    if (!editando()) return;
    if (!Exibe) campo("PESO_MINIMO_LIBERACAO").Clear();
    campo("VARIACAO_UNIDADE_VENDIDA").SetAsInteger(Exibe ? 1 : 0);
}

// Resolves the condition's key and name, then checks that the customer and the table allow it.
void TF_LiberacaoPrecoDetalhe::DBEdit6Exit(QObject*) {
    const QString codigo = campo("CODIGO_CONDICAO_PAGAMENTO").AsString().trimmed();
    if (codigo.isEmpty()) {
        for (const char* c : {"CODIGO_CONDICAO_PAGAMENTO", "CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO"}) campo(c).Clear();
    } else {
        if (codigo != QLatin1String("0") && velmo::RegistroAlterado(lista_->MainTable)) {
            const QVariant seq = velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.CONDICAO_PAGAMENTO"),
                                                          QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                                          QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString(), codigo);
            campo("SEQUENCIAL_CONDICAO_PAGAMENTO").SetValue(seq);
            campo("CONDICAO_PAGAMENTO").SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.CONDICAO_PAGAMENTO"),
                                                                          QStringLiteral("DESCRICAO"),
                                                                          QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString(), codigo));
        }
        // Checked even when the code was not looked up again, since the customer or the table may
        // have changed since the condition was entered.
        if (!TF_LiberacaoPreco::CondicaoPermitida(campo("CODIGO_CLIENTE").Value(), campo("SEQUENCIAL_TABELA_PRECO").Value(),
                                                  campo("SEQUENCIAL_CONDICAO_PAGAMENTO").Value())) {
            MessageDlg(QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"),
                       MsgDlgType::mtWarning, mbOK);
            // The three fields go together, so that a refused condition leaves neither its key nor
            // its name behind when the abort ends the handler.
            for (const char* c : {"CODIGO_CONDICAO_PAGAMENTO", "CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO"}) campo(c).Clear();
            rtl::Abort();
        }
    }
    AtualizaAcordoComercial();
}

// Resolves the product and then brings in its prices. Unlike the other exits, the look-up does not
// depend on RegistroAlterado and runs whenever a code is present.
void TF_LiberacaoPrecoDetalhe::DBEdit2Exit(QObject*) {
    const QString codigo = campo("CODIGO_PRODUTO").AsString().trimmed();
    if (!codigo.isEmpty()) {
        const QVariant seq = velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                                                      QStringLiteral("CODIGO_PRODUTO"), QString(), codigo);
        campo("SEQUENCIAL_PRODUTO").SetValue(seq);
        if (seq.isNull()) Recusa(QStringLiteral("Produto não cadastrado!"), MsgDlgType::mtWarning, DBEdit2);
        campo("PRODUTO").SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.PRODUTO"), QStringLiteral("DESCRICAO"),
                                                           QStringLiteral("CODIGO_PRODUTO"), QString(), codigo));
    } else {
        campo("SEQUENCIAL_PRODUTO").Clear();
        campo("PRODUTO").Clear();
    }
    // The price look-up needs the product's key, so it follows the assignment above; the displayed
    // table value then uses the price it wrote.
    AdrockDBDateTimeEdit1Exit(AdrockDBDateTimeEdit1);
    ExibeValorTabela(descontoAcrescido_, descontoFixo_, campo("PRECO_ANTERIOR").AsDecimal());
}

// Despite its name this does not look at the date: it reads the previous prices from the table for
// the product, condition and quantity now in the row. Other handlers call it whenever one of those
// has been set.
void TF_LiberacaoPrecoDetalhe::AdrockDBDateTimeEdit1Exit(QObject*) {
    // A stored release keeps its previous prices.
    if (lista_->MainTable->State() != DataSetState::Insert) return;
    // A quantity counts just for a table priced by quantity: with the flag at 1 and 500 forecast,
    // 500 is passed; with the flag at 0 the look-up gets 0.
    const Decimal quantidade =
        campo("VARIACAO_UNIDADE_VENDIDA").AsInteger() == 1 ? campo("PESO_MINIMO_LIBERACAO").AsDecimal() : Decimal(0);
    const PrecoTabelaLiberacao p = TF_LiberacaoPreco::PrecoTabela(campo("SEQUENCIAL_TABELA_PRECO").Value(), campo("SEQUENCIAL_PRODUTO").Value(),
                                                                  campo("SEQUENCIAL_CONDICAO_PAGAMENTO").Value(), quantidade);
    // Without a table price the row keeps the values it had; they are not zeroed.
    if (!p.achou) return;
    campo("PRECO_ANTERIOR").SetAsDecimal(p.preco);
    campo("PRECO_CUSTO_ANTERIOR").SetAsDecimal(p.precoCusto);
    campo("VENDA_LIBERADA").SetValue(p.vendaLiberada);
}

// An early warning while the user is still on the screen. With a previous price of 10.00,
// releasing 9.50 triggers the check, while 10.00 or more passes without it.
void TF_LiberacaoPrecoDetalhe::DBEdit4Exit(QObject*) {
    if (campo("PRECO_ANTERIOR").AsDecimal() > campo("PRECO_LIBERADO").AsDecimal()) lista_->VerificaAlcadaLiberacao(false);
}

// Looks up the agreement for the customer, representative, condition and company, and shows its
// discount. It is called after a change to one of these, so the box follows the row.
void TF_LiberacaoPrecoDetalhe::AtualizaAcordoComercial() {
    // Hidden before the query, so an agreement from the previous parameters is not on view if the
    // query fails.
    gbAcordoComercial->setVisible(false);
    Sql acordo(txt(Q_AcordoComercialLiberacao_SQL));
    // Keeps a null as null, as AsInteger alone would send a number for a field that has not been
    // filled.
    auto inteiro = [this](const char* c) { return campo(c).IsNull() ? QVariant() : QVariant(campo(c).AsInteger()); };
    acordo.Param(QStringLiteral("P_CODIGO_CLIENTE")).setValue(inteiro("CODIGO_CLIENTE"));
    acordo.Param(QStringLiteral("P_CODIGO_REPRESENTANTE")).setValue(inteiro("CODIGO_REPRESENTANTE"));
    acordo.Param(QStringLiteral("P_CONDICAO_PAGAMENTO")).setValue(inteiro("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    acordo.Param(QStringLiteral("P_CODIGO_EMPRESA")).setValue(lista_->EmpresaSelecionada());
    auto& a = acordo.Open();
    const bool achou = !a.IsEmpty();
    // Without an agreement both values return to zero, so the calls to ExibeValorTabela from other
    // handlers do not apply an old discount.
    descontoFixo_ = achou ? a.FieldByName(QStringLiteral("DESCONTO_FIXO")).AsDecimal() : Decimal(0);
    descontoAcrescido_ = achou ? int(a.FieldByName(QStringLiteral("DESCONTO_ACRESCIDO")).AsInteger()) : 0;
    gbAcordoComercial->setVisible(achou);
    dblblDescontoFixo->setText(achou ? rtl::FormatFloat(QStringLiteral("##0.00"), descontoFixo_) : QString());
    chkDescontoAcrescido->setChecked(descontoAcrescido_ == 1);
    ExibeValorTabela(descontoAcrescido_, descontoFixo_, campo("PRECO_ANTERIOR").AsDecimal());
}

// Shows the table price, less the agreement's percentage when DescontoAcrescido is 1. The result
// is rounded to 2 places with ties going to the even digit: 10.30 less 5% is 10.30 - 0.515 =
// 9.785, which becomes 9.78. Without the discount the price is shown unrounded by this step. It
// changes the label alone; the row's price stays as it is.
void TF_LiberacaoPrecoDetalhe::ExibeValorTabela(int DescontoAcrescido, const Decimal& DescontoFixo, const Decimal& PrecoAnterior) {
    const Decimal valor = DescontoAcrescido == 1
                              ? (PrecoAnterior - (PrecoAnterior * DescontoFixo).divide(Decimal(100), 10)).roundHalfEven(2)
                              : PrecoAnterior;
    lblVlrValorTabela->setText(rtl::FormatFloat(QStringLiteral("##,###,##0.0000"), valor));
}

void TF_LiberacaoPrecoDetalhe::AdrockDBCheckBox1Click(QObject*) {
    // Ignored while the form is closed; otherwise the click could move the focus or zero the
    // commission.
    if (Ativo) alternaEdicao(AdrockDBCheckBox1, DBEdit7, "COMISSAO");
}

void TF_LiberacaoPrecoDetalhe::cxDBCheckBox1Click(QObject*) {
    if (Ativo) alternaEdicao(cxDBCheckBox1, DBEdit8, "PRECO_CUSTO_LIBERADO");
}

namespace liberacao_detalhe {

// The search's chosen value into the field, then the edit's exit.
void escolhe(TF_LiberacaoPrecoDetalhe& d, DBEdit* edit, Field& f, const QVariant& valor, void (TF_LiberacaoPrecoDetalhe::*saida)(QObject*)) {
    // A null value means nothing was chosen: the field keeps its content and the exit does not
    // run.
    if (valor.isNull()) return;
    // The field is written directly and the edit refreshed, then the handler runs as if the code
    // had been typed, so a search passes the same checks as the keyboard.
    f.SetValue(valor);
    edit->refresh();
    (d.*saida)(edit);
}

}  // namespace liberacao_detalhe

// The focus moves to the edit first, so the field that was being edited is left before the search
// starts.
void TF_LiberacaoPrecoDetalhe::SpeedButton2Click(QObject*) {
    SetActiveControl(DBEdit3);
    escolhe(*this, DBEdit3, campo("CODIGO_ENTIDADE_REPRESENTANTE"), velmo::PesquisaPalavras5(PesquisaRepresentanteLiberacao_SQL, {}, 1, 2, 3),
            &TF_LiberacaoPrecoDetalhe::DBEdit3Exit);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton8Click(QObject*) {
    SetActiveControl(DBEdit1);
    // The search receives the representative already in the row, which is a reason to fill that
    // field first.
    escolhe(*this, DBEdit1, campo("CODIGO_ENTIDADE_CLIENTE"),
            velmo::PesquisaPalavras5(PesquisaClienteLiberacao_SQL, {{"CODIGO_REPRESENTANTE", campo("CODIGO_REPRESENTANTE").Value()}}, 1, 2, 3),
            &TF_LiberacaoPrecoDetalhe::DBEdit1Exit);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton3Click(QObject*) {
    SetActiveControl(DBEdit5);
    escolhe(*this, DBEdit5, campo("NUMERO_TABELA"),
            velmo::PesquisaPalavras5(PesquisaTabelaLiberacao_SQL,
                                     {{"CODIGO_REPRESENTANTE", campo("CODIGO_REPRESENTANTE").Value()},
                                      {"CODIGO_EMPRESA", lista_->EmpresaSelecionada()},
                                      {"DESCENTRALIZADA", lista_->Parametro("TABELA_PRECO_DESCENTRALIZADA")}},
                                     1, 1, 3),
            &TF_LiberacaoPrecoDetalhe::DBEdit5Exit);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton4Click(QObject*) {
    SetActiveControl(DBEdit6);
    // Receives the customer and the table, the same two keys that DBEdit6Exit checks the chosen
    // condition against.
    escolhe(*this, DBEdit6, campo("CODIGO_CONDICAO_PAGAMENTO"),
            velmo::PesquisaPalavras5(PesquisaCondicaoLiberacao_SQL,
                                     {{"CODIGO_CLIENTE", campo("CODIGO_CLIENTE").Value()},
                                      {"SEQUENCIAL_TABELA_PRECO", campo("SEQUENCIAL_TABELA_PRECO").Value()}},
                                     2, 1, 3),
            &TF_LiberacaoPrecoDetalhe::DBEdit6Exit);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton1Click(QObject*) {
    SetActiveControl(DBEdit2);
    // The table's key goes into the search, so the table should be set before a product is looked
    // for.
    escolhe(*this, DBEdit2, campo("CODIGO_PRODUTO"),
            velmo::PesquisaPalavras5(PesquisaProdutoLiberacao_SQL, {{"SEQUENCIAL_TABELA_PRECO", campo("SEQUENCIAL_TABELA_PRECO").Value()}}, 1,
                                     2, 1),
            &TF_LiberacaoPrecoDetalhe::DBEdit2Exit);
}

}  // namespace orders

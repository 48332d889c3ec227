/*
 * Carries the distribution of an order's products among customers: a screen with a header and its
 * items, and a dialog that edits one item row of the screen's dataset. FormShow takes the first
 * order of the current load. The item buttons save the header through Grava, open the dialog,
 * refresh the remainder and check that the distribution has items. Header and item queries cache
 * their changes until they are applied. The quantity is limited on leaving its field and again,
 * under a lock, at commit. The derived class supplies the SQL texts, the dialog and the saving.
 */
#include "billing/U_DistribuicaoMarchantBase.h"

#include <QRegularExpressionValidator>

#include "billing/U_DistribuicaoMarchant_SQL.h"
#include "billing/U_Faturamento.h"
#include "frame/U_Cadastros.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"

namespace billing {

using namespace platform::ui;
using namespace distribuicao;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Query;
using platform::db::Sql;

namespace {

const char kCondicaoInvalida[] = "Condição de Pagamento inexistente ou não permitida para este cliente ! ";
const char kMaiorQueDisponivel[] = "Quantidade Informada maior que disponível ! Qtde a ser inserida: ";

platform::db::Database& conexao() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

// Puts the variant's marker in front of a query text. Both texto() methods go through here, so a
// statement built without texto() would lack the marker.
QString marcado(const char* marca, const char* sql) { return S(marca) + S(sql); }

}  // namespace

namespace distribuicao {

QString S(const char* t) { return QString::fromUtf8(t); }

// Reads a code field. Dots are dropped as digit grouping, so "1.234" gives 1234; blank or
// unreadable text gives 0, which the callers take as no customer or no distribution. The fields'
// validators allow 15 characters, which fits in 64 bits.
long long numero(const QString& texto) {
    QString t = texto.trimmed();
    t.remove(u'.');
    return t.toLongLong();
}

void aviso(const QString& m) { MessageDlg(m, MsgDlgType::mtWarning, mbOK); }

Label* rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, int w) {
    auto* l = new Label(pai, S(nome), texto);
    l->setGeometry(x, y, w, 18);
    return l;
}

// With inteiro the field takes digits and dots, up to 15 characters, as numero() reads them;
// without it, up to 10 characters with no blanks. Both patterns accept an empty field. The edit is
// the validator's parent and destroys it.
Edit* codigo(QWidget* pai, const char* nome, int x, int y, int w, bool inteiro) {
    auto* e = new Edit(pai, S(nome));
    e->setGeometry(x, y, w, 22);
    e->setValidator(new QRegularExpressionValidator(
        QRegularExpression(inteiro ? QStringLiteral("[\\d.]{0,15}") : QStringLiteral("\\S{0,10}")), e));
    return e;
}

SpeedButton* botaoPesquisa(QWidget* pai, const char* nome, int x, int y) {
    auto* b = new SpeedButton(pai, S(nome), QStringLiteral("..."));
    b->setGeometry(x, y, 24, 22);
    // A click then leaves the focus in the edit, so the edit's exit handler does not run before
    // the search.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace distribuicao

// ---------------------------------------------------------------------------------------------
// Item dialog

TF_DistribuicaoMarchantDetalheBase::TF_DistribuicaoMarchantDetalheBase(Form* owner, TF_DistribuicaoMarchantBase* tela,
                                                                       const TextosDetalheDistribuicao& textos)
    : TF_DetailGrid2(owner), tela_(tela), textos_(textos) {
    const QString titulo = QStringLiteral("Detalhes Distribuição");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(520, 200);
    Q_Produto = new Query(this);
    Q_Produto->SetSql(texto(textos_.disponivel));
    // The fields are bound to the screen's item dataset: the dialog edits the grid's current row
    // directly and has no copy of its own.
    DataSource* ds = tela->DS_ItemDistribuicao;
    Label1 = rotulo(Panel_Client, "Label1", QStringLiteral("Código"), 12, 16, 90);
    DBEdit1 = new DBEdit(Panel_Client, QStringLiteral("DBEdit1"), ds, QStringLiteral("CODIGO_PRODUTO"));
    DBEdit1->setGeometry(110, 12, 90, 22);
    b_produto = botaoPesquisa(Panel_Client, "b_produto", 202, 12);
    Label2 = rotulo(Panel_Client, "Label2", QStringLiteral("Descrição"), 12, 48, 90);
    DBEdit4 = new DBEdit(Panel_Client, QStringLiteral("DBEdit4"), ds, QStringLiteral("DESCRICAO"));
    DBEdit4->setGeometry(110, 44, 390, 22);
    DBEdit4->SetReadOnly(true);
    DBEdit4->setFocusPolicy(Qt::NoFocus);
    SetColor(DBEdit4, clBtnFace());
    Label3 = rotulo(Panel_Client, "Label3", QStringLiteral("Quantidade"), 12, 80, 90);
    DBEdit2 = new DBEdit(Panel_Client, QStringLiteral("DBEdit2"), ds, QStringLiteral("QUANTIDADE"));
    DBEdit2->setGeometry(110, 76, 120, 22);
    Label4 = rotulo(Panel_Client, "Label4", QStringLiteral("Vlr Unit."), 12, 112, 90);
    DBEdit3 = new DBEdit(Panel_Client, QStringLiteral("DBEdit3"), ds, QStringLiteral("VALOR_UNITARIO"));
    DBEdit3->setGeometry(110, 108, 120, 22);
    setTabOrder(DBEdit1, DBEdit2);

    b_produto->OnClick = [this](QObject* s) { b_produtoClick(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    // F3 searches; the search itself runs the product exit with the chosen code.
    DBEdit1->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F3) return;
        key = 0;
        b_produtoClick(s);
    };
    OnShow = [this](QObject* s) { FormShow(s); };
}

QString TF_DistribuicaoMarchantDetalheBase::texto(const char* sql) const { return marcado(textos_.marca, sql); }

DataSet& TF_DistribuicaoMarchantDetalheBase::item() const { return *tela_->Q_ItemDistribuicao; }

// confereRestante, set as OnCommit in FormShow, may refuse the save by aborting and leave the
// allowed quantity in limite_. Clearing it first keeps an old refusal from changing the quantity
// when some other abort ends this save.
void TF_DistribuicaoMarchantDetalheBase::Grava() {
    limite_.reset();
    try {
        TF_DetailGrid2::Grava();
    } catch (const rtl::EAbort&) {
        // Refused by the re-check: the row stays in edit with the quantity still free.
        if (limite_ && MainTable && MainTable->Editing())
            MainTable->FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(*limite_);
        throw;
    }
}

// quantidade tells the two uses apart: 0 when adding, the item's present quantity when changing. A
// change starts at the quantity field and loads the remainder at once, because the clerk may never
// pass through the product field; adding starts at the product.
void TF_DistribuicaoMarchantDetalheBase::FormShow(QObject* sender) {
    FirstTabField = tela_->quantidade != 0 ? static_cast<QWidget*>(DBEdit2) : DBEdit1;
    OnCommit = [this](bool exclusao) { confereRestante(exclusao); };
    TF_DetailGrid2::FormShow(sender);
    const QVariant produto = item().FieldByName(QStringLiteral("CODIGO_PRODUTO")).Value();
    if (tela_->quantidade != 0) abreDisponivel(produto);
    produtoAoAbrir_ = produto;
}

bool TF_DistribuicaoMarchantDetalheBase::abreDisponivel(const QVariant& codigo) {
    Q_Produto->Close();
    Q_Produto->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsInteger(tela_->pedido());
    Q_Produto->ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsInteger(codigo.toLongLong());
    Q_Produto->Open();
    return !Q_Produto->IsEmpty();
}

// A query that is closed or has no row counts as nothing free, so the limit falls back to the
// quantity being replaced.
double TF_DistribuicaoMarchantDetalheBase::disponivel() {
    if (!Q_Produto->Active() || Q_Produto->IsEmpty()) return 0;
    return Q_Produto->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
}

// A cancelled search returns an invalid or null value and changes nothing. A chosen code is
// written to the row and then treated as if it had been typed, through the virtual DBEdit1Exit.
void TF_DistribuicaoMarchantDetalheBase::b_produtoClick(QObject*) {
    const QVariant escolhido = tela_->pesquisa(textos_.pesquisaProduto, {{"SEQUENCIAL_PEDIDO", tela_->pedido()}});
    if (!escolhido.isValid() || escolhido.isNull()) return;
    DataSet& i = item();
    if (!i.Editing()) i.Edit();
    i.FieldByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(escolhido);
    DBEdit1Exit(DBEdit1);
}

void TF_DistribuicaoMarchantDetalheBase::copiaProduto() {
    DataSet& i = item();
    if (!i.Editing()) i.Edit();
    i.FieldByName(QStringLiteral("DESCRICAO")).SetValue(Q_Produto->FieldByName(QStringLiteral("DESCRICAO")).Value());
    i.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetValue(Q_Produto->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value());
}

// Does not return. The focus goes back to the product first, because the abort skips whatever
// follows in the caller.
void TF_DistribuicaoMarchantDetalheBase::produtoNaoConsta() {
    aviso(QStringLiteral("Este produto não consta na lista de produtos ou já foi distribuído ! "));
    velmo::FocaControle(DBEdit1);
    rtl::Abort();
}

// Caps the typed quantity at what is free plus what this item already held. With 10 free and an
// item of 30, up to 40 passes; 50 warns and is set to 40. The remainder is the one read when the
// product was loaded and may be out of date, so confereRestante decides again at commit.
void TF_DistribuicaoMarchantDetalheBase::limitaQuantidade(void (*avisa)(const QString&)) {
    DataSet& i = item();
    auto& qtde = i.FieldByName(QStringLiteral("QUANTIDADE"));
    const double livre = disponivel() + tela_->quantidade;
    if (livre >= qtde.AsFloat()) return;
    avisa(S(kMaiorQueDisponivel) + rtl::FloatToStr(livre));
    if (!i.Editing()) i.Edit();
    qtde.SetAsFloat(livre);
}

void TF_DistribuicaoMarchantDetalheBase::DBEdit2Exit(QObject*) { limitaQuantidade(aviso); }

void TF_DistribuicaoMarchantDetalheBase::B_NovoClick(QObject* sender) { TF_DetailGrid2::B_NovoClick(sender); }

// Decides at commit whether the quantity still fits, from a fresh remainder that already counts
// this item, so a shortage comes out negative. If other items take 70 of 100 and this one 45,
// falta is -15 and the free quantity is 45 - 15 = 30. Deleting an item takes nothing more from the
// order and needs no check.
void TF_DistribuicaoMarchantDetalheBase::confereRestante(bool exclusao) {
    if (exclusao) return;
    DataSet& i = item();
    const long long pedido = tela_->pedido();
    // Another session saving an item of this order waits here until it commits, and then this
    // session's remainder counts what it saved.
    Sql trava(texto(Q_DM_TravaPedido_SQL));
    // The lock must be taken before the remainder is read; in the other order, two sessions could
    // both count the same free quantity.
    trava.Bind("SEQUENCIAL_PEDIDO", pedido);
    trava.Open();
    Sql restante(texto(textos_.disponivel));
    restante.Bind("SEQUENCIAL_PEDIDO", pedido);
    restante.Bind("CODIGO_PRODUTO", i.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsInteger());
    const QVariant sobra =
        restante.Open().IsEmpty() ? QVariant(0.0) : restante.query().FieldByName(QStringLiteral("QUANTIDADE")).Value();
    const double falta = sobra.toDouble();
    const double qtde = i.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    // An order already over-distributed may still lower an item.
    if (falta >= 0 || qtde <= tela_->quantidade) return;
    // Kept from going below zero: with qtde 10 and falta -25 the sum is -15, and 0 is offered.
    const double livre = std::max(0.0, qtde + falta);
    limite_ = livre;
    aviso(S(kMaiorQueDisponivel) + rtl::FloatToStr(livre));
    rtl::Abort();
}

// ---------------------------------------------------------------------------------------------
// Screen

TF_DistribuicaoMarchantBase::TF_DistribuicaoMarchantBase(Form* owner, const QString& nome, const TextosDistribuicao& textos)
    : TF_Single_Form(owner), textos_(textos) {
    setObjectName(nome);
    const QString titulo = QStringLiteral("Distribuição");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(780, 600);

    b_executa = ToolBar1->AddButton(QStringLiteral("b_executa"), QStringLiteral("&Atualiza"), QStringLiteral("Atualiza a distribuição (F9)"));
    b_desfaz = ToolBar1->AddButton(QStringLiteral("b_desfaz"), QStringLiteral("&Desfazer Distribuição"),
                                   QStringLiteral("Exclui a distribuição e seus itens"));
    b_desfaz->resize(150, b_desfaz->height());
    ToolBar1->PlaceInOrder();

    Q_Pedido = new Query(this);
    Q_Pedido->SetSql(texto(Q_DM_Pedido_SQL));
    Q_Produto = new Query(this);
    Q_Produto->SetSql(texto(textos_.produto));
    // Builds a query whose posted rows stay in memory until ApplyUpdates sends them with the
    // statements given here. The query keeps a pointer to upd, so upd must live as long as the
    // query uses it.
    const auto emCache = [this](platform::db::UpdateSql& upd, const char* sel, const char* ins, const char* mod, const char* del) {
        auto* q = new Query(this);
        q->SetSql(texto(sel));
        q->CachedUpdates = true;
        upd.InsertSQL = texto(ins);
        upd.ModifySQL = texto(mod);
        upd.DeleteSQL = texto(del);
        q->UpdateObject = &upd;
        return q;
    };
    Q_Distribuicao = emCache(Upd_Distribuicao, textos_.distribuicao, textos_.distribuicaoInsert, textos_.distribuicaoModify,
                             Upd_DM_Distribuicao_Delete_SQL);
    Q_ItemDistribuicao =
        emCache(Upd_ItemDistribuicao, textos_.itens, textos_.itemInsert, textos_.itemModify, Upd_DM_Item_Delete_SQL);
    DS_Produto = new DataSource(this, QStringLiteral("DS_Produto"), Q_Produto);
    DS_ItemDistribuicao = new DataSource(this, QStringLiteral("DS_ItemDistribuicao"), Q_ItemDistribuicao);

    // formataProduto is virtual. Called from the hook it reaches the derived class, which a direct
    // call in this constructor would not.
    Q_Produto->AfterOpen = [this](DataSet& ds) {
        formataProduto(ds);
        Q_ProdutoAfterOpen(ds);
    };
    Q_ItemDistribuicao->AfterOpen = [this](DataSet& ds) { formataItens(ds); };
    Q_ItemDistribuicao->AfterInsert = [this](DataSet& ds) { Q_ItemDistribuicaoAfterInsert(ds); };

    QWidget* c = Panel_Client;
    GroupBox_Pedido = new GroupBox(c, QStringLiteral("GroupBox_Pedido"), QStringLiteral("Pedido"));
    GroupBox_Pedido->setGeometry(8, 6, 764, 52);
    Label_Pedido = rotulo(GroupBox_Pedido, "Label_Pedido", QStringLiteral("Pedido"), 10, 22, 44);
    Label_NumeroPedido = rotulo(GroupBox_Pedido, "Label_NumeroPedido", QString(), 56, 22, 80);
    Label_CondPedido = rotulo(GroupBox_Pedido, "Label_CondPedido", QStringLiteral("Cond. Pagamento"), 144, 22, 100);
    Label_CondicaoPedido = rotulo(GroupBox_Pedido, "Label_CondicaoPedido", QString(), 246, 22, 170);

    Label_CaptionCliente = rotulo(c, "Label_CaptionCliente", QStringLiteral("Cliente"), 12, 70, 100);
    // The link that narrows the customers is asked for through a lambda and not passed as a value,
    // because no order is open yet while the screen is being built.
    lkCliente = new LookupField(c, QStringLiteral("lkCliente"),
                                velmo::FonteCadastro(textos_.cadastroCliente, [this](const QString&) { return vinculoClientes(); }));
    lkCliente->NameParts(QStringLiteral("Edit_Cliente"), QStringLiteral("b_cliente"), QStringLiteral("Label_Cliente"));
    lkCliente->setGeometry(116, 66, 652, 22);
    Edit_Cliente = lkCliente->Code();
    Edit_Cliente->setFixedWidth(80);
    Edit_Cliente->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\d.]{0,15}")), Edit_Cliente));
    b_cliente = lkCliente->SearchButton();
    b_cliente->setFixedWidth(24);
    b_cliente->setFocusPolicy(Qt::NoFocus);
    Label_Cliente = lkCliente->Description();
    Label_CaptionCondicao = rotulo(c, "Label_CaptionCondicao", QStringLiteral("Cond. Pagamento"), 12, 100, 100);
    Edit_Condicao = codigo(c, "Edit_Condicao", 116, 96, 80, false);
    b_Condicao = botaoPesquisa(c, "b_Condicao", 198, 96);
    Label_Condicao = rotulo(c, "Label_Condicao", QString(), 228, 100, 260);
    Label_CaptionDistribuicao = rotulo(c, "Label_CaptionDistribuicao", QStringLiteral("Distribuição"), 500, 100, 80);
    Edit_Distribuicao = codigo(c, "Edit_Distribuicao", 584, 96, 80, true);
    b_distribuicao = botaoPesquisa(c, "b_distribuicao", 666, 96);

    GroupBox_Produto = new GroupBox(c, QStringLiteral("GroupBox_Produto"), QStringLiteral("A Distribuir"));
    GroupBox_Produto->setGeometry(8, 128, 764, 190);
    DBGrid1 = new DBGrid(GroupBox_Produto, QStringLiteral("DBGrid1"), DS_Produto);
    DBGrid1->setGeometry(8, 18, 748, 164);
    DBGrid1->ReadOnly = true;

    GroupBox_Distribuicao = new GroupBox(c, QStringLiteral("GroupBox_Distribuicao"), QStringLiteral("Distribuição"));
    GroupBox_Distribuicao->setGeometry(8, 324, 764, 220);
    DBGrid2 = new DBGrid(GroupBox_Distribuicao, QStringLiteral("DBGrid2"), DS_ItemDistribuicao);
    DBGrid2->setGeometry(8, 18, 660, 194);
    DBGrid2->ReadOnly = true;
    b_adiciona = new SpeedButton(GroupBox_Distribuicao, QStringLiteral("b_adiciona"), QStringLiteral("&Adiciona"));
    b_adiciona->setGeometry(676, 18, 80, 26);
    b_modifica = new SpeedButton(GroupBox_Distribuicao, QStringLiteral("b_modifica"), QStringLiteral("&Modifica"));
    b_modifica->setGeometry(676, 48, 80, 26);
    b_exclui = new SpeedButton(GroupBox_Distribuicao, QStringLiteral("b_exclui"), QStringLiteral("&Exclui"));
    b_exclui->setGeometry(676, 78, 80, 26);

    setTabOrder(Edit_Cliente, Edit_Condicao);
    setTabOrder(Edit_Condicao, Edit_Distribuicao);

    LigaPesquisaF3(Edit_Condicao, b_Condicao);
    LigaPesquisaF3(Edit_Distribuicao, b_distribuicao);
    b_Condicao->OnClick = [this](QObject* s) { b_CondicaoClick(s); };
    b_distribuicao->OnClick = [this](QObject* s) { b_distribuicaoClick(s); };
    // Leaving the customer clears the distribution field before the customer is checked.
    Edit_Cliente->OnExit = [this](QObject*) {
        // Otherwise distribuicaoDigitada would still read the number of the former customer's
        // distribution. A distribution found for the new customer fills the field again.
        Edit_Distribuicao->setText(QStringLiteral("0"));
        lkCliente->Check();
    };
    lkCliente->OnAccept = [this](LookupField&) { Edit_ClienteExit(Edit_Cliente); };
    Edit_Condicao->OnExit = [this](QObject* s) { Edit_CondicaoExit(s); };
    Edit_Distribuicao->OnExit = [this](QObject* s) { Edit_DistribuicaoExit(s); };
    b_executa->OnClick = [this](QObject* s) { b_executaClick(s); };
    b_adiciona->OnClick = [this](QObject* s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](QObject* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](QObject* s) { b_excluiClick(s); };
    b_desfaz->OnClick = [this](QObject* s) { b_desfazClick(s); };
    DBGrid2->OnDblClick = [this](QObject* s) { DBGrid2DblClick(s); };
    OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers m) { FormKeyDown(s, key, m); };
    OnClose = [this](QObject* s, CloseAction& a) { FormClose(s, a); };
}

TF_DistribuicaoMarchantBase::~TF_DistribuicaoMarchantBase() = default;

QString TF_DistribuicaoMarchantBase::texto(const char* sql) const { return marcado(textos_.marca, sql); }

// Runs a search in the shared F_PesquisaGlobal2 window and returns the chosen value. Without that
// window the result is invalid, which the callers treat like a cancelled search. The text is set
// before the parameters, since these belong to the statement.
QVariant TF_DistribuicaoMarchantBase::pesquisa(const char* sql, const std::vector<std::pair<const char*, QVariant>>& valores) const {
    auto* p = velmo::F_PesquisaGlobal2.get();
    if (!p) return {};
    const QString t = texto(sql);
    p->Query->Close();
    p->Query->SetSql(t);
    for (auto& [nome, valor] : valores) p->Query->ParamByName(S(nome)).setValue(valor);
    return p->Open(t, 1, 2, 3, velmo::pgWordSearch);
}

long long TF_DistribuicaoMarchantBase::pedido() const {
    if (!Q_Pedido->Active() || Q_Pedido->IsEmpty()) return 0;
    return Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger();
}

// Reads the field and not a dataset, so a customer that was typed but not yet loaded already
// counts.
long long TF_DistribuicaoMarchantBase::cliente() const { return numero(Edit_Cliente->text()); }
long long TF_DistribuicaoMarchantBase::distribuicaoDigitada() const { return numero(Edit_Distribuicao->text()); }

// Warns and returns, which suits b_executaClick, as that also runs as a refresh inside other
// steps. semCliente aborts as well and so ends the caller's action.
void TF_DistribuicaoMarchantBase::avisaSemCliente() {
    aviso(semClienteMensagem_);
    velmo::FocaControle(Edit_Cliente);
}

void TF_DistribuicaoMarchantBase::semCliente() {
    avisaSemCliente();
    rtl::Abort();
}

// criaDetalhe is virtual, and a call from the base constructor would not reach the derived
// version, so the dialog is made here.
void TF_DistribuicaoMarchantBase::FormCreate(QObject* sender) {
    TF_Single_Form::FormCreate(sender);
    detalhe_ = criaDetalhe();
}

void TF_DistribuicaoMarchantBase::FormDestroy(QObject* sender) {
    // The dialog's fields are bound to this screen's datasource, so the dialog goes before the
    // base takes the screen down.
    if (detalhe_) detalhe_->Free();
    detalhe_ = nullptr;
    TF_Single_Form::FormDestroy(sender);
}

void TF_DistribuicaoMarchantBase::FormShow(QObject* sender) {
    TF_Single_Form::FormShow(sender);
    SetActiveControl(Edit_Cliente);
    Label_Cliente->setText(QString());
    Label_Condicao->setText(QString());
    b_desfaz->setEnabled(false);
    // A Q_Romaneio set beforehand is kept; the billing screen's is taken only when there is none.
    // Without an open load the order query gets 0 as its key.
    if (!Q_Romaneio && F_Faturamento) Q_Romaneio = F_Faturamento->Q_Romaneio;
    const bool temCarga = Q_Romaneio && Q_Romaneio->Active() && !Q_Romaneio->IsEmpty();
    Q_Pedido->Close();
    Q_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        .setAsInteger(temCarga ? Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger() : 0);
    Q_Pedido->Open();
    // The screen works on the first order of the load: pedido() and the labels read the current
    // row.
    Q_Pedido->First();
    const bool temPedido = !Q_Pedido->IsEmpty();
    const auto campo = [&](const char* nome) { return temPedido ? Q_Pedido->FieldByName(S(nome)).AsString() : QString(); };
    Label_NumeroPedido->setText(campo("NUMERO_PEDIDO"));
    const QString cond = campo("CODIGO_CONDICAO_PAGAMENTO");
    Label_CondicaoPedido->setText(cond.isEmpty() ? QString() : cond + QStringLiteral(" - ") + campo("DESCRICAO"));
    Q_Distribuicao->Close();
    Q_Distribuicao->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsInteger(pedido());
    Q_Distribuicao->ParamByName(QStringLiteral("CODIGO_CLIENTE")).setValue(QVariant());
    Q_Distribuicao->ParamByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT")).setValue(QVariant());
    Q_Distribuicao->Open();
}

void TF_DistribuicaoMarchantBase::FormKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_F9) return;
    key = 0;
    b_executa->Click();
}

// Reloads the products still to be distributed. The item buttons call it after the dialog, because
// the open result does not follow what was saved. The AfterOpen hook then switches the add button
// off when nothing is left.
void TF_DistribuicaoMarchantBase::Atualiza() {
    Q_Produto->Close();
    Q_Produto->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsInteger(pedido());
    Q_Produto->Open();
}

void TF_DistribuicaoMarchantBase::Q_ProdutoAfterOpen(DataSet& ds) { b_adiciona->setEnabled(!ds.IsEmpty()); }

// Finds the header by order, customer and number together. NovaDistribuicao passes the number 0 to
// get an open dataset to insert into.
void TF_DistribuicaoMarchantBase::AbreDistribuicao(long long distribuicao, long long cliente) {
    Q_Distribuicao->Close();
    Q_Distribuicao->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsInteger(pedido());
    Q_Distribuicao->ParamByName(QStringLiteral("CODIGO_CLIENTE")).setAsInteger(cliente);
    Q_Distribuicao->ParamByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT")).setAsInteger(distribuicao);
    Q_Distribuicao->Open();
}

void TF_DistribuicaoMarchantBase::AbreItensDistribuicao(long long distribuicao) {
    Q_ItemDistribuicao->Close();
    Q_ItemDistribuicao->ParamByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT")).setAsInteger(distribuicao);
    Q_ItemDistribuicao->Open();
}

void TF_DistribuicaoMarchantBase::b_clienteClick(QObject*) { lkCliente->Search(); }

// Puts the customer's distribution in this order on the screen. A header without a condition
// leaves the condition fields as they are. The number goes both to sequencial_distribuicao, from
// which new items take their header, and to the field, from which b_executaClick reloads. When
// none is found nothing changes and the result is false.
bool TF_DistribuicaoMarchantBase::leDistribuicaoCliente(long long cliente) {
    Sql d(texto(Q_DM_DistribuicaoCliente_SQL));
    d.Bind("CODIGO_CLIENTE", cliente);
    d.Bind("SEQUENCIAL_PEDIDO", pedido());
    Query& q = d.Open();
    if (q.IsEmpty()) return false;
    if (!q.FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).IsNull()) {
        Edit_Condicao->setText(q.FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).AsString());
        Label_Condicao->setText(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        sequencial_condicao = q.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).AsInteger();
    }
    sequencial_distribuicao = q.FieldByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT")).AsInteger();
    Edit_Distribuicao->setText(QString::number(sequencial_distribuicao));
    return true;
}

void TF_DistribuicaoMarchantBase::b_CondicaoClick(QObject*) {
    const QVariant escolhido = pesquisa(Q_DM_PesquisaCondicao_SQL, {{"CODIGO_CLIENTE", cliente()}});
    if (!escolhido.isValid() || escolhido.isNull()) return;
    Edit_Condicao->setText(escolhido.toString());
    Edit_CondicaoExit(Edit_Condicao);
}

// Warns without aborting, so the clerk can move on to another field; the save makes its own check
// that the code exists.
void TF_DistribuicaoMarchantBase::confereCondicao(const QString& codigo) {
    Sql permitida(texto(Q_DM_CondicaoPermitida_SQL));
    permitida.Bind("CODIGO_CLIENTE", cliente());
    permitida.Bind("CODIGO_CONDICAO_PAGAMENTO", codigo);
    Query& q = permitida.Open();
    if (!q.IsEmpty()) Label_Condicao->setText(q.Fields(0).AsString());
    else aviso(S(kCondicaoInvalida));
}

// Reloads products, header and items from the typed customer and number, so callers must write
// those fields first. The undo button stays disabled while the distribution has no items.
void TF_DistribuicaoMarchantBase::b_executaClick(QObject*) {
    if (cliente() == 0) {
        avisaSemCliente();
        return;
    }
    Atualiza();
    AbreDistribuicao(distribuicaoDigitada(), cliente());
    AbreItensDistribuicao(distribuicaoDigitada());
    b_desfaz->setEnabled(!Q_ItemDistribuicao->IsEmpty());
}

// Needs the header in insert or edit state. The clerk types the condition's code while the header
// stores its key, so the code is looked up here.
void TF_DistribuicaoMarchantBase::PreencheDistribuicao() {
    Q_Distribuicao->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsInteger(cliente());
    Sql cond(texto(Q_DM_Condicao_SQL));
    cond.Bind("CODIGO_CONDICAO_PAGAMENTO", Edit_Condicao->text().trimmed());
    Q_Distribuicao->FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).SetValue(cond.Value());
}

void TF_DistribuicaoMarchantBase::exigeCondicaoExistente() {
    Sql cond(texto(Q_DM_Condicao_SQL));
    cond.Bind("CODIGO_CONDICAO_PAGAMENTO", Edit_Condicao->text().trimmed());
    if (!cond.Value().isNull()) return;
    aviso(S(kCondicaoInvalida));
    velmo::FocaControle(Edit_Condicao);
    rtl::Abort();
}

void TF_DistribuicaoMarchantBase::NovaDistribuicao() {
    AbreDistribuicao(0, cliente());
    Q_Distribuicao->Insert();
    // The number is drawn before the insert because the items need it as their parent key. A save
    // that fails or is cancelled leaves a gap in the sequence.
    sequencial_distribuicao = velmo::RetornaSequencia(QStringLiteral("VELMO_VEN.SQ_DISTRIBUICAO_MARCHANT"));
    Q_Distribuicao->FieldByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT")).SetAsInteger(sequencial_distribuicao);
    Q_Distribuicao->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(pedido());
    PreencheDistribuicao();
}

// Posts to the cache, writes the cache to the database, marks it as applied, reads the header back
// and commits. A transaction already open is joined, and is committed or rolled back here as a
// whole. On failure the pending header is dropped before the error goes on, so that a later
// ApplyUpdates does not send it again.
void TF_DistribuicaoMarchantBase::GravaDistribuicao() {
    auto& db = conexao();
    if (!db.inTransaction()) db.startTransaction();
    try {
        Q_Distribuicao->Post();
        Q_Distribuicao->ApplyUpdates();
        Q_Distribuicao->CommitUpdates();
        // Read back before the commit, so that a failure here still undoes the write.
        AbreDistribuicao(distribuicaoDigitada(), cliente());
        db.commit();
    } catch (...) {
        if (db.inTransaction()) db.rollback();
        Q_Distribuicao->CancelUpdates();
        throw;
    }
}

void TF_DistribuicaoMarchantBase::Cancela() {
    Q_Distribuicao->CancelUpdates();
    AbreDistribuicao(distribuicaoDigitada(), cliente());
}

// sequencial_distribuicao must already hold the number of the saved header when a row is inserted,
// which is why the add button runs Grava before it opens the dialog.
void TF_DistribuicaoMarchantBase::Q_ItemDistribuicaoAfterInsert(DataSet& ds) {
    ds.FieldByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT_ITEM"))
        .SetAsInteger(velmo::RetornaSequencia(QStringLiteral("VELMO_VEN.SQ_DISTRIBUICAO_MARCHANT_ITEM")));
    ds.FieldByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT")).SetAsInteger(sequencial_distribuicao);
}

// The header is committed before the dialog opens, since the item refers to it. Cancelling the
// dialog can therefore leave a header without items, which the last step reports. A quantidade of
// 0 puts the dialog in its adding mode.
void TF_DistribuicaoMarchantBase::b_adicionaClick(QObject*) {
    Grava();
    quantidade = 0;
    if (!Q_ItemDistribuicao->Active()) AbreItensDistribuicao(sequencial_distribuicao);
    detalhe_->NovoRegistro(Q_ItemDistribuicao);
    Atualiza();
    // Must come before the check below, which reloads by this field when there are no items; a new
    // distribution would otherwise be looked up as 0.
    Edit_Distribuicao->setText(QString::number(sequencial_distribuicao));
    if (reabreItensAoAdicionar_) AbreItensDistribuicao(sequencial_distribuicao);
    velmo::FocaControle(Edit_Cliente);
    VerificaItensDistribuicao(false, sequencial_distribuicao);
}

// The test for an empty list follows Grava because Grava can reopen the item query. quantidade
// then holds what the item had, and the dialog counts it as free: an item of 30 being changed may
// use its own 30 again.
void TF_DistribuicaoMarchantBase::b_modificaClick(QObject*) {
    Grava();
    if (!Q_ItemDistribuicao->Active() || Q_ItemDistribuicao->IsEmpty()) return;
    quantidade = Q_ItemDistribuicao->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    detalhe_->AlteraRegistro(Q_ItemDistribuicao);
    Atualiza();
    VerificaItensDistribuicao(false, sequencial_distribuicao);
}

// When the last item goes, the final check tells the clerk and aborts; the header without items is
// not deleted at this point.
void TF_DistribuicaoMarchantBase::b_excluiClick(QObject*) {
    Grava();
    if (!Q_ItemDistribuicao->Active() || Q_ItemDistribuicao->IsEmpty()) return;
    detalhe_->ExcluiRegistro(Q_ItemDistribuicao);
    Atualiza();
    VerificaItensDistribuicao(false, sequencial_distribuicao);
}

void TF_DistribuicaoMarchantBase::DBGrid2DblClick(QObject* sender) { b_modificaClick(sender); }

// Works in two ways. With sair false it looks at one distribution, and if that has no items it
// warns, reloads and aborts. With sair true it ignores the number, looks at the whole order and
// deletes the headers without items.
void TF_DistribuicaoMarchantBase::VerificaItensDistribuicao(bool sair, long long distribuicao) {
    if (!sair) {
        Sql conta(texto(Q_DM_ContaItens_SQL));
        conta.Bind("ID_DISTRIBUICAO_MARCHANT", distribuicao);
        if (conta.Value().toLongLong() > 0) return;
        MessageDlg(QStringLiteral("A distribuição de código ") + QString::number(distribuicao) +
                       QStringLiteral(" não possue itens. Verifique."),
                   MsgDlgType::mtInformation, mbOK);
        velmo::FocaControle(Edit_Distribuicao->isVisibleTo(this) ? static_cast<QWidget*>(Edit_Distribuicao) : Edit_Cliente);
        // The reload comes before the abort, since nothing after the abort would run.
        b_executaClick(this);
        rtl::Abort();
    }
    Sql conta(texto(Q_DM_ContaDistribuicoesItens_SQL));
    conta.Bind("SEQUENCIAL_PEDIDO", pedido());
    Query& q = conta.Open();
    // The first count is the distributions, the second those with items: 3 against 2 means one is
    // empty and the deletion goes ahead, 3 against 3 returns.
    if (q.Fields(0).AsInteger() <= q.Fields(1).AsInteger()) return;
    MessageDlg(QStringLiteral("Não é permitido distribuição sem itens. As distribuições sem itens serão excluídas."),
               MsgDlgType::mtInformation, mbOK);
    // A block of its own that commits, as the undo does.
    Sql exclui(texto(Q_DM_ExcluiSemItens_SQL));
    exclui.Bind("SEQUENCIAL_PEDIDO", pedido());
    exclui.Exec();
    if (conexao().inTransaction()) conexao().commit();
}

void TF_DistribuicaoMarchantBase::b_desfazClick(QObject*) {
    const long long id = sequencial_distribuicao;
    if (MessageDlg(QStringLiteral("Deseja desfazer a Distribuição ") + QString::number(id) + QStringLiteral(" ?"),
                   MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // The items go before their header, in one transaction, so that a failure keeps both.
    auto& db = conexao();
    if (!db.inTransaction()) db.startTransaction();
    try {
        Sql itens(texto(Q_DM_DesfazItens_SQL));
        itens.Bind("ID_DISTRIBUICAO_MARCHANT", id);
        itens.Exec();
        Sql cabecalho(texto(Q_DM_Desfaz_SQL));
        cabecalho.Bind("ID_DISTRIBUICAO_MARCHANT", id);
        cabecalho.Exec();
        db.commit();
    } catch (...) {
        if (db.inTransaction()) db.rollback();
        throw;
    }
    // b_executaClick reads this field; with the old number it would look for the deleted
    // distribution.
    Edit_Distribuicao->setText(QStringLiteral("0"));
    b_executaClick(this);
}

// Leaving with products still to be distributed needs a confirmation, and the products are
// reloaded first so that the question rests on current data. Distributions without items are
// removed only once the clerk has agreed to leave; a "no" returns with nothing deleted.
void TF_DistribuicaoMarchantBase::B_SairClick(QObject* sender) {
    Atualiza();
    if (!Q_Produto->IsEmpty() &&
        MessageDlg(QStringLiteral("Não foram distribuídos todos os itens deste Pedido. Deseja sair? "), MsgDlgType::mtConfirmation,
                   mbYes | mbNo) == mrNo) {
        velmo::FocaControle(Edit_Cliente);
        return;
    }
    VerificaItensDistribuicao(true, 0);
    TF_Single_Form::B_SairClick(sender);
}

// Settles a header still pending when the window closes. An edited one is saved only if the
// condition chosen on the screen, kept in sequencial_condicao, differs from the one in the row;
// otherwise its changes are dropped. A header being inserted is dropped, and a closed dataset
// needs nothing.
void TF_DistribuicaoMarchantBase::FormClose(QObject*, CloseAction&) {
    if (!Q_Distribuicao->Active()) return;
    if (Q_Distribuicao->State() == DataSetState::Edit) {
        if (Q_Distribuicao->FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).AsInteger() != sequencial_condicao) Grava();
        else Cancela();
    } else if (Q_Distribuicao->State() == DataSetState::Insert) {
        Cancela();
    }
}

}  // namespace billing

#include "billing/U_DistribuicaoMarchant.h"

#include <QRegularExpressionValidator>

#include "billing/U_DistribuicaoMarchant_SQL.h"
#include "billing/U_Faturamento.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_Telas.h"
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
using platform::db::DataSetState;
using platform::db::Query;
using platform::db::Sql;

namespace {

const char kSemCliente[] = "Por favor Informe um cliente!";
const char kCondicaoInvalida[] = "Condição de Pagamento inexistente ou não permitida para este cliente ! ";
const char kMaiorQueDisponivel[] = "Quantidade Informada maior que disponível ! Qtde a ser inserida: ";

QString S(const char* t) { return QString::fromUtf8(t); }

platform::db::Database& conexao() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

long long numero(const QString& texto) {
    QString t = texto.trimmed();
    t.remove(u'.');
    return t.toLongLong();
}

void aviso(const QString& m) { MessageDlg(m, MsgDlgType::mtWarning, mbOK); }

// The word search over a text whose parameters are bound here; the code chosen, null when cancelled.
QVariant pesquisa(const char* sql, const std::vector<std::pair<const char*, QVariant>>& valores) {
    auto* p = velmo::F_PesquisaGlobal2.get();
    if (!p) return {};
    p->Query->Close();
    p->Query->SetSql(S(sql));
    for (auto& [nome, valor] : valores) p->Query->ParamByName(S(nome)).setValue(valor);
    return p->Open(S(sql), 1, 2, 3, velmo::pgWordSearch);
}

Label* rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, int w) {
    auto* l = new Label(pai, S(nome), texto);
    l->setGeometry(x, y, w, 18);
    return l;
}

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
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Item dialog

TF_DistribuicaoMarchantDetalhe::TF_DistribuicaoMarchantDetalhe(Form* owner, TF_DistribuicaoMarchant* tela)
    : TF_DetailGrid2(owner), tela_(tela) {
    setObjectName(QStringLiteral("F_DistribuicaoMarchantDetalhe"));
    const QString titulo = QStringLiteral("Detalhes Distribuição");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(520, 200);
    Q_Produto = new Query(this);
    Q_Produto->SetSql(S(Q_DM_Disponivel_SQL));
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
    DBEdit3->SetReadOnly(true);
    SetColor(DBEdit3, clBtnFace());
    setTabOrder(DBEdit1, DBEdit2);
    setTabOrder(DBEdit2, DBEdit3);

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

void TF_DistribuicaoMarchantDetalhe::Grava() {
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

void TF_DistribuicaoMarchantDetalhe::FormShow(QObject* sender) {
    FirstTabField = tela_->quantidade != 0 ? static_cast<QWidget*>(DBEdit2) : DBEdit1;
    OnCommit = [this](bool exclusao) { confereRestante(exclusao); };
    TF_DetailGrid2::FormShow(sender);
    const QVariant produto = tela_->Q_ItemDistribuicao->FieldByName(QStringLiteral("CODIGO_PRODUTO")).Value();
    if (tela_->quantidade != 0) abreDisponivel(produto);
    produtoAoAbrir_ = produto;
}

bool TF_DistribuicaoMarchantDetalhe::abreDisponivel(const QVariant& codigo) {
    Q_Produto->Close();
    Q_Produto->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsInteger(tela_->pedido());
    Q_Produto->ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsInteger(codigo.toLongLong());
    Q_Produto->Open();
    return !Q_Produto->IsEmpty();
}

double TF_DistribuicaoMarchantDetalhe::disponivel() {
    if (!Q_Produto->Active() || Q_Produto->IsEmpty()) return 0;
    return Q_Produto->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
}

void TF_DistribuicaoMarchantDetalhe::b_produtoClick(QObject*) {
    const QVariant escolhido = pesquisa(Q_DM_PesquisaProduto_SQL, {{"SEQUENCIAL_PEDIDO", tela_->pedido()}});
    if (!escolhido.isValid() || escolhido.isNull()) return;
    DataSet& item = *tela_->Q_ItemDistribuicao;
    if (!item.Editing()) item.Edit();
    item.FieldByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(escolhido);
    DBEdit1Exit(DBEdit1);
}

void TF_DistribuicaoMarchantDetalhe::DBEdit1Exit(QObject*) {
    DataSet& item = *tela_->Q_ItemDistribuicao;
    auto& codigo = item.FieldByName(QStringLiteral("CODIGO_PRODUTO"));
    // Another product: the quantity being replaced no longer counts back.
    if (codigo.AsString() != produtoAoAbrir_.toString()) tela_->quantidade = 0;
    if (codigo.IsNull()) {
        if (item.Editing()) item.Cancel();
        Close();
        return;
    }
    if (abreDisponivel(codigo.Value())) {
        if (disponivel() > 0) {
            if (!item.Editing()) item.Edit();
            item.FieldByName(QStringLiteral("DESCRICAO")).SetValue(Q_Produto->FieldByName(QStringLiteral("DESCRICAO")).Value());
            item.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
                .SetValue(Q_Produto->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value());
        }
        if (item.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() > disponivel()) DBEdit2Exit(DBEdit2);
    } else {
        aviso(QStringLiteral("Este produto não consta na lista de produtos ou já foi distribuído ! "));
        velmo::FocaControle(DBEdit1);
        rtl::Abort();
    }
    Sql valor(S(Q_DM_ValorUnitario_SQL));
    valor.Bind("SEQUENCIAL_PEDIDO", tela_->pedido());
    valor.Bind("CODIGO_PRODUTO", codigo.AsString());
    const QVariant maior = valor.Value();
    if (!item.Editing()) item.Edit();
    item.FieldByName(QStringLiteral("VALOR_UNITARIO")).SetValue(maior);
}

void TF_DistribuicaoMarchantDetalhe::DBEdit2Exit(QObject*) {
    DataSet& item = *tela_->Q_ItemDistribuicao;
    auto& qtde = item.FieldByName(QStringLiteral("QUANTIDADE"));
    const double livre = disponivel() + tela_->quantidade;
    if (livre >= qtde.AsFloat()) return;
    aviso(S(kMaiorQueDisponivel) + rtl::FloatToStr(livre));
    if (!item.Editing()) item.Edit();
    qtde.SetAsFloat(livre);
}

void TF_DistribuicaoMarchantDetalhe::B_NovoClick(QObject* sender) { TF_DetailGrid2::B_NovoClick(sender); }

void TF_DistribuicaoMarchantDetalhe::confereRestante(bool exclusao) {
    if (exclusao) return;
    DataSet& item = *tela_->Q_ItemDistribuicao;
    const long long pedido = tela_->pedido();
    // Another session saving an item of this order waits here until it commits, and then this
    // session's remainder counts what it saved.
    Sql trava(S(Q_DM_TravaPedido_SQL));
    trava.Bind("SEQUENCIAL_PEDIDO", pedido);
    trava.Open();
    Sql restante(S(Q_DM_Disponivel_SQL));
    restante.Bind("SEQUENCIAL_PEDIDO", pedido);
    restante.Bind("CODIGO_PRODUTO", item.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsInteger());
    const QVariant sobra = restante.Open().IsEmpty() ? QVariant(0.0) : restante.query().FieldByName(QStringLiteral("QUANTIDADE")).Value();
    const double falta = sobra.toDouble();
    const double qtde = item.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    // An order already over-distributed may still lower an item.
    if (falta >= 0 || qtde <= tela_->quantidade) return;
    const double livre = std::max(0.0, qtde + falta);
    limite_ = livre;
    aviso(S(kMaiorQueDisponivel) + rtl::FloatToStr(livre));
    rtl::Abort();
}

// ---------------------------------------------------------------------------------------------
// Screen

TF_DistribuicaoMarchant::TF_DistribuicaoMarchant(Form* owner) : TF_Single_Form(owner) {
    setObjectName(QStringLiteral("F_DistribuicaoMarchant"));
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
    Q_Pedido->SetSql(S(Q_DM_Pedido_SQL));
    Q_Produto = new Query(this);
    Q_Produto->SetSql(S(Q_DM_Produto_SQL));
    Q_Distribuicao = new Query(this);
    Q_Distribuicao->SetSql(S(Q_DM_Distribuicao_SQL));
    Q_Distribuicao->CachedUpdates = true;
    Upd_Distribuicao.InsertSQL = S(Upd_DM_Distribuicao_Insert_SQL);
    Upd_Distribuicao.ModifySQL = S(Upd_DM_Distribuicao_Modify_SQL);
    Upd_Distribuicao.DeleteSQL = S(Upd_DM_Distribuicao_Delete_SQL);
    Q_Distribuicao->UpdateObject = &Upd_Distribuicao;
    Q_ItemDistribuicao = new Query(this);
    Q_ItemDistribuicao->SetSql(S(Q_DM_ItemDistribuicao_SQL));
    Q_ItemDistribuicao->CachedUpdates = true;
    Upd_ItemDistribuicao.InsertSQL = S(Upd_DM_Item_Insert_SQL);
    Upd_ItemDistribuicao.ModifySQL = S(Upd_DM_Item_Modify_SQL);
    Upd_ItemDistribuicao.DeleteSQL = S(Upd_DM_Item_Delete_SQL);
    Q_ItemDistribuicao->UpdateObject = &Upd_ItemDistribuicao;
    DS_Produto = new DataSource(this, QStringLiteral("DS_Produto"), Q_Produto);
    DS_ItemDistribuicao = new DataSource(this, QStringLiteral("DS_ItemDistribuicao"), Q_ItemDistribuicao);

    const auto formatos = [](DataSet& ds) {
        for (const char* f : {"QUANTIDADE", "PESO_BRUTO"})
            if (auto* campo = ds.FindField(S(f))) campo->DisplayFormat = QStringLiteral(",0.000");
        if (auto* campo = ds.FindField(QStringLiteral("VALOR_UNITARIO"))) campo->DisplayFormat = QStringLiteral("###,##0.00");
    };
    Q_Produto->AfterOpen = [this, formatos](DataSet& ds) {
        formatos(ds);
        Q_ProdutoAfterOpen(ds);
    };
    Q_ItemDistribuicao->AfterOpen = formatos;
    Q_ItemDistribuicao->AfterInsert = [this](DataSet& ds) { Q_ItemDistribuicaoAfterInsert(ds); };
    Q_ItemDistribuicao->BeforePost = [this](DataSet& ds) { Q_ItemDistribuicaoBeforePost(ds); };

    QWidget* c = Panel_Client;
    GroupBox_Pedido = new GroupBox(c, QStringLiteral("GroupBox_Pedido"), QStringLiteral("Pedido"));
    GroupBox_Pedido->setGeometry(8, 6, 764, 52);
    Label_Pedido = rotulo(GroupBox_Pedido, "Label_Pedido", QStringLiteral("Pedido"), 10, 22, 44);
    Label_NumeroPedido = rotulo(GroupBox_Pedido, "Label_NumeroPedido", QString(), 56, 22, 80);
    Label_CondPedido = rotulo(GroupBox_Pedido, "Label_CondPedido", QStringLiteral("Cond. Pagamento"), 144, 22, 100);
    Label_CondicaoPedido = rotulo(GroupBox_Pedido, "Label_CondicaoPedido", QString(), 246, 22, 170);
    Label_Agente = rotulo(GroupBox_Pedido, "Label_Agente", QStringLiteral("Agente"), 424, 22, 44);
    Label_NomeAgente = rotulo(GroupBox_Pedido, "Label_NomeAgente", QString(), 470, 22, 286);

    Label_CaptionCliente = rotulo(c, "Label_CaptionCliente", QStringLiteral("Cliente"), 12, 70, 100);
    Edit_Cliente = codigo(c, "Edit_Cliente", 116, 66, 80, true);
    b_cliente = botaoPesquisa(c, "b_cliente", 198, 66);
    Label_Cliente = rotulo(c, "Label_Cliente", QString(), 228, 70, 540);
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
    AddColumns(DBGrid1, {{.Caption = QStringLiteral("Código"), .FieldName = QStringLiteral("CODIGO_PRODUTO"), .Width = 70},
                         {.Caption = QStringLiteral("Produto"), .FieldName = QStringLiteral("DESCRICAO"), .Width = 300},
                         {.Caption = QStringLiteral("Unidade"), .FieldName = QStringLiteral("CODIGO_UNIDADE_MEDIDA"), .Width = 60},
                         {.Caption = QStringLiteral("Quantidade"), .FieldName = QStringLiteral("QUANTIDADE"), .Width = 100,
                          .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                         {.Caption = QStringLiteral("Vlr Unit"), .FieldName = QStringLiteral("VALOR_UNITARIO"), .Width = 90,
                          .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                         {.Caption = QStringLiteral("Peso Médio"), .FieldName = QStringLiteral("PESO_BRUTO"), .Width = 90,
                          .Alignment = Qt::AlignRight | Qt::AlignVCenter}});

    GroupBox_Distribuicao = new GroupBox(c, QStringLiteral("GroupBox_Distribuicao"), QStringLiteral("Distribuição"));
    GroupBox_Distribuicao->setGeometry(8, 324, 764, 220);
    DBGrid2 = new DBGrid(GroupBox_Distribuicao, QStringLiteral("DBGrid2"), DS_ItemDistribuicao);
    DBGrid2->setGeometry(8, 18, 660, 194);
    DBGrid2->ReadOnly = true;
    AddColumns(DBGrid2, {{.Caption = QStringLiteral("Código"), .FieldName = QStringLiteral("CODIGO_PRODUTO"), .Width = 70},
                         {.Caption = QStringLiteral("Produto"), .FieldName = QStringLiteral("DESCRICAO"), .Width = 290},
                         {.Caption = QStringLiteral("Unidade"), .FieldName = QStringLiteral("CODIGO_UNIDADE_MEDIDA"), .Width = 60},
                         {.Caption = QStringLiteral("Quantidade"), .FieldName = QStringLiteral("QUANTIDADE"), .Width = 100,
                          .Alignment = Qt::AlignRight | Qt::AlignVCenter},
                         {.Caption = QStringLiteral("Vlr Unit."), .FieldName = QStringLiteral("VALOR_UNITARIO"), .Width = 90,
                          .Alignment = Qt::AlignRight | Qt::AlignVCenter}});
    b_adiciona = new SpeedButton(GroupBox_Distribuicao, QStringLiteral("b_adiciona"), QStringLiteral("&Adiciona"));
    b_adiciona->setGeometry(676, 18, 80, 26);
    b_modifica = new SpeedButton(GroupBox_Distribuicao, QStringLiteral("b_modifica"), QStringLiteral("&Modifica"));
    b_modifica->setGeometry(676, 48, 80, 26);
    b_exclui = new SpeedButton(GroupBox_Distribuicao, QStringLiteral("b_exclui"), QStringLiteral("&Exclui"));
    b_exclui->setGeometry(676, 78, 80, 26);

    setTabOrder(Edit_Cliente, Edit_Condicao);
    setTabOrder(Edit_Condicao, Edit_Distribuicao);

    LigaPesquisaF3(Edit_Cliente, b_cliente);
    LigaPesquisaF3(Edit_Condicao, b_Condicao);
    LigaPesquisaF3(Edit_Distribuicao, b_distribuicao);
    auto f3 = Edit_Distribuicao->OnKeyDown;
    Edit_Distribuicao->OnKeyDown = [this, f3](QObject* s, int& key, Qt::KeyboardModifiers m) {
        if (f3) f3(s, key, m);
        Edit_DistribuicaoKeyDown(s, key, m);
    };
    b_cliente->OnClick = [this](QObject* s) { b_clienteClick(s); };
    b_Condicao->OnClick = [this](QObject* s) { b_CondicaoClick(s); };
    b_distribuicao->OnClick = [this](QObject* s) { b_distribuicaoClick(s); };
    Edit_Cliente->OnExit = [this](QObject* s) { Edit_ClienteExit(s); };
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

TF_DistribuicaoMarchant::~TF_DistribuicaoMarchant() = default;

long long TF_DistribuicaoMarchant::pedido() const {
    if (!Q_Pedido->Active() || Q_Pedido->IsEmpty()) return 0;
    return Q_Pedido->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger();
}

long long TF_DistribuicaoMarchant::cliente() const { return numero(Edit_Cliente->text()); }
long long TF_DistribuicaoMarchant::distribuicaoDigitada() const { return numero(Edit_Distribuicao->text()); }

void TF_DistribuicaoMarchant::avisaSemCliente() {
    aviso(S(kSemCliente));
    velmo::FocaControle(Edit_Cliente);
}

void TF_DistribuicaoMarchant::semCliente() {
    avisaSemCliente();
    rtl::Abort();
}

void TF_DistribuicaoMarchant::FormCreate(QObject* sender) {
    TF_Single_Form::FormCreate(sender);
    F_DistribuicaoMarchantDetalhe = Form::Create<TF_DistribuicaoMarchantDetalhe>(this, this);
}

void TF_DistribuicaoMarchant::FormDestroy(QObject* sender) {
    if (F_DistribuicaoMarchantDetalhe) F_DistribuicaoMarchantDetalhe->Free();
    F_DistribuicaoMarchantDetalhe = nullptr;
    TF_Single_Form::FormDestroy(sender);
}

void TF_DistribuicaoMarchant::FormShow(QObject* sender) {
    TF_Single_Form::FormShow(sender);
    SetActiveControl(Edit_Cliente);
    Label_Cliente->setText(QString());
    Label_Condicao->setText(QString());
    b_desfaz->setEnabled(false);
    if (!Q_Romaneio && F_Faturamento) Q_Romaneio = F_Faturamento->Q_Romaneio;
    const bool temCarga = Q_Romaneio && Q_Romaneio->Active() && !Q_Romaneio->IsEmpty();
    Q_Pedido->Close();
    Q_Pedido->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        .setAsInteger(temCarga ? Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger() : 0);
    Q_Pedido->Open();
    Q_Pedido->First();
    const bool temPedido = !Q_Pedido->IsEmpty();
    const auto campo = [&](const char* nome) { return temPedido ? Q_Pedido->FieldByName(S(nome)).AsString() : QString(); };
    Label_NumeroPedido->setText(campo("NUMERO_PEDIDO"));
    const QString cond = campo("CODIGO_CONDICAO_PAGAMENTO");
    Label_CondicaoPedido->setText(cond.isEmpty() ? QString() : cond + QStringLiteral(" - ") + campo("DESCRICAO"));
    Label_NomeAgente->setText(campo("NOME_FANTASIA_REPRESENTANTE"));
    Q_Distribuicao->Close();
    Q_Distribuicao->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsInteger(pedido());
    Q_Distribuicao->ParamByName(QStringLiteral("CODIGO_CLIENTE")).setValue(QVariant());
    Q_Distribuicao->ParamByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT")).setValue(QVariant());
    Q_Distribuicao->Open();
}

void TF_DistribuicaoMarchant::FormKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_F9) return;
    key = 0;
    b_executa->Click();
}

void TF_DistribuicaoMarchant::Atualiza() {
    Q_Produto->Close();
    Q_Produto->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsInteger(pedido());
    Q_Produto->Open();
}

void TF_DistribuicaoMarchant::Q_ProdutoAfterOpen(DataSet& ds) { b_adiciona->setEnabled(!ds.IsEmpty()); }

void TF_DistribuicaoMarchant::AbreDistribuicao(long long distribuicao, long long cliente) {
    Q_Distribuicao->Close();
    Q_Distribuicao->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsInteger(pedido());
    Q_Distribuicao->ParamByName(QStringLiteral("CODIGO_CLIENTE")).setAsInteger(cliente);
    Q_Distribuicao->ParamByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT")).setAsInteger(distribuicao);
    Q_Distribuicao->Open();
}

void TF_DistribuicaoMarchant::AbreItensDistribuicao(long long distribuicao) {
    Q_ItemDistribuicao->Close();
    Q_ItemDistribuicao->ParamByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT")).setAsInteger(distribuicao);
    Q_ItemDistribuicao->Open();
}

void TF_DistribuicaoMarchant::b_clienteClick(QObject*) {
    velmo::FocaControle(Edit_Cliente);
    const long long agente = Q_Pedido->IsEmpty() ? 0 : Q_Pedido->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsInteger();
    const QVariant escolhido = pesquisa(Q_DM_PesquisaCliente_SQL, {{"CODIGO_REPRESENTANTE", agente}});
    if (!escolhido.isValid() || escolhido.isNull()) return;
    Edit_Cliente->setText(escolhido.toString());
    Edit_ClienteExit(Edit_Cliente);
}

void TF_DistribuicaoMarchant::Edit_ClienteExit(QObject*) {
    Edit_Distribuicao->setText(QStringLiteral("0"));
    const long long codigo = cliente();
    if (codigo <= 0) return;
    Sql elegivel(S(Q_DM_ClienteElegivel_SQL));
    elegivel.Bind("CODIGO_REPRESENTANTE",
                  Q_Pedido->IsEmpty() ? 0LL : Q_Pedido->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsInteger());
    elegivel.Bind("CODIGO_ENTIDADE", codigo);
    if (elegivel.Value().isNull()) {
        MessageDlg(QStringLiteral("Cliente bloqueado ou não pertence a este Agente!"), MsgDlgType::mtError, mbOK);
        velmo::FocaControle(Edit_Cliente);
        rtl::Abort();
    }
    Sql nome(S(Q_DM_NomeCliente_SQL));
    nome.Bind("CODIGO_CLIENTE", codigo);
    Label_Cliente->setText(nome.Text());
    if (CarregaDistribuicaoCliente(codigo, pedido())) return;
    Atualiza();
    AbreDistribuicao(0, codigo);
    AbreItensDistribuicao(0);
    Edit_Condicao->setText(QStringLiteral("0"));
    Label_Condicao->setText(QString());
    Edit_Distribuicao->setText(QStringLiteral("0"));
}

bool TF_DistribuicaoMarchant::CarregaDistribuicaoCliente(long long cliente, long long pedido) {
    if (cliente == 0) semCliente();
    Sql d(S(Q_DM_DistribuicaoCliente_SQL));
    d.Bind("CODIGO_CLIENTE", cliente);
    d.Bind("SEQUENCIAL_PEDIDO", pedido);
    Query& q = d.Open();
    if (q.IsEmpty()) return false;
    if (!q.FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).IsNull()) {
        Edit_Condicao->setText(q.FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).AsString());
        Label_Condicao->setText(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        sequencial_condicao = q.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).AsInteger();
    }
    sequencial_distribuicao = q.FieldByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT")).AsInteger();
    Edit_Distribuicao->setText(QString::number(sequencial_distribuicao));
    b_executaClick(this);
    return true;
}

void TF_DistribuicaoMarchant::b_CondicaoClick(QObject*) {
    if (cliente() == 0) semCliente();
    const QVariant escolhido = pesquisa(Q_DM_PesquisaCondicao_SQL, {{"CODIGO_CLIENTE", cliente()}});
    if (!escolhido.isValid() || escolhido.isNull()) return;
    Edit_Condicao->setText(escolhido.toString());
    Edit_CondicaoExit(Edit_Condicao);
}

void TF_DistribuicaoMarchant::Edit_CondicaoExit(QObject*) {
    const QString codigo = Edit_Condicao->text().trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0") || Q_ItemDistribuicao->RowsAffected() != 0) return;
    Sql cond(S(Q_DM_Condicao_SQL));
    cond.Bind("CODIGO_CONDICAO_PAGAMENTO", codigo);
    sequencial_condicao = cond.Value().toLongLong();
    if (cliente() == 0) semCliente();
    Sql permitida(S(Q_DM_CondicaoPermitida_SQL));
    permitida.Bind("CODIGO_CLIENTE", cliente());
    permitida.Bind("CODIGO_CONDICAO_PAGAMENTO", codigo);
    Query& q = permitida.Open();
    if (!q.IsEmpty()) Label_Condicao->setText(q.Fields(0).AsString());
    else aviso(S(kCondicaoInvalida));
}

void TF_DistribuicaoMarchant::b_distribuicaoClick(QObject*) {
    const QVariant escolhido = pesquisa(Q_DM_PesquisaDistribuicao_SQL, {{"SEQUENCIAL_PEDIDO", pedido()}});
    if (!escolhido.isValid() || escolhido.isNull()) return;
    Edit_Distribuicao->setText(escolhido.toString());
    Edit_DistribuicaoExit(Edit_Distribuicao);
}

void TF_DistribuicaoMarchant::Edit_DistribuicaoExit(QObject*) {
    const long long id = distribuicaoDigitada();
    if (id == 0) return;
    Sql d(S(Q_DM_LeDistribuicao_SQL));
    d.Bind("ID_DISTRIBUICAO_MARCHANT", id);
    Query& q = d.Open();
    if (q.IsEmpty()) {
        aviso(QStringLiteral("Distribuição não Cadastrada. Por Favor Verifique!"));
        return;
    }
    Edit_Cliente->setText(q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString());
    Label_Cliente->setText(q.FieldByName(QStringLiteral("NOME_FANTAZIA")).AsString());
    Edit_Condicao->setText(q.FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).AsString());
    Label_Condicao->setText(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    sequencial_condicao = q.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).AsInteger();
    sequencial_distribuicao = id;
    b_desfaz->setEnabled(true);
    const bool outra = !Q_ItemDistribuicao->Active() ||
                       Q_ItemDistribuicao->ParamByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT")).value().toLongLong() != id;
    if (outra) b_executaClick(this);
}

void TF_DistribuicaoMarchant::Edit_DistribuicaoKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    key = 0;
    if (distribuicaoDigitada() != sequencial_distribuicao) Edit_DistribuicaoExit(Edit_Distribuicao);
    b_adiciona->Click();
}

void TF_DistribuicaoMarchant::b_executaClick(QObject*) {
    if (cliente() == 0) {
        avisaSemCliente();
        return;
    }
    Atualiza();
    AbreDistribuicao(distribuicaoDigitada(), cliente());
    AbreItensDistribuicao(distribuicaoDigitada());
    b_desfaz->setEnabled(!Q_ItemDistribuicao->IsEmpty());
}

void TF_DistribuicaoMarchant::PreencheDistribuicao() {
    Q_Distribuicao->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsInteger(cliente());
    Sql cond(S(Q_DM_Condicao_SQL));
    cond.Bind("CODIGO_CONDICAO_PAGAMENTO", Edit_Condicao->text().trimmed());
    Q_Distribuicao->FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).SetValue(cond.Value());
}

void TF_DistribuicaoMarchant::Grava() {
    if (cliente() == 0) semCliente();
    // A header goes to the database only with a payment condition that exists.
    Sql cond(S(Q_DM_Condicao_SQL));
    cond.Bind("CODIGO_CONDICAO_PAGAMENTO", Edit_Condicao->text().trimmed());
    if (cond.Value().isNull()) {
        aviso(S(kCondicaoInvalida));
        velmo::FocaControle(Edit_Condicao);
        rtl::Abort();
    }
    const long long id = distribuicaoDigitada();
    bool pronto = false;
    if (id != 0) {
        AbreDistribuicao(id, cliente());
        if (!Q_Distribuicao->IsEmpty()) {
            Q_Distribuicao->Edit();
            PreencheDistribuicao();
            sequencial_distribuicao = id;
            pronto = true;
        }
    }
    if (!pronto && CarregaDistribuicaoCliente(cliente(), pedido())) {
        Q_Distribuicao->Edit();
        pronto = true;
    }
    if (!pronto) {
        AbreDistribuicao(0, cliente());
        Q_Distribuicao->Insert();
        sequencial_distribuicao = velmo::RetornaSequencia(QStringLiteral("VELMO_VEN.SQ_DISTRIBUICAO_MARCHANT"));
        Q_Distribuicao->FieldByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT")).SetAsInteger(sequencial_distribuicao);
        Q_Distribuicao->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(pedido());
        PreencheDistribuicao();
    }
    auto& db = conexao();
    if (!db.inTransaction()) db.startTransaction();
    try {
        Q_Distribuicao->Post();
        Q_Distribuicao->ApplyUpdates();
        Q_Distribuicao->CommitUpdates();
        AbreDistribuicao(distribuicaoDigitada(), cliente());
        db.commit();
    } catch (...) {
        if (db.inTransaction()) db.rollback();
        Q_Distribuicao->CancelUpdates();
        throw;
    }
}

void TF_DistribuicaoMarchant::Cancela() {
    Q_Distribuicao->CancelUpdates();
    AbreDistribuicao(distribuicaoDigitada(), cliente());
}

void TF_DistribuicaoMarchant::Q_ItemDistribuicaoAfterInsert(DataSet& ds) {
    ds.FieldByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT_ITEM"))
        .SetAsInteger(velmo::RetornaSequencia(QStringLiteral("VELMO_VEN.SQ_DISTRIBUICAO_MARCHANT_ITEM")));
    ds.FieldByName(QStringLiteral("ID_DISTRIBUICAO_MARCHANT")).SetAsInteger(sequencial_distribuicao);
}

void TF_DistribuicaoMarchant::Q_ItemDistribuicaoBeforePost(DataSet& ds) {
    if (ds.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() > 0) return;
    aviso(QStringLiteral("Quantidade Informada deve ser maior que zero!"));
    rtl::Abort();
}

void TF_DistribuicaoMarchant::b_adicionaClick(QObject*) {
    Grava();
    quantidade = 0;
    if (!Q_ItemDistribuicao->Active()) AbreItensDistribuicao(sequencial_distribuicao);
    F_DistribuicaoMarchantDetalhe->NovoRegistro(Q_ItemDistribuicao);
    Atualiza();
    Edit_Distribuicao->setText(QString::number(sequencial_distribuicao));
    AbreItensDistribuicao(sequencial_distribuicao);
    velmo::FocaControle(Edit_Cliente);
    VerificaItensDistribuicao(false, sequencial_distribuicao);
}

void TF_DistribuicaoMarchant::b_modificaClick(QObject*) {
    Grava();
    if (!Q_ItemDistribuicao->Active() || Q_ItemDistribuicao->IsEmpty()) return;
    quantidade = Q_ItemDistribuicao->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    F_DistribuicaoMarchantDetalhe->AlteraRegistro(Q_ItemDistribuicao);
    Atualiza();
    VerificaItensDistribuicao(false, sequencial_distribuicao);
}

void TF_DistribuicaoMarchant::b_excluiClick(QObject*) {
    Grava();
    if (!Q_ItemDistribuicao->Active() || Q_ItemDistribuicao->IsEmpty()) return;
    F_DistribuicaoMarchantDetalhe->ExcluiRegistro(Q_ItemDistribuicao);
    Atualiza();
    VerificaItensDistribuicao(false, sequencial_distribuicao);
}

void TF_DistribuicaoMarchant::DBGrid2DblClick(QObject* sender) { b_modificaClick(sender); }

void TF_DistribuicaoMarchant::VerificaItensDistribuicao(bool sair, long long distribuicao) {
    if (!sair) {
        Sql conta(S(Q_DM_ContaItens_SQL));
        conta.Bind("ID_DISTRIBUICAO_MARCHANT", distribuicao);
        if (conta.Value().toLongLong() > 0) return;
        MessageDlg(QStringLiteral("A distribuição de código ") + QString::number(distribuicao) +
                       QStringLiteral(" não possue itens. Verifique."),
                   MsgDlgType::mtInformation, mbOK);
        velmo::FocaControle(Edit_Distribuicao->isVisibleTo(this) ? static_cast<QWidget*>(Edit_Distribuicao) : Edit_Cliente);
        b_executaClick(this);
        rtl::Abort();
    }
    Sql conta(S(Q_DM_ContaDistribuicoesItens_SQL));
    conta.Bind("SEQUENCIAL_PEDIDO", pedido());
    Query& q = conta.Open();
    if (q.Fields(0).AsInteger() <= q.Fields(1).AsInteger()) return;
    MessageDlg(QStringLiteral("Não é permitido distribuição sem itens. As distribuições sem itens serão excluídas."),
               MsgDlgType::mtInformation, mbOK);
    // A block of its own that commits, as the undo does.
    Sql exclui(S(Q_DM_ExcluiSemItens_SQL));
    exclui.Bind("SEQUENCIAL_PEDIDO", pedido());
    exclui.Exec();
    if (conexao().inTransaction()) conexao().commit();
}

void TF_DistribuicaoMarchant::b_desfazClick(QObject*) {
    const long long id = sequencial_distribuicao;
    if (MessageDlg(QStringLiteral("Deseja desfazer a Distribuição ") + QString::number(id) + QStringLiteral(" ?"),
                   MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    auto& db = conexao();
    if (!db.inTransaction()) db.startTransaction();
    try {
        Sql itens(S(Q_DM_DesfazItens_SQL));
        itens.Bind("ID_DISTRIBUICAO_MARCHANT", id);
        itens.Exec();
        Sql cabecalho(S(Q_DM_Desfaz_SQL));
        cabecalho.Bind("ID_DISTRIBUICAO_MARCHANT", id);
        cabecalho.Exec();
        db.commit();
    } catch (...) {
        if (db.inTransaction()) db.rollback();
        throw;
    }
    Edit_Distribuicao->setText(QStringLiteral("0"));
    b_executaClick(this);
}

void TF_DistribuicaoMarchant::B_SairClick(QObject* sender) {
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

void TF_DistribuicaoMarchant::FormClose(QObject*, CloseAction&) {
    if (!Q_Distribuicao->Active()) return;
    if (Q_Distribuicao->State() == DataSetState::Edit) {
        if (Q_Distribuicao->FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).AsInteger() != sequencial_condicao) Grava();
        else Cancela();
    } else if (Q_Distribuicao->State() == DataSetState::Insert) {
        Cancela();
    }
}

void RegistraDistribuicaoMarchant() {
    ScreenRegistry::Register({velmo::telas::kDistribuicaoMarchant,
                              [](Form* dono) { return Form::Create<TF_DistribuicaoMarchant>(dono); }, ModalRule::Modal, {}});
}

}  // namespace billing

/*
 * Builds the shipping criteria tab of an order item and the small dialog that edits one criterion.
 * The two radio buttons are the shared state: they decide which dialog fields show, which grid
 * columns show and which letter is stored, P for production date, V for expiry date, L for lot
 * when both are off. Adding or changing stores the item first, reads its quantity as the limit and
 * then opens the dialog on the criteria query. The dialog checks dates or lot, and the query's
 * BeforePost completes the row and checks the quantity. Afterwards the criteria are reloaded and
 * the radios set from them.
 */
#include "orders/digitacao/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace orders {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Field;
using platform::db::Query;
using rtl::Decimal;

// Points to the criterion dialog while one is in use; the guards in the click handlers clear it
// when the dialog is done.
GlobalForm<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao> F_DigitacaoPedidoDetalheProdutoCriterioExpedicao;

namespace criterioexpedicao {

// A number as the messages show it: its shortest form, comma for the decimals.
QString geral(const Decimal& v) {
    // For example 12.50 is shown as 12,5.
    QString t = v.normalized().toString();
    t.replace(u'.', u',');
    return t;
}

// The search dialog on `texto` (word search on its second column, "Contendo"): its first column.
QVariant pesquisa(const QString& texto, const QVariant& produto = QVariant()) {
    // Without a search form the result is an invalid variant, which the callers treat like a
    // cancelled search.
    auto* p = velmo::F_PesquisaGlobal5.get();
    if (!p) return {};
    p->Query->Close();
    p->Query->SetSql(texto);
    // The parameter is set just for a text that has it: the sales order search filters by product,
    // the destination search does not and leaves the argument out.
    if (produto.isValid()) p->Query->ParamByName(QStringLiteral("sequencial_produto")).setValue(produto);
    return p->Open(texto, 1, 2, 3, velmo::pgWordSearch);
}

}  // namespace criterioexpedicao

TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(Form* owner, DataSource* criterios)
    : TF_DetailGrid5(owner) {
    setObjectName(QStringLiteral("F_DigitacaoPedidoDetalheProdutoCriterioExpedicao"));
    setWindowTitle(QStringLiteral("Detalhes Critério Expedição"));
    resize(420, 220);
    ListSource = criterios;
    auto* l = new QVBoxLayout(Panel_Client);
    // Makes one row of the dialog: a panel stored in the member passed by reference, and the
    // horizontal layout that its controls go into.
    auto linha = [&](Panel*& p, const char* nome) {
        p = new Panel(Panel_Client, QString::fromLatin1(nome));
        l->addWidget(p);
        return new QHBoxLayout(p);
    };
    auto* datas = linha(pnlData, "pnlData");
    datas->addWidget(new Label(pnlData, QString(), QStringLiteral("Data Inicial")));
    datas->addWidget(AdrockDBDateTimeEdit1 = new DBDateEdit(pnlData, QStringLiteral("AdrockDBDateTimeEdit1"), criterios, QStringLiteral("DATA_INICIAL")));
    datas->addWidget(new Label(pnlData, QString(), QStringLiteral("Data Final")));
    datas->addWidget(AdrockDBDateTimeEdit2 = new DBDateEdit(pnlData, QStringLiteral("AdrockDBDateTimeEdit2"), criterios, QStringLiteral("DATA_FINAL")));
    auto* lote = linha(pnlNumeroLote, "pnlNumeroLote");
    lote->addWidget(new Label(pnlNumeroLote, QString(), QStringLiteral("Número Lote")));
    lote->addWidget(DBEdit1 = new DBEdit(pnlNumeroLote, QStringLiteral("DBEdit1"), criterios, QStringLiteral("NUMERO_LOTE")));
    auto* quantidade = linha(Panel1, "Panel1");
    quantidade->addWidget(new Label(Panel1, QString(), QStringLiteral("Quantidade")));
    quantidade->addWidget(DBEdit4 = new DBEdit(Panel1, QStringLiteral("DBEdit4"), criterios, QStringLiteral("QUANTIDADE")));
    l->addStretch();
    FirstTabField = AdrockDBDateTimeEdit1;
}

// Relies on porData having been set before the dialog is shown, as preparaDialogo does.
void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    pnlData->setVisible(porData);
    if (MainTable && MainTable->State() == platform::db::DataSetState::Insert && porData) {
        // A new date criterion starts as a range of one day: opened on 5 May at 16:20, both fields
        // get 5 May 00:00. A changed row keeps its own dates.
        const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
        MainTable->FieldByName(QStringLiteral("DATA_INICIAL")).SetValue(hoje);
        MainTable->FieldByName(QStringLiteral("DATA_FINAL")).SetValue(hoje);
    }
}

// The checks run before the base class saves, and they count on Recusa not returning; otherwise
// the row would be posted after a refusal.
void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::B_GravaClick(QObject* sender) {
    ExecutaOnExit();
    auto f = [this](const char* n) -> Field& { return MainTable->FieldByName(QString::fromLatin1(n)); };
    if (pnlData->isVisibleTo(this)) {
        if (f("DATA_INICIAL").IsNull())
            Recusa(QStringLiteral("Data Inicial Deve Ser Preenchida."), MsgDlgType::mtInformation, AdrockDBDateTimeEdit1);
        if (f("DATA_FINAL").IsNull())
            Recusa(QStringLiteral("Data Final Deve Ser Preenchida."), MsgDlgType::mtInformation, AdrockDBDateTimeEdit2);
        // The comparison is strict, so equal dates pass: 5 May to 5 May is a valid range of one
        // day.
        if (f("DATA_FINAL").AsDateTime() < f("DATA_INICIAL").AsDateTime())
            Recusa(QStringLiteral("Data Inicial Deve Ser Menor Que a Data Final"), MsgDlgType::mtInformation, AdrockDBDateTimeEdit1);
    } else if (pnlNumeroLote->isVisibleTo(this) && f("NUMERO_LOTE").AsString().trimmed().isEmpty()) {
        // The lot is demanded when the date panel is hidden, and a lot made of spaces counts as
        // empty.
        Recusa(QStringLiteral("Número do Lote dev ser Preenchido."), MsgDlgType::mtInformation, DBEdit1);
    }
    TF_DetailGrid5::B_GravaClick(sender);
}

// ---------------------------------------------------------------------------------------------
// The tab

CriterioExpedicaoItem::CriterioExpedicaoItem(TF_DigitacaoPedidoDetalheProduto& tela) : QObject(&tela), tela_(tela) {
    setObjectName(QStringLiteral("CriterioExpedicao"));
    // Two sources feed this tab: fields of the item itself use the screen's source, while the grid
    // and the dialog use the criteria's own.
    DataSource* fonte = tela.ListSource;
    Q_CriterioExpedicao = new Query(this);
    Q_CriterioExpedicao->setObjectName(QStringLiteral("Q_CriterioExpedicao"));
    Q_CriterioExpedicao->SetSql(QString::fromUtf8(Q_CriterioExpedicao_SQL));
    // Posted rows stay in the cache until updates are applied, and are then written by the insert,
    // modify or delete statement that fits the change.
    Q_CriterioExpedicao->CachedUpdates = true;
    Upd_CriterioExpedicao.InsertSQL = QString::fromUtf8(Upd_CriterioExpedicao_Insert_SQL);
    Upd_CriterioExpedicao.ModifySQL = QString::fromUtf8(Upd_CriterioExpedicao_Modify_SQL);
    Upd_CriterioExpedicao.DeleteSQL = QString::fromUtf8(Upd_CriterioExpedicao_Delete_SQL);
    Q_CriterioExpedicao->UpdateObject = &Upd_CriterioExpedicao;
    DS_CriterioExpedicao = new DataSource(this, QStringLiteral("DS_CriterioExpedicao"), Q_CriterioExpedicao);

    auto* raiz = new QVBoxLayout(tela.TabSheet2);
    DBCheckBox1 = new DBCheckBox(tela.TabSheet2, QStringLiteral("DBCheckBox1"), QStringLiteral("Permite Carregar Produção Dia"), fonte,
                                 QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"));
    raiz->addWidget(DBCheckBox1);
    // The sales-order switch stands on this tab.
    tela.pnlDesativarValidacaoOrdemVenda->setParent(tela.TabSheet2);
    auto* desativa = new QHBoxLayout(tela.pnlDesativarValidacaoOrdemVenda);
    DBCheckBox2 = new DBCheckBox(tela.pnlDesativarValidacaoOrdemVenda, QStringLiteral("DBCheckBox2"), QStringLiteral("Desativar Validação da Ordem de Venda"),
                                 fonte, QStringLiteral("DESATIVAR_CONTRATO"));
    desativa->addWidget(DBCheckBox2);
    raiz->addWidget(tela.pnlDesativarValidacaoOrdemVenda);
    // Makes label, code edit, search button and description in a row and hands the controls back
    // through the references. The description is read-only because the exit handlers fill it from
    // the code.
    auto campo = [&](QWidget* pai, QHBoxLayout* l, const char* rotulo, const char* nome, const char* f, const char* texto, const char* textoCampo,
                     DBEdit*& edit, SpeedButton*& botao, DBEdit*& descricao) {
        l->addWidget(new Label(pai, QString(), QString::fromUtf8(rotulo)));
        l->addWidget(edit = new DBEdit(pai, QString::fromLatin1(nome), fonte, QString::fromLatin1(f)));
        l->addWidget(botao = new SpeedButton(pai, QString(), QStringLiteral("...")));
        l->addWidget(descricao = new DBEdit(pai, QString::fromLatin1(texto), fonte, QString::fromLatin1(textoCampo)), 1);
        descricao->setReadOnly(true);
    };
    pnlDestinoAbate = new Panel(tela.TabSheet2, QStringLiteral("pnlDestinoAbate"));
    auto* destino = new QHBoxLayout(pnlDestinoAbate);
    campo(pnlDestinoAbate, destino, "Mercado Destino", "dbedtDestinoAbate", "ID_DESTINO_ABATE", "DBText15", "DESCRICAO_DESTINO_ABATE",
          dbedtDestinoAbate, btnDestinoAbate, DBText15);
    btnDestinoAbate->setObjectName(QStringLiteral("btnDestinoAbate"));
    raiz->addWidget(pnlDestinoAbate);
    auto* ordem = new QHBoxLayout;
    campo(tela.TabSheet2, ordem, "Ordem de Venda", "DBEdit9", "ID_ORDEM_VENDA", "DBText9", "DESC_ORDEM_VENDA", DBEdit9, b_OrdemVenda, DBText9);
    b_OrdemVenda->setObjectName(QStringLiteral("b_OrdemVenda"));
    raiz->addLayout(ordem);
    auto* grupo = new GroupBox(tela.TabSheet2, QStringLiteral("gbCriterio"), QStringLiteral(" FIFO / FEFO "));
    auto* radios = new QHBoxLayout(grupo);
    RBDataProducao = new QRadioButton(QStringLiteral("Data de Produção"), grupo);
    RBDataProducao->setObjectName(QStringLiteral("RBDataProducao"));
    RbDataValidade = new QRadioButton(QStringLiteral("Data de Validade"), grupo);
    RbDataValidade->setObjectName(QStringLiteral("RbDataValidade"));
    // Qt would otherwise not let the user switch off the checked button, and both buttons off is
    // the way to choose the lot criterion.
    RBDataProducao->setAutoExclusive(false);
    RbDataValidade->setAutoExclusive(false);
    RBDataProducao->setChecked(true);
    radios->addWidget(RBDataProducao);
    radios->addWidget(RbDataValidade);
    radios->addStretch();
    raiz->addWidget(grupo);
    auto* baixo = new QHBoxLayout;
    DBGrid1 = new Grid(tela.TabSheet2, QStringLiteral("DBGrid1"), DS_CriterioExpedicao);
    DBGrid1->ReadOnly = true;
    AddColumns(DBGrid1, {
        {.Caption = QStringLiteral("Data Inicial"), .FieldName = QStringLiteral("DATA_INICIAL"), .Width = 100},
        {.Caption = QStringLiteral("Data Final"), .FieldName = QStringLiteral("DATA_FINAL"), .Width = 100},
        {.Caption = QStringLiteral("Número Lote"), .FieldName = QStringLiteral("NUMERO_LOTE"), .Width = 100, .Visible = false},
        {.Caption = QStringLiteral("Quantidade"), .FieldName = QStringLiteral("QUANTIDADE"), .Width = 80, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
    });
    baixo->addWidget(DBGrid1, 1);
    auto* botoes = new QVBoxLayout;
    botoes->addWidget(B_Adiciona = new SpeedButton(tela.TabSheet2, QStringLiteral("B_AdicionaCriterio"), QStringLiteral("Inclui")));
    B_Adiciona->setToolTip(QStringLiteral("Inclui Itens Pedido"));
    botoes->addWidget(B_Altera = new SpeedButton(tela.TabSheet2, QStringLiteral("B_AlteraCriterio"), QStringLiteral("Altera")));
    B_Altera->setToolTip(QStringLiteral("Altera Itens Pedido"));
    botoes->addWidget(B_Exclui = new SpeedButton(tela.TabSheet2, QStringLiteral("B_ExcluiCriterio"), QStringLiteral("Exclui")));
    B_Exclui->setToolTip(QStringLiteral("Exclui Itens Pedido"));
    botoes->addStretch();
    baixo->addLayout(botoes);
    raiz->addLayout(baixo, 1);

    // A post or a delete can change whether the item has criteria at all, which is what locks or
    // frees the radio buttons.
    auto posto = [this](DataSet&) { AtualizaCriterio(); };
    Q_CriterioExpedicao->BeforePost = [this](DataSet& d) { Q_CriterioExpedicaoBeforePost(d); };
    Q_CriterioExpedicao->AfterPost = posto;
    Q_CriterioExpedicao->AfterDelete = posto;
    // Runs as soon as a row is inserted, before the user types. It takes the key from the sequence
    // and ties the row to the current item. AUTOMATICO 0 marks it as entered by hand, so the
    // change and delete handlers, which refuse the value 1, accept it later.
    Q_CriterioExpedicao->AfterInsert = [this](DataSet& d) {
        d.FieldByName(QStringLiteral("ID_CRITERIO_EXPEDICAO")).SetValue(velmo::RetornaSequencia(QStringLiteral("Velmo_Ven.SQ_Criterio_Expedicao")));
        d.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).SetValue(item("SEQUENCIAL_ITEM_PEDIDO").Value());
        d.FieldByName(QStringLiteral("AUTOMATICO")).SetValue(0);
    };
    for (QRadioButton* r : {RBDataProducao, RbDataValidade})
        connect(r, &QRadioButton::clicked, this, [this, r](bool marcado) {
            // One of the two at most.
            if (marcado) (r == RBDataProducao ? RbDataValidade : RBDataProducao)->setChecked(false);
            AtualizaColunasCriterio();
        });
    B_Adiciona->OnClick = [this](QObject* s) { B_AdicionaClick(s); };
    B_Altera->OnClick = [this](QObject* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject* s) { B_ExcluiClick(s); };
    DBGrid1->OnDblClick = [this](QObject* s) { B_AlteraClick(s); };
    DBCheckBox2->OnClick = [this](QObject* s) { DBCheckBox2Click(s); };
    b_OrdemVenda->OnClick = [this](QObject* s) { b_OrdemVendaClick(s); };
    DBEdit9->OnExit = [this](QObject* s) { DBEdit9Exit(s); };
    btnDestinoAbate->OnClick = [this](QObject* s) { btnDestinoAbateClick(s); };
    dbedtDestinoAbate->OnExit = [this](QObject* s) { dbedtDestinoAbateExit(s); };
    for (auto [edit, botao] : {std::pair<DBEdit*, SpeedButton*>{DBEdit9, b_OrdemVenda}, {dbedtDestinoAbate, btnDestinoAbate}})
        edit->OnKeyDown = [botao = botao](QObject*, int& k, Qt::KeyboardModifiers) {
            if (k == Qt::Key_F3 && botao->isEnabled()) botao->Click();
        };
}

Field& CriterioExpedicaoItem::item(const char* nome) const { return tela_.MainTable->FieldByName(QString::fromLatin1(nome)); }

// With the tab hidden no query is run. When it is shown, the rows are loaded before
// AtualizaCriterio, which sets the radios from them.
void CriterioExpedicaoItem::Mostra(bool visivel) {
    tela_.TabSheet2->SetTabVisible(visivel);
    if (!visivel || !tela_.MainTable) return;
    // The destination applies to items whose classification is CCO; for others its panel is
    // hidden.
    pnlDestinoAbate->setVisible(item("TIPO_CLASSIFICACAO").AsString() == QLatin1String("CCO"));
    AtualizaCriterioExpedicao();
    AtualizaCriterio();
}

void CriterioExpedicaoItem::AtualizaCriterioExpedicao() {
    // The query is closed and opened again because a new parameter value takes effect on opening.
    Q_CriterioExpedicao->Close();
    Q_CriterioExpedicao->ParamByName(QStringLiteral("sequencial_item_pedido")).setValue(item("SEQUENCIAL_ITEM_PEDIDO").Value());
    Q_CriterioExpedicao->Open();
}

// The rows of an item share one criterion. Once a row exists the radios are locked and follow the
// first row: P checks production, V checks expiry, and L leaves both off. With no rows they are
// free and keep the user's last choice.
void CriterioExpedicaoItem::AtualizaCriterio() {
    const bool sem = !Q_CriterioExpedicao->Active() || Q_CriterioExpedicao->IsEmpty();
    RBDataProducao->setEnabled(sem);
    RbDataValidade->setEnabled(sem);
    if (!sem) {
        // Reading the first row moves the cursor, so the user's position is kept and restored,
        // provided that the bookmark still holds.
        const auto b = Q_CriterioExpedicao->GetBookmark();
        Q_CriterioExpedicao->First();
        const QString c = Q_CriterioExpedicao->FieldByName(QStringLiteral("CRITERIO")).AsString();
        if (Q_CriterioExpedicao->BookmarkValid(b)) Q_CriterioExpedicao->GotoBookmark(b);
        RBDataProducao->setChecked(c == QLatin1String("P"));
        RbDataValidade->setChecked(c == QLatin1String("V"));
    }
    AtualizaColunasCriterio();
}

// Date criteria show the range and hide the quantity, lot criteria the reverse. The columns are
// found by field name, so their order in the grid can change.
void CriterioExpedicaoItem::AtualizaColunasCriterio() {
    const bool porData = RBDataProducao->isChecked() || RbDataValidade->isChecked();
    DBGrid1->SetColumnVisible(DBGrid1->ColumnIndex(QStringLiteral("DATA_INICIAL")), porData);
    DBGrid1->SetColumnVisible(DBGrid1->ColumnIndex(QStringLiteral("DATA_FINAL")), porData);
    DBGrid1->SetColumnVisible(DBGrid1->ColumnIndex(QStringLiteral("QUANTIDADE")), !porData);
}

// Common start of adding and changing: creates the dialog, passes it the kind of criterion, stores
// the item and reads the limit. The callers set up their guard to free the dialog after this
// returns.
TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao* CriterioExpedicaoItem::preparaDialogo() {
    auto* d = Form::Create<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao>(&tela_, DS_CriterioExpedicao);
    F_DigitacaoPedidoDetalheProdutoCriterioExpedicao = d;
    dialogo = d;
    d->porData = RBDataProducao->isChecked() || RbDataValidade->isChecked();
    // The criteria refer to a stored item.
    if (tela_.MainTable->Editing()) {
        // Saving ends the edit of the item, so it is opened again to let the user go on working on
        // it. It also comes before the quantity query, which would otherwise miss what has not
        // been stored.
        tela_.Grava();
        if (!tela_.MainTable->Editing()) tela_.MainTable->Edit();
    }
    platform::db::Sql peso(QString::fromUtf8(Q_PesoCriterio_SQL));
    peso.Bind("sequencial_item_pedido", item("SEQUENCIAL_ITEM_PEDIDO").Value());
    auto& q = peso.Open();
    // This is the ceiling that BeforePost compares against; when the query finds no row it is
    // zero.
    quantidade_pedido = q.IsEmpty() ? Decimal() : q.FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal();
    return d;
}

void CriterioExpedicaoItem::B_AdicionaClick(QObject*) {
    // Items with a campaign get their criteria automatically, so a manual one is refused before
    // any dialog is created.
    if (item("ID_CAMPANHA_FIFO").AsFloat() != 0) {
        MessageDlg(QStringLiteral("Para a campanha FIFO o critério de Expedição será incluido automaticamente!"), MsgDlgType::mtWarning, mbYes);
        rtl::Abort();
    }
    auto* d = preparaDialogo();
    // Runs on a normal end and on an exception alike, so a cancelled or refused entry also leaves
    // the grid reloaded. The dialog is freed just while dialogo is still set.
    rtl::ScopeExit fim{[this, d] {
        AtualizaCriterioExpedicao();
        AtualizaCriterio();
        if (dialogo) d->Free();
        F_DigitacaoPedidoDetalheProdutoCriterioExpedicao.Clear();
    }};
    // Has to be set before the dialog opens, because BeforePost reads it to tell a new row from a
    // changed one.
    situacao_alteracao = 0;
    d->NovoRegistro(Q_CriterioExpedicao);
}

void CriterioExpedicaoItem::B_AlteraClick(QObject*) {
    if (!Q_CriterioExpedicao->Active() || Q_CriterioExpedicao->IsEmpty()) return;
    if (Q_CriterioExpedicao->FieldByName(QStringLiteral("AUTOMATICO")).AsInteger() == 1) {
        MessageDlg(QStringLiteral("Critério de Expedição incluido automaticamente, não será possível Alterar !"), MsgDlgType::mtWarning, mbYes);
        rtl::Abort();
    }
    // The key is remembered because preparaDialogo stores the item in between, and the cursor may
    // not stand on the same row afterwards; Locate finds it again.
    const QVariant atual = Q_CriterioExpedicao->FieldByName(QStringLiteral("ID_CRITERIO_EXPEDICAO")).Value();
    auto* d = preparaDialogo();
    rtl::ScopeExit fim{[this, d] {
        AtualizaCriterioExpedicao();
        AtualizaCriterio();
        if (dialogo) d->Free();
        F_DigitacaoPedidoDetalheProdutoCriterioExpedicao.Clear();
    }};
    Q_CriterioExpedicao->Locate(QStringLiteral("ID_CRITERIO_EXPEDICAO"), atual);
    // Keeps the quantity from before the change, which BeforePost takes out of the stored sum so
    // that the row is not counted twice.
    peso_anterior = Q_CriterioExpedicao->FieldByName(QStringLiteral("QUANTIDADE")).AsInteger();
    situacao_alteracao = 1;
    d->AlteraRegistro(Q_CriterioExpedicao);
}

// Rows created automatically cannot be deleted here. Unlike adding and changing, this path skips
// preparaDialogo, so the item is not stored first and no quantity limit is read.
void CriterioExpedicaoItem::B_ExcluiClick(QObject*) {
    if (!Q_CriterioExpedicao->Active() || Q_CriterioExpedicao->IsEmpty()) return;
    if (Q_CriterioExpedicao->FieldByName(QStringLiteral("AUTOMATICO")).AsInteger() == 1) {
        MessageDlg(QStringLiteral("Critério de Expedição incluido automaticamente, não será possível Excluir !"), MsgDlgType::mtWarning, mbYes);
        rtl::Abort();
    }
    auto* d = Form::Create<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao>(&tela_, DS_CriterioExpedicao);
    F_DigitacaoPedidoDetalheProdutoCriterioExpedicao = d;
    dialogo = d;
    rtl::ScopeExit fim{[this, d] {
        AtualizaCriterioExpedicao();
        AtualizaCriterio();
        criterio = 1;
        if (dialogo) d->Free();
        F_DigitacaoPedidoDetalheProdutoCriterioExpedicao.Clear();
    }};
    d->ExcluiRegistro(Q_CriterioExpedicao, true, 0);
}

// Last step before a criterion enters the cache: it stamps the user, leaves the fields of one kind
// of criterion filled and sets its letter. A refusal here keeps the row from being posted.
void CriterioExpedicaoItem::Q_CriterioExpedicaoBeforePost(DataSet& d) {
    auto f = [&d](const char* n) -> Field& { return d.FieldByName(QString::fromLatin1(n)); };
    f("USUARIO_CRIACAO").SetAsString(velmo::RetornaUsuario());
    const bool producao = RBDataProducao->isChecked(), validade = RbDataValidade->isChecked();
    if (producao || validade) {
        // A row carries either a date range or a lot, so whatever was left from the other kind is
        // removed.
        f("NUMERO_LOTE").Clear();
    } else {
        f("DATA_INICIAL").Clear();
        f("DATA_FINAL").Clear();
    }
    f("CRITERIO").SetAsString(producao ? QStringLiteral("P") : validade ? QStringLiteral("V") : QStringLiteral("L"));
    // The quantity limit is checked for items measured in U or UN; the others are done at this
    // point.
    if (item("TIPO_UNIDADE_MEDIDA").AsString() != QLatin1String("U") && item("TIPO_UNIDADE_MEDIDA").AsString() != QLatin1String("UN")) return;
    platform::db::Sql soma(QString::fromUtf8(Q_QuantidadeCriterios_SQL));
    soma.Bind("sequencial_item_pedido", item("SEQUENCIAL_ITEM_PEDIDO").Value());
    auto& q = soma.Open();
    const Decimal ja = q.IsEmpty() ? Decimal() : q.FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal();
    // With 100 already stored and a row changed from 30 to 50, the total is 100 - 30 + 50 = 120; a
    // new row of 50 would give 150. A total equal to the limit is accepted.
    const Decimal total = ja - (situacao_alteracao == 1 ? Decimal(peso_anterior) : Decimal()) + f("QUANTIDADE").AsDecimal();
    if (total > quantidade_pedido) {
        Recusa(QStringLiteral("Quantidade do critério(") + criterioexpedicao::geral(total) + QStringLiteral(") deve ser menor ou igual a quantidade do Pedido(") +
                   criterioexpedicao::geral(quantidade_pedido) + QStringLiteral(")!!\r\n\r\nObs: Aqui é considerado a quantidade da composição do produto."),
               MsgDlgType::mtWarning);
    }
}

void CriterioExpedicaoItem::DBCheckBox2Click(QObject*) {
    // For an item already shipped the sales order controls are left as they are.
    if (item("EXPEDIDO").AsInteger() != 0) return;
    const bool desativada = item("DESATIVAR_CONTRATO").AsInteger() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit9, DBText9, b_OrdemVenda}) w->setEnabled(!desativada);
    SetColor(DBEdit9, desativada ? clMenu() : clWindow());
    // An item that is just being viewed keeps its sales order; the clearing needs the row in edit.
    if (desativada && tela_.MainTable->Editing()) {
        item("ID_ORDEM_VENDA").Clear();
        item("DESC_ORDEM_VENDA").Clear();
    }
}

// Lists the sales orders that contain this product. An empty choice leaves the item untouched, and
// a picked code gets its description through the edit's exit handler.
void CriterioExpedicaoItem::b_OrdemVendaClick(QObject*) {
    tela_.SetActiveControl(DBEdit9);
    const QVariant escolhido = criterioexpedicao::pesquisa(
        QStringLiteral("SELECT /*PRG# 271*/ c.id_ordem_venda \"Código\", c.descricao \"Descrição\" FROM VELMO_VEN.ordem_venda c WHERE EXISTS (select 1 from "
                       "VELMO_VEN.ordem_venda_item i where i.id_ordem_venda = c.id_ordem_venda and i.sequencial_produto = CAST(:sequencial_produto AS numeric))"),
        tela_.sequencial_produto);
    if (escolhido.isNull() || escolhido.toString().isEmpty()) return;
    item("ID_ORDEM_VENDA").SetValue(escolhido);
    DBEdit9Exit(DBEdit9);
}

void CriterioExpedicaoItem::DBEdit9Exit(QObject*) {
    if (!tela_.MainTable->Editing()) return;
    item("DESC_ORDEM_VENDA").SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.ORDEM_VENDA"), QStringLiteral("DESCRICAO"),
                                                               QStringLiteral("ID_ORDEM_VENDA"), QString(), item("ID_ORDEM_VENDA").Value()));
}

void CriterioExpedicaoItem::btnDestinoAbateClick(QObject*) {
    tela_.SetActiveControl(dbedtDestinoAbate);
    // A destination with no value in ATIVO counts as active.
    const QVariant escolhido = criterioexpedicao::pesquisa(QStringLiteral("SELECT /*PRG# 271*/ id_destino_abate \"Código\", descricao \"Descrição\", "
                                                                          "sigla \"Sigla\" FROM VELMO_PEC.destino_abate WHERE COALESCE(ATIVO, 1) = 1"));
    if (escolhido.isNull() || escolhido.toString().isEmpty()) return;
    item("ID_DESTINO_ABATE").SetValue(escolhido);
    dbedtDestinoAbateExit(dbedtDestinoAbate);
}

// An empty code also empties the description. Otherwise the code is looked up with the same active
// filter as the search, so typing cannot bring in a destination that the search would not list.
void CriterioExpedicaoItem::dbedtDestinoAbateExit(QObject*) {
    if (item("ID_DESTINO_ABATE").IsNull()) {
        item("DESCRICAO_DESTINO_ABATE").Clear();
        return;
    }
    const QVariant descricao = velmo::RetornaValorCampo(QStringLiteral("VELMO_PEC.DESTINO_ABATE"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_DESTINO_ABATE"),
                                                        QStringLiteral("COALESCE(ATIVO, 1) = 1"), item("ID_DESTINO_ABATE").Value());
    if (descricao.isNull()) {
        MessageDlg(QStringLiteral("Destino Abate não cadastrado ou inativo!"), MsgDlgType::mtWarning, mbOK);
        // The refused code is removed before Abort stops the caller, so it does not stay in the
        // item.
        item("ID_DESTINO_ABATE").Clear();
        rtl::Abort();
    }
    item("DESCRICAO_DESTINO_ABATE").SetValue(descricao);
}

}  // namespace orders

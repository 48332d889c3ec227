/*
 * Distributes travel expenses of a supplier over a purchase-note item: the user ticks expenses,
 * adjusts their amounts, and saving turns each into a cost line linked to its expense.
 * DespesasDoItem gathers the item's keys and its distributable amount, and Distribui keeps them
 * and opens the list. Ticks and amounts stay in the query's cache, from which both the running
 * total and the save are computed. The save checks the balance, inserts the lines and links the
 * expenses in one transaction; the cached edits are then cancelled, since the statements have
 * already written what they stand for.
 */
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <vector>

#include "frame/U_Marcadores.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Despesa_Novo_SQL.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

namespace purchase::item {

using platform::db::DataSet;
using platform::db::Sql;
using namespace platform::ui;

// Points to the instance built last: the constructor assigns it.
platform::ui::GlobalForm<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo> F_Nota_Entrada_Detalhe_Item_Despesa_Novo;

namespace {

QString textoDespesa(const char* t) { return QString::fromUtf8(t); }

// The columns a search may name: the grid's titles, each with its list column. A title that is
// not here is refused before any statement is built.
struct CampoPesquisa {
    // Must equal the Caption of a grid column letter for letter, since the field combo is filled
    // from those captions.
    const char* titulo;
    // Goes into the statement as text and not as a parameter, so it may come only from this fixed
    // table.
    const char* coluna;
    // True compares the upper-cased text; false requires a number to be typed.
    bool texto;
};
// One entry for each column of grdClientes. The look-up goes by title, so the order here is free,
// but a caption changed in the grid alone makes searches on that column be refused.
const CampoPesquisa kCampos[] = {
    {"Selecionado", "selecionado", false},
    {"Viagem", "id_cte_viagem", false},
    {"Cód. Veiculo", "id_bem", false},
    {"Descrição Veiculo", "descricao_bem", true},
    {"Conta", "conta_contabil", false},
    {"Descrição Conta", "descricao_conta", true},
    {"Cód. Obj. Custo", "codigo_objeto_custo", false},
    {"Descrição Objeto Custo", "descricao_obj_custo", true},
    {"Valor Despesa", "despesa_valor", false},
};

const CampoPesquisa* campoDoTitulo(const QString& titulo) {
    for (const CampoPesquisa& c : kCampos)
        if (titulo == QString::fromUtf8(c.titulo)) return &c;
    // Null means the title isn't in the table; btnLocalizarClick refuses the search on it.
    return nullptr;
}

platform::db::Database& bancoDespesas() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

}  // namespace

DespesasViagemItem DespesasDoItem(DataSet& item, DataSet& cabecalho) {
    // An amount field the dataset doesn't have counts as zero, so the sum works on item datasets
    // that lack some of them.
    const auto valor = [&item](const char* c) {
        auto* f = item.FindField(QString::fromLatin1(c));
        return f ? f->AsDecimal() : rtl::Decimal();
    };
    DespesasViagemItem r;
    r.codigo_empresa = cabecalho.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    r.codigo_fornecedor = cabecalho.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsInteger();
    r.sequencial_nota_entrada = cabecalho.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger();
    r.codigo_material = item.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsString();
    // Kept as the field's raw value, so an item without a warehouse passes on a null and not a 0.
    r.codigo_almoxarifado = item.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).Value();
    // What the item's lines may share, as its own line check counts it.
    r.valor_item = valor("VALOR_MERCADORIA") + valor("DESPESAS_ACESSORIAS") + valor("VALOR_IPI") + valor("VALOR_FRETE") + valor("VALOR_ICMS_ST");
    return r;
}

TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(Form* owner) : TF_EntryGrid2(owner) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Despesa_Novo"));
    setWindowTitle(textoDespesa("Distribuição Financiera de Despesa"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    F_Nota_Entrada_Detalhe_Item_Despesa_Novo = this;
    // The inherited buttons to add, change, delete, filter and print are hidden: rows here are
    // only ticked and given an amount, and btnGravar and btnLocalizar take their place on the
    // toolbar.
    for (SpeedButton* b : {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print}) b->setVisible(false);
    for (const char* nome : {"ToolButton5", "ToolButton6"})
        if (auto* s = ToolBar1->findChild<QWidget*>(QString::fromLatin1(nome))) s->setVisible(false);
    btnGravar = ToolBar1->AddButton(QStringLiteral("btnGravar"), QStringLiteral("&Grava"), QStringLiteral("Grava"));
    btnLocalizar = ToolBar1->AddButton(QStringLiteral("btnLocalizar"), QStringLiteral("&Localizar"), QStringLiteral("Localizar"));
    btnGravar->OnClick = [this](QObject* s) { btnGravarClick(s); };
    btnLocalizar->OnClick = [this](QObject* s) { btnLocalizarClick(s); };

    Q_ViagemDespesa = new platform::db::Query(this, QStringLiteral("Data_Base"));
    Q_ViagemDespesa->setObjectName(QStringLiteral("Q_ViagemDespesa"));
    Q_ViagemDespesa->SetSql(QString::fromUtf8(Q_ViagemDespesa_SQL));
    // Ticks and typed amounts live in the cache only.
    Q_ViagemDespesa->CachedUpdates = true;
    // The format affects the display only; the save reads the field's full value.
    Q_ViagemDespesa->AfterOpen = [](DataSet& d) {
        if (auto* f = d.FindField(QStringLiteral("DESPESA_VALOR"))) f->DisplayFormat = QStringLiteral("0.00");
    };
    // A tick or an amount posted by the user refreshes the total at once. While marca runs,
    // marcando_ holds this back, because reading the whole list after each of its posts would cost
    // rows times rows.
    Q_ViagemDespesa->AfterPost = [this](DataSet&) {
        if (!marcando_) ds_ViagemDespesaUpdateData();
    };
    ds_ViagemDespesa = new DataSource(this, QStringLiteral("ds_ViagemDespesa"), Q_ViagemDespesa);

    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(4, 4, 4, 4);
    auto* filtro = new QHBoxLayout;
    filtro->addWidget(new Label(Panel_Client, {}, QStringLiteral("&Campo")));
    ComboCampo = new QComboBox(Panel_Client);
    ComboCampo->setObjectName(QStringLiteral("ComboCampo"));
    ComboCampo->setMinimumWidth(170);
    filtro->addWidget(ComboCampo);
    filtro->addWidget(new Label(Panel_Client, {}, QStringLiteral("&Operador")));
    ComboBox2 = new QComboBox(Panel_Client);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems({QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("="),
                         QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")});
    filtro->addWidget(ComboBox2);
    filtro->addWidget(new Label(Panel_Client, {}, textoDespesa("Co&nteúdo")));
    edPesquisa = new Edit(Panel_Client, QStringLiteral("edPesquisa"));
    edPesquisa->setMinimumWidth(160);
    // Leaving the box searches only when something was typed. Emptying it and moving on therefore
    // keeps the current filter; btnLocalizar with an empty box is what removes it.
    edPesquisa->OnExit = [this](QObject* s) {
        if (!edPesquisa->text().trimmed().isEmpty()) btnLocalizarClick(s);
    };
    filtro->addWidget(edPesquisa, 1);
    v->addLayout(filtro);

    grdClientes = new DBGrid(Panel_Client, QStringLiteral("grdClientes"), ds_ViagemDespesa);
    const int primeira = grdClientes->AddBand({});
    const int veiculo = grdClientes->AddBand({.Caption = textoDespesa("Veículo")});
    const int conta = grdClientes->AddBand({.Caption = textoDespesa("Conta contábil")});
    const int objeto = grdClientes->AddBand({.Caption = QStringLiteral("Objeto de Custo")});
    const int ultima = grdClientes->AddBand({});
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    // DESPESA_VALOR is the one column marked for editing, and SELECIONADO is shown as a check box;
    // the other columns only inform.
    grdClientes->AddColumns({
        {.Caption = QStringLiteral("Selecionado"), .FieldName = QStringLiteral("SELECIONADO"), .Width = 75, .CheckBox = true, .Band = primeira},
        {.Caption = QStringLiteral("Viagem"), .FieldName = QStringLiteral("ID_CTE_VIAGEM"), .Width = 70, .Band = primeira},
        {.Caption = textoDespesa("Cód. Veiculo"), .FieldName = QStringLiteral("ID_BEM"), .Width = 80, .Band = veiculo},
        {.Caption = textoDespesa("Descrição Veiculo"), .FieldName = QStringLiteral("DESCRICAO_BEM"), .Width = 180, .Band = veiculo},
        {.Caption = QStringLiteral("Conta"), .FieldName = QStringLiteral("CONTA_CONTABIL"), .Width = 70, .Band = conta},
        {.Caption = textoDespesa("Descrição Conta"), .FieldName = QStringLiteral("DESCRICAO_CONTA"), .Width = 180, .Band = conta},
        {.Caption = textoDespesa("Cód. Obj. Custo"), .FieldName = QStringLiteral("CODIGO_OBJETO_CUSTO"), .Width = 90, .Band = objeto},
        {.Caption = textoDespesa("Descrição Objeto Custo"), .FieldName = QStringLiteral("DESCRICAO_OBJ_CUSTO"), .Width = 180, .Band = objeto},
        {.Caption = QStringLiteral("Valor Despesa"), .FieldName = QStringLiteral("DESPESA_VALOR"), .Width = 90, .Editing = true,
         .Alignment = direita, .Decimals = 2, .Band = ultima},
    });
    // This summary is declared on the amount column with no regard to the ticks, while lblTotal
    // adds ticked rows only, so the two figures may differ.
    grdClientes->Summaries = {{.Column = QStringLiteral("DESPESA_VALOR")}};
    grdClientes->ShowFooter = true;
    v->addWidget(grdClientes, 1);

    auto* rodape = new QHBoxLayout;
    auto botao = [&](const char* nome, const char* dica, const char* rotulo) {
        auto* b = new SpeedButton(Panel_Client, QString::fromLatin1(nome), QString::fromUtf8(rotulo));
        b->setToolTip(textoDespesa(dica));
        rodape->addWidget(b);
        return b;
    };
    btnMarcarTodosImportar = botao("btnMarcarTodosImportar", "Selecionar Todos", "Selecionar Todos");
    btnDesmarcarTodosImportar = botao("btnDesmarcarTodosImportar", "Desmarcar Todos", "Desmarcar Todos");
    btnInverterTodosImportar = botao("btnInverterTodosImportar", "Inverter Seleção", "Inverter Seleção");
    btnMarcarTodosImportar->OnClick = [this](QObject* s) { btnMarcarTodosImportarClick(s); };
    btnDesmarcarTodosImportar->OnClick = [this](QObject* s) { btnDesmarcarTodosImportarClick(s); };
    btnInverterTodosImportar->OnClick = [this](QObject* s) { btnInverterTodosImportarClick(s); };
    rodape->addStretch();
    rodape->addWidget(new Label(Panel_Client, {}, QStringLiteral("Total Selecionado:")));
    lblTotal = new Label(Panel_Client, QStringLiteral("lblTotal"));
    lblTotal->setMinimumWidth(120);
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rodape->addWidget(lblTotal);
    v->addLayout(rodape);
    resize(1000, 520);
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::FormCreate(QObject* sender) {
    TF_EntryGrid2::FormCreate(sender);
    MainTable = Q_ViagemDespesa;
}

// Keeps a copy of the item for the save and reads the list again. Only the company and the
// supplier select the expenses; the note, material and warehouse matter later, when the lines are
// written. The query is closed first so that Open runs it with the new parameters.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::Distribui(const DespesasViagemItem& item) {
    item_ = item;
    Q_ViagemDespesa->Close();
    Q_ViagemDespesa->ParamByName(QStringLiteral("codigo_empresa")).setValue(item.codigo_empresa);
    Q_ViagemDespesa->ParamByName(QStringLiteral("codigo_fornecedor")).setValue(item.codigo_fornecedor);
    Q_ViagemDespesa->Open();
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::FormShow(QObject* sender) {
    TF_EntryGrid2::FormShow(sender);
    // Cleared first, so showing the form again doesn't double the captions.
    ComboCampo->clear();
    for (const GridColumn& c : grdClientes->Columns()) ComboCampo->addItem(c.Caption);
    // Counted from zero, so the third caption is preselected; in the order the columns are added
    // that is "Cód. Veiculo".
    ComboCampo->setCurrentIndex(2);
    ComboBox2->setCurrentIndex(0);
    lblTotal->setText(rtl::FormatFloat(QStringLiteral(",0000000000.00"), rtl::Decimal()));
}

// Changes the tick of all rows in the grid's view: modo -1 inverts, 1 ticks and any other value
// unticks. Rows ticked 1, 0, 1 become 0, 1, 0 with -1; with 1 only the middle row is edited and
// posted. A closed list is left alone.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::marca(int modo) {
    auto& d = *Q_ViagemDespesa;
    if (!d.Active()) return;
    // Every row the grid shows, in its order; each change is posted to the cache.
    std::vector<int> registros;
    // The row numbers are collected before anything is edited, so posting can't disturb the walk
    // over the view.
    grdClientes->ForEachViewRow([&registros](int r) { registros.push_back(r); });
    // The total once, after every row: the same sum without reading the list again per row.
    marcando_ = true;
    // Runs on the way out even when a post throws, so marcando_ can't stay set and silence the
    // total for later edits.
    rtl::ScopeExit fim{[this] {
        marcando_ = false;
        ds_ViagemDespesaUpdateData();
    }};
    // Declared after fim and so destroyed before it: the controls and the current record are
    // restored first, and the total is computed afterwards.
    platform::db::ControlsOff quieto(d, platform::db::ControlsOff::KeepRecord);
    for (int r : registros) {
        // The view counts rows from 0 and the dataset from 1.
        d.SetRecNo(r + 1);
        auto& f = d.FieldByName(QStringLiteral("SELECIONADO"));
        const bool marcado = f.AsInteger() == 1;
        const bool novo = modo == -1 ? !marcado : modo == 1;
        // A row that already has the wanted state is skipped, which spares an edit and a post in
        // the cache.
        if (novo == marcado) continue;
        d.Edit();
        f.SetValue(novo ? 1 : 0);
        d.Post();
    }
}

// Adds the amounts of the ticked rows as they stand in the cache. btnGravarClick picks its rows by
// the same test on SELECIONADO, so a change to one must be made in the other, or the label would
// show another total than the one saved.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::ds_ViagemDespesaUpdateData() {
    auto& d = *Q_ViagemDespesa;
    rtl::Decimal total;
    ForEachRecord(d, [&] {
        if (d.FieldByName(QStringLiteral("SELECIONADO")).AsInteger() == 1) total += d.FieldByName(QStringLiteral("DESPESA_VALOR")).AsDecimal();
    });
    lblTotal->setText(rtl::FormatFloat(QStringLiteral(",00000000.00"), total));
}

// valorPesquisa_ is handed over together with the typed value, and btnLocalizarClick binds it
// afterwards, so this call has to come before that member is read.
QString TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::Predicado(const QString& operador, const QString& valor) {
    return velmo::PredicadoBusca(operador, valor, valorPesquisa_);
}

// Turns field, operator and content into one condition on the list and applies it. The column name
// comes from kCampos and the typed value travels as a parameter, so neither reaches the statement
// as typed text.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnLocalizarClick(QObject*) {
    // 1.
    const CampoPesquisa* campo = campoDoTitulo(ComboCampo->currentText());
    // Recusa has to leave the method here, since campo is dereferenced further down.
    if (!campo) Recusa(textoDespesa("Campo de pesquisa inválido!"), MsgDlgType::mtError);
    // 2.
    velmo::CursorAmpulheta ampulheta;
    // With nothing typed the condition stays empty, and applying it shows the list without a
    // search.
    const QString texto = edPesquisa->text().trimmed();
    QString condicao;
    if (!texto.isEmpty()) {
        // 4.
        QString valor;
        if (campo->texto) {
            // The column is upper-cased in the condition, so the value must be too for the search
            // to ignore case.
            valor = texto.toUpper();
        } else {
            // A conversion that throws and one that yields nothing end in the same refusal below,
            // with the focus set for the content box.
            try {
                valor = TypedNumber(texto);
            } catch (const std::exception&) {
                valor.clear();
            }
            if (valor.isEmpty()) Recusa(QStringLiteral("Valor Inválido!"), MsgDlgType::mtError, edPesquisa);
        }
        const QString predicado = Predicado(ComboBox2->currentText(), valor);
        // The wording of the predicate tells the two kinds apart: a pattern search starts with
        // LIKE, and anything else is a comparison such as = or >=.
        const bool comparacao = !predicado.startsWith(QLatin1String("LIKE"));
        // A number column under a comparison is compared as a number: only the operator, the
        // predicate's first word, is kept and the parameter is cast, so 9 < 10 holds, whereas as
        // text '9' comes after '10'. In the other cases the column is compared as upper-case text,
        // which lets a pattern search for 23 find trip 1234.
        condicao = !campo->texto && comparacao
                       ? QString::fromLatin1(campo->coluna) + u' ' + predicado.section(u' ', 0, 0) + QStringLiteral(" CAST(:") +
                             velmo::TPesquisaGlobalBase::NomeParametro() + QStringLiteral(" AS numeric)")
                       : QStringLiteral("UPPER(CAST(") + QString::fromLatin1(campo->coluna) + QStringLiteral(" AS varchar)) ") + predicado;
        // Recorded under the name the condition uses, and before AplicaFiltro is called with that
        // condition.
        ULTIMOS_VALORES_Filtro.add(velmo::TPesquisaGlobalBase::NomeParametro()).setAsString(valorPesquisa_);
    }
    // 5. The same text with another value: the list is read again with it.
    const QString anterior = Q_ViagemDespesa->SqlText();
    AplicaFiltro(condicao);
    // The condition names a parameter and not its value, so searching = 5 and then = 7 builds the
    // same text. Comparing the parameter's value shows that the list still holds the former
    // result.
    if (Q_ViagemDespesa->SqlText() == anterior && !condicao.isEmpty()) {
        if (auto* p = Q_ViagemDespesa->ParamsList().find(velmo::TPesquisaGlobalBase::NomeParametro());
            p && p->value().toString() != valorPesquisa_) {
            Q_ViagemDespesa->Close();
            p->setAsString(valorPesquisa_);
            Q_ViagemDespesa->Open();
        }
    }
}

// Saves the ticked expenses as lines of the item. With none ticked, or with the list closed, the
// dialog just closes and the database isn't touched.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::btnGravarClick(QObject*) {
    auto& d = *Q_ViagemDespesa;
    // 1.
    grdClientes->CommitPendingEdit();
    // A row still being edited is posted first, so its last tick or amount counts in the walk
    // below.
    if (d.Editing()) d.Post();
    // 3. The ticked expenses, with their amounts as shown.
    std::vector<qint64> despesas;
    QStringList valores;
    rtl::Decimal total;
    if (d.Active())
        ForEachRecord(d, [&] {
            // Returns from the lambda only: the walk goes on with the next record.
            if (d.FieldByName(QStringLiteral("SELECIONADO")).AsInteger() != 1) return;
            const rtl::Decimal valor = d.FieldByName(QStringLiteral("DESPESA_VALOR")).AsDecimal();
            // Expense and amount are appended together, so the same position in both lists belongs
            // to the same expense; the insert receives them as separate arrays.
            despesas.push_back(d.FieldByName(QStringLiteral("ID_CTE_VIAGEM_DESPESA")).AsInteger());
            valores << valor.toString();
            total += valor;
        });
    if (despesas.empty()) return Close();
    const QString chavesDespesas = platform::db::ArrayText(despesas);
    // An array literal in PostgreSQL's form, matching the list of keys: expenses 101 and 205 with
    // 50.25 and 30.75 go as {101,205} and {50.25,30.75}.
    const QString textoValores = QLatin1Char('{') + valores.join(QLatin1Char(',')) + QLatin1Char('}');
    // 4. Lines and links stand or fall together, within the item's balance.
    platform::db::EmTransacao(bancoDespesas(), [&] {
        // What the item already has distributed is read inside the transaction, just before the
        // check, and not taken from when the dialog was opened.
        const rtl::Decimal distribuido = rtl::Decimal::fromVariant(Sql(LinhasDoItemDespesa_SQL, {{"nota", item_.sequencial_nota_entrada},
                                                                                              {"material", item_.codigo_material},
                                                                                              {"almoxarifado", item_.codigo_almoxarifado}})
                                                                       .Value());
        // Both sides are rounded to cents before they are compared, so fractions below a cent
        // don't cause a refusal. With an item of 120.00 and 70.00 distributed, a total of 50.004
        // rounds to 50.00 and passes, while 50.01 is refused.
        if (total.roundHalfEven(2) > (item_.valor_item - distribuido).roundHalfEven(2))
            Recusa(textoDespesa("Valor maior que saldo a ser Distribuído!!!"), MsgDlgType::mtWarning, grdClientes);
        // One new line key for each expense, fetched before the insert because the insert and the
        // link below must both use the same keys.
        const QString chaves =
            QLatin1Char('{') + Sql(ChavesLinhasDespesa_SQL, {{"quantas", int(despesas.size())}}).Value().toString() + QLatin1Char('}');
        // Keys, expenses and amounts are arrays of equal length. The link that follows must touch
        // as many rows as there are expenses: if three were ticked and only two could be linked,
        // the refusal also undoes the lines inserted here.
        Sql(InsereLinhasDespesa_SQL, {{"nota", item_.sequencial_nota_entrada},
                                      {"material", item_.codigo_material},
                                      {"almoxarifado", item_.codigo_almoxarifado},
                                      {"chaves", chaves},
                                      {"despesas", chavesDespesas},
                                      {"valores", textoValores}})
            .Exec();
        // Another station may have distributed one of them meanwhile.
        if (Sql(VinculaDespesasLinhas_SQL, {{"chaves", chaves}, {"despesas", chavesDespesas}}).Exec() != qint64(despesas.size()))
            Recusa(textoDespesa("Uma das despesas selecionadas já foi distribuída! Pesquise novamente."), MsgDlgType::mtWarning, grdClientes);
    });
    // 5.
    d.CancelUpdates();
    // Reached only when the transaction went through; a refusal leaves the dialog open with the
    // ticks as they were.
    Close();
}

// The dialog has two ways to get its item: from the owner when that is the item screen, or from a
// DespesasViagemItem passed to Distribui.
void RegistraDespesaViagemItem() {
    // Opened by the item screen without an intent, the dialog distributes that screen's item.
    ScreenDef def{QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Despesa_Novo"), [](Form* dono) -> Form* {
                      auto* dialogo = Form::Create<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo>(dono);
                      // Gives null for any other owner or for none, and the dialog is then created
                      // without loading a list.
                      auto* item = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Novo*>(dono);
                      TF_Nota_Entrada_Novo* nota = item ? item->NotaCabecalho() : nullptr;
                      // The item's row and the note's header are both needed, the header for
                      // company, supplier and note key. If either is absent the list stays closed
                      // until Distribui is called.
                      if (item && item->MainTable && nota) dialogo->Distribui(DespesasDoItem(*item->MainTable, *nota->Q_Nota_Entrada));
                      return dialogo;
                  }};
    // Added to the definition before it is registered, so the registered screen has it.
    def.Takes<DespesasViagemItem>(&TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::Distribui);
    ScreenRegistry::Register(def);
}

}  // namespace purchase::item

// Data-aware controls on real datasets, driven through the framework's own calls: focus moves
// with SetActiveControl, typing with TypeText, clicks with Press and the setters.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>

#include "fixtures/TestDb.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Grid.h"

namespace datacontrols_test {

using namespace platform::ui;
using namespace platform::db;

class DataControls : public ::testing::Test {
protected:
    void SetUp() override {
        conn = testdb::connect();
        db = std::make_unique<Database>(QStringLiteral("Data_Base"));
        db->setHandle(conn);
        form = Form::Create<Form>(nullptr);
        t = new MemTable(form);
        t->AddFieldDef("CODIGO", FieldType::Integer);
        t->AddFieldDef("NOME", FieldType::String, 40);
        t->AddFieldDef("ATIVO", FieldType::String, 1);
        t->AddFieldDef("TIPO", FieldType::String, 1);
        t->AddFieldDef("CIDADE", FieldType::Integer);
        t->AddFieldDef("NASCIMENTO", FieldType::Date);
        t->Open();
        add(1, "Ana", "1", "F", 2);
        add(2, "Bruno", "0", "J", 1);
        t->First();
        ds = new DataSource(form, QStringLiteral("DS_Pessoa"), t);
        other = new Edit(form, QStringLiteral("EditOutro"));
    }
    void TearDown() override {
        Application::Instance().OnException = nullptr;
        form->Free();
        db.reset();
        PQfinish(conn);
    }
    void add(int codigo, const char* nome, const char* ativo, const char* tipo, int cidade) {
        t->Append();
        t->FieldByName("CODIGO").SetAsInteger(codigo);
        t->FieldByName("NOME").SetAsString(nome);
        t->FieldByName("ATIVO").SetAsString(ativo);
        t->FieldByName("TIPO").SetAsString(tipo);
        t->FieldByName("CIDADE").SetAsInteger(cidade);
        t->Post();
    }

    PGconn* conn = nullptr;
    std::unique_ptr<Database> db;
    Form* form = nullptr;
    MemTable* t = nullptr;
    DataSource* ds = nullptr;
    Edit* other = nullptr;
};

TEST_F(DataControls, AnEditWritesItsTextWhenLeftOrOnTheNilCommitWithItsOptions) {
    struct Case {
        const char* what;
        CharCase charCase;
        int maxLength;
        const char* mask;
        bool password;
        const char* typed;
        const char* stored;
        bool byNil;  // the "active control := nil" commit instead of leaving
    };
    const Case cases[] = {
        {"plain, left", CharCase::Normal, 0, "", false, "Carla", "Carla", false},
        {"plain, nil", CharCase::Normal, 0, "", false, "Carla", "Carla", true},
        {"upper", CharCase::Upper, 0, "", false, "carla souza", "CARLA SOUZA", false},
        {"lower", CharCase::Lower, 0, "", false, "CARLA", "carla", true},
        {"max length", CharCase::Normal, 3, "", false, "Carla", "Car", false},
        {"mask", CharCase::Normal, 0, "99/99/9999;_", false, "01022024", "01/02/2024", true},
        {"password", CharCase::Normal, 0, "", true, "segredo", "segredo", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t->First();
        auto* e = new DBEdit(form, QStringLiteral("DBEdit1"), ds, QStringLiteral("NOME"));
        EXPECT_EQ(e->text(), QStringLiteral("Ana"));
        e->SetCharCase(c.charCase);
        e->SetMaxLength(c.maxLength);
        e->SetEditMask(QString::fromUtf8(c.mask));
        if (c.password) e->SetPasswordChar(u'*');
        ASSERT_TRUE(form->SetActiveControl(e));
        e->TypeText(QString::fromUtf8(c.typed));
        // Typing puts the dataset in edit mode; the field waits for the commit.
        EXPECT_EQ(t->State(), DataSetState::Edit);
        EXPECT_EQ(t->FieldByName("NOME").AsString(), QStringLiteral("Ana"));
        ASSERT_TRUE(form->SetActiveControl(c.byNil ? nullptr : static_cast<QWidget*>(other)));
        EXPECT_EQ(t->FieldByName("NOME").AsString(), QString::fromUtf8(c.stored));
        EXPECT_FALSE(e->Modified());
        t->Cancel();
        if (!*c.mask) {
            EXPECT_EQ(e->text(), QStringLiteral("Ana"));
        }
        form->SetActiveControl(nullptr);
        delete e;
    }
}

TEST_F(DataControls, ARefusedExitOrABadValueKeepsTheFocusInTheEdit) {
    QString error;
    Application::Instance().OnException = [&](QObject*, const std::exception& ex) { error = ExceptionMessage(ex); };
    auto* nome = new DBEdit(form, QStringLiteral("DBEdit1"), ds, QStringLiteral("NOME"));
    nome->OnExit = [&](QObject*) {
        if (nome->text().trimmed().isEmpty()) rtl::Abort();
    };
    ASSERT_TRUE(form->SetActiveControl(nome));
    nome->TypeText(QString());
    EXPECT_FALSE(form->SetActiveControl(other));
    EXPECT_EQ(form->ActiveControl(), nome);
    EXPECT_TRUE(error.isEmpty());  // a silent abort shows nothing
    nome->TypeText(QStringLiteral("Ana Maria"));
    EXPECT_TRUE(form->SetActiveControl(other));
    EXPECT_EQ(t->FieldByName("NOME").AsString(), QStringLiteral("Ana Maria"));

    // A text the field cannot take is an error: shown, and the focus stays.
    auto* data = new DBDateEdit(form, QStringLiteral("DBDateEdit1"), ds, QStringLiteral("NASCIMENTO"));
    ASSERT_TRUE(form->SetActiveControl(data));
    data->TypeText(QStringLiteral("31/02/2024"));
    EXPECT_FALSE(form->SetActiveControl(nullptr));
    EXPECT_EQ(form->ActiveControl(), data);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(t->FieldByName("NASCIMENTO").IsNull());
    data->TypeText(QStringLiteral("28/02/2024"));
    EXPECT_TRUE(form->SetActiveControl(nullptr));
    EXPECT_EQ(t->FieldByName("NASCIMENTO").AsDate(), QDate(2024, 2, 28));
    t->Post();
}

TEST_F(DataControls, CheckBoxesAndRadioGroupsWriteTheirValuesAndClickWhenSetFromCode) {
    auto* cb = new DBCheckBox(form, QStringLiteral("DBCheckBox1"), QStringLiteral("Ativo"), ds, QStringLiteral("ATIVO"));
    int clicks = 0;
    cb->OnClick = [&](QObject*) { ++clicks; };
    EXPECT_TRUE(cb->Checked());  // "1"
    ASSERT_TRUE(cb->Press());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(t->State(), DataSetState::Edit);
    EXPECT_EQ(t->FieldByName("ATIVO").AsString(), QStringLiteral("0"));
    cb->SetChecked(true);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(t->FieldByName("ATIVO").AsString(), QStringLiteral("1"));
    t->Post();
    // Moving to a record with "0" unticks the box; the change fires the click too, but writes nothing.
    t->Next();
    EXPECT_FALSE(cb->Checked());
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(t->State(), DataSetState::Browse);
    EXPECT_EQ(t->FieldByName("ATIVO").AsString(), QStringLiteral("0"));

    auto* rg = new DBRadioGroup(form, QStringLiteral("DBRadioGroup1"), QStringLiteral("Tipo"), nullptr, QStringLiteral("TIPO"));
    rg->SetItems({QStringLiteral("Física"), QStringLiteral("Jurídica")});
    rg->Values = {QStringLiteral("F"), QStringLiteral("J")};
    rg->SetDataSource(ds);
    EXPECT_EQ(rg->ItemIndex(), 1);  // Bruno: "J"
    int rclicks = 0;
    rg->OnClick = [&](QObject*) { ++rclicks; };
    rg->SetItemIndex(0);
    EXPECT_EQ(rclicks, 1);
    EXPECT_EQ(t->FieldByName("TIPO").AsString(), QStringLiteral("F"));
    rg->ReadOnly = true;
    EXPECT_FALSE(rg->Choose(1));
    EXPECT_EQ(t->FieldByName("TIPO").AsString(), QStringLiteral("F"));
    t->Post();
}

TEST_F(DataControls, ALookupComboShowsTheListItemOfTheKeyAndWritesTheChosenKey) {
    // The list's query opens after the combo was bound, as screens open theirs in FormShow.
    auto* cidades = new Query(form);
    cidades->SetSql(QStringLiteral("select n codigo, 'Cidade ' || n nome from generate_series(1, 3) n order by n"));
    auto* dsCidades = new DataSource(form, QStringLiteral("DS_Cidade"), cidades);
    auto* combo = new DBLookupComboBox(form, QStringLiteral("DBLookupComboBox1"));
    combo->ListSource = dsCidades;
    combo->KeyField = QStringLiteral("CODIGO");
    combo->ListField = QStringLiteral("NOME");
    combo->DataField = QStringLiteral("CIDADE");
    combo->SetDataSource(ds);
    cidades->Open();
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Cidade 2"));  // Ana: 2
    ASSERT_TRUE(combo->ChooseKey(3));
    EXPECT_EQ(t->FieldByName("CIDADE").AsInteger(), 3);
    t->Post();
    t->Next();
    EXPECT_EQ(combo->currentText(), QStringLiteral("Cidade 1"));  // Bruno: 1
    EXPECT_EQ(combo->KeyValue().toInt(), 1);
    t->Edit();
    t->FieldByName("CIDADE").SetAsInteger(9);  // not in the list
    EXPECT_EQ(combo->currentIndex(), -1);
    t->Cancel();
    combo->ReadOnly = true;
    EXPECT_FALSE(combo->ChooseKey(2));
    EXPECT_EQ(t->FieldByName("CIDADE").AsInteger(), 1);
}

TEST_F(DataControls, TheGridHasItsOwnOrderPostsTicksAtOnceAndSumsAndCountsInTheFooter) {
    auto* q = new Query(form);
    q->SetSql(QStringLiteral("select n numero, n % 2 grupo, CAST(n * 10.25 AS numeric(12,2)) valor, '0' ativo "
                             "from generate_series(1, 12) n order by n"));
    q->CachedUpdates = true;
    q->Open();
    auto* src = new DataSource(form, QStringLiteral("DS_Pedido"), q);
    auto* g = new Grid(form, QStringLiteral("cxGrid1"), src);
    g->AddColumn({QStringLiteral("cxNumero"), QStringLiteral("Número"), QStringLiteral("NUMERO"), 60});
    g->AddColumn({QStringLiteral("cxGrupo"), QStringLiteral("Grupo"), QStringLiteral("GRUPO"), 60});
    g->AddColumn({QStringLiteral("cxValor"), QStringLiteral("Valor"), QStringLiteral("VALOR"), 90});
    GridColumn tick{QStringLiteral("cxAtivo"), QStringLiteral("Ativo"), QStringLiteral("ATIVO"), 40};
    tick.CheckBox = true;
    g->AddColumn(tick);
    g->Summaries.push_back({QStringLiteral("cxValor"), GridSummary::Sum, 2, {}});
    g->Summaries.push_back({QStringLiteral("cxNumero"), GridSummary::Count, 0, QStringLiteral(" Pedidos")});
    g->Reload();
    EXPECT_EQ(g->ViewRowCount(), 12);
    EXPECT_EQ(g->FooterText("cxNumero"), QStringLiteral("12 Pedidos"));
    EXPECT_EQ(g->FooterText("cxValor"), QStringLiteral("799,50"));

    // Numbers order as numbers; the dataset keeps its own order and record.
    g->SortBy({QStringLiteral("cxValor")}, Qt::DescendingOrder);
    EXPECT_EQ(g->ViewValue(0, "NUMERO").toInt(), 12);
    EXPECT_EQ(g->ViewValue(2, "NUMERO").toInt(), 10);
    EXPECT_EQ(g->ViewValue(3, "NUMERO").toInt(), 9);
    EXPECT_EQ(q->RecNo(), 1);
    g->SortBy({QStringLiteral("GRUPO"), QStringLiteral("NUMERO")});
    EXPECT_EQ(g->ViewValue(0, "NUMERO").toInt(), 2);
    EXPECT_EQ(g->ViewValue(5, "NUMERO").toInt(), 12);
    EXPECT_EQ(g->ViewValue(6, "NUMERO").toInt(), 1);
    g->FocusViewRow(1);
    EXPECT_EQ(q->FieldByName("NUMERO").AsInteger(), 4);

    // A tick posts at once, on the record the view row shows.
    g->SetChecked(5, QStringLiteral("cxAtivo"), true);
    EXPECT_EQ(q->State(), DataSetState::Browse);
    ASSERT_TRUE(q->Locate(QStringLiteral("NUMERO"), 12));
    EXPECT_EQ(q->FieldByName("ATIVO").AsString(), QStringLiteral("1"));
    q->First();
    EXPECT_EQ(q->FieldByName("ATIVO").AsString(), QStringLiteral("0"));
    EXPECT_EQ(g->ViewValue(5, "NUMERO").toInt(), 12);  // the view keeps its order
    EXPECT_EQ(g->ViewText(5, "ATIVO"), QStringLiteral("1"));
    g->SetChecked(5, QStringLiteral("cxAtivo"), false);
    ASSERT_TRUE(q->Locate(QStringLiteral("NUMERO"), 12));
    EXPECT_EQ(q->FieldByName("ATIVO").AsString(), QStringLiteral("0"));

    // The footer follows the data.
    q->Edit();
    q->FieldByName("VALOR").SetAsNumeric(QStringLiteral("1000.00"));
    q->Post();
    EXPECT_EQ(g->FooterText("cxValor"), QStringLiteral("1.676,50"));
    q->Delete();
    EXPECT_EQ(g->FooterText("cxNumero"), QStringLiteral("11 Pedidos"));
    EXPECT_EQ(g->FooterText("cxValor"), QStringLiteral("676,50"));
    q->Close();
    EXPECT_EQ(g->ViewRowCount(), 0);
    EXPECT_EQ(g->FooterText("cxNumero"), QString());
    EXPECT_EQ(g->FooterText("cxValor"), QString());
}

}  // namespace datacontrols_test

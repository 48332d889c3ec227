// The payable record over the demo titles 25501-25510 (company 1; 25509 collected by company 2,
// 25510 owed and collected by company 2): the filter of each opening, the defaults of a new
// title (also from a note header), the checks before post, what is stored, and the change of a
// title by its approval state.
#include <gtest/gtest.h>

#include <set>

#include "billing/FaturamentoTeste.h"
#include "fixtures/LayoutCheck.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using payables::TF_Titulo_Pagar;
using platform::db::Sql;

namespace {

// Each test drives the real title form against the database: abre builds the form and opens its
// query, f reaches the fields of the current record, and grava posts and writes it. Rows that the
// login should not be able to arrange are changed through adminSql, and stored results are read
// back with valor rather than from the form. Message boxes and modal screens are announced to
// script before the call that raises them. Since f, demo, completa and grava dereference lista,
// abre or novo has to come first in every test.
class TituloPagarRegistro : public billingtest::BibliotecaClonada {
public:
    // The login sees every title unless a case says otherwise.
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // The upsert on username gives the same starting right whether or not the login already
        // has an employee row.
        adminSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_titulo_pagar) "
                 "VALUES (25502, 'VELMO_LOGIN', 'Login', 1) ON CONFLICT (username) DO UPDATE SET visualizar_titulo_pagar = 1");
    }
    // Public, unlike the other helpers, because the cases of the refusal test call it through a
    // TituloPagarRegistro reference, and C++ does not let a derived test class reach a protected
    // member that way. The field belongs to the form open at that moment, so don't keep the
    // reference across abre or novo.
    platform::db::Field& f(const char* n) { return lista->Q_TituloPagar->FieldByName(QString::fromLatin1(n)); }

protected:
    void TearDown() override {
        // The note test registers the address of a local query. Clearing it here covers a test
        // that ends early, before its own call with null, so that no later form finds a dataset
        // that is gone.
        payables::DefineNotaEntradaDoTitulo(nullptr);
        // lista is a QPointer and turns null by itself when the form is destroyed, so the test
        // holds both for a test that never opened one and for a form already gone. The form goes
        // before the base class tears down what it stands on.
        if (lista) lista->Free();
        BibliotecaClonada::TearDown();
    }
    // The module opened as a caller opens it; a parameter given as null stays unset.
    TF_Titulo_Pagar& abre(long long chave, long long empresa, const char* aberto = nullptr, const char* liquidado = nullptr,
                          const char* vencido = nullptr) {
        // Every opening starts from a new form. Unsaved changes, flags set on the detail and the
        // cursor position of the previous one do not carry over.
        if (lista) lista->Free();
        lista = Form::Create<TF_Titulo_Pagar>(nullptr);
        lista->Q_Empresa->Open();
        auto& q = *lista->Q_TituloPagar;
        // Closed before the parameters are set, so that the Open below runs the query with the new
        // values.
        q.Close();
        q.ParamByName(QStringLiteral("CHAVE")).setValue(chave);
        q.ParamByName(QStringLiteral("EMPRESA")).setValue(empresa);
        // Null skips the assignment altogether, which lets a test tell a parameter that was never
        // given from one given as "N".
        const auto estado = [&q](const char* nome, const char* v) {
            if (v) q.ParamByName(QString::fromLatin1(nome)).setValue(QString::fromLatin1(v));
        };
        estado("ABERTO", aberto);
        estado("LIQUIDADO", liquidado);
        estado("VENCIDO", vencido);
        q.Open();
        return *lista;
    }
    // The demo titles the list holds, by their last two digits.
    std::set<int> demo() {
        std::set<int> r;
        auto& q = *lista->Q_TituloPagar;
        // Walks the list to its end and leaves the cursor there, so f does not read the first
        // title after a call to demo. Rows outside 25501 to 25510 are passed over, which keeps the
        // expected sets independent of other titles in the database; 25510 becomes 10.
        for (q.First(); !q.Eof(); q.Next()) {
            const long long k = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger();
            if (k >= 25501 && k <= 25510) r.insert(int(k - 25500));
        }
        return r;
    }
    QVariant valor(const std::string& sql) { return Sql(QString::fromStdString(sql)).Value(); }
    // A new title on an empty opening, a valid supplier and a due date, the first species.
    void novo() {
        // Key 1 lies below the demo keys and matches no title, so the inserted record is the only
        // one in the dataset. As abre replaces the form, novo can be called again in a loop.
        abre(1, 0, "S", "S", "S");
        lista->Q_TituloPagar->Insert();
    }
    void completa() {
        f("CODIGO_FORNECEDOR").SetValue(25501);
        // The name is written along with the code because Post refuses a title whose supplier name
        // is empty, as the first refusal case shows.
        f("RAZAO_SOCIAL_FORNECEDOR").SetValue(QStringLiteral("Embalagens Serra Azul Ltda"));
        f("VALOR").SetValue(QStringLiteral("100.00"));
        // The due date counts from the server's day. The 15:30 is there on purpose: the storage
        // test expects the time to be cut to 00:00.
        f("DATA_VENCIMENTO").SetValue(QDateTime(hojeNoServidor().addDays(10), QTime(15, 30)));
    }
    // Posts and applies the record; the key it got.
    long long grava() {
        auto& q = *lista->Q_TituloPagar;
        // Post runs the checks and throws EAbort on a refusal, so nothing after it is reached and
        // nothing is written. ApplyUpdates then writes inside a transaction, and CommitUpdates
        // follows only when that call has returned without an exception. The key is read last,
        // from the record just written.
        q.Post();
        platform::db::EmTransacao(db(), [&q] { q.ApplyUpdates(); });
        q.CommitUpdates();
        return f("SEQUENCIAL_TITULO_PAGAR").AsInteger();
    }
    QPointer<TF_Titulo_Pagar> lista;
};

TEST_F(TituloPagarRegistro, TheStateParametersChooseTheBlocksAndTheKeyOverridesThem) {
    // The table splits the demo titles into three blocks: open {1, 2, 3, 7, 8, 9}, settled {6, 10}
    // and overdue {4, 5}. Each "S" adds its block, so S/N/S gives the first and third together.
    // With no block chosen the filter falls away and all ten appear. A lower-case "s" does not
    // count as chosen: s/N/N gives ten titles where S/N/N gives six.
    const std::set<int> todos = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const struct {
        const char *a, *l, *v;
        std::set<int> esperado;
    } casos[] = {{"S", "N", "N", {1, 2, 3, 7, 8, 9}},       {"S", "S", "N", {1, 2, 3, 6, 7, 8, 9, 10}},
                 {"S", "N", "S", {1, 2, 3, 4, 5, 7, 8, 9}}, {"N", "S", "N", {6, 10}},
                 {"N", "S", "S", {4, 5, 6, 10}},            {"N", "N", "S", {4, 5}},
                 {"S", "S", "S", todos},                    {"N", "N", "N", todos},
                 {nullptr, nullptr, nullptr, todos},        {"s", "N", "N", todos}};
    for (const auto& c : casos) {
        // The trace names the failing combination, for example "SNS", with a dash for an unset
        // parameter.
        SCOPED_TRACE(std::string(c.a ? c.a : "-") + (c.l ? c.l : "-") + (c.v ? c.v : "-"));
        abre(0, 0, c.a, c.l, c.v);
        EXPECT_EQ(demo(), c.esperado);
    }
    // 25506 is settled and only the open block is asked for; it still appears, because a key puts
    // the state parameters aside.
    abre(25506, 0, "S", "N", "N");
    EXPECT_EQ(demo(), std::set<int>{6});
    // The company parameter goes by the company that owes the title. 25509, which company 2 only
    // collects, is missing for company 2 and present for company 1.
    abre(0, 2);
    EXPECT_EQ(demo(), std::set<int>{10});
    abre(0, 1);
    EXPECT_EQ(demo(), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(TituloPagarRegistro, ForbiddenCompaniesSpeciesAndOtherUsersTitlesNeverAppear) {
    // Both companies of a title must be permitted. Without company 2 the list loses 25510, which
    // it owes, and also 25509, which it merely collects.
    adminSql("DELETE FROM velmo.empresas_permitidas WHERE usuario = 'VELMO_LOGIN' AND codigo_empresa = 2");
    abre(0, 0);
    EXPECT_EQ(demo(), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // A key overrides the state filter but not the permissions: asking for 25509 directly gives an
    // empty list.
    abre(25509, 0);
    EXPECT_EQ(demo(), std::set<int>{});
    // Titles 2, 5 and 8 are of this species and drop out. The changes in this test add up, so each
    // expected set builds on the previous one.
    adminSql("DELETE FROM velmo_fin.especie_titulo_usuario WHERE usuario = 'VELMO_LOGIN' AND sequencial_especie_titulo = 25502");
    abre(0, 0);
    EXPECT_EQ(demo(), (std::set<int>{1, 3, 4, 6, 7}));
    // Only own titles without the right to see all, or without an employee row.
    adminSql("UPDATE velmo_fin.titulo_pagar SET usuario_criacao = 'OUTRA' WHERE id_titulo_pagar = 25503");
    abre(0, 0);
    EXPECT_EQ(demo(), (std::set<int>{1, 3, 4, 6, 7}));
    // The other creator set on 25503 made no difference while the right was 1. With the right at 0
    // the title disappears, from the whole list and from an opening by its key.
    adminSql("UPDATE velmo_rh.funcionario SET visualizar_titulo_pagar = 0 WHERE username = 'VELMO_LOGIN'");
    abre(0, 0);
    EXPECT_EQ(demo(), (std::set<int>{1, 4, 6, 7}));
    abre(25503, 0);
    EXPECT_EQ(demo(), std::set<int>{});
    // With the username emptied no employee row matches the login, and the result is the same as
    // with the right at 0, not the full list.
    adminSql("UPDATE velmo_rh.funcionario SET username = NULL WHERE username = 'VELMO_LOGIN'");
    abre(0, 0);
    EXPECT_EQ(demo(), (std::set<int>{1, 4, 6, 7}));
}

TEST_F(TituloPagarRegistro, ListValuesOfATitle) {
    abre(25504, 0);
    EXPECT_EQ(f("CODIGO_ESPECIE").AsString(), QStringLiteral("DUP"));
    EXPECT_EQ(f("RAZAO_SOCIAL_FORNECEDOR").AsString(), QStringLiteral("Embalagens Serra Azul Ltda"));
    EXPECT_EQ(f("SITUACAO").AsString(), QStringLiteral("Pendente"));
    EXPECT_EQ(f("DESC_TIPO_DESCONTO").AsString(), QStringLiteral("%"));
    // 2.000,00 less 500,00 paid; overdue 15 days: fine 40,00 and 1,50 a day.
    EXPECT_EQ(f("VALOR_ABERTO").AsDecimal().toString(), QStringLiteral("1500.00"));
    // 1500.00 open, plus 40.00 fine, plus 15 days at 1.50, which is 22.50, makes 1562.50.
    EXPECT_EQ(f("VALOR_LIQUIDO").AsDecimal().toString(), QStringLiteral("1562.50"));
    EXPECT_EQ(f("VALOR_ABERTO").DisplayText(), QStringLiteral("1.500,00"));
    // The database's own functions give the same figures; a day before the payment nothing was paid.
    EXPECT_EQ(valor("SELECT concat_ws('/', velmo_fin.pkg_titulo_pagar__valor_aberto(25504, velmo.sysdate()), "
                    "velmo_fin.pkg_titulo_pagar__valor_atualizado(25504, velmo.sysdate()), "
                    "velmo_fin.pkg_titulo_pagar__valor_pago(25504), "
                    "velmo_fin.pkg_titulo_pagar__valor_liquidado(25504, velmo.sysdate() - interval '21 days', 1), "
                    "velmo_fin.pkg_titulo_pagar__valor_aberto(25506, velmo.sysdate()), "
                    "velmo_fin.pkg_titulo_pagar__valor_aberto(1, velmo.sysdate()), velmo_fin.descricao_titulo(25504))").toString(),
              QStringLiteral("1500.00/1562.50/500.00/0/0/0/Embalagens Serra Azul Ltda"));
    abre(25507, 0);
    EXPECT_EQ(f("SITUACAO").AsString(), QStringLiteral("Aprovado"));
    EXPECT_EQ(f("EXISTE_APROVACAO").AsInteger(), 1);
    EXPECT_EQ(f("EXISTE_VISTO").AsInteger(), 1);
    EXPECT_EQ(f("USUARIO_APROVACAO").AsString(), QStringLiteral("VELMO_LOGIN"));
    abre(25506, 0);
    // Compared as text, so the check fails on "0.00" as well as on another amount.
    EXPECT_EQ(f("VALOR_ABERTO").AsDecimal().toString(), QStringLiteral("0"));
}

TEST_F(TituloPagarRegistro, AStandAloneTitleTakesTheCompanyTheCollectorTheFirstSpeciesAndZeros) {
    adminSql("UPDATE velmo_fin.parametros SET codigo_empresa_local_tit_pagar = 2 WHERE codigo_empresa = 1;"
             "SET velmo.sysdate_offset = '0'");
    // SET lasts for the session, so only this connection sees the server day three days back while
    // the process keeps its own date. The issue date expected further down, three days before
    // QDate::currentDate(), therefore has to come from the server.
    db().exec("SET velmo.sysdate_offset = '-3 days'");
    novo();
    // novo opens with company 0, so the 1 is filled in by the defaults of the new record. The
    // collector is 2 because of the parameter set above; equal values would not show that it is
    // looked up separately.
    EXPECT_EQ(f("CODIGO_EMPRESA").AsInteger(), 1);
    EXPECT_EQ(f("CODIGO_EMPRESA_LOCAL").AsInteger(), 2);
    EXPECT_FALSE(f("RAZAO_SOCIAL_LOCAL").AsString().isEmpty());
    EXPECT_EQ(f("ORIGEM").AsString(), QStringLiteral("D"));
    EXPECT_EQ(f("MODALIDADE_PAGAMENTO").AsString(), QStringLiteral("00"));
    EXPECT_EQ(f("USUARIO_CRIACAO").AsString(), QStringLiteral("VELMO_LOGIN"));
    for (const char* n : {"VALOR", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA",
                          "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_FECHAMENTO_CAMBIO"})
        EXPECT_EQ(f(n).AsDecimal(), rtl::Decimal(0)) << n;
    EXPECT_EQ(f("TIPO_DESCONTO").AsString(), QStringLiteral("P"));
    EXPECT_EQ(f("DESC_TIPO_DESCONTO").AsString(), QStringLiteral("%"));
    EXPECT_EQ(f("CODIGO_ESPECIE").AsString(), QStringLiteral("DUP"));
    EXPECT_EQ(f("CODIGO_INDICE").Value(), valor("SELECT codigo_indice FROM velmo_fis.empresa WHERE codigo_empresa = 1"));
    // The server's day, not the station's.
    EXPECT_EQ(f("DATA_EMISSAO").AsDate(), QDate::currentDate().addDays(-3));
    lista->Q_TituloPagar->Cancel();

    const struct {
        const char *tira, *especie;
    } especies[] = {{"25501", "TIT"}, {"25502", "DM"}};
    // The deletions accumulate: with DUP gone the default is TIT, and with TIT gone as well it is
    // DM.
    for (const auto& e : especies) {
        adminSql(std::string("DELETE FROM velmo_fin.especie_titulo_usuario WHERE usuario = 'VELMO_LOGIN' AND sequencial_especie_titulo = ") + e.tira);
        novo();
        EXPECT_EQ(f("CODIGO_ESPECIE").AsString(), QString::fromLatin1(e.especie));
        lista->Q_TituloPagar->Cancel();
    }
    adminSql("DELETE FROM velmo_fin.especie_titulo_usuario WHERE usuario = 'VELMO_LOGIN'");
    novo();
    // With no species permitted the insert still goes ahead and the species stays unset. The
    // refusal comes only at Post.
    EXPECT_EQ(f("SEQUENCIAL_ESPECIE_TITULO").AsInteger(), 0);
    completa();
    // Announced before Post, because the box comes up and is answered while Post runs. After the
    // refusal the dataset is still in Insert, so what was typed is kept.
    script.Expect("MessageDlg", "Espécie de título não permitida para o usuário! Por favor, verifique!", int(mrOk));
    EXPECT_THROW(lista->Q_TituloPagar->Post(), rtl::EAbort);
    EXPECT_EQ(lista->Q_TituloPagar->State(), platform::db::DataSetState::Insert);
}

TEST_F(TituloPagarRegistro, ATitleOfTheNoteBeingEditedIsTakenFromItsHeader) {
    // The two notes differ in what they can hand over: 25501 has a supplier and a category with
    // species 25502, while 25502 has neither a supplier nor a species in its category.
    adminSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, sequencial_especie_titulo) "
             "VALUES (25501, 'Compra de Embalagens', 25502), (25502, 'Outras', NULL);"
             "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, valor_total, "
             "id_categoria_nota_entrada, especie) VALUES (25501, 1, 25501, 4521, 3210.55, 25501, 'NF'),"
             " (25502, 1, NULL, 4522, 99.90, 25502, 'NF')");
    platform::db::Query nota(nullptr);
    nota.SetSql(QStringLiteral("SELECT n.* FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = :n"));
    nota.ParamByName(QStringLiteral("n")).setValue(25501);
    nota.Open();
    // The title form takes the note from the dataset registered here, so nota must be open before
    // novo and must stay alive until the registration is cleared.
    payables::DefineNotaEntradaDoTitulo(&nota);
    novo();
    EXPECT_EQ(f("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 25501);
    EXPECT_EQ(f("CODIGO_FORNECEDOR").AsInteger(), 25501);
    EXPECT_EQ(f("ORIGEM").AsString(), QStringLiteral("M"));
    EXPECT_EQ(f("VALOR").AsDecimal().toString(), QStringLiteral("3210.55"));
    // The note number 4521 fills both the title number and the bank's title number.
    EXPECT_EQ(f("NUMERO_TITULO").AsString(), QStringLiteral("4521"));
    EXPECT_EQ(f("NUMERO_TITULO_BANCO").AsString(), QStringLiteral("4521"));
    EXPECT_EQ(f("CODIGO_ESPECIE").AsString(), QStringLiteral("TIT"));
    EXPECT_EQ(f("RAZAO_SOCIAL_FORNECEDOR").AsString(), QStringLiteral("Embalagens Serra Azul Ltda"));
    lista->Q_TituloPagar->Cancel();
    // A category without species: the company's default one.
    adminSql("UPDATE velmo_mat.parametro_materiais SET sequencial_especie_default = 25501 WHERE codigo_empresa = 1;"
             "INSERT INTO velmo_mat.parametro_materiais (codigo_empresa, sequencial_especie_default) SELECT 1, 25501 "
             "WHERE NOT EXISTS (SELECT 1 FROM velmo_mat.parametro_materiais WHERE codigo_empresa = 1)");
    // The same query object is reopened on the other note, so the registration stays valid and the
    // next insert reads the new header.
    nota.Close();
    nota.ParamByName(QStringLiteral("n")).setValue(25502);
    nota.Open();
    novo();
    EXPECT_EQ(f("CODIGO_ESPECIE").AsString(), QStringLiteral("DUP"));
    // A note without supplier leaves the title's supplier null; the insert itself does not fail.
    EXPECT_TRUE(f("CODIGO_FORNECEDOR").IsNull());
    lista->Q_TituloPagar->Cancel();
    // Gone with its dataset.
    payables::DefineNotaEntradaDoTitulo(nullptr);
    novo();
    EXPECT_EQ(f("ORIGEM").AsString(), QStringLiteral("D"));
}

TEST_F(TituloPagarRegistro, ChecksBeforePostRefuseWithTheirTexts) {
    // Each row sets up one refusal alone. Supplier 25590 is active but its entity is not, 25591 is
    // inactive and has no entity, enrolment 25501 leads through its series to a course of company
    // 2, and the contract belongs to 25590, not to the supplier that completa enters.
    adminSql("INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa) VALUES (25590, 25590, 'Inativa', 'I', 0);"
             "INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, situacao) VALUES"
             " (25590, 25590, 'Entidade Inativa', 'A'), (25591, NULL, 'Fornecedor Inativo', 'I');"
             "INSERT INTO velmo_acad.curso VALUES (25501, 2, 'Curso da empresa 2');"
             "INSERT INTO velmo_acad.serie VALUES (25501, 25501, '1a');"
             "INSERT INTO velmo_acad.matricula VALUES (25501, 25501, 7);"
             "INSERT INTO velmo_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (25501, 'Fornecimento', 'FO');"
             "INSERT INTO velmo_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor) VALUES (25501, 25501, 25590);"
             "DELETE FROM velmo.empresas_permitidas WHERE usuario = 'VELMO_LOGIN' AND codigo_empresa = 3");
    // Each case starts from the complete title of novo and completa and spoils one thing, so the
    // message can be traced to a single check. When adding a case, keep the rest of the title
    // valid, or another check may answer first.
    const struct {
        const char* caso;
        std::function<void(TituloPagarRegistro&)> prepara;
        const char* mensagem;
    } casos[] = {
        {"sem razão social", [](TituloPagarRegistro& t) { t.f("RAZAO_SOCIAL_FORNECEDOR").Clear(); t.f("RAZAO_SOCIAL").Clear(); },
         "Fornecedor inexistente ou inativo!"},
        {"matrícula de outra empresa", [](TituloPagarRegistro& t) { t.f("ORIGEM").SetValue("C"); t.f("DOCUMENTO").SetValue("25501"); },
         "A matrícula informada não pertence a mesma empresa do título!"},
        {"fornecedor inativo", [](TituloPagarRegistro& t) { t.f("CODIGO_FORNECEDOR").SetValue(25591); },
         "ATENÇÃO: Este fornecedor está inativo !"},
        {"entidade inativa", [](TituloPagarRegistro& t) { t.f("CODIGO_FORNECEDOR").SetValue(25590); },
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"sem contrato", [](TituloPagarRegistro& t) { t.f("ORIGEM").SetValue("T"); }, "É necessário informar o contrato !"},
        {"contrato de outro", [](TituloPagarRegistro& t) { t.f("ORIGEM").SetValue("T"); t.f("ID_CONTRATO").SetValue(25501); },
         "Este contrato não pertence a este fornecedor !"},
        {"empresa", [](TituloPagarRegistro& t) { t.f("CODIGO_EMPRESA").SetValue(3); }, "Empresa não permitida para este usuário! "},
        {"local", [](TituloPagarRegistro& t) { t.f("CODIGO_EMPRESA_LOCAL").SetValue(3); },
         "Local de Cobrança não permitido para este usuário! "},
        {"desconto sem data", [](TituloPagarRegistro& t) { t.f("DESCONTO").SetValue(5); },
         "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        novo();
        completa();
        c.prepara(*this);
        script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
        EXPECT_THROW(lista->Q_TituloPagar->Post(), rtl::EAbort);
        // A refused Post leaves the record in edit, hence the Cancel before the next case.
        EXPECT_TRUE(lista->Q_TituloPagar->Editing());
        lista->Q_TituloPagar->Cancel();
    }
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar > 25510 AND codigo_fornecedor = 25501").toInt(), 0);
}

TEST_F(TituloPagarRegistro, TheDiscountDateAndSpeciesRefusalsPutTheFocusOnTheirFields) {
    // TIT is taken from the login so that it can be typed later as a forbidden species, while DUP
    // remains as the default of the new title.
    adminSql("DELETE FROM velmo_fin.especie_titulo_usuario WHERE usuario = 'VELMO_LOGIN' AND sequencial_especie_titulo = 25502");
    novo();
    lista->Q_TituloPagar->Cancel();
    // This block runs while the detail screen is open, inside the NovoRegistro call at the end of
    // the test, so it has to be registered before that call.
    script.ExpectModal("F_Titulo_Pagar_Detalhe", [this](Form& tela) {
        auto& d = static_cast<payables::TF_Titulo_Pagar_Detalhe&>(tela);
        completa();
        f("NUMERO_TITULO").SetValue(QStringLiteral("SA-2001"));
        f("DESCONTO").SetValue(5);
        script.Expect("MessageDlg", "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!", int(mrOk));
        d.B_Grava->Press();
        EXPECT_EQ(d.ActiveControl(), d.DBEdit_DataDesconto);
        // The discount goes back to zero so that its check passes and the next attempt is refused
        // for the species only.
        f("DESCONTO").SetValue(0);
        d.DBEdit_Especie->TypeText(QStringLiteral("TIT"));
        script.Expect("MessageDlg", "Espécie de título não permitida para o usuário! Por favor, verifique!", int(mrOk));
        d.B_Grava->Press();
        EXPECT_EQ(d.ActiveControl(), d.DBEdit_Especie);
        // Closing with changes pending brings up this question, so the answer is set before the
        // modal result. "No" drops the record.
        script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
        tela.SetModalResult(mrCancel);
    });
    // A caller opening a new title opens it for changes.
    lista->Detalhe->AtivaOuDesativa = true;
    lista->Detalhe->NovoRegistro(lista->Q_TituloPagar);
}

TEST_F(TituloPagarRegistro, TheRebateIsTheOccurrencesSumAndTheFavouredPartyOfAnApprovedTitleStays) {
    // Only occurrences whose type has atualiza_titulo = 1 count, with a comma or a point as
    // decimal mark: 12.50 + 7.50 = 20.00. The 100 belongs to type 25502, which does not update the
    // title, and "conferir" is not a number and adds nothing.
    adminSql("INSERT INTO velmo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, campo_modificacao, "
             "tipo_modificacao, atualiza_titulo) VALUES (25501, 'Abatimento', 'N', 'A', 'A', 1), (25502, 'Aviso', 'N', 'A', 'A', 0);"
             "INSERT INTO velmo_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar, complemento)"
             " VALUES (25501, 25501, 25501, '12,50'), (25502, 25501, 25501, '7.50'), (25503, 25502, 25501, '100'),"
             " (25504, 25501, 25501, 'conferir');"
             "INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa) VALUES (25592, 25592, 'Fav', 'F', 1);"
             "INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES (25592, 25592, 'Favorecida');"
             "INSERT INTO velmo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido, codigo_banco)"
             " VALUES (25501, 25501, 25592, 341)");
    abre(25501, 0);
    lista->Q_TituloPagar->Edit();
    // The typed 999 must not survive: saving replaces it with the sum of the occurrences, 20.00.
    f("ABATIMENTO").SetValue(999);
    // The favoured party is entered as a supplier code, but what is stored is the account row that
    // links the title supplier's entity with the favoured one's, here 25501.
    f("CODIGO_FAVORECIDO").SetValue(25592);
    grava();
    EXPECT_EQ(valor("SELECT abatimento || '/' || id_conta_corrente_entidade FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 25501").toString(),
              QStringLiteral("20.00/25501"));
    // Approved, with approval control on and a species that needs it: refused; with a species
    // that does not, or only other fields changed, it goes.
    adminSql("UPDATE velmo.config_velmo SET aprovacao_pagamento = 1; UPDATE velmo_fin.titulo_pagar SET situacao_aprovacao = 'A' "
             "WHERE id_titulo_pagar IN (25501, 25502)");
    abre(25501, 0);
    lista->Q_TituloPagar->Edit();
    f("VALOR").SetValue(QStringLiteral("1300.00"));
    grava();
    lista->Q_TituloPagar->Edit();
    // Emptying the favoured party of an approved title is accepted. It also leaves the field null,
    // so that entering 25592 below is a real change and is refused.
    f("CODIGO_FAVORECIDO").Clear();
    grava();
    lista->Q_TituloPagar->Edit();
    f("CODIGO_FAVORECIDO").SetValue(25592);
    script.Expect("MessageDlg", "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!", int(mrOk));
    EXPECT_THROW(lista->Q_TituloPagar->Post(), rtl::EAbort);
    lista->Q_TituloPagar->Cancel();
    // 25502 is approved too, but its species needs no approval, so the same change is stored.
    abre(25502, 0);
    lista->Q_TituloPagar->Edit();
    f("CODIGO_FAVORECIDO").SetValue(25592);
    grava();
}

TEST_F(TituloPagarRegistro, WhatIsStoredAndTheWholeObservationSurvivesAChange) {
    novo();
    completa();
    // Emptied fields must reach the table as zeros. A null would vanish from the concat_ws below
    // and shorten the string. The document value and the bank number are not touched here and are
    // expected as 0.00 and ".".
    for (const char* n : {"MULTA", "MORA_DIARIA", "ABATIMENTO", "DESPESAS", "DESCONTO_DIARIO", "JUROS_MULTA", "JUROS_MORA", "VALOR_JUROS"})
        f(n).Clear();
    // The discount below needs this limit date, or Post would refuse the title. Its 10:20 must be
    // stored as 00:00, like the time of the due date.
    f("DATA_DESCONTO").SetValue(QDateTime(QDate(2031, 1, 5), QTime(10, 20)));
    f("DESCONTO").SetValue(1);
    const QString observacao = QString(600, u'x');
    f("OBSERVACAO").SetValue(observacao);
    const long long chave = grava();
    const auto linha = [&](const char* colunas) {
        return valor(std::string("SELECT ") + colunas + " FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = " + std::to_string(chave)).toString();
    };
    EXPECT_EQ(linha("concat_ws('/', multa, mora_diaria, abatimento, despesas, desconto_diario, juros_multa, juros_mora, valor_juros, "
                    "valor_documento, numero_titulo_banco)"),
              QStringLiteral("0.00/0.00/0.00/0.00/0.00/0.0000/0.0000/0.00/0.00/."));
    EXPECT_EQ(linha("to_char(data_vencimento, 'HH24:MI') || to_char(data_desconto, ' DD/MM/YYYY HH24:MI')"), QStringLiteral("00:00 05/01/2031 00:00"));
    EXPECT_EQ(linha("codigo_usuario IS NOT NULL AND usuario_criacao = 'VELMO_LOGIN'"), QStringLiteral("true"));
    abre(chave, 0);
    lista->Q_TituloPagar->Edit();
    f("VALOR").SetValue(QStringLiteral("150.00"));
    // The user code and the note number are changed on purpose: the update must leave both columns
    // as they were while the new value of 150.00 is written.
    f("CODIGO_USUARIO").SetValue(1);
    f("SEQUENCIAL_NOTA_ENTRADA").SetValue(99999999);
    grava();
    // Joining with || gives null as soon as one part is null, so the empty note number is turned
    // into "-" first. The 600 shows that the observation was neither cut on reading nor on writing
    // back.
    EXPECT_EQ(linha("length(observacao) || '/' || valor || '/' || (codigo_usuario <> 1) || '/' || "
                    "COALESCE(CAST(sequencial_nota_entrada AS varchar), '-') || '/' || valor_fechamento_cambio"),
              QStringLiteral("600/150.00/true/-/0.000000"));
}

TEST_F(TituloPagarRegistro, TheIssueDateWindowIsTheServerDayAndTheDaysBefore) {
    adminSql("INSERT INTO velmo_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 5) "
             "ON CONFLICT (nome) DO UPDATE SET valor_n = 5");
    const QDate hoje = hojeNoServidor();
    // With the parameter at 5 the window runs from today minus 5 to today, both ends included: -5
    // passes and -6 does not, 0 passes and 1 does not.
    const struct {
        int dias;
        bool passa;
    } casos[] = {{0, true}, {-5, true}, {-6, false}, {1, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dias);
        novo();
        completa();
        f("DATA_EMISSAO").SetValue(QDateTime(hoje.addDays(c.dias), QTime()));
        if (c.passa) {
            grava();
        } else {
            // The text names both limits of the window, so it is built from the same server day as
            // the dates under test.
            script.Expect("MessageBox", QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre ") +
                                            hoje.addDays(-5).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" e ") +
                                            hoje.toString(QStringLiteral("dd/MM/yyyy")),
                          IDOK);
            EXPECT_THROW(lista->Q_TituloPagar->Post(), rtl::EAbort);
            lista->Q_TituloPagar->Cancel();
        }
    }
    // A stored title is not checked.
    abre(25501, 0);
    lista->Q_TituloPagar->Edit();
    // Forty days back is far outside the window, yet it is saved, because the check applies to new
    // titles only.
    f("DATA_EMISSAO").SetValue(QDateTime(hoje.addDays(-40), QTime()));
    grava();
}

TEST_F(TituloPagarRegistro, ChangingATitleFollowsItsApprovalAndTheCompanysRule) {
    // No approval or seen row: in edit, instalments not offered.
    abre(25501, 0);
    lista->Show();
    EXPECT_TRUE(layout::Ok(*lista));
    script.ExpectModal("F_Titulo_Pagar_Detalhe", [this](Form& tela) {
        auto& d = static_cast<payables::TF_Titulo_Pagar_Detalhe&>(tela);
        // The state is checked inside the block because it describes the record while the detail
        // screen is open.
        EXPECT_EQ(lista->Q_TituloPagar->State(), platform::db::DataSetState::Edit);
        EXPECT_FALSE(d.b_parcela->isEnabled());
        EXPECT_FALSE(d.DBEdit_Valor->ReadOnly());
        EXPECT_TRUE(layout::Ok(d));
        // Nothing was changed, so cancelling asks no question and no message box has to be
        // announced.
        tela.SetModalResult(mrCancel);
    });
    lista->B_Altera->Press();
    // Approved, the company does not let it change: read-only, not in edit.
    abre(25507, 0);
    script.ExpectModal("F_Titulo_Pagar_Detalhe", [this](Form& tela) {
        auto& d = static_cast<payables::TF_Titulo_Pagar_Detalhe&>(tela);
        EXPECT_EQ(lista->Q_TituloPagar->State(), platform::db::DataSetState::Browse);
        EXPECT_TRUE(d.DBEdit_Valor->ReadOnly());
        EXPECT_FALSE(d.B_Grava->isEnabled());
        tela.SetModalResult(mrCancel);
    });
    lista->B_Altera->Press();
    // The company's parameter is switched on before the form is opened again, and B_Altera then
    // puts title 25508 in edit.
    adminSql("UPDATE velmo_fin.parametros SET altera_titulo_pagar = 1 WHERE codigo_empresa = 1");
    abre(25508, 0);
    script.ExpectModal("F_Titulo_Pagar_Detalhe", [this](Form& tela) {
        EXPECT_EQ(lista->Q_TituloPagar->State(), platform::db::DataSetState::Edit);
        tela.SetModalResult(mrCancel);
    });
    lista->B_Altera->Press();
}

}  // namespace

namespace {

TEST_F(TituloPagarRegistro, CompaniesOriginChoicesAndTheSalesOrderOfATitle) {
    // Only 25502 gets a sales order, so moving on to 25501 shows whether the caption is emptied or
    // keeps the previous title's text.
    adminSql("INSERT INTO velmo_ven.ordem_venda (id_ordem_venda, descricao) VALUES (25501, 'OV Exportação Hong Kong');"
             "UPDATE velmo_fin.titulo_pagar SET id_ordem_venda = 25501 WHERE id_titulo_pagar = 25502");
    abre(0, 0);
    // "<Todas>" beside the companies as "(01) name", the first row a company.
    auto& e = *lista->Q_Empresa;
    // The row for all companies has code 0 and is found by Locate, but it must not come first:
    // First has to land on a real company.
    EXPECT_TRUE(e.Locate(QStringLiteral("CODIGO_EMPRESA"), 0));
    EXPECT_EQ(e.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(), QStringLiteral("<Todas>"));
    e.First();
    EXPECT_TRUE(e.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString().startsWith(QStringLiteral("(01) ")));
    // The sales order's description follows the current title.
    auto& q = *lista->Q_TituloPagar;
    // ASSERT instead of EXPECT, since the caption checks mean nothing if the cursor is not on the
    // wanted title.
    ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 25502));
    EXPECT_EQ(lista->Detalhe->lblOrdemVenda->Caption(), QStringLiteral("OV Exportação Hong Kong"));
    ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 25501));
    EXPECT_EQ(lista->Detalhe->lblOrdemVenda->Caption(), QString());
    // In edit the origin is chosen; conversion and payroll are never offered, advance only from
    // the advance screen; a conversion title leaves the whole group off.
    auto& rg = *lista->Detalhe->RG_Origem;
    q.Edit();
    // The position of a letter in this string is the index of its item in the radio group. Looking
    // items up by letter keeps the checks independent of their order.
    const QString letras = lista->Detalhe->LetrasOrigem();
    EXPECT_EQ(rg.ItemIndex(), letras.indexOf(u'D'));
    EXPECT_TRUE(rg.isEnabled());
    EXPECT_FALSE(rg.ItemEnabled(letras.indexOf(u'O')));
    EXPECT_FALSE(rg.ItemEnabled(letras.indexOf(u'L')));
    EXPECT_FALSE(rg.ItemEnabled(letras.indexOf(u'A')));
    EXPECT_TRUE(rg.ItemEnabled(letras.indexOf(u'M')));
    q.Cancel();
    // Changed directly in the table, so the title has to be opened again before the form knows the
    // new origin.
    adminSql("UPDATE velmo_fin.titulo_pagar SET origem = 'O' WHERE id_titulo_pagar = 25501");
    abre(25501, 0);
    lista->Q_TituloPagar->Edit();
    EXPECT_FALSE(lista->Detalhe->RG_Origem->isEnabled());
    lista->Q_TituloPagar->Cancel();
    abre(25502, 0);
    // Set after abre, which builds a new form, and before Edit, so that the flag is in place when
    // the record enters edit.
    lista->Detalhe->AdiantamentoFornecedorDetalhe = true;
    lista->Q_TituloPagar->Edit();
    EXPECT_TRUE(lista->Detalhe->RG_Origem->ItemEnabled(lista->Detalhe->LetrasOrigem().indexOf(u'A')));
    lista->Q_TituloPagar->Cancel();
}

TEST_F(TituloPagarRegistro, AnIssueDateInsideTheWindowLocksItsEdit) {
    adminSql("INSERT INTO velmo_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 2) "
             "ON CONFLICT (nome) DO UPDATE SET valor_n = 2");
    novo();
    completa();
    // True means that the issue date window applies to this title: a stand-alone one, with the
    // parameter set. Once the title is stored, the issue date edit is disabled and takes the
    // button colour.
    EXPECT_TRUE(lista->habilitarDataEmissao(*lista->Q_TituloPagar));
    EXPECT_EQ(lista->DiasEmissaoTituloAvulso(), 2);
    grava();
    EXPECT_FALSE(lista->Detalhe->DBEdit_Emissao->isEnabled());
    EXPECT_EQ(ColorOf(lista->Detalhe->DBEdit_Emissao), clBtnFace());
    // Another origin, or no parameter: no window.
    novo();
    // The parameter is still 2 here, so the false result comes from the origin alone.
    f("ORIGEM").SetValue(QStringLiteral("P"));
    EXPECT_FALSE(lista->habilitarDataEmissao(*lista->Q_TituloPagar));
    lista->Q_TituloPagar->Cancel();
    adminSql("DELETE FROM velmo_fis.parametro_contabil WHERE nome = 'p$dias_emissao_titulo_avulso'");
    // A missing parameter row reads as 0 days, which stands for no window.
    EXPECT_EQ(lista->DiasEmissaoTituloAvulso(), 0);
}

}  // namespace

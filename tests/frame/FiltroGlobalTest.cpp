// The filter rewrites as text, and the filter dialogs on the bank list: the user's criterion runs
// read-only with the values the buttons add bound; a rejected criterion keeps the list as it was.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QApplication>

#include <chrono>

#include "fixtures/TestDb.h"
#include "fixtures/TesteBanco.h"
#include "frame/C_EntryGrid5.h"
#include "frame/U_Banco.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "frame/U_FiltroGlobal.h"
#include "frame/U_Marcadores.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/ui/CtrlGrid.h"
#include "platform/ui/Dialogs.h"

using namespace platform::ui;
using namespace velmo;

TEST(MarcadoresFiltro, Generation2TextsConditionOrderingAndTest) {
    EXPECT_EQ(CondicaoDoFiltro(" a = 1 ", " b = 2 "), "(a = 1) AND (b = 2)");
    EXPECT_EQ(CondicaoDoFiltro("", "b = 2"), "(b = 2)");
    EXPECT_EQ(CondicaoDoFiltro("a = 1", ""), "(a = 1)");
    EXPECT_EQ(CondicaoDoFiltro(" ", ""), "");
    EXPECT_EQ(OrdenacaoDoFiltro({"data desc", "nome", "codigo desc"}), "\"data\" desc,nome,\"codigo\" desc");
    EXPECT_EQ(ListaDeVirgulas(TextoVirgulas({"data desc", "nome", "a\"b"})), QStringList({"data desc", "nome", "a\"b"}));
    EXPECT_EQ(ListaDeVirgulas("\"NOME\""), QStringList({"NOME"}));
    const TextosDoFiltro t = FiltroGlobalTexto("SELECT * FROM T", "a = :FILTRO_1", "", {"nome desc"});
    EXPECT_EQ(t.teste, "SELECT * FROM ( SELECT * FROM T) X where (a = :FILTRO_1) and 1 = 0/* Clausula ORDER BY */ order by \"nome\" desc");
    EXPECT_EQ(t.resultado, "SELECT * FROM ( SELECT * FROM T) X where (a = :FILTRO_1)/* Clausula ORDER BY */ order by \"nome\" desc");
    EXPECT_EQ(FiltroGlobalTexto("SELECT * FROM T", "", "", {}).teste, "SELECT * FROM ( SELECT * FROM T) X where 1 = 0");
}

TEST(MarcadoresFiltro, Generation5CutKeepsTheOrderingTail) {
    const QString w = "/* Clausula WHERE */", o = "/* Clausula ORDER BY */";
    CorteDoFiltro c = CortaFiltro({"SELECT * FROM T", w, "WHERE ", "  \"A\" = :FILTRO2_1", o, "ORDER BY \"A\""});
    EXPECT_EQ(c.linhas, QStringList({"SELECT * FROM T"}));
    EXPECT_EQ(c.cauda, QStringList({o, "ORDER BY \"A\""}));
    // markers only on the first line are not markers
    c = CortaFiltro({"SELECT 1 /* Clausula WHERE */ /* Clausula ORDER BY */", "FROM T"});
    EXPECT_EQ(c.linhas.size(), 2);
    EXPECT_TRUE(c.cauda.isEmpty());
}

class FiltroLista : public testdb::TesteBanco {
protected:
    // Some tests open and commit transactions of their own on the shared connection.
    FiltroLista() : TesteBanco(false) {}
    void SetUp() override {
        if (!DataModule_Library || !DataModule_Library->Database1->connected()) {
            daBinario = testdb::connect();
            InicializaBiblioteca();
            velmo::DBSync(daBinario);
        }
        usaConexao(db().handle());
        db().exec("DELETE FROM velmo_fin.titulo_receber WHERE codigo_banco BETWEEN 900 AND 999");
        db().exec("DELETE FROM velmo_fin.banco WHERE codigo_banco BETWEEN 900 AND 999");
        db().exec("INSERT INTO velmo_fin.banco (codigo_banco, nome, ativo) VALUES (921, 'ALFA', '1'), (922, 'BETA D''ALVA', '1'), "
                  "(923, 'GAMA', '0')");
        script.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
    }
    void TearDown() override {
        EXPECT_TRUE(script.Done()) << "dialogs left in the script";
        TesteBanco::TearDown();
    }
    static platform::db::Database& db() { return platform::db::Database::byName("Data_Base"); }
    static PGconn* daBinario;
    DialogScript script;
};
PGconn* FiltroLista::daBinario = nullptr;

const char* const kErroNoFiltro = "Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r";

TEST_F(FiltroLista, Generation2FilterBindsTheButtonsValuesRunsReadOnlyAndRejectsABadCriterion) {
    ScopedDialogScript s(script);
    auto* l = Form::Create<TF_Banco>(nullptr);
    l->MainTable->SetSql(l->MainTable->SqlText() + "\nWHERE codigo_banco BETWEEN 920 AND 929");
    l->Show();
    EXPECT_EQ(l->MainTable->RecordCount(), 3);
    // a title click is remembered as the next filter's ordering
    l->DBGrid1->ClickTitle(1);
    EXPECT_EQ(l->ULTIMO_ORDER_BY_Filtro, "\"nome\"");
    script.ExpectModal("F_FiltroGlobal", [](Form& f) {
        auto& d = static_cast<TF_FiltroGlobal&>(f);
        EXPECT_EQ(d.ItensOrdem(), QStringList({"nome"}));
        d.ListFieldWhere->setCurrentItem(d.ListFieldWhere->findItems("nome", Qt::MatchExactly).value(0));
        d.SpeedButtons[14]->Press();  // "Contendo"
        EXPECT_EQ(d.MemoWhere->Text(), " \"nome\" like :FILTRO_1");
        d.B_OK->Press();
    });
    script.Expect("InputQuery", "", QString("D'ALVA"));
    l->B_Filtro->Press();
    EXPECT_EQ(l->MainTable->RecordCount(), 1);
    EXPECT_EQ(l->MainTable->FieldByName("CODIGO_BANCO").AsInteger(), 922);
    EXPECT_FALSE(l->MainTable->SqlText().contains("ALVA"));
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(db().scalar("SELECT current_setting('transaction_read_only')").toString(), "off");

    // A criterion that writes is refused by the read-only transaction; the list keeps its query.
    const QString antes = l->MainTable->SqlText();
    script.ExpectModal("F_FiltroGlobal", [](Form& f) {
        auto& d = static_cast<TF_FiltroGlobal&>(f);
        d.MemoWhere->SetText("nextval('velmo_fin.sq_cidade') > 0");
        d.B_OK->Press();
    });
    // The server's text stays in the log: the clerk reads the filter's message.
    script.Expect("MessageDlg", kErroNoFiltro, int(mrOk));
    const QString seq = db().scalar("SELECT last_value FROM velmo_fin.sq_cidade").toString();
    l->B_Filtro->Press();
    EXPECT_EQ(db().scalar("SELECT last_value FROM velmo_fin.sq_cidade").toString(), seq);
    EXPECT_EQ(l->MainTable->SqlText(), antes);
    EXPECT_EQ(l->MainTable->RecordCount(), 1);
    EXPECT_EQ(l->ULTIMO_CRITERIO_Filtro, " \"nome\" like :FILTRO_1");
    EXPECT_FALSE(db().inTransaction());

    // A criterion the database cannot read stays in the dialog with its message.
    script.ExpectModal("F_FiltroGlobal", [](Form& f) {
        auto& d = static_cast<TF_FiltroGlobal&>(f);
        d.MemoWhere->SetText("coluna_que_nao_existe = 1");
        EXPECT_FALSE(d.B_OK->Press());
        EXPECT_EQ(f.ModalResult(), int(mrNone));
        d.B_Cancela->Press();
    });
    script.Expect("MessageDlg", kErroNoFiltro, int(mrOk));
    l->B_Filtro->Press();
    EXPECT_EQ(l->MainTable->SqlText(), antes);

    // AplicaFiltro: the same condition twice reopens only once.
    l->AplicaFiltro("ativo = '1'");
    EXPECT_EQ(l->MainTable->RecordCount(), 1);
    EXPECT_EQ(l->ULTIMA_CONDICAO_EXTRA, "ativo = '1'");
    const long long n = db().log().count();
    l->AplicaFiltro("ativo = '1'");
    EXPECT_LE(db().log().count() - n, 4);  // the read-only test statement only
    l->Free();
}

// The filter's role reads no column the schema holds as a secret, neither directly nor through a
// view; and every column named like a secret is either listed as one or known to be none.
TEST_F(FiltroLista, TheFilterRoleReadsNoSecretColumn) {
    auto& d = db();
    const auto secretas = d.exec("SELECT esquema, tabela, coluna FROM velmo.coluna_secreta ORDER BY 1, 2, 3");
    ASSERT_GE(secretas.rows(), 11);
    for (int i = 0; i < secretas.rows(); ++i) {
        const QString coluna = secretas.text(i, 0) + '.' + secretas.text(i, 1) + '.' + secretas.text(i, 2);
        SCOPED_TRACE(coluna.toStdString());
        QString estado;
        try {
            SomenteLeitura(d, [&] { d.exec("SELECT " + secretas.text(i, 2) + " FROM " + secretas.text(i, 0) + '.' + secretas.text(i, 1)); });
        } catch (const platform::db::DbError& e) {
            estado = e.sqlState;
        }
        EXPECT_EQ(estado.toStdString(), "42501");
        // The other columns of the table stay readable.
        SomenteLeitura(d, [&] { d.exec("SELECT count(*) FROM " + secretas.text(i, 0) + '.' + secretas.text(i, 1) + " WHERE false"); });
    }
    // No view built on a secret is readable by the role.
    EXPECT_EQ(testdb::scalar("SELECT string_agg(DISTINCT u.view_schema || '.' || u.view_name, ', ') "
                             "FROM information_schema.view_column_usage u JOIN velmo.coluna_secreta c "
                             "ON c.esquema = u.table_schema AND c.tabela = u.table_name AND c.coluna = u.column_name "
                             "WHERE has_table_privilege('velmo_filtro', quote_ident(u.view_schema) || '.' || quote_ident(u.view_name), 'SELECT')"),
              "");
    // Named like a secret and not one: flags, dates, the access key's own code, a service's id of a note.
    EXPECT_EQ(testdb::scalar("SELECT string_agg(table_schema || '.' || table_name || '.' || column_name, ', ') "
                             "FROM information_schema.columns k WHERE table_schema LIKE 'velmo%' "
                             "AND column_name ~ '(senha|secret|token|password|passwd|credencial|api_key)' "
                             "AND column_name NOT IN ('gravar_senha_autenticacao', 'validade_token', 'senha_chave', 'senha_chave_acesso', 'token_nf') "
                             "AND NOT EXISTS (SELECT 1 FROM velmo.coluna_secreta c WHERE c.esquema = k.table_schema "
                             "AND c.tabela = k.table_name AND c.coluna = k.column_name)"),
              "");
    // The role cannot change the session's settings, so it cannot switch back within a statement.
    EXPECT_EQ(testdb::scalar("SELECT has_function_privilege('velmo_filtro', 'pg_catalog.set_config(text, text, boolean)', 'EXECUTE')"), "f");
    EXPECT_EQ(d.scalar("SELECT current_user").toString(), d.scalar("SELECT session_user").toString());
}

// A criterion that would read a secret (in an error's text, as a yes/no oracle, in a union) is
// refused or shows nothing of it; the clerk reads the filter's message, never the server's text.
TEST_F(FiltroLista, ACriterionThatReadsASecretShowsNothingOfIt) {
    testdb::exec("INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, senha_faturamento) VALUES (9910, 'EMPRESA 9910', 'SEGREDO-FAT') "
                 "ON CONFLICT DO NOTHING");
    testdb::exec("INSERT INTO velmo_nfe.parametros (codigo_empresa, senha_certificado, edoc_senha, senha_email) "
                 "VALUES (9910, 'SEGREDO-CERT', 'SEGREDO-EDOC', 'SEGREDO-MAIL') ON CONFLICT DO NOTHING");
    testdb::exec("INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, senha, token) VALUES (9910, 'CHECKOUT', 'SEGREDO-API', 'SEGREDO-TOKEN') "
                 "ON CONFLICT DO NOTHING");
    ScopedDialogScript s(script);
    auto* l = Form::Create<TF_Banco>(nullptr);
    l->MainTable->SetSql(l->MainTable->SqlText() + "\nWHERE codigo_banco BETWEEN 920 AND 929");
    l->Show();
    const QString antes = l->MainTable->SqlText();
    struct Caso {
        const char* nome;
        const char* criterio;
    };
    const Caso casos[] = {
        {"conversão no erro", "CAST((SELECT max(senha_certificado) FROM velmo_nfe.parametros) AS integer) = 1"},
        {"conversão no erro em cada linha", "CAST((SELECT max(senha_faturamento) FROM velmo_fis.empresa) || nome AS integer) = 1"},
        {"oráculo LIKE", "EXISTS (SELECT 1 FROM velmo_nfe.parametros WHERE senha_email LIKE 'SEGREDO%')"},
        {"subconsulta numa união", "nome IN (SELECT senha FROM velmo_mat.integracao_api UNION SELECT nome FROM velmo_fin.banco)"},
        {"a linha inteira", "CAST((SELECT CAST(p AS text) FROM velmo_nfe.parametros p LIMIT 1) AS integer) = 1"},
        {"consulta de texto", "CAST(query_to_xml('SELECT token FROM velmo_mat.integracao_api', false, false, '') AS text) LIKE '%SEGREDO%'"},
        {"volta ao papel da sessão",
         "set_config('role', session_user, true) <> '' AND "
         "CAST(query_to_xml('SELECT edoc_senha FROM velmo_nfe.parametros', false, false, '') AS text) LIKE '%SEGREDO%'"},
        {"PIX", "EXISTS (SELECT 1 FROM velmo_fin.parametros_cobranca WHERE qr_code_client_secret IS NULL)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        script.ExpectModal("F_FiltroGlobal", [&](Form& f) {
            auto& d = static_cast<TF_FiltroGlobal&>(f);
            d.MemoWhere->SetText(c.criterio);
            // Refused at once, the dialog stays for the clerk to leave; else the list refuses it.
            if (!d.B_OK->Press() || f.ModalResult() == int(mrNone)) d.B_Cancela->Press();
        });
        script.Expect("MessageDlg", kErroNoFiltro, int(mrOk));
        const size_t vistos = script.shown.size();
        l->B_Filtro->Press();
        EXPECT_TRUE(script.Done());
        for (size_t i = vistos; i < script.shown.size(); ++i) EXPECT_FALSE(script.shown[i].text.contains("SEGREDO")) << script.shown[i].text.toStdString();
        EXPECT_EQ(l->MainTable->SqlText(), antes);
        EXPECT_EQ(l->MainTable->RecordCount(), 3);
        EXPECT_FALSE(db().inTransaction());
        EXPECT_EQ(db().scalar("SELECT current_user").toString(), db().scalar("SELECT session_user").toString());
    }
    l->Free();
}

// What a typed criterion leaves on the session: one lock of each key form.
const char* const CriterioQueMudaASessao = "pg_try_advisory_lock(4242) AND pg_try_advisory_lock(7, -3)";

TEST_F(FiltroLista, ATypedCriterionLeavesNoSettingOrLockOnTheSession) {
    ScopedDialogScript s(script);
    auto* l = Form::Create<TF_Banco>(nullptr);
    l->MainTable->SetSql(l->MainTable->SqlText() + "\nWHERE codigo_banco BETWEEN 920 AND 929");
    l->Show();
    const QString caminho = db().scalar("SELECT current_setting('search_path')").toString();
    const char* locks = "SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND pid = pg_backend_pid()";
    script.ExpectModal("F_FiltroGlobal", [](Form& f) {
        auto& d = static_cast<TF_FiltroGlobal&>(f);
        d.MemoWhere->SetText(CriterioQueMudaASessao);
        d.B_OK->Press();
    });
    l->B_Filtro->Press();
    // The rows read inside the rolled-back transaction stay on the list.
    EXPECT_EQ(l->MainTable->RecordCount(), 3);
    l->MainTable->Last();
    EXPECT_EQ(l->MainTable->FieldByName("NOME").AsString(), "GAMA");
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(db().scalar("SELECT current_setting('search_path')").toString(), caminho);
    EXPECT_EQ(db().scalar(locks).toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT current_setting('transaction_read_only')").toString(), "off");

    // Inside the caller's transaction the same: its work stays, the criterion's settings go.
    auto& d = db();
    d.startTransaction();
    d.exec("INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (925, 'ANTES')");
    SomenteLeitura(d, [&] { EXPECT_TRUE(d.scalar(QString("SELECT ") + CriterioQueMudaASessao).toBool()); });
    EXPECT_EQ(d.scalar(locks).toInt(), 0);
    d.commit();
    EXPECT_EQ(d.scalar("SELECT count(*) FROM velmo_fin.banco WHERE codigo_banco = 925").toInt(), 1);

    // A criterion may change no setting at all (the search path, its own time-out): refused.
    for (const char* criterio : {"set_config('search_path', 'velmo_fin', false) <> ''",
                                 "set_config('statement_timeout', '0', true) <> '' AND pg_sleep(5) IS NOT NULL"}) {
        SCOPED_TRACE(criterio);
        script.ExpectModal("F_FiltroGlobal", [&](Form& f) {
            auto& dlg = static_cast<TF_FiltroGlobal&>(f);
            dlg.MemoWhere->SetText(criterio);
            if (!dlg.B_OK->Press() || f.ModalResult() == int(mrNone)) dlg.B_Cancela->Press();
        });
        script.Expect("MessageDlg", kErroNoFiltro, int(mrOk));
        l->B_Filtro->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(d.scalar("SELECT current_setting('search_path')").toString(), caminho);
        EXPECT_EQ(d.scalar("SHOW statement_timeout").toString(), "0");
    }
    l->Free();
}

// A typed criterion runs no longer than the filter's time-out; the list keeps its statement and
// the clerk reads why.
TEST_F(FiltroLista, ATypedCriterionThatRunsTooLongIsCancelledAtTheTimeOut) {
    ScopedDialogScript s(script);
    auto* l = Form::Create<TF_Banco>(nullptr);
    l->MainTable->SetSql(l->MainTable->SqlText() + "\nWHERE codigo_banco BETWEEN 920 AND 929");
    l->Show();
    const QString antes = l->MainTable->SqlText();
    qputenv("VELMO_FILTER_TIMEOUT", "300ms");
    struct Caso {
        const char* nome;
        const char* criterio;
    };
    const Caso casos[] = {
        {"espera longa", "pg_sleep(5) IS NOT NULL"},
        {"espera numa subconsulta", "EXISTS (SELECT 1 FROM pg_sleep(5))"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        script.ExpectModal("F_FiltroGlobal", [&](Form& f) {
            auto& d = static_cast<TF_FiltroGlobal&>(f);
            d.MemoWhere->SetText(c.criterio);
            d.B_OK->Press();
        });
        QString memo;
        script.ExpectModal("F_Erro", [&](Form& f) {
            memo = static_cast<TF_Erro&>(f).Memo1->toPlainText();
            static_cast<TF_Erro&>(f).SpeedButton1->Press();
        });
        const auto inicio = std::chrono::steady_clock::now();
        l->B_Filtro->Press();
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(3));
        EXPECT_EQ(memo, "A operação excedeu o tempo limite e foi cancelada. Nada foi gravado.");
        EXPECT_EQ(l->MainTable->SqlText(), antes);
        EXPECT_EQ(l->MainTable->RecordCount(), 3);
        EXPECT_FALSE(db().inTransaction());
        EXPECT_EQ(db().scalar("SHOW statement_timeout").toString(), "0");
    }
    qunsetenv("VELMO_FILTER_TIMEOUT");
    l->Free();
}

TEST_F(FiltroLista, Generation5CriteriaAreBoundAndAnInvalidDateStops) {
    ScopedDialogScript s(script);
    auto* l = Form::Create<TF_EntryGrid5>(nullptr);
    l->MainTable->SetSql("SELECT * FROM (SELECT codigo_banco, nome, ativo, DATE '2024-03-01' + CAST(codigo_banco - 921 AS integer) AS inicio "
                         "FROM velmo_fin.banco WHERE codigo_banco BETWEEN 920 AND 929) B\n"
                         "/* Clausula ORDER BY */\nORDER BY codigo_banco DESC");
    l->Show();
    EXPECT_EQ(l->MainTable->RecordCount(), 3);
    auto linha = [](TF_FiltroGlobal2& d, const char* con, const char* campo, const char* op, const char* v1, const char* v2 = "") {
        d.Q_Criterio->Append();
        d.Q_Criterio->FieldByName("CONECTOR").SetAsString(con);
        d.Q_Criterio->FieldByName("CAMPO").SetAsString(campo);
        d.Q_Criterio->FieldByName("OPERADOR").SetAsString(op);
        d.Q_Criterio->FieldByName("VALOR1").SetAsString(v1);
        d.Q_Criterio->FieldByName("VALOR2").SetAsString(v2);
        d.Q_Criterio->Post();
    };
    script.ExpectModal("F_FiltroGlobal2", [&](Form& f) {
        auto& d = static_cast<TF_FiltroGlobal2&>(f);
        linha(d, "E", "codigo_banco", "DENTRO", "921, 922, 923");
        linha(d, "E", "nome", "CONTENDO", "D'ALVA");
        d.B_OK->Press();
    });
    l->B_Filtro->Press();
    EXPECT_EQ(l->MainTable->RecordCount(), 1);
    const QStringList sql = l->MainTable->SQL();
    EXPECT_TRUE(sql.contains("  \"codigo_banco\" IN (:FILTRO2_1, :FILTRO2_2, :FILTRO2_3)")) << sql.join('\n').toStdString();
    EXPECT_TRUE(sql.contains("AND  \"nome\" LIKE :FILTRO2_4"));
    EXPECT_EQ(sql.last(), "ORDER BY codigo_banco DESC");
    EXPECT_EQ(l->Q_Criterio_Filtro2->RecordCount(), 2);  // remembered for the next filter

    // No criteria rows: the condition goes, the ordering stays.
    script.ExpectModal("F_FiltroGlobal2", [&](Form& f) {
        auto& d = static_cast<TF_FiltroGlobal2&>(f);
        EXPECT_EQ(d.Q_Criterio->RecordCount(), 2);
        d.Q_Criterio->First();
        d.DBNavigator1Delete->Press();
        d.DBNavigator1Delete->Press();
        d.B_OK->Press();
    });
    l->B_Filtro->Press();
    EXPECT_EQ(l->MainTable->RecordCount(), 3);
    EXPECT_FALSE(l->MainTable->SqlText().contains("FILTRO2_"));
    EXPECT_EQ(l->MainTable->SQL().last(), "ORDER BY codigo_banco DESC");

    // A date that does not exist stops with its message; the list keeps its query.
    const QString semFiltro = l->MainTable->SqlText();
    script.ExpectModal("F_FiltroGlobal2", [&](Form& f) {
        auto& d = static_cast<TF_FiltroGlobal2&>(f);
        linha(d, "E", "inicio", "ENTRE", "01/03/2024", "31/02/2024");
        d.B_OK->Press();
    });
    script.Expect("MessageDlg", "Data Inválida!\n\rFormato válido : DD/MM/AAAA", int(mrOk));
    l->B_Filtro->Press();
    EXPECT_EQ(l->MainTable->SqlText(), semFiltro);
    EXPECT_EQ(l->MainTable->RecordCount(), 3);

    // Valid dates are bound as dates.
    script.ExpectModal("F_FiltroGlobal2", [&](Form& f) {
        auto& d = static_cast<TF_FiltroGlobal2&>(f);
        d.Q_Criterio->First();
        while (!d.Q_Criterio->IsEmpty()) d.DBNavigator1Delete->Press();
        linha(d, "E", "inicio", "ENTRE", "01/03/2024", "02/03/2024");
        d.B_OK->Press();
    });
    l->B_Filtro->Press();
    EXPECT_EQ(l->MainTable->RecordCount(), 2);
    EXPECT_EQ(l->MainTable->FieldByName("CODIGO_BANCO").AsInteger(), 922);
    EXPECT_TRUE(l->MainTable->SQL().contains("  \"inicio\" BETWEEN :FILTRO2_1 AND :FILTRO2_2")) << l->MainTable->SqlText().toStdString();
    EXPECT_FALSE(l->MainTable->SqlText().contains("02/03/2024"));
    l->Free();
}

TEST_F(FiltroLista, OrdenaGridPutsThePreviousTextBackOnError) {
    ScopedDialogScript s(script);
    auto& p = *F_PesquisaGlobal;
    auto* g = new DBGrid(&p, "GradeOrdenaGrid", p.DataSource1);
    GridColumn n;
    n.Name = n.FieldName = "NOME";
    g->AddColumn(n);
    p.Query->SetSql("SELECT codigo_banco, nome FROM velmo_fin.banco WHERE codigo_banco BETWEEN 920 AND 929");
    p.Query->Open();
    g->OnTitleClick = [](platform::ui::Grid& grade, int c) { OrdenaGrid(grade, c); };
    g->ClickTitle(0);
    EXPECT_TRUE(p.Query->SqlText().endsWith(" order by \"nome\" ASC /* ORDER ASC */"));
    EXPECT_EQ(p.Query->FieldByName("NOME").AsString(), "ALFA");
    // Keyword cutting inside a window clause breaks the statement: the old text comes back.
    p.Query->SetSql("SELECT codigo_banco, nome, row_number() OVER (ORDER BY nome) n FROM velmo_fin.banco "
                    "WHERE codigo_banco BETWEEN 920 AND 929");
    const QString antes = p.Query->SqlText();
    p.Query->Open();
    script.Expect("MessageDlg", "Erro no filtro!", int(mrOk));
    g->ClickTitle(0);
    EXPECT_EQ(p.Query->SqlText(), antes);
    EXPECT_TRUE(p.Query->Active());
    EXPECT_EQ(p.Query->RecordCount(), 3);
    p.Query->Close();
    delete g;
}

TEST_F(FiltroLista, ReadOnlyInsideTheCallersTransactionKeepsItsWork) {
    auto& d = db();
    d.startTransaction();
    d.exec("INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (925, 'ANTES')");
    SomenteLeitura(d, [&] {
        EXPECT_THROW(d.exec("INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (926, 'DENTRO')"), platform::db::DbError);
        EXPECT_EQ(d.scalar("SELECT nome FROM velmo_fin.banco WHERE codigo_banco = 925").toString(), "ANTES");
    });
    EXPECT_TRUE(d.inTransaction());
    d.exec("INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (927, 'DEPOIS')");
    d.commit();
    EXPECT_EQ(d.scalar("SELECT count(*) FROM velmo_fin.banco WHERE codigo_banco IN (925, 926, 927)").toInt(), 2);
    EXPECT_EQ(d.scalar("SELECT current_setting('transaction_read_only')").toString(), "off");
}

// Every clerk signs in under the one login role, so the server would let a criterion end or cancel
// any other clerk's session; it refuses instead, and the other session's statement runs to its end.
// (The criterion's own time-out, which cancels through the client library, is the test above.)
TEST_F(FiltroLista, ATypedCriterionCannotEndOrCancelAnotherClerksSession) {
    auto& d = db();
    EXPECT_EQ(d.scalar("SELECT CAST(rolsuper AS text) FROM pg_roles WHERE rolname = session_user").toString(), "false");
    PGconn* outra = testdb::connect();  // another station, the same login role
    ASSERT_EQ(PQstatus(outra), CONNECTION_OK);
    EXPECT_EQ(d.scalar("SELECT CAST(count(*) AS text) FROM pg_stat_activity WHERE usename = session_user AND pid = :p",
                       {{"p", PQbackendPID(outra)}}).toString(), "1");
    ASSERT_TRUE(PQsendQuery(outra, "SELECT 'viva' FROM pg_sleep(1)"));
    const QString pid = QString::number(PQbackendPID(outra));
    for (const char* funcao : {"pg_cancel_backend", "pg_terminate_backend"}) {
        SCOPED_TRACE(funcao);
        QString erro;
        try {
            SomenteLeitura(d, [&] { d.scalar(QStringLiteral("SELECT %1(%2)").arg(QLatin1String(funcao), pid)); });
            ADD_FAILURE() << "the call ran";
        } catch (const platform::db::DbError& e) {
            erro = e.serverMessage.isEmpty() ? e.message() : e.serverMessage;
        }
        EXPECT_TRUE(erro.contains(QStringLiteral("permission denied for function ") + QLatin1String(funcao))) << erro.toStdString();
        EXPECT_FALSE(d.inTransaction());
    }
    PGresult* r = PQgetResult(outra);
    ASSERT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "viva");
    PQclear(r);
    while ((r = PQgetResult(outra))) PQclear(r);
    EXPECT_EQ(PQstatus(outra), CONNECTION_OK);
    PQfinish(outra);
}

TEST_F(FiltroLista, Generation5CriteriaStandEachInItsPanelOfTheControlGrid) {
    auto* d = Form::Create<TF_FiltroGlobal2>(nullptr);
    d->Q_Criterio->Open();
    const char* campos[] = {"codigo_banco", "nome", "ativo"};
    for (const char* c : campos) {
        d->DBNavigator1Insert->Press();
        d->Q_Criterio->FieldByName("CAMPO").SetAsString(c);
        d->Q_Criterio->Post();
    }
    d->Show();
    QApplication::processEvents();
    auto* grade = d->DBCtrlGrid1;
    EXPECT_EQ(grade->RowCount(), 8);
    // The criterion's controls stand in the current criterion's panel.
    for (QWidget* w : std::initializer_list<QWidget*>{d->DBComboBox3, d->DBComboBox1, d->DBComboBox2, d->DBEdit1, d->DBEdit2})
        EXPECT_EQ(w->parentWidget(), grade->Panel());
    EXPECT_EQ(grade->Panel()->y(), grade->PanelOfRecord(d->Q_Criterio->RecNo() - 1) * grade->PanelHeight());
    // The others show their values; a click on the first panel edits the first criterion.
    // (the navigator inserts before the current criterion)
    EXPECT_EQ(grade->RecordText(0, "CAMPO"), "ativo");
    EXPECT_EQ(grade->RecordText(2, "CAMPO"), "codigo_banco");
    EXPECT_EQ(grade->RecordText(0, "OPERADOR"), "IGUAL");
    grade->ClickPanel(0);
    EXPECT_EQ(d->Q_Criterio->RecNo(), 1);
    EXPECT_EQ(grade->Panel()->y(), 0);
    EXPECT_EQ(d->DBComboBox2->currentText(), "IGUAL");
    EXPECT_EQ(d->DBComboBox3->currentText(), "E");
    // The navigator: insert and delete only, deleting without asking.
    EXPECT_EQ(d->DBNavigator1->findChildren<SpeedButton*>().size(), 2);
    d->DBNavigator1Delete->Press();
    EXPECT_EQ(d->Q_Criterio->RecordCount(), 2);
    d->Free();
}

// The billing run under faults: a test trigger on every table fails the run's N-th write, for
// every N of the run of a demo load, and once ends the session under the run; after each nothing
// of the run is left, and billing the load again succeeds. The writes are counted on a run whose
// commit the test makes fail, so the count follows the run as it grows.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <map>
#include <string>
#include <vector>

#include "billing/U_Faturamento.h"
#include "FaturamentoTeste.h"
#include "fixtures/Demo.h"
#include "fixtures/TesteBanco.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

using namespace platform::ui;
using billing::F_Faturamento;
using billing::TF_Faturamento;

namespace {

// The test's trigger: with velmo_falha.modo unset (or 'nenhum') it does nothing; 'conta' numbers
// each row written (a notice names it) and makes the commit fail; 'registra' numbers them and lets
// the commit through; 'falha' raises at write velmo_falha.alvo; 'encerra' ends the session there.
const char kGatilhos[] = R"SQL(
CREATE SCHEMA falha;
CREATE SEQUENCE falha.escritas;
CREATE FUNCTION falha.escrita() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog AS $$
DECLARE
  v_modo text := COALESCE(current_setting('velmo_falha.modo', true), '');
  v_n bigint;
BEGIN
  IF v_modo IN ('conta', 'registra', 'falha', 'encerra') THEN
    v_n := nextval('falha.escritas');
    IF v_modo IN ('conta', 'registra') THEN
      RAISE NOTICE 'escrita %: %.% %', v_n, TG_TABLE_SCHEMA, TG_TABLE_NAME, TG_OP;
    ELSIF v_n = CAST(current_setting('velmo_falha.alvo') AS bigint) THEN
      IF v_modo = 'encerra' THEN
        PERFORM pg_terminate_backend(pg_backend_pid());
        PERFORM pg_sleep(5);
      END IF;
      RAISE EXCEPTION 'Falha provocada na escrita % (%.% %)', v_n, TG_TABLE_SCHEMA, TG_TABLE_NAME, TG_OP;
    END IF;
  END IF;
  IF TG_OP = 'DELETE' THEN RETURN OLD; END IF;
  RETURN NEW;
END $$;
CREATE FUNCTION falha.no_commit() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF current_setting('velmo_falha.modo', true) = 'conta' THEN
    RAISE EXCEPTION 'Contagem das escritas concluída; nada foi gravado';
  END IF;
  RETURN NULL;
END $$;
DO $$
DECLARE t record;
BEGIN
  FOR t IN SELECT n.nspname, c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
            WHERE c.relkind = 'r' AND n.nspname LIKE 'velmo%' LOOP
    EXECUTE format('CREATE TRIGGER t_falha_escrita BEFORE INSERT OR UPDATE OR DELETE ON %I.%I '
                   'FOR EACH ROW EXECUTE FUNCTION falha.escrita()', t.nspname, t.relname);
    EXECUTE format('CREATE CONSTRAINT TRIGGER t_falha_no_commit AFTER INSERT OR UPDATE OR DELETE ON %I.%I '
                   'DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION falha.no_commit()', t.nspname, t.relname);
  END LOOP;
END $$;
-- Every row of every table of the application, one digest per table.
CREATE FUNCTION falha.retrato() RETURNS TABLE (tabela text, resumo text) LANGUAGE plpgsql AS $$
DECLARE t record;
BEGIN
  FOR t IN SELECT n.nspname, c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
            WHERE c.relkind = 'r' AND n.nspname LIKE 'velmo%' ORDER BY 1, 2 LOOP
    tabela := t.nspname || '.' || t.relname;
    EXECUTE format('SELECT md5(COALESCE(string_agg(x::text, E''\n'' ORDER BY x::text), '''')) FROM %I.%I x', t.nspname, t.relname)
      INTO resumo;
    RETURN NEXT;
  END LOOP;
END $$;
)SQL";

void anotaAviso(void* destino, const PGresult* r) {
    const char* m = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    if (m && std::string(m).rfind("escrita ", 0) == 0) static_cast<std::vector<std::string>*>(destino)->push_back(m);
}

std::string texto(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK;
    std::string out = ok ? (PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "") : std::string("erro: ") + PQresultErrorMessage(r);
    PQclear(r);
    return out;
}

}  // namespace

class FaturarFalhas : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_falhas_");
        if (HasFatalFailure()) return;
        adminSql(kGatilhos);
        PQsetNoticeReceiver(conn, anotaAviso, &escritas);
    }

    std::map<std::string, std::string> retrato() {
        std::map<std::string, std::string> m;
        PGresult* r = PQexec(admin, "SELECT tabela, resumo FROM falha.retrato()");
        EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
        for (int i = 0; i < PQntuples(r); ++i) m[PQgetvalue(r, i, 0)] = PQgetvalue(r, i, 1);
        PQclear(r);
        return m;
    }
    // The tables whose rows differ from the picture taken before.
    std::string mudancas(const std::map<std::string, std::string>& antes) {
        std::string out;
        for (const auto& [tabela, resumo] : retrato())
            if (antes.count(tabela) == 0 || antes.at(tabela) != resumo) out += tabela + " ";
        return out;
    }

    // Bills the load on a screen of its own under the given fault mode ("nenhum" for none) and
    // gives what the error form was handed ("" none).
    QString fatura(const std::string& modo, long long alvo, bool concluido, int romaneio = demo::RomaneioApto) {
        velmo::executa_faturamento(0);
        EXPECT_TRUE(F_Faturamento.Assigned());
        auto& f = *F_Faturamento;
        for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
        EXPECT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", romaneio));
        f.Q_Romaneio->Edit();
        f.Q_Romaneio->FieldByName("SELECAO_EDOC").SetAsInteger(1);
        f.Q_Romaneio->Post();
        script.Expect("MessageDlg", "Confirma a geração do Faturamento ?", int(mrYes));
        if (concluido) script.Expect("MessageDlg", "Processamento Concluído!", int(mrOk));
        // Only the run's own writes are numbered.
        modoFalha(modo, alvo);
        texto(admin, "SELECT setval('falha.escritas', 1, false)");
        QString erro;
        auto antes = Application::Instance().OnException;
        Application::Instance().OnException = [&](QObject*, const std::exception& e) { erro = QString::fromUtf8(e.what()); };
        f.b_faturar->Press();
        Application::Instance().OnException = antes;
        modoFalha("nenhum", 0);
        EXPECT_TRUE(script.Done());
        script.steps.clear();
        EXPECT_FALSE(db().inTransaction());
        F_Faturamento->Free();
        return erro;
    }
    void modoFalha(const std::string& modo, long long alvo) {
        db().exec(QStringLiteral("SELECT set_config('velmo_falha.modo', :m, false), set_config('velmo_falha.alvo', :a, false)"),
                  {{"m", QString::fromStdString(modo)}, {"a", QString::number(alvo)}});
    }
    // The load's notes and billed orders.
    std::string faturado(int romaneio) {
        const std::string r = std::to_string(romaneio);
        return texto(conn, "SELECT (SELECT COUNT(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = " + r + ") || '/' || "
                           "(SELECT COUNT(*) FROM velmo_ven.pedido WHERE sequencial_romaneio = " + r + " AND situacao = 'F')");
    }

    std::vector<std::string> escritas;   // the notices of the counting run, write by write
};

// The runs of demo loads, each with the steps its data takes.
struct CasoFalhas {
    const char* nome;
    std::vector<std::string> prepara;
    int romaneio;
    const char* faturado;   // notes/billed orders of the load once billed
};

void PrintTo(const CasoFalhas& c, std::ostream* os) { *os << c.nome; }

const std::vector<CasoFalhas> kCasosFalhas = {
    {"carga pronta", {}, demo::RomaneioApto, "3/3"},
    {"carga pronta com manifesto",
     {"UPDATE velmo_ven.transportadora SET cgc = '12.345.678/0001-95' WHERE sequencial_transportadora = 1"}, demo::RomaneioApto, "3/3"},
    // The butcher agent's order distributed to customers 2 and 3: the distribution notes.
    {"distribuição marchant",
     {"UPDATE velmo_ven.romaneio SET placa_veiculo = 'AXB3F21', uf_placa = 'PR', numero_lacre = '004530', "
      "sequencial_transportadora = 1 WHERE sequencial_romaneio = 5",
      "INSERT INTO velmo_ven.distribuicao_marchant (id_distribuicao_marchant, codigo_cliente, sequencial_pedido, id_especie_cobranca) "
      "VALUES (1, 2, 110, 2), (2, 3, 110, NULL)",
      "INSERT INTO velmo_ven.distribuicao_marchant_item (id_distribuicao_marchant_item, id_distribuicao_marchant, sequencial_produto, "
      "quantidade, valor_unitario, peso_marchant) VALUES (1, 1, 1, 10, 30.00, 100.125), (2, 2, 3, 2, 10.005, 20.000)"},
     demo::RomaneioMarchant, "2/1"},
};

class FaturarFalhasCaso : public FaturarFalhas, public ::testing::WithParamInterface<CasoFalhas> {};

TEST_P(FaturarFalhasCaso, EveryWriteOfTheRunFailingLeavesNothingBehind) {
    const CasoFalhas& c = GetParam();
    SCOPED_TRACE(c.nome);
    for (const auto& s : c.prepara) executaSql(s);
    const auto antes = retrato();
    ASSERT_FALSE(antes.empty());

    // The counting run: every write numbered, then the commit refused.
    const QString contagem = fatura("conta", 0, false, c.romaneio);
    EXPECT_EQ(contagem, "Contagem das escritas concluída; nada foi gravado");
    const long long total = (long long)escritas.size();
    ASSERT_GT(total, 0);
    for (long long i = 0; i < total; ++i)
        ASSERT_EQ(escritas[size_t(i)].rfind("escrita " + std::to_string(i + 1) + ":", 0), 0u) << escritas[size_t(i)];
    EXPECT_EQ(mudancas(antes), "");

    for (long long n = 1; n <= total; ++n) {
        SCOPED_TRACE(escritas[size_t(n - 1)]);
        const QString erro = fatura("falha", n, false, c.romaneio);
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha provocada na escrita %1 ").arg(n))) << erro.toStdString();
        EXPECT_EQ(mudancas(antes), "");
    }

    // The session ended under the run, halfway through its writes.
    {
        const long long n = total / 2 + 1;
        SCOPED_TRACE("sessão encerrada na " + escritas[size_t(n - 1)]);
        const QString erro = fatura("encerra", n, false, c.romaneio);
        EXPECT_EQ(erro, "A conexão com o banco de dados foi perdida e a transação em andamento foi desfeita: nada do que ela "
                        "gravou foi salvo. A conexão foi refeita. Os dados das telas abertas foram lidos novamente.");
        EXPECT_TRUE(db().connected());
        EXPECT_EQ(mudancas(antes), "");
    }

    // Nothing in the way of billing it now; its writes are the ones counted, so none came after
    // a commit of the run that the counting stopped at.
    EXPECT_EQ(faturado(c.romaneio), "0/0");
    const std::vector<std::string> contadas = escritas;
    escritas.clear();
    EXPECT_EQ(fatura("registra", 0, true, c.romaneio), "");
    EXPECT_EQ(escritas, contadas) << "a write came after a commit of the run: a fault there leaves what was committed behind";
    EXPECT_EQ(faturado(c.romaneio), c.faturado);
}

INSTANTIATE_TEST_SUITE_P(DemoLoads, FaturarFalhasCaso, ::testing::ValuesIn(kCasosFalhas),
                         [](const ::testing::TestParamInfo<CasoFalhas>& i) { return std::to_string(i.index); });

// The library's session ended from outside while the billing screen is open: the next search
// tells the clerk in Portuguese, the session is taken again, the load list is not left closed,
// the screen's other lists read again on the new session, and the search after works.
TEST_F(FaturarFalhas, ASessionEndedUnderTheScreenIsTakenAgainAndItsListsReadAgain) {
    velmo::executa_faturamento(0);
    ASSERT_TRUE(F_Faturamento.Assigned());
    auto& f = *F_Faturamento;
    for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
    f.B_Localiza->Press();
    const int cargas = f.cxGrid1DBTableView1->ViewRowCount();
    ASSERT_GT(cargas, 0);
    const QString empresa = f.combo_empresas->currentText();
    ASSERT_TRUE(empresa.startsWith("(01) ")) << empresa.toStdString();

    // Another station renames the company; then the server ends the library's session.
    texto(admin, "UPDATE velmo_fis.empresa SET razao_social = 'Frigorífico Renomeado Ltda' WHERE codigo_empresa = 1");
    const std::string pid = db().scalar("SELECT pg_backend_pid()").toString().toStdString();
    ASSERT_EQ(texto(admin, "SELECT pg_terminate_backend(" + pid + ", 5000)"), "t");

    QString erro;
    auto antes = Application::Instance().OnException;
    Application::Instance().OnException = [&](QObject*, const std::exception& e) { erro = QString::fromUtf8(e.what()); };
    f.B_Localiza->Press();
    EXPECT_EQ(erro, "A conexão com o banco de dados foi perdida durante o comando; confira se ele foi concluído antes de "
                    "repeti-lo. A conexão foi refeita. Os dados das telas abertas foram lidos novamente.");
    EXPECT_NE(db().scalar("SELECT pg_backend_pid()").toString().toStdString(), pid);
    EXPECT_TRUE(f.Q_Romaneio->Active());
    EXPECT_EQ(f.cxGrid1DBTableView1->ViewRowCount(), cargas);
    EXPECT_TRUE(f.Q_Empresa->Active());
    EXPECT_EQ(f.combo_empresas->currentText(), "(01) Frigorífico Renomeado Ltda");

    erro.clear();
    f.B_Localiza->Press();
    Application::Instance().OnException = antes;
    EXPECT_EQ(erro, "");
    EXPECT_EQ(f.cxGrid1DBTableView1->ViewRowCount(), cargas);
}

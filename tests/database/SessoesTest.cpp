// The sessions the tests that roll back keep for the binary's next test: the next test gets the
// same server session, with nothing a test left in it.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "fixtures/TesteBanco.h"

namespace {

class SessaoGuardada : public testdb::TesteBanco {
protected:
    static inline std::string pid_;
};

// What a test may leave on its session, and how the next one reads whether it is still there.
struct Resto {
    const char* nome;
    const char* deixa;
    const char* olha;
    const char* novo;  // what a new session reads
};

const Resto kRestos[] = {
    {"ajuste", "SET work_mem = '7MB'", "SELECT setting = reset_val FROM pg_settings WHERE name = 'work_mem'", "t"},
    {"ajuste próprio", "SELECT set_config('velmo.teste_resto', 'sim', false)",
     "SELECT coalesce(current_setting('velmo.teste_resto', true), '')", ""},
    {"papel", "SET ROLE velmo_app", "SELECT current_user = session_user", "t"},
    {"tabela temporária", "CREATE TEMP TABLE teste_resto (a int)",
     "SELECT count(*) FROM pg_class WHERE relname = 'teste_resto' AND relpersistence = 't'", "0"},
    {"comando preparado", "PREPARE teste_resto AS SELECT 1", "SELECT count(*) FROM pg_prepared_statements", "0"},
    {"trava", "SELECT pg_advisory_lock(4242)", "SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND pid = pg_backend_pid()", "0"},
    {"escuta", "LISTEN teste_resto", "SELECT count(*) FROM pg_listening_channels()", "0"},
    {"cursor", "DECLARE teste_resto CURSOR WITH HOLD FOR SELECT 1", "SELECT count(*) FROM pg_cursors", "0"},
};

}  // namespace

// The first test leaves everything it can on its session, outside its transaction (committed)...
TEST_F(SessaoGuardada, ATestLeavesItsSessionsState) {
    pid_ = valorSql("SELECT pg_backend_pid()");
    desfaz();
    for (const Resto& r : kRestos) {
        SCOPED_TRACE(r.nome);
        executaSql(r.deixa);
        EXPECT_NE(valorSql(r.olha), r.novo);
    }
}

// ...and the next one gets that session back as a new one.
TEST_F(SessaoGuardada, TheNextTestGetsTheSessionAsNew) {
    ASSERT_FALSE(pid_.empty()) << "run with the test before it";
    EXPECT_EQ(valorSql("SELECT pg_backend_pid()"), pid_);
    for (const Resto& r : kRestos) {
        SCOPED_TRACE(r.nome);
        EXPECT_EQ(valorSql(r.olha), r.novo);
    }
}

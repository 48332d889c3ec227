// A test or benchmark process leaves neither its temporary folder nor its databases behind,
// however it ends: its cleanup guardian removes them once it is gone.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "fixtures/TestDb.h"

namespace {

bool existeBancoLimpeza(const std::string& nome) { return testdb::scalar("SELECT count(*) FROM pg_database WHERE datname = '" + nome + "'") != "0"; }

struct FimDoProcesso {
    const char* modo;
    // What the guardian found left and removed, saying so: an exit still removes the folder
    // itself, a crash or a kill leaves it too.
    bool pastaPeloGuardiao, bancoPeloGuardiao;
};

class Limpeza : public ::testing::TestWithParam<FimDoProcesso> {};

TEST_P(Limpeza, NothingIsLeftOnceTheProcessEnds) {
    const FimDoProcesso caso = GetParam();
    const bool vigiado = caso.modo == std::string("vigiado") || caso.modo == std::string("alheio");
    const std::string banco = std::string(vigiado ? "t_limpeza_vigiado_" : "t_limpeza_") + caso.modo + "_" + std::to_string(getpid());
    // Another program's database of the watched prefix, made and in use while the process runs.
    const std::string alheio = banco + "_alheio";
    PGconn* outro = nullptr;
    const std::string filho = std::string(VELMO_BINARY_DIR) + "/velmo-limpeza-filho";
    // Its output and its guardian's: read to the end, both are over.
    FILE* p = popen(("'" + filho + "' " + caso.modo + " '" + testdb::adminConninfo() + "' " + banco + " 2>&1").c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string saida;
    char bloco[512];
    while (std::fgets(bloco, sizeof bloco, p)) {
        saida += bloco;
        if (caso.modo == std::string("alheio") && !outro) {
            testdb::exec("CREATE DATABASE " + alheio + " TEMPLATE template0");
            outro = PQconnectdb((testdb::adminConninfo() + " dbname=" + alheio + " application_name=outro").c_str());
        }
    }
    pclose(p);
    if (outro) {
        EXPECT_EQ(PQstatus(outro), CONNECTION_OK) << PQerrorMessage(outro);
        PQfinish(outro);
        EXPECT_TRUE(existeBancoLimpeza(alheio)) << saida;
        EXPECT_EQ(saida.find("database " + alheio), std::string::npos) << saida;
        if (existeBancoLimpeza(alheio)) testdb::exec("DROP DATABASE " + alheio + " WITH (FORCE)");
    }
    const std::string pasta = saida.substr(0, saida.find('\n'));
    ASSERT_NE(pasta.find("/velmo-velmo-limpeza-filho-"), std::string::npos) << saida;
    EXPECT_FALSE(std::filesystem::exists(pasta)) << saida;
    EXPECT_FALSE(existeBancoLimpeza(banco)) << saida;
    EXPECT_EQ(saida.find("ended without removing what it made; removed: " + pasta) != std::string::npos, caso.pastaPeloGuardiao) << saida;
    EXPECT_EQ(saida.find("database " + banco) != std::string::npos, caso.bancoPeloGuardiao) << saida;
    EXPECT_EQ(saida.find("could not remove"), std::string::npos) << saida;
    if (existeBancoLimpeza(banco)) testdb::exec("DROP DATABASE " + banco + " WITH (FORCE)");
}

INSTANTIATE_TEST_SUITE_P(Fins, Limpeza,
                         ::testing::Values(FimDoProcesso{"ok", false, false}, FimDoProcesso{"exit", false, true},
                                           FimDoProcesso{"throw", true, true}, FimDoProcesso{"abort", true, true},
                                           FimDoProcesso{"kill", true, true}, FimDoProcesso{"vigiado", false, true},
                                           FimDoProcesso{"alheio", false, true}),
                         [](const auto& i) { return std::string(i.param.modo); });

}  // namespace

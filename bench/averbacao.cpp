// Endorses the cargo insurance of 10 and of 1,000 authorised CT-e against a local endorsement
// peer (HTTPS on 127.0.0.1), through the panel's step after a send, and prints the time per CT-e
// beside the bare SOAP round trip of the same envelope, and the statements per CT-e.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: the same statements per CT-e for 10 and 1,000 CT-e; time per CT-e near the bare round trip's.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "edoc/U_eDoc_Nativo.h"
#include "fixtures/FakeAverbacao.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "soap/U_AverbacaoSeguroATM/U_AverbacaoSeguroATM.h"

using Clock = std::chrono::steady_clock;

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "averbacao"); }

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    const char* env = std::getenv("VELMO_BENCH_DSN");
    const std::string base = std::string("host=") + VELMO_SOURCE_DIR + "/.pg/test/run user=postgres dbname=";
    const std::string banco = bench::ownName("velmo_bench_averbacao");
    std::string dsn = env ? env : base + banco;
    if (!env) {
        PGconn* adm = bench::connect(base + "postgres", "averbacao");
        executa(adm, "DROP DATABASE IF EXISTS " + banco);
        executa(adm, "CREATE DATABASE " + banco + " TEMPLATE velmo_template");
        PQfinish(adm);
    }
    PGconn* conn = bench::connect(dsn, "averbacao");
    // A company, a served insurer and 1,010 authorised CT-e with the issuer's insurance, each
    // with an XML of about 6 KB.
    executa(conn, R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, uf) VALUES (9904, 'Frigorífico Bench', 'PR');
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (99040, 9904);
INSERT INTO velmo_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, usuario_web_service, senha_web_service)
VALUES (99040, 'Seguradora Bench', 1, '12345678', 'usuario.bench', 'senha.bench');
INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, situacao, tipo_cte, arquivo_cte)
SELECT 990400 + g, 99040, 'A', 0, '<cteProc>' || repeat('<xObs>Carga refrigerada</xObs>', 200) || '</cteProc>' FROM generate_series(1, 1010) g;
INSERT INTO velmo_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, situacao_averbacao)
SELECT 990400 + g, 990400 + g, 99040, 4, 'P' FROM generate_series(1, 1010) g;
ANALYZE;)SQL");

    fakes::FakeSoap peer(fakes::FakeSoap::Mode::Https);
    qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::FakeSoap::caFile()));
    qputenv("VELMO_SERVICO_AVERBACAO", QByteArray::fromStdString(peer.base()));
    fakes::rotaAverbacao(peer, {"<Resposta><AVERBADO><PROTOCOLO><DATA>2026-12-18</DATA><HORA>10:00:00</HORA>"
                                "<PROTOCOLONUMERO>0641201180000012</PROTOCOLONUMERO></PROTOCOLO></AVERBADO></Resposta>"});

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript instala(script);
    auto* painel = platform::ui::Form::Create<edoc::TF_eDoc_Nativo>(nullptr);
    const QString xml = QStringLiteral("<cteProc>") + QStringLiteral("<xObs>Carga refrigerada</xObs>").repeated(200) + QStringLiteral("</cteProc>");

    int falhas = 0;
    double porCte[2] = {0, 0};
    long long statements[2] = {0, 0};
    int i = 0;
    for (const auto& [primeiro, n] : {std::pair{990401, 10}, std::pair{990411, 1000}}) {
        executa(conn, "UPDATE velmo_fis.cte_seguro SET situacao_averbacao = 'P', numero_averbacao = NULL");
        platform::db::Query selecao(nullptr);
        selecao.SetSql(QStringLiteral("SELECT id_cte, situacao FROM velmo_fis.cte WHERE id_cte BETWEEN :a AND :b ORDER BY id_cte"));
        selecao.ParamByName(QStringLiteral("a")).setValue(primeiro);
        selecao.ParamByName(QStringLiteral("b")).setValue(primeiro + n - 1);
        selecao.Open();
        // The pending CT-e of the other run are endorsed too: only the selection is left pending.
        executa(conn, "UPDATE velmo_fis.cte_seguro SET situacao_averbacao = 'A' WHERE id_cte NOT BETWEEN " + std::to_string(primeiro) + " AND " +
                          std::to_string(primeiro + n - 1));
        const long long antes = db.log().count();
        auto t0 = Clock::now();
        painel->averbarCTesEnviados(selecao);
        auto t1 = Clock::now();
        statements[i] = (db.log().count() - antes);
        const long long feitos =
            db.scalar(QStringLiteral("SELECT count(*) FROM velmo_fis.cte_seguro WHERE numero_averbacao = '0641201180000012'")).toLongLong();
        if (feitos != n) ++falhas;

        auto atm = soap::averbacao::GetATMWebSvrPortType();
        auto t2 = Clock::now();
        for (int k = 0; k < n; ++k) atm->averbaCTe20(QStringLiteral("usuario.bench"), QStringLiteral("senha.bench"), QStringLiteral("12345678"), xml);
        auto t3 = Clock::now();
        porCte[i] = bench::seconds(t0, t1) * 1000 / n;
        std::printf("%4d CT-e: %.3f ms per CT-e endorsed, bare averbaCTe20 round trip %.3f ms, %.2f statements per CT-e (%lld in all)\n", n,
                    porCte[i], bench::seconds(t2, t3) * 1000 / n, double(statements[i]) / n, statements[i]);
        ++i;
    }
    painel->Free();
    db.setHandle(nullptr);
    PQfinish(conn);
    std::printf("%.3f ms per CT-e endorsing 1,000 CT-e, %.2f statements per CT-e\n", porCte[1], double(statements[1]) / 1000);
    return falhas ? 1 : 0;
}

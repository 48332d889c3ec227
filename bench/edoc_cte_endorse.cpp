// Endorses the cargo insurance of 10 and of 1,000 authorised CT-e through the document-server
// panel's `averbarCTes`, against a local endorsement peer (HTTPS on 127.0.0.1) that answers after
// 5 ms, and prints the time per CT-e beside the bare SOAP round trip to the same peer, and the
// statements per CT-e.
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
#include "edoc/U_PainelEDoc.h"
#include "fixtures/FakeAverbacao.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "soap/U_AverbacaoSeguroATM/U_AverbacaoSeguroATM.h"

using Clock = std::chrono::steady_clock;

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "edoc_cte_endorse"); }

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // A DSN from the environment names a database that is used as it stands. Without one, a
    // database of this bench's own is dropped if left over and made again from the template.
    const char* env = std::getenv("VELMO_BENCH_DSN");
    const std::string base = std::string("host=") + VELMO_SOURCE_DIR + "/.pg/test/run user=postgres dbname=";
    const std::string banco = bench::ownName("velmo_bench_cte_endorse");
    std::string dsn = env ? env : base + banco;
    if (!env) {
        // Done from the postgres database, since a database cannot be dropped by a session
        // connected to it. Each statement is its own call because PostgreSQL refuses both inside a
        // transaction block, which several statements in one string would form.
        PGconn* adm = bench::connect(base + "postgres", "edoc_cte_endorse");
        executa(adm, "DROP DATABASE IF EXISTS " + banco);
        executa(adm, "CREATE DATABASE " + banco + " TEMPLATE velmo_template");
        PQfinish(adm);
    }
    PGconn* conn = bench::connect(dsn, "edoc_cte_endorse");
    // A company, a served insurer that retries nothing, and 1,010 authorised CT-e insured by
    // their issuer, each on its trip order with the same insurer.
    executa(conn, R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, uf) VALUES (9905, 'Frigorífico Bench', 'PR');
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (99050, 9905);
INSERT INTO velmo_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, usuario_web_service, senha_web_service)
VALUES (99050, 'Seguradora Bench', 1, '12345678', 'usuario.bench', 'senha.bench');
INSERT INTO velmo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem) SELECT 990500 + g, 99050 FROM generate_series(1, 1010) g;
INSERT INTO velmo_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido_seguro, id_cte_viagem_pedido, id_seguradora)
SELECT 990500 + g, 990500 + g, 99050 FROM generate_series(1, 1010) g;
INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, id_cte_viagem_pedido, codigo_empresa, situacao, tipo_cte, numero_documento, arquivo_cte)
SELECT 990500 + g, 99050, 990500 + g, 9905, 'A', 0, g, '<cteProc>' || repeat('<xObs>Carga refrigerada</xObs>', 200) || '</cteProc>'
  FROM generate_series(1, 1010) g;
INSERT INTO velmo_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, situacao_averbacao)
SELECT 990500 + g, 990500 + g, 99050, 4, 'P' FROM generate_series(1, 1010) g;
ANALYZE;)SQL");

    fakes::FakeSoap peer(fakes::FakeSoap::Mode::Https);
    // Both variables are set before the first service call: they lead the client to the local peer
    // and to the CA file that goes with its certificate.
    qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::FakeSoap::caFile()));
    qputenv("VELMO_SERVICO_AVERBACAO", QByteArray::fromStdString(peer.base()));
    // One fixed reply serves the CT-e of both timed loops, so the endorsed rows all end with the
    // same protocol number, the one the check below counts.
    const std::string resposta = fakes::respostaAverbacao(
        "<Resposta><AVERBADO><NUMDOC>1</NUMDOC><PROTOCOLO><DATA>18/12/2026</DATA><HORA>10:00:00</HORA>"
        "<PROTOCOLONUMERO>0641201180000012</PROTOCOLONUMERO></PROTOCOLO></AVERBADO></Resposta>");
    peer.script(fakes::kCaminhoAverbacao, fakes::kAcaoAverbaCTe20, {{200, resposta, 5, "text/xml; charset=ISO-8859-1"}});

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript instala(script);
    auto* painel = platform::ui::Form::Create<edoc::TF_eDoc>(nullptr);
    // The same text as arquivo_cte in the inserted rows, 9 + 200 x 30 + 10 = 6,019 characters, so
    // that both sides work on a document of equal size. Changing one without the other would skew
    // the ratio.
    const QString xml = QStringLiteral("<cteProc>") + QStringLiteral("<xObs>Carga refrigerada</xObs>").repeated(200) + QStringLiteral("</cteProc>");

    int falhas = 0;
    double porCte[2] = {0, 0}, bare[2] = {0, 0};
    long long statements[2] = {0, 0};
    int i = 0;
    // Ids 990501-990510, then 990511-991510: together the 1,010 rows inserted above, none of them
    // used by both loads.
    for (const auto& [primeiro, n] : {std::pair{990501, 10}, std::pair{990511, 1000}}) {
        // Puts every row back to 'P' with no number. Without this the second count would also find
        // the 10 numbers of the first load, 1,010 against the expected 1,000, and the run would
        // fail.
        executa(conn, "UPDATE velmo_fis.cte_seguro SET situacao_averbacao = 'P', numero_averbacao = NULL");
        QList<long long> ids;
        for (int k = 0; k < n; ++k) ids << primeiro + k;
        velmo::LimpaClausulaIn(1);
        velmo::InsereClausulaInNumeros(1, ids);
        // Closed and reopened so that it reads the key list just filled. This comes before antes
        // is taken, so the statement is not counted.
        painel->Q_CTeSelecionado->Close();
        painel->Q_CTeSelecionado->Open();
        const long long antes = db.log().count();
        auto t0 = Clock::now();
        painel->averbarCTes(*painel->Q_CTeSelecionado, false);
        auto t1 = Clock::now();
        // Taken before the check below, whose own select goes through the same log.
        statements[i] = db.log().count() - antes;
        const long long feitos =
            db.scalar(QStringLiteral("SELECT count(*) FROM velmo_fis.cte_seguro WHERE numero_averbacao = '0641201180000012'")).toLongLong();
        if (feitos != n) ++falhas;

        // The service object is obtained before t2, so the bare time holds only the calls, made
        // one after another with no database work between them.
        auto atm = soap::averbacao::GetATMWebSvrPortType();
        auto t2 = Clock::now();
        for (int k = 0; k < n; ++k) atm->averbaCTe20(QStringLiteral("usuario.bench"), QStringLiteral("senha.bench"), QStringLiteral("12345678"), xml);
        auto t3 = Clock::now();
        porCte[i] = bench::seconds(t0, t1) * 1000 / n;
        bare[i] = bench::seconds(t2, t3) * 1000 / n;
        std::printf("%4d CT-e: %.3f ms per CT-e endorsed, bare averbaCTe20 round trip %.3f ms, %.2f statements per CT-e (%lld in all)\n", n,
                    porCte[i], bare[i], double(statements[i]) / n, statements[i]);
        ++i;
    }
    // The form is freed while its connection is still set, and the handle is taken from db before
    // PQfinish closes it, so neither is left holding a closed connection.
    painel->Free();
    db.setHandle(nullptr);
    PQfinish(conn);
    std::printf("edoc_cte_endorse: ratio %.2f (ours/bare, ms per CT-e of 1,000 CT-e: %.3f against the peer's bare round trip %.3f); "
                "%.2f statements per CT-e\n",
                porCte[1] / bare[1], porCte[1], bare[1], double(statements[1]) / 1000);
    return falhas ? 1 : 0;
}

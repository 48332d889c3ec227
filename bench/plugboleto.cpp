// Registration of 100 and 200 titles at a stand-in of the online slip service that answers after
// 20 ms: milliseconds per title beyond that latency and the statements per title (constant).
// Needs the test cluster (scripts/pg start test) or VELMO_BENCH_DSN.
// Goal: statements per title constant.
#include <libpq-fe.h>

#include <QApplication>
#include <QTextEdit>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchDb.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "slips/FakePlugBoleto.h"
#include "slips/U_PlugBoleto.h"

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    // The last argument 0 keeps a platform already set in the environment. The call has to come
    // before QApplication is built, because Qt picks its platform plugin there.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    bench::OwnDatabase own("bench_plugboleto", "plugboleto");
    PGconn* conn = bench::connect(own.dsn(), "plugboleto");
    const int latencia = 20;
    slipstest::FakePlugBoleto fake;
    fake.atraso(latencia);
    int n = 0;
    fake.responde([&](const slipstest::FakePlugBoleto::Pedido&) {
        return slipstest::FakePlugBoleto::Resposta{
            200, R"({"_dados":{"_sucesso":[{"idintegracao":"B)" + std::to_string(++n) + R"("}],"_falha":[]}})"};
    });
    qputenv("VELMO_PLUGBOLETO_API_HOMOLOGACAO", fake.base().c_str());
    qputenv("VELMO_PLUGBOLETO_CNPJ_SH", "11222333000181");
    qputenv("VELMO_PLUGBOLETO_TOKEN_SH", "0123456789abcdef0123456789abcdef");
    qputenv("VELMO_PLUGBOLETO_CNPJ_SANDBOX", "99888777000166");
    // The 300 titles, 900001 to 900300, are just what the two rounds use up: the first takes
    // 900001 to 900100, the second 900101 to 900300, so no title is sent twice.
    bench::mustRun(conn,
                   "INSERT INTO velmo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, tipo_remessa) VALUES (971, '1', 'PM');"
                   "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, numero_titulo_banco) "
                   "SELECT 900000 + g, 'B' || g, 100 + g, 'NN' || g FROM generate_series(1, 300) g",
                   "plugboleto");
    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    db.log().keepTexts = false;
    platform::db::Query titulos, observacao;
    observacao.SetSql(QStringLiteral("SELECT CAST('Pagável em qualquer banco. Nota <numero nota>.' AS varchar(200)) AS observacao_boleto"));

    std::printf("%8s %16s %18s\n", "titles", "ms/title beyond", "statements/title");
    double alem = 0, porTitulo = 0;
    int primeiro = 900001;
    for (int quantos : {100, 200}) {
        titulos.Close();
        titulos.SetSql(QStringLiteral("SELECT t.sequencial_titulo_receber, t.id_integracao_plugboleto, t.numero_titulo_banco, t.numero_titulo, "
                                      "t.valor, 971 AS seq_conta_corrente_default, 0 AS desconto_abatimento, 0 AS valor_multa, "
                                      "0 AS dias_protesto, 'SÃO PAULO' AS cidade FROM velmo_fin.titulo_receber t "
                                      "WHERE t.sequencial_titulo_receber BETWEEN %1 AND %2 ORDER BY 1")
                           .arg(primeiro)
                           .arg(primeiro + quantos - 1));
        primeiro += quantos;
        titulos.Open();
        QTextEdit memo;
        // Counted after Open, so the statements that load the titles stay out of the figure.
        const long long antes = db.log().count();
        const int pedidosAntes = n;
        auto t0 = Clock::now();
        slips::IncluiBoletosPlugBoleto(&titulos, &observacao, &memo);
        const double s = bench::seconds(t0, Clock::now());
        // The latency is taken off once per title below, which holds only if each title made one
        // request. Any other count ends the run with 1.
        if (n - pedidosAntes != quantos) {
            std::fprintf(stderr, "plugboleto: %d requests for %d titles\n", n - pedidosAntes, quantos);
            return 1;
        }
        // With 100 titles in 2.5 s, a title takes 25 ms, and 5 ms remain beyond the latency of 20.
        alem = s * 1000 / quantos - latencia;
        porTitulo = double(db.log().count() - antes) / quantos;
        std::printf("%8d %16.3f %18.2f\n", quantos, alem, porTitulo);
    }
    // The handle is detached before PQfinish, since db lives on to the end of main and would
    // otherwise still hold a closed connection. The last line then prints the figures of the
    // second round, the only ones these variables still hold.
    db.setHandle(nullptr);
    PQfinish(conn);
    std::printf("slip registration, 200 titles: %.2f ms per title beyond the 20 ms latency, %.2f statements per title\n", alem, porTitulo);
    return 0;
}

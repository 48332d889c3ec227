// 200 titles printed by the laser route of the invoiced-notes slip dialog, title by title as its
// print does (the dialog's query, the slip number committed, the dialog's mapping onto the slip
// component, the slip rendered to the print sink): milliseconds per title split into the
// number's commit, the mapping and the rendering. Needs the test cluster (scripts/pg start test)
// or VELMO_BENCH_DSN.
#include <libpq-fe.h>

#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchDb.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/ui/Form.h"
#include "slips/DadosBoletoFixture.h"
#include "slips/U_EdocImpressaoBoleto.h"
#include "slips/U_MontagemBoleto.h"
#include "slips/U_Nota_Faturada_Detalhe_Impressao.h"
#include "slips/U_Nota_Faturada_Detalhe_Impressao_SQL.h"

using Clock = std::chrono::steady_clock;

namespace {

// The number of rows seeded and also the number that must come back, so the check before the
// report fails if the query loses or repeats a title.
constexpr int kTitulos = 200;

}  // namespace

int main(int argc, char** argv) {
    // The last argument 0 keeps a platform plugin already set in the environment, and the call has
    // to come before QApplication, which reads the variable when it is built.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    qputenv("TMPDIR", pasta.path().toUtf8());
    long long bytes = 0;
    int impressos = 0;
    // The sink captures two locals by reference and runs inside Imprimir(), so its small cost
    // falls in the rendering time. It is replaced by an empty one before main reads the totals.
    platform::boleto::DefineDestinoImpressao([&](const QByteArray& pdf, bool) {
        bytes += pdf.size();
        ++impressos;
    });

    // Declared ahead of the connection and destroyed when main returns, by which time PQfinish has
    // already closed that connection.
    bench::OwnDatabase own("bench_slip_laser", "slip_laser");
    PGconn* conn = bench::connect(own.dsn(), "slip_laser");
    bench::mustRun(conn, boletoteste::kDadosBoleto, "slip_laser");
    const std::string n = std::to_string(kTitulos);
    // Title g is tied to its own note: g = 5 gives title 900005, number L5, value 105, on note
    // 800005. This one-to-one pairing is what lets the row count equal kTitulos. ANALYZE comes
    // last so that the planner has statistics on the rows just loaded.
    bench::mustRun(conn,
                   "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, codigo_cliente) "
                   "SELECT 800000 + g, 60000 + g, 4701, 4701, 4701 FROM generate_series(1, " + n + ") g;"
                   "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, "
                   "codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, valor, multa, mora_diaria) "
                   "SELECT 900000 + g, 'L' || g, 1, 4701, 4701, 237, 4701, DATE '2026-11-01', DATE '2026-12-01', 100 + g, 2, 0.10 "
                   "FROM generate_series(1, " + n + ") g;"
                   "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido) "
                   "SELECT 900000 + g, 800000 + g, 4701 FROM generate_series(1, " + n + ") g;"
                   "INSERT INTO velmo.clausula_in (chave, numero) SELECT 0, 800000 + g FROM generate_series(1, " + n + ") g;"
                   // The fixture's title of the order alone would print once per note of the order.
                   "UPDATE velmo_fin.titulo_receber SET data_baixa = DATE '2026-11-30' WHERE sequencial_titulo_receber < 900000; ANALYZE;",
                   "slip_laser");
    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    db.log().keepTexts = false;
    auto* dialogo = platform::ui::Form::Create<slips::TF_Nota_Faturada_Detalhe_Impressao>(nullptr);

    auto& q = *dialogo->Q_Impressao_Boleto_Laser;
    // Three pieces of text make one statement, with the order clause last. The parameters are set
    // after the text is in place and before Open().
    q.SetSql(dialogo->sql_boleto_laser + QString::fromUtf8(slips::Impressao_Boleto_Laser_FiltroNotas_SQL) +
             QString::fromUtf8(slips::Impressao_Boleto_Laser_Ordem_SQL));
    q.ParamByName(QStringLiteral("BANCO")).setAsInteger(237);
    q.ParamByName(QStringLiteral("DATA_BASE")).clear();
    q.ParamByName(QStringLiteral("OPCAO_VALOR")).setAsInteger(0);
    q.Open();
    slips::ContextoMontagemBoleto ctx;
    // The context is built once and handed to the mapping of every title, while saida and flags
    // start fresh on each pass.
    ctx.Rota = slips::RotaBoleto::DialogoLaser;
    double numero = 0, mapeamento = 0, desenho = 0;
    long long statements = 0;
    int titulos = 0;
    // The count rises together with Next(), after the body has finished, so it holds the titles
    // fully printed.
    for (q.First(); !q.Eof(); q.Next(), ++titulos) {
        auto campo = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)).Value(); };
        // Taken before the clock starts, so reading the log is not timed.
        const long long antes = db.log().count();
        auto t0 = Clock::now();
        // The number comes first because the mapping below needs it as an argument; its time is
        // kept apart as t0 to t1.
        const QString nn = slips::GeraNossoNumeroTitulo(campo("SEQUENCIAL_TITULO_RECEBER"));
        auto t1 = Clock::now();
        // The agency lookup comes after t1, so its cost is reported as mapping.
        const slips::AgenciaBoleto agencia = slips::LeAgenciaBoleto(campo("SEQ_CONTA_CORRENTE_DEFAULT"), campo("SEQ_CONTA_CORRESPONDENTE"));
        slips::BoletoMontado saida;
        slips::FlagsObservacao flags;
        slips::PreencheTituloBoleto(q, ctx, nn, agencia, {}, {}, flags, dialogo->gbBoleto, saida);
        auto t2 = Clock::now();
        // Read before Imprimir(), so the statements per title cover the number, the agency and the
        // mapping, and leave out the rendering.
        statements += db.log().count() - antes;
        // Renders the component that PreencheTituloBoleto has just filled; each title overwrites
        // the same gbBoleto, so it must be printed before the next row is mapped.
        dialogo->gbBoleto.Imprimir();
        auto t3 = Clock::now();
        numero += bench::seconds(t0, t1);
        mapeamento += bench::seconds(t1, t2);
        desenho += bench::seconds(t2, t3);
    }
    // The form goes first, then the handle is detached, and only then is the connection closed, so
    // that neither is left holding a finished connection.
    dialogo->Free();
    db.setHandle(nullptr);
    PQfinish(conn);
    platform::boleto::DefineDestinoImpressao({});
    // Two separate counts must both be 200: rows walked and PDFs that reached the sink. A slip
    // that rendered nothing, or twice, shows up in the second one only.
    if (titulos != kTitulos || impressos != kTitulos) {
        std::fprintf(stderr, "slip_laser: %d titles, %d printed, for %d\n", titulos, impressos, kTitulos);
        return 1;
    }
    // Turns a sum of seconds into milliseconds per title: with 200 titles the factor is 5, so 0.8
    // s in all prints as 4.00.
    const double ms = 1000.0 / titulos;
    std::printf("%d titles printed (%lld KB of PDF), %.1f statements per title\n", titulos, bytes / 1024, double(statements) / titulos);
    std::printf("%.2f ms per title printed: number and commit %.2f, mapping %.2f, rendering %.2f\n",
                (numero + mapeamento + desenho) * ms, numero * ms, mapeamento * ms, desenho * ms);
    return 0;
}

// The slip run of the slip generation service over 20, 100 and 500 new titles (a manual run:
// number, lay out, write the PDF, store it with the title's typing line): seconds per title,
// split into the database (the run less its PDFs), the PDF writing and the end-of-run merge, and
// statements per title. Needs the test cluster (scripts/pg start test) or VELMO_BENCH_DSN.
#include <libpq-fe.h>

#include <QApplication>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchDb.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/os/Shell.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "slips/DadosBoletoFixture.h"
#include "slips/U_EdocImpressaoBoleto.h"

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    bench::OwnDatabase own("bench_slip_run", "slip_run");
    PGconn* conn = bench::connect(own.dsn(), "slip_run");
    bench::mustRun(conn, boletoteste::kDadosBoleto, "slip_run");
    bench::mustRun(conn,
                   "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, "
                   "codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, valor, mora_diaria) "
                   "SELECT 910000 + g, 'R' || lpad(CAST(g AS text), 5, '0'), 1, 4701, 4701, 237, 4701, DATE '2026-11-01', "
                   "DATE '2026-12-01', 100 + g, 0.41 FROM generate_series(1, 620) g; ANALYZE;",
                   "slip_run");
    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    db.log().keepTexts = false;
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript usa(script);
    // The merged file is written, not opened.
    platform::os::launcher() = [](const QString&, const QStringList&) { return true; };

    std::printf("%7s %12s %12s %12s %12s %12s\n", "titles", "s/title", "db s/title", "pdf s/title", "merge s", "stmt/title");
    int primeiro = 1;
    double total = 0, banco = 0, pdf = 0, juntar = 0, comandos = 0;
    for (int n : {20, 100, 500}) {
        auto* servico = platform::ui::Form::Create<slips::TF_eDocImpressaoBoleto>(nullptr);
        servico->Faturamento = 1;  // the merge is timed apart below
        velmo::LimpaClausulaIn(10);
        QList<long long> chaves;
        for (int i = 0; i < n; ++i) chaves << 910000 + primeiro + i;
        velmo::InsereClausulaInNumeros(10, chaves);
        primeiro += n;

        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        const bool ok = servico->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate(2026, 11, 10), QString(), false, false,
                                             false);
        const auto t1 = Clock::now();
        comandos = double(db.log().count() - antes) / n;
        // The PDF of the last title written again as many times: the run's share of PDF writing.
        QStringList pdfs;
        for (int i = 0; i < n; ++i) {
            QStringList mensagem;
            pdfs << servico->gbBoleto.GerarPDF(QStringLiteral("X"), QStringLiteral("M"), mensagem);
        }
        const auto t2 = Clock::now();
        servico->Faturamento = 0;
        const bool juntou = servico->ImprimeBoletosGerados(pdfs);
        const auto t3 = Clock::now();
        for (const QString& p : pdfs) QFile::remove(p);
        const long long gravados =
            db.scalar(QStringLiteral("SELECT count(*) FROM velmo_fin.titulo_receber_boleto")).toLongLong();
        servico->Free();
        if (!ok || !juntou || gravados != primeiro - 1 || !script.Done()) {
            std::fprintf(stderr, "slip_run: run %d, merge %d, %lld slips stored for %d titles\n", ok, juntou, gravados, primeiro - 1);
            return 1;
        }
        total = bench::seconds(t0, t1) / n;
        pdf = bench::seconds(t1, t2) / n;
        banco = total - pdf;
        juntar = bench::seconds(t2, t3);
        std::printf("%7d %12.4f %12.4f %12.4f %12.3f %12.2f\n", n, total, banco, pdf, juntar, comandos);
    }
    db.setHandle(nullptr);
    PQfinish(conn);
    std::printf("slip_run, 500 titles: %.4f s per title (database %.4f, PDF %.4f), merge %.3f s, %.2f statements per title\n", total,
                banco, pdf, juntar, comandos);
    return 0;
}

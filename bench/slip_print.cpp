// The pre-printed slip routines over 10 and 500 titles (Bradesco form, remarks off; Credinosp
// form with the remark query): milliseconds and statements per slip through the routine (compose,
// set-up, send to a file, number and commit each title), the time of the text dump and of the
// ESC/P stream, and pages per second. Needs the test cluster (scripts/pg start test) or
// VELMO_BENCH_DSN.
#include <libpq-fe.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchDb.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/print/DotMatrixDialogs.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/ui/Dialogs.h"
#include "slips/DadosBoletoFixture.h"
#include "slips/U_ImpressaoBoleto.h"

using Clock = std::chrono::steady_clock;

namespace {

// The number is padded to five digits because the query sorts it as text: B00002 comes before
// B00010, whereas B2 would come after B10. Each title also gets one remark row.
const char kTitulos[] =
    "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, "
    "codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, valor, mora_diaria, desconto) "
    "SELECT 900000 + g, 'B' || lpad(CAST(g AS text), 5, '0'), 1, 4701, 4701, 237, 4701, DATE '2026-11-01', "
    "DATE '2026-12-01', 100 + g, 0.41, 1 FROM generate_series(1, 500) g;"
    "INSERT INTO velmo_fin.titulo_receber_observacao (sequencial_titulo_receber, observacao, observacao2) "
    "SELECT 900000 + g, 'nota', CAST(5000 + g AS text) FROM generate_series(1, 500) g; ANALYZE;";

// The rows are picked by key range, so :quantidade = 10 takes titles 900001 to 900010. The
// discount is a percentage of the value: title 900050 is worth 150 at 1, giving 1.50. The joins
// are inner, so a title without its client, company or charge type would drop out and the page
// count would no longer match.
const char kConsulta[] =
    "SELECT CAST(:numero_primeiro_boleto AS numeric) AS numero_primeiro_boleto, t.sequencial_titulo_receber, "
    "t.data_vencimento, t.data_emissao, t.numero_titulo, t.valor, round(t.valor * t.desconto / 100, 2) AS valor_desconto, "
    "t.data_desconto, t.mora_diaria, CAST(0.0033 AS numeric) AS mora, e.cgc AS cnpj, "
    "c.razao_social || ', ' || c.cgc AS nome_cgc_cliente, c.razao_social, c.cgc AS cnpj_cliente, c.endereco, c.bairro, "
    "c.cep, 'CASCAVEL' AS cidade, 'PR' AS uf, c.codigo_cliente || '/12' AS codigo_cliente_representante, "
    "c.codigo_cliente, '12' AS codigo_representante, ec.valor_minimo AS valor_minimo_boleto, ec.taxa_adicional, "
    "' ' AS observacao_especie "
    "FROM velmo_fin.titulo_receber t JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = t.codigo_cliente "
    "JOIN velmo_fis.empresa e ON e.codigo_empresa = t.codigo_empresa_local "
    "WHERE t.sequencial_titulo_receber BETWEEN 900001 AND 900000 + :quantidade ORDER BY t.numero_titulo";

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    // The names and the path must be in place before the QSettings object below is built, because
    // it works out its file from them. This keeps the run's settings in the temporary folder,
    // apart from the user's own, and the print destination is a file there too.
    QCoreApplication::setOrganizationName(QStringLiteral("velmo-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("slip-print"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path());
    QSettings().setValue(QStringLiteral("Impressao/Destinos/Epson"), pasta.filePath(QStringLiteral("epson.prn")));

    bench::OwnDatabase own("bench_slip_print", "slip_print");
    PGconn* conn = bench::connect(own.dsn(), "slip_print");
    bench::mustRun(conn, boletoteste::kDadosBoleto, "slip_print");
    bench::mustRun(conn, kTitulos, "slip_print");
    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    db.log().keepTexts = false;
    platform::ui::DialogScript script;
    // Makes the script the active one for dialogs until main returns.
    platform::ui::ScopedDialogScript usa(script);

    // One pre-printed form: its label, the routine to time, and the value of codigo_cooperativa as
    // SQL text. That last one is pasted into an UPDATE, so "NULL" writes a null and "7" a number.
    struct Forma {
        const char* nome;
        void (*rotina)(slips::CampoConsultaBoleto*, slips::CampoImpressoraBoleto*);
        const char* cooperativa;
    };
    const Forma formas[] = {{"Bradesco", &slips::ImprimeBoletosNotaSaidaBradesco, "NULL"},
                            {"Credinosp", &slips::ImprimeBoletosNotaSaidaCredinosp, "7"}};
    // These keep the figures of the latest round only. The closing line names the second form with
    // 500 slips, so it depends on that form and that size coming last.
    double msUltimo = 0, comandosUltimo = 0, paginasUltimo = 0;
    std::printf("%-10s %6s %10s %10s %12s %12s %10s\n", "form", "slips", "ms/slip", "stmt/slip", "dump ms", "ESC/P ms", "pages/s");
    for (const Forma& f : formas) {
        bench::mustRun(conn, std::string("UPDATE velmo.config_velmo SET codigo_cooperativa = ") + f.cooperativa, "slip_print");
        for (int n : {10, 500}) {
            // The routine numbers the titles, and the round of 500 includes the 10 already
            // numbered by the round before. Clearing both columns lets each round start from
            // titles without a number.
            bench::mustRun(conn, "UPDATE velmo_fin.titulo_receber SET numero_titulo_banco = NULL, situacao = NULL", "slip_print");
            platform::db::Query q;
            q.SetSql(QString::fromUtf8(kConsulta));
            q.ParamByName(QStringLiteral("numero_primeiro_boleto")).setAsInteger(1000);
            q.ParamByName(QStringLiteral("quantidade")).setAsInteger(n);
            platform::print::DotMatrixPrinter p;
            p.MostrarProgresso = false;
            // The routine takes the addresses of these pointers, so they need to be named
            // variables that outlive the call. The query is handed over with its text and
            // parameters set but not opened.
            platform::db::Query* campoConsulta = &q;
            platform::print::DotMatrixPrinter* campoImpressora = &p;
            // Registered before the routine runs, since the set-up dialog appears within it and
            // nobody is there to answer. The static_cast relies on the form of that name being a
            // SetupImpressoraMatricial. script.Done() later tells whether the dialog was really
            // shown.
            script.ExpectModal(QStringLiteral("SetupImpressora"), [](platform::ui::Form& s) {
                static_cast<platform::print::SetupImpressoraMatricial&>(s).B_OK->Press();
            });
            const long long antes = db.log().count();
            const auto t0 = Clock::now();
            f.rotina(&campoConsulta, &campoImpressora);
            const auto t1 = Clock::now();
            // The text dump and the ESC/P stream are built from the pages already composed, each
            // with its own interval, so neither adds to the time per slip.
            const QString dump = p.Dump();
            const auto t2 = Clock::now();
            const QByteArray escp = p.EscP();
            const auto t3 = Clock::now();
            // One page per title is required, which is also what allows n / s to be printed as
            // pages per second.
            if (int(p.Paginas().size()) != n || dump.isEmpty() || escp.isEmpty() || !script.Done()) {
                std::fprintf(stderr, "slip_print: %d pages for %d titles\n", int(p.Paginas().size()), n);
                return 1;
            }
            // Worked case: 500 slips in 0.25 s give 0.5 ms per slip and 2000 pages per second.
            const double s = bench::seconds(t0, t1);
            msUltimo = s * 1000 / n;
            // The log is read after the dump and the stream, so a statement issued by either would
            // count here as well.
            comandosUltimo = double(db.log().count() - antes) / n;
            paginasUltimo = n / s;
            std::printf("%-10s %6d %10.3f %10.2f %12.2f %12.2f %10.0f\n", f.nome, n, msUltimo, comandosUltimo,
                        bench::seconds(t1, t2) * 1000, bench::seconds(t2, t3) * 1000, paginasUltimo);
        }
    }
    // The handle is detached before the connection it points to is closed.
    db.setHandle(nullptr);
    PQfinish(conn);
    std::printf("slip_print, 500 Credinosp slips: %.3f ms/slip, %.2f statements/slip, %.0f pages/s\n", msUltimo,
                comandosUltimo, paginasUltimo);
    return 0;
}

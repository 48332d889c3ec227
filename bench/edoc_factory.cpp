// The e-document factory called 10 and 1,000 times for a company of each messenger ("N": the
// in-process panel with its components prepared from the kit's ini files; "M": the document-server
// panel), each panel released at once, beside the bare form of the same panel class created and
// freed. Prints the time per panel of each beside its bare form's, the statements one call sends,
// and the resident memory after the runs beside before them.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: one statement per call whatever the run's length; resident memory after 1,000 calls within
// 8 MB of before (the panels do not pile up).
#include <libpq-fe.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDoc_Nativo.h"
#include "platform/db/Database.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/os/Folders.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

using Clock = std::chrono::steady_clock;

namespace {

void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "edoc_factory"); }

// Resident memory in kB (VmRSS of /proc/self/status).
long residente() {
    std::ifstream f("/proc/self/status");
    std::string chave;
    while (f >> chave) {
        if (chave == "VmRSS:") {
            long kb = 0;
            f >> kb;
            return kb;
        }
        std::getline(f, chave);
    }
    return 0;
}

void processaEventos() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    QTemporaryDir dados, exe;
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());
    platform::os::setExecutableFolder(exe.path());
    for (const char* ini : {"nfeConfig.ini", "cteConfig.ini", "mdfeConfig.ini"}) {
        QFile f(QDir(exe.path()).filePath(QString::fromLatin1(ini)));
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write("[DEFAULT]\r\nCNPJ=\r\n\r\n[NFe]\r\nIntervaloConsulta=5000\r\n");
    }
    const bench::OwnDatabase banco("velmo_bench_edoc_fabrica", "edoc_factory");
    std::string dsn = banco.dsn();
    PGconn* conn = bench::connect(dsn, "edoc_factory");
    executa(conn, R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, uf, cgc) VALUES
  (9904, 'Frigorífico Bench Nativo', 'PR', '45.678.912/0001-55'), (9905, 'Frigorífico Bench Servidor', 'SP', '23.456.789/0001-95');
INSERT INTO velmo_nfe.parametros (codigo_empresa, mensageiro, edoc_delimitador, arquivo_logo) VALUES
  (9904, 'N', '|', '/logos/bench.bmp'), (9905, 'M', '|', NULL);)SQL");

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript instala(script);

    int falhas = 0;
    std::string linha;
    // Warm-up: the first panel loads what every later one shares.
    edoc::CreateEDocInterface(9904).reset();
    edoc::CreateEDocInterface(9905).reset();
    processaEventos();
    const long antes = residente();
    for (int n : {10, 1000}) {
        double sNativo = 0, sServidor = 0, sFormNativo = 0, sFormServidor = 0;
        long long stNativo = 0, stServidor = 0;
        for (int i = 0; i < n; ++i) {
            long long a = db.log().count();
            auto t0 = Clock::now();
            auto r = edoc::CreateEDocInterface(9904);
            if (!edoc::F_eDoc_Nativo.Assigned() || edoc::F_eDoc_Nativo->spdNFe->CNPJ != QLatin1String("45678912000155")) ++falhas;
            r.reset();
            auto t1 = Clock::now();
            stNativo += db.log().count() - a;
            a = db.log().count();
            r = edoc::CreateEDocInterface(2, 9905);
            if (!edoc::F_eDoc.Assigned()) ++falhas;
            r.reset();
            auto t2 = Clock::now();
            stServidor += db.log().count() - a;
            platform::ui::Form::Create<edoc::TF_eDoc_Nativo>(nullptr)->Free();
            auto t3 = Clock::now();
            platform::ui::Form::Create<edoc::TF_eDoc>(nullptr)->Free();
            auto t4 = Clock::now();
            processaEventos();
            if (edoc::F_eDoc.Assigned() || edoc::F_eDoc_Nativo.Assigned()) ++falhas;
            sNativo += bench::seconds(t0, t1);
            sServidor += bench::seconds(t1, t2);
            sFormNativo += bench::seconds(t2, t3);
            sFormServidor += bench::seconds(t3, t4);
        }
        const double msN = sNativo * 1000 / n, msS = sServidor * 1000 / n, msFN = sFormNativo * 1000 / n,
                     msFS = sFormServidor * 1000 / n;
        std::printf("%4d calls: in-process panel %.3f ms (bare form %.3f), document-server panel %.3f ms (bare form %.3f) per call; "
                    "statements per call %.2f and %.2f\n",
                    n, msN, msFN, msS, msFS, double(stNativo) / n, double(stServidor) / n);
        if (n == 1000) {
            char b[300];
            std::snprintf(b, sizeof b, "ratio %.2f (ours/bare form, in-process panel per call), %.2f (document-server panel); "
                                       "%.2f statements per call; resident memory %+ld kB after 2,020 factory calls",
                          msN / msFN, msS / msFS, double(stNativo) / n, residente() - antes);
            linha = b;
        }
        if (stServidor != n || stNativo != n) ++falhas;
    }
    const long depois = residente();
    db.setHandle(nullptr);
    PQfinish(conn);
    if (depois - antes > 8 * 1024) {
        std::printf("resident memory grew by %ld kB\n", depois - antes);
        ++falhas;
    }
    std::printf("%s\n", linha.c_str());
    return falhas == 0 ? 0 : 1;
}

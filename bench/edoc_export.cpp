// Exports the stored XML of 1,000 notes into the archive, as the note consultation's "XML" does
// for 1,000 ticked notes (the selection key filled, the notes read, the archive written), and
// prints the notes per second and the statements per note the dataset layer sent.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchDb.h"
#include "billing/U_Faturamento_EDoc.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"

using Clock = std::chrono::steady_clock;

static PGconn* conecta(const std::string& dsn) { return bench::connect(dsn, "edoc_export"); }
static void executa(PGconn* c, const char* sql) { bench::mustRun(c, sql, "edoc_export"); }

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::OwnDatabase base("velmo_bench_edoc", "edoc_export");
    PGconn* conn = conecta(base.dsn());
    executa(conn, "BEGIN");
    // 1,000 authorised notes with an XML of about 6 KB each.
    executa(conn, R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social) VALUES (9901, 'Frigorífico Bench');
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, chave_acesso, arquivo_nfe)
SELECT 990000 + g, 9901, 'A', '4126011234567800019555001' || lpad(CAST(g AS text), 9, '0') || lpad(CAST(g AS text), 9, '0') || '7',
       '<?xml version="1.0" encoding="UTF-8"?><nfeProc versao="4.00"><NFe><infNFe Id="NFe' || g || '">'
       || repeat('<det nItem="' || g || '"><prod><xProd>Carne bovina resfriada</xProd><vProd>1234.56</vProd></prod></det>', 70)
       || '</infNFe></NFe></nfeProc>'
  FROM generate_series(1, 1000) g;
ANALYZE velmo_nfe.nota_fiscal;)SQL");
    executa(conn, "COMMIT");

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    QList<long long> notas;
    for (int g = 1; g <= 1000; ++g) notas << 990000 + g;
    QTemporaryDir pasta;
    const long long antes = db.log().count();
    auto t0 = Clock::now();
    velmo::LimpaClausulaIn(22);
    velmo::InsereClausulaInNumeros(22, notas);
    billing::ExportaNotasSelecionadas(0, pasta.path(), nullptr, QString());
    velmo::LimpaClausulaIn(22);
    auto t1 = Clock::now();
    const long long statements = db.log().count() - antes;
    db.setHandle(nullptr);
    PQfinish(conn);

    const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("ArquivosCompactados - XML.zip"));
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &erro);
    const long long entradas = z ? zip_get_num_entries(z, 0) : 0;
    if (z) zip_close(z);
    const double s = bench::seconds(t0, t1);
    std::printf("archive %lld entries, %lld bytes\n", entradas, (long long)QFile(arquivo).size());
    std::printf("export %.3f s, %lld statements\n", s, statements);
    std::printf("%.0f notes per second, %.4f statements per note\n", notas.size() / s, double(statements) / notas.size());
    return entradas == notas.size() ? 0 : 2;
}

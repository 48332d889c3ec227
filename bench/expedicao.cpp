// Times the expedition file of 10 and of 1,000 rows of 20 fields (ten texts, ten numbers) in
// every format, beside the bare file (the same statements, recorded with their values from the
// run of ours, each prepared once and sent again through libpq, their answers written as the
// file: the least the same work needs) and writing the same values unformatted, and counts the
// statements per row. The JSON file, which the database does not format, has as bare side the
// same values written by hand as the same JSON (one object a row, keys in order, texts escaped).
// Each figure is its side's best of three files.
// Works on a scratch database cloned from the migrations' template; VELMO_BENCH_DSN names
// another database.
// Goal: at most 3x the bare file; the statements of a file do not grow with its values (not one
// per value).
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include <charconv>

#include <unistd.h>

#include "Reenvio.h"
#include "BenchDb.h"
#include "edoc/U_eDoc_Nativo_Expedicao.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/rtl/Charset.h"

using Clock = std::chrono::steady_clock;

namespace {

// A text as a JSON string, every character past ASCII as an escape.
void textoJson(QByteArray& saida, const QString& t) {
    saida += '"';
    for (const QChar ch : t) {
        const char16_t u = ch.unicode();
        if (u == u'"' || u == u'\\') {
            saida += '\\';
            saida += char(u);
        } else if (u < 0x20 || u > 0x7F) {
            char b[8];
            std::snprintf(b, sizeof b, "\\u%04x", unsigned(u));
            saida += b;
        } else {
            saida += char(u);
        }
    }
    saida += '"';
}

// The rows as a JSON array of objects, the numbers in their shortest form.
QByteArray json(platform::db::Query& dados) {
    QByteArray saida = "[";
    std::vector<QByteArray> chaves;
    for (int i = 0; i < dados.FieldCount(); ++i) {
        QByteArray k;
        textoJson(k, dados.Fields(i).ServerName());
        chaves.push_back(k + ':');
    }
    bool primeira = true;
    for (dados.First(); !dados.Eof(); dados.Next()) {
        saida += primeira ? "{" : ",{";
        primeira = false;
        for (int i = 0; i < dados.FieldCount(); ++i) {
            const platform::db::Field& f = dados.Fields(i);
            if (i) saida += ',';
            saida += chaves[size_t(i)];
            const auto t = f.DataType();
            if (t == platform::db::FieldType::Numeric || t == platform::db::FieldType::Float) {
                char b[32];
                const auto r = std::to_chars(b, b + sizeof b, f.IsNull() ? 0.0 : f.AsFloat());
                saida.append(b, r.ptr - b);
            } else {
                textoJson(saida, f.AsString());
            }
        }
        saida += '}';
    }
    return saida + "]\r\n";
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::OwnDatabase banco("velmo_bench_expedicao", "expedicao");
    PGconn* conn = bench::connect(banco.dsn(), "expedicao");
    PQclear(PQexec(conn, "SET client_min_messages = warning"));
    std::string campos = "INSERT INTO velmo_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, formato) VALUES (1, 'Bench', 'P');";
    for (int i = 1; i <= 20; ++i)
        campos += "INSERT INTO velmo_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, campo, formato, ordem) VALUES (1, 'C" +
                  std::to_string(i) + "', '" + (i <= 10 ? "XXXXXXXXXX" : "99990,00") + "', " + std::to_string(i) + ");";
    bench::mustRun(conn, campos, "expedicao");

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    const QString arquivo = QDir::temp().filePath(QStringLiteral("bench_expedicao_%1.txt").arg(getpid()));
    edoc::ArquivoLayoutExpedicao escritor([](const QString&, edoc::TColor) {}, QDir::tempPath() + u'/');
    int rc = 0;
    double pior = 0, semComandos = 0;
    PGconn* nua = bench::connect(banco.dsn(), "expedicao");
    bench::Reenvio reenvio(nua, bench::Reenvio::ComoEnviado, "expedicao");
    reenvio.naSessaoDe(db);
    for (int linhas : {10, 1000}) {
        QString select = QStringLiteral("SELECT ");
        for (int i = 1; i <= 20; ++i) {
            if (i > 1) select += QStringLiteral(", ");
            select += i <= 10 ? QStringLiteral("CAST('texto ' || g AS varchar) AS \"T%1\"").arg(i)
                              : QStringLiteral("CAST(g * 1.25 + %1 AS numeric(15,2)) AS \"N%1\"").arg(i);
        }
        select += QStringLiteral(" FROM generate_series(1, %1) g").arg(linhas);
        platform::db::Query dados;
        dados.SetSql(select);
        dados.Open();
        // The same values as they come, one line per row.
        auto b0 = Clock::now();
        {
            QByteArray bytes;
            for (dados.First(); !dados.Eof(); dados.Next()) {
                QStringList v;
                for (int i = 0; i < dados.FieldCount(); ++i) v << dados.Fields(i).AsString();
                bytes += rtl::ToWindows1252(v.join(u';'), '?') + "\r\n";
            }
            QFile f(arquivo);
            f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            f.write(bytes);
        }
        const double nu = bench::seconds(b0, Clock::now()) * 1000 / linhas;
        double nuJson = 1e300;
        for (int vez = 0; vez < 3; ++vez) {
            const auto j0 = Clock::now();
            {
                const QByteArray bytes = json(dados);
                QFile f(arquivo);
                f.open(QIODevice::WriteOnly | QIODevice::Truncate);
                f.write(bytes);
            }
            nuJson = std::min(nuJson, bench::seconds(j0, Clock::now()) * 1000 / linhas);
        }
        for (const char* formato : {"T", "P", "F", "I", "E", "J"}) {
            // Each side's best of three: one file is one call, and a single stall of a busy machine
            // would otherwise be the figure.
            double nosso = 1e300, formatado = 1e300;
            long long comandos = -1;
            bool semEnviados = false;
            for (int vez = 0; vez < 3; ++vez) {
                const long long antes = db.log().count();
                std::vector<platform::db::SentStatement> enviados;
                std::optional<bench::GravaEnviadas> grava;
                grava.emplace(db, enviados);
                auto t0 = Clock::now();
                try {
                    escritor.FormataCampoLayoutExpedicao(dados, QString::fromLatin1(formato), 1, arquivo);
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "expedicao: %s\n", e.what());
                    rc = 1;
                }
                nosso = std::min(nosso, bench::seconds(t0, Clock::now()) * 1000 / linhas);
                grava.reset();
                // The statements of the first file: the layout's masks are read once, for it.
                if (comandos < 0) comandos = db.log().count() - antes;
                // The bare file: the same statements (the masks, the one formatting query) sent again
                // through libpq, their answers written as the file.
                auto n0 = Clock::now();
                {
                    std::string texto;
                    reenvio.envia(enviados, texto);
                    QFile f(arquivo);
                    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
                    f.write(texto.data(), qint64(texto.size()));
                }
                // The JSON file has no statements: its bare side is the same JSON written by hand.
                semEnviados = enviados.empty();
                formatado = std::min(formatado, semEnviados ? nuJson : bench::seconds(n0, Clock::now()) * 1000 / linhas);
            }
            std::printf("%d rows of 20 fields, format %s: %.4f ms per row, bare %.4f ms per row (unformatted %.4f), %.3f statements per row; "
                        "ratio %.2f (ours/bare)\n",
                        linhas, formato, nosso, formatado, nu, double(comandos) / linhas, nosso / formatado);
            if (linhas == 1000 && !semEnviados) pior = std::max(pior, nosso / formatado);
            if (linhas == 1000 && semEnviados) semComandos = std::max(semComandos, nosso / formatado);
        }
    }
    QFile::remove(arquivo);
    db.close();
    PQfinish(conn);
    reenvio.solta();
    PQfinish(nua);
    std::printf("ratio %.2f (ours/bare, the slowest format of 1,000 rows formatted by the database against its statements sent bare and "
                "their answers written; the JSON file %.2f against the same JSON written by hand)\n",
                pior, semComandos);
    return rc;
}

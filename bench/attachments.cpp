// Attachments of a payable title, 0.4 MB each, at 10 and at 1,000 attachments: storing one (the
// chosen file read whole, the row posted and applied through the list's update object, its
// content written, in one transaction) and opening one (the content read whole, a private copy
// written and handed to the desktop's opener, here a recorder; the copy removed afterwards), in
// ms per attachment, beside a bare reference doing the same work with libpq: the file read, one
// INSERT of the row with its bytes in one transaction; one SELECT of name and bytes, the copy
// written and removed. Also the statements each store and each open sends (the dataset layer's log).
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: at most 3x the bare reference, and flat from 10 to 1,000 attachments.

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "payables/AnexosArquivo.h"
#include "payables/AnexosArquivo_SQL.h"
#include "platform/db/Transacao.h"
#include "platform/os/Shell.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "attachments";
constexpr qsizetype kTamanho = qsizetype(0.4 * 1024 * 1024);

// Title 3720 of the demo holds the attachments; the bare side writes into a table of the same shape.
const char kFixture[] = R"SQL(
CREATE TABLE velmo_fin.bench_anexos (LIKE velmo_fin.titulo_pagar_anexos INCLUDING ALL);
)SQL";

QByteArray le(const QString& caminho) {
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

struct Medida {
    double guardar = 0, abrir = 0, comandosGuardar = 0, comandosAbrir = 0;
};

Medida nossa(bench::Biblioteca& lib, const QString& arquivo, int n) {
    auto& db = lib.db();
    platform::db::Query q(nullptr, QStringLiteral("Data_Base"));
    q.SetSql(QString::fromUtf8(payables::Q_TituloPagarAnexos_SQL));
    platform::db::UpdateSql upd;
    velmo::LigaAtualizacao(q, upd, payables::UPD_TituloPagarAnexos_Insert_SQL, payables::UPD_TituloPagarAnexos_Modify_SQL,
                           payables::UPD_TituloPagarAnexos_Delete_SQL);
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(3720);
    q.Open();
    std::vector<qint64> ids;
    Medida m;
    db.log().clear();
    const auto t0 = Clock::now();
    for (int i = 0; i < n; ++i) {
        const qint64 id = 5000000 + i;
        const QByteArray conteudo = payables::anexos::LeArquivo(arquivo);
        platform::db::EmTransacao(db, [&] {
            q.Append();
            q.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).SetValue(id);
            q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(3720);
            q.FieldByName(QStringLiteral("DESCRICAO")).SetValue(QStringLiteral("Anexo do benchmark"));
            q.FieldByName(QStringLiteral("NOME_ARQUIVO")).SetValue(QStringLiteral("nota fiscal.pdf"));
            q.Post();
            q.ApplyUpdates();
            payables::anexos::GravaConteudo(payables::anexos::Origem::Titulo, id, conteudo);
        });
        q.CommitUpdates();
        ids.push_back(id);
    }
    m.guardar = bench::ms(t0, Clock::now()) / n;
    // The store's own statements: what the transaction's BEGIN and COMMIT wrap.
    const auto& textos = db.log().statements();
    m.comandosGuardar = double(std::count_if(textos.begin(), textos.end(), [](const QString& t) {
                            return t != QLatin1String("BEGIN") && t != QLatin1String("COMMIT");
                        })) /
                        n;
    const long long antesAbrir = db.log().count();
    const auto t1 = Clock::now();
    for (qint64 id : ids) {
        payables::anexos::Aberturas aberturas;
        aberturas.Abre(payables::anexos::Origem::Titulo, id);
    }
    m.abrir = bench::ms(t1, Clock::now()) / n;
    m.comandosAbrir = double(db.log().count() - antesAbrir) / n;
    return m;
}

Medida nua(PGconn* c, const QString& arquivo, const QString& pasta, int n) {
    Medida m;
    const auto t0 = Clock::now();
    for (int i = 0; i < n; ++i) {
        const QByteArray conteudo = le(arquivo);
        const std::string id = std::to_string(6000000 + i);
        const char* valores[] = {id.c_str(), conteudo.constData()};
        const int tamanhos[] = {0, int(conteudo.size())};
        const int formatos[] = {0, 1};
        PQclear(PQexec(c, "BEGIN"));
        PGresult* r = PQexecParams(c,
                                   "INSERT INTO velmo_fin.bench_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, "
                                   "nome_arquivo, arquivo) VALUES ($1, 3720, 'Anexo do benchmark', 'nota fiscal.pdf', $2)",
                                   2, nullptr, valores, tamanhos, formatos, 0);
        if (PQresultStatus(r) != PGRES_COMMAND_OK) std::fprintf(stderr, "%s: %s", kQuem, PQerrorMessage(c));
        PQclear(r);
        PQclear(PQexec(c, "COMMIT"));
    }
    m.guardar = bench::ms(t0, Clock::now()) / n;
    const auto t1 = Clock::now();
    for (int i = 0; i < n; ++i) {
        const std::string id = std::to_string(6000000 + i);
        const char* valores[] = {id.c_str()};
        PGresult* r = PQexecParams(c, "SELECT nome_arquivo, arquivo FROM velmo_fin.bench_anexos WHERE id_titulo_pagar_anexos = $1", 1, nullptr,
                                   valores, nullptr, nullptr, 1);
        QFile f(pasta + QStringLiteral("/nua-") + QString::fromStdString(id) + QStringLiteral(".pdf"));
        f.open(QIODevice::WriteOnly);
        f.write(PQgetvalue(r, 0, 1), PQgetlength(r, 0, 1));
        f.close();
        f.remove();
        PQclear(r);
    }
    m.abrir = bench::ms(t1, Clock::now()) / n;
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    QTemporaryDir pasta;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(pasta.path()));
    platform::os::launcher() = [](const QString&, const QStringList&) { return true; };
    const QString arquivo = pasta.path() + QStringLiteral("/nota.pdf");
    {
        QByteArray bytes(kTamanho, '\0');
        for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 131 + (i >> 10)) & 0xff);
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    bench::Biblioteca lib("velmo_bench_anexos", kQuem, kFixture, 1);
    double razao = 0, razao10 = 0;
    for (int n : {10, 1000}) {
        const Medida a = nossa(lib, arquivo, n);
        const Medida b = nua(lib.conn, arquivo, pasta.path(), n);
        std::printf("%s: %d attachments of 0.4 MB: storing %.2f ms each (%.1f statements inside its transaction), bare %.2f ms; opening %.2f ms each "
                    "(%.1f statements), bare %.2f ms\n",
                    kQuem, n, a.guardar, a.comandosGuardar, b.guardar, a.abrir, a.comandosAbrir, b.abrir);
        const double r = (a.guardar + a.abrir) / (b.guardar + b.abrir);
        (n == 10 ? razao10 : razao) = r;
        bench::run(lib.conn, "DELETE FROM velmo_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos >= 5000000; DELETE FROM velmo_fin.bench_anexos",
                   kQuem);
    }
    std::printf("%s: ratio %.2f (ours/bare store and open, 1,000 attachments of 0.4 MB; %.2f at 10)\n", kQuem, razao, razao10);
    return 0;
}

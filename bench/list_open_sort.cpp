// Opens a list screen of 100,000 rows and sorts it by a column title, with the first rows on
// screen (offscreen), and prints that time beside the bare query's time through libpq.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
#include <libpq-fe.h>

#include <QApplication>
#include <QTableView>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "frame/C_EntryGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Grid.h"

using Clock = std::chrono::steady_clock;

// Measures a list form against its own two queries on one connection. Main fills a temporary
// table, times the plain and the sorted select through libpq, then hands the same connection to
// the data layer and times creating, showing, sorting and painting the form. The connection must
// be shared because a temporary table is visible just to the session that created it. The exit
// code depends on the form's time alone.
static double segundos(Clock::time_point a, Clock::time_point b) { return bench::seconds(a, b); }
static PGconn* conecta(const std::string& dsn) { return bench::connect(dsn, "list_open_sort"); }
static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "list_open_sort"); }

namespace {
// Smallest list form that can be sorted by title: a query, its data source and a grid, wired in
// that order because each needs the one before. The select is the same text main sends bare, so
// both sides fetch the same rows.
class TF_ListaBench : public velmo::TF_EntryGrid2 {
public:
    explicit TF_ListaBench(Form* owner) : TF_EntryGrid2(owner) {
        setObjectName(QStringLiteral("F_ListaBench"));
        Q = new platform::db::Query(this);
        Q->SetSql(QStringLiteral("SELECT id, nome, valor, data FROM bench_lista"));
        MainTable = Q;
        DS = new platform::ui::DataSource(this, QStringLiteral("DS"), Q);
        G = new platform::ui::DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DS);
        platform::ui::Panel::SetAlign(G, platform::ui::Align::Client);
        // The order here sets the column indexes main relies on: ID is 0 and NOME is 1, the title
        // it clicks. Name equals the field name, so ViewText can be asked for "NOME".
        for (const char* f : {"ID", "NOME", "VALOR", "DATA"}) {
            platform::ui::GridColumn c;
            c.Name = c.FieldName = c.Caption = QString::fromLatin1(f);
            G->AddColumn(c);
        }
        // Passes title clicks to the inherited handler; ClickTitle in main depends on this link to
        // get the list sorted.
        G->OnTitleClick = [this](platform::ui::Grid& g, int col) { OnCliqueTitulo(g, col); };
    }
    platform::db::Query* Q;
    platform::ui::DataSource* DS;
    platform::ui::DBGrid* G;
};
}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    const char* env = std::getenv("VELMO_BENCH_DSN");
    std::string dsn;
    // Ends in "dbname=" so that a database name can be appended. libpq takes a host that starts
    // with a slash as a socket directory.
    const std::string base = std::string("host=") + VELMO_SOURCE_DIR + "/.pg/test/run user=postgres dbname=";
    const std::string banco = bench::ownName("velmo_bench_lista");
    bool propria = false;
    if (env) {
        dsn = env;
    } else {
        PGconn* adm = conecta(base + "postgres");
        executa(adm, "DROP DATABASE IF EXISTS " + banco);
        executa(adm, "CREATE DATABASE " + banco + " TEMPLATE velmo_template");
        PQfinish(adm);
        dsn = base + banco;
        propria = true;
    }
    PGconn* conn = conecta(dsn);
    // 7919 shares no factor with 100000, so each number from 0 to 99999 occurs once and the names
    // come out shuffled against id: rows 1, 2 and 13 get 7919, 15838 and 2947. The sort therefore
    // has real work to do.
    executa(conn, "CREATE TEMP TABLE bench_lista AS SELECT CAST(g AS int) id, "
                  "CAST('Cliente ' || ((g * 7919) % 100000) AS varchar(60)) nome, CAST(g * 1.25 AS numeric(15,2)) valor, "
                  "CAST(timestamp '2026-01-01' + g * interval '1 minute' AS timestamp(0)) data "
                  "FROM generate_series(1, 100000) g");
    // Autovacuum does not analyze temporary tables, so the planner's statistics have to be
    // gathered here.
    executa(conn, "ANALYZE bench_lista");

    // The bare queries: the list's statement, then the same sorted by the clicked title.
    auto b0 = Clock::now();
    // PQexec returns once the whole result is in client memory, so the bare time includes
    // transferring all rows, twice.
    PGresult* r1 = PQexec(conn, "SELECT id, nome, valor, data FROM bench_lista");
    PGresult* r2 = PQexec(conn, "SELECT * FROM (SELECT id, nome, valor, data FROM bench_lista) X ORDER BY \"nome\" ASC");
    auto b1 = Clock::now();
    const int linhas = PQntuples(r2);
    PQclear(r1);
    PQclear(r2);

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    auto t0 = Clock::now();
    auto* tela = platform::ui::Form::Create<TF_ListaBench>(nullptr);
    tela->resize(800, 600);
    tela->Show();
    tela->G->ClickTitle(1);
    QApplication::processEvents();
    // Paints at once instead of waiting for the event loop, so the drawing falls before t1.
    tela->repaint();
    auto t1 = Clock::now();

    // Compares names as text, where "Cliente 10" comes before "Cliente 2". Must be read before the
    // form is freed; it is printed and does not touch the exit code.
    const bool ordenada = tela->Q->FieldByName(QStringLiteral("NOME")).AsString() <= tela->G->ViewText(1, QStringLiteral("NOME"));
    const int vistas = tela->G->ViewRowCount();
    tela->Free();
    // db lives until main returns, so it gives up the connection before PQfinish closes it.
    db.setHandle(nullptr);
    PQfinish(conn);
    // Drops just a database created above, and after conn is closed, since PostgreSQL refuses to
    // drop one with open sessions.
    if (propria) {
        PGconn* adm = conecta(base + "postgres");
        executa(adm, "DROP DATABASE IF EXISTS " + banco);
        PQfinish(adm);
    }
    const double tela_s = segundos(t0, t1), bare_s = segundos(b0, b1);
    std::printf("rows %d (grid %d, sorted %s)\n", linhas, vistas, ordenada ? "yes" : "no");
    std::printf("bare query (open + sorted) %.3f s\n", bare_s);
    std::printf("list screen (show + title click + paint) %.3f s\n", tela_s);
    std::printf("ratio %.2f (screen/bare query time), %.2f s open+sort\n", tela_s / bare_s, tela_s);
    return tela_s < 1.0 ? 0 : 2;
}

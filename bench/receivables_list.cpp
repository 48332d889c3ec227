// Goal: the first screen of 100,000 titles within 1.5 times the list's own query run bare through libpq.
// Opens "Títulos a Receber" (offscreen) on 10, 1,000 and 100,000 titles of company 1 with every
// state box ticked and "<Todas>": the time to the first screen (grid mode, the rows read as the
// grid shows them) and to the full load ("Opções de filtragem" on, every row read), beside a
// bare SELECT of the table through libpq; then one sort click; and the statements each open and
// each click send. The bare reference is the list's own statement, as the search built it, run
// through libpq: the least the same rows and columns need; the bare table read is printed beside
// it as the floor of the columns alone. Works on a database of its own with the demo rows.
#include <libpq-fe.h>

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Params.h"
#include "platform/ui/Grid.h"
#include "receivables/U_Titulo_Receber_Novo.h"

using Clock = std::chrono::steady_clock;
using receivables::TF_Titulo_Receber_Novo;

namespace {

// Titles beyond the demo's, open, overdue and settled in turn, some with a note link.
std::string titulos(int n) {
    return "DELETE FROM velmo_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber >= 1000000;"
           "DELETE FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber >= 1000000;"
           "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,"
           " codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, valor, valor_recebido, data_baixa,"
           " codigo_tipo_baixa, origem, codigo_empenho, sequencial_especie_titulo, codigo_especie, codigo_indice, usuario_criacao)"
           " SELECT 1000000 + g, 'B' || g || '-1', 1, 1, 1, 1 + g % 8, 237, 1, date_trunc('day', velmo.sysdate()) - interval '30 days',"
           " date_trunc('day', velmo.sysdate()) + (g % 90 - 45) * interval '1 day', 100 + g % 1000,"
           " CASE WHEN g % 3 = 0 THEN 100 + g % 1000 ELSE 0 END,"
           " CASE WHEN g % 3 = 0 THEN date_trunc('day', velmo.sysdate()) - interval '1 day' END, CASE WHEN g % 3 = 0 THEN 2 END,"
           " 'F', 1101, 9601, 'DM', CASE WHEN g % 50 = 0 THEN 9601 ELSE 1 END, 'VELMO_LOGIN'"
           " FROM generate_series(1, " + std::to_string(n) + ") g;"
           "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)"
           " SELECT 1000000 + g, 1115, 115 FROM generate_series(1, " + std::to_string(n) + ") g WHERE g % 10 = 0;"
           "ANALYZE velmo_fin.titulo_receber; ANALYZE velmo_fin.relacionamento_titulo_receber;";
}

using bench::ms;

double bare(PGconn* c, const std::string& sql, int* linhas = nullptr) {
    const auto t0 = Clock::now();
    PGresult* r = PQexec(c, sql.c_str());
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "receivables_list: %s\n", PQresultErrorMessage(r));
        std::exit(1);
    }
    if (linhas) *linhas = PQntuples(r);
    PQclear(r);
    return ms(t0, Clock::now());
}

// The list's statement as the search built it, in the server's form with its parameters' texts.
struct Consulta {
    QByteArray sql;
    std::vector<QByteArray> valores;
    std::vector<bool> nulos;
};

Consulta consultaDe(platform::db::Query& q) {
    Consulta c;
    const platform::db::ParsedSql p = platform::db::parseSql(q.SqlText());
    c.sql = p.pgSql;
    for (const QString& nome : p.bound) {
        QByteArray v;
        c.nulos.push_back(!q.ParamsList().byName(nome).toWire(v));
        c.valores.push_back(v);
    }
    return c;
}

// That statement run bare through libpq, every row read.
double bareConsulta(PGconn* conn, const Consulta& c) {
    std::vector<const char*> v;
    for (size_t i = 0; i < c.valores.size(); ++i) v.push_back(c.nulos[i] ? nullptr : c.valores[i].constData());
    const auto t0 = Clock::now();
    PGresult* r = PQexecParams(conn, c.sql.constData(), int(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "receivables_list: %s\n", PQresultErrorMessage(r));
        std::exit(1);
    }
    PQclear(r);
    return ms(t0, Clock::now());
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_titulos", "receivables_list", bench::visibilidade({"visualizar_titulo_receber"}), 1);
    receivables::RegistraTituloReceberNovo();
    std::string ultima;
    for (int n : {10, 1000, 100000}) {
        bench::mustRun(lib.conn, titulos(n), "receivables_list");
        auto* tela = platform::ui::Form::Create<TF_Titulo_Receber_Novo>(nullptr);
        tela->resize(1600, 900);
        for (auto* c : {tela->cbAbertos, tela->cbLiquidados, tela->cbVencidos}) c->SetChecked(true);
        auto& log = lib.db().log();
        // Time to the first screen: the search in grid mode, the first rows painted.
        long long antes = log.count();
        auto t0 = Clock::now();
        tela->Show();
        QApplication::processEvents();
        const double primeira = ms(t0, Clock::now());
        const Consulta consultaLista = consultaDe(*tela->Q_Titulo_Receber);
        const long long porAbertura = log.count() - antes;
        const int linhas = tela->Q_Titulo_Receber->RecordCount();
        // The list's query alone, as the search built it, read by a dataset no grid shows.
        double consulta = 0;
        {
            platform::db::Query q;
            q.SetSql(tela->Q_Titulo_Receber->SqlText());
            q.ParamsList().assignValues(tela->Q_Titulo_Receber->ParamsList());
            t0 = Clock::now();
            q.Open();
            consulta = ms(t0, Clock::now());
        }
        // Full load: every row read by the grid.
        tela->cbOpcoesFiltragem->SetChecked(true);
        t0 = Clock::now();
        tela->B_PesquisaClick(nullptr);
        QApplication::processEvents();
        const double completa = ms(t0, Clock::now());
        // One sort click, the query reopened in that order.
        tela->cbOpcoesFiltragem->SetChecked(false);
        tela->B_PesquisaClick(nullptr);
        antes = log.count();
        t0 = Clock::now();
        tela->view_TituloReceber->ClickTitle(tela->view_TituloReceber->ColumnIndex(QStringLiteral("DATA_VENCIMENTO")));
        QApplication::processEvents();
        const double ordem = ms(t0, Clock::now());
        const long long porOrdem = log.count() - antes;
        // Every listed title ticked for slips.
        t0 = Clock::now();
        tela->B_SelecionarTodos->Press();
        const double marcar = ms(t0, Clock::now());
        tela->Free();
        // A bare read of the table.
        const double tabela = bare(lib.conn, "SELECT * FROM velmo_fin.titulo_receber");
        const double nua = bareConsulta(lib.conn, consultaLista);
        std::printf("%d titles (%d rows listed): first screen %.0f ms, full load %.0f ms, sort click %.0f ms, \"Selecionar Todos\" %.0f ms; "
                    "the list's query alone %.0f ms; bare SELECT of the table %.0f ms; %lld statements per open, %lld per sort click\n",
                    n, linhas, primeira, completa, ordem, marcar, consulta, tabela, porAbertura, porOrdem);
        std::printf("%d titles: the list's query bare through libpq %.0f ms\n", n, nua);
        char buf[320];
        std::snprintf(buf, sizeof buf,
                      "ratio %.2f (ours/bare first screen of 100,000 titles %.1f s / the list's query bare %.1f s; full load %.1f s, "
                      "bare table %.2f s, %lld statements per open)",
                      primeira / nua, primeira / 1000, nua / 1000, completa / 1000, tabela / 1000, porAbertura);
        ultima = buf;
    }
    std::printf("%s\n", ultima.c_str());
    return 0;
}

// Goal: the payable record opens one title, and every title of a company, within a few times a
// bare select of the table, flat from 10 to 1,000 titles.
// Opens Q_TituloPagar as its callers do (the module created, the filter built by the opening)
// on one key and on every title of company 1, with 10 and 1,000 titles of the company: the
// time per row and the statements each opening sends, beside the same query text and values sent
// bare through libpq: planned at each run, and prepared once and run again (as the session keeps
// a text it saw twice). Works on a database of its own with the demo rows.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Params.h"

using Clock = std::chrono::steady_clock;
using payables::TF_Titulo_Pagar;

namespace {

// Titles of company 1 beyond the demo's (about twenty), open, overdue and settled in turn, some paid.
std::string titulos(int n) {
    const std::string g = std::to_string(n);
    return "DELETE FROM velmo_fin.pagamento_titulo WHERE sequencial_titulo_pagar >= 2000000;"
           "DELETE FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar >= 2000000;"
           "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo,"
           " numero_titulo, origem, codigo_fornecedor, data_emissao, data_vencimento, data_baixa, valor, codigo_indice, multa,"
           " mora_diaria, abatimento, despesas, desconto, tipo_desconto, modalidade_pagamento, usuario_criacao)"
           " SELECT 2000000 + g, 1, 1, 25501, 'B' || g, 'D', 25501, current_date - 30, current_date + (g % 90 - 45),"
           " CASE WHEN g % 3 = 0 THEN current_date - 1 END, 100 + g % 1000, 1, 5, 0.5, 0, 0, 0, 'P', '00', upper(session_user)"
           " FROM generate_series(1, " + g + ") g;"
           "INSERT INTO velmo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor)"
           " SELECT 2000000 + g, 2000000 + g, current_date - 1, 50 FROM generate_series(1, " + g + ") g WHERE g % 3 = 0;"
           "ANALYZE velmo_fin.titulo_pagar; ANALYZE velmo_fin.pagamento_titulo;";
}

using bench::ms;

double bare(PGconn* c, const std::string& sql, int* linhas = nullptr) {
    const auto t0 = Clock::now();
    PGresult* r = PQexec(c, sql.c_str());
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "payable_list: %s\n", PQresultErrorMessage(r));
        std::exit(1);
    }
    if (linhas) *linhas = PQntuples(r);
    PQclear(r);
    return ms(t0, Clock::now());
}

struct Abertura {
    double ms = 0;
    int linhas = 0;
    long long comandos = 0;
};

// The opening's text and values in the server's form, as the dataset sends them.
struct Texto {
    QByteArray sql;
    std::vector<QByteArray> valores;
    std::vector<unsigned> tipos;
    std::vector<int> nulos;
};

Texto textoDe(platform::db::Query& q) {
    const platform::db::ParsedSql p = platform::db::parseSql(q.SqlText());
    Texto t{p.pgSql, {}, {}, {}};
    for (const QString& nome : p.bound) {
        const platform::db::Param& par = q.ParamByName(nome);
        QByteArray v;
        t.nulos.push_back(par.toWire(v) ? 0 : 1);
        t.valores.push_back(v);
        t.tipos.push_back(par.wireType());
    }
    return t;
}

// The best of three runs of the same text: unnamed (planned each time) or prepared once.
double mesmo(PGconn* c, const Texto& t, bool preparado, int* linhas) {
    std::vector<const char*> vs;
    for (size_t i = 0; i < t.valores.size(); ++i) vs.push_back(t.nulos[i] ? nullptr : t.valores[i].constData());
    const int n = int(vs.size());
    if (preparado) {
        PGresult* d = PQexec(c, "DEALLOCATE ALL");
        PQclear(d);
        PGresult* p = PQprepare(c, "bench_pagar", t.sql.constData(), n, t.tipos.data());
        PQclear(p);
    }
    double melhor = 1e18;
    for (int i = 0; i < 3; ++i) {
        const auto t0 = Clock::now();
        PGresult* r = preparado ? PQexecPrepared(c, "bench_pagar", n, vs.data(), nullptr, nullptr, 0)
                                : PQexecParams(c, t.sql.constData(), n, t.tipos.data(), vs.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            std::fprintf(stderr, "payable_list: %s\n", PQresultErrorMessage(r));
            std::exit(1);
        }
        if (linhas) *linhas = PQntuples(r);
        PQclear(r);
        melhor = std::min(melhor, ms(t0, Clock::now()));
    }
    return melhor;
}

// The best of three openings, as a caller opens the module.
Abertura abre(bench::Biblioteca& lib, long long chave, long long empresa, Texto* texto = nullptr) {
    Abertura melhor{1e18, 0, 0};
    for (int i = 0; i < 3; ++i) {
        auto* m = platform::ui::Form::Create<TF_Titulo_Pagar>(nullptr);
        auto& q = *m->Q_TituloPagar;
        q.ParamByName(QStringLiteral("CHAVE")).setValue(chave);
        q.ParamByName(QStringLiteral("EMPRESA")).setValue(empresa);
        auto& log = lib.db().log();
        const long long antes = log.count();
        const auto t0 = Clock::now();
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) q.FieldByName(QStringLiteral("VALOR_ABERTO")).AsString();
        const double t = ms(t0, Clock::now());
        if (t < melhor.ms) melhor = {t, q.RecordCount(), log.count() - antes};
        if (texto) *texto = textoDe(q);
        m->Free();
    }
    return melhor;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_pagar", "payable_list", bench::visibilidade({"visualizar_titulo_pagar"}, true), 1);
    double ratio = 0;
    for (int n : {10, 1000}) {
        bench::mustRun(lib.conn, titulos(n), "payable_list");
        const Abertura um = abre(lib, 2000001, 0);
        Texto texto;
        const Abertura todos = abre(lib, 0, 1, &texto);
        double nu = 1e18;
        int linhas = 0;
        for (int i = 0; i < 3; ++i)
            nu = std::min(nu, bare(lib.conn, "SELECT * FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 2000001"));
        const double planejado = mesmo(lib.conn, texto, false, &linhas);
        const double preparado = mesmo(lib.conn, texto, true, nullptr);
        std::printf("%d titles of company 1: one key %.2f ms (%lld statements), bare select %.2f ms; the company's %d titles %.1f ms "
                    "(%.3f ms a row, %lld statements); the same query bare: planned each run %.1f ms, prepared %.1f ms, %d rows\n",
                    n, um.ms, um.comandos, nu, todos.linhas, todos.ms, todos.ms / std::max(1, todos.linhas), todos.comandos,
                    planejado, preparado, linhas);
        ratio = todos.ms / std::max(preparado, 0.001);
    }
    std::printf("ratio %.1f (ours/bare same query prepared, opening 1,000 titles of a company)\n", ratio);
    return 0;
}

#pragma once
// The honest bare side of a screen's loop: the very statements our layer sent for it, with the
// same parameter values and in the same order, sent again straight through libpq on the same
// session, each text prepared once. What is left between the two figures is our own work.
// The whole replay runs in one transaction that is rolled back, so the rows it writes again go
// away; the loop's own transaction bounds become a savepoint and its release. `antes` runs first
// in that transaction, untimed (taking out the rows the loop wrote, so that their inserts run
// again).
// VELMO_BENCH_REENVIO=1 prints, on stderr, the texts that took the most of the replay.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/db/Database.h"

namespace bench {

struct Reenvio {
    double ms = 0;          // the replay's time
    long long enviados = 0; // statements sent
};

inline Reenvio reenvia(PGconn* c, const std::vector<platform::db::SentStatement>& sentencas, const std::string& antes, const char* who) {
    const auto falha = [&](PGresult* r, const QByteArray& sql) {
        std::fprintf(stderr, "%s: bare replay: %s\n  %s\n", who, PQresultErrorMessage(r), sql.left(300).constData());
        PQclear(r);
        std::exit(1);
    };
    const auto simples = [&](const char* sql) {
        PGresult* r = PQexec(c, sql);
        if (PQresultStatus(r) != PGRES_COMMAND_OK) falha(r, sql);
        PQclear(r);
    };
    std::map<QByteArray, std::string> nomes;
    std::map<QByteArray, std::pair<double, long long>> porTexto;
    Reenvio feito;
    simples("BEGIN");
    if (!antes.empty()) {
        PGresult* r = PQexec(c, antes.c_str());
        if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) falha(r, QByteArray(antes.c_str()));
        PQclear(r);
    }
    const auto t0 = std::chrono::steady_clock::now();
    for (const auto& s : sentencas) {
        ++feito.enviados;
        const auto s0 = std::chrono::steady_clock::now();
        struct Conta {
            std::pair<double, long long>& x;
            std::chrono::steady_clock::time_point s0;
            ~Conta() { x.first += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - s0).count(), ++x.second; }
        } conta{porTexto[s.sql], s0};
        if (s.values.empty()) {
            const QByteArray t = s.sql.trimmed().toUpper();
            if (t == "BEGIN") simples("SAVEPOINT bench_reenvio");
            else if (t == "COMMIT") simples("RELEASE SAVEPOINT bench_reenvio");
            else if (t == "ROLLBACK") simples("ROLLBACK TO SAVEPOINT bench_reenvio; RELEASE SAVEPOINT bench_reenvio");
            else {
                PGresult* r = PQexec(c, s.sql.constData());
                const auto st = PQresultStatus(r);
                if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) falha(r, s.sql);
                PQclear(r);
            }
            continue;
        }
        auto it = nomes.find(s.sql);
        if (it == nomes.end()) {
            const std::string nome = "bench_reenvio_" + std::to_string(nomes.size());
            PGresult* p = PQprepare(c, nome.c_str(), s.sql.constData(), int(s.types.size()), s.types.data());
            if (PQresultStatus(p) != PGRES_COMMAND_OK) falha(p, s.sql);
            PQclear(p);
            it = nomes.emplace(s.sql, nome).first;
        }
        std::vector<const char*> v;
        for (const auto& x : s.values) v.push_back(x ? x->constData() : nullptr);
        PGresult* r = PQexecPrepared(c, it->second.c_str(), int(v.size()), v.data(), nullptr, nullptr, 0);
        const auto st = PQresultStatus(r);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) falha(r, s.sql);
        PQclear(r);
    }
    feito.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    simples("ROLLBACK");
    if (std::getenv("VELMO_BENCH_REENVIO")) {
        std::vector<std::pair<QByteArray, std::pair<double, long long>>> v(porTexto.begin(), porTexto.end());
        std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.second.first > b.second.first; });
        for (size_t i = 0; i < v.size() && i < 12; ++i)
            std::fprintf(stderr, "%9.1f ms %6lld x  %s\n", v[i].second.first, v[i].second.second, v[i].first.simplified().left(160).constData());
    }
    for (const auto& [sql, nome] : nomes) {
        PGresult* d = PQexec(c, ("DEALLOCATE " + nome).c_str());
        PQclear(d);
    }
    return feito;
}

}  // namespace bench

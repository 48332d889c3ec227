#pragma once
// The honest bare side of a loop of ours: the very statements our layer sent for it (recorded with
// their values, StatementLog::keepSent), with the same values and in the same order, sent again
// straight through libpq on a raw session, each text prepared once. What is left between the two
// figures is our own work. Two modes:
// - Desfeito (a screen's loop): the whole replay runs in one transaction that is rolled back, so the
//   rows it writes again go away; the loop's own transaction bounds become a savepoint and its
//   release; the rows read are not looked at. `reenvia` below.
// - ComoEnviado (a run that writes a text): the statements go as they went, commits and all, and
//   each row of a query is read as "column=value" lines, as the documents' texts are written. A
//   query sent again with the same values and no write in between is sent once: the least the same
//   work needs reads it once.
// VELMO_BENCH_REENVIO=1 prints, on stderr, the texts that took the most of a replay.
#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/db/Database.h"

namespace bench {

// While it lives, the statements `db` sends; into `destino` when it goes.
class GravaEnviadas {
public:
    GravaEnviadas(platform::db::Database& db, std::vector<platform::db::SentStatement>& destino)
        : db_(db), destino_(destino), de_(db.log().sent().size()), antes_(db.log().keepSent) {
        db.log().keepSent = true;
    }
    ~GravaEnviadas() {
        const auto& s = db_.log().sent();
        destino_.assign(s.begin() + std::ptrdiff_t(de_), s.end());
        db_.log().keepSent = antes_;
    }
    GravaEnviadas(const GravaEnviadas&) = delete;
    GravaEnviadas& operator=(const GravaEnviadas&) = delete;

private:
    platform::db::Database& db_;
    std::vector<platform::db::SentStatement>& destino_;
    std::size_t de_;
    bool antes_;
};

class Reenvio {
public:
    enum Modo { Desfeito, ComoEnviado };

    Reenvio(PGconn* c, Modo modo, const char* who) : c_(c), modo_(modo), who_(who), relata_(std::getenv("VELMO_BENCH_REENVIO")) {}
    ~Reenvio() { solta(); }
    // Lets go of the statements it prepared (before their session closes: after that, nothing).
    void solta() {
        if (relata_ && !porTexto_.empty()) relata();
        porTexto_.clear();
        for (const auto& [chave, nome] : nomes_) PQclear(PQexec(c_, ("DEALLOCATE " + nome).c_str()));
        nomes_.clear();
    }
    Reenvio(const Reenvio&) = delete;
    Reenvio& operator=(const Reenvio&) = delete;

    // Sends the statements of `lote` once more; with ComoEnviado, the text of every row read goes
    // to `texto`.
    void envia(const std::vector<platform::db::SentStatement>& lote, std::string& texto) { envia(lote, &texto); }
    void envia(const std::vector<platform::db::SentStatement>& lote, std::string* texto = nullptr) {
        std::set<std::string> lidas;
        for (const platform::db::SentStatement& s : lote) {
            const auto s0 = std::chrono::steady_clock::now();
            const std::string palavra = primeiraPalavra(s.sql);
            const bool leitura = palavra == "SELECT" || palavra == "WITH";
            if (modo_ == ComoEnviado) {
                if (leitura) {
                    std::string chave = s.sql.toStdString();
                    for (const auto& v : s.values) chave.append(1, '\0').append(v ? v->toStdString() : std::string("\1"));
                    if (!lidas.insert(chave).second) continue;
                } else {
                    lidas.clear();
                }
            }
            ++statements;
            PGresult* r = nullptr;
            const bool dados = leitura || palavra == "INSERT" || palavra == "UPDATE" || palavra == "DELETE";
            std::vector<const char*> valores;
            for (const auto& v : s.values) valores.push_back(v ? v->constData() : nullptr);
            if (dados) {
                r = PQexecPrepared(c_, preparada(s).c_str(), int(valores.size()), valores.data(), nullptr, nullptr, 0);
            } else if (s.values.empty()) {
                const std::string sql = modo_ == Desfeito ? limite(palavra, s.sql) : s.sql.toStdString();
                r = PQexec(c_, sql.c_str());
            } else {
                r = PQexecParams(c_, s.sql.constData(), int(valores.size()), s.types.data(), valores.data(), nullptr, nullptr, 0);
            }
            const auto st = PQresultStatus(r);
            if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) falha(r, s.sql.toStdString());
            if (modo_ == ComoEnviado && texto) {
                const int n = PQntuples(r), colunas = PQnfields(r);
                for (int i = 0; i < n; ++i)
                    for (int c = 0; c < colunas; ++c)
                        if (!PQgetisnull(r, i, c)) texto->append(PQfname(r, c)).append(1, '=').append(PQgetvalue(r, i, c)).append("\r\n");
            }
            PQclear(r);
            if (relata_) {
                auto& [tempo, vezes] = porTexto_[s.sql];
                tempo += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - s0).count();
                ++vezes;
            }
        }
    }
    // The replay's session reads and writes the session-private rows (the selection of
    // velmo.clausula_in, velmo.velmo_session) of `db`'s session, as the statements did when they
    // were sent: on a session of its own it would find none and read nothing.
    void naSessaoDe(platform::db::Database& db) {
        const QByteArray chave = db.scalar(QStringLiteral("SELECT velmo.sessao()")).toString().toUtf8();
        const char* valores[] = {chave.constData()};
        PGresult* r = PQexecParams(c_, "SELECT set_config('velmo.sessao', $1, false)", 1, nullptr, valores, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) falha(r, "set_config velmo.sessao");
        PQclear(r);
    }
    // One statement of the benchmark's own (a transaction's bounds, the rows taken out first).
    void executa(const std::string& sql) {
        PGresult* r = PQexec(c_, sql.c_str());
        if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) falha(r, sql);
        PQclear(r);
    }

    long long statements = 0;

private:
    // A loop's own transaction inside the replay's rolled-back one.
    static std::string limite(const std::string& palavra, const QByteArray& sql) {
        if (palavra == "BEGIN" && sql.trimmed().size() == 5) return "SAVEPOINT bench_reenvio";
        if (palavra == "COMMIT" && sql.trimmed().size() == 6) return "RELEASE SAVEPOINT bench_reenvio";
        if (palavra == "ROLLBACK" && sql.trimmed().size() == 8) return "ROLLBACK TO SAVEPOINT bench_reenvio; RELEASE SAVEPOINT bench_reenvio";
        return sql.toStdString();
    }
    static std::string primeiraPalavra(const QByteArray& sql) {
        qsizetype i = 0;
        for (;;) {
            while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
            if (!sql.mid(i, 2).startsWith("--")) break;
            i = sql.indexOf('\n', i);
            if (i < 0) return {};
        }
        std::string p;
        while (i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i]))) p += char(std::toupper(static_cast<unsigned char>(sql[i++])));
        return p;
    }
    std::string preparada(const platform::db::SentStatement& s) {
        std::string chave = s.sql.toStdString();
        for (unsigned t : s.types) chave += ',' + std::to_string(t);
        auto it = nomes_.find(chave);
        if (it != nomes_.end()) return it->second;
        const std::string nome = "bench_reenvio_" + std::to_string(nomes_.size());
        PGresult* p = PQprepare(c_, nome.c_str(), s.sql.constData(), int(s.types.size()), s.types.data());
        if (PQresultStatus(p) != PGRES_COMMAND_OK) falha(p, s.sql.toStdString());
        PQclear(p);
        return nomes_.emplace(chave, nome).first->second;
    }
    [[noreturn]] void falha(PGresult* r, const std::string& sql) {
        std::fprintf(stderr, "%s: bare replay: %s  %s\n", who_, PQresultErrorMessage(r), sql.substr(0, 300).c_str());
        PQclear(r);
        std::exit(1);
    }
    void relata() const {
        std::vector<std::pair<QByteArray, std::pair<double, long long>>> v(porTexto_.begin(), porTexto_.end());
        std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.second.first > b.second.first; });
        for (std::size_t i = 0; i < v.size() && i < 12; ++i)
            std::fprintf(stderr, "%9.1f ms %6lld x  %s\n", v[i].second.first, v[i].second.second, v[i].first.simplified().left(160).constData());
    }

    PGconn* c_;
    Modo modo_;
    const char* who_;
    const bool relata_;
    std::map<std::string, std::string> nomes_;
    std::map<QByteArray, std::pair<double, long long>> porTexto_;
};

struct Reenviado {
    double ms = 0;          // the replay's time
    long long enviados = 0; // statements sent
};

// A screen's loop sent again in one rolled-back transaction; `antes` runs first in it, untimed
// (taking out the rows the loop wrote, so that their inserts run again).
inline Reenviado reenvia(PGconn* c, const std::vector<platform::db::SentStatement>& sentencas, const std::string& antes, const char* who) {
    Reenvio r(c, Reenvio::Desfeito, who);
    r.executa("BEGIN");
    if (!antes.empty()) r.executa(antes);
    const auto t0 = std::chrono::steady_clock::now();
    r.envia(sentencas);
    Reenviado feito;
    feito.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    feito.enviados = r.statements;
    r.executa("ROLLBACK");
    return feito;
}

}  // namespace bench

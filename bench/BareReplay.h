#pragma once
// The bare side taken from a run of ours that writes a text: the statements the run sent, recorded
// with their values (StatementLog::keepSent), sent again on a raw session through libpq as they
// went (commits and all), each text prepared once and each row of a query read as "column=value"
// lines, as the documents' texts are written. A query sent again with the same values and no write
// in between is sent once: the least the same work needs reads it once. (Reenvio.h replays a
// screen's statements inside one rolled-back transaction, without reading their rows.)
#include <libpq-fe.h>

#include <cctype>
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

class ReenvioTexto {
public:
    ReenvioTexto(PGconn* c, const char* who) : c_(c), who_(who) {}

    // Sends the statements of `lote` once more; the text of every row read goes to `texto`.
    void envia(const std::vector<platform::db::SentStatement>& lote, std::string& texto) {
        std::set<std::string> lidas;
        for (const platform::db::SentStatement& s : lote) {
            const std::string sql = s.sql.toStdString();
            const std::string palavra = primeiraPalavra(sql);
            const bool leitura = palavra == "SELECT" || palavra == "WITH";
            if (leitura) {
                std::string chave = sql;
                for (const auto& v : s.values) chave.append(1, '\0').append(v ? v->toStdString() : std::string("\1"));
                if (!lidas.insert(chave).second) continue;
            } else {
                lidas.clear();
            }
            std::vector<const char*> valores;
            std::vector<int> tamanhos;
            for (const auto& v : s.values) {
                valores.push_back(v ? v->constData() : nullptr);
                tamanhos.push_back(v ? int(v->size()) : 0);
            }
            PGresult* r = nullptr;
            if (leitura || palavra == "INSERT" || palavra == "UPDATE" || palavra == "DELETE") {
                const std::string nome = preparada(s);
                r = PQexecPrepared(c_, nome.c_str(), int(valores.size()), valores.data(), tamanhos.data(), nullptr, 0);
            } else {
                r = PQexecParams(c_, sql.c_str(), int(valores.size()), nullptr, valores.data(), tamanhos.data(), nullptr, 0);
            }
            const auto st = PQresultStatus(r);
            if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
                std::fprintf(stderr, "%s: the bare statement failed: %s%s\n", who_, PQresultErrorMessage(r), sql.substr(0, 200).c_str());
                std::exit(1);
            }
            const int n = PQntuples(r), colunas = PQnfields(r);
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < colunas; ++c)
                    if (!PQgetisnull(r, i, c)) texto.append(PQfname(r, c)).append(1, '=').append(PQgetvalue(r, i, c)).append("\r\n");
            PQclear(r);
            ++statements;
        }
    }
    long long statements = 0;

private:
    static std::string primeiraPalavra(const std::string& sql) {
        std::size_t i = 0;
        for (;;) {
            while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
            if (sql.compare(i, 2, "--") != 0) break;
            i = sql.find('\n', i);
            if (i == std::string::npos) return {};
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
        const std::string nome = "reenvio_" + std::to_string(nomes_.size());
        PGresult* p = PQprepare(c_, nome.c_str(), s.sql.constData(), int(s.types.size()), s.types.data());
        if (PQresultStatus(p) != PGRES_COMMAND_OK) {
            std::fprintf(stderr, "%s: the bare statement cannot be prepared: %s\n", who_, PQresultErrorMessage(p));
            std::exit(1);
        }
        PQclear(p);
        nomes_.emplace(chave, nome);
        return nome;
    }

    PGconn* c_;
    const char* who_;
    std::map<std::string, std::string> nomes_;
};

}  // namespace bench

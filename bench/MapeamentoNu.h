#pragma once
// The bare side of an import screen's mapping pass, the least the same work needs: the very
// statements the pass sent (recorded with their values), sent again on a raw session with the same
// values, each text prepared once, their rows kept in one map by the text of their first two
// columns; the document parsed and its items walked; and each item made a row of the grid's
// values: its figures parsed as decimals, and its supplier code, its material, its CFOP and its
// three situations looked up among the rows read (the lookups of the material completion, the
// learned codes and the checks of the codes).
#include <libpq-fe.h>
#include <pugixml.hpp>

#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/Database.h"
#include "platform/rtl/Decimal.h"

namespace bench {

class MapeamentoNu {
public:
    MapeamentoNu(PGconn* c, const char* who) : c_(c), who_(who) {}
    ~MapeamentoNu() {
        for (const auto& [sql, nome] : nomes_) PQclear(PQexec(c_, ("DEALLOCATE " + nome).c_str()));
    }
    MapeamentoNu(const MapeamentoNu&) = delete;
    MapeamentoNu& operator=(const MapeamentoNu&) = delete;

    // `vezes` passes bare, in ms a pass.
    double ms(const QByteArray& xml, const std::vector<platform::db::SentStatement>& enviadas, int vezes) {
        const auto t0 = std::chrono::steady_clock::now();
        std::size_t soma = 0;
        for (int v = 0; v < vezes; ++v) soma += passe(xml, enviadas);
        if (soma == 0) std::printf("(nothing read)\n");
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / vezes;
    }

    // One pass bare over the document `xml` with the statements `enviadas`; the number of values
    // kept (so that nothing is optimised away).
    std::size_t passe(const QByteArray& xml, const std::vector<platform::db::SentStatement>& enviadas) {
        std::vector<std::vector<std::string>> linhas;
        std::unordered_map<std::string, std::size_t> porChave;
        for (const platform::db::SentStatement& s : enviadas) {
            std::vector<const char*> valores;
            for (const auto& v : s.values) valores.push_back(v ? v->constData() : nullptr);
            PGresult* r = PQexecPrepared(c_, preparada(s).c_str(), int(valores.size()), valores.data(), nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK) {
                std::fprintf(stderr, "%s: bare mapping: %s\n", who_, PQresultErrorMessage(r));
                std::exit(1);
            }
            for (int i = 0; i < PQntuples(r); ++i) {
                std::vector<std::string>& l = linhas.emplace_back();
                for (int c = 0; c < PQnfields(r); ++c) l.emplace_back(PQgetvalue(r, i, c));
                for (int c = 0; c < PQnfields(r) && c < 2; ++c) porChave.emplace(l[size_t(c)], linhas.size() - 1);
            }
            PQclear(r);
        }
        pugi::xml_document d;
        d.load_buffer(xml.constData(), size_t(xml.size()));
        const pugi::xml_node inf = d.document_element().child("NFe").child("infNFe");
        struct Linha {
            std::vector<rtl::Decimal> figuras;
            std::vector<std::string> textos;
            std::vector<const std::vector<std::string>*> achados;
        };
        std::vector<Linha> grade;
        const auto acha = [&](const char* chave) -> const std::vector<std::string>* {
            const auto i = porChave.find(chave);
            return i == porChave.end() ? nullptr : &linhas[i->second];
        };
        std::size_t soma = 0;
        for (pugi::xml_node det = inf.child("det"); det; det = det.next_sibling("det")) {
            Linha& l = grade.emplace_back();
            const pugi::xml_node prod = det.child("prod");
            for (pugi::xml_node f = prod.first_child(); f; f = f.next_sibling()) {
                rtl::Decimal v;
                if (rtl::Decimal::tryParse(QString::fromUtf8(f.child_value()), v))
                    l.figuras.push_back(v);
                else
                    l.textos.emplace_back(f.child_value());
            }
            const char* cst[3] = {"", "", ""};
            int grupo = 0;
            for (pugi::xml_node imposto = det.child("imposto").first_child(); imposto; imposto = imposto.next_sibling(), ++grupo)
                for (pugi::xml_node g = imposto.first_child(); g; g = g.next_sibling())
                    for (pugi::xml_node f = g.first_child(); f; f = f.next_sibling()) {
                        rtl::Decimal v;
                        if (rtl::Decimal::tryParse(QString::fromUtf8(f.child_value()), v)) l.figuras.push_back(v);
                        if (grupo < 3 && std::string(f.name()) == "CST") cst[grupo] = f.child_value();
                    }
            const auto* material = acha(prod.child_value("cProd"));
            l.achados = {material, material && material->size() > 1 ? acha((*material)[1].c_str()) : nullptr, acha(prod.child_value("CFOP")),
                         acha(cst[0]), acha(cst[1]), acha(cst[2])};
            soma += l.figuras.size() + l.textos.size() + l.achados.size();
        }
        return soma + grade.size();
    }

private:
    std::string preparada(const platform::db::SentStatement& s) {
        std::string chave = s.sql.toStdString();
        for (unsigned t : s.types) chave += ',' + std::to_string(t);
        if (const auto i = nomes_.find(chave); i != nomes_.end()) return i->second;
        const std::string nome = "bench_mapeamento_" + std::to_string(nomes_.size());
        PGresult* p = PQprepare(c_, nome.c_str(), s.sql.constData(), int(s.types.size()), s.types.data());
        if (PQresultStatus(p) != PGRES_COMMAND_OK) {
            std::fprintf(stderr, "%s: bare mapping: %s\n", who_, PQresultErrorMessage(p));
            std::exit(1);
        }
        PQclear(p);
        return nomes_.emplace(chave, nome).first->second;
    }

    PGconn* c_;
    const char* who_;
    std::map<std::string, std::string> nomes_;
};

}  // namespace bench

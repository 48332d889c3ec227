#pragma once
// The CT-e text written bare: the statements of the CT-e text's writer, prepared once on a raw
// session and run through libpq, each group's rows written as its lines, and the text stored.
#include <string>

#include "BenchDb.h"
#include "edoc/U_eDocServidor_CTe_SQL.h"
#include "edoc/U_eDoc_Nativo_TX2_CTe_SQL.h"

namespace bench {

inline void preparaTX2CTe(Bare& sql) {
    for (const auto& [nome, texto] : std::initializer_list<std::pair<const char*, const char*>>{
             {"hash", edoc::ParametrosHashCTe_SQL},
             {"tags", edoc::Q_TagsCTe_SQL},
             {"InfNFe", edoc::Q_TagsCTeInfNFe_SQL},
             {"InfOutros", edoc::Q_TagsCTeInfOutros_SQL},
             {"Comp", edoc::Q_TagsCTeCompPrest_SQL},
             {"infQ", edoc::Q_TagsCTeCarga_SQL},
             {"seg", edoc::Q_TagsCTeSeguro_SQL},
             {"emiDocAnt", edoc::Q_CTeDocAnteeriorEmissor_SQL},
             {"infCTeMultimodal", edoc::Q_TagsCTeDocMultimodal_SQL},
             {"infCTeComp", edoc::Q_TagsCTeComplemento_SQL},
             {"valePed", edoc::Q_TagsCTeValePedagio_SQL},
             {"veic", edoc::Q_TagsCTeVeiculos_SQL},
             {"moto", edoc::Q_TagsCTeMotoristas_SQL},
             {"emails", edoc::Q_EnvEmail_SQL},
             {"tx2", edoc::GravaTX2CTe_SQL}})
        sql.prepare(nome, texto);
}

// The text of CT-e `id`, stored and appended to `texto`. `veiculos`, when given, are the vehicle
// lines read already (by the send's check).
inline void tx2CTeNu(Bare& sql, const std::string& id, std::string& texto, const std::string* veiculos = nullptr) {
    std::string t;
    PQclear(sql.query("hash", {{"id_cte", id}}));
    sql.linhas("tags", {{"id_cte", id}, {"hashCSRT", ""}}, t, "CTe");
    for (const char* g : {"InfNFe", "InfOutros", "Comp", "infQ", "seg", "emiDocAnt", "infCTeMultimodal", "infCTeComp", "valePed"})
        sql.linhas(g, {{"id_cte", id}}, t, g);
    if (veiculos) t += *veiculos;
    else sql.linhas("veic", {{"id_cte", id}}, t, "veic");
    sql.linhas("moto", {{"id_cte", id}}, t, "moto");
    t += "emaildestinatario=";
    PGresult* e = sql.query("emails", {{"id_cte", id}});
    for (int r = 0; r < PQntuples(e); ++r) t.append(r ? "," : "").append(PQgetvalue(e, r, 3));
    PQclear(e);
    sql.run("tx2", {{"ARQUIVO_TX2", t}, {"id_cte", id}});
    texto += t;
}

}  // namespace bench

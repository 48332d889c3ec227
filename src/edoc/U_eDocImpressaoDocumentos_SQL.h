#pragma once
// The texts of the documents screen of the CT-e ticked on an e-document panel.
namespace edoc {

// One row per document a CT-e under key 16 can have printed: "CA" its freight letter.
inline constexpr char ppQ_Reports_SQL[] =
    "SELECT /*PRG#9038*/ 'CA' AS tipo, c.id_cte, c.situacao, c.forma_emissao, c.numero_documento "
    "FROM velmo_fis.cte c WHERE c.id_cte IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 16) "
    "AND COALESCE(c.tipo_cte, 0) IN (0, 3) AND velmo_fis.cte_possui_carta_frete(c.id_cte) > 0 "
    "ORDER BY c.id_cte, 1";

}  // namespace edoc

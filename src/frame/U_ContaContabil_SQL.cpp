/*
 * Holds the single query by which U_ContaContabil finds a commitment's account and its cost
 * object.
 */
#include "frame/U_ContaContabil_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace velmo {

// The lateral count gives one row even for an account without cost objects, so that account stays
// with quantity 0. MIN is merely a way to fetch the object when there is just one. If company 5 is
// a branch of company 2 and both have the account, the row of 5 sorts first and LIMIT 1 keeps it.
const char ContaContabilObjetoCusto_SQL[] =
    "SELECT cc.conta AS codigo_empenho, cc.possui_centro_custo, n.quantidade AS possui_objeto_custo, "
    "CASE WHEN n.quantidade = 1 THEN n.objeto END AS codigo_objeto_custo, cc.codigo_conta_contabil, cc.conta, "
    "CASE WHEN n.quantidade = 1 AND o.codigo_objeto_custo IS NOT NULL "
    "THEN '(' || trim(CAST(o.codigo_objeto_custo AS varchar)) || ') ' || trim(o.descricao) END AS descricao, "
    "CASE WHEN n.quantidade = 1 THEN o.descricao END AS nome_objeto_custo "
    "FROM velmo_fis.conta_contabil cc CROSS JOIN LATERAL (SELECT COUNT(*) AS quantidade, MIN(x.codigo_objeto_custo) AS objeto "
    "FROM velmo_fis.conta_contabil_objeto_custo x WHERE x.codigo_conta_contabil = cc.codigo_conta_contabil) n "
    "LEFT JOIN velmo_ger.objeto_custo o ON o.codigo_objeto_custo = n.objeto "
    "WHERE cc.conta = CAST(:codigo_empenho AS numeric) "
    "AND (cc.codigo_empresa = CAST(:codigo_empresa AS numeric) OR cc.codigo_empresa IN "
    "(SELECT f.codigo_empresa FROM velmo_fis.filial f WHERE f.codigo_empresa_filial = CAST(:codigo_empresa AS numeric))) "
    "ORDER BY CASE WHEN cc.codigo_empresa = CAST(:codigo_empresa AS numeric) THEN 0 ELSE 1 END, cc.codigo_conta_contabil LIMIT 1";

VELMO_SQL_CATALOG(ContaContabil, ContaContabilObjetoCusto_SQL);

}  // namespace velmo

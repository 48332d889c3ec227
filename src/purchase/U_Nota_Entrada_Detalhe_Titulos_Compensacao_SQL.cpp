/*
 * Holds the query for the receivables that can be offset. The tick column is a constant 0, so each
 * opening starts with nothing ticked. The open value comes from one lateral join that serves both
 * the shown column and the filter above 0. The name falls back to the description of the empenho
 * when there is no customer name, and is cut at 40 characters. A null filter parameter counts as
 * 0: with :MOEDA null, titles of every currency are listed.
 */
#include "purchase/U_Nota_Entrada_Detalhe_Titulos_Compensacao_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The customer's open receivables of the currency and company (each condition dropped when its
// parameter is 0 or empty) not yet offset against the note, by due date.
const char Q_Titulos_A_Compensar_SQL[] =
    "SELECT /*PRG 1766*/ 0 AS selecionado, t.codigo_especie, t.sequencial_titulo_receber, t.numero_titulo, t.data_emissao, "
    "t.data_vencimento, CAST(left(COALESCE(c.razao_social, e.descricao), 40) AS varchar(40)) AS favorecido, a.valor_aberto, "
    "t.codigo_empresa, t.codigo_empresa_local, i.cifra "
    "FROM velmo_fin.titulo_receber t "
    "CROSS JOIN LATERAL (SELECT velmo_fin.pkg_titulo_receber__valor_aberto(t.sequencial_titulo_receber) AS valor_aberto) a "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = t.codigo_cliente "
    "LEFT JOIN velmo_ger.empenho e ON e.codigo_empenho = t.codigo_empenho "
    "LEFT JOIN velmo_fin.indice i ON i.codigo_indice = t.codigo_indice "
    "WHERE t.data_baixa IS NULL "
    "AND (COALESCE(CAST(:CODIGO_CLIENTE AS numeric), 0) = 0 OR t.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric)) "
    "AND (COALESCE(CAST(:MOEDA AS numeric), 0) = 0 OR t.codigo_indice = CAST(:MOEDA AS numeric)) "
    "AND (COALESCE(CAST(:CODIGO_EMPRESA AS numeric), 0) = 0 OR t.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)) "
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_compensacao nc "
    "WHERE nc.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "AND nc.sequencial_titulo_receber = t.sequencial_titulo_receber) "
    "AND a.valor_aberto > 0 "
    "ORDER BY t.data_vencimento, t.sequencial_titulo_receber";

// Enters the query in the SQL catalog under its own name.
VELMO_SQL_CATALOG(NotaEntradaTitulosCompensacao, Q_Titulos_A_Compensar_SQL);

}  // namespace purchase

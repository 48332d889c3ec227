/*
 * Holds the query that reads a freight note's carrier rules and the call that creates the titles
 * of the finished plan.
 */
#include "payables/ParcelasTransportadora_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace payables {

// The left joins keep the note's row when category, supplier, carrier or rules are missing; the
// COALESCEs then make the flag 0. The lateral LIMIT 1 takes one carrier per entity, the one with
// the lowest sequencial_transportadora, since a second one would mix its rules into the list.
const char Q_VerificaTransportadora_SQL[] =
    "SELECT /*PRG #1754*/ CASE WHEN COALESCE(cn.frete, 0) = 1 AND COALESCE(tr.id_transp_parametros_regras, 0) > 0 "
    "AND COALESCE(cfg.utiliza_fechamento_fin_frete, 0) = 1 THEN 1 ELSE 0 END AS gera_titulo_frete_auto, "
    "p.numero, p.percentual, p.dias_vencimento, COALESCE(tr.criterio_aprovacao_parcelas, 'T') AS criterio_aprovacao_parcelas, "
    "max(p.numero) OVER () AS ultima_parcela, n.data_entrada "
    "FROM velmo_mat.nota_entrada n "
    "LEFT JOIN velmo_mat.categoria_nota_entrada cn ON cn.id_categoria_nota_entrada = n.id_categoria_nota_entrada "
    "LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor "
    "LEFT JOIN LATERAL (SELECT t.id_transp_parametros_regras, t.criterio_aprovacao_parcelas FROM velmo_ven.transportadora t "
    "WHERE t.id_entidade = f.id_entidade ORDER BY t.sequencial_transportadora LIMIT 1) tr ON true "
    "LEFT JOIN velmo_ven.transp_parametros_parcelas p ON p.id_transp_parametros_regras = tr.id_transp_parametros_regras "
    "LEFT JOIN (SELECT c.utiliza_fechamento_fin_frete FROM velmo.config_velmo c ORDER BY c.id LIMIT 1) cfg ON true "
    "WHERE n.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric) "
    "ORDER BY p.numero";

// The arrays are read by position, so they need equal lengths. The result is cast to varchar
// because the caller splits the keys out of text.
const char GeraParcelasNota_SQL[] =
    "SELECT CAST(velmo_fin.pkg_titulo_pagar__gera_parcelas_nota(CAST(:sequencial_nota_entrada AS numeric), "
    "CAST(:codigo_fornecedor AS numeric), CAST(:codigo_empresa_local AS numeric), CAST(:valores AS numeric[]), "
    "CAST(:vencimentos AS timestamp[]), CAST(:aprovadas AS numeric[]), CAST(:especie AS numeric), CAST(:posicoes AS numeric[])) AS varchar)";

VELMO_SQL_CATALOG(ParcelasTransportadora, Q_VerificaTransportadora_SQL);
VELMO_SQL_CATALOG(ParcelasTransportadora, GeraParcelasNota_SQL);

}  // namespace payables

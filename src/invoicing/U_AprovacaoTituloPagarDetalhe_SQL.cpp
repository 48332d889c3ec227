#include "invoicing/U_AprovacaoTituloPagarDetalhe_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace invoicing {

const char Q_Detalhes_SQL[] =
    "SELECT /* PRG #5122 */ t.sequencial_titulo_receber, t.numero_titulo, x.sequencial_pedido, "
    "to_char(r.codigo_representante, '00000000') || ' - ' || r.razao_social AS agente, "
    "substr(velmo_ven.notas_pedido(x.sequencial_pedido), 1, 100) AS nota_saida "
    "FROM velmo_fin.titulo_receber t "
    "LEFT JOIN LATERAL (SELECT DISTINCT rt.sequencial_pedido FROM velmo_fin.relacionamento_titulo_receber rt "
    "WHERE rt.sequencial_titulo_receber = t.sequencial_titulo_receber AND rt.sequencial_pedido IS NOT NULL) x ON true "
    "LEFT JOIN velmo_ven.pedido p ON p.sequencial_pedido = x.sequencial_pedido "
    "LEFT JOIN velmo_fin.representante r ON r.codigo_representante = p.codigo_representante "
    "WHERE t.sequencial_titulo_receber = CAST(:sequencial_titulo_receber AS numeric)";
const char Q_InstrucaoDevolucao_SQL[] =
    "SELECT /* PRG #5122 */ it.data, it.codigo_instrucao, ic.descricao, it.usuario, "
    "COALESCE(it.usuario_criacao, it.usuario) AS username, it.complemento, rm.numero_remessa, rm.data_remessa, "
    "rt.data_retorno, it.sequencial_retorno, it.observacao, substr(it.observacao, 1, 250) AS \"OBSERVACAO_mostrar\" "
    "FROM velmo_fin.instrucao_titulo it JOIN velmo_fin.instrucao_cobranca ic ON ic.codigo_instrucao = it.codigo_instrucao "
    "LEFT JOIN velmo_fin.remessa rm ON rm.sequencial_remessa = it.sequencial_remessa "
    "LEFT JOIN velmo_fin.retorno rt ON rt.sequencial_retorno = it.sequencial_retorno "
    "WHERE it.sequencial_titulo_receber = CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric) ORDER BY it.data, it.id_instrucao_titulo";
// Rows of no commission kind count as debits; an order without such rows lists each item once.
const char Q_Comissao_SQL[] =
    "SELECT /* PRG #5122 */ pr.descricao AS \"Produto\", i.quantidade_devolvida AS \"Qtd Devolvida\", i.desconto AS \"Desconto\", "
    "m.descricao AS \"Motivo\", COALESCE(cc.valor, 0) AS \"Desc. Comissão\", "
    "CASE i.tipo_devolucao WHEN 'D' THEN 'Devolução' WHEN 'B' THEN 'Bonificação' WHEN 'Q' THEN 'Quebra de Peso' "
    "WHEN 'R' THEN 'Refaturamento' END AS \"tipo_devolução\" "
    "FROM velmo_ven.item_pedido i JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "LEFT JOIN velmo_ven.motivo_devolucao_venda m ON m.codigo_motivo_devolucao_venda = i.codigo_motivo_devolucao "
    "LEFT JOIN (SELECT c.id_conta_corrente_agente, c.valor FROM velmo_fin.conta_corrente_agente c "
    "LEFT JOIN velmo_fin.especie_comissao e ON e.id_especie_comissao = c.id_especie_comissao "
    "WHERE c.sequencial_pedido = CAST(:sequencial_pedido AS numeric) AND (c.id_especie_comissao IS NULL OR e.operacao = 'D')) cc "
    "ON true "
    "WHERE i.sequencial_pedido = CAST(:sequencial_pedido AS numeric) AND COALESCE(i.desconto, 0) <> 0 "
    "ORDER BY i.sequencial_item_pedido, cc.id_conta_corrente_agente";
const char Q_ContaCorrente_SQL[] =
    "SELECT /* PRG #5122 */ c.*, CASE WHEN c.operacao = 'D' THEN 'D' ELSE 'C' END AS tipo, "
    "COALESCE(SUM(CASE WHEN c.operacao = 'D' THEN 0 ELSE c.valor_base END) OVER (), 0) AS valor_pedido, "
    "COALESCE(SUM(CASE WHEN c.operacao = 'D' THEN 0 ELSE c.valor END) OVER (), 0) AS valor_comissao, "
    "COALESCE(SUM(CASE WHEN c.operacao = 'D' THEN c.valor ELSE 0 END) OVER (), 0) AS extorno_comissao "
    "FROM velmo_fin.conta_corrente_agente c WHERE c.sequencial_pedido = CAST(:sequencial_pedido AS numeric) "
    "ORDER BY c.data_criacao, c.id_conta_corrente_agente";
const char Q_UltimaDevolucao_SQL[] =
    "SELECT /* PRG #5122 */ r.sequencial_pedido, "
    "(SELECT min(rt.sequencial_titulo_receber) FROM velmo_fin.relacionamento_titulo_receber rt "
    "WHERE rt.sequencial_pedido = d.sequencial_pedido) AS sequencial_titulo_receber "
    "FROM velmo_ven.devolucao_pedido_refaturado r JOIN velmo_ven.devolucao_pedido d ON d.id_devolucao_pedido = r.id_devolucao_pedido "
    "ORDER BY r.id_devolucao_pedido DESC, r.sequencial_pedido DESC LIMIT 1";

VELMO_SQL_CATALOG(AprovacaoTituloPagarDetalhe, Q_Detalhes_SQL);
VELMO_SQL_CATALOG(AprovacaoTituloPagarDetalhe, Q_InstrucaoDevolucao_SQL);
VELMO_SQL_CATALOG(AprovacaoTituloPagarDetalhe, Q_Comissao_SQL);
VELMO_SQL_CATALOG(AprovacaoTituloPagarDetalhe, Q_ContaCorrente_SQL);
VELMO_SQL_CATALOG(AprovacaoTituloPagarDetalhe, Q_UltimaDevolucao_SQL);

}  // namespace invoicing

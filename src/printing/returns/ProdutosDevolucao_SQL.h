#pragma once
// What every item query of the return forms joins to a returned product: its sale note, the
// product, the sale note's customer and state, the sale line of the product (its discount and IPI)
// and the tax-group line of the product for that state and the sale's order category. `JUNCAO`
// adds joins of a form's own; the rows are those of :id_devolucao_cliente.
#define VELMO_JUNCOES_PRODUTOS_DEVOLUCAO(JUNCAO)                                                                       \
    "FROM velmo_ven.devolucao_cliente_item i "                                                                         \
    "JOIN velmo_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente_nota = i.id_devolucao_cliente_nota "          \
    "JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida "                             \
    "JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto "                                         \
    "LEFT JOIN velmo_fin.cliente cs ON cs.codigo_cliente = ns.codigo_cliente "                                         \
    "LEFT JOIN velmo_mat.estado es ON es.uf = cs.uf "                                                                  \
    "LEFT JOIN LATERAL (SELECT s.desconto, s.valor_ipi, s.aliquota_ipi FROM velmo_ven.item_saida_produto s "           \
    "   WHERE s.sequencial_nota_saida = ns.sequencial_nota_saida AND s.sequencial_produto = i.sequencial_produto "     \
    "   ORDER BY s.id_item_saida_produto LIMIT 1) sp ON true "                                                         \
    "LEFT JOIN LATERAL (SELECT x.codigo_situacao_tributaria, x.observacao, x.aliquota FROM velmo_ven.item_grupo_icms x " \
    "   WHERE x.codigo_grupo_icms = p.codigo_grupo_icms AND x.destino = es.codigo_regiao_uf "                          \
    "     AND x.sequencial_categoria_pedido = ns.sequencial_categoria_pedido "                                         \
    "   ORDER BY x.codigo_situacao_tributaria LIMIT 1) g ON true " JUNCAO                                              \
    "WHERE dn.id_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric) "

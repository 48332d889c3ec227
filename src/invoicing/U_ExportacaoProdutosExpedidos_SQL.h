#pragma once
// The texts of the transfer of shipped boxes between orders. Each text that reads or writes an
// order's rows runs on the site of that order: the shared connection for a local order, the
// master's connection for a remote one (the same tables there); the SIF lookup and the
// selection table always stay local.
namespace invoicing {

// An order and its customer; outside NF-e cancellation mode (:cancelamento 0) a billed order
// is not found.
inline constexpr char Q_PedidoOrigem_SQL[] =
    "SELECT c.razao_social, p.codigo_empresa FROM velmo_ven.pedido p "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente "
    "WHERE p.sequencial_pedido = :sequencial_pedido "
    "AND (CAST(:cancelamento AS integer) = 1 OR COALESCE(p.situacao, ' ') <> 'F')";
// The destination: neither billed nor cancelled.
inline constexpr char Q_PedidoDestino_SQL[] =
    "SELECT c.razao_social, p.codigo_empresa FROM velmo_ven.pedido p "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente "
    "WHERE p.sequencial_pedido = :sequencial_pedido AND COALESCE(p.situacao, ' ') NOT IN ('F', 'C')";

// The products of an order's items with the code (0: any), with the item.
inline constexpr char Q_ItemPedido_SQL[] =
    "SELECT pr.descricao, i.sequencial_item_pedido FROM velmo_ven.item_pedido i "
    "JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "WHERE i.sequencial_pedido = :sequencial_pedido "
    "AND (CAST(:codigo_produto AS numeric) = 0 OR pr.codigo_produto = CAST(:codigo_produto AS numeric)) "
    "ORDER BY i.sequencial_item_pedido";
// The destination side: an order without items yet takes any product with the code (item 0).
inline constexpr char Q_ItemPedidoDestino_SQL[] =
    "SELECT pr.descricao, COALESCE(i.sequencial_item_pedido, 0) AS sequencial_item_pedido FROM velmo_ven.produto pr "
    "LEFT JOIN velmo_ven.item_pedido i ON i.sequencial_produto = pr.sequencial_produto "
    "AND i.sequencial_pedido = :sequencial_pedido "
    "WHERE (CAST(:codigo_produto AS numeric) = 0 OR pr.codigo_produto = CAST(:codigo_produto AS numeric)) "
    "AND (i.sequencial_item_pedido IS NOT NULL OR NOT EXISTS (SELECT 1 FROM velmo_ven.item_pedido x "
    "WHERE x.sequencial_pedido = :sequencial_pedido)) "
    "ORDER BY i.sequencial_item_pedido NULLS LAST, pr.codigo_produto LIMIT 1";

// Whether an order's items hold a composite product (1) or a similar one (2); 0 neither.
inline constexpr char Q_ComposicaoSimilar_SQL[] =
    "SELECT CASE WHEN EXISTS (SELECT 1 FROM velmo_ven.item_pedido i "
    "JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "WHERE i.sequencial_pedido = :sequencial_pedido AND (COALESCE(pr.romaneio_composicao, 0) = 1 "
    "OR velmo_mat.composicao_virtual(pr.codigo_material) = 1)) THEN 1 "
    "WHEN EXISTS (SELECT 1 FROM velmo_ven.item_pedido i JOIN velmo_ven.grupo_produto g "
    "ON g.sequencial_produto = i.sequencial_produto OR g.produto_substituido = i.sequencial_produto "
    "WHERE i.sequencial_pedido = :sequencial_pedido) THEN 2 ELSE 0 END AS tipo";

// The boxes of an order (items with the product code, 0: all). Q_Pedido_DBLink is the same
// list read on the master; its SIF comes from the local entry batches afterwards.
inline constexpr char Q_Pedido_Normal_SQL[] =
    "SELECT CAST(:tipo AS varchar) AS tipo, l.id_item_pedido_lote, l.sequencial_item_pedido, l.numero_caixa, "
    "COALESCE(l.sequencial_produto, i.sequencial_produto) AS sequencial_produto, "
    "substr(to_char(pe.codigo_produto, 'FM00000000') || ' - ' || pe.descricao, 1, 250) AS produto, "
    "l.peso, l.data_producao, l.quantidade, i.sequencial_produto AS produto_pedido, "
    "COALESCE(l.sequencial_produto, i.sequencial_produto) AS produto_expedido, "
    "(SELECT max(COALESCE(t.sif, le.codigo_sif)) FROM velmo_pcp.lote_entrada le "
    "LEFT JOIN velmo_pcp.item_tabela_pcp t ON t.id_item_tabela_pcp = le.id_item_tabela_pcp "
    "WHERE le.numero_caixa = l.numero_caixa AND CAST(:tipo AS varchar) = 'LOCAL') AS codigo_sif "
    "FROM velmo_ven.item_pedido_lote l "
    "JOIN velmo_ven.item_pedido i ON i.sequencial_item_pedido = l.sequencial_item_pedido "
    "JOIN velmo_ven.produto pi ON pi.sequencial_produto = i.sequencial_produto "
    "JOIN velmo_ven.produto pe ON pe.sequencial_produto = COALESCE(l.sequencial_produto, i.sequencial_produto) "
    "WHERE i.sequencial_pedido = :sequencial_pedido "
    "AND (CAST(:codigo_produto AS numeric) = 0 OR pi.codigo_produto = CAST(:codigo_produto AS numeric)) "
    "ORDER BY pe.codigo_produto, l.numero_caixa, l.id_item_pedido_lote";
// The SIF of boxes of a remote list, by box number (numbers joined by ",").
inline constexpr char Q_SIF_Caixas_SQL[] =
    "SELECT le.numero_caixa, max(COALESCE(t.sif, le.codigo_sif)) AS codigo_sif FROM velmo_pcp.lote_entrada le "
    "LEFT JOIN velmo_pcp.item_tabela_pcp t ON t.id_item_tabela_pcp = le.id_item_tabela_pcp "
    "WHERE le.numero_caixa = ANY (string_to_array(:caixas, ',')) GROUP BY le.numero_caixa";

// The items of the destination order (one item, or all with 0) that take a box of the product:
// the product itself, or a composition of it one or two levels up. The first is used.
inline constexpr char Q_Item_Pedido_Destino_SQL[] =
    "SELECT DISTINCT x.sequencial_item_pedido FROM ("
    "SELECT i.sequencial_item_pedido FROM velmo_ven.item_pedido i "
    "WHERE i.sequencial_pedido = :sequencial_pedido AND i.sequencial_produto = :sequencial_produto_expedido "
    "AND (CAST(:sequencial_item_pedido AS numeric) = 0 OR i.sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric)) "
    "UNION SELECT i.sequencial_item_pedido FROM velmo_ven.item_pedido i "
    "JOIN velmo_ven.composicao c ON c.sequencial_produto = i.sequencial_produto "
    "WHERE i.sequencial_pedido = :sequencial_pedido AND c.sequencial_produto_filho = :sequencial_produto_expedido "
    "AND (CAST(:sequencial_item_pedido AS numeric) = 0 OR i.sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric)) "
    "UNION SELECT i.sequencial_item_pedido FROM velmo_ven.item_pedido i "
    "JOIN velmo_ven.composicao c1 ON c1.sequencial_produto = i.sequencial_produto "
    "JOIN velmo_ven.composicao c2 ON c2.sequencial_produto = c1.sequencial_produto_filho "
    "WHERE i.sequencial_pedido = :sequencial_pedido AND c2.sequencial_produto_filho = :sequencial_produto_expedido "
    "AND (CAST(:sequencial_item_pedido AS numeric) = 0 OR i.sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric))"
    ") x ORDER BY 1";

// The order's state, read locally before an interactive move.
inline constexpr char Q_SituacaoPedido_SQL[] =
    "SELECT situacao FROM velmo_ven.pedido WHERE sequencial_pedido = :sequencial_pedido";
// Whether the order's category keeps reception consistency rows.
inline constexpr char Q_CategoriaConsistencia_SQL[] =
    "SELECT COALESCE(c.gera_consistencia_entrada, 0) AS gera_consistencia_entrada FROM velmo_ven.pedido p "
    "JOIN velmo_ven.categoria_pedido c ON c.sequencial_categoria_pedido = p.sequencial_categoria_pedido "
    "WHERE p.sequencial_pedido = :sequencial_pedido";
inline constexpr char Exclui_Consistencia_Caixa_SQL[] =
    "DELETE FROM velmo_ven.consistencia_item_recepcao WHERE sequencial_pedido = :sequencial_pedido "
    "AND numero_caixa = :numero_caixa";

// Write blocks. Same site: the box changes item.
inline constexpr char Move_Caixa_SQL[] =
    "UPDATE velmo_ven.item_pedido_lote SET sequencial_item_pedido = :seq_item_pedido_destino "
    "WHERE id_item_pedido_lote = :id_item_pedido_lote";
inline constexpr char Atualiza_Consist_Caixa_SQL[] =
    "SELECT velmo_ven.pkg_item_pedido_lote__atualiza_consist_item_recepcao(CAST(:id_item_pedido_lote AS numeric))";
inline constexpr char Habilita_Replicacao_SQL[] = "SELECT velmo.pkg_rpl__enable_replication_mode()";
inline constexpr char Desabilita_Replicacao_SQL[] = "SELECT velmo.pkg_rpl__disable_replication_mode()";
// Between sites: the box read on the sending site, its copy inserted on the receiving one with
// a new key of that site, the box deleted on the sending site.
inline constexpr char Le_Caixa_SQL[] =
    "SELECT id_lote, peso, numero_caixa, data_producao, sequencial_produto, quantidade, data_movimentacao, "
    "peso_embalagem, distribuido, id_lote_validade, id_item_prateleira, codigo_almoxarifado "
    "FROM velmo_ven.item_pedido_lote WHERE id_item_pedido_lote = :id_item_pedido_lote";
inline constexpr char Insere_Copia_Caixa_SQL[] =
    "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, numero_caixa, "
    "data_producao, sequencial_produto, quantidade, data_movimentacao, peso_embalagem, distribuido, id_lote_validade, "
    "id_item_prateleira, codigo_almoxarifado, liberado, usuario_criacao) "
    "VALUES (nextval('velmo_ven.sq_item_pedido_lote'), :seq_item_pedido_destino, :id_lote, :peso, :numero_caixa, "
    ":data_producao, :sequencial_produto, :quantidade, :data_movimentacao, :peso_embalagem, "
    "COALESCE(CAST(:distribuido AS numeric), 0), :id_lote_validade, :id_item_prateleira, :codigo_almoxarifado, 1, "
    "upper(session_user))";
inline constexpr char Exclui_Caixa_SQL[] =
    "DELETE FROM velmo_ven.item_pedido_lote WHERE id_item_pedido_lote = :id_item_pedido_lote";

// After the move: the items that lost boxes (key 1) and those that received them (key 2).
inline constexpr char Atualiza_Itens_Origem_SQL[] =
    "SELECT velmo_ven.pkg_item_pedido_lote__atualiza_item_pedido(x.numero) FROM "
    "(SELECT DISTINCT c.numero FROM velmo.clausula_in c WHERE c.chave = 1) x";
inline constexpr char Itens_Destino_SQL[] =
    "SELECT string_agg(CAST(x.numero AS varchar), ',') AS itens FROM "
    "(SELECT DISTINCT c.numero FROM velmo.clausula_in c WHERE c.chave = 2) x";
inline constexpr char Marca_Itens_Expedidos_SQL[] =
    "UPDATE velmo_ven.item_pedido SET expedido = 1 "
    "WHERE sequencial_item_pedido = ANY (CAST(string_to_array(:itens, ',') AS numeric[]))";
inline constexpr char Atualiza_Itens_SQL[] =
    "SELECT velmo_ven.pkg_item_pedido_lote__atualiza_item_pedido(x.item) FROM "
    "unnest(CAST(string_to_array(:itens, ',') AS numeric[])) AS x (item)";

// The move records of a box, the latest first: the one a move back reverses.
inline constexpr char Q_ControleEtiqueta_SQL[] =
    "SELECT id_controle_etiqueta, sequencial_pedido_origem, sequencial_pedido_destino "
    "FROM velmo_ven.controle_etiqueta WHERE numero_caixa = :numero_caixa ORDER BY id_controle_etiqueta DESC";
inline constexpr char Exclui_ControleEtiqueta_SQL[] =
    "DELETE FROM velmo_ven.controle_etiqueta WHERE id_controle_etiqueta = :id_controle_etiqueta";
inline constexpr char Insere_ControleEtiqueta_SQL[] =
    "INSERT INTO velmo_ven.controle_etiqueta (id_controle_etiqueta, numero_caixa, sequencial_pedido_origem, "
    "sequencial_pedido_destino, data_transferencia, usuario_transferencia) "
    "VALUES (:id_controle_etiqueta, :numero_caixa, :sequencial_pedido_origem, :sequencial_pedido_destino, "
    ":data_transferencia, upper(session_user))";

// Whether the order still holds a shipped box.
inline constexpr char Q_PedidoPossuiCaixas_SQL[] =
    "SELECT count(*) FROM velmo_ven.item_pedido_lote l JOIN velmo_ven.item_pedido i "
    "ON i.sequencial_item_pedido = l.sequencial_item_pedido WHERE i.sequencial_pedido = :sequencial_pedido";
// The products of the order's items, for the item-by-item check at close.
inline constexpr char Q_ProdutosPedido_SQL[] =
    "SELECT DISTINCT pr.codigo_produto, pr.descricao FROM velmo_ven.item_pedido i "
    "JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "WHERE i.sequencial_pedido = :sequencial_pedido ORDER BY pr.codigo_produto";

// Lookups: the local orders (billed ones only for the origin in NF-e cancellation mode), and
// the products of an order's items.
inline constexpr char Pesquisa_PedidoOrigem_SQL[] =
    "SELECT p.sequencial_pedido AS \"Pedido\", p.numero_pedido AS \"Nr. Pedido\", p.data_emissao AS \"Data Emissão\", "
    "c.razao_social AS \"Cliente\" FROM velmo_ven.pedido p JOIN velmo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente "
    "WHERE (CAST(:cancelamento AS integer) = 1 OR COALESCE(p.situacao, ' ') <> 'F') ORDER BY p.sequencial_pedido DESC";
inline constexpr char Pesquisa_PedidoDestino_SQL[] =
    "SELECT p.sequencial_pedido AS \"Pedido\", p.data_emissao AS \"Data Emissão\", c.razao_social AS \"Cliente\" "
    "FROM velmo_ven.pedido p JOIN velmo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente "
    "WHERE COALESCE(p.situacao, ' ') <> 'F' ORDER BY p.sequencial_pedido DESC";
inline constexpr char Pesquisa_ItemPedido_SQL[] =
    "SELECT DISTINCT pr.codigo_produto AS \"Produto\", pr.descricao AS \"Descrição\" FROM velmo_ven.item_pedido i "
    "JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "WHERE i.sequencial_pedido = :sequencial_pedido ORDER BY 1";

}  // namespace invoicing

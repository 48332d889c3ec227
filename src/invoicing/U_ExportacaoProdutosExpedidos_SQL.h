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

// The items of the destination order (one item, or all with 0) that take a box of each expedited
// product of a move (PRODUTOS an array): the product itself, or a composition of it one or two
// levels up. The first item of each product is used.
inline constexpr char Q_Itens_Pedido_Destino_SQL[] =
    "SELECT x.produto, min(x.sequencial_item_pedido) AS item FROM ("
    "SELECT i.sequencial_produto AS produto, i.sequencial_item_pedido FROM velmo_ven.item_pedido i "
    "WHERE i.sequencial_pedido = :sequencial_pedido AND i.sequencial_produto = ANY (CAST(:produtos AS numeric[])) "
    "AND (CAST(:sequencial_item_pedido AS numeric) = 0 OR i.sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric)) "
    "UNION SELECT c.sequencial_produto_filho, i.sequencial_item_pedido FROM velmo_ven.item_pedido i "
    "JOIN velmo_ven.composicao c ON c.sequencial_produto = i.sequencial_produto "
    "WHERE i.sequencial_pedido = :sequencial_pedido AND c.sequencial_produto_filho = ANY (CAST(:produtos AS numeric[])) "
    "AND (CAST(:sequencial_item_pedido AS numeric) = 0 OR i.sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric)) "
    "UNION SELECT c2.sequencial_produto_filho, i.sequencial_item_pedido FROM velmo_ven.item_pedido i "
    "JOIN velmo_ven.composicao c1 ON c1.sequencial_produto = i.sequencial_produto "
    "JOIN velmo_ven.composicao c2 ON c2.sequencial_produto = c1.sequencial_produto_filho "
    "WHERE i.sequencial_pedido = :sequencial_pedido AND c2.sequencial_produto_filho = ANY (CAST(:produtos AS numeric[])) "
    "AND (CAST(:sequencial_item_pedido AS numeric) = 0 OR i.sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric))"
    ") x GROUP BY x.produto";

// The order's state, read locally before an interactive move.
inline constexpr char Q_SituacaoPedido_SQL[] =
    "SELECT situacao FROM velmo_ven.pedido WHERE sequencial_pedido = :sequencial_pedido";
// Whether the order's category keeps reception consistency rows.
inline constexpr char Q_CategoriaConsistencia_SQL[] =
    "SELECT COALESCE(c.gera_consistencia_entrada, 0) AS gera_consistencia_entrada FROM velmo_ven.pedido p "
    "JOIN velmo_ven.categoria_pedido c ON c.sequencial_categoria_pedido = p.sequencial_categoria_pedido "
    "WHERE p.sequencial_pedido = :sequencial_pedido";

// The reception consistency rows of the numbers of every box of a move (NUMEROS an array).
inline constexpr char Exclui_Consistencia_Caixas_SQL[] =
    "DELETE FROM velmo_ven.consistencia_item_recepcao WHERE sequencial_pedido = :sequencial_pedido "
    "AND numero_caixa = ANY (CAST(:numeros AS varchar[]))";

// The boxes of a move at once: IDS and ITENS are arrays of the same length, the box and the item
// it goes to. Same site: each box changes item, then the release routine runs for each box.
inline constexpr char Move_Caixas_SQL[] =
    "UPDATE velmo_ven.item_pedido_lote l SET sequencial_item_pedido = x.item "
    "FROM unnest(CAST(:ids AS numeric[]), CAST(:itens AS numeric[])) AS x (id, item) WHERE l.id_item_pedido_lote = x.id";
inline constexpr char Atualiza_Consist_Caixas_SQL[] =
    "SELECT velmo_ven.pkg_item_pedido_lote__atualiza_consist_item_recepcao(x.id) "
    "FROM unnest(CAST(:ids AS numeric[])) WITH ORDINALITY AS x (id, n) ORDER BY x.n";
// Between sites: the boxes read on the sending site as one JSON text (the first box no longer
// there, if any), their copies inserted on the receiving one with new keys of that site, in the
// move's order, and the boxes deleted on the sending site.
inline constexpr char Le_Caixas_SQL[] =
    "WITH x AS (SELECT * FROM unnest(CAST(:ids AS numeric[])) WITH ORDINALITY AS x (id, n)) "
    "SELECT (SELECT x.id FROM x WHERE NOT EXISTS (SELECT 1 FROM velmo_ven.item_pedido_lote l WHERE l.id_item_pedido_lote = x.id) "
    "         ORDER BY x.n LIMIT 1) AS faltando, "
    "       (SELECT CAST(json_agg(l ORDER BY x.n) AS text) FROM x JOIN velmo_ven.item_pedido_lote l ON l.id_item_pedido_lote = x.id) AS caixas";
inline constexpr char Insere_Copia_Caixas_SQL[] =
    "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, numero_caixa, "
    "data_producao, sequencial_produto, quantidade, data_movimentacao, peso_embalagem, distribuido, id_lote_validade, "
    "id_item_prateleira, codigo_almoxarifado, liberado, usuario_criacao) "
    "SELECT nextval('velmo_ven.sq_item_pedido_lote'), d.item, r.id_lote, r.peso, r.numero_caixa, r.data_producao, "
    "r.sequencial_produto, r.quantidade, r.data_movimentacao, r.peso_embalagem, COALESCE(r.distribuido, 0), r.id_lote_validade, "
    "r.id_item_prateleira, r.codigo_almoxarifado, 1, upper(session_user) "
    "FROM json_populate_recordset(CAST(NULL AS velmo_ven.item_pedido_lote), CAST(:caixas AS json)) AS r "
    "JOIN unnest(CAST(:ids AS numeric[]), CAST(:itens AS numeric[])) WITH ORDINALITY AS d (id, item, n) "
    "ON d.id = r.id_item_pedido_lote ORDER BY d.n";
inline constexpr char Exclui_Caixas_SQL[] =
    "DELETE FROM velmo_ven.item_pedido_lote WHERE id_item_pedido_lote = ANY (CAST(:ids AS numeric[]))";

// The move records of the boxes moved between orders A and B (NUMEROS an array, in the move's
// order): a box whose latest record is a move between A and B either way has that record
// deleted (the move is undone), every other box gets a record of this move.
inline constexpr char Registra_ControleEtiquetas_SQL[] =
    "WITH c AS (SELECT * FROM unnest(CAST(:numeros AS varchar[])) WITH ORDINALITY AS c (numero_caixa, n)), "
    "ultimo AS (SELECT DISTINCT ON (e.numero_caixa) e.numero_caixa, e.id_controle_etiqueta, e.sequencial_pedido_origem, "
    "                  e.sequencial_pedido_destino FROM velmo_ven.controle_etiqueta e "
    "            WHERE e.numero_caixa = ANY (CAST(:numeros AS varchar[])) ORDER BY e.numero_caixa, e.id_controle_etiqueta DESC), "
    "inverso AS (SELECT u.* FROM ultimo u WHERE (u.sequencial_pedido_origem = CAST(:sequencial_pedido_origem AS numeric) "
    "              AND u.sequencial_pedido_destino = CAST(:sequencial_pedido_destino AS numeric)) OR (u.sequencial_pedido_origem = CAST(:sequencial_pedido_destino AS numeric) "
    "              AND u.sequencial_pedido_destino = CAST(:sequencial_pedido_origem AS numeric))), "
    "apagado AS (DELETE FROM velmo_ven.controle_etiqueta e USING inverso i WHERE e.id_controle_etiqueta = i.id_controle_etiqueta "
    "            RETURNING e.id_controle_etiqueta) "
    "INSERT INTO velmo_ven.controle_etiqueta (id_controle_etiqueta, numero_caixa, sequencial_pedido_origem, "
    "sequencial_pedido_destino, data_transferencia, usuario_transferencia) "
    "SELECT nextval('velmo_ven.sq_controle_etiqueta'), c.numero_caixa, CAST(:sequencial_pedido_origem AS numeric), CAST(:sequencial_pedido_destino AS numeric), "
    "CAST(:data_transferencia AS timestamp), upper(session_user) FROM c "
    "WHERE NOT EXISTS (SELECT 1 FROM inverso i WHERE i.numero_caixa = c.numero_caixa) ORDER BY c.n";

// Replication mode, on around the writes between sites.
inline constexpr char Habilita_Replicacao_SQL[] = "SELECT velmo.pkg_rpl__enable_replication_mode()";
inline constexpr char Desabilita_Replicacao_SQL[] = "SELECT velmo.pkg_rpl__disable_replication_mode()";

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

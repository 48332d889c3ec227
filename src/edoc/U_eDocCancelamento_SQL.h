#pragma once
// The texts of the note cancellation dialog of both e-document panels.
namespace edoc {

// The company's reception rules for a cancellation.
inline constexpr char Q_ParametrosCancelamento_SQL[] =
    "SELECT COALESCE(exige_recepcao_cancelamento, 0) AS exige_recepcao_cancelamento, "
    "COALESCE(realiza_recepcao_auto, 0) AS realiza_recepcao_auto FROM velmo_ven.parametros "
    "WHERE codigo_empresa = :codigo_empresa";

// A closed normal physical reception of the company, with items, that brought back the note of
// an order shipped by label reader.
inline constexpr char Q_ValidaRecepcaoFisica_SQL[] =
    "SELECT count(*) FROM velmo_ven.recepcao_produto r "
    "WHERE r.id_recepcao_produto = :id_recepcao_produto AND r.tipo_recepcao = 'N' AND r.data_encerramento IS NOT NULL "
    "AND r.codigo_empresa = :codigo_empresa AND r.sequencial_nota_saida = :sequencial_nota "
    "AND EXISTS (SELECT 1 FROM velmo_ven.item_recepcao_produto i WHERE i.id_recepcao_produto = r.id_recepcao_produto) "
    "AND EXISTS (SELECT 1 FROM velmo_mat.nota_saida n JOIN velmo_ven.item_pedido ip ON ip.sequencial_pedido = n.sequencial_pedido "
    "WHERE n.sequencial_nota_saida = r.sequencial_nota_saida AND ip.modo_embarque = 'L')";
// The lookup of those receptions for the note.
inline constexpr char SQLRecepcaoFisica_SQL[] =
    "SELECT r.id_recepcao_produto AS \"Nº Recepção Física\", r.data_recepcao AS \"Data Recepção\" "
    "FROM velmo_ven.recepcao_produto r "
    "WHERE r.tipo_recepcao = 'N' AND r.data_encerramento IS NOT NULL "
    "AND r.codigo_empresa = :codigo_empresa AND r.sequencial_nota_saida = :sequencial_nota "
    "AND EXISTS (SELECT 1 FROM velmo_ven.item_recepcao_produto i WHERE i.id_recepcao_produto = r.id_recepcao_produto) "
    "AND EXISTS (SELECT 1 FROM velmo_mat.nota_saida n JOIN velmo_ven.item_pedido ip ON ip.sequencial_pedido = n.sequencial_pedido "
    "WHERE n.sequencial_nota_saida = r.sequencial_nota_saida AND ip.modo_embarque = 'L') "
    "ORDER BY r.id_recepcao_produto DESC";

// The destination order: approved, in a load, of the company (no row otherwise), whether its
// load is shipped, and the shipped boxes of the load's other orders and of its own.
inline constexpr char Q_ValidaPedidoDestino_SQL[] =
    "SELECT COALESCE(r.expedido, 0) AS expedido, "
    "(SELECT count(*) FROM velmo_ven.item_pedido_lote l JOIN velmo_ven.item_pedido i "
    "ON i.sequencial_item_pedido = l.sequencial_item_pedido JOIN velmo_ven.pedido o ON o.sequencial_pedido = i.sequencial_pedido "
    "WHERE o.sequencial_romaneio = p.sequencial_romaneio AND o.sequencial_pedido <> p.sequencial_pedido) AS caixas_outros, "
    "(SELECT count(*) FROM velmo_ven.item_pedido_lote l JOIN velmo_ven.item_pedido i "
    "ON i.sequencial_item_pedido = l.sequencial_item_pedido WHERE i.sequencial_pedido = p.sequencial_pedido) AS caixas_proprias "
    "FROM velmo_ven.pedido p LEFT JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio "
    "WHERE p.sequencial_pedido = :sequencial_pedido AND p.situacao = 'A' AND p.sequencial_romaneio IS NOT NULL "
    "AND p.codigo_empresa = :codigo_empresa";

// The lookup of destination orders: approved, in a load, of the company, without shipped boxes.
inline constexpr char SQLPedidoDestino_SQL[] =
    "SELECT p.sequencial_pedido AS \"Nº Pedido Destino\", p.codigo_cliente AS \"Cliente\", e.fantasia AS \"Nome Fantasia\", "
    "p.data_emissao AS \"Data Emissao\" FROM velmo_ven.pedido p "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente LEFT JOIN velmo_ven.entidade e ON e.id_entidade = c.id_entidade "
    "WHERE p.codigo_empresa = :codigo_empresa AND p.situacao = 'A' AND p.sequencial_romaneio IS NOT NULL "
    "AND NOT EXISTS (SELECT 1 FROM velmo_ven.item_pedido_lote l JOIN velmo_ven.item_pedido i "
    "ON i.sequencial_item_pedido = l.sequencial_item_pedido WHERE i.sequencial_pedido = p.sequencial_pedido) "
    "ORDER BY p.sequencial_pedido DESC";

// What the destination order's items hold: similar products (a product of a product group, or
// one it replaces: 2) before composite ones (1); 0 neither.
inline constexpr char Q_SimilarComposicaoDestino_SQL[] =
    "SELECT CASE WHEN EXISTS (SELECT 1 FROM velmo_ven.item_pedido i JOIN velmo_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido "
    "JOIN velmo_ven.grupo_produto g ON g.sequencial_produto = i.sequencial_produto OR g.produto_substituido = i.sequencial_produto "
    "WHERE p.sequencial_pedido = :sequencial_pedido) THEN 2 "
    "WHEN EXISTS (SELECT 1 FROM velmo_ven.item_pedido i JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "WHERE i.sequencial_pedido = :sequencial_pedido AND (COALESCE(pr.romaneio_composicao, 0) = 1 "
    "OR velmo_mat.composicao_virtual(pr.codigo_material) = 1)) THEN 1 ELSE 0 END AS tipo";

}  // namespace edoc

/*
 * Holds the SQL texts for reserving stock against one order item, by whole pallet or by single
 * box. Two texts list the item's current reservations, one adds them up, two list what can still
 * be offered for a product, and the rest insert or delete single reservations. The two offer texts
 * share one FROM and WHERE block, so a box refused in the box list is also left out of the pallet
 * list and its sums. Inserting a reservation therefore removes the stock from the next offer, and
 * deleting it brings the stock back if the other conditions still hold. The helper macros are
 * undefined once the texts are built.
 */
#include "orders/digitacao/U_DigitacaoPedidoDetalheReserva_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace orders {

// A box counts its quantity when the product moves by it ("L"), else one unit.
#define VELMO_QTDE_CAIXA "CASE WHEN pr.forma_movimentacao = 'L' THEN COALESCE(t.quantidade, 0) ELSE 1 END"

// quantidade is computed at query time from the boxes of the item's product on the pallet, while
// quantidade_reservada is what the reservation stored. The two can differ when boxes move after
// the reservation. The left joins keep a reservation listed even when its pallet has no address or
// room.
const char Q_ReservaPallet_SQL[] =
    "SELECT /*PRG# 271*/ r.id_item_reserva_pallet, r.sequencial_item_pedido, r.id_pallet, r.quantidade_reservada, "
    "       c.descricao camara_descricao, e.descricao endereco_descricao, "
    "       (SELECT COALESCE(sum(" VELMO_QTDE_CAIXA "), 0) FROM velmo_pcp.lote_entrada t "
    "          JOIN velmo_ven.produto pr ON pr.sequencial_produto = t.sequencial_produto "
    "         WHERE t.id_pallet = r.id_pallet AND t.sequencial_produto = i.sequencial_produto) quantidade "
    "  FROM velmo_ven.item_reserva_pallet r "
    "  JOIN velmo_ven.item_pedido i ON i.sequencial_item_pedido = r.sequencial_item_pedido "
    "  LEFT JOIN velmo_pcp.pallet p ON p.id_pallet = r.id_pallet "
    "  LEFT JOIN velmo_mat.endereco_almoxarifado e ON e.id_endereco_almoxarifado = p.id_endereco_almoxarifado "
    "  LEFT JOIN velmo_mat.camara c ON c.id_camara = e.id_camara "
    " WHERE r.sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric) "
    " ORDER BY r.id_item_reserva_pallet";

// The pallet's address wins over the box's own, the same rule the offers use; a box without a
// pallet falls back to t.id_endereco_almoxarifado.
const char Q_ReservaCaixa_SQL[] =
    "SELECT /*PRG# 271*/ r.id_item_reserva_caixa, r.sequencial_item_pedido, r.id_lote_entrada, t.id_pallet, "
    "       c.descricao camara_descricao, e.descricao endereco_descricao "
    "  FROM velmo_ven.item_reserva_caixa r "
    "  LEFT JOIN velmo_pcp.lote_entrada t ON t.id_lote_entrada = r.id_lote_entrada "
    "  LEFT JOIN velmo_pcp.pallet p ON p.id_pallet = t.id_pallet "
    "  LEFT JOIN velmo_mat.endereco_almoxarifado e "
    "         ON e.id_endereco_almoxarifado = COALESCE(p.id_endereco_almoxarifado, t.id_endereco_almoxarifado) "
    "  LEFT JOIN velmo_mat.camara c ON c.id_camara = e.id_camara "
    " WHERE r.sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric) "
    " ORDER BY r.id_item_reserva_caixa";

// Pallets count by reserved quantity and boxes count one each: pallet rows of 40 and 25 plus 3 box
// rows give 68. The COALESCE is needed for the sum, which is null without rows, whereas count(*)
// already gives 0.
const char Q_Reserva_SQL[] =
    "SELECT /*PRG# 271*/ COALESCE((SELECT sum(rp.quantidade_reservada) FROM velmo_ven.item_reserva_pallet rp "
    "                              WHERE rp.sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric)), 0) "
    "     + (SELECT count(*) FROM velmo_ven.item_reserva_caixa rc "
    "         WHERE rc.sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric)) total_reserva";

// What a box must be to be offered: out of incubation, of a main product, in a room for sale
// that is not the company's separation room, on a closed or stored pallet free of separation
// occurrences and reservations, neither shipped, cancelled nor reserved itself.
#define VELMO_CAIXAS_OFERECIDAS \
    "  FROM velmo_pcp.lote_entrada t " \
    "  JOIN velmo_ven.produto pr ON pr.sequencial_produto = t.sequencial_produto " \
    "  JOIN velmo_pcp.pallet p ON p.id_pallet = t.id_pallet " \
    "  JOIN velmo_mat.endereco_almoxarifado e " \
    "    ON e.id_endereco_almoxarifado = COALESCE(p.id_endereco_almoxarifado, t.id_endereco_almoxarifado) " \
    "  JOIN velmo_mat.camara c ON c.id_camara = e.id_camara " \
    "  LEFT JOIN velmo_mat.almoxarifado a ON a.codigo_almoxarifado = e.codigo_almoxarifado " \
    "  LEFT JOIN velmo_ven.parametros pm ON pm.codigo_empresa = a.codigo_empresa " \
    " WHERE t.sequencial_produto = CAST(:sequencial_produto AS numeric) " \
    "   AND COALESCE(t.data_impressa, t.data_etiqueta, t.data_producao) " \
    "       <= velmo.sysdate() - COALESCE(pr.tempo_incubacao, 0) * interval '1 hour' " \
    "   AND pr.principal = 1 AND c.nao_disponivel_venda = 0 " \
    "   AND c.id_camara IS DISTINCT FROM pm.id_camara_separacao " \
    "   AND p.situacao IN ('C', 'I') AND t.expedido = 0 AND t.cancelado = 0 " \
    "   AND NOT EXISTS (SELECT 1 FROM velmo_ven.lote_separacao_ocorrencia o " \
    "                    WHERE o.id_pallet = p.id_pallet AND o.data_estorno IS NULL) " \
    "   AND NOT EXISTS (SELECT 1 FROM velmo_ven.item_reserva_pallet rp WHERE rp.id_pallet = p.id_pallet) " \
    "   AND NOT EXISTS (SELECT 1 FROM velmo_ven.item_reserva_caixa rc WHERE rc.id_lote_entrada = t.id_lote_entrada) "

// The inner select is wrapped so that its aliases become real columns of T, and a condition placed
// after it can name data_producao or id_camara. The incubation test takes the first date present
// of printing, label and production: a box printed at 08:00 with 12 incubation hours appears once
// velmo.sysdate() reaches 20:00.
const char Q_SelecaoCaixa_SQL[] =
    "SELECT * FROM (SELECT /*PRG# 271*/ 0 selecionado, t.id_lote_entrada, t.numero_caixa, pr.sequencial_produto, pr.codigo_produto, "
    "       pr.descricao descricao_produto, COALESCE(t.data_impressa, t.data_etiqueta, t.data_producao) data_producao, t.data_validade, "
    "       c.codigo_camara, c.id_camara, c.descricao camara_descricao, e.descricao endereco_descricao, "
    "       COALESCE(p.id_pallet, t.id_pallet) id_pallet, e.id_endereco_almoxarifado "
    VELMO_CAIXAS_OFERECIDAS ") T ";

// One row per pallet, product and address, carrying the oldest production date and the earliest
// expiry among its offered boxes. A column added to the select without an aggregate must also
// enter the GROUP BY. Boxes that fail the shared conditions are left out of quantidade, so it can
// be below the pallet's full content.
const char Q_SelecaoPallet_SQL[] =
    "SELECT * FROM (SELECT /*PRG# 271*/ 0 selecionado, p.id_pallet, pr.sequencial_produto, pr.codigo_produto, "
    "       pr.descricao descricao_produto, c.codigo_camara, c.id_camara, c.descricao camara_descricao, "
    "       e.id_endereco_almoxarifado, e.descricao endereco_descricao, "
    "       min(COALESCE(t.data_impressa, t.data_etiqueta, t.data_producao)) data_producao, min(t.data_validade) data_validade, "
    "       sum(" VELMO_QTDE_CAIXA ") quantidade "
    VELMO_CAIXAS_OFERECIDAS
    " GROUP BY p.id_pallet, pr.sequencial_produto, pr.codigo_produto, pr.descricao, c.codigo_camara, c.id_camara, c.descricao, "
    "          e.id_endereco_almoxarifado, e.descricao) TMP ";

const char Ins_ReservaCaixa_SQL[] =
    "INSERT INTO velmo_ven.item_reserva_caixa (sequencial_item_pedido, id_lote_entrada, data_reserva, usuario_reserva) "
    "VALUES (CAST(:sequencial_item_pedido AS numeric), CAST(:id_lote_entrada AS numeric), velmo.sysdate(), upper(session_user))";

// The quantity is stored with the reservation, and Q_Reserva_SQL adds this stored value rather
// than recounting the pallet's boxes.
const char Ins_ReservaPallet_SQL[] =
    "INSERT INTO velmo_ven.item_reserva_pallet (sequencial_item_pedido, id_pallet, data_reserva, usuario_reserva, quantidade_reservada) "
    "VALUES (CAST(:sequencial_item_pedido AS numeric), CAST(:id_pallet AS numeric), velmo.sysdate(), upper(session_user), "
    "        CAST(:quantidade_reservada AS numeric))";

const char Del_ReservaPallet_SQL[] =
    "DELETE FROM velmo_ven.item_reserva_pallet WHERE id_item_reserva_pallet = CAST(:id_item_reserva_pallet AS numeric)";

const char Del_ReservaCaixa_SQL[] =
    "DELETE FROM velmo_ven.item_reserva_caixa WHERE id_item_reserva_caixa = CAST(:id_item_reserva_caixa AS numeric)";

#undef VELMO_QTDE_CAIXA
#undef VELMO_CAIXAS_OFERECIDAS

#define CATALOGO(n) VELMO_SQL_CATALOG(DigitacaoPedidoReserva, n)
CATALOGO(Q_ReservaPallet_SQL);
CATALOGO(Q_ReservaCaixa_SQL);
CATALOGO(Q_Reserva_SQL);
CATALOGO(Q_SelecaoCaixa_SQL);
CATALOGO(Q_SelecaoPallet_SQL);
CATALOGO(Ins_ReservaCaixa_SQL);
CATALOGO(Ins_ReservaPallet_SQL);
CATALOGO(Del_ReservaPallet_SQL);
CATALOGO(Del_ReservaCaixa_SQL);
#undef CATALOGO

}  // namespace orders

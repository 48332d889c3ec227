/*
 * Holds the statements that check, total, clear and ship a return order. The reads come first:
 * company parameters, the user's rights and teams, the customer, and link checks where a returned
 * row means "allowed" and no row means "not allowed". Then come the totals for credit, weight and
 * prices. The writes are separate statements joined only by their parameters, so a caller that
 * needs them to succeed or fail together must run them in one transaction. The deletes share
 * SEQUENCIAL_PEDIDO, and the insert and update of the load share SEQUENCIAL_ROMANEIO.
 */
#include "invoicing/U_DevolucaoDigitacaoPedido_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace invoicing {

// The three switches come back as 0 when unset. This matters for DESCENTRALIZADA in the table
// queries, where NULL would restrict by company while 0 does not. The columns
// filtro_digitacao_pedido and sq_pedido come through as stored and may be NULL. A company without
// a parameter row gives no row, so the zeros do not cover that case.
const char Q_ParametrosVendaDevolucao_SQL[] =
    "SELECT /* PRG #5122 */ COALESCE(filtro_categoria_pedido, 0) AS filtro_categoria_pedido, filtro_digitacao_pedido, "
    "COALESCE(tabela_preco_descentralizada, 0) AS tabela_preco_descentralizada, "
    "COALESCE(habilita_criterio_faturamento, 0) AS habilita_criterio_faturamento, sq_pedido "
    "FROM velmo_ven.parametros WHERE codigo_empresa = CAST(:codigo_empresa AS numeric)";
// The user by equality: a pattern would let "%" or "_" in a login match someone else's row.
const char Q_VerificaPermissaoDevolucao_SQL[] =
    "SELECT /* PRG #5122 */ visualizar_pedidos, alterar_pedidos FROM velmo_rh.funcionario "
    "WHERE upper(trim(username)) = upper(trim(CAST(:USUARIO AS varchar)))";
// Goes from the login to the employee, on to the entity and from there to the representative. An
// employee whose entity is no representative gives no row. The login is a parameter here, whereas
// the team query below takes session_user.
const char Q_RepresentanteUsuario_SQL[] =
    "SELECT /* PRG #5122 */ e.codigo_entidade, r.codigo_representante, r.tipo_agente, e.fantasia "
    "FROM velmo_fin.representante r JOIN velmo_ven.entidade e ON e.id_entidade = r.id_entidade "
    "JOIN velmo_rh.funcionario f ON f.id_entidade = e.id_entidade "
    "WHERE upper(trim(f.username)) = upper(trim(CAST(:USUARIO AS varchar))) LIMIT 1";
// The counts are subqueries because joining both link tables would multiply them: 2 sections and 3
// species would give 6 rows. This way the customer stays one row, with 0 where nothing is linked.
const char Q_ClienteDevolucao_SQL[] =
    "SELECT /* PRG #5122 */ c.id_entidade, c.cgc_matriz, "
    "(SELECT count(*) FROM velmo_ven.secao_comercial_cliente s WHERE s.codigo_cliente = c.codigo_cliente) AS tem_secao, "
    "(SELECT count(*) FROM velmo_fin.especie_cobranca_cliente e WHERE e.codigo_cliente = c.codigo_cliente) AS especies "
    "FROM velmo_fin.cliente c WHERE c.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric)";
// Another order of the customer on the same day (not at the same second, which never matches).
const char Q_PedidoMesmaData_SQL[] =
    "SELECT /* PRG #5122 */ 1 FROM velmo_ven.pedido p WHERE p.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric) "
    "AND p.sequencial_pedido <> CAST(:SEQUENCIAL_PEDIDO AS numeric) AND COALESCE(p.situacao, 'A') <> 'C' "
    "AND date_trunc('day', p.data_emissao) = date_trunc('day', CAST(:DATA AS timestamp)) LIMIT 1";
// Returns all the user's teams, each row repeating the total in qtde_eqp, so the first row already
// tells whether there is a choice to make. A user without a team gets no row.
const char Q_EquipesDoUsuario_SQL[] =
    "SELECT /* PRG #5122 */ count(*) OVER () AS qtde_eqp, eqp.id_equipe_venda, eqp.codigo_equipe_venda, eqp.descricao "
    "FROM velmo_ven.equipe_venda eqp JOIN velmo_ven.equipe_venda_usuario u ON u.codigo_equipe_venda = eqp.codigo_equipe_venda "
    "WHERE u.usuario = upper(session_user) ORDER BY eqp.descricao";
// Checks the link by table key, with the same company rule as the lists of the representative's
// tables. It does not read cancelado, so a row confirms the link and the company only.
const char Q_TabelaDoRepresentante_SQL[] =
    "SELECT /* PRG #5122 */ 1 FROM velmo_ven.tabela_preco_representante tr JOIN velmo_ven.tabela_preco t "
    "ON t.sequencial_tabela_preco = tr.sequencial_tabela_preco "
    "WHERE tr.sequencial_tabela_preco = CAST(:SEQUENCIAL_TABELA_PRECO AS numeric) "
    "AND tr.codigo_representante = CAST(:CODIGO_REPRESENTANTE AS numeric) "
    "AND (CAST(:DESCENTRALIZADA AS integer) <> 1 OR t.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric))";
// Follows the same path through the customer's situation as the condition list, but by
// sequencial_condicao_pagamento, the key that Q_CondicoesClienteDevolucao_SQL returns beside the
// visible code.
const char Q_CondicaoDoCliente_SQL[] =
    "SELECT /* PRG #5122 */ 1 FROM velmo_fin.condicao_situacao s JOIN velmo_fin.cliente c "
    "ON c.sequencial_situacao_cliente = s.sequencial_situacao_cliente "
    "WHERE s.sequencial_condicao_pagamento = CAST(:SEQUENCIAL_CONDICAO_PAGAMENTO AS numeric) "
    "AND c.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric)";
// A NULL species or customer equals nothing, so an unfilled field gives the same empty result as a
// species not linked.
const char Q_EspecieDoCliente_SQL[] =
    "SELECT /* PRG #5122 */ 1 FROM velmo_fin.especie_cobranca_cliente e "
    "WHERE e.id_especie_cobranca = CAST(:ID_ESPECIE_COBRANCA AS numeric) AND e.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric)";
const char Q_EspecieDoRepresentante_SQL[] =
    "SELECT /* PRG #5122 */ 1 FROM velmo_fin.especie_cobranca_repres e "
    "WHERE e.id_especie_cobranca = CAST(:ID_ESPECIE_COBRANCA AS numeric) "
    "AND e.codigo_representante = CAST(:CODIGO_REPRESENTANTE AS numeric)";
// The inner query names the amounts so that the outer one can subtract them: a limit of 10000,
// open titles of 3000, cheques of 500 and pending orders of 2000 leave a saldo of 4500. Each
// amount in the sum has a COALESCE because SUM over no open titles is NULL and would turn the
// whole saldo into NULL. The saldo may be negative. The column limite_pedido stays NULL when
// unset, and the LEFT JOIN keeps a customer without a situation.
const char Q_Credito_Cliente_SQL[] =
    "SELECT /* PRG #5122 */ x.*, x.limite_credito - x.limite_debito - x.pedidos_pendentes AS saldo FROM ("
    "SELECT COALESCE(c.limite_credito, 0) AS limite_credito, "
    "COALESCE((SELECT SUM(velmo_fin.pkg_titulo_receber__valor_aberto(t.sequencial_titulo_receber, velmo.sysdate())) "
    "FROM velmo_fin.titulo_receber t WHERE t.codigo_cliente = c.codigo_cliente AND t.data_baixa IS NULL), 0) "
    "+ COALESCE(velmo_fin.pkg_cheque_pre__valor_aberto(c.codigo_cliente, date_trunc('day', velmo.sysdate())), 0) AS limite_debito, "
    "c.limite_pedido, sc.descricao AS descricao_situacao, "
    "COALESCE(velmo_fin.pkg_cliente__pedidos_pendentes(c.codigo_cliente, CAST(:SEQUENCIAL_PEDIDO AS numeric), "
    "CAST(:CODIGO_EMPRESA AS numeric)), 0) AS pedidos_pendentes "
    "FROM velmo_fin.cliente c LEFT JOIN velmo_fin.situacao_cliente sc ON sc.sequencial_situacao_cliente = c.sequencial_situacao_cliente "
    "WHERE c.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric)) x";
// For unit type 'P' the quantity is itself the weight; otherwise it is multiplied by the product's
// net weight. An item of 12.5 in 'P' plus 4 pieces of 2 gives 20.5. A missing product or weight
// adds 0, and an order without items still returns one row with 0.
const char Q_Peso_SQL[] =
    "SELECT /* PRG #5122 */ COALESCE(SUM(CASE WHEN i.tipo_unidade_medida = 'P' THEN i.quantidade "
    "ELSE COALESCE(pr.peso_liquido, 0) * i.quantidade END), 0) AS peso FROM velmo_ven.item_pedido i "
    "LEFT JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "WHERE i.sequencial_pedido = CAST(:SEQUENCIAL_PEDIDO AS numeric)";
// A missing price counts as zero: such an item would be billed for nothing.
const char Q_PrecosZerados_SQL[] =
    "SELECT /* PRG #5122 */ count(*) AS itens, count(*) FILTER (WHERE COALESCE(i.valor_unitario, 0) <= 0) AS zerados "
    "FROM velmo_ven.item_pedido i WHERE i.sequencial_pedido = CAST(:SEQUENCIAL_PEDIDO AS numeric)";
// The return link of the order: of this return, or of any when there is none.
const char Del_DevolucaoRefaturado_SQL[] =
    "DELETE FROM /* PRG #5122 */ velmo_ven.devolucao_pedido_refaturado WHERE sequencial_pedido = CAST(:SEQUENCIAL_PEDIDO AS numeric) "
    "AND (CAST(:ID_DEVOLUCAO_PEDIDO AS numeric) IS NULL OR id_devolucao_pedido = CAST(:ID_DEVOLUCAO_PEDIDO AS numeric))";
// Clears the occurrences whatever return the order belongs to; finding none is not an error.
const char Del_OcorrenciaDevolucao_SQL[] =
    "DELETE FROM /* PRG #5122 */ velmo_ven.ocorrencia_pedido WHERE sequencial_pedido = CAST(:SEQUENCIAL_PEDIDO AS numeric)";
const char Del_ItensDevolucao_SQL[] =
    "DELETE FROM /* PRG #5122 */ velmo_ven.item_pedido WHERE sequencial_pedido = CAST(:SEQUENCIAL_PEDIDO AS numeric)";
// Removes the order row alone. Unless the database cascades, its return link, occurrences and
// items need the three deletes above to run first.
const char Del_PedidoDevolucao_SQL[] =
    "DELETE FROM /* PRG #5122 */ velmo_ven.pedido WHERE sequencial_pedido = CAST(:SEQUENCIAL_PEDIDO AS numeric)";
// The load only for an order still there: the closing may have deleted it.
const char Ins_RomaneioDevolucao_SQL[] =
    "INSERT INTO /* PRG #5122 */ velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_regiao_venda, data, data_saida, "
    "usuario_visto, observacoes, placa_veiculo, numero_lacre, sequencial_transportadora, liberado) "
    "SELECT CAST(:SEQUENCIAL_ROMANEIO AS numeric), p.codigo_empresa, p.sequencial_regiao_venda, velmo.sysdate(), p.data_emissao, "
    "CAST(:USUARIO AS varchar), CAST(:OBSERVACOES AS varchar), CAST(:PLACA_VEICULO AS varchar), CAST(:NUMERO_LACRE AS varchar), "
    "CAST(:SEQUENCIAL_TRANSPORTADORA AS numeric), 1 FROM velmo_ven.pedido p "
    "WHERE p.sequencial_pedido = CAST(:SEQUENCIAL_PEDIDO AS numeric)";
const char Upd_PedidosRomaneio_SQL[] =
    "UPDATE /* PRG #5122 */ velmo_ven.pedido SET ordem_carregamento = 0, sequencial_romaneio = CAST(:SEQUENCIAL_ROMANEIO AS numeric) "
    "WHERE CAST(numero_pedido AS varchar) IN (SELECT CAST(c.numero AS varchar) FROM velmo.clausula_in c WHERE c.chave = 0)";

// These entries use the same catalogue group as the header field texts; a statement added above
// needs its own line here.
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Q_ParametrosVendaDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Q_VerificaPermissaoDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Q_RepresentanteUsuario_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Q_ClienteDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Q_PedidoMesmaData_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Q_EquipesDoUsuario_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Q_TabelaDoRepresentante_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Q_CondicaoDoCliente_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Q_EspecieDoCliente_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Q_EspecieDoRepresentante_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Q_Credito_Cliente_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Q_Peso_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Q_PrecosZerados_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Del_DevolucaoRefaturado_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Del_OcorrenciaDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Del_ItensDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Del_PedidoDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Ins_RomaneioDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedido, Upd_PedidosRomaneio_SQL);

}  // namespace invoicing

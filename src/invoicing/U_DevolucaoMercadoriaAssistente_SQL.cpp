/*
 * Holds the SQL texts of the goods-return wizard as constants, in PostgreSQL's dialect, and enters
 * them in the SQL catalogue at the end. One group looks things up for the wizard's pages: reasons,
 * orders fit for abatement, the distribution orders behind a grouped order, the order's category,
 * the company's parameters and the open titles. The others write, linking a return to a payable
 * title or storing the header that Q_Pedido_SQL reads. Values come in as named parameters, mostly
 * cast to the column's type in the statement itself, so a null parameter still has a type and a
 * text that is no number raises an error instead of matching nothing.
 */
#include "invoicing/U_DevolucaoMercadoriaAssistente_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace invoicing {

// Takes no parameter and has no filter or order, so the whole reason table comes back in whatever
// order the server reads it. The quoted aliases keep their capitals and accents, so code that
// reads a column by name needs exactly "Código" and "Descrição".
const char Q_PesquisaMotivo_SQL[] =
    "select /* PRG #5123 */ codigo_motivo_devolucao_venda \"Código\", descricao \"Descrição\" from velmo_ven.motivo_devolucao_venda";
// Turns one reason code into its description. An unknown or null code gives no row, which differs
// from a reason whose description is null: that one still gives a row.
const char Q_Motivo_SQL[] =
    "SELECT /* PRG #5123 */ descricao FROM velmo_ven.motivo_devolucao_venda "
    "WHERE codigo_motivo_devolucao_venda = CAST(:codigo AS numeric)";

// The conditions an order must meet to take the abatement: same customer, same agent as the
// returned order, and at least one related title still without data_baixa. It is shared so that
// the search list and the check of a typed number cannot drift apart. EXISTS keeps an order with
// three open titles to one row. If the returned order is not found or has no agent, the subselect
// is null and nothing qualifies. The terms are joined by AND alone, because the text is pasted
// after another condition; an added OR would need its own parentheses.
#define VELMO_PEDIDO_ABATIMENTO                                                                                              \
    "p.codigo_cliente = CAST(:codigo_cliente AS numeric) "                                                                   \
    "AND p.codigo_representante = (SELECT d.codigo_representante FROM velmo_ven.pedido d "                                   \
    "WHERE d.sequencial_pedido = CAST(:sequencial_pedido AS numeric)) "                                                      \
    "AND EXISTS (SELECT 1 FROM velmo_fin.relacionamento_titulo_receber r JOIN velmo_fin.titulo_receber t "                  \
    "ON t.sequencial_titulo_receber = r.sequencial_titulo_receber WHERE r.sequencial_pedido = p.sequencial_pedido "          \
    "AND t.data_baixa IS NULL)"

// Lists the candidates. Needs :codigo_cliente and :sequencial_pedido, the latter being the
// returned order, whose agent is compared, and not the order being looked for.
const char Q_PesquisaPedidoAbatimento_SQL[] =
    "SELECT /* PRG #5123 */ p.sequencial_pedido \"Pedido\", p.codigo_empresa \"Empresa\", p.sequencial_romaneio \"Romaneio\", "
    "p.data_emissao \"Emissão\" FROM velmo_ven.pedido p WHERE " VELMO_PEDIDO_ABATIMENTO;
// The same test for one order: a row means :pedido_abatimento is accepted, no row means it is not.
// The two order parameters are easily swapped: :sequencial_pedido stays the returned order here
// too. A title settled after the list was opened makes its order fail here if no other title is
// open.
const char Q_ValidaPedidoAbatimento_SQL[] =
    "SELECT /* PRG #5123 */ p.sequencial_pedido FROM velmo_ven.pedido p "
    "WHERE p.sequencial_pedido = CAST(:pedido_abatimento AS numeric) AND " VELMO_PEDIDO_ABATIMENTO;
#undef VELMO_PEDIDO_ABATIMENTO

// Finds the distribution orders that hold items of the returned order, lowest number first, so
// taking the first row gives a repeatable choice. The item join repeats rows: three items of the
// order in one distribution with one note of 900 give three rows, which MIN folds back to 900
// where SUM would give 2700. Distribution orders without an outgoing note drop out through the
// inner join. The title test is an EXISTS so that titles do not multiply the rows further, and it
// accepts settled titles as well as open ones.
const char Q_PedidoAgrupado_SQL[] =
    "SELECT /* PRG #5123 */ dp.sequencial_pedido, MIN(ns.sequencial_nota_saida) AS sequencial_nota_saida, "
    "MIN(ns.nota_saida) AS nota_saida, MIN(ns.valor_total) AS valor_total "
    "FROM velmo_ven.distribuicao_pedido dp "
    "JOIN velmo_ven.item_distribuicao_pedido ip ON ip.id_distribuicao_pedido = dp.id_distribuicao_pedido "
    "JOIN velmo_mat.nota_saida ns ON ns.sequencial_pedido = dp.sequencial_pedido "
    "WHERE ip.sequencial_pedido = CAST(:sequencial_pedido AS numeric) "
    "AND EXISTS (SELECT 1 FROM velmo_fin.relacionamento_titulo_receber r WHERE r.sequencial_pedido = dp.sequencial_pedido) "
    "GROUP BY dp.sequencial_pedido ORDER BY dp.sequencial_pedido";

// The inner join means that an order without a category gives no row, just like an order that does
// not exist, so an empty result does not tell the two apart.
const char Q_Verifica_Categoria_SQL[] =
    "SELECT /* PRG #5123 */ c.descricao, c.operacao_categoria FROM velmo_ven.pedido p "
    "JOIN velmo_ven.categoria_pedido c ON c.sequencial_categoria_pedido = p.sequencial_categoria_pedido "
    "WHERE p.sequencial_pedido = CAST(:sequencial_pedido AS numeric)";

// Links the return to a payable title. Both ids must be known beforehand; the row's own key is
// drawn from the sequence inside the statement. Each run takes a new key, so the statement does
// not recognise a pair that is already linked and belongs to one run per title. Sequence numbers
// are not given back on rollback, so gaps in the key are normal.
const char Ins_DevolucaoPedidoPagar_SQL[] =
    "INSERT INTO /*PRG #5123*/ velmo_ven.devolucao_pedido_pagar (id_devolucao_pedido_pagar, id_devolucao_pedido, "
    "sequencial_titulo_pagar) VALUES (nextval('velmo_ven.sq_devolucao_pedido_pagar'), CAST(:id_devolucao_pedido AS numeric), "
    "CAST(:sequencial_titulo_pagar AS numeric))";

// The order's header with what the return order entry shows of its customer, agent, tables and
// items. Orders with and without a sales team both come through the team's outer join.
const char Q_Pedido_SQL[] =
    "SELECT /* PRG #5123 */ x.*, SUM(x.valor_total) OVER () AS valor_total_geral, SUM(x.peso) OVER () AS total_peso, "
    "COUNT(*) OVER () AS total_pedido FROM (SELECT p.*, date_trunc('day', p.data_emissao) AS emissao, rv.nome AS regiao_venda, "
    "ec.codigo_entidade AS codigo_entidade_cliente, ec.cpf_cnpj AS cgc_cliente, ec.fantasia AS nome_fantasia_cliente, "
    "COALESCE(ec.nome, c.razao_social) AS razao_social_cliente, c.sequencial_situacao_cliente, "
    "(SELECT t.numero_tabela FROM velmo_fin.cliente_tabela_preco ct JOIN velmo_ven.tabela_preco t "
    "ON t.sequencial_tabela_preco = ct.sequencial_tabela_preco WHERE ct.codigo_cliente = p.codigo_cliente "
    "AND COALESCE(t.cancelado, 0) <> 1 ORDER BY COALESCE(ct.padrao, 0) DESC, t.sequencial_tabela_preco LIMIT 1) AS tabela_cliente, "
    "sc.descricao AS descricao_situacao_cliente, tp.numero_tabela, tp.descricao AS descricao_tabela_preco, "
    "cpg.codigo_condicao_pagamento, cpg.descricao AS descricao_condicao_pagamento, "
    "er.codigo_entidade AS codigo_entidade_representante, COALESCE(er.nome, r.razao_social) AS razao_social_representante, "
    "er.fantasia AS nome_fantasia_representante, esp.descricao AS descricao_especie_cobranca, cp.descricao AS descricao_categoria, "
    "rom.numero_lacre, emp.razao_social, sec.descricao AS descricao_secao_comercial, "
    "CAST(NULL AS numeric) AS percentual_limite_pedido, "
    "eqp.codigo_equipe_venda, eqp.descricao AS descricao_equipe_venda, it.valor_total, "
    "COALESCE((SELECT e.pedido_minimo FROM velmo_fin.especie_cobranca_repres e WHERE e.codigo_representante = p.codigo_representante "
    "AND e.id_especie_cobranca = p.id_especie_cobranca), 0) AS pedido_minimo, it.quantia_itens, "
    "(SELECT count(*) FROM velmo_mat.nota_saida n WHERE n.sequencial_pedido = p.sequencial_pedido) AS nota_saida, it.peso, "
    "CASE WHEN it.quantia_itens > 0 AND it.valor_total >= COALESCE((SELECT e.pedido_minimo FROM velmo_fin.especie_cobranca_repres e "
    "WHERE e.codigo_representante = p.codigo_representante AND e.id_especie_cobranca = p.id_especie_cobranca), 0) "
    "THEN 'C' ELSE 'E' END AS situacao_pedido, "
    "CASE WHEN EXISTS (SELECT 1 FROM velmo_mat.nota_saida n WHERE n.sequencial_pedido = p.sequencial_pedido) THEN 'FATURADO' "
    "WHEN p.sequencial_romaneio IS NULL THEN 'ABERTO' ELSE 'EXPEDIDO' END AS condicao_pedido "
    "FROM velmo_ven.pedido p LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente "
    "LEFT JOIN velmo_ven.entidade ec ON ec.id_entidade = c.id_entidade "
    "LEFT JOIN velmo_fin.situacao_cliente sc ON sc.sequencial_situacao_cliente = c.sequencial_situacao_cliente "
    "LEFT JOIN velmo_fin.representante r ON r.codigo_representante = p.codigo_representante "
    "LEFT JOIN velmo_ven.entidade er ON er.id_entidade = r.id_entidade "
    "LEFT JOIN velmo_ven.tabela_preco tp ON tp.sequencial_tabela_preco = p.sequencial_tabela_preco "
    "LEFT JOIN velmo_ven.condicao_pagamento cpg ON cpg.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento "
    "LEFT JOIN velmo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido "
    "LEFT JOIN velmo_fin.especie_cobranca esp ON esp.id_especie_cobranca = p.id_especie_cobranca "
    "LEFT JOIN velmo_fin.regiao_venda rv ON rv.sequencial_regiao_venda = p.sequencial_regiao_venda "
    "LEFT JOIN velmo_fis.empresa emp ON emp.codigo_empresa = p.codigo_empresa "
    "LEFT JOIN velmo_ven.secao_comercial sec ON sec.id_secao_comercial = p.id_secao_comercial "
    "LEFT JOIN velmo_ven.romaneio rom ON rom.sequencial_romaneio = p.sequencial_romaneio "
    "LEFT JOIN velmo_ven.equipe_venda eqp ON eqp.id_equipe_venda = p.id_equipe_venda "
    "CROSS JOIN LATERAL (SELECT count(i.sequencial_item_pedido) AS quantia_itens, "
    "COALESCE(SUM(CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade * COALESCE(pr.peso_liquido, 0) * i.valor_unitario "
    "ELSE i.quantidade * i.valor_unitario END), 0) AS valor_total, "
    "COALESCE(SUM(CASE WHEN i.tipo_unidade_medida = 'P' THEN i.quantidade ELSE COALESCE(pr.peso_liquido, 0) * i.quantidade END), 0) AS peso "
    "FROM velmo_ven.item_pedido i LEFT JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "WHERE i.sequencial_pedido = p.sequencial_pedido) it "
    "WHERE p.sequencial_pedido = CAST(:SEQUENCIAL_PEDIDO AS numeric) AND COALESCE(p.situacao, 'A') <> 'C') x";

// Stores a new header. Unlike the link row above, the key and numero_pedido are parameters, so
// both must be filled before the insert. An explicit null overrides a column default, hence the
// COALESCEs: an empty discount is stored as 0 and an empty pedido_cliente as 'S/N'. A null
// situacao stays null, which Q_Pedido_SQL reads as 'A'. Commission, quota, redispatch, invoicing
// preference, freight and the two nature codes are not in the list; the modify statement writes
// them.
const char UPD_Pedido_Insert_SQL[] =
    "INSERT INTO /* PRG #5123 */ velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, "
    "sequencial_categoria_pedido, codigo_cliente, sequencial_tabela_preco, sequencial_condicao_pagamento, codigo_representante, "
    "data_chegada, desconto_promocional, desconto_concedido, desconto_duplicata, desconto_especial, pedido_cliente, observacao, "
    "observacao_nota, usuario_digitacao, forma_pedido, id_especie_cobranca, situacao, mercado, ordem_carregamento, "
    "sequencial_regiao_venda, data_cancelamento, data_entrega, id_secao_comercial, id_equipe_venda) VALUES ("
    "CAST(:SEQUENCIAL_PEDIDO AS numeric), CAST(:NUMERO_PEDIDO AS numeric), CAST(:CODIGO_EMPRESA AS numeric), "
    "CAST(:DATA_EMISSAO AS timestamp), CAST(:SEQUENCIAL_CATEGORIA_PEDIDO AS numeric), CAST(:CODIGO_CLIENTE AS numeric), "
    "CAST(:SEQUENCIAL_TABELA_PRECO AS numeric), CAST(:SEQUENCIAL_CONDICAO_PAGAMENTO AS numeric), "
    "CAST(:CODIGO_REPRESENTANTE AS numeric), CAST(:DATA_CHEGADA AS timestamp), "
    "COALESCE(CAST(:DESCONTO_PROMOCIONAL AS numeric), 0), COALESCE(CAST(:DESCONTO_CONCEDIDO AS numeric), 0), "
    "COALESCE(CAST(:DESCONTO_DUPLICATA AS numeric), 0), COALESCE(CAST(:DESCONTO_ESPECIAL AS numeric), 0), "
    "COALESCE(CAST(:PEDIDO_CLIENTE AS varchar), 'S/N'), CAST(:OBSERVACAO AS varchar), CAST(:OBSERVACAO_NOTA AS varchar), "
    "CAST(:USUARIO_DIGITACAO AS varchar), CAST(:FORMA_PEDIDO AS varchar), CAST(:ID_ESPECIE_COBRANCA AS numeric), "
    "CAST(:SITUACAO AS varchar), CAST(:MERCADO AS varchar), CAST(:ORDEM_CARREGAMENTO AS numeric), "
    "CAST(:SEQUENCIAL_REGIAO_VENDA AS numeric), CAST(:DATA_CANCELAMENTO AS timestamp), CAST(:DATA_ENTREGA AS timestamp), "
    "CAST(:ID_SECAO_COMERCIAL AS numeric), CAST(:ID_EQUIPE_VENDA AS numeric))";
// Rewrites all listed columns at once, so a parameter left null clears its column, except where
// COALESCE steps in: discounts and commission become 0, pedido_cliente 'S/N' and mercado 'I'. The
// row is found by its key alone, without comparing old values, so the last save wins. The key,
// numero_pedido and codigo_empresa are not in the SET list and keep what the insert gave them.
// Saving situacao 'C' makes the order vanish from the next read, since Q_Pedido_SQL leaves those
// rows out.
const char UPD_Pedido_Modify_SQL[] =
    "UPDATE /* PRG #5123 */ velmo_ven.pedido SET data_emissao = CAST(:DATA_EMISSAO AS timestamp), "
    "sequencial_categoria_pedido = CAST(:SEQUENCIAL_CATEGORIA_PEDIDO AS numeric), codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric), "
    "sequencial_tabela_preco = CAST(:SEQUENCIAL_TABELA_PRECO AS numeric), "
    "sequencial_condicao_pagamento = CAST(:SEQUENCIAL_CONDICAO_PAGAMENTO AS numeric), "
    "codigo_representante = CAST(:CODIGO_REPRESENTANTE AS numeric), data_chegada = CAST(:DATA_CHEGADA AS timestamp), "
    "desconto_promocional = COALESCE(CAST(:DESCONTO_PROMOCIONAL AS numeric), 0), "
    "desconto_concedido = COALESCE(CAST(:DESCONTO_CONCEDIDO AS numeric), 0), "
    "desconto_duplicata = COALESCE(CAST(:DESCONTO_DUPLICATA AS numeric), 0), "
    "desconto_especial = COALESCE(CAST(:DESCONTO_ESPECIAL AS numeric), 0), "
    "pedido_cliente = COALESCE(CAST(:PEDIDO_CLIENTE AS varchar), 'S/N'), observacao = CAST(:OBSERVACAO AS varchar), "
    "observacao_nota = CAST(:OBSERVACAO_NOTA AS varchar), usuario_digitacao = CAST(:USUARIO_DIGITACAO AS varchar), "
    "forma_pedido = CAST(:FORMA_PEDIDO AS varchar), id_especie_cobranca = CAST(:ID_ESPECIE_COBRANCA AS numeric), "
    "situacao = CAST(:SITUACAO AS varchar), mercado = COALESCE(CAST(:MERCADO AS varchar), 'I'), "
    "ordem_carregamento = CAST(:ORDEM_CARREGAMENTO AS numeric), sequencial_regiao_venda = CAST(:SEQUENCIAL_REGIAO_VENDA AS numeric), "
    "data_cancelamento = CAST(:DATA_CANCELAMENTO AS timestamp), data_entrega = CAST(:DATA_ENTREGA AS timestamp), "
    "id_secao_comercial = CAST(:ID_SECAO_COMERCIAL AS numeric), id_equipe_venda = CAST(:ID_EQUIPE_VENDA AS numeric), "
    "comissao = COALESCE(CAST(:COMISSAO AS numeric), 0), sequencial_cota = CAST(:SEQUENCIAL_COTA AS numeric), "
    "sequencial_redespacho = CAST(:SEQUENCIAL_REDESPACHO AS numeric), "
    "preferencia_faturamento = CAST(:PREFERENCIA_FATURAMENTO AS numeric), valor_frete = CAST(:VALOR_FRETE AS numeric), "
    "codigo_natureza_operacao = CAST(:CODIGO_NATUREZA_OPERACAO AS numeric), "
    "codigo_natureza_remessa = CAST(:CODIGO_NATUREZA_REMESSA AS numeric) "
    "WHERE sequencial_pedido = CAST(:OLD_SEQUENCIAL_PEDIDO AS numeric)";
// Removes the header row by its old key and names no other table. A null key matches nothing, so
// it deletes no row.
const char UPD_Pedido_Delete_SQL[] =
    "DELETE FROM /* PRG #5123 */ velmo_ven.pedido WHERE sequencial_pedido = CAST(:OLD_SEQUENCIAL_PEDIDO AS numeric)";

// One read brings the instruction codes for both the partial and the full return, along with the
// other settings of the company. A company without a parameter row gives an empty result, not a
// row of nulls.
const char Q_Parametros_Devolucao_SQL[] =
    "SELECT codigo_empresa, codigo_instrucao_parcial, codigo_instrucao_integral, codigo_bonificacao, classificacao_sem_envio, "
    "devolucao_outra_venda_s_envio FROM velmo_fin.parametros WHERE codigo_empresa = CAST(:codigo_empresa AS numeric)";
// The order's open titles as the instruction screen lists them; it ends in its conditions, since
// that screen appends one.
const char Q_InstrucaoTitulo_SQL[] =
    "SELECT T.Sequencial_Titulo_Receber \"Chave\", T.Numero_Titulo \"Numero\", T.Codigo_Empresa \"Codigo Empresa\",\n"
    "       T.Codigo_Especie \"Especie\", T.Descricao_Titulo \"Favorecido\", T.Data_Vencimento \"Vencimento\", T.Valor \"Valor\",\n"
    "       T.Codigo_Cliente \"Codigo Cliente\", T.Data_Emissao \"Data Emissão\", T.Origem \"Origem\", T.Codigo_Banco \"Codigo Banco\",\n"
    "       T.Abatimento, T.numero_titulo_banco,\n"
    "       VELMO_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(T.Sequencial_Titulo_Receber) VALOR_ABERTO\n"
    "  FROM VELMO_FIN.V_Titulo_Receber T\n"
    " WHERE T.Data_Baixa is null\n"
    "   AND T.Sequencial_Titulo_Receber IN (SELECT R.sequencial_titulo_receber FROM VELMO_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
    "                                        WHERE R.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric))\n";

// Each constant above has its entry here under the same form name. The macro is given the constant
// itself, so a new statement needs its own line, placed after its definition.
VELMO_SQL_CATALOG(DevolucaoMercadoriaAssistente, Q_PesquisaMotivo_SQL);
VELMO_SQL_CATALOG(DevolucaoMercadoriaAssistente, Q_Motivo_SQL);
VELMO_SQL_CATALOG(DevolucaoMercadoriaAssistente, Q_PesquisaPedidoAbatimento_SQL);
VELMO_SQL_CATALOG(DevolucaoMercadoriaAssistente, Q_ValidaPedidoAbatimento_SQL);
VELMO_SQL_CATALOG(DevolucaoMercadoriaAssistente, Q_PedidoAgrupado_SQL);
VELMO_SQL_CATALOG(DevolucaoMercadoriaAssistente, Q_Verifica_Categoria_SQL);
VELMO_SQL_CATALOG(DevolucaoMercadoriaAssistente, Ins_DevolucaoPedidoPagar_SQL);
// Belongs with the three statements after it: it picks up a new column of the order through p.*,
// but the insert and the modify name theirs and must be extended by hand. An order without items
// still gives a row, since the item totals are an aggregate without GROUP BY. Its computed
// situacao_pedido 'C' is not the stored situacao 'C' it filters out: with a minimum of 500, items
// worth 500 give 'C' and items worth 499 give 'E'.
VELMO_SQL_CATALOG(DevolucaoMercadoriaAssistente, Q_Pedido_SQL);
VELMO_SQL_CATALOG(DevolucaoMercadoriaAssistente, UPD_Pedido_Insert_SQL);
VELMO_SQL_CATALOG(DevolucaoMercadoriaAssistente, UPD_Pedido_Modify_SQL);
VELMO_SQL_CATALOG(DevolucaoMercadoriaAssistente, UPD_Pedido_Delete_SQL);
VELMO_SQL_CATALOG(DevolucaoMercadoriaAssistente, Q_Parametros_Devolucao_SQL);
// The text ends inside its WHERE, after a line break, so an addition has to start with AND; an
// ORDER BY put in the constant would break that. Titles are picked through IN, so one related to
// the order twice is still listed once.
VELMO_SQL_CATALOG(DevolucaoMercadoriaAssistente, Q_InstrucaoTitulo_SQL);

}  // namespace invoicing

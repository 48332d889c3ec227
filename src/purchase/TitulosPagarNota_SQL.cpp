/*
 * Holds the SQL that the payables side of a purchase note runs: checks and lookups before a title
 * is made, the release or deletion of titles, the offsetting of receivables and the cost line of a
 * title. The statements meet in two tables, titulo_pagar with the titles and vencimentos_nota with
 * the rows that link a title to a note and carry the amount the note takes. A title may belong to
 * a note through either table, so a change to one often needs its partner statement on the other.
 * Parameters are named and cast, which fixes their type for PostgreSQL. The header's extern
 * declarations give these const arrays external linkage, so the include must stay.
 */
#include "purchase/TitulosPagarNota_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// An empty result means that nothing is lacking. The settings are matched on the company of the
// note itself, so settings made for another company do not count. Grouping lists a tax type once
// however many lines carry it: three lines of type 5 without settings give one row.
const char Q_ImpostosRetidosSemTitulo_SQL[] =
    "SELECT /*PRG #1754*/ ti.codigo_tipo_imposto, ti.descricao FROM velmo_fis.tributacao_entrada te "
    "JOIN velmo_fis.tipo_imposto ti ON ti.codigo_tipo_imposto = te.tipo_imposto "
    "JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = te.sequencial_nota_entrada "
    "WHERE te.sequencial_nota_entrada = CAST(:nota AS numeric) AND ti.retencao_fonte = 1 AND ti.gera_titulo_pagar = 1 "
    "AND NOT EXISTS (SELECT 1 FROM velmo_fis.tipo_imposto_titulo tt WHERE tt.codigo_tipo_imposto = ti.codigo_tipo_imposto "
    "AND tt.codigo_empresa = n.codigo_empresa) "
    "GROUP BY ti.codigo_tipo_imposto, ti.descricao ORDER BY ti.codigo_tipo_imposto";

// Three separate subqueries, not one join, so that link rows and tax lines cannot multiply each
// other's sums; each gives 0 when it finds nothing. A tax that makes its own title enters retido
// only if considera_valor_financeiro is 1, while one that makes no title enters regardless of that
// flag. For example, links of 900 to a supplier title and 100 to a retained-tax title give pago
// 1000 and coberto 900, and that tax line of 100 gives retido 100 when its type has both flags at
// 1.
const char Q_CoberturaNota_SQL[] =
    "SELECT /*PRG #1754*/ (SELECT COALESCE(sum(vn.valor_pago), 0) FROM velmo_mat.vencimentos_nota vn "
    "WHERE vn.sequencial_nota_entrada = CAST(:nota AS numeric)) AS pago, "
    "(SELECT COALESCE(sum(vn.valor_pago), 0) FROM velmo_mat.vencimentos_nota vn JOIN velmo_fin.titulo_pagar t "
    "ON t.id_titulo_pagar = vn.sequencial_titulo_pagar WHERE vn.sequencial_nota_entrada = CAST(:nota AS numeric) "
    "AND t.sequencial_tributacao_entrada IS NULL) AS coberto, "
    "(SELECT COALESCE(sum(te.imposto_creditado), 0) FROM velmo_fis.tributacao_entrada te JOIN velmo_fis.tipo_imposto ti "
    "ON ti.codigo_tipo_imposto = te.tipo_imposto WHERE te.sequencial_nota_entrada = CAST(:nota AS numeric) "
    "AND ti.retencao_fonte = 1 AND ((ti.gera_titulo_pagar = 1 AND ti.considera_valor_financeiro = 1) OR ti.gera_titulo_pagar = 0)) "
    "AS retido";

// The first non-null answer wins: the session company's parameter, then the user's setting for the
// note's company, then the session company itself. A row whose column is null falls through just
// like a missing row. With session company 1, note company 2, no parameter and a user row for
// company 2 naming 7, the answer is 7; without that user row it is 1. LIMIT 1 is needed because a
// scalar subquery that returns two rows raises an error.
const char Q_EmpresaLocalTitulo_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE((SELECT p.codigo_empresa_local_tit_pagar FROM velmo_fin.parametros p "
    "WHERE p.codigo_empresa = CAST(:empresa_sessao AS numeric) LIMIT 1), (SELECT l.codigo_empresa_local "
    "FROM velmo_fin.parametro_local_cobranca l WHERE l.usuario = CAST(:usuario AS varchar) "
    "AND l.codigo_empresa = CAST(:empresa_nota AS numeric) LIMIT 1), CAST(:empresa_sessao AS numeric))";

// The customer code is compared with codigo_entidade, while the relationship is joined on the
// internal id_entidade; the two keys are not interchangeable. An unknown code and a known entity
// without relationship type 3 both count 0.
const char Q_ClienteFornecedor_SQL[] =
    "SELECT /*PRG #1754*/ count(*) FROM velmo_ven.entidade e JOIN velmo_ven.relacionamento_entidade r "
    "ON r.id_entidade = e.id_entidade WHERE e.codigo_entidade = CAST(:codigo_cliente AS numeric) AND r.id_tipo_relacionamento = 3";

// The inner joins carry the rule: a note without a category, a category without a species and a
// species not granted to the user all count 0, so the caller cannot tell these cases apart.
const char Q_EspecieCategoriaUsuario_SQL[] =
    "SELECT /*PRG #1754*/ count(*) FROM velmo_mat.nota_entrada n JOIN velmo_mat.categoria_nota_entrada cn "
    "ON cn.id_categoria_nota_entrada = n.id_categoria_nota_entrada JOIN velmo_fin.especie_titulo_usuario eu "
    "ON eu.sequencial_especie_titulo = cn.sequencial_especie_titulo WHERE n.sequencial_nota_entrada = CAST(:nota AS numeric) "
    "AND eu.usuario = CAST(:usuario AS varchar)";

// The same permission test as the one above, but starting from the company's parameters instead of
// the note's category, so it needs no stored note. A company without a default species counts 0,
// because a null never matches in the join.
const char Q_EspeciePadraoUsuario_SQL[] =
    "SELECT /*PRG #1754*/ count(*) FROM velmo_mat.parametro_materiais pm JOIN velmo_fin.especie_titulo_usuario eu "
    "ON eu.sequencial_especie_titulo = pm.sequencial_especie_default WHERE pm.codigo_empresa = CAST(:empresa AS numeric) "
    "AND eu.usuario = CAST(:usuario AS varchar)";

// The supplier's commitment, for the payables of its notes.
const char Q_Empenho_SQL[] =
    "SELECT /*PRG #1754*/ f.codigo_empenho FROM velmo_mat.fornecedor f WHERE f.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric)";

// The COALESCE covers only a null column in an existing row. A company without parameters returns
// no row at all, so the reader has to handle an empty result as well as 0.
const char Q_ParametrosFinanceiro_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(p.dias_minimo_vencimento, 0) FROM velmo_fin.parametros p "
    "WHERE p.codigo_empresa = CAST(:empresa AS numeric) LIMIT 1";

// The same titles the payables grid lists: the note's own and those its link rows name.
const char Q_TitulosDaNota_SQL[] =
    "SELECT /*PRG #1754*/ t.id_titulo_pagar, COALESCE(t.origem, 'M') AS origem, "
    "CASE WHEN t.data_pagamento IS NOT NULL OR COALESCE(t.valor_pago, 0) > 0 THEN 1 ELSE 0 END AS liquidado, "
    "t.sequencial_tributacao_entrada FROM velmo_fin.titulo_pagar t "
    "WHERE t.sequencial_nota_entrada = CAST(:nota AS numeric) OR t.id_titulo_pagar IN (SELECT v.sequencial_titulo_pagar "
    "FROM velmo_mat.vencimentos_nota v WHERE v.sequencial_nota_entrada = CAST(:nota AS numeric)) "
    "ORDER BY t.data_vencimento, t.id_titulo_pagar";

// Looks the title up by its key alone, whichever note it belongs to. A non-null
// sequencial_tributacao_entrada marks a retained-tax payable, the same mark by which
// Q_CoberturaNota_SQL leaves titles out of coberto.
const char Q_TituloDaLinha_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(t.origem, 'M') AS origem, t.sequencial_tributacao_entrada FROM velmo_fin.titulo_pagar t "
    "WHERE t.id_titulo_pagar = CAST(:titulo AS numeric)";

// Keeps the title and only clears its note. The second condition leaves a title that belongs to
// another note untouched, in which case no row is updated. It goes together with
// ExcluiVinculoTituloNota_SQL: Q_TitulosDaNota_SQL finds titles by this column or by a link row,
// so running just one of them could leave the title in the note's list.
const char LiberaTituloNota_SQL[] =
    "UPDATE /*PRG #1754*/ velmo_fin.titulo_pagar SET sequencial_nota_entrada = NULL WHERE id_titulo_pagar = CAST(:titulo AS numeric) "
    "AND sequencial_nota_entrada = CAST(:nota AS numeric)";
// Filters on both keys, so links of the same title to other notes stay. Once the row is gone its
// valor_pago no longer counts in the pago of Q_CoberturaNota_SQL, and the note has that much more
// to cover.
const char ExcluiVinculoTituloNota_SQL[] =
    "DELETE /*PRG #1754*/ FROM velmo_mat.vencimentos_nota WHERE sequencial_nota_entrada = CAST(:nota AS numeric) "
    "AND sequencial_titulo_pagar = CAST(:titulo AS numeric)";
// Names only the title's own table. The cost and link rows that refer to the title are the work of
// the next two statements, which take the same :titulo; removing a title completely takes all
// three.
const char ExcluiTituloGerado_SQL[] = "DELETE /*PRG #1754*/ FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = CAST(:titulo AS numeric)";
// Cost lines are found by title alone, so every cost line of the title goes, including the one
// that InsereCustoTituloOrdem_SQL may have added.
const char ExcluiCustoTituloGerado_SQL[] =
    "DELETE /*PRG #1754*/ FROM velmo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = CAST(:titulo AS numeric)";
// Unlike ExcluiVinculoTituloNota_SQL this has no note condition: it removes the title's links to
// all notes, so it suits a title that is being deleted, not one that is merely released.
const char ExcluiVinculosTituloGerado_SQL[] =
    "DELETE /*PRG #1754*/ FROM velmo_mat.vencimentos_nota WHERE sequencial_titulo_pagar = CAST(:titulo AS numeric)";

// Calls a stored procedure instead of running a query. When :tributacao is the tax line of a title
// about to be deleted, it must be read beforehand, as Q_TituloDaLinha_SQL does, because the value
// is stored on the title's own row.
const char AtualizaImpostoTituloDataPgto_SQL[] =
    "CALL velmo_fin.pkg_titulo_pagar__atualizaimpostotitulodatapgto(CAST(:nota AS numeric), CAST(:tributacao AS numeric), "
    "CAST(:empresa AS numeric))";

// The COALESCE stands outside the subquery, so a missing parameters row and a null column both
// give 0. Unlike Q_ParametrosFinanceiro_SQL, this one returns exactly one row in every case.
const char Q_UtilizaCompensacao_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE((SELECT p.utiliza_compensacao_financeira FROM velmo_fin.parametros p "
    "WHERE p.codigo_empresa = CAST(:empresa AS numeric) LIMIT 1), 0)";

// What the partner's open receivables still owe, counting only those with something open.
const char Q_AbertoCompensar_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(sum(a.valor_aberto), 0) FROM velmo_fin.titulo_receber t "
    "CROSS JOIN LATERAL (SELECT v.aberto AS valor_aberto FROM velmo_fin.pkg_titulo_receber__valores(t.valor, t.valor_recebido, t.valor_baixado, "
    "t.data_baixa, t.codigo_tipo_baixa, t.codigo_indice, t.multa, t.mora_diaria, t.data_vencimento, "
    "CAST(date_trunc('day', velmo.sysdate()) AS timestamp)) v) a "
    "WHERE t.codigo_cliente = CAST(:cliente AS numeric) AND t.data_baixa IS NULL AND a.valor_aberto > 0";

// The receivables the clerk chose (the session's selection 3) offset against the note for its
// payable, by due date.
const char InsereCompensacaoEscolhida_SQL[] =
    "INSERT /*PRG #1754*/ INTO velmo_mat.nota_entrada_compensacao (id_nota_entrada_compensacao, sequencial_nota_entrada, "
    "sequencial_titulo_receber, sequencial_titulo_pagar) "
    "SELECT NULL, CAST(:nota AS numeric), t.sequencial_titulo_receber, CAST(:titulo AS numeric) FROM velmo_fin.titulo_receber t "
    "WHERE t.sequencial_titulo_receber IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 3) "
    "ORDER BY t.data_vencimento, t.sequencial_titulo_receber";

// The receivables already offset against the note, for a payable of it that has none yet.
const char InsereCompensacaoDaNota_SQL[] =
    "INSERT /*PRG #1754*/ INTO velmo_mat.nota_entrada_compensacao (id_nota_entrada_compensacao, sequencial_nota_entrada, "
    "sequencial_titulo_receber, sequencial_titulo_pagar) "
    "SELECT NULL, nc.sequencial_nota_entrada, nc.sequencial_titulo_receber, CAST(:titulo AS numeric) "
    "FROM velmo_mat.nota_entrada_compensacao nc WHERE nc.sequencial_nota_entrada = CAST(:nota AS numeric) "
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_compensacao x WHERE x.sequencial_nota_entrada = nc.sequencial_nota_entrada "
    "AND x.sequencial_titulo_pagar = CAST(:titulo AS numeric)) "
    "GROUP BY nc.sequencial_nota_entrada, nc.sequencial_titulo_receber ORDER BY nc.sequencial_titulo_receber";

// Counting returns one row even when the title is gone, so the caller compares a number with 0 and
// need not test for an empty result.
const char Q_TituloExiste_SQL[] =
    "SELECT /*PRG #1754*/ count(*) FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = CAST(:titulo AS numeric)";

// The receivables offset against the note, with what their settlement offset, by due date.
const char Q_TitulosCompensadosNota_SQL[] =
    "SELECT /*PRG #1754*/ t.sequencial_titulo_receber, t.numero_titulo, t.data_emissao, t.data_vencimento, t.valor, t.mora_diaria, "
    "t.multa, i.cifra, velmo_fin.pkg_titulo_receber__valor_aberto(t.sequencial_titulo_receber) AS valor_aberto, "
    "COALESCE((SELECT sum(rf.valor_liquido) FROM velmo_fin.recebimento_fatura rf JOIN velmo_fin.transacao_baixas_efetuadas b "
    "ON b.sequencial_recebimento_cheque = rf.sequencial_recebimento_fatura WHERE b.codigo_transacao = CAST(nc.id_transacao_liquidacao AS varchar) "
    "AND rf.sequencial_titulo_receber = nc.sequencial_titulo_receber), 0) AS valor_compensado, "
    "nc.id_nota_entrada_compensacao, nc.sequencial_titulo_pagar "
    "FROM velmo_mat.nota_entrada_compensacao nc JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = nc.sequencial_titulo_receber "
    "LEFT JOIN velmo_fin.indice i ON i.codigo_indice = t.codigo_indice "
    "WHERE nc.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "ORDER BY t.data_vencimento, nc.id_nota_entrada_compensacao";

// The due date the note's orders suggest: with return bulletins, the note's issue plus the
// shortest instalment of their sales orders' payment condition; else, with delivered purchase
// orders, the issue plus the days of the payment form of the orders' earliest scheduled payment,
// or the company's minimum days when the orders have no schedule; otherwise none.
const char Q_VencimentoPedido_SQL[] =
    "SELECT /*PRG #1754*/ CASE WHEN EXISTS (SELECT 1 FROM velmo_ven.boletim_ocorrencia_dev b "
    "WHERE b.sequencial_nota_entrada = n.sequencial_nota_entrada) THEN "
    "(SELECT n.data_emissao + make_interval(days => CAST(pc.dias AS integer)) FROM velmo_ven.boletim_ocorrencia_dev b "
    "JOIN velmo_ven.pedido p ON p.sequencial_pedido = b.sequencial_pedido "
    "JOIN velmo_ven.parcela_condicao_pagamento pc ON pc.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento "
    "WHERE b.sequencial_nota_entrada = n.sequencial_nota_entrada ORDER BY pc.dias, pc.parcela LIMIT 1) "
    "WHEN EXISTS (SELECT 1 FROM velmo_mat.ordem_compra_entregue oe WHERE oe.sequencial_nota_entrada = n.sequencial_nota_entrada) THEN "
    "COALESCE((SELECT n.data_emissao + make_interval(days => CAST(fp.dias AS integer)) FROM velmo_mat.ordem_compra_entregue oe "
    "JOIN velmo_mat.pagamento_compra pg ON pg.ano_ordem_compra = oe.ano_ordem_compra AND pg.numero_ordem_compra = oe.numero_ordem_compra "
    "AND (pg.codigo_fornecedor IS NULL OR pg.codigo_fornecedor = n.codigo_fornecedor) "
    "JOIN velmo_mat.forma_pagamento fp ON fp.id_forma_pagamento = pg.id_forma_pagamento "
    "WHERE oe.sequencial_nota_entrada = n.sequencial_nota_entrada ORDER BY pg.data_vencimento, pg.id_pagamento_compra LIMIT 1), "
    "(SELECT n.data_emissao + make_interval(days => CAST(fin.dias_minimo_vencimento AS integer)) FROM velmo_fin.parametros fin "
    "WHERE fin.codigo_empresa = n.codigo_empresa AND fin.dias_minimo_vencimento > 0 LIMIT 1)) END "
    "FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = CAST(:nota AS numeric)";

// The commercial agreement's discount rate of the note's returns, when the company grants it.
const char Q_TaxaDescontoContratual_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(max(ip.desconto_contratual), 0) FROM velmo_mat.nota_entrada n "
    "JOIN velmo_fin.parametros fin ON fin.codigo_empresa = n.codigo_empresa AND fin.gera_desc_tit_acordo_comercial = 1 "
    "JOIN velmo_ven.boletim_ocorrencia_dev b ON b.sequencial_nota_entrada = n.sequencial_nota_entrada "
    "JOIN velmo_ven.boletim_ocorrencia_dev_item bi ON bi.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev "
    "JOIN velmo_ven.item_pedido ip ON ip.sequencial_item_pedido = bi.sequencial_item_pedido "
    "WHERE n.sequencial_nota_entrada = CAST(:nota AS numeric)";

// The order is the same as the one InsereCustoTituloOrdem_SQL uses to choose its purchase order,
// but that statement also skips orders without a commitment, so the first row here is not
// necessarily the one it charges.
const char Q_OrdensEntreguesNota_SQL[] =
    "SELECT /*PRG #1754*/ e.ano_ordem_compra, e.numero_ordem_compra FROM velmo_mat.ordem_compra_entregue e "
    "WHERE e.sequencial_nota_entrada = CAST(:nota AS numeric) ORDER BY e.ano_ordem_compra, e.numero_ordem_compra";

// Reads the amount from the link rows and not from the title's valor, since a note may take only a
// part of a title. It sums, so several links between the same pair are added up, and a pair
// without a link gives 0.
const char Q_ValorVinculadoTitulo_SQL[] =
    "SELECT /*PRG #1754*/ COALESCE(sum(v.valor_pago), 0) FROM velmo_mat.vencimentos_nota v "
    "WHERE v.sequencial_nota_entrada = CAST(:nota AS numeric) AND v.sequencial_titulo_pagar = CAST(:titulo AS numeric)";

// The value is the order's total times its index on the note's issue date, divided by :total and
// multiplied by the title's value. A missing or zero index counts as 1. An order of 600 at index 5
// is 3000; on a note of 10000 that is 0.3, so a title of 5000 is charged 1500.00. :total must not
// be zero, since the division would raise an error. LIMIT 1 sits in the inner query so that
// nextval runs once, for the chosen row. With no qualifying order nothing is inserted and no error
// is raised.
const char InsereCustoTituloOrdem_SQL[] =
    "INSERT /*PRG #1754*/ INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo, "
    "codigo_empenho, valor) "
    "SELECT nextval('velmo_fin.sq_custo_titulo_pagar'), x.id_titulo_pagar, x.codigo_objeto_custo, x.codigo_empenho, x.valor "
    "FROM (SELECT t.id_titulo_pagar, em.codigo_objeto_custo, o.codigo_empenho, "
    "round(((o.valor_total * COALESCE(NULLIF(velmo_fin.valor_indice_ou_nulo(o.codigo_indice, n.data_emissao), 0), 1)) "
    "/ CAST(:total AS numeric)) * t.valor, 2) AS valor "
    "FROM velmo_fin.titulo_pagar t JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = CAST(:nota AS numeric) "
    "JOIN velmo_mat.ordem_compra_entregue e ON e.sequencial_nota_entrada = n.sequencial_nota_entrada "
    "JOIN velmo_mat.ordem_compra o ON o.ano_ordem_compra = e.ano_ordem_compra AND o.numero_ordem_compra = e.numero_ordem_compra "
    "JOIN velmo_fis.empresa em ON em.codigo_empresa = t.codigo_empresa "
    "WHERE t.id_titulo_pagar = CAST(:titulo AS numeric) AND o.codigo_empenho IS NOT NULL AND em.codigo_objeto_custo IS NOT NULL "
    "ORDER BY e.ano_ordem_compra, e.numero_ordem_compra LIMIT 1) x";

// Each constant above has one entry here under the same group name. A new statement needs its
// definition, its extern declaration in the header and a line in this list.
VELMO_SQL_CATALOG(TitulosPagarNota, Q_ImpostosRetidosSemTitulo_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, Q_CoberturaNota_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, Q_EmpresaLocalTitulo_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, Q_ClienteFornecedor_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, Q_EspecieCategoriaUsuario_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, Q_EspeciePadraoUsuario_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, Q_ParametrosFinanceiro_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, Q_Empenho_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, Q_TitulosDaNota_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, Q_TituloDaLinha_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, LiberaTituloNota_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, ExcluiVinculoTituloNota_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, ExcluiTituloGerado_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, ExcluiCustoTituloGerado_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, ExcluiVinculosTituloGerado_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, AtualizaImpostoTituloDataPgto_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, Q_UtilizaCompensacao_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, Q_AbertoCompensar_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, InsereCompensacaoEscolhida_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, InsereCompensacaoDaNota_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, Q_TituloExiste_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, Q_TitulosCompensadosNota_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, Q_VencimentoPedido_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, Q_TaxaDescontoContratual_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, Q_OrdensEntreguesNota_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, Q_ValorVinculadoTitulo_SQL);
VELMO_SQL_CATALOG(TitulosPagarNota, InsereCustoTituloOrdem_SQL);

}  // namespace purchase

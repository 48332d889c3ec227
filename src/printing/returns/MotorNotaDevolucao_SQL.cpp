/*
 * Holds the PostgreSQL texts that print customer returns: the header rows, the product, discount
 * and observation rows beneath them, the number draws and the closing calls. Most header and item
 * texts are glued together at compile time from string macros, so a change to one piece reaches
 * each text built on it. Header texts read their selection from velmo.clausula_in under key 0,
 * which must be filled before they run; item texts take one return's id as a parameter. A number
 * draw and the closing call that receives the number belong in one transaction, because the
 * numbering lock lasts until that transaction ends.
 */
#include "printing/returns/MotorNotaDevolucao_SQL.h"

#include "platform/db/SqlCatalog.h"
#include "printing/returns/ProdutosDevolucao_SQL.h"

namespace printing {

// The company each return is sent to a form by; the fallback after a failed reading goes without it.
#define VELMO_DEVOLUCOES_COM_EMPRESA "velmo_ven.empresa_devolucao(dc.id_devolucao_cliente) AS empresa_despacho, "
// The constant keeps empresa_despacho at the same place in the select list, so rows read with or
// without the company have the same shape. Both variants end in a comma and a space because they
// sit in the middle of that list.
#define VELMO_DEVOLUCOES_SEM_EMPRESA "0 AS empresa_despacho, "
// Ends with neither comma nor space, so what follows must open with ", " for another column or " "
// for the FROM, and that FROM must define the aliases dc, en, c, e, cfg, ci, t, ct and no. A
// customer with state 'EX' gets a null document, registration, postal code and state. Under
// METODO_C the document is the entity's, stripped of dots, dashes and slashes ('12.345-6/7'
// becomes '1234567'); any other method, or no configuration row, takes the customer's own. Freight
// is '1' for 'C' and '2' for anything else, null included. Without a carrier the name reads 'O
// PROPRIO' and the address is null.
#define VELMO_DEVOLUCOES_INICIO                                                                                        \
    "SELECT dc.id_devolucao_cliente, dc.situacao AS situacao_devolucao, en.situacao AS situacao_nota_entrada, "         \
    "dc.numero_nota_entrada, en.observacoes, dc.observacao AS observacao_devolucao, en.sequencial_nota_entrada, en.nota_entrada, en.codigo_empresa, "         \
    "en.data_entrada, en.data_emissao, en.total_produtos, en.valor_total, en.valor_frete AS frete, "                   \
    "en.despesas_acessorias, en.especie_volumes, en.peso_bruto, en.peso_liquido, "                                      \
    "CASE WHEN en.tipo_frete = 'C' THEN '1' ELSE '2' END AS tipo_frete, "                                               \
    "(SELECT sum(i.quantidade_devolvida) FROM velmo_ven.devolucao_cliente_item i "                                     \
    "   JOIN velmo_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente_nota = i.id_devolucao_cliente_nota "       \
    "  WHERE dn.id_devolucao_cliente = dc.id_devolucao_cliente) AS quantidade_volumes, "                               \
    VELMO_DEVOLUCOES_EMPRESA                                                                                           \
    "e.codigo_entidade || ' - ' || e.nome AS razao_social_cliente, c.tipo_pessoa, c.telefone AS fone_cliente, "        \
    "c.suframa, c.data_validade_suframa, "                                                                             \
    "CASE WHEN c.uf = 'EX' THEN NULL WHEN cfg.calculo_faturamento = 'METODO_C' "                                       \
    "     THEN translate(e.cpf_cnpj, '.-/', '') ELSE c.cgc END AS cgc_cliente, "                                      \
    "trim(COALESCE(c.endereco, '') || ' ' || COALESCE(c.numero, '')) AS endereco_cliente, c.bairro AS bairro_cliente, " \
    "CASE WHEN c.uf = 'EX' THEN NULL ELSE c.inscricao_estadual END AS inscricao_estadual_cliente, "                    \
    "ci.descricao AS cidade_cliente, CASE WHEN c.uf = 'EX' THEN NULL ELSE c.cep END AS cep_cliente, "                  \
    "CASE WHEN c.uf = 'EX' THEN NULL ELSE c.uf END AS uf_cliente, "                                                    \
    "COALESCE(t.razao_social, 'O PROPRIO') AS razao_social_transportadora, "                                           \
    "CASE WHEN t.sequencial_transportadora IS NOT NULL "                                                               \
    "     THEN trim(COALESCE(t.endereco, '') || ' ' || COALESCE(t.numero, '')) END AS endereco_transportadora, "       \
    "ct.descricao AS cidade_transportadora, t.uf AS uf_transportadora, t.cgc AS cgc_transportadora, "                 \
    "t.inscricao_estadual AS inscricao_estadual_transp, en.placa_veiculo, "                                            \
    "velmo_mat.f_natureza_operacao(en.sequencial_nota_entrada) AS codigo_natureza_operacao, "                          \
    "velmo_mat.f_base_icms(en.sequencial_nota_entrada) AS base_icms, "                                                 \
    "velmo_mat.f_valor_icms(en.sequencial_nota_entrada) AS imposto_icms, "                                             \
    "velmo_mat.f_valor_ipi(en.sequencial_nota_entrada) AS valor_total_ipi, "                                           \
    "velmo_mat.f_aliquota_icms(en.sequencial_nota_entrada) AS aliquota_icms, "                                         \
    "no.nome AS descricao_natureza_operacao"
// The time is the database's, through velmo.sysdate(), on a 24-hour clock (five past two in the
// afternoon gives 14:05:00), so the printing machine's clock plays no part. It opens with a comma
// because it continues the select list. It is a separate piece so that a text can do without it.
#define VELMO_DEVOLUCOES_HORA ", to_char(velmo.sysdate(), 'HH24:MI:SS') AS hora_entrada"
// Both functions run once for each return read, on its entry note's key. Keeping them apart lets a
// text leave them out entirely, so a database where they cannot be called can still be read
// through the shorter texts. Like the time, the piece opens with a comma and leaves the list open
// for the FROM.
#define VELMO_DEVOLUCOES_SUBSTITUICAO                                                                                  \
    ", velmo_fis.base_icms_substituicao_entr(en.sequencial_nota_entrada) AS base_icms_substituicao, "                  \
    "velmo_fis.valor_icms_substituicao_entr(en.sequencial_nota_entrada) AS imposto_icms_substituicao"
// Inner joins drop a return that lacks its entry note, customer or entity; city, carrier,
// operation nature and configuration are left joins, so their absence only leaves nulls. The
// tipo_natureza = 'E' test must stay in the ON clause: moved to the WHERE, it would discard
// returns with no matching nature. Each left join is expected to match at most one row, since a
// second match would print the same return twice. The filter macro used on the last line may be
// defined further down, because macros are expanded where the finished text uses them.
#define VELMO_DEVOLUCOES_FIM                                                                                           \
    " FROM velmo_ven.devolucao_cliente dc "                                                                            \
    "JOIN velmo_mat.nota_entrada en ON en.sequencial_nota_entrada = dc.sequencial_nota_entrada "                       \
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = en.codigo_cliente "                                                \
    "JOIN velmo_ven.entidade e ON e.id_entidade = c.id_entidade "                                                      \
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = c.codigo_cidade "                                                 \
    "LEFT JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = en.sequencial_transportadora "               \
    "LEFT JOIN velmo_fin.cidade ct ON ct.id_cidade = t.codigo_cidade "                                                 \
    "LEFT JOIN velmo_mat.natureza_operacao no ON no.tipo_natureza = 'E' "                                              \
    " AND no.codigo_natureza_operacao = velmo_mat.natureza_devolucao(en.sequencial_nota_entrada) "                     \
    "LEFT JOIN velmo_fin.tipo_cliente tc ON tc.id_tipo_cliente = c.id_tipo_cliente "                                   \
    "LEFT JOIN velmo.config_velmo cfg ON cfg.id = 1 "                                                                  \
    VELMO_DEVOLUCOES_ONDE
// IN is a membership test, so a return listed twice under key 0 still comes back once, and an
// empty list gives no rows rather than all returns. The order is by return id, not by entry-note
// number. The text has no leading space, so whatever precedes it must end in one, as the
// configuration join does.
#define VELMO_DEVOLUCOES_ONDE                                                                                          \
    "WHERE dc.id_devolucao_cliente IN (SELECT numero FROM velmo.clausula_in WHERE chave = 0) "                         \
    "ORDER BY dc.id_devolucao_cliente"

// The preprocessor looks this name up each time VELMO_DEVOLUCOES_INICIO is expanded, not where
// that macro is defined. The setting made here therefore holds for the four texts down to the
// #undef, and a new text that needs the real dispatch company has to be placed among them.
#define VELMO_DEVOLUCOES_EMPRESA VELMO_DEVOLUCOES_COM_EMPRESA
// The fullest header: the common columns, the time, the two ICMS substitution columns, then the
// joins and the filter. The pieces must keep this order, since the last one closes the select list
// with its FROM.
const char Devolucoes_SQL[] =
    VELMO_DEVOLUCOES_INICIO VELMO_DEVOLUCOES_HORA VELMO_DEVOLUCOES_SUBSTITUICAO VELMO_DEVOLUCOES_FIM;
// Same returns in the same order, but without base_icms_substituicao and
// imposto_icms_substituicao, so a reader of this text must not count on finding those two columns.
const char Devolucoes_Sem_Substituicao_SQL[] = VELMO_DEVOLUCOES_INICIO VELMO_DEVOLUCOES_HORA VELMO_DEVOLUCOES_FIM;
// Leaves out the substitution columns as well as the time, although the name mentions the time
// alone. It is the shortest of the headers built from these pieces, but still calls the dispatch
// company function and the velmo_mat tax functions.
const char Devolucoes_Sem_Hora_SQL[] = VELMO_DEVOLUCOES_INICIO VELMO_DEVOLUCOES_FIM;
// The carrier's person type comes from its entity.
const char Devolucoes_Tipo_Transportadora_SQL[] =
    VELMO_DEVOLUCOES_INICIO ", te.tipo_pessoa AS tipo_pessoa_transp"
    " FROM velmo_ven.devolucao_cliente dc "
    "JOIN velmo_mat.nota_entrada en ON en.sequencial_nota_entrada = dc.sequencial_nota_entrada "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = en.codigo_cliente "
    "JOIN velmo_ven.entidade e ON e.id_entidade = c.id_entidade "
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = c.codigo_cidade "
    "LEFT JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = en.sequencial_transportadora "
    "LEFT JOIN velmo_ven.entidade te ON te.id_entidade = t.id_entidade "
    "LEFT JOIN velmo_fin.cidade ct ON ct.id_cidade = t.codigo_cidade "
    "LEFT JOIN velmo_mat.natureza_operacao no ON no.tipo_natureza = 'E' "
    " AND no.codigo_natureza_operacao = velmo_mat.natureza_devolucao(en.sequencial_nota_entrada) "
    "LEFT JOIN velmo_fin.tipo_cliente tc ON tc.id_tipo_cliente = c.id_tipo_cliente "
    "LEFT JOIN velmo.config_velmo cfg ON cfg.id = 1 " VELMO_DEVOLUCOES_ONDE;
#undef VELMO_DEVOLUCOES_EMPRESA
// The #undef just above is required: redefining a macro with different contents without it is an
// error. From here the common columns carry the constant 0 for the company, and the #undef after
// the next text stops that choice from leaking into anything added below.
#define VELMO_DEVOLUCOES_EMPRESA VELMO_DEVOLUCOES_SEM_EMPRESA
// Gives the same columns as Devolucoes_SQL in the same order, so the same reading code serves
// both, but never names velmo_ven.empresa_devolucao, and so still works when that function is what
// failed. Its rows carry 0 as the dispatch company, which must not be taken for a company code.
// PostgreSQL refuses further statements in a transaction after an error, so a rollback, whole or
// to a savepoint, has to come between the failed reading and this one.
const char Devolucoes_Sem_Empresa_SQL[] =
    VELMO_DEVOLUCOES_INICIO VELMO_DEVOLUCOES_HORA VELMO_DEVOLUCOES_SUBSTITUICAO VELMO_DEVOLUCOES_FIM;
#undef VELMO_DEVOLUCOES_EMPRESA

// Each missing field comes back as the text '0' instead of null, so a property without a postal
// code gives cep = '0' and the caller has to treat '0' as "not filled in". That covers fields, not
// rows: an unknown or null id returns no row at all. Devolucoes_Ostravel_SQL follows the same '0'
// habit but reads velmo_agr.propriedade_rural, a different table with a different registration
// column, so the two lookups are not interchangeable.
const char Propriedade_Devolucao_SQL[] =
    "SELECT COALESCE(p.endereco, '0') AS endereco, COALESCE(p.bairro, '0') AS bairro, "
    "COALESCE(p.cidade, '0') AS cidade, COALESCE(p.cep, '0') AS cep, COALESCE(p.uf, '0') AS uf, "
    "COALESCE(p.inscricao_produtor, '0') AS inscricao_produtor "
    "FROM velmo_coop.propriedade_rural p WHERE p.id_propriedade_rural = CAST(:propriedade AS numeric)";

// Goes through the link table, so a return linked to several sale notes gives several rows and one
// with no links gives none. There is no DISTINCT: two links to the same note list it twice. Rows
// follow the note's internal sequence, which need not be the order of the printed numbers.
const char Notas_Referenciadas_SQL[] =
    "SELECT ns.nota_saida, ns.data_emissao FROM velmo_mat.nota_saida ns "
    "JOIN velmo_ven.devolucao_cliente_nota dn ON dn.sequencial_nota_saida = ns.sequencial_nota_saida "
    "WHERE dn.id_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric) ORDER BY dn.sequencial_nota_saida";

// The product rows of a return.
#define VELMO_PRODUTOS_DEVOLUCAO VELMO_PRODUTOS_DEVOLUCAO_X("g.observacao", "", "")
// The arguments are string literals pasted into the text: the observation expression, extra
// columns starting with a comma, and extra joins handed to the FROM macro, which must provide the
// aliases i, p, g, sp and ns. A product measured in 'KG' is priced by weight, any other by
// quantity: 2 units weighing 50 at 3.00 give 150.00 in KG and 6.00 otherwise. The 18 columns
// before EXTRA are matched by position in the UNION branches and in ORDER BY (8 is the
// description, 11 the product code), so adding, removing or moving one means changing each branch
// and the sort numbers too.
#define VELMO_PRODUTOS_DEVOLUCAO_X(OBSERVACAO, EXTRA, JUNCAO)                                                          \
    "SELECT i.id_devolucao_cliente_item, i.id_devolucao_cliente_nota, i.sequencial_produto, "                          \
    "i.quantidade_devolvida AS quantidade, i.valor_unitario, i.peso_devolvido AS peso, "                               \
    "CASE WHEN COALESCE(p.codigo_unidade_medida, p.unidade_medida) = 'KG' THEN i.peso_devolvido * i.valor_unitario "   \
    "     ELSE i.quantidade_devolvida * i.valor_unitario END AS valor_total_produto, "                                 \
    "COALESCE(p.descricao_faturamento, p.descricao) AS descricao_produto, COALESCE(p.codigo_unidade_medida, p.unidade_medida) " \
    "AS codigo_unidade_medida, g.codigo_situacao_tributaria, p.codigo_produto, " OBSERVACAO " AS observacao, "          \
    "g.aliquota AS aliquota_icms, sp.desconto, ns.nota_saida, CAST(0 AS numeric) AS valor_desconto, "                  \
    "p.codigo_classificacao_fiscal AS classificacao_fiscal, p.embalagem" EXTRA " "                                     \
    VELMO_JUNCOES_PRODUTOS_DEVOLUCAO(JUNCAO)
// Its discount rows: those of the sale notes it refers to, but the special ones.
#define VELMO_DESCONTOS_DEVOLUCAO VELMO_DESCONTOS_DEVOLUCAO_X("")
// The constants line up by position with the 18 product columns, and EXTRA must add as many values
// here as it does there, or the UNION fails. The label and percentage land in the description:
// type 'CO' at 5.5 reads "DESCONTO CONCEDIDO.......:  5.50%", and a null percentage leaves a bare
// '%'. The amount goes to valor_desconto while the row's product total stays 0, so adding up
// product totals leaves discounts out. The COALESCE on the type keeps rows whose type is null,
// which a plain comparison with 'ES' would drop.
#define VELMO_DESCONTOS_DEVOLUCAO_X(EXTRA)                                                                             \
    "SELECT d.id_nota_saida_desconto, 0, 0, 0, 0, 0, 0, "                                                              \
    "CASE d.tipo WHEN 'PR' THEN 'DESCONTO PROMOCIONAL.....:  ' WHEN 'CO' THEN 'DESCONTO CONCEDIDO.......:  ' ELSE '' END " \
    "|| COALESCE(trim(to_char(d.percentual, '990.00')), '') || '%', "                                                  \
    "NULL, NULL, NULL, NULL, 0, 0, 0, d.valor, NULL, NULL" EXTRA " "                                                   \
    "FROM velmo_mat.nota_saida_desconto d "                                                                            \
    "JOIN velmo_ven.devolucao_cliente_nota dn ON dn.sequencial_nota_saida = d.sequencial_nota_saida "                  \
    "WHERE dn.id_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric) AND COALESCE(d.tipo, ' ') <> 'ES' "

// The product branch has to come first because a UNION takes its column names from the first
// SELECT. UNION ALL keeps equal rows, so nothing is merged away. No ORDER BY is included: each
// text adds its own at the end or wraps the whole in a subquery, as the counted one does. Sorting
// by column 11 puts discounts last because their code is null and PostgreSQL sorts nulls after
// values in ascending order.
#define VELMO_ITENS_DEVOLUCAO VELMO_PRODUTOS_DEVOLUCAO " UNION ALL " VELMO_DESCONTOS_DEVOLUCAO

// Column 11 is the product code: products by code, the discount rows (no code) last.
const char Itens_Devolucao_SQL[] = VELMO_ITENS_DEVOLUCAO " ORDER BY 11, 1";
// The rows counted (every row carries the count), the discount rows among the products by their
// description.
const char Itens_Devolucao_Contados_SQL[] =
    "SELECT u.*, count(*) OVER () AS qtd_itens FROM (" VELMO_ITENS_DEVOLUCAO ") u "
    "ORDER BY u.descricao_produto, u.id_devolucao_cliente_nota, u.id_devolucao_cliente_item";

// The body observation of each sale note a return refers to, in rows of 130 characters (three at
// most), every amount 0 and no code: they sort among the discount rows.
#define VELMO_OBSERVACOES_CORPO_DEVOLUCAO(EXTRA)                                                                       \
    "SELECT ns.sequencial_nota_saida * 10 + k.k, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, "                            \
    "substr(ns.observacoes_corpo, (k.k - 1) * 130 + 1, 130), 0, 0, 0, 0, NULL, NULL" EXTRA " "                         \
    "FROM velmo_ven.devolucao_cliente_nota dn "                                                                        \
    "JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida "                             \
    "CROSS JOIN generate_series(1, 3) k(k) "                                                                           \
    "WHERE dn.id_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric) "                                          \
    "AND length(ns.observacoes_corpo) > (k.k - 1) * 130 "
const char Itens_Devolucao_Observacoes_SQL[] =
    VELMO_ITENS_DEVOLUCAO " UNION ALL " VELMO_OBSERVACOES_CORPO_DEVOLUCAO("") " ORDER BY 11, 1";
// With the sale-note item's IPI; a group observation of decree 49.113 is left out for a customer
// outside that regime.
const char Itens_Devolucao_Observacoes_Ipi_SQL[] =
    VELMO_PRODUTOS_DEVOLUCAO_X(
        "CASE WHEN gi.regime_ricms_decreto_49113 = 1 AND COALESCE(cs.regime_ricms_decreto_49113, 0) <> 1 "
        "THEN NULL ELSE g.observacao END",
        ", COALESCE(sp.valor_ipi, 0) AS valor_ipi, COALESCE(sp.aliquota_ipi, 0) AS aliquota_ipi",
        "LEFT JOIN velmo_ven.grupo_icms gi ON gi.codigo_grupo_icms = p.codigo_grupo_icms ")
    " UNION ALL " VELMO_DESCONTOS_DEVOLUCAO_X(", 0, 0") " UNION ALL " VELMO_OBSERVACOES_CORPO_DEVOLUCAO(", 0, 0")
    " ORDER BY 11, 1";

// The product rows alone, by item.
const char Itens_Devolucao_Produtos_SQL[] = VELMO_PRODUTOS_DEVOLUCAO " ORDER BY 1, 8";

// The entry note's ICMS lines of taxation 3, once each.
const char Resumo_Icms_Entrada_SQL[] =
    "SELECT DISTINCT t.codigo_natureza_operacao, t.base_calculo, t.aliquota, t.imposto_creditado, "
    "substr(t.observacoes, 1, 20) AS observacao "
    "FROM velmo_fis.tributacao_entrada t "
    "WHERE t.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric) AND t.tipo_imposto = 1 AND t.tipo_tributacao = 3 "
    "ORDER BY 1, 2, 3, 4, 5";

// The company's next form number, under its form lock, held until the run's transaction ends.
const char Numero_Formulario_Devolucao_SQL[] =
    "SELECT velmo_mat.proximo_numero_nota(CAST(:empresa AS numeric), NULL, NULL, 1, true, false)";

// A company of the selection whose returns would take a form number and that has no sequence row.
const char Empresa_Sem_Sequencia_Devolucao_SQL[] =
    "SELECT en.codigo_empresa FROM velmo_ven.devolucao_cliente dc "
    "JOIN velmo_mat.nota_entrada en ON en.sequencial_nota_entrada = dc.sequencial_nota_entrada "
    "WHERE dc.id_devolucao_cliente IN (SELECT numero FROM velmo.clausula_in WHERE chave = 0) "
    "AND COALESCE(dc.situacao, ' ') NOT IN ('I', 'C') AND COALESCE(en.situacao, ' ') NOT IN ('I', 'C') "
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_saida_sequencia s WHERE s.codigo_empresa = en.codigo_empresa) "
    "ORDER BY 1 LIMIT 1";

// The next number of a company's notes of a species and series, under that scope's numbering
// lock (held until the transaction ends); null when it has none.
const char Numero_Serie_Devolucao_SQL[] =
    "SELECT velmo_mat.proximo_numero_serie_devolucao(CAST(:empresa AS numeric), 'NF', CAST(:serie AS varchar))";
// A company of the selection whose returns would take a series number and that has no note of
// the series.
const char Empresa_Sem_Serie_Devolucao_SQL[] =
    "SELECT en.codigo_empresa FROM velmo_ven.devolucao_cliente dc "
    "JOIN velmo_mat.nota_entrada en ON en.sequencial_nota_entrada = dc.sequencial_nota_entrada "
    "WHERE dc.id_devolucao_cliente IN (SELECT numero FROM velmo.clausula_in WHERE chave = 0) "
    "AND COALESCE(dc.situacao, ' ') NOT IN ('I', 'C') AND COALESCE(en.situacao, ' ') NOT IN ('I', 'C') "
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_saida s WHERE s.codigo_empresa = en.codigo_empresa "
    "                   AND s.serie = CAST(:serie AS varchar) AND s.especie = 'NF') "
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada x WHERE x.codigo_empresa = en.codigo_empresa "
    "                   AND x.serie = CAST(:serie AS varchar) AND x.especie = 'NF') "
    "ORDER BY 1 LIMIT 1";
// The number a series draw gave, on the return's entry note, so the next draw sees it.
const char Numero_Serie_Nota_Entrada_SQL[] =
    "UPDATE velmo_mat.nota_entrada SET nota_entrada = CAST(:nota AS numeric), serie = CAST(:serie AS varchar), "
    "especie = 'NF' WHERE sequencial_nota_entrada = (SELECT sequencial_nota_entrada FROM velmo_ven.devolucao_cliente "
    "WHERE id_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric))";

// Takes the return, the number given to it and the company, in that order, since the arguments are
// passed by position. Run it after the number is drawn and before committing: once the transaction
// ends the numbering lock is gone, and another run can draw while this return is still open.
const char Fecha_Devolucao_SQL[] =
    "CALL velmo_ven.fecha_impressao_devolucao(CAST(:id_devolucao_cliente AS numeric), CAST(:nota AS numeric), "
    "CAST(:empresa AS numeric))";

// Unlike the shared header, this one does not join the entity, so a customer without one is still
// printed, with name, document and address as stored even when abroad. The lateral aggregate has
// no GROUP BY and so yields one row even without sale notes. Notes 120 and 95 give referencias
// '95/120', and volumes are the sum of those notes' volumes, not the returned quantity. The
// property is that of the lowest-numbered note; if that note has none, later notes are not tried,
// the address is null and the other property fields read '0'.
const char Devolucoes_Ostravel_SQL[] =
    "SELECT dc.id_devolucao_cliente, dc.situacao AS situacao_devolucao, dc.tipo_nota, en.situacao AS situacao_nota_entrada, "
    "dc.numero_nota_entrada, en.observacoes, dc.observacao AS observacao_devolucao, en.sequencial_nota_entrada, en.nota_entrada, "
    "en.codigo_empresa, en.data_entrada, en.data_emissao, en.total_produtos, en.valor_total, en.valor_frete AS frete, "
    "en.despesas_acessorias, en.especie_volumes, en.peso_bruto, en.peso_liquido, "
    "CASE WHEN en.tipo_frete = 'C' THEN '1' ELSE '2' END AS tipo_frete, 0 AS empresa_despacho, "
    "c.razao_social AS razao_social_cliente, c.tipo_pessoa, c.telefone AS fone_cliente, c.cgc AS cgc_cliente, "
    "trim(COALESCE(c.endereco, '') || ' ' || COALESCE(c.numero, '')) AS endereco_cliente, c.bairro AS bairro_cliente, "
    "c.inscricao_estadual AS inscricao_estadual_cliente, ci.descricao AS cidade_cliente, c.cep AS cep_cliente, c.uf AS uf_cliente, "
    "COALESCE(t.razao_social, 'O PROPRIO') AS razao_social_transportadora, "
    "CASE WHEN t.sequencial_transportadora IS NOT NULL "
    "     THEN trim(COALESCE(t.endereco, '') || ' ' || COALESCE(t.numero, '')) END AS endereco_transportadora, "
    "ct.descricao AS cidade_transportadora, t.uf AS uf_transportadora, t.cgc AS cgc_transportadora, "
    "t.inscricao_estadual AS inscricao_estadual_transp, en.placa_veiculo, "
    "velmo_mat.f_natureza_operacao(en.sequencial_nota_entrada) AS codigo_natureza_operacao, "
    "velmo_mat.f_base_icms(en.sequencial_nota_entrada) AS base_icms, "
    "velmo_mat.f_valor_icms(en.sequencial_nota_entrada) AS imposto_icms, "
    "velmo_mat.f_valor_ipi(en.sequencial_nota_entrada) AS valor_total_ipi, "
    "velmo_mat.f_aliquota_icms(en.sequencial_nota_entrada) AS aliquota_icms, "
    "no.nome AS descricao_natureza_operacao, ref.referencias, ref.quantidade_volumes, "
    "pr.id_propriedade_rural AS id_propriedade_venda, "
    "CAST(pr.nome || '-' || COALESCE(pr.endereco, '0') AS varchar(210)) AS endereco_propriedade, "
    "COALESCE(pr.cidade, '0') AS cidade_propriedade, COALESCE(pr.cep, '0') AS cep_propriedade, "
    "COALESCE(pr.uf, '0') AS uf_propriedade, COALESCE(pr.inscricao_estadual, '0') AS inscricao_propriedade "
    "FROM velmo_ven.devolucao_cliente dc "
    "JOIN velmo_mat.nota_entrada en ON en.sequencial_nota_entrada = dc.sequencial_nota_entrada "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = en.codigo_cliente "
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = c.codigo_cidade "
    "LEFT JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = en.sequencial_transportadora "
    "LEFT JOIN velmo_fin.cidade ct ON ct.id_cidade = t.codigo_cidade "
    "LEFT JOIN velmo_mat.natureza_operacao no ON no.tipo_natureza = 'E' "
    " AND no.codigo_natureza_operacao = velmo_mat.natureza_devolucao(en.sequencial_nota_entrada) "
    "LEFT JOIN LATERAL (SELECT CAST(string_agg(CAST(ns.nota_saida AS varchar), '/' ORDER BY ns.nota_saida) AS varchar(2000)) "
    "   AS referencias, sum(ns.quantidade_volumes) AS quantidade_volumes, "
    "   (array_agg(ns.id_propriedade_rural ORDER BY ns.nota_saida))[1] AS id_propriedade_rural "
    "  FROM velmo_ven.devolucao_cliente_nota dn JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida "
    "  WHERE dn.id_devolucao_cliente = dc.id_devolucao_cliente) ref ON true "
    "LEFT JOIN velmo_agr.propriedade_rural pr ON pr.id_propriedade_rural = ref.id_propriedade_rural "
    "WHERE dc.id_devolucao_cliente IN (SELECT numero FROM velmo.clausula_in WHERE chave = 0) "
    "ORDER BY en.nota_entrada, dc.id_devolucao_cliente";

// The product columns of an observation row: zeros and nulls.
#define VELMO_ITEM_LOTES_VAZIO                                                                                         \
    "CAST(NULL AS varchar(20)), CAST(0 AS numeric), CAST(0 AS numeric), CAST(0 AS numeric), CAST(0 AS numeric), "   \
    "CAST(NULL AS varchar(60)), CAST(NULL AS varchar(6)), CAST(NULL AS varchar(85)), CAST(NULL AS numeric), "          \
    "CAST(NULL AS varchar(4)), CAST(NULL AS numeric), CAST(NULL AS numeric), "
// The product rows through the material's unit product (the product itself when the material has
// none, so no returned item is lost), the tax-group observations once each, then the references row.
const char Itens_Devolucao_Lotes_SQL[] =
    "WITH item AS (SELECT i.id_devolucao_cliente_item, i.quantidade_devolvida, i.valor_unitario, ns.nota_saida, "
    "  COALESCE(u.codigo_produto, p.codigo_produto) AS codigo_produto, COALESCE(u.descricao_faturamento, u.descricao, "
    "  p.descricao_faturamento, p.descricao) AS descricao, COALESCE(u.observacao, p.observacao) AS observacao_cadastro, "
    "  COALESCE(u.codigo_unidade_medida, u.unidade_medida, p.codigo_unidade_medida, p.unidade_medida) AS codigo_unidade_medida, "
    "  lp.descricao AS linha, g.codigo_situacao_tributaria, g.aliquota, g.observacao AS observacao_grupo, "
    "  COALESCE(u.codigo_classificacao_fiscal, p.codigo_classificacao_fiscal) AS codigo_classificacao "
    "  FROM velmo_ven.devolucao_cliente_item i "
    "  JOIN velmo_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente_nota = i.id_devolucao_cliente_nota "
    "  JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida "
    "  JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
    "  LEFT JOIN LATERAL (SELECT x.* FROM velmo_ven.produto x WHERE x.codigo_material = p.codigo_material "
    "   AND x.quantidade_caixa = 1 ORDER BY x.sequencial_produto LIMIT 1) u ON true "
    "  LEFT JOIN velmo_ven.linha_produto lp ON lp.sequencial_linha = COALESCE(u.sequencial_linha, p.sequencial_linha) "
    "  LEFT JOIN velmo_fin.cliente cs ON cs.codigo_cliente = ns.codigo_cliente "
    "  LEFT JOIN velmo_mat.estado es ON es.uf = cs.uf "
    "  LEFT JOIN LATERAL (SELECT x.codigo_situacao_tributaria, x.observacao, x.aliquota FROM velmo_ven.item_grupo_icms x "
    "   WHERE x.codigo_grupo_icms = COALESCE(u.codigo_grupo_icms, p.codigo_grupo_icms) AND x.destino = es.codigo_regiao_uf "
    "     AND x.sequencial_categoria_pedido = ns.sequencial_categoria_pedido "
    "   ORDER BY x.codigo_situacao_tributaria LIMIT 1) g ON true "
    "  WHERE dn.id_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric)) "
    "SELECT 1 AS ordem, CAST(i.codigo_produto AS varchar(20)) AS codigo_produto, i.id_devolucao_cliente_item, "
    "i.quantidade_devolvida AS quantidade, i.valor_unitario, i.quantidade_devolvida * i.valor_unitario AS valor_total_produto, "
    "CAST(substr(i.descricao, 1, 25) || '/' || COALESCE(substr(i.linha, 1, 20), '') AS varchar(60)) AS descricao_produto, "
    "CAST(i.codigo_unidade_medida AS varchar(6)) AS codigo_unidade_medida, "
    "CAST(substr(COALESCE(i.observacao_cadastro, '') || COALESCE('     Lotes: ' "
    "  || velmo_ven.pkg_devolucao_cliente_item__numero_lote(i.id_devolucao_cliente_item), ''), 1, 85) AS varchar(85)) "
    "  AS observacao_produto, i.codigo_classificacao, CAST(i.codigo_situacao_tributaria AS varchar(4)) AS codigo_situacao_tributaria, "
    "i.aliquota AS aliquota_icms, i.nota_saida, CAST(NULL AS varchar(4000)) AS observacao "
    "FROM item i "
    "UNION ALL SELECT DISTINCT 2, " VELMO_ITEM_LOTES_VAZIO "CAST(i.observacao_grupo AS varchar(4000)) "
    "FROM item i WHERE i.observacao_grupo IS NOT NULL "
    "UNION ALL SELECT 3, " VELMO_ITEM_LOTES_VAZIO
    "CAST('DEVOLUCAO REFERENTE NF(s): ' || CAST(:referencias AS varchar) AS varchar(4000)) "
    "WHERE CAST(:referencias AS varchar) IS NOT NULL "
    "ORDER BY 1, 2, 3, 14";

// Differs from Numero_Formulario_Devolucao_SQL in the last argument alone, true here and false
// there. The company is the single parameter of both, so a caller can choose between them without
// binding anything differently, and a change in the function's argument list has to be made in
// both texts.
const char Numero_Formulario_Devolucao_Salto_SQL[] =
    "SELECT velmo_mat.proximo_numero_nota(CAST(:empresa AS numeric), NULL, NULL, 1, true, true)";
// The first three parameters are those of Fecha_Devolucao_SQL; the fourth is a flag bound as an
// integer and turned into a boolean by the comparison. 1 passes true and any other number passes
// false, but a null stays null instead of becoming false, so bind 0 to say no.
const char Fecha_Devolucao_Lotes_SQL[] =
    "CALL velmo_ven.fecha_devolucao_lotes(CAST(:id_devolucao_cliente AS numeric), CAST(:nota AS numeric), "
    "CAST(:empresa AS numeric), CAST(:numera AS integer) = 1)";

// One entry for each text defined above, all under the MotorNotaDevolucao name. The entries do not
// follow the order of the definitions, so when adding, renaming or removing a text, look for its
// name here rather than its position.
VELMO_SQL_CATALOG(MotorNotaDevolucao, Devolucoes_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Devolucoes_Sem_Substituicao_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Devolucoes_Sem_Hora_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Propriedade_Devolucao_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Notas_Referenciadas_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Itens_Devolucao_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Itens_Devolucao_Contados_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Devolucoes_Sem_Empresa_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Fecha_Devolucao_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Itens_Devolucao_Produtos_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Resumo_Icms_Entrada_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Numero_Formulario_Devolucao_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Empresa_Sem_Sequencia_Devolucao_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Devolucoes_Tipo_Transportadora_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Itens_Devolucao_Observacoes_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Itens_Devolucao_Observacoes_Ipi_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Numero_Serie_Devolucao_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Empresa_Sem_Serie_Devolucao_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Numero_Serie_Nota_Entrada_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Devolucoes_Ostravel_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Itens_Devolucao_Lotes_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Fecha_Devolucao_Lotes_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Numero_Formulario_Devolucao_Salto_SQL);

}  // namespace printing

/*
 * Supplies the SQL texts from which the slip dialog lists a load's notes, reads the titles to
 * print and looks up the observation, beneficiary, parameters, next number and bank. The two print
 * texts are stems: the caller appends a note filter and then an order, in that sequence. Both
 * filters take the chosen notes from VELMO.CLAUSULA_IN under key 0, so those rows must be there
 * before the query opens. Expressions that have to stay equal in several places come from macros,
 * which are undefined again after their last use.
 */
#include "slips/U_Nota_Faturada_Detalhe_Impressao_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace slips {

// The billing address when there is one, else the main one.
#define VELMO_BOLETO_COBRANCA(cobranca, principal) \
    "CASE WHEN c.endereco_cobranca IS NULL THEN " principal " ELSE " cobranca " END"

// Shared column list of the two note texts. It works only in front of VELMO_NOTA_BOLETO_ORIGEM,
// whose aliases t, nf, c, ci, ec and r it reads, also inside the marchant sub-query. DISTINCT
// folds a note's titles: three instalments with the same bank and situacao give one row, while one
// 'G' and one 'I' title give two. mora becomes a factor for either source, so 0.2 percent comes
// out as 0.002. marchant is a count of the load's orders whose representative is the customer's
// own entity with composicao 'R', and 0 when there is none.
#define VELMO_NOTA_BOLETO_COLUNAS(cliente)                                                                      \
    "SELECT DISTINCT /*PRG#4493*/ t.codigo_banco, nf.sequencial_nota_saida, nf.nota_saida, nf.valor_total, "    \
    "nf.data_emissao, c.cgc, c.inscricao_estadual, c.razao_social, "                                              \
    VELMO_BOLETO_COBRANCA("c.endereco_cobranca || ', ' || COALESCE(c.numero_cobranca, '')",                       \
                          "c.endereco || ', ' || COALESCE(c.numero, '')") " AS endereco, "                        \
    VELMO_BOLETO_COBRANCA("c.cep_cobranca", "c.cep") " AS cep, ci.descricao, ci.uf, "                             \
    "CASE t.situacao WHEN 'G' THEN 'Gerado' WHEN 'I' THEN 'Impresso' ELSE '' END AS situacao, "                  \
    "CASE WHEN c.utiliza_mora_diaria = 1 THEN c.percentual_mora_diaria ELSE ec.percentual_mora_diaria END / 100 " \
    "AS mora, "                                                                                                   \
    "(SELECT count(*) FROM velmo_ven.pedido pm "                                                                  \
    "JOIN velmo_fin.representante rp ON rp.codigo_representante = pm.codigo_representante "                      \
    "JOIN velmo_fin.tipo_comissao tc ON tc.id_tipo_comissao = rp.id_tipo_comissao "                              \
    "WHERE pm.sequencial_romaneio = r.sequencial_romaneio AND rp.id_entidade = c.id_entidade "                   \
    "AND tc.composicao = 'R') AS marchant, r.distribuir"

// Tables and conditions for that column list. The argument must be a string literal, because it is
// joined to its neighbours by literal concatenation. The cep join repeats the billing-or-main
// choice of the columns, so the city belongs to the cep shown; cep and cidade are outer joins, so
// a note with an unknown cep still lists, with null city and uf. The text closes with ORDER BY, so
// no condition can be appended, and DISTINCT requires nf.nota_saida to stay among the columns.
#define VELMO_NOTA_BOLETO_ORIGEM(cliente)                                                                         \
    " FROM velmo_fin.relacionamento_titulo_receber rt "                                                           \
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber "             \
    "JOIN velmo_ven.pedido p ON p.sequencial_pedido = rt.sequencial_pedido "                                     \
    "JOIN velmo_mat.nota_saida nf ON nf.sequencial_pedido = p.sequencial_pedido "                               \
    "JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = nf.sequencial_romaneio "                               \
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = " cliente " "                                                 \
    "JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca "                      \
    "LEFT JOIN velmo_fin.cep ce ON ce.cep = " VELMO_BOLETO_COBRANCA("c.cep_cobranca", "c.cep") " "              \
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = ce.codigo_cidade "                                         \
    "WHERE ec.tipo = 'CO' AND t.data_baixa IS NULL AND nf.sequencial_romaneio = :romaneio "                      \
    "ORDER BY nf.nota_saida"

// The customer is the title's here, so name and address follow t.codigo_cliente even where the
// note carries another code.
const char Q_NotaBoleto_SQL[] = VELMO_NOTA_BOLETO_COLUNAS("t.codigo_cliente") VELMO_NOTA_BOLETO_ORIGEM("t.codigo_cliente");
// The extra column brings its own leading comma because it lands between the column list and FROM;
// it also takes part in DISTINCT. With the note's code in the customer join, the address, the mora
// choice and the marchant count all follow the note's customer, as each of them reads alias c.
const char Q_NotaBoletoMarchant_SQL[] = VELMO_NOTA_BOLETO_COLUNAS("nf.codigo_cliente") ", nf.sequencial_categoria_pedido"
    VELMO_NOTA_BOLETO_ORIGEM("nf.codigo_cliente");
#undef VELMO_NOTA_BOLETO_COLUNAS
#undef VELMO_NOTA_BOLETO_ORIGEM

// The :nota switch is tested inside the statement: a value other than 'F' returns no rows,
// whatever the load. With 'F', :sequencial_nota_saida 0 lifts the note condition and 57 keeps only
// the titles of note 57; a null matches nothing, because neither comparison is then true. Titles
// are reached through the link's own note number, so a title linked to two notes of the load comes
// twice. Only a null index is excluded; index 1, which VELMO_BOLETO_VALOR leaves unconverted,
// still comes.
const char Q_IndiceBoleto_SQL[] =
    "SELECT /*PRG#4492*/ t.sequencial_titulo_receber, t.numero_titulo, t.codigo_indice "
    "FROM velmo_fin.titulo_receber t "
    "JOIN velmo_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber "
    "JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida "
    "WHERE n.sequencial_romaneio = :sequencial_romaneio AND CAST(:nota AS varchar) = 'F' "
    "AND (CAST(:sequencial_nota_saida AS numeric) = 0 OR n.sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric)) "
    "AND t.codigo_indice IS NOT NULL ORDER BY t.numero_titulo";

// The title's amount at the base date when it is kept in an index other than the currency.
#define VELMO_BOLETO_VALOR                                                                        \
    "CASE WHEN titulo_receber.codigo_indice IS NOT NULL AND titulo_receber.codigo_indice <> 1 "   \
    "THEN titulo_receber.valor * velmo_fin.valor_indice(titulo_receber.codigo_indice, "           \
    "CAST(:data_base AS timestamp)) ELSE titulo_receber.valor END"

// Print stem. It ends inside its WHERE clause with a trailing blank, so the filter and the order
// below fit on as they stand. No note column is selected, so DISTINCT does not repeat a title
// because its order has several notes. Amount and discount share one macro and so the same rate at
// :data_base: 40 units at a rate of 5 give a valor of 200, and a desconto of 2.5 then gives a
// valor_desconto of 5.00. :banco 0 lifts the bank condition.
const char Q_Impressao_Boleto_SQL[] =
    "SELECT DISTINCT /*PRG#4493*/ CAST(:numero_primeiro_boleto AS numeric) AS numero_primeiro_boleto, "
    "titulo_receber.sequencial_titulo_receber, titulo_receber.data_emissao, titulo_receber.numero_titulo, "
    "titulo_receber.numero_titulo_banco, "
    "CASE WHEN ec.impressao_vencimento_fat = 'O' THEN titulo_receber.data_vencimento_original "
    "ELSE titulo_receber.data_vencimento END AS data_vencimento, "
    VELMO_BOLETO_VALOR " AS valor, "
    "round(" VELMO_BOLETO_VALOR " * titulo_receber.desconto / 100, 2) AS valor_desconto, "
    "titulo_receber.data_desconto, titulo_receber.mora_diaria, titulo_receber.codigo_empresa_local AS codigo_empresa, "
    "e.cgc AS cnpj, e.razao_social AS nome_empresa, c.razao_social, velmo.formata_cnpj(c.cgc) AS cnpj_cliente, "
    "c.endereco || ' ' || COALESCE(c.numero, '') || ' - ' || COALESCE(c.bairro, '') AS endereco_bairro_cliente, "
    "'CEP: ' || COALESCE(c.cep_cobranca, '') || ' - ' || COALESCE(cc.descricao, '') AS cep_cidade_cliente, "
    VELMO_BOLETO_COBRANCA("c.endereco_cobranca", "c.endereco") " AS endereco, "
    VELMO_BOLETO_COBRANCA("c.bairro_cobranca", "c.bairro") " AS bairro, "
    VELMO_BOLETO_COBRANCA("c.cep_cobranca", "c.cep") " AS cep, "
    "c.razao_social || ', ' || COALESCE(velmo.formata_cnpj(c.cgc), '') AS nome_cgc_cliente, "
    "c.codigo_cliente || '/' || COALESCE(CAST(p.codigo_representante AS varchar), '') AS codigo_cliente_representante, "
    VELMO_BOLETO_COBRANCA("COALESCE(c.uf_cobranca, cc.uf)", "c.uf") " AS uf, p.codigo_representante, c.codigo_cliente, "
    VELMO_BOLETO_COBRANCA("cc.descricao", "cp.descricao") " AS cidade, "
    "ec.valor_minimo AS valor_minimo_boleto, ec.taxa_adicional, ' ' AS instrucao, ' ' AS observacao_especie, "
    "CASE WHEN c.utiliza_mora_diaria = 1 THEN c.percentual_mora_diaria ELSE ec.percentual_mora_diaria END / 100 AS mora "
    "FROM velmo_fin.titulo_receber titulo_receber "
    "JOIN velmo_fin.relacionamento_titulo_receber rt ON rt.sequencial_titulo_receber = titulo_receber.sequencial_titulo_receber "
    "JOIN velmo_ven.pedido p ON p.sequencial_pedido = rt.sequencial_pedido "
    "JOIN velmo_mat.nota_saida nota_saida ON nota_saida.sequencial_pedido = p.sequencial_pedido "
    "JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = titulo_receber.codigo_cliente "
    "LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = titulo_receber.codigo_empresa_local "
    "LEFT JOIN velmo_fin.cidade cc ON cc.id_cidade = c.codigo_cidade_cobranca "
    "LEFT JOIN velmo_fin.cidade cp ON cp.id_cidade = c.codigo_cidade "
    "WHERE titulo_receber.data_baixa IS NULL AND ec.tipo = 'CO' "
    "AND (CAST(:banco AS numeric) = 0 OR titulo_receber.codigo_banco = CAST(:banco AS numeric)) ";
#undef VELMO_BOLETO_VALOR
#undef VELMO_BOLETO_COBRANCA
// Starts with "and" because the stem already has its WHERE. The notes come from a key table
// instead of literal numbers, so the text stays the same for any count of notes. Without rows
// under key 0 the list is empty and no title matches: an empty choice prints nothing, not
// everything.
const char Impressao_Boleto_FiltroNotas_SQL[] =
    "and nota_saida.sequencial_nota_saida in ( SELECT NUMERO FROM VELMO.CLAUSULA_IN WHERE CHAVE = 0) ";
// Goes last, after the filter. Sorting by numero_titulo depends on that column staying in the
// stem's DISTINCT list.
const char Impressao_Boleto_Ordem_SQL[] = " order by titulo_receber.numero_titulo ";

// Laser: the open collection titles of the notes, bank :BANCO (any for 0), with every column the
// slip component and the COM route read; the print appends its note filter and the order.
// Account data are the title's own account's, else the bank's default account's.
const char Q_Impressao_Boleto_Laser_Dialogo_SQL[] =
    "SELECT /*PRG# 4493*/ t.*, round(t.VALOR * t.DESCONTO / 100, 2) AS VALOR_DESCONTO, "
    "to_char(t.DATA_VENCIMENTO, 'DDD') || substr(to_char(t.DATA_VENCIMENTO, 'YYYY'), 4, 1) AS VENCIMENTO_JULIANO, "
    "velmo_fin.pkg_remessa__formata_codigo_cedente(t.CODIGO_BANCO, COALESCE(t.CODIGO_CEDENTE, '') || COALESCE(t.DIGITO_CEDENTE, '')) "
    "  AS CODIGO_CEDENTE_FORMATADO "
    "FROM (SELECT DISTINCT tr.sequencial_titulo_receber AS SEQUENCIAL_TITULO_RECEBER, tr.data_emissao AS DATA_EMISSAO, "
    "tr.numero_titulo_banco AS NUMERO_TITULO_BANCO, "
    "CAST(CASE b.numero_documento_boleto WHEN 'P' THEN CAST(p.numero_pedido AS varchar) "
    "  WHEN 'N' THEN CAST(ns.nota_saida AS varchar) ELSE tr.numero_titulo END AS varchar) AS NUMERO_TITULO, "
    "CAST(COALESCE(CASE b.numero_documento_boleto "
    "  WHEN 'P' THEN (SELECT CAST(MIN(p2.numero_pedido) AS varchar) FROM velmo_fin.relacionamento_titulo_receber r2 "
    "                   JOIN velmo_ven.pedido p2 ON p2.sequencial_pedido = r2.sequencial_pedido "
    "                  WHERE r2.sequencial_titulo_receber = tr.sequencial_titulo_receber) "
    "  WHEN 'N' THEN (SELECT CAST(MIN(n2.nota_saida) AS varchar) FROM velmo_fin.relacionamento_titulo_receber r2 "
    "                   JOIN velmo_mat.nota_saida n2 ON n2.sequencial_nota_saida = r2.sequencial_nota_saida "
    "                  WHERE r2.sequencial_titulo_receber = tr.sequencial_titulo_receber) END, tr.numero_titulo) AS varchar) "
    "  AS NUMERO_DOCUMENTO, "
    "CASE WHEN e.impressao_vencimento_fat = 'O' THEN tr.data_vencimento_original ELSE tr.data_vencimento END AS DATA_VENCIMENTO, "
    "CASE WHEN CAST(:OPCAO_VALOR AS integer) = 0 THEN "
    "       CASE WHEN tr.codigo_indice IS NOT NULL AND tr.codigo_indice <> 1 "
    "            THEN tr.valor * velmo_fin.valor_indice(tr.codigo_indice, CAST(:DATA_BASE AS timestamp)) ELSE tr.valor END "
    "     ELSE velmo_fin.pkg_titulo_receber__valor_aberto(tr.sequencial_titulo_receber, "
    "            CASE WHEN COALESCE(tr.codigo_indice, 1) = 1 THEN velmo.sysdate() ELSE CAST(:DATA_BASE AS timestamp) END) END AS VALOR, "
    "tr.desconto AS DESCONTO, tr.data_desconto AS DATA_DESCONTO, tr.mora_diaria AS MORA_DIARIA, "
    "tr.codigo_empresa_local AS EMPRESA_LOCAL, emp.codigo_empresa AS CODIGO_EMPRESA, emp.cgc AS CNPJ, "
    "emp.razao_social AS NOME_EMPRESA, emp.email_financeiro AS EMAIL_FINANCEIRO, c.razao_social AS NOME_CLIENTE, "
    "CAST(translate(c.cgc, './-', '') AS varchar) AS CNPJ_CLIENTE, c.tipo_pessoa AS TIPO_INSCRICAO, "
    "CASE WHEN cob.usa THEN concat_ws(', ', NULLIF(trim(c.endereco_cobranca), ''), NULLIF(trim(c.numero_cobranca), '')) "
    "     ELSE concat_ws(', ', NULLIF(trim(c.endereco), ''), NULLIF(trim(c.numero), '')) END AS ENDERECO, "
    "CASE WHEN cob.usa THEN c.bairro_cobranca ELSE c.bairro END AS BAIRRO, "
    "velmo.so_numero(CASE WHEN cob.usa THEN c.cep_cobranca ELSE c.cep END) AS CEP, ci.descricao AS CIDADE, ci.uf AS UF, "
    "tr.codigo_cliente || '/' || COALESCE(CAST(p.codigo_representante AS varchar), '') AS CODIGO_CLIENTE_REPRESENTANTE, "
    "b.codigo_banco AS CODIGO_BANCO, "
    "CASE WHEN tr.seq_conta_correspondente IS NOT NULL THEN bc.local_pagamento ELSE b.local_pagamento END AS LOCAL_PAGAMENTO, "
    "e.codigo_carteira AS CARTEIRA, ctr.carteira_impressao AS CARTEIRA_IMPRESSAO, ctr.especie_boleto AS ESPECIE_BOLETO, "
    "COALESCE(ctr.tipo_cobranca, 0) AS TIPO_COBRANCA_CARTEIRA, "
    "ac.nome AS NOME_CEDENTE, ac.imprime_endereco_cedente AS IMPRIME_ENDERECO_CEDENTE, ac.uso_banco_cobranca AS USO_BANCO_COBRANCA, "
    "ac.imprime_digito_verificador AS IMPRIME_DIGITO_VERIFICADOR, ac.aceite_cobranca AS ACEITE_COBRANCA, "
    "ac.codigo_empresa_banco AS CODIGO_EMPRESA_BANCO, ac.identificacao_empresa_cobranca AS IDENTIFICACAO_EMPRESA_COBRANCA, "
    "ac.utiliza_cobrebemx AS UTILIZA_COBREBEMX, "
    "CASE WHEN ac.imprime_endereco_cedente = 1 "
    "     THEN COALESCE(ac.endereco, '') || ',' || COALESCE(ac.numero, '') || ' - ' || COALESCE(ac.bairro, '') || ' - ' "
    "          || COALESCE(cidac.descricao, '') || ' - ' || COALESCE(cidac.uf, '') || ' - CEP: ' || COALESCE(ac.cep, '') "
    "     ELSE COALESCE(ec.endereco, '') || ', ' || COALESCE(ec.numero, '') || ' ' || COALESCE(ec.bairro, '') END AS ENDERECO_CEDENTE, "
    "CASE WHEN COALESCE(ect.cep, '') <> '' "
    "     THEN ect.cep || ' - ' || COALESCE(cidect.descricao, '') || ' - ' || COALESCE(cidect.uf, '') "
    "     ELSE COALESCE(emp.cep, '') || ' - ' || COALESCE(cidemp.descricao, '') || ' - ' || COALESCE(cidemp.uf, '') END "
    "  AS COMPLEMENTO_CEDENTE, "
    "av.imprime_sacador_avalista AS IMPRIME_SACADOR_AVALISTA, av.sacador_avalista AS SACADOR_AVALISTA, "
    "CASE WHEN COALESCE(b.tipo_numeracao_boleto, 'B') = 'B' THEN b.codigo_empresa_banco ELSE ac.codigo_cedente END AS CODIGO_CEDENTE, "
    "CASE WHEN COALESCE(b.tipo_numeracao_boleto, 'B') = 'B' THEN b.digito_empresa_banco ELSE ac.digito_cedente END AS DIGITO_CEDENTE, "
    "ac.sequencial_conta_corrente AS SEQ_CONTA_CORRENTE_DEFAULT, ac.numero_conta AS CONTA_CORRENTE_DEFAULT, "
    "ac.digito AS DIGITO_CONTA_CORRENTE_DEFAULT, ac.id_tipo_conta AS TIPO_CONTA, e.multa AS MULTA, "
    "ns.nota_saida AS NOTA_SAIDA, ns.sequencial_nota_saida AS SEQUENCIAL_NOTA_SAIDA, "
    "tr.seq_conta_correspondente AS SEQ_CONTA_CORRESPONDENTE, tr.banco_correspondente AS BANCO_CORRESPONDENTE, "
    "COALESCE((SELECT SUM(CAST(COALESCE(NULLIF(replace(replace(it.complemento, ' ', ''), ',', '.'), ''), '0') AS numeric)) "
    "            FROM velmo_fin.instrucao_titulo it "
    "            JOIN velmo_fin.instrucao_cobranca ic ON ic.codigo_instrucao = it.codigo_instrucao "
    "           WHERE it.sequencial_titulo_receber = tr.sequencial_titulo_receber "
    "             AND ic.campo_modificacao = 'A' AND ic.tipo_complemento = 'N'), 0) AS DESCONTO_ABATIMENTO, "
    "COALESCE(e.tipo_identificador_boleto, 4) AS TIPO_IDENTIFICADOR_BOLETO, COALESCE(e.cobranca_registrada, 1) AS COBRANCA_REGISTRADA, "
    "CAST(velmo_fin.parcela(tr.sequencial_titulo_receber) AS varchar) AS PARCELA, e.id_especie_cobranca AS ID_ESPECIE_COBRANCA, "
    "COALESCE(ac.cip, '000') AS CIP, round(tr.valor * tr.multa / 100, 2) AS VALOR_MULTA "
    "  FROM velmo_fin.relacionamento_titulo_receber rt "
    "  JOIN velmo_fin.titulo_receber tr ON tr.sequencial_titulo_receber = rt.sequencial_titulo_receber "
    "  JOIN velmo_ven.pedido p ON p.sequencial_pedido = rt.sequencial_pedido "
    "  JOIN velmo_mat.nota_saida ns ON ns.sequencial_pedido = p.sequencial_pedido "
    "        AND (rt.sequencial_nota_saida IS NULL OR ns.sequencial_nota_saida = rt.sequencial_nota_saida) "
    "  JOIN velmo_fin.especie_cobranca e ON e.id_especie_cobranca = tr.id_especie_cobranca "
    "  JOIN velmo_fin.cliente c ON c.codigo_cliente = tr.codigo_cliente "
    "  JOIN velmo_fis.empresa emp ON emp.codigo_empresa = tr.codigo_empresa_local "
    "  JOIN velmo_fin.banco b ON b.codigo_banco = tr.codigo_banco "
    " CROSS JOIN LATERAL (SELECT (COALESCE(trim(c.endereco_cobranca), '') || COALESCE(trim(c.numero_cobranca), '')) <> '' AS usa) cob "
    "  LEFT JOIN velmo_fin.cep cp ON cp.cep = CASE WHEN cob.usa THEN c.cep_cobranca ELSE c.cep END "
    "  LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = cp.codigo_cidade "
    "  LEFT JOIN velmo_fin.conta_corrente ac "
    "         ON ac.sequencial_conta_corrente = COALESCE(tr.sequencial_conta_corrente, b.sequencial_conta_corrente) "
    "  LEFT JOIN velmo_fin.cep cpac ON cpac.cep = ac.cep "
    "  LEFT JOIN velmo_fin.cidade cidac ON cidac.id_cidade = cpac.codigo_cidade "
    "  LEFT JOIN velmo_fin.conta_corrente ctc ON ctc.sequencial_conta_corrente = tr.seq_conta_correspondente "
    "  LEFT JOIN velmo_fin.agencia agc ON agc.sequencial_agencia = ctc.sequencial_agencia "
    "  LEFT JOIN velmo_fin.banco bc ON bc.codigo_banco = agc.codigo_banco "
    "  LEFT JOIN velmo_fin.conta_corrente av "
    "         ON av.sequencial_conta_corrente = COALESCE(tr.seq_conta_correspondente, ac.sequencial_conta_corrente) "
    "  LEFT JOIN velmo_fin.carteira ctr ON ctr.codigo_carteira = e.codigo_carteira "
    "  LEFT JOIN velmo_fis.empresa ect ON ect.codigo_empresa = ac.codigo_empresa "
    "  LEFT JOIN velmo_fin.cep cpect ON cpect.cep = ect.cep "
    "  LEFT JOIN velmo_fin.cidade cidect ON cidect.id_cidade = cpect.codigo_cidade "
    "  LEFT JOIN velmo_fin.cep cpemp ON cpemp.cep = emp.cep "
    "  LEFT JOIN velmo_fin.cidade cidemp ON cidemp.id_cidade = cpemp.codigo_cidade "
    "  LEFT JOIN velmo_fis.empresa ec "
    "         ON ec.codigo_empresa = CASE WHEN COALESCE(trim(ect.endereco), '') <> '' THEN ect.codigo_empresa ELSE emp.codigo_empresa END "
    " WHERE e.tipo = 'CO' AND tr.data_baixa IS NULL "
    "   AND (CAST(:BANCO AS numeric) = 0 OR b.codigo_banco = CAST(:BANCO AS numeric))) t";
// Opens its own WHERE, unlike the filter of the plain print: the laser text ends at the alias t of
// a closed sub-query that keeps its conditions inside. The name after t. is therefore an output
// column of that sub-query and must stay in its list. As the note is one of those columns, a title
// linked to two chosen notes gives a row for each of them.
const char Impressao_Boleto_Laser_FiltroNotas_SQL[] =
    " WHERE t.sequencial_nota_saida in ( SELECT NUMERO FROM VELMO.CLAUSULA_IN WHERE CHAVE = 0) ";
// Appended after the note filter. It sorts by note, where the plain print sorts by title number,
// so the slips of one note come out together; the order within a note is not fixed.
const char Impressao_Boleto_Laser_Ordem_SQL[] = " ORDER BY t.nota_saida ";
// The dialog's observation: the account's own text when it holds more than blanks and line
// breaks, else the bank's.
const char Q_Observacao_Banco_Dialogo_SQL[] =
    "SELECT /*PRG# 4493*/ CASE WHEN COALESCE(velmo.retira_espacos_enter(cc.observacao_boleto), '') <> '' "
    "            THEN cc.observacao_boleto ELSE b.observacao_boleto END AS OBSERVACAO_BOLETO "
    "  FROM (SELECT 1 AS um) u "
    "  LEFT JOIN velmo_fin.banco b ON b.codigo_banco = :BANCO "
    "  LEFT JOIN velmo_fin.conta_corrente cc ON cc.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE";
// The beneficiary company (companies 3 and 4 stand for 1 and 2 under "METODO_E").
const char Q_DadosCedente_Dialogo_SQL[] =
    "SELECT /*PRG# 4493*/ e.razao_social AS CEDENTE, e.cgc AS CGC, e.endereco AS ENDERECO, e.cep AS CEP, e.bairro AS BAIRRO, "
    "       ci.descricao AS CIDADE, ci.uf AS UF "
    "  FROM velmo_fis.empresa e "
    "  LEFT JOIN velmo_fin.cep cp ON cp.cep = e.cep "
    "  LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = cp.codigo_cidade "
    " WHERE e.codigo_empresa = CASE WHEN (SELECT calculo_faturamento FROM velmo.config_velmo LIMIT 1) = 'METODO_E' "
    "                               THEN CASE CAST(:EMPRESA AS numeric) WHEN 1 THEN 3 WHEN 2 THEN 4 ELSE CAST(:EMPRESA AS numeric) END "
    "                               ELSE CAST(:EMPRESA AS numeric) END";
// A company without a row gives an empty result, not a default, so the reader has to tell that
// case from a stored value.
const char Q_Parametros_Dialogo_SQL[] =
    "SELECT /*PRG# 4493*/ desconto_abatimento_boleto AS DESCONTO_ABATIMENTO_BOLETO "
    "  FROM velmo_ven.parametros WHERE codigo_empresa = :codigo_empresa";
// Reads the finance schema's parametros, while Q_Parametros_Dialogo_SQL reads the table of the
// same name in the sales schema. The rows are independent: a company may have one and not the
// other.
const char Q_ParametrosFinanceiro_Dialogo_SQL[] =
    "SELECT /*PRG# 4493*/ imprime_comprovante_entrega AS IMPRIME_COMPROVANTE_ENTREGA, "
    "       caminho_imagens_cobrebemx AS CAMINHO_IMAGENS_COBREBEMX "
    "  FROM velmo_fin.parametros WHERE codigo_empresa = :CODIGO_EMPRESA";

// First step to the next bank number. It picks the newest title by sequence, not the highest
// number: if title 500 holds 00000000120 and title 501 holds 00000000090, the result is 501. MAX
// without grouping gives exactly one row, so when no title has an 11-character number the row is
// there and its value is null.
const char Q_SequenciaBoleto_SQL[] =
    "select /*PRG# 4493*/ max(sequencial_titulo_receber) sequencial_titulo_receber from velmo_fin.titulo_receber\n"
    "where length(numero_titulo_banco) = 11";
// Second step, fed with the sequence from Q_SequenciaBoleto_SQL. The result is a number, so
// leading zeros are gone: 00000000120 gives 121. The cast raises an error when the stored text is
// not numeric, and a null sequence finds no title and so gives no row.
const char Boleto_ProximoNumero_SQL[] =
    " select /*PRG# 4493*/ CAST(numero_titulo_banco AS numeric) + 1 numero_titulo_banco from velmo_fin.titulo_receber  "
    "  where sequencial_titulo_receber = :sequencial_titulo_receber ";
// Without a WHERE clause it returns every row of config_velmo; Q_DadosCedente_Dialogo_SQL tests
// the same column for 'METODO_E' and limits itself to one row.
const char Boleto_CalculoFaturamento_SQL[] = "SELECT /*PRG# 4493*/ calculo_faturamento FROM velmo.config_velmo";
// Reads the same table as Q_ParametrosFinanceiro_Dialogo_SQL, but its bind name is :EMPRESA, so
// the two are not interchangeable for a caller that binds by name.
const char Boleto_ImprimeLaser_SQL[] =
    " SELECT P.IMPRIME_BOLETO_LASER FROM VELMO_FIN.PARAMETROS P  WHERE P.CODIGO_EMPRESA = :EMPRESA ";
// An unknown bank gives no row, while a bank with nothing stored gives a row with a null; a caller
// meets both cases.
const char Boleto_ProcedureBanco_SQL[] =
    "select    PROCEDURE_IMPRIME_BOLETO from    VELMO_FIN.BANCO where    CODIGO_BANCO = :CODIGO_BANCO";
// LIKE adds no wildcards of its own, so the bound value has to carry them: Ban% finds the names
// that start with Ban, plain Ban only a bank named exactly that. The quoted aliases keep their
// capitals and accent in the result's column names.
const char Boleto_PesquisaBanco_SQL[] =
    "SELECT /*PRG#4493*/ Codigo_Banco \"Código\", Nome \"Nome\"\n"
    "FROM VELMO_FIN.Banco\n"
    " WHERE nome like :wordsearch ";

// Lists the complete statements under the group NotaFaturadaBoleto. The two note filters and the
// two order clauses are not listed, as they do not run on their own; the print stems stand here
// without them and are still valid statements. A new complete text needs its own line here to
// belong to the group.
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Q_NotaBoleto_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Q_NotaBoletoMarchant_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Q_IndiceBoleto_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Q_Impressao_Boleto_Laser_Dialogo_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Q_Observacao_Banco_Dialogo_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Q_DadosCedente_Dialogo_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Q_Parametros_Dialogo_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Q_ParametrosFinanceiro_Dialogo_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Q_Impressao_Boleto_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Q_SequenciaBoleto_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Boleto_ProximoNumero_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Boleto_CalculoFaturamento_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Boleto_ImprimeLaser_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Boleto_ProcedureBanco_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Boleto_PesquisaBanco_SQL);

}  // namespace slips

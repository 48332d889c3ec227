/*
 * Holds the SQL behind slip printing. The laser and stand-alone queries are pasted together by the
 * preprocessor from shared string fragments: an inner select gathers the title with its customer,
 * company, accounts and wallet, and an outer one derives further columns from the inner aliases.
 * The fragments depend on each other's table aliases and on their order, so a change in one
 * reaches both queries. The smaller statements number a title, store and reload its slip, and look
 * up values for message texts. Every complete statement is entered in the SQL catalogue at the
 * end.
 */
#include "slips/U_EdocImpressaoBoleto_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace slips {

// ---- the slip query: the columns both texts compute alike ---------------------------------

#define BOLETO_VENCIMENTO                                                                          \
    "CASE WHEN e.impressao_vencimento_fat = 'O' THEN tr.data_vencimento_original ELSE tr.data_vencimento END"

// Ends in a comma, so the text using it must add columns, and must supply the aliases tr, nf, pe,
// b and ec besides those of BOLETO_JUNCOES. OPCAO_VALOR 0 gives the title's own value, 1 the open
// amount, anything else the value updated to DATA_BASE; 2 also makes DATA_BASE the due date, while
// the DDMMYY text keeps the title's own. NUMERO_TITULO takes the row's note or order,
// NUMERO_DOCUMENTO the lowest one related to the title. A value of 1000.00 with multa 2 gives
// VALOR_MULTA 20.00; a null multa gives null.
#define BOLETO_COLUNAS_TITULO                                                                                  \
    "SELECT DISTINCT tr.sequencial_titulo_receber AS SEQUENCIAL_TITULO_RECEBER, tr.data_emissao AS DATA_EMISSAO, " \
    "tr.numero_titulo_banco AS NUMERO_TITULO_BANCO, tr.desconto AS DESCONTO, tr.data_desconto AS DATA_DESCONTO, "  \
    "tr.mora_diaria AS MORA_DIARIA, tr.seq_conta_correspondente AS SEQ_CONTA_CORRESPONDENTE, "                     \
    "tr.banco_correspondente AS BANCO_CORRESPONDENTE, tr.supplier_codigo_autorizacao AS SUPPLIER_CODIGO_AUTORIZACAO, " \
    "tr.codigo_empresa_local AS EMPRESA_LOCAL, "                                                                   \
    "CAST(CASE b.numero_documento_boleto WHEN 'P' THEN CAST(pe.numero_pedido AS varchar) "                         \
    "  WHEN 'N' THEN CAST(nf.nota_saida AS varchar) ELSE tr.numero_titulo END AS varchar) AS NUMERO_TITULO, "      \
    "CAST(CASE b.numero_documento_boleto "                                                                         \
    "  WHEN 'P' THEN (SELECT CAST(MIN(p2.numero_pedido) AS varchar) FROM velmo_fin.relacionamento_titulo_receber r2 " \
    "                   JOIN velmo_ven.pedido p2 ON p2.sequencial_pedido = r2.sequencial_pedido "                    \
    "                  WHERE r2.sequencial_titulo_receber = tr.sequencial_titulo_receber) "                          \
    "  WHEN 'N' THEN (SELECT CAST(MIN(n2.nota_saida) AS varchar) FROM velmo_fin.relacionamento_titulo_receber r2 "   \
    "                   JOIN velmo_mat.nota_saida n2 ON n2.sequencial_nota_saida = r2.sequencial_nota_saida "        \
    "                  WHERE r2.sequencial_titulo_receber = tr.sequencial_titulo_receber) "                          \
    "  ELSE tr.numero_titulo END AS varchar) AS NUMERO_DOCUMENTO, "                                                \
    "CASE WHEN CAST(:OPCAO_VALOR AS integer) = 2 THEN CAST(:DATA_BASE AS timestamp) ELSE " BOLETO_VENCIMENTO       \
    " END AS DATA_VENCIMENTO, "                                                                                    \
    "to_char(" BOLETO_VENCIMENTO ", 'DDMMYY') AS DATA_VENCIMENTO_HSBC, "                                          \
    "COALESCE(CASE CAST(:OPCAO_VALOR AS integer) WHEN 0 THEN tr.valor "                                            \
    "  WHEN 1 THEN velmo_fin.pkg_titulo_receber__valor_aberto(tr.sequencial_titulo_receber, "                       \
    "         CASE WHEN COALESCE(tr.codigo_indice, 1) = 1 THEN velmo.sysdate() ELSE CAST(:DATA_BASE AS timestamp) END) " \
    "  ELSE velmo_fin.pkg_titulo_receber__valor_atualizado(tr.sequencial_titulo_receber, CAST(:DATA_BASE AS timestamp)) " \
    "  END, 0) AS VALOR, "                                                                                         \
    "COALESCE(tr.situacao_aprovacao, 'A') AS SITUACAO_APROVACAO, tr.qr_code_id_tx AS QR_CODE_ID_TX, "              \
    "tr.qr_code_id_location AS QR_CODE_ID_LOCATION, nf.nota_saida AS NOTA_SAIDA, "                                 \
    "nf.sequencial_nota_saida AS SEQUENCIAL_NOTA_SAIDA, c.razao_social AS RAZAO_SOCIAL, c.razao_social AS NOME_CLIENTE, " \
    "concat_ws(', ', NULLIF(trim(c.endereco), ''), NULLIF(trim(c.numero), '')) || ' - ' || COALESCE(c.bairro, '') " \
    "  AS ENDERECO_BAIRRO_CLIENTE, "                                                                               \
    "'CEP: ' || COALESCE(c.cep_cobranca, '') || ' - ' || COALESCE(cic.descricao, '') AS CEP_CIDADE_CLIENTE, "      \
    "CASE WHEN cob.usa THEN concat_ws(', ', NULLIF(trim(c.endereco_cobranca), ''), NULLIF(trim(c.numero_cobranca), '')) " \
    "     ELSE concat_ws(', ', NULLIF(trim(c.endereco), ''), NULLIF(trim(c.numero), '')) END AS ENDERECO, "         \
    "CASE WHEN cob.usa THEN c.bairro_cobranca ELSE c.bairro END AS BAIRRO, "                                       \
    "velmo.so_numero(CASE WHEN cob.usa THEN c.cep_cobranca ELSE c.cep END) AS CEP, "                               \
    "c.tipo_pessoa AS TIPO_INSCRICAO, tr.codigo_cliente AS CODIGO_CLIENTE, "                                       \
    "ci.uf AS UF, ci.descricao AS CIDADE, "                                                                        \
    "CASE WHEN c.utiliza_mora_diaria = 1 THEN c.percentual_mora_diaria ELSE e.percentual_mora_diaria END / 100 AS MORA, " \
    "emp.codigo_empresa AS CODIGO_EMPRESA, emp.cgc AS CNPJ, emp.razao_social AS NOME_EMPRESA, "                   \
    "emp.email_financeiro AS EMAIL_FINANCEIRO, "                                                                   \
    "ac.nome AS NOME_CEDENTE, ac.imprime_endereco_cedente AS IMPRIME_ENDERECO_CEDENTE, "                          \
    "CASE WHEN ac.imprime_endereco_cedente = 1 "                                                                   \
    "     THEN COALESCE(ac.endereco, '') || ',' || COALESCE(ac.numero, '') || ' - ' || COALESCE(ac.bairro, '') || ' - ' " \
    "          || COALESCE(cidac.descricao, '') || ' - ' || COALESCE(cidac.uf, '') || ' - CEP: ' || COALESCE(ac.cep, '') " \
    "     ELSE COALESCE(ec.endereco, '') || ', ' || COALESCE(ec.numero, '') || ' ' || COALESCE(ec.bairro, '') END "  \
    "  AS ENDERECO_CEDENTE, "                                                                                      \
    "cidct.descricao AS CIDADE_CEDENTE, ct.cep AS CEP_CEDENTE, cidct.uf AS UF_CEDENTE, "                          \
    "ac.nome_beneficiario AS NOME_BENEFICIARIO, ac.uso_banco_cobranca AS USO_BANCO_COBRANCA, "                    \
    "ac.imprime_digito_verificador AS IMPRIME_DIGITO_VERIFICADOR, ac.nosso_numero_regra_padrao AS NOSSO_NUMERO_REGRA_PADRAO, " \
    "ac.aceite_cobranca AS ACEITE_COBRANCA, ac.codigo_empresa_banco AS CODIGO_EMPRESA_BANCO, "                    \
    "ac.identificacao_empresa_cobranca AS IDENTIFICACAO_EMPRESA_COBRANCA, ac.utiliza_cobrebemx AS UTILIZA_COBREBEMX, " \
    "ac.linha_digitavel_recib_pagador AS LINHA_DIGITAVEL_RECIB_PAGADOR, ac.nosso_numero_ini AS NOSSO_NUMERO_INI, " \
    "ac.nosso_numero_fim AS NOSSO_NUMERO_FIM, ac.prefixo_boleto AS PREFIXO_BOLETO, "                              \
    "ac.quantidade_resta_msg AS QUANTIDADE_RESTA_MSG, ac.flag_mensagem AS FLAG_MENSAGEM, "                        \
    "COALESCE(ac.cip, '000') AS CIP, ac.sequencial_conta_corrente AS SEQ_CONTA_CORRENTE_DEFAULT, "                 \
    "ac.numero_conta AS CONTA_CORRENTE_DEFAULT, ac.digito AS DIGITO_CONTA_CORRENTE_DEFAULT, ac.id_tipo_conta AS TIPO_CONTA, " \
    "CASE WHEN COALESCE(b.tipo_numeracao_boleto, 'B') = 'B' THEN b.codigo_empresa_banco ELSE ac.codigo_cedente END " \
    "  AS CODIGO_CEDENTE, "                                                                                        \
    "CASE WHEN COALESCE(b.tipo_numeracao_boleto, 'B') = 'B' THEN b.digito_empresa_banco ELSE ac.digito_cedente END " \
    "  AS DIGITO_CEDENTE, "                                                                                        \
    "ct.codigo_convenio_pagamento AS CODIGO_CONVENIO_PAGAMENTO, "                                                 \
    "av.imprime_sacador_avalista AS IMPRIME_SACADOR_AVALISTA, av.sacador_avalista AS SACADOR_AVALISTA, "          \
    "COALESCE(av.cpf_cnpj_avalista, emp.cgc) AS SACADOR_AVALISTA_CNPJ, "                                          \
    "COALESCE(av.boleto_responsabilidade, 'B') AS BOLETO_RESPONSABILIDADE, "                                      \
    "b.codigo_banco AS CODIGO_BANCO, b.numero_documento_boleto AS NUMERO_DOCUMENTO_BOLETO, "                      \
    "CASE WHEN tr.seq_conta_correspondente IS NOT NULL THEN bc.local_pagamento ELSE b.local_pagamento END AS LOCAL_PAGAMENTO, " \
    "e.codigo_carteira AS CARTEIRA, ctr.carteira_impressao AS CARTEIRA_IMPRESSAO, ctr.especie_boleto AS ESPECIE_BOLETO, " \
    "ctr.dias_protesto AS DIAS_PROTESTO, COALESCE(ctr.tipo_cobranca, 0) AS TIPO_COBRANCA_CARTEIRA, "               \
    "e.valor_minimo AS VALOR_MINIMO_BOLETO, e.taxa_adicional AS TAXA_ADICIONAL, e.multa AS MULTA, "                \
    "e.id_especie_cobranca AS ID_ESPECIE_COBRANCA, e.impressao_vencimento_fat AS IMPRESSAO_VENCIMENTO_FAT, "       \
    "e.percentual_mora_diaria AS PERCENTUAL_MORA_DIARIA, "                                                        \
    "COALESCE(e.nao_emite_boleto_faturamento, 0) AS NAO_EMITE_BOLETO_FATURAMENTO, "                               \
    "COALESCE(e.tipo_identificador_boleto, 4) AS TIPO_IDENTIFICADOR_BOLETO, "                                     \
    "COALESCE(e.cobranca_registrada, 1) AS COBRANCA_REGISTRADA, "                                                 \
    "' ' AS INSTRUCAO, ' ' AS OBSERVACAO_ESPECIE, i.complemento AS COMPLEMENTO, "                                  \
    "round(tr.valor * tr.multa / 100, 2) AS VALOR_MULTA, "                                                       \
    "CASE WHEN COALESCE(ect.cep, '') <> '' "                                                                     \
    "     THEN ect.cep || ' - ' || COALESCE(cidect.descricao, '') || ' - ' || COALESCE(cidect.uf, '') "           \
    "     ELSE COALESCE(emp.cep, '') || ' - ' || COALESCE(cidemp.descricao, '') || ' - ' || COALESCE(cidemp.uf, '') END " \
    "  AS COMPLEMENTO_CEDENTE, "

// The rebate the title's instructions grant; the laser text leaves out the kinds its bank does
// not take.
#define BOLETO_DESCONTO_ABATIMENTO(filtro)                                                                     \
    "COALESCE((SELECT SUM(CASE WHEN ic.tipo_modificacao = 'S' THEN -1 ELSE 1 END "                              \
    "                     * CAST(COALESCE(NULLIF(replace(replace(it.complemento, ' ', ''), ',', '.'), ''), '0') AS numeric)) " \
    "            FROM velmo_fin.instrucao_titulo it "                                                            \
    "            JOIN velmo_fin.instrucao_cobranca ic ON ic.codigo_instrucao = it.codigo_instrucao "              \
    "           WHERE it.sequencial_titulo_receber = tr.sequencial_titulo_receber "                               \
    "             AND ic.campo_modificacao = 'A' AND ic.tipo_complemento = 'N' " filtro "), 0) AS DESCONTO_ABATIMENTO, "

// Customer, company, accounts, wallet and standing instruction; "cob.usa" tells whether the
// customer's billing address is the one used (the texts differ in when).
#define BOLETO_JUNCOES(cobranca)                                                                               \
    "  JOIN velmo_fin.especie_cobranca e ON e.id_especie_cobranca = tr.id_especie_cobranca "                     \
    "  JOIN velmo_fin.cliente c ON c.codigo_cliente = tr.codigo_cliente "                                        \
    "  JOIN velmo_fis.empresa emp ON emp.codigo_empresa = tr.codigo_empresa_local "                              \
    " CROSS JOIN velmo.config_velmo cfg "                                                                        \
    " CROSS JOIN LATERAL (SELECT " cobranca " AS usa) cob "                                                      \
    "  LEFT JOIN velmo_fin.cep cp ON cp.cep = CASE WHEN cob.usa THEN c.cep_cobranca ELSE c.cep END "             \
    "  LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = cp.codigo_cidade "                                        \
    "  LEFT JOIN velmo_fin.cidade cic ON cic.id_cidade = c.codigo_cidade_cobranca "                              \
    "  LEFT JOIN velmo_fin.conta_corrente cc ON cc.sequencial_conta_corrente = b.sequencial_conta_corrente "      \
    "  LEFT JOIN velmo_fin.conta_corrente ct ON ct.sequencial_conta_corrente = tr.sequencial_conta_corrente "     \
    "  LEFT JOIN velmo_fin.cep cpct ON cpct.cep = ct.cep "                                                       \
    "  LEFT JOIN velmo_fin.cidade cidct ON cidct.id_cidade = cpct.codigo_cidade "                                \
    "  LEFT JOIN velmo_fin.conta_corrente ac "                                                                   \
    "         ON ac.sequencial_conta_corrente = COALESCE(tr.sequencial_conta_corrente, b.sequencial_conta_corrente) " \
    "  LEFT JOIN velmo_fin.cep cpac ON cpac.cep = ac.cep "                                                       \
    "  LEFT JOIN velmo_fin.cidade cidac ON cidac.id_cidade = cpac.codigo_cidade "                                \
    "  LEFT JOIN velmo_fin.conta_corrente ctc ON ctc.sequencial_conta_corrente = tr.seq_conta_correspondente "    \
    "  LEFT JOIN velmo_fin.agencia agc ON agc.sequencial_agencia = ctc.sequencial_agencia "                      \
    "  LEFT JOIN velmo_fin.banco bc ON bc.codigo_banco = agc.codigo_banco "                                      \
    "  LEFT JOIN velmo_fin.conta_corrente av "                                                                   \
    "         ON av.sequencial_conta_corrente = COALESCE(tr.seq_conta_correspondente, ac.sequencial_conta_corrente) " \
    "  LEFT JOIN velmo_fin.carteira ctr ON ctr.codigo_carteira = e.codigo_carteira "                             \
    "  LEFT JOIN velmo_fin.instrucao_cliente i ON i.codigo_cliente = tr.codigo_cliente "                         \
    "  LEFT JOIN velmo_fis.empresa ect ON ect.codigo_empresa = ct.codigo_empresa "                               \
    "  LEFT JOIN velmo_fin.cep cpect ON cpect.cep = ect.cep "                                                    \
    "  LEFT JOIN velmo_fin.cidade cidect ON cidect.id_cidade = cpect.codigo_cidade "                             \
    "  LEFT JOIN velmo_fin.cep cpemp ON cpemp.cep = emp.cep "                                                    \
    "  LEFT JOIN velmo_fin.cidade cidemp ON cidemp.id_cidade = cpemp.codigo_cidade "

// Opens the WHERE clause, so it has to follow the last join and come before BOLETO_CRITERIO_NOTA,
// which starts with AND. It keeps titles of kind 'CO' with no settlement date whose key is listed
// in VELMO.CLAUSULA_IN under CHAVE 10. As the text stands, an empty list matches nothing, so the
// rows must be there before the query is opened. The (I) and (F) marks are plain comments to the
// database and enclose exactly one condition, its leading AND included; keep each pair together
// when editing.
#define BOLETO_CONDICOES                                                                                       \
    " WHERE e.tipo = 'CO' AND tr.data_baixa IS NULL "                                                            \
    "/*CRITERIO-00(I)*/ AND tr.sequencial_titulo_receber IN (SELECT NUMERO FROM VELMO.CLAUSULA_IN WHERE CHAVE = 10) /*CRITERIO-00(F)*/ "

// The argument is pasted between two string literals, so it must be a literal itself. The laser
// text uses this twice. Inside the nf subquery, after WHERE 1 = 1, it drops unlisted notes before
// the join; in the outer WHERE it drops titles left without a note, because a null key is never IN
// the list, so the left join to nf ends up acting as an inner one. With only note 501 under CHAVE
// 9, a title related to 501 and 502 yields a row for 501 alone.
#define BOLETO_CRITERIO_NOTA(coluna)                                                                           \
    "/*CRITERIO-01(I)*/ AND " coluna " IN (SELECT NUMERO FROM VELMO.CLAUSULA_IN WHERE CHAVE = 9) /*CRITERIO-01(F)*/ "

// An outer select is needed because a select list cannot refer to its own aliases; the text must
// go on with FROM ( ... ) t. The dates start from the DATA_VENCIMENTO already chosen by
// OPCAO_VALOR. Due on 10/03/2024 with 5 protest days, DATA_PROTESTO is 15/03/2024; with zero or
// null days it is null. VENCIMENTO_JULIANO is the day of the year plus the last digit of the year:
// that same date is day 070 of 2024, giving 0704. VALOR_DESCONTO takes DESCONTO as a percentage: 5
// on 1000.00 is 50.00.
#define BOLETO_COLUNAS_CALCULADAS                                                                              \
    "SELECT /*PRG# 9070*/ t.*, "                                                                                 \
    "CASE WHEN t.DIAS_PROTESTO > 0 THEN to_char(t.DATA_VENCIMENTO + make_interval(days => CAST(t.DIAS_PROTESTO AS integer)), 'DD/MM/YYYY') " \
    "  END AS DATA_PROTESTO, "                                                                                   \
    "round(t.VALOR * t.DESCONTO / 100, 2) AS VALOR_DESCONTO, "                                                   \
    "to_char(t.DATA_VENCIMENTO, 'DDD') || substr(to_char(t.DATA_VENCIMENTO, 'YYYY'), 4, 1) AS VENCIMENTO_JULIANO, " \
    "velmo_fin.pkg_remessa__formata_codigo_cedente(t.CODIGO_BANCO, COALESCE(t.CODIGO_CEDENTE, '') || COALESCE(t.DIGITO_CEDENTE, '')) " \
    "  AS CODIGO_CEDENTE_FORMATADO "

// Laser: every open collection title; a relation without a note reaches the note of its order.
const char Q_Impressao_Boleto_Laser_SQL[] =
    BOLETO_COLUNAS_CALCULADAS
    "FROM (" BOLETO_COLUNAS_TITULO
    "CAST(translate(c.cgc, './-', '') AS varchar) AS CNPJ_CLIENTE, "
    "pe.codigo_representante AS CODIGO_REPRESENTANTE, "
    "tr.codigo_cliente || '/' || COALESCE(CAST(pe.codigo_representante AS varchar), '') AS CODIGO_CLIENTE_REPRESENTANTE, "
    "CAST(CASE WHEN b.codigo_banco = 756 THEN '001' ELSE velmo_fin.parcela(tr.sequencial_titulo_receber) END AS varchar) AS PARCELA, "
    BOLETO_DESCONTO_ABATIMENTO(
        "AND NOT EXISTS (SELECT 1 FROM velmo_fin.instrucao_banco ib WHERE ib.codigo_banco = tr.codigo_banco "
        "                   AND ib.codigo_instrucao = it.codigo_instrucao AND ib.nao_enviar = 1)")
    "ct.codigo_operacao AS OPERACAO_DAYCOVAL, ac.codigo_cedente AS CODIGO_CEDENTE_DAYCOVAL, "
    "ac.digito_cedente AS DIGITO_CEDENTE_DAYCOVAL, COALESCE(cc.tipo_impressao_plugboleto, 0) AS TIPO_IMPRESSAO_PLUGBOLETO "
    "  FROM velmo_fin.titulo_receber tr "
    "  LEFT JOIN (SELECT r.sequencial_titulo_receber, r.sequencial_pedido, ns.sequencial_nota_saida, ns.nota_saida "
    "               FROM velmo_fin.relacionamento_titulo_receber r "
    "               JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = r.sequencial_nota_saida "
    "                     OR (r.sequencial_nota_saida IS NULL AND ns.sequencial_pedido = r.sequencial_pedido) "
    "              WHERE 1 = 1 " BOLETO_CRITERIO_NOTA("ns.sequencial_nota_saida") ") nf "
    "         ON nf.sequencial_titulo_receber = tr.sequencial_titulo_receber "
    "  LEFT JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = nf.sequencial_pedido "
    "  LEFT JOIN velmo_fin.banco b ON b.codigo_banco = tr.codigo_banco "
    BOLETO_JUNCOES("(COALESCE(trim(c.endereco_cobranca), '') || COALESCE(trim(c.numero_cobranca), '')) <> ''")
    "  LEFT JOIN velmo_fis.empresa ec "
    "         ON ec.codigo_empresa = CASE WHEN COALESCE(trim(ect.endereco), '') <> '' THEN ect.codigo_empresa "
    "                                     ELSE emp.codigo_empresa END "
    BOLETO_CONDICOES
    BOLETO_CRITERIO_NOTA("nf.sequencial_nota_saida")
    ") t";

// Stand-alone: only titles related to a note, of a bank; the note's order outer-joined.
const char Q_Impressao_Boleto_Avulsa_Laser_SQL[] =
    BOLETO_COLUNAS_CALCULADAS
    "FROM (" BOLETO_COLUNAS_TITULO
    "c.cgc AS CNPJ_CLIENTE, "
    "tr.codigo_representante AS CODIGO_REPRESENTANTE, "
    "tr.codigo_cliente || '/' || COALESCE(CAST(tr.codigo_representante AS varchar), '') AS CODIGO_CLIENTE_REPRESENTANTE, "
    "CAST(velmo_fin.parcela(tr.sequencial_titulo_receber) AS varchar) AS PARCELA, "
    BOLETO_DESCONTO_ABATIMENTO("")
    "pc.codigo_operacao AS OPERACAO_DAYCOVAL, pc.codigo_cedente AS CODIGO_CEDENTE_DAYCOVAL, "
    "pc.digito_cedente AS DIGITO_CEDENTE_DAYCOVAL "
    "  FROM velmo_fin.titulo_receber tr "
    "  JOIN velmo_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = tr.sequencial_titulo_receber "
    "  JOIN velmo_mat.nota_saida nf ON nf.sequencial_nota_saida = r.sequencial_nota_saida "
    "  LEFT JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = nf.sequencial_pedido "
    "  JOIN velmo_fin.banco b ON b.codigo_banco = tr.codigo_banco "
    BOLETO_JUNCOES("c.endereco_cobranca IS NOT NULL")
    "  LEFT JOIN velmo_fis.empresa ec ON ec.codigo_empresa = emp.codigo_empresa "
    "  LEFT JOIN velmo_fin.parametros_cobranca pc "
    "         ON pc.codigo_empresa = tr.codigo_empresa_local AND pc.sequencial_conta_corrente = ac.sequencial_conta_corrente "
    "        AND pc.id_especie_cobranca = tr.id_especie_cobranca "
    BOLETO_CONDICOES
    BOLETO_CRITERIO_NOTA("nf.sequencial_nota_saida")
    ") t";

// The slip number: the package call, committed by the caller's layer; then what it wrote.
const char GeraNossoNumero_SQL[] =
    "CALL velmo_fin.pkg_titulo_receber__geranossonumero(CAST(:p_sequencial_titulo_receber AS numeric))";
// Has to run after GeraNossoNumero_SQL, since a read before the call would give the earlier number
// or null. The parameter is named 1 here, unlike the named ones of the other statements. An
// unknown title gives no row at all, which is a different result from a row whose number is still
// null.
const char NumeroTituloBanco_SQL[] =
    "SELECT numero_titulo_banco FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = CAST(:1 AS numeric)";

// Gives one row per stored slip, not one per title: GravaBoletoGerado_SQL inserts a new row each
// time, so a title stored twice answers with two rows of 1. Test whether the result is empty and
// read nothing into the number of rows.
const char ExisteBoletoGerado_SQL[] =
    "SELECT 1\n  FROM VELMO_FIN.TITULO_RECEBER_BOLETO\n WHERE SEQUENCIAL_TITULO_RECEBER = CAST(:SEQ_BOLETO AS numeric)";
// The newest slip comes first, and the descending id settles which is newer when two share a
// creation time. There is no LIMIT, so the current slip is the first row and the older ones
// follow. GravaBoletoGerado_SQL fills data_criacao itself, which matters for this order because
// PostgreSQL puts nulls first when sorting downwards.
const char CarregaBoleto_SQL[] =
    "SELECT /*PRG# 0000*/ boleto_impresso, nome_arquivo FROM velmo_fin.titulo_receber_boleto "
    "WHERE sequencial_titulo_receber = CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric) "
    "ORDER BY data_criacao DESC, id_titulo_receber_boleto DESC";

// One statement, so the stored slip and the title's typing line land together or not at all.
const char GravaBoletoGerado_SQL[] =
    "WITH boleto AS (INSERT INTO velmo_fin.titulo_receber_boleto (sequencial_titulo_receber, nome_arquivo, boleto_impresso, "
    "usuario_criacao, data_criacao, origem, valor_boleto, linha_instrucao_1, linha_instrucao_2, linha_instrucao_3, "
    "linha_instrucao_4, linha_instrucao_5, linha_instrucao_6, linha_instrucao_7, linha_instrucao_8, mensagem_completa, "
    "justificativa, qr_code_copia_cola, qr_code_id_location, qr_code_id_tx, qr_code_chave_pix) "
    "VALUES (CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric), :NOME_ARQUIVO, :BOLETO_IMPRESSO, current_user, velmo.sysdate(), "
    ":ORIGEM, CAST(:VALOR_BOLETO AS numeric), :L1, :L2, :L3, :L4, :L5, :L6, :L7, :L8, :MENSAGEM_COMPLETA, :JUSTIFICATIVA, "
    ":QR_CODE_COPIA_COLA, :QR_CODE_ID_LOCATION, :QR_CODE_ID_TX, :QR_CODE_CHAVE_PIX) RETURNING sequencial_titulo_receber) "
    "UPDATE velmo_fin.titulo_receber t SET linha_digitavel_boleto = :LINHA_DIGITAVEL, qr_code_copia_cola = :QR_CODE_COPIA_COLA, "
    "qr_code_id_location = :QR_CODE_ID_LOCATION, qr_code_id_tx = :QR_CODE_ID_TX, qr_code_chave_pix = :QR_CODE_CHAVE_PIX "
    "FROM boleto b WHERE t.sequencial_titulo_receber = b.sequencial_titulo_receber";
// Overwrites the item's slip in place, so only the last print is kept, whereas
// GravaBoletoGerado_SQL adds a row per print. All eight instruction lines are assigned on every
// run: a message of three lines must still bind L4 to L8, and a null bound there clears what an
// earlier print left. An unknown id changes no row and raises no error, so only the affected row
// count tells.
const char AtualizaSerasaPefinItem_SQL[] =
    "UPDATE velmo_fin.serasa_pefin_item SET boleto_impresso = :BOLETO_IMPRESSO, nome_arquivo = :NOME_ARQUIVO, "
    "linha_digitavel = :LINHA_DIGITAVEL, linha_instrucao_1 = :L1, linha_instrucao_2 = :L2, linha_instrucao_3 = :L3, "
    "linha_instrucao_4 = :L4, linha_instrucao_5 = :L5, linha_instrucao_6 = :L6, linha_instrucao_7 = :L7, "
    "linha_instrucao_8 = :L8, local_pagamento = :LOCAL_PAGAMENTO "
    "WHERE id_serasa_pefin_item = CAST(:ID_SERASA_PEFIN_ITEM AS numeric)";

// The look-ups of the observation placeholders: the first related note and order (the lowest
// numbers).
const char NumeroNota_SQL[] =
    "SELECT /*PRG# 9070*/ n.nota_saida FROM velmo_fin.relacionamento_titulo_receber r "
    "JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida "
    "WHERE r.sequencial_titulo_receber = CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric) "
    "ORDER BY n.nota_saida, r.id_relacionamento_titulo_receber LIMIT 1";
// Follows the relation's own order key, so a relation that names only a note does not count, and a
// title with no related order gives no row. With orders 1203 and 1187 the answer is 1187, the same
// lowest number that NUMERO_DOCUMENTO takes in the slip query for numero_documento_boleto 'P'.
// Keep the two rules alike, or the message text and the document number on one slip may name
// different orders.
const char NumeroPedido_SQL[] =
    "SELECT /*PRG# 9070*/ p.numero_pedido FROM velmo_fin.relacionamento_titulo_receber r "
    "JOIN velmo_ven.pedido p ON p.sequencial_pedido = r.sequencial_pedido "
    "WHERE r.sequencial_titulo_receber = CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric) "
    "ORDER BY p.numero_pedido, r.id_relacionamento_titulo_receber LIMIT 1";
// Both codes come from the title row itself, without passing through its relations. The
// stand-alone slip query also takes the representative from the title, but the laser one takes it
// from the order, so for the same title this value can differ from the CODIGO_REPRESENTANTE of the
// laser query.
const char CodigoClienteAgente_SQL[] =
    "SELECT /*PRG# 9070*/ codigo_cliente, codigo_representante FROM velmo_fin.titulo_receber "
    "WHERE sequencial_titulo_receber = CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric)";

// Has no WHERE and so counts on the configuration table holding a single row. BOLETO_JUNCOES
// cross-joins the same table: if it were empty, both slip queries would return nothing, while a
// second row would not double the slips, because no column of it is selected and the inner select
// is DISTINCT.
const char Config_SQL[] = "SELECT /*PRG# 4493*/ calculo_faturamento FROM velmo.config_velmo";

// Each entry repeats the exact name of its constant under the group EdocImpressaoBoleto, so a
// renamed constant must be renamed here as well, and a new statement gets its own line. The
// BOLETO_ fragments have no entry because they are macros that exist only inside the two slip
// queries.
VELMO_SQL_CATALOG(EdocImpressaoBoleto, Q_Impressao_Boleto_Laser_SQL);
// The columns differ slightly from the laser text. TIPO_IMPRESSAO_PLUGBOLETO exists only there, so
// code that serves both queries cannot count on it. CNPJ_CLIENTE is stripped of dots, slash and
// dash in the laser text but comes as stored here, and PARCELA has no fixed '001' for bank 756.
VELMO_SQL_CATALOG(EdocImpressaoBoleto, Q_Impressao_Boleto_Avulsa_Laser_SQL);
// The statement is a CALL with a single input and reads nothing back, which is why the number
// itself needs the separate NumeroTituloBanco_SQL afterwards.
VELMO_SQL_CATALOG(EdocImpressaoBoleto, GeraNossoNumero_SQL);
VELMO_SQL_CATALOG(EdocImpressaoBoleto, NumeroTituloBanco_SQL);
VELMO_SQL_CATALOG(EdocImpressaoBoleto, ExisteBoletoGerado_SQL);
VELMO_SQL_CATALOG(EdocImpressaoBoleto, CarregaBoleto_SQL);
// The insert hands the title key to the update through RETURNING, so the key is bound once. The
// four QR_CODE parameters appear in both halves under the same names, which keeps the stored slip
// and the title on equal values; a field added to one half usually belongs in the other too.
VELMO_SQL_CATALOG(EdocImpressaoBoleto, GravaBoletoGerado_SQL);
VELMO_SQL_CATALOG(EdocImpressaoBoleto, AtualizaSerasaPefinItem_SQL);
VELMO_SQL_CATALOG(EdocImpressaoBoleto, NumeroNota_SQL);
VELMO_SQL_CATALOG(EdocImpressaoBoleto, NumeroPedido_SQL);
VELMO_SQL_CATALOG(EdocImpressaoBoleto, CodigoClienteAgente_SQL);
VELMO_SQL_CATALOG(EdocImpressaoBoleto, Config_SQL);

}  // namespace slips

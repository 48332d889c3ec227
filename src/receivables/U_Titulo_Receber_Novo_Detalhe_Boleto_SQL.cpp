/*
 * Holds the parameterised PostgreSQL text behind a title's slip and behind the making of a
 * complementary or substitute title, as constants whose parameters callers bind by name. For a
 * slip, the title and its settings are read, a registration row is built on the value basis the
 * caller chose, and messages about a title can be stored. For a complementary title, the source
 * row and the split of its number feed the proposal, a CALL creates the title, and the conversion
 * link finds it again. Two macros carry the long shared expressions, so a change in one of them
 * reaches more than one statement.
 */
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace receivables {

// The company is the title's codigo_empresa, not its codigo_empresa_local, so the setting follows
// the former when the two differ. COALESCE turns a null flag into 0, but the inner join gives no
// row at all when the company has no parameters or the title is not found; a caller has to treat
// an empty result apart from a 0. As a const array at namespace scope has internal linkage in C++
// unless it was declared extern before, the header has to stay included ahead of these definitions
// for other units to link to them.
const char BoletoTitulo_ParametrosFinanceiro_SQL[] =
    "SELECT COALESCE(p.enviar_email_boleto, 0) AS ENVIAR_EMAIL_BOLETO "
    "  FROM velmo_fin.titulo_receber t "
    "  JOIN velmo_fin.parametros p ON p.codigo_empresa = t.codigo_empresa "
    " WHERE t.sequencial_titulo_receber = :TITULO_RECEBER";

// The account's own observation when it is set to use it, else the bank's.
const char BoletoTitulo_ObsBanco_SQL[] =
    "SELECT CASE WHEN cc.utiliza_observacao_boleto = 1 THEN cc.observacao_boleto ELSE b.observacao_boleto END "
    "       AS OBSERVACAO_BOLETO "
    "  FROM (SELECT 1 AS um) u "
    "  LEFT JOIN velmo_fin.conta_corrente cc ON cc.sequencial_conta_corrente = CAST(:SEQUENCIAL_CONTA_CORRENTE AS numeric) "
    "  LEFT JOIN velmo_fin.banco b ON b.codigo_banco = CAST(:BANCO AS numeric)";

// The assignor's CNPJ is that of the company owning the account used (the correspondent one first).
const char BoletoTitulo_SolicitaPlugBoleto_SQL[] =
    "SELECT t.sequencial_titulo_receber AS SEQUENCIAL_TITULO_RECEBER, t.valor AS VALOR, "
    "       t.id_integracao_plugboleto AS ID_INTEGRACAO_PLUGBOLETO, e.cgc AS CNPJ "
    "  FROM velmo_fin.titulo_receber t "
    "  LEFT JOIN velmo_fin.conta_corrente cc "
    "         ON cc.sequencial_conta_corrente = COALESCE(t.seq_conta_correspondente, t.sequencial_conta_corrente) "
    "  LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = cc.codigo_empresa "
    " WHERE t.sequencial_titulo_receber = :TITULO_RECEBER";
// Differs from the statement above in leaving out the CNPJ column, and so needs no join to account
// or company; code that reads CNPJ cannot be pointed at this one. VALOR is the stored face value.
// The registration row can carry an open or updated value instead, depending on :OPCAO_VALOR, so
// the two amounts may differ for the same title.
const char BoletoTitulo_SolicitaPlugBoletoComplementar_SQL[] =
    "SELECT t.sequencial_titulo_receber AS SEQUENCIAL_TITULO_RECEBER, t.valor AS VALOR, "
    "       t.id_integracao_plugboleto AS ID_INTEGRACAO_PLUGBOLETO "
    "  FROM velmo_fin.titulo_receber t WHERE t.sequencial_titulo_receber = :TITULO_RECEBER";

// The rebate of the title's value-changing instructions with a numeric complement ("S" subtracts),
// leaving out those the bank is set not to receive.
#define VELMO_DESCONTO_ABATIMENTO                                                                                  \
    "COALESCE((SELECT SUM(CASE WHEN ic.tipo_modificacao = 'S' THEN -1 ELSE 1 END * "                               \
    "                     CAST(COALESCE(NULLIF(replace(replace(it.complemento, ' ', ''), ',', '.'), ''), '0') AS numeric)) " \
    "            FROM velmo_fin.instrucao_titulo it "                                                          \
    "            JOIN velmo_fin.instrucao_cobranca ic ON ic.codigo_instrucao = it.codigo_instrucao "               \
    "           WHERE it.sequencial_titulo_receber = tr.sequencial_titulo_receber "                             \
    "             AND ic.campo_modificacao = 'A' AND ic.tipo_complemento = 'N' "                                \
    "             AND NOT EXISTS (SELECT 1 FROM velmo_fin.instrucao_banco ib "                                   \
    "                              WHERE ib.codigo_banco = tr.codigo_banco "                                    \
    "                                AND ib.codigo_instrucao = it.codigo_instrucao AND ib.nao_enviar = 1)), 0)"
// The alias tr is required, because the macro refers to tr for both the title and its bank. Spaces
// are dropped and the comma becomes a point before the cast, and a blank complement counts as 0:
// "10,50" on an "S" instruction and "3" on one of another type give -10.50 + 3 = -7.50. A title
// without instructions gives 0, while an unknown title gives no row. When the title has no bank,
// the NOT EXISTS finds no exclusion and every matching instruction counts.
const char BoletoTitulo_DescontoAbatimento_SQL[] =
    "SELECT " VELMO_DESCONTO_ABATIMENTO " AS DESCONTO_ABATIMENTO "
    "  FROM velmo_fin.titulo_receber tr WHERE tr.sequencial_titulo_receber = :TITULO_RECEBER";

// The registration row of one open title. :BANCO_COMPLETO 1 pads the bank code to three digits
// and reads the approval; :SO_CO 1 takes only collection species of type "CO".
#define VELMO_PARAMETROS_PLUGBOLETO(PRG)                                                                             \
    "SELECT " PRG " t.*, round(t.VALOR * t.DESCONTO / 100, 2) AS VALOR_DESCONTO, "                                \
    "to_char(t.DATA_VENCIMENTO, 'DDMMYY') AS DATA_VENCIMENTO_HSBC, "                                                 \
    "to_char(t.DATA_VENCIMENTO, 'DDD') || substr(to_char(t.DATA_VENCIMENTO, 'YYYY'), 4, 1) AS VENCIMENTO_JULIANO, " \
    "velmo_fin.pkg_remessa__formata_codigo_cedente(CAST(t.CODIGO_BANCO AS numeric), "                               \
    "    COALESCE(t.CODIGO_CEDENTE, '') || COALESCE(t.DIGITO_CEDENTE, '')) AS CODIGO_CEDENTE_FORMATADO "            \
    "FROM (SELECT tr.sequencial_titulo_receber AS SEQUENCIAL_TITULO_RECEBER, tr.data_emissao AS DATA_EMISSAO, "      \
    "tr.numero_titulo_banco AS NUMERO_TITULO_BANCO, tr.desconto AS DESCONTO, tr.data_desconto AS DATA_DESCONTO, "    \
    "tr.mora_diaria AS MORA_DIARIA, tr.codigo_empresa_local AS EMPRESA_LOCAL, "                                      \
    "tr.id_integracao_plugboleto AS ID_INTEGRACAO_PLUGBOLETO, tr.seq_conta_correspondente AS SEQ_CONTA_CORRESPONDENTE, " \
    "tr.banco_correspondente AS BANCO_CORRESPONDENTE, "                                                              \
    "CAST(COALESCE(CASE b.numero_documento_boleto WHEN 'P' THEN CAST(lp.numero_pedido AS varchar) "                 \
    "                  WHEN 'N' THEN CAST(ln.nota_saida AS varchar) END, tr.numero_titulo) AS varchar) AS NUMERO_TITULO, " \
    "CAST(COALESCE(CASE b.numero_documento_boleto WHEN 'P' THEN CAST(lp.numero_pedido AS varchar) "                 \
    "                  WHEN 'N' THEN CAST(ln.nota_saida AS varchar) END, tr.numero_titulo) AS varchar) AS NUMERO_DOCUMENTO, " \
    "CASE WHEN tr.codigo_banco = 756 THEN '001' ELSE CAST(velmo_fin.parcela(tr.sequencial_titulo_receber) AS varchar) END " \
    "  AS PARCELA, "                                                                                                \
    "CASE WHEN CAST(:OPCAO_VALOR AS integer) = 2 THEN CAST(:DATA_BASE AS timestamp) "                                 \
    "     WHEN e.impressao_vencimento_fat = 'O' THEN tr.data_vencimento_original ELSE tr.data_vencimento END "        \
    "  AS DATA_VENCIMENTO, "                                                                                        \
    "COALESCE(CASE CAST(:OPCAO_VALOR AS integer) WHEN 0 THEN tr.valor "                                              \
    "     WHEN 1 THEN velmo_fin.pkg_titulo_receber__valor_aberto(tr.sequencial_titulo_receber, "                     \
    "            CASE WHEN COALESCE(tr.codigo_indice, 1) = 1 THEN velmo.sysdate() ELSE CAST(:DATA_BASE AS timestamp) END) " \
    "     WHEN 2 THEN velmo_fin.pkg_titulo_receber__valor_atualizado(tr.sequencial_titulo_receber, CAST(:DATA_BASE AS timestamp)) " \
    "     END, 0) AS VALOR, "                                                                                       \
    "round(tr.valor * tr.multa / 100, 2) AS VALOR_MULTA, "                                                           \
    VELMO_DESCONTO_ABATIMENTO " AS DESCONTO_ABATIMENTO, "                                                            \
    "c.razao_social AS RAZAO_SOCIAL, c.razao_social AS NOME_CLIENTE, c.codigo_cliente AS CODIGO_CLIENTE, "          \
    "c.tipo_pessoa AS TIPO_INSCRICAO, CAST(translate(c.cgc, './-', '') AS varchar) AS CNPJ_CLIENTE, "                \
    "COALESCE(c.endereco, '') || ', ' || COALESCE(c.numero, '') || ' - ' || COALESCE(c.bairro, '') AS ENDERECO_BAIRRO_CLIENTE, " \
    "'CEP: ' || COALESCE(c.cep_cobranca, '') || ' - ' || COALESCE(cicob.descricao, '') AS CEP_CIDADE_CLIENTE, "      \
    "CASE WHEN cob.usa THEN c.endereco_cobranca || ', ' || c.numero_cobranca "                                        \
    "     ELSE COALESCE(c.endereco, '') || ', ' || COALESCE(c.numero, '') END AS ENDERECO, "                         \
    "CASE WHEN cob.usa THEN c.bairro_cobranca ELSE c.bairro END AS BAIRRO, "                                          \
    "CAST(regexp_replace(COALESCE(CASE WHEN cob.usa THEN c.cep_cobranca ELSE c.cep END, ''), '[^0-9]', '', 'g') AS varchar) AS CEP, " \
    "ci.uf AS UF, ci.descricao AS CIDADE, "                                                                        \
    "tr.codigo_cliente || '/' || COALESCE(CAST(lp.codigo_representante AS varchar), '') AS CODIGO_CLIENTE_REPRESENTANTE, " \
    "emp.codigo_empresa AS CODIGO_EMPRESA, emp.cgc AS CNPJ, emp.razao_social AS NOME_EMPRESA, "                      \
    "emp.email_financeiro AS EMAIL_FINANCEIRO, "                                                                    \
    "CASE WHEN COALESCE(ect.cep, '') <> '' "                                                                         \
    "     THEN ect.cep || ' - ' || COALESCE(cidect.descricao, '') || ' - ' || COALESCE(cidect.uf, '') "                \
    "     ELSE COALESCE(emp.cep, '') || ' - ' || COALESCE(cidemp.descricao, '') || ' - ' || COALESCE(cidemp.uf, '') END " \
    "  AS COMPLEMENTO_CEDENTE, "                                                                                    \
    "e.id_especie_cobranca AS ID_ESPECIE_COBRANCA, e.valor_minimo AS VALOR_MINIMO_BOLETO, "                          \
    "COALESCE(e.nao_emite_boleto_faturamento, 0) AS NAO_EMITE_BOLETO_FATURAMENTO, e.taxa_adicional AS TAXA_ADICIONAL, " \
    "e.multa AS MULTA, e.codigo_carteira AS CARTEIRA, "                                                             \
    "CASE WHEN c.utiliza_mora_diaria = 1 THEN c.percentual_mora_diaria ELSE e.percentual_mora_diaria END / 100 AS MORA, " \
    "COALESCE(e.tipo_identificador_boleto, 4) AS TIPO_IDENTIFICADOR_BOLETO, "                                        \
    "COALESCE(e.cobranca_registrada, 1) AS COBRANCA_REGISTRADA, "                                                    \
    "ctr.carteira_impressao AS CARTEIRA_IMPRESSAO, ctr.especie_boleto AS ESPECIE_BOLETO, "                           \
    "COALESCE(ctr.tipo_cobranca, 0) AS TIPO_COBRANCA_CARTEIRA, ctr.dias_protesto AS DIAS_PROTESTO, "                 \
    "ctr.codigo_protesto AS \"codigo_protesto\", "                                                                  \
    "CASE WHEN CAST(:BANCO_COMPLETO AS integer) = 1 THEN lpad(CAST(b.codigo_banco AS varchar), 3, '0') "             \
    "     ELSE CAST(b.codigo_banco AS varchar) END AS CODIGO_BANCO, "                                                \
    "CASE WHEN tr.seq_conta_correspondente IS NOT NULL THEN bc.local_pagamento ELSE b.local_pagamento END AS LOCAL_PAGAMENTO, " \
    "ac.nome AS NOME_CEDENTE, ac.imprime_endereco_cedente AS IMPRIME_ENDERECO_CEDENTE, "                               \
    "CASE WHEN ac.imprime_endereco_cedente = 1 "                                                                     \
    "     THEN COALESCE(ac.endereco, '') || ', ' || COALESCE(ac.numero, '') || ' - ' || COALESCE(ac.bairro, '') || ' - ' " \
    "          || COALESCE(cidac.descricao, '') || ' - ' || COALESCE(cidac.uf, '') || ' - CEP ' || COALESCE(ac.cep, '') " \
    "     ELSE COALESCE(ec.endereco, '') || ', ' || COALESCE(ec.numero, '') || ' - ' || COALESCE(ec.bairro, '') END " \
    "  AS ENDERECO_CEDENTE, "                                                                                       \
    "ac.uso_banco_cobranca AS USO_BANCO_COBRANCA, ac.imprime_digito_verificador AS IMPRIME_DIGITO_VERIFICADOR, "     \
    "ac.nosso_numero_regra_padrao AS NOSSO_NUMERO_REGRA_PADRAO, ac.aceite_cobranca AS ACEITE_COBRANCA, "             \
    "ac.codigo_empresa_banco AS CODIGO_EMPRESA_BANCO, ac.identificacao_empresa_cobranca AS IDENTIFICACAO_EMPRESA_COBRANCA, " \
    "ac.sequencial_conta_corrente AS SEQ_CONTA_CORRENTE_DEFAULT, ac.numero_conta AS CONTA_CORRENTE_DEFAULT, "        \
    "ac.digito AS DIGITO_CONTA_CORRENTE_DEFAULT, ac.id_tipo_conta AS TIPO_CONTA, ac.utiliza_cobrebemx AS UTILIZA_COBREBEMX, " \
    "COALESCE(ac.cip, '000') AS CIP, ac.linha_digitavel_recib_pagador AS LINHA_DIGITAVEL_RECIB_PAGADOR, "           \
    "CASE WHEN b.tipo_numeracao_boleto = 'B' THEN b.codigo_empresa_banco ELSE ac.codigo_cedente END AS CODIGO_CEDENTE, " \
    "CASE WHEN b.tipo_numeracao_boleto = 'B' THEN b.digito_empresa_banco ELSE ac.digito_cedente END AS DIGITO_CEDENTE, " \
    "crr.imprime_sacador_avalista AS IMPRIME_SACADOR_AVALISTA, crr.sacador_avalista AS SACADOR_AVALISTA, "           \
    "COALESCE(crr.boleto_responsabilidade, 'B') AS BOLETO_RESPONSABILIDADE, "                                        \
    "COALESCE(bdef.tipo_impressao_plugboleto, 0) AS TIPO_IMPRESSAO_PLUGBOLETO, "                                      \
    "tcc.codigo_convenio_pagamento AS CODIGO_CONVENIO_PAGAMENTO, "                                                   \
    "ln.nota_saida AS NOTA_SAIDA, ln.sequencial_nota_saida AS SEQUENCIAL_NOTA_SAIDA, "                               \
    "lp.codigo_representante AS CODIGO_REPRESENTANTE, icl.complemento AS COMPLEMENTO, "                              \
    "CAST(' ' AS varchar) AS INSTRUCAO, CAST(' ' AS varchar) AS OBSERVACAO_ESPECIE, "                                \
    "CAST('Brasil' AS varchar) AS \"SacadoEnderecoPais\", CAST('true' AS varchar) AS \"hibrido\", "                 \
    "CASE WHEN CAST(:BANCO_COMPLETO AS integer) = 1 THEN "                                                          \
    "  (SELECT h.homologado FROM velmo_fin.homologacao_boleto h "                                                  \
    "    WHERE h.id_especie_cobranca = tr.id_especie_cobranca "                                                    \
    "      AND h.sequencial_conta_corrente = COALESCE(tr.seq_conta_correspondente, tr.sequencial_conta_corrente)) END " \
    "  AS \"conta_homologada\" "                                                                                  \
    "  FROM velmo_fin.titulo_receber tr "                                                                            \
    "  JOIN velmo_fin.especie_cobranca e ON e.id_especie_cobranca = tr.id_especie_cobranca "                         \
    "  JOIN velmo_fin.cliente c ON c.codigo_cliente = tr.codigo_cliente "                                           \
    "  JOIN velmo_fin.banco b ON b.codigo_banco = tr.codigo_banco "                                                 \
    "  LEFT JOIN velmo_fis.empresa emp ON emp.codigo_empresa = tr.codigo_empresa_local "                           \
    "  LEFT JOIN LATERAL (SELECT r.sequencial_pedido, r.sequencial_nota_saida FROM velmo_fin.relacionamento_titulo_receber r " \
    "                      WHERE r.sequencial_titulo_receber = tr.sequencial_titulo_receber "                       \
    "                      ORDER BY r.id_relacionamento_titulo_receber LIMIT 1) rel ON true "                        \
    "  LEFT JOIN velmo_mat.nota_saida ln ON ln.sequencial_nota_saida = rel.sequencial_nota_saida "                   \
    "  LEFT JOIN velmo_ven.pedido lp ON lp.sequencial_pedido = COALESCE(rel.sequencial_pedido, ln.sequencial_pedido) " \
    " CROSS JOIN LATERAL (SELECT COALESCE(trim(c.endereco_cobranca), '') <> '' AND COALESCE(trim(c.numero_cobranca), '') <> '' AS usa) cob " \
    "  LEFT JOIN velmo_fin.cep cp ON cp.cep = CASE WHEN cob.usa THEN c.cep_cobranca ELSE c.cep END "                 \
    "  LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = cp.codigo_cidade "                                          \
    "  LEFT JOIN velmo_fin.cep cpcob ON cpcob.cep = c.cep_cobranca "                                              \
    "  LEFT JOIN velmo_fin.cidade cicob ON cicob.id_cidade = cpcob.codigo_cidade "                                 \
    "  LEFT JOIN velmo_fin.conta_corrente tcc ON tcc.sequencial_conta_corrente = tr.sequencial_conta_corrente "       \
    "  LEFT JOIN velmo_fin.conta_corrente bdef ON bdef.sequencial_conta_corrente = b.sequencial_conta_corrente "     \
    "  LEFT JOIN velmo_fin.conta_corrente ac "                                                                       \
    "         ON ac.sequencial_conta_corrente = COALESCE(tr.sequencial_conta_corrente, b.sequencial_conta_corrente) " \
    "  LEFT JOIN velmo_fin.cep cpac ON cpac.cep = ac.cep "                                                          \
    "  LEFT JOIN velmo_fin.cidade cidac ON cidac.id_cidade = cpac.codigo_cidade "                                  \
    "  LEFT JOIN velmo_fin.conta_corrente crr ON crr.sequencial_conta_corrente = tr.seq_conta_correspondente "       \
    "  LEFT JOIN velmo_fin.agencia agc ON agc.sequencial_agencia = crr.sequencial_agencia "                          \
    "  LEFT JOIN velmo_fin.banco bc ON bc.codigo_banco = agc.codigo_banco "                                          \
    "  LEFT JOIN velmo_fin.carteira ctr ON ctr.codigo_carteira = e.codigo_carteira "                                \
    "  LEFT JOIN velmo_fis.empresa ect ON ect.codigo_empresa = ac.codigo_empresa "                                  \
    "  LEFT JOIN velmo_fin.cep cpect ON cpect.cep = ect.cep "                                                       \
    "  LEFT JOIN velmo_fin.cidade cidect ON cidect.id_cidade = cpect.codigo_cidade "                               \
    "  LEFT JOIN velmo_fin.cep cpemp ON cpemp.cep = emp.cep "                                                       \
    "  LEFT JOIN velmo_fin.cidade cidemp ON cidemp.id_cidade = cpemp.codigo_cidade "                               \
    "  LEFT JOIN velmo_fis.empresa ec "                                                                              \
    "         ON ec.codigo_empresa = CASE WHEN COALESCE(trim(ect.endereco), '') <> '' THEN ect.codigo_empresa ELSE emp.codigo_empresa END " \
    "  LEFT JOIN velmo_fin.instrucao_cliente icl ON icl.codigo_cliente = tr.codigo_cliente "                        \
    " WHERE tr.sequencial_titulo_receber = CAST(:TITULO_RECEBER AS numeric) AND tr.data_baixa IS NULL "              \
    "   AND (CAST(:SO_CO AS integer) = 0 OR e.tipo = 'CO')) t"
// Needs an outer select because its columns derive from aliases the inner one computes.
// :OPCAO_VALOR 0 takes the face value, 1 the open value and 2 the value updated to :DATA_BASE,
// which then also replaces the due date; another option gives 0. VALOR_DESCONTO follows the chosen
// value, so 200.00 at 5 percent gives 10.00, while VALOR_MULTA is worked out on the face value.
// VENCIMENTO_JULIANO puts the last digit of the year after the day of the year: 1 February 2025
// gives 0325.
const char BoletoTitulo_ParametrosPlugBoleto_SQL[] = VELMO_PARAMETROS_PLUGBOLETO("/*PRG# 9070*/");
// Only the leading tag differs from the expansion above, so columns and parameters stay equal. No
// row comes back for a settled title, or for one whose collection species, customer or bank is not
// found, as those joins are inner. ENDERECO, BAIRRO, CEP and the city switch together to the
// billing address, and only when its street and number are both filled. The lateral LIMIT 1 keeps
// the first linked order or invoice, so several links do not repeat the title. An account missing
// on the title falls back to the bank's own for the assignor, but not for the approval lookup.
const char BoletoTitulo_ParametrosPlugBoletoComplementar_SQL[] = VELMO_PARAMETROS_PLUGBOLETO("/*PRG #6085*/");
#undef VELMO_PARAMETROS_PLUGBOLETO
#undef VELMO_DESCONTO_ABATIMENTO

// Reads the columns as stored, with no fallback: a null account stays null here, although the
// registration row would use the bank's. DATA_BAIXA is returned and not filtered on, so a settled
// title is still found; this lets a caller tell "settled" from "does not exist", which the empty
// result of the registration query cannot do. Both the current and the original due date are
// given, since the collection species decides which of them is printed.
const char BoletoTitulo_Titulo_SQL[] =
    "SELECT t.sequencial_titulo_receber, t.codigo_empresa, t.codigo_empresa_local, t.numero_titulo, "
    "       t.numero_titulo_banco, t.data_vencimento, t.data_vencimento_original, t.id_especie_cobranca, "
    "       t.sequencial_conta_corrente, t.seq_conta_correspondente, t.codigo_cliente, t.codigo_banco, "
    "       t.banco_correspondente, t.codigo_empenho, t.data_baixa "
    "  FROM velmo_fin.titulo_receber t WHERE t.sequencial_titulo_receber = :TITULO_RECEBER";

// "PB" when the title's collection species has an online-service agreement, else the account's type.
const char BoletoTitulo_TipoRemessa_SQL[] =
    "SELECT CASE WHEN COALESCE(e.id_convenio_plugboleto, '') <> '' THEN 'PB' ELSE cc.tipo_remessa END "
    "  FROM velmo_fin.titulo_receber t "
    "  LEFT JOIN velmo_fin.especie_cobranca e ON e.id_especie_cobranca = t.id_especie_cobranca "
    "  LEFT JOIN velmo_fin.conta_corrente cc ON cc.sequencial_conta_corrente = t.sequencial_conta_corrente "
    " WHERE t.sequencial_titulo_receber = :TITULO_RECEBER";

// The cast fixes the argument's type, so PostgreSQL resolves the procedure by numeric whatever
// type the driver binds. It is a CALL and not a SELECT on a function, so it has to be run as a
// statement of its own and cannot be joined into one of the queries here.
const char BoletoTitulo_GeraNossoNumero_SQL[] =
    "CALL velmo_fin.pkg_titulo_receber__geranossonumero(CAST(:TITULO_RECEBER AS numeric))";

// The key is drawn from the sequence inside the insert, so the caller binds just the title and the
// message. Each run adds a row: a second message for the same title stands beside the first and
// does not replace it. Sequence values are not given back on a rollback, so gaps in the ids are
// normal and must not be read as lost rows. The title's parameter is :sequencial_titulo_receber
// here, not the :TITULO_RECEBER used by the queries around it.
const char BoletoTitulo_InsereInconsistencia_SQL[] =
    "INSERT INTO velmo_fin.titulo_receb_inconsistencia (id_titulo_receb_inconsistencia, sequencial_titulo_receber, mensagem) "
    "VALUES (nextval('velmo_fin.sq_titulo_receb_inconsistencia'), :sequencial_titulo_receber, :msg)";

// A title's number split by its company's separator ("/" and "-" read as the separator): S just
// after the first separator, E just before the third (-1 without one); L the length of E written
// in decimal.
const char Complementar_NumeroTitulo_SQL[] =
    "SELECT /*PRG #6085*/ "
    "  COALESCE(CAST(NULLIF(regexp_replace(CASE WHEN x.e < x.s THEN substr(x.copia, x.s) "
    "                                           ELSE substr(x.copia, x.s, x.e - x.s + 1) END, '[^0-9]', '', 'g'), '') "
    "                AS numeric), 1) AS PARCELA, "
    "  substr(x.numero_titulo, 1, x.s - length(CAST(x.e AS varchar))) AS PREFIXO, "
    "  CASE WHEN x.e > 0 THEN substr(x.numero_titulo, x.e + 2) ELSE '' END AS SUFIXO "
    "FROM (SELECT y.numero_titulo, y.copia, "
    "             strpos(y.copia, y.sep) + 1 AS s, "
    "             CASE WHEN array_length(y.partes, 1) > 3 "
    "                  THEN length(array_to_string(ARRAY[y.partes[1], y.partes[2], y.partes[3]], y.sep)) ELSE -1 END AS e "
    "        FROM (SELECT z.*, string_to_array(z.copia, z.sep) AS partes "
    "                FROM (SELECT t.numero_titulo, "
    "                             translate(t.numero_titulo, '/-', repeat(COALESCE(p.separador_sufixo_parcela, '-'), 2)) AS copia, "
    "                             COALESCE(p.separador_sufixo_parcela, '-') AS sep "
    "                        FROM velmo_fin.titulo_receber t "
    "                        LEFT JOIN velmo_fin.parametros p ON p.codigo_empresa = t.codigo_empresa "
    "                       WHERE t.sequencial_titulo_receber = :TITULO_RECEBER) z) y) x";
// The same split of any number of the company.
const char Complementar_LocalizaTitulo_SQL[] =
    "SELECT t.sequencial_titulo_receber, t.numero_titulo FROM velmo_fin.titulo_receber t "
    " WHERE t.numero_titulo LIKE :NUMERO_TITULO AND t.codigo_empresa = :CODIGO_EMPRESA "
    "   AND t.codigo_cliente = :CODIGO_CLIENTE AND t.codigo_especie = :CODIGO_ESPECIE "
    " ORDER BY t.sequencial_titulo_receber LIMIT 1";
// An aggregate without GROUP BY returns one row even when nothing matches, so a title with no slip
// reads as 0 and never as an empty result. Whether a generation can still be undone depends on the
// slips of the new title, so that is the title to bind for that question; the source may well have
// slips of its own.
const char Complementar_VerificaBoleto_SQL[] =
    "SELECT count(1) FROM velmo_fin.titulo_receber_boleto b WHERE b.sequencial_titulo_receber = :TITULO_RECEBER";
// :TITULO_RECEBER is the source title here, while the rows returned are the titles it was
// converted into. If source 100 has conversion items leading to 205 and 206, two rows come back,
// 205 first, so a caller after the newest has to go to the last one. An empty result means that no
// destination title exists. The left joins keep a title whose bank, account or issuer is missing
// and leave just the names null. VALOR is stored, but VALOR_ATUALIZADO is worked out for the
// database's current date and can change from one day to the next.
const char Complementar_TituloReceberGerado_SQL[] =
    "SELECT t.sequencial_titulo_receber AS SEQUENCIAL_TITULO_RECEBER, t.codigo_empresa_local AS CODIGO_EMPRESA_LOCAL, "
    "       el.razao_social AS NOME_EMPRESA_LOCAL, t.codigo_empresa AS CODIGO_EMPRESA, em.razao_social AS NOME_EMPRESA, "
    "       t.codigo_especie AS CODIGO_ESPECIE, t.numero_titulo AS NUMERO_TITULO, t.codigo_cliente AS CODIGO_CLIENTE, "
    "       c.razao_social AS NOME_CLIENTE, t.codigo_cliente_emitente AS CODIGO_CLIENTE_EMITENTE, "
    "       ce.razao_social AS NOME_EMITENTE, t.codigo_representante AS CODIGO_REPRESENTANTE, "
    "       t.codigo_empenho AS CODIGO_EMPENHO, t.codigo_objeto_custo AS CODIGO_OBJETO_CUSTO, "
    "       t.id_especie_cobranca AS ID_ESPECIE_COBRANCA, ec.descricao AS ESPECIE_COBRANCA, "
    "       t.codigo_banco AS CODIGO_BANCO, b.nome AS NOME_BANCO, t.sequencial_conta_corrente AS SEQUENCIAL_CONTA_CORRENTE, "
    "       cc.numero_conta AS NUMERO_CONTA, cc.nome AS NOME_CONTA, cc.tipo_remessa AS TIPO_REMESSA, "
    "       t.banco_correspondente AS BANCO_CORRESPONDENTE, t.seq_conta_correspondente AS SEQ_CONTA_CORRESPONDENTE, "
    "       t.codigo_indice AS CODIGO_INDICE, t.data_emissao AS DATA_EMISSAO, "
    "       t.data_vencimento_original AS DATA_VENCIMENTO_ORIGINAL, t.data_vencimento AS DATA_VENCIMENTO, t.valor AS VALOR, "
    "       t.multa AS MULTA, t.mora_diaria AS MORA_DIARIA, t.desconto AS DESCONTO, t.abatimento AS ABATIMENTO, "
    "       velmo_fin.pkg_titulo_receber__valor_atualizado(t.sequencial_titulo_receber, velmo.sysdate()) AS VALOR_ATUALIZADO, "
    "       t.numero_titulo_banco AS NUMERO_TITULO_BANCO, substr(t.observacao, 1, 250) AS OBSERVACAO "
    "  FROM velmo_fin.item_conversao_receber i "
    "  JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_destino "
    "  LEFT JOIN velmo_fis.empresa el ON el.codigo_empresa = t.codigo_empresa_local "
    "  LEFT JOIN velmo_fis.empresa em ON em.codigo_empresa = t.codigo_empresa "
    "  LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = t.codigo_cliente "
    "  LEFT JOIN velmo_fin.cliente ce ON ce.codigo_cliente = t.codigo_cliente_emitente "
    "  LEFT JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca "
    "  LEFT JOIN velmo_fin.banco b ON b.codigo_banco = t.codigo_banco "
    "  LEFT JOIN velmo_fin.conta_corrente cc ON cc.sequencial_conta_corrente = t.sequencial_conta_corrente "
    " WHERE i.sequencial_titulo_origem = :TITULO_RECEBER "
    " ORDER BY t.sequencial_titulo_receber";
// Gives the dialog its starting values in one row, along with the company, customer and species
// that Complementar_LocalizaTitulo_SQL needs to look for a number already taken. CODIGO_ESPECIE
// belongs to that search; ID_ESPECIE_COBRANCA is the collection species, which the description is
// joined on, and the two must not be swapped. The open and the updated amount are both taken at
// the database's current date, so changing the value basis needs no new query, but a settlement
// made meanwhile shows only after the query is run again.
const char Complementar_Origem_SQL[] =
    "SELECT t.sequencial_titulo_receber, t.numero_titulo, t.codigo_empresa, t.codigo_empresa_local, t.codigo_cliente, "
    "       c.razao_social, t.codigo_especie, t.codigo_empenho, t.id_especie_cobranca, ec.descricao AS especie_descricao, "
    "       t.codigo_banco, t.sequencial_conta_corrente, t.banco_correspondente, t.seq_conta_correspondente, "
    "       t.data_vencimento, "
    "       velmo_fin.pkg_titulo_receber__valor_aberto(t.sequencial_titulo_receber, velmo.sysdate()) AS valor_aberto, "
    "       velmo_fin.pkg_titulo_receber__valor_atualizado(t.sequencial_titulo_receber, velmo.sysdate()) AS valor_atualizado "
    "  FROM velmo_fin.titulo_receber t "
    "  LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = t.codigo_cliente "
    "  LEFT JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca "
    " WHERE t.sequencial_titulo_receber = :TITULO_RECEBER";
// Arguments are passed by position, so the order of this list is what counts and not the parameter
// names. :EMPENHO, :ESPECIE, :BANCO and :CONTA are all numeric and stand side by side: swapping
// two of them would raise no type error and would hand the procedure the wrong codes. The casts
// also give a type to an argument bound as null. The call names no output for the new title, so it
// is found afterwards through Complementar_TituloReceberGerado_SQL, with the source title bound.
const char Complementar_Gera_SQL[] =
    "CALL velmo_fin.pkg_titulo_receber__gera_titulo_complementar(CAST(:TITULO AS numeric), CAST(:NUMERO AS varchar), "
    "  CAST(:EMPENHO AS numeric), CAST(:ESPECIE AS numeric), CAST(:BANCO AS numeric), CAST(:CONTA AS numeric), "
    "  CAST(:VENCIMENTO AS timestamp), CAST(:ORIGEM AS varchar), CAST(:TIPO_VALOR AS varchar))";
// The text carries no condition about slips, so the count from Complementar_VerificaBoleto_SQL is
// the means to test for one before this is run. The parameter is :TITULO, as in the generating
// call, and not the :TITULO_RECEBER of the queries.
const char Complementar_Exclui_SQL[] =
    "CALL velmo_fin.pkg_titulo_receber__exclui_titulo_complementar(CAST(:TITULO AS numeric))";
// Returns the bank's name together with its default account, the same column the registration row
// falls back to when a title has no account. An unknown code and a null :BANCO both give no row,
// because a comparison with null is never true; a known bank without a default account gives a row
// with a null second column. The two cases need separate handling.
const char Complementar_Banco_SQL[] =
    "SELECT b.nome, b.sequencial_conta_corrente FROM velmo_fin.banco b WHERE b.codigo_banco = CAST(:BANCO AS numeric)";
// No filter on the type is applied, so a species of any type is found. TIPO is returned for the
// caller to check: with :SO_CO 1 the registration query accepts "CO" alone, and a title given
// another type would then yield no registration row. CODIGO_BANCO may be null, which says that the
// species itself names no bank.
const char Complementar_EspecieCobranca_SQL[] =
    "SELECT e.descricao, e.tipo, e.codigo_banco FROM velmo_fin.especie_cobranca e "
    " WHERE e.id_especie_cobranca = CAST(:ESPECIE AS numeric)";
// Neither expression has an alias, and PostgreSQL names both columns "coalesce", so they have to
// be read by position: the account setting first, the local-company setting second. Reordering
// them would swap the two settings without an error. LIMIT 1 has no ORDER BY, which relies on the
// table holding a single row. The defaults of 0 cover null columns, not an empty table.
const char Complementar_Configuracao_SQL[] =
    "SELECT COALESCE(conta_corrente_titulo_receber, 0), COALESCE(utiliza_empresa_local, 0) FROM velmo.config_velmo LIMIT 1";
// Reads the parameters of the velmo_ven schema, which is a different table from the
// velmo_fin.parametros used for the e-mail flag and the number separator. A null setting becomes
// 0, but a company without a row, or a null :EMPRESA, gives an empty result that the caller has to
// settle itself. The column has no alias, so it is best read by position.
const char Complementar_DescontoAbatimentoBoleto_SQL[] =
    "SELECT COALESCE(desconto_abatimento_boleto, 0) FROM velmo_ven.parametros WHERE codigo_empresa = CAST(:EMPRESA AS numeric)";

// Enters the statements under one group name, each by the name of its constant, so renaming a
// constant means changing its entry too. The three CALL statements, which number, generate and
// exclude titles, have no entry; a new query is not entered by being defined above, it needs its
// own line here.
VELMO_SQL_CATALOG(TituloReceberBoleto, BoletoTitulo_ParametrosFinanceiro_SQL);
VELMO_SQL_CATALOG(TituloReceberBoleto, BoletoTitulo_ObsBanco_SQL);
VELMO_SQL_CATALOG(TituloReceberBoleto, BoletoTitulo_SolicitaPlugBoleto_SQL);
VELMO_SQL_CATALOG(TituloReceberBoleto, BoletoTitulo_SolicitaPlugBoletoComplementar_SQL);
VELMO_SQL_CATALOG(TituloReceberBoleto, BoletoTitulo_DescontoAbatimento_SQL);
VELMO_SQL_CATALOG(TituloReceberBoleto, BoletoTitulo_ParametrosPlugBoleto_SQL);
// Both expansions of the registration macro are entered, since they are separate constants even
// though their text differs only in the tag.
VELMO_SQL_CATALOG(TituloReceberBoleto, BoletoTitulo_ParametrosPlugBoletoComplementar_SQL);
VELMO_SQL_CATALOG(TituloReceberBoleto, BoletoTitulo_Titulo_SQL);
VELMO_SQL_CATALOG(TituloReceberBoleto, BoletoTitulo_TipoRemessa_SQL);
// The one entry that is not a SELECT: running it writes a row and advances a sequence, so code
// that goes through the group cannot assume that each statement just reads.
VELMO_SQL_CATALOG(TituloReceberBoleto, BoletoTitulo_InsereInconsistencia_SQL);
VELMO_SQL_CATALOG(TituloReceberBoleto, Complementar_NumeroTitulo_SQL);
VELMO_SQL_CATALOG(TituloReceberBoleto, Complementar_LocalizaTitulo_SQL);
VELMO_SQL_CATALOG(TituloReceberBoleto, Complementar_VerificaBoleto_SQL);
VELMO_SQL_CATALOG(TituloReceberBoleto, Complementar_TituloReceberGerado_SQL);
VELMO_SQL_CATALOG(TituloReceberBoleto, Complementar_Origem_SQL);
VELMO_SQL_CATALOG(TituloReceberBoleto, Complementar_Banco_SQL);
VELMO_SQL_CATALOG(TituloReceberBoleto, Complementar_EspecieCobranca_SQL);
VELMO_SQL_CATALOG(TituloReceberBoleto, Complementar_Configuracao_SQL);
VELMO_SQL_CATALOG(TituloReceberBoleto, Complementar_DescontoAbatimentoBoleto_SQL);

}  // namespace receivables

/*
 * Holds the SQL text behind the payable-title screens, written for PostgreSQL, and registers
 * statements under TituloPagar with VELMO_SQL_CATALOG. The text is constant: named binds carry the
 * caller's values, and the casts around many of them give an empty bind a type. Reading starts
 * from the title query, whose rows carry the key that the payment-line, settlement, note,
 * conversion, history and advance queries bind. Lookups and search lists serve the fields of a
 * title, and insert, update and delete statements write titles and payment lines back. Binds
 * starting with OLD_ hold the stored key by which a row is found again.
 */
#include "payables/U_Titulo_Pagar_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace payables {

// Each block stands on a line of its own in the outer query and in both halves of the
// sales-order lists, so that one switch restricts the three alike. The P_ columns keep every
// parameter in the text whatever blocks are off.
const char Q_TituloPagar_SQL[] = R"(SELECT /*PRG #4043*/ T.*, T.ID_TITULO_PAGAR AS SEQUENCIAL_TITULO_PAGAR,
  ET.CODIGO_ESPECIE, ET.DESCRICAO AS DESCRICAO_ESPECIE_TITULO,
  CAST(substr(F.RAZAO_SOCIAL, 1, 40) AS varchar(40)) AS FAVORECIDO,
  I.MASCARA, I.CIFRA, I.DESCRICAO AS DESCRICAO_INDICE,
  CASE WHEN K.NACIONAL THEN T.VALOR ELSE T.VALOR * K.CAMBIO END AS VALOR_TITULO,
  to_char(CAST(:HOJE AS timestamp), 'DD/MM/YYYY') || ' - ' || replace(to_char(K.HOJE, 'FM9990.000'), '.', ',') AS COTACAO_DIA,
  V.ATUALIZADO AS VALOR_LIQUIDO,
  CASE WHEN K.NACIONAL THEN V.ATUALIZADO ELSE round(COALESCE(T.VALOR, 0) - V.LIQUIDADO, 2) * K.HOJE END AS VALOR_ATUALIZADO,
  CASE WHEN K.NACIONAL THEN V.ATUALIZADO / NULLIF(K.HOJE, 0) ELSE COALESCE(T.VALOR, 0) - round(V.LIQUIDADO, 2) END
    AS VALOR_ATUALIZADO_DOLAR,
  round(V.LIQUIDADO, 2) AS VALOR_LIQUIDO_DOLAR,
  V.ABERTO AS VALOR_ABERTO,
  CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.CGC ELSE F.CGC END AS CGC_FORNECEDOR,
  CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END AS RAZAO_SOCIAL_FORNECEDOR,
  CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.TIPO_PESSOA ELSE F.TIPO_PESSOA END AS TIPO_PESSOA_FORNECEDOR,
  CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN T.CODIGO_CLIENTE ELSE T.CODIGO_FORNECEDOR END AS CODIGO_CLIENTE_FORNECEDOR,
  CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END AS RAZAO_SOCIAL,
  AP.USUARIO_VISTO, AP.DATA_VISTO, AP.USUARIO_APROVACAO, AP.DATA_APROVACAO, AP.EXISTE_APROVACAO, AP.EXISTE_VISTO,
  F.CODIGO_BANCO AS CODIGO_BANCO_F, F.CODIGO_AGENCIA AS CODIGO_AGENCIA_F, F.DIGITO_AGENCIA AS DIGITO_AGENCIA_F,
  F.CONTA_CORRENTE_FORNECEDOR AS CONTA_CORRENTE_F, F.DIGITO_CONTA_CORRENTE AS DIGITO_CONTA_CORRENTE_F,
  F.NOME_FANTASIA AS NOME_FANTASIA_FORNECEDOR,
  FAV.RAZAO_SOCIAL AS RAZAO_FAVORECIDO,
  E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, EL.RAZAO_SOCIAL AS RAZAO_SOCIAL_LOCAL,
  B.NOME AS NOME_BANCO,
  CASE T.SITUACAO_APROVACAO WHEN 'V' THEN 'Vistado' WHEN 'A' THEN 'Aprovado' WHEN 'R' THEN 'Não Aprovado' ELSE 'Pendente' END
    AS SITUACAO,
  to_char(T.DATA_REDIRECIONAMENTO, 'DD/MM/YYYY HH24:MI:SS') AS DATA_HORA_REDIRECIONAMENTO,
  CASE T.TIPO_DESCONTO WHEN 'P' THEN '%' WHEN 'V' THEN '$' END AS DESC_TIPO_DESCONTO,
  MO.DESCRICAO_MODALIDADE_PAGAMENTO,
  P.CODIGO_BANCO_PAGAMENTO, P.CODIGO_AGENCIA_PAGAMENTO, P.NUMERO_CONTA_PAGAMENTO, P.DOCUMENTO_PAGAMENTO,
  K.CONTRATOS AS CONTRATO_CAMBIO, K.CAMBIO AS VALOR_CAMBIO, K.HOJE AS COTACAO_HOJE,
  T.VALOR AS VALOR_TOTAL,
  OVL.NUMERO_ORDEM_VENDA, OVL.NUMERO_REFERENCIA_FRIGORIFICO, OVL.NUMERO_REFERENCIA_CLIENTE,
  COALESCE(FCT.CGC, FAV.CGC) AS CGC_FAVORECIDO,
  CAST(BF.CODIGO_BANCO AS varchar) || '-' || BF.NOME AS BANCO_FAV,
  CA.AGENCIA || '-' || CA.DIGITO_AGENCIA AS CODIGO_AGENCIA_FAV,
  CA.CONTA || '-' || CA.DIGITO_CONTA AS CONTA_CORRENTE_FAV,
  COALESCE(FCT.TIPO_PESSOA, FAV.TIPO_PESSOA) AS TIPO_PESSOA_FAVORECIDO_CCE,
  CA.CODIGO_BANCO AS CODIGO_BANCO_FAVORECIDO_CCE, CA.AGENCIA AS AGENCIA_FAVORECIDO_CCE,
  CA.DIGITO_AGENCIA AS DIGITO_AGENCIA_CCE, CA.CONTA AS CONTA_FAVORECIDO_CCE, CA.DIGITO_CONTA AS DIGITO_CONTA_FAVORECIDO_CCE,
  CASE WHEN NE.SITUACAO = 'F' THEN 1 ELSE 0 END AS NOTA_ENTRADA_FECHADA,
  CAST(:CHAVE AS numeric) AS P_CHAVE, CAST(:EMPRESA AS numeric) AS P_EMPRESA, CAST(:ABERTO AS varchar) AS P_ABERTO,
  CAST(:LIQUIDADO AS varchar) AS P_LIQUIDADO, CAST(:VENCIDO AS varchar) AS P_VENCIDO, CAST(:USUARIO AS varchar) AS P_USUARIO
FROM VELMO_FIN.TITULO_PAGAR T
JOIN VELMO.EMPRESAS_PERMITIDAS EPE ON EPE.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND EPE.USUARIO = upper(session_user)
JOIN VELMO.EMPRESAS_PERMITIDAS EPL ON EPL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL AND EPL.USUARIO = upper(session_user)
JOIN VELMO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA
JOIN VELMO_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
LEFT JOIN VELMO_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
LEFT JOIN VELMO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
LEFT JOIN VELMO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
LEFT JOIN VELMO_MAT.FORNECEDOR FAV ON FAV.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO
LEFT JOIN VELMO_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
LEFT JOIN VELMO_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO
LEFT JOIN VELMO_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
LEFT JOIN (SELECT MOEDA_NACIONAL FROM VELMO.CONFIG_VELMO ORDER BY ID LIMIT 1) CFG ON TRUE
CROSS JOIN LATERAL (SELECT X.*, CASE WHEN X.NACIONAL THEN 1 WHEN T.ORIGEM = 'T' AND X.CAMBIO_CONTRATO IS NOT NULL
                                     THEN X.CAMBIO_CONTRATO ELSE X.HOJE END AS CAMBIO
                      FROM (SELECT T.CODIGO_INDICE IS NULL OR T.CODIGO_INDICE IS NOT DISTINCT FROM CFG.MOEDA_NACIONAL AS NACIONAL,
                                   CASE WHEN T.CODIGO_INDICE IS NULL OR T.CODIGO_INDICE IS NOT DISTINCT FROM CFG.MOEDA_NACIONAL THEN 1
                                        ELSE velmo_fin.valor_indice(T.CODIGO_INDICE, CAST(:HOJE AS timestamp)) END AS HOJE,
                                   (SELECT count(*) FROM VELMO_FIN.CONTRATO_CAMBIO CC
                                     WHERE CC.SEQUENCIAL_TITULO_PAGAR = T.ID_TITULO_PAGAR) AS CONTRATOS,
                                   (SELECT CC.VALOR_CAMBIO FROM VELMO_FIN.CONTRATO_CAMBIO CC
                                     WHERE CC.ID_CONTRATO_CAMBIO = T.ID_CONTRATO_CAMBIO
                                        OR (T.ID_CONTRATO_CAMBIO IS NULL AND CC.SEQUENCIAL_TITULO_PAGAR = T.ID_TITULO_PAGAR)
                                     ORDER BY CC.ID_CONTRATO_CAMBIO LIMIT 1) AS CAMBIO_CONTRATO
                            OFFSET 0) X) K
LEFT JOIN LATERAL (SELECT max(A.USUARIO) FILTER (WHERE A.TIPO = 'V' AND A.ULTIMA_V) AS USUARIO_VISTO,
                          to_char(max(A.DATA) FILTER (WHERE A.TIPO = 'V'), 'DD/MM/YYYY HH24:MI:SS') AS DATA_VISTO,
                          max(A.USUARIO) FILTER (WHERE A.TIPO = 'A' AND A.ULTIMA_A) AS USUARIO_APROVACAO,
                          to_char(max(A.DATA) FILTER (WHERE A.TIPO = 'A'), 'DD/MM/YYYY HH24:MI:SS') AS DATA_APROVACAO,
                          count(*) FILTER (WHERE A.TIPO = 'A') AS EXISTE_APROVACAO,
                          count(*) FILTER (WHERE A.TIPO = 'V') AS EXISTE_VISTO
                     FROM (SELECT TA.TIPO, TA.USUARIO, TA.DATA,
                                  row_number() OVER (PARTITION BY TA.TIPO ORDER BY TA.DATA DESC, TA.ID_TITULO_PAGAR_APROVACAO DESC) = 1
                                    AS ULTIMA_V,
                                  row_number() OVER (PARTITION BY TA.TIPO ORDER BY TA.DATA DESC, TA.ID_TITULO_PAGAR_APROVACAO DESC) = 1
                                    AS ULTIMA_A
                             FROM VELMO_FIN.TITULO_PAGAR_APROVACAO TA
                            WHERE TA.SEQUENCIAL_TITULO_PAGAR = T.ID_TITULO_PAGAR AND TA.TIPO IN ('A', 'V')) A) AP ON TRUE
LEFT JOIN LATERAL (SELECT CASE WHEN count(DISTINCT M.DESCRICAO_MODALIDADE) > 1 THEN 'DIVERSAS'
                               ELSE max(M.DESCRICAO_MODALIDADE) END AS DESCRICAO_MODALIDADE_PAGAMENTO
                     FROM VELMO_FIN.TITULO_PAGAR_MODALIDADE M WHERE M.SEQUENCIAL_TITULO_PAGAR = T.ID_TITULO_PAGAR) MO ON TRUE
LEFT JOIN LATERAL (SELECT COALESCE(SUM(PT.VALOR) FILTER (WHERE PT.DATA_PAGAMENTO IS NULL
                                    OR PT.DATA_PAGAMENTO < CAST(:HOJE AS timestamp) + interval '1 day'), 0) AS PAGO,
                          CASE WHEN count(*) = 0 THEN NULL WHEN count(DISTINCT COALESCE(AG.CODIGO_BANCO, 0)) > 1 THEN 'DIVERSOS'
                               ELSE CAST(max(COALESCE(AG.CODIGO_BANCO, 0)) AS varchar) END AS CODIGO_BANCO_PAGAMENTO,
                          CASE WHEN count(*) = 0 THEN NULL WHEN count(DISTINCT COALESCE(AG.NUMERO_AGENCIA, '0')) > 1 THEN 'DIVERSAS'
                               ELSE max(COALESCE(AG.NUMERO_AGENCIA, '0')) END AS CODIGO_AGENCIA_PAGAMENTO,
                          CASE WHEN count(*) = 0 THEN NULL WHEN count(DISTINCT COALESCE(CCB.NUMERO_CONTA, '0')) > 1 THEN 'DIVERSAS'
                               ELSE max(COALESCE(CCB.NUMERO_CONTA, '0')) END AS NUMERO_CONTA_PAGAMENTO,
                          CASE WHEN count(*) = 0 THEN NULL WHEN count(DISTINCT '(' || COALESCE(MB.CODIGO_ESPECIE_MOVIMENTO, '') || ') ' || COALESCE(CAST(MB.DOCUMENTO AS varchar), '0')) > 1
                               THEN 'DIVERSOS'
                               ELSE max('(' || COALESCE(MB.CODIGO_ESPECIE_MOVIMENTO, '') || ') ' || COALESCE(CAST(MB.DOCUMENTO AS varchar), '0')) END
                            AS DOCUMENTO_PAGAMENTO
                     FROM VELMO_FIN.PAGAMENTO_TITULO PT
                     LEFT JOIN VELMO_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = PT.SEQUENCIAL_MOVIMENTO_BANCARIO
                     LEFT JOIN VELMO_FIN.CONTA_CORRENTE CCB ON CCB.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
                     LEFT JOIN VELMO_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CCB.SEQUENCIAL_AGENCIA
                    WHERE PT.SEQUENCIAL_TITULO_PAGAR = T.ID_TITULO_PAGAR
                   ) P ON TRUE
CROSS JOIN LATERAL (SELECT W.ABERTO, W.ATUALIZADO, P.PAGO AS LIQUIDADO
                      FROM velmo_fin.pkg_titulo_pagar__valores(T.VALOR, T.DESPESAS, T.VALOR_JUROS, T.ABATIMENTO, T.MULTA,
                             T.MORA_DIARIA, T.DATA_VENCIMENTO, T.DATA_BAIXA, P.PAGO, CAST(:HOJE AS timestamp)) W) V
LEFT JOIN VELMO_FIN.CONTA_CORRENTE_ENTIDADE CCT ON CCT.ID_CONTA_CORRENTE_ENTIDADE = T.ID_CONTA_CORRENTE_ENTIDADE
LEFT JOIN LATERAL (SELECT S.CGC, S.TIPO_PESSOA, S.CODIGO_BANCO FROM VELMO_MAT.FORNECEDOR S
                    WHERE S.ID_ENTIDADE = CCT.ID_ENTIDADE_FAVORECIDO ORDER BY S.CODIGO_FORNECEDOR LIMIT 1) FCT ON TRUE
LEFT JOIN LATERAL (SELECT X.CODIGO_BANCO, X.AGENCIA, X.DIGITO_AGENCIA, X.CONTA, X.DIGITO_CONTA
                     FROM VELMO_FIN.CONTA_CORRENTE_ENTIDADE X WHERE X.ID_ENTIDADE = FAV.ID_ENTIDADE AND X.ATIVA = 1
                    ORDER BY X.ID_CONTA_CORRENTE_ENTIDADE LIMIT 1) CCE ON TRUE
CROSS JOIN LATERAL (SELECT COALESCE(CCT.CODIGO_BANCO, CCE.CODIGO_BANCO, FAV.CODIGO_BANCO) AS CODIGO_BANCO,
                           COALESCE(CCT.AGENCIA, CCE.AGENCIA, FAV.CODIGO_AGENCIA) AS AGENCIA,
                           COALESCE(CCT.DIGITO_AGENCIA, CCE.DIGITO_AGENCIA, FAV.DIGITO_AGENCIA) AS DIGITO_AGENCIA,
                           COALESCE(CCT.CONTA, CCE.CONTA, FAV.CONTA_CORRENTE_FORNECEDOR) AS CONTA,
                           COALESCE(CCT.DIGITO_CONTA, CCE.DIGITO_CONTA, FAV.DIGITO_CONTA_CORRENTE) AS DIGITO_CONTA) CA
LEFT JOIN VELMO_FIN.BANCO BF ON BF.CODIGO_BANCO = CA.CODIGO_BANCO
LEFT JOIN (SELECT L.ID_TITULO_PAGAR,
                  substr(string_agg(DISTINCT CAST(L.NUMERO_ORDEM_VENDA AS varchar), ', '), 1, 100) AS NUMERO_ORDEM_VENDA,
                  substr(string_agg(DISTINCT L.NUMERO_REFERENCIA_FRIGORIFICO, ', '), 1, 100) AS NUMERO_REFERENCIA_FRIGORIFICO,
                  substr(string_agg(DISTINCT L.NUMERO_REFERENCIA_CLIENTE, ', '), 1, 100) AS NUMERO_REFERENCIA_CLIENTE
             FROM (SELECT T.ID_TITULO_PAGAR, OV.NUMERO_ORDEM_VENDA, OV.NUMERO_REFERENCIA_FRIGORIFICO, OV.NUMERO_REFERENCIA_CLIENTE
                     FROM VELMO_FIN.TITULO_PAGAR T
                     JOIN VELMO_MAT.NOTA_ENTRADA_INVOICE NI ON NI.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
                     JOIN VELMO_VEN.CONTAINER CT ON CT.ID_INVOICE = NI.ID_INVOICE
                     JOIN VELMO_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = CT.ID_ORDEM_VENDA
                    WHERE 1 = 1
/*CRITERIO-U(I)*/ AND T.USUARIO_CRIACAO = CAST(:USUARIO AS varchar) /*CRITERIO-U(F)*/
/*CRITERIO-U2(I)*/ AND EXISTS (SELECT 1 FROM VELMO_FIN.ESPECIE_TITULO_USUARIO EU WHERE EU.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND EU.USUARIO = CAST(:USUARIO AS varchar)) /*CRITERIO-U2(F)*/
/*CRITERIO-E(I)*/ AND T.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric) /*CRITERIO-E(F)*/
/*CRITERIO-A(I)*/ AND T.DATA_BAIXA IS NULL /*CRITERIO-A(F)*/
/*CRITERIO-B(I)*/ AND T.DATA_VENCIMENTO >= CAST(:HOJE AS timestamp) /*CRITERIO-B(F)*/
/*CRITERIO-C(I)*/ AND T.DATA_VENCIMENTO < CAST(:HOJE AS timestamp) /*CRITERIO-C(F)*/
/*CRITERIO-D(I)*/ AND T.DATA_BAIXA > TIMESTAMP '1500-01-01' /*CRITERIO-D(F)*/
/*CRITERIO-F(I)*/ AND (T.DATA_VENCIMENTO >= CAST(:HOJE AS timestamp) OR T.DATA_BAIXA > TIMESTAMP '1500-01-01') /*CRITERIO-F(F)*/
/*CRITERIO-01(I)*/ AND T.ID_TITULO_PAGAR = CAST(:CHAVE AS numeric) /*CRITERIO-01(F)*/
                   UNION
                   SELECT T.ID_TITULO_PAGAR, OV.NUMERO_ORDEM_VENDA, OV.NUMERO_REFERENCIA_FRIGORIFICO, OV.NUMERO_REFERENCIA_CLIENTE
                     FROM VELMO_FIN.TITULO_PAGAR T
                     JOIN VELMO_MAT.VENCIMENTOS_NOTA VN ON VN.SEQUENCIAL_TITULO_PAGAR = T.ID_TITULO_PAGAR
                     JOIN VELMO_MAT.NOTA_ENTRADA_INVOICE NI ON NI.SEQUENCIAL_NOTA_ENTRADA = VN.SEQUENCIAL_NOTA_ENTRADA
                     JOIN VELMO_VEN.CONTAINER CT ON CT.ID_INVOICE = NI.ID_INVOICE
                     JOIN VELMO_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = CT.ID_ORDEM_VENDA
                    WHERE 1 = 1
/*CRITERIO-U(I)*/ AND T.USUARIO_CRIACAO = CAST(:USUARIO AS varchar) /*CRITERIO-U(F)*/
/*CRITERIO-U2(I)*/ AND EXISTS (SELECT 1 FROM VELMO_FIN.ESPECIE_TITULO_USUARIO EU WHERE EU.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND EU.USUARIO = CAST(:USUARIO AS varchar)) /*CRITERIO-U2(F)*/
/*CRITERIO-E(I)*/ AND T.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric) /*CRITERIO-E(F)*/
/*CRITERIO-A(I)*/ AND T.DATA_BAIXA IS NULL /*CRITERIO-A(F)*/
/*CRITERIO-B(I)*/ AND T.DATA_VENCIMENTO >= CAST(:HOJE AS timestamp) /*CRITERIO-B(F)*/
/*CRITERIO-C(I)*/ AND T.DATA_VENCIMENTO < CAST(:HOJE AS timestamp) /*CRITERIO-C(F)*/
/*CRITERIO-D(I)*/ AND T.DATA_BAIXA > TIMESTAMP '1500-01-01' /*CRITERIO-D(F)*/
/*CRITERIO-F(I)*/ AND (T.DATA_VENCIMENTO >= CAST(:HOJE AS timestamp) OR T.DATA_BAIXA > TIMESTAMP '1500-01-01') /*CRITERIO-F(F)*/
/*CRITERIO-01(I)*/ AND T.ID_TITULO_PAGAR = CAST(:CHAVE AS numeric) /*CRITERIO-01(F)*/
                  ) L
            GROUP BY L.ID_TITULO_PAGAR) OVL ON OVL.ID_TITULO_PAGAR = T.ID_TITULO_PAGAR
WHERE 1 = 1
/*CRITERIO-U(I)*/ AND T.USUARIO_CRIACAO = CAST(:USUARIO AS varchar) /*CRITERIO-U(F)*/
/*CRITERIO-U2(I)*/ AND EXISTS (SELECT 1 FROM VELMO_FIN.ESPECIE_TITULO_USUARIO EU WHERE EU.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND EU.USUARIO = CAST(:USUARIO AS varchar)) /*CRITERIO-U2(F)*/
/*CRITERIO-E(I)*/ AND T.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric) /*CRITERIO-E(F)*/
/*CRITERIO-A(I)*/ AND T.DATA_BAIXA IS NULL /*CRITERIO-A(F)*/
/*CRITERIO-B(I)*/ AND T.DATA_VENCIMENTO >= CAST(:HOJE AS timestamp) /*CRITERIO-B(F)*/
/*CRITERIO-C(I)*/ AND T.DATA_VENCIMENTO < CAST(:HOJE AS timestamp) /*CRITERIO-C(F)*/
/*CRITERIO-D(I)*/ AND T.DATA_BAIXA > TIMESTAMP '1500-01-01' /*CRITERIO-D(F)*/
/*CRITERIO-F(I)*/ AND (T.DATA_VENCIMENTO >= CAST(:HOJE AS timestamp) OR T.DATA_BAIXA > TIMESTAMP '1500-01-01') /*CRITERIO-F(F)*/
/*CRITERIO-01(I)*/ AND T.ID_TITULO_PAGAR = CAST(:CHAVE AS numeric) /*CRITERIO-01(F)*/
ORDER BY T.DATA_VENCIMENTO, T.ID_TITULO_PAGAR)";

// The companies the user may use, "(01) name", and "<Todas>" as 0, by that text.
const char Q_Empresa_SQL[] =
    "SELECT /*PRG #4043*/ X.CODIGO_EMPRESA, X.RAZAO_SOCIAL FROM (SELECT 0 AS CODIGO_EMPRESA, '<Todas>' AS RAZAO_SOCIAL "
    "UNION ALL SELECT E.CODIGO_EMPRESA, '(' || to_char(E.CODIGO_EMPRESA, 'FM09') || ') ' || E.RAZAO_SOCIAL "
    "FROM VELMO_FIS.EMPRESA E WHERE velmo.permissao_empresa(E.CODIGO_EMPRESA) = 1) X ORDER BY X.RAZAO_SOCIAL COLLATE \"C\"";

// Both statements store empty amounts as 0, an empty bank number as "." and the dates by the
// day; the insert also turns an empty document value into 0 and the update an empty exchange
// rate. The key, the creator, the note, the advance and the load are written once.
const char Upd_TituloPagar_Insert_SQL[] =
    "INSERT /*PRG #4043*/ INTO VELMO_FIN.TITULO_PAGAR (ID_TITULO_PAGAR, CODIGO_EMPENHO, CODIGO_FORNECEDOR, DATA_EMISSAO, "
    "DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO, MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO, "
    "SEQUENCIAL_ESPECIE_TITULO, ORIGEM, ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO, "
    "CODIGO_OBJETO_CUSTO, CODIGO_BANCO, DESCONTO_DIARIO, JUROS_MULTA, JUROS_MORA, CODIGO_USUARIO, ID_CONTRATO, VALOR_JUROS, "
    "OBSERVACAO, USUARIO_CRIACAO, CODIGO_EMPRESA_LOCAL, MODALIDADE_PAGAMENTO, CAMPO_LIVRE, CODIGO_AGENCIA_FORNECEDOR, "
    "DIGITO_AGENCIA_FORNECEDOR, CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR, TIPO_DOCUMENTO, "
    "FINALIDADE_DOC, TIPO_CONTA, INSTRUCAO, CARTEIRA, FATOR_VENCIMENTO, DIGITO_CODIGO_BARRA, NOSSO_NUMERO, "
    "RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_CPF_FAVORECIDO, VALOR_DOCUMENTO, VALOR_CARTEIRA, DOCUMENTO, "
    "TAXA_BOLETO, TIPO_DESCONTO, SEQUENCIAL_NOTA_ENTRADA, DATA_FECHAMENTO_CAMBIO, VALOR_FECHAMENTO_CAMBIO, "
    "COMPRA_GADO_APROVADA, ID_BOLETIM_OCORRENCIA_DEV, ID_BOLETIM_OCORRENCIA_GNRE, SEQUENCIAL_TRIBUTACAO_ENTRADA, "
    "CODIGO_FAVORECIDO, ID_CTE_VIAGEM, ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_ROMANEIO, OBSERVACAO_PAGFOR, "
    "ID_CONTA_CORRENTE_ENTIDADE, ID_CONTRATO_CAMBIO, ID_ORDEM_VENDA, PARCELA, USUARIO) VALUES ("
    "CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric), CAST(:CODIGO_EMPENHO AS numeric), CAST(:CODIGO_FORNECEDOR AS numeric), "
    "date_trunc('day', CAST(:DATA_EMISSAO AS timestamp)), date_trunc('day', CAST(:DATA_VENCIMENTO_ORIGINAL AS timestamp)), "
    "date_trunc('day', CAST(:DATA_VENCIMENTO AS timestamp)), CAST(:VALOR AS numeric), CAST(:NUMERO_TITULO AS varchar), "
    "COALESCE(CAST(:MULTA AS numeric), 0), COALESCE(CAST(:MORA_DIARIA AS numeric), 0), CAST(:DESCONTO AS numeric), "
    "date_trunc('day', CAST(:DATA_DESCONTO AS timestamp)), CAST(:SEQUENCIAL_ESPECIE_TITULO AS numeric), "
    "CAST(:ORIGEM AS varchar), COALESCE(CAST(:ABATIMENTO AS numeric), 0), COALESCE(CAST(:DESPESAS AS numeric), 0), "
    "CAST(:CODIGO_EMPRESA AS numeric), CAST(:CODIGO_INDICE AS numeric), COALESCE(CAST(:NUMERO_TITULO_BANCO AS varchar), '.'), "
    "CAST(:CODIGO_OBJETO_CUSTO AS numeric), CAST(:CODIGO_BANCO AS numeric), COALESCE(CAST(:DESCONTO_DIARIO AS numeric), 0), "
    "COALESCE(CAST(:JUROS_MULTA AS numeric), 0), COALESCE(CAST(:JUROS_MORA AS numeric), 0), CAST(:CODIGO_USUARIO AS numeric), "
    "CAST(:ID_CONTRATO AS numeric), COALESCE(CAST(:VALOR_JUROS AS numeric), 0), CAST(:OBSERVACAO AS varchar), "
    "CAST(:USUARIO_CRIACAO AS varchar), CAST(:CODIGO_EMPRESA_LOCAL AS numeric), CAST(:MODALIDADE_PAGAMENTO AS varchar), "
    "CAST(:CAMPO_LIVRE AS varchar), CAST(:CODIGO_AGENCIA_FORNECEDOR AS varchar), CAST(:DIGITO_AGENCIA_FORNECEDOR AS varchar), "
    "CAST(:CODIGO_BANCO_FORNECEDOR AS numeric), CAST(:CONTA_CORRENTE_FORNECEDOR AS varchar), "
    "CAST(:DIGITO_CONTA_FORNECEDOR AS varchar), CAST(:TIPO_DOCUMENTO AS varchar), CAST(:FINALIDADE_DOC AS varchar), "
    "CAST(:TIPO_CONTA AS varchar), CAST(:INSTRUCAO AS varchar), CAST(:CARTEIRA AS varchar), CAST(:FATOR_VENCIMENTO AS numeric), "
    "CAST(:DIGITO_CODIGO_BARRA AS varchar), CAST(:NOSSO_NUMERO AS varchar), CAST(:RAZAO_SOCIAL_FAVORECIDO AS varchar), "
    "CAST(:TIPO_PESSOA_FAVORECIDO AS varchar), CAST(:CNPJ_CPF_FAVORECIDO AS varchar), COALESCE(CAST(:VALOR_DOCUMENTO AS numeric), 0), "
    "CAST(:VALOR_CARTEIRA AS numeric), CAST(:DOCUMENTO AS varchar), CAST(:TAXA_BOLETO AS numeric), CAST(:TIPO_DESCONTO AS varchar), "
    "CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), CAST(:DATA_FECHAMENTO_CAMBIO AS timestamp), "
    "CAST(:VALOR_FECHAMENTO_CAMBIO AS numeric), CAST(:COMPRA_GADO_APROVADA AS numeric), CAST(:ID_BOLETIM_OCORRENCIA_DEV AS numeric), "
    "CAST(:ID_BOLETIM_OCORRENCIA_GNRE AS numeric), CAST(:SEQUENCIAL_TRIBUTACAO_ENTRADA AS numeric), "
    "CAST(:CODIGO_FAVORECIDO AS numeric), CAST(:ID_CTE_VIAGEM AS numeric), CAST(:ID_ADIANTAMENTO_FORNECEDOR AS numeric), "
    "CAST(:SEQUENCIAL_ROMANEIO AS numeric), CAST(:OBSERVACAO_PAGFOR AS varchar), CAST(:ID_CONTA_CORRENTE_ENTIDADE AS numeric), "
    "CAST(:ID_CONTRATO_CAMBIO AS numeric), CAST(:ID_ORDEM_VENDA AS numeric), COALESCE(CAST(:PARCELA AS numeric), 1), "
    "CAST(:USUARIO_CRIACAO AS varchar))";
// The row is written back whole: a null bind clears its column, or stores 0 or "." where a
// COALESCE stands, so the caller binds the current value of each field whether it changed or not.
// USUARIO_CRIACAO is written again from its bind. CODIGO_USUARIO, USUARIO, PARCELA,
// SEQUENCIAL_NOTA_ENTRADA, ID_ADIANTAMENTO_FORNECEDOR and SEQUENCIAL_ROMANEIO appear in the insert
// but not here, so this statement leaves them as they are; the note link is emptied by
// Upd_DesvinculaNotaTitulo_SQL.
const char Upd_TituloPagar_Modify_SQL[] =
    "UPDATE /*PRG #4043*/ VELMO_FIN.TITULO_PAGAR SET CODIGO_EMPENHO = CAST(:CODIGO_EMPENHO AS numeric), "
    "CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS numeric), DATA_EMISSAO = date_trunc('day', CAST(:DATA_EMISSAO AS timestamp)), "
    "DATA_VENCIMENTO_ORIGINAL = date_trunc('day', CAST(:DATA_VENCIMENTO_ORIGINAL AS timestamp)), "
    "DATA_VENCIMENTO = date_trunc('day', CAST(:DATA_VENCIMENTO AS timestamp)), VALOR = CAST(:VALOR AS numeric), "
    "NUMERO_TITULO = CAST(:NUMERO_TITULO AS varchar), MULTA = COALESCE(CAST(:MULTA AS numeric), 0), "
    "MORA_DIARIA = COALESCE(CAST(:MORA_DIARIA AS numeric), 0), DESCONTO = CAST(:DESCONTO AS numeric), "
    "DATA_DESCONTO = date_trunc('day', CAST(:DATA_DESCONTO AS timestamp)), "
    "SEQUENCIAL_ESPECIE_TITULO = CAST(:SEQUENCIAL_ESPECIE_TITULO AS numeric), ORIGEM = CAST(:ORIGEM AS varchar), "
    "ABATIMENTO = COALESCE(CAST(:ABATIMENTO AS numeric), 0), DESPESAS = COALESCE(CAST(:DESPESAS AS numeric), 0), "
    "CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric), CODIGO_INDICE = CAST(:CODIGO_INDICE AS numeric), "
    "NUMERO_TITULO_BANCO = COALESCE(CAST(:NUMERO_TITULO_BANCO AS varchar), '.'), "
    "CODIGO_OBJETO_CUSTO = CAST(:CODIGO_OBJETO_CUSTO AS numeric), CODIGO_BANCO = CAST(:CODIGO_BANCO AS numeric), "
    "DESCONTO_DIARIO = COALESCE(CAST(:DESCONTO_DIARIO AS numeric), 0), JUROS_MULTA = COALESCE(CAST(:JUROS_MULTA AS numeric), 0), "
    "JUROS_MORA = COALESCE(CAST(:JUROS_MORA AS numeric), 0), ID_CONTRATO = CAST(:ID_CONTRATO AS numeric), "
    "VALOR_JUROS = COALESCE(CAST(:VALOR_JUROS AS numeric), 0), OBSERVACAO = CAST(:OBSERVACAO AS varchar), "
    "USUARIO_CRIACAO = CAST(:USUARIO_CRIACAO AS varchar), CODIGO_EMPRESA_LOCAL = CAST(:CODIGO_EMPRESA_LOCAL AS numeric), "
    "MODALIDADE_PAGAMENTO = CAST(:MODALIDADE_PAGAMENTO AS varchar), CAMPO_LIVRE = CAST(:CAMPO_LIVRE AS varchar), "
    "CODIGO_AGENCIA_FORNECEDOR = CAST(:CODIGO_AGENCIA_FORNECEDOR AS varchar), "
    "DIGITO_AGENCIA_FORNECEDOR = CAST(:DIGITO_AGENCIA_FORNECEDOR AS varchar), "
    "CODIGO_BANCO_FORNECEDOR = CAST(:CODIGO_BANCO_FORNECEDOR AS numeric), "
    "CONTA_CORRENTE_FORNECEDOR = CAST(:CONTA_CORRENTE_FORNECEDOR AS varchar), "
    "DIGITO_CONTA_FORNECEDOR = CAST(:DIGITO_CONTA_FORNECEDOR AS varchar), TIPO_DOCUMENTO = CAST(:TIPO_DOCUMENTO AS varchar), "
    "FINALIDADE_DOC = CAST(:FINALIDADE_DOC AS varchar), TIPO_CONTA = CAST(:TIPO_CONTA AS varchar), "
    "INSTRUCAO = CAST(:INSTRUCAO AS varchar), CARTEIRA = CAST(:CARTEIRA AS varchar), "
    "FATOR_VENCIMENTO = CAST(:FATOR_VENCIMENTO AS numeric), DIGITO_CODIGO_BARRA = CAST(:DIGITO_CODIGO_BARRA AS varchar), "
    "NOSSO_NUMERO = CAST(:NOSSO_NUMERO AS varchar), RAZAO_SOCIAL_FAVORECIDO = CAST(:RAZAO_SOCIAL_FAVORECIDO AS varchar), "
    "TIPO_PESSOA_FAVORECIDO = CAST(:TIPO_PESSOA_FAVORECIDO AS varchar), CNPJ_CPF_FAVORECIDO = CAST(:CNPJ_CPF_FAVORECIDO AS varchar), "
    "VALOR_DOCUMENTO = CAST(:VALOR_DOCUMENTO AS numeric), VALOR_CARTEIRA = CAST(:VALOR_CARTEIRA AS numeric), "
    "DOCUMENTO = CAST(:DOCUMENTO AS varchar), TAXA_BOLETO = CAST(:TAXA_BOLETO AS numeric), "
    "TIPO_DESCONTO = CAST(:TIPO_DESCONTO AS varchar), DATA_FECHAMENTO_CAMBIO = CAST(:DATA_FECHAMENTO_CAMBIO AS timestamp), "
    "VALOR_FECHAMENTO_CAMBIO = COALESCE(CAST(:VALOR_FECHAMENTO_CAMBIO AS numeric), 0), "
    "COMPRA_GADO_APROVADA = CAST(:COMPRA_GADO_APROVADA AS numeric), "
    "ID_BOLETIM_OCORRENCIA_DEV = CAST(:ID_BOLETIM_OCORRENCIA_DEV AS numeric), "
    "ID_BOLETIM_OCORRENCIA_GNRE = CAST(:ID_BOLETIM_OCORRENCIA_GNRE AS numeric), "
    "SEQUENCIAL_TRIBUTACAO_ENTRADA = CAST(:SEQUENCIAL_TRIBUTACAO_ENTRADA AS numeric), "
    "CODIGO_FAVORECIDO = CAST(:CODIGO_FAVORECIDO AS numeric), ID_CTE_VIAGEM = CAST(:ID_CTE_VIAGEM AS numeric), "
    "OBSERVACAO_PAGFOR = CAST(:OBSERVACAO_PAGFOR AS varchar), "
    "ID_CONTA_CORRENTE_ENTIDADE = CAST(:ID_CONTA_CORRENTE_ENTIDADE AS numeric), "
    "ID_CONTRATO_CAMBIO = CAST(:ID_CONTRATO_CAMBIO AS numeric), ID_ORDEM_VENDA = CAST(:ID_ORDEM_VENDA AS numeric) "
    "WHERE ID_TITULO_PAGAR = CAST(:OLD_SEQUENCIAL_TITULO_PAGAR AS numeric)";
// Matches on the key alone, with no condition on approval or settlement, so any such check has to
// run before it. A key that matches no row deletes nothing and raises no error; the count of
// affected rows is what tells the caller the difference.
const char Upd_TituloPagar_Delete_SQL[] =
    "DELETE /*PRG #4043*/ FROM VELMO_FIN.TITULO_PAGAR WHERE ID_TITULO_PAGAR = CAST(:OLD_SEQUENCIAL_TITULO_PAGAR AS numeric)";

// Whether titles already approved or seen may still be changed in a company.
const char Q_BloqueiaAlteracaoTitulo_SQL[] =
    "SELECT /*PRG #4043*/ P.ALTERA_TITULO_PAGAR FROM VELMO_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)";
// The rebate a title's occurrences make up; a complement that is no number adds nothing.
const char Q_Ocorrencias_SQL[] =
    "SELECT /*PRG #4043*/ COALESCE(SUM(CASE WHEN trim(H.COMPLEMENTO) ~ '^-?[0-9]+([.,][0-9]+)?$' "
    "THEN CAST(replace(trim(H.COMPLEMENTO), ',', '.') AS numeric) END), 0) AS VALOR "
    "FROM VELMO_FIN.HISTORICO_OCORRENCIA H JOIN VELMO_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR "
    "WHERE H.SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric) AND O.TIPO_COMPLEMENTO = 'N' "
    "AND O.CAMPO_MODIFICACAO = 'A' AND O.TIPO_MODIFICACAO = 'A' AND O.ATUALIZA_TITULO = 1";
// A count gives one row in every case, so the caller tests the number and not the presence of a
// row: 0 means the session's user may not use the company. A null company also counts 0, because
// the comparison is then never true. The session name is raised to upper case and the stored one
// is not, so USUARIO has to be stored in upper case to match.
const char Q_ValidaEmpresa_SQL[] =
    "SELECT /*PRG #4043*/ count(*) AS QTDE FROM VELMO.EMPRESAS_PERMITIDAS P "
    "WHERE P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric) AND P.USUARIO = upper(session_user)";
// The employee row of a user: whether he sees every title.
const char Q_FuncionarioTituloPagar_SQL[] =
    "SELECT /*PRG #4043*/ F.VISUALIZAR_TITULO_PAGAR FROM VELMO_RH.FUNCIONARIO F WHERE F.USERNAME = CAST(:USUARIO AS varchar)";
// The parameter is found by its literal name and read from the numeric value column. When no such
// parameter is stored the query gives no row, which the caller has to treat apart from a row whose
// value is null.
const char Q_DiasEmissaoTituloAvulso_SQL[] =
    "SELECT /*PRG #4043*/ P.VALOR_N FROM VELMO_FIS.PARAMETRO_CONTABIL P WHERE P.NOME = 'p$dias_emissao_titulo_avulso'";
// Two empty results are possible: no row when the company has no parameters, and a row with null
// when it has them but names no local company.
const char Q_EmpresaLocalTitPagar_SQL[] =
    "SELECT /*PRG #4043*/ P.CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM VELMO_FIN.PARAMETROS P "
    "WHERE P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)";
// The species a user may use, "DUP" first, then "TIT", then the others by key.
const char Q_EspecieUsuario_SQL[] =
    "SELECT /*PRG #4043*/ E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO FROM VELMO_FIN.ESPECIE_TITULO E "
    "JOIN VELMO_FIN.ESPECIE_TITULO_USUARIO U ON U.SEQUENCIAL_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO "
    "AND U.USUARIO = CAST(:USUARIO AS varchar) "
    "ORDER BY CASE E.CODIGO_ESPECIE WHEN 'DUP' THEN 0 WHEN 'TIT' THEN 1 ELSE 2 END, E.SEQUENCIAL_ESPECIE_TITULO LIMIT 1";
// If several species share a code, the one with the lowest key is taken, so the same code leads to
// the same species each time. No permission is checked here: Q_EspecieDoUsuario_SQL does the same
// lookup limited to the session's user, and Q_EspeciePermitida_SQL answers for a key already
// found.
const char Q_EspeciePorCodigo_SQL[] =
    "SELECT /*PRG #4043*/ E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO FROM VELMO_FIN.ESPECIE_TITULO E "
    "WHERE E.CODIGO_ESPECIE = CAST(:CODIGO_ESPECIE AS varchar) ORDER BY E.SEQUENCIAL_ESPECIE_TITULO LIMIT 1";
// Gives the same three columns in the same order as Q_EspecieUsuario_SQL, Q_EspeciePorCodigo_SQL
// and Q_EspecieNota_SQL, so one reader can take the result of any of the four. A change to the
// column list belongs in all of them.
const char Q_EspeciePorChave_SQL[] =
    "SELECT /*PRG #4043*/ E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO FROM VELMO_FIN.ESPECIE_TITULO E "
    "WHERE E.SEQUENCIAL_ESPECIE_TITULO = CAST(:SEQUENCIAL_ESPECIE_TITULO AS numeric)";
// The user comes from a bind here, not from the session, so the caller must pass the name exactly
// as it is stored, case included. Zero means not permitted; a null key or null user also counts
// zero.
const char Q_EspeciePermitida_SQL[] =
    "SELECT /*PRG #4043*/ count(*) AS QTDE FROM VELMO_FIN.ESPECIE_TITULO_USUARIO U "
    "WHERE U.SEQUENCIAL_ESPECIE_TITULO = CAST(:SEQUENCIAL_ESPECIE_TITULO AS numeric) AND U.USUARIO = CAST(:USUARIO AS varchar)";
// The species of a note: its category's, else its company's default one.
const char Q_EspecieNota_SQL[] =
    "SELECT /*PRG #4043*/ E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO FROM VELMO_FIN.ESPECIE_TITULO E "
    "WHERE E.SEQUENCIAL_ESPECIE_TITULO = COALESCE("
    "(SELECT C.SEQUENCIAL_ESPECIE_TITULO FROM VELMO_MAT.CATEGORIA_NOTA_ENTRADA C "
    "WHERE C.ID_CATEGORIA_NOTA_ENTRADA = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)), "
    "(SELECT P.SEQUENCIAL_ESPECIE_DEFAULT FROM VELMO_MAT.PARAMETRO_MATERIAIS P "
    "WHERE P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric) ORDER BY 1 LIMIT 1))";
// The left join keeps the company's row when it has no index or the index is missing from INDICE:
// the description is then null. No row at all means that the company does not exist.
const char Q_IndiceEmpresa_SQL[] =
    "SELECT /*PRG #4043*/ E.CODIGO_INDICE, I.DESCRICAO FROM VELMO_FIS.EMPRESA E "
    "LEFT JOIN VELMO_FIN.INDICE I ON I.CODIGO_INDICE = E.CODIGO_INDICE WHERE E.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)";
// Returns the supplier whatever its situation, so that the caller can tell an inactive supplier
// from an unknown one, which gives no row. Q_FornecedorTitulo_SQL, by contrast, filters on
// situation 'A' and cannot show that difference.
const char Q_FornecedorSituacao_SQL[] =
    "SELECT /*PRG #4043*/ F.SITUACAO, F.ID_ENTIDADE FROM VELMO_MAT.FORNECEDOR F "
    "WHERE F.CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS numeric)";
// The enrolment's contracting person, when it is of a course of the company.
const char Q_MatriculaEmpresa_SQL[] =
    "SELECT /*PRG #4043*/ M.ID_PESSOA_CONTRATANTE FROM VELMO_ACAD.MATRICULA M JOIN VELMO_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE "
    "JOIN VELMO_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO WHERE M.ID_MATRICULA = CAST(:ID_MATRICULA AS numeric) "
    "AND C.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)";
// A company without a parameter row gives no row, and one whose limit was left empty gives null.
// Neither is turned into 0 here, so the caller decides what a missing number of days means.
const char Q_ParametroVencimentoFuturo_SQL[] =
    "SELECT /*PRG #4043*/ P.DIAS_VENCIMENTO_FUTURO_PAGAR FROM VELMO_FIN.PARAMETROS P "
    "WHERE P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)";
// A contract a payable may name: of a supplier kind, of this supplier or of none.
const char Q_ContratoFornecedor_SQL[] =
    "SELECT /*PRG #4043*/ count(*) AS QTDE FROM VELMO_FIN.CONTRATO C JOIN VELMO_FIN.TIPO_CONTRATO TC "
    "ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO WHERE C.ID_CONTRATO = CAST(:ID_CONTRATO AS numeric) "
    "AND TC.TIPO IN ('FO', 'DP', 'CG') AND (C.CODIGO_FORNECEDOR IS NULL "
    "OR C.CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS numeric))";
// The text is built by the database function and cut to its first 40 characters; a null from the
// function stays null. The query has no FROM, so an answer comes back even for a key that no title
// has, with whatever the function gives for it.
const char Q_DescricaoTitulo_SQL[] =
    "SELECT /*PRG #4043*/ substr(velmo_fin.descricao_titulo(CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric)), 1, 40) AS DESCRICAO";
// The favoured party's account at the supplier's entity.
const char Q_ContaFavorecido_SQL[] =
    "SELECT /*PRG #4043*/ C.ID_CONTA_CORRENTE_ENTIDADE FROM VELMO_FIN.CONTA_CORRENTE_ENTIDADE C "
    "JOIN VELMO_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE JOIN VELMO_MAT.FORNECEDOR FV ON FV.ID_ENTIDADE = C.ID_ENTIDADE_FAVORECIDO "
    "WHERE F.CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS numeric) AND FV.CODIGO_FORNECEDOR = CAST(:CODIGO_FAVORECIDO AS numeric) "
    "ORDER BY C.ATIVA DESC, C.ID_CONTA_CORRENTE_ENTIDADE LIMIT 1";
// The stored row of a title as the approval rules read it.
const char Q_TituloGravado_SQL[] =
    "SELECT /*PRG #4043*/ T.CODIGO_FAVORECIDO, T.SITUACAO_APROVACAO, T.DATA_VENCIMENTO, "
    "CASE T.SITUACAO_APROVACAO WHEN 'V' THEN 'Vistado' WHEN 'A' THEN 'Aprovado' WHEN 'R' THEN 'Não Aprovado' ELSE 'Pendente' END "
    "AS SITUACAO, COALESCE(ET.NECESSITA_APROVACAO, 0) AS NECESSITA_APROVACAO FROM VELMO_FIN.TITULO_PAGAR T "
    "LEFT JOIN VELMO_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO "
    "WHERE T.ID_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric)";
// A title without a sales order binds null, which equals no key, so the result is empty and not a
// row with an empty description.
const char Q_OrdemVendaTitulo_SQL[] =
    "SELECT /*PRG #4043*/ O.DESCRICAO FROM VELMO_VEN.ORDEM_VENDA O WHERE O.ID_ORDEM_VENDA = CAST(:ID_ORDEM_VENDA AS numeric)";
// The COALESCE turns an empty flag into 0 but cannot make up for a missing species: an unknown or
// null key still gives no row. The column has no alias, so it is better read by position than by
// name. Q_TituloGravado_SQL gives the same flag for the species stored on a title, while this one
// takes a species the caller names.
const char Q_EspecieNecessitaAprovacao_SQL[] =
    "SELECT /*PRG #4043*/ COALESCE(E.NECESSITA_APROVACAO, 0) FROM VELMO_FIN.ESPECIE_TITULO E "
    "WHERE E.SEQUENCIAL_ESPECIE_TITULO = CAST(:SEQUENCIAL_ESPECIE_TITULO AS numeric)";

// The name comes back whatever the supplier's situation, so an old title whose supplier is no
// longer active can still show it. The bind is spelled in lower case here, unlike those of the
// title statements, and the caller has to give it in that spelling if binds are matched by case.
const char Q_Fornecedor_SQL[] =
    "SELECT f.razao_social FROM velmo_mat.fornecedor f WHERE f.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric)";

// For bank, branch, account and their check digits the line's own value wins, then the supplier's,
// then that of the supplier entity's active account with the lowest key. Each field falls back on
// its own: a line with no bank, a supplier with bank 2 and an account with bank 7 shows 2. With
// modalidade_pagamento '45' there is no fallback and the line's nulls stay visible. The join that
// names banco_credito repeats the same CASE, so both copies must change together, or the name
// would belong to another bank than the code beside it.
const char Q_Titulo_Modalidade_SQL[] =
    "SELECT /*PRG #4044*/ m.id_titulo_pagar_modalidade, m.sequencial_titulo_pagar, m.valor, "
    "m.codigo_banco_modalidade, m.modalidade_pagamento, m.descricao_modalidade, m.codigo_empresa_local, "
    "m.codigo_filial, m.codigo_indice, m.hora_consulta_saldo, m.instrucao, m.razao_social_favorecido, "
    "COALESCE(m.tipo_pessoa_favorecido, f.tipo_pessoa) AS tipo_pessoa_favorecido, m.cnpj_cpf_favorecido, "
    "m.razao_social_pagador, m.tipo_pessoa_pagador, m.cnpj_cpf_pagador, m.razao_social_sacador, "
    "m.tipo_pessoa_sacador, m.cnpj_cpf_sacador, CASE WHEN m.modalidade_pagamento = '45' THEN "
    "m.codigo_banco_fornecedor ELSE COALESCE(m.codigo_banco_fornecedor, f.codigo_banco, "
    "cce.codigo_banco) END AS codigo_banco_fornecedor, CASE WHEN m.modalidade_pagamento = '45' THEN "
    "m.codigo_agencia_fornecedor ELSE COALESCE(m.codigo_agencia_fornecedor, "
    "f.codigo_agencia, cce.agencia) END AS codigo_agencia_fornecedor, CASE WHEN m.modalidade_pagamento = '45' "
    "THEN m.digito_agencia_fornecedor ELSE COALESCE(m.digito_agencia_fornecedor, "
    "f.digito_agencia, cce.digito_agencia) END AS digito_agencia_fornecedor, "
    "CASE WHEN m.modalidade_pagamento = '45' THEN m.conta_corrente_fornecedor ELSE "
    "COALESCE(m.conta_corrente_fornecedor, f.conta_corrente_fornecedor, cce.conta) END AS "
    "conta_corrente_fornecedor, CASE WHEN m.modalidade_pagamento = '45' THEN m.digito_conta_fornecedor ELSE "
    "COALESCE(m.digito_conta_fornecedor, f.digito_conta_corrente, "
    "cce.digito_conta) END AS digito_conta_fornecedor, m.tipo_conta, m.codigo_compensacao, m.finalidade_doc, "
    "m.finalidade_ted, m.comp_tipo_servico, m.tipo_documento, m.campo_livre, m.codigo_barra_boleto, "
    "m.linha_digitavel_boleto, m.id_tipo_codbar, m.codigo_banco, m.moeda, m.digito_codigo_barra, "
    "m.fator_vencimento, m.valor_documento, m.carteira, m.nosso_numero, m.data_vencimento_boleto, "
    "m.data_pagamento_boleto, m.codigo_rastreamento, m.reconhecimento_divida, m.codigo_motivo_alegacao, "
    "m.indicativo_forma_pagamento, m.id_parametro_pagamento_inss, m.tipo_contribuinte, m.id_contribuinte, "
    "m.nome_contribuinte, m.codigo_receita_tributo, m.numero_referencia_tributo, m.codigo_divida_ativa, "
    "m.inscricao_estadual, m.numero_parcela_notificacao, m.exercicio, m.renavam, m.novo_renavam, m.placa, "
    "m.unidade_federativa, m.codigo_municipio, m.valor_receita_bruta_acumulada, m.valor_outras_entidades, "
    "m.valor_honorario, m.pagamento_fgts, m.id_fgts, m.numero_lacre_conect_social, "
    "m.digito_lacre_conect_social, COALESCE(m.tipo_chave, f.tipo_chave) AS tipo_chave, "
    "COALESCE(m.chave_pix, f.chave_pix) AS chave_pix, m.pix_qrcode, bc.nome AS banco_credito, bm.nome AS "
    "banco_modalidade, bm.leiaute_pagfor, pi.codigo AS codigo_parametro_pag_inss, substr(pi.descricao, 1, "
    "250) AS descricao_parametro_pag_inss, tot.valor_total_lancado, tot.valor_total_liquidado, "
    "tot.valor_total_rejeitado, substr(m.linha_digitavel_boleto, 1, 12) AS linha_digitavel_bloco1, "
    "substr(m.linha_digitavel_boleto, 13, 12) AS linha_digitavel_bloco2, substr(m.linha_digitavel_boleto, "
    "25, 12) AS linha_digitavel_bloco3, substr(m.linha_digitavel_boleto, 37, 12) AS "
    "linha_digitavel_bloco4 FROM velmo_fin.titulo_pagar_modalidade m JOIN velmo_fin.titulo_pagar t ON "
    "t.id_titulo_pagar = m.sequencial_titulo_pagar LEFT JOIN velmo_mat.fornecedor f ON "
    "f.codigo_fornecedor = t.codigo_fornecedor LEFT JOIN LATERAL (SELECT c.codigo_banco, c.agencia, "
    "c.digito_agencia, c.conta, c.digito_conta FROM velmo_fin.conta_corrente_entidade c WHERE "
    "c.id_entidade = f.id_entidade AND c.ativa = 1 ORDER BY c.id_conta_corrente_entidade LIMIT 1) cce ON "
    "true LEFT JOIN velmo_fin.banco bc ON bc.codigo_banco = CASE WHEN m.modalidade_pagamento = '45' THEN "
    "m.codigo_banco_fornecedor ELSE COALESCE(m.codigo_banco_fornecedor, f.codigo_banco, cce.codigo_banco) END LEFT JOIN velmo_fin.banco bm ON bm.codigo_banco = "
    "m.codigo_banco_modalidade LEFT JOIN velmo_rh.parametro_pagamento_inss pi ON "
    "pi.id_parametro_pagamento_inss = m.id_parametro_pagamento_inss CROSS JOIN LATERAL (SELECT "
    "COALESCE(SUM(x.valor), 0) AS valor_total_lancado, COALESCE(SUM(CASE WHEN EXISTS (SELECT 1 FROM "
    "velmo_fin.item_pagamento_eletronico i WHERE i.id_titulo_pagar_modalidade = "
    "x.id_titulo_pagar_modalidade AND i.retorno = 'O') THEN x.valor END), 0) AS valor_total_liquidado, "
    "COALESCE(SUM(CASE WHEN EXISTS (SELECT 1 FROM velmo_fin.item_pagamento_eletronico i WHERE "
    "i.id_titulo_pagar_modalidade = x.id_titulo_pagar_modalidade AND i.retorno = 'R') THEN x.valor END), "
    "0) AS valor_total_rejeitado FROM velmo_fin.titulo_pagar_modalidade x WHERE x.sequencial_titulo_pagar "
    "= m.sequencial_titulo_pagar) tot WHERE m.sequencial_titulo_pagar = CAST(:sequencial_titulo_pagar AS "
    "numeric) ORDER BY m.id_titulo_pagar_modalidade";

// The values are stored as bound, without defaults: a null stays null, which is what lets
// Q_Titulo_Modalidade_SQL fall back to the supplier's bank data later. If a caller binds values as
// that query shows them, the fallback itself is stored, and the line no longer follows a change at
// the supplier. Columns and values are paired by position, so a new column needs its bind at the
// same place in the second list.
const char Upd_Titulo_Modalidade_Insert_SQL[] =
    "INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
    "valor, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, codigo_empresa_local, "
    "codigo_filial, codigo_indice, hora_consulta_saldo, instrucao, razao_social_favorecido, "
    "tipo_pessoa_favorecido, cnpj_cpf_favorecido, razao_social_pagador, tipo_pessoa_pagador, "
    "cnpj_cpf_pagador, razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, "
    "codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, "
    "conta_corrente_fornecedor, digito_conta_fornecedor, tipo_conta, codigo_compensacao, finalidade_doc, "
    "finalidade_ted, comp_tipo_servico, tipo_documento, campo_livre, codigo_barra_boleto, "
    "linha_digitavel_boleto, id_tipo_codbar, codigo_banco, moeda, digito_codigo_barra, fator_vencimento, "
    "valor_documento, carteira, nosso_numero, data_vencimento_boleto, data_pagamento_boleto, "
    "codigo_rastreamento, reconhecimento_divida, codigo_motivo_alegacao, indicativo_forma_pagamento, "
    "id_parametro_pagamento_inss, tipo_contribuinte, id_contribuinte, nome_contribuinte, "
    "codigo_receita_tributo, numero_referencia_tributo, codigo_divida_ativa, inscricao_estadual, "
    "numero_parcela_notificacao, exercicio, renavam, novo_renavam, placa, unidade_federativa, "
    "codigo_municipio, valor_receita_bruta_acumulada, valor_outras_entidades, valor_honorario, "
    "pagamento_fgts, id_fgts, numero_lacre_conect_social, digito_lacre_conect_social, tipo_chave, "
    "chave_pix, pix_qrcode) VALUES (CAST(:ID_TITULO_PAGAR_MODALIDADE AS numeric), "
    "CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric), CAST(:VALOR AS numeric), "
    "CAST(:CODIGO_BANCO_MODALIDADE AS numeric), CAST(:MODALIDADE_PAGAMENTO AS varchar), "
    "CAST(:DESCRICAO_MODALIDADE AS varchar), CAST(:CODIGO_EMPRESA_LOCAL AS numeric), "
    "CAST(:CODIGO_FILIAL AS varchar), CAST(:CODIGO_INDICE AS numeric), CAST(:HORA_CONSULTA_SALDO AS time), "
    "CAST(:INSTRUCAO AS varchar), CAST(:RAZAO_SOCIAL_FAVORECIDO AS varchar), "
    "CAST(:TIPO_PESSOA_FAVORECIDO AS varchar), CAST(:CNPJ_CPF_FAVORECIDO AS varchar), "
    "CAST(:RAZAO_SOCIAL_PAGADOR AS varchar), CAST(:TIPO_PESSOA_PAGADOR AS varchar), "
    "CAST(:CNPJ_CPF_PAGADOR AS varchar), CAST(:RAZAO_SOCIAL_SACADOR AS varchar), "
    "CAST(:TIPO_PESSOA_SACADOR AS varchar), CAST(:CNPJ_CPF_SACADOR AS varchar), "
    "CAST(:CODIGO_BANCO_FORNECEDOR AS numeric), CAST(:CODIGO_AGENCIA_FORNECEDOR AS varchar), "
    "CAST(:DIGITO_AGENCIA_FORNECEDOR AS varchar), CAST(:CONTA_CORRENTE_FORNECEDOR AS varchar), "
    "CAST(:DIGITO_CONTA_FORNECEDOR AS varchar), CAST(:TIPO_CONTA AS varchar), "
    "CAST(:CODIGO_COMPENSACAO AS varchar), CAST(:FINALIDADE_DOC AS varchar), "
    "CAST(:FINALIDADE_TED AS varchar), CAST(:COMP_TIPO_SERVICO AS varchar), "
    "CAST(:TIPO_DOCUMENTO AS varchar), CAST(:CAMPO_LIVRE AS varchar), "
    "CAST(:CODIGO_BARRA_BOLETO AS varchar), CAST(:LINHA_DIGITAVEL_BOLETO AS varchar), "
    "CAST(:ID_TIPO_CODBAR AS numeric), CAST(:CODIGO_BANCO AS numeric), CAST(:MOEDA AS varchar), "
    "CAST(:DIGITO_CODIGO_BARRA AS varchar), CAST(:FATOR_VENCIMENTO AS numeric), "
    "CAST(:VALOR_DOCUMENTO AS numeric), CAST(:CARTEIRA AS varchar), CAST(:NOSSO_NUMERO AS varchar), "
    "CAST(:DATA_VENCIMENTO_BOLETO AS timestamp), CAST(:DATA_PAGAMENTO_BOLETO AS timestamp), "
    "CAST(:CODIGO_RASTREAMENTO AS varchar), CAST(:RECONHECIMENTO_DIVIDA AS varchar), "
    "CAST(:CODIGO_MOTIVO_ALEGACAO AS varchar), CAST(:INDICATIVO_FORMA_PAGAMENTO AS varchar), "
    "CAST(:ID_PARAMETRO_PAGAMENTO_INSS AS numeric), CAST(:TIPO_CONTRIBUINTE AS numeric), "
    "CAST(:ID_CONTRIBUINTE AS varchar), CAST(:NOME_CONTRIBUINTE AS varchar), "
    "CAST(:CODIGO_RECEITA_TRIBUTO AS varchar), CAST(:NUMERO_REFERENCIA_TRIBUTO AS varchar), "
    "CAST(:CODIGO_DIVIDA_ATIVA AS varchar), CAST(:INSCRICAO_ESTADUAL AS varchar), "
    "CAST(:NUMERO_PARCELA_NOTIFICACAO AS varchar), CAST(:EXERCICIO AS varchar), CAST(:RENAVAM AS varchar), "
    "CAST(:NOVO_RENAVAM AS varchar), CAST(:PLACA AS varchar), CAST(:UNIDADE_FEDERATIVA AS varchar), "
    "CAST(:CODIGO_MUNICIPIO AS varchar), CAST(:VALOR_RECEITA_BRUTA_ACUMULADA AS numeric), "
    "CAST(:VALOR_OUTRAS_ENTIDADES AS numeric), CAST(:VALOR_HONORARIO AS numeric), "
    "CAST(:PAGAMENTO_FGTS AS numeric), CAST(:ID_FGTS AS varchar), "
    "CAST(:NUMERO_LACRE_CONECT_SOCIAL AS varchar), CAST(:DIGITO_LACRE_CONECT_SOCIAL AS varchar), "
    "CAST(:TIPO_CHAVE AS varchar), CAST(:CHAVE_PIX AS varchar), CAST(:PIX_QRCODE AS varchar))";
// Writes the columns of the insert except the key, which is only used to find the row. The title
// key is among them, so binding another title moves the line to it. As in the insert there are no
// defaults, and a field left unbound or null wipes what was stored; the derived columns of the
// reading query, such as totals, bank names and line blocks, have no counterpart here.
const char Upd_Titulo_Modalidade_Modify_SQL[] =
    "UPDATE velmo_fin.titulo_pagar_modalidade SET sequencial_titulo_pagar = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric), "
    "valor = CAST(:VALOR AS numeric), codigo_banco_modalidade = CAST(:CODIGO_BANCO_MODALIDADE AS numeric), "
    "modalidade_pagamento = CAST(:MODALIDADE_PAGAMENTO AS varchar), "
    "descricao_modalidade = CAST(:DESCRICAO_MODALIDADE AS varchar), "
    "codigo_empresa_local = CAST(:CODIGO_EMPRESA_LOCAL AS numeric), "
    "codigo_filial = CAST(:CODIGO_FILIAL AS varchar), codigo_indice = CAST(:CODIGO_INDICE AS numeric), "
    "hora_consulta_saldo = CAST(:HORA_CONSULTA_SALDO AS time), instrucao = CAST(:INSTRUCAO AS varchar), "
    "razao_social_favorecido = CAST(:RAZAO_SOCIAL_FAVORECIDO AS varchar), "
    "tipo_pessoa_favorecido = CAST(:TIPO_PESSOA_FAVORECIDO AS varchar), "
    "cnpj_cpf_favorecido = CAST(:CNPJ_CPF_FAVORECIDO AS varchar), "
    "razao_social_pagador = CAST(:RAZAO_SOCIAL_PAGADOR AS varchar), "
    "tipo_pessoa_pagador = CAST(:TIPO_PESSOA_PAGADOR AS varchar), "
    "cnpj_cpf_pagador = CAST(:CNPJ_CPF_PAGADOR AS varchar), "
    "razao_social_sacador = CAST(:RAZAO_SOCIAL_SACADOR AS varchar), "
    "tipo_pessoa_sacador = CAST(:TIPO_PESSOA_SACADOR AS varchar), "
    "cnpj_cpf_sacador = CAST(:CNPJ_CPF_SACADOR AS varchar), "
    "codigo_banco_fornecedor = CAST(:CODIGO_BANCO_FORNECEDOR AS numeric), "
    "codigo_agencia_fornecedor = CAST(:CODIGO_AGENCIA_FORNECEDOR AS varchar), "
    "digito_agencia_fornecedor = CAST(:DIGITO_AGENCIA_FORNECEDOR AS varchar), "
    "conta_corrente_fornecedor = CAST(:CONTA_CORRENTE_FORNECEDOR AS varchar), "
    "digito_conta_fornecedor = CAST(:DIGITO_CONTA_FORNECEDOR AS varchar), "
    "tipo_conta = CAST(:TIPO_CONTA AS varchar), codigo_compensacao = CAST(:CODIGO_COMPENSACAO AS varchar), "
    "finalidade_doc = CAST(:FINALIDADE_DOC AS varchar), finalidade_ted = CAST(:FINALIDADE_TED AS varchar), "
    "comp_tipo_servico = CAST(:COMP_TIPO_SERVICO AS varchar), "
    "tipo_documento = CAST(:TIPO_DOCUMENTO AS varchar), campo_livre = CAST(:CAMPO_LIVRE AS varchar), "
    "codigo_barra_boleto = CAST(:CODIGO_BARRA_BOLETO AS varchar), "
    "linha_digitavel_boleto = CAST(:LINHA_DIGITAVEL_BOLETO AS varchar), "
    "id_tipo_codbar = CAST(:ID_TIPO_CODBAR AS numeric), codigo_banco = CAST(:CODIGO_BANCO AS numeric), "
    "moeda = CAST(:MOEDA AS varchar), digito_codigo_barra = CAST(:DIGITO_CODIGO_BARRA AS varchar), "
    "fator_vencimento = CAST(:FATOR_VENCIMENTO AS numeric), "
    "valor_documento = CAST(:VALOR_DOCUMENTO AS numeric), carteira = CAST(:CARTEIRA AS varchar), "
    "nosso_numero = CAST(:NOSSO_NUMERO AS varchar), "
    "data_vencimento_boleto = CAST(:DATA_VENCIMENTO_BOLETO AS timestamp), "
    "data_pagamento_boleto = CAST(:DATA_PAGAMENTO_BOLETO AS timestamp), "
    "codigo_rastreamento = CAST(:CODIGO_RASTREAMENTO AS varchar), "
    "reconhecimento_divida = CAST(:RECONHECIMENTO_DIVIDA AS varchar), "
    "codigo_motivo_alegacao = CAST(:CODIGO_MOTIVO_ALEGACAO AS varchar), "
    "indicativo_forma_pagamento = CAST(:INDICATIVO_FORMA_PAGAMENTO AS varchar), "
    "id_parametro_pagamento_inss = CAST(:ID_PARAMETRO_PAGAMENTO_INSS AS numeric), "
    "tipo_contribuinte = CAST(:TIPO_CONTRIBUINTE AS numeric), "
    "id_contribuinte = CAST(:ID_CONTRIBUINTE AS varchar), "
    "nome_contribuinte = CAST(:NOME_CONTRIBUINTE AS varchar), "
    "codigo_receita_tributo = CAST(:CODIGO_RECEITA_TRIBUTO AS varchar), "
    "numero_referencia_tributo = CAST(:NUMERO_REFERENCIA_TRIBUTO AS varchar), "
    "codigo_divida_ativa = CAST(:CODIGO_DIVIDA_ATIVA AS varchar), "
    "inscricao_estadual = CAST(:INSCRICAO_ESTADUAL AS varchar), "
    "numero_parcela_notificacao = CAST(:NUMERO_PARCELA_NOTIFICACAO AS varchar), "
    "exercicio = CAST(:EXERCICIO AS varchar), renavam = CAST(:RENAVAM AS varchar), "
    "novo_renavam = CAST(:NOVO_RENAVAM AS varchar), placa = CAST(:PLACA AS varchar), "
    "unidade_federativa = CAST(:UNIDADE_FEDERATIVA AS varchar), "
    "codigo_municipio = CAST(:CODIGO_MUNICIPIO AS varchar), "
    "valor_receita_bruta_acumulada = CAST(:VALOR_RECEITA_BRUTA_ACUMULADA AS numeric), "
    "valor_outras_entidades = CAST(:VALOR_OUTRAS_ENTIDADES AS numeric), "
    "valor_honorario = CAST(:VALOR_HONORARIO AS numeric), "
    "pagamento_fgts = CAST(:PAGAMENTO_FGTS AS numeric), id_fgts = CAST(:ID_FGTS AS varchar), "
    "numero_lacre_conect_social = CAST(:NUMERO_LACRE_CONECT_SOCIAL AS varchar), "
    "digito_lacre_conect_social = CAST(:DIGITO_LACRE_CONECT_SOCIAL AS varchar), "
    "tipo_chave = CAST(:TIPO_CHAVE AS varchar), chave_pix = CAST(:CHAVE_PIX AS varchar), "
    "pix_qrcode = CAST(:PIX_QRCODE AS varchar) WHERE id_titulo_pagar_modalidade = CAST(:OLD_ID_TITULO_PAGAR_MODALIDADE AS numeric)";
// Removes one line by its key and leaves the title alone. Q_Total_Modalidade_SQL adds up the
// stored lines, so its result has to be read again after this runs.
const char Upd_Titulo_Modalidade_Delete_SQL[] =
    "DELETE FROM velmo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = CAST(:OLD_ID_TITULO_PAGAR_MODALIDADE AS numeric)";

// The total leaves out lines that have a rejected item, and the second figure adds the lines that
// already have a payment. Lines of 100, 50 rejected and 30 paid give 180 - 50 = 130 and 30. Each
// flag comes from an EXISTS, so a line with two rejected items is taken off once. The two flags
// are independent: a line both rejected and paid is missing from the first figure and present in
// the second. A title with no lines gives one row of zeros.
const char Q_Total_Modalidade_SQL[] =
    "SELECT COALESCE(SUM(m.valor), 0) - COALESCE(SUM(CASE WHEN r.rejeitada THEN m.valor END), 0) AS valor_total, "
    "COALESCE(SUM(CASE WHEN r.baixada THEN m.valor END), 0) AS valor_modalidade_baixada "
    "FROM velmo_fin.titulo_pagar_modalidade m CROSS JOIN LATERAL (SELECT "
    "EXISTS (SELECT 1 FROM velmo_fin.item_pagamento_eletronico i WHERE i.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade "
    "AND i.retorno = 'R') AS rejeitada, "
    "EXISTS (SELECT 1 FROM velmo_fin.pagamento_titulo p WHERE p.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade) AS baixada) r "
    "WHERE m.sequencial_titulo_pagar = CAST(:sequencial_titulo_pagar AS numeric)";

// A supplier with no account type gives a row with null, an unknown supplier gives no row.
const char Q_TipoContaFornecedor_SQL[] =
    "SELECT f.tipo_conta FROM velmo_mat.fornecedor f WHERE f.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric)";

// The choices depend on the bank, so the list has to be read again when the bank of the line
// changes; with a null bank it is empty. The column eviar_observacao is spelled that way in the
// view, and correcting it here alone would make the query fail.
const char Q_ModalidadePagFor_SQL[] =
    "SELECT modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao "
    "FROM velmo_fin.v_descricao_modalidade_pagto WHERE codigo_banco = CAST(:codigo_banco AS numeric) ORDER BY descricao_modalidade";
// This list and the two after it are filtered by bank in the same way and give a code with its
// description. A code picked under one bank may be missing from the list of another, so changing
// the bank calls for reading all three again.
const char Q_FinalidadeDocPagto_SQL[] =
    "SELECT finalidade_doc, descricao_finalidade_doc FROM velmo_fin.v_finalidade_doc_pagto "
    "WHERE codigo_banco = CAST(:codigo_banco AS numeric) ORDER BY finalidade_doc";
// Ordered by the code and not by the description, as the neighbouring purpose lists are, while the
// modality list above is ordered by its text.
const char Q_CompTipoServicoPagto_SQL[] =
    "SELECT comp_tipo_servico, descricao_comp_tipo_servico FROM velmo_fin.v_comp_tipo_servico_pagto "
    "WHERE codigo_banco = CAST(:codigo_banco AS numeric) ORDER BY comp_tipo_servico";
// The purpose codes of this list come from a view of their own and go to finalidade_ted, a column
// of the payment line separate from finalidade_doc; the two sets of codes are not interchangeable.
const char Q_FinalidadeTedPagto_SQL[] =
    "SELECT finalidade_ted, descricao_finalidade_ted FROM velmo_fin.v_finalidade_ted_pagto "
    "WHERE codigo_banco = CAST(:codigo_banco AS numeric) ORDER BY finalidade_ted";
// The slip fields of the slip pages; filled by the bar-code reading.
const char Q_Grid_SQL[] =
    "SELECT /*PRG #6018 */ CAST(NULL AS varchar(100)) AS descricao_campo, CAST(NULL AS varchar(60)) AS nome_campo, "
    "CAST(NULL AS varchar(500)) AS valor_campo WHERE false";
// The pieces of a bar-code type for a layout (0 bar code, 1 typed line), in order, each with the
// last position any of them reaches.
const char Q_ConfigBoleto_SQL[] =
    "SELECT /*PRG #6018 */ c.nome_campo, c.posicao, c.tamanho, c.ordem, "
    "MAX(c.posicao + c.tamanho - 1) OVER () AS posicao_maxima FROM velmo_fin.v_config_boleto c "
    "WHERE c.id_tipo_codbar = CAST(:id_tipo_codbar AS numeric) AND c.tipo = CAST(:tipo AS numeric) ORDER BY c.ordem";
// The columns a type fills, once each, in the order of their first piece.
const char Q_CamposBoleto_SQL[] =
    "SELECT /*PRG #6018 */ c.descricao, c.nome_campo FROM velmo_fin.v_config_boleto c "
    "WHERE COALESCE(c.id_tipo_codbar, 0) = CAST(:id_tipo_codbar AS numeric) AND c.tipo = CAST(:tipo AS numeric) "
    "GROUP BY c.descricao, c.nome_campo ORDER BY MIN(c.ordem), c.nome_campo";
// The supplier's bank a Santander line goes back to, with its name: the line's stored bank, else
// the supplier's, else its entity's first active account's; no row when none has one.
const char Q_BancoFornecedorSantander_SQL[] =
    "SELECT /*PRG #6018 */ x.codigo_banco, b.nome FROM (SELECT COALESCE((SELECT m.codigo_banco_fornecedor "
    "FROM velmo_fin.titulo_pagar_modalidade m WHERE m.id_titulo_pagar_modalidade = CAST(:titulo_modalidade AS numeric) "
    "AND m.sequencial_titulo_pagar = t.id_titulo_pagar), f.codigo_banco, c.codigo_banco) AS codigo_banco "
    "FROM velmo_fin.titulo_pagar t JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor "
    "LEFT JOIN LATERAL (SELECT e.codigo_banco FROM velmo_fin.conta_corrente_entidade e WHERE e.id_entidade = f.id_entidade "
    "AND e.ativa = 1 ORDER BY e.id_conta_corrente_entidade LIMIT 1) c ON true "
    "WHERE t.id_titulo_pagar = CAST(:titulo AS numeric)) x "
    "LEFT JOIN velmo_fin.banco b ON b.codigo_banco = x.codigo_banco WHERE x.codigo_banco IS NOT NULL";
// The dialog binds the typed text in upper case.
const char Q_PesquisaTipoCodBar_SQL[] =
    "SELECT /*PRG #6018 */ t.descricao AS \"Descrição\", t.id_tipo_codbar AS \"Código\" FROM velmo_fin.tipo_codbar t "
    "WHERE t.codigo_banco = CAST(:codigo_banco AS numeric) AND UPPER(t.descricao) LIKE :WordSearch ORDER BY t.descricao";
// The description is raised to upper case before the comparison, so the pattern must be in upper
// case and bring its own wildcards: 'EMPR%' finds "Empresa", 'empr%' finds nothing. The filter
// looks at the whole description, while the list shows its first 250 characters, so a match may
// lie beyond the visible text.
const char Q_PesquisaInss_SQL[] =
    "SELECT p.codigo AS \"Código\", substr(p.descricao, 1, 250) AS \"Descrição\" FROM velmo_rh.parametro_pagamento_inss p "
    "WHERE UPPER(p.descricao) LIKE :WordSearch ORDER BY p.codigo";
// Same columns and filter as Q_PesquisaInss_SQL but with no ORDER BY, so the order of the rows is
// not defined unless the caller adds one.
const char Q_PesquisaInssHsbc_SQL[] =
    "SELECT /*PRG #6018 */ p.codigo AS \"Código\", substr(p.descricao, 1, 250) AS \"Descrição\" "
    "FROM velmo_rh.parametro_pagamento_inss p WHERE UPPER(p.descricao) LIKE :WordSearch";
// Turns the code picked in a search list into the key that the payment line stores in
// id_parametro_pagamento_inss. Codes may repeat in the table; the row with the lowest key is
// taken. The code is compared as text, so leading zeros count: '01' and '1' are different codes.
const char Q_ParametroInss_SQL[] =
    "SELECT /*PRG #6018 */ p.id_parametro_pagamento_inss, substr(p.descricao, 1, 250) AS descricao "
    "FROM velmo_rh.parametro_pagamento_inss p WHERE p.codigo = CAST(:codigo AS varchar) "
    "ORDER BY p.id_parametro_pagamento_inss LIMIT 1";

// The reader settings belong to a pair of company and workstation. The two binds carry no cast, so
// they take their types from the columns they are compared with, and the station has to be passed
// just as it is stored. A workstation without settings gives no row.
const char Q_ParametroPerifericos_SQL[] =
    "SELECT /*PRG #6018 */ PORTA_LEITOR, BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, "
    "CONTROLE_FLUXO_LEITOR FROM VELMO_PCP.PARAMETRO_BALANCA WHERE CODIGO_EMPRESA = :codigo_empresa AND ESTACAO = :estacao";

// The old values come from a locked read of the row in the update's own FROM, so that each log
// row holds what the column held right before this update.
const char Upd_FornecedorConta_SQL[] =
    "WITH /*PRG #6018 */ ALTERADO AS ("
    " UPDATE VELMO_MAT.FORNECEDOR F SET CODIGO_BANCO = :banco, CODIGO_AGENCIA = CAST(:agencia AS varchar), "
    "        DIGITO_AGENCIA = CAST(:digito_agencia AS varchar), CONTA_CORRENTE_FORNECEDOR = CAST(:conta AS varchar), "
    "        DIGITO_CONTA_CORRENTE = CAST(:digito_conta AS varchar) "
    "   FROM (SELECT CODIGO_FORNECEDOR, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE "
    "           FROM VELMO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :fornecedor FOR UPDATE) A "
    "  WHERE F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR "
    " RETURNING F.CODIGO_FORNECEDOR, "
    "   CAST(A.CODIGO_BANCO AS text) BANCO_A, CAST(F.CODIGO_BANCO AS text) BANCO_D, A.CODIGO_AGENCIA AGENCIA_A, "
    "   F.CODIGO_AGENCIA AGENCIA_D, A.DIGITO_AGENCIA DIG_AGENCIA_A, F.DIGITO_AGENCIA DIG_AGENCIA_D, "
    "   A.CONTA_CORRENTE_FORNECEDOR CONTA_A, F.CONTA_CORRENTE_FORNECEDOR CONTA_D, A.DIGITO_CONTA_CORRENTE DIG_CONTA_A, "
    "   F.DIGITO_CONTA_CORRENTE DIG_CONTA_D), "
    "REGISTRO AS ("
    " INSERT INTO VELMO.LOG_VELMO (USUARIO, DATA, FORM, ACTION, OBSERVACAO, CAMPO, VALOR_ANTERIOR, VALOR_ATUAL) "
    " SELECT upper(session_user), velmo.sysdate(), CAST(:form AS varchar), CAST(:action AS varchar), 'VELMO_MAT.FORNECEDOR ' || X.CODIGO_FORNECEDOR, "
    "        C.CAMPO, C.ANTERIOR, C.ATUAL "
    "   FROM ALTERADO X CROSS JOIN LATERAL (VALUES ('CODIGO_BANCO', X.BANCO_A, X.BANCO_D), "
    "        ('CODIGO_AGENCIA', X.AGENCIA_A, X.AGENCIA_D), ('DIGITO_AGENCIA', X.DIG_AGENCIA_A, X.DIG_AGENCIA_D), "
    "        ('CONTA_CORRENTE_FORNECEDOR', X.CONTA_A, X.CONTA_D), ('DIGITO_CONTA_CORRENTE', X.DIG_CONTA_A, X.DIG_CONTA_D)) "
    "        C (CAMPO, ANTERIOR, ATUAL) "
    "  WHERE C.ANTERIOR IS DISTINCT FROM C.ATUAL RETURNING 1) "
    "SELECT (SELECT count(*) FROM ALTERADO) ALTERADOS, (SELECT count(*) FROM REGISTRO) REGISTRADOS";

// Follows the pattern of Upd_FornecedorConta_SQL for the two Pix columns. The inner SELECT locks
// the row before the update reads it, so a second session changing the same supplier waits, and
// the logged old value is the one really replaced. A null bind empties its column and is logged if
// the column held something. Changing the key and keeping its type gives one log row, changing
// both gives two. ALTERADOS 0 in the final SELECT means that no supplier has the code.
const char Upd_FornecedorPix_SQL[] =
    "WITH /*PRG #6018 */ ALTERADO AS ("
    " UPDATE VELMO_MAT.FORNECEDOR F SET TIPO_CHAVE = CAST(:tipo_chave AS varchar), CHAVE_PIX = CAST(:chave_pix AS varchar) "
    "   FROM (SELECT CODIGO_FORNECEDOR, TIPO_CHAVE, CHAVE_PIX FROM VELMO_MAT.FORNECEDOR "
    "          WHERE CODIGO_FORNECEDOR = :fornecedor FOR UPDATE) A "
    "  WHERE F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR "
    " RETURNING F.CODIGO_FORNECEDOR, A.TIPO_CHAVE TIPO_A, F.TIPO_CHAVE TIPO_D, A.CHAVE_PIX CHAVE_A, F.CHAVE_PIX CHAVE_D), "
    "REGISTRO AS ("
    " INSERT INTO VELMO.LOG_VELMO (USUARIO, DATA, FORM, ACTION, OBSERVACAO, CAMPO, VALOR_ANTERIOR, VALOR_ATUAL) "
    " SELECT upper(session_user), velmo.sysdate(), CAST(:form AS varchar), CAST(:action AS varchar), 'VELMO_MAT.FORNECEDOR ' || X.CODIGO_FORNECEDOR, "
    "        C.CAMPO, C.ANTERIOR, C.ATUAL "
    "   FROM ALTERADO X CROSS JOIN LATERAL (VALUES ('TIPO_CHAVE', X.TIPO_A, X.TIPO_D), ('CHAVE_PIX', X.CHAVE_A, X.CHAVE_D)) "
    "        C (CAMPO, ANTERIOR, ATUAL) "
    "  WHERE C.ANTERIOR IS DISTINCT FROM C.ATUAL RETURNING 1) "
    "SELECT (SELECT count(*) FROM ALTERADO) ALTERADOS, (SELECT count(*) FROM REGISTRO) REGISTRADOS";

// MAX without a GROUP BY gives one row even when the session's user has no employee row, and the
// COALESCE makes that case, like an empty flag, read 0. The caller therefore never has to handle
// an empty result, and an unknown user ends up without the permission.
const char Q_PermiteAlterarFornecedor_SQL[] =
    "SELECT COALESCE(MAX(PERMITE_ALTERAR_FORNECEDOR), 0) PERMITE FROM VELMO_RH.FUNCIONARIO WHERE USERNAME = upper(session_user)";

// In Q_TituloPagar_SQL the lateral K settles the exchange once for each title. A title in national
// currency uses 1; otherwise HOJE is the rate of the day, and CAMBIO is the contract's rate when
// ORIGEM is 'T' and a contract gives one, else HOJE. A foreign title of 100 with contract rate 5,
// day rate 5.2 and 40 already paid shows VALOR_TITULO 500 and VALOR_ATUALIZADO 60 * 5.2 = 312. P
// has to stand before V, which takes its paid sum; a payment counts if it has no date or falls
// before :HOJE plus one day.
VELMO_SQL_CATALOG(TituloPagar, Q_TituloPagar_SQL);
// The zero padding in Q_Empresa_SQL makes text order follow number order: "(02)" comes before
// "(10)". COLLATE "C" compares by character code, where "(" is 40 and "<" is 60, so "<Todas>"
// lands after the companies whatever the collation of the database. Its code 0 is the value that
// Q_Parametros_SQL reads as no restriction by company.
VELMO_SQL_CATALOG(TituloPagar, Q_Empresa_SQL);
// In the insert, VALOR and DESCONTO are stored as bound, null included, and DATA_FECHAMENTO_CAMBIO
// keeps its time of day. An empty PARCELA becomes 1. USUARIO and USUARIO_CRIACAO are both filled
// from :USUARIO_CRIACAO. The key is bound by the caller and nothing is returned, so it must be
// known before the statement runs. Columns and values are matched by position in two long lists:
// add to both at the same place.
VELMO_SQL_CATALOG(TituloPagar, Upd_TituloPagar_Insert_SQL);
VELMO_SQL_CATALOG(TituloPagar, Upd_TituloPagar_Modify_SQL);
VELMO_SQL_CATALOG(TituloPagar, Upd_TituloPagar_Delete_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_BloqueiaAlteracaoTitulo_SQL);
// The pattern in Q_Ocorrencias_SQL accepts an optional minus, digits and one decimal part after a
// point or a comma. "12,50" counts as 12.50 and "-3" as -3, while "1.234,56" fails the pattern and
// adds nothing. The test has to sit in the CASE around the cast, because casting text that is no
// number raises an error and would lose the whole sum. Without matching occurrences the result is
// one row with 0.
VELMO_SQL_CATALOG(TituloPagar, Q_Ocorrencias_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_ValidaEmpresa_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_FuncionarioTituloPagar_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_DiasEmissaoTituloAvulso_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_EmpresaLocalTitPagar_SQL);
// LIMIT 1 makes Q_EspecieUsuario_SQL give a single species, a default for the user and not the
// list: someone allowed "TIT" with key 3 and "DUP" with key 9 gets "DUP". A user with no species
// gets no row.
VELMO_SQL_CATALOG(TituloPagar, Q_EspecieUsuario_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_EspeciePorCodigo_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_EspeciePorChave_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_EspeciePermitida_SQL);
// In Q_EspecieNota_SQL the company's default is used both when the category is unknown and when it
// names no species, since the first subquery is null in either case. A company with several
// parameter rows gives its lowest default; nulls sort last, so an empty one does not win over a
// filled one. If neither source names a species, the key is compared with null and no row comes
// back.
VELMO_SQL_CATALOG(TituloPagar, Q_EspecieNota_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_IndiceEmpresa_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_FornecedorSituacao_SQL);
// An empty result of Q_MatriculaEmpresa_SQL has two readings: the enrolment does not exist, or its
// course belongs to another company. A row with null means that the enrolment fits the company but
// names no contracting person.
VELMO_SQL_CATALOG(TituloPagar, Q_MatriculaEmpresa_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_ParametroVencimentoFuturo_SQL);
// With a null supplier Q_ContratoFornecedor_SQL counts only contracts that name no supplier,
// because the equality is then never true. Q_PesquisaContratoPagar_SQL lists by the same kinds and
// the same supplier rule; change one without the other and the search would offer contracts that
// this check turns down.
VELMO_SQL_CATALOG(TituloPagar, Q_ContratoFornecedor_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_DescricaoTitulo_SQL);
// Q_ContaFavorecido_SQL sorts accounts with ATIVA 1 before those with 0 and then by key, so an
// inactive account can still be the answer when the party has no active one. Q_FavorecidoConta_SQL
// differs here: it looks at active accounts alone and gives no row in that case.
VELMO_SQL_CATALOG(TituloPagar, Q_ContaFavorecido_SQL);
// The situation text in Q_TituloGravado_SQL is the same CASE as in Q_TituloPagar_SQL, and both
// must change together for one title to read alike in both places. A null situation takes the ELSE
// branch and reads "Pendente". The left join keeps a title without a species, whose approval flag
// then reads 0.
VELMO_SQL_CATALOG(TituloPagar, Q_TituloGravado_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_OrdemVendaTitulo_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_EspecieNecessitaAprovacao_SQL);
// Same order of sources as Q_BancoFornecedorSantander_SQL: the line's stored bank, the supplier's,
// then the first active account's. Here the title's row comes back even when none of them has a
// bank, with a null, and no bank name is added. The line is picked by its key alone; a new line
// with a null key has no stored bank, so the supplier's is next. A title without a supplier gives
// no row because of the inner join.
const char Q_BancoFornecedorModalidade_SQL[] =
    "SELECT /*PRG #6018 */ COALESCE((SELECT m.codigo_banco_fornecedor FROM velmo_fin.titulo_pagar_modalidade m "
    "WHERE m.id_titulo_pagar_modalidade = CAST(:titulo_modalidade AS numeric) LIMIT 1), f.codigo_banco, c.codigo_banco) "
    "AS codigo_banco_fornecedor "
    "FROM velmo_fin.titulo_pagar t JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor "
    "LEFT JOIN LATERAL (SELECT e.codigo_banco FROM velmo_fin.conta_corrente_entidade e WHERE e.id_entidade = f.id_entidade "
    "AND e.ativa = 1 ORDER BY e.id_conta_corrente_entidade LIMIT 1) c ON true "
    "WHERE t.id_titulo_pagar = CAST(:titulo AS numeric)";
// The dialog binds the typed text in upper case: the names are compared in upper case too.
const char Q_PesquisaBanco_SQL[] =
    "SELECT /*PRG #6018 */ b.nome AS \"Nome\", b.codigo_banco AS \"Código\" FROM velmo_fin.banco b "
    "WHERE UPPER(b.nome) LIKE :WordSearch ORDER BY b.nome";
// The search of Q_PesquisaBanco_SQL narrowed to banks whose remessa_pagamento_eletronico is filled
// in. The test is for null, so any stored value, 0 included, lets a bank into the list.
const char Q_PesquisaBancoRemessa_SQL[] =
    "SELECT /*PRG #6018 */ b.nome AS \"Nome\", b.codigo_banco AS \"Código\" FROM velmo_fin.banco b "
    "WHERE UPPER(b.nome) LIKE :WordSearch AND b.remessa_pagamento_eletronico IS NOT NULL ORDER BY b.nome";
// A bank may have several bar-code types, and the one marked with codigo_barra_padrao 1 is the
// default. If more than one is marked, the lowest key wins; if none is, there is no row and the
// type has to be picked by hand or left empty.
const char Q_TipoCodBarPadrao_SQL[] =
    "SELECT /*PRG #6018 */ t.id_tipo_codbar FROM velmo_fin.tipo_codbar t "
    "WHERE t.codigo_banco = CAST(:codigo_banco AS numeric) AND t.codigo_barra_padrao = 1 ORDER BY t.id_tipo_codbar LIMIT 1";
// The branch list is fixed in the text and needs no table. Codes are strings with leading zeros,
// so '006' is found and 6 is not. The first column, ordem, exists only to keep the order given
// here. The quoted headings keep their accents and capitals, and the lookup built from the next
// two constants refers to them by name, so renaming one here breaks that lookup.
const char Q_FilialCitiBank_SQL[] =
    "SELECT /*PRG #6018 */ f.\"Código\", f.\"Filial\" FROM (VALUES (1, '001', 'SÃO PAULO'), (2, '003', 'RIO DE JANEIRO'), "
    "(3, '004', 'CAMPINAS'), (4, '006', 'RECIFE'), (5, '007', 'SALVADOR'), (6, '008', 'BRASILIA'), (7, '009', 'BELO HORIZONTE'), "
    "(8, '010', 'CURITUBA'), (9, '011', 'PORTO ALEGRE'), (10, '016', 'RIBEIRÃO PRETO'), (11, '021', 'CAMPO GRANDE')) "
    "AS f(ordem, \"Código\", \"Filial\") ORDER BY f.ordem";
// Opening half of a lookup by code. Put before Q_FilialCitiBank_SQL, with Q_FilialCitiBank_Fim_SQL
// after it, it turns the list into a subquery c from which one name is taken: code '006' gives
// "RECIFE". Neither half is a statement on its own, so they are used only joined.
const char Q_FilialCitiBank_Inicio_SQL[] = "SELECT /*PRG #6018 */ c.\"Filial\" FROM (";
// The bind has no cast and is compared with the text codes of the list, so it must arrive as text
// with its zeros. A code outside the list gives no row.
const char Q_FilialCitiBank_Fim_SQL[] = ") c WHERE c.\"Código\" = :codigo_filial";
// Builds one row out of three binds, with the same columns and types as the empty result of
// Q_Grid_SQL, so that its rows fit the same grid. An explicit cast to varchar(n) cuts longer text
// without an error: a value of 520 characters keeps its first 500. The sizes must stay equal in
// both statements.
const char Q_Boleto_SQL[] =
    "SELECT /*PRG #6018 */ CAST(:descricao_campo AS varchar(100)) AS descricao_campo, CAST(:nome_campo AS varchar(60)) AS nome_campo, "
    "CAST(:valor_campo AS varchar(500)) AS valor_campo";
// Sorted first by document type and then by code, which keeps the codes of one type together in
// the list. The document type is the third column so that picking a row can give both the code and
// its type.
const char Q_TipoDocUnb_SQL[] =
    "SELECT /*PRG #6018 */ g.codigo AS \"Código\", g.descricao AS \"Descrição\", g.tipo_documento AS \"Tipo documento\" "
    "FROM velmo_fin.codigo_pagamento_gps g ORDER BY g.tipo_documento, g.codigo";
// Gives the document number, name and person type of a company in the column order cgc,
// razao_social, tipo_pessoa. It does not check whether the user may use that company.
const char Q_EmpresaLocal_SQL[] =
    "SELECT e.cgc, e.razao_social, e.tipo_pessoa FROM velmo_fis.empresa e WHERE e.codigo_empresa = CAST(:codigo_empresa AS numeric)";

VELMO_SQL_CATALOG(TituloPagar, Q_BancoFornecedorModalidade_SQL);
// In Q_BancoFornecedorSantander_SQL the stored bank counts only if the line belongs to the title
// that was bound; otherwise the subquery is null and the supplier's bank is next. The outer filter
// runs after the COALESCE, so a row always has a code, but its name may be null when BANCO does
// not know that code.
VELMO_SQL_CATALOG(TituloPagar, Q_BancoFornecedorSantander_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PesquisaBanco_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PesquisaBancoRemessa_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_TipoCodBarPadrao_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_FilialCitiBank_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_Boleto_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_TipoDocUnb_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_EmpresaLocal_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_Fornecedor_SQL);
// The totals in Q_Titulo_Modalidade_SQL are those of the whole title, repeated on each line: 100
// answered 'O', 50 answered 'R' and 30 without an answer give 180, 100 and 50. They use EXISTS
// because a join would add the value twice for a line with two 'O' items. A line with both answers
// counts in both totals. The typed line is cut at positions 1, 13, 25 and 37 into blocks of 12, so
// anything after position 48 appears in no block.
VELMO_SQL_CATALOG(TituloPagar, Q_Titulo_Modalidade_SQL);
VELMO_SQL_CATALOG(TituloPagar, Upd_Titulo_Modalidade_Insert_SQL);
VELMO_SQL_CATALOG(TituloPagar, Upd_Titulo_Modalidade_Modify_SQL);
VELMO_SQL_CATALOG(TituloPagar, Upd_Titulo_Modalidade_Delete_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_Total_Modalidade_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_TipoContaFornecedor_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_ModalidadePagFor_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_FinalidadeDocPagto_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_CompTipoServicoPagto_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_FinalidadeTedPagto_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_Grid_SQL);
// The window in Q_ConfigBoleto_SQL runs over the pieces left after the filter, and its result
// rides on each row. Pieces at 1 with length 3, at 4 with length 5 and at 9 with length 2 end at
// 3, 8 and 10, so posicao_maxima is 10 on all three. A text shorter than that cannot fill the last
// piece, which can be checked from the first row, before anything is cut.
VELMO_SQL_CATALOG(TituloPagar, Q_ConfigBoleto_SQL);
// Q_CamposBoleto_SQL reads a piece without a bar-code type as type 0, so binding 0 gives those
// general fields; Q_ConfigBoleto_SQL has no such rule and wants the exact type. The grouping joins
// the pieces of one column: a field made of pieces 2 and 7 appears once, at the place of piece 2.
VELMO_SQL_CATALOG(TituloPagar, Q_CamposBoleto_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PesquisaTipoCodBar_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PesquisaInss_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_ParametroInss_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PesquisaInssHsbc_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_ParametroPerifericos_SQL);
// Upd_FornecedorConta_SQL updates and logs in one statement, so neither can be stored without the
// other. The VALUES list turns the five columns into rows, and IS DISTINCT FROM keeps the changed
// ones, counting null to a value as a change. If only the bank goes from 1 to 2, the answer is
// ALTERADOS 1 and REGISTRADOS 1; saving the same data again gives 1 and 0; an unknown supplier
// gives 0 and 0. The bank is cast to text because the old values of all five columns share one
// column of the list.
VELMO_SQL_CATALOG(TituloPagar, Upd_FornecedorConta_SQL);
VELMO_SQL_CATALOG(TituloPagar, Upd_FornecedorPix_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PermiteAlterarFornecedor_SQL);

// One row per movement of the title from its five sources (the invoice payments, approved and
// awaiting approval, read as one); the open amount of the day and the approved net total ride
// on every row, a reversal taking back what it undid. The filter marker stays in the direct
// payments. The open amount is worked out once ("OFFSET 0" keeps the planner from computing it
// again for every row).
const char Q_Baixa_SQL[] = R"(SELECT /*PRG #4044*/ b.*, k.valor_aberto,
  sum(CASE WHEN b.situacao <> 'Aprovado' THEN 0 WHEN b.estorno = 1 THEN -b.valor_liquido ELSE b.valor_liquido END) OVER ()
    AS valor_liquidado
FROM (
SELECT p.data_pagamento AS data, p.codigo_tipo_baixa, p.usuario, p.data_criacao,
  COALESCE(ag.codigo_banco, 0) AS codigo_banco, COALESCE(ag.numero_agencia, '') AS codigo_agencia,
  COALESCE(cc.numero_conta, '') AS numero_conta,
  CAST(CASE WHEN m.sequencial_movimento_bancario IS NOT NULL
            THEN '(' || COALESCE(m.codigo_especie_movimento, '') || ') ' || COALESCE(m.documento, '') END AS varchar(80)) AS documento,
  COALESCE(p.acrescimo1, 0) + COALESCE(p.acrescimo2, 0) AS acrescimos,
  COALESCE(p.desconto1, 0) + COALESCE(p.desconto2, 0) AS descontos,
  COALESCE(p.valor_liquido, p.valor) AS valor_liquido, p.valor AS valor_bruto, t.desconto_diario,
  CAST(CASE WHEN m.data_conciliacao IS NOT NULL THEN '*' ELSE '' END AS varchar(1)) AS conciliado,
  i.cifra, p.valor_cotacao, p.observacao, CAST('LTP' AS varchar(5)) AS origem_lancamento,
  CAST('Pagar' AS varchar(10)) AS descricao_origem_lancamento,
  0 AS estorno, CAST('Aprovado' AS varchar(30)) AS situacao, p.id_pagamento_titulo AS chave, p.id_titulo_pagar_modalidade
  FROM velmo_fin.pagamento_titulo p
  JOIN velmo_fin.titulo_pagar t ON t.id_titulo_pagar = p.sequencial_titulo_pagar
  LEFT JOIN velmo_fin.movimento_bancario m ON m.sequencial_movimento_bancario = p.sequencial_movimento_bancario
  LEFT JOIN velmo_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  LEFT JOIN velmo_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
  LEFT JOIN velmo_fin.indice i ON i.codigo_indice = COALESCE(p.moeda_pagamento, t.codigo_indice)
 WHERE p.sequencial_titulo_pagar = CAST(:sequencial AS numeric) /*FILTRO*/
UNION ALL
SELECT f.data_pagamento, f.codigo_tipo_baixa, f.usuario, f.data_criacao,
  COALESCE(ag.codigo_banco, 0), COALESCE(ag.numero_agencia, ''), COALESCE(cc.numero_conta, ''),
  CAST(CASE WHEN f.nota_devolucao IS NOT NULL THEN '(DEV-NF: ' || f.nota_devolucao || ')'
            ELSE '(' || COALESCE(et.codigo_especie, '') || ') ' || COALESCE(tf.numero_titulo, '') END AS varchar(80)),
  COALESCE(f.acrescimo1, 0) + COALESCE(f.acrescimo2, 0), COALESCE(f.desconto1, 0) + COALESCE(f.desconto2, 0),
  f.valor_liquido, f.valor_bruto, t.desconto_diario,
  CAST(CASE WHEN m.data_conciliacao IS NOT NULL THEN '*' ELSE '' END AS varchar(1)),
  i.cifra, f.valor_cotacao, f.observacao, f.origem_lancamento,
  CAST(CASE WHEN f.origem_lancamento = 'LTR' THEN 'Receber' ELSE 'Pagar' END AS varchar(10)),
  0, f.situacao, f.chave, CAST(NULL AS numeric)
  FROM (SELECT pf.sequencial_titulo_pagar, pf.sequencial_titulo_fatura, pf.nota_devolucao, pf.sequencial_movimento_bancario,
               pf.data_pagamento, pf.codigo_tipo_baixa, pf.usuario, pf.data_criacao, pf.valor_bruto, pf.acrescimo1, pf.acrescimo2,
               pf.desconto1, pf.desconto2, pf.valor_liquido, pf.moeda_pagamento, pf.valor_cotacao, pf.observacao, pf.origem_lancamento,
               CAST('Aprovado' AS varchar(30)) AS situacao, pf.id_pagamento_fatura AS chave
          FROM velmo_fin.pagamento_fatura pf WHERE pf.sequencial_titulo_pagar = CAST(:sequencial AS numeric)
        UNION ALL
        SELECT w.sequencial_titulo_pagar, w.sequencial_titulo_fatura, w.nota_devolucao, w.sequencial_movimento_bancario,
               w.data_pagamento, w.codigo_tipo_baixa, w.usuario, w.data_criacao, w.valor_bruto, w.acrescimo1, w.acrescimo2,
               w.desconto1, w.desconto2, w.valor_liquido, w.moeda_pagamento, w.valor_cotacao, w.observacao, w.origem_lancamento,
               CAST('Aguardando Aprovação' AS varchar(30)), w.id_pagamento_fatura_wf
          FROM velmo_ger.pagamento_fatura_wf w
         WHERE w.sequencial_titulo_pagar = CAST(:sequencial AS numeric) AND w.situacao = 'P') f
  JOIN velmo_fin.titulo_pagar t ON t.id_titulo_pagar = f.sequencial_titulo_pagar
  LEFT JOIN velmo_fin.titulo_pagar tf ON tf.id_titulo_pagar = f.sequencial_titulo_fatura
  LEFT JOIN velmo_fin.especie_titulo et ON et.sequencial_especie_titulo = tf.sequencial_especie_titulo
  LEFT JOIN velmo_fin.movimento_bancario m ON m.sequencial_movimento_bancario = f.sequencial_movimento_bancario
  LEFT JOIN velmo_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  LEFT JOIN velmo_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
  LEFT JOIN velmo_fin.indice i ON i.codigo_indice = COALESCE(f.moeda_pagamento, t.codigo_indice)
UNION ALL
SELECT CASE WHEN g.n = 0 THEN ep.data_pagamento ELSE e.data END,
  ep.codigo_tipo_baixa, CASE WHEN g.n = 0 THEN ep.usuario ELSE e.usuario END,
  CASE WHEN g.n = 0 THEN ep.data_criacao ELSE e.data_criacao END,
  COALESCE(ag.codigo_banco, 0), COALESCE(ag.numero_agencia, ''), COALESCE(cc.numero_conta, ''),
  CAST(m.documento AS varchar(80)),
  COALESCE(ep.acrescimo1, 0) + COALESCE(ep.acrescimo2, 0), COALESCE(ep.desconto1, 0) + COALESCE(ep.desconto2, 0),
  ep.valor_liquido, ep.valor_bruto, t.desconto_diario,
  CAST(CASE WHEN m.data_conciliacao IS NOT NULL THEN '*' ELSE '' END AS varchar(1)),
  i.cifra, ep.valor_cotacao, CASE WHEN g.n = 0 THEN ep.observacao ELSE e.observacao END, CAST('LTP' AS varchar(5)),
  CAST('Pagar' AS varchar(10)), g.n, CAST('Aprovado' AS varchar(30)), ep.id_estorno_pagamento_titulo, CAST(NULL AS numeric)
  FROM velmo_fin.estorno_pagamento_titulo ep
  JOIN velmo_fin.estorno_pagamento e ON e.id_estorno_pagamento = ep.id_estorno_pagamento
  JOIN velmo_fin.titulo_pagar t ON t.id_titulo_pagar = ep.sequencial_titulo_pagar
  CROSS JOIN (VALUES (0), (1)) g(n)
  LEFT JOIN velmo_fin.movimento_bancario m
    ON m.sequencial_movimento_bancario = CASE WHEN g.n = 0 THEN e.sequencial_movimento_estornado ELSE e.sequencial_movimento_gerado END
  LEFT JOIN velmo_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  LEFT JOIN velmo_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
  LEFT JOIN velmo_fin.indice i ON i.codigo_indice = COALESCE(ep.moeda_pagamento, t.codigo_indice)
 WHERE ep.sequencial_titulo_pagar = CAST(:sequencial AS numeric)
) b
CROSS JOIN (SELECT CASE WHEN t.codigo_indice IS NOT NULL AND t.codigo_indice IS DISTINCT FROM c.moeda_nacional
                        THEN round(COALESCE(t.valor, 0) - velmo_fin.pkg_titulo_pagar__valor_liquidado(t.id_titulo_pagar,
                                     CAST(:HOJE AS timestamp), t.codigo_indice), 2)
                             * velmo_fin.valor_indice(t.codigo_indice, CAST(:HOJE AS timestamp))
                        ELSE velmo_fin.pkg_titulo_pagar__valor_aberto(t.id_titulo_pagar, CAST(:HOJE AS timestamp)) END AS valor_aberto
              FROM velmo_fin.titulo_pagar t
              CROSS JOIN (SELECT moeda_nacional FROM velmo.config_velmo ORDER BY id LIMIT 1) c
             WHERE t.id_titulo_pagar = CAST(:sequencial AS numeric) OFFSET 0) k
ORDER BY b.data, b.data_criacao, b.estorno, b.chave)";

// Text for the FILTRO marker of Q_Baixa_SQL. It begins with AND because the marker follows a
// finished WHERE condition, and it uses the alias p, which there means the direct payments. With
// it, payments tied to a payment line drop out, while invoice payments and reversals stay, having
// no such key. The settled total is a window over the rows that remain, so it shrinks along with
// them.
const char Q_Baixa_SemModalidade_Filtro[] = "AND p.id_titulo_pagar_modalidade is null";
// A reversal gives two rows in Q_Baixa_SQL, through the pair 0 and 1: the payment as it was, then
// its undoing, each with its own date, user and bank movement. A payment of 100, one of 40 later
// reversed and 25 awaiting approval give 100 + 40 - 40 + 0 = 100 as valor_liquidado on each row.
// Sorting by estorno after the dates keeps a payment ahead of its reversal when both dates are
// equal. The branches are matched by position, so a new column goes into each at the same place.
VELMO_SQL_CATALOG(TituloPagar, Q_Baixa_SQL);

// Values the title as of midnight of the current day, taken from the server's clock in the
// session's time zone and not from a bind. Q_TituloPagar_SQL and Q_Baixa_SQL use the caller's
// :HOJE, so the amounts can differ if that is another day.
const char Q_ValorAtualizado_SQL[] =
    "SELECT /*PRG #4044*/ v.atualizado AS valor_atualizado FROM velmo_fin.pkg_titulo_pagar__valores_titulo("
    "CAST(:sequencial_titulo_pagar AS numeric), date_trunc('day', localtimestamp)) v";

// Looks only at the destination side: a row means that the title came out of a conversion. One row
// comes back for each item, so the same conversion number can repeat. A title that went into a
// conversion as an origin is not found here, but through Q_ConversaoOrigem_SQL, whose lookup tests
// both sides.
const char Q_Conversao_SQL[] =
    "SELECT /*PRG #4044*/ i.sequencial_conversao FROM velmo_fin.item_conversao_pagar i "
    "WHERE i.sequencial_titulo_pagar_destino = CAST(:sequencial_titulo_pagar AS numeric)";

// The mask for a document number: 'J' takes the CNPJ one, and anything else takes the CPF one,
// null included, because a comparison with null falls through to ELSE.
const char Q_Aux_SQL[] =
    "SELECT CASE WHEN CAST(:TIPO_ENTIDADE AS varchar) = 'J' THEN c.mascara_cnpj ELSE c.mascara_cpf END AS mascara "
    "FROM velmo.config_velmo c LIMIT 1";

// Gives the company's minimum term and the term of the title being edited side by side. Both dates
// are cut to the day before subtracting, which makes the result a whole number: issued on 1 March
// at 23:00 and due on 11 March at 00:00 gives 10. A missing date gives 0 days and missing
// parameters a minimum of 0, so one row always returns. The scalar subquery raises an error if a
// company has more than one parameter row.
const char Q_PrazoMinimo_SQL[] =
    "SELECT /*PRG #4044*/ COALESCE((SELECT p.dias_minimo_vencimento FROM velmo_fin.parametros p "
    "WHERE p.codigo_empresa = CAST(:codigo_empresa_local AS numeric)), 0) AS dias_minimo_vencimento, "
    "COALESCE(CAST(CAST(:data_vencimento AS timestamp) AS date) - CAST(CAST(:data_emissao AS timestamp) AS date), 0) AS dias";

// The smallest minimum term among the commitments that share the title's cost. An empty minimum is
// read as -1 before min is taken, since min would otherwise skip it: terms of 10, empty and 5 give
// -1 and not 5. With no cost row that has parameters in the company, the one row returned holds
// null, so the caller must tell null from -1.
const char Q_PrazoMinimoEmpenho_SQL[] =
    "SELECT /*PRG #4044*/ min(COALESCE(pe.dias_minimo_vencimento, -1)) AS dias_minimo_vencimento "
    "FROM velmo_fin.custo_titulo_pagar c JOIN velmo_fin.parametros_empenho pe ON pe.codigo_empenho = c.codigo_empenho "
    "AND pe.codigo_empresa = CAST(:codigo_empresa AS numeric) "
    "WHERE c.sequencial_titulo_pagar = CAST(:sequencial_titulo_pagar AS numeric)";

// Three ways by which a title reaches its entry notes, written so that they do not overlap. The
// first takes the note named on the title, if that note has no due-date rows and the title no
// settlement in acerto_forma_pagamento. The second follows the title's own due-date rows, again
// without such a settlement. The third goes through the settlement to its notes. Dropping one of
// the NOT EXISTS tests could list a note twice. The branches are joined by position, and the names
// come from the first.
const char Q_NotaEntrada_SQL[] = R"(SELECT /*PRG #4044*/ x.* FROM (
SELECT n.sequencial_nota_entrada, n.nota_entrada, n.especie, n.serie, n.data_entrada, n.data_emissao,
  c.id_categoria_nota_entrada || ' - ' || c.descricao AS desc_categoria, n.valor_total, n.valor_total AS valor_pago,
  CASE WHEN t.origem = 'A' AND NOT EXISTS (SELECT 1 FROM velmo_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = t.id_titulo_pagar)
       THEN t.valor ELSE 0 END AS adiantamento,
  CAST(substr(velmo_mat.pkg_ordem_compra_entregue__concatena_ordem_compra(n.sequencial_nota_entrada), 1, 250) AS varchar(250)) AS ordem_compra
  FROM velmo_fin.titulo_pagar t JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada
  LEFT JOIN velmo_mat.categoria_nota_entrada c ON c.id_categoria_nota_entrada = n.id_categoria_nota_entrada
 WHERE t.id_titulo_pagar = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric)
   AND NOT EXISTS (SELECT 1 FROM velmo_mat.vencimentos_nota v WHERE v.sequencial_nota_entrada = n.sequencial_nota_entrada)
   AND NOT EXISTS (SELECT 1 FROM velmo_pec.acerto_forma_pagamento a WHERE a.sequencial_titulo_pagar = t.id_titulo_pagar)
UNION ALL
SELECT n.sequencial_nota_entrada, n.nota_entrada, n.especie, n.serie, n.data_entrada, n.data_emissao,
  c.id_categoria_nota_entrada || ' - ' || c.descricao, n.valor_total, v.valor_pago,
  (SELECT COALESCE(sum(v2.valor_pago), 0) FROM velmo_mat.vencimentos_nota v2
     JOIN velmo_fin.titulo_pagar t2 ON t2.id_titulo_pagar = v2.sequencial_titulo_pagar AND t2.origem = 'A'
    WHERE v2.sequencial_nota_entrada = n.sequencial_nota_entrada),
  CAST(substr(velmo_mat.pkg_ordem_compra_entregue__concatena_ordem_compra(n.sequencial_nota_entrada), 1, 250) AS varchar(250))
  FROM velmo_mat.vencimentos_nota v JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = v.sequencial_nota_entrada
  LEFT JOIN velmo_mat.categoria_nota_entrada c ON c.id_categoria_nota_entrada = n.id_categoria_nota_entrada
 WHERE v.sequencial_titulo_pagar = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric)
   AND NOT EXISTS (SELECT 1 FROM velmo_pec.acerto_forma_pagamento a WHERE a.sequencial_titulo_pagar = v.sequencial_titulo_pagar)
UNION ALL
SELECT n.sequencial_nota_entrada, n.nota_entrada, n.especie, n.serie, n.data_entrada, n.data_emissao,
  c.id_categoria_nota_entrada || ' - ' || c.descricao, n.valor_total, n.valor_total, COALESCE(a.valor_adiantamento, 0),
  CAST(a.id_ordem_compra_gado || ' - ' || COALESCE(to_char(a.data_acerto, 'DD/MM/YYYY'), '') AS varchar(250))
  FROM velmo_pec.acerto_forma_pagamento f JOIN velmo_pec.acerto a ON a.id_acerto = f.id_acerto
  JOIN velmo_pec.acerto_nota_fiscal an ON an.id_acerto = a.id_acerto
  JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = an.sequencial_nota_entrada
  LEFT JOIN velmo_mat.categoria_nota_entrada c ON c.id_categoria_nota_entrada = n.id_categoria_nota_entrada
 WHERE f.sequencial_titulo_pagar = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric)
) x ORDER BY x.data_entrada, x.sequencial_nota_entrada)";

// Cancelled electronic payments of the title, latest first, with the key breaking ties between
// equal times. The item is left-joined, so a cancellation stays listed when its item no longer
// exists, with null number and dates. Settlement dates before 1900 are shown as null, and a return
// code outside the four named ones also gives null.
const char Q_HistoricoCancelamentoPagFor_SQL[] =
    "SELECT /*PRG #4044*/ h.id_item_pagamento_eletronico AS sequencial_pagamento, i.numero_pagamento, i.data_pagamento, "
    "m.descricao_modalidade AS modalidade, CASE h.retorno WHEN 'E' THEN 'Enviado' WHEN 'O' THEN 'OK' WHEN 'R' THEN 'Rejeitado' "
    "WHEN 'F' THEN 'Finalizado' END AS retorno, CASE WHEN i.data_baixa < TIMESTAMP '1900-01-01' THEN NULL ELSE i.data_baixa END "
    "AS data_baixa, h.usuario AS usuario_cancelamento, h.data_cancelamento "
    "FROM velmo_fin.historico_cancelamento_pagfor h "
    "JOIN velmo_fin.titulo_pagar_modalidade m ON m.id_titulo_pagar_modalidade = h.id_titulo_pagar_modalidade "
    "LEFT JOIN velmo_fin.item_pagamento_eletronico i ON i.id_item_pagamento_eletronico = h.id_item_pagamento_eletronico "
    "WHERE m.sequencial_titulo_pagar = CAST(:sequencial_titulo_pagar AS numeric) "
    "ORDER BY h.data_cancelamento DESC, h.id_historico_cancelamento_pagfor DESC";

// The table holds more than one kind of title under the same number column, so the filter on tipo
// 'P' matters: without it a row of another kind with an equal number would show up in this title's
// history.
const char Q_HistoricoCancelamento_SQL[] =
    "SELECT h.id_historico_cancelamento_liquida, h.data_baixa, h.valor, h.usuario_cancelamento, h.data_cancelamento "
    "FROM velmo_fin.historico_cancelamento_liquida h WHERE h.tipo = 'P' AND h.sequencial_titulo = CAST(:sequencial_titulo AS numeric) "
    "ORDER BY h.data_cancelamento DESC, h.id_historico_cancelamento_liquida DESC";

// Lists the approval steps from oldest to newest by key, the date counting only after it. All
// types are shown, whereas Q_TituloPagar_SQL reads just 'A' and 'V' and keeps the latest of each.
// A type outside the five named here, or null, reads "Pendente".
const char Q_HistoricoAprovacao_SQL[] =
    "SELECT a.id_titulo_pagar_aprovacao, CASE a.tipo WHEN 'C' THEN 'Criação' WHEN 'V' THEN 'Visto' WHEN 'A' THEN 'Aprovação' "
    "WHEN 'R' THEN 'Redirecionada' WHEN 'N' THEN 'Não Aprovado' ELSE 'Pendente' END AS tipo_descricao, a.usuario, a.data "
    "FROM velmo_fin.titulo_pagar_aprovacao a WHERE a.sequencial_titulo_pagar = CAST(:sequencial_titulo_pagar AS numeric) "
    "ORDER BY a.id_titulo_pagar_aprovacao, a.data";

// A company of 0 or null means no restriction, and the largest number of approvals among all
// companies is used: 1, empty and 3 give 3, the empty one counting as 1. For a given company, its
// own number applies. If no parameter row fits, the aggregate still gives one row, holding null,
// because the COALESCE works on rows that exist.
const char Q_Parametros_SQL[] =
    "SELECT max(COALESCE(p.qtde_aprovacao_financeira, 1)) AS qtde_aprovacao_financeira FROM velmo_fin.parametros p "
    "WHERE COALESCE(CAST(:codigo_empresa AS numeric), 0) = 0 OR p.codigo_empresa = CAST(:codigo_empresa AS numeric)";

// The remark is returned twice, whole in observacao and cut to 250 characters in
// observacao_mostrar, so that a list can show the short text and an editor keep the full one. The
// logistics key is a subquery with max: joining that table could repeat an occurrence linked to
// several logistics rows. An occurrence whose type is missing stays in the list, with a null
// description.
const char Q_HistoricoOcorrencia_SQL[] = R"(SELECT /*PRG #4044*/ h.id_historico_ocorrencia, h.id_ocorrencia_pagar,
  h.sequencial_titulo_pagar, h.data, h.usuario, h.complemento, h.observacao, h.data_criacao, h.sequencial_nota_entrada, h.origem,
  o.descricao AS descricao_ocorrencia, o.campo_modificacao, CAST(substr(h.observacao, 1, 250) AS varchar(250)) AS observacao_mostrar,
  (SELECT max(l.id_ocorrencia_logistica) FROM velmo_fin.ocorrencia_logistica l
    WHERE l.id_historico_ocorrencia = h.id_historico_ocorrencia) AS id_ocorrencia_logistica
FROM velmo_fin.historico_ocorrencia h
LEFT JOIN velmo_fin.ocorrencia_pagar o ON o.id_ocorrencia_pagar = h.id_ocorrencia_pagar
WHERE h.sequencial_titulo_pagar = CAST(:sequencial_titulo_pagar AS numeric)
ORDER BY h.data_criacao, h.sequencial_titulo_pagar, h.id_historico_ocorrencia)";

// Reads the single column afresh by key, so the answer shows what is stored now and not what an
// open screen last loaded. A title that does not exist gives no row.
const char Q_PedidoCheque_SQL[] =
    "SELECT /*PRG #4044*/ pedido_cheque FROM VELMO_FIN.TITULO_PAGAR WHERE id_titulo_pagar = CAST(:sequencial_titulo_pagar AS numeric)";

// Zero and no row are different answers here: the COALESCE covers an employee whose flag is empty,
// but a user name without an employee row gives nothing. Q_PermiteAlterarFornecedor_SQL avoids
// that second case by using an aggregate.
const char Q_AlteraDistribuicao_SQL[] =
    "SELECT /*PRG #4044*/ COALESCE(f.alterar_distribuicao, 0) FROM velmo_rh.funcionario f WHERE f.username = CAST(:usuario AS varchar)";

// Finds the first two foreign currencies among the title's payments, each ranked by its lowest
// bank movement, or by the payment's key where there is no movement. Currency 2 on movements 50
// and 45 and currency 3 on movement 40 give 3 and then 2. The two subqueries differ only in OFFSET
// 1 and must be changed together, or the second could repeat or skip a currency. Currencies that
// do not exist come back null. Q_Resumo_SQL has binds of the same names for these results.
const char Q_ConfigVelmo_SQL[] = R"(SELECT /*PRG #4044*/ COALESCE(c.conta_moeda_internacional, 0) AS conta_moeda_internacional,
  (SELECT m.moeda FROM (SELECT p.moeda_pagamento AS moeda, min(COALESCE(p.sequencial_movimento_bancario, p.id_pagamento_titulo)) AS ordem
     FROM velmo_fin.pagamento_titulo p WHERE p.sequencial_titulo_pagar = CAST(:sequencial_titulo_pagar AS numeric)
      AND p.moeda_pagamento IS NOT NULL AND p.moeda_pagamento IS DISTINCT FROM c.moeda_nacional GROUP BY 1) m
    ORDER BY m.ordem LIMIT 1) AS moeda_internacional1,
  (SELECT m.moeda FROM (SELECT p.moeda_pagamento AS moeda, min(COALESCE(p.sequencial_movimento_bancario, p.id_pagamento_titulo)) AS ordem
     FROM velmo_fin.pagamento_titulo p WHERE p.sequencial_titulo_pagar = CAST(:sequencial_titulo_pagar AS numeric)
      AND p.moeda_pagamento IS NOT NULL AND p.moeda_pagamento IS DISTINCT FROM c.moeda_nacional GROUP BY 1) m
    ORDER BY m.ordem OFFSET 1 LIMIT 1) AS moeda_internacional2
  FROM (SELECT * FROM velmo.config_velmo ORDER BY id LIMIT 1) c)";

// Sums the settled amounts by currency. When conta_moeda_internacional is 0, each foreign figure
// is that of the configured currency, and the currency bound by the caller steps in only if the
// first is 0: e1 of 0 and i1 of 250 give 250. With any other setting the bound currencies are used
// directly. A null bind equals no currency, so its sum is 0. The left join on true keeps the
// configuration row, so a title without payments gives zeros and not an empty result.
const char Q_Resumo_SQL[] = R"(SELECT /*PRG #4044*/ r.n AS valor_liquidado_n,
  CASE WHEN r.conta = 0 THEN CASE WHEN r.e1 <> 0 THEN r.e1 ELSE r.i1 END ELSE r.i1 END AS valor_liquidado1_e,
  CASE WHEN r.conta = 0 THEN CASE WHEN r.e2 <> 0 THEN r.e2 ELSE r.i2 END ELSE r.i2 END AS valor_liquidado2_e
  FROM (SELECT COALESCE(max(c.conta_moeda_internacional), 0) AS conta,
          COALESCE(sum(x.v) FILTER (WHERE x.moeda IS NOT DISTINCT FROM c.moeda_nacional), 0) AS n,
          COALESCE(sum(x.v) FILTER (WHERE x.moeda = c.moeda_estrangeira1), 0) AS e1,
          COALESCE(sum(x.v) FILTER (WHERE x.moeda = c.moeda_estrangeira2), 0) AS e2,
          COALESCE(sum(x.v) FILTER (WHERE x.moeda = CAST(:moeda_internacional1 AS numeric)), 0) AS i1,
          COALESCE(sum(x.v) FILTER (WHERE x.moeda = CAST(:moeda_internacional2 AS numeric)), 0) AS i2
     FROM (SELECT * FROM velmo.config_velmo ORDER BY id LIMIT 1) c
     LEFT JOIN (SELECT COALESCE(p.moeda_pagamento, t.codigo_indice) AS moeda, p.valor AS v
                  FROM velmo_fin.pagamento_titulo p JOIN velmo_fin.titulo_pagar t ON t.id_titulo_pagar = p.sequencial_titulo_pagar
                 WHERE p.sequencial_titulo_pagar = CAST(:sequencial AS numeric) AND p.data_estorno IS NULL
                UNION ALL
                SELECT CASE WHEN t.codigo_indice = (SELECT moeda_estrangeira1 FROM velmo.config_velmo ORDER BY id LIMIT 1)
                            THEN t.codigo_indice ELSE (SELECT moeda_nacional FROM velmo.config_velmo ORDER BY id LIMIT 1) END,
                       f.valor_liquido
                  FROM velmo_fin.pagamento_fatura f JOIN velmo_fin.titulo_pagar t ON t.id_titulo_pagar = f.sequencial_titulo_pagar
                 WHERE f.sequencial_titulo_pagar = CAST(:sequencial AS numeric)) x ON true) r)";

// The origin and the destination titles of the first conversion the title took part in, each
// with the conversion's number, date and value.
#define VELMO_CONVERSAO_DO_TITULO                                                                          \
    "(SELECT min(c.sequencial_conversao) FROM velmo_fin.item_conversao_pagar c "                          \
    "WHERE CAST(:sequencial_titulo_pagar AS numeric) IN (c.sequencial_titulo_pagar_origem, c.sequencial_titulo_pagar_destino))"
// Both arguments are string literals joined to their neighbours when compiling, so they cannot be
// variables, and each piece must keep the space at its end. The argument lado names the column of
// the item table that holds the wanted side. Grouping by conversion and title makes a title used
// in two items appear once: items of 30 and 20 give valor_item 50. The smallest conversion number
// is looked up on both sides, so the title bound may be an origin or a destination.
#define VELMO_TITULO_CONVERSAO(valor, lado)                                                                                        \
    "SELECT /*PRG #4044*/ t.id_titulo_pagar AS chave, t.id_titulo_pagar AS sequencial_titulo_pagar, "                              \
    "CAST(t.codigo_fornecedor AS varchar) || ' - ' || f.razao_social AS fornecedor, t.data_emissao, t.data_vencimento, " valor     \
    " AS valor, t.codigo_empresa_local AS local, t.codigo_empresa AS empresa, t.numero_titulo, x.sequencial_conversao AS conversao, " \
    "cv.data, et.codigo_especie AS esp, cv.valor AS valor_conversao "                                                               \
    "FROM (SELECT i.sequencial_conversao, i." lado " AS titulo, sum(i.valor) AS valor_item FROM velmo_fin.item_conversao_pagar i "  \
    "WHERE i.sequencial_conversao = " VELMO_CONVERSAO_DO_TITULO " GROUP BY 1, 2) x "                                                \
    "JOIN velmo_fin.titulo_pagar t ON t.id_titulo_pagar = x.titulo "                                                                \
    "LEFT JOIN velmo_fin.conversao_titulo_pagar cv ON cv.sequencial_conversao = x.sequencial_conversao "                            \
    "LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor "                                                \
    "LEFT JOIN velmo_fin.especie_titulo et ON et.sequencial_especie_titulo = t.sequencial_especie_titulo "                          \
    "ORDER BY t.data_vencimento, t.id_titulo_pagar"
// For an origin the amount shown is the part that went into the conversion, which can be less than
// the title's value. The title's own value is used only when its items hold no amount at all,
// since sum skips nulls and gives null just when nothing is left.
const char Q_ConversaoOrigem_SQL[] = VELMO_TITULO_CONVERSAO("COALESCE(x.valor_item, t.valor)", "sequencial_titulo_pagar_origem");
// A destination title shows its own full value, so the item sum is worked out but not displayed.
// Both statements share one text apart from amount and side, which keeps their columns alike, so
// the two lists can be read by the same code.
const char Q_ConversaoDestino_SQL[] = VELMO_TITULO_CONVERSAO("t.valor", "sequencial_titulo_pagar_destino");
#undef VELMO_TITULO_CONVERSAO
#undef VELMO_CONVERSAO_DO_TITULO

// Days from today to the original due date: with today the 10th, a date on the 15th gives 5 and
// one on the 8th gives -2. The date comes from a bind, so a date still being edited can be tested,
// while the record number and the approval state are the stored ones. Both sides are cut to the
// day, or the time of day would enter the difference. A null date gives null days.
const char Q_RecnoPrazo_SQL[] =
    "SELECT /*PRG #4044*/ t.numero_recno_dataflex, t.situacao_aprovacao, "
    "CAST(CAST(:data_vencimento_original AS timestamp) AS date) - CAST(localtimestamp AS date) AS dias "
    "FROM velmo_fin.titulo_pagar t WHERE t.id_titulo_pagar = CAST(:sequencial_titulo_pagar AS numeric)";

// A title without an index binds null and gets no row, so the caller needs its own symbol for that
// case.
const char Q_CifraIndice_SQL[] =
    "SELECT /*PRG #4044*/ i.cifra FROM velmo_fin.indice i WHERE i.codigo_indice = CAST(:codigo_indice AS numeric)";

VELMO_SQL_CATALOG(TituloPagar, Q_CifraIndice_SQL);
// The column adiantamento of Q_NotaEntrada_SQL is worked out differently in each branch. For a
// note named on the title it is the title's value, if the title has origin 'A' and no due-date
// rows, else 0. For due-date rows it is the sum that titles of origin 'A' paid on that same note:
// rows of 300 and 200 from such titles and 500 from a common one give 500. For a settlement it is
// the advance stored there.
VELMO_SQL_CATALOG(TituloPagar, Q_NotaEntrada_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_HistoricoCancelamentoPagFor_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_HistoricoCancelamento_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_HistoricoAprovacao_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_Parametros_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_HistoricoOcorrencia_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PedidoCheque_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_AlteraDistribuicao_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_ConfigVelmo_SQL);
// Q_Resumo_SQL takes direct payments by their gross value and skips those with a reversal date,
// while invoice payments enter by their net value. A direct payment without a currency takes the
// title's. An invoice payment counts in the first foreign currency if that is the title's index,
// and otherwise in the national one.
VELMO_SQL_CATALOG(TituloPagar, Q_Resumo_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_ConversaoDestino_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_ConversaoOrigem_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_RecnoPrazo_SQL);

// The balance of an advance title: its value less what was used and what was paid back. Use adds
// up the amounts on due-date rows, the whole remainder once the company's advance occurrence is
// recorded, the smaller of title and note when a note is linked without due-date rows, and the
// amount from the compensation function. With 1000 and 300 on due-date rows, the recorded
// occurrence adds 700, so 1000 is used and the balance is 0. The paid-back part is the value of
// the linked receivables less what is still open on them.
const char Q_Total_SQL[] = R"(SELECT /*PRG #4044*/ x.valor_adiantamento, x.t_compensado, x.t_resarcido,
  x.valor_adiantamento - x.t_compensado - x.t_resarcido AS saldo
FROM (SELECT COALESCE(t.valor, 0) AS valor_adiantamento,
        COALESCE(vn.pago, 0)
        + CASE WHEN EXISTS (SELECT 1 FROM velmo_fin.historico_ocorrencia h
                              JOIN velmo_fin.parametros p ON p.codigo_empresa = t.codigo_empresa
                             WHERE h.sequencial_titulo_pagar = t.id_titulo_pagar AND h.id_ocorrencia_pagar = p.ocorrencia_adiantamento)
               THEN COALESCE(t.valor, 0) - COALESCE(vn.pago, 0) ELSE 0 END
        + CASE WHEN t.sequencial_nota_entrada IS NOT NULL AND vn.linhas = 0
               THEN least(COALESCE(t.valor, 0), COALESCE(ne.valor_total, 0)) ELSE 0 END
        + velmo_fin.pkg_titulo_pagar__valorcompensacaoadiantamento(t.id_titulo_pagar) AS t_compensado,
        COALESCE((SELECT sum(r.valor - velmo_fin.pkg_titulo_receber__valor_aberto(r.sequencial_titulo_receber,
                                          CAST(CAST(velmo.sysdate() AS date) AS timestamp)))
                    FROM velmo_fin.adiantamento_fornecedor a
                    JOIN velmo_fin.adiantamento_resarcimento ar ON ar.id_adiantamento_fornecedor = a.id_adiantamento_fornecedor
                    JOIN velmo_fin.titulo_receber r ON r.sequencial_titulo_receber = ar.sequencial_titulo_receber
                   WHERE a.sequencial_titulo_pagar = t.id_titulo_pagar), 0) AS t_resarcido
        FROM velmo_fin.titulo_pagar t
        LEFT JOIN velmo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = t.sequencial_nota_entrada
        CROSS JOIN LATERAL (SELECT count(*) AS linhas, sum(v.valor_pago) AS pago FROM velmo_mat.vencimentos_nota v
                             WHERE v.sequencial_titulo_pagar = t.id_titulo_pagar) vn
       WHERE t.id_titulo_pagar = CAST(:Chave AS numeric) AND t.origem = 'A' AND COALESCE(t.situacao_aprovacao, ' ') <> 'R'
         AND t.id_cte_viagem IS NULL
         AND EXISTS (SELECT 1 FROM velmo_fin.custo_titulo_pagar c WHERE c.sequencial_titulo_pagar = t.id_titulo_pagar)) x)";

// With origin 'T' the rate passed in is returned as it is, null included, and the quote does not
// replace it; any other origin, null too, takes the quote. The column cotacao_hoje holds the quote
// of the bound data_emissao in both cases. Q_TituloPagar_SQL also gives origin 'T' a rate of its
// own, taken there from the exchange contract.
const char Q_Cotacao_SQL[] = R"(SELECT /*PRG #4044*/
  CASE WHEN CAST(:origem AS varchar) = 'T' THEN CAST(:valor_cambio AS numeric) ELSE d.cotacao END AS valor_cambio,
  d.cotacao AS cotacao_hoje
FROM (SELECT velmo_fin.valor_indice_ou_nulo(CAST(:codigo_indice AS numeric), CAST(:data_emissao AS timestamp)) AS cotacao) d)";

// The advances that were used to pay this title. The total is a window over the same rows and
// rides on each of them: 300 and 200 both show 500. Without any row there is no total either, and
// the caller has to read the empty result as 0. The name is joined to the code with a
// concatenation, so an advance whose supplier is missing shows null, not the code alone.
const char Q_TitulosAdiantamento_SQL[] = R"(SELECT /*PRG #4044*/ a.id_titulo_pagar AS sequencial_titulo_adiantamento,
  a.numero_titulo, a.valor, a.data_baixa, CAST(a.codigo_fornecedor AS varchar) || ' - ' || f.razao_social AS fornecedor,
  p.valor_pago, sum(p.valor_pago) OVER () AS total_pago
FROM velmo_fin.pagamento_tit_com_adiantamento p
JOIN velmo_fin.titulo_pagar a ON a.id_titulo_pagar = p.sequencial_titulo_adiantamento
LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = a.codigo_fornecedor
WHERE p.sequencial_titulo_pagar = CAST(:sequencial_titulo_pagar AS numeric)
ORDER BY p.id_pagamento_tit_com_adiantamento)";

// The reverse of Q_TitulosAdiantamento_SQL over the same table: the key bound is that of an
// advance, and the rows are the titles it helped to pay. The date is the settlement date of the
// paid title, which is null while that title is open, even though part of it has been paid from
// the advance.
const char Q_TipoBaixa_SQL[] = R"(SELECT /*PRG #4044*/ t.id_titulo_pagar AS sequencial_titulo_pagar, t.numero_titulo,
  CAST(t.codigo_fornecedor AS varchar) || ' - ' || f.razao_social AS fornecedor, t.data_baixa, p.valor_pago
FROM velmo_fin.pagamento_tit_com_adiantamento p
JOIN velmo_fin.titulo_pagar t ON t.id_titulo_pagar = p.sequencial_titulo_pagar
LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
WHERE p.sequencial_titulo_adiantamento = CAST(:CHAVE AS numeric)
ORDER BY p.id_pagamento_tit_com_adiantamento)";

// Q_Total_SQL gives a row only for a title of origin 'A' that is not rejected, has no
// ID_CTE_VIAGEM and has at least one cost row; any other title gives an empty result, not a
// balance of 0. The situation is coalesced to a blank because null <> 'R' is not true and would
// drop titles still without one. For a title of 1000 linked to a note of 800 with no due-date
// rows, least gives 800 used and a balance of 200, if nothing else was used or paid back.
VELMO_SQL_CATALOG(TituloPagar, Q_Total_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_Cotacao_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_TitulosAdiantamento_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_TipoBaixa_SQL);

// ---- The header and the amounts of the title screen.
const char Q_PesquisaEmpresaPagar_SQL[] =
    "SELECT /*PRG #4044*/ e.codigo_empresa AS \"Código Empresa\", e.razao_social AS \"Razão Social\" FROM velmo_fis.empresa e\n"
    "WHERE e.codigo_empresa IN (SELECT p.codigo_empresa FROM velmo.empresas_permitidas p WHERE p.usuario = upper(session_user))";
// Permission is shown by the presence of a row, not by a count as in Q_ValidaEmpresa_SQL; the
// conditions are the same. The columns follow the table, so none should be read by position.
const char Q_EmpresaPermitida_SQL[] =
    "select * from VELMO.empresas_permitidas where codigo_empresa = CAST(:codigo_empresa AS numeric) "
    "AND usuario = upper(session_user)";
// The local companies set up for this user within a company. The stored user name is raised to
// upper case as well, so its case does not matter here. Nothing limits the result to one row and
// no order is given, so with several rows the first one is not a fixed choice.
const char Q_LocalCobrancaUsuario_SQL[] =
    "SELECT /*PRG #4044*/ p.codigo_empresa_local, e.razao_social FROM velmo_fin.parametro_local_cobranca p "
    "JOIN velmo_fis.empresa e ON e.codigo_empresa = p.codigo_empresa_local "
    "WHERE p.codigo_empresa = CAST(:codigo_empresa AS numeric) AND upper(p.usuario) = upper(session_user)";
// The quoted aliases are the headings of the result, so a caller that reads a picked row by name
// depends on them, accents included. EXISTS is used so that a species permitted to the user by two
// rows is still listed once.
const char Q_PesquisaEspeciePagar_SQL[] =
    "SELECT /*PRG #4044*/ e.descricao AS \"Descrição\", e.codigo_especie AS \"Código\" FROM velmo_fin.especie_titulo e "
    "WHERE EXISTS (SELECT 1 FROM velmo_fin.especie_titulo_usuario u WHERE u.sequencial_especie_titulo = e.sequencial_especie_titulo "
    "AND u.usuario = upper(trim(session_user))) ORDER BY e.descricao";
// Checks a typed code under the same permission rule as the search list, so a code that the list
// would not offer gives no row. If the code repeats, the lowest key among the permitted species is
// taken.
const char Q_EspecieDoUsuario_SQL[] =
    "SELECT /*PRG #4044*/ e.sequencial_especie_titulo, e.descricao FROM velmo_fin.especie_titulo e "
    "WHERE e.codigo_especie = CAST(:codigo_especie AS varchar) AND EXISTS (SELECT 1 FROM velmo_fin.especie_titulo_usuario u "
    "WHERE u.sequencial_especie_titulo = e.sequencial_especie_titulo AND u.usuario = upper(trim(session_user))) "
    "ORDER BY e.sequencial_especie_titulo LIMIT 1";
// The view v_entidade gives no column here, but its inner join removes suppliers that have no
// entity in it, so it is part of the filter. Order is not fixed by the statement.
const char Q_PesquisaFornecedorPagar_SQL[] =
    "SELECT /*PRG #4044*/ f.razao_social AS \"Nome\", f.codigo_fornecedor AS \"Código\", f.cgc AS \"CNPJ\", "
    "f.nome_fantasia AS \"Nome Fantasia\" FROM velmo_mat.fornecedor f JOIN velmo_ven.v_entidade v ON v.id_entidade = f.id_entidade "
    "WHERE f.situacao = 'A'";
// Two situations are involved: the stored one must be 'A' for the row to return, while the column
// situacao comes from the database function and may say something else. An inactive supplier
// therefore looks the same as an unknown one, and Q_FornecedorSituacao_SQL is the query that can
// tell them apart.
const char Q_FornecedorTitulo_SQL[] =
    "SELECT /*PRG #4044*/ f.codigo_fornecedor, f.razao_social, f.cgc, velmo_mat.situacao_fornecedor(f.codigo_fornecedor) AS situacao, "
    "f.tipo_pessoa, f.id_entidade FROM velmo_mat.fornecedor f "
    "WHERE f.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric) AND f.situacao = 'A'";
// Uses the rule of Q_ContratoFornecedor_SQL: kinds 'FO', 'DP' and 'CG', for this supplier or for
// none. A contract without a supplier shows the one set on its kind, for display only; the filter
// still looks at the contract's own column. With no supplier bound yet, just the contracts without
// one are listed.
const char Q_PesquisaContratoPagar_SQL[] =
    "SELECT /*PRG #4044*/ c.codigo_empresa AS \"Empresa\", c.id_contrato AS \"Contrato\", "
    "COALESCE(c.codigo_fornecedor, t.codigo_fornecedor_tit) AS \"Fornecedor\", c.data_inicio AS \"Emissão\", "
    "c.data_fim AS \"Vencimento\", c.valor AS \"Valor\" FROM velmo_fin.contrato c "
    "JOIN velmo_fin.tipo_contrato t ON t.id_tipo_contrato = c.id_tipo_contrato "
    "WHERE t.tipo IN ('FO', 'DP', 'CG') AND (c.codigo_fornecedor IS NULL OR c.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric)) "
    "ORDER BY c.id_contrato";
// The company is reached through the enrolment's class and course, and inner joins drop enrolments
// that lack either. The name and the code shown are those of the contracting person; if that
// person is missing the row stays, with a null name, and sorts last.
const char Q_PesquisaMatricula_SQL[] =
    "SELECT /*PRG #4044*/ m.id_matricula AS \"Matricula\", m.ano AS \"Ano\", m.id_pessoa_contratante AS \"Código\", "
    "p.nome AS \"Aluno\", m.situacao AS \"Situação\" FROM velmo_acad.matricula m "
    "JOIN velmo_acad.serie s ON s.id_serie = m.id_serie JOIN velmo_acad.curso c ON c.id_curso = s.id_curso "
    "LEFT JOIN velmo_acad.pessoa p ON p.id_pessoa = m.id_pessoa_contratante "
    "WHERE c.codigo_empresa = CAST(:codigo_empresa AS numeric) ORDER BY p.nome, m.ano";
// No filter and no order stand in the text: the whole table qualifies, so any narrowing by typed
// words has to be added by the caller. The aliases, with their accents and signs, are the result's
// column names.
const char Q_PesquisaOrdemVenda_SQL[] =
    "SELECT /*PRG #7801*/ o.descricao AS \"Descrição\", o.id_ordem_venda AS \"Nº Orden de Venda\", "
    "o.numero_referencia_frigorifico AS \"N° Ref. Frigorífico\", o.numero_referencia_cliente AS \"N° Ref. Cliente\" "
    "FROM velmo_ven.ordem_venda o";
// One row for each account, so a favoured party with two accounts is listed twice. Inactive
// accounts are listed as well, while Q_FavorecidoConta_SQL then looks for an active one, so a
// party picked here can still yield no account there. An account stored without a check digit
// shows null, because joining text with null gives null.
const char Q_PesquisaFavorecido_SQL[] =
    "SELECT s.codigo_fornecedor AS \"Código\", s.razao_social AS \"Razão Social\", "
    "c.conta || '-' || c.digito_conta AS \"Conta\", c.agencia || '-' || c.digito_agencia AS \"Agência\", s.cgc AS \"CNPJ\" "
    "FROM velmo_fin.conta_corrente_entidade c JOIN velmo_mat.fornecedor s ON s.id_entidade = c.id_entidade_favorecido "
    "WHERE c.id_entidade = (SELECT f.id_entidade FROM velmo_mat.fornecedor f WHERE f.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric))";
// The first active account registered under the title's supplier whose favoured party is the
// supplier of the code, with that party's name and document and the account's bank.
const char Q_FavorecidoConta_SQL[] =
    "SELECT /*PRG #4044*/ c.id_conta_corrente_entidade, s.id_entidade, s.razao_social, s.cgc, s.tipo_pessoa, c.codigo_banco, "
    "c.agencia, c.digito_agencia, c.conta, c.digito_conta, b.nome, s.tipo_pessoa AS tipo_pessoa_favorecido "
    "FROM velmo_fin.conta_corrente_entidade c JOIN velmo_mat.fornecedor s ON s.id_entidade = c.id_entidade_favorecido "
    "JOIN velmo_mat.fornecedor f ON f.id_entidade = c.id_entidade LEFT JOIN velmo_fin.banco b ON b.codigo_banco = c.codigo_banco "
    "WHERE f.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric) AND s.codigo_fornecedor = CAST(:codigo_favorecido AS numeric) "
    "AND c.ativa = 1 ORDER BY c.id_conta_corrente_entidade LIMIT 1";
const char Q_PesquisaIndicePagar_SQL[] =
    "SELECT /*PRG #4044*/ i.descricao AS \"Descricao\", i.codigo_indice AS \"Código\" FROM velmo_fin.indice i ORDER BY i.descricao";
const char Q_PesquisaBancoPagar_SQL[] =
    "SELECT /*PRG #4044*/ b.nome AS \"Banco\", b.codigo_banco AS \"Código\" FROM velmo_fin.banco b WHERE b.nome like :wordsearch "
    "ORDER BY b.nome";
// Takes the configuration row with the lowest id, as do the title, settlement and summary queries.
// They have to agree on that row, since whether an amount is converted depends on comparing the
// title's index with this currency.
const char Q_MoedaNacional_SQL[] = "SELECT /*PRG #4044*/ moeda_nacional FROM VELMO.config_velmo ORDER BY id LIMIT 1";
// Looks up the rate of an index on a date with the same function as Q_Cotacao_SQL. There is no
// FROM, so a row comes back even without a rate; the caller has to look at the value and not at
// the row count.
const char Q_CotacaoDoDia_SQL[] =
    "SELECT velmo_fin.valor_indice_ou_nulo(CAST(:INDICE AS numeric), CAST(:DATA AS timestamp)) AS valor";

VELMO_SQL_CATALOG(TituloPagar, Q_PesquisaEmpresaPagar_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_EmpresaPermitida_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_LocalCobrancaUsuario_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PesquisaEspeciePagar_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_EspecieDoUsuario_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PesquisaFornecedorPagar_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_FornecedorTitulo_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PesquisaContratoPagar_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PesquisaMatricula_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PesquisaOrdemVenda_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PesquisaFavorecido_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PesquisaIndicePagar_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PesquisaBancoPagar_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_MoedaNacional_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_CotacaoDoDia_SQL);

// Empties the note on the title and changes nothing else. The general update never writes this
// column, so the link is taken away here. Due-date rows are a second link between title and note:
// unless Del_VencimentosNotaTitulo_SQL runs too, Q_NotaEntrada_SQL can still reach the note
// through them.
const char Upd_DesvinculaNotaTitulo_SQL[] =
    "UPDATE VELMO_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL "
    "WHERE ID_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric)";
// Removes all due-date rows of the title, whichever notes they belong to; the notes themselves
// stay. Rows of other titles on the same note are not touched. For a title to be free of its notes
// this and the update above belong in one transaction, or a failure between them would leave one
// of the two links.
const char Del_VencimentosNotaTitulo_SQL[] =
    "DELETE FROM VELMO_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric)";
VELMO_SQL_CATALOG(TituloPagar, Upd_DesvinculaNotaTitulo_SQL);
VELMO_SQL_CATALOG(TituloPagar, Del_VencimentosNotaTitulo_SQL);

// Q_FavorecidoConta_SQL starts from the account and reaches both sides by entity: id_entidade
// leads to the title's supplier and id_entidade_favorecido to the favoured one, so swapping the
// two aliases would look up the reverse relation. The bank is left-joined, so an account whose
// bank is not registered is still found, with a null name. No row means that there is no active
// account for the pair.
VELMO_SQL_CATALOG(TituloPagar, Q_FavorecidoConta_SQL);

}  // namespace payables

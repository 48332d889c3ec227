#include "receivables/U_Titulo_Receber_Novo_Detalhe_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace receivables {

const char Q_ConfiguracaoDetalhe_SQL[] =
    "SELECT COALESCE(PLANO_CONTAS_UNIFICADO, 0) AS PLANO_CONTAS_UNIFICADO, COALESCE(UTILIZA_EMPRESA_LOCAL, 0) AS UTILIZA_EMPRESA_LOCAL,\n"
    "       CALCULO_FATURAMENTO, COALESCE(CODIGO_COOPERATIVA, 0) AS CODIGO_COOPERATIVA,\n"
    "       COALESCE(CONTROLA_LUCRO_PERDA, 0) AS CONTROLA_LUCRO_PERDA, COALESCE(UTILIZA_EMITENTE_TITULO, 0) AS UTILIZA_EMITENTE_TITULO,\n"
    "       COALESCE(CONTA_CORRENTE_TITULO_RECEBER, 0) AS CONTA_CORRENTE_TITULO_RECEBER, MOEDA_NACIONAL,\n"
    "       COALESCE(UTILIZA_REPLICACAO_DADOS, 0) AS UTILIZA_REPLICACAO_DADOS, COALESCE(UTILIZA_ACADEMICO, 0) AS UTILIZA_ACADEMICO\n"
    "FROM VELMO.CONFIG_VELMO ORDER BY ID LIMIT 1";

const char Q_DocumentoOrigem_SQL[] =
    "SELECT NUMERO_DOCUMENTO FROM VELMO_FIN.V_RELACIONAMENTO_TITULO_RECEB\n"
    "WHERE SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL AS numeric) ORDER BY NUMERO_DOCUMENTO LIMIT 1";

const char Q_ParametrosFinanceiros_SQL[] =
    "SELECT COALESCE(CODIGO_ESPECIE_COBRANCA, 0) AS CODIGO_ESPECIE_COBRANCA, JUROS_MORA,\n"
    "       COALESCE(OBRIG_APROV_RECEBER_MANUAIS, 0) AS OBRIG_APROV_RECEBER_MANUAIS\n"
    "FROM VELMO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)";

const char Q_ParametrosVendas_SQL[] =
    "SELECT DESCONTO_ABATIMENTO_BOLETO, CODIGO_INSTRUCAO_CANCELAMENTO\n"
    "FROM VELMO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric)";

const char Q_ClienteCgc_SQL[] = "SELECT CGC FROM VELMO_FIN.CLIENTE WHERE CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric)";

const char Q_TipoEspecieCobranca_SQL[] =
    "SELECT TIPO FROM VELMO_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = CAST(:ID_ESPECIE_COBRANCA AS numeric)";

const char Q_TituloIntegracao_SQL[] =
    "SELECT NUMERO_RECNO_DATAFLEX, DATA_INTEGRACAO, ORIGEM FROM VELMO_FIN.TITULO_RECEBER\n"
    "WHERE SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL AS numeric)";

const char Q_AdiantamentoResarcimento_SQL[] =
    "SELECT COUNT(1) FROM VELMO_FIN.ADIANTAMENTO_RESARCIMENTO WHERE SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL AS numeric)";

const char Q_InstrucaoAlteraCampo_SQL[] =
    "SELECT COUNT(1) liberado\n"
    "FROM VELMO_FIN.INSTRUCAO_TITULO IT\n"
    "JOIN VELMO_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO = IT.CODIGO_INSTRUCAO\n"
    "WHERE IT.SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL AS numeric) AND IC.CAMPO_MODIFICACAO = CAST(:CAMPO AS varchar)";

const char Q_CifrasResumo_SQL[] =
    "SELECT N.CIFRA AS CIFRA_NACIONAL, E1.CIFRA AS CIFRA_ESTRANGEIRA1, E2.CIFRA AS CIFRA_ESTRANGEIRA2,\n"
    "       COALESCE(CFG.CONTA_MOEDA_INTERNACIONAL, 0) AS CONTA_MOEDA_INTERNACIONAL,\n"
    "       R1.CIFRA AS CIFRA_RECEBIMENTO1, R2.CIFRA AS CIFRA_RECEBIMENTO2\n"
    "FROM (SELECT * FROM VELMO.CONFIG_VELMO ORDER BY ID LIMIT 1) CFG\n"
    "CROSS JOIN VELMO_FIN.MOEDAS_RECEBIMENTO_TITULO(CAST(:SEQUENCIAL AS numeric)) M\n"
    "LEFT JOIN VELMO_FIN.INDICE N ON N.CODIGO_INDICE = CFG.MOEDA_NACIONAL\n"
    "LEFT JOIN VELMO_FIN.INDICE E1 ON E1.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1\n"
    "LEFT JOIN VELMO_FIN.INDICE E2 ON E2.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA2\n"
    "LEFT JOIN VELMO_FIN.INDICE R1 ON R1.CODIGO_INDICE = M.MOEDA1\n"
    "LEFT JOIN VELMO_FIN.INDICE R2 ON R2.CODIGO_INDICE = M.MOEDA2";

const char Q_Baixa_SQL[] = R"(SELECT X.* FROM (
SELECT R.DATA_RECEBIMENTO AS DATA, R.USUARIO, R.DATA_CRIACAO, R.CODIGO_TIPO_BAIXA AS TIPO_BAIXA, TB.DESCRICAO AS DESCRICAO_BAIXA,
       CAST(M.CODIGO_ESPECIE_MOVIMENTO AS varchar(5)) AS ESPECIE, CAST(COALESCE(M.DOCUMENTO, 0) AS varchar(30)) AS DOCUMENTO,
       COALESCE(M.DATA, R.DATA_RECEBIMENTO) AS DATA_LIQUIDACAO,
       COALESCE(AG.CODIGO_BANCO, 0) AS BANCO, CAST(AG.NUMERO_AGENCIA AS varchar(10)) AS AGENCIA,
       CAST(COALESCE(CC.NUMERO_CONTA, '0') AS varchar(20)) AS CONTA,
       R.VALOR_BRUTO AS VALOR, COALESCE(R.ACRESCIMO1, 0) + COALESCE(R.ACRESCIMO2, 0) AS ACRESCIMOS,
       COALESCE(R.DESCONTO1, 0) + COALESCE(R.DESCONTO2, 0) AS DESCONTOS, R.VALOR_LIQUIDO,
       CAST(VELMO_FIN.PKG_TITULO_RECEBER__CODIGO_TRANSACAO(R.SEQUENCIAL_TITULO_RECEBER, TB.TIPO) AS varchar(10)) AS ID_TRANSACAO_LIQUIDACAO,
       CAST(IM.CIFRA AS varchar(10)) AS CIFRA, R.VALOR_COTACAO,
       CAST(NULL AS varchar(30)) AS NUMERO_COMPROVANTE_RETENCAO, CAST(NULL AS timestamp(0)) AS DATA_PAGAMENTO,
       CAST(' ' AS varchar(30)) AS NUMERO_FATURA, CAST(' ' AS varchar(240)) AS OBSERVACAO,
       CAST('Aprovação' AS varchar(20)) AS SITUACAO, CAST('Receber' AS varchar(10)) AS DESCRICAO_ORIGEM_LANCAMENTO
  FROM VELMO_FIN.RECEBIMENTO_TITULO R
  LEFT JOIN VELMO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA
  LEFT JOIN VELMO_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = R.SEQUENCIAL_MOVIMENTO_BANCARIO
  LEFT JOIN VELMO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN VELMO_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA
  LEFT JOIN VELMO_FIN.INDICE IM ON IM.CODIGO_INDICE = R.MOEDA_RECEBIMENTO
 WHERE R.SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL AS numeric)
UNION ALL
SELECT C.DATA_RECEBIMENTO, C.USUARIO, C.DATA_CRIACAO, C.CODIGO_TIPO_BAIXA, TB.DESCRICAO,
       CAST('PRE' AS varchar(5)), CAST(C.NUMERO_CHEQUE AS varchar(30)), CAST(NULL AS timestamp(0)),
       COALESCE(C.CODIGO_BANCO, 0), CAST(C.AGENCIA AS varchar(10)), CAST(COALESCE(C.CONTA, 0) AS varchar(20)),
       C.VALOR_BRUTO, COALESCE(C.ACRESCIMO1, 0) + COALESCE(C.ACRESCIMO2, 0), COALESCE(C.DESCONTO1, 0) + COALESCE(C.DESCONTO2, 0),
       C.VALOR_LIQUIDO, CAST(COALESCE(TE.CODIGO_TRANSACAO, TT.CODIGO_TRANSACAO) AS varchar(10)),
       CAST(IM.CIFRA AS varchar(10)), C.VALOR_COTACAO,
       NULL, NULL, ' ', ' ', 'Aprovação', 'Receber'
  FROM VELMO_FIN.RECEBIMENTO_TITULO_CHEQUE C
  LEFT JOIN VELMO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = C.CODIGO_TIPO_BAIXA
  LEFT JOIN VELMO_FIN.TRANSACAO_BAIXAS_EFETUADAS TE ON TE.SEQUENCIAL_RECEBIMENTO_CHEQUE = C.SEQUENCIAL_RECEBIMENTO_CHEQUE
  LEFT JOIN VELMO_FIN.TRANSACAO_TIPO_BAIXA TT ON TT.TIPO = TB.TIPO
  LEFT JOIN VELMO_FIN.INDICE IM ON IM.CODIGO_INDICE = C.MOEDA_RECEBIMENTO
 WHERE C.SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL AS numeric)
UNION ALL
SELECT F.DATA_RECEBIMENTO, F.USUARIO, F.DATA_CRIACAO, F.CODIGO_TIPO_BAIXA, TB.DESCRICAO,
       CAST('FAT' AS varchar(5)), CAST(T.NUMERO_TITULO AS varchar(30)), CAST(NULL AS timestamp(0)), 0, CAST(NULL AS varchar(10)), '0',
       F.VALOR_BRUTO, COALESCE(F.ACRESCIMO1, 0) + COALESCE(F.ACRESCIMO2, 0), COALESCE(F.DESCONTO1, 0) + COALESCE(F.DESCONTO2, 0),
       F.VALOR_LIQUIDO, CAST(VELMO_FIN.PKG_TITULO_RECEBER__CODIGO_TRANSACAO(T.SEQUENCIAL_TITULO_RECEBER, TB.TIPO) AS varchar(10)),
       CAST(CASE WHEN T.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1 OR T.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA2 THEN IT.CIFRA ELSE INAC.CIFRA END
            AS varchar(10)),
       F.VALOR_COTACAO, CAST(F.NUMERO_COMPROVANTE_RETENCAO AS varchar(30)), F.DATA_PAGAMENTO, CAST(F.NUMERO_FATURA AS varchar(30)),
       CAST(substr(F.OBSERVACAO, 1, 240) AS varchar(240)), F.SITUACAO, F.ORIGEM
  FROM (SELECT RF.SEQUENCIAL_TITULO_RECEBER, RF.DATA_RECEBIMENTO, RF.USUARIO, RF.DATA_CRIACAO, RF.CODIGO_TIPO_BAIXA, RF.VALOR_BRUTO,
               RF.ACRESCIMO1, RF.ACRESCIMO2, RF.DESCONTO1, RF.DESCONTO2, RF.VALOR_LIQUIDO, RF.VALOR_COTACAO,
               RF.NUMERO_COMPROVANTE_RETENCAO, RF.DATA_PAGAMENTO, RF.NUMERO_FATURA, RF.OBSERVACAO,
               CAST('Aprovação' AS varchar(20)) AS SITUACAO,
               CAST(CASE WHEN COALESCE(RF.ORIGEM_LANCAMENTO, 'LTR') = 'LTR' THEN 'Receber' ELSE 'Pagar' END AS varchar(10)) AS ORIGEM
          FROM VELMO_FIN.RECEBIMENTO_FATURA RF WHERE RF.SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL AS numeric)
        UNION ALL
        SELECT W.SEQUENCIAL_TITULO_RECEBER, W.DATA_RECEBIMENTO, W.USUARIO, W.DATA_CRIACAO, W.CODIGO_TIPO_BAIXA, W.VALOR_BRUTO,
               W.ACRESCIMO1, W.ACRESCIMO2, W.DESCONTO1, W.DESCONTO2, W.VALOR_LIQUIDO, W.VALOR_COTACAO,
               W.NUMERO_COMPROVANTE_RETENCAO, W.DATA_PAGAMENTO, W.NUMERO_FATURA, W.OBSERVACAO, 'Aguardando Aprovação', 'Receber'
          FROM VELMO_GER.RECEBIMENTO_FATURA_WF W
         WHERE W.SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL AS numeric) AND W.SITUACAO = 'P') F
  JOIN VELMO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = F.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN (SELECT MOEDA_NACIONAL, MOEDA_ESTRANGEIRA1, MOEDA_ESTRANGEIRA2 FROM VELMO.CONFIG_VELMO ORDER BY ID LIMIT 1) CFG ON TRUE
  LEFT JOIN VELMO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA
  LEFT JOIN VELMO_FIN.INDICE IT ON IT.CODIGO_INDICE = T.CODIGO_INDICE
  LEFT JOIN VELMO_FIN.INDICE INAC ON INAC.CODIGO_INDICE = CFG.MOEDA_NACIONAL
UNION ALL
SELECT T.DATA_BAIXA, T.USUARIO_BAIXA, T.DATA_CRIACAO, T.CODIGO_TIPO_BAIXA, TB.DESCRICAO,
       CAST('BAI' AS varchar(5)), CAST(T.NUMERO_TITULO AS varchar(30)), CAST(NULL AS timestamp(0)), 0, CAST(NULL AS varchar(10)), '0',
       T.VALOR, 0, 0, T.VALOR_RECEBIDO,
       CAST(VELMO_FIN.PKG_TITULO_RECEBER__CODIGO_TRANSACAO(T.SEQUENCIAL_TITULO_RECEBER, TB.TIPO) AS varchar(10)),
       CAST(IT.CIFRA AS varchar(10)), 0, NULL, NULL, ' ', ' ', 'Aprovação', 'Receber'
  FROM VELMO_FIN.TITULO_RECEBER T
  LEFT JOIN VELMO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = T.CODIGO_TIPO_BAIXA
  LEFT JOIN VELMO_FIN.INDICE IT ON IT.CODIGO_INDICE = T.CODIGO_INDICE
 WHERE T.SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL AS numeric) AND T.DATA_BAIXA IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM VELMO_FIN.RECEBIMENTO_TITULO R WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
   AND NOT EXISTS (SELECT 1 FROM VELMO_FIN.RECEBIMENTO_TITULO_CHEQUE C WHERE C.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
   AND NOT EXISTS (SELECT 1 FROM VELMO_FIN.RECEBIMENTO_FATURA F WHERE F.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
) X
ORDER BY X.DATA, X.BANCO)";

const char Q_ConfigVelmo_SQL[] =
    "SELECT COALESCE(CFG.CONTA_MOEDA_INTERNACIONAL, 0) AS CONTA_MOEDA_INTERNACIONAL,\n"
    "       M.MOEDA1 AS MOEDA_INTERNACIONAL1, M.MOEDA2 AS MOEDA_INTERNACIONAL2\n"
    "FROM (SELECT * FROM VELMO.CONFIG_VELMO ORDER BY ID LIMIT 1) CFG\n"
    "CROSS JOIN VELMO_FIN.MOEDAS_RECEBIMENTO_TITULO(CAST(:SEQUENCIAL AS numeric)) M";

const char Q_Resumo_SQL[] = R"(WITH P AS (
  SELECT CFG.MOEDA_NACIONAL AS NAC, CFG.MOEDA_ESTRANGEIRA1 AS E1, CFG.MOEDA_ESTRANGEIRA2 AS E2,
         COALESCE(CFG.CONTA_MOEDA_INTERNACIONAL, 0) AS CMI, T.CODIGO_INDICE AS IDX,
         (T.CODIGO_INDICE IS NULL OR T.CODIGO_INDICE = CFG.MOEDA_NACIONAL) AS NACIONAL,
         NOT (COALESCE(T.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1, FALSE) OR COALESCE(T.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA2, FALSE)) AS NENHUMA,
         CAST(:MOEDA_INTERNACIONAL1 AS numeric) AS M1, CAST(:MOEDA_INTERNACIONAL2 AS numeric) AS M2
    FROM VELMO_FIN.TITULO_RECEBER T
    LEFT JOIN (SELECT * FROM VELMO.CONFIG_VELMO ORDER BY ID LIMIT 1) CFG ON TRUE
   WHERE T.SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL AS numeric)),
S1 AS (
  SELECT COALESCE(SUM(CASE WHEN COALESCE(R.MOEDA_RECEBIMENTO, P.NAC) = P.NAC THEN R.VALOR_LIQUIDO ELSE 0 END), 0) AS N,
         COALESCE(SUM(CASE WHEN R.MOEDA_RECEBIMENTO = P.E1 THEN R.VALOR_LIQUIDO ELSE 0 END), 0) AS E1,
         COALESCE(SUM(CASE WHEN R.MOEDA_RECEBIMENTO = P.E2 THEN R.VALOR_LIQUIDO ELSE 0 END), 0) AS E2,
         COALESCE(SUM(CASE WHEN R.MOEDA_RECEBIMENTO = P.M1 THEN R.VALOR_LIQUIDO ELSE 0 END), 0) AS M1,
         COALESCE(SUM(CASE WHEN R.MOEDA_RECEBIMENTO = P.M2 THEN R.VALOR_LIQUIDO ELSE 0 END), 0) AS M2
    FROM P JOIN VELMO_FIN.RECEBIMENTO_TITULO R ON R.SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL AS numeric)),
S2 AS (
  SELECT COALESCE(SUM(CASE WHEN COALESCE(C.MOEDA_RECEBIMENTO = P.E1, FALSE) OR COALESCE(C.MOEDA_RECEBIMENTO = P.E2, FALSE) THEN 0
                           ELSE C.VALOR_LIQUIDO END), 0) AS N,
         COALESCE(SUM(CASE WHEN C.MOEDA_RECEBIMENTO = P.E1 THEN C.VALOR_LIQUIDO ELSE 0 END), 0) AS E1,
         COALESCE(SUM(CASE WHEN C.MOEDA_RECEBIMENTO = P.E2 THEN C.VALOR_LIQUIDO ELSE 0 END), 0) AS E2
    FROM P JOIN VELMO_FIN.RECEBIMENTO_TITULO_CHEQUE C ON C.SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL AS numeric)),
FT AS (
  SELECT F.VALOR_LIQUIDO, F.VALOR_COTACAO,
         (SELECT SUM(round(MC.VALOR * MC.TAXA_CONVERSAO, 2)) FROM VELMO_FIN.MOVIMENTO_CONTRATO_CAMBIO MC
           WHERE MC.SEQUENCIAL_RECEBIMENTO_FATURA = F.SEQUENCIAL_RECEBIMENTO_FATURA) AS CONVERTIDO,
         (SELECT SUM(MC.VALOR) FROM VELMO_FIN.MOVIMENTO_CONTRATO_CAMBIO MC
           WHERE MC.SEQUENCIAL_RECEBIMENTO_FATURA = F.SEQUENCIAL_RECEBIMENTO_FATURA) AS MOVIMENTO
    FROM VELMO_FIN.RECEBIMENTO_FATURA F WHERE F.SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL AS numeric)),
S3 AS (
  SELECT COALESCE(SUM(CASE WHEN NOT P.NACIONAL THEN FT.CONVERTIDO WHEN P.NENHUMA THEN FT.VALOR_LIQUIDO ELSE 0 END), 0) AS N,
         COALESCE(SUM(CASE WHEN P.IDX = P.E1 THEN FT.VALOR_LIQUIDO ELSE 0 END), 0) AS E1,
         COALESCE(SUM(CASE WHEN P.IDX = P.E2 THEN FT.VALOR_LIQUIDO ELSE 0 END), 0) AS E2,
         COALESCE(SUM(CASE WHEN NOT P.NENHUMA THEN 0 WHEN P.IDX IS NULL OR P.IDX = 1 THEN FT.VALOR_LIQUIDO ELSE FT.MOVIMENTO END), 0) AS DOLAR
    FROM P JOIN FT ON FT.MOVIMENTO IS NOT NULL),
S4 AS (
  SELECT COALESCE(SUM(CASE WHEN P.NENHUMA THEN FT.VALOR_LIQUIDO ELSE 0 END), 0) AS N,
         COALESCE(SUM(CASE WHEN P.IDX = P.E1 THEN FT.VALOR_LIQUIDO ELSE 0 END), 0) AS E1,
         COALESCE(SUM(CASE WHEN P.IDX = P.E2 THEN FT.VALOR_LIQUIDO ELSE 0 END), 0) AS E2,
         COALESCE(SUM(CASE WHEN NOT P.NENHUMA THEN 0 WHEN P.IDX IS NULL OR P.IDX = 1 THEN FT.VALOR_LIQUIDO
                           ELSE FT.VALOR_LIQUIDO / NULLIF(FT.VALOR_COTACAO, 0) END), 0) AS DOLAR
    FROM P JOIN FT ON FT.MOVIMENTO IS NULL)
SELECT P.CMI AS CONTA_MOEDA_INTERNACIONAL,
       S1.N + S2.N + S3.N + S4.N AS VALOR_LIQUIDO_N,
       CASE WHEN P.CMI = 0 AND S1.E1 + S2.E1 + S3.E1 + S4.E1 <> 0 THEN S1.E1 + S2.E1 + S3.E1 + S4.E1 ELSE S1.M1 END AS VALOR_LIQUIDO_E1,
       CASE WHEN P.CMI = 0 AND S1.E2 + S2.E2 + S3.E2 + S4.E2 <> 0 THEN S1.E2 + S2.E2 + S3.E2 + S4.E2 ELSE S1.M2 END AS VALOR_LIQUIDO_E2,
       S1.N + S2.N + S3.DOLAR + S4.DOLAR AS VALOR_LIQUIDO_DOLAR
  FROM P CROSS JOIN S1 CROSS JOIN S2 CROSS JOIN S3 CROSS JOIN S4)";

// An index value is its latest on or before the day (1 for the national currency), 0 when it has
// none by then; a rate of 0 today takes the server's yesterday.
const char Q_Cotacao_SQL[] = R"(SELECT CASE WHEN CAST(:ORIGEM AS varchar) = 'F' AND CAST(:VALOR AS numeric) IS NOT NULL THEN CAST(:VALOR AS numeric)
            ELSE X.HOJE END AS VALOR_CAMBIO,
       CASE WHEN X.HOJE = 0 THEN X.ONTEM ELSE X.HOJE END AS COTACAO_HOJE,
       CT.LIQUIDADO AS VALOR_CONTRATO_LIQUIDADO,
       COALESCE(CAST(:VALOR_TOTAL AS numeric), 0) - CT.LIQUIDADO AS VALOR_CONTRATO_ABERTO,
       round((COALESCE(CAST(:VALOR_TOTAL AS numeric), 0) - CT.LIQUIDADO) * CASE WHEN X.HOJE = 0 THEN X.ONTEM ELSE X.HOJE END, 2)
         AS VALOR_CONTRATO_CONVERTIDO
  FROM (SELECT CASE WHEN I.IDX IS NULL OR I.IDX = 1 THEN 1
                    ELSE COALESCE((SELECT V.VALOR FROM VELMO_FIN.INDICE_VALOR V
                                    WHERE V.CODIGO_INDICE = I.IDX AND V.DATA < date_trunc('day', CAST(:HOJE AS timestamp)) + interval '1 day'
                                    ORDER BY V.DATA DESC LIMIT 1), 0) END AS HOJE,
               CASE WHEN I.IDX IS NULL OR I.IDX = 1 THEN 1
                    ELSE COALESCE((SELECT V.VALOR FROM VELMO_FIN.INDICE_VALOR V
                                    WHERE V.CODIGO_INDICE = I.IDX AND V.DATA < date_trunc('day', velmo.sysdate())
                                    ORDER BY V.DATA DESC LIMIT 1), 0) END AS ONTEM
          FROM (SELECT CAST(:CODIGO_INDICE AS numeric) AS IDX) I) X
 CROSS JOIN (SELECT COALESCE(SUM(MC.VALOR), 0) AS LIQUIDADO
               FROM VELMO_FIN.MOVIMENTO_CONTRATO_CAMBIO MC
               JOIN VELMO_FIN.RECEBIMENTO_FATURA F ON F.SEQUENCIAL_RECEBIMENTO_FATURA = MC.SEQUENCIAL_RECEBIMENTO_FATURA
              WHERE F.SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric)) CT)";

const char Q_Bordero_SQL[] = R"(SELECT B.SEQUENCIAL_BORDERO, B.DATA, B.CODIGO_BANCO, B.CODIGO_FACTORING, B.CODIGO_EMPRESA_COLIGADA,
       B.TAXA, B.CUSTO_REGISTRO,
       CAST(CA.CODIGO_CARTEIRA || ' ' || COALESCE(CA.DESCRICAO, '') AS varchar(80)) AS CARTEIRA,
       (SELECT COUNT(*) FROM VELMO_FIN.TITULO_RECEBER X WHERE X.SEQUENCIAL_BORDERO = B.SEQUENCIAL_BORDERO) AS QUANTIDADE_TITULOS,
       CAST(CASE WHEN FA.CODIGO_FACTORING IS NULL THEN NULL ELSE FA.CODIGO_FACTORING || ' ' || FA.RAZAO_SOCIAL END AS varchar(80)) AS FACTORING,
       CAST(CASE WHEN BA.CODIGO_BANCO IS NULL THEN NULL ELSE BA.CODIGO_BANCO || ' ' || COALESCE(BA.NOME, '') END AS varchar(80)) AS BANCO,
       CAST(CASE WHEN AG.SEQUENCIAL_AGENCIA IS NULL THEN NULL
                 ELSE 'Agência: ' || COALESCE(AG.NUMERO_AGENCIA, '') || ' ' || COALESCE(CC.NOME, '') END AS varchar(120)) AS CONTA_CORRENTE,
       CAST(CASE WHEN PF.ID_PRODUTO_FINANCEIRO IS NULL THEN NULL
                 ELSE PF.ID_PRODUTO_FINANCEIRO || ' - ' || COALESCE(PF.DESCRICAO, '') END AS varchar(120)) AS PRODUTO_FINANCEIRO,
       COALESCE(B.VALOR_BRUTO, 0) AS VALOR_BRUTO, CAST(0 AS numeric(15,2)) AS VALOR_TAXA_BANCO,
       COALESCE(B.VALOR_JUROS, 0) AS VALOR_JUROS, COALESCE(B.VALOR_TARIFA, 0) AS VALOR_TARIFA, COALESCE(B.RECOMPRA, 0) AS RECOMPRA,
       COALESCE(B.OUTRAS_TAXAS, 0) AS OUTRAS_TAXAS, COALESCE(B.VALOR_LIQUIDO, 0) AS VALOR_LIQUIDO
  FROM VELMO_FIN.BORDERO B
  JOIN VELMO_FIN.CARTEIRA CA ON CA.CODIGO_CARTEIRA = VELMO_FIN.CARTEIRA_ATUAL(CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric))
  LEFT JOIN VELMO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN VELMO_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA
  LEFT JOIN VELMO_FIN.PRODUTO_FINANCEIRO PF ON PF.ID_PRODUTO_FINANCEIRO = B.ID_PRODUTO_FINANCEIRO
  LEFT JOIN VELMO_FIN.FACTORING FA ON FA.CODIGO_FACTORING = B.CODIGO_FACTORING
  LEFT JOIN VELMO_FIN.BANCO BA ON BA.CODIGO_BANCO = B.CODIGO_BANCO
 WHERE B.SEQUENCIAL_BORDERO = CAST(:SEQUENCIAL AS numeric))";

const char Q_Comissao_SQL[] = R"(SELECT V.ID_CONTA_CORRENTE_AGENTE, V.CODIGO_EMPRESA, V.DATA_CRIACAO, V.DATA_LIBERACAO, V.STATUS,
       V.CODIGO_REPRESENTANTE, R.RAZAO_SOCIAL, V.ID_ESPECIE_COMISSAO, V.DESCRICAO_ESPECIE_COMISSAO, V.DOCUMENTO, V.VALOR_BASE,
       V.ALIQUOTA_COMISSAO, V.VALOR_COMISSAO, V.ID_TIPO_COMISSAO, V.DESCRICAO_TIPO_COMISSAO, V.OPERACAO, V.SEQUENCIAL_PEDIDO,
       V.CODIGO_INSTRUCAO, V.DESCRICAO_INSTRUCAO, V.SEQUENCIAL_TITULO_PAGAR, V.EMISSAO_TITULO_PAGAR, V.VENCIMENTO_TITULO_PAGAR
  FROM VELMO_FIN.V_TITULO_CONTA_CORRENTE_AGENTE V
  LEFT JOIN VELMO_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = V.CODIGO_REPRESENTANTE
 WHERE V.SEQUENCIAL_TITULO_RECEBER = CAST(:CHAVE AS numeric)
 ORDER BY V.ID_CONTA_CORRENTE_AGENTE)";

const char Q_HistCancelamentoBaixa_SQL[] =
    "SELECT SEQUENCIAL_TITULO_RECEBER, DATA_CANCELAMENTO, USUARIO, DATA_BAIXA, VALOR\n"
    "FROM VELMO_FIN.V_CANCELAMENTO_TIT_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = CAST(:CHAVE AS numeric)\n"
    "ORDER BY DATA_CANCELAMENTO";

const char Q_Comissao_Transferida_SQL[] = R"(SELECT DISTINCT V.NUMERO_TITULO, V.SEQUENCIAL_TITULO_RECEBER
  FROM VELMO_FIN.ITEM_CONVERSAO_RECEBER O
  JOIN VELMO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = O.SEQUENCIAL_TITULO_ORIGEM
  JOIN VELMO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = T.CODIGO_TIPO_BAIXA AND TB.GERAR_ESTORNO_COMISSAO = 2
  JOIN VELMO_FIN.ITEM_CONVERSAO_RECEBER D ON D.SEQUENCIAL_CONVERSAO = O.SEQUENCIAL_CONVERSAO
       AND D.SEQUENCIAL_TITULO_DESTINO IS NOT NULL AND D.SEQUENCIAL_TITULO_DESTINO <> O.SEQUENCIAL_TITULO_ORIGEM
  JOIN VELMO_FIN.V_TITULO_RECEBER V ON V.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_DESTINO
 WHERE O.SEQUENCIAL_TITULO_ORIGEM = CAST(:SEQUENCIAL AS numeric)
 ORDER BY V.SEQUENCIAL_TITULO_RECEBER)";

const char Q_Observacao_SQL[] = R"(SELECT ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1 AS DIA, OBSERVACAO2 AS N_NOTA,
       OBSERVACAO3 AS SERIE, OBSERVACAO4 AS VALOR
  FROM VELMO_FIN.TITULO_RECEBER_OBSERVACAO
 WHERE SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric)
 ORDER BY ID_TITULO_RECEBER_OBSERVACAO)";

// The observation rows' update object: the four remarks under their aliases.
const char Upd_Observacao_Insert_SQL[] = R"(INSERT INTO VELMO_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER,
       OBSERVACAO1, OBSERVACAO2, OBSERVACAO3, OBSERVACAO4)
VALUES (CAST(:ID_TITULO_RECEBER_OBSERVACAO AS numeric), CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric), CAST(:DIA AS varchar),
        CAST(:N_NOTA AS varchar), CAST(:SERIE AS varchar), CAST(:VALOR AS numeric)))";
const char Upd_Observacao_Modify_SQL[] = R"(UPDATE VELMO_FIN.TITULO_RECEBER_OBSERVACAO
   SET SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric), OBSERVACAO1 = CAST(:DIA AS varchar),
       OBSERVACAO2 = CAST(:N_NOTA AS varchar), OBSERVACAO3 = CAST(:SERIE AS varchar), OBSERVACAO4 = CAST(:VALOR AS numeric)
 WHERE ID_TITULO_RECEBER_OBSERVACAO = CAST(:OLD_ID_TITULO_RECEBER_OBSERVACAO AS numeric))";
const char Upd_Observacao_Delete_SQL[] = R"(DELETE FROM VELMO_FIN.TITULO_RECEBER_OBSERVACAO
 WHERE ID_TITULO_RECEBER_OBSERVACAO = CAST(:OLD_ID_TITULO_RECEBER_OBSERVACAO AS numeric))";

// The stored title with its names, read back into the list's row after a change made elsewhere.
const char Q_AtualizaTitulo_SQL[] = R"(SELECT T.*, B.NOME AS NOME_BANCO, CC.NUMERO_CONTA, CC.NOME AS NOME_CONTA_CORRENTE,
       BC.NOME AS NOME_BANCO_CORRESPONDENTE, CCR.NUMERO_CONTA AS NUMERO_CONTA_CORRES, CCR.NOME AS NOME_CONTA_CORRES,
       EC.DESCRICAO AS DESCRICAO_ESPECIE_COBRANCA,
       VELMO_FIN.PKG_TITULO_RECEBER__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER) AS VALOR_ATUALIZADO
  FROM VELMO_FIN.TITULO_RECEBER T
  LEFT JOIN VELMO_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO
  LEFT JOIN VELMO_FIN.BANCO BC ON BC.CODIGO_BANCO = T.BANCO_CORRESPONDENTE
  LEFT JOIN VELMO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN VELMO_FIN.CONTA_CORRENTE CCR ON CCR.SEQUENCIAL_CONTA_CORRENTE = T.SEQ_CONTA_CORRESPONDENTE
  LEFT JOIN VELMO_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
 WHERE T.SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL AS numeric))";

const char qryTituloReceberBoleto_SQL[] = R"(SELECT /*PRG# 4050*/ ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, BOLETO_IMPRESSO, NOME_ARQUIVO, USUARIO_CRIACAO,
       DATA_CRIACAO, ORIGEM, VALOR_BOLETO, JUSTIFICATIVA,
       CASE WHEN ORIGEM = 'A' THEN 'Faturamento' ELSE 'Manual' END AS DESCRICAO_ORIGEM
  FROM VELMO_FIN.TITULO_RECEBER_BOLETO
 WHERE SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric)
 ORDER BY DATA_CRIACAO DESC, ID_TITULO_RECEBER_BOLETO DESC)";

const char Q_Comentario_SQL[] = R"(SELECT ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, SUBSTR(COMENTARIO, 1, 200) AS COMENTARIO,
       DATA_OCORRENCIA, DATA_PROX_OCORRENCIA, USUARIO, ID_OCORRENCIA_TITULO_RECEBER, SEQUENCIAL_CHEQUE_PRE
  FROM VELMO_FIN.COMENTARIO_TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric)
 ORDER BY DATA_OCORRENCIA DESC, ID_COMENTARIO_TITULO_RECEBER DESC)";

const char Q_Parametro_SQL[] =
    "select /*PRG #4050*/ * from (\n"
    "select p.*\n"
    "from velmo_fin.parametros p\n"
    "where p.codigo_empresa = CAST(:codigo_empresa AS numeric)\n"
    ") x";

// The company's own ledger account comes before its parent's.
const char Q_ContaContabil_SQL[] =
    "SELECT e.codigo_empenho, c.possui_centro_custo, oc.possui_objeto_custo,\n"
    "       CASE WHEN oc.possui_objeto_custo = 1 THEN oc.codigo_objeto_custo END AS codigo_objeto_custo,\n"
    "       c.codigo_conta_contabil, c.conta, o.descricao\n"
    "FROM velmo_ger.empenho e\n"
    "JOIN velmo_fis.conta_contabil c ON e.codigo_empenho = c.conta\n"
    "CROSS JOIN LATERAL (SELECT COUNT(1) AS possui_objeto_custo, MIN(co.codigo_objeto_custo) AS codigo_objeto_custo\n"
    "                    FROM velmo_fis.conta_contabil_objeto_custo co WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) oc\n"
    "LEFT JOIN velmo_ger.objeto_custo o ON o.codigo_objeto_custo = CASE WHEN oc.possui_objeto_custo = 1 THEN oc.codigo_objeto_custo END\n"
    "WHERE e.codigo_empenho = CAST(:codigo_empenho AS numeric)\n"
    "  AND (c.codigo_empresa = CAST(:codigo_empresa AS numeric)\n"
    "       OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM velmo_fis.filial f WHERE f.codigo_empresa_filial = CAST(:codigo_empresa AS numeric)))\n"
    "ORDER BY CASE WHEN c.codigo_empresa = CAST(:codigo_empresa AS numeric) THEN 0 ELSE 1 END LIMIT 1";

const char PesquisaCliente_SQL[] =
    "SELECT c.razao_social \"Razão Social\", c.codigo_cliente \"Código\", c.cgc \"CGC\"\n"
    "FROM velmo_fin.cliente c JOIN velmo_ven.v_entidade v ON v.id_entidade = c.id_entidade\n"
    "WHERE upper(c.razao_social) like :wordsearch\n"
    "ORDER BY c.razao_social";

const char PesquisaEmitente_SQL[] =
    "SELECT c.razao_social \"Razão Social\", c.codigo_cliente \"Código\"\n"
    "FROM velmo_fin.cliente c JOIN velmo_ven.v_entidade v ON v.id_entidade = c.id_entidade\n"
    "WHERE upper(c.razao_social) like :wordsearch\n"
    "ORDER BY c.razao_social";

const char PesquisaRepresentante_SQL[] =
    "SELECT r.razao_social \"Razão Social\", r.codigo_representante \"Código\"\n"
    "FROM velmo_fin.representante r JOIN velmo_ven.v_entidade v ON v.id_entidade = r.id_entidade\n"
    "WHERE upper(r.razao_social) like :wordsearch\n"
    "  AND (CAST(:filtra AS numeric) <> 1\n"
    "       OR EXISTS (SELECT 1 FROM velmo_fin.cliente_representante cr\n"
    "                   WHERE cr.codigo_representante = r.codigo_representante AND cr.codigo_cliente = CAST(:codigo_cliente AS numeric)))\n"
    "ORDER BY r.razao_social";

const char PesquisaEmpenho_SQL[] =
    "SELECT x.* FROM (\n"
    "SELECT empenho.descricao \"Descrição\", empenho.codigo_empenho \"Código\"\n"
    "FROM velmo_ger.empenho empenho JOIN velmo_ger.grupo_empenho grupo_empenho ON grupo_empenho.codigo_grupo_empenho = empenho.codigo_grupo_empenho\n"
    "WHERE upper(empenho.descricao) like :wordsearch\n"
    " AND grupo_empenho.tipo in ('R','I') \n"
    " And empenho.ativo = 1 \n"
    " And empenho.tipo_empenho_financeiro = 1 \n"
    ") x\n"
    "WHERE CAST(:unificado AS numeric) <> 1\n"
    "   OR EXISTS (SELECT 1 FROM velmo_fis.conta_contabil cc\n"
    "               WHERE x.\"Código\" = cc.conta\n"
    "                 AND (cc.codigo_empresa = CAST(:codigo_empresa AS numeric)\n"
    "                      OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM velmo_fis.filial f\n"
    "                                                WHERE f.codigo_empresa_filial = CAST(:codigo_empresa AS numeric)))\n"
    "  AND velmo_fis.pkg_conta_contabil__possui_filhos(cc.codigo_conta_contabil) = 0)\n"
    "ORDER BY x.\"Código\"";

const char PesquisaObjetoCusto_SQL[] =
    "SELECT o.descricao \"Descrição\", o.codigo_objeto_custo \"Código\"\n"
    "FROM velmo_ger.objeto_custo o\n"
    "WHERE o.ativo = 1\n"
    "  AND (CAST(:restrito AS numeric) <> 1\n"
    "       OR o.codigo_objeto_custo IN (SELECT co.codigo_objeto_custo FROM velmo_fis.conta_contabil_objeto_custo co\n"
    "                                     WHERE co.codigo_conta_contabil = CAST(:codigo_conta_contabil AS numeric)))";

const char PesquisaEspecieTitulo_SQL[] =
    "SELECT e.descricao \"Descrição\", e.codigo_especie \"Código\" FROM velmo_fin.especie_titulo e ORDER BY e.descricao";

const char PesquisaEspecieCobranca_SQL[] =
    "SELECT e.id_especie_cobranca \"Código\", e.descricao \"Descrição\" FROM velmo_fin.especie_cobranca e\n"
    "WHERE upper(e.descricao) like :wordsearch ORDER BY e.descricao";

const char PesquisaBanco_SQL[] =
    "SELECT b.nome \"Nome\", b.codigo_banco \"Código\" FROM velmo_fin.banco b WHERE upper(b.nome) like :wordsearch ORDER BY b.nome";

const char PesquisaIndice_SQL[] =
    "SELECT i.descricao \"Descricao\", i.codigo_indice \"Código\" FROM velmo_fin.indice i ORDER BY i.descricao";

const char PesquisaEmpresa_SQL[] =
    "SELECT e.razao_social \"Empresa\", e.codigo_empresa \"Código\" FROM velmo_fis.empresa e\n"
    "WHERE upper(e.razao_social) like :wordsearch AND velmo.permissao_empresa(e.codigo_empresa) = 1 ORDER BY e.razao_social";

const char PesquisaContaCorrente_SQL[] =
    "SELECT c.numero_conta \"Conta\", c.nome \"Nome\", b.nome \"Banco\", a.nome \"Agência\", c.sequencial_conta_corrente \"ID\"\n"
    "FROM velmo_fin.conta_corrente c\n"
    "JOIN velmo_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia\n"
    "JOIN velmo_fin.banco b ON b.codigo_banco = a.codigo_banco\n"
    "WHERE a.codigo_banco = CAST(:codigo_banco AS numeric) AND upper(COALESCE(c.nome, '')) like :wordsearch\n"
    "  AND (CAST(:empresa_local AS numeric) <> 1 OR c.codigo_empresa = CAST(:codigo_empresa AS numeric)\n"
    "       OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM velmo_fis.filial f WHERE f.codigo_empresa_filial = CAST(:codigo_empresa AS numeric)))\n"
    "ORDER BY c.numero_conta";

const char Q_ClienteCabecalho_SQL[] =
    "SELECT razao_social, cgc, id_entidade FROM velmo_fin.cliente WHERE codigo_cliente = CAST(:codigo_cliente AS numeric)";

const char Q_RepresentanteCabecalho_SQL[] =
    "SELECT razao_social, id_entidade FROM velmo_fin.representante WHERE codigo_representante = CAST(:codigo_representante AS numeric)";

const char Q_ObjetoCustoCabecalho_SQL[] =
    "SELECT descricao, ativo FROM velmo_ger.objeto_custo WHERE codigo_objeto_custo = CAST(:codigo_objeto_custo AS numeric)";

const char Q_EmpenhoUnificado_SQL[] =
    "SELECT velmo_fis.pkg_conta_contabil__possui_filhos(c.codigo_conta_contabil) AS possui_filhos, e.ativo, e.tipo_empenho_financeiro\n"
    "FROM velmo_ger.empenho e JOIN velmo_fis.conta_contabil c ON c.conta = e.codigo_empenho\n"
    "WHERE e.codigo_empenho = CAST(:codigo_empenho AS numeric)\n"
    "  AND (c.codigo_empresa = CAST(:codigo_empresa AS numeric)\n"
    "       OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM velmo_fis.filial f WHERE f.codigo_empresa_filial = CAST(:codigo_empresa AS numeric)))\n"
    "ORDER BY CASE WHEN c.codigo_empresa = CAST(:codigo_empresa AS numeric) THEN 0 ELSE 1 END LIMIT 1";

const char Q_EmpenhoProprio_SQL[] =
    "SELECT ativo, tipo_empenho_financeiro FROM velmo_ger.empenho WHERE codigo_empenho = CAST(:codigo_empenho AS numeric)";

const char Q_EspecieCobrancaCabecalho_SQL[] =
    "SELECT tipo, codigo_banco, percentual_mora_diaria, multa FROM velmo_fin.especie_cobranca\n"
    "WHERE id_especie_cobranca = CAST(:id_especie_cobranca AS numeric)";

const char Q_ContaPadraoBanco_SQL[] =
    "SELECT CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA\n"
    "FROM VELMO_FIN.CONTA_CORRENTE CC JOIN VELMO_FIN.BANCO B ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE\n"
    "WHERE B.CODIGO_BANCO = CAST(:codigo_banco AS numeric)\n"
    "  AND (CAST(:empresa_local AS numeric) <> 1 OR CC.CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric)\n"
    "       OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VELMO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:codigo_empresa AS numeric)))";

const char Q_ContaNumeroQuantas_SQL[] =
    "SELECT COUNT(1) FROM VELMO_FIN.CONTA_CORRENTE C JOIN VELMO_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
    "WHERE A.CODIGO_BANCO = CAST(:codigo_banco AS numeric)\n"
    "   AND C.NUMERO_CONTA       IN (:CONTA)           \n"
    "  AND (CAST(:empresa_local AS numeric) <> 1 OR C.CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric)\n"
    "       OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VELMO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:codigo_empresa AS numeric)))";

const char Q_ContaNumero_SQL[] =
    "SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NOME FROM VELMO_FIN.CONTA_CORRENTE C\n"
    "JOIN VELMO_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
    "WHERE A.CODIGO_BANCO = CAST(:codigo_banco AS numeric)\n"
    "   AND C.NUMERO_CONTA       IN (:CONTA)           \n"
    "  AND (CAST(:empresa_local AS numeric) <> 1 OR C.CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric)\n"
    "       OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VELMO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:codigo_empresa AS numeric)))\n"
    "ORDER BY C.SEQUENCIAL_CONTA_CORRENTE LIMIT 1";

const char Q_ContaPorChave_SQL[] =
    "SELECT NUMERO_CONTA, NOME FROM VELMO_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = CAST(:sequencial_conta_corrente AS numeric)";

const char Q_ValidaContaCorrente_SQL[] =
    "SELECT c.nome, c.sequencial_conta_corrente, c.numero_conta, a.codigo_banco, b.banco_correspondente, b.nome AS nome_banco,\n"
    "       c.seq_conta_correspondente, cr.numero_conta AS numero_conta_correspondente, ar.codigo_banco AS banco_da_correspondente,\n"
    "       c.codigo_empresa\n"
    "FROM velmo_fin.conta_corrente c\n"
    "JOIN velmo_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia\n"
    "JOIN velmo_fin.banco b ON b.codigo_banco = a.codigo_banco\n"
    "LEFT JOIN velmo_fin.conta_corrente cr ON cr.sequencial_conta_corrente = c.seq_conta_correspondente\n"
    "LEFT JOIN velmo_fin.agencia ar ON ar.sequencial_agencia = cr.sequencial_agencia\n"
    "WHERE c.sequencial_conta_corrente = CAST(:sequencial_conta_corrente AS numeric) AND a.codigo_banco = CAST(:codigo_banco AS numeric)";

const char Q_NomeContaPorNumero_SQL[] =
    "SELECT NOME FROM VELMO_FIN.CONTA_CORRENTE WHERE NUMERO_CONTA = CAST(:numero_conta AS varchar) ORDER BY SEQUENCIAL_CONTA_CORRENTE LIMIT 1";

const char Q_ContaAtiva_SQL[] =
    "SELECT ativa FROM velmo_fin.conta_corrente WHERE sequencial_conta_corrente = CAST(:sequencial_conta_corrente AS numeric)";

const char Q_CotacaoDia_SQL[] =
    "SELECT to_char(date_trunc('day', velmo.sysdate()), 'DD/MM/YYYY') || ' - R$ ' ||\n"
    "       to_char(velmo_fin.valor_indice(CAST(:codigo_indice AS numeric), date_trunc('day', velmo.sysdate())), 'FM9999D00000')";

const char Q_ValorIndiceHoje_SQL[] =
    "SELECT COALESCE(velmo_fin.valor_indice(CAST(:indice AS numeric), date_trunc('day', velmo.sysdate())), 1)";

const char Q_ValorLucroPerda_SQL[] =
    "SELECT velmo_fin.pkg_titulo_receber__valor_aberto(CAST(:sequencial AS numeric)) *\n"
    "       velmo_fin.valor_indice(CAST(:indice AS numeric), CAST(:data AS timestamp))";

VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_ConfiguracaoDetalhe_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_DocumentoOrigem_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_ParametrosFinanceiros_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_ParametrosVendas_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_ClienteCgc_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_TipoEspecieCobranca_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_TituloIntegracao_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_AdiantamentoResarcimento_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_InstrucaoAlteraCampo_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_CifrasResumo_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_Baixa_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_ConfigVelmo_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_Resumo_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_Cotacao_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_Bordero_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_Comissao_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_HistCancelamentoBaixa_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_Comissao_Transferida_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_Observacao_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_AtualizaTitulo_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Upd_Observacao_Insert_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Upd_Observacao_Modify_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Upd_Observacao_Delete_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, qryTituloReceberBoleto_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_Comentario_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_Parametro_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_ContaContabil_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, PesquisaCliente_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, PesquisaEmitente_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, PesquisaRepresentante_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, PesquisaEmpenho_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, PesquisaObjetoCusto_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, PesquisaEspecieTitulo_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, PesquisaEspecieCobranca_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, PesquisaBanco_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, PesquisaIndice_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, PesquisaEmpresa_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, PesquisaContaCorrente_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_ClienteCabecalho_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_RepresentanteCabecalho_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_ObjetoCustoCabecalho_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_EmpenhoUnificado_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_EmpenhoProprio_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_EspecieCobrancaCabecalho_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_ContaPadraoBanco_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_ContaNumeroQuantas_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_ContaNumero_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_ContaPorChave_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_ValidaContaCorrente_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_NomeContaPorNumero_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_ContaAtiva_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_CotacaoDia_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_ValorIndiceHoje_SQL);
VELMO_SQL_CATALOG(TituloReceberDetalhe, Q_ValorLucroPerda_SQL);

}  // namespace receivables

#include "receivables/U_Recebimento_Titulo_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace receivables {

const char Q_Empresa_Recebimento_SQL[] =
    "SELECT CAST(0 AS numeric) AS CODIGO_EMPRESA, CAST('(0) <Todas> ' AS varchar) AS RAZAO_SOCIAL\n"
    "UNION ALL\n"
    "SELECT e.codigo_empresa, '(' || to_char(e.codigo_empresa, 'FM09') || ') ' || e.razao_social\n"
    "  FROM velmo_fis.empresa e WHERE velmo.permissao_empresa(e.codigo_empresa) = 1\n"
    "ORDER BY 2";
const char Q_Local_Recebimento_SQL[] =
    "SELECT e.codigo_empresa, '(' || to_char(e.codigo_empresa, 'FM09') || ') ' || e.razao_social AS RAZAO_SOCIAL\n"
    "  FROM velmo_fis.empresa e WHERE velmo.permissao_empresa(e.codigo_empresa) = 1 ORDER BY 2";

const char Q_Titulo_Aberto_Devolucao_SQL[] =
    "SELECT /*PRG# 8001*/ V.*,\n"
    "       VELMO_FIN.PKG_TITULO_RECEBER__VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, CAST(:DATA_BASE AS timestamp)) AS VALOR_MULTA,\n"
    "       VELMO_FIN.PKG_TITULO_RECEBER__VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, CAST(:DATA_BASE AS timestamp)) AS VALOR_MORA,\n"
    "       VELMO_FIN.PKG_TITULO_RECEBER__VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, CAST(:DATA_BASE AS timestamp)) AS VALOR_ATUALIZADO\n"
    "  FROM VELMO_FIN.V_TITULO_RECEBER_ABERTO V\n"
    " WHERE (V.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric) OR CAST(:EMPRESA AS numeric) = 0)\n"
    "   AND (V.CODIGO_EMPRESA_LOCAL = CAST(:LOCAL AS numeric) OR CAST(:LOCAL AS numeric) = 0)\n"
    "   AND VELMO.PERMISSAO_EMPRESA(V.CODIGO_EMPRESA) = 1\n";
const char Q_Titulo_Aberto_Cliente_SQL[] = "AND CODIGO_CLIENTE = CAST(:codigo AS numeric) ";
// Compared as numbers: "00" (or 0) selects every month.
const char Q_Titulo_Aberto_Mes_SQL[] =
    "AND CAST(TO_CHAR(Data_Vencimento, 'MM') AS integer) = CASE WHEN CAST(:MES AS integer) = 0 "
    "THEN CAST(TO_CHAR(Data_Vencimento, 'MM') AS integer) ELSE CAST(:MES AS integer) END ";

const char Q_Tipo_Baixa_Recebimento_SQL[] =
    "SELECT /*PRG# 8001*/ CAST(0 AS numeric) AS CODIGO_TIPO_BAIXA, CAST('<Todos>' AS varchar) AS DESCRICAO\n"
    "UNION ALL\n"
    "SELECT t.codigo_tipo_baixa, t.descricao FROM velmo_fin.tipo_baixa t\n"
    " WHERE t.tipo IN ('C', 'B', 'N', 'D', 'F', 'V') AND t.receber = 1\n"
    "   AND velmo_fin.pkg_tipo_baixa__permissao_usuario(t.codigo_tipo_baixa) = 1\n"
    "ORDER BY 1";

// Each kind is distinct on its own; the running totals come over the union.
const char Q_Baixa_Movimentos_SQL[] = R"(SELECT /*PRG# 8001*/ B.*,
       SUM(B.VALOR) OVER () AS VALOR_TOTAL, COUNT(*) OVER () AS QUANTIDADE_TOTAL
  FROM (
SELECT DISTINCT RF.DATA_RECEBIMENTO AS DATA, RF.CODIGO_TIPO_BAIXA, CAST('T I T' AS varchar(10)) AS ESPECIE,
       CAST(T.NUMERO_TITULO AS varchar(60)) AS DOCUMENTO, RF.VALOR_LIQUIDO AS VALOR,
       RF.SEQUENCIAL_RECEBIMENTO_FATURA, T.SEQUENCIAL_TITULO_RECEBER AS TITULO,
       CAST(0 AS numeric) AS MOVIMENTO_BANCARIO, CAST(0 AS numeric) AS CHEQUE_PRE,
       CAST(TB.DESCRICAO AS varchar(100)) AS DESCRICAO_HISTORICO
  FROM VELMO_FIN.RECEBIMENTO_FATURA RF
  JOIN VELMO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RF.SEQUENCIAL_TITULO_RECEBER
  JOIN VELMO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RF.CODIGO_TIPO_BAIXA
 WHERE TB.TIPO <> 'V' AND TB.RECEBER = 1 AND VELMO_FIN.PKG_TIPO_BAIXA__PERMISSAO_USUARIO(TB.CODIGO_TIPO_BAIXA) = 1
   AND CAST(RF.DATA_RECEBIMENTO AS date) BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)
   AND (T.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric) OR CAST(:EMPRESA AS numeric) = 0)
   AND T.CODIGO_EMPRESA_LOCAL = CAST(:LOCAL AS numeric)
   AND (RF.CODIGO_TIPO_BAIXA = CAST(:TIPO_BAIXA AS numeric) OR CAST(:TIPO_BAIXA AS numeric) = 0)
UNION
SELECT DISTINCT CAST(date_trunc('day', MB.DATA) AS timestamp(0)), RT.CODIGO_TIPO_BAIXA, CAST(MB.CODIGO_ESPECIE_MOVIMENTO AS varchar(10)),
       CAST(MB.DOCUMENTO AS varchar(60)), MB.VALOR,
       CAST(0 AS numeric), CAST(0 AS numeric), MB.SEQUENCIAL_MOVIMENTO_BANCARIO, CAST(0 AS numeric),
       CAST(HB.DESCRICAO AS varchar(100))
  FROM VELMO_FIN.MOVIMENTO_BANCARIO MB
  JOIN VELMO_FIN.RECEBIMENTO_TITULO RT ON RT.SEQUENCIAL_MOVIMENTO_BANCARIO = MB.SEQUENCIAL_MOVIMENTO_BANCARIO
  JOIN VELMO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
  JOIN VELMO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RT.CODIGO_TIPO_BAIXA
  LEFT JOIN VELMO_FIN.HISTORICO_BANCARIO HB ON HB.CODIGO_HISTORICO_BANCARIO = MB.CODIGO_HISTORICO
 WHERE T.VALOR_RECEBIDO IS NOT NULL
   AND TB.RECEBER = 1 AND VELMO_FIN.PKG_TIPO_BAIXA__PERMISSAO_USUARIO(TB.CODIGO_TIPO_BAIXA) = 1
   AND CAST(RT.DATA_RECEBIMENTO AS date) BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)
   AND (T.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric) OR CAST(:EMPRESA AS numeric) = 0)
   AND T.CODIGO_EMPRESA_LOCAL = CAST(:LOCAL AS numeric)
   AND (RT.CODIGO_TIPO_BAIXA = CAST(:TIPO_BAIXA AS numeric) OR CAST(:TIPO_BAIXA AS numeric) = 0)
UNION
SELECT DISTINCT CAST(date_trunc('day', CP.VENCIMENTO) AS timestamp(0)), RC.CODIGO_TIPO_BAIXA, CAST('P R E' AS varchar(10)),
       CAST(CP.NUMERO_CHEQUE AS varchar(60)), CP.VALOR,
       CAST(0 AS numeric), CAST(0 AS numeric), CAST(0 AS numeric), CP.SEQUENCIAL_CHEQUE_PRE,
       CAST(TB.DESCRICAO AS varchar(100))
  FROM VELMO_FIN.CHEQUE_PRE CP
  JOIN VELMO_FIN.LINK_RECEBIMENTO_CHEQUE L ON L.SEQUENCIAL_CHEQUE_PRE = CP.SEQUENCIAL_CHEQUE_PRE
  JOIN VELMO_FIN.RECEBIMENTO_TITULO_CHEQUE RC ON RC.SEQUENCIAL_RECEBIMENTO_CHEQUE = L.SEQUENCIAL_RECEBIMENTO_CHEQUE
  JOIN VELMO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RC.SEQUENCIAL_TITULO_RECEBER
  JOIN VELMO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RC.CODIGO_TIPO_BAIXA
 WHERE T.VALOR_RECEBIDO IS NOT NULL
   AND TB.RECEBER = 1 AND VELMO_FIN.PKG_TIPO_BAIXA__PERMISSAO_USUARIO(TB.CODIGO_TIPO_BAIXA) = 1
   AND CAST(RC.DATA_RECEBIMENTO AS date) BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)
   AND (T.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric) OR CAST(:EMPRESA AS numeric) = 0)
   AND T.CODIGO_EMPRESA_LOCAL = CAST(:LOCAL AS numeric)
   AND (RC.CODIGO_TIPO_BAIXA = CAST(:TIPO_BAIXA AS numeric) OR CAST(:TIPO_BAIXA AS numeric) = 0)
UNION
SELECT DISTINCT C.DATA, RF.CODIGO_TIPO_BAIXA, CAST('CONV.' AS varchar(10)), CAST(C.SEQUENCIAL_CONVERSAO AS varchar(60)),
       (SELECT SUM(TD.VALOR) FROM VELMO_FIN.ITEM_CONVERSAO_RECEBER ID
          JOIN VELMO_FIN.TITULO_RECEBER TD ON TD.SEQUENCIAL_TITULO_RECEBER = ID.SEQUENCIAL_TITULO_DESTINO
         WHERE ID.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO),
       C.SEQUENCIAL_CONVERSAO, CAST(0 AS numeric), CAST(0 AS numeric), CAST(0 AS numeric),
       CAST('CONVERSÃO DE TÍTULOS' AS varchar(100))
  FROM VELMO_FIN.CONVERSAO_TITULO_RECEBER C
  JOIN VELMO_FIN.ITEM_CONVERSAO_RECEBER I ON I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO
  JOIN VELMO_FIN.RECEBIMENTO_FATURA RF ON RF.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM
  JOIN VELMO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM
  JOIN VELMO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = RF.CODIGO_TIPO_BAIXA
 WHERE TB.TIPO = 'V' AND TB.RECEBER = 1 AND VELMO_FIN.PKG_TIPO_BAIXA__PERMISSAO_USUARIO(TB.CODIGO_TIPO_BAIXA) = 1
   AND CAST(C.DATA AS date) BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)
   AND (T.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric) OR CAST(:EMPRESA AS numeric) = 0)
   AND T.CODIGO_EMPRESA_LOCAL = CAST(:LOCAL AS numeric)
   AND (RF.CODIGO_TIPO_BAIXA = CAST(:TIPO_BAIXA AS numeric) OR CAST(:TIPO_BAIXA AS numeric) = 0)
) B
ORDER BY B.DATA)";

#define VELMO_DETALHE_MOVIMENTO(R) \
    "SELECT /*PRG# 8001*/ T.CODIGO_ESPECIE, T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_CLIENTE,\n" \
    "       CAST(substr(VELMO_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) AS varchar(40)) AS DESCRICAO,\n" \
    "       " R ".VALOR_BRUTO, COALESCE(" R ".ACRESCIMO1, 0) + COALESCE(" R ".ACRESCIMO2, 0) AS ACRESCIMOS,\n" \
    "       COALESCE(" R ".DESCONTO1, 0) + COALESCE(" R ".DESCONTO2, 0) AS DESCONTOS, " R ".VALOR_LIQUIDO,\n"

const char Q_Recebimento_Fatura_SQL[] = VELMO_DETALHE_MOVIMENTO("R")
    "       R.SEQUENCIAL_RECEBIMENTO_FATURA\n"
    "  FROM VELMO_FIN.RECEBIMENTO_FATURA R JOIN VELMO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
    " WHERE R.SEQUENCIAL_RECEBIMENTO_FATURA = CAST(:SEQUENCIAL_RECEBIMENTO_FATURA AS numeric)\n"
    " ORDER BY T.CODIGO_ESPECIE, T.NUMERO_TITULO";
const char Q_Recebimento_SQL[] = VELMO_DETALHE_MOVIMENTO("R")
    "       R.SEQUENCIAL_MOVIMENTO_BANCARIO, R.SEQUENCIAL_RECEBIMENTO_TITULO\n"
    "  FROM VELMO_FIN.RECEBIMENTO_TITULO R JOIN VELMO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
    " WHERE R.SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:MOVIMENTO_BANCARIO AS numeric)\n"
    " ORDER BY T.CODIGO_ESPECIE, T.NUMERO_TITULO";
const char Q_Recebimento_Titulo_Cheque_SQL[] = VELMO_DETALHE_MOVIMENTO("R")
    "       R.SEQUENCIAL_RECEBIMENTO_CHEQUE AS ID_RECEBIMENTO_TITULO_CHEQUE\n"
    "  FROM VELMO_FIN.LINK_RECEBIMENTO_CHEQUE L\n"
    "  JOIN VELMO_FIN.RECEBIMENTO_TITULO_CHEQUE R ON R.SEQUENCIAL_RECEBIMENTO_CHEQUE = L.SEQUENCIAL_RECEBIMENTO_CHEQUE\n"
    "  JOIN VELMO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
    " WHERE L.SEQUENCIAL_CHEQUE_PRE = CAST(:CHEQUE_PRE AS numeric)\n"
    " ORDER BY T.CODIGO_ESPECIE, T.NUMERO_TITULO";
const char Q_Recebimento_Conversao_SQL[] = VELMO_DETALHE_MOVIMENTO("R")
    "       R.SEQUENCIAL_RECEBIMENTO_FATURA\n"
    "  FROM VELMO_FIN.ITEM_CONVERSAO_RECEBER I\n"
    "  JOIN VELMO_FIN.RECEBIMENTO_FATURA R ON R.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM\n"
    "  JOIN VELMO_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA AND TB.TIPO = 'V'\n"
    "  JOIN VELMO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
    " WHERE I.SEQUENCIAL_CONVERSAO = CAST(:SEQUENCIAL_CONVERSAO AS numeric)\n"
    " ORDER BY T.CODIGO_ESPECIE, T.NUMERO_TITULO";
#undef VELMO_DETALHE_MOVIMENTO

const char Q_Soma_Liquido_SQL[] =
    "SELECT /*PRG# 8001*/ COUNT(*) AS CONTADOR, SUM(VALOR_LIQUIDO) AS VALOR FROM VELMO_FIN.RECEBIMENTO_TITULO "
    "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:MOVIMENTO_BANCARIO AS numeric)";
const char Q_Permite_Cancelar_SQL[] =
    "select cancelar_liquidacao from velmo_rh.funcionario  where upper(username) = upper(user) ";
const char Q_Razao_Cliente_Recebimento_SQL[] =
    "SELECT razao_social FROM velmo_fin.cliente WHERE codigo_cliente = CAST(:codigo AS numeric)";

const char Q_Recebimento_Titulo_SQL[] =
    "SELECT /*PRG# 8001*/ WORK_RECEBIMENTO.*, T.CODIGO_ESPECIE, T.CODIGO_CLIENTE, T.CODIGO_EMPENHO, T.CODIGO_EMPRESA,\n"
    "       T.CODIGO_INDICE, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.DATA_DESCONTO, T.DESCONTO, T.VALOR, T.CODIGO_REPRESENTANTE,\n"
    "       T.ID_ESPECIE_COBRANCA, VELMO_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) AS VALOR_ABERTO,\n"
    "       COALESCE(WORK_RECEBIMENTO.ACRESCIMO1, 0) + COALESCE(WORK_RECEBIMENTO.ACRESCIMO2, 0) AS ACRESCIMOS,\n"
    "       COALESCE(WORK_RECEBIMENTO.DESCONTO1, 0) + COALESCE(WORK_RECEBIMENTO.DESCONTO2, 0) AS DESCONTOS,\n"
    "       CA1.CONTA AS CONTA_CA1, CA2.CONTA AS CONTA_CA2, CD1.CONTA AS CONTA_CD1, CD2.CONTA AS CONTA_CD2\n"
    "  FROM WORK_RECEBIMENTO\n"
    "  JOIN VELMO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER\n"
    "  LEFT JOIN VELMO_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = WORK_RECEBIMENTO.CONTA_ACRESCIMO1\n"
    "  LEFT JOIN VELMO_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = WORK_RECEBIMENTO.CONTA_ACRESCIMO2\n"
    "  LEFT JOIN VELMO_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = WORK_RECEBIMENTO.CONTA_DESCONTO1\n"
    "  LEFT JOIN VELMO_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = WORK_RECEBIMENTO.CONTA_DESCONTO2\n"
    " WHERE WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER > 0 AND WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO > 0\n"
    "   AND WORK_RECEBIMENTO.SEQUENCIAL_CHEQUE_PRE > 0 ";
// The accounts go in by number: the first account of that number of the title's local company
// or of a branch of it; none, an empty number or an amount of 0 store no account.
#define VELMO_CONTA_WORK_DE(TITULO, V, N) \
    "CASE WHEN COALESCE(CAST(:" V " AS numeric), 0) = 0 THEN NULL ELSE (SELECT C.CODIGO_CONTA_CONTABIL\n" \
    "  FROM VELMO_FIS.CONTA_CONTABIL C, VELMO_FIN.TITULO_RECEBER TL\n" \
    " WHERE TL.SEQUENCIAL_TITULO_RECEBER = " TITULO " AND C.CONTA = CAST(:" N " AS numeric)\n" \
    "   AND (C.CODIGO_EMPRESA = TL.CODIGO_EMPRESA_LOCAL OR C.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA\n" \
    "        FROM VELMO_FIS.FILIAL E WHERE E.CODIGO_EMPRESA_FILIAL = TL.CODIGO_EMPRESA_LOCAL))\n" \
    " ORDER BY C.CODIGO_CONTA_CONTABIL LIMIT 1) END"
#define VELMO_CONTA_WORK(V, N) VELMO_CONTA_WORK_DE("WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER", V, N)
#define VELMO_CONTA_NOVA(V, N) VELMO_CONTA_WORK_DE("CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric)", V, N)
const char Upd_Recebimento_Titulo_Insert_SQL[] =
    "INSERT INTO WORK_RECEBIMENTO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CHEQUE_PRE, SEQUENCIAL_TITULO_RECEBER,\n"
    "       CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2,\n"
    "       DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, OBSERVACAO)\n"
    "VALUES (CAST(:SEQUENCIAL_MOVIMENTO_BANCARIO AS numeric), CAST(:SEQUENCIAL_CHEQUE_PRE AS numeric),\n"
    "       CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric), " VELMO_CONTA_NOVA("ACRESCIMO1", "CONTA_CA1") ",\n"
    "       CAST(:CODIGO_TIPO_BAIXA AS numeric), CAST(:VALOR_BRUTO AS numeric), CAST(:VALOR_LIQUIDO AS numeric),\n"
    "       CAST(:ACRESCIMO1 AS numeric), CAST(:ACRESCIMO2 AS numeric), CAST(:DESCONTO1 AS numeric), CAST(:DESCONTO2 AS numeric),\n"
    "       CAST(date_trunc('day', CAST(:DATA AS timestamp)) AS timestamp(0)),\n"
    "       " VELMO_CONTA_NOVA("ACRESCIMO2", "CONTA_CA2") ",\n"
    "       " VELMO_CONTA_NOVA("DESCONTO1", "CONTA_CD1") ",\n"
    "       " VELMO_CONTA_NOVA("DESCONTO2", "CONTA_CD2") ",\n"
    "       CAST(:OBSERVACAO AS varchar))";
const char Upd_Recebimento_Titulo_Modify_SQL[] =
    "UPDATE WORK_RECEBIMENTO SET VALOR_BRUTO = CAST(:VALOR_BRUTO AS numeric), VALOR_LIQUIDO = CAST(:VALOR_LIQUIDO AS numeric),\n"
    "       ACRESCIMO1 = CAST(:ACRESCIMO1 AS numeric), ACRESCIMO2 = CAST(:ACRESCIMO2 AS numeric),\n"
    "       DESCONTO1 = CAST(:DESCONTO1 AS numeric), DESCONTO2 = CAST(:DESCONTO2 AS numeric),\n"
    "       DATA = CAST(date_trunc('day', CAST(:DATA AS timestamp)) AS timestamp(0)),\n"
    "       CONTA_ACRESCIMO1 = " VELMO_CONTA_WORK("ACRESCIMO1", "CONTA_CA1") ",\n"
    "       CONTA_ACRESCIMO2 = " VELMO_CONTA_WORK("ACRESCIMO2", "CONTA_CA2") ",\n"
    "       CONTA_DESCONTO1 = " VELMO_CONTA_WORK("DESCONTO1", "CONTA_CD1") ",\n"
    "       CONTA_DESCONTO2 = " VELMO_CONTA_WORK("DESCONTO2", "CONTA_CD2") ",\n"
    "       OBSERVACAO = CAST(:OBSERVACAO AS varchar)\n"
    " WHERE SEQUENCIAL_TITULO_RECEBER = CAST(:OLD_SEQUENCIAL_TITULO_RECEBER AS numeric)\n"
    "   AND SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:OLD_SEQUENCIAL_MOVIMENTO_BANCARIO AS numeric)\n"
    "   AND SEQUENCIAL_CHEQUE_PRE = CAST(:OLD_SEQUENCIAL_CHEQUE_PRE AS numeric)";
#undef VELMO_CONTA_WORK
#undef VELMO_CONTA_NOVA
#undef VELMO_CONTA_WORK_DE
const char Upd_Recebimento_Titulo_Delete_SQL[] =
    "DELETE FROM WORK_RECEBIMENTO WHERE SEQUENCIAL_TITULO_RECEBER = CAST(:OLD_SEQUENCIAL_TITULO_RECEBER AS numeric)\n"
    "   AND SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:OLD_SEQUENCIAL_MOVIMENTO_BANCARIO AS numeric)\n"
    "   AND SEQUENCIAL_CHEQUE_PRE = CAST(:OLD_SEQUENCIAL_CHEQUE_PRE AS numeric)";
const char Inicia_Work_Recebimento_SQL[] = "SELECT velmo_fin.work_recebimento_inicia()";

const char Q_Tipo_Baixa_Usavel_SQL[] =
    "SELECT /*PRG# 8001*/ t.descricao, t.tipo FROM velmo_fin.tipo_baixa t\n"
    " WHERE t.codigo_tipo_baixa = CAST(:CODIGO AS numeric)\n"
    "   AND t.receber = 1 AND velmo_fin.pkg_tipo_baixa__permissao_usuario(t.codigo_tipo_baixa) = 1";
const char Pesquisa_Tipo_Baixa_SQL[] =
    "SELECT /*PRG# 8001*/ t.descricao \"Descrição\", t.codigo_tipo_baixa \"Código\",\n"
    "       CASE t.tipo WHEN 'C' THEN 'Cheque Pré-Datado' WHEN 'B' THEN 'Banco' WHEN 'N' THEN 'Cancelamento'\n"
    "                   WHEN 'F' THEN 'Desconto Folha' WHEN 'D' THEN 'A Vista' WHEN 'V' THEN 'Conversão' END \"Tipo\"\n"
    "  FROM velmo_fin.tipo_baixa t\n"
    " WHERE upper(t.descricao) LIKE :WordSearch\n"
    "   AND t.receber = 1 AND velmo_fin.pkg_tipo_baixa__permissao_usuario(t.codigo_tipo_baixa) = 1\n"
    " ORDER BY t.descricao";
const char Limpa_Work_Recebimento_SQL[] = "delete from work_recebimento";
const char Q_Especie_Recusa_Tipo_SQL[] =
    "SELECT /*PRG# 8001*/ t.numero_titulo FROM velmo_fin.titulo_receber t\n"
    " WHERE t.sequencial_titulo_receber IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 1)\n"
    "   AND EXISTS (SELECT 1 FROM velmo_fin.tipo_baixa_especie_cobranca e\n"
    "                WHERE e.id_especie_cobranca = t.id_especie_cobranca AND e.codigo_tipo_baixa = CAST(:TIPO AS numeric))\n"
    " ORDER BY t.numero_titulo";
const char Q_Parametros_Recebimento_SQL[] =
    "SELECT /*PRG# 8001*/ p.*, ca1.conta AS conta_ca1, ca2.conta AS conta_ca2, cd1.conta AS conta_cd1, cd2.conta AS conta_cd2\n"
    "  FROM velmo_fin.parametros p\n"
    "  LEFT JOIN velmo_fis.conta_contabil ca1 ON ca1.codigo_conta_contabil = p.rec_acrescimo1\n"
    "  LEFT JOIN velmo_fis.conta_contabil ca2 ON ca2.codigo_conta_contabil = p.rec_acrescimo2\n"
    "  LEFT JOIN velmo_fis.conta_contabil cd1 ON cd1.codigo_conta_contabil = p.rec_desconto1\n"
    "  LEFT JOIN velmo_fis.conta_contabil cd2 ON cd2.codigo_conta_contabil = p.rec_desconto2\n"
    " WHERE p.codigo_empresa = CAST(:EMPRESA AS numeric)";
const char Insere_Recebimento_Fatura_SQL[] =
    "INSERT INTO velmo_fin.recebimento_fatura (sequencial_titulo_receber, conta_acrescimo1, codigo_tipo_baixa, valor_bruto,\n"
    "       valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data_recebimento, conta_acrescimo2, conta_desconto1,\n"
    "       conta_desconto2, observacao)\n"
    "SELECT w.sequencial_titulo_receber, w.conta_acrescimo1, w.codigo_tipo_baixa, w.valor_bruto, w.valor_liquido, w.acrescimo1,\n"
    "       w.acrescimo2, w.desconto1, w.desconto2, w.data, w.conta_acrescimo2, w.conta_desconto1, w.conta_desconto2, w.observacao\n"
    "  FROM work_recebimento w WHERE w.sequencial_titulo_receber = ANY (CAST(:TITULOS AS numeric[]))\n"
    " ORDER BY w.sequencial_titulo_receber";
const char Q_Historico_Moeda_Empresa_SQL[] =
    "select empresa.codigo_historico_recebimento CODIGO_HISTORICO, indice.codigo_indice, indice.descricao\n"
    "  from velmo_fis.empresa LEFT JOIN velmo_fin.indice ON indice.codigo_indice = empresa.codigo_indice\n"
    " where empresa.codigo_empresa = CAST(:EMPRESA AS numeric)";
const char Q_Clientes_Work_SQL[] =
    "select distinct t.codigo_cliente from work_recebimento w, velmo_fin.titulo_receber t\n"
    " where t.sequencial_titulo_receber = w.sequencial_titulo_receber";
const char Q_Movimento_SQL[] =
    "select * from velmo_fin.movimento_bancario\n"
    "where sequencial_movimento_bancario = CAST(:sequencial_movimento_bancario AS numeric)";
#define VELMO_DIA(P) "CAST(date_trunc('day', CAST(:" P " AS timestamp)) AS timestamp(0))"
const char Upd_Movimento_Insert_SQL[] =
    "INSERT INTO velmo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_cobranca, codigo_objeto_custo,\n"
    "       sequencial_conta_corrente, data, codigo_empenho, codigo_historico, codigo_especie_movimento, documento, complemento,\n"
    "       nominal, valor, data_conciliacao, origem, usuario_estorno, justificativa_estorno, data_estorno, codigo_empresa)\n"
    "VALUES (CAST(:SEQUENCIAL_MOVIMENTO_BANCARIO AS numeric), CAST(:SEQUENCIAL_COBRANCA AS numeric),\n"
    "       CAST(:CODIGO_OBJETO_CUSTO AS numeric), CAST(:SEQUENCIAL_CONTA_CORRENTE AS numeric), " VELMO_DIA("DATA") ",\n"
    "       CAST(:CODIGO_EMPENHO AS numeric), CAST(:CODIGO_HISTORICO AS numeric), :CODIGO_ESPECIE_MOVIMENTO, :DOCUMENTO,\n"
    "       :COMPLEMENTO, :NOMINAL, CAST(:VALOR AS numeric), " VELMO_DIA("DATA_CONCILIACAO") ", :ORIGEM, :USUARIO_ESTORNO,\n"
    "       :JUSTIFICATIVA_ESTORNO, " VELMO_DIA("DATA_ESTORNO") ", CAST(:CODIGO_EMPRESA AS numeric))";
const char Upd_Movimento_Modify_SQL[] =
    "UPDATE velmo_fin.movimento_bancario SET sequencial_movimento_bancario = CAST(:SEQUENCIAL_MOVIMENTO_BANCARIO AS numeric),\n"
    "       sequencial_cobranca = CAST(:SEQUENCIAL_COBRANCA AS numeric), codigo_objeto_custo = CAST(:CODIGO_OBJETO_CUSTO AS numeric),\n"
    "       sequencial_conta_corrente = CAST(:SEQUENCIAL_CONTA_CORRENTE AS numeric), data = " VELMO_DIA("DATA") ",\n"
    "       codigo_empenho = CAST(:CODIGO_EMPENHO AS numeric), codigo_historico = CAST(:CODIGO_HISTORICO AS numeric),\n"
    "       codigo_especie_movimento = :CODIGO_ESPECIE_MOVIMENTO, documento = :DOCUMENTO, complemento = :COMPLEMENTO,\n"
    "       nominal = :NOMINAL, valor = CAST(:VALOR AS numeric), data_conciliacao = " VELMO_DIA("DATA_CONCILIACAO") ",\n"
    "       origem = :ORIGEM, usuario_estorno = :USUARIO_ESTORNO, justificativa_estorno = :JUSTIFICATIVA_ESTORNO,\n"
    "       data_estorno = " VELMO_DIA("DATA_ESTORNO") "\n"
    " WHERE sequencial_movimento_bancario = CAST(:OLD_SEQUENCIAL_MOVIMENTO_BANCARIO AS numeric)";
#undef VELMO_DIA
const char Upd_Movimento_Delete_SQL[] =
    "DELETE FROM velmo_fin.movimento_bancario WHERE sequencial_movimento_bancario = CAST(:OLD_SEQUENCIAL_MOVIMENTO_BANCARIO AS numeric)";

const char Q_Cheque_Pre_SQL[] =
    "SELECT /*PRG# 8001*/ * FROM velmo_fin.v_cheque_pre\n"
    " WHERE CAST(date_trunc('day', data) AS date) = CAST(:DATA AS date)\n"
    "   AND sequencial_cheque_pre > CAST(:ultima_sequence AS numeric)";
#define VELMO_DIA(P) "CAST(date_trunc('day', CAST(:" P " AS timestamp)) AS timestamp(0))"
const char UpdateSQL3_Insert_SQL[] =
    "INSERT INTO velmo_fin.cheque_pre (sequencial_cheque_pre, sequencial_cobranca, codigo_cliente, codigo_empenho, codigo_tipo_baixa,\n"
    "       codigo_banco, codigo_agencia, numero_conta, numero_cheque, tipo_pessoa, cpf, valor, data, vencimento_original, vencimento,\n"
    "       data_devolucao, numero_cobranca, acrescimo, desconto, codigo_empresa, sequencial_agencia, portador, codigo_representante,\n"
    "       codigo_empresa_local, sequencial_conta_corrente, sequencial_especie_titulo, codigo_barra)\n"
    "VALUES (CAST(:SEQUENCIAL_CHEQUE_PRE AS numeric), CAST(:SEQUENCIAL_COBRANCA AS numeric), CAST(:CODIGO_CLIENTE AS numeric),\n"
    "       CAST(:CODIGO_EMPENHO AS numeric), CAST(:CODIGO_TIPO_BAIXA AS numeric), CAST(:CODIGO_BANCO AS numeric), :CODIGO_AGENCIA,\n"
    "       :NUMERO_CONTA, CAST(:NUMERO_CHEQUE AS numeric), :TIPO_PESSOA, :CPF, CAST(:VALOR AS numeric), " VELMO_DIA("DATA") ",\n"
    "       " VELMO_DIA("VENCIMENTO_ORIGINAL") ", " VELMO_DIA("VENCIMENTO") ", " VELMO_DIA("DATA_DEVOLUCAO") ",\n"
    "       COALESCE(CAST(:NUMERO_COBRANCA AS numeric), 0), CAST(:ACRESCIMO AS numeric), CAST(:DESCONTO AS numeric),\n"
    "       CAST(:CODIGO_EMPRESA AS numeric), CAST(:SEQUENCIAL_AGENCIA AS numeric), :PORTADOR, CAST(:CODIGO_REPRESENTANTE AS numeric),\n"
    "       CAST(:CODIGO_EMPRESA_LOCAL AS numeric), CAST(:SEQUENCIAL_CONTA_CORRENTE AS numeric),\n"
    "       CAST(:SEQUENCIAL_ESPECIE_TITULO AS numeric), :CODIGO_BARRA)";
const char UpdateSQL3_Modify_SQL[] =
    "UPDATE velmo_fin.cheque_pre SET sequencial_cheque_pre = CAST(:SEQUENCIAL_CHEQUE_PRE AS numeric),\n"
    "       sequencial_cobranca = CAST(:SEQUENCIAL_COBRANCA AS numeric), codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric),\n"
    "       codigo_empenho = CAST(:CODIGO_EMPENHO AS numeric), codigo_tipo_baixa = CAST(:CODIGO_TIPO_BAIXA AS numeric),\n"
    "       codigo_banco = CAST(:CODIGO_BANCO AS numeric), codigo_agencia = :CODIGO_AGENCIA, numero_conta = :NUMERO_CONTA,\n"
    "       numero_cheque = CAST(:NUMERO_CHEQUE AS numeric), tipo_pessoa = :TIPO_PESSOA, cpf = :CPF, valor = CAST(:VALOR AS numeric),\n"
    "       data = " VELMO_DIA("DATA") ", vencimento_original = " VELMO_DIA("VENCIMENTO_ORIGINAL") ",\n"
    "       vencimento = " VELMO_DIA("VENCIMENTO") ", data_devolucao = " VELMO_DIA("DATA_DEVOLUCAO") ",\n"
    "       numero_cobranca = COALESCE(CAST(:NUMERO_COBRANCA AS numeric), 0), acrescimo = CAST(:ACRESCIMO AS numeric),\n"
    "       desconto = CAST(:DESCONTO AS numeric), sequencial_agencia = CAST(:SEQUENCIAL_AGENCIA AS numeric), portador = :PORTADOR,\n"
    "       codigo_representante = CAST(:CODIGO_REPRESENTANTE AS numeric),\n"
    "       sequencial_especie_titulo = CAST(:SEQUENCIAL_ESPECIE_TITULO AS numeric), codigo_barra = :CODIGO_BARRA\n"
    " WHERE sequencial_cheque_pre = CAST(:OLD_SEQUENCIAL_CHEQUE_PRE AS numeric)";
#undef VELMO_DIA
const char UpdateSQL3_Delete_SQL[] =
    "DELETE FROM velmo_fin.cheque_pre WHERE sequencial_cheque_pre = CAST(:OLD_SEQUENCIAL_CHEQUE_PRE AS numeric)";
const char Q_Especie_Cheque_SQL[] =
    "SELECT /*PRG# 8001*/ e.codigo_especie, e.descricao FROM velmo_fin.parametros p\n"
    "  JOIN velmo_fin.especie_titulo e ON e.sequencial_especie_titulo = p.sequencial_especie_cheque\n"
    " WHERE p.codigo_empresa = CAST(:EMPRESA AS numeric)";
const char Q_Agencia_Cheque_SQL[] =
    "SELECT /*PRG# 8001*/ a.sequencial_agencia FROM velmo_fin.agencia a\n"
    " WHERE a.numero_agencia = :AGENCIA AND a.codigo_banco = CAST(:BANCO AS numeric) ORDER BY a.sequencial_agencia LIMIT 1";
const char Q_Especie_Titulo_Cheque_SQL[] =
    "SELECT /*PRG# 8001*/ e.sequencial_especie_titulo FROM velmo_fin.especie_titulo e\n"
    " WHERE e.codigo_especie = :ESPECIE ORDER BY e.sequencial_especie_titulo LIMIT 1";

const char Q_Permissoes_Linha_SQL[] =
    "SELECT /*PRG# 8002*/ rec_acrescimo1_permite_conta, rec_acrescimo2_permite_conta, rec_desconto1_permite_conta,\n"
    "       rec_desconto2_permite_conta, rec_acrescimo1_permite_valor, rec_acrescimo2_permite_valor,\n"
    "       rec_desconto1_permite_valor, rec_desconto2_permite_valor\n"
    "  FROM velmo_fin.parametros WHERE codigo_empresa = CAST(:EMPRESA AS numeric)";
const char Pesquisa_Conta_Linha_SQL[] =
    "SELECT /*PRG# 8002*/ c.descricao \"Descrição\", c.conta \"Conta Contábil\" FROM velmo_fis.conta_contabil c\n"
    " WHERE upper(c.descricao) LIKE :wordsearch\n"
    "   AND (c.codigo_empresa = CAST(:EMPRESA AS numeric)\n"
    "        OR c.codigo_empresa IN (SELECT f.codigo_empresa_filial FROM velmo_fis.filial f\n"
    "                                 WHERE f.codigo_empresa = CAST(:EMPRESA AS numeric)))\n"
    " ORDER BY c.descricao";
const char Descricao_Conta_Linha_SQL[] =
    "SELECT /*PRG# 8002*/ c.descricao FROM velmo_fis.conta_contabil c WHERE c.conta = CAST(:CONTA AS numeric)\n"
    "   AND (c.codigo_empresa = CAST(:EMPRESA AS numeric)\n"
    "        OR c.codigo_empresa IN (SELECT f.codigo_empresa_filial FROM velmo_fis.filial f\n"
    "                                 WHERE f.codigo_empresa = CAST(:EMPRESA AS numeric)))\n"
    " ORDER BY c.codigo_conta_contabil LIMIT 1";

VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Empresa_Recebimento_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Local_Recebimento_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Titulo_Aberto_Devolucao_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Tipo_Baixa_Recebimento_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Baixa_Movimentos_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Recebimento_Fatura_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Recebimento_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Recebimento_Titulo_Cheque_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Recebimento_Conversao_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Soma_Liquido_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Permite_Cancelar_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Recebimento_Titulo_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Upd_Recebimento_Titulo_Modify_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Upd_Recebimento_Titulo_Delete_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Upd_Recebimento_Titulo_Insert_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Tipo_Baixa_Usavel_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Pesquisa_Tipo_Baixa_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Especie_Recusa_Tipo_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Parametros_Recebimento_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Insere_Recebimento_Fatura_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Historico_Moeda_Empresa_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Clientes_Work_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Movimento_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Upd_Movimento_Insert_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Upd_Movimento_Modify_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Upd_Movimento_Delete_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Cheque_Pre_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, UpdateSQL3_Insert_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, UpdateSQL3_Modify_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, UpdateSQL3_Delete_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Especie_Cheque_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Agencia_Cheque_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Especie_Titulo_Cheque_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Q_Permissoes_Linha_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Pesquisa_Conta_Linha_SQL);
VELMO_SQL_CATALOG(RecebimentoTitulo, Descricao_Conta_Linha_SQL);

}  // namespace receivables

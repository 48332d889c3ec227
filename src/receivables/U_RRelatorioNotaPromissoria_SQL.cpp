#include "receivables/U_RRelatorioNotaPromissoria_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace receivables {

const char Q_Relatorio_Nota_Promissoria_SQL[] =
    "SELECT T.SEQUENCIAL_TITULO_RECEBER, to_char(T.DATA_VENCIMENTO, 'DD') AS DIA_VENCIMENTO,\n"
    "       (ARRAY['Janeiro', 'Fevereiro', 'Março', 'Abril', 'Maio', 'Junho', 'Julho', 'Agosto', 'Setembro', 'Outubro',\n"
    "              'Novembro', 'Dezembro'])[CAST(EXTRACT(MONTH FROM T.DATA_VENCIMENTO) AS integer)] AS MES_VENCIMENTO,\n"
    "       to_char(T.DATA_VENCIMENTO, 'YYYY') AS ANO_VENCIMENTO, T.NUMERO_TITULO, T.VALOR,\n"
    "       E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, E.CGC AS CGC_EMPRESA, E.CIDADE || '/' || E.UF AS CIDADE_UF,\n"
    "       C.RAZAO_SOCIAL AS RAZAO_SOCIAL_CLIENTE, C.CGC AS CGC_CLIENTE, 'RG: ' || COALESCE(C.INSCRICAO_ESTADUAL, '') AS RG_CLIENTE,\n"
    "       COALESCE(C.ENDERECO, '') || ' ' || COALESCE(C.NUMERO, '') || ' - ' || COALESCE(C.BAIRRO, '') || ' - ' ||\n"
    "       COALESCE(CI.DESCRICAO, '') || '/' || COALESCE(C.UF, '') AS ENDERECO_CLIENTE,\n"
    "       E.CIDADE || '/' || E.UF || ', ' || to_char(T.DATA_EMISSAO, 'DD/MM/YYYY') AS DATA_EMISSAO\n"
    "  FROM VELMO_FIN.TITULO_RECEBER T\n"
    "  JOIN VELMO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
    "  JOIN VELMO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
    "  LEFT JOIN VELMO_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE\n"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT numero FROM velmo.clausula_in WHERE chave = 0)\n"
    " ORDER BY T.SEQUENCIAL_TITULO_RECEBER";

const char Q_Titulos_Nota_Promissoria_SQL[] =
    "SELECT L.NUMERO_TITULO, L.VALOR, L.VALOR_LIQUIDO\n"
    "  FROM (SELECT 1 AS UM) U\n"
    "  LEFT JOIN (SELECT T.NUMERO_TITULO, T.VALOR, R.VALOR_LIQUIDO\n"
    "               FROM VELMO_FIN.LINK_RECEBIMENTO_NOTA N\n"
    "               JOIN VELMO_FIN.RECEBIMENTO_TITULO R ON R.SEQUENCIAL_RECEBIMENTO_TITULO = N.ID_RECEBIMENTO_TITULO\n"
    "               JOIN VELMO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
    "              WHERE N.SEQUENCIAL_TITULO_RECEBER = CAST(:sequencial_titulo_receber AS numeric)) L ON true\n"
    " ORDER BY L.NUMERO_TITULO";

VELMO_SQL_CATALOG(RRelatorioNotaPromissoria, Q_Relatorio_Nota_Promissoria_SQL);
VELMO_SQL_CATALOG(RRelatorioNotaPromissoria, Q_Titulos_Nota_Promissoria_SQL);

}  // namespace receivables

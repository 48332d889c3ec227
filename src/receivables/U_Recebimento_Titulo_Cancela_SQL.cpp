#include "receivables/U_Recebimento_Titulo_Cancela_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace receivables {

const char Cancela_Recebimento_Fatura_SQL[] =
    "delete from velmo_fin.recebimento_fatura where sequencial_recebimento_fatura = CAST(:sequencial_recebimento_fatura AS numeric)";
const char Cancela_Recebimento_Banco_SQL[] =
    "delete from velmo_fin.recebimento_titulo where sequencial_movimento_bancario = CAST(:sequencial_movimento_bancario AS numeric)";
const char Cancela_Movimento_Banco_SQL[] =
    "delete from velmo_fin.movimento_bancario where sequencial_movimento_bancario = CAST(:sequencial_movimento_bancario AS numeric)";
const char Cancela_Cheque_Pre_SQL[] = "SELECT velmo_fin.pkg_cheque_pre__excluir(CAST(:sequencial_cheque_pre AS numeric))";
const char Cancela_Itens_Conversao_SQL[] =
    " delete from velmo_fin.item_conversao_receber i where i.sequencial_conversao = CAST(:sequencial_conversao AS numeric)";
const char Cancela_Conversao_SQL[] =
    " delete from velmo_fin.conversao_titulo_receber c where c.sequencial_conversao = CAST(:sequencial_conversao AS numeric)";

const char Cancela_Recebimento_Titulo_SQL[] =
    "DELETE FROM VELMO_FIN.RECEBIMENTO_TITULO RT\n"
    "WHERE RT.SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:movimento_bancario AS numeric)\n"
    "AND RT.SEQUENCIAL_TITULO_RECEBER = CAST(:titulo AS numeric)";
const char Atualiza_Valor_Movimento_SQL[] =
    "UPDATE VELMO_FIN.MOVIMENTO_BANCARIO\n"
    "SET VALOR=CAST(:valor AS numeric)\n"
    "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:movimento_bancario AS numeric)";

#define VELMO_LINHA_LIQUIDADA(TABELA) \
    "SELECT /*PRG# 8001*/ WORK_RECEBIMENTO.*, WORK_RECEBIMENTO.DATA_RECEBIMENTO AS DATA, T.CODIGO_ESPECIE, T.CODIGO_CLIENTE,\n" \
    "       T.CODIGO_EMPENHO, T.CODIGO_EMPRESA, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.DATA_DESCONTO, T.DESCONTO, T.VALOR,\n" \
    "       T.CODIGO_REPRESENTANTE, VELMO_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) AS VALOR_ABERTO,\n" \
    "       COALESCE(WORK_RECEBIMENTO.ACRESCIMO1, 0) + COALESCE(WORK_RECEBIMENTO.ACRESCIMO2, 0) AS ACRESCIMOS,\n" \
    "       COALESCE(WORK_RECEBIMENTO.DESCONTO1, 0) + COALESCE(WORK_RECEBIMENTO.DESCONTO2, 0) AS DESCONTOS,\n" \
    "       CA1.CONTA AS CONTA_CA1, CA2.CONTA AS CONTA_CA2, CD1.CONTA AS CONTA_CD1, CD2.CONTA AS CONTA_CD2\n" \
    "  FROM " TABELA " WORK_RECEBIMENTO\n" \
    "  JOIN VELMO_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER\n" \
    "  LEFT JOIN VELMO_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = WORK_RECEBIMENTO.CONTA_ACRESCIMO1\n" \
    "  LEFT JOIN VELMO_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = WORK_RECEBIMENTO.CONTA_ACRESCIMO2\n" \
    "  LEFT JOIN VELMO_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = WORK_RECEBIMENTO.CONTA_DESCONTO1\n" \
    "  LEFT JOIN VELMO_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = WORK_RECEBIMENTO.CONTA_DESCONTO2\n"
const char Q_Linha_Fatura_SQL[] = VELMO_LINHA_LIQUIDADA("VELMO_FIN.RECEBIMENTO_FATURA")
    " WHERE WORK_RECEBIMENTO.SEQUENCIAL_RECEBIMENTO_FATURA = CAST(:SEQUENCIAL_RECEBIMENTO_FATURA AS numeric)";
const char Q_Linha_Banco_SQL[] = VELMO_LINHA_LIQUIDADA("VELMO_FIN.RECEBIMENTO_TITULO")
    " WHERE WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:SEQUENCIAL_MOVIMENTO_BANCARIO AS numeric)\n"
    "   AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER = CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric)";
const char Q_Linha_Cheque_SQL[] = VELMO_LINHA_LIQUIDADA("VELMO_FIN.RECEBIMENTO_TITULO_CHEQUE")
    " WHERE WORK_RECEBIMENTO.SEQUENCIAL_RECEBIMENTO_CHEQUE = CAST(:ID_RECEBIMENTO_TITULO_CHEQUE AS numeric)";
#undef VELMO_LINHA_LIQUIDADA

// An account by number: the first of that number of the title's local company or of a branch
// of it; an empty number stores none.
#define VELMO_CONTA_LINHA(N) \
    "CASE WHEN CAST(:" N " AS numeric) IS NULL THEN NULL ELSE (SELECT C.CODIGO_CONTA_CONTABIL\n" \
    "  FROM VELMO_FIS.CONTA_CONTABIL C, VELMO_FIN.TITULO_RECEBER TL\n" \
    " WHERE TL.SEQUENCIAL_TITULO_RECEBER = CAST(:OLD_SEQUENCIAL_TITULO_RECEBER AS numeric) AND C.CONTA = CAST(:" N " AS numeric)\n" \
    "   AND (C.CODIGO_EMPRESA = TL.CODIGO_EMPRESA_LOCAL OR C.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA\n" \
    "        FROM VELMO_FIS.FILIAL E WHERE E.CODIGO_EMPRESA_FILIAL = TL.CODIGO_EMPRESA_LOCAL))\n" \
    " ORDER BY C.CODIGO_CONTA_CONTABIL LIMIT 1) END"
#define VELMO_CONTAS_LINHA(TABELA)                                  \
    "UPDATE " TABELA " SET CONTA_ACRESCIMO1 = " VELMO_CONTA_LINHA("CONTA_CA1") ",\n" \
    "       CONTA_ACRESCIMO2 = " VELMO_CONTA_LINHA("CONTA_CA2") ",\n"              \
    "       CONTA_DESCONTO1 = " VELMO_CONTA_LINHA("CONTA_CD1") ",\n"               \
    "       CONTA_DESCONTO2 = " VELMO_CONTA_LINHA("CONTA_CD2") ",\n"               \
    "       OBSERVACAO = CAST(:OBSERVACAO AS varchar)\n"
const char Upd_Recebimento_Titulo4_Modify_SQL[] = VELMO_CONTAS_LINHA("VELMO_FIN.RECEBIMENTO_FATURA")
    " WHERE SEQUENCIAL_RECEBIMENTO_FATURA = CAST(:OLD_SEQUENCIAL_RECEBIMENTO_FATURA AS numeric)";
const char Upd_Recebimento_Titulo4_Delete_SQL[] =
    "DELETE FROM VELMO_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_RECEBIMENTO_FATURA = CAST(:OLD_SEQUENCIAL_RECEBIMENTO_FATURA AS numeric)";
const char Upd_Recebimento_Titulo2_Modify_SQL[] = VELMO_CONTAS_LINHA("VELMO_FIN.RECEBIMENTO_TITULO")
    " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:OLD_SEQUENCIAL_MOVIMENTO_BANCARIO AS numeric)\n"
    "   AND SEQUENCIAL_TITULO_RECEBER = CAST(:OLD_SEQUENCIAL_TITULO_RECEBER AS numeric)";
const char Upd_Recebimento_Titulo2_Delete_SQL[] =
    "DELETE FROM VELMO_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:OLD_SEQUENCIAL_MOVIMENTO_BANCARIO AS numeric)\n"
    "   AND SEQUENCIAL_TITULO_RECEBER = CAST(:OLD_SEQUENCIAL_TITULO_RECEBER AS numeric)";
const char Upd_Recebimento_Titulo3_Modify_SQL[] = VELMO_CONTAS_LINHA("VELMO_FIN.RECEBIMENTO_TITULO_CHEQUE")
    " WHERE SEQUENCIAL_RECEBIMENTO_CHEQUE = CAST(:OLD_SEQUENCIAL_RECEBIMENTO_CHEQUE AS numeric)";
const char Upd_Recebimento_Titulo3_Delete_SQL[] =
    "DELETE FROM VELMO_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE SEQUENCIAL_RECEBIMENTO_CHEQUE = CAST(:OLD_SEQUENCIAL_RECEBIMENTO_CHEQUE AS numeric)";
#undef VELMO_CONTAS_LINHA
#undef VELMO_CONTA_LINHA

const char Q_Destinos_Conversao_SQL[] =
    "select i.sequencial_titulo_destino sequencial from velmo_fin.item_conversao_receber i "
    " where i.sequencial_conversao = CAST(:sequencial_conversao AS numeric) and i.sequencial_titulo_destino is not null";

VELMO_SQL_CATALOG(RecebimentoTituloCancela, Cancela_Recebimento_Fatura_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCancela, Cancela_Recebimento_Banco_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCancela, Cancela_Movimento_Banco_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCancela, Cancela_Cheque_Pre_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCancela, Cancela_Itens_Conversao_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCancela, Cancela_Conversao_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCancela, Cancela_Recebimento_Titulo_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCancela, Atualiza_Valor_Movimento_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCancela, Q_Linha_Fatura_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCancela, Q_Linha_Banco_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCancela, Q_Linha_Cheque_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCancela, Upd_Recebimento_Titulo2_Modify_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCancela, Upd_Recebimento_Titulo2_Delete_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCancela, Upd_Recebimento_Titulo3_Modify_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCancela, Upd_Recebimento_Titulo3_Delete_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCancela, Upd_Recebimento_Titulo4_Modify_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCancela, Upd_Recebimento_Titulo4_Delete_SQL);
VELMO_SQL_CATALOG(RecebimentoTituloCancela, Q_Destinos_Conversao_SQL);

}  // namespace receivables

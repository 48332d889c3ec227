#include "receivables/U_Titulo_Receber_Novo_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace receivables {

const char Q_Titulo_Receber_SQL[] =
    "SELECT t.sequencial_titulo_receber, t.numero_titulo, t.parcela, t.codigo_empresa_local AS codigo_empresa, t.codigo_cliente, "
    "t.id_especie_cobranca, t.codigo_representante, t.origem, t.data_emissao, t.data_vencimento, t.data_baixa, t.valor, "
    "t.valor_recebido, t.sequencial_especie_titulo, t.codigo_especie, t.codigo_empenho, "
    "CAST(NULL AS numeric) AS sequencial_nota_saida, CAST(NULL AS numeric) AS sequencial_pedido "
    "FROM velmo_fin.titulo_receber t "
    "WHERE t.codigo_empresa_local = :empresa AND (CAST(:chave AS numeric) = 0 OR t.sequencial_titulo_receber = :chave) "
    "AND ((:aberto = 'S' AND t.data_baixa IS NULL AND t.data_vencimento >= date_trunc('day', velmo.sysdate())) "
    "  OR (:liquidado = 'S' AND t.data_baixa IS NOT NULL) "
    "  OR (:vencido = 'S' AND t.data_baixa IS NULL AND t.data_vencimento < date_trunc('day', velmo.sysdate())) "
    "  OR (t.data_vencimento IS NULL AND t.data_baixa IS NULL AND :aberto = 'S')) "
    "ORDER BY t.numero_titulo";

const char Q_Empresa_SQL[] =
    "SELECT e.codigo_empresa, e.razao_social FROM velmo_fis.empresa e ORDER BY e.codigo_empresa";

// A title of a note is linked to it (and to its order) as it is stored.
const char Upd_Titulo_Receber_Insert_SQL[] =
    "WITH t AS (INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, "
    "codigo_cliente, id_especie_cobranca, codigo_representante, origem, data_emissao, data_vencimento, valor, "
    "sequencial_especie_titulo, codigo_especie, codigo_empenho) "
    "VALUES (CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric), CAST(:NUMERO_TITULO AS varchar), CAST(:PARCELA AS numeric), "
    "CAST(:CODIGO_EMPRESA AS numeric), CAST(:CODIGO_CLIENTE AS numeric), CAST(:ID_ESPECIE_COBRANCA AS numeric), "
    "CAST(:CODIGO_REPRESENTANTE AS numeric), CAST(:ORIGEM AS varchar), CAST(:DATA_EMISSAO AS timestamp), "
    "CAST(:DATA_VENCIMENTO AS timestamp), CAST(:VALOR AS numeric), CAST(:SEQUENCIAL_ESPECIE_TITULO AS numeric), "
    "CAST(:CODIGO_ESPECIE AS varchar), CAST(:CODIGO_EMPENHO AS numeric)) RETURNING sequencial_titulo_receber) "
    "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido) "
    "SELECT t.sequencial_titulo_receber, CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric), NULLIF(CAST(:SEQUENCIAL_PEDIDO AS numeric), 0) "
    "FROM t WHERE CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric) IS NOT NULL";
const char Upd_Titulo_Receber_Modify_SQL[] =
    "UPDATE velmo_fin.titulo_receber SET numero_titulo = CAST(:NUMERO_TITULO AS varchar), "
    "id_especie_cobranca = CAST(:ID_ESPECIE_COBRANCA AS numeric), codigo_representante = CAST(:CODIGO_REPRESENTANTE AS numeric), "
    "data_emissao = CAST(:DATA_EMISSAO AS timestamp), data_vencimento = CAST(:DATA_VENCIMENTO AS timestamp), "
    "valor = CAST(:VALOR AS numeric) WHERE sequencial_titulo_receber = CAST(:OLD_SEQUENCIAL_TITULO_RECEBER AS numeric)";
const char Upd_Titulo_Receber_Delete_SQL[] =
    "DELETE FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = CAST(:OLD_SEQUENCIAL_TITULO_RECEBER AS numeric)";

VELMO_SQL_CATALOG(TituloReceberNovo, Q_Titulo_Receber_SQL);
VELMO_SQL_CATALOG(TituloReceberNovo, Q_Empresa_SQL);
VELMO_SQL_CATALOG(TituloReceberNovo, Upd_Titulo_Receber_Insert_SQL);
VELMO_SQL_CATALOG(TituloReceberNovo, Upd_Titulo_Receber_Modify_SQL);
VELMO_SQL_CATALOG(TituloReceberNovo, Upd_Titulo_Receber_Delete_SQL);

}  // namespace receivables

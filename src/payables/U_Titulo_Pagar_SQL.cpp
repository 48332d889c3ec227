#include "payables/U_Titulo_Pagar_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace payables {

const char Q_TituloPagar_SQL[] =
    "SELECT t.id_titulo_pagar AS sequencial_titulo_pagar, t.numero_titulo, t.parcela, t.codigo_empresa_local AS codigo_empresa, "
    "t.codigo_fornecedor, f.razao_social, t.data_emissao, t.data_vencimento, t.valor, t.observacao "
    "FROM velmo_fin.titulo_pagar t LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor "
    "WHERE t.codigo_empresa_local = :empresa AND (CAST(:Chave AS numeric) = 0 OR t.id_titulo_pagar = :Chave) "
    "ORDER BY t.data_vencimento, t.id_titulo_pagar";

const char Q_Empresa_SQL[] = "SELECT e.codigo_empresa, e.razao_social FROM velmo_fis.empresa e ORDER BY e.codigo_empresa";

const char Upd_TituloPagar_Insert_SQL[] =
    "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, parcela, codigo_empresa_local, codigo_fornecedor, "
    "data_emissao, data_vencimento, valor, observacao, usuario) "
    "VALUES (CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric), CAST(:NUMERO_TITULO AS varchar), COALESCE(CAST(:PARCELA AS numeric), 1), "
    "CAST(:CODIGO_EMPRESA AS numeric), CAST(:CODIGO_FORNECEDOR AS numeric), CAST(:DATA_EMISSAO AS timestamp), "
    "CAST(:DATA_VENCIMENTO AS timestamp), CAST(:VALOR AS numeric), CAST(:OBSERVACAO AS varchar), CURRENT_USER)";
const char Upd_TituloPagar_Modify_SQL[] =
    "UPDATE velmo_fin.titulo_pagar SET numero_titulo = CAST(:NUMERO_TITULO AS varchar), "
    "codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric), data_emissao = CAST(:DATA_EMISSAO AS timestamp), "
    "data_vencimento = CAST(:DATA_VENCIMENTO AS timestamp), valor = CAST(:VALOR AS numeric), "
    "observacao = CAST(:OBSERVACAO AS varchar) WHERE id_titulo_pagar = CAST(:OLD_SEQUENCIAL_TITULO_PAGAR AS numeric)";
const char Upd_TituloPagar_Delete_SQL[] =
    "DELETE FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = CAST(:OLD_SEQUENCIAL_TITULO_PAGAR AS numeric)";

const char Q_Fornecedor_SQL[] =
    "SELECT f.razao_social FROM velmo_mat.fornecedor f WHERE f.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric)";

VELMO_SQL_CATALOG(TituloPagar, Q_TituloPagar_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_Empresa_SQL);
VELMO_SQL_CATALOG(TituloPagar, Upd_TituloPagar_Insert_SQL);
VELMO_SQL_CATALOG(TituloPagar, Upd_TituloPagar_Modify_SQL);
VELMO_SQL_CATALOG(TituloPagar, Upd_TituloPagar_Delete_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_Fornecedor_SQL);

}  // namespace payables

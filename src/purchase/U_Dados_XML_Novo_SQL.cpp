/*
 * Holds three SELECTs that tie an incoming XML document to the company's own records, by access
 * key, company code or emitter CNPJ. Their named parameters carry explicit casts, and each
 * statement is registered under DadosXmlNovo.
 */
#include "purchase/U_Dados_XML_Novo_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// n.* already brings chave_acesso; the alias repeats it as chave_acesso_nfe, so a row can be read
// under either name.
const char Q_ConsultaNota_DadosXml_SQL[] =
    "SELECT n.*, n.chave_acesso AS chave_acesso_nfe FROM velmo_mat.nota_entrada n "
    "WHERE n.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) AND n.chave_acesso = CAST(:CHAVE_ACESSO AS varchar) "
    "ORDER BY n.sequencial_nota_entrada";

const char Q_CNPJDestinatario_DadosXml_SQL[] = "SELECT e.cgc FROM velmo_fis.empresa e WHERE e.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)";

// The entity's CNPJ is kept formatted; the document's has digits only.
const char Q_FornecedorEmitente_DadosXml_SQL[] =
    "SELECT f.codigo_fornecedor, f.razao_social, e.uf FROM velmo_mat.fornecedor f "
    "JOIN velmo_ven.entidade e ON e.id_entidade = f.id_entidade "
    "WHERE velmo.so_numero(e.cpf_cnpj) = velmo.so_numero(CAST(:CNPJ AS varchar)) AND velmo.so_numero(CAST(:CNPJ AS varchar)) <> '' "
    "ORDER BY f.codigo_fornecedor LIMIT 1";

VELMO_SQL_CATALOG(DadosXmlNovo, Q_ConsultaNota_DadosXml_SQL);
VELMO_SQL_CATALOG(DadosXmlNovo, Q_CNPJDestinatario_DadosXml_SQL);
VELMO_SQL_CATALOG(DadosXmlNovo, Q_FornecedorEmitente_DadosXml_SQL);

}  // namespace purchase

#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The document's emitter: by the supplier code the caller chose (not 0), else by its CNPJ or CPF
// (digits compared, as registers keep them with or without their mask). The entity gives a row
// also when it is neither supplier nor customer.
const char Q_FornecedorXML_SQL[] =
    "SELECT /* PRG# 1753 */ e.id_entidade, e.nome, e.uf, e.codigo_entidade, f.codigo_fornecedor, "
    "COALESCE(f.natureza_estabelecimento, 0) AS natureza_estabelecimento, "
    "CASE WHEN COALESCE(e.simples_nacional, 0) = 1 THEN 2 WHEN COALESCE(c.consumidor_final, 0) = 1 THEN 1 ELSE 0 END "
    "AS enquadramento_cliente, "
    "CASE WHEN COALESCE(e.simples_nacional, 0) = 1 THEN 2 ELSE 0 END AS enquadramento_fornecedor "
    "FROM velmo_ven.entidade e "
    "LEFT JOIN velmo_mat.fornecedor f ON f.id_entidade = e.id_entidade "
    "LEFT JOIN LATERAL (SELECT cl.consumidor_final FROM velmo_fin.cliente cl WHERE cl.id_entidade = e.id_entidade "
    "ORDER BY cl.codigo_cliente LIMIT 1) c ON true "
    "WHERE (CAST(:CODIGO_FORNECEDOR AS numeric) <> 0 AND f.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric)) "
    "OR (CAST(:CODIGO_FORNECEDOR AS numeric) = 0 AND velmo.so_numero(e.cpf_cnpj) = velmo.so_numero(CAST(:CNPJ AS varchar))) "
    "ORDER BY f.codigo_fornecedor NULLS LAST, e.id_entidade LIMIT 1";

// The instalment plan of the supplier's carrier for a freight category: one row per instalment,
// or one row with empty instalment columns when the supplier is no carrier or has no plan.
const char Q_VerificaTransportadora_SQL[] =
    "SELECT /* PRG# 1753 */ "
    "CASE WHEN COALESCE(cat.frete, 0) = 1 AND COALESCE(t.id_transp_parametros_regras, 0) > 0 "
    "AND COALESCE(cfg.utiliza_fechamento_fin_frete, 0) = 1 THEN 1 ELSE 0 END AS gera_titulo_frete_auto, "
    "p.numero, p.percentual, p.dias_vencimento, t.razao_social, "
    "COALESCE(t.criterio_aprovacao_parcelas, 'T') AS criterio_aprovacao_parcelas, max(p.numero) OVER () AS ultima_parcela "
    "FROM velmo_mat.fornecedor f "
    "LEFT JOIN LATERAL (SELECT tr.* FROM velmo_ven.transportadora tr WHERE tr.id_entidade = f.id_entidade "
    "ORDER BY tr.sequencial_transportadora LIMIT 1) t ON true "
    "LEFT JOIN velmo_ven.transp_parametros_parcelas p ON p.id_transp_parametros_regras = t.id_transp_parametros_regras "
    "LEFT JOIN velmo_mat.categoria_nota_entrada cat "
    "ON cat.id_categoria_nota_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric) "
    "LEFT JOIN velmo.config_velmo cfg ON true "
    "WHERE f.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric) "
    "ORDER BY p.numero";

// The company's NF-e of an access key.
const char Q_BuscaNfe_SQL[] =
    "SELECT /* PRG# 1753 */ n.id_nota_fiscal, n.tipo_documento, n.sequencial_nota, n.especie, n.serie, n.numero_documento, "
    "n.data_emissao FROM velmo_nfe.nota_fiscal n "
    "WHERE n.chave_acesso = CAST(:CHAVE AS varchar) AND n.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "
    "ORDER BY n.id_nota_fiscal LIMIT 1";

const char Q_ParametrosMateriais_SQL[] =
    "SELECT /* PRG# 1753 */ p.codigo_tipo_ligacao, p.codigo_grupo_tensao FROM velmo_mat.parametro_materiais p "
    "WHERE p.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)";

// The stored supplier documents of the layouts this screen reads, the NF-e first, newest first:
// the access key and the kind.
const char Q_DocumentosFornecedorV2_SQL[] =
    "SELECT x.chave, CASE WHEN substr(x.chave, 21, 2) = '57' THEN 'CTE' ELSE 'NFE' END AS especie "
    "FROM velmo_fis.mde_xmlnfe x "
    "WHERE position('versao=\"3.10\"' IN convert_from(x.arquivo_xml, 'UTF8')) > 0 "
    "OR position('versao=\"2.00\"' IN convert_from(x.arquivo_xml, 'UTF8')) > 0 "
    "ORDER BY CASE WHEN substr(x.chave, 21, 2) = '57' THEN 1 ELSE 0 END, x.id_mde_xmlnfe DESC";

const char Q_XmlDocumentoFornecedor_SQL[] =
    "SELECT convert_from(x.arquivo_xml, 'UTF8') AS xml FROM velmo_fis.mde_xmlnfe x WHERE x.chave = CAST(:CHAVE AS varchar) "
    "ORDER BY x.id_mde_xmlnfe DESC LIMIT 1";

const char Q_RazaoSocialFornecedor_SQL[] =
    "SELECT f.razao_social FROM velmo_mat.fornecedor f WHERE f.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric)";

const char Q_UfEmpresa_SQL[] = "SELECT e.uf FROM velmo_fis.empresa e WHERE e.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)";

// The entry category the mapping pass runs for.
const char Q_CategoriaEntradaV2_SQL[] =
    "SELECT /* PRG# 1753 */ c.id_categoria_nota_entrada AS \"Código\", c.descricao AS \"Descrição\", "
    "COALESCE(c.relacionar_documentos, 0) AS relacionar_documentos, COALESCE(c.devolucao, 0) AS devolucao, "
    "COALESCE(c.nota_complemento, 0) AS nota_complemento, COALESCE(c.informar_qtde_aux_mov_estoque, 0) AS informar_qtde_aux_mov_estoque "
    "FROM velmo_mat.categoria_nota_entrada c WHERE c.id_categoria_nota_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)";

// What earlier imports of the category learned for a supplier's value: the first row found.
const char Q_NatOperacao_SQL[] =
    "SELECT /* PRG# 1753 */ d.codigo_natureza_operacao_para FROM velmo_mat.depara_natureza_operacao d "
    "WHERE d.sequencial_categoria_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric) "
    "AND d.codigo_natureza_operacao_de = CAST(:DE AS varchar) ORDER BY d.id_depara_natureza_operacao LIMIT 1";
const char Q_STIcmsPara_SQL[] =
    "SELECT /* PRG# 1753 */ d.codigo_st_para FROM velmo_mat.depara_situacao_tributaria d "
    "WHERE d.sequencial_categoria_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric) "
    "AND d.codigo_st_de = CAST(:DE AS varchar) ORDER BY d.id_depara_st LIMIT 1";
const char Q_IPIPara_SQL[] =
    "SELECT /* PRG# 1753 */ d.codigo_situacao_ipi_para FROM velmo_mat.depara_situacao_tributaria_ipi d "
    "WHERE d.sequencial_categoria_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric) "
    "AND d.codigo_situacao_ipi_de = CAST(:DE AS varchar) ORDER BY d.id_depara_st_ipi LIMIT 1";
const char Q_PISCofinsPara_SQL[] =
    "SELECT /* PRG# 1753 */ d.codigo_st_pis_cofins_para FROM velmo_mat.depara_st_pis_cofins d "
    "WHERE d.sequencial_categoria_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric) "
    "AND d.codigo_st_pis_cofins_de = CAST(:DE AS varchar) ORDER BY d.id_depara_st_pis_cofins LIMIT 1";

// A freight component's parameters in the category, by its name in capitals.
const char Q_BuscaParametroImport_SQL[] =
    "SELECT /* PRG# 1753 */ p.*, COALESCE(m.codigo_classificacao_fiscal, 0) AS id_classificacao_fiscal FROM velmo_mat.parametro_import_xml_cte p "
    "LEFT JOIN velmo_mat.material m ON m.codigo_material = CAST(p.codigo_material AS varchar) "
    "WHERE p.sequencial_categoria_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric) "
    "AND upper(p.material_descricao_de) = upper(CAST(:DESCRICAO AS varchar)) ORDER BY p.id_parametro_import_xml_cte LIMIT 1";

const char Q_CategoriaExigeOrdemCompra_SQL[] =
    "SELECT /* PRG# 1753 */ COALESCE(c.obrigatorio_ordem_compra, 0) FROM velmo_mat.categoria_nota_entrada c "
    "WHERE c.id_categoria_nota_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)";

VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_CategoriaExigeOrdemCompra_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_CategoriaEntradaV2_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_NatOperacao_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_STIcmsPara_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_IPIPara_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_PISCofinsPara_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_BuscaParametroImport_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_RazaoSocialFornecedor_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_UfEmpresa_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_FornecedorXML_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_VerificaTransportadora_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_BuscaNfe_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_ParametrosMateriais_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_DocumentosFornecedorV2_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_XmlDocumentoFornecedor_SQL);

}  // namespace purchase

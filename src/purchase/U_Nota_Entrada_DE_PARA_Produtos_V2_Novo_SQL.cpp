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

// What earlier imports of the category learned: every "DE" value of the four tables (0 CFOP,
// 1 ICMS, 2 IPI, 3 PIS/COFINS) with its "PARA" value, the first row of a value first.
const char Q_AprendidosCategoria_SQL[] =
    "SELECT /* PRG# 1753 */ 0 AS tabela, d.codigo_natureza_operacao_de AS de, d.codigo_natureza_operacao_para AS para, "
    "d.id_depara_natureza_operacao AS id FROM velmo_mat.depara_natureza_operacao d "
    "WHERE d.sequencial_categoria_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric) "
    "UNION ALL SELECT 1, d.codigo_st_de, d.codigo_st_para, d.id_depara_st FROM velmo_mat.depara_situacao_tributaria d "
    "WHERE d.sequencial_categoria_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric) "
    "UNION ALL SELECT 2, d.codigo_situacao_ipi_de, d.codigo_situacao_ipi_para, d.id_depara_st_ipi FROM velmo_mat.depara_situacao_tributaria_ipi d "
    "WHERE d.sequencial_categoria_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric) "
    "UNION ALL SELECT 3, d.codigo_st_pis_cofins_de, d.codigo_st_pis_cofins_para, d.id_depara_st_pis_cofins FROM velmo_mat.depara_st_pis_cofins d "
    "WHERE d.sequencial_categoria_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric) "
    "ORDER BY 1, 4";

// How many suppliers the document's CNPJ names (through their entities, as the loading finds
// them), and the lowest of them.
const char Q_FornecedoresCnpj_SQL[] =
    "SELECT /* PRG# 1753 */ count(DISTINCT f.codigo_fornecedor) AS fornecedores, min(f.codigo_fornecedor) AS codigo_fornecedor "
    "FROM velmo_mat.fornecedor f "
    "JOIN velmo_ven.entidade e ON e.id_entidade = f.id_entidade "
    "WHERE velmo.so_numero(e.cpf_cnpj) = velmo.so_numero(CAST(:CNPJ AS varchar))";

// The supplier's codes (:CODIGOS, an array) to the materials they were learned for.
const char Q_MaterialFornecedorXML_SQL[] =
    "SELECT /* PRG# 1753 */ mf.codigo_material_fornecedor, mf.codigo_material, "
    "COALESCE(m.codigo_classificacao_fiscal, 0) AS id_classificacao_fiscal "
    "FROM velmo_mat.material_fornecedor mf JOIN velmo_mat.material m ON m.codigo_material = mf.codigo_material "
    "WHERE mf.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric) "
    "AND mf.codigo_material_fornecedor = ANY (CAST(:CODIGOS AS varchar[]))";

// Active materials (:MATERIAIS, an array), one row per unit they arrive in (or one without):
// name, own unit, direct application, the location a row takes without orders (its own when it
// is the company's, else the lowest of the company's holding it, else its own), its own location.
const char Q_MaterialImportacao_SQL[] =
    "SELECT /* PRG# 1753 */ m.codigo_material, m.nome, m.codigo_unidade_medida, COALESCE(m.aplicacao_direta, 0) AS aplicacao_direta, "
    "CASE WHEN EXISTS (SELECT 1 FROM velmo_mat.v_almoxarifado a WHERE a.codigo_almoxarifado = m.codigo_almoxarifado "
    "AND a.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)) THEN m.codigo_almoxarifado "
    "ELSE COALESCE((SELECT min(a.codigo_almoxarifado) FROM velmo_mat.v_almoxarifado a JOIN velmo_mat.estoque e "
    "ON e.codigo_almoxarifado = a.codigo_almoxarifado AND e.codigo_material = m.codigo_material "
    "WHERE a.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) OR a.codigo_empresa IS NULL), m.codigo_almoxarifado) END AS almoxarifado, "
    "m.codigo_almoxarifado, c.unidade_medida_conversao, c.fator_conversao, (u.unidade_medida IS NOT NULL) AS unidade_cadastrada "
    "FROM velmo_mat.v_material m "
    "LEFT JOIN velmo_mat.v_conversao_unidade c ON c.codigo_material = m.codigo_material "
    "LEFT JOIN velmo_mat.unidade_medida u ON u.unidade_medida = c.unidade_medida_conversao "
    "WHERE m.codigo_material = ANY (CAST(:MATERIAIS AS varchar[])) AND m.situacao = 'D'";

// The location and direct application of a material (:MATERIAL) bought on the memo's orders
// (:ORDENS, "year/number" texts): direct orders by the item's kind of application, provided the
// material's own location is the company's; other orders by the item's purchase request.
const char Q_AplicacaoOrdemDireta_SQL[] =
    "SELECT /* PRG# 1753 */ CASE ic.tipo_aplicacao WHEN 'A' THEN 1 WHEN 'E' THEN 0 ELSE COALESCE(m.aplicacao_direta, 0) END "
    "AS aplicacao_direta, m.codigo_almoxarifado "
    "FROM velmo_mat.item_compra ic JOIN velmo_mat.material m ON m.codigo_material = ic.codigo_material "
    "JOIN velmo_mat.almoxarifado a ON a.codigo_almoxarifado = m.codigo_almoxarifado "
    "AND a.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "
    "WHERE ic.codigo_material = CAST(:MATERIAL AS varchar) "
    "AND (ic.ano_ordem_compra || '/' || ic.numero_ordem_compra) = ANY (CAST(:ORDENS AS varchar[])) "
    "ORDER BY ic.ano_ordem_compra, ic.numero_ordem_compra, ic.id_item_compra LIMIT 1";
const char Q_AplicacaoOrdemSolicitacao_SQL[] =
    "SELECT /* PRG# 1753 */ CASE WHEN s.tipo = 2 THEN 1 ELSE 0 END AS aplicacao_direta, "
    "COALESCE(s.codigo_almoxarifado, m.codigo_almoxarifado) AS codigo_almoxarifado "
    "FROM velmo_mat.item_compra ic JOIN velmo_mat.material m ON m.codigo_material = ic.codigo_material "
    "LEFT JOIN velmo_mat.solicitacao_compra s ON s.id_item_compra = ic.id_item_compra "
    "WHERE ic.codigo_material = CAST(:MATERIAL AS varchar) "
    "AND (ic.ano_ordem_compra || '/' || ic.numero_ordem_compra) = ANY (CAST(:ORDENS AS varchar[])) "
    "ORDER BY ic.ano_ordem_compra, ic.numero_ordem_compra, ic.id_item_compra LIMIT 1";

// A factor registered for a material in a unit.
const char Q_FatorConversaoV2_SQL[] =
    "SELECT /* PRG# 1753 */ c.fator_conversao FROM velmo_mat.v_conversao_unidade c "
    "WHERE c.codigo_material = CAST(:CODIGO_MATERIAL AS varchar) AND c.unidade_medida_conversao = CAST(:UNIDADE AS varchar)";

// An order by its year and number, as the memo writes it.
const char Q_NumeroOrdemCompraXML_SQL[] =
    "SELECT /* PRG# 1753 */ o.ano_ordem_compra || '/' || o.numero_ordem_compra FROM velmo_mat.ordem_compra o "
    "WHERE o.ano_ordem_compra = CAST(:ANO AS numeric) AND o.numero_ordem_compra = CAST(:NUMERO AS numeric)";

// The orders of the memo (key 98) and of the document (key 99), once each.
const char Q_OrdensClausulaIn_SQL[] =
    "SELECT /* PRG# 1753 */ c.caracter FROM velmo.clausula_in c WHERE c.chave IN (98, 99) AND c.caracter IS NOT NULL "
    "GROUP BY c.caracter ORDER BY min(c.chave), c.caracter";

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
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_BuscaParametroImport_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_AprendidosCategoria_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_FornecedoresCnpj_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_MaterialFornecedorXML_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_MaterialImportacao_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_AplicacaoOrdemDireta_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_AplicacaoOrdemSolicitacao_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_FatorConversaoV2_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_NumeroOrdemCompraXML_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_OrdensClausulaIn_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_RazaoSocialFornecedor_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_UfEmpresa_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_FornecedorXML_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_VerificaTransportadora_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_BuscaNfe_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_ParametrosMateriais_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_DocumentosFornecedorV2_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_XmlDocumentoFornecedor_SQL);

}  // namespace purchase

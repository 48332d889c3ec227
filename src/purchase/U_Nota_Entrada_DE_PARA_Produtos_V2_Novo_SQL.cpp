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
    "WHERE (substr(x.chave, 21, 2) <> '57' AND position('versao=\"3.10\"' IN convert_from(x.arquivo_xml, 'UTF8')) > 0) "
    "OR (substr(x.chave, 21, 2) = '57' AND position('versao=\"2.00\"' IN convert_from(x.arquivo_xml, 'UTF8')) > 0) "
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

// ---- The grid's lookups: the first column is the code chosen; every value is bound.

// Kind 0: the materials of the memo's orders (:ORDENS, "year/number" texts) first, then every
// active material; or every active material.
const char Q_PesquisaMaterialOrdens_SQL[] =
    "SELECT m.codigo_material AS \"Código\", substr(ic.ano_ordem_compra || '/' || ic.numero_ordem_compra, 1, 15) AS \"Ordem Compra\", "
    "m.nome AS \"Descrição\" FROM velmo_mat.item_compra ic JOIN velmo_mat.v_material m ON m.codigo_material = ic.codigo_material "
    "WHERE (ic.ano_ordem_compra || '/' || ic.numero_ordem_compra) = ANY (CAST(:ORDENS AS varchar[])) AND m.situacao = 'D' "
    "UNION ALL SELECT m.codigo_material, '', m.nome FROM velmo_mat.v_material m WHERE m.situacao = 'D' ORDER BY 2, 1";
const char Q_PesquisaMaterial_SQL[] =
    "SELECT m.codigo_material AS \"Código\", m.nome AS \"Descrição\" FROM velmo_mat.v_material m WHERE m.situacao = 'D' "
    "ORDER BY m.codigo_material";

// Kind 1: the entry natures whose code begins with :PREFIXO (the document's CFOP asks for them),
// or those of the own state ("DE") when the emitter's state is the company's, else "FE". The
// check of a typed CFOP adds :CFOP.
const char Q_PesquisaCfopRegra_SQL[] =
    "SELECT n.codigo_natureza_operacao AS \"Código\", n.nome AS \"Descrição\" FROM velmo_mat.natureza_operacao n "
    "WHERE n.operacao = 'E' AND CAST(n.codigo_natureza_operacao AS varchar) LIKE COALESCE(CAST(:PREFIXO AS varchar), '') || '%' "
    "AND (CAST(:CFOP AS varchar) IS NULL OR CAST(n.codigo_natureza_operacao AS varchar) = CAST(:CFOP AS varchar))";
const char Q_PesquisaCfopEstado_SQL[] =
    "SELECT n.codigo_natureza_operacao AS \"Código\", n.nome AS \"Descrição\" FROM velmo_mat.natureza_operacao n "
    "WHERE n.operacao = 'E' AND n.tipo_natureza = CASE WHEN COALESCE((SELECT e.uf FROM velmo_mat.fornecedor f "
    "JOIN velmo_ven.entidade e ON e.id_entidade = f.id_entidade "
    "WHERE velmo.so_numero(e.cpf_cnpj) = velmo.so_numero(CAST(:CNPJ AS varchar)) ORDER BY f.codigo_fornecedor LIMIT 1), '') = "
    "(SELECT em.uf FROM velmo_fis.empresa em WHERE em.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)) THEN 'DE' ELSE 'FE' END "
    "AND (CAST(:CFOP AS varchar) IS NULL OR CAST(n.codigo_natureza_operacao AS varchar) = CAST(:CFOP AS varchar)) ORDER BY 1";

// Kinds 2 to 4: the situations (IPI and PIS/COFINS of entry), with their kind of taxation.
const char Q_PesquisaSituacaoIcms_SQL[] =
    "SELECT s.codigo_situacao_tributaria AS \"Código\", s.descricao AS \"Descrição\" FROM velmo_fis.situacao_tributaria s ORDER BY 1";
const char Q_PesquisaSituacaoIpi_SQL[] =
    "SELECT s.codigo_situacao_ipi AS \"Código\", s.descricao AS \"Descrição\" FROM velmo_fis.situacao_tributaria_ipi s "
    "WHERE s.operacao = 'E' ORDER BY 1";
const char Q_PesquisaSituacaoPisCofins_SQL[] =
    "SELECT s.codigo_situacao_pis_cofins AS \"Código\", s.descricao AS \"Descrição\" FROM velmo_fis.situacao_tributaria_pis_cofins s "
    "WHERE s.operacao = 'E' ORDER BY 1";
const char Q_TributacaoIcms_SQL[] =
    "SELECT COALESCE(s.codigo_tipo_tributacao, 0) FROM velmo_fis.situacao_tributaria s WHERE s.codigo_situacao_tributaria = CAST(:CODIGO AS varchar)";
const char Q_TributacaoIpi_SQL[] =
    "SELECT s.codigo_tipo_tributacao FROM velmo_fis.situacao_tributaria_ipi s WHERE s.operacao = 'E' "
    "AND s.codigo_situacao_ipi = CAST(:CODIGO AS varchar)";
const char Q_TributacaoPisCofins_SQL[] =
    "SELECT s.codigo_tipo_tributacao FROM velmo_fis.situacao_tributaria_pis_cofins s WHERE s.operacao = 'E' "
    "AND s.codigo_situacao_pis_cofins = CAST(:CODIGO AS varchar)";

// Kind 5: the company's locations holding the material.
const char Q_PesquisaAlmoxarifado_SQL[] =
    "SELECT a.codigo_almoxarifado AS \"Código\", a.descricao AS \"Descrição\" FROM velmo_mat.v_almoxarifado a "
    "WHERE a.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) AND EXISTS (SELECT 1 FROM velmo_mat.estoque e "
    "WHERE e.codigo_almoxarifado = a.codigo_almoxarifado AND e.codigo_material = CAST(:MATERIAL AS varchar)) ORDER BY 1";
// Kind 6.
const char Q_PesquisaFornecedor_SQL[] =
    "SELECT f.codigo_fornecedor AS \"Código\", f.razao_social AS \"Razão Social\" FROM velmo_mat.fornecedor f ORDER BY 1";
// Kind 7: the units the material arrives in.
const char Q_PesquisaUnidadeMaterial_SQL[] =
    "SELECT u.unidade_medida AS \"Código\", u.descricao AS \"Descrição\" FROM velmo_mat.unidade_medida u "
    "WHERE u.unidade_medida IN (SELECT c.unidade_medida_conversao FROM velmo_mat.conversao_unidade c "
    "WHERE c.codigo_material = CAST(:MATERIAL AS varchar)) ORDER BY 1";
// Kind 8: the active commitments of groups "D"/"I" the material's group allows: its own, the
// ones it lists, or every one.
const char Q_PesquisaContaMaterial_SQL[] =
    "SELECT DISTINCT e.codigo_empenho AS \"Conta Contábil\", e.descricao AS \"Descrição\" "
    "FROM velmo_mat.material m JOIN velmo_mat.grupo g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo "
    "JOIN velmo_ger.empenho e ON e.ativo = 1 "
    "JOIN velmo_ger.grupo_empenho ge ON ge.codigo_grupo_empenho = e.codigo_grupo_empenho AND ge.tipo IN ('D', 'I') "
    "WHERE m.codigo_material = CAST(:MATERIAL AS varchar) AND (g.permite_todas_contas_consumo = 1 "
    "OR (g.codigo_empenho IS NOT NULL AND e.codigo_empenho = g.codigo_empenho) "
    "OR (g.codigo_empenho IS NULL AND EXISTS (SELECT 1 FROM velmo_mat.grupo_objeto_empenho o WHERE o.codigo_familia = g.codigo_familia "
    "AND o.codigo_grupo = g.codigo_grupo AND o.codigo_empenho = e.codigo_empenho)))";
// Kind 9: the user's (:USUARIO) active cost objects; only those of the account's ledger account when it
// names more than one.
const char Q_PesquisaObjetoCusto_SQL[] =
    "SELECT o.codigo_objeto_custo AS \"Código\", o.descricao AS \"Descrição\" FROM velmo_ger.objeto_custo o WHERE o.ativo = 1 "
    "AND EXISTS (SELECT 1 FROM velmo_ger.objeto_custo_funcionario x JOIN velmo_rh.funcionario f ON f.codigo_funcionario = x.codigo_funcionario "
    "WHERE x.codigo_objeto_custo = o.codigo_objeto_custo AND f.username = CAST(:USUARIO AS varchar)) "
    "AND ((SELECT count(*) FROM velmo_fis.conta_contabil_objeto_custo c JOIN velmo_ger.empenho e ON e.codigo_conta_contabil = c.codigo_conta_contabil "
    "WHERE e.codigo_empenho = CAST(:CONTA AS numeric)) <= 1 "
    "OR EXISTS (SELECT 1 FROM velmo_fis.conta_contabil_objeto_custo c JOIN velmo_ger.empenho e ON e.codigo_conta_contabil = c.codigo_conta_contabil "
    "WHERE e.codigo_empenho = CAST(:CONTA AS numeric) AND c.codigo_objeto_custo = o.codigo_objeto_custo)) ORDER BY 1";
// The category search.
const char Q_PesquisaCategoriaEntradaV2_SQL[] =
    "SELECT c.id_categoria_nota_entrada AS \"Código\", c.descricao AS \"Descrição\" FROM velmo_mat.categoria_nota_entrada c "
    "ORDER BY c.descricao";

// ---- The product button, the units and the cost split.
const char Q_AplicacaoDiretaMaterial_SQL[] =
    "SELECT COALESCE(m.aplicacao_direta, 0) FROM velmo_mat.material m WHERE m.codigo_material = CAST(:MATERIAL AS varchar)";
// Whether one of the memo's orders from the supplier has a request for direct application of the material.
const char Q_SolicitacaoDiretaOrdens_SQL[] =
    "SELECT 1 FROM velmo_mat.ordem_compra o JOIN velmo_mat.solicitacao_compra s ON s.ano_processo = o.ano_processo "
    "AND s.numero_processo = o.numero_processo WHERE (o.ano_ordem_compra || '/' || o.numero_ordem_compra) = ANY (CAST(:ORDENS AS varchar[])) "
    "AND o.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric) AND s.codigo_material = CAST(:MATERIAL AS varchar) AND s.tipo = 2 LIMIT 1";
const char Q_QuantidadeCompra_SQL[] =
    "SELECT velmo_mat.f_fator_conversao_compra(CAST(:MATERIAL AS varchar), CAST(:UNIDADE AS varchar))";
const char Q_UnidadeMedidaExiste_SQL[] =
    "SELECT 1 FROM velmo_mat.unidade_medida u WHERE u.unidade_medida = upper(CAST(:UNIDADE AS varchar))";
// The accounts and cost objects the memo's orders (:ORDENS) bought the material on, through their
// requests, each with its share of the orders' value.
const char Q_RateioOrdemCompra_SQL[] =
    "SELECT g.codigo_empenho, g.desc_empenho, g.codigo_objeto_custo, g.desc_objeto_custo, g.valor, "
    "g.valor / NULLIF(sum(g.valor) OVER (), 0) AS rateio FROM ("
    "SELECT ic.codigo_material, s.codigo_empenho, e.descricao AS desc_empenho, s.codigo_objeto_custo, o.descricao AS desc_objeto_custo, "
    "sum(ic.valor_total) AS valor FROM velmo_mat.item_compra ic "
    "LEFT JOIN velmo_mat.solicitacao_compra s ON s.id_item_compra = ic.id_item_compra "
    "LEFT JOIN velmo_ger.empenho e ON e.codigo_empenho = s.codigo_empenho "
    "LEFT JOIN velmo_ger.objeto_custo o ON o.codigo_objeto_custo = s.codigo_objeto_custo "
    "WHERE (ic.ano_ordem_compra || '/' || ic.numero_ordem_compra) = ANY (CAST(:ORDENS AS varchar[])) "
    "AND ic.codigo_material = CAST(:MATERIAL AS varchar) "
    "GROUP BY ic.codigo_material, s.codigo_empenho, e.descricao, s.codigo_objeto_custo, o.descricao) g "
    "ORDER BY g.codigo_empenho, g.codigo_objeto_custo";
// The CT-e's destination state takes interstate freight as own-state entry in the category.
const char Q_CategoriaExcecaoUfCfop_SQL[] =
    "SELECT 1 FROM velmo_mat.categoria_excecao_uf_cfop c WHERE c.uf = CAST(:UF AS varchar) "
    "AND c.sequencial_categoria_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)";

VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_PesquisaMaterialOrdens_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_PesquisaMaterial_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_PesquisaCfopRegra_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_PesquisaCfopEstado_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_PesquisaSituacaoIcms_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_PesquisaSituacaoIpi_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_PesquisaSituacaoPisCofins_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_TributacaoIcms_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_TributacaoIpi_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_TributacaoPisCofins_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_PesquisaAlmoxarifado_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_PesquisaFornecedor_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_PesquisaUnidadeMaterial_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_PesquisaContaMaterial_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_PesquisaObjetoCusto_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_PesquisaCategoriaEntradaV2_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_AplicacaoDiretaMaterial_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_SolicitacaoDiretaOrdens_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_QuantidadeCompra_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_UnidadeMedidaExiste_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_RateioOrdemCompra_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_CategoriaExcecaoUfCfop_SQL);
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

// ---- Orders, titles, distribution, CT-e parameters and divergences.

// The open orders the document may deliver: sent, approved, not closed by hand, of the company
// and of the emitter's family of suppliers (its CNPJ, its head office, the head office's other
// branches, the branches of the emitter), with items approved and not fully received. Values in
// the national currency by the order's index at the entry date (an index without a value, or of
// value 0, counts as 1), written as the clerk reads money ("1.500,00") whatever the server's
// locale. The first column is the order's key as the memo keeps it.
const char Q_PesquisaOrdemCompraV2_SQL[] =
    "WITH fornecedores AS (SELECT f.codigo_fornecedor, velmo.so_numero(COALESCE(f.cgc, e.cpf_cnpj)) AS cnpj, "
    "NULLIF(velmo.so_numero(f.cgc_matriz), '') AS matriz FROM velmo_mat.fornecedor f "
    "LEFT JOIN velmo_ven.entidade e ON e.id_entidade = f.id_entidade), "
    "emitente AS (SELECT f.matriz FROM fornecedores f WHERE f.cnpj = velmo.so_numero(CAST(:FORNECEDOR AS varchar))), "
    "familia AS (SELECT f.codigo_fornecedor FROM fornecedores f WHERE f.cnpj = velmo.so_numero(CAST(:FORNECEDOR AS varchar)) "
    "OR f.matriz = velmo.so_numero(CAST(:FORNECEDOR AS varchar)) OR f.matriz IN (SELECT matriz FROM emitente) "
    "OR f.cnpj IN (SELECT matriz FROM emitente)) "
    "SELECT /* PRG# 1753 */ o.ano_ordem_compra || '/' || o.numero_ordem_compra AS \"Ordem Compra\", o.numero_ordem AS \"Documento\", "
    "o.data_emissao AS \"Data\", "
    "CASE WHEN o.ano_processo IS NULL THEN '' ELSE substr(o.ano_processo || '/' || o.numero_processo, 1, 12) END AS \"Processo Compra\", "
    "o.previsao_entrega AS \"Previsão Entrega\", "
    "CAST(date_part('day', date_trunc('day', velmo.sysdate()) - o.previsao_entrega) AS integer) AS \"Atraso\", "
    "translate(to_char(o.valor_total * x.valor, 'FM999,999,999,999,990.00'), ',.', '.,') AS \"Valor\", "
    "translate(to_char(sum((ic.quantidade - COALESCE(ic.quantidade_recebida, 0)) * ic.valor_unitario * x.valor), "
    "'FM999,999,999,999,990.00'), ',.', '.,') AS \"Vr.Pendente\", i.descricao AS \"Índice\", "
    "translate(to_char(o.valor_total, 'FM999,999,999,999,990.00'), ',.', '.,') AS \"Valor Índice\" "
    "FROM velmo_mat.ordem_compra o "
    "JOIN velmo_mat.item_compra ic ON ic.ano_ordem_compra = o.ano_ordem_compra AND ic.numero_ordem_compra = o.numero_ordem_compra "
    "JOIN velmo_mat.material m ON m.codigo_material = ic.codigo_material "
    "LEFT JOIN velmo_fin.indice i ON i.codigo_indice = o.codigo_indice "
    "LEFT JOIN velmo_mat.processo_compra p ON p.ano_processo = o.ano_processo AND p.numero_processo = o.numero_processo "
    "CROSS JOIN LATERAL (SELECT COALESCE(NULLIF(velmo_fin.valor_indice_ou_nulo(o.codigo_indice, CAST(:DATA_EMISSAO AS timestamp)), 0), 1) "
    "AS valor) x "
    "WHERE COALESCE(ic.quantidade_recebida, 0) < ic.quantidade AND ic.aprovado = 1 AND o.enviada = 1 AND o.data_baixa IS NULL "
    "AND o.aprovado = 'S' AND o.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "
    "AND o.codigo_fornecedor IN (SELECT codigo_fornecedor FROM familia)\n"
    // The lookup's filter goes in at its marker line.
    "/* Filter */\n"
    "GROUP BY o.ano_ordem_compra, o.numero_ordem_compra, o.numero_ordem, o.data_emissao, o.ano_processo, o.numero_processo, "
    "o.previsao_entrega, o.valor_total, x.valor, i.descricao "
    "ORDER BY o.ano_ordem_compra, o.numero_ordem_compra";

// DIRETA of the first of :ORDENS ("year/number" texts, in the memo's order) that exists.
const char Q_OrdemCompraDireta_SQL[] =
    "SELECT /* PRG# 1753 */ COALESCE(o.direta, 0) FROM velmo_mat.ordem_compra o "
    "WHERE (o.ano_ordem_compra || '/' || o.numero_ordem_compra) = ANY (CAST(:ORDENS AS varchar[])) "
    "ORDER BY array_position(CAST(:ORDENS AS varchar[]), CAST(o.ano_ordem_compra || '/' || o.numero_ordem_compra AS varchar)) LIMIT 1";

// An account of the company's chart, or of a company whose branch the company is.
const char Q_ContaContabilDistribuicao_SQL[] =
    "SELECT /* PRG# 1753 */ c.descricao FROM velmo_fis.conta_contabil c WHERE c.conta = CAST(:CONTA AS numeric) "
    "AND (c.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM velmo_fis.filial f "
    "WHERE f.codigo_empresa_filial = CAST(:CODIGO_EMPRESA AS numeric))) ORDER BY c.codigo_empresa LIMIT 1";

const char Q_ObjetoCustoDistribuicao_SQL[] =
    "SELECT /* PRG# 1753 */ o.descricao FROM velmo_ger.objeto_custo o WHERE o.codigo_objeto_custo = CAST(:CODIGO AS numeric)";

const char Q_InsereParametroCte_SQL[] =
    "INSERT INTO velmo_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada, material_descricao_de, "
    "codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins) "
    "VALUES (nextval('velmo_mat.sq_parametro_import_xml_cte'), CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric), "
    "upper(CAST(:DESCRICAO AS varchar)), CAST(:CODIGO_MATERIAL AS numeric), CAST(:UNIDADE_MEDIDA AS varchar), "
    "CAST(:CST_ICMS AS varchar), CAST(:ALIQUOTA_ICMS AS numeric), CAST(:CST_IPI AS varchar), CAST(:ALIQUOTA_IPI AS numeric), "
    "CAST(:CST_PIS_COFINS AS varchar), CAST(:ALIQUOTA_PIS AS numeric), CAST(:ALIQUOTA_COFINS AS numeric))";

// The company's import divergences of a day (the day at 00:00 exactly).
const char Q_Divergencia_SQL[] =
    "SELECT /* PRG# 1753 */ d.data_importacao, d.usuario_importacao, d.chave_nfe, d.codigo_empresa, d.codigo_retorno_sefaz, "
    "s.descricao_sefaz, e.razao_social FROM velmo_mat.divergencia_xml d "
    "LEFT JOIN velmo_mat.divergencias_sefaz s ON s.codigo_retorno_sefaz = d.codigo_retorno_sefaz "
    "LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = d.codigo_empresa "
    "WHERE d.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) AND d.data_importacao = CAST(:DATA_IMPORTACAO AS timestamp) "
    "ORDER BY d.chave_nfe, d.codigo_retorno_sefaz";

VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_PesquisaOrdemCompraV2_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_OrdemCompraDireta_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_ContaContabilDistribuicao_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_ObjetoCustoDistribuicao_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_InsereParametroCte_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2, Q_Divergencia_SQL);

}  // namespace purchase

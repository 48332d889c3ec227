#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_SQL.h"

#include "platform/db/SqlCatalog.h"
#include "purchase/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_SQL.h"

namespace purchase {

// The formats of a withheld ICMS ST, in their order.
const char Q_FormatoST_SQL[] =
    "SELECT /* PRG# 1753 */ x.id, x.descricao, x.ordem FROM (VALUES (CAST(NULL AS numeric), CAST('' AS varchar(60)), 0), "
    "(1, 'ICMS Retido por ST', 1), (2, 'ICMS/ST Apurado no Momento da Entrada no Estabelecimento', 2)) AS x (id, descricao, ordem) "
    "ORDER BY 3";

// The open advance and contract titles of the emitter's supplier group (same CNPJ, same head
// office, the head office itself, its branches) in the company's group, not yet taken by this
// screen (key 1 of the selection table) and not used up by notes, offsets or reimbursements.
const char Q_Titulo_AdiantamentoV3_SQL[] =
    "WITH /* PRG# 1753 */ " VELMO_GRUPOS_ADIANTAMENTO_SQL
    "SELECT x.* FROM (SELECT " VELMO_COLUNAS_ADIANTAMENTO_SQL ", "
    "CASE WHEN t.situacao_aprovacao = 'A' THEN 1 ELSE 0 END AS situacao_aprovacao, u.usado, t.sequencial_nota_entrada, "
    "COALESCE(velmo_fin.pkg_adiantamento_fornecedor__valor_ressarcimento(a.id_adiantamento_fornecedor), 0) AS ressarcido "
    VELMO_ORIGEM_ADIANTAMENTO_SQL
    "AND NOT EXISTS (SELECT 1 FROM velmo.clausula_in c WHERE c.chave = 1 AND c.numero = t.id_titulo_pagar)) x "
    "WHERE ((x.usado IS NULL AND x.sequencial_nota_entrada IS NULL) OR x.valor > COALESCE(x.usado, 0) + x.ressarcido) "
    "AND x.valor_aberto > 0 "
    "ORDER BY x.ano_ordem_compra NULLS FIRST, x.numero_ordem_compra NULLS FIRST, x.sequencial_titulo_pagar";

// A document of the company by its access key: a purchase note ("E") or an outgoing note ("S").
const char Q_BuscaNotaEntradaSaida_SQL[] =
    "SELECT /* PRG# 1753 */ x.* FROM ("
    "SELECT 'E' AS tipo, 'Entrada' AS tipo_doc, n.sequencial_nota_entrada AS sequencial_nota, n.especie, n.serie, "
    "COALESCE(CAST(n.documento AS varchar(20)), CAST(n.nota_entrada AS varchar(20))) AS documento, n.data_emissao, n.valor_total, "
    "COALESCE(n.codigo_modelo_documento, CAST(m.codigo AS varchar(3))) AS codigo_modelo_documento, n.situacao "
    "FROM velmo_mat.nota_entrada n "
    "LEFT JOIN velmo_mat.categoria_nota_entrada c ON c.id_categoria_nota_entrada = n.id_categoria_nota_entrada "
    "LEFT JOIN velmo_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = COALESCE(n.id_modelo_documento_efd, c.id_modelo_documento_efd) "
    "WHERE n.chave_acesso = CAST(:CHAVE AS varchar) AND n.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "
    "UNION ALL "
    "SELECT 'S', 'Saida', s.sequencial_nota_saida, s.especie, s.serie, CAST(s.nota_saida AS varchar(20)), s.data_emissao, s.valor_total, "
    "CAST(m.codigo AS varchar(3)), s.situacao "
    "FROM velmo_mat.nota_saida s JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = s.id_nota_fiscal "
    "LEFT JOIN velmo_ven.categoria_pedido c ON c.sequencial_categoria_pedido = s.sequencial_categoria_pedido "
    "LEFT JOIN velmo_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = c.id_modelo_documento_efd "
    "WHERE nf.chave_acesso = CAST(:CHAVE AS varchar) AND s.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)"
    ") x ORDER BY x.tipo LIMIT 1";

// The newest stored supplier document of the company (:CODIGO_EMPRESA) in a layout this screen
// reads, an NF-e before a CT-e; an NF-e stored without its items (a summary) is not offered. A
// document is the company's when the distribution service fetched it for the company or when the
// company's CNPJ names a party after the issuer. One a live note of the company already carries is
// not offered: importing it again would be refused.
const char Q_DocumentosFornecedorV3_SQL[] =
    "WITH empresa AS (SELECT '<CNPJ>' || velmo.so_numero(e.cgc) || '</CNPJ>' AS cnpj FROM velmo_fis.empresa e "
    "WHERE e.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)) "
    "SELECT x.chave, CASE WHEN substr(x.chave, 21, 2) = '57' THEN 'CTE' ELSE 'NFE' END AS especie "
    "FROM velmo_fis.mde_xmlnfe x CROSS JOIN empresa CROSS JOIN LATERAL (SELECT convert_from(x.arquivo_xml, 'UTF8') AS t) d "
    "WHERE ((substr(x.chave, 21, 2) <> '57' AND position('versao=\"4.00\"' IN d.t) > 0 AND position('<det ' IN d.t) > 0) "
    "OR (substr(x.chave, 21, 2) = '57' AND (position('versao=\"3.00\"' IN d.t) > 0 OR position('versao=\"4.00\"' IN d.t) > 0))) "
    "AND (position(empresa.cnpj IN substr(d.t, position('</emit>' IN d.t))) > 0 "
    "OR EXISTS (SELECT 1 FROM velmo_fis.mde_consultaretorno r WHERE r.chave = x.chave AND r.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric))) "
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada n WHERE n.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "
    "AND n.chave_acesso = x.chave AND COALESCE(n.situacao, 'A') <> 'C') "
    "ORDER BY CASE WHEN substr(x.chave, 21, 2) = '57' THEN 1 ELSE 0 END, x.id_mde_xmlnfe DESC LIMIT 1";

// The supplier's product codes (:CODIGOS, an array) to the materials learned for them under any
// supplier registered with the issuer's CNPJ; the first supplier's row of a code wins.
const char Q_ProdutoFornecedorV3_SQL[] =
    "SELECT /* PRG# 1753 */ DISTINCT ON (mf.codigo_material_fornecedor) mf.codigo_material_fornecedor, mf.codigo_material, "
    "mf.codigo_fornecedor, COALESCE(m.codigo_classificacao_fiscal, 0) AS id_classificacao_fiscal "
    "FROM velmo_mat.material_fornecedor mf "
    "JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = mf.codigo_fornecedor "
    "JOIN velmo_mat.material m ON m.codigo_material = mf.codigo_material "
    "WHERE f.cgc = CAST(:CNPJ AS varchar) AND mf.codigo_material_fornecedor = ANY (CAST(:CODIGOS AS varchar[])) "
    "ORDER BY mf.codigo_material_fornecedor, mf.codigo_fornecedor, mf.codigo_material";

// The category's PIS/COFINS mapping with the default rates of the situation it maps to: the
// non-cumulative ones when the company's incidence is 1 or unset, else the cumulative ones.
const char Q_DeParaPisCofinsV3_SQL[] =
    "SELECT /* PRG# 1753 */ d.codigo_st_pis_cofins_de, d.codigo_st_pis_cofins_para, "
    "CASE WHEN COALESCE(e.incidencia_trib_pis_cofins, 1) = 1 THEN s.aliq_pis_nao_cumulativo ELSE s.aliq_pis_cumulativo END "
    "AS aliq_pis_default, "
    "CASE WHEN COALESCE(e.incidencia_trib_pis_cofins, 1) = 1 THEN s.aliq_cofins_nao_cumulativo ELSE s.aliq_cofins_cumulativo END "
    "AS aliq_cofins_default "
    "FROM velmo_mat.depara_st_pis_cofins d "
    "LEFT JOIN velmo_fis.situacao_tributaria_pis_cofins s ON s.codigo_situacao_pis_cofins = d.codigo_st_pis_cofins_para "
    "LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "
    "WHERE d.sequencial_categoria_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric) "
    "ORDER BY d.id_depara_st_pis_cofins";

// The IPI situation of the newest earlier entry item of each (supplier, material, entry CFOP)
// asked (three arrays of one length), newest by entry date.
const char Q_UltimoLancamento_SQL[] =
    "SELECT /* PRG# 1753 */ u.fornecedor, u.material, CAST(u.cfop AS varchar) AS cfop, u.situacao_ipi AS situacao_tributaria_ipi "
    "FROM velmo_mat.ultima_situacao_ipi(CAST(:FORNECEDORES AS numeric[]), CAST(:MATERIAIS AS varchar[]), CAST(:CFOPS AS numeric[])) u";

// Whether the category takes a freight of the company's state as interstate.
const char Q_ExcecaoUfCfop_SQL[] =
    "SELECT /* PRG# 1753 */ count(*) FROM velmo_mat.categoria_excecao_uf_cfop x "
    "WHERE x.uf = CAST(:UF AS varchar) AND x.sequencial_categoria_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)";

// The category in force, with its switches (each null as 0 where the screen counts on a number).
const char Q_CategoriaEntradaV3_SQL[] =
    "SELECT /* PRG# 1753 */ c.id_categoria_nota_entrada AS \"Código\", c.descricao AS \"Descrição\", "
    "COALESCE(c.relacionar_documentos, 0) AS relacionar_documentos, COALESCE(c.devolucao, 0) AS devolucao, "
    "COALESCE(c.realizar_apontamento_ret_rem, 0) AS realizar_apontamento_ret_rem, COALESCE(c.utiliza_quantidade_caixa, 0) AS utiliza_quantidade_caixa, "
    "COALESCE(c.nota_complemento, 0) AS nota_complemento, COALESCE(c.servicos, 0) AS servicos, "
    "COALESCE(c.id_modalidade_transporte, 0) AS id_modalidade_transporte, COALESCE(c.solicitar_boletim_ocorrencia, 0) AS solicitar_boletim_ocorrencia, "
    "COALESCE(c.contrato_despesa, 0) AS contrato_despesa, COALESCE(c.exige_ordem_compra_animais, 0) AS exige_ordem_compra_animais, "
    "COALESCE(c.imprime_nota_devolucao, 0) AS imprime_nota_devolucao, COALESCE(c.frete, 0) AS frete, c.empenho_frete, c.objeto_custo_frete, "
    "COALESCE(c.permitir_transp_interestadual, 0) AS permitir_transp_interestadual, "
    "COALESCE(c.obter_conta_doc_referenciado, 0) AS obter_conta_doc_referenciado, "
    "COALESCE(c.informar_qtde_aux_mov_estoque, 0) AS informar_qtde_aux_mov_estoque "
    "FROM velmo_mat.categoria_nota_entrada c WHERE c.id_categoria_nota_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)";

const char Q_CreditoCategoria_SQL[] =
    "SELECT /* PRG# 1753 */ COALESCE(c.credita_icms, 0) AS credita_icms, COALESCE(c.credita_ipi, 0) AS credita_ipi "
    "FROM velmo_mat.categoria_nota_entrada c WHERE c.id_categoria_nota_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric)";

// How an ICMS situation, by its number, is taxed and reduced.
const char Q_ReducaoSituacaoIcms_SQL[] =
    "SELECT /* PRG# 1753 */ COALESCE(s.codigo_tipo_tributacao, 0) AS tipo_tributacao_icms, COALESCE(s.codigo_tipo_reducao, 0) AS tipo_reducao_icms "
    "FROM velmo_fis.situacao_tributaria s WHERE s.codigo_situacao_tributaria ~ '^[0-9]+$' "
    "AND CAST(s.codigo_situacao_tributaria AS numeric) = CAST(:CODIGO AS numeric) "
    "ORDER BY s.codigo_situacao_tributaria LIMIT 1";

VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_FormatoST_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_CategoriaEntradaV3_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_CreditoCategoria_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_ReducaoSituacaoIcms_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_ProdutoFornecedorV3_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_DeParaPisCofinsV3_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_UltimoLancamento_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_ExcecaoUfCfop_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_Titulo_AdiantamentoV3_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_BuscaNotaEntradaSaida_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_DocumentosFornecedorV3_SQL);

}  // namespace purchase

/*
 * Declares the SQL texts as arrays whose length is not given here, so users can pass them as
 * pointers but cannot take their sizeof. The extern matters: a const at namespace level would
 * otherwise be private to the file that defines it. Callers depend on the parameter and column
 * names inside a text, so a rename in the SQL has to be matched in the C++ that binds or reads it.
 */
#pragma once
// The statements of the item screen of a purchase note.
namespace purchase::item {

// The writes of the note screen's item list, as the item screen edits its rows.
extern const char Upd_Item_Entrada_Modify_SQL[];
extern const char Upd_Item_Entrada_Insert_SQL[];
extern const char Upd_Item_Entrada_Delete_SQL[];
extern const char Q_Unidade_SQL[];
extern const char Q_Categoria_SQL[];
extern const char ExcluiObjetoCustoItemProvisorio_SQL[];
extern const char ExcluiItemProvisorio_SQL[];
extern const char Q_CreditoCategoria_SQL[];
extern const char Q_DevolucaoCategoria_SQL[];
extern const char Q_NF_Complementar_SQL[];
extern const char Q_NF_Origem_SQL[];
extern const char Q_NF_Item_SQL[];
extern const char Q_CabecalhoCustoNota_SQL[];
extern const char Q_ItensCustoNota_SQL[];
extern const char Q_GravaCustoItensNota_SQL[];
extern const char Q_DescontoItensNota_SQL[];
extern const char Q_ObjetoCustoCategoria_SQL[];
extern const char Q_UtilizaQuantidadeCaixa_SQL[];
extern const char Q_TipoMaterial_SQL[];
extern const char Q_NumeroParcelaCiap_SQL[];
extern const char Q_ProdutoDoMaterial_SQL[];
extern const char Q_LoteValidade_SQL[];
extern const char Q_ExisteMaterial_SQL[];
extern const char Q_DescontoAutomaticoCusto_SQL[];
extern const char Q_IvaMaterial_SQL[];
extern const char PesquisaMaterialFornecedor_SQL[];
extern const char PesquisaMaterial_SQL[];
extern const char PesquisaNotaRemessa_SQL[];
extern const char Q_DadosMaterial_SQL[];
extern const char Q_UnidadeCompra_SQL[];
extern const char Q_AlmoxarifadoMaterial_SQL[];
extern const char PesquisaAlmoxarifado_SQL[];
extern const char Q_ValidaNotaAlmoxarifado_SQL[];
// Bound with SITUACAO_ICMS; verificaSituacao reads TIPO_TRIBUTACAO_ICMS, SUBSTITUICAO_TRIBUTARIA,
// TIPO_REDUCAO_ICMS and DIFERIMENTO by name.
extern const char Q_TipoTributacaoIcms_SQL[];
// Bound with SITUACAO_IPI and read as a single value, not by column name.
extern const char Q_TipoTributacaoIpi_SQL[];
// Bound with SITUACAO_PIS_COFINS; CODIGO_TIPO_TRIBUTACAO and INCIDE_CUSTO_MEDIO are read by name.
extern const char Q_TipoTributacaoPisCofins_SQL[];
// Bound with CFOP and read as a single text.
extern const char Q_TipoNaturezaCfop_SQL[];
extern const char Q_FatorConversaoCompra_SQL[];
extern const char Q_MaterialFornecedor_SQL[];
extern const char Q_NotaRemessa_SQL[];
extern const char Q_AplicacaoDiretaMaterial_SQL[];
extern const char Q_ExisteOrdemCompraEntregue_SQL[];
extern const char Q_MaterialFamiliaCombustivel_SQL[];
extern const char Q_SituacaoMaterial_SQL[];
extern const char Q_EntidadeNota_SQL[];
extern const char Q_TotalLote_SQL[];
extern const char Upd_LoteValidade_Modify_SQL[];
extern const char Upd_LoteValidade_ModifyValidade_SQL[];
extern const char Upd_LoteValidade_Insert_SQL[];
extern const char Upd_LoteValidade_Delete_SQL[];
extern const char Q_Objeto_Custo_Empenho_SQL[];
extern const char Q_TaxaDepreciacaoCategoria_SQL[];
extern const char Q_SituacaoTributariaIcms_SQL[];
extern const char Q_DescricaoSituacaoIpi_SQL[];

}  // namespace purchase::item

/*
 * Gives the purchase-note code one list of names for the SQL texts it runs, each declared as a
 * constant character array. The entries are declarations only, so including the header copies no
 * text and a statement is changed where it is defined, not here. Code inside namespace purchase
 * uses the names unqualified and passes them on as ordinary C strings.
 */
#pragma once
// The statements of the purchase-note screen.
namespace purchase {

// The extern is needed because a const array at namespace scope has internal linkage by default in
// C++. The empty brackets leave the length out of the type, so sizeof cannot be applied to these
// names here.
extern const char Q_Item_Entrada_SQL[];
extern const char Q_Ordem_Compra_Entregue_SQL[];
extern const char PossuiItemEntradaComposto_SQL[];
extern const char Q_UsuarioBanco_SQL[];
extern const char PossuiTitulosNota_SQL[];
extern const char Q_Titulo_Pagar_SQL[];
extern const char Q_Grid_Tributacao_SQL[];
extern const char PossuiTributacao_SQL[];
extern const char GeraTributacaoItem_SQL[];
extern const char NaturezasTributacao_SQL[];
extern const char Q_DistribuicaoCusto_SQL[];
extern const char Q_Total_Custo_SQL[];
extern const char GeraCustoNotaFrete_SQL[];
extern const char qryTipoLigacao_SQL[];
extern const char qryGrupoTensao_SQL[];
extern const char Q_Parametros_SQL[];
extern const char Q_TipoDocRelacionados_SQL[];
extern const char Q_CategoriaRegras_SQL[];
extern const char Q_ParametroMateriais_SQL[];
extern const char UtilizaWorkflow_SQL[];
extern const char SomaItensNota_SQL[];
extern const char ValorNotaTransferenciaICMS_SQL[];
extern const char ValidarEmissaoCompra_SQL[];
extern const char Q_EspecieSerie_SQL[];
extern const char SerieFormatada_SQL[];
extern const char ModeloEletronico_SQL[];
extern const char Observacao_Imposto_SQL[];
extern const char Qr_Ressarcimento_SQL[];
extern const char GerarTituloPagarDifal_SQL[];
extern const char TitulosDifalPagos_SQL[];
extern const char ExcluiTitulosDifal_SQL[];
extern const char Q_CategoriaPermitida_SQL[];
extern const char Q_CategoriaFlags_SQL[];
extern const char Q_CategoriaCompleta_SQL[];
extern const char Q_NumeroNFe_SQL[];
extern const char ProximoNumeroDevolucao_SQL[];
extern const char Q_ModalidadeFrete_SQL[];
extern const char Q_ModalidadeTransporte_SQL[];
extern const char ModalidadeTransporte_SQL[];
extern const char PesquisaModalidadeTransporte_SQL[];
extern const char Transportadora_SQL[];
extern const char PesquisaTransportadora_SQL[];

}  // namespace purchase

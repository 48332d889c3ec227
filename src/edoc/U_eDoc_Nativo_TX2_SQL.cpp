#include "edoc/U_eDoc_Nativo_TX2_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace edoc {

VELMO_SQL_CATALOG(eDocNativoTX2, Q_existeCST_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, ChaveAcessoNota_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, ImpressoraEdocUsuario_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_TagsNFe_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_TagsItemNFe_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_CreditoPresumido_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_DeclaracaoImportacao_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_AdicoesDI_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, EmpresaNota_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_Fatura_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_Duplicatas_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_Exportacao_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_ObsCont_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_TagsNFeAutorizaXML_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, IntermediadorNota_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, VigenciaPagamento_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_TagsNFePagamentoCartao_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_ParteNFe_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_Parte_YB_NFe_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_TagsNFeRefComplementoEntrada_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_nfRef_Exportacao_indireta_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_TagsNFeRefDocumentos_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_TagsNFeRefNotasProdutor_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_TagsNFeRefDevolucao_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_TagsNFeRefECF_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_TagsNFeRefCupom_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_TagsNFeRefDevolucaoExportIndireta_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_ExportacaoItens_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, Q_OrigemCombustivel_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, LimpaChave33_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, GuardaChave33_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, CategoriaNotaEntrada_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, EmailsNota_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, ModeloDocumentoNota_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, ModeloDocumentoCupom_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, TipoDocumentoNota_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, EnviaGrupoCredPresumidoXml_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, ParametrosVendasTX2_SQL);
VELMO_SQL_CATALOG(eDocNativoTX2, GravaTX2NFe_SQL);

}  // namespace edoc

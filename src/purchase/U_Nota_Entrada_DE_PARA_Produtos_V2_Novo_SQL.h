#pragma once
// The statements of the second-generation supplier-XML import screen.
namespace purchase {

extern const char Q_FornecedorXML_SQL[];
extern const char Q_VerificaTransportadora_SQL[];
extern const char Q_BuscaNfe_SQL[];
extern const char Q_ParametrosMateriais_SQL[];
extern const char Q_DocumentosFornecedorV2_SQL[];
extern const char Q_XmlDocumentoFornecedor_SQL[];
extern const char Q_RazaoSocialFornecedor_SQL[];
extern const char Q_UfEmpresa_SQL[];

extern const char Q_CategoriaEntradaV2_SQL[];
extern const char Q_NatOperacao_SQL[];
extern const char Q_STIcmsPara_SQL[];
extern const char Q_IPIPara_SQL[];
extern const char Q_PISCofinsPara_SQL[];
extern const char Q_BuscaParametroImport_SQL[];
extern const char Q_CategoriaExigeOrdemCompra_SQL[];

}  // namespace purchase

#pragma once
// The statements of the first-generation supplier-XML import screen.
namespace purchase {

extern const char qryItensCompra_SQL[];
extern const char Q_CstPadraoIpiNatureza_SQL[];
extern const char Q_GeraTributacaoItem_SQL[];
extern const char Q_DocumentosFornecedorV1_SQL[];

}  // namespace purchase

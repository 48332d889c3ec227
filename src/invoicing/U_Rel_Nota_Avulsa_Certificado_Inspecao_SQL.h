#pragma once
// The texts of the certificate and transit-guide screen.

namespace invoicing {

// The product summary of one issued note (:NOTA_SAIDA, its key), one row per product; the guide
// variant adds CODIGO_PRODUTO_SIF and leaves DATA_EMISSAO out.
extern const char Q_RelatorioCertificado_SQL[];
extern const char Q_RelatorioVintrel_SQL[];
extern const char Q_Verifica_Imprime_Dados_SQL[];
extern const char Q_Parametro_Impressao_SQL[];
extern const char Q_SifEmpresa_SQL[];
extern const char Q_EmpresaCertificado_SQL[];
// The edible flags of the products of the notes of this number (:NOTA_SAIDA).
extern const char Q_ProdutoComestivel_SQL[];

}  // namespace invoicing

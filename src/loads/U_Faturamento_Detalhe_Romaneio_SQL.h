#pragma once
// The texts of the load detail: its parameters, lists and the checks of its header and weighing.
namespace loads {

// The sales parameters the detail reads for a company (CODIGO_EMPRESA), with its country code.
extern const char Q_DR_Parametros_SQL[];
// The export masks of a company (CODIGO_EMPRESA).
extern const char Q_DR_ParametrosExportacao_SQL[];
// Whether the user (USUARIO) may close the freight of a sale.
extern const char Q_DR_Funcionario_SQL[];
// The transport operation types.
extern const char Q_DR_TipoOperacao_SQL[];
// Entity type and order limit kind of the customers of a load's orders (SEQUENCIAL_ROMANEIO).
extern const char Q_DR_Cliente_SQL[];
// The containers of a load's orders (SEQUENCIAL_ROMANEIO).
extern const char Q_DR_Container_SQL[];
// Whether the user (USUARIO) may type hooks and pallets.
extern const char Q_DR_PermissaoFuncionario_SQL[];
// An empty first entry, then the states.
extern const char Q_DR_UF_SQL[];
// The cargo types.
extern const char Q_DR_TipoCarga_SQL[];
// Both manifest flags of a carrier (TRANSPORTADORA), or of the carrier with the company's
// (CODIGO_EMPRESA) CNPJ.
extern const char Q_DR_TransportadoraMDFe_SQL[];
extern const char Q_DR_TransportadoraEmpresaMDFe_SQL[];
// The NCM of a product's classification (CODIGO).
extern const char Q_DR_NCMProduto_SQL[];
// The GTIN of a product (CODIGO) for a company (CODIGO_EMPRESA).
extern const char Q_DR_GTINProduto_SQL[];
// The cep of the customer of a load's first order by loading order (SEQUENCIAL_ROMANEIO).
extern const char Q_DR_CepPrimeiroCliente_SQL[];
// The product code and key of a product key (SEQUENCIAL_PRODUTO).
extern const char Q_DR_ProdutoPorSequencial_SQL[];
// The weighings of a company one may choose (the company code goes in as a number).
extern const char Q_DR_PesagemBusca_SQL[];
// Plate and state of a weighing that is not cancelled (ID_PESAGEM).
extern const char Q_DR_PesagemPlaca_SQL[];
// The net weight of the latest gross weighing of a plate around the exit day.
extern const char Q_DR_Pesagem_SQL[];
// The gross and net weight of a load (SEQUENCIAL_ROMANEIO).
extern const char Q_DR_PesoBruto_SQL[];
extern const char Q_ImportaItensPedido_SQL[];
extern const char Q_DR_PesoPesagem_SQL[];

}  // namespace loads

#pragma once
// The texts of the freight generation screen and of its options dialog.
namespace freight {

// The company's (:EMPRESA) automatic freight switch and standard bill observation.
extern const char Q_CalculaFreteAutomatico_SQL[];
extern const char Q_ObservacaoCTRC_SQL[];
// Weight and item quantity of the notes :NOTAS (an array), cancelled and returned notes counting
// nothing.
extern const char Q_Peso_SQL[];
// The gross weight and freight of the orders under key 0 of the load :SEQUENCIAL_ROMANEIO, one
// row per carrier, order and client, with the totals over all of them.
extern const char Q_FretePedidoAutomatico_SQL[];
// The entity with the CNPJ of the company :EMPRESA.
extern const char Q_EntidadeEmpresa_SQL[];
// The sender entity :CODIGO: its name and the state of its customer's postal code.
extern const char Q_Remetente_SQL[];
// The carrier :CODIGO with whether it accepts the subcontracted transport observation; the
// search among those that do (:WordSearch).
extern const char Q_TransportadoraObs_SQL[];
extern const char Pesquisa_TransportadoraObs_SQL[];
// The vehicle of the load :SEQUENCIAL_ROMANEIO.
extern const char Q_VeiculoRomaneio_SQL[];
// The generation of the bills of the notes under key 1.
extern const char GerarFrete_SQL[];

// The bills whose outgoing note belongs to the load :SEQUENCIAL_ROMANEIO, earliest first.
extern const char Q_FreteCTRC_SQL[];

}  // namespace freight

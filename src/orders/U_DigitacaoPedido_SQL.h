#pragma once
// The texts of the order services. Parameters are :name tokens bound by the dataset layer.

namespace orders {

// The freight modalities of a load's (sequencial_romaneio) orders, with how many there are.
extern const char Q_ModalidadesFreteRomaneio_SQL[];
// The overdue titles and returned cheques of a customer (CODIGO_CLIENTE) at a company (CODIGO_EMPRESA) that checks them.
extern const char Q_ClienteInadimplente_SQL[];

// Links an order to a load unless another load holds it.
extern const char Upd_VinculaPedidoRomaneio_SQL[];
// The load an order (PEDIDO) stands on.
extern const char Q_OutroRomaneio_SQL[];

}  // namespace orders

#pragma once
// The statements the third-generation import screen links the entry's occurrence bulletins, cattle
// purchase orders and related documents with. Every value the clerk or the document gives is bound.
namespace purchase {

// The customer record of the supplier's entity (:ID_ENTIDADE): CODIGO_CLIENTE, CGC.
extern const char Q_ClienteBoletimV3_SQL[];
// The search of the company's (:CODIGO_EMPRESA) bulletins without entry note of the customer
// (:CODIGO_CLIENTE) or of the customers whose head office is its CNPJ (:CNPJ).
extern const char Q_PesquisaBoletimV3_SQL[];
// The items of a bulletin (:ID_BOLETIM_OCORRENCIA_DEV), with the outgoing note of its order.
extern const char Q_ItensBoletimV3_SQL[];
// The search of the company's (:CODIGO_EMPRESA) cattle orders of the supplier's entity
// (:ID_ENTIDADE) with a value, newest first.
extern const char Q_PesquisaOrdemGadoV3_SQL[];
// One of those orders (:ID_ORDEM_COMPRA_GADO): its rancher, property and value.
extern const char Q_OrdemGadoV3_SQL[];
// Whether a bulletin of the entry (:SEQUENCIAL_NOTA_ENTRADA) belongs to an order whose collection
// species is a card ('CT').
extern const char Q_BoletimPedidoCartaoV3_SQL[];
// The first of the keys (:CHAVES) that more than one of the company's (:CODIGO_EMPRESA) NF-e carry.
extern const char Q_ChaveAmbiguaV3_SQL[];
// The entry's (:SEQUENCIAL_NOTA_ENTRADA) kind of related documents by the last one found: "NS"
// for an outgoing note, "NE" for an incoming one; unchanged when none was found.
extern const char Q_TipoDocumentosRelacionadosV3_SQL[];

}  // namespace purchase

#pragma once
// The texts of the transport-management integration screen.
namespace freight {

// The load (:SEQUENCIAL_ROMANEIO) with its carrier, operation type, its live integration row (a
// cancelled one counts as none) and the texts of the load's and the manifest's states.
extern const char Q_Romaneio_MultiCTe_SQL[];
// The load's outgoing notes with their NF-e, order, recipient (its client's document, registration
// and kind where the entity lacks them), driver and the order's
// integration row (not one of a cancelled integration), by NF-e number.
extern const char Q_NotasFiscais_MultiCTe_SQL[];
// The company's (:CODIGO_EMPRESA) integration settings with the API they name.
extern const char Q_DadosAPI_SQL[];
// The company (:CODIGO_EMPRESA) as sender.
extern const char Q_Remetente_MultiCTe_SQL[];
// The carrier (:SEQUENCIAL_TRANSPORTADORA) as issuing carrier.
extern const char Q_Transportadora_MultiCTe_SQL[];
// The integration rows of one order (:SEQUENCIAL_PEDIDO) of the load, but those of a cancelled
// integration; and their insert and update.
extern const char Q_ItemMultiCTe_SQL[];
extern const char Upd_ItemMultiCTe_Insert_SQL[];
extern const char Upd_ItemMultiCTe_Modify_SQL[];
// The load's integration rows that are not cancelled; and their insert and update.
extern const char Q_RomaneioMultiCTe_SQL[];
extern const char Upd_RomaneioMultiCTe_Insert_SQL[];
extern const char Upd_RomaneioMultiCTe_Modify_SQL[];

// The resource (:NOME_RECURSO, without regard to case) of the API (:ID_INTEGRACAO_API); and the
// pending log rows of a resource and key, their update in place and a new row.
extern const char RecursoIntegracao_SQL[];
extern const char LogPendente_SQL[];
extern const char AtualizaLogPendente_SQL[];
extern const char InsereLog_SQL[];

// The items of one NF-e (:id_nota_fiscal) with the material's unit weights and group and the
// item's cargo type by the conservation of its sales products: 1 "RESFRIADO" or 2 "CONGELADO"
// when every product row is so, else 3 "MISTA".
extern const char Q_ItensNotaFiscal_MultiCTe_SQL[];
// The load's (:SEQUENCIAL_ROMANEIO) truck (ORDEM 1), first trailer (2) and second trailer (3, only
// when in the fleet), plates without blanks and hyphens, with their fleet equipment and type;
// empty plates left out.
extern const char Q_Veiculo_MultiCTe_SQL[];

// The last error of a CT-e's entry on the order rows of a protocol (:PROTOCOLO_INTEGRACAO).
extern const char GravaLogErroMultiCTE_SQL[];
extern const char GravaLogErroMultiCTEComplementar_SQL[];

// The company's (:CODIGO_EMPRESA) CT-e entry settings, each null as 0, with the account's text,
// cost-centre rule and number and the cost object's text.
extern const char Q_ParametroMultiCte_SQL[];
// The company's (:codigo_empresa; 0 the session's) e-document settings, CNPJ digits and state.
extern const char Q_ParametrosEDoc_MultiCTe_SQL[];
// The received documents of a key (:CHAVE): how many; a new one of a CT-e (none when the key is
// there already).
extern const char ContaCTeRecebido_SQL[];
extern const char InsereCTeRecebido_SQL[];

// The stored XML and number of a note (:ID_NOTA_FISCAL).
extern const char Q_ArquivoNFe_MultiCTe_SQL[];
// One CT-e of the service onto the order rows of its order protocols (:PROTOCOLOS, an array),
// but those of a cancelled integration.
extern const char AtualizaCTeMultiCTe_SQL[];
// The MDF-e of the service onto the load's integration rows of a protocol (:PROTOCOLO_INTEGRACAO)
// that are not cancelled.
extern const char AtualizaMDFeMultiCTe_SQL[];
// A stored PDF and its file name without extension: a CT-e by :ID_ITEM_MULTICTE, an MDF-e by
// :ID_ROMANEIO_MULTICTE.
extern const char Q_PdfCTe_MultiCTe_SQL[];
extern const char Q_PdfMDFe_MultiCTe_SQL[];

}  // namespace freight

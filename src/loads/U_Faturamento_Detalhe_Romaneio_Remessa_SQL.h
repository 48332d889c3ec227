#pragma once
// The texts of the load detail's warehouse return file, remittance by order and account,
// sanitary certificates and lot-formation links.
namespace loads {

// ---- warehouse return file ----
// The fields of the return layout of a load's (SEQUENCIAL_ROMANEIO) warehouse, by first position.
extern const char Q_LayoutRetornoArmazenagem_SQL[];
// The file kept in the load (ARQUIVO; SEQUENCIAL_ROMANEIO), and whether one is kept.
extern const char Q_GravaArquivoImportado_SQL[];
extern const char Q_ArquivoImportado_SQL[];
// The session's lines of the file: emptied, then all of them (LINHAS, a JSON array) at once.
extern const char Q_LimpaTempRemessa_SQL[];
extern const char Q_InsTempRemessa_SQL[];
// Every check of the session's lines for a load (SEQUENCIAL_ROMANEIO); applying; undoing.
extern const char Q_ValidaArquivo_SQL[];
extern const char Q_ImportacaoRemessa_SQL[];
extern const char Q_DesfazerImportacao_SQL[];
// The load's inconsistencies (SEQUENCIAL_ROMANEIO), all of them and the mandatory ones.
extern const char Q_Inconsistencias_SQL[];
extern const char Q_InconsistenciasObrigatorias_SQL[];
// The return notes of a warehouse's supplier that no load uses yet (%1: the warehouse).
extern const char Q_BuscaNotaRetorno_SQL[];
// A return note's number and issue date (SEQUENCIAL_NOTA_ENTRADA).
extern const char Q_NotaRetorno_SQL[];

// ---- remittance by order and account ----
extern const char Q_NotaVendaAdquirente_SQL[];
extern const char Upd_NotaVendaAdquirente_Modify_SQL[];
extern const char Q_PreencheNotaVendaAdquirente_SQL[];
// How many orders of a load (SEQUENCIAL_ROMANEIO) need the buyer's key.
extern const char Q_PedidosExigemChave_SQL[];
// An order's (SEQUENCIAL_PEDIDO) state and its customer's CNPJ/CPF in digits.
extern const char Q_SituacaoPedidoRemessa_SQL[];
// An order's (SEQUENCIAL_PEDIDO) remittance note.
extern const char Q_NotaRemessaPedido_SQL[];
extern const char Q_InsNotaSaidaDocumentos_SQL[];
// The referred keys (CHAVE_ACESSO) of an order's (SEQUENCIAL_PEDIDO) remittance notes, and only those.
extern const char Q_ExcluiNotaSaidaDocumentos_SQL[];
extern const char Q_GerarNFe_SQL[];
extern const char Q_FechaRemessa_SQL[];
extern const char Q_DesfazFechamentoRemessa_SQL[];

// ---- sanitary certificates ----
extern const char Q_Certificado_SQL[];
extern const char UpdateSQLCertificado_Insert_SQL[];
extern const char UpdateSQLCertificado_Modify_SQL[];
extern const char UpdateSQLCertificado_Delete_SQL[];

// ---- lot formation ----
// The highest lot-export flag of the categories of a load's (SEQUENCIAL_ROMANEIO) orders.
extern const char Q_VendaExportacaoLote_SQL[];
// The export links of a load's order items (SEQUENCIAL_ROMANEIO), grouped by order and lot note.
extern const char Q_ItemPedidoExportacao_SQL[];
extern const char Upd_ItemPedidoExportacao_Delete_SQL[];
// The dialog: the load's export-lot orders (%1: the load), one order's customer name
// (SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO), the lot notes of an order's materials (%1: the order),
// the items of an order (SEQUENCIAL_PEDIDO) on a lot note by id (ID_NOTA_FISCAL) or number
// (NUMERO_DOCUMENTO) with the RE typed (NUMERO_RE), and the writing of one link.
extern const char Q_BuscaPedidoExportacaoLote_SQL[];
extern const char Q_NomePedidoExportacaoLote_SQL[];
extern const char Q_BuscaNFeLote_SQL[];
extern const char Q_ItensFormacaoLote_SQL[];
extern const char Q_GravaItemPedidoExportacao_SQL[];

}  // namespace loads

#pragma once
// The texts of an indirect-export item: its lines (the purchase notes it exports from) and their
// update statements, whether the tab is shown, the notes with a balance left, the weight per
// unit and the exported total against the item's kilos.

namespace orders {

extern const char Q_ItemPedidoExportacao_SQL[];
extern const char Upd_ItemPedidoExportacao_Insert_SQL[];
extern const char Upd_ItemPedidoExportacao_Modify_SQL[];
extern const char Upd_ItemPedidoExportacao_Delete_SQL[];
extern const char Q_UtilizaExportacao_SQL[];
extern const char Q_CategoriaExportacao_SQL[];
extern const char Q_NotasExportacao_SQL[];
extern const char Q_NotaEntradaExportacao_SQL[];
extern const char Q_PesoMedioExportacao_SQL[];
extern const char Q_TotalExportado_SQL[];

}  // namespace orders

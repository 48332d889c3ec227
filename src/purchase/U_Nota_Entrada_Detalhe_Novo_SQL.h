#pragma once
// The statements of the purchase-note screen.
namespace purchase {

extern const char Q_Item_Entrada_SQL[];
extern const char Q_Ordem_Compra_Entregue_SQL[];
extern const char PossuiItemEntradaComposto_SQL[];
extern const char Q_UsuarioBanco_SQL[];
extern const char PossuiTitulosNota_SQL[];

}  // namespace purchase

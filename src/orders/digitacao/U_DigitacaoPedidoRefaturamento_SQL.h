#pragma once
// The texts of the re-billing of return bulletins.

namespace orders {

extern const char Q_RomaneioRefaturamento_SQL[];
extern const char Ins_RomaneioRefaturamento_SQL[];
extern const char Exec_LigaRomaneioRefaturamento_SQL[];
extern const char Exec_RelacionaPedidoRefaturado_SQL[];
extern const char Exec_DesfazRefaturamento_SQL[];
extern const char Q_SituacaoRefaturamento_SQL[];
extern const char Exec_ExcluiPedidoRefaturado_SQL[];

}  // namespace orders

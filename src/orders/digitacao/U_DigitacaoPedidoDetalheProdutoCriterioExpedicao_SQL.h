#pragma once
// The texts of an item's expedition criteria: the criteria, their update statements, the item's
// units over its product's composition and the units the criteria already hold.

namespace orders {

extern const char Q_CriterioExpedicao_SQL[];
extern const char Upd_CriterioExpedicao_Insert_SQL[];
extern const char Upd_CriterioExpedicao_Modify_SQL[];
extern const char Upd_CriterioExpedicao_Delete_SQL[];
extern const char Q_PesoCriterio_SQL[];
extern const char Q_QuantidadeCriterios_SQL[];

}  // namespace orders

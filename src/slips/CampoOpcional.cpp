#include "slips/CampoOpcional.h"

#include "platform/db/DataSet.h"

namespace slips {

bool TemLinha(const platform::db::DataSet* ds) { return ds && ds->Active() && !ds->IsEmpty(); }

platform::db::Field* CampoOpcional(platform::db::DataSet* ds, const QString& coluna) {
    return TemLinha(ds) ? ds->FindField(coluna) : nullptr;
}

QString TextoOpcional(platform::db::DataSet* ds, const QString& coluna) {
    const platform::db::Field* f = CampoOpcional(ds, coluna);
    return f && !f->IsNull() ? f->AsString() : QString();
}

}  // namespace slips

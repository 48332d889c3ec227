#pragma once
// The standard duplicate report of the slip service: for the notes under selection key 8, one
// page per receivable title with its trade bill (duplicata) in two copies.
#include <memory>

#include "platform/db/DataSet.h"
#include "platform/print/Report.h"

namespace slips {

extern const char Q_Duplicata_SQL[];

// The report over the dataset, A4 with margins of 6.35 mm.
std::unique_ptr<platform::print::Relatorio> CriaRelatorioDuplicata(platform::db::DataSet& duplicatas, QObject* dono);

}  // namespace slips

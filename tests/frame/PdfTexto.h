#pragma once
// The text of a PDF read back with pdftotext (layout kept, one form feed per page).
#include <QString>

namespace frametest {

QString textoDoPdf(const QString& arquivo);

}  // namespace frametest

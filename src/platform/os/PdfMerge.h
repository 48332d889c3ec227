#pragma once
// PDF merging with qpdf, linked in: nothing is installed or registered at run time.
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace platform::os {

struct PdfError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes to `output` the pages of every input, in list order. A missing or unreadable input
// raises PdfError and leaves no output file behind.
void mergePdfs(const QStringList& inputs, const QString& output);
// Whether the merge layer is there to use (it is linked in; kept for the screens that ask).
bool pdfMergeAvailable();
// The number of pages of a PDF file (PdfError when it cannot be read).
int pdfPageCount(const QString& file);

}  // namespace platform::os

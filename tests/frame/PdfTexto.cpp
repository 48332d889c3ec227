/*
 * Runs pdftotext on a PDF and returns its standard output decoded as UTF-8; a missing tool is
 * recorded as a test failure, and a run not finished in 30 seconds gives an empty text.
 */
#include "PdfTexto.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace frametest {

QString textoDoPdf(const QString& arquivo) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) ADD_FAILURE() << "pdftotext is needed to read the PDF back";
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace frametest

#include "platform/os/PdfMerge.h"

#include <QFile>
#include <QFileInfo>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <list>

namespace platform::os {

namespace {

std::string localPath(const QString& p) { return QFile::encodeName(p).toStdString(); }

}  // namespace

bool pdfMergeAvailable() { return !QPDF::QPDFVersion().empty(); }

void mergePdfs(const QStringList& inputs, const QString& output) {
    if (inputs.isEmpty()) throw PdfError("Nenhum arquivo PDF informado para juntar");
    const QString partial = output + QStringLiteral(".parcial");
    try {
        // The sources must outlive the writer: the output's pages point into them.
        std::list<QPDF> sources;
        QPDF out;
        out.emptyPDF();
        QPDFPageDocumentHelper outPages(out);
        for (const QString& in : inputs) {
            if (!QFileInfo(in).isFile()) throw PdfError(("Arquivo não encontrado: " + in).toStdString());
            sources.emplace_back();
            sources.back().processFile(localPath(in).c_str());
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(sources.back()).getAllPages())
                outPages.addPage(page, false);
        }
        QPDFWriter w(out, localPath(partial).c_str());
        w.write();
    } catch (const PdfError&) {
        QFile::remove(partial);
        throw;
    } catch (const std::exception& e) {
        QFile::remove(partial);
        throw PdfError(e.what());
    }
    QFile::remove(output);
    if (!QFile::rename(partial, output)) {
        QFile::remove(partial);
        throw PdfError(("Não foi possível gravar o arquivo " + output).toStdString());
    }
}

int pdfPageCount(const QString& file) {
    try {
        QPDF pdf;
        pdf.processFile(localPath(file).c_str());
        return int(QPDFPageDocumentHelper(pdf).getAllPages().size());
    } catch (const std::exception& e) {
        throw PdfError(e.what());
    }
}

}  // namespace platform::os

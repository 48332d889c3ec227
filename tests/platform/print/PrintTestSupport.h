#pragma once
// What the print tests share: an isolated settings store, the golden files, the small page used
// for the ESC/P and PDF checks, and the words of a PDF read back with pdftotext.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "fixtures/PdfTexto.h"

namespace platform::print {
class DotMatrixPrinter;
}

namespace printtest {

void isolaConfiguracao(const QString& pasta);
void limpaConfiguracao();
// Compares with tests/golden/print/<nome>; VELMO_UPDATE_GOLDEN=1 rewrites the file.
void confereGabarito(const QString& nome, const QByteArray& atual);
void imprimePaginaPequena(platform::print::DotMatrixPrinter& p);
// ESC/P with the control bytes named: <ESC>@, <SI>, <CR><LF>, <FF>; other bytes below 32 as <xNN>.
QString escPLegivel(const QByteArray& b);
// Each line of text of each page, split in words, lines without words left out.
QList<QStringList> palavrasDasPaginas(const platform::print::DotMatrixPrinter& p);
QList<QStringList> palavrasDoPdf(const QString& pdf);
using testpdf::textoDoPdf;
void escreveExecutavel(const QString& caminho, const QString& conteudo);

// PATH with a folder in front, for the length of a test.
class PathComPrefixo {
public:
    explicit PathComPrefixo(const QString& pasta);
    ~PathComPrefixo();

private:
    QByteArray antigo_;
};

}  // namespace printtest

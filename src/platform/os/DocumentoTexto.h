#pragma once
// Office text documents filled in place of the word processor's automation: an OpenDocument
// file (.odt, its content and styles, where headers and footers live) or a .docx file (body,
// headers, footers) read into memory, its placeholders replaced in the document's text and the
// result written under another name; and the office suite's own program, run without its
// window, to turn a document into PDF for printing.
#include <QByteArray>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

#include "platform/os/Zip.h"

namespace platform::os {

using Trocas = std::vector<std::pair<QString, QString>>;

// The replacement in one XML part: each text of `trocas` found in the part's text (inside one
// paragraph, also when the editor's formatting split it over several pieces of text) becomes its
// value, written escaped for XML. `soTextoW` takes only the text of <w:t> elements (.docx);
// otherwise all character data counts. Gives the number of replacements.
int SubstituiNoXml(QByteArray& xml, const Trocas& trocas, bool soTextoW);

// An XML part read once, filled as often as wanted (as SubstituiNoXml, into `saida`).
struct XmlSeparado;
std::shared_ptr<const XmlSeparado> SeparaXml(const QByteArray& xml, bool soTextoW);
int SubstituiSeparado(const XmlSeparado& xml, const Trocas& trocas, QByteArray& saida);

class DocumentoTexto {
public:
    // Reads the file; one that is not an OpenDocument or .docx file raises rtl::Exception.
    explicit DocumentoTexto(const QString& arquivo);
    // Applies the replacements to a copy of the document read and writes it to `destino`
    // (replacing a file of that name); gives the number of replacements.
    int GravaSubstituindo(const QString& destino, const Trocas& trocas) const;

private:
    std::vector<EntradaZip> entradas_;
    std::vector<size_t> partes_;  // the entries that hold the document's text
    std::vector<std::shared_ptr<const XmlSeparado>> separadas_;  // each of those entries read once
    bool docx_ = false;
};

// The suite's command-line program: the setting VELMO_SOFFICE, or "soffice" on the path.
QString ProgramaSuiteEscritorio();
// Whether the suite's program runs here (it answers "--version" in time).
bool SuiteEscritorioDisponivel();
// The document turned into PDF by the suite, beside it (same name, ".pdf"), without a window and
// with a profile of its own in the user's private temporary folder, so neither a suite the user
// has open nor the document's macros take part. Gives the PDF's path; raises rtl::Exception with
// the reason when the suite does not produce it.
QString ConverteParaPdf(const QString& arquivo);

}  // namespace platform::os

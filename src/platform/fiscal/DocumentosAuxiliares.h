#pragma once
// The auxiliary documents of the fiscal documents (DANFE, DANFCE, DACTE, DAMDFE) drawn from the
// processed XML with the report engine, each in the layout of its published manual: the access
// key as a Code 128 (set C) bar code and grouped by four digits, the QR code of the document's
// supplement, the homologation and contingency notices. Each layout is a table of positions
// (DocumentosAuxiliares_Leiautes.cpp); the values come from the XML by path.
#include <QString>
#include <QStringList>

#include <memory>

#include "platform/fiscal/DocumentoAutorizado.h"

namespace platform::print {
class Relatorio;
}

namespace platform::fiscal {

enum class LeiauteAuxiliar { Danfe, Danfce, Dacte, Damdfe };

// The layout a template argument names ("Danfe\retrato.rtm", a path ending so, either
// separator, any letter case); an empty argument gives `padrao`. Raises ErroDocumento naming an
// unknown template.
LeiauteAuxiliar LeiautePorModelo(const QString& modelo, LeiauteAuxiliar padrao);
// "Danfe\retrato.rtm" and the others.
QString NomeDoModelo(LeiauteAuxiliar l);

// The pages of the document in the layout, laid out. Raises ErroDocumento when the document is
// not of the layout's kind (a DANFE of a CT-e).
std::unique_ptr<platform::print::Relatorio> MontaDocumentoAuxiliar(const DocumentoAutorizado& d, LeiauteAuxiliar l);

// The PDF of the report in the file, written beside it first and renamed: a failure leaves no
// file (and the one there before untouched). Raises ErroKit.
void GravaPdf(platform::print::Relatorio& r, const QString& arquivo);

// The key grouped by four digits, as the auxiliary documents print it.
QString ChaveAgrupada(const QString& chave);

// The components' calls: the auxiliary document of the XML in the template's layout (`padrao`
// when the template is empty) as a PDF file (format 1, the only one); answers the file.
// Raises ErroKit; a failure leaves no file.
QString ExportaAuxiliar(const QString& xml, const QString& modelo, LeiauteAuxiliar padrao, int formato, const QString& arquivo);
// The PDF written into `pasta` (named by the key) and handed to the printer, one job per copy;
// an empty printer name means the default printer. Raises ErroKit.
void ImprimeAuxiliar(const QString& xml, LeiauteAuxiliar l, const QString& copias, const QString& impressora, const QString& pasta);

}  // namespace platform::fiscal

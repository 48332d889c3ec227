#pragma once
// What both e-document panels write the same way: a line of the progress memo, the text of the
// communication-failure panel, the expired-certificate text of a server answer and the list of
// contingency motives.
#include <QString>
#include <QStringList>

#include "edoc/U_PainelEDoc_Base.h"
#include "platform/ui/Controls.h"

namespace edoc {

// Appends the text as one line of the memo, in the colour (bold unless black), and scrolls to
// it. `revisao` remembers the memo as the last line left it, so an empty last line still counts
// as text and the next one goes under it.
void escreveLinhaProgresso(platform::ui::Memo& memo, int& revisao, const QString& texto, TColor cor);
// The failure panel's text: up to 99 characters in bold size 12, centred under two empty lines;
// a longer one in size 8, left-aligned.
void escreveFalhaComunicacao(platform::ui::Memo& memo, const QString& texto);
// "Atenção! " + the 43 characters from "CERTIFICADO VENCIDO EM" (any case) of an answer; empty
// when the answer tells of no expired certificate.
QString textoCertificadoVencido(const QString& resposta);
// The motives of a text separated by ";", each trimmed, blanks left out.
QStringList motivosContingencia(const QString& lista);

}  // namespace edoc

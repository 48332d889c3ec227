#pragma once
// Reading the checkout's JSON answers: the text of a member found depth-first, and the codes of
// the payment status texts. Bad input gives empty values; only a member found that holds a NUL or
// another control character is refused (rtl::Exception naming it).
#include <QByteArray>
#include <QString>

namespace integrations {

// The value, as text, of the first member of that name (case-insensitive, the name trimmed) met
// depth-first in a JSON object, looking only at the first element of each array; empty when
// there is none or the text is no JSON object.
QString getCamposJsonString(const QString& AJson, const QString& ACampo);

// 1 "PENDENTE"/"PENDING" … 8 "CHARGEBACK"; any other text 0.
int RetornaCodigoStatus(const QString& status);

}  // namespace integrations

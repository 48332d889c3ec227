#pragma once
// The reader of the document server's NF-e status answer as the point-of-sale operations read it:
// fixed cuts after each key, the mode text by its table.
#include <QString>

#include "edoc/U_eDocTipos.h"

namespace edoc {

// Environment, mode (Normal 0, FSDA or FS 1, DPEC 2, SCAN 3, SVCAN or EPEC 4, SVCRS 5; another
// text leaves status.Modo as it was) and the two service situations, each with "|" and ";"
// blanked and trimmed. A missing key cuts only its fixed count; a missing end gives an empty value.
TStatusNFCe lerStatusNFeParametros(const QString& retorno, TStatusNFCe status);

}  // namespace edoc

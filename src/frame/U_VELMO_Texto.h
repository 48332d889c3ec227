#pragma once
// Text and value helpers of the shared helper module: joining lines, removing characters,
// splitting, Null-safe choice, rounding and the library's own text cipher.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

#include "platform/rtl/Decimal.h"

namespace velmo {

// Each line trimmed, joined with one blank, the whole trimmed.
QString TextoEmUmaLinha(const QString& texto);
// Line breaks removed (nothing in their place), then the parts between any of the delimiter
// characters, empty parts included.
QStringList SeparaTexto(const QString& texto, const QString& delimitadores);
// Without ! : < > ? Ç ç
QString RemoveCaracteres(const QString& texto);
// Each of " * / : < > ? \ | replaced by "-".
QString NomeArquivoValido(const QString& texto);
// a when the condition converts to true, else b. A Null or unreadable condition raises
// EConvertError.
QVariant IIf(const QVariant& condicao, const QVariant& seVerdadeiro, const QVariant& seFalso);
// A positive amount rounds half up; a negative one is cut toward zero.
std::int64_t ArredondaInteiro(const rtl::Decimal& valor);
std::int64_t ArredondaInteiro(double valor);

// The reversible text cipher of stored approval keys. Mode "E" enciphers (random first byte,
// so each run differs), "D" deciphers; any other mode gives an empty text. The working key is
// `chave` followed by ChaveCriptografia().
QString CriptografaTexto(const QString& modo, const QString& texto, const QString& chave);

// The installation's cipher constant: the environment variable VELMO_CHAVE_CRIPTOGRAFIA when
// set, else the built-in default. Every installation that reads what another wrote must use
// the same value.
QString ChaveCriptografia();

}  // namespace velmo

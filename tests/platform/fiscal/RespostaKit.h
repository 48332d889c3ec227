#pragma once
// What the tests of the kit read of its answers.
#include <QString>

inline bool EhExcecao(const QString& resposta) { return resposta.startsWith(QLatin1String("EXCEPTION|")); }

#pragma once
// The arithmetic of the collection slip: the check digits, the due factor and the conversion
// between the 44-digit bar code and the 47-digit typing line.
#include <QDate>
#include <QString>
#include <QStringView>

#include "platform/rtl/Decimal.h"

namespace platform::boleto {

// Modulus 10: weights 2, 1, 2 … from the right, the digits of each product added; the
// distance to the next multiple of ten.
int Modulo10(QStringView digitos);
// The sum of the digits times 2, 3 … pesoMaximo (then 2 again) from the right, modulo 11.
int RestoModulo11(QStringView digitos, int pesoMaximo = 9);
// The general check digit of a bar code (position 5 left out): 11 minus the rest, 1 for 0, 10, 11.
int DigitoGeralCodigoBarras(QStringView codigo44);

// Days from 1997-10-07, starting again at 1000 after 9999; 0 for a slip without due date.
// ErroBoleto for a date before the first factor.
int FatorVencimento(const QDate& vencimento);

// Bank, currency 9, general digit, factor, amount in cents over 10 digits and free field.
// ErroBoleto for an amount that is negative or does not fit, a free field not of 25 digits.
QString MontaCodigoBarras(const QString& banco, int fator, const rtl::Decimal& valor, const QString& campoLivre);

QString LinhaDigitavelDoCodigo(const QString& codigo44);
QString CodigoDaLinhaDigitavel(const QString& linha47);
int FatorDoCodigo(const QString& codigo44);
rtl::Decimal ValorDoCodigo(const QString& codigo44);

// Only the digits of the text.
QString SoDigitos(const QString& texto);
// The digits of the text right-aligned over n positions with zeros; ErroBoleto naming the field
// when there are more than n.
QString Campo(const QString& texto, int n, const QString& nome);

}  // namespace platform::boleto

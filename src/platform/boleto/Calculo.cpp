/*
 * Provides the arithmetic that the bank layouts share and builds the 44-digit bar code, its
 * 47-digit typed line and the way back. MontaCodigoBarras checks and joins the parts, then fills
 * in the general digit; LinhaDigitavelDoCodigo only rearranges the finished code and adds field
 * digits. The functions keep no state between calls.
 */
#include "platform/boleto/Calculo.h"

#include "platform/boleto/Titulo.h"

namespace platform::boleto {

namespace {
// Does not check its input: callers must pass the characters 0 to 9 only.
int digito(QChar c) { return c.unicode() - u'0'; }
const QDate dataBase(1997, 10, 7);
}  // namespace

int Modulo10(QStringView digitos) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const int p = digito(digitos[i]) * peso;
        // Adds the digits of each product: 7 times 2 is 14 and counts 5.
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    return (10 - soma % 10) % 10;
}

// Returns the rest, not a digit, because banks treat rests 0, 1 and 10 differently. pesoMaximo
// must be at least 2 or the weights would not wrap.
int RestoModulo11(QStringView digitos, int pesoMaximo) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += digito(digitos[i]) * peso;
        peso = peso == pesoMaximo ? 2 : peso + 1;
    }
    return soma % 11;
}

int DigitoGeralCodigoBarras(QStringView codigo44) {
    // Leaves out the digit's own position, so a placeholder there has no effect.
    const QString semDigito = codigo44.left(4).toString() + codigo44.mid(5).toString();
    const int dv = 11 - RestoModulo11(semDigito);
    return (dv == 0 || dv == 10 || dv == 11) ? 1 : dv;
}

int FatorVencimento(const QDate& vencimento) {
    if (!vencimento.isValid()) return 0;
    const qint64 dias = dataBase.daysTo(vencimento);
    if (dias < 1)
        throw ErroBoleto(QStringLiteral("O vencimento %1 é anterior ao primeiro fator de vencimento.")
                             .arg(vencimento.toString(QStringLiteral("dd/MM/yyyy"))));
    if (dias <= 9999) return int(dias);
    // Day 10000, 22/02/2025, starts again at 1000, so one factor can stand for several dates.
    return int((dias - 10000) % 9000 + 1000);
}

QString SoDigitos(const QString& texto) {
    QString r;
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9') r += c;
    return r;
}

// An empty text gives n zeros; callers that need a value must check first.
QString Campo(const QString& texto, int n, const QString& nome) {
    QString d = SoDigitos(texto);
    // Leading zeros are not digits of the value: "000123456" fits a field of 6.
    while (d.size() > n && d.startsWith(u'0')) d.remove(0, 1);
    if (d.size() > n)
        throw ErroBoleto(QStringLiteral("O campo %1 (%2) tem mais de %3 dígitos.").arg(nome, texto).arg(n));
    return QString(n - d.size(), u'0') + d;
}

QString MontaCodigoBarras(const QString& banco, int fator, const rtl::Decimal& valor, const QString& campoLivre) {
    if (campoLivre.size() != 25 || SoDigitos(campoLivre) != campoLivre)
        throw ErroBoleto(QStringLiteral("O campo livre do código de barras deve ter 25 dígitos (\"%1\").").arg(campoLivre));
    const rtl::Decimal centavos = (valor * 100).roundHalfAwayFromZero(0);
    if (valor.isNegative() || centavos > rtl::Decimal(std::int64_t(9999999999LL)))
        throw ErroBoleto(QStringLiteral("O valor %1 não cabe no código de barras do boleto.").arg(valor.toString()));
    const QString sem = Campo(banco, 3, QStringLiteral("banco")) + u'9' + QStringLiteral("%1").arg(fator, 4, 10, QChar(u'0')) +
                        QStringLiteral("%1").arg(centavos.toInt64(), 10, 10, QChar(u'0')) + campoLivre;
    QString codigo = sem.left(4) + u'0' + sem.mid(4);
    // Index 4 was held by a 0 so that the other digits already stand in place.
    codigo[4] = QChar(u'0' + DigitoGeralCodigoBarras(codigo));
    return codigo;
}

QString LinhaDigitavelDoCodigo(const QString& c) {
    const QString c1 = c.mid(0, 4) + c.mid(19, 5);
    const QString c2 = c.mid(24, 10);
    const QString c3 = c.mid(34, 10);
    return c1 + QString::number(Modulo10(c1)) + c2 + QString::number(Modulo10(c2)) + c3 +
           QString::number(Modulo10(c3)) + c.mid(4, 1) + c.mid(5, 14);
}

QString CodigoDaLinhaDigitavel(const QString& l) {
    const QString d = SoDigitos(l);
    if (d.size() != 47) throw ErroBoleto(QStringLiteral("A linha digitável \"%1\" não tem 47 dígitos.").arg(l));
    // Skips the field digits at 9, 20 and 31 without comparing them.
    return d.mid(0, 4) + d.mid(32, 1) + d.mid(33, 14) + d.mid(4, 5) + d.mid(10, 10) + d.mid(21, 10);
}

int FatorDoCodigo(const QString& codigo44) { return codigo44.mid(5, 4).toInt(); }

// The ten digits are cents: 0000001050 is 10.50.
rtl::Decimal ValorDoCodigo(const QString& codigo44) { return rtl::Decimal::fromUnits(codigo44.mid(9, 10).toLongLong(), 2); }

}  // namespace platform::boleto

/*
 * Turns a slip into its bank's three texts: the 25 digits of the bar code's free field, the check
 * digit of the slip number and the number as printed. LeiauteDoBanco finds the bank's row in a
 * constant table, and the row's functions only read the Titulo, so they can be called in any
 * order. The printed form and, for several banks, the free field share one check-digit function,
 * which keeps paper and bar code in agreement. Campo fixes the widths, and a value too long for
 * its place ends in ErroBoleto instead of being cut.
 */
#include "platform/boleto/Bancos.h"

#include <array>

#include "platform/boleto/Calculo.h"
#include "platform/boleto/Titulo.h"

namespace platform::boleto {

namespace {

// This and the wrappers below return exactly n digits: other characters dropped, zeros added on
// the left. A missing value becomes zeros without an error, so an empty number at width 7 is
// 0000000.
QString nn(const Titulo& t, int n) { return Campo(t.NossoNumero, n, QStringLiteral("Nosso Número")); }
QString agencia(const Titulo& t, int n) { return Campo(t.Cedente.ContaBancaria.CodigoAgencia, n, QStringLiteral("Agência")); }
QString conta(const Titulo& t, int n) { return Campo(t.Cedente.ContaBancaria.NumeroConta, n, QStringLiteral("Conta")); }
QString carteira(const Titulo& t, int n) { return Campo(t.Carteira, n, QStringLiteral("Carteira")); }
QString cedente(const Titulo& t, int n) { return Campo(t.Cedente.CodigoCedente, n, QStringLiteral("Código do Beneficiário")); }
QString d(int v) { return QString::number(v); }
// For values whose absence Campo would hide behind a zero. A text without digits, such as X,
// counts as missing too. The result refers to the argument itself and must not outlive it.
const QString& obrigatorio(const QString& valor, const QString& nome) {
    if (SoDigitos(valor).isEmpty()) throw ErroBoleto(QStringLiteral("O campo %1 é obrigatório para o boleto deste banco.").arg(nome));
    return valor;
}
// 11 minus the rest; 0 where that gives 10 or 11.
int dv11(QStringView s, int pesoMaximo = 9) {
    const int v = 11 - RestoModulo11(s, pesoMaximo);
    return v > 9 ? 0 : v;
}
// The check digit after the number only when the account asks for it.
QString comDigito(const Titulo& t, const QString& numero, const QString& digito) {
    return t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1 ? numero + u'-' + digito : numero;
}

// ---- 001 Banco do Brasil: by the length of the agreement (4, 6 or 7 digits).
QString convenioBB(const Titulo& t) {
    const QString c = SoDigitos(t.Cedente.CodigoConvenio);
    // Leading zeros count towards the length, so 0012345 is a 7-digit agreement.
    if (c.size() != 4 && c.size() != 6 && c.size() != 7)
        throw ErroBoleto(QStringLiteral("O convênio do Banco do Brasil (%1) deve ter 4, 6 ou 7 dígitos.").arg(t.Cedente.CodigoConvenio));
    return c;
}
// The slip number with the agreement in front, as the bank numbers it.
QString nossoNumeroBB(const Titulo& t) {
    const QString c = convenioBB(t);
    // A 6-digit agreement with a longer number uses the free 17-digit form, without the agreement
    // in front. Leading zeros count here: 00042 stays in the 11-digit form, 000042 moves to this
    // one.
    if (c.size() == 6 && SoDigitos(t.NossoNumero).size() > 5) return nn(t, 17);
    const int total = c.size() == 7 ? 17 : 11;
    const QString n = SoDigitos(t.NossoNumero);
    // A number stored with its agreement is kept, or the agreement would be put in front twice.
    if (n.size() == total && n.startsWith(c)) return n;
    // Agreement 1234567 and number 42 give 12345670000000042; agreement 1234 gives 12340000042.
    return c + nn(t, total - c.size());
}
QString livre001(const Titulo& t) {
    const QString c = convenioBB(t);
    const QString n = nossoNumeroBB(t);
    if (c.size() == 7) return QStringLiteral("000000") + n + carteira(t, 2);
    // Only a 6-digit agreement gets here with 17 digits, since the 7-digit one has returned above.
    // The agreement goes in front because this form of the number lacks it.
    if (n.size() == 17) return c + n + QStringLiteral("21");
    return n + agencia(t, 4) + conta(t, 8) + carteira(t, 2);
}
// For 12340000042 the products add up to 108, and 108 mod 11 gives 9. The possible X stays out of
// the free field, which must be digits only.
QString dac001(const Titulo& t) {
    // Weights 9 down to 2 from the right; the rest is the digit, X for 10.
    const QString n = nossoNumeroBB(t);
    int soma = 0;
    int peso = 9;
    for (qsizetype i = n.size() - 1; i >= 0; --i) {
        soma += (n[i].unicode() - u'0') * peso;
        peso = peso == 2 ? 9 : peso - 1;
    }
    const int r = soma % 11;
    return r == 10 ? QStringLiteral("X") : d(r);
}
QString impresso001(const Titulo& t) {
    const QString n = nossoNumeroBB(t);
    return n.size() == 17 ? n : comDigito(t, n, dac001(t));
}

// ---- 237 Bradesco.
QString livre237(const Titulo& t) { return agencia(t, 4) + carteira(t, 2) + nn(t, 11) + conta(t, 7) + u'0'; }
// Wallet 09 with number 2 adds up to 67, rest 1. The digit would be 10, so it is written P:
// 09/00000000002-P. With number 1 the rest is 10 and the digit 1. The letter appears only in
// print, as livre237 carries no check digit.
QString dac237(const Titulo& t) {
    const int r = RestoModulo11(carteira(t, 2) + nn(t, 11), 7);
    return r == 0 ? QStringLiteral("0") : r == 1 ? QStringLiteral("P") : d(11 - r);
}
QString impresso237(const Titulo& t) { return carteira(t, 2) + u'/' + nn(t, 11) + u'-' + dac237(t); }

// ---- 341 Itaú: the wallets that check only wallet and number, and the wallets whose free
// field carries the document number ("seu número") and the bank's client code instead of agency
// and account.
bool carteiraSoNumero341(const QString& c) {
    static const QStringList l{"126", "131", "146", "150", "168"};
    return l.contains(c);
}
bool carteiraSeuNumero341(const QString& c) {
    static const QStringList l{"106", "107", "122", "142", "143", "195", "196", "198"};
    return l.contains(c);
}
// Wallet 126 with number 1 is checked without agency and account: the sum is 9, the digit 1,
// printed 126/00000001-1. Padding the wallet to 3 digits is what lets it match the lists above.
QString dac341(const Titulo& t) {
    const QString c = carteira(t, 3);
    return d(Modulo10(carteiraSoNumero341(c) ? c + nn(t, 8) : agencia(t, 4) + conta(t, 5) + c + nn(t, 8)));
}
QString livre341(const Titulo& t) {
    const QString c = carteira(t, 3);
    if (carteiraSeuNumero341(c)) {
        // The digit closing this form covers the 23 digits before it; dac341 serves only the
        // printed number here.
        const QString l = c + nn(t, 8) + Campo(t.NumeroDocumento, 7, QStringLiteral("Número do Documento")) +
                          Campo(t.Cedente.CodigoCedente, 5, QStringLiteral("Código do Cliente"));
        return l + d(Modulo10(l)) + u'0';
    }
    const QString ag = agencia(t, 4), ct = conta(t, 5);
    // Two separate digits: dac341 for the number, then one over agency and account alone.
    return c + nn(t, 8) + dac341(t) + ag + ct + d(Modulo10(ag + ct)) + QStringLiteral("000");
}
QString impresso341(const Titulo& t) { return carteira(t, 3) + u'/' + nn(t, 8) + u'-' + dac341(t); }

// ---- 104 Caixa: 17-digit number, the first two being the kind (1 registered, 2 not) and 4
// (the beneficiary issues).
QString nossoNumero104(const Titulo& t) {
    const QString n = SoDigitos(t.NossoNumero);
    // More than 15 digits means the number already carries its two-digit kind. Otherwise the kind
    // is added: registered number 1 becomes 14000000000000001.
    if (n.size() > 15) return nn(t, 17);
    return (t.CobrancaRegistrada == 1 ? QStringLiteral("14") : QStringLiteral("24")) + nn(t, 15);
}
QString livre104(const Titulo& t) {
    if (t.Cedente.Cedente7posicoes)
        throw ErroBoleto(QStringLiteral("Leiaute de boleto não disponível para o banco 104 com código do beneficiário de 7 posições."));
    const QString c = cedente(t, 6);
    // A stored digit wins over the calculated one.
    const QString dvc = t.Cedente.DigitoCodigoCedente.trimmed().isEmpty() ? d(dv11(c)) : Campo(t.Cedente.DigitoCodigoCedente, 1, QStringLiteral("Dígito do Beneficiário"));
    const QString n = nossoNumero104(t);
    // The number is split around its two kind digits: 14123456789012345 goes in as 123 1 456 4
    // 789012345. The last digit of the field then covers the 24 before it.
    const QString l = c + dvc + n.mid(2, 3) + n[0] + n.mid(5, 3) + n[1] + n.mid(8, 9);
    return l + d(dv11(l));
}
QString dac104(const Titulo& t) { return d(dv11(nossoNumero104(t))); }
QString impresso104(const Titulo& t) { return nossoNumero104(t) + u'-' + dac104(t); }

// ---- 033 Santander: 12-digit number and its digit; the beneficiary code in 7 digits.
QString dac033(const Titulo& t) {
    // Number 1 adds up to 2, so its digit is 9.
    const int r = RestoModulo11(nn(t, 12));
    return r == 10 ? QStringLiteral("1") : r <= 1 ? QStringLiteral("0") : d(11 - r);
}
QString livre033(const Titulo& t) {
    return u'9' + cedente(t, 7) + nn(t, 12) + dac033(t) + u'0' + carteira(t, 3);
}
QString impresso033(const Titulo& t) { return nn(t, 12) + u'-' + dac033(t); }

// ---- 756 Sicoob: digit over cooperative, client (10) and number with weights 3, 1, 9, 7.
QString cliente756(const Titulo& t) { return cedente(t, 6) + Campo(t.Cedente.DigitoCodigoCedente, 1, QStringLiteral("Dígito do Beneficiário")); }
QString dac756(const Titulo& t) {
    // The weights run from the left, unlike the other banks' sums, so each part must have its full
    // width or the later digits meet the wrong weights. Agency 1, client 1 with digit 9 and number
    // 21 add up to 36, rest 3, digit 8.
    const QString s = agencia(t, 4) + QStringLiteral("000") + cliente756(t) + nn(t, 7);
    static const int pesos[4] = {3, 1, 9, 7};
    int soma = 0;
    for (qsizetype i = 0; i < s.size(); ++i) soma += (s[i].unicode() - u'0') * pesos[i % 4];
    const int r = soma % 11;
    return r <= 1 ? QStringLiteral("0") : d(11 - r);
}
QString livre756(const Titulo& t) {
    const QString parcela = t.Parcela.trimmed().isEmpty() ? QStringLiteral("001") : Campo(t.Parcela, 3, QStringLiteral("Parcela"));
    const QString c = SoDigitos(t.Carteira).isEmpty() ? QStringLiteral("1") : carteira(t, 1);
    return c + agencia(t, 4) + QStringLiteral("01") + cliente756(t) + nn(t, 7) + dac756(t) + parcela;
}
QString impresso756(const Titulo& t) { return nn(t, 7) + u'-' + dac756(t); }

// ---- 399 HSBC: CNR (not registered; two digits and the due date tied to the number) and CSB.
int dv399(QStringView s, int pesoMaximo = 9) {
    const int r = RestoModulo11(s, pesoMaximo);
    return r <= 1 ? 0 : 11 - r;
}
bool cnr399(const Titulo& t) { return t.CobrancaRegistrada != 1; }
QString juliana399(const Titulo& t) {
    if (!t.DataJuliana.trimmed().isEmpty()) return Campo(t.DataJuliana, 4, QStringLiteral("Data Juliana"));
    if (!t.DataVencimento.isValid()) return QStringLiteral("0000");
    // Day of the year in three digits, then the year's last digit: 01/03/2025 gives 0605.
    return QStringLiteral("%1%2").arg(t.DataVencimento.dayOfYear(), 3, 10, QChar(u'0')).arg(t.DataVencimento.year() % 10);
}
QString dac399(const Titulo& t) {
    // Registered collection: weights 2 to 7; the CNR digits keep 2 to 9.
    if (!cnr399(t)) return d(dv399(nn(t, 10), 7));
    const QString n = nn(t, 13);
    // The first digit covers the number alone; the identifier type follows it.
    const QString primeiro = n + d(dv399(n)) + QString::number(t.TipoIdentificadorBoleto);
    // The last digit covers a plain sum, to which type 4 adds the due date as a number. Number 1,
    // code 1234567 and 01/03/2025 give 194 + 1234567 + 10325 = 1245086, digit 3, so the three
    // digits are 943.
    qint64 soma = primeiro.toLongLong() + cedente(t, 7).toLongLong();
    if (t.TipoIdentificadorBoleto == 4 && t.DataVencimento.isValid())
        soma += t.DataVencimento.toString(QStringLiteral("ddMMyy")).toLongLong();
    return primeiro.mid(13) + d(dv399(QString::number(soma)));
}
QString livre399(const Titulo& t) {
    // The CNR field holds the date digits and no check digit; only the registered form below
    // includes dac399.
    if (cnr399(t)) return cedente(t, 7) + nn(t, 13) + juliana399(t) + u'2';
    return nn(t, 10) + dac399(t) + agencia(t, 4) + conta(t, 7) + QStringLiteral("001");
}
QString impresso399(const Titulo& t) { return cnr399(t) ? nn(t, 13) + dac399(t) : nn(t, 10) + u'-' + dac399(t); }

// ---- 422 Safra: system digit 7, agency and account with their digits, number and its digit,
// 2 for registered collection (the only kind the bank still takes).
QString dac422(const Titulo& t) {
    // Rests 0 and 1 swap their expected results: number 14 adds up to 11 and gets 1, number 6 adds
    // up to 12 and gets 0.
    const int r = RestoModulo11(nn(t, 8));
    return r == 0 ? QStringLiteral("1") : r == 1 ? QStringLiteral("0") : d(11 - r);
}
QString livre422(const Titulo& t) {
    const auto& c = t.Cedente.ContaBancaria;
    // The digits are part of the code: a missing one would still give a valid-looking slip.
    const QString ag = agencia(t, 4) + Campo(obrigatorio(c.DigitoAgencia, QStringLiteral("Dígito da Agência")), 1, QStringLiteral("Dígito da Agência"));
    const QString ct = conta(t, 8) + Campo(obrigatorio(c.DigitoConta, QStringLiteral("Dígito da Conta")), 1, QStringLiteral("Dígito da Conta"));
    return u'7' + ag + ct + nn(t, 8) + dac422(t) + u'2';
}
QString impresso422(const Titulo& t) { return nn(t, 8) + u'-' + dac422(t); }

// ---- 707 Daycoval and 224 Fibra (operation), 246 ABC Brasil and 643 Pine (agreement): agency,
// wallet, the operation or agreement, a 10-digit number and its modulus-10 digit.
QString operacao(const Titulo& t) { return Campo(t.Cedente.CodigoConvenio, 7, QStringLiteral("Operação/Convênio")); }
// Not interchangeable with the 341 list: 146 is only there, 145 only here.
bool carteiraSoNumero707(const QString& c) {
    static const QStringList l{"104", "105", "112", "113", "116", "117", "119", "126", "131", "134",
                               "135", "136", "145", "147", "150", "166", "168", "212"};
    return l.contains(c);
}
QString dac707(const Titulo& t) {
    const QString c = carteira(t, 3);
    return d(Modulo10(carteiraSoNumero707(c) ? c + nn(t, 10) : agencia(t, 4) + conta(t, 7) + c + nn(t, 10)));
}
// Includes the agency but not the account, and has no wallet exceptions, unlike dac707.
QString dac643(const Titulo& t) { return d(Modulo10(agencia(t, 4) + carteira(t, 3) + nn(t, 10))); }
QString livre707(const Titulo& t) { return agencia(t, 4) + carteira(t, 3) + operacao(t) + nn(t, 10) + dac707(t); }
QString livre643(const Titulo& t) { return agencia(t, 4) + carteira(t, 3) + operacao(t) + nn(t, 10) + dac643(t); }
QString impresso707(const Titulo& t) { return carteira(t, 3) + u'/' + nn(t, 10) + u'-' + dac707(t); }
QString impresso643(const Titulo& t) { return carteira(t, 3) + u'/' + nn(t, 10) + u'-' + dac643(t); }

// ---- 453 Rural: agency in 3, the contract (kind, number, digit) in place of the account, a
// 7-digit number and its modulus-10 digit.
QString dac453(const Titulo& t) { return d(Modulo10(nn(t, 7))); }
QString livre453(const Titulo& t) {
    // The account number is not used, and an agency above 999 is refused by the 3-digit field.
    const auto& c = t.Cedente.ContaBancaria;
    const QString contrato = Campo(c.TipoContrato, 2, QStringLiteral("Tipo do Contrato")) +
                             Campo(c.NumeroContrato, 7, QStringLiteral("Número do Contrato")) +
                             Campo(c.DigitoContrato, 1, QStringLiteral("Dígito do Contrato"));
    return u'0' + agencia(t, 3) + contrato + nn(t, 7) + dac453(t) + QStringLiteral("000");
}
QString impresso453(const Titulo& t) { return nn(t, 7) + u'-' + dac453(t); }

// The array size must follow the rows: a missing row would leave null function pointers. For 104
// the last value leaves out the two kind digits that nossoNumero104 adds.
const std::array<LeiauteBanco, 13> leiautes{{
    {"001", livre001, dac001, impresso001, 10},
    {"033", livre033, dac033, impresso033, 12},
    {"104", livre104, dac104, impresso104, 15},
    {"224", livre707, dac707, impresso707, 10},
    {"237", livre237, dac237, impresso237, 11},
    {"246", livre643, dac643, impresso643, 10},
    {"341", livre341, dac341, impresso341, 8},
    {"399", livre399, dac399, impresso399, 10},
    {"422", livre422, dac422, impresso422, 8},
    {"453", livre453, dac453, impresso453, 7},
    {"643", livre643, dac643, impresso643, 10},
    {"707", livre707, dac707, impresso707, 10},
    {"756", livre756, dac756, impresso756, 7},
}};


}  // namespace

const LeiauteBanco& LeiauteDoBanco(const QString& codigoBanco) {
    QString c = SoDigitos(codigoBanco);
    // "1" finds 001, but longer codes are not shortened: "001-9" becomes 0019 and is refused. An
    // empty code stays empty and is refused as well.
    if (!c.isEmpty() && c.size() <= 3) c = QString(3 - c.size(), u'0') + c;
    if (c == QLatin1String("107") || c == QLatin1String("741")) c = QStringLiteral("237");
    for (const auto& l : leiautes)
        if (c == QLatin1String(l.codigo)) return l;
    throw ErroBoleto(QStringLiteral("Leiaute de boleto não disponível para o banco %1.").arg(codigoBanco.trimmed()));
}

QString CodigoBancoComDigito(const QString& codigoBanco) {
    // Campo also accepts "0001", and banks without a layout get a digit too. For 104 the sum is
    // 12, rest 1, so 10 becomes 0.
    const QString c = Campo(codigoBanco, 3, QStringLiteral("banco"));
    const int v = 11 - RestoModulo11(c);
    return c + u'-' + QString::number(v > 9 ? 0 : v);
}

}  // namespace platform::boleto

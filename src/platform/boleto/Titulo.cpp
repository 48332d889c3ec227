/*
 * Computes what a slip shows from the properties at each call, by looking up the bank's layout
 * under the beneficiary's bank code and leaving the bank-specific rules to that layout.
 */
#include "platform/boleto/Titulo.h"

#include "platform/boleto/Bancos.h"
#include "platform/boleto/Calculo.h"

namespace platform::boleto {

platform::boleto::CodigoBarra Titulo::CodigoBarra() const {
    const QString banco = Cedente.ContaBancaria.Banco.Codigo;
    const LeiauteBanco& l = LeiauteDoBanco(banco);
    platform::boleto::CodigoBarra c;
    // The free field comes from the bank's layout, which is handed the whole title; the typing
    // line is derived from the finished code, so the two cannot disagree.
    c.Codigo = MontaCodigoBarras(QString::fromLatin1(l.codigo), FatorVencimento(DataVencimento), ValorDocumento, l.campoLivre(*this));
    c.LinhaDigitavel = LinhaDigitavelDoCodigo(c.Codigo);
    return c;
}

QString Titulo::CalculaDacNossoNumero() const { return LeiauteDoBanco(Cedente.ContaBancaria.Banco.Codigo).dacNossoNumero(*this); }

int Titulo::MascaraNossoNumero() const { return LeiauteDoBanco(Cedente.ContaBancaria.Banco.Codigo).digitosNossoNumero; }

QString Titulo::NossoNumeroImpresso() const { return LeiauteDoBanco(Cedente.ContaBancaria.Banco.Codigo).nossoNumeroImpresso(*this); }

QString Titulo::CodigoBancoImpresso() const {
    const QString c = Campo(Cedente.ContaBancaria.Banco.Codigo, 3, QStringLiteral("banco"));
    // 107 and 741 collect through the 237 layout and print its code.
    return CodigoBancoComDigito(c == QLatin1String("107") || c == QLatin1String("741") ? QStringLiteral("237") : c);
}

}  // namespace platform::boleto

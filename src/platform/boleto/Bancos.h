#pragma once
// The per-bank part of a slip: the 25-digit free field of the bar code, the slip number's
// check digit and how the slip prints its number, from each bank's collection manual.
#include <QString>

namespace platform::boleto {

class Titulo;

struct LeiauteBanco {
    const char* codigo;
    QString (*campoLivre)(const Titulo&);
    QString (*dacNossoNumero)(const Titulo&);
    QString (*nossoNumeroImpresso)(const Titulo&);
    // The digits of the slip number the bank's own sequence takes, before its check digit.
    int digitosNossoNumero;
};

// The layout of the slip's bank (107 and 741 lay out as 237); ErroBoleto
// "Leiaute de boleto não disponível para o banco 123." for any other.
const LeiauteBanco& LeiauteDoBanco(const QString& codigoBanco);

// The bank code with its modulus-11 digit: "001-9", "104-0".
QString CodigoBancoComDigito(const QString& codigoBanco);

}  // namespace platform::boleto

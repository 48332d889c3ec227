#pragma once
#include "platform/boleto/Titulo.h"

namespace boletoteste {

// A slip of the bank with the account, beneficiary, wallet and number every layout reads.
inline platform::boleto::Titulo tituloDeExemplo(const char* codigo) {
    platform::boleto::Titulo t;
    const QString banco = QString::fromLatin1(codigo);
    t.Cedente.ContaBancaria.Banco.Codigo = banco;
    t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("1234");
    t.Cedente.ContaBancaria.NumeroConta = QStringLiteral("56789");
    t.Cedente.CodigoCedente = banco == u"104" || banco == u"756" ? QStringLiteral("123456") : QStringLiteral("1234567");
    t.Cedente.DigitoCodigoCedente = QStringLiteral("7");
    t.Carteira = banco == u"341" ? QStringLiteral("109") : banco == u"756" ? QStringLiteral("1") : QStringLiteral("17");
    t.NossoNumero = QStringLiteral("123");
    t.DataVencimento = QDate(2025, 3, 10);
    return t;
}

}  // namespace boletoteste

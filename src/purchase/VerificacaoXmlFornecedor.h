#pragma once
// Checks of a supplier's processed NF-e or CT-e before it is imported: whom the document is
// addressed to (the NF-e's recipient, the CT-e's taker), and whether it is the document its
// emitter signed and the tax authority authorised under the key.
#include <QByteArray>
#include <QString>

namespace purchase {

// The CNPJ the document is addressed to, as its text: for kind "NFe" the recipient's
// (nfeProc/NFe/infNFe/dest/CNPJ); for "CTe" the taker's, chosen by the taker code of
// ide/toma3 (ide/toma03 in the layouts before 4.00): 0 the sender (rem), 1 the shipper (exped),
// 2 the receiver (receb), 3 the recipient (dest); a taker given in ide/toma4 is that one;
// without any the sender. Empty when the chosen party, its CNPJ or the text is missing, for
// another code and for another kind (kinds compared without regard to case).
QString RetornaCNPJTomador(const QString& xml, const QString& tipo);
// The document is addressed to the company of this CNPJ (punctuation ignored): never when the
// document names no one.
bool TomadorDaEmpresa(const QString& xml, const QString& tipo, const QString& cnpjEmpresa);

// Empty when the processed document (nfeProc or cteProc) carries a signature that covers its
// information element and verifies with the certificate it embeds, and a protocol that
// authorised it (cStat 100, or 150 out of time) under its own key and, when `chave` is not
// empty, under that key. Otherwise the reason, in the clerk's words.
QString ConfereAssinaturaProtocolo(const QByteArray& xml, const QString& chave = {});

}  // namespace purchase

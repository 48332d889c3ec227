#pragma once
// The document server's answer to a CT-e voiding, read: accepted only when it holds "|102|" and
// neither "EXCEPTION" nor (in any letter case) "REJEICAO". A refused answer gives the text after
// its second comma; an accepted one its protocol (the first word once "|" and ";" are blanks) and
// its return text (what follows the word after the protocol).
#include <QString>

namespace invoicing {

struct RetornoInutilizacao {
    bool aceito = false;
    QString motivoRecusa;
    QString protocolo, retorno;
};

RetornoInutilizacao LeRetornoInutilizacao(const QString& resposta);

}  // namespace invoicing

#pragma once
// What the CT-e entry reads of a CT-e processing document as the transport-management service
// gave it: its layout version and, for the received-document row, its issuer and total.
#include <QString>
#include <QVariant>

namespace freight {

struct LeituraCTe {
    bool valido = false;  // the whole text is well-formed XML
    QString erro;         // why not, in the user's words
    QString versao;       // "versao" of the root element
    // Of infCte's `emit` (CNPJ, 14 digits; xNome) and `vPrest` (vTPrest, a decimal with a point);
    // null when missing or not of that form.
    QVariant cnpjEmitente, nomeEmitente, valorPrestacao;
};

// Reads every byte of the text; never raises.
LeituraCTe LeCTe(const QString& xml);

}  // namespace freight

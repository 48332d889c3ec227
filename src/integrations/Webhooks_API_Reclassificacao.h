#pragma once
// The reclassification webhook: reads the reclassification of one document (its header and
// items, by kind) on the shared session and posts it to the resource "Reclassificacao" of the
// service "QuorvaneWebhooks" through the webhook client, which logs the call on its own session.
#include <QString>

#include "billing/U_Faturamento_Servicos.h"

namespace integrations {

class TReclassificacao : public billing::TReclassificacao {
public:
    // AId_Reclassificacao: the document's id as text (one that is no number reads id 0);
    // AOperacao: "I", "U" or "D" ("operacao" and the log's label; always sent by POST);
    // ATipoReclassificacao: "OP", "NF", "FAT" or "EP"; AJsonRetorno: "N" to have the reply judged.
    // "OK" when posted, when the resource is not enabled or the document has no header; else the
    // text of the failure. Only opening the client's session and the look-up of the resource raise.
    QString Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                 const QString& ATipoReclassificacao, const QString& AJsonRetorno) override;
};

// The billing run's reclassification posts go through this module.
void RegistraReclassificacao();

}  // namespace integrations

#pragma once
// How the webhook client reads a reply of the server (outside input): the member "mensagem"
// taken for "message", the format every reply must keep, and the verdict of a reply that the
// caller asked to have judged.
#include <QString>

namespace integrations {

extern const QString kJsonForaDoPadrao;

// Renames the first quoted "mensagem" to "message"; empty when the reply then holds both
// "status" and "message", else the message of the format check.
QString PreparaRetorno(QString& retorno);

struct TVeredito {
    bool recusado = false;  // the server refused the document, or the reply is no JSON object
    QString texto;          // "OK", the reply itself (no "status" member), or the reason
};
// A prepared reply judged: "OK" for status "OK", the reply itself without a status, a refusal
// with the server's message (the reply when it gives none) for any other status.
TVeredito JulgaRetorno(const QString& retorno);

}  // namespace integrations

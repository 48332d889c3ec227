#pragma once
// What the tax authority answers about a supplier's document, as the purchase side reads it: the
// kit's failures raised, the last element or attribute of an answer, and the document's state.
#include <QString>

namespace purchase {

// The kit answers its failures as "EXCEPTION", the delimiter, the class, the delimiter and the
// message: raised here (rtl::Exception) with the message; any other answer passes.
void ErroDoKit(const QString& resposta, const QString& delimitador);

// The text of the last element named `local` (any prefix) in the document; empty without one,
// or when the text is not XML.
QString UltimoElemento(const QString& documento, const char* local);
// The attribute of the last element named `local`; empty without one.
QString AtributoUltimoElemento(const QString& documento, const char* local, const char* atributo);

// The state of a supplier's NF-e or CT-e by a processed document, its summary, a processed event
// or a status answer. Authorised only on a positive answer (protocol 100 or 150, summary
// situation 1, an event that is no cancellation); cancelled on 101, 135, 151, 155, 653 or
// summary 3 (or a registered cancellation event); denied on 110, 301, 302, 303 or summary 2;
// anything else (not found, misuse, a rejection) is Desconhecida with the answer's code and reason.
struct SituacaoFornecedor {
    enum Estado { Autorizada, Cancelada, Denegada, Desconhecida };
    Estado estado = Desconhecida;
    QString codigo, motivo;
};
SituacaoFornecedor SituacaoDocumentoFornecedor(const QString& documento);

}  // namespace purchase

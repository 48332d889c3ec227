#pragma once
// The readers of the tax authority's answers as the fiscal components hand them on (the XML of
// the NF-e, CT-e and MDF-e answer layouts, bare or inside a SOAP envelope), and the small helpers
// around them. No screen and no database: each reader takes the text and fills the answer records
// of the frame; a text that holds no answer of its kind raises rtl::Exception, so a kit failure or
// a page of another service never reads as an empty answer.
#include <QDateTime>
#include <QString>

#include "frame/U_RetornoSefaz.h"

namespace edoc {

// The state letter of a return code: "A" authorised, "C" cancelled, "P" processing, "G" denied,
// "E" closed, "X" already used elsewhere; "D" (back to typing) for any other code.
QString SefazStatusLetter(const QString& codigoRetorno);
QString SefazStatusLetter(int codigoRetorno);

// Service status (retConsStatServ, retConsStatServCte, retConsStatServMDFe): cStat, xMotivo.
TRetornoManager ParseSefazReturnStatus(const QString& resposta);

// Batch send (retEnviNFe, retEnviCte, retEnviMDFe): cStat, xMotivo and the receipt nRec; the
// synchronous CT-e answer (retCTe) with its protCTe: key, protocol, date and the document's own
// cStat and xMotivo.
TRetornoManager ParseSefazReturnEnvio(const QString& resposta);

// Receipt query (retConsReciNFe, retConsReciCte, retConsReciMDFe): the batch's nRec, cStat,
// xMotivo, cUF, dhRecbto and one record per protocol, in the answer's order; at most
// `quantidadeNotas` of them (the notes the batch held; 0 or less: all).
TRetornoRecibo ParseSefazReturnRecibo(const QString& resposta, int quantidadeNotas);

// One document's query (retConsSitNFe, retConsSitCTe, retConsSitMDFe): the answer's cStat and
// xMotivo, the protocol of authorisation, and the cancellation (retCancNFe, or the cancellation
// event among the document's events).
TRetornoManager ParseSefazReturn(const QString& resposta);

// Event (retEnvEvento, retEventoCTe, retEventoMDFe): the first event's key, cStat, nProt,
// dhRegEvento and xMotivo; the batch's cStat and xMotivo when the authority answered no event.
TRetornoManager ParseSefazReturnEvento(const QString& resposta);

// Number voiding (retInutNFe, retInutCTe): infInut's cStat, dhRecbto, xMotivo and nProt.
TRetornoManager ParseSefazReturnInutilizacao(const QString& resposta);

// An event's date and time as the layouts write it: "yyyy-mm-ddThh:nn:ss" and the state's UTC
// offset ("-03:00"; "-04:00" and "-05:00" in the western states).
QString FormataDataHoraEvento(const QDateTime& dataHora, const QString& uf);

// The text between the first `abertura` and the first `fechamento` after it; empty when either
// is missing.
QString ExtraiValorTag(const QString& texto, const QString& abertura, const QString& fechamento);

}  // namespace edoc

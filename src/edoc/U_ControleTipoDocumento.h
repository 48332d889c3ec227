#pragma once
// The readers of the tax authority's answers (NF-e, CT-e and MDF-e, as the fiscal components hand
// them on or as stored), the table of its return codes and the small date, text and folder helpers
// around them.
//
// Each reader takes the answer's XML text and fills only the fields it names; the rest of the
// record stays empty (`id_documento` 0, `EPEC` false). A reader looks at the document element and
// its children in document order, a later element of the same name overwriting an earlier one,
// and compares names without their namespace prefix. Dates of the authority are stored as
// "dd/mm/yyyy hh:mm:ss" (FormataDataHoraSefaz); return codes go into the record as the code's
// text, which the caller turns into a letter with SefazStatusLetter.
//
// A text that is not well-formed XML raises rtl::Exception with the parser's reason and the
// position where it stopped, before anything is read; a text without a document element (empty,
// or a message of the kit) gives the empty record. None of the readers touches the database.
#include <QDateTime>
#include <QString>

#include "frame/U_RetornoSefaz.h"

namespace edoc {

// The state letter of a return code: "A" authorised, "C" cancelled, "P" processing, "G" denied,
// "E" closed, "X"; "D" (typing) for any other code. A text that is no number is "D".
QString SefazStatusLetter(int cStat);
QString SefazStatusLetter(const QString& cStat);

// Any answer: cStat into `situacao`, xMotivo into `descricaoRetorno`, the text as lines into `XML`.
// It is also the reader of the service-status answers.
TRetornoManager ParseSefazReturnSimples(const QString& resposta);

// A batch or synchronous send answer (retEnviNFe, retEnviCte, retCTe, retMDFe): cStat and xMotivo
// into `situacao`/`descricaoSituacao`, the receipt of infRec, and the key, protocol and date of a
// protCTe or protMDFe.
TRetornoManager ParseSefazReturnLote(const QString& resposta);

// A CT-e event answer, retEventoCTe or retEnvEvento: the event's code, motive, protocol and date.
TRetornoManager ParseSefazReturnEventoCTe(const QString& resposta);

// The general reader of an authorisation, query, cancellation or event answer of any of the three
// documents: the answer's own cStat/xMotivo, the authorisation protocol, and the cancellation
// (or, for an MDF-e, the closing) found among the answer's events.
TRetornoManager ParseSefazReturn(const QString& resposta);

// The NF-e receipt answer: the batch's fields and one record per protNFe, in document order; at
// most `quantidadeNotas` of them when it is above 0 (the notes the batch held).
TRetornoRecibo ParseSefazReturnRecibo(const QString& resposta, int quantidadeNotas = 0);

// A cancellation event answer of an NF-e (retEnvEvento, or one retEvento), a CT-e or an MDF-e.
TRetornoManager ParseSefazReturnEvento(const QString& resposta);

// The answer of a note's cancellation: the query's answer as the general reader gives it; when
// it cannot be read (or tells nothing) and the event's answer carries "135", the event's own
// <infEvento>: nProt, cStat (left in `situacao` as the readers do), xMotivo and dhRegEvento.
// Raises the reader's error otherwise.
TRetornoManager leRetornoCancelamentoNFe(const QString& respostaConsulta, const QString& respostaEvento);

// The number-voiding answer: cStat, dhRecbto, xMotivo and nProt of infInut.
TRetornoManager ParseSefazReturnInutilizacao(const QString& resposta);

// The situation of a supplier's NF-e: a query answer (retConsSitNFe) or the note's summary (resNFe).
TRetornoManager ParseSefazReturnSituacaoNFe(const QString& resposta);

// The authority's "yyyy-mm-ddThh:mm:ss" with or without its zone as "dd/mm/yyyy hh:mm:ss"; empty
// for an empty text.
QString FormataDataHoraSefaz(const QString& dataHora);

// A date and time as the layouts write it: "yyyy-mm-ddThh:mm:ss", then the zone ("-03:00") when
// one is given.
QString FormataDataHoraUTC(const QDateTime& dataHora, const QString& fuso);

// The text after the first `abertura` and the one character behind it (the ">" that callers
// leave out of the marker: "<cStat", "</cStat"), up to the first `fechamento` after it; empty
// when either marker is missing.
QString ExtraiValorTag(const QString& texto, const QString& abertura, const QString& fechamento);

// The last docZip of the distribution answer's loteDistDFeInt, as the authority sent it (the
// compressed document in base64); empty when there is none.
QString ExtraiDocZipDistDFe(const QString& resposta);

// The state's time zone as its events carry it ("-03:00"): `fuso_horario` of velmo_mat.estado on
// the shared connection; empty when the state has no row.
QString RetornaFusoHorarioUF(const QString& pUF);

// The folder for temporary files, with its closing separator.
QString RetornaPastaTemporaria();

}  // namespace edoc

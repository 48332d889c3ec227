#pragma once
// The slip routines of the pre-printed bank forms (form C of the export table): each takes the
// addresses of the caller's fields that hold its slip query and its dot-matrix printer, prints
// one slip a page in its layout and numbers the slips from the query's numero_primeiro_boleto.
// The set-up dialog follows the composing; only once the job went to the printer are the
// titles written, each with its bank number and state "I", and committed one by one. A
// cancelled set-up prints nothing and writes nothing. Errors (a missing column, the database,
// the printer) pass to the caller; titles committed before a failure keep what they got.
// The bank layouts set the page and leave it so on the caller's printer.
namespace platform::db {
class Query;
}
namespace platform::print {
class DotMatrixPrinter;
}

namespace slips {

using CampoConsultaBoleto = platform::db::Query*;
using CampoImpressoraBoleto = platform::print::DotMatrixPrinter*;

void ImprimeBoletosNotaSaidaBancoDoBrasil(CampoConsultaBoleto* consulta, CampoImpressoraBoleto* impressora);
void ImprimeBoletosNotaSaidaBradesco(CampoConsultaBoleto* consulta, CampoImpressoraBoleto* impressora);
void ImprimeBoletosNotaSaidaCredinosp(CampoConsultaBoleto* consulta, CampoImpressoraBoleto* impressora);
void ImprimeBoletosNotaSaidaReal(CampoConsultaBoleto* consulta, CampoImpressoraBoleto* impressora);
// Prints in the caller's page settings and default pitch, and prints no bank number.
void ImpressaoBoletoWeskal(CampoConsultaBoleto* consulta, CampoImpressoraBoleto* impressora);

}  // namespace slips

#pragma once
// The conference report of the NF-e records handed to a web emitter: one page per record, its
// bills in the group header and its items in the detail, each re-read for the record printed.
#include "platform/db/DataSet.h"
#include "platform/print/Report.h"

namespace invoicing::nfe {

struct DadosConferencia {
    platform::db::Query notas;   // the records under key 2
    platform::db::Query itens;   // parameter NOTA
    platform::db::Query fatura;  // parameter NOTA
    DadosConferencia();
};

// Lays the report out over the three queries; its BeforePrint reopens the records. The logo goes
// into the page header once.
void MontaRelatorioConferencia(platform::print::Relatorio& r, DadosConferencia& d, const QImage& logotipo);

}  // namespace invoicing::nfe

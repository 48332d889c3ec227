#pragma once
// The conference report of NF-e records: one page per record, its bills in the group header and its
// items in the detail, each re-read for the record printed. The web emitter hands its records over
// under key 2; the e-document panels print the notes under key 5 with a title of three labels.
#include "platform/db/DataSet.h"
#include "platform/print/Report.h"

namespace velmo {

struct DadosConferencia {
    platform::db::Query notas;   // the records under the key (:CHAVE)
    platform::db::Query itens;   // parameter NOTA
    platform::db::Query fatura;  // parameter NOTA
    // soDuplicatasComValor: the bills of value zero are left out.
    explicit DadosConferencia(int chave = 2, bool soDuplicatasComValor = false);
};

// Lays the report out over the three queries; its BeforePrint reopens the records. The logo goes
// into the page header ("ppImage2"), shown only when it is not empty.
void MontaRelatorioConferencia(platform::print::Relatorio& r, DadosConferencia& d, const QImage& logotipo);

// The three title labels of the page header ("Documento", "para", "Conferência" and the like).
void TitulosConferencia(platform::print::Relatorio& r, const QString& l1, const QString& l2, const QString& l3);

}  // namespace velmo

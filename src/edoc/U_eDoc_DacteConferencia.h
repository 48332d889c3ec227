#pragma once
// The CT-e conference report of both e-document panels: DacteConferencia for the CT-e under
// selection key 5 and ppRCT, the same layout, for the CT-e of manual categories under key 25.
// Each CT-e starts a page; the header counts the sheets on the panel's counter.
#include <QObject>

#include "platform/db/DataSet.h"
#include "platform/print/Report.h"

namespace edoc {

class RelatorioDacteConferencia : public QObject {
public:
    // folha: the panel's sheet counter; it outlives the report.
    RelatorioDacteConferencia(QObject* dono, int& folha);

    platform::db::Query Q_DacteConferencia, Q_DocDacte, Q_ServicoDacte, Q_DacteTransportador;
    platform::print::Relatorio DacteConferencia, ppRCT;

    // The CT-e of key 5 (manual false) or 25 (true) on the screen; false when there is none.
    bool visualiza(bool manual);

    // Band handlers.
    void ppHeaderBand1BeforePrint(platform::print::Relatorio& r);
    void ppDetailBand6BeforePrint(platform::print::BandaRelatorio& linha);
    // The carrier rows of the current CT-e.
    void ppDetailBand4BeforePrint();
    void Q_DacteConferenciaAfterOpen(platform::db::DataSet& ds);

private:
    void monta(platform::print::Relatorio& r);
    int& folha_;
    // The counter when the report was asked for: each generation of its pages starts there.
    int folhaInicial_ = 0;
    bool logo_ = false;
};

}  // namespace edoc

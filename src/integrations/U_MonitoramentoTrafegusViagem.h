#pragma once
// The Trafegus trip of a load (TTrafegus::InserirViagem): one JSON document built from the load,
// its vehicle and driver, the company as origin, the delivery places in loading order with their
// authorised CT-e and the notes each covers, and the last delivery as destination; posted to the
// platform, whose trip id is stored on the load with the monitoring state 1.
//
// Also the e-document panels' step after a batch: every listed load that follows its trip on
// the platform gets the trip-monitoring screen's send, unseen, its lines in the panel's log.
#include <QByteArray>

#include "integrations/U_MonitoramentoViagens.h"

namespace edoc {
class TPainelEDoc;
}

namespace integrations {

// The trip document of the work's load (indented). Forecasts come from the local clock
// (rtl::Now): the start in 600 seconds, the end in 24 hours. Database failures raise.
QByteArray DocumentoViagemTrafegus(TMonitoramentoViagens& m);

// The panel's step for the loads of selection key 14: each one with monitoring on, no note still
// waiting ("G") and the state "P" or 0 is sent for the company; a load's failure is a red line
// and the next load is handled.
void integrarMonitoramentoViagem(edoc::TPainelEDoc& painel, qint64 empresa);

// Puts integrarMonitoramentoViagem in both panels' hooks for the companies on Trafegus.
void RegistraMonitoramentoViagemPainel();

}  // namespace integrations

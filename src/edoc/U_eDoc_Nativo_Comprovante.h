#pragma once
// The in-process panel's own reports, made on first use and kept with the panel: the CT-e
// conference report (RelatorioDacteConferencia), the delivery
// receipts (ppComprovante: one page per `linhas` item lines of each note, the note's titles,
// totals and payment acknowledgement, the traceability of the batches sold), the stub list
// (ppCanhotos) and the freight letter (ppCartaFrete). Reports sent to the printer go, without a
// print dialog, to `impressora` (the system's default printer).
#include <QObject>
#include <QPrinter>

#include "edoc/U_eDoc_DacteConferencia.h"
#include "platform/db/DataSet.h"
#include "platform/print/Report.h"

namespace edoc {

class TF_eDoc_Nativo;

class RelatoriosNativo : public QObject {
    Q_OBJECT
public:
    explicit RelatoriosNativo(TF_eDoc_Nativo& painel);

    RelatorioDacteConferencia dacte;
    platform::db::Query Q_ComprovanteQuebra, Q_Comprovante, Q_ComprovanteTitulos, Q_ComprovanteTotal,
        Q_ComprovanteRastreabilidade;
    platform::db::Query Q_Canhotos;
    platform::db::Query Q_CartaFrete, Q_CartaFreteImpressa;
    platform::print::Relatorio ppComprovante, ppCanhotos, ppCartaFrete;
    QPrinter impressora{QPrinter::HighResolution};

    // On screen (the shared preview) or on `impressora`.
    void emite(platform::print::Relatorio& r, bool visualiza);

    // Band handlers.
    void ppDetailBand8BeforePrint();
    void ppTitleBand4BeforePrint();
    void ppDetailBand10AfterPrint(platform::print::BandaRelatorio& linha);
    void ppGroupFooterBand4BeforePrint();
    void ppSummaryBand5BeforePrint(platform::print::BandaRelatorio& sumario);
    void ppSummaryBand5AfterPrint();
    void ppGroupHeaderBand7BeforePrint();
    void Q_CanhotosAfterOpen(platform::db::DataSet& ds);

    // The height the receipt's group footer starts from on each page, in report units (1.8954 in).
    static constexpr double kAlturaRodapeComprovante = 1.8954 * 96;
    // The three copies of the letter carry "Sem Valor" (reprints that are not recorded).
    bool cartaSemValor = false;
    // Per letter: the notices by CIOT, then the issuer's header rule.
    void ppCartaFreteBeforePrint();
    void exibirDadosEmitenteCartaFrete(bool exibir);

private:
    void montaComprovante();
    void montaCanhotos();
    void montaCartaFrete();
    platform::print::ElementoRelatorio* elementoCarta(const QString& nome);
    // The issuer block of the three copies and the labels the header rule shows or hides.
    QStringList emitenteCarta_;
    TF_eDoc_Nativo& p_;
    bool viaImpressa_ = false;
    // What the copy label was when the report was asked for: each generation of its pages (the
    // preview makes them again) starts from there.
    bool viaInicial_ = false;
    bool logoRastreabilidade_ = false;
};

// The entry notes of the letters of the CT-e under the selection key given, each in a transaction
// of its own: a printed letter that has its note already is skipped; a failure stops there with
// the database's reason, the notes made before kept.
void geraNotaEntradaCartaFrete(int chave);

// Fills the panel's receipt and CT-e conference hooks; called at the library's start-up.
void RegistraComprovantesNativo();

}  // namespace edoc

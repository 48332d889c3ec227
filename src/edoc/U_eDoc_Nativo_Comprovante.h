#pragma once
// The e-document panels' own reports, made on first use and kept with the panel (the in-process
// one and the document-server one alike): the CT-e
// conference report (RelatorioDacteConferencia), the delivery
// receipts (ppComprovante: one page per `linhas` item lines of each note, the note's titles,
// totals and payment acknowledgement, the traceability of the batches sold), the stub list
// (ppCanhotos) and the freight letter (ppCartaFrete). Reports sent to the printer go, without a
// print dialog, to `impressora` (the system's default printer).
#include <functional>

#include <QObject>
#include <QPrinter>

#include "edoc/U_eDoc_DacteConferencia.h"
#include "platform/db/DataSet.h"
#include "platform/print/Report.h"

namespace platform::ui {
class Form;
}

namespace edoc {

class TF_eDoc;
class TF_eDoc_Nativo;

class RelatoriosNativo : public QObject {
    Q_OBJECT
public:
    explicit RelatoriosNativo(TF_eDoc_Nativo& painel);
    explicit RelatoriosNativo(TF_eDoc& painel);

    RelatorioDacteConferencia dacte;
    platform::db::Query Q_ComprovanteQuebra, Q_Comprovante, Q_ComprovanteTitulos, Q_ComprovanteTotal,
        Q_ComprovanteRastreabilidade;
    platform::db::Query Q_Canhotos;
    platform::db::Query Q_CartaFrete, Q_CartaFreteImpressa;
    platform::print::Relatorio ppComprovante, ppCanhotos, ppCartaFrete;
    QPrinter impressora{QPrinter::HighResolution};

    // On screen (the shared preview) or on `impressora`.
    void emite(platform::print::Relatorio& r, bool visualiza);

    // The actions both panels run the same way on their own selection.
    // The receipt dialog for the selected notes; a blocked note (not issued, normal emission,
    // of a category with fiscal validity) stops it with a warning.
    void btnComprovanteClick();
    // The receipts of the notes under key 1, `linhas` item lines a page, on screen or printer.
    void imprimeComprovante(int linhas, bool Visualiza);
    // The stub list of the selected notes (filed under key 13).
    void imprimeRelacaoCanhotos(bool visualiza);
    // The conference report of the CT-e under key 5 (manual false) or 25 (true), on screen.
    void previewDacteConferencia(bool manual);
    // The freight letters of the ticked CT-e: first prints, then the reprints for the users
    // allowed to make them; p_imprimir false shows the preview. The buttons are off meanwhile.
    void imprimeCartaFrete(bool p_imprimir);
    // The letters under key 5 reprinted: the users listed for reprints are asked (draft or a
    // recorded second copy), the others get copies marked "Sem Valor".
    void reimprimirCartaFrete(bool p_imprimir);
    void imprimirCartaFreteImpressa(bool p_imprimir);
    // A documents run starts: letters printed before it are not its own.
    void iniciaExecucaoCartas();
    // The entry notes of the letters of the last letter print (none when the run printed no
    // letter): every first print goes to the package, a reprint only while its letter has no
    // note. A refusal stops at that letter with its reason, the notes before it kept.
    void geraNotaEntradaCartaFrete();

    // Band handlers.
    void ppDetailBand8BeforePrint();
    void ppTitleBand4BeforePrint();
    void ppDetailBand10AfterPrint(platform::print::BandaRelatorio& linha);
    void ppGroupFooterBand4BeforePrint();
    void ppSummaryBand5BeforePrint(platform::print::BandaRelatorio& sumario);
    void ppSummaryBand5AfterPrint();
    void ppGroupHeaderBand7BeforePrint();
    void Q_CanhotosAfterOpen(platform::db::DataSet& ds);
    // The company logo of the stub list, read once for the panel.
    void ppRelatorioBeforePrint();
    // The company logo on the three copies of the letter, once a report.
    void ppDetailBand7BeforePrint();

    // The height the receipt's group footer starts from on each page, in report units (1.8954 in).
    static constexpr double kAlturaRodapeComprovante = 1.8954 * 96;
    // The three copies of the letter carry "Sem Valor" (reprints that are not recorded).
    bool cartaSemValor = false;
    // Per letter: the notices by CIOT, then the issuer's header rule.
    void ppCartaFreteBeforePrint();
    void exibirDadosEmitenteCartaFrete(bool exibir);

private:
    // What the reports use of the panel that owns them.
    RelatoriosNativo(platform::ui::Form& painel, int& folhaDacte, std::function<platform::db::Query*()> selecionarNFe,
                     std::function<platform::db::Query*()> notasSelecionadas, std::function<platform::db::Query*()> selecionarCTe, std::function<void(bool)> habilitaBotoes,
                     std::function<platform::db::DataSet*()> parametrosVendas);
    void montaComprovante();
    void montaCanhotos();
    void montaCartaFrete();
    platform::print::ElementoRelatorio* elementoCarta(const QString& nome);
    // The issuer block of the three copies and the labels the header rule shows or hides.
    QStringList emitenteCarta_;
    platform::ui::Form& painel_;
    std::function<platform::db::Query*()> selecionarNFe_, notasSelecionadas_, selecionarCTe_;
    std::function<void(bool)> habilitaBotoes_;
    std::function<platform::db::DataSet*()> parametrosVendas_;
    bool viaImpressa_ = false;
    // What the copy label was when the report was asked for: each generation of its pages (the
    // preview makes them again) starts from there.
    bool viaInicial_ = false;
    bool logoRastreabilidade_ = false, logoCarta_ = false, logoCanhotos_ = false;
};

// One emission of a letter (its own key from the emissions' sequence).
void registrarEmissaoCartaFrete(long long sequencial_carta_frete);
// Whether the company's letters follow the header rule.
bool verificarCabecalhoCartaFrete(long long codigo_empresa);
// `gera_doc_sem_validade_fiscal` of the order category of the note's outgoing note.
int geraDocSemValidadeFiscal(long long id_nota_fiscal);

// The entry notes of the letters a print listed: every letter of its first prints goes to the
// package, a reprinted one only while it has no note (either list may be closed: none of it).
// Each letter in its own transaction unless the caller's is open; a refusal stops at that letter
// with its reason, the notes before it kept.
void geraNotaEntradaCartaFrete(platform::db::DataSet* primeiras, platform::db::DataSet* reimpressas);

// Fills the panel's receipt and CT-e conference hooks; called at the library's start-up.
void RegistraComprovantesNativo();

}  // namespace edoc

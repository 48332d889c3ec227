#pragma once
// What both e-document panels (in-process issuing and the document server) show the slip
// service and the billing run: the NF-e and NFS-e pages and the progress log.
#include <QString>

#include <vector>

#include "platform/ui/Controls.h"

namespace edoc {

class BoletosPainel;
struct AbaMarcavel;

// A TColor value (0x00BBGGRR): 255 is red, 32768 green, 0 black.
using TColor = int;
inline constexpr TColor clBlack = 0;
inline constexpr TColor clRed = 255;
inline constexpr TColor clGreen = 32768;

class TPainelEDoc {
public:
    virtual ~TPainelEDoc() = default;

    platform::ui::PageControl* pcDocumentos = nullptr;
    platform::ui::TabSheet* TabSheetNFe = nullptr;
    platform::ui::TabSheet* TabSheetNFSe = nullptr;
    // The selection bar under the lists ("Panel4": select all, none, invert and the hidden
    // spreadsheet export) and the progress box with its memo, made with the panel
    // (montaSelecaoEProgresso).
    platform::ui::Panel* Panel4 = nullptr;
    platform::ui::SpeedButton *b_SelecionarTodos = nullptr, *b_DesmarcarTodos = nullptr, *b_InverterSelecao = nullptr,
                              *btnExportaRomaneioExcel = nullptr;
    platform::ui::GroupBox* GroupBoxProgresso = nullptr;
    platform::ui::Memo* RichProgresso = nullptr;
    // What a cattle order's or a note's entry found for the cancellation check: the slaughter
    // reckoning closed, the order's ICMS guides; false outside one entry (FlagsEntrada).
    bool V_ValidaSigSifApuracaoFechamentoAbate = false, V_ExistGuiaRecolhimento = false;
    // The strip under the NF-e list with a cancelled note's protocol (montaGrupoCancelamento).
    platform::ui::GroupBox* GroupCancelamento = nullptr;
    platform::ui::Label* lblCancelamento = nullptr;
    // The online slips of the tab shown (U_PainelEDoc_Boletos), made with the panel.
    BoletosPainel* Boletos = nullptr;

    // "Selecionar Todos", "Desmarcar Todos" and "Inverter Seleção": the list of the tab shown,
    // of the panel's table of tickable tabs (wired by montaSelecaoEProgresso).
    void b_SelecionarTodosClick(QObject* sender);
    void b_DesmarcarTodosClick(QObject* sender);
    void b_InverterSelecaoClick(QObject* sender);
    // None for a panel without lists.
    virtual std::vector<AbaMarcavel> abasMarcaveis();

    // Appends the text as one line of the log, in the colour.
    virtual void exibirLog(const QString& texto, TColor cor) = 0;
    // The page is the one the panel shows (its tab visible and active).
    bool PaginaVisivel(const platform::ui::TabSheet* pagina) const {
        return pagina && pcDocumentos && pagina->TabVisible() && pcDocumentos->ActivePage() == pagina;
    }
    // The panel's window is on the screen.
    virtual bool Exibindo() const = 0;
    // An expired certificate named in a status answer: shown where the panel shows its
    // communication failures (hidden again otherwise), true.
    virtual bool verificarCertificadoVencido(const QString& resposta) {
        return resposta.toUpper().contains(QLatin1String("CERTIFICADO VENCIDO EM"));
    }
};

}  // namespace edoc

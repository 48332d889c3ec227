#pragma once
// The dot-matrix printer's set-up and preview windows. They are modal screens of the dialog
// service, so a test's script answers them as it answers any other screen.
#include <functional>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

class QSpinBox;

namespace platform::print {

class DotMatrixPrinter;

// Printer, port, copies and whether to preview before printing; OK keeps them, Cancel doesn't.
class SetupImpressoraMatricial : public platform::ui::Form {
public:
    SetupImpressoraMatricial(platform::ui::Form* owner, DotMatrixPrinter& impressora);
    platform::ui::Edit* E_Impressora;
    platform::ui::Edit* E_Porta;
    QSpinBox* SE_Copias;
    platform::ui::CheckBox* CB_Preview;
    platform::ui::Button* B_OK;
    platform::ui::Button* B_Cancelar;
};

// The job's pages as the printer will print them; Imprime sends them (when the options allow).
class PreviewImpressoraMatricial : public platform::ui::Form {
public:
    PreviewImpressoraMatricial(platform::ui::Form* owner, DotMatrixPrinter& impressora, std::function<void()> imprimir);
    platform::ui::Button* B_Anterior;
    platform::ui::Button* B_Proxima;
    platform::ui::Button* B_Imprime;
    platform::ui::Button* B_Sair;
    platform::ui::Label* L_Status;
    int PaginaAtual() const { return atual_ + 1; }

private:
    void mostra(int n);
    DotMatrixPrinter& imp_;
    std::function<void()> imprimir_;
    QLabel* pagina_ = nullptr;
    int atual_ = 0;
};

}  // namespace platform::print

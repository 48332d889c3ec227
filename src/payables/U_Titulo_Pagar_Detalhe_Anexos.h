#pragma once
// The line dialog of one attachment: the file picked in the file chooser (its full path kept in
// arquivoAnexado, its name without folder written into NOME_ARQUIVO of the opener's row) and the
// description. The opener's handlers number, check and store the row and its content.
#include "frame/C_DetailGrid5.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"

namespace payables {

// What the two attachment dialogs share; each names its own controls.
class TDialogoAnexo : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    struct Nomes {
        const char* objeto;
        const char* titulo;
        const char* arquivo;
        const char* rotuloArquivo;
        const char* descricao;
        const char* rotuloDescricao;
    };
    TDialogoAnexo(Form* owner, const Nomes& nomes);

    // The full path of the file chosen since the dialog was last shown; empty when none was.
    QString arquivoAnexado;
    platform::ui::DataSource* DS_Anexo;
    platform::ui::Label *lblArquivo, *lblDescricao;
    platform::ui::DBEdit* edtArquivo;
    platform::ui::SpeedButton* B_Anexo;
    platform::ui::DBMemo* edtDescricao;

    void FormShow(QObject* sender) override;
    void B_AnexoClick(QObject* sender);
    void edtArquivoKeyDown(QObject* sender, int& key);
    void B_NovoClick(QObject* sender) override;
    // The save; a save that fails keeps the chosen file for the next try.
    void Grava() override;
};

class TF_Titulo_Pagar_Detalhe_Anexos : public TDialogoAnexo {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos(Form* owner = nullptr);
};

// The attachment dialog and the viewer of a purchase note's attachments, by their class names.
void RegistraAnexosTituloPagar();

}  // namespace payables

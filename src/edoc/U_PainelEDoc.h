#pragma once
// The two e-document panels (in-process issuing and the document server), as far as the slip
// service and the billing run use them: the NF-e and NFS-e pages and the progress log. The
// issuing itself fills them in later.
#include <QString>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace edoc {

// A TColor value (0x00BBGGRR): 255 is red.
using TColor = int;
inline constexpr TColor clRed = 255;

class TPainelEDoc : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TPainelEDoc(Form* owner, const QString& nome, const QString& titulo);

    platform::ui::PageControl* pcDocumentos;
    platform::ui::TabSheet* TabSheetNFe;
    platform::ui::TabSheet* TabSheetNFSe;
    platform::ui::Memo* mmLog;

    // Appends the text as one line of the log, in the colour.
    void exibirLog(const QString& texto, TColor cor);
    // The page is the one the panel shows (its tab visible and active).
    bool PaginaVisivel(const platform::ui::TabSheet* pagina) const;
    // The panel's window is on the screen.
    bool Exibindo() const { return isVisible(); }
};

class TF_eDoc_Nativo : public TPainelEDoc {
    Q_OBJECT
public:
    explicit TF_eDoc_Nativo(Form* owner = nullptr);
};

class TF_eDoc : public TPainelEDoc {
    Q_OBJECT
public:
    explicit TF_eDoc(Form* owner = nullptr);
};

extern platform::ui::GlobalForm<TF_eDoc_Nativo> F_eDoc_Nativo;
extern platform::ui::GlobalForm<TF_eDoc> F_eDoc;

// The panel whose log takes the lines of a run: the document-server panel when it exists, else
// the in-process one; null when neither exists.
TPainelEDoc* PainelLog();

}  // namespace edoc

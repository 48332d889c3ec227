#pragma once
// TF_NFe: hands a list of notes of one kind to the NF-e emitter outside the library. For a web
// emitter the notes' NF-e records go under key 2, the conference report shows them and the user
// may open the emitter's page; for a text emitter every note is written into one pipe-delimited
// text file in the company's folder and archived, and the notes that got no text are listed.
#include <QString>

#include <array>

#include "invoicing/U_NFe_Arquivo.h"
#include "invoicing/U_NFe_Relatorio.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

class QProgressBar;

namespace invoicing {

// The notes' sequential keys (outgoing or incoming by kind), from the first.
using TNronf = std::array<qint64, nfe::kMaxNotas>;

class TF_NFe : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_NFe(platform::ui::Form* owner = nullptr);

    QProgressBar* GaugeProgressao;
    platform::ui::Label* lblBuscandoNFs;
    platform::ui::Label* lblMontandoNFe;
    platform::ui::Label* lblGravandoNFe;
    platform::print::Relatorio* Relatorio;

    // One hand-off of the first `count` notes of `nronf`, of kind `tpnf`. `nfini`: the first
    // number of kind "F" in homologation (-1 none); `funcaoEmissor` 1 runs interactively (the
    // window shows, the conference report may follow). Refuses more than 200 notes and a kind it
    // cannot read before anything is written; a failing step raises rtl::Exception with the
    // step's message, a carriage return and the cause, leaving the archive rows of the notes done
    // before. Opens no transaction: its rows go in the session's state as the caller left it.
    // Closes the window at the end; the caller releases it.
    void gerarNFe(const TNronf& nronf, int count, const QString& tpnf, qint64 nfini, int funcaoEmissor);

private:
    void mostraEtapa(platform::ui::Label* anterior, platform::ui::Label* atual);
    // The conference report of the records under key 2; how many records it showed.
    int mostraConferencia();

    nfe::DadosConferencia conferencia_;
    bool relatorioMontado_ = false;
};

extern platform::ui::GlobalForm<TF_NFe> F_NFe;

}  // namespace invoicing

#pragma once
// The notes for which no NF-e file was generated.
#include <array>
#include <vector>

#include "platform/ui/Controls.h"

class QTableWidget;

namespace velmo {

// One row: the note's identifier, "Nota: n", "Série: s", "Destinatário: name", read 1-based as
// [1] .. [4] by the callers. A list of any length, not a fixed number of rows.
using TMnota = std::vector<std::array<QString, 4>>;

class TF_NFe_Msg : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_NFe_Msg(platform::ui::Form* owner = nullptr);
    platform::ui::Label* Label1;
    QTableWidget* StringGrid1;
    platform::ui::Button* BitBtn_Ok;
    platform::ui::Button* BitBtn_Dica;
    platform::ui::Panel* Panel_Dica;
    platform::ui::Memo* Memo_Dica;

    void preencher_grid(const TMnota& mtx_nota, short mtx_linha);
    void FormShow(QObject* sender);
    void BitBtn_OkClick(QObject* sender);
    void BitBtn_DicaClick(QObject* sender);
};

extern platform::ui::GlobalForm<TF_NFe_Msg> F_NFe_Msg;

}  // namespace velmo

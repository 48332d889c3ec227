#pragma once
// TF_Numero_Nota: the number of the first pre-printed form of a reprint. It shows the proposed
// number of the invoiced-notes screen and hands back the typed one as text, whichever button
// closes it; `ok` says whether "&OK" did.
#include "frame/NumEdit.h"
#include "frame/U_FiltroGlobal.h"

namespace invoicing {

class TF_Numero_Nota : public velmo::TFilter {
    Q_OBJECT
public:
    explicit TF_Numero_Nota(Form* owner = nullptr);
    platform::ui::Label* Label1;
    velmo::TNumEdit* CurrencyEdit1;
    bool ok = false;

    void FormShow(QObject* sender);
    void B_OKClick(QObject* sender) override;
    void B_CancelaClick(QObject* sender) override;
};

// TF_Faturamento_Mensagem: a note's value that its receivable titles do not add up to. With
// "&Sim" shown the user may go on; `confirma` says he did.
class TF_Faturamento_Mensagem : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_Faturamento_Mensagem(Form* owner = nullptr);
    platform::ui::Panel* Panel1;
    platform::ui::Label *Label1, *Label2;
    platform::ui::Button *BitBtn3, *BitBtn2;
    bool confirma = false;

    void BitBtn3Click(QObject* sender);
    void BitBtn2Click(QObject* sender);
    void FormKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
};

}  // namespace invoicing

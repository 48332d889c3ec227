#pragma once
// The body observation of the notes selected on the invoiced-notes screen: replaced by the text
// ("Sobrepor") or extended with a blank and the text ("Acrescentar"), on generated notes only,
// all in one transaction. Created by that screen for one use.
#include <QRadioButton>

#include "frame/U_FiltroGlobal.h"
#include "platform/ui/Controls.h"

namespace invoicing {

class TF_AtualizaObservacaoNota : public velmo::TFilter {
    Q_OBJECT
public:
    explicit TF_AtualizaObservacaoNota(Form* owner = nullptr);

    platform::ui::GroupBox* GroupBox1;
    platform::ui::Memo* Memo1;
    platform::ui::Label* Label1;
    QRadioButton *AdrockRadioButton1, *AdrockRadioButton2;

    void FormShow(QObject* sender);
    void B_OKClick(QObject* sender) override;
};

extern platform::ui::GlobalForm<TF_AtualizaObservacaoNota> F_AtualizaObservacaoNota;

}  // namespace invoicing

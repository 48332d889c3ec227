#pragma once
// The error form and the translation of messages.
#include <exception>

#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"

namespace velmo {

class TF_Erro : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_Erro(platform::ui::Form* owner = nullptr);
    platform::ui::Memo* Memo1;
    platform::ui::SpeedButton* SpeedButton1;
    platform::ui::PopupMenu* PopupMenu1;
    platform::ui::MenuItem* Fechar1;
    platform::ui::MenuItem* Copiarinformaestcnicas1;
    platform::ui::Label* Image1;
    platform::ui::Label* Image2;
    platform::db::Query* Query1;
    QString sMensagemTecnica;

    // The application's exception handler.
    void Translate(QObject* sender, const std::exception& e);
    void SpeedButton1Click(QObject* sender);
    void Copiarinformaestcnicas1Click(QObject* sender);

protected:
    void contextMenuEvent(QContextMenuEvent*) override;
};

extern platform::ui::GlobalForm<TF_Erro> F_Erro;

// The database's wording of a message; the text itself when the package gives nothing.
QString TraduzMensagem(const QString& texto);

}  // namespace velmo

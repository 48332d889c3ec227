#pragma once
// What the return order entry's units share: a one-off statement with its values bound, a refusal
// that shows its message and aborts, and a field painted by its enabled state.
#include <initializer_list>
#include <utility>

#include <QVariant>
#include <QWidget>

#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace invoicing::retorno {

struct ConsultaRetorno : platform::db::Sql {
    ConsultaRetorno(const char* sql, std::initializer_list<std::pair<const char*, QVariant>> vinculos)
        : platform::db::Sql(QString::fromUtf8(sql)) {
        for (auto& [nome, valor] : vinculos) Bind(nome, valor);
    }
};

[[noreturn]] inline void recusaRetorno(const QString& mensagem, platform::ui::MsgDlgType tipo) {
    platform::ui::MessageDlg(mensagem, tipo, platform::ui::mbOK);
    rtl::Abort();
}

inline void pintaRetorno(QWidget* w, bool habilitado) {
    w->setEnabled(habilitado);
    platform::ui::SetColor(w, habilitado ? platform::ui::clWindow() : platform::ui::clMenu());
}

}  // namespace invoicing::retorno

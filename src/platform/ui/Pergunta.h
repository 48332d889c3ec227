#pragma once
// A yes/no question of a screen, written once instead of in every unit.
#include <QString>

#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

namespace platform::ui {

// The question in a confirmation dialog with Yes and No: true when the answer is Yes.
inline bool Confirma(const QString& pergunta) { return MessageDlg(pergunta, MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes; }

}  // namespace platform::ui

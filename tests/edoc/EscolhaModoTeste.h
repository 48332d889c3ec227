#pragma once
// The clerk's pick of an emission mode on either panel: the text chosen in the real list, the
// panel's question answered as told. What the panel shows after the answer (its success or
// refusal message) is for `depois` to expect, after the question in the script.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

namespace modoteste {

inline const QString kPerguntaModo = QStringLiteral("Deseja realmente mudar o Modo de Transmissão?");

// Picks `modo` (its text as the list shows it) and answers the question with `resposta`.
inline void escolheModo(platform::ui::DialogScript& script, platform::ui::ComboBox& lista, const QString& modo,
                        int resposta = platform::ui::mrNo, const std::function<void()>& depois = {}) {
    const int item = lista.Items().indexOf(modo);
    ASSERT_GE(item, 0) << lista.Items().join(u',').toStdString();
    script.Expect(QStringLiteral("MessageDlg"), kPerguntaModo, resposta);
    if (depois) depois();
    ASSERT_TRUE(lista.Choose(item)) << modo.toStdString();
    EXPECT_TRUE(script.Done()) << modo.toStdString();
}

// Picks `modo` and confirms: the server panel asks the fake server for the change and shows its
// success, as for every document there.
inline void aceitaModo(platform::ui::DialogScript& script, platform::ui::ComboBox& lista, const QString& modo) {
    escolheModo(script, lista, modo, platform::ui::mrYes, [&] {
        script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Modo de Emissão alterado com sucesso para"), platform::ui::mrOk);
    });
}

}  // namespace modoteste

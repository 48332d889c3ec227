#pragma once
// The e-document panel's progress lines as the clerk sees them: each line's text and colour
// (0x00BBGGRR, black for an empty line).
#include <gtest/gtest.h>

#include <QColor>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>
#include <utility>
#include <vector>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_Nativo.h"
#include "frame/U_VELMO.h"
#include "platform/ui/Dialogs.h"

namespace integrationstest {

inline std::vector<std::pair<QString, edoc::TColor>> linhasPainel(platform::ui::Memo* memo) {
    std::vector<std::pair<QString, edoc::TColor>> out;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
        edoc::TColor cor = edoc::clBlack;
        if (b.begin() != b.end()) {
            const QColor c = b.begin().fragment().charFormat().foreground().color();
            cor = c.red() | (c.green() << 8) | (c.blue() << 16);
        }
        out.push_back({b.text(), cor});
    }
    return out;
}
inline std::vector<std::pair<QString, edoc::TColor>> linhasPainel(edoc::TF_eDoc_Nativo& p) { return linhasPainel(p.RichProgresso); }

// One of the two panels opened on load `romaneio` (its list gives the company), the step run on
// it, and the lines it showed; an untouched memo gives none. The in-process one is opened through
// its entry for a load, as the billing screen does, and the step runs while it is up.
inline std::vector<std::pair<QString, edoc::TColor>> linhasDoPasso(platform::ui::DialogScript& script, bool servidor, long long romaneio,
                                                                     const std::function<void(edoc::TF_eDoc&)>& noServidor,
                                                                     const std::function<void(edoc::TF_eDoc_Nativo&)>& noNativo) {
    velmo::LimpaClausulaIn(14);
    velmo::InsereClausulaInNumeros(14, QList<long long>{romaneio});
    std::vector<std::pair<QString, edoc::TColor>> l;
    if (servidor) {
        auto* painel = platform::ui::Form::Create<edoc::TF_eDoc>(nullptr);
        painel->Q_Romaneio->Close();
        painel->Q_Romaneio->Open();
        noServidor(*painel);
        l = linhasPainel(painel->RichProgresso);
        painel->Free();
    } else {
        auto* painel = platform::ui::Form::Create<edoc::TF_eDoc_Nativo>(nullptr);
        edoc::F_eDoc_Nativo = painel;
        bool visto = false;
        script.ExpectModal("F_eDoc_Nativo", [&](platform::ui::Form& f) {
            visto = true;
            noNativo(*painel);
            l = linhasPainel(*painel);
            f.Close();
        });
        painel->gerenciarRomaneio();
        EXPECT_TRUE(visto);
        painel->Free();
    }
    if (l.size() == 1 && l.front().first.isEmpty()) l.clear();
    return l;
}

}  // namespace integrationstest

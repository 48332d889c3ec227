#pragma once
// The e-document panel's progress lines as the clerk sees them: each line's text and colour
// (0x00BBGGRR, black for an empty line).
#include <QColor>
#include <QTextBlock>
#include <QTextDocument>

#include <utility>
#include <vector>

#include "edoc/U_eDoc_Nativo.h"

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

}  // namespace integrationstest

#include "platform/ui/LinhaLog.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace platform::ui {

void AcrescentaLinhaLog(Memo& memo, int& revisao, const QString& texto, const QColor& cor, bool negrito) {
    QTextCharFormat formato;
    formato.setForeground(cor);
    formato.setFontWeight(negrito ? QFont::Bold : QFont::Normal);
    QTextDocument* doc = memo.document();
    QTextCursor c(doc);
    c.movePosition(QTextCursor::End);
    if (!doc->isEmpty() || (revisao >= 0 && doc->revision() == revisao)) c.insertBlock();
    c.insertText(texto, formato);
    revisao = doc->revision();
    static const char kRolagem[] = "velmo_rolagem_pendente";
    if (!memo.property(kRolagem).toBool()) {
        memo.setProperty(kRolagem, true);
        QTimer::singleShot(0, &memo, [m = &memo] {
            m->setProperty(kRolagem, false);
            m->moveCursor(QTextCursor::End);
        });
    }
    if (PodeFocar(&memo)) memo.setFocus();
}

}  // namespace platform::ui

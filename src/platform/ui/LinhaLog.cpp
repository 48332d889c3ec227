#include "platform/ui/LinhaLog.h"

#include <QAbstractTextDocumentLayout>
#include <QSignalBlocker>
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
    {
        // The new block and its text as one change, which the memo's layout only marks; the memo
        // hears of it with the scroll below, and then lays out just the lines it shows. Told of
        // every line at once, it laid out each of them, most of a long run's time.
        const QSignalBlocker calado(doc->documentLayout());
        // Placed inside the change: a cursor moved outside one lays out the line it lands on.
        // (Asked before the change begins: beginning one counts as a revision.)
        const bool abaixo = !doc->isEmpty() || (revisao >= 0 && doc->revision() == revisao);
        QTextCursor c(doc);
        c.beginEditBlock();
        c.setPosition(doc->characterCount() - 1);
        if (abaixo) c.insertBlock();
        c.insertText(texto, formato);
        c.endEditBlock();
    }
    revisao = doc->revision();
    static const char kRolagem[] = "velmo_rolagem_pendente";
    if (!memo.property(kRolagem).toBool()) {
        memo.setProperty(kRolagem, true);
        QTimer::singleShot(0, &memo, [m = &memo] {
            m->setProperty(kRolagem, false);
            QAbstractTextDocumentLayout* layout = m->document()->documentLayout();
            emit layout->documentSizeChanged(layout->documentSize());
            m->viewport()->update();
            m->moveCursor(QTextCursor::End);
        });
    }
    if (PodeFocar(&memo)) memo.setFocus();
}

}  // namespace platform::ui

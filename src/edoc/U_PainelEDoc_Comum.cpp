#include "edoc/U_PainelEDoc_Comum.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include "platform/ui/Dialogs.h"

namespace edoc {

void escreveLinhaProgresso(platform::ui::Memo& memo, int& revisao, const QString& texto, TColor cor) {
    QTextCharFormat formato;
    formato.setForeground(QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF));
    formato.setFontWeight(cor == clBlack ? QFont::Normal : QFont::Bold);
    QTextDocument* doc = memo.document();
    QTextCursor c(doc);
    c.movePosition(QTextCursor::End);
    if (!doc->isEmpty() || (revisao >= 0 && doc->revision() == revisao)) c.insertBlock();
    c.insertText(texto, formato);
    revisao = doc->revision();
    memo.moveCursor(QTextCursor::End);
    if (platform::ui::PodeFocar(&memo)) memo.setFocus();
}

void escreveFalhaComunicacao(platform::ui::Memo& memo, const QString& texto) {
    QFont fonte = memo.font();
    QTextOption opcao = memo.document()->defaultTextOption();
    const bool longo = texto.size() > 99;
    fonte.setPointSize(longo ? 8 : 12);
    fonte.setBold(!longo);
    opcao.setAlignment(longo ? Qt::AlignLeft : Qt::AlignHCenter);
    memo.setFont(fonte);
    memo.document()->setDefaultTextOption(opcao);
    memo.SetText(longo ? texto : QStringLiteral("\n\n") + texto);
}

QString textoCertificadoVencido(const QString& resposta) {
    const qsizetype pos = resposta.toUpper().indexOf(QLatin1String("CERTIFICADO VENCIDO EM"));
    return pos < 0 ? QString() : QStringLiteral("Atenção! ") + resposta.mid(pos, 43);
}

QStringList motivosContingencia(const QString& lista) {
    QStringList itens;
    QString resto = lista;
    while (!resto.trimmed().isEmpty()) {
        const qsizetype fim = resto.indexOf(u';');
        const QString motivo = (fim < 0 ? resto : resto.left(fim)).trimmed();
        if (!motivo.isEmpty()) itens << motivo;
        resto = fim < 0 ? QString() : resto.mid(fim + 1);
    }
    return itens;
}

}  // namespace edoc

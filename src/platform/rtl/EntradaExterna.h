#pragma once
// What a field read from outside (an answer, a file) may hold. A NUL would be cut where the text
// is bound or written, and a control character or a letter in a number would be kept silently:
// the readers refuse them instead, naming the field, before anything is written.
#include <QString>

namespace rtl {

enum class TipoCampoExterno {
    Texto,    // any character but NUL and the other control characters (tab and line breaks pass)
    Linha,    // a text of one line: no line break either
    Digitos,  // the digits 0 to 9 only
};

// The position of the first character of `valor` that a field of the type does not admit, or -1.
// U+FFFD counts as refused: it stands for bytes that were not valid text.
inline qsizetype CaractereRecusado(const QString& valor, TipoCampoExterno tipo) {
    for (qsizetype i = 0; i < valor.size(); ++i) {
        const char16_t c = valor[i].unicode();
        bool ok;
        switch (tipo) {
        case TipoCampoExterno::Digitos: ok = c >= u'0' && c <= u'9'; break;
        case TipoCampoExterno::Linha: ok = c >= 0x20 || c == u'\t'; break;
        default: ok = c >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r'; break;
        }
        if (ok && (c == 0x7F || c == 0xFFFD)) ok = false;
        if (!ok) return i;
    }
    return -1;
}

// How a refused character is named in a message: printable ones as themselves, the others by code.
inline QString DescreveCaractere(QChar c) {
    const char16_t u = c.unicode();
    if (u > 0x20 && u != 0x7F && u != 0xFFFD && !(u >= 0x80 && u < 0xA0)) return QStringLiteral("\"%1\"").arg(c);
    return QStringLiteral("de código 0x") + QString::number(uint(u), 16).toUpper().rightJustified(u > 0xFF ? 4 : 2, u'0');
}

// "o campo X contém o caractere ... , que ele não admite" for the reader's own message, or empty
// when the value passes.
inline QString MotivoCaractereRecusado(const QString& valor, TipoCampoExterno tipo, const QString& campo) {
    const qsizetype i = CaractereRecusado(valor, tipo);
    if (i < 0) return {};
    return QStringLiteral("o campo %1 contém o caractere %2, que ele não admite").arg(campo, DescreveCaractere(valor[i]));
}

}  // namespace rtl

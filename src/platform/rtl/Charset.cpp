/*
 * Converts text between QString and Windows-1252 through iconv, and reduces text to ASCII with
 * Qt's character data. The code page functions share one conversion loop and differ in the
 * callback that handles a bad character: it either throws or supplies a replacement byte.
 * Utf8LidoComoWindows1252 builds on the strict conversion and treats its exception as a sign to
 * leave the text alone. ToAscii works on its own, one UTF-16 unit at a time.
 */
#include "platform/rtl/Charset.h"

#include <QStringDecoder>

#include <iconv.h>

#include <cerrno>

#include "platform/rtl/Errors.h"

namespace rtl {

namespace charset_detail {

// Converts with iconv; on a character the target lacks, calls onBad with the offset of the
// input and the length of the bad sequence, and goes on if it returns true.
template <typename OnBad>
QByteArray convert(const char* to, const char* from, const QByteArray& in, OnBad onBad, int badLen) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw Exception(QStringLiteral("Conversão de %1 para %2 indisponível").arg(QString::fromLatin1(from), QString::fromLatin1(to)));
    QByteArray out;
    // Four output bytes per input byte cover the widest growth used here: the euro sign is one
    // byte in Windows-1252 and three in UTF-8.
    out.resize(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.constData());
    size_t srcLeft = size_t(in.size());
    char* dst = out.data();
    size_t dstLeft = size_t(out.size());
    while (srcLeft > 0) {
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        if (r != size_t(-1)) break;
        if (errno == EILSEQ || errno == EINVAL) {
            // iconv has moved src past everything it converted and left it at the bad sequence, so
            // the difference is that sequence's offset in the input.
            qsizetype at = src - in.constData();
            int len = badLen > 0 ? badLen : 1;
            // The lead byte tells the length, so the whole character is skipped at once: 0xE2,
            // which starts the euro sign, gives 3.
            if (badLen == 0) {  // UTF-8 input: length of the sequence
                unsigned char b = static_cast<unsigned char>(*src);
                len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
            }
            char rep = 0;
            if (!onBad(at, len, rep)) {
                iconv_close(cd);
                return QByteArray();
            }
            if (dstLeft < 1) break;
            *dst++ = rep;
            --dstLeft;
            src += len;
            // A sequence cut off at the end may be shorter than its lead byte says; without this
            // limit the unsigned count would wrap round and the loop would run on.
            srcLeft -= size_t(len) > srcLeft ? srcLeft : size_t(len);
        } else {
            break;
        }
    }
    iconv_close(cd);
    out.resize(dst - out.data());
    return out;
}

}  // namespace charset_detail

QByteArray ToWindows1252(const QString& text) {
    // Kept in a variable because the callback cuts the offending character out of these same bytes
    // for its message. The callback only throws, so its bool result type has to be written out for
    // convert to accept it.
    QByteArray utf8 = text.toUtf8();
    return charset_detail::convert(
        "WINDOWS-1252", "UTF-8", utf8,
        [&](qsizetype at, int len, char&) -> bool {
            throw EConvertError(QStringLiteral("Caractere \"%1\" não existe na página de código Windows-1252")
                                    .arg(QString::fromUtf8(utf8.mid(at, len))));
        },
        0);
}

// Puts one replacement byte in place of each character, however many UTF-8 bytes it had.
QByteArray ToWindows1252(const QString& text, char replacement) {
    return charset_detail::convert(
        "WINDOWS-1252", "UTF-8", text.toUtf8(),
        [&](qsizetype, int, char& rep) {
            rep = replacement;
            return true;
        },
        0);
}

QString FromWindows1252(const QByteArray& bytes) {
    QByteArray utf8 = charset_detail::convert(
        "UTF-8", "WINDOWS-1252", bytes,
        [&](qsizetype at, int, char&) -> bool {
            throw EConvertError(QStringLiteral("Byte %1 não definido na página de código Windows-1252")
                                    .arg(static_cast<unsigned char>(bytes[at]), 2, 16, QChar(u'0')).toUpper());
        },
        1);
    return QString::fromUtf8(utf8);
}

// Example: "Ç" is C3 87 in UTF-8, which read as Windows-1252 shows as "Ã‡". Converting that back
// gives C3 87 again, and decoding it as UTF-8 gives "Ç".
QString Utf8LidoComoWindows1252(const QString& text) {
    bool ascii = true;
    for (QChar c : text) ascii = ascii && c.unicode() < 128;
    if (ascii) return text;
    QByteArray bytes;
    try {
        bytes = ToWindows1252(text);
    } catch (const EConvertError&) {
        return text;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString lido = utf8.decode(bytes);
    return utf8.hasError() ? text : lido;
}

QString ToAscii(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        char16_t u = c.unicode();
        if (u < 128) {
            out.append(c);
            continue;
        }
        // These are looked up before the decomposition, which would fail or give something else
        // for some of them: the no-break space has a tag not accepted below, and the acute accent
        // U+00B4 would become a space.
        const char* special = nullptr;
        switch (u) {
            case u'ß': special = "ss"; break;
            case u'Æ': special = "AE"; break;
            case u'æ': special = "ae"; break;
            case u'Œ': special = "OE"; break;
            case u'œ': special = "oe"; break;
            case u'Ø': special = "O"; break;
            case u'ø': special = "o"; break;
            case u'Ð': special = "D"; break;
            case u'ð': special = "d"; break;
            case u'Þ': special = "TH"; break;
            case u'þ': special = "th"; break;
            case u'ª': special = "a"; break;
            case u'º': special = "o"; break;
            case u'°': special = "o"; break;
            case u'\u00A0': special = " "; break;
            case u'\u2018': case u'\u2019': case u'\u201A': case u'\u00B4': special = "'"; break;
            case u'\u201C': case u'\u201D': case u'\u201E': case u'\u00AB': case u'\u00BB': special = "\""; break;
            case u'\u2013': case u'\u2014': special = "-"; break;
            case u'\u2026': special = "..."; break;
            case u'\u20AC': special = "EUR"; break;
            default: break;
        }
        if (special) {
            out.append(QLatin1String(special));
            continue;
        }
        QString dec = c.decomposition();
        QString base;
        const auto tag = c.decompositionTag();
        // Only the ASCII part of a decomposition is kept: "é" splits into "e" and a combining
        // accent and gives "e", and "²" gives "2". "½" has a fraction tag, so it becomes "?".
        if (tag == QChar::Canonical || tag == QChar::Compat || tag == QChar::Super || tag == QChar::Sub) {
            for (QChar d : dec)
                if (d.unicode() < 128) base.append(d);
        }
        out.append(base.isEmpty() ? QStringLiteral("?") : base);
    }
    return out;
}

}  // namespace rtl

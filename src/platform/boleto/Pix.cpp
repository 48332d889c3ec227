/*
 * Builds the PIX text from nested fields of tag, length and value, and closes it with a CRC that
 * CrcBrCodeValido recomputes over the text without its last four characters.
 */
#include "platform/boleto/Pix.h"

namespace platform::boleto {

QString CrcBrCode(QStringView texto) {
    const QByteArray b = texto.toUtf8();
    quint16 crc = 0xFFFF;
    for (char c : b) {
        crc ^= quint16(quint8(c)) << 8;
        for (int i = 0; i < 8; ++i) crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return QStringLiteral("%1").arg(crc, 4, 16, QChar(u'0')).toUpper();
}

namespace {

// Name and city go in the text as plain ASCII capitals.
QString asciiBrCode(const QString& t, int tamanho) {
    QString r;
    // Decomposition splits "ã" into "a" and a combining mark, and the range test drops the mark:
    // "São Paulo" becomes "SAO PAULO".
    for (const QChar c : t.normalized(QString::NormalizationForm_D))
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) r += c.toUpper();
    return r.trimmed().left(tamanho);
}

QString campoBrCode(const char* id, const QString& valor) {
    return QString::fromLatin1(id) + QStringLiteral("%1").arg(valor.size(), 2, 10, QChar(u'0')) + valor;
}

}  // namespace

QString BrCodeDinamico(const QString& location, const QString& nome, const QString& cidade) {
    // Cut at 77 so that the enclosing field 26 keeps a two-digit length: 4 + 14 for the first
    // field and 4 + 77 for this one make 99.
    const QString conta = campoBrCode("00", QStringLiteral("br.gov.bcb.pix")) + campoBrCode("25", location.left(77));
    QString t = campoBrCode("00", QStringLiteral("01")) + campoBrCode("01", QStringLiteral("12")) + campoBrCode("26", conta) +
                campoBrCode("52", QStringLiteral("0000")) + campoBrCode("53", QStringLiteral("986")) + campoBrCode("58", QStringLiteral("BR")) +
                campoBrCode("59", asciiBrCode(nome, 25)) + campoBrCode("60", asciiBrCode(cidade, 15)) + campoBrCode("62", campoBrCode("05", QStringLiteral("***"))) +
                QStringLiteral("6304");
    return t + CrcBrCode(t);
}

bool CrcBrCodeValido(const QString& brCode) {
    // Eight characters are the tag, its length and the four digits.
    if (brCode.size() < 8 || brCode.mid(brCode.size() - 8, 4) != QLatin1String("6304")) return false;
    return CrcBrCode(QStringView(brCode).left(brCode.size() - 4)) == brCode.right(4).toUpper();
}

}  // namespace platform::boleto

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

bool CrcBrCodeValido(const QString& brCode) {
    if (brCode.size() < 8 || brCode.mid(brCode.size() - 8, 4) != QLatin1String("6304")) return false;
    return CrcBrCode(QStringView(brCode).left(brCode.size() - 4)) == brCode.right(4).toUpper();
}

}  // namespace platform::boleto

#pragma once
// The CRC16 of a PIX copy-and-paste text (BR Code): CCITT polynomial 0x1021, start 0xFFFF, over
// the whole text up to and including the tag "6304", written as four upper-case hex digits.
#include <QString>
#include <QStringView>

namespace platform::boleto {

QString CrcBrCode(QStringView textoAteTag6304);
// True when the text ends with "6304" and the CRC of what precedes it.
bool CrcBrCodeValido(const QString& brCode);
// The copy-and-paste text of a dynamic charge whose payload is at the location (the bank's
// address without scheme), for banks that answer with the location only.
QString BrCodeDinamico(const QString& location, const QString& recebedorNome, const QString& recebedorCidade);

}  // namespace platform::boleto

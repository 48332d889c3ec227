#pragma once
// The two symbols of a slip, drawn with zint's modules as rectangles (vectors in a PDF).
#include <QRectF>
#include <QString>

class QPainter;

namespace platform::boleto {

// FEBRABAN bar code: narrow bar 0.254 mm, wide three times as wide, 13 mm tall: 405 modules
// for 44 digits, 102.87 mm.
constexpr double ModuloBarrasMm = 0.254;
constexpr double AlturaBarrasMm = 13.0;

// Interleaved 2 of 5 of the 44 digits with its top-left corner at origemMm (painter in mm).
void DesenhaCodigoBarras(QPainter& p, const QString& codigo44, QPointF origemMm);
// The PIX QR code inside alvoMm; ErroBoleto when the text's CRC does not check.
void DesenhaQrCodePix(QPainter& p, const QString& brCode, const QRectF& alvoMm);

}  // namespace platform::boleto

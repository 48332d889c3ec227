/*
 * Turns the slip's two codes into module matrices and paints them as filled rectangles through
 * desenha, which leaves the painter's own settings as it found them.
 */
#include "platform/boleto/Simbolos.h"

#include <QPainter>

#include "platform/boleto/Pix.h"
#include "platform/boleto/Titulo.h"
#include "platform/print/CodigoBarras.h"

namespace platform::boleto {

namespace {
void desenha(QPainter& p, const platform::print::MatrizCodigo& m, const QRectF& alvo) {
    p.save();
    // Without a pen a rectangle covers just its own area; an outline would widen the bars and
    // narrow the gaps.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QRectF& r : platform::print::RetangulosDoCodigo(m, alvo)) p.drawRect(r);
    p.restore();
}
}  // namespace

void DesenhaCodigoBarras(QPainter& p, const QString& codigo44, QPointF origemMm) {
    const auto m = platform::print::CodificaCodigoBarras(platform::print::Simbologia::Intercalado2de5, codigo44);
    desenha(p, m, QRectF(origemMm, QSizeF(m.largura * ModuloBarrasMm, AlturaBarrasMm)));
}

void DesenhaQrCodePix(QPainter& p, const QString& brCode, const QRectF& alvoMm) {
    // Checked before any drawing, so a refused text leaves the page untouched.
    if (!CrcBrCodeValido(brCode))
        throw ErroBoleto(QStringLiteral("O código PIX copia e cola tem o CRC inválido; o QR Code não foi gerado."));
    desenha(p, platform::print::CodificaCodigoBarras(platform::print::Simbologia::QrCode, brCode), alvoMm);
}

}  // namespace platform::boleto

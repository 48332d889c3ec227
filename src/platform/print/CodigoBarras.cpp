#include "platform/print/CodigoBarras.h"

#include <zint.h>

#include <memory>

#include "platform/print/DotMatrixPrinter.h"

namespace platform::print {

MatrizCodigo CodificaCodigoBarras(Simbologia s, const QString& dados) {
    if (s == Simbologia::Intercalado2de5) {
        bool digitos = !dados.isEmpty() && dados.size() % 2 == 0;
        for (QChar c : dados) digitos = digitos && c >= u'0' && c <= u'9';
        if (!digitos)
            throw ErroImpressao(QStringLiteral("O código de barras \"%1\" deve ter só dígitos, em número par.").arg(dados));
    } else if (s == Simbologia::Code128) {
        bool ascii = !dados.isEmpty();
        for (QChar c : dados) ascii = ascii && c.unicode() >= 32 && c.unicode() < 127;
        if (!ascii) throw ErroImpressao(QStringLiteral("O código de barras \"%1\" deve ter só caracteres ASCII imprimíveis.").arg(dados));
    } else if (dados.isEmpty()) {
        throw ErroImpressao(QStringLiteral("O QR Code não tem conteúdo."));
    }
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> sym(ZBarcode_Create(), ZBarcode_Delete);
    if (!sym) throw ErroImpressao(QStringLiteral("Não foi possível gerar o código de barras."));
    sym->symbology = s == Simbologia::Intercalado2de5 ? BARCODE_C25INTER : s == Simbologia::Code128 ? BARCODE_CODE128 : BARCODE_QRCODE;
    sym->input_mode = UNICODE_MODE;
    const QByteArray utf8 = dados.toUtf8();
    const int r = ZBarcode_Encode(sym.get(), reinterpret_cast<const unsigned char*>(utf8.constData()), int(utf8.size()));
    if (r >= ZINT_ERROR)
        throw ErroImpressao(QStringLiteral("Não foi possível gerar o código de barras: %1.").arg(QString::fromLatin1(sym->errtxt)));
    MatrizCodigo m;
    m.largura = sym->width;
    // A linear symbol is one row of modules however tall zint makes it.
    m.altura = s == Simbologia::QrCode ? sym->rows : 1;
    m.modulos.resize(size_t(m.largura * m.altura));
    for (int y = 0; y < m.altura; ++y)
        for (int x = 0; x < m.largura; ++x)
            m.modulos[size_t(y * m.largura + x)] = (sym->encoded_data[y][x >> 3] >> (x & 7)) & 1;
    return m;
}

std::vector<QRectF> RetangulosDoCodigo(const MatrizCodigo& m, const QRectF& alvo) {
    std::vector<QRectF> r;
    if (m.largura <= 0 || m.altura <= 0) return r;
    const double mx = alvo.width() / m.largura;
    const double my = m.altura == 1 ? alvo.height() : alvo.height() / m.altura;
    for (int y = 0; y < m.altura; ++y) {
        for (int x = 0; x < m.largura;) {
            if (!m.escuro(y, x)) {
                ++x;
                continue;
            }
            int fim = x;
            while (fim < m.largura && m.escuro(y, fim)) ++fim;
            r.emplace_back(alvo.left() + x * mx, alvo.top() + y * my, (fim - x) * mx, my);
            x = fim;
        }
    }
    return r;
}

}  // namespace platform::print

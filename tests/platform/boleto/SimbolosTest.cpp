/*
 * Checks the two symbols of a slip, the Interleaved 2 of 5 bar code and the PIX QR code. The bar
 * code is encoded to a matrix, reduced to run widths and decoded again with an independent table.
 * The QR code is drawn on an image whose pixels show whether anything was painted, which has to
 * happen only when the CRC of the text is right.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/boleto/Pix.h"
#include "platform/boleto/Simbolos.h"
#include "platform/boleto/Titulo.h"
#include "platform/print/CodigoBarras.h"

using namespace platform::boleto;

namespace {

// The widths of the runs of equal modules, bar first.
std::vector<int> larguras(const platform::print::MatrizCodigo& m) {
    // Reads row 0 alone, as the bars are the same over the whole height. Each pass measures one
    // run and continues at its end, so the widths add up to largura.
    std::vector<int> r;
    for (int x = 0; x < m.largura;) {
        int fim = x;
        while (fim < m.largura && m.escuro(0, fim) == m.escuro(0, x)) ++fim;
        r.push_back(fim - x);
        x = fim;
    }
    return r;
}

// Indexed by the digit. Each digit has five elements, two of them wide, which makes every digit 3
// × 1 + 2 × 3 = 9 modules.
const char* const tabela2de5[10] = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw", "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};

// The example of the central bank's BR Code manual.
const QString brCodeExemplo = QStringLiteral(
    "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR5913Fulano de Tal6008BRASILIA62070503***63041D3D");

}  // namespace

TEST(Simbolos, BarsFollowTheInterleaved2of5TableAtTheStandardSize) {
    const QString codigo = QStringLiteral("23791101700001234561234170000000012300567890");
    const auto m = platform::print::CodificaCodigoBarras(platform::print::Simbologia::Intercalado2de5, codigo);
    // 4 modules of start, 44 digits × 9 = 396 and 5 of stop make 405.
    ASSERT_EQ(m.largura, 405);  // 405 modules of 0.254 mm: the 103 mm of the standard
    EXPECT_NEAR(m.largura * ModuloBarrasMm, 103.0, 0.2);
    const std::vector<int> w = larguras(m);
    // Asserted, not expected, because the indexes below rely on these 227 runs.
    ASSERT_EQ(w.size(), size_t(4 + 44 * 5 + 3));
    EXPECT_EQ(std::vector<int>(w.begin(), w.begin() + 4), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(std::vector<int>(w.end() - 3, w.end()), (std::vector<int>{3, 1, 1}));
    for (int par = 0; par < 22; ++par) {
        SCOPED_TRACE(testing::Message() << "par " << par);
        QString barras, espacos;
        // Ten runs carry two digits: the even ones are bars and spell the first digit, the odd
        // ones are spaces and spell the second. The pair 23 has bars nwnnw and spaces wwnnn, hence
        // widths 1 3 3 3 1 1 1 1 3 1.
        for (int i = 0; i < 10; ++i) (i % 2 == 0 ? barras : espacos) += w[size_t(4 + par * 10 + i)] == 3 ? u'w' : u'n';
        EXPECT_EQ(barras, QString::fromLatin1(tabela2de5[codigo[par * 2].digitValue()]));
        EXPECT_EQ(espacos, QString::fromLatin1(tabela2de5[codigo[par * 2 + 1].digitValue()]));
    }
}

TEST(Simbolos, BrCodeCrcIsCheckedBeforeTheQrCodeIsDrawn) {
    EXPECT_TRUE(CrcBrCodeValido(brCodeExemplo));
    // The CRC covers the text up to and including its own tag and length, 6304; just the last four
    // characters are left out.
    EXPECT_EQ(CrcBrCode(QStringView(brCodeExemplo).left(brCodeExemplo.size() - 4)), QStringLiteral("1D3D"));
    struct {
        const char* caso;
        QString texto;
    } errados[] = {
        {"nome trocado", QString(brCodeExemplo).replace(QStringLiteral("Fulano"), QStringLiteral("Fulana"))},
        {"CRC trocado", brCodeExemplo.left(brCodeExemplo.size() - 1) + u'E'},
        {"sem CRC", brCodeExemplo.left(brCodeExemplo.size() - 8)},
    };
    QImage img(200, 200, QImage::Format_RGB32);
    for (const auto& e : errados) {
        SCOPED_TRACE(e.caso);
        EXPECT_FALSE(CrcBrCodeValido(e.texto));
        // Repainted for each case so that a white centre afterwards shows that nothing was drawn
        // before the exception.
        img.fill(Qt::white);
        QPainter p(&img);
        EXPECT_THROW(DesenhaQrCodePix(p, e.texto, QRectF(0, 0, 200, 200)), ErroBoleto);
        p.end();
        EXPECT_EQ(img.pixel(100, 100), QColor(Qt::white).rgb());
    }
    img.fill(Qt::white);
    QPainter p(&img);
    DesenhaQrCodePix(p, brCodeExemplo, QRectF(0, 0, 200, 200));
    p.end();
    EXPECT_EQ(img.pixel(2, 2), QColor(Qt::black).rgb());  // the finder pattern's corner
}

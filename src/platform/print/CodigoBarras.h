#pragma once
// Bar codes through libzint: the interleaved 2 of 5 of a slip's 44 digits, the Code 128 of a
// fiscal document's access key (set C for digits) and the QR codes of a PIX charge or a fiscal
// document's consultation, as a grid of modules and as the dark rectangles that draw it (vectors, so a PDF
// or a printer gets sharp edges at any size).
#include <QRectF>
#include <QString>

#include <vector>

namespace platform::print {

enum class Simbologia { Intercalado2de5, QrCode, Code128 };

struct MatrizCodigo {
    int largura = 0;  // modules across
    int altura = 0;   // rows of modules (1 for a linear code)
    std::vector<bool> modulos;  // row by row, true where dark
    bool escuro(int linha, int coluna) const { return modulos[size_t(linha * largura + coluna)]; }
};

// The symbol of the data; raises ErroImpressao in Portuguese when the data cannot be encoded
// (2 of 5: only digits, an even count; Code 128: printable ASCII).
MatrizCodigo CodificaCodigoBarras(Simbologia s, const QString& dados);

// The dark parts inside alvo: a linear code's bars span the whole height, a matrix code's
// modules are square cells (runs along a row joined), the symbol scaled to fill alvo.
std::vector<QRectF> RetangulosDoCodigo(const MatrizCodigo& m, const QRectF& alvo);

}  // namespace platform::print

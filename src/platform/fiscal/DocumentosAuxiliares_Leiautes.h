#pragma once
// The tables of the auxiliary documents' layouts: one row per box, text, code or column, in
// millimetres from the top left of its band.
#include <cstddef>

#include "platform/fiscal/DocumentosAuxiliares.h"

namespace platform::fiscal::auxiliar {

// T: the first page's title; C: the title after the receipt stub and again on every further
// page's header (the DANFE's issuer block); P: only the further pages' header; D: a column (its
// caption in the column header, its value in each item's row); S: after the last item.
enum Banda : char { Titulo = 'T', Cabecalho = 'C', Pagina = 'P', Coluna = 'D', Sumario = 'S' };
// B: a box with a caption at its top and the value below; X: a text; M: a text that wraps and
// grows its band; W: a column whose value wraps; R: the Code 128 of the value; Q: its QR code;
// L: a line; F: the page as "n/N" after the caption.
enum Tipo : char { Caixa = 'B', Texto = 'X', Memo = 'M', ColunaMemo = 'W', Barras = 'R', Qr = 'Q', Linha = 'L', Folha = 'F' };

struct Quadro {
    char banda;
    char tipo;
    double x, y, w, h;
    const char* rotulo;  // UTF-8
    // A path under the document's signed part ("emit/xNome"), under its supplement ("@supl/qrCode")
    // or, for a column, under the item; "|" and a format after it (doc, cep, data, hora, datahora,
    // v2, t2, v3, v4, q, int); or "=" and a value the layout's code works out.
    const char* valor;
    double fonte;
    char alinhamento;  // E left, C centre, D right
    bool negrito;
};

struct Leiaute {
    LeiauteAuxiliar id;
    const char* modelo;
    double larguraMm, alturaMm, margemMm;
    double alturaCanhotoMm;  // where the C rows begin in the title
    double alturaLinhaMm;    // an item's row
    const Quadro* quadros;
    std::size_t n;
};

const Leiaute& LeiauteDe(LeiauteAuxiliar l);

}  // namespace platform::fiscal::auxiliar

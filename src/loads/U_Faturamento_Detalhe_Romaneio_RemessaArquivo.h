#pragma once
// The warehouse's return file: one fixed-width record per line, its fields where the warehouse's
// layout puts them. Reading it touches no database and changes nothing global: numbers are read
// with the point as decimal separator whatever the process's number format.
#include <QByteArray>
#include <QString>

#include <vector>

namespace loads {

// A field of the layout: its name, first character (from 1) and width.
struct CampoLayoutRemessa {
    QString nome;
    int posicao = 1;
    int tamanho = 0;
};

// One line as the checks and the temporary table take it. A field the layout lacks keeps the
// previous line's value; the quantity is 1 when the layout has no "QUANTIDADE".
struct LinhaRemessa {
    int linha = 0;       // from 1, as in the file
    int caracteres = 0;  // the line's length without its line break
    QString sequencialPedido, codigoProduto;  // digits, without leading zeros
    QString quantidade = QStringLiteral("1"), peso = QStringLiteral("0");  // the database's notation ("12.345")
    QString codigoBarras, unidade, carga, linhaEntrega;
};

// The bounds of what is read.
constexpr qsizetype kTamanhoMaximoArquivoRemessa = 64 * 1024 * 1024;
constexpr int kLinhasMaximasArquivoRemessa = 500000;
constexpr int kTamanhoMaximoLinhaRemessa = 4000;

// Every line of the file (blank lines are skipped but counted). A line whose order or product is
// not a whole number, whose quantity or weight is not a number or does not fit, that holds a NUL
// or another control character (the field it falls in named) or is too long, and a file too
// large, raise rtl::Exception with the clerk's message; nothing is kept.
std::vector<LinhaRemessa> LeArquivoRemessa(const QByteArray& conteudo, const std::vector<CampoLayoutRemessa>& layout);

}  // namespace loads

#pragma once
// Coprenta's stand-alone invoices as a text file of the printer's own: 36-line pages with their
// ESC/P codes, in Windows-1252, CR LF line ends. The notes are read, written into one file, sent
// raw in one submission and only then marked printed.
#include <QString>

#include <vector>

#include "platform/rtl/Decimal.h"

namespace printing::coprenta {

struct Cabecalho {
    QString numero, cfop, emissao, nome, cep, endereco, bairro, cidade, uf, documento, inscricao;
};

// 'I' an item, 'D' a discount (the percentage in `unitario`), anything else an instalment (its
// due date in `descricao`, its value in `unitario`).
struct Linha {
    char tipo = 'I';
    QString descricao;
    rtl::Decimal quantidade, unitario, total;
};

struct Nota {
    Cabecalho cabecalho;
    std::vector<Linha> linhas;
    QString observacao;
    rtl::Decimal total;
};

// The pages of one note, from a new page on.
QString TextoNota(const Nota& nota);

}  // namespace printing::coprenta

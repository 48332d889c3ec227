#pragma once
// A pre-printed slip layout as data: the page it sets (or none), the column offset of the form,
// and the fields with line, column, content, font and format, and the remark block. The engine
// (U_ImpressaoBoleto.cpp) runs any layout.
#include <QString>

#include <optional>
#include <vector>

#include "platform/print/DotMatrixPrinter.h"

namespace platform::db {
class Query;
}

namespace slips {

enum class OrigemBoleto {
    Fixo,            // the text itself
    Coluna,          // a column of the slip query, as its text
    NumeroBanco,     // the running bank number
    MoraVezesValor,  // MORA times VALOR
};

enum class FormatoBoleto {
    Texto,              // the field's text (a date as dd/mm/yyyy, with its time when it has one)
    Numero,             // digit grouping, two decimals
    NumeroSemDecimais,  // digit grouping, no decimals
    Moeda,              // the currency format, two decimals
    Mascara,            // the FormatFloat mask of the part
};

struct ParteBoleto {
    OrigemBoleto origem = OrigemBoleto::Fixo;
    QString dado;  // the text or the column
    FormatoBoleto formato = FormatoBoleto::Texto;
    QString mascara;
};

enum class CondicaoBoleto {
    Sempre,
    MinimoAcimaDoValor,  // VALOR_MINIMO_BOLETO strictly greater than VALOR
};

struct CampoBoleto {
    int linha = 0;
    int coluna = 0;       // on the form, before the layout's offset; with `direita` the last column
    std::vector<ParteBoleto> partes;
    unsigned fonte = 0;   // ImpF options; 0 prints with Imp
    bool direita = false;
    CondicaoBoleto condicao = CondicaoBoleto::Sempre;
};

// The remark lines: "Nota Fiscal: " and the title's remarks joined by "/", characters 1 to
// `primeira` on `linha`, the next `segunda` on the line below, both at column 1 (no offset).
struct BlocoObservacaoBoleto {
    int linha = 0;
    unsigned fonte = 0;
    int primeira = 55;
    int segunda = 111;
};

struct PaginaBoleto {
    platform::print::TamanhoFonte pitch;
    int colunas;
    int linhas;
    std::optional<platform::print::LinhasPorPolegada> lpp;  // none: the printer's setting stays
};

struct LayoutBoleto {
    QString nome;
    std::optional<PaginaBoleto> pagina;  // none: the caller's page settings
    int deslocamento = 0;                // added to every column but the remark block's
    std::vector<CampoBoleto> campos;
    std::optional<BlocoObservacaoBoleto> observacao;
};

const LayoutBoleto& LayoutBoletoBancoDoBrasil();
const LayoutBoleto& LayoutBoletoBradesco();
const LayoutBoleto& LayoutBoletoCredinosp();
const LayoutBoleto& LayoutBoletoReal();
const LayoutBoleto& LayoutBoletoWeskal();

// Prints the slip query's rows in the layout (the contract of U_ImpressaoBoleto.h).
void ImprimeBoletos(const LayoutBoleto& layout, platform::db::Query& consulta, platform::print::DotMatrixPrinter& impressora);

}  // namespace slips

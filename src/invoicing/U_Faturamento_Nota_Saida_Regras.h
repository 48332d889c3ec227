#pragma once
// Rules of the outgoing-note detail and its item dialog that need no screen.
#include <QString>

#include "platform/rtl/Decimal.h"

namespace invoicing {

// The stored type of a discount chosen by its description: Promocional PR, Especial ES,
// Concedido CO, anything else (Troca among it) TR.
QString tipoDesconto(const QString& descricao);

struct ValoresItem {
    bool frig = false;        // the note's company is of branch FRIG
    bool porPeso = false;     // the item's unit type is P, or the choice shows "Peso"
    rtl::Decimal quantidade;
    rtl::Decimal peso;
    rtl::Decimal valorUnitario;
    rtl::Decimal desconto;    // percent
};
// The item's value to the cent, halves to the even cent: weight × price for a FRIG weight item,
// quantity × price otherwise, less the discount.
rtl::Decimal valorTotalItem(const ValoresItem& v);

struct Pesagens {
    bool porUnidade = false;  // the choice shows "Unidade"
    long long quantidade = 0; // stored weighings
    rtl::Decimal peso;        // their sum
};
// The mismatch message of an item against its stored weighings, or empty when they agree or
// the item has none.
QString divergenciaPesagens(const Pesagens& p, const rtl::Decimal& quantidadeItem);

// The note's net weight after a weighing went from `antes` to `depois` (0 for a new or deleted one).
rtl::Decimal pesoLiquidoAjustado(const rtl::Decimal& pesoLiquido, const rtl::Decimal& antes, const rtl::Decimal& depois);

// Number of a title added by hand to a FRIG or SOAP note: the note, "-", the count of its titles + 1.
QString numeroTituloManual(qint64 notaSaida, qint64 contador);

// What Atualiza_Totais hands the totals query.
struct ParametrosTotais {
    bool metodoC = false;          // company of branch FRIG or SOAP
    QString calculoFaturamento;    // CONFIG column
    rtl::Decimal frete;            // the note's freight
    bool freteValorFixo = false;   // the note's order category
    rtl::Decimal ipi;
    rtl::Decimal icmsSubstituicao;
};
struct ValoresTotais {
    rtl::Decimal valorFrete, valorIpi, icmsSubstituicao;
};
ValoresTotais parametrosTotais(const ParametrosTotais& p);

}  // namespace invoicing

#pragma once
// The placeholders of a slip's observation text ("<numero nota>", "<dias protesto>" ...),
// replaced by the values of the title being printed. The invoiced-notes slip dialog and the slip
// generation service each have their own chain with slightly different formats. Every operation
// replaces all exact occurrences; one that fails gives the text back unchanged and raises
// nothing; placeholders no operation knows stay as typed.
#include <QString>
#include <QVariant>

#include "platform/rtl/Decimal.h"

namespace slips {

// The title's values the placeholders read.
struct ValoresObservacao {
    QVariant SequencialTitulo;
    rtl::Decimal DescontoAbatimento, ValorMulta, Multa, MoraDiaria, PercentualMoraDiaria, ValorDesconto, Desconto;
    double DiasProtesto = 0;
    QString DataDesconto, DataProtesto;  // as the slip query gives them ("" when null)
};

// The flags a chain sets: 1 when the text held "<valor abatimento>" / "<dias protesto>".
struct FlagsObservacao {
    int ObservacaoValorAbatimento = 0;
    int ObservacaoDiasProtesto = 0;
};

// The look-ups of every slip route, the printed slips and the slips registered online alike:
// the title's first note is its lowest note number (the one the slip query lists it with
// first), its first order the lowest order number; no related note or order gives "".
QString SubstituiNumeroNota(const QString& texto, const QVariant& sequencialTitulo);
QString SubstituiNumeroPedido(const QString& texto, const QVariant& sequencialTitulo);
QString SubstituiCodigoClienteAgente(const QString& texto, const QVariant& sequencialTitulo);

// " Conceder Abatimento de R$" + the amount + " sobre o Valor do Título".
QString FraseAbatimento(const rtl::Decimal& valor);

// The invoiced-notes slip dialog: note, order, customer and agent, rebate, "<valor_multa>".
QString ObservacaoDialogo(const QString& texto, const ValoresObservacao& v, FlagsObservacao& flags);

// The slip generation service: the dialog's placeholders in its own formats and the fine,
// interest, discount, protest and date ones. gerarPadrao is the account's standard-phrases
// switch; opcaoValor the run's value option (0 on the print routes).
QString ObservacaoBoleto(const QString& texto, const ValoresObservacao& v, int gerarPadrao, int opcaoValor,
                         FlagsObservacao& flags);

}  // namespace slips

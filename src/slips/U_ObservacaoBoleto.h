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

// The look-ups (program number of the caller's query in the comment of each text).
QString SubstituiNumeroNota(const QString& texto, const QVariant& sequencialTitulo);
QString SubstituiNumeroPedido(const QString& texto, const QVariant& sequencialTitulo);
QString SubstituiCodigoClienteAgente(const QString& texto, const QVariant& sequencialTitulo);

// The invoiced-notes slip dialog: note, order, customer and agent, rebate, "<valor_multa>".
QString ObservacaoDialogo(const QString& texto, const ValoresObservacao& v, FlagsObservacao& flags);

// The slip generation service: the dialog's placeholders in its own formats and the fine,
// interest, discount, protest and date ones. gerarPadrao is the account's standard-phrases
// switch; opcaoValor the run's value option (0 on the print routes).
QString ObservacaoBoleto(const QString& texto, const ValoresObservacao& v, int gerarPadrao, int opcaoValor,
                         FlagsObservacao& flags);

}  // namespace slips

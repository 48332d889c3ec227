#pragma once
// The carrier instalments of a freight note: the plan (what each instalment pays, when it falls
// due, whether it comes approved) and the payable titles made from it. The note screen and the
// import screens generate a freight note's payables through these two routines only.
#include <QDate>
#include <QString>

#include <vector>

#include "platform/rtl/Decimal.h"

namespace payables {

// One rule of the carrier's rule set, as the note's carrier query reads it.
struct RegraParcelaTransportadora {
    int numero = 0;
    rtl::Decimal percentual;
    int dias_vencimento = 0;
};

struct ParcelaTransportadora {
    int numero = 0;
    rtl::Decimal valor;
    QDate vencimento;
    // The first of several instalments of a carrier whose criterion is "S".
    bool aprovada = false;
};

// The instalments of `restante` by `regras` (any order; read by number): every part but the last
// is its percent of the remaining amount rounded to the cent, the last takes what is left, so the
// parts add up to the remaining amount. The retained taxes, rounded to the cent, are then deducted
// from the first instalment, and what it cannot bear from the following ones in order; an
// instalment left at zero (or below) is dropped, so the plan may be shorter than the rules, or
// empty. Each falls due its days after `entrada`. Without rules: one instalment of the whole
// amount due on the entry date. The first rule's instalment is approved when there are several
// rules and `criterio` is "S" (none is, when that one was dropped).
std::vector<ParcelaTransportadora> PlanoParcelasTransportadora(const std::vector<RegraParcelaTransportadora>& regras,
                                                              const rtl::Decimal& restante, const rtl::Decimal& retido,
                                                              const QDate& entrada, const QString& criterio);

// What a freight note's carrier says about its payables.
struct TransportadoraDaNota {
    // The category is a freight one, the carrier has a rule set and the configuration closes
    // freight financially: the note's payables are the carrier's instalments.
    bool gera_titulo_frete_auto = false;
    std::vector<RegraParcelaTransportadora> regras;
    QString criterio_aprovacao = QStringLiteral("T");
    QDate entrada;
};
TransportadoraDaNota LeTransportadoraDaNota(qint64 sequencial_nota_entrada);

// The note's carrier instalments of `restante` (retained taxes `retido` deducted) as payable
// titles of `fornecedor` for the collecting company `empresa_local`, due from the note's entry
// date: numbered from the note, linked to it, their cost lines in the note's distribution
// proportions, the first approved as the plan says (without leaving replication mode on). All of
// them or none: within the caller's open transaction, or in one of their own committed at the
// end. Returns the new keys in instalment order.
std::vector<qint64> GeraParcelasTransportadora(qint64 sequencial_nota_entrada, const rtl::Decimal& restante, const rtl::Decimal& retido,
                                               qint64 fornecedor, qint64 empresa_local);

}  // namespace payables

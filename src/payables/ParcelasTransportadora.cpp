/*
 * Turns the carrier's rules for a freight note into dated instalments and has the database create
 * payable titles from them. GeraParcelasTransportadora reads the rules, hands them to
 * PlanoParcelasTransportadora, which only calculates and touches no database, and sends the
 * resulting plan in a single statement. Amounts, due dates and approval are therefore decided
 * here, and the titles themselves are made by the database function.
 */
#include "payables/ParcelasTransportadora.h"

#include <algorithm>

#include "payables/ParcelasTransportadora_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"

namespace payables {

using platform::db::Sql;

std::vector<ParcelaTransportadora> PlanoParcelasTransportadora(const std::vector<RegraParcelaTransportadora>& regras,
                                                              const rtl::Decimal& restante, const rtl::Decimal& retido,
                                                              const QDate& entrada, const QString& criterio) {
    std::vector<RegraParcelaTransportadora> ordem = regras;
    // The order decides who takes the remainder and who bears the taxes first; a stable sort keeps
    // rules with equal numbers in the order they were read.
    std::stable_sort(ordem.begin(), ordem.end(), [](const auto& a, const auto& b) { return a.numero < b.numero; });
    // The 100 is never used in the calculation: a lone rule is also the last one and takes the
    // whole amount below.
    if (ordem.empty()) ordem.push_back({.numero = 1, .percentual = rtl::Decimal(100), .dias_vencimento = 0});
    std::vector<ParcelaTransportadora> plano;
    plano.reserve(ordem.size());
    rtl::Decimal acumulado;
    for (size_t i = 0; i < ordem.size(); ++i) {
        ParcelaTransportadora p;
        p.numero = ordem[i].numero;
        if (i + 1 < ordem.size()) {
            p.valor = (ordem[i].percentual * restante).divide(rtl::Decimal(100), 2);
            acumulado += p.valor;
        } else {
            // The last rule's percentage is ignored, so rounding never loses a cent: 10.00 in
            // three rules of 33.33 % gives 3.33, 3.33 and 3.34.
            p.valor = restante - acumulado;
        }
        p.vencimento = entrada.addDays(ordem[i].dias_vencimento);
        plano.push_back(p);
    }
    // The parts are those of the whole amount; the taxes come off from the first on.
    rtl::Decimal deduzir = retido.roundHalfAwayFromZero(2);
    for (ParcelaTransportadora& p : plano) {
        if (deduzir <= rtl::Decimal(0)) break;
        // A part can be negative when the earlier percentages exceed 100; without the floor of
        // zero it would increase the amount still to deduct.
        const rtl::Decimal parte = std::min(deduzir, std::max(p.valor, rtl::Decimal(0)));
        p.valor -= parte;
        deduzir -= parte;
    }
    // This must run before the removal below, while the size still counts the rules and the front
    // is still the first rule's instalment. Afterwards the approval could pass to a later one.
    if (plano.size() > 1 && criterio == QLatin1String("S")) plano.front().aprovada = true;
    // Nothing to pay is no title: an instalment the taxes took whole (or a rule of 0 %) is left
    // out, and with it the first one's approval.
    std::erase_if(plano, [](const ParcelaTransportadora& p) { return p.valor <= rtl::Decimal(0); });
    return plano;
}

// The query repeats the note's own values on each rule row, so they are taken from the first row
// only. A note that is not found leaves the defaults: no rules, criterion "T" and an invalid entry
// date.
TransportadoraDaNota LeTransportadoraDaNota(qint64 sequencial_nota_entrada) {
    TransportadoraDaNota t;
    Sql regras(Q_VerificaTransportadora_SQL, {{QStringLiteral("sequencial_nota_entrada"), sequencial_nota_entrada}});
    platform::db::Query& q = regras.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.RecNo() == 1) {
            t.gera_titulo_frete_auto = q.FieldByName(QStringLiteral("GERA_TITULO_FRETE_AUTO")).AsInteger() != 0;
            t.criterio_aprovacao = q.FieldByName(QStringLiteral("CRITERIO_APROVACAO_PARCELAS")).AsString();
            t.entrada = q.FieldByName(QStringLiteral("DATA_ENTRADA")).AsDate();
        }
        // A carrier without rules still gives one row, with NUMERO null; it supplies the note's
        // values but must not become a rule numbered 0.
        if (q.FieldByName(QStringLiteral("NUMERO")).IsNull()) continue;
        t.regras.push_back({.numero = int(q.FieldByName(QStringLiteral("NUMERO")).AsInteger()),
                            .percentual = q.FieldByName(QStringLiteral("PERCENTUAL")).AsDecimal(),
                            .dias_vencimento = int(q.FieldByName(QStringLiteral("DIAS_VENCIMENTO")).AsInteger())});
    }
    return t;
}

// The flag gera_titulo_frete_auto is not consulted here, so whether to generate at all is the
// caller's decision.
std::vector<qint64> GeraParcelasTransportadora(qint64 sequencial_nota_entrada, const rtl::Decimal& restante, const rtl::Decimal& retido,
                                               qint64 fornecedor, qint64 empresa_local) {
    const TransportadoraDaNota transportadora = LeTransportadoraDaNota(sequencial_nota_entrada);
    const std::vector<ParcelaTransportadora> plano =
        PlanoParcelasTransportadora(transportadora.regras, restante, retido, transportadora.entrada, transportadora.criterio_aprovacao);
    // The three lists grow together: the same position in each describes the same title. Approval
    // travels as 1 or 0 because the statement casts that array to numeric.
    QStringList valores, vencimentos, aprovadas;
    for (const ParcelaTransportadora& p : plano) {
        valores << p.valor.toString();
        vencimentos << p.vencimento.toString(Qt::ISODate);
        aprovadas << (p.aprovada ? QStringLiteral("1") : QStringLiteral("0"));
    }
    QString chaves;
    platform::db::NaTransacaoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
        chaves = Sql(GeraParcelasNota_SQL, {{QStringLiteral("sequencial_nota_entrada"), sequencial_nota_entrada},
                                            {QStringLiteral("codigo_fornecedor"), fornecedor},
                                            {QStringLiteral("codigo_empresa_local"), empresa_local},
                                            {QStringLiteral("valores"), platform::db::ArrayText(valores)},
                                            {QStringLiteral("vencimentos"), platform::db::ArrayText(vencimentos)},
                                            {QStringLiteral("aprovadas"), platform::db::ArrayText(aprovadas)}})
                     .Text();
    });
    // The keys arrive as the text of an array: "{501,502}" loses its braces and becomes 501 and
    // 502, while "{}" gives an empty result.
    std::vector<qint64> novos;
    for (const QString& c : chaves.mid(1, chaves.size() - 2).split(u',', Qt::SkipEmptyParts)) novos.push_back(c.toLongLong());
    return novos;
}

}  // namespace payables

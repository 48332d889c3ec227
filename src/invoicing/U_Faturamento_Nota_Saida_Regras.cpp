/*
 * Computes amounts and texts for the outgoing-note screens from plain values, without state, so
 * the functions can be called in any order.
 */
#include "invoicing/U_Faturamento_Nota_Saida_Regras.h"

#include "platform/rtl/Format.h"

namespace invoicing {

// The match is exact, capitals included: "promocional" gives TR.
QString tipoDesconto(const QString& descricao) {
    if (descricao == QStringLiteral("Promocional")) return QStringLiteral("PR");
    if (descricao == QStringLiteral("Especial")) return QStringLiteral("ES");
    if (descricao == QStringLiteral("Concedido")) return QStringLiteral("CO");
    return QStringLiteral("TR");
}

rtl::Decimal valorTotalItem(const ValoresItem& v) {
    const rtl::Decimal& base = (v.frig && v.porPeso) ? v.peso : v.quantidade;
    // Divided by 100 exactly (two more digits), then to the cent with halves to even.
    const rtl::Decimal cem = base * v.valorUnitario * (rtl::Decimal(100) - v.desconto);
    return cem.divide(100, cem.scale() + 2).roundHalfEven(2);
}

QString divergenciaPesagens(const Pesagens& p, const rtl::Decimal& quantidadeItem) {
    if (p.quantidade == 0) return {};
    QString n, q;
    if (p.porUnidade) {
        n = rtl::FormatFloat(QStringLiteral(",0"), p.quantidade);
        q = rtl::FormatFloat(QStringLiteral(",0"), static_cast<long long>(quantidadeItem.toInt64()));
    } else {
        n = rtl::FormatFloat(QStringLiteral(",0.000"), p.peso);
        q = rtl::FormatFloat(QStringLiteral(",0.000"), quantidadeItem);
    }
    // The texts are compared, not the numbers, so differences too small to be displayed do not
    // count.
    if (n == q) return {};
    return QStringLiteral("O total de pesagens ( %1 ), não confere com a quantidade do item ( %2 ) !").arg(n, q);
}

rtl::Decimal pesoLiquidoAjustado(const rtl::Decimal& pesoLiquido, const rtl::Decimal& antes, const rtl::Decimal& depois) {
    return pesoLiquido + depois - antes;
}

// Note 123 with counter 4 gives "123-4".
QString numeroTituloManual(qint64 notaSaida, qint64 contador) {
    return QString::number(notaSaida) + u'-' + QString::number(contador);
}

// Amounts that do not apply keep their default of 0. METODO_D passes on only the IPI, and other
// methods outside metodoC only the freight.
ValoresTotais parametrosTotais(const ParametrosTotais& p) {
    ValoresTotais t;
    if (p.metodoC) {
        t.valorIpi = p.ipi;
        t.icmsSubstituicao = p.icmsSubstituicao;
        t.valorFrete = p.freteValorFixo ? p.frete : 0;
    } else if (p.calculoFaturamento == QStringLiteral("METODO_D")) {
        t.valorIpi = p.ipi;
    } else {
        t.valorFrete = p.frete;
    }
    return t;
}

}  // namespace invoicing

#include "invoicing/U_Faturamento_Nota_Saida_Regras.h"

#include <cfenv>
#include <cmath>

#include "platform/rtl/Format.h"

namespace invoicing {

QString tipoDesconto(const QString& descricao) {
    if (descricao == QStringLiteral("Promocional")) return QStringLiteral("PR");
    if (descricao == QStringLiteral("Especial")) return QStringLiteral("ES");
    if (descricao == QStringLiteral("Concedido")) return QStringLiteral("CO");
    return QStringLiteral("TR");
}

double valorTotalItem(const ValoresItem& v) {
    const double base = (v.frig && v.porPeso) ? v.peso : v.quantidade;
    const double valor = base * v.valorUnitario * (1 - v.desconto / 100);
    // nearbyint rounds in the current mode, which is to nearest with halves to even.
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double centavos = std::nearbyint(valor * 100);
    std::fesetround(modo);
    return centavos / 100;
}

QString divergenciaPesagens(const Pesagens& p, double quantidadeItem) {
    if (p.quantidade == 0) return {};
    QString n, q;
    if (p.porUnidade) {
        n = rtl::FormatFloat(QStringLiteral(",0"), p.quantidade);
        q = rtl::FormatFloat(QStringLiteral(",0"), static_cast<long long>(std::trunc(quantidadeItem)));
    } else {
        n = rtl::FormatFloat(QStringLiteral(",0.000"), p.peso);
        q = rtl::FormatFloat(QStringLiteral(",0.000"), quantidadeItem);
    }
    if (n == q) return {};
    return QStringLiteral("O total de pesagens ( %1 ), não confere com a quantidade do item ( %2 ) !").arg(n, q);
}

double pesoLiquidoAjustado(double pesoLiquido, double antes, double depois) {
    return pesoLiquido + depois - antes;
}

QString numeroTituloManual(qint64 notaSaida, qint64 contador) {
    return QString::number(notaSaida) + u'-' + QString::number(contador);
}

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

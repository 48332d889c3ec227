/*
 * Exact decimal arithmetic for an order item, with no state between calls; the order of the
 * roundings and of the price checks decides the result.
 */
#include "orders/digitacao/U_PrecoItemPedido.h"

#include "frame/Rotinas.h"
#include "platform/rtl/Format.h"

namespace orders::precoitem {

using rtl::Decimal;

Decimal ArredondaValor(int casas, const Decimal& valor) { return Rotinas::Arredonda(casas, valor); }

long long UnidadesMedias(const Decimal& quilos, const Decimal& pesoUnidade) {
    if (quilos.sign() <= 0 || pesoUnidade.sign() <= 0) return 0;
    // The two roundings are not the same as one: 2.49996 kg at 1 kg per unit becomes 2.5000 and
    // then 3, where a single rounding would give 2. A quotient of 0.3 rounds to 0 and is raised to
    // 1 below.
    const Decimal quociente = quilos.divide(pesoUnidade, 10).roundHalfEven(4);
    const long long unidades = quociente.roundHalfAwayFromZero(0).toInt64();
    return unidades < 1 ? 1 : unidades;
}

PrecoEscolhido EscolhePreco(const PrecosTabela& p) {
    const Decimal referencia = p.minimo.sign() > 0 ? p.minimo : p.tabela;
    const QString valorTabela = rtl::FormatFloat(QStringLiteral("###,###,##0.0000"), referencia);
    PrecoEscolhido r;
    if (p.liberado.sign() > 0) {
        r.preco = p.liberado;
        r.descricao = QStringLiteral("(*Preço Liberado*) - Valor Tabela: ") + valorTabela;
        return r;
    }
    if (p.acordo.sign() > 0) {
        r.preco = p.acordo;
        r.descricao = QStringLiteral("(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: ") + valorTabela;
        return r;
    }
    if (p.promocao.sign() > 0) {
        r.preco = p.promocao;
        r.descricao = QStringLiteral("(*Preço Promocional*) - Valor Tabela: ") + valorTabela;
        return r;
    }
    r.preco = referencia;
    return r;
}

Decimal TotalItem(const Decimal& quantidade, const Decimal& unitario, const Decimal& descontoPercentual,
                  bool unidadesDeProdutoPorQuilo, const Decimal& pesoUnidade, bool moedaEstrangeira) {
    Decimal bruto = quantidade * unitario;
    if (unidadesDeProdutoPorQuilo) bruto = bruto * pesoUnidade;
    // The discount comes off the unrounded gross, so cents are rounded once: 1 × 2.50 less 3% is
    // 2.425, stored as 2.42, or kept as 2.425 in foreign currency.
    const Decimal total = bruto - (bruto * descontoPercentual).divide(Decimal(100), 10);
    return moedaEstrangeira ? total : total.roundHalfEven(2);
}

}  // namespace orders::precoitem

// The item rows of the third-generation save: the grid's rows merged into one row per material
// and returning delivery note (taxed alike), then each written with its situations, bases,
// rates, the category's credit flags and the ICMS ST the supplier withheld, all in one statement.
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Errors.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_Grava_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_GravaItens_SQL.h"

namespace purchase {

using platform::db::DataSet;
using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;
using rtl::Decimal;

namespace {

Field& Coluna(DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

// A material's code as the runs compare it: numeric codes by their number ("0100" is "100").
QString ChaveMaterial(const QString& codigo) {
    const QString t = codigo.trimmed();
    Decimal n;
    return Decimal::tryParse(t, n) ? n.normalized().toString() : t;
}

// The rate's share of a base, exact (the column keeps the cents).
Decimal Parcela(const Decimal& base, const Decimal& aliquota) { return (base * aliquota).divide(Decimal(100), 10); }

// What a situation's register says of it; nothing when it is not registered.
struct Tributacao {
    int tipo = 0, outro = 0, incideCustoMedio = 0;
};

}  // namespace

std::vector<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ItemGravacao> TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::agrupaItens() {
    auto& d = *RxMemoryData;
    auto& categoria = *q_CategoriaEntrada;
    // A return or a complementary note may carry items without quantity.
    const bool aceitaSemQuantidade = categoria.FieldByName(QStringLiteral("DEVOLUCAO")).AsInteger() != 0 ||
                                     categoria.FieldByName(QStringLiteral("NOTA_COMPLEMENTO")).AsInteger() != 0;
    const bool cte = EspecieDocumentoXML == QLatin1String("CTe");
    const bool remessa = vRealizaApontamentoRetornoNotaRemessa == 1;
    struct Linha {
        int registro;
        QString material;
        qint64 notaSaida;
        bool marcado;
        QString tributacao;
    };
    std::vector<Linha> linhas;
    platform::db::ControlsOff quieto(d);
    for (d.First(); !d.Eof(); d.Next()) {
        Field& saida = Coluna(d, "SequencialNotaSaida");
        QString tributacao;
        for (const char* c : {"CfopPara", "IcmsPara", "IpiPara", "CofinsPara"}) tributacao += Coluna(d, c).AsString().trimmed() + u'|';
        for (const char* c : {"AliquotaIcms", "ReducaoIcms", "AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcmsST"})
            tributacao += Coluna(d, c).AsDecimal().normalized().toString() + u'|';
        linhas.push_back({d.RecNo(), ChaveMaterial(Coluna(d, "ProdutoPara").AsString()), saida.IsNull() ? 0 : saida.AsInteger(),
                          Coluna(d, "AgruparMaterial").AsString() == QLatin1String("1"), tributacao});
    }
    // Rows marked "Agrupar Qtde" come after the others of their material and delivery note.
    std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) {
        return std::tie(a.material, a.notaSaida, a.marcado) < std::tie(b.material, b.notaSaida, b.marcado);
    });
    // Within a material and delivery note, items merge only when taxed alike; marked rows go
    // with the last of them.
    std::vector<std::vector<const Linha*>> grupos;
    for (size_t i = 0; i < linhas.size();) {
        size_t fim = i;
        while (fim < linhas.size() && linhas[fim].material == linhas[i].material && linhas[fim].notaSaida == linhas[i].notaSaida) ++fim;
        const size_t primeiro = grupos.size();
        std::map<QString, size_t> porTributacao;
        for (size_t k = i; k < fim; ++k) {
            const Linha& l = linhas[k];
            if (l.marcado) {
                if (grupos.size() == primeiro) grupos.emplace_back();
                grupos.back().push_back(&l);
                continue;
            }
            const auto [p, novo] = porTributacao.try_emplace(l.tributacao, grupos.size());
            if (novo) grupos.emplace_back();
            grupos[p->second].push_back(&l);
        }
        i = fim;
    }

    // A mapping that stopped leaves the grid empty: a note without its items would be booked.
    if (linhas.empty())
        throw rtl::Exception(QString::fromUtf8("Nenhum item do documento foi mapeado. Informe a categoria de entrada novamente para mapear os "
                                               "itens."));
    std::vector<ItemGravacao> agrupados;
    RxMemoryDataAux->EmptyTable();
    btnVisualizaRegrasImpostos->setVisible(vImpostoEntradaAutomatico);
    for (const auto& grupo : grupos) {
        const Linha& inicio = *grupo.front();
        d.SetRecNo(inicio.registro);
        if (!aceitaSemQuantidade && !inicio.marcado &&
            (Coluna(d, "QuantidadeConvertida").AsString().trimmed().isEmpty() || Coluna(d, "QuantidadeConvertida").AsDecimal().isZero()))
            throw rtl::Exception(QString::fromUtf8("Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a "
                                                   "quantidade esteja preenchida! Por Favor Verifique os itens!"));
        ItemGravacao g;
        g.registro = inicio.registro;
        iniciaItemGravacao(g);
        g.quantidadeCaixa = Coluna(d, "QtdeCxPc").Value();
        if (remessa && inicio.notaSaida != 0) g.sequencialNotaSaida = inicio.notaSaida;
        if (cte) aliquotasItemGravacao(g);
        // The withheld ST's rates of the rows that give one.
        std::set<QString> taxasRetido;
        Decimal taxaRetido;
        for (const Linha* l : grupo) {
            d.SetRecNo(l->registro);
            acumulaItemGravacao(g, l->marcado, l == &inicio);
            if (!cte) aliquotasItemGravacao(g);
            g.reducaoIcms = Coluna(d, "ReducaoIcms").AsDecimal();
            g.baseStRetido += Coluna(d, "BASE_CALCULO_ICMS_ST_RETIDO").AsDecimal();
            g.valorStRetido += Coluna(d, "VALOR_ICMS_ST_RETIDO").AsDecimal();
            if (!Coluna(d, "ALIQUOTA_ICMS_ST_RETIDO").IsNull()) {
                taxaRetido = Coluna(d, "ALIQUOTA_ICMS_ST_RETIDO").AsDecimal();
                taxasRetido.insert(taxaRetido.normalized().toString());
            }
            if (!Coluna(d, "ALIQUOTA_RED_ICMS_ST_RETIDO").IsNull()) g.aliquotaRedStRetido = Coluna(d, "ALIQUOTA_RED_ICMS_ST_RETIDO").AsDecimal();
            if (vImpostoEntradaAutomatico) g.formatoStRetido = Coluna(d, "FORMATO_ICMS_ST_RETIDO").Value();
        }
        g.produtoUnitario = g.produtoQtde > Decimal() ? g.produtoValor.divide(g.produtoQtde, 10) : Decimal();
        if (g.valorPis.isZero() && g.aliquotaPis > Decimal()) g.valorPis = Parcela(g.basePis, g.aliquotaPis);
        if (g.valorCofins.isZero() && g.aliquotaCofins > Decimal()) g.valorCofins = Parcela(g.baseCofins, g.aliquotaCofins);
        // Rates of merged rows are not added up: one rate for all, else what the sums give.
        if (taxasRetido.size() <= 1 || g.baseStRetido.isZero())
            g.aliquotaStRetido = taxaRetido;
        else
            g.aliquotaStRetido = (g.valorStRetido * Decimal(100)).divide(g.baseStRetido, 4, rtl::Rounding::HalfEven);
        // ST withheld earlier in the chain is retained ST as well.
        if (!vImpostoEntradaAutomatico)
            g.formatoStRetido = g.valorIcmsSt > Decimal() || g.valorStRetido > Decimal() ? QVariant(1) : QVariant();
        agrupados.push_back(g);
    }

    guardaItensGravacao(agrupados);
    return agrupados;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaItens(qint64 nota, std::vector<ItemGravacao>& agrupados) {
    const bool cte = EspecieDocumentoXML == QLatin1String("CTe");
    confereAlmoxarifadosGravacao(agrupados);
    // Each situation is read once for the save.
    std::map<std::pair<const char*, QString>, std::optional<Tributacao>> lidas;
    auto tributacao = [&lidas](const char* sql, const QString& codigo) {
        auto i = lidas.find({sql, codigo});
        if (i != lidas.end()) return i->second;
        Sql consulta(sql, {{"CODIGO", codigo}});
        Query& q = consulta.Open();
        std::optional<Tributacao> t;
        if (!q.Eof())
            t = Tributacao{int(q.Fields(0).AsInteger()), q.FieldCount() > 1 ? int(q.Fields(1).AsInteger()) : 0,
                           q.FieldCount() > 2 ? int(q.Fields(2).AsInteger()) : 0};
        return lidas.emplace(std::pair{sql, codigo}, t).first->second;
    };
    std::set<QString> unidades;
    // The company's country decides how the ICMS is worked out: read once for the items.
    std::optional<QVariant> pais;
    const auto centavos = [](const Decimal& v) { return v.roundHalfEven(2); };
    QJsonArray linhas;
    for (ItemGravacao& g : agrupados) {
        if (unidades.insert(g.unidadeMaterial).second) validaUnidadeGravacao(g.unidadeMaterial);
        const Decimal basePadrao = centavos(g.produtoValor) - centavos(g.desconto) + centavos(g.despesas) + centavos(g.valorFrete);
        QJsonObject r;
        auto poe = [&r](const char* coluna, const QVariant& v) {
            r.insert(QString::fromLatin1(coluna), v.isNull() ? QJsonValue() : QJsonValue(v.toString()));
        };
        auto valor = [&r](const char* coluna, const Decimal& v) { r.insert(QString::fromLatin1(coluna), v.toString()); };
        const bool comQuantidade = g.quantidadeConvertida > Decimal();
        const Decimal valorIpi = g.valorIpi;
        poe("codigo_material", g.produtoPara);
        poe("codigo_almoxarifado", g.almoxarifado);
        poe("aplicacao_direta", g.aplicacaoDireta);
        poe("codigo_unidade_medida", g.unidadeMaterial);
        poe("unidade_entrada", g.unidadeEstoque);
        valor("quantidade", comQuantidade ? g.quantidadeConvertida : Decimal());
        valor("quantidade_und", comQuantidade ? g.quantidadeConvertida : Decimal());
        valor("quantidade_conversao", comQuantidade ? g.produtoQtde : Decimal());
        valor("valor_unitario", comQuantidade ? g.produtoValor.divide(g.quantidadeConvertida, 10) : g.produtoValor);
        valor("valor_mercadoria", g.produtoValor - g.desconto);
        valor("valor_total", g.produtoValor - g.desconto + (valorIpi > Decimal() ? valorIpi : Decimal()));
        for (auto [coluna, v] : {std::pair{"valor_unitario_item", &g.produtoUnitario}, {"valor_desconto_item", &g.desconto},
                                 {"despesas_acessorias", &g.despesas}, {"valor_frete", &g.valorFrete}})
            valor(coluna, *v);
        poe("quantidade_caixa", g.quantidadeCaixa);
        poe("sequencial_nota_saida", g.sequencialNotaSaida);
        // One situation serves PIS and COFINS; the ICMS situation goes in its code only.
        for (auto [coluna, t] : {std::pair{"codigo_natureza_operacao", &g.cfopPara}, {"codigo_situacao_tributaria", &g.icmsPara},
                                 {"situacao_ipi", &g.ipiPara}, {"situacao_pis", &g.cofinsPara}, {"situacao_cofins", &g.cofinsPara}})
            poe(coluna, *t);

        const std::optional<Tributacao> icms = tributacao(Q_SituacaoIcmsGravacao_SQL, g.icmsPara);
        const bool icmsTributado = !icms || icms->tipo == 1;
        // Under automatic entry taxes the rules give rates only: the item's ICMS is worked out
        // from its value, and the row carries it.
        if (vImpostoEntradaAutomatico) {
            Decimal aliquota = g.aliquotaIcms, reducao = g.reducaoIcms, base, descontoRateado, despesasRateadas, valorIcms;
            const Decimal liquido = g.produtoValor - g.desconto;
            if (!pais) pais = velmo::RetornaConfig(QStringLiteral("codigo_pais_empresa"));
            velmo::CalculaICMS(aliquota, reducao, base, Decimal(), liquido, liquido, g.despesas, g.valorFrete, valorIpi, icmsTributado ? 1 : 0,
                               0, descontoRateado, despesasRateadas, valorIcms, 1, 1, nota, 0, 0, 0, Decimal(), Decimal(), 0, Decimal(),
                               &*pais);
            g.baseIcms = base;
            g.valorIcms = valorIcms;
        }

        // IPI: the credit is the category's.
        const std::optional<Tributacao> ipi = tributacao(Q_SituacaoIpiGravacao_SQL, g.ipiPara);
        Decimal aliquotaIpiNfe, baseIpi;
        if (!ipi || ipi->tipo == 1) {
            aliquotaIpiNfe = g.aliquotaIpi;
            // A CT-e's item has its own base, not the whole document's.
            if (g.baseIpi.isZero() || cte) g.baseIpi = basePadrao;
            baseIpi = g.baseIpi;
            geraCustoMedio = true;
        }
        poe("credita_ipi", V_Categoria_CreditaIPI);
        valor("valor_ipi", valorIpi);
        valor("aliquota_ipi_nfe", aliquotaIpiNfe);
        valor("base_ipi", baseIpi);
        valor("aliquota_ipi", g.aliquotaIpi);
        if (aliquotaIpiNfe > Decimal()) g.valorIpi = Parcela(baseIpi, aliquotaIpiNfe);
        valor("valor_ipi_nfe", g.valorIpi);

        // ICMS: the credit is the category's, the ST credit the situation's.
        if (icmsTributado) {
            valor("aliquota_icms", g.aliquotaIcms);
            valor("aliquota_icms_nfe", g.aliquotaIcms);
            valor("valor_icms", g.valorIcms);
            geraCustoMedio = true;
        } else {
            for (const char* c : {"aliquota_icms", "aliquota_icms_nfe", "valor_icms"}) valor(c, Decimal());
        }
        poe("credita_icms", V_Categoria_CreditaICMS);
        const bool substituicao = icms && icms->outro == 1;
        poe("credita_icms_st", substituicao ? 1 : 0);
        if (substituicao) geraCustoMedio = true;
        if (!vImpostoEntradaAutomatico && (g.baseIcms.isZero() || cte)) g.baseIcms = basePadrao;
        for (auto [coluna, v] : {std::pair{"base_icms", &g.baseIcms}, {"reducao_base_icms", &g.reducaoIcms},
                                 {"aliquota_reducao_icms_st", &g.reducaoIcms}, {"base_icms_st", &g.baseIcmsSt},
                                 {"aliquota_icms_st", &g.aliquotaIcmsSt}, {"valor_icms_st", &g.valorIcmsSt},
                                 {"base_calculo_icms_st_retido", &g.baseStRetido}, {"aliquota_icms_st_retido", &g.aliquotaStRetido},
                                 {"aliquota_red_icms_st_retido", &g.aliquotaRedStRetido}, {"valor_icms_st_retido", &g.valorStRetido}})
            valor(coluna, *v);
        poe("formato_icms_st_retido", g.formatoStRetido.isNull() ? QVariant() : QVariant(Decimal::fromVariant(g.formatoStRetido).normalized().toString()));

        // PIS/COFINS by the COFINS situation: credited when it weighs on the average cost.
        const std::optional<Tributacao> pis = tributacao(Q_SituacaoPisCofinsV3Gravacao_SQL, g.cofinsPara);
        Decimal aliquotaPis, aliquotaCofins, valorPis, valorCofins;
        if (pis && (pis->tipo != 1 || pis->outro == 1)) {
            poe("credita_pis", 0);
            poe("credita_cofins", 0);
        } else {
            aliquotaPis = g.aliquotaPis;
            aliquotaCofins = g.aliquotaCofins;
            valorPis = g.valorPis;
            valorCofins = g.valorCofins;
            const int credita = pis && pis->incideCustoMedio == 1 ? 1 : 0;
            poe("credita_pis", credita);
            poe("credita_cofins", credita);
            geraCustoMedio = true;
        }
        if (!cte) {
            if (g.basePis.isZero()) g.basePis = basePadrao;
            if (g.baseCofins.isZero()) g.baseCofins = basePadrao;
        }
        if (aliquotaPis > Decimal()) valorPis = g.valorPis = Parcela(g.basePis, aliquotaPis);
        if (aliquotaCofins > Decimal()) valorCofins = g.valorCofins = Parcela(g.baseCofins, aliquotaCofins);
        for (auto [coluna, v] : {std::pair{"aliquota_pis", &aliquotaPis}, {"percentual_pis", &aliquotaPis}, {"aliquota_cofins", &aliquotaCofins},
                                 {"percentual_cofins", &aliquotaCofins}, {"valor_pis", &valorPis}, {"valor_cofins", &valorCofins},
                                 {"base_pis", &g.basePis}, {"base_cofins", &g.baseCofins}})
            valor(coluna, *v);

        // Automatic entry taxes: the rules' values are not released to the clerk.
        const int liberado = vImpostoEntradaAutomatico ? 0 : 1;
        for (const char* c : {"liberado_valor_icms_nfe", "liberado_valor_ipi_nfe", "liberado_valor_iss"}) poe(c, liberado);
        for (const char* c : {"liberado_valor_pis_nfe", "liberado_valor_cofins_nfe"}) poe(c, 0);
        poe("id_parametro_imp_ent_icms", vImpostoEntradaAutomatico ? g.regraIcms : QVariant());
        poe("id_parametro_imp_ent_ipi", vImpostoEntradaAutomatico ? g.regraIpi : QVariant());
        poe("id_parametro_imp_ent_piscofins", vImpostoEntradaAutomatico ? g.regraPisCofins : QVariant());
        linhas.append(r);
    }
    insereItensGravacao(nota, agrupados, linhas, true);
}

}  // namespace purchase

// The rules of the outgoing-note detail and its item dialog that need no screen: discount types,
// item values to the even cent, weighings against the quantity, the net weight of a changed
// weighing, the hand-added title's number and what the totals query is given per method.
#include <gtest/gtest.h>

#include "invoicing/U_Faturamento_Nota_Saida_Regras.h"

using namespace invoicing;
using rtl::Decimal;

namespace {
Decimal D(const char* t) { return Decimal::fromString(QString::fromLatin1(t)); }
}  // namespace

TEST(FaturamentoNotaSaidaRegras, DiscountTypeFollowsTheDescription) {
    const struct {
        const char *descricao, *tipo;
    } casos[] = {{"Promocional", "PR"}, {"Especial", "ES"}, {"Concedido", "CO"},
                 {"Troca", "TR"},       {"Suframa", "TR"},  {"", "TR"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(tipoDesconto(QString::fromUtf8(c.descricao)), QString::fromLatin1(c.tipo));
    }
}

TEST(FaturamentoNotaSaidaRegras, ItemValueByWeightOrQuantityHalvesToTheEvenCent) {
    const struct {
        const char* caso;
        ValoresItem v;
        const char* esperado;
    } casos[] = {
        {"FRIG por peso", {.frig = true, .porPeso = true, .quantidade = 3, .peso = D("10.5"), .valorUnitario = 2}, "21.00"},
        {"FRIG por unidade", {.frig = true, .porPeso = false, .quantidade = 3, .peso = D("10.5"), .valorUnitario = 2}, "6.00"},
        {"outro ramo ignora o peso", {.frig = false, .porPeso = true, .quantidade = 3, .peso = D("10.5"), .valorUnitario = 2}, "6.00"},
        {"desconto", {.quantidade = 4, .valorUnitario = 10, .desconto = D("12.5")}, "35.00"},
        {"0,125 vai a 0,12", {.quantidade = 1, .valorUnitario = D("0.125")}, "0.12"},
        {"0,135 vai a 0,14", {.quantidade = 1, .valorUnitario = D("0.135")}, "0.14"},
        {"meio centavo com desconto", {.quantidade = 1, .valorUnitario = D("0.25"), .desconto = 50}, "0.12"},
        {"0,145 por peso vai a 0,14", {.frig = true, .porPeso = true, .peso = D("0.029"), .valorUnitario = 5}, "0.14"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(valorTotalItem(c.v).toString().toStdString(), c.esperado);
    }
}

TEST(FaturamentoNotaSaidaRegras, WeighingsAgainstTheItemsQuantity) {
    const struct {
        const char* caso;
        Pesagens p;
        Decimal quantidade;
        const char* mensagem;
    } casos[] = {
        {"tres pesagens para tres unidades", {.porUnidade = true, .quantidade = 3, .peso = 30}, 3, ""},
        {"tres pesagens para quatro unidades", {.porUnidade = true, .quantidade = 3, .peso = 30}, 4,
         "O total de pesagens ( 3 ), não confere com a quantidade do item ( 4 ) !"},
        {"peso igual", {.porUnidade = false, .quantidade = 2, .peso = D("15.5")}, D("15.500"), ""},
        {"peso diferente", {.porUnidade = false, .quantidade = 2, .peso = D("15.5")}, D("1234.5"),
         "O total de pesagens ( 15,500 ), não confere com a quantidade do item ( 1.234,500 ) !"},
        {"sem pesagens", {.porUnidade = true, .quantidade = 0, .peso = 0}, 7, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(divergenciaPesagens(c.p, c.quantidade), QString::fromUtf8(c.mensagem));
    }
}

TEST(FaturamentoNotaSaidaRegras, AWeighingAddedChangedAndDeletedLeavesTheNetWeight) {
    Decimal liquido = D("100.250");
    liquido = pesoLiquidoAjustado(liquido, 0, 10);
    EXPECT_EQ(liquido, D("110.25"));
    liquido = pesoLiquidoAjustado(liquido, 10, 12);
    EXPECT_EQ(liquido, D("112.25"));
    liquido = pesoLiquidoAjustado(liquido, 12, 0);
    EXPECT_EQ(liquido.toString(), QStringLiteral("100.250"));
}

TEST(FaturamentoNotaSaidaRegras, HandAddedTitleNumberIsTheNoteAndTheNextCount) {
    EXPECT_EQ(numeroTituloManual(1234, 3), QStringLiteral("1234-3"));
}

TEST(FaturamentoNotaSaidaRegras, TotalsParametersPerMethod) {
    const struct {
        const char* caso;
        ParametrosTotais p;
        int frete, ipi, st;
    } casos[] = {
        {"METODO_D: IPI sem frete", {.calculoFaturamento = "METODO_D", .frete = 5, .ipi = 3, .icmsSubstituicao = 4}, 0, 3, 0},
        {"padrao: frete sem IPI", {.calculoFaturamento = "METODO_B", .frete = 5, .ipi = 3, .icmsSubstituicao = 4}, 5, 0, 0},
        {"metodo C com frete fixo",
         {.metodoC = true, .calculoFaturamento = "METODO_D", .frete = 5, .freteValorFixo = true, .ipi = 3, .icmsSubstituicao = 4},
         5, 3, 4},
        {"metodo C sem frete fixo", {.metodoC = true, .frete = 5, .ipi = 3, .icmsSubstituicao = 4}, 0, 3, 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const ValoresTotais t = parametrosTotais(c.p);
        EXPECT_EQ(t.valorFrete, Decimal(c.frete));
        EXPECT_EQ(t.valorIpi, Decimal(c.ipi));
        EXPECT_EQ(t.icmsSubstituicao, Decimal(c.st));
    }
}

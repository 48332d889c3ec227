// The rates and bases a purchase item derives from its codes and the release boxes of its tax
// values, on the demo's note 4030 (a fillet of a supplier with a court order keeping ICMS out of
// the PIS/COFINS bases) and note 3770 (a diesel under single-phase ICMS), driven as a clerk does:
// clicking tabs and boxes, typing, Tab out, "Grava", and reading what the screen shows and the
// row holds.
#include <gtest/gtest.h>

#include <string>

#include "TelaItemNotaEntrada.h"
#include "fixtures/Aba.h"
#include "frame/U_Erro.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/taxrules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

using namespace platform::ui;
using D = purchase::TF_Nota_Entrada_Detalhe_Novo;

namespace {

constexpr long long kNotaLiminarAliq = 4030, kFileLiminar = 40301, kNotaDieselAliq = 3770, kDieselAliq = 37701;

class AliquotasItem : public purchasetest::TelaItemNotaEntrada {
protected:
    void SetUp() override { iniciaItem("t_aliquotas_item_"); }
    static DBCheckBox* caixa(Item& t, const char* nome) {
        auto* c = t.findChild<DBCheckBox*>(QString::fromLatin1(nome));
        EXPECT_TRUE(c) << nome;
        return c;
    }
    // A click on the box: the focus goes to it, then it toggles.
    static void clica(Item& t, DBCheckBox* c) {
        t.SetActiveControl(c);
        c->Press();
    }
};

}  // namespace

// Under the supplier's court order every recalculation takes the deducted ICMS and poverty fund
// out of the PIS/COFINS bases, by the item's own exception flags or else by the company's; a base
// that would go below 0 is 0. Without the order the bases are left as they are. Typing the PIS
// rate is what recomputes here.
TEST_F(AliquotasItem, TheCourtOrderTakesTheDeductedIcmsAndFundOutOfThePisCofinsBases) {
    const struct {
        const char* nome;
        const char* ajuste;
        const char* bases;
    } casos[] = {
        {"sem liminar", "UPDATE velmo_mat.fornecedor SET liminar_excluir_icms_base_pis = 0 WHERE codigo_fornecedor = 4030", "700|600"},
        {"empresa deduz o ICMS das duas", "", "820|820"},
        {"empresa sem deduções", "UPDATE velmo_fis.empresa SET deduz_icms_pis = 0, deduz_icms_cofins = 0 WHERE codigo_empresa = 1", "1000|1000"},
        {"exceção da CST: ICMS só do PIS",
         "UPDATE velmo_fis.situacao_tributaria_pis_cofins SET possui_excecao_base_pis_cofins = 1, deduz_icms_base_pis = 1, "
         "deduz_icms_base_cofins = 0, deduz_fecp_base_pis = 0, deduz_fecp_base_cofins = 0 WHERE codigo_situacao_pis_cofins = '50'",
         "820|1000"},
        {"exceção da CST: fundo só da COFINS",
         "UPDATE velmo_fis.situacao_tributaria_pis_cofins SET possui_excecao_base_pis_cofins = 1, deduz_icms_base_pis = 0, "
         "deduz_icms_base_cofins = 0, deduz_fecp_base_pis = 0, deduz_fecp_base_cofins = 1 WHERE codigo_situacao_pis_cofins = '50'; "
         "UPDATE velmo_mat.item_entrada SET difal_valor_combate_pobreza = 30 WHERE sequencial_item_entrada = 40301",
         "1000|970"},
        {"ICMS maior que a base",
         "UPDATE velmo_mat.item_entrada SET valor_icms = 1500, valor_icms_destacado_nfe = 1500, liberado_valor_icms_nfe = 1 "
         "WHERE sequencial_item_entrada = 40301",
         "0|0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql("UPDATE velmo_mat.fornecedor SET liminar_excluir_icms_base_pis = 1 WHERE codigo_fornecedor = 4030; "
                 "UPDATE velmo_fis.empresa SET deduz_icms_pis = 1, deduz_icms_cofins = 1 WHERE codigo_empresa = 1; "
                 "UPDATE velmo_fis.situacao_tributaria_pis_cofins SET possui_excecao_base_pis_cofins = 0 WHERE codigo_situacao_pis_cofins = '50'; "
                 "UPDATE velmo_mat.item_entrada SET base_pis = 700, base_cofins = 600, difal_valor_combate_pobreza = 0, valor_icms = 180, "
                 "valor_icms_destacado_nfe = 180, liberado_valor_icms_nfe = 0 WHERE sequencial_item_entrada = 40301");
        if (*c.ajuste) adminSql(c.ajuste);
        item(kNotaLiminarAliq, kFileLiminar, [&](Item& t) {
            EXPECT_TRUE(testes::clicaAba(t.tsPISCOFINS));
            digita(t, edit(t, "DBEdit53"), QStringLiteral("1,65"));
            EXPECT_EQ(valores(t, "BASE_CALCULO_PIS|BASE_CALCULO_COFINS"), c.bases);
        });
    }
}

// The credit rates stored with the item: its CFOP's observation rate (a row without company
// serves every company, another company's is not this one's), cut by the presumed credit of the
// material's classification; a tax its CST does not credit stores 0.
TEST_F(AliquotasItem, StoringTheItemKeepsTheCreditRatesOfItsCfop) {
    const struct {
        const char* nome;
        const char* ajuste;
        const char* aliquotas;  // PIS|COFINS
    } casos[] = {
        {"sem empresa na observação", "", "1.65|7.6"},
        {"crédito presumido de 50 %",
         "INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm, credito_presumido_pis_cofins) "
         "VALUES (4030, '02013000', 50) ON CONFLICT DO NOTHING; "
         "UPDATE velmo_mat.material SET codigo_classificacao_fiscal = 4030 WHERE codigo_material = '25001'",
         "0.825|3.8"},
        {"observação da empresa", "UPDATE velmo_mat.observacao_imposto SET codigo_empresa = 1 WHERE id_observacao_imposto IN (4030, 4031)",
         "1.65|7.6"},
        {"observação de outra empresa", "UPDATE velmo_mat.observacao_imposto SET codigo_empresa = 2 WHERE id_observacao_imposto IN (4030, 4031)",
         "0|0"},
        {"CST sem crédito", "UPDATE velmo_fis.situacao_tributaria_pis_cofins SET incide_custo_medio = 0 WHERE codigo_situacao_pis_cofins = '50'",
         "0|0"},
        {"sem observação", "DELETE FROM velmo_mat.observacao_imposto WHERE id_observacao_imposto IN (4030, 4031)", "0|0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql("UPDATE velmo_mat.material SET codigo_classificacao_fiscal = NULL WHERE codigo_material = '25001'; "
                 "UPDATE velmo_mat.observacao_imposto SET codigo_empresa = NULL WHERE id_observacao_imposto IN (4030, 4031); "
                 "UPDATE velmo_fis.situacao_tributaria_pis_cofins SET codigo_tipo_tributacao = 1, incide_custo_medio = 1 "
                 "WHERE codigo_situacao_pis_cofins = '50'; "
                 "UPDATE velmo_mat.item_entrada SET aliquota_pis = 9, aliquota_cofins = 9 WHERE sequencial_item_entrada = 40301");
        if (*c.ajuste) adminSql(c.ajuste);
        item(kNotaLiminarAliq, kFileLiminar, [&](Item& t) { t.B_Grava->Press(); });
        EXPECT_EQ(linha(kFileLiminar, "CAST(aliquota_pis AS float8), CAST(aliquota_cofins AS float8)"), c.aliquotas);
    }
}

// A failed read of the observation rates is no zero rate: the store shows the error and the row
// keeps what it had.
TEST_F(AliquotasItem, AFailedRateReadIsAnErrorAndTheStoredRateStays) {
    adminSql("UPDATE velmo_fis.situacao_tributaria_pis_cofins SET codigo_tipo_tributacao = 1, incide_custo_medio = 1 "
             "WHERE codigo_situacao_pis_cofins = '50'; "
             "UPDATE velmo_mat.item_entrada SET aliquota_pis = 1.65 WHERE sequencial_item_entrada = 40301; "
             "ALTER TABLE velmo_mat.observacao_imposto RENAME TO observacao_imposto_fora");
    item(kNotaLiminarAliq, kFileLiminar, [&](Item& t) {
        QString erro;
        esperaErro(erro);
        t.B_Grava->Press();
        EXPECT_TRUE(erro.contains(QString::fromUtf8("Não foi possível ler a alíquota de crédito de PIS do CFOP 1102."))) << erro.toStdString();
        EXPECT_TRUE(t.isVisible());
        EXPECT_EQ(t.MainTable->State(), platform::db::DataSetState::Edit);
    });
    adminSql("ALTER TABLE velmo_mat.observacao_imposto_fora RENAME TO observacao_imposto");
    EXPECT_EQ(linha(kFileLiminar, "round(aliquota_pis, 2)"), "1.65");
}

// Ticking the ICMS release opens the value for typing and takes the focus there; what is typed
// survives the recalculation of leaving the base; unticking locks it and recomputes it.
TEST_F(AliquotasItem, AReleasedIcmsValueIsTypedKeptAndRecomputedWhenUnticked) {
    item(kNotaLiminarAliq, kFileLiminar, [&](Item& t) {
        EXPECT_TRUE(testes::clicaAba(t.tsICMS));
        DBEdit* valor = edit(t, "DBEdit44");
        DBCheckBox* icms = caixa(t, "chkLiberadoICMS");
        EXPECT_TRUE(valor->isReadOnly());
        EXPECT_EQ(icms->toolTip(), QStringLiteral("Alterar o valor do imposto"));
        clica(t, icms);
        EXPECT_FALSE(valor->isReadOnly());
        EXPECT_EQ(t.ActiveControl(), valor);
        EXPECT_EQ(valores(t, "LIBERADO_VALOR_ICMS_NFE1"), "1");
        valor->TypeText(QStringLiteral("55,00"));
        digita(t, edit(t, "DBEdit43"), QStringLiteral("1000"));
        EXPECT_EQ(valores(t, "VALOR_ICMS_NFE"), "55");
        clica(t, icms);
        EXPECT_TRUE(valor->isReadOnly());
        EXPECT_EQ(valores(t, "VALOR_ICMS_NFE|LIBERADO_VALOR_ICMS_NFE1"), "180|0");
    });
}

// Unticking the base release withdraws the value release too and recomputes base, value and the
// PIS/COFINS bases; ticking it recomputes nothing and moves the focus to the base.
TEST_F(AliquotasItem, UntickingTheBaseReleaseWithdrawsTheValueReleaseAndRecomputes) {
    adminSql("UPDATE velmo_mat.fornecedor SET liminar_excluir_icms_base_pis = 0 WHERE codigo_fornecedor = 4030; "
             "UPDATE velmo_mat.item_entrada SET tributacao_alterada_manual = 1, liberado_valor_icms_nfe = 1, base_icms = 900, "
             "valor_icms = 150 WHERE sequencial_item_entrada = 40301");
    item(kNotaLiminarAliq, kFileLiminar, [&](Item& t) {
        EXPECT_TRUE(testes::clicaAba(t.tsICMS));
        DBCheckBox *base = caixa(t, "chkLiberadaBaseICMS"), *icms = caixa(t, "chkLiberadoICMS");
        EXPECT_TRUE(base->isChecked());
        EXPECT_TRUE(icms->isChecked());
        EXPECT_FALSE(edit(t, "DBEdit43")->isReadOnly());
        EXPECT_EQ(base->toolTip(), QStringLiteral("Alterar o valor da base de cálculo"));
        clica(t, base);
        EXPECT_FALSE(icms->isChecked());
        EXPECT_TRUE(edit(t, "DBEdit43")->isReadOnly());
        EXPECT_EQ(valores(t, "BASE_CALCULO_ICMS|VALOR_ICMS_NFE|TRIBUTACAO_ALTERADA_MANUAL|LIBERADO_VALOR_ICMS_NFE1|BASE_CALCULO_PIS"),
                  "1000|180|0|0|1000");
        clica(t, base);
        EXPECT_EQ(t.ActiveControl(), edit(t, "DBEdit43"));
        EXPECT_EQ(valores(t, "BASE_CALCULO_ICMS|VALOR_ICMS_NFE|TRIBUTACAO_ALTERADA_MANUAL"), "1000|180|1");
    });
}

// A release needs what its value is computed from: an ICMS CST, an IPI CST, a PIS/COFINS CST
// (which then unticks both its boxes), an ISS base and rate. Refused, the box ends unticked, its
// flag 0 and the value locked.
TEST_F(AliquotasItem, AReleaseWithoutItsCodeOrBaseIsRefused) {
    const struct {
        const char* nome;
        const char* ajuste;
        const char* caixa;
        TabSheet* Item::*aba;
        const char* travados;
        const char* flags;
    } casos[] = {
        {"ICMS sem CST", "codigo_situacao_tributaria = NULL", "chkLiberadoICMS", &Item::tsICMS, "DBEdit44", "LIBERADO_VALOR_ICMS_NFE1"},
        {"ISS sem base", "base_calculo_iss = 0, aliquota_iss = 2", "chkLiberadoISS", &Item::tsISS, "DBEdit60", "LIBERADO_VALOR_ISS1"},
        {"ISS sem alíquota", "base_calculo_iss = 100, aliquota_iss = 0", "chkLiberadoISS", &Item::tsISS, "DBEdit60", "LIBERADO_VALOR_ISS1"},
        {"PIS sem CST", "situacao_pis = NULL, liberado_valor_cofins_nfe = 1", "chkLiberadoPIS", &Item::tsPISCOFINS, "DBEdit56|DBEdit57",
         "LIBERADO_VALOR_PIS_NFE1|LIBERADO_VALOR_COFINS_NFE1"},
        {"desoneração sem CST", "codigo_situacao_tributaria = NULL", "chkLiberadaValorDesoneracao", &Item::tsICMS, "Edt_ValorDesoneracao",
         "LIBERA_VALOR_DESONERACAO1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql("UPDATE velmo_mat.item_entrada SET codigo_situacao_tributaria = '000', situacao_pis = '50', base_calculo_iss = 0, "
                 "aliquota_iss = 0, liberado_valor_cofins_nfe = 0 WHERE sequencial_item_entrada = 40301");
        adminSql(std::string("UPDATE velmo_mat.item_entrada SET ") + c.ajuste + " WHERE sequencial_item_entrada = 40301");
        item(kNotaLiminarAliq, kFileLiminar, [&](Item& t) {
            EXPECT_TRUE(testes::clicaAba(t.*c.aba));
            DBCheckBox* b = caixa(t, c.caixa);
            clica(t, b);
            EXPECT_FALSE(b->isChecked());
            for (const QString& e : QString::fromLatin1(c.travados).split(u'|')) EXPECT_TRUE(edit(t, e.toLatin1().constData())->isReadOnly()) << e.toStdString();
            const std::string zeros = QString::fromLatin1(c.flags).count(u'|') ? "0|0" : "0";
            EXPECT_EQ(valores(t, c.flags), zeros);
        });
    }
}

// Every box comes back as it was stored: ticked, stored with "Grava" and reopened.
TEST_F(AliquotasItem, EveryReleaseRoundTripsThroughStoreAndReopen) {
    const struct {
        const char* caixa;
        const char* coluna;
        long long nota, item;
        TabSheet* Item::*aba;
        const char* ajuste;
    } casos[] = {
        {"chkLiberadaBaseICMS", "tributacao_alterada_manual", kNotaLiminarAliq, kFileLiminar, &Item::tsICMS, ""},
        {"chkLiberadoICMS", "liberado_valor_icms_nfe", kNotaLiminarAliq, kFileLiminar, &Item::tsICMS, ""},
        {"chkLiberadoIPI", "liberado_valor_ipi_nfe", kNotaLiminarAliq, kFileLiminar, &Item::tsIPI, "situacao_ipi = '00', aliquota_ipi = 5, base_ipi = 1000, valor_ipi = 50"},
        {"chkLiberadoPIS", "liberado_valor_pis_nfe", kNotaLiminarAliq, kFileLiminar, &Item::tsPISCOFINS, ""},
        {"chkLiberadoCOFINS", "liberado_valor_cofins_nfe", kNotaLiminarAliq, kFileLiminar, &Item::tsPISCOFINS, ""},
        {"chkLiberadoISS", "liberado_valor_iss", kNotaLiminarAliq, kFileLiminar, &Item::tsISS, "base_calculo_iss = 100, aliquota_iss = 2, valor_iss = 2"},
        {"chkLiberadaValorDesoneracao", "libera_valor_desoneracao", kNotaLiminarAliq, kFileLiminar, &Item::tsICMS, ""},
        {"CkB_Libera_qBCMonoReten", "libera_qbcmonoreten", kNotaDieselAliq, kDieselAliq, &Item::tsMonofasica, ""},
        {"CkB_LiberavICMSMonoReten", "libera_vicmsmonoreten", kNotaDieselAliq, kDieselAliq, &Item::tsMonofasica, ""},
        {"CkB_LiberaqBCMonoRet", "libera_qbcmonoret", kNotaDieselAliq, kDieselAliq, &Item::tsMonofasica, "codigo_situacao_tributaria = '061'"},
        {"CkB_LiberavICMSMonoRet", "libera_vicmsmonoret", kNotaDieselAliq, kDieselAliq, &Item::tsMonofasica, "codigo_situacao_tributaria = '061'"},
    };
    // The desonerated value is released only where its rate may be typed: a special regime here.
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET possui_regime_especial = 1 WHERE id_categoria_nota_entrada = 2701");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caixa);
        if (*c.ajuste) adminSql(std::string("UPDATE velmo_mat.item_entrada SET ") + c.ajuste + " WHERE sequencial_item_entrada = " + std::to_string(c.item));
        item(c.nota, c.item, [&](Item& t) {
            EXPECT_TRUE(testes::clicaAba(t.*c.aba));
            DBCheckBox* b = caixa(t, c.caixa);
            EXPECT_FALSE(b->isChecked());
            EXPECT_FALSE(b->toolTip().isEmpty());
            clica(t, b);
            EXPECT_TRUE(b->isChecked());
            t.B_Grava->Press();
            EXPECT_FALSE(t.isVisible());
        });
        EXPECT_EQ(linha(c.item, c.coluna), "1");
        item(c.nota, c.item, [&](Item& t) { EXPECT_TRUE(caixa(t, c.caixa)->isChecked()); });
        adminSql(std::string("UPDATE velmo_mat.item_entrada SET ") + c.coluna + " = 0 WHERE sequencial_item_entrada = " + std::to_string(c.item));
    }
}

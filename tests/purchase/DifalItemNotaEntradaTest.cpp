// The rate differential (DIFAL) and the desonerated ICMS of a purchase item, on the demo's
// interstate note 4040 (a fillet from São Paulo at 12 % with an internal rate of 18 %), driven as a
// clerk does: the "DIFAL" page's "Calcular", the rate edits typed and left, "Grava"; and the
// package's functions called as any other program calls them.
#include <gtest/gtest.h>

#include <string>

#include "TelaItemNotaEntrada.h"
#include "fixtures/Aba.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/taxrules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

using namespace platform::ui;
using D = purchase::TF_Nota_Entrada_Detalhe_Novo;

namespace {

constexpr long long kNotaDifal = 4040, kFileDifal = 40401, kNotaDieselDifal = 3770, kDieselDifal = 37701;

class DifalItem : public purchasetest::TelaItemNotaEntrada {
protected:
    void SetUp() override { iniciaItem("t_difal_item_"); }
    static void calcula(Item& t) {
        EXPECT_TRUE(testes::clicaAba(t.tsDIFAL));
        auto* b = t.findChild<SpeedButton*>(QStringLiteral("btnCalculoDifal"));
        ASSERT_TRUE(b);
        EXPECT_EQ(b->text(), QStringLiteral("Calcular"));
        b->Press();
    }
};

}  // namespace

// The package's base and value of the differential as any program gets them: single base on the
// goods, double base grossed up by the internal rate; a released base is kept; no double base for
// an internal rate of 100 %; the freight CT-e count.
TEST_F(DifalItem, ThePackageGivesTheBaseAndValueOfEachForm) {
    const struct {
        const char* chamada;
        const char* resultado;
    } casos[] = {
        {"velmo_mat.pkg_item_entrada__calcula_base_dif_aliquota('U', 1000, 6, 12, 18, 0, NULL)", "1000.00"},
        {"velmo_mat.pkg_item_entrada__calcula_valor_dif_aliquota('U', 1000, 1000, 6, 18, 12)", "60.00"},
        // (1000 - 120) / 0,82 = 1073,17; 1073,17 x 18 % - 120 = 73,17.
        {"velmo_mat.pkg_item_entrada__calcula_base_dif_aliquota('D', 1000, 6, 12, 18, 0, NULL)", "1073.17"},
        {"velmo_mat.pkg_item_entrada__calcula_valor_dif_aliquota('D', 1000, 1073.17, 6, 18, 12)", "73.17"},
        {"velmo_mat.pkg_item_entrada__calcula_base_dif_aliquota('D', 1000, 6, 12, 18, 1, 900)", "900"},
        // An origin rate above the internal one owes nothing.
        {"velmo_mat.pkg_item_entrada__calcula_valor_dif_aliquota('U', 1000, 1000, 6, 12, 18)", "0"},
        {"velmo_mat.pkg_item_entrada__calcula_difal_cte(4040)", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chamada);
        EXPECT_EQ(valorSql(std::string("SELECT ") + c.chamada), c.resultado);
    }
    adminSql("UPDATE velmo_mat.nota_entrada SET codigo_modelo_documento = '57' WHERE sequencial_nota_entrada = 4040");
    EXPECT_EQ(valorSql("SELECT velmo_mat.pkg_item_entrada__calcula_difal_cte(4040)"), "1");
    try {
        db().exec(QStringLiteral("SELECT velmo_mat.pkg_item_entrada__calcula_base_dif_aliquota('D', 1000, 6, 12, 100, 0, NULL)"));
        ADD_FAILURE() << "a double base at 100 %";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Alíquota deve ser menor que 100%."));
    }
    EXPECT_EQ(purchase::item::RedondaValores(rtl::Decimal::fromString(u"0.125"), 2).toString(), QStringLiteral("0.12"));
    EXPECT_EQ(purchase::item::RedondaValores(rtl::Decimal::fromString(u"0.375"), 2).toString(), QStringLiteral("0.38"));
}

// "Calcular" shares the differential between the states by the item's form: under "U" the origin's
// share is the rest of the percentage and the fund is not deducted; under "D" the fund comes out
// first and the origin takes what the destination leaves; an empty share is 100 %.
TEST_F(DifalItem, CalcularSharesTheDifferentialByTheItemsForm) {
    const struct {
        const char* nome;
        const char* forma;
        const char* ajuste;
        const char* partilha;  // base|destination|origin|fund|share|form
    } casos[] = {
        {"única", "U", "", "1000|60|0|0|100|U"},
        {"única com redução de 10 %", "U", "difal_aliquota_reducao_destino = 10", "1000|42|0|0|100|U"},
        {"única, 60 % ao destino", "U", "difal_percentual_partilha = 60", "1000|36|24|0|60|U"},
        {"única sem partilha", "U", "difal_percentual_partilha = NULL", "1000|60|0|0|100|U"},
        {"única com fundo de 2 %", "U", "difal_percentual_pobreza = 2", "1000|60|0|20|100|U"},
        // 880 / 0,80 = 1100; 1100 x 20 % - 120 = 100; fund 2 % of 1000.
        {"dupla com fundo de 2 %", "D", "difal_percentual_pobreza = 2", "1100|80|0|20|100|D"},
        // 18 + 5 passes 100 % of the divisor's rate: 98 % alone; 880 / 0,02 = 44000, x 98 % - 120.
        {"dupla, destino 98 % e fundo 5 %", "D", "difal_aliquota_icms_destino = 98, difal_percentual_pobreza = 5",
         "44000|42950|0|50|100|D"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(std::string("UPDATE velmo_mat.fornecedor SET forma_calculo_difal = '") + c.forma +
                 "' WHERE codigo_fornecedor = 4040; "
                 "UPDATE velmo_mat.item_entrada SET difal_aliquota_icms_destino = 18, difal_aliquota_interestadual = 12, "
                 "difal_percentual_partilha = 100, difal_aliquota_reducao_destino = 0, difal_percentual_pobreza = 0, "
                 "difal_base_icms_destino = NULL, difal_valor_icms_destino = NULL, difal_valor_icms_inicio = NULL, "
                 "difal_valor_combate_pobreza = NULL WHERE sequencial_item_entrada = 40401");
        if (*c.ajuste) adminSql(std::string("UPDATE velmo_mat.item_entrada SET ") + c.ajuste + " WHERE sequencial_item_entrada = 40401");
        item(kNotaDifal, kFileDifal, [&](Item& t) {
            calcula(t);
            EXPECT_EQ(valores(t, "DIFAL_BASE_ICMS_DESTINO|DIFAL_VALOR_ICMS_DESTINO|DIFAL_VALOR_ICMS_INICIO|DIFAL_VALOR_COMBATE_POBREZA|"
                                 "DIFAL_PERCENTUAL_PARTILHA|FORMA_CALCULO_DIFAL"),
                      c.partilha);
        });
    }
}

// Without the destination rate "Calcular" says so and clears the four values; a destination rate of
// 100 % or more is refused at its edit and nothing is computed from it.
TEST_F(DifalItem, CalcularWithoutTheDestinationRateWarnsAndClearsAndARateOf100IsRefused) {
    adminSql("UPDATE velmo_mat.item_entrada SET difal_aliquota_icms_destino = NULL, difal_base_icms_destino = 1, "
             "difal_valor_icms_destino = 2, difal_valor_icms_inicio = 3, difal_valor_combate_pobreza = 4 WHERE sequencial_item_entrada = 40401");
    item(kNotaDifal, kFileDifal, [&](Item& t) {
        script.Expect("MessageDlg", QString::fromUtf8("A Alíquota UF Término não foi informada.\nPor Favor Verifique!"), int(mrOk));
        calcula(t);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(valores(t, "DIFAL_BASE_ICMS_DESTINO|DIFAL_VALOR_ICMS_DESTINO|DIFAL_VALOR_ICMS_INICIO|DIFAL_VALOR_COMBATE_POBREZA"), "0|0|0|0");
        EXPECT_EQ(t.ActiveControl(), edit(t, "edtDifaAliquotaUFDestino"));
        script.Expect("MessageDlg", QString::fromUtf8("Alíquota deve ser menor que 100%."), int(mrOk));
        digita(t, edit(t, "edtDifaAliquotaUFDestino"), QStringLiteral("100"));
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(valores(t, "DIFAL_ALIQUOTA_ICMS_DESTINO|DIFAL_VALOR_ICMS_DESTINO"), "|0");
    });
}

// The internal and origin rates recompute the differential, its base and value when they change;
// a rate of 100 % or more is refused and the stored values stay.
TEST_F(DifalItem, TheRateEditsRecomputeTheDifferentialAndRefuse100) {
    const struct {
        const char* edit;
        const char* texto;
        const char* mensagem;
        const char* difal;  // rate|internal|origin|base|value
    } casos[] = {
        {"DBEdit37", "20", "", "8|20|12|1000|80"},
        {"Edt_AliquotaEstadoOrigem", "7", "", "11|18|7|1000|110"},
        {"DBEdit37", "18", "", "6|18|12|1000|60"},
        {"DBEdit37", "100", "Alíquota deve ser menor que 100%.", "6|18|12|1000|60"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.texto);
        item(kNotaDifal, kFileDifal, [&](Item& t) {
            if (*c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
            digita(t, edit(t, c.edit), QString::fromLatin1(c.texto));
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(valores(t, "DIFERENCIAL_ALIQUOTA|ALIQUOTA_ICMS_INTERNO|ALIQUOTA_ESTADO_ORIGEM|BASE_DIFERENCIAL_ALIQUOTA|"
                                 "VALOR_DIFERENCIAL_ALIQUOTA"),
                      c.difal);
        });
    }
}

// "DIF (+)" follows the company's parameter and the differential; a single-phase item keeps its
// differential's base and value when its cost is worked out again.
TEST_F(DifalItem, DifPlusFollowsTheCompanyAndASinglePhaseItemKeepsItsDifferential) {
    const struct {
        const char* parametro;
        const char* interno;
        const char* credita;
    } casos[] = {{"0", "17", "0"}, {"1", "12", "0"}, {"1", "17", "1"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("parametro ") + c.parametro + " interno " + c.interno);
        adminSql(std::string("INSERT INTO velmo_mat.parametro_materiais (codigo_empresa, marcar_auto_nota_entrada_difal) VALUES (1, ") +
                 c.parametro + ") ON CONFLICT (codigo_empresa) DO UPDATE SET marcar_auto_nota_entrada_difal = EXCLUDED.marcar_auto_nota_entrada_difal; "
                 "UPDATE velmo_mat.item_entrada SET credita_diferencial_aliquota = 1, aliquota_icms_interno = " + c.interno +
                 " WHERE sequencial_item_entrada = 40401");
        item(kNotaDifal, kFileDifal, [&](Item& t) {
            EXPECT_EQ(valores(t, "CREDITA_DIFERENCIAL_ALIQUOTA"), c.credita);
            EXPECT_EQ(t.cbxDifAliquota->isChecked(), std::string(c.credita) == "1");
        });
    }
    adminSql("UPDATE velmo_mat.item_entrada SET aliquota_icms_interno = 18, aliquota_estado_origem = 12, base_diferencial_aliquota = 22, "
             "valor_diferencial_aliquota = 11 WHERE sequencial_item_entrada = 37701");
    item(kNotaDieselDifal, kDieselDifal, [&](Item& t) {
        digita(t, t.DBEdit13, QStringLiteral("900"));
        // The single-phase ICMS takes the base off; the differential itself is not worked out.
        EXPECT_EQ(valores(t, "BASE_DIFERENCIAL_ALIQUOTA|VALOR_DIFERENCIAL_ALIQUOTA"), "0|11");
    });
}

// The desonerated ICMS typed as a rate: its value, reason and adjustment code by the configured
// method, the party's SUFRAMA or public body, the company's benefit and the item's resolution.
TEST_F(DifalItem, TheDesonerationFollowsTheMethodThePartyAndTheBenefit) {
    const struct {
        const char* nome;
        const char* metodo;
        const char* ajuste;
        const char* taxa;
        const char* desoneracao;  // value|reason|code
    } casos[] = {
        {"SUFRAMA válida", "METODO_M",
         "UPDATE velmo_mat.fornecedor SET suframa = '200400401', data_validade_suframa = TIMESTAMP '2030-12-31 00:00:00' WHERE codigo_fornecedor = 4040",
         "7", "70|7|"},
        {"órgão público sem SUFRAMA", "METODO_M", "UPDATE velmo_mat.fornecedor SET orgao_publico = 1 WHERE codigo_fornecedor = 4040", "7",
         "70|8|"},
        {"órgão público com SUFRAMA vencida", "METODO_M",
         "UPDATE velmo_mat.fornecedor SET orgao_publico = 1, suframa = '200400401', data_validade_suframa = TIMESTAMP '2020-01-01 00:00:00' "
         "WHERE codigo_fornecedor = 4040",
         "7", "70|7|"},
        // 1000 / 0,88 x 12 %.
        {"isenta com benefício e resolução", "METODO_E",
         "UPDATE velmo_mat.item_entrada SET codigo_situacao_tributaria = '040', possui_resolucao_icms_sefaz = 1 "
         "WHERE sequencial_item_entrada = 40401",
         "12", "136.3636|9|PR040001"},
        // Nothing desonerated to clear: reason and code stay as they were.
        {"sem benefício e sem valor", "METODO_E",
         "UPDATE velmo_mat.item_entrada SET codigo_situacao_tributaria = '040', possui_resolucao_icms_sefaz = 1, valor_desoneracao = 5, "
         "motivo_desoneracao_icms = 9 WHERE sequencial_item_entrada = 40401; DELETE FROM velmo_fis.empresa_beneficio_icms",
         "12", "0|9|"},
        // The special regime's own split gave 120 x 12 % = 14,40; an item without the benefit is cleared.
        {"sem benefício com valor", "METODO_E",
         "UPDATE velmo_mat.item_entrada SET motivo_desoneracao_icms = 9, cod_ajuste_icms_desonerado = 'PR040001' "
         "WHERE sequencial_item_entrada = 40401",
         "12", "0||"},
        {"SUFRAMA no método O", "METODO_O",
         "UPDATE velmo_mat.fornecedor SET suframa = '200400401' WHERE codigo_fornecedor = 4040; "
         "UPDATE velmo_mat.item_entrada SET codigo_situacao_tributaria = '040', possui_resolucao_icms_sefaz = 1 "
         "WHERE sequencial_item_entrada = 40401",
         "12", "0||"},
        {"método desconhecido", "METODO_X",
         "UPDATE velmo_mat.item_entrada SET codigo_situacao_tributaria = '040', possui_resolucao_icms_sefaz = 1 "
         "WHERE sequencial_item_entrada = 40401",
         "12", "0||"},
    };
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET possui_regime_especial = 1 WHERE id_categoria_nota_entrada = 2701; "
             "INSERT INTO velmo_mat.categoria_ajustes_efd (uf, finalidade, sequencial_categoria_entrada, codigo_ajuste) "
             "VALUES ('PR', 'ID', 2701, 'PR040001')");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(std::string("UPDATE velmo.config_velmo SET calculo_faturamento = '") + c.metodo +
                 "'; UPDATE velmo_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 1; "
                 "DELETE FROM velmo_fis.empresa_beneficio_icms; "
                 "INSERT INTO velmo_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio) "
                 "VALUES (1, '040', 'PR810001'); "
                 "UPDATE velmo_mat.fornecedor SET suframa = NULL, data_validade_suframa = NULL, orgao_publico = 0 WHERE codigo_fornecedor = 4040; "
                 "UPDATE velmo_mat.item_entrada SET codigo_situacao_tributaria = '000', aliquota_icms = 12, valor_icms = 120, "
                 "aliquota_desoneracao = 0, valor_desoneracao = 0, motivo_desoneracao_icms = NULL, cod_ajuste_icms_desonerado = NULL, "
                 "possui_resolucao_icms_sefaz = 0, libera_valor_desoneracao = 0 WHERE sequencial_item_entrada = 40401");
        adminSql(c.ajuste);
        item(kNotaDifal, kFileDifal, [&](Item& t) {
            EXPECT_TRUE(testes::clicaAba(t.tsICMS));
            DBEdit* taxa = edit(t, "Edt_AliquotaDesoneracao");
            EXPECT_TRUE(taxa->isEnabled());
            digita(t, taxa, QString::fromLatin1(c.taxa));
            EXPECT_EQ(valores(t, "VALOR_DESONERACAO|MOTIVO_DESONERACAO_ICMS|COD_AJUSTE_ICMS_DESONERADO"), c.desoneracao);
        });
    }
}

// A desoneration rate of 100 % or more is refused at its edit and leaves the stored values as they
// were; without regime, bulletin or reason the rate cannot be typed and the values are 0.
TEST_F(DifalItem, ADesonerationRateOf100IsRefusedAndWithoutRegimeTheRateIsClosed) {
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET possui_regime_especial = 1 WHERE id_categoria_nota_entrada = 2701; "
             "UPDATE velmo.config_velmo SET calculo_faturamento = 'METODO_M'; "
             "UPDATE velmo_mat.item_entrada SET aliquota_desoneracao = 7, valor_desoneracao = 70, motivo_desoneracao_icms = 7 "
             "WHERE sequencial_item_entrada = 40401");
    item(kNotaDifal, kFileDifal, [&](Item& t) {
        script.Expect("MessageDlg", QString::fromUtf8("Alíquota deve ser menor que 100%."), int(mrOk));
        digita(t, edit(t, "Edt_AliquotaDesoneracao"), QStringLiteral("100"));
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(valores(t, "ALIQUOTA_DESONERACAO|VALOR_DESONERACAO|MOTIVO_DESONERACAO_ICMS"), "7|70|7");
    });
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET possui_regime_especial = 0 WHERE id_categoria_nota_entrada = 2701; "
             "UPDATE velmo_mat.item_entrada SET motivo_desoneracao_icms = NULL WHERE sequencial_item_entrada = 40401");
    item(kNotaDifal, kFileDifal, [&](Item& t) {
        EXPECT_FALSE(edit(t, "Edt_AliquotaDesoneracao")->isEnabled());
        EXPECT_FALSE(t.findChild<DBCheckBox*>(QStringLiteral("chkLiberadaValorDesoneracao"))->isEnabled());
        EXPECT_EQ(valores(t, "ALIQUOTA_DESONERACAO|VALOR_DESONERACAO|LIBERA_VALOR_DESONERACAO1"), "0|0|0");
    });
}

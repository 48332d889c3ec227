// The tax codes of a purchase item and the single-phase fuel fields, on the demo's note 3770 (a
// diesel under CST 015 and a fillet under CST 000, company and supplier both in PR), driven as a
// clerk does: typing, Tab out, the lookups answered from the script, reading what the screen
// shows and the row holds.
#include <gtest/gtest.h>

#include <string>

#include "TelaNotaEntrada.h"
#include "fixtures/Aba.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/taxrules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

using namespace platform::ui;
using Item = purchase::item::TF_Nota_Entrada_Detalhe_Item_Novo;
using D = purchase::TF_Nota_Entrada_Detalhe_Novo;

namespace {

constexpr long long kNotaCodigos = 3770, kDiesel = 37701, kFile = 37702;

class CodigosItem : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_codigos_item_");
        purchase::item::RegistraItemNotaEntrada();
        purchase::taxrules::RegistraRegrasImposto();
        adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL");
    }
    void TearDown() override {
        for (const char* n : {"TF_Nota_Entrada_Detalhe_Item_Novo", "TF_Nota_Entrada_Detalhe_Item_RegrasImposto"})
            ScreenRegistry::Unregister(QString::fromLatin1(n));
        TelaNotaEntrada::TearDown();
    }
    // "Modifica" on item `item` of note 3770, the item screen driven by `passos`, then left
    // without storing.
    void item(long long item, const std::function<void(Item&)>& passos) {
        detalhe(kNotaCodigos, [&](D& d) {
            ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", item));
            script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
                auto& t = static_cast<Item&>(f);
                passos(t);
                t.MainTable->Cancel();
                t.B_Sair->Press();
            });
            d.b_modifica_item->Press();
        });
    }
    static DBEdit* edit(Item& t, const char* nome) {
        auto* e = t.findChild<DBEdit*>(QString::fromLatin1(nome));
        EXPECT_TRUE(e) << nome;
        return e;
    }
    // Types `texto` into the edit and tabs out to the details memo.
    static void digita(Item& t, DBEdit* e, const QString& texto) {
        t.SetActiveControl(e);
        e->TypeText(texto);
        t.SetActiveControl(t.DBMemoDetalhes);
    }
    static QString valor(Item& t, const char* coluna) {
        const auto& f = t.MainTable->FieldByName(QString::fromLatin1(coluna));
        using platform::db::FieldType;
        const bool numero = f.DataType() == FieldType::Float || f.DataType() == FieldType::Numeric || f.DataType() == FieldType::Integer ||
                            f.DataType() == FieldType::LargeInt;
        return f.IsNull() ? QString() : numero ? f.AsDecimal().normalized().toString() : f.AsString();
    }
    static std::string valores(Item& t, const char* colunas) {
        QStringList v;
        for (const QString& c : QString::fromLatin1(colunas).split(u'|')) v << valor(t, c.toLatin1().constData());
        return v.join(u'|').toStdString();
    }
    static std::string abertos(Item& t, const char* nomes) {
        QStringList v;
        for (const QString& n : QString::fromLatin1(nomes).split(u'|')) {
            auto* w = t.findChild<QWidget*>(n);
            v << (!w ? QStringLiteral("?") : w->isEnabled() ? QStringLiteral("E") : QStringLiteral("D"));
        }
        return v.join(u'|').toStdString();
    }
};

}  // namespace

// The fuel item shows the single-phase page with the values it was stored with; the edits open
// by the CST's code as the clerk changes it (a new CST is let through only on a new item, so the
// stored diesel is turned into one by the case's own update).
TEST_F(CodigosItem, TheSinglePhasePageAndItsEditsFollowTheCstsCode) {
    const char* const edits = "BEdt_qBCMonoReten|Edt_PercentualDestino|Edt_adRemICMSRet|CkB_LiberaqBCMonoRet|edtIcmsDiferido|DBEdit43|"
                              "Edt_ValorDesoneracao";
    const struct {
        const char* cst;
        const char* estado;
        bool monofasica;  // as the tax routine takes it: the four codes of origin 0 only
    } casos[] = {
        {"002", "D|D|D|D|D|E|D", true},
        {"015", "D|E|D|D|D|E|D", true},
        {"053", "D|D|D|D|E|E|D", true},
        {"061", "D|D|E|E|D|D|D", true},
        // Origin 1, flagged single-phase in its table: its edits are those of 15.
        {"115", "D|E|D|D|D|E|D", false},
    };
    adminSql("INSERT INTO velmo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_reducao, descricao, codigo_tipo_tributacao, "
             "tributacao_monofasica) VALUES ('115', 0, 'Monofásica com retenção, estrangeira', 1, 1) ON CONFLICT DO NOTHING");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cst);
        adminSql(std::string("UPDATE velmo_mat.item_entrada SET codigo_situacao_tributaria = '") + c.cst +
                 "' WHERE sequencial_item_entrada = 37701");
        item(kDiesel, [&](Item& t) {
            EXPECT_TRUE(t.tsMonofasica->TabVisible());
            EXPECT_EQ(abertos(t, edits), c.estado);
            EXPECT_EQ(t.V_TributacaoMonofasica, c.monofasica);
        });
    }
    // The fillet under CST 015: its product is no fuel, so the page stays hidden.
    adminSql("UPDATE velmo_mat.item_entrada SET codigo_situacao_tributaria = '015' WHERE sequencial_item_entrada = 37702");
    item(kFile, [&](Item& t) {
        EXPECT_FALSE(t.tsMonofasica->TabVisible());
        EXPECT_TRUE(t.V_TributacaoMonofasica);
    });
}

// The destination percentage left with another value loads the fuel's rates again (the ad rem of
// the fuel table at the entry date) and recomputes: 1000 l at 14 % blend give 860 l of base; the
// retained value 140 l x 1,12 = 156,80 is scaled by the percentage for the three listed ANP codes,
// as a factor up to 2 and as a percentage above it.
TEST_F(CodigosItem, TheDestinationPercentageReloadsTheFuelRatesAndScalesTheRetainedValue) {
    const struct {
        const char* anp;
        const char* destino;
        const char* retido;
    } casos[] = {
        {"420102005", "2", "313.6"},     // 156,80 x 2
        {"420102005", "2,5", "3.92"},    // 156,80 x 2,5 / 100
        {"820101034", "2", "156.8"},     // another ANP code: as computed
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.anp) + " " + c.destino);
        adminSql(std::string("UPDATE velmo_fis.combustiveis_trib_monofasic SET adrem_icms = 1.5 WHERE id_combustivel_trib_monofasic = 3770; "
                             "UPDATE velmo_mat.item_entrada SET codigo_produto_anp = '") +
                 c.anp + "', percentual_destino = 0 WHERE sequencial_item_entrada = 37701");
        item(kDiesel, [&](Item& t) {
            digita(t, edit(t, "Edt_PercentualDestino"), QString::fromUtf8(c.destino));
            // 860 l x 1,5.
            EXPECT_EQ(valores(t, "ICMS|BASE_CALCULO_ICMS|VALOR_ICMS_NFE|QBCMONORETEN|VICMSMONORETEN"), std::string("1.5|860|1290|140|") + c.retido);
        });
    }
}

// Leaving an edit as it was sends nothing to the database; another value withdraws the release of
// the tax it feeds and recomputes only that tax.
TEST_F(CodigosItem, LeavingAnEditUnchangedSendsNothingAndAChangeRecomputesOnlyItsTax) {
    auto& log = velmo::DataModule_Library->Database1->log();
    item(kDiesel, [&](Item& t) {
        for (const char* nome : {"BEdt_adRemICMSReten", "Edt_PercentualDestino", "Edt_vICMSMonoReten"}) {
            SCOPED_TRACE(nome);
            const auto antes = log.count();
            t.SetActiveControl(edit(t, nome));
            t.SetActiveControl(t.DBMemoDetalhes);
            EXPECT_EQ(log.count() - antes, 0);
        }
        // The retained ad rem: 140 l x 2.
        digita(t, edit(t, "BEdt_adRemICMSReten"), QStringLiteral("2"));
        EXPECT_EQ(valores(t, "QBCMONORETEN|VICMSMONORETEN"), "140|280");
    });
    // The fillet's PIS value typed by hand (released) and an ISS value that its rate would not give.
    adminSql("UPDATE velmo_mat.item_entrada SET situacao_pis = '50', base_pis = 100, percentual_pis = 1.65, liberado_valor_pis_nfe = 1, "
             "valor_pis = 10, base_calculo_iss = 100, aliquota_iss = 2, valor_iss = 5 WHERE sequencial_item_entrada = 37702");
    item(kFile, [&](Item& t) {
        auto* pis = t.findChild<DBCheckBox*>("chkLiberadoPIS");
        ASSERT_TRUE(pis);
        EXPECT_TRUE(pis->isChecked());
        digita(t, edit(t, "DBEdit53"), QStringLiteral("2"));
        EXPECT_FALSE(pis->isChecked());
        // 100 x 2 %; the ISS value is not this edit's.
        EXPECT_EQ(valores(t, "VALOR_PIS_NFE|VALOR_ISS|LIBERADO_VALOR_PIS_NFE1"), "2|5|0");
        // The rate left as it is now: the box stays as it is and nothing else moves.
        t.findChild<DBCheckBox*>("chkLiberadoPIS")->Press();
        t.SetActiveControl(edit(t, "DBEdit53"));
        t.SetActiveControl(t.DBMemoDetalhes);
        EXPECT_TRUE(pis->isChecked());
    });
}

// The CFOP must be an entry CFOP of the note's kind by the states of company and party; a refusal
// names the kind, keeps the CFOP edit focused, and the item keeps its credits. An accepted one
// brings its smallest credit base and type and its name; a freight note takes any entry CFOP and
// keeps its own description. The DIFAL page is there while the CFOP in the edit is interstate.
TEST_F(CodigosItem, TheCfopFollowsTheStatesOfCompanyAndPartyAndBringsItsCredits) {
    const struct {
        const char* nome;
        const char* ajuste;
        const char* cfop;
        const char* mensagem;  // "" accepted
        const char* colunas;   // when accepted
        bool difal;
    } casos[] = {
        {"de fora no estado", "", "2102", "Não pode utilizar este CFOP, pois não é de Dentro do Estado!", "", true},
        {"de dentro de fora", "UPDATE velmo_ven.entidade SET uf = 'SP' WHERE id_entidade = 2501", "1102",
         "Não pode utilizar este CFOP, pois não é Fora do Estado!", "", false},
        {"de dentro do exterior", "UPDATE velmo_ven.entidade SET uf = 'EX' WHERE id_entidade = 2501", "1102",
         "Não pode utilizar esta CFOP, pois não é Exportação/Importação !", "", false},
        {"sem créditos", "DELETE FROM velmo_fis.tipo_credito_cfop WHERE codigo_natureza_operacao = 2102; "
                          "UPDATE velmo_ven.entidade SET uf = 'SP' WHERE id_entidade = 2501",
         "2102", "É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, para o CFOP 2102! "
                 "Por favor, verifique!", "", true},
        {"de fora aceito", "UPDATE velmo_ven.entidade SET uf = 'SP' WHERE id_entidade = 2501", "2102", "",
         "CODIGO_BASE_CREDITO|DESCRICAO_BASE_CREDITO|CODIGO_TIPO_CREDITO|DESCRICAO_NATUREZA_OPERACAO", true},
        {"frete", "UPDATE velmo_mat.categoria_nota_entrada SET frete = 1 WHERE id_categoria_nota_entrada = 2701", "2102", "",
         "CODIGO_BASE_CREDITO|DESCRICAO_NATUREZA_OPERACAO", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql("UPDATE velmo_ven.entidade SET uf = 'PR' WHERE id_entidade = 2501; "
                 "UPDATE velmo_mat.categoria_nota_entrada SET frete = 0 WHERE id_categoria_nota_entrada = 2701; "
                 "UPDATE velmo_mat.item_entrada SET codigo_base_credito = '02', codigo_tipo_credito = '201' WHERE sequencial_item_entrada = 37702; "
                 "INSERT INTO velmo_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES ('101', 2102) ON CONFLICT DO NOTHING");
        if (*c.ajuste) adminSql(c.ajuste);
        item(kFile, [&](Item& t) {
            if (*c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
            digita(t, t.DBEdit18, QString::fromLatin1(c.cfop));
            EXPECT_TRUE(script.Done());
            if (*c.mensagem) {
                EXPECT_EQ(t.ActiveControl(), t.DBEdit18);
                // A CFOP without credits leaves none; the state rules come after the credits.
                if (std::string(c.nome) == "sem créditos") EXPECT_EQ(valores(t, "CODIGO_BASE_CREDITO|CODIGO_TIPO_CREDITO"), "|");
            } else {
                const bool frete = std::string(c.nome) == "frete";
                EXPECT_EQ(valores(t, c.colunas),
                          frete ? "01|COMPRA PARA COMERCIALIZAÇÃO"
                                : "01|Aquisição de bens para revenda|101|COMPRA PARA COMERCIALIZAÇÃO - FORA DO ESTADO");
                t.SetActiveControl(t.DBMemoDetalhes);
            }
            EXPECT_EQ(t.tsDIFAL->TabVisible(), c.difal);
            EXPECT_EQ(t.tsDIFAL->isEnabled(), c.difal);
        });
    }
}

// The credit lookups list what the item's CFOP allows, the CFOP bound as a value: the lookup's
// text names no CFOP and is the same whatever the CFOP, none included.
TEST_F(CodigosItem, TheCreditLookupsBindTheCfop) {
    auto& log = velmo::DataModule_Library->Database1->log();
    item(kFile, [&](Item& t) {
        // The lookup run once: the codes it lists and the text it sent.
        auto pesquisa = [&](const std::function<void()>& abre, const char* marca, QStringList& listados) {
            script.ExpectModal("F_PesquisaGlobal2", [&](Form& f) {
                auto& p = static_cast<velmo::TF_PesquisaGlobal2&>(f);
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) listados << p.Query->Fields(0).AsString();
                p.Query->First();
                if (listados.isEmpty()) p.B_Cancela->Press();
                else p.B_OK->Press();
            });
            const auto antes = log.statements().size();
            abre();
            EXPECT_TRUE(script.Done());
            QString texto;
            for (auto i = antes; i < log.statements().size(); ++i)
                if (texto.isEmpty() && log.statements()[i].contains(QLatin1String(marca))) texto = log.statements()[i];
            return texto;
        };
        QStringList listados;
        const QString texto = pesquisa(
            [&] {
                t.SetActiveControl(edit(t, "DBEdit49"));
                t.PressKey(Qt::Key_F3);
            },
            "base_credito_cfop c ON", listados);
        EXPECT_EQ(listados.join(u',').toStdString(), "01");
        EXPECT_EQ(valores(t, "CODIGO_BASE_CREDITO|DESCRICAO_BASE_CREDITO"), "01|Aquisição de bens para revenda");
        ASSERT_FALSE(texto.isEmpty());
        EXPECT_FALSE(texto.contains(QLatin1String("1102")));
        // A type the CFOP does not allow is refused, its description emptied, the focus kept.
        script.Expect("MessageDlg", QString::fromUtf8("Tipo de Crédito não permitido para o CFOP 1102! "), int(mrOk));
        digita(t, edit(t, "DBEdit50"), QStringLiteral("201"));
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(t.ActiveControl(), edit(t, "DBEdit50"));
        EXPECT_EQ(valores(t, "CODIGO_TIPO_CREDITO|DESCRICAO_TIPO_CREDITO"), "201|");
        digita(t, edit(t, "DBEdit50"), QStringLiteral("101"));
        EXPECT_EQ(t.ActiveControl(), t.DBMemoDetalhes);
        // Without a CFOP: nothing listed, the same text, the base kept.
        t.MainTable->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).Clear();
        listados.clear();
        EXPECT_EQ(pesquisa(
                      [&] {
                          t.SetActiveControl(edit(t, "DBEdit49"));
                          t.PressKey(Qt::Key_F3);
                      },
                      "base_credito_cfop c ON", listados),
                  texto);
        EXPECT_TRUE(listados.isEmpty());
        EXPECT_EQ(valores(t, "CODIGO_BASE_CREDITO"), "01");
    });
}

// The PIS/COFINS CST left with another code takes the company's default rates by its regime
// (none set: non-cumulative) and recomputes both values; the credit boxes follow its type and
// average-cost incidence and stay closed.
TEST_F(CodigosItem, APisCofinsCstTakesTheRegimesRatesAndSetsTheCreditBoxes) {
    const struct {
        const char* regime;  // the company's INCIDENCIA_TRIB_PIS_COFINS
        const char* incide;  // the CST's INCIDE_CUSTO_MEDIO
        const char* valores;
        bool credita;
    } casos[] = {
        {"NULL", "1", "1.65|7.6|1.65|7.6", true},  // 100 x 1,65 %, 100 x 7,6 %
        {"2", "0", "0.65|3|0.65|3", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.regime);
        adminSql(std::string("UPDATE velmo_fis.empresa SET incidencia_trib_pis_cofins = ") + c.regime +
                 " WHERE codigo_empresa = 1; UPDATE velmo_fis.situacao_tributaria_pis_cofins SET incide_custo_medio = " + c.incide +
                 " WHERE codigo_situacao_pis_cofins = '50'; UPDATE velmo_mat.item_entrada SET base_pis = 100, base_cofins = 100 "
                 "WHERE sequencial_item_entrada = 37702");
        item(kFile, [&](Item& t) {
            digita(t, t.DBEdit51, QStringLiteral("50"));
            EXPECT_EQ(valores(t, "ALIQUOTA_PERCENTUAL_PIS|ALIQUOTA_PERCENTUAL_COFINS|VALOR_PIS_NFE|VALOR_COFINS_NFE"), c.valores);
            EXPECT_EQ(valor(t, "DESCRICAO_SITUACAO_PIS_COFINS").isEmpty(), false);
            EXPECT_EQ(t.cbPis->isChecked(), c.credita);
            EXPECT_EQ(t.cbCofins->isChecked(), c.credita);
            EXPECT_FALSE(t.cbPis->isEnabled());
            EXPECT_FALSE(t.cbCofins->isEnabled());
        });
    }
}

// Changing an untaxed ICMS CST to a taxed one ticks "Imprime na OBS. dos Livros" and opens the
// observation edits; the observation CST shows its description; unticking the box empties the
// observation and stores it as not printed. Only digits reach the CST edit, and F3 lists the CSTs.
TEST_F(CodigosItem, TheBookObservationFollowsTheIcmsCst) {
    adminSql("UPDATE velmo_mat.item_entrada SET codigo_situacao_tributaria = '040', imprime_obs_livros = 0 WHERE sequencial_item_entrada = 37702");
    item(kFile, [&](Item& t) {
        QStringList codigos;
        script.ExpectModal("F_PesquisaGlobal2", [&](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal2&>(f);
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) codigos << p.Query->Fields(1).AsString();
            ASSERT_TRUE(p.Query->Locate("Código", QStringLiteral("000")));
            p.B_OK->Press();
        });
        t.SetActiveControl(t.DBEdit20);
        t.PressKey(Qt::Key_F3);
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(codigos.contains(QStringLiteral("040")));
        t.SetActiveControl(t.DBMemoDetalhes);
        EXPECT_TRUE(t.dbCheckImprimeObsLivros->isChecked());
        auto* cst = edit(t, "DBEditCSTOBS");
        EXPECT_TRUE(cst->isEnabled());
        // A letter typed into the CST is dropped.
        t.SetActiveControl(t.DBEdit20);
        t.DBEdit20->selectAll();
        t.PressKey(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        EXPECT_EQ(t.DBEdit20->text().contains(u'a'), false);
        digita(t, cst, QStringLiteral("040"));
        EXPECT_FALSE(valor(t, "DESC_CST_OBS_ICMS").isEmpty());
        t.dbCheckImprimeObsLivros->Press();
        EXPECT_EQ(valores(t, "IMPRIME_OBS_LIVROS|IMPRIME_OBS_CST_ICMS_NOTA|IMPRIME_OBS_ALIQUOTA_ICMS|IMPRIME_OBS_VALOR_ICMS"), "0||0|0");
        EXPECT_FALSE(cst->isEnabled());
    });
}

// F3 on the IPI CST lists the entry CSTs and enters the one chosen with its description; ticking
// "ICMS (-)" takes the item's ICMS off its unit cost at once.
TEST_F(CodigosItem, TheIpiLookupEntersItsCstAndACreditBoxChangesTheCost) {
    item(kFile, [&](Item& t) {
        QStringList codigos;
        script.ExpectModal("F_PesquisaGlobal2", [&](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal2&>(f);
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) codigos << p.Query->Fields(1).AsString();
            ASSERT_TRUE(p.Query->Locate("Código", QStringLiteral("02")));
            p.B_OK->Press();
        });
        ASSERT_TRUE(testes::clicaAba(t.tsIPI));
        t.SetActiveControl(t.DBEdit38);
        t.PressKey(Qt::Key_F3);
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(codigos.contains(QStringLiteral("03")));
        EXPECT_EQ(valor(t, "SITUACAO_TRIBUTARIA_IPI").toStdString(), "02");
        EXPECT_FALSE(valor(t, "DESCRICAO_SITUACAO_IPI").isEmpty());
        // 100,00 for 2,5 kg; with the 18,00 of ICMS credited, 82,00.
        ASSERT_FALSE(t.cbIcms->isChecked());
        EXPECT_EQ(valor(t, "VALOR_UNITARIO").toStdString(), "40");
        t.cbIcms->Press();
        EXPECT_EQ(valores(t, "CREDITA_ICMS|VALOR_UNITARIO"), "1|32.8");
    });
}

// A company of country 5860 types the ICMS CST as the IVA "Rubro": leaving it with an untaxed code
// describes it and recomputes the IVA with no tax; under a taxed code a rate typed taxes the item,
// the tax inside the base as that country's IVA is.
TEST_F(CodigosItem, TheRubroOfTheIvaPageRecomputesTheIva) {
    adminSql("UPDATE velmo.config_velmo SET codigo_pais_empresa = 5860");
    item(kFile, [&](Item& t) {
        EXPECT_TRUE(t.tsIVA->TabVisible());
        auto* rubro = edit(t, "DBEditRubro");
        digita(t, rubro, QStringLiteral("040"));
        EXPECT_EQ(valores(t, "DESCRICAO_SITUACAO_TRIBUTARIA|ICMS|VALOR_ICMS_NFE"), "Isenta|0|0");
        digita(t, rubro, QStringLiteral("000"));
        digita(t, edit(t, "DBEditAliquotaIVA"), QStringLiteral("10"));
        // 100 with 10 % inside, in whole units of the national currency: 9 of IVA on a base of 91,
        // however often the taxes run again after it (the highlighted ICMS runs them once more).
        EXPECT_EQ(valores(t, "DESCRICAO_SITUACAO_TRIBUTARIA|ICMS|VALOR_ICMS_NFE|BASE_CALCULO_ICMS"), "Tributada integralmente|10|9|91");
        t.SetActiveControl(edit(t, "DBEditBaseIVA"));
        t.SetActiveControl(t.DBMemoDetalhes);
        EXPECT_EQ(valores(t, "VALOR_ICMS_NFE|BASE_CALCULO_ICMS"), "9|91");
    });
}

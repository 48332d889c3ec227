// The taxes tab of the purchase-note screen on the demo's note 3370 (two items of CFOP 1102 with
// ICMS, a manual ICMS "Isentas" line and an IRRF retention of 1.5 % on its total of 1.000,00),
// driven as a clerk does: the lists, "Processar", the manual-line dialog and the other-taxes
// dialog with its type, retention-code, rate and base rules.
#include <gtest/gtest.h>

#include "fixtures/Aba.h"
#include "TelaNotaEntrada.h"
#include "frame/U_Erro.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"

using namespace platform::ui;
using purchase::TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;
using purchase::TF_Nota_Entrada_Detalhe_Tributacao_Novo;

namespace {

constexpr long long kNotaImpostos = 3370;
const char kDialogoOutraTributacao[] = "F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo";
const char kPerguntaGravarLinha[] = "Dados alterados. Deseja gravar o registro?";

class TributacaoNota : public purchasetest::TelaNotaEntrada {
protected:
    using O = TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;
    void SetUp() override {
        iniciaClone("t_tributacao_nota_");
        adminSql("DELETE FROM velmo_mat.integracao_recurso WHERE id_integracao_api = 9950;"
                 "DELETE FROM velmo_mat.integracao_api WHERE id_integracao_api = 9950;"
                 "UPDATE velmo.config_velmo SET ativa_log_auditoria = 0");
        // As the library's start-up does.
        purchase::RegistraNotaEntradaDetalhe();
    }
    // The note's tax lines: type, taxation, base, rate, amount, origin, stated, retention type.
    std::string linhas() {
        return valorSql("SELECT string_agg(concat_ws(':', tipo_imposto, tipo_tributacao, base_calculo, aliquota, imposto_creditado, "
                        "COALESCE(origem, 'A'), destacado, id_tipo_retencao_irrf), ' ' ORDER BY tipo_imposto, tipo_tributacao, base_calculo) "
                        "FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = " + std::to_string(kNotaImpostos));
    }
    std::string chaves(const char* origem) {
        return valorSql(std::string("SELECT string_agg(CAST(id_tributacao_entrada AS text), ',' ORDER BY id_tributacao_entrada) "
                                    "FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = 3370 AND COALESCE(origem, 'A') = '") +
                        origem + "'");
    }
    static void impostos(D& d) { ASSERT_TRUE(testes::clicaAba(d.TabSheetImpostos)); }
    static QStringList grade(DBGrid& g, std::initializer_list<const char*> colunas) {
        QStringList r;
        for (int i = 0; i < g.ViewRowCount(); ++i) {
            QStringList l;
            for (const char* c : colunas) l << g.ViewText(i, QString::fromLatin1(c));
            r << l.join(' ');
        }
        return r;
    }
    static void digita(Form& f, DBEdit* campo, const QString& texto, QWidget* depois) {
        f.SetActiveControl(campo);
        campo->TypeText(texto);
        f.SetActiveControl(depois);
    }
    void esperaErro(QString& erro) {
        script.ExpectModal("F_Erro", [&erro](Form& f) {
            erro = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
        });
    }
    // A new other-tax line through "Adiciona registro ", typed by `passos`.
    void novaOutra(D& d, const std::function<void(O&)>& passos) {
        script.ExpectModal(kDialogoOutraTributacao, [&](Form& f) { passos(static_cast<O&>(f)); });
        ASSERT_TRUE(d.b_add_tributacao->isEnabled());
        d.b_add_tributacao->Press();
    }
    // Leaves a dialog whose line was refused, dropping what was typed.
    void abandona(Form& f) {
        script.Expect("MessageDlg", QString::fromUtf8(kPerguntaGravarLinha), int(mrNo));
        static_cast<velmo::TDetailGrid&>(f).B_Sair->Press();
    }
};

}  // namespace

// The tab lists the generated lines beside the manual "Isentas" one, and the retention with its
// base, rate and amount; "Processar" replaces only the generated lines.
TEST_F(TributacaoNota, TheDemoNoteShowsItsLinesAndProcessarKeepsTheTypedOnes) {
    const std::string antes = linhas(), geradas = chaves("A");
    EXPECT_EQ(chaves("M"), "3370,3371");
    detalhe(kNotaImpostos, [&](D& d) {
        impostos(d);
        EXPECT_EQ(grade(*d.view_Tributacao, {"TIPO_IMPOSTO", "TRIBUTACAO", "BASE_CALCULO", "IMPOSTO_CREDITADO", "OBSERVACOES"}).join('|'),
                  QString::fromUtf8("ICMS Tributado 1.000,00 120,00 |ICMS Isentas 150,00 0,00 Bonificação isenta|IPI Outras 1.000,00 0,00 "));
        EXPECT_EQ(grade(*d.view_OutrosImpostos, {"NOME_IMPOSTO", "BASE_CALCULO", "ALIQUOTA", "IMPOSTO_CREDITADO"}).join('|'),
                  QStringLiteral("IRRF 1.000,00 1,5000 15,00"));
        ASSERT_TRUE(d.b_gera_tributacao->isEnabled());
        d.b_gera_tributacao->Press();
        EXPECT_EQ(d.view_Tributacao->ViewRowCount(), 3);
        EXPECT_EQ(d.view_OutrosImpostos->ViewRowCount(), 1);
    });
    EXPECT_EQ(linhas(), antes);
    EXPECT_EQ(chaves("M"), "3370,3371");
    EXPECT_NE(chaves("A"), geradas);
}

// IRRF withholds at its fixed rate, which it fills and locks; its retention code takes the focus
// and must be one the type allows, and a stored line of the type is not stored again without
// one. A withheld tax is stored as not stated on the document.
TEST_F(TributacaoNota, AFixedRateRetentionNeedsAnAllowedRetentionCodeAndIsStoredAsWithheld) {
    detalhe(kNotaImpostos, [&](D& d) {
        impostos(d);
        novaOutra(d, [&](O& t) {
            digita(t, t.DBEdit4, QStringLiteral("12"), t.DBEdit1);
            EXPECT_EQ(t.DBText3->text(), QStringLiteral("IRRF"));
            EXPECT_FALSE(t.DBEdit2->isEnabled());
            EXPECT_EQ(t.MainTable->FieldByName(QStringLiteral("ALIQUOTA")).AsDecimal(), rtl::Decimal::fromString(u"1.5"));
            EXPECT_FALSE(t.PanelCodigoRetencao->isHidden());
            EXPECT_EQ(t.ActiveControl(), t.DBEdit5);
            const struct {
                const char* codigo;
                const char* mensagem;
            } codigos[] = {{"", "Atenção! Código Retenção não localizado. Por favor verifique."},
                           {"0", "Atenção! Código Retenção não localizado. Por favor verifique."},
                           {"5952", "Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!"}};
            for (const auto& c : codigos) {
                SCOPED_TRACE(c.codigo);
                script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
                digita(t, t.DBEdit5, QString::fromLatin1(c.codigo), t.DBEdit1);
                EXPECT_EQ(t.ActiveControl(), t.DBEdit5);
                EXPECT_TRUE(script.Done());
            }
            // The search offers the codes the type allows; the one picked goes in with its description.
            QStringList oferecidos;
            script.ExpectModal("F_PesquisaGlobal", [&oferecidos](Form& f) {
                auto& p = static_cast<velmo::TF_PesquisaGlobal&>(f);
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) oferecidos << p.Query->Fields(0).AsString();
                p.Query->First();
                p.B_OK->Press();
            });
            t.SetActiveControl(t.DBEdit5);
            t.PressKey(Qt::Key_F3);
            EXPECT_EQ(oferecidos.join(','), QStringLiteral("1708"));
            EXPECT_EQ(t.DBEdit5->text(), QStringLiteral("1708"));
            t.SetActiveControl(t.DBEdit1);
            EXPECT_EQ(t.DBText1->text(), QString::fromUtf8("Remuneração de serviços profissionais prestados por pessoa jurídica"));
            digita(t, t.DBEdit1, QStringLiteral("1000"), t.DBEdit3);
            EXPECT_EQ(t.MainTable->FieldByName(QStringLiteral("IMPOSTO_CREDITADO")).AsDecimal(), rtl::Decimal::fromString(u"15"));
            t.B_Grava->Press();
            EXPECT_FALSE(t.isVisible());
        });
        EXPECT_EQ(d.view_OutrosImpostos->ViewRowCount(), 2);
    });
    EXPECT_NE(linhas().find("12:1:1000.00:1.5000:15.00:M:0:3370 12:1:1000.00:1.5000:15.00:M:0:3370"), std::string::npos) << linhas();
    // A stored IRRF line without its code: the code cannot be typed on a change, and the line is
    // not stored again without it.
    adminSql("INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao, "
             "base_calculo, aliquota, imposto_creditado, origem, destacado) VALUES (3372, 3370, 12, 1, 100, 1.5, 1.5, 'M', 0)");
    const std::string antes = linhas();
    detalhe(kNotaImpostos, [&](D& d) {
        impostos(d);
        auto& g = *d.view_OutrosImpostos;
        for (int i = 0; i < g.ViewRowCount(); ++i)
            if (g.ViewText(i, "BASE_CALCULO") == QStringLiteral("100,00")) g.FocusViewRow(i);
        ASSERT_TRUE(d.b_modifica_tributacao->isEnabled());
        script.ExpectModal(kDialogoOutraTributacao, [&](Form& f) {
            auto& t = static_cast<O&>(f);
            EXPECT_FALSE(t.DBEdit4->isEnabled());
            EXPECT_FALSE(t.DBEdit5->isEnabled());
            EXPECT_FALSE(t.PanelCodigoRetencao->isHidden());
            digita(t, t.DBEdit1, QStringLiteral("200"), t.DBEdit3);
            script.Expect("MessageDlg", QString::fromUtf8("Atenção! É obrigatório informar o Código de Retenção. Por favor verifique."), int(mrOk));
            t.B_Grava->Press();
            EXPECT_TRUE(t.isVisible());
            abandona(t);
        });
        d.b_modifica_tributacao->Press();
    });
    EXPECT_EQ(linhas(), antes);
}

// The types a note may take: a type listed only for other categories is refused when typed; the
// search offers the types of the company's country and the note's category without the main
// taxes; on a Brazilian company's freight note it offers PIS and type 8, which the store refuses.
TEST_F(TributacaoNota, TheTypesFollowCategoryCountryAndFreightAndTheStoreRefusesAMainTax) {
    adminSql("INSERT INTO velmo_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada) VALUES (8, 'ICMS ST Entrada', 1) "
             "ON CONFLICT (codigo_tipo_imposto) DO UPDATE SET entrada = 1;"
             "UPDATE velmo_fis.tipo_imposto SET entrada = 1 WHERE codigo_tipo_imposto = 3;"
             "INSERT INTO velmo_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) SELECT id_pais, t FROM velmo_fis.pais, "
             "(VALUES (3), (8)) v(t) WHERE codigo_pais = 55 ON CONFLICT DO NOTHING");
    const auto pesquisa = [&](O& t) {
        QStringList listados;
        script.ExpectModal("F_PesquisaGlobal", [&listados](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal&>(f);
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) listados << p.Query->Fields(0).AsString();
            p.B_Cancela->Press();
        });
        t.b_imposto->Press();
        return listados.join(',');
    };
    detalhe(kNotaImpostos, [&](D& d) {
        impostos(d);
        novaOutra(d, [&](O& t) {
            EXPECT_EQ(pesquisa(t), QStringLiteral("12,13"));
            script.Expect("MessageDlg",
                          QString::fromUtf8("Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique o cadastro "
                                            "de Tipo Imposto!"),
                          int(mrOk));
            digita(t, t.DBEdit4, QStringLiteral("14"), t.DBEdit1);
            EXPECT_EQ(t.ActiveControl(), t.DBEdit4);
            abandona(t);
        });
    });
    adminSql("UPDATE velmo_mat.nota_entrada SET id_categoria_nota_entrada = 3371 WHERE sequencial_nota_entrada = 3370");
    const std::string antes = linhas();
    detalhe(kNotaImpostos, [&](D& d) {
        impostos(d);
        novaOutra(d, [&](O& t) {
            EXPECT_EQ(pesquisa(t), QStringLiteral("3,8,12,13"));
            digita(t, t.DBEdit4, QStringLiteral("8"), t.DBEdit1);
            digita(t, t.DBEdit1, QStringLiteral("100"), t.DBEdit2);
            script.Expect("MessageDlg", QString::fromUtf8("Tipo imposto inválido !"), int(mrOk));
            t.B_Grava->Press();
            EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
            EXPECT_EQ(t.ActiveControl(), t.DBEdit4);
            abandona(t);
        });
    });
    EXPECT_EQ(linhas(), antes);
}

// The amount follows base and rate until the clerk types it; a changed base or rate takes it
// back. The base may not exceed the note's total once both are rounded to the cent, unless the
// type's base is cumulative.
TEST_F(TributacaoNota, TheAmountFollowsBaseAndRateAndTheBaseStaysWithinTheNotesTotal) {
    detalhe(kNotaImpostos, [&](D& d) {
        impostos(d);
        // A note with items keeps its entry date locked after a line is stored.
        EXPECT_FALSE(d.DBDateEdit1->isEnabled());
        novaOutra(d, [&](O& t) {
            digita(t, t.DBEdit4, QStringLiteral("13"), t.DBEdit1);
            EXPECT_TRUE(t.PanelCodigoRetencao->isHidden());
            EXPECT_TRUE(t.DBEdit2->isEnabled());
            digita(t, t.DBEdit1, QStringLiteral("1000"), t.DBEdit2);
            digita(t, t.DBEdit2, QStringLiteral("2"), t.DBEdit1);
            const auto valor = [&t] { return t.MainTable->FieldByName(QStringLiteral("IMPOSTO_CREDITADO")).AsDecimal(); };
            EXPECT_EQ(valor(), rtl::Decimal::fromString(u"20"));
            EXPECT_TRUE(t.DBEdit3->isReadOnly());
            ASSERT_TRUE(t.chkLiberadoImposto->Press());
            EXPECT_FALSE(t.DBEdit3->isReadOnly());
            EXPECT_EQ(ColorOf(t.DBEdit3), QColor(0xFF, 0xFF, 0xC0));
            EXPECT_EQ(t.ActiveControl(), t.DBEdit3);
            digita(t, t.DBEdit3, QStringLiteral("25"), t.DBEdit1);
            EXPECT_EQ(valor(), rtl::Decimal::fromString(u"25"));
            digita(t, t.DBEdit1, QStringLiteral("900"), t.DBEdit2);
            EXPECT_FALSE(t.chkLiberadoImposto->isChecked());
            EXPECT_TRUE(t.DBEdit3->isReadOnly());
            EXPECT_EQ(valor(), rtl::Decimal::fromString(u"18"));
            t.B_Grava->Press();
            EXPECT_FALSE(t.isVisible());
        });
        EXPECT_FALSE(d.DBDateEdit1->isEnabled());
    });
    EXPECT_NE(linhas().find("13:1:900.00:2.0000:18.00:M:0"), std::string::npos) << linhas();
    const struct {
        const char* base;
        int cumulativa;
        bool aceita;
    } casos[] = {{"1000,004", 0, true}, {"1000,01", 0, false}, {"1000,01", 1, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.base) + (c.cumulativa ? " cumulativa" : ""));
        adminSql("DELETE FROM velmo_fis.tributacao_entrada WHERE id_tributacao_entrada >= 100000 AND tipo_imposto = 13;"
                 "UPDATE velmo_fis.tipo_imposto SET base_calculo_cumulativa = " + std::to_string(c.cumulativa) + " WHERE codigo_tipo_imposto = 13");
        detalhe(kNotaImpostos, [&](D& d) {
            impostos(d);
            novaOutra(d, [&](O& t) {
                digita(t, t.DBEdit4, QStringLiteral("13"), t.DBEdit1);
                digita(t, t.DBEdit1, QString::fromLatin1(c.base), t.DBEdit2);
                if (!c.aceita)
                    script.Expect("MessageDlg",
                                  QString::fromUtf8("ATENÇÃO: a base de cálculo informada (1000,01) está maior que o total da nota (1000,00)"),
                                  int(mrOk));
                t.B_Grava->Press();
                EXPECT_EQ(t.isVisible(), !c.aceita);
                if (t.isVisible()) {
                    EXPECT_EQ(t.ActiveControl(), t.DBEdit1);
                    abandona(t);
                }
            });
        });
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = 3370 AND tipo_imposto = 13"),
                  c.aceita ? "1" : "0");
    }
}

// Generated lines are neither changed nor deleted here, nor a line of an empty list; a closed
// note's lines are shown locked.
TEST_F(TributacaoNota, TheButtonsFollowTheLinesOriginAndAClosedNoteShowsItsLineLocked) {
    adminSql("UPDATE velmo_fis.tributacao_entrada SET tipo_imposto = 1 WHERE id_tributacao_entrada = 3371");
    detalhe(kNotaImpostos, [&](D& d) {
        impostos(d);
        ASSERT_EQ(d.view_OutrosImpostos->ViewRowCount(), 0);
        const size_t antes = script.shown.size();
        d.b_modifica_tributacao->Press();
        d.b_del_tributacao->Press();
        EXPECT_EQ(script.shown.size(), antes);
    });
    adminSql("UPDATE velmo_fis.tributacao_entrada SET tipo_imposto = 12 WHERE id_tributacao_entrada = 3371");
    adminSql("INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao, "
             "base_calculo, aliquota, imposto_creditado, origem, destacado) VALUES (3373, 3370, 13, 1, 500, 2, 10, 'A', 0)");
    detalhe(kNotaImpostos, [&](D& d) {
        impostos(d);
        auto& g = *d.view_OutrosImpostos;
        ASSERT_EQ(g.ViewRowCount(), 2);
        for (int i = 0; i < 2; ++i) {
            g.FocusViewRow(i);
            const bool gerada = g.ViewText(i, "NOME_IMPOSTO") == QStringLiteral("INSS Retido");
            SCOPED_TRACE(g.ViewText(i, "NOME_IMPOSTO").toStdString());
            EXPECT_EQ(d.b_modifica_tributacao->isEnabled(), !gerada);
            EXPECT_EQ(d.b_del_tributacao->isEnabled(), !gerada);
        }
    });
    adminSql("UPDATE velmo_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 3370");
    detalhe(kNotaImpostos, [&](D& d) {
        impostos(d);
        auto& g = *d.view_OutrosImpostos;
        for (int i = 0; i < g.ViewRowCount(); ++i)
            if (g.ViewText(i, "NOME_IMPOSTO") == QStringLiteral("IRRF")) g.FocusViewRow(i);
        EXPECT_FALSE(d.b_del_tributacao->isEnabled());
        ASSERT_TRUE(d.b_modifica_tributacao->isEnabled());
        script.ExpectModal(kDialogoOutraTributacao, [&](Form& f) {
            auto& t = static_cast<O&>(f);
            for (QWidget* w : std::initializer_list<QWidget*>{t.B_Grava, t.B_Novo, t.DBEdit4, t.DBEdit1, t.DBEdit2, t.DBEdit3, t.DBEdit5,
                                                               t.b_imposto, t.b_CodigoRetencao, t.chkLiberadoImposto})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            EXPECT_EQ(t.DBText1->text(), QString::fromUtf8("Remuneração de serviços profissionais prestados por pessoa jurídica"));
            t.B_Sair->Press();
        });
        d.b_modifica_tributacao->Press();
    });
}

// A line stored while the regeneration fails is not stored, the note's lines stay as they were
// and the clerk sees the error.
TEST_F(TributacaoNota, AFailedRegenerationLeavesTheOtherTaxUnstoredAndTheLinesAsTheyWere) {
    const std::string antes = linhas();
    detalhe(kNotaImpostos, [&](D& d) {
        impostos(d);
        adminSql("ALTER PROCEDURE velmo_mat.pkg_tributacao_entrada__gera_tributacao_item(numeric) RENAME TO gera_tributacao_item_guardada;"
                 "CREATE PROCEDURE velmo_mat.pkg_tributacao_entrada__gera_tributacao_item(sequencial_nota numeric) LANGUAGE plpgsql AS "
                 "$$ BEGIN DELETE FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = sequencial_nota AND origem IS DISTINCT FROM 'M'; "
                 "RAISE EXCEPTION 'tributação indisponível'; END $$");
        QString erro;
        novaOutra(d, [&](O& t) {
            digita(t, t.DBEdit4, QStringLiteral("13"), t.DBEdit1);
            digita(t, t.DBEdit1, QStringLiteral("100"), t.DBEdit2);
            esperaErro(erro);
            t.B_Grava->Press();
            EXPECT_TRUE(t.isVisible());
            t.B_Sair->Press();
        });
        EXPECT_NE(erro.indexOf(QString::fromUtf8("tributação indisponível")), -1) << erro.toStdString();
        adminSql("DROP PROCEDURE velmo_mat.pkg_tributacao_entrada__gera_tributacao_item(numeric);"
                 "ALTER PROCEDURE velmo_mat.gera_tributacao_item_guardada(numeric) RENAME TO pkg_tributacao_entrada__gera_tributacao_item");
    });
    EXPECT_EQ(linhas(), antes);
}

// The main lines: the delete follows the current line's origin while the items tab is shown, and
// a clicked line of another CFOP brings it and its name above the list.
TEST_F(TributacaoNota, TheMainLinesDeleteFollowsTheOriginAndAClickedLineBringsItsCfop) {
    adminSql("INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, operacao, nome) "
             "VALUES (1556, 'E', 'E', 'COMPRA DE MATERIAL PARA USO OU CONSUMO') ON CONFLICT DO NOTHING;"
             "INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao, "
             "codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem) VALUES (3374, 3370, 2, 3, 1556, 80, 0, 0, 'M')");
    detalhe(kNotaImpostos, [&](D& d) {
        impostos(d);
        ASSERT_TRUE(d.TabSheetItens->TabVisible());
        auto& g = *d.view_Tributacao;
        for (int i = 0; i < g.ViewRowCount(); ++i) {
            const QString linha = g.ViewText(i, "TIPO_IMPOSTO") + ' ' + g.ViewText(i, "TRIBUTACAO");
            SCOPED_TRACE(linha.toStdString());
            g.FocusViewRow(i);
            const bool outra = g.ViewText(i, "CODIGO_NATUREZA_OPERACAO").startsWith(QStringLiteral("1556"));
            const bool gerada = !outra && (linha == QStringLiteral("ICMS Tributado") || linha == QStringLiteral("IPI Outras"));
            EXPECT_EQ(d.b_exclui_tributacao->isEnabled(), !gerada);
            EXPECT_EQ(d.MenuItem3->isEnabled(), !gerada);
            EXPECT_EQ(d.Edit1->Text(), outra ? QStringLiteral("1556") : QStringLiteral("1102"));
            if (outra) EXPECT_EQ(d.Label32->text(), QString::fromUtf8("COMPRA DE MATERIAL PARA USO OU CONSUMO"));
            // Back on the note's first CFOP for the next line.
            if (outra) g.FocusViewRow(0);
        }
    });
}

// A manual line's observation comes from the CFOP's own text only when the clerk left it empty;
// on a freight note the dialog opens with every field locked.
TEST_F(TributacaoNota, AManualLineTakesTheCfopsObservationOnlyWhenEmptyAndAFreightNoteLocksIt) {
    adminSql("INSERT INTO velmo_mat.observacao_imposto (sequencial_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, "
             "codigo_empresa, observacao) VALUES (1102, 1, 3, 1, 'Outras do CFOP 1102')");
    const struct {
        const char* digitada;
        const char* gravada;
    } casos[] = {{"", "Outras do CFOP 1102"}, {"Remessa em consignação", "Remessa em consignação"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.gravada);
        detalhe(kNotaImpostos, [&](D& d) {
            impostos(d);
            script.ExpectModal("F_Nota_Entrada_Detalhe_Tributacao_Novo", [&](Form& f) {
                auto& t = static_cast<TF_Nota_Entrada_Detalhe_Tributacao_Novo&>(f);
                t.SetActiveControl(t.cx);
                for (int tipo : {0, 3, 4}) EXPECT_FALSE(t.cx->Choose(tipo)) << tipo;
                EXPECT_TRUE(t.cx->Choose(2));
                digita(t, t.DBEdit1, QStringLiteral("30"), t.DBEdit5);
                EXPECT_EQ(t.DBEdit5->text(), QStringLiteral("Outras do CFOP 1102"));
                t.DBEdit5->TypeText(QString::fromUtf8(c.digitada));
                t.B_Grava->Press();
            });
            d.b_adiciona_tributacao->Press();
        });
        EXPECT_EQ(valorSql("SELECT observacoes FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = 3370 AND origem = 'M' "
                           "AND tipo_tributacao = 3"),
                  c.gravada);
        adminSql("DELETE FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = 3370 AND origem = 'M' AND tipo_tributacao = 3");
    }
    adminSql("UPDATE velmo_mat.nota_entrada SET id_categoria_nota_entrada = 3371 WHERE sequencial_nota_entrada = 3370");
    detalhe(kNotaImpostos, [&](D& d) {
        impostos(d);
        script.ExpectModal("F_Nota_Entrada_Detalhe_Tributacao_Novo", [&](Form& f) {
            auto& t = static_cast<TF_Nota_Entrada_Detalhe_Tributacao_Novo&>(f);
            for (QWidget* w : std::initializer_list<QWidget*>{t.DBEdit1, t.rtipoimposto, t.cx, t.DBEdit2, t.DBEdit3, t.DBEdit4, t.DBEdit5})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            abandona(t);
        });
        d.b_adiciona_tributacao->Press();
    });
}

// An ISS line is a main tax of an ordinary note; a freight note's main list has no ISS, which its
// other taxes show instead.
TEST_F(TributacaoNota, AFreightNotesIssIsListedWithItsOtherTaxes) {
    adminSql("INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao, "
             "codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem) VALUES (3375, 3370, 11, 1, 1102, 200, 5, 10, 'M')");
    const struct {
        long long categoria;
        const char* principais;
        const char* outros;
    } casos[] = {{3370, "ICMS|ICMS|IPI|ISS", "IRRF"}, {3371, "ICMS|ICMS|IPI", "IRRF|ISS"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.categoria);
        adminSql("UPDATE velmo_mat.nota_entrada SET id_categoria_nota_entrada = " + std::to_string(c.categoria) +
                 " WHERE sequencial_nota_entrada = 3370");
        detalhe(kNotaImpostos, [&](D& d) {
            impostos(d);
            EXPECT_EQ(grade(*d.view_Tributacao, {"TIPO_IMPOSTO"}).join('|'), QString::fromLatin1(c.principais));
            EXPECT_EQ(grade(*d.view_OutrosImpostos, {"NOME_IMPOSTO"}).join('|'), QString::fromLatin1(c.outros));
        });
    }
}

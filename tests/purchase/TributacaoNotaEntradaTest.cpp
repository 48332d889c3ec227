// The taxes tab of the purchase-note screen on the demo's note 3370 (two items of CFOP 1102 with
// ICMS, a manual ICMS "Isentas" line and an IRRF retention of 1.5 % on its total of 1.000,00),
// driven as a clerk does: the lists, "Processar", the manual-line dialog and the other-taxes
// dialog with its type, retention-code, rate and base rules.
#include <gtest/gtest.h>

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
    static void impostos(D& d) { d.PageControl1->setCurrentWidget(d.TabSheetImpostos); }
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
            digita(t, t.DBEdit5, QStringLiteral("1708"), t.DBEdit1);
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

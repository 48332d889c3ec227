// The social-security retention of a service item on the demo's note 4120 (item 41201 retained,
// base 1,050.00 at 11 %, 10.00 retained by subcontractors, 200.00 of 25-year base at 2 %, one
// court process of 20.00; item 41202 of 1,000.00 with 100.00 expenses and 50.00 note discount,
// not retained) and its closed note 4121 (item 41211), driven as a clerk does: the tab clicked,
// the switch ticked, codes typed and left, the "Detalhes" label clicked, the processes dialog and
// its lookup answered from the script.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <string>

#include "TelaNotaEntrada.h"
#include "fixtures/Aba.h"
#include "fixtures/Grade.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "purchase/taxrules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

using namespace platform::ui;
using Item = purchase::item::TF_Nota_Entrada_Detalhe_Item_Novo;
using Processos = purchase::item::TF_Nota_Entrada_Detalhe_Item_Processos;
using D = purchase::TF_Nota_Entrada_Detalhe_Novo;

namespace {

constexpr long long kNotaPrev = 4120, kNotaPrevFechada = 4121, kItemPrevRetido = 41201, kItemPrevSemRetencao = 41202, kItemPrevFechado = 41211;
const char kTipoPrevNaoEncontrado[] = "Código tipo imposto informado não foi encontrado.\r Verifique o cadastro de Tipo Imposto!";

// A left click on a label, as the clerk gives it (a disabled one gets none).
void clicaRotulo(QWidget* w) {
    const QPointF p = QPointF(w->rect().center());
    QMouseEvent aperta(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &aperta);
    QMouseEvent solta(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &solta);
}

class PrevidenciaItem : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_previdencia_item_");
        purchase::item::RegistraItemNotaEntrada();
        purchase::item::RegistraProcessosItemNotaEntrada();
        purchase::taxrules::RegistraRegrasImposto();
        adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL");
    }
    void TearDown() override {
        for (const char* n : {"TF_Nota_Entrada_Detalhe_Item_Novo", "TF_Nota_Entrada_Detalhe_Item_Processos",
                              "TF_Nota_Entrada_Detalhe_Item_RegrasImposto"})
            ScreenRegistry::Unregister(QString::fromLatin1(n));
        TelaNotaEntrada::TearDown();
    }
    // "Modifica" on the item of the note, its "Previdência" tab clicked, the screen driven by
    // `passos`; then "Grava" when `grava` (else left without storing).
    void item(long long nota, long long item, const std::function<void(Item&)>& passos, bool grava = false) {
        detalhe(nota, [&](D& d) {
            ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", item));
            script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
                auto& t = static_cast<Item&>(f);
                EXPECT_TRUE(testes::clicaAba(t.tsPrevidencia));
                passos(t);
                if (grava) {
                    t.B_Grava->Press();
                } else {
                    if (t.MainTable->Editing()) t.MainTable->Cancel();
                    t.B_Sair->Press();
                }
            });
            d.b_modifica_item->Press();
        });
    }
    // Types into the edit and leaves it for the base edit's neighbour.
    static void digita(Item& t, DBEdit* e, const QString& texto) {
        t.SetActiveControl(e);
        e->TypeText(texto);
        t.SetActiveControl(t.DBMemoDetalhes);
    }
    static std::string valor(Item& t, const char* coluna) {
        const auto& f = t.MainTable->FieldByName(QString::fromLatin1(coluna));
        return f.IsNull() ? std::string("null") : f.AsDecimal().normalized().toString().toStdString();
    }
    static std::string valores(Item& t, std::initializer_list<const char*> colunas) {
        std::string r;
        for (const char* c : colunas) r += (r.empty() ? "" : "|") + valor(t, c);
        return r;
    }
    static std::string texto(Item& t, const char* coluna) { return t.MainTable->FieldByName(QString::fromLatin1(coluna)).AsString().toStdString(); }
    // The processes dialog opened by the label, driven by `passos`, closed by "Sair".
    void processos(Item& t, Label* rotulo, const std::function<void(Processos&)>& passos) {
        script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Processos", [&](Form& f) {
            auto& p = static_cast<Processos&>(f);
            passos(p);
            p.btnSair->Press();
        });
        clicaRotulo(rotulo);
    }
    // The suspension lookup answered: the IDs it lists into `listados`, then the row of `id`
    // clicked and confirmed (0: cancelled).
    void escolheProcesso(long long id, QStringList* listados = nullptr) {
        script.ExpectModal("F_PesquisaGlobal5", [id, listados](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(f);
            if (listados)
                for (int r = 0; r < p.DBGrid1->ViewRowCount(); ++r) *listados << p.DBGrid1->ViewValue(r, QStringLiteral("ID")).toString();
            if (!id) {
                p.B_Cancela->Press();
                return;
            }
            EXPECT_TRUE(testes::clicaLinhaCom(p.DBGrid1, *p.Query, QStringLiteral("ID"), id));
            p.B_OK->Press();
        });
    }
    std::string linha(long long chave, const char* colunas) {
        return valorSql(std::string("SELECT concat_ws('|', ") + colunas + ") FROM velmo_mat.item_entrada WHERE sequencial_item_entrada = " +
                        std::to_string(chave));
    }
    std::string processosGravados(long long item) {
        return valorSql("SELECT string_agg(concat_ws(':', tipo, id_reinf_processo_suspensao, valor), ',' ORDER BY tipo DESC, id_reinf_processo_suspensao) "
                        "FROM velmo_mat.item_entrada_processo WHERE sequencial_item_entrada = " +
                        std::to_string(item));
    }
};

}  // namespace

// Ticking the switch proposes the base from goods and expenses, less the note's discount unless
// discounts are not considered; a base already filled stays; the page's inputs and the release
// boxes open with the switch.
TEST_F(PrevidenciaItem, TickingTheRetentionProposesTheBaseAndUnlocksThePage) {
    const struct {
        const char* caso;
        bool naoConsideraDesconto;
        const char* baseGravada;
        const char* base;
    } casos[] = {
        {"com desconto", false, "0", "1050"},
        {"sem desconto", true, "0", "1100"},
        {"base informada", false, "700", "700"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        adminSql(std::string("UPDATE velmo_mat.item_entrada SET prev_base_calculo = ") + c.baseGravada +
                 ", nao_considera_desconto = 0 WHERE sequencial_item_entrada = 41202");
        item(kNotaPrev, kItemPrevSemRetencao, [&](Item& t) {
            EXPECT_FALSE(t.edtPrevBaseCalculo->isEnabled());
            EXPECT_FALSE(t.btnTipoImposto->isEnabled());
            EXPECT_FALSE(t.chkLiberaRetencaoPrincipal->isEnabled());
            if (c.naoConsideraDesconto) t.cbNaoConsideraDesconto->Press();
            t.chkPossuiContribuicao->Press();
            EXPECT_EQ(valor(t, "PREV_BASE_CALCULO"), c.base);
            EXPECT_TRUE(t.edtPrevBaseCalculo->isEnabled());
            EXPECT_FALSE(t.edtPrevBaseCalculo->isReadOnly());
            EXPECT_TRUE(t.btnTipoImposto->isEnabled());
            EXPECT_TRUE(t.lblPrevProcessoPrincipal->isEnabled());
            EXPECT_TRUE(t.chkLiberaRetencaoPrincipal->isEnabled());
            EXPECT_TRUE(t.chkLiberaRetencaoAdicional->isEnabled());
            // The amounts the clerk does not release stay closed.
            EXPECT_TRUE(t.edtPrincipalRetApurada->isReadOnly());
            t.chkPossuiContribuicao->Press();
            EXPECT_FALSE(t.edtPrevBaseCalculo->isEnabled());
            EXPECT_FALSE(t.chkLiberaRetencaoPrincipal->isEnabled());
        });
    }
}

// On a closed note the switch neither opens the page nor proposes a base.
TEST_F(PrevidenciaItem, AClosedNotesSwitchNeitherUnlocksNorProposes) {
    item(kNotaPrevFechada, kItemPrevFechado, [&](Item& t) {
        t.chkPossuiContribuicao->Press();
        EXPECT_EQ(valor(t, "PREV_BASE_CALCULO"), "0");
        EXPECT_FALSE(t.edtPrevBaseCalculo->isEnabled());
        EXPECT_FALSE(t.btnTipoImposto->isEnabled());
        EXPECT_FALSE(t.chkLiberaRetencaoPrincipal->isEnabled());
    });
    EXPECT_EQ(linha(kItemPrevFechado, "COALESCE(prev_base_calculo, 0)"), "0.00");
}

// The tax type typed: a type that is no social-security retention usable on entries is refused
// and its description cleared; the retained INSS gives its rates (the gross-revenue rate for a
// supplier on gross revenue) and the amounts follow; a type allowing other rates opens them.
TEST_F(PrevidenciaItem, TheTaxTypeGivesItsRatesOrIsRefused) {
    const struct {
        const char* caso;
        const char* codigo;
        int receitaBruta;
        int diversas;
        const char* aviso;  // empty: accepted
        const char* taxas;  // principal|15|20|25
        const char* valores;  // principal|additional|principal total|additional total|total
        bool taxasAbertas;
    } casos[] = {
        {"desconhecido", "99", 0, 0, kTipoPrevNaoEncontrado, "null|null|null|null", "", false},
        {"ICMS não é retenção", "1", 0, 0, kTipoPrevNaoEncontrado, "null|null|null|null", "", false},
        {"INSS", "13", 0, 0, "", "11|4|3|2", "115.5|0|115.5|0|115.5", false},
        {"INSS sobre receita bruta", "13", 1, 0, "", "3.5|4|3|2", "36.75|0|36.75|0|36.75", false},
        {"INSS com alíquotas diversas", "13", 0, 1, "", "11|4|3|2", "115.5|0|115.5|0|115.5", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        adminSql("UPDATE velmo_mat.fornecedor SET previdencia_sobre_receita_bru = " + std::to_string(c.receitaBruta) +
                 " WHERE codigo_fornecedor = 2501");
        adminSql("UPDATE velmo_fis.tipo_imposto SET permitir_aliquotas_diversas = " + std::to_string(c.diversas) +
                 " WHERE codigo_tipo_imposto = 13");
        item(kNotaPrev, kItemPrevSemRetencao, [&](Item& t) {
            t.chkPossuiContribuicao->Press();
            if (*c.aviso) script.Expect("MessageDlg", QString::fromUtf8(c.aviso), int(mrOk));
            digita(t, t.edtTipoImposto, QString::fromLatin1(c.codigo));
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(valores(t, {"PREV_ALIQUOTA", "PREV_ALIQUOTA_15_ANOS", "PREV_ALIQUOTA_20_ANOS", "PREV_ALIQUOTA_25_ANOS"}), c.taxas);
            if (*c.aviso) {
                EXPECT_EQ(texto(t, "DESCRICAO_TIPO_IMPOSTO"), "");
                EXPECT_EQ(t.ActiveControl(), t.edtTipoImposto);
            } else {
                EXPECT_EQ(texto(t, "DESCRICAO_TIPO_IMPOSTO"), "INSS Retido");
                EXPECT_EQ(valores(t, {"PREV_RETENCAO_PRINCIPAL", "PREV_RETENCAO_ADICIONAL", "PREV_TOTAL_PRINCIPAL", "PREV_TOTAL_ADICIONAL",
                                      "PREV_TOTAL_GERAL"}),
                          c.valores);
            }
            EXPECT_EQ(!t.edtPrincipalAliq->isReadOnly(), c.taxasAbertas);
            EXPECT_EQ(!t.edtAliq25Anos->isReadOnly(), c.taxasAbertas);
        });
    }
}

// The tax type's lookup (the button or F3) lists the social-security retentions usable on entries
// and on the note's category: type 14, allowed only on expense contracts, is left out here.
TEST_F(PrevidenciaItem, TheTaxTypeLookupListsTheRetentionsOfTheNotesCategory) {
    adminSql("UPDATE velmo_fis.tipo_imposto SET reinf_retencao_previdenciaria = 1, reinf_aliquota_principal = 5 WHERE codigo_tipo_imposto = 14");
    item(kNotaPrev, kItemPrevSemRetencao, [&](Item& t) {
        EXPECT_FALSE(t.btnTipoImposto->Press());
        t.chkPossuiContribuicao->Press();
        QStringList listados;
        script.ExpectModal("F_PesquisaGlobal2", [&](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal2&>(f);
            for (int r = 0; r < p.DBGrid1->ViewRowCount(); ++r) listados << p.DBGrid1->ViewValue(r, QString::fromUtf8("Código")).toString();
            EXPECT_TRUE(testes::clicaLinhaCom(p.DBGrid1, *p.Query, QString::fromUtf8("Código"), 13));
            p.B_OK->Press();
        });
        t.SetActiveControl(t.edtTipoImposto);
        t.PressKey(Qt::Key_F3);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(listados.join(u',').toStdString(), "13");
        EXPECT_EQ(texto(t, "DESCRICAO_TIPO_IMPOSTO"), "INSS Retido");
        EXPECT_EQ(valor(t, "PREV_RETENCAO_PRINCIPAL"), "115.5");
    });
}

// The service class typed: an unknown code is refused and its description cleared; a known one
// shows its description; the item stores the retention with its codes.
TEST_F(PrevidenciaItem, TheServiceClassIsDescribedOrRefused) {
    item(
        kNotaPrev, kItemPrevSemRetencao,
        [&](Item& t) {
            t.chkPossuiContribuicao->Press();
            script.Expect("MessageDlg", QString::fromUtf8("Código tipo serviço informado não foi encontrado."), int(mrOk));
            digita(t, t.edtTipoServico, QStringLiteral("123"));
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(texto(t, "DESCRICAO_TIPO_SERVICO"), "");
            digita(t, t.edtTipoServico, QStringLiteral("100000002"));
            EXPECT_EQ(texto(t, "DESCRICAO_TIPO_SERVICO"), "Vigilância ou segurança");
            digita(t, t.edtTipoImposto, QStringLiteral("13"));
        },
        true);
    EXPECT_EQ(linha(kItemPrevSemRetencao, "prev_possui_contribuicao, codigo_tipo_imposto, codigo_tipo_servico, prev_base_calculo, "
                                  "prev_aliquota, prev_retencao_principal"),
              "1|13|100000002|1050.00|11.0000|115.50");
}

// The demo's retained service as the clerk finds it: the amounts, the process and the totals.
// With the principal released the typed amount stays while the bases change and only the
// additional follows them; clearing the release puts the computed principal back.
TEST_F(PrevidenciaItem, AReleasedPrincipalKeepsWhatWasTypedWhileTheAdditionalFollowsTheBases) {
    const auto totais = {"PREV_RETENCAO_PRINCIPAL", "PREV_RETENCAO_ADICIONAL", "PREV_TOTAL_PRINCIPAL", "PREV_TOTAL_ADICIONAL", "PREV_TOTAL_GERAL"};
    item(
        kNotaPrev, kItemPrevRetido,
        [&](Item& t) {
            EXPECT_TRUE(t.chkPossuiContribuicao->isChecked());
            EXPECT_TRUE(t.edtPrevBaseCalculo->isEnabled());
            EXPECT_EQ(t.edtPrevBaseCalculo->text().toStdString(), "1.050,00");
            EXPECT_EQ(t.edtPrincipalAliq->text().toStdString(), "11,00 %");
            EXPECT_EQ(t.edtPrevProcessoPrincipal->text().toStdString(), "20,00");
            EXPECT_EQ(t.edtPrevTotalGeral->text().toStdString(), "89,50");
            EXPECT_EQ(valores(t, totais), "115.5|4|85.5|4|89.5");
            EXPECT_TRUE(t.edtPrincipalRetApurada->isReadOnly());
            t.chkLiberaRetencaoPrincipal->Press();
            EXPECT_FALSE(t.edtPrincipalRetApurada->isReadOnly());
            EXPECT_EQ(ColorOf(t.edtPrincipalRetApurada), QColor(255, 255, 174));
            digita(t, t.edtPrincipalRetApurada, QStringLiteral("100"));
            EXPECT_EQ(valores(t, totais), "100|4|70|4|74");
            digita(t, t.edtPrevBaseCalculo, QStringLiteral("2000"));
            digita(t, t.edt25Anos, QStringLiteral("500"));
            EXPECT_EQ(valores(t, totais), "100|10|70|10|80");
            t.chkLiberaRetencaoPrincipal->Press();
            EXPECT_TRUE(t.edtPrincipalRetApurada->isReadOnly());
            EXPECT_EQ(valores(t, totais), "220|10|190|10|200");
        },
        true);
    EXPECT_EQ(linha(kItemPrevRetido, "prev_base_calculo, prev_base_25_anos, prev_retencao_principal, prev_retencao_adicional, libera_retencao_principal"),
              "2000.00|500.00|220.00|10.00|0");
}

// "Detalhes" lists the item's processes; a new one is chosen among the company's processes only
// and refused without an amount; the sum comes back to the item and its totals; a cancelled
// lookup leaves no row; "Exclui" removes one.
TEST_F(PrevidenciaItem, TheProcessesDialogListsAddsAndRemovesTheCompanysProcesses) {
    item(kNotaPrev, kItemPrevRetido, [&](Item& t) {
        processos(t, t.lblPrevProcessoPrincipal, [&](Processos& p) {
            ASSERT_EQ(p.cxGridProcessos->ViewRowCount(), 1);
            EXPECT_EQ(p.cxGridProcessos->ViewText(0, QStringLiteral("NUMERO_PROCESSO")).toStdString(), "50012345620248160001");
            EXPECT_EQ(p.cxGridProcessos->ViewText(0, QStringLiteral("DESCRICAO_TIPO_PROCESSO")).toStdString(), "Judicial");
            // Company 2's process 4122 is not offered to a note of company 1.
            QStringList listados;
            escolheProcesso(4121, &listados);
            p.btnAdiciona->Press();
            EXPECT_EQ(listados.join(u',').toStdString(), "4121,4120");
            script.Expect("MessageDlg", QStringLiteral("O valor retido não foi informado"), int(mrOk));
            EXPECT_FALSE(p.cxGridProcessos->EditCell(1, QStringLiteral("VALOR"), QStringLiteral("0")));
            EXPECT_TRUE(p.cxGridProcessos->EditCell(1, QStringLiteral("VALOR"), QStringLiteral("15")));
            EXPECT_EQ(p.cxGridProcessos->FooterText(QStringLiteral("VALOR")).toStdString(), "35,00");
            // A lookup given up drops the new row.
            escolheProcesso(0);
            p.btnAdiciona->Press();
            EXPECT_EQ(p.cxGridProcessos->ViewRowCount(), 2);
        });
        EXPECT_EQ(processosGravados(kItemPrevRetido), "P:4120:20.00,P:4121:15.00");
        EXPECT_EQ(valores(t, {"PREV_VALOR_PROCESSO_PRINCIPAL", "PREV_TOTAL_PRINCIPAL", "PREV_TOTAL_GERAL"}), "35|70.5|74.5");
        // The additional's processes are a list of their own.
        processos(t, t.lblPrevProcessoAdicional, [&](Processos& p) {
            EXPECT_EQ(p.cxGridProcessos->ViewRowCount(), 0);
            escolheProcesso(4120);
            p.btnAdiciona->Press();
            EXPECT_TRUE(p.cxGridProcessos->EditCell(0, QStringLiteral("VALOR"), QStringLiteral("1,5")));
        });
        EXPECT_EQ(valores(t, {"PREV_VALOR_PROCESSO_ADICIONAL", "PREV_TOTAL_ADICIONAL"}), "1.5|2.5");
        processos(t, t.lblPrevProcessoPrincipal, [&](Processos& p) {
            ASSERT_EQ(p.cxGridProcessos->ViewRowCount(), 2);
            EXPECT_TRUE(testes::clicaLinhaCom(p.cxGridProcessos, *p.qryItemProcesso, QStringLiteral("ID_REINF_PROCESSO_SUSPENSAO"), 4120));
            p.btnExclui->Press();
            EXPECT_EQ(p.cxGridProcessos->ViewRowCount(), 1);
        });
        EXPECT_EQ(valor(t, "PREV_VALOR_PROCESSO_PRINCIPAL"), "15");
    });
    EXPECT_EQ(processosGravados(kItemPrevRetido), "P:4121:15.00,A:4120:1.50");
}

// A process of another company is neither listed nor stored for the note's item, whoever writes
// the row; a branch's notes take their head company's processes.
TEST_F(PrevidenciaItem, AnotherCompanysProcessIsNeitherListedNorStored) {
    PGresult* r = PQexec(admin, "INSERT INTO velmo_mat.item_entrada_processo (id_item_entrada_processo, sequencial_item_entrada, tipo, "
                                "id_reinf_processo_suspensao, valor) VALUES (4129, 41201, 'P', 4122, 5)");
    EXPECT_NE(PQresultStatus(r), PGRES_COMMAND_OK);
    EXPECT_NE(std::string(PQresultErrorMessage(r)).find("O processo informado não pertence à empresa da nota."), std::string::npos);
    PQclear(r);
    // Company 1 as a branch of company 2: its note now cites company 2's processes only.
    adminSql("INSERT INTO velmo_fis.filial (codigo_empresa, codigo_empresa_filial, coligada) VALUES (2, 1, 0)");
    adminSql("UPDATE velmo_fis.reinf_processo SET codigo_empresa = 2 WHERE id_reinf_processo = 4120");
    item(kNotaPrev, kItemPrevRetido, [&](Item& t) {
        processos(t, t.lblPrevProcessoPrincipal, [&](Processos& p) {
            ASSERT_EQ(p.cxGridProcessos->ViewRowCount(), 1);
            QStringList listados;
            escolheProcesso(4122, &listados);
            p.btnAdiciona->Press();
            EXPECT_EQ(listados.join(u',').toStdString(), "4120,4122");
            EXPECT_TRUE(p.cxGridProcessos->EditCell(1, QStringLiteral("VALOR"), QStringLiteral("5")));
        });
    });
    EXPECT_EQ(processosGravados(kItemPrevRetido), "P:4120:20.00,P:4122:5.00");
}

// The database's amounts, as any caller gets them.
TEST_F(PrevidenciaItem, TheDatabaseComputesThePrincipalAndTheAdditional) {
    const struct {
        const char* argumentos;  // base, rate, then the 15, 20 and 25-year bases and rates
        const char* valores;
    } casos[] = {
        {"1050, 11, 0, 4, 0, 3, 200, 2", "115.50|4.00"},
        {"1000.05, 11, 100, 4, 100, 3, 100, 2", "110.01|9.00"},
        {"333.33, 3.5, 10.10, 4, 0, 0, 0, 0", "11.67|0.40"},
        {"NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL", "0.00|0.00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.argumentos);
        EXPECT_EQ(valorSql(std::string("SELECT concat_ws('|', p_valor_principal, p_valor_adicional) FROM "
                                       "velmo_mat.pkg_item_entrada__calcular_impostos_previdencia(") +
                           c.argumentos + ")"),
                  c.valores);
    }
}

// The financial cost distribution of a purchase note on "Fin&anceiro", on the demo's note 3580
// (1.000,00, lines of 300,00 and 200,00), driven as a clerk does: the totals and the line the add
// proposes, the refusals of the add, the checks before a line is stored, the rights of modify and
// delete over every payable of the note, a closed note's dialog, and the allocation table applied
// with the note's save.
#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QHeaderView>
#include <QTableView>

#include "TelaNotaEntrada.h"
#include "frame/U_Erro.h"
#include "platform/ui/Dialogs.h"
#include "frame/U_PesquisaGlobal.h"
#include "purchase/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "fixtures/Aba.h"

using namespace platform::ui;
using purchase::TF_Nota_Entrada_Detalhe_Custo_Novo;

namespace {

constexpr long long kNotaDistribuida = 3580;
const char kDialogoCusto[] = "F_Nota_Entrada_Detalhe_Custo_Novo";
const char kPerguntaGravarCusto[] = "Dados alterados. Deseja gravar o registro?";

class DistribuicaoCustoNota : public purchasetest::TelaNotaEntrada {
protected:
    using C = TF_Nota_Entrada_Detalhe_Custo_Novo;
    void SetUp() override {
        iniciaClone("t_distribuicao_nota_");
        // The clerk may change distributions, with the demo's cost objects but the administration one.
        adminSql("UPDATE velmo.config_velmo SET ativa_log_auditoria = 0;"
                 "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome) VALUES (3580, 'VELMO_LOGIN', 'Faturista');"
                 "INSERT INTO velmo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES "
                 "(9911, 3580), (9912, 3580), (9913, 3580)");
        // As the library's start-up does.
        purchase::RegistraNotaEntradaDetalhe();
    }
    // Note 3580 opened for change on "Fin&anceiro", driven by `passos`, left without saving.
    void financeiro(const std::function<void(D&)>& passos) {
        detalhe(kNotaDistribuida, [&](D& d) {
            EXPECT_TRUE(testes::clicaAba(d.TabSheetCusto));
            passos(d);
        });
    }
    std::string linhas() {
        return valorSql("SELECT COALESCE(string_agg(concat_ws(':', codigo_empenho, codigo_objeto_custo, codigo_conta_contabil, valor, origem), "
                        "' ' ORDER BY id_nota_entrada_custo), '') FROM velmo_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 3580");
    }
    static void digita(Form& f, DBEdit* campo, const QString& texto, QWidget* depois) {
        f.SetActiveControl(campo);
        campo->TypeText(texto);
        f.SetActiveControl(depois);
    }
    void abandona(Form& f) {
        script.Expect("MessageDlg", QString::fromUtf8(kPerguntaGravarCusto), int(mrNo));
        static_cast<velmo::TDetailGrid&>(f).B_Sair->Press();
    }
    void unificado() { adminSql("UPDATE velmo.config_velmo SET plano_contas_unificado = 1"); }
    // The rows a search lists in one column, answered with the row whose column holds `escolha`
    // (none: cancelled); `abre` opens it as the clerk does.
    template <class Pesquisa = velmo::TPesquisaGlobalBase>
    QStringList pesquisa(const char* dialogo, const std::function<void()>& abre, const char* coluna, const QVariant& escolha = {}) {
        QStringList linhas;
        script.ExpectModal(dialogo, [&](Form& p) {
            auto& g = static_cast<Pesquisa&>(p);
            for (g.Query->First(); !g.Query->Eof(); g.Query->Next()) linhas << g.Query->FieldByName(QString::fromUtf8(coluna)).AsString();
            if (escolha.isValid() && g.Query->Locate(QString::fromUtf8(coluna), escolha)) g.B_OK->Press();
            else g.B_Cancela->Press();
        });
        abre();
        return linhas;
    }
    static void f3(Form& f, QWidget* campo) {
        f.SetActiveControl(campo);
        f.PressKey(Qt::Key_F3);
    }
    // Note 3580 takes an item of fuel, whose group posts its stock expense to account 12.
    void itemComGrupo() {
        adminSql("INSERT INTO velmo_mat.grupo (codigo_familia, codigo_grupo, descricao) VALUES (36, 41, 'Diesel');"
                 "UPDATE velmo_mat.material SET codigo_familia = 36, codigo_grupo = 41 WHERE codigo_material = '25001';"
                 "INSERT INTO velmo_mat.grupo_conta_contabil (codigo_empresa, codigo_familia, codigo_grupo, conta_despesa_estoque) "
                 "VALUES (1, 36, 41, 99101);"
                 "INSERT INTO velmo_mat.item_entrada SELECT (jsonb_populate_record(i, jsonb_build_object('sequencial_item_entrada', 3640, "
                 "'sequencial_nota_entrada', 3580))).* FROM velmo_mat.item_entrada i WHERE i.sequencial_item_entrada = 25011");
    }
    // Two payables of the note: the first awaiting approval, the second approved with `origem`.
    void titulos(const char* origem) {
        adminSql(std::string("INSERT INTO velmo_fin.titulo_pagar SELECT (jsonb_populate_record(t, jsonb_build_object("
                             "'id_titulo_pagar', k.id, 'numero_titulo', k.numero, 'sequencial_nota_entrada', 3580, "
                             "'situacao_aprovacao', k.situacao, 'origem', k.origem))).* FROM velmo_fin.titulo_pagar t, "
                             "(VALUES (3590, '3580-1', 'N', 'M'), (3591, '3580-2', 'A', '") +
                 origem + "')) k(id, numero, situacao, origem) WHERE t.id_titulo_pagar = 3310");
    }
};

TEST_F(DistribuicaoCustoNota, TheListShowsItsTotalsAndANewLineProposesWhatIsLeftUntilNothingIs) {
    financeiro([this](D& d) {
        EXPECT_EQ(d.view_DistribuicaoCusto->ViewRowCount(), 2);
        EXPECT_EQ(d.DBTextValorNotaCusto->text(), QStringLiteral("1.000,00"));
        EXPECT_EQ(d.DBTextDistribuido->text(), QStringLiteral("500,00"));
        EXPECT_EQ(d.DBTextADistribuir->text(), QStringLiteral("500,00"));
        // Something left: the payables wait.
        EXPECT_FALSE(d.b_add_vencimento->isEnabled());
        EXPECT_FALSE(d.b_modifica_vencimento->isEnabled());
        script.ExpectModal(kDialogoCusto, [&](Form& f) {
            auto& c = static_cast<C&>(f);
            EXPECT_EQ(c.windowTitle(), QString::fromUtf8("Detalhes Distribuição Financeira"));
            EXPECT_EQ(c.MainTable->FieldByName(QStringLiteral("VALOR")).AsDecimal(), rtl::Decimal::fromString(u"500"));
            EXPECT_EQ(c.DBTextADistribuir->text(), QStringLiteral("500,00"));
            digita(c, c.DBEdit2, QStringLiteral("14"), c.DBEdit1);
            digita(c, c.DBEdit1, QStringLiteral("9913"), c.DBEdit3);
            digita(c, c.DBEdit3, QStringLiteral("3103"), c.DBEdit4);
            c.B_Grava->Press();
            EXPECT_FALSE(c.isVisible());
        });
        d.b_AdicionaCusto->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(d.view_DistribuicaoCusto->ViewRowCount(), 3);
        EXPECT_EQ(d.DBTextADistribuir->text(), QStringLiteral("0,00"));
        EXPECT_TRUE(d.b_add_vencimento->isEnabled());
        script.Expect("MessageDlg", QString::fromUtf8("Não há mais Saldo a ser Distribuído!!!"), int(mrOk));
        d.b_AdicionaCusto->Press();
        EXPECT_TRUE(script.Done());
    });
    EXPECT_EQ(linhas(), "14:9913:99107:500.00:M 12:9911:99105:300.00:M 14:9912:99107:200.00:M");
    // The cost system moved past the note's entry while the tab is shown: no line.
    financeiro([this](D& d) {
        adminSql("UPDATE velmo.config_velmo SET data_sistema_custo_ne = velmo.sysdate() + interval '30 day'");
        script.Expect("MessageDlg", QString::fromUtf8("Data de Entrada menor que a Data do Sistema de Custo!!!"), int(mrOk));
        d.b_AdicionaCusto->Press();
        EXPECT_TRUE(script.Done());
    });
    EXPECT_EQ(linhas(), "14:9913:99107:500.00:M 12:9911:99105:300.00:M 14:9912:99107:200.00:M");
}

// A stored line whose codes are no longer allowed is refused when only its amount is changed (the
// codes' edits, never left, check nothing).
TEST_F(DistribuicaoCustoNota, ALineIsStoredOnlyWithAllowedCodesAndTheDialogStaysOnARefusal) {
    adminSql("INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
             "VALUES (3589, 2, 777, 'Conta de Outra Empresa')");
    const struct {
        const char *linha, *mensagem;
    } casos[] = {
        {"codigo_empenho = 12, codigo_objeto_custo = 9914", "Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!"},
        {"codigo_empenho = 31, codigo_objeto_custo = NULL", "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"},
        {"codigo_conta_contabil = 3589", "Conta Contábil inválida !"},
        {"codigo_conta_contabil = 99100", "Conta Contábil não é do último nível !"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.mensagem);
        adminSql(std::string("UPDATE velmo_mat.nota_entrada_custo SET codigo_empenho = 14, codigo_objeto_custo = 9912, "
                             "codigo_conta_contabil = 99107 WHERE id_nota_entrada_custo = 3581;"
                             "UPDATE velmo_mat.nota_entrada_custo SET ") +
                 k.linha + " WHERE id_nota_entrada_custo = 3581");
        financeiro([&](D& d) {
            d.view_DistribuicaoCusto->FocusViewRow(1);
            script.ExpectModal(kDialogoCusto, [&](Form& f) {
                auto& c = static_cast<C&>(f);
                c.SetActiveControl(c.DBEdit4);
                c.DBEdit4->clear();
                c.DBEdit4->TypeText(QStringLiteral("150"));
                script.Expect("MessageDlg", QString::fromUtf8(k.mensagem), int(mrOk));
                c.B_Grava->Press();
                EXPECT_TRUE(c.isVisible());
                abandona(c);
            });
            d.b_ModificaCusto->Press();
            EXPECT_TRUE(script.Done());
        });
        EXPECT_EQ(valorSql("SELECT valor FROM velmo_mat.nota_entrada_custo WHERE id_nota_entrada_custo = 3581"), "200.00");
    }
}

TEST_F(DistribuicaoCustoNota, EachCodeIsCheckedAsItsEditIsLeftAndFillsItsDescription) {
    adminSql("UPDATE velmo_ger.objeto_custo SET ativo = 0 WHERE codigo_objeto_custo = 9913;"
             "UPDATE velmo_fis.conta_contabil SET ativa = 0 WHERE codigo_conta_contabil = 99106");
    financeiro([this](D& d) {
        script.ExpectModal(kDialogoCusto, [&](Form& f) {
            auto& c = static_cast<C&>(f);
            const struct {
                DBEdit* campo;
                const char *texto, *mensagem;
            } casos[] = {
                {c.DBEdit2, "31", "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não "
                                  "ser um empenho financeiro! Verifique no cadastro de empenho!"},
                {c.DBEdit2, "14", nullptr},
                {c.DBEdit1, "9914", "Objeto Custo não cadastrado ou não permitido para o usuário!"},
                {c.DBEdit1, "9913", "Objeto de Custo não esta Ativo!!"},
                {c.DBEdit1, "9912", nullptr},
                {c.DBEdit3, "3", "Conta contábil não cadastrada ou inativa!"},
                {c.DBEdit3, "3102", "Conta contábil não cadastrada ou inativa!"},
                {c.DBEdit3, "3103", nullptr},
            };
            for (const auto& k : casos) {
                SCOPED_TRACE(k.texto);
                if (k.mensagem) script.Expect("MessageDlg", QString::fromUtf8(k.mensagem), int(mrOk));
                c.SetActiveControl(k.campo);
                k.campo->clear();
                k.campo->TypeText(QString::fromLatin1(k.texto));
                c.SetActiveControl(c.DBEdit4);
                EXPECT_TRUE(script.Done());
                EXPECT_EQ(c.ActiveControl(), k.mensagem ? static_cast<QWidget*>(k.campo) : c.DBEdit4);
            }
            EXPECT_EQ(c.DBText2->text(), QStringLiteral("Embalagens"));
            EXPECT_EQ(c.DBText1->text(), QString::fromUtf8("Expedição"));
            EXPECT_EQ(c.DBText3->text(), QStringLiteral("Material de Embalagem"));
            c.B_Grava->Press();
            EXPECT_FALSE(c.isVisible());
        });
        d.b_AdicionaCusto->Press();
        EXPECT_TRUE(script.Done());
    });
    EXPECT_EQ(linhas(), "14:9912:99107:500.00:M 12:9911:99105:300.00:M 14:9912:99107:200.00:M");
}

TEST_F(DistribuicaoCustoNota, ModifyAndDeleteFollowTheLinesOriginAndTheUsersRightsOverEveryPayable) {
    // The fuel line's commitment is also in the items' apportionment; the clerk may not change
    // approved titles' distributions; the approved payable is the second of the grid.
    adminSql("INSERT INTO velmo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material, "
             "codigo_empenho, valor) VALUES (3580, 3580, '25001', 12, 1);"
             "UPDATE velmo.config_velmo SET aprovacao_pagamento = 1;"
             "UPDATE velmo_rh.funcionario SET alterar_distribuicao = 0 WHERE codigo_funcionario = 3580");
    titulos("M");
    // The tab generates the items' line (12, 1,00) before the typed ones.
    financeiro([this](D& d) {
        for (int linha : {0, 1}) {
            d.view_DistribuicaoCusto->FocusViewRow(linha);
            script.Expect("MessageDlg",
                          QString::fromUtf8("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do "
                                            "item. Por favor, altere a distribuição pelo item !"),
                          int(mrOk));
            d.b_ModificaCusto->Press();
        }
        d.view_DistribuicaoCusto->FocusViewRow(2);
        d.view_Titulo_Pagar->FocusViewRow(0);
        script.Expect("MessageDlg",
                      QString::fromUtf8("Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !"),
                      int(mrOk));
        d.b_ModificaCusto->Press();
        script.Expect("MessageDlg",
                      QString::fromUtf8("Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou Vistados !"),
                      int(mrOk));
        d.b_ExcluiCusto->Press();
        EXPECT_TRUE(script.Done());
    });
    // A forecast approved payable stands in no one's way.
    adminSql("UPDATE velmo_fin.titulo_pagar SET origem = 'P' WHERE id_titulo_pagar = 3591");
    financeiro([this](D& d) {
        d.view_DistribuicaoCusto->FocusViewRow(2);
        script.ExpectModal(kDialogoCusto, [&](Form& f) {
            auto& c = static_cast<C&>(f);
            digita(c, c.DBEdit4, QStringLiteral("150"), c.DBEdit2);
            c.B_Grava->Press();
        });
        d.b_ModificaCusto->Press();
        EXPECT_EQ(d.DBTextADistribuir->text(), QStringLiteral("549,00"));
        script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
        d.b_ExcluiCusto->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(d.view_DistribuicaoCusto->ViewRowCount(), 2);
    });
    EXPECT_EQ(linhas(), "12:1.00:A 12:9911:99105:300.00:M");
    // Without the right, neither.
    adminSql("UPDATE velmo_rh.funcionario SET permite_excluir_distrib_fin = 0 WHERE codigo_funcionario = 3580;"
             "DELETE FROM velmo_mat.objeto_custo_item_entrada WHERE id_objeto_custo_item_entrada = 3580");
    financeiro([this](D& d) {
        d.view_DistribuicaoCusto->FocusViewRow(0);
        script.Expect("MessageDlg", QString::fromUtf8("Usuário não possui permissão para excluir a Distribuição Financeira !"), int(mrOk));
        d.b_ExcluiCusto->Press();
        script.Expect("MessageDlg", QString::fromUtf8("Usuário não possui permissão para alterar a Distribuição Financeira !"), int(mrOk));
        d.b_ModificaCusto->Press();
        EXPECT_TRUE(script.Done());
    });
    EXPECT_EQ(linhas(), "12:9911:99105:300.00:M");
}

TEST_F(DistribuicaoCustoNota, ALineOfANoteInClosingOrClosedIsOnlyLookedAt) {
    for (const char* situacao : {"C", "F", "R"}) {
        SCOPED_TRACE(situacao);
        adminSql(std::string("UPDATE velmo_mat.nota_entrada SET situacao = '") + situacao + "' WHERE sequencial_nota_entrada = 3580");
        financeiro([this](D& d) {
            script.ExpectModal(kDialogoCusto, [&](Form& f) {
                auto& c = static_cast<C&>(f);
                EXPECT_TRUE(c.DBEdit4->isReadOnly());
                EXPECT_TRUE(c.DBEdit2->isReadOnly());
                EXPECT_FALSE(c.B_Grava->isEnabled());
                c.B_Sair->Press();
            });
            d.b_ModificaCusto->Press();
            EXPECT_TRUE(script.Done());
        });
    }
    EXPECT_EQ(linhas(), "12:9911:99105:300.00:M 14:9912:99107:200.00:M");
}

TEST_F(DistribuicaoCustoNota, TheTableSplitsWhatIsLeftInTheNotesOwnSave) {
    financeiro([this](D& d) {
        // Not a number: refused before anything is saved or asked.
        QString erro;
        d.SetActiveControl(d.Edit2);
        d.Edit2->TypeText(QStringLiteral("12a"));
        d.SetActiveControl(d.view_DistribuicaoCusto);
        EXPECT_EQ(d.Label39->text(), QString());
        script.Expect("MessageDlg", QString::fromUtf8("'12a' não é um valor inteiro válido."), int(mrOk));
        d.SpeedButton3->Press();
        EXPECT_TRUE(script.Done());
        // A table without items fails and takes the typed header with it.
        adminSql("INSERT INTO velmo_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (3580, 'Vazia')");
        d.SetActiveControl(d.Edit2);
        d.Edit2->clear();
        d.Edit2->TypeText(QStringLiteral("3580"));
        d.SetActiveControl(d.view_DistribuicaoCusto);
        EXPECT_EQ(d.Label39->text(), QStringLiteral("Vazia"));
        d.DBMemo_Observacao->setPlainText(QStringLiteral("rateio"));
        script.Expect("MessageDlg", QString::fromUtf8("Deseja incluir a Distribuição Financeira com base na Tabela Vazia?"), int(mrYes));
        esperaErro(erro);
        d.SpeedButton3->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_NE(erro.indexOf(QString::fromUtf8("não existe ou não tem itens")), -1) << erro.toStdString();
        EXPECT_EQ(nota(kNotaDistribuida, "COALESCE(observacoes, '-')"), "-");
        // "Frigorífico" splits the 500,00 left 60/40.
        d.SetActiveControl(d.Edit2);
        d.Edit2->clear();
        d.Edit2->TypeText(QStringLiteral("1"));
        d.SetActiveControl(d.view_DistribuicaoCusto);
        EXPECT_EQ(d.Label39->text(), QString::fromUtf8("Frigorífico"));
        script.Expect("MessageDlg", QString::fromUtf8("Deseja incluir a Distribuição Financeira com base na Tabela Frigorífico?"), int(mrYes));
        d.SpeedButton3->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(d.view_DistribuicaoCusto->ViewRowCount(), 4);
        EXPECT_EQ(d.DBTextADistribuir->text(), QStringLiteral("0,00"));
    });
    EXPECT_EQ(linhas(), "14:9912:300.00:M 14:9913:200.00:M 12:9911:99105:300.00:M 14:9912:99107:200.00:M");
    EXPECT_EQ(nota(kNotaDistribuida, "observacoes"), "rateio");
}

// With the unified chart the commitment is the account: leaving it fills, clears or frees the
// cost object by what the account asks, F3 searches only while the search may, and the lists keep
// to the user's cost objects and the company's accounts.
TEST_F(DistribuicaoCustoNota, UnifiedChartTheAccountDecidesTheCostObjectAndTheSearchesKeepToIt) {
    unificado();
    financeiro([this](D& d) {
        script.ExpectModal(kDialogoCusto, [&](Form& f) {
            auto& c = static_cast<C&>(f);
            EXPECT_EQ(c.Label2->text(), QString::fromUtf8("Conta Contábil"));
            EXPECT_FALSE(c.Panel1->isVisibleTo(&c));
            const struct {
                const char *conta, *objeto, *descricao;
                bool livre;
                const char* mensagem;
            } casos[] = {
                {"31", "", "", false,
                 "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o módulo "
                 "financeiro! Verifique o cadastro de Conta Contábil!"},
                {"12", "9911", "Frota", false, nullptr},
                {"13", "", "", false, nullptr},
                {"14", "", "", true, nullptr},
            };
            for (const auto& k : casos) {
                SCOPED_TRACE(k.conta);
                if (k.mensagem) script.Expect("MessageDlg", QString::fromUtf8(k.mensagem), int(mrOk));
                c.SetActiveControl(c.DBEdit2);
                c.DBEdit2->clear();
                c.DBEdit2->TypeText(QString::fromLatin1(k.conta));
                c.SetActiveControl(c.DBEdit4);
                EXPECT_TRUE(script.Done());
                EXPECT_EQ(c.DBEdit1->text(), QString::fromLatin1(k.objeto));
                EXPECT_EQ(c.DBText1->text(), QString::fromUtf8(k.descricao));
                EXPECT_EQ(!c.DBEdit1->isReadOnly(), k.livre);
                EXPECT_EQ(c.b_ObjetoCusto->isEnabled(), k.livre);
                // F3 on a locked cost object opens nothing.
                if (!k.livre && !k.mensagem) f3(c, c.DBEdit1);
                EXPECT_TRUE(script.Done());
            }
            // The accounts the search offers: financial commitments of expense groups numbered
            // like a childless account of the company.
            QStringList contas = pesquisa("F_PesquisaGlobal2", [&] { f3(c, c.DBEdit2); }, "Conta Contábil");
            contas.sort();
            EXPECT_EQ(contas, (QStringList{"12", "13", "14", "21"}));
            // Account 14 splits over two cost objects of the user: only they are offered.
            QStringList objetos = pesquisa("F_PesquisaGlobal2", [&] { f3(c, c.DBEdit1); }, "Código", 9913);
            objetos.sort();
            EXPECT_EQ(objetos, (QStringList{"9912", "9913"}));
            EXPECT_EQ(c.DBText1->text(), QStringLiteral("Abate"));
            c.B_Grava->Press();
            EXPECT_FALSE(c.isVisible());
        });
        d.b_AdicionaCusto->Press();
        EXPECT_TRUE(script.Done());
    });
    EXPECT_EQ(linhas(), "14:9913:99103:500.00:M 12:9911:99105:300.00:M 14:9912:99107:200.00:M");
}

// A stored line changed only in its amount is checked again with the unified chart; its cost
// object stays as stored while its account is not changed.
TEST_F(DistribuicaoCustoNota, UnifiedChartALineIsStoredOnlyWhenItsAccountTakesItsCostObject) {
    unificado();
    const char kContaInvalida[] = "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
                                  "configurá-la no cadastro de Plano de Contas! ";
    const struct {
        const char *linha, *antes, *mensagem;
    } casos[] = {
        {"codigo_empenho = 14, codigo_objeto_custo = 9914, codigo_conta_contabil = 99103", "",
         "Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!"},
        {"codigo_empenho = 12, codigo_objeto_custo = 9912, codigo_conta_contabil = 99101", "",
         "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
        {"codigo_empenho = 13, codigo_objeto_custo = 9911, codigo_conta_contabil = 99102", "",
         "Objeto de Custo não Permitido! A Conta Contábil 13 não requer Objeto de Custo! Verifique o Cadastro de Plano de Contas !"},
        {"codigo_empenho = 13, codigo_objeto_custo = NULL, codigo_conta_contabil = 99102",
         "UPDATE velmo_ger.empenho SET tipo_empenho_financeiro = 0 WHERE codigo_empenho = 13", kContaInvalida},
        // The note's item leaves only its group's account 12.
        {"codigo_empenho = 14, codigo_objeto_custo = 9912, codigo_conta_contabil = 99103", "ITEM",
         "Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!"},
        {"codigo_empenho = 13, codigo_objeto_custo = NULL, codigo_conta_contabil = 99102", "", kContaInvalida},
        {"codigo_empenho = 12, codigo_objeto_custo = 9911, codigo_conta_contabil = 99101", "", nullptr},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.linha);
        if (std::string(k.antes) == "ITEM") itemComGrupo();
        else if (*k.antes) adminSql(k.antes);
        adminSql(std::string("UPDATE velmo_ger.empenho SET tipo_empenho_financeiro = 1 WHERE codigo_empenho <> 13;"
                             "UPDATE velmo_mat.nota_entrada_custo SET valor = 200 WHERE id_nota_entrada_custo = 3581;"
                             "UPDATE velmo_mat.nota_entrada_custo SET ") +
                 k.linha + " WHERE id_nota_entrada_custo = 3581");
        financeiro([&](D& d) {
            d.view_DistribuicaoCusto->FocusViewRow(1);
            script.ExpectModal(kDialogoCusto, [&](Form& f) {
                auto& c = static_cast<C&>(f);
                c.SetActiveControl(c.DBEdit4);
                c.DBEdit4->clear();
                c.DBEdit4->TypeText(QStringLiteral("150"));
                if (k.mensagem) script.Expect("MessageDlg", QString::fromUtf8(k.mensagem), int(mrOk));
                c.B_Grava->Press();
                EXPECT_EQ(c.isVisible(), k.mensagem != nullptr);
                if (k.mensagem) abandona(c);
            });
            d.b_ModificaCusto->Press();
            EXPECT_TRUE(script.Done());
        });
        EXPECT_EQ(valorSql("SELECT valor FROM velmo_mat.nota_entrada_custo WHERE id_nota_entrada_custo = 3581"), k.mensagem ? "200.00" : "150.00");
    }
    // Under the item's rule the search offers that account alone.
    financeiro([this](D& d) {
        script.ExpectModal(kDialogoCusto, [&](Form& f) {
            auto& c = static_cast<C&>(f);
            EXPECT_EQ(pesquisa("F_PesquisaGlobal2", [&] { c.b_empenho->Press(); }, "Conta Contábil"), QStringList{"12"});
            abandona(c);
        });
        d.b_AdicionaCusto->Press();
        EXPECT_TRUE(script.Done());
    });
}

// Without the unified chart the account comes from the commitment's own account first, then from
// its company row for the cost object, then from the account numbered like it; the searches offer
// the user's commitments and cost objects and the company's childless accounts in use.
TEST_F(DistribuicaoCustoNota, TheAccountFollowsTheCommitmentAndTheSearchesKeepToTheUser) {
    adminSql("INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, classificacao) "
             "VALUES (3640, 1, 3104, 'Embalagens Plásticas', '3.1.04');"
             "UPDATE velmo_fis.conta_contabil SET classificacao = '3.1.0' || (conta - 3100) WHERE conta BETWEEN 3101 AND 3103;"
             "UPDATE velmo_fis.conta_contabil SET ativa = 0 WHERE codigo_conta_contabil = 99106");
    financeiro([this](D& d) {
        script.ExpectModal(kDialogoCusto, [&](Form& f) {
            auto& c = static_cast<C&>(f);
            // The user's commitments: not the income one, whatever it has.
            QStringList empenhos = pesquisa("F_PesquisaGlobal2", [&] { c.b_empenho->Press(); }, "Código Empenho", 12);
            empenhos.sort();
            EXPECT_EQ(empenhos, (QStringList{"12", "13", "14", "21"}));
            EXPECT_EQ(c.DBText2->text(), QString::fromUtf8("Combustíveis"));
            // No cost object yet: the account numbered like the commitment.
            EXPECT_EQ(c.DBEdit3->text(), QStringLiteral("12"));
            // The user's cost objects of the commitment's company rows; not the administration's.
            QStringList objetos = pesquisa("F_PesquisaGlobal2", [&] { f3(c, c.DBEdit1); }, "Código", 9911);
            EXPECT_EQ(objetos, QStringList{"9911"});
            EXPECT_EQ(c.DBEdit3->text(), QStringLiteral("3101"));
            EXPECT_EQ(c.DBText3->text(), QStringLiteral("Combustíveis e Lubrificantes"));
            // The account search, by classification: childless accounts in use of the company.
            const QStringList contas = pesquisa("F_PesquisaGlobal2", [&] { f3(c, c.DBEdit3); }, "Conta", 3104);
            EXPECT_EQ(contas.mid(0, 3), (QStringList{"3101", "3103", "3104"}));
            EXPECT_FALSE(contas.contains(QStringLiteral("3102")));
            EXPECT_FALSE(contas.contains(QStringLiteral("3")));
            EXPECT_EQ(c.DBText3->text(), QString::fromUtf8("Embalagens Plásticas"));
            c.B_Grava->Press();
            EXPECT_FALSE(c.isVisible());
        });
        d.b_AdicionaCusto->Press();
        EXPECT_TRUE(script.Done());
    });
    EXPECT_EQ(linhas(), "12:9911:3640:500.00:M 12:9911:99105:300.00:M 14:9912:99107:200.00:M");
    // A commitment naming its own account takes that one before any other.
    adminSql("UPDATE velmo_ger.empenho SET codigo_conta_contabil = 99107 WHERE codigo_empenho = 12;"
             "DELETE FROM velmo_mat.nota_entrada_custo WHERE id_nota_entrada_custo NOT IN (3580, 3581)");
    financeiro([this](D& d) {
        script.ExpectModal(kDialogoCusto, [&](Form& f) {
            auto& c = static_cast<C&>(f);
            digita(c, c.DBEdit2, QStringLiteral("12"), c.DBEdit1);
            EXPECT_EQ(c.DBEdit3->text(), QStringLiteral("3103"));
            digita(c, c.DBEdit1, QStringLiteral("9911"), c.DBEdit4);
            EXPECT_EQ(c.DBEdit3->text(), QStringLiteral("3103"));
            abandona(c);
        });
        d.b_AdicionaCusto->Press();
        EXPECT_TRUE(script.Done());
    });
}

TEST_F(DistribuicaoCustoNota, TheHeadersSearchesKeepToTheChartOfAccounts) {
    adminSql("UPDATE velmo.config_velmo SET utiliza_objeto_custo_entrada = 1;"
             "UPDATE velmo_ger.empenho SET ativo = 0 WHERE codigo_empenho = 13");
    for (int unificado : {0, 1}) {
        SCOPED_TRACE(unificado);
        adminSql("UPDATE velmo.config_velmo SET plano_contas_unificado = " + std::to_string(unificado));
        detalhe(kNotaDistribuida, [&](D& d) {
            ASSERT_TRUE(testes::clicaAba(d.tbsContabil));
            // Active financial commitments; with the unified chart, those that are an account.
            const QStringList empenhos = pesquisa<velmo::TF_PesquisaGlobal>("F_PesquisaGlobal", [&] { d.b_empenho->Press(); }, "Código", 14);
            for (const char* e : {"12", "14", "21"}) EXPECT_TRUE(empenhos.contains(QString::fromLatin1(e))) << e;
            EXPECT_FALSE(empenhos.contains(QStringLiteral("13")));
            EXPECT_EQ(empenhos.contains(QStringLiteral("31")), unificado == 0);
            EXPECT_EQ(d.Campo("CODIGO_EMPENHO").AsString(), QStringLiteral("14"));
            EXPECT_EQ(d.Campo("DESCRICAO_EMPENHO").AsString(), QStringLiteral("Embalagens"));
            // Account 14 splits over two cost objects: with the unified chart only they are offered.
            QStringList objetos = pesquisa<velmo::TF_PesquisaGlobal>("F_PesquisaGlobal", [&] { d.b_objeto_custo->Press(); }, "Código", 9912);
            if (unificado) EXPECT_EQ(objetos.size(), 2);
            EXPECT_TRUE(objetos.contains(QStringLiteral("9913")));
            EXPECT_EQ(objetos.contains(QStringLiteral("9914")), unificado == 0);
            EXPECT_EQ(d.Campo("DESCRICAO_OBJETO_CUSTO").AsString(), QString::fromUtf8("Expedição"));
        });
    }
}

TEST_F(DistribuicaoCustoNota, TheListTakesTheHeightOfItsLinesUpToTen) {
    const auto altura = [this](int linhas) {
        adminSql("DELETE FROM velmo_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 3580;"
                 "INSERT INTO velmo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, valor, origem) "
                 "SELECT 364000 + n, 3580, 14, 1, 'M' FROM generate_series(1, " +
                 std::to_string(linhas) + ") n");
        int h = 0;
        financeiro([&](D& d) {
            EXPECT_EQ(d.view_DistribuicaoCusto->ViewRowCount(), linhas);
            QApplication::processEvents();
            h = d.GrCusto->height();
            // Up to ten lines show whole.
            QTableView* v = d.view_DistribuicaoCusto->View();
            if (linhas) EXPECT_GE(v->viewport()->height(), std::min(linhas, 10) * v->verticalHeader()->defaultSectionSize()) << linhas;
        });
        return h;
    };
    const int vazia = altura(0), duas = altura(2), dez = altura(10), quinze = altura(15);
    EXPECT_GE(vazia, 115);
    EXPECT_GE(duas, 115);
    EXPECT_GT(dez, duas);
    EXPECT_EQ(quinze, dez);
}

// The origin of a complementary note among the partner's notes of the company: its number and
// series come to the note, the partner with them.
TEST_F(DistribuicaoCustoNota, TheOriginNoteIsPickedAmongThePartnersNotes) {
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET nota_complemento = 1 WHERE id_categoria_nota_entrada IN (2501, 2703)");
    detalhe(kNotaDistribuida, [this](D& d) {
        ASSERT_TRUE(d.b_NF_Origem->isVisibleTo(&d));
        QStringList fornecedores =
            pesquisa<velmo::TF_PesquisaGlobal5>("F_PesquisaGlobal5", [&] { f3(d, d.dbNFOrigem); }, "Fornecedor");
        fornecedores.removeDuplicates();
        EXPECT_EQ(fornecedores, QStringList{"2501"});
        const QStringList notas = pesquisa<velmo::TF_PesquisaGlobal5>("F_PesquisaGlobal5", [&] { d.b_NF_Origem->Press(); }, "Chave NF", 2502);
        EXPECT_TRUE(notas.contains(QStringLiteral("2501")));
        EXPECT_FALSE(notas.contains(QStringLiteral("2910")));
        EXPECT_EQ(d.dbNFOrigem->text(), QStringLiteral("9"));
        EXPECT_EQ(d.dbSerieOrigem->text(), QStringLiteral("1"));
        EXPECT_EQ(d.Campo("CODIGO_FORNECEDOR").AsString(), QStringLiteral("2501"));
    });
    // A return note names its customer's notes.
    detalhe(2703, [this](D& d) {
        QStringList clientes = pesquisa<velmo::TF_PesquisaGlobal5>("F_PesquisaGlobal5", [&] { d.b_NF_Origem->Press(); }, "Cliente", 1);
        clientes.removeDuplicates();
        EXPECT_EQ(clientes, QStringList{"1"});
        EXPECT_EQ(d.Campo("CODIGO_CLIENTE").AsString(), QStringLiteral("1"));
        EXPECT_FALSE(d.dbNFOrigem->text().isEmpty());
    });
    // Without a partner every note of the company is offered.
    adminSql("UPDATE velmo_mat.nota_entrada SET codigo_fornecedor = NULL WHERE sequencial_nota_entrada = 3580");
    const std::string todas =
        valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE codigo_empresa = 1 AND id_categoria_nota_entrada IS NOT NULL");
    detalhe(kNotaDistribuida, [&](D& d) {
        const QStringList notas = pesquisa<velmo::TF_PesquisaGlobal5>("F_PesquisaGlobal5", [&] { d.b_NF_Origem->Press(); }, "Chave NF");
        EXPECT_EQ(std::to_string(notas.size()), todas);
    });
}

// The note's account rule: its related purchase notes' accounts once one of them is distributed,
// else its items' groups' stock-expense accounts for the company or a company it is a branch of.
TEST_F(DistribuicaoCustoNota, TheNotesAccountRuleFollowsItsReferencesThenItsItemsGroups) {
    const auto regra = [this] {
        return valorSql("SELECT concat_ws(':', velmo_mat.pkg_nota_entrada__verificanotareferenciada(3580), "
                        "velmo_mat.pkg_nota_entrada__conta_permitida(3580, 99101), velmo_mat.pkg_nota_entrada__conta_permitida(3580, 99107))");
    };
    const struct {
        const char *passo, *esperado;
    } casos[] = {
        {"", "0:t:t"},
        {"ITEM", "2:t:f"},
        // The group's account named for the company 1 is a branch of.
        {"INSERT INTO velmo_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (2, 1);"
         "UPDATE velmo_mat.grupo_conta_contabil SET codigo_empresa = 2 WHERE codigo_grupo = 41",
         "2:t:f"},
        {"UPDATE velmo_mat.grupo_conta_contabil SET codigo_empresa = 1, conta_despesa_estoque = NULL WHERE codigo_grupo = 41", "0:t:t"},
        // A related note without distribution restricts nothing; distributed, its accounts only.
        {"INSERT INTO velmo_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
         "nota_entrada_relacionada) VALUES (3645, 3580, 'E', 2502)",
         "0:t:t"},
        {"INSERT INTO velmo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, "
         "codigo_objeto_custo, codigo_conta_contabil, valor, origem) VALUES (3640, 2502, 14, 9912, 99107, 10, 'M')",
         "1:f:t"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.esperado);
        if (std::string(k.passo) == "ITEM") itemComGrupo();
        else if (*k.passo) adminSql(k.passo);
        EXPECT_EQ(regra(), k.esperado);
    }
}

// Without the unified chart, a note that shows related notes takes the account only among those
// their distributions use.
TEST_F(DistribuicaoCustoNota, ARelatedNotesAccountsAreTheOnlyOnesFilledIn) {
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET relacionar_documentos = 1 WHERE id_categoria_nota_entrada = 2501;"
             "INSERT INTO velmo_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
             "nota_entrada_relacionada) VALUES (3645, 3580, 'E', 2502);"
             "INSERT INTO velmo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, "
             "codigo_objeto_custo, codigo_conta_contabil, valor, origem) VALUES (3640, 2502, 14, 9912, 99107, 10, 'M')");
    financeiro([this](D& d) {
        ASSERT_TRUE(d.tsDocumentosRelacionados->TabVisible());
        script.ExpectModal(kDialogoCusto, [&](Form& f) {
            auto& c = static_cast<C&>(f);
            // Account 14, numbered like the commitment, is not the related note's.
            digita(c, c.DBEdit2, QStringLiteral("14"), c.DBEdit1);
            EXPECT_EQ(c.DBEdit3->text(), QString());
            // The company row for the cost object names 3103, the related note's account.
            digita(c, c.DBEdit1, QStringLiteral("9913"), c.DBEdit4);
            EXPECT_EQ(c.DBEdit3->text(), QStringLiteral("3103"));
            EXPECT_EQ(c.DBText3->text(), QStringLiteral("Material de Embalagem"));
            abandona(c);
        });
        d.b_AdicionaCusto->Press();
        EXPECT_TRUE(script.Done());
    });
}

}  // namespace

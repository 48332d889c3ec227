// The receivable title detail on a clone of the demo: what each title opens writable or locked for
// which user and configuration, the approval colours, the currency summary's layout, the
// settlement rows of every source, the rate of a day without one, the bordereau, the commission
// transfer panel, the slip buttons, the list reset after instalments, the slip tab's actions and
// e-mail notice, and the list's slip run.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Aba.h"
#include "fixtures/LayoutCheck.h"
#include "frame/U_Erro.h"
#include "frame/U_Preview.h"
#include "integrations/U_Notify.h"
#include "platform/db/Sql.h"
#include "platform/os/Folders.h"
#include "platform/os/Shell.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Controls.h"
#include "receivables/AbreTitulo.h"
#include "receivables/U_Titulo_Receber_Inconsistencias.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "slips/U_EdocImpressaoBoleto.h"

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTreeWidget>

#include <unistd.h>

using namespace platform::ui;
using receivables::TF_Titulo_Receber_Novo;
using receivables::TF_Titulo_Receber_Novo_Detalhe;

namespace {

using Detalhe = TF_Titulo_Receber_Novo_Detalhe;

// Fixture shared by the whole file. It owns one list form, and the tests reach the detail through
// abre or novo, which open it from that list and hand it to a lambda while it is shown. Data is
// set up with adminSql before opening, or between steps where a test needs the screen to meet a
// change. The inherited script answers the dialogs, so an expected dialog must be queued before
// the press that raises it.
class DetalheTitulo : public billingtest::BibliotecaClonada {
protected:
    // The order matters: the base prepares the database, the employee row goes in next, and the
    // list form is created last, so it is built with that row already there.
    void SetUp() override {
        BibliotecaClonada::SetUp();
        receivables::RegistraTituloReceberNovo();
        // The session's user is an employee who may change titles.
        usuario = valorSql("SELECT upper(session_user)");
        // The insert adds nothing where the session's username already has an employee row, and
        // the alterar_titulo of that row then stands. The name is compared in upper case because
        // usuario is read through upper().
        adminSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, alterar_titulo) SELECT 98134, '" + usuario +
                 "', 'Conferente', '1' WHERE NOT EXISTS (SELECT 1 FROM velmo_rh.funcionario WHERE username = '" + usuario + "')");
        criaLista();
    }
    // The list goes before the base is torn down, since it holds open queries. The pointer is not
    // cleared here, so a derived TearDown must not touch lista after calling this one.
    void TearDown() override {
        if (lista) lista->Free();
        BibliotecaClonada::TearDown();
    }
    // Replaces the list with a new one. Tests that change config_velmo call it again so that the
    // form is built under the new configuration. Pointers taken from the earlier list or its
    // fields are dead afterwards.
    void criaLista() {
        if (lista) lista->Free();
        lista = Form::Create<TF_Titulo_Receber_Novo>(nullptr);
    }
    // The title opened for change; the drive sees the screen as shown, then the clerk leaves it.
    void abre(qint64 chave, const std::function<void(Detalhe&)>& drive) { tituloreceberteste::abreTitulo(script, *lista, chave, drive); }
    // Opens a new title, runs the drive, then leaves the screen. A drive that closes the screen
    // itself ends here early, because a question queued for a press that is not made would stay
    // unanswered in the script.
    void novo(const std::function<void(Detalhe&)>& drive) {
        tituloreceberteste::novoTitulo(script, *lista, [&](Detalhe& d) {
            drive(d);
            if (!d.isVisible()) return;
            // A new title holds its defaults: leaving it asks, and the clerk does not keep it.
            script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), int(mrNo));
            d.B_Sair->Press();
        });
    }
    // A field counts as writable when three things hold together: it is enabled, it is an edit
    // that is not read-only, and it has the window colour. A widget that is no CustomEdit gives
    // false. The pointer must not be null, so each name in a test's table has to exist on the
    // form.
    static bool escreve(const QWidget* w) {
        auto* e = qobject_cast<const CustomEdit*>(w);
        return w->isEnabled() && e && !e->isReadOnly() && ColorOf(w) == clWindow();
    }
    // Not the exact opposite of escreve: an enabled, editable field painted in another colour is
    // neither writable nor locked. For widgets that are not edits, only the enabled state counts.
    static bool travado(const QWidget* w) {
        auto* e = qobject_cast<const CustomEdit*>(w);
        return !w->isEnabled() || (e && e->isReadOnly());
    }
    // Turns the origin choices into one digit per item, so a single comparison checks both how
    // many there are and which are enabled. "110000" means six items with the first two enabled.
    static std::string itensOrigem(const Detalhe& d) {
        std::string s;
        for (int i = 0; i < int(d.AdrockDBRadioGroup1->Items().size()); ++i) s += d.AdrockDBRadioGroup1->ItemEnabled(i) ? '1' : '0';
        return s;
    }
    TF_Titulo_Receber_Novo* lista = nullptr;
    std::string usuario;
};

TEST_F(DetalheTitulo, EachTitleOpensWithTheFieldsButtonsTabsAndOriginsOfItsCase) {
    // One row of expectations. The lists hold object names that findChild looks up on the form; an
    // empty list means that nothing is claimed about those fields, not that none are in that
    // state.
    struct Caso {
        const char* nome;
        qint64 titulo;  // 0: a new title
        // SQL run before the title is opened; an empty string means none. Whatever it changes has
        // to be put back by the statement at the end of the loop.
        const char* preparo;
        std::vector<const char*> escrevem, travam, botoesLigados, botoesDesligados;
        // Expected result of itensOrigem, one digit per origin.
        const char* origens;
        // Whether TabSheet4 is shown. It is true for the forecast and for the bordereau title that
        // has its wallet, and false for the same bordereau title once codigo_carteira is cleared.
        bool negociacao;
    };
    // The same title appears in several rows with a different preparation, so the pair shows what
    // the switch alone does. Title 9910 opens with number, customer, value and due date writable
    // while alterar_titulo is '1'; with '0' those are locked and DBEdit_Banco is the field still
    // expected to be writable.
    const Caso casos[] = {
        {"novo", 0, "", {"DBEdit_Numero", "DBEdit_Cliente", "DBEdit_Valor", "DBEdit_Vencimento", "DBEdit_Especie", "DBEdit_Moeda"}, {},
         {"SB_Cliente", "SB_Moeda", "SB_Especie", "SB_Empresa"}, {}, "110000", false},
        {"faturamento", 9903, "", {"DBEdit_Banco"},
         {"DBEdit_Numero", "DBEdit_Cliente", "DBEdit_Representante", "DBEdit_Vencimento", "DBEdit_Moeda", "DBEdit_Valor"},
         {"SB_Banco", "SB_Empresa"}, {"SB_Cliente", "SB_Representante", "SB_Moeda"}, "000000", false},
        {"faturamento sem espécie nos parâmetros", 9903, "UPDATE velmo_fin.parametros SET codigo_especie_cobranca = 0 WHERE codigo_empresa = 1",
         {"DBEdit_Banco"}, {"DBEdit_Mora", "DBEdit_Especie", "DBEdit_Cliente"}, {}, {"SB_Especie", "SB_Cliente"}, "000000", false},
        {"faturamento integrado sem espécie nos parâmetros", 9904,
         "UPDATE velmo_fin.parametros SET codigo_especie_cobranca = 0 WHERE codigo_empresa = 1",
         {"DBEdit_Cliente", "DBEdit_Representante", "DBEdit_Especie", "DBEdit_Mora", "DBEdit_Banco"}, {"DBEdit_Numero", "DBEdit_Vencimento"},
         {"SB_Cliente", "SB_Representante", "SB_Especie"}, {"SB_Moeda"}, "000000", false},
        {"previsão", 9905, "", {"DBEdit_Numero", "DBEdit_Valor", "DBEdit_Mora", "DBEdit_Vencimento"}, {"DBEdit_Cliente"},
         {"SB_Representante", "SB_Especie"}, {"SB_Cliente"}, "000000", true},
        {"diversos, usuário que altera", 9910, "", {"DBEdit_Numero", "DBEdit_Cliente", "DBEdit_Valor", "DBEdit_Vencimento", "DBEdit_Empresa"},
         {}, {"SB_Cliente", "SB_Moeda", "SB_Empresa"}, {}, "000000", false},
        {"diversos, usuário que não altera", 9910, "UPDATE velmo_rh.funcionario SET alterar_titulo = '0'",
         {"DBEdit_Banco"}, {"DBEdit_Numero", "DBEdit_Cliente", "DBEdit_Valor", "DBEdit_Vencimento", "DBEdit_Mora"}, {"SB_Empresa"},
         {"SB_Cliente", "SB_Representante", "SB_Moeda", "SB_Especie"}, "000000", false},
        {"replicação", 9910, "UPDATE velmo.config_velmo SET utiliza_replicacao_dados = 1", {"DBEdit_Numero"}, {"DBEdit_Empresa"}, {},
         {"SB_Empresa"}, "000000", false},
        {"romaneio", 9906, "", {"DBEdit_Numero"}, {"DBEdit_Cliente", "DBEdit_EmpresaLocal", "DBEdit_Empresa"}, {},
         {"SB_Cliente", "SB_EmpresaLocal", "SB_Empresa"}, "000000", false},
        {"borderô", 9908, "", {"DBEdit_Numero"}, {}, {}, {}, "000000", true},
        {"borderô fora de carteira", 9908, "UPDATE velmo_fin.titulo_receber SET codigo_carteira = NULL WHERE sequencial_titulo_receber = 9908",
         {}, {}, {}, {}, "000000", false},
        {"baixado", 9907, "", {}, {"DBEdit_Moeda"}, {}, {"SB_Moeda"}, "000000", false},
    };
    // Neither a cooperative nor exchange gains and losses: their tabs stay hidden.
    adminSql("UPDATE velmo.config_velmo SET codigo_cooperativa = 0, controla_lucro_perda = 0");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.preparo) adminSql(c.preparo);
        // The checks are one lambda so that existing and new titles go through the same list. It
        // refers to the loop's row, which is fine because abre and novo run it before they return.
        const auto confere = [&](Detalhe& d) {
            for (const char* n : c.escrevem) EXPECT_TRUE(escreve(d.findChild<QWidget*>(QString::fromLatin1(n)))) << n;
            for (const char* n : c.travam) EXPECT_TRUE(travado(d.findChild<QWidget*>(QString::fromLatin1(n)))) << n;
            for (const char* n : c.botoesLigados) EXPECT_TRUE(d.findChild<QWidget*>(QString::fromLatin1(n))->isEnabled()) << n;
            for (const char* n : c.botoesDesligados) EXPECT_FALSE(d.findChild<QWidget*>(QString::fromLatin1(n))->isEnabled()) << n;
            // The number of items is part of this comparison, so an origin added to the radio
            // group fails every row until the strings are extended.
            EXPECT_EQ(itensOrigem(d), c.origens);
            EXPECT_EQ(d.TabSheet4->TabVisible(), c.negociacao);
            // Always shown: the first tab active, the history tabs there; the switched ones off.
            EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheet1);
            for (TabSheet* t : {d.TabSheet1, d.TabSheet5, d.TabBoleto, d.TabSheet2, d.TabSheet6, d.TabSheet8, d.TabSheet9})
                EXPECT_TRUE(t->TabVisible()) << t->Caption().toStdString();
            EXPECT_FALSE(d.TabSheet7->TabVisible());
            EXPECT_FALSE(d.TabSheet3->TabVisible());
            EXPECT_EQ(d.Label_Empenho->Caption(), QStringLiteral("Empenho"));
        };
        // Key 0 stands for a title that does not exist yet, so it takes the route of novo, with
        // its question on leaving.
        if (c.titulo) abre(c.titulo, confere);
        else novo(confere);
        // Puts back everything any preparation may have changed, whichever row has just run. All
        // rows share one clone, so a new preparation needs its counterpart here or it leaks into
        // the rows after it.
        adminSql("UPDATE velmo_fin.parametros SET codigo_especie_cobranca = 1 WHERE codigo_empresa = 1;"
                 "UPDATE velmo_rh.funcionario SET alterar_titulo = '1';"
                 "UPDATE velmo.config_velmo SET utiliza_replicacao_dados = 0;"
                 "UPDATE velmo_fin.titulo_receber SET codigo_carteira = '109' WHERE sequencial_titulo_receber = 9908");
    }
}

// As the demo stands, the euro title 9636 shows its observation rows and its exchange loss.
TEST_F(DetalheTitulo, TheDemoTitleShowsItsObservationsAndItsGainOrLoss) {
    abre(9636, [&](Detalhe& d) {
        // An ASSERT inside a drive returns from the lambda only: the remaining checks of the drive
        // are skipped, but abre still goes on and the test body continues after it. It is used
        // where the next lines would act on something missing, such as a hidden tab.
        ASSERT_TRUE(d.TabSheet3->TabVisible());
        ASSERT_TRUE(d.TabSheet7->TabVisible());
        ASSERT_TRUE(testes::clicaAba(d.TabSheet3));
        EXPECT_EQ(d.DBGrid_Observacao->ViewRowCount(), 2);
        ASSERT_TRUE(testes::clicaAba(d.TabSheet7));
        // Compared as a decimal and not as text, so the check does not depend on how the screen
        // formats the amount. The sign matters: a loss is negative.
        EXPECT_EQ(d.MainTable->FieldByName("VALOR_LUCRO_PERDA").AsDecimal(), rtl::Decimal::fromString(u"-37.50"));
        EXPECT_FALSE(d.MainTable->FieldByName("DATA_LUCRO_PERDA").IsNull());
    });
}

TEST_F(DetalheTitulo, TheConfigurationSwitchesCaptionsTabsAndTheAcademicOrigin) {
    // All the switches are set before criaLista, so the list and the detail opened from it are
    // both built under the new configuration.
    adminSql("UPDATE velmo.config_velmo SET utiliza_academico = 1, plano_contas_unificado = 1, controla_lucro_perda = 1, "
             "codigo_cooperativa = 7, conta_corrente_titulo_receber = 0;"
             "UPDATE velmo_fin.parametros SET codigo_especie_cobranca = 0 WHERE codigo_empresa = 1");
    criaLista();
    novo([&](Detalhe& d) {
        // The academic switch gives seven origins where the other cases have six, which is why the
        // enabled string below has seven digits: "1100000", still with the first two enabled for a
        // new title.
        EXPECT_EQ(d.AdrockDBRadioGroup1->Items(),
                  (QStringList{"Diversos", "Previsões", "Faturamento", "Contrato", "Adiantamento", "Mensalidades", "Conversão"}));
        EXPECT_EQ(itensOrigem(d), "1100000");
        EXPECT_EQ(d.Label_Empenho->Caption(), QStringLiteral("Conta Contábil"));
        EXPECT_EQ(d.Label_Emissao->Caption(), QStringLiteral("Movimento"));
        EXPECT_TRUE(d.TabSheet7->TabVisible());
        EXPECT_TRUE(d.TabSheet3->TabVisible());
        // isVisibleTo asks whether the widget would show if the form did, taking in hidden parents
        // on the way. It therefore tells a field hidden by configuration apart from one that is
        // merely on a form not painted yet.
        EXPECT_FALSE(d.DBEdit_Conta->isVisibleTo(&d));
        EXPECT_FALSE(d.SB_Conta->isVisibleTo(&d));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Detalhes do Título a Receber"));
    });
}

TEST_F(DetalheTitulo, TheApprovalStateHasItsColoursButtonAndLock) {
    // One row per approval state: background, text colour, the three captions, and whether the
    // header is locked. Three of the states lock it and offer the return to editing; the pending
    // one, "P", leaves it open and offers to send for approval.
    const struct {
        const char* situacao;
        QColor fundo, texto;
        const char *rotulo, *descricao, *botao;
        bool travado;
    } casos[] = {
        {"N", QColor(Qt::yellow), QColor(Qt::black), "Aprovação", "Aguardando Aprovação", "Retornar Edição", true},
        {"A", QColor(0, 158, 15), QColor(Qt::white), "Aprovação", "Aprovado", "Retornar Edição", true},
        {"R", QColor(Qt::red), QColor(Qt::white), "Reprovação", "Reprovado", "Retornar Edição", true},
        {"P", QColor(43, 120, 228), QColor(Qt::white), "Aprovação", "Pendente", "Enviar Aprovação", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        adminSql(std::string("UPDATE velmo_fin.titulo_receber SET situacao_aprovacao = '") + c.situacao +
                 "' WHERE sequencial_titulo_receber = 9901");
        // The state is written straight to the table and the title opened afresh for each row, so
        // colours and locks are those set on opening, not those left by a press of the button.
        abre(9901, [&](Detalhe& d) {
            EXPECT_TRUE(d.Panel_Aprovacao->isVisibleTo(&d));
            EXPECT_TRUE(d.b_aprovacao->isVisibleTo(&d));
            EXPECT_EQ(ColorOf(d.Panel_Aprovacao), c.fundo);
            EXPECT_EQ(FontColorOf(d.DBText_SituacaoAprovacao), c.texto);
            EXPECT_EQ(d.Label_Aprovacao->Caption(), QString::fromUtf8(c.rotulo));
            EXPECT_EQ(d.DBText_SituacaoAprovacao->text(), QString::fromUtf8(c.descricao));
            EXPECT_EQ(d.b_aprovacao->Caption(), QString::fromUtf8(c.botao));
            // Compares the lock with the row's flag in both directions, so the pending state also
            // proves that the fields are not locked.
            EXPECT_EQ(travado(d.DBEdit_Numero), c.travado);
            EXPECT_EQ(travado(d.DBEdit_Cliente), c.travado);
            // The bank stays writable in all four states, including those that lock number and
            // customer.
            EXPECT_TRUE(escreve(d.DBEdit_Banco));
        });
    }
    // A company that does not require approval shows neither button nor state.
    adminSql("UPDATE velmo_fin.parametros SET obrig_aprov_receber_manuais = 0 WHERE codigo_empresa = 1");
    // The loop left the title in state "P", which showed both panel and button a moment ago. Their
    // absence here therefore comes from the company's parameter and not from a title without a
    // state.
    abre(9901, [&](Detalhe& d) {
        EXPECT_FALSE(d.Panel_Aprovacao->isVisibleTo(&d));
        EXPECT_FALSE(d.b_aprovacao->isVisibleTo(&d));
    });
}

TEST_F(DetalheTitulo, TheCurrencySummaryTakesTheLayoutOfItsCase) {
    // Expected geometry in pixels for the national panel: the top of the open-amount label, the
    // top of its value, and the panel's height. The numbers are exact, so moving a row on the form
    // means changing this table. Label and value tops are separate because they differ in one
    // case, 76 against 78.
    const struct {
        const char* nome;
        qint64 titulo;
        const char* preparo;
        int topo, topoValor, altura;
        const char *linha1, *linha2;  // nullptr: the row is hidden
    } casos[] = {
        {"sem moeda estrangeira", 9910, "UPDATE velmo.config_velmo SET moeda_estrangeira1 = NULL", 58, 58, 74, nullptr, nullptr},
        {"moedas configuradas", 9910, "", 76, 78, 93, "Liquidado (US$) ", "Liquidado (€) "},
        {"duas moedas recebidas", 9907, "", 87, 87, 104, "Liquidado (US$) ", "Liquidado (€) "},
        {"uma moeda recebida", 9910,
         "INSERT INTO velmo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, codigo_tipo_baixa, "
         "data_recebimento, valor_bruto, valor_liquido, moeda_recebimento, valor_cotacao) VALUES (991001, 9910, 2, '2026-12-01', 100, 100, "
         "9601, 5.4)",
         73, 73, 87, "Liquidado (US$) ", nullptr},
        {"nenhuma moeda recebida", 9911, "UPDATE velmo.config_velmo SET conta_moeda_internacional = 1", 60, 60, 80, nullptr, nullptr},
    };
    // The rows run in order on one clone. The settlement that the fourth row inserts for 9910 is
    // not removed, so the rows that need 9910 without a settlement have to come before it.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.preparo) adminSql(c.preparo);
        abre(c.titulo, [&](Detalhe& d) {
            EXPECT_EQ(d.Label_EmAberto->y(), c.topo);
            EXPECT_EQ(d.DBText_EmAberto->y(), c.topoValor);
            EXPECT_EQ(d.Panel_Nacional->height(), c.altura);
            EXPECT_EQ(d.Label_Nacional->Caption(), QStringLiteral("Moeda Nacional (R$) "));
            // A row expected to be hidden has no caption to compare, so the check is skipped and
            // the visibility checks further down cover it.
            if (c.linha1) {
                EXPECT_EQ(d.Label_LiquidadoE1->Caption(), QString::fromUtf8(c.linha1));
            }
            if (c.linha2) {
                EXPECT_EQ(d.Label_LiquidadoE2->Caption(), QString::fromUtf8(c.linha2));
            }
            // Whatever the case, no row of the summary stands over another.
            EXPECT_TRUE(layout::Ok(*d.Panel_Nacional));
            // The rates show with the decimal comma.
            EXPECT_TRUE(d.DBEdit_CotacaoEmissao->text().contains(QRegularExpression(QStringLiteral(" - [0-9]+,[0-9]{5}$"))))
                << d.DBEdit_CotacaoEmissao->text().toStdString();
            // The configured captions leave the rows' visibility as it was; the others decide it.
            if (std::string(c.nome) != "moedas configuradas") {
                // A null caption in the table doubles as the expectation that the row is hidden,
                // so one column drives both the caption and the visibility check.
                EXPECT_EQ(d.Label_LiquidadoE1->isVisibleTo(d.Panel_Nacional), c.linha1 != nullptr);
                EXPECT_EQ(d.Label_LiquidadoE2->isVisibleTo(d.Panel_Nacional), c.linha2 != nullptr);
            }
        });
        // Restores the two settings that the preparations change. Without it the first row's
        // missing currency would carry over into all the later ones.
        adminSql("UPDATE velmo.config_velmo SET moeda_estrangeira1 = 9601, conta_moeda_internacional = 0");
    }
    // A national title shows neither the rate nor the foreign panel, nor symbols beside the rebate.
    abre(9910, [&](Detalhe& d) {
        // Title 9910 still carries the foreign settlement inserted by the loop. The foreign panel
        // stays hidden all the same, so a payment received in another currency does not make the
        // title itself a foreign one.
        EXPECT_FALSE(d.Panel_Cotacao->isVisibleTo(d.Panel_Resumo));
        EXPECT_FALSE(d.Panel_Estrangeira->isVisibleTo(d.Panel_Resumo));
        EXPECT_TRUE(d.Panel_Nacional->isVisibleTo(d.Panel_Resumo));
        EXPECT_FALSE(d.Label_CifraAbatimento->isVisibleTo(&d));
        EXPECT_FALSE(d.Panel_CotacaoDia->isVisibleTo(&d));
        // With the rate and foreign panels hidden the national panel is 608 wide; beside them, in
        // the next block, it is 409.
        EXPECT_EQ(d.Panel_Nacional->width(), 608);
    });
    abre(9907, [&](Detalhe& d) {
        EXPECT_TRUE(d.Panel_Cotacao->isVisibleTo(d.Panel_Resumo));
        EXPECT_TRUE(d.Panel_Estrangeira->isVisibleTo(d.Panel_Resumo));
        EXPECT_EQ(d.Panel_Cotacao->x(), 602);
        EXPECT_EQ(d.Panel_Estrangeira->x(), 680);
        // The three panels stand side by side: the national one starts at 185 and is 409 wide, so
        // it ends at 594, eight pixels before the rate panel at 602. Changing one of these numbers
        // alone would open a gap or an overlap.
        EXPECT_EQ(d.Panel_Nacional->x(), 185);
        EXPECT_EQ(d.Panel_Nacional->width(), 409);
        EXPECT_EQ(d.Label_Estrangeira->Caption(), QStringLiteral("US$"));
        EXPECT_TRUE(d.Label_CifraAbatimento->isVisibleTo(&d));
        // Each total is in its own currency and is not converted. The title has one settlement in
        // each of the three currencies, so every total equals the net value of one history row:
        // 3.000,00 in US$, 2.015,00 in € and 5.421,10 in R$.
        EXPECT_EQ(d.DBText_LiquidadoE1->text(), QStringLiteral("3.000,00"));
        EXPECT_EQ(d.DBText_LiquidadoE2->text(), QStringLiteral("2.015,00"));
        EXPECT_EQ(d.findChild<DBText*>(QStringLiteral("DBText_LiquidadoN"))->text(), QStringLiteral("5.421,10"));
        EXPECT_FALSE(layout::SavePicture(d, "titulo_receber_detalhe_moeda.png").isEmpty());
        // A second show without a close ("&Novo" runs the show again) keeps the captions as they are.
        d.FormShow(nullptr);
        // The captions are built from a text plus the symbol, so showing the form twice must not
        // add the symbol twice, as in "(US$) (US$)".
        EXPECT_EQ(d.Label_Nacional->Caption(), QStringLiteral("Moeda Nacional (R$) "));
        EXPECT_EQ(d.Label_LiquidadoE1->Caption(), QStringLiteral("Liquidado (US$) "));
        ASSERT_TRUE(testes::clicaAba(d.TabSheet2));
        EXPECT_FALSE(layout::SavePicture(d, "titulo_receber_detalhe_historico.png").isEmpty());
    });
}

// What the clerk reads on the title in the Brazilian forms: the day's rate of a currency just
// chosen with the decimal comma, due dates as days where the row carries an hour (a billed note's
// title takes the billing's), and the settlement history with its summary, nothing overlapping.
TEST_F(DetalheTitulo, TheTitleShowsRatesDatesAndHistoryInTheBrazilianForms) {
    // Reads the expected day from the database in the Brazilian form, so the tests hold no fixed
    // dates of the demo. The column may be an expression, such as min(data_recebimento); the
    // condition must leave a single value.
    const auto dia = [this](const std::string& coluna, const std::string& tabela, const std::string& onde) {
        return valorSql("SELECT to_char(" + coluna + ", 'DD/MM/YYYY') FROM " + tabela + " WHERE " + onde);
    };
    const struct {
        const char* nome;
        qint64 titulo;  // 0: a new title
        const char* preparo;
        // The checks differ from case to case here, so each row carries its own drive. The lambdas
        // refer to dia and to the fixture and are used only inside this test.
        std::function<void(Detalhe&)> confere;
    } casos[] = {
        {"cotação do dia da moeda escolhida", 0, "",
         [&](Detalhe& d) {
             // Typed as a clerk would: focus on the currency, the code, then focus on the value.
             // The last step makes the screen leave the currency field before the day's rate is
             // read.
             d.SetActiveControl(d.DBEdit_Moeda);
             d.DBEdit_Moeda->TypeText(QStringLiteral("9601"));
             d.SetActiveControl(d.DBEdit_Valor);
             ASSERT_TRUE(d.Panel_CotacaoDia->isVisibleTo(&d));
             // The expected text comes from the database's own rate function and the server's
             // date, since the test machine's day may differ. The mask gives five places and at
             // least one digit before the point, and the point is then replaced: a rate of 5.4 is
             // written "5,40000".
             const std::string esperado = valorSql(
                 "SELECT to_char(velmo.sysdate(), 'DD/MM/YYYY') || ' - R$ ' || "
                 "replace(to_char(velmo_fin.valor_indice(9601, date_trunc('day', velmo.sysdate())), 'FM9990.00000'), '.', ',')");
             EXPECT_EQ(d.DBEdit_CotacaoDia->text().toStdString(), esperado);
         }},
        {"vencimentos com hora", 18303,
         "UPDATE velmo_fin.titulo_receber SET data_vencimento = data_vencimento + interval '8 hours', "
         "data_vencimento_original = data_vencimento_original + interval '8 hours', data_emissao = data_emissao + interval '9 hours' "
         "WHERE sequencial_titulo_receber IN (18301, 18303, 18304)",
         [&](Detalhe& d) {
             const std::string titulo = "sequencial_titulo_receber = 18303";
             // The preparation moved the stored values to a time within the day. The comparison is
             // with the whole text of the field, so any hour left in it would fail.
             EXPECT_EQ(d.DBEdit_Vencimento->text().toStdString(), dia("data_vencimento", "velmo_fin.titulo_receber", titulo));
             EXPECT_EQ(d.DBEdit_VencimentoOriginal->text().toStdString(), dia("data_vencimento_original", "velmo_fin.titulo_receber", titulo));
             EXPECT_EQ(d.DBEdit_Emissao->text().toStdString(), dia("data_emissao", "velmo_fin.titulo_receber", titulo));
             ASSERT_TRUE(testes::clicaAba(d.TabConversao));
             // Title 18303 sits in the middle of two conversions: two titles were turned into it
             // and it was turned into one. Both grids show due dates, and the preparation put an
             // hour on 18301 and 18304 too so that each is tested.
             ASSERT_EQ(d.DBGrid_Origem->ViewRowCount(), 2);
             EXPECT_EQ(d.DBGrid_Origem->ViewText(0, "DATA_VENCIMENTO").toStdString(),
                       dia("data_vencimento", "velmo_fin.titulo_receber", "sequencial_titulo_receber = 18301"));
             ASSERT_EQ(d.DBGrid_Destino->ViewRowCount(), 1);
             EXPECT_EQ(d.DBGrid_Destino->ViewText(0, "DATA_VENCIMENTO").toStdString(),
                       dia("data_vencimento", "velmo_fin.titulo_receber", "sequencial_titulo_receber = 18304"));
         }},
        {"histórico em três moedas", 9907,
         "UPDATE velmo_fin.recebimento_titulo SET data_recebimento = data_recebimento + interval '10 hours' "
         "WHERE sequencial_titulo_receber = 9907",
         [&](Detalhe& d) {
             ASSERT_TRUE(testes::clicaAba(d.TabSheet2));
             ASSERT_EQ(d.DBGrid1->ViewRowCount(), 3);
             // A colon can only come from a time of day, so its absence shows that the added ten
             // hours are not displayed.
             for (int r = 0; r < 3; ++r) EXPECT_FALSE(d.DBGrid1->ViewText(r, "DATA").contains(u':')) << d.DBGrid1->ViewText(r, "DATA").toStdString();
             // The first row is compared with the earliest settlement, which also fixes the order
             // of the history as oldest first.
             EXPECT_EQ(d.DBGrid1->ViewText(0, "DATA").toStdString(),
                       dia("min(data_recebimento)", "velmo_fin.recebimento_titulo", "sequencial_titulo_receber = 9907"));
             // Each settlement's rate with its four places.
             const std::string cotacoes = valorSql(
                 "SELECT string_agg(replace(to_char(valor_cotacao, 'FM9990.0000'), '.', ','), ' ' ORDER BY data_recebimento) "
                 "FROM velmo_fin.recebimento_titulo WHERE sequencial_titulo_receber = 9907");
             // The rates are joined in the grid's order and compared with a string that the
             // database built in date order. One comparison therefore covers the four decimals,
             // the comma and the order of the rows.
             QStringList naGrade;
             for (int r = 0; r < 3; ++r) naGrade << d.DBGrid1->ViewText(r, "VALOR_COTACAO");
             EXPECT_EQ(naGrade.join(u' ').toStdString(), cotacoes);
             EXPECT_EQ(d.findChild<DBText*>(QStringLiteral("DBText_LiquidadoN"))->text(), QStringLiteral("5.421,10"));
             EXPECT_EQ(d.DBText_LiquidadoE1->text(), QStringLiteral("3.000,00"));
             EXPECT_TRUE(layout::Ok(*d.TabSheet2));
             EXPECT_TRUE(layout::NumbersFormatted(*d.TabSheet2));
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.preparo) adminSql(c.preparo);
        // The title key decides the route as in the first test: zero goes through a new title,
        // anything else opens the stored one.
        if (c.titulo) abre(c.titulo, c.confere);
        else novo(c.confere);
    }
}

TEST_F(DetalheTitulo, TheSettlementRowsComeFromEverySource) {
    // 9912: settled by its date only (after its awaiting invoice settlement is gone) gives one "BAI" row.
    adminSql("DELETE FROM velmo_ger.recebimento_fatura_wf WHERE sequencial_titulo_receber = 9912");
    abre(9912, [&](Detalhe& d) {
        // The title has no settlement record left, only its settlement date, and still yields a
        // row. Gross and net both show 960,00.
        ASSERT_EQ(d.DBGrid1->ViewRowCount(), 1);
        EXPECT_EQ(d.DBGrid1->ViewText(0, "ESPECIE"), QStringLiteral("BAI"));
        EXPECT_EQ(d.DBGrid1->ViewText(0, "VALOR"), QStringLiteral("960,00"));
        EXPECT_EQ(d.DBGrid1->ViewText(0, "VALOR_LIQUIDO"), QStringLiteral("960,00"));
        EXPECT_EQ(d.DBGrid1->ViewText(0, "SITUACAO"), QStringLiteral("Aprovação"));
        // The currency can no longer be changed once the title has a settlement in its history,
        // even one that comes from the date alone. Field and search button are both checked
        // because they are locked separately.
        EXPECT_TRUE(travado(d.DBEdit_Moeda));
        EXPECT_FALSE(d.SB_Moeda->isEnabled());
    });
    // A pending invoice settlement shows as awaiting approval and counts as history.
    adminSql("INSERT INTO velmo_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, codigo_tipo_baixa, "
             "data_recebimento, valor_bruto, valor_liquido, situacao) VALUES (991101, 9911, 2, '2026-12-02', 300, 300, 'P'), "
             "(991102, 9911, 2, '2026-12-03', 200, 200, 'A')");
    abre(9911, [&](Detalhe& d) {
        // Two invoice settlements were inserted, one with state 'P' and one with 'A', and one row
        // appears. It reads as awaiting approval, so it is the 'P' one; the other is not listed
        // from this source.
        ASSERT_EQ(d.DBGrid1->ViewRowCount(), 1);
        EXPECT_EQ(d.DBGrid1->ViewText(0, "ESPECIE"), QStringLiteral("FAT"));
        EXPECT_EQ(d.DBGrid1->ViewText(0, "SITUACAO"), QStringLiteral("Aguardando Aprovação"));
        // The settlement still awaiting approval is enough to lock the currency, just as a
        // finished one is.
        EXPECT_TRUE(travado(d.DBEdit_Moeda));
        EXPECT_FALSE(d.SB_Moeda->isEnabled());
    });
    // Three settlements in three currencies, by date, each with its bank, symbol and net value.
    abre(9907, [&](Detalhe& d) {
        ASSERT_EQ(d.DBGrid1->ViewRowCount(), 3);
        QStringList cifras, liquidos;
        // Symbols and net values are collected over the rows and compared as one string each,
        // which checks the order by date along with the contents. Bank and transaction are the
        // same on all three rows, so they are checked in the loop.
        for (int r = 0; r < 3; ++r) {
            cifras << d.DBGrid1->ViewText(r, "CIFRA");
            liquidos << d.DBGrid1->ViewText(r, "VALOR_LIQUIDO");
            EXPECT_EQ(d.DBGrid1->ViewText(r, "BANCO"), QStringLiteral("237"));
            EXPECT_EQ(d.DBGrid1->ViewText(r, "ID_TRANSACAO_LIQUIDACAO"), QStringLiteral("LIQ-BCO"));
        }
        EXPECT_EQ(cifras.join(' '), QStringLiteral("US$ € R$"));
        EXPECT_EQ(liquidos.join(' '), QStringLiteral("3.000,00 2.015,00 5.421,10"));
        // The column count is fixed on purpose: adding or dropping a history column has to be
        // reflected here.
        EXPECT_EQ(d.DBGrid1->Columns().size(), 24u);
    });
}

TEST_F(DetalheTitulo, TheRateOfADayWithoutAValueIsYesterdays) {
    // The index has 0 on the title's issue date and a value only on the server's yesterday.
    adminSql("INSERT INTO velmo_fin.indice (codigo_indice, descricao, cifra) VALUES (9699, 'Peso', 'ARS');"
             "INSERT INTO velmo_fin.indice_valor (codigo_indice, data, valor) "
             "SELECT 9699, data_emissao, 0 FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 9911;"
             "INSERT INTO velmo_fin.indice_valor (codigo_indice, data, valor) "
             "VALUES (9699, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '1 day', 4.1234);"
             "UPDATE velmo_fin.titulo_receber SET codigo_indice = 9699 WHERE sequencial_titulo_receber = 9911");
    abre(9911, [&](Detalhe& d) {
        // The query is closed and opened again so that the values read below come from a fresh run
        // with the title's current currency and dates.
        d.Q_Cotacao->Close();
        d.Q_Cotacao->Open();
        // There is no value for the server's today, so the rate falls back to yesterday's 4.1234.
        // The rate of the issue date shows no such fallback: a value is stored for that day, and
        // although it is 0 it is returned as it stands.
        EXPECT_EQ(d.Q_Cotacao->FieldByName("COTACAO_HOJE").AsString(), QStringLiteral("4,1234"));
        EXPECT_EQ(d.Q_Cotacao->FieldByName("VALOR_CAMBIO").AsString(), QStringLiteral("0"));
    });
}

TEST_F(DetalheTitulo, TheBordereauTicksItsKindAndTheCommissionPanelListsTheTransfers) {
    abre(9908, [&](Detalhe& d) {
        ASSERT_TRUE(d.TabSheet4->TabVisible());
        ASSERT_TRUE(testes::clicaAba(d.TabSheet4));
        // The kind is shown by ticking one of two radio buttons and cannot be changed here, hence
        // the check that the button is disabled even while ticked.
        EXPECT_TRUE(d.rbBanco->isChecked());
        EXPECT_FALSE(d.rbFactoring->isChecked());
        EXPECT_FALSE(d.rbBanco->isEnabled());
        EXPECT_EQ(d.findChild<DBText*>(QStringLiteral("DBText_QuantidadeTitulos"))->text(), QStringLiteral("2"));
        EXPECT_EQ(d.findChild<DBText*>(QStringLiteral("DBText_ValorLiquido"))->text(), QStringLiteral("4.191,92"));
        EXPECT_EQ(d.findChild<DBText*>(QStringLiteral("DBText_Carteira"))->text(), QStringLiteral("109 Cobrança Itaú"));
    });
    adminSql("UPDATE velmo_fin.bordero SET codigo_empresa_coligada = 2, codigo_factoring = 9901 WHERE sequencial_bordero = 9901");
    // The update gave the bordereau both an affiliated company and a factoring firm. Neither
    // button is ticked then, so a reader of the screen must not assume that exactly one of the two
    // is.
    abre(9908, [&](Detalhe& d) {
        EXPECT_FALSE(d.rbBanco->isChecked());
        EXPECT_FALSE(d.rbFactoring->isChecked());
    });
    abre(9909, [&](Detalhe& d) {
        // The panel with the transfers belongs to TabSheet8. It is hidden while another tab is
        // active, appears on entering that tab and goes away again on TabSheet9, so all three
        // moments are checked.
        EXPECT_FALSE(d.Panel_ComissaoTransferida->isVisibleTo(&d));
        ASSERT_TRUE(testes::clicaAba(d.TabSheet8));
        EXPECT_TRUE(d.Panel_ComissaoTransferida->isVisibleTo(&d));
        EXPECT_EQ(d.Label_ComissaoTransferidaTitulo->text(), QStringLiteral("Comissão transferida para o(s) Título(s)"));
        // Each transfer is written as number, key and a closing carriage return, the last one
        // included. Two transfers therefore give two returns, one of them at the very end of the
        // text.
        EXPECT_EQ(d.Label_ComissaoTransferida->text(), QStringLiteral("DET-9910, chave 9910\rDET-9911, chave 9911\r"));
        EXPECT_EQ(d.DBGrid_Comissao->ViewRowCount(), 2);
        EXPECT_FALSE(layout::SavePicture(d, "titulo_receber_detalhe_comissao.png").isEmpty());
        ASSERT_TRUE(testes::clicaAba(d.TabSheet9));
        EXPECT_FALSE(d.Panel_ComissaoTransferida->isVisibleTo(&d));
    });
    abre(9907, [&](Detalhe& d) { EXPECT_EQ(d.DBGrid_HistCancelamentoBaixa->ViewRowCount(), 1); });
}

TEST_F(DetalheTitulo, TheSlipButtonsFollowTheSpeciesKindAndTheOrigin) {
    // The four rows cross two titles with two species kinds. For 9910, one of the miscellaneous
    // titles, the buttons follow the kind: on with 1, off with 2. For 9903, a billed title, they
    // are on with either.
    const struct {
        qint64 titulo;
        int especie;  // 1 "CO", 2 "CA"
        bool ligados;
    } casos[] = {{9910, 1, true}, {9910, 2, false}, {9903, 2, true}, {9903, 1, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.titulo) + "/" + std::to_string(c.especie));
        adminSql("UPDATE velmo_fin.titulo_receber SET id_especie_cobranca = " + std::to_string(c.especie) +
                 " WHERE sequencial_titulo_receber = " + std::to_string(c.titulo));
        abre(c.titulo, [&](Detalhe& d) {
            ASSERT_TRUE(testes::clicaAba(d.TabBoleto));
            // All five buttons are expected to share one state, so a button that gets a rule of
            // its own needs to leave this list.
            for (SpeedButton* b : {d.btnVisualiza, d.btnEnvia, d.btnAtualizar, d.btnSubstituir, d.btnComplementar})
                EXPECT_EQ(b->isEnabled(), c.ligados) << b->objectName().toStdString();
        });
    }
}

TEST_F(DetalheTitulo, TheListTabsShowTheTitlesObservationsSlipsAndCommentsAsTheyStandWhenEntered) {
    // The observations tab depends on the cooperative code, so the code is set first and the list
    // created anew under it.
    adminSql("UPDATE velmo.config_velmo SET codigo_cooperativa = 7");
    criaLista();
    abre(9901, [&](Detalhe& d) {
        ASSERT_TRUE(d.TabSheet3->TabVisible());
        // The observations are already loaded before their tab is entered, unlike the comments
        // below, whose grid stays empty until then.
        ASSERT_EQ(d.DBGrid_Observacao->ViewRowCount(), 2);
        EXPECT_EQ(d.DBGrid_Observacao->ViewText(0, "DIA"), QStringLiteral("05"));
        EXPECT_EQ(d.DBGrid_Observacao->ViewText(0, "N_NOTA"), QStringLiteral("118204"));
        EXPECT_EQ(d.DBGrid_Observacao->ViewText(1, "VALOR"), QStringLiteral("925,00"));
        EXPECT_EQ(d.DBGrid_Boleto->ViewRowCount(), 0);
        // A comment written while the screen is open shows once the tab is entered, newest first and cut.
        ASSERT_EQ(d.DBGrid4->ViewRowCount(), 0);
        // Written behind the open screen's back, with 250 characters and the server's present
        // time, so that it must come first and must be cut.
        adminSql("INSERT INTO velmo_fin.comentario_titulo_receber (sequencial_titulo_receber, comentario, data_ocorrencia, usuario) "
                 "VALUES (9901, repeat('x', 250), velmo.sysdate(), 'OUTRO')");
        ASSERT_TRUE(testes::clicaAba(d.TabSheet6));
        // The demo's two comments plus the new one. The grid was empty a moment ago, so the rows
        // are read when the tab is entered and not when the form opens.
        ASSERT_EQ(d.DBGrid4->ViewRowCount(), 3);
        // 250 characters were stored and 200 are shown; the comment in the table is not shortened.
        EXPECT_EQ(d.DBGrid4->ViewText(0, "COMENTARIO"), QString(200, QLatin1Char('x')));
        EXPECT_EQ(d.DBGrid4->ViewText(0, "USUARIO"), QStringLiteral("OUTRO"));
        EXPECT_EQ(d.DBGrid4->ViewText(1, "USUARIO"), QStringLiteral("COBRANCA"));
        EXPECT_EQ(d.DBGrid4->ViewText(2, "USUARIO"), QStringLiteral("VELMO_LOGIN"));
        EXPECT_FALSE(layout::SavePicture(d, "titulo_receber_detalhe_comentarios.png").isEmpty());
    });
    // The slips, newest first, each named by where it came from.
    adminSql("INSERT INTO velmo_fin.titulo_receber_boleto (sequencial_titulo_receber, nome_arquivo, boleto_impresso, usuario_criacao, "
             "data_criacao, origem, valor_boleto, justificativa) VALUES "
             "(9903, 'B1.pdf', '\\x25504446', 'VELMO_LOGIN', velmo.sysdate() - interval '10 days', 'A', 3120, NULL), "
             "(9903, 'B2.pdf', '\\x25504446', 'COBRANCA', velmo.sysdate() - interval '2 days', 'M', 3120, "
             "'Novo vencimento combinado com o cliente por telefone')");
    abre(9903, [&](Detalhe& d) {
        EXPECT_EQ(d.DBGrid_Observacao->ViewRowCount(), 0);
        ASSERT_EQ(d.DBGrid_Boleto->ViewRowCount(), 2);
        // The slip made two days ago stands above the one made ten days ago. The stored letter is
        // shown as words: 'M' reads "Manual" and 'A' reads "Faturamento".
        EXPECT_EQ(d.DBGrid_Boleto->ViewText(0, "DESCRICAO_ORIGEM"), QStringLiteral("Manual"));
        EXPECT_EQ(d.DBGrid_Boleto->ViewText(0, "USUARIO_CRIACAO"), QStringLiteral("COBRANCA"));
        EXPECT_EQ(d.DBGrid_Boleto->ViewText(0, "JUSTIFICATIVA"), QStringLiteral("Novo vencimento combinado com o cliente por telefone"));
        EXPECT_EQ(d.DBGrid_Boleto->ViewText(1, "DESCRICAO_ORIGEM"), QStringLiteral("Faturamento"));
        EXPECT_EQ(d.DBGrid_Boleto->ViewText(1, "VALOR_BOLETO"), QStringLiteral("3.120,00"));
        ASSERT_TRUE(testes::clicaAba(d.TabBoleto));
        EXPECT_TRUE(layout::Ok(d));
        EXPECT_FALSE(layout::SavePicture(d, "titulo_receber_detalhe_boleto.png").isEmpty());
    });
    novo([&](Detalhe& d) {
        // The title opened just before had two slips. A new title opened from the same list must
        // start without the rows of the one before it.
        EXPECT_EQ(d.DBGrid_Boleto->ViewRowCount(), 0);
        EXPECT_EQ(d.DBGrid_Observacao->ViewRowCount(), 0);
    });
}

TEST_F(DetalheTitulo, ClosingAfterInstalmentsResetsTheListsSearch) {
    // Puts the search in a state that differs from its defaults in the boxes and the text, so that
    // the reset after closing can be seen.
    lista->cbLiquidados->SetChecked(true);
    lista->cbVencidos->SetChecked(true);
    lista->edConteudo->setText(QStringLiteral("DET"));
    // Setting gerou_parcela by hand stands for having generated instalments. The list reads it
    // after the detail closes, and it alone is what separates this closing from an ordinary one.
    abre(9910, [&](Detalhe& d) { d.gerou_parcela = 1; });
    // The reset goes back to company 0, open titles only, the first search field and no text. The
    // query must be open again as well, since the list would otherwise stand empty with no search
    // under way.
    EXPECT_EQ(lista->lcEmpresa->KeyValue().toInt(), 0);
    EXPECT_TRUE(lista->cbAbertos->Checked());
    EXPECT_FALSE(lista->cbLiquidados->Checked());
    EXPECT_FALSE(lista->cbVencidos->Checked());
    EXPECT_TRUE(lista->edConteudo->text().isEmpty());
    EXPECT_EQ(lista->cbCampo->ItemIndex(), 0);
    EXPECT_TRUE(lista->Q_Titulo_Receber->Active());
}

TEST_F(DetalheTitulo, ANewTitleOpensOnItsHeaderAndShowsTheRealWindow) {
    novo([&](Detalhe& d) {
        // The focus must start on the local company for a new title, because the clerk types
        // straight on without clicking.
        EXPECT_EQ(d.ActiveControl(), d.DBEdit_EmpresaLocal);
        EXPECT_EQ(d.Label_CNPJ->Caption(), QString());
        // Rebate and updated value are never typed.
        EXPECT_TRUE(travado(d.DBEdit_Abatimento));
        EXPECT_TRUE(travado(d.DBEdit_ValorAtualizado));
        EXPECT_TRUE(escreve(d.DBEdit_Valor));
        // The cost object and the document of origin wait for the header's rules.
        for (QWidget* w : std::initializer_list<QWidget*>{d.DBEdit_ObjetoCusto, d.SB_ObjetoCusto, d.Label_ObjetoCusto,
                                                          d.Edit_DocumentoOrigem, d.Label_DocumentoOrigem})
            EXPECT_FALSE(w->isVisibleTo(&d)) << w->objectName().toStdString();
        // A title that has not been saved yet already shows the approval panel with the caption of
        // the pending state, the same one that state "P" gives.
        EXPECT_TRUE(d.Panel_Aprovacao->isVisibleTo(&d));
        EXPECT_EQ(d.b_aprovacao->Caption(), QStringLiteral("Enviar Aprovação"));
        EXPECT_FALSE(layout::SavePicture(d, "titulo_receber_detalhe_novo.png").isEmpty());
    });
}

}  // namespace

namespace {

// The "Boleto" tab's actions on demo titles given a slip, a withdrawal, a note or a species of the
// online service as each case needs.
class AbaBoletoTitulo : public DetalheTitulo {
protected:
    // Runs after the parent's SetUp, which has created the list already; these rows are read
    // later, when a button is pressed. Instruction 2 is made the company's withdrawal instruction
    // and must exist with that code, because the refusals quote it as "(2)" and retirada inserts
    // the same number.
    void SetUp() override {
        DetalheTitulo::SetUp();
        adminSql("UPDATE velmo_ven.parametros SET codigo_instrucao_cancelamento = 2 WHERE codigo_empresa = 1");
        adminSql("INSERT INTO velmo_fin.instrucao_cobranca (codigo_instrucao, descricao) VALUES (2, 'Pedido de baixa') "
                 "ON CONFLICT DO NOTHING");
        // Species "CO": the tab's buttons are on.
        adminSql("UPDATE velmo_fin.titulo_receber SET id_especie_cobranca = 1 WHERE sequencial_titulo_receber IN (9910, 9912)");
    }
    // Stores the least that counts as a slip: a name, some bytes and a manual origin. The bytes
    // are no printable document, so tests that go on to show the slip replace the printing route.
    void boleto(qint64 titulo) {
        adminSql("INSERT INTO velmo_fin.titulo_receber_boleto (sequencial_titulo_receber, nome_arquivo, boleto_impresso, origem) "
                 "VALUES (" + std::to_string(titulo) + ", 'boleto.pdf', '\\x25504446', 'M')");
    }
    // Gives the title the withdrawal instruction. The code has to stay equal to
    // codigo_instrucao_cancelamento as set in SetUp.
    void retirada(qint64 titulo) {
        adminSql("INSERT INTO velmo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao) VALUES (" +
                 std::to_string(titulo) + ", 2)");
    }
    // Builds the chain by which a title reaches its note: fiscal note, outgoing note, link to the
    // title. The note's state 'D' is one that the slip actions refuse, and 4711 is the number
    // quoted in their messages. The keys are fixed, so a test calls this once.
    void notaNaoAutorizada(qint64 titulo) {
        adminSql("INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, numero_documento, situacao) VALUES (998801, 4711, 'D')");
        adminSql("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal) VALUES (998801, 998801)");
        adminSql("INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (" +
                 std::to_string(titulo) + ", 998801)");
    }
    // Queues one message and the clerk's answer, OK unless told otherwise. The text is copied into
    // a QString at once, so a temporary's c_str() may be passed. Expectations are used up in
    // order, each by the dialog it was queued for.
    void espera(const char* texto, int resposta = int(mrOk)) { script.Expect("MessageDlg", QString::fromUtf8(texto), resposta); }
};

// The demo's rent title names a commitment with a long description: the header shows it whole
// (the layout check of every shown screen), and leaving it unchanged asks nothing.
TEST_F(DetalheTitulo, ALongCommitmentDescriptionIsShownWholeAndLeavingAsksNothing) {
    abre(9640, [](Detalhe& d) {
        auto* descricao = d.findChild<Label*>(QStringLiteral("DBEdit_Empenho_Descricao"));
        ASSERT_NE(descricao, nullptr);
        EXPECT_EQ(descricao->text(), QStringLiteral("Aluguéis e Outros Créditos Operacionais a Receber de Terceiros"));
        // The drive leaves the screen itself and queues no question beforehand. If leaving an
        // unchanged title asked to save, the script would meet a dialog that nobody expected.
        d.B_Sair->Press();
    });
    EXPECT_TRUE(script.Done());
}

TEST_F(AbaBoletoTitulo, WithoutASlipVisualizaOffersOneAndSubstituteAndComplementAreRefused) {
    abre(9910, [&](Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabBoleto));
        // Answering No keeps the generation dialog from opening, so the next press starts again
        // from the plain tab.
        espera("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?", int(mrNo));
        d.btnVisualiza->Click();
        espera("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!");
        d.btnSubstituir->Click();
        espera("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!");
        d.btnComplementar->Click();
    });
    EXPECT_TRUE(script.Done());
}

TEST_F(AbaBoletoTitulo, AStoredSlipIsShownAndANoteNotAuthorisedRefusesEveryAction) {
    boleto(9910);
    qint64 mostrado = 0;
    bool abriu = true;
    // Starts from the standard routes and replaces just the one that shows a stored slip, so the
    // rest of the button's path runs as it does in the program.
    auto rotas = receivables::RotasBoletoTitulo::Padrao();
    rotas.ImprimeBoletoGerado = [&](slips::TF_eDocImpressaoBoleto&, qint64 t, bool visualizar) {
        EXPECT_TRUE(visualizar);
        mostrado = t;
        return abriu;
    };
    abre(9910, [&](Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabBoleto));
        d.RotasBoleto = &rotas;
        d.btnVisualiza->Click();
        EXPECT_TRUE(script.Done());
        // A slip that could not be opened is said so, not passed over.
        abriu = false;
        espera("Não foi possível abrir o boleto gravado do título.");
        d.btnVisualiza->Click();
        EXPECT_TRUE(script.Done());
        // rotas is a local of this test and the form keeps a bare pointer to it, so the pointer is
        // cleared before the drive ends.
        d.RotasBoleto = nullptr;
    });
    EXPECT_EQ(mostrado, 9910);
    notaNaoAutorizada(9910);
    // Set back to 0 so that the final check proves that the route was not reached for any of the
    // refused presses.
    mostrado = 0;
    abre(9910, [&](Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabBoleto));
        d.RotasBoleto = &rotas;
        // The same refusal must come from each of the four buttons. Done() is checked after every
        // press, so a button that stays silent is named by its own trace and does not use up the
        // next one's message.
        for (SpeedButton* b : {d.btnVisualiza, d.btnAtualizar, d.btnSubstituir, d.btnComplementar}) {
            SCOPED_TRACE(b->objectName().toStdString());
            espera("Só é possível visualizar o boleto se a Nota Fiscal 4711 estiver Autorizada! Por favor, verifique!");
            b->Click();
            EXPECT_TRUE(script.Done());
        }
        d.RotasBoleto = nullptr;
    });
    EXPECT_EQ(mostrado, 0);
}

TEST_F(AbaBoletoTitulo, SubstituteAndComplementFollowTheSettlementsAndTheWithdrawal) {
    // 9912 has a settlement, 9910 none.
    boleto(9910);
    boleto(9912);
    // A settled title may only be complemented and an unsettled one only substituted. Both titles
    // have a slip, so what differs is the settlement: 9912 is turned away from Substituir towards
    // Complementar, then refused there for lack of the withdrawal, and 9910 gets the mirror image.
    abre(9912, [&](Detalhe& d) {
        espera("Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!");
        d.btnSubstituir->Click();
        espera("Operação não permitida! O título não possui a instrução (2) de retirada do banco, ou já está baixado. Por favor verifique!");
        d.btnComplementar->Click();
    });
    abre(9910, [&](Detalhe& d) {
        espera("Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção Substituir!");
        d.btnComplementar->Click();
        espera("Operação não permitida! O título não possui a instrução (2) de retirada do banco. Por favor verifique!");
        d.btnSubstituir->Click();
    });
    // The withdrawal removes the refusal seen just before for Substituir. With the value set to 0
    // the next condition shows: nothing is left to collect, so the title counts as settled.
    retirada(9910);
    adminSql("UPDATE velmo_fin.titulo_receber SET valor = 0 WHERE sequencial_titulo_receber = 9910");
    abre(9910, [&](Detalhe& d) {
        // The check rests on the updated value in the list's row, not on the stored one, so the
        // test first makes sure that this is 0 as well.
        ASSERT_EQ(lista->Q_Titulo_Receber->FieldByName("VALOR_ATUALIZADO").AsDecimal(), rtl::Decimal(0));
        espera("Operação não permitida porque o título já foi baixado. Por favor verifique!");
        d.btnSubstituir->Click();
    });
    // A title born of a slip takes neither.
    adminSql("INSERT INTO velmo_fin.conversao_titulo_receber (sequencial_conversao) VALUES (998802)");
    // Makes 9912 the result of a conversion with origin 'B'. The title still has its slip and its
    // settlement, which gave other refusals at the start of this test, so the check on where the
    // title came from runs ahead of those.
    adminSql("INSERT INTO velmo_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_origem, sequencial_titulo_destino, "
             "origem) VALUES (998802, 9911, 9912, 'B')");
    abre(9912, [&](Detalhe& d) {
        espera("Não é permitido gerar um Boleto Substituto de um Título que foi originado de um Boleto Substituto ou Complementar! ");
        d.btnSubstituir->Click();
        espera("Não é permitido gerar um Boleto Complementar de um Título que foi originado de um Boleto Substituto ou Complementar! ");
        d.btnComplementar->Click();
    });
    EXPECT_TRUE(script.Done());
}

TEST_F(AbaBoletoTitulo, AtualizarRefusesAnOnlineSpeciesWithASlipASettledTitleAndAChangedValue) {
    adminSql("UPDATE velmo_fin.titulo_receber SET id_especie_cobranca = 1 WHERE sequencial_titulo_receber IN (9910, 9912)");
    boleto(9910);
    // The agreement code is what makes the species an online one. Together with the slip stored
    // above it is the first reason to refuse an update.
    adminSql("UPDATE velmo_fin.especie_cobranca SET id_convenio_plugboleto = 'CONV-1' WHERE id_especie_cobranca = 1");
    abre(9910, [&](Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabBoleto));
        espera("Atenção! Não é permitido atualizar boletos para Espécie de Cobrança que utiliza PlugBoleto! Utilize as opções substituir ou complementar");
        d.btnAtualizar->Click();
    });
    // Species 1 is shared by both titles, so the code is removed again; otherwise the online
    // service could be the reason given for 9912 too.
    adminSql("UPDATE velmo_fin.especie_cobranca SET id_convenio_plugboleto = NULL WHERE id_especie_cobranca = 1");
    abre(9912, [&](Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabBoleto));
        espera("Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!");
        d.btnAtualizar->Click();
    });
    // An instruction that modifies the value and updates the title. Given to 9910 with the
    // complement '900', it marks the original value as changed, which leaves substitution or
    // complement as the ways on.
    adminSql("INSERT INTO velmo_fin.instrucao_cobranca (codigo_instrucao, descricao, campo_modificacao, tipo_complemento, atualiza_titulo) "
             "VALUES (3, 'Novo valor', 'V', 'N', 1)");
    adminSql("INSERT INTO velmo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao, complemento) VALUES (9910, 3, '900')");
    abre(9910, [&](Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabBoleto));
        espera("Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção Substituir ou Complementar!");
        d.btnAtualizar->Click();
    });
    EXPECT_TRUE(script.Done());
}

}  // namespace

namespace {

// "Envia": the composer for the title's customer with the newest slip and the title's tags.
class EnviaBoleto : public AbaBoletoTitulo {
protected:
    // Gives the customer one address of the type 'FI'. The insert selects from the customer, so
    // without customer 9951 it would add nothing and the composer would have no recipient to show.
    void SetUp() override {
        AbaBoletoTitulo::SetUp();
        adminSql("INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) SELECT 998811, id_entidade, "
                 "'FI', 'contas@emporio-serra.com.br' FROM velmo_fin.cliente WHERE codigo_cliente = 9951");
    }
    // Removes what the composer wrote to the temporary folder. A name whose file was never written
    // is harmless, because remove just returns false.
    void TearDown() override {
        for (const QString& f : arquivos) QFile::remove(platform::os::tempFolder() + f);
        AbaBoletoTitulo::TearDown();
    }
    // A slip of 9910 made `dias` ago, stored as `pasta` and a name unique to this run, with blanks
    // around; the name the clerk sees.
    QString slip(const char* nome, const char* conteudo, int dias, const char* pasta = "") {
        // The process number in front keeps test programs running at the same time from sharing a
        // file in the common temporary folder.
        const QString arquivo = QStringLiteral("%1_%2").arg(getpid()).arg(QString::fromUtf8(nome));
        arquivos << arquivo;
        // The folder and the blanks go into the stored name only, while the plain name is what the
        // method returns. The age in days is subtracted from the server's time, so 0 is the
        // newest. The content is put into the statement as it is and must hold no quote.
        adminSql("INSERT INTO velmo_fin.titulo_receber_boleto (sequencial_titulo_receber, nome_arquivo, boleto_impresso, origem, "
                 "data_criacao) VALUES (9910, '  " + std::string(pasta) + arquivo.toStdString() + "  ', convert_to('" + conteudo +
                 "', 'UTF8'), 'M', velmo.sysdate() - " + std::to_string(dias) + " * interval '1 day')");
        return arquivo;
    }
    // A missing file gives a marker text and not an empty string, so it cannot be mistaken for a
    // file that was written empty.
    static QString lido(const QString& caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<sem arquivo>");
    }
    // Reads one value of the newest notification of this process. The argument may be any
    // expression over the alias n, which is how the attachments are fetched with a subquery.
    std::string notificacao(const char* coluna) {
        return valorSql(std::string("SELECT ") + coluna + " FROM velmo.notificacao n WHERE n.tabela = 'VELMO_VEN.ENTIDADE' "
                        "AND n.id_processo_notificacao = 1 ORDER BY n.id_notificacao DESC LIMIT 1");
    }
    // Drives "Envia" up to the composer, which `drive` sees as shown.
    void envia(const std::function<void(integrations::TF_Notify&)>& drive) {
        // Queues the question first and the composer second, in the order the press raises them.
        // The cast is good because the script hands over the form expected under the name
        // F_Notify.
        abre(9910, [&](Detalhe& d) {
            ASSERT_TRUE(testes::clicaAba(d.TabBoleto));
            espera("Deseja Gerar Notificação para o Título Selecionado?", int(mrYes));
            script.ExpectModal("F_Notify", [&](Form& f) { drive(static_cast<integrations::TF_Notify&>(f)); });
            d.btnEnvia->Click();
        });
    }
    QStringList arquivos;
};

TEST_F(EnviaBoleto, TheNewestSlipIsAttachedAndTheTemplateGetsEveryTagOfTheTitle) {
    // The older slip is inserted first and the newer second. The attachment below has to be the
    // newer one alone, so the choice goes by date and the others are left out.
    slip("antigo.pdf", "velho", 2);
    const QString novo = slip("novo.pdf", "novo", 0);
    // All the tags in a fixed order. They are joined with '|' into the template, so each value of
    // the finished message can be compared at the place of its own tag.
    const char* const tags[] = {"<EMPRESA_CNPJ>", "<EMPRESA_RAZAO_SOCIAL>", "<EMPRESA_ENDERECO>", "<EMPRESA_CEP>", "<EMPRESA_UF>",
                                "<EMPRESA_CIDADE>", "<LISTA_ANEXO>", "<CLIENTE_CNPJ>", "<CLIENTE_RAZAO_SOCIAL>",
                                "<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
                                "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
                                "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>", "<DATA_REMESSA>", "<CONTA_REMESSA>",
                                "<AGENCIA_REMESSA>", "<CLIENTE_TITULOS_VENCIMENTO_DIA>", "<RAZAO_SOCIAL_REPRESENTANTE>",
                                "<TITULO_NUMERO_NOTA>", "<TITULO_DATA_VENCIMENTO>"};
    QStringList modelo;
    for (const char* t : tags) modelo << QString::fromLatin1(t);
    adminSql("INSERT INTO velmo.auto_texto (id_auto_texto, descricao, assunto, mensagem, id_processo_notificacao) VALUES "
             "(998810, 'Boleto', 'Boleto <CLIENTE_RAZAO_SOCIAL>', '" + modelo.join('|').toStdString() + "', 1)");
    adminSql("UPDATE velmo_fin.parametros SET enviar_email_boleto = 1, id_auto_texto = 998810 WHERE codigo_empresa = 1");
    auto* row = lista->Q_Titulo_Receber;
    QString esperado;
    envia([&](integrations::TF_Notify& n) {
        auto campo = [&](const char* c) { return row->FieldByName(c).AsString(); };
        ASSERT_TRUE(row->FieldByName("NOTA_SAIDA").IsNull());
        // Expected values in the order of the tags, taken from the list's row while it stands on
        // the title. Positions 10 to 21 are the customer's lists, totals and limits and the
        // remittance data, which this route leaves empty; the 23rd is the note number, empty
        // because NOTA_SAIDA is null.
        esperado = QStringList{campo("EMPRESA_CNPJ"), campo("EMPRESA_RAZAO_SOCIAL"), campo("EMPRESA_ENDERECO"), campo("EMPRESA_CEP"),
                               campo("EMPRESA_UF"), campo("EMPRESA_CIDADE"), novo, campo("CLIENTE_CNPJ"), campo("RAZAO_SOCIAL_CLIENTE"),
                               "", "", "", "", "", "", "", "", "", "", "", "", campo("RAZAO_SOCIAL_REPRESENTANTE"), "",
                               row->FieldByName("DATA_VENCIMENTO").AsDateTime().date().toString("dd/MM/yyyy")}
                       .join('|');
        // The composer still shows the tags as written. They are replaced on sending, so the clerk
        // edits the template and not the finished text.
        EXPECT_EQ(n.edtAssunto->text(), QStringLiteral("Boleto <CLIENTE_RAZAO_SOCIAL>"));
        EXPECT_EQ(n.meMensagens->Text(), modelo.join('|'));
        ASSERT_EQ(n.grdDestinatario->ViewRowCount(), 1);
        EXPECT_TRUE(n.grdDestinatario->ViewText(0, "EMAIL").contains("contas@emporio-serra.com.br"))
            << n.grdDestinatario->ViewText(0, "EMAIL").toStdString();
        EXPECT_TRUE(n.pnlAnexo->isVisibleTo(&n));
        ASSERT_EQ(n.lvAnexos->topLevelItemCount(), 1);
        EXPECT_EQ(n.lvAnexos->topLevelItem(0)->text(0), novo);
        // The content "novo" is four bytes long, hence the size of 4.
        EXPECT_EQ(n.lvAnexos->topLevelItem(0)->text(1), integrations::FormataTamanho(4));
        EXPECT_EQ(lido(platform::os::tempFolder() + novo), QStringLiteral("novo"));
        espera("Deseja Enviar as Notificações?", int(mrYes));
        script.Expect("ShowMessage", QStringLiteral("Notificações Geradas com Sucesso!"), int(mrOk));
        n.btnEnviar->Click();
    });
    // Sending leaves no dialog over: the question and the success message have both been answered.
    EXPECT_TRUE(script.Done());
    // esperado is filled inside the composer's drive. If that drive had not run or had stopped
    // early, the text would still be empty, and this says so before the comparison.
    EXPECT_FALSE(esperado.isEmpty());
    // The subject is checked in the stored notification, where its tag has become the customer's
    // name.
    EXPECT_EQ(QString::fromStdString(notificacao("assunto")),
              QStringLiteral("Boleto ") + QString::fromStdString(valorSql("SELECT razao_social FROM velmo_fin.cliente WHERE codigo_cliente = 9951")));
    EXPECT_EQ(QString::fromStdString(notificacao("mensagem")), esperado);
    // Name and content are joined as "name=content", with commas between several attachments, so a
    // second attachment would also fail this comparison.
    EXPECT_EQ(notificacao("(SELECT string_agg(a.nome_arquivo || '=' || convert_from(a.arquivo, 'UTF8'), ',') FROM velmo.notificacao_anexo a "
                          "WHERE a.id_notificacao = n.id_notificacao)"),
              novo.toStdString() + "=novo");
    // The file stays where the composer found it.
    EXPECT_EQ(lido(platform::os::tempFolder() + novo), QStringLiteral("novo"));
}

// No slip offers one; No to the question opens nothing; a company that does not mail its slips
// gets an empty subject and message, the tags and the attachment still set; a stored name with
// folders is written into the temporary folder itself; a file that cannot be written is refused.
TEST_F(EnviaBoleto, WithoutTheMailSwitchTheClerkWritesTheTextAndTheTagsStillApply) {
    abre(9910, [&](Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabBoleto));
        // Envia makes the same offer as Visualiza when the title has no slip; No ends it without a
        // composer.
        espera("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?", int(mrNo));
        d.btnEnvia->Click();
    });
    EXPECT_TRUE(script.Done());
    // The stored name leads out of the folder, while the later checks look for the bare name
    // inside the temporary folder.
    const QString nome = slip("boleto.pdf", "pdf!", 0, "../fora/");
    abre(9910, [&](Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabBoleto));
        espera("Deseja Gerar Notificação para o Título Selecionado?", int(mrNo));
        d.btnEnvia->Click();
    });
    EXPECT_TRUE(script.Done());
    // The slip is written out only after the clerk agrees, so No must leave no file behind.
    EXPECT_FALSE(QFile::exists(platform::os::tempFolder() + nome));
    adminSql("UPDATE velmo_fin.parametros SET enviar_email_boleto = 0 WHERE codigo_empresa = 1");
    envia([&](integrations::TF_Notify& n) {
        EXPECT_EQ(n.edtAssunto->text(), QString());
        EXPECT_EQ(n.meMensagens->Text(), QString());
        ASSERT_EQ(n.lvAnexos->topLevelItemCount(), 1);
        EXPECT_EQ(n.lvAnexos->topLevelItem(0)->text(0), nome);
        EXPECT_EQ(lido(platform::os::tempFolder() + nome), QStringLiteral("pdf!"));
        n.edtAssunto->setText(QStringLiteral("Boleto <CLIENTE_RAZAO_SOCIAL>"));
        // The clerk's own text takes the tags as the template does. The note tag has no value for
        // this title and vanishes, which gives "nota ." in the stored message.
        n.meMensagens->SetText(QStringLiteral("Segue <LISTA_ANEXO>, nota <TITULO_NUMERO_NOTA>."));
        espera("Deseja Enviar as Notificações?", int(mrYes));
        script.Expect("ShowMessage", QStringLiteral("Notificações Geradas com Sucesso!"), int(mrOk));
        n.btnEnviar->Click();
    });
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(QString::fromStdString(notificacao("mensagem")), QStringLiteral("Segue ") + nome + QStringLiteral(", nota ."));
    // A slip file that cannot be written opens no composer and says so.
    ASSERT_TRUE(QFile::remove(platform::os::tempFolder() + nome));
    // A folder under the very name of the slip makes writing the file fail on any system. The file
    // of the earlier composer has to be removed first, since mkdir cannot take over an existing
    // name.
    ASSERT_TRUE(QDir().mkdir(platform::os::tempFolder() + nome));
    QString erro;
    abre(9910, [&](Detalhe& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabBoleto));
        espera("Deseja Gerar Notificação para o Título Selecionado?", int(mrYes));
        // No composer is queued here; the error form is the one dialog expected after Yes. Its
        // text is copied out before the button closes it.
        script.ExpectModal("F_Erro", [&erro](Form& f) {
            erro = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
        });
        d.btnEnvia->Click();
    });
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(erro.contains(QStringLiteral("Não foi possível gravar o arquivo do boleto ") + platform::os::tempFolder() + nome))
        << erro.toStdString();
    // TearDown removes files, which does not take away a folder, so the test clears its own.
    QDir().rmdir(platform::os::tempFolder() + nome);
}

}  // namespace

namespace {

// The list's "&Boleto" run over its ticked titles.
class BoletoLista : public AbaBoletoTitulo {
protected:
    // The list's slip run must be registered before the button is pressed, and the list is shown
    // because these tests work on its own grid and button, not on the detail.
    void SetUp() override {
        AbaBoletoTitulo::SetUp();
        receivables::RegistraBoletoTitulo();
        lista->Show();
    }
    // The other list tests start without a registered run.
    void TearDown() override {
        // The parent's TearDown frees the list first and the hook is cleared after it. The hook is
        // shared by the whole program, so without this line it would outlive the test.
        AbaBoletoTitulo::TearDown();
        receivables::GeraBoletosDaLista() = nullptr;
    }
    // All messages of a title in the order they were recorded, joined with " | ". A title without
    // any gives an empty string, not null, so tests can compare with QString().
    QString inconsistencias(qint64 titulo) {
        return QString::fromStdString(valorSql("SELECT coalesce(string_agg(mensagem, ' | ' ORDER BY id_titulo_receb_inconsistencia), '') FROM "
                        "velmo_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber = " + std::to_string(titulo)));
    }
    // The main job's approvals: every collection account under approval for every slip species.
    void aprovacoesDoDemo() {
        // The value 0 means that the account is still being approved: the dialog then warns and
        // lets the clerk go on, which the tests using this helper expect. Pairs that already have
        // a row keep it.
        adminSql("INSERT INTO velmo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) "
                 "SELECT e.id_especie_cobranca, c.sequencial_conta_corrente, 0 FROM velmo_fin.especie_cobranca e "
                 "CROSS JOIN velmo_fin.conta_corrente c WHERE e.tipo = 'CO' AND NOT EXISTS (SELECT 1 FROM velmo_fin.homologacao_boleto h "
                 "WHERE h.id_especie_cobranca = e.id_especie_cobranca AND h.sequencial_conta_corrente = c.sequencial_conta_corrente)");
    }
};

TEST_F(BoletoLista, NoTickIsRefusedAndOneTickAsksInTheSingular) {
    // Searches by company and key, so the grid holds exactly the one title; it starts without a
    // tick.
    tituloreceberteste::pesquisaTitulo(*lista, 1, 9912);
    ASSERT_EQ(lista->view_TituloReceber->ViewRowCount(), 1);
    espera("Nenhum título foi selecionado.");
    lista->b_Boleto->Click();
    lista->view_TituloReceber->SetChecked(0, QStringLiteral("CHECK"), true);
    // Answered with No, so no slip is made and the next search starts from unchanged titles.
    espera("Confirma a geração do boleto do Título selecionado?", int(mrNo));
    lista->b_Boleto->Click();
    // Two ticks: every word takes its plural.
    tituloreceberteste::pesquisaTodos(*lista, 1);
    ASSERT_GE(lista->view_TituloReceber->ViewRowCount(), 2);
    lista->view_TituloReceber->SetChecked(0, QStringLiteral("CHECK"), true);
    lista->view_TituloReceber->SetChecked(1, QStringLiteral("CHECK"), true);
    espera("Confirma a geração dos boletos dos Títulos selecionados?", int(mrNo));
    lista->b_Boleto->Click();
    EXPECT_TRUE(script.Done());
}

TEST_F(BoletoLista, ASettledTitleWithASlipAndATitleWithoutAccountGetTheirInconsistencies) {
    // The title has a slip and is settled as well. The settlement decides: the run refuses it and
    // does not print the stored slip.
    boleto(9912);
    tituloreceberteste::pesquisaTitulo(*lista, 1, 9912);
    lista->view_TituloReceber->SetChecked(0, QStringLiteral("CHECK"), true);
    espera("Confirma a geração do boleto do Título selecionado?", int(mrYes));
    // The clerk is told at the end of the run, naming the title.
    const std::string numero = valorSql("SELECT numero_titulo FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 9912");
    // The whole message is expected, with the count in the singular, one line per refused title
    // and the hint about the column.
    espera(("Não foi possível gerar o boleto de 1 título:\n\nTítulo " + numero + ": Não é permitido gerar boleto de títulos liquidados!\n\n"
            "As inconsistências de cada título ficam na coluna \"Gerado\" da lista.").c_str());
    lista->b_Boleto->Click();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.shown.back().icon, QStringLiteral("warning"));
    EXPECT_EQ(inconsistencias(9912), QStringLiteral("Não é permitido gerar boleto de títulos liquidados!"));

    adminSql("UPDATE velmo_fin.titulo_receber SET sequencial_conta_corrente = NULL WHERE sequencial_titulo_receber = 9910");
    // Two reasons at once on the same title: no account, and a note that is not authorised. Both
    // must be recorded, not just the first one found.
    notaNaoAutorizada(9910);
    tituloreceberteste::pesquisaTitulo(*lista, 1, 9910);
    lista->view_TituloReceber->SetChecked(0, QStringLiteral("CHECK"), true);
    espera("Confirma a geração do boleto do Título selecionado?", int(mrYes));
    espera("Não foi informado a Conta Corrente no Título a Receber!");
    lista->b_Boleto->Click();
    // The note is checked before the account, and the joined text keeps that order.
    EXPECT_EQ(inconsistencias(9910), QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal 4711 estiver Autorizada! | "
                                                   "Não foi informado a Conta Corrente no Título a Receber!"));
    // The list was read again: the title shows no slip.
    EXPECT_EQ(lista->Q_Titulo_Receber->FieldByName("GERADO").AsString(), QStringLiteral("Não"));
    EXPECT_TRUE(script.Done());
    // The "Gerado" button lists them.
    bool visto = false;
    // The form is opened by the cell's button further down. visto is set inside the drive, because
    // a click that opened nothing would otherwise run none of these checks.
    script.ExpectModal("F_Titulo_Receber_Inconsistencias", [&](Form& f) {
        visto = true;
        auto& t = static_cast<receivables::TF_Titulo_Receber_Inconsistencias&>(f);
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Detalhes Inconsistência"));
        EXPECT_FALSE(t.B_Novo->isVisibleTo(&t));
        EXPECT_FALSE(t.B_Grava->isVisibleTo(&t));
        EXPECT_TRUE(t.B_Sair->isVisibleTo(&t));
        // One row for each message recorded above, in the same order, so the second row is the
        // missing account.
        ASSERT_EQ(t.DBGrid_Inconsistencia->ViewRowCount(), 2);
        EXPECT_EQ(t.DBGrid_Inconsistencia->ViewText(1, "MENSAGEM"), QStringLiteral("Não foi informado a Conta Corrente no Título a Receber!"));
        t.B_Sair->Click();
    });
    EXPECT_TRUE(lista->view_TituloReceber->ClickCellButton(0, QStringLiteral("GERADO")));
    EXPECT_TRUE(visto);
}

// The demo's titles for the run, ticked as they stand: each gets its kind of inconsistency and
// the accounts not approved for slips end the run with the divergence report.
TEST_F(BoletoLista, TheDemoTitlesOfTheRunGetEveryKindOfInconsistency) {
    tituloreceberteste::pesquisaTodos(*lista, 1);
    // The demo's titles are found by key in the full search and not by position, so other demo
    // rows or another sorting do not disturb the choice.
    for (int r = 0; r < lista->view_TituloReceber->ViewRowCount(); ++r) {
        const qint64 chave = lista->view_TituloReceber->ViewValue(r, QStringLiteral("CHAVE")).toLongLong();
        if (chave >= 9751 && chave <= 9754) lista->view_TituloReceber->SetChecked(r, QStringLiteral("CHECK"), true);
    }
    espera("Confirma a geração dos boletos dos Títulos selecionados?", int(mrYes));
    // The divergence report comes first and the summary after it, so they are queued in that
    // order.
    script.ExpectModal("F_Preview", [](Form& f) { static_cast<velmo::TF_Preview&>(f).B_Sair->Click(); });
    // After the report, what became of the four titles, said to the clerk.
    espera("Não foi possível gerar o boleto de 4 títulos:");
    lista->b_Boleto->Click();
    EXPECT_TRUE(script.Done());
    // The expectation above gives just the first line of the summary. The full text is taken from
    // what the script has shown, and one typical part of each title's reason is looked for in it.
    const QString aviso = script.shown.back().text;
    for (const char* m : {"Não é permitido gerar boleto de títulos liquidados!", "Não foi informado a Conta Corrente no Título a Receber!",
                          "estiver Autorizada!", "espécie de cobrança 09750"})
        EXPECT_TRUE(aviso.contains(QString::fromUtf8(m))) << m << "\n" << aviso.toStdString();
    // The account number stands between blanks inside the quotes, as the message prints it. The
    // species code is left open because titles 9753 and 9754 differ in it.
    const QString semHomologacao = QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta \" 45120 \", espécie de "
                                                  "cobrança %1 e não será possível a emissão do boleto, por favor, contacte o "
                                                  "administrador do sistema!");
    const struct {
        qint64 titulo;
        QString mensagens;
    } casos[] = {
        {9751, QStringLiteral("Não é permitido gerar boleto de títulos liquidados!")},
        {9752, QStringLiteral("Não foi informado a Conta Corrente no Título a Receber!")},
        {9753, QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal 97531 estiver Autorizada! | ") + semHomologacao.arg("00001")},
        {9754, semHomologacao.arg("09750")},
    };
    // 9753 shows that reasons add up: it has both a note that is not authorised and a species
    // without approval. 9751, settled, gets that single reason.
    for (const auto& c : casos) EXPECT_EQ(inconsistencias(c.titulo), c.mensagens) << c.titulo;
}

// The run with the slip routines stood in for: a new slip is stored as the slip service would;
// the titles asked for, with the dialog's choices, are kept in order.
class CorridaBoletos : public BoletoLista {
protected:
    // Puts the five titles on one species and one account that is fully approved, so that neither
    // the approval warning nor the divergence report gets in the way. What is left to fail is what
    // a test asks for through falha.
    void SetUp() override {
        BoletoLista::SetUp();
        adminSql("UPDATE velmo_fin.titulo_receber SET id_especie_cobranca = 1, sequencial_conta_corrente = 4701 "
                 "WHERE sequencial_titulo_receber IN (9901, 9902, 9910, 9911, 9912)");
        adminSql("INSERT INTO velmo_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, homologado) VALUES (4701, 1, 1)");
        rotas = receivables::RotasBoletoTitulo::Padrao();
        rotas.GerarBoleto = [this](slips::TF_eDocImpressaoBoleto& s, const QString&, const QString& op, int opcao, const QDate& data,
                                   const QString& justificativa) {
            // The route is not told the title; it is in the selection table under key 10, where
            // the caller puts it, and is read back from there.
            const qint64 t = platform::db::Sql("SELECT NUMERO FROM VELMO.CLAUSULA_IN WHERE CHAVE = 10").Value().toLongLong();
            // Recorded before the failure check, so refused requests appear too. Each entry is
            // title, operation, option, date and reason. The last two go in with one arg call, so
            // a percent sign in the reason is not taken for a place to fill.
            pedidos << QStringLiteral("%1 %2 %3 %4 %5").arg(t).arg(op).arg(opcao).arg(data.toString("dd/MM/yyyy"), justificativa);
            // A failure throws before the insert, so a refused title is left without a stored slip
            // and "Gerado" must keep saying "Não".
            if (falha(t, s)) throw rtl::Exception(QStringLiteral("Conta sem carteira cadastrada."));
            platform::db::Sql("INSERT INTO VELMO_FIN.TITULO_RECEBER_BOLETO (SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, BOLETO_IMPRESSO, ORIGEM) "
                              "VALUES (CAST(:T AS numeric), 'boleto.pdf', CAST('x' AS bytea), 'M')",
                              {{"T", t}})
                .Exec();
            return true;
        };
        // Records printing of stored slips as the title followed by "V" for viewing or "I" for
        // printing, without touching a printer.
        rotas.ImprimeBoletoGerado = [this](slips::TF_eDocImpressaoBoleto&, qint64 t, bool visualizar) {
            reimpressos << QStringLiteral("%1 %2").arg(t).arg(visualizar ? "V" : "I");
            return true;
        };
        // The form keeps a pointer to the fixture's own member. The list is freed in TearDown,
        // before the member goes, and a test may still replace a single route in rotas after this
        // point.
        lista->Detalhe->RotasBoleto = &rotas;
    }
    // Searches everything of company 1 and then ticks the given keys. The search comes first
    // because it reads the rows anew. A missing key ends the helper early, and the test goes on
    // with fewer ticks and a recorded failure.
    void marca(std::initializer_list<qint64> chaves) {
        tituloreceberteste::pesquisaTodos(*lista, 1);
        for (qint64 c : chaves) {
            const int r = linha(c);
            ASSERT_GE(r, 0) << c;
            lista->view_TituloReceber->SetChecked(r, QStringLiteral("CHECK"), true);
        }
    }
    // Position of a title in the grid as it is sorted now, or -1 if it is not there. It has to be
    // asked again after sorting or searching.
    int linha(qint64 chave) const {
        for (int r = 0; r < lista->view_TituloReceber->ViewRowCount(); ++r)
            if (lista->view_TituloReceber->ViewValue(r, QStringLiteral("CHAVE")).toLongLong() == chave) return r;
        return -1;
    }
    // Reads the cell as shown to the clerk. The title must be in the grid, since linha's -1 is
    // passed on unchecked.
    QString gerado(qint64 chave) const { return lista->view_TituloReceber->ViewText(linha(chave), QStringLiteral("GERADO")); }
    // Decides for each title whether making its slip fails; by default none does. It also receives
    // the slip service, so that a test can set its state before failing.
    std::function<bool(qint64, slips::TF_eDocImpressaoBoleto&)> falha = [](qint64, slips::TF_eDocImpressaoBoleto&) { return false; };
    // Held by the fixture and not by the tests, because the form points to it for the whole test.
    receivables::RotasBoletoTitulo rotas;
    QStringList pedidos, reimpressos;
};

// The demo's authorised note 4122: its title's slip made from the list on a desktop without a
// program for PDFs (a server's virtual display): "Visualiza" shows the slip in the reports'
// preview, and "Gerado" then reads "Sim".
TEST_F(BoletoLista, TheDemoNotesSlipIsShownInThePreviewWhereTheDesktopHasNoProgramForIt) {
    aprovacoesDoDemo();
    const QVariant empresa =
        QString::fromStdString(valorSql("SELECT codigo_empresa FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 7401"));
    QStringList programas;
    const platform::os::Launcher salvo = platform::os::launcher();
    // Stands for a desktop where nothing can be started: it notes the program asked for and
    // reports failure. The launcher is shared by the whole program and this one refers to locals,
    // so the saved one has to be put back before the test ends.
    platform::os::launcher() = [&](const QString& programa, const QStringList&) {
        programas << programa;
        return false;
    };
    int paginas = 0;
    bool imagem = false;
    tituloreceberteste::pesquisaTitulo(*lista, empresa.toLongLong(), 7401);
    ASSERT_EQ(lista->view_TituloReceber->ViewRowCount(), 1);
    EXPECT_EQ(lista->view_TituloReceber->ViewText(0, QStringLiteral("GERADO")), QStringLiteral("Não"));
    lista->view_TituloReceber->SetChecked(0, QStringLiteral("CHECK"), true);
    espera("Confirma a geração do boleto do Título selecionado?", int(mrYes));
    // The warning and the preview are queued inside this drive, right before the press that raises
    // them, because they open on top of the dialog while it is still running.
    script.ExpectModal("F_Titulo_Receber_Novo_Detalhe_Boleto", [&](Form& f) {
        auto& b = static_cast<receivables::TF_Titulo_Receber_Novo_Detalhe_Boleto&>(f);
        b.mmJustificativa->SetText(QStringLiteral("Boleto da nota 4122"));
        script.Expect("MessageBox", QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!"), int(IDOK));
        script.ExpectModal("F_Preview", [&](Form& tela) {
            auto& p = static_cast<velmo::TF_Preview&>(tela);
            paginas = p.ppViewer1->TotalPaginas();
            const auto& folhas = p.ppViewer1->relatorio()->Paginas();
            // Checks that the page really carries a picture as its first item; a page count alone
            // would also accept an empty sheet. The tests before it keep an empty report from
            // being read.
            imagem = !folhas.empty() && !folhas.front().itens.empty() && !folhas.front().itens.front().imagem.isNull();
            p.B_Sair->Click();
        });
        b.B_Visualiza->Press();
        // A run of the list: the dialog closes itself once the title is done.
        EXPECT_FALSE(b.isVisible());
    });
    lista->b_Boleto->Click();
    platform::os::launcher() = salvo;
    EXPECT_TRUE(script.Done());
    // One attempt with the desktop's opener and no more: after its failure the slip goes to the
    // preview.
    EXPECT_EQ(programas, QStringList{QStringLiteral("xdg-open")});
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(imagem);
    // The column has changed from "Não", as read before the run, so the list was read again
    // afterwards.
    EXPECT_EQ(lista->view_TituloReceber->ViewText(0, QStringLiteral("GERADO")), QStringLiteral("Sim"));
}

// The demo's billed notes' titles show their species code in "Esp." beside the species they point
// at, and the national currency in "Moeda".
TEST_F(BoletoLista, TheDemoBilledTitlesShowTheirSpeciesCodeAndCurrency) {
    // The search is by company as well as by key, and these titles need not share one, so each
    // title's company is read first.
    for (const qint64 titulo : {qint64(7401), qint64(4701), qint64(4781)}) {
        SCOPED_TRACE(titulo);
        const QVariant empresa = QString::fromStdString(valorSql(
            "SELECT codigo_empresa FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = " + std::to_string(titulo)));
        tituloreceberteste::pesquisaTitulo(*lista, empresa.toLongLong(), titulo);
        ASSERT_EQ(lista->view_TituloReceber->ViewRowCount(), 1);
        EXPECT_EQ(lista->view_TituloReceber->ViewText(0, QStringLiteral("CODIGO_ESPECIE")), QStringLiteral("DM"));
        EXPECT_EQ(lista->view_TituloReceber->ViewText(0, QStringLiteral("CIFRA")), QStringLiteral("R$"));
    }
}

// "Imprime" of the same slip where no printer exists: the slip is stored and the run says that it
// did not print.
TEST_F(BoletoLista, TheDemoNotesSlipThatCannotBePrintedSaysSo) {
    aprovacoesDoDemo();
    const QVariant empresa =
        QString::fromStdString(valorSql("SELECT codigo_empresa FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 7401"));
    const platform::os::Launcher salvo = platform::os::launcher();
    // No program can be started, and that includes whatever would do the printing.
    platform::os::launcher() = [](const QString&, const QStringList&) { return false; };
    tituloreceberteste::pesquisaTitulo(*lista, empresa.toLongLong(), 7401);
    ASSERT_EQ(lista->view_TituloReceber->ViewRowCount(), 1);
    lista->view_TituloReceber->SetChecked(0, QStringLiteral("CHECK"), true);
    espera("Confirma a geração do boleto do Título selecionado?", int(mrYes));
    script.ExpectModal("F_Titulo_Receber_Novo_Detalhe_Boleto", [&](Form& f) {
        auto& b = static_cast<receivables::TF_Titulo_Receber_Novo_Detalhe_Boleto&>(f);
        b.mmJustificativa->SetText(QStringLiteral("Boleto da nota 4122"));
        script.Expect("MessageBox", QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!"), int(IDOK));
        // The slip is made and stored first and printed next, so the failure comes after storing.
        // The dialog closes even so, and the reason is left to the summary.
        b.B_Imprime->Press();
        // A run of the list: the dialog closes itself once the title is done.
        EXPECT_FALSE(b.isVisible());
        // After the dialog, the run's summary.
        espera("Não foi possível gerar o boleto de 1 título:");
    });
    lista->b_Boleto->Click();
    platform::os::launcher() = salvo;
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(script.shown.back().text.contains(
        QStringLiteral("Não foi possível imprimir o boleto gravado do título. Verifique a impressora e tente novamente.")))
        << script.shown.back().text.toStdString();
    // Stored, so the next run prints it again; "Gerado" keeps "Não" beside the title's inconsistency.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 7401"), "1");
    // The same text as in the summary is kept as the title's inconsistency. It outweighs the
    // stored slip in the column checked next, which shows "Não" although a slip exists.
    EXPECT_EQ(inconsistencias(7401),
              QStringLiteral("Não foi possível imprimir o boleto gravado do título. Verifique a impressora e tente novamente."));
    EXPECT_EQ(lista->view_TituloReceber->ViewText(0, QStringLiteral("GERADO")), QStringLiteral("Não"));
}

// The dialog is shown for the first new title only; its slip fails, the next new title still gets
// one with the same choices, stored slips are printed again the way chosen in the grid's order, and
// a settled one is refused. Afterwards the list shows "Sim" where a slip now exists.
TEST_F(CorridaBoletos, TheDialogOnceThenTheKeptChoicesForEveryTitleAfterAFailingOne) {
    boleto(9901);
    boleto(9902);
    boleto(9912);
    qint64 primeiro = 0;
    // Which of the two new titles comes first is not fixed by the test, so the failing one is
    // whichever is asked for first. It is remembered, and the other is worked out from it below.
    falha = [&](qint64 t, slips::TF_eDocImpressaoBoleto&) {
        if (!primeiro) primeiro = t;
        return t == primeiro;
    };
    // Three kinds in one run: 9910 and 9911 have no slip, 9901 and 9902 have one stored, and 9912
    // has one but is settled.
    marca({9910, 9911, 9901, 9902, 9912});
    // Stored slips are printed again in the order the clerk sorted the grid.
    lista->view_TituloReceber->SortBy({QStringLiteral("CHAVE")}, Qt::DescendingOrder);
    espera("Confirma a geração dos boletos dos Títulos selecionados?", int(mrYes));
    int dialogos = 0;
    // Three days ahead by the server's date, so that it can be told from a default of today in the
    // recorded requests.
    const QDate base = hojeNoServidor().addDays(3);
    // Queued once. A second dialog would meet no expectation, and the counter confirms that there
    // was exactly one.
    script.ExpectModal("F_Titulo_Receber_Novo_Detalhe_Boleto", [&](Form& f) {
        ++dialogos;
        auto& b = static_cast<receivables::TF_Titulo_Receber_Novo_Detalhe_Boleto&>(f);
        b.edtDataBase->SetDate(base);
        b.mmJustificativa->SetText(QStringLiteral("Boletos da lista do dia"));
        b.B_Imprime->Press();
        // A run of the list: the dialog closes itself once the title is done.
        EXPECT_FALSE(b.isVisible());
    });
    espera("Não foi possível gerar o boleto de 2 títulos:");
    lista->b_Boleto->Click();
    EXPECT_TRUE(script.Done());
    // The two failures in the summary are the first new title and the settled 9912. The other new
    // title and both reprints went through.
    EXPECT_EQ(dialogos, 1);
    ASSERT_TRUE(primeiro == 9910 || primeiro == 9911) << primeiro;
    const qint64 segundo = primeiro == 9910 ? 9911 : 9910;
    // What every request must end with: "I" for printing, option 0, the chosen date and the
    // reason. Finding it after both keys shows that the second title got the dialog's choices
    // without being asked.
    const QString escolhas = QStringLiteral(" I 0 ") + base.toString("dd/MM/yyyy") + QStringLiteral(" Boletos da lista do dia");
    EXPECT_EQ(pedidos, (QStringList{QString::number(primeiro) + escolhas, QString::number(segundo) + escolhas}));
    // The grid was sorted by key downwards, so 9902 is printed before 9901. Both are absent from
    // the requests above, which means that no new slip was made for them.
    EXPECT_EQ(reimpressos, (QStringList{QStringLiteral("9902 I"), QStringLiteral("9901 I")}));
    EXPECT_EQ(inconsistencias(primeiro), QStringLiteral("Conta sem carteira cadastrada."));
    EXPECT_EQ(inconsistencias(segundo), QString());
    EXPECT_EQ(inconsistencias(9912), QStringLiteral("Não é permitido gerar boleto de títulos liquidados!"));
    EXPECT_EQ(gerado(segundo), QStringLiteral("Sim"));
    EXPECT_EQ(gerado(primeiro), QStringLiteral("Não"));
}

// Stored slips printed again: one title's database error and another's failed reprint become their
// inconsistencies with their texts, and the run still prints the title after them.
TEST_F(CorridaBoletos, AReprintsDatabaseErrorOrFailureIsTheTitlesInconsistencyAndTheRunGoesOn) {
    for (qint64 t : {9901, 9902, 9910, 9911}) boleto(t);
    // Replaces the fixture's route for this test; the form sees it at once because it points to
    // rotas. The title is recorded before anything fails, so the list of reprints shows every
    // attempt.
    rotas.ImprimeBoletoGerado = [this](slips::TF_eDocImpressaoBoleto&, qint64 t, bool visualizar) {
        reimpressos << QStringLiteral("%1 %2").arg(t).arg(visualizar ? "V" : "I");
        // Raises a true database error through the connection, unlike 9910, which merely reports
        // false. The two ways of failing must lead to the same kind of result.
        if (t == 9902)
            platform::db::Sql("DO $x$ BEGIN RAISE EXCEPTION 'Carteira do banco bloqueada para reimpressão.'; END $x$").Exec();
        return t != 9910;
    };
    marca({9901, 9902, 9910, 9911});
    // Upwards by key, so 9901 is the one that shows the dialog, and the two failures stand before
    // 9911, which has to be reached in spite of them.
    lista->view_TituloReceber->SortBy({QStringLiteral("CHAVE")}, Qt::AscendingOrder);
    espera("Confirma a geração dos boletos dos Títulos selecionados?", int(mrYes));
    // The first title shows the dialog; the others are printed again with its choices.
    script.ExpectModal("F_Titulo_Receber_Novo_Detalhe_Boleto", [&](Form& f) {
        auto& b = static_cast<receivables::TF_Titulo_Receber_Novo_Detalhe_Boleto&>(f);
        b.mmJustificativa->SetText(QStringLiteral("Boletos da lista do dia"));
        b.B_Imprime->Press();
        // A run of the list: the dialog closes itself once the title is done.
        EXPECT_FALSE(b.isVisible());
    });
    espera("Carteira do banco bloqueada para reimpressão.");
    lista->b_Boleto->Click();
    EXPECT_TRUE(script.Done());
    // All four titles had a stored slip. The first, taken through the dialog, asks for a new one;
    // the other three are reprints, so there is one request and three entries below.
    EXPECT_EQ(pedidos.size(), 1);
    EXPECT_EQ(reimpressos, (QStringList{QStringLiteral("9902 I"), QStringLiteral("9910 I"), QStringLiteral("9911 I")}));
    EXPECT_EQ(inconsistencias(9901), QString());
    // The text raised in the database is recorded as it was written, without the server's
    // additions around it.
    EXPECT_EQ(inconsistencias(9902), QStringLiteral("Carteira do banco bloqueada para reimpressão."));
    // A route that returns false has no text of its own, so the standard message about the printer
    // is recorded.
    EXPECT_EQ(inconsistencias(9910),
              QStringLiteral("Não foi possível imprimir o boleto gravado do título. Verifique a impressora e tente novamente."));
    EXPECT_EQ(inconsistencias(9911), QString());
    EXPECT_EQ(gerado(9911), QStringLiteral("Sim"));
}

// A slip refused because the approved configuration changed ends the run with the divergence
// report in the preview.
TEST_F(CorridaBoletos, AChangedConfigurationEndsTheRunWithTheDivergenceReport) {
    falha = [&](qint64 t, slips::TF_eDocImpressaoBoleto& s) {
        s.VDivergenciaHomologacao = true;
        platform::db::Sql("INSERT INTO VELMO_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, "
                          "SEQUENCIAL_TITULO_RECEBER, CAMPO_ALTERADO, VALOR_ANTIGO, VALOR_NOVO) VALUES (4701, 1, CAST(:T AS numeric), "
                          "'Carteira', '09', '19')",
                          {{"T", t}})
            .Exec();
        return true;
    };
    marca({9910});
    espera("Confirma a geração do boleto do Título selecionado?", int(mrYes));
    script.ExpectModal("F_Titulo_Receber_Novo_Detalhe_Boleto", [&](Form& f) {
        auto& b = static_cast<receivables::TF_Titulo_Receber_Novo_Detalhe_Boleto&>(f);
        b.mmJustificativa->SetText(QStringLiteral("Boletos da lista do dia"));
        b.B_Imprime->Press();
        // A run of the list: the dialog closes itself once the title is done.
        EXPECT_FALSE(b.isVisible());
    });
    QString pagina;
    // Queued after the dialog and before the summary, the order in which the run shows them. The
    // text of the first page is copied because the report goes with the form.
    script.ExpectModal("F_Preview", [&](Form& f) {
        auto& p = static_cast<velmo::TF_Preview&>(f);
        pagina = p.ppViewer1->relatorio()->TextosDaPagina(0).join('\n');
        p.B_Sair->Click();
    });
    espera("Conta sem carteira cadastrada.");
    lista->b_Boleto->Click();
    EXPECT_TRUE(script.Done());
    // The flag set on the slip service has reached the detail form, and it is what calls for the
    // report at the end of the run.
    EXPECT_TRUE(lista->Detalhe->vErroHomologacao);
    EXPECT_TRUE(pagina.contains(QStringLiteral("Divergências Homologação Boleto"))) << pagina.toStdString();
    // The name of the changed field comes from the row inserted by falha, so the report shows this
    // run's divergence and not just its heading.
    EXPECT_TRUE(pagina.contains(QStringLiteral("Carteira"))) << pagina.toStdString();
    EXPECT_EQ(inconsistencias(9910), QStringLiteral("Conta sem carteira cadastrada."));
}

}  // namespace

// The load detail opened by the billing screen's closing action on the demo data: what it shows
// for a load, the checks of its save and of its header and weighing. Inside a transaction each
// test rolls back; the saves that commit run on a clone of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Demo.h"
#include "fixtures/Parametros.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "loads/U_Faturamento_Detalhe_Romaneio.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using billing::F_Faturamento;
using billing::TF_Faturamento;
using loads::TF_Faturamento_Detalhe_Romaneio;

namespace {

// The name under which the dialog script waits for the detail; fechaRomaneio and the freight test
// both pass it to ExpectModal.
const char kTela[] = "F_Faturamento_Detalhe_Romaneio";

// Ticks one load of today's list and presses "F&echamento"; `drive` works the detail while shown.
void fechaRomaneio(DialogScript& script, int romaneio, const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& drive) {
    // Opens the billing screen itself, so a caller has its data prepared before calling. A failed
    // ASSERT here leaves just this helper, not the calling test, which is why callers check again
    // afterwards that the detail was shown.
    velmo::executa_faturamento(0);
    ASSERT_TRUE(F_Faturamento.Assigned());
    TF_Faturamento& f = *F_Faturamento;
    // The three status filters are ticked together, so that the search below finds the load
    // whether it is still to be billed or already billed.
    for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
    auto& g = *f.cxGrid1DBTableView1;
    int linha = -1;
    for (int r = 0; r < g.ViewRowCount(); ++r)
        if (g.ViewValue(r, "SEQUENCIAL_ROMANEIO").toLongLong() == romaneio) linha = r;
    // linha keeps its -1 when the load is not listed. Stopping here avoids ticking a row that does
    // not exist and then waiting for a detail that cannot open.
    ASSERT_GE(linha, 0) << "load " << romaneio << " not in today's list";
    f.MarcaRomaneios(0);
    g.SetChecked(linha, "SELECAO_EDOC", true);
    // Registered before the press, because the detail is modal and runs inside Press(). By the
    // time this helper returns, `drive` has worked and closed the form, so callers may capture
    // their locals by reference. The cast is unchecked and relies on kTela naming this form class.
    script.ExpectModal(kTela, [drive](Form& t) { drive(static_cast<TF_Faturamento_Detalhe_Romaneio&>(t)); });
    f.b_fechamento->Press();
}

// Leaves without saving: the tick of the load in the list is a change of its row, so closing asks.
// Left without saving: asked only when the clerk changed the load row (the list's tick that
// opened the detail is no change of the load's).
void sai(DialogScript& script, TF_Faturamento_Detalhe_Romaneio& t, bool alterado = false) {
    // The question is announced before B_Sair is pressed, since it comes up during the press. It
    // is answered with No, so the changed row is not written and later cases find the load as it
    // was.
    if (alterado) script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), int(mrNo));
    t.B_Sair->Press();
    EXPECT_TRUE(script.Done());
}

// Compares the Base role, which Qt uses as the background of text entry widgets; the panels' own
// colour is not looked at.
bool corDe(QWidget* w, const QColor& c) { return w->palette().color(QPalette::Base) == c; }

// Makes the load detail available to the closing action and gives the case tables two ways to
// prepare data. sql and funcionario are public because the table lambdas get the fixture as a
// plain reference and call them from outside the class.
class DetalheTela : public billingtest::BibliotecaFaturamento {
public:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        loads::RegistraDetalheRomaneio();
    }
    // Undone in the reverse order of SetUp. The registry is not part of the fixture, so a
    // registration left behind would still be there for the next test in the same process.
    void TearDown() override {
        ScreenRegistry::Unregister(velmo::telas::kDetalheRomaneio);
        BibliotecaFaturamento::TearDown();
    }
    void sql(const std::string& s) { db().exec(QString::fromStdString(s)); }
    // The test's own user as an employee with these permission columns.
    void funcionario(int ganchos, int pallets) {
        // The user may already be an employee. The conflict on username then changes just the two
        // permission columns and leaves that row's code and name alone; otherwise code 9901 is
        // inserted.
        db().exec("INSERT INTO velmo_rh.funcionario (codigo_funcionario, nome, username, permite_inf_qtde_ganchos_roman, "
                  "permite_inf_qtde_pallet_roman) VALUES (9901, 'Usuário do Teste', :u, :g, :p) "
                  "ON CONFLICT (username) DO UPDATE SET permite_inf_qtde_ganchos_roman = :g, permite_inf_qtde_pallet_roman = :p",
                  {{"u", velmo::RetornaUsuario()}, {"g", ganchos}, {"p", pallets}});
    }
};

}  // namespace

// Table test of what the detail shows on opening. For each case `prepara` changes the data before
// the billing screen opens and `confere` looks at the detail while it is shown. The form is then
// left without the save question, so values filled in at show must not count as a change by the
// clerk.
TEST_F(DetalheTela, ShowFollowsTheLoadItsCustomersAndTheSettings) {
    struct Caso {
        const char* nome;
        int romaneio;
        std::function<void(DetalheTela&)> prepara;
        std::function<void(TF_Faturamento_Detalhe_Romaneio&)> confere;
    };
    const std::vector<Caso> casos = {
        {"a load without invoices is editable, with plate masks", demo::RomaneioApto, [](auto&) {},
         [](TF_Faturamento_Detalhe_Romaneio& t) {
             // The load has no container row here, which is why Panel5 is expected hidden further
             // down; the container case below is its counterpart.
             for (Panel* p : {t.Panel1, t.Panel2}) EXPECT_TRUE(p->isEnabled()) << p->objectName().toStdString();
             // "aaa 0n00" is what MascaraEdicao makes of the plate mask "lll 9a99". startsWith
             // leaves open what follows it, such as a semicolon and the blank character that Qt
             // allows at the end of an input mask.
             EXPECT_TRUE(t.PLACA_VEICULO->inputMask().startsWith(QStringLiteral("aaa 0n00"))) << t.PLACA_VEICULO->inputMask().toStdString();
             EXPECT_TRUE(corDe(t.DBEdit6, clWindow()));
             EXPECT_FALSE(t.Panel5->isVisibleTo(&t));
             EXPECT_EQ(t.btnEncerrar->text(), QStringLiteral("&Reabrir Romaneio"));  // its seal is filled
         }},
        {"a load with invoices locks its panels in the menu colour", demo::RomaneioFaturado,
         [](auto& d) { d.sql("INSERT INTO velmo_ven.container (id_container, sequencial_pedido, numero_container) "
                             "SELECT 9901, MIN(sequencial_pedido), 'MSKU1234565' FROM velmo_ven.pedido WHERE sequencial_romaneio = 9"); },
         [](TF_Faturamento_Detalhe_Romaneio& t) {
             // The setup hangs the container on the lowest-numbered order of load 9, because a
             // container belongs to an order and not to the load. The edits are checked by colour
             // as well, since the lock has to be visible to the clerk.
             for (Panel* p : {t.Panel1, t.Panel2, t.Panel5}) EXPECT_FALSE(p->isEnabled()) << p->objectName().toStdString();
             for (QWidget* w : std::initializer_list<QWidget*>{t.DBEdit6, t.DBEdit2, t.NUMERO_CONTAINER, t.PLACA_VEICULO})
                 EXPECT_TRUE(corDe(w, clMenu())) << w->objectName().toStdString();
         }},
        {"a foreign customer removes the plate masks", demo::RomaneioApto,
         [](auto& d) { d.sql("UPDATE velmo_ven.entidade SET tipo_entidade = 'E' WHERE id_entidade IN (SELECT c.id_entidade FROM "
                             "velmo_fin.cliente c JOIN velmo_ven.pedido p ON p.codigo_cliente = c.codigo_cliente WHERE p.sequencial_romaneio = 1)"); },
         [](TF_Faturamento_Detalhe_Romaneio& t) {
             // The setup follows order, customer and entity and marks the customers of load 1 as
             // type 'E'. The three plate edits lose their masks together, the two trailer plates
             // included.
             for (DBEdit* e : {t.PLACA_VEICULO, t.DBEditPlacaCarreta, t.DBEditPlacaCarreta2}) EXPECT_TRUE(e->inputMask().isEmpty());
             EXPECT_TRUE(t.v_pedido_exportacao);
         }},
        {"a company outside Brazil removes the plate masks", demo::RomaneioApto,
         [](auto& d) { d.sql("UPDATE velmo_fis.pais SET codigo_pais = 595 WHERE id_pais = 1"); },
         [](TF_Faturamento_Detalhe_Romaneio& t) {
             // The customers stay as they are and just the country row changes, so this reaches
             // the same v_pedido_exportacao by the second way.
             EXPECT_TRUE(t.PLACA_VEICULO->inputMask().isEmpty());
             EXPECT_TRUE(t.v_pedido_exportacao);
         }},
        {"a container fills the number and shows its panel", demo::RomaneioApto,
         [](auto& d) { d.sql("INSERT INTO velmo_ven.container (id_container, sequencial_pedido, numero_container) VALUES (9901, 101, 'MSKU1234565')"); },
         [](TF_Faturamento_Detalhe_Romaneio& t) {
             // isVisibleTo(&t) asks whether the panel would show inside the form, so the answer
             // does not depend on whether the form itself is on screen.
             EXPECT_TRUE(t.Panel5->isVisibleTo(&t));
             EXPECT_EQ(t.NUMERO_CONTAINER->Text(), QStringLiteral("MSKU1234565"));
         }},
        {"the carrier's manifest settings show the transport tab (no bulk items)", demo::RomaneioApto,
         [](auto& d) { d.sql("UPDATE velmo_ven.item_pedido SET modo_embarque = 'L' WHERE sequencial_pedido IN (101, 102, 103)"); },
         [](TF_Faturamento_Detalhe_Romaneio& t) {
             // The setup turns the items of the orders 101 to 103 to mode 'L', so that no bulk
             // items influence the tabs. The height is compared to the exact pixel: a change to
             // the form's layout has to be followed here.
             EXPECT_TRUE(t.tbsTransporte->TabVisible());
             EXPECT_TRUE(t.PageControl1->isVisibleTo(&t));
             EXPECT_EQ(t.PageControl1->ActivePage(), t.tbsTransporte);
             EXPECT_EQ(t.height(), 770);
         }},
        {"a carrier without them hides it (no bulk items)", demo::RomaneioApto,
         [](auto& d) {
             // Takes the automatic manifest from carrier 1. The items are changed as in the case
             // before, so the carrier's setting is the one difference between the two.
             d.sql("UPDATE velmo_ven.transportadora SET gera_mdfe_automatico = 0 WHERE sequencial_transportadora = 1");
             d.sql("UPDATE velmo_ven.item_pedido SET modo_embarque = 'L' WHERE sequencial_pedido IN (101, 102, 103)");
         },
         [](TF_Faturamento_Detalhe_Romaneio& t) {
             // With the tab gone the page control around it must go too, or an empty frame would
             // stay on the form.
             EXPECT_FALSE(t.tbsTransporte->TabVisible());
             EXPECT_FALSE(t.PageControl1->isVisibleTo(&t));
         }},
        {"unless the company's own carrier has them", demo::RomaneioApto,
         [](auto& d) {
             // Carrier 1 loses the setting as in the case before. Carrier 2 gets it together with
             // the company's own cgc, and that match is what makes it the company's carrier and
             // brings the tab back.
             d.sql("UPDATE velmo_ven.transportadora SET gera_mdfe_automatico = 0 WHERE sequencial_transportadora = 1");
             d.sql("UPDATE velmo_ven.transportadora SET gera_mdfe_automatico = 1, cgc = (SELECT cgc FROM velmo_fis.empresa "
                   "WHERE codigo_empresa = 1) WHERE sequencial_transportadora = 2");
         },
         [](TF_Faturamento_Detalhe_Romaneio& t) { EXPECT_TRUE(t.tbsTransporte->TabVisible()); }},
        {"a carrier that issues transport documents shows the CT-e order", demo::RomaneioApto,
         [](auto& d) { d.sql("UPDATE velmo_ven.transportadora SET gerar_conhecimento_transporte = 1 WHERE sequencial_transportadora = 1"); },
         [](TF_Faturamento_Detalhe_Romaneio& t) {
             EXPECT_TRUE(t.edtPedidoCTe->isVisibleTo(&t));
             EXPECT_EQ(t.lkTransportadora->Description()->text(), QStringLiteral("Transportadora Rodo Sul Ltda"));
         }},
        {"one that does not hides it", demo::RomaneioApto, [](auto&) {},
         [](TF_Faturamento_Detalhe_Romaneio& t) { EXPECT_FALSE(t.edtPedidoCTe->isVisibleTo(&t)); }},
        {"the transport tab takes the company's defaults", demo::RomaneioApto,
         [](auto& d) {
             // Both settings are needed: one gives the cargo type itself, the other switches on
             // the filling of the postal code. The load's two columns are emptied next, so that
             // what the test reads can only have been filled in at show.
             d.sql(parametros::vendas({{"tipo_carga", "03"}, {"preencher_cep_automaticamente", 1}}, demo::Empresa));
             d.sql("UPDATE velmo_ven.romaneio SET tipo_carga = NULL, cep_final = NULL WHERE sequencial_romaneio = 1");
         },
         [](TF_Faturamento_Detalhe_Romaneio& t) {
             // Read from the screen's dataset and not from the table, because the defaults are in
             // the row being edited and nothing has been saved.
             auto& r = *F_Faturamento->Q_Romaneio;
             EXPECT_EQ(r.FieldByName("TIPO_CARGA").AsString(), QStringLiteral("03"));
             // The expected code is that of the customer whose order comes first by
             // ordem_carregamento. It is queried rather than written down, so the test still holds
             // if the demo customer's address changes.
             EXPECT_EQ(r.FieldByName("CEP_FINAL").AsString(),
                       velmo::DataModule_Library->Database1->scalar("SELECT c.cep FROM velmo_fin.cliente c JOIN velmo_ven.pedido p ON p.codigo_cliente = "
                                                  "c.codigo_cliente WHERE p.sequencial_romaneio = 1 ORDER BY p.ordem_carregamento LIMIT 1").toString());
             EXPECT_EQ(t.cmbTipoCarga->currentText(), QStringLiteral("03 - Frigorificada"));
         }},
        {"hooks allowed, pallets not", demo::RomaneioApto, [](auto& d) { d.funcionario(1, 0); },
         [](TF_Faturamento_Detalhe_Romaneio& t) {
             // This case and the next are mirror images: 1 and 0 here, 0 and 1 there. An edit that
             // followed the other one's permission column would fail in both.
             EXPECT_TRUE(t.DBEditGanchos->isEnabled());
             EXPECT_FALSE(t.DBEdit5->isEnabled());
         }},
        {"pallets allowed, hooks not", demo::RomaneioApto, [](auto& d) { d.funcionario(0, 1); },
         [](TF_Faturamento_Detalhe_Romaneio& t) {
             EXPECT_FALSE(t.DBEditGanchos->isEnabled());
             EXPECT_TRUE(t.DBEdit5->isEnabled());
         }},
        {"the later topics' tabs stay hidden (no bulk items)", demo::RomaneioApto, [](auto& d) { d.sql("UPDATE velmo_ven.item_pedido SET modo_embarque = 'L' WHERE sequencial_pedido IN (101, 102, 103)"); },
         [](TF_Faturamento_Detalhe_Romaneio& t) {
             // The tabs are named one by one so that a failure tells which of them showed. The
             // freight tab is in the list of hidden ones too, because this closing does not run in
             // freight mode.
             for (TabSheet* a : {t.TabPedidoSemLeitor, t.TabPedidoSemLeitorDastrova, t.TabSheet2, t.TabSheet3, t.TabFreteAutomatico,
                                 t.TabExpedicaoArmazem, t.tabRemessaFormacaoLote, t.tabRemessaContaOrdem})
                 EXPECT_FALSE(a->TabVisible()) << a->objectName().toStdString();
             EXPECT_FALSE(t.TBS_frete->TabVisible());
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case changes demo rows the next one relies on. Rolling back to the savepoint undoes
        // them without ending the test's transaction; setting the same name again in the next
        // round simply puts a newer savepoint in front.
        executaSql("SAVEPOINT caso");
        c.prepara(*this);
        // Set from inside the detail. Without it a press that opened nothing would leave the
        // checks of the case unrun.
        bool mostrou = false;
        fechaRomaneio(script, c.romaneio, [&](TF_Faturamento_Detalhe_Romaneio& t) {
            mostrou = true;
            EXPECT_EQ(t.windowTitle(), QStringLiteral("Detalhes Romaneio"));
            EXPECT_EQ(t.DBEditRomaneio->Text(), QString::number(c.romaneio));
            // The open detail is reachable through two holders, the global one of its unit and the
            // member of the billing screen. Both must point to this form while it is open, and
            // both must be empty after it closes.
            EXPECT_EQ(loads::F_Faturamento_Detalhe_Romaneio.get(), &t);
            EXPECT_EQ(F_Faturamento->F_Faturamento_Detalhe_Romaneio.get(), &t);
            c.confere(t);
            sai(script, t);
        });
        EXPECT_TRUE(mostrou);
        EXPECT_TRUE(script.Done());
        EXPECT_FALSE(loads::F_Faturamento_Detalhe_Romaneio.Assigned());
        EXPECT_FALSE(F_Faturamento->F_Faturamento_Detalhe_Romaneio.Assigned());
        // Frees the billing screen before the rollback, so that the next case starts with a new
        // one on its own data instead of rows loaded for this case.
        F_Faturamento->Free();
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

// A seal typed longer than its column stops at the column's 60 characters, as the clerk types it.
TEST_F(DetalheTela, ATextFieldTakesNoMoreThanItsColumnHolds) {
    fechaRomaneio(script, demo::RomaneioApto, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        // The focus is set first and moved on after typing, because leaving the edit is what hands
        // its text to the field. Of the 300 digits typed, 60 must remain both in the edit and in
        // NUMERO_LACRE.
        t.SetActiveControl(t.DBEdit6);
        t.DBEdit6->TypeText(QString(300, QLatin1Char('7')));
        t.SetActiveControl(t.DBHorarioLacre);
        EXPECT_EQ(t.DBEdit6->text(), QString(60, QLatin1Char('7')));
        EXPECT_EQ(F_Faturamento->Q_Romaneio->FieldByName("NUMERO_LACRE").AsString(), QString(60, QLatin1Char('7')));
        sai(script, t, true);
    });
    EXPECT_TRUE(script.Done());
}

// In each case `prepara` sets the company and the load, `altera` empties one value in the open
// detail, and the save must then show one message and stop. A null `texto` stands for the freight
// message shared by the last three cases.
TEST_F(DetalheTela, SaveRefusalsAbortBeforeTheRowIsPosted) {
    struct Caso {
        const char* nome;
        std::function<void(DetalheTela&)> prepara;
        std::function<void(TF_Faturamento_Detalhe_Romaneio&)> altera;
        const char* kind;
        const char* texto;
    };
    // Shared by the cases for driver, vehicle and carrier, as the message names the three together
    // whichever is missing. The line breaks are single \r characters and belong to the compared
    // text.
    const QString emitente = QStringLiteral(
        "Atenção!\rO Frete deste Romaneio está configurado como \"Emitente \"\r"
        "Neste caso, os campos, Motorista, Veículo e Transportadora são Obrigatórios. Verifique!");
    // Clears the field in the dataset and not through its edit, so no exit check of the edit runs
    // before the save. The lambda keeps just the pointer, which is fine for the string literals
    // passed to it.
    auto limpa = [](const char* c) {
        return [c](TF_Faturamento_Detalhe_Romaneio&) { F_Faturamento->Q_Romaneio->FieldByName(c).Clear(); };
    };
    // A company of the trip-monitoring layout "T" and a load with a route.
    auto rota = [](DetalheTela& d) {
        // The two conditions go together: the layout of the company and a stored route on the
        // load. The route cases then empty the carrier or the driver by typing, as the clerk
        // would.
        d.sql(parametros::vendas("layout_integracao", "T", demo::Empresa));
        d.sql("UPDATE velmo_ven.romaneio SET polyline_roteirizador = 'abc' WHERE sequencial_romaneio = 1");
    };
    const std::vector<Caso> casos = {
        {"route without carrier",
         rota,
         [](TF_Faturamento_Detalhe_Romaneio& t) { t.DBEdit2->TypeText(QString()); }, "MessageDlg",
         "Atenção! É Necessário selecionar a Transportadora para a utilização do Monitoramento de Viagens Trafegus!"},
        {"route without driver",
         rota,
         [](TF_Faturamento_Detalhe_Romaneio& t) { t.DBEdit8->TypeText(QString()); }, "MessageDlg",
         "Atenção! É Necessário selecionar o Motorista para a utilização do Monitoramento de Viagens Trafegus!"},
        {"freight check without driver", [](auto& d) { d.sql(parametros::vendas("validar_tipo_frete_romaneio", 1, demo::Empresa)); },
         limpa("CODIGO_MOTORISTA"), "MessageBox", nullptr},
        {"freight check without vehicle", [](auto& d) { d.sql(parametros::vendas("validar_tipo_frete_romaneio", 1, demo::Empresa)); },
         limpa("CODIGO_VEICULO"), "MessageBox", nullptr},
        {"freight check without carrier", [](auto& d) { d.sql(parametros::vendas("validar_tipo_frete_romaneio", 1, demo::Empresa)); },
         limpa("SEQUENCIAL_TRANSPORTADORA"), "MessageBox", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        c.prepara(*this);
        fechaRomaneio(script, demo::RomaneioApto, [&](TF_Faturamento_Detalhe_Romaneio& t) {
            c.altera(t);
            // Counts the dialogs shown so far, the opening of the detail among them, so that the
            // check after the save proves exactly one more.
            const size_t antes = script.shown.size();
            script.Expect(c.kind, c.texto ? QString::fromUtf8(c.texto) : emitente, int(mrOk));
            // Opening the detail and changing the value may have run statements of their own.
            // Clearing the log right before the press makes the count of 0 speak for the save
            // alone.
            db().log().clear();
            t.B_Grava->Press();
            EXPECT_TRUE(script.Done());
            ASSERT_EQ(script.shown.size(), antes + 1);
            if (!c.texto) EXPECT_EQ(script.shown.back().caption, QStringLiteral("Atenção"));
            EXPECT_EQ(db().log().count(), 0) << "nothing is sent";
            // Still editing means the row was not posted: the clerk can correct the value and save
            // again. It is also why leaving afterwards asks about the changed data.
            EXPECT_TRUE(F_Faturamento->Q_Romaneio->Editing());
            EXPECT_TRUE(t.isVisible());
            sai(script, t, true);
        });
        EXPECT_TRUE(script.Done());
        F_Faturamento->Free();
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

// Follows the choice of freight mode when the load is closed with the freight setting on; the
// refusal for a transfer is exercised in the next test. No savepoint is needed between cases,
// since each writes both columns it depends on.
TEST_F(DetalheTela, ClosingChecksTheSlaughterTransferAndTheFreightModeOfTheLoad) {
    struct Caso {
        const char* nome;
        int modalidade;
        int cobraFrete;
        bool frete;
    };
    // Modality 0 gives freight mode even with no order charging freight, and 9 refuses it even
    // with one. Modality 3 is decided by the orders, so it appears twice.
    const Caso casos[] = {
        {"modality 0", 0, 0, true},
        {"modality 3 without an order that charges freight", 3, 0, false},
        {"modality 3 with one", 3, 1, true},
        {"modality 9", 9, 1, false},
    };
    sql(parametros::vendas("fechamento_frete_faturamento", 1, demo::Empresa));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sql("UPDATE velmo_ven.romaneio SET codigo_modalidade_frete = " + std::to_string(c.modalidade) + " WHERE sequencial_romaneio = 1");
        // One order of the load is enough for the modality 3 case; the others keep their own
        // value.
        sql("UPDATE velmo_ven.pedido SET cobrar_frete_venda = " + std::to_string(c.cobraFrete) + " WHERE sequencial_pedido = 102");
        // Starts as the opposite of the expected value, so the comparison after closing fails if
        // the detail never opened and nothing was read.
        bool freteNaTela = !c.frete;
        fechaRomaneio(script, demo::RomaneioApto, [&](TF_Faturamento_Detalhe_Romaneio& t) {
            freteNaTela = F_Faturamento->frete;
            EXPECT_EQ(t.TBS_frete->TabVisible(), c.frete);
            // The freight tab and Panel2 take turns: where one shows, the other is hidden.
            EXPECT_EQ(t.Panel2->isVisibleTo(&t), !c.frete);
            sai(script, t);
        });
        EXPECT_EQ(freteNaTela, c.frete);
        EXPECT_TRUE(script.Done());
        F_Faturamento->Free();
    }
}

TEST_F(DetalheTela, PublicChecksOfTheBillingScreen) {
    velmo::executa_faturamento(0);
    TF_Faturamento& f = *F_Faturamento;
    // The answer turns on the orders of the load asked for. Charging freight on order 103 changes
    // it for this load, while yesterday's load stays at false.
    EXPECT_FALSE(f.cobrarFreteCliente(demo::RomaneioApto));
    sql("UPDATE velmo_ven.pedido SET cobrar_frete_venda = 1 WHERE sequencial_pedido = 103");
    EXPECT_TRUE(f.cobrarFreteCliente(demo::RomaneioApto));
    EXPECT_FALSE(f.cobrarFreteCliente(demo::RomaneioAptoOntem));

    EXPECT_FALSE(f.RomaneioOrdemTransferenciaAbate(demo::RomaneioApto));
    // A load without a transfer order is let through silently; the message belongs to the refusal.
    EXPECT_TRUE(script.shown.empty());
    // transf_romaneio = 1 ties the transfer order to load 1, which is all the refusal below needs.
    sql("INSERT INTO velmo_pcp.ordem_transferencia (id_ordem_transferencia, transf_romaneio) VALUES (1, 1)");
    script.Expect("MessageDlg",
                  QStringLiteral("Operação Não Permitida, Romaneio Fechado Automaticamente através do processo Ordem de Transferência Abate"),
                  int(mrOk));
    EXPECT_TRUE(f.RomaneioOrdemTransferenciaAbate(demo::RomaneioApto));
    EXPECT_EQ(script.shown.back().icon, QStringLiteral("information"));

    // The closing action stops there: the detail does not open.
    for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
    // Ticks the load by hand instead of through fechaRomaneio, because that helper waits for the
    // detail to open and here it must not.
    f.MarcaRomaneios(0);
    auto& g = *f.cxGrid1DBTableView1;
    for (int r = 0; r < g.ViewRowCount(); ++r)
        if (g.ViewValue(r, "SEQUENCIAL_ROMANEIO").toLongLong() == demo::RomaneioApto) g.SetChecked(r, "SELECAO_EDOC", true);
    // Gives just the first words of the message that was checked in full above.
    script.Expect("MessageDlg", QStringLiteral("Operação Não Permitida"), int(mrOk));
    f.b_fechamento->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.shown.back().kind, QStringLiteral("MessageDlg"));
}

namespace {

// Runs an exit as leaving the edit does: true when it ended normally.
bool sai(QObject* edit, const std::function<void()>& saida) { return Application::Instance().Dispatch(edit, saida); }

}  // namespace

TEST_F(DetalheTela, HeaderExitsCheckVehicleCrewAndProduct) {
    // Vehicle 2 gets driver 32 and no deliverer, a driver other than the 31 already on the load,
    // so the two can be told apart below.
    sql("INSERT INTO velmo_ven.parametro_equipamento (codigo_equipamento, codigo_motorista) VALUES (2, 32) "
        "ON CONFLICT (codigo_equipamento) DO UPDATE SET codigo_motorista = 32, codigo_entregador = NULL");
    sql("UPDATE velmo_fro.equipamento SET ativo_inativo = 'I' WHERE codigo_equipamento = 3");
    fechaRomaneio(script, demo::RomaneioApto, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        auto& rom = *F_Faturamento->Q_Romaneio;
        // Runs the vehicle lookup as the exit of its edit. False means the check stopped the exit,
        // which keeps the clerk in the field.
        auto veiculo = [&] { return sai(t.DBEdit7, [&] { t.lkVeiculo->Check(); }); };
        // Unchanged: nothing is read (the load has a driver, so no crew either).
        db().log().clear();
        EXPECT_TRUE(veiculo());
        EXPECT_EQ(db().log().count(), 0);

        struct Caso {
            const char* nome;
            const char* codigo;
            const char* mensagem;  // null: accepted
        };
        const Caso recusas[] = {
            {"unknown vehicle", "999", "Atenção! Veículo não localizado. Verifique!"},
            {"inactive vehicle", "3", "Atenção! Veículo encontra-se Inativo no sistema. Verifique!"},
        };
        for (const Caso& c : recusas) {
            SCOPED_TRACE(c.nome);
            t.DBEdit7->TypeText(QString::fromLatin1(c.codigo));
            script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
            EXPECT_FALSE(veiculo());
            EXPECT_TRUE(script.Done());
            // A refused code stays in the field for the clerk to correct. The product lookup
            // further down behaves differently and empties its field.
            EXPECT_EQ(rom.FieldByName("CODIGO_VEICULO").AsString(), QString::fromLatin1(c.codigo));
        }
        // A driver present keeps the crew; with driver and deliverer empty the vehicle's own comes.
        t.DBEdit7->TypeText(QStringLiteral("2"));
        // Vehicle 2 has its own driver 32, yet 31 stays because the load already had one. The load
        // capacity is taken from the vehicle all the same.
        EXPECT_TRUE(veiculo());
        EXPECT_EQ(rom.FieldByName("CODIGO_MOTORISTA").AsInteger(), 31);
        EXPECT_EQ(rom.FieldByName("CAPACIDADE_CARGA").AsFloat(), 27000.0);
        rom.FieldByName("CODIGO_MOTORISTA").Clear();
        rom.FieldByName("CODIGO_ENTREGADOR").Clear();
        // The detour over vehicle 1 is needed: an unchanged vehicle reads nothing, as checked at
        // the start, so typing 2 again straight away would not bring in its crew.
        t.DBEdit7->TypeText(QStringLiteral("1"));
        EXPECT_TRUE(veiculo());
        t.DBEdit7->TypeText(QStringLiteral("2"));
        EXPECT_TRUE(veiculo());
        EXPECT_EQ(rom.FieldByName("CODIGO_MOTORISTA").AsInteger(), 32);
        EXPECT_EQ(rom.FieldByName("MOTORISTA_NOME").AsString(), QStringLiteral("Marcos Vinícius Oliveira"));
        EXPECT_EQ(t.DBEdit8->Text(), QStringLiteral("32"));

        // The predominant product: an unknown code leaves nothing; a known one its description.
        t.DBEProdPredominante->TypeText(QStringLiteral("99999"));
        script.Expect("MessageDlg", QStringLiteral("Produto não encontrado. Por favor, verifique!"), int(mrOk));
        EXPECT_FALSE(sai(t.DBEProdPredominante, [&] { t.lkProduto->Check(); }));
        // Code, description and both labels are cleared together, so nothing of an earlier product
        // stays beside an unknown code. The NCM label shows a dash when empty, the GTIN label
        // nothing.
        EXPECT_TRUE(rom.FieldByName("CODIGO_PRODUTO").IsNull());
        EXPECT_TRUE(rom.FieldByName("DESC_PRODUTO").IsNull());
        EXPECT_EQ(t.lblNCM->text(), QStringLiteral("-"));
        EXPECT_TRUE(t.lblGTIN->text().isEmpty());
        t.DBEProdPredominante->TypeText(QStringLiteral("1001"));
        EXPECT_TRUE(sai(t.DBEProdPredominante, [&] { t.lkProduto->Check(); }));
        EXPECT_EQ(rom.FieldByName("DESC_PRODUTO").AsString(), QStringLiteral("Alcatra Bovina Resfriada"));
        // The product is stored twice, under the code typed (1001) and under its internal number
        // (1).
        EXPECT_EQ(rom.FieldByName("SQ_PRODUTO_PREDOMINANTE").AsInteger(), 1);

        // With pallet control on, typing a pallet quantity is refused.
        rom.FieldByName("ATIVAR_CONTROLE_PALLET").SetValue(1);
        // The handler takes the key by reference and refuses it by setting it to 0, so the digit
        // never reaches the edit. It is called directly because the key itself is what has to be
        // looked at.
        QChar tecla(u'5');
        script.Expect("MessageDlg", QStringLiteral("Atenção! O controle de pallet está ativo"), int(mrOk));
        t.DBEdit5KeyPress(t.DBEdit5, tecla);
        EXPECT_EQ(tecla, QChar(0));
        sai(script, t, true);
    });
    EXPECT_TRUE(script.Done());
}

TEST_F(DetalheTela, WeighingSearchPlateMatchAndARefusedWeighingIsNeverSaved) {
    // A load still open (no seal), so that its weighing can be chosen.
    sql("UPDATE velmo_ven.romaneio SET data_saida = velmo.sysdate() WHERE sequencial_romaneio = 4");
    // The five weighings below belong to this category, marked as one that billing checks.
    sql("INSERT INTO velmo_pec.categoria_pesagem (id_categoria_pesagem, confere_faturamento) VALUES (901, 1)");
    // Ids: 9001 fit; 9002 eight days old; 9003 cancelled; 9004 without tare; 9005 fit but without a plate.
    sql("INSERT INTO velmo_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, data_criacao, cancelado, tara, placa, uf_placa, "
        "peso_bruto, data_peso_bruto, peso_liquido) VALUES "
        "(9001, 1, 901, velmo.sysdate() - INTERVAL '1 day', 0, 9000, 'ABC-1234', 'SC', 15000, "
        " (SELECT data_saida FROM velmo_ven.romaneio WHERE sequencial_romaneio = 4), 6000), "
        "(9002, 1, 901, velmo.sysdate() - INTERVAL '8 days', 0, 9000, 'ABC-1234', 'SC', NULL, NULL, NULL), "
        "(9003, 1, 901, velmo.sysdate(), 1, 9000, 'ABC-1234', 'SC', NULL, NULL, NULL), "
        "(9004, 1, 901, velmo.sysdate(), 0, 0, 'ABC-1234', 'SC', NULL, NULL, NULL), "
        "(9005, 1, 901, velmo.sysdate(), 0, 9000, NULL, NULL, NULL, NULL, NULL)");
    // The latest gross weighing of the plate, however the plate is written.
    for (const char* placa : {"ABC-1234", "ABC 1234", "ABC1234"}) {
        SCOPED_TRACE(placa);
        // Just the load's spelling changes; the weighing keeps "ABC-1234". The match therefore has
        // to ignore the dash and the space.
        sql(std::string("UPDATE velmo_ven.romaneio SET placa_veiculo = '") + placa + "' WHERE sequencial_romaneio = 4");
        fechaRomaneio(script, demo::RomaneioSemLacre, [&](TF_Faturamento_Detalhe_Romaneio& t) {
            ASSERT_FALSE(t.Q_Pesagem->IsEmpty());
            // 15000 gross less 9000 tare gives 6000. Of the weighings inserted above, 9001 is the
            // one with a gross weight, so this figure identifies it.
            EXPECT_EQ(t.Q_Pesagem->FieldByName("PESO_LIQUIDO").AsFloat(), 6000.0);
            sai(script, t);
        });
        F_Faturamento->Free();
    }
    fechaRomaneio(script, demo::RomaneioSemLacre, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        auto& rom = *F_Faturamento->Q_Romaneio;
        // The search lists only the fit weighings of the last seven days.
        std::set<long long> listadas;
        // The search opens as a second modal on top of the detail and is cancelled, so no weighing
        // is taken over; the list is read before that.
        script.ExpectModal("F_PesquisaGlobal5", [&](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(f);
            for (int r = 0; r < p.DBGrid1->ViewRowCount(); ++r) listadas.insert(p.DBGrid1->ViewValue(r, "Pesagem").toLongLong());
            p.B_Cancela->Press();
        });
        t.btn_pesagem->Press();
        EXPECT_TRUE(listadas.count(9001));
        // Each of the three breaks one rule: 9002 is eight days old where seven are allowed, 9003
        // is cancelled, 9004 has a tare of 0.
        for (long long fora : {9002, 9003, 9004}) EXPECT_FALSE(listadas.count(fora)) << fora;

        // Types the id and runs the edit's exit handler, returning false when the weighing was
        // refused.
        auto pesagem = [&](const char* id) {
            t.DBEdit13->TypeText(QString::fromLatin1(id));
            return sai(t.DBEdit13, [&] { t.DBEdit13Exit(t.DBEdit13); });
        };
        // A weighing the check refuses is told and stops the exit; saving stops again.
        script.Expect("MessageDlg", QStringLiteral("Esta Pesagem está cancelada!"), int(mrOk));
        EXPECT_FALSE(pesagem("9003"));
        EXPECT_TRUE(script.Done());
        db().log().clear();
        // Expected a second time on purpose: the refused id is still in the field, and the save
        // has to check it again instead of relying on the exit.
        script.Expect("MessageDlg", QStringLiteral("Esta Pesagem está cancelada!"), int(mrOk));
        t.B_Grava->Press();
        EXPECT_TRUE(script.Done());
        // The save may read the weighing in order to check it, so the log need not be empty as in
        // the refusals above. The text search also catches a SELECT with FOR UPDATE, so the load
        // must not even be locked.
        EXPECT_EQ(db().log().statements().end(),
                  std::find_if(db().log().statements().begin(), db().log().statements().end(),
                               [](const QString& s) { return s.contains(QLatin1String("UPDATE"), Qt::CaseInsensitive); }));
        EXPECT_TRUE(t.isVisible());
        EXPECT_TRUE(rom.Editing());
        // A fit weighing without a plate is not found.
        script.Expect("MessageDlg", QStringLiteral("Id da Pesagem não localizado! Verifique as Pesagens efetuadas no Balanção!"), int(mrOk));
        // The weighing exists and passes the other conditions, but it has no plate to take over,
        // so it is answered like an unknown id.
        EXPECT_FALSE(pesagem("9005"));
        // A fit one copies its plate and state and locks both.
        rom.FieldByName("PLACA_VEICULO").Clear();
        // The plate was emptied just before, so "ABC-1234" can only come from the weighing; the
        // load's last spelling was "ABC1234". Both edits are locked afterwards so that plate and
        // weighing cannot drift apart.
        EXPECT_TRUE(pesagem("9001"));
        EXPECT_EQ(rom.FieldByName("PLACA_VEICULO").AsString(), QStringLiteral("ABC-1234"));
        EXPECT_EQ(rom.FieldByName("UF_PLACA").AsString(), QStringLiteral("SC"));
        EXPECT_FALSE(t.PLACA_VEICULO->isEnabled());
        EXPECT_FALSE(t.DBCB_UF->isEnabled());
        sai(script, t, true);
    });
    EXPECT_TRUE(script.Done());
}

// Opens the detail by Ctrl+T, where the billing screen works on its current row and not on ticked
// ones. After closing, the billing button and its menu item must follow the quantities of the
// load's items.
TEST_F(DetalheTela, FreightActionOpensTheDetailInFreightModeAndSetsTheBillingButton) {
    struct Caso {
        const char* nome;
        const char* itens;  // the load's items while the detail is open
        bool faturavel;
    };
    // The order matters: the second case sets the three quantities to 0 and no savepoint brings
    // them back. The first writes a column onto itself and so changes nothing.
    const Caso casos[] = {
        {"items with quantities", "UPDATE velmo_ven.item_pedido SET quantidade_faturar = quantidade_faturar", true},
        {"no item with a quantity",
         "UPDATE velmo_ven.item_pedido SET quantidade_peso = 0, quantidade_expedido = 0, quantidade_faturar = 0 "
         "WHERE sequencial_pedido IN (SELECT sequencial_pedido FROM velmo_ven.pedido WHERE sequencial_romaneio = 1)",
         false},
    };
    // A load without a freight rate: showing it calculates and stores nothing.
    sql("UPDATE velmo_ven.romaneio SET valor_frete_tabela = NULL WHERE sequencial_romaneio = 1");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        velmo::executa_faturamento(0);
        TF_Faturamento& f = *F_Faturamento;
        for (auto* b : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) b->SetChecked(true);
        // Puts the cursor on the load, which takes the place of the tick the closing action needs.
        ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioApto));
        bool freteNaTela = false;
        script.ExpectModal(kTela, [&](Form& tela) {
            auto& t = static_cast<TF_Faturamento_Detalhe_Romaneio&>(tela);
            // Both flags are read while the detail is open, because `frete` is expected to be
            // false again once it has closed.
            freteNaTela = f.frete && !f.grava_romaneio;
            EXPECT_TRUE(t.TBS_frete->TabVisible());
            EXPECT_FALSE(t.GroupBox4->isVisibleTo(&t));
            // The items are changed while the detail is open, so the state of the button checked
            // later must be worked out after closing and not taken from the opening.
            sql(c.itens);
            // Without a freight rate the load's freight is set to 0 at show: leaving asks.
            sai(script, t);
        });
        f.PressKey(Qt::Key_T, Qt::ControlModifier);
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(freteNaTela);
        EXPECT_FALSE(f.frete);
        EXPECT_EQ(f.b_faturar->isEnabled(), c.faturavel);
        EXPECT_EQ(f.Faturar1->isEnabled(), c.faturavel);
        EXPECT_FALSE(loads::F_Faturamento_Detalhe_Romaneio.Assigned());
        f.Free();
    }
}

// Both functions are static and work on text alone, so the test needs neither the fixture nor a
// database.
TEST(DetalheMascara, PlateAndContainerMasksBecomeTheEditsNotation) {
    // PR and SP give the mask with a space after the letters. An empty or unknown state still gets
    // a mask, the same one without the space.
    const struct {
        const char* uf;
        const char* mascara;
    } placas[] = {{"PR", "lll 9a99"}, {"SP", "lll 9a99"}, {"", "lll9a99"}, {"XX", "lll9a99"}};
    for (const auto& p : placas) {
        SCOPED_TRACE(p.uf);
        EXPECT_EQ(TF_Faturamento_Detalhe_Romaneio::RetornaMascaraPlaca(QString::fromLatin1(p.uf)), QString::fromLatin1(p.mascara));
    }
    // The characters must be translated in one pass: 9 becomes 0 while 0 becomes 9, and l becomes
    // a while a becomes n, so replacing one after the other would change some twice. Traced, "lll
    // 9a99" gives "aaa 0n00". Spaces and dashes stay, and what follows the first semicolon is
    // dropped, as in "LLLL 000000-0;1;_".
    const struct {
        const char* de;
        const char* para;
    } mascaras[] = {{"lll 9a99", "aaa 0n00"}, {"LLLL 000000-0;1;_", "AAAA 999999-9"}, {"AaCc", "NnXx"}};
    // The digits swap because the notations are opposed: in the source 0 demands a digit and 9
    // allows one, in Qt's input masks 9 demands it and 0 allows it. Upper and lower case letters
    // keep that same difference, as "AaCc" to "NnXx" shows.
    for (const auto& m : mascaras) {
        SCOPED_TRACE(m.de);
        EXPECT_EQ(TF_Faturamento_Detalhe_Romaneio::MascaraEdicao(QString::fromLatin1(m.de)), QString::fromLatin1(m.para));
    }
}

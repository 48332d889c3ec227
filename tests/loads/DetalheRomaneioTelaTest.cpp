// The load detail opened by the billing screen's closing action on the demo data: what it shows
// for a load, the checks of its save and of its header and weighing. Inside a transaction each
// test rolls back; the saves that commit run on a clone of their own.
#include <gtest/gtest.h>

#include <functional>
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

const char kTela[] = "F_Faturamento_Detalhe_Romaneio";

// Ticks one load of today's list and presses "F&echamento"; `drive` works the detail while shown.
void fechaRomaneio(DialogScript& script, int romaneio, const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& drive) {
    velmo::executa_faturamento(0);
    ASSERT_TRUE(F_Faturamento.Assigned());
    TF_Faturamento& f = *F_Faturamento;
    for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
    auto& g = *f.cxGrid1DBTableView1;
    int linha = -1;
    for (int r = 0; r < g.ViewRowCount(); ++r)
        if (g.ViewValue(r, "SEQUENCIAL_ROMANEIO").toLongLong() == romaneio) linha = r;
    ASSERT_GE(linha, 0) << "load " << romaneio << " not in today's list";
    f.MarcaRomaneios(0);
    g.SetChecked(linha, "SELECAO_EDOC", true);
    script.ExpectModal(kTela, [drive](Form& t) { drive(static_cast<TF_Faturamento_Detalhe_Romaneio&>(t)); });
    f.b_fechamento->Press();
}

// Leaves without saving: the tick of the load in the list is a change of its row, so closing asks.
void sai(DialogScript& script, TF_Faturamento_Detalhe_Romaneio& t) {
    script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), int(mrNo));
    t.B_Sair->Press();
}

bool corDe(QWidget* w, const QColor& c) { return w->palette().color(QPalette::Base) == c; }

class DetalheTela : public billingtest::BibliotecaFaturamento {
public:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        loads::RegistraDetalheRomaneio();
    }
    void TearDown() override {
        ScreenRegistry::Unregister(velmo::telas::kDetalheRomaneio);
        BibliotecaFaturamento::TearDown();
    }
    void sql(const std::string& s) { db().exec(QString::fromStdString(s)); }
    // The test's own user as an employee with these permission columns.
    void funcionario(int ganchos, int pallets) {
        db().exec("INSERT INTO velmo_rh.funcionario (codigo_funcionario, nome, username, permite_inf_qtde_ganchos_roman, "
                  "permite_inf_qtde_pallet_roman) VALUES (9901, 'Usuário do Teste', :u, :g, :p) "
                  "ON CONFLICT (username) DO UPDATE SET permite_inf_qtde_ganchos_roman = :g, permite_inf_qtde_pallet_roman = :p",
                  {{"u", velmo::RetornaUsuario()}, {"g", ganchos}, {"p", pallets}});
    }
};

}  // namespace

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
             for (Panel* p : {t.Panel1, t.Panel2}) EXPECT_TRUE(p->isEnabled()) << p->objectName().toStdString();
             EXPECT_FALSE(t.PLACA_VEICULO->inputMask().isEmpty());
             EXPECT_TRUE(corDe(t.DBEdit6, clWindow()));
             EXPECT_FALSE(t.Panel5->isVisibleTo(&t));
             EXPECT_EQ(t.btnEncerrar->text(), QStringLiteral("&Reabrir Romaneio"));  // its seal is filled
         }},
        {"a load with invoices locks its panels in the menu colour", demo::RomaneioFaturado,
         [](auto& d) { d.sql("INSERT INTO velmo_ven.container (id_container, sequencial_pedido, numero_container) "
                             "SELECT 9901, MIN(sequencial_pedido), 'MSKU1234565' FROM velmo_ven.pedido WHERE sequencial_romaneio = 9"); },
         [](TF_Faturamento_Detalhe_Romaneio& t) {
             for (Panel* p : {t.Panel1, t.Panel2, t.Panel5}) EXPECT_FALSE(p->isEnabled()) << p->objectName().toStdString();
             for (QWidget* w : std::initializer_list<QWidget*>{t.DBEdit6, t.DBEdit2, t.NUMERO_CONTAINER, t.PLACA_VEICULO})
                 EXPECT_TRUE(corDe(w, clMenu())) << w->objectName().toStdString();
         }},
        {"a foreign customer removes the plate masks", demo::RomaneioApto,
         [](auto& d) { d.sql("UPDATE velmo_ven.entidade SET tipo_entidade = 'E' WHERE id_entidade IN (SELECT c.id_entidade FROM "
                             "velmo_fin.cliente c JOIN velmo_ven.pedido p ON p.codigo_cliente = c.codigo_cliente WHERE p.sequencial_romaneio = 1)"); },
         [](TF_Faturamento_Detalhe_Romaneio& t) {
             for (DBEdit* e : {t.PLACA_VEICULO, t.DBEditPlacaCarreta, t.DBEditPlacaCarreta2}) EXPECT_TRUE(e->inputMask().isEmpty());
             EXPECT_TRUE(t.v_pedido_exportacao);
         }},
        {"a company outside Brazil removes the plate masks", demo::RomaneioApto,
         [](auto& d) { d.sql("UPDATE velmo_fis.pais SET codigo_pais = 595 WHERE id_pais = 1"); },
         [](TF_Faturamento_Detalhe_Romaneio& t) {
             EXPECT_TRUE(t.PLACA_VEICULO->inputMask().isEmpty());
             EXPECT_TRUE(t.v_pedido_exportacao);
         }},
        {"a container fills the number and shows its panel", demo::RomaneioApto,
         [](auto& d) { d.sql("INSERT INTO velmo_ven.container (id_container, sequencial_pedido, numero_container) VALUES (9901, 101, 'MSKU1234565')"); },
         [](TF_Faturamento_Detalhe_Romaneio& t) {
             EXPECT_TRUE(t.Panel5->isVisibleTo(&t));
             EXPECT_EQ(t.NUMERO_CONTAINER->Text(), QStringLiteral("MSKU1234565"));
         }},
        {"the carrier's manifest settings show the transport tab", demo::RomaneioApto, [](auto&) {},
         [](TF_Faturamento_Detalhe_Romaneio& t) {
             EXPECT_TRUE(t.tbsTransporte->TabVisible());
             EXPECT_TRUE(t.PageControl1->isVisibleTo(&t));
             EXPECT_EQ(t.PageControl1->ActivePage(), t.tbsTransporte);
             EXPECT_EQ(t.height(), 770);
         }},
        {"a carrier without them hides it", demo::RomaneioApto,
         [](auto& d) { d.sql("UPDATE velmo_ven.transportadora SET gera_mdfe_automatico = 0 WHERE sequencial_transportadora = 1"); },
         [](TF_Faturamento_Detalhe_Romaneio& t) {
             EXPECT_FALSE(t.tbsTransporte->TabVisible());
             EXPECT_FALSE(t.PageControl1->isVisibleTo(&t));
         }},
        {"unless the company's own carrier has them", demo::RomaneioApto,
         [](auto& d) {
             d.sql("UPDATE velmo_ven.transportadora SET gera_mdfe_automatico = 0 WHERE sequencial_transportadora = 1");
             d.sql("UPDATE velmo_ven.transportadora SET gera_mdfe_automatico = 1, cgc = (SELECT cgc FROM velmo_fis.empresa "
                   "WHERE codigo_empresa = 1) WHERE sequencial_transportadora = 2");
         },
         [](TF_Faturamento_Detalhe_Romaneio& t) { EXPECT_TRUE(t.tbsTransporte->TabVisible()); }},
        {"hooks allowed, pallets not", demo::RomaneioApto, [](auto& d) { d.funcionario(1, 0); },
         [](TF_Faturamento_Detalhe_Romaneio& t) {
             EXPECT_TRUE(t.DBEditGanchos->isEnabled());
             EXPECT_FALSE(t.DBEdit5->isEnabled());
         }},
        {"pallets allowed, hooks not", demo::RomaneioApto, [](auto& d) { d.funcionario(0, 1); },
         [](TF_Faturamento_Detalhe_Romaneio& t) {
             EXPECT_FALSE(t.DBEditGanchos->isEnabled());
             EXPECT_TRUE(t.DBEdit5->isEnabled());
         }},
        {"the later topics' tabs stay hidden", demo::RomaneioApto, [](auto&) {},
         [](TF_Faturamento_Detalhe_Romaneio& t) {
             for (TabSheet* a : {t.TabPedidoSemLeitor, t.TabPedidoSemLeitorDastrova, t.TabSheet2, t.TabSheet3, t.TabFreteAutomatico,
                                 t.TabExpedicaoArmazem, t.tabRemessaFormacaoLote, t.tabRemessaContaOrdem})
                 EXPECT_FALSE(a->TabVisible()) << a->objectName().toStdString();
             EXPECT_FALSE(t.TBS_frete->TabVisible());
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("SAVEPOINT caso");
        c.prepara(*this);
        bool mostrou = false;
        fechaRomaneio(script, c.romaneio, [&](TF_Faturamento_Detalhe_Romaneio& t) {
            mostrou = true;
            EXPECT_EQ(t.windowTitle(), QStringLiteral("Detalhes Romaneio"));
            EXPECT_EQ(t.DBEditRomaneio->Text(), QString::number(c.romaneio));
            EXPECT_EQ(loads::F_Faturamento_Detalhe_Romaneio.get(), &t);
            EXPECT_EQ(F_Faturamento->F_Faturamento_Detalhe_Romaneio.get(), &t);
            c.confere(t);
            sai(script, t);
        });
        EXPECT_TRUE(mostrou);
        EXPECT_TRUE(script.Done());
        EXPECT_FALSE(loads::F_Faturamento_Detalhe_Romaneio.Assigned());
        EXPECT_FALSE(F_Faturamento->F_Faturamento_Detalhe_Romaneio.Assigned());
        F_Faturamento->Free();
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(DetalheTela, SaveRefusalsAbortBeforeTheRowIsPosted) {
    struct Caso {
        const char* nome;
        std::function<void(DetalheTela&)> prepara;
        std::function<void(TF_Faturamento_Detalhe_Romaneio&)> altera;
        const char* kind;
        const char* texto;
    };
    const QString emitente = QStringLiteral(
        "Atenção!\rO Frete deste Romaneio está configurado como \"Emitente \"\r"
        "Neste caso, os campos, Motorista, Veículo e Transportadora são Obrigatórios. Verifique!");
    auto limpa = [](const char* c) {
        return [c](TF_Faturamento_Detalhe_Romaneio&) { F_Faturamento->Q_Romaneio->FieldByName(c).Clear(); };
    };
    // A company of the trip-monitoring layout "T" and a load with a route.
    auto rota = [](DetalheTela& d) {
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
            const size_t antes = script.shown.size();
            script.Expect(c.kind, c.texto ? QString::fromUtf8(c.texto) : emitente, int(mrOk));
            db().log().clear();
            t.B_Grava->Press();
            EXPECT_TRUE(script.Done());
            ASSERT_EQ(script.shown.size(), antes + 1);
            if (!c.texto) EXPECT_EQ(script.shown.back().caption, QStringLiteral("Atenção"));
            EXPECT_EQ(db().log().count(), 0) << "nothing is sent";
            EXPECT_TRUE(F_Faturamento->Q_Romaneio->Editing());
            EXPECT_TRUE(t.isVisible());
            sai(script, t);
        });
        EXPECT_TRUE(script.Done());
        F_Faturamento->Free();
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(DetalheTela, ClosingChecksTheSlaughterTransferAndTheFreightModeOfTheLoad) {
    struct Caso {
        const char* nome;
        int modalidade;
        int cobraFrete;
        bool frete;
    };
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
        sql("UPDATE velmo_ven.pedido SET cobrar_frete_venda = " + std::to_string(c.cobraFrete) + " WHERE sequencial_pedido = 102");
        bool freteNaTela = !c.frete;
        fechaRomaneio(script, demo::RomaneioApto, [&](TF_Faturamento_Detalhe_Romaneio& t) {
            freteNaTela = F_Faturamento->frete;
            EXPECT_EQ(t.TBS_frete->TabVisible(), c.frete);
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
    EXPECT_FALSE(f.cobrarFreteCliente(demo::RomaneioApto));
    sql("UPDATE velmo_ven.pedido SET cobrar_frete_venda = 1 WHERE sequencial_pedido = 103");
    EXPECT_TRUE(f.cobrarFreteCliente(demo::RomaneioApto));
    EXPECT_FALSE(f.cobrarFreteCliente(demo::RomaneioAptoOntem));

    EXPECT_FALSE(f.RomaneioOrdemTransferenciaAbate(demo::RomaneioApto));
    EXPECT_TRUE(script.shown.empty());
    sql("INSERT INTO velmo_pcp.ordem_transferencia (id_ordem_transferencia, transf_romaneio) VALUES (1, 1)");
    script.Expect("MessageDlg",
                  QStringLiteral("Operação Não Permitida, Romaneio Fechado Automaticamente através do processo Ordem de Transferência Abate"),
                  int(mrOk));
    EXPECT_TRUE(f.RomaneioOrdemTransferenciaAbate(demo::RomaneioApto));
    EXPECT_EQ(script.shown.back().icon, QStringLiteral("information"));

    // The closing action stops there: the detail does not open.
    for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
    f.MarcaRomaneios(0);
    auto& g = *f.cxGrid1DBTableView1;
    for (int r = 0; r < g.ViewRowCount(); ++r)
        if (g.ViewValue(r, "SEQUENCIAL_ROMANEIO").toLongLong() == demo::RomaneioApto) g.SetChecked(r, "SELECAO_EDOC", true);
    script.Expect("MessageDlg", QStringLiteral("Operação Não Permitida"), int(mrOk));
    f.b_fechamento->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.shown.back().kind, QStringLiteral("MessageDlg"));
}

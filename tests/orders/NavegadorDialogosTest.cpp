// The order browser's load, move and cancel buttons and dialogs, on a clone of the demo data
// (moves and cancellations commit): today's orders 7001 to 7006 of the plant.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "frame/U_Telas.h"
#include "loads/U_AdicionaPedidoRomaneio.h"
#include "orders/U_CheckoutCartao.h"
#include "orders/consulta/U_DigitacaoPedidoCancelamento.h"
#include "orders/consulta/U_DigitacaoPedidoMover.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using orders::TF_DigitacaoPedido;

namespace {

const char kDados[] = R"SQL(
INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos, cancelar_pedido, permite_gerar_rom_tela_pedido)
VALUES (9836, 'VELMO_LOGIN', 'Navegador', 1, 1, 1);
INSERT INTO velmo.empresas_permitidas (usuario, codigo_empresa) VALUES ('VELMO_LOGIN', 1), ('VELMO_LOGIN', 2)
  ON CONFLICT DO NOTHING;
DELETE FROM velmo.empresas_permitidas WHERE usuario = 'VELMO_LOGIN' AND codigo_empresa IN (3, 4, 22);
)SQL";

// The checkout as the dialog sees it: each call recorded, each answer from a table.
struct CheckoutDoNavegador : orders::CheckoutCartao {
    static inline std::vector<QString> chamadas;
    static inline std::map<QString, QString> respostas;
    static inline QString json;
    QString responde(const char* nome, QString& retorno) {
        chamadas.push_back(QString::fromLatin1(nome));
        retorno = json;
        auto i = respostas.find(QString::fromLatin1(nome));
        return i == respostas.end() ? QStringLiteral("OK") : i->second;
    }
    QString CriarLinkPagamento(const QString&, QString& r) override { return responde("Criar", r); }
    QString ConsultarPagamentoIDLink(const QString&, QString& r) override { return responde("Consultar", r); }
    QString CancelarTransacao(const QString&, QString& r) override { return responde("Cancelar", r); }
    QString ExcluirLinkPagamento(const QString&, QString& r) override { return responde("Excluir", r); }
    QString AtualizarLinkPagamento(const QString&, QString& r) override { return responde("Atualizar", r); }
    QString ConsultarLinkPagamento(const QString&, QString& r) override { return responde("ConsultarLink", r); }
    QString ConsultarPagamentoCheckoutOrderNumber(const QString&, QString& r) override { return responde("ConsultarOrderNumber", r); }
    QString CapturarTransacao(const QString&, QString& r) override { return responde("Capturar", r); }
};

class NavegadorDialogos : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        adminSql(kDados);
        orders::RegistraConsultaPedido();
        CheckoutDoNavegador::chamadas.clear();
        CheckoutDoNavegador::respostas.clear();
        CheckoutDoNavegador::json = QStringLiteral("{\"orderNumber\": \"ON-77\"}");
        orders::RegistraCieloCheckout([] { return std::make_unique<CheckoutDoNavegador>(); });
    }
    void TearDown() override {
        orders::RegistraCieloCheckout(nullptr);
        if (tela) tela->Free();
        BibliotecaClonada::TearDown();
    }
    TF_DigitacaoPedido& abre() {
        tela = Form::Create<TF_DigitacaoPedido>(nullptr);
        tela->Show();
        tela->B_Localiza->Click();
        return *tela;
    }
    void focaPedido(int pedido) {
        auto& g = *tela->grd_Pedido;
        for (int i = 0; i < g.ViewRowCount(); ++i)
            if (g.Value(g.RecordOfViewRow(i), "SEQUENCIAL_PEDIDO").toInt() == pedido) {
                g.FocusViewRow(i);
                tela->MainTable->Locate("SEQUENCIAL_PEDIDO", pedido);
                return;
            }
        ADD_FAILURE() << "order " << pedido << " not listed";
    }
    static bool clica(SpeedButton* b) {
        try {
            b->Click();
        } catch (const rtl::EAbort&) {
            return false;
        }
        return true;
    }
    QString valor(const std::string& sql) { return db().scalar(QString::fromStdString(sql)).toString(); }
    TF_DigitacaoPedido* tela = nullptr;
};

}  // namespace

// ---- loads ------------------------------------------------------------------------------------

TEST_F(NavegadorDialogos, WithoutTheRightTheSelectionTableIsNotTouched) {
    adminSql("UPDATE velmo_rh.funcionario SET permite_gerar_rom_tela_pedido = 0 WHERE username = 'VELMO_LOGIN'");
    auto& t = abre();
    db().exec("INSERT INTO velmo.clausula_in (chave, numero) VALUES (2, 555)");
    script.Expect("MessageDlg", "Atenção! Usuário sem permissão para gerar romaneio! Verifique!", mrOk);
    EXPECT_FALSE(clica(t.B_Carregamento));
    EXPECT_EQ(valor("SELECT string_agg(CAST(numero AS text), ',') FROM velmo.clausula_in WHERE chave = 2"), "555");
}

TEST_F(NavegadorDialogos, AListRestrictsTheLoadDialogToItsOrdersAnEmptyOneDoesNot) {
    auto& t = abre();
    t.grd_Pedido->SetColumnFilter("view_PedidoSITUACAO_PED", {"Pendente", "Aprovado"});
    QString sql;
    script.ExpectModal("F_AdicionaPedidoRomaneio", [&sql](Form& d) {
        sql = static_cast<loads::TF_AdicionaPedidoRomaneio&>(d).Q_Pedidos->SqlText();
        d.SetModalResult(mrCancel);
    });
    EXPECT_TRUE(clica(t.B_Carregamento));
    EXPECT_TRUE(sql.contains("EXISTS (SELECT 1 FROM VELMO.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = P.SEQUENCIAL_PEDIDO)"));
    EXPECT_EQ(valor("SELECT string_agg(CAST(numero AS text), ',' ORDER BY numero) FROM velmo.clausula_in WHERE chave = 2"), "7002,7003");
    EXPECT_TRUE(t.isEnabled());

    t.Word_Search->setText("999999");
    t.Word_SearchChange(t.Word_Search);
    t.B_Localiza->Click();
    ASSERT_TRUE(t.MainTable->IsEmpty());
    script.ExpectModal("F_AdicionaPedidoRomaneio", [&sql](Form& d) {
        sql = static_cast<loads::TF_AdicionaPedidoRomaneio&>(d).Q_Pedidos->SqlText();
        d.SetModalResult(mrCancel);
    });
    EXPECT_TRUE(clica(t.B_Carregamento));
    EXPECT_TRUE(sql.contains("/*FILTRO_PEDIDOS*/"));
    EXPECT_EQ(valor("SELECT count(*) FROM velmo.clausula_in WHERE chave = 2"), "0");
}

// ---- move ---------------------------------------------------------------------------------------

TEST_F(NavegadorDialogos, AnOrderOnALoadOpenOrCancelledIsNotMoved) {
    adminSql("UPDATE velmo_ven.pedido SET sequencial_romaneio = 1 WHERE sequencial_pedido = 7004");
    auto& t = abre();
    struct Caso {
        int pedido;
        const char* mensagem;
    };
    const Caso casos[] = {
        {7004, "Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio 1! Por favor verifique."},
        {7001, "Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor verifique."},
    };
    for (const Caso& c : casos) {
        focaPedido(c.pedido);
        script.Expect("MessageDlg", c.mensagem, mrOk);
        clica(t.B_MoverPedido);
    }
    adminSql("UPDATE velmo_ven.pedido SET sequencial_romaneio = NULL WHERE sequencial_pedido = 7004");
    t.B_Localiza->Click();
    focaPedido(7004);
    script.Expect("MessageDlg", "Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor verifique.", mrOk);
    clica(t.B_MoverPedido);
}

TEST_F(NavegadorDialogos, MovesAnOrderToAnAllowedCompanyAndUndoesItWhole) {
    auto& t = abre();
    focaPedido(7002);
    QStringList destinos;
    script.ExpectModal("F_DigitacaoPedidoMover", [&](Form& f) {
        auto& d = static_cast<orders::TF_DigitacaoPedidoMover&>(f);
        destinos = d.ComboEmpresa->Items();
        EXPECT_EQ(d.txtPedido->text(), "37002");
        EXPECT_TRUE(d.ComboEmpresa->isEnabled());
        script.Expect("MessageDlg", "O Pedido 37002 será cancelado na Empresa 1 e será movido para a Empresa 2. Confirma a operação?", mrYes);
        d.B_Confirmar->Click();
    });
    EXPECT_TRUE(clica(t.B_MoverPedido));
    ASSERT_EQ(destinos.size(), 1) << "neither the own company nor companies 3 and 4, not allowed";
    EXPECT_TRUE(destinos[0].startsWith("( 02) ")) << destinos[0].toStdString();
    EXPECT_EQ(valor("SELECT situacao || '/' || sequencial_motivo_cancelamento FROM velmo_ven.pedido WHERE sequencial_pedido = 7002"), "C/1");
    const QString copia = valor("SELECT sequencial_pedido FROM velmo_ven.pedido WHERE numero_pedido = 37002 AND codigo_empresa = 2");
    ASSERT_FALSE(copia.isEmpty());
    EXPECT_EQ(valor("SELECT codigo_empresa_movido || '/' || situacao_movido || '/' || (SELECT count(*) FROM velmo_ven.item_pedido i "
                    "WHERE i.sequencial_pedido = p.sequencial_pedido) FROM velmo_ven.pedido p WHERE sequencial_pedido = " + copia.toStdString()),
              "1/A/1");

    // From its origin the number cannot move again.
    t.ComboCampo->Choose(TF_DigitacaoPedido::NumeroPedido);
    t.Word_Search->setText("37002");
    t.Word_SearchChange(t.Word_Search);
    adminSql("UPDATE velmo_ven.pedido SET situacao = 'A' WHERE sequencial_pedido = 7002");
    t.B_Localiza->Click();
    focaPedido(7002);
    script.Expect("MessageDlg",
                  "Atenção, este pedido foi movido da Empresa 1 para a empresa 2. Desfaça a movimentação inicial para que seja possível movê-lo para outra empresa.",
                  mrOk);
    EXPECT_FALSE(clica(t.B_MoverPedido));
    adminSql("UPDATE velmo_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = 7002");

    // The copy goes back: the source missing refuses all of it, present it takes all of it.
    t.ComboEmpresa->Choose(1);  // company 2
    t.Word_Search->setText("37002");
    t.Word_SearchChange(t.Word_Search);
    t.B_Localiza->Click();
    focaPedido(copia.toInt());
    ASSERT_EQ(t.B_MoverPedido->text(), "Desfazer &Mover");
    adminSql("UPDATE velmo_ven.pedido SET numero_pedido = 99937002 WHERE sequencial_pedido = 7002");
    const auto desfaz = [&](bool sucesso) {
        script.ExpectModal("F_DigitacaoPedidoMover", [&, sucesso](Form& f) {
            auto& d = static_cast<orders::TF_DigitacaoPedidoMover&>(f);
            EXPECT_FALSE(d.ComboEmpresa->isEnabled());
            EXPECT_EQ(d.EmpresaEscolhida(), 1);
            script.Expect("MessageDlg", "O Pedido 37002 será excluído na Empresa 2 e será reativado para a Empresa 1. Confirma a operação?", mrYes);
            if (!sucesso) script.Expect("MessageDlg", "Atenção! Pedido de origem não encontrado. Nada foi desfeito.", mrOk);
            try {
                d.B_Confirmar->Click();
            } catch (const rtl::EAbort&) {
                d.SetModalResult(mrCancel);
            }
        });
        EXPECT_TRUE(clica(t.B_MoverPedido));
    };
    desfaz(false);
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_pedido = " + copia.toStdString()), "1");
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.item_pedido WHERE sequencial_pedido = " + copia.toStdString()), "1");
    adminSql("UPDATE velmo_ven.pedido SET numero_pedido = 37002 WHERE sequencial_pedido = 7002");
    t.B_Localiza->Click();
    focaPedido(copia.toInt());
    desfaz(true);
    EXPECT_EQ(valor("SELECT count(*) FROM velmo_ven.pedido WHERE sequencial_pedido = " + copia.toStdString()), "0");
    EXPECT_EQ(valor("SELECT situacao || '/' || COALESCE(CAST(sequencial_motivo_cancelamento AS text), '-') FROM velmo_ven.pedido "
                    "WHERE sequencial_pedido = 7002"),
              "A/-");
}

TEST_F(NavegadorDialogos, TheProcedureRefusesACompanyTheUserMayNotUse) {
    try {
        db().exec("CALL velmo_ven.pkg_pedido__mover_pedido_empresa(7002, 3)");
        ADD_FAILURE() << "moved to a company not allowed";
    } catch (const platform::db::DbError& e) {
        EXPECT_TRUE(e.message().contains("Usuário sem permissão para a empresa 1 ou 3")) << e.message().toStdString();
    }
    EXPECT_EQ(valor("SELECT situacao FROM velmo_ven.pedido WHERE sequencial_pedido = 7002"), "A");
}

// ---- cancel -------------------------------------------------------------------------------------

TEST_F(NavegadorDialogos, TheCancellationReasonAndTheCardLinkOnTheCheckout) {
    adminSql("INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api) "
             "VALUES (9361, 'Cartão Link', 'CT', 1), (9362, 'Cartão Maquininha', 'CT', 0);");
    auto cancela = [&](int pedido, const char* nomeMotivo, std::function<void()> esperados) {
        tela = tela ? tela : &abre();
        script.ExpectModal("F_DigitacaoPedidoCancelamento", [&](Form& f) {
            auto& d = static_cast<orders::TF_DigitacaoPedidoCancelamento&>(f);
            EXPECT_EQ(d.pedido, pedido);
            EXPECT_FALSE(d.cmbMotivo->Items().contains("PEDIDO MOVIDO PARA OUTRA EMPRESA"));
            EXPECT_EQ(d.cmbMotivo->ItemIndex(), 0);
            if (!nomeMotivo) {
                script.Expect("MessageDlg", "É Necessário Informar o Motivo de Cancelamento!", mrOk);
                try {
                    d.btnConfirmar->Click();
                } catch (const rtl::EAbort&) {
                }
                d.SetModalResult(mrCancel);
                return;
            }
            d.cmbMotivo->Choose(d.cmbMotivo->Items().indexOf(nomeMotivo));
            try {
                d.btnConfirmar->Click();
            } catch (const rtl::Exception& e) {
                esperados();
                d.SetModalResult(mrCancel);
            }
        });
        ScreenRegistry::Open(velmo::telas::kCancelamentoPedido, nullptr, velmo::telas::CancelaPedido{double(pedido)});
    };
    const auto situacao = [&](int p) { return valor("SELECT situacao FROM velmo_ven.pedido WHERE sequencial_pedido = " + std::to_string(p)); };

    cancela(7002, nullptr, [] {});
    EXPECT_EQ(situacao(7002), "A");

    cancela(7002, "CLIENTE DESISTIU DA COMPRA", [] { ADD_FAILURE() << "no checkout error expected"; });
    EXPECT_EQ(situacao(7002), "C");
    EXPECT_TRUE(CheckoutDoNavegador::chamadas.empty()) << "a species other than card makes no call";

    adminSql("UPDATE velmo_ven.pedido SET id_especie_cobranca = 9362, id_link = 'L1' WHERE sequencial_pedido = 7003");
    cancela(7003, "PREÇO NÃO APROVADO", [] { ADD_FAILURE(); });
    EXPECT_EQ(situacao(7003), "C") << "a card order the checkout does not handle is cancelled";
    EXPECT_TRUE(CheckoutDoNavegador::chamadas.empty());

    adminSql("UPDATE velmo_ven.pedido SET id_especie_cobranca = 9361, id_link = 'L6' WHERE sequencial_pedido = 7006");
    CheckoutDoNavegador::respostas["Cancelar"] = "Transação não encontrada";
    cancela(7006, "PREÇO NÃO APROVADO", [&] {});
    EXPECT_EQ(situacao(7006), "A") << "a void error stops the cancellation";
    EXPECT_EQ(CheckoutDoNavegador::chamadas, (std::vector<QString>{"Consultar", "Cancelar"}));

    CheckoutDoNavegador::chamadas.clear();
    CheckoutDoNavegador::respostas.clear();
    cancela(7006, "PREÇO NÃO APROVADO", [] { ADD_FAILURE(); });
    EXPECT_EQ(CheckoutDoNavegador::chamadas, (std::vector<QString>{"Consultar", "Cancelar", "Excluir"}));
    EXPECT_EQ(situacao(7006), "C");
}

TEST_F(NavegadorDialogos, TheVoidErrorNamesTheCallAndTheAnswer) {
    adminSql("INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api) VALUES (9361, 'Cartão Link', 'CT', 1);"
             "UPDATE velmo_ven.pedido SET id_especie_cobranca = 9361, id_link = 'L6', order_number_link = 'ON-1' WHERE sequencial_pedido = 7006");
    auto* d = Form::Create<orders::TF_DigitacaoPedidoCancelamento>(nullptr);
    CheckoutDoNavegador::respostas["Cancelar"] = "Negado";
    try {
        d->EstornaPagamentoCartao("7006");
        ADD_FAILURE() << "a refused void went on";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.message(), "Erro cancelamento Cielo (CancelarTransacao) \rNegado");
    }
    EXPECT_EQ(CheckoutDoNavegador::chamadas, (std::vector<QString>{"Cancelar"})) << "a known order number is not asked for";
    CheckoutDoNavegador::chamadas.clear();
    CheckoutDoNavegador::respostas = {{"Excluir", "Link inexistente"}};
    try {
        d->EstornaPagamentoCartao("7006");
        ADD_FAILURE();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.message(), "Erro cancelamento Cielo(ExcluirLinkPagamento) \rLink inexistente");
    }
    d->Free();
}

TEST_F(NavegadorDialogos, ARoutingReturnAsksBeforeTheDialog) {
    adminSql("INSERT INTO velmo_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido, id_retorno_roteirizador, "
             "sequencial_pedido, codigo_empresa) VALUES (1, 44, 7002, 1)");
    auto& t = abre();
    focaPedido(7002);
    script.Expect("MessageDlg", "Deseja cancelar o pedido selecionado ?", mrYes);
    script.Expect("MessageBox", "O pedido que está tentando cancelar está vinculado ao roteirizador 44, deseja realmente cancelar o pedido?", IDNO);
    EXPECT_FALSE(clica(t.B_Cancela));
    EXPECT_EQ(valor("SELECT situacao FROM velmo_ven.pedido WHERE sequencial_pedido = 7002"), "A");
}

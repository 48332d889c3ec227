// "&Editar Pedido" on the billing screen's " Expedição " tab opens the order on the order
// detail, on a clone of the demo data (the save commits), read back as the administrator.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Aba.h"
#include "frame/U_Erro.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using billing::F_Faturamento;
using orders::F_DigitacaoPedido;
using orders::F_DigitacaoPedidoDetalhe;
using orders::TF_DigitacaoPedidoDetalhe;

namespace {

constexpr long long kPedido = 205;  // an order of the company of the simplified expedition

class EditaPedido : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        orders::RegistraDigitacaoPedido();
        db().exec("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, visualizar_pedidos, alterar_pedidos) "
                  "VALUES (9801, upper(session_user), 'Faturista', 1, 1)");
        db().exec("CALL velmo.pkg_velmo__set_empresa(3)");
        // The demo order is delivered tomorrow: within the company's limit.
        adminSql("UPDATE velmo_ven.parametros SET dias_maximo_entrega = 30 WHERE codigo_empresa = 3");
        // The order's customer, blocked in the demo, is released: a blocked customer's order is not saved.
        adminSql("INSERT INTO velmo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) "
                 "VALUES (nextval('velmo_fin.sq_historico_bloqueio_cliente'), 4, velmo.sysdate(), 'L')");
    }
    void TearDown() override {
        ScreenRegistry::Unregister(QString::fromLatin1(velmo::telas::kDigitacaoPedido));
        BibliotecaClonada::TearDown();
    }
    std::string gravado(const std::string& coluna) {
        PGresult* r = PQexec(admin, ("SELECT COALESCE(CAST(" + coluna + " AS text), '') FROM velmo_ven.pedido WHERE sequencial_pedido = " +
                                     std::to_string(kPedido)).c_str());
        std::string v = PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        return v;
    }
    // The order found on the tab and "&Editar Pedido" pressed; `drive` runs in the detail.
    void edita(const std::function<void(TF_DigitacaoPedidoDetalhe&)>& drive, const std::function<void()>& depois = {}) {
        velmo::executa_faturamento(0);
        ASSERT_TRUE(F_Faturamento.Assigned());
        auto& f = *F_Faturamento;
        f.edtPedidoExpedicao->setText(QString::number(kPedido));
        f.btnLocalizaPedidosClick(f.edtPedidoExpedicao);
        script.ExpectModal("F_DigitacaoPedidoDetalhe", [drive](Form& t) { drive(static_cast<TF_DigitacaoPedidoDetalhe&>(t)); });
        if (depois) depois();
        f.btnEditarPedido->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_FALSE(F_DigitacaoPedido.Assigned());
        EXPECT_FALSE(F_DigitacaoPedidoDetalhe.Assigned());
    }
};

}  // namespace

TEST_F(EditaPedido, TheOrderAloneIsEditedInPlaceAndSavedWithItsObservationsAtOnce) {
    edita([this](TF_DigitacaoPedidoDetalhe& d) {
        ASSERT_TRUE(F_DigitacaoPedido.Assigned());
        auto& browser = *F_DigitacaoPedido;
        EXPECT_FALSE(browser.isVisible());
        EXPECT_EQ(d.MainTable, browser.MainTable);
        EXPECT_EQ(browser.MainTable->RecordCount(), 1);
        EXPECT_EQ(browser.MainTable->State(), platform::db::DataSetState::Edit);
        EXPECT_TRUE(d.FEdicaoDoRomaneio);
        EXPECT_EQ(browser.origem, QStringLiteral("CA"));
        // What the clerk sees: the order's number and its fixed customer.
        EXPECT_EQ(d.edtNumeroPedido->text(), QString::number(20000 + kPedido));
        EXPECT_FALSE(d.DBEdit4->isEnabled());
        EXPECT_FALSE(d.TabSheet1->TabVisible() && d.tabComissao->TabVisible());
        ASSERT_TRUE(testes::clicaAba(d.Tab_LocalEntrega));
        d.DBEdit12->TypeText(QStringLiteral("PC-77"));
        d.memoObservacaoExpedicao->SetText(QStringLiteral("Entregar pela doca 2"));
        // An open order not on a load is offered the closing; kept open here.
        script.Expect("MessageDlg", QStringLiteral("Fechar o pedido?"), mrNo);
        d.B_Grava->Press();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(gravado("pedido_cliente"), "PC-77");
    EXPECT_EQ(gravado("observacao"), "Entregar pela doca 2");
}

TEST_F(EditaPedido, AnErrorInTheDetailStillFreesBothScreensAndWritesNothing) {
    const std::string antes = gravado("pedido_cliente");
    QString erro;
    edita(
        [](TF_DigitacaoPedidoDetalhe& d) {
            d.DBEdit12->TypeText(QStringLiteral("PC-88"));
            throw rtl::Exception(QStringLiteral("Falha simulada no pedido"));
        },
        [&] {
            script.ExpectModal("F_Erro", [&erro](Form& e) {
                erro = static_cast<velmo::TF_Erro&>(e).Memo1->toPlainText();
                static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press();
            });
        });
    EXPECT_TRUE(erro.contains(QStringLiteral("Falha simulada no pedido")));
    EXPECT_EQ(gravado("pedido_cliente"), antes);
}

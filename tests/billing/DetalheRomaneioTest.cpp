// The orders of a load sent back to expedition, against committed rows of a company of its own
// (removed afterwards), read back on another connection: the change is committed at once.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <string>

#include "billing/U_Faturamento_Detalhe.h"
#include "fixtures/TesteBanco.h"
#include "fixtures/Parametros.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/ui/Dialogs.h"

using namespace platform::ui;

namespace {

// Company 72, one load with two shipped orders; the company bills order by order.
const char kDadosDetalhe[] = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (72, 'Frigorífico do Detalhe', 'FRIG');
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social) VALUES (7201, 'Cliente do Detalhe');
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (7201, 72);
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, expedido,
       sequencial_romaneio, ordem_carregamento) VALUES
  (72001, 82001, 72, 7201, 'A', 1, 7201, 1), (72002, 82002, 72, 7201, 'A', 1, 7201, 2);
)SQL";

const char kLimpaDetalhe[] = R"SQL(
DELETE FROM velmo_ven.pedido WHERE codigo_empresa = 72;
DELETE FROM velmo_ven.romaneio WHERE codigo_empresa = 72;
DELETE FROM velmo_fin.cliente WHERE codigo_cliente = 7201;
DELETE FROM velmo_fis.empresa WHERE codigo_empresa = 72;
)SQL";

}  // namespace

class DetalheRomaneio : public testdb::TesteBanco {
protected:
    // The detail screen commits: its rows are written and removed on a connection of their own.
    DetalheRomaneio() : TesteBanco(false) {}
    void SetUp() override {
        conecta();
        testdb::exec(kLimpaDetalhe);
        testdb::exec(kDadosDetalhe);
        forma = testdb::scalar("SELECT COALESCE(forma_faturamento, '') FROM velmo.config_velmo");
        testdb::exec(parametros::sistema("forma_faturamento", "P"));
        velmo::InicializaBiblioteca();
        velmo::DBSync(conn);
        script.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
        DialogService::Instance().SetScript(&script);
    }
    void TearDown() override {
        DialogService::Instance().SetScript(nullptr);
        velmo::LibExit();
        testdb::exec(kLimpaDetalhe);
        testdb::exec(parametros::sistema("forma_faturamento", forma.empty() ? nullptr : forma.c_str()));
        desconecta();
        EXPECT_TRUE(script.Done()) << "dialogs left in the script";
    }
    platform::db::Database& db() { return *velmo::DataModule_Library->Database1; }
    std::string expedido(int pedido) {
        // Read on a connection of its own: only committed rows.
        return testdb::scalar("SELECT expedido FROM velmo_ven.pedido WHERE sequencial_pedido = " + std::to_string(pedido));
    }

    std::string forma;
    DialogScript script;
};

TEST_F(DetalheRomaneio, AShippedOrderGoesBackToExpeditionCommittedAtOnce) {
    // Outside a transaction, and inside one that the caller later rolls back: either way the
    // order is back in expedition for every other station, and the caller's transaction goes on.
    for (bool emTransacao : {false, true}) {
        SCOPED_TRACE(emTransacao ? "inside the caller's transaction" : "autocommit");
        testdb::exec("UPDATE velmo_ven.pedido SET expedido = 1 WHERE codigo_empresa = 72");
        if (emTransacao) db().startTransaction();
        auto* d = Form::Create<billing::TF_Faturamento_Detalhe>(nullptr);
        d->Q_Pedido->ParamByName("SEQUENCIAL_ROMANEIO").setAsInteger(7201);
        d->Q_Pedido->Open();
        d->Show();
        ASSERT_TRUE(d->b_volta_expedicao->isVisibleTo(d));
        ASSERT_TRUE(d->Q_Pedido->Locate("SEQUENCIAL_PEDIDO", 72002));
        EXPECT_TRUE(d->b_volta_expedicao->isEnabled());
        EXPECT_TRUE(d->b_volta_expedicao->Press());
        EXPECT_EQ(expedido(72002), "0");
        EXPECT_EQ(expedido(72001), "1");
        // The list was reopened on the same order, which may not go back again.
        EXPECT_EQ(d->Q_Pedido->FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 72002);
        EXPECT_EQ(d->Q_Pedido->FieldByName("EXPEDIDO").AsInteger(), 0);
        EXPECT_FALSE(d->b_volta_expedicao->isEnabled());
        EXPECT_EQ(db().inTransaction(), emTransacao);
        d->Free();
        if (emTransacao) {
            db().rollback();
            EXPECT_EQ(expedido(72002), "0");
        }
    }
}

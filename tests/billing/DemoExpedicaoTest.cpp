// The demo company of the simplified expedition, as a clerk finds it from scripts/run: the screen
// opens on its expedition tab, and its shipped orders, free of any load, can be put on a new load.
#include <gtest/gtest.h>

#include <set>

#include "fixtures/Aba.h"
#include "billing/U_Faturamento.h"
#include "FaturamentoTeste.h"
#include "fixtures/LayoutCheck.h"
#include "frame/U_VELMO.h"

using billing::F_Faturamento;

class DemoExpedicao : public billingtest::BibliotecaFaturamento {};

TEST_F(DemoExpedicao, ItsCompanyOpensOnTheExpeditionTabAndItsShippedOrdersWaitForALoad) {
    EXPECT_EQ(db().scalar("SELECT CAST(count(*) AS text) FROM velmo_ven.pedido WHERE codigo_empresa = 3 "
                          "AND sequencial_romaneio IS NULL AND situacao = 'A'").toString(), "7");
    db().exec("CALL velmo.pkg_velmo__set_empresa(3)");
    velmo::executa_faturamento(0);
    ASSERT_TRUE(F_Faturamento.Assigned());
    auto& f = *F_Faturamento;
    EXPECT_EQ(f.CodigoSelecionado(), 3);
    EXPECT_TRUE(f.tbsExpedicao->TabVisible());
    EXPECT_TRUE(f.tbsRomaneio->TabVisible());
    EXPECT_EQ(f.pgcPrincipal->ActivePage(), f.tbsExpedicao);
    EXPECT_FALSE(f.Timer1->Enabled());

    ASSERT_TRUE(testes::clicaAba(f.tbsRomaneio));
    EXPECT_EQ(f.edtRomaneio->text(), "Novo");
    std::set<long long> pedidos;
    for (int r = 0; r < f.viewPedidosExpedidos->ViewRowCount(); ++r)
        pedidos.insert(f.viewPedidosExpedidos->ViewValue(r, "SEQUENCIAL_PEDIDO").toLongLong());
    // Only the orders whose every item is shipped; 205 to 207 still wait for their expedition.
    EXPECT_EQ(pedidos, (std::set<long long>{201, 202, 203, 204}));
    // Their values and weights show in their formats.
    EXPECT_TRUE(layout::NumbersFormatted(f));
}

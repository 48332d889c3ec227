// The FIFO campaign of an order item, on the fixture's order 9500 (representative 9101, table
// 9201, issued today): campaign 71 is open to both and prices product 2 (1002) at 8; 72 holds
// product 2 for no representative; 73 ended yesterday.
#include <gtest/gtest.h>

#include "fixtures/LayoutCheck.h"
#include "frame/U_PesquisaGlobal.h"
#include "orders/LancamentoItemTeste.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheProdutoCampanha.h"

using lancamentoteste::LancamentoItem;

namespace campanhateste {

class CampanhaItemTeste : public LancamentoItem {
public:
    void SetUp() override {
        LancamentoItem::SetUp();
        sql("INSERT INTO velmo_ven.campanha_fifo (id_campanha_fifo, codigo_empresa, descricao, sequencial_produto, preco, "
            "  data_vigencia_inicial, data_vigencia_final) VALUES "
            "  (71, 1, 'Queima Dianteiro', 2, 8, date_trunc('day', velmo.sysdate()) - interval '5 days', date_trunc('day', velmo.sysdate())), "
            "  (72, 1, 'Giro Estoque', 2, NULL, date_trunc('day', velmo.sysdate()) - interval '1 day', "
            "      date_trunc('day', velmo.sysdate()) + interval '5 days'), "
            "  (73, 1, 'Campanha Encerrada', 2, 7, date_trunc('day', velmo.sysdate()) - interval '9 days', "
            "      date_trunc('day', velmo.sysdate()) - interval '1 day');"
            "INSERT INTO velmo_ven.campanha_fifo_item VALUES (71, 2), (72, 2), (73, 2);"
            "INSERT INTO velmo_ven.campanha_fifo_representante VALUES (71, 9101), (73, 9101);"
            "INSERT INTO velmo_ven.campanha_fifo_tabela_preco VALUES (71, 9201), (72, 9201), (73, 9201)");
    }
};

}  // namespace campanhateste

using campanhateste::CampanhaItemTeste;

TEST_F(CampanhaItemTeste, OfferedForTheOrdersRepresentativeAndTableCheckedByDateAndRepricing) {
    auto& d = abre();
    entrada(d, [&](TF_DigitacaoPedidoDetalheProduto& t) {
        auto& c = *t.Campanha;
        auto campo = [&](const char* n) -> platform::db::Field& { return t.MainTable->FieldByName(QString::fromLatin1(n)); };
        EXPECT_TRUE(t.PnlItemPedidoCampanhaFIFO->isHidden());
        digita(t, 1002, "10", "10");
        EXPECT_FALSE(t.PnlItemPedidoCampanhaFIFO->isHidden());
        EXPECT_EQ(t.ActiveControl(), t.edtI_CamanhaFIFO);
        // The search lists what is in force for the product, newest first, whoever it is open to.
        QStringList listadas;
        QString titulo;
        script.ExpectModal("F_PesquisaGlobal5", [&](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(f);
            titulo = p.windowTitle();
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) listadas << p.Query->Fields(0).AsString();
            for (p.Query->First(); !p.Query->Eof() && p.Query->Fields(0).AsInteger() != 72;) p.Query->Next();
            p.B_OK->Click();
        });
        c.B_CampanhaClick(t.B_Campanha);
        EXPECT_EQ(titulo, QStringLiteral("Pesquisa Campanha FIFO"));
        EXPECT_EQ(listadas, (QStringList{QStringLiteral("72"), QStringLiteral("71")}));
        EXPECT_NE(velmo::F_PesquisaGlobal5->windowTitle(), QStringLiteral("Pesquisa Campanha FIFO"));
        EXPECT_EQ(campo("DESCRICAO_CAMPANHA").AsString(), QStringLiteral("Giro Estoque"));
        // Chosen by code: in force reprices and locks the price; ended, or unknown, is refused.
        struct Caso {
            int campanha;
            const char *aviso, *descricao, *preco;
        };
        for (const Caso& k : {Caso{73, "Data de vigência da campanha 73 está fora da data de emissão deste pedido!", "Giro Estoque", nullptr},
                              Caso{99, "Não foi localizado Campanha. Por favor verifique.", "", nullptr},
                              Caso{71, nullptr, "Queima Dianteiro", "8"}}) {
            SCOPED_TRACE(k.campanha);
            campo("ID_CAMPANHA_FIFO").SetValue(k.campanha);
            if (k.aviso) {
                script.Expect("MessageDlg", QString::fromUtf8(k.aviso), mrOk);
                EXPECT_THROW(c.edtI_CamanhaFIFOExit(t.edtI_CamanhaFIFO), rtl::EAbort);
            } else {
                c.edtI_CamanhaFIFOExit(t.edtI_CamanhaFIFO);
                EXPECT_EQ(campo("VALOR_UNITARIO").AsDecimal(), Decimal(9));  // the table's, priced with the campaign
                EXPECT_FALSE(t.DBEdit3->isEnabled());
            }
            EXPECT_EQ(campo("DESCRICAO_CAMPANHA").AsString(), QString::fromUtf8(k.descricao));
        }
        EXPECT_TRUE(layout::OkAt(t, QSize(720, 560)));
        // Clearing the campaign empties its description.
        campo("ID_CAMPANHA_FIFO").Clear();
        c.edtI_CamanhaFIFOExit(t.edtI_CamanhaFIFO);
        EXPECT_EQ(campo("DESCRICAO_CAMPANHA").AsString(), QString());
        EXPECT_TRUE(t.DBEdit3->isEnabled());
        // A product without a campaign hides the panel and takes the item's campaign away.
        campo("ID_CAMPANHA_FIFO").SetValue(71);
        campo("CODIGO_PRODUTO").SetValue(1001);
        t.Codigo_ProdutoExit(t.Codigo_Produto);
        EXPECT_TRUE(t.PnlItemPedidoCampanhaFIFO->isHidden());
        EXPECT_TRUE(campo("ID_CAMPANHA_FIFO").IsNull());
        t.MainTable->Cancel();
        t.B_Sair->Click();
    });
    // Ended the day before, the representative's own campaign is not offered.
    sql("DELETE FROM velmo_ven.campanha_fifo_item WHERE id_campanha_fifo = 71");
    entrada(d, [&](TF_DigitacaoPedidoDetalheProduto& t) {
        digita(t, 1002, "10", "10");
        EXPECT_TRUE(t.PnlItemPedidoCampanhaFIFO->isHidden());
        t.MainTable->Cancel();
        t.B_Sair->Click();
    });
}

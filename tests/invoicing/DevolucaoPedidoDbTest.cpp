// Recording a goods return against its order on the migrated schema, inside the test's open
// transaction (the savepoint path): the return type of each kind, the items written back, a
// failing item that leaves no trace of the return, and the undoing of a cancelled return.
#include <gtest/gtest.h>

#include "fixtures/TesteBanco.h"
#include "invoicing/U_DevolucaoPedido.h"
#include "platform/db/Database.h"

using namespace invoicing;

namespace {

const char kPedido[] =
    "INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (974, 'Devolve', 'FRIG');"
    "INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social) VALUES (974, 'Cliente que devolve');"
    "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente) VALUES (974, 97400, 974, 974);"
    "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida) VALUES"
    " (9741, 97401, 'Costela', 'KG'), (9742, 97402, 'Picanha', 'KG'), (9743, 97403, 'Outro', 'KG');"
    "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,"
    " quantidade_faturar) VALUES (97401, 974, 9741, 10, 10), (97402, 974, 9742, 4, 4);"
    "INSERT INTO velmo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (974, 'Avaria');";

class DevolucaoPedidoDb : public testdb::TesteBancoComDatabase {
protected:
    void SetUp() override {
        TesteBancoComDatabase::SetUp();
        executaSql(kPedido);
    }
    static Devolucao devolucao(std::vector<ItemDevolvido> itens) {
        return {.sequencial_pedido = 974, .codigo_motivo = 974, .tipo_devolucao = "D", .itens = std::move(itens)};
    }
    std::string devolvido() {
        return valorSql("SELECT string_agg(quantidade_devolvida || '/' || desconto_devolucao, ' ' ORDER BY sequencial_item_pedido)"
                        " FROM velmo_ven.item_pedido WHERE sequencial_pedido = 974");
    }
};

}  // namespace

TEST(DevolucaoPedido, TheReturnTypeFollowsTheKindAndAWeightLossIsQ) {
    const char* esperado = "DRDBBDDDO";
    for (int k = 0; k <= 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(TipoDevolucao(TipoRetorno(k), false), QString(QChar::fromLatin1(esperado[k])));
        EXPECT_EQ(TipoDevolucao(TipoRetorno(k), true), QStringLiteral("Q"));
    }
}

TEST_F(DevolucaoPedidoDb, AnEmptyWorkListRecordsTheReturnAndTouchesNoItem) {
    const qint64 id = AtualizaPedidoDevolvido(devolucao({}));
    EXPECT_GT(id, 0);
    EXPECT_EQ(valorSql("SELECT sequencial_pedido || tipo_devolucao || codigo_motivo_devolucao FROM velmo_ven.devolucao_pedido"
                       " WHERE id_devolucao_pedido = " + std::to_string(id)),
              "974D974");
    EXPECT_EQ(devolvido(), "0.000/0.00 0.000/0.00");
}

TEST_F(DevolucaoPedidoDb, TheItemsGoBackOntoTheOrderAndCancellingTakesThemAway) {
    const qint64 id = AtualizaPedidoDevolvido(
        devolucao({{9741, rtl::Decimal::fromString(u"2.5"), rtl::Decimal::fromString(u"3.10")}, {9742, 1, 0}}));
    EXPECT_EQ(devolvido(), "2.500/3.10 1.000/0.00");
    executaSql("INSERT INTO velmo_ven.devolucao_pedido_pagar (id_devolucao_pedido_pagar, id_devolucao_pedido,"
               " sequencial_titulo_pagar) VALUES (nextval('velmo_ven.sq_devolucao_pedido_pagar'), " + std::to_string(id) + ", 1)");
    DesfazDevolucao(id);
    EXPECT_EQ(devolvido(), "0.000/0.00 0.000/0.00");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_ven.devolucao_pedido WHERE sequencial_pedido = 974"), "0");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_ven.devolucao_pedido_pagar WHERE id_devolucao_pedido = " + std::to_string(id)),
              "0");
}

TEST_F(DevolucaoPedidoDb, AFailingItemLeavesNoTraceOfTheReturnAndKeepsTheCallersWork) {
    const struct {
        const char* caso;
        ItemDevolvido item;
        const char* mensagem;
    } casos[] = {{"produto fora do pedido", {9743, 1, 0}, "O produto 9743 não pertence ao pedido 974!"},
                 {"mais que o faturado", {9742, 5, 0}, "Quantidade devolvida (5) maior que a quantidade do item do pedido (4.000)!"}};
    // The caller's own earlier work in its open transaction.
    executaSql("UPDATE velmo_ven.pedido SET observacao = 'antes' WHERE sequencial_pedido = 974");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        try {
            AtualizaPedidoDevolvido(devolucao({{9741, 2, 0}, c.item}));
            ADD_FAILURE() << "no error";
        } catch (const platform::db::DbError& e) {
            EXPECT_NE(e.message().indexOf(QString::fromUtf8(c.mensagem)), -1) << e.message().toStdString();
        }
        EXPECT_TRUE(db->inTransaction());
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_ven.devolucao_pedido WHERE sequencial_pedido = 974"), "0");
        EXPECT_EQ(devolvido(), "0.000/0.00 0.000/0.00");
        EXPECT_EQ(valorSql("SELECT observacao FROM velmo_ven.pedido WHERE sequencial_pedido = 974"), "antes");
    }
}

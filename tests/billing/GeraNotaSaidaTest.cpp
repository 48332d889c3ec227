// The distribution notes of the butcher load 5 (order 110, product codes 1004 to 1006, twelve free
// boxes per item), billed without notes of its own: the checks of "&Gerar Nota", the item weighed
// from its boxes, the refusals of the item save, removal, and closing.
#include <gtest/gtest.h>

#include <QPointer>

#include "FaturamentoTeste.h"
#include "billing/U_Gera_Nota_Saida.h"
#include "fixtures/Demo.h"
#include "frame/U_Telas.h"

using namespace platform::ui;
using billing::TF_Gera_Nota_Saida;
using billing::TF_Gera_Nota_Saida_Produto;

namespace {

class GeraNotaSaida : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_gera_nota_");
        prepara();
    }
    void TearDown() override {
        fechaTela();
        BibliotecaClonada::TearDown();
    }
    // Load 5 billed for the screen; ICMS group 7 for sales in region 1 (PR) of every product
    // but 1005, which has none.
    void prepara() {
        executaSql("INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 1), ('SP', 2)"
                   " ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = EXCLUDED.codigo_regiao_uf;"
                   "UPDATE velmo_ven.produto SET codigo_grupo_icms = CASE WHEN codigo_produto <> 1005 THEN 7 END;"
                   "INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino,"
                   " codigo_situacao_tributaria, codigo_natureza_operacao) VALUES (7, 1, 1, '000', 5101);"
                   "CALL velmo_ven.pkg_nota_saida__faturamento_mestre(5, CAST(date_trunc('day', velmo.sysdate()) AS timestamp),"
                   " false, true)");
    }
    void novoCaso() {
        fechaTela();
        soltaClone();
        iniciaClone("t_gera_nota_");
        prepara();
    }
    void fechaTela() {
        if (tela) tela->Free();
        romaneio.Close();
    }
    TF_Gera_Nota_Saida& abre(int carga = demo::RomaneioMarchant) {
        romaneio.SetSql(QStringLiteral("SELECT sequencial_romaneio, codigo_empresa, distribuir FROM velmo_ven.romaneio"
                                       " WHERE sequencial_romaneio = :r"));
        romaneio.ParamByName("r").setAsInteger(carga);
        romaneio.Open();
        tela = Form::Create<TF_Gera_Nota_Saida>(nullptr);
        tela->Recebe({&romaneio, QDate(2030, 5, 6)});
        tela->Show();
        return *tela;
    }
    void cliente(const QString& codigo) {
        tela->SetActiveControl(tela->Edit2);
        tela->Edit2->TypeText(codigo);
        tela->SetActiveControl(tela->Edit3);
    }
    // The item dialog as the user fills it; a refused save leaves through "&Sair" without saving.
    void preencheItem(Form& t, const QString& codigo, const QString& qtde, bool recusado = false) {
        auto& d = static_cast<TF_Gera_Nota_Saida_Produto&>(t);
        d.SetActiveControl(d.DBEdit1);
        d.DBEdit1->TypeText(codigo);
        d.SetActiveControl(d.DBEdit2);
        if (!qtde.isEmpty()) d.DBEdit2->TypeText(qtde);
        d.B_Grava->Press();
        if (recusado) {
            script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
            d.B_Sair->Press();
        }
    }
    // Leaves the item dialog without an item.
    void saiSemItem(Form& t) {
        script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
        static_cast<TF_Gera_Nota_Saida_Produto&>(t).B_Sair->Press();
    }
    // A note for customer 2 with one item of 3 boxes of 1004.
    void notaComItem() {
        cliente("2");
        script.ExpectModal("F_Gera_Nota_Saida_Produto", [&](Form& t) { preencheItem(t, "1004", "3"); });
        tela->b_executa->Press();
        EXPECT_TRUE(script.Done());
    }
    static QStringList itens(Grid& g) {
        QStringList out;
        for (int r = 0; r < g.ViewRowCount(); ++r)
            out << g.ViewText(r, "CODIGO_PRODUTO") + ":" + g.ViewText(r, "QUANTIDADE") + ":" + g.ViewText(r, "PESO");
        return out;
    }
    std::string notas() {
        return valorSql("SELECT COALESCE(string_agg(n.codigo_cliente || ':' || (SELECT count(*) FROM velmo_ven.item_saida_produto i"
                        " WHERE i.sequencial_nota_saida = n.sequencial_nota_saida), ',' ORDER BY n.nota_saida), '-')"
                        " FROM velmo_mat.nota_saida n WHERE n.sequencial_romaneio = 5");
    }

    platform::db::Query romaneio;
    QPointer<TF_Gera_Nota_Saida> tela;
};

TEST_F(GeraNotaSaida, GerarNotaRefusesBadHeadersAndWritesNothing) {
    const struct {
        const char* caso;
        const char* prepara;
        const char* cliente;
        const char* mensagem;
    } casos[] = {
        {"sem cliente", "", "", "É necessário digitar os parâmetros corretamente! "},
        {"cliente bloqueado", "", "9", "Não é possível realizar esta operação com um Cliente Bloqueado!"},
        {"sem consulta no Sintegra", "UPDATE velmo_ven.parametros SET consulta_sintegra_marchant = 1 WHERE codigo_empresa = 1",
         "2", "Cliente sem consulta no Sintegra para este Pedido!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        novoCaso();
        if (*c.prepara) executaSql(c.prepara);
        TF_Gera_Nota_Saida& f = abre();
        cliente(QString::fromUtf8(c.cliente));
        script.Expect("MessageDlg", c.mensagem, int(mrOk));
        f.b_executa->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(notas(), "-");
        EXPECT_TRUE(f.b_executa->isEnabled());
        EXPECT_TRUE(f.Label8->text().isEmpty());
    }
    // with the attachment of the order the header is made; a note of the customer on the date asks first
    executaSql("INSERT INTO velmo_fin.anexo_cliente VALUES (1, 2, NULL, rpad('Consulta Sintegra', 38, '.') || '     110')");
    TF_Gera_Nota_Saida& f = abre();
    cliente("2");
    script.ExpectModal("F_Gera_Nota_Saida_Produto", [&](Form& t) { saiSemItem(t); });
    f.b_executa->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(notas(), "2:0");
    EXPECT_FALSE(f.Label8->text().isEmpty());
    fechaTela();
    TF_Gera_Nota_Saida& outra = abre();
    cliente("2");
    script.Expect("MessageDlg", "Já existe Nota para o cliente nesta data! Deseja continuar?", int(mrNo));
    outra.b_executa->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(notas(), "2:0");
}

TEST_F(GeraNotaSaida, AnItemTakesTheWeightOfItsFirstFreeBoxesAndRemovingItFreesThem) {
    TF_Gera_Nota_Saida& f = abre();
    EXPECT_EQ(f.windowTitle(), "Gera Nota Fiscal");
    EXPECT_EQ(f.DBGrid1->ViewRowCount(), 3);
    notaComItem();
    const std::string peso = valorSql("SELECT sum(peso - peso_embalagem) FROM (SELECT * FROM velmo_ven.item_pedido_lote"
                                      " WHERE sequencial_item_pedido = 1101 ORDER BY id_item_pedido_lote LIMIT 3) l");
    EXPECT_EQ(valorSql("SELECT i.quantidade || '|' || i.peso || '|' || i.codigo_situacao_tributaria || '|' ||"
                       " i.codigo_natureza_operacao || '|' || n.peso_liquido || '|' || n.total_produtos ||"
                       " '|' || (SELECT string_agg(CAST(l.id_item_pedido_lote AS text), ',' ORDER BY l.id_item_pedido_lote)"
                       " FROM velmo_ven.item_pedido_lote l WHERE l.id_item_saida_produto = i.id_item_saida_produto AND l.distribuido = 1)"
                       " FROM velmo_ven.item_saida_produto i JOIN velmo_mat.nota_saida n USING (sequencial_nota_saida)"
                       " WHERE n.sequencial_romaneio = 5"),
              "3.000|" + peso + "|000|5101|" + peso + "|" +
                  valorSql("SELECT round(" + peso + " * valor_unitario, 2) FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = 1101") +
                  "|110101,110102,110103");
    ASSERT_EQ(f.DBGrid2->ViewRowCount(), 1);
    EXPECT_EQ(f.DBGrid2->ViewText(0, "CODIGO_PRODUTO"), "1004");
    EXPECT_TRUE(f.b_nova_nota->isEnabled());
    EXPECT_FALSE(f.b_executa->isEnabled());

    // without the invoiced-notes screen "&Detalhes" says so and runs nothing
    script.Expect("MessageDlg", "Tela não disponível nesta versão.", int(mrOk));
    f.b_detalhes->Press();
    EXPECT_TRUE(script.Done());

    script.Expect("MessageDlg", "Deseja excluir registro?", int(mrYes));
    f.b_remove->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(f.DBGrid2->ViewRowCount(), 0);
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_ven.item_pedido_lote WHERE distribuido = 1"), "0");
    EXPECT_EQ(valorSql("SELECT total_produtos || '|' || peso_liquido || '|' || peso_bruto FROM velmo_mat.nota_saida"
                       " WHERE sequencial_romaneio = 5"),
              "0.00|0.000|0.000");
}

// "Utiliza Pauta" proposes the product's price of the configuration's reference table, which the
// item keeps as its reference value; without it the order's price, and a reference value of 0.
TEST_F(GeraNotaSaida, TheReferencePriceIsProposedFromTheReferenceTable) {
    const struct {
        const char* caso;
        bool pauta;
        bool marcado;
        const char* esperado;  // unit price | reference value
    } casos[] = {
        {"com pauta", true, true, "55.5000|55.5000"},
        {"pauta desmarcada", true, false, "PEDIDO|55.5000"},
        {"sem pauta", false, true, "PEDIDO|0.0000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        novoCaso();
        if (c.pauta)
            executaSql("INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, descricao) VALUES (1, 'Pauta');"
                       "INSERT INTO velmo_ven.item_preco VALUES (1, 4, 55.50);"
                       "UPDATE velmo.config_velmo SET tabela_pauta = 1");
        TF_Gera_Nota_Saida& f = abre();
        f.CheckBox1->SetChecked(c.marcado);
        notaComItem();
        std::string esperado = c.esperado;
        if (esperado.rfind("PEDIDO", 0) == 0)
            esperado.replace(0, 6, valorSql("SELECT valor_unitario FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = 1101"));
        EXPECT_EQ(valorSql("SELECT i.valor_unitario || '|' || i.valor_unitario_pauta FROM velmo_ven.item_saida_produto i"
                           " JOIN velmo_mat.nota_saida n USING (sequencial_nota_saida) WHERE n.sequencial_romaneio = 5"),
                  esperado);
        EXPECT_EQ(f.DBGrid2->ViewRowCount(), 1);
    }
}

// A load marked DISTRIBUIR C: every order is the screen's, the goods are per product and an item
// takes the product's boxes from any order of the load; the customers are those of the load's
// representatives, held in selection key 0; the reference price is always used.
TEST_F(GeraNotaSaida, ALoadMarkedCDistributesItsGoodsPerProduct) {
    executaSql("UPDATE velmo_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = 1;"
               "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, peso_embalagem)"
               " SELECT ip.sequencial_item_pedido * 100 + k, ip.sequencial_item_pedido, 10 + k, 0.5"
               " FROM velmo_ven.item_pedido ip CROSS JOIN generate_series(1, 4) k"
               " WHERE ip.sequencial_pedido IN (101, 102, 103);"
               "CALL velmo_ven.pkg_nota_saida__faturamento_mestre(1, CAST(date_trunc('day', velmo.sysdate()) AS timestamp),"
               " false, true)");
    ASSERT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 1"), "0");
    TF_Gera_Nota_Saida& f = abre(demo::RomaneioApto);
    EXPECT_TRUE(f.CheckBox1->Checked());
    EXPECT_FALSE(f.CheckBox1->isEnabled());
    EXPECT_EQ(f.Edit2->text(), "5");  // the customer of the last order
    EXPECT_EQ(valorSql("SELECT string_agg(CAST(numero AS text), ',') FROM velmo.clausula_in WHERE chave = 0"), "1,1,1");
    EXPECT_EQ(std::to_string(f.DBGrid1->ViewRowCount()),
              valorSql("SELECT count(DISTINCT sequencial_produto) FROM velmo_ven.item_pedido WHERE sequencial_pedido IN (101, 102, 103)"));

    script.ExpectModal("F_Gera_Nota_Saida_Produto", [&](Form& t) { preencheItem(t, "1003", "6"); });
    f.b_executa->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(valorSql("SELECT string_agg(CAST(l.id_item_pedido_lote AS text), ',' ORDER BY l.id_item_pedido_lote)"
                       " FROM velmo_ven.item_pedido_lote l JOIN velmo_ven.item_saida_produto i USING (id_item_saida_produto)"),
              "101301,101302,101303,101304,103101,103102");
    EXPECT_EQ(valorSql("SELECT i.peso || '|' || COALESCE(CAST(i.sequencial_item_pedido AS text), '-') FROM velmo_ven.item_saida_produto i"
                       " JOIN velmo_mat.nota_saida n USING (sequencial_nota_saida) WHERE n.sequencial_romaneio = 1"),
              "70.000|-");
    ASSERT_EQ(f.DBGrid2->ViewRowCount(), 1);
    EXPECT_EQ(f.DBGrid2->ViewText(0, "CODIGO_PRODUTO"), "1003");
}

TEST_F(GeraNotaSaida, AnItemSaveIsRefusedAboveTheBalanceOrWithoutAnIcmsGroup) {
    const struct {
        const char* caso;
        const char* codigo;
        const char* qtde;
        const char* mensagem;
        int vezes;  // a refused code is refused again by the save's exit of the field
    } casos[] = {
        {"acima do saldo", "1004", "500", "Quantidade maior que a existente no pedido!  O Saldo Atual o este produto é 443,25", 1},
        {"sem grupo de ICMS", "1005", "2", "Não existe Item Grupo ICMS cadastrado para o produto e categoria informada ! ", 1},
        {"produto fora do romaneio", "1001", "", "Este produto não pertence a este pedido! ", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        novoCaso();
        TF_Gera_Nota_Saida& f = abre();
        cliente("2");
        script.ExpectModal("F_Gera_Nota_Saida_Produto", [&](Form& t) {
            for (int i = 0; i < c.vezes; ++i) script.Expect("MessageDlg", c.mensagem, int(mrOk));
            preencheItem(t, QString::fromUtf8(c.codigo), QString::fromUtf8(c.qtde), true);
        });
        f.b_executa->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(notas(), "2:0");
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_ven.item_pedido_lote WHERE distribuido = 1"), "0");
        EXPECT_EQ(f.DBGrid2->ViewRowCount(), 0);
    }
}

TEST_F(GeraNotaSaida, ClosingDeletesEmptyNotesAndNeedsANotePerOrderOrUndoesTheBilling) {
    const struct {
        const char* caso;
        bool comItem;
        bool segundoPedido;
        const char* mensagem;
        std::string notasDepois;
        const char* situacao110;
        bool fechou;
    } casos[] = {
        {"nenhuma nota: o faturamento é desfeito", false, false, nullptr, "-", "A", true},
        {"uma nota por pedido", true, false, nullptr, "2:1", "F", true},
        {"dois pedidos e uma nota", true, true, "Quantidade de Notas inferior à Quantidade de Pedidos! ", "2:1", "F", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        novoCaso();
        if (c.segundoPedido) executaSql("UPDATE velmo_ven.pedido SET sequencial_romaneio = 5 WHERE sequencial_pedido = 108");
        TF_Gera_Nota_Saida& f = abre();
        if (c.comItem) notaComItem();
        else {
            cliente("2");
            script.ExpectModal("F_Gera_Nota_Saida_Produto", [&](Form& t) { saiSemItem(t); });
            f.b_executa->Press();
        }
        script.Expect("MessageBox", "Deseja Sair?", int(IDYES));
        if (c.mensagem) script.Expect("MessageDlg", c.mensagem, int(mrOk));
        f.B_Sair->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(notas(), c.notasDepois);
        EXPECT_EQ(valorSql("SELECT situacao FROM velmo_ven.pedido WHERE sequencial_pedido = 110"), c.situacao110);
        EXPECT_EQ(!f.isVisible(), c.fechou);
    }
}

// The mixed load 1931 billed for the screen: the sale (order 931) has its note, and the screen
// distributes only the agent's order 932, its goods at their own balances (1004: 4, 2001: 2,
// though the sale's note holds six of 1004). Every product goes on the agent's notes; left
// without a note, the agent's order goes back to unbilled and the screen closes, the sale's note
// kept.
TEST_F(GeraNotaSaida, AMixedLoadDistributesOnlyTheAgentsOrderAtItsOwnBalancesAndCanAlwaysBeLeft) {
    const auto mercadorias = [](Grid& g) {
        QStringList out;
        for (int r = 0; r < g.ViewRowCount(); ++r) out << g.ViewText(r, "CODIGO_PRODUTO") + ":" + g.ViewText(r, "QUANTIDADE");
        return out;
    };
    const auto situacoes = [this] {
        return valorSql("SELECT string_agg(p.sequencial_pedido || p.situacao || ':' || (SELECT count(*) FROM velmo_mat.nota_saida n"
                        " WHERE n.sequencial_pedido = p.sequencial_pedido), ',' ORDER BY p.sequencial_pedido)"
                        " FROM velmo_ven.pedido p WHERE p.sequencial_romaneio = 1931");
    };
    for (const bool distribui : {false, true}) {
        SCOPED_TRACE(distribui ? "every product on the agent's note" : "left without a note");
        novoCaso();
        executaSql("UPDATE velmo_fin.cliente SET uf = 'PR' WHERE codigo_cliente = 8;"
                   "CALL velmo_ven.pkg_nota_saida__faturamento_mestre(1931, CAST(date_trunc('day', velmo.sysdate()) AS timestamp),"
                   " false, true)");
        ASSERT_EQ(situacoes(), "931F:1,932F:0");
        TF_Gera_Nota_Saida& f = abre(1931);
        EXPECT_EQ(f.Edit2->text(), QStringLiteral("8"));  // the agent's order's customer
        EXPECT_EQ(mercadorias(*f.DBGrid1), (QStringList{"2001:2", "1004:4"}));  // by description
        if (distribui) {
            script.ExpectModal("F_Gera_Nota_Saida_Produto", [&](Form& t) { preencheItem(t, "1004", QString()); });
            f.b_executa->Press();
            script.ExpectModal("F_Gera_Nota_Saida_Produto", [&](Form& t) { preencheItem(t, "2001", QString()); });
            f.b_adiciona->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(itens(*f.DBGrid2), (QStringList{"1004:4:40,60", "2001:2:30,00"}));
            EXPECT_TRUE(mercadorias(*f.DBGrid1).isEmpty());
            EXPECT_EQ(f.Label_PesoDistribuido->text(), QStringLiteral("Peso Total Distribuído: 70,60"));
        }
        script.Expect("MessageBox", "Deseja Sair?", int(IDYES));
        f.B_Sair->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(situacoes(), distribui ? "931F:1,932F:1" : "931F:1,932A:0");
        EXPECT_EQ(billing::RestamProdutosSemNota(1931, false), !distribui);
    }
}

}  // namespace

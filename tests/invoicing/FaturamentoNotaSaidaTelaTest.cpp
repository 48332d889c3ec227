// The outgoing-note detail opened from the invoiced-notes screen on the demo's billed load: what
// it shows of a note, the ICMS-group refusal of an item, the item dialog's weighing check, and
// discounts stored at each post (which commit, so on a clone of their own).
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Parametros.h"
#include "frame/U_Telas.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_Faturamento_Nota_Saida_Item.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using invoicing::F_Nota_Faturada;
using invoicing::TF_Faturamento_Nota_Saida;
using invoicing::TF_Faturamento_Nota_Saida_Item;

namespace {

const char kTela[] = "F_Faturamento_Nota_Saida";
const char kItem[] = "F_Faturamento_Nota_Saida_Item";

// The invoiced-notes screen shown on the billed load, with the detail created with it.
template <class Base>
class NaNotaFaturada : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        this->executaSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, alterar_nota_saida,"
                         " cancelar_pedido) VALUES (9841, upper(session_user), 'Faturista', 1, 1);");
        invoicing::RegistraNotaFaturada();
        invoicing::RegistraFaturamentoNotaSaida();
        velmo::executa_faturamento(0);
        ASSERT_TRUE(billing::F_Faturamento.Assigned());
        auto& fat = *billing::F_Faturamento;
        fat.cbFaturados->SetChecked(true);
        fat.B_Localiza->Press();
        ASSERT_TRUE(fat.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioFaturado));
        ASSERT_TRUE(F_Nota_Faturada.Assigned());
        F_Nota_Faturada->Show();
        ASSERT_TRUE(F_Nota_Faturada->F_Faturamento_Nota_Saida);
        // A generated note of the load with items.
        auto& q = *F_Nota_Faturada->Q_Nota_Fiscal;
        bool achou = false;
        for (q.First(); !q.Eof() && !achou; q.Next())
            achou = q.FieldByName("SITUACAO").AsString() == "G" &&
                    std::stoi(this->valorSql("SELECT count(*) FROM velmo_ven.item_saida_produto WHERE sequencial_nota_saida = " +
                                             q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsString().toStdString())) > 0;
        ASSERT_TRUE(achou);
        q.Prior();
        nota = q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsString().toStdString();
    }
    void TearDown() override {
        ScreenRegistry::Unregister(velmo::telas::kFaturamentoNotaSaida);
        Base::TearDown();
    }
    // Opens the detail through "&Modifica" and works it while shown.
    void modifica(const std::function<void(TF_Faturamento_Nota_Saida&)>& drive) {
        this->script.ExpectModal(kTela, [drive](Form& t) { drive(static_cast<TF_Faturamento_Nota_Saida&>(t)); });
        F_Nota_Faturada->b_modificaClick(nullptr);
    }
    std::string nota;
};
using DetalheNota = NaNotaFaturada<billingtest::BibliotecaFaturamento>;
using DetalheNotaGravando = NaNotaFaturada<billingtest::BibliotecaClonada>;

}  // namespace

TEST_F(DetalheNota, ShowsTheNotesItemsWithItsFieldsLocked) {
    const int itens = std::stoi(valorSql("SELECT count(*) FROM velmo_ven.item_saida_produto WHERE sequencial_nota_saida = " + nota));
    const std::string produto = valorSql("SELECT pr.codigo_produto FROM velmo_ven.item_saida_produto i JOIN velmo_ven.produto pr"
                                         " ON pr.sequencial_produto = i.sequencial_produto WHERE i.sequencial_nota_saida = " +
                                         nota + " ORDER BY i.id_item_saida_produto LIMIT 1");
    modifica([&](TF_Faturamento_Nota_Saida& t) {
        EXPECT_EQ(t.Caption(), QStringLiteral("Detalhes Nota Fiscal"));
        EXPECT_EQ(t.PageControl1->ActivePage(), t.TS_Itens);
        ASSERT_EQ(t.DBGrid1->ViewRowCount(), itens);
        EXPECT_EQ(t.DBGrid1->ViewText(0, "CODIGO_PRODUTO").toStdString(), produto);
        EXPECT_EQ(t.DBEdit1->text(), F_Nota_Faturada->Q_Nota_Fiscal->FieldByName("NOTA_SAIDA").AsString());
        for (QWidget* w : std::initializer_list<QWidget*>{t.b_adiciona, t.b_exclui, t.DBEdit4, t.DBEdit5, t.DBEdit_Frete,
                                                          t.b_adiciona_desconto}) {
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_FALSE(w->isEnabled());
        }
        // No title yet: generating is open.
        EXPECT_TRUE(t.b_gerar_titulos->isEnabled());
        t.B_Sair->Press();
    });
}

TEST_F(DetalheNota, AnItemOfAProductWithoutIcmsGroupIsRefused) {
    executaSql("INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida)"
               " VALUES (98410, 98410, 'Sem grupo', 'KG')");
    modifica([&](TF_Faturamento_Nota_Saida& t) {
        auto& itens = *t.Q_Item_Saida;
        itens.Append();
        EXPECT_EQ(itens.FieldByName("TIPO_UNIDADE_MEDIDA").AsString(), "P");
        itens.FieldByName("CODIGO_PRODUTO").SetValue(98410);
        script.Expect("MessageDlg", QStringLiteral("Grupo Icms não encontrado para o produto!"), int(mrOk));
        EXPECT_THROW(itens.Post(), rtl::EAbort);
        EXPECT_TRUE(itens.Editing());
        itens.Cancel();
        t.B_Sair->Press();
    });
}

TEST_F(DetalheNota, TheItemDialogChecksItsWeighingsOnNewAndOnClose) {
    const std::string item =
        valorSql("SELECT id_item_saida_produto FROM velmo_ven.item_saida_produto WHERE sequencial_nota_saida = " + nota +
                 " ORDER BY id_item_saida_produto LIMIT 1");
    executaSql("UPDATE velmo_ven.item_saida_produto SET quantidade = 4, tipo_unidade_medida = 'U' WHERE id_item_saida_produto = " + item);
    executaSql("INSERT INTO velmo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso)"
               " SELECT nextval('velmo_ven.sq_item_saida_produto_lote'), " + item + ", 5 FROM generate_series(1, 3)");
    modifica([&](TF_Faturamento_Nota_Saida& t) {
        ASSERT_TRUE(t.Q_Item_Saida->Locate("ID_ITEM_SAIDA_PRODUTO", QString::fromStdString(item)));
        script.ExpectModal(kItem, [&](Form& f) {
            auto& d = static_cast<TF_Faturamento_Nota_Saida_Item&>(f);
            EXPECT_EQ(d.Caption(), QStringLiteral("Detalhes Item"));
            EXPECT_FALSE(d.DBEdit1->isEnabled());  // an existing item keeps its product
            // The demo company is a FRIG plant: the weight is typed, the weighings are out of view.
            EXPECT_TRUE(d.DBEdit2->isEnabled());
            EXPECT_EQ(d.height(), 218);
            EXPECT_FALSE(d.GroupBox_Pesagens->isVisible());
            EXPECT_EQ(d.Q_Item_Lote->RecordCount(), 3);
            script.Expect("MessageDlg",
                          QStringLiteral("O total de pesagens ( 3 ), não confere com a quantidade do item ( 4 ) !"), int(mrOk));
            d.B_Novo->Press();
            EXPECT_TRUE(d.isVisible());
            executaSql("DELETE FROM velmo_ven.item_saida_produto_lote WHERE id_item_saida_produto = " + item);
            d.B_Sair->Press();
        });
        t.b_modificaClick(nullptr);
        // The totals the closing recomputed are the note's to save or drop; dropped here.
        F_Nota_Faturada->Q_Nota_Fiscal->Cancel();
        t.B_Sair->Press();
    });
}

TEST_F(DetalheNotaGravando, DiscountsAreStoredAtEachPostWithTheirType) {
    const struct {
        const char *descricao, *tipo;
    } casos[] = {{"Especial", "ES"}, {"Troca", "TR"}, {"Outro", "TR"}};
    modifica([&](TF_Faturamento_Nota_Saida& t) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.descricao);
            t.b_adiciona_descontoClick(nullptr);
            t.Q_Desconto_Nota->FieldByName("DESCRICAO_TIPO").SetValue(QString::fromUtf8(c.descricao));
            t.Q_Desconto_Nota->FieldByName("VALOR").SetValue(1);
            t.Q_Desconto_Nota->Post();
            EXPECT_EQ(valorSql("SELECT tipo FROM velmo_mat.nota_saida_desconto WHERE sequencial_nota_saida = " + nota +
                               " ORDER BY id_nota_saida_desconto DESC LIMIT 1"),
                      c.tipo);
        }
        EXPECT_EQ(t.DBGrid3->ViewRowCount(), 3);
        t.B_Grava->Press();
    });
}

TEST_F(DetalheNotaGravando, AWeighingAddedChangedAndDeletedLeavesTheNotesNetWeight) {
    const std::string item =
        valorSql("SELECT id_item_saida_produto FROM velmo_ven.item_saida_produto WHERE sequencial_nota_saida = " + nota +
                 " ORDER BY id_item_saida_produto LIMIT 1");
    // Tax codes filled: the item saves without its ICMS group.
    executaSql("UPDATE velmo_ven.item_saida_produto SET codigo_natureza_operacao = 5101, aliquota_icms = 12,"
               " aliquota_reducao = 0 WHERE id_item_saida_produto = " + item);
    modifica([&](TF_Faturamento_Nota_Saida& t) {
        auto& n = *F_Nota_Faturada->Q_Nota_Fiscal;
        const double inicio = n.FieldByName("PESO_LIQUIDO").AsFloat();
        ASSERT_TRUE(t.Q_Item_Saida->Locate("ID_ITEM_SAIDA_PRODUTO", QString::fromStdString(item)));
        script.ExpectModal(kItem, [&](Form& f) {
            auto& d = static_cast<TF_Faturamento_Nota_Saida_Item&>(f);
            const struct {
                const char* passo;
                double peso;
                double esperado;
            } passos[] = {{"adiciona 10 kg", 10, inicio + 10}, {"muda para 12 kg", 12, inicio + 12}, {"exclui", 0, inicio}};
            for (const auto& p : passos) {
                SCOPED_TRACE(p.passo);
                if (p.peso == 10) d.b_adicionaClick(nullptr);
                if (p.peso == 12) d.b_modificaClick(nullptr);
                if (p.peso > 0) {
                    d.Q_Item_Lote->FieldByName("PESO").SetValue(p.peso);
                    d.Q_Item_Lote->Post();
                } else {
                    script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
                    d.b_excluiClick(nullptr);
                }
                EXPECT_DOUBLE_EQ(n.FieldByName("PESO_LIQUIDO").AsFloat(), p.esperado);
                EXPECT_EQ(valorSql("SELECT COALESCE(sum(peso), 0)::int FROM velmo_ven.item_saida_produto_lote"
                                   " WHERE id_item_saida_produto = " + item),
                          std::to_string(int(p.peso)));
            }
            d.B_Sair->Press();
        });
        t.b_modificaClick(nullptr);
        n.Cancel();
        t.B_Sair->Press();
    });
}

TEST_F(DetalheNota, AButcherLoadOpensEditableUntilItHasDistributedBoxes) {
    executaSql("UPDATE velmo_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = " +
               std::to_string(demo::RomaneioFaturado));
    const struct {
        const char* caso;
        bool distribuido;
    } casos[] = {{"sem caixas distribuidas: tudo editavel", false}, {"com caixas distribuidas: travada", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.distribuido)
            executaSql("INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, distribuido,"
                       " id_item_saida_produto) SELECT 98451, ip.sequencial_item_pedido, 1, i.id_item_saida_produto"
                       " FROM velmo_ven.item_saida_produto i JOIN velmo_mat.nota_saida n"
                       " ON n.sequencial_nota_saida = i.sequencial_nota_saida JOIN velmo_ven.item_pedido ip"
                       " ON ip.sequencial_pedido = n.sequencial_pedido WHERE n.sequencial_nota_saida = " + nota + " LIMIT 1");
        auto& fat = *billing::F_Faturamento;
        fat.B_Localiza->Press();
        ASSERT_TRUE(fat.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioFaturado));
        F_Nota_Faturada->Show();
        ASSERT_TRUE(F_Nota_Faturada->Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", QString::fromStdString(nota)));
        modifica([&](TF_Faturamento_Nota_Saida& t) {
            for (QWidget* w : std::initializer_list<QWidget*>{t.b_adiciona, t.DBEdit5, t.DBEdit_Frete, t.b_adiciona_desconto})
                EXPECT_EQ(w->isEnabled(), !c.distribuido) << w->objectName().toStdString();
            EXPECT_TRUE(t.B_Sair->isEnabled());
            t.B_Sair->Press();
        });
    }
}

TEST_F(DetalheNota, GeneratingTitlesWantsAgentSpeciesAndAKnownCondition) {
    const struct {
        const char *especie, *agente, *condicao, *mensagem;
    } casos[] = {{"1", "0", "1", "Agente de Vendas deve ser informado!"},
                 {"0", "1", "1", "Espécie de cobrança deve ser informada!"},
                 {"1", "1", "0", "Condição de Pagamento deve ser informada!"},
                 {"1", "1", "ZZ9", "Condição de Pagamento não cadastrada!"}};
    modifica([&](TF_Faturamento_Nota_Saida& t) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.mensagem);
            t.Edit1->setText(c.especie);
            t.Edit2->setText(c.agente);
            t.Edit3->setText(c.condicao);
            script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
            EXPECT_THROW(t.b_gerar_titulosClick(nullptr), rtl::EAbort);
        }
        t.B_Sair->Press();
    });
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_receber t JOIN velmo_fin.relacionamento_titulo_receber r"
                       " ON r.sequencial_titulo_receber = t.sequencial_titulo_receber WHERE t.numero_titulo LIKE '%-1' AND"
                       " r.sequencial_nota_saida = " + nota + " AND t.codigo_representante IS NOT NULL"),
              "0");
}

TEST_F(DetalheNota, AltKeysSwitchTabsAndAnItemTitleSortsTheItems) {
    modifica([&](TF_Faturamento_Nota_Saida& t) {
        const struct {
            int tecla;
            TabSheet* aba;
        } abas[] = {{Qt::Key_V, t.TS_Valores}, {Qt::Key_U, t.TS_Titulos}, {Qt::Key_P, t.TS_Transporte}, {Qt::Key_I, t.TS_Itens}};
        for (const auto& a : abas) {
            SCOPED_TRACE(a.aba->objectName().toStdString());
            t.PressKey(a.tecla, Qt::AltModifier);
            EXPECT_EQ(t.PageControl1->ActivePage(), a.aba);
        }
        auto& g = *t.DBGrid1;
        ASSERT_GT(g.ViewRowCount(), 0);
        g.ClickTitle(g.ColumnIndex("DESCRICAO_PRODUTO"));
        QStringList descricoes;
        for (int r = 0; r < g.ViewRowCount(); ++r) descricoes << g.ViewText(r, "DESCRICAO_PRODUTO");
        // In the server's own order of the texts.
        const std::string ordenadas = valorSql(
            "SELECT string_agg(pr.descricao, '|' ORDER BY pr.descricao) FROM velmo_ven.item_saida_produto i"
            " JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto WHERE i.sequencial_nota_saida = " + nota);
        EXPECT_EQ(descricoes.join('|').toStdString(), ordenadas);
        EXPECT_NE(t.Q_Item_Saida->SqlText().indexOf(QStringLiteral("ORDER BY")), -1);
        t.B_Sair->Press();
    });
}

// The outgoing-note detail opened from the invoiced-notes screen on the demo's billed load: what
// it shows of a note, the ICMS-group refusal of an item, the item dialog's weighing check, and
// discounts stored at each post (which commit, so on a clone of their own).
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QTableView>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Aba.h"
#include "fixtures/Grade.h"
#include "fixtures/LayoutCheck.h"
#include "fixtures/Parametros.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_Telas.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_Faturamento_Nota_Saida_Item.h"
#include "invoicing/NotasDaCargaFaturada.h"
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
        // Notes are changed by hand only where the plant bills by hand.
        this->executaSql(parametros::sistema("faturamento_manual", 1));
        notasteste::MostraNotasDaCargaFaturada();
        if (this->HasFatalFailure()) return;
        ASSERT_TRUE(F_Nota_Faturada->F_Faturamento_Nota_Saida);
        // A generated note of the load with items.
        ASSERT_TRUE(notasteste::clicaNota([this](platform::db::DataSet& q) {
            return q.FieldByName("SITUACAO").AsString() == "G" &&
                   std::stoi(this->valorSql("SELECT count(*) FROM velmo_ven.item_saida_produto WHERE sequencial_nota_saida = " +
                                            q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsString().toStdString())) > 0;
        }));
        nota = F_Nota_Faturada->Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsString().toStdString();
    }
    void TearDown() override {
        ScreenRegistry::Unregister(velmo::telas::kFaturamentoNotaSaida);
        Base::TearDown();
    }
    // Opens the detail through "&Modifica" and works it while shown.
    void modifica(const std::function<void(TF_Faturamento_Nota_Saida&)>& drive) {
        this->script.ExpectModal(kTela, [drive](Form& t) { drive(static_cast<TF_Faturamento_Nota_Saida&>(t)); });
        EXPECT_TRUE(F_Nota_Faturada->b_modifica->Press());
    }
    // The load searched again and its notes shown anew, standing on the note.
    void mostraNotaDeNovo() {
        if (F_Nota_Faturada->isVisible()) F_Nota_Faturada->Close();
        notasteste::MostraNotasDaCargaFaturada();
        if (this->HasFatalFailure()) return;
        ASSERT_TRUE(notasteste::clicaNota([this](platform::db::DataSet& q) {
            return q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsString().toStdString() == nota;
        }));
    }
    // A butcher load with nothing distributed yet: its notes' items and discounts open for change.
    void liberaItens() {
        this->executaSql("UPDATE velmo_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = " + std::to_string(demo::RomaneioFaturado));
        mostraNotaDeNovo();
    }
    // Leaves the detail without keeping what its work left unsaved.
    void saiSemGravar(TF_Faturamento_Nota_Saida& t) {
        this->script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
        t.B_Sair->Press();
        EXPECT_FALSE(t.isVisible());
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

// A double click on the list is "&Modifica" while that button shows and is enabled.
TEST_F(DetalheNota, ADoubleClickOnTheListOpensTheNoteForChange) {
    const auto duploClique = [&] { testes::duploCliqueLinha(F_Nota_Faturada->DBGrid1, F_Nota_Faturada->DBGrid1->FocusedViewRow()); };
    // Where the plant does not bill by hand the button is hidden.
    executaSql(parametros::sistema("faturamento_manual", 0));
    mostraNotaDeNovo();
    ASSERT_FALSE(F_Nota_Faturada->b_modifica->isVisible());
    duploClique();
    EXPECT_TRUE(script.Done()) << "hidden: nothing opens";
    executaSql(parametros::sistema("faturamento_manual", 1));
    mostraNotaDeNovo();
    ASSERT_TRUE(F_Nota_Faturada->b_modifica->isVisible() && F_Nota_Faturada->b_modifica->isEnabled());
    bool aberta = false;
    script.ExpectModal(kTela, [&](Form& t) {
        aberta = true;
        auto& d = static_cast<TF_Faturamento_Nota_Saida&>(t);
        EXPECT_EQ(d.DBEdit1->text(), F_Nota_Faturada->Q_Nota_Fiscal->FieldByName("NOTA_SAIDA").AsString());
        d.B_Sair->Press();
    });
    duploClique();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(aberta);
}

TEST_F(DetalheNota, AnItemOfAProductWithoutIcmsGroupIsRefused) {
    executaSql("INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida)"
               " VALUES (98410, 98410, 'Sem grupo', 'KG')");
    liberaItens();
    modifica([&](TF_Faturamento_Nota_Saida& t) {
        auto& itens = *t.Q_Item_Saida;
        script.ExpectModal(kItem, [&](Form& f) {
            auto& d = static_cast<TF_Faturamento_Nota_Saida_Item&>(f);
            EXPECT_EQ(itens.FieldByName("TIPO_UNIDADE_MEDIDA").AsString(), "P");
            d.SetActiveControl(d.DBEdit1);
            d.DBEdit1->TypeText(QStringLiteral("98410"));
            script.Expect("MessageDlg", QStringLiteral("Grupo Icms não encontrado para o produto!"), int(mrOk));
            d.B_Grava->Press();
            EXPECT_TRUE(d.isVisible());
            EXPECT_TRUE(itens.Editing());
            script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
            d.B_Sair->Press();
        });
        EXPECT_TRUE(t.b_adiciona->Press());
        EXPECT_TRUE(script.Done());
        saiSemGravar(t);
    });
}

TEST_F(DetalheNota, TheItemDialogChecksItsWeighingsOnNewAndOnClose) {
    const std::string item =
        valorSql("SELECT id_item_saida_produto FROM velmo_ven.item_saida_produto WHERE sequencial_nota_saida = " + nota +
                 " ORDER BY id_item_saida_produto LIMIT 1");
    executaSql("UPDATE velmo_ven.item_saida_produto SET quantidade = 4, tipo_unidade_medida = 'U' WHERE id_item_saida_produto = " + item);
    executaSql("INSERT INTO velmo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso)"
               " SELECT nextval('velmo_ven.sq_item_saida_produto_lote'), " + item + ", 5 FROM generate_series(1, 3)");
    liberaItens();
    modifica([&](TF_Faturamento_Nota_Saida& t) {
        ASSERT_TRUE(testes::clicaLinhaCom(t.DBGrid1, *t.Q_Item_Saida, QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), QString::fromStdString(item)));
        script.ExpectModal(kItem, [&](Form& f) {
            auto& d = static_cast<TF_Faturamento_Nota_Saida_Item&>(f);
            EXPECT_EQ(d.Caption(), QStringLiteral("Detalhes Item"));
            EXPECT_FALSE(d.DBEdit1->isEnabled());  // an existing item keeps its product
            EXPECT_FALSE(d.b_produto->isEnabled());
            EXPECT_FALSE(d.Modifica2->isVisible());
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
        EXPECT_TRUE(t.b_modifica->Press());
        // The totals the closing recomputed are the note's to save or drop; dropped here.
        saiSemGravar(t);
    });
}

TEST_F(DetalheNotaGravando, DiscountsAreStoredAtEachPostWithTheirType) {
    const struct {
        const char *descricao, *tipo;
    } casos[] = {{"Especial", "ES"}, {"Troca", "TR"}, {"Outro", "TR"}};
    liberaItens();
    modifica([&](TF_Faturamento_Nota_Saida& t) {
        ASSERT_TRUE(testes::clicaAba(t.TS_Valores));
        for (const auto& c : casos) {
            SCOPED_TRACE(c.descricao);
            ASSERT_TRUE(t.b_adiciona_desconto->Press());
            // The clerk types the new row's type and value into the discount grid.
            ASSERT_TRUE(t.DBGrid3->isEnabled());
            const int linha = t.DBGrid3->FocusedViewRow();
            ASSERT_GE(linha, 0);
            ASSERT_TRUE(t.DBGrid3->EditCell(linha, QStringLiteral("DESCRICAO_TIPO"), QString::fromUtf8(c.descricao)));
            ASSERT_TRUE(t.DBGrid3->EditCell(linha, QStringLiteral("VALOR"), QStringLiteral("1")));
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
    liberaItens();
    modifica([&](TF_Faturamento_Nota_Saida& t) {
        auto& n = *F_Nota_Faturada->Q_Nota_Fiscal;
        const double inicio = n.FieldByName("PESO_LIQUIDO").AsFloat();
        ASSERT_TRUE(testes::clicaLinhaCom(t.DBGrid1, *t.Q_Item_Saida, QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), QString::fromStdString(item)));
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
        EXPECT_TRUE(t.b_modifica->Press());
        saiSemGravar(t);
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
        mostraNotaDeNovo();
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
            ASSERT_TRUE(testes::clicaAba(t.TS_Titulos));
            t.Edit1->TypeText(c.especie);
            t.Edit2->TypeText(c.agente);
            t.Edit3->TypeText(c.condicao);
            script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
            EXPECT_FALSE(t.b_gerar_titulos->Press()) << "the refusal aborts the action";
            EXPECT_TRUE(script.Done());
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

namespace {

// Picks the row of this code in the search dialog shown by the next step, checking it lists rows.
void escolheNaPesquisa(DialogScript& script, const QString& coluna, const QString& codigo, QStringList* vistos = nullptr) {
    script.ExpectModal("F_PesquisaGlobal2", [=](Form& d) {
        auto& p = static_cast<velmo::TF_PesquisaGlobal2&>(d);
        ASSERT_GT(p.DBGrid1->ViewRowCount(), 0);
        if (vistos)
            for (int r = 0; r < p.DBGrid1->ViewRowCount(); ++r) *vistos << p.DBGrid1->ViewText(r, coluna);
        QStringList linhas;
        for (int r = 0; r < p.DBGrid1->ViewRowCount(); ++r) linhas << p.DBGrid1->ViewText(r, coluna);
        ASSERT_TRUE(testes::clicaLinhaCom(p.DBGrid1, *p.Query, coluna, codigo)) << codigo.toStdString() << " not in " << linhas.join(',').toStdString();
        p.B_OK->Press();
    });
}

}  // namespace

TEST_F(DetalheNota, F3InACodeFieldSearchesAndShowsTheChosenCodesDescription) {
    // Every condition allowed for the note's customer's situation.
    executaSql("UPDATE velmo_fin.cliente c SET sequencial_situacao_cliente = COALESCE(c.sequencial_situacao_cliente, 1)"
               " FROM velmo_mat.nota_saida n WHERE n.codigo_cliente = c.codigo_cliente AND n.sequencial_nota_saida = " + nota);
    executaSql("INSERT INTO velmo_fin.condicao_situacao (codigo_empresa, principal, sequencial_condicao_pagamento,"
               " sequencial_situacao_cliente) SELECT 1, 1, cp.sequencial_condicao_pagamento, c.sequencial_situacao_cliente"
               " FROM velmo_ven.condicao_pagamento cp, velmo_mat.nota_saida n JOIN velmo_fin.cliente c"
               " ON c.codigo_cliente = n.codigo_cliente WHERE n.sequencial_nota_saida = " + nota +
               " AND c.sequencial_situacao_cliente IS NOT NULL ON CONFLICT DO NOTHING");
    const struct {
        const char *caso, *codigoSql, *descricaoSql;
        std::function<CustomEdit*(TF_Faturamento_Nota_Saida&)> campo;
        std::function<QString(TF_Faturamento_Nota_Saida&)> descricao;
        TabSheet* TF_Faturamento_Nota_Saida::*aba;
    } casos[] = {
        {"transportadora", "SELECT min(sequencial_transportadora) FROM velmo_ven.transportadora",
         "SELECT razao_social FROM velmo_ven.transportadora WHERE sequencial_transportadora = '",
         [](auto& t) { return t.DBEdit12; }, [](auto& t) { return t.Label_Transportadora->text(); },
         &TF_Faturamento_Nota_Saida::TS_Transporte},
        {"especie de cobranca", "SELECT min(id_especie_cobranca) FROM velmo_fin.especie_cobranca",
         "SELECT descricao FROM velmo_fin.especie_cobranca WHERE id_especie_cobranca = '",
         [](auto& t) { return t.Edit1; }, [](auto& t) { return t.Label24->text(); }, &TF_Faturamento_Nota_Saida::TS_Titulos},
        {"agente de vendas", "SELECT min(codigo_representante) FROM velmo_fin.representante",
         "SELECT razao_social FROM velmo_fin.representante WHERE codigo_representante = '",
         [](auto& t) { return t.Edit2; }, [](auto& t) { return t.Label25->text(); }, &TF_Faturamento_Nota_Saida::TS_Titulos},
        {"condicao do cliente", "SELECT min(codigo_condicao_pagamento) FROM velmo_ven.condicao_pagamento",
         "SELECT descricao FROM velmo_ven.condicao_pagamento WHERE codigo_condicao_pagamento = '",
         [](auto& t) { return t.Edit3; }, [](auto& t) { return t.Label27->text(); }, &TF_Faturamento_Nota_Saida::TS_Titulos},
    };
    modifica([&](TF_Faturamento_Nota_Saida& t) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            const std::string codigo = valorSql(c.codigoSql);
            ASSERT_FALSE(codigo.empty());
            ASSERT_TRUE(testes::clicaAba(t.*c.aba));
            CustomEdit* e = c.campo(t);
            ASSERT_TRUE(e->isEnabled());
            t.SetActiveControl(e);
            escolheNaPesquisa(script, QStringLiteral("Código"), QString::fromStdString(codigo));
            t.PressKey(Qt::Key_F3);
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(e->text().toStdString(), codigo);
            EXPECT_EQ(c.descricao(t).toStdString(), valorSql(std::string(c.descricaoSql) + codigo + "'"));
            EXPECT_TRUE(layout::Ok(t));
        }
        // The note's locked order field opens no search.
        t.SetActiveControl(t.DBEdit4);
        t.PressKey(Qt::Key_F3);
        saiSemGravar(t);
    });
}

TEST_F(DetalheNota, AnUnlockedNoteSearchesTheLoadsOrdersAndTheUnblockedCustomers) {
    executaSql("UPDATE velmo_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = " +
               std::to_string(demo::RomaneioFaturado));
    // Two customers: one blocked by its latest row, one blocked before and unblocked since.
    const char* semHistorico = " FROM velmo_fin.cliente c WHERE NOT EXISTS (SELECT 1 FROM velmo_fin.historico_bloqueio_cliente h"
                               " WHERE h.codigo_cliente = c.codigo_cliente)";
    const std::string bloqueado = valorSql(std::string("SELECT min(c.codigo_cliente)") + semHistorico);
    const std::string liberado = valorSql(std::string("SELECT max(c.codigo_cliente)") + semHistorico);
    ASSERT_NE(bloqueado, liberado);
    // Both linked to the representative of the note's order; a third customer is not.
    const std::string representante = valorSql("SELECT p.codigo_representante FROM velmo_ven.pedido p JOIN velmo_mat.nota_saida n"
                                               " ON n.sequencial_pedido = p.sequencial_pedido WHERE n.sequencial_nota_saida = " + nota);
    for (const std::string& c : {bloqueado, liberado})
        executaSql("INSERT INTO velmo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (" + c + ", " +
                   representante + ") ON CONFLICT DO NOTHING");
    const std::string deOutro = valorSql("SELECT min(c.codigo_cliente) FROM velmo_fin.cliente c WHERE NOT EXISTS (SELECT 1 FROM"
                                         " velmo_fin.cliente_representante cr WHERE cr.codigo_cliente = c.codigo_cliente AND"
                                         " cr.codigo_representante = " + representante + ")");
    executaSql("INSERT INTO velmo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES"
               " (98461, " + bloqueado + ", '2026-01-02', 'D'), (98462, " + bloqueado + ", '2026-01-05', 'B'),"
               " (98463, " + liberado + ", '2026-01-05', 'B'), (98464, " + liberado + ", '2026-01-05', 'D')");
    mostraNotaDeNovo();
    modifica([&](TF_Faturamento_Nota_Saida& t) {
        ASSERT_TRUE(t.DBEdit5->isEnabled());
        ASSERT_TRUE(t.b_cliente->isEnabled());
        // The customer's search: the order's representative's customers, the blocked left out.
        QStringList clientes;
        escolheNaPesquisa(script, QStringLiteral("Código"), QString::fromStdString(liberado), &clientes);
        t.SetActiveControl(t.DBEdit5);
        t.PressKey(Qt::Key_F3);
        EXPECT_FALSE(clientes.contains(QString::fromStdString(bloqueado))) << clientes.join(',').toStdString();
        EXPECT_TRUE(clientes.contains(QString::fromStdString(liberado)));
        if (!deOutro.empty()) EXPECT_FALSE(clientes.contains(QString::fromStdString(deOutro)));
        EXPECT_EQ(F_Nota_Faturada->Q_Nota_Fiscal->FieldByName("CODIGO_CLIENTE").AsString().toStdString(), liberado);
        EXPECT_EQ(t.Label_Razao_Social->text().toStdString(),
                  valorSql("SELECT razao_social FROM velmo_fin.cliente WHERE codigo_cliente = " + liberado));
        // The orders' search lists the load's orders only.
        QStringList pedidos;
        const std::string numero = F_Nota_Faturada->Q_Nota_Fiscal->FieldByName("NUMERO_PEDIDO").AsString().toStdString();
        escolheNaPesquisa(script, QStringLiteral("Número"), QString::fromStdString(numero), &pedidos);
        t.b_pedido->Press();
        pedidos.sort();
        EXPECT_EQ(pedidos.join(',').toStdString(),
                  valorSql("SELECT string_agg(CAST(numero_pedido AS text), ',' ORDER BY CAST(numero_pedido AS text))"
                           " FROM velmo_ven.pedido WHERE sequencial_romaneio = " + std::to_string(demo::RomaneioFaturado)));
        EXPECT_TRUE(script.Done());
        saiSemGravar(t);
    });
}

TEST_F(DetalheNota, GridMenusActOnlyThroughTheirEnabledButtons) {
    modifica([&](TF_Faturamento_Nota_Saida& t) {
        // Items and discounts are locked on this note: their menus do nothing but the discounts' change.
        t.Adiciona2->Click();
        t.Exclui2->Click();
        t.Adiciona3->Click();
        t.Exclui3->Click();
        EXPECT_TRUE(script.Done());
        // Ctrl+G in the titles grid generates, whose checks speak.
        ASSERT_TRUE(testes::clicaAba(t.TS_Titulos));
        t.Edit1->TypeText("1");
        t.Edit2->TypeText("");
        t.SetActiveControl(t.DBGrid4);
        script.Expect("MessageDlg", QStringLiteral("Agente de Vendas deve ser informado!"), int(mrOk));
        t.PressKey(Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(script.Done());
        t.B_Sair->Press();
    });
}

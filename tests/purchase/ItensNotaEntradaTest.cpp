// The items tab of the purchase-note screen on a clone of the demo, driven as a clerk does with
// the item screen scripted: the defaults of a new item, add and modify, the delete of the ticked
// items with what hangs on them, the refresh after a stored item (totals, tax lines), the note's
// weight and the refresh of the average unit costs.
#include <gtest/gtest.h>

#include "TelaNotaEntrada.h"
#include "fixtures/Aba.h"
#include "fixtures/FakeItemNotaEntrada.h"
#include "fixtures/LayoutCheck.h"
#include "frame/U_Erro.h"
#include "frame/U_NotaEntrada.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"

using namespace platform::ui;
using fakes::FakeItemNotaEntrada;
using purchase::TF_Nota_Entrada_Detalhe_Novo;
using purchase::TF_Nota_Entrada_Novo;
using D = TF_Nota_Entrada_Detalhe_Novo;

namespace {

// The demo's note 2990: ten items 29901-29910 over CFOPs 1102, 1556 and 1101; 29901 has a lot
// with printed labels. Note 2701 has no item, 2764 one (27641).
constexpr long long kNotaItens = 2990, kNotaSemItens = 2701, kNotaUmItem = 2764;
const char kPerguntaExclusao[] = "Deseja excluir todos os registros selecionados?";
const char kPerguntaEtiquetas[] =
    "Atenção!Existem etiquetas impressas para o lote de validade!Se confirmar a exclusão as etiquetas deverão ser substituídas!Deseja continuar?";
const char kPerguntaAjuste[] = "Atenção! Este item possui ajuste de recepção física, e caso seja excluído o ajuste será excluído também. Deseja Continuar?";

// What hangs on items 29902 and 29903: an addition, an asset row, a location, a CIAP entry and a
// process each; a physical-reception adjustment of 29902's material.
const char kDependentesItens[] = R"SQL(
INSERT INTO velmo_fis.bem (id_bem, numero_patrimonio) VALUES (29901, 'PAT-1'), (29902, 'PAT-2') ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.item_entrada_adicao (id_item_entrada_adicao, sequencial_item_entrada, numero_adicao) VALUES (29902, 29902, 1), (29903, 29903, 1)
  ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.item_entrada_bem (sequencial_item_entrada, id_bem) VALUES (29902, 29901), (29903, 29902) ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.localizacao_bem (id_localizacao_bem, id_bem, sequencial_item_entrada) VALUES (29902, 29901, 29902), (29903, 29902, 29903)
  ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.item_entrada_bem_ciap (sequencial_item_entrada, numero_parcela, id_bem) VALUES (29902, 1, 29901), (29903, 1, 29902)
  ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.item_entrada_processo (id_item_entrada_processo, sequencial_item_entrada, tipo, valor) VALUES (29902, 29902, 'P', 1),
  (29903, 29903, 'A', 1) ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.conta_corrente_estoque_ajuste (id_conta_corrente_estoque_ajuste, sequencial_nota_entrada, codigo_material, quantidade)
  VALUES (29902, 2990, '25002', 1) ON CONFLICT DO NOTHING;
UPDATE velmo.config_velmo SET ativa_log_auditoria = 0;
)SQL";

class ItensNotaEntrada : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_itens_nota_");
        adminSql(kDependentesItens);
        FakeItemNotaEntrada::Registra();
    }
    void TearDown() override {
        FakeItemNotaEntrada::Remove();
        TelaNotaEntrada::TearDown();
    }
    // The note opened for change on "I&tens", driven by `passos`; closed without saving.
    void nota(long long chave, const std::function<void(D&)>& passos) {
        detalhe(chave, passos);
    }
    static FakeItemNotaEntrada& item() { return *dynamic_cast<FakeItemNotaEntrada*>(purchase::F_Nota_Entrada_Detalhe_Item_Novo.get()); }
    // The item screen, opened by `botao`, driven by `passos`.
    void naTelaDoItem(SpeedButton* botao, const std::function<void(FakeItemNotaEntrada&)>& passos) {
        script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) { passos(static_cast<FakeItemNotaEntrada&>(f)); });
        botao->Press();
    }
    // The rows of the grid ticked by the clerk.
    static void marca(D& d, const std::vector<long long>& itens) {
        auto& g = *d.view_ItensEntrada;
        for (long long i : itens)
            for (int r = 0; r < g.ViewRowCount(); ++r)
                if (g.ViewValue(r, "SEQUENCIAL_ITEM_ENTRADA").toLongLong() == i) g.SetChecked(r, "SELECIONADO", true);
    }
    std::string itens(long long nota = kNotaItens) {
        return valorSql("SELECT COALESCE(string_agg(sequencial_item_entrada::text, ',' ORDER BY sequencial_item_entrada), '') "
                        "FROM velmo_mat.item_entrada WHERE sequencial_nota_entrada = " + std::to_string(nota));
    }
    // The rows hanging on items 29902 and 29903, by table.
    std::string dependentes() {
        return valorSql(
            "SELECT concat_ws('|', (SELECT count(*) FROM velmo_mat.item_entrada_adicao WHERE sequencial_item_entrada IN (29902, 29903)), "
            "(SELECT count(*) FROM velmo_mat.item_entrada_bem WHERE sequencial_item_entrada IN (29902, 29903)), "
            "(SELECT count(*) FROM velmo_fis.localizacao_bem WHERE sequencial_item_entrada IN (29902, 29903)), "
            "(SELECT count(*) FROM velmo_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada IN (29902, 29903)), "
            "(SELECT count(*) FROM velmo_mat.item_entrada_processo WHERE sequencial_item_entrada IN (29902, 29903)), "
            "(SELECT count(*) FROM velmo_mat.conta_corrente_estoque_ajuste WHERE sequencial_nota_entrada = 2990), "
            "(SELECT count(*) FROM velmo_mat.lote_validade WHERE sequencial_item_entrada = 29901))");
    }
    std::string tributacao(long long nota = kNotaItens) {
        return valorSql("SELECT COALESCE(string_agg(concat_ws(' ', tipo_imposto, tipo_tributacao, codigo_natureza_operacao, base_calculo, "
                        "imposto_creditado, COALESCE(origem, 'A')), ', ' ORDER BY codigo_natureza_operacao, tipo_imposto, tipo_tributacao, "
                        "base_calculo), '') FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = " + std::to_string(nota));
    }

};

}  // namespace

// A new item takes its note's defaults: CFOP and ICMS CST of the stored item with the highest key
// (not the current one), PIS and COFINS 70, IPI "003" for a foreign supplier on a company not of
// country 5860 and for every item of a 5860 company, the category's credits (1 and 0 without a
// category), the first import declaration on an import note. Leaving it changes nothing.
TEST_F(ItensNotaEntrada, ANewItemTakesTheNotesDefaultsAndLeavingItChangesNothing) {
    struct Caso {
        const char* nome;
        long long nota;
        const char* ajuste;
        const char* esperado;  // CFOP|CST|IPI|PIS|COFINS|CREDITA_ICMS|CREDITA_IPI|TIPO_DI|MOTREDADREM
        bool cfopCopiado;
    } casos[] = {
        {"com itens", kNotaItens, "UPDATE velmo_mat.categoria_nota_entrada SET credita_icms = 0, credita_ipi = 1 WHERE id_categoria_nota_entrada = 2701",
         "1101|020||70|70|0|1||9", true},
        {"vazia", kNotaSemItens, "", "|||70|70||||9", false},
        {"sem categoria", kNotaSemItens, "UPDATE velmo_mat.nota_entrada SET id_categoria_nota_entrada = NULL WHERE sequencial_nota_entrada = 2701",
         "|||70|70|1|0||9", false},
        {"fornecedor estrangeiro", kNotaSemItens,
         "INSERT INTO velmo_fis.pais (id_pais, nome, codigo_pais) VALUES (29901, 'Argentina', 63);"
         "UPDATE velmo_ven.entidade SET id_pais = 29901 WHERE id_entidade = 2501",
         "||003|70|70||||9", false},
        {"empresa 5860", kNotaSemItens, "UPDATE velmo.config_velmo SET codigo_pais_empresa = 5860", "||003|70|70||||9", false},
        {"importação", kNotaSemItens, "UPDATE velmo_mat.categoria_nota_entrada SET importacao = 1 WHERE id_categoria_nota_entrada = 2701",
         "|||70|70|||0|9", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql("UPDATE velmo_mat.categoria_nota_entrada SET credita_icms = NULL, credita_ipi = NULL, importacao = 0 "
                 "WHERE id_categoria_nota_entrada = 2701; UPDATE velmo_mat.nota_entrada SET id_categoria_nota_entrada = 2701 "
                 "WHERE sequencial_nota_entrada = 2701; UPDATE velmo_ven.entidade SET id_pais = NULL WHERE id_entidade = 2501; "
                 "UPDATE velmo.config_velmo SET codigo_pais_empresa = NULL");
        if (*c.ajuste) adminSql(c.ajuste);
        const std::string antes = itens(c.nota);
        nota(c.nota, [&](D& d) {
            const int linhas = d.Q_Item_Entrada->RecordCount();
            item().chamadas.clear();
            naTelaDoItem(d.b_add_item, [&](FakeItemNotaEntrada& t) {
                auto& q = *t.MainTable;
                EXPECT_EQ(q.State(), platform::db::DataSetState::Insert);
                QStringList v;
                for (const char* campo : {"CODIGO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA", "SITUACAO_TRIBUTARIA_IPI",
                                          "SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS", "CREDITA_ICMS", "CREDITA_IPI", "TIPO_DI",
                                          "MOTREDADREM"})
                    v << q.FieldByName(campo).AsString();
                EXPECT_EQ(v.join('|').toStdString(), c.esperado);
                EXPECT_GT(q.FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsInteger(), 0);
                EXPECT_EQ(q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), c.nota);
                EXPECT_FALSE(q.FieldByName("CODIGO_MATERIAL").ReadOnly);
                EXPECT_EQ(t.chamadas.contains(QStringLiteral("DBEdit18Exit")), c.cfopCopiado);
                EXPECT_TRUE(t.chamadas.contains(QStringLiteral("LiberaMaterial 1")));
                script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), int(mrNo));
                t.B_Sair->Press();
            });
            EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), linhas);
        });
        EXPECT_EQ(itens(c.nota), antes);
    }
}

// "Adiciona" stores the header first; "Modifica" locks the material and stores nothing of the
// header.
TEST_F(ItensNotaEntrada, AddStoresTheHeaderFirstAndModifyLocksTheMaterialWithoutStoringIt) {
    const auto observacao = [this] { return valorSql("SELECT COALESCE(observacoes, '') FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 2990"); };
    nota(kNotaItens, [&](D& d) {
        d.DBMemo_Observacao->setPlainText(QStringLiteral("Conferida na doca 2"));
        naTelaDoItem(d.b_add_item, [&](FakeItemNotaEntrada& t) {
            EXPECT_EQ(observacao(), "Conferida na doca 2");
            script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), int(mrNo));
            t.B_Sair->Press();
        });
        EXPECT_EQ(d.MainTable->State(), platform::db::DataSetState::Edit);
        d.DBMemo_Observacao->setPlainText(QStringLiteral("Outra observação"));
        ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", 29904));
        item().chamadas.clear();
        naTelaDoItem(d.b_modifica_item, [&](FakeItemNotaEntrada& t) {
            EXPECT_EQ(t.MainTable->State(), platform::db::DataSetState::Edit);
            EXPECT_EQ(t.MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsInteger(), 29904);
            EXPECT_TRUE(t.MainTable->FieldByName("CODIGO_MATERIAL").ReadOnly);
            EXPECT_TRUE(t.chamadas.contains(QStringLiteral("LiberaMaterial 0")));
            EXPECT_EQ(observacao(), "Conferida na doca 2");
            t.B_Sair->Press();
        });
        EXPECT_FALSE(d.Q_Item_Entrada->FieldByName("CODIGO_MATERIAL").ReadOnly);
        EXPECT_EQ(d.Q_Item_Entrada->RecordCount(), 10);
    });
    EXPECT_EQ(observacao(), "Conferida na doca 2");
}

// The delete takes the ticked items with what hangs on them, all or none; an answer No keeps
// that item whole; an imported note deletes all its items or none.
TEST_F(ItensNotaEntrada, DeleteRemovesTheTickedItemsWithTheirDependentsAllOrNone) {
    const std::string todos = "29901,29902,29903,29904,29905,29906,29907,29908,29909,29910";
    struct Caso {
        const char* nome;
        const char* ajuste;
        std::vector<long long> marcados;
        std::vector<std::pair<const char*, int>> dialogos;  // text and answer, in order
        bool erro;
        const char* restam;
        const char* dependentes;
    } casos[] = {
        {"nada marcado", "", {}, {{"Não há ítens selecionados!", mrOk}}, false, nullptr, "2|2|2|2|2|1|1"},
        {"importada sem todos", "UPDATE velmo_mat.nota_entrada SET importada = 1 WHERE sequencial_nota_entrada = 2990",
         {29901, 29902, 29903, 29904, 29905, 29906, 29907, 29908, 29909},
         {{"Atenção! \rSelecione Todos os itens para realizar a exclusão.\rNão é permitido excluir itens individuais quando a Nota "
           "Fiscal for importada por XML", mrOk}},
         false, nullptr, "2|2|2|2|2|1|1"},
        {"não confirma", "", {29902}, {{kPerguntaExclusao, mrNo}}, false, nullptr, "2|2|2|2|2|1|1"},
        {"sim", "", {29902, 29903, 29905}, {{kPerguntaExclusao, mrYes}, {kPerguntaAjuste, mrYes}}, false, "29901,29904,29906,29907,29908,29909,29910",
         "0|0|0|0|0|0|1"},
        {"etiquetas não", "", {29901, 29903}, {{kPerguntaExclusao, mrYes}, {kPerguntaEtiquetas, mrNo}}, false,
         "29901,29902,29904,29905,29906,29907,29908,29909,29910", "1|1|1|1|1|1|1"},
        {"ajuste não", "", {29902, 29903}, {{kPerguntaExclusao, mrYes}, {kPerguntaAjuste, mrNo}}, false,
         "29901,29902,29904,29905,29906,29907,29908,29909,29910", "1|1|1|1|1|1|1"},
        {"importada com todos", "UPDATE velmo_mat.nota_entrada SET importada = 1 WHERE sequencial_nota_entrada = 2990",
         {29901, 29902, 29903, 29904, 29905, 29906, 29907, 29908, 29909, 29910},
         {{kPerguntaExclusao, mrYes}, {kPerguntaEtiquetas, mrYes}, {kPerguntaAjuste, mrYes}}, false, "", "0|0|0|0|0|0|0"},
        // The fifth of eight ticked items cannot go: none goes.
        {"falha no quinto", "CREATE OR REPLACE FUNCTION velmo_mat.t_recusa_29906() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                            "IF OLD.sequencial_item_entrada = 29906 THEN RAISE EXCEPTION 'item preso'; END IF; RETURN OLD; END $$;"
                            "CREATE TRIGGER recusa_29906 BEFORE DELETE ON velmo_mat.item_entrada FOR EACH ROW EXECUTE FUNCTION velmo_mat.t_recusa_29906()",
         {29902, 29903, 29904, 29905, 29906, 29907, 29908, 29909}, {{kPerguntaExclusao, mrYes}, {kPerguntaAjuste, mrYes}}, true, nullptr, "2|2|2|2|2|1|1"},
    };
    adminSql("CREATE TABLE pg_temp_itens AS SELECT * FROM velmo_mat.item_entrada WHERE sequencial_nota_entrada = 2990;"
             "CREATE TABLE pg_temp_lotes AS SELECT * FROM velmo_mat.lote_validade WHERE sequencial_item_entrada = 29901");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.ajuste) adminSql(c.ajuste);
        nota(kNotaItens, [&](D& d) {
            marca(d, c.marcados);
            EXPECT_EQ(d.QuantidadeItensSelecionados(), int(c.marcados.size()));
            for (auto [texto, resposta] : c.dialogos) script.Expect("MessageDlg", QString::fromUtf8(texto), resposta);
            QString erro;
            if (c.erro)
                script.ExpectModal("F_Erro", [&erro](Form& f) {
                    erro = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
                    static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
                });
            d.b_exclui_item->Press();
            EXPECT_TRUE(script.Done());
            if (c.erro) EXPECT_FALSE(erro.isEmpty());
            // The list shows what the database holds.
            QStringList lista;
            for (int r = 0; r < d.view_ItensEntrada->ViewRowCount(); ++r)
                lista << d.view_ItensEntrada->ViewValue(r, "SEQUENCIAL_ITEM_ENTRADA").toString();
            EXPECT_EQ(lista.join(',').toStdString(), itens());
        });
        EXPECT_EQ(itens(), c.restam ? std::string(c.restam) : todos);
        EXPECT_EQ(dependentes(), c.dependentes);
        // Back to the demo's note for the next case.
        adminSql(std::string("DROP TRIGGER IF EXISTS recusa_29906 ON velmo_mat.item_entrada; UPDATE velmo_mat.nota_entrada SET importada = 0 "
                             "WHERE sequencial_nota_entrada = 2990; INSERT INTO velmo_mat.item_entrada SELECT * FROM pg_temp_itens ON CONFLICT DO NOTHING;"
                             "INSERT INTO velmo_mat.lote_validade SELECT * FROM pg_temp_lotes ON CONFLICT DO NOTHING;") + kDependentesItens);
    }
}

// Deleting the last item of a company that generates DIFAL payables removes the note's open ones.
TEST_F(ItensNotaEntrada, DeletingTheLastItemRemovesTheNotesDifalPayables) {
    adminSql("UPDATE velmo_mat.parametro_materiais SET gerar_titulo_pagar_difal = 1 WHERE codigo_empresa = 1;"
             "INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao, "
             "diferencial_aliquota, imposto_creditado, origem) VALUES (29901, 2764, 1, 4, 6.0, 0, 'M');"
             "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_fornecedor, sequencial_nota_entrada, origem, valor, "
             "valor_pago, numero_titulo, sequencial_tributacao_entrada, data_emissao, data_vencimento) VALUES "
             "(29901, 1, 2501, 2764, 'M', 6, 0, 'DIFAL-1', 29901, velmo.sysdate(), velmo.sysdate())");
    nota(kNotaUmItem, [&](D& d) {
        marca(d, {27641});
        script.Expect("MessageDlg", QString::fromUtf8(kPerguntaExclusao), int(mrYes));
        d.b_exclui_item->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(d.Q_Item_Entrada->IsEmpty());
    });
    EXPECT_EQ(itens(kNotaUmItem), "");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 29901"), "0");
}

// A tick posts the row and nothing else; a stored item refreshes the header's sums and the
// note's generated tax lines (the typed line stays); an item without a unit price still
// regenerates the lines but leaves the header.
TEST_F(ItensNotaEntrada, AStoredItemRefreshesTheTotalsAndTaxLinesAndATickDoesNothing) {
    adminSql("INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao, "
             "codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem) VALUES (29909, 2990, 1, 2, 1556, 10, 0, 0, 'M');"
             "UPDATE velmo_fis.tributacao_entrada SET imposto_creditado = 999 WHERE sequencial_nota_entrada = 2990 AND origem = 'A' "
             "AND tipo_imposto = 1 AND codigo_natureza_operacao = 1102");
    const std::string marcado = tributacao();
    const auto cabecalho = [this] {
        return valorSql("SELECT concat_ws('|', substituicao_icms, valor_total) FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 2990");
    };
    const std::string totalAntes = cabecalho();
    nota(kNotaItens, [&](D& d) {
        // The tick.
        marca(d, {29903});
        EXPECT_EQ(tributacao(), marcado);
        EXPECT_EQ(cabecalho(), totalAntes);
        // An item without unit price: the lines are made again, the header stays.
        ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", 29905));
        naTelaDoItem(d.b_modifica_item, [&](FakeItemNotaEntrada& t) {
            t.MainTable->FieldByName("VALOR_UNITARIO_ITEM").SetValue(0);
            t.MainTable->FieldByName("VALOR_TOTAL").SetValue(100);
            t.B_Grava->Press();
        });
        EXPECT_EQ(cabecalho(), totalAntes);
        const std::string semPreco = tributacao();
        EXPECT_NE(semPreco.find("1 3 1556.0 452.50 0.00 A"), std::string::npos) << semPreco;
        EXPECT_EQ(semPreco.find("999"), std::string::npos);
        EXPECT_NE(semPreco.find("1 2 1556.0 10.00 0.00 M"), std::string::npos);
        // A priced item with substituted ICMS retained by the sender: the header takes the sum
        // and its total.
        ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", 29902));
        naTelaDoItem(d.b_modifica_item, [&](FakeItemNotaEntrada& t) {
            t.MainTable->FieldByName("VALOR_ICMS_ST").SetValue(15);
            t.MainTable->FieldByName("FORMATO_ICMS_ST_RETIDO").SetValue("1");
            t.MainTable->FieldByName("VALOR_ICMS_ST_RETIDO").SetValue(15);
            t.MainTable->FieldByName("VALOR_ICMS_NFE").SetValue(40);
            t.B_Grava->Press();
        });
        EXPECT_EQ(d.Campo("SUBSTITUICAO_ICMS").AsDecimal().toString(), QStringLiteral("15.00"));
    });
    EXPECT_EQ(cabecalho(), "15.00|2946.75");
    EXPECT_EQ(valorSql("SELECT concat_ws('|', valor_icms_st, valor_icms) FROM velmo_mat.item_entrada WHERE sequencial_item_entrada = 29902"),
              "15.00|40.00");
    const std::string depois = tributacao();
    EXPECT_NE(depois.find("1 1 1102.0 1773.00 220.60 A"), std::string::npos) << depois;
    EXPECT_NE(depois.find("1 2 1556.0 10.00 0.00 M"), std::string::npos);
}

// The note's weight: a "KG" product weighs its quantity, boxes their count times the product's
// net weight, the gross weight adds each item's packaging once; items without a product add
// nothing, and a note without a counted item keeps its weights.
TEST_F(ItensNotaEntrada, TheNotesWeightComesFromItsItemsProducts) {
    struct Caso {
        const char* nome;
        const char* ajuste;
        const char* pesos;  // net|gross
    } casos[] = {
        // 25001 (12.5 + 5.25 kg) and 25004 (20 kg) have a product; the others have none.
        {"quilos", "", "37.750|37.750"},
        {"caixas", "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, codigo_material, peso_liquido, "
                   "apuracao_quantidade_expedida) VALUES (29901, 29901, 'Hambúrguer', 'CX', '29901', 2.5, 0);"
                   "UPDATE velmo_mat.item_entrada SET quantidade_caixa = 6 WHERE sequencial_item_entrada = 29904",
         "52.750|52.750"},
        {"tara", "INSERT INTO velmo_ven.embalagem (id_embalagem, descricao, peso) VALUES (29901, 'Caixa de papelão', 0.4);"
                 "UPDATE velmo_ven.produto SET id_embalagem = 29901, embalagem_individual = 1, quantidade_embalagem = 0.1, "
                 "embalagem_coletiva = 0.05 WHERE sequencial_produto = 29901",
         "52.750|53.300"},
        {"sem itens contados", "DELETE FROM velmo_ven.produto WHERE sequencial_produto = 29901; "
                               "UPDATE velmo_mat.item_entrada SET codigo_material = '29902' WHERE codigo_material IN ('25001', '25002', '25004')",
         "7.000|8.000"},
    };
    adminSql("UPDATE velmo_mat.nota_entrada SET peso_liquido = 7, peso_bruto = 8 WHERE sequencial_nota_entrada = 2990");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.ajuste) adminSql(c.ajuste);
        nota(kNotaItens, [&](D& d) {
            d.PesoNota();
            const QStringList pesos = QString::fromLatin1(c.pesos).split('|');
            EXPECT_EQ(d.Campo("PESO_LIQUIDO").AsDecimal(), rtl::Decimal::fromString(pesos[0]));
            EXPECT_EQ(d.Campo("PESO_BRUTO").AsDecimal(), rtl::Decimal::fromString(pesos[1]));
        });
    }
}

// Saving an imported note refreshes every item's average unit cost when its first item's taxes
// ask for it: each item stored with its new cost, the tax lines made once, as item by item.
TEST_F(ItensNotaEntrada, AnImportedNotesSaveRefreshesTheUnitCostsByTheFirstItemsTaxes) {
    struct Caso {
        const char* nome;
        const char* ipi;
        const char* icms;
        const char* pis;
        bool atualiza;
        const char* recusa = nullptr;  // the check that stops the walk on the first item
    } casos[] = {
        {"IPI tributado", "00", "040", "70", true},
        {"IPI desconhecido", "77", "040", "70", true},
        {"ICMS tributado", "03", "00", "70", true},
        {"ICMS desconhecido", "03", "999", "70", false, "Código Situação Tributária ICMS inválido!"},
        {"ICMS com ST", "03", "ST1", "70", true},
        {"PIS tributado", "03", "40", "50", true},
        {"PIS alíquota zero", "03", "40", "04", false},
        {"nada tributado", "03", "40", "70", false},
    };
    adminSql("INSERT INTO velmo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao, substituicao_tributaria) "
             "VALUES ('040', 2, 0), ('40', 2, 0), ('00', 1, 0), ('ST1', 3, 1) ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET "
             "codigo_tipo_tributacao = EXCLUDED.codigo_tipo_tributacao, substituicao_tributaria = EXCLUDED.substituicao_tributaria;"
             "UPDATE velmo_mat.nota_entrada SET importada = 1 WHERE sequencial_nota_entrada = 2990");
    const std::string linhas = tributacao();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(std::string("UPDATE velmo_mat.item_entrada SET valor_unitario = 1, situacao_ipi = '") + c.ipi +
                 "', codigo_situacao_tributaria = '" + c.icms + "', situacao_pis = '" + c.pis + "', " +
                 (std::string(c.icms) == "ST1" ? "base_icms_st = 10, aliquota_icms_st = 12, valor_icms_st = 1.20"
                                               : "base_icms_st = NULL, aliquota_icms_st = NULL, valor_icms_st = NULL") +
                 " WHERE sequencial_item_entrada = 29901;"
                 "UPDATE velmo_mat.item_entrada SET valor_unitario = 1 WHERE sequencial_nota_entrada = 2990");
        nota(kNotaItens, [&](D& d) {
            item().chamadas.clear();
            item().custo = [](platform::db::DataSet& q) {
                q.FieldByName("VALOR_UNITARIO").SetValue(q.FieldByName("VALOR_UNITARIO_ITEM").Value());
            };
            if (c.recusa) script.Expect("MessageDlg", QString::fromUtf8(c.recusa), int(mrOk));
            try {
                d.B_Grava->Press();
            } catch (const rtl::EAbort&) {
                EXPECT_TRUE(c.recusa);
            }
            // Each item's cost is worked out by the walk and once more by the checks of its post.
            EXPECT_EQ(item().chamadas.count(QStringLiteral("Valor_Unitario")), c.recusa ? 2 : c.atualiza ? 20 : 0);
            item().custo = nullptr;
        });
        EXPECT_EQ(valorSql("SELECT string_agg(DISTINCT (valor_unitario = valor_unitario_item)::text, ',') FROM velmo_mat.item_entrada "
                           "WHERE sequencial_nota_entrada = 2990"),
                  c.atualiza ? "true" : "false");
        // The lines are those the items give (the first item's CST does not change them).
        EXPECT_EQ(tributacao(), linhas);
    }
}

// The refresh stores each item's quantity in its material's stock unit: a converted unit by its
// factor, the material's own unit as it is, no unit keeps the converted quantity; the factor of
// a material and unit is read once for the run.
TEST_F(ItensNotaEntrada, TheRefreshConvertsEachItemsQuantityReadingEachFactorOnce) {
    adminSql("UPDATE velmo_mat.nota_entrada SET importada = 1 WHERE sequencial_nota_entrada = 2990;"
             "UPDATE velmo_mat.item_entrada SET valor_unitario = 1, situacao_ipi = '00', unidade_entrada = CASE"
             " WHEN sequencial_item_entrada IN (29901, 29909) THEN 'TN' WHEN sequencial_item_entrada = 29902 THEN 'KG' END,"
             " quantidade_conversao = quantidade_und + 1 WHERE sequencial_nota_entrada = 2990");
    nota(kNotaItens, [&](D& d) {
        item().custo = [](platform::db::DataSet& q) {
            q.FieldByName("VALOR_UNITARIO").SetValue(q.FieldByName("VALOR_UNITARIO_ITEM").Value());
        };
        db().log().clear();
        d.B_Grava->Press();
        long long conversoes = 0;
        for (const QString& sql : db().log().statements())
            if (sql.contains(QStringLiteral("quantidade_convertida"))) ++conversoes;
        // The note's nine materials and units, their factors read in one statement.
        ASSERT_EQ(valorSql("SELECT count(DISTINCT (codigo_material, COALESCE(unidade_entrada, ''))) FROM velmo_mat.item_entrada"
                           " WHERE sequencial_nota_entrada = 2990"),
                  "9");
        EXPECT_EQ(conversoes, 1);
        item().custo = nullptr;
    });
    EXPECT_EQ(valorSql("SELECT string_agg(sequencial_item_entrada || '=' || quantidade, ',' ORDER BY sequencial_item_entrada)"
                       " FROM velmo_mat.item_entrada WHERE sequencial_item_entrada IN (29901, 29902, 29903, 29909)"),
              "29901=12500.000,29902=8.000,29903=21.000,29909=5250.000");
}

// Each item of the list shows its material's average cost: the unit cost of the material's latest
// entry on or before today in the note's company (a later key wins a tie), whatever note it came
// in; cancelled and denied notes, other companies and later dates do not count.
TEST_F(ItensNotaEntrada, TheListShowsEachMaterialsLatestEntryCost) {
    // Notes of today (as the demo's) but one five days ahead; the later keys win today's ties
    // unless their note does not count.
    adminSql("INSERT INTO velmo_mat.nota_entrada SELECT (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_entrada', k.nota, "
             "'nota_entrada', k.nota, 'situacao', k.situacao, 'codigo_empresa', k.empresa, "
             "'data_entrada', date_trunc('day', velmo.sysdate()) + k.dias * interval '1 day', 'chave_acesso', NULL))).* "
             "FROM velmo_mat.nota_entrada n, (VALUES (46101, 'F', 1, 0), (46102, 'C', 1, 0), (46103, 'R', 1, 0), (46104, 'F', 2, 0), "
             "(46105, 'F', 1, 5), (46106, 'A', 1, 0)) k(nota, situacao, empresa, dias) WHERE n.sequencial_nota_entrada = 2990;"
             "INSERT INTO velmo_mat.item_entrada SELECT (jsonb_populate_record(i, jsonb_build_object('sequencial_item_entrada', k.item, "
             "'sequencial_nota_entrada', k.nota, 'codigo_material', k.material, 'valor_unitario', k.valor))).* "
             "FROM velmo_mat.item_entrada i, (VALUES (461011, 46101, '25001', 10), (461021, 46102, '25001', 99), (461031, 46103, '25001', 98), "
             "(461041, 46104, '25001', 77), (461051, 46105, '25001', 55), (461061, 46106, '25004', 11), (461062, 46106, '25004', 12)) "
             "k(item, nota, material, valor) WHERE i.sequencial_item_entrada = 29901");
    struct Caso {
        long long item;
        const char* custo;
    } casos[] = {
        {29901, "10"},  // cancelled, denied, another company's and a later note do not count
        {29903, "12"},  // two entries of another note: the later key
        {29904, "55"},  // only this note
    };
    nota(kNotaItens, [&](D& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.item);
            ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", c.item));
            EXPECT_EQ(d.Q_Item_Entrada->FieldByName("CUSTO_MEDIO").AsDecimal(), rtl::Decimal::fromString(QString::fromLatin1(c.custo)));
        }
    });
}

// The demo note lists its ten items in their bands; the tick column posts.
TEST_F(ItensNotaEntrada, TheDemoNoteListsItsTenItemsInTheirBands) {
    nota(kNotaItens, [&](D& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheetItens));
        auto& g = *d.view_ItensEntrada;
        EXPECT_EQ(g.ViewRowCount(), 10);
        EXPECT_EQ(g.ViewValue(0, "CODIGO_MATERIAL_FORNECEDOR").toString(), QStringLiteral("FM-001"));
        QStringList cfops;
        for (int r = 0; r < g.ViewRowCount(); ++r) cfops << g.ViewValue(r, "CODIGO_NATUREZA_OPERACAO").toString();
        cfops.removeDuplicates();
        EXPECT_EQ(cfops.size(), 3);
        for (const char* campo : {"CODIGO_MATERIAL_FORNECEDOR", "NOTA_REMESSA", "VALOR_UNITARIO", "CODIGO_CONTA_CONTABIL", "VALOR_ICMS_ISENTAS",
                                  "VALOR_IPI_OUTRAS", "DIFAL_VALOR_COMBATE_POBREZA", "BASE_PIS_MI", "BASE_COFINS_EX", "VALOR_CREDITO_COFINS"})
            EXPECT_GE(g.ColumnIndex(QString::fromLatin1(campo)), 0) << campo;
        EXPECT_TRUE(layout::OkAt(d));
    });
}

// The warehouse of an item: the company's, holding a stock row of the material that is active.
TEST_F(ItensNotaEntrada, TheWarehouseMustBeTheCompanysAndActiveForTheMaterial) {
    adminSql("INSERT INTO velmo_mat.material (codigo_material, unidade_medida, descricao) VALUES ('100', 'KG', 'PALETA'), "
             "('101', 'KG', 'ACEM') ON CONFLICT DO NOTHING;"
             "INSERT INTO velmo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (7, 2, 'Depósito da filial');"
             "INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado, ativo) VALUES ('100', 2501, 1), ('100', 7, 1), "
             "('101', 2501, 0)");
    struct Caso {
        const char* material;
        int almoxarifado;
        const char* mensagem;  // null: the name comes back
        const char* nome;
    } casos[] = {
        {"100", 2501, nullptr, "Câmara de Recebimento"},
        {"100", 7, "ATENÇÃO: O almoxarifado 7 não pertence a empresa 1, ou não pertence ao material 100! Por favor, verifique! ", ""},
        {"102", 2501, "ATENÇÃO: O almoxarifado 2501 não pertence a empresa 1, ou não pertence ao material 102! Por favor, verifique! ", ""},
        {"101", 2501, "Operação não permitida! Almoxarifado 2501 desativado para o Material 101! Verifique o cadastro de Materiais!", ""},
    };
    nota(kNotaItens, [&](D& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.material + std::string(" ") + std::to_string(c.almoxarifado));
            if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
            EXPECT_EQ(d.ValidaAlmoxarifado(QStringLiteral("%1").arg(QString::fromLatin1(c.material)), 1, c.almoxarifado).toStdString(), c.nome);
            EXPECT_TRUE(script.Done());
        }
    });
}

// Before a payable: the items that need cost objects (the category's or their direct application)
// and whose lines do not add up to their value, to the cent, are named and the action stops.
TEST_F(ItensNotaEntrada, TheItemsWhoseCostObjectsDivergeStopAPayable) {
    struct Caso {
        const char* nome;
        const char* ajuste;
        const char* materiais;  // null: nothing named
    } casos[] = {
        {"sem rateio exigido", "INSERT INTO velmo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
                               "codigo_material, codigo_almoxarifado, valor) VALUES (29901, 2990, '29902', 4521, 61)",
         nullptr},
        {"aplicação direta diverge", "UPDATE velmo_mat.item_entrada SET aplicacao_direta = 1 WHERE sequencial_item_entrada = 29906", "29902"},
        {"confere ao centavo", "UPDATE velmo_mat.objeto_custo_item_entrada SET valor = 62.50 WHERE id_objeto_custo_item_entrada = 29901", nullptr},
        {"categoria exige", "UPDATE velmo_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = 1 WHERE id_categoria_nota_entrada = 2701",
         "25001,25002,25004,29901,25003,29903,29904,25001,25002"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(c.ajuste);
        nota(kNotaItens, [&](D& d) {
            ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", 29905));
            if (c.materiais) {
                script.Expect("MessageDlg", QString::fromUtf8("Existem os itens (") + QString::fromLatin1(c.materiais) +
                                                QString::fromUtf8(") com divergência de rateio de custo. Necessário ajustar antes de adicionar os títulos a pagar!"),
                              int(mrOk));
                EXPECT_THROW(d.verificaDivergenciaRateioItem(), rtl::EAbort);
            } else {
                d.verificaDivergenciaRateioItem();
            }
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(d.Q_Item_Entrada->RecNo(), 1);
        });
    }
}

// "Processar" makes the note's generated tax lines again and keeps the typed one; when the
// generation fails, every line of the note is as it was and the clerk sees the error.
TEST_F(ItensNotaEntrada, ProcessarReplacesOnlyTheGeneratedLinesOrLeavesThemAllWhenItFails) {
    adminSql("INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao, "
             "codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem) VALUES (29909, 2990, 1, 2, 1556, 10, 0, 0, 'M');"
             "UPDATE velmo_fis.tributacao_entrada SET imposto_creditado = 999 WHERE sequencial_nota_entrada = 2990 AND origem = 'A' "
             "AND tipo_imposto = 1 AND codigo_natureza_operacao = 1102");
    const std::string marcado = tributacao();
    nota(kNotaItens, [&](D& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheetImpostos));
        ASSERT_TRUE(d.b_gera_tributacao->isEnabled());
        // The generation fails: nothing of the note's lines changes.
        adminSql("ALTER PROCEDURE velmo_mat.pkg_tributacao_entrada__gera_tributacao_item(numeric) RENAME TO gera_tributacao_item_guardada;"
                 "CREATE PROCEDURE velmo_mat.pkg_tributacao_entrada__gera_tributacao_item(sequencial_nota numeric) LANGUAGE plpgsql AS "
                 "$$ BEGIN RAISE EXCEPTION 'tributação indisponível'; END $$");
        QString erro;
        script.ExpectModal("F_Erro", [&erro](Form& f) {
            erro = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
        });
        d.b_gera_tributacao->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_FALSE(erro.isEmpty());
        EXPECT_EQ(tributacao(), marcado);
        // It works again: the generated lines are the items', the typed one stays.
        adminSql("DROP PROCEDURE velmo_mat.pkg_tributacao_entrada__gera_tributacao_item(numeric);"
                 "ALTER PROCEDURE velmo_mat.gera_tributacao_item_guardada(numeric) RENAME TO pkg_tributacao_entrada__gera_tributacao_item");
        d.b_gera_tributacao->Press();
    });
    const std::string depois = tributacao();
    EXPECT_EQ(depois.find("999"), std::string::npos) << depois;
    EXPECT_NE(depois.find("1 1 1102.0 1773.00 212.76 A"), std::string::npos) << depois;
    EXPECT_NE(depois.find("1 2 1556.0 10.00 0.00 M"), std::string::npos) << depois;
}

namespace {

// What the checks read, back as the demo has it.
const char kDesfazVerificacoes[] = R"SQL(
UPDATE velmo_mat.categoria_nota_entrada SET estoque = NULL, utiliza_quantidade_caixa = NULL, realizar_apontamento_ret_rem = NULL,
  objeto_custo_item_nota_entrada = NULL, importacao = 0, ressarcimento_st = NULL WHERE id_categoria_nota_entrada = 2701;
UPDATE velmo_mat.nota_entrada SET forma_calculo_difal = NULL WHERE sequencial_nota_entrada = 2990;
DELETE FROM velmo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 2990;
INSERT INTO velmo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_reducao, codigo_tipo_tributacao, substituicao_tributaria)
  VALUES ('010', 0, 1, 1) ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;
INSERT INTO velmo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (7, 2, 'Depósito da filial')
  ON CONFLICT DO NOTHING;
)SQL";

// Item 29905 of note 2990 as stored: 50 gloves at 1,80 in warehouse 4521, CFOP 1556, CST "090".
const char kItemVerificado[] =
    "SELECT concat_ws('|', codigo_almoxarifado, quantidade, quantidade_conversao, valor_unitario, codigo_situacao_tributaria, icms_diferido, "
    "situacao_cofins, codigo_natureza_operacao, operacao_st_dief, valor_icms_st) FROM velmo_mat.item_entrada WHERE sequencial_item_entrada = 29905";

struct Digitado {
    const char* coluna;
    QVariant valor;
};

}  // namespace

// Each rule of the checks before an item is stored, one per row: what breaks it, the exact text
// and the control brought forward. The row stays in edit with what was typed and nothing of the
// item is written; the rows that pass store it.
TEST_F(ItensNotaEntrada, EachCheckBeforeAnItemIsStoredRefusesWithItsMessage) {
    struct Caso {
        const char* nome;
        const char* ajuste;
        std::vector<Digitado> digitado;
        const char* mensagem;  // null: stored without a message
        const char* tipo = "MessageDlg";
        const char* foco = nullptr;
    } casos[] = {
        {"diferido 100", "", {{"ICMS_DIFERIDO", 100}}, nullptr},
        {"diferido 0", "", {{"ICMS_DIFERIDO", 0}}, nullptr},
        {"diferido 100,5", "", {{"ICMS_DIFERIDO", 100.5}},
         "Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!", "MessageBox"},
        {"diferido -0,5", "", {{"ICMS_DIFERIDO", -0.5}},
         "Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!", "MessageBox"},
        {"desembaraço EX", "", {{"UF_DESEMBARACO", "EX"}}, "UF do desembaraço deve ser diferente de EX!", "MessageDlg", "UF_DESEMBARACO"},
        {"custo negativo", "", {{"VALOR_UNITARIO", -1}},
         "O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de desconto do item não está maior que o Total de "
         "Produtos/Serviços!"},
        {"observação dos livros", "", {{"IMPRIME_OBS_LIVROS", 1}, {"IMPRIME_OBS_CST_ICMS_NOTA", "000"}},
         "Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os campos referente ao ICMS da nota do fornecedor!"},
        {"almoxarifado de outra empresa", "", {{"CODIGO_ALMOXARIFADO", 7}},
         "ATENÇÃO: O almoxarifado 7 não pertence a empresa 1, ou não pertence ao material 25003! Por favor, verifique! "},
        {"intermediador", "UPDATE velmo_mat.estoque SET ativo = 1 WHERE codigo_material = '25003'", {{"IMPORT_TIPO_INTERMEDIADOR", 2}},
         "Campo Intermediador não informado.(Aba Importação / Intermediador) \rPor favor, verifique!", "MessageDlg", "IMPORT_ID_ENTIDADE_INTER"},
        {"CST desconhecido", "", {{"CODIGO_SITUACAO_TRIBUTARIA", "999"}}, "Código Situação Tributária ICMS inválido!"},
        {"CST com redução", "", {{"CODIGO_SITUACAO_TRIBUTARIA", "020"}, {"REDUCAO_ICMS", 0}},
         "Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a Aliquota de Redução.", "MessageDlg",
         "REDUCAO_ICMS"},
        {"DIFAL base dupla", "UPDATE velmo_mat.nota_entrada SET forma_calculo_difal = 'D' WHERE sequencial_nota_entrada = 2990",
         {{"DIFERENCIAL_ALIQUOTA", 5}},
         "Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna referente ao Diferencial de Alíquota.", "MessageDlg",
         "ALIQUOTA_ICMS_INTERNO"},
        {"ST sem base", "", {{"CODIGO_SITUACAO_TRIBUTARIA", "010"}}, "Informe Base Calculo ICMS ST ", "MessageDlg", "BASE_CALCULO_ICMS_ST"},
        {"ST sem alíquota", "", {{"CODIGO_SITUACAO_TRIBUTARIA", "010"}, {"BASE_CALCULO_ICMS_ST", 90}}, "Informe Aliquota ICMS ST ", "MessageDlg",
         "ALIQUOTA_ICMS_ST"},
        {"ST sem valor", "", {{"CODIGO_SITUACAO_TRIBUTARIA", "010"}, {"BASE_CALCULO_ICMS_ST", 90}, {"ALIQUOTA_ICMS_ST", 12}},
         "Informe Valor ICMS ST ", "MessageDlg", "VALOR_ICMS_ST"},
        {"ST retido sem formato", "", {{"VALOR_ICMS_ST", 5}},
         "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório Informar o Formato!", "MessageDlg",
         "FORMATO_ICMS_ST_RETIDO"},
        {"ST apurado na entrada sem base", "", {{"FORMATO_ICMS_ST_RETIDO", "2"}, {"VALOR_ICMS_ST_RETIDO", 5}},
         "Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no Estabecimento, é Obrigatório Informar "
         "Base de Calculo, Aliquota e Valor!",
         "MessageDlg", "FORMATO_ICMS_ST_RETIDO"},
        {"ST retido sem valor", "", {{"FORMATO_ICMS_ST_RETIDO", "1"}},
         "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é Obrigatório Informar o valor de ICMS ST!", "MessageDlg",
         "FORMATO_ICMS_ST_RETIDO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(kDesfazVerificacoes);
        if (*c.ajuste) adminSql(c.ajuste);
        const std::string antes = valorSql(kItemVerificado);
        nota(kNotaItens, [&](D& d) {
            ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", 29905));
            naTelaDoItem(d.b_modifica_item, [&](FakeItemNotaEntrada& t) {
                t.chamadas.clear();
                for (const Digitado& v : c.digitado) t.MainTable->FieldByName(v.coluna).SetValue(v.valor);
                if (c.mensagem) script.Expect(c.tipo, QString::fromUtf8(c.mensagem), c.tipo == std::string("MessageBox") ? int(IDOK) : int(mrOk));
                t.B_Grava->Press();
                EXPECT_TRUE(script.Done());
                if (!c.mensagem) return;
                EXPECT_EQ(script.shown.back().text, QString::fromUtf8(c.mensagem));
                EXPECT_EQ(t.MainTable->State(), platform::db::DataSetState::Edit);
                for (const Digitado& v : c.digitado) {
                    const auto& f = t.MainTable->FieldByName(v.coluna);
                    if (v.valor.typeId() == QMetaType::QString) EXPECT_EQ(f.AsString(), v.valor.toString()) << v.coluna;
                    else EXPECT_EQ(f.AsDecimal().toDouble(), v.valor.toDouble()) << v.coluna;
                }
                if (c.foco) EXPECT_TRUE(t.chamadas.contains(QStringLiteral("FocaColuna ") + QString::fromLatin1(c.foco))) << t.chamadas.join(',').toStdString();
                script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), int(mrNo));
                t.B_Sair->Press();
            });
        });
        if (c.mensagem) EXPECT_EQ(valorSql(kItemVerificado), antes);
        else EXPECT_NE(valorSql(kItemVerificado), "");
    }
}

// Each store of an item checks it against the tables as they stand then: a warehouse, a tax code
// or a unit factor changed after a first store, on the same open item screen, is what the next
// store meets.
TEST_F(ItensNotaEntrada, EachStoreReadsTheTablesAsTheyStandThen) {
    struct Caso {
        const char* nome;
        const char* ajuste;
        const char* mensagem;  // null: stored, with the quantity below
        const char* quantidade = nullptr;
    } casos[] = {
        {"almoxarifado desativado", "UPDATE velmo_mat.estoque SET ativo = 0 WHERE codigo_material = '25003' AND codigo_almoxarifado = 4521",
         "Operação não permitida! Almoxarifado 4521 desativado para o Material 25003! Verifique o cadastro de Materiais!"},
        {"CST retirado", "DELETE FROM velmo_fis.situacao_tributaria WHERE codigo_situacao_tributaria = '090'",
         "Código Situação Tributária ICMS inválido!"},
        {"fator da unidade", "UPDATE velmo_mat.material SET unidade_medida = 'CX' WHERE codigo_material = '25003'; "
                             "INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES ('25003', 'UN', 2)",
         nullptr, "100"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(kDesfazVerificacoes);
        adminSql("UPDATE velmo_mat.estoque SET ativo = 1 WHERE codigo_material = '25003'; "
                 "INSERT INTO velmo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_reducao, codigo_tipo_tributacao) "
                 "VALUES ('090', 0, 3) ON CONFLICT (codigo_situacao_tributaria) DO NOTHING; "
                 "UPDATE velmo_mat.material SET unidade_medida = 'UN' WHERE codigo_material = '25003'; "
                 "DELETE FROM velmo_mat.conversao_unidade WHERE codigo_material = '25003'");
        nota(kNotaItens, [&](D& d) {
            ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", 29905));
            naTelaDoItem(d.b_modifica_item, [&](FakeItemNotaEntrada& t) {
                t.MainTable->FieldByName("DETALHES").SetValue(QStringLiteral("primeira"));
                t.MainTable->FieldByName("UNIDADE_ENTRADA").SetValue(QStringLiteral("UN"));
                const size_t antes = script.shown.size();
                t.B_Grava->Press();
                EXPECT_TRUE(script.Done());
                for (size_t i = antes; i < script.shown.size(); ++i)
                    ADD_FAILURE() << script.shown[i].kind.toStdString() << ": " << script.shown[i].text.toStdString();
                adminSql(c.ajuste);
                if (!t.MainTable->Editing()) t.MainTable->Edit();
                t.MainTable->FieldByName("DETALHES").SetValue(QStringLiteral("segunda"));
                if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
                t.B_Grava->Press();
                EXPECT_TRUE(script.Done());
                if (c.mensagem) {
                    script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), int(mrNo));
                    t.B_Sair->Press();
                }
            });
        });
        const std::string guardado = valorSql("SELECT concat_ws('|', detalhes, quantidade) FROM velmo_mat.item_entrada WHERE sequencial_item_entrada = 29905");
        EXPECT_EQ(guardado, c.mensagem ? std::string("primeira|50.000") : "segunda|" + std::string(c.quantidade) + ".000");
    }
}

// What the checks make of an item they let through, as stored: a CFOP changed with its ST/DIEF
// operation left alone takes the CFOP's operation, a typed operation stays; the stock quantity
// by the unit's conversion (the purchase quantity when there is none); COFINS follows PIS; a
// retained ST determined on entry stores no ST value of its own.
TEST_F(ItensNotaEntrada, AnItemTheChecksLetThroughIsStoredNormalised) {
    struct Caso {
        const char* nome;
        std::vector<Digitado> digitado;
        const char* esperado;  // operacao_st_dief|quantidade|situacao_cofins|valor_icms_st
    } casos[] = {
        {"CFOP mudado", {{"CODIGO_NATUREZA_OPERACAO", 1101}}, "CMP|50.000|70|0.00"},
        {"CFOP e operação mudados", {{"CODIGO_NATUREZA_OPERACAO", 1101}, {"OPERACAO_ST_DIEF", "OUT"}}, "OUT|50.000|70|0.00"},
        {"unidade sem conversão", {{"UNIDADE_ENTRADA", "XX"}, {"QUANTIDADE_CONVERSAO", 7}}, "|7.000|70|0.00"},
        {"unidade do material", {{"UNIDADE_ENTRADA", "UN"}, {"QUANTIDADE_CONVERSAO", 7}}, "|50.000|70|0.00"},
        {"PIS para COFINS", {{"SITUACAO_TRIBUTARIA_PIS", "50"}}, "|50.000|50|0.00"},
        {"ST apurado na entrada", {{"FORMATO_ICMS_ST_RETIDO", "2"}, {"VALOR_ICMS_ST", 5}, {"BASE_CALCULO_ICMS_ST_RETIDO", 10},
                                   {"ALIQUOTA_ICMS_ST_RETIDO", 12}, {"VALOR_ICMS_ST_RETIDO", 1.2}},
         "|50.000|70|0.00"},
    };
    adminSql("UPDATE velmo_mat.natureza_operacao SET operacao_st_dief_sem = 'CMP' WHERE codigo_natureza_operacao = 1101");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql("UPDATE velmo_mat.item_entrada SET codigo_natureza_operacao = 1556, operacao_st_dief = NULL, unidade_entrada = NULL, "
                 "quantidade = 50, quantidade_conversao = 50, situacao_pis = '70', situacao_cofins = '70', formato_icms_st_retido = NULL, "
                 "valor_icms_st = NULL, valor_icms_st_retido = NULL WHERE sequencial_item_entrada = 29905");
        nota(kNotaItens, [&](D& d) {
            ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", 29905));
            naTelaDoItem(d.b_modifica_item, [&](FakeItemNotaEntrada& t) {
                for (const Digitado& v : c.digitado) t.MainTable->FieldByName(v.coluna).SetValue(v.valor);
                t.B_Grava->Press();
                EXPECT_TRUE(script.Done());
            });
        });
        EXPECT_EQ(valorSql("SELECT concat_ws('|', COALESCE(operacao_st_dief, ''), quantidade, situacao_cofins, COALESCE(valor_icms_st, 0)) "
                           "FROM velmo_mat.item_entrada WHERE sequencial_item_entrada = 29905"),
                  c.esperado);
    }
}

// While a supplier's XML is imported, a refusal the import cannot answer raises its error and
// shows nothing; a stored item's lots that differ from its quantity are logged once for the
// import's protocol and the item is stored.
TEST_F(ItensNotaEntrada, DuringAnImportTheChecksRaiseOrLogInsteadOfAsking) {
    adminSql("UPDATE velmo_mat.item_entrada SET utiliza_lote_validade = 'S' WHERE sequencial_item_entrada = 29901;"
             "UPDATE velmo_ven.item_multicte SET protocolo_integracao = 29901, cte_log_erros = NULL WHERE id_item_multicte = 1");
    nota(kNotaItens, [&](D& d) {
        const bool antes = velmo::ImportacaoXMLEmAndamento;
        velmo::ImportacaoXMLEmAndamento = true;
        rtl::ScopeExit volta{[antes] { velmo::ImportacaoXMLEmAndamento = antes; }};
        auto& multi = *modulo->Q_MultiCTE;
        multi.Close();
        multi.ParamByName("PROTOCOLO_INTEGRACAO").setValue(29901);
        multi.Open();
        auto& q = *d.Q_Item_Entrada;
        const size_t mostrados = script.shown.size();
        ASSERT_TRUE(q.Locate("SEQUENCIAL_ITEM_ENTRADA", 29905));
        q.Edit();
        q.FieldByName("UF_DESEMBARACO").SetValue("EX");
        try {
            q.Post();
            ADD_FAILURE() << "stored";
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8("Multi CTe importado com inconsistências."));
        }
        EXPECT_EQ(script.shown.size(), mostrados);
        q.Cancel();
        ASSERT_TRUE(q.Locate("SEQUENCIAL_ITEM_ENTRADA", 29901));
        q.Edit();
        q.FieldByName("QUANTIDADE_UND").SetValue(13);
        q.Post();
        EXPECT_EQ(script.shown.size(), mostrados);
    });
    EXPECT_EQ(valorSql("SELECT quantidade_und FROM velmo_mat.item_entrada WHERE sequencial_item_entrada = 29901"), "13.0000");
    EXPECT_EQ(valorSql("SELECT cte_log_erros FROM velmo_ven.item_multicte WHERE id_item_multicte = 1"), "Multi CTe importado com inconsistências.");
}

// The apportionment of a directly applied item against its value, to the cent: agreeing passes
// silently, a difference is reported and passes, a zero-value item with lines is reported with
// "( 0,00 )"; a service-order quantity short of the item's refuses where the note demands it.
TEST_F(ItensNotaEntrada, TheCostObjectsOfAnItemAreComparedWithItsValue) {
    struct Caso {
        const char* nome;
        const char* rateio;  // value|service-order quantity of the line
        const char* ajuste;
        std::vector<Digitado> digitado;
        const char* mensagem;  // null: none
        bool gravado;
    } casos[] = {
        {"confere", "100.004|3", "", {}, nullptr, true},
        {"diverge", "100.006|3", "", {},
         "O total do rateio custo ( 100,01 ) não confere com o \r\nvalor da nota ( 100,00 ) !", true},
        {"ordem de serviço", "100|2", "UPDATE velmo_mat.nota_entrada SET exige_os_mnt_aplicacao_direta = 1 WHERE sequencial_nota_entrada = 2990", {},
         "A quantidade ( 2 ) da ordem de serviço na distribuição não confere com a \r\nquantidade do item ( 3 ) ! Por Favor verifique!", false},
        {"ordem de serviço em nota fechada", "100|2",
         "UPDATE velmo_mat.nota_entrada SET exige_os_mnt_aplicacao_direta = 1, situacao = 'F' WHERE sequencial_nota_entrada = 2990", {}, nullptr,
         true},
        {"item sem valor", "10|3", "", {{"VALOR_MERCADORIA", 0}},
         "O total do rateio custo ( 10,00 ) não confere com o \r\nvalor da nota ( 0,00 ) !", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QStringList linha = QString::fromLatin1(c.rateio).split('|');
        adminSql("UPDATE velmo_mat.nota_entrada SET exige_os_mnt_aplicacao_direta = 0, situacao = 'A' WHERE sequencial_nota_entrada = 2990;"
                 "UPDATE velmo_mat.item_entrada SET aplicacao_direta = 1, valor_total = 100, valor_mercadoria = 100, quantidade_conversao = 3, "
                 "detalhes = NULL WHERE sequencial_item_entrada = 29905;"
                 "DELETE FROM velmo_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 2990;"
                 "INSERT INTO velmo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material, "
                 "codigo_almoxarifado, valor, quantidade_os_manutencao) VALUES (29905, 2990, '25003', 4521, " + linha[0].toStdString() + ", " +
                 linha[1].toStdString() + ")");
        if (*c.ajuste) adminSql(c.ajuste);
        nota(kNotaItens, [&](D& d) {
            ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", 29905));
            naTelaDoItem(d.b_modifica_item, [&](FakeItemNotaEntrada& t) {
                t.MainTable->FieldByName("DETALHES").SetValue("conferido");
                for (const Digitado& v : c.digitado) t.MainTable->FieldByName(v.coluna).SetValue(v.valor);
                if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
                t.B_Grava->Press();
                EXPECT_TRUE(script.Done());
                if (c.mensagem) EXPECT_EQ(script.shown.back().text, QString::fromUtf8(c.mensagem));
                if (c.gravado) return;
                script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), int(mrNo));
                t.B_Sair->Press();
            });
        });
        EXPECT_EQ(valorSql("SELECT COALESCE(detalhes, '') FROM velmo_mat.item_entrada WHERE sequencial_item_entrada = 29905"),
                  c.gravado ? "conferido" : "");
    }
}

// A manual ICMS line: refused without a CFOP shown; otherwise added as "Isentas" of the CFOP
// shown, by hand ("M"), with only "Isentas" and "Outras" to choose; removing from an empty list
// is refused.
TEST_F(ItensNotaEntrada, AManualTaxLineIsExemptOrOtherOfTheCfopShown) {
    purchase::RegistraTributacaoNotaEntrada();
    const auto manuais = [this] {
        return valorSql("SELECT COALESCE(string_agg(concat_ws(' ', tipo_imposto, tipo_tributacao, codigo_natureza_operacao, base_calculo, origem), "
                        "', '), '') FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = 2990 AND origem = 'M'");
    };
    nota(kNotaItens, [&](D& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheetImpostos));
        d.Edit1->setEditText(QString());
        script.Expect("MessageDlg", QString::fromUtf8("Informe a Natureza de Operação!"), int(mrOk));
        ASSERT_TRUE(d.b_adiciona_tributacao->Press());
        EXPECT_TRUE(script.Done());
        d.Edit1->setEditText(QStringLiteral("1556"));
        script.ExpectModal("F_Nota_Entrada_Detalhe_Tributacao_Novo", [&](Form& f) {
            auto& t = static_cast<purchase::TF_Nota_Entrada_Detalhe_Tributacao_Novo&>(f);
            EXPECT_TRUE(t.rtipoimposto->isEnabled());
            EXPECT_EQ(t.rtipoimposto->ItemIndex(), 0);
            EXPECT_EQ(t.cx->ItemIndex(), 1);
            EXPECT_FALSE(t.cx->ItemEnabled(0));
            EXPECT_FALSE(t.cx->ItemEnabled(4));
            EXPECT_TRUE(t.cx->ItemEnabled(2));
            EXPECT_FALSE(t.DBEdit2->isEnabled());
            t.SetActiveControl(t.DBEdit1);
            t.DBEdit1->TypeText(QStringLiteral("10"));
            t.B_Grava->Press();
        });
        d.b_adiciona_tributacao->Press();
        EXPECT_TRUE(script.Done());
    });
    EXPECT_EQ(manuais(), "1 2 1556.0 10.00 M");
    // A note without tax lines has none to remove.
    nota(kNotaSemItens, [&](D& d) {
        ASSERT_TRUE(testes::clicaAba(d.TabSheetImpostos));
        script.Expect("MessageBox", QString::fromUtf8("Não existe Tributação gerada para ser removida!"), int(IDOK));
        d.b_exclui_tributacao->Press();
        EXPECT_TRUE(script.Done());
        if (!script.shown.empty()) EXPECT_EQ(script.shown.back().caption, QString::fromUtf8(".:: Advertência ::."));
    });
}

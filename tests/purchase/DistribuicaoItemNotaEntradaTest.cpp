// The cost distribution of a purchase item on its "Distribuição Financeira", on the demo's note
// 4060 (item 40601 of 150,00 with lines of 90,00 and 40,00; item 40602 of the same fillet and
// warehouse with none), driven as a clerk does: the lines each item lists and the amount left, the
// checks every line passes whoever stores it, a line without commitment removed, the allocation
// table, and the "Aplicação Direta" box of a distributed item.
#include <gtest/gtest.h>

#include "TelaNotaEntrada.h"
#include "fixtures/Aba.h"
#include "fixtures/Grade.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

namespace distribuicaoitem {

using namespace platform::ui;
using Item = purchase::item::TF_Nota_Entrada_Detalhe_Item_Novo;
using Linha = purchase::item::TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
using D = purchase::TF_Nota_Entrada_Detalhe_Novo;

namespace {

// kNota is the note that distribuicao opens. The ids are the demo's own rows, so SQL written out
// in the tests repeats them as plain numbers; changing one here means changing those statements
// too.
constexpr long long kNota = 4060, kItemDistribuido = 40601, kItemMesmoMaterial = 40602;
// Scripted dialogs are matched under the F_ name, while the registry in TearDown uses the TF_ name
// of the same screen.
const char kDialogoLinha[] = "F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo";
const char kPergunta[] = "Dados alterados. Deseja gravar o registro?";
// Shown when the line is refused before its dialog opens, the item having nothing left. kSaldo
// belongs to a line that exists but asks for more than is left.
const char kSemSaldo[] = "Não há mais Saldo a ser Distribuído!!!";
const char kSaldo[] = "Valor maior que saldo a ser Distribuído!!!";

// Fixture for the item page and its line dialog. distribuicao and novaLinha open the nested
// screens and leave them again, sai closes a screen whatever state the steps left it in, and grade
// and linhas give the same lines as seen on screen and as stored. A test that compares both
// therefore notices a grid that shows something the table does not hold.
class DistribuicaoItemNotaEntrada : public purchasetest::TelaNotaEntrada {
protected:
    // The clone has to exist before any SQL runs, and the employee's login has to be there before
    // a screen opens, because the cost objects a line accepts depend on the user. Object 9914 is
    // left out of the grants on purpose of the cases that expect a refusal.
    void SetUp() override {
        iniciaClone("t_distribuicao_item_");
        // The clerk reaches the fleet, expedition and slaughter cost objects.
        adminSql("UPDATE velmo.config_velmo SET ativa_log_auditoria = 0, inicio_imposto_entrada_auto = NULL;"
                 "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome) VALUES (4060, 'VELMO_LOGIN', 'Faturista');"
                 "INSERT INTO velmo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES "
                 "(9911, 4060), (9912, 4060), (9913, 4060)");
        // As the library's start-up does.
        purchase::RegistraNotaEntradaDetalhe();
        // Registration is repeated for every test because TearDown takes the item and line screens
        // out of the registry again.
        purchase::item::RegistraItemNotaEntrada();
        purchase::item::RegistraObjetoCustoItemNotaEntrada();
    }
    void TearDown() override {
        // Both names are removed before the base class tears down, so the next test starts with
        // neither screen registered.
        for (const char* n : {"TF_Nota_Entrada_Detalhe_Item_Novo", "TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo"})
            ScreenRegistry::Unregister(QString::fromLatin1(n));
        TelaNotaEntrada::TearDown();
    }
    // "Modifica" on the item in note 4060, its distribution page turned to, driven by `passos`,
    // then left without saving the item.
    void distribuicao(long long item, const std::function<void(Item&)>& passos) {
        // The steps run inside nested modal callbacks: the note's detail opens, the press on
        // b_modifica_item shows the item, and the code after that press continues only once the
        // item is closed. Assertions on stored data belong after this call, when the screens are
        // gone.
        detalhe(kNota, [&](D& d) {
            ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", item));
            // The modal has to be queued before the press that opens it, since the press itself
            // runs the callback.
            script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
                auto& t = static_cast<Item&>(f);
                EXPECT_TRUE(testes::clicaAba(t.tsDistribuicao));
                passos(t);
                // Leaving here lets the press on b_modifica_item return even when the steps did
                // not close the item. If they saved it, sai finds it hidden and does nothing.
                sai(t);
            });
            d.b_modifica_item->Press();
            // A step still queued at this point means that an expected message or dialog never
            // appeared, which would otherwise pass unnoticed.
            EXPECT_TRUE(script.Done());
        });
    }
    // Leaves a dialog by its exit button and discards pending edits. It serves both the item and
    // the line dialog, as each is a TDetailGrid with B_Sair.
    void sai(Form& f) {
        // The steps may already have closed the dialog, for instance through B_Grava; pressing
        // exit on it then would be wrong.
        if (!f.isVisible()) return;
        const size_t antes = script.steps.size();
        // The question is queued before the press because it would come up during it. Answering No
        // drops the edits, so what the tests later read from the table was stored by the steps
        // themselves.
        script.Expect("MessageDlg", QString::fromUtf8(kPergunta), int(mrNo));
        static_cast<velmo::TDetailGrid&>(f).B_Sair->Press();
        if (antes + 1 - script.steps.size() <= antes) script.steps.pop_back();
    }
    // The grid's rows as the clerk reads them: cost object, commitment, its description, value.
    static std::string grade(Item& t) {
        // Cells are joined by ':' and rows by a space, so the first demo line reads
        // "9911:12:Combustíveis:90,00". Values are display text with a decimal comma, and an empty
        // grid gives "". Null codes show as empty cells, so their separators remain. The cost
        // object comes first here, whereas linhas puts the commitment first.
        QStringList r;
        for (int i = 0; i < t.cxGridDistribuicao->ViewRowCount(); ++i)
            r << QStringList{t.cxGridDistribuicao->ViewText(i, QStringLiteral("CODIGO_OBJETO_CUSTO")),
                             t.cxGridDistribuicao->ViewText(i, QStringLiteral("CODIGO_EMPENHO")),
                             t.cxGridDistribuicao->ViewText(i, QStringLiteral("DESCRICAO_EMPENHO")),
                             t.cxGridDistribuicao->ViewText(i, QStringLiteral("VALOR"))}
                     .join(':');
        return r.join(' ').toStdString();
    }
    // "Adiciona" on the item's page of note `nota`, the line dialog driven by `passos`, then left
    // without storing what it holds.
    void novaLinha(long long nota, long long item, const std::function<void(Linha&)>& passos) {
        // Two modals are nested: the item opens from the note, the line dialog from the item. The
        // note is a parameter because the fuel and maintenance cases use notes 4061 and 4062
        // instead of kNota.
        detalhe(nota, [&](D& d) {
            ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", item));
            script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](Form& f) {
                auto& t = static_cast<Item&>(f);
                EXPECT_TRUE(testes::clicaAba(t.tsDistribuicao));
                // Queued within the item's callback, right before the press on
                // b_add_obj_custo_empenho, because the line dialog opens only from there.
                script.ExpectModal(kDialogoLinha, [&](Form& l) {
                    passos(static_cast<Linha&>(l));
                    // The line is left before the item. A line not yet stored is discarded, while
                    // one stored by B_Grava or B_Novo stays in the table.
                    sai(l);
                });
                t.b_add_obj_custo_empenho->Press();
                sai(t);
            });
            d.b_modifica_item->Press();
            EXPECT_TRUE(script.Done());
        });
    }
    // Types as a user would: the old text is cleared first so that the new one does not add to it,
    // and the final change of focus is what triggers the edit's check. `depois` must be another
    // control than `campo`, or the edit is never left. After a refusal the focus can be back on
    // `campo`, so callers test ActiveControl rather than assume `depois`.
    static void digita(Form& f, DBEdit* campo, const QString& texto, QWidget* depois) {
        f.SetActiveControl(campo);
        campo->clear();
        campo->TypeText(texto);
        f.SetActiveControl(depois);
    }
    // The rows a search lists in one column, answered with the row holding `escolha` (none:
    // cancelled).
    QStringList pesquisa(const std::function<void()>& abre, const char* coluna, const QVariant& escolha = {}) {
        // Filled by reference from inside the modal callback, so it is complete only after `abre`
        // has returned.
        QStringList r;
        script.ExpectModal("F_PesquisaGlobal2", [&](Form& p) {
            auto& g = static_cast<velmo::TPesquisaGlobalBase&>(p);
            // The codes are collected in the order of the query, not sorted, so the expected lists
            // check that order as well.
            for (g.Query->First(); !g.Query->Eof(); g.Query->Next()) r << g.Query->FieldByName(QString::fromUtf8(coluna)).AsString();
            // Locate moves the query to the chosen row before OK takes it. With no choice, or a
            // choice the search does not list, the search is cancelled and the field behind it
            // keeps its value.
            if (escolha.isValid() && g.Query->Locate(QString::fromUtf8(coluna), escolha)) g.B_OK->Press();
            else g.B_Cancela->Press();
        });
        // `abre` must open the search itself, by button or by key, as the modal step is already
        // waiting for it.
        abre();
        return r;
    }
    std::string linhas(long long item) {
        // Ordering by commitment, object and value makes the text independent of insertion order:
        // 12:9911:20.00 comes before 12:9911:90.00. COALESCE turns an item without lines into ""
        // instead of null. concat_ws skips nulls, so unlike in grade a missing code leaves no
        // empty place. Amounts carry a decimal point here.
        return valorSql("SELECT COALESCE(string_agg(concat_ws(':', codigo_empenho, codigo_objeto_custo, valor), ' ' "
                        "ORDER BY codigo_empenho, codigo_objeto_custo, valor), '') FROM velmo_mat.objeto_custo_item_entrada WHERE sequencial_item_entrada = " +
                        std::to_string(item));
    }
};

}  // namespace

TEST_F(DistribuicaoItemNotaEntrada, EachItemOfTheSameMaterialListsItsOwnLinesAndWhatIsLeft) {
    // The item is worth 150,00 and its lines add up to 90,00 + 40,00 = 130,00, which leaves 20,00.
    distribuicao(kItemDistribuido, [&](Item& t) {
        EXPECT_TRUE(t.tsDistribuicao->TabVisible());
        EXPECT_EQ(grade(t), "9911:12:Combustíveis:90,00 9912:14:Embalagens:40,00");
        EXPECT_EQ(t.cxGridDistribuicao->FooterText(QStringLiteral("VALOR")), QStringLiteral("130,00"));
        EXPECT_EQ(t.Q_Total_Custo->FieldByName("A_DISTRIBUIR").DisplayText(), QStringLiteral("20,00"));
    });
    // Sharing material and warehouse with the first item must not bring in its lines: nothing is
    // distributed, so the whole 50,00 is left.
    distribuicao(kItemMesmoMaterial, [&](Item& t) {
        EXPECT_EQ(grade(t), "");
        EXPECT_EQ(t.Q_Total_Custo->FieldByName("VALOR_DISTRIBUIDO").DisplayText(), QStringLiteral("0,00"));
        EXPECT_EQ(t.Q_Total_Custo->FieldByName("A_DISTRIBUIR").DisplayText(), QStringLiteral("50,00"));
    });
    // Both items fully distributed: each is stored against its own lines, without a word.
    adminSql("UPDATE velmo_mat.objeto_custo_item_entrada SET valor = 110 WHERE id_objeto_custo_item_entrada = 4060;"
             "INSERT INTO velmo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material, "
             "codigo_almoxarifado, sequencial_item_entrada, codigo_empenho, codigo_objeto_custo, valor) "
             "VALUES (4068, 4060, '25001', 2501, 40602, 14, 9913, 50)");
    // The lines now match the items exactly, 110 + 40 = 150 and 50 = 50. If the check summed by
    // material, each item would be compared with 200 and storing would not go through.
    for (long long item : {kItemDistribuido, kItemMesmoMaterial})
        distribuicao(item, [&](Item& t) {
            // No message is queued, so the save has to succeed silently, and the hidden form is
            // the proof that it did.
            t.B_Grava->Press();
            EXPECT_FALSE(t.isVisible());
        });
}

// Whoever stores a line (the line dialog, the trip expenses), the line passes the same checks:
// here it is posted on the page's dataset itself.
TEST_F(DistribuicaoItemNotaEntrada, EveryLineStoredPassesTheChecksInTheirOrder) {
    // One row per check. A case changes the data with `ajuste`, posts one line, and expects either
    // `mensagem` or the list in `gravadas`; refused cases leave `gravadas` empty because the
    // untouched demo lines are expected then.
    const struct Caso {
        const char* nome;
        // SQL run after the reset and before the item opens, so the page already loads the changed
        // data. Empty means the demo data serves as it is.
        const char* ajuste;
        const char* empenho;
        const char* objeto;
        // The free balance is 150 - 130 = 20, so 20 passes and 20.01 does not. With 5 of IPI and 2
        // of ST added to the item the balance grows to 27, which is accepted in full.
        const char* valor;
        // An empty code leaves CODIGO_BEM unset. Only the cases whose category asks for equipment
        // on the item fill it.
        const char* bem;
        // Null marks a line that must be stored; otherwise this is the exact text of the refusal.
        const char* mensagem;
        // The item's lines afterwards, when it is stored.
        std::string gravadas;
    } casos[] = {
        {"igual ao saldo", "", "12", "9911", "20", "", nullptr, "12:9911:20.00 12:9911:90.00 14:9912:40.00"},
        {"um centavo a mais", "", "12", "9911", "20.01", "", kSaldo},
        {"IPI e ST no saldo", "UPDATE velmo_mat.item_entrada SET valor_ipi = 5, valor_icms_st = 2 WHERE sequencial_item_entrada = 40601",
         "12", "9911", "27", "", nullptr, "12:9911:27.00 12:9911:90.00 14:9912:40.00"},
        {"empenho inativo", "UPDATE velmo_ger.empenho SET ativo = 0 WHERE codigo_empenho = 12", "12", "9911", "10", "",
         "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um empenho "
         "financeiro! Verifique no cadastro de empenho!"},
        {"objeto de custo não permitido", "", "12", "9914", "10", "",
         "Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!"},
        {"bem baixado",
         "UPDATE velmo_mat.categoria_nota_entrada SET informar_equipamento_item = 1 WHERE id_categoria_nota_entrada = 4060;"
         "INSERT INTO velmo_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa, data_baixa) "
         "VALUES (4066, 'B4066', 'Empilhadeira', 1, TIMESTAMP '2025-01-02 00:00:00')",
         "12", "9911", "10", "B4066", "OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique."},
        {"bem de outro grupo de empresas",
         "UPDATE velmo_mat.categoria_nota_entrada SET informar_equipamento_item = 1 WHERE id_categoria_nota_entrada = 4060;"
         "INSERT INTO velmo_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa) VALUES (4067, 'B4067', 'Caldeira', 9)",
         "12", "9911", "10", "B4067", "É obrigatório a escolha um patrimônio.!"},
        {"ordem de serviço exigida",
         "UPDATE velmo_mat.categoria_nota_entrada SET exige_os_mnt_aplicacao_direta = 1, tipo_os_aplicacao_direta = 'M' "
         "WHERE id_categoria_nota_entrada = 4060; UPDATE velmo_mat.nota_entrada SET exige_os_mnt_aplicacao_direta = NULL "
         "WHERE sequencial_nota_entrada = 4060",
         "12", "9911", "10", "", "Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Lines stored by an earlier case would use up the balance of the next one, so everything
        // but the two demo lines goes before the case's own change.
        adminSql(std::string("DELETE FROM velmo_mat.objeto_custo_item_entrada WHERE id_objeto_custo_item_entrada NOT IN (4060, 4061);") +
                 c.ajuste);
        distribuicao(kItemDistribuido, [&](Item& t) {
            // This is the dataset behind the page's grid, so the checks run without the line
            // dialog being involved.
            auto& q = *t.Q_Objeto_Custo_Empenho;
            q.Append();
            q.FieldByName("CODIGO_EMPENHO").SetAsString(QString::fromLatin1(c.empenho));
            q.FieldByName("CODIGO_OBJETO_CUSTO").SetAsString(QString::fromLatin1(c.objeto));
            q.FieldByName("VALOR").SetAsString(QString::fromLatin1(c.valor));
            if (*c.bem) q.FieldByName("CODIGO_BEM").SetAsString(QString::fromLatin1(c.bem));
            if (c.mensagem) {
                // A refusal has two visible parts, the message and the EAbort out of Post, and
                // both are required.
                script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
                EXPECT_THROW(q.Post(), rtl::EAbort);
                // The refused row is still being inserted; cancelling drops it before the page is
                // left.
                q.Cancel();
            } else {
                // Post runs the checks, and the two calls after it send the row to the table and
                // close the batch. The item is left without saving, so the row read below has to
                // come from here.
                q.Post();
                q.ApplyUpdates();
                q.CommitUpdates();
            }
            EXPECT_TRUE(script.Done());
        });
        // Read after the screens have closed. A refused line must leave exactly the two demo
        // lines.
        EXPECT_EQ(linhas(kItemDistribuido), c.mensagem ? std::string("12:9911:90.00 14:9912:40.00") : c.gravadas);
        // All cases share one clone, so the switches are turned back by hand: an inactive
        // commitment 12, for example, would make the following cases fail with the wrong message.
        // The inserted assets may stay, since each has its own id and code.
        adminSql("UPDATE velmo_mat.item_entrada SET valor_ipi = 0, valor_icms_st = 0 WHERE sequencial_item_entrada = 40601;"
                 "UPDATE velmo_ger.empenho SET ativo = 1 WHERE codigo_empenho = 12;"
                 "UPDATE velmo_mat.categoria_nota_entrada SET informar_equipamento_item = 0, exige_os_mnt_aplicacao_direta = 0 "
                 "WHERE id_categoria_nota_entrada = 4060");
    }
}

// A line whose commitment was lost is listed, so that the clerk can remove it.
TEST_F(DistribuicaoItemNotaEntrada, ALineWithoutCommitmentIsListedAsInvalidAndCanBeDeleted) {
    // Neither a commitment nor a cost object is given, which is why the grid row starts with two
    // empty cells.
    adminSql("INSERT INTO velmo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material, "
             "codigo_almoxarifado, sequencial_item_entrada, codigo_empenho, valor) VALUES (4069, 4060, '25001', 2501, 40601, NULL, 5)");
    distribuicao(kItemDistribuido, [&](Item& t) {
        EXPECT_EQ(grade(t), "9911:12:Combustíveis:90,00 9912:14:Embalagens:40,00 ::Empenho inválido:5,00");
        // The row is picked by its id, as it has no code to be found by. The delete button acts on
        // the current row, so the wrong one would be removed without this step.
        ASSERT_TRUE(testes::clicaLinhaCom(t.cxGridDistribuicao, *t.Q_Objeto_Custo_Empenho, QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA"), 4069));
        script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
        t.b_exc_obj_custo_empenho->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(grade(t), "9911:12:Combustíveis:90,00 9912:14:Embalagens:40,00");
    });
    // The item was left without saving, so the deletion had already reached the table by itself.
    EXPECT_EQ(linhas(kItemDistribuido), "12:9911:90.00 14:9912:40.00");
}

TEST_F(DistribuicaoItemNotaEntrada, AnItemWithNothingLeftAddsNoLine) {
    // 110 + 40 uses up the item's 150, leaving exactly zero.
    adminSql("UPDATE velmo_mat.objeto_custo_item_entrada SET valor = 110 WHERE id_objeto_custo_item_entrada = 4060");
    distribuicao(kItemDistribuido, [&](Item& t) {
        // The message takes the place of the line dialog, for which no step is queued.
        script.Expect("MessageDlg", QString::fromUtf8(kSemSaldo), int(mrOk));
        t.b_add_obj_custo_empenho->Press();
        EXPECT_TRUE(script.Done());
    });
    EXPECT_EQ(linhas(kItemDistribuido), "12:9911:110.00 14:9912:40.00");
}

// Under the unified chart the allocation table proposes the item's lines: what is left split by
// its shares, the cent the rounding leaves on the last; lines past the item's balance write nothing.
TEST_F(DistribuicaoItemNotaEntrada, TheAllocationTableSplitsWhatIsLeftOrWritesNothingPastTheBalance) {
    // Set before the page opens, because the table's panel is checked as soon as the page is
    // shown.
    adminSql("UPDATE velmo.config_velmo SET plano_contas_unificado = 1");
    // `mensagem` null means that the proposal is accepted. `linhas` is then the stored result; for
    // the refused proposal it is empty.
    const struct {
        const char* nome;
        const char* item;
        const char* mensagem;
        const char* linhas;
    } casos[] = {
        {"cem reais em três", "UPDATE velmo_mat.item_entrada SET valor_mercadoria = 100, valor_total = 100 WHERE sequencial_item_entrada = 40602",
         nullptr, "12:9911:33.33 14:9912:33.33 14:9913:33.34"},
        {"além do saldo", "UPDATE velmo_mat.item_entrada SET valor_mercadoria = 90, valor_total = 100 WHERE sequencial_item_entrada = 40602",
         kSaldo, ""},
    };
    // Three equal shares of 100 round to 33.33 each and add up to 99.99, so the last line takes
    // 33.34. In the second case goods and total differ, 90 against 100, and the proposed lines are
    // refused as more than the balance.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The three lines of the first case are removed, or the second would start with an item
        // already distributed.
        adminSql(std::string("DELETE FROM velmo_mat.objeto_custo_item_entrada WHERE sequencial_item_entrada = 40602;") + c.item);
        distribuicao(kItemMesmoMaterial, [&](Item& t) {
            ASSERT_TRUE(t.Panel5->isVisible());
            t.SetActiveControl(t.Edit2);
            t.Edit2->TypeText(QStringLiteral("4060"));
            // Leaving the edit looks up the table; its name appears in the label and again in the
            // question below, so the focus has to move before the button is pressed.
            t.SetActiveControl(t.cxGridDistribuicao);
            EXPECT_EQ(t.Label29->text(), QString::fromUtf8("Rateio Frota, Expedição e Abate"));
            script.Expect("MessageDlg", QString::fromUtf8("Deseja incluir a Distribuição Financeira com base na Tabela Rateio Frota, Expedição e Abate?"),
                          int(mrYes));
            // Queued after the confirmation because the messages come in that order: the clerk
            // agrees first, and only then is the balance found to be exceeded.
            if (c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
            t.SpeedButton2->Press();
            EXPECT_TRUE(script.Done());
            // All or nothing: three rows when the proposal fits, none when it does not, with no
            // partial split left in the grid.
            EXPECT_EQ(t.cxGridDistribuicao->ViewRowCount(), c.mensagem ? 0 : 3);
        });
        // The item itself is left without saving, so the accepted lines were written when the
        // table was applied.
        EXPECT_EQ(linhas(kItemMesmoMaterial), c.linhas);
        // The other item of the fillet keeps its own.
        EXPECT_EQ(linhas(kItemDistribuido), "12:9911:90.00 14:9912:40.00");
    }
}

TEST_F(DistribuicaoItemNotaEntrada, DirectApplicationStaysTickedWhileTheItemHasLines) {
    // The box has to start ticked, so that the press tries to untick it.
    adminSql("UPDATE velmo_mat.item_entrada SET aplicacao_direta = 1 WHERE sequencial_item_entrada = 40601");
    distribuicao(kItemDistribuido, [&](Item& t) {
        ASSERT_TRUE(t.cbAplicacaoDireta->isChecked());
        script.Expect("MessageDlg",
                      QString::fromUtf8("Não é possível desabilitar esta opção, pois existe uma ou mais distribuições financeiras relacionadas !"),
                      int(mrOk));
        t.cbAplicacaoDireta->Press();
        EXPECT_TRUE(script.Done());
        // The press is undone after the message, and the distribution page, which goes with the
        // box, stays visible.
        EXPECT_TRUE(t.cbAplicacaoDireta->isChecked());
        EXPECT_TRUE(t.tsDistribuicao->TabVisible());
    });
    EXPECT_EQ(linhas(kItemDistribuido), "12:9911:90.00 14:9912:40.00");
}

// ---- The line dialog.

TEST_F(DistribuicaoItemNotaEntrada, TheLineDialogOpensWithWhatIsLeftAndNovoStoresAndStartsTheNext) {
    novaLinha(kNota, kItemDistribuido, [&](Linha& l) {
        EXPECT_EQ(l.windowTitle(), QString::fromUtf8("Detalhes da Distribuição Financeira"));
        EXPECT_EQ(l.DBTextADistribuir->text(), QStringLiteral("20,00"));
        // The value edit is filled in advance with the whole balance, so a clerk who distributes
        // everything in one line need not type it.
        EXPECT_EQ(l.DBEdit3->text(), QStringLiteral("20,00"));
        // The category of this note asks for neither asset nor fuel reading, so both stay hidden;
        // the test on notes 4061 and 4062 covers the opposite.
        EXPECT_FALSE(l.DBEdit4->isVisible());
        EXPECT_FALSE(l.gpbFrotas->isVisible());
        // Only 15 of the 20 are taken, so that something is left for the next line.
        digita(l, l.DBEdit3, QStringLiteral("15"), l.DBEdit2);
        digita(l, l.DBEdit2, QStringLiteral("12"), l.DBEdit1);
        EXPECT_EQ(l.DBTextEmpenho->text(), QString::fromUtf8("Combustíveis"));
        digita(l, l.DBEdit1, QStringLiteral("9911"), l.DBEdit3);
        l.B_Novo->Press();
        EXPECT_TRUE(l.isVisible());
        // The form is already inserting again, with the line before it stored.
        EXPECT_EQ(l.MainTable->State(), platform::db::DataSetState::Insert);
        // The next line proposes what was left before the line just stored; the totals count it.
        EXPECT_EQ(l.DBEdit3->text(), QStringLiteral("20,00"));
        // 130 + 15 = 145 is distributed, and 150 - 145 = 5 is left.
        EXPECT_EQ(l.DBTextADistribuir->text(), QStringLiteral("5,00"));
        EXPECT_EQ(l.DBTextDistribuido->text(), QStringLiteral("145,00"));
    });
    // Only the line of 15 arrives. The one begun by Novo was still pending and was dropped on
    // leaving.
    EXPECT_EQ(linhas(kItemDistribuido), "12:9911:15.00 12:9911:90.00 14:9912:40.00");
}

TEST_F(DistribuicaoItemNotaEntrada, EachCodeIsCheckedAsItsEditIsLeft) {
    novaLinha(kNota, kItemDistribuido, [&](Linha& l) {
        // The cases run in order in one dialog, and a refused code is followed by a valid one in
        // the same edit, which also shows that the clerk can correct it and go on.
        const struct {
            DBEdit* campo;
            const char *texto, *mensagem;
        } casos[] = {
            {l.DBEdit2, "31", "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não "
                              "ser um empenho financeiro! Verifique no cadastro de empenho!"},
            {l.DBEdit2, "14", nullptr},
            {l.DBEdit1, "9914", "Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!"},
            {l.DBEdit1, "9913", nullptr},
        };
        for (const auto& k : casos) {
            SCOPED_TRACE(k.texto);
            if (k.mensagem) script.Expect("MessageDlg", QString::fromUtf8(k.mensagem), int(mrOk));
            digita(l, k.campo, QString::fromLatin1(k.texto), l.DBEdit3);
            EXPECT_TRUE(script.Done());
            // A refused code keeps the focus on its edit; an accepted one lets it move on to the
            // value.
            EXPECT_EQ(l.ActiveControl(), k.mensagem ? static_cast<QWidget*>(k.campo) : l.DBEdit3);
        }
        // Without the unified chart the search lists the commitments of the clerk's cost objects.
        EXPECT_EQ(pesquisa([&] { l.b_empenho->Press(); }, "Código Empenho"), (QStringList{"12", "14", "13", "21"}));
    });
}

// Under the unified chart the account decides the cost object: its one is filled and locked,
// several leave the choice, an account without cost centre clears and locks it.
TEST_F(DistribuicaoItemNotaEntrada, UnderTheUnifiedChartTheAccountDecidesTheCostObject) {
    adminSql("UPDATE velmo.config_velmo SET plano_contas_unificado = 1");
    novaLinha(kNota, kItemDistribuido, [&](Linha& l) {
        // The order of the cases matters: 12 fills 9911, which is still there when 14 is typed,
        // and the search under 14 then sets 9912, which 13 has to clear. `travado` covers both the
        // edit and its search button.
        const struct {
            const char* conta;
            const char* objeto;
            bool travado;
        } casos[] = {{"12", "9911", true}, {"14", "9911", false}, {"13", "", true}};
        for (const auto& k : casos) {
            SCOPED_TRACE(k.conta);
            digita(l, l.DBEdit2, QString::fromLatin1(k.conta), l.DBEdit3);
            EXPECT_EQ(l.DBEdit1->text(), QString::fromLatin1(k.objeto));
            EXPECT_EQ(l.DBEdit1->isReadOnly(), k.travado);
            EXPECT_EQ(l.b_objeto_custo->isEnabled(), !k.travado);
            // F3 searches the cost objects only while their button is open: those of the account
            // (the one kept from the account before is not among them).
            if (k.travado) {
                l.SetActiveControl(l.DBEdit1);
                // No search is queued, so F3 has to do nothing while the object is locked.
                l.PressKey(Qt::Key_F3);
                EXPECT_TRUE(script.Done());
            } else {
                // 9911 is still in the edit but is not offered. Choosing 9912 replaces it.
                EXPECT_EQ(pesquisa([&] {
                              l.SetActiveControl(l.DBEdit1);
                              l.PressKey(Qt::Key_F3);
                          }, "Código", 9912),
                          (QStringList{"9913", "9912"}));
                EXPECT_EQ(l.DBEdit1->text(), QStringLiteral("9912"));
            }
        }
    });
}

// The groups of the dialog follow the material and the category, and their codes are checked.
TEST_F(DistribuicaoItemNotaEntrada, TheFuelAndServiceOrderGroupsFollowMaterialAndCategory) {
    // The asset exists and has a vehicle, but belongs to company 9. Its refusal below therefore
    // comes from the company and not from a missing record.
    adminSql("INSERT INTO velmo_fis.bem (id_bem, codigo_bem, descricao, codigo_empresa) VALUES (4069, 'CAM-4069', 'Caminhão de fora', 9);"
             "INSERT INTO velmo_fro.equipamento (codigo_equipamento, codigo_tipo, numero_placa, ativo_inativo, id_bem) "
             "VALUES (4069, 1, 'FOR4A69', 'A', 4069)");
    // Fuel for the fleet: the asset and the fuel reading.
    novaLinha(4061, 40611, [&](Linha& l) {
        EXPECT_TRUE(l.DBEdit4->isVisible());
        EXPECT_TRUE(l.gpbFrotas->isVisible());
        EXPECT_FALSE(l.grpManutencaoIndustrial->isVisible());
        // The commitment is entered first and the cost object is not typed at all; it arrives with
        // the asset.
        digita(l, l.DBEdit2, QStringLiteral("12"), l.DBEdit3);
        script.Expect("MessageDlg", QString::fromUtf8("ATENÇÃO: O Bem não foi localizado !"), int(mrOk));
        digita(l, l.DBEdit4, QStringLiteral("CAM-4069"), l.DBEdit3);
        // The refused asset keeps the focus, so the valid code is typed into the same edit next.
        EXPECT_EQ(l.ActiveControl(), l.DBEdit4);
        digita(l, l.DBEdit4, QStringLiteral("CAM-4060"), l.DBEdit3);
        EXPECT_EQ(l.DBTextBem->text(), QString::fromUtf8("Caminhão DSL4E60"));
        // The asset brings its cost object.
        EXPECT_EQ(l.DBEdit1->text(), QStringLiteral("9911"));
        digita(l, l.DBEdit3, QStringLiteral("600"), l.edtKMAtual);
        // Commitment, asset and value are all present, so the only thing still missing is the fuel
        // reading, and the dialog stays open with the line not stored.
        script.Expect("MessageDlg",
                      QString::fromUtf8("O Material pertence a um Grupo da Família combustível. \rOs campos Quantidade e KM Atual são obrigatórios!"),
                      int(mrOk));
        l.B_Grava->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(l.isVisible());
        digita(l, l.edtQuantidadeComb, QStringLiteral("100"), l.edtKMAtual);
        digita(l, l.edtKMAtual, QStringLiteral("152340"), l.DBEdit3);
        l.B_Grava->Press();
        EXPECT_FALSE(l.isVisible());
    });
    EXPECT_EQ(valorSql("SELECT concat_ws(':', id_bem, quantidade_combustivel, km_atual, valor) FROM velmo_mat.objeto_custo_item_entrada "
                       "WHERE sequencial_item_entrada = 40611"),
              "4060:100.00:152340:600.00");
    // A fleet order of the category: an unknown number is refused and keeps the focus.
    adminSql("UPDATE velmo_mat.categoria_nota_entrada SET exige_os_mnt_aplicacao_direta = 1, tipo_os_aplicacao_direta = 'F' "
             "WHERE id_categoria_nota_entrada = 4061");
    // Same item as before, now with type 'F' in its category, which brings up the fleet order
    // group. The dialog is left without storing this line.
    novaLinha(4061, 40611, [&](Linha& l) {
        ASSERT_TRUE(l.gpOrdemServicoFrotas->isVisible());
        digita(l, l.DBEdit2, QStringLiteral("12"), l.DBEdit3);
        digita(l, l.DBEdit4, QStringLiteral("CAM-4060"), l.DBEdit3);
        script.Expect("MessageDlg", QString::fromUtf8("ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique."), int(mrOk));
        digita(l, l.DBEdit6, QStringLiteral("999"), l.DBEdit3);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(l.ActiveControl(), l.DBEdit6);
        // Besides keeping the focus, the unknown number is wiped, so it cannot be stored by
        // mistake.
        EXPECT_EQ(l.DBEdit6->text(), QString());
        EXPECT_EQ(pesquisa([&] { l.b_OrdemServicoFrotas->Press(); }, "Ordem Serviço"), QStringList{"4060"});
    });
    // A maintenance order of the category: the group shows, and the line needs its order.
    novaLinha(4062, 40621, [&](Linha& l) {
        // The maintenance group takes the place of the fuel group; the two follow different
        // settings of material and category.
        EXPECT_TRUE(l.grpManutencaoIndustrial->isVisible());
        EXPECT_FALSE(l.gpbFrotas->isVisible());
        digita(l, l.DBEdit2, QStringLiteral("13"), l.DBEdit3);
        // The same check as for a line posted on the page's dataset, reached here through the
        // dialog's save button.
        script.Expect("MessageDlg", QString::fromUtf8("Atenção! A categoria exige que seja informada a ordem de serviço na distribuição financeira do item!"),
                      int(mrOk));
        l.B_Grava->Press();
        EXPECT_TRUE(script.Done());
        // Leaving the number loads the order's description, which confirms that the order was
        // found.
        digita(l, l.DBEditNROS, QStringLiteral("4062"), l.DBEditQTOS);
        EXPECT_EQ(l.DBTextOSManutencao->text(), QString::fromUtf8("Troca das lâminas da serra"));
        digita(l, l.DBEditQTOS, QStringLiteral("1"), l.DBEdit3);
        l.B_Grava->Press();
        EXPECT_FALSE(l.isVisible());
    });
    // No value was typed, so the 80.00 is the balance the dialog proposed on opening.
    EXPECT_EQ(valorSql("SELECT concat_ws(':', codigo_empenho, num_os_manutencao_industrial, quantidade_os_manutencao, valor) "
                       "FROM velmo_mat.objeto_custo_item_entrada WHERE sequencial_item_entrada = 40621"),
              "13:4062:1.0000:80.00");
}

}  // namespace distribuicaoitem

// Taking back what billing produced, from the invoiced-notes screen on the demo's billed load:
// cancelling notes (own issuer, order updates, the boxes of a butcher load, a failing
// procedure), undoing an order's billing and deleting a note with its titles and boxes. The
// work commits, so each test has a clone of its own.
#include <gtest/gtest.h>

#include <QPointer>
#include <QScopeGuard>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Gera_Nota_Saida.h"
#include "fixtures/Parametros.h"
#include "frame/U_Erro.h"
#include "frame/U_Telas.h"
#include "invoicing/U_Cancela_Nota.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/NotasDaCargaFaturada.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Database.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using invoicing::F_Nota_Faturada;

namespace {

// Orders 9851 to 9855 on the billed load, printed notes of 100: 9851 of the distributor (branch
// OUTR), 9852 with two notes, 9853 and 9854 with an item and two boxes distributed to it, 9855
// with a settled title. 9853's note has an open title and a row on the load.
const char kCanFixture[] =
    "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, situacao)"
    " SELECT 9850 + k, 9850 + k, CASE k WHEN 1 THEN 2 ELSE 1 END,"
    "  (SELECT min(codigo_cliente) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 9), 9, 'F'"
    "  FROM generate_series(1, 5) k;"
    "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio,"
    " codigo_cliente, especie, serie, situacao, origem, valor_total)"
    " SELECT n, n, p.codigo_empresa, p.sequencial_pedido, 9, p.codigo_cliente, 'NF', '1', 'I', 'A', 100"
    "  FROM (VALUES (98511, 9851), (98521, 9852), (98522, 9852), (98531, 9853), (98541, 9854), (98551, 9855)) v (n, pe)"
    "  JOIN velmo_ven.pedido p ON p.sequencial_pedido = v.pe;"
    "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)"
    " SELECT k, k / 10, (SELECT min(sequencial_produto) FROM velmo_ven.produto) FROM (VALUES (98531), (98541)) v (k);"
    "INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso)"
    " SELECT k, k, (SELECT min(sequencial_produto) FROM velmo_ven.produto), 2, 20 FROM (VALUES (98531), (98541)) v (k);"
    "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, distribuido, id_item_saida_produto)"
    " SELECT k * 10 + b, k, 10, 1, k FROM (VALUES (98531), (98541)) v (k), generate_series(1, 2) b;"
    "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa_local, valor, data_baixa)"
    " VALUES (98531, '98531-1', 1, 100, NULL), (98551, '98551-1', 1, 100, velmo.sysdate());"
    "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)"
    " VALUES (98531, 98531, 9853), (98551, 98551, 9855);"
    "INSERT INTO velmo_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, sequencial_nota_saida) VALUES (98531, 9, 98531);"
    "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, alterar_nota_saida, cancelar_pedido)"
    " VALUES (9851, upper(session_user), 'Faturista', 1, 1);";

// Each test starts with the orders seeded and the invoiced-notes list already showing load 9. The
// tests act through the global F_Nota_Faturada as the clerk would and then read the tables with
// q(), so screen and database are checked apart.
class CancelaNota : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        executaSql(kCanFixture);
        executaSql(parametros::sistema("calculo_faturamento", "METODO_C"));
        executaSql(parametros::sistema("ativa_log_auditoria", 0));
        invoicing::RegistraNotaFaturada();
        invoicing::RegistraFaturamentoNotaSaida();
        // Comes last, so the list opens with the seeded notes in it and both screens registered.
        // The tests use F_Nota_Faturada without a null check and rely on this call having opened
        // it.
        localizaCarga();
    }
    void TearDown() override {
        ScreenRegistry::Unregister(velmo::telas::kFaturamentoNotaSaida);
        BibliotecaClonada::TearDown();
    }
    // The billing screen reads the load again (its distribution may have changed) and shows the list.
    void localizaCarga() { notasteste::MostraNotasDaCargaFaturada(); }
    // The clerk clicks the note's row.
    void vaiPara(long long nota) {
        ASSERT_TRUE(testes::clicaLinhaMostrando(F_Nota_Faturada->DBGrid1, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota)) << nota;
        // The buttons work on the dataset's current record, so a clicked grid row is not enough:
        // the cursor must stand on the same note.
        ASSERT_EQ(F_Nota_Faturada->Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsInteger(), nota);
    }
    std::string q(const std::string& sql) { return valorSql(sql); }
    // "&Cancela" on the note, with the reason and the box as given, confirmed.
    void cancela(long long nota, bool novaNota) {
        vaiPara(nota);
        // Answers are queued before the press, because the dialogs open and close inside Press().
        // The three entries stand in the order in which the clerk meets them: reason,
        // confirmation, completion.
        script.ExpectModal("F_Nota_Fiscal_Cancela", [novaNota](Form& f) {
            auto& d = static_cast<invoicing::TF_Nota_Fiscal_Cancela&>(f);
            EXPECT_TRUE(d.CheckBox1->isEnabled());  // a printed note, METODO_C
            EXPECT_FALSE(d.CheckBox1->isChecked());
            d.Edit1->TypeText(QStringLiteral("Erro de digitação"));
            d.CheckBox1->setChecked(novaNota);
            d.B_OK->Click();
        });
        script.Expect("MessageDlg", QStringLiteral("Confirma o cancelamento da Nota de Saida!"), int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("Cancelamento Concluído!"), int(mrOk));
        F_Nota_Faturada->b_Cancelar->Press();
    }
    int logs() { return std::stoi(q("SELECT count(*) FROM velmo.log_velmo")); }
    // Returns the situation as the grid shows it, or an empty string when the note is not listed;
    // the deletion test reads that empty string as "gone".
    QString situacaoNaGrade(long long nota) {
        auto& g = *F_Nota_Faturada->DBGrid1;
        // View rows and records are numbered separately: the note is found through
        // RecordOfViewRow(r), while ViewText takes the view row itself.
        for (int r = 0; r < g.ViewRowCount(); ++r)
            if (g.Value(g.RecordOfViewRow(r), "SEQUENCIAL_NOTA_SAIDA").toLongLong() == nota) return g.ViewText(r, "DESCRICAO_SITUACAO");
        return {};
    }
};

}  // namespace

// With these three parameters the press must stop at one message. The reason dialog is not
// scripted, so the refusal has to come before it.
TEST_F(CancelaNota, WithTheOwnIssuerInProductionNothingIsWritten) {
    executaSql(parametros::vendas({{"utiliza_nfe", 1}, {"identificacao_ambiente_nfe", 1}, {"tipo_emissor", 1}}, demo::Empresa));
    F_Nota_Faturada->Show();
    vaiPara(98521);
    const int antes = logs();
    script.Expect("MessageDlg", QStringLiteral("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Velmo."), int(mrOk));
    F_Nota_Faturada->b_Cancelar->Press();
    EXPECT_EQ(logs(), antes);
    // Situation and observation are read as one string: "I-" means still printed and no reason
    // stored. Without the coalesce a null observation would make the whole concatenation null.
    EXPECT_EQ(q("SELECT situacao || coalesce(observacoes_livros_fiscais, '-') FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 98521"),
              "I-");
    EXPECT_EQ(q("SELECT situacao FROM velmo_ven.pedido WHERE sequencial_pedido = 9852"), "F");
}

// The cases run in order on one clone and build on each other: 98521 leaves 98522 alive, so order
// 9852 stays F; cancelling 98522 then takes the last live note and the order goes to C. Reordering
// the rows changes what later rows must expect.
TEST_F(CancelaNota, CancelsByBranchOrderAndBoxes) {
    const struct Caso {
        const char* nome;
        long long nota;
        // novaNota ticks the box in the dialog; cargaMarchant first sets the load's distribution
        // to C. The load is never set back, so such rows belong after the ordinary ones.
        bool novaNota, cargaMarchant;
        const char* situacaoNota;    // null: not looked at
        // "C0" is situation C followed by reimprimir_nota 0; a plain "F" is situation F with the
        // flag null, which the query turns into an empty string.
        const char* pedido;          // situation and reprint flag of the order afterwards
        int caixasDistribuidas;      // the order's boxes still distributed (-1: none to look at)
        // For 98541 the 1 is the replacement note, since the old one is cancelled. For 98511 it is
        // the note itself, whose situation is not C afterwards although the order's is.
        int notasVivas;              // the order's notes not cancelled afterwards
    } casos[] = {
        {"OUTR updates the order directly", 98511, false, false, nullptr, "C0", -1, 1},
        {"first of two live notes", 98521, false, false, "C", "F", -1, 1},
        {"second of two live notes", 98522, false, false, "C", "C0", -1, 0},
        {"butcher load, no new note: boxes freed", 98531, false, true, "C", "C0", 0, 0},
        {"butcher load, new note: boxes kept", 98541, true, true, "C", "F", 2, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.cargaMarchant) {
            executaSql("UPDATE velmo_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = 9");
            localizaCarga();
        }
        const std::string nota = std::to_string(c.nota);
        // Parenthesised so that it can follow any "=" below; for 98521 it yields 9852. It still
        // works after the cancellation because the note keeps its order number.
        const std::string pedido = "(SELECT sequencial_pedido FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = " + nota + ")";
        const int antes = logs();
        cancela(c.nota, c.novaNota);
        EXPECT_EQ(logs(), antes + 1);
        EXPECT_EQ(q("SELECT observacoes_livros_fiscais FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = " + nota),
                  "Erro de digitação");
        if (c.situacaoNota) {
            EXPECT_EQ(q("SELECT situacao FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = " + nota), c.situacaoNota);
            // The table and the list are checked separately: the list must show the new situation
            // without the test opening it again.
            EXPECT_EQ(situacaoNaGrade(c.nota), QStringLiteral("Cancelada"));
        }
        EXPECT_EQ(q("SELECT situacao || coalesce(CAST(reimprimir_nota AS text), '') FROM velmo_ven.pedido WHERE sequencial_pedido = " +
                    pedido),
                  c.pedido);
        // Boxes hang on the order's items, so they can be counted after the note is cancelled:
        // 98531 ends with none of its two distributed, 98541 with both.
        if (c.caixasDistribuidas >= 0)
            EXPECT_EQ(q("SELECT count(*) FROM velmo_ven.item_pedido_lote lo JOIN velmo_ven.item_pedido ip"
                        " ON ip.sequencial_item_pedido = lo.sequencial_item_pedido WHERE lo.distribuido = 1 AND ip.sequencial_pedido = " +
                        pedido),
                      std::to_string(c.caixasDistribuidas));
        EXPECT_EQ(q("SELECT count(*) FROM velmo_mat.nota_saida WHERE situacao <> 'C' AND sequencial_pedido = " + pedido),
                  std::to_string(c.notasVivas));
    }
    // Without a new note the titles went with the note; the new note took the boxes over.
    EXPECT_EQ(q("SELECT count(*) FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 98531"), "0");
    // Follows each box to its shipped item and on to the note. The old note 98541 is C by now, so
    // the G filter leaves the replacement, and both boxes must point to its item.
    EXPECT_EQ(q("SELECT count(*) FROM velmo_ven.item_pedido_lote lo JOIN velmo_ven.item_saida_produto i"
                " ON i.id_item_saida_produto = lo.id_item_saida_produto JOIN velmo_mat.nota_saida n"
                " ON n.sequencial_nota_saida = i.sequencial_nota_saida WHERE n.sequencial_pedido = 9854 AND n.situacao = 'G'"),
              "2");
}

// Note 98551 is used because its title carries a settlement date. The procedure must refuse it,
// and nothing begun for the note may remain afterwards.
TEST_F(CancelaNota, AFailingProcedureLeavesNoteAndOrderUnchanged) {
    vaiPara(98551);
    script.ExpectModal("F_Nota_Fiscal_Cancela", [](Form& f) {
        auto& d = static_cast<invoicing::TF_Nota_Fiscal_Cancela&>(f);
        d.Edit1->TypeText(QStringLiteral("Erro de digitação"));
        d.B_OK->Click();
    });
    script.Expect("MessageDlg", QStringLiteral("Confirma o cancelamento da Nota de Saida!"), int(mrYes));
    // The refusal reaches the clerk on the error screen.
    QString erro;
    // The lambda holds a reference to erro and runs inside the Press() below, while the variable
    // is alive. The text is copied before the button closes the form.
    script.ExpectModal("F_Erro", [&erro](Form& e) {
        erro = static_cast<velmo::TF_Erro&>(e).Memo1->toPlainText();
        static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press();
    });
    EXPECT_FALSE(F_Nota_Faturada->b_Cancelar->Press()) << "the cancellation went through";
    EXPECT_TRUE(erro.contains(QStringLiteral("título já liquidado"))) << erro.toStdString();
    EXPECT_EQ(q("SELECT situacao || coalesce(observacoes_livros_fiscais, '-') FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 98551"),
              "I-");
    EXPECT_EQ(q("SELECT situacao FROM velmo_ven.pedido WHERE sequencial_pedido = 9855"), "F");
    // A half-done cancellation could leave the note as it was and its title unlinked, so the link
    // is counted as well.
    EXPECT_EQ(q("SELECT count(*) FROM velmo_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 98551"), "1");
}

TEST_F(CancelaNota, UndoIsOfferedOnTheHighestUnprintedNoteAndUndoesItsOrder) {
    executaSql(parametros::sistema("forma_faturamento", "P"));
    // The highest note of the list is printed: nowhere.
    const struct {
        const char* nome;
        const char* situacaoMaior;
    } casos[] = {{"highest printed", "I"}, {"highest generated", "G"}};
    // The order matters: the second pass leaves 98551 generated, and the undo after the loop needs
    // it that way.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql(std::string("UPDATE velmo_mat.nota_saida SET situacao = '") + c.situacaoMaior +
                   "' WHERE sequencial_nota_saida = 98551");
        F_Nota_Faturada->Show();
        auto& n = *F_Nota_Faturada->Q_Nota_Fiscal;
        ASSERT_TRUE(F_Nota_Faturada->B_Desfazer->isVisible());
        // Moving the cursor is what must switch the button, so the whole list is walked. In the
        // first pass no row may enable it; in the second 98551 alone does.
        for (n.First(); !n.Eof(); n.Next()) {
            const bool maior = n.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsInteger() == 98551;
            // The std::string makes this a comparison of contents; two const char* would compare
            // addresses.
            EXPECT_EQ(F_Nota_Faturada->B_Desfazer->isEnabled(), maior && c.situacaoMaior == std::string("G"))
                << n.FieldByName("NOTA_SAIDA").AsString().toStdString();
        }
    }
    const int notasCarga = std::stoi(q("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 9"));
    // The settled title is taken away before the undo, the link row ahead of the title it names.
    executaSql("DELETE FROM velmo_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 98551;"
               "DELETE FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 98551");
    vaiPara(98551);
    script.Expect("MessageDlg", QStringLiteral("Deseja desfazer faturamento?"), int(mrYes));
    script.Expect("MessageDlg", QStringLiteral("Processamento Concluído!"), int(mrOk));
    F_Nota_Faturada->B_Desfazer->Press();
    EXPECT_EQ(q("SELECT situacao FROM velmo_ven.pedido WHERE sequencial_pedido = 9855"), "A");
    EXPECT_EQ(q("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 9"), std::to_string(notasCarga - 1));
    // The neighbouring order on the same load stays billed: the undo works by order, not by load.
    EXPECT_EQ(q("SELECT situacao FROM velmo_ven.pedido WHERE sequencial_pedido = 9854"), "F");
    auto& g = *F_Nota_Faturada->DBGrid1;
    EXPECT_EQ(F_Nota_Faturada->Q_Nota_Fiscal->RecNo(), F_Nota_Faturada->Q_Nota_Fiscal->RecordCount());
    EXPECT_EQ(F_Nota_Faturada->Label3->Caption(), QString::number(g.ViewRowCount()));
    for (int r = 0; r < g.ViewRowCount(); ++r) EXPECT_NE(g.Value(g.RecordOfViewRow(r), "SEQUENCIAL_NOTA_SAIDA").toLongLong(), 98551);
}

// The same deletion is tried twice, first refused and then carried out. The refused pass must come
// first, since the other consumes the note, and it must leave all four kinds of row as they were.
TEST_F(CancelaNota, DeletingANoteTakesItsTitlesAndBoxesOrNothing) {
    executaSql(parametros::sistema("faturamento_manual", 1));
    executaSql("UPDATE velmo_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 98531;"
               "UPDATE velmo_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = 9");
    // The boxes of a butcher's load are already distributed: the clerk deletes its note with the
    // note-generation screen open on the load.
    platform::db::Query carga;
    carga.SetSql(QStringLiteral("SELECT sequencial_romaneio, codigo_empresa, distribuir FROM velmo_ven.romaneio WHERE sequencial_romaneio = 9"));
    carga.Open();
    QPointer<billing::TF_Gera_Nota_Saida> geracao = Form::Create<billing::TF_Gera_Nota_Saida>(nullptr);
    // An ASSERT can leave the test early, so a guard frees the form. Locals are destroyed in
    // reverse order: the guard runs first, while carga, whose address the form received, still
    // exists.
    auto fecha = qScopeGuard([&geracao] {
        if (geracao) geracao->Free();
    });
    geracao->Recebe({&carga, hojeNoServidor()});
    geracao->Show();
    localizaCarga();
    // Four counts in one string, so a partial deletion shows at once: "1/2/1/1" is the seeded
    // state, and "0/2/1/1" would mean titles removed without the rest.
    const std::string restos =
        "SELECT (SELECT count(*) FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 98531) || '/' ||"
        " (SELECT count(*) FROM velmo_ven.item_pedido_lote WHERE id_item_saida_produto = 98531 AND distribuido = 1) || '/' ||"
        " (SELECT count(*) FROM velmo_ven.item_romaneio WHERE sequencial_nota_saida = 98531) || '/' ||"
        " (SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 98531)";
    const struct {
        const char* nome;
        bool falha;
        const char* depois;  // titles / distributed boxes / load rows / note
    } casos[] = {{"a freight bill keeps the note", true, "1/2/1/1"}, {"deleted", false, "0/0/0/0"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The freight row refers to the note and blocks its deletion; the second pass removes that
        // row, and the same press then succeeds.
        executaSql(c.falha ? "INSERT INTO velmo_pec.frete_ctrc (id_frete_ctrc, sequencial_nota_saida) VALUES (98531, 98531)"
                           : "DELETE FROM velmo_pec.frete_ctrc WHERE id_frete_ctrc = 98531");
        vaiPara(98531);
        ASSERT_TRUE(F_Nota_Faturada->b_excluir->isVisible());
        script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
        if (c.falha) script.Expect("MessageDlg", QStringLiteral("A nota não pode ser excluída"), int(mrOk));
        // A refused delete ends in a silent abort: the press reports it.
        EXPECT_EQ(F_Nota_Faturada->b_excluir->Press(), !c.falha);
        // Each pass must use up its queued answers, so none is left over for the next press.
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(q(restos), c.depois);
        EXPECT_EQ(situacaoNaGrade(98531).isEmpty(), !c.falha);
    }
}

// "Rateio de Frete" of a purchase note as a clerk works it: the demo's freight note 3600 of
// carrier 2910 carrying notes 36001 and 36002 of supplier 2501 (36002 entered on another day),
// and notes 3603 and 3604 of that supplier sharing the number 36010. Rows are added through the
// line dialog as typed by the clerk and deleted after the question; what the list shows and what
// the database then holds, and that every refusal stores nothing.
#include <gtest/gtest.h>

#include "frame/U_PesquisaGlobal.h"
#include "fixtures/Aba.h"
#include "platform/ui/Dialogs.h"
#include "purchase/TelaNotaEntrada.h"
#include "purchase/U_Nota_Entrada_Frete_Novo.h"

using namespace platform::ui;
using D = purchase::TF_Nota_Entrada_Detalhe_Novo;
using Dialogo = purchase::TF_Nota_Entrada_Frete_Novo;

namespace {

// Drives the freight tab of the note's detail screen through scripted dialogs and checks each
// result twice, in the dataset behind the list and with SQL on the database. Each test opens note
// 3600 through detalhe, queues on script the dialogs and answers it expects, and only then presses
// the button that raises them. The fixture's adiciona runs the whole add dialog, and carregadas
// reads back the stored links. SetUp runs before each test, so rows that one test links or deletes
// are not meant to reach the next.
constexpr long long kNotaFrete = 3600;

class RateioFrete : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override { iniciaClone("t_rateio_frete_"); }
    // What the list shows, a row a line.
    static std::string lista(D& d) {
        // This is the screen's own dataset, so the loop leaves its cursor at the end. A test that
        // needs a current row must call Locate after lista, not before.
        auto& q = *d.Q_Frete_Nota;
        std::string s;
        for (q.First(); !q.Eof(); q.Next()) {
            auto c = [&q](const char* n) { return q.FieldByName(QString::fromLatin1(n)).DisplayText().toStdString(); };
            s += c("ESPECIE") + "|" + c("NOTA_ENTRADA") + "|" + c("SERIE") + "|" + c("CODIGO_FORNECEDOR") + "|" + c("RAZAO_SOCIAL") + "|" +
                 c("VALOR_TOTAL") + "\n";
        }
        return s;
    }
    // The clerk goes to the tab.
    static void aba(D& d) { ASSERT_TRUE(testes::clicaAba(d.TabSheetFrete)); }
    // Links come back in the order of their own keys, so a newly added note stands last: linking
    // 3603 to the two demo rows gives "3601,3602,3603". These are note keys, not the printed
    // numbers (3602 is number 36002). The freight note is written into the SQL, so changing
    // kNotaFrete means changing it here too.
    std::string carregadas() {
        return valorSql("SELECT string_agg(sequencial_nota_entrada::text, ',' ORDER BY sequencial_frete_nota_entrada) "
                        "FROM velmo_mat.frete_nota_entrada WHERE sequencial_nota_frete = 3600");
    }
    static void digita(Dialogo& f, DBEdit* campo, const QString& texto) {
        f.SetActiveControl(campo);
        campo->TypeText(texto);
        // Focus moves to the other edit because the checks run when a field is left; without this
        // the typed text would not yet have been acted on.
        f.SetActiveControl(campo == f.DBEdit1 ? f.DBEdit2 : f.DBEdit1);
    }
    // The clerk opens the dialog with "Adiciona registro ", types the supplier and the number
    // and saves; `depois` answers what the save asks. A dialog still shown is left unsaved.
    void adiciona(D& d, const QString& fornecedor, const QString& numero, const std::function<void()>& depois = {},
                  const std::function<void()>& aoDigitar = {}) {
        // The handler is only queued here and runs inside the Press at the end, while the dialog
        // is open. It captures locals by reference, which holds because that Press returns before
        // adiciona does.
        script.ExpectModal("F_Nota_Entrada_Frete_Novo", [&](Form& f) {
            auto& dl = static_cast<Dialogo&>(f);
            EXPECT_FALSE(dl.b_Nota->isEnabled());
            digita(dl, dl.DBEdit1, fornecedor);
            EXPECT_EQ(dl.b_Nota->isEnabled(), !fornecedor.isEmpty());
            // Runs before the number is typed, so an error raised on leaving that field already
            // has its expectation queued. The other callback runs after the field is left and just
            // before saving.
            if (aoDigitar) aoDigitar();
            digita(dl, dl.DBEdit2, numero);
            if (depois) depois();
            dl.B_Grava->Press();
            if (!dl.isVisible()) return;
            // Reached when the save was refused and the dialog stayed open: the pending row is
            // cancelled first, then the dialog is closed, so that the modal call can return.
            dl.MainTable->Cancel();
            dl.B_Sair->Press();
        });
        aba(d);
        d.B_Adiciona_Nota->Press();
    }
};

}  // namespace

TEST_F(RateioFrete, TheFreightNoteListsTheNotesItCarriesWithSupplierAndValue) {
    detalhe(kNotaFrete, [&](D& d) {
        ASSERT_TRUE(d.TabSheetFrete->TabVisible());
        EXPECT_EQ(lista(d), "NF|36001|1|2501|" + valorSql("SELECT razao_social FROM velmo_mat.fornecedor WHERE codigo_fornecedor = 2501") +
                                "|1.830,00\n"
                                "NF|36002|1|2501|" +
                                valorSql("SELECT razao_social FROM velmo_mat.fornecedor WHERE codigo_fornecedor = 2501") + "|945,50\n");
        // Six columns, the same count as the fields that lista joins.
        EXPECT_EQ(d.view_FreteNota->Columns().size(), 6u);
    });
}

TEST_F(RateioFrete, TwoNotesWithTheNumberAskForTheChoiceAndTheChosenOneIsLinked) {
    detalhe(kNotaFrete, [&](D& d) {
        adiciona(d, QStringLiteral("2501"), QStringLiteral("36010"), [&] {
            script.Expect("MessageBox",
                          QStringLiteral("Existe  mais de uma Nota de Entrada com o Número 36010 cadastrada para este Fornecedor\r"
                                         "Por favor clique em OK e selecione a Nota desejada"),
                          IDOK);
            script.ExpectModal("F_PesquisaGlobal2", [](Form& f) {
                auto& p = static_cast<velmo::TF_PesquisaGlobal2&>(f);
                // Newest issue first: 3604, then 3603; the clerk takes the older one.
                ASSERT_TRUE(p.Query->Locate(QStringLiteral("Sequencial"), 3603));
                // Locate has made 3603 the current row, and OK returns that row. The number 36010
                // could not tell the two notes apart, so the key is what the next check compares.
                p.B_OK->Press();
            });
        });
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(carregadas(), "3601,3602,3603");
        EXPECT_NE(lista(d).find("|36010|1|"), std::string::npos);
        // The link belongs in frete_nota_entrada alone; the note's documents table must stay
        // empty.
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 3600"), "0");
    });
}

TEST_F(RateioFrete, ACarriedNoteOfAnotherDayIsLinkedOnlyWhenConfirmed) {
    // Both dates are read from the database, so the expected question holds whatever dates the
    // demo carries.
    const std::string entrada = valorSql("SELECT to_char(data_entrada, 'DD/MM/YYYY') FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 3602");
    const std::string frete = valorSql("SELECT to_char(data_entrada, 'DD/MM/YYYY') FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 3600");
    const QString pergunta = QString::fromStdString("A nota entrada 36002 a qual irá fazer o rateio possui data entrada " + entrada +
                                                    " diferente da nota do frete " + frete + ", deseja prosseguir ?");
    // The demo already links 3602, so the link is removed first and the stored list starts as
    // "3601". No must leave it so, and Yes must bring back "3601,3602".
    adminSql("DELETE FROM velmo_mat.frete_nota_entrada WHERE sequencial_nota_entrada = 3602");
    detalhe(kNotaFrete, [&](D& d) {
        adiciona(d, QStringLiteral("2501"), QStringLiteral("36002"), [&] { script.Expect("MessageDlg", pergunta, int(mrNo)); });
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(carregadas(), "3601");
        adiciona(d, QStringLiteral("2501"), QStringLiteral("36002"), [&] { script.Expect("MessageDlg", pergunta, int(mrYes)); });
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(carregadas(), "3601,3602");
    });
}

TEST_F(RateioFrete, ANumberThatIsNotOrFindsNoNoteIsRefusedAndNothingIsStored) {
    const QString naoLocalizada = QStringLiteral("Nota de Entrada não localizada para este Fornecedor!");
    const struct {
        const char* caso;
        const char* fornecedor;
        const char* numero;
    } casos[] = {
        {"nenhuma nota", "2501", "99999"},
        {"nota de outro fornecedor", "2910", "36001"},
    };
    detalhe(kNotaFrete, [&](D& d) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            // In the second case number 36001 does exist, but under supplier 2501. Typing 2910
            // must not find it, which shows that the search uses supplier and number together.
            adiciona(d, QString::fromUtf8(c.fornecedor), QString::fromUtf8(c.numero),
                     [&] { script.Expect("MessageDlg", naoLocalizada, int(mrOk)); });
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(carregadas(), "3601,3602");
        }
        // Text in the number: the field refuses it as it is left, and again on saving.
        QString aoSair, aoGravar;
        // The two errors are expected in order: aoDigitar queues the one for leaving the field,
        // depois the one for saving. Both must carry the same message.
        adiciona(
            d, QStringLiteral("2501"), QStringLiteral("12a"), [&] { esperaErro(aoGravar); }, [&] { esperaErro(aoSair); });
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(aoSair.toStdString(), "'12a' não é um valor numérico válido");
        EXPECT_EQ(aoGravar, aoSair);
        EXPECT_EQ(carregadas(), "3601,3602");
    });
}

TEST_F(RateioFrete, ClearingTheSupplierLocksTheNoteSearch) {
    detalhe(kNotaFrete, [&](D& d) {
        script.ExpectModal("F_Nota_Entrada_Frete_Novo", [&](Form& f) {
            auto& dl = static_cast<Dialogo&>(f);
            digita(dl, dl.DBEdit1, QStringLiteral("2501"));
            EXPECT_TRUE(dl.b_Nota->isEnabled());
            EXPECT_FALSE(dl.DBText1->text().isEmpty());
            // digita left the focus on the number, so the supplier is entered again, emptied and
            // left once more; leaving it empty is what disables the button.
            dl.SetActiveControl(dl.DBEdit1);
            dl.DBEdit1->selectAll();
            dl.DBEdit1->TypeText(QString());
            dl.DBEdit1->clear();
            dl.SetActiveControl(dl.DBEdit2);
            EXPECT_FALSE(dl.b_Nota->isEnabled());
            dl.MainTable->Cancel();
            dl.B_Sair->Press();
        });
        aba(d);
        d.B_Adiciona_Nota->Press();
        EXPECT_TRUE(script.Done());
    });
}

TEST_F(RateioFrete, DeletingAsksAndRemovesOnlyThatRow) {
    detalhe(kNotaFrete, [&](D& d) {
        aba(d);
        ASSERT_TRUE(d.Q_Frete_Nota->Locate(QStringLiteral("NOTA_ENTRADA"), 36002));
        script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrNo));
        d.B_Exclui_Nota->Press();
        EXPECT_EQ(carregadas(), "3601,3602");
        // The row is located again, so the second press does not depend on where the refused
        // deletion left the cursor.
        ASSERT_TRUE(d.Q_Frete_Nota->Locate(QStringLiteral("NOTA_ENTRADA"), 36002));
        script.Expect("MessageDlg", QStringLiteral("Deseja excluir registro?"), int(mrYes));
        d.B_Exclui_Nota->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(carregadas(), "3601");
        EXPECT_EQ(lista(d).find("36002"), std::string::npos);
    });
}

// The early-billing dialog: the note is chosen among the earlier notes of the load's customers,
// typed or through the search, and anything else is refused.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "billing/U_FaturamentoAntecipadoContainer.h"
#include "fixtures/TesteBanco.h"
#include "frame/QtPrint.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"

using namespace platform::ui;
using billing::TF_FaturamentoAntecipadoContainer;

// Load 9401 is the one being billed, and customer 9401 is its only customer. The other rows each
// break one condition for a note to be offered, so a refusal points at a single rule.
class FaturamentoAntecipado : public testdb::TesteBanco {
protected:
    // The transaction starts before the first insert, so TearDown can undo every row. The two
    // queries are opened after the inserts because they read those rows.
    void SetUp() override {
        conecta();
        velmo::InicializaBiblioteca();
        velmo::DBSync(conn);
        iniciaTransacao();
        exec("INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social) VALUES (9401, 'Frigorífico Antecipado')");
        exec("INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social) VALUES (9401, 'Importadora Norte'), (9402, 'Outro Cliente')");
        exec("INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (9401, 9401), (9402, 9401)");
        // Only order 9401 is on the load being billed. The other three are on load 9402 and carry
        // the earlier notes: 9402 is the plain case, 9403 gets a container below, and 9404 belongs
        // to the other customer.
        exec("INSERT INTO velmo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio) VALUES "
             "(9401, 9401, 9401, 9401), (9402, 9401, 9401, 9402), (9403, 9401, 9401, 9402), (9404, 9401, 9402, 9402)");
        exec("INSERT INTO velmo_ven.container (id_container, sequencial_pedido, numero_container) VALUES (9401, 9403, 'MSCU1234567')");
        // Notes 9402 and 9403 share the same situacao and differ in forma_emissao, 2 against 1;
        // that alone makes the first a candidate and the second not.
        exec("INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao) VALUES "
             "(9401, 'A', 1), (9402, 'D', 2), (9403, 'D', 1), (9404, 'A', 1), (9405, 'A', 1), (9406, 'A', 1)");
        // 501 and 502 are candidates; 503 is typed in the normal form, 504 belongs to a customer
        // outside the load, 505 was already used as an advance, 506's order has a container.
        exec("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente, "
             "data_saida, sequencial_pedido, sequencial_pedido_faturado, especie, serie) VALUES "
             "(9401, 9401, 501, 9401, 9401, '2030-03-01 10:00:00', 9402, NULL, 'NF', '1'), "
             "(9402, 9402, 502, 9401, 9401, '2030-03-05 11:00:00', 9402, NULL, 'NF', '1'), "
             "(9403, 9403, 503, 9401, 9401, '2030-03-06 11:00:00', 9402, NULL, 'NF', '1'), "
             "(9404, 9404, 504, 9401, 9402, '2030-03-02 11:00:00', 9404, NULL, 'NF', '1'), "
             "(9405, 9405, 505, 9401, 9401, '2030-03-02 12:00:00', 9402, 9402, 'NF', '1'), "
             "(9406, 9406, 506, 9401, 9401, '2030-03-02 13:00:00', 9403, NULL, 'NF', '1')");
        romaneio.SetSql(QStringLiteral("SELECT sequencial_romaneio FROM velmo_ven.romaneio WHERE sequencial_romaneio = 9401"));
        romaneio.Open();
        empresa.SetSql(QStringLiteral("SELECT razao_social FROM velmo_fis.empresa WHERE codigo_empresa = 9401"));
        empresa.Open();
        // A dialog the script does not expect becomes a test failure with its reason.
        script.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
        DialogService::Instance().SetScript(&script);
    }
    void TearDown() override {
        // The service holds a bare pointer to the fixture's script, so it is detached before the
        // fixture goes away.
        DialogService::Instance().SetScript(nullptr);
        romaneio.Close();
        empresa.Close();
        desfaz();
        velmo::LibExit();
        desconecta();
        // Catches the opposite case: a dialog that was expected but never shown.
        EXPECT_TRUE(script.Done()) << "dialogs left in the script";
    }
    void exec(const char* sql) { executaSql(sql); }
    // Rows the search offers, as "number|date".
    static QStringList linhasDaPesquisa(velmo::TF_PesquisaGlobal5& p) {
        // Walks the search form's own query, which is left at its end; a caller that then wants to
        // choose a row must move it back.
        QStringList out;
        for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
            out << p.Query->Fields(0).AsString() + "|" + p.Query->Fields(1).AsDate().toString("dd/MM/yyyy");
        return out;
    }

    DialogScript script;
    platform::db::Query romaneio, empresa;
};

TEST_F(FaturamentoAntecipado, TheNoteIsTypedOrSearchedAmongTheLoadsCustomersEarlierNotes) {
    auto* f = Form::Create<TF_FaturamentoAntecipadoContainer>(nullptr);
    // The form gets pointers to the fixture's queries, which must stay open for as long as it is
    // used.
    f->Q_Romaneio = &romaneio;
    f->Q_Empresa = &empresa;
    QStringList semPeriodo, comPeriodo;
    // This body runs later, inside ShowModal, so the dialogs its key presses raise can be scripted
    // after it.
    script.ExpectModal("F_FaturamentoAntecipadoContainer", [&](Form&) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Faturamento Antecipado"));
        EXPECT_EQ(f->edtEmpresa->text(), QStringLiteral("Frigorífico Antecipado"));
        EXPECT_TRUE(f->ckbPeriodo->Checked());
        EXPECT_EQ(f->B_Confirma->toolTip(), QStringLiteral("Confirmar Faturamento Antecipado"));
        // Not among the candidates: another customer's note, a note typed in the normal form,
        // one already used, one whose order has containers.
        for (const char* nota : {"504", "503", "505", "506"}) {
            // The typed number is looked up when focus leaves the edit, which is why each round
            // enters it, types, and moves on to the check box.
            f->SetActiveControl(f->edtNotaFiscal);
            f->edtNotaFiscal->TypeText(QString::fromLatin1(nota));
            f->SetActiveControl(f->ckbPeriodo);
            // Zero means no note is chosen; a refused number also clears the edit.
            EXPECT_EQ(f->SequencialNotaFiscalAntecipada, 0) << nota;
            EXPECT_TRUE(f->edtNotaFiscal->text().isEmpty());
        }
        f->SetActiveControl(f->edtNotaFiscal);
        f->edtNotaFiscal->TypeText(QStringLiteral("501"));
        f->SetActiveControl(f->ckbPeriodo);
        // The form keeps the note's internal key, 9401, and not the typed number 501; the label
        // joins the number with the full date and time of issue.
        EXPECT_EQ(f->SequencialNotaFiscalAntecipada, 9401);
        EXPECT_EQ(f->txtNotaFiscal->text(), QStringLiteral("501-01/03/2030 10:00:00"));

        // The period needs both dates.
        f->btnNotaFiscal->Press();
        // The period box starts checked with both dates empty, so the button gives a warning and
        // moves to the first date instead of opening the search.
        EXPECT_EQ(f->ActiveControl(), f->edtDataInicial);
        // Without the period every candidate is offered, newest first; the choice is taken.
        f->ckbPeriodo->Press();
        EXPECT_TRUE(f->edtDataInicial->ReadOnly());
        f->btnNotaFiscal->Press();
        // The search took its first row, 502 of 5 March, which replaces the 501 typed earlier.
        EXPECT_EQ(f->SequencialNotaFiscalAntecipada, 9402);
        EXPECT_EQ(f->edtNotaFiscal->text(), QStringLiteral("502"));
        // With the period only its notes.
        f->ckbPeriodo->Press();
        EXPECT_FALSE(f->edtDataInicial->ReadOnly());
        // From 1 to 2 March lets in 501 and leaves out 502. Notes 504, 505 and 506 also fall
        // within these days, so the single row found shows that the other conditions still apply
        // along with the period.
        f->edtDataInicial->SetDate(QDate(2030, 3, 1));
        f->edtDataFinal->SetDate(QDate(2030, 3, 2));
        f->btnNotaFiscal->Press();
        EXPECT_EQ(f->SequencialNotaFiscalAntecipada, 9402);   // the search was cancelled
        f->B_Confirma->Press();
    });
    // One warning for each of the four refused numbers. The entries from here on follow the order
    // in which the body above raises their dialogs.
    script.Expect("MessageDlg", QStringLiteral("Nota Fiscal não localizada"), int(mrOk));
    script.Expect("MessageDlg", QStringLiteral("Nota Fiscal não localizada"), int(mrOk));
    script.Expect("MessageDlg", QStringLiteral("Nota Fiscal não localizada"), int(mrOk));
    script.Expect("MessageDlg", QStringLiteral("Nota Fiscal não localizada"), int(mrOk));
    script.Expect("MessageDlg", QStringLiteral("ATENÇÃO! É necessário preencher a Data Inicial e a Data Final. Por favor verifique."), int(mrOk));
    // The search without a period: its rows are kept for the check after ShowModal, and the first
    // one is accepted.
    script.ExpectModal("F_PesquisaGlobal5", [&](Form& p) {
        auto& pg = static_cast<velmo::TF_PesquisaGlobal5&>(p);
        semPeriodo = linhasDaPesquisa(pg);
        // Reading the rows left the query at its end; without this the OK button would not act on
        // the newest note.
        pg.Query->First();
        pg.B_OK->Press();
    });
    // The search limited to the period is cancelled, so that 9402 can be seen to survive it.
    script.ExpectModal("F_PesquisaGlobal5", [&](Form& p) {
        auto& pg = static_cast<velmo::TF_PesquisaGlobal5&>(p);
        comPeriodo = linhasDaPesquisa(pg);
        pg.B_Cancela->Press();
    });
    // Everything scripted above happens during this call, so the two lists are filled only once it
    // returns.
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(f->SequencialNotaFiscalAntecipada, 9402);
    EXPECT_EQ(semPeriodo, (QStringList{"502|05/03/2030", "501|01/03/2030"}));
    EXPECT_EQ(comPeriodo, (QStringList{"501|01/03/2030"}));

    // Showing again starts without a note; leaving through "Sair" keeps none.
    script.ExpectModal("F_FaturamentoAntecipadoContainer", [&](Form&) {
        // The same form object is shown again, and the 9402 confirmed before must be gone as soon
        // as it opens.
        EXPECT_EQ(f->SequencialNotaFiscalAntecipada, 0);
        f->B_Sair->Press();
    });
    EXPECT_NE(f->ShowModal(), mrOk);
    EXPECT_EQ(f->SequencialNotaFiscalAntecipada, 0);
    // Closing the form does not destroy it, as the second showing relies on; it was created
    // without an owner, so the test frees it, before TearDown closes the queries it points to.
    f->Free();
}

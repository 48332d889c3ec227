// Saving the load detail commits through the billing screen's update of the load row: on a clone
// of the demo data, read back on a connection of its own.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <string>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Aba.h"
#include "fixtures/Demo.h"
#include "frame/U_Erro.h"
#include "frame/U_Telas.h"
#include "loads/U_Faturamento_Detalhe_Romaneio.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using billing::F_Faturamento;
using billing::TF_Faturamento;
using loads::TF_Faturamento_Detalhe_Romaneio;

namespace {

// Opens the billing screen on a cloned database, starts the load detail from it, and compares what
// the screens hold with what a second connection finds committed. The detail edits the billing
// screen's own Q_Romaneio row, so a test reaches the same pending change through either form. The
// button press does not return while the detail is modal; the work on it is therefore passed in as
// a callback, and the checks after `fecha` see the state once the detail is gone.
class DetalheGrava : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        loads::RegistraDetalheRomaneio();
    }
    void TearDown() override {
        ScreenRegistry::Unregister(velmo::telas::kDetalheRomaneio);
        BibliotecaClonada::TearDown();
    }
    // What is committed, read as the administrator.
    std::string gravado(const std::string& coluna) {
        // The column name is pasted into the SQL, so pass a plain name. A NULL comes back as an
        // empty string and cannot be told from empty text.
        PGresult* r = PQexec(admin, ("SELECT COALESCE(CAST(" + coluna + " AS text), '') FROM velmo_ven.romaneio "
                                     "WHERE sequencial_romaneio = 1").c_str());
        // The text is copied before PQclear frees the result that PQgetvalue points into; no row
        // gives an empty string.
        std::string v = PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        return v;
    }
    // Today's list with every state, load 1 ticked, "F&echamento" pressed.
    // `depois`: the dialogs expected once the detail is gone.
    void fecha(const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& drive, const std::function<void()>& depois = {}) {
        velmo::executa_faturamento(0);
        ASSERT_TRUE(F_Faturamento.Assigned());
        TF_Faturamento& f = *F_Faturamento;
        for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
        auto& g = *f.cxGrid1DBTableView1;
        f.MarcaRomaneios(0);
        for (int r = 0; r < g.ViewRowCount(); ++r)
            if (g.ViewValue(r, "SEQUENCIAL_ROMANEIO").toLongLong() == demo::RomaneioApto) g.SetChecked(r, "SELECAO_EDOC", true);
        // The handler is queued before the button is pressed, since the detail opens and closes
        // inside Press; `depois` is queued next, which keeps the dialogs in the order they appear.
        script.ExpectModal("F_Faturamento_Detalhe_Romaneio",
                           [drive](Form& t) { drive(static_cast<TF_Faturamento_Detalhe_Romaneio&>(t)); });
        if (depois) depois();
        f.b_fechamento->Press();
        EXPECT_TRUE(script.Done());
        // Both pointers to the detail must be empty, the global one and the billing screen's own,
        // however the handler ended.
        EXPECT_FALSE(loads::F_Faturamento_Detalhe_Romaneio.Assigned());
        EXPECT_FALSE(f.F_Faturamento_Detalhe_Romaneio.Assigned());
    }
};

}  // namespace

TEST_F(DetalheGrava, AHeaderChangeIsCommittedAndShowsAfterTheReload) {
    fecha([](TF_Faturamento_Detalhe_Romaneio& t) {
        t.DBEdit1->TypeText(QStringLiteral("CSN-2207"));
        t.B_Grava->Press();
        EXPECT_FALSE(t.isVisible());
    });
    EXPECT_EQ(gravado("numero_certificado"), "CSN-2207");
    TF_Faturamento& f = *F_Faturamento;
    // Saving also ended the edit and left the list on load 1, so the new certificate is read from
    // a row with nothing pending.
    EXPECT_FALSE(f.Q_Romaneio->Editing());
    EXPECT_EQ(f.Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO").AsInteger(), demo::RomaneioApto);
    EXPECT_EQ(f.Q_Romaneio->FieldByName("NUMERO_CERTIFICADO").AsString(), QStringLiteral("CSN-2207"));
    EXPECT_FALSE(f.Q_Romaneio->UpdatesPending());
}

TEST_F(DetalheGrava, ARefusedPostKeepsTheRowInEditAndWritesNothing) {
    const std::string antes = gravado("sequencial_transportadora");
    fecha([this](TF_Faturamento_Detalhe_Romaneio& t) {
        t.DBEdit1->TypeText(QStringLiteral("CSN-2207"));
        // Emptied on the billing row itself, because that is the row the detail posts: the refusal
        // must hold back the certificate as well.
        F_Faturamento->Q_Romaneio->FieldByName("SEQUENCIAL_TRANSPORTADORA").Clear();
        script.Expect("MessageDlg", QStringLiteral("É necessário selecionar a Transportadora !"), int(mrOk));
        t.B_Grava->Press();
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(t.isVisible());
        EXPECT_TRUE(F_Faturamento->Q_Romaneio->Editing());
        EXPECT_EQ(t.DBEdit1->Text(), QStringLiteral("CSN-2207"));
        EXPECT_EQ(gravado("numero_certificado"), "");
        // The refused row is still modified, so leaving asks about it; answering No drops both
        // changes.
        script.Expect("MessageDlg", QStringLiteral("Dados alterados. Deseja gravar o registro?"), int(mrNo));
        t.B_Sair->Press();
    });
    EXPECT_EQ(gravado("sequencial_transportadora"), antes);
    EXPECT_EQ(gravado("numero_certificado"), "");
}

TEST_F(DetalheGrava, AnErrorWhileItIsOpenStillReleasesIt) {
    QString erro;
    // Thrown from inside the modal handler: the F_Erro dialog follows, and the two pointer checks
    // in `fecha` show that the detail was released on the error path too.
    fecha([](TF_Faturamento_Detalhe_Romaneio&) { throw rtl::Exception(QStringLiteral("Falha simulada na tela")); },
          [&] {
              script.ExpectModal("F_Erro", [&erro](Form& e) {
                  erro = static_cast<velmo::TF_Erro&>(e).Memo1->toPlainText();
                  static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press();
              });
          });
    EXPECT_TRUE(erro.contains(QStringLiteral("Falha simulada na tela")));
    EXPECT_EQ(gravado("numero_certificado"), "");
}

TEST_F(DetalheGrava, TheFreightTabWritesThePendingHeaderFirstAndGoesOnEditing) {
    velmo::executa_faturamento(0);
    TF_Faturamento& f = *F_Faturamento;
    for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
    ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioApto));
    script.ExpectModal("F_Faturamento_Detalhe_Romaneio", [&](Form& tela) {
        auto& t = static_cast<TF_Faturamento_Detalhe_Romaneio&>(tela);
        t.DBEdit1->TypeText(QStringLiteral("CSN-2208"));
        t.DBEdit1->CommitPendingEdit();
        ASSERT_TRUE(testes::clicaAba(t.TBS_frete));
        EXPECT_EQ(gravado("numero_certificado"), "CSN-2208");
        EXPECT_TRUE(f.Q_Romaneio->Editing());
        EXPECT_FALSE(t.Q_PesoBruto->IsEmpty());
        // No question is queued here: the tab already wrote the change, and the edit that goes on
        // holds nothing new to save.
        t.B_Sair->Press();
    });
    f.PressKey(Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(gravado("numero_certificado"), "CSN-2208");
}

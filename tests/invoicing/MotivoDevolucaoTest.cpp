// The return reasons' list and detail on a clone of the demo (the detail commits what it saves):
// a new reason's defaults before and after saving, the weight-loss mark that stays once saved,
// and the active/inactive filter that survives the detail.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "fixtures/LayoutCheck.h"
#include "invoicing/U_MotivoDevolucao.h"
#include "platform/ui/Controls.h"

using namespace platform::ui;
using invoicing::TF_MotivoDevolucao;
using invoicing::TF_MotivoDevolucaoDetalhe;

namespace {

// Each test runs on its own list form, opened on top of the cloned database. The modal lambdas
// reach the same form through the fixture, so they can read the list's dataset while the detail is
// still open.
class MotivosDevolucao : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        // The base goes first because the form created next works on the database it prepares.
        BibliotecaClonada::SetUp();
        lista = Form::Create<TF_MotivoDevolucao>(nullptr);
        lista->Show();
    }
    void TearDown() override {
        // The form goes before the base tears down, in the reverse order of SetUp. The check
        // covers a SetUp that stopped before the form existed.
        if (lista) lista->Free();
        BibliotecaClonada::TearDown();
    }
    // Reads what the grid shows, row by row in view order, so a comparison of two results checks
    // the filter and the order together.
    QStringList coluna(const char* campo) {
        QStringList r;
        for (int i = 0; i < lista->DBGrid1->ViewRowCount(); ++i) r << lista->DBGrid1->ViewText(i, campo);
        return r;
    }
    // The grid's row of the reason with this code.
    int linha(const QString& codigo) { return int(coluna("CODIGO_MOTIVO_DEVOLUCAO_VENDA").indexOf(codigo)); }
    // QPointer turns null when the form is destroyed, so TearDown cannot free it a second time.
    QPointer<TF_MotivoDevolucao> lista;
};

}  // namespace

TEST_F(MotivosDevolucao, ANewReasonStartsActiveNotAWeightLossAndToBeConfirmed) {
    EXPECT_EQ(lista->Caption(), QStringLiteral("Motivo Devolução"));
    // The expected count comes from the database, not from a fixed number. It counts active rows
    // only, because the list opens on the active filter.
    EXPECT_EQ(lista->DBGrid1->ViewRowCount(),
              std::stoi(valorSql("SELECT count(*) FROM velmo_ven.motivo_devolucao_venda WHERE ativo = 1")));
    QString codigo;
    // The expectation is set before B_Novo is pressed, because the lambda runs inside that press.
    // The code it captures is already filled when the press returns.
    script.ExpectModal("F_MotivoDevolucaoDetalhe", [&](Form& f) {
        auto& d = static_cast<TF_MotivoDevolucaoDetalhe&>(f);
        EXPECT_EQ(d.Caption(), QStringLiteral("Motivo Devolução Detalhe"));
        EXPECT_EQ(d.ActiveControl(), d.DBEdit_Descricao);
        EXPECT_TRUE(d.DBCheckBox_Ativo->Checked());
        EXPECT_FALSE(d.DBCheckBox_QuebraPeso->Checked());
        EXPECT_TRUE(d.DBCheckBox_QuebraPeso->isEnabled());
        EXPECT_TRUE(d.DBCheckBox_Confirmar->Checked());
        // The key is read from the list's query before anything is saved: the new row already has
        // its code while it is being edited.
        codigo = lista->Q_MotivoDevolucao->FieldByName("CODIGO_MOTIVO_DEVOLUCAO_VENDA").AsString();
        EXPECT_FALSE(codigo.isEmpty());
        // What the new row shows in the list.
        EXPECT_EQ(lista->Q_MotivoDevolucao->FieldByName("DESCRICAO_QUEBRA_PESO").AsString(), QStringLiteral("Não"));
        EXPECT_EQ(lista->Q_MotivoDevolucao->FieldByName("DESCRICAO_CONFIRMAR").AsString(), QStringLiteral("Sim"));
        EXPECT_TRUE(layout::Ok(d));
        // Only the description is typed, so the other values found in the table afterwards are the
        // defaults.
        d.DBEdit_Descricao->TypeText(QStringLiteral("Embalagem violada"));
        d.B_Grava->Press();
    });
    lista->B_Novo->Press();
    // The columns are joined so that one comparison covers the row: "Embalagem violada|0|1|1" is
    // the description, no weight loss, to be confirmed, active.
    EXPECT_EQ(valorSql("SELECT descricao || '|' || quebra_peso || '|' || confirmar_motivo || '|' || ativo"
                       " FROM velmo_ven.motivo_devolucao_venda WHERE codigo_motivo_devolucao_venda = " + codigo.toStdString()),
              "Embalagem violada|0|1|1");
    const int r = linha(codigo);
    // linha() gives -1 for a code the grid does not show, and the test must stop before using that
    // as a row number.
    ASSERT_GE(r, 0);
    EXPECT_EQ(lista->DBGrid1->ViewText(r, "DESCRICAO_QUEBRA_PESO"), QStringLiteral("Não"));
    EXPECT_EQ(lista->DBGrid1->ViewText(r, "DESCRICAO_CONFIRMAR"), QStringLiteral("Sim"));
    EXPECT_TRUE(layout::Ok(*lista));
}

TEST_F(MotivosDevolucao, ASavedWeightLossReasonKeepsItsMark) {
    const struct {
        const char* caso;
        const char* condicao;  // which reason is changed; null: a new one
        // Whether the weight-loss box can still be changed: it is locked only for a reason already
        // saved with the mark.
        bool habilitado;
    } casos[] = {{"motivo com quebra de peso", "quebra_peso = 1", false},
                 {"motivo sem quebra de peso", "quebra_peso = 0", true},
                 {"motivo novo", nullptr, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        script.ExpectModal("F_MotivoDevolucaoDetalhe", [&](Form& f) {
            auto& d = static_cast<TF_MotivoDevolucaoDetalhe&>(f);
            EXPECT_EQ(d.DBCheckBox_QuebraPeso->isEnabled(), c.habilitado);
            if (c.habilitado) {
                d.DBCheckBox_QuebraPeso->Press();
                d.DBCheckBox_QuebraPeso->Press();  // set and cleared again
            }
            // The pending edit is dropped before leaving, so no case changes the data the next one
            // looks up.
            lista->Q_MotivoDevolucao->Cancel();
            d.B_Sair->Press();
        });
        // The lowest code among the active reasons is taken, since the list shows no inactive ones
        // and Locate has to find it.
        if (c.condicao) {
            const std::string codigo = valorSql(std::string("SELECT min(codigo_motivo_devolucao_venda) FROM "
                                                            "velmo_ven.motivo_devolucao_venda WHERE ativo = 1 AND ") + c.condicao);
            ASSERT_TRUE(lista->Q_MotivoDevolucao->Locate("CODIGO_MOTIVO_DEVOLUCAO_VENDA", QString::fromStdString(codigo)));
            lista->B_Altera->Press();
        } else {
            lista->B_Novo->Press();
        }
        // Without this check a detail that never opened would pass, because its expectations sit
        // inside the lambda.
        EXPECT_TRUE(script.Done());
    }
    // A reason without the mark can get it.
    const std::string codigo = valorSql("SELECT min(codigo_motivo_devolucao_venda) FROM velmo_ven.motivo_devolucao_venda"
                                        " WHERE ativo = 1 AND quebra_peso = 0");
    ASSERT_TRUE(lista->Q_MotivoDevolucao->Locate("CODIGO_MOTIVO_DEVOLUCAO_VENDA", QString::fromStdString(codigo)));
    script.ExpectModal("F_MotivoDevolucaoDetalhe", [&](Form& f) {
        auto& d = static_cast<TF_MotivoDevolucaoDetalhe&>(f);
        d.DBCheckBox_QuebraPeso->Press();
        d.B_Grava->Press();
    });
    lista->B_Altera->Press();
    // The saved value is checked in the table and then in the grid, which shows that the list
    // picks up the change once the detail closes.
    EXPECT_EQ(valorSql("SELECT quebra_peso FROM velmo_ven.motivo_devolucao_venda WHERE codigo_motivo_devolucao_venda = " + codigo),
              "1");
    EXPECT_EQ(lista->DBGrid1->ViewText(linha(QString::fromStdString(codigo)), "DESCRICAO_QUEBRA_PESO"), QStringLiteral("Sim"));
}

TEST_F(MotivosDevolucao, InactiveStaysChosenAfterTheDetailCloses) {
    // Index 1 of the filter is the inactive reasons, as the count with ativo = 0 confirms.
    lista->rdgAtivos->Choose(1);
    const QStringList inativos = coluna("CODIGO_MOTIVO_DEVOLUCAO_VENDA");
    ASSERT_EQ(inativos.size(), std::stoi(valorSql("SELECT count(*) FROM velmo_ven.motivo_devolucao_venda WHERE ativo = 0")));
    // An empty list would leave no row to open and would make the last comparison true for
    // nothing.
    ASSERT_FALSE(inativos.isEmpty());
    EXPECT_EQ(lista->ActiveControl(), lista->DBGrid1);
    script.ExpectModal("F_MotivoDevolucaoDetalhe", [&](Form& f) {
        EXPECT_FALSE(static_cast<TF_MotivoDevolucaoDetalhe&>(f).DBCheckBox_Ativo->Checked());
        static_cast<TF_MotivoDevolucaoDetalhe&>(f).B_Sair->Press();
    });
    // The handler is called directly in place of a mouse double click. The detail it opens must
    // show an inactive reason, so it follows the filtered row.
    lista->DBGrid1->OnDblClick(lista->DBGrid1);
    EXPECT_EQ(lista->rdgAtivos->ItemIndex(), 1);
    EXPECT_EQ(coluna("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), inativos);
}

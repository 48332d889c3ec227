// The read-only title viewer for a screen that lists titles (a small one of the test's own): the
// title detail opens on the title with every edit disabled and only the exit enabled; the title
// screen is released and the screen's timer re-enabled, also after an error.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "frame/U_Telas.h"
#include "invoicing/U_VisualizaTituloReceber.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

using namespace platform::ui;
using receivables::TF_Titulo_Receber_Novo_Detalhe;

namespace {

class TelaDoTeste : public invoicing::TelaTitulosReceber {
public:
    TelaDoTeste(const QVariant& empresa, const QVariant& titulo, bool comTitulo = true)
        : tela(nullptr), empresa_(nullptr), titulo_(nullptr), timer(nullptr) {
        empresa_.AddFieldDef(QStringLiteral("CODIGO_EMPRESA"), platform::db::FieldType::Integer);
        empresa_.Open();
        empresa_.Append();
        empresa_.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
        empresa_.Post();
        titulo_.AddFieldDef(comTitulo ? QStringLiteral("SEQUENCIAL_TITULO_RECEBER") : QStringLiteral("OUTRO"),
                            platform::db::FieldType::LargeInt);
        titulo_.Open();
        titulo_.Append();
        titulo_.Fields(0).SetValue(titulo);
        titulo_.Post();
    }
    Form* Tela() override { return &tela; }
    platform::db::DataSet& Empresa() override { return empresa_; }
    platform::db::DataSet& Titulo() override { return titulo_; }
    platform::ui::Timer& Timer() override { return timer; }

    Form tela;
    platform::db::MemTable empresa_, titulo_;
    platform::ui::Timer timer;
};

class VisualizaTitulo : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        receivables::RegistraTituloReceberNovo();
    }
    void TearDown() override {
        ScreenRegistry::Unregister(QString::fromLatin1(velmo::telas::kTituloReceberNovo));
        BibliotecaFaturamento::TearDown();
    }
};

TEST_F(VisualizaTitulo, OpensTheTitleReadOnlyAndReenablesTheTimer) {
    const std::string chave = valorSql("SELECT min(sequencial_titulo_receber) FROM velmo_fin.titulo_receber WHERE codigo_empresa_local = 1");
    ASSERT_FALSE(chave.empty());
    const std::string numero =
        valorSql("SELECT numero_titulo FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = " + chave);
    TelaDoTeste tela(1, QString::fromStdString(chave).toLongLong());
    script.ExpectModal("F_Titulo_Receber_Novo_Detalhe", [&numero](Form& f) {
        auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe&>(f);
        EXPECT_EQ(d.DBEdit_Numero->Text().toStdString(), numero);
        // Plain edits turn read-only; the date and amount edits are disabled.
        for (DBEdit* e : {d.DBEdit_Numero, d.DBEdit_Emissao, d.DBEdit_Vencimento, d.DBEdit_Valor}) EXPECT_TRUE(e->isReadOnly() || !e->isEnabled());
        EXPECT_FALSE(d.B_Grava->isEnabled());
        EXPECT_FALSE(d.B_Novo->isEnabled());
        EXPECT_TRUE(d.B_Sair->isEnabled());
        EXPECT_FALSE(d.Novo1->isVisible());
        EXPECT_FALSE(d.Grava1->isVisible());
        EXPECT_FALSE(d.b_parcela->isVisibleTo(&d));
        EXPECT_TRUE(d.AdrockDBRadioGroup1->ReadOnly);
        EXPECT_FALSE(d.b_del_instrucao->isEnabled());
        d.B_Sair->Click();
    });
    invoicing::VisualizaTituloReceber(tela);
    EXPECT_TRUE(tela.timer.Enabled());
    EXPECT_FALSE(receivables::F_Titulo_Receber_Novo.Assigned());
}

TEST_F(VisualizaTitulo, AnErrorStillReenablesTheTimer) {
    TelaDoTeste tela(1, 1, false);
    EXPECT_ANY_THROW(invoicing::VisualizaTituloReceber(tela));
    EXPECT_TRUE(tela.timer.Enabled());
    EXPECT_FALSE(receivables::F_Titulo_Receber_Novo.Assigned());
}

}  // namespace

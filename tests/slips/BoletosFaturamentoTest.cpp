// The billing screen bills a demo load whose titles take slips through the real slip service:
// each title gets its number, typing line and stored slip, each NF-e its typing line; a slip
// that cannot be made shows the run's message and leaves nothing billed.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_PainelEDoc.h"
#include "fixtures/Parametros.h"
#include "platform/os/Shell.h"
#include "platform/ui/Application.h"
#include "slips/U_EdocImpressaoBoleto.h"

using namespace platform::ui;
using billing::F_Faturamento;

namespace {

class BoletosFaturamento : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // Collection kind 1 is served by the Bradesco account of company 1, under review.
        executaSql(parametros::vendas("incluir_linha_digitavel_danfe", 1, demo::Empresa));
        executaSql("INSERT INTO velmo_fin.conta_corrente_especie (sequencial_conta_corrente, id_especie_cobranca) VALUES (4701, 1);"
                   "INSERT INTO velmo_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) "
                   "VALUES (1, 4701, 0)");
        salvo = platform::os::launcher();
        platform::os::launcher() = [this](const QString& p, const QStringList&) {
            abertos << p;
            return true;
        };
        slips::RegistraImpressaoBoleto();
    }
    void TearDown() override {
        billing::RegistraImpressaoBoleto({});
        billing::RegistraEDoc({});
        platform::os::launcher() = salvo;
        BibliotecaClonada::TearDown();
    }
    QString scalar(const QString& text) { return db().scalar(text).toString(); }
    // Bills the ready load, its dialogs scripted; the error the screen's handler got.
    QString fatura() {
        velmo::executa_faturamento(0);
        auto& f = *F_Faturamento;
        for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
        auto& q = *f.Q_Romaneio;
        EXPECT_TRUE(q.Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioApto));
        q.Edit();
        q.FieldByName("SELECAO_EDOC").SetAsInteger(1);
        q.Post();
        QString erro;
        auto antes = Application::Instance().OnException;
        Application::Instance().OnException = [&](QObject*, const std::exception& e) { erro = QString::fromUtf8(e.what()); };
        f.b_faturar->Press();
        Application::Instance().OnException = antes;
        return erro;
    }
    static constexpr const char* kTitulosDaCarga =
        "FROM velmo_mat.nota_saida n JOIN velmo_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = n.sequencial_nota_saida "
        "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber WHERE n.sequencial_romaneio = 1";
    platform::os::Launcher salvo;
    QStringList abertos;
};

TEST_F(BoletosFaturamento, EveryTitleOfTheLoadGetsItsSlipAndEveryNoteItsTypingLine) {
    script.Expect("MessageDlg", "Confirma a geração do Faturamento ?", int(mrYes));
    script.Expect("MessageBox", "ATENÇÃO! Conta Corrente em Homologação!", int(IDOK));
    script.Expect("MessageDlg", "Processamento Concluído!", int(mrOk));
    EXPECT_EQ(fatura(), QString());
    // Two of the load's titles are of the slip kind; the third is of a kind that takes none.
    const QString titulos = QString::fromLatin1(kTitulosDaCarga);
    EXPECT_EQ(scalar("SELECT count(*) " + titulos), "3");
    EXPECT_EQ(scalar("SELECT count(*) " + titulos + " AND t.id_especie_cobranca = 1 AND t.numero_titulo_banco IS NOT NULL "
                     "AND length(t.linha_digitavel_boleto) = 47 AND t.codigo_banco = 237"),
              "2");
    EXPECT_EQ(scalar("SELECT count(*) " + titulos + " AND t.id_especie_cobranca = 2 AND t.numero_titulo_banco IS NULL "
                     "AND t.linha_digitavel_boleto IS NULL"),
              "1");
    EXPECT_EQ(scalar("SELECT count(*) FROM velmo_fin.titulo_receber_boleto b WHERE b.origem = 'A' AND b.sequencial_titulo_receber IN "
                     "(SELECT t.sequencial_titulo_receber " + titulos + ")"),
              "2");
    // Each note carries its title's typing line.
    EXPECT_EQ(scalar("SELECT count(*) FROM velmo_nfe.nota_fiscal nf JOIN velmo_mat.nota_saida n ON n.id_nota_fiscal = nf.id_nota_fiscal "
                     "JOIN velmo_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = n.sequencial_nota_saida "
                     "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber "
                     "WHERE n.sequencial_romaneio = 1 AND nf.linha_digitavel = t.linha_digitavel_boleto"),
              "2");
    EXPECT_EQ(scalar("SELECT count(*) FROM velmo.notificacao WHERE tipo = 'E'"), "0");
    EXPECT_EQ(scalar("SELECT count(*) FROM velmo.clausula_in WHERE chave IN (7, 9)"), "0");
    EXPECT_TRUE(abertos.isEmpty());  // billing never opens the slips
    EXPECT_FALSE(slips::F_eDocImpressaoBoleto.Assigned());
    EXPECT_FALSE(edoc::F_eDoc.Assigned());
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(BoletosFaturamento, ASlipThatCannotBeMadeShowsTheRunsMessageAndStoresNoSlip) {
    // An account printing through the COM component, without its image folder.
    executaSql("UPDATE velmo_fin.conta_corrente SET utiliza_cobrebemx = 1 WHERE sequencial_conta_corrente = 4701");
    script.Expect("MessageDlg", "Confirma a geração do Faturamento ?", int(mrYes));
    script.Expect("MessageDlg", "É necessário informar o caminho das imagens nos Parâmetros Financeiro! ", int(mrOk));
    EXPECT_EQ(fatura(), QString());  // the message was the run's; nothing else follows
    EXPECT_EQ(script.shown.back().icon, "error");
    // The slip number was taken, which keeps the notes billed before it.
    EXPECT_EQ(scalar("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 1"), "3");
    EXPECT_EQ(scalar("SELECT count(*) FROM velmo_fin.titulo_receber_boleto"), "0");
    EXPECT_FALSE(db().inTransaction());
}

}  // namespace

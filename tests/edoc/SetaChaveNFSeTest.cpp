// The key of a rejected RPS applied to the document server's own NFS-e table, reached by a second
// connection (here the clone itself, holding a "TspdNFSe" table).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_eDocSetaChaveNFSe.h"
#include "frame/U_Erro.h"
#include "platform/rtl/Clock.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using edoc::TF_eDocSetaChaveNFSe;

class SetaChaveNFSe : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        edoc::RegistraSetaChaveNFSe();
        adminSql("CREATE TABLE public.\"TspdNFSe\" (nrps varchar(20), situacao varchar(20), nprotocolo varchar(100),"
                   " dtautorizacao date, nnota varchar(20), codverificacao varchar(20));"
                   "GRANT ALL ON public.\"TspdNFSe\" TO PUBLIC;"
                   "INSERT INTO public.\"TspdNFSe\" VALUES ('4511', 'REJEITADA', NULL, NULL, NULL, 'X1'),"
                   " ('4512', 'REJEITADA', NULL, NULL, NULL, 'X2'), ('4513', 'ENVIADA', 'P', DATE '2026-12-01', '4513', '')");
        qputenv("VELMO_EDOC_NFSE_DSN", QByteArray::fromStdString(sessaoClone));
        rtl::SetNowFixed(QDateTime(QDate(2026, 12, 18), QTime(15, 40)));
    }
    void TearDown() override {
        rtl::ResetNow();
        qunsetenv("VELMO_EDOC_NFSE_DSN");
        qunsetenv("VELMO_EDOC_NFSE_SUFIXO_PROTOCOLO");
        BibliotecaClonada::TearDown();
    }
    // Opens the dialog as the panels do, types the key and presses OK; true when it closed.
    bool aplica(const QString& rps, const QString& chave) {
        bool fechou = false;
        script.steps.push_front({QStringLiteral("ShowModal"), QStringLiteral("F_eDocSetaChaveNFSe"), {}, [&](Form& f) {
                                     auto& t = static_cast<TF_eDocSetaChaveNFSe&>(f);
                                     EXPECT_EQ(t.windowTitle(), QStringLiteral("Informe Chave NFSe"));
                                     EXPECT_EQ(t.edNFSe->Text(), rps);
                                     EXPECT_FALSE(t.edNFSe->isEnabled());
                                     t.edChave->TypeText(chave);
                                     t.B_OK->Click();
                                     fechou = !t.isVisible();
                                     if (!fechou) t.B_Cancela->Click();
                                 }, {}});
        EXPECT_TRUE(ScreenRegistry::Open(QStringLiteral("TF_eDocSetaChaveNFSe"), nullptr, edoc::AberturaChaveNFSe{rps}));
        return fechou;
    }
    std::string linha(const char* rps) {
        return valorSql(std::string("SELECT concat_ws('/', situacao, nprotocolo, dtautorizacao, nnota, codverificacao)"
                                    " FROM \"TspdNFSe\" WHERE nrps = '") + rps + "'");
    }
};

TEST_F(SetaChaveNFSe, ARejectedRpsBecomesSentOnceAndShortKeysAreRefused) {
    const std::string antes4512 = linha("4512");
    // 7 characters: refused, the dialog stays open.
    script.Expect("ShowMessage", QStringLiteral("Informe a chave!"), int(mrOk));
    EXPECT_FALSE(aplica(QStringLiteral("4511"), QStringLiteral("abcd-xy")));
    EXPECT_EQ(linha("4511"), "REJEITADA/X1");
    // Typed in upper case; applied with the protocol of today's date.
    script.Expect("ShowMessage", QStringLiteral("Ok, chave aplicada!"), int(mrOk));
    EXPECT_TRUE(aplica(QStringLiteral("4511"), QStringLiteral("abcd-xyzw")));
    EXPECT_EQ(linha("4511"), "ENVIADA/ABCD-XYZW_18/12/2026 00:00:00_1_2705101/2026-12-18/4511/");
    // Again: nothing matches, and the clerk is told so.
    script.Expect("MessageDlg", QStringLiteral("Nenhuma RPS rejeitada com esse número."), int(mrOk));
    EXPECT_FALSE(aplica(QStringLiteral("4511"), QStringLiteral("QQQQ-RRRR")));
    EXPECT_EQ(linha("4511"), "ENVIADA/ABCD-XYZW_18/12/2026 00:00:00_1_2705101/2026-12-18/4511/");
    EXPECT_EQ(linha("4512"), antes4512);
    EXPECT_EQ(linha("4513"), "ENVIADA/P/2026-12-01/4513/");
}

TEST_F(SetaChaveNFSe, AKeyWithAQuoteIsStoredAsTypedAndTheSuffixIsASetting) {
    qputenv("VELMO_EDOC_NFSE_SUFIXO_PROTOCOLO", "_2_9999");
    script.Expect("ShowMessage", QStringLiteral("Ok, chave aplicada!"), int(mrOk));
    EXPECT_TRUE(aplica(QStringLiteral("4512"), QStringLiteral("AB'D-X';--")));
    EXPECT_EQ(linha("4512"), "ENVIADA/AB'D-X';--_18/12/2026 00:00:00_2_9999/2026-12-18/4512/");
    EXPECT_EQ(valorSql("SELECT count(*) FROM \"TspdNFSe\""), "3");
    // No connection configured: said, nothing written.
    qunsetenv("VELMO_EDOC_NFSE_DSN");
    std::string erro;
    script.steps.push_front({QStringLiteral("ShowModal"), QStringLiteral("F_eDocSetaChaveNFSe"), {}, [&](Form& f) {
                                 auto& t = static_cast<TF_eDocSetaChaveNFSe&>(f);
                                 t.edChave->TypeText(QStringLiteral("WXYZ-ABCD"));
                                 // The refusal reaches the clerk on the error screen.
                                 script.ExpectModal("F_Erro", [&erro](Form& e) {
                                     erro = static_cast<velmo::TF_Erro&>(e).Memo1->toPlainText().toStdString();
                                     static_cast<velmo::TF_Erro&>(e).SpeedButton1->Press();
                                 });
                                 EXPECT_FALSE(t.B_OK->Press());
                                 t.B_Cancela->Press();
                             }, {}});
    ScreenRegistry::Open(QStringLiteral("TF_eDocSetaChaveNFSe"), nullptr, edoc::AberturaChaveNFSe{QStringLiteral("4511")});
    EXPECT_NE(erro.find("VELMO_EDOC_NFSE_DSN"), std::string::npos) << erro;
}

#include <gtest/gtest.h>

#include <QObject>

#include "frame/U_Impressao.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/ui/Dialogs.h"

using namespace velmo;

namespace {

QObject* donoRecebido = nullptr;
platform::print::DotMatrixPrinter* impressoraRecebida = nullptr;
void** telaRecebida = nullptr;

void rotinaFormaB(void* dono, void* impressora) {
    donoRecebido = static_cast<QObject*>(dono);
    impressoraRecebida = static_cast<platform::print::DotMatrixPrinter*>(impressora);
}
void rotinaFormaA(void* tela) { telaRecebida = static_cast<void**>(tela); }
void rotinaQueFalha(void*) { throw rtl::Exception(QStringLiteral("ORA-00942: tabela não existe")); }

const RotinaImpressao kRotinasTeste[] = {
    {"ex_impressao_nota_avulsa_teste", FormaArgumentos::B, reinterpret_cast<void (*)()>(&rotinaFormaB),
     TipoDocumento::NotaAvulsa},
    {"ex_impressao_nota_saida_teste", FormaArgumentos::A, reinterpret_cast<void (*)()>(&rotinaFormaA),
     TipoDocumento::NotaSaida},
    {"ex_impressao_nota_saida_falha", FormaArgumentos::A, reinterpret_cast<void (*)()>(&rotinaQueFalha),
     TipoDocumento::NotaSaida},
    {"ex_impressao_duplicata_teste", FormaArgumentos::A, reinterpret_cast<void (*)()>(&rotinaFormaA),
     TipoDocumento::Duplicata},
};

QString erroDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErroCarregandoDll& e) {
        return e.message();
    }
    return QStringLiteral("<chamou>");
}

}  // namespace

TEST(ImpressaoPorNome, NomeConfiguradoAchaARotinaDaTabelaEPassaOsArgumentos) {
    RegistraRotinasImpressao(kRotinasTeste, std::size(kRotinasTeste));
    QObject tela;
    platform::print::DotMatrixPrinter impressora;
    ExecutaImpressao(TipoDocumento::NotaAvulsa, QStringLiteral("  ex_impressao_nota_avulsa_teste \t"), &tela, &impressora);
    EXPECT_EQ(donoRecebido, &tela);
    EXPECT_EQ(impressoraRecebida, &impressora);

    void* F_Nota_Faturada = &tela;
    ExecutaImpressao(TipoDocumento::NotaSaida, QStringLiteral("ex_impressao_nota_saida_teste"), &F_Nota_Faturada);
    EXPECT_EQ(telaRecebida, &F_Nota_Faturada);  // the variable's address, not the screen

    // What cannot be called: every case is the same error, "erro tratado".
    const QString casos[] = {
        QString(),
        QStringLiteral("   "),
        QStringLiteral("EX_IMPRESSAO_NOTA_SAIDA_TESTE"),      // letter case counts
        QStringLiteral("ex_impressao_nota_saida_weskal"),     // not built yet
        QStringLiteral("ex_impressão_nota_saida_teste"),
    };
    for (const QString& nome : casos) {
        SCOPED_TRACE(nome.toStdString());
        EXPECT_EQ(erroDe([&] { ExecutaImpressao(TipoDocumento::NotaSaida, nome, &F_Nota_Faturada); }), QStringLiteral("erro tratado"));
    }
    // A routine of another argument form is not called with the wrong arguments.
    telaRecebida = nullptr;
    EXPECT_EQ(erroDe([&] {
                  ExecutaImpressao(TipoDocumento::NotaSaida, QStringLiteral("ex_impressao_nota_avulsa_teste"),
                                   &F_Nota_Faturada);
              }),
              QStringLiteral("erro tratado"));
    EXPECT_EQ(erroDe([&] {
                  ExecutaImpressao(TipoDocumento::NotaAvulsa, QStringLiteral("ex_impressao_nota_saida_teste"), &tela,
                                   &impressora);
              }),
              QStringLiteral("erro tratado"));
    // Nor a routine of the same form written for another document: a duplicate routine
    // configured as the invoice routine is refused like a name not found.
    EXPECT_EQ(erroDe([&] {
                  ExecutaImpressao(TipoDocumento::NotaSaida, QStringLiteral("ex_impressao_duplicata_teste"),
                                   &F_Nota_Faturada);
              }),
              QStringLiteral("erro tratado"));
    EXPECT_EQ(telaRecebida, nullptr);
}

TEST(ImpressaoPorNome, OSiteRespondeComASuaMensagemSoQuandoARotinaNaoPodeSerChamada) {
    RegistraRotinasImpressao(kRotinasTeste, std::size(kRotinasTeste));
    platform::ui::DialogScript script;
    script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!"),
                  platform::ui::mbOK);
    platform::ui::ScopedDialogScript em(script);
    void* F_Nota_Faturada = nullptr;
    EXPECT_FALSE(ImprimeOuAvisa(QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!"), [&] {
        ExecutaImpressao(TipoDocumento::NotaSaida, QStringLiteral("ex_impressao_nota_saida_inexistente"), &F_Nota_Faturada);
    }));
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(script.shown.size(), 1u);
    EXPECT_EQ(script.shown[0].icon, QStringLiteral("error"));
    EXPECT_EQ(script.shown[0].buttons, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(script.failures.empty());

    // An error raised inside the routine is not the site's business: it passes on.
    EXPECT_THROW(ImprimeOuAvisa(QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!"),
                                [&] {
                                    ExecutaImpressao(TipoDocumento::NotaSaida, QStringLiteral("ex_impressao_nota_saida_falha"),
                                                     &F_Nota_Faturada);
                                }),
                 rtl::Exception);
    EXPECT_EQ(script.shown.size(), 1u);
}

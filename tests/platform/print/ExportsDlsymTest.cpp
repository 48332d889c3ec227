#include <gtest/gtest.h>
#include <dlfcn.h>

#include <QObject>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/print/DotMatrixPrinter.h"
#include "PrintTestSupport.h"

using namespace platform::print;

// A row of the export table becomes a C symbol of the library under the row's exact name, and
// calling it hands both arguments, in order, to the routine.
TEST(ExportsImpressao, UmaLinhaDaTabelaEExportadaComLigacaoC) {
    void* h = dlopen(VELMO_EXPORTS_TESTE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(h) << dlerror();
    using FormaB = void (*)(void*, void*);
    auto f = reinterpret_cast<FormaB>(dlsym(h, "ex_impressao_teste_avulsa"));
    ASSERT_TRUE(f);
    EXPECT_FALSE(dlsym(h, "EX_IMPRESSAO_TESTE_AVULSA"));
    EXPECT_FALSE(dlsym(h, "_ZN12exportsteste14ImpressaoTesteEP7QObjectPN8platform5print16DotMatrixPrinterE"));

    QObject tela;
    tela.setObjectName(QStringLiteral("F_Nota_Avulsa"));
    DotMatrixPrinter impressora;
    impressora.MostrarProgresso = false;
    impressora.OpcoesPreview.Preview = false;
    impressora.UsaGerenciadorImpr = false;
    impressora.PortaComunicacao = QStringLiteral("LPT9");
    QTemporaryDir dir;
    printtest::isolaConfiguracao(dir.path());
    QSettings().setValue(QStringLiteral("Impressao/Destinos/LPT9"), dir.filePath(QStringLiteral("lpt9.prn")));
    f(&tela, &impressora);
    ASSERT_EQ(impressora.Paginas().size(), 1u);
    EXPECT_EQ(impressora.Dump().section(QLatin1Char('\n'), 1, 1), QStringLiteral("L001 C001 S10cpp \"F_Nota_Avulsa\""));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("lpt9.prn"))));
    printtest::limpaConfiguracao();
    dlclose(h);
}

// The library itself: its own exports are there; a print routine not built yet is not.
TEST(ExportsImpressao, ABibliotecaNaoExportaRotinaAindaNaoFeita) {
    void* h = dlopen(VELMO_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(h) << dlerror();
    EXPECT_TRUE(dlsym(h, "LibExit"));
    EXPECT_FALSE(dlsym(h, "ex_impressao_nota_saida_weskal"));
    dlclose(h);
}

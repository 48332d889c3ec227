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

// The same row through both doors: the library's own lookup by name gives the very function
// that dlsym finds, calling by name inside the library prints, and a name that is missing or
// mistyped is answered there with "erro tratado".
TEST(ExportsImpressao, PeloNomeNaTabelaEPorDlsymEAMesmaFuncao) {
    void* h = dlopen(VELMO_EXPORTS_TESTE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(h) << dlerror();
    using Localiza = void (*(*)(const char*))();
    using Executa = const char* (*)(const char*, void*, void*);
    auto localiza = reinterpret_cast<Localiza>(dlsym(h, "velmo_sonda_localiza_impressao"));
    auto executa = reinterpret_cast<Executa>(dlsym(h, "velmo_sonda_executa_impressao"));
    ASSERT_TRUE(localiza && executa);
    void* exportada = dlsym(h, "ex_impressao_teste_avulsa");
    ASSERT_TRUE(exportada);
    EXPECT_EQ(reinterpret_cast<void*>(localiza(" ex_impressao_teste_avulsa\t")), exportada);  // the configured text is trimmed

    QTemporaryDir dir;
    printtest::isolaConfiguracao(dir.path());
    QSettings().setValue(QStringLiteral("Impressao/Destinos/LPT9"), dir.filePath(QStringLiteral("lpt9.prn")));
    QObject tela;
    tela.setObjectName(QStringLiteral("F_Nota_Avulsa"));
    const struct {
        const char* nome;
        const char* erro;
        size_t paginas;
    } casos[] = {
        {"ex_impressao_teste_avulsa", "", 1},
        {"EX_IMPRESSAO_TESTE_AVULSA", "erro tratado", 0},     // letter case counts
        {"ex_impressao_certificado_sanitario_weskal", "erro tratado", 0}, // not built yet
        {"", "erro tratado", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        DotMatrixPrinter impressora;
        impressora.MostrarProgresso = false;
        impressora.OpcoesPreview.Preview = false;
        impressora.UsaGerenciadorImpr = false;
        impressora.PortaComunicacao = QStringLiteral("LPT9");
        EXPECT_STREQ(executa(c.nome, &tela, &impressora), c.erro);
        EXPECT_EQ(impressora.Paginas().size(), c.paginas);
        if (c.paginas)
            EXPECT_EQ(impressora.Dump().section(QLatin1Char('\n'), 1, 1), QStringLiteral("L001 C001 S10cpp \"F_Nota_Avulsa\""));
        EXPECT_EQ(reinterpret_cast<void*>(localiza(c.nome)), *c.erro ? nullptr : exportada);
    }
    printtest::limpaConfiguracao();
    dlclose(h);
}

// The library itself: its own exports are there; a print routine not built yet is not.
TEST(ExportsImpressao, ABibliotecaNaoExportaRotinaAindaNaoFeita) {
    void* h = dlopen(VELMO_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(h) << dlerror();
    EXPECT_TRUE(dlsym(h, "LibExit"));
    EXPECT_FALSE(dlsym(h, "ex_impressao_certificado_sanitario_weskal"));
    dlclose(h);
}

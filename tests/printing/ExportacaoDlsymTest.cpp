// The exports as the host calls them: dlopen of the library, the print context by note keys and
// the export by dlsym; the printer's stream is the one the same layout prints inside the tests.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include "NotaSaidaTeste.h"
#include "host/HostCore.h"
#include "invoicing/U_Nota_Faturada.h"
#include "printing/LayoutNotaSaida.h"

using namespace notateste;

namespace {

// Confirms the library's own setup dialog when it shows (its dialogs are not the tests').
void dlsConfirmaSetupDaBiblioteca() {
    QTimer::singleShot(50, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("SetupImpressora") && w->isVisible())
                if (auto* ok = w->findChild<QAbstractButton*>(QStringLiteral("B_OK"))) {
                    ok->click();
                    return;
                }
        dlsConfirmaSetupDaBiblioteca();
    });
}

class ExportacaoDlsym : public NotaSaidaTeste {};

}  // namespace

TEST_F(ExportacaoDlsym, OHostImprimePelasChavesOQueATabelaImprime) {
    Nota n;
    n.empresa = 2;
    n.titulos = 1;
    n.cobrancaCO = true;
    criaNota(n);
    host::writeSession(conn, 1, 1);
    host::Library lib(VELMO_LIBRARY_PATH);
    lib.DBSync(conn);
    dlsConfirmaSetupDaBiblioteca();
    EXPECT_EQ(lib.imprimeNotas("ex_impressao_nota_saida_nurvestanorte", {"4601"}), 0);
    EXPECT_EQ(lib.imprimeNotas("ex_impressao_nota_saida_nurvestanorte", {"46x"}), 2);
    EXPECT_EQ(lib.imprimeNotas("ex_impressao_nota_avulsa_fenstra", {"4601"}), 3);
    lib.LibExit();
    EXPECT_EQ(valor("SELECT situacao || nota_saida FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 4601"), "I1");
    QFile f(pasta.filePath(QStringLiteral("epson.prn")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pelaBiblioteca = f.readAll();
    f.close();
    ASSERT_FALSE(pelaBiblioteca.isEmpty());

    // The same note again, inside the tests, with the same number.
    executaSql("UPDATE velmo_mat.nota_saida SET situacao = 'G', nota_saida = 5000; DELETE FROM velmo_mat.nota_saida_sequencia");
    confirmaSetup(script);
    imprime(printing::LayoutNurvestaNorte(), {4601});
    EXPECT_EQ(tela->RDprint->EscP(), pelaBiblioteca);
}

// The billing screen's DANFE export through the fiscal kit's NF-e component, as the library
// registers it at its start.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "billing/U_Faturamento_ComponenteNFe.h"
#include "billing/U_Faturamento_Servicos.h"
#include "fixtures/DocumentosFiscais.h"
#include "fixtures/PdfTexto.h"

TEST(ComponenteNFeKit, TheBillingExportWritesTheDanfeAndRaisesTheKitsReason) {
    billing::RegistraComponenteNFeKit();
    auto componente = billing::CriaComponenteNFe(1);
    ASSERT_TRUE(componente);
    QTemporaryDir pasta;
    // The template as the billing screen builds it when the company names none.
    const QString modelo = QDir(componente->GetDiretorioTemplates()).filePath(QStringLiteral("Danfe/retrato.rtm"));
    const QString pdf = pasta.filePath(QStringLiteral("35261211222333000181550010000012341000012349.pdf"));
    componente->ExportarDanfe(QStringLiteral("1"), fakes::documentoAutorizado(QStringLiteral("nfe_3_itens")), modelo, 1, pdf, false);
    EXPECT_TRUE(testpdf::textoDoPdf(pdf).contains(QStringLiteral("3526 1211 2223 3300 0181 5500 1000 0012 3410 0001 2349")));
    try {
        componente->ExportarDanfe(QStringLiteral("1"), QStringLiteral("<romaneio/>"), modelo, 1, pasta.filePath(QStringLiteral("x.pdf")), false);
        ADD_FAILURE() << "a text that is no note was exported";
    } catch (const std::exception& e) {
        EXPECT_THAT(e.what(), ::testing::StartsWith("O XML não é de um documento fiscal autorizado"));
    }
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("x.pdf"))));
    billing::RegistraComponenteNFe({});
}

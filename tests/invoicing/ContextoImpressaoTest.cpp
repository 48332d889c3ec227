// The print context of the invoiced-notes screen: the alignment helpers, the printer components
// and the blank lines of a print file.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "invoicing/U_Nota_Faturada.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"

using invoicing::TF_Nota_Faturada;
using platform::print::LinhasPorPolegada;
using platform::print::TamanhoFonte;

TEST(ContextoImpressao, AlignmentHelpersPadAndCutByCharacters) {
    const struct {
        const char* caso;
        QString (*f)(const QString&, int);
        QString texto;
        int quant;
        QString esperado;
    } casos[] = {
        {"RetRec curto", invoicing::RetRec, "12,50", 8, "   12,50"},
        {"RetRec longo fica inteiro", invoicing::RetRec, "1234567,89", 8, "1234567,89"},
        {"RetRec exato", invoicing::RetRec, "abc", 3, "abc"},
        {"RetZero", invoicing::RetZero, "7", 3, "007"},
        {"RetZero longo", invoicing::RetZero, "12345", 3, "12345"},
        {"RetSpace curto", invoicing::RetSpace, "abc", 5, "abc  "},
        {"RetSpace longo corta", invoicing::RetSpace, "abcdef", 4, "abcd"},
        {"acentos contam como um", invoicing::RetRec, QStringLiteral("ção"), 5, QStringLiteral("  ção")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(c.f(c.texto, c.quant), c.esperado);
    }
}

TEST(ContextoImpressao, SevenPrintersWithTheirPagesAndPitch) {
    TF_Nota_Faturada f;
    const struct {
        platform::print::DotMatrixPrinter* imp;
        const char* nome;
        int linhas, colunas;
        LinhasPorPolegada lpp;
        TamanhoFonte fonte;
    } casos[] = {
        {f.RDprint, "RDprint", 72, 170, LinhasPorPolegada::Seis, TamanhoFonte::S20cpp},
        {f.RDprint1, "RDprint1", 64, 80, LinhasPorPolegada::Oito, TamanhoFonte::S17cpp},
        {f.RDprint2, "RDprint2", 66, 80, LinhasPorPolegada::Seis, TamanhoFonte::S12cpp},
        {f.RDprint3, "RDprint3", 66, 80, LinhasPorPolegada::Seis, TamanhoFonte::S12cpp},
        {f.RDprint4, "RDprint4", 66, 80, LinhasPorPolegada::Seis, TamanhoFonte::S10cpp},
        {f.RDPrintDup, "RDPrintDup", 36, 80, LinhasPorPolegada::Seis, TamanhoFonte::S10cpp},
        {f.RDReceituario, "RDReceituario", 66, 80, LinhasPorPolegada::Seis, TamanhoFonte::S12cpp},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_NE(c.imp, nullptr);
        EXPECT_EQ(c.imp->objectName(), QString::fromLatin1(c.nome));
        EXPECT_EQ(c.imp->TamanhoQteLinhas, c.linhas);
        EXPECT_EQ(c.imp->TamanhoQteColunas, c.colunas);
        EXPECT_EQ(c.imp->TamanhoQteLPP, c.lpp);
        EXPECT_EQ(c.imp->FonteTamanhoPadrao, c.fonte);
        EXPECT_EQ(c.imp->Impressora, "Epson");
        EXPECT_EQ(c.imp->PortaComunicacao, "LPT1");
        EXPECT_TRUE(c.imp->UsaGerenciadorImpr);
        EXPECT_FALSE(c.imp->OpcoesPreview.Preview);
        EXPECT_EQ(c.imp->Copias, 1);
    }
    EXPECT_EQ(f.Extenso1.Moeda.plural, "reais");
    EXPECT_EQ(f.Extenso2.Moeda.centavoPlural, "centavos");
    EXPECT_EQ(f.num, 0);
}

TEST(ContextoImpressao, PulaLinhaWritesNumEmptyLinesAndFailsOnAClosedFile) {
    TF_Nota_Faturada f;
    QTemporaryDir dir;
    f.F.setFileName(dir.filePath("Dup.txt"));
    f.num = 3;
    EXPECT_THROW(f.pula_linha(&f), rtl::EInOutError);

    ASSERT_TRUE(f.F.open(QIODevice::WriteOnly));
    f.F.write("A");
    f.pula_linha(&f);
    f.num = 0;
    f.pula_linha(&f);
    f.F.close();
    ASSERT_TRUE(f.F.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.F.readAll(), QByteArray("A\r\n\r\n\r\n"));
}

TEST(ContextoImpressao, PrintDialogAsksForThePrinterAndSaysTheAnswer) {
    TF_Nota_Faturada f;
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript usa(script);
    script.Expect("PrintDialog", {}, false).Expect("PrintDialog", {}, true);
    EXPECT_FALSE(f.PrintDialog1.Execute());
    EXPECT_TRUE(f.PrintDialog1.Execute());
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(script.shown.size(), 2u);
    EXPECT_EQ(script.shown[1].kind, QStringLiteral("PrintDialog"));
}

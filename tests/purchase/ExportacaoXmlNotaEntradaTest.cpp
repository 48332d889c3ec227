// The supplier-XML export of the purchase-note list, opened from the "Importação XML" tab on a
// clone of the demo: the refusals before anything is written, the month folders and the files
// equal to the stored XML, an existing file left alone, the ticks cleared, a key or CNPJ that
// could not name a file refused by the note's number, a folder that cannot be made, and the
// selection buttons.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <set>
#include <vector>

#include "TelaNotaEntrada.h"
#include "fixtures/Aba.h"
#include "fixtures/Grade.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_ExportarXml.h"

using namespace platform::ui;
using purchase::TF_Nota_Entrada_ExportarXml;

namespace {

// The company's CNPJ in digits alone, as the export names its folder; the company row holds it
// punctuated, 12.345.678/0001-95.
const char kCnpj[] = "12345678000195";
// The order counts, since the cases pick keys by index: the first is note 4580, the second 4581,
// both of the current month, and the third belongs to a note dated 40 days back.
const char* const kChaves[] = {"41261212345678000195550010000045801000045805", "41261212345678000195550010000045811000045810",
                               "41261212345678000195550010000045821000045826"};

// gtest builds this fixture anew for each test, so a test has its own database clone and its own
// folder. The rows of a test's table share both, and so undo or overwrite what they set.
class ExportacaoXmlNotaEntrada : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_exporta_xml_");
        ASSERT_TRUE(pasta.isValid());
    }
    // An upsert, so it works whether or not company 1 has a parameter row: one refusal case
    // deletes that row and the next sets the path again on the same clone.
    void baseConfigurada(const QString& base) {
        adminSql("INSERT INTO velmo_fis.parametro_livros (codigo_empresa, caminho_base) VALUES (1, '" + base.toStdString() +
                 "') ON CONFLICT (codigo_empresa) DO UPDATE SET caminho_base = EXCLUDED.caminho_base");
    }
    // The export screen opened as the clerk does, driven by `passos`, then left.
    void naTelaDeExportacao(const std::function<void(TF_Nota_Entrada_ExportarXml&)>& passos) {
        abreModulo();
        ASSERT_TRUE(testes::clicaAba(modulo->tsImportacaoXML));
        // Registered before the button is pressed, because the screen is modal and the steps run
        // while Press is still in progress. An ASSERT failing inside `passos` returns from that
        // lambda alone, so B_Sair is still pressed.
        script.ExpectModal("F_Nota_Entrada_ExportarXml", [&](Form& f) {
            auto& t = static_cast<TF_Nota_Entrada_ExportarXml&>(f);
            passos(t);
            t.B_Sair->Press();
        });
        ASSERT_TRUE(modulo->btnExportarXML->Press());
        EXPECT_TRUE(script.Done());
        EXPECT_FALSE(purchase::F_Nota_Entrada_ExportarXml);
    }
    // The demo's notes of the period typed (both ends).
    static void periodo(TF_Nota_Entrada_ExportarXml& t, const QString& inicio) {
        // Typing a date makes the screen read its list again, which drops the ticks and sets the
        // company back; call this before `marca` and before choosing a company. The far end date
        // leaves the start as the only bound that matters.
        t.DataInicialEd->TypeText(inicio);
        t.DataFinalEd->TypeText(QStringLiteral("31/12/2099"));
    }
    // The answer is part of the checks: false is what a case expects for a key the current period
    // does not list.
    static bool marca(TF_Nota_Entrada_ExportarXml& t, const char* chave) {
        return testes::marcaLinha(*t.view_NotasEntrada, QStringLiteral("CHAVE_ACESSO_NFE"), QString::fromLatin1(chave), QStringLiteral("CHECK"));
    }
    // Being a set, it holds a repeated key once, so comparing its size with the grid's row count
    // needs a key of its own on each row.
    static std::set<QString> marcadas(TF_Nota_Entrada_ExportarXml& t) {
        std::set<QString> out;
        auto& g = *t.view_NotasEntrada;
        for (int r = 0; r < g.ViewRowCount(); ++r)
            if (g.ViewValue(r, QStringLiteral("CHECK")).toInt() == 1) out.insert(g.ViewValue(r, QStringLiteral("CHAVE_ACESSO_NFE")).toString());
        return out;
    }
    // The date comes from the database's clock, not the machine's. With sysdate at 2026-03-10 and
    // 40 days the result is 2026-01, from 2026-01-29; 40 days back is another month whatever the
    // day, as no month is longer than 31.
    QString mes(int diasAtras) {
        return QString::fromStdString(valorSql("SELECT to_char(velmo.sysdate() - make_interval(days => " + std::to_string(diasAtras) +
                                               "), 'YYYY-MM')"));
    }
    // The layout expected on disk: base /tmp/x with 0 days in March 2026 gives
    // /tmp/x/12345678000195/2026-03/NF, followed by the key and .xml.
    QString arquivo(const QString& base, int diasAtras, const char* chave) {
        return base + u'/' + QString::fromLatin1(kCnpj) + u'/' + mes(diasAtras) + QStringLiteral("/NF") + QString::fromLatin1(chave) +
               QStringLiteral(".xml");
    }
    QByteArray armazenado(const char* chave) {
        return QByteArray::fromStdString(
            valorSql(std::string("SELECT convert_from(arquivo_xml, 'UTF8') FROM velmo_fis.mde_xmlnfe WHERE chave = '") + chave + "'"));
    }
    // A file that cannot be opened reads as empty, so a missing export shows up as a mismatch with
    // the stored XML instead of stopping the test.
    static QByteArray le(const QString& caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // For a run that succeeds: the question answered Yes, then the success box naming the base
    // folder, not the month folder. Both are queued before the press because they appear during
    // it.
    void exporta(TF_Nota_Entrada_ExportarXml& t, const QString& base) {
        script.Expect("MessageDlg", QStringLiteral("Deseja exportar o arquivo XML das Notas selecionadas?"), int(mrYes));
        script.Expect("MessageBox", QStringLiteral("Arquivos exportados com sucesso no caminho \"") + base + QStringLiteral("\"!"), int(IDOK));
        ASSERT_TRUE(t.B_Grava->Press());
    }

    QTemporaryDir pasta;
};

TEST_F(ExportacaoXmlNotaEntrada, NothingIsWrittenWithoutATickOrABaseFolder) {
    const QString base = pasta.filePath(QStringLiteral("xml"));
    const QString semBase = QString::fromUtf8("É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais.");
    const struct {
        const char* caso;
        // `todas` picks the all-companies entry, which has no path of its own: that case is
        // refused although a base folder is configured, by the same text as a company without one.
        bool configurada, todas, marcar;
        QString mensagem;
    } casos[] = {
        {"no tick", true, false, false, QString::fromUtf8("Não há notas fiscais selecionadas.")},
        {"no base folder", false, false, true, semBase},
        {"every company", true, true, true, semBase},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.configurada) baseConfigurada(base);
        else adminSql("DELETE FROM velmo_fis.parametro_livros WHERE codigo_empresa = 1");
        naTelaDeExportacao([&](TF_Nota_Entrada_ExportarXml& t) {
            EXPECT_EQ(t.windowTitle(), QStringLiteral("Exportar XML"));
            EXPECT_EQ(t.B_Grava->text(), QStringLiteral("&Exportar"));
            EXPECT_FALSE(t.B_Novo->isVisible());
            EXPECT_EQ(t.Combo_Empresa->KeyValue().toInt(), 1);
            EXPECT_EQ(t.lbCaminho->text(), c.configurada ? base : QString());
            if (c.todas) {
                t.Combo_Empresa->ChooseKey(0);
                EXPECT_EQ(t.lbCaminho->text(), QString());
            }
            periodo(t, QStringLiteral("01/01/2000"));
            if (c.todas) {
                // A date typed gives way to the list's company, as the screen reads it again; the
                // clerk picks "<Todas>" once more.
                EXPECT_EQ(t.Combo_Empresa->KeyValue().toInt(), 1);
                t.Combo_Empresa->ChooseKey(0);
                // Other companies' notes with XML stored are listed too.
                std::set<int> empresas;
                for (int r = 0; r < t.view_NotasEntrada->ViewRowCount(); ++r)
                    empresas.insert(t.view_NotasEntrada->ViewValue(r, QStringLiteral("CODIGO_EMPRESA")).toInt());
                EXPECT_TRUE(empresas.count(1));
            }
            if (c.marcar) EXPECT_TRUE(marca(t, kChaves[0]));
            script.Expect("MessageBox", c.mensagem, int(IDOK));
            t.B_Grava->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(script.shown.back().caption, QString::fromUtf8("Informação"));
        });
        // Not even an empty base folder may be left, so the refusals have to come before any
        // folder is made.
        EXPECT_FALSE(QDir(base).exists());
    }
}

TEST_F(ExportacaoXmlNotaEntrada, TickedNotesGoToTheirMonthFoldersAnExistingFileIsLeftAndNoRowStaysTicked) {
    const QString base = pasta.filePath(QStringLiteral("exportados"));
    baseConfigurada(base);
    // Note 4581 was exported before, by hand: its file is not touched.
    const QString anterior = arquivo(base, 0, kChaves[1]);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(anterior).path()));
    {
        // The inner scope closes the file, and so flushes it, before the export meets it.
        QFile f(anterior);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("exportado antes");
    }
    naTelaDeExportacao([&](TF_Nota_Entrada_ExportarXml& t) {
        // Today's notes first; the month before comes in once the period is widened.
        EXPECT_TRUE(marca(t, kChaves[0]));
        EXPECT_FALSE(marca(t, kChaves[2]));
        periodo(t, QString::fromStdString(valorSql("SELECT to_char(velmo.sysdate() - interval '60 days', 'DD/MM/YYYY')")));
        // Reading the list again clears the ticks.
        EXPECT_TRUE(marcadas(t).empty());
        for (const char* k : kChaves) EXPECT_TRUE(marca(t, k)) << k;
        // The current record is remembered because the export and the clearing of the ticks
        // concern several rows; the clerk has to be on the same note afterwards.
        const QVariant atual = t.Q_Nota_Entrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
        exporta(t, base);
        EXPECT_TRUE(marcadas(t).empty());
        EXPECT_EQ(t.Q_Nota_Entrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value(), atual);
    });
    EXPECT_EQ(le(arquivo(base, 0, kChaves[0])), armazenado(kChaves[0]));
    EXPECT_EQ(le(anterior), QByteArray("exportado antes"));
    EXPECT_EQ(le(arquivo(base, 40, kChaves[2])), armazenado(kChaves[2]));
    // Two notes of this month share its folder; the other month has its own.
    EXPECT_EQ(QDir(QFileInfo(anterior).path()).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(QDir(base + u'/' + QString::fromLatin1(kCnpj)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
    // Nothing was written back to the notes.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada BETWEEN 4580 AND 4582 AND situacao IN ('A', 'F')"),
              "3");
}

TEST_F(ExportacaoXmlNotaEntrada, AKeyOrCnpjThatCannotNameAFileAndAFolderThatCannotBeMadeStopTheRunByTheNote) {
    const QString base = pasta.filePath(QStringLiteral("base"));
    baseConfigurada(base);
    // As long as a real key, 44 characters, so a length check alone would let it through; the
    // slash would turn one file name into a folder and a file.
    const std::string chaveRuim = "41261212345678000195550010000045811/00004581";
    // Both tables hold the key and change together. The two-argument arg fills %1 and %2 in one
    // pass, so the order in which they stand in the text does not matter.
    const std::string trocaChave = "UPDATE velmo_fis.mde_xmlnfe SET chave = '%2' WHERE chave = '%1'; "
                                   "UPDATE velmo_mat.nota_entrada SET chave_acesso = '%2' WHERE sequencial_nota_entrada = 4581";
    // Called with its arguments swapped, it writes the undo statement from the same template.
    const auto troca = [&](const std::string& de, const std::string& para) {
        return QString::fromStdString(trocaChave).arg(QString::fromStdString(de), QString::fromStdString(para)).toStdString();
    };
    // In the first row note 4580 is written and loses its tick before 4581 stops the run, leaving
    // one tick and one file. In the second the CNPJ stops the very first note, so its tick stays
    // and nothing is written.
    const struct {
        const char* caso;
        std::string preparo, desfaz;
        std::vector<std::string> marcar;
        QString mensagem;
        std::set<QString> ficam;  // ticked after the refusal
        int arquivos;             // written before it
    } casos[] = {
        {"key with a separator", troca(kChaves[1], chaveRuim), troca(chaveRuim, kChaves[1]), {kChaves[0], chaveRuim},
         QString::fromUtf8("O XML da nota 4581 não foi exportado: a chave de acesso \"") + QString::fromStdString(chaveRuim) +
             QString::fromUtf8("\" não é válida."),
         {QString::fromStdString(chaveRuim)}, 1},
        {"company CNPJ with letters", "UPDATE velmo_fis.empresa SET cgc = '12.345.678/0001-9X' WHERE codigo_empresa = 1",
         "UPDATE velmo_fis.empresa SET cgc = '12.345.678/0001-95' WHERE codigo_empresa = 1", {kChaves[0]},
         QString::fromUtf8("O XML da nota 4580 não foi exportado: o CNPJ da empresa \"12.345.678/0001-9X\" não é válido."),
         {QString::fromLatin1(kChaves[0])}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        adminSql(c.preparo);
        naTelaDeExportacao([&](TF_Nota_Entrada_ExportarXml& t) {
            for (const std::string& k : c.marcar) EXPECT_TRUE(marca(t, k.c_str())) << k;
            script.Expect("MessageDlg", QStringLiteral("Deseja exportar o arquivo XML das Notas selecionadas?"), int(mrYes));
            script.Expect("MessageDlg", c.mensagem, int(mrOk));
            t.B_Grava->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(marcadas(t), c.ficam);
        });
        // Nothing outside the base folder; inside it only the notes before the refused one.
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), c.arquivos ? QStringList{QStringLiteral("base")} : QStringList{});
        if (c.arquivos) EXPECT_EQ(le(arquivo(base, 0, kChaves[0])), armazenado(kChaves[0]));
        // Clears the base folder for the next row, which counts its contents from nothing, and
        // frees its name for the plain file put there below.
        QDir(base).removeRecursively();
        adminSql(c.desfaz);
    }
    // The base folder's place is taken by a file: the folder cannot be made.
    {
        QFile f(base);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    naTelaDeExportacao([&](TF_Nota_Entrada_ExportarXml& t) {
        EXPECT_TRUE(marca(t, kChaves[0]));
        script.Expect("MessageDlg", QStringLiteral("Deseja exportar o arquivo XML das Notas selecionadas?"), int(mrYes));
        // The message names the month folder, the whole path that was wanted, although it is the
        // base that is blocked.
        script.Expect("MessageDlg", QString::fromUtf8("Não foi possível criar a pasta \"") + base + u'/' + QString::fromLatin1(kCnpj) + u'/' +
                                        mes(0) + QStringLiteral("\"."),
                      int(mrOk));
        t.B_Grava->Press();
        EXPECT_EQ(marcadas(t), (std::set<QString>{QString::fromLatin1(kChaves[0])}));
    });
}

TEST_F(ExportacaoXmlNotaEntrada, TheSelectionButtonsTickUntickAndInvertEveryRow) {
    naTelaDeExportacao([&](TF_Nota_Entrada_ExportarXml& t) {
        const int linhas = t.view_NotasEntrada->ViewRowCount();
        ASSERT_GE(linhas, 2);
        EXPECT_TRUE(marca(t, kChaves[0]));
        t.b_InverterSelecao->Press();
        EXPECT_EQ(int(marcadas(t).size()), linhas - 1);
        EXPECT_EQ(marcadas(t).count(QString::fromLatin1(kChaves[0])), 0u);
        t.b_SelecionarTodos->Press();
        EXPECT_EQ(int(marcadas(t).size()), linhas);
        t.b_DesmarcarTodos->Press();
        EXPECT_TRUE(marcadas(t).empty());
    });
}

}  // namespace

// The expedition file's formats: the records of a text field A (mask of five X) and a float field
// B (mask 9990,00) in every layout letter, the blanks of a null float, the fixed text holding the
// separator, and a time that is no date; and a layout field outside the available ones.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <vector>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_Nativo_Expedicao.h"
#include "fixtures/TesteBanco.h"
#include "platform/db/DataSet.h"

using edoc::ArquivoLayoutExpedicao;
using platform::db::Query;

class Expedicao : public testdb::TesteBancoComDatabase {
protected:
    void SetUp() override {
        TesteBancoComDatabase::SetUp();
        executaSql("INSERT INTO velmo_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, formato) VALUES (9301, 'Teste', 'P')");
        arquivo = QDir::temp().filePath(QStringLiteral("EXPEDICAO_NF9301_%1.txt").arg(getpid()));
    }
    void TearDown() override {
        QFile::remove(arquivo);
        TesteBancoComDatabase::TearDown();
    }
    void mascaras(const std::vector<const char*>& m) {
        int ordem = 0;
        for (const char* x : m)
            executaSql("INSERT INTO velmo_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, campo, formato, ordem) VALUES (9301, 'NUMERO_CAIXA', '" +
                       std::string(x) + "', " + std::to_string(++ordem) + ")");
    }
    // The file of the rows in the format, as bytes.
    QByteArray escreve(const QString& select, const QString& formato) {
        Query dados;
        dados.SetSql(select);
        dados.Open();
        ArquivoLayoutExpedicao a([this](const QString& t, edoc::TColor) { log << t; }, QDir::tempPath() + u'/');
        if (!a.FormataCampoLayoutExpedicao(dados, formato, 9301, arquivo)) return "<sem arquivo>";
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    QString arquivo;
    QStringList log;
};

TEST_F(Expedicao, EveryFormatWritesTheRowByItsRules) {
    mascaras({"XXXXX", "9990,00"});
    const QString linha = QStringLiteral("SELECT CAST('abc' AS varchar) AS \"A\", CAST(12.5 AS numeric) AS \"B\"");
    const QString nulo = QStringLiteral("SELECT CAST('abc' AS varchar) AS \"A\", CAST(NULL AS numeric) AS \"B\"");
    const struct {
        const char* formato;
        bool nuloB;
        const char* bytes;
    } casos[] = {
        {"P", false, "abc;12,50\r\n"},
        {"T", false, "abc,12.50\r\n"},
        {"F", false, "abc  12,50\r\n"},
        {"E", false, "A;B\r\nabc;12,50\r\n"},
        {"I", false, "abc|12,50\r\n"},
        {"J", false, "[{\"A\":\"abc\",\"B\":12.5}]\r\n"},
        {"F", true, "abc   \r\n"},
        {"E", true, "A;B\r\nabc; \r\n"},
        {"P", true, "abc;\r\n"},
        {"I", true, "abc|\r\n"},
        {"J", true, "[{\"A\":\"abc\",\"B\":0}]\r\n"},
        {"X", false, "<sem arquivo>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.formato) + (c.nuloB ? " null B" : ""));
        EXPECT_EQ(escreve(c.nuloB ? nulo : linha, QString::fromLatin1(c.formato)).toStdString(), c.bytes);
    }
}

TEST_F(Expedicao, AFixedTextKeepsTheSeparatorOnlyAsTheFirstField) {
    mascaras({"a;b", "c;d"});
    EXPECT_EQ(escreve(QStringLiteral("SELECT CAST(NULL AS varchar) AS \"Texto Fixo 1\", CAST(NULL AS varchar) AS \"Texto Fixo 2\""),
                      QStringLiteral("P"))
                  .toStdString(),
              "a;b;c d\r\n");
}

TEST_F(Expedicao, TextsAreWrittenInWindows1252) {
    mascaras({"XXXXXXXX"});
    EXPECT_EQ(escreve(QStringLiteral("SELECT CAST('Açougue' AS varchar) AS \"A\""), QStringLiteral("P")), QByteArray("A\xE7ougue\r\n"));
}

// A time whose text is no date ends the writing with the field named.
TEST_F(Expedicao, ATimeThatIsNoDateNamesItsField) {
    mascaras({"XXXXX", "HH24:MI"});
    Query dados;
    dados.SetSql(QStringLiteral("SELECT CAST('abc' AS varchar) AS \"A\", CAST('ontem' AS varchar) AS \"Hora B\""));
    dados.Open();
    ArquivoLayoutExpedicao a([](const QString&, edoc::TColor) {}, QDir::tempPath() + u'/');
    EXPECT_ANY_THROW(a.FormataCampoLayoutExpedicao(dados, QStringLiteral("P"), 9301, arquivo));
    EXPECT_EQ(a.campoAtual, QStringLiteral("2 - Hora B"));
}

// The value helpers as the database answers them: the decimal comma sent as a point and given
// back, the value cut to the mask's length from the left, texts padded or cut, nothing as a blank.
TEST_F(Expedicao, TheValueHelpersFormatOneValueAsTheDatabaseDoes) {
    const struct {
        char tipo;
        const char* mascara;
        const char* valor;
        const char* saida;
    } casos[] = {
        {'N', "99990,00", "12.5", "12,50"},       {'N', "9990.00", "12.5", "12.50"},    {'N', "FM9990", "7", "7"},
        {'N', "999", "12345", "###"},             {'T', "XXXXX", "ab", "ab   "},      {'T', "XXX", "abcdef", "abc"},
        {'T', "XX", "", "  "},                    {'D', "HH24:MI", "05/03/2024 10:20:30", "10:20"},
        {'D', "YYYYMMDD", "05/03/2024 00:00:00", "20240305"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(1, c.tipo) + " " + c.mascara + " " + c.valor);
        const QString m = QString::fromUtf8(c.mascara), v = QString::fromUtf8(c.valor);
        const QString r = c.tipo == 'N' ? edoc::formatarNumeroMascara(m, v) : c.tipo == 'T' ? edoc::formatarTextoTamanho(m, v) : edoc::formatarDataMascara(v, m);
        EXPECT_EQ(r, QString::fromUtf8(c.saida));
    }
    EXPECT_EQ(edoc::retornarFormatoArquivoLayout(9301), QStringLiteral("P"));
    EXPECT_EQ(edoc::retornarFormatoArquivoLayout(-1), QString());
}

// The formatting rules' edge cases through the panel's names of the one writer: a null number
// by its mask's first digit, a text padded or cut by a mask of letters, a zero filler and a fixed
// text after the first position of a semicolon file, a decimal comma in a comma file, and a kind
// outside the text kinds (an empty file, nothing written).
TEST_F(Expedicao, TheFormattingEdgeCasesGiveTheirTextsInTheKindsFile) {
    const struct {
        const char* caso;
        const char* tipo;
        std::vector<const char*> mascaras;
        const char* select;
        bool escrito;
        const char* bytes;
    } casos[] = {
        {"null number, mask of 9", "F", {"9990,00"}, "SELECT CAST(NULL AS numeric) AS \"B\"", true, " \r\n"},
        {"null number, mask of 0", "F", {"0000,00"}, "SELECT CAST(NULL AS numeric) AS \"B\"", true, "0000,00\r\n"},
        {"text padded and cut", "F", {"XXXXX", "XXX"}, "SELECT CAST('ab' AS varchar) AS \"A\", CAST('abcdef' AS varchar) AS \"C\"", true, "ab   abc\r\n"},
        {"zero filler after the first", "P", {"XXX", "000000"}, "SELECT CAST('abc' AS varchar) AS \"A\", CAST(NULL AS varchar) AS \"Zeros 1\"", true,
         "abc;000000\r\n"},
        {"fixed text with ; after the first", "P", {"XXX", "x;y;z"}, "SELECT CAST('abc' AS varchar) AS \"A\", CAST(NULL AS varchar) AS \"Texto Fixo 1\"",
         true, "abc;x y z\r\n"},
        {"decimal comma in a comma file", "T", {"XXXX", "XXXX"}, "SELECT CAST('12,5' AS varchar) AS \"A\", CAST('7,25' AS varchar) AS \"C\"", true,
         "12.5,7.25\r\n"},
        {"kind outside the text kinds", "J", {"XXX"}, "SELECT CAST('abc' AS varchar) AS \"A\"", false, ""},
        {"unknown kind", "X", {"XXX"}, "SELECT CAST('abc' AS varchar) AS \"A\"", false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executaSql("DELETE FROM velmo_ven.layout_exp_rec_campos WHERE id_layout_arquivo_exp_rec = 9301");
        mascaras(c.mascaras);
        // A file of an earlier run under the name is replaced.
        {
            QFile antigo(arquivo);
            ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
            antigo.write("antigo\r\n");
        }
        Query dados;
        dados.SetSql(QString::fromUtf8(c.select));
        dados.Open();
        EXPECT_EQ(edoc::TF_eDoc::FormataCampoLayoutExpedicao(dados, QString::fromLatin1(c.tipo), 9301, arquivo), c.escrito);
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll().toStdString(), c.bytes);
    }
}

// The panel's names of the value helpers and of the layout's kind answer as the writer's.
TEST_F(Expedicao, ThePanelsNamesOfTheHelpersAnswerAsTheWriters) {
    using edoc::TF_eDoc;
    EXPECT_EQ(TF_eDoc::formataNumeroMascara(QStringLiteral("99990,00"), QStringLiteral("12.5")), QStringLiteral("12,50"));
    EXPECT_EQ(TF_eDoc::formataDataHoraMascara(QStringLiteral("05/03/2024 10:20:30"), QStringLiteral("DD,MM")), QStringLiteral("05.03"));
    EXPECT_EQ(TF_eDoc::completarTexto(QStringLiteral("XXXX"), QString()), QStringLiteral("    "));
    EXPECT_EQ(TF_eDoc::retornaFormatoLayoutExpedicao(9301), QStringLiteral("P"));
}

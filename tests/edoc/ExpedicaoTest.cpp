// The expedition file's formats: the records of a text field A (mask of five X) and a float field
// B (mask 9990,00) in every layout letter, the blanks of a null float, the fixed text holding the
// separator, and a time that is no date; and a layout field outside the available ones.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <vector>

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

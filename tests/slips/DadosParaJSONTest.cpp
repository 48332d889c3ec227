// The slip documents of the online slip service: the members in the map's order and their values
// by column kind, the message lines cut from the slip observation with its placeholders, the
// print request and the text helpers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "fixtures/TesteBanco.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Errors.h"
#include "slips/UDeDadosParaJSON.h"

using nlohmann::ordered_json;
using platform::db::Query;

namespace {

// One title row as the slip query gives it; `extra` adds or overrides columns.
QString titulo(const char* extra = "") {
    // The extra text is pasted right after the last column, so it must be empty or begin with a
    // comma.
    return QStringLiteral(
               "SELECT CAST(4701 AS numeric) AS sequencial_titulo_receber, 'PAGÁVEL EM QUALQUER BANCO' AS local_pagamento, "
               "'12345' AS conta_corrente_default, CAST(1234.5 AS numeric(15,2)) AS valor, CAST(0 AS numeric) AS desconto_abatimento, "
               "CAST(12.3 AS numeric(15,2)) AS valor_multa, CAST(0 AS numeric) AS dias_protesto, DATE '2026-12-15' AS data_emissao, "
               "'SÃO JOSÉ dos cÁmpos' AS cidade%1")
        .arg(QString::fromUtf8(extra));
}

}  // namespace

// Each test gives documentos a title query and an observation text and gets the parsed documents
// back. The builder opens the observation query on its own, so the text reaches it through the
// texto member and a handler that runs before each open.
class DadosParaJSON : public testdb::TesteBancoComDatabase {
protected:
    void SetUp() override {
        TesteBancoComDatabase::SetUp();
        // The title has no customer, note or order, so the placeholders for them become empty
        // until a test adds the links.
        executaSql("INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_cliente, valor)"
                   " SELECT 4701, '4701', NULL, 10");
        // The parameter is set at each opening, because the builder knows nothing of it.
        // documentos has to fill texto before the builder runs.
        observacao.BeforeOpen = [this](platform::db::DataSet&) { observacao.ParamByName(QStringLiteral("obs")).setValue(texto); };
    }
    // The documents of the rows of `sql`, the observation `obs` for every row.
    ordered_json documentos(const QString& sql, const QString& obs) {
        texto = obs;
        observacao.SetSql(QStringLiteral("SELECT CAST(:obs AS varchar(4000)) AS observacao_boleto"));
        Query titulos;
        titulos.SetSql(sql);
        titulos.Open();
        const QString json = slips::MontaJSONTitulos(&titulos, slips::MapaCamposBoleto(), &observacao);
        // The builder must have gone through all the rows, leaving the title query at its end.
        EXPECT_TRUE(titulos.Eof());
        // The ordered type keeps the members as they were written, which the order checks need.
        // Parsing throws on malformed text, so each test that comes through here also checks the
        // syntax.
        return ordered_json::parse(json.toStdString());
    }
    QStringList mensagens(const ordered_json& d) {
        QStringList m;
        // Keeps the members whose name begins with TituloMensagem, as name=value and in document
        // order, so a gap in the numbering or a wrong order shows up in the comparison.
        for (auto it = d.begin(); it != d.end(); ++it)
            if (it.key().rfind("TituloMensagem", 0) == 0) m << QString::fromStdString(it.key() + "=" + it.value().get<std::string>());
        return m;
    }
    Query observacao;
    QString texto;
};

TEST_F(DadosParaJSON, ASlipDocumentHoldsTheMapsMembersInOrderThenItsMessages) {
    const ordered_json docs = documentos(titulo(), QStringLiteral("Primeira frase. Segunda."));
    ASSERT_EQ(docs.size(), 1u);
    const ordered_json& d = docs[0];
    std::vector<std::string> nomes;
    for (auto it = d.begin(); it != d.end(); ++it) nomes.push_back(it.key());
    const auto& mapa = slips::MapaCamposBoleto();
    ASSERT_EQ(mapa.size(), 59u);
    // The 59 members of the map plus one message for each of the two sentences. The messages
    // follow the map, so they start at index 59.
    ASSERT_EQ(nomes.size(), 61u);
    for (size_t i = 0; i < mapa.size(); ++i) EXPECT_EQ(nomes[i], mapa[i].second.NomeColunaAPI.toStdString()) << i;
    EXPECT_EQ(nomes[59], "TituloMensagem01");
    EXPECT_EQ(nomes[60], "TituloMensagem02");
    // Only the capital A with acute loses its accent; other texts go as the column shows them.
    EXPECT_EQ(d["TituloLocalPagamento"], "PAGAVEL EM QUALQUER BANCO");
    EXPECT_EQ(d["SacadoEnderecoCidade"], "SÃO JOSÉ dos cAmpos");
    EXPECT_EQ(d["TituloDataEmissao"], "15/12/2026");
    EXPECT_EQ(d["TituloValor"], "1.234,50");
    // Members without a column, or whose column the dataset lacks.
    for (const char* vazio : {"TituloCodDesconto", "TituloSacadorAvalista", "SacadoEnderecoPais", "CedenteContaNumeroDV"})
        EXPECT_EQ(d[vazio], "") << vazio;
    // The hybrid flag is a JSON boolean even without its column, where the other members without
    // one are empty texts.
    EXPECT_EQ(d["hibrido"], false);
    // These sizes pin the other maps. Adding or removing a member means changing the count here
    // too.
    EXPECT_EQ(slips::MapaCamposImpressao().size(), 1u);
    EXPECT_EQ(slips::MapaCamposCedente().size(), 11u);
    EXPECT_EQ(slips::MapaCamposConta().size(), 10u);
    EXPECT_EQ(slips::MapaCamposConvenio().size(), 15u);
}

TEST_F(DadosParaJSON, TheHybridFlagReadsATextByItsFirstLetter) {
    // The texts true and Yes count as true, false and an empty text as false. A real boolean
    // column is taken as it is, and a missing column gives false.
    const struct {
        const char* coluna;
        bool esperado;
    } casos[] = {{", 'true' AS hibrido", true}, {", 'Yes' AS hibrido", true}, {", 'false' AS hibrido", false},
                 {", '' AS hibrido", false},    {", true AS hibrido", true},  {"", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        EXPECT_EQ(documentos(titulo(c.coluna), QString())[0]["hibrido"], c.esperado);
    }
}

TEST_F(DadosParaJSON, TheObservationGivesUpToEightLinesOfSeventyWithoutAccents) {
    // A sentence of 100 characters, point included. It is cut at 70 and the rest is dropped, not
    // carried to a second line.
    const QString cem = QString(99, QLatin1Char('x')) + QLatin1Char('.');
    QString nove;
    // Nine sentences, one more than the document has room for; the ninth is left out.
    for (int i = 1; i <= 9; ++i) nove += QStringLiteral("Frase %1. ").arg(i);
    // A line ends at its point, so text after the last point is lost, as with the third part of
    // the first case. Two points in a row give a line that is just a point. In the last case the
    // placeholders are empty and the rebate is 0, which again leaves a lone point as the second
    // line.
    const struct {
        QString obs;
        QStringList linhas;
    } casos[] = {
        {QStringLiteral("Pague em dia. Não aceitamos cheque.\r\n Terceira parte sem ponto"),
         {QStringLiteral("TituloMensagem01=Pague em dia."), QStringLiteral("TituloMensagem02=Nao aceitamos cheque.")}},
        {cem, {QStringLiteral("TituloMensagem01=") + cem.left(70)}},
        {nove,
         {"TituloMensagem01=Frase 1.", "TituloMensagem02=Frase 2.", "TituloMensagem03=Frase 3.", "TituloMensagem04=Frase 4.",
          "TituloMensagem05=Frase 5.", "TituloMensagem06=Frase 6.", "TituloMensagem07=Frase 7.", "TituloMensagem08=Frase 8."}},
        {QStringLiteral("Ação é cobrança.. Fim."), {"TituloMensagem01=Acao e cobranca.", "TituloMensagem02=.", "TituloMensagem03=Fim."}},
        {QStringLiteral("   "), {}},
        {QStringLiteral("Nota <numero nota>, pedido <numero pedido>, cliente <codigo cliente>.<valor abatimento>."),
         {QStringLiteral("TituloMensagem01=Nota , pedido , cliente ."), QStringLiteral("TituloMensagem02=.")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.obs.toStdString());
        // The lines are joined into one text, so a missing or extra line fails the comparison as
        // well and the message shows them all.
        EXPECT_EQ(mensagens(documentos(titulo(), c.obs)[0]).join(u'|').toStdString(), c.linhas.join(u'|').toStdString());
    }
}

TEST_F(DadosParaJSON, ThePlaceholdersTakeTheTitlesNoteOrderAndCharges) {
    // The note and order numbers, 5123 and 88001, differ from their key 4701, so a key printed in
    // place of a number would be noticed.
    executaSql("INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social) VALUES (4701, 'CLIENTE');"
               "INSERT INTO velmo_fin.representante (codigo_representante, razao_social) VALUES (4702, 'AGENTE');"
               "UPDATE velmo_fin.titulo_receber SET codigo_cliente = 4701, codigo_representante = 4702;"
               "INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social) VALUES (4701, 'EMPRESA');"
               "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente)"
               " VALUES (4701, 88001, 4701, 4701);"
               "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida) VALUES (4701, 5123);"
               "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)"
               " VALUES (4701, 4701, 4701)");
    const QString obs = QStringLiteral("NF <numero nota> PED <numero pedido> CLI <codigo cliente> AG <codigo agente>."
                                       "<valor abatimento>. Multa <valor_multa>. <dias protesto>.");
    const struct {
        const char* colunas;
        QStringList linhas;
    } casos[] = {
        {"",
         {"TituloMensagem01=NF 5123 PED 88001 CLI 4701 AG 4702.", "TituloMensagem02=.", "TituloMensagem03=Multa 12,30.",
          "TituloMensagem04=."}},
        {", CAST(1234.5 AS numeric) AS desconto_abatimento, 30 AS dias_protesto",
         // The thousands point of the rebate ends a line as any other point does.
         {"TituloMensagem01=NF 5123 PED 88001 CLI 4701 AG 4702.", "TituloMensagem02=Conceder Abatimento de R$1.",
          "TituloMensagem03=234,50 sobre o Valor do Titulo.", "TituloMensagem04=Multa 12,30.",
          "TituloMensagem05=Sujeito a Protesto apos 30 dias do Vencimento."}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.colunas);
        // The charges of the case in place of the base row's.
        const QString sql = *c.colunas ? QStringLiteral("SELECT b.sequencial_titulo_receber, b.valor_multa%1 FROM (%2) b")
                                             .arg(QString::fromLatin1(c.colunas), titulo())
                                       : titulo();
        // The second case wraps the base row and keeps just its title number and fine, because
        // adding the charges to the full row would give two columns of the same name.
        EXPECT_EQ(mensagens(documentos(sql, obs)[0]).join(u'|').toStdString(), c.linhas.join(u'|').toStdString());
    }
}

TEST_F(DadosParaJSON, ThePrintRequestCarriesTheKindAndTheIdentifiers) {
    Query q;
    q.SetSql(QStringLiteral("SELECT 2 AS tipo_impressao_plugboleto"));
    q.Open();
    // An identifier made of digits goes out as a number and another one as text, with the quote
    // inside it removed: abc"1 becomes abc1.
    EXPECT_EQ(slips::MontaJSONImpressao(&q, slips::MapaCamposImpressao(), {QStringLiteral("abc\"1"), QStringLiteral("42")}),
              QStringLiteral("{\"TipoImpressao\":2,\"Boletos\":[\"abc1\",42]}"));
    Query semColuna;
    semColuna.SetSql(QStringLiteral("SELECT 1 AS outra"));
    semColuna.Open();
    // Without its column the kind is 0, and no identifiers give an empty array, so the request
    // stays complete. A null dataset, below, gives an empty text instead.
    EXPECT_EQ(slips::MontaJSONImpressao(&semColuna, slips::MapaCamposImpressao(), {}),
              QStringLiteral("{\"TipoImpressao\":0,\"Boletos\":[]}"));
    EXPECT_EQ(slips::MontaJSONImpressao(nullptr, slips::MapaCamposImpressao(), {}), QString());
    EXPECT_EQ(slips::MontaJSONTitulos(nullptr, slips::MapaCamposBoleto(), nullptr), QString());
}

TEST_F(DadosParaJSON, ADocumentStaysValidJsonWhateverTheDataHolds) {
    const ordered_json d =
        documentos(titulo(", E'aspas \" barra \\\\u00e9 e\ttab' AS nome_cliente"), QStringLiteral("Fim."))[0];
    // After the C++ and SQL escapes the column holds a backslash followed by u00e9, six plain
    // characters. The builder must escape that backslash; otherwise the parser would read the
    // sequence as é.
    EXPECT_EQ(d["SacadoNome"], "aspas \" barra \\u00e9 e\ttab");
}

TEST(FMXUtils, TheTextHelpers) {
    using slips::TFMXUtils;
    // Two digits for each character, from its character code: é gives E9, not the two bytes it has
    // in UTF-8.
    EXPECT_EQ(TFMXUtils::StringToHex(QStringLiteral("A\né")), QStringLiteral("410AE9"));
    // The zero pair at the start adds nothing to the text, and the single digit left at the end is
    // ignored: 41, 42 and 43 give ABC.
    EXPECT_EQ(TFMXUtils::HexToString(QStringLiteral("004142434")), QStringLiteral("ABC"));
    EXPECT_EQ(TFMXUtils::ReplaceHexToString(QStringLiteral("S\\u00E3o Jos\\u00e9 \\u00E3")), QStringLiteral("São José ã"));
    // Four characters that are not hexadecimal after the escape raise an error and are not left in
    // the text.
    EXPECT_THROW(TFMXUtils::ReplaceHexToString(QStringLiteral("x\\uZZ12")), rtl::EConvertError);
    EXPECT_EQ(TFMXUtils::ReplaceCommaText(QStringLiteral("\"a\",\"b\"")), QStringLiteral("a,b"));
    // A character with no plain counterpart, such as the euro sign, becomes a question mark.
    EXPECT_EQ(TFMXUtils::RemoveAcento(QStringLiteral("Ação É ÿ € ñ")), QStringLiteral("Acao E y ? n"));
}

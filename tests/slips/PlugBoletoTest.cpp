// The online slip service against a stand-in on 127.0.0.1: the registration of a batch (headers
// in order, bodies in Windows-1252, members in the map's order, each answer's outcome and log
// row), the PDFs fetched per title and stored, and the print of a batch.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTextEdit>

#include <nlohmann/json.hpp>

#include "fixtures/FakeSoap.h"
#include "fixtures/TesteBanco.h"
#include "platform/db/DataSet.h"
#include "platform/os/Folders.h"
#include "platform/os/Shell.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Charset.h"
#include "platform/rtl/Clock.h"
#include "platform/ui/Dialogs.h"
#include "slips/FakePlugBoleto.h"
#include "slips/UDeDadosParaJSON.h"
#include "slips/U_PlugBoleto.h"
#include "slips/U_PlugBoletoRespostas.h"

using nlohmann::ordered_json;
using platform::db::Query;
using platform::ui::DialogScript;
using platform::ui::ScopedDialogScript;
using slipstest::FakePlugBoleto;
using Resposta = FakePlugBoleto::Resposta;

namespace {

// Every variable that this suite sets is listed here, because SetUp and TearDown clear exactly
// these names. A test that sets a further variable must add it to the list, or the value outlives
// the test and reaches the next one in the same process.
const char* const kAjustes[] = {"VELMO_PLUGBOLETO_API_PRODUCAO", "VELMO_PLUGBOLETO_API_HOMOLOGACAO",
                                "VELMO_PLUGBOLETO_IMPRESSAO_PRODUCAO", "VELMO_PLUGBOLETO_IMPRESSAO_HOMOLOGACAO",
                                "VELMO_PLUGBOLETO_CNPJ_SH", "VELMO_PLUGBOLETO_TOKEN_SH",
                                "VELMO_PLUGBOLETO_CNPJ_SANDBOX", "VELMO_CA_FILE"};

// The id is pasted in without JSON escaping, so it must be plain text. Tests also compare this
// string with json_retorno, which shows that the log keeps a 200 body exactly as it was received.
std::string sucesso(const std::string& id) { return R"({"_status":"sucesso","_dados":{"_sucesso":[{"idintegracao":")" + id + R"("}],"_falha":[]}})"; }

}  // namespace

class PlugBoleto : public testdb::TesteBancoComDatabase {
protected:
    // The base SetUp comes first because executaSql below needs the database it prepares. TearDown
    // mirrors this by calling the base last.
    void SetUp() override {
        TesteBancoComDatabase::SetUp();
        for (const char* a : kAjustes) qunsetenv(a);
        // Production points where nothing listens: a title sent there fails loudly.
        qputenv("VELMO_PLUGBOLETO_API_PRODUCAO", "http://127.0.0.1:1");
        qputenv("VELMO_PLUGBOLETO_IMPRESSAO_PRODUCAO", "http://127.0.0.1:1");
        qputenv("VELMO_PLUGBOLETO_API_HOMOLOGACAO", fake.base().c_str());
        qputenv("VELMO_PLUGBOLETO_IMPRESSAO_HOMOLOGACAO", fake.base().c_str());
        qputenv("VELMO_PLUGBOLETO_CNPJ_SH", "11222333000181");
        qputenv("VELMO_PLUGBOLETO_TOKEN_SH", "0123456789abcdef0123456789abcdef");
        qputenv("VELMO_PLUGBOLETO_CNPJ_SANDBOX", "99888777000166");
        // The account's tipo_remessa 'PM' is what a registered title receives, hence results such
        // as "ID1/PM". The titles start without an identifier, which makes all three candidates
        // for registration.
        executaSql(
            "INSERT INTO velmo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, tipo_remessa) VALUES (71, '1234', 'PM');"
            "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, numero_titulo_banco)"
            " VALUES (4801, '4801', 100, 'NN1'), (4802, '4802', 200, 'NN2'), (4803, '4803', 300, 'NN3')");
        // The accents matter: the registration test expects this text to reach TituloMensagem01 as
        // "Nao receber apos o vencimento.", so the message is folded to plain letters before it is
        // sent.
        observacao.SetSql(QStringLiteral("SELECT CAST('Não receber após o vencimento.' AS varchar(200)) AS observacao_boleto"));
        // A dialog that departs from the script fails the test here. The opposite case, an
        // expected dialog that never appears, is caught by script.Done() in TearDown.
        script.onFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
        // The frozen date shows up in the stored file names, for example pb_17-12-2026_ID4803.pdf,
        // so changing it means changing those expectations.
        rtl::SetNowFixed(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
    }
    void TearDown() override {
        rtl::ResetNow();
        for (const char* a : kAjustes) qunsetenv(a);
        EXPECT_TRUE(script.Done());
        TesteBancoComDatabase::TearDown();
    }
    // The batch's titles as the callers' slip query gives them; `extra` adds columns.
    void abreTitulos(const char* extra = ", '12345678000195' AS cnpj") {
        // ORDER BY 1 fixes the sequence 4801, 4802, 4803, on which the tests rely when they index
        // requests and log rows. The city ends in a letter outside Windows-1252 to exercise the
        // replacement. Call this again after changing titles by SQL, since the identifier column
        // is read when the query is opened.
        titulos.SetSql(QStringLiteral(
                           "SELECT t.sequencial_titulo_receber, t.id_integracao_plugboleto, t.numero_titulo_banco, t.numero_titulo, "
                           "t.valor, 71 AS seq_conta_corrente_default, 0 AS desconto_abatimento, 0 AS valor_multa, 0 AS dias_protesto, "
                           "'SÃO JOSÉ Ω' AS cidade, 'Ana' AS nome_cliente%1 FROM velmo_fin.titulo_receber t "
                           "WHERE t.sequencial_titulo_receber BETWEEN 4801 AND 4803 ORDER BY 1")
                           .arg(QString::fromUtf8(extra)));
        titulos.Open();
    }
    // The memo decides where problems are reported: with one, the lines go into its text; with
    // nullptr, a 400 answer is shown as a message dialog, which the script must then expect.
    void inclui(QTextEdit* memo = nullptr) { slips::IncluiBoletosPlugBoleto(&titulos, &observacao, memo); }
    // Returns identifier and tipo_remessa joined by a slash. A NULL identifier reads "<null>", so
    // it can be told from an empty one: an unregistered title gives "<null>/", a registered one
    // "ID1/PM".
    std::string id(int titulo) {
        return valorSql("SELECT coalesce(id_integracao_plugboleto, '<null>') || '/' || coalesce(tipo_remessa, '') FROM velmo_fin.titulo_receber"
                        " WHERE sequencial_titulo_receber = " + std::to_string(titulo));
    }
    // The log rows in order: title|resultado|mensagem|json_retorno.
    std::vector<std::string> logs() {
        // The values are copied into strings before PQclear, which frees the memory that
        // PQgetvalue points to. NULL columns read as empty text, so a row without message or
        // answer ends in bare separators, as in "4802|Erro||".
        std::vector<std::string> r;
        PGresult* res = PQexec(conn,
                               "SELECT sequencial_titulo_receber || '|' || coalesce(resultado, '') || '|' || coalesce(mensagem, '') || '|' || "
                               "coalesce(json_retorno, '') FROM velmo_fin.historico_plugboleto ORDER BY id_historico_plugboleto");
        for (int i = 0; i < PQntuples(res); ++i) r.emplace_back(PQgetvalue(res, i, 0));
        PQclear(res);
        return r;
    }

    FakePlugBoleto fake;
    Query titulos, observacao;
    DialogScript script;
    // Declared after script because it is built from it: members are constructed in declaration
    // order and destroyed in reverse, so the scope ends while the script still exists.
    ScopedDialogScript escopo{script};
};

TEST_F(PlugBoleto, ARegistrationSendsTheHeadersInOrderAndTheSlipInWindows1252WithTheMapsOrder) {
    int n = 0;
    // Answers are numbered by request, not by title. As 4802 is passed over, 4803 makes the second
    // request and receives ID2.
    fake.responde([&](const FakePlugBoleto::Pedido&) { return Resposta{200, sucesso("ID" + std::to_string(++n))}; });
    // An identifier of blanks is no identifier; a registered title is passed over.
    executaSql("UPDATE velmo_fin.titulo_receber SET id_integracao_plugboleto = '   ' WHERE sequencial_titulo_receber = 4801;"
               "UPDATE velmo_fin.titulo_receber SET id_integracao_plugboleto = 'JA' WHERE sequencial_titulo_receber = 4802");
    abreTitulos();
    QTextEdit memo;
    inclui(&memo);
    EXPECT_TRUE(titulos.Eof());

    const auto pedidos = fake.pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    const auto& p = pedidos[0];
    EXPECT_EQ(p.method + " " + p.target, "POST /api/v1/boletos/lote");
    // Keeps the five headers of interest in arrival order and ignores whatever else the HTTP
    // client adds. Names are matched without regard to case but stored as sent, so the comparison
    // below checks order, spelling and values together.
    std::vector<std::string> nomes;
    for (auto& h : p.headers)
        for (const char* n : {"Content-Type", "Authorization", "cnpj-sh", "token-sh", "cnpj-cedente"})
            if (strcasecmp(h.first.c_str(), n) == 0) nomes.push_back(h.first + ": " + h.second);
    EXPECT_EQ(nomes, (std::vector<std::string>{"Content-Type: application/json", "Authorization: Basic Og==", "cnpj-sh: 11222333000181",
                                               "token-sh: 0123456789abcdef0123456789abcdef", "cnpj-cedente: 12345678000195"}));
    // One byte per accented letter; what Windows-1252 cannot hold arrives as "?".
    EXPECT_NE(p.body.find("\"S\xC3O JOS\xC9 ?\""), std::string::npos) << p.body;
    // The body must go back to UTF-8 before parsing, because a lone Windows-1252 byte such as 0xC3
    // before "O" is not valid UTF-8. ordered_json keeps the members as sent, whereas the library's
    // plain json type would sort them and hide a wrong order.
    const ordered_json doc = ordered_json::parse(rtl::FromWindows1252(QByteArray::fromStdString(p.body)).toStdString());
    ASSERT_TRUE(doc.is_array() && doc.size() == 1u);
    // chaves holds the keys as sent and mapa the map's columns that are present, in map order.
    // Their equality proves both the order and that no key from outside the map was sent. The
    // TituloMensagem keys are left out of this comparison.
    std::vector<std::string> chaves, mapa;
    for (auto it = doc[0].begin(); it != doc[0].end(); ++it)
        if (it.key().rfind("TituloMensagem", 0) != 0) chaves.push_back(it.key());
    for (const auto& [k, r] : slips::MapaCamposBoleto())
        if (doc[0].contains(r.NomeColunaAPI.toStdString())) mapa.push_back(r.NomeColunaAPI.toStdString());
    EXPECT_EQ(chaves, mapa);
    EXPECT_EQ(doc[0]["TituloNossoNumero"], "NN1");
    EXPECT_EQ(doc[0]["TituloMensagem01"], "Nao receber apos o vencimento.");

    EXPECT_EQ(id(4801), "ID1/PM");
    // The title that already had an identifier keeps it and gets no tipo_remessa, so nothing was
    // written to its row.
    EXPECT_EQ(id(4802), "JA/");
    EXPECT_EQ(id(4803), "ID2/PM");
    EXPECT_EQ(logs(), (std::vector<std::string>{"4801|Sucesso|Boleto com título nosso número NN1 foi incluído.|" + sucesso("ID1"),
                                                "4803|Sucesso|Boleto com título nosso número NN3 foi incluído.|" + sucesso("ID2")}));
    EXPECT_EQ(memo.toPlainText().toStdString(),
              "Boleto com título nosso número NN1 foi incluído.\nBoleto com título nosso número NN3 foi incluído.");
}

TEST_F(PlugBoleto, TitlesThatAllHaveAnIdentifierSendNothingAndLogNothing) {
    executaSql("UPDATE velmo_fin.titulo_receber SET id_integracao_plugboleto = 'X' || sequencial_titulo_receber");
    abreTitulos();
    QTextEdit memo;
    // Text put in beforehand shows that a run with nothing to send leaves the memo untouched
    // instead of clearing it.
    memo.setPlainText(QStringLiteral("antes"));
    inclui(&memo);
    EXPECT_TRUE(fake.pedidos().empty());
    EXPECT_TRUE(logs().empty());
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("antes"));
}

TEST_F(PlugBoleto, WithoutAMemoARefusal400IsWarnedAtOnceAndTheOthersAreRegistered) {
    int n = 0;
    fake.responde([&](const FakePlugBoleto::Pedido&) {
        // The counter also advances on the refusal, so the title after it gets ID3 and ID2 is
        // never handed out.
        return ++n == 2 ? Resposta{400, "campos"} : Resposta{200, sucesso("ID" + std::to_string(n))};
    });
    // The dialog has to be scripted before the call, because it is raised in the middle of the
    // batch. mbOK is the button set it must offer.
    script.Expect("MessageDlg", " Boleto NN2 não Gerado, Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio "
                                "Número. Campos Obrigatórios.",
                  int(platform::ui::mbOK));
    abreTitulos();
    EXPECT_NO_THROW(inclui());
    EXPECT_EQ(id(4801), "ID1/PM");
    EXPECT_EQ(id(4802), "<null>/");
    EXPECT_EQ(id(4803), "ID3/PM");
    // For a 400 the raw body goes into mensagem and json_retorno stays empty.
    EXPECT_EQ(logs()[1], "4802|Erro|campos|");
}

// The second title's answer after a registered first one, with a memo.
// The parser takes an escaped NUL or control character into a text: such an answer is refused,
// naming the member, and nothing of it is read.
TEST(PlugBoletoRespostas, AnAnswerWithAnEscapedNulOrControlCharacterIsRefusedNamingTheMember) {
    const struct {
        const char *json, *erro;
    } casos[] = {
        {R"({"_dados":{"_sucesso":[{"idintegracao":"ID\u00001"}]}})", "o campo _dados._sucesso[0].idintegracao contém o caractere de código 0x00"},
        {R"({"_dados":{"_falha":[{"_erro":{"erros":{"Conta":"in\u0007válida"}}}]}})", "o campo _dados._falha[0]._erro.erros.Conta contém o caractere de código 0x07"},
        {R"({"_dados":{"_suc\u0000esso":[]}})", "o nome de um membro de _dados contém o caractere de código 0x00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.json);
        try {
            slips::LeRespostaInclusaoPlugBoleto(QString::fromUtf8(c.json));
            // Reached when the parser accepts the answer, which makes a missing exception a
            // failure and not a silent pass.
            ADD_FAILURE() << "read";
        } catch (const rtl::Exception& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("A resposta do serviço de boletos foi recusada: ") + QString::fromUtf8(c.erro)))
                << e.message().toStdString();
        }
    }
    // A line break in a text is no refusal: the service's messages carry them.
    EXPECT_EQ(slips::LeRespostaInclusaoPlugBoleto(QStringLiteral(R"({"_dados":{"_sucesso":[{"idintegracao":"ID\n1"}]}})")).idIntegracao,
              QStringLiteral("ID\n1"));
}

// Title 4801 is registered first in each case, 4802 then receives the answer under test, and 4803
// is kept out. This shows that an earlier success survives whatever happens to the second title.
TEST_F(PlugBoleto, EachAnswerOfTheServiceHasItsOutcomeLineAndLogRow) {
    struct Caso {
        const char* nome;
        Resposta resposta;
        // An empty memoErro means that the memo must hold no error line at all, not that the text
        // goes unchecked.
        std::string id, log, memoErro;
        bool lanca;
    };
    // A failure can still carry an identifier. The title is then linked to it and gets its
    // tipo_remessa, the log row says Erro, and the memo shows no error. Without an identifier, as
    // in the next answer, the title stays unlinked and the memo reports the error.
    const std::string falhaComId =
        R"({"_dados":{"_sucesso":[],"_falha":[{"_dados":{"idintegracao":"IDF"},"_erro":{"erros":{"TituloNossoNumero":"duplicado"}}}]}})";
    const std::string falhaSemId = R"({"_dados":{"_sucesso":[],"_falha":[{"_erro":{"erros":{"CedenteContaNumero":"inválida"}}}]}})";
    // The log's message depends on the status: a 200 with a failure logs the members of erros
    // without their braces, while 202, 403 and 404 log the raw body. json_retorno is filled for
    // 200 and 202 but stays empty for 403 and 404.
    const Caso casos[] = {
        {"falha com identificador", {200, falhaComId}, "IDF/PM", "4802|Erro|\"TituloNossoNumero\":\"duplicado\"|" + falhaComId, "", false},
        {"falha sem identificador", {200, falhaSemId}, "<null>/", "4802|Erro|\"CedenteContaNumero\":\"inválida\"|" + falhaSemId,
         "Ocorreu um erro:\"CedenteContaNumero\":\"inválida\"", false},
        {"403", {403, "conta"}, "<null>/", "4802|Erro|conta|",
         "Boleto com título nosso número NN2 não foi incluído. \nNúmero do Banco, Conta e/ou Dígito Verificador Inválidos. ", false},
        {"404 depois de um registrado", {404, "não encontrado"}, "<null>/", "4802|Erro|não encontrado|",
         "Boleto com título nosso número NN2 não foi incluído. Código 404: não encontrado", false},
        {"202", {202, "aceito"}, "<null>/", "4802|Erro|aceito|aceito", "Boleto com título nosso número NN2 não foi incluído. Código 202: aceito",
         false},
        {"sucesso e falha vazios", {200, R"({"_dados":{"_sucesso":[],"_falha":[]}})"}, "<null>/",
         "4802|Erro|A resposta do serviço de boletos para o boleto NN2 não diz se ele foi incluído.|{\"_dados\":{\"_sucesso\":[],\"_falha\":[]}}", "",
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from clean titles and an empty log. Giving 4803 an identifier removes
        // it from the batch, which is why exactly two log rows are expected below.
        executaSql("UPDATE velmo_fin.titulo_receber SET id_integracao_plugboleto = NULL, tipo_remessa = NULL;"
                   "UPDATE velmo_fin.titulo_receber SET id_integracao_plugboleto = 'X' WHERE sequencial_titulo_receber = 4803;"
                   "DELETE FROM velmo_fin.historico_plugboleto");
        int n = 0;
        fake.responde([&](const FakePlugBoleto::Pedido&) { return ++n == 1 ? Resposta{200, sucesso("ID1")} : c.resposta; });
        abreTitulos();
        QTextEdit memo;
        if (c.lanca)
            EXPECT_THROW(inclui(&memo), rtl::Exception);
        else
            EXPECT_NO_THROW(inclui(&memo));
        EXPECT_EQ(id(4802), c.id);
        const auto l = logs();
        // Stops the test here if a row is missing, since the next line reads l[1].
        ASSERT_EQ(l.size(), 2u);
        EXPECT_EQ(l[1], c.log);
        const std::string texto = memo.toPlainText().toStdString();
        if (c.lanca) {
            EXPECT_EQ(texto, "") << "lines collected before the error are not shown";
        } else {
            // Compares two truth values: an error line must be present exactly when the case names
            // one. This catches an unwanted line as well as a missing one.
            EXPECT_EQ(texto.find("Ocorreu um erro") != std::string::npos || texto.find("não foi incluído") != std::string::npos,
                      !c.memoErro.empty());
            if (!c.memoErro.empty()) EXPECT_NE(texto.find(c.memoErro), std::string::npos) << texto;
        }
    }
}

TEST_F(PlugBoleto, TheEnvironmentAndTheAssignorComeFromTheTitlesColumns) {
    FakePlugBoleto producao;
    qputenv("VELMO_PLUGBOLETO_API_PRODUCAO", producao.base().c_str());
    fake.responde([](const FakePlugBoleto::Pedido&) { return Resposta{200, sucesso("H")}; });
    producao.responde([](const FakePlugBoleto::Pedido&) { return Resposta{200, sucesso("P")}; });
    // With neither a cnpj nor a conta_homologada column, the batch goes to homologation and the
    // assignor header falls back to the sandbox CNPJ.
    abreTitulos("");
    inclui(new QTextEdit);
    ASSERT_EQ(fake.pedidos().size(), 3u);
    EXPECT_EQ(fake.pedidos()[0].header("cnpj-cedente"), "99888777000166");
    EXPECT_TRUE(producao.pedidos().empty());

    // The first round linked all three titles, so their identifiers must be cleared or the second
    // round would send nothing.
    executaSql("UPDATE velmo_fin.titulo_receber SET id_integracao_plugboleto = NULL");
    abreTitulos(", '1' AS conta_homologada");
    QTextEdit memo;
    inclui(&memo);
    EXPECT_EQ(producao.pedidos().size(), 3u);
    EXPECT_EQ(id(4801), "P/PM");
}

TEST_F(PlugBoleto, AFailingLogOrPlaceholderLookUpNeitherRaisesNorSpoilsTheOpenTransaction) {
    // In PostgreSQL a failed statement normally blocks everything after it in the same
    // transaction. The test makes a log insert and a look-up fail, then registers a whole batch to
    // prove that the connection still works.
    slips::tLogBoleto log;
    log.sequencial_ttulo_receber = 4801;
    log.resultado = QString(40, QLatin1Char('x'));  // longer than the column: the insert fails
    EXPECT_NO_THROW(slips::GravaLogPlugBoleto(log));
    // A title key the look-up cannot compare fails that statement only.
    Query t;
    // The text 'x' stands where a numeric title key belongs, so the look-up for the placeholder
    // fails and <numero nota> stays in the message as it was.
    t.SetSql(QStringLiteral("SELECT 'x' AS sequencial_titulo_receber, 0 AS desconto_abatimento, 0 AS valor_multa, 0 AS dias_protesto"));
    t.Open();
    observacao.SetSql(QStringLiteral("SELECT CAST('Nota <numero nota>.' AS varchar(200)) AS observacao_boleto"));
    const ordered_json doc = ordered_json::parse(slips::MontaJSONTitulos(&t, slips::MapaCamposBoleto(), &observacao).toStdString());
    EXPECT_EQ(doc[0]["TituloMensagem01"], "Nota <numero nota>.");
    fake.responde([](const FakePlugBoleto::Pedido&) { return Resposta{200, sucesso("ID")}; });
    abreTitulos();
    QTextEdit memo;
    EXPECT_NO_THROW(inclui(&memo));
    EXPECT_EQ(id(4803), "ID/PM");
    // Three rows, one for each registered title: the oversized log entry from the start left none.
    EXPECT_EQ(logs().size(), 3u);
}

// --- PDFs ---

class PlugBoletoPDF : public PlugBoleto {
protected:
    void SetUp() override {
        PlugBoleto::SetUp();
        // Title 4801 stays without an identifier, so batches opened with abreTitulos also contain
        // one title that must be passed over.
        executaSql("UPDATE velmo_fin.titulo_receber SET id_integracao_plugboleto = 'ID' || sequencial_titulo_receber"
                   " WHERE sequencial_titulo_receber > 4801");
        respondePdf(R"({"_dados":[{"idintegracao":"X","situacao":"SALVO"}]})", R"({"_dados":{"protocolo":"P7"}})");
    }
    // Scripts the three steps of a PDF: state query, print request, download. The lambda copies
    // its arguments because it runs long after this call returns. The download path is fixed to
    // P7, so a print answer with another protocol would end in the 404.
    void respondePdf(std::string consulta, std::string impressao, int statusImpressao = 200) {
        fake.responde([=](const FakePlugBoleto::Pedido& p) {
            if (p.method == "GET" && p.path == "/api/v1/boletos") return Resposta{200, consulta};
            if (p.path == "/api/v1/boletos/impressao/lote") return Resposta{statusImpressao, impressao};
            if (p.path == "/api/v1/boletos/impressao/lote/P7") return Resposta{200, "%PDF-1.4 boleto", "application/pdf"};
            return Resposta{404, "?"};
        });
    }
    // One entry per stored PDF, in insertion order, as
    // title:file:origem:justificativa:valor:content. NULL fields read as empty, so a row with just
    // a name and content gives "4802:antigo.pdf::::x". string_agg yields NULL over no rows, which
    // the outer coalesce turns into an empty string.
    std::string gravados() {
        return valorSql("SELECT coalesce(string_agg(sequencial_titulo_receber || ':' || nome_arquivo || ':' || coalesce(origem, '') || ':' || "
                        "coalesce(justificativa, '') || ':' || coalesce(CAST(valor_boleto AS text), '') || ':' || convert_from(boleto_impresso, 'UTF8'), ',' "
                        "ORDER BY id_titulo_receber_boleto), '') FROM velmo_fin.titulo_receber_boleto");
    }
    std::vector<std::string> caminhos() {
        std::vector<std::string> r;
        // target includes the query string, unlike path, so the identifiers asked for are part of
        // the comparison.
        for (auto& p : fake.pedidos()) r.push_back(p.method + " " + p.target);
        return r;
    }
};

TEST_F(PlugBoletoPDF, ThroughTheEDocPanelsAStoredTitleGetsNoNewRowAndTheNextIsStored) {
    // Title 4802 already has a PDF. It still goes through all three requests and is logged, but
    // through E-DOC no second row is added for it.
    executaSql("INSERT INTO velmo_fin.titulo_receber_boleto (sequencial_titulo_receber, nome_arquivo, boleto_impresso)"
               " VALUES (4802, 'antigo.pdf', 'x')");
    abreTitulos();
    const QDateTime antes = rtl::Now();
    slips::GeraPDFBoletoPlugBoleto(&titulos, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QStringLiteral("envio"));
    EXPECT_TRUE(titulos.Eof());
    // The title without an identifier asks nothing.
    EXPECT_EQ(caminhos(), (std::vector<std::string>{"GET /api/v1/boletos?IdIntegracao=ID4802", "POST /api/v1/boletos/impressao/lote",
                                                    "GET /api/v1/boletos/impressao/lote/P7", "GET /api/v1/boletos?IdIntegracao=ID4803",
                                                    "POST /api/v1/boletos/impressao/lote", "GET /api/v1/boletos/impressao/lote/P7"}));
    EXPECT_EQ(ordered_json::parse(fake.pedidos()[1].body)["Boletos"], ordered_json::array({"ID4802"}));
    EXPECT_EQ(gravados(), "4802:antigo.pdf::::x,4803:pb_17-12-2026_ID4803.pdf:A:envio:300.00:%PDF-1.4 boleto");
    EXPECT_EQ(logs().size(), 2u);
    // The first 13 characters are exactly "4802|Sucesso|", which leaves the message and the answer
    // out of the check.
    EXPECT_EQ(logs()[0].substr(0, 13), "4802|Sucesso|");
    // The pause before each download is the clock's, not a real wait.
    EXPECT_EQ(antes.msecsTo(rtl::Now()), 200);
}

TEST_F(PlugBoletoPDF, TheCallingContextAndTheOriginDecideWhatIsStored) {
    // In the TITULOS_RECEBER context, origin FINANCEIRO stores origem M with the justification,
    // while another origin stores the PDF with both left empty. An unknown context stores nothing.
    struct Caso {
        const char *origem, *contexto;
        std::string gravados;
    } casos[] = {
        {"FINANCEIRO", "TITULOS_RECEBER", "4802:pb_17-12-2026_ID4802.pdf:M:j:200.00:%PDF-1.4 boleto,4803:pb_17-12-2026_ID4803.pdf:M:j:300.00:%PDF-1.4 boleto"},
        {"OUTRA", "TITULOS_RECEBER", "4802:pb_17-12-2026_ID4802.pdf:::200.00:%PDF-1.4 boleto,4803:pb_17-12-2026_ID4803.pdf:::300.00:%PDF-1.4 boleto"},
        {"FINANCEIRO", "OUTRO", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.contexto);
        executaSql("DELETE FROM velmo_fin.titulo_receber_boleto");
        abreTitulos();
        slips::GeraPDFBoletoPlugBoleto(&titulos, QString::fromLatin1(c.origem), QString::fromLatin1(c.contexto), QStringLiteral("j"));
        EXPECT_EQ(gravados(), c.gravados);
    }
    // The receivable screens keep every generation.
    for (int i = 0; i < 2; ++i) {
        // The last case above emptied the table and stored nothing, so the count of 2 comes from
        // these two runs alone.
        abreTitulos();
        slips::GeraPDFBoletoPlugBoleto(&titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), QString());
    }
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 4803"), "2");
}

TEST_F(PlugBoletoPDF, AnEmptyStateQueryLogsSuccessAndAProcessingSlipIsStillDownloaded) {
    respondePdf(R"({"_dados":[]})", "");
    abreTitulos();
    slips::GeraPDFBoletoPlugBoleto(&titulos, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
    // Two requests are the state queries of 4802 and 4803. An empty list ends the work on a title
    // before any print is asked for, yet it is logged as Sucesso without a message.
    EXPECT_EQ(fake.pedidos().size(), 2u);
    EXPECT_EQ(gravados(), "");
    EXPECT_EQ(logs()[0], R"(4802|Sucesso||{"_dados":[]})");

    // Clears the first run's rows so that logs()[0] below belongs to the second.
    executaSql("DELETE FROM velmo_fin.historico_plugboleto");
    // A customer's name holding the word is no failure.
    const std::string processando = R"({"_dados":{"protocolo":"P7","situacao":"PROCESSANDO","pagador":"FALHAS LTDA"}})";
    respondePdf(R"({"_dados":[{"idintegracao":"X","situacao":"SALVO"}]})", processando);
    abreTitulos();
    slips::GeraPDFBoletoPlugBoleto(&titulos, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
    EXPECT_EQ(logs()[0], "4802|Sucesso|Impressão em processamento|" + processando);
    EXPECT_EQ(id(4802), "ID4802/");
    EXPECT_EQ(gravados().substr(0, 5), "4802:");
}

TEST_F(PlugBoletoPDF, ASingleRowAtItsEndProcessesNothingAndAMissingDataObjectStopsTheBatch) {
    titulos.SetSql(QStringLiteral("SELECT 4802 AS sequencial_titulo_receber, 'ID4802' AS id_integracao_plugboleto, 200 AS valor"));
    titulos.Open();
    // Moves past the single row, so the data set is at its end when the batch starts. No request
    // may follow from that position.
    titulos.Next();
    slips::GeraPDFBoletoPlugBoleto(&titulos, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
    EXPECT_TRUE(fake.pedidos().empty());

    // The protocol is present but outside _dados, so the print answer is refused although the
    // number could be found.
    respondePdf(R"({"_dados":[{"situacao":"SALVO"}]})", R"({"protocolo":"P7"})");
    abreTitulos();
    try {
        slips::GeraPDFBoletoPlugBoleto(&titulos, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Atenção boleto não processado! Objeto _dados não encontrado"));
    }
    // A single row shows that the error is logged before it is raised and that 4803 was never
    // reached.
    EXPECT_EQ(logs(), (std::vector<std::string>{"4802|Erro|Atenção boleto não processado! Objeto _dados não encontrado|{\"protocolo\":\"P7\"}"}));
    EXPECT_EQ(gravados(), "");
}

TEST_F(PlugBoletoPDF, AFailedSlipIsDiscardedAndItsTitleUnlinked) {
    // The discard always goes over TLS: the slip API of this stand-in speaks only that.
    fakes::FakeSoap servico(fakes::FakeSoap::Mode::Https);
    qputenv("VELMO_CA_FILE", fakes::FakeSoap::caFile().c_str());
    qputenv("VELMO_PLUGBOLETO_API_HOMOLOGACAO", servico.base().c_str());
    servico.route("/api/v1/boletos", "", {200, R"({"_dados":[{"idintegracao":"ID4802","situacao":"SALVO"}]})", 0, "application/json"});
    // The situation FALHA leads to the discard request instead of a download, so the server sees
    // three requests: state, print, discard.
    servico.route("/api/v1/boletos/impressao/lote", "", {200, R"({"_dados":{"situacao":"FALHA"}})", 0, "application/json"});
    servico.route("/api/v1/boletos/descarta/lote", "", {200, R"({"_status":"sucesso"})", 0, "application/json"});
    script.Expect("MessageDlg", "Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.", int(platform::ui::mbOK));
    abreTitulos();
    try {
        slips::GeraPDFBoletoPlugBoleto(&titulos, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        // The dialog has already told the user what happened, and the exception that stops the
        // batch carries an empty message.
        EXPECT_EQ(e.message(), QString());
    }
    const auto r = servico.requests();
    ASSERT_EQ(r.size(), 3u);
    // The discard body is a bare JSON array of identifiers, unlike the print request, which puts
    // them under "Boletos".
    EXPECT_EQ(r[2].method + " " + r[2].path + " " + r[2].body, R"(POST /api/v1/boletos/descarta/lote ["ID4802"])");
    EXPECT_EQ(id(4802), "<null>/");
    EXPECT_EQ(id(4803), "ID4803/") << "the titles after it are not processed";
    EXPECT_EQ(logs(), (std::vector<std::string>{"4802|Erro||"}));
    EXPECT_EQ(gravados(), "");
}

TEST_F(PlugBoletoPDF, PrintingABatchWritesTheTemporaryFileAndPrintsExactlyIt) {
    const QString arquivo = platform::os::tempFolder() + QStringLiteral("QUORVANEPlugBoleto.pdf");
    {
        // The old file is longer than the new PDF on purpose: if the print overwrote it without
        // truncating, the old tail would remain and the exact comparison below would fail.
        QFile velho(arquivo);
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        velho.write("velho e mais comprido que o novo");
    }
    respondePdf(R"({"_dados":[{"idintegracao":"ID4802","situacao":"SALVO"},{"idintegracao":"ID4803","situacao":"FALHA"}]})",
                R"({"_dados":{"protocolo":"P7"}})");
    std::vector<QStringList> chamadas;
    const platform::os::Launcher antes = platform::os::launcher();
    // The launcher is shared by the whole process. The replacement records program and arguments
    // and reports success, so no real print job starts. It is put back right after the call,
    // before any ASSERT can leave the test early.
    platform::os::launcher() = [&](const QString& p, const QStringList& a) {
        chamadas.push_back(QStringList{p} + a);
        return true;
    };
    abreTitulos();
    // The empty folder argument makes the file land in the temporary folder.
    slips::ImprimeBoletosPlugBoleto(&titulos, QStringLiteral("Print"), nullptr, QString());
    platform::os::launcher() = antes;
    // Unlike the PDF storage, which works title by title, the print asks for both identifiers in
    // one query, separated by a comma, and makes one print request for the batch.
    EXPECT_EQ(caminhos(), (std::vector<std::string>{"GET /api/v1/boletos?IdIntegracao=ID4802,ID4803", "POST /api/v1/boletos/impressao/lote",
                                                    "GET /api/v1/boletos/impressao/lote/P7"}));
    // ID4803 is printed too, although the state query reported it as FALHA.
    EXPECT_EQ(ordered_json::parse(fake.pedidos()[1].body)["Boletos"], ordered_json::array({"ID4802", "ID4803"}));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.4 boleto"));
    // One call with one file. The "--" ends the options of lp, so the path cannot be taken for
    // one.
    EXPECT_EQ(chamadas, (std::vector<QStringList>{{"lp", "--", QFileInfo(arquivo).absoluteFilePath()}}));
    EXPECT_TRUE(logs().empty());
}

TEST_F(PlugBoletoPDF, ARefusalOfThePrintIsWarnedAndAbortsTheAction) {
    respondePdf(R"({"_dados":[{"idintegracao":"ID4802","situacao":"SALVO"}]})", "erro interno", 500);
    script.Expect("MessageDlg", "Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. ", int(platform::ui::mbOK));
    // The process id keeps runs at the same time apart. The trailing slash is needed because the
    // file name is appended directly to the folder.
    const QString pasta = QDir::tempPath() + QStringLiteral("/velmo-plugboleto-%1/").arg(QCoreApplication::applicationPid());
    QDir().mkpath(pasta);
    abreTitulos();
    QTextEdit memo;
    // Even with a memo this refusal is shown as a dialog, and EAbort then ends the action.
    EXPECT_THROW(slips::ImprimeBoletosPlugBoleto(&titulos, QStringLiteral("Print"), &memo, pasta), rtl::EAbort);
    // The refusal comes before the download, so no PDF may be left in the folder.
    EXPECT_FALSE(QFile::exists(pasta + QStringLiteral("QUORVANEPlugBoleto.pdf")));
    QDir(pasta).removeRecursively();
}

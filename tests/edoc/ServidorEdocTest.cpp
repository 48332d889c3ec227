// The document server's client: the company's parameters and their checks, the login cookie as
// the fake server receives it, form encoding, error answers and time-outs against the fake
// document server on 127.0.0.1.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QUrl>

#include <chrono>
#include <thread>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocServidor.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"
#include "billing/FaturamentoTeste.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"

using edoc::TClienteServidorEdoc;
using fakes::FakeServidorEdoc;

namespace {

// Turns plus signs into spaces before percent-decoding. The other order would also turn a real
// plus, which travels as %2B, into a space.
QString decodifica(const std::string& s) {
    return QUrl::fromPercentEncoding(QByteArray::fromStdString(s).replace('+', ' '));
}

// Returns the text of the exception that f throws, or a marker text when it throws nothing, so a
// comparison with an expected message fails readably if the call succeeds. Anything not derived
// from std::exception passes through to the test runner.
QString erroDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<nenhum erro>");
}

// Gives a test a fresh fake server and a parameters row for company 1 that points at it with the
// login the server expects. A test that wants a bad configuration alters that row after SetUp and
// loads its own client or panel.
class ServidorEdoc : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // Read from the database instead of written here, so the login the server expects follows
        // whatever company 1 holds. Kept in the fixture because the cookie test compares against
        // it.
        cnpj = valorSql("SELECT velmo.so_numero(cgc) FROM velmo_fis.empresa WHERE codigo_empresa = 1");
        // The server must exist before parametros() runs, because the row stores the port the
        // server reports. The password holds an at sign and a space on purpose: the cookie test
        // checks that both arrive unencoded.
        servidor = std::make_unique<FakeServidorEdoc>(FakeServidorEdoc::Login{cnpj, "VALE", "fatura", "s3nh@ X"});
        parametros();
        // Message boxes opened during a test are answered by this script and recorded in
        // script.shown, so no test waits for a user.
        platform::ui::DialogService::Instance().SetScript(&script);
    }
    // Inserts the row or resets its six connection columns to good values. Loops call it again at
    // the start of a case to undo what the previous case damaged; otherwise a second case would
    // have two bad columns and could report the wrong one.
    void parametros() {
        executaSql("INSERT INTO velmo_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha,"
                   " edoc_delimitador) VALUES (1, '127.0.0.1', " + std::to_string(servidor->porta()) +
                   ", 'VALE', 'fatura', 's3nh@ X', '|') ON CONFLICT (codigo_empresa) DO UPDATE SET"
                   " edoc_host = EXCLUDED.edoc_host, edoc_porta = EXCLUDED.edoc_porta, edoc_grupo = EXCLUDED.edoc_grupo,"
                   " edoc_usuario = EXCLUDED.edoc_usuario, edoc_senha = EXCLUDED.edoc_senha, edoc_delimitador = EXCLUDED.edoc_delimitador");
    }
    // Registers a route that answers 200 with "OK|" followed by the request body. A GET without a
    // body therefore gets exactly "OK|".
    void eco(const char* metodo, const char* caminho) {
        servidor->caminho(metodo, caminho, [](const FakeServidorEdoc::Pedido& p) {
            return FakeServidorEdoc::Resposta{200, "OK|" + p.corpo};
        });
    }
    std::string cnpj;
    // Held by pointer so that a test can destroy the server midway and see how the client behaves
    // once nothing listens on the port.
    std::unique_ptr<FakeServidorEdoc> servidor;
};

// For each column in turn, loads a good configuration, blanks that column and loads again. The
// second load must open one error box and leave the client refusing requests by itself, before any
// network traffic.
TEST_F(ServidorEdoc, EachMissingParameterIsShownAndLaterRequestsAreRefused) {
    // Pairs the column set to NULL with the exact text that must appear both in the message box
    // and in the later refusal.
    const struct {
        const char *coluna, *texto;
    } casos[] = {
        {"edoc_host", "Atenção! Host não configurado!"},       {"edoc_porta", "Atenção! Porta não configurada!"},
        {"edoc_grupo", "Atenção! Grupo não configurado!"},     {"edoc_usuario", "Atenção! Usuario não configurado!"},
        {"edoc_senha", "Atenção! Senha não configurada!"},     {"edoc_delimitador", "Atenção! Delimitador não configurado!"},
    };
    eco("GET", "/VoruzizEROVad/nfe/status");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        parametros();
        edoc::TF_eDoc painel;
        painel.vCodigoEmpresa = 1;
        // The first load has to succeed. Only then does an empty ServerURL after the second load
        // show that a failed load discards the earlier login.
        painel.carregarParametrosEdoc(QVariant());
        ASSERT_TRUE(painel.servidor.carregado());
        executaSql(std::string("UPDATE velmo_nfe.parametros SET ") + c.coluna + " = NULL WHERE codigo_empresa = 1");
        // Queued before the load because the box opens inside carregarParametrosEdoc.
        script.Expect(QStringLiteral("MessageBox"), QString(), platform::ui::IDOK);
        painel.carregarParametrosEdoc(QVariant());
        ASSERT_EQ(script.shown.size(), 1u);
        // The box shows a fixed introduction, a carriage return and then the text for the missing
        // column.
        EXPECT_EQ(script.shown[0].text,
                  QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r") +
                      QString::fromUtf8(c.texto));
        EXPECT_EQ(script.shown[0].icon, QStringLiteral("error"));
        // The previous login is gone: nothing leaves, and the refusal names the missing value.
        EXPECT_TRUE(painel.servidor.ServerURL.isEmpty());
        // Empties the list of recorded requests, so the check two lines below speaks only of the
        // call made in between.
        servidor->limpa();
        EXPECT_EQ(erroDe([&] { painel.servidor.get(QStringLiteral("/VoruzizEROVad/nfe/status")); }), QString::fromUtf8(c.texto));
        EXPECT_TRUE(servidor->pedidos().empty());
        // The next case again expects exactly one recorded box, so this one must not be left in
        // the list.
        script.shown.clear();
    }
}

// The cookie joins its values with ampersands and equals signs and ends in a semicolon, so a value
// holding one of these could alter another field. A carriage return and line feed could begin a
// new header line. carregar must refuse such values.
TEST_F(ServidorEdoc, LoginValuesThatWouldBreakTheCookieAreRefusedByName) {
    // Column to damage, value to store, and the field name that the error must mention.
    const struct {
        const char *coluna, *valor, *nome;
    } casos[] = {{"edoc_usuario", "fatura;x=1", "Usuario"}, {"edoc_grupo", "VALE&admin", "Grupo"},
                 {"edoc_senha", "a\r\nX-Outro: 1", "Senha"}, {"edoc_usuario", "a=b", "Usuario"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        parametros();
        // Dollar quoting stores the value as it stands, including the CR LF pair of the third
        // case. It works as long as a value holds no double dollar itself.
        executaSql(std::string("UPDATE velmo_nfe.parametros SET ") + c.coluna + " = $$" + c.valor + "$$ WHERE codigo_empresa = 1");
        TClienteServidorEdoc cliente;
        // carregar reports a refusal through its returned text and not by throwing; an empty
        // string means success, as the later tests assert.
        const QString erro = cliente.carregar(1, QVariant());
        EXPECT_TRUE(erro.contains(QString::fromLatin1(c.nome) + QStringLiteral(" do eDoc"))) << erro.toStdString();
        // The message names the field but must not quote the fixture's password.
        EXPECT_FALSE(erro.contains(QLatin1String("s3nh@")));
        EXPECT_FALSE(cliente.carregado());
    }
}

// Sends one GET and two kinds of POST, then reads back what the server recorded: the same cookie
// on the three requests, a form whose value the caller encoded, and a mail body that is encoded as
// a whole.
TEST_F(ServidorEdoc, CookieAndFormsReachTheServerAsSent) {
    eco("POST", "/VoruzizEROVad/nfe/envia");
    eco("POST", "/VoruzizEROVad/nfe/email");
    eco("GET", "/VoruzizEROVad/nfe/status");
    TClienteServidorEdoc cliente;
    ASSERT_EQ(cliente.carregar(1, QVariant()), QString());
    EXPECT_EQ(cliente.ServerURL, QString::fromStdString(servidor->base()));
    EXPECT_EQ(cliente.delimitador, QStringLiteral("|"));
    EXPECT_EQ(cliente.get(QStringLiteral("/VoruzizEROVad/nfe/status")), QStringLiteral("OK|"));

    // Mixes form separators, a CR LF pair, a lone line feed, accented letters and punctuation that
    // stays unencoded, so the round trip covers the ways a character can be treated.
    const QString texto = QStringLiteral("a b=c&d|e/f:g\r\nh\né ação !$'()*-.@_ Zz09");
    // A space becomes a plus, separators and line ends become percent codes, and é becomes its two
    // UTF-8 bytes, %C3%A9. The marks from the exclamation mark to the underscore stay as they are.
    EXPECT_EQ(TClienteServidorEdoc::codifica(QStringLiteral(" =&|/:\r\né!$'()*-.@_")),
              QStringLiteral("+%3D%26%7C%2F%3A%0D%0A%C3%A9!$'()*-.@_"));
    // With post the caller encodes the value and leaves the field name and its equals sign plain.
    cliente.post(QStringLiteral("/VoruzizEROVad/nfe/envia"), {QStringLiteral("arquivo=") + TClienteServidorEdoc::codifica(texto)});
    const QStringList email = {QStringLiteral("EmailDestinatario=a@b.com"), QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : 12"),
                               QStringLiteral("Texto=Segue & anexo=1")};
    // postInteiro takes unencoded fields. They arrive joined by CR LF and encoded together, so the
    // ampersand inside the Texto field cannot be read as the start of another field.
    cliente.postInteiro(QStringLiteral("/VoruzizEROVad/nfe/email"), email);

    const auto pedidos = servidor->pedidos();
    ASSERT_EQ(pedidos.size(), 3u);
    // The values stand in the cookie unencoded, the space and at sign of the password included,
    // with a closing semicolon.
    const std::string cookie = "VoruzizEROVad=cnpj=" + cnpj + "&grupo=VALE&usuario=fatura&senha=s3nh@ X;";
    for (const auto& p : pedidos) {
        EXPECT_EQ(p.cookie, cookie);
        EXPECT_TRUE(p.loginAceito);
    }
    // Searching backwards from position 0 is a starts-with test. The prefix "arquivo=" is 8
    // characters long, which is why decoding starts at 8.
    ASSERT_EQ(pedidos[1].corpo.rfind("arquivo=", 0), 0u);
    EXPECT_EQ(decodifica(pedidos[1].corpo.substr(8)), texto);
    // A plain ampersand in the body would mean that the fields were sent as separate form values;
    // here the one in the text must travel encoded.
    EXPECT_EQ(pedidos[2].corpo.find('&'), std::string::npos);
    EXPECT_EQ(decodifica(pedidos[2].corpo).split(QStringLiteral("\r\n")), email);
    // Another company's tax number (a CT-e issuer) goes in the cookie instead.
    ASSERT_EQ(cliente.carregar(1, QStringLiteral("11222333000181")), QString());
    servidor->limpa();
    // The fake server expects company 1's number, so it answers this login with 403, and the
    // client must turn that status into an exception that mentions it.
    EXPECT_TRUE(erroDe([&] { cliente.get(QStringLiteral("/VoruzizEROVad/nfe/status")); }).contains(QLatin1String("403")));
    // The refused request is still recorded. It sits at index 0 because the list was emptied just
    // before.
    EXPECT_EQ(servidor->pedidos().at(0).cookie, "VoruzizEROVad=cnpj=11222333000181&grupo=VALE&usuario=fatura&senha=s3nh@ X;");
}

// Checks the two ways to detect an error answer: a static test that returns true or false, and
// validaException, which throws. They must agree on the same text.
TEST_F(ServidorEdoc, ErrorAnswers) {
    TClienteServidorEdoc cliente;
    ASSERT_EQ(cliente.carregar(1, QVariant()), QString());
    // A null erro marks an answer that is no error. With three fields the message is the second, a
    // space and the third. With fewer the name is empty but the space remains, so "EXCEPTION|sem
    // nome" gives " sem nome". Case does not matter, and the word also counts in the middle of a
    // sentence, where the whole answer becomes the message.
    const struct {
        const char *resposta, *erro;
    } casos[] = {
        {"EXCEPTION|EManagerNFe|Nota não encontrada", "EManagerNFe Nota não encontrada"},
        {"exception|EArgumento|falta chave", "EArgumento falta chave"},
        {"Erro: Exception na conversão", " Erro: Exception na conversão"},
        {"EXCEPTION|sem nome", " sem nome"},
        {"141260000054321|100|Autorizado", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        const QString r = QString::fromUtf8(c.resposta);
        EXPECT_EQ(TClienteServidorEdoc::validaExceptionSemRetornarExcecao(r), c.erro != nullptr);
        if (c.erro) EXPECT_EQ(erroDe([&] { cliente.validaException(r); }), QString::fromUtf8(c.erro));
        else EXPECT_NO_THROW(cliente.validaException(r));
    }
}

// Queries and sends have separate time limits, set here to 800 and 4000 ms. The delays of the two
// routes are chosen so that using the wrong limit for either would make the test fail.
TEST_F(ServidorEdoc, AStoppedOrSilentServerFailsWithinTheTimeOut) {
    qputenv("VELMO_EDOC_TIMEOUT_MS", "800");
    qputenv("VELMO_EDOC_ENVIO_TIMEOUT_MS", "4000");
    // Sleeps 2500 ms, well beyond the query limit of 800 ms, so the client must give up before
    // this answer is ready.
    servidor->caminho("GET", "/VoruzizEROVad/nfe/status", [](const FakeServidorEdoc::Pedido&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        return FakeServidorEdoc::Resposta{200, "tarde"};
    });
    // Sleeps 1000 ms: too long for the query limit, short enough for the send limit. The post
    // below can therefore succeed only if it uses the longer one.
    servidor->caminho("POST", "/VoruzizEROVad/nfe/envia", [](const FakeServidorEdoc::Pedido&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        return FakeServidorEdoc::Resposta{200, "lote|1"};
    });
    TClienteServidorEdoc cliente;
    ASSERT_EQ(cliente.carregar(1, QVariant()), QString());
    QElapsedTimer t;
    t.start();
    const QString erro = erroDe([&] { cliente.get(QStringLiteral("/VoruzizEROVad/nfe/status")); });
    // The bound lies between the 800 ms limit and the 2500 ms delay. It leaves room for a slow
    // machine and still shows that the client did not wait for the answer.
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha na comunicação com o Manager eDoc"))) << erro.toStdString();
    EXPECT_FALSE(erro.contains(QLatin1String("s3nh@")));
    // A send waits for the authority longer than a query.
    EXPECT_EQ(cliente.post(QStringLiteral("/VoruzizEROVad/nfe/envia"), {QStringLiteral("arquivo=x")}), QStringLiteral("lote|1"));
    // Destroying the server leaves the client with a loaded address where nothing answers. A
    // stopped server must produce the same opening text as a silent one.
    servidor.reset();
    const QString parado = erroDe([&] { cliente.get(QStringLiteral("/VoruzizEROVad/nfe/status")); });
    EXPECT_TRUE(parado.startsWith(QStringLiteral("Falha na comunicação com o Manager eDoc"))) << parado.toStdString();
    // The environment belongs to the whole process, so values left behind would shorten the limits
    // of tests that run later.
    qunsetenv("VELMO_EDOC_TIMEOUT_MS");
    qunsetenv("VELMO_EDOC_ENVIO_TIMEOUT_MS");
}

// 44 digits: model at 21-22, emission form at 35.
QString chave(const char* modelo, char forma) {
    // The base has 43 digits; the final 7 added on return completes the 44. It is a fixed mark and
    // not calculated from the others, and a later test reads it back as digitoChaveAcesso.
    QString c = QStringLiteral("4126121234567800019500000000000120000000123");
    // Positions count from 0 here, so 20 and 21 are digits 21 and 22, and index 34 below is digit
    // 35.
    c.replace(20, 2, QString::fromLatin1(modelo));
    c[34] = QChar::fromLatin1(forma);
    return c + u'7';
}

// Builds an answer line with eleven fixed positions: protocol, key, return code 100, reason,
// situation, then among others the mail address in field 7, the date in field 9 and the number in
// field 10. The line ends with a delimiter before resto, so resto starts at field 12 and may hold
// further delimiters of its own.
QString linha(const QString& chaveAcesso, const char* situacao, const char* motivo, const QString& resto = {}) {
    return QStringLiteral("141260000054321|") + chaveAcesso + QStringLiteral("|100|") + QString::fromUtf8(motivo) + u'|' +
           QString::fromLatin1(situacao) + QStringLiteral("|1|a@b.com||2026-12-19|12|1|") + resto;
}

// Checks how lerRetornoConsulta turns an answer line into a record: first the situation letter,
// which depends on situation, reason, key and tab together, then the position of the single
// fields.
TEST_F(ServidorEdoc, AnswerLinesBecomeRecords) {
    // The keys differ only in model and emission form. Form 4 on model 55 moves a rejection to
    // processing, while the same form on model 57, read for the CT-e tab, does not.
    const QString k55 = chave("55", '1'), kEpec = chave("55", '4'), k57 = chave("57", '4');
    // A plain rejection returns the document to D, for editing. It becomes P when the reason hints
    // that the document may already be authorised, duplicated or in a batch. The reason can also
    // overrule an authorisation, as "uso indevido" does. The tab matters too: "posterior a
    // data/hora" gives P for MDF-e and D elsewhere. REGISTRADA is kept as text, and for NFS-e the
    // description is the letter itself.
    const struct {
        const char* nome;
        QString linha;
        edoc::TAbaRetorno aba;
        const char *situacao, *descricao;
    } casos[] = {
        {"authorised", linha(k55, "AUTORIZADA", "Autorizado o uso"), edoc::TAbaRetorno::Outra, "A", "Autorizada"},
        {"cancelled", linha(k55, "cancelada", "Cancelamento"), edoc::TAbaRetorno::Outra, "C", "Cancelada"},
        {"denied", linha(k55, "DENEGADA", "Uso denegado"), edoc::TAbaRetorno::Outra, "G", "Denegada"},
        {"closed", linha(k55, "ENCERRADA", "Encerrado"), edoc::TAbaRetorno::MDFe, "E", "Encerrada"},
        {"rejected", linha(k55, "REJEITADA", "Rejeição: CNPJ"), edoc::TAbaRetorno::Outra, "D", "Digitação"},
        {"voided", linha(k55, "INUTILIZADA", "Inutilizada"), edoc::TAbaRetorno::Outra, "D", "Digitação"},
        {"rejected but authorised", linha(k55, "REJEITADA", "Ja AUTORIZADO"), edoc::TAbaRetorno::Outra, "P", "Processamento"},
        {"rejected with EPEC blank mark", linha(k55, "REJEITADA", "evento EPEC recebido"), edoc::TAbaRetorno::Outra, "P", "Processamento"},
        {"rejected with form 4", linha(kEpec, "REJEITADA", "Rejeição"), edoc::TAbaRetorno::Outra, "P", "Processamento"},
        {"form 4 of a CT-e is no EPEC", linha(k57, "REJEITADA", "Rejeição"), edoc::TAbaRetorno::CTe, "D", "Digitação"},
        {"received, authorised", linha(k55, "RECEBIDA", "AUTORIZADO"), edoc::TAbaRetorno::Outra, "P", "Processamento"},
        {"registered kept", linha(k55, "REGISTRADA", "Registrada"), edoc::TAbaRetorno::Outra, "REGISTRADA", "REGISTRADA"},
        {"improper", linha(k55, "AUTORIZADA", "uso indevido"), edoc::TAbaRetorno::Outra, "P", "Processamento"},
        {"CT-e authorised", linha(k55, "REJEITADA", "Existe CT-e ja autorizado"), edoc::TAbaRetorno::Outra, "P", "Processamento"},
        {"batch", linha(k55, "REJEITADA", "Lote em processamento"), edoc::TAbaRetorno::Outra, "P", "Processamento"},
        {"duplicity", linha(k55, "REJEITADA", "Rejeição: duplicidade de NF-e"), edoc::TAbaRetorno::Outra, "P", "Processamento"},
        {"later date on MDF-e", linha(k55, "REJEITADA", "posterior a data/hora"), edoc::TAbaRetorno::MDFe, "P", "Processamento"},
        {"later date elsewhere", linha(k55, "REJEITADA", "posterior a data/hora"), edoc::TAbaRetorno::Outra, "D", "Digitação"},
        {"NFS-e description", linha(k55, "AUTORIZADA", "ok"), edoc::TAbaRetorno::NFSe, "A", "A"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const TRetornoManager r = edoc::lerRetornoConsulta(c.linha, 7, QStringLiteral("|"), c.aba);
        EXPECT_EQ(r.situacao, QString::fromUtf8(c.situacao));
        EXPECT_EQ(r.descricaoSituacao, QString::fromUtf8(c.descricao));
        // The document id is not in the line; it is the second argument and must pass through
        // unchanged.
        EXPECT_EQ(r.id_documento, 7);
    }
    // The tab is left to its default here. The "9|" puts 9 in field 12, read below as the
    // cancellation protocol, and leaves field 13 empty, so no recipient XML results.
    const TRetornoManager r = edoc::lerRetornoConsulta(linha(k55, "AUTORIZADA", "Autorizado", QStringLiteral("9|")), 3, QStringLiteral("|"));
    EXPECT_EQ(r.protocolo, QStringLiteral("141260000054321"));
    EXPECT_EQ(r.chaveAcesso, k55);
    // The last digit of the key is also given on its own.
    EXPECT_EQ(r.digitoChaveAcesso, QStringLiteral("7"));
    EXPECT_EQ(r.modeloDocumento, QStringLiteral("55"));
    EXPECT_EQ(r.formaEmissao, QStringLiteral("1"));
    EXPECT_EQ(r.destinatariosEmail, QStringLiteral("a@b.com"));
    EXPECT_EQ(r.numero_documento, QStringLiteral("12"));
    EXPECT_EQ(r.serie_documento, QStringLiteral("1"));
    EXPECT_EQ(r.protocoloCancelamento, QStringLiteral("9"));
    EXPECT_TRUE(r.xmlDestinatario.isEmpty());
    // The XML after field 12: nine characters dropped, cut after its closing tag.
    const QString xml = QStringLiteral("<nfeProc versao=\"4.00\"><NFe/></nfeProc>");
    // Field 12 is empty, so the XML text begins in field 13. "XMLDEST: " is the nine characters
    // dropped, and "lixo" follows the closing tag directly, so splitting at the delimiter alone
    // would leave it attached.
    const TRetornoManager comXml =
        edoc::lerRetornoConsulta(linha(k55, "AUTORIZADA", "ok", QStringLiteral("|XMLDEST: ") + xml + QStringLiteral("lixo|x")), 3,
                                 QStringLiteral("|"));
    EXPECT_EQ(comXml.xmlDestinatario, xml);
    // On the MDF-e tab fields 13 and 14 hold the closing date and closing protocol, the place
    // where the previous case had XML. The tab must therefore be passed for them to be read this
    // way.
    const TRetornoManager mdfe = edoc::lerRetornoConsulta(linha(k55, "ENCERRADA", "ok", QStringLiteral("|2026-12-20|PROT9")), 3,
                                                         QStringLiteral("|"), edoc::TAbaRetorno::MDFe);
    EXPECT_EQ(mdfe.dataEncerramento, QStringLiteral("2026-12-20"));
    EXPECT_EQ(mdfe.protocoloEncerramento, QStringLiteral("PROT9"));
    // Another delimiter.
    QString outra = linha(k55, "AUTORIZADA", "ok");
    // Changes the delimiters throughout the line, so the reader must use the one it is given and
    // not a fixed bar.
    outra.replace(u'|', u'#');
    EXPECT_EQ(edoc::lerRetornoConsulta(outra, 1, QStringLiteral("#")).situacao, QStringLiteral("A"));
}

// lerRetornoDocumento reads the line of one document and then, depending on the emission mode,
// replaces its return code and description with those of a contingency.
TEST_F(ServidorEdoc, ContingencyMarksOfOneDocument) {
    const QString k = chave("55", '1');
    // FS-DA needs 999 in the reason, while CONTINGENCIA gets code 999 from REGISTRADA alone. DPEC
    // and EPEC take 124 from a received document, EPEC also from a sent one. The last two cases
    // keep the line's own code 100: one lacks the 999, the other has it but is in Normal mode.
    const struct {
        const char* modo;
        QString linha;
        const char *codigo, *descricao;
    } casos[] = {
        {"FS-DA", linha(k, "REGISTRADA", "999 Registrada"), "999", "NFe emitida em Contingência FS-DA"},
        {"CONTINGENCIA", linha(k, "REGISTRADA", "Registrada"), "999", "MDFe emitido em Contingência"},
        {"DPEC", linha(k, "RECEBIDA", "DPEC 124 recebido"), "124", "NFe emitida em Contingência DPEC"},
        {"EPEC", linha(k, "RECEBIDA", "EPEC 124 recebido"), "124", "NFe emitida em Contingência EPEC"},
        {"EPEC", linha(k, "ENVIADA", "EPEC 124 enviado"), "124", "NFe emitida em Contingência EPEC"},
        {"FS-DA", linha(k, "REGISTRADA", "Registrada"), "100", "Registrada"},
        {"Normal", linha(k, "REGISTRADA", "999 Registrada"), "100", "999 Registrada"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha.toStdString());
        const TRetornoManager r = edoc::lerRetornoDocumento(5, k, QString::fromLatin1(c.modo), c.linha, QStringLiteral("|"),
                                                            edoc::TAbaRetorno::Outra);
        EXPECT_EQ(r.codigoRetorno, QString::fromLatin1(c.codigo));
        EXPECT_EQ(r.descricaoRetorno, QString::fromUtf8(c.descricao));
        // Code 100 means that nothing was replaced. Only the replaced records must be in
        // processing and carry the mode as their emission form.
        if (QString::fromLatin1(c.codigo) != QLatin1String("100")) {
            EXPECT_EQ(r.situacao, QStringLiteral("P"));
            EXPECT_EQ(r.descricaoFormaEmissao, QString::fromLatin1(c.modo));
        }
    }
    QString l468 = linha(chave("55", '4'), "REJEITADA", "Rejeição: EPEC pendente");
    // linha() writes code 100 every time, so it is exchanged afterwards. The surrounding
    // delimiters keep the replacement to the code field.
    l468.replace(QStringLiteral("|100|"), QStringLiteral("|468|"));
    // Code 468 keeps the reason from the line and adds advice to wait, after a carriage return.
    // The mode is empty here, so the advice does not depend on it.
    const TRetornoManager r = edoc::lerRetornoDocumento(5, k, QString(), l468, QStringLiteral("|"), edoc::TAbaRetorno::Outra);
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Rejeição: EPEC pendente\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela "
                                                 "Sefaz Nacional e Realize a Trasmissão da NFe Novamente."));
    // With an empty line the function passed last is asked for the record. When it throws, its
    // message must reappear behind the general warning, after a carriage return.
    const QString erro = erroDe([&] {
        edoc::lerRetornoDocumento(5, k, QString(), QString(), QStringLiteral("|"), edoc::TAbaRetorno::Outra,
                                  [](const QString&, std::int64_t) -> TRetornoManager { throw rtl::Exception(QStringLiteral("caiu")); });
    });
    EXPECT_EQ(erro, QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \rcaiu"));
}

// Follows the failure panel through three states: opened by an expired certificate, shown with a
// long message, and closed again. It takes the place of the progress group, so the two must not be
// visible together.
TEST_F(ServidorEdoc, CertificateWarningAndFailurePanel) {
    edoc::TF_eDoc painel;
    // A child widget counts as invisible while its window is hidden, so without this the
    // visibility checks would not tell the two states apart.
    painel.show();
    EXPECT_FALSE(painel.verificarCertificadoVencido(QStringLiteral("Status=107\nServico em operacao")));
    EXPECT_FALSE(painel.pnlStatusComunicacaoManager->isVisible());
    EXPECT_TRUE(painel.GroupBoxProgresso->isVisible());
    const QString resposta = QStringLiteral("EXCEPTION|ECertificado|O certificado vencido em 10/12/2026 14:00:00 para o CNPJ 1234");
    EXPECT_TRUE(painel.verificarCertificadoVencido(resposta));
    // The message takes 43 characters from this position: 22 for "certificado vencido em", a
    // space, 19 for the date and time, and the space after them. The tax number that follows is
    // left out.
    const qsizetype pos = resposta.indexOf(QLatin1String("certificado vencido em"));
    EXPECT_EQ(painel.MemoMensagemFalhaComunicacao->toPlainText(), QStringLiteral("\n\nAtenção! ") + resposta.mid(pos, 43));
    EXPECT_TRUE(painel.pnlStatusComunicacaoManager->isVisible());
    EXPECT_FALSE(painel.GroupBoxProgresso->isVisible());
    EXPECT_FALSE(painel.GroupBoxEdoc->isVisible());
    // Sending is blocked while the failure is shown, but the documents button stays usable.
    EXPECT_FALSE(painel.btnEnvia->isEnabled());
    EXPECT_TRUE(painel.btnDocumentos->isEnabled());
    // A short warning appears in 12 point bold. The 120-character text below must switch to 8
    // point, not bold and aligned left.
    EXPECT_EQ(painel.MemoMensagemFalhaComunicacao->font().pointSize(), 12);
    EXPECT_TRUE(painel.MemoMensagemFalhaComunicacao->font().bold());

    const QString longo(120, u'x');
    painel.exibirFalhaComunicacao(true, longo);
    EXPECT_EQ(painel.MemoMensagemFalhaComunicacao->toPlainText(), longo);
    EXPECT_EQ(painel.MemoMensagemFalhaComunicacao->font().pointSize(), 8);
    EXPECT_FALSE(painel.MemoMensagemFalhaComunicacao->font().bold());
    EXPECT_EQ(painel.MemoMensagemFalhaComunicacao->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // Passing false hides the failure and must bring back both the progress group and the send
    // button.
    painel.exibirFalhaComunicacao(false, QString());
    EXPECT_TRUE(painel.GroupBoxProgresso->isVisible());
    EXPECT_TRUE(painel.btnEnvia->isEnabled());
}

// Checks the text and colour of a result line for each situation, then the extra warning box that
// a country setting adds to the log.
TEST_F(ServidorEdoc, ResultLinesAndColours) {
    edoc::TF_eDoc painel;
    TRetornoManager r;
    r.numero_documento = QStringLiteral("12");
    // The blanks around the code matter: the expected lines have exactly one space before 539 and
    // two after it.
    r.codigoRetorno = QStringLiteral(" 539 ");
    r.descricaoRetorno = QStringLiteral("Duplicidade");
    // The green lines leave out the return code, the red and black ones include it. P is decided
    // by the emission form: EPEC is green like an authorised document, Normal is red like a
    // rejected one. A situation kept as REGISTRADA is black.
    const struct {
        const char *situacao, *forma, *linha, *cor;
    } casos[] = {
        {"A", "", "NFe: 12 : Duplicidade", "#008000"},
        {"C", "", "NFe: 12 : Duplicidade", "#008000"},
        {"P", "EPEC", "NFe: 12 : Duplicidade", "#008000"},
        {"P", "Normal", "NFe: 12 : Código 539  Duplicidade", "#ff0000"},
        {"D", "", "NFe: 12 : Código 539  Duplicidade", "#ff0000"},
        {"REGISTRADA", "", "NFe: 12 : Código 539  Duplicidade", "#000000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        // The comparison is with the whole text of the control, so the line of the previous case
        // has to go first.
        painel.RichProgresso->clear();
        r.situacao = QString::fromLatin1(c.situacao);
        r.descricaoFormaEmissao = QString::fromLatin1(c.forma);
        painel.exibirRetornoDocumento(r, QStringLiteral("NFe"));
        EXPECT_EQ(painel.RichProgresso->toPlainText(), QString::fromUtf8(c.linha));
        // Plain text carries no colour, so the colour is looked up in the HTML of the same
        // document.
        EXPECT_TRUE(painel.RichProgresso->document()->toHtml().contains(QString::fromLatin1(c.cor)));
    }
    // With country code 5860 every line also opens the warning, an empty one does not.
    executaSql("UPDATE velmo.config_velmo SET codigo_pais_empresa = 5860");
    // One box is queued for each of the three texts, in the order in which they are logged below.
    // The empty text gets none, so a fourth box would be unexpected.
    for (const char* linha : {"Enviando...", "Autorizada", "falhou"})
        script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Segue abaixo o erro retornado.\n") + QString::fromLatin1(linha),
                      int(platform::ui::mbOK));
    painel.exibirLog(QStringLiteral("Enviando..."), edoc::clBlack);
    painel.exibirLog(QStringLiteral("Autorizada"), edoc::clGreen);
    painel.exibirLog(QStringLiteral("falhou"), edoc::clRed);
    painel.exibirLog(QString(), edoc::clRed);
    // Four calls, three boxes. The count also covers the result lines shown before the country
    // code was changed, which must have opened none.
    EXPECT_EQ(script.shown.size(), 3u);
}

// Walks through the life of the preference: no row at first, a printer chosen, the row saved on
// closing, and a second panel that starts from it.
TEST_F(ServidorEdoc, PrinterPreferenceOfAUserWithoutRow) {
    // The database user must belong to exactly one employee, known here, so an existing employee
    // with that user name is removed before the insert.
    executaSql("DELETE FROM velmo_rh.funcionario WHERE upper(username) = upper(CURRENT_USER)");
    executaSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, id_entidade) "
               "VALUES (94502, upper(CURRENT_USER), 'Faturista', (SELECT min(id_entidade) FROM velmo_ven.entidade))");
    // An empty table gives the first panel nothing to load, and lets the later query expect
    // exactly one row without a filter.
    executaSql("DELETE FROM velmo.usuario_preferencias");
    // The list has blanks around a name and an empty entry between two semicolons. The combo must
    // show three trimmed names and drop the empty one.
    executaSql("UPDATE velmo_nfe.parametros SET impressoras_edoc = 'Padrão; Laser Expedição ;;Matricial' WHERE codigo_empresa = 1");
    edoc::TF_eDoc painel;
    painel.vCodigoEmpresa = 1;
    painel.carregarParametrosEdoc(QVariant());
    painel.show();
    painel.carregarPreferenciasImpressao();
    EXPECT_FALSE(painel.CheckUtilizaImpressaoEdoc->isChecked());
    EXPECT_FALSE(painel.ComboBoxImpressoras->isVisible());
    // Without the box ticked, no printer name is returned.
    EXPECT_EQ(painel.retornarImpressoraEdoc(), QString());

    // Ticking the box is what makes the printer list visible.
    ASSERT_TRUE(painel.CheckUtilizaImpressaoEdoc->Press());
    ASSERT_TRUE(painel.ComboBoxImpressoras->isVisible());
    EXPECT_EQ(painel.ComboBoxImpressoras->Items(),
              (QStringList{QStringLiteral("Padrão"), QStringLiteral("Laser Expedição"), QStringLiteral("Matricial")}));
    EXPECT_EQ(painel.retornarImpressoraEdoc(), QString());  // the first: the server's own printer
    ASSERT_TRUE(painel.ComboBoxImpressoras->Choose(1));
    EXPECT_EQ(painel.retornarImpressoraEdoc(), QStringLiteral("Laser Expedição"));
    // Closing the panel is what writes the preference, so the query has to come after it.
    painel.Close();
    // Joins four facts into one text: a single row, the flag at 1, the printer's name, and an id
    // not above the sequence's last value. An id taken from elsewhere could exceed it and clash
    // with a later insert.
    EXPECT_EQ(valorSql("SELECT count(*) || '/' || max(utiliza_impressao_edoc) || '/' || max(impressora) || '/' ||"
                       " (max(id_usuario_preferencias) <= (SELECT last_value FROM velmo.sq_usuario_preferencias))"
                       " FROM velmo.usuario_preferencias"),
              "1/1/Laser Expedição/true");

    // Opened again, the saved printer is chosen.
    edoc::TF_eDoc outro;
    outro.vCodigoEmpresa = 1;
    outro.carregarParametrosEdoc(QVariant());
    outro.carregarPreferenciasImpressao();
    EXPECT_TRUE(outro.CheckUtilizaImpressaoEdoc->isChecked());
    // The name is stored, not the position; the panel must find it again in the list, where it
    // stands second.
    EXPECT_EQ(outro.ComboBoxImpressoras->ItemIndex(), 1);
}

// Two runs on the same note: first with no address on file, then with three, where the second
// address fails and must end the sending.
TEST_F(ServidorEdoc, MailOfOneNoteGoesToEachInvoicingAddress) {
    const std::string entidade = valorSql("SELECT min(id_entidade) FROM velmo_ven.entidade");
    // Existing addresses would make the number and order of the mails depend on the data in the
    // database.
    executaSql("DELETE FROM velmo_ven.entidade_email WHERE id_entidade = " + entidade);
    // Counts the requests at the mail route: the first is answered as sent, later ones as an
    // error.
    int n = 0;
    servidor->caminho("POST", "/VoruzizEROVad/nfe/email", [&n](const FakeServidorEdoc::Pedido&) {
        return FakeServidorEdoc::Resposta{200, ++n == 1 ? "Email enviado" : "EXCEPTION|EMail|caixa cheia"};
    });
    edoc::TF_eDoc painel;
    painel.vCodigoEmpresa = 1;
    painel.carregarParametrosEdoc(QVariant());
    painel.enviarEmailNFe(QStringLiteral("4126"), QStringLiteral("Açougue Central"), QStringLiteral("12"), std::stoll(entidade));
    // The missing address is written to the log with the customer and note, double space included,
    // and nothing is sent.
    EXPECT_TRUE(painel.RichProgresso->toPlainText().endsWith(
        QStringLiteral("Não  existe email cadastrado para destinatário: Açougue Central, nota :12")));
    EXPECT_TRUE(servidor->pedidos().empty());

    // The three addresses have type FA and are inserted in the order a, b, c, so the requests can
    // be compared by position.
    for (const char* e : {"a@cliente.test", "b@cliente.test", "c@cliente.test"})
        executaSql("INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES "
                   "(nextval('velmo_ven.sq_entidade_email'), " + entidade + ", 'FA', '" + e + "')");
    // Removes the line of the first run, so the checks at the end see only the second.
    painel.RichProgresso->clear();
    painel.enviarEmailNFe(QStringLiteral("4126"), QStringLiteral("Açougue Central"), QStringLiteral("12"), std::stoll(entidade));
    const auto pedidos = servidor->pedidos();
    ASSERT_EQ(pedidos.size(), 2u);  // the third address is not mailed after the failure
    // The order of the fields is part of the check, and the two copy fields are sent even when
    // empty.
    EXPECT_EQ(decodifica(pedidos[0].corpo).split(QStringLiteral("\r\n")),
              (QStringList{QStringLiteral("EmailDestinatario=a@cliente.test"), QStringLiteral("ChaveNota=4126"), QStringLiteral("EmailCCo="),
                           QStringLiteral("EmailCC="), QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : 12"),
                           QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica"), QStringLiteral("AnexaPDF=1")}));
    const QString log = painel.RichProgresso->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("Email enviado! Nota: 12 ! Destinatário :Açougue Central")));
    // The log ends with the error name and text joined by a space, the form that the ErrorAnswers
    // test expects from validaException. The success of the first address stays above it.
    EXPECT_TRUE(log.endsWith(QStringLiteral("EMail caixa cheia")));
}

}  // namespace

namespace {

// The panel alone on company 1, for its configuration against the fake server: the CT-e mode,
// automatic numbering, taxable-unit printing, the EPEC timer and the greyed FS-DA entry.

class ConfiguracaoServidor : public billingtest::BibliotecaClonada {
protected:
    // The order counts: the row needs the server's port, and the panel reads the row as it loads.
    // A test that changes the connection columns or the EPEC settings later must load the panel
    // again.
    void SetUp() override {
        BibliotecaClonada::SetUp();
        const std::string cnpj = valorSql("SELECT velmo.so_numero(cgc) FROM velmo_fis.empresa WHERE codigo_empresa = 1");
        servidor = std::make_unique<FakeServidorEdoc>(FakeServidorEdoc::Login{cnpj, "VALE", "fatura", "senha"});
        executaSql("INSERT INTO velmo_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha,"
                   " edoc_delimitador) VALUES (1, '127.0.0.1', " + std::to_string(servidor->porta()) +
                   ", 'VALE', 'fatura', 'senha', '|') ON CONFLICT (codigo_empresa) DO UPDATE SET"
                   " edoc_host = EXCLUDED.edoc_host, edoc_porta = EXCLUDED.edoc_porta, edoc_grupo = EXCLUDED.edoc_grupo,"
                   " edoc_usuario = EXCLUDED.edoc_usuario, edoc_senha = EXCLUDED.edoc_senha, edoc_delimitador = EXCLUDED.edoc_delimitador");
        painel = std::make_unique<edoc::TF_eDoc>();
        painel->vCodigoEmpresa = 1;
        painel->carregarParametrosEdoc(QVariant());
    }
    // The panel goes first, while the base fixture's surroundings still exist. The variable is
    // cleared here and not in the test, so it does not survive a test that stops at a failed
    // assertion.
    void TearDown() override {
        painel.reset();
        qunsetenv("VELMO_EDOC_UNIDADE_TRIBUTADA_SEMPRE");
        BibliotecaClonada::TearDown();
    }
    size_t pedidosA(const std::string& caminho) {
        size_t n = 0;
        for (const auto& p : servidor->pedidos()) n += p.caminho == caminho;
        return n;
    }
    std::unique_ptr<FakeServidorEdoc> servidor;
    // Held by pointer so that it is built only after the base SetUp and the parameters row are
    // done.
    std::unique_ptr<edoc::TF_eDoc> painel;
};

}  // namespace

// The numbering flag is the NumeroAutomatico value in the configuration text of each kind. A kind
// outside the four must give an empty text without asking the server.
TEST_F(ConfiguracaoServidor, AutomaticNumberingIsReadForEachKindAndOtherKindsAskNothing) {
    for (const char* tipo : {"nfce", "nfe", "mdfe", "cte"})
        servidor->caminho("GET", std::string("/VoruzizEROVad/") + tipo + "/modo", [tipo](const FakeServidorEdoc::Pedido& p) {
            // The configuration is returned only when GetConfig=1 is in the query; otherwise the
            // body is empty and the value could not be found. CT-e answers 0, so a fixed result of
            // 1 would be noticed.
            return FakeServidorEdoc::Resposta{200, p.parametro("GetConfig") == "1" ? std::string("ModoOperacao=NORMAL\r\nNumeroAutomatico=") +
                                                                                       (std::string(tipo) == "cte" ? "0" : "1") + "\r\n"
                                                                                 : std::string()};
        });
    const struct {
        const char *tipo, *valor;
    } casos[] = {{"NFCE", "1"}, {"NFE", "1"}, {"MDFE", "1"}, {"CTE", "0"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(painel->retornarNumeracaoAutomatica(QString::fromLatin1(c.tipo)), QString::fromLatin1(c.valor));
        // The kind is given in capitals, but the path must carry it in small letters.
        EXPECT_EQ(servidor->pedidos().back().alvo, "/VoruzizEROVad/" + QString::fromLatin1(c.tipo).toLower().toStdString() + "/modo?GetConfig=1");
    }
    // The count is taken first because the earlier cases have already left requests in the list.
    const size_t antes = servidor->pedidos().size();
    EXPECT_EQ(painel->retornarNumeracaoAutomatica(QStringLiteral("NFSE")), QString());
    EXPECT_EQ(servidor->pedidos().size(), antes);
}

// One request carries the flag that says whether to print the taxable unit. It is 1 when an item's
// two units differ or when the environment variable is 1.
TEST_F(ConfiguracaoServidor, TaxableUnitIsPrintedWhenAnItemsUnitsDifferOrTheSiteAlwaysWantsIt) {
    // The route reads this variable by reference, so changing it at the end changes the server's
    // answer without registering the route again.
    std::string resposta = "OK|Configurado";
    servidor->caminho("GET", "/VoruzizEROVad/nfe/modo", [&](const FakeServidorEdoc::Pedido&) { return FakeServidorEdoc::Resposta{200, resposta}; });
    const long long nota = std::stoll(valorSql("SELECT min(id_nota_fiscal) FROM velmo_nfe.nota_fiscal"));
    // The note is reduced to one item, so that item alone decides the flag.
    executaSql("DELETE FROM velmo_nfe.item_nota WHERE id_nota_fiscal = " + std::to_string(nota));
    executaSql("INSERT INTO velmo_nfe.item_nota (id_nota_fiscal, quantidade, unidade_medida, unidade_tributavel) VALUES (" +
               std::to_string(nota) + ", 1, 'KG', 'KG')");
    // List 1 tells the panel which notes to look at. Clearing it first keeps out ids that an
    // earlier use may have left.
    velmo::LimpaClausulaIn(1);
    velmo::InsereClausulaInNumeros(1, {nota});
    // A null sempre means the variable is not set. With equal units, KG and KG, the flag is 0; CX
    // against KG gives 1; the variable at 1 forces 1 even for equal units, and at 0 it behaves as
    // if unset.
    const struct {
        const char *tributavel, *sempre, *flag;
    } casos[] = {{"KG", nullptr, "0"}, {"CX", nullptr, "1"}, {"KG", "1", "1"}, {"KG", "0", "0"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tributavel) + (c.sempre ? c.sempre : "-"));
        executaSql(std::string("UPDATE velmo_nfe.item_nota SET unidade_tributavel = '") + c.tributavel + "' WHERE id_nota_fiscal = " +
                   std::to_string(nota));
        if (c.sempre) qputenv("VELMO_EDOC_UNIDADE_TRIBUTADA_SEMPRE", c.sempre);
        else qunsetenv("VELMO_EDOC_UNIDADE_TRIBUTADA_SEMPRE");
        painel->configurarUnidadeTributada();
        EXPECT_EQ(servidor->pedidos().back().alvo, std::string("/VoruzizEROVad/nfe/modo?ImprimirUnidadeTributada=") + c.flag);
    }
    // An answer in the EXCEPTION form must reach the caller as an exception and not pass for a
    // stored setting.
    resposta = "EXCEPTION|EspdConfigException|Recusado";
    EXPECT_THROW(painel->configurarUnidadeTributada(), std::exception);
}

// The timer runs only when the control is active in the parameters and also requested by the call.
// A request alone does not start it.
TEST_F(ConfiguracaoServidor, EpecTimerFollowsTheIntervalAndTheControl) {
    auto& p = *painel;
    // The interval is stored in minutes and the timer counts milliseconds: 3 gives 3 * 60000 =
    // 180000. It is set even when the request is to switch off. An ms of -1 means the interval is
    // not checked.
    const struct {
        int ativa, intervalo;
        bool pedido, ligado;
        int ms;
    } casos[] = {{1, 3, true, true, 180000}, {1, 3, false, false, 180000}, {0, 3, true, false, -1}, {0, 0, true, false, -1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ativa * 10 + c.intervalo);
        executaSql("UPDATE velmo_nfe.parametros SET ativa_controle_epec = " + std::to_string(c.ativa) +
                   ", controle_epec_intervalo = " + std::to_string(c.intervalo) + " WHERE codigo_empresa = 1");
        // The control and its interval are picked up while the parameters load, so the changed row
        // has to be loaded before the timer is set.
        p.carregarParametrosEdoc(QVariant());
        p.HabilitarControleContingenciaEPEC(c.pedido);
        EXPECT_EQ(p.TimerStandBy->Enabled(), c.ligado);
        if (c.ms > 0) EXPECT_EQ(p.TimerStandBy->Interval(), c.ms);
    }
}

// When FS-DA is forbidden its entry gets a suffix and the combo's Tag becomes -1; when permitted,
// both stay as they were.
TEST_F(ConfiguracaoServidor, ForbiddenFsdaGreysItsEntryOnceAndAPermittedOneIsLeftAlone) {
    auto& p = *painel;
    // The value is put into the SQL without quotes, so "NULL" stores a real null, which counts as
    // permitted. Only 0 forbids.
    const struct {
        const char* valor;
        bool permitido;
    } casos[] = {{"0", false}, {"1", true}, {"NULL", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        executaSql(std::string("UPDATE velmo_ven.parametros SET permite_contigencia_fsda = ") + c.valor + " WHERE codigo_empresa = 1");
        // The entries are set again for each case because a forbidden case changes the text of the
        // second one.
        p.comboModo->SetItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SVC"), QStringLiteral("EPEC")});
        p.comboModo->SetItemIndex(1);
        // A known starting value, so that both a change to -1 and the absence of a change can be
        // seen.
        p.comboModo->Tag = 1;
        // Reads the permission into vPermiteContigenciaFSDA. This must come before the marking,
        // which is called with the same arguments in each case and so has to take the difference
        // from that field.
        p.permiteContingenciaFSDA(1);
        EXPECT_EQ(p.vPermiteContigenciaFSDA, c.permitido);
        p.marcarItemDesabilitado(*p.comboModo, 1, true);
        // The repeated call is deliberate: the suffix must not be added a second time.
        p.marcarItemDesabilitado(*p.comboModo, 1, true);
        EXPECT_EQ(p.comboModo->itemText(1), c.permitido ? "FS-DA" : "FS-DA (Desabilitado)");
        EXPECT_EQ(p.comboModo->Tag, c.permitido ? 1 : -1);
    }
}

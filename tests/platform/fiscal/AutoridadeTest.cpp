// The kit's calls to the tax authority against the fake authority: client-certificate TLS,
// receipts, the processed files, events, voiding, status, modes and the refusals.
#include "RespostaKit.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>

#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/NotasAutoridade.h"
#include "fixtures/TesteBanco.h"
#include "platform/db/Sql.h"
#include "platform/fiscal/Assinatura.h"
#include "platform/fiscal/Autoridade.h"
#include "platform/fiscal/Esquema.h"
#include "platform/fiscal/Nfe.h"
#include "platform/fiscal/RespostaAutoridade.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/fiscal/spdMDFe.h"
#include "platform/fiscal/spdNFCe.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/net/Net.h"
#include "platform/rtl/Clock.h"

using namespace platform::fiscal;

namespace {

using fakes::ChaveNumero;
using fakes::ComCertificado;
using fakes::GoldenFiscal;
using fakes::NotaNumero;

// Reads one named element out of an answer of the kit, through UTF-8 bytes because Campo works on
// bytes. An answer can hold the same name at two levels: in the cancellation test Valor gives
// cStat 128 for the whole answer, while the event inside has 135. To read an inner value, cut the
// block out with Elemento first, or use Protocolos for the notes of a batch.
QString Valor(const QString& resposta, const char* nome) { return autoridade::Campo(resposta.toUtf8(), nome); }


}  // namespace

// Every call goes to the fake through VELMO_FISCAL_AUTORIDADE, over TLS checked against the
// test CA, with the kit's folders under a data folder of the test's own.
class AutoridadeTest : public ::testing::Test {
protected:
    // The fixture's members are built before this runs, so fake_ already has an address to give. A
    // fatal failure here makes gtest skip the test body, so no test runs without its own data
    // folder.
    void SetUp() override {
        ASSERT_TRUE(dados_.isValid());
        qputenv("XDG_DATA_HOME", dados_.path().toUtf8());
        qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(fake_.base()));
        qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
        // Gives the kit the test company's certificate. The fake refuses any TLS client without a
        // certificate of its CA, so a kit that skips this step reaches no service.
        ComCertificado(kit_);
    }
    // The clock offset and the environment belong to the whole process. Without the reset, the
    // days added by the expired-certificate test would carry over to the tests that follow, and a
    // base address left set would point them at a fake that is gone.
    void TearDown() override {
        rtl::ResetNow();
        qunsetenv("VELMO_FISCAL_AUTORIDADE");
        qunsetenv("VELMO_CA_FILE");
    }
    // The signed batch of the notes with those numbers.
    QString Lote(std::initializer_list<int> numeros) {
        // The texts of the notes are joined and converted in one call, so three numbers give one
        // XML with three notes. Signing must come last, since a note changed after it is rejected
        // for its signature.
        QString tx2;
        for (int n : numeros) tx2 += NotaNumero(n);
        const QString xml = kit_.ConverterLoteParaXml(tx2, lkTXTDataSet, QStringLiteral("pl_009o"), false);
        // The kit reports a failure as returned text, not as a C++ exception, so each step has to
        // be checked with EhExcecao. These are EXPECT and not ASSERT because gtest's ASSERT macros
        // return without a value, which a function returning QString can't do.
        EXPECT_FALSE(EhExcecao(xml)) << xml.toStdString();
        const QString assinado = kit_.AssinarNota(xml);
        EXPECT_FALSE(EhExcecao(assinado)) << assinado.toStdString();
        return assinado;
    }
    // Sends and queries the receipt until it is processed; the protocol of the first note.
    QString Autoriza(int numero) {
        // Makes two calls, a send that yields the receipt number and one query of it, so a note
        // scripted to stay in processing fails the 104 check. Both calls stay in the fake's
        // record: a test that counts requests afterwards has to clear the record or expect two
        // more.
        const QString envio = kit_.EnviarNF(QStringLiteral("1"), Lote({numero}), false);
        EXPECT_EQ(Valor(envio, "cStat").toStdString(), "103") << envio.toStdString();
        const QString recibo = kit_.ConsultarRecibo(Valor(envio, "nRec"));
        EXPECT_EQ(Valor(recibo, "cStat").toStdString(), "104") << recibo.toStdString();
        return Valor(recibo, "nProt");
    }
    // A file that can't be opened reads as an empty string, which is how the tests check that no
    // file was written. The name is appended directly, so the kit's folder path has to end in a
    // separator.
    QString Arquivo(const QString& nome) {
        QFile f(kit_.GetDiretorioXmlDestinatario() + nome);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Members are destroyed in reverse order: the kit goes first, then the fake, and the folder is
    // removed last. The kit is also built before SetUp sets the environment, so the tests rely on
    // the address being read at the time of a call.
    QTemporaryDir dados_;
    fakes::FakeAutoridade fake_;
    TspdNFe kit_;
};

TEST_F(AutoridadeTest, BatchOfThreeIsReceivedThenProcessedWithItsFiles) {
    const std::vector<int> numeros = {2001, 2002, 2003};
    // With emProcessamento at 2 the first two receipt queries answer 105 and the third answers
    // 104. The loop below and the total of four requests, one send and three queries, both follow
    // from this number.
    for (int n : numeros) fake_.roteiro(ChaveNumero(n).toStdString(), {.emProcessamento = 2});
    // The last argument asks for a compressed send, which the kit refuses, so the sends that
    // should succeed pass false.
    const QString envio = kit_.EnviarNF(QStringLiteral("1"), Lote({2001, 2002, 2003}), false);
    EXPECT_EQ(Valor(envio, "cStat").toStdString(), "103") << envio.toStdString();
    const QString recibo = Valor(envio, "nRec");
    ASSERT_EQ(recibo.size(), 15) << envio.toStdString();

    // Runs as many times as the script holds the batch back. Each turn also checks that the folder
    // is still empty: a file may appear only once the note has its protocol.
    for (int i = 0; i < 2; ++i) {
        const QString r = kit_.ConsultarRecibo(recibo);
        EXPECT_EQ(Valor(r, "cStat").toStdString(), "105") << r.toStdString();
        EXPECT_TRUE(QDir(kit_.GetDiretorioXmlDestinatario()).entryList(QDir::Files).isEmpty());
    }
    const QString r = kit_.ConsultarRecibo(recibo);
    EXPECT_EQ(Valor(r, "cStat").toStdString(), "104") << r.toStdString();
    const auto protocolos = autoridade::Protocolos(r.toUtf8(), "protNFe");
    // A fatal check, because the loop indexes numeros with the same i. It compares position by
    // position, so the protocols must come in the order in which the notes were put in the batch.
    ASSERT_EQ(protocolos.size(), 3u);
    for (size_t i = 0; i < protocolos.size(); ++i) {
        const QString chave = ChaveNumero(numeros[i]);
        SCOPED_TRACE(chave.toStdString());
        EXPECT_EQ(protocolos[i].chave, chave);
        EXPECT_EQ(protocolos[i].cStat.toStdString(), "100");
        EXPECT_EQ(protocolos[i].nProt.size(), 15);
        // The processed note: the signed note and its protocol, valid and still verifying.
        const QString proc = Arquivo(chave + QStringLiteral("-nfe.xml"));
        ASSERT_FALSE(proc.isEmpty());
        EXPECT_NO_THROW(ValidaEsquema(proc.toUtf8(), QStringLiteral("nfe-4.00/procNFe_v4.00.xsd")));
        // Checked on the file read back from disk: placing the note beside its protocol must leave
        // the signed content as it was, or the signature stops verifying.
        EXPECT_NO_THROW(VerificaAssinaturaNFe(proc.toUtf8(), QString::fromStdString(fakes::caTeste().ca)));
        EXPECT_TRUE(proc.contains(protocolos[i].nProt));
    }

    // One send and three receipt queries, each a SOAP 1.2 call of its service on the state's server.
    const auto rq = fake_.requisicoes();
    ASSERT_EQ(rq.size(), 4u);
    EXPECT_EQ(rq[0].servico, "NFeAutorizacao4");
    EXPECT_EQ(rq[0].acao, "http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4/nfeAutorizacaoLote");
    EXPECT_NE(rq[0].mensagem.find("<idLote>1</idLote><indSinc>0</indSinc>"), std::string::npos);
    for (size_t i = 1; i < rq.size(); ++i) EXPECT_EQ(rq[i].servico, "NFeRetAutorizacao4");
    for (const auto& q : rq) EXPECT_EQ(q.servidor, "SP");
    // The kit's own counter must agree with what the fake recorded, so the queries answered 105
    // count as calls too.
    EXPECT_EQ(kit_.ChamadasAutoridade(), 4);
}

TEST_F(AutoridadeTest, OutcomesOfTheNotesAsScripted) {
    // Only the first two notes are scripted. Note 2103 has no script and gets the fake's default
    // outcome, 100, so one batch shows three different results.
    fake_.roteiro(ChaveNumero(2101).toStdString(), {.cStat = 110});
    fake_.roteiro(ChaveNumero(2102).toStdString(), {.cStat = 539, .xMotivo = "Rejeição: Duplicidade de NF-e, com diferença na Chave de Acesso"});
    const QString envio = kit_.EnviarNF(QStringLiteral("1"), Lote({2101, 2102, 2103}), false);
    const QString r = kit_.ConsultarRecibo(Valor(envio, "nRec"));
    // The result of each note is in its own protocol, and the cStat of the answer speaks for the
    // batch. A rejected note therefore doesn't stop the others in the same batch from being
    // authorised.
    const auto p = autoridade::Protocolos(r.toUtf8(), "protNFe");
    ASSERT_EQ(p.size(), 3u) << r.toStdString();
    EXPECT_EQ(p[0].cStat.toStdString(), "110");
    EXPECT_EQ(p[1].cStat.toStdString(), "539");
    EXPECT_TRUE(p[1].xMotivo.startsWith(QStringLiteral("Rejeição"))) << p[1].xMotivo.toStdString();
    EXPECT_EQ(p[2].cStat.toStdString(), "100");
    // The denied note is kept with its protocol, as the authorised one; the rejected one is not.
    EXPECT_FALSE(Arquivo(ChaveNumero(2101) + QStringLiteral("-nfe.xml")).isEmpty());
    EXPECT_TRUE(Arquivo(ChaveNumero(2102) + QStringLiteral("-nfe.xml")).isEmpty());
    EXPECT_FALSE(Arquivo(ChaveNumero(2103) + QStringLiteral("-nfe.xml")).isEmpty());

    // Sent again, the authorised note is a duplicate.
    const QString de_novo = kit_.ConsultarRecibo(Valor(kit_.EnviarNF(QStringLiteral("1"), Lote({2103}), false), "nRec"));
    // Here at(0) throws if the answer has no protocol, so an unexpected answer fails the test
    // instead of reading past the end of an empty list.
    EXPECT_EQ(autoridade::Protocolos(de_novo.toUtf8(), "protNFe").at(0).cStat.toStdString(), "204") << de_novo.toStdString();

    // The query by key tells the situation of each.
    EXPECT_EQ(Valor(kit_.ConsultarNF(ChaveNumero(2103)), "cStat").toStdString(), "100");
    EXPECT_EQ(Valor(kit_.ConsultarNF(ChaveNumero(2101)), "cStat").toStdString(), "110");
    // Note 2999 was never sent, so the fake doesn't know its key and answers 217.
    EXPECT_EQ(Valor(kit_.ConsultarNF(ChaveNumero(2999)), "cStat").toStdString(), "217");
}

TEST_F(AutoridadeTest, AChangedNoteIsRejectedForItsSignature) {
    QString assinado = Lote({2201});
    // Puts a 1 before the whole part of the total and keeps the rest, so a total of 250.00 would
    // read 1250.00. It is still a well-formed number, which leaves the signature as the thing that
    // no longer matches. If the pattern found nothing the text would stay intact, and the 297
    // check below would fail.
    assinado.replace(QRegularExpression(QStringLiteral("<vNF>([0-9]+)\\.")), QStringLiteral("<vNF>1\\1."));
    const QString r = kit_.EnviarNF(QStringLiteral("1"), assinado, false);
    EXPECT_EQ(Valor(r, "cStat").toStdString(), "297") << r.toStdString();
    EXPECT_EQ(Valor(r, "xMotivo").toStdString(), "Rejeição: Assinatura difere do calculado");
    // The rejection comes at the send itself, so there is no receipt to query later.
    EXPECT_TRUE(Valor(r, "nRec").isEmpty());
}

// The fake's TLS refuses a client without a certificate of its CA; the kit's answer to a refused
// certificate names neither the password nor the file.
TEST_F(AutoridadeTest, AClientWithoutTheCertificateIsRefused) {
    // Goes straight to the network layer, without the kit, since the kit would present its
    // certificate. No client certificate is set on this request.
    platform::net::HttpRequest rq;
    rq.method = "POST";
    rq.url = QString::fromStdString(fake_.base()) + QStringLiteral("/nfe/SP/NFeStatusServico4");
    rq.body = "<x/>";
    EXPECT_THROW(platform::net::send(rq), platform::net::NetError);

    // A certificate of another authority, under another password.
    QTemporaryDir outro;
    const std::string d = outro.path().toStdString();
    const std::string senha = "outra-senha-secreta-991";
    // Makes a self-signed certificate and packs it with its key into a password-protected .p12.
    // The output is discarded, so the exit code tested below is the only sign of a failure, such
    // as openssl not being installed. The password goes to the shell unquoted and must keep to
    // characters the shell leaves alone.
    const std::string cmd = "cd '" + d + "' && openssl req -x509 -newkey rsa:2048 -nodes -keyout k.pem -out c.pem -days 2 -subj '/CN=OUTRA' "
                            ">/dev/null 2>&1 && openssl pkcs12 -export -inkey k.pem -in c.pem -out outro.p12 -passout pass:" + senha +
                            " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    kit_.CaminhoCertificado = QString::fromStdString(d + "/outro.p12");
    // File and password match, so the certificate opens and the failure comes from the connection.
    // That is why the answer below is a communication exception that names the host.
    kit_.SetSenhaCertificado(QString::fromStdString(senha));
    const QString r = kit_.StatusDoServico();
    EXPECT_TRUE(r.startsWith(QLatin1String("EXCEPTION|EspdComunicacaoException|"))) << r.toStdString();
    EXPECT_TRUE(r.contains(QLatin1String("127.0.0.1"))) << r.toStdString();
    EXPECT_FALSE(r.contains(QString::fromStdString(senha)));
    EXPECT_FALSE(r.contains(QLatin1String("outro.p12")));
    EXPECT_FALSE(r.contains(QString::fromStdString(d)));
    // Covers both attempts: they end at the TLS level, before the fake has a request to record.
    EXPECT_TRUE(fake_.requisicoes().empty());
}

TEST_F(AutoridadeTest, CancellationEventCarriesTheZoneAndWritesTheProcessedEvent) {
    const QString chave = ChaveNumero(2301);
    const QString protocolo = Autoriza(2301);
    ASSERT_EQ(protocolo.size(), 15);
    // Drops the send and the receipt query made by Autoriza, so that the cancellation is the
    // single request at rq[0].
    fake_.limpaRequisicoes();
    // The & and the angle brackets are there on purpose: the message must carry them escaped, or
    // the XML would be broken.
    const QString justificativa = QStringLiteral("Erro de digitação & valor <errado> no pedido");
    const QDateTime quando(QDate(2026, 12, 18), QTime(10, 15, 0));
    // The time goes out as given with the zone written after it, not converted: 10:15 and -03:00
    // become 2026-12-18T10:15:00-03:00. The 1 after the time is the sequence number of the event,
    // seen in nSeqEvento and at the end of the Id.
    const QString r = kit_.CancelarNFeEvento(chave, protocolo, justificativa, quando, 1, QStringLiteral("-03:00"), QStringLiteral("1"));
    EXPECT_EQ(Valor(r, "cStat").toStdString(), "128") << r.toStdString();
    // The outer cStat says that the batch of events was processed, and the one inside retEvento
    // says what became of this event. Code that looked only at the outer one would take a refused
    // event for a registered one.
    EXPECT_EQ(autoridade::Campo(autoridade::Elemento(r.toUtf8(), "retEvento"), "cStat").toStdString(), "135") << r.toStdString();
    const auto rq = fake_.requisicoes();
    ASSERT_EQ(rq.size(), 1u);
    EXPECT_EQ(rq[0].servico, "NFeRecepcaoEvento4");
    EXPECT_NE(rq[0].mensagem.find("<dhEvento>2026-12-18T10:15:00-03:00</dhEvento>"), std::string::npos) << rq[0].mensagem;
    EXPECT_NE(rq[0].mensagem.find("<nSeqEvento>1</nSeqEvento>"), std::string::npos);
    EXPECT_NE(rq[0].mensagem.find("<xJust>Erro de digitação &amp; valor &lt;errado&gt; no pedido</xJust>"), std::string::npos);
    // The Id is ID110111, then the 44 digits of the key, then the sequence number padded to two
    // digits, 54 characters in all.
    EXPECT_NE(rq[0].mensagem.find("Id=\"ID110111" + chave.toStdString() + "01\""), std::string::npos);

    const QString proc = Arquivo(chave + QStringLiteral("-caneve.xml"));
    ASSERT_FALSE(proc.isEmpty());
    EXPECT_NO_THROW(ValidaEsquema(proc.toUtf8(), QStringLiteral("nfe-4.00/procEventoCancNFe_v1.00.xsd")));
    // The event kept is the signed event as it was sent (and as the authority verified it).
    const QString evento = proc.mid(proc.indexOf(QLatin1String("<evento ")), proc.indexOf(QLatin1String("</evento>")) + 9 - proc.indexOf(QLatin1String("<evento ")));
    // The event, from its opening to its closing tag, must be found unbroken in the message sent.
    // Writing it out anew with other spacing or attribute order would fail here, even if the XML
    // meant the same.
    EXPECT_NE(rq[0].mensagem.find(evento.toStdString()), std::string::npos) << evento.toStdString();

    // The same event again is a duplicate; the query tells the note cancelled.
    const QString outra = kit_.CancelarNFeEvento(chave, protocolo, justificativa, quando, 1, QStringLiteral("-0300"), QStringLiteral("1"));
    // This call wrote the zone as -0300, without the colon. An answer of 573 from the authority
    // shows that the kit accepts this form too and did send the event.
    EXPECT_EQ(autoridade::Campo(autoridade::Elemento(outra.toUtf8(), "retEvento"), "cStat").toStdString(), "573");
    const QString consulta = kit_.ConsultarNF(chave);
    EXPECT_EQ(Valor(consulta, "cStat").toStdString(), "101") << consulta.toStdString();
    // The query also returns the cancellation event itself, next to the new status.
    EXPECT_TRUE(consulta.contains(QLatin1String("procEventoNFe")));
}

TEST_F(AutoridadeTest, BadArgumentsAreRefusedBeforeAnyCall) {
    const QDateTime quando(QDate(2026, 12, 18), QTime(10, 15, 0));
    const QString chave = ChaveNumero(2401);
    struct Caso {
        // The expected text is only a fragment of the message, enough to show that the right
        // argument was refused and not another one.
        const char* nome;
        std::function<QString()> chamada;
        const char* esperado;
    };
    // The calls are kept as lambdas so that each runs inside the loop, under its own trace. They
    // capture by reference, so chave and quando must outlive the loop. Each case has a single bad
    // argument: for instance, the compressed send uses a properly signed batch, and the range to
    // void runs from 10 down to 5.
    const std::vector<Caso> casos = {
        {"key of 43 digits", [&] { return kit_.ConsultarNF(chave.left(43)); }, "44 dígitos"},
        {"receipt with letters", [&] { return kit_.ConsultarRecibo(QStringLiteral("35100000000000A")); }, "recibo"},
        {"zone without sign", [&] { return kit_.CancelarNFeEvento(chave, QStringLiteral("135200000000001"), QStringLiteral("Justificativa de teste"), quando, 1, QStringLiteral("03:00"), QStringLiteral("1")); }, "Fuso horário"},
        {"short justification", [&] { return kit_.CancelarNFeEvento(chave, QStringLiteral("135200000000001"), QStringLiteral("curta"), quando, 1, QStringLiteral("-03:00"), QStringLiteral("1")); }, "xJust"},
        {"compressed send", [&] { return kit_.EnviarNF(QStringLiteral("1"), Lote({2401}), true); }, "compactado"},
        {"range backwards", [&] { return kit_.InutilizarNF(QString(), QStringLiteral("26"), QStringLiteral("11222333000181"), QStringLiteral("55"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("Numeração pulada por falha")); }, "faixa"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString r = c.chamada();
        EXPECT_TRUE(EhExcecao(r)) << r.toStdString();
        EXPECT_TRUE(r.contains(QString::fromUtf8(c.esperado))) << r.toStdString();
    }
    // One check after the loop is enough for all the cases, since the record is never cleared in
    // this test.
    EXPECT_TRUE(fake_.requisicoes().empty());
}

TEST_F(AutoridadeTest, VoidingAndStatus) {
    const QString just = QStringLiteral("Numeração pulada por falha do sistema");
    const QString r = kit_.InutilizarNF(QString(), QStringLiteral("26"), QStringLiteral("11222333000181"), QStringLiteral("55"),
                                        QStringLiteral("1"), QStringLiteral("3001"), QStringLiteral("3005"), just);
    EXPECT_EQ(Valor(r, "cStat").toStdString(), "102") << r.toStdString();
    EXPECT_EQ(Valor(r, "nProt").size(), 15);
    // The same range once more: numbers already voided are refused with 256, so a repeated request
    // is not answered as a new success.
    const QString de_novo = kit_.InutilizarNF(QString(), QStringLiteral("26"), QStringLiteral("11222333000181"), QStringLiteral("55"),
                                              QStringLiteral("1"), QStringLiteral("3001"), QStringLiteral("3005"), just);
    EXPECT_EQ(Valor(de_novo, "cStat").toStdString(), "256");
    // The Id is put together from the arguments at fixed widths: 35 for the state, 26 for the
    // year, 11222333000181 for the CNPJ, 55 for the model, then series 1 as 001 and the numbers
    // 3001 and 3005 as 000003001 and 000003005.
    EXPECT_NE(fake_.requisicoes().at(0).mensagem.find("Id=\"ID35261122233300018155001000003001000003005\""), std::string::npos);

    EXPECT_EQ(Valor(kit_.StatusDoServico(), "cStat").toStdString(), "107");
    // Sets the status for the server named SP. The kit has to pass on both the code and a reason,
    // since a stopped service is a normal answer and not an exception.
    fake_.status("SP", 108);
    const QString parado = kit_.StatusDoServico();
    EXPECT_EQ(Valor(parado, "cStat").toStdString(), "108");
    EXPECT_FALSE(Valor(parado, "xMotivo").isEmpty());
}

// The mode chooses the server: contingency servers for SVC-AN and SVC-RS, the national
// environment for EPEC.
TEST_F(AutoridadeTest, ModeChoosesTheServer) {
    struct Caso {
        TspdNFe::TModoOperacao modo;
        const char* servidor;
    };
    for (const Caso& c : std::vector<Caso>{{TspdNFe::moNormal, "SP"}, {TspdNFe::moSVCAN, "SVC-AN"}, {TspdNFe::moSVCRS, "SVC-RS"}}) {
        SCOPED_TRACE(c.servidor);
        fake_.limpaRequisicoes();
        // The same kit object is used throughout, so a new mode must take effect on the next call.
        // Clearing the record first leaves exactly one request per turn to look at.
        kit_.ModoOperacao = c.modo;
        EXPECT_EQ(Valor(kit_.StatusDoServico(), "cStat").toStdString(), "107");
        ASSERT_EQ(fake_.requisicoes().size(), 1u);
        EXPECT_EQ(fake_.requisicoes()[0].servidor, c.servidor);
    }
    // A batch in SVC-AN goes to the contingency server, and its receipt with it.
    kit_.ModoOperacao = TspdNFe::moSVCAN;
    fake_.limpaRequisicoes();
    Autoriza(2501);
    for (const auto& q : fake_.requisicoes()) EXPECT_EQ(q.servidor, "SVC-AN");
    // The send and the receipt query. A receipt exists only on the server that gave it, so both
    // have to go to the same one.
    EXPECT_EQ(fake_.requisicoes().size(), 2u);

    // In EPEC each note is registered at the national environment and reads 124 with its
    // protocol; the same note converted with "ignorarmodo" then goes to the state's server.
    kit_.ModoOperacao = TspdNFe::moEPEC;
    fake_.limpaRequisicoes();
    const QString epec = kit_.EnviarNF(QStringLiteral("1"), Lote({2502}), false);
    ASSERT_FALSE(EhExcecao(epec)) << epec.toStdString();
    EXPECT_EQ(Valor(epec, "cStat").toStdString(), "124") << epec.toStdString();
    EXPECT_TRUE(Valor(epec, "xMotivo").toUpper().contains(QLatin1String("EPEC")));
    EXPECT_TRUE(Valor(epec, "xMotivo").toUpper().contains(QLatin1String("RECEBIDO")));
    // The answer has the same protNFe shape as an ordinary authorisation, so a caller can read the
    // key and the protocol of an EPEC note in the usual way.
    const auto p = autoridade::Protocolos(epec.toUtf8(), "protNFe");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].chave, ChaveNumero(2502));
    EXPECT_EQ(p[0].nProt.size(), 15);
    ASSERT_EQ(fake_.requisicoes().size(), 1u);
    EXPECT_EQ(fake_.requisicoes()[0].servidor, "AN");
    EXPECT_EQ(fake_.requisicoes()[0].servico, "NFeRecepcaoEvento4");
    // The authority answered 136 to the event, yet the caller got 124 above: the kit turns the
    // event's answer into one about the note.
    EXPECT_EQ(fake_.requisicoes()[0].cStat, "136");
    EXPECT_NE(fake_.requisicoes()[0].mensagem.find("<tpEvento>110140</tpEvento>"), std::string::npos);

    fake_.limpaRequisicoes();
    // The mode is still moEPEC, and the added ignorarmodo line is the only difference from the
    // batch above. The destination thus depends on how the note was converted, not on ModoOperacao
    // alone: this one is answered 103 by SP.
    const QString xml = kit_.AssinarNota(kit_.ConverterLoteParaXml(NotaNumero(2502) + QStringLiteral("ignorarmodo=true\r\n"), lkTXTDataSet,
                                                                   QStringLiteral("pl_009o"), false));
    ASSERT_FALSE(EhExcecao(xml)) << xml.toStdString();
    EXPECT_EQ(Valor(kit_.EnviarNF(QStringLiteral("1"), xml, false), "cStat").toStdString(), "103");
    EXPECT_EQ(fake_.requisicoes().at(0).servidor, "SP");
}

TEST_F(AutoridadeTest, AnExpiredCertificateIsAnsweredBeforeAnyCall) {
    // The batch is signed while the certificate is still valid, so that the refusal seen below
    // comes from the send and not from the signing.
    const QString lote = Lote({2601});
    // The offset is in seconds: 3 * 24 * 3600 is 259200, three days ahead. The test certificate
    // must expire within that time for this test to hold.
    rtl::SetNowOffset(3 * 24 * 3600);
    const QString esperado = QStringLiteral("Certificado vencido em ") + kit_.VencimentoCertificado().toLocalTime().toString(QStringLiteral("dd/MM/yyyy"));
    TspdCTe cte;
    ComCertificado(cte);
    TspdMDFe mdfe;
    ComCertificado(mdfe);
    // The list makes all six calls, across the three kits, before the loop starts. Each must equal
    // the plain sentence, without the EXCEPTION prefix that other failures carry.
    for (const QString& r : {kit_.EnviarNF(QStringLiteral("1"), lote, false), kit_.ConsultarRecibo(QStringLiteral("351000000000001")),
                             kit_.ConsultarNF(ChaveNumero(2601)), kit_.StatusDoServico(), cte.StatusDoServico(), mdfe.StatusDoServicoMDFe()}) {
        EXPECT_EQ(r.toStdString(), esperado.toStdString());
        // What the panel shows: the 43 characters from the marker.
        EXPECT_TRUE(r.toUpper().contains(QLatin1String("CERTIFICADO VENCIDO EM")));
    }
    EXPECT_TRUE(fake_.requisicoes().empty());
}

TEST_F(AutoridadeTest, AnAuthorityThatCannotBeReachedIsAnException) {
    {
        // Borrows an address and lets the fake be destroyed at the end of the block. The variable
        // then names a port where nobody listens any more, which gives a refused connection
        // without a guess at a free port.
        fakes::FakeAutoridade fora;
        qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(fora.base()));
    }
    const QString r = kit_.StatusDoServico();
    EXPECT_TRUE(r.startsWith(QStringLiteral("EXCEPTION|EspdComunicacaoException|Falha na comunicação com 127.0.0.1"))) << r.toStdString();
    EXPECT_FALSE(r.contains(QString::fromStdString(fakes::certificadoEmpresaTeste().senha)));
    EXPECT_FALSE(r.contains(QString::fromStdString(fakes::certificadoEmpresaTeste().pkcs12)));

    // A plain http address gives a configuration exception, not a communication one, so a wrong
    // setting can be told from a server that is down.
    qputenv("VELMO_FISCAL_AUTORIDADE", "http://127.0.0.1:1");
    EXPECT_TRUE(kit_.StatusDoServico().startsWith(QLatin1String("EXCEPTION|EspdConfiguracaoException|"))) << kit_.StatusDoServico().toStdString();
}

TEST_F(AutoridadeTest, ConsumerNoteQueryCancellationAndStatus) {
    TspdNFCe nfce;
    ComCertificado(nfce);
    EXPECT_EQ(Valor(nfce.StatusDoServico(), "cStat").toStdString(), "107");
    EXPECT_EQ(fake_.requisicoes().back().documento, "nfce");
    // Note 2701 is never sent. The fake still registers the cancellation with 135, while the query
    // at the end answers 217 for the same key.
    const QString chave = ChaveNumero(2701);
    const QString r = nfce.CancelarNF(chave, QStringLiteral("135260000000001"), QStringLiteral("Cupom emitido em duplicidade"),
                                      QDateTime(QDate(2026, 12, 18), QTime(9, 0)), 1, QStringLiteral("-04:00"), QStringLiteral("1"));
    EXPECT_EQ(autoridade::Campo(autoridade::Elemento(r.toUtf8(), "retEvento"), "cStat").toStdString(), "135") << r.toStdString();
    EXPECT_NE(fake_.requisicoes().back().mensagem.find("<dhEvento>2026-12-18T09:00:00-04:00</dhEvento>"), std::string::npos);
    EXPECT_EQ(fake_.requisicoes().back().documento, "nfce");
    // QFile gives size 0 for a missing file as well as for an empty one, so this one check asks
    // for a file with content.
    EXPECT_FALSE(QFile(nfce.GetDiretorioXmlDestinatario() + chave + QStringLiteral("-caneve.xml")).size() == 0);
    EXPECT_EQ(Valor(nfce.ConsultarNF(chave), "cStat").toStdString(), "217");
}

// The CT-e: synchronous send of a signed CT-e, its processed file, query, cancellation, modes.
class AutoridadeCTeTest : public AutoridadeTest {
protected:
    // Signs the sample CT-e directly with AssinaXml and not through the kit. The certificate path
    // is taken from cte_, so this works only after SetUp has given it one.
    QString CTeAssinado() {
        const QByteArray xml = GoldenFiscal(QStringLiteral("cte_rodoviario.xml")).toUtf8();
        return QString::fromUtf8(AssinaXml(xml, Certificado::Abre(cte_.CaminhoCertificado, QString::fromStdString(fakes::certificadoEmpresaTeste().senha)),
                                           kAssinadoCTe));
    }
    void SetUp() override {
        // The base must run first, as it sets the folder and the address for every kit in the
        // process. This fixture then has two kits, the inherited kit_ for NF-e and cte_.
        AutoridadeTest::SetUp();
        ComCertificado(cte_);
    }
    TspdCTe cte_;
    // The 44-digit key of the CT-e in cte_rodoviario.xml. The two must change together, because
    // the scripts, file names and queries below use this constant while the send uses the XML.
    const QString chave_ = QStringLiteral("35261211222333000181570010000000011000000015");
};

TEST_F(AutoridadeCTeTest, SynchronousSendAuthorisesAndWritesTheFile) {
    const QString r = cte_.EnviarCTSincrono(CTeAssinado());
    const auto p = autoridade::Protocolos(r.toUtf8(), "protCTe");
    ASSERT_EQ(p.size(), 1u) << r.toStdString();
    EXPECT_EQ(p[0].cStat.toStdString(), "100");
    EXPECT_EQ(p[0].chave, chave_);
    const auto rq = fake_.requisicoes();
    // A single request: the protocol comes in the answer to the send, with no receipt to query as
    // there is for an NF-e batch.
    ASSERT_EQ(rq.size(), 1u);
    EXPECT_EQ(rq[0].servico, "CTeRecepcaoSincV4");
    // With position 0, rfind can match only at the very start, so this tests that the message
    // begins with the CTe element.
    EXPECT_EQ(rq[0].mensagem.rfind("<CTe", 0), 0u) << "the fake reads the uncompressed CT-e";
    QFile f(cte_.GetDiretorioXmlTomadorServico() + chave_ + QStringLiteral("-cte.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray proc = f.readAll();
    EXPECT_NO_THROW(ValidaEsquema(proc, QStringLiteral("cte-4.00/procCTe_v4.00.xsd")));
    EXPECT_NO_THROW(VerificaAssinaturaXml(proc, QString::fromStdString(fakes::caTeste().ca), kAssinadoCTe));

    // The order of the calls matters from here on: the query reads 100 before the cancellation and
    // 101 after it, and a second cancellation is a duplicate, 631.
    EXPECT_EQ(Valor(cte_.ConsultarCT(chave_), "cStat").toStdString(), "100");
    const QString canc = cte_.CancelarCTEvento(chave_, p[0].nProt, QStringLiteral("Frete lançado em duplicidade"),
                                               QStringLiteral("2026-12-18T11:00:00-03:00"), QStringLiteral("1"));
    // Valor is enough here, since the first cStat in a CT-e event answer is that of the event,
    // with no batch level around it as in the NF-e.
    EXPECT_EQ(Valor(canc, "cStat").toStdString(), "135") << canc.toStdString();
    EXPECT_NE(fake_.requisicoes().back().mensagem.find("<dhEvento>2026-12-18T11:00:00-03:00</dhEvento>"), std::string::npos);
    EXPECT_EQ(Valor(cte_.ConsultarCT(chave_), "cStat").toStdString(), "101");
    EXPECT_EQ(Valor(cte_.CancelarCTEvento(chave_, p[0].nProt, QStringLiteral("Frete lançado em duplicidade"),
                                          QStringLiteral("2026-12-18T11:00:00-03:00"), QStringLiteral("1")),
                    "cStat")
                  .toStdString(),
              "631");
    // Without the zone the event is refused before it is sent.
    EXPECT_TRUE(EhExcecao(cte_.CancelarCTEvento(chave_, p[0].nProt, QStringLiteral("Frete lançado em duplicidade"),
                                              QStringLiteral("2026-12-18 11:00:00"), QStringLiteral("1"))));
}

// The payer's disagreement and its withdrawal: each detail as its own schema wants it, signed,
// the withdrawal naming the disagreement's protocol; a wrong one is refused before sending.
TEST_F(AutoridadeCTeTest, TheDisagreementAndItsWithdrawalAreSignedAndNameTheProtocol) {
    const QString dh = QStringLiteral("2026-12-18T11:00:00-03:00");
    const QString desacordo = cte_.EnviarDesacordo(chave_, dh, QStringLiteral("Frete cobrado sem a carga embarcada"), QStringLiteral("01"));
    ASSERT_EQ(Valor(desacordo, "cStat").toStdString(), "135") << desacordo.toStdString();
    const QString protocolo = Valor(desacordo, "nProt");
    ASSERT_EQ(protocolo.size(), 15);
    // Kept as a copy, because back() will be a different request after the next call.
    const std::string enviado = fake_.requisicoes().back().mensagem;
    for (const char* trecho : {"<tpEvento>610110</tpEvento>", "<nSeqEvento>1</nSeqEvento>", "<dhEvento>2026-12-18T11:00:00-03:00</dhEvento>",
                               "<indDesacordoOper>1</indDesacordoOper>", "<xObs>Frete cobrado sem a carga embarcada</xObs>"})
        EXPECT_NE(enviado.find(trecho), std::string::npos) << trecho;
    // The signature is checked as that of an event, on the very message that was sent.
    EXPECT_NO_THROW(VerificaAssinaturaXml(QByteArray::fromStdString(enviado), QString::fromStdString(fakes::caTeste().ca), kAssinadoEventoCTe));
    // The same disagreement again is a duplicate.
    EXPECT_EQ(Valor(cte_.EnviarDesacordo(chave_, dh, QStringLiteral("Frete cobrado sem a carga embarcada"), QStringLiteral("01")), "cStat")
                  .toStdString(),
              "631");
    // A protocol with the right 15 digits but of no known disagreement passes the kit and is
    // refused by the authority with 222. The disagreement stays in force, so the withdrawal with
    // the true protocol succeeds next.
    EXPECT_EQ(Valor(cte_.CancelarDesacordo(chave_, dh, QStringLiteral("141269999999999"), QStringLiteral("01")), "cStat").toStdString(), "222");
    const QString cancelamento = cte_.CancelarDesacordo(chave_, dh, protocolo, QStringLiteral("01"));
    EXPECT_EQ(Valor(cancelamento, "cStat").toStdString(), "135") << cancelamento.toStdString();
    EXPECT_NE(fake_.requisicoes().back().mensagem.find("<nProtEvPrestDes>" + protocolo.toStdString() + "</nProtEvPrestDes>"), std::string::npos);
    // Refused by the kit, nothing sent: an observation under 15 characters, a protocol that is
    // not one, a time without its zone.
    const size_t enviados = fake_.requisicoes().size();
    EXPECT_TRUE(EhExcecao(cte_.EnviarDesacordo(chave_, dh, QStringLiteral("Curta"), QStringLiteral("01"))));
    EXPECT_TRUE(EhExcecao(cte_.CancelarDesacordo(chave_, dh, QStringLiteral("12345"), QStringLiteral("01"))));
    // The observation has 22 characters, long enough to pass, so the missing zone is the only
    // thing left to refuse.
    EXPECT_TRUE(EhExcecao(cte_.EnviarDesacordo(chave_, QStringLiteral("2026-12-18T11:00:00"), QStringLiteral("Frete cobrado em dobro"),
                                              QStringLiteral("01"))));
    EXPECT_EQ(fake_.requisicoes().size(), enviados);
}

TEST_F(AutoridadeCTeTest, RejectionWritesNoFileAndModesReadBack) {
    fake_.roteiro(chave_.toStdString(), {.cStat = 539});
    const QString r = cte_.EnviarCTSincrono(CTeAssinado());
    EXPECT_EQ(autoridade::Protocolos(r.toUtf8(), "protCTe").at(0).cStat.toStdString(), "539");
    // The rejected CT-e still has a protocol in the answer, so the kit must decide by its cStat,
    // not by its presence, whether to write the file.
    EXPECT_FALSE(QFile::exists(cte_.GetDiretorioXmlTomadorServico() + chave_ + QStringLiteral("-cte.xml")));

    EXPECT_EQ(cte_.GetAmbiente(), 1);
    struct Caso {
        TspdCTe::TModoOperacao modo;
        // Pins the integer behind each mode. Reordering the enum would change the meaning of
        // numbers held elsewhere, and this check would fail.
        int valor;
        const char* servidor;
    };
    // Only moSVCRS and moSVCSP change the server; the status query of the other four modes stays
    // with SP.
    for (const Caso& c : std::vector<Caso>{{TspdCTe::moNormal, 0, "SP"}, {TspdCTe::moFSDA, 1, "SP"}, {TspdCTe::moSVCRS, 2, "SVC-RS"},
                                           {TspdCTe::moSVCSP, 3, "SVC-SP"}, {TspdCTe::moEPEC, 4, "SP"}, {TspdCTe::moNFF, 5, "SP"}}) {
        SCOPED_TRACE(c.valor);
        cte_.ModoOperacao = c.modo;
        EXPECT_EQ(int(cte_.GetModoOperacao()), c.valor);
        EXPECT_EQ(Valor(cte_.StatusDoServico(), "cStat").toStdString(), "107");
        EXPECT_EQ(fake_.requisicoes().back().servidor, c.servidor);
    }
    const QString inut = cte_.InutilizarCT(QStringLiteral("26"), QStringLiteral("11222333000181"), QStringLiteral("57"), QStringLiteral("1"),
                                           QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("Numeração pulada por falha"));
    EXPECT_EQ(Valor(inut, "cStat").toStdString(), "102") << inut.toStdString();

    TspdMDFe mdfe;
    ComCertificado(mdfe);
    for (auto modo : {TspdMDFe::moNormal, TspdMDFe::moContingencia}) {
        mdfe.ModoOperacao = modo;
        EXPECT_EQ(Valor(mdfe.StatusDoServicoMDFe(), "cStat").toStdString(), "107");
        EXPECT_EQ(fake_.requisicoes().back().documento, "mdfe");
    }
}

TEST_F(AutoridadeCTeTest, TheDistributionAnswersOneSequenceNumberOrTheDocumentsAfterIt) {
    // Not a complete CT-e, just enough to carry a key. The distribution hands the document over as
    // it is, and the end of the test compares the unpacked text with this one.
    const std::string proc = "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><protCTe><infProt><chCTe>" +
                             chave_.toStdString() + "</chCTe></infProt></protCTe></cteProc>";
    fake_.distribuicaoCTe("000000000000005", proc);
    fake_.distribuicaoCTe("000000000000007", fakes::FakeAutoridade::ResumoCTe(chave_.toStdString()));
    // The 656 applies when number 9 is asked for by itself. In the query for what follows number 4
    // the same document is listed with the others under 138.
    fake_.distribuicaoCTe("000000000000009", proc, 656);
    struct Caso {
        // Short numbers are padded to 15 digits in the message, 5 becoming 000000000000005. With
        // nkEspecifico the number goes in consNSU and asks for that document; with nkUltimo it
        // goes in distNSU and asks for those strictly after it, so 9 finds nothing and gives 137.
        const char* nsu;
        TNSUKind tipo;
        const char* cStat;
        QStringList nsus;  // the docZip's NSU in the answer
        const char* pedido;  // in the message sent
    } casos[] = {
        {"5", nkEspecifico, "138", {QStringLiteral("000000000000005")}, "<consNSU><NSU>000000000000005</NSU></consNSU>"},
        {"000000000000004", nkUltimo, "138", {QStringLiteral("000000000000005"), QStringLiteral("000000000000007"), QStringLiteral("000000000000009")},
         "<distNSU><ultNSU>000000000000004</ultNSU></distNSU>"},
        {"9", nkUltimo, "137", {}, "<ultNSU>000000000000009</ultNSU>"},
        {"6", nkEspecifico, "137", {}, "<NSU>000000000000006</NSU>"},
        {"9", nkEspecifico, "656", {}, "<NSU>000000000000009</NSU>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.nsu) + (c.tipo == nkUltimo ? " depois" : " este"));
        const QString r = cte_.ConsultarDistribuicaoDFe(QStringLiteral("35"), QStringLiteral("11222333000181"), QString::fromLatin1(c.nsu), c.tipo);
        EXPECT_EQ(Valor(r, "cStat").toStdString(), c.cStat) << r.toStdString();
        QStringList nsus;
        // Collects the number of each docZip in order of appearance: 5 is the length of the
        // searched text up to its quote and 15 the width of the number. Searching on from i + 1
        // keeps the loop from finding the same place again.
        for (qsizetype i = r.indexOf(QStringLiteral("NSU=\"")); i >= 0; i = r.indexOf(QStringLiteral("NSU=\""), i + 1)) nsus << r.mid(i + 5, 15);
        EXPECT_EQ(nsus, c.nsus);
        const auto rq = fake_.requisicoes().back();
        EXPECT_EQ(rq.documento + "/" + rq.servidor + "/" + rq.servico, "cte/AN/CTeDistribuicaoDFe");
        EXPECT_NE(rq.mensagem.find(std::string("<cUFAutor>35</cUFAutor><CNPJ>11222333000181</CNPJ>") + (c.tipo == nkUltimo ? "<distNSU>" : "<consNSU>")),
                  std::string::npos)
            << rq.mensagem;
        EXPECT_NE(rq.mensagem.find(c.pedido), std::string::npos) << rq.mensagem;
    }
    // The document unpacks from its docZip.
    const QString um = cte_.ConsultarDistribuicaoDFe(QStringLiteral("35"), QStringLiteral("11222333000181"), QStringLiteral("5"), nkEspecifico);
    // The docZip tag has attributes, so its content starts after the first > that follows the
    // tag's name, not at a fixed distance from it.
    const qsizetype ini = um.indexOf(u'>', um.indexOf(QStringLiteral("<docZip"))) + 1;
    EXPECT_EQ(cte_.DescompactarXMLZip(um.mid(ini, um.indexOf(QStringLiteral("</docZip>")) - ini)).toStdString(), proc);
    EXPECT_TRUE(EhExcecao(cte_.DescompactarXMLZip(QStringLiteral("não é base64!"))));
    // Bad arguments never reach the authority.
    const size_t antes = fake_.requisicoes().size();
    // One fault per row: a number of 16 digits, one with a letter, an empty one, a state given as
    // letters instead of its code, and a CNPJ of 13 digits.
    for (const auto& [uf, cnpj, nsu] : {std::tuple{"35", "11222333000181", "1234567890123456"}, std::tuple{"35", "11222333000181", "12a"},
                                       std::tuple{"35", "11222333000181", ""}, std::tuple{"SP", "11222333000181", "1"},
                                       std::tuple{"35", "1122233300018", "1"}})
        EXPECT_TRUE(EhExcecao(cte_.ConsultarDistribuicaoDFe(QString::fromLatin1(uf), QString::fromLatin1(cnpj), QString::fromLatin1(nsu), nkEspecifico)))
            << uf << " " << cnpj << " " << nsu;
    EXPECT_EQ(fake_.requisicoes().size(), antes);
}

// The published addresses come from the seed table when no base address is set.
class AutoridadeEnderecoTest : public testdb::TesteBancoComDatabase {};

TEST_F(AutoridadeEnderecoTest, AddressesOfTheTable) {
    // With a base address set the table would not be consulted, so the variable is removed even if
    // the process was started with it. The fixture brings the database that holds the table.
    qunsetenv("VELMO_FISCAL_AUTORIDADE");
    CanalAutoridade canal;
    // The third argument is the environment: 2 gives the homologation address here, and the 1 used
    // below gives the production ones.
    EXPECT_EQ(canal.Endereco(QStringLiteral("NFE"), QStringLiteral("SP"), 2, servicos::NFeAutorizacao, QStringLiteral("Data_Base")).toStdString(),
              "https://homologacao.nfe.fazenda.sp.gov.br/ws/nfeautorizacao4.asmx");
    // SC is served by a shared server, yet it is looked up under its own code: the table has a row
    // for the state that leads to the shared address.
    EXPECT_EQ(canal.Endereco(QStringLiteral("NFE"), QStringLiteral("SC"), 1, servicos::NFeStatusServico, QStringLiteral("Data_Base")).toStdString(),
              "https://nfe.svrs.rs.gov.br/ws/NfeStatusServico/NfeStatusServico4.asmx");
    EXPECT_EQ(canal.Endereco(QStringLiteral("NFE"), QStringLiteral("AN"), 1, servicos::NFeRecepcaoEvento, QStringLiteral("Data_Base")).toStdString(),
              "https://www.nfe.fazenda.gov.br/NFeRecepcaoEvento4/NFeRecepcaoEvento4.asmx");
    EXPECT_EQ(canal.Endereco(QStringLiteral("CTE"), QStringLiteral("SVC-SP"), 1, servicos::CTeRecepcaoSinc, QStringLiteral("Data_Base")).toStdString(),
              "https://nfe.fazenda.sp.gov.br/CTeWS/WS/CTeRecepcaoSincV4.asmx");
    try {
        // A combination without a row must throw and not fall back to another server. The message
        // names the table, so whoever reads it knows where the address is missing.
        canal.Endereco(QStringLiteral("NFE"), QStringLiteral("SVC-AN"), 1, servicos::NFeInutilizacao, QStringLiteral("Data_Base"));
        ADD_FAILURE() << "voiding has no contingency server";
    } catch (const ErroKit& e) {
        EXPECT_TRUE(e.mensagem().contains(QLatin1String("velmo_nfe.endereco_servico_autoridade"))) << e.what();
    }
    // Every state has its NF-e and CT-e services.
    const QString faltam = platform::db::Sql(QString::fromUtf8(
        "SELECT string_agg(u.uf || ' ' || d.documento || ' ' || s.servico, ', ') FROM "
        "(VALUES ('AC'),('AL'),('AP'),('AM'),('BA'),('CE'),('DF'),('ES'),('GO'),('MA'),('MT'),('MS'),('MG'),('PA'),('PB'),('PR'),('PE'),"
        "('PI'),('RJ'),('RN'),('RS'),('RO'),('RR'),('SC'),('SP'),('SE'),('TO')) u(uf) CROSS JOIN (VALUES ('NFE'), ('CTE')) d(documento) "
        "JOIN (VALUES ('NFE','NFeAutorizacao4'),('NFE','NFeRetAutorizacao4'),('NFE','NFeRecepcaoEvento4'),('CTE','CTeRecepcaoSincV4')) "
        "s(documento, servico) ON s.documento = d.documento CROSS JOIN (VALUES (1), (2)) a(ambiente) "
        "WHERE NOT EXISTS (SELECT 1 FROM velmo_nfe.endereco_servico_autoridade e WHERE e.documento = d.documento AND e.uf = u.uf "
        "AND e.ambiente = a.ambiente AND e.servico = s.servico)")).Text();
    // The query builds 27 states by 4 services by 2 environments, 216 combinations, and keeps
    // those without a row. string_agg over no rows is null, read here as empty text; otherwise the
    // failure lists the gaps, and a service missing in both environments appears twice.
    EXPECT_TRUE(faltam.isEmpty()) << faltam.toStdString();
}

// The kit's MDF-e component: the golden manifest's TX2 to its golden XML, the signature, the
// refusals by key, block and schema, and the services against the fake authority (send,
// query, cancellation, closing, status, contingency), the DAMDFE and the mail.
#include "RespostaKit.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/FakeSmtp.h"
#include "fixtures/ManifestosAutoridade.h"
#include "fixtures/NotasAutoridade.h"
#include "fixtures/PdfTexto.h"
#include "platform/fiscal/Assinatura.h"
#include "platform/fiscal/DocumentosAuxiliares.h"
#include "platform/fiscal/Esquema.h"
#include "platform/fiscal/Mdfe.h"
#include "platform/fiscal/RespostaAutoridade.h"
#include "platform/fiscal/spdMDFe.h"
#include "platform/rtl/Clock.h"

using namespace platform::fiscal;

namespace {

using fakes::ChaveMDFeNumero;
using fakes::GoldenFiscal;
using fakes::MDFeNumero;

const QString kChaveGoldenMdfe = QStringLiteral("35261211222333000181580010000001011000001010");

QString CampoMdfe(const QString& resposta, const char* nome) { return autoridade::Campo(resposta.toUtf8(), nome); }

// The QR code's text as the XML carries it.
QString ElementoQr(const QString& xml) {
    return QRegularExpression(QStringLiteral("<qrCodMDFe>(.*?)</qrCodMDFe>")).match(xml).captured(1);
}

QString CaMdfe() { return QString::fromStdString(fakes::caTeste().ca); }

// The golden text with one line replaced, or a line inserted after another.
QString TrocaNoTx2(QString t, const QString& de, const QString& para) {
    EXPECT_TRUE(t.contains(de)) << de.toStdString();
    t.replace(de, para);
    return t;
}

}  // namespace

class MdfeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dados_.isValid());
        qputenv("XDG_DATA_HOME", dados_.path().toUtf8());
        qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(fake_.base()));
        qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
        fakes::ComCertificado(kit_);
    }
    void TearDown() override {
        rtl::ResetNow();
        qunsetenv("VELMO_FISCAL_AUTORIDADE");
        qunsetenv("VELMO_CA_FILE");
    }
    // The manifest numbered `numero` converted and signed.
    QString Assinado(int numero, int tpEmis = 1) {
        const QString xml = kit_.ConverterTx2ParaXml(MDFeNumero(numero, tpEmis));
        EXPECT_FALSE(EhExcecao(xml)) << xml.toStdString();
        const QString assinado = kit_.AssinarMDFe(xml);
        EXPECT_FALSE(EhExcecao(assinado)) << assinado.toStdString();
        return assinado;
    }
    // Sends the manifest and answers its protocol.
    QString Autoriza(int numero) {
        const QString r = kit_.EnviarMDFeSincrono(Assinado(numero));
        EXPECT_EQ(CampoMdfe(r, "cStat").toStdString(), "100") << r.toStdString();
        return CampoMdfe(r, "nProt");
    }
    QString Processado(const QString& chave) {
        QFile f(kit_.DiretorioXmlDestinatario() + chave + QStringLiteral("-mdfe.xml"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir dados_;
    fakes::FakeAutoridade fake_;
    TspdMDFe kit_;
};

TEST_F(MdfeTest, GoldenTx2ConvertsToTheGoldenXmlAndItsSignatureVerifies) {
    const QString xml = kit_.ConverterTx2ParaXml(GoldenFiscal(QStringLiteral("mdfe_rodoviario.tx2")));
    ASSERT_FALSE(EhExcecao(xml)) << xml.toStdString();
    EXPECT_EQ(Canonico(xml.toUtf8()).toStdString(), Canonico(GoldenFiscal(QStringLiteral("mdfe_rodoviario.xml")).toUtf8()).toStdString());
    EXPECT_NO_THROW(ValidaEsquema(mdfe::ComAssinaturaVazia(xml.toUtf8()), QStringLiteral("mdfe-3.00/mdfe_v3.00.xsd")));

    const QString assinado = kit_.AssinarMDFe(xml);
    ASSERT_FALSE(EhExcecao(assinado)) << assinado.toStdString();
    EXPECT_NO_THROW(ValidaEsquema(assinado.toUtf8(), QStringLiteral("mdfe-3.00/mdfe_v3.00.xsd")));
    EXPECT_NO_THROW(VerificaAssinaturaXml(assinado.toUtf8(), CaMdfe(), mdfe::kAssinadoMDFe));
    EXPECT_TRUE(assinado.contains(QStringLiteral("<Reference URI=\"#MDFe%1\">").arg(kChaveGoldenMdfe)));
    // A changed manifest no longer verifies.
    QString mexido = assinado;
    mexido.replace(QLatin1String("<placa>ABC1D23</placa>"), QLatin1String("<placa>ZZZ9Z99</placa>"));
    EXPECT_THROW(VerificaAssinaturaXml(mexido.toUtf8(), CaMdfe(), mdfe::kAssinadoMDFe), ErroKit);

    // Schema order comes from the layout, not from the text: the blocks in another order, the
    // manifest's own keys reversed, give the same XML.
    const QStringList linhas = GoldenFiscal(QStringLiteral("mdfe_rodoviario.tx2")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const qsizetype fimCabecalho = linhas.indexOf(QStringLiteral("salvarenviMDFe"));
    const qsizetype inicioRodo = linhas.indexOf(QStringLiteral("incluirRodo"));
    QStringList proprias = linhas.mid(4, fimCabecalho - 4);
    std::reverse(proprias.begin(), proprias.end());
    const QStringList outra = linhas.mid(0, 4) + proprias + QStringList{QStringLiteral("salvarenviMDFe")} + linhas.mid(inicioRodo) +
                              linhas.mid(fimCabecalho + 1, inicioRodo - fimCabecalho - 1);
    const QString xmlOutra = kit_.ConverterTx2ParaXml(outra.join(QStringLiteral("\n")));
    ASSERT_FALSE(EhExcecao(xmlOutra)) << xmlOutra.toStdString();
    EXPECT_EQ(Canonico(xmlOutra.toUtf8()).toStdString(), Canonico(xml.toUtf8()).toStdString());
}

TEST_F(MdfeTest, RefusalsNameTheKeyTheBlockOrTheSchemasMessage) {
    const QString golden = GoldenFiscal(QStringLiteral("mdfe_rodoviario.tx2"));
    struct Caso {
        const char* nome;
        QString tx2;
        QStringList esperado;
    };
    const std::vector<Caso> casos = {
        {"a key outside the layout", TrocaNoTx2(golden, "cUF_5=35\r\n", "cUF_5=35\r\nqFoo_999=1\r\n"),
         {"Linha 8 do TX2", "qFoo_999", "não existe no leiaute do MDF-e 3.00"}},
        {"a key of another block", TrocaNoTx2(golden, "nLacre_77=LAC-0001\r\n", "nLacre_77=LAC-0001\r\nchCTe_49=" + kChaveGoldenMdfe + "\r\n"),
         {"chCTe_49", "não pertence ao bloco \"incluirlacres\"", "incluirinfCTe"}},
        {"a document outside its unloading municipality",
         TrocaNoTx2(golden, "incluirlacres\r\n", "incluirinfCTe\r\nchCTe_49=" + kChaveGoldenMdfe + "\r\nsalvarinfCTe\r\nincluirlacres\r\n"),
         {"\"incluirinfCTe\" fica dentro de \"incluirinfMunDescarga\""}},
        {"an endorsement outside its insurance", TrocaNoTx2(golden, "incluirlacres\r\n", "INCLUIRNAVER\r\nnAver_159=1\r\nSALVARNAVER\r\nincluirlacres\r\n"),
         {"\"INCLUIRNAVER\" fica dentro de \"incluirseg\""}},
        {"a component before any payment", TrocaNoTx2(golden, "incluirlacres\r\n", "incluirComp\r\ntpComp_194=01\r\nsalvarComp\r\nincluirlacres\r\n"),
         {"\"incluirComp\" vem depois de um bloco \"incluirinfPag\""}},
        {"a paper CT of the old layout", TrocaNoTx2(golden, "incluirlacres\r\n", "incluirinfCT\r\nnCT_52=1\r\nsalvarinfCT\r\nincluirlacres\r\n"),
         {"\"incluirinfCT\" não existe no leiaute do MDF-e 3.00"}},
        {"a block closed by another", TrocaNoTx2(golden, "salvarlacres\r\n", "salvarseg\r\n"), {"\"salvarseg\" fecha o bloco \"incluirlacres\""}},
        {"a block left open", golden + "incluirseg\r\nrespSeg_153=1\r\n", {"\"incluirseg\"", "não foi fechado"}},
        {"a key outside any block", "Formato=tx2\r\ncUF_5=35\r\n" + golden.mid(13), {"Linha 2 do TX2", "cUF_5", "fora de um bloco"}},
        {"a second manifest", golden + "incluirenviMDFe\r\nsalvarenviMDFe\r\n", {"um texto leva um manifesto"}},
        {"a key given twice", TrocaNoTx2(golden, "placa_rodo_6=ABC1D23\r\n", "placa_rodo_6=ABC1D23\r\nplaca_rodo_6=XYZ9A87\r\n"),
         {"placa_rodo_6", "duas vezes"}},
        {"a wrong check digit", TrocaNoTx2(golden, "id_3=MDFe" + kChaveGoldenMdfe, "id_3=MDFe" + kChaveGoldenMdfe.left(43) + "9"), {"id_3 (linha 6)", "dígito verificador"}},
        {"another version", TrocaNoTx2(golden, "versao=3.00\r\n", "versao=1.00\r\n"), {"versão \"1.00\" do MDF-e não suportada"}},
        {"a state the schema refuses", TrocaNoTx2(golden, "UFFim_19=SC", "UFFim_19=XX"),
         {"O XML foi recusado pelo schema mdfe-3.00/mdfe_v3.00.xsd", "elemento UFFim", "o valor não está entre os permitidos (valor 'XX')"}},
        {"a missing mandatory field", TrocaNoTx2(golden, "xNome_28=FRIGORIFICO DE TESTE LTDA\r\n", ""),
         {"O XML foi recusado pelo schema mdfe-3.00/mdfe_v3.00.xsd", "esperado: xNome"}},
        {"a plate the road modal refuses", TrocaNoTx2(golden, "placa_rodo_6=ABC1D23", "placa_rodo_6=ABC-1234"),
         {"O XML foi recusado pelo schema mdfe-3.00/mdfeModalRodoviario_v3.00.xsd", "elemento placa", "o valor não segue o formato exigido (valor 'ABC-1234')"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString r = kit_.ConverterTx2ParaXml(c.tx2);
        ASSERT_TRUE(EhExcecao(r)) << r.toStdString();
        for (const QString& e : c.esperado) EXPECT_TRUE(r.contains(e)) << e.toStdString() << "\n" << r.toStdString();
        // The validator's own English never reaches the clerk.
        for (const char* ingles : {"Element '", "expected", "facet", "Missing child"}) EXPECT_FALSE(r.contains(QLatin1String(ingles))) << r.toStdString();
    }
    EXPECT_TRUE(fake_.requisicoes().empty());
}

TEST_F(MdfeTest, AnExpiredCertificateIsAnsweredBeforeAnyRequest) {
    const QString assinado = Assinado(201);
    rtl::SetNowOffset(3 * 24 * 3600);
    const QString esperado =
        QStringLiteral("Certificado vencido em ") + kit_.GetVencimentoCertificado().toLocalTime().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Certificado vencido em \\d\\d/\\d\\d/\\d{4}$")).match(esperado).hasMatch());
    const QString chave = ChaveMDFeNumero(201), prot = QStringLiteral("935260000000201");
    for (const QString& r :
         {kit_.EnviarMDFeSincrono(assinado), kit_.ConsultarMDFe(chave), kit_.StatusDoServicoMDFe(),
          kit_.CancelarMDFe(chave, prot, QStringLiteral("Manifesto emitido em duplicidade"), QStringLiteral("2026-12-18T10:00:00-03:00"),
                            QStringLiteral("1"), QString()),
          kit_.EncerrarMDFe(chave, prot, QStringLiteral("2026-12-18T10:00:00-03:00"), QStringLiteral("1"), QStringLiteral("2026-12-18"),
                            QStringLiteral("35"), QStringLiteral("3509502"), QStringLiteral("-03:00"), QString())})
        EXPECT_EQ(r.toStdString(), esperado.toStdString());
    EXPECT_TRUE(fake_.requisicoes().empty());
}

TEST_F(MdfeTest, SentAuthorisedQueriedClosedAndCancelledAtTheFake) {
    // Send: 100 with its protocol, and the processed manifest beside.
    const QString envio = kit_.EnviarMDFeSincrono(Assinado(301));
    const auto p = autoridade::Protocolos(envio.toUtf8(), "protMDFe");
    ASSERT_EQ(p.size(), 1u) << envio.toStdString();
    const QString chave = ChaveMDFeNumero(301);
    EXPECT_EQ(CampoMdfe(envio, "cStat").toStdString(), "100");
    EXPECT_EQ(p[0].cStat.toStdString(), "100");
    EXPECT_EQ(p[0].chave, chave);
    ASSERT_EQ(p[0].nProt.size(), 15);
    const QString proc = Processado(chave);
    ASSERT_FALSE(proc.isEmpty());
    EXPECT_NO_THROW(ValidaEsquema(proc.toUtf8(), QStringLiteral("mdfe-3.00/procMDFe_v3.00.xsd")));
    EXPECT_NO_THROW(VerificaAssinaturaXml(proc.toUtf8(), CaMdfe(), mdfe::kAssinadoMDFe));
    EXPECT_TRUE(proc.contains(p[0].nProt));
    const auto rq = fake_.requisicoes();
    ASSERT_EQ(rq.size(), 1u);
    EXPECT_EQ(rq[0].documento, "mdfe");
    EXPECT_EQ(rq[0].servidor, "SVRS");
    EXPECT_EQ(rq[0].acao, "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeRecepcaoSinc/mdfeRecepcao");
    EXPECT_EQ(rq[0].mensagem.rfind("<MDFe", 0), 0u) << "the fake reads the uncompressed manifest";
    // Sent again: the authority's duplicate, and the file stays the first one.
    EXPECT_EQ(CampoMdfe(kit_.EnviarMDFeSincrono(Assinado(301)), "cStat").toStdString(), "204");
    EXPECT_EQ(Processado(chave), proc);
    EXPECT_EQ(CampoMdfe(kit_.ConsultarMDFe(chave), "cStat").toStdString(), "100");

    // Closing: 135, the query then says closed (132); the same event again is a duplicate (631).
    auto encerra = [&](const QString& fuso, const QString& dh) {
        return kit_.EncerrarMDFe(chave, p[0].nProt, dh, QStringLiteral("1"), QStringLiteral("2026-12-18"), QStringLiteral("35"),
                                 QStringLiteral("3509502"), fuso, QString());
    };
    const QString enc = encerra(QStringLiteral("-03:00"), QStringLiteral("2026-12-18T17:45:00"));
    EXPECT_EQ(CampoMdfe(enc, "cStat").toStdString(), "135") << enc.toStdString();
    EXPECT_EQ(CampoMdfe(enc, "tpEvento").toStdString(), "110112");
    const std::string evento = fake_.requisicoes().back().mensagem;
    for (const char* t : {"<dhEvento>2026-12-18T17:45:00-03:00</dhEvento>", "<nSeqEvento>1</nSeqEvento>", "<dtEnc>2026-12-18</dtEnc>",
                          "<cUF>35</cUF><cMun>3509502</cMun></evEncMDFe>", "Id=\"ID110112", "<cOrgao>35</cOrgao>"})
        EXPECT_NE(evento.find(t), std::string::npos) << t << "\n" << evento;
    EXPECT_EQ(fake_.requisicoes().back().acao, "http://www.portalfiscal.inf.br/mdfe/wsdl/MDFeRecepcaoEvento/mdfeRecepcaoEvento");
    const QString depois = kit_.ConsultarMDFe(chave);
    EXPECT_EQ(CampoMdfe(depois, "cStat").toStdString(), "132");
    EXPECT_TRUE(depois.contains(QLatin1String("procEventoMDFe")));
    EXPECT_EQ(CampoMdfe(encerra(QString(), QStringLiteral("2026-12-18T17:46:00-03:00")), "cStat").toStdString(), "631");

    // Cancellation of another manifest: 135 with the justification escaped; the query says 101.
    const QString chave2 = ChaveMDFeNumero(302);
    const QString prot2 = Autoriza(302);
    const QString canc = kit_.CancelarMDFe(chave2, prot2, QStringLiteral("Carga & veículo trocados <antes> da saída"),
                                           QStringLiteral("2026-12-18T18:00:00-03:00"), QStringLiteral("1"), QStringLiteral("-03:00"));
    EXPECT_EQ(CampoMdfe(canc, "cStat").toStdString(), "135") << canc.toStdString();
    EXPECT_NE(fake_.requisicoes().back().mensagem.find("<xJust>Carga &amp; veículo trocados &lt;antes&gt; da saída</xJust>"), std::string::npos);
    EXPECT_EQ(CampoMdfe(kit_.ConsultarMDFe(chave2), "cStat").toStdString(), "101");
    fake_.roteiroEvento(chave2.toStdString(), 218);
    EXPECT_EQ(CampoMdfe(kit_.CancelarMDFe(chave2, prot2, QStringLiteral("Carga trocada antes da saída"), QStringLiteral("2026-12-18T18:01:00"),
                                      QStringLiteral("2"), QStringLiteral("-0300")),
                    "cStat")
                  .toStdString(),
              "218");

    // Status of the service.
    EXPECT_EQ(CampoMdfe(kit_.StatusDoServicoMDFe(), "cStat").toStdString(), "107");
    // An unknown key is not at the authority.
    EXPECT_EQ(CampoMdfe(kit_.ConsultarMDFe(ChaveMDFeNumero(399)), "cStat").toStdString(), "217");
}

TEST_F(MdfeTest, ARejectionWritesNoFileAndBadArgumentsAreRefusedBeforeAnyRequest) {
    const QString chave = ChaveMDFeNumero(401);
    fake_.roteiro(chave.toStdString(), {.cStat = 611, .xMotivo = "Rejeição: Existe MDF-e não encerrado para esta placa"});
    const QString r = kit_.EnviarMDFeSincrono(Assinado(401));
    EXPECT_EQ(CampoMdfe(r, "cStat").toStdString(), "611");
    EXPECT_EQ(CampoMdfe(r, "xMotivo").toStdString(), "Rejeição: Existe MDF-e não encerrado para esta placa");
    EXPECT_TRUE(Processado(chave).isEmpty());
    // A manifest changed after signing is refused by the authority for its signature.
    QString mexido = Assinado(402);
    mexido.replace(QLatin1String("<placa>ABC1D23</placa>"), QLatin1String("<placa>ZZZ9Z99</placa>"));
    EXPECT_EQ(CampoMdfe(kit_.EnviarMDFeSincrono(mexido), "cStat").toStdString(), "297");

    fake_.limpaRequisicoes();
    const QString prot = QStringLiteral("935260000000401");
    struct Caso {
        const char* nome;
        std::function<QString()> chamada;
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        {"unsigned", [&] { return kit_.EnviarMDFeSincrono(kit_.ConverterTx2ParaXml(MDFeNumero(403))); }, "não é um MDF-e assinado"},
        {"short key", [&] { return kit_.ConsultarMDFe(chave.left(43)); }, "A chave de acesso deve ter 44 dígitos"},
        {"no zone", [&] { return kit_.CancelarMDFe(chave, prot, QStringLiteral("Manifesto emitido em duplicidade"), QStringLiteral("2026-12-18T10:00:00"), QStringLiteral("1"), QString()); },
         "fuso horário do evento não foi informado"},
        {"short justification", [&] { return kit_.CancelarMDFe(chave, prot, QStringLiteral("curta"), QStringLiteral("2026-12-18T10:00:00-03:00"), QStringLiteral("1"), QString()); },
         "de 15 a 255 caracteres"},
        {"sequence", [&] { return kit_.CancelarMDFe(chave, prot, QStringLiteral("Manifesto emitido em duplicidade"), QStringLiteral("2026-12-18T10:00:00-03:00"), QStringLiteral("0"), QString()); },
         "entre 1 e 99"},
        {"closing date", [&] { return kit_.EncerrarMDFe(chave, prot, QStringLiteral("2026-12-18T10:00:00-03:00"), QStringLiteral("1"), QStringLiteral("18/12/2026"), QStringLiteral("35"), QStringLiteral("3509502"), QString(), QString()); },
         "aaaa-mm-dd"},
        {"municipality", [&] { return kit_.EncerrarMDFe(chave, prot, QStringLiteral("2026-12-18T10:00:00-03:00"), QStringLiteral("1"), QStringLiteral("2026-12-18"), QStringLiteral("35"), QStringLiteral("35095"), QString(), QString()); },
         "município de encerramento deve ter 7 dígitos"},
        {"third party", [&] { return kit_.EncerrarMDFe(chave, prot, QStringLiteral("2026-12-18T10:00:00-03:00"), QStringLiteral("1"), QStringLiteral("2026-12-18"), QStringLiteral("35"), QStringLiteral("3509502"), QString(), QStringLiteral("S")); },
         "encerramento por terceiro"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString r = c.chamada();
        EXPECT_TRUE(EhExcecao(r)) << r.toStdString();
        EXPECT_TRUE(r.contains(QString::fromUtf8(c.esperado))) << r.toStdString();
    }
    EXPECT_TRUE(fake_.requisicoes().empty());
}

TEST_F(MdfeTest, InContingencyTheManifestIsOfEmissionType2AndIsNotSent) {
    kit_.ModoOperacao = TspdMDFe::moContingencia;
    const QString normal = kit_.ConverterTx2ParaXml(MDFeNumero(501));
    EXPECT_TRUE(EhExcecao(normal));
    EXPECT_TRUE(normal.contains(QLatin1String("tpEmis_15"))) << normal.toStdString();

    const QString assinado = Assinado(502, 2);
    EXPECT_NO_THROW(VerificaAssinaturaXml(assinado.toUtf8(), CaMdfe(), mdfe::kAssinadoMDFe));
    // The QR code carries the key signed with the issuer's certificate.
    const QString qr = ElementoQr(assinado);
    EXPECT_TRUE(qr.startsWith(QStringLiteral("https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=%1&amp;tpAmb=2&amp;sign=").arg(ChaveMDFeNumero(502, 2))))
        << qr.toStdString();
    const QString r = kit_.EnviarMDFeSincrono(assinado);
    EXPECT_EQ(CampoMdfe(r, "cStat").toStdString(), "999") << r.toStdString();
    EXPECT_TRUE(CampoMdfe(r, "xMotivo").toUpper().contains(QLatin1String("REGISTRADA")));
    EXPECT_NO_THROW(ValidaEsquema(r.toUtf8(), QStringLiteral("mdfe-3.00/retMDFe_v3.00.xsd")));
    EXPECT_TRUE(fake_.requisicoes().empty());
    EXPECT_TRUE(Processado(ChaveMDFeNumero(502, 2)).isEmpty());

    // Back in normal mode the contingency manifest is sent and authorised.
    kit_.ModoOperacao = TspdMDFe::moNormal;
    EXPECT_EQ(CampoMdfe(kit_.EnviarMDFeSincrono(assinado), "cStat").toStdString(), "100");
}

TEST_F(MdfeTest, TheDamdfeHoldsKeyAndPlateAndTheMailCarriesBothFiles) {
    Autoriza(601);
    const QString chave = ChaveMDFeNumero(601);
    const QString xml = kit_.DiretorioXmlDestinatario() + chave + QStringLiteral("-mdfe.xml");
    const QString pdf = dados_.filePath(chave + QStringLiteral(".pdf"));
    EXPECT_EQ(kit_.ExportarMDFe(Processado(chave), QString(), 1, pdf), pdf);
    const QString texto = testpdf::textoDoPdf(pdf);
    EXPECT_TRUE(texto.contains(ChaveAgrupada(chave))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QLatin1String("ABC1D23"))) << texto.toStdString();
    EXPECT_TRUE(EhExcecao(kit_.ExportarMDFe(Processado(chave), QString(), 2, dados_.filePath(QStringLiteral("outro.pdf")))));
    EXPECT_FALSE(QFile::exists(dados_.filePath(QStringLiteral("outro.pdf"))));

    fakes::FakeSmtp smtp;
    smtp.offerTls();
    smtp.onlyLogin("faturamento", "s3nh@-do-smtp");
    TEmailSettings& s = kit_.EmailSettings;
    s.ServidorSmtp = QStringLiteral("127.0.0.1");
    s.Porta = smtp.port();
    s.EmailRemetente = QStringLiteral("faturamento@frigorifico.test");
    s.Usuario = QStringLiteral("faturamento");
    s.Senha = QStringLiteral("s3nh@-do-smtp");
    s.EmailDestinatario = QStringLiteral("ninguem@cliente.test");
    s.Assunto = QStringLiteral("MDF-e 601");
    s.Mensagem = QStringLiteral("Segue em anexo o XML e o PDF do MDF-e");
    const QString r = kit_.EnviaEmailXMLMDFe(xml, pdf, QStringLiteral("logistica@cliente.test"));
    ASSERT_TRUE(r.startsWith(QLatin1String("OK,250"))) << r.toStdString();
    const auto mails = smtp.mails();
    ASSERT_EQ(mails.size(), 1u);
    ASSERT_EQ(mails[0].to.size(), 1u);
    EXPECT_NE(mails[0].to[0].find("logistica@cliente.test"), std::string::npos) << mails[0].to[0];
    for (const QString& nome : {chave + QStringLiteral("-mdfe.xml"), chave + QStringLiteral(".pdf")})
        EXPECT_NE(mails[0].data.find(QStringLiteral("filename=\"%1\"").arg(nome).toStdString()), std::string::npos) << nome.toStdString();

    // A refused login: the server's reason, never the password; nothing sent.
    s.Senha = QStringLiteral("senha-errada-123");
    const QString recusa = kit_.EnviaEmailXMLMDFe(xml, pdf, QString());
    EXPECT_TRUE(EhExcecao(recusa)) << recusa.toStdString();
    EXPECT_FALSE(recusa.contains(QLatin1String("senha-errada-123")));
    EXPECT_EQ(smtp.mails().size(), 1u);
}

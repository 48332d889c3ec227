// The fiscal kit's NF-e component: TX2 batches to the published XML, schema, signature and the
// refusals, on the golden texts of tests/golden/fiscal and the test CA's company certificate.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "fixtures/CaTeste.h"
#include "fixtures/TesteBanco.h"
#include "platform/fiscal/Assinatura.h"
#include "platform/fiscal/Esquema.h"
#include "platform/fiscal/Nfe.h"
#include "platform/fiscal/Tx2.h"
#include "platform/fiscal/spdNFe.h"

using namespace platform::fiscal;

namespace {

// Reads a golden text as UTF-8. The open is checked with EXPECT because gtest's ASSERT macros need
// a function that returns void. A file that can't be opened marks the test failed and gives an
// empty string.
QString Golden(const QString& nome) {
    QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/golden/fiscal/") + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return QString::fromUtf8(f.readAll());
}

// A component with the test company's certificate, its answers split by "|".
struct Kit : TspdNFe {
    Kit() {
        const auto& c = fakes::certificadoEmpresaTeste();
        CaminhoCertificado = QString::fromStdString(c.pkcs12);
        SetSenhaCertificado(QString::fromStdString(c.senha));
    }
    // Fixes every argument but the TX2 text, so the tests differ only in their input. A test that
    // needs another layout name than pl_009o calls ConverterLoteParaXml itself.
    QString Converte(const QString& tx2) { return ConverterLoteParaXml(tx2, lkTXTDataSet, QStringLiteral("pl_009o"), false); }
};

// The CA certificate comes from the same fixture object as the signing certificate in Kit, so the
// signatures made here chain to it.
QString Autoridade() { return QString::fromStdString(fakes::certificadoEmpresaTeste().ca); }

// Knows only the "|" delimiter. A kit given another Delimitador needs its own prefix check,
// because this would answer false for its refusals.
bool Excecao(const QString& resposta) { return resposta.startsWith(QLatin1String("EXCEPTION|")); }

}  // namespace

// The kit's folders go under a data folder of the test's own.
class FiscalTest : public ::testing::Test {
protected:
    // Runs before each test body, so the variable is in place before a Kit is asked for its
    // folders. The ASSERT stops the test if no temporary folder could be made.
    void SetUp() override {
        ASSERT_TRUE(dados_.isValid());
        qputenv("XDG_DATA_HOME", dados_.path().toUtf8());
    }
    // Created and removed with the fixture, so each test starts from an empty data folder.
    // CertificateExpiryAndKitFolders depends on that when it checks that the kit's folder does not
    // exist yet.
    QTemporaryDir dados_;
};

TEST_F(FiscalTest, GoldenTextsConvertToTheGoldenXmlSignedAndValid) {
    for (const char* nome : {"nota_tres_itens", "nota_entrada", "lote_duas_notas"}) {
        SCOPED_TRACE(nome);
        Kit kit;
        const QString tx2 = Golden(QString::fromLatin1(nome) + QStringLiteral(".tx2"));
        const QString xml = kit.Converte(tx2);
        ASSERT_FALSE(Excecao(xml)) << xml.toStdString();
        // Both sides go through Canonico, so differences that canonical form removes do not count.
        // Comparing std::string lets gtest print the two texts when they differ.
        EXPECT_EQ(Canonico(xml.toUtf8()).toStdString(),
                  Canonico(Golden(QString::fromLatin1(nome) + QStringLiteral(".xml")).toUtf8()).toStdString());

        const QString assinado = kit.AssinarNota(xml);
        ASSERT_FALSE(Excecao(assinado)) << assinado.toStdString();
        // Validated after signing, so that the Signature elements are part of what the schema
        // checks.
        EXPECT_NO_THROW(ValidaEsquema(assinado.toUtf8(), QStringLiteral("nfe-4.00/enviNFe_v4.00.xsd")));
        EXPECT_NO_THROW(VerificaAssinaturaNFe(assinado.toUtf8(), Autoridade()));
        // The signature as the manual prescribes it, on one line.
        EXPECT_FALSE(assinado.contains(u'\n'));
        for (const char* parte : {"<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>",
                                  "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>",
                                  "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>",
                                  "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>", "<X509Certificate>"})
            EXPECT_TRUE(assinado.contains(QLatin1String(parte))) << parte;

        // A total changed after signing no longer verifies.
        QString alterado = assinado;
        // Puts a 1 before the whole part of each vNF, so 16125.00 becomes 116125.00. The value is
        // still a well-formed amount, which leaves the signature as what must refuse it.
        alterado.replace(QRegularExpression(QStringLiteral("<vNF>([0-9]+)\\.")), QStringLiteral("<vNF>1\\1."));
        // Without this guard a pattern that matched nothing would leave the text intact, and the
        // failure below would wrongly say that a changed total had verified.
        ASSERT_NE(alterado, assinado);
        try {
            VerificaAssinaturaNFe(alterado.toUtf8(), Autoridade());
            ADD_FAILURE() << "a changed vNF verified";
        } catch (const ErroKit& e) {
            // The message is checked too, so an ErroKit raised for some other reason does not pass
            // as the expected refusal.
            EXPECT_TRUE(e.mensagem().contains(QStringLiteral("não confere"))) << e.what();
        }
    }
}

TEST_F(FiscalTest, BatchKeepsEachNotesInstructions) {
    Kit kit;
    ASSERT_FALSE(Excecao(kit.Converte(Golden(QStringLiteral("lote_duas_notas.tx2")))));
    // Notes are looked up by their 44-digit access key. These two belong to numbers 1235 and 1236
    // of the same issuer and series, and the pointers are asserted before they are read.
    const nfe::Nota* primeira = kit.NotaConvertida(QStringLiteral("35261211222333000181550010000012351000012354"));
    const nfe::Nota* segunda = kit.NotaConvertida(QStringLiteral("35261211222333000181550010000012361000012360"));
    ASSERT_TRUE(primeira && segunda);
    EXPECT_FALSE(primeira->ignorarModo);
    EXPECT_TRUE(segunda->ignorarModo);

    // Converting again on the same kit replaces the notes it held: the last check of this test
    // finds nothing under a key of the first batch. The pointers taken above are read only before
    // this call.
    ASSERT_FALSE(Excecao(kit.Converte(Golden(QStringLiteral("nota_tres_itens.tx2")))));
    const nfe::Nota* n = kit.NotaConvertida(QStringLiteral("35261211222333000181550010000012341000012349"));
    ASSERT_TRUE(n);
    EXPECT_EQ(n->impressora.toStdString(), "EPSON LX-300");
    EXPECT_EQ(n->instrucoes.value(QStringLiteral("emaildestinatario")).toStdString(), "compras@cliente.test");
    EXPECT_EQ(kit.NotaConvertida(QStringLiteral("35261211222333000181550010000012354")), nullptr);
}

// Each refusal is answered as the EXCEPTION text naming the key (or the marker), and leaves no file.
TEST_F(FiscalTest, RefusalsNameTheKey) {
    const QString base = Golden(QStringLiteral("nota_tres_itens.tx2"));
    struct Caso {
        const char* nome;
        QString tx2;
        const char* classe;
        const char* esperado;
    };
    // Builds a case by changing one piece of the accepted note, so the refusal can be put down to
    // that change. The contains check catches a golden text that no longer has the piece, where
    // the replacement would silently do nothing. EXPECT is used because the lambda returns a
    // value.
    auto troca = [&](const char* de, const char* para) {
        QString t = base;
        EXPECT_TRUE(t.contains(QLatin1String(de))) << de;
        t.replace(QLatin1String(de), QLatin1String(para));
        return t;
    };
    // Each case pairs a change with the exception class and a text its message must contain. For
    // the wrong check digit, the weighted sum of the key's first 43 digits is 387; 387 mod 11 is 2
    // and 11 - 2 gives 9, so a key ending in 8 is refused. The unknown part changes both markers,
    // so the opening one is at fault and not a mismatched close. CUF_B02=99 passes the TX2 checks
    // as a two-digit number and is stopped by the schema, hence its other class.
    const std::vector<Caso> casos = {
        {"unknown key", troca("CUF_B02=35\r\n", "CUF_B02=35\r\nCODIGOUF_B99=35\r\n"), "EspdTx2Exception", "CODIGOUF_B99"},
        {"group closed by the wrong marker", troca("SALVARPARTE=YB", "SALVARPARTE=YA"), "EspdTx2Exception", "SALVARPARTE=YA"},
        {"item closed as billing", troca("VCOFINS_S11=872.10\r\nSALVARITEM", "VCOFINS_S11=872.10\r\nSALVARCOBRANCA"),
         "EspdTx2Exception", "INCLUIRITEM"},
        {"SALVAR without INCLUIR", QStringLiteral("SALVAR\r\n") + base, "EspdTx2Exception", "\"SALVAR\" sem \"INCLUIR\""},
        {"document not closed", base.left(base.lastIndexOf(QLatin1String("SALVAR"))), "EspdTx2Exception", "INCLUIR"},
        {"value over its size", troca("XNOME_C03=FRIGORIFICO DE TESTE LTDA",
                                      "XNOME_C03=FRIGORIFICO DE TESTE LTDA COM UM NOME MUITO MAIOR DO QUE O LEIAUTE ADMITE"),
         "EspdTx2Exception", "XNOME_C03"},
        {"amount with three decimals", troca("VNF_W16=16125.00", "VNF_W16=16125.001"), "EspdTx2Exception", "VNF_W16"},
        {"letters in a number", troca("NNF_B08=1234", "NNF_B08=12A4"), "EspdTx2Exception", "NNF_B08"},
        {"key with a wrong check digit",
         troca("ID_A03=NFe35261211222333000181550010000012341000012349", "ID_A03=NFe35261211222333000181550010000012341000012348"),
         "EspdTx2Exception", "ID_A03"},
        {"cDV other than the key's", troca("CDV_B23=9", "CDV_B23=8"), "EspdTx2Exception", "CDV_B23"},
        {"missing mandatory field", troca("CNF_B03=00001234\r\n", ""), "EspdTx2Exception", "cNF_B03"},
        {"mandatory field empty", troca("NATOP_B04=VENDA DE PRODUCAO DO ESTABELECIMENTO", "NATOP_B04="), "EspdTx2Exception",
         "NATOP_B04"},
        {"field given twice", troca("CUF_B02=35\r\n", "CUF_B02=35\r\nCUF_B02=35\r\n"), "EspdTx2Exception", "CUF_B02"},
        {"unknown part", troca("INCLUIRPARTE=YB", "INCLUIRPARTE=YZ").replace(QLatin1String("SALVARPARTE=YB"), QLatin1String("SALVARPARTE=YZ")),
         "EspdTx2Exception", "INCLUIRPARTE=YZ"},
        {"field outside its part", troca("INCLUIRPARTE=YB\r\nCNPJ_YB02", "INCLUIRPARTE=YB\r\nTPAG_YA02=15\r\nCNPJ_YB02"),
         "EspdTx2Exception", "TPAG_YA02"},
        {"both CNPJ and CPF of the issuer", troca("CNPJ_C02=11222333000181\r\n", "CNPJ_C02=11222333000181\r\nCPF_C02A=12345678909\r\n"),
         "EspdTx2Exception", "CPF_C02A"},
        {"value the schema refuses", troca("CUF_B02=35", "CUF_B02=99"), "EspdSchemaException", "cUF"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh kit for each case, so no notes or settings carry over from the one before.
        Kit kit;
        const QString r = kit.Converte(c.tx2);
        const QStringList partes = r.split(u'|');
        // The answer must split into exactly the marker, the class and the message, so a message
        // that itself held "|" would fail here. The ASSERT also protects the indexing below.
        ASSERT_EQ(partes.size(), 3) << r.toStdString();
        EXPECT_EQ(partes[0].toStdString(), "EXCEPTION");
        EXPECT_EQ(partes[1].toStdString(), c.classe) << r.toStdString();
        // Letter case is ignored because the keys are expected in mixed spellings, such as cNF_B03
        // beside CUF_B02.
        EXPECT_TRUE(partes[2].contains(QLatin1String(c.esperado), Qt::CaseInsensitive)) << r.toStdString();
        // Asking for the folder also creates it, so the listing reads a real directory. The data
        // folder lasts for the whole test, so a file left by an earlier case would show here as
        // well.
        EXPECT_TRUE(QDir(kit.GetDiretorioXmlDestinatario()).entryList(QDir::Files).isEmpty());
    }
}

// The validator's first message tells the line of the note laid out one element a line.
TEST_F(FiscalTest, SchemaRefusalTellsLineAndElement) {
    Kit kit;
    QString t = Golden(QStringLiteral("nota_tres_itens.tx2"));
    t.replace(QLatin1String("CUF_B02=35"), QLatin1String("CUF_B02=99"));
    const QString r = kit.Converte(t);
    // The pattern asks for a line number but not for a given one, so the golden note can grow
    // without breaking this test.
    EXPECT_TRUE(r.contains(QRegularExpression(QStringLiteral("na linha [0-9]+, elemento cUF:")))) << r.toStdString();
}

TEST_F(FiscalTest, KeysAndCommandsIgnoreLetterCaseAndLineEnds) {
    // The same note with every key and marker in lower case and bare line feeds.
    QStringList linhas;
    for (const QString& l : Golden(QStringLiteral("nota_entrada.tx2")).split(QLatin1String("\r\n"))) {
        const qsizetype igual = l.indexOf(u'=');
        // Only the part before "=" is lowered: CUF_B02=35 becomes cuf_b02=35, while a bare marker
        // such as SALVAR is lowered whole. Values keep their case because they reach the XML,
        // which is compared with the same golden text as the original note.
        linhas << (igual < 0 ? l.toLower() : l.left(igual).toLower() + l.mid(igual));
    }
    Kit kit;
    const QString xml = kit.Converte(linhas.join(u'\n'));
    ASSERT_FALSE(Excecao(xml)) << xml.toStdString();
    EXPECT_EQ(Canonico(xml.toUtf8()).toStdString(), Canonico(Golden(QStringLiteral("nota_entrada.xml")).toUtf8()).toStdString());
}

TEST_F(FiscalTest, WrongPasswordIsRefusedWithoutThePassword) {
    Kit kit;
    const QString xml = kit.Converte(Golden(QStringLiteral("nota_entrada.tx2")));
    ASSERT_FALSE(Excecao(xml));
    // An unusual text, so finding it in a message could only mean that the password was copied
    // there.
    const QString errada = QStringLiteral("Senh@Errada-7781");
    // Set after the conversion, replacing the right password from Kit's constructor, so the
    // signing below is the first step to meet the wrong one.
    kit.SetSenhaCertificado(errada);
    const QString r = kit.AssinarNota(xml);
    EXPECT_TRUE(r.startsWith(QLatin1String("EXCEPTION|EspdCertificadoException|"))) << r.toStdString();
    EXPECT_TRUE(r.contains(QLatin1String("senha"))) << r.toStdString();
    EXPECT_FALSE(r.contains(errada));
    EXPECT_FALSE(r.contains(QString::fromStdString(fakes::certificadoEmpresaTeste().senha)));
    try {
        // Signing answers its failure as text, but this call throws. Both ways out are checked for
        // the password.
        kit.VencimentoCertificado();
        ADD_FAILURE() << "the expiry of a certificate the password does not open";
    } catch (const ErroKit& e) {
        EXPECT_FALSE(e.mensagem().contains(errada));
    }
}

TEST_F(FiscalTest, CertificateExpiryAndKitFolders) {
    Kit kit;
    const QDateTime vence = kit.VencimentoCertificado();
    const QDateTime agora = QDateTime::currentDateTimeUtc();
    // The fixture's certificate is expected to run out between one and three days from now. Both
    // sides are taken as moments in UTC, so the local time zone does not matter.
    EXPECT_GT(vence, agora.addDays(1));
    EXPECT_LT(vence, agora.addDays(3));

    const QString base = dados_.path() + QStringLiteral("/velmo/fiscal/nfe/");
    // Must come before the two getters below: building the kit and reading the certificate's
    // expiry create no folder, while asking for a folder's path does.
    EXPECT_FALSE(QDir(base).exists());
    EXPECT_EQ(kit.GetDiretorioXmlDestinatario().toStdString(), (base + QStringLiteral("XmlDestinatario/")).toStdString());
    EXPECT_EQ(kit.GetDiretorioTemplates().toStdString(), (base + QStringLiteral("Templates/")).toStdString());
    EXPECT_TRUE(QDir(base + QStringLiteral("XmlDestinatario")).exists());
    EXPECT_TRUE(QDir(base + QStringLiteral("Templates")).exists());
}

TEST_F(FiscalTest, TheDelimiterIsThePanels) {
    Kit kit;
    kit.Delimitador = QStringLiteral(";");
    // A lone SALVAR closes nothing that was opened, so it is refused on the first line; TX2 lines
    // are counted from 1.
    const QString r = kit.Converte(QStringLiteral("SALVAR"));
    EXPECT_TRUE(r.startsWith(QLatin1String("EXCEPTION;EspdTx2Exception;Linha 1 do TX2:"))) << r.toStdString();
    // Here the markers are balanced and the layout name is pl_008i. Only the prefix is checked,
    // which shows that this refusal uses the chosen delimiter too.
    EXPECT_TRUE(kit.ConverterLoteParaXml(QStringLiteral("INCLUIR\r\nSALVAR"), lkTXTDataSet, QStringLiteral("pl_008i"), false)
                    .startsWith(QLatin1String("EXCEPTION;")));
}

// The company's certificate, state and CNPJ come from its e-document parameters.
class FiscalEmpresaTest : public testdb::TesteBancoComDatabase {};

TEST_F(FiscalEmpresaTest, CompanyParametersConfigureTheComponent) {
    const auto& c = fakes::certificadoEmpresaTeste();
    // The rows refer to one another: the company's cep is 01009879, and that cep's city is 9879.
    // The CNPJ is stored with its punctuation on purpose, as the check below expects digits only.
    executaSql(R"SQL(
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (9879, 'SAO PAULO', 'SP', 3550308);
INSERT INTO velmo_fin.cep (cep, logradouro, codigo_cidade, bairro) VALUES ('01009879', 'RUA UM', 9879, 'CENTRO');
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, uf, cep)
 VALUES (9879, 'Frigorífico Kit', 'FRIG', '11.222.333/0001-81', 'SP', '01009879');)SQL");
    executaSql("INSERT INTO velmo_nfe.parametros (codigo_empresa, mensageiro, caminho_certificado, senha_certificado) VALUES (9879, 'N', '" +
               c.pkcs12 + "', '" + c.senha + "')");
    // A plain TspdNFe and not a Kit, whose constructor would already have set the certificate and
    // hidden what CarregarEmpresa loads.
    TspdNFe kit;
    kit.CarregarEmpresa(9879);
    EXPECT_EQ(kit.UF.toStdString(), "SP");
    EXPECT_EQ(kit.CNPJ.toStdString(), "11222333000181");
    EXPECT_EQ(kit.CaminhoCertificado.toStdString(), c.pkcs12);
    // The only check on the loaded password: opening the certificate with a wrong one throws, so a
    // valid date shows that it arrived intact.
    EXPECT_TRUE(kit.VencimentoCertificado().isValid());
    // No row is inserted for 9878, and a company without parameters must raise an error instead of
    // leaving the component half configured.
    EXPECT_THROW(kit.CarregarEmpresa(9878), ErroKit);
}

TEST_F(FiscalTest, ARefusedDocumentIsToldInPortugueseWithItsPlace) {
    struct Caso {
        const char* nome;
        QByteArray xml;
        std::vector<const char*> esperado;
    };
    const std::vector<Caso> casos = {
        {"not well formed", "<nfeProc versao=\"4.00\">\n<NFe></nfeProc>", {"O XML não pôde ser lido: o documento não é um XML válido (linha 2, coluna"}},
        {"another root", "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\"/>",
         {"recusado pelo schema nfe-4.00/procNFe_v4.00.xsd", "elemento cteProc", "o elemento raiz não é declarado pelo schema"}},
        {"a missing child", "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"/>",
         {"elemento nfeProc", "falta um elemento obrigatório; esperado: NFe"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            ValidaEsquema(c.xml, QStringLiteral("nfe-4.00/procNFe_v4.00.xsd"));
            ADD_FAILURE() << "accepted";
        } catch (const ErroKit& e) {
            const QString m = QString::fromStdString(e.what());
            // The expected texts carry accents, so they are read as UTF-8; the English ones below
            // are plain ASCII and can be read as Latin-1.
            for (const char* parte : c.esperado) EXPECT_TRUE(m.contains(QString::fromUtf8(parte))) << m.toStdString();
            // Fragments of the parser's and validator's own English wording, none of which may
            // show through in the translated message.
            for (const char* ingles : {"Element '", "expected", "Missing", "Opening and ending tag"})
                EXPECT_FALSE(m.contains(QLatin1String(ingles))) << m.toStdString();
        }
    }
}

// A batch whose root declares a namespace of its own: each note's signature covers it as the
// authority reads the note inside the batch.
TEST_F(FiscalTest, BatchSignaturesVerifyWithTheRootsNamespaces) {
    Kit kit;
    QString xml = kit.Converte(Golden(QStringLiteral("lote_duas_notas.tx2")));
    ASSERT_FALSE(Excecao(xml)) << xml.toStdString();
    const qsizetype raiz = xml.indexOf(QLatin1String("<enviNFe "));
    ASSERT_GE(raiz, 0);
    // The offset 9 is the length of "<enviNFe " with its space, so the declaration lands as the
    // first attribute and its own trailing space parts it from the next. It has to go in before
    // signing: inclusive canonicalization brings the namespaces in scope from the root into each
    // note's digest.
    xml.insert(raiz + 9, QStringLiteral("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "));
    const QString assinado = kit.AssinarNota(xml);
    ASSERT_FALSE(Excecao(assinado)) << assinado.toStdString();
    // One signature for each of the two notes. The space after the name keeps SignatureMethod and
    // SignatureValue out of the count.
    EXPECT_EQ(assinado.count(QLatin1String("<Signature ")), 2);
    EXPECT_NO_THROW(VerificaAssinaturaNFe(assinado.toUtf8(), Autoridade()));
}

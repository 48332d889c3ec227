// The document-server panel's CT-e TX2 on the CT-e of tx2_ctes.sql: the golden texts (the shared
// writer's groups and the recipients line), each posted to the fake document server, whose
// converter checks it against the published schema of its layout; the payer's addresses; the
// keyless refusal; and a text the schema refuses answered with the error named.
#include <gtest/gtest.h>

#include <QFile>
#include <QTextBlock>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_PainelEDoc.h"
#include "fixtures/FakeServidorEdoc.h"
#include "fixtures/Gabarito.h"
#include "platform/fiscal/spdCTe.h"

using edoc::TCTe;
using fakes::FakeServidorEdoc;

namespace {

constexpr long long kSrvComplemento400 = 989102, kSrvNormal300 = 989103, kSrvNormal200 = 989104, kSrvNormal400 = 989105;

QStringList memoCTeServidor(edoc::TF_eDoc& p) {
    QStringList out;
    for (QTextBlock b = p.RichProgresso->document()->begin(); b.isValid(); b = b.next())
        if (!b.text().isEmpty()) out << b.text();
    return out;
}

}  // namespace


class TX2CTeServidor : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        qunsetenv("VELMO_CSRT_3");
        QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/tx2_ctes.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        executaSql(f.readAll().toStdString());
        // A second driver, a component name of sixteen characters and the recipient's (the
        // payer's) two billing addresses, one with a blank before it.
        executaSql("INSERT INTO velmo_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) VALUES (989199, 989105, 'ANA MOTORISTA', '11144477735');"
                   "UPDATE velmo_mat.material SET descricao = 'PEDAGIO RODOVIAS' WHERE codigo_material = 'FRT989102';"
                   "INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES "
                   "(989101, 989102, 'FA', 'compras@carnes.test'), (989102, 989102, 'FA', ' fiscal@carnes.test'), "
                   "(989103, 989102, 'CO', 'comercial@carnes.test')");
        servidor = std::make_unique<FakeServidorEdoc>(FakeServidorEdoc::Login{"45678912000155", "DEMO", "faturamento", "demo-edoc"});
        // The server's converter: the kit's CT-e conversion, which checks the published schema.
        servidor->servicoCTe([](const std::string& tx2) {
            platform::fiscal::TspdCTe kit;
            return kit.GerarXMLporTX2(QString::fromStdString(tx2)).toStdString();
        });
        painel = std::make_unique<edoc::TF_eDoc>();
        painel->servidor.definirLogin(QStringLiteral("127.0.0.1"), QString::number(servidor->porta()), QStringLiteral("45678912000155"),
                                      QStringLiteral("DEMO"), QStringLiteral("faturamento"), QStringLiteral("demo-edoc"), QStringLiteral("|"));
    }
    void TearDown() override {
        painel.reset();
        servidor.reset();
        BibliotecaFaturamento::TearDown();
    }
    TCTe monta(long long id) {
        TCTe c;
        c.id_cte = id;
        painel->montarTX2CTe(c);
        return c;
    }
    // The text posted as the send posts it, a batch of one.
    QString posta(const QStringList& linhas) {
        const QString lote = QStringLiteral("Formato=tx2\r\n") + linhas.join(QStringLiteral("\r\n"));
        return painel->servidor.post(QStringLiteral("/VoruzizEROVad/cte/envia"),
                                     {QStringLiteral("arquivo=") + edoc::TClienteServidorEdoc::codifica(lote)});
    }
    std::unique_ptr<FakeServidorEdoc> servidor;
    std::unique_ptr<edoc::TF_eDoc> painel;
};

TEST_F(TX2CTeServidor, EachCTeEqualsItsGoldenTextIsStoredAndTheServersSchemaCheckAnswersIt) {
    const struct {
        long long cte;
        const char* nome;
        const char* recusa;  // what the server's answer names when it refuses the text
    } casos[] = {
        {kSrvNormal400, "normal_400_duas_nfe", nullptr},
        {kSrvComplemento400, "complemento_400", nullptr},
        // No published schema of the older layout: the converter refuses it by name.
        {kSrvNormal200, "normal_200_seguro_pedagio", "O leiaute 2.00 do CT-e"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const TCTe t = monta(c.cte);
        const QString texto = t.CTe.join(QStringLiteral("\r\n"));
        gabarito::Confere(QStringLiteral("edoc/cte_servidor/") + QString::fromLatin1(c.nome) + QStringLiteral(".tx2"), (texto + "\r\n").toUtf8());
        EXPECT_EQ(t.chave_acesso, QString::fromStdString(valorSql("SELECT chave_acesso FROM velmo_fis.cte WHERE id_cte = " + std::to_string(c.cte))));
        EXPECT_EQ(QString::fromStdString(valorSql("SELECT arquivo_tx2 FROM velmo_fis.cte WHERE id_cte = " + std::to_string(c.cte))), texto);
        EXPECT_EQ(t.CTe.last(), QStringLiteral("emaildestinatario=compras@carnes.test, fiscal@carnes.test"));
        const QString resposta = posta(t.CTe);
        if (c.recusa) {
            EXPECT_TRUE(resposta.startsWith(QLatin1String("EXCEPTION|EspdManCTeException|"))) << resposta.toStdString();
            EXPECT_TRUE(resposta.contains(QString::fromUtf8(c.recusa))) << resposta.toStdString();
        } else {
            EXPECT_EQ(resposta, t.chave_acesso + QStringLiteral("|REGISTRADA\r\n"));
        }
    }
    EXPECT_EQ(servidor->ctesConvertidos().size(), 2u);
    // The layout's groups: two NF-e, the vehicle and each driver as observations, the name cut
    // to fifteen; the complement has neither components nor cargo; the older layout its
    // insurance, toll voucher, vehicle and driver groups; no technician hash with the switch off.
    const TCTe normal = monta(kSrvNormal400), complemento = monta(kSrvComplemento400), antigo = monta(kSrvNormal200);
    EXPECT_EQ(normal.CTe.count(QStringLiteral("incluirInfNFe")), 2);
    EXPECT_EQ(normal.CTe.count(QStringLiteral("incluirObsCont")), 3);
    for (const char* l : {"XTEXTO_90=ABC1D23", "XTEXTO_90=CARLOS MOTORISTA", "XTEXTO_90=ANA MOTORISTA", "XNOME_231=PEDAGIO RODOVIA"})
        EXPECT_TRUE(normal.CTe.contains(QString::fromLatin1(l))) << l;
    for (const char* g : {"incluirComp", "incluirinfQ", "incluirseg", "incluirvalePed"})
        EXPECT_FALSE(complemento.CTe.contains(QString::fromLatin1(g))) << g;
    for (const char* g : {"incluirseg", "incluirvalePed", "incluirveic", "incluirmoto"}) EXPECT_TRUE(antigo.CTe.contains(QString::fromLatin1(g))) << g;
    for (const TCTe* t : {&normal, &complemento, &antigo})
        for (const QString& l : t->CTe) EXPECT_FALSE(l.startsWith(QLatin1String("IDCSRT_475")) || l.startsWith(QLatin1String("HASHCSRT_476")));
}

TEST_F(TX2CTeServidor, ATextTheSchemaRefusesIsAnsweredWithTheErrorNamed) {
    QStringList linhas = monta(kSrvNormal400).CTe;
    const qsizetype cfop = linhas.indexOf(QStringLiteral("CFOP_7=5353"));
    ASSERT_GE(cfop, 0);
    linhas[cfop] = QStringLiteral("CFOP_7=53");
    const QString resposta = posta(linhas);
    EXPECT_TRUE(resposta.startsWith(QLatin1String("EXCEPTION|EspdManCTeException|"))) << resposta.toStdString();
    EXPECT_TRUE(resposta.contains(QLatin1String("CFOP"))) << resposta.toStdString();
    EXPECT_TRUE(servidor->ctesConvertidos().empty());
}

TEST_F(TX2CTeServidor, TheRecipientsLineListsThePayersBillingAddressesOrTellsOfAPayerWithout) {
    const struct {
        long long cte;
        const char* linha;
        QStringList log;
    } casos[] = {
        {kSrvNormal400, "emaildestinatario=compras@carnes.test, fiscal@carnes.test", {}},
        // The third party that pays 989103 has no billing address.
        {kSrvNormal300,
         "emaildestinatario=",
         {QStringLiteral("Email não enviado ao Tomador"),
          QStringLiteral("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\""),
          QStringLiteral("Tomador: 989103 - ATACADO DE CARNES PARANA LTDA")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cte);
        painel->RichProgresso->clear();
        TCTe t;
        t.id_cte = c.cte;
        painel->incluirEmailsCTe(t);
        EXPECT_EQ(t.CTe, QStringList{QString::fromUtf8(c.linha)});
        EXPECT_EQ(memoCTeServidor(*painel), c.log);
    }
    // Blanks after an address go before the next comma: three addresses with no blank between.
    executaSql("UPDATE velmo_ven.entidade_email SET email = 'compras@carnes.test  ' WHERE id_entidade_email = 989101; "
               "UPDATE velmo_ven.entidade_email SET email = 'fiscal@carnes.test ' WHERE id_entidade_email = 989102; "
               "INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (989104, 989102, 'FA', 'frete@carnes.test')");
    painel->RichProgresso->clear();
    TCTe t;
    t.id_cte = kSrvNormal400;
    painel->incluirEmailsCTe(t);
    EXPECT_EQ(t.CTe, QStringList{QStringLiteral("emaildestinatario=compras@carnes.test,fiscal@carnes.test,frete@carnes.test")});
    EXPECT_TRUE(memoCTeServidor(*painel).isEmpty());
}

TEST_F(TX2CTeServidor, AKeylessCTeIsRefusedAndNothingIsStored) {
    executaSql("UPDATE velmo_fis.cte SET chave_acesso = '   ' WHERE id_cte = 989105");
    TCTe c;
    c.id_cte = kSrvNormal400;
    try {
        painel->montarTX2CTe(c);
        ADD_FAILURE() << "no refusal";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    }
    EXPECT_EQ(valorSql("SELECT count(arquivo_tx2) FROM velmo_fis.cte WHERE id_cte = 989105"), "0");
}

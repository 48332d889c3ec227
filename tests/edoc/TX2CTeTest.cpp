// The CT-e TX2 writer on the CT-e of tx2_ctes.sql: the golden texts, which the kit's CT-e component
// converts into XML equal to the golden XML, valid against the published schema and signed; the
// groups each layout writes; the responsible technician's hash; the kit's refusals; and the
// informative copy of the text, whose failure leaves the send untouched.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_eDoc_Nativo_TX2.h"
#include "edoc/U_eDoc_Nativo_TX2_CTe.h"
#include "edoc/U_eDoc_Nativo_TX2_CTe_SQL.h"
#include "fixtures/CaTeste.h"
#include "fixtures/Gabarito.h"
#include "platform/fiscal/Assinatura.h"
#include "platform/fiscal/Esquema.h"
#include "platform/fiscal/spdCTe.h"

using edoc::TCTe;

namespace {

constexpr long long kMisto400 = 989101, kComplemento400 = 989102, kNormal300 = 989103, kNormal200 = 989104, kNormal400 = 989105;

QString texto(const TCTe& c) { return c.CTe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

// The kit's CT-e component with the test company's certificate.
struct KitCTe {
    platform::fiscal::TspdCTe cte;
    KitCTe() {
        const auto& c = fakes::certificadoEmpresaTeste();
        cte.CaminhoCertificado = QString::fromStdString(c.pkcs12);
        cte.SetSenhaCertificado(QString::fromStdString(c.senha));
    }
    // The text as the sender hands it.
    QString converte(const QStringList& linhas) { return cte.GerarXMLporTX2(QStringLiteral("Formato=tx2\r\n") + linhas.join(QStringLiteral("\r\n"))); }
};

// The markers of a text, in order.
QStringList marcadores(const TCTe& c) {
    QStringList r;
    for (const QString& l : c.CTe)
        if (!l.contains(u'=')) r << l;
    return r;
}

QStringList repete(const QString& grupo, int n) {
    QStringList r;
    for (int i = 0; i < n; ++i) r << QStringLiteral("incluir") + grupo << QStringLiteral("salvar") + grupo;
    return r;
}


}  // namespace

class TX2CTeTest : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        ASSERT_TRUE(dados_.isValid());
        qputenv("XDG_DATA_HOME", dados_.path().toUtf8());
        qunsetenv("VELMO_CSRT_3");
        QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/tx2_ctes.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        executaSql(f.readAll().toStdString());
    }
    void TearDown() override {
        qunsetenv("VELMO_CSRT_3");
        BibliotecaFaturamento::TearDown();
    }
    TCTe gera(long long id) {
        TCTe c;
        c.id_cte = id;
        edoc::gerarTX2CTe(c);
        return c;
    }
    QString chave(long long id) {
        return QString::fromStdString(valorSql("SELECT chave_acesso FROM velmo_fis.cte WHERE id_cte = " + std::to_string(id)));
    }
    QTemporaryDir dados_;
};

TEST_F(TX2CTeTest, EachCTeEqualsItsGoldenTextAndTheKitMakesTheGoldenSignedXml) {
    const struct {
        long long cte;
        const char* nome;
        const char* recusa;  // what the kit's refusal names, when it refuses the text
    } casos[] = {
        {kNormal400, "normal_400_duas_nfe", nullptr},
        // The layout takes one kind of document per CT-e.
        {kMisto400, "normal_400_nfe_papel_outros", "\"incluirInfNFe\" na linha 92 e \"incluirInfNF\" na linha 95"},
        {kComplemento400, "complemento_400", nullptr},
        {kNormal300, "normal_300_tomador_terceiro", nullptr},
        // An older layout is refused by name.
        {kNormal200, "normal_200_seguro_pedagio", "O leiaute 2.00 do CT-e"},
    };
    KitCTe kit;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const TCTe t = gera(c.cte);
        gabarito::Confere(QStringLiteral("edoc/cte/") + QString::fromLatin1(c.nome) + QStringLiteral(".tx2"), texto(t).toUtf8());
        EXPECT_EQ(t.chave_acesso, chave(c.cte));
        EXPECT_EQ(QString::fromStdString(valorSql("SELECT arquivo_tx2 FROM velmo_fis.cte WHERE id_cte = " + std::to_string(c.cte))),
                  t.CTe.join(QStringLiteral("\r\n")));
        const QString xml = kit.converte(t.CTe);
        if (c.recusa) {
            EXPECT_TRUE(xml.startsWith(QLatin1String("EXCEPTION|EspdTx2Exception|"))) << xml.toStdString();
            EXPECT_TRUE(xml.contains(QString::fromUtf8(c.recusa))) << xml.toStdString();
            continue;
        }
        ASSERT_FALSE(xml.startsWith(QLatin1String("EXCEPTION|"))) << xml.toStdString();
        const QString versao = t.CTe.filter(QRegularExpression(QStringLiteral("^VERSAO_2="))).value(0).mid(9);
        const QString esquema = QStringLiteral("cte-%1/cte_v%1.xsd").arg(versao);
        EXPECT_NO_THROW(platform::fiscal::ValidaEsquema(platform::fiscal::ComAssinaturaVazia(xml.toUtf8(), platform::fiscal::kAssinadoCTe), esquema));
        gabarito::Confere(QStringLiteral("edoc/cte/") + QString::fromLatin1(c.nome) + QStringLiteral(".xml"),
                          platform::fiscal::Canonico(xml.toUtf8()) + '\n');
        EXPECT_TRUE(xml.contains(QStringLiteral("Id=\"CTe") + t.chave_acesso + u'"'));
        const QString assinado = kit.cte.AssinarCT(xml);
        ASSERT_FALSE(assinado.startsWith(QLatin1String("EXCEPTION|"))) << assinado.toStdString();
        EXPECT_NO_THROW(platform::fiscal::ValidaEsquema(assinado.toUtf8(), esquema));
        EXPECT_NO_THROW(platform::fiscal::VerificaAssinaturaXml(assinado.toUtf8(), QString::fromStdString(fakes::certificadoEmpresaTeste().ca),
                                                                platform::fiscal::kAssinadoCTe));
    }
}

TEST_F(TX2CTeTest, EachLayoutWritesItsGroupsInOrderAndNoLineForNullsOrTheRowKey) {
    const QStringList observacoes = repete(QStringLiteral("ObsCont"), 2);
    const struct {
        long long cte;
        QStringList marcadores;
        QStringList presentes;
    } casos[] = {
        // NF-e, paper note and NF-e in the order of the rows, then the other document.
        {kMisto400,
         QStringList{"incluirCTe", "salvarCTe", "incluirInfNFe", "salvarInfNFe", "incluirInfNF", "salvarInfNF", "incluirInfNFe",
                     "salvarInfNFe", "incluirInfOutros", "salvarInfOutros"} +
             repete(QStringLiteral("Comp"), 2) + repete(QStringLiteral("infQ"), 2) + observacoes,
         {"CHAVE_156=41261245678912000155550010000982011000120015", "MOD_605=01", "NDOC_133=4711", "TPDOC_159=99",
          "XNOME_231=FRETE PESO REFR", "VCOMP_232=1700.00", "QCARGA_276=24125.5000", "XCAMPO_89=PLACA", "XTEXTO_90=ABC1D23",
          "XCAMPO_89=MOTORISTA", "XTEXTO_90=CARLOS MOTORISTA", "XOBS_87=CARGA REFRIGERADA MANTER A 0 GRAUS",
          "XNOME_97=Frigorífico Campos Gerais Ltda", "TOMA_36=3"}},
        // One group per complement row and one with the complemented key alone.
        {kComplemento400, QStringList{"incluirCTe", "salvarCTe"} + repete(QStringLiteral("infCTeComp"), 2) + observacoes,
         {"CST_624=90", "VICMS_628=18.00"}},
        {kNormal300,
         QStringList{"incluirCTe", "salvarCTe", "incluirInfNFe", "salvarInfNFe"} + repete(QStringLiteral("Comp"), 1) +
             repete(QStringLiteral("infQ"), 1) + QStringList{"incluiremiDocAnt"} + repete(QStringLiteral("idDocAntEle"), 2) +
             QStringList{"salvaremiDocAnt"} + observacoes,
         {"TOMA_38=4", "CNPJ_284=45678912000155", "CHCTE_1410=41261145678912000155570010000070021000700028", "INDIETOMA_1406=2", "CPF_166=12345678909", "CST_618=40",
          "XNOME_97=CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"}},
        {kNormal200,
         QStringList{"incluirCTe", "salvarCTe", "incluirInfNFe", "salvarInfNFe"} + repete(QStringLiteral("Comp"), 1) +
             repete(QStringLiteral("infQ"), 1) + repete(QStringLiteral("seg"), 1) + repete(QStringLiteral("valePed"), 1) +
             repete(QStringLiteral("veic"), 1) + repete(QStringLiteral("moto"), 1),
         {"VERSAO_2=2.00", "NAVER_302=AV-0004", "CNPJFORN_1002=01222333000181", "RENAVAM_333=012345678", "CPF_355=98765432100"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cte);
        const TCTe t = gera(c.cte);
        EXPECT_EQ(marcadores(t), c.marcadores) << texto(t).toStdString();
        for (const QString& p : c.presentes) EXPECT_TRUE(t.CTe.contains(p)) << p.toStdString() << "\n" << texto(t).toStdString();
        for (const QString& l : t.CTe) {
            // Null columns and the row keys write nothing; every field line has a value or is the key alone.
            EXPECT_FALSE(l.startsWith(QLatin1String("ID_CTE")) || l.startsWith(QLatin1String("XCPL_102")) ||
                         l.startsWith(QLatin1String("FORPAG_9")) || l.startsWith(QLatin1String("IDCSRT_475")) ||
                         l.startsWith(QLatin1String("HASHCSRT_476")))
                << l.toStdString();
        }
    }
    // The complemented key alone, with no component after it.
    const TCTe comp = gera(kComplemento400);
    const qsizetype ultimo = comp.CTe.lastIndexOf(QStringLiteral("incluirinfCTeComp"));
    EXPECT_EQ(comp.CTe.mid(ultimo, 3),
              (QStringList{"incluirinfCTeComp", QStringLiteral("CHCTE_1414=") + chave(kMisto400), "salvarinfCTeComp"}));
}

TEST_F(TX2CTeTest, TheMainDatasetHasItsFieldsAndTheDemosCTeConvertAndSign) {
    platform::db::Query q(nullptr);
    q.SetSql(QString::fromUtf8(edoc::Q_TagsCTe_SQL));
    q.ParamByName("id_cte").setAsInteger(kNormal400);
    q.ParamByName("hashCSRT").setAsString(QString());
    q.Open();
    EXPECT_EQ(q.FieldCount(), 221);  // 220 fields and the key
    EXPECT_EQ(q.Fields(q.FieldCount() - 1).FieldName(), QStringLiteral("ID_CTE"));
    // The demo's trips of companies 3 and 2: each a normal CT-e and its complement.
    KitCTe kit;
    for (long long id : {936001LL, 936002LL, 988001LL, 988002LL}) {
        SCOPED_TRACE(id);
        const TCTe t = gera(id);
        const QString xml = kit.converte(t.CTe);
        ASSERT_FALSE(xml.startsWith(QLatin1String("EXCEPTION|"))) << xml.toStdString();
        const QString assinado = kit.cte.AssinarCT(xml);
        EXPECT_FALSE(assinado.startsWith(QLatin1String("EXCEPTION|"))) << assinado.toStdString();
    }
}

TEST_F(TX2CTeTest, TheTechnicianHashIsThePublishedOneAndOnlyWhenTheCompanySendsIt) {
    // The published example: its CSRT and key give this hash.
    const QString csrt = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    const QString chavePublicada = QStringLiteral("41180678393592000146558900000006041028190697");
    EXPECT_EQ(edoc::HashCSRT(csrt, chavePublicada), QStringLiteral("aWv6LeEM4X6u4+qBI2OYZ8grigw="));
    const struct {
        const char* caso;
        int envia;
        bool comCsrt;
        bool escreve;
    } casos[] = {
        {"the company does not send it", 0, true, false},
        {"no setting of the flag", -1, true, false},
        {"sent, with the company's CSRT", 1, true, true},
        {"sent, but no CSRT is set", 1, false, false},
    };
    KitCTe kit;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executaSql("SAVEPOINT caso");
        executaSql("UPDATE velmo_nfe.parametros SET envia_hash_resp_tecnico = " + (c.envia < 0 ? std::string("NULL") : std::to_string(c.envia)) +
                   " WHERE codigo_empresa = 3");
        if (c.comCsrt) qputenv("VELMO_CSRT_3", csrt.toUtf8());
        else qunsetenv("VELMO_CSRT_3");
        const TCTe t = gera(kNormal400);
        const QString hash = edoc::HashCSRT(csrt, t.chave_acesso);
        EXPECT_EQ(t.CTe.contains(QStringLiteral("IDCSRT_475=001")), c.escreve) << texto(t).toStdString();
        EXPECT_EQ(t.CTe.contains(QStringLiteral("HASHCSRT_476=") + hash), c.escreve);
        if (!c.escreve) {
            for (const QString& l : t.CTe) EXPECT_FALSE(l.startsWith(QLatin1String("IDCSRT")) || l.startsWith(QLatin1String("HASHCSRT")));
        }
        // The CSRT itself never reaches the text.
        EXPECT_FALSE(texto(t).contains(csrt));
        const QString xml = kit.converte(t.CTe);
        ASSERT_FALSE(xml.startsWith(QLatin1String("EXCEPTION|"))) << xml.toStdString();
        EXPECT_EQ(xml.contains(QStringLiteral("<hashCSRT>") + hash + QStringLiteral("</hashCSRT>")), c.escreve);
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
    // With the published key on the CT-e, the text carries the published hash.
    executaSql("UPDATE velmo_nfe.parametros SET envia_hash_resp_tecnico = 1 WHERE codigo_empresa = 3;"
               "UPDATE velmo_fis.cte SET chave_acesso = '" + chavePublicada.toStdString() + "' WHERE id_cte = 989105");
    qputenv("VELMO_CSRT_3", csrt.toUtf8());
    EXPECT_TRUE(gera(kNormal400).CTe.contains(QStringLiteral("HASHCSRT_476=aWv6LeEM4X6u4+qBI2OYZ8grigw=")));
}

TEST_F(TX2CTeTest, AKeylessCTeIsRefusedAndNothingIsStored) {
    for (const char* chave : {"NULL", "''", "'   '"}) {
        SCOPED_TRACE(chave);
        executaSql("SAVEPOINT caso");
        executaSql(std::string("UPDATE velmo_fis.cte SET chave_acesso = ") + chave + " WHERE id_cte = 989101");
        TCTe c;
        c.id_cte = kMisto400;
        try {
            edoc::gerarTX2CTe(c);
            ADD_FAILURE() << "no refusal";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
        }
        EXPECT_EQ(valorSql("SELECT count(arquivo_tx2) FROM velmo_fis.cte WHERE id_cte = 989101"), "0");
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(TX2CTeTest, TheKitNamesWhatItRefuses) {
    const QStringList base = gera(kNormal400).CTe;
    ASSERT_FALSE(KitCTe().converte(base).startsWith(QLatin1String("EXCEPTION|")));
    auto troca = [&](const QString& de, const QString& para) {
        QStringList l = base;
        l[l.indexOf(de)] = para;
        return l;
    };
    auto insere = [&](const QString& depoisDe, const QString& linha) {
        QStringList l = base;
        l.insert(l.indexOf(depoisDe) + 1, linha);
        return l;
    };
    const struct {
        const char* caso;
        QStringList linhas;
        QString nomeado;
    } casos[] = {
        {"an unknown field", insere(QStringLiteral("incluirCTe"), QStringLiteral("XYZ_999=1")), QStringLiteral("XYZ_999")},
        {"a field of the layout 3.00 only", insere(QStringLiteral("incluirCTe"), QStringLiteral("REFCTEANU_465=1")),
         QStringLiteral("REFCTEANU_465")},
        {"a marker that closes another group", troca(QStringLiteral("salvarInfNFe"), QStringLiteral("salvarInfNF")),
         QStringLiteral("salvarInfNF")},
        {"a group the layout has not", insere(QStringLiteral("salvarCTe"), QStringLiteral("incluirseg\r\nsalvarseg")),
         QStringLiteral("incluirseg")},
        {"a group inside the main block", insere(QStringLiteral("incluirCTe"), QStringLiteral("incluirComp")),
         QStringLiteral("incluirComp")},
        {"another layout", troca(QStringLiteral("VERSAO_2=4.00"), QStringLiteral("VERSAO_2=2.00")), QStringLiteral("2.00")},
        {"a key with a wrong check digit", troca(QStringLiteral("CDV_16=") + base.filter(QStringLiteral("CDV_16=")).value(0).mid(7),
                                                 QStringLiteral("CDV_16=0")),
         QStringLiteral("cDV_16")},
    };
    KitCTe kit;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString r = kit.converte(c.linhas);
        EXPECT_TRUE(r.startsWith(QLatin1String("EXCEPTION|EspdTx2Exception|"))) << r.toStdString();
        EXPECT_TRUE(r.contains(c.nomeado)) << r.toStdString();
    }
}

// The copy of the text is informative: when the database refuses it the send goes on, in the
// same transaction; a failing dataset reaches the sender and stores nothing.
class TX2CTeGravacaoTest : public billingtest::BibliotecaClonada {};

TEST_F(TX2CTeGravacaoTest, ARefusedCopyLeavesTheSendUntouchedAndAQueryErrorReachesTheSender) {
    QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/tx2_ctes.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    adminSql("BEGIN;" + f.readAll().toStdString() + "COMMIT;");
    adminSql("CREATE FUNCTION public.t_recusa_tx2() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
             " RAISE EXCEPTION 'copia recusada'; END $$;"
             "CREATE TRIGGER t_recusa_tx2 BEFORE UPDATE OF arquivo_tx2 ON velmo_fis.cte FOR EACH ROW EXECUTE FUNCTION public.t_recusa_tx2()");
    db().startTransaction();
    // The send's processing mark, before the text is written.
    executaSql("UPDATE velmo_fis.cte SET situacao = 'P' WHERE id_cte = 989105");
    TCTe c;
    c.id_cte = kNormal400;
    EXPECT_NO_THROW(edoc::gerarTX2CTe(c));
    EXPECT_EQ(c.CTe.last(), QStringLiteral("salvarObsCont"));
    EXPECT_EQ(valorSql("SELECT situacao || count(arquivo_tx2) FROM velmo_fis.cte WHERE id_cte = 989105 GROUP BY situacao"), "P0");
    db().commit();
    EXPECT_EQ(valorSql("SELECT situacao FROM velmo_fis.cte WHERE id_cte = 989105"), "P");

    adminSql("DROP TRIGGER t_recusa_tx2 ON velmo_fis.cte; ALTER TABLE velmo_fis.cte_carga RENAME COLUMN quantidade TO qtd");
    TCTe d;
    d.id_cte = kNormal300;
    EXPECT_ANY_THROW(edoc::gerarTX2CTe(d));
    EXPECT_EQ(valorSql("SELECT count(arquivo_tx2) FROM velmo_fis.cte WHERE id_cte = 989103"), "0");
}

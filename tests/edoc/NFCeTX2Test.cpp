// The coupon text of both e-document panels on the coupons of nfce_cupons.sql, read on a
// point-of-sale connection of the test's session, against the fake document server on
// 127.0.0.1: the golden texts (which the kit converts into valid XML once the server's kind
// word is turned into its prefix), the rules of the recipient, totals and payment keys, the
// intermediary and payment-code checks, the station's parameters with the login cookie, and the
// reading of the status answer.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <mutex>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_NFCe.h"
#include "edoc/U_eDoc_Nativo.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeServidorEdoc.h"
#include "fixtures/Gabarito.h"
#include "platform/db/Database.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"

using edoc::TeDocNFCe;
using edoc::TF_eDoc;
using edoc::TF_eDoc_Nativo;
using edoc::TNFCe;
using edoc::TOrigemEnvio_Log;
using edoc::TStatusNFCe;
using edoc::TTipoConexao;
using edoc::TTipoEnvioNFCe;

namespace {

// These ids must match the rows of nfce_cupons.sql. Several SQL statements below repeat 974001 and
// 974002 as literals, so renumbering a coupon means changing both places.
constexpr long long kCartaoDinheiro = 974001, kCupomAnonimo = 974002, kNFePDV = 974003, kPix = 974004, kBandeiras = 974005;
// One value serves as the login the fake server accepts, as part of the expected cookie and as the
// text searched for in the logs. It holds none of the characters the parameter check refuses (; &
// = or a line break), so loading the station succeeds.
const std::string kSenha = "s3nh@ do PDV";
const char kStatus[] = "/VoruzizEROVad/nfce/status";

// The join puts line ends only between lines, so the last one is added here to suit the golden
// files. The text stored in the coupon's row goes without it.
QString texto(const TNFCe& n) { return n.NFCe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

// The lines of the text whose key is one of these.
QStringList chaves(const TNFCe& n, const QStringList& nomes) {
    // Compares the part before the first '=', so a value may itself contain '='. Matches come back
    // in the order of the text, not of nomes, and repeated keys stay repeated, which lets a test
    // count them per item or payment.
    QStringList r;
    for (const QString& l : n.NFCe)
        if (nomes.contains(l.section(u'=', 0, 0))) r << l;
    return r;
}

// A key written with nothing after it still counts as present: "INFCPL_Z03=" gives true. Use it to
// prove that a line is absent, not that a value is blank.
bool temChave(const TNFCe& n, const QString& nome) { return !chaves(n, {nome}).isEmpty(); }

// The kit's conversion of the text the document server hands its converter.
QString convertido(const TNFCe& n) {
    // The generated text is not passed to the kit as it stands: the fake server's own preparation
    // step runs first, so a conversion exercises the same input the server would hand over. The
    // certificate is set on the kit before converting.
    const std::string tx2 = fakes::FakeServidorEdoc::textoDoConversor(n.NFCe.join(QStringLiteral("\r\n")).toStdString());
    platform::fiscal::TspdNFe kit;
    const auto& c = fakes::certificadoEmpresaTeste();
    kit.CaminhoCertificado = QString::fromStdString(c.pkcs12);
    kit.SetSenhaCertificado(QString::fromStdString(c.senha));
    return kit.ConverterLoteParaXml(QString::fromStdString(tx2), platform::fiscal::lkTXTDataSet, QStringLiteral("pl_009o"), false);
}

// What reaches the application's log while a test runs.
QStringList& mensagensAplicacao() {
    // The list lives as long as the process, so messages of an earlier capture stay in it until a
    // test clears it.
    static QStringList m;
    return m;
}
// Guards mensagensAplicacao(). Qt calls a message handler on whichever thread logs, so hold this
// mutex for every read, clear or append.
std::mutex& mensagensMu() {
    static std::mutex m;
    return m;
}
// Drops the message type, so debug output is searched just like warnings. It does not forward to
// the previous handler: what is logged while it is installed is only collected.
void guardaMensagem(QtMsgType, const QMessageLogContext&, const QString& m) {
    std::lock_guard<std::mutex> l(mensagensMu());
    mensagensAplicacao() << m;
}

}  // namespace

// Gives each test a seeded database, a fake document server and a point-of-sale connection. Tests
// obtain a panel, have it fill a TNFCe with text lines, then change rows with SQL and generate
// again to see what moved. Panels stay alive until TearDown, so references to them or to their
// NFCe hold for the whole test body.
class NFCeTX2Test : public billingtest::BibliotecaFaturamento {
protected:
    // The base runs first because executaSql and conn come from it. A failed ASSERT here makes
    // GoogleTest skip the test body, but TearDown still runs.
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        ASSERT_TRUE(dados_.isValid());
        // On Linux this moves the per-user data directory into the temporary directory, so files
        // written there disappear with the fixture.
        qputenv("XDG_DATA_HOME", dados_.path().toUtf8());
        QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/nfce_cupons.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        executaSql(f.readAll().toStdString());
        // The fake server's port is known only at run time, so it replaces the seeded one. This
        // has to precede any panel, because painel() loads the parameters from which ServerURL is
        // built.
        executaSql("UPDATE velmo_pdv.parametros SET edoc_porta = '" + std::to_string(servidor.porta()) + "' WHERE codigo_empresa = 1");
        // The point of sale's connection: its own database object on the test's session.
        pdv.setHandle(conn);
        servidor.status("Homologação", "Normal");
    }
    // The order matters: the panels were handed pdv, so they go before it is closed, and the base,
    // whose connection pdv borrows, is torn down last.
    void TearDown() override {
        for (platform::ui::Form* p : paineis_) p->Free();
        pdv.close();
        BibliotecaFaturamento::TearDown();
    }
    template <class P>
    P& painel() {
        // Created without an owner, so the entry in paineis_ is what gets the form freed. Every
        // panel starts out as company 1, station 974, with oePDV as the origin; tests needing
        // something else load the parameters again on top.
        P* p = platform::ui::Form::Create<P>(nullptr);
        paineis_.push_back(p);
        p->NFCe.conectarPDV(pdv);
        p->NFCe.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 974, TOrigemEnvio_Log::oePDV);
        return *p;
    }
    // Makes a new panel on each call. With the environment label filled, generating takes the
    // environment from it and sends no status request; the cookie test leaves it blank to force
    // those requests.
    TeDocNFCe& servidorNFCe(const QString& ambiente = QStringLiteral("Homologação")) {
        TF_eDoc& p = painel<TF_eDoc>();
        p.lblAmbiente->SetCaption(ambiente);
        return p.NFCe;
    }
    // Starts from an empty TNFCe, so lines of an earlier coupon cannot mix in. Exceptions pass
    // through to the test, which is why tests expecting a refusal call gerarTX2NFCe themselves.
    TNFCe gera(TeDocNFCe& n, long long id, TTipoEnvioNFCe tipo = TTipoEnvioNFCe::teNFCE) {
        TNFCe c;
        c.id_NFCe = id;
        c.TipoEnvio = tipo;
        n.gerarTX2NFCe(c);
        return c;
    }
    // Builds a new panel, and so reloads the station's parameters, on each call. An UPDATE of
    // velmo_pdv.parametros between two calls therefore takes effect in the second; reusing one
    // panel would keep the values loaded earlier.
    TNFCe gera(long long id, TTipoEnvioNFCe tipo = TTipoEnvioNFCe::teNFCE) { return gera(servidorNFCe(), id, tipo); }
    // Adds a validity date for company 1 alone, model 65, environment H. A date in the future puts
    // the note out of force for that company. The arguments are pasted into the SQL, so they must
    // not contain quotes.
    void vigenciaEmpresa(const char* nota, const char* versao, const char* data) {
        executaSql(std::string("INSERT INTO velmo_pdv.vigencia_nota_tecnica (nota_tecnica, versao, codigo_empresa, modelo, ambiente, data_vigencia) "
                               "VALUES ('") + nota + "', '" + versao + "', 1, '65', 'H', TIMESTAMP '" + data + "')");
    }

    // Shares the session of conn, so it sees rows a test has just changed even if they are not
    // committed.
    platform::db::Database pdv{QStringLiteral("PDV_TESTE")};
    // These four values must agree with the parameters seeded for company 1, or the cookie sent by
    // the panel would not be accepted as a login.
    fakes::FakeServidorEdoc servidor{{"45678912000155", "LOJA", "caixa", kSenha}};
    // Raw pointers freed by TearDown. A form created outside painel() must be added here too.
    std::vector<platform::ui::Form*> paineis_;
    QTemporaryDir dados_;
};

// Both kinds of document are generated one after the other on the same panel, so anything left
// over from the coupon would show up in the NF-e's golden text.
TEST_F(NFCeTX2Test, CouponAndPointOfSaleNFeEqualTheirGoldenTextsConvertAndAreStored) {
    const struct {
        long long cupom;
        TTipoEnvioNFCe tipo;
        const char* golden;
    } casos[] = {
        {kCartaoDinheiro, TTipoEnvioNFCe::teNFCE, "nfce_cartao_dinheiro_intermediador.tx2"},
        {kNFePDV, TTipoEnvioNFCe::TeNFE, "nfe_ponto_de_venda.tx2"},
    };
    TeDocNFCe& n = servidorNFCe();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.golden);
        const TNFCe t = gera(n, c.cupom, c.tipo);
        gabarito::Confere(QStringLiteral("edoc/") + QString::fromLatin1(c.golden), texto(t).toUtf8());
        const QString xml = convertido(t);
        // A result that opens with the XML declaration is taken as a successful conversion;
        // otherwise the first 400 characters are printed to show what the kit returned.
        EXPECT_TRUE(xml.startsWith(QLatin1String("<?xml"))) << xml.left(400).toStdString();
        n.gravarTX2NFCe(t);
        EXPECT_EQ(QString::fromStdString(valorSql("SELECT txt2 FROM velmo_pdv.cupom WHERE id_cupom = " + std::to_string(c.cupom))),
                  t.NFCe.join(QStringLiteral("\r\n")));
    }
}

TEST_F(NFCeTX2Test, TheDemoCounterStationsCouponsConvert) {
    TF_eDoc& p = painel<TF_eDoc>();
    // Replaces the company 1 parameters that painel() has just loaded; the connection given there
    // stays in use.
    p.NFCe.setarParametrosEDocNFCe(2, TTipoConexao::tcDBE, 2, TOrigemEnvio_Log::oePDV);
    p.lblAmbiente->SetCaption(QStringLiteral("Homologação"));
    for (const auto& [cupom, tipo] : {std::pair{1740001LL, TTipoEnvioNFCe::teNFCE}, std::pair{1740002LL, TTipoEnvioNFCe::teNFCE},
                                      std::pair{1740003LL, TTipoEnvioNFCe::TeNFE}}) {
        SCOPED_TRACE(cupom);
        const QString xml = convertido(gera(p.NFCe, cupom, tipo));
        EXPECT_TRUE(xml.startsWith(QLatin1String("<?xml"))) << xml.left(400).toStdString();
    }
}

TEST_F(NFCeTX2Test, TheInProcessPanelAddsOnlyThePayerAndReceiverKeys) {
    const TNFCe servidorTx2 = gera(kCartaoDinheiro);
    TF_eDoc_Nativo& nativo = painel<TF_eDoc_Nativo>();
    nativo.lblAmbiente->SetCaption(QStringLiteral("Homologação"));
    const TNFCe nativoTx2 = gera(nativo.NFCe, kCartaoDinheiro);
    // The only keys by which the two panels may differ. The coupon has two payments: the receiver
    // key is expected twice, the payer's pair once.
    const QStringList proprias = {QStringLiteral("CNPJPAG_YA03C"), QStringLiteral("UFPAG_YA03D"), QStringLiteral("CNPJRECEB_YA07A")};
    EXPECT_EQ(chaves(nativoTx2, proprias),
              (QStringList{"CNPJPAG_YA03C=01027058000191", "UFPAG_YA03D=SP", "CNPJRECEB_YA07A=45678912000155",
                           "CNPJRECEB_YA07A=45678912000155"}));
    EXPECT_TRUE(chaves(servidorTx2, proprias).isEmpty());
    // Once the extra lines are removed, the whole lists are compared, so the in-process panel may
    // neither change another value nor move a line.
    QStringList semProprias = nativoTx2.NFCe;
    semProprias.removeIf([&](const QString& l) { return proprias.contains(l.section(u'=', 0, 0)); });
    EXPECT_EQ(semProprias, servidorTx2.NFCe);
}

TEST_F(NFCeTX2Test, RecipientTotalsAndPaymentKeysFollowTheCoupon) {
    // The anonymous consumer: no recipient name, document or address.
    const TNFCe anonimo = gera(kCupomAnonimo);
    for (const char* k : {"XNOME_E04", "CPF_E03", "CNPJ_E02", "XLGR_E06", "NRO_E07", "CMUN_E10", "CEP_E13", "CPAIS_E14", "XPAIS_E15"})
        EXPECT_FALSE(temChave(anonimo, QString::fromLatin1(k))) << k;
    EXPECT_EQ(chaves(anonimo, {"INDIEDEST_E16A"}), QStringList{"INDIEDEST_E16A=9"});
    // This base of 15.00 is the reference for the tax regime steps further down, which use the
    // same coupon.
    EXPECT_EQ(chaves(anonimo, {"VBC_W03"}), QStringList{"VBC_W03=15.00"});

    // The test environment names the recipient and the first item.
    const TNFCe homologacao = gera(kCartaoDinheiro);
    EXPECT_EQ(chaves(homologacao, {"XNOME_E04"}), QStringList{"XNOME_E04=NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"});
    EXPECT_EQ(chaves(homologacao, {"XPROD_I04"}),
              (QStringList{"XPROD_I04=NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL", "XPROD_I04=Linguiça toscana"}));
    // Cash of 20.00 with 5.00 change pays 25.00 in layout 4.
    const qsizetype dinheiro = homologacao.NFCe.indexOf(QStringLiteral("TPAG_YA02=01"));
    // indexOf gives -1 when the line is missing, and slicing from there would produce a misleading
    // comparison.
    ASSERT_GT(dinheiro, 0);
    // Takes everything from the cash code up to, but not including, the next SALVARPARTE=YA, so an
    // extra key in this payment part fails as well as a wrong amount.
    EXPECT_EQ(homologacao.NFCe.mid(dinheiro, homologacao.NFCe.indexOf(QStringLiteral("SALVARPARTE=YA"), dinheiro) - dinheiro),
              (QStringList{"TPAG_YA02=01", "VPAG_YA03=25.00", "VTROCO_YA09=5.00"}));

    // A company of the simple regime without a code 900 item sends no ICMS base.
    executaSql("UPDATE velmo_fis.empresa SET regime_tributario = 1 WHERE codigo_empresa = 1");
    EXPECT_EQ(chaves(gera(kCupomAnonimo), {"VBC_W03"}), QStringList{"VBC_W03=0.00"});
    // The regime stays at 1, so the item's code alone is what brings the base back from 0.00 to
    // 15.00.
    executaSql("UPDATE velmo_pdv.cupom_item SET icms_cst = '900' WHERE id_cupom = 974002");
    EXPECT_EQ(chaves(gera(kCupomAnonimo), {"VBC_W03"}), QStringList{"VBC_W03=15.00"});

    // Card brands: the operator's description, first match of the table wins.
    EXPECT_EQ(chaves(gera(kBandeiras), {"TBAND_YA06"}), (QStringList{"TBAND_YA06=07", "TBAND_YA06=06", "TBAND_YA06=03", "TBAND_YA06=99"}));
    // The rows show how matching works: lower case is accepted, a brand may sit in the middle of
    // the text, and words may stand between AMERICAN and EXPRESS. HIPERCARD must be tried before
    // HIPER, or it would give 17 instead of 07. Unknown and empty texts fall back to 99.
    const struct {
        const char* texto;
        const char* codigo;
    } bandeiras[] = {{"HIPERCARD", "07"}, {"BANCO ELO X", "06"}, {"AMERICAN X EXPRESS", "03"}, {"visa electron", "01"},
                     {"DINERS CLUB INTERNATIONAL", "05"}, {"HIPER", "17"}, {"CARTAO DA CASA", "99"}, {"", "99"}};
    for (const auto& b : bandeiras)
        EXPECT_EQ(db().scalar("SELECT velmo_pdv.codigo_bandeira_cartao(:t)", {{"t", QString::fromUtf8(b.texto)}}).toString(),
                  QString::fromLatin1(b.codigo))
            << b.texto;
}

TEST_F(NFCeTX2Test, PrinterEmailAndChangeLinesSitWhereTheStationAndLayoutSay) {
    const TNFCe cupom = gera(kCartaoDinheiro);
    // A search in a string list compares whole elements, so the SALVARPARTE= lines do not count.
    // Being the last element proves that nothing follows the closing line in layout 4.
    const qsizetype salvar = cupom.NFCe.lastIndexOf(QStringLiteral("SALVAR"));
    EXPECT_EQ(salvar, cupom.NFCe.size() - 1);
    EXPECT_EQ(cupom.NFCe.mid(salvar - 5),
              (QStringList{"Impressora=Térmica Caixa 974", "EmailDestinatario=jose@exemplo.com.br", "Assunto= Você recebeu uma NFC-e!",
                           "Texto=Segue em anexo o XML e o PDF da NFC-e", "AnexaPDF=1", "SALVAR"}));
    // A blank e-mail writes no lines; the NF-e names no printer.
    const TNFCe nfe = gera(kNFePDV, TTipoEnvioNFCe::TeNFE);
    EXPECT_FALSE(temChave(nfe, QStringLiteral("Impressora")));
    EXPECT_FALSE(temChave(nfe, QStringLiteral("EmailDestinatario")));

    // The station prints the PDF itself; layout 3.10 writes the change after the document.
    executaSql("UPDATE velmo_pdv.pdv SET forma_impressao = 'P' WHERE sequencial_pdv = 974");
    // Only versao_xml changes here; versao_xml_nfce keeps its seeded value until the next step.
    // The checks in between therefore show what the first column governs by itself.
    executaSql("UPDATE velmo_pdv.parametros SET versao_xml = '3.10' WHERE codigo_empresa = 1");
    const TNFCe p310 = gera(kCartaoDinheiro);
    EXPECT_FALSE(temChave(p310, QStringLiteral("Impressora")));
    EXPECT_EQ(p310.NFCe.mid(p310.NFCe.size() - 2), (QStringList{"SALVAR", "VALORTROCO=5.00"}));
    EXPECT_EQ(chaves(p310, {"INDPAG_B05"}), QStringList{"INDPAG_B05=0"});
    EXPECT_FALSE(temChave(p310, QStringLiteral("VIPIDEVOL_W12A")));

    // Coupons of layout 3: a blank bar code writes its key empty; payments without the change.
    executaSql("UPDATE velmo_pdv.parametros SET versao_xml_nfce = '3.10' WHERE codigo_empresa = 1");
    const TNFCe l3 = gera(kCartaoDinheiro);
    // Both keys are asked for, yet only CEAN_I03 is expected, once per item: this also proves that
    // CEANTRIB_I12 is left out altogether.
    EXPECT_EQ(chaves(l3, {"CEAN_I03", "CEANTRIB_I12"}), (QStringList{"CEAN_I03=", "CEAN_I03="}));
    // The cash payment is 20.00 here, against 25.00 in layout 4, where the 5.00 of change is added
    // to it and also written under its own key.
    EXPECT_EQ(chaves(l3, {"VPAG_YA03", "VTROCO_YA09"}), (QStringList{"VPAG_YA03=102.00", "VPAG_YA03=20.00"}));
    // The row keys that end each dataset are never written.
    for (const char* k : {"ID_CUPOM", "ID_CUPOM_ITEM", "ID_CUPOM_RECEBIMENTO", "CHAVE"}) EXPECT_FALSE(temChave(l3, QString::fromLatin1(k))) << k;
}

TEST_F(NFCeTX2Test, EmptyBlankAndMultiLineValuesKeepTheTextWellFormed) {
    // The kit refuses an empty trade name or remark, so an empty text must stay out of the text.
    executaSql("UPDATE velmo_fis.empresa SET nome_fantasia = '' WHERE codigo_empresa = 1");
    // The updates in this test add up: each later text is generated with the earlier changes still
    // in place.
    executaSql("UPDATE velmo_pdv.cupom SET observacoes = '' WHERE id_cupom = 974001");
    const TNFCe vazio = gera(kCartaoDinheiro);
    EXPECT_FALSE(temChave(vazio, QStringLiteral("XFANT_C04")));
    EXPECT_FALSE(temChave(vazio, QStringLiteral("INFCPL_Z03")));
    EXPECT_TRUE(convertido(vazio).startsWith(QLatin1String("<?xml")));
    // Padded values of an empty phone or CEST are not zeros but absent.
    executaSql("UPDATE velmo_fis.empresa SET telefone = '' WHERE codigo_empresa = 1");
    executaSql("UPDATE velmo_pdv.classificacao_fiscal SET codigo_cest = ' . ' WHERE codigo_classificacao_fiscal = 974001");
    // One expectation covers two absences: no phone line at all, and no CEST for the item whose
    // classification was blanked. The remaining value belongs to an item of another
    // classification.
    EXPECT_EQ(chaves(gera(kCartaoDinheiro), {"FONE_C16", "CEST_I05C"}), QStringList{"CEST_I05C=1707700"});
    // An address with a line break stays on its own line and cannot close the document early.
    executaSql("UPDATE velmo_pdv.cupom SET email = E'jose@exemplo.com.br\\r\\nSALVAR' WHERE id_cupom = 974001");
    const TNFCe quebra = gera(kCartaoDinheiro);
    // Counts elements equal to SALVAR. Had the address been split at its line break, its second
    // half would be a second closing line. The CR LF pair becomes a single space instead.
    EXPECT_EQ(quebra.NFCe.count(QStringLiteral("SALVAR")), 1);
    EXPECT_EQ(chaves(quebra, {"EmailDestinatario"}), QStringList{"EmailDestinatario=jose@exemplo.com.br SALVAR"});
    // A blank remark still writes its key with nothing after it.
    executaSql("UPDATE velmo_pdv.cupom SET observacoes = ' ' WHERE id_cupom = 974001");
    // Compare with the empty remark above: '' leaves the line out, while ' ' keeps the key and is
    // trimmed to nothing.
    EXPECT_EQ(chaves(gera(kCartaoDinheiro), {"INFCPL_Z03"}), QStringList{"INFCPL_Z03="});
}

TEST_F(NFCeTX2Test, IntermediaryAndNewPaymentCodesWaitForTheirTechnicalNote) {
    // In force: the indicator and the intermediary part.
    const TNFCe antes = gera(kCartaoDinheiro);
    EXPECT_EQ(chaves(antes, {"INDINTERMED_B25C"}), QStringList{"INDINTERMED_B25C=1"});
    // The next four lines are compared as a block, so the part must open, carry its two values and
    // close without anything in between.
    const qsizetype yb = antes.NFCe.indexOf(QStringLiteral("INCLUIRPARTE=YB"));
    ASSERT_GT(yb, 0);
    EXPECT_EQ(antes.NFCe.mid(yb, 4),
              (QStringList{"INCLUIRPARTE=YB", "CNPJ_YB02=03007331000141", "IDCADINTTRAN_YB03=loja-modelo-974", "SALVARPARTE=YB"}));
    EXPECT_TRUE(servidorNFCe().IdHTTP1.carregado());

    // Not yet in force for the company: the line goes, the part too; a PIX payment stops the send.
    vigenciaEmpresa("2020.006", "1.00", "2099-01-01 00:00:00");
    const TNFCe depois = gera(kCartaoDinheiro);
    EXPECT_FALSE(temChave(depois, QStringLiteral("INDINTERMED_B25C")));
    EXPECT_FALSE(depois.NFCe.contains(QStringLiteral("INCLUIRPARTE=YB")));
    // Five lines fewer: the indicator plus the four lines of the YB part. The exact difference
    // shows that nothing else was dropped or added.
    EXPECT_EQ(depois.NFCe.size(), antes.NFCe.size() - 5);

    // The panel is kept in a variable because the reason for stopping is read from its progress
    // box, not from the exception.
    TF_eDoc& p = painel<TF_eDoc>();
    p.lblAmbiente->SetCaption(QStringLiteral("Homologação"));
    TNFCe pix;
    pix.id_NFCe = kPix;
    EXPECT_THROW(p.NFCe.gerarTX2NFCe(pix), rtl::EAbort);
    // The date comes from the row inserted above, 2099-01-01, written day first, and the
    // environment is spelled out as a word.
    EXPECT_EQ(p.RichProgresso->Lines().last(),
              QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia 01/01/2099 "
                             "para o ambiente de Homologação."));
    // The abort comes before the closing line, so the partial text left in pix cannot pass for a
    // complete document.
    EXPECT_FALSE(pix.NFCe.contains(QStringLiteral("SALVAR")));
}

TEST_F(NFCeTX2Test, StationParametersCheckEachValueInOrderAndKeepThePasswordOutOfEveryLog) {
    TF_eDoc& p = painel<TF_eDoc>();
    TeDocNFCe& n = p.NFCe;
    EXPECT_EQ(n.ServerURL, QString::fromStdString(servidor.base()));
    EXPECT_EQ(n.delimitador, QStringLiteral("|"));
    EXPECT_EQ(n.Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("TIPO_EMISSAO_CONTINGENCIA")).AsInteger(), 9);
    EXPECT_EQ(n.Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("CONTINGENCIA_MOTIVO")).AsString(),
              QStringLiteral("Contingência OFFLINE configurada automaticamente pelo sistema"));

    // Blank values, filled one by one: each message in the order of the checks; the earlier load stays.
    executaSql("UPDATE velmo_pdv.parametros SET edoc_host = ' ', edoc_porta = NULL, edoc_grupo = '', edoc_usuario = ' ', "
               "edoc_senha = NULL, edoc_delimitador = ' ' WHERE codigo_empresa = 1");
    // Each row holds the message expected now and the value filled in afterwards, which lets the
    // next call get one check further. Filling the host exposes the missing port, and so on. The
    // password first becomes 'a;b', which passes the blank check but is refused in the last row,
    // once the delimiter is present.
    const struct {
        const char* mensagem;
        const char* preenche;
    } casos[] = {
        {"Atenção! Host não configurado!", "edoc_host = '127.0.0.2'"},
        {"Atenção! Porta não configurada!", "edoc_porta = '9'"},
        {"Atenção! Grupo não configurado!", "edoc_grupo = 'OUTRO'"},
        {"Atenção! Usuario não configurado!", "edoc_usuario = 'outro'"},
        {"Atenção! Senha não configurada!", "edoc_senha = 'a;b'"},
        {"Atenção! Delimitador não configurado!", "edoc_delimitador = ';'"},
        {"Atenção! Senha do eDoc contém caractere não permitido (; & = ou quebra de linha)!", "edoc_senha = 'outra'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        try {
            n.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 0, TOrigemEnvio_Log::oeGerenciadoreDOC);
            ADD_FAILURE() << "no message";
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.mensagem));
        }
        // After each refusal the URL, delimiter and origin are still those painel() loaded,
        // although this call passed another origin: a load takes effect as a whole or not at all.
        EXPECT_EQ(n.ServerURL, QString::fromStdString(servidor.base()));
        EXPECT_EQ(n.delimitador, QStringLiteral("|"));
        EXPECT_EQ(n.fOrigemEnvioNota, TOrigemEnvio_Log::oePDV);
        executaSql(std::string("UPDATE velmo_pdv.parametros SET ") + c.preenche + " WHERE codigo_empresa = 1");
    }
    n.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 0, TOrigemEnvio_Log::oeGerenciadoreDOC);
    EXPECT_EQ(n.ServerURL, QStringLiteral("http://127.0.0.2:9"));
    EXPECT_EQ(n.delimitador, QStringLiteral(";"));
    EXPECT_EQ(n.fOrigemEnvioNota, TOrigemEnvio_Log::oeGerenciadoreDOC);
    // The shared session's NF-e parameters: company 2's document server.
    n.setarParametrosEDocNFCe(2, TTipoConexao::tcBDE, 0, TOrigemEnvio_Log::oeThreadEnvio);
    EXPECT_EQ(n.FtipoConexao, TTipoConexao::tcBDE);
    EXPECT_EQ(n.ServerURL, QStringLiteral("http://127.0.0.1:18952"));
    EXPECT_EQ(n.fOrigemEnvioNota, TOrigemEnvio_Log::oeThreadEnvio);
    // Back to company 1, so that the following load has known values to leave untouched.
    n.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 0, TOrigemEnvio_Log::oeGerenciadoreDOC);
    // A company without parameters changes nothing.
    n.setarParametrosEDocNFCe(99, TTipoConexao::tcDBE, 974, TOrigemEnvio_Log::oeThreadEnvio);
    EXPECT_EQ(n.ServerURL, QStringLiteral("http://127.0.0.2:9"));
    EXPECT_EQ(n.fOrigemEnvioNota, TOrigemEnvio_Log::oeGerenciadoreDOC);
}

TEST_F(NFCeTX2Test, WithoutAnEnvironmentLabelTheStatusIsAskedOfTheStationsServerWithItsCookie) {
    {
        // The inner block releases the mutex before the handler is installed; guardaMensagem takes
        // the same non-recursive mutex and would otherwise block.
        std::lock_guard<std::mutex> l(mensagensMu());
        mensagensAplicacao().clear();
    }
    const QtMessageHandler anterior = qInstallMessageHandler(guardaMensagem);
    TF_eDoc& p = painel<TF_eDoc>();
    // The blank label is the precondition of the test: it makes the panel ask the server for its
    // environment.
    ASSERT_TRUE(p.NFCe.lblAmbiente->Caption().isEmpty());
    const TNFCe t = gera(p.NFCe, kCartaoDinheiro);
    // Storing happens while the handler is still installed, so whatever it logs is searched for
    // the password too.
    p.NFCe.gravarTX2NFCe(t);
    qInstallMessageHandler(anterior);

    const auto pedidos = servidor.pedidos();
    ASSERT_EQ(pedidos.size(), 2u);  // the header's environment and the payments'
    for (const auto& r : pedidos) {
        EXPECT_EQ(r.metodo, "GET");
        EXPECT_EQ(r.alvo, kStatus);
        // The cookie joins name=value pairs with & and ends with a semicolon. A password
        // containing one of these characters would break that structure, which is why the
        // parameter check refuses them.
        EXPECT_EQ(r.cookie, "VoruzizEROVad=cnpj=45678912000155&grupo=LOJA&usuario=caixa&senha=" + kSenha + ";");
        EXPECT_TRUE(r.loginAceito);
    }
    // The server's environment word ("Homologação") gives the letter of the technical notes.
    EXPECT_EQ(chaves(t, {"INDINTERMED_B25C"}), QStringList{"INDINTERMED_B25C=1"});

    const QString senha = QString::fromStdString(kSenha);
    // The password may travel in the cookie only: the progress box, the stored text and the
    // captured log are each searched for it.
    EXPECT_FALSE(p.RichProgresso->Text().contains(senha));
    EXPECT_FALSE(QString::fromStdString(valorSql("SELECT txt2 FROM velmo_pdv.cupom WHERE id_cupom = 974001")).contains(senha));
    std::lock_guard<std::mutex> l(mensagensMu());
    for (const QString& m : mensagensAplicacao()) EXPECT_FALSE(m.contains(senha)) << m.toStdString();
}

TEST_F(NFCeTX2Test, ACouponThePanelCannotReadIsRefusedInPortuguese) {
    // Returns the refusal's message, or an empty string when the coupon was generated, so an
    // unexpected success fails the comparison.
    auto recusa = [](TeDocNFCe& n, long long id) {
        TNFCe c;
        c.id_NFCe = id;
        try {
            n.gerarTX2NFCe(c);
        } catch (const rtl::Exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    // Created by hand because painel() would connect it to the point of sale. The label is still
    // filled, so the missing connection is the only thing that can stop it.
    TF_eDoc* semConexao = platform::ui::Form::Create<TF_eDoc>(nullptr);
    paineis_.push_back(semConexao);
    semConexao->lblAmbiente->SetCaption(QStringLiteral("Homologação"));
    EXPECT_EQ(recusa(semConexao->NFCe, kCartaoDinheiro),
              QStringLiteral("Atenção! A conexão do ponto de venda não foi informada ao painel de documentos eletrônicos!"));
    EXPECT_EQ(recusa(servidorNFCe(), 974999), QStringLiteral("Atenção! Cupom 974999 não encontrado no ponto de venda!"));
    // Both refusals happen without a single request to the document server.
    EXPECT_TRUE(servidor.pedidos().empty());
}

// Uses no fixture, since the reader is a static function working on a text and a previous status;
// neither the database nor the fake server is needed.
TEST(ValidarStatusNFCe, ReadsEnvironmentModeAndSituationsWithItsOwnOffsets) {
    auto completa = [](const char* modo) {
        return QStringLiteral("AMBIENTE=Homologação|\r\nMODOATUAL=%1|\r\nSCAN=107|Serviço em Operação|\r\n"
                              "NORMAL=107|Em operação;\r\n[Estatística]\r\nEnviados=3")
            .arg(QString::fromUtf8(modo));
    };
    // The mode names map to FS and FSDA 1, DPEC 2, SCAN 3 and Normal 0. The comparison respects
    // case, so NORMAL is not recognised, and neither is SVC-AN; both keep the mode of the previous
    // status.
    const struct {
        QString resposta;
        const char* ambiente;
        int modo;
        const char* scan;   // null: not read here
        const char* sefaz;
    } casos[] = {
        {completa("FS"), "Homologação", 1, "Serviço em Operação", "Em operação"},
        {completa("FSDA"), "Homologação", 1, "Serviço em Operação", "Em operação"},
        {completa("DPEC"), "Homologação", 2, "Serviço em Operação", "Em operação"},
        {completa("SCAN"), "Homologação", 3, "Serviço em Operação", "Em operação"},
        {completa("Normal"), "Homologação", 0, "Serviço em Operação", "Em operação"},
        {completa("NORMAL"), "Homologação", 7, "Serviço em Operação", "Em operação"},
        {completa("SVC-AN"), "Homologação", 7, "Serviço em Operação", "Em operação"},
        // Without the SCAN part the mode runs up to NORMAL=.
        {QStringLiteral("AMBIENTE=Produção;MODOATUAL=FS;NORMAL=107|Em operação|[Estatística]"), "Produção", 1, nullptr, nullptr},
        {QString(), "", 7, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta.toStdString());
        TStatusNFCe anterior;
        // The reader gives 0 to 3 for the modes it knows, so a 7 in the result can only be this
        // preset carried over. That is how the rows with an unknown mode and the empty answer are
        // told apart from Normal.
        anterior.Modo = 7;
        const TStatusNFCe s = TeDocNFCe::ValidarStatusNFCe(c.resposta, anterior);
        EXPECT_EQ(s.Ambiente, QString::fromUtf8(c.ambiente));
        EXPECT_EQ(s.Modo, c.modo);
        if (c.scan) EXPECT_EQ(s.SitScan, QString::fromUtf8(c.scan));
        if (c.sefaz) EXPECT_EQ(s.SitSefaz, QString::fromUtf8(c.sefaz));
    }
}

// The send of a point-of-sale coupon (and of its NF-e) through the document server, on a clone of
// the demo (the send commits) with the coupons of nfce_cupons.sql, against the fake server on
// 127.0.0.1: the request and the query, the stored outcome, XML and log, the caller's memo, the
// print, the answers that move the coupon, the failures, two stations on one coupon, and the
// readers of the server's answers.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <memory>

#include <unistd.h>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_NFCe.h"
#include "edoc/U_eDoc_Nativo.h"
#include "fixtures/FakeServidorEdoc.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/os/Shell.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace envio_nfce {

using edoc::TeDocNFCe;
using edoc::TF_eDoc;
using edoc::TF_eDoc_Nativo;
using edoc::TFormaEmissao;
using edoc::TOrigemEnvio_Log;
using edoc::TStatusNFCe;
using edoc::TTipoConexao;
using edoc::TTipoEnvioNFCe;
using fakes::FakeServidorEdoc;
using platform::ui::Memo;

// These ids are those of the rows the SQL fixture loads. Several statements and dialog texts below
// repeat 974001, 974002 and 974 as literals, so a renumbering has to touch both the constants and
// those literals.
constexpr long long kCupom = 974001, kAnonimo = 974002, kNFePDV = 974003;
// The first member is the code a send stores in tipo_emissao_nfce: 1 for this form, 9 for the
// offline form built in the contingency test.
const TFormaEmissao kNormal{1, QStringLiteral("Normal"), QString()};
const QString kSomenteDigitacao = QStringLiteral(
    "Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso tenha NFCe em Processamento.");

// A QTextDocument has at least one block, so an empty memo gives a list with one empty string and
// not an empty list. That is why the tests may call first() and last() on the result without a
// check.
QStringList linhas(const Memo& m) {
    QStringList out;
    for (QTextBlock b = m.document()->begin(); b.isValid(); b = b.next()) out << b.text();
    return out;
}

// The format of the memo's line that holds the text.
QTextCharFormat formatoDe(const Memo& m, const QString& texto) {
    // The first line that contains the text wins, and only the format of its first fragment is
    // returned. A line that changed colour halfway would be judged by its start.
    for (QTextBlock b = m.document()->begin(); b.isValid(); b = b.next())
        if (b.text().contains(texto)) return b.begin().fragment().charFormat();
    // Without a match the default format comes back. Its colour is neither the red nor the green
    // the tests ask for, so those checks fail as they should. Its weight reads as Normal, so a
    // check for Normal alone does not prove that the line exists.
    return {};
}

// Common ground for the send tests: the fixture puts a database handle on the clone's session, a
// fake document server, a captured program launcher and a private temporary directory around the
// panel under test. A test changes rows or the server's script, creates a panel, calls one
// operation, and then compares the requests recorded, the coupon's columns and the memo.
class EnvioNFCe : public billingtest::BibliotecaClonada {
protected:
    // The base class comes first because its session (conn) and adminSql are used below. The
    // server's port must be in the parameters, and its status and coupon answers in place, before
    // a test creates a panel.
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // The assertion stops the set-up here, before TMPDIR is pointed at a directory that does
        // not exist.
        ASSERT_TRUE(tmp_.isValid());
        tmpAntes_ = qgetenv("TMPDIR");
        // PDF and XML files are written below the temporary directory, and the tests look for them
        // at tmp_/velmo-<uid>/<key>. With TMPDIR redirected, the files of one test vanish with its
        // QTemporaryDir and cannot be found by the next one.
        qputenv("TMPDIR", tmp_.path().toUtf8());
        QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/nfce_cupons.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // One transaction around the whole script means that the coupons are committed together or
        // not at all. The added semicolon closes the script's last statement if the file does not
        // do so itself.
        adminSql(("BEGIN;" + f.readAll() + ";COMMIT;").toStdString());
        // The port is asked of the fake that is already running and stored as text in the
        // company's row, so the panels reach this test's server and no other.
        adminSql("UPDATE velmo_pdv.parametros SET edoc_porta = '" + std::to_string(servidor.porta()) + "' WHERE codigo_empresa = 1");
        servidor.status("Homologação", "Normal");
        servidor.cupons();
        // The handle is borrowed from the base class. Because pdv is this same session, statements
        // run through its name see what an open transaction of the panel has written and not yet
        // committed.
        pdv.setHandle(conn);
        lancadorAntes_ = platform::os::launcher();
        // Programs are recorded instead of started, as the program and its arguments joined by
        // blanks, for example "xdg-open /path/file.pdf". Returning true tells the caller that the
        // start succeeded. The lambda captures the fixture, so it must be taken out again before
        // the fixture dies.
        platform::os::launcher() = [this](const QString& programa, const QStringList& args) {
            lancados << programa + u' ' + args.join(u' ');
            return true;
        };
    }
    // The order matters: the launcher that points into this object goes first, then the panels,
    // then the database handles those panels refer to, then the second connection, and the base
    // class with its own session last.
    void TearDown() override {
        platform::os::launcher() = lancadorAntes_;
        // The panels got a reference to pdv or pdv2 through conectarPDV, so they are freed while
        // both objects are still open.
        for (platform::ui::Form* p : paineis_) p->Free();
        pdv.close();
        if (pdv2) pdv2->close();
        // The second connection was opened by this fixture, so it is finished here, after its
        // Database object has been closed. The first one belongs to the base class and is left to
        // it.
        if (conn2) PQfinish(conn2);
        // Done after each test, whether or not it fixed the clock, so that a fixed time cannot
        // reach the next test.
        rtl::ResetNow();
        qputenv("TMPDIR", tmpAntes_);
        BibliotecaClonada::TearDown();
    }
    // Creates a panel, connects it to the given session and loads the settings of company 1 and
    // station 974. P can be either panel type, as long as it has an NFCe member. The reference
    // returned points into the panel and stays valid until TearDown frees it. Tests that change
    // the station's or the company's row create a new panel afterwards, so that the operation runs
    // with the new values.
    template <class P = TF_eDoc>
    TeDocNFCe& painel(platform::db::Database& conexao, TOrigemEnvio_Log origem = TOrigemEnvio_Log::oePDV) {
        P* p = platform::ui::Form::Create<P>(nullptr);
        // Registered before it is configured, so that a panel whose set-up throws is still freed.
        // The last element is also how a test gets from the returned member back to its form.
        paineis_.push_back(p);
        p->NFCe.conectarPDV(conexao);
        p->NFCe.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 974, origem);
        return p->NFCe;
    }
    TeDocNFCe& painel(TOrigemEnvio_Log origem = TOrigemEnvio_Log::oePDV) { return painel(pdv, origem); }
    // A second station: its own session on the clone.
    platform::db::Database& segundaEstacao() {
        // Meant for one call per test, since conn2 and pdv2 hold a single station. The connection
        // check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
        conn2 = PQconnectdb(sessaoClone.c_str());
        EXPECT_EQ(PQstatus(conn2), CONNECTION_OK);
        pdv2 = std::make_unique<platform::db::Database>(QStringLiteral("PDV_ESTACAO_2"));
        pdv2->setHandle(conn2);
        return *pdv2;
    }
    // The statement must contain the :ID parameter. It runs in the session of pdv, so inside a
    // transaction of the panel it reads the uncommitted state, which the cancellation checks
    // depend on.
    QVariant valor(const QString& sql, long long id) {
        return platform::db::Sql(sql, {{QStringLiteral("ID"), id}}, pdv.databaseName()).Value();
    }
    // The column name is put into the text because an identifier cannot be bound; it comes from
    // literals in the tests. The cast gives one comparable form for numbers, dates and texts. A
    // NULL arrives as an empty string, so an expected "" does not tell a NULL from an empty text.
    QString coluna(const char* nome, long long id) {
        return valor(QStringLiteral("SELECT CAST(%1 AS text) FROM velmo_pdv.cupom WHERE id_cupom = CAST(:ID AS numeric)").arg(QLatin1String(nome)), id)
            .toString();
    }
    QString chave(long long id) { return coluna("chave_acesso", id); }
    // Returns copies of the recorded requests with exactly this path, in the order they are kept.
    // The path excludes the query string; tests that care about the raw query look at alvo
    // instead. The result is a snapshot: clearing the server's record later does not change it.
    std::vector<FakeServidorEdoc::Pedido> pedidosA(const std::string& caminho) {
        std::vector<FakeServidorEdoc::Pedido> r;
        for (const auto& p : servidor.pedidos())
            if (p.caminho == caminho) r.push_back(p);
        return r;
    }
    // The request text of an upload, decoded.
    static QString textoEnviado(const FakeServidorEdoc::Pedido& p) { return QString::fromStdString(p.parametro("arquivo")); }
    // Takes the current script, lets the caller change some fields and stores it back. Fields left
    // alone keep their value, so a setting made for one case carries on into the next until it is
    // overwritten or cleared.
    void roteiro(const std::function<void(FakeServidorEdoc::RoteiroCupom&)>& muda) {
        auto r = servidor.roteiroCupom();
        muda(r);
        servidor.defineRoteiroCupom(r);
    }

    platform::db::Database pdv{QStringLiteral("PDV_TESTE")};
    std::unique_ptr<platform::db::Database> pdv2;
    PGconn* conn2 = nullptr;
    // The first two credentials come back in the requests as the CNPJ and the group, and the print
    // and cancellation tests compare them with these literals.
    FakeServidorEdoc servidor{{"45678912000155", "LOJA", "caixa", "s3nh@ do PDV"}};
    // The panels created by this test, oldest first. The fixture is responsible for freeing them.
    std::vector<platform::ui::Form*> paineis_;
    // Plays the caller's memo. It is shared by all calls of a test and keeps its lines between
    // them, so tests that compare whole contents clear it first.
    Memo fita{nullptr, QStringLiteral("mmFita")};
    QStringList lancados;
    QTemporaryDir tmp_;
    QByteArray tmpAntes_;
    platform::os::Launcher lancadorAntes_;
};

// Covers both ways of printing with two coupons, because the first is already "A" after its send
// and could not be sent again for the second form.
TEST_F(EnvioNFCe, AnAuthorisedCouponIsStoredLoggedAndPrintedByTheStationsForm) {
    TeDocNFCe& n = painel();
    const QString k = chave(kCupom);
    // The memo's lines go into the failure message, since a failed send leaves its reason there
    // and not in the return value.
    ASSERT_TRUE(n.EnviarNFCe(kCupom, &fita, kNormal, TTipoEnvioNFCe::teNFCE)) << linhas(fita).join(u'\n').toStdString();

    // One upload: the header lines, the coupon's text, no contingency mark; the same text kept.
    const auto envios = pedidosA("/VoruzizEROVad/nfce/envia");
    ASSERT_EQ(envios.size(), 1u);
    const QString enviado = textoEnviado(envios[0]);
    // The upload starts with the format line and the batch number, so the third line, index 2 of
    // the split at CR LF, is the command that opens the coupon's text.
    EXPECT_TRUE(enviado.startsWith(QStringLiteral("Formato=tx2\r\nNumLote="))) << enviado.left(60).toStdString();
    EXPECT_EQ(enviado.section(QStringLiteral("\r\n"), 2, 2), QStringLiteral("INCLUIR"));
    EXPECT_FALSE(enviado.contains(QStringLiteral("ignorarmodo")));
    // Compared as a whole: the text kept on the coupon includes the header lines and is the one
    // the server received.
    EXPECT_EQ(coluna("txt2", kCupom), enviado);
    const auto consultas = pedidosA("/VoruzizEROVad/nfce/consulta");
    ASSERT_EQ(consultas.size(), 1u);
    // The undecoded target is searched, so the test also holds the encoding of the blank in
    // "handle desc". Descending order asks for the newest record of the key first.
    EXPECT_NE(consultas[0].alvo.find("&Filtro=chave=" + k.toStdString() + "&Ordem=handle%20desc"), std::string::npos) << consultas[0].alvo;
    EXPECT_EQ(consultas[0].parametro("Visao"), "TspdNFCe");

    // The outcome on the coupon.
    EXPECT_EQ(coluna("situacao", kCupom), QStringLiteral("A"));
    EXPECT_EQ(coluna("numero_protocolo", kCupom), QStringLiteral("141260000012345"));
    EXPECT_EQ(coluna("data_autorizacao", kCupom), QStringLiteral("2026-12-19 10:21:05"));
    EXPECT_EQ(coluna("xml_sefaz", kCupom), QStringLiteral("<?xml version=\"1.0\"?><nfeProc versao=\"4.00\"/>"));
    // The server's line is kept as received, starting with protocol, key and code. The other
    // columns checked here hold values read out of that same answer.
    EXPECT_TRUE(coluna("retorno_sefaz", kCupom).startsWith(QStringLiteral("141260000012345|") + k + QStringLiteral("|100|")));

    // The memo from its opening to its closing lines, the authorisation in green bold.
    const QStringList l = linhas(fita);
    // The whole memo is compared, so blanks count: the opening line has three, the two spacer
    // lines have four, and the steps are indented by six against three for the headings. There are
    // eleven lines, and the stored log checked further down holds the first ten.
    const QStringList esperadas{QStringLiteral("   "),
                                QStringLiteral("   ----------------------------------------"),
                                QStringLiteral("   Início do Envio da NFCe a SEFAZ"),
                                QStringLiteral("    "),
                                QStringLiteral("      Enviando arquivo..."),
                                QStringLiteral("      Aguardando retorno da SEFAZ..."),
                                QStringLiteral("      Processando retorno da SEFAZ..."),
                                QStringLiteral("      Autorizado o uso da NFCe"),
                                QStringLiteral("    "),
                                QStringLiteral("   Término do Envio da NFCe a SEFAZ"),
                                QStringLiteral("   ----------------------------------------")};
    EXPECT_EQ(l, esperadas) << l.join(u'\n').toStdString();
    const QTextCharFormat verde = formatoDe(fita, QStringLiteral("Autorizado o uso da NFCe"));
    EXPECT_EQ(verde.foreground().color(), QColor(0, 128, 0));
    EXPECT_EQ(verde.fontWeight(), QFont::Bold);
    // A line after the coloured one must be back to normal weight. This catches a format that is
    // set for the outcome and then leaks into the lines that follow.
    EXPECT_EQ(formatoDe(fita, QStringLiteral("Término do Envio")).fontWeight(), QFont::Normal);
    // The stored log is the memo as it was before its last line.
    EXPECT_EQ(coluna("log_operacao_venda", kCupom), esperadas.mid(0, esperadas.size() - 1).join(u'\n'));

    // Form "E": the server printed from the text; nothing more is asked.
    EXPECT_TRUE(pedidosA("/VoruzizEROVad/nfce/imprime").empty());
    EXPECT_TRUE(lancados.isEmpty());

    // Form "L": the PDF the server names is fetched under the key's name and printed here.
    adminSql("UPDATE velmo_pdv.pdv SET forma_impressao = 'L' WHERE sequencial_pdv = 974");
    // A second panel is needed because the station's print form was changed after the first one
    // had been set up.
    TeDocNFCe& local = painel();
    const QString k2 = chave(kAnonimo);
    // Sent without a memo, which is a valid call: the outcome must then come from the return value
    // and the stored columns alone.
    ASSERT_TRUE(local.EnviarNFCe(kAnonimo, nullptr, kNormal, TTipoEnvioNFCe::teNFCE));
    const auto impressoes = pedidosA("/VoruzizEROVad/nfce/imprime");
    ASSERT_EQ(impressoes.size(), 1u);
    EXPECT_EQ(impressoes[0].parametro("chavenota"), k2.toStdString());
    EXPECT_EQ(impressoes[0].parametro("url"), "1");
    const QString arquivo = tmp_.path() + QStringLiteral("/velmo-") + QString::number(getuid()) + u'/' + k2 + QStringLiteral(".pdf");
    QFile pdf(arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    // The fake writes the key into the PDF it serves, so this proves that the right document was
    // fetched and not just that some file exists.
    EXPECT_TRUE(pdf.readAll().contains(("% documento " + k2).toUtf8()));
    // The double dash ends the options of lp, so the path after it is taken as a file name. The
    // list was empty before this send, so equality also proves that exactly one program was
    // started.
    EXPECT_EQ(lancados, QStringList{QStringLiteral("lp -- ") + arquivo});
}

TEST_F(EnvioNFCe, TheContingencyMarkAndTheCFeKindDecideWhatIsSent) {
    // A key written in contingency (digit 9 at its 35th place).
    adminSql("UPDATE velmo_pdv.cupom SET chave_acesso = overlay(chave_acesso placing '9' from 35 for 1) WHERE id_cupom IN (974001, 974002)");
    const TFormaEmissao offline{9, QStringLiteral("Contingencia Offline"), QStringLiteral("Sem internet")};
    // One case per panel: both send coupons the same way.
    const struct {
        long long cupom;
        TFormaEmissao forma;
        bool marca, nativo;
    } casos[] = {{kCupom, kNormal, true, false}, {kAnonimo, offline, false, true}};
    for (const auto& c : casos) {
        // Clears the recorded requests so that the count of one upload holds for each pass.
        servidor.limpa();
        TeDocNFCe& n = c.nativo ? painel<TF_eDoc_Nativo>(pdv) : painel();
        ASSERT_TRUE(n.EnviarNFCe(c.cupom, &fita, c.forma, TTipoEnvioNFCe::teNFCE)) << c.cupom;
        const auto envios = pedidosA("/VoruzizEROVad/nfce/envia");
        ASSERT_EQ(envios.size(), 1u);
        EXPECT_EQ(textoEnviado(envios[0]).endsWith(QStringLiteral("\r\nignorarmodo=true")), c.marca) << c.cupom;
        // The stored type follows the form of this send and not the digit in the key: the first
        // coupon has 9 in its key and still gets 1.
        EXPECT_EQ(coluna("tipo_emissao_nfce", c.cupom), QString::number(c.forma.codigo));
    }

    // CF-e: nothing goes to the server; the answer comes from the stored situation and the form.
    adminSql("UPDATE velmo_pdv.cupom SET situacao = 'D' WHERE id_cupom IN (974001, 974002)");
    servidor.limpa();
    // Same stored situation "D", two answers: false with the normal form and true with the offline
    // form. The coupon stays as it was in the first case.
    EXPECT_FALSE(painel().EnviarNFCe(kCupom, &fita, kNormal, TTipoEnvioNFCe::TeCFE));
    EXPECT_TRUE(painel().EnviarNFCe(kAnonimo, &fita, offline, TTipoEnvioNFCe::TeCFE));
    // The record was cleared before the two panels were created, so this also shows that setting
    // up a panel asks the server nothing.
    EXPECT_TRUE(servidor.pedidos().empty());
    EXPECT_EQ(coluna("situacao", kCupom), QStringLiteral("D"));
}

TEST_F(EnvioNFCe, TheServersAnswerMovesTheCoupon) {
    // Fixed for the authorisation that comes without a date: the coupon then gets the current
    // time, expected below as 15:30:45.
    rtl::SetNowFixed(QDateTime(QDate(2026, 12, 19), QTime(15, 30, 45)));
    const QString k = chave(kCupom);
    // A rejection (203) puts the coupon back to "D" and is discarded on the server, so it can be
    // corrected and sent again. A duplicate (204) and a "null" answer leave it in "P" without a
    // discard. A denial is final: "G", with a result of true. The date is the ninth field of the
    // line, 11:00:00 in the denied case.
    const struct {
        const char* nome;
        std::string linha;  // the query's answer; "|" between the fields
        const char* situacao;
        bool resultado;
        size_t descartes;
        const char* dataAutorizacao;
    } casos[] = {
        {"rejeitada", "|K|203|Rejeição: Emissor não habilitado|REJEITADA|N||||||", "D", false, 1, ""},
        {"duplicidade", "|K|204|rejeicao: duplicidade de NF-e||N||||||", "P", false, 0, ""},
        {"null", "|K||null||N||||||", "P", false, 0, ""},
        {"sem data", "141260000099999|K|100|Autorizado o uso da NF-e|AUTORIZADA|N||||1201|1||", "A", true, 0, "2026-12-19 15:30:45"},
        {"denegada", "141260000077777|K|301|Uso Denegado|DENEGADA|N|||19/12/2026 11:00:00|1201|1||", "G", true, 0, "2026-12-19 11:00:00"},
        // An authorisation whose date cannot be read is not stored: the coupon waits for a resolve.
        {"data ilegível", "141260000088888|K|100|Autorizado o uso da NF-e|AUTORIZADA|N|||31/02/2026 25:00:00|1201|1||", "P", false, 0, ""},
    };
    for (const auto& c : casos) {
        // The date is cleared as well, or a case that must store none would still show the date of
        // an earlier pass.
        adminSql("UPDATE velmo_pdv.cupom SET situacao = 'D', data_autorizacao = NULL WHERE id_cupom = 974001");
        std::string linha = c.linha;
        // K stands for the coupon's key. Replacing the first K is enough, since nothing but digits
        // and a bar comes before it in these lines, and a later K in a text is left alone.
        linha.replace(linha.find('K'), 1, k.toStdString());
        roteiro([&](auto& r) { r.consultas = {{k.toStdString(), linha}}; });
        servidor.limpa();
        fita.clear();
        EXPECT_EQ(painel().EnviarNFCe(kCupom, &fita, kNormal, TTipoEnvioNFCe::teNFCE), c.resultado) << c.nome;
        EXPECT_EQ(coluna("situacao", kCupom), QString::fromLatin1(c.situacao)) << c.nome;
        EXPECT_EQ(pedidosA("/VoruzizEROVad/nfce/descarta").size(), c.descartes) << c.nome;
        EXPECT_EQ(coluna("data_autorizacao", kCupom), QString::fromLatin1(c.dataAutorizacao)) << c.nome;
    }

    // The query by key: the authorisation texts of the kinds.
    roteiro([&](auto& r) { r.consultas = {{k.toStdString(), "1|" + k.toStdString() + "|150|Autorizado fora de prazo|AUTORIZADA|N||||||"}}; });
    TeDocNFCe& n = painel();
    TRetornoManager r;
    n.consultarAutorizacaoPorChave(k, TTipoEnvioNFCe::teNFCE, r, kCupom);
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Autorizado o uso da NFCe, Autorização Fora Do Prazo"));
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    EXPECT_EQ(r.descricaoSituacao, QStringLiteral("Autorizada"));
    // The check digit is the last character of the key.
    EXPECT_EQ(r.digitoChaveAcesso, k.right(1));
    n.consultarAutorizacaoPorChave(k, TTipoEnvioNFCe::TeNFE, r, kCupom);
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Autorizado o uso da NFe"));
    // Of the two queries only the NF-e one goes to this path, so the count of one also proves that
    // the kind selects the path.
    const auto porChave = pedidosA("/VoruzizEROVad/nfe/consulta");
    ASSERT_EQ(porChave.size(), 1u);
    EXPECT_EQ(porChave[0].parametro("limite"), "1");
    EXPECT_EQ(porChave[0].parametro("Visao"), "TspdNFe");
}

TEST_F(EnvioNFCe, APointOfSaleNFeInContingencyIsReadByItsFormAndPrintedAsPdf) {
    TeDocNFCe& n = painel();
    const std::string k = chave(kNFePDV).toStdString();
    // An answer for a document that is registered but has no protocol: the first field is empty,
    // the code is 999, and the sixth and seventh fields say that an e-mail went out and to whom.
    // The address is repeated in the memo below.
    const std::string registrada = "|" + k + "|999|Documento registrado|REGISTRADA|Sim|cliente@exemplo.com.br||||||";
    roteiro([&](auto& r) { r.consultas = {{k, registrada}}; });
    const TFormaEmissao fsda{5, QStringLiteral("FS-DA"), QStringLiteral("Sem internet")};
    // Text left from earlier work. The NF-e send must empty the panel's own progress area although
    // it reports to the caller's memo.
    n.RichProgresso->setPlainText(QStringLiteral("linha anterior do painel"));
    EXPECT_TRUE(n.EnviarNFCe(kNFePDV, &fita, fsda, TTipoEnvioNFCe::TeNFE)) << linhas(fita).join(u'\n').toStdString();
    EXPECT_TRUE(n.RichProgresso->toPlainText().isEmpty());
    const QStringList l = linhas(fita);
    EXPECT_EQ(l.first(), QStringLiteral("   ----------------------------------------"));
    EXPECT_TRUE(l.contains(QStringLiteral("   Início do Envio da NFe a SEFAZ")));
    EXPECT_TRUE(l.contains(QStringLiteral("      NFe emitida em Contingência FS-DA"))) << l.join(u'\n').toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("      E-mail enviado para: cliente@exemplo.com.br")));
    EXPECT_EQ(l.last(), QStringLiteral("   ----------------------------------------"));
    ASSERT_EQ(pedidosA("/VoruzizEROVad/nfe/envia").size(), 1u);
    EXPECT_FALSE(textoEnviado(pedidosA("/VoruzizEROVad/nfe/envia")[0]).contains(QStringLiteral("ignorarmodo")));
    EXPECT_EQ(pedidosA("/VoruzizEROVad/nfe/consulta")[0].parametro("Visao"), "TspdNFe");
    // The station is on form "E" here, which for a coupon leaves the printing to the server. An
    // NF-e is instead fetched as a PDF and handed to xdg-open.
    const auto impressao = pedidosA("/VoruzizEROVad/nfe/imprime");
    ASSERT_EQ(impressao.size(), 1u);
    EXPECT_EQ(impressao[0].parametro("ModoImpressao"), "PDF");
    ASSERT_EQ(lancados.size(), 1);
    EXPECT_TRUE(lancados[0].startsWith(QStringLiteral("xdg-open "))) << lancados[0].toStdString();
    EXPECT_TRUE(lancados[0].endsWith(QString::fromStdString(k) + QStringLiteral(".pdf")));
    // A registered document goes back to typing until it is resolved.
    EXPECT_EQ(coluna("situacao", kNFePDV), QStringLiteral("D"));

    // The contingency reading by form name.
    const struct {
        const char* forma;
        TTipoEnvioNFCe tipo;
        const char* codigo;
        const char* situacao;
        const char* descricao;
    } casos[] = {
        {"FS-DA", TTipoEnvioNFCe::TeNFE, "999", "REGISTRADA", "NFe emitida em Contingência FS-DA"},
        {"OFFLINE", TTipoEnvioNFCe::TeNFE, "999", "R", "NFe emitida em Contingência OFFLINE"},
        {"FSDA", TTipoEnvioNFCe::teNFCE, "999", "REGISTRADA", "NFCe emitida em Contingência FSDA"},
        {"DPEC", TTipoEnvioNFCe::TeNFE, "999", "REGISTRADA", "Documento registrado"},
        {"SVC-AN", TTipoEnvioNFCe::TeNFE, "999", "REGISTRADA", "Documento registrado"},
    };
    for (const auto& c : casos) {
        TRetornoManager r;
        n.lerRetornoContingencia(QString::fromStdString(k), QString::fromStdString(registrada), r, QString::fromUtf8(c.forma), c.tipo, kNFePDV);
        EXPECT_EQ(r.codigoRetorno, QString::fromLatin1(c.codigo)) << c.forma;
        EXPECT_EQ(r.situacao, QString::fromLatin1(c.situacao)) << c.forma;
        EXPECT_EQ(r.descricaoRetorno, QString::fromUtf8(c.descricao)) << c.forma;
        EXPECT_EQ(r.id_documento, kNFePDV);
    }
    // An empty key is accepted by the reader. The situation "R" that OFFLINE produces is described
    // like a coupon in typing.
    TRetornoManager r;
    n.lerRetornoContingencia({}, QString::fromStdString(registrada), r, QStringLiteral("OFFLINE"), TTipoEnvioNFCe::TeNFE, kNFePDV);
    EXPECT_EQ(r.descricaoSituacao, QStringLiteral("Em Digitação"));
}

// One panel serves all cases, so the stand-by mark set by the second case must be taken back by
// the send of the third.
TEST_F(EnvioNFCe, FailuresEndInRedWithTheStandByMarkAndNothingLeftHalfDone) {
    TeDocNFCe& n = painel();
    // The order of the cases is part of the test. Each preparation undoes what the one before it
    // scripted, and the HTTP error has to be last because it leaves the coupon in "P", from where
    // a further send would be refused.
    const struct {
        const char* nome;
        std::function<void()> prepara;
        const char* texto;  // in the memo's red line
        bool standBy;
        size_t envios;
    } casos[] = {
        {"numeração automática", [&] { roteiro([](auto& r) { r.numeroAutomatico = "1"; }); }, "O ducumento NFC-e está com numeração", false, 0},
        {"stand-by",
         [&] {
             // Automatic numbering is switched off again so that the send gets as far as the
             // upload. The empty line for the key means that the query finds nothing, so the
             // stand-by answer of the upload decides the outcome.
             roteiro([&](auto& r) {
                 r.numeroAutomatico = "0";
                 r.envio = "EXCEPTION|EspdManNFCeStandByException|Servidor em stand-by";
                 r.consultas = {{chave(kCupom).toStdString(), ""}};
             });
         },
         "EspdManNFCeStandByException Servidor em stand-by", true, 1},
        {"falha antes do envio",
         [&] {
             // The upload would succeed again, but the status request fails first. The expected
             // count of zero uploads shows that the status is asked before anything is sent.
             roteiro([](auto& r) { r.envio = "OK|Arquivo recebido"; });
             servidor.caminho("GET", "/VoruzizEROVad/nfce/status", [](const auto&) { return FakeServidorEdoc::Resposta{500, "fora"}; });
         },
         "O Manager eDoc respondeu HTTP 500", false, 0},
        {"erro HTTP",
         [&] {
             // Puts the normal status answer back over the failing route of the case before, so
             // that the failure now happens at the upload itself.
             servidor.status("Homologação", "Normal");
             servidor.caminho("POST", "/VoruzizEROVad/nfce/envia", [](const auto&) { return FakeServidorEdoc::Resposta{500, "falhou"}; });
         },
         "O Manager eDoc respondeu HTTP 500", false, 1},
    };
    for (const auto& c : casos) {
        c.prepara();
        // Clearing comes after the preparation because it drops the recorded requests and keeps
        // the scripted answers.
        servidor.limpa();
        fita.clear();
        EXPECT_FALSE(n.EnviarNFCe(kCupom, &fita, kNormal, TTipoEnvioNFCe::teNFCE)) << c.nome;
        EXPECT_EQ(n.exceptionStandBy, c.standBy) << c.nome;
        EXPECT_EQ(pedidosA("/VoruzizEROVad/nfce/envia").size(), c.envios) << c.nome;
        const QStringList l = linhas(fita);
        EXPECT_TRUE(l.join(u'\n').contains(QString::fromUtf8(c.texto))) << c.nome << ": " << l.join(u'\n').toStdString();
        // The colour is read from the line that holds the error text, so an error written in the
        // normal format would fail here even though its words are right.
        EXPECT_EQ(formatoDe(fita, QString::fromUtf8(c.texto)).foreground().color(), QColor(255, 0, 0)) << c.nome;
        EXPECT_EQ(l.last(), QStringLiteral("   ----------------------------------------")) << c.nome;
        // The coupon can be sent again once the server answers; after a failed upload, which may
        // have reached the server, it stays "P" for the resolve.
        if (std::string(c.nome) == "erro HTTP") EXPECT_EQ(coluna("situacao", kCupom), QStringLiteral("P"));
        else EXPECT_EQ(coluna("situacao", kCupom), QStringLiteral("D")) << c.nome;
    }
}

// Payment codes 16 to 19 before their technical note is in force: the send ends silently, the
// coupon back in typing, nothing uploaded; the tape and the coupon's log show the Portuguese
// refusal and no English word.
TEST_F(EnvioNFCe, APaymentCodeNotYetInForceEndsTheSendSilentlyWithItsPortugueseText) {
    // The note's start is moved far into the future and the code 16 is given to every payment
    // form, so the refusal does not depend on which form the coupon was paid with.
    adminSql("UPDATE velmo_pdv.vigencia_nota_tecnica SET data_vigencia = timestamp '2099-01-01 00:00:00' "
             " WHERE nota_tecnica = '2020.006' AND versao = '1.00';"
             "UPDATE velmo_pdv.forma_pagamento SET codigo_forma_pgto_sefaz = '16'");
    // Without this the send could already end at the check for automatic numbering and never reach
    // the payment codes.
    roteiro([](auto& r) { r.numeroAutomatico = "0"; });
    servidor.limpa();
    fita.clear();
    TeDocNFCe& n = painel();
    // Unlike the failures that return false, this refusal reaches the caller as EAbort, the
    // exception for ending an operation without an error box.
    EXPECT_THROW(n.EnviarNFCe(kCupom, &fita, kNormal, TTipoEnvioNFCe::teNFCE), rtl::EAbort);
    const QString texto = linhas(fita).join(u'\n');
    // Stops just before the date, which the message takes from the stored start of the note.
    const QString recusa = QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia ");
    EXPECT_TRUE(texto.contains(recusa)) << texto.toStdString();
    EXPECT_EQ(formatoDe(fita, recusa).foreground().color(), QColor(255, 0, 0));
    const QString log = coluna("log_operacao_venda", kCupom);
    EXPECT_TRUE(log.contains(recusa)) << log.toStdString();
    // Three places are searched: the memo, the sales log and the send log. The two words belong to
    // the usual English text of EAbort, which would show up if the exception's own message were
    // logged instead of the refusal.
    for (const QString& t : {texto, log, coluna("log_operacao_envio", kCupom)})
        for (const char* ingles : {"Operation", "aborted"}) EXPECT_FALSE(t.contains(QLatin1String(ingles))) << t.toStdString();
    EXPECT_TRUE(pedidosA("/VoruzizEROVad/nfce/envia").empty());
    EXPECT_EQ(coluna("situacao", kCupom), QStringLiteral("D"));
}

// Recreates the race without threads: the second station's complete send runs inside a signal of
// the first station's memo, at a fixed point between the first one's check and its marking of the
// coupon.
TEST_F(EnvioNFCe, TwoStationsSendingOneCouponUploadItOnce) {
    TeDocNFCe& primeira = painel();
    TeDocNFCe& segunda = painel(segundaEstacao());
    Memo fitaSegunda{nullptr, QStringLiteral("mmFita2")};
    // The second station sends while the first is past its check and not yet marked.
    bool enviou = false, resultadoSegunda = false;
    // The signal fires for every line written, so the flag lets the second send start once. It is
    // set before that call. The second station writes to a memo of its own, so its lines do not
    // come back here.
    QObject::connect(&fita, &QPlainTextEdit::textChanged, [&] {
        if (enviou || !fita.toPlainText().contains(QStringLiteral("Início do Envio"))) return;
        enviou = true;
        resultadoSegunda = segunda.EnviarNFCe(kCupom, &fitaSegunda, kNormal, TTipoEnvioNFCe::teNFCE);
    });
    // Expected from the first station: it passed its check while the coupon was in "D", but by the
    // time it marks the coupon the other station has already taken it.
    script.Expect("MessageDlg", kSomenteDigitacao, int(platform::ui::mrOk));
    EXPECT_FALSE(primeira.EnviarNFCe(kCupom, &fita, kNormal, TTipoEnvioNFCe::teNFCE));
    EXPECT_TRUE(enviou);
    EXPECT_TRUE(resultadoSegunda);
    // The essential result: two sends, one upload. The first station's false does not disturb the
    // authorisation that the second one stored.
    EXPECT_EQ(pedidosA("/VoruzizEROVad/nfce/envia").size(), 1u);
    EXPECT_EQ(coluna("situacao", kCupom), QStringLiteral("A"));
    EXPECT_TRUE(linhas(fita).join(u'\n').contains(QStringLiteral("Somente é permitido enviar NFCe em Digitação")));
}

TEST_F(EnvioNFCe, TheCouponLogKeepsTheMemoBeforeEachLine) {
    // A recognisable earlier log, to tell the origin that appends to the stored text from the one
    // that replaces it.
    adminSql("UPDATE velmo_pdv.cupom SET log_operacao_venda = 'registro anterior' WHERE id_cupom = 974001");
    fita.setPlainText(QStringLiteral("linha um\nlinha dois"));
    // The document-server origin stores only on "Gravar", after the stored log; no memo line.
    TeDocNFCe& gerenciador = painel(TOrigemEnvio_Log::oeGerenciadoreDOC);
    // With this origin a normal step adds its line to the memo, indented by three blanks, and
    // leaves the stored log alone.
    gerenciador.RegistrarLogNFCe(QStringLiteral("Consultando"), &fita, kCupom);
    EXPECT_EQ(coluna("log_operacao_venda", kCupom), QStringLiteral("registro anterior"));
    gerenciador.RegistrarLogNFCe(QStringLiteral("Gravar"), &fita, kCupom);
    // "Gravar" is a command here and not a step: the stored log, a line break and the memo's
    // current text are joined, and the word itself appears in neither place.
    EXPECT_EQ(coluna("log_operacao_venda", kCupom), QStringLiteral("registro anterior\nlinha um\nlinha dois\n   Consultando"));
    EXPECT_EQ(linhas(fita), (QStringList{QStringLiteral("linha um"), QStringLiteral("linha dois"), QStringLiteral("   Consultando")}));

    // The point of sale stores the memo as it was before the line; without a memo, the step.
    TeDocNFCe& caixa = painel();
    // The point of sale replaces the stored log with the memo's text, so "registro anterior" is
    // gone. The new line "Passo" is missing from the log because the text is taken before the line
    // is added.
    caixa.RegistrarLogNFCe(QStringLiteral("Passo"), &fita, kCupom);
    EXPECT_EQ(coluna("log_operacao_venda", kCupom), QStringLiteral("linha um\nlinha dois\n   Consultando"));
    // Without a memo there is no text to copy, so the step's own words are stored, and in
    // log_operacao_envio instead of log_operacao_venda.
    caixa.RegistrarLogNFCe(QStringLiteral("Sem memo"), nullptr, kCupom);
    EXPECT_EQ(coluna("log_operacao_envio", kCupom), QStringLiteral("Sem memo"));
    // An empty memo is stored as three blanks.
    Memo vazia{nullptr};
    caixa.RegistrarLogNFCe(QStringLiteral("Primeira"), &vazia, kAnonimo);
    EXPECT_EQ(coluna("log_operacao_venda", kAnonimo), QStringLiteral("   "));
}

// The same address rule is tried through a direct print, where the refusal is raised, and through
// a send, where it must not undo the authorisation.
TEST_F(EnvioNFCe, APdfAddressOffTheServersHostIsRefusedAndNothingFetched) {
    // Form "L" is the one that makes the station fetch the PDF itself, so the address in the
    // server's answer comes into use.
    adminSql("UPDATE velmo_pdv.pdv SET forma_impressao = 'L' WHERE sequencial_pdv = 974");
    TeDocNFCe& n = painel();
    const QString k = chave(kCupom);
    const std::string porta = std::to_string(servidor.porta());
    const struct {
        std::string endereco;
        QString chave;
        const char* erro;
    } casos[] = {
        {"http://localhost:" + porta + "/VoruzizEROVad/nfce/pdf/x.pdf", k, "não pertence ao servidor de documentos"},
        {"file:///etc/passwd", k, "não pertence ao servidor de documentos"},
        {"http://127.0.0.1:" + porta + "/VoruzizEROVad/nfce/pdf/x.pdf", QStringLiteral("../../x"), "Chave de acesso inválida"},
    };
    for (const auto& c : casos) {
        roteiro([&](auto& r) { r.enderecoPdf = c.endereco; });
        servidor.limpa();
        try {
            n.ImprimirNFe_NFCeManagerEdoc(QString(), c.chave, TTipoEnvioNFCe::teNFCE, QStringLiteral("I"));
            ADD_FAILURE() << c.endereco << ": printed";
        } catch (const rtl::Exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.erro))) << e.what();
        }
        // Exactly one request also in the case with the bad key: the print is asked for, and the
        // refusal comes before the PDF is fetched.
        EXPECT_EQ(servidor.pedidos().size(), 1u) << c.endereco;  // the print request alone
        EXPECT_TRUE(lancados.isEmpty());
    }
    // Inside a send the refusal is the red line; the authorisation stays stored.
    roteiro([&](auto& r) { r.enderecoPdf = "http://localhost:" + porta + "/VoruzizEROVad/nfce/pdf/x.pdf"; });
    // By the time the print fails the outcome is already stored, so the send still answers true
    // and the refusal is just a red line in the memo.
    EXPECT_TRUE(n.EnviarNFCe(kCupom, &fita, kNormal, TTipoEnvioNFCe::teNFCE));
    EXPECT_EQ(coluna("situacao", kCupom), QStringLiteral("A"));
    EXPECT_EQ(formatoDe(fita, QStringLiteral("não pertence ao servidor de documentos")).foreground().color(), QColor(255, 0, 0));
}

TEST_F(EnvioNFCe, TheReadersAndHelpersOfTheCouponAnswers) {
    TeDocNFCe& n = painel();
    // Cancellation and voiding answers.
    const TRetornoManager c = n.lerRetornoCancelamentoCupom(QStringLiteral("135|Evento registrado e vinculado"));
    EXPECT_EQ(c.protocoloCancelamento, QStringLiteral("135"));
    EXPECT_EQ(c.codigoRetorno, QString());
    EXPECT_EQ(c.descricaoRetorno, QStringLiteral("Evento registrado e vinculado"));
    TRetornoManager v;
    // A value set beforehand shows that the voiding reader fills the fields it has and leaves the
    // rest of the caller's record alone, where the cancellation reader returns a new one.
    v.chaveAcesso = QStringLiteral("mantida");
    n.lerRetornoInutilizacaoCupom(QStringLiteral("1412|102|Inutilização homologada"), v);
    EXPECT_EQ(v.protocolo, QStringLiteral("1412"));
    EXPECT_EQ(v.codigoRetorno, QStringLiteral("102"));
    EXPECT_EQ(v.descricaoRetorno, QStringLiteral("Inutilização homologada"));
    EXPECT_EQ(v.chaveAcesso, QStringLiteral("mantida"));
    // The word for a rejection is found whatever its case and with or without accents: "rEJEIÇÃO"
    // and "REJEICAO" both raise. EXCEPTION counts in capitals only, so the lower-case text passes.
    // The exception carries the third field unchanged.
    const struct {
        const char* resposta;
        const char* erro;  // null: passes
    } rejeicoes[] = {
        {"0|241|rEJEIÇÃO: Um número da faixa já foi utilizado", "rEJEIÇÃO: Um número da faixa já foi utilizado"},
        {"0|563|REJEICAO: Duplicidade", "REJEICAO: Duplicidade"},
        {"1412|102|Inutilização de número homologado", "Inutilização de número homologado"},
        {"x|y|EXCEPTION no servidor", "EXCEPTION no servidor"},
        {"1412|135|Evento registrado", nullptr},
        {"1412|135|exception em minúsculas", nullptr},
    };
    for (const auto& r : rejeicoes) {
        if (!r.erro) {
            EXPECT_NO_THROW(n.validarRejeicaoCupom(QString::fromUtf8(r.resposta))) << r.resposta;
            continue;
        }
        try {
            n.validarRejeicaoCupom(QString::fromUtf8(r.resposta));
            ADD_FAILURE() << r.resposta;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(r.erro));
        }
    }
    // In the C++ literal the four backslashes are two in the text. The CDATA opening, the
    // delimiter word with its backslashes and the closing brackets are removed; a text without
    // these markers comes back unchanged.
    EXPECT_EQ(TeDocNFCe::extrairXMLRetorno(QStringLiteral("<![CDATA[<?xml version=\"1.0\"?><a/>\\\\linedelimiter]]>")),
              QStringLiteral("<?xml version=\"1.0\"?><a/>"));
    EXPECT_EQ(TeDocNFCe::extrairXMLRetorno(QStringLiteral("<a/>")), QStringLiteral("<a/>"));
    EXPECT_EQ(n.descricaoSituacaoCupom(QStringLiteral("P")), QStringLiteral("Processamento"));

    // The cancellation fields are written inside the caller's transaction and go with it; the
    // receipts become not sent only while an active payment form has the code 05.
    adminSql("UPDATE velmo_pdv.cupom SET situacao = 'A' WHERE id_cupom = 974001");
    // Runs through the name of the point-of-sale database, hence in its session and inside the
    // transaction opened below. The rollback takes these changes back too, so the second pass
    // starts clean.
    const auto sql = [&](const char* texto) { platform::db::Sql(QString::fromUtf8(texto), {}, pdv.databaseName()).Exec(); };
    // Two passes over the same coupon. In the first no payment form with code 05 is active and no
    // receipt is marked as not sent. In the second one such form is inserted and the coupon's
    // three receipts are marked.
    for (const bool codigo05 : {false, true}) {
        pdv.startTransaction();
        sql("UPDATE velmo_pdv.forma_pagamento SET ativo = 0 WHERE codigo_forma_pgto_sefaz = '05'");
        if (codigo05)
            sql("INSERT INTO velmo_pdv.forma_pagamento (codigo_forma_pagamento, descricao, codigo_forma_pgto_sefaz, ativo) "
                "VALUES (97405, 'Crédito loja', '05', 1)");
        // The method must not commit by itself. The checks that follow read the new values in the
        // same session, and after the rollback the coupon has to be "A" again with no cancellation
        // date.
        n.setarCupomCancelado(QStringLiteral("19/12/2026 16:05:07"), QStringLiteral("Desistência"), QStringLiteral("CAIXA"), kCupom);
        EXPECT_EQ(coluna("situacao", kCupom), QStringLiteral("C"));
        EXPECT_EQ(coluna("cancelamento_data", kCupom), QStringLiteral("2026-12-19 16:05:07"));
        EXPECT_EQ(coluna("cancelamento_motivo", kCupom), QStringLiteral("Desistência"));
        EXPECT_EQ(coluna("situacao_ws_offline", kCupom), QStringLiteral("P"));
        EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM velmo_pdv.cupom_recebimento WHERE id_cupom = CAST(:ID AS numeric) "
                                       "AND recebimento_enviado = 0"),
                        kCupom)
                      .toInt(),
                  codigo05 ? 3 : 0);
        pdv.rollback();
        EXPECT_EQ(coluna("situacao", kCupom), QStringLiteral("A"));
        EXPECT_EQ(coluna("cancelamento_data", kCupom), QString());
    }

    // The e-mail by key: the whole form encoded as one piece; the discard's own prefix.
    QString resposta;
    n.enviarEmailPorChave(QStringLiteral("a@b.com;c@d.com"), chave(kCupom), resposta, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(resposta, QStringLiteral("OK|E-mail enviado"));
    const auto email = pedidosA("/VoruzizEROVad/nfce/email");
    ASSERT_EQ(email.size(), 1u);
    // Since the names, the equals signs and the line break are encoded along with the values, the
    // body is decoded as one string. fromPercentEncoding leaves plus signs as they are, so the
    // replacement turns them into blanks.
    EXPECT_EQ(QUrl::fromPercentEncoding(QByteArray::fromStdString(email[0].corpo)).replace(u'+', u' '),
              QStringLiteral("EmailDestinatario=a@b.com;c@d.com\r\nChaveNota=") + chave(kCupom));
    // In the raised message the leading word EXCEPTION is dropped, and the class name and the text
    // are joined by a blank behind the discard's own prefix.
    roteiro([](auto& r) { r.descarte = "EXCEPTION|EspdManNFCeHandleNotFoundException|Documento não encontrado"; });
    try {
        n.DescartarNFCe(kCupom, chave(kCupom), &fita, TTipoEnvioNFCe::teNFCE);
        ADD_FAILURE() << "discarded";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Problemas ao descartar no Manager e-Doc! EspdManNFCeHandleNotFoundException Documento não encontrado"));
    }
    // The exception leaves the method before the closing rule is written, so the memo ends with
    // the step that failed. Nothing earlier in this test wrote to it.
    EXPECT_EQ(linhas(fita), (QStringList{QStringLiteral("   ----------------------------------------"), QStringLiteral("      Descartando NFCe...")}));
}

TEST_F(EnvioNFCe, TheStationsPrintFormDecidesWhatAPrintAsks) {
    const QString k = chave(kCupom);
    // "R" is a repeat print and "I" the print that belongs to a send. On forms "E" and "P" the
    // latter asks nothing of the server and returns an empty text. A repeat goes to a different
    // path for each form.
    const struct {
        const char* forma;
        const char* tipo;
        const char* caminho;  // the one request, or none
        const char* resultado;
    } casos[] = {
        {"E", "R", "/VoruzizEROVad/nfce/imprime", "Impressão realizada com sucesso"},
        {"E", "I", nullptr, ""},
        {"P", "R", "/VoruzizEROVad/printmanager", "OK|Impressão enviada ao gerenciador"},
        {"P", "I", nullptr, ""},
    };
    for (const auto& c : casos) {
        adminSql(std::string("UPDATE velmo_pdv.pdv SET forma_impressao = '") + c.forma + "' WHERE sequencial_pdv = 974");
        TeDocNFCe& n = painel();
        // Cleared after the panel is created, so what is counted below comes from the print call
        // alone.
        servidor.limpa();
        EXPECT_EQ(n.ImprimirNFe_NFCeManagerEdoc(QString(), k, TTipoEnvioNFCe::teNFCE, QString::fromLatin1(c.tipo)), QString::fromUtf8(c.resultado))
            << c.forma << c.tipo;
        std::vector<FakeServidorEdoc::Pedido> pedidos;
        // Status requests may accompany a print and are not what this table is about, so they are
        // left out before counting.
        for (const auto& p : servidor.pedidos())
            if (p.caminho != "/VoruzizEROVad/nfce/status") pedidos.push_back(p);
        ASSERT_EQ(pedidos.size(), c.caminho ? 1u : 0u) << c.forma << c.tipo;
        if (!c.caminho) continue;
        EXPECT_EQ(pedidos[0].caminho, c.caminho);
        if (std::string(c.forma) == "E") {
            EXPECT_EQ(pedidos[0].parametro("ChaveNota"), k.toStdString());
            EXPECT_EQ(pedidos[0].parametro("Impressora"), "Térmica Caixa 974");
            EXPECT_EQ(pedidos[0].parametro("TextoLivre"), "SEGUNDA VIA");
        } else {
            EXPECT_EQ(pedidos[0].parametro("chave"), k.toStdString());
            EXPECT_EQ(pedidos[0].parametro("Visao"), "TspdNFCe");
            EXPECT_EQ(pedidos[0].parametro("cnpj"), "45678912000155");
            EXPECT_EQ(pedidos[0].parametro("grupo"), "LOJA");
        }
    }
    EXPECT_TRUE(lancados.isEmpty());
    // A blank key prints nothing.
    EXPECT_EQ(painel().ImprimirNFe_NFCeManagerEdoc(QString(), QStringLiteral("  "), TTipoEnvioNFCe::TeNFE, QStringLiteral("I")), QString());
}

// ---- the other coupon operations --------------------------------------------------------------

class OperacoesNFCe : public EnvioNFCe {
protected:
    // The line of the query for the key: the server's situation word, its protocol of cancellation.
    static std::string linhaConsulta(const QString& k, const std::string& situacao, const std::string& nprotcanc = "") {
        // Twelve fields matter here: protocol, key, code, text, situation word, the e-mail flag
        // with its empty address, two dates, two numbers and the cancellation protocol. The second
        // date, the ninth field, is the one stored as the authorisation date.
        return "141260000012345|" + k.toStdString() + "|100|Resposta do servidor|" + situacao + "|N||19/12/2026 12:00:00|19/12/2026 10:21:05|1201|1|" +
               nprotcanc + "|";
    }
    // The cast is right only while the panel created last is a TF_eDoc. After creating a
    // TF_eDoc_Nativo a test has to do its own cast, as the status test does.
    TF_eDoc& ultimoPainel() { return *static_cast<TF_eDoc*>(paineis_.back()); }
    void situacao(long long id, const std::string& s) {
        adminSql("UPDATE velmo_pdv.cupom SET situacao = '" + s + "' WHERE id_cupom = " + std::to_string(id));
    }
};

TEST_F(OperacoesNFCe, TheResolveStoresTheServersStateOrSetsTheCouponBackToTyping) {
    const QString k = chave(kCupom);
    const std::string ks = k.toStdString();
    // An authorised document is not resolved at all: the result is empty and the coupon stays in
    // "P". If the resolve succeeds, the coupon becomes "A". If the handle is unknown, it goes to
    // "D" without a discard, there being nothing to discard. Other exceptions also end in "D", but
    // after one discard. The stand-by class is recognised in lower case too, and the returned text
    // for an unknown handle has lost its accents.
    const struct {
        const char* nome;
        std::string situacaoServidor, resolucao;
        const char* resultado;
        const char* situacao;
        size_t resolucoes, descartes;
        bool standBy;
    } casos[] = {
        {"autorizada", "AUTORIZADA", "OK|Documento resolvido", "", "P", 0, 0, false},
        {"resolvida", "REGISTRADA", "OK|Documento resolvido", "OK|Documento resolvido", "A", 1, 0, false},
        {"desconhecida", "REGISTRADA", "EXCEPTION|EspdManNFCeHandleNotFoundException|Nota não encontrada",
         "EXCEPTION|EspdManNFCeHandleNotFoundException|Nota nao encontrada", "D", 1, 0, false},
        {"em espera", "REGISTRADA", "EXCEPTION|espdmannfcestandbyexception|Em espera", "EXCEPTION|espdmannfcestandbyexception|Em espera", "D", 1, 1,
         true},
        {"falha", "REGISTRADA", "EXCEPTION|EspdManException|Falha na SEFAZ", "EXCEPTION|EspdManException|Falha na SEFAZ", "D", 1, 1, false},
    };
    for (const auto& c : casos) {
        situacao(kCupom, "P");
        // Two states of the server are scripted: what a query finds before the resolve, and what
        // it finds afterwards. The success case depends on this, as its "A" can only come from a
        // second query.
        roteiro([&](auto& r) {
            r.consultas = {{ks, linhaConsulta(k, c.situacaoServidor)}};
            r.aposResolver = {{ks, linhaConsulta(k, "AUTORIZADA")}};
            r.resolucao = c.resolucao;
        });
        servidor.limpa();
        fita.clear();
        TeDocNFCe& n = painel();
        EXPECT_EQ(n.ResolverNFCe(kCupom, k, &fita, TTipoEnvioNFCe::teNFCE), QString::fromUtf8(c.resultado)) << c.nome;
        EXPECT_EQ(coluna("situacao", kCupom), QString::fromLatin1(c.situacao)) << c.nome;
        EXPECT_EQ(pedidosA("/VoruzizEROVad/nfce/resolve").size(), c.resolucoes) << c.nome;
        EXPECT_EQ(pedidosA("/VoruzizEROVad/nfce/descarta").size(), c.descartes) << c.nome;
        EXPECT_EQ(n.exceptionStandBy, c.standBy) << c.nome;
        const QStringList l = linhas(fita);
        EXPECT_EQ(l.value(1), QStringLiteral("   Consultando a NFCe...")) << c.nome;
        EXPECT_EQ(l.last(), QStringLiteral("   ----------------------------------------")) << c.nome;
        // The notice that this situation cannot be resolved must appear exactly when no resolve
        // request went out.
        EXPECT_EQ(l.contains(QStringLiteral("   Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido podem ser "
                                            "resolvidos!")),
                  c.resolucoes == 0)
            << c.nome;
        // The stored log is the memo as it was before its last line.
        EXPECT_EQ(coluna("log_operacao_venda", kCupom), l.mid(0, l.size() - 1).join(u'\n')) << c.nome;
    }
    // A query the server fails ends the resolve with its error; the log keeps what was written before.
    situacao(kCupom, "P");
    // Installed after the table because the failing route stays in place for the rest of the test.
    servidor.caminho("GET", "/VoruzizEROVad/nfce/consulta", [](const auto&) { return FakeServidorEdoc::Resposta{500, "fora"}; });
    fita.clear();
    EXPECT_THROW(painel().ResolverNFCe(kCupom, k, &fita, TTipoEnvioNFCe::teNFCE), std::exception);
    const QStringList l = linhas(fita);
    EXPECT_EQ(l.last(), QStringLiteral("   Consultando a NFCe..."));
    // The log is one line behind the memo here as well: the step during which the query failed is
    // on the screen but not in the stored text.
    EXPECT_EQ(coluna("log_operacao_venda", kCupom), l.mid(0, l.size() - 1).join(u'\n'));
}

TEST_F(OperacoesNFCe, ACancellationIsKeptOnlyWhenTheServerReportsTheCouponCancelled) {
    const QString k = chave(kCupom);
    const std::string ks = k.toStdString();
    const QString verde = QStringLiteral("   Evento Registrado e Vinculado a NFCe!");
    // Whether the coupon becomes "C" is decided by the query made after the cancellation. The CF-e
    // case shows the difference: the server accepts and reports the cancellation, yet the coupon
    // stays "A" and its line is red. The closed station and the coupon that is not authorised are
    // stopped before any request goes out.
    const struct {
        const char* nome;
        const char* antes;  // the coupon's situation
        bool fechado;       // its station closed the day after the coupon
        std::string cancelamento;
        bool cancelada;     // the server reports it cancelled afterwards
        TTipoEnvioNFCe tipo;
        const char* dialogo;  // the dialog shown, or none
        const char* caminho;  // the cancellation's path, or none
        const char* situacao;
        QString linhaFinal;  // the coloured line, red unless green
    } casos[] = {
        {"cancelada", "A", false, "135260000054321|135|Evento registrado", true, TTipoEnvioNFCe::teNFCE, nullptr, "/VoruzizEROVad/nfce/cancela",
         "C", verde},
        {"recusada", "A", false, "0|573|Rejeição: Duplicidade de evento", false, TTipoEnvioNFCe::teNFCE, nullptr, "/VoruzizEROVad/nfce/cancela",
         "A", QStringLiteral("   Rejeição: Duplicidade de evento")},
        {"CF-e", "A", false, "135260000054321|135|Evento registrado", true, TTipoEnvioNFCe::TeCFE, nullptr, "/VoruzizEROVad/nfe/cancela", "A",
         QStringLiteral("   Evento registrado")},
        {"caixa fechado", "A", true, "", false, TTipoEnvioNFCe::teNFCE, "Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado.",
         nullptr, "A", QStringLiteral("   Fechamento de caixa já realizado.")},
        {"erro do servidor", "A", false, "EXCEPTION|EspdManException|Serviço indisponível", false, TTipoEnvioNFCe::teNFCE,
         "Ocorreu um erro durante o cancelamento do Cupom!", "/VoruzizEROVad/nfce/cancela", "A",
         QStringLiteral("   EspdManException Serviço indisponível")},
        {"não autorizado", "D", false, "", false, TTipoEnvioNFCe::teNFCE,
         "Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação \"Autorizada\"!", nullptr, "D", QString()},
    };
    for (const auto& c : casos) {
        adminSql("DELETE FROM velmo_pdv.fechamento WHERE sequencial_pdv = 974");
        adminSql(std::string("UPDATE velmo_pdv.cupom SET situacao = '") + c.antes +
                 "', cancelamento_data = NULL, cancelamento_motivo = NULL, cancelamento_protocolo = NULL, "
                 "cancelamento_user = NULL, "
                 "criacao_data = TIMESTAMP '2026-12-19 10:20:30' WHERE id_cupom = 974001");
        // What counts is whether the closing is later than the coupon, created at 10:20:30. A
        // closing at 18:00 blocks the cancellation, one at 08:00 on the same day does not.
        if (c.fechado) adminSql("INSERT INTO velmo_pdv.fechamento (sequencial_pdv, data_fechamento) VALUES (974, TIMESTAMP '2026-12-19 18:00:00')");
        else adminSql("INSERT INTO velmo_pdv.fechamento (sequencial_pdv, data_fechamento) VALUES (974, TIMESTAMP '2026-12-19 08:00:00')");
        roteiro([&](auto& r) {
            r.consultas = {{ks, linhaConsulta(k, "AUTORIZADA")}};
            // The script survives from pass to pass, so the answer of an earlier cancelled case
            // has to be removed before it is set for this one.
            r.aposCancelar.clear();
            if (c.cancelada) r.aposCancelar = {{ks, linhaConsulta(k, "CANCELADA", "135260000054321")}};
            r.cancelamento = c.cancelamento;
        });
        servidor.limpa();
        fita.clear();
        // Two cases show a dialog, but they end differently. An error during the cancellation
        // aborts with EAbort, while a coupon in the wrong situation is turned away with the
        // message and a normal return.
        const bool erro = c.dialogo && std::string(c.antes) == "A";
        if (c.dialogo) script.Expect("MessageDlg", QString::fromUtf8(c.dialogo), int(platform::ui::mrOk));
        TeDocNFCe& n = painel();
        // The argument's key is not the one cancelled.
        const auto cancela = [&] {
            n.CancelarNFCe(kCupom, QStringLiteral("chave de outro cupom"), QStringLiteral("Cliente desistiu da compra"), &fita,
                           QStringLiteral("MARIA"), c.tipo);
        };
        if (erro) EXPECT_THROW(cancela(), rtl::EAbort) << c.nome;
        else EXPECT_NO_THROW(cancela()) << c.nome;
        EXPECT_TRUE(script.Done()) << c.nome;
        // The cancellation must finish its own transaction on each of these paths, the aborted
        // ones included. One left open would swallow the later work of this session.
        EXPECT_FALSE(pdv.inTransaction()) << c.nome;
        EXPECT_EQ(coluna("situacao", kCupom), QString::fromLatin1(c.situacao)) << c.nome;
        const bool cancelada = std::string(c.situacao) == "C";
        EXPECT_EQ(coluna("cancelamento_motivo", kCupom), cancelada ? QStringLiteral("Cliente desistiu da compra") : QString()) << c.nome;
        EXPECT_EQ(coluna("cancelamento_user", kCupom).isEmpty(), !cancelada) << c.nome;
        EXPECT_EQ(coluna("cancelamento_protocolo", kCupom), cancelada ? QStringLiteral("135260000054321") : QString()) << c.nome;
        const auto pedidos = c.caminho ? pedidosA(c.caminho) : std::vector<FakeServidorEdoc::Pedido>{};
        ASSERT_EQ(pedidos.size(), c.caminho ? 1u : 0u) << c.nome;
        // Looks at the path of the other kind: a coupon must not be cancelled as an NF-e, nor the
        // CF-e case as a coupon.
        EXPECT_TRUE(pedidosA(std::string("/VoruzizEROVad/") + (c.tipo == TTipoEnvioNFCe::teNFCE ? "nfe" : "nfce") + "/cancela").empty());
        if (c.caminho) {
            // The server gets the key stored on the coupon. The one passed by the caller is a
            // different text on purpose.
            EXPECT_EQ(pedidos[0].parametro("ChaveNota"), ks) << c.nome;
            EXPECT_EQ(pedidos[0].parametro("Justificativa"), "Cliente desistiu da compra");
            EXPECT_EQ(pedidos[0].parametro("CNPJ"), "45678912000155");
            EXPECT_EQ(pedidos[0].parametro("Grupo"), "LOJA");
            EXPECT_EQ(pedidos[0].corpo.find("ChaveNota="), 0u);
        }
        const QStringList l = linhas(fita);
        EXPECT_EQ(l.value(1), QStringLiteral("   Cancelando ") + (c.tipo == TTipoEnvioNFCe::teNFCE ? "NFCe" : "NFe") + "...") << c.nome;
        EXPECT_EQ(l.last(), QStringLiteral("   ----------------------------------------")) << c.nome;
        // The case refused at the start has no outcome line, just the opening rule, the heading
        // and the closing rule.
        if (c.linhaFinal.isEmpty()) {
            EXPECT_EQ(l.size(), 3) << c.nome;
            continue;
        }
        // The outcome's text brings three blanks of its own and the log adds three more, so the
        // line in the memo starts with six.
        ASSERT_TRUE(l.contains(QStringLiteral("   ") + c.linhaFinal)) << c.nome << " " << l.join(u'\n').toStdString();
        const QTextCharFormat f = formatoDe(fita, c.linhaFinal);
        EXPECT_EQ(f.foreground().color(), c.linhaFinal == verde ? QColor(0, 128, 0) : QColor(255, 0, 0)) << c.nome;
        EXPECT_EQ(f.fontWeight(), QFont::Bold) << c.nome;
        EXPECT_EQ(formatoDe(fita, QStringLiteral("-----")).fontWeight(), QFont::Normal);
        // The coupon log keeps the outcome's line, whatever the transaction's end.
        EXPECT_TRUE(coluna("log_operacao_venda", kCupom).contains(c.linhaFinal.trimmed())) << c.nome;
    }
    // The coupon log holds the cancellation's lines.
    EXPECT_TRUE(coluna("log_operacao_venda", kCupom).contains(QStringLiteral("Cancelando NFCe...")));
}

TEST_F(OperacoesNFCe, VoidingPrintsMotivesEmailAndTheAuthorisedXml) {
    TeDocNFCe& n = painel();
    const QString k = chave(kCupom);
    // The voiding: the year of the point-of-sale database's date, the answer read; rejections
    // raise only when asked.
    platform::db::Sql(QStringLiteral("SELECT set_config('velmo.sysdate_fixed', '2026-03-02 10:00:00', false)"), {}, pdv.databaseName()).Value();
    TRetornoManager v = n.InutilizarNFCe(QStringLiteral("1"), QStringLiteral("1300"), QStringLiteral("1310"), QStringLiteral("Falha de numeração"),
                                         false, TTipoEnvioNFCe::teNFCE);
    const auto inut = pedidosA("/VoruzizEROVad/nfce/inutiliza");
    ASSERT_EQ(inut.size(), 1u);
    // The start of the raw body is compared, which fixes the order of the fields and not just
    // their values. The reason is checked separately in decoded form.
    EXPECT_EQ(inut[0].corpo.find("Ano=26&Serie=1&NFIni=1300&NFFin=1310&CNPJ=45678912000155&Justificativa="), 0u) << inut[0].corpo;
    EXPECT_EQ(inut[0].parametro("Justificativa"), "Falha de numeração");
    EXPECT_EQ(v.protocolo, QStringLiteral("141260000077777"));
    EXPECT_EQ(v.codigoRetorno, QStringLiteral("102"));
    EXPECT_EQ(v.retorno_completo, QStringLiteral("141260000077777|102|Inutilização de número homologado"));
    // Asked to, the check raises the answer's description: a code 102 as well as a rejection.
    for (const char* resposta : {"141260000077777|102|Inutilização de número homologado", "0|241|Rejeição: Um número da faixa já foi utilizado"}) {
        roteiro([&](auto& r) { r.inutilizacao = resposta; });
        try {
            n.InutilizarNFCe(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("motivo"), true, TTipoEnvioNFCe::teNFCE);
            ADD_FAILURE() << resposta;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(resposta).section(u'|', 2)) << resposta;
        }
    }

    // The reprint on form "E": the station's printer encoded, the second-copy text.
    servidor.limpa();
    n.ImprimirNFCe(k, &fita);
    const auto imp = pedidosA("/VoruzizEROVad/nfce/imprime");
    ASSERT_EQ(imp.size(), 1u);
    // Two encodings of a blank occur in one request: the printer's name uses a plus sign and the
    // second-copy text uses %20. Because of this the raw target is compared.
    EXPECT_NE(imp[0].alvo.find("&Url=0&ModoImpressao=impressora&Impressora=T%C3%A9rmica+Caixa+974&quantidade=1&TextoLivre=SEGUNDA%20VIA"),
              std::string::npos)
        << imp[0].alvo;
    EXPECT_TRUE(fita.toPlainText().isEmpty());
    // The preview: the key's PDF as an NF-e print fetches it, opened once.
    n.PreviewNFCe(k, &fita);
    const auto pdf = pedidosA("/VoruzizEROVad/nfe/imprime");
    ASSERT_EQ(pdf.size(), 1u);
    // The preview uses the NF-e path although the key is that of a coupon, and so asks for a PDF
    // whatever the station's print form is.
    EXPECT_EQ(pdf[0].alvo, "/VoruzizEROVad/nfe/imprime?chavenota=" + k.toStdString() + "&url=1&ModoImpressao=PDF");
    EXPECT_EQ(lancados, QStringList{QStringLiteral("xdg-open ") + tmp_.path() + QStringLiteral("/velmo-") + QString::number(getuid()) + u'/' + k +
                                    QStringLiteral(".pdf")});
    EXPECT_EQ(linhas(fita), (QStringList{QStringLiteral("   ----------------------------------------"), QStringLiteral("     Gerando PDF..."),
                                         QStringLiteral("   ----------------------------------------")}));
    lancados.clear();
    // The query: its lines, the coupon unchanged.
    roteiro([&](auto& r) { r.consultas = {{k.toStdString(), linhaConsulta(k, "AUTORIZADA")}}; });
    fita.clear();
    EXPECT_EQ(n.ConsultarNFCe(kCupom, k, &fita, TTipoEnvioNFCe::teNFCE).situacao, QStringLiteral("A"));
    EXPECT_EQ(linhas(fita), (QStringList{QStringLiteral("   ----------------------------------------"), QStringLiteral("   Consultando NFCe..."),
                                         QStringLiteral("      Aguardando retorno da SEFAZ..."), QStringLiteral("      Autorizado o uso da NFCe"),
                                         QStringLiteral("   Término da Consulta."), QStringLiteral("   ----------------------------------------")}));
    // A query alone reports "A" to its caller and leaves the stored situation at "D". Storing the
    // state is left to the operations that send, resolve or resend.
    EXPECT_EQ(coluna("situacao", kCupom), QStringLiteral("D"));

    // The motives: blank and empty pieces left out, existing items kept, none selected.
    adminSql("UPDATE velmo_pdv.parametros SET edoc_motivos_contingencia = 'A;; ;B;' WHERE codigo_empresa = 1");
    TeDocNFCe& m = painel();
    platform::ui::ComboBox combo(nullptr, QStringLiteral("ComboMotivos"));
    combo.SetItems({QStringLiteral("Já na lista")});
    // An item is selected beforehand, since the expected index of -1 would otherwise prove
    // nothing.
    combo.SetItemIndex(0);
    m.CarregarMotivosContingenciaNFCe(combo);
    EXPECT_EQ(combo.Items(), (QStringList{QStringLiteral("Já na lista"), QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(combo.ItemIndex(), -1);

    // The XML: saved under the key's name without its markers, opened when the clerk says so.
    fita.clear();
    servidor.limpa();
    // The answer is Yes, so the file must be opened afterwards. The file itself is written
    // whatever the clerk answers to this question.
    script.Expect("MessageDlg", QStringLiteral("Deseja visualizar o arquivo XML referente ao cupom nº 974001?"), int(platform::ui::mrYes));
    n.RecuperarXMLNFCe(k, &fita, kCupom, TTipoEnvioNFCe::teNFCE);
    const QString arquivo = tmp_.path() + QStringLiteral("/velmo-") + QString::number(getuid()) + u'/' + k + QStringLiteral(".xml");
    QFile xml(arquivo);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    EXPECT_EQ(xml.readAll(), QByteArray("<?xml version=\"1.0\"?><nfeProc versao=\"4.00\"/>"));
    EXPECT_EQ(lancados, QStringList{QStringLiteral("xdg-open ") + arquivo});
    const auto cx = pedidosA("/VoruzizEROVad/nfce/consulta");
    ASSERT_EQ(cx.size(), 1u);
    // Only an authorised document is asked for, by a condition within the filter. The blanks
    // around "and" travel as plus signs, again a reason to compare the raw target.
    EXPECT_NE(cx[0].alvo.find("consulta?&Campos=xmldestinatario&Visao=TspdNFCe&Filtro=chave=" + k.toStdString() +
                              "+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle%20desc"),
              std::string::npos)
        << cx[0].alvo;
    EXPECT_EQ(linhas(fita), (QStringList{QStringLiteral("   ----------------------------------------"), QStringLiteral("   Recuperando o xml..."),
                                         QStringLiteral("      Arquivo xml gerado em: ") + arquivo,
                                         QStringLiteral("   ----------------------------------------")}));
    // An empty answer is no exception: the method returns normally and the third line of the memo
    // says that the XML could not be recovered.
    roteiro([](auto& r) { r.xmlRecuperado.clear(); });
    fita.clear();
    n.RecuperarXMLNFCe(k, &fita, kCupom, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(linhas(fita).value(2), QStringLiteral("     Não foi possível recuperar o xml."));

    // The e-mail: its closing lines also after an error answer, which reaches the caller.
    roteiro([](auto& r) { r.respostaEmail = "EXCEPTION|EspdManEmailException|Servidor de e-mail fora do ar"; });
    fita.clear();
    EXPECT_THROW(n.EnviarEmailNFCe(kCupom, QStringLiteral("jose@exemplo.com.br"), k, &fita, TTipoEnvioNFCe::teNFCE), rtl::Exception);
    EXPECT_EQ(linhas(fita).mid(2), (QStringList{QStringLiteral("      EXCEPTION|EspdManEmailException|Servidor de e-mail fora do ar"),
                                                QStringLiteral("      E-mail enviado para: jose@exemplo.com.br"),
                                                QStringLiteral("   ----------------------------------------")}));
    servidor.limpa();
    // Without an address the call ends before any request.
    n.EnviarEmailNFCe(kCupom, QString(), k, &fita, TTipoEnvioNFCe::teNFCE);
    EXPECT_TRUE(servidor.pedidos().empty());
}

TEST_F(OperacoesNFCe, ModeChangesAndStatusAnswers) {
    TeDocNFCe& n = painel();
    // The station's mode codes as the server's values.
    const struct {
        const char* codigo;
        const char* alvo;
    } modos[] = {{"1", "modo?modo=1"}, {"5", "modo?modo=FSDA"}, {"9", "modo?modo=10"}, {"2", "modo?modo="}};
    for (const auto& m : modos) {
        servidor.limpa();
        n.SetarModoManagerNFCe(QString::fromLatin1(m.codigo));
        const auto p = pedidosA("/VoruzizEROVad/nfce/modo");
        ASSERT_EQ(p.size(), 1u) << m.codigo;
        EXPECT_EQ(p[0].alvo, std::string("/VoruzizEROVad/nfce/") + m.alvo);
    }
    // The NF-e mode: the success box, without "Contingência" for Normal.
    script.Expect("MessageDlg", QStringLiteral("Modo de Emissão alterado com sucesso para Contingência FS-DA\r"), int(platform::ui::mrOk));
    script.Expect("MessageDlg", QStringLiteral("Modo de Emissão alterado com sucesso para Normal"), int(platform::ui::mrOk));
    servidor.limpa();
    n.AlterarModoNFeParametros(QStringLiteral("FS-DA"));
    n.AlterarModoNFeParametros(QStringLiteral("Normal"));
    n.AlterarModoNFeParametros(QString());
    const auto nfe = pedidosA("/VoruzizEROVad/nfe/modo");
    // Three calls, two requests: an empty mode is ignored without a request or a message.
    ASSERT_EQ(nfe.size(), 2u);
    EXPECT_EQ(nfe[0].alvo, "/VoruzizEROVad/nfe/modo?Modo=FSDA");
    EXPECT_EQ(nfe[1].alvo, "/VoruzizEROVad/nfe/modo?Modo=Normal");
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.shown.back().text, QStringLiteral("Modo de Emissão alterado com sucesso para Normal"));
    EXPECT_TRUE(n.verificarManagerAtivoNFCe());
    EXPECT_TRUE(n.ConsultaFormaEmissaoNFCE().contains(QStringLiteral("NumeroAutomatico=0")));

    // An answer naming an exception is a refused change: the error box, no success text.
    roteiro([](auto& r) { r.respostaModo = "EXCEPTION|EspdManModoException|Modo não permitido"; });
    // Expected twice because both the NF-e call and the coupon call below are refused and report
    // it in the same words.
    script.Expect("MessageDlg", QStringLiteral("Problemas ao alterar Modo!\rEspdManModoException Modo não permitido"), int(platform::ui::mrOk));
    script.Expect("MessageDlg", QStringLiteral("Problemas ao alterar Modo!\rEspdManModoException Modo não permitido"), int(platform::ui::mrOk));
    n.AlterarModoNFeParametros(QStringLiteral("EPEC"));
    n.SetarModoManagerNFCe(QStringLiteral("5"));
    EXPECT_TRUE(script.Done());
    for (const auto& d : script.shown) EXPECT_FALSE(d.text.contains(QStringLiteral("EPEC"))) << d.text.toStdString();
    EXPECT_FALSE(n.verificarManagerAtivoNFCe());

    // The status reader: its fixed removals, the mode table, the separators blanked.
    const auto resposta = [](const char* modo) {
        return QStringLiteral("AMBIENTE=2 - Homologação|\r\nMODOATUAL=%1;\r\nSCAN=0123456789ABC Em operação\r\nNORMAL=0123456789ABC Serviço|ativo;\r\n"
                              "[Estatística]\r\nEnviados=3")
            .arg(QString::fromLatin1(modo));
    };
    // The status before the call. Its mode 3 is what must come back when the answer's mode is not
    // in the table, as for "SVC-AN" with a hyphen or "normal" in lower case.
    TStatusNFCe antes;
    antes.Modo = 3;
    const struct {
        const char* modo;
        int codigo;
    } status[] = {{"Normal", 0}, {"FS", 1}, {"FSDA", 1}, {"DPEC", 2}, {"EPEC", 4}, {"SVCAN", 4}, {"SVCRS", 5}, {"SVC-AN", 3}, {"normal", 3}};
    for (const auto& c : status) {
        const TStatusNFCe s = TeDocNFCe::ValidarStatusNFeParametros(resposta(c.modo), antes);
        EXPECT_EQ(s.Modo, c.codigo) << c.modo;
        EXPECT_EQ(s.Ambiente, QStringLiteral("2 - Homologação"));
        EXPECT_EQ(s.SitScan, QStringLiteral("Em operação"));
        EXPECT_EQ(s.SitSefaz, QStringLiteral("Serviço ativo"));
    }
    // Without its markers the answer loses only the fixed counts: empty values.
    const TStatusNFCe vazio = TeDocNFCe::ValidarStatusNFeParametros(QStringLiteral("sem marcadores"), antes);
    EXPECT_EQ(vazio.Modo, 3);
    EXPECT_TRUE(vazio.Ambiente.isEmpty() && vazio.SitScan.isEmpty() && vazio.SitSefaz.isEmpty());

    // The NF-e status: an expired certificate shows in the panel's failure area (of either
    // panel), no status read.
    EXPECT_FALSE(n.ConsultarStatusNFeParametros().isEmpty());
    // Generic because the two panels are unrelated types here that merely offer the same members.
    // Each run first restores a good status, since the previous run leaves the failing route in
    // place.
    const auto vencido = [&](auto& p, TeDocNFCe& nfce) {
        servidor.status("Homologação", "Normal");
        EXPECT_FALSE(nfce.ConsultarStatusNFeParametros().isEmpty());
        // A widget inside a window that is not shown reports itself as invisible. Without this
        // call the check for a hidden area would pass for the wrong reason and the later one could
        // not pass at all.
        p.show();
        EXPECT_FALSE(p.pnlStatusComunicacaoManager->isVisible());
        servidor.caminho("GET", "/VoruzizEROVad/nfe/status", [](const FakeServidorEdoc::Pedido&) {
            return FakeServidorEdoc::Resposta{200, "EXCEPTION|EspdManCertificadoException|Certificado vencido em 10/12/2026 23:59:59 para o CNPJ"};
        });
        EXPECT_EQ(nfce.ConsultarStatusNFeParametros(), QString());
        EXPECT_TRUE(p.pnlStatusComunicacaoManager->isVisible());
        EXPECT_TRUE(p.MemoMensagemFalhaComunicacao->toPlainText().contains(QStringLiteral("Atenção! Certificado vencido em 10/12/2026 23:59:59")))
            << p.MemoMensagemFalhaComunicacao->toPlainText().toStdString();
        fita.clear();
        const TStatusNFCe s = nfce.ConsultarStatusNFe(&fita);
        EXPECT_TRUE(s.Ambiente.isEmpty());
        EXPECT_TRUE(linhas(fita).value(0).contains(QStringLiteral("Certificado vencido")));
    };
    TeDocNFCe& nativo = painel<TF_eDoc_Nativo>(pdv);
    // Taken right after the panel is created, while it is still the last one in the list.
    auto& formaNativa = *static_cast<TF_eDoc_Nativo*>(paineis_.back());
    vencido(formaNativa, nativo);
    EXPECT_EQ(formaNativa.retornarImpressoraEdoc(), QString());
    TeDocNFCe& servidorEdoc = painel();
    vencido(ultimoPainel(), servidorEdoc);
    // The last run left the certificate error in place, so the normal answer is restored before
    // the coupons' status is read.
    servidor.status("Homologação", "Normal");
    // The coupons' status: the query line, then the answer.
    fita.clear();
    EXPECT_EQ(n.ConsultarStatusNFCe(&fita).Ambiente, QStringLiteral("Homologação"));
    EXPECT_EQ(linhas(fita).value(0), QStringLiteral("   Consultando Status do Serviço..."));
}

TEST_F(OperacoesNFCe, TheStationsEmissionTypeAndItsLogGoAsTyped) {
    // The three flags that matter are spread over these rows: 975 and 976 are active and online,
    // 977 is active but offline, 978 is online but inactive. The changes of type reach the active
    // ones, the log only those that are also online.
    adminSql("INSERT INTO velmo_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, ativo, modo_integracao) VALUES "
             "(975, 1, 'Caixa 975', 1, 'ONLINE'), (976, 1, 'Caixa 976', 1, 'ONLINE'), (977, 1, 'Caixa 977', 1, 'OFFLINE'), "
             "(978, 1, 'Caixa 978', 0, 'ONLINE')");
    // The inactive station gets values of its own, so that an update touching it by mistake would
    // be visible.
    adminSql("UPDATE velmo_pdv.pdv SET tipo_emissao = '1', contingencia_data = TIMESTAMP '2026-01-01 00:00:00' WHERE sequencial_pdv = 978");
    // The demo's own station of the company is out of the case.
    adminSql("UPDATE velmo_pdv.pdv SET ativo = 0 WHERE codigo_empresa = 1 AND sequencial_pdv < 974");
    TeDocNFCe& n = painel();
    // Puts one column of the company's stations into a single text such as "974=9,975=9", ordered
    // by station. NULL is written as "null", because string_agg would leave such a row out.
    const auto pdvs = [&](const char* coluna) {
        return valor(QStringLiteral("SELECT string_agg(sequencial_pdv || '=' || COALESCE(CAST(%1 AS text), 'null'), ',' ORDER BY sequencial_pdv) "
                                    "FROM velmo_pdv.pdv WHERE codigo_empresa = CAST(:ID AS numeric) AND sequencial_pdv >= 974")
                         .arg(QLatin1String(coluna)),
                     1)
            .toString();
    };
    // The motive contains an apostrophe, and so does the user's name further down. Both must
    // arrive in the columns exactly as typed.
    n.AtualizarTipoEmissaoPDVs(QStringLiteral("9"), TTipoConexao::tcDBE, 1, QStringLiteral("Falta d'água"), QDateTime(QDate(2026, 12, 19), QTime(10, 20, 30)));
    EXPECT_EQ(pdvs("tipo_emissao"), QStringLiteral("974=9,975=9,976=9,977=9,978=1"));
    EXPECT_EQ(pdvs("contingencia_motivo"), QStringLiteral("974=Falta d'água,975=Falta d'água,976=Falta d'água,977=Falta d'água,978=null"));
    EXPECT_EQ(pdvs("contingencia_data"),
              QStringLiteral("974=2026-12-19 10:20:30,975=2026-12-19 10:20:30,976=2026-12-19 10:20:30,977=2026-12-19 10:20:30,978=2026-01-01 00:00:00"));

    // Three active online stations, three rows: the changer's with the bare motive.
    n.InserirLogTipoEmissao(974, QStringLiteral("9"), 55, 1, QStringLiteral("Falta d'água"), QStringLiteral("O'Neil"), QStringLiteral("OFFLINE"),
                            TTipoConexao::tcDBE);
    const auto log = [&] {
        return valor(QStringLiteral("SELECT string_agg(sequencial_pdv || '|' || motivo || '|' || tipo_emissao || '|' || usuario || '|' || id_usuario "
                                    "|| '|' || contingencia_forma || '|' || to_char(data, 'YYYY-MM-DD HH24:MI:SS'), E'\\n' "
                                    "ORDER BY id_pdv_log_tipo_emissao) FROM velmo_pdv.pdv_log_tipo_emissao WHERE id_usuario = CAST(:ID AS numeric)"),
                     55)
            .toString();
    };
    // Station 974 made the change and keeps the plain motive; 975 and 976 get a prefix naming it.
    // Station 977 has no row because it is offline. The time is the contingency date stored by the
    // update before it, not the current time.
    EXPECT_EQ(log(), QStringLiteral("974|Falta d'água|9|O'Neil|55|OFFLINE|2026-12-19 10:20:30\n"
                                    "975|Tipo Emissão Alterado pelo PDV:  974 Motivo: Falta d'água|9|O'Neil|55|OFFLINE|2026-12-19 10:20:30\n"
                                    "976|Tipo Emissão Alterado pelo PDV:  974 Motivo: Falta d'água|9|O'Neil|55|OFFLINE|2026-12-19 10:20:30"));

    // A zero date clears the contingency date; the log then takes the database's clock.
    n.AtualizarTipoEmissaoPDVs(QStringLiteral("1"), TTipoConexao::tcDBE, 1, QString(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    EXPECT_EQ(pdvs("contingencia_data"), QStringLiteral("974=null,975=null,976=null,977=null,978=2026-01-01 00:00:00"));
    // Longer than the column's limit. All three rows end up with 256 characters, the two with a
    // prefix as well, so the cut is made after the prefix has been added.
    const QString longo(300, u'x');
    n.InserirLogTipoEmissao(975, QStringLiteral("1"), 56, 1, longo, QStringLiteral("CAIXA"), QString(), TTipoConexao::tcDBE);
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(CAST(length(motivo) AS text) || CAST(data IS NOT NULL AS text), ',' ORDER BY sequencial_pdv) "
                                   "FROM velmo_pdv.pdv_log_tipo_emissao WHERE id_usuario = CAST(:ID AS numeric)"),
                    56)
                  .toString(),
              QStringLiteral("256true,256true,256true"));
    // Three rows from the first call and three from the second, with six different ids: the rows
    // of one call must not share a number.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(DISTINCT id_pdv_log_tipo_emissao) FROM velmo_pdv.pdv_log_tipo_emissao WHERE id_usuario IN (55, CAST(:ID AS numeric))"),
                    56)
                  .toInt(),
              6);

    // The database's date; without the point of sale's connection, the fixed error.
    EXPECT_TRUE(n.fDataServidor().isValid());
    // Created without the helper because the helper would connect it. It still goes into the list
    // so that TearDown frees it.
    TF_eDoc* solto = platform::ui::Form::Create<TF_eDoc>(nullptr);
    paineis_.push_back(solto);
    try {
        solto->NFCe.fDataServidor();
        ADD_FAILURE() << "no connection";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Erro ao buscar a Data Servidor"));
    }
    // The MDF-e's company and model, "58" unless stored.
    adminSql("INSERT INTO velmo_fis.mdfe (id_mdfe, codigo_empresa) VALUES (974001, 1)");
    qint64 empresa = 0;
    QString modelo;
    EXPECT_TRUE(edoc::buscarEmpresaModeloMDFe(974001, empresa, modelo));
    EXPECT_EQ(empresa, 1);
    EXPECT_EQ(modelo, QStringLiteral("58"));
    // An unknown id is reported by the return value and not by an exception.
    EXPECT_FALSE(edoc::buscarEmpresaModeloMDFe(974999, empresa, modelo));
}

TEST_F(OperacoesNFCe, TheResendBringsTheCouponIntoLineWithTheServer) {
    const QString k = chave(kCupom);
    const std::string ks = k.toStdString();
    const QString autorizado = QStringLiteral("   O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema.");
    const QString cancelado = QStringLiteral("   O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema.");
    // The server's state comes first. Authorised or cancelled there, the coupon is updated without
    // an upload, and nothing is written if it already agrees. Registered with a pending document,
    // it is resolved and returns to "D". If the server does not know the key, the ignored flag
    // decides: "N" ends in "B", "S" leads to the one real upload.
    const struct {
        const char* nome;
        const char* antes;
        const char* ignorado;  // SITUACAO_CUPOM_IGNORADO
        std::string servidor;  // the server's situation word; empty: it does not know the key
        int docPendente;
        bool resultado;
        const char* depois;
        QStringList primeiras;  // the first memo lines
        size_t envios;
    } casos[] = {
        {"autorizado", "P", "S", "AUTORIZADA", 0, true, "A",
         {autorizado, QStringLiteral("   Atualização realizada!"), QStringLiteral("   Autorizado o uso da NFCe")}, 0},
        {"já cancelado", "C", "S", "CANCELADA", 0, false, "C", {cancelado}, 0},
        {"cancelado", "A", "S", "CANCELADA", 0, false, "C", {cancelado, QStringLiteral("   Atualização realizada!")}, 0},
        {"registrado", "P", "S", "REGISTRADA", 1, false, "D", {QStringLiteral("   ----------------------------------------")}, 0},
        {"anulado", "I", "N", "", 0, false, "B", {QStringLiteral("   Documento Não encontrado. Cupom foi ANULADA")}, 0},
        {"reenviado", "P", "S", "", 0, true, "A", {QStringLiteral("   ")}, 1},
    };
    for (const auto& c : casos) {
        adminSql(std::string("UPDATE velmo_pdv.cupom SET situacao = '") + c.antes + "', situacao_cupom_ignorado = '" + c.ignorado +
                 "', resolver_contingencia_offline = 1, cancelamento_data = NULL, cancelamento_motivo = NULL WHERE id_cupom = 974001");
        roteiro([&](auto& r) {
            r.consultas.clear();
            if (!c.servidor.empty()) r.consultas = {{ks, linhaConsulta(k, c.servidor)}};
            r.aposResolver.clear();
            // The resolve itself succeeds, but its text is a rejection for a late emission time.
            // In the registered case this brings the coupon back to typing.
            r.resolucao = "OK|Rejeição: Data-Hora de Emissão atrasada";
        });
        servidor.limpa();
        fita.clear();
        EXPECT_EQ(painel().ReenviarNFCe(kCupom, &fita, kNormal, QStringLiteral("MARIA"), TTipoEnvioNFCe::teNFCE, c.docPendente), c.resultado)
            << c.nome;
        EXPECT_EQ(coluna("situacao", kCupom), QString::fromLatin1(c.depois)) << c.nome;
        const QStringList l = linhas(fita);
        // Just the opening lines are compared, because how much follows differs from case to case.
        EXPECT_EQ(l.mid(0, c.primeiras.size()), c.primeiras) << c.nome << "\n" << l.join(u'\n').toStdString();
        EXPECT_EQ(pedidosA("/VoruzizEROVad/nfce/envia").size(), c.envios) << c.nome;
        // Every pass starts with the flag at 1. It is cleared in the case called with a pending
        // document and must survive the others.
        EXPECT_EQ(coluna("resolver_contingencia_offline", kCupom), c.docPendente == 1 ? QStringLiteral("0") : QStringLiteral("1")) << c.nome;
        // The motive and the user are written only when this call performs the cancellation. A
        // coupon that was already "C" keeps its columns empty, as the reset left them.
        const bool cancelou = std::string(c.nome) == "cancelado";
        EXPECT_EQ(coluna("cancelamento_motivo", kCupom), cancelou ? QStringLiteral("Cancelamento da NFCe") : QString()) << c.nome;
        if (cancelou) EXPECT_EQ(coluna("cancelamento_user", kCupom), QStringLiteral("MARIA"));
        if (std::string(c.nome) == "já cancelado") EXPECT_EQ(l.size(), 1);
    }
    // No key: nothing is asked.
    adminSql("UPDATE velmo_pdv.cupom SET chave_acesso = NULL WHERE id_cupom = 974002");
    servidor.limpa();
    EXPECT_FALSE(painel().ReenviarNFCe(kAnonimo, &fita, kNormal, QStringLiteral("MARIA"), TTipoEnvioNFCe::teNFCE, 0));
    EXPECT_TRUE(servidor.pedidos().empty());
}

}  // namespace envio_nfce

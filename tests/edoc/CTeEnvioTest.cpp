// The CT-e actions of the in-process panel on the demo trip 936001 (CT-e 936001 and its
// complement 936002, both in typing), against the fake authority, a fake mail server and the
// insurer's fake endorsement service, on a clone of the demo (the actions commit): the send one
// by one with its states, lines, stored XML, e-mail and endorsement; the refusals inside the
// loop; the resolve; the undo of a load's CT-e billing; the observations.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QDir>
#include <QTextBlock>
#include <QTextDocument>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_CTe.h"
#include "edoc/U_eDoc_Nativo_Cancelamento.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "fixtures/Aba.h"
#include "fixtures/Ajuste.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/FakeAverbacao.h"
#include "fixtures/FakeSmtp.h"
#include "fixtures/FakeSoap.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_eDocNFeCancelamento.h"
#include "invoicing/U_eDocObservacao.h"
#include "platform/fiscal/Assinatura.h"
#include "platform/fiscal/Esquema.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using edoc::F_eDoc_Nativo;
using edoc::TF_eDoc_Nativo;
using fakes::FakeSoap;

namespace {

// The demo uses 936001 for the trip and for its first CT-e, and the fixture's SQL uses it again
// for the payer and the insurer, so a bare 936001 in a query means whatever its table and column
// say. The CT-e's printed number is a different one: 936001 shows as 9361 and 936002 as 9362.
constexpr int kEmpresaViagem = 3;
constexpr long long kViagem = 936001, kCTe = 936001, kComplemento = 936002;

// The memo's lines, each with its colour's name.
QStringList memoCTe(TF_eDoc_Nativo& p) {
    QStringList out;
    for (QTextBlock b = p.RichProgresso->document()->begin(); b.isValid(); b = b.next()) {
        // An empty block has no fragment, so begin() equals end() and there is no format to read.
        // It counts as black, which is why blank memo lines appear as "preto: " in the expected
        // lists. The first fragment's colour stands for its whole line, and a colour other than
        // pure red or this green also reads as "preto".
        const QColor c = b.begin() != b.end() ? b.begin().fragment().charFormat().foreground().color() : QColor(Qt::black);
        const char* nome = c == QColor(255, 0, 0) ? "vermelho" : c == QColor(0, 128, 0) ? "verde" : "preto";
        out << QString::fromLatin1(nome) + QStringLiteral(": ") + b.text();
    }
    return out;
}

}  // namespace

// Fixture for the panel's CT-e actions. SetUp prepares the cloned database and the hooks, naViagem
// opens the panel and hands it to the test's callback, and the small readers (coluna, chave,
// outraEstacao, enviados) check what was stored and sent. An exception that reaches the
// application's handler is collected in erros and fails the test in TearDown, even when the body
// passed.
class CTeEnvio : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // The demo's pending endorsement cancellations are settled: the cases count their own.
        db().exec("UPDATE velmo_fis.cte_seguro SET situacao_averbacao = 'C' WHERE situacao_averbacao = 'P' "
                  "AND id_cte IN (SELECT id_cte FROM velmo_fis.cte WHERE situacao = 'C')");
        // The hooks are copied before the registrations below, so that TearDown can put back what
        // stood there and the next test does not inherit this panel.
        ganchos = edoc::Ganchos();
        edoc::RegistraEDocNativo();
        invoicing::RegistraEDocObservacao();
        antesErro = Application::Instance().OnException;
        // The handler captures this fixture, so it must not outlive it: TearDown puts antesErro
        // back. Collecting the messages lets the scripted panel go on, and the failure is reported
        // with its text at the end.
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
        const auto& c = fakes::certificadoEmpresaTeste();
        // The company that owns the trip gets the test certificate and the fake mail server's
        // port. The port is known once the smtp member exists, so it is bound as a value and not
        // written in the statement.
        db().exec("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s, servidor_smtp = '127.0.0.1', "
                  "porta_smtp = :porta, email_remetente = 'cte@frigorifico.test' WHERE codigo_empresa = :e",
                  {{"c", QString::fromStdString(c.pkcs12)}, {"s", QString::fromStdString(c.senha)}, {"porta", smtp.port()}, {"e", kEmpresaViagem}});
        // The payer (the sender) has one billing address; its personal one is not for CT-e.
        db().exec("INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
                  "VALUES (nextval('velmo_ven.sq_entidade_email'), 936001, 'FA', 'fretes@cliente.test'), "
                  "       (nextval('velmo_ven.sq_entidade_email'), 936001, 'PE', 'dono@cliente.test')");
        // The demo's insurer of 936001's cargo (the issuer's) is served by the endorsement service.
        db().exec("UPDATE velmo_fis.seguradora SET utiliza_web_service = 1, codigo_atm = '12345678', usuario_web_service = 'usuario.atm', "
                  "senha_web_service = 'senha.atm' WHERE id_seguradora = 936001");
        // The protocol number in this answer is the one the tests later look for in the memo and
        // in cte_seguro; changing it here means changing those expectations too.
        fakes::rotaAverbacao(seguradora, {"<Resposta><AVERBADO><NUMDOC>9361</NUMDOC><PROTOCOLO><DATA>2026-12-18</DATA><HORA>10:15:00</HORA><PROTOCOLONUMERO>06412011800000936001</PROTOCOLONUMERO></PROTOCOLO></AVERBADO></Resposta>"});
        // The folder of payer XML files lies outside the cloned database, so it is emptied here.
        // Otherwise a file left by an earlier test could be taken for one written by the send
        // under test.
        QDir(platform::fiscal::TspdCTe().GetDiretorioXmlTomadorServico()).removeRecursively();
    }
    // The order matters: the interface goes first, then the panel if it is still there, and the
    // hooks are restored when nothing is left to use them. The second session is closed before the
    // base class tears down, because PostgreSQL will not drop a database that still has sessions
    // on it.
    void TearDown() override {
        referencia.reset();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        edoc::Ganchos() = ganchos;
        billing::RegistraEDocInterface({});
        ScreenRegistry::Unregister(QStringLiteral("TF_eDocObservacao"));
        Application::Instance().OnException = antesErro;
        if (outra) PQfinish(outra);
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        BibliotecaClonada::TearDown();
    }
    // The panel on the trip, driven by `tela` while it is shown.
    void naViagem(const std::function<void(TF_eDoc_Nativo&)>& tela) {
        // List 14 tells the panel what to open. It is cleared before the insert so that a second
        // call in the same test does not add to the first; the load's test fills the same list
        // with a load number instead.
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{kViagem});
        bool vista = false;
        // The modal is scripted before gerenciarViagem opens it, and the lambda may hold
        // references to locals because it runs inside that call. An ASSERT that fails in `tela`
        // leaves just `tela`, so Close still runs and the modal ends. The flag vista catches the
        // case where the panel never opened and the checks in `tela` were silently skipped.
        script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
            vista = true;
            auto& p = static_cast<TF_eDoc_Nativo&>(f);
            tela(p);
            p.Close();
        });
        referencia = edoc::CreateEDocInterface(kEmpresaViagem);
        F_eDoc_Nativo->gerenciarViagem();
        EXPECT_TRUE(vista);
    }
    // Rows are positions in the view: on the demo trip 0 is CT-e 9361 and 1 is 9362. Everything is
    // unticked first because the panel opens with some rows already ticked, and {0} must mean that
    // row alone.
    static void marcaSo(TF_eDoc_Nativo& p, std::initializer_list<int> linhas) {
        p.b_DesmarcarTodos->Press();
        for (int l : linhas) p.cxGridDBTViagem->SetChecked(l, QStringLiteral("SEL"), true);
    }
    // The key is read from the row at each call and not kept, because it changes with the form the
    // CT-e is sent in. Tests that script the authority by key read it before the send, and the
    // mode test reads it after.
    std::string chave(long long cte) {
        return db().scalar("SELECT chave_acesso FROM velmo_fis.cte WHERE id_cte = :c", {{"c", cte}}).toString().toStdString();
    }
    // The cast to text lets one helper compare numbers, dates and strings. A null column comes
    // back as an empty string, so isEmpty cannot tell null from ''. The column name is spliced
    // into the SQL, since a bound value cannot name a column: pass literals from the tests, not
    // data.
    QString coluna(long long cte, const char* c) {
        return db().scalar(QStringLiteral("SELECT CAST(%1 AS text) FROM velmo_fis.cte WHERE id_cte = :c").arg(QString::fromLatin1(c)), {{"c", cte}})
            .toString();
    }
    // A statement's first value as another station (a session of its own) reads it.
    QString outraEstacao(const char* sql) {
        // The session is opened on first use and kept until TearDown. Being separate from the
        // panel's, it sees committed data only, so a value read here proves that the panel had
        // committed it. The result is "?" on an error or when no row comes back, so an UPDATE
        // passed here needs a RETURNING clause to give a value.
        if (!outra) outra = PQconnectdb(sessaoClone.c_str());
        PGresult* r = PQexec(outra, sql);
        const QString v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QStringLiteral("?");
        PQclear(r);
        return v;
    }
    // Counts the send requests since the fixture was built, not since the last press. Resolves use
    // another service and do not add to it, so an unchanged count shows that nothing was sent
    // twice.
    int enviados() {
        int n = 0;
        for (const auto& r : autoridade.requisicoes()) n += r.servico == "CTeRecepcaoSincV4";
        return n;
    }

    // Members are initialised in the order they are declared, and the Ajuste members below take
    // the addresses of the fakes, so the fakes must stay above them. Destruction runs the other
    // way, and the settings go before the servers they point to.
    fakes::FakeAutoridade autoridade;
    fakes::FakeSmtp smtp;
    FakeSoap seguradora{FakeSoap::Mode::Https};
    Ajuste ambiente{"VELMO_FISCAL_AUTORIDADE", autoridade.base()};
    Ajuste ca{"VELMO_CA_FILE", fakes::caTeste().ca};
    Ajuste servicoAverbacao{"VELMO_SERVICO_AVERBACAO", seguradora.base()};
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    edoc::GanchosPainelNativo ganchos;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
    // Null until outraEstacao first needs it; the fixture owns the connection and TearDown
    // finishes it.
    PGconn* outra = nullptr;
};

// Runs the whole good path with the panel's initial ticks: both typed CT-e open ticked, so
// pressing send without touching the grid sends the two. The second half opens the panel again and
// mails them from the button.
TEST_F(CTeEnvio, TwoTypedCTeAreSentOneByOneAuthorisedStoredMailedToThePayerAndEndorsed) {
    // What a second station sees of 936001 while it waits for its answer.
    QString vistoPorOutraEstacao;
    QStringList memo;
    naViagem([&](TF_eDoc_Nativo& p) {
        EXPECT_EQ(p.cxGridDBTViagem->ViewRowCount(), 2);
        // The slot runs synchronously inside Press, whenever the memo changes. It acts when the
        // waiting line is the last text, which is after the row was marked and before the answer
        // is handled. The isEmpty test makes it read just once, as later changes must not
        // overwrite what was seen.
        const auto ligacao = QObject::connect(p.RichProgresso, &QPlainTextEdit::textChanged, [&] {
            if (!vistoPorOutraEstacao.isEmpty() || !p.RichProgresso->toPlainText().endsWith(QLatin1String("CTe 9361 aguardando retorno da SEFAZ")))
                return;
            vistoPorOutraEstacao = outraEstacao("SELECT situacao || '/' || usuario_transmissao FROM velmo_fis.cte WHERE id_cte = 936001");
        });
        p.btnEnvia->Press();
        // The slot holds references to locals of this callback and of the test, while the panel
        // lives on until a later call or TearDown, so it must be disconnected before they go out
        // of scope.
        QObject::disconnect(ligacao);
        memo = memoCTe(p);
        // Sent CT-e are no longer tickable, and the list shows their state.
        EXPECT_EQ(p.cxGridDBTViagem->ViewText(0, QStringLiteral("SITUACAO_NOTA")), "Autorizado");
        EXPECT_EQ(p.cxGridDBTViagem->ViewText(0, QStringLiteral("SITUACAO_AVERBACAO")), "Aut");
        EXPECT_TRUE(p.btnEnvia->isEnabled());
    });
    // The row must already be in processing and committed while the panel waits, or another
    // station could send it as well. The user part is checked indirectly: in SQL a null user makes
    // the whole concatenation null, which reads as empty and fails the prefix.
    EXPECT_TRUE(vistoPorOutraEstacao.startsWith(QLatin1String("P/"))) << vistoPorOutraEstacao.toStdString();
    const QStringList esperadas{
        "preto: CTe 9361 enviado a SEFAZ.",
        "preto: CTe 9361 aguardando retorno da SEFAZ",
        "verde: CTe: 000009361 : Resultado: 100  Autorizado o uso do CT-e",
        "preto: ",
        "preto: CTe 9362 enviado a SEFAZ.",
        "preto: CTe 9362 aguardando retorno da SEFAZ",
        "verde: CTe: 000009362 : Resultado: 100  Autorizado o uso do CT-e",
        "preto: ",
        // The e-mail after the send writes no progress, one empty line per message.
        "preto: ",
        "preto: ",
        "preto: ",
        "preto: ",
        "verde: Averbação Seguro. CTe 9361 Averbado com Sucesso! Protocolo Averbação: 06412011800000936001",
    };
    // The whole memo is compared as one text, so an extra, missing or reordered line fails too,
    // and the failure prints both memos in full.
    EXPECT_EQ(memo.join(u'\n').toStdString(), esperadas.join(u'\n').toStdString());
    EXPECT_EQ(enviados(), 2);
    // Both rows must end alike. Looking for the row's own key in its XML guards against storing
    // one CT-e's document on the other, which the protocol check alone would not notice.
    for (long long id : {kCTe, kComplemento}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(coluna(id, "situacao"), "A");
        EXPECT_EQ(coluna(id, "numero_protocolo").size(), 15);
        EXPECT_FALSE(coluna(id, "data_autorizacao").isEmpty());
        EXPECT_EQ(coluna(id, "forma_emissao"), "1");
        EXPECT_TRUE(coluna(id, "contingencia_data").isEmpty());
        // The payer's copy that the kit wrote, with its protocol.
        EXPECT_TRUE(coluna(id, "arquivo_cte").startsWith(QLatin1String("<?xml")) || coluna(id, "arquivo_cte").startsWith(QLatin1String("<cteProc")));
        EXPECT_TRUE(coluna(id, "arquivo_cte").contains(QLatin1String("<protCTe")));
        EXPECT_TRUE(coluna(id, "arquivo_cte").contains(QString::fromStdString(chave(id))));
    }
    // Each CT-e to the payer's billing address only, with its DACTE and XML.
    const auto mails = smtp.mails();
    // The assertion is fatal because the loop maps position to CT-e: mail 0 must carry 936001's
    // files and mail 1 those of 936002, in the order they were sent.
    ASSERT_EQ(mails.size(), 2u);
    for (size_t i = 0; i < mails.size(); ++i) {
        SCOPED_TRACE(i);
        // Comparing the complete recipient list also proves that the personal address, inserted in
        // SetUp for the same payer, got nothing.
        EXPECT_EQ(mails[i].to, std::vector<std::string>{"<fretes@cliente.test>"});
        EXPECT_NE(mails[i].data.find(chave(i == 0 ? kCTe : kComplemento) + ".pdf"), std::string::npos);
        EXPECT_NE(mails[i].data.find(chave(i == 0 ? kCTe : kComplemento) + ".xml"), std::string::npos);
    }
    EXPECT_EQ(outraEstacao("SELECT situacao_averbacao || '/' || numero_averbacao FROM velmo_fis.cte_seguro WHERE id_cte = 936001"),
              "A/06412011800000936001");
    // Two CT-e were sent but one request reached the insurer, matching the single endorsement line
    // in the memo.
    EXPECT_EQ(seguradora.requests().size(), 1u);

    // Mailing again from the button tells its progress and whom it reached; a payer's role
    // outside the five reaches nobody.
    db().exec("UPDATE velmo_fis.cte SET tomador_papel = 7 WHERE id_cte = 936002");
    naViagem([&](TF_eDoc_Nativo& p) {
        p.b_SelecionarTodos->Press();
        // Answers to message boxes are queued before the press, because the question is asked and
        // answered inside Press.
        script.Expect("MessageDlg", QStringLiteral("Deseja reenviar o email da CTe?"), int(mrYes));
        p.btnReenvia->Press();
        const QStringList m = memoCTe(p);
        // Eight lines are five for 9361 (four of progress and the result) and three for 9362,
        // which stops after loading its parameters because no address is found. The count is fatal
        // since the checks below index into the list.
        ASSERT_EQ(m.size(), 8) << m.join(u'\n').toStdString();
        EXPECT_EQ(m.mid(0, 4), (QStringList{"preto: Configurando envio de email...", "preto: Carregando parâmetros...", "preto: Enviando email...",
                                            "preto: Recuperando retorno..."}));
        EXPECT_TRUE(m[4].startsWith(QLatin1String("verde: "))) << m[4].toStdString();
        EXPECT_TRUE(m[4].endsWith(QStringLiteral("! CTe: 9361 ! Destinatário :FRIGORIFICO CAMPOS GERAIS LTDA"))) << m[4].toStdString();
        EXPECT_FALSE(m[4].contains(QLatin1String("OK,")));
        EXPECT_EQ(m.mid(5), (QStringList{"preto: Configurando envio de email...", "preto: Carregando parâmetros...",
                                         "vermelho: Não existe email cadastrado para destinatário: , cte :9362"}));
    });
    // Two mails from the send plus one from the button: 9362 added none.
    EXPECT_EQ(smtp.mails().size(), 3u);
}

// Shows that one CT-e's failure does not stop the loop. The first fails before it leaves the
// station, the second is sent and denied, and afterwards the first is mended and sent again to get
// an answer without a key.
TEST_F(CTeEnvio, ACTeThatFailsItsCheckIsNotSentADeniedOneIsCancelledAndAnAnswerWithoutKeyTakesTheRowsKey) {
    // 936001's vehicle plate has no state of the list (the vehicle group is read for the layouts
    // before 3.00); the authority denies 936002.
    db().exec("UPDATE velmo_fis.cte SET versao_modal = '2.00' WHERE id_cte = 936001");
    db().exec("UPDATE velmo_fis.cte_veiculo SET uf = 'SS' WHERE id_cte = 936001");
    // The authority's script is tied to the access key, so it answers this CT-e alone and the
    // other is not affected by it.
    autoridade.roteiro(chave(kComplemento), {.cStat = 110});
    QStringList memo;
    naViagem([&](TF_eDoc_Nativo& p) {
        p.btnEnvia->Press();
        memo = memoCTe(p);
    });
    ASSERT_GE(memo.size(), 8) << memo.join(u'\n').toStdString();
    // The fourth expected entry is the memo's own fourth line, so this comparison really tests the
    // first three. The fourth, the kit's exception, has its own check just below.
    EXPECT_EQ(memo.mid(0, 4), (QStringList{"preto: ", "vermelho: ERRO TAG CTe 9361.O campo UF Placa do Veículo BRA2E19 está incorreto.",
                                           "preto: CTe 9361 aguardando retorno da SEFAZ"}
                                   << memo.value(3)))
        << memo.join(u'\n').toStdString();
    // Nothing was built: the kit's refusal ends this CT-e, in red, and the next one goes.
    EXPECT_EQ(memo.value(3), QStringLiteral("vermelho: EspdTx2Exception O texto não traz nenhum CT-e (\"incluirCTe\")."));
    EXPECT_EQ(memo.mid(4, 3), (QStringList{"preto: CTe 9362 enviado a SEFAZ.", "preto: CTe 9362 aguardando retorno da SEFAZ",
                                           "vermelho: CTe: 000009362 : Resultado: 110  Uso Denegado"}))
        << memo.join(u'\n').toStdString();
    // The memo shows a waiting line for 9361 too, but the request count tells that just 9362
    // reached the authority.
    EXPECT_EQ(enviados(), 1);
    // A CT-e that never left must stay in typing with no sending user, or it would look as if
    // another send held it and could not be tried again.
    EXPECT_EQ(coluna(kCTe, "situacao"), "D");
    EXPECT_TRUE(coluna(kCTe, "usuario_transmissao").isEmpty());
    // The denial, and the package's cancellation of the denied CT-e.
    EXPECT_EQ(coluna(kComplemento, "situacao"), "G");
    EXPECT_FALSE(coluna(kComplemento, "data_cancelamento").isEmpty());
    // Only authorised CT-e are mailed after a send.
    EXPECT_TRUE(smtp.mails().empty());

    // Mended, 936001 goes; the answer brings no key: the row's key names it, and it stays in
    // processing with the form it was sent in, for a resolve.
    db().exec("UPDATE velmo_fis.cte SET versao_modal = '4.00' WHERE id_cte = 936001");
    autoridade.roteiro(chave(kCTe), {.cStat = 539, .xMotivo = "Rejeição: Duplicidade de CT-e com diferença na Chave de Acesso", .semProtocolo = true});
    naViagem([&](TF_eDoc_Nativo& p) {
        // The cancelled complement opens unticked, so the press below sends 936001 alone without
        // marcaSo.
        EXPECT_EQ(p.cxGridDBTViagem->ViewText(1, QStringLiteral("SEL")), "0");
        p.btnEnvia->Press();
        memo = memoCTe(p);
    });
    EXPECT_TRUE(memo.contains(QStringLiteral("vermelho: CTe: 000009361 : Resultado: 539  Rejeição: Duplicidade de CT-e com diferença na Chave de Acesso")))
        << memo.join(u'\n').toStdString();
    // One send from the first round and one from this round.
    EXPECT_EQ(enviados(), 2);
    EXPECT_EQ(coluna(kCTe, "situacao"), "P");
    EXPECT_FALSE(coluna(kCTe, "usuario_transmissao").isEmpty());
    // There was no authorisation, so there must be no stored document that could pass for one.
    EXPECT_TRUE(coluna(kCTe, "arquivo_cte").isEmpty());
}

// Sets up two rows that look the same locally, both in processing, but differ at the authority: it
// knows 936001 and has never seen 936002. The resolve has to tell them apart by asking.
TEST_F(CTeEnvio, TheResolveIsRefusedOutsideTheNormalModeAndOtherwiseReadsEachCTeAtTheAuthority) {
    // 936001 was authorised but its answer was lost; the authority never got 936002.
    naViagem([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0});
        p.btnEnvia->Press();
    });
    ASSERT_EQ(coluna(kCTe, "situacao"), "A");
    // The protocol is kept to compare after the resolve, which must bring back the authority's
    // original number and not merely some number.
    const QString protocolo = coluna(kCTe, "numero_protocolo");
    db().exec("UPDATE velmo_fis.cte SET situacao = 'P', numero_protocolo = NULL, data_autorizacao = NULL WHERE id_cte IN (936001, 936002)");
    // The form is set to a contingency so that the end of the test can show the resolve returning
    // it to 1; left at 1, that check would prove nothing.
    db().exec("UPDATE velmo_fis.cte SET forma_emissao = 5 WHERE id_cte = 936002");
    QStringList memo;
    naViagem([&](TF_eDoc_Nativo& p) {
        // Rows in processing open ticked, so the resolve further down takes both without any tick
        // being set here.
        EXPECT_EQ(p.cxGridDBTViagem->ViewText(0, QStringLiteral("SEL")), "1");
        // In contingency, chosen as the clerk chooses it: refused before any check reads the selection.
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da Contingência."),
                      int(mrOk));
        p.comboModo->Choose(p.comboModo->Items().indexOf(QStringLiteral("FS-DA")));
        // One more dialog than before means that the refusal was the sole message: no question or
        // selection check came before or after it.
        const size_t antes = script.shown.size();
        script.Expect("MessageDlg", QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), int(mrOk));
        p.btnResolve->Press();
        EXPECT_EQ(script.shown.size(), antes + 1);
        // Going back to normal asks the same question, but its notice has no request for a motive,
        // unlike the one for FS-DA above.
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("Modo de Emissão alterado com sucesso para Normal"), int(mrOk));
        p.comboModo->Choose(p.comboModo->Items().indexOf(QStringLiteral("Normal")));
        p.btnResolve->Press();
        memo = memoCTe(p);
    });
    // Each CT-e gives four lines, ending in a blank one. The unknown 9362 is shown in red and does
    // not stop the endorsement of 9361, which had its protocol erased and is handled again as
    // authorised.
    EXPECT_EQ(memo.join(u'\n').toStdString(),
              QStringList({"preto: Consultando CTe ...", "preto: Processando retorno...", "verde: CTe: 000009361 : Resultado: 100  Autorizado o uso do CT-e",
                           "preto: ", "preto: Consultando CTe ...", "preto: Processando retorno...",
                           "vermelho: CTe: 000009362 : Resultado: 217  Rejeição: CT-e não consta na base de dados da SEFAZ", "preto: ",
                           // The endorsement follows the resolve too.
                           "preto: ", "verde: Averbação Seguro. CTe 9361 Averbado com Sucesso! Protocolo Averbação: 06412011800000936001"})
                  .join(u'\n')
                  .toStdString());
    EXPECT_EQ(coluna(kCTe, "situacao"), "A");
    // The same protocol as before the loss: the resolve recovered the first authorisation and did
    // not create a second one.
    EXPECT_EQ(coluna(kCTe, "numero_protocolo"), protocolo);
    EXPECT_FALSE(coluna(kCTe, "data_autorizacao").isEmpty());
    // Unknown to the authority: back to typing, in the normal form.
    EXPECT_EQ(coluna(kComplemento, "situacao"), "D");
    EXPECT_EQ(coluna(kComplemento, "forma_emissao"), "1");
}

// The send's answer lost once the authority authorised the CT-e: it stays in processing, and a
// resolve in a later session stores the authorised CT-e, built from the one kept before the send
// and the authority's protocol.
TEST_F(CTeEnvio, ACTeWhoseAnswerWasLostIsAuthorisedWithItsXmlByALaterResolve) {
    // The authority handles the send and authorises the CT-e, but its answer does not arrive. The
    // panel cannot know the outcome, so the row has to stay 'P'.
    autoridade.perdeResposta("CTeRecepcaoSincV4");
    naViagem([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0});
        p.btnEnvia->Press();
    });
    ASSERT_EQ(coluna(kCTe, "situacao"), "P");
    EXPECT_TRUE(coluna(kCTe, "arquivo_cte").isEmpty());
    // With the payer's folder emptied between the two sessions, the XML stored by the resolve
    // cannot come from a file the send left there.
    QDir(platform::fiscal::TspdCTe().GetDiretorioXmlTomadorServico()).removeRecursively();
    QStringList memo;
    naViagem([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0});
        p.btnResolve->Press();
        memo = memoCTe(p);
    });
    ASSERT_EQ(coluna(kCTe, "situacao"), "A") << memo.join(u'\n').toStdString();
    const QByteArray xml = coluna(kCTe, "arquivo_cte").toUtf8();
    EXPECT_TRUE(xml.contains("<cteProc ")) << xml.left(200).toStdString();
    // The protocol inside the document and the one in the column must agree, as they are stored
    // separately.
    EXPECT_TRUE(xml.contains("<nProt>" + coluna(kCTe, "numero_protocolo").toUtf8() + "</nProt>"));
    EXPECT_NO_THROW(platform::fiscal::ValidaEsquema(xml, QStringLiteral("cte-4.00/procCTe_v4.00.xsd")));
    // The document was put together from two sources, and an XML signature breaks when the signed
    // part is altered. Checking it, besides the schema, proves that the part signed before the
    // send was carried over unchanged.
    EXPECT_NO_THROW(platform::fiscal::VerificaAssinaturaXml(xml, QString::fromStdString(fakes::certificadoEmpresaTeste().ca),
                                                            platform::fiscal::kAssinadoCTe));
}

// The first half works on the demo trip and on the user's right; the second builds a small load
// and checks that the undo is all or nothing when the selection holds a CT-e that is not in
// typing.
TEST_F(CTeEnvio, TheUndoOfATripsOrALoadsCTeBillingAsksForTheRightAndRemovesOnlyTheTickedTypedCTe) {
    const QString semPermissao = QStringLiteral("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba \"Permissões\" "
                                                "sub-aba \"CTe\". Por Favor Verifique!");
    const QString pergunta = QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?");
    const auto existe = [&](long long id) { return db().scalar("SELECT count(*) FROM velmo_fis.cte WHERE id_cte = :c", {{"c", id}}).toInt() == 1; };
    // The trip's complement: without the user's right nothing happens; with it, only it goes.
    naViagem([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {1});
        // Just the refusal is queued, without the question: the right is checked before the clerk
        // is asked to confirm.
        script.Expect("MessageDlg", semPermissao, int(mrOk));
        p.btnDesfazerFaturamentoCTe->Press();
        EXPECT_TRUE(existe(kComplemento));
        // The employee row is matched to the database session's own user. It is inserted while the
        // panel is open, so the next press has to look the right up again for the undo to go on.
        db().exec("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, cte_permitir_faturar) "
                  "VALUES (936001, upper(session_user), 'Faturista', 1)");
        script.Expect("MessageDlg", pergunta, int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("Processamento Concluído!"), int(mrOk));
        p.btnDesfazerFaturamentoCTe->Press();
        // The list is read again after the undo: one row is left of the two.
        EXPECT_EQ(p.cxGridDBTViagem->ViewRowCount(), 1);
        EXPECT_TRUE(p.btnEnvia->isEnabled());
    });
    EXPECT_FALSE(existe(kComplemento));
    EXPECT_TRUE(existe(kCTe));

    // A load's CT-e: the load variant; an authorised CT-e in the selection refuses the whole undo.
    db().exec("INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (99702, 3)");
    db().exec("INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao) VALUES (99720, 3, velmo.sysdate(), 'A')");
    db().exec("INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie) "
              "VALUES (99721, 3, 'A', 1, 7101, 'NF', '1'), (99722, 3, 'A', 1, 7102, 'NF', '1')");
    // The same number serves as exit note and as invoice: g is 99721 for both ids in the first row
    // and 99722 in the second, and both belong to load 99720. The next insert adds 10, giving
    // 99731 and 99732, which the two CT-e then refer to.
    db().exec("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, id_nota_fiscal, codigo_cliente, "
              "valor_total, peso_bruto) SELECT g, 3, 99720, g, 1, 10, 1 FROM generate_series(99721, 99722) g");
    db().exec("INSERT INTO velmo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_nota_saida) "
              "SELECT g + 10, 99702, g FROM generate_series(99721, 99722) g");
    // One CT-e is in typing (99715) and one in processing (99716). The difference in state is what
    // the refusal and the later single undo depend on.
    db().exec("INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, id_cte_viagem_pedido, codigo_empresa, situacao, fechado, numero_documento, serie) "
              "VALUES (99715, 99702, 99731, 3, 'D', 1, 715, '1'), (99716, 99702, 99732, 3, 'P', 1, 716, '1')");
    // The list now holds the load's number in place of the trip's, and the panel is opened through
    // gerenciarRomaneio below.
    velmo::LimpaClausulaIn(14);
    velmo::InsereClausulaInNumeros(14, QList<long long>{99720});
    bool vista = false;
    script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
        vista = true;
        auto& p = static_cast<TF_eDoc_Nativo&>(f);
        ASSERT_TRUE(p.TabSheetViagem->TabVisible());
        // Opened for a load, the panel does not start on the trip's tab, so the tab is clicked
        // before its button can be visible and pressed.
        ASSERT_TRUE(testes::clicaAba(p.TabSheetViagem));  // the clerk opens the tab
        EXPECT_TRUE(p.btnDesfazerFaturamentoCTe->isVisible());
        p.b_SelecionarTodos->Press();
        script.Expect("MessageDlg", QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!"), int(mrOk));
        p.btnDesfazerFaturamentoCTe->Press();
        // The typed CT-e is still there after the refusal: the selection is checked as a whole
        // before anything is removed.
        EXPECT_TRUE(existe(99715));
        marcaSo(p, {0});
        script.Expect("MessageDlg", pergunta, int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("Processamento Concluído!"), int(mrOk));
        p.btnDesfazerFaturamentoCTe->Press();
        p.Close();
    });
    // The interface and the panel from the first half are released before new ones are made, so
    // the load opens in a fresh panel with nothing left over from the trip.
    referencia.reset();
    if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
    referencia = edoc::CreateEDocInterface(kEmpresaViagem);
    F_eDoc_Nativo->gerenciarRomaneio();
    EXPECT_TRUE(vista);
    EXPECT_FALSE(existe(99715));
    EXPECT_TRUE(existe(99716));
}

// Checks the round trip of the text: from the row into the dialog, edited, saved with the dialog's
// button and read back from the row.
TEST_F(CTeEnvio, TheObservationsOfATypedCTeOpenInTheirDialogAndAreStoredOnIt) {
    db().exec("UPDATE velmo_fis.cte SET observacoes_gerais = 'Entregar pela manhã' WHERE id_cte = 936001");
    naViagem([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0});
        bool dialogo = false;
        // This modal opens on top of the panel's own, so it is scripted from inside the panel's
        // callback, before the button that opens it is pressed. The flag dialogo shows that it
        // really opened.
        script.ExpectModal("F_eDocObservacao", [&](Form& f) {
            dialogo = true;
            auto& d = static_cast<invoicing::TF_eDocObservacao&>(f);
            EXPECT_EQ(d.DBMemo1->Text(), "Entregar pela manhã");
            // The CT-e is still in typing, so its text must be editable.
            EXPECT_FALSE(d.DBMemo1->isReadOnly());
            d.DBMemo1->setPlainText(QStringLiteral("Entregar pela manhã, doca 3"));
            d.B_Grava->Press();
        });
        p.btnObservacoesViagem->Press();
        EXPECT_TRUE(dialogo);
    });
    EXPECT_EQ(coluna(kCTe, "observacoes_gerais"), "Entregar pela manhã, doca 3");
}

TEST_F(CTeEnvio, ACTeThatAnotherStationMarkedMeanwhileIsNeitherWrittenNorSent) {
    QStringList memo;
    naViagem([&](TF_eDoc_Nativo& p) {
        // While 936001 goes, a second station takes 936002 (already checked here) for its own send.
        const auto ligacao = QObject::connect(p.RichProgresso, &QPlainTextEdit::textChanged, [&] {
            // Runs while 9361 waits for its answer, when the loop has not yet reached 9362. The
            // other session commits by itself, so the panel finds the row changed under it.
            // Running twice would do no harm, as it writes the same values.
            if (p.RichProgresso->toPlainText().endsWith(QLatin1String("CTe 9361 aguardando retorno da SEFAZ")))
                outraEstacao("UPDATE velmo_fis.cte SET situacao = 'P', usuario_transmissao = 'OUTRA', forma_emissao = 7 WHERE id_cte = 936002 "
                             "RETURNING id_cte");
        });
        p.btnEnvia->Press();
        QObject::disconnect(ligacao);
        memo = memoCTe(p);
    });
    const qsizetype recusa = memo.indexOf(QStringLiteral("vermelho: Atenção! Somente é permitido enviar CTe fechado e em Digitação!"));
    // indexOf gives -1 when the line is missing, and recusa + 1 would then point at the memo's
    // first line, so the test stops here with the full memo.
    ASSERT_GE(recusa, 0) << memo.join(u'\n').toStdString();
    EXPECT_EQ(memo.value(recusa + 1), QStringLiteral("vermelho: Utilize o botão resolver caso tenha CTe em Processamento."));
    EXPECT_FALSE(memo.contains(QStringLiteral("preto: CTe 9362 enviado a SEFAZ.")));
    EXPECT_EQ(enviados(), 1);
    EXPECT_EQ(coluna(kCTe, "situacao"), "A");
    // All three values are the other station's. If the panel had marked the row before noticing,
    // its own user or form 1 would show here.
    EXPECT_EQ(coluna(kComplemento, "situacao") + u'/' + coluna(kComplemento, "usuario_transmissao") + u'/' + coluna(kComplemento, "forma_emissao"),
              "P/OUTRA/7");
}

// The dangerous case is a resolve that treats "not finished" as "not found": the unknown CT-e of
// the earlier test goes back to typing, while this one must not.
TEST_F(CTeEnvio, ACTeTheAuthorityStillProcessesStaysInProcessingAfterItsSendAndItsResolve) {
    autoridade.roteiro(chave(kCTe), {.emProcessamento = 1, .cStat = 100, .xMotivo = {}});
    QStringList memo;
    naViagem([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0});
        p.btnEnvia->Press();
        memo = memoCTe(p);
    });
    EXPECT_TRUE(memo.contains(QStringLiteral("vermelho: CTe: 000009361 : Resultado: 105  Lote em processamento"))) << memo.join(u'\n').toStdString();
    EXPECT_EQ(coluna(kCTe, "situacao"), "P");
    // Read again, the answer is still "in processing": the CT-e is not handed back to typing, where
    // it could be sent a second time.
    naViagem([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0});
        p.btnResolve->Press();
        memo = memoCTe(p);
    });
    // Two more progress lines than in a resolve that gets a final answer, and the result is the
    // same 105 as after the send.
    EXPECT_EQ(memo.join(u'\n').toStdString(),
              QStringList({"preto: Consultando CTe ...", "preto: Setando parâmetros ...", "preto: Resolvendo CTe...", "preto: Processando retorno...",
                           "vermelho: CTe: 000009361 : Resultado: 105  Lote em processamento", "preto: "})
                  .join(u'\n')
                  .toStdString());
    EXPECT_EQ(coluna(kCTe, "situacao"), "P");
    // Still the single send: the resolve asked about the CT-e without sending it again.
    EXPECT_EQ(enviados(), 1);
}

// Each text of the CT-e mode list, chosen as the clerk chooses it on the trip's CT-e (the question
// answered, a motive picked when the mode is a contingency), is the form the CT-e is stored and
// sent in, the digit of its key, and the server it goes to.
TEST_F(CTeEnvio, EachTextOfTheModeListIsTheFormTheCTeIsSentIn) {
    // One row per text of the list: the company's state, the text chosen, the notice shown, the
    // form stored and sent, and the server that must get it. The state is part of the case because
    // the contingency server depends on it: PR goes to SVC-SP and RS to SVC-RS.
    const struct {
        const char* uf;
        const char* texto;
        const char* aviso;
        int forma;
        const char* servidor;
    } casos[] = {
        {"PR", "Normal", "Modo de Emissão alterado com sucesso para Normal", 1, "PR"},
        {"PR", "FS-DA", "Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da Contingência.", 5, "PR"},
        {"PR", "SVC-SP", "Modo de Emissão alterado com sucesso para Contingência SVC-SP\rInforme o Motivo da Contingência.", 8, "SVC-SP"},
        // EPEC is the published CT-e layout's form 4.
        {"PR", "EPEC", "Modo de Emissão alterado com sucesso para Contingência EPEC\rInforme o Motivo da Contingência.", 4, "PR"},
        {"PR", "NFF", "Modo de Emissão alterado com sucesso para Contingência NFF\rInforme o Motivo da Contingência.", 3, "PR"},
        {"RS", "SVC-RS", "Modo de Emissão alterado com sucesso para Contingência SVC-RS\rInforme o Motivo da Contingência.", 7, "SVC-RS"},
    };
    // The cases share one CT-e, so each starts by putting it back in typing with form 1 and
    // without protocol or XML. Without that, the second case would find it authorised and could
    // not send it.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // The CT-e back in typing for the next send.
        db().exec("UPDATE velmo_fis.cte SET situacao = 'D', numero_protocolo = NULL, data_autorizacao = NULL, arquivo_cte = NULL, "
                  "forma_emissao = 1 WHERE id_cte = :c",
                  {{"c", kCTe}});
        db().exec("UPDATE velmo_fis.empresa SET uf = :u WHERE codigo_empresa = :e", {{"u", QString::fromLatin1(c.uf)}, {"e", kEmpresaViagem}});
        // The authority keeps the requests of the earlier cases, so the count before this send
        // marks where this case's requests begin.
        const size_t antes = autoridade.requisicoes().size();
        QString motivo;
        QStringList memo;
        naViagem([&](TF_eDoc_Nativo& p) {
            const int item = p.comboModo->Items().indexOf(QString::fromLatin1(c.texto));
            ASSERT_GE(item, 0) << p.comboModo->Items().join(u',').toStdString();
            script.Expect("MessageDlg", QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), int(mrYes));
            script.Expect("MessageDlg", QString::fromUtf8(c.aviso), int(mrOk));
            p.comboModo->Choose(item);
            // A contingency needs a motive, and the first of the list is taken. For the normal
            // mode motivo stays empty, which is also what the justification check below expects.
            if (c.forma != 1) {
                p.ComboBoxMotivoContingencia->Choose(0);
                motivo = p.ComboBoxMotivoContingencia->Text();
            }
            marcaSo(p, {0});
            p.btnEnvia->Press();
            memo = memoCTe(p);
        });
        EXPECT_EQ(coluna(kCTe, "situacao"), "A") << memo.join(u'\n').toStdString();
        // The key carries the form's digit, and the CT-e goes under it.
        const std::string k = chave(kCTe);
        ASSERT_EQ(k.size(), 44u);
        // In the 44-digit key the form follows the state (2), year and month (4), tax id (14),
        // model (2), series (3) and number (9). These make 34 digits, so counting from zero it is
        // at index 34. For SVC-SP, form 8, the character is '8'; the sum works because the forms
        // have one digit.
        EXPECT_EQ(k[34], char('0' + c.forma));
        EXPECT_EQ(coluna(kCTe, "forma_emissao"), QString::number(c.forma));
        // The contingency's justification is kept in FS-DA only.
        EXPECT_EQ(coluna(kCTe, "contingencia_justificativa"), c.forma == 5 ? motivo : QString());
        int enviadosAgora = 0;
        const auto& reqs = autoridade.requisicoes();
        // Checks the message itself and not just the row: server, form and key must agree in what
        // was sent, as a key rebuilt after the XML was made would leave the two apart.
        for (size_t i = antes; i < reqs.size(); ++i) {
            if (reqs[i].servico != "CTeRecepcaoSincV4") continue;
            ++enviadosAgora;
            EXPECT_EQ(reqs[i].servidor, c.servidor);
            EXPECT_NE(reqs[i].mensagem.find("<tpEmis>" + std::to_string(c.forma) + "</tpEmis>"), std::string::npos) << reqs[i].mensagem;
            EXPECT_NE(reqs[i].mensagem.find("Id=\"CTe" + k + "\""), std::string::npos) << reqs[i].mensagem;
        }
        // Without this count the loop above would pass even if no send request had been found.
        EXPECT_EQ(enviadosAgora, 1);
    }
}

// ---- cancelled CT-e ---------------------------------------------------------------------------

// 936001 sent, authorised and endorsed, with the panel's cancellation registered as at start-up.
class CTeCancelado : public CTeEnvio {
protected:
    void SetUp() override {
        CTeEnvio::SetUp();
        // The hooks are saved before the two registrations replace them, and these come before the
        // panel opens. The CT-e is then really sent, so the tests start from a protocol, XML and
        // endorsement that the panel itself stored.
        ganchosCTe = edoc::GanchosCTe();
        ganchosCancelamento = edoc::GanchosCancelamento();
        ganchosEnvio = edoc::GanchosEnvio();
        edoc::RegistraCancelamentoNativo();
        invoicing::RegistraCancelamentoEDoc();
        naViagem([&](TF_eDoc_Nativo& p) {
            marcaSo(p, {0});
            p.btnEnvia->Press();
        });
        // A fatal failure in SetUp keeps the test body from running, so a broken send is reported
        // here and not as a puzzling cancellation error.
        ASSERT_EQ(coluna(kCTe, "situacao"), "A");
        // Tests of this fixture start with one insurer request already counted.
        ASSERT_EQ(seguradora.requests().size(), 1u);
    }
    void TearDown() override {
        // These hooks are put back before the base class runs, which then frees the panel and
        // restores the hooks it saved itself.
        edoc::GanchosCTe() = ganchosCTe;
        edoc::GanchosCancelamento() = ganchosCancelamento;
        edoc::GanchosEnvio() = ganchosEnvio;
        CTeEnvio::TearDown();
    }
    // Gives one text for each row in view order, such as "9361=1", so that two snapshots show at
    // once which row's tick changed.
    static QStringList marcas(TF_eDoc_Nativo& p) {
        QStringList out;
        Grid& g = *p.cxGridDBTViagem;
        for (int r = 0; r < g.ViewRowCount(); ++r) out << g.ViewText(r, QStringLiteral("NUMERO_DOCUMENTO")) + u'=' + g.ViewText(r, QStringLiteral("SEL"));
        return out;
    }

    edoc::GanchosPainelCTe ganchosCTe;
    edoc::GanchosCancelamentoEDoc ganchosCancelamento;
    edoc::GanchosEnvioNFe ganchosEnvio;
};

TEST_F(CTeCancelado, AResolveThatFindsTheCTeCancelledStoresItWithItsDateAndXmlAndRunsTheDatabaseStepOnce) {
    // Cancelled at the authority; this station lost the answer before storing it.
    naViagem([&](TF_eDoc_Nativo& p) {
        // The cancellation is driven directly, with the decision and the justification that the
        // dialog would otherwise supply, as this test is about the resolve that follows and not
        // about the button.
        edoc::CancelamentoEDoc canc(p);
        canc.vCancelar = true;
        canc.vJustificativaCancelamento = QStringLiteral("Frete lançado em duplicidade");
        canc.cancelarCTe(kCTe);
    });
    ASSERT_EQ(coluna(kCTe, "situacao"), "C");
    struct Caso {
        const char* nome;
        const char* passoBanco;  // when the database step ran; empty: lost with the answer
    } casos[] = {{"passo do banco perdido", ""}, {"passo do banco feito", "2026-12-18 08:00:00"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts the row back to how it looks when the answer is lost. NULLIF turns the empty text
        // of the first case into null, so the database step counts as not done; the second case
        // stores 2026-12-18 08:00:00, as if it had run already.
        db().exec("UPDATE velmo_fis.cte SET situacao = 'P', data_cancelamento = NULL, xml_cancelamento = NULL, usuario_cancelamento = NULL, "
                  "data_cancelamento_banco = CAST(NULLIF(:b, '') AS timestamp) WHERE id_cte = 936001",
                  {{"b", QString::fromLatin1(c.passoBanco)}});
        QStringList memo;
        naViagem([&](TF_eDoc_Nativo& p) {
            marcaSo(p, {0});
            p.btnResolve->Press();
            memo = memoCTe(p);
        });
        EXPECT_TRUE(memo.contains(QStringLiteral("verde: CTe: 000009361 : Resultado: Cancelamento de CT-e homologado"))) << memo.join(u'\n').toStdString();
        EXPECT_EQ(coluna(kCTe, "situacao"), "C");
        EXPECT_FALSE(coluna(kCTe, "data_cancelamento").isEmpty());
        const QString xml = coluna(kCTe, "xml_cancelamento");
        EXPECT_TRUE(xml.contains(QLatin1String("110111")) && xml.contains(QString::fromStdString(chave(kCTe)))) << xml.toStdString();
        // The step ran here only when it had been lost, and once.
        if (*c.passoBanco) {
            // The date must still be the one set above, and the user, cleared by the same
            // statement, must still be empty. Either one changing would mean that the step had run
            // a second time.
            EXPECT_EQ(coluna(kCTe, "data_cancelamento_banco"), QString::fromLatin1(c.passoBanco));
            EXPECT_TRUE(coluna(kCTe, "usuario_cancelamento").isEmpty());
        } else {
            // Both columns were null before the resolve, so having values now shows that the lost
            // step was made up for.
            EXPECT_FALSE(coluna(kCTe, "data_cancelamento_banco").isEmpty());
            EXPECT_FALSE(coluna(kCTe, "usuario_cancelamento").isEmpty());
        }
    }
}

TEST_F(CTeCancelado, TheCancelButtonCancelsTheEndorsementAtTheInsurerAndLeavesTheTicksAsItFoundThem) {
    QStringList memo, antes, depois;
    QString averbacaoNaTela;
    naViagem([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0});
        // The ticks are recorded before and after the press, because the cancellation works
        // through the selection and the clerk must get it back as it was.
        antes = marcas(p);
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"), int(mrYes));
        // The justification dialog opens after the question is answered yes, inside the same
        // press, so both are queued beforehand.
        script.ExpectModal("F_eDocNFeCancelamento", [](Form& d) {
            auto& c = static_cast<invoicing::TF_eDocNFeCancelamento&>(d);
            c.MemoJustificativaCancelamento->SetText(QStringLiteral("Frete lançado em duplicidade"));
            c.B_OK->Press();
        });
        p.btnCancela->Press();
        memo = memoCTe(p);
        depois = marcas(p);
        // Read while the same panel is still open, so it tests that the list was refreshed and not
        // just that the row changed.
        averbacaoNaTela = p.cxGridDBTViagem->ViewText(0, QStringLiteral("SITUACAO_AVERBACAO"));
    });
    EXPECT_EQ(coluna(kCTe, "situacao"), "C");
    EXPECT_EQ(depois, antes);
    EXPECT_TRUE(memo.contains(QStringLiteral("verde: Averbação Seguro. CTe 9361 Cancelamento Averbação com Sucesso! Protocolo Averbação: 06412011800000936001")))
        << memo.join(u'\n').toStdString();
    EXPECT_NE(averbacaoNaTela, QStringLiteral("Aut"));
    // Read through the other session, so the endorsement's cancellation is known to be committed
    // and not merely pending in the panel's transaction.
    EXPECT_EQ(outraEstacao("SELECT situacao_averbacao FROM velmo_fis.cte_seguro WHERE id_cte = 936001"), "C");
    // The insurer got the cancellation's XML.
    const auto pedidos = seguradora.requests();
    // The first request is the endorsement made in SetUp and the second is this cancellation; the
    // size is fatal because the next line reads the second one.
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_NE(pedidos[1].body.find("110111"), std::string::npos) << pedidos[1].body;
}

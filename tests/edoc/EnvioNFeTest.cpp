// The NF-e batch send and the resolve of the in-process panel against the fake authority, on a
// clone of the demo (the send commits), with the notes of envio_notas.sql and the clock fixed
// (the waits move it instead of waiting).
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_PassosAposEnvio.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_eDoc_Nativo_Envio_SQL.h"
#include "edoc/U_eDoc_Nativo_Exportacao.h"
#include "edoc/acoes/U_eDoc_Nativo_PassosEnvio.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/FakeSmtp.h"
#include "fixtures/Planilha.h"
#include "frame/U_VELMO.h"
#include "platform/fiscal/Assinatura.h"
#include "platform/fiscal/Esquema.h"
#include "platform/fiscal/Nfe.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/os/Folders.h"
#include "platform/rtl/Clock.h"
#include "platform/ui/Application.h"

using namespace platform::ui;
using edoc::F_eDoc_Nativo;
using edoc::TF_eDoc_Nativo;
using edoc::clBlack;
using edoc::clGreen;
using edoc::clRed;
using edoc::TColor;
using platform::fiscal::TspdNFe;

namespace {

// The company the certificate and the mail settings are written for and the panel is opened with.
// Some SQL texts below write the 3 out themselves, so a new number has to be changed there too.
constexpr int kEmpresaEnvio = 3;
constexpr long long kRomaneioEnvio = 984001;      // notes 984001-984003
// One note more than the 50 a send accepts, so sending the load as it opens is refused. The tests
// count on grid row l being note 984101 + l: row 49 is note 984150.
constexpr long long kLoteDe51 = 984002;    // notes 984101-984151
// Asked when another mode is chosen in the list. A test has to script the answer before the
// choice, because the dialog comes up while Choose runs.
const QString kPerguntaModoEnvio = QStringLiteral("Deseja realmente mudar o Modo de Transmissão?");
// The panel's warning and the exception of marcarNFeEnvio carry this same text, and the writers'
// test compares it whole. The carriage return is part of it.
const QString kSomenteDigitacaoEnvio = QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\r"
                                                 "Utilize o botão resolver caso tenha NFe em Processamento.");
// Asked by the resolve for ticked notes that carry a receipt. Yes settles the notes of the receipt
// together with one receipt query; No keeps to the ticked ones.
const QString kPerguntaReciboEnvio = QStringLiteral("Deseja resolver todos os documentos em \"Processamento\" deste mesmo Lote/Recibo?");

// One line of the progress memo. A line has one colour here, that of its first piece of text.
struct LinhaMemoEnvio {
    QString texto;
    TColor cor;
};

// Copies the memo while the panel is still there, so a test can check the lines after the form has
// closed. Call it inside the function given to naTela.
std::vector<LinhaMemoEnvio> linhasMemoEnvio(TF_eDoc_Nativo& p) {
    std::vector<LinhaMemoEnvio> out;
    // One text block is one line. The empty block after a final line break counts as well, which
    // is why expected lists end in an empty text.
    for (QTextBlock b = p.RichProgresso->document()->begin(); b.isValid(); b = b.next()) {
        TColor cor = clBlack;
        // An empty line has no fragment to read a colour from, so it keeps black. Without this
        // test the iterator would be read at its end.
        if (b.begin() != b.end()) {
            const QColor c = b.begin().fragment().charFormat().foreground().color();
            // TColor holds red in the lowest byte, then green, then blue, the reverse of the usual
            // RGB number. A green of 128 alone gives 128 << 8 = 32768, and a red of 255 alone
            // gives 255.
            cor = c.red() | (c.green() << 8) | (c.blue() << 16);
        }
        out.push_back({b.text(), cor});
    }
    return out;
}

// Leaves the colours out, so that the whole memo can be compared with a QStringList in one check.
QStringList textosMemoEnvio(const std::vector<LinhaMemoEnvio>& l) {
    QStringList out;
    for (const LinhaMemoEnvio& x : l) out << x.texto;
    return out;
}

// The lines with their colours, for a failure's message.
std::string coresMemoEnvio(const std::vector<LinhaMemoEnvio>& l) {
    QStringList out;
    // A line reads as its text, a # and the colour's number, with a bar between lines, so a
    // failure tells a wrong colour from a missing line.
    for (const LinhaMemoEnvio& x : l) out << x.texto + u'#' + QString::number(x.cor);
    return out.join(u'|').toStdString();
}

}  // namespace

// Sets up everything a send touches outside the panel: the database clone, the fake authority, the
// certificate, the clock and the kit's folders. Much of it is state of the whole process
// (environment variables, hooks, the exception handler, the executable's folder), so whatever
// SetUp changes there TearDown has to put back, or the next test in the same run starts from it.
class EnvioLoteNFe : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/envio_notas.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Wrapped in one transaction, so the notes come in together or not at all.
        adminSql(("BEGIN;" + f.readAll() + ";COMMIT;").toStdString());
        // The fake authority is a member of the fixture and therefore already exists here. Both
        // variables have to be set before a send, and TearDown removes them again.
        qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
        qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
        // The hooks are saved before the registrations that follow, so that TearDown restores what
        // was there and not what this SetUp filled in.
        ganchos = edoc::Ganchos();
        edoc::RegistraEDocNativo();
        edoc::RegistraEnvioNFeNativo();
        antesErro = Application::Instance().OnException;
        // An exception that reaches the application's handler would otherwise not fail the test.
        // It is collected here, and TearDown demands that the list is empty.
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
        const auto& c = fakes::certificadoEmpresaTeste();
        // The notes are signed with this certificate. The later signature check uses the CA of the
        // same certificate, so the two have to stay a pair.
        db().exec("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s WHERE codigo_empresa = :e",
                  {{"c", QString::fromStdString(c.pkcs12)}, {"s", QString::fromStdString(c.senha)}, {"e", kEmpresaEnvio}});
        // With the clock standing still only the waits of the send move it, so elapsed times can
        // be compared exactly instead of within a margin.
        rtl::SetNowFixed(QDateTime::currentDateTime());
        ASSERT_TRUE(exe.isValid());
        // The folder must be in place before a panel is made, since nfeConfig.ini is looked for
        // there.
        platform::os::setExecutableFolder(exe.path());
        // The default for the tests: 5000 ms between receipt queries and 2 repeats after the
        // first. A test that wants other values calls this again before naTela.
        configuraConsultas(5000, 2);
        // The kit's folder of processed notes holds nothing of an earlier test's notes.
        QDir(TspdNFe().GetDiretorioXmlDestinatario()).removeRecursively();
    }
    void TearDown() override {
        // The interface goes first and the panel after it, if it still exists. The hooks are
        // restored only when both are gone.
        referencia.reset();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        edoc::Ganchos() = ganchos;
        // Replaces the registration billing holds by an empty one, so no later test gets the panel
        // through it.
        billing::RegistraEDocInterface({});
        Application::Instance().OnException = antesErro;
        qunsetenv("VELMO_FISCAL_AUTORIDADE");
        qunsetenv("VELMO_CA_FILE");
        rtl::ResetNow();
        platform::os::setExecutableFolder({});
        // EXPECT and not ASSERT: a failed ASSERT would leave the function here and skip the base
        // class's clean-up of the clone.
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        BibliotecaClonada::TearDown();
    }
    // The kit's nfeConfig.ini beside the executable, which the panel reads when it is made.
    void configuraConsultas(int intervalo, int tentativas) {
        QFile f(QDir(exe.path()).absoluteFilePath(QStringLiteral("nfeConfig.ini")));
        // Truncate matters because a test may write the file more than once; a shorter text must
        // not leave the end of the older one behind.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // IntervaloConsulta is in milliseconds. NumeroTentativas counts the repeats and not the
        // queries: 0 still gives one receipt query, 2 gives up to three.
        f.write(QStringLiteral("[NFe]\r\nIntervaloConsulta=%1\r\nNumeroTentativas=%2\r\n").arg(intervalo).arg(tentativas).toUtf8());
    }
    // The panel on a load, driven by `tela` while it is shown.
    void naTela(long long romaneio, const std::function<void(TF_eDoc_Nativo&)>& tela) {
        // List 14 carries the load to the panel. It is emptied first because a test may open
        // several loads one after the other, and the earlier one would still be in it.
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{romaneio});
        // Shows that the panel really opened. Without it the checks inside `tela` could be skipped
        // altogether and the test would still pass.
        bool vista = false;
        // The handler is set up before the panel is opened, because gerenciarRomaneio shows the
        // form modally and comes back only after it has closed.
        script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
            vista = true;
            auto& p = static_cast<TF_eDoc_Nativo&>(f);
            // An ASSERT that fails inside `tela` ends only that function. The panel is still
            // closed, and the test goes on after naTela.
            tela(p);
            p.Close();
        });
        // Makes the panel anew for each call, so settings, company data and hooks have to be ready
        // before naTela. The assignment also lets go of the interface of an earlier call.
        referencia = edoc::CreateEDocInterface(kEmpresaEnvio);
        F_eDoc_Nativo->gerenciarRomaneio();
        EXPECT_TRUE(vista);
    }
    // Reads the key as stored at this moment. A send in another emission form rewrites it, so a
    // key wanted for comparison has to be read before the send.
    std::string chave(long long nota) {
        return db().scalar("SELECT chave_acesso FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :n", {{"n", nota}}).toString().toStdString();
    }
    // The key of a note in typing once it is issued in emission form `forma`: that digit in the
    // 35th place and the check digit of the new 43.
    std::string chaveNaForma(long long nota, int forma) {
        // The note must already have its key. The first 43 digits are kept and the 44th, the check
        // digit, is cut off because it will no longer fit.
        QString k = QString::fromStdString(chave(nota)).left(43);
        // Index 34 is the 35th place. Adding to '0' works for a single digit: form 7 writes the
        // character 7.
        k[34] = QChar(u'0' + forma);
        return (k + QString::number(platform::fiscal::nfe::DigitoChave(k))).toStdString();
    }
    // The column name is pasted into the statement, so pass only names written in the tests. The
    // cast makes dates and numbers comparable as text, and a NULL comes back as an empty text,
    // which is what the isEmpty checks rely on.
    QString campo(long long nota, const char* coluna) {
        return db().scalar(QStringLiteral("SELECT CAST(%1 AS text) FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :n").arg(QString::fromLatin1(coluna)),
                           {{"n", nota}})
            .toString();
    }
    // Counts from the start of the test or from the last limpaRequisicoes. A test with several
    // sends has to clear the list or subtract an earlier count.
    int chamadas(const char* servico) {
        int n = 0;
        for (const auto& r : autoridade.requisicoes())
            if (r.servico == servico) ++n;
        return n;
    }
    // Every key the authority received in a batch, with how often.
    std::map<std::string, int> enviadas() {
        // The count matters as much as the key: a note sent twice shows up with 2, where a plain
        // set would hide it.
        std::map<std::string, int> out;
        for (const auto& r : autoridade.requisicoes()) {
            // Receipt queries and events name keys too, but they do not send a note.
            if (r.servico != "NFeAutorizacao4") continue;
            // The mark searched for is 7 characters long, so the key starts at pos + 7 and takes
            // 44 digits. Going on from pos + 1 finds the next note of the same batch.
            for (size_t pos = r.mensagem.find("Id=\"NFe"); pos != std::string::npos; pos = r.mensagem.find("Id=\"NFe", pos + 1))
                ++out[r.mensagem.substr(pos + 7, 44)];
        }
        return out;
    }
    // Ticks only the given rows of the load grid (all others off), as the user does.
    static void marcaSo(TF_eDoc_Nativo& p, const std::vector<int>& linhas) {
        // The panel opens with the load's notes ticked, so the rest has to be unticked first.
        // Without this a test on one row would send the whole load.
        p.b_DesmarcarTodos->Press();
        for (int l : linhas) p.DBTVRomaneio->SetChecked(l, QStringLiteral("SEL"), true);
    }
    // Milliseconds the waits have added since `inicio`. Set `inicio` right before the send, or
    // waits of an earlier one count as well.
    qint64 decorrido() const { return inicio.msecsTo(rtl::Now()); }

    QTemporaryDir exe;
    fakes::FakeAutoridade autoridade;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    edoc::GanchosPainelNativo ganchos;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
    QDateTime inicio = QDateTime::currentDateTime();
};

// Follows a batch from the button to the stored result. The notes have to be marked and committed
// before the batch leaves, and only then may the answers of the authority change them again.
TEST_F(EnvioLoteNFe, TheTypedNotesGoAsOneBatchMarkedFirstAndComeBackAuthorised) {
    // emProcessamento is the number of receipt queries answered "still processing" before the
    // result is given: with 2 the first two queries get 105 and the third gets the authorisation.
    // The text is left empty because the fake authority brings its own for 100.
    for (long long n : {984001, 984002, 984003}) autoridade.roteiro(chave(n), {.emProcessamento = 2, .cStat = 100, .xMotivo = {}});
    // What a second station sees of the notes when the batch leaves.
    QStringList vistasPorOutraEstacao;
    // Another connection sees only what is committed. Reading the states through the panel's own
    // session would also show an open transaction and prove nothing about a second station.
    PGconn* outra = PQconnectdb(sessaoClone.c_str());
    ASSERT_EQ(PQstatus(outra), CONNECTION_OK);
    std::vector<LinhaMemoEnvio> memo;
    naTela(kRomaneioEnvio, [&](TF_eDoc_Nativo& p) {
        inicio = rtl::Now();
        // The signal runs this function in the middle of the send, at the moment a line is added,
        // which is the only way to look at the database while the send is under way.
        const auto ligacao = QObject::connect(p.RichProgresso, &QPlainTextEdit::textChanged, [&] {
            // Acts once, when the memo's last line says the batch is waiting for its answer. Later
            // changes of the memo find the list filled and return.
            if (!vistasPorOutraEstacao.isEmpty() || !p.RichProgresso->toPlainText().endsWith(QLatin1String("aguardando retorno da SEFAZ"))) return;
            PGresult* r = PQexec(outra, "SELECT string_agg(situacao, '' ORDER BY id_nota_fiscal) FROM velmo_nfe.nota_fiscal "
                                        "WHERE id_nota_fiscal BETWEEN 984001 AND 984003");
            // The three states are joined into one text ordered by note, so PPP means that all
            // three were in processing at that moment.
            vistasPorOutraEstacao << QString::fromUtf8(PQgetvalue(r, 0, 0));
            PQclear(r);
        });
        p.btnEnvia->Press();
        // The function holds references to locals of this test, so it is detached as soon as the
        // send is over.
        QObject::disconnect(ligacao);
        memo = linhasMemoEnvio(p);
        // The sent notes are ticked again in the list.
        for (int l = 0; l < 3; ++l) EXPECT_EQ(p.DBTVRomaneio->ViewText(l, QStringLiteral("SEL")), "1") << l;
        EXPECT_TRUE(p.btnEnvia->isEnabled());
    });
    // Closed only after naTela, since the function on the memo still uses this connection during
    // the send.
    PQfinish(outra);
    EXPECT_EQ(vistasPorOutraEstacao, QStringList{"PPP"});

    const QStringList esperadas{"Montando lote de envio NFe...",
                                "NFe 984001 adicionado ao lote.",
                                "NFe 984002 adicionado ao lote.",
                                "NFe 984003 adicionado ao lote.",
                                "Enviando Lote...aguardando retorno da SEFAZ",
                                "Processando retorno...",
                                "NFe: 000984001 : Autorizado o uso da NF-e",
                                "NFe: 000984002 : Autorizado o uso da NF-e",
                                "NFe: 000984003 : Autorizado o uso da NF-e",
                                ""};
    EXPECT_EQ(textosMemoEnvio(memo), esperadas);
    for (size_t i = 6; i < 9 && i < memo.size(); ++i) EXPECT_EQ(memo[i].cor, clGreen) << i;

    // One batch of three, two receipt answers 105 and then 104: 5 s, then twice the interval.
    EXPECT_EQ(chamadas("NFeAutorizacao4"), 1);
    EXPECT_EQ(enviadas().size(), 3u);
    EXPECT_EQ(chamadas("NFeRetAutorizacao4"), 3);
    EXPECT_EQ(decorrido(), 5000 + 2 * 5000);
    // Taken from the first note and then demanded of all three: notes of one batch share one
    // receipt.
    const QString recibo = campo(984001, "numero_recibo");
    EXPECT_EQ(recibo.size(), 15);
    for (long long n : {984001, 984002, 984003}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(campo(n, "situacao"), "A");
        EXPECT_EQ(campo(n, "numero_recibo"), recibo);
        EXPECT_EQ(campo(n, "numero_protocolo").size(), 15);
        EXPECT_FALSE(campo(n, "data_autorizacao").isEmpty());
        // nfeProc is the envelope that joins the note with its protocol. Finding it shows that the
        // authorised document was stored and not just the note as sent.
        EXPECT_TRUE(campo(n, "arquivo_nfe").contains(QLatin1String("<nfeProc"))) << campo(n, "arquivo_nfe").left(80).toStdString();
        EXPECT_TRUE(campo(n, "arquivo_nfe").contains(QString::fromStdString(chave(n))));
        EXPECT_EQ(campo(n, "usuario_transmissao"), db().scalar("SELECT trim(CURRENT_USER)").toString());
    }
}

// Each case stops the send for another reason, and each must leave the authority uncalled and the
// notes as they were. The cases share one clone and run in the order written: the second puts note
// 984002 in A and the third returns it to D, which the comparison at the end depends on.
TEST_F(EnvioLoteNFe, RefusalsComeBeforeAnythingIsMarked) {
    // The return note of the demo's cattle-purchase settlement, beside its entry note in typing.
    adminSql("UPDATE velmo_pec.acerto SET seq_nota_saida_devolucao = 984003 WHERE id_acerto = 9451");
    const struct {
        const char* caso;
        long long romaneio;  // 0: the order tab of order 9451
        // Runs with the panel already open, so a change made here comes after the list was loaded,
        // as it would from another station.
        std::function<void(TF_eDoc_Nativo&)> prepara;
        QString dialogo;     // the warning or error shown, empty for none
        // For a refusal told in the memo instead of in a dialog.
        QString linhaVermelha;
    } casos[] = {
        {"51 notes", kLoteDe51, [](TF_eDoc_Nativo&) {}, QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s"), {}},
        {"a note in A", kRomaneioEnvio,
         [this](TF_eDoc_Nativo& p) {
             db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 984002");
             p.b_SelecionarTodos->Press();
         },
         kSomenteDigitacaoEnvio, {}},
        {"contingency without motive", kRomaneioEnvio,
         [this](TF_eDoc_Nativo& p) {
             db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 984002");
             script.Expect("MessageDlg", kPerguntaModoEnvio, int(mrYes));
             script.Expect("MessageDlg", QStringLiteral("Informe o Motivo da Contingência."), int(mrOk));
             p.comboModo->Choose(p.comboModo->Items().indexOf(QStringLiteral("SVC-RS")));
         },
         QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "), {}},
        {"entry and return notes", 0, [](TF_eDoc_Nativo&) {},
         QStringLiteral("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!"), {}},
        {"forwarding order without the buyer's key", kRomaneioEnvio,
         [this](TF_eDoc_Nativo&) {
             adminSql("CREATE TEMP TABLE p AS SELECT * FROM velmo_ven.pedido WHERE sequencial_pedido = 9451;"
                      "UPDATE p SET sequencial_pedido = 984001, numero_pedido = 984001, sequencial_romaneio = 984001, "
                      "sequencial_categoria_pedido = 4201, situacao = 'F';"
                      "INSERT INTO velmo_ven.pedido SELECT * FROM p; DROP TABLE p;"
                      "INSERT INTO velmo_ven.nota_venda_adquirente (sequencial_romaneio, sequencial_pedido) VALUES (984001, 984001);");
         },
         {},
         QStringLiteral("Não foi possível transmitir a nota. Para faturamentos do tipo Remessa por Conta e Ordem é necessário informar a "
                        "Chave de Acesso da Nota de Venda do Adquirente no Fechamento do Romaneio e Fechar a Remessa.")},
    };
    // Number, state and emission form of each note in one text, for example 984001D1. One
    // comparison then shows a state or a form written too early on either load, or on note 9454 of
    // neither load.
    const QString antes = db().scalar("SELECT string_agg(id_nota_fiscal || situacao || forma_emissao, ',' ORDER BY id_nota_fiscal) "
                                      "FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 984001 AND 984151 OR id_nota_fiscal = 9454")
                              .toString();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        std::vector<LinhaMemoEnvio> memo;
        const auto envia = [&](TF_eDoc_Nativo& p) {
            // The preparation comes before the refusal's dialog is scripted, because it may script
            // dialogs of its own that appear earlier.
            c.prepara(p);
            if (!c.dialogo.isEmpty()) script.Expect("MessageDlg", c.dialogo, int(mrOk));
            p.btnEnvia->Press();
            memo = linhasMemoEnvio(p);
            // A refusal must give the button back, or the user could not try again after putting
            // things right.
            EXPECT_TRUE(p.btnEnvia->isEnabled());
        };
        if (c.romaneio) {
            naTela(c.romaneio, envia);
        } else {
            // The order tab is opened by another method than a load, so the steps of naTela are
            // repeated here for it.
            script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
                envia(static_cast<TF_eDoc_Nativo&>(f));
                f.Close();
            });
            referencia = edoc::CreateEDocInterface(kEmpresaEnvio);
            F_eDoc_Nativo->gerenciarOrdemCompra(9451);
        }
        if (!c.dialogo.isEmpty()) {
            // Compares the whole text of the last dialog shown, while other tests script a dialog
            // with only a piece of its text.
            EXPECT_EQ(script.shown.back().text, c.dialogo);
        }
        if (!c.linhaVermelha.isEmpty()) {
            bool achou = false;
            // Text and colour have to meet on the same line. The result is gathered over the whole
            // memo because the line's position is not fixed by the test.
            for (const LinhaMemoEnvio& l : memo) achou |= l.texto == c.linhaVermelha && l.cor == clRed;
            EXPECT_TRUE(achou) << textosMemoEnvio(memo).join(u'|').toStdString();
        }
        // The authority's list is not cleared between cases, so 0 here covers the earlier cases
        // too.
        EXPECT_EQ(chamadas("NFeAutorizacao4"), 0);
        // Fails when a scripted dialog never came up, for instance when the send was stopped by
        // another rule than the one meant.
        EXPECT_TRUE(script.Done());
    }
    // Nothing marked, no emission form written (984002's "A" was the case's own).
    EXPECT_EQ(db().scalar("SELECT string_agg(id_nota_fiscal || situacao || forma_emissao, ',' ORDER BY id_nota_fiscal) "
                          "FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 984001 AND 984151 OR id_nota_fiscal = 9454")
                  .toString(),
              antes);
}

// Checks the number of queries and the waits between them for two settings. In both cases the
// authority is still working when the tries run out, so the notes keep their receipt and stay in P
// for a later resolve.
TEST_F(EnvioLoteNFe, TheReceiptIsQueriedAsOftenAsTheSettingSaysAndAnUnprocessedBatchStaysInProcessing) {
    const struct {
        int tentativas;
        int emProcessamento;
        // The cases use different rows because the notes of the first stay in processing and could
        // not be sent again.
        std::vector<int> linhas;  // rows of the 51-note load
        // With 0 repeats the single query gets 105. With 2 repeats there are three queries, all
        // answered 105 because the authority would need five.
        int consultas;
    } casos[] = {{0, 1, {0, 1, 2}, 1}, {2, 5, {3, 4, 5}, 3}};
    // The requests of both cases pile up in one list, so each case counts only what came after the
    // one before.
    int consultasAntes = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tentativas);
        // Has to come before naTela, as the panel reads the file when it is made.
        configuraConsultas(7000, c.tentativas);
        std::vector<long long> notas;
        // Row 3 of the second case is note 984104.
        for (int l : c.linhas) notas.push_back(984101 + l);
        for (long long n : notas) autoridade.roteiro(chave(n), {.emProcessamento = c.emProcessamento, .cStat = 100, .xMotivo = {}});
        std::vector<LinhaMemoEnvio> memo;
        naTela(kLoteDe51, [&](TF_eDoc_Nativo& p) {
            marcaSo(p, c.linhas);
            inicio = rtl::Now();
            p.btnEnvia->Press();
            memo = linhasMemoEnvio(p);
        });
        EXPECT_EQ(chamadas("NFeRetAutorizacao4") - consultasAntes, c.consultas);
        consultasAntes = chamadas("NFeRetAutorizacao4");
        // The first query comes 5 s after the send, whatever the setting; the interval applies
        // only between queries. One query takes 5000 ms, three take 5000 + 2 * 7000 = 19000 ms.
        EXPECT_EQ(decorrido(), 5000 + (c.consultas - 1) * 7000);
        // The size is unsigned, so with fewer than two lines size() - 2 would wrap round to a huge
        // index.
        ASSERT_GE(memo.size(), 2u);
        // The receipt's motive in black, then the empty line of the slips' step.
        EXPECT_EQ(memo[memo.size() - 2].texto, "Lote em processamento");
        EXPECT_EQ(memo[memo.size() - 2].cor, clBlack);
        for (long long n : notas) {
            EXPECT_EQ(campo(n, "situacao"), "P");
            EXPECT_EQ(campo(n, "numero_recibo").size(), 15);
            EXPECT_TRUE(campo(n, "arquivo_nfe").isEmpty());
        }
    }
}

// Takes three outcomes of one batch in contingency, then a note through EPEC. The rule checked is
// that the emission form, the key, the motive and the date of contingency belong together: a note
// that keeps the form keeps all of them, and one that returns to typing loses all of them.
TEST_F(EnvioLoteNFe, ARejectionReturnsToTypingADenialIsStoredAndAnEpecNoteIsSentRightAfterItsRegistration) {
    // Sent in the SVC-RS contingency: every note takes the form, and its key the form's digit; the
    // rejected one goes back to normal with its key of before.
    const std::string normal1 = chave(984001), svc3 = chaveNaForma(984003, 7);
    // The answer is filed under the key the note will be sent with, so it is the key in form 7 and
    // not the one stored now. Note 984003 gets no answer of its own and is authorised.
    autoridade.roteiro(chaveNaForma(984001, 7), {.emProcessamento = 0, .cStat = 539, .xMotivo = "Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso"});
    autoridade.roteiro(chaveNaForma(984002, 7), {.emProcessamento = 0, .cStat = 110, .xMotivo = "Uso Denegado"});
    std::vector<LinhaMemoEnvio> memo;
    naTela(kRomaneioEnvio, [&](TF_eDoc_Nativo& p) {
        script.Expect("MessageDlg", kPerguntaModoEnvio, int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("Contingência SVC-RS\rInforme o Motivo da Contingência."), int(mrOk));
        p.comboModo->Choose(p.comboModo->Items().indexOf(QStringLiteral("SVC-RS")));
        // The second motive of the list. The check on justificativa_contingencia below expects its
        // text, so another index needs another text there.
        p.ComboBoxMotivoContingencia->Choose(1);
        p.btnEnvia->Press();
        memo = linhasMemoEnvio(p);
    });
    // The note keeps the motive picked in the list and when it went into contingency; the one
    // back in typing keeps neither.
    EXPECT_EQ(campo(984001, "situacao") + campo(984001, "forma_emissao"), "D1");
    EXPECT_TRUE(campo(984001, "justificativa_contingencia").isEmpty());
    EXPECT_TRUE(campo(984001, "data_contingencia").isEmpty());
    EXPECT_EQ(campo(984002, "situacao") + campo(984002, "forma_emissao"), "G7");
    EXPECT_EQ(campo(984003, "situacao") + campo(984003, "forma_emissao"), "A7");
    EXPECT_EQ(campo(984003, "justificativa_contingencia"), QStringLiteral("Falha de comunicação com a SEFAZ"));
    EXPECT_FALSE(campo(984003, "data_contingencia").isEmpty());
    EXPECT_EQ(chave(984003), svc3);
    EXPECT_EQ(chave(984001), normal1);
    EXPECT_EQ(enviadas().count(svc3), 1u);
    // "Autorizacao" is part of the names of both the batch send and the receipt query. The receipt
    // has to be asked for at the server that took the batch, so both are held to SVC-RS.
    for (const auto& r : autoridade.requisicoes())
        if (r.servico.find("Autorizacao") != std::string::npos) {
            EXPECT_EQ(r.servidor, "SVC-RS") << r.servico;
        }
    const QStringList t = textosMemoEnvio(memo);
    // Stops the test when the line is missing, because indexOf would then give -1 and the colour
    // check would read outside the memo.
    ASSERT_TRUE(t.contains(QStringLiteral("NFe: 000984001 : Código 539  Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso")))
        << t.join(u'|').toStdString();
    EXPECT_EQ(memo[t.indexOf(QStringLiteral("NFe: 000984001 : Código 539  Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso"))].cor,
              clRed);
    EXPECT_TRUE(t.contains(QStringLiteral("NFe: 000984002 : Código 110  Uso Denegado"))) << t.join(u'|').toStdString();

    // EPEC: the note's key takes the form's digit 4; the registration (124, "EPEC recebido") leaves
    // it in processing, and the NF-e itself goes to the authority at once, which authorises it.
    const std::string epec4 = chaveNaForma(984101, 4);
    std::vector<LinhaMemoEnvio> epec;
    naTela(kLoteDe51, [&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0});
        script.Expect("MessageDlg", kPerguntaModoEnvio, int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("Contingência EPEC"), int(mrOk));
        p.comboModo->Choose(p.comboModo->Items().indexOf(QStringLiteral("EPEC")));
        p.ComboBoxMotivoContingencia->Choose(0);
        p.btnEnvia->Press();
        epec = linhasMemoEnvio(p);
    });
    EXPECT_EQ(chave(984101), epec4);
    EXPECT_EQ(campo(984101, "situacao") + campo(984101, "forma_emissao"), "A4");
    // The registration is an event whose id is ID110140 followed by the key. Counting it with the
    // new key shows that it was made for the key the note is then sent with.
    int eventosEpec = 0;
    for (const auto& r : autoridade.requisicoes())
        if (r.servico == "NFeRecepcaoEvento4" && r.mensagem.find("ID110140" + epec4) != std::string::npos) ++eventosEpec;
    EXPECT_EQ(eventosEpec, 1);
    const QStringList te = textosMemoEnvio(epec);
    ASSERT_TRUE(te.contains(QStringLiteral("Envio NFe..."))) << coresMemoEnvio(epec);
    // The last such line is taken and must stand after "Envio NFe...", which shows that the
    // authorisation comes from the note's own send and not from the registration before it.
    const int autorizada = te.lastIndexOf(QStringLiteral("NFe: 000984101 : Autorizado o uso da NF-e"));
    ASSERT_GT(autorizada, te.indexOf(QStringLiteral("Envio NFe..."))) << coresMemoEnvio(epec);
    EXPECT_EQ(epec[autorizada].cor, clGreen);
    EXPECT_EQ(chamadas("NFeRetAutorizacao4"), 2);  // the first send's, and the note's own after its EPEC
}

// Four ways through the resolve on one clone: the batch with one receipt query, the batch that is
// not ready and falls back to a query per note, the note without a key, and the refusal outside
// the normal mode. The number of calls to each service tells which way was taken.
TEST_F(EnvioLoteNFe, TheResolveOfABatchAsksOnceAndTheOthersGoNoteByNote) {
    // Without repeats the send asks once, hears that the batch is in processing and leaves the
    // notes in P, which is the state the resolve needs.
    configuraConsultas(5000, 0);
    // Processed by the resolve's time: one question, one receipt query, every note stored; the
    // one the authority still processes stays "P" with its answer in black.
    for (long long n : {984001, 984002}) autoridade.roteiro(chave(n), {.emProcessamento = 1, .cStat = 100, .xMotivo = {}});
    // The batch itself is done at the second query, but this note's own answer is still 105, so it
    // must not be settled with the other two.
    autoridade.roteiro(chave(984003), {.emProcessamento = 1, .cStat = 105, .xMotivo = "Lote em processamento"});
    std::vector<LinhaMemoEnvio> memo;
    naTela(kRomaneioEnvio, [&](TF_eDoc_Nativo& p) {
        p.btnEnvia->Press();
        // The resolve is only tested if the send really left the notes in processing, so the rest
        // is not run otherwise.
        ASSERT_EQ(campo(984001, "situacao") + campo(984002, "situacao") + campo(984003, "situacao"), "PPP");
        // Forgets the calls of the send, so the counts below are those of the resolve alone.
        autoridade.limpaRequisicoes();
        p.b_SelecionarTodos->Press();
        script.Expect("MessageDlg", kPerguntaReciboEnvio, int(mrYes));
        p.btnResolve->Press();
        memo = linhasMemoEnvio(p);
    });
    EXPECT_EQ(chamadas("NFeRetAutorizacao4"), 1);
    EXPECT_EQ(chamadas("NFeConsultaProtocolo4"), 0);
    for (long long n : {984001, 984002}) {
        EXPECT_EQ(campo(n, "situacao"), "A");
        EXPECT_TRUE(campo(n, "arquivo_nfe").contains(QLatin1String("<nfeProc")));
    }
    EXPECT_EQ(campo(984003, "situacao"), "P");
    bool preta = false;
    for (const LinhaMemoEnvio& l : memo) preta |= l.texto == QStringLiteral("NFe: 000984003 : Código 105  Lote em processamento") && l.cor == clBlack;
    EXPECT_TRUE(preta) << coresMemoEnvio(memo);
    // A note still in processing is no error, so the resolve may not write a red line for it.
    for (const LinhaMemoEnvio& l : memo) EXPECT_NE(l.cor, clRed) << l.texto.toStdString();

    // Not processed yet: no question, one query per note.
    for (long long n : {984101, 984102, 984103}) autoridade.roteiro(chave(n), {.emProcessamento = 3, .cStat = 100, .xMotivo = {}});
    naTela(kLoteDe51, [&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0, 1, 2});
        p.btnEnvia->Press();
        autoridade.limpaRequisicoes();
        // Ticked again, so that the resolve does not depend on what the send left ticked.
        marcaSo(p, {0, 1, 2});
        p.btnResolve->Press();
    });
    // Of the three "still processing" answers the send uses one and the resolve's receipt query a
    // second. The resolve does not wait for the batch but asks for each note by its key, which
    // gives the three queries checked next.
    EXPECT_EQ(chamadas("NFeRetAutorizacao4"), 1);
    EXPECT_EQ(chamadas("NFeConsultaProtocolo4"), 3);
    for (long long n : {984101, 984102, 984103}) EXPECT_EQ(campo(n, "situacao"), "A") << n;

    // A note in processing without key goes back to typing.
    db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'P', chave_acesso = NULL WHERE id_nota_fiscal = 984150");
    autoridade.limpaRequisicoes();
    naTela(kLoteDe51, [&](TF_eDoc_Nativo& p) {
        marcaSo(p, {49});
        p.btnResolve->Press();
        // The memo holds just these lines: with no key there is nothing to ask the authority for,
        // and the note is settled in the database alone.
        EXPECT_EQ(textosMemoEnvio(linhasMemoEnvio(p)), (QStringList{"Resolvendo NFe...", "NFe Resolvida!!", ""}));
    });
    EXPECT_EQ(campo(984150, "situacao"), "D");
    EXPECT_EQ(chamadas("NFeRetAutorizacao4") + chamadas("NFeConsultaProtocolo4"), 0);

    // Another mode than normal: the warning, nothing asked.
    db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 984104");
    naTela(kLoteDe51, [&](TF_eDoc_Nativo& p) {
        marcaSo(p, {3});
        script.Expect("MessageDlg", kPerguntaModoEnvio, int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("Contingência EPEC"), int(mrOk));
        p.comboModo->Choose(p.comboModo->Items().indexOf(QStringLiteral("EPEC")));
        script.Expect("MessageDlg", QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), int(mrOk));
        p.btnResolve->Press();
    });
    // A refused resolve leaves the note as it was, to be resolved later in the normal mode.
    EXPECT_EQ(campo(984104, "situacao"), "P");
    EXPECT_EQ(chamadas("NFeRetAutorizacao4") + chamadas("NFeConsultaProtocolo4"), 0);
}

// The receipt query of a sent batch fails once (HTTP 500) after the authority processed it: the
// notes stay in processing; resolved as a batch in a later session (another station: the kit's
// folder holds none of them), every note is authorised with its authorised XML, built from the
// note kept before the send and the authority's protocol.
TEST_F(EnvioLoteNFe, ABatchWhoseReceiptFailedIsResolvedInALaterSessionWithEveryNotesXml) {
    configuraConsultas(5000, 0);
    autoridade.perdeResposta("NFeRetAutorizacao4");
    // The answer to the receipt query is lost on the way, so the panel cannot tell whether the
    // batch was accepted. Staying in P is the only state that allows no second send.
    naTela(kRomaneioEnvio, [&](TF_eDoc_Nativo& p) { p.btnEnvia->Press(); });
    for (long long n : {984001, 984002, 984003}) {
        ASSERT_EQ(campo(n, "situacao"), "P") << n;
        EXPECT_TRUE(campo(n, "arquivo_nfe").isEmpty()) << n;
    }
    // Takes away the files the send left in this folder, so the resolve cannot build the XML from
    // them.
    QDir(TspdNFe().GetDiretorioXmlDestinatario()).removeRecursively();
    autoridade.limpaRequisicoes();
    std::vector<LinhaMemoEnvio> memo;
    naTela(kRomaneioEnvio, [&](TF_eDoc_Nativo& p) {
        p.b_SelecionarTodos->Press();
        script.Expect("MessageDlg", kPerguntaReciboEnvio, int(mrYes));
        p.btnResolve->Press();
        memo = linhasMemoEnvio(p);
    });
    // One query settles the whole batch, so the three documents have to come from what the
    // database kept.
    EXPECT_EQ(chamadas("NFeRetAutorizacao4"), 1);
    for (long long n : {984001, 984002, 984003}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(campo(n, "situacao"), "A") << textosMemoEnvio(memo).join(u'|').toStdString();
        const QByteArray xml = campo(n, "arquivo_nfe").toUtf8();
        EXPECT_TRUE(xml.contains("<nfeProc ")) << xml.left(200).toStdString();
        EXPECT_TRUE(xml.contains(QByteArray::fromStdString(chave(n))));
        EXPECT_TRUE(xml.contains("<nProt>" + campo(n, "numero_protocolo").toUtf8() + "</nProt>"));
        // Joining the kept note and the protocol must give a document that fits the schema for a
        // processed note, not only one with the right tags in it.
        EXPECT_NO_THROW(platform::fiscal::ValidaEsquema(xml, QStringLiteral("nfe-4.00/procNFe_v4.00.xsd")));
        // The signature covers the note's content, so it holds only if the note comes back from
        // the database exactly as it was signed. A change in its text, even of white space, would
        // break it.
        EXPECT_NO_THROW(platform::fiscal::VerificaAssinaturaNFe(xml, QString::fromStdString(fakes::certificadoEmpresaTeste().ca)));
        // The folder was removed above, so this file can only have been written by the resolve.
        EXPECT_TRUE(QFile::exists(TspdNFe().GetDiretorioXmlDestinatario() + QString::fromStdString(chave(n)) + QStringLiteral("-nfe.xml")));
    }
}

// The resolve of a note left in processing runs the steps after the send for it: the payment
// supplier bills it and the slip step looks for its slips.
TEST_F(EnvioLoteNFe, TheResolveOfANoteBillsItAtTheSupplierAndRunsTheSlipStep) {
    // RegistraPassosEnvioNFe fills hooks of the whole process. The fixture restores only the
    // panel's own, so the test saves the send's hooks and the steps after it and puts them back
    // itself.
    const edoc::GanchosEnvioNFe antes = edoc::GanchosEnvio();
    const edoc::PassosAposEnvioNFe passosAntes = edoc::PassosAposEnvio();
    const edoc::GanchosPainelNativo painelAntes = edoc::Ganchos();
    edoc::RegistraPassosEnvioNFe();
    std::vector<LinhaMemoEnvio> memo;
    naTela(9331, [&](TF_eDoc_Nativo& p) {
        // This dialog belongs to the slip step of the send. The resolve runs the same step, so it
        // is scripted a second time further down.
        script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Não há boletos a serem impressos!"), int(mrOk));
        p.btnEnvia->Press();
        // The note the authority had not finished: in processing, answered by the resolve.
        db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 9333");
        db().exec("DELETE FROM velmo_ven.supplier_pay_solicitacao");
        // Replaces the note's answer by one that is ready at the first query, so the resolve
        // settles it without a wait.
        autoridade.roteiro(chave(9333), {.emProcessamento = 0, .cStat = 100, .xMotivo = {}});
        // The grid decides the order of the rows, so the note is looked up by its number. View row
        // and record may differ, hence the step through RecordOfViewRow. The -1 stands for not
        // found and is caught below.
        int linha = -1;
        for (int r = 0; r < p.DBTVRomaneio->ViewRowCount(); ++r)
            if (p.DBTVRomaneio->Value(p.DBTVRomaneio->RecordOfViewRow(r), QStringLiteral("ID_NOTA_FISCAL")).toLongLong() == 9333) linha = r;
        ASSERT_GE(linha, 0);
        marcaSo(p, {linha});
        // Answering No keeps the resolve to the ticked note, while Yes would take in the others of
        // the same receipt.
        script.Expect("MessageDlg", kPerguntaReciboEnvio, int(mrNo));
        script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Não há boletos a serem impressos!"), int(mrOk));
        p.btnResolve->Press();
        memo = linhasMemoEnvio(p);
    });
    // Reached also when an ASSERT fails inside naTela, since that leaves only the inner function.
    edoc::GanchosEnvio() = antes;
    edoc::PassosAposEnvio() = passosAntes;
    edoc::Ganchos() = painelAntes;
    EXPECT_EQ(campo(9333, "situacao"), "A");
    const QStringList linhas = textosMemoEnvio(memo);
    EXPECT_TRUE(linhas.contains(QStringLiteral("Supplier Pay - Faturamento OK"))) << coresMemoEnvio(memo);
    EXPECT_TRUE(linhas.contains(QStringLiteral("Falha no Envio dos Boletos!"))) << coresMemoEnvio(memo);
    // The requests of the send were deleted before the resolve, so these two, in the order they
    // were filed, come from the resolve alone.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT string_agg(id_nota_fiscal || ':' || operacao, ',' ORDER BY id_supplier_pay_solicitacao) "
                                         "FROM velmo_ven.supplier_pay_solicitacao")).toString(),
              QStringLiteral("9333:F,9333:B"));
}

// The state in the database settles who sends: the marking takes a note only while it is in
// typing, and the station that changes the row wins. The test lets a second connection mark the
// middle note once before and once after this station has done so.
TEST_F(EnvioLoteNFe, OfTwoStationsSendingOneNoteOnlyOneSendsIt) {
    PGconn* outra = PQconnectdb(sessaoClone.c_str());
    ASSERT_EQ(PQstatus(outra), CONNECTION_OK);
    // The other station's own marking of note 984002 (or 984102), the statement every station runs.
    const auto outraMarca = [&](long long nota) {
        // The named parameter is replaced by the number in the text, as PQexec takes the statement
        // without parameters. Using the program's own statement keeps the test true when that
        // statement changes.
        const std::string sql = QString::fromUtf8(edoc::MarcarNFeEnvio_SQL).replace(QStringLiteral(":ID_NOTA"), QString::number(nota)).toStdString();
        PGresult* r = PQexec(outra, sql.c_str());
        // The number of rows changed, as text: 1 when this marking took the note, 0 when the note
        // was no longer in typing. It is copied into a string before PQclear frees the result.
        const std::string n = PQcmdTuples(r);
        PQclear(r);
        return n;
    };
    const struct {
        const char* caso;
        long long romaneio;
        std::vector<int> linhas;
        std::vector<long long> notas;
        const char* momento;  // the memo's last line when the other station marks
        std::string marcadasPelaOutra;
    } casos[] = {
        {"the other station first", kRomaneioEnvio, {0, 1, 2}, {984001, 984002, 984003}, "Montando lote de envio NFe...", "1"},
        {"this station first", kLoteDe51, {0, 1, 2}, {984101, 984102, 984103}, "Enviando Lote...aguardando retorno da SEFAZ", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Neither 0 nor 1, so it means that the other station has not marked yet. It also keeps
        // the function on the memo from marking twice.
        std::string marcadas = "-";
        naTela(c.romaneio, [&](TF_eDoc_Nativo& p) {
            marcaSo(p, c.linhas);
            const auto ligacao = QObject::connect(p.RichProgresso, &QPlainTextEdit::textChanged, [&] {
                // The middle note is used, so that this station has already marked the first one
                // when it meets the refusal and has to give it back.
                if (marcadas == "-" && p.RichProgresso->toPlainText().endsWith(QLatin1String(c.momento))) marcadas = outraMarca(c.notas[1]);
            });
            if (c.marcadasPelaOutra == "1") script.Expect("MessageDlg", kSomenteDigitacaoEnvio, int(mrOk));
            p.btnEnvia->Press();
            QObject::disconnect(ligacao);
        });
        EXPECT_EQ(marcadas, c.marcadasPelaOutra);
        // With the other station first the result is DPD: 984001 is given back, 984002 stays with
        // the other station and 984003 is still in typing.
        const QString estados = campo(c.notas[0], "situacao") + campo(c.notas[1], "situacao") + campo(c.notas[2], "situacao");
        // Refused: nothing sent, the note this station marked is in typing again, the other's stays
        // in processing for that station's send.
        EXPECT_EQ(estados, c.marcadasPelaOutra == "1" ? "DPD" : "AAA");
    }
    PQfinish(outra);
    const auto e = enviadas();
    // Only the second case sends its three notes. A fourth key would mean that the refused batch
    // had left something with the authority.
    EXPECT_EQ(e.size(), 3u);
    for (const auto& [k, n] : e) EXPECT_EQ(n, 1) << k;
}

// Calls the functions that write a note's state directly, without a panel. Two rules are checked:
// the write is committed when the function returns, and a failure brings a message of its own and
// leaves the earlier value in place.
TEST_F(EnvioLoteNFe, TheWritersCommitTheirStateAndTheReceiptLeavesReplicationModeOff) {
    // The mode each receipt write ran in.
    adminSql("CREATE TABLE velmo_nfe.t_modo_recibo (modo boolean);"
             "CREATE FUNCTION velmo_nfe.t_modo_recibo() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
             "INSERT INTO velmo_nfe.t_modo_recibo VALUES (velmo.pkg_rpl__replication_mode()); RETURN NEW; END $$;"
             "CREATE TRIGGER t_modo_recibo BEFORE UPDATE OF numero_recibo ON velmo_nfe.nota_fiscal "
             "FOR EACH ROW EXECUTE FUNCTION velmo_nfe.t_modo_recibo();"
             "GRANT ALL ON velmo_nfe.t_modo_recibo TO PUBLIC;");
    // The trigger made above notes the mode during this write, which cannot be seen from outside
    // once the function has returned.
    edoc::gravarReciboNFe(984001, QStringLiteral("411000000000123"));
    EXPECT_EQ(campo(984001, "numero_recibo"), "411000000000123");
    // Too long for the column: the message, and the mode off again.
    try {
        edoc::gravarReciboNFe(984001, QStringLiteral("4110000000001234567890"));
        // Reached only when the write raised nothing, so a silent success counts as a failure too.
        ADD_FAILURE() << "a receipt of 22 digits was written";
    } catch (const std::exception& e) {
        EXPECT_TRUE(ExceptionMessage(e).startsWith(QStringLiteral("Problemas ao setar o recibo na NFe! \r"))) << e.what();
    }
    // Exactly one "true": the good write ran in replication mode, and the refused one left no row.
    EXPECT_EQ(db().scalar("SELECT string_agg(CAST(modo AS text), ',') FROM velmo_nfe.t_modo_recibo").toString(), "true");
    // The mode must be off again even after the write that failed, or later changes in this
    // session would still run in it.
    EXPECT_EQ(db().scalar("SELECT CASE WHEN velmo.pkg_rpl__replication_mode() THEN 1 ELSE 0 END").toInt(), 0);
    EXPECT_EQ(campo(984001, "numero_recibo"), "411000000000123");

    // Inside an open transaction the writers commit with it; the marking of the send only takes a note in typing.
    db().startTransaction();
    edoc::marcarNFeEnvio(984002);
    // Takes nothing back, because the marking has already committed. The note therefore still
    // reads P on the next line.
    db().rollback();
    EXPECT_EQ(campo(984002, "situacao"), "P");
    try {
        edoc::marcarNFeEnvio(984002);
        ADD_FAILURE() << "a note in processing was marked again";
    } catch (const std::exception& e) {
        EXPECT_EQ(ExceptionMessage(e), kSomenteDigitacaoEnvio);
    }
    edoc::setarNFeDigitacao(984002);
    EXPECT_EQ(campo(984002, "situacao"), "D");
    edoc::setarNFeDenegada(984002);
    EXPECT_EQ(campo(984002, "situacao"), "G");
    TRetornoManager r;
    r.id_documento = 984003;
    r.situacao = QStringLiteral("A");
    r.protocolo = QStringLiteral("141260000000001");
    // The date arrives as text with the day first. The 18 cannot be a month, so a mix-up of day
    // and month could not pass the check below.
    r.dataAutorizacao = QStringLiteral("18/12/2026 10:15:30");
    edoc::setarNFeAutorizada(r);
    EXPECT_EQ(campo(984003, "situacao") + campo(984003, "numero_protocolo"), "A141260000000001");
    EXPECT_EQ(db().scalar("SELECT to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS') FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 984003")
                  .toString(),
              "18/12/2026 10:15:30");
    try {
        // There is no note 1, so the update changes no row. The writer has to treat that as an
        // error and not as done.
        edoc::setarNFeDenegada(1);
        ADD_FAILURE() << "an unknown note was denied";
    } catch (const std::exception& e) {
        EXPECT_TRUE(ExceptionMessage(e).startsWith(QStringLiteral("Problemas ao setar a situação da NFe para Denegada!\r"))) << e.what();
    }
}

// Load 984002: 23 authorised notes of carrier 984001 (two addresses); load 984001: its three
// notes, of carrier 984002 (one address).
const char kTransportadorasComEmail[] =
    "INSERT INTO velmo.auto_texto (id_auto_texto, descricao, assunto, mensagem) VALUES "
    "(984001, 'Transportadora', 'Romaneio <SEQUENCIAL_ROMANEIO> - <Placa_Veiculo>', "
    "'Prezada <razao_social_transportadora>, de <razao_social_empresa>:' || chr(13) || chr(10) || '<lista_dados_notas>');"
    "INSERT INTO velmo_ven.entidade (id_entidade, nome) VALUES (984003, 'OUTRA TRANSPORTADORA');"
    "INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade) "
    "VALUES (984002, 'OUTRA TRANSPORTADORA LTDA', '11.222.333/0001-44', 984003);"
    "UPDATE velmo_ven.transportadora SET enviar_email_transportadora = 1, id_auto_texto = 984001 "
    " WHERE sequencial_transportadora IN (984001, 984002);"
    "INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES "
    "(984001, 984002, 'FA', 'frota@envio.test'), (984002, 984002, 'CO', 'cargas@envio.test'), (984003, 984003, 'FA', 'log@outra.test');"
    "UPDATE velmo_fis.empresa SET mail_faturamento_saida = 'faturamento@frigorifico.test' WHERE codigo_empresa = 3;"
    "UPDATE velmo_mat.nota_saida SET sequencial_transportadora = 984002 WHERE sequencial_romaneio = 984001;"
    "UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal BETWEEN 984001 AND 984003 OR id_nota_fiscal BETWEEN 984101 AND 984123;"
    "UPDATE velmo_mat.nota_saida SET sequencial_romaneio = 9451 WHERE sequencial_nota_saida BETWEEN 984124 AND 984151;"
    "UPDATE velmo_ven.romaneio SET placa_veiculo = 'ABC1D23' WHERE sequencial_romaneio IN (984001, 984002);";

// Checks how the notes are divided. The 23 notes of load 984002 make messages of 10, 10 and 3,
// each for two addresses, which gives 6 notifications; the one message of load 984001 for its
// single address makes 7.
TEST_F(EnvioLoteNFe, TheCarrierGetsItsLoadsNotesTenToAMessage) {
    adminSql(kTransportadorasComEmail);
    referencia = edoc::CreateEDocInterface(kEmpresaEnvio);
    TF_eDoc_Nativo& p = *F_eDoc_Nativo;
    // The step is called directly with the notes to mail, so no send is needed. The query has to
    // bring these columns, as the step works on the data set it is handed.
    platform::db::Query enviadas(nullptr);
    enviadas.SetSql(QStringLiteral("SELECT situacao, id_nota_fiscal, codigo_empresa, chave_acesso, arquivo_nfe FROM velmo_nfe.nota_fiscal "
                                   "WHERE id_nota_fiscal BETWEEN 984001 AND 984003 OR id_nota_fiscal BETWEEN 984101 AND 984123 ORDER BY id_nota_fiscal"));
    enviadas.Open();
    edoc::EnviarEmailTransportadora(p, enviadas);
    // One line per message and not per address: three for load 984002 and one for 984001. The
    // carriers come in the order of their numbers, although the query lists the notes of load
    // 984001 first.
    EXPECT_EQ(textosMemoEnvio(linhasMemoEnvio(p)), (QStringList{"Enviando e-mail para Transportadora ...",
                                                  "E-mail do Romaneio (984002) enviado para Transportadora (984001).",
                                                  "E-mail do Romaneio (984002) enviado para Transportadora (984001).",
                                                  "E-mail do Romaneio (984002) enviado para Transportadora (984001).",
                                                  "E-mail do Romaneio (984001) enviado para Transportadora (984002).",
                                                  "Envio de email para Transportadora finalizado."}));
    platform::db::Query n(nullptr);
    n.SetSql(QStringLiteral("SELECT destinatario, assunto, mensagem, remetente, tipo, tabela, enviada FROM velmo.notificacao "
                            "WHERE tabela = 'VELMO_NFE.NOTA_FISCAL' ORDER BY id_notificacao"));
    n.Open();
    ASSERT_EQ(n.RecordCount(), 7);
    // Each message goes to both addresses before the next one is made, so the addresses alternate
    // over the first six.
    const char* destinos[] = {"frota@envio.test", "cargas@envio.test", "frota@envio.test", "cargas@envio.test",
                              "frota@envio.test", "cargas@envio.test", "log@outra.test"};
    for (int i = 0; !n.Eof(); n.Next(), ++i) {
        SCOPED_TRACE(i);
        const QString m = n.FieldByName("MENSAGEM").AsString();
        EXPECT_EQ(n.FieldByName("DESTINATARIO").AsString(), destinos[i]);
        EXPECT_EQ(n.FieldByName("REMETENTE").AsString(), "faturamento@frigorifico.test");
        EXPECT_EQ(n.FieldByName("TIPO").AsString() + n.FieldByName("ENVIADA").AsString(), "E0");
        EXPECT_EQ(n.FieldByName("ASSUNTO").AsString(), i < 6 ? "Romaneio 984002 - ABC1D23" : "Romaneio 984001 - ABC1D23");
        EXPECT_TRUE(m.startsWith(i < 6 ? "Prezada TRANSPORTES DO ENVIO LTDA, de " : "Prezada OUTRA TRANSPORTADORA LTDA, de ")) << m.toStdString();
        // Messages 0 to 3 are the two full ones for both addresses, 4 and 5 the remaining three
        // notes, and 6 the three notes of the other load.
        EXPECT_EQ(m.count(QStringLiteral("     Nota: ")), i < 4 ? 10 : i < 6 ? 3 : 3);
        // Only a message that is followed by another one for the same load ends this way, so the
        // last three do not.
        EXPECT_EQ(m.endsWith(QStringLiteral("CONTINUE...")), i < 4);
    }
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo.notificacao_anexo").toInt(), 0);
}

// The in-process panel attaches each note's XML and DANFE to the carrier's e-mail, in the
// notification's own transaction: a file that cannot be stored leaves no row of that address
// while the other address gets its e-mail; the document-server panel queues the text alone.
TEST_F(EnvioLoteNFe, TheCarrierMailCarriesTheNotesFilesAllOrNothing) {
    adminSql(kTransportadorasComEmail);
    // The load's three notes are still to be sent.
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal BETWEEN 984001 AND 984003");
    for (long long n : {984001, 984002, 984003}) autoridade.roteiro(chave(n), {.emProcessamento = 0, .cStat = 100, .xMotivo = {}});
    adminSql("INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (984004, 984003, 'CO', 'falha@outra.test');"
             "CREATE FUNCTION velmo.t_anexo_recusado() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
             "  IF NEW.nome_arquivo LIKE '%.pdf' AND (SELECT destinatario FROM velmo.notificacao WHERE id_notificacao = NEW.id_notificacao)"
             "     = 'falha@outra.test' THEN RAISE EXCEPTION 'disco cheio'; END IF; RETURN NEW; END $$;"
             "CREATE TRIGGER t_anexo_recusado BEFORE INSERT ON velmo.notificacao_anexo FOR EACH ROW EXECUTE FUNCTION velmo.t_anexo_recusado();");
    const QString sqlEnviadas = QStringLiteral("SELECT situacao, id_nota_fiscal, codigo_empresa, chave_acesso, arquivo_nfe FROM velmo_nfe.nota_fiscal "
                                               "WHERE id_nota_fiscal BETWEEN 984001 AND 984003 ORDER BY id_nota_fiscal");
    // The clerk sends the load's notes from its tab: the carrier's e-mail follows the send.
    QStringList memo;
    naTela(kRomaneioEnvio, [&](TF_eDoc_Nativo& p) {
        p.btnEnvia->Press();
        memo = textosMemoEnvio(linhasMemoEnvio(p));
    });
    // The memo also holds the lines of the send, so the four lines of the mail step are cut out
    // from where they begin.
    const qsizetype inicioEmail = memo.indexOf(QStringLiteral("Enviando e-mail para Transportadora ..."));
    ASSERT_GE(inicioEmail, 0) << memo.join(u'|').toStdString();
    EXPECT_EQ(memo.mid(inicioEmail, 4), (QStringList{"Enviando e-mail para Transportadora ...",
                                                   "Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário",
                                                   "E-mail do Romaneio (984001) enviado para Transportadora (984002).",
                                                   "Envio de email para Transportadora finalizado."}));
    // Two names per note, the key with .pdf and with .xml, sorted as the list of stored files
    // below is sorted.
    const QString esperados = db().scalar("SELECT string_agg(chave_acesso || '.pdf,' || chave_acesso || '.xml', ',' ORDER BY chave_acesso)"
                                          " FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 984001 AND 984003").toString();
    // Gives the stored file names of an address, or a dash. The dash stands both for a
    // notification without files and for no notification at all, so the row count below is still
    // needed for the address that failed.
    const auto anexos = [&](const char* destino) {
        return db().scalar("SELECT COALESCE(string_agg(a.nome_arquivo, ',' ORDER BY a.nome_arquivo), '-') FROM velmo.notificacao n"
                           " LEFT JOIN velmo.notificacao_anexo a ON a.id_notificacao = n.id_notificacao WHERE n.destinatario = :d",
                           {{"d", QString::fromLatin1(destino)}})
            .toString();
    };
    EXPECT_EQ(anexos("log@outra.test"), esperados);
    EXPECT_EQ(anexos("falha@outra.test"), "-");
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo.notificacao WHERE destinatario = 'falha@outra.test'").toInt(), 0);
    // A name alone would also match an empty file, so at least one PDF has to have content.
    EXPECT_GT(db().scalar("SELECT count(*) FROM velmo.notificacao_anexo a JOIN velmo.notificacao n ON n.id_notificacao = a.id_notificacao"
                          " WHERE n.destinatario = 'log@outra.test' AND a.nome_arquivo LIKE '%.pdf' AND octet_length(a.arquivo) > 0")
                  .toInt(),
              0);

    // The document-server panel: both addresses get the text, neither a file.
    db().exec("DELETE FROM velmo.notificacao_anexo");
    // The attachments were deleted just before, as they refer to these rows by number.
    db().exec("DELETE FROM velmo.notificacao");
    auto* servidor = platform::ui::Form::Create<edoc::TF_eDoc>(nullptr);
    platform::db::Query denovo(nullptr);
    denovo.SetSql(sqlEnviadas);
    denovo.Open();
    servidor->EnviarEmailTransportadora(denovo);
    servidor->Free();
    // The address that failed above gets its text here, because the trigger refuses only
    // attachments and this panel stores none.
    EXPECT_EQ(db().scalar("SELECT string_agg(destinatario, ',' ORDER BY destinatario) FROM velmo.notificacao WHERE tabela = 'VELMO_NFE.NOTA_FISCAL'")
                  .toString(),
              "falha@outra.test,log@outra.test");
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo.notificacao_anexo").toInt(), 0);
}

// The load tab's "Exportar para Excel" writes the grid the clerk sees to the chosen file.
TEST_F(EnvioLoteNFe, TheLoadGridGoesToASpreadsheet) {
    // As the library's start-up fills the panel's button (the fixture restores the hooks).
    edoc::RegistraIntegracoesPainelNativo();
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("romaneio.xlsx"));
    naTela(kRomaneioEnvio, [&](TF_eDoc_Nativo& p) {
        // On an empty grid the comparison below would be met by a file with nothing but the
        // captions.
        ASSERT_GT(p.DBTVRomaneio->ViewRowCount(), 0);
        EXPECT_TRUE(p.btnExportaRomaneioExcel->isVisible());
        EXPECT_EQ(p.btnExportaRomaneioExcel->toolTip(), QStringLiteral("Exportar para Excel"));
        script.Expect("SaveDialog", "", arquivo);
        script.Expect("MessageDlg", "Exportação do grid concluída.", int(mrOk));
        p.btnExportaRomaneioExcel->Click();
        // Read while the panel is open, because the number of rows is compared with the grid as it
        // is shown.
        const auto celulas = testplanilha::celulasDaPlanilha(arquivo);
        // The captions' row and one row per row of the grid.
        int linhas = 0;
        // Counts the cells of column A, one per row. A12 leaves 12 and counts; AB3 leaves B3,
        // which is no number and gives 0, so columns such as AA or AB are passed over.
        for (auto i = celulas.begin(); i != celulas.end(); ++i)
            if (i.key().startsWith(u'A') && i.key().mid(1).toInt() > 0) ++linhas;
        EXPECT_EQ(linhas, p.DBTVRomaneio->ViewRowCount() + 1);
    });
}

// Needs neither database nor panel. The answers are broken on purpose: one ends in an open tag,
// one has loose text around the tags, and one has a tag that never closes. A tag that is missing
// or not closed has to give an empty text and not an error.
TEST(RetornoPorTags, AQueryAnswerThatIsNoXmlIsReadByItsTags) {
    const struct {
        const char* resposta;
        const char* cStat;
        const char* chave;
        const char* protocolo;
        const char* motivo;
    } casos[] = {
        {"<retConsSitNFe><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo><chNFe>41261245678912000155550010009840011000840012"
         "</chNFe><nProt>141260000000009</nProt><a>",
         "100", "41261245678912000155550010009840011000840012", "141260000000009", "Autorizado o uso da NF-e"},
        {"lixo <cStat>217</cStat> <xMotivo>Rejeição: NF-e não consta na base de dados da SEFAZ</xMotivo>", "217", "", "",
         "Rejeição: NF-e não consta na base de dados da SEFAZ"},
        {"<cStat>", "", "", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        const TRetornoManager r = edoc::retornoPorTags(QString::fromUtf8(c.resposta));
        // The same code goes into situacao and codigoRetorno, so a caller may read either one.
        EXPECT_EQ(r.situacao, QString::fromUtf8(c.cStat));
        EXPECT_EQ(r.codigoRetorno, QString::fromUtf8(c.cStat));
        EXPECT_EQ(r.chaveAcesso, QString::fromUtf8(c.chave));
        EXPECT_EQ(r.protocolo, QString::fromUtf8(c.protocolo));
        EXPECT_EQ(r.descricaoSituacao, QString::fromUtf8(c.motivo));
    }
}

// The steps around the send, as start-up fills them: after demo load 9331 is sent, the
// authorised notes' customer gets its expedition file queued once per note, and the send's
// memo tells of it. The notes' slip step takes the local road and finds no title to make.
TEST_F(EnvioLoteNFe, AfterTheSendTheExpeditionFilesOfTheLoadAreQueued) {
    // Saved here and put back right after the send, because the steps registered below would
    // otherwise run in the tests that follow.
    const edoc::GanchosEnvioNFe antes = edoc::GanchosEnvio();
    const edoc::PassosAposEnvioNFe passosAntes = edoc::PassosAposEnvio();
    edoc::RegistraPassosEnvioNFe();
    std::vector<LinhaMemoEnvio> memo;
    naTela(9331, [&](TF_eDoc_Nativo& p) {
        // The load's notes have no slip titles: the slip screen says so and the send goes on.
        script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Não há boletos a serem impressos!"), int(mrOk));
        p.btnEnvia->Press();
        memo = linhasMemoEnvio(p);
    });
    edoc::GanchosEnvio() = antes;
    edoc::PassosAposEnvio() = passosAntes;
    const QStringList linhas = textosMemoEnvio(memo);
    EXPECT_TRUE(linhas.contains(QStringLiteral("Falha no Envio dos Boletos!"))) << coresMemoEnvio(memo);
    EXPECT_TRUE(linhas.contains(QStringLiteral("Configurando Layout Da Expedição para envio de email..."))) << coresMemoEnvio(memo);
    EXPECT_TRUE(linhas.contains(QStringLiteral("Envio de email com o Layout da Expedição finalizado."))) << coresMemoEnvio(memo);
    // The demo customer's credit is the payment supplier's: its notes are pre-authorised before
    // the batch and the authorised ones billed after it.
    EXPECT_TRUE(linhas.contains(QStringLiteral("Supplier Pay - Pré-Autorizações - Ok"))) << coresMemoEnvio(memo);
    EXPECT_TRUE(linhas.contains(QStringLiteral("Supplier Pay - Faturamento OK"))) << coresMemoEnvio(memo);
    // One pre-authorisation for each of the load's three notes, whatever the authority answers
    // later.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM velmo_ven.supplier_pay_solicitacao WHERE operacao = 'R'")).toInt(), 3);
    // Read from the database instead of written out, as the file is owed only for the notes that
    // were authorised.
    const QString autorizadas = db().scalar(QStringLiteral("SELECT string_agg(CAST(id_nota_fiscal AS varchar), ',' ORDER BY id_nota_fiscal) "
                                                           "FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 9331 AND 9333 AND situacao = 'A'"))
                                    .toString();
    // Two empty lists would be equal as well, so a load without an authorised note must not pass.
    ASSERT_FALSE(autorizadas.isEmpty());
    // The notification's chave holds the note's number here and not its 44-digit key. A note
    // queued twice would appear twice in the list and fail the comparison.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT string_agg(n.chave, ',' ORDER BY n.chave) FROM velmo.notificacao n "
                                         "JOIN velmo.notificacao_anexo a ON a.id_notificacao = n.id_notificacao "
                                         "WHERE n.id_processo_notificacao = 7 AND a.nome_arquivo LIKE 'EXPEDICAO_NF%.txt'"))
                  .toString(),
              autorizadas);
}

// The send with the mail step the library registers: the customer's billing address gets the
// notes the authority authorised, the rejected one is not mailed, and the mail step adds no line
// of progress to the send's.
class EnvioComEmail : public EnvioLoteNFe {
protected:
    void SetUp() override {
        EnvioLoteNFe::SetUp();
        // Saved after the base SetUp, so it includes the registrations made there. The base class
        // does not restore these hooks, so this class does.
        ganchosEnvio = edoc::GanchosEnvio();
        edoc::RegistraExportacaoNativo();
        // Points the company's mail settings at the fake server, whose port is only known while
        // the test runs.
        db().exec("UPDATE velmo_nfe.parametros SET servidor_smtp = '127.0.0.1', porta_smtp = :porta, email_remetente = 'nfe@frigorifico.test' "
                  "WHERE codigo_empresa = :e",
                  {{"porta", smtp.port()}, {"e", kEmpresaEnvio}});
        // The customer gets two addresses of different types. Only the first may receive the
        // notes, and the second is there to show that the step chooses by type.
        db().exec("INSERT INTO velmo_ven.entidade_email (id_entidade, tipo_mail, email) VALUES (984001, 'FA', 'fiscal@acougue.test'), "
                  "(984001, 'PE', 'dono@acougue.test')");
    }
    void TearDown() override {
        // This class undoes its own change first and then lets the base class take down the rest.
        edoc::GanchosEnvio() = ganchosEnvio;
        EnvioLoteNFe::TearDown();
    }
    fakes::FakeSmtp smtp;
    edoc::GanchosEnvioNFe ganchosEnvio;
};

TEST_F(EnvioComEmail, AfterASendOnlyTheAuthorisedNotesAreMailedSilently) {
    // The rejected note is sent in the same batch as the two good ones, so the mail step has to
    // choose by each note's result and not by the batch's.
    autoridade.roteiro(chave(984003), {.emProcessamento = 0, .cStat = 539, .xMotivo = "Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso"});
    QStringList linhas;
    naTela(kRomaneioEnvio, [&](TF_eDoc_Nativo& p) {
        p.b_SelecionarTodos->Press();
        p.btnEnvia->Press();
        linhas = textosMemoEnvio(linhasMemoEnvio(p));
    });
    EXPECT_EQ(campo(984001, "situacao") + campo(984002, "situacao") + campo(984003, "situacao"), "AAD");
    const auto mails = smtp.mails();
    // Stops here on another number, because both mails are read by index below.
    ASSERT_EQ(mails.size(), 2u);
    // Exactly one recipient per mail, so the address of the other type is excluded without being
    // named.
    for (const auto& m : mails) EXPECT_EQ(m.to, std::vector<std::string>{"<fiscal@acougue.test>"});
    // The attachment carries the note's key as its name, and the mails come in the order of the
    // notes.
    EXPECT_NE(mails[0].data.find(chave(984001) + ".xml"), std::string::npos);
    EXPECT_NE(mails[1].data.find(chave(984002) + ".xml"), std::string::npos);
    for (const char* passo : {"Configurando envio de email...", "Enviando email...", "Recuperando retorno..."})
        EXPECT_FALSE(linhas.contains(QString::fromUtf8(passo))) << linhas.join(u'|').toStdString();
}

// A company of SP sends in the SVC-AN contingency its list offers: the notes go to that server and
// come back authorised in form 6, their keys with the form's digit.
TEST_F(EnvioLoteNFe, InTheSvcAnContingencyTheNotesGoThereAndTakeForm6) {
    // The state decides which contingency the mode list offers. It has to be changed before the
    // panel is made, or SVC-AN would not be found in the list.
    db().exec("UPDATE velmo_fis.empresa SET uf = 'SP' WHERE codigo_empresa = :e", {{"e", kEmpresaEnvio}});
    const std::string svc = chaveNaForma(984001, 6);
    naTela(kRomaneioEnvio, [&](TF_eDoc_Nativo& p) {
        script.Expect("MessageDlg", kPerguntaModoEnvio, int(mrYes));
        script.Expect("MessageDlg", QStringLiteral("Modo de Emissão alterado com sucesso para Contingência SVC-AN\rInforme o Motivo da Contingência."),
                      int(mrOk));
        p.comboModo->Choose(p.comboModo->Items().indexOf(QStringLiteral("SVC-AN")));
        p.ComboBoxMotivoContingencia->Choose(0);
        p.btnEnvia->Press();
    });
    for (long long n : {984001, 984002, 984003}) EXPECT_EQ(campo(n, "situacao") + campo(n, "forma_emissao"), "A6") << n;
    EXPECT_EQ(chave(984001), svc);
    EXPECT_EQ(enviadas().count(svc), 1u);
    // Counted so that the loop cannot pass without having checked a single request.
    int autorizacoes = 0;
    for (const auto& r : autoridade.requisicoes())
        if (r.servico.find("Autorizacao") != std::string::npos) {
            ++autorizacoes;
            EXPECT_EQ(r.servidor, "SVC-AN") << r.servico;
        }
    EXPECT_GT(autorizacoes, 0);
}

// Each text of the NF-e mode list of a company's state, chosen as the clerk chooses it (the
// question answered, a motive picked in a contingency), is the form the ticked note is stored and
// sent in: the digit of its key and of the sent note, and the server it goes to.
TEST_F(EnvioLoteNFe, EachTextOfTheModeListIsTheFormTheNoteIsSentIn) {
    const struct {
        const char* uf;
        const char* texto;
        const char* aviso;
        int forma;
        const char* servidor;
    } casos[] = {
        {"PR", "Normal", "Modo de Emissão alterado com sucesso para Normal", 1, "PR"},
        {"PR", "SVC-RS", "Modo de Emissão alterado com sucesso para Contingência SVC-RS\rInforme o Motivo da Contingência.", 7, "SVC-RS"},
        {"PR", "EPEC", "Modo de Emissão alterado com sucesso para Contingência EPEC\rInforme o Motivo da Contingência.", 4, "PR"},
        {"SP", "SVC-AN", "Modo de Emissão alterado com sucesso para Contingência SVC-AN\rInforme o Motivo da Contingência.", 6, "SVC-AN"},
        {"SP", "EPEC", "Modo de Emissão alterado com sucesso para Contingência EPEC\rInforme o Motivo da Contingência.", 4, "SP"},
    };
    // Each case takes the next row, because the note of the case before is authorised and could
    // not be sent again.
    int linha = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + c.texto);
        db().exec("UPDATE velmo_fis.empresa SET uf = :u WHERE codigo_empresa = :e", {{"u", QString::fromLatin1(c.uf)}, {"e", kEmpresaEnvio}});
        // The requests of all cases stay in one list, so this case looks only at what was added
        // after this point.
        const size_t antes = autoridade.requisicoes().size();
        long long nota = 0;
        std::string esperada;
        QString motivo;
        naTela(kLoteDe51, [&](TF_eDoc_Nativo& p) {
            // A text the list does not offer gives -1, and choosing that would test nothing.
            const int item = p.comboModo->Items().indexOf(QString::fromLatin1(c.texto));
            ASSERT_GE(item, 0) << p.comboModo->Items().join(u',').toStdString();
            script.Expect("MessageDlg", kPerguntaModoEnvio, int(mrYes));
            script.Expect("MessageDlg", QString::fromUtf8(c.aviso), int(mrOk));
            p.comboModo->Choose(item);
            if (c.forma != 1) {
                p.ComboBoxMotivoContingencia->Choose(0);
                // Taken from the list as shown, so the stored motive is compared with what the
                // user picked. In the normal mode it stays empty, and the column has to be empty
                // as well.
                motivo = p.ComboBoxMotivoContingencia->Text();
            }
            marcaSo(p, {linha});
            // The number comes from the row itself and not from a sum, so the case holds even if
            // the grid is ordered differently.
            nota = p.DBTVRomaneio->ViewValue(linha, QStringLiteral("ID_NOTA_FISCAL")).toLongLong();
            // Must be worked out before the send, which writes the new key over the one this
            // starts from.
            esperada = chaveNaForma(nota, c.forma);
            p.btnEnvia->Press();
        });
        ++linha;
        ASSERT_GT(nota, 0);
        EXPECT_EQ(campo(nota, "situacao") + campo(nota, "forma_emissao"), "A" + QString::number(c.forma));
        EXPECT_EQ(chave(nota), esperada);
        EXPECT_EQ(campo(nota, "justificativa_contingencia"), motivo);
        int enviadasAgora = 0;
        const auto& reqs = autoridade.requisicoes();
        // An EPEC registration goes through another service and is passed over here, so those
        // cases also have to show exactly one batch.
        for (size_t i = antes; i < reqs.size(); ++i) {
            if (reqs[i].servico != "NFeAutorizacao4") continue;
            const size_t pos = reqs[i].mensagem.find("Id=\"NFe" + esperada);
            ASSERT_NE(pos, std::string::npos) << reqs[i].mensagem;
            ++enviadasAgora;
            EXPECT_EQ(reqs[i].servidor, c.servidor);
            // Both searches start at the note. Equal positions mean that the first tpEmis after it
            // already holds the expected form; if it held another, the second search would find a
            // later place or none.
            EXPECT_EQ(reqs[i].mensagem.find("<tpEmis>", pos), reqs[i].mensagem.find("<tpEmis>" + std::to_string(c.forma) + "</tpEmis>", pos));
        }
        EXPECT_EQ(enviadasAgora, 1);
    }
}

// Cancelling authorised NF-e and CT-e on the in-process panel against the fake authority, and
// printing and previewing its documents (the kit's print jobs and opened files recorded, service
// notes from the fake document server), on a clone of the demo (the cancellation commits), with
// the notes of envio_notas.sql authorised.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Cancelamento.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_eDoc_Nativo_Impressao.h"
#include "fixtures/CaTeste.h"
#include "fixtures/DocumentosFiscais.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/FakeServidorEdoc.h"
#include "fixtures/PdfTexto.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_eDocNFeCancelamento.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/os/Shell.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"

using namespace platform::ui;
using edoc::CancelamentoEDoc;
using edoc::F_eDoc_Nativo;
using edoc::TF_eDoc_Nativo;
using platform::db::Query;
using platform::fiscal::TspdNFe;

namespace {

// The same company is written as a plain 3 in many SQL strings below and sits inside the document
// keys, so changing this constant alone would split the test data between two companies.
constexpr int kEmpresaCanc = 3;
// The panel opened on this romaneio lists its three notes in ascending order, and the tests lean
// on that: grid row 0 is taken as 984001, row 1 as 984002 and row 2 as 984003.
constexpr long long kRomaneioCanc = 984001;  // notes 984001-984003
const QString kPerguntaNFe = QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?");
const QString kJustificativa = QStringLiteral("Cancelamento por erro de digitação do pedido");

// Turns the panel's coloured progress text into plain strings, one for each text block, so a test
// can compare colour and wording together: a green line reading "ok" becomes "verde: ok". A colour
// outside red, green and black comes out as "outra" instead of being dropped.
QStringList memoCanc(TF_eDoc_Nativo& p) {
    QStringList out;
    for (QTextBlock b = p.RichProgresso->document()->begin(); b.isValid(); b = b.next()) {
        // The colour is read from the first fragment only. An empty block has no fragment to
        // dereference, hence the test against end(), and it counts as black. Text that was given
        // no colour also reads black, because that is the colour of a default brush.
        const QColor c = b.begin() != b.end() ? b.begin().fragment().charFormat().foreground().color() : QColor(Qt::black);
        const char* nome = c == QColor(255, 0, 0) ? "vermelho" : c == QColor(0, 128, 0) ? "verde" : c == QColor(Qt::black) ? "preto" : "outra";
        out << QString::fromLatin1(nome) + QStringLiteral(": ") + b.text();
    }
    return out;
}

// A CT-e key of company 3 (PR) numbered `n`, with its check digit.
QString chaveCTe(int n) {
    // The 43 digits before the check digit: state, year and month, CNPJ, model 57 and series 001
    // in the fixed prefix, then the number in 9 places, the emission type 1 and an 8-place code,
    // which reuses the number. For 8402 the tail is 000008402, 1, 00008402.
    const QString k43 = QStringLiteral("4126124567891200015557001") + QString::number(n).rightJustified(9, u'0') + u'1' +
                        QString::number(n).rightJustified(8, u'0');
    // Modulus 11 from the rightmost digit, with weights running 2 to 9 and starting over. For 8402
    // the sum is 599, which leaves 5, so the digit is 11 - 5 = 6. For 8401 the sum is 594, which
    // leaves 0; remainders 0 and 1 give the digit 0, since 11 and 10 would not fit in one place.
    int peso = 2, soma = 0;
    for (qsizetype i = k43.size() - 1; i >= 0; --i) {
        soma += k43[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return k43 + QString::number(resto < 2 ? 0 : 11 - resto);
}

}  // namespace

// Base fixture of the cancellation, CT-e and printing tests. SetUp authorises three notes, points
// the fiscal layer at the fake authority and registers the native panel's parts. Tests then either
// drive the modal panel through naTela or take it without showing it through painel. Much of what
// SetUp touches is global to the process (hooks, environment, exception handler), so whatever is
// added there needs its counterpart in TearDown.
class CancelamentoNFe : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/envio_notas.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Loaded as one transaction, so a failing statement in the script leaves none of its rows
        // behind.
        adminSql(("BEGIN;" + f.readAll() + ";COMMIT;").toStdString());
        // Gives the notes what a cancellation starts from: situation "A" and a 15-digit protocol.
        // The number is padded to ten places after the prefix, so 984001 gets 141260000984001.
        adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A', numero_protocolo = '14126' || lpad(CAST(id_nota_fiscal AS text), 10, '0'), "
                 "data_autorizacao = TIMESTAMP '2026-12-15 09:10:00' WHERE id_nota_fiscal BETWEEN 984001 AND 984003");
        // The notes were authorised before the fake started.
        autoridade.notasAnteriores(true);
        qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
        qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
        // Copied before the Registra calls below, because TearDown assigns these copies back.
        // Taken after them, the copies would already hold the native registrations and would carry
        // them into the next test.
        ganchos = edoc::Ganchos();
        ganchosEnvio = edoc::GanchosEnvio();
        edoc::RegistraEDocNativo();
        edoc::RegistraEnvioNFeNativo();
        edoc::RegistraCancelamentoNativo();
        edoc::RegistraImpressaoNativo();
        invoicing::RegistraCancelamentoEDoc();
        antesErro = Application::Instance().OnException;
        // Exceptions that reach the application's handler are collected rather than shown, and
        // TearDown fails the test if the list is not empty. A refusal expected by a test must
        // therefore arrive as a dialog or a memo line, not as an exception escaping from a button.
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
        const auto& c = fakes::certificadoEmpresaTeste();
        db().exec("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s WHERE codigo_empresa = :e",
                  {{"c", QString::fromStdString(c.pkcs12)}, {"s", QString::fromStdString(c.senha)}, {"e", kEmpresaCanc}});
        // The directory lies outside the cloned database, so files written by an earlier test
        // would otherwise still be there.
        QDir(TspdNFe().GetDiretorioXmlDestinatario()).removeRecursively();
    }
    void TearDown() override {
        // The interface is released first, then the panel if the global pointer still holds one,
        // and only after that are the hooks put back, so the panel is not torn down with other
        // hooks in place.
        referencia.reset();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        edoc::Ganchos() = ganchos;
        edoc::GanchosEnvio() = ganchosEnvio;
        billing::RegistraEDocInterface({});
        Application::Instance().OnException = antesErro;
        qunsetenv("VELMO_FISCAL_AUTORIDADE");
        qunsetenv("VELMO_CA_FILE");
        // Checked here so that it also covers the derived fixtures, which end through this same
        // TearDown.
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        BibliotecaClonada::TearDown();
    }
    // Opens the panel on the romaneio and runs `tela` while it is showing. The callback has to be
    // scripted before gerenciarRomaneio, since that call is modal and comes back only once the
    // form is closed. A failed ASSERT inside `tela` leaves just `tela`, so the Close after it
    // still runs and the modal call can return.
    void naTela(const std::function<void(TF_eDoc_Nativo&)>& tela) {
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{kRomaneioCanc});
        // Without this flag a panel that failed to open would let the test pass, because the
        // expectations inside `tela` would simply not run.
        bool vista = false;
        script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
            vista = true;
            auto& p = static_cast<TF_eDoc_Nativo&>(f);
            tela(p);
            p.Close();
        });
        referencia = edoc::CreateEDocInterface(kEmpresaCanc);
        F_eDoc_Nativo->gerenciarRomaneio();
        EXPECT_TRUE(vista);
    }
    // The panel without its modal loop, for tests that call the cancellation classes or hooks
    // directly. CreateEDocInterface fills the global F_eDoc_Nativo, and the returned interface is
    // kept in `referencia` until TearDown.
    TF_eDoc_Nativo& painel() {
        referencia = edoc::CreateEDocInterface(kEmpresaCanc);
        return *F_eDoc_Nativo;
    }
    // Unticks the whole grid first, so the ticked rows are exactly `linhas` whatever the panel
    // opened with. An empty list therefore means that no note is selected. The numbers are row
    // positions in the romaneio grid, not note ids.
    static void marcaSo(TF_eDoc_Nativo& p, const std::vector<int>& linhas) {
        p.b_DesmarcarTodos->Press();
        for (int l : linhas) p.DBTVRomaneio->SetChecked(l, QStringLiteral("SEL"), true);
    }
    // The dialog confirmed with the justification.
    void confirmaDialogo(const QString& justificativa = kJustificativa) {
        // Only queues the answers, so it must be called before btnCancela is pressed: the press
        // runs straight through the question and the dialog, and does not return in between for
        // the test to react.
        script.Expect("MessageDlg", kPerguntaNFe, int(mrYes));
        script.ExpectModal("F_eDocNFeCancelamento", [justificativa](Form& f) {
            auto& d = static_cast<invoicing::TF_eDocNFeCancelamento&>(f);
            d.MemoJustificativaCancelamento->SetText(justificativa);
            d.B_OK->Press();
        });
    }
    // Reads one column of a note as text. The column name is spliced into the statement because a
    // name cannot be bound as a parameter; the note id is bound. A NULL comes back as an empty
    // string, which is what the isEmpty checks on dates and protocols rely on.
    QString campo(long long nota, const char* coluna) {
        return db().scalar(QStringLiteral("SELECT CAST(%1 AS text) FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :n").arg(QString::fromLatin1(coluna)),
                           {{"n", nota}})
            .toString();
    }
    std::string chave(long long nota) { return campo(nota, "chave_acesso").toStdString(); }
    // Counts the event requests recorded since the test began, not since the last call. A test
    // that loops over cases has to allow for those of earlier rounds.
    int eventos() {
        int n = 0;
        for (const auto& r : autoridade.requisicoes())
            if (r.servico == "NFeRecepcaoEvento4") ++n;
        return n;
    }

    // The note's order, its open receivable title and a box distributed to its item, as billing left
    // them; with `liquidado` the title is settled.
    void notaFaturada(bool liquidado) {
        // Must stay one adminSql call: canc_pedido is dropped at the commit, so sent as separate
        // transactions it would be gone before its UPDATE. The order is a copy of the demo's 9452
        // under a new number, which satisfies the table's columns without naming them. The title
        // gets a value of 459 and is either received in full with a settlement date or not
        // received at all.
        adminSql("CREATE TEMP TABLE canc_pedido ON COMMIT DROP AS SELECT * FROM velmo_ven.pedido WHERE sequencial_pedido = 9452;"
                 "UPDATE canc_pedido SET sequencial_pedido = 984001, numero_pedido = 984001, situacao = 'F';"
                 "INSERT INTO velmo_ven.pedido SELECT * FROM canc_pedido;"
                 "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (9840011, 984001, 984001);"
                 "UPDATE velmo_mat.nota_saida SET sequencial_pedido = 984001 WHERE id_nota_fiscal = 984001;"
                 "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, valor_recebido, data_baixa, codigo_empresa) "
                 "VALUES (984011, '984001-1', 459, " + std::string(liquidado ? "459, TIMESTAMP '2026-12-16 10:00:00'" : "0, NULL") + ", 3);"
                 "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (984011, 984001);"
                 "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, distribuido, "
                 "id_item_saida_produto) VALUES (984011, 9840011, 984001, 10, 1, 9840011)");
    }

    // GoogleTest builds a new fixture object for each test, so the fake starts with an empty
    // request log and no scripted answers.
    fakes::FakeAutoridade autoridade;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    edoc::GanchosPainelNativo ganchos;
    edoc::GanchosEnvioNFe ganchosEnvio;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

TEST_F(CancelamentoNFe, AnAuthorisedNoteIsProcessingDuringTheEventAndCancelledWhenTheAuthorityConfirms) {
    // A connection of its own sees only what the panel's session has committed, which is the point
    // of the test. Reading through db() could also show changes still pending in the panel's own
    // transaction.
    PGconn* outra = PQconnectdb(sessaoClone.c_str());
    ASSERT_EQ(PQstatus(outra), CONNECTION_OK);
    QStringList vistas;
    QStringList memo;
    naTela([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0, 1});
        confirmaDialogo();
        const auto ligacao = QObject::connect(p.RichProgresso, &QPlainTextEdit::textChanged, [&] {
            // The memo changes many times in a run. This line is the one moment of interest: the
            // note has been marked and its event sent, but the answer has not been dealt with. It
            // comes up once for each note, hence the two entries expected in `vistas`.
            if (!p.RichProgresso->toPlainText().endsWith(QLatin1String("Recebendo Retorno..."))) return;
            // Gives one "situation/date" per note, with "-" for a missing date, in id order, so a
            // snapshot such as "P/- A/-" reads as 984001 followed by 984002.
            PGresult* r = PQexec(outra, "SELECT situacao || '/' || COALESCE(CAST(data_cancelamento_banco AS text), '-') FROM velmo_nfe.nota_fiscal "
                                        "WHERE id_nota_fiscal IN (984001, 984002) ORDER BY id_nota_fiscal");
            QStringList l;
            for (int i = 0; i < PQntuples(r); ++i) l << QString::fromUtf8(PQgetvalue(r, i, 0));
            vistas << l.join(u' ');
            PQclear(r);
        });
        p.btnCancela->Press();
        // The handler uses `outra`, which is closed right after the panel. Left connected, a later
        // change to the memo would send a query over a finished connection.
        QObject::disconnect(ligacao);
        memo = memoCanc(p);
        EXPECT_TRUE(p.btnCancela->isEnabled());
    });
    PQfinish(outra);
    // A second station saw each note "P" while its event was out, its database step not yet committed.
    ASSERT_EQ(vistas.size(), 2);
    // During the first event, 984001 already shows the committed "P" with no database cancellation
    // date, and 984002 is still untouched: the notes go one at a time, and the mark is committed
    // apart from the cancellation itself.
    EXPECT_EQ(vistas[0], "P/- A/-");
    // During the second event the first note is already finished for other stations: "C" with its
    // date. Each note is committed on its own, so trouble with a later one cannot undo it.
    EXPECT_TRUE(vistas[1].startsWith(QLatin1String("C/"))) << vistas[1].toStdString();
    EXPECT_TRUE(vistas[1].endsWith(QLatin1String(" P/-"))) << vistas[1].toStdString();
    for (long long n : {984001, 984002}) {
        EXPECT_EQ(campo(n, "situacao"), "C") << n;
        EXPECT_EQ(campo(n, "numero_protocolo_cancelamento").size(), 15) << n;
        EXPECT_FALSE(campo(n, "data_cancelamento").isEmpty()) << n;
        EXPECT_FALSE(campo(n, "data_cancelamento_banco").isEmpty()) << n;
        EXPECT_EQ(campo(n, "justificativa_cancelamento"), kJustificativa) << n;
        // The kit's "-caneve.xml": the processed event.
        EXPECT_TRUE(campo(n, "xml_cancelamento").contains(QLatin1String("<procEventoNFe"))) << n;
    }
    // The third note was not ticked and keeps its situation.
    EXPECT_EQ(campo(984003, "situacao"), "A");
    EXPECT_EQ(eventos(), 2);
    // ASSERT rather than EXPECT, because last() on an empty list is not allowed.
    ASSERT_GE(memo.size(), 2);
    EXPECT_TRUE(memo.contains(QStringLiteral("preto: Configurando Cancelamento..."))) << memo.join(u'|').toStdString();
    EXPECT_TRUE(memo.last().startsWith(QLatin1String("verde: "))) << memo.join(u'|').toStdString();
    // The justification travelled in the event.
    bool comJustificativa = false;
    // Searches the messages the fake received, which shows that the typed text reached the event
    // and not only the database column.
    for (const auto& r : autoridade.requisicoes())
        if (r.servico == "NFeRecepcaoEvento4" && QString::fromStdString(r.mensagem).contains(kJustificativa)) comJustificativa = true;
    EXPECT_TRUE(comJustificativa);
}

TEST_F(CancelamentoNFe, ARefusedEventRollsTheDatabaseCancellationBackAndLeavesTheNoteInProcessing) {
    // Scripts the answer 580 for this note's key; a note without a script gets the fake's usual
    // confirmation.
    autoridade.roteiroEvento(chave(984001), 580);
    QStringList memo;
    naTela([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0});
        confirmaDialogo();
        p.btnCancela->Press();
        memo = memoCanc(p);
    });
    // The "P" was committed before the event went out, so it outlives the rollback. The database
    // cancellation was still open in its transaction, which is why the date and the justification
    // are empty again. From "P" the note can still be resolved later, as the test of
    // SetarNFeCancelada shows.
    EXPECT_EQ(campo(984001, "situacao"), "P");
    EXPECT_TRUE(campo(984001, "data_cancelamento_banco").isEmpty());
    EXPECT_TRUE(campo(984001, "justificativa_cancelamento").isEmpty());
    EXPECT_TRUE(campo(984001, "numero_protocolo_cancelamento").isEmpty());
    ASSERT_GE(memo.size(), 2);
    // The line before the last ends in a colon and a blank, with nothing after it; the refusal
    // itself follows as a separate line, in red.
    EXPECT_TRUE(memo[memo.size() - 2].endsWith(QLatin1String(": "))) << memo.join(u'|').toStdString();
    EXPECT_TRUE(memo.last().startsWith(QLatin1String("vermelho: Rejei"))) << memo.join(u'|').toStdString();
}

// Cancelled at the authority, the note is cancelled on the invoicing side in the same run: its
// outgoing note, its title, the box distributed to it and its order, read back from the tables.
TEST_F(CancelamentoNFe, ANoteCancelledAtTheAuthorityTakesItsOutgoingNoteTitleBoxAndOrderBack) {
    // Billed with an open title, the case in which the invoicing side lets the note go.
    notaFaturada(false);
    naTela([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0});
        confirmaDialogo();
        p.btnCancela->Press();
    });
    EXPECT_EQ(campo(984001, "situacao"), "C");
    EXPECT_EQ(db().scalar("SELECT situacao FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 984001").toString(), "C");
    // The title and its link to the note are deleted, not marked as cancelled, so the rows are
    // counted. The box below is kept: its row loses the distribution mark and the link to the
    // outgoing item, which reads "0/-".
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 984011").toLongLong(), 0);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 984001").toLongLong(), 0);
    EXPECT_EQ(db().scalar("SELECT distribuido || '/' || COALESCE(CAST(id_item_saida_produto AS text), '-') FROM velmo_ven.item_pedido_lote "
                          "WHERE id_item_pedido_lote = 984011").toString(), "0/-");
    EXPECT_EQ(db().scalar("SELECT situacao FROM velmo_ven.pedido WHERE sequencial_pedido = 984001").toString(), "C");
    EXPECT_EQ(eventos(), 1);
}

// A settled title refuses the cancellation before the event is asked for: the note stays
// authorised, its outgoing note and title as they were, and the memo says why.
TEST_F(CancelamentoNFe, ASettledTitleRefusesTheCancellationBeforeTheEventAndLeavesTheNoteAuthorised) {
    notaFaturada(true);
    QStringList memo;
    naTela([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0});
        confirmaDialogo();
        // Queued after the question and the dialog, because the settled title is only discovered
        // once the clerk has confirmed the cancellation.
        script.Expect("MessageDlg", QStringLiteral("Ocorreu um erro durante o cancelamento da NFe."), int(mrOk));
        p.btnCancela->Press();
        memo = memoCanc(p);
    });
    // "A" and not "P": the refusal also leaves no processing mark behind, so the note does not
    // need resolving afterwards.
    EXPECT_EQ(campo(984001, "situacao"), "A");
    EXPECT_TRUE(campo(984001, "data_cancelamento_banco").isEmpty());
    EXPECT_NE(db().scalar("SELECT COALESCE(situacao, ' ') FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 984001").toString(), "C");
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 984001").toLongLong(), 1);
    EXPECT_EQ(db().scalar("SELECT situacao FROM velmo_ven.pedido WHERE sequencial_pedido = 984001").toString(), "F");
    EXPECT_EQ(eventos(), 0);
    EXPECT_TRUE(memo.contains(QStringLiteral("vermelho: A nota 984001 possui título já liquidado e não pode ser cancelada!")))
        << memo.join(u'|').toStdString();
}

// A note denied at the authority leaves the invoicing side as a cancelled one does, its outgoing
// note read "R" (denied).
TEST_F(CancelamentoNFe, ADeniedNoteIsDeniedOnTheInvoicingSideWithItsTitleAndBoxBack) {
    notaFaturada(false);
    // Runs the database procedure directly, with neither panel nor dialog, so what is checked is
    // the database's own handling of a denied note.
    db().exec("CALL velmo_nfe.pkg_nota_fiscal__denegar_nfe_facade(984001)", {});
    EXPECT_EQ(campo(984001, "situacao"), "G");
    EXPECT_EQ(db().scalar("SELECT situacao FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 984001").toString(), "R");
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 984011").toLongLong(), 0);
    EXPECT_EQ(db().scalar("SELECT distribuido FROM velmo_ven.item_pedido_lote WHERE id_item_pedido_lote = 984011").toInt(), 0);
}

TEST_F(CancelamentoNFe, RefusalsBeforeTheDialog) {
    // One refused selection. `sql` changes the notes before the panel opens and may be empty;
    // `linhas` are the rows to tick; `prepara`, when given, sets state on the open panel after the
    // ticking. `mensagem` is the whole text of the single dialog expected.
    struct Caso {
        const char* nome;
        const char* sql;
        std::vector<int> linhas;
        std::function<void(TF_eDoc_Nativo&)> prepara;
        QString mensagem;
    };
    // In the first case row 1 is authorised and row 2 is not. One unfit note stops the whole run,
    // and the message names only that note, 984003.
    const std::vector<Caso> casos = {
        {"nota em digitação", "UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 984003", {1, 2}, {},
         QStringLiteral("Não é permitido o cancelamento da(s) nota(s) 984003 pois somente é permitido o cancelamento de notas fiscais "
                        "Autorizadas! ")},
        {"SCAN fora do modo 3", "UPDATE velmo_nfe.nota_fiscal SET forma_emissao = 3 WHERE id_nota_fiscal = 984002", {1}, {},
         QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida em Contigência "
                        "SCAN ")},
        {"apuração SIGSIF fechada", "", {0}, [](TF_eDoc_Nativo& p) { p.V_ValidaSigSifApuracaoFechamentoAbate = true; },
         QStringLiteral("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso seja necessário "
                        "reabra a apuração.!")},
        {"guia de recolhimento", "", {0}, [](TF_eDoc_Nativo& p) { p.V_ExistGuiaRecolhimento = true; },
         QStringLiteral("Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de Recolhimento de "
                        "ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir com o cancelamento.")},
        {"nenhuma nota", "", {}, {}, QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.sql) adminSql(c.sql);
        // The panel is opened again for each case, after the SQL, so that its grid is loaded with
        // the changed notes.
        naTela([&](TF_eDoc_Nativo& p) {
            marcaSo(p, c.linhas);
            if (c.prepara) c.prepara(p);
            script.Expect("MessageDlg", c.mensagem, int(mrOk));
            // The count before the press lets the check below prove that exactly one dialog came
            // up. A second one would mean that the run went on to the question or to the
            // justification.
            const size_t antes = script.shown.size();
            p.btnCancela->Press();
            ASSERT_EQ(script.shown.size(), antes + 1);
            EXPECT_EQ(script.shown.back().text, c.mensagem);
            // Cleared while the panel is still at hand, so that the flags of one case cannot
            // decide the outcome of the next.
            p.V_ValidaSigSifApuracaoFechamentoAbate = p.V_ExistGuiaRecolhimento = false;
        });
        EXPECT_EQ(eventos(), 0);
        // Undoes the case's SQL. Without it the note left in typing by the first case would also
        // block the later ones.
        adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A', forma_emissao = 1 WHERE id_nota_fiscal BETWEEN 984001 AND 984003");
    }
    EXPECT_EQ(db().scalar("SELECT string_agg(situacao, '' ORDER BY id_nota_fiscal) FROM velmo_nfe.nota_fiscal "
                          "WHERE id_nota_fiscal BETWEEN 984001 AND 984003").toString(),
              "AAA");
}

TEST_F(CancelamentoNFe, ANoteUnderAReturnOccurrenceIsToldOfAndSkippedWhileTheOtherIsCancelled) {
    // The occurrence knows an order, not a note. The note is caught because its outgoing note
    // points to order 9452, the one named in the occurrence inserted below.
    adminSql("UPDATE velmo_mat.nota_saida SET sequencial_pedido = 9452 WHERE id_nota_fiscal = 984001");
    adminSql("INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, codigo_empresa) "
             "VALUES (984001, 9452, 3)");
    const QString numero = QString::number(db().scalar("SELECT numero_documento FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 984001").toLongLong());
    // The text shows the document number filled to eight places, so 984001 reads 00984001. The
    // carriage return is part of the text and is compared too.
    const QString aviso = QStringLiteral("Nota fiscal [") + numero.rightJustified(8, u'0') + QStringLiteral("] \rcontem Ocorrencia de Devolução não podendo ser cancelada!");
    naTela([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0, 1});
        script.Expect("MessageDlg", aviso, int(mrOk));
        confirmaDialogo();
        p.btnCancela->Press();
    });
    bool avisado = false;
    for (const auto& d : script.shown)
        if (d.text == aviso) avisado = d.icon == QLatin1String("information");
    EXPECT_TRUE(avisado);
    EXPECT_EQ(campo(984001, "situacao"), "A");
    EXPECT_EQ(campo(984002, "situacao"), "C");
    EXPECT_EQ(eventos(), 1);
}

TEST_F(CancelamentoNFe, AnAnswer135TheGeneralReaderCannotReadIsTakenFromTheEventsInfEvento) {
    // The answer carries two status codes: 128 for the batch outside and 135 for the event inside
    // infEvento. Only the inner one tells that the cancellation was registered, and the protocol
    // and the date stand beside it.
    const QString evento = QStringLiteral(
        "<retEnvEvento><idLote>1</idLote><cStat>128</cStat><retEvento versao=\"1.00\"><infEvento><cStat>135</cStat>"
        "<xMotivo>Evento registrado e vinculado a NF-e</xMotivo><chNFe>41261245678912000155550010009840011000840019</chNFe>"
        "<dhRegEvento>2026-12-18T10:15:30-03:00</dhRegEvento><nProt>141260000000777</nProt></infEvento></retEvento></retEnvEvento>");
    // Two ways for the general reader to fail: text that is not well-formed XML, and nothing at
    // all. Both must end in the same values from the event.
    for (const QString& consulta : {QStringLiteral("Serviço indisponível <b>"), QString()}) {
        const TRetornoManager r = edoc::leRetornoCancelamentoNFe(consulta, evento);
        EXPECT_EQ(r.protocoloCancelamento, "141260000000777");
        EXPECT_EQ(edoc::SefazStatusLetter(r.situacao), "C");
        // The local time is kept as written and the -03:00 offset dropped:
        // 2026-12-18T10:15:30-03:00 becomes 18/12/2026 10:15:30, the form that SetarNFeCancelada
        // takes.
        EXPECT_EQ(r.dataCancelamento, "18/12/2026 10:15:30");
        EXPECT_EQ(r.descricaoSituacao, "Evento registrado e vinculado a NF-e");
    }
    // Without a registered event the reader's own failure stands.
    EXPECT_THROW(edoc::leRetornoCancelamentoNFe(QStringLiteral("Serviço indisponível <b>"), QStringLiteral("<retEnvEvento><cStat>580</cStat></retEnvEvento>")),
                 rtl::Exception);
}

TEST_F(CancelamentoNFe, TheDatabaseStepTakesTheStoredJustificationAndTranslatesThePackagesRefusal) {
    auto& p = painel();
    struct Caso {
        const char* nome;
        const char* armazenada;
        QString esperada;
    };
    long long nota = 984001;
    // Covers the order in which a justification is chosen when the typed one is blank: first the
    // text stored on the note, then the fixed default. Each case uses the next note, because the
    // database step changes the one it is given.
    for (const Caso& c : {Caso{"justificativa gravada", "Justificativa gravada da nota fiscal", QStringLiteral("Justificativa gravada da nota fiscal")},
                          Caso{"sem justificativa", nullptr, QStringLiteral("Erro na Digitação da Nota Fiscal")}}) {
        SCOPED_TRACE(c.nome);
        // A default QVariant binds NULL, which differs from storing an empty text.
        db().exec("UPDATE velmo_nfe.nota_fiscal SET justificativa_cancelamento = :j WHERE id_nota_fiscal = :n",
                  {{"j", c.armazenada ? QVariant(QString::fromUtf8(c.armazenada)) : QVariant()}, {"n", nota}});
        CancelamentoEDoc canc(p);
        // Blanks only, so the test also shows that spaces do not count as a typed justification.
        canc.vJustificativaCancelamento = QStringLiteral("   ");
        canc.cancelarNFeBanco(nota, QDateTime(QDate(2026, 12, 18), QTime(10, 0)));
        EXPECT_EQ(campo(nota, "justificativa_cancelamento"), c.esperada);
        // The date given by the caller is stored as it is, not replaced by the database's clock.
        EXPECT_EQ(campo(nota, "data_cancelamento_banco"), "2026-12-18 10:00:00");
        ++nota;
    }
    db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 984003");
    // Caught by hand rather than with EXPECT_THROW because the message matters: it must be the
    // readable sentence, not the raw database error. ADD_FAILURE covers the path on which nothing
    // is thrown.
    try {
        CancelamentoEDoc(p).cancelarNFeBanco(984003, QDateTime::currentDateTime());
        ADD_FAILURE() << "a note in typing was cancelled";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(ExceptionMessage(e), QStringLiteral("A nota fiscal não pode ser cancelada: somente uma nota autorizada (ou em processamento de "
                                                      "cancelamento) pode ser cancelada."));
    }
}

TEST_F(CancelamentoNFe, AResolveThatFindsTheNoteCancelledRunsTheLostDatabaseStepFirst) {
    auto& p = painel();
    // Both notes are left as an interrupted run leaves them, marked "P". What tells them apart is
    // data_cancelamento_banco, which the update below sets for 984002 only.
    db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal IN (984001, 984002)");
    // 984002's database step committed with the authority's confirmation; 984001's was lost.
    db().exec("UPDATE velmo_nfe.nota_fiscal SET justificativa_cancelamento = 'Justificativa do cancelamento anterior', "
              "data_cancelamento_banco = TIMESTAMP '2026-12-17 08:00:00' WHERE id_nota_fiscal = 984002");
    for (long long n : {984001, 984002}) {
        TRetornoManager r;
        r.id_documento = n;
        r.situacao = QStringLiteral("C");
        r.protocoloCancelamento = QStringLiteral("141260000000888");
        r.dataCancelamento = QStringLiteral("18/12/2026 10:15:30");
        // Goes through the hook, the way the sending side reaches the cancellation code; the hook
        // was filled by the registrations in SetUp.
        edoc::GanchosEnvio().SetarNFeCancelada(p, r);
        EXPECT_EQ(campo(n, "situacao"), "C") << n;
        EXPECT_EQ(campo(n, "numero_protocolo_cancelamento"), "141260000000888") << n;
        EXPECT_EQ(campo(n, "data_cancelamento"), "2026-12-18 10:15:30") << n;
    }
    // The authority's answer carries no justification and the note has none stored, so the step
    // made up for here falls back to the default text.
    EXPECT_EQ(campo(984001, "justificativa_cancelamento"), "Erro na Digitação da Nota Fiscal");
    EXPECT_FALSE(campo(984001, "data_cancelamento_banco").isEmpty());
    // The old date and text are still there, so a step that was already committed is not run a
    // second time; only the authority's protocol and date were added.
    EXPECT_EQ(campo(984002, "data_cancelamento_banco"), "2026-12-17 08:00:00");
    EXPECT_EQ(campo(984002, "justificativa_cancelamento"), "Justificativa do cancelamento anterior");
}

TEST_F(CancelamentoNFe, AnNFCeCancelsItsCouponAndThroughTheConsumerComponentWithoutProcessingMark) {
    // Rebuilds the key with model 65, the NFC-e, where an NF-e has 55. The check digit has to be
    // computed again over the changed 43 digits, and the database's own function does that.
    adminSql("UPDATE velmo_nfe.nota_fiscal SET chave_acesso = k || velmo_mat.digito_chave_nfe(k) "
             "FROM (SELECT '4126124567891200015565001' || lpad('984003', 9, '0') || '1' || lpad('84003', 8, '0') AS k) x "
             "WHERE id_nota_fiscal = 984003");
    adminSql("INSERT INTO velmo_pdv.cupom (id_cupom) VALUES (984003)");
    // The coupon is reached through the outgoing note, so without this link the cancellation would
    // have no coupon to cancel.
    adminSql("UPDATE velmo_mat.nota_saida SET id_cupom = 984003 WHERE id_nota_fiscal = 984003");
    auto& p = painel();
    CancelamentoEDoc canc(p);
    // Takes the place of the dialog: these two fields hold the confirmation and the justification,
    // after which cancelarNFe can run without the panel being shown.
    canc.vCancelar = true;
    canc.vJustificativaCancelamento = kJustificativa;
    canc.cancelarNFe(984003);
    EXPECT_EQ(campo(984003, "situacao"), "C");
    // The note's own database step is not the coupon's.
    EXPECT_TRUE(campo(984003, "data_cancelamento_banco").isEmpty());
    // Joins the three columns into one value. In SQL a NULL operand makes the whole concatenation
    // NULL, so a missing reason or situation would fail the comparison as well.
    EXPECT_EQ(db().scalar("SELECT situacao || '|' || motivo_cancelamento || '|' || CAST(data_cancelamento IS NOT NULL AS text) "
                          "FROM velmo_pdv.cupom WHERE id_cupom = 984003")
                  .toString(),
              QStringLiteral("C|") + kJustificativa + QStringLiteral("|true"));
    bool peloConsumidor = false;
    for (const auto& r : autoridade.requisicoes())
        if (r.servico == "NFeRecepcaoEvento4") peloConsumidor = r.documento == "nfce";
    EXPECT_TRUE(peloConsumidor);
}

// ---- CT-e ---------------------------------------------------------------------------------------

class CancelamentoCTe : public CancelamentoNFe {
protected:
    void SetUp() override {
        CancelamentoNFe::SetUp();
        // The demo's pending endorsement cancellations are settled: the cases count their own.
        adminSql("UPDATE velmo_fis.cte_seguro SET situacao_averbacao = 'C' WHERE situacao_averbacao = 'P' "
                 "AND id_cte IN (SELECT id_cte FROM velmo_fis.cte WHERE situacao = 'C')");
        // Two categories that differ in documento_emitido_fora_sistema. The second stands for CT-e
        // issued elsewhere, which are cancelled here without an event to the authority.
        adminSql("INSERT INTO velmo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual, documento_emitido_fora_sistema) "
                 "VALUES (98401, 'Própria', 0, 0), (98402, 'Emitida fora', 0, 1)");
        adminSql("INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (98401, 3)");
        // Creates CT-e 98401 to 98405, numbered 8401 to 8405, authorised and closed. Only the
        // fifth is in the category issued outside the system. The protocol prefix has 11 digits,
        // so a four-digit number fills it up to 15.
        for (int n : {1, 2, 3, 4, 5}) {
            adminSql(QStringLiteral("INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, situacao, fechado, numero_documento, serie, tipo_cte, "
                                    "forma_emissao, id_categoria_cte, chave_acesso, numero_protocolo, especie) VALUES (%1, 98401, 3, 'A', 1, %2, '1', 0, 1, %3, "
                                    "'%4', '14126000000%5', 'CTE')")
                         .arg(98400 + n)
                         .arg(8400 + n)
                         .arg(n == 5 ? 98402 : 98401)
                         .arg(chaveCTe(8400 + n))
                         .arg(QString::number(8400 + n))
                         .toStdString());
        }
    }
    QString campoCTe(long long id, const char* coluna) {
        return db().scalar(QStringLiteral("SELECT CAST(%1 AS text) FROM velmo_fis.cte WHERE id_cte = :n").arg(QString::fromLatin1(coluna)), {{"n", id}})
            .toString();
    }
    // The CT-e tab on one CT-e, ticked and cancelled as the clerk does it: "Cancela", the
    // question, the dialog with the justification; `depois` scripts what the run says next.
    void cancelaNaAba(long long id, const std::function<void()>& depois = {}) {
        // The CT-e tab takes its selection from list 15, where the romaneio view uses 14. The list
        // is emptied first, since this helper runs several times in one test.
        velmo::LimpaClausulaIn(15);
        velmo::InsereClausulaInNumeros(15, QList<long long>{id});
        auto& p = painel();
        script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
            auto& q = static_cast<TF_eDoc_Nativo&>(f);
            Grid& g = *q.cxGridDBTCTeAvulso;
            // A fatal check, because the next step ticks row 0 without looking at which CT-e it
            // is.
            ASSERT_EQ(g.ViewRowCount(), 1);
            g.SetChecked(0, QStringLiteral("SEL"), true);
            script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"), int(mrYes));
            script.ExpectModal("F_eDocNFeCancelamento", [](Form& d) {
                auto& c = static_cast<invoicing::TF_eDocNFeCancelamento&>(d);
                c.MemoJustificativaCancelamento->SetText(kJustificativa);
                c.B_OK->Press();
            });
            // Queued last, since whatever the run reports comes after the question and the dialog
            // have been answered.
            if (depois) depois();
            q.btnCancela->Press();
            // Confirms that each scripted dialog really came up. For the refusals this also proves
            // that the question and the justification were asked before the refusal.
            EXPECT_TRUE(script.Done());
            q.Close();
        });
        p.gerenciarCTe();
    }
};

TEST_F(CancelamentoCTe, TheAuthoritysAnswerDecidesWhetherTheCancellationIsStored) {
    // An open title of each of the first and the refused CT-e: the cancelled one's goes with it.
    adminSql("INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, codigo_empresa) "
             "VALUES (984021, '8401-1', 100, 3), (984023, '8403-1', 100, 3);"
             "INSERT INTO velmo_fis.cte_titulo_receber (id_cte_titulo_receber, sequencial_titulo_receber, id_cte) "
             "VALUES (984021, 984021, 98401), (984023, 984023, 98403)");
    // The two scripted keys take the paths that differ from the usual confirmation: 101 for 98402
    // and 221 for 98403.
    autoridade.roteiroEvento(chaveCTe(8402).toStdString(), 101);
    autoridade.roteiroEvento(chaveCTe(8403).toStdString(), 221);
    struct Caso {
        long long id;
        const char* situacao;
        bool protocolo;
        int erros;  // the error dialog of a refused code
    };
    // 98401 is confirmed and gets a protocol. 98402, answered with 101, is stored as cancelled but
    // without one. 98403 is refused and stays "P" after an error dialog. 98405 belongs to the
    // category issued outside and becomes "C" with no protocol.
    for (const Caso& c : {Caso{98401, "C", true, 0}, Caso{98402, "C", false, 0}, Caso{98403, "P", false, 1}, Caso{98405, "C", false, 0}}) {
        SCOPED_TRACE(c.id);
        cancelaNaAba(c.id, [&] {
            if (c.erros) script.Expect("MessageDlg", QStringLiteral("Ocorreu um erro durante o cancelamento da CTe."), int(mrOk));
        });
        EXPECT_EQ(campoCTe(c.id, "situacao"), c.situacao);
        EXPECT_EQ(!campoCTe(c.id, "numero_protocolo_cancelamento").isEmpty(), c.protocolo);
        // Both sides are booleans: the database cancellation date must be empty exactly when the
        // CT-e did not end as "C".
        EXPECT_EQ(campoCTe(c.id, "data_cancelamento_banco").isEmpty(), std::string(c.situacao) != "C");
        if (std::string(c.situacao) == "C") EXPECT_EQ(campoCTe(c.id, "justificativa_cancelamento"), kJustificativa);
    }
    // The CT-e issued outside the system had no event.
    int eventos = 0;
    for (const auto& r : autoridade.requisicoes())
        if (r.servico == "CTeRecepcaoEventoV4") ++eventos;
    // One event each for 98401, 98402 and 98403.
    EXPECT_EQ(eventos, 3);
    EXPECT_TRUE(campoCTe(98401, "xml_cancelamento").contains(QLatin1String("retEventoCTe")));
    // The title of 98401 was deleted with its CT-e; 984023, which belongs to the refused 98403, is
    // the one left.
    EXPECT_EQ(db().scalar("SELECT string_agg(CAST(sequencial_titulo_receber AS text), ' ' ORDER BY 1) FROM velmo_fin.titulo_receber "
                          "WHERE sequencial_titulo_receber IN (984021, 984023)").toString(),
              QStringLiteral("984023"));
}

TEST_F(CancelamentoCTe, ReceivedTitlesAndAnActiveManifestRefuseTheCTe) {
    // Only 40 of the 100 have been received: a partly received title is enough to refuse the
    // cancellation.
    adminSql("INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, valor_recebido, codigo_empresa) "
             "VALUES (984001, '984001', 100, 40, 3)");
    adminSql("INSERT INTO velmo_fis.cte_titulo_receber (id_cte_titulo_receber, sequencial_titulo_receber, id_cte) VALUES (984001, 984001, 98401)");
    // The manifest is in situation "A" and carries 98402, so the two CT-e are refused for
    // different reasons.
    adminSql("INSERT INTO velmo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, situacao) VALUES (984001, 3, 1, '1', 'A')");
    adminSql("INSERT INTO velmo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte) VALUES (984001, 984001, 98402)");
    struct Caso {
        long long id;
        QString mensagem;
    };
    for (const Caso& c : {Caso{98401, QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa "
                                                     "do Titulo se quiser continuar o Cancelamento!\"\"!")},
                          Caso{98402, QStringLiteral("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação "
                                                     "\"Autorizado\"!")}}) {
        cancelaNaAba(c.id, [&] { script.Expect("MessageDlg", c.mensagem, int(mrOk)); });
        EXPECT_EQ(script.shown.back().text, c.mensagem);
        // Still "A" and not "P", so the refusal comes before the CT-e is marked as in processing.
        EXPECT_EQ(campoCTe(c.id, "situacao"), "A");
    }
    // No cancellation event reached the authority (the panel asked only for its status).
    for (const auto& r : autoridade.requisicoes()) EXPECT_NE(r.servico, "CTeRecepcaoEventoV4");
}

// ---- printing and preview -------------------------------------------------------------------------

class ImpressaoNFe : public CancelamentoNFe {
protected:
    void SetUp() override {
        CancelamentoNFe::SetUp();
        // Both notes get the same authorised document, because printing and preview build the
        // DANFE from the stored XML.
        db().exec("UPDATE velmo_nfe.nota_fiscal SET arquivo_nfe = :x WHERE id_nota_fiscal IN (984001, 984002)",
                  {{"x", fakes::documentoAutorizado(QStringLiteral("nfe_3_itens"))}});
        // The third note goes back to typing, without a protocol: the one that printing has to
        // leave out.
        db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'D', numero_protocolo = NULL WHERE id_nota_fiscal = 984003");
        salvo = platform::os::launcher();
        // Replaces the process launcher with a recorder, so no program is started. It answers
        // true, so the caller goes on as if the launch had worked. With "lp" the last argument is
        // the file to print, and it is also kept by itself in `impressos`.
        platform::os::launcher() = [this](const QString& programa, const QStringList& args) {
            chamadas << programa + u' ' + args.join(u' ');
            if (programa == QLatin1String("lp")) impressos << args.last();
            return true;
        };
    }
    void TearDown() override {
        // The launcher is global to the process and its replacement captures this fixture, so it
        // has to be put back before the fixture goes away.
        platform::os::launcher() = salvo;
        CancelamentoNFe::TearDown();
    }
    platform::os::Launcher salvo;
    QStringList chamadas, impressos;
};

TEST_F(ImpressaoNFe, TwoAuthorisedNotesPrintThroughTheKitAndTheTypedOneIsNamed) {
    const QString texto = QStringLiteral("Os Documentos 984003 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!\r"
                                         "OS outros Documentos Selecionados foram impressos!");
    naTela([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0, 1, 2});
        script.Expect("MessageDlg", texto, int(mrOk));
        p.btnImprime->Press();
        EXPECT_TRUE(p.btnImprime->isEnabled());
    });
    EXPECT_EQ(script.shown.back().text, texto);
    // Without PDF printing each note is a print job of its own, so two authorised notes give two
    // "lp" calls.
    EXPECT_EQ(impressos.size(), 2) << chamadas.join(u'|').toStdString();
}

TEST_F(ImpressaoNFe, PdfPrintingMergesTheNotesIntoOneFileForThePrintingProgram) {
    // This parameter switches from one job per note to a single merged file, and with it the
    // closing message changes.
    db().exec("UPDATE velmo_ven.parametros SET imprime_documento_pdf = 1 WHERE codigo_empresa = 3");
    naTela([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0, 1, 2});
        script.Expect("MessageDlg", QStringLiteral("Documentos impressos na impressora padrão!"), int(mrOk));
        p.btnImprime->Press();
    });
    // Fatal because the lines below read impressos[0].
    ASSERT_EQ(impressos.size(), 1) << chamadas.join(u'|').toStdString();
    const QFileInfo junto(impressos[0]);
    EXPECT_TRUE(junto.fileName().startsWith(QLatin1String("Danfe"))) << impressos[0].toStdString();
    // Two DANFE of one page each.
    EXPECT_EQ(testpdf::textoDoPdf(impressos[0]).count(u'\f'), 2);
    // The typed note waits for the conference report.
    EXPECT_EQ(db().scalar("SELECT string_agg(CAST(numero AS text), ',') FROM velmo.clausula_in WHERE chave = 5").toString(), "984003");
}

TEST_F(ImpressaoNFe, MergedFilesOfOneSecondKeepTheirOwnNames) {
    // The name is built from the clock down to the second, so the clock is fixed to make both
    // calls fall within the same second.
    rtl::SetNowFixed(QDateTime(QDate(2026, 12, 18), QTime(10, 15, 30)));
    const QString primeiro = edoc::NomeArquivoJuncao(QStringLiteral("Danfe"));
    EXPECT_EQ(primeiro, "Danfe18122026101530.pdf");
    // The file has to exist: the second name is told apart by what is already in the temporary
    // directory, not by a counter of earlier calls. Without this file the second call would return
    // the first name again.
    QFile f(velmo::RetornaDiretorioTemp() + primeiro);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString segundo = edoc::NomeArquivoJuncao(QStringLiteral("Danfe"));
    EXPECT_EQ(segundo, "Danfe18122026101530-2.pdf");
    QFile::remove(velmo::RetornaDiretorioTemp() + primeiro);
    // The fixed time is global and would otherwise still apply to the tests that follow.
    rtl::ResetNow();
}

TEST_F(ImpressaoNFe, PreviewOpensTheMergedDanfeAndRefusesACancelledNoteWithoutStamp) {
    naTela([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0, 1});
        p.btnPreview->Press();
    });
    // Two notes but a single launch: they are merged into one file, which the system's viewer
    // opens.
    ASSERT_EQ(chamadas.size(), 1) << chamadas.join(u'|').toStdString();
    EXPECT_TRUE(chamadas[0].startsWith(QLatin1String("xdg-open "))) << chamadas[0].toStdString();
    EXPECT_TRUE(chamadas[0].contains(QLatin1String("/Danfe"))) << chamadas[0].toStdString();

    // Emptied so that the last check can tell that the refused preview started no program.
    chamadas.clear();
    db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 984001");
    // With the cancellation stamp switched off, a cancelled note must not be shown, as its DANFE
    // would carry nothing to set it apart from a valid one.
    db().exec("UPDATE velmo_ven.parametros SET nfe_tarja_cancelada = 0 WHERE codigo_empresa = 3");
    const QString recusa = QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!");
    naTela([&](TF_eDoc_Nativo& p) {
        marcaSo(p, {0});
        script.Expect("MessageDlg", recusa, int(mrOk));
        p.btnPreview->Press();
        EXPECT_TRUE(p.btnPreview->isEnabled());
    });
    EXPECT_EQ(script.shown.back().text, recusa);
    EXPECT_TRUE(chamadas.isEmpty()) << chamadas.join(u'|').toStdString();
}

TEST_F(ImpressaoNFe, TheServiceNotesPdfComesFromTheDocumentServerOnly) {
    const fakes::FakeServidorEdoc::Login login{"45678912000155", "GRUPO1", "faturamento", "s3nh@&x"};
    fakes::FakeServidorEdoc servidor(login);
    adminSql("UPDATE velmo_nfe.parametros SET edoc_grupo = 'GRUPO1', edoc_usuario = 'faturamento', edoc_senha = 's3nh@&x' WHERE codigo_empresa = 3");
    // The company's number is stored with punctuation while the login has digits only, so the
    // request must reduce it to digits for the server to accept it.
    adminSql("UPDATE velmo_fis.empresa SET cgc = '45.678.912/0001-55' WHERE codigo_empresa = 3");
    // An accent, a space and an ampersand in the city name put the URL encoding to the test.
    adminSql("UPDATE velmo_fin.cidade SET descricao = 'SÃO JOSÉ & CIA' WHERE id_cidade = (SELECT codigo_cidade FROM velmo_fis.empresa WHERE codigo_empresa = 3)");
    const std::string pdf = "%PDF-1.4 nota de servico";
    servidor.arquivo("/arquivos/nfse/984001.pdf", pdf);
    std::string resposta;
    // The handler captures `resposta` by reference, so one registration serves the whole test:
    // assigning the string in the loop changes what the server answers next.
    servidor.caminho("GET", "/VoruzizEROVad/nfse/imprime", [&](const fakes::FakeServidorEdoc::Pedido&) {
        return fakes::FakeServidorEdoc::Resposta{200, resposta};
    });
    struct Caso {
        const char* nome;
        std::string resposta;
        const char* senha;
        QString erro;  // empty: downloaded
    };
    // The server answers with an address and the client then fetches it. The second case names a
    // host other than the server itself. The third has a login that the server turns down, so no
    // address is received.
    const std::vector<Caso> casos = {
        {"baixado do servidor", servidor.base() + "/arquivos/nfse/984001.pdf", "s3nh@&x", {}},
        {"endereço de outro servidor", "http://192.0.2.10/arquivos/nfse/984001.pdf", "s3nh@&x", QStringLiteral("fora do seu endereço")},
        {"outro login", servidor.base() + "/arquivos/nfse/984001.pdf", "errada", QStringLiteral("recusou o pedido (HTTP 403)")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        resposta = c.resposta;
        // Clears the recorded requests, so that the first request and the count below belong to
        // this case alone.
        servidor.limpa();
        adminSql(std::string("UPDATE velmo_nfe.parametros SET edoc_senha = '") + c.senha + "' WHERE codigo_empresa = 3");
        // A file left by the previous case would make the check for its existence meaningless.
        QFile::remove(velmo::RetornaDiretorioTemp() + QStringLiteral("984001.pdf"));
        naTela([&](TF_eDoc_Nativo& p) {
            p.ServerURL = QString::fromStdString(servidor.base());
            // `q` is a reference into `nota`, which therefore has to stay in scope for as long as
            // the row is read.
            platform::db::Sql nota(QStringLiteral("SELECT numero_documento, serie, chave_acesso FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 984001"));
            Query& q = nota.Open();
            try {
                const QString arquivo = edoc::ImpressaoEDoc(p).baixarPdfNFSe(q);
                EXPECT_TRUE(c.erro.isEmpty());
                QFile f(arquivo);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                EXPECT_EQ(f.readAll().toStdString(), pdf);
            } catch (const rtl::Exception& e) {
                // One handler serves both kinds of case: an exception is right only if the case
                // names an error and the message contains it. The opposite slip, a download that
                // should have failed, is caught by the check inside the try block.
                EXPECT_TRUE(!c.erro.isEmpty() && ExceptionMessage(e).contains(c.erro)) << ExceptionMessage(e).toStdString();
            }
        });
        const auto pedidos = servidor.pedidos();
        // Fatal because pedidos[0] is read next; that first request is the one asking for the
        // print address.
        ASSERT_FALSE(pedidos.empty());
        const auto& pedido = pedidos[0];
        EXPECT_EQ(pedido.parametro("NomeCidade"), "SÃO JOSÉ & CIA");
        EXPECT_EQ(pedido.parametro("NumRPS"), "984001");
        EXPECT_EQ(pedido.parametro("url"), "1");
        // `alvo` is the raw request target. An ampersand left unescaped there would end the
        // parameter and cut the city's name short, so the decoded value above and the raw form
        // here are both checked.
        EXPECT_EQ(pedido.alvo.find("& CIA"), std::string::npos) << pedido.alvo;
        // Only the server's own address is fetched.
        EXPECT_EQ(pedidos.size(), c.erro.isEmpty() ? 2u : 1u);
        // The file is there only after a successful download, so a refused case leaves nothing in
        // the temporary directory that could pass for the note.
        EXPECT_EQ(QFile::exists(velmo::RetornaDiretorioTemp() + QStringLiteral("984001.pdf")), c.erro.isEmpty());
    }
}

TEST_F(CancelamentoCTe, TheCancelButtonOnTheCTeTabCancelsTheTickedCTeAndTicksThemAgain) {
    auto& p = painel();
    velmo::LimpaClausulaIn(15);
    // Two CT-e are listed and one is ticked, which shows that the button acts on the ticks and not
    // on the whole list.
    velmo::InsereClausulaInNumeros(15, QList<long long>{98401, 98402});
    QStringList memo;
    script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
        auto& q = static_cast<TF_eDoc_Nativo&>(f);
        Grid& g = *q.cxGridDBTCTeAvulso;
        // Ticked by document number rather than by position, so the test does not depend on the
        // grid's order.
        for (int r = 0; r < g.ViewRowCount(); ++r) g.SetChecked(r, QStringLiteral("SEL"), g.ViewText(r, QStringLiteral("NUMERO_DOCUMENTO")) == "8401");
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"), int(mrYes));
        script.ExpectModal("F_eDocNFeCancelamento", [](Form& d) {
            auto& c = static_cast<invoicing::TF_eDocNFeCancelamento&>(d);
            c.MemoJustificativaCancelamento->SetText(kJustificativa);
            c.B_OK->Press();
        });
        q.btnCancela->Press();
        memo = memoCanc(q);
        QStringList marcas;
        // Read after the run, while the panel is still open: the cancelled CT-e must show its tick
        // again, so the clerk does not lose the selection.
        for (int r = 0; r < g.ViewRowCount(); ++r) marcas << g.ViewText(r, QStringLiteral("NUMERO_DOCUMENTO")) + u'=' + g.ViewText(r, QStringLiteral("SEL"));
        EXPECT_TRUE(marcas.contains(QStringLiteral("8401=1"))) << marcas.join(u',').toStdString();
        EXPECT_TRUE(q.btnCancela->isEnabled());
        q.Close();
    });
    // Modal: the scripted block above runs inside this call, so the checks below see the finished
    // cancellation.
    p.gerenciarCTe();
    EXPECT_EQ(campoCTe(98401, "situacao"), "C");
    EXPECT_EQ(campoCTe(98402, "situacao"), "A");
    EXPECT_EQ(campoCTe(98401, "justificativa_cancelamento"), kJustificativa);
    EXPECT_TRUE(memo.last().startsWith(QLatin1String("verde: "))) << memo.join(u'|').toStdString();
}

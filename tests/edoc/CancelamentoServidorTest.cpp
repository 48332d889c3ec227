// Cancelling on the document-server panel against the fake server on 127.0.0.1, on a clone of
// the demo (the cancellation commits), with the notes of envio_notas.sql made authorised: the
// dialog's answers, the selection checks, the database cancellation committed only when the
// server reports the note cancelled, and the CT-e side.
#include <gtest/gtest.h>

#include <QLayout>
#include <libpq-fe.h>

#include <QApplication>
#include <QFile>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>
#include <string>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/NFSeTeste.h"
#include "edoc/U_eDoc_NFSe.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_PassosAposEnvio.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDocServidor_Cancelamento.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_eDocNFeCancelamento.h"
#include "edoc/acoes/U_eDoc_Nativo_PassosEnvio.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "fixtures/Aba.h"

using namespace platform::ui;
using edoc::CancelamentoServidor;
using edoc::F_eDoc;
using edoc::TF_eDoc;
using fakes::FakeServidorEdoc;

namespace {

// SetUp moves load 984001, its outgoing notes and its fiscal notes to this company and writes the
// fake server's port in this company's parameters row. The panel is opened with the same number,
// so these must stay equal or the panel would look for its port and its notes under another
// company.
constexpr int kEmpresaLoginCanc = 2;  // the server login of the demo
// The text carries "&" and "=" on purpose: sent raw in a form body it would end at "Cliente
// desistiu " and leave "CNPJ=1" as a parameter of its own. At 35 characters it also lies inside
// the dialog's range of 15 to 255.
const QString kJustificativa = QStringLiteral("Cliente desistiu & CNPJ=1 da compra");
// Used where the run ends on an exception. A text given to script.Expect may be a part of the
// message shown, as the tests below do with the return occurrence and the CT-e error, so a test
// that needs the exact wording compares script.shown as well.
const QString kErroNFe = QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho no campo "
                                        "\"Progresso\" !");

// Gives one string per text block of the progress box, in order. A contains() or count() on the
// result therefore compares whole lines, not fragments of them.
QStringList linhasMemoCanc(TF_eDoc& p) {
    QStringList out;
    for (QTextBlock b = p.RichProgresso->document()->begin(); b.isValid(); b = b.next()) out << b.text();
    return out;
}

}  // namespace

// Fixture for the runs on the panel. The tests change the data through adminSql, read it through
// db(), and script the fake server's answer per document; referencia holds the open panel, and
// erros gathers what reached the application's exception handler.
class CancelamentoServidorTeste : public billingtest::BibliotecaClonada {
protected:
    // The order matters: the clone has to exist before any SQL, the notes before their access keys
    // are read for the fake server, and the port has to be in the parameters before a panel loads
    // them.
    void SetUp() override {
        BibliotecaClonada::SetUp();
        QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/envio_notas.sql"));
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs on a clone
        // without its notes.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The explicit transaction makes the script apply whole or not at all.
        adminSql(("BEGIN;" + f.readAll() + ";COMMIT;").toStdString());
        adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal BETWEEN 984001 AND 984003");
        // Load 984001 is billed by the company that issues through the server, as its billing
        // screen opens it.
        adminSql("UPDATE velmo_ven.romaneio SET codigo_empresa = 2 WHERE sequencial_romaneio = 984001");
        adminSql("UPDATE velmo_mat.nota_saida SET codigo_empresa = 2 WHERE sequencial_romaneio = 984001");
        adminSql("UPDATE velmo_nfe.nota_fiscal SET codigo_empresa = 2 WHERE id_nota_fiscal BETWEEN 984001 AND 984003");
        // Every call of the database cancellation, counted apart from the run's transactions.
        adminSql("CREATE TABLE public.chamadas_cancelar_nfe (id_nota_fiscal numeric);"
                 "CREATE FUNCTION public.conta_cancelar_nfe() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                 "INSERT INTO public.chamadas_cancelar_nfe VALUES (NEW.id_nota_fiscal); RETURN NEW; END $$;"
                 "CREATE TRIGGER tr_conta_cancelar_nfe BEFORE UPDATE OF data_cancelamento_banco ON velmo_nfe.nota_fiscal "
                 "FOR EACH ROW EXECUTE FUNCTION public.conta_cancelar_nfe();"
                 "GRANT ALL ON public.chamadas_cancelar_nfe TO PUBLIC");
        servidor = std::make_unique<FakeServidorEdoc>(FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
        servidor->recusaComExcecao();
        servidor->servicoNFe();
        servidor->servicoCancelamento();
        // The fake server finds a document by the access key the request carries. An empty
        // definition stands for a note whose cancellation is accepted, which is what a test gets
        // unless it calls roteiro or defines the document again.
        for (long long id : {984001, 984002, 984003}) servidor->defineDocumento(chave(id).toStdString(), {});
        // The port is asked of the running fake server, so it cannot be part of the SQL script; a
        // panel opened before this update would read the old one.
        db().exec("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = :e", {{"p", servidor->porta()}, {"e", kEmpresaLoginCanc}});
        invoicing::RegistraCancelamentoEDoc();
        // The handler in place is kept for TearDown. An exception that ends in the application's
        // handler does not reach the test by itself, so it is gathered in erros and fails the test
        // at the end.
        antesErro = Application::Instance().OnException;
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
    }
    // The panel goes first, while the fake server and the clone still exist. The exception handler
    // is put back before the fixture ends because the one installed by SetUp captures this object.
    // The base class comes last, after everything here that may still use the database.
    void TearDown() override {
        referencia.reset();
        if (F_eDoc.Assigned()) F_eDoc->Free();
        billing::RegistraEDocInterface({});
        Application::Instance().OnException = antesErro;
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        BibliotecaClonada::TearDown();
    }
    // Builds the panel without showing it and loads its parameters by hand, for the tests that
    // script the window themselves or call the cancellation class directly. Creating the interface
    // also sets the global F_eDoc, which is what is returned; referencia keeps the interface alive
    // meanwhile.
    TF_eDoc& painel() {
        referencia = edoc::CreateEDocInterface(kEmpresaLoginCanc);
        TF_eDoc& p = *F_eDoc;
        p.vCodigoEmpresa = kEmpresaLoginCanc;
        p.carregarParametrosEdoc(QVariant());
        return p;
    }
    // The panel on the load (984001 unless told), opened as the billing screen opens it; the clerk
    // ticks the given notes and drive runs while it shows.
    void naCarga(const QList<long long>& marcadas, const std::function<void(TF_eDoc&)>& drive, long long romaneio = 984001) {
        // Released before the next creation: in a plain assignment the new interface would be
        // built while the old one still existed, and both work on the same global F_eDoc. This
        // lets one test call naCarga several times.
        referencia.reset();
        referencia = edoc::CreateEDocInterface(kEmpresaLoginCanc);
        ASSERT_TRUE(referencia);
        // List 14 carries the load to the panel. It is cleared first so that a load left by an
        // earlier call in the same test is not shown as well.
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{romaneio});
        // The checks in drive run only if the window really opens. Without this flag a panel that
        // never showed would pass with none of them made.
        bool visto = false;
        script.ExpectModal("F_eDoc", [&](Form& f) {
            // Closes the panel however the block is left. A failing ASSERT inside drive returns
            // from drive alone, and without the close the modal call below would go on waiting.
            rtl::ScopeExit fecha{[&f] { f.Close(); }};
            auto& p = static_cast<TF_eDoc&>(f);
            visto = true;
            EXPECT_EQ(p.pcDocumentos->ActivePage(), p.TabSheetRomaneio);
            marca(p, marcadas);
            drive(p);
        });
        // The scripted block runs inside this call, while the panel is modal; what follows it sees
        // the panel already closed.
        referencia->gerenciarRomaneio();
        EXPECT_TRUE(visto);
    }
    // Unticks the whole list first because the panel can open with notes already ticked, such as
    // one in typing. Rows are found by the note's number, not by position; a number that is not in
    // the list is passed over silently.
    void marca(TF_eDoc& p, const QList<long long>& notas) {
        p.b_DesmarcarTodos->Press();
        for (int r = 0; r < p.DBTVRomaneio->ViewRowCount(); ++r)
            if (notas.contains(p.DBTVRomaneio->ViewValue(r, QStringLiteral("ID_NOTA_FISCAL")).toLongLong()))
                p.DBTVRomaneio->SetChecked(r, QStringLiteral("SEL"), true);
    }
    // The clerk presses "Cancelar" on the ticked notes, says yes and answers the dialog.
    void cancela(TF_eDoc& p, const QString& justificativa = kJustificativa) {
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), int(mrYes));
        confirma(justificativa);
        p.btnCancela->Press();
    }
    platform::db::Query& seleciona(TF_eDoc& p, const QList<long long>& notas) {
        velmo::LimpaClausulaIn(1);
        velmo::InsereClausulaInNumeros(1, notas);
        p.Q_NFeSelecionada->Close();
        p.Q_NFeSelecionada->Open();
        return *p.Q_NFeSelecionada;
    }
    // The dialog answered with the justification and OK.
    void confirma(const QString& justificativa = kJustificativa) {
        script.ExpectModal("F_eDocCancelamento", [justificativa](Form& f) {
            auto& d = static_cast<edoc::TF_eDocCancelamento&>(f);
            // Without the documents grid the dialog is as tall as its fields and buttons: no
            // empty band between them.
            if (d.pnlDocumentosItensLeitor->isHidden())
                EXPECT_LE(d.Panel_Client->height(), d.Panel_Client->layout()->sizeHint().height());
            d.MemoJustificativaCancelamento->SetText(justificativa);
            // B_Sair is the button captioned "&OK": it confirms. The one that leaves without
            // confirming is SpeedButton3.
            d.B_Sair->Click();
        });
    }
    // Reads one column of a note as text, so that numbers, dates and flags can be compared with
    // strings. A NULL comes back as an empty string. The column name is pasted into the SQL
    // because a name cannot be a bound parameter; the note's number is bound.
    QString campo(long long id, const char* coluna) {
        return db().scalar(QStringLiteral("SELECT CAST(%1 AS text) FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :n").arg(QString::fromLatin1(coluna)),
                           {{"n", id}})
            .toString();
    }
    QString chave(long long id) { return campo(id, "chave_acesso"); }
    // The row is written by the trigger inside the transaction that updates the note, so a
    // rollback takes it away too. A count of 1 thus means one committed update of the column, and
    // 0 means none committed, even if one was tried.
    long long chamadas(long long id) {
        return db().scalar("SELECT count(*) FROM public.chamadas_cancelar_nfe WHERE id_nota_fiscal = :n", {{"n", id}}).toLongLong();
    }
    // Copies the requests made to exactly this path, in the order in which the fake server holds
    // them. The tests rely on that order when they take the first element as the first note's
    // request.
    std::vector<FakeServidorEdoc::Pedido> pedidosA(const std::string& caminho) {
        std::vector<FakeServidorEdoc::Pedido> out;
        for (const auto& p : servidor->pedidos())
            if (p.caminho == caminho) out.push_back(p);
        return out;
    }
    // Notes 984001 and 984002 of two orders shipped by the reader, the company requiring a closed
    // reception.
    void duasNotasDoLeitor() {
        adminSql("UPDATE velmo_ven.parametros SET exige_recepcao_cancelamento = 1 WHERE codigo_empresa = 2");
        adminSql("UPDATE velmo_mat.nota_saida SET sequencial_pedido = CASE id_nota_fiscal WHEN 984001 THEN 9452 ELSE 9453 END "
                 "WHERE id_nota_fiscal IN (984001, 984002)");
        // Items shipped in mode "L" are what makes the dialog treat a note as a reader note. Each
        // note has its own order, so values taken from the wrong row of the grid would show. Note
        // 984003 is left alone and serves as the note without reader items.
        adminSql("UPDATE velmo_ven.item_pedido SET modo_embarque = 'L' WHERE sequencial_pedido IN (9452, 9453)");
    }
    // Changes only the scripted answer and keeps the rest of the document as it was, because
    // defineDocumento replaces the whole entry.
    void roteiro(long long id, FakeServidorEdoc::RespostaCancelamento r) {
        auto d = servidor->documento(chave(id).toStdString());
        d.resposta = r;
        servidor->defineDocumento(chave(id).toStdString(), d);
    }

    // Declared before referencia, so that it is destroyed after it: members go in reverse order.
    std::unique_ptr<FakeServidorEdoc> servidor;
    // Owns the interface through which the panel is opened. It is reset explicitly in TearDown and
    // before each reopening instead of being left to the destructor.
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

// One run over two notes, the first accepted and the second refused. A refusal is not an
// exception: the run expects no error box, and each note ends by its own answer.
TEST_F(CancelamentoServidorTeste, TheServersAnswerDecidesWhetherTheNoteIsCancelled) {
    roteiro(984002, FakeServidorEdoc::RespostaCancelamento::Recusa);
    // What other sessions see while the server is asked: the note in processing, committed, and
    // none of the database cancellation yet.
    QStringList vistoDeFora;
    // This runs while the panel is waiting for its answer. It reads through the admin connection,
    // a session of its own, which sees committed data only; the run's own connection would also
    // show what its open transaction has not committed yet.
    servidor->aoCancelar = [&](const FakeServidorEdoc::Pedido& pedido) {
        const std::string chaveNota = pedido.parametro("ChaveNota");
        // The array holds a pointer into chaveNota, which therefore has to stay alive until the
        // query returns.
        const char* valores[] = {chaveNota.c_str()};
        PGresult* r = PQexecParams(admin,
                                   "SELECT situacao || '/' || COALESCE(CAST(data_cancelamento_banco AS text), '-') FROM velmo_nfe.nota_fiscal "
                                   "WHERE chave_acesso = $1",
                                   1, nullptr, valores, nullptr, nullptr, 0);
        // Anything but exactly one row is recorded as "?", so an access key that matches no note
        // fails the comparison below instead of reading a row that is not there. The text is
        // copied before PQclear because the pointer belongs to the result.
        vistoDeFora << QString::fromUtf8(PQntuples(r) == 1 ? PQgetvalue(r, 0, 0) : "?");
        PQclear(r);
    };
    QStringList memo;
    naCarga({984001, 984002}, [&](TF_eDoc& p) {
        cancela(p);
        memo = linhasMemoCanc(p);
    });
    // One entry per request. "P/-" means the situation is already "P" for others while
    // data_cancelamento_banco is still NULL; the mark and the database cancellation are thus
    // committed separately.
    EXPECT_EQ(vistoDeFora, (QStringList{QStringLiteral("P/-"), QStringLiteral("P/-")}));

    // Cancelled at the server: committed, with the server's protocol, date and XML; the
    // database cancellation ran once.
    EXPECT_EQ(campo(984001, "situacao"), QStringLiteral("C"));
    EXPECT_EQ(campo(984001, "numero_protocolo_cancelamento"), QStringLiteral("135260000009001"));
    EXPECT_EQ(campo(984001, "data_cancelamento"), QStringLiteral("2026-12-19 11:30:00"));
    EXPECT_EQ(campo(984001, "xml_cancelamento"), QStringLiteral("<procCancNFe><nProt>135260000009001</nProt></procCancNFe>"));
    EXPECT_EQ(campo(984001, "justificativa_cancelamento"), kJustificativa);
    EXPECT_EQ(campo(984001, "motivo_cancelamento"), QStringLiteral("D"));
    EXPECT_EQ(chamadas(984001), 1);
    // Still authorised at the server: the database half rolled back, the processing mark kept.
    EXPECT_EQ(campo(984002, "situacao"), QStringLiteral("P"));
    EXPECT_TRUE(campo(984002, "data_cancelamento_banco").isEmpty());
    EXPECT_TRUE(campo(984002, "justificativa_cancelamento").isEmpty());
    // No committed update of the column is left for this note, whether the database half was
    // undone or never started.
    EXPECT_EQ(chamadas(984002), 0);
    EXPECT_TRUE(memo.contains(QStringLiteral("Evento registrado e vinculado")));
    EXPECT_TRUE(memo.contains(QStringLiteral("Rejeição: prazo de cancelamento superior")));

    // The typed justification arrived whole, its "&" and "=" encoded: one CNPJ only.
    const auto cancelas = pedidosA("/VoruzizEROVad/nfe/cancela");
    // Fatal on purpose: the lines below index the vector and would read past its end if a request
    // were missing.
    ASSERT_EQ(cancelas.size(), 2u);
    EXPECT_EQ(cancelas[0].parametro("Justificativa"), kJustificativa.toStdString());
    EXPECT_EQ(cancelas[0].parametros.count("CNPJ"), 1u);
    EXPECT_EQ(cancelas[0].parametro("ChaveNota"), chave(984001).toStdString());
}

// The request for the first note fails with an error instead of an answer. Unlike a refusal, this
// stops the run and shows the error box, while the processing mark committed before the request
// stays.
TEST_F(CancelamentoServidorTeste, AFailingRequestRollsBackAndEndsTheRun) {
    roteiro(984001, FakeServidorEdoc::RespostaCancelamento::Excecao);
    naCarga({984001, 984002}, [&](TF_eDoc& p) {
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), int(mrYes));
        confirma();
        script.Expect("MessageDlg", kErroNFe, int(mrOk));
        p.btnCancela->Press();
        EXPECT_TRUE(script.Done());
        // The button has to come back after an error too, or the clerk could not try again without
        // reopening the panel.
        EXPECT_TRUE(p.btnCancela->isEnabled());
    });
    EXPECT_EQ(campo(984001, "situacao"), QStringLiteral("P"));
    EXPECT_TRUE(campo(984001, "data_cancelamento_banco").isEmpty());
    // The rollback also has to close the transaction; one left open on the shared connection would
    // carry the next action's changes with it.
    EXPECT_FALSE(platform::db::Database::byName(QStringLiteral("Data_Base")).inTransaction());
    // The next note was not processed.
    EXPECT_EQ(campo(984002, "situacao"), QStringLiteral("A"));
    EXPECT_EQ(pedidosA("/VoruzizEROVad/nfe/cancela").size(), 1u);
}

// Two notes left in processing by a lost cancellation run, found cancelled at the server by the
// clerk's resolve: each stored cancelled with the server's protocol, date and XML; the database
// cancellation runs only for the note whose run never committed it.
TEST_F(CancelamentoServidorTeste, AResolveStoresTheCancellationAndRunsTheDatabaseHalfOnlyWhenItWasLost) {
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal IN (984001, 984002)");
    // 984002's run committed its database half before the answer was lost.
    adminSql("UPDATE velmo_nfe.nota_fiscal SET data_cancelamento_banco = TIMESTAMP '2026-12-19 11:00:00' WHERE id_nota_fiscal = 984002");
    // The update above names data_cancelamento_banco and so fired the counting trigger for 984002.
    // Emptied here, the table counts just what the resolve does: 1 for 984001 and 0 for 984002.
    adminSql("DELETE FROM public.chamadas_cancelar_nfe");
    // As the library's start-up registers it.
    edoc::RegistraCancelamentoServidor();
    for (long long id : {984001, 984002}) {
        // The fake server now reports both notes as already cancelled, with a protocol and a time
        // that differ from the accepted-cancellation values of the first test. The stored values
        // can therefore have come only from this definition: "19/12/2026 11:45:00" is expected
        // back as 2026-12-19 11:45:00.
        FakeServidorEdoc::DocumentoCancelamento d;
        d.situacao = "CANCELADA";
        d.protocolo = "135260000000777";
        d.data = "19/12/2026 11:45:00";
        servidor->defineDocumento(chave(id).toStdString(), d);
    }
    QStringList memo;
    naCarga({984001, 984002}, [&](TF_eDoc& p) {
        p.btnResolve->Press();
        memo = linhasMemoCanc(p);
    });
    for (long long id : {984001, 984002}) {
        SCOPED_TRACE(id);
        // The progress lines are added to the failure message, since they show how far the resolve
        // went.
        EXPECT_EQ(campo(id, "situacao"), QStringLiteral("C")) << memo.join(u'|').toStdString();
        EXPECT_EQ(campo(id, "numero_protocolo_cancelamento"), QStringLiteral("135260000000777"));
        EXPECT_EQ(campo(id, "data_cancelamento"), QStringLiteral("2026-12-19 11:45:00"));
        EXPECT_EQ(campo(id, "xml_cancelamento"), QStringLiteral("<procCancNFe><nProt>135260000000777</nProt></procCancNFe>"));
    }
    // 984001 had no data_cancelamento_banco, so its database half runs now. 984002 already had one
    // and gets the server's data without a second run.
    EXPECT_EQ(chamadas(984001), 1);
    EXPECT_EQ(chamadas(984002), 0);
    // The resolve asks for the state of the notes; it must not send a cancellation again.
    EXPECT_TRUE(pedidosA("/VoruzizEROVad/nfe/cancela").empty());
}

// Each case prepares the data, opens the panel, presses "Cancelar" and expects the given messages
// in order. Neither the yes/no question nor the justification dialog is queued, because the run
// has to stop before both.
TEST_F(CancelamentoServidorTeste, TheSelectionIsRefusedBeforeAnythingIsTouched) {
    const QString numero2 = campo(984002, "numero_documento");
    adminSql("UPDATE velmo_mat.nota_saida SET sequencial_pedido = 9452 WHERE id_nota_fiscal = 984003");
    // The occurrence belongs to company 3 while the note belongs to company 2, and the note is
    // refused all the same: what ties them is the order, 9452.
    adminSql("INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, codigo_empresa) VALUES (984001, 9452, 3)");
    // The message shows the number padded with zeros to 8 digits: a note numbered 123 would read
    // [00000123].
    const QString ocorrencia = QStringLiteral("Nota fiscal [") + campo(984003, "numero_documento").rightJustified(8, u'0') +
                               QStringLiteral("] \rcontem Ocorrencia de Devolução não podendo ser cancelada!");
    // preparo is the SQL that brings the note into the refused state; "SELECT 1" changes nothing,
    // for the case whose occurrence was inserted above. mensagens holds the complete texts,
    // compared as a whole further down.
    const struct {
        const char* nome;
        QList<long long> notas;
        const char* preparo;
        QStringList mensagens;
    } casos[] = {
        {"one authorised, one typing", {984001, 984002}, "UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 984002",
         {QStringLiteral("Não é permitido o cancelamento da(s) nota(s) ") + numero2 +
          QStringLiteral(" pois somente é permitido o cancelamento de notas fiscais Autorizadas! ")}},
        {"only a note under a return occurrence", {984003}, "SELECT 1", {ocorrencia, QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")}},
        {"a SCAN note outside the SCAN mode", {984001}, "UPDATE velmo_nfe.nota_fiscal SET forma_emissao = 3 WHERE id_nota_fiscal = 984001",
         {QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida em Contigência "
                         "SCAN ")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(c.preparo);
        naCarga(c.notas, [&](TF_eDoc& p) {
            // script.shown keeps growing over the cases, so the messages of this case start at the
            // size it had before the press.
            const size_t antes = script.shown.size();
            for (const QString& m : c.mensagens) script.Expect("MessageDlg", m, int(mrOk));
            p.btnCancela->Press();
            EXPECT_TRUE(p.btnCancela->isEnabled());
            // The exact count catches an extra message as well as a missing one, and guards the
            // indexing on the next line.
            ASSERT_EQ(script.shown.size(), antes + c.mensagens.size());
            for (size_t i = 0; i < size_t(c.mensagens.size()); ++i) EXPECT_EQ(script.shown[antes + i].text, c.mensagens[qsizetype(i)]);
        });
        referencia.reset();
        // Puts the three notes back for the next case. The update leaves data_cancelamento_banco
        // out, so it does not fire the counting trigger and the final count of 0 stays meaningful.
        adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A', forma_emissao = 1 WHERE id_nota_fiscal BETWEEN 984001 AND 984003");
    }
    EXPECT_TRUE(servidor->pedidos().empty() || pedidosA("/VoruzizEROVad/nfe/cancela").empty());
    // Counts all notes, not just the ticked ones.
    EXPECT_EQ(db().scalar("SELECT count(*) FROM public.chamadas_cancelar_nfe").toLongLong(), 0);
}

// The counterpart of the refused selection above: with another note left to cancel, the run goes
// on after the message and does not say that a note has to be selected.
TEST_F(CancelamentoServidorTeste, ANoteUnderAReturnOccurrenceIsLeftOutOfTheRun) {
    adminSql("UPDATE velmo_mat.nota_saida SET sequencial_pedido = 9452 WHERE id_nota_fiscal = 984001");
    adminSql("INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, codigo_empresa) VALUES (984001, 9452, 2)");
    naCarga({984001, 984002}, [&](TF_eDoc& p) {
        // Queued before cancela because the occurrence is reported before the clerk is asked to
        // confirm. The note's part of the message is left out and the remaining text is enough to
        // match.
        script.Expect("MessageDlg", QStringLiteral("contem Ocorrencia de Devolução não podendo ser cancelada!"), int(mrOk));
        cancela(p);
        EXPECT_TRUE(script.Done());
    });
    EXPECT_EQ(campo(984001, "situacao"), QStringLiteral("A"));
    EXPECT_EQ(chamadas(984001), 0);
    EXPECT_EQ(campo(984002, "situacao"), QStringLiteral("C"));
}

// The server fails the mode reading when the panel opens on the load: the panel shows the failure
// and, without control of the process, cancels nothing.
TEST_F(CancelamentoServidorTeste, APanelWithoutServerControlCancelsNothing) {
    servidor->caminho("GET", "/VoruzizEROVad/nfe/modo", [](const FakeServidorEdoc::Pedido& pd) {
        // The same path also serves the certificate's expiry date. That query gets a normal
        // answer, so the failure is limited to the reading of the mode.
        if (pd.alvo.find("GETVENCIMENTOCERTIFICADO") != std::string::npos) return FakeServidorEdoc::Resposta{200, "31/12/2027 23:59:59"};
        return FakeServidorEdoc::Resposta{500, "Falha interna", "text/plain"};
    });
    naCarga({984001}, [&](TF_eDoc& p) {
        EXPECT_TRUE(p.pnlStatusComunicacaoManager->isVisible());
        // The sole message queued: with the control missing, the button must not get as far as the
        // question or the justification dialog.
        script.Expect("MessageDlg",
                      QStringLiteral("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle."), int(mrOk));
        p.btnCancela->Click();
        EXPECT_TRUE(script.Done());
    });
    EXPECT_EQ(campo(984001, "situacao"), QStringLiteral("A"));
    EXPECT_TRUE(pedidosA("/VoruzizEROVad/nfe/cancela").empty());
}

// With utiliza_nfe at 0 the panel shows Pnl_Impressao and cancels through BtnCancelaIntegral,
// whose question speaks of "Nota(s)" instead of "NFe(s)". The path ends in the database and sends
// nothing.
TEST_F(CancelamentoServidorTeste, ACompanyWithoutNFeCancelsInTheDatabaseOnly) {
    adminSql("UPDATE velmo_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 2");
    naCarga({984001, 984002}, [&](TF_eDoc& p) {
        ASSERT_TRUE(p.Pnl_Impressao->isVisible());
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"), int(mrYes));
        // The change is made while the dialog is open, after the selection has been accepted. It
        // shows that the situation is read again for each note before it is cancelled, and not
        // taken from the check made at the press.
        script.ExpectModal("F_eDocCancelamento", [&](Form& f) {
            // Another station takes 984002 back to typing while the dialog is open.
            adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 984002");
            auto& d = static_cast<edoc::TF_eDocCancelamento&>(f);
            d.MemoJustificativaCancelamento->SetText(kJustificativa);
            d.B_Sair->Click();
        });
        // The note that left "A" meanwhile is told of and kept.
        script.Expect("MessageDlg", QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!"),
                      int(mrOk));
        p.BtnCancelaIntegral->Press();
        EXPECT_TRUE(script.Done());
    });
    // The other note of the same run is cancelled as usual; the message about 984002 concerns that
    // note alone.
    EXPECT_EQ(campo(984001, "situacao"), QStringLiteral("C"));
    EXPECT_EQ(chamadas(984001), 1);
    EXPECT_EQ(campo(984002, "situacao"), QStringLiteral("D"));
    EXPECT_EQ(chamadas(984002), 0);
    EXPECT_TRUE(pedidosA("/VoruzizEROVad/nfe/cancela").empty());
}

TEST_F(CancelamentoServidorTeste, AManifestInUseSkipsItsNoteAndTheOthersGoOn) {
    // An authorised manifest, situation "A", that carries note 984001 and not 984002.
    adminSql("INSERT INTO velmo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, situacao) VALUES (984001, 2, 1, '1', 'A')");
    adminSql("INSERT INTO velmo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_nota_fiscal) VALUES (984001, 984001, 984001)");
    naCarga({984001, 984002}, [&](TF_eDoc& p) {
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), int(mrYes));
        confirma();
        // Queued after the question and the dialog: the manifest is looked at note by note during
        // the run, whereas a return occurrence is reported before the clerk confirms.
        script.Expect("MessageDlg",
                      QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação "
                                     "\"Autorizado\"!"),
                      int(mrOk));
        p.btnCancela->Press();
        EXPECT_TRUE(script.Done());
    });
    // The skipped note is still "A" and not "P", so it needs no resolve afterwards.
    EXPECT_EQ(campo(984001, "situacao"), QStringLiteral("A"));
    EXPECT_EQ(campo(984002, "situacao"), QStringLiteral("C"));
}

TEST_F(CancelamentoServidorTeste, OnTheServiceNoteTabTheDateIsTheServersAndTheMessageSaysSo) {
    adminSql(nfseteste::kServicos);
    servidor->servicoNFSe();
    // A service note goes to the server by its own number, sent as IDIntegracao, and not by an
    // access key; the fake server's document is keyed the same way.
    servidor->defineDocumento("984001", {});
    // The service notes' panel, opened on them as the billing screen does; the clerk ticks 984001 only.
    velmo::LimpaClausulaIn(21);
    // List 21 is the one handed to gerenciarNFSe below; the two have to name the same list. Both
    // notes are shown so that the unticked one proves the selection is respected.
    velmo::InsereClausulaInNumeros(21, {984001, 984002});
    QStringList memo;
    script.ExpectModal("F_eDoc", [&](Form& f) {
        rtl::ScopeExit fecha{[&f] { f.Close(); }};
        auto& p = static_cast<TF_eDoc&>(f);
        EXPECT_EQ(p.pcDocumentos->ActivePage(), p.TabSheetNFSe);
        Grid& g = edoc::gradeNFSe(p);
        // Sets the tick of each row both ways, so the result does not depend on which rows the
        // panel ticked when it opened.
        for (int r = 0; r < g.ViewRowCount(); ++r)
            g.SetChecked(r, QStringLiteral("SEL"), g.ViewValue(r, QStringLiteral("ID_NOTA_FISCAL")).toLongLong() == 984001);
        cancela(p);
        EXPECT_TRUE(script.Done());
        memo = linhasMemoCanc(p);
    });
    // The window was scripted beforehand: gerenciarNFSe opens it modally and returns once the
    // block above has closed it.
    referencia = edoc::CreateEDocInterface(kEmpresaLoginCanc);
    referencia->gerenciarNFSe(21);
    const auto pedidos = pedidosA("/VoruzizEROVad/nfse/cancela");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].parametro("IDIntegracao"), "984001");
    EXPECT_EQ(pedidos[0].parametro("NumRPS"), campo(984001, "numero_documento").toStdString());
    EXPECT_TRUE(memo.contains(QStringLiteral("Cancelamento de NFSe feito com sucesso!"))) << memo.join(u'|').toStdString();
    EXPECT_EQ(campo(984002, "situacao"), QStringLiteral("A"));
    EXPECT_EQ(campo(984001, "situacao"), QStringLiteral("C"));
    // Only the day is compared, the first 10 characters as YYYY-MM-DD, because the time has moved
    // on since the cancellation. The expected day comes from the database's clock, not from a date
    // scripted in the fake server.
    EXPECT_EQ(campo(984001, "data_cancelamento").left(10),
              db().scalar("SELECT to_char(velmo.sysdate(), 'YYYY-MM-DD')").toString());
}

// A note the payment supplier billed has that billing cancelled once the note is cancelled; a
// refusal of the supplier leaves its note in processing and ends the run.
TEST_F(CancelamentoServidorTeste, TheSuppliersBillingOfACancelledNoteIsCancelledAfterIt) {
    // The three sets are shared by the whole process and are copied by value before the
    // registration changes them. They are put back after the run, or later tests in the same
    // program would also talk to the supplier.
    const edoc::PassosAposEnvioNFe passos = edoc::PassosAposEnvio();
    const edoc::GanchosEnvioNFe ganchosEnvio = edoc::GanchosEnvio();
    const edoc::GanchosPainelNativo ganchos = edoc::Ganchos();
    edoc::RegistraPassosEnvioNFe();
    // All three notes are put on order 9452, which has a supplier transaction, so each of them has
    // a billing to cancel. The trigger refuses the request of 984002 alone, and its exception text
    // is what must show up in the progress box.
    adminSql("UPDATE velmo_fin.cliente SET forma_analise_credito = 2 WHERE codigo_cliente = 984001;"
             "UPDATE velmo_ven.pedido SET supplier_codigo_transacao = 'TX-1' WHERE sequencial_pedido = 9452;"
             "UPDATE velmo_mat.nota_saida SET sequencial_pedido = 9452 WHERE id_nota_fiscal BETWEEN 984001 AND 984003;"
             "CREATE FUNCTION public.recusa_supplier() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
             "IF NEW.id_nota_fiscal = 984002 THEN RAISE EXCEPTION 'Supplier Pay recusou o cancelamento'; END IF; RETURN NEW; END $$;"
             "CREATE TRIGGER tr_recusa_supplier BEFORE INSERT ON velmo_ven.supplier_pay_solicitacao "
             "FOR EACH ROW EXECUTE FUNCTION public.recusa_supplier()");
    QStringList memo;
    // Three notes for three outcomes: 984001 goes through, 984002 is refused by the supplier, and
    // 984003 is never reached.
    naCarga({984001, 984002, 984003}, [&](TF_eDoc& p) {
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), int(mrYes));
        confirma();
        script.Expect("MessageDlg", kErroNFe, int(mrOk));
        p.btnCancela->Press();
        EXPECT_TRUE(script.Done());
        memo = linhasMemoCanc(p);
        EXPECT_TRUE(p.btnCancela->isEnabled());
    });
    // Restored right after the window closes, before the checks, since nothing below needs the
    // registered steps any more.
    edoc::PassosAposEnvio() = passos;
    edoc::GanchosEnvio() = ganchosEnvio;
    edoc::Ganchos() = ganchos;
    // The refusal is the run's last red line.
    EXPECT_TRUE(memo.contains(QStringLiteral("Supplier Pay recusou o cancelamento"))) << memo.join(u'|').toStdString();
    // Asked twice, for 984001 and 984002, and granted once. A third request would mean the run
    // went on after the refusal.
    EXPECT_EQ(memo.count(QStringLiteral("Supplier Pay - Solicitando Cancelamento ...")), 2) << memo.join(u'|').toStdString();
    EXPECT_EQ(memo.count(QStringLiteral("Supplier Pay - Cancelamento Ok")), 1);
    // The refused insert left no row, so the whole table reads "984001:C".
    EXPECT_EQ(db().scalar("SELECT string_agg(id_nota_fiscal || ':' || operacao, ',') FROM velmo_ven.supplier_pay_solicitacao").toString(),
              QStringLiteral("984001:C"));
    EXPECT_EQ(campo(984001, "situacao"), QStringLiteral("C"));
    EXPECT_FALSE(campo(984001, "supplier_pay_data_cancelada").isEmpty());
    // Cancelled at the server and here, its supplier billing still standing: in processing for a resolve.
    EXPECT_EQ(campo(984002, "situacao"), QStringLiteral("P"));
    // The database half of 984002 was committed before the supplier was asked; the refusal undoes
    // the supplier's step and not that one.
    EXPECT_FALSE(campo(984002, "data_cancelamento_banco").isEmpty());
    EXPECT_TRUE(campo(984002, "supplier_pay_data_cancelada").isEmpty());
    EXPECT_FALSE(platform::db::Database::byName(QStringLiteral("Data_Base")).inTransaction());
    EXPECT_EQ(campo(984003, "situacao"), QStringLiteral("A"));
    // The server was asked for the first two notes; the third still stands as "A".
    EXPECT_EQ(pedidosA("/VoruzizEROVad/nfe/cancela").size(), 2u);
}

// ---- the dialog ----------------------------------------------------------------------------------

// Without reader items the dialog asks only the justification: from 15 to 255 characters. A text
// out of that range is refused in the dialog, which stays for the clerk to leave; nothing is
// cancelled. One in range cancels the note with it, the motive "D".
TEST_F(CancelamentoServidorTeste, WithoutReaderItemsTheDialogAsksOnlyTheJustification) {
    // Both sides of both limits: 14 characters refused and 15 accepted, 255 accepted and 256
    // refused. The last refusal also states the length that was typed.
    const struct {
        QString justificativa;
        bool aceita;
        QString recusa;
    } casos[] = {{QStringLiteral("12345678901234"), false, QStringLiteral("A justificativa deve conter mais de 15 caracteres!")},
                 {QString(256, QLatin1Char('j')), false,
                  QStringLiteral("A justificativa deve conter no máximo 255 caracteres! O texto informado tem 256.")},
                 {QStringLiteral("123456789012345"), true, {}},
                 {QString(255, QLatin1Char('j')), true, {}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.justificativa.toStdString());
        // The same note serves all four cases, so what an accepted case stored is cleared before
        // the next one; otherwise a refused case would find the earlier justification and fail.
        adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A', data_cancelamento_banco = NULL, justificativa_cancelamento = NULL, "
                 "motivo_cancelamento = NULL WHERE id_nota_fiscal = 984001");
        // The fake server's side is reset as well, so that each case starts from a document that
        // has not been cancelled.
        servidor->defineDocumento(chave(984001).toStdString(), {});
        naCarga({984001}, [&](TF_eDoc& p) {
            script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), int(mrYes));
            script.ExpectModal("F_eDocCancelamento", [&](Form& f) {
                auto& d = static_cast<edoc::TF_eDocCancelamento&>(f);
                // With no reader items there is no choice of motive and no destination order to
                // give, so both panels stay hidden.
                EXPECT_TRUE(d.pnlMotivoCancelamento->isHidden());
                EXPECT_TRUE(d.pnlPedidoDestino->isHidden());
                EXPECT_EQ(d.B_Sair->text(), QStringLiteral("&OK"));
                EXPECT_EQ(d.SpeedButton3->text(), QStringLiteral("&Sair"));
                d.MemoJustificativaCancelamento->SetText(c.justificativa);
                // Queued inside the open dialog, because the refusal appears on top of it, during
                // the click that follows.
                if (!c.aceita) script.Expect("MessageDlg", c.recusa, int(mrOk));
                d.B_Sair->Click();
                if (!c.aceita) {
                    EXPECT_TRUE(script.Done());
                    // A refused text keeps the dialog open. The test then leaves by the button
                    // captioned "&Sair", which cancels nothing: the situation is expected to be
                    // still "A".
                    EXPECT_TRUE(d.isVisible());
                    d.SpeedButton3->Click();
                }
            });
            p.btnCancela->Press();
            EXPECT_TRUE(script.Done());
        });
        EXPECT_EQ(campo(984001, "situacao"), c.aceita ? QStringLiteral("C") : QStringLiteral("A"));
        // A NULL column reads as an empty string, and Qt treats a null QString as equal to an
        // empty one, so QString() stands for "nothing stored".
        EXPECT_EQ(campo(984001, "justificativa_cancelamento"), c.aceita ? c.justificativa : QString());
        EXPECT_EQ(campo(984001, "motivo_cancelamento"), c.aceita ? QStringLiteral("D") : QString());
    }
    // Two of the four cases passed the dialog; the refused ones never reached the server.
    EXPECT_EQ(pedidosA("/VoruzizEROVad/nfe/cancela").size(), 2u);
}

TEST_F(CancelamentoServidorTeste, TheDemoNoteShippedWithTheReaderIsCancelledWithItsClosedReception) {
    // SetUp defines the three 98400x notes only, so this demo note has to be made known to the
    // fake server here.
    servidor->defineDocumento(chave(9683).toStdString(), {});
    naCarga({9683}, [&](TF_eDoc& p) {
    script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), int(mrYes));
    script.ExpectModal("F_eDocCancelamento", [&](Form& f) {
        auto& d = static_cast<edoc::TF_eDocCancelamento&>(f);
        // A note with reader items brings up the motive and the reception fields. With a single
        // such note they are asked directly in the dialog and the documents grid stays hidden.
        EXPECT_FALSE(d.pnlMotivoCancelamento->isHidden());
        EXPECT_FALSE(d.pnlRecepcaoFisica->isHidden());
        EXPECT_TRUE(d.edtRecepcaoFisica->isEnabled());
        EXPECT_TRUE(d.spBtnPesquisaRecepFisica->isEnabled());
        EXPECT_TRUE(d.pnlDocumentosItensLeitor->isHidden());
        d.MemoJustificativaCancelamento->SetText(kJustificativa);
        script.Expect("MessageDlg",
                      QStringLiteral("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada e "
                                     "a mesma se encontra sem preenchimento! Por favor, verifique!"),
                      int(mrOk));
        // The handler is called directly so that the abort comes out to the test. First check:
        // with the reception empty, the default motive does not let the dialog be confirmed.
        EXPECT_THROW(d.SpeedButton3Click(nullptr), rtl::EAbort);
        // The reception is reopened in the database to get the second refusal: a number is given,
        // but the reception has no closing date.
        adminSql("UPDATE velmo_ven.recepcao_produto SET data_encerramento = NULL WHERE id_recepcao_produto = 96831");
        d.edtRecepcaoFisica->setText(QStringLiteral("96831"));
        script.Expect("MessageDlg",
                      QStringLiteral("Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!"),
                      int(mrOk));
        // setText does not move the focus, so leaving the field is simulated by calling its exit
        // handler.
        EXPECT_THROW(d.edtRecepcaoFisicaExit(d.edtRecepcaoFisica), rtl::EAbort);
        adminSql("UPDATE velmo_ven.recepcao_produto SET data_encerramento = TIMESTAMP '2026-12-19 08:00:00' WHERE id_recepcao_produto = 96831");
        // Same field and same number, with the reception now closed: no message is queued, so this
        // exit has to pass silently.
        d.edtRecepcaoFisicaExit(d.edtRecepcaoFisica);
        d.B_Sair->Click();
    });
    p.btnCancela->Press();
    EXPECT_TRUE(script.Done());
    }, 9681);
    // Load 9681 was passed to naCarga in place of the default one, because the demo note is on it.
    EXPECT_EQ(campo(9683, "situacao"), QStringLiteral("C"));
    EXPECT_EQ(campo(9683, "motivo_cancelamento"), QStringLiteral("D"));
    EXPECT_EQ(campo(9683, "id_recepcao_fisica"), QStringLiteral("96831"));
    // A destination order goes with the motive "N", for a new billing; under "D" none is stored.
    EXPECT_TRUE(campo(9683, "sequencia_pedido_destino").isEmpty());
    // The invoicing side, read back: the outgoing note cancelled, its title gone.
    EXPECT_EQ(db().scalar("SELECT situacao FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 9683").toString(), QStringLiteral("C"));
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 96831").toLongLong(), 0);
}

TEST_F(CancelamentoServidorTeste, WithSeveralReaderNotesEachNoteTakesItsOwnRowsValues) {
    duasNotasDoLeitor();
    // Closed receptions 7001 and 7002 brought the two notes back; 7003 of the first is still open.
    adminSql("INSERT INTO velmo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_recepcao, data_encerramento, "
             "sequencial_nota_saida) SELECT 7000 + k, n.codigo_empresa, 'N', velmo.sysdate(), CASE WHEN k < 3 THEN velmo.sysdate() END, "
             "n.sequencial_nota_saida FROM velmo_mat.nota_saida n JOIN (VALUES (984001, 1), (984002, 2), (984001, 3)) v (nota, k) "
             "ON v.nota = n.id_nota_fiscal;"
             "INSERT INTO velmo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto) "
             "SELECT 7000 + k, 7000 + k, 984001 FROM generate_series(1, 3) k");
    naCarga({984001, 984002, 984003}, [&](TF_eDoc& p) {
    script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), int(mrYes));
    script.ExpectModal("F_eDocCancelamento", [&](Form& f) {
        auto& d = static_cast<edoc::TF_eDocCancelamento&>(f);
        EXPECT_FALSE(d.pnlDocumentosItensLeitor->isHidden());
        EXPECT_TRUE(d.pnlPedidoDestino->isHidden());
        // Only the reader notes are listed.
        EXPECT_EQ(d.cxGrid2Level1NotasFat->ViewRowCount(), 2);
        d.MemoJustificativaCancelamento->SetText(kJustificativa);
        // The grid's rows as the clerk fills them: the first one only, then both.
        Grid& g = *d.cxGrid2Level1NotasFat;
        // Types a reception number in a row the way the clerk does: the row is focused first, then
        // the cell edited. Both steps can bring up a message, so an expected refusal has to be
        // queued before this is called.
        const auto recepcao = [&](int linha, const char* valor) {
            g.FocusViewRow(linha);
            g.EditCell(linha, QStringLiteral("ID_RECEPCAO_PRODUTO"), QString::fromLatin1(valor));
        };
        const QString aberta = QStringLiteral("Documento Nº ") + campo(984001, "numero_documento") +
                               QStringLiteral(", não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por "
                                              "favor, verifique!");
        // A reception still open is refused when typed, and again whenever the row is reached.
        script.Expect("MessageDlg", aberta, int(mrOk));
        recepcao(0, "7003");
        EXPECT_TRUE(script.Done());
        // Moving to the second row shows nothing, as it has no reception yet; coming back to the
        // first one repeats the refusal, because 7003 is still in it.
        g.FocusViewRow(1);
        script.Expect("MessageDlg", aberta, int(mrOk));
        g.FocusViewRow(0);
        EXPECT_TRUE(script.Done());
        recepcao(0, "7001");
        EXPECT_TRUE(script.Done());
        // The first row is now in order and the second is empty, so the check on confirming names
        // the document of 984002.
        script.Expect("MessageDlg", QStringLiteral("encerrada para Documento Nº ") + campo(984002, "numero_documento") + QStringLiteral(",\r"),
                      int(mrOk));
        EXPECT_THROW(d.SpeedButton3Click(nullptr), rtl::EAbort);
        recepcao(1, "7002");
        d.B_Sair->Click();
        // Set once the dialog is confirmed with its grid in use. With it the run takes the
        // reception from each note's row and not from the dialog's single field.
        EXPECT_TRUE(d.vVariosDocumentosComLeitor);
    });
    p.btnCancela->Press();
    EXPECT_TRUE(script.Done());
    });
    EXPECT_EQ(campo(984001, "id_recepcao_fisica"), QStringLiteral("7001"));
    EXPECT_EQ(campo(984002, "id_recepcao_fisica"), QStringLiteral("7002"));
    // The note without reader items takes none.
    EXPECT_EQ(campo(984003, "situacao"), QStringLiteral("C"));
    EXPECT_TRUE(campo(984003, "id_recepcao_fisica").isEmpty());
}

// Two reader notes cancelled for a new billing, for each reception setting: the grid takes each
// note's destination order and transfer, the boxes move to the order typed on its row, and each
// note's database cancellation carries its own row's order.
TEST_F(CancelamentoServidorTeste, SeveralReaderNotesForANewBillingTakeEachRowsOrderForEveryReceptionSetting) {
    duasNotasDoLeitor();
    // Orders 984051 and 984052 take the goods: approved, each on a load of its own not shipped,
    // the products of the notes' orders, no box; each origin order holds one box.
    adminSql("INSERT INTO velmo_ven.romaneio SELECT (jsonb_populate_record(NULL::velmo_ven.romaneio, to_jsonb(r) || "
             "jsonb_build_object('sequencial_romaneio', k, 'expedido', 0))).* FROM velmo_ven.romaneio r CROSS JOIN unnest(ARRAY[984051, 984052]) k "
             "WHERE r.sequencial_romaneio = 984001;"
             "CREATE TEMP TABLE destino ON COMMIT DROP AS SELECT * FROM velmo_ven.pedido WHERE sequencial_pedido IN (9452, 9453);"
             "UPDATE destino SET sequencial_pedido = sequencial_pedido + 974599, numero_pedido = sequencial_pedido + 974599, situacao = 'A', "
             "codigo_empresa = 2, sequencial_romaneio = sequencial_pedido + 974599;"
             "INSERT INTO velmo_ven.pedido SELECT * FROM destino;"
             "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
             "SELECT 9840500 + row_number() OVER (ORDER BY i.sequencial_item_pedido), i.sequencial_pedido + 974599, i.sequencial_produto "
             "FROM velmo_ven.item_pedido i WHERE i.sequencial_pedido IN (9452, 9453);"
             "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, numero_caixa, peso, quantidade) "
             "SELECT 984050 + k, i.sequencial_item_pedido, i.sequencial_produto, 'CXL' || k, 20, 1 FROM (VALUES (9452, 1), (9453, 2)) v (pedido, k) "
             "CROSS JOIN LATERAL (SELECT * FROM velmo_ven.item_pedido x WHERE x.sequencial_pedido = v.pedido ORDER BY x.sequencial_item_pedido LIMIT 1) i");
    // Tells which order holds box 1 or 2 (rows 984051 and 984052) by way of the item it is
    // attached to. Moving a box means changing that item.
    const auto caixaEm = [&](int caixa) {
        return db().scalar("SELECT i.sequencial_pedido FROM velmo_ven.item_pedido_lote l JOIN velmo_ven.item_pedido i "
                           "ON i.sequencial_item_pedido = l.sequencial_item_pedido WHERE l.id_item_pedido_lote = :c", {{"c", 984050 + caixa}})
            .toLongLong();
    };
    // The four combinations of requiring a reception and making it automatically; the outcome has
    // to be the same in all of them.
    const struct {
        int exige, automatica;
    } casos[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "exige " << c.exige << " automática " << c.automatica);
        // Sets the combination and undoes the previous round: the notes are authorised again and
        // without a destination, and each box goes back to the first item of its origin order.
        // Left where the last round put them, the boxes would already be in the destination and
        // the transfer would prove nothing.
        adminSql("UPDATE velmo_ven.parametros SET exige_recepcao_cancelamento = " + std::to_string(c.exige) + ", realiza_recepcao_auto = " +
                 std::to_string(c.automatica) + " WHERE codigo_empresa = 2;"
                 "UPDATE velmo_nfe.nota_fiscal SET situacao = 'A', data_cancelamento_banco = NULL, sequencia_pedido_destino = NULL "
                 "WHERE id_nota_fiscal IN (984001, 984002);"
                 "UPDATE velmo_mat.nota_saida SET situacao = NULL WHERE id_nota_fiscal IN (984001, 984002);"
                 "UPDATE velmo_ven.item_pedido_lote l SET sequencial_item_pedido = (SELECT min(o.sequencial_item_pedido) FROM velmo_ven.item_pedido o "
                 "WHERE o.sequencial_pedido = CASE l.id_item_pedido_lote WHEN 984051 THEN 9452 ELSE 9453 END) WHERE l.id_item_pedido_lote IN (984051, 984052)");
        for (long long id : {984001, 984002}) roteiro(id, {});
        naCarga({984001, 984002}, [&](TF_eDoc& p) {
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), int(mrYes));
        script.ExpectModal("F_eDocCancelamento", [&](Form& f) {
            auto& d = static_cast<edoc::TF_eDocCancelamento&>(f);
            d.MemoJustificativaCancelamento->SetText(kJustificativa);
            d.rdbNovoFaturamento->click();
            // Lets the events queued by the change of motive run before the grid is read; the
            // change of motive alters what the dialog shows.
            QApplication::processEvents();
            Grid& g = *d.cxGrid2Level1NotasFat;
            ASSERT_FALSE(d.pnlDocumentosItensLeitor->isHidden());
            ASSERT_EQ(g.ViewRowCount(), 2);
            for (int r = 0; r < 2; ++r) {
                SCOPED_TRACE(r);
                g.FocusViewRow(r);
                // Notes 984001 (order 9452) and 984002 (order 9453), in that order.
                ASSERT_TRUE(g.EditCell(r, QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"), QString::number(9452 + r + 974599)));
                // The transfer opens its own screen, which is just closed here, and then reports
                // its end. Both are queued before the cell's button is clicked.
                script.ExpectModal("F_ExportacaoProdutosExpedidos", [](Form& t) { t.Close(); });
                script.Expect("MessageDlg", QStringLiteral("Transferência Concluída"), int(mrOk));
                ASSERT_TRUE(g.ClickCellButton(r, QStringLiteral("BOTAO_TRANFERENCIA_PEDIDO")));
                EXPECT_TRUE(script.Done());
            }
            d.B_Sair->Click();
            EXPECT_TRUE(d.vVariosDocumentosComLeitor);
        });
        p.btnCancela->Press();
        EXPECT_TRUE(script.Done());
        });
        // The origin order is read back from each note, so the expected destination follows from
        // the note itself and not from the position of its row.
        const long long pedido1 = db().scalar("SELECT sequencial_pedido FROM velmo_mat.nota_saida WHERE id_nota_fiscal = 984001").toLongLong();
        const long long pedido2 = db().scalar("SELECT sequencial_pedido FROM velmo_mat.nota_saida WHERE id_nota_fiscal = 984002").toLongLong();
        for (long long id : {984001, 984002}) EXPECT_EQ(campo(id, "situacao"), QStringLiteral("C")) << id;
        EXPECT_EQ(campo(984001, "motivo_cancelamento"), QStringLiteral("N"));
        EXPECT_EQ(campo(984001, "sequencia_pedido_destino"), QString::number(pedido1 + 974599));
        EXPECT_EQ(campo(984002, "sequencia_pedido_destino"), QString::number(pedido2 + 974599));
        // The boxes really moved, and each to the order typed on its own row: box 1 to 984051, box
        // 2 to 984052.
        EXPECT_EQ(caixaEm(1), 9452 + 974599);
        EXPECT_EQ(caixaEm(2), 9453 + 974599);
    }
}

TEST_F(CancelamentoServidorTeste, F3SearchesTheReceptionsOnlyWhileTheSearchButtonIsEnabled) {
    // With the requirement on, the button is enabled and F3 opens the search; with it off, F3 must
    // do nothing. Both rounds can use the same note because neither confirms the dialog.
    for (const int exige : {1, 0}) {
        SCOPED_TRACE(exige);
        adminSql("UPDATE velmo_ven.parametros SET exige_recepcao_cancelamento = " + std::to_string(exige) + " WHERE codigo_empresa = 2");
        naCarga({9683}, [&](TF_eDoc& p) {
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), int(mrYes));
        script.ExpectModal("F_eDocCancelamento", [&](Form& f) {
        auto* d = static_cast<edoc::TF_eDocCancelamento*>(&f);
        EXPECT_EQ(d->spBtnPesquisaRecepFisica->isEnabled(), exige == 1);
        // Shows whether the search opened. The modal is queued in the first round only, so in the
        // second one a search window would come unannounced.
        bool aberta = false;
        if (exige == 1)
            script.ExpectModal("F_PesquisaGlobal5", [&](Form& f) {
                aberta = true;
                f.Close();
            });
        // The key goes to the active control, so the reception field is focused first.
        d->SetActiveControl(d->edtRecepcaoFisica);
        d->PressKey(Qt::Key_F3);
        EXPECT_EQ(aberta, exige == 1);
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(d->edtRecepcaoFisica->text().isEmpty());
        // Closing the dialog without confirming abandons the run, and the note is still "A" for
        // the next round.
        f.Close();
        });
        p.btnCancela->Press();
        EXPECT_TRUE(script.Done());
        }, 9681);
        EXPECT_EQ(campo(9683, "situacao"), QStringLiteral("A"));
    }
}

// With several reader notes for a new billing, the grid's transfer column shows "Marcado" or
// "Desmarcado", and only the row's transfer ticks it: the clerk cannot.
TEST_F(CancelamentoServidorTeste, TheGridsTransferColumnShowsItsStateAndOnlyTheTransferTicksIt) {
    duasNotasDoLeitor();
    naCarga({984001, 984002}, [&](TF_eDoc& p) {
    script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), int(mrYes));
    script.ExpectModal("F_eDocCancelamento", [&](Form& f) {
    auto* d = static_cast<edoc::TF_eDocCancelamento*>(&f);
    d->rdbNovoFaturamento->click();
    QApplication::processEvents();
    Grid& g = *d->cxGrid2Level1NotasFat;
    const int coluna = g.ColumnIndex(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO"));
    ASSERT_FALSE(g.View()->isColumnHidden(coluna));
    // Reads what the grid displays through its model, which is the text the clerk sees and not the
    // stored value.
    const auto mostra = [&](int linha) { return g.View()->model()->index(linha, coluna).data(Qt::DisplayRole).toString(); };
    EXPECT_EQ(mostra(0), QStringLiteral("Desmarcado"));
    // Without this flag a view offers no check box to click. The SetChecked that follows tries it
    // from code, and the state must not change either.
    EXPECT_FALSE(g.View()->model()->index(0, coluna).flags() & Qt::ItemIsUserCheckable);
    g.SetChecked(0, QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO"), true);
    EXPECT_EQ(mostra(0), QStringLiteral("Desmarcado"));
    // The first row's boxes (none left behind) moved to another order through the transfer screen.
    g.FocusViewRow(0);
    // A destination has to be on the row before its transfer button is clicked.
    ASSERT_TRUE(g.EditCell(0, QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"), QStringLiteral("96837")));
    script.ExpectModal("F_ExportacaoProdutosExpedidos", [](Form& f) { f.Close(); });
    script.Expect("MessageDlg", QStringLiteral("Transferência Concluída"), int(mrOk));
    ASSERT_TRUE(g.ClickCellButton(0, QStringLiteral("BOTAO_TRANFERENCIA_PEDIDO")));
    EXPECT_TRUE(script.Done());
    // The transfer ticks its own row and leaves the other one as it was.
    EXPECT_EQ(mostra(0), QStringLiteral("Marcado"));
    EXPECT_EQ(mostra(1), QStringLiteral("Desmarcado"));
    // The dialog is closed without OK: a finished transfer alone cancels no note.
    f.Close();
    });
    p.btnCancela->Press();
    EXPECT_TRUE(script.Done());
    });
    EXPECT_EQ(campo(984001, "situacao"), QStringLiteral("A"));
}

// The load list read again after a cancellation keeps the clerk's ticks: the list opens with its
// note in typing ticked; the clerk unticks it and ticks an authorised note, which "Cancela"
// cancels; afterwards the cancelled note is still ticked and the note in typing is not, so the
// next action reaches only what the clerk ticks.
TEST_F(CancelamentoServidorTeste, TheLoadListReadAfterACancellationKeepsTheClerksTicks) {
    // The load and its notes of the server's company.
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 984003;"
             "UPDATE velmo_ven.romaneio SET codigo_empresa = 2 WHERE sequencial_romaneio = 984001;"
             "UPDATE velmo_nfe.nota_fiscal SET codigo_empresa = 2 WHERE id_nota_fiscal BETWEEN 984001 AND 984003;"
             "UPDATE velmo_mat.nota_saida SET codigo_empresa = 2 WHERE sequencial_nota_saida BETWEEN 984001 AND 984003");
    // The panel is scripted by hand here because naCarga unticks the list before its block runs,
    // and the ticks the list opens with are part of what is checked.
    auto& p = painel();
    velmo::LimpaClausulaIn(14);
    velmo::InsereClausulaInNumeros(14, {984001});
    // Gives the ticks of the list as one string, for example "984001=1,984002=0". Sorted, it does
    // not depend on the order of the rows, which may change when the list is read again.
    const auto marcas = [](Grid& g) {
        QStringList out;
        for (int r = 0; r < g.ViewRowCount(); ++r)
            out << g.ViewText(r, QStringLiteral("ID_NOTA_FISCAL")) + u'=' + g.ViewText(r, QStringLiteral("SEL"));
        out.sort();
        return out.join(u',').toStdString();
    };
    bool visto = false;
    script.ExpectModal("F_eDoc", [&](Form& tela) {
        auto& t = static_cast<TF_eDoc&>(tela);
        visto = true;
        Grid& g = *t.DBTVRomaneio;
        ASSERT_EQ(g.ViewRowCount(), 3);
        // The state on opening, before the clerk touches anything.
        EXPECT_EQ(marcas(g), "984001=0,984002=0,984003=1");
        t.b_DesmarcarTodos->Click();
        for (int r = 0; r < g.ViewRowCount(); ++r)
            if (g.ViewText(r, QStringLiteral("ID_NOTA_FISCAL")) == QLatin1String("984001")) g.SetChecked(r, QStringLiteral("SEL"), true);
        EXPECT_EQ(marcas(g), "984001=1,984002=0,984003=0");
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), int(mrYes));
        confirma();
        t.btnCancela->Click();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(campo(984001, "situacao"), QStringLiteral("C"));
        // The same string as before the cancellation, although the rows have been read again and
        // 984001 has changed its situation.
        EXPECT_EQ(marcas(g), "984001=1,984002=0,984003=0");
        tela.Close();
    });
    p.gerenciarRomaneio();
    EXPECT_TRUE(visto);
    EXPECT_EQ(campo(984003, "situacao"), QStringLiteral("D"));
}

// ---- CT-e ----------------------------------------------------------------------------------------

// The authorised CT-e on the demo load's trip tab cancelled with the panel's button: asked and
// confirmed; refused by the authority, it stays in processing with the refusal in red; accepted,
// it is cancelled at the server and here. Either way it is ticked again on the reopened list.
TEST_F(CancelamentoServidorTeste, TheDemoLoadsCTeIsCancelledFromTheButtonAndTickedAgain) {
    auto& p = painel();
    // The fake server's document is keyed by the CT-e's own access key, so it is taken from the
    // demo data instead of being written here.
    const std::string k = db().scalar("SELECT chave_acesso FROM velmo_fis.cte WHERE id_cte = 96831").toString().toStdString();
    const auto cte = [&](const char* c) {
        return db().scalar(QStringLiteral("SELECT CAST(%1 AS text) FROM velmo_fis.cte WHERE id_cte = 96831").arg(QString::fromLatin1(c))).toString();
    };
    velmo::LimpaClausulaIn(14);
    velmo::InsereClausulaInNumeros(14, {9681});
    bool visto = false;
    script.ExpectModal("F_eDoc", [&](Form& tela) {
        auto& t = static_cast<TF_eDoc&>(tela);
        visto = true;
        ASSERT_TRUE(t.TabSheetViagem->TabVisible());
        // The trip tab is really clicked, since the cancel button acts on the active tab: here it
        // has to ask about CT-e and not about NF-e.
        ASSERT_TRUE(testes::clicaAba(t.TabSheetViagem));
        ASSERT_TRUE(t.abaCTeAtiva());
        Grid& g = *t.cxGridDBTViagem;
        ASSERT_EQ(g.ViewRowCount(), 1);
        // Ticked once, before the loop. The second case depends on the tick having survived the
        // reading of the list after the first.
        g.SetChecked(0, QStringLiteral("SEL"), true);
        // The code is what the fake server answers: with "102" the CT-e stays in processing and
        // the error box comes up, with "135" it is cancelled.
        const struct {
            const char* codigo;
            const char* situacao;
            bool erro;
        } casos[] = {{"102", "P", true}, {"135", "C", false}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.codigo);
            adminSql("UPDATE velmo_fis.cte SET situacao = 'A' WHERE id_cte = 96831");
            FakeServidorEdoc::DocumentoCancelamento d;
            d.codigoCTe = c.codigo;
            servidor->defineDocumento(k, d);
            // Emptied for each case, so that the refusal written by the first is not found when
            // the second is checked.
            t.RichProgresso->clear();
            script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"), int(mrYes));
            confirma();
            if (c.erro) script.Expect("MessageDlg", QStringLiteral("Ocorreu um erro durante o cancelamento da CTe."), int(mrOk));
            t.btnCancela->Click();
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(cte("situacao"), QString::fromLatin1(c.situacao));
            // Checked both ways: the refusal must be there in the first case and absent in the
            // second.
            EXPECT_EQ(linhasMemoCanc(t).contains(QStringLiteral("Rejeição: CT-e já possui evento vinculado")), c.erro);
            // The list read again shows the CT-e as it now stands, still ticked.
            ASSERT_EQ(g.ViewRowCount(), 1);
            EXPECT_EQ(g.ViewText(0, QStringLiteral("SITUACAO")), QString::fromLatin1(c.situacao));
            EXPECT_EQ(g.ViewText(0, QStringLiteral("SEL")), QStringLiteral("1"));
            EXPECT_TRUE(t.btnCancela->isEnabled());
            EXPECT_FALSE(platform::db::Database::byName(QStringLiteral("Data_Base")).inTransaction());
        }
        tela.Close();
    });
    p.gerenciarRomaneio();
    EXPECT_TRUE(visto);
    EXPECT_EQ(cte("justificativa_cancelamento"), kJustificativa);
    EXPECT_FALSE(cte("numero_protocolo_cancelamento").isEmpty());
    // The cancelled CT-e's open title went with it.
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo_fis.cte_titulo_receber WHERE id_cte = 96831").toLongLong(), 0);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 96832").toLongLong(), 0);
    // One request per case; the refused one is not repeated on its own.
    EXPECT_EQ(pedidosA("/VoruzizEROVad/cte/cancela").size(), 2u);
}

// Adds four CT-e of one trip and a panel that is not shown, for calling the cancellation class
// without going through the button.
class CancelamentoServidorCTe : public CancelamentoServidorTeste {
protected:
    void SetUp() override {
        CancelamentoServidorTeste::SetUp();
        // The second category marks documents issued outside the system; the fourth CT-e uses it.
        adminSql("INSERT INTO velmo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual, documento_emitido_fora_sistema) "
                 "VALUES (98401, 'Própria', 0, 0), (98402, 'Emitida fora', 0, 1)");
        adminSql("INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (98401, 3)");
        for (int n : {1, 2, 3, 4}) {
            // The fixed part has 25 digits and the number is padded to 19, which gives the 44
            // digits of an access key: 25 + 19 = 44. Each CT-e thus has its own key at the fake
            // server.
            const QString k = QStringLiteral("4126124567891200015557001%1").arg(n, 19, 10, QLatin1Char('0'));
            // For n = 1 this is CT-e 98401 with document number 8401, and so on up to 98404. Each
            // is authorised, closed and of the normal category except the fourth.
            adminSql(QStringLiteral("INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, situacao, fechado, numero_documento, serie, "
                                    "tipo_cte, forma_emissao, id_categoria_cte, chave_acesso) VALUES (%1, 98401, 3, 'A', 1, %2, '1', 0, 1, %3, '%4')")
                         .arg(98400 + n)
                         .arg(8400 + n)
                         .arg(n == 4 ? 98402 : 98401)
                         .arg(k)
                         .toStdString());
            FakeServidorEdoc::DocumentoCancelamento d;
            // CT-e 98402 is the one the server refuses; the others would be accepted if asked for.
            d.codigoCTe = n == 2 ? "102" : "135";
            servidor->defineDocumento(k.toStdString(), d);
        }
        p_ = &painel();
        // Filled in by hand in place of the dialog: cancelarCTe is called directly and finds here
        // the confirmation and the justification the clerk would have given.
        p_->vDadosCancelamento.confirmado = true;
        p_->vDadosCancelamento.justificativa = kJustificativa;
    }
    QString campoCTe(long long id, const char* coluna) {
        return db().scalar(QStringLiteral("SELECT CAST(%1 AS text) FROM velmo_fis.cte WHERE id_cte = :n").arg(QString::fromLatin1(coluna)), {{"n", id}})
            .toString();
    }
    // Points to the global panel, which this class does not own; the base class's TearDown
    // releases it.
    TF_eDoc* p_ = nullptr;
};

TEST_F(CancelamentoServidorCTe, TheAnswerCodeDecidesAndACTeIssuedElsewhereSendsNothing) {
    // The title of CT-e 98403 has 40 of its 100 already received, which is what stops its
    // cancellation.
    adminSql("INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor, valor_recebido, codigo_empresa) "
             "VALUES (984001, '984001', 100, 40, 3)");
    adminSql("INSERT INTO velmo_fis.cte_titulo_receber (id_cte_titulo_receber, sequencial_titulo_receber, id_cte) VALUES (984001, 984001, 98403)");
    // Four ways to end: accepted, refused by the server, stopped by a partly received title, and
    // cancelled here alone. erro tells whether cancelarCTe also throws; the stopped CT-e shows its
    // message and returns normally.
    const struct {
        long long id;
        const char* situacao;
        QString dialogo;
        bool erro;
    } casos[] = {
        {98401, "C", {}, false},
        {98402, "P", QStringLiteral("Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no campo "
                                    "\"Progresso\" !"),
         true},
        {98403, "A", QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa do "
                                    "Titulo se quiser continuar o Cancelamento!\""),
         false},
        {98404, "C", {}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        if (!c.dialogo.isEmpty()) script.Expect("MessageDlg", c.dialogo, int(mrOk));
        CancelamentoServidor canc(*p_);
        if (c.erro) {
            // EXPECT_THROW would not give access to the text, so the exception is caught by hand
            // to compare it. The dialog queued above must appear as well: the error is both shown
            // and passed on to the caller.
            try {
                canc.cancelarCTe(c.id);
                ADD_FAILURE() << "no error";
            } catch (const rtl::Exception& e) {
                EXPECT_EQ(ExceptionMessage(e), QStringLiteral("Rejeição: CT-e já possui evento vinculado"));
            }
        } else {
            canc.cancelarCTe(c.id);
        }
        EXPECT_EQ(campoCTe(c.id, "situacao"), QString::fromLatin1(c.situacao));
        // The two sides must agree: the database date is filled exactly when the CT-e ends as "C",
        // so neither the refused nor the stopped one keeps it.
        EXPECT_EQ(campoCTe(c.id, "data_cancelamento_banco").isEmpty(), std::string(c.situacao) != "C");
        EXPECT_FALSE(platform::db::Database::byName(QStringLiteral("Data_Base")).inTransaction());
    }
    EXPECT_EQ(campoCTe(98401, "numero_protocolo_cancelamento"), QStringLiteral("135260000009002"));
    EXPECT_EQ(campoCTe(98401, "xml_cancelamento"), QStringLiteral("<procEventoCTe><nProt>135260000009002</nProt></procEventoCTe>"));
    EXPECT_EQ(campoCTe(98401, "data_cancelamento"), QStringLiteral("2026-12-19 11:30:00"));
    EXPECT_EQ(campoCTe(98404, "justificativa_cancelamento"), kJustificativa);
    // Requests for the two CT-e of the system only; the fuso travels on the first line.
    const auto cancelas = pedidosA("/VoruzizEROVad/cte/cancela");
    // They are 98401 and 98402. 98403 was stopped before anything was sent, and 98404 was issued
    // elsewhere, so its cancellation stays in the database.
    ASSERT_EQ(cancelas.size(), 2u);
    EXPECT_EQ(cancelas[0].parametro("Justificativa"), kJustificativa.toStdString());
    EXPECT_EQ(cancelas[0].parametros.count("fuso"), 1u);
}

// The run of the CT-e: the service status first, while its button allows it, then each CT-e.
TEST_F(CancelamentoServidorCTe, TheRunAsksTheServiceStatusFirst) {
    // The status is asked only while its button is enabled. Firing the timer brings that about
    // without waiting, and the ASSERT below makes sure the test starts from that state.
    p_->TimerAtualizaStatus->Expira();
    ASSERT_TRUE(p_->btnAtualizaStatus->isEnabled());
    velmo::LimpaClausulaIn(1);
    velmo::InsereClausulaInNumeros(1, {98401});
    // Closed and opened again so that the query takes the list that has just been filled; this is
    // the selection the run goes through.
    p_->Q_CTeSelecionado->Close();
    p_->Q_CTeSelecionado->Open();
    // Unlike cancelarCTe, the run opens the dialog itself, so the answer prepared in SetUp is not
    // enough here.
    confirma();
    CancelamentoServidor(*p_).gerenciaCancelamentoCTe(*p_->Q_CTeSelecionado);
    EXPECT_EQ(campoCTe(98401, "situacao"), QStringLiteral("C"));
    QStringList caminhos;
    for (const auto& pedido : servidor->pedidos())
        if (pedido.caminho == "/VoruzizEROVad/cte/status" || pedido.caminho == "/VoruzizEROVad/cte/cancela")
            caminhos << QString::fromStdString(pedido.caminho);
    // Compares the whole list, so a second status request or a cancellation sent before the status
    // fails too. Other requests, such as those of the panel's opening, are left out by the filter.
    EXPECT_EQ(caminhos, (QStringList{QStringLiteral("/VoruzizEROVad/cte/status"), QStringLiteral("/VoruzizEROVad/cte/cancela")}));
    // The status request disables its button again.
    EXPECT_FALSE(p_->btnAtualizaStatus->isEnabled());
}

// NFS-e answers and the resolve of notes in processing on the document-server panel, against
// the fake server on 127.0.0.1 and a clone of the demo (the state writers commit).
#include <gtest/gtest.h>

#include <QFile>
#include <QUrl>
#include <QTextBlock>
#include <QTextDocument>

#include <map>
#include <memory>
#include <string>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDocSetaChaveNFSe.h"
#include "edoc/U_eDoc_NFSe.h"
#include "edoc/NFSeTeste.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"

using edoc::F_eDoc;
using edoc::TF_eDoc;
using fakes::FakeServidorEdoc;

// Parses answer lines directly, with no panel or server. The fourth field decides the state:
// AUTORIZADA gives "A", CANCELADA gives "C", while REGISTRADA and the lower-case "pendente" both
// give "D", so a note not yet authorised goes back to typing.
TEST(RetornoNFSe, ReadsTheFieldsByTheirNames) {
    struct Caso {
        const char* linha;
        const char* situacao;
        const char* motivo;
        long long id;
    };
    // In the first line, field 1 is the protocol 7001, field 2 the note id 984001, field 3 the
    // reason and field 8 the authorisation date. The last line has an empty third field, and its
    // reason then falls back to the state letter "C".
    const Caso casos[] = {
        {"7001|984001|Nota autorizada|AUTORIZADA|S|a@b.com||19/12/2026 10:00:00|15|1|", "A", "Nota autorizada", 984001},
        {"|984002|RPS registrado|REGISTRADA|N||||16|1|", "D", "RPS registrado", 984002},
        {"|984003|Aguardando|pendente|N||||17|1|", "D", "Aguardando", 984003},
        {"|984004||CANCELADA|N|||||18|1|99", "C", "C", 984004},
    };
    for (const Caso& c : casos) {
        const TRetornoManager r = edoc::lerRetornoNFSe(QString::fromUtf8(c.linha), QStringLiteral("|"));
        EXPECT_EQ(r.situacao.toStdString(), c.situacao) << c.linha;
        EXPECT_EQ(r.descricaoRetorno.toStdString(), c.motivo) << c.linha;
        EXPECT_EQ(r.id_documento, c.id) << c.linha;
    }
    // Protocol and authorisation date are checked on the first line alone, since the other lines
    // leave both fields empty.
    const TRetornoManager a = edoc::lerRetornoNFSe(QString::fromUtf8(casos[0].linha), QStringLiteral("|"));
    EXPECT_EQ(a.protocolo, QStringLiteral("7001"));
    EXPECT_EQ(a.dataAutorizacao, QStringLiteral("19/12/2026 10:00:00"));
    // This is the same text the fixture below answers for an unscripted filter, so the resolve
    // tests rely on it being read as "not found".
    EXPECT_FALSE(edoc::nfseLocalizada(QStringLiteral("Nenhum registro encontrado")));
    EXPECT_TRUE(edoc::nfseLocalizada(QString::fromUtf8(casos[0].linha)));
}

namespace {

// Returns the text of each memo block without its colour, so these tests tell errors apart by
// wording only. A cleared document still holds one block, which gives a list with one empty
// string.
QStringList linhasMemoNFSe(TF_eDoc& p) {
    QStringList out;
    for (QTextBlock b = p.RichProgresso->document()->begin(); b.isValid(); b = b.next()) out << b.text();
    return out;
}

}  // namespace

// Puts three notes in processing and scripts the server by query filter. The handlers look into
// the members when a request arrives, so a test can fill `respostas` after the panel is open, as
// long as it does so before the action that queries.
class NFSeServidorTeste : public NFSeTeste {
protected:
    // The base set-up has to run first, because the server and the database used below come from
    // it.
    void SetUp() override {
        NFSeTeste::SetUp();
        adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal BETWEEN 984001 AND 984003");
        // The NFS-e query answers by its filter as sent: the scripted line, else "Nenhum registro".
        servidor->caminho("GET", "/VoruzizEROVad/nfse/consulta", [this](const FakeServidorEdoc::Pedido& p) {
            FakeServidorEdoc::Resposta r;
            // Everything after the seven characters of "Filtro=" is the key, so
            // "Filtro=idintegracao=984001" looks up "idintegracao=984001". The text is not
            // decoded: keys in `respostas` must be written as sent, with "+" for each space.
            const auto i = p.alvo.find("Filtro=");
            const std::string filtro = i == std::string::npos ? std::string() : p.alvo.substr(i + 7);
            auto it = respostas.find(filtro);
            r.corpo = it != respostas.end() ? it->second : "Nenhum registro encontrado";
            // Filters without a scripted answer are recorded too, so a test can count the queries
            // that found nothing.
            filtros.push_back(filtro);
            return r;
        });
        // Accepts each discard and keeps its body still form-encoded, so the tests compare against
        // "Outra+Cidade" and not "Outra Cidade".
        servidor->caminho("POST", "/VoruzizEROVad/nfse/descarta", [this](const FakeServidorEdoc::Pedido& p) {
            descartes.push_back(p.corpo);
            return FakeServidorEdoc::Resposta{200, "OK|descartado", "text/plain"};
        });
    }

    std::map<std::string, std::string> respostas;
    std::vector<std::string> filtros, descartes;
};

// First query finds 984001; neither finds 984002 (back to typing, nothing discarded); the second
// query, by RPS, finds 984003.
TEST_F(NFSeServidorTeste, ResolveTriesTheIdThenTheRps) {
    TF_eDoc& p = painel();
    // The filters carry the company's number as the panel reads it, so the keys are built from the
    // panel's own parameters instead of a constant.
    const QString cnpj = p.servidor.Q_Parametros->FieldByName(QStringLiteral("cnpj")).AsString();
    respostas["idintegracao=984001"] = "7001|984001|Nota autorizada|AUTORIZADA|S|||19/12/2026 10:00:00|1|1|";
    // Only the RPS filter is scripted for 984003. Its query by integration id therefore gets
    // "Nenhum registro encontrado", which forces the second attempt.
    const std::string rps3 = "cnpj=" + cnpj.toStdString() + "+and+nrps=" + campo(984003, "numero_documento").toStdString() +
                             "+and+serie=" + campo(984003, "serie").toStdString();
    respostas[rps3] = "7003|984003|Nota autorizada|AUTORIZADA|S|||19/12/2026 11:00:00|3|1|";

    platform::db::Query& notas = seleciona(p, {984001, 984002, 984003});
    edoc::TNFSeServidor(p).resolverNFSe(notas);

    EXPECT_EQ(campo(984001, "situacao"), QStringLiteral("A"));
    EXPECT_EQ(campo(984001, "numero_protocolo"), QStringLiteral("7001"));
    EXPECT_EQ(campo(984002, "situacao"), QStringLiteral("D"));
    EXPECT_EQ(campo(984003, "situacao"), QStringLiteral("A"));
    EXPECT_EQ(campo(984003, "numero_protocolo"), QStringLiteral("7003"));
    // 984002 reached "D" without any answer from the server, so there was no RPS to discard. Only
    // a REGISTRADA answer leads to a discard request.
    EXPECT_TRUE(descartes.empty());
    // One match exactly: the fallback query must be made, and must not be repeated for the same
    // note. On failure the lambda prints the filters received.
    EXPECT_TRUE(std::count(filtros.begin(), filtros.end(), rps3) == 1) << [&] { std::string s; for (auto& f : filtros) s += f + "\n"; return s; }();
    const QStringList memo = linhasMemoNFSe(p);
    EXPECT_TRUE(memo.contains(QStringLiteral("  NFSe não localizada, envie-a novamente..."))) << memo.join(u'\n').toStdString();
}

// A "REGISTRADA" answer discards the RPS by its handle, with the company's city setting, then
// puts the note back in typing; a handle the server does not know is a red line, the note kept.
TEST_F(NFSeServidorTeste, RegisteredAnswerDiscardsThenTypes) {
    TF_eDoc& p = painel();
    const QString cnpj = p.servidor.Q_Parametros->FieldByName(QStringLiteral("cnpj")).AsString();
    // The panel is already open when the city changes, so the discard has to use a value read
    // after this point.
    db().exec("UPDATE velmo_nfe.parametros SET nfse_cidade_descarte = 'Outra Cidade' WHERE codigo_empresa = :e", {{"e", kEmpresaLogin}});
    respostas["idintegracao=984001"] = "|984001|RPS registrado|REGISTRADA|N|||||1|1|";
    respostas["idintegracao=984002"] = "|984002|RPS registrado|REGISTRADA|N|||||2|1|";
    // The discard first needs the note's handle, fetched by a second query on company and
    // integration id that answers with the bare handle. No such answer is scripted for 984002, so
    // its lookup fails and no discard is sent for it.
    respostas["cnpj=" + cnpj.toStdString() + "+and+idintegracao=984001"] = "H-77";

    platform::db::Query& notas = seleciona(p, {984001, 984002});
    edoc::TNFSeServidor(p).resolverNFSe(notas);

    EXPECT_EQ(campo(984001, "situacao"), QStringLiteral("D"));
    ASSERT_EQ(descartes.size(), 1u);
    EXPECT_NE(descartes[0].find("NomeCidade=Outra+Cidade"), std::string::npos) << descartes[0];
    EXPECT_NE(descartes[0].find("handle=H-77"), std::string::npos) << descartes[0];
    // A note goes back to typing only after its discard went through. Typing it while the RPS is
    // still registered would leave the two sides disagreeing.
    EXPECT_EQ(campo(984002, "situacao"), QStringLiteral("P"));
    const QStringList memo = linhasMemoNFSe(p);
    EXPECT_TRUE(memo.filter(QStringLiteral("Problemas ao descartar NFse do Manager e-Doc!NFSe não encontrada no Manager e-Doc!")).size() == 1)
        << memo.join(u'\n').toStdString();
}

// The re-send refuses a selection with a note in typing as a whole; otherwise one request per
// invoicing address, a failure on the second leaving the third unsent; no address is a red line.
TEST_F(NFSeServidorTeste, EmailResendChecksAndMailsEachAddress) {
    using namespace platform::ui;
    TF_eDoc& p = painel();
    const QString cnpj = p.servidor.Q_Parametros->FieldByName(QStringLiteral("cnpj")).AsString();
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 984001;"
             "UPDATE velmo_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 984002;"
             "UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 984003");
    std::vector<std::string> emails;
    servidor->caminho("POST", "/VoruzizEROVad/nfse/email", [&emails](const FakeServidorEdoc::Pedido& pd) {
        emails.push_back(pd.corpo);
        // The request is stored before the size is tested, so size 2 means the second e-mail of
        // the whole test. The count works only because the two earlier phases send nothing, which
        // their `emails.empty()` checks confirm.
        if (emails.size() == 2) return FakeServidorEdoc::Resposta{200, "EXCEPTION|EspdManErro|Caixa cheia", "text/plain"};
        return FakeServidorEdoc::Resposta{200, "OK,Email enviado", "text/plain"};
    });
    edoc::TNFSeServidor nfse(p);

    const QString numero3 = campo(984003, "numero_documento");
    // The answer to a dialog must be queued before the call that opens it. Only 984003 is named:
    // the cancelled 984002 may be mailed, yet neither it nor 984001 goes out.
    script.Expect("MessageDlg",
                  QStringLiteral("Para a(s) NFSe(s) ") + numero3 +
                      QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de NFSes Autorizadas ou "
                                     "Canceladas! "),
                  int(mrOk));
    nfse.gerenciaReenvioemailsNFSe(seleciona(p, {984001, 984002, 984003}));
    EXPECT_TRUE(emails.empty());

    const long long entidade = db().scalar("SELECT id_entidade_dest FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 984001").toLongLong();
    adminSql("DELETE FROM velmo_ven.entidade_email WHERE id_entidade = " + std::to_string(entidade));
    const QString numero1 = campo(984001, "numero_documento");
    p.RichProgresso->clear();
    // Calls the single-note mailing directly, which skips the state check and the question, so no
    // dialog is scripted here.
    nfse.enviarEmailNFSe(984001, QString(), QStringLiteral("ACOUGUE"), numero1, double(entidade));
    EXPECT_TRUE(linhasMemoNFSe(p).contains(QStringLiteral("Não existe email cadastrado para destinatário: ACOUGUE, nota :") + numero1));
    EXPECT_TRUE(emails.empty());

    // Each insert takes the highest id plus one, or 1 on an empty table, so ids never collide with
    // rows already there. The addresses are added in the order in which the mailing is expected to
    // use them.
    for (const char* e : {"a@acougue.com", "b@acougue.com", "c@acougue.com"})
        adminSql("INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, email, tipo_mail) SELECT COALESCE(max(id_entidade_email), 0) + 1, " +
                 std::to_string(entidade) + ", '" + e + "', 'FA' FROM velmo_ven.entidade_email");
    respostas["cnpj=" + cnpj.toStdString() + "+and+idintegracao=984001"] = "H-91";
    script.Expect("MessageDlg", QStringLiteral("Deseja reenviar o email da NFS-e?"), int(mrYes));
    nfse.gerenciaReenvioemailsNFSe(seleciona(p, {984001}));
    // Two requests for three addresses: a@ succeeds, b@ gets "Caixa cheia" and c@ is never tried.
    ASSERT_EQ(emails.size(), 2u);
    // `fromPercentEncoding` leaves "+" alone, so it is turned into a space first. Doing it after
    // decoding would also change a real plus sign that was sent as %2B.
    const QString primeiro = QUrl::fromPercentEncoding(QByteArray::fromStdString(emails[0]).replace('+', ' '));
    EXPECT_TRUE(primeiro.contains(QStringLiteral("EmailTomador=a@acougue.com"))) << primeiro.toStdString();
    EXPECT_TRUE(primeiro.contains(QStringLiteral("Handle=H-91"))) << primeiro.toStdString();
    const QStringList memo = linhasMemoNFSe(p);
    EXPECT_EQ(memo.filter(QStringLiteral("Email enviado! Nota: ") + numero1 + QStringLiteral(" ! Destinatário :")).size(), 1)
        << memo.join(u'\n').toStdString();
    EXPECT_EQ(memo.filter(QStringLiteral("Caixa cheia")).size(), 1) << memo.join(u'\n').toStdString();
    // The buttons must come back even though the mailing ended in an error.
    EXPECT_TRUE(p.btnEnvia->isEnabled());
}

// The status display asks nothing of the server; an RPS already at the server is queried by the
// number and series its answer line names.
TEST_F(NFSeServidorTeste, StatusWithoutRequestAndExistingRpsQuery) {
    TF_eDoc& p = painel();
    const QString cnpj = p.servidor.Q_Parametros->FieldByName(QStringLiteral("cnpj")).AsString();
    edoc::TNFSeServidor nfse(p);
    nfse.carregarModosNFSe();
    // Expiring the timer turns the button on, and the timer is then started again by hand. With
    // both on beforehand, the checks below prove that the status display itself turned them off.
    p.TimerAtualizaStatus->Expira();
    ASSERT_TRUE(p.btnAtualizaStatus->isEnabled());
    p.TimerAtualizaStatus->SetEnabled(true);
    // Opening the panel may already have made requests, so the count is compared with this
    // starting point and not with zero.
    const size_t antes = servidor->pedidos().size();
    nfse.atualizarStatusNFSe();
    EXPECT_EQ(servidor->pedidos().size(), antes);
    EXPECT_EQ(p.comboModo->Items(), QStringList{QStringLiteral("Normal")});
    EXPECT_EQ(p.lblAmbiente->Caption(), QStringLiteral("Produção"));
    EXPECT_EQ(p.lblSefaz->Caption(), QStringLiteral("-"));
    EXPECT_FALSE(p.comboModo->isEnabled());
    EXPECT_FALSE(p.btnAtualizaStatus->isEnabled());
    EXPECT_FALSE(p.TimerAtualizaStatus->Enabled());

    const std::string rps = "cnpj=" + cnpj.toStdString() + "+and+nrps=15+and+serie=2";
    respostas[rps] = "7015|984001|Nota autorizada|AUTORIZADA|S|||19/12/2026 10:00:00|15|2|";
    // Number and series are taken from the parentheses in the message, 15 and 2. Only that exact
    // filter is scripted, so protocol 7015 can come back only if both were read correctly.
    const QString linha = nfse.consultarNFSeExistente(QStringLiteral("EXCEPTION|espdmannfsejaexiste|O rps(15) de série(2) já existe"));
    EXPECT_EQ(edoc::lerRetornoNFSe(linha, QStringLiteral("|")).protocolo, QStringLiteral("7015"));
}

// Each answer line opens the key dialog preset with the RPS of its own note; a resolve refused
// by the server is a red line and that note is not stored; a first line without handle stops all.
TEST_F(NFSeServidorTeste, BatchAnswerLinesKeyDialogPerLineAndResolveChecked) {
    using namespace platform::ui;
    TF_eDoc& p = painel();
    std::vector<std::string> resolves;
    // The body is recorded before the refusal is decided, so the refused H2 still counts among the
    // three resolves expected at the end.
    servidor->caminho("POST", "/VoruzizEROVad/nfse/resolve", [&resolves](const FakeServidorEdoc::Pedido& pd) {
        resolves.push_back(pd.corpo);
        if (pd.corpo.find("Handle=H2") != std::string::npos) return FakeServidorEdoc::Resposta{200, "EXCEPTION|EspdManErro|Handle recusado", "text/plain"};
        return FakeServidorEdoc::Resposta{200, "OK", "text/plain"};
    });
    // For i = 2 this gives "7002|984002|...|RPS2|1|" under "handle=H2". The ninth field is the
    // number the key dialog is expected to show.
    for (int i = 1; i <= 3; ++i)
        respostas["handle=H" + std::to_string(i)] = "700" + std::to_string(i) + "|98400" + std::to_string(i) + "|Nota autorizada|AUTORIZADA|S|||19/12/2026 10:00:00|RPS" +
                                                    std::to_string(i) + "|1|";
    struct Caso {
        const char* resposta;
        std::vector<std::string> dialogos;
        const char* situacoes;
    };
    // In the first case the opening line has no "|", so even the good H1 line after it is ignored
    // and the notes stay "PPP". In the second, H2 is refused and 984002 stays "P", while H3 is
    // still processed: "APA".
    const Caso casos[] = {
        {"sem delimitador\r\nH1|ok\r\n", {}, "PPP"},
        {"H1|ok\r\nH2|ok\r\nH3|ok\r\n", {"RPS1", "RPS2", "RPS3"}, "APA"},
    };
    for (const Caso& c : casos) {
        // The state writers commit, so each case has to reset the state and protocol itself.
        adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'P', numero_protocolo = NULL WHERE id_nota_fiscal BETWEEN 984001 AND 984003");
        std::vector<std::string> vistos;
        // One dialog is queued per expected line. The preset is read before Cancel is clicked, and
        // cancelling does not stop the note from being stored. The step refers to `vistos`, so it
        // must be used up within this pass of the loop.
        for (size_t k = 0; k < c.dialogos.size(); ++k)
            script.steps.push_back({QStringLiteral("ShowModal"), QStringLiteral("F_eDocSetaChaveNFSe"), {}, [&vistos](Form& f) {
                                        vistos.push_back(static_cast<edoc::TF_eDocSetaChaveNFSe&>(f).edNFSe->Text().toStdString());
                                        static_cast<edoc::TF_eDocSetaChaveNFSe&>(f).B_Cancela->Click();
                                    }, {}});
        p.RichProgresso->clear();
        edoc::TNFSeServidor(p).lerRespostaLoteNFSe(QString::fromUtf8(c.resposta), seleciona(p, {984001, 984002, 984003}));
        EXPECT_EQ(vistos, c.dialogos) << c.resposta;
        QString s;
        for (long long id : {984001, 984002, 984003}) s += campo(id, "situacao");
        EXPECT_EQ(s.toStdString(), c.situacoes) << c.resposta;
    }
    ASSERT_EQ(resolves.size(), 3u);
    EXPECT_NE(resolves[0].find("NomeCidade=TolveraSP"), std::string::npos) << resolves[0];
    EXPECT_EQ(linhasMemoNFSe(p).filter(QStringLiteral("Handle recusado")).size(), 1) << linhasMemoNFSe(p).join(u'\n').toStdString();
}

// The tab's resolve action shows the status without asking the server and stores the answer.
TEST_F(NFSeServidorTeste, ResolveActionRefreshesTheStatusAndStores) {
    TF_eDoc& p = painel();
    edoc::TNFSeServidor nfse(p);
    nfse.carregarModosNFSe();
    // Turns the button on first, so that finding it off after the resolve shows that the status
    // was refreshed.
    p.TimerAtualizaStatus->Expira();
    ASSERT_TRUE(p.btnAtualizaStatus->isEnabled());
    respostas["idintegracao=984001"] = "7001|984001|Nota autorizada|AUTORIZADA|S|||19/12/2026 10:00:00|1|1|";
    nfse.resolverNFSeFacade(seleciona(p, {984001}));
    EXPECT_EQ(campo(984001, "situacao"), QStringLiteral("A"));
    EXPECT_FALSE(p.btnAtualizaStatus->isEnabled());
    EXPECT_EQ(p.lblAmbiente->Caption(), QStringLiteral("Produção"));
    const QStringList memo = linhasMemoNFSe(p);
    ASSERT_FALSE(memo.isEmpty());
    EXPECT_EQ(memo.first(), QStringLiteral("Resolvendo...")) << memo.join(u'\n').toStdString();
}

// The panel's NFS-e mailing takes every note of the list from its first row, whatever row the
// list stands on, and gives the buttons back afterwards.
TEST_F(NFSeServidorTeste, ThePanelsMailingSendsEveryNoteOfTheListFromTheFirst) {
    TF_eDoc& p = painel();
    const QString cnpj = p.servidor.Q_Parametros->FieldByName(QStringLiteral("cnpj")).AsString();
    // Leaves each recipient with exactly one address. If both notes share a recipient, DISTINCT ON
    // inserts a single row, so two notes give two e-mails either way. The new ids follow the note:
    // 984900 + 984001 - 984000 = 984901.
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (984001, 984002);"
             "DELETE FROM velmo_ven.entidade_email WHERE id_entidade IN (SELECT id_entidade_dest FROM velmo_nfe.nota_fiscal "
             "WHERE id_nota_fiscal IN (984001, 984002));"
             "INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, email, tipo_mail) SELECT DISTINCT ON (id_entidade_dest) "
             "984900 + id_nota_fiscal - 984000, id_entidade_dest, 'nfse@acougue.com', 'FA' FROM velmo_nfe.nota_fiscal "
             "WHERE id_nota_fiscal IN (984001, 984002) ORDER BY id_entidade_dest, id_nota_fiscal");
    std::vector<std::string> emails;
    servidor->caminho("POST", "/VoruzizEROVad/nfse/email", [&emails](const FakeServidorEdoc::Pedido& pd) {
        emails.push_back(pd.corpo);
        return FakeServidorEdoc::Resposta{200, "OK,Email enviado", "text/plain"};
    });
    for (const char* id : {"984001", "984002"}) respostas["cnpj=" + cnpj.toStdString() + "+and+idintegracao=" + id] = std::string("H-") + id;
    platform::db::Query& notas = seleciona(p, {984001, 984002});
    ASSERT_EQ(notas.RecordCount(), 2);
    // Moves to the last row on purpose: a mailing that started from the current row would send one
    // e-mail instead of two.
    notas.Last();
    p.gerenciaEnvioemailsNFSe(notas);
    const QStringList memo = linhasMemoNFSe(p);
    // Checking each note by its number, as well as the total, rules out one note being mailed
    // twice and the other skipped.
    for (long long id : {984001LL, 984002LL})
        EXPECT_EQ(memo.filter(QStringLiteral("Email enviado! Nota: ") + campo(id, "numero_documento") + QStringLiteral(" !")).size(), 1)
            << memo.join(u'\n').toStdString();
    EXPECT_EQ(emails.size(), 2u);
    EXPECT_TRUE(p.btnEnvia->isEnabled());
}

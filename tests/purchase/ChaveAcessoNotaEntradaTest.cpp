// The access-key panel of a new purchase note, typed as a clerk does on a clone of the demo,
// against the company's XML server faked on 127.0.0.1 (the status service over HTTPS, the
// DF-e synchronisation behind the login cookie): when the panel shows, what the query asks,
// what each answer shows, the synchronisation and its answers, the save refused for a document
// not authorised, the errors with cursor and timer restored and no password shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "fixtures/Ajuste.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeNotasDestinadas.h"
#include "frame/U_Erro.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/ui/Dialogs.h"
#include "purchase/ChaveAcessoNotaEntrada.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "TelaNotaEntrada.h"

using namespace platform::ui;
using fakes::FakeNotasDestinadas;
using fakes::FakeServidorEdoc;
using purchase::TF_Nota_Entrada_Novo;

namespace {

// The demo's company 1 (CNPJ 12.345.678/0001-95) and its XML server's login.
const FakeServidorEdoc::Login kLogin{"12345678000195", "GRUPO3410", "compras", "senha-xml-3410"};
// Keys of supplier 25010001000148's notes 3410 to 3414.
const QString kAutorizada = QStringLiteral("41260325010001000148550010000034101000034100");
// Same supplier and month as the authorised key, one note number higher. SetUp registers it as
// DENEGADA, the answer that blocks the save.
const QString kDenegada = QStringLiteral("41260325010001000148550010000034111000034111");
const QString kAprendida = QStringLiteral("41260325010001000148550010000034121000034122");
// Never given to the fake, so neither a query nor a synchronisation can find it.
const QString kDesconhecida = QStringLiteral("41260325010001000148550010000034131000034133");

// Holds UTF-8 bytes with real line breaks, so it goes through u8() before it is compared with a
// dialog's text.
const char kNaoLocalizada[] =
    "Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\n"
    "Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\n"
    "\"Sincronizar com SEFAZ\" e repita a operação! ";

// Accented literals must be read as UTF-8: fromLatin1 would turn the two bytes of "ã" into two
// characters and the comparison would fail. An empty literal gives an empty string, which digita
// uses to clear a field.
QString u8(const char* t) { return QString::fromUtf8(t); }

// Global because qInstallMessageHandler takes a plain function pointer, which cannot capture a
// test's local variable.
std::vector<QString> g_log;
// Keeps the message text and drops type and context. While it is installed, Qt's messages are
// collected here instead of being printed.
void capturaLog(QtMsgType, const QMessageLogContext&, const QString& m) { g_log.push_back(m); }

// Fixture for the panel tests: a database clone, a fixed clock and one fake that plays both
// servers and records what it is asked. A test first calls apontaServico, then drives a note
// through novaNota and compares the screen with the fake's records. Dialogs have to be announced
// to script before the step that opens them, because they appear while that step is still running.
class ChaveAcessoNota : public purchasetest::TelaNotaEntrada {
protected:
    // The order matters: the clone must exist before adminSql changes it, and the fake must be
    // listening before its port can be written to the parameters.
    void SetUp() override {
        iniciaClone("t_chave_nota_");
        // Puts today in March 2026, the month the keys carry in digits 3 to 6 (2603), and after
        // the issue and entry dates typed below.
        rtl::SetNowFixed(QDateTime(QDate(2026, 3, 20), QTime(9, 0)));
        fake = std::make_unique<FakeNotasDestinadas>(kLogin);
        fake->documento(kAutorizada.toStdString(), "AUTORIZADA");
        fake->documento(kDenegada.toStdString(), "DENEGADA");
        // The last argument keeps the document hidden until a synchronisation has been posted, so
        // the first query for this key finds nothing and the second finds it.
        fake->documento(kAprendida.toStdString(), "AUTORIZADA", true);
        adminSql("UPDATE velmo_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = 1 WHERE codigo_empresa = 1;"
                 "INSERT INTO velmo_nfe.parametros (codigo_empresa, edoc_delimitador) VALUES (1, '|') "
                 "ON CONFLICT (codigo_empresa) DO UPDATE SET edoc_delimitador = '|';"
                 "UPDATE velmo_nfe.parametros SET xml_host = '127.0.0.1', xml_porta = " +
                 std::to_string(fake->portaServidor()) + ", xml_grupo = '" + kLogin.grupo + "', xml_usuario = '" + kLogin.usuario +
                 "', xml_senha = '" + kLogin.senha + "' WHERE codigo_empresa = 1");
    }
    // The fixed clock is global state, so it is released here or later tests in the same process
    // would still run on 20/03/2026.
    void TearDown() override {
        rtl::ResetNow();
        TelaNotaEntrada::TearDown();
    }
    // A new note of the purchase category (model 55), driven by `passos`, then dropped.
    void novaNota(const std::function<void(D&)>& passos) {
        // Zero opens a new note; a stored one is opened by its number, as with 2501 below. The
        // category is typed before anything else because it brings the document model, on which
        // the panel depends.
        detalhe(0, [&](D& d) {
            digita(d, d.DBEdit28, QStringLiteral("2701"));
            passos(d);
        });
    }
    // Types as a clerk would: selecting all first makes the text replace the old content, and an
    // empty text clears it. Moving the focus to DBEdit11 is the step that counts, since the screen
    // reacts when the field is left; without it a typed key would not be queried.
    static void digita(D& d, DBEdit* campo, const QString& texto) {
        d.SetActiveControl(campo);
        campo->selectAll();
        campo->TypeText(texto);
        d.SetActiveControl(d.DBEdit11);
    }
    // Call it before the step expected to fail. The form's text is copied out before the button is
    // pressed, and since erro is captured by reference, it must still exist when the form opens.
    void esperaErro(QString& erro) {
        script.ExpectModal("F_Erro", [&erro](Form& f) {
            erro = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
            static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
        });
    }
    // Starts empty because the fake's address is not known until SetUp has created it;
    // apontaServico then writes the real one.
    fixtures::Ajuste servico{"VELMO_SERVICO_MDE", ""};
    // The status service is reached over HTTPS with a test certificate, so the client needs the
    // test authority's file to accept the connection.
    fixtures::Ajuste ca{"VELMO_CA_FILE", fakes::caTeste().ca};
    std::unique_ptr<FakeNotasDestinadas> fake;
    // Has to run before the first key is left, and after SetUp, since it reads the address from
    // the fake.
    void apontaServico() { qputenv("VELMO_SERVICO_MDE", QByteArray::fromStdString(fake->baseSoap())); }
};

TEST_F(ChaveAcessoNota, ThePanelShowsOnlyForANewNfeNoteOfACompanyThatChecksKeys) {
    apontaServico();
    // The category decides the model: 2701 gives 55, 2709 gives 01 and 2702 gives 57. The second
    // row keeps model 55 and turns off the company's parameter, so each of the two conditions is
    // tested apart from the other.
    const struct {
        const char* caso;
        int consulta;
        const char* categoria;
        bool mostra;
    } casos[] = {
        {"nota 55 de empresa que consulta", 1, "2701", true},
        {"empresa que não consulta", 0, "2701", false},
        {"modelo 01 sem chave", 1, "2709", false},
        {"modelo 57", 1, "2702", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The four rows share one fake, whose record keeps growing, so each row compares the
        // difference and not the total.
        const size_t antes = fake->consultas().size();
        adminSql("UPDATE velmo_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = " + std::to_string(c.consulta) +
                 " WHERE codigo_empresa = 1");
        novaNota([&](D& d) {
            // novaNota has already typed 2701, so for the last two rows this also checks that
            // changing the category takes the panel away again.
            digita(d, d.DBEdit28, QString::fromLatin1(c.categoria));
            EXPECT_EQ(d.PnConsultaChaveAcesso->isVisibleTo(&d), c.mostra);
            EXPECT_EQ(d.TimerSefaz->Enabled(), c.mostra);
            EXPECT_EQ(d.TimerSefaz->Interval(), 6000);
            // Some categories may leave the key field disabled, hence the condition. Where it is
            // enabled, an authorised key is typed even without a panel, and the count after the
            // note closes must still show no query.
            if (d.DBEdit_ChaveAcessoNFe->isEnabled()) digita(d, d.DBEdit_ChaveAcessoNFe, kAutorizada);
            EXPECT_EQ(d.SBResultadoSefazOk->isVisibleTo(&d), c.mostra);
        });
        EXPECT_EQ(fake->consultas().size(), antes + (c.mostra ? 1u : 0u));
    }
    // A stored note opened for change, an imported one, shows no panel and asks nothing.
    adminSql("UPDATE velmo_mat.nota_entrada SET importada = 1, codigo_modelo_documento = '55' WHERE sequencial_nota_entrada = 2501");
    const size_t antes = fake->consultas().size();
    detalhe(2501, [&](D& d) {
        EXPECT_FALSE(d.PnConsultaChaveAcesso->isVisibleTo(&d));
        // The denied key is used on purpose: had it been queried, the state below would read
        // DENEGADA instead of N.
        if (d.DBEdit_ChaveAcessoNFe->isEnabled() && !d.DBEdit_ChaveAcessoNFe->isReadOnly()) digita(d, d.DBEdit_ChaveAcessoNFe, kDenegada);
        EXPECT_EQ(d.ErroChaveAcessoSefaz, QStringLiteral("N"));
    });
    EXPECT_EQ(fake->consultas().size(), antes);
}

TEST_F(ChaveAcessoNota, TheQueryAsksForThePeriodAndOnlyForAKeyOf44Digits) {
    apontaServico();
    // A null inicio marks a key that must be refused before any request. With no issue date the
    // period starts 15 days before the entry: 10/03/2026 gives 23/02/2026. The key with a letter
    // has 44 characters, so it fails for the letter alone, while the 43-digit one fails for its
    // length alone. The last one holds quotes, which would end the quoted value in the filter
    // early.
    const struct {
        const char* caso;
        const char *emissao, *entrada;
        QString chave;
        const char *inicio, *fim;
    } casos[] = {
        {"emissão e entrada", "05/03/2026", "10/03/2026", kAutorizada, "05/03/2026", "10/03/2026"},
        {"sem emissão", "", "10/03/2026", kAutorizada, "23/02/2026", "10/03/2026"},
        {"chave com letra", "05/03/2026", "10/03/2026", QStringLiteral("4126032501000A148550010000034101000034100000"), nullptr, nullptr},
        {"43 dígitos", "05/03/2026", "10/03/2026", kAutorizada.left(43), nullptr, nullptr},
        {"filtro injetado", "05/03/2026", "10/03/2026", kAutorizada.left(30) + QStringLiteral("' or '1'='1"), nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const size_t antes = fake->consultas().size();
        novaNota([&](D& d) {
            digita(d, d.dbDataEmissao, u8(c.emissao));
            digita(d, d.DBDateEdit1, u8(c.entrada));
            digita(d, d.DBEdit_ChaveAcessoNFe, c.chave);
            // A malformed key is reported on the label, with no dialog, and the state stays N,
            // unlike a denied or unknown document.
            if (!c.inicio) {
                EXPECT_TRUE(d.SBResultadoSefazErro->isVisibleTo(&d));
                EXPECT_EQ(d.LblResultadoSefaz->text(), u8("Chave de acesso inválida: informe os 44 dígitos da chave."));
                EXPECT_EQ(d.ErroChaveAcessoSefaz, QStringLiteral("N"));
            }
        });
        const auto consultas = fake->consultas();
        if (!c.inicio) {
            EXPECT_EQ(consultas.size(), antes);
            // An invalid key must not be taken for an unknown one, which would start a
            // synchronisation.
            EXPECT_TRUE(fake->sincronizacoes().empty());
            continue;
        }
        // ASSERT rather than EXPECT, because back() on an empty list is undefined behaviour.
        ASSERT_EQ(consultas.size(), antes + 1);
        const auto& q = consultas.back();
        EXPECT_EQ(q.grupo, kLogin.grupo);
        EXPECT_EQ(q.cnpj, kLogin.cnpj);
        EXPECT_EQ(q.datainicial, c.inicio);
        EXPECT_EQ(q.datafinal, c.fim);
        EXPECT_EQ(q.limit, "50");
        // Without % or _ in the pattern, LIKE matches the exact key, and a key of digits alone can
        // contain neither. The leading space is part of the expected text.
        EXPECT_EQ(q.customwhere, " chave like '" + c.chave.toStdString() + "'");
        // The login goes to the document server only; the status service never sees the password.
        EXPECT_EQ(q.corpo.find(kLogin.senha), std::string::npos);
    }
}

TEST_F(ChaveAcessoNota, TheDocumentsStateShowsItsMarkerAndADeniedOneRefusesTheSave) {
    apontaServico();
    novaNota([&](D& d) {
        digita(d, d.DBEdit_ChaveAcessoNFe, kAutorizada);
        EXPECT_TRUE(d.SBResultadoSefazOk->isVisibleTo(&d));
        EXPECT_FALSE(d.SBResultadoSefazErro->isVisibleTo(&d));
        EXPECT_FALSE(d.LblResultadoSefaz->isVisibleTo(&d));
        EXPECT_EQ(d.ErroChaveAcessoSefaz, QStringLiteral("N"));
        // The same key left again asks nothing more.
        digita(d, d.DBEdit_ChaveAcessoNFe, kAutorizada);
        EXPECT_EQ(fake->consultas().size(), 1u);

        // The message opens while the focus leaves the field, inside digita, so it must be
        // scripted first.
        script.Expect("MessageDlg", u8("Não é permitido gravar essa Nota pois ela se encontra DENEGADA na SEFAZ! Por favor, verifique!"),
                      int(mrOk));
        digita(d, d.DBEdit_ChaveAcessoNFe, kDenegada);
        EXPECT_TRUE(script.Done());
        EXPECT_FALSE(d.SBResultadoSefazOk->isVisibleTo(&d));
        EXPECT_TRUE(d.SBResultadoSefazErro->isVisibleTo(&d));
        EXPECT_EQ(d.LblResultadoSefaz->text(), u8("Nota Cancelada na SEFAZ!"));
        EXPECT_EQ(FontColorOf(d.LblResultadoSefaz), QColor(Qt::red));
        EXPECT_EQ(d.ErroChaveAcessoSefaz, QStringLiteral("DENEGADA"));
        // The header's save refuses the note, which stays as typed.
        script.Expect("MessageDlg", u8("pois ela se encontra com a situação DENEGADA, na SEFAZ!"), int(mrOk));
        // EAbort ends the Post quietly, the reason having already been given in the message. The
        // table must stay in edit mode with the key intact, so that the clerk can correct the note
        // without typing it again.
        EXPECT_THROW(d.MainTable->Post(), rtl::EAbort);
        EXPECT_TRUE(d.MainTable->Editing());
        EXPECT_EQ(d.Campo("CHAVE_ACESSO_NFE").AsString(), kDenegada);
        // An emptied key asks nothing and clears the state.
        digita(d, d.DBEdit_ChaveAcessoNFe, QString());
        EXPECT_EQ(d.ErroChaveAcessoSefaz, QStringLiteral("N"));
    });
    // One query for the authorised key and one for the denied one; the repeated key and the
    // emptied field add none. A denied document was found, so it does not lead to a
    // synchronisation either.
    EXPECT_EQ(fake->consultas().size(), 2u);
    EXPECT_TRUE(fake->sincronizacoes().empty());
}

// Leaving the model for another one drops the key's state; back on model 55 the key is asked again.
TEST_F(ChaveAcessoNota, ChangingTheModelClearsTheKeysStateAndModel55AsksTheKeyAgain) {
    apontaServico();
    const QString negada = u8("Não é permitido gravar essa Nota pois ela se encontra DENEGADA na SEFAZ! Por favor, verifique!");
    novaNota([&](D& d) {
        script.Expect("MessageDlg", negada, int(mrOk));
        digita(d, d.DBEdit_ChaveAcessoNFe, kDenegada);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(d.ErroChaveAcessoSefaz, QStringLiteral("DENEGADA"));
        // Only the model changes here; the denied key stays in its field, which is why the return
        // to 55 can query it without retyping.
        digita(d, d.DBEdtModeloDocumento, QStringLiteral("57"));
        EXPECT_FALSE(d.PnConsultaChaveAcesso->isVisibleTo(&d));
        EXPECT_EQ(d.ErroChaveAcessoSefaz, QStringLiteral("N"));
        EXPECT_EQ(fake->consultas().size(), 1u);
        // The second query brings the same denial and therefore the same dialog, which needs its
        // own expectation.
        script.Expect("MessageDlg", negada, int(mrOk));
        digita(d, d.DBEdtModeloDocumento, QStringLiteral("55"));
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(d.PnConsultaChaveAcesso->isVisibleTo(&d));
        EXPECT_EQ(d.ErroChaveAcessoSefaz, QStringLiteral("DENEGADA"));
    });
    EXPECT_EQ(fake->consultas().size(), 2u);
}

// The search for an unknown key runs query, synchronisation, query, and then stops. The counts
// below add up over the whole note: 2 queries and 1 post for the learnt key, the same again for
// the unknown one, and once more for the button.
TEST_F(ChaveAcessoNota, AnUnknownKeyIsSynchronisedOnceThenReportedNotFound) {
    apontaServico();
    novaNota([&](D& d) {
        // Learnt by the synchronisation: query, post, query again, authorised.
        digita(d, d.DBEdit_ChaveAcessoNFe, kAprendida);
        EXPECT_EQ(fake->consultas().size(), 2u);
        const auto posts = fake->sincronizacoes();
        // A failed ASSERT leaves the lambda only, skipping the steps below, and novaNota still
        // finishes.
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(posts[0].metodo, "POST");
        // The value itself contains an equals sign, so the form encoding sends it as %3D and the
        // server reads arquivo as "Documento=dfe".
        EXPECT_EQ(posts[0].corpo, "arquivo=Documento%3Ddfe");
        EXPECT_TRUE(posts[0].loginAceito);
        // The login travels in this cookie, built from the company's CNPJ and the parameters
        // written in SetUp; the body checked above carries none of it.
        EXPECT_EQ(posts[0].cookie, "VoruzizEROVad=cnpj=12345678000195&grupo=GRUPO3410&usuario=compras&senha=senha-xml-3410;");
        EXPECT_EQ(d.ServerURL, QStringLiteral("http://127.0.0.1:%1").arg(fake->portaServidor()));
        EXPECT_TRUE(d.SBResultadoSefazOk->isVisibleTo(&d));
        EXPECT_EQ(d.ErroChaveAcessoSefaz, QStringLiteral("N"));

        // Still unknown after one synchronisation: reported, not synchronised again.
        script.Expect("MessageDlg", u8(kNaoLocalizada), int(mrOk));
        digita(d, d.DBEdit_ChaveAcessoNFe, kDesconhecida);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(fake->consultas().size(), 4u);
        EXPECT_EQ(fake->sincronizacoes().size(), 2u);
        EXPECT_EQ(d.LblResultadoSefaz->text(), u8("Nota não localizada na SEFAZ! Tente a opção Sincronizar!"));
        EXPECT_TRUE(d.SBResultadoSefazErro->isVisibleTo(&d));
        EXPECT_EQ(d.ErroChaveAcessoSefaz, u8("NÃO LOCALIZADA"));
        // The flag allows one synchronisation per search. It must be back at 0 when the search
        // ends, or the next one would skip that step.
        EXPECT_EQ(d.SincronizaTecnoSpeed, 0);
        // The query button asks again and synchronises again (the flag went back to 0).
        script.Expect("MessageDlg", u8(kNaoLocalizada), int(mrOk));
        EXPECT_TRUE(d.SBConsultaSEFAZ->Press());
        // Four queries before plus two now, and two posts before plus one now.
        EXPECT_EQ(fake->consultas().size(), 6u);
        EXPECT_EQ(fake->sincronizacoes().size(), 3u);
    });
}

TEST_F(ChaveAcessoNota, EachButtonRunsWhatItsHintSaysAndTheSynchronisationAnswersShowAsText) {
    apontaServico();
    // A null texto marks the answers after which the key is queried again, codes 138 and 137. Code
    // 656 shows a fixed text without the error marker. An EXCEPTION answer shows its third
    // comma-separated part, and any other answer is shown whole with each delimiter turned into a
    // line break, so "999|Falha|no servidor" becomes three lines.
    const struct {
        const char* caso;
        std::string resposta;
        const char* texto;
        QColor cor;
        size_t consultas;
        bool erro;
    } casos[] = {
        {"há mais documentos", "138|Existem mais documentos", nullptr, Qt::red, 1, false},
        {"sincronismo ok", "137|Nenhum documento localizado", nullptr, Qt::blue, 1, false},
        {"consumo indevido", "656|Rejeicao: Consumo Indevido", "Consumo indevido, tente mais tarde.", Qt::red, 0, false},
        {"exceção", "EXCEPTION,EspdAPIWebAuthenticationException,Usuário sem permissão", "Usuário sem permissão", Qt::red, 0, true},
        {"outra resposta", "999|Falha|no servidor", "999\nFalha\nno servidor", Qt::red, 0, true},
    };
    novaNota([&](D& d) {
        // An authorised key must be in the field before the buttons are pressed, so that every
        // repeated query finds it and ends on the same marker.
        digita(d, d.DBEdit_ChaveAcessoNFe, kAutorizada);
        EXPECT_EQ(d.SBConsultaSEFAZ->toolTip(), u8("Consultar situação da Nota na SEFAZ."));
        EXPECT_EQ(d.SBSinconizaSEFAZ->toolTip(), u8("Sincronizar com SEFAZ."));
        // "Consultar situação" asks the status service only.
        size_t consultas = fake->consultas().size();
        EXPECT_TRUE(d.SBConsultaSEFAZ->Press());
        EXPECT_EQ(fake->consultas().size(), consultas + 1);
        EXPECT_TRUE(fake->sincronizacoes().empty());
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            // The answer is set before the press, since the post is sent while the press is
            // handled.
            fake->respostasSincronizacao({{200, c.resposta}});
            consultas = fake->consultas().size();
            const size_t posts = fake->sincronizacoes().size();
            EXPECT_TRUE(d.SBSinconizaSEFAZ->Press());
            // Exactly one post per press, even where the answer leads to a new query: that query
            // finds the key and has no reason to synchronise.
            EXPECT_EQ(fake->sincronizacoes().size(), posts + 1);
            EXPECT_EQ(fake->consultas().size(), consultas + c.consultas);
            if (c.texto) {
                EXPECT_EQ(d.LblResultadoSefaz->text(), u8(c.texto));
                EXPECT_TRUE(d.LblResultadoSefaz->isVisibleTo(&d));
                EXPECT_EQ(FontColorOf(d.LblResultadoSefaz), c.cor);
            } else {
                // Queried again: the authorised key's marker.
                EXPECT_TRUE(d.SBResultadoSefazOk->isVisibleTo(&d));
            }
            EXPECT_EQ(d.SBResultadoSefazErro->isVisibleTo(&d), c.erro);
            // After the synchronisation button the flag stays at 1, whereas a search that
            // synchronised by itself ends with it at 0.
            EXPECT_EQ(d.SincronizaTecnoSpeed, 1);
        }
    });
}

TEST_F(ChaveAcessoNota, AMissingParameterOrAFailingPeerStopsWithCursorAndTimerBackAndNoPassword) {
    apontaServico();
    g_log.clear();
    // The previous handler is kept so that it can be put back after the note closes; otherwise the
    // messages of later tests would go on landing in g_log.
    const auto anterior = qInstallMessageHandler(capturaLog);
    novaNota([&](D& d) {
        // A missing port: nothing is sent.
        adminSql("UPDATE velmo_nfe.parametros SET xml_porta = NULL WHERE codigo_empresa = 1");
        QString erro;
        esperaErro(erro);
        digita(d, d.DBEdit_ChaveAcessoNFe, kAutorizada);
        EXPECT_TRUE(erro.contains(u8("Atenção! Host não configurado para CNPJ 12345678000195"))) << erro.toStdString();
        EXPECT_TRUE(fake->consultas().empty());
        // A failure must leave the screen usable: the timer runs again and no wait cursor remains.
        // overrideCursor returns null when no override is in force, so each one set must have been
        // restored, also on the error path.
        EXPECT_TRUE(d.TimerSefaz->Enabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // Only a missing delimiter leaves its text on the label.
        adminSql("UPDATE velmo_nfe.parametros SET xml_porta = " + std::to_string(fake->portaServidor()) +
                 ", edoc_delimitador = NULL WHERE codigo_empresa = 1");
        esperaErro(erro);
        // Press returns false when the button's action ended in an error, and true after a normal
        // run.
        EXPECT_FALSE(d.SBConsultaSEFAZ->Press());
        EXPECT_EQ(d.LblResultadoSefaz->text(), u8("Atenção! Delimitador não configurado!"));
        // Each fault is undone before the next is set up, so that every step fails for its own
        // reason.
        adminSql("UPDATE velmo_nfe.parametros SET edoc_delimitador = '|' WHERE codigo_empresa = 1");

        // A host given with its scheme is reached by it.
        adminSql("UPDATE velmo_nfe.parametros SET xml_host = 'https://127.0.0.1' WHERE codigo_empresa = 1");
        // The fake's document server speaks plain HTTP on this port, so the https attempt fails
        // before a request reaches it and no synchronisation is recorded.
        esperaErro(erro);
        EXPECT_FALSE(d.SBSinconizaSEFAZ->Press());
        EXPECT_EQ(d.ServerURL, QStringLiteral("https://127.0.0.1:%1").arg(fake->portaServidor()));
        EXPECT_TRUE(fake->sincronizacoes().empty());
        EXPECT_FALSE(erro.contains(QString::fromStdString(kLogin.senha)));
        adminSql("UPDATE velmo_nfe.parametros SET xml_host = '127.0.0.1' WHERE codigo_empresa = 1");

        // The status service answers 500.
        fake->respostaConsulta(500, "Erro interno");
        // Emptied because the previous step left its text here, which would satisfy the check
        // below even if no new error were shown.
        erro.clear();
        esperaErro(erro);
        EXPECT_FALSE(d.SBConsultaSEFAZ->Press());
        EXPECT_FALSE(erro.isEmpty());
        EXPECT_TRUE(d.TimerSefaz->Enabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // Lifts the forced 500, so that the next failure can come from the document server alone.
        fake->respostaConsulta(0, {});

        // The document server answers 500 to the synchronisation.
        fake->respostasSincronizacao({{500, "Falha interna"}});
        esperaErro(erro);
        EXPECT_FALSE(d.SBSinconizaSEFAZ->Press());
        EXPECT_TRUE(erro.contains(QStringLiteral("500"))) << erro.toStdString();
        EXPECT_FALSE(erro.contains(QString::fromStdString(kLogin.senha)));
        EXPECT_FALSE(d.LblResultadoSefaz->text().contains(QString::fromStdString(kLogin.senha)));
        EXPECT_TRUE(d.TimerSefaz->Enabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // The key is an authorised one, but no query in this test has been answered normally, so
        // the state cannot be N.
        EXPECT_EQ(d.ErroChaveAcessoSefaz, u8("NÃO LOCALIZADA"));
    });
    // Put back before the log is read, so the list cannot grow while the loop walks through it.
    qInstallMessageHandler(anterior);
    for (const QString& linha : g_log) EXPECT_FALSE(linha.contains(QString::fromStdString(kLogin.senha))) << linha.toStdString();
}

TEST_F(ChaveAcessoNota, TheTimerHidesTheResultTextAfterSixSeconds) {
    apontaServico();
    // Code 656 leaves a text on the label without querying again, which gives the timer something
    // to hide.
    fake->respostasSincronizacao({{200, "656|Consumo indevido"}});
    novaNota([&](D& d) {
        digita(d, d.DBEdit_ChaveAcessoNFe, kAutorizada);
        EXPECT_TRUE(d.SBSinconizaSEFAZ->Press());
        ASSERT_TRUE(d.LblResultadoSefaz->isVisibleTo(&d));
        // The screen's own clock, started afresh by the search for six seconds; its tick is fired
        // instead of waiting for it.
        auto* relogio = d.TimerSefaz->findChild<QTimer*>();
        // The screen's timer wraps a QTimer as its child; it is looked up here to reach the real
        // clock, and the null check must come before its first use.
        ASSERT_NE(relogio, nullptr);
        ASSERT_TRUE(relogio->isActive());
        EXPECT_EQ(relogio->interval(), 6000);
        // More than 5 of the 6 seconds left shows that the count has just restarted, with a second
        // of slack for a slow machine.
        EXPECT_GT(relogio->remainingTime(), 5000);
        // Handling the pending events first shows that the text stays until the tick and is not
        // hidden by something already queued.
        QApplication::processEvents();
        EXPECT_TRUE(d.LblResultadoSefaz->isVisibleTo(&d));
        // QTimer's timeout is a private signal that other code cannot emit, so it is invoked by
        // name. In the same thread the call is direct, and its effect is already visible on the
        // next line.
        ASSERT_TRUE(QMetaObject::invokeMethod(relogio, "timeout"));
        EXPECT_FALSE(d.LblResultadoSefaz->isVisibleTo(&d));
        EXPECT_TRUE(d.LblResultadoSefaz->text().isEmpty());
        // The 656 answer had turned the text red, so the tick has to restore the colour as well as
        // clear the text.
        EXPECT_EQ(FontColorOf(d.LblResultadoSefaz), QColor(Qt::black));
    });
}

// Checks the plain functions behind the panel, with no screen, clone or fake server.
TEST(ChaveAcessoRegras, TheSynchronisationAnswerAndThePeriod) {
    using purchase::InterpretaSincronizacao;
    // The code counts when its delimiter follows it, even with other text in front, as the "x"
    // shows.
    EXPECT_TRUE(InterpretaSincronizacao(QStringLiteral("x138;y"), QStringLiteral(";")).consultaDeNovo);
    // Without its delimiter a code is just text.
    EXPECT_FALSE(InterpretaSincronizacao(QStringLiteral("137"), QStringLiteral("|")).consultaDeNovo);
    // With no issue date the start is the entry date less 15 days, here across the end of a 28-day
    // February: 01/03/2026 gives 14/02/2026.
    const auto p = purchase::PeriodoConsultaChave(QDate(), QDate(2026, 3, 1));
    EXPECT_EQ(p.inicio, QStringLiteral("14/02/2026"));
    EXPECT_TRUE(purchase::ChaveAcessoConsultavel(kAutorizada));
    // The whole string must be 44 digits. A regular expression ending in $ would also accept a
    // final line break, and this case rules that out.
    EXPECT_FALSE(purchase::ChaveAcessoConsultavel(kAutorizada + u'\n'));
}

}  // namespace

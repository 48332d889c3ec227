// The CT-e number voiding against a fake document server on 127.0.0.1: the field checks, the
// request (login cookie, form fields in order, the URL-encoded "arquivo"), the answers the
// server gives and what is stored. An accepted voiding commits, so each test has a clone.
#include <gtest/gtest.h>

#include <QUrl>

#include <string>
#include <utility>
#include <vector>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Ajuste.h"
#include "fixtures/FakeSoap.h"
#include "fixtures/LayoutCheck.h"
#include "invoicing/U_Inutilizacao_CTe.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"

using namespace platform::ui;
using invoicing::TF_Inutilizacao_CTe;

namespace {

// Used both to register the answer on the fake server and to check the path of the request that
// arrives, so the two cannot drift apart.
const char kCaminho[] = "/VoruzizEROVad/cte/inutiliza";
// Parts split by "|": the protocol that is stored, the status 102 that marks acceptance, and the
// text shown to the user.
const char kAceita[] = "141260000099999|102|Inutilizacao de numero homologado";
// The screen puts this in front of the server's own text. The trailing \r belongs to the expected
// message.
const char kProblemas[] = "Problemas ao inutilizar faixa de numeração!\r";

int porta(const fakes::FakeSoap& f) { return std::stoi(f.base().substr(f.base().rfind(':') + 1)); }

// The fields of a form-encoded body, in order, decoded once.
std::vector<std::pair<std::string, std::string>> camposDoFormulario(const std::string& corpo) {
    // The body is split at "&" and "=" before anything is decoded, so an encoded separator inside
    // a value cannot cut it. Names stay as sent and only values are decoded. A part with no "="
    // comes back whole as both name and value, since indexOf gives -1.
    std::vector<std::pair<std::string, std::string>> r;
    for (const QString& par : QString::fromStdString(corpo).split(u'&')) {
        const qsizetype igual = par.indexOf(u'=');
        r.emplace_back(par.left(igual).toStdString(), QUrl::fromPercentEncoding(par.mid(igual + 1).toLatin1()).toStdString());
    }
    return r;
}

// googletest builds a new fixture object for each test, so the fake server starts with no routes
// and no recorded requests just as the database starts from its clone.
class InutilizacaoCTe : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // Company 1 starts with a working setup pointing at this test's own server. Tests that
        // need another host, port or messenger call parametros again and overwrite it.
        parametros(1, "127.0.0.1", porta(servidor), "M");
        // A second carrier that issues CT-e, of no company.
        executaSql("INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, ativa, cpf_cnpj)"
                   " VALUES (6002, 6002, 'Expresso Oeste Cargas Ltda', 1, '43.567.890/0001-11');"
                   "INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade,"
                   " gerar_conhecimento_transporte) VALUES (6002, 'Expresso Oeste Cargas Ltda', 6002, 1)");
    }
    // Inserts the company's row or, if there is one, changes its host, port and messenger. An
    // existing row keeps its group, user and password, which is why the last test changes the user
    // with an UPDATE of its own. In here "porta" is the number and hides the function of that
    // name.
    void parametros(int empresa, const std::string& host, int porta, const std::string& mensageiro) {
        executaSql("INSERT INTO velmo_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha,"
                   " mensageiro) VALUES (" + std::to_string(empresa) + ", '" + host + "', " + std::to_string(porta) +
                   ", 'VALE', 'fatura', 's3nh@', '" + mensageiro + "') ON CONFLICT (codigo_empresa) DO UPDATE SET"
                   " edoc_host = EXCLUDED.edoc_host, edoc_porta = EXCLUDED.edoc_porta, mensageiro = EXCLUDED.mensageiro");
    }
    // The status is 200 for refusals as well, so the screen has to judge the outcome by the body.
    // Calling it again for the same path makes the new body the one served, which the loop over
    // refused answers relies on.
    void responde(const std::string& corpo) { servidor.route(kCaminho, "", {200, corpo, 0, "text/plain"}); }

    // Types a range on the open screen and presses "&Inutilizar", answering Yes.
    static void digita(TF_Inutilizacao_CTe& t, const QString& serie, const QString& ini, const QString& fim, const QString& motivo) {
        // The button comes last because it starts the checks on what was typed. The Yes itself
        // comes from the script, so the caller must have queued the confirmation before. Being
        // static, this can be called from lambdas that capture nothing.
        t.DBEdit_Serie->TypeText(serie);
        t.DBEdit_NumeroInicial->TypeText(ini);
        t.DBEdit_NumeroFinal->TypeText(fim);
        t.DBEdit_Motivo->TypeText(motivo);
        t.B_Grava->Press();
    }
    // Shows the screen, runs `drive` on it and closes it; the dialogs it raises are expected by
    // the caller before.
    void mostra(std::function<void(TF_Inutilizacao_CTe&)> drive, double emitente = 0) {
        auto* t = Form::Create<TF_Inutilizacao_CTe>(nullptr);
        invoicing::F_Inutilizacao_CTe = t;
        // Must come before ShowModal, since the emitter is settled as the screen opens. With the
        // default 0 the screen falls back on the company's own emitter.
        t->fncSetEmitente(emitente);
        // The caller has already queued its dialogs, but the screen opens before any of them, so
        // this step goes to the front of the queue. The lambda keeps its own copy of drive.
        script.steps.push_front({QStringLiteral("ShowModal"), QStringLiteral("F_Inutilizacao_CTe"), {}, [drive](Form& f) {
                                     auto& s = static_cast<TF_Inutilizacao_CTe&>(f);
                                     drive(s);
                                     // Ends the modal loop. Without it ShowModal would not return
                                     // and the form would not be freed.
                                     s.B_Sair->Click();
                                 }, {}});
        t->ShowModal();
        t->Free();
    }
    // Gives one line of "/"-joined columns per voiding, joined by "|" in key order. The default
    // filter leaves out the rows the database already has, such as the one starting at 1350. No
    // match yields NULL from string_agg, which the tests read as "". concat_ws skips NULL columns,
    // so a missing value shortens the line instead of leaving an empty place.
    std::string voidings(const std::string& where = "numero_inicial >= 9000") {
        return valorSql("SELECT string_agg(concat_ws('/', serie, numero_inicial, numero_final, motivo, codigo_empresa, numero_protocolo,"
                        " id_entidade_emit, usuario_criacao), '|' ORDER BY id_cte_inutilizacao) FROM velmo_fis.cte_inutilizacao"
                        " WHERE " + where);
    }

    fakes::FakeSoap servidor;
};

TEST_F(InutilizacaoCTe, OpensOnTheCompanysOwnEmitterAndItsVoidings) {
    mostra([](TF_Inutilizacao_CTe& t) {
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Inutilização CTe"));
        EXPECT_FALSE(t.B_Novo->isVisibleTo(&t));
        EXPECT_EQ(t.B_Grava->text(), QStringLiteral("&Inutilizar"));
        EXPECT_EQ(t.cbEmpresa->KeyValue().toInt(), 1);
        EXPECT_EQ(t.cbEmpresa->currentText(), QStringLiteral("(01) Frigorífico Vale do Iguaçu Ltda"));
        EXPECT_EQ(t.Emitente->Code()->Text(), QStringLiteral("6001"));
        EXPECT_EQ(t.Emitente->Description()->text(), QStringLiteral("Vale do Iguaçu Transportes"));
        EXPECT_EQ(t.Q_inutilizacaoCTe->FieldByName("ID_ENTIDADE_EMIT").AsInteger(), 6001);
        EXPECT_FALSE(t.Q_inutilizacaoCTe->FieldByName("ID_CTE_INUTILIZACAO").IsNull());
        // An ASSERT here leaves just the lambda: the row read below is skipped, but mostra still
        // closes and frees the screen.
        ASSERT_EQ(t.DBGrid1->ViewRowCount(), 2);
        EXPECT_EQ(t.DBGrid1->Value(t.DBGrid1->RecordOfViewRow(0), "NUMERO_INICIAL").toInt(), 1350);  // newest first
        EXPECT_TRUE(layout::Ok(t));

        // Another company: its own emitter only when the field is empty.
        t.cbEmpresa->ChooseKey(2);
        // The emitter was already filled, so the change to company 2 does not replace it.
        EXPECT_EQ(t.Emitente->Code()->Text(), QStringLiteral("6001"));
        t.Emitente->Code()->TypeText(QString());
        t.Emitente->Check();
        // The list follows the emitter, so clearing it empties the grid as well as the field.
        EXPECT_TRUE(t.Q_inutilizacaoCTe->FieldByName("ID_ENTIDADE_EMIT").IsNull());
        EXPECT_EQ(t.DBGrid1->ViewRowCount(), 0);
        // Company 2 is chosen again, this time with the emitter empty. It stays empty because this
        // company has no emitter of its own, while company 1 below brings back 6001 and its two
        // rows.
        t.cbEmpresa->ChooseKey(2);
        EXPECT_EQ(t.Emitente->Code()->Text(), QString());
        t.cbEmpresa->ChooseKey(1);
        EXPECT_EQ(t.Emitente->Code()->Text(), QStringLiteral("6001"));
        EXPECT_EQ(t.DBGrid1->ViewRowCount(), 2);
        // A code that issues no CT-e leaves the emitter unset, without a message.
        t.Emitente->Code()->TypeText(QStringLiteral("21"));
        t.Emitente->Check();
        EXPECT_EQ(t.Emitente->Description()->text(), QString());
        EXPECT_TRUE(t.Q_inutilizacaoCTe->FieldByName("ID_ENTIDADE_EMIT").IsNull());
        // More than 60 characters cannot be typed.
        t.DBEdit_Motivo->TypeText(QString(70, u'x'));
        EXPECT_EQ(t.DBEdit_Motivo->Text().size(), 60);
    });
    // A preset emitter wins over the default one.
    mostra([](TF_Inutilizacao_CTe& t) {
        EXPECT_EQ(t.Emitente->Code()->Text(), QStringLiteral("6002"));
        EXPECT_EQ(t.Emitente->Description()->text(), QStringLiteral("Expresso Oeste Cargas Ltda"));
        // With the emitter already given, typing starts at the series.
        EXPECT_EQ(t.ActiveControl(), t.DBEdit_Serie);
        EXPECT_EQ(t.DBGrid1->ViewRowCount(), 0);
    }, 6002);
}

TEST_F(InutilizacaoCTe, RefusedChecksSendNothing) {
    // Company 3 does have parameters, so it gets past that check and is stopped by its messenger,
    // "N" instead of "M".
    parametros(3, "127.0.0.1", porta(servidor), "N");
    // The demo's company 2 issues through the document server; here it has no parameters.
    executaSql("DELETE FROM velmo_nfe.parametros WHERE codigo_empresa = 2");
    // A good answer is ready on purpose: a request that slipped past a check would be accepted and
    // show up in the server's list.
    responde(kAceita);
    const QString motivo14 = QStringLiteral("Motivo curto14");
    // Pins the boundary from below: 14 characters are refused here and 15 are accepted in the next
    // test.
    ASSERT_EQ(motivo14.size(), 14);
    // Each row breaks one rule and is otherwise valid, so the message tells which check stopped
    // it. The icon is part of the expectation: a reversed range is a warning, the others are
    // errors.
    const struct {
        const char* nome;
        int empresa;
        const char *serie, *ini, *fim;
        QString motivo;
        const char* mensagem;
        const char* icone;
    } casos[] = {
        {"no initial number", 1, "1", "", "12", QStringLiteral("Numeração inutilizada"), "O Campo faixa inicial deve ser preenchido!", "error"},
        {"no final number", 1, "1", "10", "", QStringLiteral("Numeração inutilizada"), "O Campo faixa final deve ser preenchido!", "error"},
        {"no series", 1, "", "10", "12", QStringLiteral("Numeração inutilizada"), "O Campo Série deve ser preenchido!", "error"},
        {"final below initial", 1, "1", "12", "10", QStringLiteral("Numeração inutilizada"),
         "O campo faixa inicial não pode ser maior que o campo faixa final!", "warning"},
        {"motive of 14", 1, "1", "10", "12", motivo14, "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!", "error"},
        {"company without parameters", 2, "1", "10", "12", QStringLiteral("Numeração inutilizada"),
         "Parâmetros não cadastrados para empresa 2! Por Favor verifique!", "error"},
        {"messenger other than the server", 3, "1", "10", "12", QStringLiteral("Numeração inutilizada"),
         "A partir de 24/04/2023 para ambientes de homologação e 26/06/2023 para ambientes de produção o serviço de "
         "Inutilização de CT-e será desativado pela SEFAZ conforme Norma Técnica 2023.001",
         "error"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The question comes before the refusal because the checks run after the user says Yes.
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), int(mrYes));
        script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
        mostra([&c](TF_Inutilizacao_CTe& t) {
            t.cbEmpresa->ChooseKey(c.empresa);
            // Typed again after the company change, so that no row depends on which default
            // emitter its company has.
            t.Emitente->Code()->TypeText(QStringLiteral("6001"));
            t.Emitente->Check();
            digita(t, QString::fromUtf8(c.serie), QString::fromUtf8(c.ini), QString::fromUtf8(c.fim), c.motivo);
            // The typed range stays for correction.
            EXPECT_EQ(t.DBEdit_NumeroInicial->Text(), QString::fromUtf8(c.ini));
        });
        // Other tests queue just the start of a text, so the full wording and the icon are
        // compared on the dialog that was really shown.
        EXPECT_EQ(script.shown.back().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(script.shown.back().icon, QString::fromUtf8(c.icone));
    }
    EXPECT_TRUE(servidor.requests().empty());
    // No emitter.
    script.Expect("MessageDlg", QStringLiteral("Deseja realmente"), int(mrNo));
    // The second of two questions: digita's press is answered No, and the direct press after it
    // gets this Yes and goes on to the emitter check.
    script.Expect("MessageDlg", QStringLiteral("Deseja realmente"), int(mrYes));
    script.Expect("MessageDlg", QStringLiteral("O Emitente deve ser preenchido!"), int(mrOk));
    mostra([](TF_Inutilizacao_CTe& t) {
        // Opening on company 1 fills in 6001, so the field has to be emptied to reach this check.
        t.Emitente->Code()->TypeText(QString());
        t.Emitente->Check();
        digita(t, "1", "10", "12", QStringLiteral("Numeração inutilizada"));  // No: nothing happens
        t.B_Grava->Press();
    });
    EXPECT_TRUE(servidor.requests().empty());
    EXPECT_EQ(voidings(), "");
}

TEST_F(InutilizacaoCTe, AnAcceptedVoidingIsStoredWithItsProtocolAndCompany) {
    responde(kAceita);
    const QString motivo = QStringLiteral("Falha na emissã");
    // The shortest motive accepted. It ends in "ã", which counts as one character here but takes
    // two bytes in UTF-8, so the encoding of the request is exercised too.
    ASSERT_EQ(motivo.size(), 15);
    script.Expect("MessageDlg", QStringLiteral("Deseja realmente"), int(mrYes));
    script.Expect("MessageDlg", QStringLiteral("Inutilizacao de numero homologado"), int(mrOk));
    long long chaveAnterior = 0;
    mostra([&](TF_Inutilizacao_CTe& t) {
        // The new entry has its key before it is saved. Reading it now lets the test show later
        // that the stored row took this key and the next entry got another.
        chaveAnterior = t.Q_inutilizacaoCTe->FieldByName("ID_CTE_INUTILIZACAO").AsInteger();
        digita(t, "1", "9001", "9001", motivo);
        // A new entry with a new key, the range emptied, the emitter kept, the list refreshed.
        EXPECT_NE(t.Q_inutilizacaoCTe->FieldByName("ID_CTE_INUTILIZACAO").AsInteger(), chaveAnterior);
        EXPECT_EQ(t.DBEdit_NumeroInicial->Text(), QString());
        EXPECT_EQ(t.DBEdit_Motivo->Text(), QString());
        EXPECT_EQ(t.Emitente->Code()->Text(), QStringLiteral("6001"));
        ASSERT_EQ(t.DBGrid1->ViewRowCount(), 3);
        EXPECT_EQ(t.DBGrid1->Value(t.DBGrid1->RecordOfViewRow(0), "NUMERO_PROTOCOLO").toString(), QStringLiteral("141260000099999"));
    });
    EXPECT_EQ(script.shown.back().text, QStringLiteral("Inutilizacao de numero homologado"));
    EXPECT_EQ(script.shown.back().icon, QStringLiteral("information"));
    // The first part of kAceita ends up as the protocol, between company 1 and emitter 6001. The
    // third part is shown but not stored.
    EXPECT_EQ(voidings(), "1/9001/9001/" + motivo.toStdString() + "/1/141260000099999/6001/VELMO_LOGIN");
    EXPECT_EQ(valorSql("SELECT id_cte_inutilizacao FROM velmo_fis.cte_inutilizacao WHERE numero_inicial = 9001"),
              std::to_string(chaveAnterior));

    const auto pedidos = servidor.requests();
    // Stops the test here if nothing arrived, since the checks below index the first request.
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].method, "POST");
    EXPECT_EQ(pedidos[0].path, kCaminho);
    // The CNPJ goes as bare digits and the values go unencoded, as the "@" in the password shows.
    // That is why a separator inside a login value has to be refused.
    EXPECT_EQ(pedidos[0].cookie, "VoruzizEROVad=cnpj=12345678000195&grupo=VALE&usuario=fatura&senha=s3nh@;");
    EXPECT_EQ(pedidos[0].contentType, "application/x-www-form-urlencoded");
    // The year comes from the database clock, as two digits turned into a number: '26' stays 26,
    // while '09' would become 9.
    const std::string ano = valorSql("SELECT CAST(CAST(to_char(velmo.sysdate(), 'YY') AS integer) AS text)");
    const auto campos = camposDoFormulario(pedidos[0].body);
    const std::vector<std::pair<std::string, std::string>> esperados = {
        {"Ano", ano}, {"cnpj", "12345678000195"}, {"Serie", "1"}, {"CTIni", "9001"}, {"CTFin", "9001"},
        {"Justificativa", motivo.toStdString()}};
    // One more than the listed fields, for "arquivo" at the end. The loop indexes campos by
    // position, so a wrong count must stop the test first.
    ASSERT_EQ(campos.size(), esperados.size() + 1);
    std::string arquivo;
    for (size_t i = 0; i < esperados.size(); ++i) {
        EXPECT_EQ(campos[i], esperados[i]);
        // Rebuilds the text that "arquivo" should carry: the same fields as name=value lines in
        // plain text, each ended by CR LF, the last one included.
        arquivo += esperados[i].first + "=" + esperados[i].second + "\r\n";
    }
    EXPECT_EQ(campos.back().first, "arquivo");
    // The value is encoded on its own and then again as a form field. "ã" is %C3%A3 inside the
    // text and %25C3%25A3 in the body: camposDoFormulario undoes the outer layer and this call the
    // inner one.
    EXPECT_EQ(QUrl::fromPercentEncoding(QByteArray::fromStdString(campos.back().second)).toStdString(), arquivo);
    // The voiding was committed, not left in an open transaction.
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(InutilizacaoCTe, ACompanyWithoutDefaultEmitterKeepsItsCompany) {
    parametros(2, "127.0.0.1", porta(servidor), "M");
    responde("141260000088888|102|Homologado;");
    script.Expect("MessageDlg", QStringLiteral("Deseja realmente"), int(mrYes));
    script.Expect("MessageDlg", QStringLiteral("Homologado"), int(mrOk));
    mostra([](TF_Inutilizacao_CTe& t) {
        // The emitter is set while company 1 is still selected. The change to company 2 must keep
        // it, and the stored row must carry company 2 with emitter 6002.
        t.Emitente->Code()->TypeText(QStringLiteral("6002"));
        t.Emitente->Check();
        t.cbEmpresa->ChooseKey(2);
        digita(t, "2", "9100", "9105", QStringLiteral("Faixa não utilizada pela filial"));
        // Emitter 6002 had no voidings before, so the single row is the new one.
        EXPECT_EQ(t.DBGrid1->ViewRowCount(), 1);
    });
    EXPECT_EQ(voidings(), "2/9100/9105/Faixa não utilizada pela filial/2/141260000088888/6002/VELMO_LOGIN");
}

TEST_F(InutilizacaoCTe, RefusedAnswersAndAFailedConnectionStoreNothing) {
    // The first answer also contains "|102|", so a rejection must win over the acceptance code.
    // Its text is shown from the rejection word on, whatever its case. The exception shows what
    // follows the second comma, and an answer with neither is shown whole.
    const struct {
        const char* nome;
        const char* resposta;
        const char* mostra;
    } casos[] = {
        {"a rejection in any case", "123,Erro de validacao,rEjEiCaO: faixa ja inutilizada|102|", "rEjEiCaO: faixa ja inutilizada|102|"},
        {"an exception", "EXCEPTION,br.servidor.Falha,Falha na comunicacao com a SEFAZ", "Falha na comunicacao com a SEFAZ"},
        {"no 102", "999|Lote em processamento", "999|Lote em processamento"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        responde(c.resposta);
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente"), int(mrYes));
        script.Expect("MessageDlg", QString::fromUtf8(kProblemas) + QString::fromUtf8(c.mostra), int(mrOk));
        mostra([](TF_Inutilizacao_CTe& t) {
            digita(t, "1", "9200", "9210", QStringLiteral("Numeração inutilizada"));
            // After a refusal the range stays on the screen, and the grid keeps the two rows it
            // opened with.
            EXPECT_EQ(t.DBEdit_NumeroFinal->Text(), QStringLiteral("9210"));
            EXPECT_EQ(t.DBGrid1->ViewRowCount(), 2);
        });
        EXPECT_EQ(script.shown.back().text, QString::fromUtf8(kProblemas) + QString::fromUtf8(c.mostra));
        EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
    }
    // Nobody listens on the port.
    int livre = 0;
    {
        // Opened just to obtain a port number. The server is destroyed at the end of the block, so
        // the connection made later finds the port closed.
        fakes::FakeSoap fechado;
        livre = porta(fechado);
    }
    parametros(1, "127.0.0.1", livre, "M");
    script.Expect("MessageDlg", QStringLiteral("Deseja realmente"), int(mrYes));
    script.Expect("MessageDlg", QString::fromUtf8(kProblemas), int(mrOk));
    mostra([](TF_Inutilizacao_CTe& t) { digita(t, "1", "9200", "9210", QStringLiteral("Numeração inutilizada")); });
    // Just the start is compared, as the rest describes the connection error and can differ
    // between systems. Whatever it says, it must not carry the password.
    EXPECT_TRUE(script.shown.back().text.startsWith(QString::fromUtf8(kProblemas)));
    EXPECT_FALSE(script.shown.back().text.contains(QStringLiteral("s3nh@")));
    EXPECT_EQ(voidings(), "");
}

TEST_F(InutilizacaoCTe, OverHttpsWhenTheServerSaysSo) {
    fakes::FakeSoap seguro(fakes::FakeSoap::Mode::Https);
    fixtures::Ajuste ca{"VELMO_CA_FILE", fakes::FakeSoap::caFile()};
    const std::string base = seguro.base();
    parametros(1, "https://127.0.0.1", porta(seguro), "M");
    // Registered directly because responde feeds the fixture's plain server, not this one.
    seguro.route(kCaminho, "", {200, kAceita, 0, "text/plain"});
    script.Expect("MessageDlg", QStringLiteral("Deseja realmente"), int(mrYes));
    script.Expect("MessageDlg", QStringLiteral("Inutilizacao de numero homologado"), int(mrOk));
    QString url;
    mostra([&url](TF_Inutilizacao_CTe& t) {
        digita(t, "1", "9300", "9300", QStringLiteral("Numeração inutilizada"));
        // Copied out while the screen exists, since mostra frees it before returning.
        url = t.ServerURL;
    });
    EXPECT_EQ(url.toStdString(), base);
    ASSERT_EQ(seguro.requests().size(), 1u);
    EXPECT_EQ(voidings(), "1/9300/9300/Numeração inutilizada/1/141260000099999/6001/VELMO_LOGIN");
}

}  // namespace

TEST_F(InutilizacaoCTe, ALoginValueThatWouldBreakTheCookieSendsNothing) {
    // In the cookie the ";" would end the value early and turn "admin=1" into a cookie of its own.
    executaSql("UPDATE velmo_nfe.parametros SET edoc_usuario = 'fatura;admin=1' WHERE codigo_empresa = 1");
    responde(kAceita);
    script.Expect("MessageDlg", QStringLiteral("Deseja realmente"), int(mrYes));
    // The refusal happens before anything is sent, yet it reaches the user under the same heading
    // as a refusal by the server.
    script.Expect("MessageDlg",
                  QString::fromUtf8(kProblemas) + QStringLiteral("Atenção! Usuario do eDoc contém caractere não permitido (; & = ou quebra de linha)!"),
                  int(mrOk));
    mostra([](TF_Inutilizacao_CTe& t) { digita(t, "1", "9200", "9210", QStringLiteral("Numeração inutilizada")); });
    EXPECT_TRUE(servidor.requests().empty());
    EXPECT_EQ(voidings(), "");
}

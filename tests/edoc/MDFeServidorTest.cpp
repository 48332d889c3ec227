// The document-server panel's manifest send and resolve against a fake server on 127.0.0.1:
// one TX2 batch for the ticked manifests, each answer stored, the audit rows, the numbering
// refusal, and the resolve's discard and motive rules.
#include <gtest/gtest.h>

#include <QUrl>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDocServidor_Acoes.h"
#include "edoc/U_eDocServidor_MDFe.h"
#include "edoc/U_eDoc_MDFe_Preview.h"
#include "edoc/U_eDoc_MDFe.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"
#include "platform/fiscal/Erros.h"
#include "platform/fiscal/Mdfe.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screens.h"
#include "edoc/EscolhaModoTeste.h"

using namespace platform::ui;
using edoc::F_eDoc;
using edoc::TF_eDoc;
using fakes::FakeServidorEdoc;

namespace {

// Builds a 44-character key by filling the id with fives on the left: 998001 becomes 38 fives
// followed by 998001. The insert in manifesto does the same with lpad, and the two have to agree
// or the fake server's answers match no manifest.
std::string chaveDe(long long id) { return QStringLiteral("%1").arg(id, 44, 10, QLatin1Char('5')).toStdString(); }

// One query answer line in the server's field order.
std::string linhaConsulta(const std::string& chave, const std::string& situacao, const std::string& motivo, const std::string& data,
                          const std::string& numero) {
    // Fields are separated by "|". After "N" come two empty fields, so the date is the ninth field
    // and the number the tenth. Protocol and code 100 are the same in every line built here; tests
    // steer the outcome with the situation, the motive and the date.
    return "135260000000001|" + chave + "|100|" + motivo + "|" + situacao + "|N||" + "|" + data + "|" + numero + "|1|||||";
}

int conta(const QString& texto, const QString& parte) { return int(texto.count(parte)); }

}  // namespace

// Fixture for the document-server panel: manifesto inserts the rows, consultas and the registered
// paths decide what the fake server answers, noPainel opens the panel on chosen ids, and pedidos
// gives back what the panel really sent.
class MDFeServidor : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // Copied before the two registrations below, so that TearDown can put the previous hooks
        // back.
        ganchosAntes = edoc::GanchosServidor();
        acoesAntes = edoc::GanchosAcoes();
        edoc::RegistraMDFeServidor();
        edoc::RegistraPreviewMDFe();
        servidor = std::make_unique<FakeServidorEdoc>(FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
        servidor->recusaComExcecao();
        servidor->servicoNFe();
        // One path answers three kinds of query, told apart by "Campos": the manifest's XML, the
        // cancellation XML, or otherwise the status line stored for the key. The key is what
        // follows the first "=" of the filter; with no "=" the position wraps round to 0 and the
        // whole filter is taken as the key. An unknown key gets an empty body.
        servidor->caminho("GET", "/VoruzizEROVad/mdfe/consulta", [this](const FakeServidorEdoc::Pedido& p) {
            const std::string filtro = p.parametro("Filtro"), campos = p.parametro("Campos");
            const std::string chave = filtro.substr(filtro.find('=') + 1);
            if (campos == "xml") return FakeServidorEdoc::Resposta{200, xmlResposta};
            // The element is surrounded by other characters on purpose, so the cancellation test
            // can tell whether only the element itself was stored.
            if (campos == "xmlcancdestinatario") return FakeServidorEdoc::Resposta{200, "123456789<procCancMDFe versao=\"3.00\"/></procCancMDFe>resto"};
            std::lock_guard<std::mutex> l(mu);
            return FakeServidorEdoc::Resposta{200, consultas.count(chave) ? consultas[chave] : std::string()};
        });
        // A discard would succeed if it were posted, so a test that expects none has to look at
        // the requests and not at an error.
        servidor->caminho("POST", "/VoruzizEROVad/mdfe/descarta", [](const FakeServidorEdoc::Pedido&) { return FakeServidorEdoc::Resposta{200, "OK|Descartado"}; });
        // The panel finds the server through this parameter, and the port is known only once the
        // fake is running.
        db().exec("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = 2", {{"p", servidor->porta()}});
        db().exec("SET TIME ZONE 'America/Sao_Paulo'");
        // Freezes the database's idea of now for the session, one hour after the 11:00 that most
        // answers carry.
        db().exec("SELECT set_config('velmo.sysdate_fixed', '2026-12-19 12:00:00', false)");
        antesErro = Application::Instance().OnException;
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
    }
    // The interface and the panel go before the hooks they were opened with, and the base class
    // closes down last.
    void TearDown() override {
        referencia.reset();
        if (F_eDoc.Assigned()) F_eDoc->Free();
        Application::Instance().OnException = antesErro;
        edoc::GanchosServidor() = ganchosAntes;
        edoc::GanchosAcoes() = acoesAntes;
        BibliotecaClonada::TearDown();
    }
    // Inserts a bare manifest row of company 2 in the state asked for, with no documents, vehicles
    // or drivers, which is enough where the fake server does not convert what it receives. The
    // issuer's number is the one the fake accepts as login by default.
    void manifesto(long long id, long long numero, const char* situacao) {
        db().exec("INSERT INTO velmo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, data_emissao, situacao, situacao_fechamento, "
                  "forma_emissao, tipo_emitente, tipo_transportador, emitente_cnpj, emitente_razao_social, veiculo1_placa, "
                  "total_valor_mercadoria_transp, quantidade_cte, quantidade_nfe, chave_acesso, uf_inicio, uf_fim, peso_bruto) "
                  "VALUES (:id, 2, :n, '1', TIMESTAMP '2026-12-18 10:00:00', :s, 'F', 1, 2, 1, '23456789000195', 'Frigorífico Demo', "
                  "'ABC1D23', 1234.5, 0, 0, lpad(CAST(:id AS text), 44, '5'), 'SP', 'PR', 100)",
                  {{"id", id}, {"n", numero}, {"s", QString::fromLatin1(situacao)}});
    }
    QString situacao(long long id) { return db().scalar("SELECT situacao FROM velmo_fis.mdfe WHERE id_mdfe = :id", {{"id", id}}).toString(); }
    // Runs drive inside the modal panel on the given ids and closes it. The expectation is queued
    // before gerenciarMDFe because that call returns only after the form has closed, and visto
    // catches a panel that never opened. A fatal assertion here leaves this helper, not the test.
    void noPainel(const QList<long long>& ids, const std::function<void(TF_eDoc&)>& drive) {
        velmo::LimpaClausulaIn(16);
        velmo::InsereClausulaInNumeros(16, ids);
        referencia = edoc::CreateEDocInterface(2);
        ASSERT_TRUE(F_eDoc.Assigned());
        bool visto = false;
        script.ExpectModal("F_eDoc", [&](Form& tela) {
            visto = true;
            drive(static_cast<TF_eDoc&>(tela));
            tela.Close();
        });
        referencia->gerenciarMDFe();
        EXPECT_TRUE(visto);
    }
    // Copies the requests whose path is exactly the one given, so the result stays valid when the
    // server gets more.
    std::vector<FakeServidorEdoc::Pedido> pedidos(const std::string& caminho) {
        std::vector<FakeServidorEdoc::Pedido> out;
        for (const auto& p : servidor->pedidos())
            if (p.caminho == caminho) out.push_back(p);
        return out;
    }

    std::unique_ptr<FakeServidorEdoc> servidor;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    std::mutex mu;
    // Status line per key, looked up when a query arrives, so a test fills it before it opens the
    // panel.
    std::map<std::string, std::string> consultas;
    // Body returned for the manifest's XML. A test may swap it for an error text.
    std::string xmlResposta = "<mdfeProc versao=\"3.00\"/>";
    edoc::GanchosPainelServidor ganchosAntes;
    edoc::GanchosAcoesServidor acoesAntes;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

TEST_F(MDFeServidor, ThreeManifestsGoInOneBatchAndEachAnswerIsStoredOnItsOwn) {
    manifesto(998001, 801, "D");
    manifesto(998002, 802, "D");
    manifesto(998003, 803, "D");
    // The server answers a normal line (key after the first field) and a "999" line (key first).
    servidor->caminho("POST", "/VoruzizEROVad/mdfe/envia", [](const FakeServidorEdoc::Pedido&) {
        // A long trailer without a key: the audit row keeps the first 1,800 characters.
        return FakeServidorEdoc::Resposta{200, "1|" + chaveDe(998001) + "|REGISTRADA\r\n2|" + chaveDe(998002) + "|REGISTRADA\r\n" + chaveDe(998003) +
                                                   "|999|REGISTRADA\r\n" + std::string(2000, 'x')};
    });
    consultas[chaveDe(998001)] = linhaConsulta(chaveDe(998001), "AUTORIZADA", "Autorizado o uso do MDF-e", "19/12/2026 11:00:00", "801");
    // A date the database cannot read: this answer fails to be stored.
    consultas[chaveDe(998002)] = linhaConsulta(chaveDe(998002), "AUTORIZADA", "Autorizado o uso do MDF-e", "99/99/2026 11:00:00", "802");
    consultas[chaveDe(998003)] = linhaConsulta(chaveDe(998003), "AUTORIZADA", "Autorizado o uso do MDF-e", "19/12/2026 11:05:00", "803");
    noPainel({998001, 998002, 998003}, [&](TF_eDoc& t) {
        t.btnEnvia->Click();
        const QString memo = t.RichProgresso->toPlainText();
        EXPECT_TRUE(memo.contains("MDFe 802 adicionado ao lote.")) << memo.toStdString();
        EXPECT_TRUE(memo.contains("MDFe: 801 : Resultado: 100  Autorizado o uso do MDF-e")) << memo.toStdString();
        EXPECT_TRUE(memo.contains("Problemas ao setar a MDFe para Autorizada")) << memo.toStdString();
    });
    // Three ticked manifests must produce a single post.
    const auto envios = pedidos("/VoruzizEROVad/mdfe/envia");
    ASSERT_EQ(envios.size(), 1u);
    // In form encoding a "+" stands for a blank, and it has to be replaced before the percent
    // decoding. Done afterwards, a real plus sent as %2B would turn into a blank as well.
    const QString corpo = QUrl::fromPercentEncoding(QByteArray::fromStdString(envios[0].corpo).replace('+', ' '));
    EXPECT_EQ(conta(corpo, "Formato=tx2"), 1);
    EXPECT_EQ(conta(corpo, "incluirenviMDFe"), 3);
    // Cuts out the text from "idLote=" up to the next carriage return and then counts it: three
    // occurrences of the same text mean that all three manifests share one batch number.
    const QString idLote = corpo.mid(corpo.indexOf("idLote="), corpo.indexOf('\r', corpo.indexOf("idLote=")) - corpo.indexOf("idLote="));
    EXPECT_EQ(conta(corpo, idLote), 3) << corpo.toStdString();
    EXPECT_EQ(situacao(998001), "A");
    // The failed store leaves only 802 in processing. The manifests before and after it are
    // authorised all the same, so each answer stands on its own.
    EXPECT_EQ(situacao(998002), "P");
    EXPECT_EQ(situacao(998003), "A");
    EXPECT_EQ(db().scalar("SELECT arquivo_mdfe FROM velmo_fis.mdfe WHERE id_mdfe = 998003").toString(), "<mdfeProc versao=\"3.00\"/>");
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo.log_velmo WHERE form = 'F_eDoc' AND (observacao LIKE 'Retorno MDFE - 803 - %' "
                          "OR observacao LIKE 'Consulta MDFE - 803 - %')").toInt(),
              2);
    // The prefix "Retorno MDFE - 803 - " has 21 characters, so the row must be 1,821 long. The
    // 2,000 trailing "x" follow the last answer, which is why it is the row of 803 that gets cut.
    EXPECT_EQ(db().scalar("SELECT length(observacao) FROM velmo.log_velmo WHERE observacao LIKE 'Retorno MDFE - 803 - %'").toInt(),
              int(QStringLiteral("Retorno MDFE - 803 - ").size()) + 1800);
}

TEST_F(MDFeServidor, ServerNumberingRefusesTheSendBeforeAnyManifestIsMarked) {
    manifesto(998011, 811, "D");
    // The state is taken as a copy, so changing it has no effect until defineEstadoNFe hands it
    // back.
    auto e = servidor->estadoNFe();
    e.numeroAutomatico = "1";
    servidor->defineEstadoNFe(e);
    noPainel({998011}, [&](TF_eDoc& t) {
        t.btnEnvia->Click();
        EXPECT_TRUE(t.RichProgresso->toPlainText().contains("automática ativa no ManagerEdoc.")) << t.RichProgresso->toPlainText().toStdString();
    });
    // Still "D" and no post: the numbering check has to come before the mark, or the manifest
    // would be left in processing with nothing sent.
    EXPECT_EQ(situacao(998011), "D");
    EXPECT_TRUE(pedidos("/VoruzizEROVad/mdfe/envia").empty());
}

TEST_F(MDFeServidor, AnErrorAnswerToTheXmlFetchKeepsTheStoredXml) {
    manifesto(998021, 821, "P");
    db().exec("UPDATE velmo_fis.mdfe SET arquivo_mdfe = '<guardado/>' WHERE id_mdfe = 998021");
    // The error arrives with HTTP status 200, so only its text tells it from an XML. Storing it
    // unchecked would overwrite the document already kept.
    xmlResposta = "EXCEPTION|EspdManMDFeException|Falha";
    consultas[chaveDe(998021)] = linhaConsulta(chaveDe(998021), "AUTORIZADA", "Autorizado o uso do MDF-e", "19/12/2026 11:00:00", "821");
    noPainel({998021}, [&](TF_eDoc& t) {
        TRetornoManager r;
        edoc::resolverMDFe(t, 998021, QString::fromStdString(chaveDe(998021)), r);
        EXPECT_EQ(r.descricaoRetorno, "Autorizado o uso do MDF-e");
    });
    // The failed fetch does not hold back the authorisation itself; only the XML column keeps its
    // old content.
    EXPECT_EQ(situacao(998021), "A");
    EXPECT_EQ(db().scalar("SELECT arquivo_mdfe FROM velmo_fis.mdfe WHERE id_mdfe = 998021").toString(), "<guardado/>");
}

TEST_F(MDFeServidor, TheResolveDiscardsOnlyWhatTheServerKnowsAndAnsweredManifestsAreStoredWithoutPosting) {
    manifesto(998031, 831, "P");
    manifesto(998032, 832, "P");
    // The two answers lead to different paths. "ENVIADA" settles nothing, so 831 is posted to the
    // resolve; "AUTORIZADA" is an outcome, so 832 is stored from the query alone, even with an
    // empty motive.
    consultas[chaveDe(998031)] = linhaConsulta(chaveDe(998031), "ENVIADA", "", "", "831");
    consultas[chaveDe(998032)] = linhaConsulta(chaveDe(998032), "AUTORIZADA", "", "19/12/2026 11:00:00", "832");
    servidor->caminho("POST", "/VoruzizEROVad/mdfe/resolve", [](const FakeServidorEdoc::Pedido&) {
        return FakeServidorEdoc::Resposta{200, "EXCEPTION|EspdManCTeHandleNotFoundException|Handle não encontrado"};
    });
    noPainel({998031, 998032}, [&](TF_eDoc& t) {
        t.btnResolve->Click();
        const QString memo = t.RichProgresso->toPlainText();
        EXPECT_TRUE(memo.contains("EspdManCTeHandleNotFoundException")) << memo.toStdString();
        EXPECT_TRUE(memo.contains("MDFe Resolvido, faça as correções e transmita novamente")) << memo.toStdString();
    });
    EXPECT_EQ(situacao(998031), "D");
    EXPECT_EQ(situacao(998032), "A");
    // The server answered that it does not know the manifest, so there is nothing to discard and
    // 831 simply goes back to typing. The single resolve post and the single audit row below both
    // belong to it.
    EXPECT_TRUE(pedidos("/VoruzizEROVad/mdfe/descarta").empty());
    EXPECT_EQ(pedidos("/VoruzizEROVad/mdfe/resolve").size(), 1u);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo.log_velmo WHERE observacao LIKE 'Resolve MDFE - %'").toInt(), 1);
}

TEST_F(MDFeServidor, ACancellationAnswered135IsStoredWithItsXmlAndTheJustificationArrivesWhole) {
    // Contains "&" and "=", the two characters that separate fields in a form body, so a text sent
    // without encoding would arrive cut.
    const QString justificativa = QStringLiteral("Carga devolvida & refeita = nova viagem");
    struct Caso {
        const char* resposta;
        const char* situacao;
        bool verde;
    } casos[] = {{"135260000054321|135|Evento registrado e vinculado a MDF-e", "C", true},
                 {"135260000054322|573|Rejeição: Duplicidade de evento", "P", false}};
    // Raised before use, so the cases run on 998041 and 998042, with the numbers 841 and 842.
    long long id = 998040;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        ++id;
        manifesto(id, id - 998000 + 800, "A");
        // The handler keeps its own copy of the text, since the server holds on to it beyond this
        // statement.
        const std::string resposta = c.resposta;
        servidor->caminho("POST", "/VoruzizEROVad/mdfe/cancela",
                          [resposta](const FakeServidorEdoc::Pedido&) { return FakeServidorEdoc::Resposta{200, resposta}; });
        // Forgets the earlier requests, so that each case finds exactly one cancellation of its
        // own.
        servidor->limpa();
        noPainel({id}, [&](TF_eDoc& t) {
            script.Expect("MessageDlg", QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?"), int(mrYes));
            script.ExpectModal("F_eDocCancelamento", [&](Form& f) {
                auto& d = static_cast<edoc::TF_eDocCancelamento&>(f);
                d.MemoJustificativaCancelamento->SetText(justificativa);
                // On this form B_Sair is the button that carries the text on: the justification
                // reaches the server after it is clicked.
                d.B_Sair->Click();
            });
            t.btnCancela->Click();
            const QString memo = t.RichProgresso->toPlainText();
            // Takes the answer from its third field on, which for the first case is "Evento
            // registrado e vinculado a MDF-e".
            EXPECT_EQ(memo.contains(QString::fromStdString(resposta).section(u'|', 2)), true) << memo.toStdString();
        });
        EXPECT_EQ(situacao(id), c.situacao);
        // The cancellation date stays null in both cases, the accepted one included.
        EXPECT_TRUE(db().scalar("SELECT data_cancelamento IS NULL FROM velmo_fis.mdfe WHERE id_mdfe = :id", {{"id", id}}).toBool());
        const auto envios = pedidos("/VoruzizEROVad/mdfe/cancela");
        ASSERT_EQ(envios.size(), 1u);
        // The form as the server splits it: the "&" and "=" of the text stay inside its value.
        QString valor;
        // The raw body is split at "&" before anything is decoded; the other way round, the "&"
        // inside the text would break it in two. "Justificativa=" has 14 characters, so mid(14)
        // starts at the value.
        for (const QByteArray& par : QByteArray::fromStdString(envios[0].corpo).split('&'))
            if (par.startsWith("Justificativa=")) valor = QUrl::fromPercentEncoding(par.mid(14).replace('+', ' '));
        EXPECT_EQ(valor, justificativa) << envios[0].corpo;
        if (c.verde) {
            // Joining both columns checks them in one read, and a null in either makes the whole
            // result null. The expected XML begins after the leading digits and ends at the
            // closing tag, without the "resto" that followed it.
            EXPECT_EQ(db().scalar("SELECT xml_cancelamento || '/' || numero_protocolo_cancelamento FROM velmo_fis.mdfe WHERE id_mdfe = :id",
                                  {{"id", id}}).toString(),
                      "<procCancMDFe versao=\"3.00\"/></procCancMDFe>/135260000054321");
        }
    }
}

TEST_F(MDFeServidor, AClosingIsStoredOnlyWhenTheQueryThenSaysClosed) {
    // The closing event gets the same 135 answer in both cases, so the difference between "E" and
    // "A" comes from the query alone.
    struct Caso {
        const char* situacaoServidor;
        const char* esperada;
    } casos[] = {{"ENCERRADA", "E"}, {"AUTORIZADA", "A"}};
    long long id = 998050;
    servidor->caminho("POST", "/VoruzizEROVad/mdfe/encerra",
                      [](const FakeServidorEdoc::Pedido&) { return FakeServidorEdoc::Resposta{200, "135260000099999|135|Encerramento homologado"}; });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacaoServidor);
        ++id;
        manifesto(id, id - 998000 + 800, "A");
        // Longer than the line built by linhaConsulta: it also carries the closing date as the
        // thirteenth field and the closing protocol as the fourteenth.
        consultas[chaveDe(id)] = "135260000000001|" + chaveDe(id) + "|132|Encerramento de MDF-e homologado|" + c.situacaoServidor +
                                 "|N|||19/12/2026 11:00:00|" + std::to_string(id - 998000 + 800) + "|1||19/12/2026 12:00:00|135260000099999|";
        noPainel({id}, [&](TF_eDoc& t) {
            script.Expect("MessageDlg", QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"), int(mrYes));
            t.btnEncerra->Click();
            const QString memo = t.RichProgresso->toPlainText();
            // The event's own answer must be shown before the query that decides the state.
            EXPECT_LT(memo.indexOf("Encerramento homologado"), memo.indexOf("Processando retorno...")) << memo.toStdString();
        });
        EXPECT_EQ(situacao(id), c.esperada);
    }
}

TEST_F(MDFeServidor, TheStatusAndModeFollowTheServer) {
    manifesto(998061, 861, "A");
    auto e = servidor->estadoNFe();
    e.modoAtual = "Contingencia";
    servidor->defineEstadoNFe(e);
    noPainel({998061}, [&](TF_eDoc& t) {
        // Fires the timer by hand so that the test need not wait for it.
        t.TimerAtualizaStatus->Expira();
        ASSERT_TRUE(t.btnAtualizaStatus->isEnabled());
        t.btnAtualizaStatus->Click();
        EXPECT_EQ(t.comboModo->ItemIndex(), 1);
        // Asks whether the group would show if the panel did, which does not depend on the
        // window's own state.
        EXPECT_TRUE(t.GroupBoxMotivoContingencia->isVisibleTo(&t));
        script.Expect("MessageDlg",
                      QStringLiteral("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência."), int(mrOk));
        edoc::alterarModoMDFe(t, QStringLiteral("CONTINGENCIA"));
    });
    // The state was set as "Contingencia" above, so the capitals show that the server received the
    // change and did not just keep its old value.
    EXPECT_EQ(servidor->estadoNFe().modoAtual, "CONTINGENCIA");
}

TEST_F(MDFeServidor, AContingencySendKeepsTheKeyOfItsLineAndLeavesTheManifestInProcessing) {
    manifesto(998071, 871, "D");
    servidor->caminho("POST", "/VoruzizEROVad/mdfe/envia", [](const FakeServidorEdoc::Pedido&) {
        return FakeServidorEdoc::Resposta{200, chaveDe(998071) + "|CONTINGÊNCIA|REGISTRADA"};
    });
    consultas[chaveDe(998071)] = linhaConsulta(chaveDe(998071), "REGISTRADA", "Registrada", "", "871");
    // The motives are separated by ";". The one at the end must not add an empty entry, so the
    // list is expected to hold exactly one.
    db().exec("UPDATE velmo_nfe.parametros SET edoc_motivos_contingencia = 'Falha de comunicação com a SEFAZ;' WHERE codigo_empresa = 2");
    noPainel({998071}, [&](TF_eDoc& t) {
        // The clerk's choices: contingency and its motive.
        modoteste::aceitaModo(script, *t.comboModo, QStringLiteral("Contingência"));
        ASSERT_EQ(t.ComboBoxMotivoContingencia->count(), 1);
        t.ComboBoxMotivoContingencia->SetItemIndex(0);
        t.btnEnvia->Click();
        const QString memo = t.RichProgresso->toPlainText();
        EXPECT_TRUE(memo.contains("MDFe: 871 : Resultado: MDFe emitido em Contingência")) << memo.toStdString();
    });
    // State, form of emission and motive are read in one go: still in processing, form 2, and the
    // motive as chosen, without its separator.
    EXPECT_EQ(db().scalar("SELECT situacao || '/' || forma_emissao || '/' || contingencia_justificativa FROM velmo_fis.mdfe WHERE id_mdfe = 998071")
                  .toString(),
              "P/2/Falha de comunicação com a SEFAZ");
}

TEST_F(MDFeServidor, AManifestTakenByAnotherStationStopsTheSendAndThisSendsMarksGoBack) {
    manifesto(998081, 881, "D");
    manifesto(998082, 882, "D");
    noPainel({998081, 998082}, [&](TF_eDoc& t) {
        platform::db::Query& selecao = edoc::selecionarMDFe(t);
        // Changes 882 after the selection has been checked and before the send marks it, as
        // another station would.
        db().exec("UPDATE velmo_fis.mdfe SET situacao = 'P' WHERE id_mdfe = 998082");
        TRetornoManager r;
        try {
            edoc::enviarLoteMDFe(t, selecao, r);
            // Reached only if no exception came. Without it, a send that went through would leave
            // the try block with nothing checked there.
            ADD_FAILURE() << "the send went on";
        } catch (const std::exception& e) {
            EXPECT_TRUE(ExceptionMessage(e).startsWith("Atenção! Somente é permitido enviar MDFe em Digitação!")) << ExceptionMessage(e).toStdString();
        }
    });
    // 881 was free to be marked, but the send stopped at 882, so its state has to be back at "D"
    // and nothing may have been posted.
    EXPECT_EQ(situacao(998081), "D");
    EXPECT_TRUE(pedidos("/VoruzizEROVad/mdfe/envia").empty());
}

TEST_F(MDFeServidor, AManifestOfAnotherIssuerIsQueriedUnderThatIssuersLogin) {
    manifesto(998091, 891, "P");
    db().exec("UPDATE velmo_fis.mdfe SET emitente_cnpj = '11222333000181' WHERE id_mdfe = 998091");
    // The fake now accepts two logins, so being accepted proves nothing by itself; the cookie has
    // to show which one was used.
    servidor->aceita(FakeServidorEdoc::Login{"11222333000181", "DEMO", "faturamento", "demo-edoc"});
    consultas[chaveDe(998091)] = linhaConsulta(chaveDe(998091), "AUTORIZADA", "Autorizado o uso do MDF-e", "19/12/2026 11:00:00", "891");
    noPainel({998091}, [&](TF_eDoc& t) {
        TRetornoManager r;
        edoc::resolverMDFe(t, 998091, QString::fromStdString(chaveDe(998091)), r);
    });
    bool consultada = false;
    // Only queries whose field list begins with "nprotenvio" are looked at, which leaves out the
    // XML fetches on the same path. The flag keeps the loop from passing when no such query was
    // made.
    for (const auto& p : pedidos("/VoruzizEROVad/mdfe/consulta"))
        if (p.parametro("Campos").find("nprotenvio") == 0) {
            consultada = true;
            EXPECT_NE(p.cookie.find("cnpj=11222333000181"), std::string::npos) << p.cookie;
        }
    EXPECT_TRUE(consultada);
    EXPECT_EQ(situacao(998091), "A");
}

TEST_F(MDFeServidor, ThePreviewLeavesOutManifestsNotIssuedAndSaysWhich) {
    manifesto(998101, 901, "D");
    manifesto(998102, 902, "P");
    noPainel({998101, 998102}, [&](TF_eDoc& t) {
        // One manifest is in typing and the other in processing, so both are named in a single
        // message and no XML is requested.
        script.Expect("MessageDlg",
                      QStringLiteral("Os Documentos 901, 902 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!"),
                      int(mrOk));
        t.btnPreview->Click();
        EXPECT_TRUE(t.btnPreview->isEnabled());
    });
    EXPECT_TRUE(pedidos("/VoruzizEROVad/mdfe/xml").empty());
}

// The server converts each posted manifest and checks it against the published schema: the demo's
// typing manifest of company 2 passes, and one missing its driver is refused with the validator's
// message.
TEST_F(MDFeServidor, TheServerConvertsEachPostedManifestAndChecksItAgainstTheSchema) {
    // As the main job's server: what it converted it answers authorised.
    servidor->manifestosAutorizados([](const std::string& tx2) {
        try {
            const auto m = platform::fiscal::mdfe::Converter(QString::fromStdString(tx2));
            // The converted manifest is not signed, so an empty signature is added for the schema
            // check alone; the XML returned is the one without it. Converting and validating share
            // the try block, so a failure in either becomes an "EXCEPTION|class|message" line.
            platform::fiscal::mdfe::Valida(platform::fiscal::mdfe::ComAssinaturaVazia(m.xml.toUtf8()));
            return m.xml.toStdString();
        } catch (const platform::fiscal::ErroKit& e) {
            return "EXCEPTION|" + std::string(e.classe()) + "|" + e.mensagem().toStdString();
        }
    });
    const std::string chave = db().scalar("SELECT chave_acesso FROM velmo_fis.mdfe WHERE id_mdfe = 213003").toString().toStdString();
    noPainel({213003}, [&](TF_eDoc& t) {
        t.btnEnvia->Click();
        EXPECT_TRUE(t.RichProgresso->toPlainText().contains("MDFe: 121 : Resultado: 100")) << t.RichProgresso->toPlainText().toStdString();
    });
    ASSERT_EQ(servidor->mdfesConvertidos().size(), 1u);
    EXPECT_NE(servidor->mdfesConvertidos()[0].find(chave), std::string::npos);
    EXPECT_EQ(situacao(213003), "A");

    // The first send left the manifest in "A", and only one in typing can be sent again.
    db().exec("UPDATE velmo_fis.mdfe SET situacao = 'D' WHERE id_mdfe = 213003");
    db().exec("DELETE FROM velmo_fis.mdfe_motorista WHERE id_mdfe = 213003");
    noPainel({213003}, [&](TF_eDoc& t) {
        t.btnEnvia->Click();
        const QString memo = t.RichProgresso->toPlainText();
        EXPECT_TRUE(memo.contains("EspdManMDFeException") && memo.contains("recusado pelo schema")) << memo.toStdString();
    });
    // Still one: the refused manifest was not added to those converted.
    EXPECT_EQ(servidor->mdfesConvertidos().size(), 1u);
}

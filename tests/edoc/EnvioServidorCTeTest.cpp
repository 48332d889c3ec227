// The document-server panel's CT-e send, resolve and status on the demo's trip 988001 of company 2
// (CT-e 8801 and its complement 8802, both in typing), against the fake document server on
// 127.0.0.1, whose converter checks each posted CT-e against the published schema.
#include <gtest/gtest.h>

#include <QTextBlock>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocFabrica.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screens.h"
#include "edoc/EscolhaModoTeste.h"

using platform::ui::Application;
using platform::ui::Form;
using edoc::F_eDoc;
using edoc::TF_eDoc;
using fakes::FakeServidorEdoc;

namespace {

// The trip and its first CT-e share the number 988001 but are rows of different tables. The memo
// prints document numbers instead of ids: 8801 stands for id 988001 and 8802 for id 988002.
constexpr long long kViagemEnvioCTe = 988001, kCTeEnvio = 988001, kComplementoEnvio = 988002;

// The memo's lines with their colour ("verde: ...", "vermelho: ...", "preto: ..."); empty lines kept.
QStringList memoEnvioCTe(TF_eDoc& p) {
    // A block without text is left out, so an empty list means that nothing was printed. The
    // colour comes from the first fragment of a block, and a block that has no fragment counts as
    // black, because there is no format to read.
    QStringList out;
    for (QTextBlock b = p.RichProgresso->document()->begin(); b.isValid(); b = b.next()) {
        const QColor c = b.begin() != b.end() ? b.begin().fragment().charFormat().foreground().color() : QColor(Qt::black);
        // The colours are compared by exact RGB. Text printed without a colour of its own reads as
        // black, since a default QBrush is black, and any other shade becomes "outra", so an
        // unexpected colour fails a comparison instead of passing for black.
        const char* nome = c == QColor(255, 0, 0) ? "vermelho" : c == QColor(0, 128, 0) ? "verde" : c == QColor(Qt::black) ? "preto" : "outra";
        if (!b.text().isEmpty()) out << QString::fromLatin1(nome) + QStringLiteral(": ") + b.text();
    }
    return out;
}

}  // namespace

class EnvioServidorCTe : public billingtest::BibliotecaClonada {
protected:
    // The order matters: the clone must exist before its parameters can be written, and the fake
    // server must run before its port is known. The panel is created later, by naViagem, and so
    // finds the port already stored for company 2.
    void SetUp() override {
        BibliotecaClonada::SetUp();
        servidor = std::make_unique<FakeServidorEdoc>(FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
        servidor->recusaComExcecao();
        servidor->servicoNFe();
        // The converter builds a new kit for each text it receives, so no state passes from one
        // CT-e to the next. A conversion that works returns XML.
        servidor->servicoCTe([](const std::string& tx2) {
            platform::fiscal::TspdCTe kit;
            return kit.GerarXMLporTX2(QString::fromStdString(tx2)).toStdString();
        });
        db().exec("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = 2", {{"p", servidor->porta()}});
        // Application is one object for the whole process, so the handler found here is kept and
        // put back in TearDown. Until then, exceptions that reach the application are collected in
        // erros instead of being shown.
        antesErro = Application::Instance().OnException;
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << platform::ui::ExceptionMessage(e); };
    }
    // The interface goes before the panel, which is freed only if it still exists. The old handler
    // must return before this fixture dies, because the one set in SetUp captures this. A
    // collected exception fails the test even if the body's own expectations held.
    void TearDown() override {
        referencia.reset();
        if (F_eDoc.Assigned()) F_eDoc->Free();
        billing::RegistraEDocInterface({});
        Application::Instance().OnException = antesErro;
        BibliotecaClonada::TearDown();
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    }
    // The trip entry (key 14), driven while the panel shows.
    void naViagem(const std::function<void(TF_eDoc&)>& drive) {
        // Creating the interface is what fills F_eDoc. A failed ASSERT here returns from the
        // helper alone, so the test body goes on without having driven the panel.
        referencia = edoc::CreateEDocInterface(2);
        ASSERT_TRUE(F_eDoc.Assigned());
        // Key 14 is emptied first because tests call this helper in a loop, and the ids of an
        // earlier round would otherwise stay beside the new one.
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, {kViagemEnvioCTe});
        bool visto = false;
        // The modal must be announced before gerenciarViagem opens it, as that call returns only
        // once the panel has closed. An ASSERT that fails inside drive returns from drive alone,
        // so Close still runs and the modal can end.
        script.ExpectModal("F_eDoc", [&](Form& tela) {
            visto = true;
            drive(static_cast<TF_eDoc&>(tela));
            tela.Close();
        });
        // The check on visto matters: if the panel did not open, the expectations inside drive
        // would be skipped and the test would pass without having looked at anything.
        F_eDoc->gerenciarViagem();
        EXPECT_TRUE(visto);
    }
    QString coluna(long long cte, const char* c) {
        // A column name cannot be bound as a parameter, so it is put into the statement and must
        // be a literal of the test. The cast makes each column comparable as text, for example a
        // timestamp as "2026-12-19 10:21:05".
        return db().scalar(QStringLiteral("SELECT CAST(%1 AS text) FROM velmo_fis.cte WHERE id_cte = :c").arg(QString::fromLatin1(c)), {{"c", cte}})
            .toString();
    }
    std::string chave(long long cte) { return coluna(cte, "chave_acesso").toStdString(); }
    void versao(const char* v) { db().exec("UPDATE velmo_nfe.parametros SET versao_cte_modal = :v WHERE codigo_empresa = 2", {{"v", QString::fromLatin1(v)}}); }
    // A server answer line of a CT-e in the batch or key query's field order.
    std::string linha(long long cte, const char* situacao, const char* cstat, const char* motivo, bool xml) {
        // The protocol is a fixed prefix followed by the id, so 988001 gives "1352600000988001"
        // and each CT-e has its own value to look for after the send. The XML is the last field,
        // wrapped in CDATA; without it the line simply ends in an empty field.
        return "1352600000" + std::to_string(cte) + "|" + chave(cte) + "|" + cstat + "|" + motivo + "|" + situacao + "|N|||19/12/2026 10:21:05|" +
               coluna(cte, "numero_documento").toStdString() + "|2||" + (xml ? "<![CDATA[<cteProc versao=\"4.00\">" + std::to_string(cte) + "</cteProc>]]>" : "");
    }
    // The requests to one path, in order.
    std::vector<FakeServidorEdoc::Pedido> pedidos(const std::string& caminho) {
        // The path is compared as a whole and without its query string, which is found in alvo
        // instead. The result is a copy, so a later limpa on the server does not change it.
        std::vector<FakeServidorEdoc::Pedido> out;
        for (const auto& p : servidor->pedidos())
            if (p.caminho == caminho) out.push_back(p);
        return out;
    }
    // The CT-e complement fails its tag check: a reduced-base ICMS group without its rate.
    void complementoSemReducao() { db().exec("UPDATE velmo_fis.cte SET cst_icms = '20', reducao_base_icms = 0 WHERE id_cte = 988002"); }

    // The server is held by the fixture so that it outlives the panel's requests, and referencia
    // keeps the panel's interface alive between naViagem and TearDown.
    std::unique_ptr<FakeServidorEdoc> servidor;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

// Version 3.00 takes the batch road: both CT-e travel in one text, one query by batch number
// brings both answers, and each answer is stored on its own row. The blanks around the version
// must not change the road and must reach the text as stored.
TEST_F(EnvioServidorCTe, TheBatchRoadPostsBothCTeWithTheStoredVersionAndStoresEachAnswer) {
    versao(" 3.00 ");
    // The next batch number is worked out without calling nextval, which would use up the very
    // number the send is to receive. With last_value 7 and is_called true it is 8; on a sequence
    // not yet used it is last_value itself.
    const long long lote = db().scalar("SELECT CASE WHEN is_called THEN last_value + 1 ELSE last_value END FROM velmo_fis.sq_cte_numero_lote").toLongLong();
    FakeServidorEdoc::RoteiroCTe r;
    r.lote = linha(kCTeEnvio, "AUTORIZADA", "100", "Autorizado o uso do CT-e", true) + "\r\n" +
             linha(kComplementoEnvio, "AUTORIZADA", "100", "Autorizado o uso do CT-e", true) + "\r\n";
    // The answers are set before the panel is driven, because one click on the send button both
    // posts the batch and asks for its result.
    servidor->consultasCTe(r);
    naViagem([&](TF_eDoc& t) {
        t.btnEnvia->click();
        const QStringList m = memoEnvioCTe(t);
        for (const char* l : {"preto: Montando lote de envio CTe...", "preto: CTe 8801 adicionado ao lote.", "preto: CTe 8802 adicionado ao lote.",
                              "preto: Enviando Lote...aguardando retorno da SEFAZ", "verde: CTe: 8801 : Resultado: 100  Autorizado o uso do CT-e",
                              "verde: CTe: 8802 : Resultado: 100  Autorizado o uso do CT-e"})
            EXPECT_TRUE(m.contains(QString::fromUtf8(l))) << l << "\n" << m.join(u'\n').toStdString();
        // The list shows the stored states.
        EXPECT_EQ(t.cxGridDBTViagem->ViewText(0, QStringLiteral("SITUACAO")), "A");
    });
    const auto envios = pedidos("/VoruzizEROVad/cte/envia");
    ASSERT_EQ(envios.size(), 1u);
    const std::string texto = envios[0].parametro("arquivo");
    // rfind with position 0 is a test for "starts with". The header must open the text in exactly
    // this order, with the predicted batch number and the version including both of its blanks.
    EXPECT_EQ(texto.rfind("incluirenviCTe\r\nidLote=" + std::to_string(lote) + "\r\nversao= 3.00 \r\nsalvarenviCTe\r\nFormato=tx2\r\n", 0), 0u) << texto;
    // One request with two converted documents shows that both CT-e were in the same text.
    EXPECT_EQ(servidor->ctesConvertidos().size(), 2u);
    const auto consultas = pedidos("/VoruzizEROVad/cte/consulta");
    ASSERT_EQ(consultas.size(), 1u);
    EXPECT_NE(consultas[0].alvo.find("&Filtro=lote=" + std::to_string(lote)), std::string::npos) << consultas[0].alvo;
    // The values are those linha built for each id. They show that an answer is matched to its own
    // CT-e, that the date is turned round into a timestamp and that the CDATA wrapper is removed
    // before the XML is stored.
    for (long long id : {kCTeEnvio, kComplementoEnvio}) {
        EXPECT_EQ(coluna(id, "situacao"), "A");
        EXPECT_EQ(coluna(id, "numero_protocolo"), QStringLiteral("1352600000%1").arg(id));
        EXPECT_EQ(coluna(id, "data_autorizacao"), "2026-12-19 10:21:05");
        EXPECT_EQ(coluna(id, "arquivo_cte"), QStringLiteral("<cteProc versao=\"4.00\">%1</cteProc>").arg(id));
        EXPECT_FALSE(coluna(id, "usuario_transmissao").isEmpty());
        EXPECT_EQ(coluna(id, "forma_emissao"), "1");
    }
}

TEST_F(EnvioServidorCTe, ABatchWithoutAValidCTeSendsNothingAndMarksNone) {
    versao("3.00");
    // A reduced-base group with a rate of zero fails the tag check. Both CT-e get the fault, so
    // nothing is left to put into the batch and the send must end before the server is asked.
    db().exec("UPDATE velmo_fis.cte SET cst_icms = '20', reducao_base_icms = 0 WHERE id_cte IN (988001, 988002)");
    naViagem([&](TF_eDoc& t) {
        t.btnEnvia->click();
        const QStringList m = memoEnvioCTe(t);
        EXPECT_TRUE(m.contains("vermelho: ERRO TAG CTe 8801.O campo Alíquota Redução ICMS deverá ser preenchido.")) << m.join(u'\n').toStdString();
        EXPECT_TRUE(m.contains("preto: Nenhum CTe válido para envio.")) << m.join(u'\n').toStdString();
    });
    EXPECT_TRUE(pedidos("/VoruzizEROVad/cte/envia").empty());
    EXPECT_TRUE(pedidos("/VoruzizEROVad/cte/consulta").empty());
    for (long long id : {kCTeEnvio, kComplementoEnvio}) EXPECT_EQ(coluna(id, "situacao"), "D");
}

// Version 4.00 takes the other road: each CT-e that passes its tag check is posted alone and
// queried by its key. An authorisation is stored and printed; a CT-e that is merely registered
// stays in processing without a result line.
TEST_F(EnvioServidorCTe, TheOneByOneRoadPostsEachPassingCTeAloneAndStoresOnlyAnAuthorisation) {
    versao(" 4.00 ");
    const struct {
        const char* caso;
        bool complementoFalha;
        const char* situacaoComplemento;  // as stored after the send
        size_t envios;
    } casos[] = {
        {"the complement still registered", false, "P", 2},
        {"the complement failing its tags", true, "D", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The database keeps what the previous round stored, so both CT-e are put back to typing
        // with a valid ICMS group before the case adds its own fault.
        db().exec("UPDATE velmo_fis.cte SET situacao = 'D', cst_icms = '00', reducao_base_icms = NULL WHERE id_cte IN (988001, 988002)");
        if (c.complementoFalha) complementoSemReducao();
        // The recorded requests are cleared for each case, because the number of posts below is
        // counted per case: two when both CT-e pass and one when the complement is held back.
        servidor->limpa();
        FakeServidorEdoc::RoteiroCTe r;
        r.porChave[chave(kCTeEnvio)] = linha(kCTeEnvio, "AUTORIZADA", "100", "Autorizado o uso do CT-e", true);
        r.porChave[chave(kComplementoEnvio)] = linha(kComplementoEnvio, "REGISTRADA", "103", "Lote recebido", false);
        servidor->consultasCTe(r);
        naViagem([&](TF_eDoc& t) {
            t.btnEnvia->click();
            const QStringList m = memoEnvioCTe(t);
            EXPECT_TRUE(m.contains("preto: CTe 8801 enviado a SEFAZ.")) << m.join(u'\n').toStdString();
            EXPECT_TRUE(m.contains("verde: CTe: 8801 : Resultado: 100  Autorizado o uso do CT-e")) << m.join(u'\n').toStdString();
            // The comparison works both ways: the line for 8802 must be there when the complement
            // was posted and must be missing when its tags failed.
            EXPECT_EQ(m.contains("preto: CTe 8802 enviado a SEFAZ."), !c.complementoFalha);
            for (const QString& l : m) EXPECT_FALSE(l.contains(QLatin1String("CTe: 8802 : Resultado"))) << l.toStdString();
        });
        const auto envios = pedidos("/VoruzizEROVad/cte/envia");
        ASSERT_EQ(envios.size(), c.envios);
        // Each post starts directly with the format line. The batch header belongs to the other
        // road and must not appear.
        for (const auto& e : envios) {
            EXPECT_EQ(e.parametro("arquivo").rfind("Formato=tx2\r\n", 0), 0u);
            EXPECT_EQ(e.parametro("arquivo").find("incluirenviCTe"), std::string::npos);
        }
        EXPECT_EQ(coluna(kCTeEnvio, "situacao"), "A");
        EXPECT_EQ(coluna(kComplementoEnvio, "situacao"), QString::fromLatin1(c.situacaoComplemento));
    }
}

// Each case prepares a state with the panel already open, then acts, and must meet exactly one
// warning. The order of prepara and age matters, because what the preparation itself shows or
// requests is cleared between the two.
TEST_F(EnvioServidorCTe, RefusalsStopBeforeAnyRequestReachesTheServer) {
    const struct {
        const char* caso;
        std::function<void(TF_eDoc&)> prepara;
        std::function<void(TF_eDoc&)> age;
        QString aviso;
    } casos[] = {
        {"a send in FS-DA without motive", [this](TF_eDoc& t) { modoteste::aceitaModo(script, *t.comboModo, QStringLiteral("FS-DA")); }, [](TF_eDoc& t) { t.btnEnvia->click(); },
         QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ")},
        {"a resolve in FS-DA", [this](TF_eDoc& t) { modoteste::aceitaModo(script, *t.comboModo, QStringLiteral("FS-DA")); }, [](TF_eDoc& t) { t.btnResolve->click(); },
         QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!")},
        {"a resolve of CT-e in typing", [](TF_eDoc&) {}, [](TF_eDoc& t) { t.btnResolve->click(); },
         QStringLiteral("Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o botão enviar caso tenha CTe em Digitação.")},
        {"a ticked CT-e already in processing",
         [this](TF_eDoc&) { db().exec("UPDATE velmo_fis.cte SET situacao = 'P' WHERE id_cte = 988002"); },
         [](TF_eDoc& t) { t.btnEnvia->click(); },
         QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver caso tenha CTe em Processamento.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The last case leaves the complement in processing, and the others need both CT-e in
        // typing, so the state is set again before each one.
        db().exec("UPDATE velmo_fis.cte SET situacao = 'D' WHERE id_cte IN (988001, 988002)");
        // Each case opens on a server in normal emission: a clerk's change of mode stays there.
        servidor->defineEstadoNFe({});
        naViagem([&](TF_eDoc& t) {
            c.prepara(t);
            // Changing the mode talks to the server and shows dialogs of its own. Both records are
            // emptied here, so that what is counted afterwards belongs to the refused action
            // alone.
            servidor->limpa();
            script.shown.clear();
            script.Expect("MessageDlg", c.aviso, int(platform::ui::mrOk));
            c.age(t);
            ASSERT_EQ(script.shown.size(), 1u);
            EXPECT_EQ(script.shown[0].text, c.aviso);
        });
        for (const char* p : {"/VoruzizEROVad/cte/envia", "/VoruzizEROVad/cte/resolve", "/VoruzizEROVad/cte/consulta"}) EXPECT_TRUE(pedidos(p).empty()) << p;
        // Just the first CT-e is checked, because one case puts the complement in processing on
        // purpose.
        EXPECT_EQ(coluna(kCTeEnvio, "situacao"), "D");
    }
}

// A registered CT-e is first resolved at the server and then discarded, except when the server
// says it does not hold it, as there is nothing to discard. One the authority rejected skips the
// resolve and is discarded directly. In the three cases the CT-e ends in typing.
TEST_F(EnvioServidorCTe, ResolveDiscardsUnlessTheServerLostTheCTeAndEveryErrorSetsTyping) {
    const struct {
        const char* caso;
        const char* situacao;  // the server's word for both CT-e
        std::string resolve;
        // The counts cover the two CT-e of the trip together, so 2 means one request for each and
        // 0 means that the step was skipped for both.
        size_t resolves, descartes;
        const char* linha;  // the red line of each CT-e
    } casos[] = {
        {"a refusal", "REGISTRADA", "EXCEPTION|EspdManCTeException|Rejeição: falha no schema", 2, 2, "EspdManCTeException Rejeição: falha no schema"},
        {"a CT-e the server does not hold", "REGISTRADA", "EXCEPTION|EspdManCTeHandleNotFoundException|CT-e não encontrado", 2, 0,
         "EspdManCTeHandleNotFoundException CT-e não encontrado"},
        {"a CT-e the authority rejected", "REJEITADA", "OK|Resolvido", 0, 2, "CTe: 8801 : Resultado: 225  Rejeição: falha no schema"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The emission form starts at 7, so finding 1 at the end proves that the resolve wrote it
        // and that it was not there already.
        db().exec("UPDATE velmo_fis.cte SET situacao = 'P', forma_emissao = 7 WHERE id_cte IN (988001, 988002)");
        FakeServidorEdoc::RoteiroCTe r;
        for (long long id : {kCTeEnvio, kComplementoEnvio}) r.porChave[chave(id)] = linha(id, c.situacao, "225", "Rejeição: falha no schema", false);
        r.resolve = c.resolve;
        servidor->consultasCTe(r);
        naViagem([&](TF_eDoc& t) {
            // Opening the panel makes requests too. They are cleared before the click so that the
            // counts below belong to the resolve.
            servidor->limpa();
            t.btnResolve->click();
            EXPECT_TRUE(memoEnvioCTe(t).contains(QStringLiteral("vermelho: ") + QString::fromUtf8(c.linha))) << memoEnvioCTe(t).join(u'\n').toStdString();
        });
        EXPECT_EQ(pedidos("/VoruzizEROVad/cte/resolve").size(), c.resolves);
        EXPECT_EQ(pedidos("/VoruzizEROVad/cte/descarta").size(), c.descartes);
        for (long long id : {kCTeEnvio, kComplementoEnvio}) {
            EXPECT_EQ(coluna(id, "situacao"), "D");
            EXPECT_EQ(coluna(id, "forma_emissao"), "1");
        }
    }
}

TEST_F(EnvioServidorCTe, TheStatusAnswerSelectsOnlyTheCTeSpellingsAndASuspensionIsWrittenInRed) {
    naViagem([&](TF_eDoc& t) {
        const struct {
            const char* modo;
            // antes is the entry selected before the answer is read and depois the entry expected
            // after it. An unknown spelling must leave the selection alone: "NORMAL" starts at 2
            // and stays at 2, while "Normal" moves from 2 to 0.
            int antes, depois;
        } modos[] = {{"NORMAL", 2, 2}, {"Normal", 2, 0}, {"FSDA", 0, 1}, {"SVCSP", 0, 3}, {"SVCAN", 1, 1}};
        for (const auto& m : modos) {
            SCOPED_TRACE(m.modo);
            t.comboModo->SetItemIndex(m.antes);
            t.lerStatusCTe(QStringLiteral("AMBIENTE=2 - Homologação\r\nMODOATUAL=%1\r\nSCAN=[1] Serviço em Operação\r\nNORMAL=[1] Serviço em Operação\r\n[Estatística]")
                               .arg(QString::fromLatin1(m.modo)));
            EXPECT_EQ(t.comboModo->ItemIndex(), m.depois);
            // The motive box follows the selected entry and not the server's word: "SVCAN" is not
            // recognised, entry 1 stays selected and the box stays visible.
            EXPECT_EQ(t.GroupBoxMotivoContingencia->isVisible(), m.depois == 1);
        }
        t.RichProgresso->clear();
        // The code alone does not make a suspension. 108 appears twice, and just the answer that
        // also carries the suspension text returns true; the other must print nothing, which the
        // null linha stands for.
        const struct {
            const char* resposta;
            bool paralisado;
            const char* linha;
        } respostas[] = {{"108|Servico PARALISADO Momentaneamente", true, "vermelho: SEFAZ: Serviço paralizado Momentaneamente"},
                         {"109|Servico PARALISADO sem Previsao", true, "vermelho: SEFAZ: Serviço paralizado sem Previsão"},
                         {"108|Lote recebido", false, nullptr}};
        for (const auto& r : respostas) {
            t.RichProgresso->clear();
            EXPECT_EQ(t.verificarParalisacaoSefaz(QString::fromLatin1(r.resposta)), r.paralisado) << r.resposta;
            EXPECT_EQ(memoEnvioCTe(t), r.linha ? QStringList{QString::fromUtf8(r.linha)} : QStringList{}) << r.resposta;
        }
        // Without a status service for the company's country nothing is asked.
        db().exec("UPDATE velmo.config_velmo SET codigo_pais_empresa = 5860");
        servidor->limpa();
        // Press must still report true: the button can be used, and the country check behind it is
        // what holds the request back.
        EXPECT_TRUE(t.btnAtualizaStatus->Press());
        EXPECT_TRUE(pedidos("/VoruzizEROVad/cte/status").empty());
    });
}

// The check is called directly on a panel that is not shown. A line in the memo is not always a
// failure: a CT-e without a vehicle prints a black notice and still passes.
TEST_F(EnvioServidorCTe, TheTagChecksNameEachFaultOfTheVehiclesAndOfTheIcmsGroups) {
    edoc::TF_eDoc painel;
    // The layout before 3.00 carries its vehicle group.
    db().exec("UPDATE velmo_fis.cte SET versao_modal = '2.00' WHERE id_cte = 988001");
    const struct {
        const char* caso;
        const char* ajuste;
        bool passa;
        // Two limits are easy to break here. The capacity is measured as text, so -123456 has
        // seven characters and exceeds six. The state must match a whole code: a plain search in a
        // joined list would accept 'SS', because "RSSC" contains it.
        QStringList linhas;
    } casos[] = {
        {"a valid vehicle", "UPDATE velmo_fis.cte_veiculo SET uf = 'sp' WHERE id_cte = 988001", true, {}},
        {"an empty state", "UPDATE velmo_fis.cte_veiculo SET uf = NULL WHERE id_cte = 988001", true, {}},
        {"a capacity of seven characters", "UPDATE velmo_fis.cte_veiculo SET capacidade_kg = -123456 WHERE id_cte = 988001", false,
         {"vermelho: ERRO TAG CTe 8801.O campo Capacidade (KG) do Veículo SAZ1A23 ultrapassou 6 caracteres."}},
        {"a state outside the list", "UPDATE velmo_fis.cte_veiculo SET uf = 'XX' WHERE id_cte = 988001", false,
         {"vermelho: ERRO TAG CTe 8801.O campo UF Placa do Veículo SAZ1A23 está incorreto."}},
        {"a state found across two codes", "UPDATE velmo_fis.cte_veiculo SET uf = 'PM' WHERE id_cte = 988001", false,
         {"vermelho: ERRO TAG CTe 8801.O campo UF Placa do Veículo SAZ1A23 está incorreto."}},
        {"a state whose letters sit across RS and SC", "UPDATE velmo_fis.cte_veiculo SET uf = 'SS' WHERE id_cte = 988001", false,
         {"vermelho: ERRO TAG CTe 8801.O campo UF Placa do Veículo SAZ1A23 está incorreto."}},
        {"the abroad code", "UPDATE velmo_fis.cte_veiculo SET uf = 'FN' WHERE id_cte = 988001", true, {}},
        {"a third party's owner state", "UPDATE velmo_fis.cte_veiculo SET tipo_propriedade = 'T', proprietario_uf = 'XX' WHERE id_cte = 988001", false,
         {"vermelho: ERRO TAG CTe 8801.O campo UF do Proprietário do Veículo SAZ1A23 está incorreto."}},
        {"a reduced base without its rate", "UPDATE velmo_fis.cte SET cst_icms = '20', reducao_base_icms = 0 WHERE id_cte = 988001", false,
         {"vermelho: ERRO TAG CTe 8801.O campo Alíquota Redução ICMS deverá ser preenchido."}},
        {"no vehicle", "DELETE FROM velmo_fis.cte_veiculo WHERE id_cte = 988001", true,
         {"preto: ERRO CTE: 8801. É necessário informar um veículo."}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case starts from a valid vehicle and a valid ICMS group, and then one statement
        // breaks it. The case that deletes the vehicle has to stay last, because an UPDATE cannot
        // bring the row back.
        db().exec("UPDATE velmo_fis.cte_veiculo SET uf = 'SP', capacidade_kg = 24000, tipo_propriedade = 'P', proprietario_uf = NULL "
                  "WHERE id_cte = 988001");
        db().exec("UPDATE velmo_fis.cte SET cst_icms = '00', reducao_base_icms = NULL WHERE id_cte = 988001");
        db().exec(QString::fromLatin1(c.ajuste));
        painel.RichProgresso->clear();
        EXPECT_EQ(painel.validarTagsCTe(QStringLiteral("8801"), kCTeEnvio), c.passa);
        EXPECT_EQ(memoEnvioCTe(painel), c.linhas);
    }
}

TEST_F(EnvioServidorCTe, TheModeChangeAsksTheServerWithoutHyphensAndTheCancellationXmlIsCutFromItsAnswer) {
    FakeServidorEdoc::RoteiroCTe r;
    // The answer has text before the event and a bar after it. The last expectation of this test
    // shows that both are cut away and that just the element remains.
    r.cancelamento = "xmlctecan<procEventoCTe versao=\"4.00\">cancelado</procEventoCTe>|";
    servidor->consultasCTe(r);
    naViagem([&](TF_eDoc& t) {
        const struct {
            const char* modo;
            const char* pedido;
            QString aviso;
            bool motivo;
        } casos[] = {
            {"FS-DA", "Modo=FSDA", QStringLiteral("Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da Contingência."), true},
            {"SVC-RS", "Modo=SVCRS", QStringLiteral("Modo de Emissão alterado com sucesso para SVC-RS"), false},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.modo);
            // Requests and dialogs are cleared in each round, so that modos[0] and shown[0] belong
            // to the mode being changed now.
            servidor->limpa();
            script.shown.clear();
            script.Expect("MessageDlg", c.aviso, int(platform::ui::mrOk));
            t.alterarModoCTe(QString::fromLatin1(c.modo));
            ASSERT_EQ(script.shown.size(), 1u);
            EXPECT_EQ(script.shown[0].text, c.aviso);
            const auto modos = pedidos("/VoruzizEROVad/cte/modo");
            // At least one mode request must exist, and the first must carry the new mode without
            // its hyphen. Later requests to the same path are allowed, so their number is not
            // fixed.
            ASSERT_FALSE(modos.empty());
            EXPECT_NE(modos[0].alvo.find(c.pedido), std::string::npos) << modos[0].alvo;
            EXPECT_EQ(t.GroupBoxMotivoContingencia->isVisible(), c.motivo);
        }
        EXPECT_EQ(t.retornarXMLCancelamentoCTe(QString::fromStdString(chave(kCTeEnvio))),
                  QStringLiteral("<procEventoCTe versao=\"4.00\">cancelado</procEventoCTe>"));
    });
}

TEST_F(EnvioServidorCTe, TheCancellationEventIsFoundInTheAnswerAndAMissingOneIsToldInRed) {
    naViagem([&](TF_eDoc& t) {
        const QString evento = QStringLiteral("<procEventoCTe versao=\"4.00\">x</procEventoCTe>");
        // The event is found by its tags and not by a fixed offset, so a prefix of nine
        // characters, of three or none gives the same result. In the second row a stray closing
        // tag follows, and the cut must end at the first one.
        const struct {
            const char* caso;
            QString resposta, xml;
        } casos[] = {
            {"nine-character prefix", QStringLiteral("xmlctecan") + evento + QStringLiteral("|"), evento},
            {"shorter prefix", QStringLiteral("xml") + evento + QStringLiteral("</procEventoCTe>|"), evento},
            {"no prefix", evento, evento},
            {"element missing", QStringLiteral("xmlctecan<retEventoCTe/>|"), QString()},
            {"closing tag only", QStringLiteral("xmlctecan</procEventoCTe>|"), QString()},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            t.RichProgresso->clear();
            EXPECT_EQ(t.extrairProcEventoCTe(c.resposta, QStringLiteral("8801")), c.xml);
            const QStringList m = memoEnvioCTe(t);
            // An empty expected XML stands for a missing event, which must be told in red with the
            // CT-e number. When the event is found the memo has to stay empty.
            if (c.xml.isEmpty())
                EXPECT_EQ(m, QStringList{QStringLiteral("vermelho: Atenção! O XML de cancelamento da CTe 8801 não veio na resposta do servidor.")});
            else
                EXPECT_TRUE(m.isEmpty()) << m.join(u'\n').toStdString();
        }
    });
}

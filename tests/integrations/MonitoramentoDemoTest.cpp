// The demo's trip monitoring as the main job runs it, against the demo REST peer's platforms on
// 127.0.0.1 (on a clone of the demo data): company 2's load 1550 on Trafegus, company 1's load 13
// on PathFind.
#include <gtest/gtest.h>

#include <string>

#include "billing/FaturamentoTeste.h"
#include "fixtures/FakeMonitoramento.h"
#include "fixtures/FakeRavex.h"
#include "fixtures/FakeRest.h"
#include "integrations/U_IntegracaoMonitoramento.h"
#include "integrations/U_MonitoramentoPathFind.h"
#include "integrations/U_MonitoramentoTrafegus.h"
#include "integrations/U_MonitoramentoViagens.h"

using fakes::FakeRest;

class MonitoramentoDemo : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        iniciaClone("t_mondemo_");
        integrations::RegistraMonitoramentoTrafegus();
        integrations::RegistraMonitoramentoPathFind();
        peer.route("POST", "/pathfind/login", FakeRest::Answer{200, R"({"token":"token-demo-pathfind"})"});
        fakes::ServePathFind(peer, "/pathfind", "token-demo-pathfind");
        fakes::ServeTrafegus(peer, "/trafegus", "velmo-demo", "senha-demo-trafegus");
        executaSql("UPDATE velmo_mat.integracao_api SET url = replace(url, 'http://127.0.0.1:18950', '" + peer.base() +
                   "') WHERE id_integracao_api IN (1410, 1550)");
        qputenv("VELMO_TRAFEGUS_APP", "101");
    }
    void TearDown() override {
        qunsetenv("VELMO_TRAFEGUS_APP");
        BibliotecaClonada::TearDown();
    }
    QString valor(const std::string& sql) { return db().scalar(QString::fromStdString(sql)).toString(); }
    QString estado(int romaneio) {
        return valor("SELECT COALESCE(status_monitoramento, '-') || '/' || COALESCE(id_viagem_trafegus, '-') FROM velmo_ven.romaneio "
                     "WHERE sequencial_romaneio = " + std::to_string(romaneio));
    }
    void executa(int empresa, int romaneio, const char* acao) {
        integrations::TMonitoramentoViagens m;
        m.vCodigoEmpresa = empresa;
        m.vSequencialRomaneio = romaneio;
        m.OnLog = [this](const QString& t, integrations::CorLog) { linhas << t; };
        m.FormShow();
        m.ExecutaBotao(QString::fromLatin1(acao));
    }

    FakeRest peer;
    QStringList linhas;
};

// Envia on company 2's load registers the vehicle, finds the driver and the carrier, inserts the
// trip and makes it effective; Cancela cancels it.
TEST_F(MonitoramentoDemo, TheTrafegusLoadIsSentAndCancelled) {
    executa(2, 1550, "Envia");
    EXPECT_EQ(estado(1550), "2/98765") << linhas.join(u'|').toStdString();
    EXPECT_EQ(valor("SELECT e.id_integracao_trafegus FROM velmo_fro.equipamento e JOIN velmo_ven.romaneio r ON r.codigo_veiculo = "
                    "e.codigo_equipamento WHERE r.sequencial_romaneio = 1550"),
              "4400");
    EXPECT_TRUE(linhas.contains(QStringLiteral("Viagem Efetivada com sucesso!")));
    executa(2, 1550, "Cancela");
    EXPECT_EQ(estado(1550), "3/98765");
    // Without the demo's credentials the platform refuses.
    executaSql("UPDATE velmo_mat.integracao_api SET senha = 'outra' WHERE id_integracao_api = 1550;"
               "UPDATE velmo_ven.romaneio SET status_monitoramento = NULL WHERE sequencial_romaneio = 1550");
    linhas.clear();
    executa(2, 1550, "Envia");
    EXPECT_TRUE(linhas.contains(QStringLiteral("Acesso não Autorizado, verifique as Credenciais no Cadastro de API"))) << linhas.join(u'|').toStdString();
}

// The PathFind load goes through its states: confirmed and released, released, reverted.
TEST_F(MonitoramentoDemo, ThePathFindLoadGoesThroughItsStates) {
    executa(1, 13, "Envia");
    EXPECT_EQ(estado(13), "2/-") << linhas.join(u'|').toStdString();
    executa(1, 13, "Resolve");
    EXPECT_EQ(estado(13), "3/-") << linhas.join(u'|').toStdString();
    executa(1, 13, "Cancela");
    EXPECT_EQ(estado(13), "0/-") << linhas.join(u'|').toStdString();
}

// Company 3 switched to the SOAP trip export: load 15601's trip is imported by the demo's trip
// service, then cancelled.
TEST_F(MonitoramentoDemo, CompanyThreesTripIsExportedToTheSoapServiceAndCancelled) {
    fakes::ServeRavexSoap(peer, "/sivirafull/Service.asmx", "velmo-demo", "senha-demo-ravex");
    executaSql("UPDATE velmo_ven.parametros SET layout_integracao = 'R', web_service_url = replace(web_service_url, 'http://127.0.0.1:18950', '" +
               peer.base() + "') WHERE codigo_empresa = 3");
    QString envio, retorno, mensagem;
    int protocolo = 0;
    integrations::EnviaViagemMonitoramento(envio, retorno, protocolo, 3, 15601, true, mensagem);
    EXPECT_EQ(protocolo, 7001) << mensagem.toStdString();
    EXPECT_EQ(mensagem, QStringLiteral("7001 - Viagem importada"));
    EXPECT_EQ(valor("SELECT status_monitoramento || '/' || protocolo_envio_moni FROM velmo_ven.romaneio WHERE sequencial_romaneio = 15601"),
              QStringLiteral("A/7001"));
    int id = 0;
    integrations::CancelaViagemMonitoramento(7001, QStringLiteral("15601"), QString(), 3, retorno, id, true, mensagem);
    EXPECT_EQ(id, 7001) << mensagem.toStdString();
    EXPECT_EQ(valor("SELECT status_monitoramento FROM velmo_ven.romaneio WHERE sequencial_romaneio = 15601"), QStringLiteral("C"));
}

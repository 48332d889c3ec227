// The CF-e SAT client on the coupons of sat_cupons.sql against the fake document server on
// 127.0.0.1: the coupon's TX2 text (golden), the constructor's checks, send, query, cancel and
// print with what each writes on the coupon, and the readers of the SAT's answers.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_SAT.h"
#include "fixtures/FakeServidorEdoc.h"
#include "fixtures/Gabarito.h"
#include "platform/net/Net.h"
#include "platform/os/Shell.h"

using edoc::TNFCe;
using edoc::TSAT;
using edoc::TTipoConexao;
using Pedido = fakes::FakeServidorEdoc::Pedido;
using Resposta = fakes::FakeServidorEdoc::Resposta;

namespace {

constexpr long long kCliente = 960001, kAnonimo = 960002, kPropriedade = 960003;
const char kEnvia[] = "/VoruzizEROVad/nfce/envia";
const char kConsulta[] = "/VoruzizEROVad/nfce/consultaoffline";
const char kCancela[] = "/VoruzizEROVad/nfce/cancela";
const char kImprime[] = "/VoruzizEROVad/nfce/imprime";
const QString kPrefixoEnvio = QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r");

QString mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

}  // namespace

class SATTest : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/sat_cupons.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        executaSql(f.readAll().toStdString());
        executaSql("UPDATE velmo_pdv.pdv SET sat_porta = '" + std::to_string(servidor.porta()) + "' WHERE sequencial_pdv = 961");
        qputenv("VELMO_SAT_CNPJ", "45.678.912/0001-55");
        qputenv("VELMO_SAT_GRUPO", "LOJA");
        qputenv("VELMO_SAT_USUARIO", "caixa");
        qputenv("VELMO_SAT_SENHA", "s3nh@ forte");
        servidor.sat();
        salvo_ = platform::os::launcher();
        platform::os::launcher() = [this](const QString& p, const QStringList& a) {
            impressoes.push_back({p, a});
            return true;
        };
    }
    void TearDown() override {
        platform::os::launcher() = salvo_;
        for (const char* v : {"VELMO_SAT_CNPJ", "VELMO_SAT_GRUPO", "VELMO_SAT_USUARIO", "VELMO_SAT_SENHA"}) qunsetenv(v);
        BibliotecaFaturamento::TearDown();
    }
    // The caller's NFC-e parameter row.
    std::unique_ptr<platform::db::Query> parametros(const QString& forma, const QString& impressora) {
        auto q = std::make_unique<platform::db::Query>();
        q->SetSql(QStringLiteral("SELECT CAST(:F AS varchar) AS forma_impressao, CAST(:I AS varchar) AS nfce_impressora"));
        q->ParamByName(QStringLiteral("F")).setAsString(forma);
        q->ParamByName(QStringLiteral("I")).setAsString(impressora);
        q->Open();
        return q;
    }
    QString texto(long long id, const QString& forma = QStringLiteral("P"), const QString& impressora = {}) {
        TSAT sat(id, TTipoConexao::tcDBE);
        TNFCe r;
        r.id_NFCe = id;
        auto p = parametros(forma, impressora);
        sat.GerarTX2Sat(0, r, *p);
        return r.NFCe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    }
    QStringList linhas(long long id) { return texto(id).split(QStringLiteral("\r\n")); }
    std::string cupom(long long id, const char* colunas = "concat_ws('/', situacao, chave_acesso, numero_documento, serie_nfe, "
                                                         "to_char(data_autorizacao, 'YYYY-MM-DD HH24:MI:SS'))") {
        return valorSql(std::string("SELECT ") + colunas + " FROM velmo_pdv.cupom WHERE id_cupom = " + std::to_string(id));
    }
    void responde(const char* metodo, const char* caminho, std::string corpo, int status = 200) {
        servidor.caminho(metodo, caminho, [corpo, status](const Pedido&) { return Resposta{status, corpo}; });
    }
    std::vector<Pedido> pedidosDe(const std::string& caminho) {
        std::vector<Pedido> r;
        for (const Pedido& p : servidor.pedidos())
            if (p.caminho == caminho) r.push_back(p);
        return r;
    }

    fakes::FakeServidorEdoc servidor{{"45678912000155", "LOJA", "caixa", "s3nh@ forte"}};
    std::vector<std::pair<QString, QStringList>> impressoes;
    platform::os::Launcher salvo_;
};

TEST_F(SATTest, EachCouponEqualsItsGoldenText) {
    const struct {
        long long id;
        const char *forma, *impressora, *golden;
    } casos[] = {
        {kCliente, "E", "Caixa 01", "sat_cliente_tres_itens.tx2"},
        {kAnonimo, "P", "Caixa 01", "sat_consumidor_anonimo.tx2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.golden);
        gabarito::Confere(QStringLiteral("edoc/") + QString::fromLatin1(c.golden),
                          texto(c.id, QString::fromLatin1(c.forma), QString::fromLatin1(c.impressora)).toUtf8());
    }
    // Form "E" without a printer, like any other form, names none.
    EXPECT_FALSE(texto(kCliente, QStringLiteral("E"), QString()).contains(QStringLiteral("Impressora=")));
}

TEST_F(SATTest, TheTextFollowsTheEnvironmentTheConsumerAndTheProperty) {
    // Production: the company's own numbers.
    QStringList l = linhas(kCliente);
    EXPECT_TRUE(l.contains(QStringLiteral("CNPJ_B11=16716114000172")));
    EXPECT_TRUE(l.contains(QStringLiteral("CNPJ_C02=45678912000155")));
    EXPECT_TRUE(l.contains(QStringLiteral("IE_C12=9012345678")));
    // Test environment: fixed numbers whatever the company's are.
    executaSql("UPDATE velmo_pdv.parametros SET identificacao_ambiente_nfce = 2 WHERE codigo_empresa = 1");
    l = linhas(kCliente);
    EXPECT_TRUE(l.contains(QStringLiteral("CNPJ_B11=22222222222222")));
    EXPECT_TRUE(l.contains(QStringLiteral("CNPJ_C02=11111111111111")));
    EXPECT_TRUE(l.contains(QStringLiteral("IE_C12=111111111111")));
    // A company without a state registration sends a blank: the key with nothing after it.
    executaSql("UPDATE velmo_pdv.parametros SET identificacao_ambiente_nfce = 1 WHERE codigo_empresa = 1;"
               "UPDATE velmo_fis.empresa SET inscricao_estadual = NULL WHERE codigo_empresa = 1");
    EXPECT_TRUE(linhas(kCliente).contains(QStringLiteral("IE_C12=")));

    // The rural property's CNPJ in place of the customer's CPF, and the property's address.
    l = linhas(kPropriedade);
    EXPECT_TRUE(l.contains(QStringLiteral("CNPJ_E02=12345678000195")));
    EXPECT_FALSE(l.join(u'\n').contains(QStringLiteral("CPF_E03")));
    for (const char* linha : {"XLGR_G02=Estrada da Warta km 4", "NRO_G03=12", "XBAIRRO_G05=Zona Rural", "XMUN_G06=Cambe", "UF_G07=PR"})
        EXPECT_TRUE(l.contains(QString::fromUtf8(linha))) << linha;

    // A foreign customer sends neither CPF nor CNPJ.
    executaSql("UPDATE velmo_pdv.cep SET uf = 'EX' WHERE cep = '86010000'");
    l = linhas(kCliente);
    EXPECT_TRUE(l.contains(QStringLiteral("CNPJ_E02=")));
    EXPECT_FALSE(l.join(u'\n').contains(QStringLiteral("CPF_E03")));
}

TEST_F(SATTest, EachConstructorCheckRefusesInOrderAndWritesNothing) {
    const struct {
        const char* ajuste;
        const char* mensagem;
    } casos[] = {
        {"UPDATE velmo_pdv.pdv SET sat_ip = ' ' WHERE sequencial_pdv = 961",
         "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."},
        {"UPDATE velmo_pdv.parametros SET sat_delimitador = NULL",
         "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na velmo_pdv.parametros campo "
         "sat_delimitador."},
        {"UPDATE velmo_pdv.parametros SET cnpj_software_house = NULL", "O CNPJ da Software House não está parametrizado."},
        {"UPDATE velmo_pdv.pdv SET sat_versao = NULL", "A versão do SAT utilizado não está parametrizada."},
        {"UPDATE velmo_pdv.parametro_empresa SET sat_id_modelo_documento = NULL", "O modelo de documento utilizado para o SAT não está parametrizado."},
        {"UPDATE velmo_pdv.pdv SET sat_sign_ac = ''", "A assinatura do SAT não está parametrizada."},
        {"UPDATE velmo_pdv.cliente SET cep = NULL WHERE codigo_cliente = 96001",
         "A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado."},
        {"UPDATE velmo_pdv.cliente SET codigo_cidade = NULL WHERE codigo_cliente = 96001",
         "O município do cliente não foi informado. Por favor verifique se o município está informado no cadastro do cliente."},
        {"UPDATE velmo_pdv.cliente SET bairro = NULL WHERE codigo_cliente = 96001",
         "O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente."},
        {"UPDATE velmo_pdv.cliente SET endereco = NULL WHERE codigo_cliente = 96001",
         "O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no cadastro do cliente."},
    };
    // Each setting removed in turn, the earlier ones still missing: the first missing one speaks.
    for (auto it = std::rbegin(casos); it != std::rend(casos); ++it) {
        SCOPED_TRACE(it->mensagem);
        executaSql(it->ajuste);
        EXPECT_EQ(mensagem([] { TSAT s(kCliente, TTipoConexao::tcBDE); }), QString::fromUtf8(it->mensagem));
        EXPECT_FALSE(edoc::F_SAT.Assigned());
    }
    // The anonymous consumer needs no address.
    executaSql("UPDATE velmo_pdv.pdv SET sat_ip = '127.0.0.1', sat_versao = '0.08', sat_sign_ac = 'AC';"
               "UPDATE velmo_pdv.parametros SET sat_delimitador = '|', cnpj_software_house = '16716114000172';"
               "UPDATE velmo_pdv.parametro_empresa SET sat_id_modelo_documento = 59");
    EXPECT_EQ(mensagem([] { TSAT s(kAnonimo, TTipoConexao::tcDBE); }), QString());
    EXPECT_EQ(cupom(kCliente), "P");
    EXPECT_TRUE(servidor.pedidos().empty());
    // The station alone checks only its communication settings.
    EXPECT_EQ(mensagem([] { TSAT s(961LL); }), QString());
    EXPECT_EQ(mensagem([] { TSAT s(969LL); }),
              QStringLiteral("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."));
}

TEST_F(SATTest, SendingAuthorisesStoresAndPrintsTheCoupon) {
    TRetornoManager r;
    TNFCe cfe;
    cfe.id_NFCe = kCliente;
    {
        TSAT sat(kCliente, TTipoConexao::tcDBE);
        auto p = parametros(QStringLiteral("P"), QString());
        r = sat.enviarCFESat(0, cfe, *p);
        EXPECT_EQ(sat.Stat(), QStringLiteral("06000"));
        EXPECT_EQ(sat.Serie(), QStringLiteral("900012345"));
    }
    EXPECT_FALSE(edoc::F_SAT.Assigned());
    ASSERT_EQ(servidor.cuponsSat().size(), 1u);
    const auto cupomSat = servidor.cuponsSat()[0];
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    EXPECT_EQ(r.codigoRetorno, QStringLiteral("100"));
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Autorizado o uso da CFe pelo SAT."));
    EXPECT_EQ(r.chaveAcesso.toStdString(), cupomSat.chave);
    EXPECT_EQ(cupom(kCliente), "A/" + cupomSat.chave + "/" + cupomSat.numero + "/900012345/2026-12-19 10:20:30");
    // The text stored is the one sent, form-encoded whole with no field name.
    const std::string enviado = cfe.NFCe.join(QStringLiteral("\r\n")).toStdString();
    EXPECT_EQ(cupom(kCliente, "txt2"), enviado);
    EXPECT_EQ(cupomSat.tx2, enviado);
    const auto envios = pedidosDe(kEnvia);
    ASSERT_EQ(envios.size(), 1u);
    EXPECT_EQ(QString::fromStdString(envios[0].corpo), platform::net::formEncode(QString::fromStdString(enviado)));
    EXPECT_EQ(envios[0].corpo.find('&'), std::string::npos);
    EXPECT_EQ(envios[0].corpo.rfind("Formato%3Dtx2%0D%0AIdIntegracao%3D960001%0D%0AINCLUIR%0D%0A", 0), 0u);
    // Then the query by integration id and the PDF, downloaded under the key's name and printed.
    ASSERT_EQ(pedidosDe(kConsulta).size(), 1u);
    EXPECT_EQ(pedidosDe(kConsulta)[0].alvo, std::string(kConsulta) + "?consulta=sat&filtro=idintegracao=960001");
    ASSERT_EQ(pedidosDe(kImprime).size(), 1u);
    EXPECT_EQ(pedidosDe(kImprime)[0].alvo, std::string(kImprime) + "?ChaveNota=" + cupomSat.chave + "&Url=1&ModoImpressao=PDF");
    for (const Pedido& p : servidor.pedidos()) EXPECT_TRUE(p.loginAceito) << p.alvo;
    ASSERT_EQ(impressoes.size(), 1u);
    const QString pdf = impressoes[0].second.last();
    EXPECT_EQ(QFileInfo(pdf).fileName().toStdString(), cupomSat.chave + ".pdf");
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF-"));
}

TEST_F(SATTest, AFailedSendSaysWhyAndLeavesTheCouponsState) {
    const struct {
        const char *nome, *resposta;
        int status;
        QString mensagem;
        bool gravaTexto;
    } casos[] = {
        {"empty answer", "", 200, QStringLiteral("Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT"), true},
        {"refused", "123|3526|06010|Código de ativação inválido", 200,
         QStringLiteral("Problema ao Enviar CFe ao SAT: 123|3526|06010|Código de ativação inválido"), true},
        {"exception", "EXCEPTION|EspdSATException|Falha na comunicação com o SAT", 200, QStringLiteral(" Falha na comunicação com o SAT"), true},
        {"no delimiter", "Serviço indisponível", 200, edoc::kMensagemDelimitadorSAT, true},
        {"server error", "Erro interno", 500, QStringLiteral("O servidor do SAT recusou o pedido (HTTP 500): Erro interno"), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        executaSql("UPDATE velmo_pdv.cupom SET txt2 = NULL WHERE id_cupom = 960001");
        responde("POST", kEnvia, c.resposta, c.status);
        TSAT sat(kCliente, TTipoConexao::tcDBE);
        TNFCe cfe;
        cfe.id_NFCe = kCliente;
        auto p = parametros(QStringLiteral("P"), QString());
        EXPECT_EQ(mensagem([&] { sat.enviarCFESat(0, cfe, *p); }), kPrefixoEnvio + c.mensagem);
        EXPECT_EQ(cupom(kCliente), "P");
        EXPECT_EQ(cupom(kCliente, "txt2 IS NOT NULL"), c.gravaTexto ? "t" : "f");
    }
    EXPECT_TRUE(pedidosDe(kConsulta).empty());
    EXPECT_TRUE(impressoes.empty());

    // A wrong login is refused by the server; the password never shows.
    qputenv("VELMO_SAT_SENHA", "outra-senha");
    servidor.sat();
    TSAT sat(kCliente, TTipoConexao::tcDBE);
    TNFCe cfe;
    cfe.id_NFCe = kCliente;
    auto p = parametros(QStringLiteral("P"), QString());
    const QString m = mensagem([&] { sat.enviarCFESat(0, cfe, *p); });
    EXPECT_EQ(m, kPrefixoEnvio + QStringLiteral("O servidor do SAT recusou o pedido (HTTP 403): Login inválido"));
    EXPECT_FALSE(m.contains(QStringLiteral("outra-senha")));
    qunsetenv("VELMO_SAT_SENHA");
    EXPECT_EQ(mensagem([&] { sat.ConsultarCFeSAT(); }),
              QStringLiteral("O login do servidor de documentos do SAT não está configurado (VELMO_SAT_SENHA)."));
}

TEST_F(SATTest, QueryingWritesTheStateOnceAndKnowsAnUnknownCoupon) {
    TSAT sat(kCliente, TTipoConexao::tcDBE);
    // Unknown, in any letter case.
    for (const char* resposta : {"Nenhum registro foi encontrado", "NENHUM REGISTRO FOI ENCONTRADO para o filtro"}) {
        responde("GET", kConsulta, resposta);
        bool naoEncontrado = false;
        try {
            sat.ConsultarCFeSAT();
        } catch (const edoc::TRegistroNaoEncontrado& e) {
            naoEncontrado = e.message() == QStringLiteral("O Cupom Consultado não foi encontrado no SAT.");
        }
        EXPECT_TRUE(naoEncontrado) << resposta;
    }
    responde("GET", kConsulta, "");
    EXPECT_EQ(mensagem([&] { sat.ConsultarCFeSAT(); }), QStringLiteral("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT"));
    responde("GET", kConsulta, "EXCEPTION|X|O SAT não respondeu");
    EXPECT_EQ(mensagem([&] { sat.ConsultarCFeSAT(); }), QStringLiteral(" O SAT não respondeu"));

    // Authorised: the date read as day/month/year, whatever the session's format.
    responde("GET", kConsulta, "CHAVE1|x|06000|x|2026-03-04|08:09:10|777|x|x|Autorizado|extra");
    db().exec("SET datestyle = 'ISO, MDY'");
    TRetornoManager r = sat.ConsultarCFeSAT();
    EXPECT_EQ(r.numero_documento, QStringLiteral("777"));
    EXPECT_EQ(sat.descricao(), QStringLiteral("Autorizado"));
    EXPECT_EQ(sat.numeroCupom(), QStringLiteral("777"));
    EXPECT_EQ(cupom(kCliente), "A/CHAVE1/777/900012345/2026-03-04 08:09:10");
    // Again, with another date: the row is left as it was.
    responde("GET", kConsulta, "CHAVE2|x|06000|x|2026-05-06|11:12:13|888|x|x|Autorizado");
    r = sat.ConsultarCFeSAT();
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    EXPECT_EQ(cupom(kCliente), "A/CHAVE1/777/900012345/2026-03-04 08:09:10");
    // Cancelled at the SAT: written, the authorisation date kept.
    responde("GET", kConsulta, "CHAVE1|x|07000|x|2026-05-06|11:12:13|777|x|x|Cancelado");
    r = sat.ConsultarCFeSAT();
    EXPECT_EQ(r.codigoRetorno, QStringLiteral("101"));
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Cancelamento Homologado pelo SAT."));
    EXPECT_EQ(cupom(kCliente), "C/CHAVE1/777/900012345/2026-03-04 08:09:10");
    // Any other status writes nothing and keeps the caller's fields empty.
    responde("GET", kConsulta, "CHAVE3|x|06099|x|2026-05-06|11:12:13|999|x|x|Em processamento");
    r = sat.ConsultarCFeSAT();
    EXPECT_EQ(r.situacao, QString());
    EXPECT_EQ(r.codigoRetorno, QString());
    EXPECT_EQ(r.chaveAcesso, QStringLiteral("CHAVE3"));
    EXPECT_EQ(cupom(kCliente), "C/CHAVE1/777/900012345/2026-03-04 08:09:10");
    // An authorisation whose date does not read is refused, and nothing is written.
    executaSql("UPDATE velmo_pdv.cupom SET situacao = 'P', data_autorizacao = NULL WHERE id_cupom = 960001");
    responde("GET", kConsulta, "CHAVE4|x|06000|x|2026-13-45|11:12:13|999|x|x|Autorizado");
    EXPECT_EQ(mensagem([&] { sat.ConsultarCFeSAT(); }),
              QStringLiteral("Falha ao atualizar o cupom! A data de emissão \"45/13/2026 11:12:13\" informada pelo SAT não é válida."));
    EXPECT_EQ(cupom(kCliente), "P/CHAVE1/777/900012345");
    // A coupon without a state takes the SAT's.
    executaSql("UPDATE velmo_pdv.cupom SET situacao = NULL WHERE id_cupom = 960001");
    responde("GET", kConsulta, "CHAVE5|x|06000|x|2026-07-08|09:10:11|555|x|x|Autorizado");
    sat.ConsultarCFeSAT();
    EXPECT_EQ(cupom(kCliente), "A/CHAVE5/555/900012345/2026-07-08 09:10:11");
}

TEST_F(SATTest, CancellingReadsTheStateAndWritesNothing) {
    TSAT sat(kCliente, TTipoConexao::tcDBE);
    const struct {
        const char *resposta, *situacao;
        QString descricao;
    } casos[] = {
        {"P|07000|OK", "C", QStringLiteral("OK")},
        {"P|06000|Cupom não cancelado|motivo", "", QStringLiteral("\r Problema ao Cancelar CFe pelo SAT. \r06000: Cupom não cancelado|motivo")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        responde("POST", kCancela, c.resposta);
        const TRetornoManager r = sat.CancelarCFESAT(QStringLiteral("35261211111111111111590001000000000000960001"),
                                                           QStringLiteral("Cancelamento da CFe."));
        EXPECT_EQ(r.situacao, QString::fromLatin1(c.situacao));
        EXPECT_EQ(r.descricaoRetorno, c.descricao);
        EXPECT_EQ(sat.protocolo(), QStringLiteral("P"));
    }
    const auto pedidos = pedidosDe(kCancela);
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].corpo, "chavenota%3D35261211111111111111590001000000000000960001");
    EXPECT_EQ(cupom(kCliente), "P");
    responde("POST", kCancela, "EXCEPTION|E|Chave inexistente");
    EXPECT_EQ(mensagem([&] { sat.CancelarCFESAT(QStringLiteral("1"), QString()); }), QStringLiteral(" Chave inexistente"));

    // Against the fake SAT: sent, cancelled, and the query sees it cancelled.
    servidor.sat();
    TNFCe cfe;
    cfe.id_NFCe = kCliente;
    auto p = parametros(QStringLiteral("P"), QString());
    const QString chave = sat.enviarCFESat(0, cfe, *p).chaveAcesso;
    EXPECT_EQ(sat.CancelarCFESAT(chave, QString()).situacao, QStringLiteral("C"));
    EXPECT_EQ(sat.ConsultarCFeSAT().situacao, QStringLiteral("C"));
    EXPECT_EQ(cupom(kCliente, "situacao"), "C");
}

TEST_F(SATTest, PrintingGoesThroughTheServerOrFetchesThePdfOnlyFromTheStationsHost) {
    // Printed by the server: the station's printer, its blanks encoded, in the query.
    executaSql("UPDATE velmo_pdv.pdv SET forma_impressao = 'E' WHERE sequencial_pdv = 961");
    servidor.caminho("GET", kImprime, [](const Pedido& p) { return Resposta{200, "Impresso em " + p.parametro("Impressora")}; });
    {
        TSAT sat(kCliente, TTipoConexao::tcDBE);
        EXPECT_EQ(sat.NomeImpressora(), QStringLiteral("Caixa 01 Térmica"));
        EXPECT_EQ(sat.ImprimirCFE(QStringLiteral("3526")), QStringLiteral("Impresso em Caixa 01 Térmica"));
    }
    EXPECT_EQ(pedidosDe(kImprime).back().alvo,
              std::string(kImprime) + "?ChaveNota=3526&Url=0&ModoImpressao=impressora&Impressora=Caixa+01+T%C3%A9rmica&quantidade=1");
    executaSql("UPDATE velmo_pdv.pdv SET nfce_impressora = NULL WHERE sequencial_pdv = 961");
    {
        TSAT sat(kCliente, TTipoConexao::tcDBE);
        sat.ImprimirCFE(QStringLiteral("3526"));
    }
    EXPECT_EQ(pedidosDe(kImprime).back().alvo, std::string(kImprime) + "?ChaveNota=3526&Url=0&ModoImpressao=impressora&quantidade=1");
    EXPECT_TRUE(impressoes.empty());

    // Printed on the station: an address off the station's host, or not a PDF, is refused.
    executaSql("UPDATE velmo_pdv.pdv SET forma_impressao = 'P' WHERE sequencial_pdv = 961");
    servidor.arquivo("/nao-pdf.pdf", "<html>", "text/html");
    const struct {
        std::string endereco;
        QString mensagem;
    } casos[] = {
        {"http://10.0.0.5:" + std::to_string(servidor.porta()) + "/x.pdf",
         QStringLiteral("O servidor do SAT indicou o PDF do cupom fora do seu endereço: \"http://10.0.0.5:%1/x.pdf\".").arg(servidor.porta())},
        {"file:///etc/passwd", QStringLiteral("O servidor do SAT indicou o PDF do cupom fora do seu endereço: \"file:///etc/passwd\".")},
        {servidor.base() + "/nao-pdf.pdf", QStringLiteral("O servidor do SAT não entregou um PDF para o cupom.")},
    };
    TSAT sat(kCliente, TTipoConexao::tcDBE);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.endereco);
        responde("GET", kImprime, c.endereco);
        EXPECT_EQ(mensagem([&] { sat.ImprimirCFE(QStringLiteral("3526")); }), c.mensagem);
    }
    EXPECT_TRUE(impressoes.empty());
    // The key names the file: a key that would leave the folder is cut to its letters and digits.
    servidor.arquivo("/ok.pdf", "%PDF-1.4\n%%EOF\n");
    responde("GET", kImprime, servidor.base() + "/ok.pdf");
    EXPECT_EQ(sat.ImprimirCFE(QStringLiteral("../35/26")), QString::fromStdString(servidor.base() + "/ok.pdf"));
    ASSERT_EQ(impressoes.size(), 1u);
    EXPECT_EQ(QFileInfo(impressoes[0].second.last()).fileName(), QStringLiteral("3526.pdf"));
}

TEST(SATRetorno, TheReadersSplitTheFieldsOfEachLayout) {
    const edoc::TRetornoEnvioSAT e = edoc::LeRetornoEnvioSAT(QStringLiteral("P1|K1|06000|Emitido|com|barras"), QStringLiteral("|"));
    EXPECT_EQ(QStringList({e.protocolo, e.chave, e.status, e.descricao}),
              QStringList({QStringLiteral("P1"), QStringLiteral("K1"), QStringLiteral("06000"), QStringLiteral("Emitido|com|barras")}));
    const edoc::TRetornoCancelamentoSAT c = edoc::LeRetornoCancelamentoSAT(QStringLiteral("P;;07000;;OK"), QStringLiteral(";;"));
    EXPECT_EQ(QStringList({c.protocolo, c.status, c.descricao}), QStringList({QStringLiteral("P"), QStringLiteral("07000"), QStringLiteral("OK")}));
    const edoc::TRetornoConsultaSAT q = edoc::LeRetornoConsultaSAT(QStringLiteral("K|2|06000|4|20261219|103000|55|8|9|Descr|11|12"), QStringLiteral("|"));
    EXPECT_EQ(QStringList({q.chave, q.status, q.dataEmissao, q.horaEmissao, q.numeroCupom, q.descricao}),
              QStringList({QStringLiteral("K"), QStringLiteral("06000"), QStringLiteral("19/12/2026"), QStringLiteral("103000"),
                           QStringLiteral("55"), QStringLiteral("Descr")}));
    EXPECT_EQ(edoc::LeDataHoraEmissaoSAT(q.dataEmissao, q.horaEmissao), QDateTime(QDate(2026, 12, 19), QTime(10, 30)));
    const edoc::TRetornoConsultaSAT curta = edoc::LeRetornoConsultaSAT(QStringLiteral("K|x|06000"), QStringLiteral("|"));
    EXPECT_EQ(curta.status, QStringLiteral("06000"));
    EXPECT_EQ(curta.descricao, QString());
    for (const auto& leitor : std::vector<std::function<void()>>{
             [] { edoc::LeRetornoEnvioSAT(QStringLiteral("sem delimitador"), QStringLiteral("|")); },
             [] { edoc::LeRetornoCancelamentoSAT(QString(), QStringLiteral("|")); },
             [] { edoc::LeRetornoConsultaSAT(QStringLiteral("a;b"), QStringLiteral("|")); }})
        EXPECT_EQ(mensagem(leitor), edoc::kMensagemDelimitadorSAT);
    EXPECT_EQ(mensagem([] { edoc::verificarExcecaoRetornoSAT(QStringLiteral("a|exception|b|c"), QStringLiteral("|")); }), QStringLiteral(" b|c"));
    EXPECT_EQ(mensagem([] { edoc::verificarExcecaoRetornoSAT(QStringLiteral("a|b|c"), QStringLiteral("|")); }), QString());

    const QString acentos = QStringLiteral("Ação nº 1ª: Über Ëmília çÇ ñ");
    EXPECT_EQ(edoc::TF_SAT::ReplaceCaracteres(acentos), QStringLiteral("Acao n. 1.: Uber Emilia cC ñ"));
    EXPECT_EQ(edoc::TF_SAT::ReplaceCaracteres(acentos).size(), acentos.size());
    EXPECT_EQ(platform::net::formEncode(QStringLiteral("Formato=tx2\r\nA b!$'()*-.@_~ç&")),
              QStringLiteral("Formato%3Dtx2%0D%0AA+b!$'()*-.@_%7E%C3%A7%26"));
}

TEST_F(SATTest, TheDemoCouponIsSentWholeThroughItsStation) {
    executaSql("UPDATE velmo_pdv.pdv SET sat_porta = '" + std::to_string(servidor.porta()) + "' WHERE sequencial_pdv = 1");
    TNFCe cfe;
    cfe.id_NFCe = 1;
    TRetornoManager r;
    {
        TSAT sat(1, TTipoConexao::tcBDE);
        auto p = parametros(QStringLiteral("E"), QStringLiteral("Térmica Caixa 01"));
        r = sat.enviarCFESat(0, cfe, *p);
    }
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    EXPECT_EQ(cfe.NFCe.count(QStringLiteral("INCLUIRITEM")), 3);
    EXPECT_EQ(cfe.NFCe.count(QStringLiteral("INCLUIRPARTE=PAGAMENTO")), 2);
    EXPECT_TRUE(cfe.NFCe.contains(QStringLiteral("Impressora=Térmica Caixa 01")));
    EXPECT_EQ(cupom(1, "situacao"), "A");
    // Printed by the server on the station's printer.
    ASSERT_EQ(servidor.cuponsSat().size(), 1u);
    EXPECT_EQ(servidor.cuponsSat()[0].impressora, "Térmica Caixa 01");
    EXPECT_TRUE(impressoes.empty());
}

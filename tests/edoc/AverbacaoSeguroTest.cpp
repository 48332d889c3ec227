// The cargo-insurance endorsement of CT-e: the insurer's answers read, the CT-e that qualify, the
// calls made against a fake endorsement service on 127.0.0.1, and the panel's step after a send
// that logs and stores the outcome of each CT-e.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_AverbacaoSeguro.h"
#include "edoc/U_AverbacaoSeguro_Painel.h"
#include "edoc/U_eDoc_Nativo.h"
#include "fixtures/Ajuste.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/FakeAverbacao.h"
#include "platform/net/Net.h"
#include "platform/net/SoapXml.h"
#include "platform/rtl/Errors.h"
#include "soap/U_AverbacaoSeguroATM/U_AverbacaoSeguroATM.h"

using edoc::TTipoRetorno;
using edoc::TXMLAverbacao;
using fakes::FakeSoap;
using fixtures::Ajuste;

namespace {

const char* nomeTipoAverbacao(TTipoRetorno t) {
    switch (t) {
    case TTipoRetorno::trAverbado: return "trAverbado";
    case TTipoRetorno::trErroAverbacao: return "trErroAverbacao";
    case TTipoRetorno::trTeste: return "trTeste";
    case TTipoRetorno::trNaoUtilizaWebService: return "trNaoUtilizaWebService";
    case TTipoRetorno::trNaoPossuiSeguradora: return "trNaoPossuiSeguradora";
    }
    return "?";
}

QStringList camposAverbacao(const TXMLAverbacao& r) {
    return {r.NumDoc,     r.SerieDoc,     r.FilialDoc,     r.CNPJEmissor, r.DataAverbacao, r.HoraAverbacao,   r.ProtocoloAverbacao,
            r.CodigoErro, r.ValorEnviado, r.ValorEsperado, r.Limite,      r.DescCompletaErro, QString::fromUtf8(nomeTipoAverbacao(r.tipoRetorno))};
}

const QString kDocAverbacao = QStringLiteral("<NUMDOC>1201</NUMDOC><SERIEDOC>1</SERIEDOC><FILIALDOC>0001</FILIALDOC><CNPJEMISSOR>45678912000155</CNPJEMISSOR>");
const QString kProtocoloAverbacao = QStringLiteral("<PROTOCOLO><DATA>2026-12-18</DATA><HORA>10:15:00</HORA><PROTOCOLONUMERO>0641201180000012</PROTOCOLONUMERO></PROTOCOLO>");

// Each line of the panel's memo with its colour: "verde: ...", "vermelho: ...", "preto: ...".
QStringList linhasAverbacaoComCor(edoc::TF_eDoc_Nativo& p) {
    QStringList out;
    for (QTextBlock b = p.RichProgresso->document()->begin(); b.isValid(); b = b.next()) {
        const QColor c = b.begin() != b.end() ? b.begin().fragment().charFormat().foreground().color() : QColor(Qt::black);
        const char* nome = c == QColor(255, 0, 0) ? "vermelho" : c == QColor(0, 128, 0) ? "verde" : c == QColor(Qt::black) ? "preto" : "outra";
        out << QString::fromLatin1(nome) + QStringLiteral(": ") + b.text();
    }
    return out;
}

}  // namespace

TEST(LeRetornoAverbacao, ClassifiesInAnyCaseReadsCapitalNodesAndCountsCode001AsEndorsed) {
    const QString averbado = QStringLiteral("<Resposta><AVERBADO>") + kDocAverbacao + kProtocoloAverbacao + QStringLiteral("</AVERBADO></Resposta>");
    const QString erro002 = QStringLiteral(
        "<Resposta><ERRO><NUMDOC>1201</NUMDOC><ERRODETALHE><CODIGO>002</CODIGO><VALORENVIADO>150000.00</VALORENVIADO>"
        "<VALORESPERADO>100000.00</VALORESPERADO><LIMITE>100000.00</LIMITE><DESCCOMPLETA>Valor da mercadoria acima do limite da apólice</DESCCOMPLETA>"
        "</ERRODETALHE></ERRO></Resposta>");
    const QString erro001 = QStringLiteral("<Resposta><ERRO>") + kDocAverbacao + QStringLiteral("<ERRODETALHE><CODIGO>001</CODIGO><DESCCOMPLETA>Documento já averbado</DESCCOMPLETA>") +
                            kProtocoloAverbacao + QStringLiteral("</ERRODETALHE></ERRO></Resposta>");
    struct Caso {
        const char* nome;
        QString resposta;
        QStringList esperado;
    } casos[] = {
        {"averbado", averbado,
         {"1201", "1", "0001", "45678912000155", "2026-12-18", "10:15:00", "0641201180000012", "", "", "", "", "", "trAverbado"}},
        {"teste", QStringLiteral("<Resposta><TESTE>") + kDocAverbacao + kProtocoloAverbacao + QStringLiteral("</TESTE></Resposta>"),
         {"1201", "1", "0001", "45678912000155", "2026-12-18", "10:15:00", "0641201180000012", "", "", "", "", "", "trTeste"}},
        {"as duas marcas: averbado",
         QStringLiteral("<Resposta><TESTE><NUMDOC>9</NUMDOC></TESTE><AVERBADO>") + kDocAverbacao + kProtocoloAverbacao + QStringLiteral("</AVERBADO></Resposta>"),
         {"1201", "1", "0001", "45678912000155", "2026-12-18", "10:15:00", "0641201180000012", "", "", "", "", "", "trAverbado"}},
        {"erro 002", erro002,
         {"1201", "", "", "", "", "", "", "002", "150000.00", "100000.00", "100000.00", "Valor da mercadoria acima do limite da apólice",
          "trErroAverbacao"}},
        {"erro 001: já averbado", erro001,
         {"1201", "1", "0001", "45678912000155", "2026-12-18", "10:15:00", "0641201180000012", "001", "", "", "", "Documento já averbado",
          "trAverbado"}},
        {"minúsculas: classificado, não lido",
         QStringLiteral("<Resposta><averbado>") + kDocAverbacao.toLower() + kProtocoloAverbacao.toLower() + QStringLiteral("</averbado></Resposta>"),
         {"", "", "", "", "", "", "", "", "", "", "", "", "trAverbado"}},
        {"teste em minúsculas", QStringLiteral("<r><teste><PROTOCOLO><PROTOCOLONUMERO>5</PROTOCOLONUMERO></PROTOCOLO></teste></r>"),
         {"", "", "", "", "", "", "", "", "", "", "", "", "trTeste"}},
        {"sem marca alguma", QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Resposta><OUTRA/></Resposta>\n"),
         {"", "", "", "", "", "", "", "", "", "", "", "", "trErroAverbacao"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TXMLAverbacao r = edoc::LeRetornoAverbacao(c.resposta);
        EXPECT_EQ(camposAverbacao(r), c.esperado);
        EXPECT_EQ(r.XML, c.resposta);
    }
    // Not one well-formed XML document: raised, never read as a refusal.
    for (const QString& ruim : {QString(), QStringLiteral("   "), QStringLiteral("Serviço indisponível"), QStringLiteral("<Resposta><AVERBADO>"),
                                QStringLiteral("<a/><b/>"), QStringLiteral("<a/>texto"), QStringLiteral("<!-- só -->")}) {
        SCOPED_TRACE(ruim.toStdString());
        try {
            edoc::LeRetornoAverbacao(ruim);
            ADD_FAILURE() << "read";
        } catch (const rtl::Exception& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("A resposta da averbação do seguro não é um XML bem formado: "))) << e.what();
        }
    }
}

// CT-e of company 1 on a trip of their own, with an insurer served by the endorsement service.
// A clone: the manifest rows of an endorsement commit by themselves.
class AverbacaoSeguro : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // The demo's pending endorsement cancellations are settled: the cases count their own.
        db().exec("UPDATE velmo_fis.cte_seguro SET situacao_averbacao = 'C' WHERE situacao_averbacao = 'P' "
                  "AND id_cte IN (SELECT id_cte FROM velmo_fis.cte WHERE situacao = 'C')");
        db().exec("INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (99001, :e)", {{"e", demo::Empresa}});
        db().exec("INSERT INTO velmo_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, usuario_web_service, senha_web_service) "
                  "VALUES (99001, 'Seguradora Serviço', 1, '12345678', 'usuario.atm', 's3nh@ATM'), "
                  "       (99002, 'Seguradora Papel', 0, NULL, NULL, NULL)");
    }
    // A CT-e with one insurance row; `seguradora` 0 leaves the row out.
    void cte(long long id, const QString& situacao, int tipo, int responsavel, long long seguradora, const QVariant& situacaoAverbacao,
             const QVariant& xmlCancelamento = {}) {
        db().exec("INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, situacao, tipo_cte, arquivo_cte, xml_cancelamento) "
                  "VALUES (:id, 99001, :s, :t, :x, :xc)",
                  {{"id", id}, {"s", situacao}, {"t", tipo}, {"x", QStringLiteral("<cteProc>CT-e %1</cteProc>").arg(id)}, {"xc", xmlCancelamento}});
        if (seguradora)
            db().exec("INSERT INTO velmo_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, situacao_averbacao) "
                      "VALUES (nextval('velmo_fis.sq_cte_seguro'), :id, :seg, :r, :sa)",
                      {{"id", id}, {"seg", seguradora}, {"r", responsavel}, {"sa", situacaoAverbacao}});
    }
    QString averbacao(long long id) {
        return db().scalar("SELECT COALESCE(situacao_averbacao, '-') || '/' || COALESCE(numero_averbacao, '-') FROM velmo_fis.cte_seguro WHERE id_cte = :id",
                           {{"id", id}})
            .toString();
    }
    // The xmlCTe argument of each request the peer got.
    QStringList enviados() {
        QStringList out;
        const auto& intf = soap::averbacao::interfaceDef();
        const auto& op = *platform::net::soap::findOperation(intf, u"averbaCTe20");
        for (const auto& rq : peer.requests()) {
            const auto args = platform::net::soap::readRequest(soap::averbacao::module(), intf, op, QByteArray::fromStdString(rq.body));
            EXPECT_EQ(args[0].toString(), QStringLiteral("usuario.atm"));
            EXPECT_EQ(args[1].toString(), QStringLiteral("s3nh@ATM"));
            EXPECT_EQ(args[2].toString(), QStringLiteral("12345678"));
            out << args[3].toString();
        }
        return out;
    }

    FakeSoap peer{FakeSoap::Mode::Https};
    Ajuste ca{"VELMO_CA_FILE", FakeSoap::caFile()};
    Ajuste host{"VELMO_SERVICO_AVERBACAO", peer.base()};
};

TEST_F(AverbacaoSeguro, OnlyANormalCTeInsuredByItsIssuerAndNotCancelledIsSentAndOnlyToAServedInsurer) {
    fakes::rotaAverbacao(peer, {"<R><AVERBADO>" + kProtocoloAverbacao.toStdString() + "</AVERBADO></R>"});
    cte(99101, "A", 1, 4, 99001, {});            // a value complement
    cte(99102, "A", 0, 3, 99001, {});            // the receiver's insurance
    cte(99103, "A", 0, 4, 99001, "C");           // its endorsement already cancelled
    cte(99104, "A", 0, 4, 0, {});                // no insurance row
    cte(99105, "A", 0, 4, 99002, {});            // an insurer outside the service
    cte(99106, "A", 0, 4, 99001, {});            // missing state: pending
    cte(99107, "A", 0, 4, 99001, "A");           // endorsed once: may be sent again
    struct Caso {
        long long id;
        TTipoRetorno tipo;
        short retorno;
    } casos[] = {{99101, TTipoRetorno::trNaoPossuiSeguradora, -1}, {99102, TTipoRetorno::trNaoPossuiSeguradora, -1},
                 {99103, TTipoRetorno::trNaoPossuiSeguradora, -1}, {99104, TTipoRetorno::trNaoPossuiSeguradora, -1},
                 {99105, TTipoRetorno::trNaoUtilizaWebService, 0},  {99106, TTipoRetorno::trAverbado, 1},
                 {99107, TTipoRetorno::trAverbado, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const size_t antes = peer.requests().size();
        const TXMLAverbacao r = edoc::EnviaAverbacaoCTe(0, c.id);
        EXPECT_STREQ(nomeTipoAverbacao(r.tipoRetorno), nomeTipoAverbacao(c.tipo));
        EXPECT_EQ(edoc::CarregaEnvioAverbacao(c.id).retorno, c.retorno);
        EXPECT_EQ(peer.requests().size(), antes + (c.retorno == 1 ? 1 : 0));
        if (c.retorno != 1) EXPECT_EQ(r.XML, QString());
    }
    EXPECT_EQ(enviados(), QStringList({"<cteProc>CT-e 99106</cteProc>", "<cteProc>CT-e 99107</cteProc>"}));
    const auto e = edoc::CarregaEnvioAverbacao(99105);
    EXPECT_FALSE(e.utilizaWebService);
    // Nothing here writes the insurance row.
    EXPECT_EQ(averbacao(99106), "-/-");
}

TEST_F(AverbacaoSeguro, TheCancellationSendsItsEventXmlOrAnEmptyTextWhenNoneIsStored) {
    fakes::rotaAverbacao(peer, {"<R><AVERBADO/></R>"});
    cte(99201, "C", 0, 4, 99001, "A", QStringLiteral("<procEventoCTe>cancelamento</procEventoCTe>"));
    cte(99202, "C", 0, 4, 99001, "A");
    edoc::EnviaAverbacaoCTe(1, 99201);
    edoc::EnviaAverbacaoCTe(1, 99202);
    edoc::EnviaAverbacaoCTe(0, 99202);
    EXPECT_EQ(enviados(), QStringList({"<procEventoCTe>cancelamento</procEventoCTe>", "", "<cteProc>CT-e 99202</cteProc>"}));
}

TEST_F(AverbacaoSeguro, AFaultATransportErrorAndATextThatIsNoXmlReachTheCallerWithoutTheAccount) {
    cte(99301, "A", 0, 4, 99001, {});
    struct Caso {
        const char* nome;
        FakeSoap::Answer resposta;
        const char* trecho;
    } casos[] = {
        {"falha SOAP",
         {500, platform::net::soap::writeFault(platform::net::soap::Version::Soap11, "SOAP-ENV:Server", "Usuário usuario.atm com senha s3nh@ATM inválido")
                   .toStdString()},
         "Usuário ****** com senha ****** inválido"},
        {"HTTP 503", {503, "<html>manutenção</html>"}, "respondeu com o código HTTP 503"},
        {"texto que não é XML", {200, fakes::respostaAverbacao("Serviço em manutenção")}, "não é um XML bem formado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        peer.script(fakes::kCaminhoAverbacao, fakes::kAcaoAverbaCTe20, {c.resposta});
        try {
            edoc::EnviaAverbacaoCTe(0, 99301);
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            const QString m = QString::fromUtf8(e.what());
            EXPECT_TRUE(m.contains(QString::fromUtf8(c.trecho))) << e.what();
            EXPECT_FALSE(m.contains(QStringLiteral("s3nh@ATM")) || m.contains(QStringLiteral("usuario.atm"))) << e.what();
        }
    }
    Ajuste ninguem("VELMO_SERVICO_AVERBACAO", "https://127.0.0.1:1");
    EXPECT_THROW(edoc::EnviaAverbacaoCTe(0, 99301), platform::net::NetError);
    Ajuste semHost("VELMO_SERVICO_AVERBACAO");
    try {
        edoc::EnviaAverbacaoCTe(0, 99301);
        ADD_FAILURE() << "no host, yet a call";
    } catch (const platform::net::NetError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("VELMO_SERVICO_AVERBACAO"))) << e.what();
    }
}

TEST_F(AverbacaoSeguro, ThePanelEndorsesTheSelectionAndThePendingCancellationsAndStoresEachOutcome) {
    fakes::FakeAutoridade autoridade;
    Ajuste fisco("VELMO_FISCAL_AUTORIDADE", autoridade.base());
    cte(99401, "A", 0, 4, 99001, {});   // selected: refused by a fault
    cte(99402, "A", 0, 4, 99001, "P");  // selected: endorsed
    cte(99403, "C", 0, 4, 99001, "A");  // selected: its cancellation refused with code 002
    cte(99404, "D", 0, 4, 99001, {});   // selected, in typing: nothing
    cte(99405, "C", 0, 4, 99001, "P");  // pending cancellation inside the window: retried
    cte(99406, "C", 0, 4, 99001, "P");  // pending cancellation outside the window
    cte(99407, "A", 0, 4, 99002, {});   // selected, insurer outside the service
    cte(99408, "A", 0, 0, 0, {});       // selected, no insurance row
    db().exec("UPDATE velmo_fis.seguradora SET bo_enviar_averbacao_pendente = 1, numero_dia_envio = 5 WHERE id_seguradora = 99001");
    db().exec("UPDATE velmo_fis.cte SET numero_documento = id_cte - 99000, "
              "data_emissao = velmo.sysdate() - CASE id_cte WHEN 99406 THEN interval '6 days' ELSE interval '3 days' END");
    db().exec("UPDATE velmo_fis.cte_seguro SET xml_retorno_averbacao = '<R/>' WHERE id_cte IN (99405, 99406)");
    // 99402's trip order, insured by the CT-e's insurer and by another, and two manifests carrying it.
    db().exec("INSERT INTO velmo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem) VALUES (99402, 99001)");
    db().exec("UPDATE velmo_fis.cte SET id_cte_viagem_pedido = 99402 WHERE id_cte = 99402");
    db().exec("INSERT INTO velmo_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido_seguro, id_cte_viagem_pedido, id_seguradora) "
              "VALUES (99401, 99402, 99001), (99402, 99402, 99002)");
    db().exec("INSERT INTO velmo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, situacao) VALUES (99401, :e, 1, '1', 'A'), (99402, :e, 2, '1', 'A')",
              {{"e", demo::Empresa}});
    db().exec("INSERT INTO velmo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte) VALUES (99401, 99401, 99402), (99402, 99402, 99402)");
    db().exec("INSERT INTO velmo_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe) VALUES (99401, 99401), (99402, 99402)");
    const auto fault = platform::net::soap::writeFault(platform::net::soap::Version::Soap11, "SOAP-ENV:Server", "Apólice vencida").toStdString();
    const auto ok = [](const char* n, const char* p, const char* data) {
        return fakes::respostaAverbacao(std::string("<R><AVERBADO><NUMDOC>") + n + "</NUMDOC><PROTOCOLO><DATA>" + data + "</DATA><HORA>10:15:00</HORA>"
                                        "<PROTOCOLONUMERO>" + p + "</PROTOCOLONUMERO></PROTOCOLO></AVERBADO></R>");
    };
    peer.script(fakes::kCaminhoAverbacao, fakes::kAcaoAverbaCTe20,
                {{500, fault},
                 {200, ok("402", "P-99402", "18/12/2026")},
                 {200, fakes::respostaAverbacao("<R><ERRO><NUMDOC>403</NUMDOC><ERRODETALHE><CODIGO>002</CODIGO><DESCCOMPLETA>Limite excedido</DESCCOMPLETA>"
                                                "</ERRODETALHE></ERRO></R>")},
                 {200, ok("405", "P-99405", "")}});
    auto referencia = edoc::CreateEDocInterface(demo::Empresa);
    ASSERT_TRUE(edoc::F_eDoc_Nativo.Assigned());
    auto& painel = *edoc::F_eDoc_Nativo;
    platform::db::Query selecao(nullptr);
    selecao.SetSql(QStringLiteral("SELECT id_cte, situacao, numero_documento FROM velmo_fis.cte "
                                  "WHERE id_cte IN (99401, 99402, 99403, 99404, 99407, 99408) ORDER BY id_cte"));
    selecao.Open();
    painel.averbarCTesEnviados(selecao);
    EXPECT_EQ(linhasAverbacaoComCor(painel),
              QStringList({"preto: ", "vermelho: Averbação Seguro. CTe 401. Erro: O serviço recusou a chamada: Apólice vencida",
                           "preto: ", "verde: Averbação Seguro. CTe 402 Averbado com Sucesso! Protocolo Averbação: P-99402",
                           "preto: ", "vermelho: Averbação Seguro. CTe 403. Erro: 002 | Limite excedido",
                           "preto: ", "verde: Averbação Seguro. CTe 405 Cancelamento Averbação com Sucesso! Protocolo Averbação: P-99405"}))
        << linhasAverbacaoComCor(painel).join(u'\n').toStdString();
    EXPECT_EQ(enviados(), QStringList({"<cteProc>CT-e 99401</cteProc>", "<cteProc>CT-e 99402</cteProc>", "", ""}));
    struct Linha {
        long long id;
        const char* averbacao;
    } linhas[] = {{99401, "-/-"}, {99402, "A/P-99402"}, {99403, "P/-"}, {99404, "-/-"}, {99405, "C/P-99405"}, {99406, "P/-"}, {99407, "-/-"}};
    for (const Linha& l : linhas) EXPECT_EQ(averbacao(l.id), l.averbacao) << l.id;
    // The endorsement's answer, user and moment (the answer's; the server's when it has none).
    EXPECT_EQ(db().scalar("SELECT origem_averbacao || '|' || CAST(xml_retorno_averbacao LIKE '%P-99402%' AS text) || '|' || "
                          "CAST(usuario_averbacao = substr(trim(CURRENT_USER), 1, 30) AS text) || '|' || to_char(data_averbacao, 'DD/MM/YYYY HH24:MI:SS') "
                          "FROM velmo_fis.cte_seguro WHERE id_cte = 99402").toString(),
              "A|true|true|18/12/2026 10:15:00");
    EXPECT_EQ(db().scalar("SELECT CAST(xml_retorno_cancelamento LIKE '%P-99405%' AS text) || CAST(data_cancelamento IS NOT NULL AS text) || "
                          "CAST(usuario_cancelamento IS NOT NULL AS text) FROM velmo_fis.cte_seguro WHERE id_cte = 99405").toString(),
              "truetruetrue");
    EXPECT_EQ(db().scalar("SELECT string_agg(COALESCE(numero_averbacao, '-'), ',' ORDER BY id_cte_viagem_pedido_seguro) "
                          "FROM velmo_fis.cte_viagem_pedido_seguro WHERE id_cte_viagem_pedido = 99402").toString(),
              "P-99402,-");
    EXPECT_EQ(db().scalar("SELECT string_agg(id_mdfe_seguro || '=' || numero_averbacao, ',' ORDER BY id_mdfe_seguro_averbacao) "
                          "FROM velmo_fis.mdfe_seguro_averbacao").toString(),
              "213002=06412130000002,213003=06412130000003,213004=06412130000004,99401=P-99402");
    for (const QString& linha : painel.RichProgresso->Lines()) EXPECT_FALSE(linha.contains(QStringLiteral("s3nh@ATM")));
    referencia.reset();
}

TEST_F(AverbacaoSeguro, AnEndorsementCancelledDeletesTheFirstManifestRowWithItsNumber) {
    cte(99501, "C", 0, 4, 99001, "A");
    db().exec("INSERT INTO velmo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, situacao) VALUES (99501, :e, 1, '1', 'A'), (99502, :e, 2, '1', 'A')",
              {{"e", demo::Empresa}});
    db().exec("INSERT INTO velmo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte) VALUES (99501, 99501, 99501), (99502, 99502, 99501)");
    db().exec("INSERT INTO velmo_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe) VALUES (99501, 99501), (99502, 99502)");
    db().exec("INSERT INTO velmo_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao) "
              "VALUES (99501, 99501, 'N-1'), (99502, 99502, 'N-1'), (99503, 99502, 'N-2')");
    TXMLAverbacao r;
    r.tipoRetorno = TTipoRetorno::trTeste;
    r.ProtocoloAverbacao = QStringLiteral("N-1");
    r.XML = QStringLiteral("<R/>");
    edoc::gravarRetornoAverbacao(r, true, 99501);
    EXPECT_EQ(averbacao(99501), "C/N-1");
    EXPECT_EQ(db().scalar("SELECT string_agg(CAST(id_mdfe_seguro_averbacao AS text), ',' ORDER BY id_mdfe_seguro_averbacao) FROM velmo_fis.mdfe_seguro_averbacao").toString(),
              "99502,99503,213002,213003,213004");
}

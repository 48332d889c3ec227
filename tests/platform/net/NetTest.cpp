#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "fixtures/FakeSmtp.h"
#include "platform/net/Net.h"

using namespace platform::net;

TEST(Smtp, OnePlainTextMessageFromTheAccountToEveryRecipient) {
    fakes::FakeSmtp server;
    SmtpAccount acc;
    acc.host = "127.0.0.1";
    acc.port = server.port();
    acc.address = "faturamento@frigorifico.com.br";
    acc.authenticate = true;   // no password: nothing secret goes over the plain session
    MailMessage m;
    m.to = {"gerente@frigorifico.com.br", "diretor@frigorifico.com.br"};
    m.subject = "Liberação de carregamento com divergência de peso";
    m.body = "Romaneio 123\nDiferença: 1.234,56 kg\n.linha com ponto";
    sendMail(acc, m);
    auto mails = server.mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].from, "<faturamento@frigorifico.com.br>");
    EXPECT_EQ(mails[0].to, (std::vector<std::string>{"<gerente@frigorifico.com.br>", "<diretor@frigorifico.com.br>"}));
    EXPECT_FALSE(mails[0].auth.empty());
    const std::string& d = mails[0].data;
    EXPECT_NE(d.find("Subject: =?UTF-8?B?"), std::string::npos);
    EXPECT_NE(d.find("Content-Type: text/plain; charset=UTF-8"), std::string::npos);
    EXPECT_NE(d.find("Romaneio 123\r\nDiferença: 1.234,56 kg\r\n"), std::string::npos);
    EXPECT_NE(d.find("\r\n..linha com ponto"), std::string::npos);  // dot-stuffed on the wire
}

// A password is sent only over TLS: a server that offers no STARTTLS gets no password and no
// message, and the error says why.
TEST(Smtp, APasswordIsNeverSentOverAPlainSession) {
    fakes::FakeSmtp server;
    SmtpAccount acc;
    acc.host = "127.0.0.1";
    acc.port = server.port();
    acc.address = "faturamento@frigorifico.com.br";
    acc.password = "s3gr3d0";
    acc.authenticate = true;
    try {
        sendMail(acc, MailMessage{{"gerente@frigorifico.com.br"}, "x", "y"});
        FAIL() << "the password went over a plain session";
    } catch (const NetError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O servidor de e-mail 127.0.0.1 não oferece conexão segura (STARTTLS): a senha da conta "
                                              "não é enviada sem criptografia. Ative a conexão segura (SSL) da conta ou use um "
                                              "servidor que a ofereça."));
    }
    EXPECT_TRUE(server.mails().empty());
}

TEST(Smtp, RefusalsAndUnreachableServersAreReported) {
    fakes::FakeSmtp server;
    server.refuse("ninguem@");
    SmtpAccount acc;
    acc.host = "127.0.0.1";
    acc.port = server.port();
    acc.address = "faturamento@frigorifico.com.br";
    acc.password = "segredo-que-nao-aparece";
    MailMessage m{{"ninguem@frigorifico.com.br"}, "x", "y"};
    try {
        sendMail(acc, m);
        FAIL() << "a refused recipient passed";
    } catch (const NetError& e) {
        EXPECT_NE(e.message().indexOf("Falha ao enviar o e-mail"), -1) << e.what();
        EXPECT_EQ(e.message().indexOf("segredo"), -1);
    }
    acc.port = 1;  // nothing listens there
    EXPECT_THROW(sendMail(acc, m), NetError);
    EXPECT_THROW(sendMail(acc, MailMessage{{}, "x", "y"}), NetError);
}

TEST(Http, RequestsCarryHeadersAndBodyAndStatusComesBack) {
    httplib::Server srv;
    srv.Post("/api/eco", [](const httplib::Request& rq, httplib::Response& rs) {
        rs.status = 201;
        rs.set_header("X-Recebido", rq.get_header_value("X-Chave"));
        rs.set_content(rq.body + "!", "text/plain");
    });
    srv.Get("/lento", [](const httplib::Request&, httplib::Response& rs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        rs.set_content("tarde", "text/plain");
    });
    int port = srv.bind_to_any_port("127.0.0.1");
    std::thread t([&] { srv.listen_after_bind(); });
    while (!srv.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));

    HttpRequest rq;
    rq.method = "POST";
    rq.url = QStringLiteral("http://127.0.0.1:%1/api/eco").arg(port);
    rq.headers = {{"X-Chave", "abc"}, {"Content-Type", "application/json"}};
    rq.body = "{\"a\":1}";
    HttpResponse rs = send(rq);
    EXPECT_EQ(rs.status, 201);
    EXPECT_EQ(rs.body, QByteArray("{\"a\":1}!"));
    EXPECT_EQ(rs.header("x-recebido"), QByteArray("abc"));

    HttpRequest slow;
    slow.url = QStringLiteral("http://127.0.0.1:%1/lento").arg(port);
    slow.timeoutMs = 200;
    EXPECT_THROW(send(slow), NetError);
    EXPECT_EQ(urlEncode("a b&c=ç"), "a%20b%26c%3D%C3%A7");
    srv.stop();
    t.join();
}

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "fixtures/Ajuste.h"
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
    srv.Get("/grande", [](const httplib::Request&, httplib::Response& rs) {
        rs.set_content(std::string(3 * 1024 * 1024, 'x'), "text/plain");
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

    // An answer beyond the bound stops the transfer instead of filling the memory.
    {
        fixtures::Ajuste limite("VELMO_HTTP_MAX_MB", "1");
        HttpRequest grande;
        grande.url = QStringLiteral("http://127.0.0.1:%1/grande").arg(port);
        try {
            send(grande);
            ADD_FAILURE() << "read";
        } catch (const NetError& e) {
            EXPECT_EQ(e.message(), "Falha na comunicação com 127.0.0.1: a resposta do servidor passa de 1 MB");
        }
    }
    HttpRequest grande;
    grande.url = QStringLiteral("http://127.0.0.1:%1/grande").arg(port);
    EXPECT_EQ(send(grande).body.size(), 3 * 1024 * 1024);
    srv.stop();
    t.join();

    // Nobody listening: said in Portuguese alone, without the transport's English account.
    HttpRequest ninguem;
    ninguem.url = QStringLiteral("http://127.0.0.1:1/api/eco");
    try {
        send(ninguem);
        ADD_FAILURE() << "connected";
    } catch (const NetError& e) {
        EXPECT_EQ(e.message(), "Falha na comunicação com 127.0.0.1: não foi possível conectar ao servidor");
    }
}

// A line break in an address or the subject would add SMTP commands or headers: the message is
// refused before the server hears anything.
TEST(Smtp, HeaderValuesWithLineBreaksAreRefusedBeforeSending) {
    fakes::FakeSmtp server;
    struct Caso {
        const char* nome;
        QString remetente;
        QStringList destinatarios;
        QString assunto;
        QString mensagem;
    };
    const QString ok = QStringLiteral("gerente@frigorifico.com.br");
    const Caso casos[] = {
        {"assunto com a placa", "faturamento@frigorifico.com.br", {ok}, "Placa ABC1D23\r\nBcc: todos@fora.com",
         "O assunto do e-mail contém quebra de linha e não foi enviado: \"Placa ABC1D23 Bcc: todos@fora.com\". Corrija o cadastro e tente novamente."},
        {"destinatário com comando", "faturamento@frigorifico.com.br", {ok, "x@y.com>\r\nRCPT TO:<fora@z.com"}, "Aviso",
         "O destinatário do e-mail contém quebra de linha e não foi enviado: \"x@y.com> RCPT TO:<fora@z.com\". Corrija o cadastro e tente novamente."},
        {"destinatário só com LF", "faturamento@frigorifico.com.br", {"a@b.com\nc@d.com"}, "Aviso",
         "O destinatário do e-mail contém quebra de linha e não foi enviado: \"a@b.com c@d.com\". Corrija o cadastro e tente novamente."},
        {"remetente com CR", "faturamento@frigorifico.com.br\r", {ok}, "Aviso",
         "O remetente do e-mail contém quebra de linha e não foi enviado: \"faturamento@frigorifico.com.br\". Corrija o cadastro e tente novamente."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SmtpAccount acc;
        acc.host = "127.0.0.1";
        acc.port = server.port();
        acc.address = c.remetente;
        try {
            sendMail(acc, MailMessage{c.destinatarios, c.assunto, "corpo"});
            ADD_FAILURE() << "the message went out";
        } catch (const NetError& e) {
            EXPECT_EQ(e.message(), c.mensagem);
        }
    }
    EXPECT_TRUE(server.mails().empty());
    // The body is free text: its line breaks are the message's own lines.
    SmtpAccount acc;
    acc.host = "127.0.0.1";
    acc.port = server.port();
    acc.address = "faturamento@frigorifico.com.br";
    sendMail(acc, MailMessage{{ok}, "Aviso", "linha 1\r\nlinha 2"});
    EXPECT_EQ(server.mails().size(), 1u);
}

TEST(Http, HeaderValuesWithLineBreaksAreRefusedBeforeSending) {
    httplib::Server srv;
    int pedidos = 0;
    srv.Get("/api", [&](const httplib::Request&, httplib::Response& rs) {
        ++pedidos;
        rs.set_content("ok", "text/plain");
    });
    int port = srv.bind_to_any_port("127.0.0.1");
    std::thread t([&] { srv.listen_after_bind(); });
    while (!srv.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    struct Caso {
        const char* nome;
        Headers headers;
        QString mensagem;
    };
    const Caso casos[] = {
        {"valor com CRLF", {{"Authorization", "Bearer tok3n\r\nX-Admin: 1"}},
         "O cabeçalho \"Authorization\" da requisição contém quebra de linha e não foi enviado."},
        {"valor com LF", {{"X-Placa", "ABC\n1234"}}, "O cabeçalho \"X-Placa\" da requisição contém quebra de linha e não foi enviado."},
        {"nome com CR", {{"X-A\rX-B", "1"}}, "O nome de um cabeçalho da requisição contém quebra de linha e não foi enviado."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        HttpRequest rq;
        rq.url = QStringLiteral("http://127.0.0.1:%1/api").arg(port);
        rq.headers = c.headers;
        try {
            send(rq);
            ADD_FAILURE() << "the request went out";
        } catch (const NetError& e) {
            EXPECT_EQ(e.message(), c.mensagem);
            EXPECT_EQ(e.message().indexOf("tok3n"), -1);  // a token is never shown
        }
    }
    EXPECT_EQ(pedidos, 0);
    HttpRequest bom;
    bom.url = QStringLiteral("http://127.0.0.1:%1/api").arg(port);
    bom.headers = {{"X-Placa", "ABC1234"}};
    EXPECT_EQ(send(bom).status, 200);
    EXPECT_EQ(pedidos, 1);
    srv.stop();
    t.join();
}

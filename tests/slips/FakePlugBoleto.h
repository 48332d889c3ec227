#pragma once
// A stand-in of the online slip service on 127.0.0.1 (plain HTTP). It keeps each request as it
// came on the wire (header lines in their order, the body's bytes) and answers from a handler
// the test gives, after an optional delay.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <strings.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace slipstest {

class FakePlugBoleto {
public:
    struct Pedido {
        std::string method, target, path;
        std::vector<std::pair<std::string, std::string>> headers;  // in the order sent
        std::string body;                                           // the bytes sent
        std::string header(const std::string& nome) const {
            for (auto& h : headers)
                if (strcasecmp(h.first.c_str(), nome.c_str()) == 0) return h.second;
            return {};
        }
    };
    struct Resposta {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
    };
    using Handler = std::function<Resposta(const Pedido&)>;

    // On a free port, or on the one given (the main job's demo service).
    explicit FakePlugBoleto(int porta = 0) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int um = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(porta));
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 16);
        socklen_t n = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        t_ = std::thread([this] { laco(); });
    }
    ~FakePlugBoleto() {
        parar_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        t_.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void responde(Handler h) {
        std::lock_guard<std::mutex> l(m_);
        handler_ = std::move(h);
    }
    void atraso(int ms) { atrasoMs_ = ms; }
    // A service that answers a registration with `codigo` (200: registered as `idIntegracao`) and
    // serves every registered slip's PDF.
    static Handler registroEPdf(int codigo, const std::string& idIntegracao) {
        return [codigo, idIntegracao](const Pedido& p) {
            if (p.method == "POST" && p.path == "/api/v1/boletos/lote")
                return codigo == 200 ? Resposta{200, R"({"_status":"sucesso","_dados":{"_sucesso":[{"idintegracao":")" + idIntegracao +
                                                         R"("}],"_falha":[]}})"}
                                     : Resposta{codigo, R"({"_mensagem":"recusado"})"};
            if (p.method == "GET" && p.path == "/api/v1/boletos") return Resposta{200, R"({"_dados":[{"idintegracao":"X","situacao":"SALVO"}]})"};
            if (p.path == "/api/v1/boletos/impressao/lote") return Resposta{200, R"({"_dados":{"protocolo":"P7"}})"};
            if (p.path == "/api/v1/boletos/impressao/lote/P7") return Resposta{200, "%PDF-1.4 boleto", "application/pdf"};
            return Resposta{404, "?"};
        };
    }
    std::vector<Pedido> pedidos() {
        std::lock_guard<std::mutex> l(m_);
        return pedidos_;
    }

private:
    void laco() {
        while (!parar_) {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            atende(c);
            ::close(c);
        }
    }
    static bool le(int c, std::string& buf) {
        char b[8192];
        const ssize_t n = ::recv(c, b, sizeof b, 0);
        if (n <= 0) return false;
        buf.append(b, size_t(n));
        return true;
    }
    void atende(int c) {
        std::string buf;
        size_t fim;
        while ((fim = buf.find("\r\n\r\n")) == std::string::npos)
            if (!le(c, buf)) return;
        Pedido p;
        size_t tamanho = 0;
        bool continua = false;
        size_t pos = buf.find("\r\n");
        const std::string linha = buf.substr(0, pos);
        p.method = linha.substr(0, linha.find(' '));
        p.target = linha.substr(p.method.size() + 1, linha.rfind(' ') - p.method.size() - 1);
        p.path = p.target.substr(0, p.target.find('?'));
        while (pos < fim) {
            const size_t prox = buf.find("\r\n", pos + 2);
            const std::string h = buf.substr(pos + 2, prox - pos - 2);
            const size_t dois = h.find(':');
            if (dois != std::string::npos) {
                std::string v = h.substr(dois + 1);
                while (!v.empty() && v.front() == ' ') v.erase(0, 1);
                p.headers.emplace_back(h.substr(0, dois), v);
                if (strcasecmp(h.substr(0, dois).c_str(), "Content-Length") == 0) tamanho = std::stoul(v);
                if (strcasecmp(h.substr(0, dois).c_str(), "Expect") == 0) continua = true;
            }
            pos = prox;
        }
        if (continua) {
            const char cont[] = "HTTP/1.1 100 Continue\r\n\r\n";
            ::send(c, cont, sizeof cont - 1, MSG_NOSIGNAL);
        }
        std::string corpo = buf.substr(fim + 4);
        while (corpo.size() < tamanho)
            if (!le(c, corpo)) break;
        p.body = corpo.substr(0, tamanho);
        Resposta r{404, "{}"};
        {
            std::lock_guard<std::mutex> l(m_);
            pedidos_.push_back(p);
            if (handler_) r = handler_(p);
        }
        if (atrasoMs_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(atrasoMs_));
        const std::string saida = "HTTP/1.1 " + std::to_string(r.status) + " X\r\nContent-Type: " + r.contentType +
                                  "\r\nContent-Length: " + std::to_string(r.body.size()) + "\r\nConnection: close\r\n\r\n" + r.body;
        ::send(c, saida.data(), saida.size(), MSG_NOSIGNAL);
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> parar_{false};
    std::atomic<int> atrasoMs_{0};
    std::thread t_;
    std::mutex m_;
    Handler handler_;
    std::vector<Pedido> pedidos_;
};

}  // namespace slipstest

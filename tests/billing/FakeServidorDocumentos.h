/*
 * The constructor starts an httplib server on a thread of its own and returns once it is
 * listening, so a test can take the port at once. The test then sets answers and a delay, lets the
 * code under test query the server, and reads the recorded requests back. Answers, delay and
 * record are shared between the test and the server's threads, so one mutex guards them. The two
 * free functions build the XML bodies to answer with.
 */
#pragma once
// A fake document server on 127.0.0.1 for the taxpayer-registry query: answers the registry
// path with the body set per CNPJ (or the default), after an optional delay, and records every
// request.
#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace billingtest {

class FakeServidorDocumentos {
public:
    // A parameter or header the client did not send is recorded as an empty string; query keeps
    // the whole request target, path included.
    struct Pedido {
        std::string path, cnpjConsulta, uf, grupo, cnpj, headerEncode, headerCnpj, headerGrupo, authorization, query;
    };

    FakeServidorDocumentos() {
        srv_.Get("/VoruzizEROVad/nfe/conscad", [this](const httplib::Request& rq, httplib::Response& rs) {
            Pedido p{rq.path, rq.get_param_value("CNPJConsCad"), rq.get_param_value("UF"), rq.get_param_value("grupo"),
                     rq.get_param_value("cnpj"), rq.get_header_value("encode"), rq.get_header_value("cnpj"),
                     rq.get_header_value("grupo"), rq.get_header_value("Authorization"), rq.target};
            std::string corpo;
            int atraso;
            {
                // The lock ends before the delay below, so a slow answer does not hold up the
                // test's own calls. The request is recorded first and is therefore visible while
                // its answer is still waiting.
                std::lock_guard<std::mutex> l(m_);
                pedidos_.push_back(p);
                auto it = respostas_.find(p.cnpjConsulta);
                corpo = it != respostas_.end() ? it->second : padrao_;
                atraso = atrasoMs_;
            }
            if (atraso > 0) std::this_thread::sleep_for(std::chrono::milliseconds(atraso));
            rs.set_content(corpo, "text/xml; charset=utf-8");
        });
        // Binding before the thread starts means port_ is already set when the constructor
        // returns.
        port_ = srv_.bind_to_any_port("127.0.0.1");
        t_ = std::thread([this] { srv_.listen_after_bind(); });
        while (!srv_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~FakeServidorDocumentos() {
        // stop() makes listen_after_bind() return, which lets join() finish; destroying a thread
        // that is still joinable would end the process.
        srv_.stop();
        t_.join();
    }
    int port() const { return port_; }
    void responde(const std::string& corpo) {
        std::lock_guard<std::mutex> l(m_);
        padrao_ = corpo;
    }
    void responde(const std::string& cnpj, const std::string& corpo) {
        std::lock_guard<std::mutex> l(m_);
        respostas_[cnpj] = corpo;
    }
    void atraso(int ms) {
        std::lock_guard<std::mutex> l(m_);
        atrasoMs_ = ms;
    }
    std::vector<Pedido> pedidos() {
        std::lock_guard<std::mutex> l(m_);
        return pedidos_;
    }
    // Forgets only the recorded requests; the answers and the delay stay set.
    void limpa() {
        std::lock_guard<std::mutex> l(m_);
        pedidos_.clear();
    }

private:
    httplib::Server srv_;
    std::thread t_;
    int port_ = 0;
    std::mutex m_;
    std::map<std::string, std::string> respostas_;
    std::string padrao_;
    int atrasoMs_ = 0;
    std::vector<Pedido> pedidos_;
};

// One registration element of a registry answer.
inline std::string infCad(const std::string& ie, const std::string& cSit, const std::string& nome = "Cliente",
                          const std::string& ender = "") {
    // The arguments go in unescaped, so ender must be a whole XML element or empty.
    return "<infCad><IE>" + ie + "</IE><CNPJ>34567812000135</CNPJ><UF>PR</UF><cSit>" + cSit + "</cSit><xNome>" + nome +
           "</xNome>" + ender + "</infCad>";
}
inline std::string retConsCad(const std::string& cStat, const std::string& xMotivo, const std::string& cadastros) {
    return "<retConsCad versao=\"2.00\"><infCons><cStat>" + cStat + "</cStat><xMotivo>" + xMotivo + "</xMotivo>" +
           cadastros + "</infCons></retConsCad>";
}

}  // namespace billingtest

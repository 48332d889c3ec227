#include "host/HostCore.h"

#include <dlfcn.h>
#include <libpq-fe.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace host {

namespace {

void check(PGconn* c, PGresult* r) {
    auto s = PQresultStatus(r);
    if (s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK) {
        PQclear(r);
        return;
    }
    std::string m = PQresultErrorMessage(r);
    PQclear(r);
    throw std::runtime_error(m.empty() ? PQerrorMessage(c) : m);
}

void execParams(PGconn* c, const char* sql, const std::vector<std::string>& values) {
    std::vector<const char*> v;
    for (auto& s : values) v.push_back(s.c_str());
    check(c, PQexecParams(c, sql, int(v.size()), nullptr, v.data(), nullptr, nullptr, 0));
}

std::string quote(const std::string& v) {
    std::string out = "'";
    for (char ch : v) {
        if (ch == '\\' || ch == '\'') out += '\\';
        out += ch;
    }
    return out + "'";
}

}  // namespace

std::vector<SessionRow> sessionRows(PGconn* conn, int language, int company) {
    // The connection's own settings, password left out: a row that may outlive the hand-over
    // never holds it. A session the library opens by itself takes the password from libpq's
    // usual sources (PGPASSWORD, ~/.pgpass) or the server's local trust.
    std::string server;
    PQconninfoOption* opts = PQconninfo(conn);
    for (PQconninfoOption* o = opts; o && o->keyword; ++o) {
        std::string k = o->keyword;
        if (!o->val || !*o->val || k == "password" || k == "user") continue;
        if (k != "host" && k != "hostaddr" && k != "port" && k != "dbname" && k != "sslmode" && k != "sslrootcert" &&
            k != "application_name" && k != "connect_timeout")
            continue;
        if (!server.empty()) server += ' ';
        server += k + "=" + quote(o->val);
    }
    PQconninfoFree(opts);
    return {{"SERVER NAME", server},
            {"USER NAME", PQuser(conn) ? PQuser(conn) : ""},
            {"LANGUAGE", std::to_string(language)},
            {"DEFAULT COMPANY", std::to_string(company)}};
}

void writeSession(PGconn* conn, int language, int company) {
    auto rows = sessionRows(conn, language, company);
    int n = 1;
    for (auto& r : rows)
        execParams(conn, "INSERT INTO velmo.velmo_session (name, c_value, n_value) VALUES ($1, $2, $3)",
                   {"*BDE*" + r.name, r.value, std::to_string(n++)});
    execParams(conn, "CALL velmo.set_nls_parameters()", {});
    execParams(conn, "CALL velmo.pkg_velmo__set_empresa($1)", {std::to_string(company)});
}

Library::Library(const std::string& path) {
    h_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h_) throw std::runtime_error(dlerror());
}

Library::~Library() {
    // The library stays loaded: its forms belong to the application object and go with it.
}

void* Library::symbol(const char* name) const { return dlsym(h_, name); }

void Library::DBSync(PGconn* conn) {
    auto f = reinterpret_cast<void (*)(void*, void*, void*)>(symbol("DBSync"));
    if (!f) throw std::runtime_error("the library exports no DBSync");
    f(nullptr, conn, nullptr);
}

bool Library::executaFaturamento(bool modal) {
    auto f = reinterpret_cast<void (*)(void*, unsigned char)>(symbol("executa_faturamento"));
    if (!f) return false;
    f(nullptr, modal ? 1 : 0);
    return true;
}

int Library::abreTela(const char* nome) {
    auto f = reinterpret_cast<int (*)(const char*)>(symbol("velmo_abre_tela"));
    if (!f) return 3;
    return f(nome);
}

namespace {

// The note keys as numbers; false, after saying which, for one that is not a whole number.
bool chavesNotas(const std::vector<std::string>& chaves, std::vector<long long>& numeros) {
    for (const std::string& c : chaves) {
        char* fim = nullptr;
        errno = 0;
        const long long n = std::strtoll(c.c_str(), &fim, 10);
        if (c.empty() || *fim || errno) {
            std::fprintf(stderr, "velmo-host: the note key \"%s\" is not a whole number\n", c.c_str());
            return false;
        }
        numeros.push_back(n);
    }
    return true;
}

}  // namespace

int Library::gerenciaNFSe(const std::vector<std::string>& chaves) {
    std::vector<long long> numeros;
    if (!chavesNotas(chaves, numeros)) return 2;
    auto f = reinterpret_cast<int (*)(const long long*, int)>(symbol("velmo_gerencia_nfse"));
    if (!f) return 3;
    return f(numeros.data(), int(numeros.size()));
}

int Library::imprimeNotas(const char* exportacao, const std::vector<std::string>& chaves) {
    std::vector<long long> numeros;
    if (!chavesNotas(chaves, numeros)) return 2;
    // The library calls the routine with the arguments of its form; an export is never called
    // here with arguments it does not take.
    auto imprime = reinterpret_cast<int (*)(const char*, const long long*, int)>(symbol("velmo_imprime_por_chaves"));
    if (!imprime) return 3;
    return imprime(exportacao, numeros.data(), int(numeros.size()));
}

void Library::LibExit() {
    if (auto f = reinterpret_cast<void (*)()>(symbol("LibExit"))) f();
}

bool haveDisplay() {
    auto set = [](const char* n) { const char* v = std::getenv(n); return v && *v; };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

}  // namespace host

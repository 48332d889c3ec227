#pragma once
// What velmo-host does, in a unit the tests reuse: open the session, write the session rows,
// load the library, call its exports.
#include <string>
#include <vector>

typedef struct pg_conn PGconn;

namespace host {

// The session parameter rows ("*BDE*" NAME, C_VALUE, N_VALUE order) for this connection: the
// connection's settings without its password, LANGUAGE and DEFAULT COMPANY.
struct SessionRow {
    std::string name, value;
};
std::vector<SessionRow> sessionRows(PGconn* conn, int language, int company);
// Writes them (in one statement each, bound), and sets the current company as the product's
// host does; throws std::runtime_error with the server's message.
void writeSession(PGconn* conn, int language, int company);

class Library {
public:
    // dlopen of the library; throws with dlerror's text.
    explicit Library(const std::string& path);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    void* symbol(const char* name) const;
    void DBSync(PGconn* conn);
    // False when the library does not export it.
    bool executaFaturamento(bool modal);
    // Shows a screen of the library by its name, modally; 0 when shown, 3 when not available.
    int abreTela(const char* nome);
    // Runs a print export on these note keys (whole numbers); 0 when it printed, 1 when it was
    // refused or failed (the library showed why), 2 for a key that is not a number, 3 when the
    // library has no such routine or cannot print by key.
    int imprimeNotas(const char* exportacao, const std::vector<std::string>& chaves);
    // The e-document panel's NFS-e tab on these service-note keys; 0 when shown, 1 when refused
    // (the library showed why), 2 for a key that is not a number, 3 when not available.
    int gerenciaNFSe(const std::vector<std::string>& chaves);
    void LibExit();

private:
    void* h_ = nullptr;
};

// The display check: true when the screens can be shown (X11, Wayland or a QPA platform set).
bool haveDisplay();

}  // namespace host

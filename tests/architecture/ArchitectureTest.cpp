// The rules every unit of src/ keeps, read off the sources:
//  - transactions are begun, committed and rolled back only by the platform's transaction
//    helpers and the connection itself (src/platform/db): no BEGIN, COMMIT or ROLLBACK text and
//    no call of the connection's startTransaction, commit or rollback anywhere else;
//  - SQL text lives in the modules' _SQL catalogues (and database/), not in screens and services;
//  - src/platform includes nothing of the subsystems, and src/frame, the base every subsystem
//    stands on, includes no subsystem either (the export table and the start-up registrations,
//    which see every subsystem, are src/library's);
//  - each unit compiles alone, outside its unity batch: it uses no neighbour's anonymous-namespace
//    helper or using-declaration, and includes the headers of the project names it uses.
// Each rule has an allow-list of the units that break it today, each with its reason. A new break
// fails with its file, line and text; an entry that no longer breaks its rule is reported, to be
// taken off the list.
// The README's settings table is checked here too: every setting the code reads from the
// environment or the user's settings store has its row.
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kTop = VELMO_SOURCE_DIR;

struct Literal {
    std::string text;
    int line;
};

// One source file: its code with comments and the contents of literals blanked (lines kept),
// its string literals, and its quoted includes.
struct Unit {
    std::string path;  // relative to the top, e.g. "src/frame/U_Erro.cpp"
    std::string code;
    std::vector<Literal> literals;
    std::vector<std::pair<std::string, int>> includes;
};

bool isIdent(char c) { return isalnum((unsigned char)c) || c == '_'; }

Unit lex(const std::string& path, const std::string& s) {
    Unit u;
    u.path = path;
    u.code.reserve(s.size());
    int line = 1;
    size_t i = 0;
    const size_t n = s.size();
    auto put = [&](char c) {
        u.code += c == '\n' ? '\n' : c;
        if (c == '\n') ++line;
    };
    while (i < n) {
        const char c = s[i];
        if (c == '/' && i + 1 < n && s[i + 1] == '/') {
            while (i < n && s[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            i += 2;
            while (i + 1 < n && !(s[i] == '*' && s[i + 1] == '/')) {
                if (s[i] == '\n') put('\n');
                ++i;
            }
            i += 2;
        } else if (c == 'R' && i + 1 < n && s[i + 1] == '"' && (i == 0 || !isIdent(s[i - 1]) || std::string("uUL8").find(s[i - 1]) != std::string::npos)) {
            // raw literal R"delim( ... )delim"
            size_t open = s.find('(', i + 2);
            if (open == std::string::npos) break;
            const std::string end = ")" + s.substr(i + 2, open - i - 2) + "\"";
            size_t close = s.find(end, open + 1);
            if (close == std::string::npos) close = n;
            Literal l{s.substr(open + 1, close - open - 1), line};
            u.code += "R\"\"";
            for (char k : l.text)
                if (k == '\n') put('\n');
            u.literals.push_back(std::move(l));
            i = close + end.size();
        } else if (c == '"') {
            Literal l{{}, line};
            ++i;
            while (i < n && s[i] != '"') {
                if (s[i] == '\\' && i + 1 < n) {
                    l.text += s[i];
                    ++i;
                }
                if (s[i] == '\n') put('\n');
                l.text += s[i];
                ++i;
            }
            ++i;
            u.code += "\"\"";
            u.literals.push_back(std::move(l));
        } else if (c == '\'' && !(i > 0 && isdigit((unsigned char)s[i - 1]))) {
            u.code += "' '";
            ++i;
            while (i < n && s[i] != '\'') {
                if (s[i] == '\\') ++i;
                ++i;
            }
            ++i;
        } else {
            put(c);
            ++i;
        }
    }
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::istringstream in(s);
    std::string text;
    for (int k = 1; std::getline(in, text); ++k) {
        std::smatch m;
        if (std::regex_search(text, m, include)) u.includes.emplace_back(m[1].str(), k);
    }
    return u;
}

const std::vector<Unit>& sources() {
    static const std::vector<Unit> units = [] {
        std::vector<Unit> out;
        for (const auto& e : fs::recursive_directory_iterator(kTop / "src")) {
            const auto ext = e.path().extension();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream f(e.path());
            std::stringstream t;
            t << f.rdbuf();
            out.push_back(lex(fs::relative(e.path(), kTop).string(), t.str()));
        }
        std::sort(out.begin(), out.end(), [](const Unit& a, const Unit& b) { return a.path < b.path; });
        return out;
    }();
    return units;
}

bool startsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

int lineAt(const std::string& code, size_t pos) { return 1 + int(std::count(code.begin(), code.begin() + long(pos), '\n')); }

// An allow-list: a file (or a folder, ending in "/") and why it may break the rule.
using AllowList = std::map<std::string, std::string>;

const std::string* allowed(const AllowList& list, const std::string& path) {
    for (const auto& [p, why] : list)
        if (path == p || (p.back() == '/' && startsWith(path, p))) return &why;
    return nullptr;
}

// Fails with every break outside the allow-list; reports the entries that no longer break.
void check(const char* rule, const AllowList& list, const std::vector<std::pair<std::string, std::string>>& breaks) {
    std::set<std::string> used;
    std::ostringstream fails;
    for (const auto& [where, what] : breaks) {
        const std::string file = where.substr(0, where.find(':'));
        if (allowed(list, file)) {
            for (const auto& [p, why] : list)
                if (file == p || (p.back() == '/' && startsWith(file, p))) used.insert(p);
            continue;
        }
        fails << "  " << where << ": " << what << "\n";
    }
    for (const auto& [p, why] : list)
        if (!used.count(p)) std::cout << "[" << rule << "] " << p << " no longer breaks the rule: take it off the allow-list\n";
    EXPECT_TRUE(fails.str().empty()) << rule << ":\n" << fails.str();
}

std::string cut(std::string s) {
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s.size() > 90 ? s.substr(0, 90) + "..." : s;
}

// The platform's transaction helpers (Transacao.h) and the connection they drive.
const std::string kTransactionHome = "src/platform/db/";

// Units that begin, commit or roll back on their own today: the screens' and services' saves
// were written as their blocks read, around the connection's calls; each moves onto
// platform::db::EmTransacao / EmSavepoint when its module is next reworked.
const char* const kOwnTransaction = "its saves begin, commit and roll back the shared connection themselves";
const char* const kPrintJob = "a print job numbers and marks its notes or titles in a transaction the job ends";
const AllowList kTransactionCalls = {
    {"src/platform/ui/DataControls.cpp", "DataLink::commit writes an edit into its field; no transaction"},
    {"src/edoc/U_eDoc_Nativo_Despacho.cpp", "QSaveFile::commit puts an exported XML in place whole; no transaction"},
    {"src/edoc/U_eDoc_Nativo_Impressao.cpp", "QSaveFile::commit puts a downloaded PDF or a saved XML in place whole; no transaction"},
    {"src/edoc/U_eDoc_Nativo_Exportacao.cpp", "QSaveFile::commit puts an exported or mailed XML in place whole; no transaction"},
    {"src/edoc/U_eDocServidor_Resolve.cpp", "QSaveFile::commit puts an exported XML in place whole; no transaction"},
    {"src/edoc/U_eDocServidor_Acoes.cpp", "QSaveFile::commit puts an exported CT-e XML in place whole; no transaction"},
    {"src/edoc/U_eDocServidor_Impressao.cpp", "QSaveFile::commit puts a downloaded PDF in place whole; no transaction"},
    {"src/billing/U_DistribuicaoMarchantBase.cpp", kOwnTransaction},
    {"src/billing/U_Faturamento_Agrupar_Romaneios.cpp", kOwnTransaction},
    {"src/billing/U_Faturamento_Detalhe.cpp", kOwnTransaction},
    {"src/billing/U_Faturamento_Expedicao.cpp", kOwnTransaction},
    {"src/billing/U_Faturamento_Faturar.cpp", kOwnTransaction},
    {"src/billing/U_Faturamento_Romaneio.cpp", kOwnTransaction},
    {"src/billing/U_Gera_Nota_Saida.cpp", kOwnTransaction},
    {"src/billing/U_VerificaPeso.cpp", kOwnTransaction},
    {"src/frame/C_DetailGrid2.cpp", kOwnTransaction},
    {"src/frame/U_TipoCodBar.cpp", kOwnTransaction},
    {"src/frame/U_VELMO_Selecao.cpp", kOwnTransaction},
    {"src/invoicing/U_Faturamento_Nota_Saida.cpp", kOwnTransaction},
    {"src/invoicing/U_LayoutNotaFiscal.cpp", kOwnTransaction},
    {"src/invoicing/U_NFe_Arquivo.cpp", kOwnTransaction},
    {"src/invoicing/U_Nota_Faturada.cpp", kOwnTransaction},
    {"src/loads/U_AdicionaPedidoRomaneio.cpp", kOwnTransaction},
    {"src/loads/U_FaturamentoRemessaFormacaoLote.cpp", kOwnTransaction},
    {"src/loads/U_Faturamento_Detalhe_Romaneio.cpp", kOwnTransaction},
    {"src/loads/U_Faturamento_Detalhe_RomaneioPagamentoFrete.cpp", kOwnTransaction},
    {"src/loads/U_Faturamento_Detalhe_Romaneio_Itens.cpp", kOwnTransaction},
    {"src/loads/U_Faturamento_Detalhe_Romaneio_Pesos.cpp", kOwnTransaction},
    {"src/loads/U_Faturamento_Detalhe_Romaneio_Remessa.cpp", kOwnTransaction},
    {"src/loads/U_Faturamento_Detalhe_Romaneio_RemessaArmazem.cpp", kOwnTransaction},
    {"src/orders/U_CreditoCliente.cpp", kOwnTransaction},
    {"src/orders/U_LiberacaoPrecoProduto.cpp", kOwnTransaction},
    {"src/orders/consulta/U_DigitacaoPedidoCancelamento.cpp", kOwnTransaction},
    {"src/orders/consulta/U_DigitacaoPedidoMover.cpp", kOwnTransaction},
    {"src/orders/digitacao/U_DigitacaoPedido.cpp", kOwnTransaction},
    {"src/orders/digitacao/U_DigitacaoPedidoDetalhe_Cabecalho.cpp", kOwnTransaction},
    {"src/orders/digitacao/U_DigitacaoPedidoDetalhe_DistribuicaoRede.cpp", kOwnTransaction},
    {"src/orders/digitacao/U_DigitacaoPedidoDetalhe_Fechamento.cpp", kOwnTransaction},
    {"src/orders/digitacao/U_DigitacaoPedidoDetalhesRedeLojas.cpp", kOwnTransaction},
    {"src/orders/relatorios/U_DigitacaoPedidoParametroRelatorio.cpp", kOwnTransaction},
    {"src/printing/MotorNotaSaida.cpp", kPrintJob},
    {"src/printing/MotorNotaSaidaAvulsa.cpp", kPrintJob},
    {"src/slips/U_EdocImpressaoBoleto.cpp", kPrintJob},
    {"src/slips/U_ImpressaoBoleto.cpp", kPrintJob},
};

const AllowList kTransactionText = {
    {"src/frame/U_FiltroGlobal.cpp", "a typed filter runs in a read-only transaction of its own that is always rolled back"},
};

// SQL that is not in a catalogue today: one-off statements through the statement helper and the
// text builders of the search and sort markers; each goes into its module's _SQL unit when the
// module is next reworked.
const AllowList kSqlText = {
    {"src/host/", "the host stands in for the product's host, which writes the session rows itself"},
    {"src/frame/U_Marcadores.cpp", "wraps a catalogue's text in the search and sort markers"},
    {"src/frame/C_EntryGrid2.cpp", "wraps a catalogue's text in the filter of the entry grid"},
    {"src/frame/U_VELMO.cpp", "the configuration helpers read a checked column of a checked table"},
    {"src/frame/U_VELMO_Fiscal.cpp", "one-off statements of the fiscal helpers"},
    {"src/frame/U_VELMO_Selecao.cpp", "fills the selection table for a checked column"},
    {"src/frame/U_Datamodule_Library.cpp", "the session's time-outs, set once at start-up"},
    {"src/frame/U_FiltroGlobal.cpp", "tests a typed criterion through a checked function"},
    {"src/slips/U_DuplicataBoleto.cpp", "one-off statement of the slip's duplicate"},
    {"src/slips/U_ValidacaoHomologacaoBoleto.cpp", "the statements of the slip-approval check"},
    {"src/orders/digitacao/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.cpp", "the searches of the expedition criteria"},
    {"src/orders/digitacao/U_DigitacaoPedidoDetalheProduto.cpp", "the product search of the item entry"},
    {"src/orders/digitacao/U_DigitacaoPedidoDetalheBoletim.cpp", "one-off statement of the bulletin mode"},
    {"src/invoicing/U_Faturamento_Nota_Saida.cpp", "one-off statements of the note detail"},
    {"src/invoicing/U_NFe_Arquivo.cpp", "the archive call of the NF-e text"},
    {"src/receivables/U_Instrucao_Titulo.cpp", "the look-ups of the instruction screen"},
    {"src/receivables/U_Rel_DivergenciaHomologacao.cpp", "the divergence report's query"},
    {"src/billing/U_Faturamento.cpp", "one-off statement of the trip-monitoring mark"},
    {"src/loads/U_AdicionaPedidoRomaneio.cpp", "one-off statements and the selection filter of the add-order screen"},
    {"src/loads/U_Faturamento_Detalhe_Romaneio_Itens.cpp", "one-off statement of the package weight"},
};

bool isCatalogue(const std::string& path) {
    const auto stem = fs::path(path).stem().string();
    return stem.size() > 4 && stem.compare(stem.size() - 4, 4, "_SQL") == 0;
}

}  // namespace

TEST(Architecture, TransactionsOnlyThroughThePlatformHelpers) {
    static const std::regex calls(R"((\.|->)\s*(startTransaction|StartTransaction|commit|Commit|rollback|Rollback|commitWork|savepoint|rollbackToSavepoint|releaseSavepoint|prepare|commitPrepared|rollbackPrepared)\s*\()");
    static const std::regex text(
        R"(^\s*(begin|commit|rollback|start\s+transaction|savepoint|release\s+savepoint|prepare\s+transaction)\b|\b(commit|rollback)\b|;\s*(begin|savepoint|release)\b)",
        std::regex::icase);
    std::vector<std::pair<std::string, std::string>> callBreaks, textBreaks;
    for (const Unit& u : sources()) {
        if (startsWith(u.path, kTransactionHome)) continue;
        for (auto it = std::sregex_iterator(u.code.begin(), u.code.end(), calls); it != std::sregex_iterator(); ++it)
            callBreaks.emplace_back(u.path + ":" + std::to_string(lineAt(u.code, size_t(it->position()))), it->str());
        for (const Literal& l : u.literals)
            if (std::regex_search(l.text, text)) textBreaks.emplace_back(u.path + ":" + std::to_string(l.line), "\"" + cut(l.text) + "\"");
    }
    check("transaction calls outside the platform's helpers", kTransactionCalls, callBreaks);
    check("transaction control in SQL text outside the platform's helpers", kTransactionText, textBreaks);
}

TEST(Architecture, SqlTextOnlyInTheCatalogues) {
    static const std::regex sql(
        R"((^|[^\w])(select\s+(\*|distinct\b|count\s*\(|[\w."]+\s*(,|\(|\bfrom\b|\bas\b|$))|insert\s+into\s|delete\s+from\s|update\s+[\w."]+\s+set\s|call\s+\w+\.\w+\s*\(|from\s+velmo\w*\.))",
        std::regex::icase);
    std::vector<std::pair<std::string, std::string>> breaks;
    for (const Unit& u : sources()) {
        if (isCatalogue(u.path)) continue;
        for (const Literal& l : u.literals)
            if (std::regex_search(l.text, sql)) breaks.emplace_back(u.path + ":" + std::to_string(l.line), "\"" + cut(l.text) + "\"");
    }
    check("SQL text outside the _SQL catalogues", kSqlText, breaks);
}

// A statement of a header catalogue is an inline variable: two catalogues giving the same name
// two texts are one variable at link time, and one of the texts is silently lost.
TEST(Architecture, HeaderCatalogueNamesAreUnique) {
    static const std::regex decl(R"(\binline\s+constexpr\s+char\s+(\w+)\s*\[\s*\])");
    std::map<std::string, std::vector<std::string>> where;
    for (const Unit& u : sources()) {
        if (!isCatalogue(u.path) || fs::path(u.path).extension() != ".h") continue;
        for (auto it = std::sregex_iterator(u.code.begin(), u.code.end(), decl); it != std::sregex_iterator(); ++it)
            where[(*it)[1].str()].push_back(u.path + ":" + std::to_string(lineAt(u.code, size_t(it->position()))));
    }
    for (const auto& [name, places] : where) {
        if (places.size() < 2) continue;
        std::string all;
        for (const std::string& p : places) all += "\n  " + p;
        ADD_FAILURE() << "the statement " << name << " is declared in more than one catalogue:" << all;
    }
}

TEST(Architecture, PlatformAndFrameIncludeNoSubsystem) {
    std::set<std::string> tops;
    for (const auto& e : fs::directory_iterator(kTop / "src"))
        if (e.is_directory()) tops.insert(e.path().filename().string());
    ASSERT_TRUE(tops.count("platform") && tops.count("frame") && tops.count("library"));
    std::vector<std::pair<std::string, std::string>> platformBreaks, frameBreaks;
    for (const Unit& u : sources()) {
        const bool platform = startsWith(u.path, "src/platform/"), frame = startsWith(u.path, "src/frame/");
        if (!platform && !frame) continue;
        for (const auto& [inc, line] : u.includes) {
            const std::string top = inc.substr(0, inc.find('/'));
            if (inc.find('/') == std::string::npos || !tops.count(top) || top == "platform") continue;
            if (frame && top == "frame") continue;
            (platform ? platformBreaks : frameBreaks).emplace_back(u.path + ":" + std::to_string(line), "#include \"" + inc + "\"");
        }
    }
    check("src/platform includes a subsystem", {}, platformBreaks);
    check("src/frame includes a subsystem", {}, frameBreaks);
}

namespace {

// The names of the README's settings table (the first column's `names`, "<...>" for a part
// that varies), as patterns.
std::vector<std::string> readmeSettings() {
    std::ifstream f(kTop / "README.md");
    std::string line;
    bool in = false;
    std::vector<std::string> names;
    static const std::regex name("`([^`]+)`");
    while (std::getline(f, line)) {
        if (startsWith(line, "## ")) in = line.find("Settings") != std::string::npos;
        if (!in || !startsWith(line, "|")) continue;
        const std::string first = line.substr(1, line.find('|', 1) - 1);
        for (auto it = std::sregex_iterator(first.begin(), first.end(), name); it != std::sregex_iterator(); ++it)
            names.push_back(std::regex_replace((*it)[1].str(), std::regex("<[^>]*>"), "X"));
    }
    return names;
}

}  // namespace

TEST(Readme, EverySettingTheCodeReadsHasItsRow) {
    const auto table = readmeSettings();
    ASSERT_FALSE(table.empty()) << "README.md has no settings table under a \"## Settings\" heading";
    // Read from the environment: the name given to getenv and the Qt readers, and every literal
    // that is a whole VELMO_ name (the helpers that take the name as an argument).
    static const std::regex env(R"re(\b(getenv|qgetenv|qEnvironmentVariable\w*)\s*\(\s*"([^"]+)")re");
    static const std::regex velmo(R"(^VELMO_[A-Z0-9_]*(%[0-9][A-Z0-9_%]*)?$)");
    // Read from the user's settings store: the keys of QSettings, "Group/Key" literals.
    static const std::regex chave(R"(^[A-Z][A-Za-z0-9]+/[A-Za-z0-9%/]*$)");
    std::map<std::string, std::string> code;  // pattern -> where
    for (const Unit& u : sources()) {
        std::ifstream f(kTop / u.path);
        std::stringstream t;
        t << f.rdbuf();
        const std::string raw = t.str();
        for (auto it = std::sregex_iterator(raw.begin(), raw.end(), env); it != std::sregex_iterator(); ++it)
            code.emplace((*it)[2].str(), u.path);
        const bool settings = raw.find("QSettings") != std::string::npos;
        for (const Literal& l : u.literals) {
            if (std::regex_match(l.text, velmo) || (settings && std::regex_match(l.text, chave)))
                code.emplace(l.text, u.path + ":" + std::to_string(l.line));
        }
    }
    std::ostringstream missing;
    for (const auto& [found, where] : code) {
        // "%1" parts and a name that ends open ("Impressao/Formularios/") match any text.
        std::string pattern = std::regex_replace(found, std::regex("%[0-9]"), "*");
        if (pattern.back() == '/' || pattern.back() == '_') pattern += '*';
        const bool listed = std::any_of(table.begin(), table.end(), [&](const std::string& row) {
            return fnmatch(pattern.c_str(), row.c_str(), 0) == 0;
        });
        if (!listed) missing << "  " << found << " (" << where << ")\n";
    }
    EXPECT_TRUE(missing.str().empty()) << "settings the code reads that README.md's settings table lacks:\n" << missing.str();
}

// A unity batch compiles sixteen units of a library as one: a unit that calls a neighbour's
// anonymous-namespace helper, or names a type only a neighbour's include brought in, builds
// there and breaks when a file added to the folder moves it to another batch. The two rules
// below read that off the sources: each unit declares or includes what it names.
namespace {

struct Token {
    std::string text;
    size_t pos;
};

std::vector<Token> tokens(const std::string& code) {
    std::vector<Token> out;
    size_t i = 0;
    const size_t n = code.size();
    while (i < n) {
        const char c = code[i];
        if (c == '#' && (i == 0 || code[i - 1] == '\n' || std::all_of(code.begin() + long(code.rfind('\n', i) + 1), code.begin() + long(i), isspace))) {
            // a preprocessor line, with its continuations
            while (i < n && (code[i] != '\n' || code[i - 1] == '\\')) ++i;
        } else if (isspace((unsigned char)c)) {
            ++i;
        } else if (isIdent(c)) {
            const size_t b = i;
            while (i < n && isIdent(code[i])) ++i;
            const std::string w = code.substr(b, i - b);
            // the prefix of a character or string literal (u'.', u8"")
            if (i < n && (code[i] == '\'' || code[i] == '"') && (w == "u" || w == "U" || w == "L" || w == "u8")) continue;
            out.push_back({w, b});
        } else if (i + 1 < n && ((c == ':' && code[i + 1] == ':') || (c == '-' && code[i + 1] == '>'))) {
            out.push_back({code.substr(i, 2), i});
            i += 2;
        } else {
            out.push_back({std::string(1, c), i});
            ++i;
        }
    }
    return out;
}

bool isWord(const std::string& t) { return !t.empty() && isIdent(t[0]) && !isdigit((unsigned char)t[0]); }

// The names a unit declares at namespace scope: "ns::name" (anonymous namespaces as "{}"), and
// whether it is only a forward declaration; a using-declaration or directive keeps the namespace
// it names in `from` (a directive has no name).
struct Declared {
    std::string ns, name;
    bool forward = false;
    std::string from;
};

size_t closing(const std::vector<Token>& t, size_t open) {
    int depth = 0;
    for (size_t i = open; i < t.size(); ++i) {
        if (t[i].text == "{") ++depth;
        if (t[i].text == "}" && --depth == 0) return i;
    }
    return t.size();
}

void declarations(const std::vector<Token>& t, size_t b, size_t e, const std::string& ns, std::vector<Declared>& out) {
    size_t i = b;
    while (i < e) {
        if (t[i].text == ";" || t[i].text == "}") {
            ++i;
            continue;
        }
        if (t[i].text == "namespace" || (t[i].text == "extern" && i + 2 < e && t[i + 1].text == "\"")) {
            size_t j = i + 1;
            std::string name;
            while (j < e && t[j].text != "{" && t[j].text != "=" && t[j].text != ";") {
                if (t[j].text != "\"") name += t[j].text;
                ++j;
            }
            if (j < e && t[j].text == "{") {
                const size_t end = closing(t, j);
                const std::string inner = t[i].text == "extern" ? ns : ns + (ns.empty() ? "" : "::") + (name.empty() ? "{}" : name);
                declarations(t, j + 1, std::min(end, e), inner, out);
                i = end + 1;
            } else {
                while (i < e && t[i].text != ";") ++i;
            }
            continue;
        }
        // One declaration: its head runs to the first "(", "=", "{", "[", ":" or ";" outside
        // template brackets; a body of a class or an initialiser runs on to its ";".
        size_t j = i;
        if (t[j].text == "template") {
            int angle = 0;
            for (++j; j < e; ++j) {
                if (t[j].text == "<") ++angle;
                if (t[j].text == ">" && --angle == 0) {
                    ++j;
                    break;
                }
            }
        }
        // attributes ([[noreturn]], [[nodiscard]]) before the declaration
        while (j + 1 < e && t[j].text == "[" && t[j + 1].text == "[") {
            while (j < e && !(t[j].text == "]" && j + 1 < e && t[j + 1].text == "]")) ++j;
            j += 2;
        }
        const size_t head = j;
        int angle = 0;
        std::string last;
        bool qualified = false, op = false;
        while (j < e) {
            const std::string& x = t[j].text;
            if (x == "<") ++angle;
            if (x == ">" && angle > 0) --angle;
            if (angle == 0 && (x == "(" || x == "=" || x == "{" || x == "[" || x == ":" || x == ";")) break;
            if (x == "operator") op = true;
            if (isWord(x)) {
                last = x;
                qualified = j > head && t[j - 1].text == "::";
            }
            ++j;
        }
        const std::string& kw = t[head].text;
        const bool type = kw == "struct" || kw == "class" || kw == "enum" || kw == "union";
        if (type) {
            size_t k = head + 1;
            while (k < e && (t[k].text == "class" || t[k].text == "struct" || t[k].text == "[" || t[k].text == "]" || t[k].text == "alignas")) ++k;
            if (k < e && isWord(t[k].text) && t[k].text != "final") {
                out.push_back({ns, t[k].text, j < e && t[j].text == ";", {}});
            }
            if (kw == "enum" && j < e && t[j].text != ";") {
                size_t open = j;
                while (open < e && t[open].text != "{") ++open;
                const bool scoped = t[head + 1].text == "class" || t[head + 1].text == "struct";
                const size_t end = closing(t, open);
                for (size_t k2 = open + 1; !scoped && k2 < end; ++k2)
                    if (isWord(t[k2].text) && (t[k2 - 1].text == "{" || t[k2 - 1].text == ",")) out.push_back({ns, t[k2].text, false, {}});
            }
        } else if (kw == "using" && head + 2 < e && isWord(t[head + 1].text) && t[head + 2].text == "=") {
            out.push_back({ns, t[head + 1].text, false, {}});
        } else if (kw == "using") {
            std::string from;
            size_t k = head + 1;
            const bool directive = k < e && t[k].text == "namespace";
            if (directive) ++k;
            for (; k < j; ++k) from += t[k].text;
            if (directive) {
                out.push_back({ns, "", false, from});
            } else if (from.rfind("::") != std::string::npos && isWord(last)) {
                out.push_back({ns, last, false, from.substr(0, from.rfind("::"))});
            }
        } else if (kw != "static_assert" && !op && !qualified && !last.empty() && last != "const") {
            out.push_back({ns, last, false, {}});
        }
        // skip to the end of the declaration
        const bool initialised = j < e && t[j].text == "=";
        int depth = 0;
        bool body = false;
        for (; j < e; ++j) {
            const std::string& x = t[j].text;
            if (x == "=" ) body = true;
            if (x == "{" || x == "(" || x == "[") ++depth;
            if (x == "}" || x == ")" || x == "]") --depth;
            if (depth == 0 && x == ";") break;
            if (depth == 0 && x == "}" && !type && !initialised && !body) break;
        }
        i = j + 1;
    }
}

bool isMacro(const std::string& w) {
    return std::all_of(w.begin(), w.end(), [](char c) { return isupper((unsigned char)c) || isdigit((unsigned char)c) || c == '_'; });
}

bool isKeyword(const std::string& w) {
    static const std::set<std::string> k = {"return", "case", "throw", "else", "delete", "new", "co_return", "co_await", "not", "and", "or",
                                            "sizeof", "typeid", "do", "goto", "decltype", "noexcept", "alignof", "co_yield"};
    return k.count(w) > 0;
}

// One library's units: a unit belongs to the folder of the nearest CMakeLists.txt above it.
std::string library(const std::string& path) {
    fs::path p = fs::path(path).parent_path();
    while (!p.empty() && !fs::exists(kTop / p / "CMakeLists.txt")) p = p.parent_path();
    return p.string();
}

struct Parsed {
    const Unit* unit;
    std::vector<Token> tokens;
    std::vector<Declared> declared;
    std::set<std::string> words;         // every identifier it holds
    std::set<std::string> declaresHere;  // names it declares (namespace scope, locals, parameters, members)
    std::set<std::string> usesNamespaces;
};

const std::vector<Parsed>& parsed() {
    static const std::vector<Parsed> all = [] {
        std::vector<Parsed> out;
        for (const Unit& u : sources()) {
            Parsed p{&u, tokens(u.code), {}, {}, {}, {}};
            declarations(p.tokens, 0, p.tokens.size(), "", p.declared);
            for (const Declared& d : p.declared) p.declaresHere.insert(d.name);
            const auto& t = p.tokens;
            for (size_t i = 0; i < t.size(); ++i) {
                if (!isWord(t[i].text)) continue;
                p.words.insert(t[i].text);
                if (i == 0 || i + 1 >= t.size()) continue;
                const std::string& before = t[i - 1].text;
                if (before == "class" || before == "struct" || before == "typename" || before == "union" || before == "enum")
                    p.declaresHere.insert(t[i].text);
                const std::string& after = t[i + 1].text;
                const bool typed = (isWord(before) && !isKeyword(before)) || before == ">" || before == "*" || before == "&";
                const bool listed = before == "," || before == "{";  // the next name of a list, an enumerator
                if ((typed || listed) && after.size() == 1 && std::string("=({;,)[:}").find(after) != std::string::npos)
                    p.declaresHere.insert(t[i].text);
                // struct { ... } name[] = ...
                if (before == "}" && after.size() == 1 && std::string("=;,[").find(after) != std::string::npos) p.declaresHere.insert(t[i].text);
            }
            // using a::b::name; in a function, and using namespace a::b; anywhere
            for (size_t i = 0; i + 1 < t.size(); ++i) {
                if (t[i].text != "using") continue;
                std::string from;
                size_t k = i + 1;
                const bool directive = t[k].text == "namespace";
                for (k += directive; k < t.size() && t[k].text != ";" && t[k].text != "="; ++k) from += t[k].text;
                if (k < t.size() && t[k].text == "=") continue;
                if (directive) p.usesNamespaces.insert(from);
                else if (isWord(t[k - 1].text)) p.declaresHere.insert(t[k - 1].text);
            }
            // auto [a, b] = ...
            for (size_t i = 0; i + 1 < t.size(); ++i) {
                if (t[i].text != "[" || i < 1 || !(t[i - 1].text == "auto" || t[i - 1].text == "&" || t[i - 1].text == "&&")) continue;
                for (size_t k = i + 1; k < t.size() && t[k].text != "]"; ++k)
                    if (isWord(t[k].text)) p.declaresHere.insert(t[k].text);
            }
            out.push_back(std::move(p));
        }
        return out;
    }();
    return all;
}

std::map<std::string, const Parsed*> byPath() {
    std::map<std::string, const Parsed*> m;
    for (const Parsed& p : parsed()) m[p.unit->path] = &p;
    return m;
}

// The project headers a unit includes, directly or through others.
std::set<std::string> includeClosure(const Parsed& p, const std::map<std::string, const Parsed*>& all) {
    std::set<std::string> seen;
    std::vector<const Parsed*> todo{&p};
    while (!todo.empty()) {
        const Parsed* u = todo.back();
        todo.pop_back();
        for (const auto& [inc, line] : u->unit->includes) {
            for (const std::string& c : {"src/" + inc, (fs::path(u->unit->path).parent_path() / inc).lexically_normal().string()}) {
                const auto it = all.find(c);
                if (it == all.end() || !seen.insert(c).second) continue;
                todo.push_back(it->second);
            }
        }
    }
    return seen;
}

// A use of a name: not a member access and not qualified by something else.
bool plainUse(const std::vector<Token>& t, size_t i) {
    if (i == 0) return true;
    const std::string& b = t[i - 1].text;
    return b != "." && b != "->" && b != "::";
}

}  // namespace

TEST(Architecture, NoUnitUsesAnotherUnitsAnonymousHelpers) {
    const auto all = byPath();
    std::map<std::string, std::vector<const Parsed*>> libraries;
    for (const Parsed& p : parsed())
        if (fs::path(p.unit->path).extension() == ".cpp") libraries[library(p.unit->path)].push_back(&p);
    std::vector<std::pair<std::string, std::string>> breaks;
    for (const auto& [lib, units] : libraries) {
        std::map<std::string, std::string> helpers;  // name -> the unit whose anonymous namespace holds it
        std::map<std::string, std::pair<std::string, std::string>> brought;  // name -> unit, namespace its using names
        std::map<std::string, int> holders;
        for (const Parsed* p : units)
            for (const Declared& d : p->declared) {
                if (d.ns.find("{}") != std::string::npos && d.from.empty() && ++holders[d.name] == 1) helpers[d.name] = p->unit->path;
                if (!d.from.empty() && !d.name.empty() && !brought.count(d.name)) brought[d.name] = {p->unit->path, d.from};
            }
        for (const Parsed* p : units) {
            std::vector<const Parsed*> seen{p};
            for (const std::string& h : includeClosure(*p, all)) seen.push_back(all.at(h));
            const auto inHeaders = [&](const std::string& w) {
                return std::any_of(seen.begin() + 1, seen.end(), [&](const Parsed* h) { return h->words.count(w) > 0; });
            };
            // what this unit and its headers open or use, and the names they bring in themselves
            std::set<std::string> opened = p->usesNamespaces, usedHere, members;
            for (const Parsed* u : seen) {
                std::set<std::string> outer;
                for (const Declared& d : u->declared) outer.insert(d.name);
                for (const std::string& n : u->declaresHere)
                    if (u != p && !outer.count(n)) members.insert(n);  // a header's members and parameters
                for (const Declared& d : u->declared) {
                    for (std::string n = d.ns; u == p && !n.empty(); n = n.substr(0, n.rfind("::") == std::string::npos ? 0 : n.rfind("::")))
                        opened.insert(n);
                    if (!d.from.empty()) (d.name.empty() ? opened : usedHere).insert(d.name.empty() ? d.from : d.name);
                }
            }
            std::set<std::string> reported;
            const auto& t = p->tokens;
            for (size_t i = 0; i < t.size(); ++i) {
                const auto it = helpers.find(t[i].text);
                if (it == helpers.end() || it->second == p->unit->path || !plainUse(t, i) || p->declaresHere.count(t[i].text) ||
                    inHeaders(t[i].text) || !reported.insert(t[i].text).second)
                    continue;
                breaks.emplace_back(p->unit->path + ":" + std::to_string(lineAt(p->unit->code, t[i].pos)),
                                    t[i].text + " is a helper of " + it->second + "'s anonymous namespace");
            }
            for (size_t i = 0; i < t.size(); ++i) {
                const auto it = brought.find(t[i].text);
                if (it == brought.end() || it->second.first == p->unit->path || !plainUse(t, i) || usedHere.count(t[i].text) || members.count(t[i].text) ||
                    opened.count(it->second.second) || !reported.insert(t[i].text).second)
                    continue;
                if (p->declaresHere.count(t[i].text)) continue;  // a local, a member, a parameter of its own
                breaks.emplace_back(p->unit->path + ":" + std::to_string(lineAt(p->unit->code, t[i].pos)),
                                    t[i].text + " is brought into scope by a using-declaration of " + it->second.first);
            }
        }
    }
    check("a unit uses a helper of another unit's anonymous namespace", {}, breaks);
}

TEST(Architecture, EveryUnitIncludesTheHeadersOfWhatItNames) {
    const auto all = byPath();
    // ns::name -> the headers that declare it (a forward declaration only where none defines it)
    std::map<std::string, std::set<std::string>> defined, forward;
    std::map<std::string, std::set<std::string>> namespacesOf;  // name -> the namespaces declaring it in headers
    for (const Parsed& p : parsed()) {
        if (fs::path(p.unit->path).extension() != ".h") continue;
        for (const Declared& d : p.declared) {
            if (d.ns.find("{}") != std::string::npos) continue;
            if (isMacro(d.name)) continue;  // a macro's call read as a declaration
            const std::string key = d.ns.empty() ? d.name : d.ns + "::" + d.name;
            (d.forward ? forward : defined)[key].insert(p.unit->path);
            namespacesOf[d.name].insert(d.ns);
        }
    }
    std::vector<std::pair<std::string, std::string>> breaks;
    for (const Parsed& p : parsed()) {
        // a header is checked for the names it qualifies: the first unit to include it compiles those
        const bool header = fs::path(p.unit->path).extension() == ".h";
        const auto closure = includeClosure(p, all);
        const auto inHeaders = [&](const std::string& w) {
            return std::any_of(closure.begin(), closure.end(), [&](const std::string& h) { return all.at(h)->words.count(w) > 0; });
        };
        std::set<std::string> reported;
        const auto& t = p.tokens;
        for (size_t i = 0; i < t.size(); ++i) {
            if (isMacro(t[i].text) && i + 1 < t.size() && t[i + 1].text == "(") {
                // a macro's arguments may be any text (a catalogue's name, a type's)
                for (int depth = 0; i < t.size(); ++i) {
                    if (t[i].text == "(") ++depth;
                    if (t[i].text == ")" && --depth == 0) break;
                }
                continue;
            }
            if (!isWord(t[i].text) || (i > 0 && (t[i - 1].text == "." || t[i - 1].text == "->"))) continue;
            // the name with its qualifier, e.g. rtl::Abort
            std::string key = t[i].text;
            size_t k = i;
            while (k >= 2 && t[k - 1].text == "::" && isWord(t[k - 2].text)) {
                key = t[k - 2].text + "::" + key;
                k -= 2;
            }
            if (k == i && header) continue;
            if (k == i) {
                // unqualified: only a name one namespace of the headers declares, that this unit
                // does not declare and no header it includes mentions
                const auto ns = namespacesOf.find(key);
                // (the global namespace's names are the C libraries' too)
                if (ns == namespacesOf.end() || ns->second.size() != 1 || ns->second.begin()->empty() || p.declaresHere.count(key) ||
                    inHeaders(key))
                    continue;
                key = ns->second.begin()->empty() ? key : *ns->second.begin() + "::" + key;
            }
            const auto d = defined.find(key);
            if (d == defined.end() || d->second.count(p.unit->path)) continue;
            const bool found = std::any_of(d->second.begin(), d->second.end(), [&](const std::string& h) { return closure.count(h); });
            // a forward declaration serves a pointer or a reference, not a value or a nested name
            const std::string next = i + 1 < t.size() ? t[i + 1].text : std::string();
            const std::string after = i + 2 < t.size() ? t[i + 2].text : std::string();
            const bool whole = next == "::" || next == "{" || (isWord(next) && next != "const" && after != "(");  // not a function's result
            const auto f = forward.find(key);
            const bool declared = !whole && f != forward.end() &&
                                  (f->second.count(p.unit->path) ||
                                   std::any_of(f->second.begin(), f->second.end(), [&](const std::string& h) { return closure.count(h); }));
            if (found || declared || !reported.insert(key).second) continue;
            breaks.emplace_back(p.unit->path + ":" + std::to_string(lineAt(p.unit->code, t[i].pos)),
                                key + " is declared in " + *d->second.begin() + ", which it does not include");
        }
    }
    check("a unit names what a header it does not include declares", {}, breaks);
}

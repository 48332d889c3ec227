// The save of the second- and third-generation import screens: an NF-e of 10 and of 990 items
// (the most its layouts allow; the third generation's also with every item's ICMS ST, and under
// the automatic entry taxes) mapped by the category to as many materials, saved by "&Importar"
// as the clerk does (checks, header, merged items with their taxes, commit, the note opened; the
// third generation also closes the note, its confirmation at the authority already made, and its
// NF-e has every third item's ICMS ST withheld, three instalments out of due-date order and the
// supplier's advance taken when asked), in ms per item
// beside the bare writing of the same rows: one transaction holding the header's insert and one
// multi-row insert of the very item rows the save wrote, their values sent as text, one insert of
// the note's new titles as the save wrote them and the advance's link, and where the save closes
// the note, its closing's writing (every item row once more, the header's situation). Every round
// counts only when its success was told and, in the third generation, its note is closed; each
// row runs on a database of its own fresh from the fixture. And the
// statements per item, and the cost of one more item (the save's fixed closing steps, the note
// list and the note screen it opens, drop out). Needs the test cluster (scripts/pg start test)
// and its template database. Goal: at most 3x the bare writing, and the statements of a save the
// same for 10 and 990 items.
// Then an NF-e of 500 items saved by the third generation's clerk, each round a document of its
// own that the save closes (the clerk sees the company's notes): ms, statements, and how long its
// transactions hold their locks (from the first write to the commit, sampled from a second
// connection). And the freight entry's CT-e entered unattended (through the registry the
// library's start-up fills: loaded, mapped, saved, the screen never shown) 10 and 1,000 times,
// each a CT-e of its own and each size one run as the freight entry's loop makes it (the hidden
// note list kept from one CT-e to the next, its freeing counted), in ms and statements per CT-e
// beside the bare writing of the very rows it wrote (also the tax lines of the note's closing);
// goal: at most 3x and flat from 10 to 1,000. `bench_import_save cte [N]` runs that row alone
// (N CT-e), for a profile.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BibliotecaCompleta.h"
#include "ImportacaoV2Bench.h"
#include <functional>

#include "fixtures/DocumentosFornecedor.h"
#include "fixtures/DocumentosFornecedorV3.h"
#include "frame/NumEdit.h"
#include "frame/U_NotaEntrada.h"
#include "frame/U_Telas.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "import_save";

// The clerk sees the company's notes (the third generation's closing finds its note); supplier
// 9471's materials; the third generation maps by what its category learned (no automatic entry
// taxes), and the benchmark's user may write the company's default species of titles.
const std::string kFixture = bench::visibilidade({}) + bench::MateriaisDoFornecedor("BS", false) +
    "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL;"
    "INSERT INTO velmo_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario) "
    "SELECT p.sequencial_especie_default, upper(session_user) FROM velmo_mat.parametro_materiais p WHERE p.codigo_empresa = 1 "
    "ON CONFLICT DO NOTHING;"
    // Items whose ST the supplier withheld enter as ICMS 060.
    "INSERT INTO velmo_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para) "
    "VALUES (4870, '010', '060');"
    "ANALYZE;";

// A generation: its screen, its document of n items, the entry date and category the clerk types.
struct Geracao {
    const char* nome;
    std::function<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo*()> cria;
    // Its document of n items, number `numero` (the third generation's closing refuses a number
    // stored already).
    std::function<QByteArray(int n, int numero)> documento;
    QDate entrada;
    const char* categoria;
    // The demo supplier's open advance the clerk takes when asked (0: none is asked for).
    int adiantamento = 0;
    // Under the automatic entry taxes (category 4870's rules from 01/01/2026).
    bool automatico = false;
};

// The bare writing of a saved note's payable titles for the note just written again: its new
// titles in one insert, and its advances linked.
std::string EscritaCruaDosTitulos(long long nota) {
    const std::string chave = std::to_string(nota);
    return ";INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, "
           "valor, numero_titulo, codigo_empresa, sequencial_nota_entrada, codigo_empresa_local, multa, mora_diaria, desconto, valor_pago, "
           "abatimento, despesas, desconto_diario, juros_multa, juros_mora, origem, numero_titulo_banco, sequencial_especie_titulo, "
           "codigo_indice) SELECT nextval('velmo_fin.sq_titulo_pagar'), codigo_fornecedor, data_emissao, data_vencimento_original, "
           "data_vencimento, valor, numero_titulo, codigo_empresa, currval('velmo_mat.sq_nota_entrada'), codigo_empresa_local, 0, 0, 0, 0, "
           "0, 0, 0, 0, 0, origem, numero_titulo_banco, sequencial_especie_titulo, codigo_indice FROM velmo_fin.titulo_pagar "
           "WHERE sequencial_nota_entrada = " + chave + " AND origem = 'M' ORDER BY numero_titulo;"
           "UPDATE velmo_fin.titulo_pagar SET sequencial_nota_entrada = currval('velmo_mat.sq_nota_entrada') "
           "WHERE sequencial_nota_entrada = " + chave + " AND origem = 'A'";
}

// The bare writing of a note's closing for the note just written again: every item row written
// once more and the header's situation, one statement each.
const char kEscritaCruaDoFechamento[] =
    ";UPDATE velmo_mat.item_entrada SET quantidade_conversao = quantidade_conversao "
    "WHERE sequencial_nota_entrada = currval('velmo_mat.sq_nota_entrada');"
    "UPDATE velmo_mat.nota_entrada SET situacao = 'C' WHERE sequencial_nota_entrada = currval('velmo_mat.sq_nota_entrada')";

// An NF-e 4.00 of n items under its own number and key: a closed note refuses a number stored before.
fakes::NFe400 nfeNumerada(int n, int numero) {
    fakes::NFe400 nfe;
    nfe.numero = QString::number(numero);
    nfe.chave = fakes::ChaveNFe400(numero);
    nfe.itens = n;
    return nfe;
}

const Geracao kGeracoes[] = {
    {"V2", [] { return platform::ui::Form::Create<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(nullptr); },
     [](int n, int) {
         fakes::NFe310 nfe;
         nfe.itens = n;
         return fakes::DocumentoNFe(nfe);
     },
     QDate(2015, 3, 12), "4210"},
    {"V3", [] { return platform::ui::Form::Create<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr); },
     [](int n, int numero) {
         fakes::NFe400 nfe = nfeNumerada(n, numero);
         for (int i = 3; i <= n; i += 3) nfe.stRetido.push_back(i);
         nfe.dups = {{QStringLiteral("001"), QStringLiteral("2027-03-10"), QStringLiteral("400.00")},
                     {QStringLiteral("002"), QStringLiteral("2027-01-10"), QStringLiteral("300.00")},
                     {QStringLiteral("003"), QStringLiteral("2027-02-10"), QStringLiteral("300.00")}};
         return fakes::DocumentoNFe400(nfe);
     },
     QDate(2026, 12, 16), "4870", 4520},
    // Every item with its ST withheld: the merged rows carry its base, rate, value and format.
    {"V3 ST", [] { return platform::ui::Form::Create<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr); },
     [](int n, int numero) {
         fakes::NFe400 nfe = nfeNumerada(n, numero);
         for (int i = 0; i < n; ++i)
             nfe.icms << QStringLiteral("<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>12.00</pICMS>"
                                        "<vICMS>12.00</vICMS><modBCST>4</modBCST><vBCST>100.00</vBCST><pICMSST>18.00</pICMSST>"
                                        "<vICMSST>5.00</vICMSST></ICMS10>");
         return fakes::DocumentoNFe400(nfe);
     },
     QDate(2026, 12, 16), "4870"},
    {"V3 automatic", [] { return platform::ui::Form::Create<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr); },
     [](int n, int numero) {
         fakes::NFe400 nfe = nfeNumerada(n, numero);
         return fakes::DocumentoNFe400(nfe);
     },
     QDate(2026, 12, 16), "4870", 4520, true},
};


// The bare writing of rows again: the rows of `tabela` that `onde` selects, sent back as one
// multi-row insert of their values as text, with the columns in `troca` given by those
// expressions instead (the keys from their sequences).
std::string EscritaCruaDasLinhas(PGconn* cru, const std::string& tabela, const std::string& onde,
                                 const std::map<std::string, std::string>& troca) {
    PGresult* r = PQexec(cru, ("SELECT * FROM " + tabela + " WHERE " + onde).c_str());
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s: %s\n", kQuem, PQresultErrorMessage(r));
        std::exit(1);
    }
    std::string sql;
    if (PQntuples(r) > 0) {
        sql = "INSERT INTO " + tabela + " (";
        for (int c = 0; c < PQnfields(r); ++c) sql += std::string(c ? ", " : "") + PQfname(r, c);
        sql += ") VALUES ";
        for (int l = 0; l < PQntuples(r); ++l) {
            sql += l ? ",(" : "(";
            for (int c = 0; c < PQnfields(r); ++c) {
                if (c) sql += ",";
                if (auto t = troca.find(PQfname(r, c)); t != troca.end()) {
                    sql += t->second;
                } else if (PQgetisnull(r, l, c)) {
                    sql += "NULL";
                } else {
                    sql += "'";
                    for (const char* p = PQgetvalue(r, l, c); *p; ++p) sql += *p == '\'' ? std::string("''") : std::string(1, *p);
                    sql += "'";
                }
            }
            sql += ")";
        }
        sql += ";";
    }
    PQclear(r);
    return sql;
}

// How long a session's transactions hold their locks, sampled from a second connection: for each
// transaction of the session, from the first sample that shows it writing (its transaction id
// given) to the last, on the server's clock.
class Travas {
public:
    Travas(const std::string& dsn, int pid) : c_(bench::connect(dsn, kQuem)), pid_(std::to_string(pid)) {
        bench::mustRun(c_, "PREPARE amostra AS SELECT CAST(extract(epoch FROM clock_timestamp()) * 1000000 AS bigint), backend_xid IS NOT NULL, "
                           "CAST(extract(epoch FROM xact_start) * 1000000 AS bigint) FROM pg_stat_activity WHERE pid = $1",
                       kQuem);
    }
    ~Travas() {
        para();
        PQfinish(c_);
    }
    void comeca() {
        transacoes_.clear();
        amostras_ = 0;
        parar_ = false;
        fio_ = std::thread([this] { amostra(); });
    }
    void para() {
        parar_ = true;
        if (fio_.joinable()) fio_.join();
    }
    // The longest hold of one transaction and the sum over all the session's writing ones, in ms.
    double maisLonga() const {
        double m = 0;
        for (const auto& [inicio, t] : transacoes_) m = std::max(m, (t.ultima - t.primeira) / 1000.0);
        return m;
    }
    double soma() const {
        double s = 0;
        for (const auto& [inicio, t] : transacoes_) s += (t.ultima - t.primeira) / 1000.0;
        return s;
    }
    int escritoras() const { return int(transacoes_.size()); }
    long long amostras() const { return amostras_; }

private:
    struct Escrita {
        long long primeira = 0, ultima = 0;
    };
    void amostra() {
        const char* valores[] = {pid_.c_str()};
        while (!parar_) {
            PGresult* r = PQexecPrepared(c_, "amostra", 1, valores, nullptr, nullptr, 0);
            ++amostras_;
            if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 && !PQgetisnull(r, 0, 2) && *PQgetvalue(r, 0, 1) == 't') {
                const long long agora = std::stoll(PQgetvalue(r, 0, 0));
                Escrita& e = transacoes_[std::stoll(PQgetvalue(r, 0, 2))];
                if (!e.primeira) e.primeira = agora;
                e.ultima = agora;
            }
            PQclear(r);
        }
    }
    PGconn* const c_;
    const std::string pid_;
    std::thread fio_;
    std::atomic<bool> parar_{false};
    std::map<long long, Escrita> transacoes_;
    long long amostras_ = 0;
};

// Whether note `nota` is closed as the note list tells it ("FECHADA").
bool Fechada(PGconn* cru, long long nota) {
    PGresult* r = PQexec(cru, ("SELECT 1 FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = " + std::to_string(nota) +
                               " AND (data_baixa_divergencia IS NOT NULL OR situacao NOT IN ('A', 'C', 'R', 'D', 'V'))")
                                  .c_str());
    const bool sim = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1;
    PQclear(r);
    return sim;
}

bool SucessoMostrado(const platform::ui::DialogScript& script) {
    return std::any_of(script.shown.begin(), script.shown.end(),
                       [](const platform::ui::DialogRecord& d) { return d.text.contains(QStringLiteral("Dados Importados com sucesso")); });
}

// The third generation's clerk saves an NF-e of 500 items, each round a document of its own (the
// note's closing refuses a number stored already): ms and statements of the save, the bare
// writing of the same rows, and how long the save holds its locks. The ratio to the bare writing.
double NFe500(bench::Biblioteca& lib, PGconn* cru, const std::string& ufEmpresa) {
    const Geracao& g = kGeracoes[1];
    const int n = 500, vezes = 5;
    auto& db = lib.db();
    Travas travas(lib.dsn(), PQbackendPID(lib.conn));
    long long comandos = 0;
    Clock::duration gravacao{}, pura{};
    double maisLonga = 0, soma = 0;
    int escritoras = 0;
    long long amostras = 0;
    // The first rounds timed alone; the last as many with the sampler beside them.
    for (int v = 0; v < 2 * vezes; ++v) {
        const bool amostrando = v >= vezes;
        fakes::NFe400 nfe;
        nfe.numero = QString::number(5361 + v);
        nfe.chave = fakes::ChaveNFe400(5361 + v);
        nfe.itens = n;
        for (int i = 3; i <= n; i += 3) nfe.stRetido.push_back(i);
        nfe.dups = {{QStringLiteral("001"), QStringLiteral("2027-03-10"), QStringLiteral("400.00")},
                    {QStringLiteral("002"), QStringLiteral("2027-01-10"), QStringLiteral("300.00")},
                    {QStringLiteral("003"), QStringLiteral("2027-02-10"), QStringLiteral("300.00")}};
        // Confirmed at the authority already: none is asked.
        bench::mustRun(cru, "INSERT INTO velmo_nfe.historico_manifesto (chave_acesso, data_evento, evento) VALUES ('" + nfe.chave.toStdString() +
                                "', velmo.sysdate(), '1')",
                       kQuem);
        lib.script.Expect("MessageDlg", QStringLiteral("Foi localizado um título de adiantamento"), int(platform::ui::mrYes));
        auto* t = g.cria();
        t->CodigoEmpresa = 1;
        t->UfEmpresa = QString::fromStdString(ufEmpresa);
        t->nEspecie = QStringLiteral("NFE");
        t->XMLDocument1.XML = fakes::DocumentoNFe400(nfe);
        t->ExecutaWS(t->nEspecie);
        t->FormShow(t);
        t->edt_Data->TypeText(g.entrada.toString(QStringLiteral("dd/MM/yyyy")));
        t->edt_CategoriaEntrada->setText(QString::fromLatin1(g.categoria));
        t->edt_CategoriaEntradaExit(t->edt_CategoriaEntrada);
        lib.script.shown.clear();
        const long long antes = db.log().count();
        if (amostrando) travas.comeca();
        const auto t0 = Clock::now();
        t->B_Grava->Press();
        const auto t1 = Clock::now();
        if (amostrando) {
            travas.para();
            maisLonga = std::max(maisLonga, travas.maisLonga());
            soma += travas.soma();
            escritoras = std::max(escritoras, travas.escritoras());
            amostras += travas.amostras();
        } else {
            gravacao += t1 - t0;
            comandos += db.log().count() - antes;
        }
        const qint64 nota = t->NotaGravada();
        t->Free();
        // The save ends with the note closed and its success told (then the note shown); anything
        // else is no figure.
        if (nota == 0 || !SucessoMostrado(lib.script) || !Fechada(cru, nota)) {
            std::printf("(the 500-item save %s: %s)\n", nota ? "did not close its note" : "wrote no note",
                        lib.script.shown.empty() ? "" : lib.script.shown.back().text.toUtf8().constData());
            std::exit(1);
        }
        if (!amostrando) {
            const std::string escrita = bench::EscritaCruaDaNota(cru, nota) + EscritaCruaDosTitulos(nota) + kEscritaCruaDoFechamento;
            const auto t2 = Clock::now();
            bench::mustRun(cru, "BEGIN;" + escrita + ";COMMIT;", kQuem);
            pura += Clock::now() - t2;
        }
        // The advance is open again for the next round.
        bench::mustRun(cru, "UPDATE velmo_fin.titulo_pagar SET sequencial_nota_entrada = NULL WHERE id_titulo_pagar = " + std::to_string(g.adiantamento) +
                                ";DELETE FROM velmo_mat.vencimentos_nota WHERE sequencial_titulo_pagar = " + std::to_string(g.adiantamento),
                       kQuem);
    }
    const double nosso = std::chrono::duration<double, std::milli>(gravacao).count() / vezes;
    const double puro = std::chrono::duration<double, std::milli>(pura).count() / vezes;
    std::printf("%s V3 NF-e of %d items, closed: the save %.1f ms (%.0f statements, %.2f per item), the bare writing %.1f ms (%.2fx); "
                "locks held %.1f ms at most by one transaction, %.1f ms over its %d writing transactions (%.0f samples per save)\n",
                kQuem, n, nosso, double(comandos) / vezes, double(comandos) / vezes / n, puro, nosso / puro, maisLonga, soma / vezes, escritoras,
                double(amostras) / vezes);
    return nosso / puro;
}

// A freight service category relating its documents, its freight charged to its own account and
// cost object; the CT-e's parameter and nature; supplier 9471 as a carrier whose plan pays in two
// instalments; and the company's authorised outgoing NF-e the CT-e carries.
const char kCTeFrete[] =
    "INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES (5360, 1, 5360, 'FRETES (BENCH)');"
    "INSERT INTO velmo_ger.empenho (codigo_empenho, descricao, codigo_conta_contabil) VALUES (5360, 'FRETES (BENCH)', 5360);"
    "INSERT INTO velmo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (5360, 'LOGISTICA (BENCH)');"
    "INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, ativa, servicos, relacionar_documentos, frete, "
    "empenho_frete, objeto_custo_frete, obter_conta_doc_referenciado) VALUES (5360, 'FRETE (BENCH)', 1, 1, 1, 1, 5360, 5360, 0);"
    "INSERT INTO velmo_mat.parametro_import_xml_cte (sequencial_categoria_entrada, material_descricao_de, codigo_material, unidade_medida, "
    "cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES "
    "(5360, 'Frete', 4874, 'UN', '090', 12, '03', 0, '70', 1.65, 7.6);"
    "INSERT INTO velmo_mat.estoque (codigo_material, codigo_almoxarifado) VALUES ('4874', 2501) ON CONFLICT DO NOTHING;"
    "INSERT INTO velmo_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, codigo_natureza_operacao_para) "
    "VALUES (5360, '6353', '1353');"
    "INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, id_transp_parametros_regras, "
    "criterio_aprovacao_parcelas) SELECT 5360, 'Campos Gerais Transportes', f.id_entidade, 5360, 'S' FROM velmo_mat.fornecedor f "
    "WHERE f.codigo_fornecedor = 9471 AND NOT EXISTS (SELECT 1 FROM velmo_ven.transportadora t WHERE t.id_entidade = f.id_entidade);"
    "UPDATE velmo_ven.transportadora t SET id_transp_parametros_regras = 5360, criterio_aprovacao_parcelas = 'S' FROM velmo_mat.fornecedor f "
    "WHERE f.codigo_fornecedor = 9471 AND t.id_entidade = f.id_entidade;"
    "INSERT INTO velmo_ven.transp_parametros_parcelas (id_transp_parametros_regras, numero, percentual, dias_vencimento) "
    "VALUES (5360, 1, 50, 30), (5360, 2, 50, 60);"
    "UPDATE velmo.config_velmo SET utiliza_fechamento_fin_frete = 1;"
    "INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, situacao, codigo_empresa, chave_acesso, tipo_documento, sequencial_nota) VALUES "
    "(5360, 'A', 1, '35261244555666000199550020000053601000053608', 1, 5360);"
    "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie, especie, valor_total, situacao, "
    "data_emissao) VALUES (5360, 5360, 1, 5360, '2', 'NFE', 321.00, 'I', TIMESTAMP '2026-12-10 00:00:00');"
    "ANALYZE;";

// The bare writing of what the unattended entry wrote for note `nota`: its row (with its XML, as
// its closing left it), its items, titles (their triggers writing the due dates and cost split as
// for the entry's), distribution lines, related documents and the tax lines its closing made,
// in one transaction.
std::string EscritaCruaDoCTe(PGconn* cru, long long nota) {
    const std::string chave = std::to_string(nota), daNota = "sequencial_nota_entrada = " + chave;
    const std::string nova = "currval('velmo_mat.sq_nota_entrada')";
    return EscritaCruaDasLinhas(cru, "velmo_mat.nota_entrada", daNota,
                                {{"sequencial_nota_entrada", "nextval('velmo_mat.sq_nota_entrada')"}, {"situacao", "'C'"}}) +
           EscritaCruaDasLinhas(cru, "velmo_mat.item_entrada", daNota,
                                {{"sequencial_item_entrada", "nextval('velmo_mat.sq_item_entrada')"}, {"sequencial_nota_entrada", nova}}) +
           EscritaCruaDasLinhas(cru, "velmo_fin.titulo_pagar", daNota,
                                {{"id_titulo_pagar", "nextval('velmo_fin.sq_titulo_pagar')"}, {"sequencial_nota_entrada", nova}}) +
           EscritaCruaDasLinhas(cru, "velmo_mat.objeto_custo_item_entrada", daNota,
                                {{"id_objeto_custo_item_entrada", "nextval('velmo_mat.sq_objeto_custo_item_entrada')"},
                                 {"sequencial_nota_entrada", nova}, {"sequencial_item_entrada", "currval('velmo_mat.sq_item_entrada')"}}) +
           EscritaCruaDasLinhas(cru, "velmo_mat.nota_entrada_documentos", daNota,
                                {{"id_nota_entrada_documentos", "nextval('velmo_mat.sq_nota_entrada_documentos')"}, {"sequencial_nota_entrada", nova}}) +
           EscritaCruaDasLinhas(cru, "velmo_fis.tributacao_entrada", daNota,
                                {{"id_tributacao_entrada", "nextval('velmo_fis.sq_tributacao_entrada')"}, {"sequencial_nota_entrada", nova}});
}

// The sizes of the run (a profile may ask for one of its own).
std::vector<int> kTamanhosCTe = {10, 1000};

// The freight entry's CT-e entered unattended, 10 and then 1,000 CT-e of their own, each size one
// run as the freight entry's loop makes it; the ratio to the bare writing at 1,000.
double CTeSemUsuario(bench::Biblioteca& lib, PGconn* cru, const std::string& ufEmpresa) {
    auto& db = lib.db();
    // The parameter's situations map the freight, not the entry-tax rules.
    // The note's closing after the save finds it among the notes the clerk sees.
    bench::mustRun(cru, std::string(kCTeFrete) + "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL", kQuem);
    double razao = 0;
    int numero = 5360000;
    for (int n : kTamanhosCTe) {
        long long comandos = 0;
        Clock::duration entrada{}, pura{};
        // One run of the documents, as the freight entry's loop makes it; its end (the screens it
        // kept freed) is counted with them.
        std::optional<velmo::LoteImportacaoXML> lote(std::in_place);
        for (int v = 0; v < n; ++v, ++numero) {
            fakes::CTeFornecedor c;
            c.numero = QString::number(numero);
            c.chave = fakes::ChaveCTe400(numero);
            c.chavesNFe = {QStringLiteral("35261244555666000199550020000053601000053608")};
            c.componentes = {{QStringLiteral("FRETE PESO"), QStringLiteral("800.00")}, {QStringLiteral("PEDAGIO"), QStringLiteral("50.00")}};
            velmo::telas::ImportaXmlCTe pedido;
            pedido.codigoEmpresa = 1;
            pedido.ufEmpresa = QString::fromStdString(ufEmpresa);
            pedido.chaveAcesso = c.chave;
            pedido.especie = QStringLiteral("CTE");
            pedido.xml = QString::fromUtf8(fakes::DocumentoCTeFornecedor(c));
            pedido.dataEmissao = QDate(2026, 12, 15);
            pedido.dataEntrada = QDate(2026, 12, 16);
            pedido.categoriaEntrada = 5360;
            QString falha;
            const long long antes = db.log().count();
            const auto t0 = Clock::now();
            try {
                velmo::ImportaCTeSemUsuario(nullptr, QStringLiteral("4.00"), pedido,
                                            [&falha](QObject*, const std::exception& e) { falha = QString::fromUtf8(e.what()); });
            } catch (const std::exception& e) {
                falha = QString::fromUtf8(e.what());
            }
            entrada += Clock::now() - t0;
            comandos += db.log().count() - antes;
            if (!falha.isEmpty()) {
                std::printf("(the unattended entry of CT-e %d failed: %s)\n", numero, falha.toUtf8().constData());
                std::exit(1);
            }
            PGresult* r = PQexec(cru, ("SELECT sequencial_nota_entrada FROM velmo_mat.nota_entrada WHERE situacao <> 'C' AND chave_acesso = '" +
                                       c.chave.toStdString() + "'")
                                          .c_str());
            const long long nota = PQntuples(r) == 1 ? std::stoll(PQgetvalue(r, 0, 0)) : 0;
            PQclear(r);
            if (!nota) {
                std::printf("(the unattended entry of CT-e %d wrote no note)\n", numero);
                std::exit(1);
            }
            const std::string escrita = EscritaCruaDoCTe(cru, nota);
            const auto t1 = Clock::now();
            bench::mustRun(cru, "BEGIN;" + escrita + "COMMIT;", kQuem);
            pura += Clock::now() - t1;
        }
        const auto fim = Clock::now();
        lote.reset();
        entrada += Clock::now() - fim;
        const double nosso = std::chrono::duration<double, std::milli>(entrada).count() / n;
        const double puro = std::chrono::duration<double, std::milli>(pura).count() / n;
        std::printf("%s CT-e unattended, %d documents: %.3f ms per CT-e (%.1f statements per CT-e), the bare writing of its rows %.3f ms per CT-e "
                    "(%.2fx)\n",
                    kQuem, n, nosso, double(comandos) / n, puro, nosso / puro);
        razao = nosso / puro;
    }
    return razao;
}

// A generation's save at 10 and 990 items beside the bare writing, each round a document of its
// own; the ratio at 990.
double Gravacao(bench::Biblioteca& lib, PGconn* cru, const std::string& ufEmpresa, const Geracao& g) {
    auto& db = lib.db();
    // Only the third generation closes its note, its confirmation at the authority made already.
    const bool fecha = std::string(g.nome).rfind("V3", 0) == 0;
    int numero = 5520000;
    double razao = 0;
    bench::mustRun(cru, std::string("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = ") + (g.automatico ? "DATE '2026-01-01'" : "NULL"),
                   kQuem);
    {
        // The whole save and the bare writing at each size, for the cost of one more item.
        std::vector<std::pair<double, double>> medidas;
        for (int n : {10, 990}) {
            const int vezes = n > 100 ? 5 : 30;
            long long comandos = 0;
            Clock::duration gravacao{}, pura{};
            for (int v = 0; v < vezes; ++v, ++numero) {
                const QByteArray xml = g.documento(n, numero);
                if (fecha)
                    bench::mustRun(cru, "INSERT INTO velmo_nfe.historico_manifesto (chave_acesso, data_evento, evento) VALUES ('" +
                                            fakes::ChaveNFe400(numero).toStdString() + "', velmo.sysdate(), '1')",
                                   kQuem);
                if (g.adiantamento)
                    lib.script.Expect("MessageDlg", QStringLiteral("Foi localizado um título de adiantamento"), int(platform::ui::mrYes));
                auto* t = g.cria();
                t->CodigoEmpresa = 1;
                t->UfEmpresa = QString::fromStdString(ufEmpresa);
                t->nEspecie = QStringLiteral("NFE");
                t->XMLDocument1.XML = xml;
                t->ExecutaWS(t->nEspecie);
                t->FormShow(t);
                t->edt_Data->TypeText(g.entrada.toString(QStringLiteral("dd/MM/yyyy")));
                t->edt_CategoriaEntrada->setText(QString::fromLatin1(g.categoria));
                t->edt_CategoriaEntradaExit(t->edt_CategoriaEntrada);
                lib.script.shown.clear();
                const long long antes = db.log().count();
                const auto t0 = Clock::now();
                t->B_Grava->Press();
                gravacao += Clock::now() - t0;
                comandos += db.log().count() - antes;
                const qint64 nota = t->NotaGravada();
                t->Free();
                // A round counts only when its note was saved (the third generation's closed) and its
                // success told.
                if (nota == 0 || !SucessoMostrado(lib.script) || (fecha && !Fechada(cru, nota))) {
                    std::printf("(the %s save of %d items %s: %s)\n", g.nome, n, nota ? "did not close its note" : "wrote no note",
                                lib.script.shown.empty() ? "" : lib.script.shown.back().text.toUtf8().constData());
                    std::exit(1);
                }
                // The bare side writes the same rows again, then both notes are cancelled for the next round.
                const std::string chave = std::to_string(nota);
                const std::string escrita =
                    bench::EscritaCruaDaNota(cru, nota) + EscritaCruaDosTitulos(nota) + (fecha ? kEscritaCruaDoFechamento : "");
                const auto t1 = Clock::now();
                bench::mustRun(cru, "BEGIN;" + escrita + ";COMMIT;", kQuem);
                pura += Clock::now() - t1;
                bench::mustRun(cru, "UPDATE velmo_mat.nota_entrada SET situacao = 'C' WHERE sequencial_nota_entrada >= " + chave, kQuem);
                // The advance is open again for the next round.
                if (g.adiantamento)
                    bench::mustRun(cru, "UPDATE velmo_fin.titulo_pagar SET sequencial_nota_entrada = NULL WHERE id_titulo_pagar = " +
                                            std::to_string(g.adiantamento) + ";DELETE FROM velmo_mat.vencimentos_nota WHERE sequencial_titulo_pagar = " +
                                            std::to_string(g.adiantamento),
                                   kQuem);
            }
            const double nosso = std::chrono::duration<double, std::milli>(gravacao).count() / vezes;
            const double puro = std::chrono::duration<double, std::milli>(pura).count() / vezes;
            std::printf("%s %s: NF-e items %d: the save %.4f ms per item (%.2f statements per item), the bare writing %.4f ms per item (%.2fx)\n",
                        kQuem, g.nome, n, nosso / n, double(comandos) / vezes / n, puro / n, nosso / puro);
            if (n > 100) razao = nosso / puro;
            medidas.emplace_back(nosso, puro);
        }
        // What a save costs whatever its size (the note list and the note screen it opens) drops out.
        std::printf("%s %s: one more item: the save %.4f ms, the bare writing %.4f ms\n", kQuem, g.nome, (medidas[1].first - medidas[0].first) / 980,
                    (medidas[1].second - medidas[0].second) / 980);
    }
    return razao;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // Each row on a database of its own fresh from the fixture: no row's path or figure depends on
    // what the rows before it saved, closed or learned.
    const auto linha = [](const std::function<double(bench::Biblioteca&, PGconn*, const std::string&)>& corpo) {
        bench::BibliotecaCompleta lib("velmo_bench_gravacao", kQuem, kFixture, 1);
        PGconn* cru = bench::connect(lib.dsn(), kQuem);
        std::string ufEmpresa;
        PGresult* r = PQexec(cru, "SELECT uf FROM velmo_fis.empresa WHERE codigo_empresa = 1");
        if (PQntuples(r) > 0) ufEmpresa = PQgetvalue(r, 0, 0);
        PQclear(r);
        const double razao = corpo(lib, cru, ufEmpresa);
        PQfinish(cru);
        return razao;
    };
    // `cte [N]`: the unattended CT-e row alone (N CT-e), for a profile.
    if (argc > 1 && std::string(argv[1]) == "cte") {
        if (argc > 2) kTamanhosCTe = {std::atoi(argv[2])};
        std::printf("ratio %.2f (ours/bare writing of the CT-e's rows)\n", linha(CTeSemUsuario));
        return 0;
    }
    double pior = 0;
    for (const Geracao& g : kGeracoes)
        pior = std::max(pior, linha([&g](bench::Biblioteca& lib, PGconn* cru, const std::string& uf) { return Gravacao(lib, cru, uf, g); }));
    const double nfe500 = linha(NFe500);
    const double cte = linha(CTeSemUsuario);
    std::printf("%s: 500-item V3 save %.2fx, CT-e unattended at 1,000 %.2fx\n", kQuem, nfe500, cte);
    std::printf("ratio %.2f (ours/bare writing: the header, one multi-row insert of the same item rows and the titles; 990 items, the worse generation)\n", pior);
    return 0;
}

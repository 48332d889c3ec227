// The save of the second- and third-generation import screens: an NF-e of 10 and of 990 items
// (the most its layouts allow; the third generation's also with every item's ICMS ST, and under
// the automatic entry taxes) mapped by the category to as many materials, saved by "&Importar"
// as the clerk does (checks, header, merged items with their taxes, commit, the note opened; the
// third generation also closes the note, its confirmation at the authority already made, and its
// NF-e has every third item's ICMS ST withheld, three instalments out of due-date order and the
// supplier's advance taken when asked), in ms per item
// beside the bare writing of the same rows: one transaction holding the header's insert and one
// multi-row insert of the very item rows the save wrote, their values sent as text, one insert of
// the note's new titles as the save wrote them and the advance's link. And the
// statements per item, and the cost of one more item (the save's fixed closing steps, the note
// list and the note screen it opens, drop out). Needs the test cluster (scripts/pg start test)
// and its template database. Goal: at most 3x the bare writing, and the statements of a save the
// same for 10 and 990 items.

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "ImportacaoV2Bench.h"
#include <functional>

#include "fixtures/DocumentosFornecedor.h"
#include "fixtures/DocumentosFornecedorV3.h"
#include "frame/NumEdit.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "import_save";

// Supplier 9471's materials; the third generation maps by what its category learned (no automatic
// entry taxes), its NF-e is confirmed already (no authority is asked), and the benchmark's user
// may write the company's default species of titles.
const std::string kFixture = bench::MateriaisDoFornecedor("BS", false) +
    "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL;"
    "INSERT INTO velmo_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario) "
    "SELECT p.sequencial_especie_default, upper(session_user) FROM velmo_mat.parametro_materiais p WHERE p.codigo_empresa = 1 "
    "ON CONFLICT DO NOTHING;"
    "INSERT INTO velmo_nfe.historico_manifesto (chave_acesso, data_evento, evento) "
    "VALUES ('41261211222333000181550010000012341000012346', velmo.sysdate(), '1');"
    // Items whose ST the supplier withheld enter as ICMS 060.
    "INSERT INTO velmo_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para) "
    "VALUES (4870, '010', '060');"
    "ANALYZE;";

// A generation: its screen, its document of n items, the entry date and category the clerk types.
struct Geracao {
    const char* nome;
    std::function<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo*()> cria;
    std::function<QByteArray(int)> documento;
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

const Geracao kGeracoes[] = {
    {"V2", [] { return platform::ui::Form::Create<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(nullptr); },
     [](int n) {
         fakes::NFe310 nfe;
         nfe.itens = n;
         return fakes::DocumentoNFe(nfe);
     },
     QDate(2015, 3, 12), "4210"},
    {"V3", [] { return platform::ui::Form::Create<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr); },
     [](int n) {
         fakes::NFe400 nfe;
         nfe.chave = QStringLiteral("41261211222333000181550010000012341000012346");
         nfe.itens = n;
         for (int i = 3; i <= n; i += 3) nfe.stRetido.push_back(i);
         nfe.dups = {{QStringLiteral("001"), QStringLiteral("2027-03-10"), QStringLiteral("400.00")},
                     {QStringLiteral("002"), QStringLiteral("2027-01-10"), QStringLiteral("300.00")},
                     {QStringLiteral("003"), QStringLiteral("2027-02-10"), QStringLiteral("300.00")}};
         return fakes::DocumentoNFe400(nfe);
     },
     QDate(2026, 12, 16), "4870", 4520},
    // Every item with its ST withheld: the merged rows carry its base, rate, value and format.
    {"V3 ST", [] { return platform::ui::Form::Create<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr); },
     [](int n) {
         fakes::NFe400 nfe;
         nfe.chave = QStringLiteral("41261211222333000181550010000012341000012346");
         nfe.itens = n;
         for (int i = 0; i < n; ++i)
             nfe.icms << QStringLiteral("<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>100.00</vBC><pICMS>12.00</pICMS>"
                                        "<vICMS>12.00</vICMS><modBCST>4</modBCST><vBCST>100.00</vBCST><pICMSST>18.00</pICMSST>"
                                        "<vICMSST>5.00</vICMSST></ICMS10>");
         return fakes::DocumentoNFe400(nfe);
     },
     QDate(2026, 12, 16), "4870"},
    {"V3 automatic", [] { return platform::ui::Form::Create<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(nullptr); },
     [](int n) {
         fakes::NFe400 nfe;
         nfe.chave = QStringLiteral("41261211222333000181550010000012341000012346");
         nfe.itens = n;
         return fakes::DocumentoNFe400(nfe);
     },
     QDate(2026, 12, 16), "4870", 4520, true},
};


}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_gravacao", kQuem, kFixture, 1);
    auto& db = lib.db();
    PGconn* cru = bench::connect(lib.dsn(), kQuem);
    double pior = 0;
    std::string ufEmpresa;
    {
        PGresult* r = PQexec(cru, "SELECT uf FROM velmo_fis.empresa WHERE codigo_empresa = 1");
        if (PQntuples(r) > 0) ufEmpresa = PQgetvalue(r, 0, 0);
        PQclear(r);
    }
    for (const Geracao& g : kGeracoes) {
        bench::mustRun(cru, std::string("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = ") +
                                (g.automatico ? "DATE '2026-01-01'" : "NULL"), kQuem);
        // The whole save and the bare writing at each size, for the cost of one more item.
        std::vector<std::pair<double, double>> medidas;
        for (int n : {10, 990}) {
            const QByteArray xml = g.documento(n);
            const int vezes = n > 100 ? 5 : 30;
            long long comandos = 0;
            Clock::duration gravacao{}, pura{};
            for (int v = 0; v < vezes; ++v) {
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
                const long long antes = db.log().count();
                const auto t0 = Clock::now();
                t->B_Grava->Press();
                gravacao += Clock::now() - t0;
                comandos += db.log().count() - antes;
                const qint64 nota = t->NotaGravada();
                t->Free();
                if (nota == 0) {
                    std::printf("(the save wrote no note)\n");
                    return 1;
                }
                // The bare side writes the same rows again, then both notes are cancelled for the next round.
                const std::string chave = std::to_string(nota);
                const std::string escrita = bench::EscritaCruaDaNota(cru, nota) + EscritaCruaDosTitulos(nota);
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
            if (n > 100) pior = std::max(pior, nosso / puro);
            medidas.emplace_back(nosso, puro);
        }
        // What a save costs whatever its size (the note list and the note screen it opens) drops out.
        std::printf("%s %s: one more item: the save %.4f ms, the bare writing %.4f ms\n", kQuem, g.nome, (medidas[1].first - medidas[0].first) / 980,
                    (medidas[1].second - medidas[0].second) / 980);
    }
    PQfinish(cru);
    std::printf("ratio %.2f (ours/bare writing: the header, one multi-row insert of the same item rows and the titles; 990 items, the worse generation)\n", pior);
    return 0;
}

// The first-generation import screen on an NF-e 2.00 of 10 and of 990 items (the most the layout
// allows) mapped by the category to as many materials: loaded as the XML import dialog opens it
// (document read and checked, shown, category left: the mapping pass) and saved by "&Importar", in
// ms per item, beside the second generation on an NF-e 3.10 of the same items, and beside the bare
// writing of the first generation's rows: one transaction with the header's insert, one multi-row
// insert of the very item rows the save wrote (values sent as text) and the note's tax lines made
// from them. Needs the test cluster (scripts/pg start test) and its template database.
// Goal: the save at most 3x the bare writing, and the ms per item flat from 10 to 990 items.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "ImportacaoV2Bench.h"
#include "fixtures/DocumentosFornecedor.h"
#include "fixtures/DocumentosFornecedorV1.h"
#include "frame/NumEdit.h"
#include "frame/U_Telas.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "import_v1";

// Supplier 9471's codes "AB-1" ... "AB-990" are the materials "BV1" ... "BV990" (KG, kept at 2501).
const std::string kFixture = "UPDATE velmo_mat.fornecedor SET cgc = '11222333000181' WHERE codigo_fornecedor = 9471;" +
                              bench::MateriaisDoFornecedor("BV", false);


struct Medida {
    double carga = 0, gravacao = 0;
    qint64 nota = 0;
};

// One document through a screen of the generation: opened as the dialog opens it, the entry date
// and category given, saved.
template <class Tela>
Medida importa(const QByteArray& xml) {
    Medida m;
    const auto t0 = Clock::now();
    auto* t = platform::ui::Form::Create<Tela>(nullptr);
    velmo::telas::ImportaXmlDocumento pedido;
    pedido.codigoEmpresa = 1;
    pedido.especie = QStringLiteral("NFE");
    pedido.xml = QString::fromUtf8(xml);
    t->ImportaDocumento(pedido);
    t->codigo_fornecedor = 9471;
    t->FormShow(t);
    t->edt_Data->SetDate(QDate(2012, 3, 12));
    t->edt_CategoriaEntrada->setText(QStringLiteral("4210"));
    t->edt_CategoriaEntradaExit(t->edt_CategoriaEntrada);
    const auto t1 = Clock::now();
    t->B_Grava->Press();
    const auto t2 = Clock::now();
    m.nota = t->NotaGravada();
    t->Free();
    m.carga = std::chrono::duration<double, std::milli>(t1 - t0).count();
    m.gravacao = std::chrono::duration<double, std::milli>(t2 - t1).count();
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_importacao_v1", kQuem, kFixture, 1);
    PGconn* cru = bench::connect(lib.dsn(), kQuem);
    double pior = 0;
    for (int n : {10, 990}) {
        fakes::NFe200 v1;
        v1.itens.clear();
        for (int i = 1; i <= n; ++i) {
            fakes::ItemNFe200 it;
            it.codigo = QStringLiteral("AB-%1").arg(i);
            v1.itens.push_back(it);
        }
        v1.dups.clear();
        const QByteArray xmlV1 = fakes::DocumentoNFe200(v1);
        fakes::NFe310 v2;
        v2.itens = n;
        v2.dups.clear();
        const QByteArray xmlV2 = fakes::DocumentoNFe(v2);
        const int vezes = n > 100 ? 3 : 20;
        Medida soma1, soma2;
        double pura = 0;
        for (int v = 0; v < vezes; ++v) {
            const Medida m1 = importa<purchase::TF_Nota_Entrada_DE_PARA_Produtos>(xmlV1);
            if (m1.nota == 0) {
                std::printf("(the first generation wrote no note)\n");
                return 1;
            }
            const std::string chave = std::to_string(m1.nota);
            // One item row per material: a save that merged them would be timed on less work.
            PGresult* r = PQexec(cru, ("SELECT count(*) FROM velmo_mat.item_entrada WHERE sequencial_nota_entrada = " + chave).c_str());
            const int linhas = PQresultStatus(r) == PGRES_TUPLES_OK ? std::atoi(PQgetvalue(r, 0, 0)) : -1;
            PQclear(r);
            if (linhas != n) {
                std::printf("(the first generation wrote %d item rows for %d materials)\n", linhas, n);
                return 1;
            }
            // The bare side writes the same rows again and makes their tax lines.
            const std::string escrita = bench::EscritaCruaDaNota(cru, m1.nota);
            const auto t1 = Clock::now();
            bench::mustRun(cru,
                           "BEGIN;" + escrita +
                               ";CALL velmo_mat.pkg_tributacao_entrada__gera_tributacao_item(currval('velmo_mat.sq_nota_entrada'));COMMIT;",
                           kQuem);
            pura += std::chrono::duration<double, std::milli>(Clock::now() - t1).count();
            bench::mustRun(cru, "UPDATE velmo_mat.nota_entrada SET situacao = 'C' WHERE sequencial_nota_entrada >= " + chave, kQuem);
            const Medida m2 = importa<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(xmlV2);
            bench::mustRun(cru, "UPDATE velmo_mat.nota_entrada SET situacao = 'C' WHERE situacao <> 'C' AND importada = 1", kQuem);
            soma1.carga += m1.carga;
            soma1.gravacao += m1.gravacao;
            soma2.carga += m2.carga;
            soma2.gravacao += m2.gravacao;
        }
        const double porItem = 1.0 / (vezes * n);
        std::printf("%s: NF-e items %d: first generation: loading %.4f ms, save %.4f ms per item; second generation: loading %.4f ms, "
                    "save %.4f ms per item; bare writing %.4f ms per item (save %.2fx)\n",
                    kQuem, n, soma1.carga * porItem, soma1.gravacao * porItem, soma2.carga * porItem, soma2.gravacao * porItem, pura * porItem,
                    soma1.gravacao / pura);
        if (n > 100) pior = std::max(pior, soma1.gravacao / pura);
    }
    PQfinish(cru);
    std::printf("ratio %.2f (ours/bare writing: the header, one multi-row insert of the same item rows and their tax lines; 990 items)\n", pior);
    return 0;
}

// The mapping pass of the second-generation import screen: leaving the entry category of an NF-e
// of 10 and of 990 items (the most its layout allows), every item's supplier code learned for a
// material that arrives in boxes, in ms per item beside the bare reading of the same rows: the
// item list walked and each item's texts (product and taxes) kept as a row of texts, the category's learned rows and the items'
// materials read by one statement each on a raw connection, the rows kept in a plain map. And the
// statements of one pass. Needs the test cluster (scripts/pg start test) and its template
// database. Goal: the statements of a pass the same for 10 and for 990 items.

#include <pugixml.hpp>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "ImportacaoV2Bench.h"
#include "fixtures/DocumentosFornecedor.h"
#include "frame/NumEdit.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "mapping_pass";

// The bare side: the items walked, their texts read, the learned rows and the materials read once.
double bare(bench::Bare& b, const QByteArray& xml, int vezes) {
    const auto t0 = Clock::now();
    std::size_t soma = 0;
    for (int v = 0; v < vezes; ++v) {
        std::map<std::string, std::string> aprendidos;
        PGresult* r = b.query("aprendidos", {{"SEQUENCIAL_CATEGORIA_ENTRADA", "4210"}});
        for (int i = 0; i < PQntuples(r); ++i) aprendidos.emplace(std::string(PQgetvalue(r, i, 0)) + PQgetvalue(r, i, 1), PQgetvalue(r, i, 2));
        PQclear(r);
        pugi::xml_document d;
        d.load_buffer(xml.constData(), size_t(xml.size()));
        pugi::xml_node inf = d.document_element().child("NFe").child("infNFe");
        std::string codigos = "{";
        // Every text of the item, its product's and its taxes', kept as one row of texts.
        std::vector<std::vector<std::string>> linhas;
        for (pugi::xml_node det = inf.child("det"); det; det = det.next_sibling("det")) {
            std::vector<std::string>& linha = linhas.emplace_back();
            for (pugi::xml_node f = det.child("prod").first_child(); f; f = f.next_sibling()) linha.emplace_back(f.child_value());
            for (pugi::xml_node imposto = det.child("imposto").first_child(); imposto; imposto = imposto.next_sibling())
                for (pugi::xml_node grupo = imposto.first_child(); grupo; grupo = grupo.next_sibling())
                    for (pugi::xml_node f = grupo.first_child(); f; f = f.next_sibling()) linha.emplace_back(f.child_value());
            codigos += std::string(codigos.size() > 1 ? "," : "") + '"' + det.child("prod").child_value("cProd") + '"';
        }
        codigos += '}';
        for (const auto& l : linhas) soma += l.size();
        std::map<std::string, std::string> materiais;
        r = b.query("materiais", {{"CODIGO_FORNECEDOR", "9471"}, {"CODIGOS", codigos}});
        for (int i = 0; i < PQntuples(r); ++i) materiais.emplace(PQgetvalue(r, i, 0), PQgetvalue(r, i, 1));
        PQclear(r);
        soma += aprendidos.size() + materiais.size();
    }
    if (soma == 0) std::printf("(nothing read)\n");
    return bench::seconds(t0, Clock::now()) * 1000 / vezes;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_mapeamento", kQuem, bench::MateriaisDoFornecedor("BM", true), 1);
    auto& db = lib.db();
    PGconn* cru = bench::connect(lib.dsn(), kQuem);
    bench::Bare b(cru, kQuem);
    b.prepare("aprendidos", purchase::Q_AprendidosCategoria_SQL);
    b.prepare("materiais", purchase::Q_MaterialFornecedorXML_SQL);
    double pior = 0;
    for (int n : {10, 990}) {
        fakes::NFe310 nfe;
        nfe.itens = n;
        const QByteArray xml = fakes::DocumentoNFe(nfe);
        const int vezes = n > 100 ? 5 : 50;
        long long comandos = 0;
        Clock::duration passe{};
        for (int v = 0; v < vezes; ++v) {
            auto* t = bench::TelaImportacaoV2(xml);
            const long long antes = db.log().count();
            const auto t0 = Clock::now();
            t->edt_CategoriaEntradaExit(t->edt_CategoriaEntrada);
            passe += Clock::now() - t0;
            comandos += db.log().count() - antes;
            if (t->RxMemoryData->RecordCount() != n) std::printf("(%d rows built of %d)\n", t->RxMemoryData->RecordCount(), n);
            t->Free();
        }
        const double nosso = std::chrono::duration<double, std::milli>(passe).count() / vezes;
        const double puro = bare(b, xml, vezes * 4);
        std::printf("%s: NF-e items %d: the pass %.4f ms per item (%.1f statements a pass), a bare reading %.4f ms per item (%.2fx)\n", kQuem,
                    n, nosso / n, double(comandos) / vezes, puro / n, nosso / puro);
        if (n > 100) pior = std::max(pior, nosso / puro);
    }
    PQfinish(cru);
    std::printf("ratio %.2f (ours/bare reading: items walked, learned rows and materials read once; 990 items)\n", pior);
    return 0;
}

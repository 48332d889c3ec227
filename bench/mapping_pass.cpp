// The mapping pass of the second-generation import screen: leaving the entry category of an NF-e
// of 10 and of 990 items (the most its layout allows), every item's supplier code learned for a
// material that arrives in boxes, in ms per item beside the bare pass (MapeamentoNu.h): the very
// statements the pass sent (the category, its learned rows, the supplier's materials, the
// materials, the checks of the learned codes) sent again on a raw connection, and each item's
// row built from the document and the rows read, its figures parsed and its codes and material
// looked up. And the statements of one pass. Needs the test cluster (scripts/pg start test) and
// its template database. Goal: at most 3x the bare pass, flat from 10 to 990 items, and the
// statements of a pass the same for 10 and for 990 items.

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <map>
#include <string>
#include <vector>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "ImportacaoV2Bench.h"
#include "MapeamentoNu.h"
#include "Reenvio.h"
#include "fixtures/DocumentosFornecedor.h"
#include "frame/NumEdit.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "mapping_pass";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_mapeamento", kQuem, bench::MateriaisDoFornecedor("BM", true), 1);
    auto& db = lib.db();
    PGconn* cru = bench::connect(lib.dsn(), kQuem);
    bench::MapeamentoNu b(cru, kQuem);
    double pior = 0;
    for (int n : {10, 990}) {
        fakes::NFe310 nfe;
        nfe.itens = n;
        const QByteArray xml = fakes::DocumentoNFe(nfe);
        const int vezes = n > 100 ? 5 : 50;
        long long comandos = 0;
        Clock::duration passe{};
        std::vector<platform::db::SentStatement> enviadas;
        for (int v = 0; v < vezes; ++v) {
            auto* t = bench::TelaImportacaoV2(xml);
            const long long antes = db.log().count();
            std::optional<bench::GravaEnviadas> grava;
            if (v == 0) grava.emplace(db, enviadas);
            const auto t0 = Clock::now();
            t->edt_CategoriaEntradaExit(t->edt_CategoriaEntrada);
            passe += Clock::now() - t0;
            grava.reset();
            comandos += db.log().count() - antes;
            if (t->RxMemoryData->RecordCount() != n) std::printf("(%d rows built of %d)\n", t->RxMemoryData->RecordCount(), n);
            t->Free();
        }
        const double nosso = std::chrono::duration<double, std::milli>(passe).count() / vezes;
        const double puro = b.ms(xml, enviadas, vezes * 4);
        std::printf("%s: NF-e items %d: the pass %.4f ms per item (%.1f statements a pass), the bare pass %.4f ms per item (%.2fx)\n", kQuem,
                    n, nosso / n, double(comandos) / vezes, puro / n, nosso / puro);
        if (n > 100) pior = std::max(pior, nosso / puro);
    }
    PQfinish(cru);
    std::printf("ratio %.2f (ours/bare pass: the same statements sent again, the items walked and their rows built; 990 items)\n", pior);
    return 0;
}

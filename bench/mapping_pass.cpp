// The mapping pass of the second-generation import screen: leaving the entry category of an NF-e
// of 10 and of 990 items (the most its layout allows), every item's supplier code learned for a
// material that arrives in boxes, with automatic entry taxes off (what the category learned) and
// on (the ICMS, IPI and PIS/COFINS rules of the materials' three classifications), in ms per item
// beside the bare pass (MapeamentoNu.h): the very statements the pass sent (the category, its
// learned rows, the supplier's materials, the materials, the checks of the learned codes, the
// rules) sent again on a raw connection, and each item's row built from the document and the rows
// read, its figures parsed and its codes and material looked up. And the statements of one pass.
// Needs the test cluster (scripts/pg start test) and its template database. Goal: at most 3x the
// bare pass, flat from 10 to 990 items, and the statements of a pass the same for 10 and for 990
// items.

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

// The materials "BM1" ... "BM990" in classifications 5640 to 5642; category 4210's rules: ICMS
// from the supplier's PR to the company's SP (one of its own for 5641), IPI and PIS/COFINS.
const char kRegras[] =
    "INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm, descricao) VALUES "
    "(5640, '02013000', 'BENCH A'), (5641, '02032900', 'BENCH B'), (5642, '02071400', 'BENCH C');"
    "UPDATE velmo_mat.material SET codigo_classificacao_fiscal = 5640 + CAST(substr(codigo_material, 3) AS integer) % 3 "
    "WHERE codigo_material ~ '^BM[0-9]+$';"
    "INSERT INTO velmo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, "
    "data_inicial, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, credita_icms, credita_icms_st, "
    "credita_diferencial_aliquota, difal_forma_calculo, id_classificacao_fiscal, usuario_criacao, data_criacao) "
    "VALUES (5640, 4210, 'PR', 'SP', DATE '2015-01-01', 1102, '000', 12, 0, 1, 0, 0, 'U', NULL, 'BENCH', velmo.sysdate()), "
    "(5641, 4210, 'PR', 'SP', DATE '2015-01-01', 1101, '020', 7, 0, 1, 0, 0, 'U', 5641, 'BENCH', velmo.sysdate());"
    "INSERT INTO velmo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, data_inicial, "
    "codigo_situacao_tributaria, aliquota, credita_ipi, debita_ipi, usuario_criacao, data_criacao) VALUES "
    "(5642, 4210, DATE '2015-01-01', '03', 0, 0, 0, 'BENCH', velmo.sysdate());"
    "INSERT INTO velmo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, data_inicial, "
    "codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, credito_presumido, "
    "credita_pis, credita_cofins, usuario_criacao, data_criacao) VALUES "
    "(5643, 4210, DATE '2015-01-01', '01', '101', '70', 0, 0, 0, 0, 0, 'BENCH', velmo.sysdate());"
    "ANALYZE;";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_mapeamento", kQuem, bench::MateriaisDoFornecedor("BM", true) + kRegras, 1);
    auto& db = lib.db();
    PGconn* cru = bench::connect(lib.dsn(), kQuem);
    bench::MapeamentoNu b(cru, kQuem);
    double pior = 0;
    for (bool automatico : {false, true}) {
        bench::mustRun(lib.conn, automatico ? "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2015-01-01'"
                                            : "UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL",
                       kQuem);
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
                // As the import dialog leaves it: the company's state, the rules' destination.
                t->UfEmpresa = QStringLiteral("SP");
                t->HabilitaDesabilitaImpostoEntradaAutomatico();
                if (t->vImpostoEntradaAutomatico != automatico) {
                    std::fprintf(stderr, "%s: automatic taxes not %s\n", kQuem, automatico ? "on" : "off");
                    return 1;
                }
                const long long antes = db.log().count();
                std::optional<bench::GravaEnviadas> grava;
                if (v == 0) grava.emplace(db, enviadas);
                const auto t0 = Clock::now();
                t->edt_CategoriaEntradaExit(t->edt_CategoriaEntrada);
                passe += Clock::now() - t0;
                grava.reset();
                comandos += db.log().count() - antes;
                if (t->RxMemoryData->RecordCount() != n) std::printf("(%d rows built of %d)\n", t->RxMemoryData->RecordCount(), n);
                if (automatico && t->RxMemoryData->FieldByName(QStringLiteral("id_parametro_imp_ent_ICMS")).IsNull()) {
                    std::fprintf(stderr, "%s: the rules were not applied\n", kQuem);
                    return 1;
                }
                t->Free();
            }
            const double nosso = std::chrono::duration<double, std::milli>(passe).count() / vezes;
            const double puro = b.ms(xml, enviadas, vezes * 4);
            std::printf("%s: automatic taxes %s, NF-e items %d: the pass %.4f ms per item (%.1f statements a pass, %.3f per item), the bare pass "
                        "%.4f ms per item (%.2fx)\n",
                        kQuem, automatico ? "on" : "off", n, nosso / n, double(comandos) / vezes, double(comandos) / vezes / n, puro / n, nosso / puro);
            if (n > 100) pior = std::max(pior, nosso / puro);
        }
    }
    PQfinish(cru);
    std::printf("ratio %.2f (ours/bare pass: the same statements sent again, the items walked and their rows built; 990 items, the worse of "
                "automatic taxes off and on)\n",
                pior);
    return 0;
}

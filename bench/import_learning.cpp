// What the second-generation import's save learns: an NF-e of 10 and of 990 items (the most its
// layout allows), each a material of the supplier with its unit and the category's mappings, saved
// by "&Importar"; the statements that write learned rows (supplier codes, unit conversions, the
// four mappings) per item, beside the bare batch upsert of the same rows: one statement a table,
// timed on a raw connection. Needs the test cluster (scripts/pg start test) and its template
// database. Goal: the learned-row statements of a save the same for 10 and 990 items.

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "ImportacaoV2Bench.h"
#include "fixtures/DocumentosFornecedor.h"
#include "frame/NumEdit.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "import_learning";

bool Aprende(const QString& sql) {
    for (const char* t : {"material_fornecedor", "conversao_unidade", "depara_"})
        if (sql.contains(QLatin1String(t)) && (sql.contains(QLatin1String("INSERT")) || sql.contains(QLatin1String("CALL")))) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_aprendizado", kQuem, bench::MateriaisDoFornecedor("BL", false), 1);
    auto& db = lib.db();
    PGconn* cru = bench::connect(lib.dsn(), kQuem);
    double pior = 0;
    for (int n : {10, 990}) {
        fakes::NFe310 nfe;
        nfe.itens = n;
        const QByteArray xml = fakes::DocumentoNFe(nfe);
        auto* t = bench::TelaImportacaoV2(xml);
        t->edt_CategoriaEntradaExit(t->edt_CategoriaEntrada);
        db.log().clear();
        db.log().keepTexts = true;
        t->B_Grava->Press();
        long long aprendidos = 0;
        for (const QString& s : db.log().statements()) aprendidos += Aprende(s) ? 1 : 0;
        const qint64 nota = t->NotaGravada();
        t->Free();
        if (nota == 0) {
            std::printf("(the save wrote no note)\n");
            return 1;
        }
        // The bare side: the same rows upserted, one statement a table.
        std::string materiais = "ARRAY[", codigos = "ARRAY[";
        for (int i = 1; i <= n; ++i) {
            materiais += (i > 1 ? ",'BL" : "'BL") + std::to_string(i) + "'";
            codigos += (i > 1 ? ",'AB-" : "'AB-") + std::to_string(i) + "'";
        }
        materiais += "]";
        codigos += "]";
        const std::string bare =
            "BEGIN;"
            "INSERT INTO velmo_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material) SELECT 9471, c, m "
            "FROM unnest(" + codigos + ", " + materiais + ") AS x (c, m) ON CONFLICT (codigo_fornecedor, codigo_material_fornecedor) "
            "DO UPDATE SET codigo_material = EXCLUDED.codigo_material;"
            "INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) SELECT m, 'KG', 1, 0 "
            "FROM unnest(" + materiais + ") AS x (m) ON CONFLICT (codigo_material, unidade_medida_conversao) DO UPDATE SET fator = "
            "EXCLUDED.fator WHERE velmo_mat.conversao_unidade.unidade_default <> 1;"
            "UPDATE velmo_mat.depara_natureza_operacao SET codigo_natureza_operacao_para = '1101' WHERE sequencial_categoria_entrada = 4210 "
            "AND codigo_natureza_operacao_de = '5101';"
            "UPDATE velmo_mat.depara_situacao_tributaria SET codigo_st_para = '090' WHERE sequencial_categoria_entrada = 4210 AND codigo_st_de = '000';"
            "UPDATE velmo_mat.depara_situacao_tributaria_ipi SET codigo_situacao_ipi_para = '03' WHERE sequencial_categoria_entrada = 4210 "
            "AND codigo_situacao_ipi_de = '000';"
            "UPDATE velmo_mat.depara_st_pis_cofins SET codigo_st_pis_cofins_para = '70' WHERE sequencial_categoria_entrada = 4210 "
            "AND codigo_st_pis_cofins_de = '07';"
            "COMMIT;";
        const auto t0 = Clock::now();
        bench::mustRun(cru, bare, kQuem);
        const double puro = bench::seconds(t0, Clock::now()) * 1000;
        // The note cancelled: the next document has the same key.
        bench::mustRun(cru, "UPDATE velmo_mat.nota_entrada SET situacao = 'C' WHERE sequencial_nota_entrada = " + std::to_string(nota), kQuem);
        std::printf("%s: NF-e items %d: %lld learned-row statements (%.4f per item), the bare batch upsert 6 statements in %.3f ms\n", kQuem, n,
                    aprendidos, double(aprendidos) / n, puro);
        pior = std::max(pior, double(aprendidos) / 6);
    }
    PQfinish(cru);
    std::printf("ratio %.2f (ours/bare: learned-row statements of a save beside a batch upsert of one statement a table; 990 items)\n", pior);
    return 0;
}

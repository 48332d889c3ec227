// The save of the second-generation import screen: an NF-e of 10 and of 990 items (the most its
// layout allows) mapped by the category to as many materials, saved by "&Importar" as the clerk
// does (checks, header, merged items with their taxes, commit, the note opened), in ms per item
// beside the bare writing of the same rows: one transaction holding the header's insert and one
// multi-row insert of the very item rows the save wrote, their values sent as text. And the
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
#include "fixtures/DocumentosFornecedor.h"
#include "frame/NumEdit.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "import_save";

const char kColunas[] =
    "sequencial_nota_entrada, codigo_material, codigo_almoxarifado, aplicacao_direta, codigo_unidade_medida, quantidade, "
    "quantidade_conversao, unidade_entrada, quantidade_und, valor_mercadoria, valor_total, valor_unitario, valor_unitario_item, "
    "valor_desconto_item, desconto_nota, despesas_acessorias, valor_frete, codigo_natureza_operacao, codigo_situacao_tributaria, "
    "situacao_tributaria_icms, situacao_ipi, situacao_pis, situacao_cofins, aliquota_ipi, valor_ipi, credita_ipi, aliquota_ipi_nfe, "
    "base_ipi, valor_ipi_nfe, aliquota_icms, aliquota_icms_nfe, valor_icms, credita_icms, credita_icms_st, base_icms, reducao_base_icms, "
    "aliquota_reducao_icms_st, base_icms_st, aliquota_icms_st, valor_icms_st, aliquota_pis, percentual_pis, valor_pis, base_pis, "
    "credita_pis, aliquota_cofins, percentual_cofins, valor_cofins, base_cofins, credita_cofins, codigo_tipo_credito, "
    "codigo_base_credito, liberado_valor_icms_nfe, liberado_valor_ipi_nfe, liberado_valor_pis_nfe, liberado_valor_cofins_nfe, "
    "liberado_valor_iss";

std::string valor(PGresult* r, int l, int c) {
    if (PQgetisnull(r, l, c)) return "NULL";
    std::string v = PQgetvalue(r, l, c), q = "'";
    for (char ch : v) q += ch == '\'' ? std::string("''") : std::string(1, ch);
    return q + "'";
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_gravacao", kQuem, bench::MateriaisDoFornecedor("BS", false), 1);
    auto& db = lib.db();
    PGconn* cru = bench::connect(lib.dsn(), kQuem);
    double pior = 0;
    // The whole save and the bare writing at each size, for the cost of one more item.
    std::vector<std::pair<double, double>> medidas;
    for (int n : {10, 990}) {
        fakes::NFe310 nfe;
        nfe.itens = n;
        const QByteArray xml = fakes::DocumentoNFe(nfe);
        const int vezes = n > 100 ? 5 : 30;
        long long comandos = 0;
        Clock::duration gravacao{}, pura{};
        for (int v = 0; v < vezes; ++v) {
            auto* t = bench::TelaImportacaoV2(xml);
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
            PGresult* r = PQexec(cru, ("SELECT " + std::string(kColunas) + " FROM velmo_mat.item_entrada WHERE sequencial_nota_entrada = " + chave +
                                       " ORDER BY sequencial_item_entrada")
                                          .c_str());
            std::string insere = "INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, " + std::string(kColunas) + ") VALUES ";
            for (int l = 0; l < PQntuples(r); ++l) {
                insere += l ? ",(" : "(";
                insere += "nextval('velmo_mat.sq_item_entrada'), currval('velmo_mat.sq_nota_entrada')";
                for (int c = 1; c < PQnfields(r); ++c) insere += "," + valor(r, l, c);
                insere += ")";
            }
            PQclear(r);
            const std::string cabecalho =
                "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_fornecedor, codigo_empresa, nota_entrada, serie, "
                "especie, data_emissao, data_entrada, valor_total, situacao, id_categoria_nota_entrada, chave_acesso, importada) "
                "SELECT nextval('velmo_mat.sq_nota_entrada'), codigo_fornecedor, codigo_empresa, nota_entrada, serie, especie, data_emissao, "
                "data_entrada, valor_total, 'C', id_categoria_nota_entrada, chave_acesso, importada FROM velmo_mat.nota_entrada "
                "WHERE sequencial_nota_entrada = " + chave;
            const auto t1 = Clock::now();
            bench::mustRun(cru, "BEGIN;" + cabecalho + ";" + insere + ";COMMIT;", kQuem);
            pura += Clock::now() - t1;
            bench::mustRun(cru, "UPDATE velmo_mat.nota_entrada SET situacao = 'C' WHERE sequencial_nota_entrada >= " + chave, kQuem);
        }
        const double nosso = std::chrono::duration<double, std::milli>(gravacao).count() / vezes;
        const double puro = std::chrono::duration<double, std::milli>(pura).count() / vezes;
        std::printf("%s: NF-e items %d: the save %.4f ms per item (%.2f statements per item), the bare writing %.4f ms per item (%.2fx)\n",
                    kQuem, n, nosso / n, double(comandos) / vezes / n, puro / n, nosso / puro);
        if (n > 100) pior = std::max(pior, nosso / puro);
        medidas.emplace_back(nosso, puro);
    }
    // What a save costs whatever its size (the note list and the note screen it opens) drops out.
    std::printf("%s: one more item: the save %.4f ms, the bare writing %.4f ms\n", kQuem, (medidas[1].first - medidas[0].first) / 980,
                (medidas[1].second - medidas[0].second) / 980);
    PQfinish(cru);
    std::printf("ratio %.2f (ours/bare writing: the header and one multi-row insert of the same item rows; 990 items)\n", pior);
    return 0;
}

// Closing, without a clerk, the notes a supplier XML import has just written: 10 and then 1,000
// open notes of two items each, each closed through the note list's FechaNotaImportada (the
// screen's change mode opened hidden, the closing under the import's marks, no tax-authority
// call). Beside it the least the same closing needs per note, through plain prepared statements
// in one transaction per note: the note and its items read; the same checks' reads (the closing's
// settings, another note of the number with the supplier and the category, the supplier and the
// employee active, the tied return note, a finished inventory, the asset and fleet lines); the
// note validated in the database and its divergences counted; and the same rows written (the
// titles' remarks, the note's state, its return batches). Each side takes its
// best of three runs over the same notes, opened again between runs. Prints the time and
// statements per note. Needs the test cluster (scripts/pg start test) and its template database,
// or VELMO_BENCH_DSN naming a database with the schema.
// Goal: at most 3x the bare closing per note, flat from 10 to 1,000 notes.

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "NotasEntradaBench.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "purchase/FechamentoNotaEntrada_SQL.h"
#include "purchase/RegrasNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // Notes 29001 to 30010 of company 1 (the first 10, then the next 1,000), each with two items.
    bench::Biblioteca b("velmo_bench_purchase_import_close", "purchase_import_close", R"SQL(
UPDATE velmo.config_velmo SET valida_situacao_ne_fechamento = 1, ativa_log_auditoria = 0;
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_entrada, data_emissao,
       codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_modelo_documento, total_produtos,
       desconto_valor, valor_total, codigo_indice, importada)
SELECT k, 1, k, '9', 'NF', velmo.sysdate(), velmo.sysdate(), 2501, 2701, 'A', 'M', 2501, '55', 200, 0, 200, 1, 0
  FROM generate_series(29001, 30010) k;
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, valor_unitario_item, valor_unitario, valor_total, valor_mercadoria,
       codigo_natureza_operacao, codigo_situacao_tributaria, base_icms, aliquota_icms, valor_icms, situacao_pis, situacao_cofins,
       codigo_base_credito, codigo_tipo_credito, situacao_ipi)
SELECT k * 10 + g, k, '25001', 2501, 2, 2, 2, 50, 50, 100, 100, 1102, '000', 100, 12, 12, '70', '70', '01', '101', '02'
  FROM generate_series(29001, 30010) k, generate_series(1, 2) g;
INSERT INTO velmo_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES ('01', 'Aquisição de bens para revenda') ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES ('101', 'Alíquota básica, receita tributada') ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES ('01', 1102) ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES ('101', 1102) ON CONFLICT DO NOTHING;
ANALYZE;)SQL",
                        1);
    auto& db = b.db();
    bench::NotasEntrada notas(b, "purchase_import_close", false);
    auto* modulo = notas.modulo;

    int falhas = 0;
    const auto abertas = [&](long long de, long long ate) {
        platform::db::Sql("UPDATE velmo_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada BETWEEN :de AND :ate",
                          {{"de", de}, {"ate", ate}})
            .Exec();
    };
    const auto fechadas = [&](long long de, long long ate) {
        return platform::db::Sql("SELECT count(*) FROM velmo_mat.nota_entrada WHERE situacao = 'F' AND sequencial_nota_entrada BETWEEN :de "
                                 "AND :ate",
                                 {{"de", de}, {"ate", ate}})
            .Value()
            .toLongLong();
    };
    double porNota[2] = {}, razao[2] = {}, comandos[2] = {};
    int i = 0;
    for (const auto& [inicio, n] : {std::pair{29001LL, 10}, std::pair{29011LL, 1000}}) {
        const long long fim = inicio + n - 1;
        double ours = 0, bare = 0;
        for (int vez = 0; vez < 3; ++vez) {
            abertas(inicio, fim);
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            for (long long k = inicio; k <= fim; ++k) {
                try {
                    if (modulo->FechaNotaImportada(1, k)) ++falhas;
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "purchase_import_close: note %lld: %s\n", k, e.what());
                    ++falhas;
                }
            }
            auto t1 = Clock::now();
            comandos[i] = double(db.log().count() - antes) / n;
            if (fechadas(inicio, fim) != n) ++falhas;

            abertas(inicio, fim);
            auto t2 = Clock::now();
            for (long long k = inicio; k <= fim; ++k) {
                const platform::db::Params chave{{"n", k}};
                platform::db::EmTransacao(db, [&] {
                    platform::db::Sql cabecalho("SELECT * FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = :n", chave);
                    auto& c = cabecalho.Open();
                    const auto campo = [&c](const char* nome) { return c.FieldByName(QString::fromLatin1(nome)).Value(); };
                    platform::db::Sql("SELECT * FROM velmo_mat.item_entrada WHERE sequencial_nota_entrada = :n", chave).Open();
                    platform::db::Sql(purchase::ConfigFechamento_SQL, {}).Open();
                    platform::db::Sql(purchase::R_LeituraAntesGravar_SQL,
                                      {{"SEQUENCIAL_NOTA_ENTRADA", k}, {"CODIGO_EMPRESA", campo("CODIGO_EMPRESA")},
                                       {"CODIGO_FORNECEDOR", campo("CODIGO_FORNECEDOR")}, {"NOTA_ENTRADA", campo("NOTA_ENTRADA")},
                                       {"SERIE", campo("SERIE")}, {"ESPECIE", campo("ESPECIE")}, {"ORIGEM", campo("ORIGEM")},
                                       {"SEQUENCIAL_CATEGORIA_ENTRADA", campo("ID_CATEGORIA_NOTA_ENTRADA")}})
                        .Open();
                    platform::db::Sql("SELECT (SELECT e.ativa FROM velmo_mat.fornecedor f JOIN velmo_ven.entidade e ON e.id_entidade = "
                                      "f.id_entidade WHERE f.codigo_fornecedor = :f), (SELECT e.ativa FROM velmo_rh.funcionario u "
                                      "JOIN velmo_ven.entidade e ON e.id_entidade = u.id_entidade WHERE u.codigo_funcionario = :u)",
                                      {{"f", campo("CODIGO_FORNECEDOR")}, {"u", campo("CODIGO_FUNCIONARIO")}})
                        .Open();
                    platform::db::Sql(purchase::SituacaoNotaDevolucao_SQL, {{"NOTA", k}}).Open();
                    platform::db::Sql(purchase::InventarioFinalizado_SQL, {{"NOTA", k}, {"ACAO", QStringLiteral("Fechar")}}).Open();
                    platform::db::Sql(purchase::R_DistribuicaoFechamento_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", k}}).Open();
                    platform::db::Sql(purchase::ValidarNota_SQL, {{"SEQUENCIAL_NOTA", k}}).Exec();
                    platform::db::Sql(purchase::ContaDivergencias_SQL, {{"SEQUENCIAL_NOTA", k}}).Open();
                    platform::db::Sql(purchase::ConcatenaObsTitulos_SQL, {{"SEQUENCIAL_NOTA", k}}).Exec();
                    platform::db::Sql("UPDATE velmo_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = :n", chave).Exec();
                    platform::db::Sql(purchase::EncerraLotesDevolucao_SQL, {{"NOTA", k}}).Exec();
                });
            }
            auto t3 = Clock::now();
            if (fechadas(inicio, fim) != n) ++falhas;
            const double o = bench::seconds(t0, t1), b0 = bench::seconds(t2, t3);
            if (vez == 0 || o < ours) ours = o;
            if (vez == 0 || b0 < bare) bare = b0;
        }
        porNota[i] = ours / n;
        razao[i] = bare > 0 ? ours / bare : 0;
        std::printf("%4d notes: %.2f ms per note closed headless, %.1f statements per note; bare %.2f ms per note; ratio %.2f\n", n,
                    porNota[i] * 1000, comandos[i], bare * 1000 / n, razao[i]);
        ++i;
    }
    if (falhas) {
        std::printf("%d checks failed\n", falhas);
        for (const auto& r : b.script.shown) std::printf("  %s: %s\n", qPrintable(r.kind), qPrintable(r.text));
    }
    std::printf("ratio %.2f (ours/bare time of closing an imported note headless, the worst of 10 (%.2f) and 1,000 notes (%.2f)), "
                "%.2f ms per note at 1,000 against %.2f at 10, %.1f statements per note\n",
                std::max(razao[0], razao[1]), razao[0], razao[1], porNota[1] * 1000, porNota[0] * 1000, comandos[1]);
    return falhas ? 2 : 0;
}

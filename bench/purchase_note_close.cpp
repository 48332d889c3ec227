// Closing and reopening a purchase note ("&Fechar Nota" then "&Reabrir Nota") on notes of 10, 100
// and 1,000 items, pressed on the note screen as a clerk does, the authority check off: the checks,
// the validation of the items, the save as closed and the save as open again. Beside it the least
// the same work needs: the note and its items read, the note validated in the database and its
// divergences counted, the note's state and its return batches written, then the note read and
// its state, batches and receptions written back, through plain prepared statements in one
// transaction each. Each side takes its best of eight runs (the server
// plans a prepared statement anew on its first five runs). Prints the time and statements per
// item. Needs the test cluster (scripts/pg start test) and its template database, or
// VELMO_BENCH_DSN naming a database with the schema.
// Goal: close and reopen at most 3x the bare pair at 10, 100 and 1,000 items, flat from 10 to 1,000.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <tuple>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "NotasEntradaBench.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "purchase/FechamentoNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // Notes 2891 (10 items), 2892 (100) and 2893 (1,000) of company 1, each with a return batch.
    bench::Biblioteca b("velmo_bench_purchase_note_close", "purchase_note_close", R"SQL(
UPDATE velmo.config_velmo SET valida_situacao_ne_fechamento = 0, ativa_log_auditoria = 0;
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_entrada, data_emissao,
       codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_modelo_documento, total_produtos,
       desconto_valor, valor_total, codigo_indice, importada)
SELECT k, 1, k, '9', 'NF', velmo.sysdate(), velmo.sysdate(), 2501, 2701, 'A', 'M', 2501, '55', 100 * n, 0, 100 * n, 1, 0
  FROM (VALUES (2891, 10), (2892, 100), (2893, 1000)) v(k, n);
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, valor_unitario_item, valor_unitario, valor_total, valor_mercadoria,
       codigo_natureza_operacao, codigo_situacao_tributaria, base_icms, aliquota_icms, valor_icms, situacao_pis, situacao_cofins,
       codigo_base_credito, codigo_tipo_credito, situacao_ipi)
SELECT v.k * 10000 + g, v.k, '25001', 2501, 2, 2, 2, 50, 50, 100, 100, CASE WHEN g % 2 = 0 THEN 1102 ELSE 1101 END, '000',
       100, 12, 12, '70', '70', '01', '101', '02'
  FROM (VALUES (2891, 10), (2892, 100), (2893, 1000)) v(k, n), generate_series(1, 1000) g
 WHERE g <= v.n;
INSERT INTO velmo_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES ('01', 'Aquisição de bens para revenda') ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES ('101', 'Alíquota básica, receita tributada') ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES ('01', 1101), ('01', 1102) ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES ('101', 1101), ('101', 1102) ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_nota_entrada)
SELECT 2890 + i, 115, 2890 + i FROM generate_series(1, 3) i;
INSERT INTO velmo_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev) SELECT 2890 + i, 2890 + i FROM generate_series(1, 3) i;
ANALYZE;)SQL",
                        1);
    auto& db = b.db();
    bench::NotasEntrada notas(b, "purchase_note_close");
    auto* modulo = notas.modulo;

    constexpr int kCasos = 3;
    int falhas = 0;
    double razao[kCasos] = {}, porItem[kCasos] = {};
    long long comandos[kCasos] = {};
    int i = 0;
    // Plain variables, not a structured binding: the lambdas below capture them (clang 14 refuses bindings).
    long long nota = 0;
    int n = 0;
    for (const auto& caso : {std::pair{2891LL, 10}, std::pair{2892LL, 100}, std::pair{2893LL, 1000}}) {
        std::tie(nota, n) = caso;
        if (!modulo->Q_Nota_Entrada->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota)) {
            std::fprintf(stderr, "purchase_note_close: note %lld not listed\n", nota);
            return 1;
        }
        const auto situacao = [&] {
            return platform::db::Sql("SELECT situacao FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = :n", {{"n", nota}})
                .Text();
        };
        b.script.ExpectModal(QStringLiteral("F_Nota_Entrada_Detalhe_Novo"), [&](platform::ui::Form& f) {
          try {
            auto& tela = static_cast<purchase::TF_Nota_Entrada_Detalhe_Novo&>(f);
            if (tela.Q_Item_Entrada->RecordCount() != n) ++falhas;
            double ours = 0, bare = 0;
            for (int vez = 0; vez < 8; ++vez) {
                const long long antes = db.log().count();
                auto t0 = Clock::now();
                try {
                    if (tela.b_conferir_nota->text() != QStringLiteral("&Fechar Nota")) ++falhas;
                    tela.b_conferir_nota->Press();
                    if (situacao() != QStringLiteral("F")) {
                        std::fprintf(stderr, "purchase_note_close: note %lld closed as \"%s\"\n", nota, qPrintable(situacao()));
                        ++falhas;
                    }
                    tela.b_conferir_nota->Press();
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "purchase_note_close: note %lld: %s\n", nota, e.what());
                    ++falhas;
                }
                auto t1 = Clock::now();
                // The one statement the check above sent.
                comandos[i] = db.log().count() - antes - 1;
                if (situacao() != QStringLiteral("A")) ++falhas;

                auto t2 = Clock::now();
                const platform::db::Params chave{{"n", nota}};
                platform::db::EmTransacao(db, [&] {
                    platform::db::Sql("SELECT * FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = :n", chave).Open();
                    platform::db::Sql itens("SELECT * FROM velmo_mat.item_entrada WHERE sequencial_nota_entrada = :n", chave);
                    if (itens.Open().RecordCount() != n) ++falhas;
                    // Closing is validating: the note's divergences worked out and counted.
                    platform::db::Sql(purchase::ValidarNota_SQL, {{"SEQUENCIAL_NOTA", nota}}).Exec();
                    platform::db::Sql(purchase::ContaDivergencias_SQL, {{"SEQUENCIAL_NOTA", nota}}).Open();
                    platform::db::Sql("UPDATE velmo_mat.nota_entrada SET situacao = 'F' "
                                      "WHERE sequencial_nota_entrada = :n",
                                      chave)
                        .Exec();
                    platform::db::Sql(purchase::EncerraLotesDevolucao_SQL, {{"NOTA", nota}}).Exec();
                });
                platform::db::EmTransacao(db, [&] {
                    platform::db::Sql("SELECT * FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = :n", chave).Open();
                    platform::db::Sql("UPDATE velmo_mat.nota_entrada SET situacao = 'A', "
                                      "usuario_baixa_divergencia = NULL, data_baixa_divergencia = NULL, justificativa_baixa_divergen = NULL, "
                                      "valor_ressarcimento = 0 WHERE sequencial_nota_entrada = :n",
                                      chave)
                        .Exec();
                    platform::db::Sql(purchase::ReabreLotesDevolucao_SQL, {{"NOTA", nota}}).Exec();
                    platform::db::Sql(purchase::ReabreRecepcaoProduto_SQL, {{"NOTA_ENTRADA", nota}, {"SERIE", QStringLiteral("9")}}).Exec();
                });
                auto t3 = Clock::now();
                const double o = bench::seconds(t0, t1), b0 = bench::seconds(t2, t3);
                if (vez == 0 || o < ours) ours = o;
                if (vez == 0 || b0 < bare) bare = b0;
            }
            razao[i] = bare > 0 ? ours / bare : 0;
            porItem[i] = double(comandos[i]) / n;
            std::printf("%4d items: close and reopen %.2f ms (%.1f us per item), %lld statements (%.2f per item); bare pair %.2f ms "
                        "(%.1f us per item); ratio %.2f\n",
                        n, ours * 1000, ours * 1e6 / n, comandos[i], porItem[i], bare * 1000, bare * 1e6 / n, razao[i]);
            if (tela.MainTable->Editing()) tela.MainTable->Cancel();
            tela.MainTable->CancelUpdates();
            tela.B_Sair->Press();
        } catch (const std::exception& e) {
            // The screen stays open and the script reports it; the reason is this.
            std::fprintf(stderr, "purchase_note_close: note %lld: %s\n", nota, e.what());
            ++falhas;
          }
        });
        modulo->B_Altera->Press();
        if (!b.script.Done()) ++falhas;
        if (comandos[i] <= 0) {
            std::fprintf(stderr, "purchase_note_close: the screen of note %lld did not open\n", nota);
            ++falhas;
        }
        ++i;
    }
    if (falhas) {
        std::printf("%d checks failed\n", falhas);
        for (const auto& r : b.script.shown) std::printf("  %s: %s\n", qPrintable(r.kind), qPrintable(r.text));
    }
    std::printf("ratio %.2f (ours/bare time of closing and reopening, the worst of 10 (%.2f), 100 (%.2f) and 1,000 items (%.2f)), "
                "%.2f statements per item at 1,000, %.2f at 100, %.2f at 10\n",
                std::max({razao[0], razao[1], razao[2]}), razao[0], razao[1], razao[2], porItem[2], porItem[1], porItem[0]);
    return falhas ? 2 : 0;
}

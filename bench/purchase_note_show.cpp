// Shows a purchase note of 10 items and one of 1,000 items on the note screen, as the clerk's
// "Altera" does, and prints the statements the show sends and its time to shown, beside a bare
// open of the same item query. Needs the test cluster (scripts/pg start test) and its template
// database, or VELMO_BENCH_DSN naming a database with the schema.
// Goal: the statements of one show the same for 10 and for 1,000 items.

#include <chrono>
#include <cstdio>
#include <string>
#include <tuple>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "NotasEntradaBench.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_Novo.h"

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // Notes 2593 (10 items) and 2594 (1,000 items) of company 1, copies of the demo's open note.
    bench::Biblioteca b("velmo_bench_purchase_note_show", "purchase_note_show", R"SQL(
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_entrada,
       codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_modelo_documento)
SELECT k, 1, k, '1', 'NF', velmo.sysdate(), 2501, 2501, 'A', 'M', 2501, '55' FROM (VALUES (2593), (2594)) v(k);
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, valor_total, codigo_natureza_operacao)
SELECT 2593000 + g, CASE WHEN g <= 10 THEN 2593 ELSE 2594 END, '25002', 2501, 1, 10, 1102 FROM generate_series(1, 1010) g;
ANALYZE;)SQL",
                        1);
    auto& db = b.db();
    bench::NotasEntrada notas(b, "purchase_note_show");
    auto* modulo = notas.modulo;
    auto& tela = *modulo->Detalhe();

    std::string linha;
    long long comandos[2] = {0, 0};
    int i = 0, falhas = 0;
    double razao10 = 0;
    // Plain variables, not a structured binding: the lambda below captures them (clang 14 refuses bindings).
    long long nota = 0;
    int n = 0;
    for (const auto& caso : {std::pair{2593LL, 10}, std::pair{2594LL, 1000}}) {
        std::tie(nota, n) = caso;
        if (!modulo->Q_Nota_Entrada->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota)) {
            std::fprintf(stderr, "purchase_note_show: note %lld not listed\n", nota);
            return 1;
        }
        const int vezes = n == 10 ? 20 : 5;
        double sOurs = 0, sBare = 0;
        for (int v = 0; v < vezes; ++v) {
            long long antes = 0, mostrado = 0;
            Clock::time_point t0, t1;
            b.script.ExpectModal(QStringLiteral("F_Nota_Entrada_Detalhe_Novo"), [&](platform::ui::Form&) {
                t1 = Clock::now();
                mostrado = db.log().count();
                if (tela.Q_Item_Entrada->RecordCount() != n || !tela.pnTopoEsquerdo->isEnabled()) ++falhas;
                tela.MainTable->Cancel();
                tela.B_Sair->Press();
            });
            antes = db.log().count();
            t0 = Clock::now();
            modulo->B_Altera->Press();
            sOurs += bench::seconds(t0, t1);
            comandos[i] = mostrado - antes;

            auto t2 = Clock::now();
            platform::db::Query bare(nullptr);
            bare.SetSql(QString::fromUtf8(purchase::Q_Item_Entrada_SQL));
            bare.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota);
            bare.Open();
            if (bare.RecordCount() != n) ++falhas;
            auto t3 = Clock::now();
            sBare += bench::seconds(t2, t3);
        }
        if (!b.script.Done()) ++falhas;
        const double msOurs = sOurs * 1000 / vezes, msBare = sBare * 1000 / vezes;
        const double razao = msBare > 0 ? msOurs / msBare : 0;
        if (n == 10) razao10 = razao;
        std::printf("%4d items: shown in %.2f ms with %lld statements; bare item query %.2f ms, 1 statement\n", n, msOurs,
                    comandos[i], msBare);
        char buf[240];
        std::snprintf(buf, sizeof buf,
                      "ratio %.2f (ours/bare time to shown over 1,000 items: %.2f ms / %.2f ms; %.2f over 10), %lld statements "
                      "per show at 1,000 items, %lld at 10",
                      razao, msOurs, msBare, razao10, comandos[i], comandos[0]);
        linha = buf;
        ++i;
    }
    if (comandos[0] != comandos[1]) ++falhas;
    if (falhas) std::printf("%d checks failed\n", falhas);
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}

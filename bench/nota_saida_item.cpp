// Opens the outgoing-note detail on a note of 200 items and 2,000 weighings (demo data) and
// saves one item through the item dialog; prints the time of the opening beside the bare item,
// discount, taxation and title queries (the ratio), and the statements one item save sends.
// Needs the test cluster (scripts/pg start test) and its template database.
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "NotasFaturadasBench.h"
#include "billing/U_Faturamento.h"
#include "fixtures/Demo.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_Faturamento_Nota_Saida_Item.h"
#include "invoicing/U_Faturamento_Nota_Saida_SQL.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/ui/Dialogs.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "nota_saida_item";

// Note 99901 on the billed load: 200 items of the demo's first product, ten weighings of 1 kg each.
const char kNota[] = R"SQL(
INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, alterar_nota_saida)
VALUES (99901, upper(session_user), 'Bench', 1) ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_romaneio, codigo_cliente,
       sequencial_categoria_pedido, sequencial_pedido, especie, serie, situacao, origem, valor_total, peso_liquido)
SELECT 99901, 99901, n.codigo_empresa, n.sequencial_romaneio, n.codigo_cliente, n.sequencial_categoria_pedido,
       n.sequencial_pedido, n.especie, 'BEN', 'G', 'A', 0, 0
  FROM velmo_mat.nota_saida n WHERE n.sequencial_romaneio = 9 AND n.situacao = 'G' ORDER BY n.nota_saida LIMIT 1;
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade,
       peso, valor_unitario, desconto, tipo_unidade_medida, codigo_natureza_operacao, aliquota_icms, aliquota_reducao)
SELECT 9990100 + k, 99901, (SELECT min(sequencial_produto) FROM velmo_ven.produto), 10, 10, 2.5, 0, 'P', 5101, 12, 0
  FROM generate_series(1, 200) k;
INSERT INTO velmo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso)
SELECT 999010000 + k * 10 + w, 9990100 + k, 1 FROM generate_series(1, 200) k, generate_series(0, 9) w;
ANALYZE;
)SQL";

// The detail's own reads of a note, bare.
double consultasNuas(PGconn* c, bool metodoC) {
    // Kept as text because the number is pasted into the SQL in place of the named parameter,
    // which libpq does not understand.
    const std::string nota = "99901";
    // Takes its own copy of the query, so the shared SQL constant is untouched. The search ends
    // because the digits put in never contain the placeholder.
    auto troca = [&nota](std::string t) {
        for (const char* p : {":sequencial_nota_saida"}) {
            for (size_t i = t.find(p); i != std::string::npos; i = t.find(p)) t.replace(i, std::strlen(p), nota);
        }
        return t;
    };
    auto t0 = Clock::now();
    // The item and title queries have two variants, and the flag must be the one the screen
    // reported, or the ratio would compare different work.
    for (const char* q : {metodoC ? invoicing::Q_Item_Saida_MetodoC_SQL : invoicing::Q_Item_Saida_SQL,
                          invoicing::Q_Tributacao_Saida_SQL, invoicing::Q_Desconto_Nota_SQL,
                          metodoC ? invoicing::Q_Titulos_MetodoC_SQL : invoicing::Q_Titulos_SQL,
                          invoicing::Q_Total_Desconto_SQL}) {
        std::string t = troca(q);
        // Removes the ORDER BY marker, 23 characters long, at its first occurrence; the step sets
        // i to npos, so the body runs at most once.
        for (size_t i = t.find("/* Clausula ORDER BY */"); i != std::string::npos; i = std::string::npos) t.erase(i, 23);
        bench::mustRun(c, t, kQuem);
    }
    return bench::seconds(t0, Clock::now());
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_nota_saida", kQuem, kNota, 1);
    auto& db = lib.db();
    auto& script = lib.script;
    PGconn* conn = lib.conn;
    invoicing::TF_Nota_Faturada* aberta = bench::AbreNotasFaturadas(kQuem);
    if (!aberta) return 1;
    auto& lista = *aberta;
    int rc = 0;
    // Makes the fixture's note the current record before the first pass opens the detail from the
    // list.
    if (!lista.Q_Nota_Fiscal->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 99901)) {
        std::fprintf(stderr, "%s: note 99901 not listed\n", kQuem);
        return 1;
    }

    const int vezes = 5;
    double abrir = 0, gravar = 0, nuas = 0;
    long long comandos = 0;
    int itens = 0;
    bool metodoC = false;
    for (int v = 0; v < vezes; ++v) {
        // Captured by reference and read on the first line of the dialog's callback, so the
        // opening time excludes the item save and the closing.
        Clock::time_point t0 = Clock::now();
        // Queued before the click that opens the screen, because the callback runs while that
        // click is still in progress. That also keeps the captured locals alive.
        script.ExpectModal(QStringLiteral("F_Faturamento_Nota_Saida"), [&](platform::ui::Form& tela) {
            abrir += bench::seconds(t0, Clock::now());
            auto& t = static_cast<invoicing::TF_Faturamento_Nota_Saida&>(tela);
            metodoC = t.MetodoC();
            itens = t.Q_Item_Saida->RecordCount();
            t.Q_Item_Saida->First();
            script.ExpectModal(QStringLiteral("F_Faturamento_Nota_Saida_Item"), [&](platform::ui::Form& d) {
                auto& item = static_cast<invoicing::TF_Faturamento_Nota_Saida_Item&>(d);
                // Gives 2.5, 3.5, 4.5, 5.5 and 6.5 over the five passes; the first equals the
                // fixture's price. The value goes into the detail's dataset, ahead of the counter
                // and clock, so only the press of B_Grava is measured.
                t.Q_Item_Saida->FieldByName(QStringLiteral("VALOR_UNITARIO")).SetValue(2.5 + v);
                const long long antes = db.log().count();
                auto g0 = Clock::now();
                item.B_Grava->Press();
                gravar += bench::seconds(g0, Clock::now());
                comandos += db.log().count() - antes;
            });
            // Opens the item dialog for the record First() selected, and runs the callback queued
            // just above before returning.
            t.b_modificaClick(nullptr);
            // Drops any pending edit on the list's note before the detail is left.
            lista.Q_Nota_Fiscal->Cancel();
            t.B_Sair->Press();
        });
        lista.b_modificaClick(nullptr);
        // Puts the list back on the note for the next pass.
        lista.Q_Nota_Fiscal->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 99901);
        // Runs after the screen has closed, once metodoC holds the value read from it. One bare
        // run per opening keeps both sums over the same number of passes.
        nuas += consultasNuas(conn, metodoC);
    }
    // A scripted dialog still waiting means a screen never opened, so the averages below do not
    // cover all passes and the exit code becomes 1.
    if (!script.Done()) {
        std::fprintf(stderr, "%s: the screens did not open as expected\n", kQuem);
        rc = 1;
    }
    // The weighings are derived, not counted: the fixture gives each item ten, so 200 items print
    // as 2000.
    std::printf("note of %d items and %d weighings: %.4f s to open (bare queries %.4f s), %.4f s per item save\n", itens,
                itens * 10, abrir / vezes, nuas / vezes, gravar / vezes);
    // Both sums cover the same passes, so dividing them equals dividing the averages: 1.5 s
    // against 0.5 s prints 3.00. A zero bare time prints 0.00, and the statements per save are cut
    // to a whole number.
    std::printf("ratio %.2f, %lld statements per save\n", nuas > 0 ? abrir / nuas : 0.0, comandos / vezes);
    bench::FechaNotasFaturadas();
    return rc;
}

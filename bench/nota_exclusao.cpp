// Deletes notes of a butcher load through the invoiced-notes screen's "&Exclui": notes with 5
// and 50 receivable titles and 100 and 1,000 boxes distributed to their items. Prints the time
// and the statements each delete sends (titles, load rows and boxes go set-based, so the count
// stays the same whatever the size). Needs the test cluster (scripts/pg start test) and its
// template database.
// Goal: statements per delete the same whatever the titles and boxes.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "NotasFaturadasBench.h"
#include "billing/U_Faturamento.h"
#include "fixtures/Demo.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/ui/Dialogs.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "nota_exclusao";

struct Tamanho {
    int nota, titulos, caixas;
};
const Tamanho kTamanhos[] = {{99911, 5, 100}, {99912, 5, 1000}, {99913, 50, 100}, {99914, 50, 1000}};

// A note on the billed load (distributed among butchers) of the first billed order, with one
// item, its titles and the boxes distributed to the item.
std::string nota(const Tamanho& t) {
    const std::string n = std::to_string(t.nota);
    return "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_romaneio,"
           " codigo_cliente, sequencial_pedido, especie, serie, situacao, origem, valor_total)"
           " SELECT " + n + ", " + n + ", n.codigo_empresa, 9, n.codigo_cliente, n.sequencial_pedido, 'NF', 'BEN', 'G', 'A', 100"
           " FROM velmo_mat.nota_saida n WHERE n.sequencial_romaneio = 9 AND n.situacao = 'G' ORDER BY n.nota_saida LIMIT 1;"
           "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)"
           " SELECT " + n + ", sequencial_pedido, (SELECT min(sequencial_produto) FROM velmo_ven.produto)"
           " FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = " + n + ";"
           "INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso)"
           " VALUES (" + n + ", " + n + ", (SELECT min(sequencial_produto) FROM velmo_ven.produto), 1, 1);"
           "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, distribuido, id_item_saida_produto)"
           " SELECT " + n + " * 10000 + k, " + n + ", 10, 1, " + n + " FROM generate_series(1, " + std::to_string(t.caixas) + ") k;"
           "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa_local, valor)"
           " SELECT " + n + " * 100 + k, '" + n + "-' || k, 1, 2 FROM generate_series(1, " + std::to_string(t.titulos) + ") k;"
           "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
           " SELECT " + n + " * 100 + k, " + n + " FROM generate_series(1, " + std::to_string(t.titulos) + ") k;"
           "INSERT INTO velmo_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, sequencial_nota_saida)"
           " VALUES (" + n + ", 9, " + n + ");";
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    std::string fixture =
        "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, alterar_nota_saida)"
        " VALUES (99911, upper(session_user), 'Bench', 1) ON CONFLICT DO NOTHING;"
        "UPDATE velmo.config_velmo SET faturamento_manual = 1;"
        "UPDATE velmo_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = 9;";
    for (const Tamanho& t : kTamanhos) fixture += nota(t);
    fixture += "ANALYZE;";
    bench::Biblioteca lib("velmo_bench_nota_exclusao", kQuem, fixture, 1);
    auto& db = lib.db();
    auto& script = lib.script;
    invoicing::TF_Nota_Faturada* aberta = bench::AbreNotasFaturadas(kQuem);
    if (!aberta) return 1;
    auto& lista = *aberta;
    int rc = 0;
    std::set<long long> contagens;
    for (const Tamanho& t : kTamanhos) {
        if (!lista.Q_Nota_Fiscal->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), t.nota)) {
            std::fprintf(stderr, "%s: note %d not listed\n", kQuem, t.nota);
            return 1;
        }
        script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Deseja excluir registro?"), int(platform::ui::mrYes));
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        lista.b_excluirClick(nullptr);
        const double s = bench::seconds(t0, Clock::now());
        // The delete itself, from the question to the commit (the list's re-reading aside).
        const long long comandos = db.log().count() - antes;
        const bool foi = db.scalar(QStringLiteral("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = :n"),
                                   {{"n", t.nota}})
                             .toInt() == 0;
        if (!foi) {
            std::fprintf(stderr, "%s: note %d was not deleted\n", kQuem, t.nota);
            rc = 1;
        }
        contagens.insert(comandos);
        std::printf("%2d titles, %4d boxes: %.4f s, %lld statements\n", t.titulos, t.caixas, s, comandos);
    }
    if (!script.Done()) {
        std::fprintf(stderr, "%s: the dialogs did not come as expected\n", kQuem);
        rc = 1;
    }
    std::printf("statements per delete: %s (%lld)\n", contagens.size() == 1 ? "constant" : "NOT constant", *contagens.rbegin());
    bench::FechaNotasFaturadas();
    return rc;
}

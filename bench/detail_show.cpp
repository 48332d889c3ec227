// Opens the load detail on a load of 5 orders and on one of 50 orders (500 items), on the demo
// data, and prints the statements one show sends and its time to shown: the count should not
// grow with the orders. Needs the test cluster (scripts/pg start test) and its template database.
// Goal: the statements of one show the same for 5 and for 50 orders.
#include <libpq-fe.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "billing/U_Faturamento.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Telas.h"
#include "loads/U_Faturamento_Detalhe_Romaneio.h"
#include "platform/ui/Dialogs.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "detail_show";

// Two loads of today of the demo company: 9901 with orders 99011-99015, 9902 with 99021-99070,
// ten items each, copied from the demo's first load, order and item.
const char kCargas[] = R"SQL(
CREATE TEMP TABLE r AS SELECT * FROM velmo_ven.romaneio WHERE sequencial_romaneio = 1;
CREATE TEMP TABLE p AS SELECT * FROM velmo_ven.pedido WHERE sequencial_pedido = 101;
CREATE TEMP TABLE i AS SELECT * FROM velmo_ven.item_pedido WHERE sequencial_item_pedido = 1011;
DO $$
DECLARE cargas numeric[] := ARRAY[9901, 9902]; pedidos int[] := ARRAY[5, 50];
BEGIN
  FOR c IN 1..2 LOOP
    UPDATE r SET sequencial_romaneio = cargas[c];
    INSERT INTO velmo_ven.romaneio SELECT * FROM r;
    FOR k IN 1..pedidos[c] LOOP
      UPDATE p SET sequencial_pedido = cargas[c] * 10 + k, numero_pedido = cargas[c] * 10 + k,
                   sequencial_romaneio = cargas[c], ordem_carregamento = k;
      INSERT INTO velmo_ven.pedido SELECT * FROM p;
      FOR n IN 1..10 LOOP
        UPDATE i SET sequencial_item_pedido = (cargas[c] * 10 + k) * 100 + n, sequencial_pedido = cargas[c] * 10 + k;
        INSERT INTO velmo_ven.item_pedido SELECT * FROM i;
      END LOOP;
    END LOOP;
  END LOOP;
END $$;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_detalhe", kQuem, kCargas, 1);
    velmo::RegistraFaturamento(&billing::CriaFaturamento);
    auto& db = lib.db();
    velmo::executa_faturamento(0);
    billing::TF_Faturamento& f = *billing::F_Faturamento;
    for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);

    const int vezes = 10;
    int rc = 0;
    for (int carga : {9901, 9902}) {
        if (!f.Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), carga)) {
            std::fprintf(stderr, "%s: load %d not listed\n", kQuem, carga);
            rc = 1;
            continue;
        }
        long long comandos = 0;
        double tempo = 0;
        for (int v = 0; v < vezes; ++v) {
            auto* tela = platform::ui::Form::Create<loads::TF_Faturamento_Detalhe_Romaneio>(nullptr);
            tela->EditaRegistro(velmo::telas::AlteraRegistro{f.Q_Romaneio});
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            tela->Show();
            QApplication::processEvents();
            tempo += bench::seconds(t0, Clock::now());
            comandos += db.log().count() - antes;
            tela->Free();
        }
        const int pedidos = carga == 9901 ? 5 : 50;
        std::printf("load of %d orders (%d items): %lld statements per show, %.4f s to shown\n", pedidos, pedidos * 10,
                    comandos / vezes, tempo / vezes);
    }
    f.Free();
    return rc;
}

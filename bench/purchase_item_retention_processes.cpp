// Opens the suspension processes of an item's social-security retention ("Detalhes" on the item
// screen's "Previdência" page) for an item with 10 and one with 1,000 processes and takes their
// sum back, as the item screen does after the dialog, beside a bare read of the same rows (the
// dialog's own statement through libpq) summed in a loop. The dialog itself is made once: its
// widgets cost the same for any number of processes.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: the statements of one opening the same for 10 and for 1,000 processes, at most 3x bare.

#include <chrono>
#include <cstdio>
#include <string>
#include <tuple>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/ui/Form.h"
#include "purchase/item/PrevidenciaItem_SQL.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Processos.h"

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // Demo note 4120 takes two more service items: 41231 with 10 principal processes, 41241 with
    // 1,000, each of 1,00 on company 1's suspension 4121.
    bench::Biblioteca b("velmo_bench_purchase_item_retention", "purchase_item_retention_processes", R"SQL(
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, valor_total, valor_mercadoria, prev_possui_contribuicao)
VALUES (41231, 4120, '41201', 2501, 1, 1000, 1000, 1), (41241, 4120, '41201', 2501, 1, 1000, 1000, 1);
INSERT INTO velmo_mat.item_entrada_processo (id_item_entrada_processo, sequencial_item_entrada, tipo, id_reinf_processo_suspensao, valor)
SELECT 41230000 + g, CASE WHEN g <= 10 THEN 41231 ELSE 41241 END, 'P', 4121, 1 FROM generate_series(1, 1010) g;
ANALYZE;)SQL",
                        1);
    auto& db = b.db();
    std::string linha;
    long long comandos[2] = {0, 0};
    int i = 0, falhas = 0;
    double razao10 = 0;
    // The dialog's statement with its three values as libpq parameters.
    std::string bareSql = purchase::item::Q_ItemProcesso_SQL;
    for (const auto& [de, para] : {std::pair{":sequencial_item_entrada", "$1"}, {":tipo", "$2"}, {":codigo_empresa", "$3"}})
        bareSql.replace(bareSql.find(de), std::string(de).size(), para);
    for (const auto& [item, n] : {std::tuple{41231LL, 10}, std::tuple{41241LL, 1000}}) {
        const int vezes = 20;
        double sOurs = 0, sBare = 0;
        auto* f = platform::ui::Form::Create<purchase::item::TF_Nota_Entrada_Detalhe_Item_Processos>(nullptr, item, QStringLiteral("P"), 1);
        const std::string chave = std::to_string(item);
        for (int v = 0; v < vezes; ++v) {
            const long long antes = db.log().count();
            const auto t0 = Clock::now();
            f->FormShow(f);
            const rtl::Decimal total = f->valorTotalDosProcessos();
            const auto t1 = Clock::now();
            comandos[i] = db.log().count() - antes;
            sOurs += bench::seconds(t0, t1);
            if (total != rtl::Decimal(n)) ++falhas;
            const auto t2 = Clock::now();
            const char* valores[3] = {chave.c_str(), "P", "1"};
            PGresult* r = PQexecParams(b.conn, bareSql.c_str(), 3, nullptr, valores, nullptr, nullptr, 0);
            const int coluna = PQfnumber(r, "valor");
            rtl::Decimal bare;
            for (int l = 0; l < PQntuples(r); ++l) bare = bare + rtl::Decimal::fromString(QString::fromLatin1(PQgetvalue(r, l, coluna)));
            PQclear(r);
            sBare += bench::seconds(t2, Clock::now());
            if (bare != rtl::Decimal(n)) ++falhas;
        }
        f->Free();
        const double msOurs = sOurs * 1000 / vezes, msBare = sBare * 1000 / vezes;
        const double razao = msBare > 0 ? msOurs / msBare : 0;
        if (n == 10) razao10 = razao;
        std::printf("%4d processes: dialog opened and summed in %.2f ms with %lld statements; bare read and sum %.2f ms, 1 statement\n", n, msOurs,
                    comandos[i], msBare);
        char buf[260];
        std::snprintf(buf, sizeof buf,
                      "ratio %.2f (ours/bare time of one processes dialog at 1,000 processes: %.2f ms / %.2f ms; %.2f at 10), %lld statements "
                      "per opening at 1,000, %lld at 10",
                      razao, msOurs, msBare, razao10, comandos[i], comandos[0]);
        linha = buf;
        ++i;
    }
    if (comandos[0] != comandos[1]) ++falhas;
    if (falhas) std::printf("%d checks failed\n", falhas);
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}

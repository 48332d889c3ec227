// The in-process panel printing typed notes on their category's stored layout, beside the bare
// rendering of the same template (ImpressaoLayoutBench.h).
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: time per note near the bare rendering; a constant number of statements per note.
#include "ImpressaoLayoutBench.h"
#include "edoc/U_eDoc_Nativo.h"

int main(int argc, char** argv) {
    return bench::impressaoLayout<edoc::TF_eDoc_Nativo>(argc, argv, "velmo_bench_impressao_layout", "impressao_layout");
}

// The document-server panel printing typed notes on their category's stored layout, beside the
// bare rendering of the same template (ImpressaoLayoutBench.h).
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: time per note near the bare rendering; a constant number of statements per note.
#include "ImpressaoLayoutBench.h"
#include "edoc/U_PainelEDoc.h"

int main(int argc, char** argv) {
    return bench::impressaoLayout<edoc::TF_eDoc>(argc, argv, "velmo_bench_edoc_form_print", "edoc_form_print");
}

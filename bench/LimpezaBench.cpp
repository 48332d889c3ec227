// Linked into every benchmark: before its main, the process gets its temporary folder and the
// cleanup guardian, which also drops the benchmark databases it makes on the test cluster and
// leaves behind (a failed step ends a benchmark with exit, or the runner's timeout kills it): only
// its own, those of its process's prefix.
#include "BancoProprio.h"
#include "fixtures/Limpeza.h"

#include <string>

namespace {
const bool guardado = [] {
    limpeza::vigiaBancosNovos(std::string("host=") + VELMO_SOURCE_DIR + "/.pg/test/run user=postgres dbname=postgres",
                              {bench::ownPrefix().c_str()});
    return true;
}();
}  // namespace

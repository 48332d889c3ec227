// Lays the payment-modality screen out for the (paying bank, form) pairs the layout tables list in
// turn, 10 and 1,000 layouts, each from the screen the pair before left, and prints the
// microseconds of one layout beside its bare side: what the layout left (the line's values, the
// controls shown and enabled, the tabs, their captions, the active pages) applied straight from
// the state before it, and its statements sent again bare; then the statements of one exit of the
// paying-bank field per bank. Needs the test cluster (scripts/pg start test) and its template
// database.
// Goal: a layout at most 3x its outcome applied straight, flat from 10 to 1,000, and no statement
// of its own but the bank lookups and the paying company's read on Itaú.

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "EstadoTela.h"
#include "ModalidadeBench.h"
#include "Reenvio.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Leiaute.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "modality_layout";

// Title 99711 of the demo's supplier 99501 with one line, whose paying banks send files.
const char kTitulo[] = R"SQL(
INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (33, 'Santander'), (356, 'Banco Real'), (409, 'Unibanco'),
  (745, 'Citibank') ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = 'remessa', leiaute_pagfor = COALESCE(leiaute_pagfor, 'CNAB 240')
 WHERE codigo_banco IN (1, 33, 237, 341, 356, 409, 745);
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_empresa_local, codigo_fornecedor, data_emissao,
  data_vencimento, valor) VALUES (99711, 'B-L', 1, 99501, date '2026-12-01', date '2026-12-31', 1000);
INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
  modalidade_pagamento, codigo_indice) VALUES (99711, 99711, 10, 341, '01', 1);
)SQL";

}  // namespace

int main(int argc, char** argv) {
    using namespace payables::modalidade;
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_leiaute", kQuem, std::string(kTitulo) + bench::titulosPagarVisiveis(), 1);
    auto& db = lib.db();
    bench::TelaModalidade aberta(99711);
    auto& tela = *aberta.tela;
    auto& linha = *aberta.linha;

    // Every pair, its bank's tab shown once before the layouts are timed.
    std::vector<std::pair<const LeiauteBanco*, QString>> pares;
    for (const LeiauteBanco& b : LeiautesBanco())
        for (const LinhaLeiaute& l : b.linhas)
            for (const QString& c : QString::fromLatin1(l.codigos).split(QLatin1Char(' '))) pares.push_back({&b, c});
    // Layouts of the pairs in turn, each from the screen the pair before left (the layout and bank
    // written, then the bank's tab shown and laid out), beside its outcome applied straight.
    double razao = 0;
    for (int vezes : {10, 1000})
        razao = bench::medeLeiautes(lib, tela, linha, vezes, pares.size(), "pairs", kQuem, [&](int v) {
            const auto& [b, codigo] = pares[size_t(v) % pares.size()];
            tela.leiaute_pagfor = b->leiaute == Leiaute::Cnab240 ? QStringLiteral("CNAB 240") : QStringLiteral("PAGFOR");
            linha.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).SetValue(b->banco);
            linha.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).SetValue(codigo);
        });
    for (int banco : {1, 33, 237, 341, 356, 409, 745}) {
        linha.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).SetValue(banco);
        const long long antes = db.log().count();
        tela.DBEdit2Exit(tela.DBEdit2);
        std::printf("%s: paying bank %d: %lld statements per exit of the paying-bank field\n", kQuem, banco, db.log().count() - antes);
    }
    std::printf("ratio %.2f (ours/bare: one layout of a bank's code / its outcome applied straight and its statements sent bare)\n", razao);
    return 0;
}

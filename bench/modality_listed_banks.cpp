// Lays the payment-modality screen out for the codes of the Banrisul, Safra, Sofisa and SICOOB
// page rules in turn, 10 and 1,000 layouts, each from the screen the code before left (the bank
// and code written, then the bank's tab shown and laid out), and prints the microseconds of one
// layout beside its bare side: what the layout left (the line's values, the controls shown and
// enabled, the tabs, their captions, the active pages) applied straight from the state before it,
// and its statements sent again bare; with the statements of one layout. Needs the test cluster
// (scripts/pg start test) and its template database.
// Goal: a layout at most 3x its outcome applied straight, flat from 10 to 1,000; a layout reads
// the database only where a bank lookup runs.

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "EstadoTela.h"
#include "ModalidadeBench.h"
#include "Reenvio.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Listas.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Paginas.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "modality_listed_banks";

const char kTitulo[] = R"SQL(
INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (41, 'Banrisul'), (422, 'Safra'), (637, 'Sofisa'), (756, 'Sicoob')
  ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = 'remessa', leiaute_pagfor = COALESCE(leiaute_pagfor, 'CNAB 240') WHERE codigo_banco IN (41, 422, 637, 756);
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_empresa_local, codigo_fornecedor, data_emissao,
  data_vencimento, valor) VALUES (99712, 'B-LB', 1, 99501, date '2026-12-01', date '2026-12-31', 1000);
INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
  modalidade_pagamento, codigo_indice) VALUES (99712, 99712, 10, 41, '01', 1);
)SQL";

}  // namespace

int main(int argc, char** argv) {
    using namespace payables::modalidade;
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_listas", kQuem, std::string(kTitulo) + bench::titulosPagarVisiveis(), 1);
    auto& db = lib.db();
    bench::TelaModalidade aberta(99712);
    auto& tela = *aberta.tela;
    auto& linha = *aberta.linha;

    // Every (bank, code) of the page rules.
    std::vector<std::pair<const RegrasLista*, QString>> pares;
    for (const RegrasLista& r : RegrasListas())
        for (const RamoAbas& a : r.abas)
            for (const QString& c : QString::fromLatin1(a.codigos).split(QStringLiteral(", "))) pares.push_back({&r, c});
    double razao = 0;
    for (int vezes : {10, 1000})
        razao = bench::medeLeiautes(lib, tela, linha, vezes, pares.size(), "codes", kQuem, [&](int v) {
            const auto& [r, codigo] = pares[size_t(v) % pares.size()];
            linha.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).SetValue(r->banco);
            linha.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).SetValue(codigo);
        });
    std::printf("ratio %.2f (ours/bare: one layout of a listed bank's code / its outcome applied straight and its statements sent bare)\n",
                razao);
    return 0;
}

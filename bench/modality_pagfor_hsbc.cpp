// Chooses every item of the older Bradesco (PAGFOR) and the HSBC lists on a new line, 10 and
// 1,000 changes each, and prints the microseconds of one change beside its bare side: what the
// change left (the line's values, the controls shown and enabled, the tabs, the active pages)
// applied straight from the state before it, and the statements it sent (a bank lookup is one)
// sent again bare; with the statements of one change. Needs the test cluster (scripts/pg start
// test) and its template database.
// Goal: a change at most 3x its outcome applied straight, flat from 10 to 1,000; no statement but
// its bank lookup.

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "EstadoTela.h"
#include "ModalidadeBench.h"
#include "Reenvio.h"
#include "platform/ui/DataControls.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "modality_pagfor_hsbc";

const char kTitulo[] = R"SQL(
INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (399, 'HSBC') ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE velmo_fin.banco SET remessa_pagamento_eletronico = 'remessa', leiaute_pagfor = COALESCE(leiaute_pagfor, 'CNAB 240') WHERE codigo_banco IN (237, 399);
UPDATE velmo_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237;
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_empresa_local, codigo_fornecedor, data_emissao,
  data_vencimento, valor) VALUES (99713, 'B-PH', 1, 99501, date '2026-12-01', date '2026-12-31', 1000);
INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
  modalidade_pagamento, codigo_indice) VALUES (99713, 99713, 10, 399, '01', 1);
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_pagfor_hsbc", kQuem, std::string(kTitulo) + bench::titulosPagarVisiveis(), 1);
    auto& db = lib.db();
    bench::TelaModalidade aberta(99713);
    auto& tela = *aberta.tela;
    auto& linha = *aberta.linha;
    auto& codigo = linha.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"));

    double razao = 0;
    for (int vezes : {10, 1000}) {
        for (int banco : {237, 399}) {
            tela.leiaute_pagfor = QStringLiteral("PAGFOR");
            linha.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).SetValue(banco);
            tela.MostraTabBanco();
            auto* combo = tela.Componente<platform::ui::DBComboBox>(banco == 399 ? QStringLiteral("DBComboBox2") : QStringLiteral("DBComboBox1"));
            const int itens = combo->count();
            db.log().clear();
            double troca = 0, escrita = 0;
            for (int v = 0; v < vezes; ++v)
                for (int i = 0; i < itens; ++i) {
                    const bench::EstadoTela inicio = bench::EstadoTela::De(tela, linha);
                    db.log().keepSent = true;
                    const auto t0 = Clock::now();
                    combo->Choose(i);
                    troca += bench::seconds(t0, Clock::now());
                    db.log().keepSent = false;
                    const bench::EstadoTela fim = bench::EstadoTela::De(tela, linha);
                    bench::aplica(fim, inicio, linha);
                    escrita += bench::aplica(inicio, fim, linha) / 1000;
                }
            const long long comandos = db.log().count();
            escrita += bench::reenvia(lib.conn, db.log().sent(), {}, kQuem).ms / 1000;
            const double n = double(itens) * vezes;
            std::printf("%s: bank %d, %d items x %d: %.1f us per change (%.2f statements), bare %.2f us\n", kQuem, banco,
                        itens, vezes, troca * 1e6 / n, double(comandos) / n, escrita * 1e6 / n);
            razao = escrita > 0 ? troca / escrita : 0;
        }
    }
    std::printf("ratio %.2f (ours/bare: one HSBC form change / its outcome applied straight and its statements sent bare)\n", razao);
    return 0;
}

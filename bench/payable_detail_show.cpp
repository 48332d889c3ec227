// Goal: showing a payable title costs the same statements with 10 and with 1,000 payment and
// cost lines, and stays within a few times the bare cost of the statements it sends.
// Runs the show step of "Título Pagar Detalhe" (offscreen, every step) on a title with 10 and
// with 1,000 payment lines and as many cost lines, ten times each: the milliseconds per show and
// the statements each show sends, beside the same statements with the same values sent bare
// through libpq, each text prepared once. Works on a database of its own with the demo rows.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "Reenvio.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/db/Database.h"

using Clock = std::chrono::steady_clock;
using payables::TF_Titulo_Pagar;

namespace {

const char* kFixture = R"SQL(
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo,
       numero_titulo, origem, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice,
       multa, mora_diaria, abatimento, despesas, desconto, tipo_desconto, modalidade_pagamento, situacao_aprovacao, usuario_criacao)
VALUES (2100000, 1, 1, 25501, 'BENCH-1', 'D', 25501, current_date - 5, current_date + 20, current_date + 20, 100000, 1,
        0, 0, 0, 0, 0, 'P', '00', 'N', upper(session_user));
)SQL";

// The title's n payment lines and n cost lines.
std::string linhas(int n) {
    const std::string g = std::to_string(n);
    return "DELETE FROM velmo_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 2100000;"
           "DELETE FROM velmo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 2100000;"
           "INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,"
           " modalidade_pagamento, descricao_modalidade, codigo_indice)"
           " SELECT 2100000 + g, 2100000, 1, '01', 'Crédito Conta Corrente', 1 FROM generate_series(1, " + g + ") g;"
           "INSERT INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, valor)"
           " SELECT 2100000 + g, 2100000, 14, 1 FROM generate_series(1, " + g + ") g;"
           "ANALYZE velmo_fin.titulo_pagar_modalidade; ANALYZE velmo_fin.custo_titulo_pagar;";
}

using bench::ms;

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_pagar_detalhe", "payable_detail_show", bench::visibilidade({"visualizar_titulo_pagar"}, true) + kFixture, 1);
    double razao = 0;
    for (int n : {10, 1000}) {
        bench::mustRun(lib.conn, linhas(n), "payable_detail_show");
        auto* lista = platform::ui::Form::Create<TF_Titulo_Pagar>(nullptr);
        auto& q = *lista->Q_TituloPagar;
        q.ParamByName(QStringLiteral("CHAVE")).setValue(2100000);
        q.ParamByName(QStringLiteral("EMPRESA")).setValue(0);
        q.Open();
        auto* d = lista->Detalhe;
        d->AtivaOuDesativa = true;
        auto& log = lib.db().log();
        log.clear();
        constexpr int kVezes = 10;
        long long porExibicao = 0;
        int modalidades = 0, custos = 0;
        double exibicao = 0;
        for (int i = 0; i < kVezes; ++i) {
            platform::db::Query* alvo = &q;
            d->PreparaAlteracao(alvo);
            const long long antes = log.count();
            log.keepSent = true;
            const auto t0 = Clock::now();
            d->FormShow(nullptr);
            exibicao += ms(t0, Clock::now());
            log.keepSent = false;
            porExibicao = log.count() - antes;
            modalidades = d->Q_Titulo_Modalidade->RecordCount();
            custos = d->Q_Custo_Titulo_Pagar->RecordCount();
            q.Cancel();
        }
        exibicao /= kVezes;
        lista->Free();
        // The same statements with the same values, each text prepared once, rows fetched.
        const double bare = bench::reenvia(lib.conn, log.sent(), {}, "payable_detail_show").ms / kVezes;
        std::printf("%d payment and cost lines (%d and %d shown): %.1f ms per show, %lld statements per show, the same "
                    "statements bare %.2f ms\n",
                    n, modalidades, custos, exibicao, porExibicao, bare);
        razao = exibicao / bare;
    }
    std::printf("ratio %.2f (ours/bare, one show of a title with 1,000 payment and cost lines / its statements sent bare)\n", razao);
    return 0;
}

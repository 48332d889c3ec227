// Opens the payment lines of a payable title one after the other on the payment-modality
// screen, for a title of 10 and one of 1,000 lines, and prints the time and the statements of
// one opening beside a bare reopen of the title's lines (the dataset the screen edits). Needs the
// test cluster (scripts/pg start test) and its template database.
// Goal: an opening's statements the same for 10 and for 1,000 lines.

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "ModalidadeBench.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "modality_open";

// Titles 99701 (10 Itaú account-credit lines) and 99702 (1,000) of the demo's supplier 99501.
const char kTitulos[] = R"SQL(
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_empresa_local, codigo_fornecedor, data_emissao,
  data_vencimento, valor) VALUES (99701, 'B-10', 1, 99501, date '2026-12-01', date '2026-12-31', 100000),
  (99702, 'B-1000', 1, 99501, date '2026-12-01', date '2026-12-31', 100000);
INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade,
  modalidade_pagamento, descricao_modalidade, codigo_indice)
SELECT 9970000 + t * 10000 + n, 99700 + t, 10, 341, '01', 'CRÉDITO EM CONTA CORRENTE NO ITAÚ', 1
  FROM generate_series(1, 2) t, generate_series(1, 1000) n WHERE t = 2 OR n <= 10;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_modalidade", kQuem, std::string(kTitulos) + bench::titulosPagarVisiveis(), 1);
    auto& db = lib.db();
    double razao = 0;
    for (long long titulo : {99701LL, 99702LL}) {
        auto* lista = platform::ui::Form::Create<payables::TF_Titulo_Pagar>(nullptr);
        lista->Q_TituloPagar->ParamByName(QStringLiteral("empresa")).setValue(1);
        lista->Q_TituloPagar->ParamByName(QStringLiteral("Chave")).setValue(titulo);
        lista->Show();
        auto* d = lista->Detalhe;
        d->PreparaAlteracao(lista->Q_TituloPagar);
        d->Show();
        auto& tela = *payables::F_Titulo_Pagar_Detalhe_Modalidade;
        platform::db::Query* linhas = d->Q_Titulo_Modalidade;
        const int n = linhas->RecordCount();

        long long comandos = 0;
        const auto t0 = Clock::now();
        for (linhas->First(); !linhas->Eof(); linhas->Next()) {
            const long long antes = db.log().count();
            tela.PreparaAlteracao(linhas);
            tela.Show();
            linhas->Cancel();
            tela.hide();
            comandos += db.log().count() - antes;
        }
        const double abrir = bench::seconds(t0, Clock::now()) * 1000 / n;

        const long long antesReabre = db.log().count();
        const auto t1 = Clock::now();
        const int vezes = 20;
        for (int v = 0; v < vezes; ++v) {
            linhas->Close();
            linhas->Open();
        }
        const double reabrir = bench::seconds(t1, Clock::now()) * 1000 / vezes;
        std::printf("%s: %d lines: %.2f ms per opening (%.1f statements), a bare reopen of the lines %.2f ms (%.1f statements)\n",
                    kQuem, n, abrir, double(comandos) / n, reabrir, double(db.log().count() - antesReabre) / vezes);
        razao = abrir / reabrir;
        lista->Free();
    }
    std::printf("ratio %.2f (ours/bare: one opening of a line of the title of 1,000 lines / a bare reopen of its lines)\n", razao);
    return 0;
}

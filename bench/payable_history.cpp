// Goal: the payment history of a payable title costs one statement per opening with 10 and with
// 1,000 movements, at most 3x the same statement sent bare; the printed history of 1,000 rows at
// most 3x the bare work of its lines (each line's texts formatted from the rows read).
// Opens the history of titles with 10 and 1,000 movements (payments through a bank account,
// invoice payments and reversals), twenty times each on the screen's query, beside the very
// statement sent again bare through libpq; then lays out the printed history's pages. Works on a
// database of its own with the demo rows.
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "Reenvio.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/print/Report.h"
#include "platform/rtl/Format.h"

using Clock = std::chrono::steady_clock;
using payables::TF_Titulo_Pagar;

namespace {

const char kQuem[] = "payable_history";

// Titles 3710 (10 movements) and 3711 (1,000): of every ten, seven payments through account
// 45120, two invoice payments and one reversed payment (two rows).
std::string fixture() {
    std::string sql = bench::visibilidade({"visualizar_titulo_pagar"}, true) + R"SQL(
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo,
       numero_titulo, origem, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice,
       multa, mora_diaria, abatimento, despesas, desconto, tipo_desconto, modalidade_pagamento, situacao_aprovacao, usuario_criacao)
SELECT 3710 + t, 1, 1, 25501, 'HIST-' || t, 'D', 26801, current_date - 5, current_date + 20, current_date + 20, 1000000, 1,
       0, 0, 0, 0, 0, 'P', '00', 'N', upper(session_user) FROM generate_series(0, 1) t;
INSERT INTO velmo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento,
       documento, data, valor)
SELECT 3710000 + t * 100000 + g, 4701, 'DEB', CAST(g AS varchar), current_date - 5, 10
  FROM generate_series(0, 1) t, generate_series(1, 1000) g WHERE t = 1 OR g <= 10;
INSERT INTO velmo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor, valor_liquido,
       usuario, codigo_tipo_baixa, sequencial_movimento_bancario, data_criacao)
SELECT 3710000 + t * 100000 + g, 3710 + t, current_date - 5, 10, 10, upper(session_user), 2, 3710000 + t * 100000 + g, current_date - 5
  FROM generate_series(0, 1) t, generate_series(1, 1000) g WHERE (t = 1 OR g <= 10) AND g % 10 BETWEEN 1 AND 7;
INSERT INTO velmo_fin.pagamento_fatura (sequencial_titulo_pagar, data_pagamento, valor_bruto, valor_liquido, sequencial_titulo_fatura)
SELECT 3710 + t, current_date - 4, 5, 5, 3710 FROM generate_series(0, 1) t, generate_series(1, 1000) g
 WHERE (t = 1 OR g <= 10) AND g % 10 IN (8, 9);
INSERT INTO velmo_fin.estorno_pagamento (id_estorno_pagamento, sequencial_movimento_estornado, data)
SELECT 3710000 + t * 100000 + g, 3710000 + t * 100000 + g, current_date - 3 FROM generate_series(0, 1) t, generate_series(1, 1000) g
 WHERE (t = 1 OR g <= 10) AND g % 10 = 0;
INSERT INTO velmo_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, data_pagamento, valor_bruto, valor_liquido)
SELECT 3710000 + t * 100000 + g, 3710 + t, current_date - 5, 10, 10 FROM generate_series(0, 1) t, generate_series(1, 1000) g
 WHERE (t = 1 OR g <= 10) AND g % 10 = 0;
ANALYZE;
)SQL";
    return sql;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_historico", kQuem, fixture(), 1);
    auto& db = lib.db();
    double razaoLista = 0, razaoRelatorio = 0;
    for (long long titulo : {3710LL, 3711LL}) {
        auto* lista = platform::ui::Form::Create<TF_Titulo_Pagar>(nullptr);
        lista->Q_TituloPagar->ParamByName(QStringLiteral("empresa")).setValue(1);
        lista->Q_TituloPagar->ParamByName(QStringLiteral("Chave")).setValue(titulo);
        lista->Show();
        auto* d = lista->Detalhe;
        d->PreparaAlteracao(lista->Q_TituloPagar);
        d->Show();
        platform::db::Query& q = *d->Q_Baixa;
        const QVariant hoje = q.ParamByName(QStringLiteral("HOJE")).value();
        const int vezes = 20;
        std::vector<platform::db::SentStatement> enviadas;
        long long comandos = 0;
        double lista_ms = 0;
        {
            bench::GravaEnviadas grava(db, enviadas);
            const long long antes = db.log().count();
            const auto t0 = Clock::now();
            for (int v = 0; v < vezes; ++v) {
                q.Close();
                q.ParamByName(QStringLiteral("sequencial")).setValue(titulo);
                q.ParamByName(QStringLiteral("HOJE")).setValue(hoje);
                q.Open();
            }
            lista_ms = bench::seconds(t0, Clock::now()) * 1000 / vezes;
            comandos = db.log().count() - antes;
        }
        const int n = q.RecordCount();
        const double nu = bench::reenvia(lib.conn, enviadas, "", kQuem).ms / vezes;
        std::printf("%s: %d rows: opening the history %.2f ms (%.1f statements), the same statement sent bare %.2f ms\n", kQuem, n,
                    lista_ms, double(comandos) / vezes, nu);

        // The printed history: its pages laid out from the rows already read, beside the least
        // the same lines need: each row's thirteen texts formatted.
        platform::print::Relatorio& r = *d->RB_HistoricoPagamento;
        const auto t1 = Clock::now();
        for (int v = 0; v < 5; ++v) r.Gerar();
        const double relatorio = bench::seconds(t1, Clock::now()) * 1000 / 5;
        static const char* const kColunas[] = {"CONCILIADO", "DATA", "CODIGO_TIPO_BAIXA", "CIFRA", "VALOR_BRUTO", "ACRESCIMOS", "DESCONTOS",
                                               "VALOR_LIQUIDO", "CODIGO_BANCO", "CODIGO_AGENCIA", "NUMERO_CONTA", "DOCUMENTO", "USUARIO"};
        std::vector<platform::db::Field*> campos;
        for (const char* c : kColunas) campos.push_back(&q.FieldByName(QString::fromLatin1(c)));
        const auto t2 = Clock::now();
        long long tamanho = 0;
        for (int v = 0; v < 5; ++v)
            for (q.First(); !q.Eof(); q.Next())
                for (platform::db::Field* f : campos)
                    tamanho += (f->DisplayFormat.isEmpty() ? f->AsString() : rtl::FormatFloat(f->DisplayFormat, f->AsDecimal())).size();
        const double relatorioNu = bench::seconds(t2, Clock::now()) * 1000 / 5;
        std::printf("%s: %d rows: the printed history %.2f ms (%d pages), the lines' texts formatted bare %.2f ms (%lld chars)\n", kQuem,
                    n, relatorio, r.TotalPaginas(), relatorioNu, tamanho / 5);
        if (titulo == 3711) {
            razaoLista = nu > 0 ? lista_ms / nu : 0;
            razaoRelatorio = relatorioNu > 0 ? relatorio / relatorioNu : 0;
        }
        lista->Free();
    }
    std::printf("ratio %.2f (ours/bare, the worse of the history of 1,000 movements opened / its statement sent bare (%.2f) and "
                "its printed history / its lines' texts formatted (%.2f))\n",
                std::max(razaoLista, razaoRelatorio), razaoLista, razaoRelatorio);
    return 0;
}

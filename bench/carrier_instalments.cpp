// A freight note's carrier instalments made into payable titles for rule sets of 10 and of 1,000
// rules: milliseconds and statements per instalment of the one routine the note screen and the
// imports call, beside a bare insert of the same titles, links and cost lines. Needs the test cluster
// (scripts/pg start test) and its template database.
// Goal: the same statements for 10 and for 1,000 rules, time per instalment flat, within 3x of
// the bare insert.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "payables/ParcelasTransportadora.h"
#include "platform/db/Sql.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "carrier_instalments";

// Note 2501 of the demo's supplier 2501 as a freight note; the supplier's carrier has rule sets
// 29110 (10 rules) and 29111 (1,000 rules); the note's distribution has two lines.
const char kFixture[] = R"SQL(
UPDATE velmo.config_velmo SET utiliza_fechamento_fin_frete = 1;
UPDATE velmo_mat.categoria_nota_entrada SET frete = 1 WHERE id_categoria_nota_entrada = 2501;
INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, id_transp_parametros_regras,
  criterio_aprovacao_parcelas) VALUES (29110, 'Frigorífico Campo Verde Ltda', 2501, 29110, 'S');
INSERT INTO velmo_ven.transp_parametros_parcelas (id_transp_parametros_regras, numero, percentual, dias_vencimento)
  SELECT 29110, n, 10, n FROM generate_series(1, 10) n
  UNION ALL SELECT 29111, n, 0.1, n FROM generate_series(1, 1000) n;
INSERT INTO velmo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, valor)
  VALUES (29101, 2501, 12, 9911, 60), (29102, 2501, 14, 9912, 40);
ANALYZE;
)SQL";

const char* const kLimpa[] = {
    "DELETE FROM velmo_mat.vencimentos_nota WHERE sequencial_nota_entrada = 2501",
    "DELETE FROM velmo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar IN (SELECT id_titulo_pagar FROM velmo_fin.titulo_pagar "
    "WHERE sequencial_nota_entrada = 2501)",
    "DELETE FROM velmo_fin.titulo_pagar WHERE sequencial_nota_entrada = 2501"};

void limpa(platform::db::Database& db) {
    for (const char* sql : kLimpa) db.exec(QString::fromLatin1(sql));
}

// The same rows written bare: the titles, their links and two cost lines each.
const char* const kBruto[] = {
    "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_fornecedor, data_emissao, data_vencimento, valor, numero_titulo, "
    "codigo_empresa, sequencial_nota_entrada, origem) SELECT nextval('velmo_fin.sq_titulo_pagar'), 2501, current_date, "
    "current_date + n, 100, 'B-' || n, 1, 2501, 'M' FROM generate_series(1, CAST(:n AS integer)) n",
    "INSERT INTO velmo_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, sequencial_nota_entrada, valor, valor_pago) "
    "SELECT nextval('velmo_mat.sq_vencimentos_nota'), id_titulo_pagar, 2501, valor, valor FROM velmo_fin.titulo_pagar "
    "WHERE sequencial_nota_entrada = 2501 AND CAST(:n AS integer) > 0",
    "INSERT INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor) "
    "SELECT nextval('velmo_fin.sq_custo_titulo_pagar'), t.id_titulo_pagar, c.codigo_empenho, c.codigo_objeto_custo, c.valor "
    "FROM velmo_fin.titulo_pagar t CROSS JOIN velmo_mat.nota_entrada_custo c WHERE t.sequencial_nota_entrada = 2501 "
    "AND c.sequencial_nota_entrada = 2501 AND CAST(:n AS integer) > 0"};

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_parcelas", kQuem, kFixture, 1);
    auto& db = lib.db();
    double pior = 0;
    std::vector<double> porParcela;
    for (const auto& [regras, n] : {std::pair{29110, 10}, std::pair{29111, 1000}}) {
        db.exec(QStringLiteral("UPDATE velmo_ven.transportadora SET id_transp_parametros_regras = %1 WHERE sequencial_transportadora = 29110")
                    .arg(regras));
        const int vezes = n == 10 ? 20 : 3;
        double nosso = 0, bruto = 0;
        long long comandos = 0;
        for (int v = 0; v < vezes; ++v) {
            limpa(db);
            const long long antes = db.log().count();
            const auto t0 = Clock::now();
            const auto chaves = payables::GeraParcelasTransportadora(2501, rtl::Decimal(100000), rtl::Decimal(0), 2501, 1);
            nosso += bench::seconds(t0, Clock::now());
            comandos += db.log().count() - antes;
            if (int(chaves.size()) != n) return 1;
            limpa(db);
            const auto t1 = Clock::now();
            for (const char* sql : kBruto) platform::db::Sql(QString::fromLatin1(sql)).Bind("n", n).Exec();
            bruto += bench::seconds(t1, Clock::now());
        }
        const double msNosso = nosso * 1000 / vezes / n, msBruto = bruto * 1000 / vezes / n;
        std::printf("%s: %d rules: %.3f ms per instalment (%.3f statements per instalment), a bare insert %.3f ms per title\n", kQuem, n,
                    msNosso, double(comandos) / vezes / n, msBruto);
        pior = std::max(pior, msNosso / msBruto);
        porParcela.push_back(msNosso);
    }
    std::printf("ratio %.2f (ours/bare time per instalment, the worse of 10 and 1,000 rules; 1,000/10 per instalment %.2f)\n", pior,
                porParcela[1] / porParcela[0]);
    return 0;
}

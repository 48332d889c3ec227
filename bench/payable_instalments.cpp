// A payable title of five cost lines turned into 10, 12, 36, 120 and 1,000 instalments by the
// routine "Gerar Parcelas" calls (the numbers checked, then the titles and their cost lines in
// one transaction): milliseconds per series and per instalment and statements per instalment,
// beside a bare insert of the same titles and lines. Needs the test cluster (scripts/pg start
// test) and its template database.
// Goal: the same statements for every series, time per instalment flat, within 3x of the bare
// insert.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "platform/db/Sql.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "payable_instalments";

// Title 33190 of the demo's supplier 26801, 1.000,00 over five cost lines.
const char kFixture[] = R"SQL(
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo,
  origem, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao)
  VALUES (33190, 1, 1, 25502, 'B-0', 'D', 26801, current_date, current_date + 30, current_date + 30, 1000.00, 1, 'VELMO_LOGIN');
INSERT INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor)
  SELECT nextval('velmo_fin.sq_custo_titulo_pagar'), 33190, 14, 9912, 200.00 FROM generate_series(1, 5);
ANALYZE;
)SQL";

const char* const kLimpa[] = {
    "DELETE FROM velmo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar IN (SELECT id_titulo_pagar FROM velmo_fin.titulo_pagar "
    "WHERE codigo_fornecedor = 26801 AND id_titulo_pagar >= 1000000)",
    "DELETE FROM velmo_fin.titulo_pagar WHERE codigo_fornecedor = 26801 AND id_titulo_pagar >= 1000000"};

void limpa(platform::db::Database& db) {
    for (const char* sql : kLimpa) db.exec(QString::fromLatin1(sql));
}

// The same rows written bare, in one transaction: the number check, the titles copied from the
// source, their cost lines copied from the source's.
const char* const kBruto[] = {
    "SELECT count(*) FROM velmo_fin.titulo_pagar t WHERE t.numero_titulo = ANY (SELECT 'B-' || n FROM generate_series(1, "
    "CAST(:n AS integer)) n) AND t.codigo_empresa = 1 AND t.codigo_fornecedor = 26801 AND t.sequencial_especie_titulo = 25502",
    "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, "
    "origem, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, usuario_criacao) "
    "SELECT nextval('velmo_fin.sq_titulo_pagar'), s.codigo_empresa, s.codigo_empresa_local, s.sequencial_especie_titulo, 'B-' || n, "
    "s.origem, s.codigo_fornecedor, s.data_emissao, s.data_vencimento + make_interval(months => n), s.data_vencimento + make_interval(months => n), s.valor, s.codigo_indice, "
    "s.usuario_criacao FROM velmo_fin.titulo_pagar s CROSS JOIN generate_series(1, CAST(:n AS integer)) n WHERE s.id_titulo_pagar = 33190",
    "INSERT INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor) "
    "SELECT nextval('velmo_fin.sq_custo_titulo_pagar'), t.id_titulo_pagar, c.codigo_empenho, c.codigo_objeto_custo, c.valor "
    "FROM velmo_fin.titulo_pagar t CROSS JOIN velmo_fin.custo_titulo_pagar c WHERE t.codigo_fornecedor = 26801 "
    "AND t.id_titulo_pagar >= 1000000 AND c.sequencial_titulo_pagar = 33190 AND CAST(:n AS integer) > 0"};

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_parcelas_pagar", kQuem, kFixture, 1);
    auto& db = lib.db();
    double pior = 0;
    std::vector<double> porParcela;
    for (const int n : {10, 12, 36, 120, 1000}) {
        const int vezes = n >= 1000 ? 3 : n >= 100 ? 5 : 20;
        double nosso = 0, bruto = 0;
        long long comandos = 0;
        for (int v = 0; v < vezes; ++v) {
            limpa(db);
            const payables::PedidoParcelas pedido{.titulo = 33190,
                                                  .quantidade = n,
                                                  .regra = payables::RegraVencimento::DiaFixo,
                                                  .base = QDate::currentDate().addDays(30)};
            const long long antes = db.log().count();
            const auto t0 = Clock::now();
            const QStringList numeros = payables::NumerosDasParcelas(QStringLiteral("B-0"), n);
            if (!payables::NumerosJaUsados(33190, numeros).isEmpty()) return 1;
            const auto geradas = payables::GeraParcelasTitulo(pedido);
            nosso += bench::seconds(t0, Clock::now());
            comandos += db.log().count() - antes;
            if (int(geradas.size()) != n) return 1;
            limpa(db);
            const auto t1 = Clock::now();
            db.startTransaction();
            if (platform::db::Sql(QString::fromLatin1(kBruto[0])).Bind("n", n).Value().toLongLong() != 0) return 1;
            for (const char* sql : {kBruto[1], kBruto[2]}) platform::db::Sql(QString::fromLatin1(sql)).Bind("n", n).Exec();
            db.commit();
            bruto += bench::seconds(t1, Clock::now());
        }
        const double msNosso = nosso * 1000 / vezes, msBruto = bruto * 1000 / vezes;
        std::printf("%s: %d instalments of 5 cost lines: %.2f ms a series (%.3f ms and %.3f statements per instalment), "
                    "a bare insert %.2f ms a series\n",
                    kQuem, n, msNosso, msNosso / n, double(comandos) / vezes / n, msBruto);
        pior = std::max(pior, msNosso / msBruto);
        porParcela.push_back(msNosso / n);
    }
    limpa(db);
    std::printf("ratio %.2f (ours/bare time per series, the worst of 10 to 1,000 instalments; 1,000/10 per instalment %.2f)\n", pior,
                porParcela.back() / porParcela.front());
    return 0;
}

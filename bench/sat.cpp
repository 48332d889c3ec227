// Writes the CF-e SAT text of a coupon of 10 and of one of 1,000 items (TSAT::GerarTX2Sat, as the
// send does) and prints, for each, the time per item beside a bare read of the same item rows
// (the coupon's items read row by row, every column) and the statements one coupon sends.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: statements per coupon the same for 10 and 1,000 items; time per item near the bare read's.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "edoc/U_SAT.h"
#include "platform/db/Database.h"

using Clock = std::chrono::steady_clock;

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "sat"); }

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    const bench::OwnDatabase banco("velmo_bench_sat", "sat");
    std::string dsn = banco.dsn();
    PGconn* conn = bench::connect(dsn, "sat");
    // A company with its SAT parameters, a station, a product and two coupons of 10 and 1,000
    // items, each paid by card and in cash.
    executa(conn, R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, cgc, inscricao_estadual) VALUES (9905, 'Frigorífico Bench', '45678912000155', '9012345678');
INSERT INTO velmo_pdv.parametros (codigo_empresa, sat_delimitador, cnpj_software_house, identificacao_ambiente_nfce) VALUES (9905, '|', '16716114000172', 1);
INSERT INTO velmo_pdv.parametro_empresa (codigo_empresa, sat_id_modelo_documento) VALUES (9905, 59);
INSERT INTO velmo_pdv.pdv (sequencial_pdv, codigo_empresa, sat_ip, sat_porta, sat_serie, sat_versao, sat_sign_ac, forma_impressao)
VALUES (995, 9905, '127.0.0.1', '9', '900000001', '0.08', 'SIGN', 'E');
INSERT INTO velmo_pdv.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm, codigo_cest) VALUES (9905, '0201.30.00', '17.084.00');
INSERT INTO velmo_pdv.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, codigo_classificacao_fiscal)
VALUES (9905, '9905', 'Picanha bovina', 'KG', 9905);
INSERT INTO velmo_pdv.forma_pagamento (codigo_forma_pagamento, descricao, codigo_forma_pgto_sefaz) VALUES (99051, 'Dinheiro', '01'), (99052, 'Crédito', '03');
INSERT INTO velmo_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, cpf, valor_troco, valor_total_tributos, situacao)
VALUES (990510, 9905, 995, 10, '00000000000', 1.50, 10, 'P'), (990511, 9905, 995, 1000, '00000000000', 1.50, 1000, 'P');
INSERT INTO velmo_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, sequencial_produto, codigo_natureza_operacao, quantidade,
       valor_unitario, valor_desconto, valor_total_tributos, origem, icms_cst, icms_aliquota, pis_cst, pis_base_calculo, pis_aliquota,
       pis_valor, cofins_cst, cofins_base_calculo, cofins_aliquota, cofins_valor)
SELECT 99050000 + g, CASE WHEN g <= 10 THEN 990510 ELSE 990511 END, g, 9905, '5102', 1.25, 39.90, 0.10, 1.00, '0', '000', 18,
       '01', 49.88, 1.65, 0.82, '01', 49.88, 7.6, 3.79
  FROM generate_series(1, 1010) g;
INSERT INTO velmo_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, codigo_forma_pagamento, origem, valor)
VALUES (9905101, 990510, 99052, 'T', 100), (9905102, 990510, 99051, 'M', 50), (9905111, 990511, 99052, 'T', 1000), (9905112, 990511, 99051, 'M', 500);
INSERT INTO velmo_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tef_tipo) VALUES (9905101, 9905101, 'CRT'), (9905111, 9905111, 'CRT');
ANALYZE;)SQL");

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    platform::db::Query parametros(nullptr);
    parametros.SetSql(QStringLiteral("SELECT 'E' AS forma_impressao, 'Caixa 01' AS nfce_impressora"));
    parametros.Open();

    std::string linha;
    long long statements[2] = {0, 0};
    int i = 0;
    int falhas = 0;
    for (const auto& [cupom, n] : {std::pair{990510LL, 10}, std::pair{990511LL, 1000}}) {
        const int vezes = n == 10 ? 50 : 5;
        double sTx2 = 0, sLeitura = 0;
        long long enviados = 0;
        edoc::TSAT sat(cupom, edoc::TTipoConexao::tcDBE);
        for (int v = 0; v < vezes; ++v) {
            edoc::TNFCe cfe;
            cfe.id_NFCe = cupom;
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            sat.GerarTX2Sat(0, cfe, parametros);
            auto t1 = Clock::now();
            enviados = db.log().count() - antes;
            sTx2 += bench::seconds(t0, t1);
            if (cfe.NFCe.count(QStringLiteral("INCLUIRITEM")) != n || cfe.NFCe.count(QStringLiteral("INCLUIRPARTE=PAGAMENTO")) != 2) ++falhas;

            // The bare read: the coupon's item rows, every column read.
            auto t2 = Clock::now();
            platform::db::Query q(nullptr);
            q.SetSql(QStringLiteral("SELECT * FROM velmo_pdv.cupom_item WHERE id_cupom = :id ORDER BY sequencial_ins"));
            q.ParamByName("id").setAsInteger(cupom);
            q.Open();
            int lidos = 0;
            for (q.First(); !q.Eof(); q.Next())
                for (int c = 0; c < q.FieldCount(); ++c) lidos += q.Fields(c).AsString().isEmpty() ? 0 : 1;
            auto t3 = Clock::now();
            sLeitura += bench::seconds(t2, t3);
            if (lidos <= 0) ++falhas;
        }
        statements[i++] = enviados;
        const double msTx2 = sTx2 * 1000 / vezes / n, msLeitura = sLeitura * 1000 / vezes / n;
        std::printf("%4d items: TX2 %.4f ms per item, bare item read %.4f ms per item, %lld statements per coupon\n", n, msTx2, msLeitura,
                    enviados);
        if (n == 1000) {
            char b[240];
            std::snprintf(b, sizeof b, "ratio %.2f (ours/bare: %.4f ms per item writing the TX2 of a coupon of 1,000 items, %.4f reading its items), "
                          "%lld statements per coupon",
                          msTx2 / msLeitura, msTx2, msLeitura, enviados);
            linha = b;
        }
    }
    db.setHandle(nullptr);
    PQfinish(conn);
    if (statements[0] != statements[1]) {
        std::printf("statements per coupon differ: %lld for 10 items, %lld for 1,000\n", statements[0], statements[1]);
        ++falhas;
    }
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}

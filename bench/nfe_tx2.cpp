// Writes the NF-e TX2 text of a note of 10 and of one of 1,000 items (TX2NFe::gerarTX2NFe, as the
// panel's send does) and prints, for each, the time per item beside a bare read of the same item
// rows (the item view opened and read row by row) and the statements one note sends.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: statements per note the same for 10 and 1,000 items; time per item near the bare read's.
#include <libpq-fe.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchDb.h"
#include "edoc/U_eDoc_Nativo_TX2.h"
#include "platform/db/Database.h"

using Clock = std::chrono::steady_clock;

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "nfe_tx2"); }

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const char* env = std::getenv("VELMO_BENCH_DSN");
    const std::string base = std::string("host=") + VELMO_SOURCE_DIR + "/.pg/test/run user=postgres dbname=";
    std::string dsn = env ? env : base + "velmo_bench_nfe_tx2";
    if (!env) {
        PGconn* adm = bench::connect(base + "postgres", "nfe_tx2");
        executa(adm, "DROP DATABASE IF EXISTS velmo_bench_nfe_tx2");
        executa(adm, "CREATE DATABASE velmo_bench_nfe_tx2 TEMPLATE velmo_template");
        PQfinish(adm);
    }
    PGconn* conn = bench::connect(dsn, "nfe_tx2");
    // A company, a customer, a product and two notes of 10 and 1,000 items, each with a duplicate.
    executa(conn, R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, cgc, uf) VALUES (9904, 'Frigorífico Bench', '45678912000155', 'PR');
INSERT INTO velmo_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (9904, 1);
INSERT INTO velmo_nfe.parametros (codigo_empresa, mensageiro, edoc_delimitador) VALUES (9904, 'N', '|');
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, cgc, uf) VALUES (9904, 'Cliente Bench', '44555666000199', 'PR');
INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm) VALUES (9904, '02013000');
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, unidade_medida, codigo_classificacao_fiscal)
VALUES (9904, 9904, 'PICANHA BOVINA', 'KG', 9904);
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, numero_documento, serie,
                                   data_emissao, tipo_documento, natureza_operacao)
VALUES (990010, 9904, 'D', 1, '41261245678912000155550010000000101000000101', 10, '1', velmo.sysdate(), 1, 'VENDA'),
       (990011, 9904, 'D', 1, '41261245678912000155550010000010001000010001', 1000, '1', velmo.sysdate(), 1, 'VENDA');
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, codigo_cliente, data_emissao, valor_total)
VALUES (990010, 990010, 9904, 9904, velmo.sysdate(), 1000), (990011, 990011, 9904, 9904, velmo.sysdate(), 100000);
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, peso, valor_unitario,
       valor_total, tipo_unidade_medida, codigo_situacao_tributaria, codigo_natureza_operacao, base_icms, aliquota_icms, valor_icms,
       situacao_pis, base_pis, percentual_pis, valor_pis, situacao_cofins, base_cofins, percentual_cofins, valor_cofins)
SELECT 99000000 + g, CASE WHEN g <= 10 THEN 990010 ELSE 990011 END, 9904, 10, 10, 100, 'P', '000', 5101, 100, 12, 12,
       '01', 100, 1.65, 1.65, '01', 100, 7.6, 7.6
  FROM generate_series(1, 1010) g;
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, data_vencimento, valor)
VALUES (990010, '10-1', velmo.sysdate() + interval '30 days', 1000), (990011, '1000-1', velmo.sysdate() + interval '30 days', 100000);
INSERT INTO velmo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber, sequencial_nota_saida)
VALUES (990010, 990010, 990010), (990011, 990011, 990011);
ANALYZE;)SQL");

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    edoc::TX2NFe escritor(QStringLiteral("Homologação"));

    std::string linha;
    long long statements[2] = {0, 0};
    int i = 0;
    int falhas = 0;
    for (const auto& [nota, n] : {std::pair{990010LL, 10}, std::pair{990011LL, 1000}}) {
        const int vezes = n == 10 ? 50 : 5;
        double sTx2 = 0, sLeitura = 0;
        long long enviados = 0;
        for (int v = 0; v < vezes; ++v) {
            edoc::TNFe nfe;
            nfe.id_nota = nota;
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            escritor.gerarTX2NFe(nfe);
            auto t1 = Clock::now();
            enviados = db.log().count() - antes;
            sTx2 += bench::seconds(t0, t1);
            if (nfe.NFe.count(QStringLiteral("INCLUIRITEM")) != n) ++falhas;

            // The bare read: the note's item rows, every row read.
            auto t2 = Clock::now();
            platform::db::Query q(nullptr);
            q.SetSql(QStringLiteral("SELECT * FROM velmo_nfe.vw_tags_item_nfe WHERE id_nota_fiscal = :id ORDER BY id_item_nota"));
            q.ParamByName("id").setAsInteger(nota);
            q.Open();
            int linhas = 0;
            for (q.First(); !q.Eof(); q.Next())
                for (int c = 0; c < q.FieldCount(); ++c) linhas += q.Fields(c).AsString().isEmpty() ? 0 : 1;
            auto t3 = Clock::now();
            sLeitura += bench::seconds(t2, t3);
            if (linhas <= 0) ++falhas;
        }
        statements[i++] = enviados;
        const double msTx2 = sTx2 * 1000 / vezes / n, msLeitura = sLeitura * 1000 / vezes / n;
        std::printf("%4d items: TX2 %.3f ms per item, bare item read %.3f ms per item, %lld statements per note\n", n, msTx2, msLeitura,
                    enviados);
        if (n == 1000) {
            char b[200];
            std::snprintf(b, sizeof b, "%.3f ms per item writing the TX2 of a note of 1,000 items (bare read %.3f), %lld statements per note",
                          msTx2, msLeitura, enviados);
            linha = b;
        }
    }
    db.setHandle(nullptr);
    PQfinish(conn);
    if (statements[0] != statements[1]) {
        std::printf("statements per note differ: %lld for 10 items, %lld for 1,000\n", statements[0], statements[1]);
        ++falhas;
    }
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}

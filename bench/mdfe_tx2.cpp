// Writes the TX2 text of a manifest of 10 and of one of 1,000 CT-e unloaded in two municipalities
// (TX2MDFe::montarTX2MDFe: every block, the technical notes and the stored copy) and prints, for
// each, the time per document beside the same statements sent bare (recorded with their values
// from a writing of ours, each prepared once and run through libpq, every row read as its lines:
// the least the same work needs), and the statements one manifest sends.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: at most 3x the bare statements per document; statements per manifest the same for 10 and
// 1,000 documents.
#include <libpq-fe.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Reenvio.h"
#include "BenchDb.h"
#include "edoc/U_eDoc_MDFe_TX2.h"
#include "platform/db/Database.h"
#include "platform/db/DataSet.h"

using Clock = std::chrono::steady_clock;

namespace {

void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "mdfe_tx2"); }

// Manifests 990010 (10 CT-e) and 990011 (1,000), each with one vehicle and one driver.
const char kManifestos[] = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, cgc, uf) VALUES (9901, 'TRANSPORTES BENCH LTDA', '23456789000195', 'SP');
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES
  (990001, 'Campinas', 'SP', 3509502), (990002, 'Curitiba', 'PR', 4106902), (990003, 'Londrina', 'PR', 4113700);
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (990001, 9901);
INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, chave_acesso, situacao)
SELECT 9900000 + n, 990001, '3526122345678900019557001' || lpad(CAST(n AS text), 19, '0'), 'A' FROM generate_series(1, 1010) n;
INSERT INTO velmo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, data_emissao, situacao, situacao_fechamento, tipo_emitente,
       tipo_transportador, chave_acesso, uf_inicio, uf_fim, quantidade_cte, total_valor_mercadoria_transp, peso_bruto, rntrc)
VALUES (990010, 9901, 10, '1', TIMESTAMP '2026-12-18 10:00:00', 'D', 'F', 1, 1, '35261223456789000195580010000000101009900100', 'SP', 'PR',
        10, 1000, 5000, '12345678'),
       (990011, 9901, 11, '1', TIMESTAMP '2026-12-18 10:00:00', 'D', 'F', 1, 1, '35261223456789000195580010000000111009900110', 'SP', 'PR',
        1000, 100000, 25000, '12345678');
INSERT INTO velmo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte, id_cidade_descarga)
SELECT n, CASE WHEN n <= 10 THEN 990010 ELSE 990011 END, 9900000 + n, 990002 + n % 2 FROM generate_series(1, 1010) n;
INSERT INTO velmo_fis.mdfe_municipio_carregamento (id_mdfe_municipio_carregamento, id_mdfe, id_cidade) VALUES
  (990010, 990010, 990001), (990011, 990011, 990001);
INSERT INTO velmo_fis.mdfe_veiculo (id_mdfe_veiculo, id_mdfe, ordem, placa, tara, tipo_rodado, tipo_carroceria, uf) VALUES
  (990010, 990010, 1, 'ABC1D23', 9000, '03', '02', 'SP'), (990011, 990011, 1, 'ABC1D23', 9000, '03', '02', 'SP');
INSERT INTO velmo_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf) VALUES
  (990010, 990010, 'JOAO DA SILVA', '52998224725'), (990011, 990011, 'JOAO DA SILVA', '52998224725');
)SQL";

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bench::OwnDatabase banco("velmo_bench_mdfe_tx2", "mdfe_tx2");
    std::string dsn = banco.dsn();
    PGconn* conn = bench::connect(dsn, "mdfe_tx2");
    executa(conn, kManifestos);

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);

    PGconn* nua = bench::connect(dsn, "mdfe_tx2");
    bench::Reenvio reenvio(nua, bench::Reenvio::ComoEnviado, "mdfe_tx2");
    reenvio.naSessaoDe(db);
    std::string linha;
    long long statements[2] = {0, 0};
    int i = 0;
    int falhas = 0;
    for (const auto& [mdfe, n] : {std::pair{990010LL, 10}, std::pair{990011LL, 1000}}) {
        const int vezes = n == 10 ? 50 : 5;
        double sTx2 = 0, sLeitura = 0;
        long long enviados = 0;
        std::vector<platform::db::SentStatement> comandos;
        for (int v = 0; v < vezes; ++v) {
            edoc::TMDFe m;
            m.id_mdfe = mdfe;
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            edoc::TX2MDFe(QStringLiteral("Homologação")).montarTX2MDFe(m, QStringLiteral("1"));
            auto t1 = Clock::now();
            enviados = db.log().count() - antes;
            sTx2 += bench::seconds(t0, t1);
            if (m.MDFe.count(QStringLiteral("incluirinfCTe")) != n || m.MDFe.count(QStringLiteral("incluirinfMunDescarga")) != 2) ++falhas;

            // The bare text: the statements of the first writing sent again through libpq.
            if (v == 0) {
                bench::GravaEnviadas grava(db, comandos);
                edoc::TMDFe w;
                w.id_mdfe = mdfe;
                edoc::TX2MDFe(QStringLiteral("Homologação")).montarTX2MDFe(w, QStringLiteral("1"));
            }
            std::string texto;
            auto t2 = Clock::now();
            reenvio.envia(comandos, texto);
            auto t3 = Clock::now();
            sLeitura += bench::seconds(t2, t3);
            if (texto.find("chCTe") == std::string::npos) ++falhas;
        }
        statements[i++] = enviados;
        const double msTx2 = sTx2 * 1000 / vezes / n, msLeitura = sLeitura * 1000 / vezes / n;
        std::printf("%4d documents: TX2 %.3f ms per document, bare text %.3f ms per document, %lld statements per manifest\n", n, msTx2,
                    msLeitura, enviados);
        if (n == 1000) {
            char b[240];
            std::snprintf(b, sizeof b,
                          "ratio %.2f (ours/bare ms per document, TX2 of a manifest of 1,000 CT-e: %.3f/%.3f its statements sent bare), "
                          "%lld statements per manifest",
                          msLeitura > 0 ? msTx2 / msLeitura : 0.0, msTx2, msLeitura, enviados);
            linha = b;
        }
    }
    reenvio.solta();
    PQfinish(nua);
    db.setHandle(nullptr);
    PQfinish(conn);
    if (statements[0] != statements[1]) {
        std::printf("statements per manifest differ: %lld for 10 documents, %lld for 1,000\n", statements[0], statements[1]);
        ++falhas;
    }
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}

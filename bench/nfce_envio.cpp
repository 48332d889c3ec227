// Sends 10 and then 1,000 point-of-sale coupons of one item, one by one, to the fake document
// server on 127.0.0.1 (EnviarNFCe with a progress memo, as a point of sale does: checks, batch
// number, TX2, upload, query, stored outcome, XML and log) and prints the time per coupon beside
// a bare round trip of the fake, and the statements one coupon sends.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: statements per coupon the same for 10 and 1,000 coupons.
#include <libpq-fe.h>

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchDb.h"
#include "edoc/U_eDoc_NFCe.h"
#include "edoc/U_eDocServidor.h"
#include "fixtures/FakeServidorEdoc.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/ui/Controls.h"

using Clock = std::chrono::steady_clock;

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "nfce_envio"); }

namespace {

struct PainelMudo : edoc::TPainelEDoc {
    void exibirLog(const QString&, edoc::TColor) override {}
    bool Exibindo() const override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fakes::FakeServidorEdoc servidor({"45678912000155", "BENCH", "caixa", "bench"});
    servidor.status("Homologação", "Normal");
    servidor.cupons();
    const char* env = std::getenv("VELMO_BENCH_DSN");
    const std::string base = std::string("host=") + VELMO_SOURCE_DIR + "/.pg/test/run user=postgres dbname=";
    std::string dsn = env ? env : base + "velmo_bench_nfce_envio";
    if (!env) {
        PGconn* adm = bench::connect(base + "postgres", "nfce_envio");
        executa(adm, "DROP DATABASE IF EXISTS velmo_bench_nfce_envio");
        executa(adm, "CREATE DATABASE velmo_bench_nfce_envio TEMPLATE velmo_template");
        PQfinish(adm);
    }
    PGconn* conn = bench::connect(dsn, "nfce_envio");
    // A company whose station reaches the fake, and 1,010 typing coupons of one item paid in cash.
    executa(conn, R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, cgc, inscricao_estadual, uf, cep, endereco, numero, bairro, cidade)
VALUES (9907, 'Frigorífico Bench', '45678912000155', '9012345678', 'PR', '86070-000', 'Avenida Tiradentes', '1500', 'Centro', 'Londrina');
INSERT INTO velmo_pdv.parametros (codigo_empresa, sat_delimitador, identificacao_ambiente_nfce, edoc_host, edoc_porta, edoc_grupo,
       edoc_usuario, edoc_senha, edoc_delimitador, versao_xml_nfce, versao_xml)
VALUES (9907, '|', 2, '127.0.0.1', ')SQL" + std::to_string(servidor.porta()) + R"SQL(', 'BENCH', 'caixa', 'bench', '|', '4.00', '4.00');
INSERT INTO velmo_pdv.pdv (sequencial_pdv, codigo_empresa, nfce_impressora, forma_impressao) VALUES (997, 9907, 'Caixa 01', 'E');
INSERT INTO velmo_pdv.natureza_operacao (codigo_natureza_operacao, descricao) VALUES ('5102', 'VENDA') ON CONFLICT DO NOTHING;
INSERT INTO velmo_pdv.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm, codigo_cest) VALUES (9907, '0201.30.00', '17.084.00');
INSERT INTO velmo_pdv.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, codigo_classificacao_fiscal)
VALUES (9907, '9907', 'Picanha bovina', 'KG', 9907);
INSERT INTO velmo_pdv.forma_pagamento (codigo_forma_pagamento, descricao, codigo_forma_pgto_sefaz, tipo_pagamento)
VALUES (99071, 'Dinheiro', '01', 1);
INSERT INTO velmo_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, serie, cpf, valor_troco, valor_total_tributos, situacao,
       tipo_nota, codigo_modelo_documento, tipo_emissao_nfce, chave_acesso, data_emissao)
SELECT 9907000 + g, 9907, 997, g, '1', '00000000000', 0, 1, 'D', 'NFCE', '65', 1,
       '4126124567891200015565001' || lpad(CAST(g AS text), 9, '0') || '1' || lpad(CAST(g AS text), 8, '0') || '0',
       TIMESTAMP '2026-12-19 10:00:00'
  FROM generate_series(1, 1010) g;
INSERT INTO velmo_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, sequencial_produto, codigo_natureza_operacao, quantidade,
       valor_unitario, valor_bruto, valor_desconto, valor_total_tributos, origem, icms_cst, icms_base_calculo, icms_aliquota, icms_valor,
       pis_cst, pis_base_calculo, pis_aliquota, pis_valor, cofins_cst, cofins_base_calculo, cofins_aliquota, cofins_valor, codigo_barra)
SELECT 9907000 + g, 9907000 + g, 1, 9907, '5102', 1.25, 39.90, 49.88, 0, 1.00, '0', '000',
       49.88, 18, 8.98, '01', 49.88, 1.65, 0.82, '01', 49.88, 7.6, 3.79, 'SEM GTIN'
  FROM generate_series(1, 1010) g;
INSERT INTO velmo_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, codigo_forma_pagamento, origem, valor)
SELECT 9907000 + g, 9907000 + g, 99071, 'M', 49.88 FROM generate_series(1, 1010) g;
ANALYZE;)SQL");

    // The point of sale's connection is the shared session here, so one log counts every statement.
    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    PainelMudo painel;
    platform::ui::Label ambiente(nullptr, QStringLiteral("lblAmbiente"), QStringLiteral("Homologação"));
    edoc::TeDocNFCe nfce(painel, false);
    nfce.lblAmbiente = &ambiente;
    nfce.conectarPDV(db);
    nfce.setarParametrosEDocNFCe(9907, edoc::TTipoConexao::tcDBE, 997, edoc::TOrigemEnvio_Log::oePDV);
    platform::ui::Memo fita(nullptr, QStringLiteral("mmFita"));
    const edoc::TFormaEmissao normal{1, QStringLiteral("Normal"), QString()};

    // The bare round trip: the fake's status answer, through the same client.
    edoc::TClienteServidorEdoc bare;
    bare.definirLogin(QStringLiteral("127.0.0.1"), QString::number(servidor.porta()), QStringLiteral("45678912000155"), QStringLiteral("BENCH"),
                      QStringLiteral("caixa"), QStringLiteral("bench"), QStringLiteral("|"));

    std::string linha;
    long long statements[2] = {0, 0};
    int falhas = 0, proximo = 1;
    for (int i = 0; i < 2; ++i) {
        const int n = i == 0 ? 10 : 1000;
        long long enviados = 0;
        const auto t0 = Clock::now();
        for (int k = 0; k < n; ++k, ++proximo) {
            fita.clear();
            const long long antes = db.log().count();
            if (!nfce.EnviarNFCe(9907000 + proximo, &fita, normal, edoc::TTipoEnvioNFCe::teNFCE)) ++falhas;
            enviados = db.log().count() - antes;
        }
        const auto t1 = Clock::now();
        for (int k = 0; k < n; ++k) bare.get(QStringLiteral("/VoruzizEROVad/nfce/status"));
        const auto t2 = Clock::now();
        statements[i] = enviados;
        const double ms = bench::seconds(t0, t1) * 1000 / n, msBare = bench::seconds(t1, t2) * 1000 / n;
        std::printf("%4d coupons: %.3f ms per coupon sent, bare round trip %.3f ms, %lld statements per coupon\n", n, ms, msBare, enviados);
        if (n == 1000) {
            char b[260];
            std::snprintf(b, sizeof b, "ratio %.2f (ours/bare: %.3f ms per coupon sent to the fake document server, %.3f ms a bare round trip "
                          "of it), %lld statements per coupon",
                          ms / msBare, ms, msBare, enviados);
            linha = b;
        }
    }
    const long long autorizados =
        platform::db::Sql(QStringLiteral("SELECT count(*) FROM velmo_pdv.cupom WHERE codigo_empresa = 9907 AND situacao = 'A'")).Value().toLongLong();
    if (autorizados != 1010) {
        std::printf("%lld of 1,010 coupons authorised\n", autorizados);
        ++falhas;
    }
    db.setHandle(nullptr);
    PQfinish(conn);
    if (statements[0] != statements[1]) {
        std::printf("statements per coupon differ: %lld for 10 coupons, %lld for 1,000\n", statements[0], statements[1]);
        ++falhas;
    }
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}

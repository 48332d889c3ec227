// Writes the NFC-e text of a coupon of 10 and of one of 1,000 items (gerarTX2NFCe, as the send
// does) and prints, for each, the time per item beside the same statements sent bare (recorded
// with their values from a writing of ours, each prepared once and run through libpq, every row
// read as its lines: the least the same work needs) and the statements one coupon sends.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: at most 3x the bare statements per item; statements per coupon the same for 10 and 1,000
// items.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplicacao.h"
#include "Reenvio.h"
#include "BenchDb.h"
#include "CuponsNFCe.h"
#include "edoc/U_eDoc_NFCe.h"
#include "platform/db/Database.h"
#include "platform/ui/Controls.h"

using Clock = std::chrono::steady_clock;

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "nfce_tx2"); }

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    const bench::OwnDatabase banco("velmo_bench_nfce", "nfce_tx2");
    std::string dsn = banco.dsn();
    PGconn* conn = bench::connect(dsn, "nfce_tx2");
    // A company with its document-server parameters, a station, a product and two coupons of 10
    // and 1,000 items, each paid by TEF card and in cash with change.
    executa(conn, R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, cgc, inscricao_estadual, uf, cep, endereco, numero, bairro, cidade)
VALUES (9906, 'Frigorífico Bench', '45678912000155', '9012345678', 'PR', '86070-000', 'Avenida Tiradentes', '1500', 'Centro', 'Londrina');
INSERT INTO velmo_pdv.parametros (codigo_empresa, sat_delimitador, identificacao_ambiente_nfce, edoc_host, edoc_porta, edoc_grupo,
       edoc_usuario, edoc_senha, edoc_delimitador, versao_xml_nfce, versao_xml)
VALUES (9906, '|', 2, '127.0.0.1', '9', 'BENCH', 'caixa', 'bench', '|', '4.00', '4.00');
INSERT INTO velmo_pdv.pdv (sequencial_pdv, codigo_empresa, nfce_impressora, forma_impressao) VALUES (996, 9906, 'Caixa 01', 'E');
INSERT INTO velmo_pdv.natureza_operacao (codigo_natureza_operacao, descricao) VALUES ('5102', 'VENDA') ON CONFLICT DO NOTHING;
INSERT INTO velmo_pdv.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm, codigo_cest) VALUES (9906, '0201.30.00', '17.084.00');
INSERT INTO velmo_pdv.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, codigo_classificacao_fiscal)
VALUES (9906, '9906', 'Picanha bovina', 'KG', 9906);
INSERT INTO velmo_pdv.forma_pagamento (codigo_forma_pagamento, descricao, codigo_forma_pgto_sefaz, tipo_pagamento)
VALUES (99061, 'Dinheiro', '01', 1), (99062, 'Crédito', '03', 3);
INSERT INTO velmo_pdv.cartao_operadora (id_cartao_operadora, descricao, rede_cartao) VALUES (9906, 'VISA CRÉDITO', 'REDE');
INSERT INTO velmo_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, serie, cpf, valor_troco, valor_total_tributos, situacao,
       tipo_nota, codigo_modelo_documento, tipo_emissao_nfce, chave_acesso, data_emissao, email)
VALUES (990610, 9906, 996, 10, '1', '00000000000', 1.50, 10, 'D', 'NFCE', '65', 1, '41261245678912000155650010000000101000000106',
        TIMESTAMP '2026-12-19 10:00:00', 'bench@exemplo.com.br'),
       (990611, 9906, 996, 1000, '1', '00000000000', 1.50, 1000, 'D', 'NFCE', '65', 1, '41261245678912000155650010000010001000000107',
        TIMESTAMP '2026-12-19 10:00:00', 'bench@exemplo.com.br');
INSERT INTO velmo_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, sequencial_produto, codigo_natureza_operacao, quantidade,
       valor_unitario, valor_bruto, valor_desconto, valor_total_tributos, origem, icms_cst, icms_base_calculo, icms_aliquota, icms_valor,
       pis_cst, pis_base_calculo, pis_aliquota, pis_valor, cofins_cst, cofins_base_calculo, cofins_aliquota, cofins_valor, codigo_barra)
SELECT 99060000 + g, CASE WHEN g <= 10 THEN 990610 ELSE 990611 END, g, 9906, '5102', 1.25, 39.90, 49.88, 0.10, 1.00, '0', '000',
       49.78, 18, 8.96, '01', 49.78, 1.65, 0.82, '01', 49.78, 7.6, 3.78, 'SEM GTIN'
  FROM generate_series(1, 1010) g;
INSERT INTO velmo_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, codigo_forma_pagamento, origem, valor, id_cartao_operadora, rede_cartao)
VALUES (9906101, 990610, 99062, 'T', 100, 9906, 'REDE'), (9906102, 990610, 99061, 'M', 50, NULL, NULL),
       (9906111, 990611, 99062, 'T', 1000, 9906, 'REDE'), (9906112, 990611, 99061, 'M', 500, NULL, NULL);
INSERT INTO velmo_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tef_tipo) VALUES (9906101, 9906101, 'CRT'), (9906111, 9906111, 'CRT');
ANALYZE;)SQL");

    // The point of sale's connection is the shared session here, so one log counts every statement.
    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    bench::PainelMudo painel;
    platform::ui::Label ambiente(nullptr, QStringLiteral("lblAmbiente"), QStringLiteral("Homologação"));
    edoc::TeDocNFCe nfce(painel, false);
    nfce.lblAmbiente = &ambiente;
    nfce.conectarPDV(db);
    nfce.setarParametrosEDocNFCe(9906, edoc::TTipoConexao::tcDBE, 996, edoc::TOrigemEnvio_Log::oePDV);

    PGconn* nua = bench::connect(dsn, "nfce_tx2");
    bench::Reenvio reenvio(nua, bench::Reenvio::ComoEnviado, "nfce_tx2");
    reenvio.naSessaoDe(db);
    std::string linha;
    long long statements[2] = {0, 0};
    int i = 0;
    int falhas = 0;
    for (const auto& [cupom, n] : {std::pair{990610LL, 10}, std::pair{990611LL, 1000}}) {
        const int vezes = n == 10 ? 50 : 5;
        double sTx2 = 0, sLeitura = 0;
        long long enviados = 0;
        std::vector<platform::db::SentStatement> comandos;
        for (int v = 0; v < vezes; ++v) {
            edoc::TNFCe c;
            c.id_NFCe = cupom;
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            nfce.gerarTX2NFCe(c);
            auto t1 = Clock::now();
            enviados = db.log().count() - antes;
            sTx2 += bench::seconds(t0, t1);
            if (c.NFCe.count(QStringLiteral("INCLUIRITEM")) != n || c.NFCe.count(QStringLiteral("INCLUIRPARTE=YA")) != 2) ++falhas;

            // The bare text: the statements of the first writing sent again through libpq.
            if (v == 0) {
                bench::GravaEnviadas grava(db, comandos);
                edoc::TNFCe w;
                w.id_NFCe = cupom;
                nfce.gerarTX2NFCe(w);
            }
            std::string texto;
            auto t2 = Clock::now();
            reenvio.envia(comandos, texto);
            auto t3 = Clock::now();
            sLeitura += bench::seconds(t2, t3);
            if (texto.empty()) ++falhas;
        }
        statements[i++] = enviados;
        const double msTx2 = sTx2 * 1000 / vezes / n, msLeitura = sLeitura * 1000 / vezes / n;
        std::printf("%4d items: TX2 %.4f ms per item, bare statements %.4f ms per item, %lld statements per coupon\n", n, msTx2, msLeitura,
                    enviados);
        if (n == 1000) {
            char b[240];
            std::snprintf(b, sizeof b, "ratio %.2f (ours/bare: %.4f ms per item writing the NFC-e TX2 of a coupon of 1,000 items, %.4f sending its "
                          "statements bare), %lld statements per coupon",
                          msTx2 / msLeitura, msTx2, msLeitura, enviados);
            linha = b;
        }
    }
    reenvio.solta();
    PQfinish(nua);
    db.setHandle(nullptr);
    PQfinish(conn);
    if (statements[0] != statements[1]) {
        std::printf("statements per coupon differ: %lld for 10 items, %lld for 1,000\n", statements[0], statements[1]);
        ++falhas;
    }
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}

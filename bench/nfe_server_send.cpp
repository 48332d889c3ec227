// The NF-e send of the document-server panel: the TX2 of a note of 10 and of 990 items (the
// layout's limit) written by the panel's assembly (montarTX2NFe), time per item beside the same
// statements sent bare (recorded with their values from an assembly of ours, each prepared once
// and run through libpq, every row read as its lines: the least the same work needs) and the
// statements one note sends; then batches of 10 and 50 notes sent to a fake server on 127.0.0.1
// that authorises them (enviarNFeFacade: check, mark, assemble, post, query, store), time and
// statements per note.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: the assembly at most 3x its bare statements; statements per note the same for 10 and 990
// items and for batches of 10 and 50 notes.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplicacao.h"
#include "Reenvio.h"
#include "BenchDb.h"
#include "edoc/U_PainelEDoc.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

using Clock = std::chrono::steady_clock;

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "nfe_server_send"); }

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    const bench::OwnDatabase banco("velmo_bench_nfe_server_send", "nfe_server_send");
    std::string dsn = banco.dsn();
    PGconn* conn = bench::connect(dsn, "nfe_server_send");
    fakes::FakeServidorEdoc servidor({"45678912000155", "BENCH", "bench", "bench-edoc"});
    servidor.servicoNFe();
    servidor.envioNFe();
    // A company on the document server, a customer, a product; notes 991010 (10 items) and 991990
    // (990 items), and notes 991001-991060 of one item each for the batches.
    std::string dados = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, cgc, uf) VALUES (9905, 'Frigorífico Bench', '45678912000155', 'PR');
INSERT INTO velmo_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (9905, 1);
INSERT INTO velmo_nfe.parametros (codigo_empresa, mensageiro, edoc_delimitador, edoc_host, edoc_porta, edoc_grupo, edoc_usuario,
                                  edoc_senha) VALUES (9905, 'M', '|', '127.0.0.1', PORTA, 'BENCH', 'bench', 'bench-edoc');
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, cgc, uf) VALUES (9905, 'Cliente Bench', '44555666000199', 'PR');
INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm) VALUES (9905, '02013000');
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, unidade_medida, codigo_classificacao_fiscal)
VALUES (9905, 9905, 'PICANHA BOVINA', 'KG', 9905);
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, numero_documento, serie,
                                   data_emissao, tipo_documento, natureza_operacao, sequencial_nota, data_criacao)
SELECT id, 9905, 'D', 1, k || velmo_mat.digito_chave_nfe(k), id - 990000, '1', velmo.sysdate(), 1, 'VENDA', id, velmo.sysdate()
  FROM (SELECT id, '4126124567891200015555001' || lpad(CAST(id - 990000 AS text), 9, '0') || '1' || lpad(CAST(id - 990000 AS text), 8, '0') AS k
          FROM (SELECT generate_series(991001, 991060) AS id UNION ALL SELECT 991010 + 100000 UNION ALL SELECT 991990 + 100000) i) n;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, codigo_cliente, data_emissao, valor_total)
SELECT id_nota_fiscal, id_nota_fiscal, 9905, 9905, velmo.sysdate(), 100 FROM velmo_nfe.nota_fiscal WHERE codigo_empresa = 9905;
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, peso, valor_unitario,
       valor_total, tipo_unidade_medida, codigo_situacao_tributaria, codigo_natureza_operacao, base_icms, aliquota_icms, valor_icms,
       situacao_pis, base_pis, percentual_pis, valor_pis, situacao_cofins, base_cofins, percentual_cofins, valor_cofins)
SELECT 99100000 + g, CASE WHEN g <= 60 THEN 991000 + g WHEN g <= 70 THEN 1091010 ELSE 1091990 END, 9905, 10, 10, 100, 'P', '000', 5101,
       100, 12, 12, '01', 100, 1.65, 1.65, '01', 100, 7.6, 7.6
  FROM generate_series(1, 1060) g;
ANALYZE;)SQL";
    dados.replace(dados.find("PORTA"), 5, std::to_string(servidor.porta()));
    executa(conn, dados);

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript instala(script);
    auto* painel = platform::ui::Form::Create<edoc::TF_eDoc>(nullptr);
    painel->vCodigoEmpresa = 9905;
    painel->carregarParametrosEdoc(QVariant());

    int falhas = 0;
    PGconn* nua = bench::connect(dsn, "nfe_server_send");
    bench::Reenvio reenvio(nua, bench::Reenvio::ComoEnviado, "nfe_server_send");
    reenvio.naSessaoDe(db);
    std::string linha;
    long long porNota[2] = {0, 0};
    double msItem = 0, msBare = 0;
    int i = 0;
    for (const auto& [nota, n] : {std::pair{1091010LL, 10}, std::pair{1091990LL, 990}}) {
        const int vezes = n == 10 ? 30 : 3;
        double sTx2 = 0, sLeitura = 0;
        long long enviados = 0;
        std::vector<platform::db::SentStatement> comandos;
        for (int v = 0; v < vezes; ++v) {
            edoc::TNFe nfe;
            nfe.id_nota = nota;
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            painel->montarTX2NFe(nfe);
            auto t1 = Clock::now();
            enviados = db.log().count() - antes;
            sTx2 += bench::seconds(t0, t1);
            if (nfe.NFe.count(QStringLiteral("INCLUIRITEM")) != n) ++falhas;

            // The bare text: the statements of the first assembly sent again through libpq.
            if (v == 0) {
                bench::GravaEnviadas grava(db, comandos);
                edoc::TNFe w;
                w.id_nota = nota;
                painel->montarTX2NFe(w);
            }
            std::string texto;
            auto t2 = Clock::now();
            reenvio.envia(comandos, texto);
            auto t3 = Clock::now();
            sLeitura += bench::seconds(t2, t3);
            if (texto.empty()) ++falhas;
        }
        porNota[i++] = enviados;
        msItem = sTx2 * 1000 / vezes / n;
        msBare = sLeitura * 1000 / vezes / n;
        std::printf("%4d items: TX2 %.3f ms per item, its statements sent bare %.3f ms per item, %lld statements per note\n", n,
                    sTx2 * 1000 / vezes / n, sLeitura * 1000 / vezes / n, enviados);
    }
    if (porNota[0] != porNota[1]) {
        std::printf("statements per note differ: %lld for 10 items, %lld for 990\n", porNota[0], porNota[1]);
        ++falhas;
    }

    double msLote[2] = {0, 0};
    long long porNotaLote[2] = {0, 0};
    i = 0;
    for (int n : {10, 50}) {
        const int vezes = 3;
        double s = 0;
        long long enviados = 0;
        for (int v = 0; v < vezes; ++v) {
            executa(conn, "UPDATE velmo_nfe.nota_fiscal SET situacao = 'D', arquivo_nfe = NULL WHERE codigo_empresa = 9905");
            QList<long long> ids;
            for (int k = 1; k <= n; ++k) ids << 991000 + k;
            velmo::LimpaClausulaIn(1);
            velmo::InsereClausulaInNumeros(1, ids);
            painel->Q_NFeSelecionada->Close();
            painel->Q_NFeSelecionada->Open();
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            painel->enviarNFeFacade(*painel->Q_NFeSelecionada);
            auto t1 = Clock::now();
            enviados = db.log().count() - antes;
            s += bench::seconds(t0, t1);
            PGresult* r = PQexec(conn, "SELECT count(*) FROM velmo_nfe.nota_fiscal WHERE codigo_empresa = 9905 AND situacao = 'A'");
            if (std::atoi(PQgetvalue(r, 0, 0)) != n) ++falhas;
            PQclear(r);
        }
        msLote[i] = s * 1000 / vezes / n;
        porNotaLote[i++] = enviados / n;
        std::printf("batch of %2d notes: %.2f ms per note, %lld statements per note (%lld in all)\n", n, s * 1000 / vezes / n, enviados / n,
                    enviados);
    }
    if (porNotaLote[0] != porNotaLote[1]) {
        std::printf("statements per note differ: %lld in a batch of 10, %lld in one of 50\n", porNotaLote[0], porNotaLote[1]);
        ++falhas;
    }
    painel->Free();
    reenvio.solta();
    PQfinish(nua);
    velmo::LimpaClausulaIn(1);
    db.setHandle(nullptr);
    PQfinish(conn);
    char b[240];
    std::snprintf(b, sizeof b,
                  "ratio %.2f (ours/bare ms per item, TX2 of 990 items: %.3f/%.3f its statements sent bare), batch of 50 notes %.1f ms "
                  "and %lld statements per note",
                  msBare > 0 ? msItem / msBare : 0.0, msItem, msBare, msLote[1], porNotaLote[1]);
    linha = b;
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}

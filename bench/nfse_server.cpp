// The NFS-e of the document-server panel: the RPS of one service note with 10 and with 1,000
// services (ms per service), and batches of 10 and 50 notes sent through the fake document
// server on 127.0.0.1 (processing mark, RPS, one post, each answer line with its key dialog,
// resolve and query, state stored per note: ms and statements per note). Copies of the demo's
// service note 20402 of company 2. The RPS of the general layout sums the services in its query:
// its bare side is not a read of the service rows (which the RPS never reads) but the least the
// same RPS needs, its statements sent again through libpq with the same values, every row read
// written as "column=value" lines and the text stored as the RPS stores it.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: ms per service at most 3x its statements sent bare; statements per note the same for 10 and 50.
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "Reenvio.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDoc_NFSe.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"
#include "platform/ui/Application.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "nfse_server";

// Notes 995001 (10 services), 995002 (1,000 services), 995101-995110 and 995201-995250 (two
// services each), copies of note 20402 with its title.
const char kNotas[] = R"SQL(
CREATE TEMP TABLE bench_nota AS
SELECT g AS id, CASE WHEN g = 995001 THEN 10 WHEN g = 995002 THEN 1000 ELSE 2 END AS servicos
  FROM (SELECT 995001 AS g UNION ALL SELECT 995002 UNION ALL SELECT generate_series(995101, 995110)
        UNION ALL SELECT generate_series(995201, 995250)) n;
INSERT INTO velmo_nfe.nota_fiscal
SELECT (jsonb_populate_record(m, jsonb_build_object('id_nota_fiscal', b.id, 'numero_documento', b.id, 'sequencial_nota', b.id))).*
  FROM velmo_nfe.nota_fiscal m CROSS JOIN bench_nota b WHERE m.id_nota_fiscal = 20402;
INSERT INTO velmo_mat.nota_saida
SELECT (jsonb_populate_record(m, jsonb_build_object('sequencial_nota_saida', b.id, 'id_nota_fiscal', b.id, 'nota_saida', b.id))).*
  FROM velmo_mat.nota_saida m CROSS JOIN bench_nota b WHERE m.sequencial_nota_saida = 20402;
INSERT INTO velmo_nfe.item_nota (id_item_nota, id_nota_fiscal, descricao, valor_unitario, quantidade, aliquota_issqn_nfe)
SELECT CAST(b.id AS bigint) * 10000 + k, b.id, 'Abate de bovinos ' || k, 35.00, 1 + k % 7, 2.50
  FROM bench_nota b CROSS JOIN LATERAL generate_series(1, b.servicos) k;
INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, id_item_nota, quantidade, valor_unitario,
       valor_total, codigo_natureza_operacao, codigo_atividade_servico, base_calculo_pis, aliquota_percentual_pis, base_calculo_cofins,
       aliquota_percentual_cofins, csll, irrf, inss)
SELECT i.id_item_nota, i.id_nota_fiscal, i.id_item_nota, i.quantidade, i.valor_unitario, i.quantidade * i.valor_unitario, 5933, '0107',
       i.quantidade * i.valor_unitario, 0.65, i.quantidade * i.valor_unitario, 3.00, 1.00, 1.50, 0
  FROM velmo_nfe.item_nota i JOIN bench_nota b ON b.id = i.id_nota_fiscal;
INSERT INTO velmo_fin.titulo_receber
SELECT (jsonb_populate_record(t, jsonb_build_object('sequencial_titulo_receber', b.id, 'sequencial_nota_saida', b.id))).*
  FROM velmo_fin.titulo_receber t CROSS JOIN bench_nota b WHERE t.sequencial_titulo_receber = 20403;
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) SELECT b.id, b.id FROM bench_nota b;
DROP TABLE bench_nota;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    QTemporaryDir dados;
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());

    bench::Biblioteca b("velmo_bench_nfse_server", kQuem, kNotas, 2);
    fakes::FakeServidorEdoc servidor(fakes::FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
    servidor.servicoNFe();
    servidor.servicoNFSe();
    b.db().exec(QStringLiteral("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = 2"), {{"p", servidor.porta()}});
    int falhas = 0;
    platform::ui::Application::Instance().OnException = [&falhas](QObject*, const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", kQuem, e.what());
        ++falhas;
    };
    auto referencia = edoc::CreateEDocInterface(2);
    edoc::TF_eDoc& p = *edoc::F_eDoc;
    p.vCodigoEmpresa = 2;
    p.carregarParametrosEdoc(QVariant());
    edoc::TNFSeServidor nfse(p);

    // The RPS of one note, against its statements sent bare.
    PGconn* nua = bench::connect(b.dsn(), kQuem);
    bench::Reenvio reenvio(nua, bench::Reenvio::ComoEnviado, kQuem);
    reenvio.naSessaoDe(b.db());
    // The session as ours is (no JIT), each run planned for its values as our one-off statements
    // are: a plan kept for any note sums a note's services slower than one made for it.
    reenvio.executa("SET jit = off");
    reenvio.executa("SET plan_cache_mode = force_custom_plan");
    double porServico[2] = {0, 0}, bare[2] = {0, 0};
    const struct {
        long long id;
        int servicos;
    } rps[] = {{995001, 10}, {995002, 1000}};
    for (int i = 0; i < 2; ++i) {
        const int vezes = i == 0 ? 50 : 5;
        auto t0 = Clock::now();
        for (int v = 0; v < vezes; ++v) {
            edoc::TNFe nota;
            nota.id_nota = rps[i].id;
            nfse.gerarNFSe(nota);
        }
        porServico[i] = bench::seconds(t0, Clock::now()) * 1000 / vezes / rps[i].servicos;
        std::vector<platform::db::SentStatement> comandos;
        {
            bench::GravaEnviadas grava(b.db(), comandos);
            edoc::TNFe nota;
            nota.id_nota = rps[i].id;
            nfse.gerarNFSe(nota);
        }
        t0 = Clock::now();
        for (int v = 0; v < vezes; ++v) {
            std::string texto;
            reenvio.envia(comandos, texto);
            if (texto.find("quantidadeservicos=") == std::string::npos) ++falhas;
        }
        bare[i] = bench::seconds(t0, Clock::now()) * 1000 / vezes / rps[i].servicos;
        std::printf("RPS of %4d services: %.4f ms per service (its statements bare %.4f)\n", rps[i].servicos, porServico[i], bare[i]);
    }

    // Batches through the fake server.
    const struct {
        long long de, ate;
    } lotes[] = {{995101, 995110}, {995201, 995250}};
    double st[2] = {0, 0}, ms[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        QList<long long> ids;
        for (long long id = lotes[i].de; id <= lotes[i].ate; ++id) ids << id;
        velmo::LimpaClausulaIn(1);
        velmo::InsereClausulaInNumeros(1, ids);
        p.Q_NFeSelecionada->Close();
        p.Q_NFeSelecionada->Open();
        const long long antes = b.db().log().count();
        const auto t0 = Clock::now();
        nfse.enviarLoteNFSe(*p.Q_NFeSelecionada);
        const double segundos = bench::seconds(t0, Clock::now());
        const long long n = ids.size();
        st[i] = double(b.db().log().count() - antes) / double(n);
        ms[i] = segundos * 1000 / double(n);
        const long long ok = b.db()
                                 .scalar(QStringLiteral("SELECT count(*) FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN :a AND :b "
                                                        "AND situacao = 'A'"),
                                         {{"a", lotes[i].de}, {"b", lotes[i].ate}})
                                 .toLongLong();
        if (ok != n) {
            std::printf("batch of %lld: %lld notes authorised\n", n, ok);
            ++falhas;
        }
        std::printf("batch of %2lld notes: %.2f ms per note, %.1f statements per note\n", n, ms[i], st[i]);
    }
    reenvio.solta();
    PQfinish(nua);
    velmo::LimpaClausulaIn(1);
    referencia.reset();
    if (edoc::F_eDoc.Assigned()) edoc::F_eDoc->Free();
    platform::ui::Application::Instance().OnException = nullptr;
    std::printf("%s: ratio %.2f (ours/bare, ms per service of the RPS of 1,000 services: %.4f against its statements sent bare %.4f); "
                "%.1f and %.1f statements per note for batches of 10 and 50 (%.2f and %.2f ms per note)\n",
                kQuem, porServico[1] / bare[1], porServico[1], bare[1], st[0], st[1], ms[0], ms[1]);
    return falhas ? 2 : 0;
}

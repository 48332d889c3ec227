// The entry of a load's freight CT-e as purchase notes through the local fake import screens, for
// a load of 10 and of 1,000 authorised CT-e (one order each), in ms per CT-e beside the bare
// entry: the entry's own statements, recorded with their values from a run of ours, each prepared
// once and sent again through libpq, and the same import screen opened with the same request for
// each CT-e (the least the same work needs); the statements per CT-e. Needs the test cluster
// (scripts/pg start test) and its template database.
// Goal: ms per CT-e flat from 10 to 1,000 and at most 3x the bare entry; the statements per CT-e
// the same for both loads.

#include <algorithm>
#include <chrono>
#include <optional>
#include <cstdio>
#include <vector>

#include "Aplicacao.h"
#include "Reenvio.h"
#include "BenchBiblioteca.h"
#include "fixtures/FakeImportacaoXml.h"
#include "freight/U_MultiCTe.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "multicte_entry";

// Load 13 gets 8 more orders (10 in all), load 11 998 more (1,000), each with one authorised note
// and one authorised CT-e of layout 4.00; the entry settings complete.
const char kCTes[] = R"SQL(
CREATE TEMP TABLE p0 AS SELECT * FROM velmo_ven.pedido WHERE sequencial_pedido = 118;
DO $$
BEGIN
  FOR g IN 1..1006 LOOP
    UPDATE p0 SET sequencial_pedido = 9700000 + g, numero_pedido = 9700000 + g;
    INSERT INTO velmo_ven.pedido SELECT * FROM p0;
  END LOOP;
END $$;
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, situacao, codigo_empresa, numero_documento, especie, serie)
SELECT 9700000 + g, 'A', 1, 600000 + g, 'NF', 1 FROM generate_series(1, 1006) g;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, sequencial_pedido,
       sequencial_romaneio, codigo_cliente)
SELECT 9700000 + g, 9700000 + g, 600000 + g, 1, 9700000 + g, CASE WHEN g <= 8 THEN 13 ELSE 11 END, 1
  FROM generate_series(1, 1006) g;
DELETE FROM velmo_ven.item_multicte;
INSERT INTO velmo_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, integrado, protocolo_integracao,
       protocolo_integracao_carga, cte_numero, cte_serie, cte_chave_acesso, cte_data_emissao, cte_situacao, cte_xml)
SELECT nextval('velmo_ven.sq_item_multicte'), CASE WHEN p IN (121, 122) OR p <= 9700008 AND p > 9700000 THEN 13 ELSE 11 END, p, 1,
       800000 + n, 48213, n, 1, '4126033245678900018657001' || lpad(CAST(n AS varchar), 19, '0'),
       TIMESTAMP '2026-03-02 15:30:00', 'A',
       '<cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00"><CTe><infCte versao="4.00">'
       || '<emit><CNPJ>32456789000186</CNPJ><xNome>Expresso Frio Paraná Ltda</xNome></emit>'
       || '<vPrest><vTPrest>1385.40</vTPrest></vPrest></infCte></CTe></cteProc>'
  FROM (SELECT p, row_number() OVER (ORDER BY p) n
          FROM (SELECT 118 p UNION ALL SELECT 119 UNION ALL SELECT 121 UNION ALL SELECT 122
                UNION ALL SELECT 9700000 + g FROM generate_series(1, 1006) g) x) y;
UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = DATE '2026-01-01';
INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao) VALUES (1720, 'Frete CT-e') ON CONFLICT DO NOTHING;
UPDATE velmo_ven.parametros SET multicte_categoria = 1720, multicte_conta_contabil = 99105, multicte_objeto_custo = 9911
 WHERE codigo_empresa = 1;
ANALYZE;
)SQL";

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool executa(PGconn* c, const char* sql) {
    PGresult* r = PQexec(c, sql);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    if (!ok) std::fprintf(stderr, "%s: %s", kQuem, PQerrorMessage(c));
    PQclear(r);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_multicte_entry", kQuem, kCTes, 1);
    auto& db = lib.db();
    fakes::FakeImportacaoXml importacao;
    const int runs = 3;
    double razao = 0;
    PGconn* nua = bench::connect(lib.dsn(), kQuem);
    bench::Reenvio reenvio(nua, bench::Reenvio::ComoEnviado, kQuem);
    reenvio.naSessaoDe(db);
    for (long long romaneio : {13LL, 11LL}) {
        auto* tela = platform::ui::Form::Create<freight::TF_MultiCTe>(nullptr);
        tela->Integra({romaneio});
        tela->Show();
        const int n = tela->cxGridNotasFiscaisDBBTV->ViewRowCount();
        std::vector<double> ours, bare;
        double comandos = 0;
        std::vector<platform::db::SentStatement> enviados;
        for (int i = 0; i < runs; ++i) {
            if (!executa(lib.conn, "DELETE FROM velmo_fis.mde_consultaretorno")) return 1;
            tela->RichProgresso->clear();
            importacao.pedidos.clear();
            const long long antes = db.log().count();
            std::optional<bench::GravaEnviadas> grava;
            if (i == 0) grava.emplace(db, enviados);
            const auto t0 = Clock::now();
            tela->ImportaCTesMultiCTe();
            ours.push_back(bench::seconds(t0, Clock::now()) * 1000 / n);
            grava.reset();
            comandos = double(db.log().count() - antes) / n;
            if (int(importacao.pedidos.size()) != n) {
                std::fprintf(stderr, "%s: %zu CT-e entered of %d\n", kQuem, importacao.pedidos.size(), n);
                return 1;
            }
        }
        // The bare entry: the same statements and, for each CT-e, the same screen and request.
        const std::vector<fakes::FakeImportacaoXml::Pedido> pedidos = importacao.pedidos;
        for (int i = 0; i < runs; ++i) {
            if (!executa(lib.conn, "DELETE FROM velmo_fis.mde_consultaretorno")) return 1;
            importacao.pedidos.clear();
            std::string texto;
            const auto t0 = Clock::now();
            reenvio.envia(enviados, texto);
            for (const auto& p : pedidos) platform::ui::ScreenRegistry::Open(p.tela, nullptr, p.intent);
            bare.push_back(bench::seconds(t0, Clock::now()) * 1000 / n);
            if (int(importacao.pedidos.size()) != n) {
                std::fprintf(stderr, "%s: %zu CT-e entered bare of %d\n", kQuem, importacao.pedidos.size(), n);
                return 1;
            }
        }
        razao = mediana(ours) / mediana(bare);
        std::printf("%s: %d CT-e: entry %.3f ms per CT-e (%.1f statements per CT-e), bare entry %.3f ms per CT-e\n", kQuem, n,
                    mediana(ours), comandos, mediana(bare));
        tela->Free();
    }
    reenvio.solta();
    PQfinish(nua);
    std::printf("ratio %.2f (ours/bare entry: its statements sent bare and the same import screens, 1,000 CT-e)\n", razao);
    return 0;
}

// The CT-e of a trip sent in one batch through the document server (Envia on the trip tab of the
// document-server panel: check, processing mark, emission form, TX2, one post, one batch query,
// state and XML stored per CT-e, the endorsement step) against the fake document server on
// 127.0.0.1: a trip of 10 and one of 1,000 CT-e, copies of the demo's CT-e 988001 of company 2.
// Beside it, the fake's bare round trip (one post of a CT-e's text built beforehand and one
// query). Prints ms per CT-e and statements per CT-e.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: statements per CT-e the same for 10 and 1,000; ms per CT-e near the bare round trip.
#include <chrono>
#include <cstdio>
#include <string>

#include "BenchDb.h"
#include "EDocPainelBench.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocFabrica.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "cte_server_send";

// Trips 989010 (CT-e 9890001-9890010) and 989100 (9890011-9891010) of company 2, each CT-e a copy
// of the demo's 988001 with its own number and key.
const char kCTe[] = R"SQL(
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (989010, 2), (989100, 2);
CREATE TEMP TABLE bench_cte AS
SELECT n.id, n.viagem, n.numero, k43 || velmo_mat.digito_chave_nfe(k43) AS chave
  FROM (SELECT 9890000 + g AS id, CASE WHEN g <= 10 THEN 989010 ELSE 989100 END AS viagem, 600000 + g AS numero
          FROM generate_series(1, 1010) g) n
 CROSS JOIN LATERAL (SELECT '35' || to_char(velmo.sysdate(), 'YYMM') || '2345678900019557002' || lpad(CAST(n.numero AS text), 9, '0')
                            || '1' || lpad(CAST(n.id - 9000000 AS text), 8, '0') AS k43) k;
CREATE TEMP TABLE bench_modelo AS SELECT * FROM velmo_fis.cte WHERE id_cte = 988001;
INSERT INTO velmo_fis.cte
SELECT (jsonb_populate_record(m, jsonb_build_object('id_cte', b.id, 'id_cte_viagem', b.viagem, 'numero_documento', b.numero,
                                                    'chave_acesso', b.chave, 'id_cte_viagem_pedido', NULL))).*
  FROM bench_modelo m CROSS JOIN bench_cte b;
INSERT INTO velmo_fis.cte_documento (id_cte_documento, id_cte, modelo, chave_acesso)
SELECT b.id, b.id, d.modelo, d.chave_acesso FROM bench_cte b CROSS JOIN velmo_fis.cte_documento d WHERE d.id_cte_documento = 988001;
INSERT INTO velmo_fis.cte_servico_componente (id_cte_servico_componente, id_cte, codigo_material, valor)
SELECT b.id, b.id, 'FRT988001', 1480.00 FROM bench_cte b;
INSERT INTO velmo_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade)
SELECT b.id, b.id, '01', 'PESO BRUTO', 15800.0 FROM bench_cte b;
INSERT INTO velmo_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, apolice, valor_carga)
SELECT b.id, b.id, 4, 988001, 'AP-988001', 31600.00 FROM bench_cte b;
INSERT INTO velmo_fis.cte_veiculo (id_cte_veiculo, id_cte, codigo_interno, renavam, placa, tara, capacidade_kg, tipo_propriedade,
       tipo_rodado, tipo_carroceria, uf)
SELECT b.id, b.id, 'SA01', '87654321', 'SAZ1A23', 8200, 24000, 'P', '03', '02', 'SP' FROM bench_cte b;
INSERT INTO velmo_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) SELECT b.id, b.id, 'JOSE RIBEIRO', '39053344705' FROM bench_cte b;
UPDATE velmo_nfe.parametros SET versao_cte_modal = '3.00' WHERE codigo_empresa = 2;
DROP TABLE bench_cte;
DROP TABLE bench_modelo;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::AplicacaoEDoc aplicacao(argc, argv, false);
    // The endorsement service out of reach answers at once: the step is timed as it runs.
    qputenv("VELMO_SERVICO_AVERBACAO", "http://127.0.0.1:9");

    bench::Biblioteca b("velmo_bench_cte_server_send", kQuem, kCTe, 2);
    fakes::FakeServidorEdoc servidor(fakes::FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
    servidor.servicoNFe();
    // The server's converter is not timed: each CT-e's text is taken as it comes.
    servidor.servicoCTe([](const std::string&) { return std::string("<CTe/>"); });
    b.db().exec(QStringLiteral("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = 2"), {{"p", servidor.porta()}});
    bench::ExcecoesContadas excecoes(kQuem);
    int& falhas = excecoes.falhas;

    struct Caso {
        const char* nome;
        long long viagem, de, ate;
    } casos[] = {{"trip of 10", 989010, 9890001, 9890010}, {"trip of 1,000", 989100, 9890011, 9891010}};
    double ms[2] = {0, 0}, st[2] = {0, 0}, bare = 0;
    int i = 0;
    for (const Caso& c : casos) {
        // The server authorises every CT-e of the trip in its batch query.
        fakes::FakeServidorEdoc::RoteiroCTe r;
        platform::db::Query q(nullptr);
        q.SetSql(QStringLiteral("SELECT id_cte, chave_acesso, numero_documento FROM velmo_fis.cte WHERE id_cte BETWEEN :a AND :b ORDER BY id_cte"));
        q.ParamByName("a").setValue(c.de);
        q.ParamByName("b").setValue(c.ate);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            r.lote += "1352600" + q.FieldByName("ID_CTE").AsString().toStdString() + "|" + q.FieldByName("CHAVE_ACESSO").AsString().toStdString() +
                      "|100|Autorizado o uso do CT-e|AUTORIZADA|N|||19/12/2026 10:21:05|" + q.FieldByName("NUMERO_DOCUMENTO").AsString().toStdString() +
                      "|2||<![CDATA[<cteProc versao=\"4.00\">" + q.FieldByName("ID_CTE").AsString().toStdString() + "</cteProc>]]>\r\n";
        servidor.consultasCTe(r);
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{c.viagem});
        // The bare round trip, before the first trip's send: one CT-e's text, built beforehand, posted
        // 20 times and queried.
        const auto roundTrip = [&](edoc::TF_eDoc& p) {
            if (i != 0) return;
            edoc::TCTe t;
            t.id_cte = c.de;
            p.montarTX2CTe(t);
            const QString texto =
                QStringLiteral("arquivo=") + edoc::TClienteServidorEdoc::codifica(QStringLiteral("Formato=tx2\r\n") + t.CTe.join(QStringLiteral("\r\n")));
            const auto t0 = Clock::now();
            for (int v = 0; v < 20; ++v) {
                p.servidor.post(QStringLiteral("/VoruzizEROVad/cte/envia"), {texto}, true);
                p.servidor.get(QStringLiteral("/VoruzizEROVad/cte/consulta?limite=1&Filtro=chave=") + t.chave_acesso);
            }
            bare = bench::seconds(t0, Clock::now()) * 1000 / 20;
        };
        bench::Envio envio;
        if (!bench::pressionaEnvia<edoc::TF_eDoc>(b, edoc::F_eDoc, QStringLiteral("F_eDoc"), 2, kQuem, &edoc::IImplementsEdoc::gerenciarViagem,
                                                  envio, roundTrip))
            return 1;
        const long long n = c.ate - c.de + 1;
        if (!bench::todosCTeAutorizados(b, c.de, c.ate, c.nome)) ++falhas;
        const bench::PorDocumento d = bench::porDocumento(envio, n);
        ms[i] = d.ms;
        st[i] = d.statements;
        std::printf("%-14s %5lld CT-e: %.2f ms per CT-e, %.1f statements per CT-e\n", c.nome, n, ms[i], st[i]);
        ++i;
    }
    velmo::LimpaClausulaIn(14);
    std::printf("%s: ratio %.2f (ours/bare, ms per CT-e of 1,000 CT-e: %.2f against the fake's bare round trip %.2f); "
                "%.1f and %.1f statements per CT-e for 10 and 1,000\n",
                kQuem, ms[1] / bare, ms[1], bare, st[0], st[1]);
    return falhas ? 2 : 0;
}

// The CT-e of a trip sent from the in-process e-document panel (Envia on the trip tab: check,
// emission form, processing mark, TX2, conversion, signing, synchronous send, XML and state
// stored per CT-e, the e-mail step after the loop) against the fake tax authority over
// client-certificate TLS: a trip of 10 and one of 1,000 CT-e, copies of the demo's CT-e 936001.
// Beside it, the kit's bare round trip of one CT-e (conversion, signing and send of a TX2 built
// beforehand). Prints ms per CT-e and statements per CT-e.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: statements per CT-e the same for 10 and 1,000; ms per CT-e near the kit's bare round trip.
#include <cstdio>
#include <string>
#include <vector>

#include "BenchDb.h"
#include "EDocPainelBench.h"
#include "edoc/U_eDoc_Nativo.h"
#include "frame/U_VELMO.h"
#include "platform/fiscal/spdCTe.h"

namespace {

const char kQuem[] = "cte_envio";

// Trips 937010 (CT-e 9370001-9370010) and 937100 (9370011-9371010) of company 3, each CT-e a copy
// of the demo's 936001 with its own number and key; a trip 937001 of 20 more for the bare round trip.
const char kCTe[] = R"SQL(
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (937010, 3), (937100, 3), (937001, 3);
CREATE TEMP TABLE bench_cte AS
SELECT n.id, n.viagem, n.numero, k43 || velmo_mat.digito_chave_nfe(k43) AS chave
  FROM (SELECT 9370000 + g AS id, CASE WHEN g <= 10 THEN 937010 WHEN g <= 1010 THEN 937100 ELSE 937001 END AS viagem, 500000 + g AS numero
          FROM generate_series(1, 1030) g) n
 CROSS JOIN LATERAL (SELECT '41' || to_char(velmo.sysdate(), 'YYMM') || '4567891200015557001' || lpad(CAST(n.numero AS text), 9, '0')
                            || '1' || lpad(CAST(n.id - 9000000 AS text), 8, '0') AS k43) k;
CREATE TEMP TABLE bench_modelo AS SELECT * FROM velmo_fis.cte WHERE id_cte = 936001;
INSERT INTO velmo_fis.cte
SELECT (jsonb_populate_record(m, jsonb_build_object('id_cte', b.id, 'id_cte_viagem', b.viagem, 'numero_documento', b.numero,
                                                    'chave_acesso', b.chave, 'id_cte_viagem_pedido', NULL))).*
  FROM bench_modelo m CROSS JOIN bench_cte b;
INSERT INTO velmo_fis.cte_documento (id_cte_documento, id_cte, modelo, id_nota_fiscal) SELECT b.id, b.id, '55', 9452 FROM bench_cte b;
INSERT INTO velmo_fis.cte_servico_componente (id_cte_servico_componente, id_cte, codigo_material, valor)
SELECT b.id * 2 + k, b.id, CASE k WHEN 0 THEN 'FRT936001' ELSE 'FRT936002' END, CASE k WHEN 0 THEN 2200.00 ELSE 150.00 END
  FROM bench_cte b CROSS JOIN generate_series(0, 1) k;
INSERT INTO velmo_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade)
SELECT b.id * 2 + k, b.id, CASE k WHEN 0 THEN '01' ELSE '03' END, CASE k WHEN 0 THEN 'PESO BRUTO' ELSE 'CAIXAS' END,
       CASE k WHEN 0 THEN 26450.0 ELSE 1058 END
  FROM bench_cte b CROSS JOIN generate_series(0, 1) k;
INSERT INTO velmo_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, apolice, valor_carga)
SELECT b.id, b.id, 4, 936001, 'AP-936', 52900.00 FROM bench_cte b;
INSERT INTO velmo_fis.cte_veiculo (id_cte_veiculo, id_cte, codigo_interno, renavam, placa, tara, capacidade_kg, tipo_propriedade,
       tipo_rodado, tipo_carroceria, uf)
SELECT b.id, b.id, 'CG01', '98765432', 'BRA2E19', 9500, 28000, 'P', '03', '02', 'PR' FROM bench_cte b;
INSERT INTO velmo_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) SELECT b.id, b.id, 'ANTONIO PEREIRA', '52998224725' FROM bench_cte b;
DROP TABLE bench_cte;
DROP TABLE bench_modelo;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::AplicacaoEDoc aplicacao(argc, argv, false);
    bench::AutoridadeBench autoridade;
    bench::Biblioteca b("velmo_bench_cte_envio", kQuem, kCTe, 3);
    bench::AutoridadeBench::certifica(b, 3);
    edoc::RegistraEDocNativo();
    bench::ExcecoesContadas excecoes(kQuem);
    int& falhas = excecoes.falhas;

    // The kit alone: the TX2 of 20 CT-e built beforehand, then converted, signed and sent each, on
    // the panel's component as the factory sets it up for the company.
    double bare = 0;
    if (!bench::comPainel(edoc::F_eDoc_Nativo, 3, kQuem, [&](edoc::TF_eDoc_Nativo& painel) {
            platform::fiscal::TspdCTe& kit = *painel.spdCTe;
            std::vector<QString> textos;
            for (long long id = 9371011; id <= 9371030; ++id) {
                edoc::TCTe c;
                c.id_cte = id;
                edoc::gerarTX2CTe(c);
                textos.push_back(QStringLiteral("Formato=tx2\r\n") + c.CTe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
            }
            bare = bench::idaEVoltaDoKit(textos, kQuem, falhas,
                                         [&kit](const QString& t) { return kit.EnviarCTSincrono(kit.AssinarCT(kit.GerarXMLporTX2(t))); });
        }))
        return 1;

    struct Caso {
        const char* nome;
        long long viagem, de, ate;
    } casos[] = {{"trip of 10", 937010, 9370001, 9370010}, {"trip of 1,000", 937100, 9370011, 9371010}};
    double ms[2] = {0, 0}, st[2] = {0, 0};
    int i = 0;
    for (const Caso& c : casos) {
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{c.viagem});
        bench::Envio envio;
        if (!bench::pressionaEnvia(b, edoc::F_eDoc_Nativo, QStringLiteral("F_eDoc_Nativo"), 3, kQuem, &edoc::IImplementsEdoc::gerenciarViagem,
                                   envio))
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
    std::printf("cte_envio: ratio %.2f (ours/bare, ms per CT-e of 1,000 CT-e: %.2f against the kit's bare round trip %.2f); "
                "%.1f and %.1f statements per CT-e for 10 and 1,000\n",
                ms[1] / bare, ms[1], bare, st[0], st[1]);
    return falhas ? 2 : 0;
}

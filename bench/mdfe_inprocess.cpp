// The manifests of a load sent from the in-process e-document panel (Envia on the MDF-e tab: the
// load's notes checked, one batch number, per manifest the processing mark, emission form, TX2,
// conversion, signing, synchronous send, "-mdfe.xml" and answer stored, then the mail step)
// against the fake tax authority over client-certificate TLS: 10 and 1,000 manifests, copies of
// the demo's manifest 131 of company 3 on load 15601. Beside it, the kit's bare round trip of one
// manifest (conversion, signing and send of a TX2 built beforehand). Prints ms per manifest and
// statements per manifest.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: statements per manifest the same for 10 and 1,000; ms per manifest near the kit's bare round trip.
#include <cstdio>
#include <string>
#include <vector>

#include "BenchDb.h"
#include "EDocPainelBench.h"
#include "edoc/U_eDoc_MDFe_TX2.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_MDFe.h"
#include "frame/U_VELMO.h"
#include "platform/fiscal/spdMDFe.h"

namespace {

const char kQuem[] = "mdfe_inprocess";

// Manifests 9500001-9500010, 9500011-9501010 and 20 more for the bare round trip (9501011-9501030),
// each a copy of the demo's 213004 with its children, its own number and key.
std::string manifestos() {
    std::string sql = R"SQL(
CREATE TEMP TABLE bench_mdfe AS
SELECT n.id, n.numero, k43 || velmo_mat.digito_chave_nfe(k43) AS chave
  FROM (SELECT 9500000 + g AS id, 700000 + g AS numero FROM generate_series(1, 1030) g) n
 CROSS JOIN (SELECT data_emissao FROM velmo_fis.mdfe WHERE id_mdfe = 213004) d
 CROSS JOIN LATERAL (SELECT '41' || to_char(d.data_emissao, 'YYMM') || '45678912000155' || '58' || '001'
                            || lpad(CAST(n.numero AS text), 9, '0') || '1' || lpad(CAST(n.id - 9000000 AS text), 8, '0') AS k43) k;
INSERT INTO velmo_fis.mdfe
SELECT (jsonb_populate_record(m, jsonb_build_object('id_mdfe', b.id, 'numero_mdfe', b.numero, 'chave_acesso', b.chave))).*
  FROM velmo_fis.mdfe m CROSS JOIN bench_mdfe b WHERE m.id_mdfe = 213004;
INSERT INTO velmo_fis.mdfe_documento
SELECT (jsonb_populate_record(m, jsonb_build_object('id_mdfe_documento', 10 * b.id + m.id_mdfe_documento - 10 * 213004, 'id_mdfe', b.id))).*
  FROM velmo_fis.mdfe_documento m CROSS JOIN bench_mdfe b WHERE m.id_mdfe = 213004;
)SQL";
    // The children of one row per manifest take the manifest's key as their own.
    for (const char* filho : {"municipio_carregamento", "veiculo", "motorista", "ciot", "vale_pedagio", "seguro"}) {
        const std::string t = std::string("mdfe_") + filho;
        sql += "INSERT INTO velmo_fis." + t + "\nSELECT (jsonb_populate_record(m, jsonb_build_object('id_" + t +
               "', b.id, 'id_mdfe', b.id))).*\n  FROM velmo_fis." + t + " m CROSS JOIN bench_mdfe b WHERE m.id_mdfe = 213004;\n";
    }
    return sql + R"SQL(INSERT INTO velmo_fis.mdfe_seguro_averbacao
SELECT (jsonb_populate_record(a, jsonb_build_object('id_mdfe_seguro_averbacao', b.id, 'id_mdfe_seguro', b.id))).*
  FROM velmo_fis.mdfe_seguro_averbacao a CROSS JOIN bench_mdfe b WHERE a.id_mdfe_seguro = 213004;
DROP TABLE bench_mdfe;
ANALYZE;
)SQL";
}

}  // namespace

int main(int argc, char** argv) {
    bench::AplicacaoEDoc aplicacao(argc, argv, false);
    bench::AutoridadeBench autoridade;
    bench::Biblioteca b("velmo_bench_mdfe_inprocess", kQuem, manifestos(), 3);
    bench::AutoridadeBench::certifica(b, 3);
    edoc::RegistraEDocNativo();
    edoc::RegistraMDFeNativo();
    bench::ExcecoesContadas excecoes(kQuem);
    int& falhas = excecoes.falhas;

    // The kit alone: the TX2 of 20 manifests built beforehand, then converted, signed and sent each.
    double bare = 0;
    if (!bench::comPainel(edoc::F_eDoc_Nativo, 3, kQuem, [&](edoc::TF_eDoc_Nativo& painel) {
            platform::fiscal::TspdMDFe& kit = *painel.spdMDFe;
            std::vector<QString> textos;
            for (long long id = 9501011; id <= 9501030; ++id) {
                edoc::TMDFe m;
                m.id_mdfe = id;
                edoc::montarTX2MDFe(painel, m, QStringLiteral("1"));
                textos.push_back(QStringLiteral("Formato=tx2\r\n") + m.MDFe.join(QStringLiteral("\r\n")));
            }
            bare = bench::idaEVoltaDoKit(textos, kQuem, falhas,
                                         [&kit](const QString& t) { return kit.EnviarMDFeSincrono(kit.AssinarMDFe(kit.ConverterTx2ParaXml(t))); });
        }))
        return 1;

    struct Caso {
        const char* nome;
        long long de, ate;
    } casos[] = {{"10 manifests", 9500001, 9500010}, {"1,000 manifests", 9500011, 9501010}};
    double ms[2] = {0, 0}, st[2] = {0, 0};
    int i = 0;
    for (const Caso& c : casos) {
        QList<long long> ids;
        for (long long id = c.de; id <= c.ate; ++id) ids << id;
        velmo::LimpaClausulaIn(16);
        velmo::InsereClausulaInNumeros(16, ids);
        bench::Envio envio;
        if (!bench::pressionaEnvia(b, edoc::F_eDoc_Nativo, QStringLiteral("F_eDoc_Nativo"), 3, kQuem, &edoc::IImplementsEdoc::gerenciarMDFe, envio))
            return 1;
        const long long n = c.ate - c.de + 1;
        if (!bench::todosAutorizados(b,
                                     QStringLiteral("SELECT count(*) FROM velmo_fis.mdfe WHERE id_mdfe BETWEEN :a AND :b AND situacao = 'A' "
                                                    "AND arquivo_mdfe IS NOT NULL AND numero_protocolo IS NOT NULL"),
                                     c.de, c.ate, c.nome, "manifests"))
            ++falhas;
        const bench::PorDocumento d = bench::porDocumento(envio, n);
        ms[i] = d.ms;
        st[i] = d.statements;
        std::printf("%-16s: %.2f ms per manifest, %.1f statements per manifest\n", c.nome, ms[i], st[i]);
        ++i;
    }
    velmo::LimpaClausulaIn(16);
    std::printf("mdfe_inprocess: ratio %.2f (ours/bare, ms per manifest of 1,000: %.2f against the kit's bare round trip %.2f; "
                "10 manifests %.2f ms); %.1f and %.1f statements per manifest for 10 and 1,000\n",
                ms[1] / bare, ms[1], bare, ms[0], st[0], st[1]);
    return falhas ? 2 : 0;
}

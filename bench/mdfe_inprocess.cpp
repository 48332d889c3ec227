// The manifests of a load sent from the in-process e-document panel (Envia on the MDF-e tab: the
// load's notes checked, one batch number, per manifest the processing mark, emission form, TX2,
// conversion, signing, synchronous send, "-mdfe.xml" and answer stored, then the mail step)
// against the fake tax authority over client-certificate TLS: 10 and 1,000 manifests, copies of
// the demo's manifest 131 of company 3 on load 15601. Beside it, the kit's bare round trip of one
// manifest (conversion, signing and send of a TX2 built beforehand). Prints ms per manifest and
// statements per manifest.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: statements per manifest the same for 10 and 1,000; ms per manifest near the kit's bare round trip.
#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "edoc/U_eDoc_MDFe_TX2.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_MDFe.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "frame/U_VELMO.h"
#include "platform/fiscal/spdMDFe.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "mdfe_inprocess";

// Manifests 9500001-9500010, 9500011-9501010 and 20 more for the bare round trip (9501011-9501030),
// each a copy of the demo's 213004 with its children, its own number and key.
const char kManifestos[] = R"SQL(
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
INSERT INTO velmo_fis.mdfe_municipio_carregamento
SELECT (jsonb_populate_record(m, jsonb_build_object('id_mdfe_municipio_carregamento', b.id, 'id_mdfe', b.id))).*
  FROM velmo_fis.mdfe_municipio_carregamento m CROSS JOIN bench_mdfe b WHERE m.id_mdfe = 213004;
INSERT INTO velmo_fis.mdfe_veiculo
SELECT (jsonb_populate_record(m, jsonb_build_object('id_mdfe_veiculo', b.id, 'id_mdfe', b.id))).*
  FROM velmo_fis.mdfe_veiculo m CROSS JOIN bench_mdfe b WHERE m.id_mdfe = 213004;
INSERT INTO velmo_fis.mdfe_motorista
SELECT (jsonb_populate_record(m, jsonb_build_object('id_mdfe_motorista', b.id, 'id_mdfe', b.id))).*
  FROM velmo_fis.mdfe_motorista m CROSS JOIN bench_mdfe b WHERE m.id_mdfe = 213004;
INSERT INTO velmo_fis.mdfe_ciot
SELECT (jsonb_populate_record(m, jsonb_build_object('id_mdfe_ciot', b.id, 'id_mdfe', b.id))).*
  FROM velmo_fis.mdfe_ciot m CROSS JOIN bench_mdfe b WHERE m.id_mdfe = 213004;
INSERT INTO velmo_fis.mdfe_vale_pedagio
SELECT (jsonb_populate_record(m, jsonb_build_object('id_mdfe_vale_pedagio', b.id, 'id_mdfe', b.id))).*
  FROM velmo_fis.mdfe_vale_pedagio m CROSS JOIN bench_mdfe b WHERE m.id_mdfe = 213004;
INSERT INTO velmo_fis.mdfe_seguro
SELECT (jsonb_populate_record(m, jsonb_build_object('id_mdfe_seguro', b.id, 'id_mdfe', b.id))).*
  FROM velmo_fis.mdfe_seguro m CROSS JOIN bench_mdfe b WHERE m.id_mdfe = 213004;
INSERT INTO velmo_fis.mdfe_seguro_averbacao
SELECT (jsonb_populate_record(a, jsonb_build_object('id_mdfe_seguro_averbacao', b.id, 'id_mdfe_seguro', b.id))).*
  FROM velmo_fis.mdfe_seguro_averbacao a CROSS JOIN bench_mdfe b WHERE a.id_mdfe_seguro = 213004;
DROP TABLE bench_mdfe;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dados;
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());
    fakes::FakeAutoridade autoridade;
    qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
    qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));

    bench::Biblioteca b("velmo_bench_mdfe_inprocess", kQuem, kManifestos, 3);
    const auto& cert = fakes::certificadoEmpresaTeste();
    b.db().exec(QStringLiteral("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s WHERE codigo_empresa = 3"),
                {{"c", QString::fromStdString(cert.pkcs12)}, {"s", QString::fromStdString(cert.senha)}});
    edoc::RegistraEDocNativo();
    edoc::RegistraMDFeNativo();
    int falhas = 0;
    platform::ui::Application::Instance().OnException = [&falhas](QObject*, const std::exception& e) {
        std::fprintf(stderr, "mdfe_inprocess: %s\n", e.what());
        ++falhas;
    };

    // The kit alone: the TX2 of 20 manifests built beforehand, then converted, signed and sent each.
    double bare = 0;
    {
        auto painel = edoc::CreateEDocInterface(3);
        platform::fiscal::TspdMDFe& kit = *edoc::F_eDoc_Nativo->spdMDFe;
        std::vector<QString> textos;
        for (long long id = 9501011; id <= 9501030; ++id) {
            edoc::TMDFe m;
            m.id_mdfe = id;
            edoc::montarTX2MDFe(*edoc::F_eDoc_Nativo, m, QStringLiteral("1"));
            textos.push_back(QStringLiteral("Formato=tx2\r\n") + m.MDFe.join(QStringLiteral("\r\n")));
        }
        const auto t0 = Clock::now();
        for (const QString& t : textos) {
            const QString r = kit.EnviarMDFeSincrono(kit.AssinarMDFe(kit.ConverterTx2ParaXml(t)));
            if (!r.contains(QLatin1String("<cStat>100</cStat>"))) {
                std::fprintf(stderr, "mdfe_inprocess: bare round trip not authorised: %s\n", qPrintable(r.left(300)));
                ++falhas;
                break;
            }
        }
        bare = bench::seconds(t0, Clock::now()) * 1000 / double(textos.size());
        painel.reset();
        if (edoc::F_eDoc_Nativo.Assigned()) edoc::F_eDoc_Nativo->Free();
    }

    struct Caso {
        const char* nome;
        long long de, ate;
    } casos[] = {{"10 manifests", 9500001, 9500010}, {"1,000 manifests", 9500011, 9501010}};
    double ms[2] = {0, 0}, st[2] = {0, 0};
    int i = 0;
    for (const Caso& c : casos) {
        double segundos = 0;
        long long statements = 0;
        QList<long long> ids;
        for (long long id = c.de; id <= c.ate; ++id) ids << id;
        velmo::LimpaClausulaIn(16);
        velmo::InsereClausulaInNumeros(16, ids);
        b.script.ExpectModal(QStringLiteral("F_eDoc_Nativo"), [&](platform::ui::Form& f) {
            auto& p = static_cast<edoc::TF_eDoc_Nativo&>(f);
            const long long antes = b.db().log().count();
            const auto t0 = Clock::now();
            p.btnEnvia->Press();
            segundos = bench::seconds(t0, Clock::now());
            statements = b.db().log().count() - antes;
            p.Close();
        });
        auto referencia = edoc::CreateEDocInterface(3);
        edoc::F_eDoc_Nativo->gerenciarMDFe();
        referencia.reset();
        if (edoc::F_eDoc_Nativo.Assigned()) edoc::F_eDoc_Nativo->Free();
        const long long n = c.ate - c.de + 1;
        const long long ok = b.db()
                                 .scalar(QStringLiteral("SELECT count(*) FROM velmo_fis.mdfe WHERE id_mdfe BETWEEN :a AND :b AND situacao = 'A' "
                                                        "AND arquivo_mdfe IS NOT NULL AND numero_protocolo IS NOT NULL"),
                                         {{"a", c.de}, {"b", c.ate}})
                                 .toLongLong();
        if (ok != n) {
            std::printf("%s: %lld of %lld manifests authorised with their XML\n", c.nome, ok, n);
            ++falhas;
        }
        ms[i] = segundos * 1000 / double(n);
        st[i] = double(statements) / double(n);
        std::printf("%-16s: %.2f ms per manifest, %.1f statements per manifest\n", c.nome, ms[i], st[i]);
        ++i;
    }
    velmo::LimpaClausulaIn(16);
    platform::ui::Application::Instance().OnException = nullptr;
    std::printf("mdfe_inprocess: ratio %.2f (ours/bare, ms per manifest of 1,000: %.2f against the kit's bare round trip %.2f; "
                "10 manifests %.2f ms); %.1f and %.1f statements per manifest for 10 and 1,000\n",
                ms[1] / bare, ms[1], bare, ms[0], st[0], st[1]);
    return falhas ? 2 : 0;
}

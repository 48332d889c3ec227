// The preview of a load's notes on the in-process e-document panel (Preview: the selection read,
// each authorised note's DANFE exported as PDF, the files merged into one and opened), for a load
// of 10 and one of 1,000 authorised notes, on the demo data. Prints ms per note beside the bare
// merge of the same files, and the statements per note the dataset layer sent.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: statements per note not growing with the selection; the merge a small part of the preview.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Impressao.h"
#include "frame/U_VELMO.h"
#include "platform/os/Shell.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "edoc_preview";

// Loads 986010 (10 notes) and 986100 (1,000), copies of demo load 9451, with authorised notes of
// company 3 whose XML is set afterwards.
const char kNotas[] = R"SQL(
DELETE FROM velmo.usuario_preferencias;
CREATE TEMP TABLE prev_romaneio AS
SELECT r.*, n.novo FROM velmo_ven.romaneio r CROSS JOIN (VALUES (986010), (986100)) n(novo) WHERE r.sequencial_romaneio = 9451;
UPDATE prev_romaneio SET sequencial_romaneio = novo;
ALTER TABLE prev_romaneio DROP COLUMN novo;
INSERT INTO velmo_ven.romaneio SELECT * FROM prev_romaneio;
CREATE TEMP TABLE prev_nota AS
SELECT n.id, n.romaneio, k43 || velmo_mat.digito_chave_nfe(k43) AS chave
  FROM (SELECT 9860000 + g AS id, CASE WHEN g <= 10 THEN 986010 ELSE 986100 END AS romaneio FROM generate_series(1, 1010) g) n
 CROSS JOIN LATERAL (SELECT '4126124567891200015555001' || lpad(CAST(n.id AS text), 9, '0') || '1' || lpad(CAST(n.id - 9860000 AS text), 8, '0') AS k43) k;
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, numero_documento, especie, serie,
       nome_dest, data_emissao, tipo_documento, origem, sequencial_nota, numero_protocolo, usuario_criacao, data_criacao)
SELECT n.id, 3, 'A', 1, n.chave, n.id, 'NF', '1', 'ACOUGUE', TIMESTAMP '2026-12-15 08:30:00', 1, 'A', n.id, '141' || lpad(CAST(n.id AS text), 12, '0'),
       'VELMO', TIMESTAMP '2026-12-15 08:30:00'
  FROM prev_nota n;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente, sequencial_romaneio,
       especie, serie, data_saida, data_emissao, valor_total, peso_bruto)
SELECT n.id, n.id, n.id, 3, 1, n.romaneio, 'NF', '1', TIMESTAMP '2026-12-15 09:00:00', TIMESTAMP '2026-12-15 08:30:00', 459.00, 110
  FROM prev_nota n;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dados, temporaria;
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());
    qputenv("TMPDIR", temporaria.path().toUtf8());
    bench::Biblioteca b("velmo_bench_edoc_preview", kQuem, kNotas, 3);
    {
        QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/golden/danfe/nfe_3_itens.xml"));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "edoc_preview: the golden DANFE note cannot be read\n");
            return 1;
        }
        b.db().exec(QStringLiteral("UPDATE velmo_nfe.nota_fiscal SET arquivo_nfe = :x WHERE id_nota_fiscal BETWEEN 9860001 AND 9861010"),
                    {{"x", QString::fromUtf8(f.readAll())}});
    }
    edoc::RegistraEDocNativo();
    edoc::RegistraImpressaoNativo();
    int aberturas = 0, falhas = 0;
    platform::os::launcher() = [&aberturas](const QString&, const QStringList&) {
        ++aberturas;
        return true;
    };
    platform::ui::Application::Instance().OnException = [&falhas](QObject*, const std::exception& e) {
        std::fprintf(stderr, "edoc_preview: %s\n", e.what());
        ++falhas;
    };

    struct Caso {
        const char* nome;
        long long romaneio;
        int notas;
    };
    for (const Caso& c : {Caso{"10 notes", 986010, 10}, Caso{"1,000 notes", 986100, 1000}}) {
        double preview = 0, juncao = 0;
        long long statements = 0;
        int arquivos = 0;
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{c.romaneio});
        b.script.ExpectModal(QStringLiteral("F_eDoc_Nativo"), [&](platform::ui::Form& f) {
            auto& p = static_cast<edoc::TF_eDoc_Nativo&>(f);
            for (int r = 0; r < p.DBTVRomaneio->ViewRowCount(); ++r) p.DBTVRomaneio->SetChecked(r, QStringLiteral("SEL"), true);
            edoc::ImpressaoEDoc imp(p);
            const long long antes = b.db().log().count();
            const auto t0 = Clock::now();
            imp.previewNFe();
            preview = bench::seconds(t0, Clock::now());
            statements = b.db().log().count() - antes;
            arquivos = int(imp.arquivos.size());
            QString caminho;
            const auto t1 = Clock::now();
            velmo::JuntaArquivosPDF(imp.arquivos, QStringLiteral("bench_juncao.pdf"), caminho);
            juncao = bench::seconds(t1, Clock::now());
            p.Close();
        });
        auto referencia = edoc::CreateEDocInterface(3);
        edoc::F_eDoc_Nativo->gerenciarRomaneio();
        referencia.reset();
        if (edoc::F_eDoc_Nativo.Assigned()) edoc::F_eDoc_Nativo->Free();
        if (arquivos != c.notas) {
            std::printf("%s: %d of %d DANFE exported\n", c.nome, arquivos, c.notas);
            ++falhas;
        }
        std::printf("%-12s preview %.2f ms per note, bare merge %.3f ms per note, %.2f statements per note\n", c.nome,
                    preview * 1000 / c.notas, juncao * 1000 / c.notas, double(statements) / c.notas);
        if (c.notas == 1000)
            std::printf("ratio %.2f (merge/preview, 1,000 notes)\n", preview > 0 ? juncao / preview : 0.0);
    }
    velmo::LimpaClausulaIn(14);
    platform::ui::Application::Instance().OnException = nullptr;
    if (aberturas != 2) std::printf("the merged file was opened %d times instead of 2\n", aberturas);
    return falhas ? 2 : 0;
}

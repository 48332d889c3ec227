// The preview of a load's notes on the document-server panel (Preview: the selection read, each
// authorised note's PDF asked of the server, downloaded from the address it answers, the files
// merged into one and opened), for a load of 10 and one of 1,000 authorised notes, against the
// fake server on 127.0.0.1, on the demo data. Prints ms per note beside the bare download and
// merge of the same PDFs, and the requests and statements per note.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: two requests and a constant number of statements per note; the panel near the bare work.
#include <QApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocFabrica.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"
#include "platform/os/Shell.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "edoc_server_print";

// Loads 987010 (10 notes) and 987100 (1,000), copies of demo load 9451, with authorised notes of
// company 3, which issues through the document server here.
const char kNotas[] = R"SQL(
DELETE FROM velmo.usuario_preferencias;
CREATE TEMP TABLE imp_romaneio AS
SELECT r.*, n.novo FROM velmo_ven.romaneio r CROSS JOIN (VALUES (987010), (987100)) n(novo) WHERE r.sequencial_romaneio = 9451;
UPDATE imp_romaneio SET sequencial_romaneio = novo;
ALTER TABLE imp_romaneio DROP COLUMN novo;
INSERT INTO velmo_ven.romaneio SELECT * FROM imp_romaneio;
CREATE TEMP TABLE imp_nota AS
SELECT n.id, n.romaneio, k43 || velmo_mat.digito_chave_nfe(k43) AS chave
  FROM (SELECT 9870000 + g AS id, CASE WHEN g <= 10 THEN 987010 ELSE 987100 END AS romaneio FROM generate_series(1, 1010) g) n
 CROSS JOIN LATERAL (SELECT '4126124567891200015555001' || lpad(CAST(n.id AS text), 9, '0') || '1' || lpad(CAST(n.id - 9870000 AS text), 8, '0') AS k43) k;
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, numero_documento, especie, serie,
       nome_dest, data_emissao, tipo_documento, origem, sequencial_nota, numero_protocolo, usuario_criacao, data_criacao)
SELECT n.id, 3, 'A', 1, n.chave, n.id, 'NF', '1', 'ACOUGUE', TIMESTAMP '2026-12-15 08:30:00', 1, 'A', n.id, '141' || lpad(CAST(n.id AS text), 12, '0'),
       'VELMO', TIMESTAMP '2026-12-15 08:30:00'
  FROM imp_nota n;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente, sequencial_romaneio,
       especie, serie, data_saida, data_emissao, valor_total, peso_bruto)
SELECT n.id, n.id, n.id, 3, 1, n.romaneio, 'NF', '1', TIMESTAMP '2026-12-15 09:00:00', TIMESTAMP '2026-12-15 08:30:00', 459.00, 110
  FROM imp_nota n;
UPDATE velmo_nfe.parametros SET mensageiro = 'M', edoc_host = '127.0.0.1', edoc_grupo = 'BENCH', edoc_usuario = 'bench',
       edoc_senha = 'bench-edoc', edoc_delimitador = '|' WHERE codigo_empresa = 3;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dados, temporaria;
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());
    qputenv("TMPDIR", temporaria.path().toUtf8());
    bench::Biblioteca b("velmo_bench_edoc_server_print", kQuem, kNotas, 3);
    const std::string cnpj =
        b.db().scalar(QStringLiteral("SELECT velmo.so_numero(cgc) FROM velmo_fis.empresa WHERE codigo_empresa = 3")).toString().toStdString();
    fakes::FakeServidorEdoc servidor({cnpj, "BENCH", "bench", "bench-edoc"});
    servidor.servicoNFe();
    servidor.impressao();
    b.db().exec(QStringLiteral("UPDATE velmo_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 3").arg(servidor.porta()));
    int aberturas = 0, falhas = 0;
    platform::os::launcher() = [&aberturas](const QString&, const QStringList&) {
        ++aberturas;
        return true;
    };
    platform::ui::Application::Instance().OnException = [&falhas](QObject*, const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", kQuem, e.what());
        ++falhas;
    };

    struct Caso {
        const char* nome;
        long long romaneio;
        int notas;
    };
    for (const Caso& c : {Caso{"10 notes", 987010, 10}, Caso{"1,000 notes", 987100, 1000}}) {
        double preview = 0, bare = 0;
        long long statements = 0;
        size_t pedidos = 0;
        int arquivos = 0;
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{c.romaneio});
        b.script.ExpectModal(QStringLiteral("F_eDoc"), [&](platform::ui::Form& f) {
            auto& p = static_cast<edoc::TF_eDoc&>(f);
            for (int r = 0; r < p.DBTVRomaneio->ViewRowCount(); ++r) p.DBTVRomaneio->SetChecked(r, QStringLiteral("SEL"), true);
            QStringList chaves;
            for (int r = 0; r < p.DBTVRomaneio->ViewRowCount(); ++r) chaves << p.DBTVRomaneio->ViewText(r, QStringLiteral("CHAVE_ACESSO"));
            servidor.limpa();
            const long long antes = b.db().log().count();
            const auto t0 = Clock::now();
            p.previewNFe();
            preview = bench::seconds(t0, Clock::now());
            statements = b.db().log().count() - antes;
            pedidos = servidor.pedidos().size();
            // The bare work: each PDF's address asked, its bytes fetched and written, then merged.
            QStringList baixados;
            const auto t1 = Clock::now();
            for (const QString& chave : chaves) {
                const QString endereco =
                    p.servidor.get(QStringLiteral("/VoruzizEROVad/nfe/imprime?ChaveNota=") + chave + QStringLiteral("&url=1&ModoImpressao=PDF"));
                const QByteArray bytes = p.servidor.getBytes(endereco.trimmed());
                QSaveFile arquivo(temporaria.path() + QStringLiteral("/bare_") + chave + QStringLiteral(".pdf"));
                if (arquivo.open(QIODevice::WriteOnly) && arquivo.write(bytes) == bytes.size() && arquivo.commit()) baixados << arquivo.fileName();
            }
            QString caminho;
            velmo::JuntaArquivosPDF(baixados, QStringLiteral("bench_juncao.pdf"), caminho);
            bare = bench::seconds(t1, Clock::now());
            arquivos = int(baixados.size());
            p.Close();
        });
        auto referencia = edoc::CreateEDocInterface(3);
        if (!edoc::F_eDoc.Assigned()) {
            std::fprintf(stderr, "%s: company 3 did not open the document-server panel\n", kQuem);
            return 1;
        }
        edoc::F_eDoc->gerenciarRomaneio();
        referencia.reset();
        if (edoc::F_eDoc.Assigned()) edoc::F_eDoc->Free();
        if (arquivos != c.notas) {
            std::printf("%s: %d of %d PDFs fetched\n", c.nome, arquivos, c.notas);
            ++falhas;
        }
        std::printf("%-12s preview %.3f ms per note, bare download and merge %.3f ms per note, %.2f requests and %.2f statements per note\n",
                    c.nome, preview * 1000 / c.notas, bare * 1000 / c.notas, double(pedidos) / c.notas, double(statements) / c.notas);
        if (c.notas == 1000)
            std::printf("ratio %.2f (ours/bare ms per note, preview of 1,000 notes through the document server: %.3f/%.3f)\n",
                        bare > 0 ? preview / bare : 0.0, preview * 1000 / c.notas, bare * 1000 / c.notas);
    }
    velmo::LimpaClausulaIn(14);
    platform::ui::Application::Instance().OnException = nullptr;
    if (aberturas != 2) {
        std::printf("the merged file was opened %d times instead of 2\n", aberturas);
        ++falhas;
    }
    return falhas ? 2 : 0;
}

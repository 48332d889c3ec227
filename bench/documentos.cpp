// The documents action of the in-process e-document panel ("Documentos") on a load of 10 and one
// of 1,000 authorised notes of trade-bill orders, on the demo data: the notes filed, the duplicate
// text chosen, the standard duplicates read and previewed, the check, the voucher, stub-list and
// pallet-voucher queries. Prints ms per note beside the least the same work needs: the statements
// the action sent, with their values, sent again on the same session through libpq (one
// rolled-back transaction: the filing's writes go away), and the page the preview shows (its
// first) drawn on a printer into a PDF of its own (the painting alone, timed apart from the action;
// laying out the other pages is the action's own work);
// also the bare duplicate query over the same notes, and the statements per note the dataset
// layer sent.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: statements per note not growing with the selection; the action at most 3x its statements
// and pages done bare.
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "PaginasNuas.h"
#include "Reenvio.h"
#include "edoc/U_eDoc_Nativo.h"
#include "frame/U_VELMO.h"
#include "edoc/acoes/U_eDoc_Nativo_Documentos.h"
#include "edoc/acoes/U_eDoc_Nativo_Documentos_SQL.h"
#include "platform/db/Sql.h"
#include "platform/print/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "slips/U_EdocImpressaoBoleto.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "documentos";

// Loads 987010 (10 notes) and 987100 (1,000), copies of demo load 9451, with authorised notes of
// company 3, each of its own trade-bill order with one open title.
const char kNotas[] = R"SQL(
DELETE FROM velmo.usuario_preferencias;
UPDATE velmo.config_velmo SET imprime_duplicata = 'padrao';
UPDATE velmo_ven.parametros SET imprime_canhoto_pendente_fat = 0 WHERE codigo_empresa = 3;
CREATE TEMP TABLE doc_romaneio AS
SELECT r.*, n.novo FROM velmo_ven.romaneio r CROSS JOIN (VALUES (987010), (987100)) n(novo) WHERE r.sequencial_romaneio = 9451;
UPDATE doc_romaneio SET sequencial_romaneio = novo, distribuir = NULL;
ALTER TABLE doc_romaneio DROP COLUMN novo;
INSERT INTO velmo_ven.romaneio SELECT * FROM doc_romaneio;
CREATE TEMP TABLE doc_nota AS
SELECT n.id, n.romaneio, k43 || velmo_mat.digito_chave_nfe(k43) AS chave
  FROM (SELECT 9870000 + g AS id, CASE WHEN g <= 10 THEN 987010 ELSE 987100 END AS romaneio FROM generate_series(1, 1010) g) n
 CROSS JOIN LATERAL (SELECT '4126124567891200015555001' || lpad(CAST(n.id AS text), 9, '0') || '1' || lpad(CAST(n.id - 9870000 AS text), 8, '0') AS k43) k;
CREATE TEMP TABLE doc_pedido AS
SELECT p.*, n.id AS novo, n.romaneio AS carga FROM velmo_ven.pedido p CROSS JOIN doc_nota n WHERE p.sequencial_pedido = 115;
UPDATE doc_pedido SET sequencial_pedido = novo, numero_pedido = novo, codigo_empresa = 3, codigo_cliente = 1, sequencial_romaneio = carga,
       id_especie_cobranca = 2;
ALTER TABLE doc_pedido DROP COLUMN novo, DROP COLUMN carga;
INSERT INTO velmo_ven.pedido SELECT * FROM doc_pedido;
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, numero_documento, especie, serie,
       nome_dest, data_emissao, tipo_documento, origem, sequencial_nota, numero_protocolo, usuario_criacao, data_criacao)
SELECT n.id, 3, 'A', 1, n.chave, n.id, 'NF', '1', 'ACOUGUE', TIMESTAMP '2026-12-15 08:30:00', 1, 'A', n.id, '141' || lpad(CAST(n.id AS text), 12, '0'),
       'VELMO', TIMESTAMP '2026-12-15 08:30:00'
  FROM doc_nota n;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente, sequencial_romaneio,
       sequencial_pedido, especie, serie, data_saida, data_emissao, valor_total, peso_bruto)
SELECT n.id, n.id, n.id, 3, 1, n.romaneio, n.id, 'NF', '1', TIMESTAMP '2026-12-15 09:00:00', TIMESTAMP '2026-12-15 08:30:00', 459.00, 110
  FROM doc_nota n;
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, codigo_cliente, codigo_banco,
       id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor, origem)
SELECT n.id, CAST(n.id AS varchar) || '-1', 1, 3, 1, 237, 2, TIMESTAMP '2026-12-15 08:30:00', TIMESTAMP '2027-01-12 00:00:00',
       TIMESTAMP '2027-01-12 00:00:00', 459.00, 'F'
  FROM doc_nota n;
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) SELECT id, id FROM doc_nota;
INSERT INTO velmo.empresas_permitidas (usuario, codigo_empresa)
SELECT DISTINCT upper(u), 3 FROM (VALUES (session_user), (CAST(CURRENT_USER AS text)), ('VELMO_LOGIN')) x(u)
 WHERE NOT EXISTS (SELECT 1 FROM velmo.empresas_permitidas p WHERE p.usuario = upper(x.u) AND p.codigo_empresa = 3);
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    QTemporaryDir dados, temporaria;
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());
    qputenv("TMPDIR", temporaria.path().toUtf8());
    bench::Biblioteca b("velmo_bench_documentos", kQuem, kNotas, 3);
    b.db().exec(QStringLiteral("INSERT INTO velmo.empresas_permitidas (usuario, codigo_empresa) SELECT upper(session_user), 3 "
                               "WHERE NOT EXISTS (SELECT 1 FROM velmo.empresas_permitidas p WHERE p.usuario = upper(session_user) "
                               "AND p.codigo_empresa = 3)"));
    edoc::RegistraEDocNativo();
    edoc::RegistraDocumentosNativo();
    int falhas = 0;
    platform::ui::Application::Instance().OnException = [&falhas](QObject*, const std::exception& e) {
        std::fprintf(stderr, "documentos: %s\n", e.what());
        ++falhas;
    };

    struct Caso {
        const char* nome;
        long long romaneio;
        int notas;
    };
    QPrinter nuImpressora(QPrinter::HighResolution);
    nuImpressora.setOutputFormat(QPrinter::PdfFormat);
    nuImpressora.setOutputFileName(temporaria.filePath(QStringLiteral("nu.pdf")));
    double razao = 0;
    for (const Caso& c : {Caso{"10 notes", 987010, 10}, Caso{"1,000 notes", 987100, 1000}}) {
        double acao = 0, bare = 0, desenho = 0;
        long long statements = 0;
        int duplicatas = 0, paginas = 0;
        std::vector<platform::db::SentStatement> enviadas;
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{c.romaneio});
        b.script.ExpectModal(QStringLiteral("F_eDoc_Nativo"), [&](platform::ui::Form& f) {
            auto& p = static_cast<edoc::TF_eDoc_Nativo&>(f);
            for (int r = 0; r < p.DBTVRomaneio->ViewRowCount(); ++r) p.DBTVRomaneio->SetChecked(r, QStringLiteral("SEL"), true);
            b.script.ExpectModal(QStringLiteral("F_Preview"), [&](platform::ui::Form& pre) {
                duplicatas = slips::F_eDocImpressaoBoleto->Q_Duplicata->RecordCount();
                // The pages the preview laid out, drawn bare; taken out of the action's time.
                const auto d0 = Clock::now();
                const platform::print::Relatorio& rel = *slips::F_eDocImpressaoBoleto->ppRpDuplicata;
                paginas = rel.TotalPaginas();
                bench::desenhaNu(rel, nuImpressora, 1);
                desenho += bench::seconds(d0, Clock::now());
                pre.Close();
            });
            const long long antes = b.db().log().count();
            {
                bench::GravaEnviadas grava(b.db(), enviadas);
                const auto t0 = Clock::now();
                edoc::DocumentosEDoc(p).btnDocumentosClick();
                acao = bench::seconds(t0, Clock::now()) - desenho;
            }
            statements = b.db().log().count() - antes;
            // The bare query: the same duplicates read once over the same notes.
            QList<long long> notas;
            for (int i = 1; i <= c.notas; ++i) notas << (c.notas == 10 ? 9870000 + i : 9870010 + i);
            velmo::LimpaClausulaIn(8);
            velmo::InsereClausulaInNumeros(8, notas);
            auto* s = platform::ui::Form::Create<slips::TF_eDocImpressaoBoleto>(nullptr);
            s->DuplicatasDoChamador(QString::fromUtf8(edoc::Q_Impressao_Duplicata_MetodoC_EDoc_SQL));
            const auto t1 = Clock::now();
            s->Q_Duplicata->Open();
            for (s->Q_Duplicata->First(); !s->Q_Duplicata->Eof(); s->Q_Duplicata->Next()) {
            }
            bare = bench::seconds(t1, Clock::now());
            s->Free();
            velmo::LimpaClausulaIn(8);
            p.Close();
        });
        auto referencia = edoc::CreateEDocInterface(3);
        edoc::F_eDoc_Nativo->gerenciarRomaneio();
        referencia.reset();
        if (edoc::F_eDoc_Nativo.Assigned()) edoc::F_eDoc_Nativo->Free();
        if (duplicatas != c.notas) {
            std::printf("%s: %d of %d duplicates previewed\n", c.nome, duplicatas, c.notas);
            ++falhas;
        }
        const double nu = bench::reenvia(b.conn, enviadas, "", kQuem).ms / 1000 + desenho;
        std::printf("%-12s action %.3f ms per note (%d pages laid out), its statements sent bare and the page shown drawn bare "
                    "%.3f ms per note (the drawing %.3f), bare duplicate query %.3f ms per note, %.3f statements per note\n",
                    c.nome, acao * 1000 / c.notas, paginas, nu * 1000 / c.notas, desenho * 1000 / c.notas, bare * 1000 / c.notas,
                    double(statements) / c.notas);
        if (c.notas == 1000) razao = nu > 0 ? acao / nu : 0.0;
    }
    velmo::LimpaClausulaIn(14);
    platform::ui::Application::Instance().OnException = nullptr;
    std::printf("ratio %.2f (ours/bare, the documents of 1,000 notes / their statements sent bare and the page shown drawn bare)\n", razao);
    return falhas ? 2 : 0;
}

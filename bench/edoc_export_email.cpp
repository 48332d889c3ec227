// The XML export and the e-mail of a load's notes on the in-process e-document panel, for a load
// of 10 and one of 1,000 authorised notes, on the demo data and a local mail server: each note's
// stored XML written into a folder, and each note mailed with its XML and DANFE to its customer's
// billing address. Prints ms per note beside bare file writes of the same XML and bare SMTP sends
// of the same files, and the statements per note the dataset layer sent.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: statements per note not growing with the selection; the export close to the bare writes.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Exportacao.h"
#include "fixtures/FakeSmtp.h"
#include "frame/U_VELMO.h"
#include "platform/fiscal/EmailKit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "edoc_export_email";

// Loads 987010 (10 notes) and 987100 (1,000), copies of demo load 9451, with authorised notes of
// company 3 to customer 1, whose XML is set afterwards.
const char kNotas[] = R"SQL(
DELETE FROM velmo.usuario_preferencias;
CREATE TEMP TABLE exp_romaneio AS
SELECT r.*, n.novo FROM velmo_ven.romaneio r CROSS JOIN (VALUES (987010), (987100)) n(novo) WHERE r.sequencial_romaneio = 9451;
UPDATE exp_romaneio SET sequencial_romaneio = novo;
ALTER TABLE exp_romaneio DROP COLUMN novo;
INSERT INTO velmo_ven.romaneio SELECT * FROM exp_romaneio;
CREATE TEMP TABLE exp_nota AS
SELECT n.id, n.romaneio, k43 || velmo_mat.digito_chave_nfe(k43) AS chave
  FROM (SELECT 9870000 + g AS id, CASE WHEN g <= 10 THEN 987010 ELSE 987100 END AS romaneio FROM generate_series(1, 1010) g) n
 CROSS JOIN LATERAL (SELECT '4126124567891200015555001' || lpad(CAST(n.id AS text), 9, '0') || '1' || lpad(CAST(n.id - 9870000 AS text), 8, '0') AS k43) k;
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, numero_documento, especie, serie,
       nome_dest, data_emissao, tipo_documento, origem, sequencial_nota, numero_protocolo, usuario_criacao, data_criacao)
SELECT n.id, 3, 'A', 1, n.chave, n.id, 'NF', '1', 'ACOUGUE', TIMESTAMP '2026-12-15 08:30:00', 1, 'A', n.id, '141' || lpad(CAST(n.id AS text), 12, '0'),
       'VELMO', TIMESTAMP '2026-12-15 08:30:00'
  FROM exp_nota n;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente, sequencial_romaneio,
       especie, serie, data_saida, data_emissao, valor_total, peso_bruto)
SELECT n.id, n.id, n.id, 3, 1, n.romaneio, 'NF', '1', TIMESTAMP '2026-12-15 09:00:00', TIMESTAMP '2026-12-15 08:30:00', 459.00, 110
  FROM exp_nota n;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dados, temporaria;
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());
    qputenv("TMPDIR", temporaria.path().toUtf8());
    bench::Biblioteca b("velmo_bench_edoc_export_email", kQuem, kNotas, 3);
    fakes::FakeSmtp smtp;
    QString xml;
    {
        QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/golden/danfe/nfe_3_itens.xml"));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: the golden DANFE note cannot be read\n", kQuem);
            return 1;
        }
        xml = QString::fromUtf8(f.readAll());
        b.db().exec(QStringLiteral("UPDATE velmo_nfe.nota_fiscal SET arquivo_nfe = :x WHERE id_nota_fiscal BETWEEN 9870001 AND 9871010"),
                    {{"x", xml}});
        b.db().exec(QStringLiteral("UPDATE velmo_nfe.parametros SET servidor_smtp = '127.0.0.1', porta_smtp = :p WHERE codigo_empresa = 3"),
                    {{"p", smtp.port()}});
    }
    edoc::RegistraEDocNativo();
    edoc::RegistraExportacaoNativo();
    int falhas = 0;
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
        double exporta = 0, escrita = 0, email = 0, smtpNu = 0;
        long long stExporta = 0, stEmail = 0;
        int arquivos = 0;
        const size_t mailsAntes = smtp.mails().size();
        QTemporaryDir pasta, nua;
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{c.romaneio});
        b.script.ExpectModal(QStringLiteral("F_eDoc_Nativo"), [&](platform::ui::Form& f) {
            auto& p = static_cast<edoc::TF_eDoc_Nativo&>(f);
            for (int r = 0; r < p.DBTVRomaneio->ViewRowCount(); ++r) p.DBTVRomaneio->SetChecked(r, QStringLiteral("SEL"), true);
            long long antes = b.db().log().count();
            auto t0 = Clock::now();
            p.gerenciaExportacao(*p.selecionarNFe(), pasta.path());
            exporta = bench::seconds(t0, Clock::now());
            stExporta = b.db().log().count() - antes;
            arquivos = int(QDir(pasta.path()).entryList(QDir::Files).size());
            t0 = Clock::now();
            const QByteArray dados = xml.toUtf8();
            for (int i = 0; i < c.notas; ++i) {
                QFile g(nua.filePath(QString::number(i) + QStringLiteral(".xml")));
                if (g.open(QIODevice::WriteOnly)) g.write(dados);
            }
            escrita = bench::seconds(t0, Clock::now());
            p.RichProgresso->clear();
            antes = b.db().log().count();
            t0 = Clock::now();
            p.gerenciaReenvioemails(*p.selecionarNFe(), false);
            email = bench::seconds(t0, Clock::now());
            stEmail = b.db().log().count() - antes;
            // The same files sent bare, one message each.
            QStringList anexos = QDir(temporaria.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
            platform::fiscal::TEmailSettings s;
            s.ServidorSmtp = QStringLiteral("127.0.0.1");
            s.Porta = smtp.port();
            s.EmailRemetente = QStringLiteral("nfe@bench.test");
            s.EmailDestinatario = QStringLiteral("cliente@bench.test");
            s.Assunto = QStringLiteral("bench");
            const QString pdf = anexos.isEmpty() ? QString() : temporaria.filePath(anexos.first());
            const QString x = nua.filePath(QStringLiteral("0.xml"));
            t0 = Clock::now();
            for (int i = 0; i < c.notas && !pdf.isEmpty(); ++i) platform::fiscal::EnviaAnexos(s, {pdf, x});
            smtpNu = bench::seconds(t0, Clock::now());
            p.Close();
        });
        auto referencia = edoc::CreateEDocInterface(3);
        edoc::F_eDoc_Nativo->gerenciarRomaneio();
        referencia.reset();
        if (edoc::F_eDoc_Nativo.Assigned()) edoc::F_eDoc_Nativo->Free();
        const size_t mails = smtp.mails().size() - mailsAntes;
        if (arquivos != c.notas || mails != size_t(2 * c.notas)) {
            std::printf("%s: %d files and %zu messages for %d notes\n", c.nome, arquivos, mails, c.notas);
            ++falhas;
        }
        std::printf("%-12s export %.3f ms per note (bare writes %.3f), %.2f statements per note; e-mail %.2f ms per note (bare SMTP %.2f), "
                    "%.2f statements per note\n",
                    c.nome, exporta * 1000 / c.notas, escrita * 1000 / c.notas, double(stExporta) / c.notas, email * 1000 / c.notas,
                    smtpNu * 1000 / c.notas, double(stEmail) / c.notas);
        if (c.notas == 1000) std::printf("ratio %.2f (ours/bare e-mail, 1,000 notes)\n", smtpNu > 0 ? email / smtpNu : 0.0);
    }
    velmo::LimpaClausulaIn(14);
    platform::ui::Application::Instance().OnException = nullptr;
    return falhas ? 2 : 0;
}

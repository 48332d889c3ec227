// The XML export and the e-mail of a load's notes on the in-process e-document panel, for a load
// of 10 and one of 1,000 authorised notes, on the demo data and a local mail server: each note's
// stored XML written into a folder, and each note mailed with its XML and DANFE to its customer's
// billing address. Prints ms per note beside bare file writes of the same XML and bare SMTP sends
// of the same files, and the statements per note the dataset layer sent.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: statements per note not growing with the selection; the export close to the bare writes.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchDb.h"
#include "EDocPainelBench.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Exportacao.h"
#include "fixtures/FakeSmtp.h"
#include "frame/U_VELMO.h"
#include "platform/fiscal/EmailKit.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "edoc_export_email";

}  // namespace

int main(int argc, char** argv) {
    bench::AplicacaoEDoc aplicacao(argc, argv, true);
    QTemporaryDir& temporaria = aplicacao.temporaria;
    // Loads 987010 (10 notes) and 987100 (1,000) with authorised notes of company 3 to customer 1 and their XML.
    bench::Biblioteca b("velmo_bench_edoc_export_email", kQuem, bench::notasAutorizadas(987010, 987100, 9870000) + "ANALYZE;\n", 3);
    fakes::FakeSmtp smtp;
    const QString xml = bench::xmlNasNotas(b, kQuem, 9870001, 9871010);
    if (xml.isEmpty()) return 1;
    b.db().exec(QStringLiteral("UPDATE velmo_nfe.parametros SET servidor_smtp = '127.0.0.1', porta_smtp = :p WHERE codigo_empresa = 3"),
                {{"p", smtp.port()}});
    edoc::RegistraEDocNativo();
    edoc::RegistraExportacaoNativo();
    bench::ExcecoesContadas excecoes(kQuem);
    int& falhas = excecoes.falhas;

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
        const bool aberto = bench::abrePainel<edoc::TF_eDoc_Nativo>(
            b, edoc::F_eDoc_Nativo, QStringLiteral("F_eDoc_Nativo"), 3, kQuem, &edoc::IImplementsEdoc::gerenciarRomaneio, [&](edoc::TF_eDoc_Nativo& p) {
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
        if (!aberto) return 1;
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
    return falhas ? 2 : 0;
}

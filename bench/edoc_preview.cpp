// The preview of a load's notes on the in-process e-document panel (Preview: the selection read,
// each authorised note's DANFE exported as PDF, the files merged into one and opened), for a load
// of 10 and one of 1,000 authorised notes, on the demo data. Prints ms per note beside the bare
// merge of the same files, and the statements per note the dataset layer sent.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: statements per note not growing with the selection; the merge a small part of the preview.
#include <chrono>
#include <cstdio>
#include <string>

#include "BenchDb.h"
#include "EDocPainelBench.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Impressao.h"
#include "frame/U_VELMO.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "edoc_preview";

}  // namespace

int main(int argc, char** argv) {
    bench::AplicacaoEDoc aplicacao(argc, argv, true);
    // Loads 986010 (10 notes) and 986100 (1,000) with authorised notes of company 3 and their XML.
    bench::Biblioteca b("velmo_bench_edoc_preview", kQuem, bench::notasAutorizadas(986010, 986100, 9860000) + "ANALYZE;\n", 3);
    if (bench::xmlNasNotas(b, kQuem, 9860001, 9861010).isEmpty()) return 1;
    edoc::RegistraEDocNativo();
    edoc::RegistraImpressaoNativo();
    int aberturas = 0;
    bench::contaAberturas(aberturas);
    bench::ExcecoesContadas excecoes(kQuem);
    int& falhas = excecoes.falhas;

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
        const bool aberto = bench::abrePainel<edoc::TF_eDoc_Nativo>(
            b, edoc::F_eDoc_Nativo, QStringLiteral("F_eDoc_Nativo"), 3, kQuem, &edoc::IImplementsEdoc::gerenciarRomaneio, [&](edoc::TF_eDoc_Nativo& p) {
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
        if (!aberto) return 1;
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
    if (aberturas != 2) std::printf("the merged file was opened %d times instead of 2\n", aberturas);
    return falhas ? 2 : 0;
}

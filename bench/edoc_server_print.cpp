// The preview of a load's notes on the document-server panel (Preview: the selection read, each
// authorised note's PDF asked of the server, downloaded from the address it answers, the files
// merged into one and opened), for a load of 10 and one of 1,000 authorised notes, against the
// fake server on 127.0.0.1, on the demo data. Prints ms per note beside the bare download and
// merge of the same PDFs, and the requests and statements per note.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: two requests and a constant number of statements per note; the panel near the bare work.
#include <QSaveFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "BenchDb.h"
#include "EDocPainelBench.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocFabrica.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "edoc_server_print";

// Company 3 issues through the document server here.
const char kServidor[] = R"SQL(
UPDATE velmo_nfe.parametros SET mensageiro = 'M', edoc_host = '127.0.0.1', edoc_grupo = 'BENCH', edoc_usuario = 'bench',
       edoc_senha = 'bench-edoc', edoc_delimitador = '|' WHERE codigo_empresa = 3;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::AplicacaoEDoc aplicacao(argc, argv, true);
    QTemporaryDir& temporaria = aplicacao.temporaria;
    // Loads 987010 (10 notes) and 987100 (1,000) with authorised notes of company 3.
    bench::Biblioteca b("velmo_bench_edoc_server_print", kQuem, bench::notasAutorizadas(987010, 987100, 9870000) + kServidor, 3);
    const std::string cnpj =
        b.db().scalar(QStringLiteral("SELECT velmo.so_numero(cgc) FROM velmo_fis.empresa WHERE codigo_empresa = 3")).toString().toStdString();
    fakes::FakeServidorEdoc servidor({cnpj, "BENCH", "bench", "bench-edoc"});
    servidor.servicoNFe();
    servidor.impressao();
    b.db().exec(QStringLiteral("UPDATE velmo_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 3").arg(servidor.porta()));
    int aberturas = 0;
    bench::contaAberturas(aberturas);
    bench::ExcecoesContadas excecoes(kQuem);
    int& falhas = excecoes.falhas;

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
        const bool aberto = bench::abrePainel<edoc::TF_eDoc>(b, edoc::F_eDoc, QStringLiteral("F_eDoc"), 3, kQuem,
                                                             &edoc::IImplementsEdoc::gerenciarRomaneio, [&](edoc::TF_eDoc& p) {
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
        if (!aberto) return 1;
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
    if (aberturas != 2) {
        std::printf("the merged file was opened %d times instead of 2\n", aberturas);
        ++falhas;
    }
    return falhas ? 2 : 0;
}

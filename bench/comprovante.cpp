// Delivery receipts of the in-process e-document panel (imprimeComprovante: the page rows read,
// each page's items, titles and totals read again, the pages laid out and printed to a PDF file)
// for 10 and 1,000 notes of 13 item lines (one page each), on the demo data. Prints ms per page
// beside the least the same work needs: the statements the receipts sent, with their values,
// sent again through the dataset layer's raw entry on the same session (no dataset, no report),
// and the very pages the receipts laid out drawn on a printer of the same kind into a PDF of
// their own (the painting alone); and the statements per page. Then
// the same 1,000 receipts from the document-server panel, which prints them through the same
// reports.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: statements per page constant (the page's items, titles and totals), whatever the selection;
// at most 3x the same statements and pages done bare.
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
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Comprovante.h"
#include "frame/U_VELMO.h"
#include "platform/print/Report.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "comprovante";

// Notes 9870001-9871010 of company 3 with 13 items each: the first 10, then 1,000.
const char kNotas[] = R"SQL(
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie,
       nome_dest, data_emissao, tipo_documento, origem)
SELECT 9870000 + g, 3, 'A', 1, 9870000 + g, 'NFe', '1', 'EMPORIO', TIMESTAMP '2026-12-15 08:30:00', 1, 'A' FROM generate_series(1, 1010) g;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente, especie, serie,
       valor_total)
SELECT 9870000 + g, 9870000 + g, 9870000 + g, 3, 9331, 'NFe', '1', 2347.80 FROM generate_series(1, 1010) g;
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario)
SELECT (9870000 + g) * 100 + i, 9870000 + g, 9331, 1, 20, 9.03 FROM generate_series(1, 1010) g CROSS JOIN generate_series(1, 13) i;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    QTemporaryDir dados, temporaria;
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());
    qputenv("TMPDIR", temporaria.path().toUtf8());
    bench::Biblioteca b("velmo_bench_comprovante", kQuem, kNotas, 3);
    edoc::RegistraEDocNativo();
    auto referencia = edoc::CreateEDocInterface(3);
    edoc::TF_eDoc_Nativo& p = *edoc::F_eDoc_Nativo;
    QPrinter& impressora = p.relatorios().impressora;
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(temporaria.filePath(QStringLiteral("comprovantes.pdf")));

    QPrinter nuImpressora(QPrinter::HighResolution);
    nuImpressora.setOutputFormat(QPrinter::PdfFormat);
    nuImpressora.setOutputFileName(temporaria.filePath(QStringLiteral("nu.pdf")));

    int falhas = 0;
    double razao = 0;
    for (int notas : {10, 1000}) {
        QList<long long> ids;
        for (int g = notas == 10 ? 1 : 11; g <= (notas == 10 ? 10 : 1010); ++g) ids << 9870000 + g;
        velmo::LimpaClausulaIn(1);
        velmo::InsereClausulaInNumeros(1, ids);
        const long long antes = b.db().log().count();
        std::vector<platform::db::SentStatement> enviadas;
        double comprovantes = 0;
        {
            bench::GravaEnviadas grava(b.db(), enviadas);
            const auto t0 = Clock::now();
            p.imprimeComprovante(13, false);
            comprovantes = bench::seconds(t0, Clock::now());
        }
        const long long statements = b.db().log().count() - antes;
        const int paginas = p.relatorios().ppComprovante.TotalPaginas();
        const auto t1 = Clock::now();
        // The statements through the layer's raw entry on the same session: the notes' list
        // (velmo.clausula_in) is the session's own, and the session's prepared plans serve them as
        // they served ours (a fresh libpq session plans the receipt's item query anew each time,
        // about 12 ms, where the prepared plan takes 3).
        for (const platform::db::SentStatement& e : enviadas) {
            std::vector<QByteArray> valores;
            std::vector<bool> nulos;
            for (const auto& v : e.values) {
                valores.push_back(v ? *v : QByteArray());
                nulos.push_back(!v);
            }
            b.db().execRaw(QString::fromUtf8(e.sql), valores, nulos, e.types);
        }
        bench::desenhaNu(p.relatorios().ppComprovante, nuImpressora);
        const double puro = bench::seconds(t1, Clock::now());
        if (paginas != notas) {
            std::printf("%d notes: %d receipt pages\n", notas, paginas);
            ++falhas;
        }
        std::printf("%5d notes: receipts %.2f ms per page, their statements sent again raw and their pages drawn bare %.2f ms per page, "
                    "%.2f statements per page\n",
                    notas, comprovantes * 1000 / paginas, puro * 1000 / std::max(1, paginas), double(statements) / paginas);
        if (notas == 1000) razao = puro > 0 ? comprovantes / puro : 0;
    }
    // The document-server panel on the same 1,000 notes.
    {
        auto* servidor = platform::ui::Form::Create<edoc::TF_eDoc>(nullptr);
        QPrinter& s = servidor->relatorios().impressora;
        s.setOutputFormat(QPrinter::PdfFormat);
        s.setOutputFileName(temporaria.filePath(QStringLiteral("comprovantes_servidor.pdf")));
        const long long antes = b.db().log().count();
        const auto t0 = Clock::now();
        servidor->imprimeComprovante(13, false);
        const double tempo = bench::seconds(t0, Clock::now());
        const long long statements = b.db().log().count() - antes;
        const int paginas = servidor->relatorios().ppComprovante.TotalPaginas();
        if (paginas != 1000) {
            std::printf("server panel: %d receipt pages\n", paginas);
            ++falhas;
        }
        std::printf(" 1000 notes, server panel: receipts %.2f ms per page, %.2f statements per page\n", tempo * 1000 / std::max(1, paginas),
                    double(statements) / std::max(1, paginas));
        servidor->Free();
    }
    velmo::LimpaClausulaIn(1);
    velmo::LimpaClausulaIn(13);
    referencia.reset();
    std::printf("ratio %.2f (ours/bare: 1,000 receipts / their statements sent again raw and their pages drawn bare)\n", razao);
    return falhas ? 2 : 0;
}

// Times the resolve's CT-e fetch as the Multi CTe screen runs it (one page of the load's CT-e,
// each stored on its orders with its XML and PDF) for loads of 10 and 1,000 CT-e against the
// local fake service, beside a bare update of one row per CT-e with the same XML and PDF; and
// the merge of 10 and 1,000 ticked CT-e into one file for the viewer beside the merge layer
// alone on the same files. Goal: ms per CT-e flat from 10 to 1,000 and close to the bare update;
// the view's merge close to the merge layer's.
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "MultiCTeNotas.h"
#include "fixtures/FakeMultiCTe.h"
#include "freight/U_MultiCTe.h"
#include "platform/db/Sql.h"
#include "platform/os/PdfMerge.h"
#include "platform/os/Shell.h"
#include "platform/ui/Application.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "multicte_resolve";
const char kToken[] = "bench-token";

// The benchmark loads of bench::kNotasMultiCTe (10 and 1,000 notes, each with its order), every
// order integrated on its load's integration (protocols 61013 and 61011), order protocol
// 900000 + order.
const std::string kNotas = std::string(bench::kNotasMultiCTe) + R"SQL(
INSERT INTO velmo_ven.romaneio_multicte (id_romaneio_multicte, sequencial_romaneio, protocolo_integracao, situacao_carga_multicte)
VALUES (nextval('velmo_ven.sq_romaneio_multicte'), 13, 61013, 'EmTransporte'),
       (nextval('velmo_ven.sq_romaneio_multicte'), 11, 61011, 'EmTransporte');
INSERT INTO velmo_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, integrado, protocolo_integracao,
       protocolo_integracao_carga)
SELECT nextval('velmo_ven.sq_item_multicte'), ns.sequencial_romaneio, ns.sequencial_pedido, 1, 900000 + ns.sequencial_pedido,
       61000 + ns.sequencial_romaneio
  FROM velmo_mat.nota_saida ns WHERE ns.sequencial_romaneio IN (11, 13);
ANALYZE;
)SQL";

using bench::ms;

// A one-page PDF of the size a CT-e's DACTE has.
std::string pdfDeUmaPagina() {
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> pos;
    auto obj = [&](const std::string& s) {
        pos.push_back(pdf.size());
        pdf += std::to_string(pos.size()) + " 0 obj\n" + s + "\nendobj\n";
    };
    std::string texto = "BT /F1 8 Tf 20 800 Td";
    for (int i = 0; i < 120; ++i) texto += " (Documento auxiliar do conhecimento de transporte eletronico linha " + std::to_string(i) + ") Tj 0 -6 Td";
    texto += " ET";
    obj("<< /Type /Catalog /Pages 2 0 R >>");
    obj("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    obj("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>");
    obj("<< /Length " + std::to_string(texto.size()) + " >>\nstream\n" + texto + "\nendstream");
    obj("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    const size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(pos.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t p : pos) {
        char linha[32];
        std::snprintf(linha, sizeof linha, "%010zu 00000 n \n", p);
        pdf += linha;
    }
    pdf += "trailer\n<< /Size " + std::to_string(pos.size() + 1) + " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    QTemporaryDir dados;
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());
    qputenv("TMPDIR", dados.path().toUtf8());
    bench::Biblioteca b("velmo_bench_multicte_resolve", kQuem, kNotas, 1);
    freight::RegistraMultiCTe();
    platform::os::launcher() = [](const QString&, const QStringList&) { return true; };

    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc versao=\"4.00\"><CTe><infCte>";
    while (xml.size() < 8000) xml += "<obsCont xCampo=\"Observação\"><xTexto>Frete refrigerado até São José – carga nº 4121</xTexto></obsCont>";
    xml += "</infCte></CTe></cteProc>";
    const std::string pdf = pdfDeUmaPagina();

    double razao = 0, razaoJuncao = 0;
    for (auto [romaneio, notas] : {std::pair{13LL, 10}, std::pair{11LL, 1000}}) {
        fakes::FakeMultiCTe servico(kToken);
        std::vector<fakes::FakeMultiCTe::CTe> ctes;
        platform::db::Sql consulta(QStringLiteral("SELECT sequencial_pedido FROM velmo_ven.item_multicte WHERE sequencial_romaneio = :R "
                                                  "ORDER BY sequencial_pedido"),
                                   platform::db::Params{{"R", romaneio}});
        auto& pedidos = consulta.Open();
        std::vector<qint64> ids;
        for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) ids.push_back(pedidos.Fields(0).AsInteger());
        for (qint64 p : ids)
            ctes.push_back({.numero = int(1000 + ctes.size()), .chave = std::string(44, '4'), .xml = xml, .pdf = pdf, .pedidos = {int(900000 + p)}});
        servico.ctes(ctes);
        bench::mustRun(b.conn,
                       "DELETE FROM velmo_mat.integracao_log; UPDATE velmo_mat.integracao_api SET url = '" + servico.base() + "', token = '" +
                           kToken + "' WHERE id_integracao_api = 9151",
                       kQuem);
        auto* tela = platform::ui::Form::Create<freight::TF_MultiCTe>(nullptr);
        tela->Integra({romaneio});
        tela->Show();
        const auto t0 = Clock::now();
        tela->BuscaCTes();
        const auto t1 = Clock::now();
        const long long gravados = platform::db::Sql(QStringLiteral("SELECT COUNT(*) FROM velmo_ven.item_multicte WHERE sequencial_romaneio = :R "
                                                                    "AND cte_numero > 0"),
                                                     platform::db::Params{{"R", romaneio}})
                                       .Value()
                                       .toLongLong();
        if (gravados != notas) {
            std::fprintf(stderr, "%s: %lld of %d CT-e stored\n%s\n", kQuem, gravados, notas, tela->RichProgresso->toPlainText().toStdString().c_str());
            return 1;
        }

        // The bare update: one row per CT-e with the same XML and PDF.
        const QString qxml = QString::fromStdString(xml);
        const QByteArray qpdf = QByteArray::fromStdString(pdf);
        const auto t2 = Clock::now();
        for (qint64 p : ids)
            platform::db::Sql(QStringLiteral("UPDATE velmo_ven.item_multicte SET cte_xml = :X, cte_pdf = :P WHERE sequencial_pedido = :ID"),
                              platform::db::Params{{"X", qxml}, {"P", qpdf}, {"ID", p}})
                .Exec();
        const auto t3 = Clock::now();
        const double porCTe = ms(t0, t1) / notas, bare = ms(t2, t3) / notas;
        std::printf("fetch of %d CT-e: %.2f ms per CT-e (bare update of one row %.2f ms)\n", notas, porCTe, bare);

        // Every row ticked, then viewed: the PDFs written and merged into one file.
        auto& n = *tela->Q_NotasFiscais;
        for (n.First(); !n.Eof(); n.Next()) {
            n.Edit();
            n.FieldByName(QStringLiteral("SEL")).SetValue(1);
            n.Post();
        }
        const auto t4 = Clock::now();
        tela->ImprimeDocumentos(false, true);
        const auto t5 = Clock::now();
        QStringList arquivos;
        QTemporaryDir pasta;
        for (int i = 0; i < notas; ++i) {
            const QString nome = pasta.path() + QStringLiteral("/CTe_%1.PDF").arg(i);
            QFile f(nome);
            f.open(QIODevice::WriteOnly);
            f.write(qpdf);
            arquivos << nome;
        }
        const auto t6 = Clock::now();
        platform::os::mergePdfs(arquivos, pasta.path() + QStringLiteral("/Merge.pdf"));
        const auto t7 = Clock::now();
        std::printf("view of %d CT-e: %.1f ms (merge layer alone %.1f ms)\n", notas, ms(t4, t5), ms(t6, t7));
        tela->Free();
        if (notas == 1000) {
            razao = porCTe / bare;
            razaoJuncao = ms(t4, t5) / ms(t6, t7);
        }
    }
    std::printf("view ratio %.2f (ours/merge layer, 1,000 CT-e)\n", razaoJuncao);
    std::printf("ratio %.2f (ours/bare update per CT-e, 1,000 CT-e)\n", razao);
    return 0;
}

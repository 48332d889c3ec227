// The DANFE of a processed note of 10 and of 990 items (the most the published layout admits; the
// schema refuses 1,000) written as PDF by the fiscal kit (reading, schema check, layout, report
// engine, PDF), beside a bare reference: the same number of empty pages through the report
// engine into a PDF. Ends with one line: ms per item of the DANFE and of the reference for both
// sizes, in processor time, and the pages of each.
#include <QFile>
#include <QPageSize>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <string>

#include "Aplicacao.h"
#include "platform/db/DataSet.h"
#include "platform/fiscal/DocumentosAuxiliares.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/print/Report.h"

namespace {

double Agora() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// The 60-item processed note (its signature template left empty: the DANFE reads no signature)
// with n copies of its first item.
QString Nota(int n) {
    QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/golden/danfe/nfe_60_itens.xml"));
    if (!f.open(QIODevice::ReadOnly)) std::exit(2);
    QString xml = QString::fromUtf8(f.readAll());
    const qsizetype ini = xml.indexOf(QLatin1String("<det nItem=\"1\">"));
    const qsizetype fim = xml.indexOf(QLatin1String("<total>"));
    const QString primeiro = xml.mid(ini, xml.indexOf(QLatin1String("</det>"), ini) + 6 - ini);
    QString itens;
    for (int i = 1; i <= n; ++i) itens += QString(primeiro).replace(QLatin1String("nItem=\"1\""), QStringLiteral("nItem=\"%1\"").arg(i));
    return xml.left(ini) + itens + xml.mid(fim);
}

// The same count of pages, empty, through the report engine and into a PDF.
void Referencia(int paginas, const QString& arquivo) {
    platform::print::Relatorio r;
    r.TamanhoPapel = QPageSize(QPageSize::A4);
    r.MargemMm = 5;
    platform::db::MemTable linhas(&r);
    linhas.AddFieldDef(QStringLiteral("N"), platform::db::FieldType::String);
    linhas.Open();
    for (int i = 0; i < paginas; ++i) {
        linhas.Append();
        linhas.FieldByName(QStringLiteral("N")).SetAsString(QString());
        linhas.Post();
    }
    r.DataSet = &linhas;
    // One band as tall as the page: one record a page.
    r.adicionaBanda(platform::print::TipoBanda::Detalhe, QStringLiteral("Pagina"), r.AlturaUtil());
    r.SalvarPdf(arquivo);
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    QTemporaryDir pasta;
    platform::fiscal::TspdNFe kit;
    std::string linha;
    for (int n : {10, 990}) {
        const QString xml = Nota(n);
        const QString pdf = pasta.filePath(QStringLiteral("danfe.pdf"));
        // A warm-up run loads the schema and the fonts.
        const QString r = kit.ExportarDanfe(QStringLiteral("1"), xml, QString(), 1, pdf);
        if (r.startsWith(QLatin1String("EXCEPTION"))) {
            std::fprintf(stderr, "fiscal_danfe: %s\n", qPrintable(r));
            return 2;
        }
        const int voltas = n == 10 ? 20 : 3;
        const double t0 = Agora();
        for (int v = 0; v < voltas; ++v) kit.ExportarDanfe(QStringLiteral("1"), xml, QString(), 1, pdf);
        const double danfe = (Agora() - t0) / voltas;
        const int pags = platform::fiscal::MontaDocumentoAuxiliar(platform::fiscal::DocumentoAutorizado::Le(xml),
                                                                  platform::fiscal::LeiauteAuxiliar::Danfe)
                             ->TotalPaginas();
        const QString ref = pasta.filePath(QStringLiteral("referencia.pdf"));
        Referencia(pags, ref);
        const double r0 = Agora();
        for (int v = 0; v < voltas; ++v) Referencia(pags, ref);
        const double referencia = (Agora() - r0) / voltas;
        std::fprintf(stderr, "%d items: DANFE %.1f ms, %d pages; reference %.1f ms for the same pages\n", n, danfe, pags, referencia);
        char parte[200];
        std::snprintf(parte, sizeof parte, "%s%d items (%d pages): %.3f ms per item (empty pages %.3f)", linha.empty() ? "" : "; ", n, pags,
                      danfe / n, referencia / n);
        linha += parte;
    }
    std::printf("fiscal_danfe: DANFE as PDF (processor time), %s\n", linha.c_str());
    return 0;
}

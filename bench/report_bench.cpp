// A band report of 500 A4 pages (one group per customer with its header, 60 item rows and a
// footer summing the group, a summary and "Página n de m") laid out and written to PDF, beside a
// bare walk of the same dataset reading the same fields as text. The last line gives the ratio.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

#include "platform/db/DataSet.h"
#include "platform/print/Report.h"

using namespace platform::print;
using platform::db::FieldType;

namespace {

// Also the expected page count: main returns 0 only when the report has exactly this many pages,
// so each group must fit on one page. The bands of one page take 18 + 16 + 60 x 14 + 16 + 16 = 906
// of height, and the summary adds 16 on the last; more rows or taller bands can spill a group onto
// a second page and fail the run.
constexpr int kGrupos = 500;
constexpr int kItensPorGrupo = 60;

// Places an element at the top of its band with the height of a detail row (14). Callers pass {}
// for a text or field they don't use, since the arguments are positional.
ElementoRelatorio el(ElementoRelatorio::Tipo tipo, double left, double width, const QString& texto = {},
                     const QString& campo = {}, const QString& formato = {}) {
    ElementoRelatorio e = ElementoRelatorio::Em(tipo, left, 0, width, texto);
    e.campo = campo;
    e.formato = formato;
    e.height = 14;
    e.tamanhoFonte = 8;
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to precede the QGuiApplication, which loads its platform plug-in on construction.
    // Offscreen lets the bench run without a display; a value already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    platform::db::MemTable dados;
    dados.AddFieldDef(QStringLiteral("CLIENTE"), FieldType::String, 40);
    dados.AddFieldDef(QStringLiteral("PRODUTO"), FieldType::String, 40);
    dados.AddFieldDef(QStringLiteral("QUANTIDADE"), FieldType::Numeric);
    dados.AddFieldDef(QStringLiteral("VALOR"), FieldType::Numeric);
    dados.Open();
    // Rows go in customer by customer, 500 x 60 = 30,000 of them, so each CLIENTE value forms one
    // unbroken run for the group band.
    for (int g = 0; g < kGrupos; ++g)
        for (int i = 0; i < kItensPorGrupo; ++i) {
            dados.Append();
            dados.Fields(0).SetAsString(QStringLiteral("Cliente %1").arg(g + 1, 4, 10, QLatin1Char('0')));
            dados.Fields(1).SetAsString(QStringLiteral("Produto %1").arg(i + 1));
            dados.Fields(2).SetAsNumeric(QStringLiteral("%1.125").arg(i));
            // Gives both signs: i = 0 is "-20.50", i = 6 is "-2.50" and i = 7 is "1.50", so the
            // first seven rows of each group use the parenthesised part of the mask.
            dados.Fields(3).SetAsNumeric(QStringLiteral("%1.50").arg(i * 3 - 20));
            dados.Post();
        }

    Relatorio r;
    r.DataSet = &dados;
    r.MargemMm = 6.35;
    r.adicionaBanda(TipoBanda::CabecalhoPagina, QStringLiteral("Cabecalho"), 18).adiciona(el(ElementoRelatorio::Rotulo, 0, 300, QStringLiteral("Vendas por cliente")));
    BandaRelatorio& grupo = r.adicionaBanda(TipoBanda::CabecalhoGrupo, QStringLiteral("Cliente"), 16);
    grupo.campoGrupo = QStringLiteral("CLIENTE");
    grupo.novaPaginaAntes = true;
    grupo.adiciona(el(ElementoRelatorio::Campo, 0, 300, QStringLiteral("Cliente: "), QStringLiteral("CLIENTE")));
    BandaRelatorio& d = r.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("Detalhe"), 14);
    d.adiciona(el(ElementoRelatorio::Contagem, 0, 30, {}, {}, QStringLiteral("00")));
    d.adiciona(el(ElementoRelatorio::Campo, 40, 200, {}, QStringLiteral("PRODUTO")));
    d.adiciona(el(ElementoRelatorio::Campo, 300, 120, {}, QStringLiteral("QUANTIDADE"), QStringLiteral("#,0.000;(#,0.000)")));
    d.adiciona(el(ElementoRelatorio::Campo, 450, 120, {}, QStringLiteral("VALOR"), QStringLiteral("#,0.00;(#,0.00)")));
    BandaRelatorio& fim = r.adicionaBanda(TipoBanda::RodapeGrupo, QStringLiteral("FimCliente"), 16);
    ElementoRelatorio& soma = fim.adiciona(el(ElementoRelatorio::Soma, 450, 120, {}, QStringLiteral("VALOR"), QStringLiteral("#,0.00;(#,0.00)")));
    // Names the group header band "Cliente", not the field CLIENTE, so the two strings must stay
    // equal. The sum in the summary sets no such name and runs over the whole report.
    soma.reinicia = QStringLiteral("Cliente");
    fim.adiciona(el(ElementoRelatorio::Soma, 300, 120, {}, QStringLiteral("QUANTIDADE"), QStringLiteral("#,0.000;(#,0.000)"))).reinicia = QStringLiteral("Cliente");
    r.adicionaBanda(TipoBanda::Sumario, QStringLiteral("Sumario"), 16).adiciona(el(ElementoRelatorio::Soma, 450, 120, QStringLiteral("Total "), QStringLiteral("VALOR")));
    r.adicionaBanda(TipoBanda::RodapePagina, QStringLiteral("Rodape"), 16).adiciona(el(ElementoRelatorio::PaginaDeTotal, 500, 200, QStringLiteral("Página ")));

    QElapsedTimer t;
    t.start();
    // Summed and printed so that the text of every field is really fetched and used.
    long long caracteres = 0;
    for (dados.First(); !dados.Eof(); dados.Next())
        for (int f = 0; f < dados.FieldCount(); ++f) caracteres += dados.Fields(f).DisplayText().size();
    const double sPasseio = t.nsecsElapsed() / 1e9;

    QTemporaryDir dir;
    // Restarted after the temporary directory exists, which keeps its creation out of the layout
    // time.
    t.restart();
    r.Gerar();
    const double sGerar = t.nsecsElapsed() / 1e9;
    t.restart();
    r.SalvarPdf(dir.filePath(QStringLiteral("relatorio.pdf")));
    const double sPdf = t.nsecsElapsed() / 1e9;

    std::printf("bare walk of %d rows: %.3f s (%lld characters)\n", dados.RecordCount(), sPasseio, caracteres);
    std::printf("layout of %d pages: %.3f s; PDF: %.3f s\n", r.TotalPaginas(), sGerar, sPdf);
    // The floor of 1e-9 s keeps the ratio finite if the walk measures as zero.
    std::printf("report_bench: %d pages with group totals to PDF in %.3f s = %.1f x a bare walk of the same dataset\n",
                r.TotalPaginas(), sGerar + sPdf, (sGerar + sPdf) / std::max(sPasseio, 1e-9));
    return r.TotalPaginas() == kGrupos ? 0 : 1;
}

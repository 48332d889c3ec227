// A PDF shown or printed by the system itself where the desktop has no program for it: its pages
// drawn by pdftoppm (poppler-utils) and laid out one per sheet of a report, which the reports'
// preview shows (with its own print button) or which goes to the printer.
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/print/Report.h"

namespace velmo {

namespace {

constexpr int kResolucaoTela = 110;
constexpr int kResolucaoImpressao = 200;
constexpr int kEsperaMs = 60000;

// The pages of the PDF as images at that resolution; empty when it cannot be drawn.
std::vector<QImage> paginasPdf(const QString& caminho, int dpi) {
    const QFileInfo arquivo(caminho);
    QTemporaryDir pasta;
    if (!arquivo.isFile() || !pasta.isValid()) return {};
    QProcess p;
    // The absolute path never reads as an option.
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), arquivo.absoluteFilePath(), pasta.filePath(QStringLiteral("p"))});
    if (!p.waitForFinished(kEsperaMs)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    // pdftoppm pads the page numbers to one width, so the names sort in page order.
    const QStringList nomes = QDir(pasta.path()).entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name);
    std::vector<QImage> paginas;
    for (const QString& nome : nomes) {
        QImage img(pasta.filePath(nome));
        if (img.isNull()) return {};
        img.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
        img.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
        paginas.push_back(std::move(img));
    }
    return paginas;
}

// A report of one sheet per page of the PDF, each sheet the page's image, at the page's size.
struct RelatorioPdf {
    platform::db::MemTable folhas;
    platform::print::Relatorio relatorio;
    std::vector<QImage> paginas;

    bool monta(const QString& caminho, int dpi) {
        paginas = paginasPdf(caminho, dpi);
        if (paginas.empty()) return false;
        // Report units are 1/96 inch.
        const double largura = paginas.front().width() * 96.0 / dpi, altura = paginas.front().height() * 96.0 / dpi;
        relatorio.TamanhoPapel = QPageSize(QSizeF(largura * 25.4 / 96.0, altura * 25.4 / 96.0), QPageSize::Millimeter,
                                           QString(), QPageSize::ExactMatch);
        relatorio.Orientacao = QPageLayout::Portrait;
        relatorio.MargemMm = 0;
        relatorio.Titulo = QFileInfo(caminho).fileName();
        folhas.AddFieldDef(QStringLiteral("PAGINA"), platform::db::FieldType::Integer);
        folhas.Open();
        for (int i = 0; i < int(paginas.size()); ++i) {
            folhas.Append();
            folhas.FieldByName(QStringLiteral("PAGINA")).SetValue(i);
            folhas.Post();
        }
        folhas.First();
        relatorio.DataSet = &folhas;
        auto& banda = relatorio.adicionaBanda(platform::print::TipoBanda::Detalhe, QStringLiteral("Pagina"), altura);
        auto& imagem = banda.adiciona(platform::print::ElementoRelatorio::Em(platform::print::ElementoRelatorio::Imagem, 0, 0, largura));
        imagem.height = altura;
        imagem.OnPrint = [this](platform::print::ElementoRelatorio& e) {
            const int i = int(folhas.FieldByName(QStringLiteral("PAGINA")).AsInteger());
            e.imagem = i >= 0 && i < int(paginas.size()) ? paginas[size_t(i)] : QImage();
        };
        return true;
    }
};

}  // namespace

bool MostraPdf(const QString& caminho) {
    RelatorioPdf r;
    if (!r.monta(caminho, kResolucaoTela)) return false;
    VisualizaRelatorio(r.relatorio);
    return true;
}

bool ImprimePdf(const QString& caminho, const QString& impressora, int copias, const QString& titulo) {
    const QString nome = impressora.trimmed();
    if (nome.isEmpty() ? QPrinterInfo::defaultPrinter().isNull() : QPrinterInfo::printerInfo(nome).isNull()) return false;
    RelatorioPdf r;
    if (!r.monta(caminho, kResolucaoImpressao)) return false;
    QPrinter printer(QPrinter::HighResolution);
    if (!nome.isEmpty()) printer.setPrinterName(nome);
    printer.setCopyCount(std::max(1, copias));
    printer.setDocName(titulo.isEmpty() ? r.relatorio.Titulo : titulo);
    printer.setPageSize(r.relatorio.TamanhoPapel);
    printer.setFullPage(true);
    r.relatorio.Imprimir(printer);
    return true;
}

}  // namespace velmo

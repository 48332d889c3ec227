#pragma once
// Band reports: title, page header, column header, group header, detail, group footer, summary
// and page footer bands with labels, data texts bound to a dataset, date, page number, lines
// and images. Positions are in report units of 1/96 inch from the band's top left corner; the
// pages are laid out once and drawn on the screen, a printer or a PDF file.
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace platform::db {
class DataSet;
}

namespace platform::print {

enum class TipoBanda { Titulo, CabecalhoPagina, CabecalhoColunas, CabecalhoGrupo, Detalhe, RodapeGrupo, Sumario, RodapePagina };

struct ElementoRelatorio {
    enum Tipo { Rotulo, Campo, DataHora, NumeroPagina, Linha, Imagem };
    Tipo tipo = Rotulo;
    QString nome;
    double left = 0, top = 0, width = 100, height = 17;
    QString texto;    // Rotulo: the caption; other kinds: text before the value
    QString campo;    // Campo: the field of the report's dataset
    QString formato;  // Campo: a number mask; DataHora: a date mask (default "dd/mm/yyyy hh:nn:ss")
    Qt::Alignment alinhamento = Qt::AlignLeft;
    double tamanhoFonte = 10;
    bool negrito = false;
    bool visivel = true;
    QImage imagem;
    double right() const { return left + width; }

    // An element of a kind at a place; everything else keeps its default for the caller to set.
    static ElementoRelatorio Em(Tipo tipo, double left, double top, double width, const QString& texto = {},
                                const QString& nome = {}) {
        ElementoRelatorio e;
        e.tipo = tipo;
        e.nome = nome;
        e.left = left;
        e.top = top;
        e.width = width;
        e.texto = texto;
        return e;
    }
};

struct BandaRelatorio {
    TipoBanda tipo = TipoBanda::Detalhe;
    QString nome;
    double altura = 20;
    QString campoGrupo;  // group bands: a new group starts when this field's text changes
    bool novaPaginaAntes = false;  // group headers: every group but the first starts a page
    std::vector<std::unique_ptr<ElementoRelatorio>> elementos;

    ElementoRelatorio& adiciona(ElementoRelatorio e);
    void remove(const ElementoRelatorio* e);
    ElementoRelatorio* elemento(const QString& nome) const;
    // The right edge of the rightmost element; 0 when the band is empty.
    double direitaOcupada() const;
};

// What a page holds, ready to draw (report units from the page's printable top left).
struct ItemPagina {
    enum Tipo { Texto, Linha, Imagem } tipo = Texto;
    QRectF r;
    QString texto;
    double tamanhoFonte = 10;
    bool negrito = false;
    Qt::Alignment alinhamento = Qt::AlignLeft;
    QImage imagem;
};
struct PaginaRelatorio {
    std::vector<ItemPagina> itens;
};

class Relatorio : public QObject {
    Q_OBJECT
public:
    explicit Relatorio(QObject* owner = nullptr);
    ~Relatorio() override;

    QPageSize TamanhoPapel{QPageSize::A4};
    QPageLayout::Orientation Orientacao = QPageLayout::Portrait;
    double MargemMm = 10;
    platform::db::DataSet* DataSet = nullptr;
    QString Titulo;  // the document's name in the PDF and the print job
    // When empty, the time the pages are generated.
    QDateTime DataImpressao;
    // Where printing goes: "Printer" (the printer, after the print dialog when it is on) or
    // "PDFFile" (the file NomeArquivo).
    QString Dispositivo = QStringLiteral("Printer");
    QString NomeArquivo;
    bool MostrarDialogoImpressao = true;
    // Runs before the pages are generated.
    std::function<void(Relatorio&)> BeforePrint;

    BandaRelatorio& adicionaBanda(TipoBanda tipo, const QString& nome, double altura);
    std::vector<std::unique_ptr<BandaRelatorio>>& Bandas() { return bandas_; }
    BandaRelatorio* banda(const QString& nome) const;
    BandaRelatorio* banda(TipoBanda tipo) const;

    // The printable width and height of the page, in report units.
    double LarguraBanda() const;
    double AlturaUtil() const;
    QPageLayout layout() const;

    // Lays out every page (again): the dataset is read from its first record with its controls
    // quiet, and the record current before is current again afterwards.
    void Gerar();
    bool Gerado() const { return gerado_; }
    int TotalPaginas() const { return int(paginas_.size()); }
    const std::vector<PaginaRelatorio>& Paginas() const { return paginas_; }
    // The texts of a page, top to bottom and left to right, one line of text per row of items.
    QStringList TextosDaPagina(int pagina) const;

    // Draws a page into a rectangle of the painter (the page's printable area).
    void DesenharPagina(QPainter& p, int pagina, const QRectF& alvo) const;
    // All pages on a paged device, one per sheet.
    void Desenhar(QPagedPaintDevice& device);
    void SalvarPdf(const QString& arquivo);
    // Prints as Dispositivo says; false when the print dialog was cancelled.
    bool Print();
    // Prints on a printer already chosen, only the pages of its range when it has one.
    void Imprimir(QPrinter& printer);

private:
    // Pages primeira to ultima (0-based), one per sheet.
    void desenhar(QPagedPaintDevice& device, int primeira, int ultima);
    std::vector<std::unique_ptr<BandaRelatorio>> bandas_;
    std::vector<PaginaRelatorio> paginas_;
    bool gerado_ = false;
};

}  // namespace platform::print

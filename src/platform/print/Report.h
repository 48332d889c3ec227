#pragma once
// Band reports: title, page header, column header, group header, detail, group footer, summary
// and page footer bands with labels, data texts bound to a dataset, memos that wrap and stretch,
// sums and counts, date, page number ("n de m"), lines, boxes, bar codes and images; sub-reports
// on other datasets inside a band. Positions are in report units of 1/96 inch from the band's
// top left corner; the pages are laid out once and drawn on the screen, a printer or a PDF file.
// The events run while the pages are laid out, in print order: a band's BeforePrint (which may
// hide it), each element's OnPrint (which may change its text, format, colour or visibility),
// the band placed, its AfterPrint; PrintingComplete once the pages went to their device.
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/print/CodigoBarras.h"

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace platform::db {
class DataSet;
}

namespace platform::print {

enum class TipoBanda { Titulo, CabecalhoPagina, CabecalhoColunas, CabecalhoGrupo, Detalhe, RodapeGrupo, Sumario, RodapePagina };

struct ElementoRelatorio {
    // Memo: the text of campo (or texto) wrapped to the width, one line per height's worth of
    // the font, the band growing with it. Soma, Contagem: of campo over the detail records of
    // the band's level (report or sub-report) since the group header named by reinicia (the
    // level's start when empty); in a detail band the running value. PaginaDeTotal: "n de m",
    // or n, formato and m when formato is given ("/": "n/m").
    // Retangulo: a box. CodigoBarras: the symbol of campo (or texto) filling the element.
    enum Tipo { Rotulo, Campo, DataHora, NumeroPagina, Linha, Imagem, Memo, Soma, Contagem, PaginaDeTotal, Retangulo, CodigoBarras };
    Tipo tipo = Rotulo;
    QString nome;
    double left = 0, top = 0, width = 100, height = 17;
    QString texto;    // Rotulo: the caption; other kinds: text before the value
    QString campo;    // Campo: the field of the report's dataset
    // Campo: a number mask ("#,0.000;(#,0.000)"), or for a text field an edit mask
    // ("99.999.999/9999-99;0;_"); DataHora: a date mask (default "dd/mm/yyyy hh:nn:ss");
    // Soma, Contagem: a number mask ("00")
    QString formato;
    QString reinicia;  // Soma, Contagem: the group header band that starts the count again
    Qt::Alignment alinhamento = Qt::AlignLeft;
    QString fonte;     // the font family; empty: the report's sans serif
    double tamanhoFonte = 10;
    bool negrito = false;
    bool italico = false;
    QColor cor = Qt::black;  // text, line and box outline
    QColor corFundo;         // filled behind the element when valid
    bool visivel = true;
    Simbologia simbologia = Simbologia::Intercalado2de5;
    QImage imagem;
    std::function<void(ElementoRelatorio&)> OnPrint;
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

class SubRelatorio;

struct BandaRelatorio {
    BandaRelatorio();
    ~BandaRelatorio();
    TipoBanda tipo = TipoBanda::Detalhe;
    QString nome;
    double altura = 20;
    QString campoGrupo;  // group bands: a new group starts when this field's text changes
    // Group headers: every group but the first starts a page. Read as each group starts, so an
    // event may set it for the next group. Summaries: a shown summary starts a page (its
    // BeforePrint may hide it, and then no page is started).
    bool novaPaginaAntes = false;
    // Group headers: a group that does not fit below the current one but fits on a page of its
    // own starts a page; a longer one flows over pages. The header is not repeated.
    bool manterJunto = false;
    bool visivel = true;  // a hidden band takes no room
    std::function<void(BandaRelatorio&)> BeforePrint, AfterPrint;
    std::vector<std::unique_ptr<ElementoRelatorio>> elementos;
    // Printed below the band's elements, in order, each walking its own dataset from its first
    // record (which the band's BeforePrint or an element's OnPrint may have reopened).
    std::vector<std::unique_ptr<SubRelatorio>> subRelatorios;
    SubRelatorio& adicionaSubRelatorio(const QString& nome);

    ElementoRelatorio& adiciona(ElementoRelatorio e);
    void remove(const ElementoRelatorio* e);
    ElementoRelatorio* elemento(const QString& nome) const;
    // The right edge of the rightmost element; 0 when the band is empty.
    double direitaOcupada() const;
};

// The bands of a dataset printed inside a band of its report: column header (once), group
// headers and footers, detail and summary.
class SubRelatorio {
public:
    QString nome;
    platform::db::DataSet* DataSet = nullptr;
    BandaRelatorio& adicionaBanda(TipoBanda tipo, const QString& nome, double altura);
    std::vector<std::unique_ptr<BandaRelatorio>>& Bandas() { return bandas_; }
    const std::vector<std::unique_ptr<BandaRelatorio>>& Bandas() const { return bandas_; }

private:
    std::vector<std::unique_ptr<BandaRelatorio>> bandas_;
};

// What a page holds, ready to draw (report units from the page's printable top left).
struct ItemPagina {
    enum Tipo { Texto, Linha, Imagem, Retangulo, Barras } tipo = Texto;
    QRectF r;
    QString texto;
    QString fonte;
    double tamanhoFonte = 10;
    bool negrito = false;
    bool italico = false;
    QColor cor = Qt::black;
    QColor corFundo;
    Qt::Alignment alinhamento = Qt::AlignLeft;
    QImage imagem;
    std::vector<QRectF> barras;  // Barras: the dark parts, in page units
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
    // The printer the job goes to; empty: the system's default.
    QString Impressora;
    bool MostrarDialogoImpressao = true;
    // How many copies a print makes (above 1): the printer's own copies when it makes them, else
    // the pages drawn that many times (a PDF file, for one); 1 leaves the printer's choice.
    int Copias = 1;
    // Runs before the pages are generated.
    std::function<void(Relatorio&)> BeforePrint;
    // Runs once the pages went to the printer or the file.
    std::function<void(Relatorio&)> PrintingComplete;

    BandaRelatorio& adicionaBanda(TipoBanda tipo, const QString& nome, double altura);
    std::vector<std::unique_ptr<BandaRelatorio>>& Bandas() { return bandas_; }
    BandaRelatorio* banda(const QString& nome) const;
    BandaRelatorio* banda(TipoBanda tipo) const;
    // The sub-report of that name in any band, or null.
    SubRelatorio* subRelatorio(const QString& nome) const;

    // The layout as text (page, bands, sub-reports, elements; not the events, datasets or
    // images), for layouts kept in the database; Carregar replaces the bands by a text's.
    // A text that is not a layout raises ErroImpressao.
    QString Definicao() const;
    void CarregarDefinicao(const QString& texto);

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
    void desenhar(QPagedPaintDevice& device, int primeira, int ultima, int copias = 1);
    std::vector<std::unique_ptr<BandaRelatorio>> bandas_;
    std::vector<PaginaRelatorio> paginas_;
    bool gerado_ = false;
};

// A listing's columns, side by side from the left edge: each a bold title in the column-header
// band and its field in the detail band, in the font size given; a width of 0 takes what is left
// of the band's width.
struct ColunaRelatorio {
    const char* titulo;  // UTF-8
    const char* campo;
    double largura;
};
void AdicionaColunas(BandaRelatorio& cabecalho, BandaRelatorio& detalhe, double larguraBanda,
                     std::initializer_list<ColunaRelatorio> colunas, double tamanhoFonte = 8);
// A page footer with "Página: n" at its right edge.
void AdicionaRodapeNumeroPagina(Relatorio& relatorio, double tamanhoFonte = 8);

}  // namespace platform::print

#pragma once
// The report viewer: one page of a generated report at a time, zoomed to the page width, the
// whole page or a percentage, scrolled in a scroll box.
#include <QScrollArea>

class QLabel;

namespace platform::print {

class Relatorio;

class VisualizadorRelatorio : public QScrollArea {
    Q_OBJECT
public:
    enum class Zoom { LarguraPagina, PaginaInteira, Percentual };

    explicit VisualizadorRelatorio(QWidget* parent = nullptr);

    void SetRelatorio(Relatorio* r);
    Relatorio* relatorio() const { return relatorio_; }
    // Generates the pages (again) and shows the first.
    void Gerar();

    int PaginaAtual() const { return pagina_ + 1; }  // 1-based; 0 with no pages
    int TotalPaginas() const;
    void PrimeiraPagina() { IrPara(1); }
    void PaginaAnterior() { IrPara(PaginaAtual() - 1); }
    void ProximaPagina() { IrPara(PaginaAtual() + 1); }
    void UltimaPagina() { IrPara(TotalPaginas()); }
    // Beyond the bounds: the first or the last page.
    void IrPara(int pagina);

    void SetZoom(Zoom z, int percentual = 100);
    Zoom ModoZoom() const { return zoom_; }
    // The scale in use, in percent of the page's real size on the screen.
    int ZoomEfetivo() const;

    // Prints as the report's device says; false when the print dialog was cancelled.
    bool Imprimir();
    QString Status() const { return status_; }

signals:
    void paginaMudou(int pagina);
    void statusMudou(const QString& status);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void mostra();
    void setStatus(const QString& s);
    double escala() const;

    Relatorio* relatorio_ = nullptr;
    QLabel* folha_ = nullptr;
    int pagina_ = -1;
    Zoom zoom_ = Zoom::LarguraPagina;
    int percentual_ = 100;
    QString status_;
};

}  // namespace platform::print

/*
 * Shows a report by drawing its current page into a pixmap held by a label inside the scroll area.
 * Navigation goes through IrPara, which generates the report if needed, limits the page number and
 * calls mostra to draw. The page index is 0-based inside and 1-based in calls and signals, with -1
 * for no page shown. The report pointer is borrowed and never deleted here.
 */
#include "platform/print/ReportViewer.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

#include <algorithm>

#include "platform/print/Report.h"

namespace platform::print {

VisualizadorRelatorio::VisualizadorRelatorio(QWidget* parent) : QScrollArea(parent) {
    folha_ = new QLabel;
    folha_->setAlignment(Qt::AlignCenter);
    setWidget(folha_);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
}

void VisualizadorRelatorio::SetRelatorio(Relatorio* r) {
    relatorio_ = r;
    pagina_ = -1;
    if (r && r->Gerado()) IrPara(1);
}

void VisualizadorRelatorio::Gerar() {
    if (!relatorio_) return;
    setStatus(QStringLiteral("Gerando páginas ..."));
    relatorio_->Gerar();
    // Forgetting the old page makes IrPara see a change, so paginaMudou is emitted even if page 1
    // was already showing.
    pagina_ = -1;
    IrPara(1);
}

int VisualizadorRelatorio::TotalPaginas() const { return relatorio_ ? relatorio_->TotalPaginas() : 0; }

void VisualizadorRelatorio::IrPara(int pagina) {
    if (!relatorio_) return;
    if (!relatorio_->Gerado()) relatorio_->Gerar();
    const int total = TotalPaginas();
    // With no pages the clamp below would have a lower bound above its upper one, which std::clamp
    // does not allow. With 5 pages, a request for 9 gives index 4.
    if (total == 0) return;
    const int nova = std::clamp(pagina, 1, total) - 1;
    const bool mudou = nova != pagina_;
    pagina_ = nova;
    mostra();
    if (mudou) emit paginaMudou(pagina_ + 1);
    setStatus(QStringLiteral("Página %1 de %2").arg(pagina_ + 1).arg(total));
}

double VisualizadorRelatorio::escala() const {
    if (!relatorio_) return 1;
    // Report units are screen pixels at 96 dpi: 1.0 is the page's real size.
    const double margem = 30;  // the dead space around the page
    const double largura = relatorio_->LarguraBanda() + 2 * relatorio_->MargemMm / 25.4 * 96;
    const double altura = relatorio_->AlturaUtil() + 2 * relatorio_->MargemMm / 25.4 * 96;
    const QSize vis = viewport()->size();
    switch (zoom_) {
        // The floor keeps the scale positive in a tiny window: a viewport 20 pixels wide would
        // otherwise give a negative width.
        case Zoom::LarguraPagina: return std::max(0.05, (vis.width() - margem) / largura);
        case Zoom::PaginaInteira: return std::max(0.05, std::min((vis.width() - margem) / largura, (vis.height() - margem) / altura));
        case Zoom::Percentual: return percentual_ / 100.0;
    }
    return 1;
}

int VisualizadorRelatorio::ZoomEfetivo() const { return int(escala() * 100 + 0.5); }

void VisualizadorRelatorio::SetZoom(Zoom z, int percentual) {
    zoom_ = z;
    percentual_ = std::clamp(percentual, 1, 1000);
    mostra();
}

void VisualizadorRelatorio::mostra() {
    if (!relatorio_ || pagina_ < 0 || pagina_ >= TotalPaginas()) return;
    const double e = escala();
    const double margem = relatorio_->MargemMm / 25.4 * 96;
    const QSize tamanho(int((relatorio_->LarguraBanda() + 2 * margem) * e), int((relatorio_->AlturaUtil() + 2 * margem) * e));
    QPixmap pm(tamanho);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    relatorio_->DesenharPagina(p, pagina_, QRectF(margem * e, margem * e, relatorio_->LarguraBanda() * e, relatorio_->AlturaUtil() * e));
    p.end();
    folha_->setPixmap(pm);
    // The scroll area does not resize its widget by default, so the label takes the page's size
    // here, and the scroll range follows from it.
    folha_->resize(tamanho);
}

bool VisualizadorRelatorio::Imprimir() {
    if (!relatorio_) return false;
    setStatus(QStringLiteral("Imprimindo ..."));
    const bool ok = relatorio_->Print();
    setStatus(ok ? QStringLiteral("Impressão concluída") : QStringLiteral("Impressão cancelada"));
    return ok;
}

void VisualizadorRelatorio::setStatus(const QString& s) {
    // Stored before the signal, so a slot that calls Status() reads the new text.
    status_ = s;
    emit statusMudou(s);
}

void VisualizadorRelatorio::resizeEvent(QResizeEvent* e) {
    QScrollArea::resizeEvent(e);
    // A fixed percentage does not depend on the viewport, so only the two fitting modes redraw.
    if (zoom_ != Zoom::Percentual) mostra();
}

}  // namespace platform::print

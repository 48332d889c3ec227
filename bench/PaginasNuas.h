#pragma once
// The painting alone of a report's pages: the pages it laid out (the first `paginas` of them, or
// all) drawn on a printer of their own, page after page (each page's items drawn straight, one
// call each).
#include <QPainter>
#include <QPrinter>

#include <algorithm>

#include "platform/print/Report.h"

namespace bench {

inline void desenhaNu(const platform::print::Relatorio& r, QPrinter& impressora, int paginas = -1) {
    impressora.setPageLayout(r.layout());
    QPainter p(&impressora);
    const QRectF area(0, 0, impressora.width(), impressora.height());
    const int n = paginas < 0 ? r.TotalPaginas() : std::min(paginas, r.TotalPaginas());
    for (int i = 0; i < n; ++i) {
        if (i) impressora.newPage();
        r.DesenharPagina(p, i, area);
    }
}

}  // namespace bench

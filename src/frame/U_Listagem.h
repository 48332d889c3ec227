#pragma once
// The base reports of the system (page header with logo and title, page footer with the product
// line, emission date and page number) and the conference listings built from a grid at run time.
#include <QImage>

#include "platform/print/Report.h"
#include "platform/ui/Form.h"

namespace platform::ui {
class Grid;
class DBGrid;
}

namespace velmo {

class TF_Relatorio_Default : public platform::print::Relatorio {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default(QObject* owner = nullptr);
    platform::print::BandaRelatorio* QRBand2;  // page header
    platform::print::BandaRelatorio* QRBand4;  // page footer
    platform::print::ElementoRelatorio* QRImage1;
    platform::print::ElementoRelatorio* QRLabel1;
    platform::print::ElementoRelatorio* QRLabel4;
    platform::print::ElementoRelatorio* QRLabel5;
    platform::print::ElementoRelatorio* QRSysData1;
    platform::print::ElementoRelatorio* QRLabel6;
    platform::print::ElementoRelatorio* QRSysData2;
    // The logo is loaded once (tag 0 → 1), before the report prints.
    int QRImage1Tag = 0;
    bool QRImage1Enabled = true;
    // Where the logo comes from (the current company's, by default).
    std::function<QImage()> Logotipo;

protected:
    void carregaLogotipo();
};

class TF_Relatorio_Default5 : public TF_Relatorio_Default {
    Q_OBJECT
public:
    using TF_Relatorio_Default::TF_Relatorio_Default;
};

class TF_Listagem : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Listagem(QObject* owner = nullptr);
    platform::print::BandaRelatorio* ColumnHeaderBand1;
    platform::print::BandaRelatorio* DetailBand1;
    // One column per visible grid column: title label and data text, landscape when a column
    // does not fit in portrait, left out when it does not fit in landscape either.
    void CriaRelatorio(platform::ui::Grid& grid);

protected:
    // The column's title, or null when it was left out.
    platform::print::ElementoRelatorio* adicionaColuna(const QString& titulo, const QString& campo, int largura, Qt::Alignment titulo_,
                                                       Qt::Alignment dado);
};

class TF_Listagem5 : public TF_Listagem {
    Q_OBJECT
public:
    using TF_Listagem::TF_Listagem;
    // A data grid: every column; numbers right-justified, anything else left.
    void CriaRelatorio(platform::ui::DBGrid& grid);
    // A table view: every column; numbers, texts and dates right-justified.
    void CriaRelatorio(platform::ui::Grid& tableView);
    // A banded view: only the shown columns, justified as a table view's, under a line of the
    // captions of their bands.
    void CriaRelatorioEmBandas(platform::ui::Grid& bandedView);
};

// The listings of the list screens while they are shown.
extern platform::ui::GlobalForm<TF_Listagem> F_Listagem;
extern platform::ui::GlobalForm<TF_Listagem5> F_Listagem5;

}  // namespace velmo

#pragma once
// The pre-printed CTRC form: where each value of a bill goes, as a table, and the values of one
// bill worked out from its row (addresses, rural properties, observation) before they are placed.
#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace platform::db {
class DataSet;
}
namespace platform::print {
class DotMatrixPrinter;
}

namespace freight {

struct PosicaoCTRC {
    int linha;
    int coluna;
    unsigned fonte;   // platform::print::Fonte bits
    const char* valor;  // key into ValoresCTRC; an empty value prints nothing
    bool direita = false;  // text ends at the column
    bool oitoLpp = false;  // the observation box is spaced at eight lines per inch
};

// The form's positions, one bill per page.
const std::vector<PosicaoCTRC>& LayoutCTRC();

// A rural property of the bill, as Q_PropriedadeRural reads it.
struct PropriedadeCTRC {
    QString descricao, cidade, uf, inscricao, cpf;
};

using ValoresCTRC = QHash<QString, QString>;
// A column of the bill's row by name (Q_Fretes' current record).
using ColunaFrete = std::function<QVariant(const QString&)>;

// The observation as the form prints it: line breaks as blanks, then the insurance data, on one line.
QString ObservacaoCTRC(const ColunaFrete& coluna);
ValoresCTRC ValoresCTRCDoFrete(const ColunaFrete& coluna, const QString& cidadeEmpresa,
                               const PropriedadeCTRC& remetente, const PropriedadeCTRC& destinatario);
// One bill on the current page.
void ImprimeCTRC(platform::print::DotMatrixPrinter& impressora, const ValoresCTRC& valores);

// The manifest report of a bill on the open job, from the current row of `linhas` to its end:
// 33 rows a page (lines 9 to 41), each page with its header and its footer on line 45 (the
// observation of the page's last row, the company's city, today's date). False when there was
// no row, and then nothing is written.
bool EscreveRelacaoManifesto(platform::print::DotMatrixPrinter& impressora, platform::db::DataSet& linhas,
                             const QString& cidadeEmpresa);

}  // namespace freight

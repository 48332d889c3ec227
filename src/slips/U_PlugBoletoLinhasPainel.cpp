#include "slips/U_PlugBoletoLinhasPainel.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "edoc/U_PainelEDoc_Base.h"
#include "slips/U_PlugBoleto.h"

namespace slips {

namespace {

// The colour of a line as a TColor (0x00BBGGRR): its first fragment's, black without one.
edoc::TColor linhasPainelCor(const QTextBlock& b) {
    if (b.begin() == b.end()) return edoc::clBlack;
    const QColor c = b.begin().fragment().charFormat().foreground().color();
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// Consecutive lines of one colour go as one entry, as the service wrote them.
void linhasPainelRepassa(const QTextDocument& doc, edoc::TPainelEDoc& painel) {
    if (doc.isEmpty()) return;
    QStringList grupo;
    edoc::TColor corGrupo = edoc::clBlack;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const edoc::TColor cor = linhasPainelCor(b);
        if (!grupo.isEmpty() && cor != corGrupo) {
            painel.exibirLog(grupo.join(QLatin1Char('\n')), corGrupo);
            grupo.clear();
        }
        corGrupo = cor;
        grupo << b.text();
    }
    if (!grupo.isEmpty()) painel.exibirLog(grupo.join(QLatin1Char('\n')), corGrupo);
}

}  // namespace

void IncluiBoletosPlugBoletoNoPainel(edoc::TPainelEDoc& painel, platform::db::DataSet* titulos, platform::db::DataSet* observacoes) {
    // Never shown: only its lines matter.
    QTextEdit memo;
    try {
        IncluiBoletosPlugBoleto(titulos, observacoes, &memo);
    } catch (...) {
        linhasPainelRepassa(*memo.document(), painel);
        throw;
    }
    linhasPainelRepassa(*memo.document(), painel);
}

}  // namespace slips

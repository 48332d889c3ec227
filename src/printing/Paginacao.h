#pragma once
// The paging loop of the return-note and stand-alone engines: a document's body, line by line,
// over as many pages as it needs. Before (or after) a line the rule decides whether the page is
// full; a page that continues ends with the carried-forward line, its masked boxes and its footer;
// the next one opens with the header blocks (the stub among them when the layout prints it on
// every page) and the brought-forward line. The running total carries across the pages.
//
// What a layout's paging may say is in RegraPaginacao; a rule the settings cannot say is a hook
// of Ganchos, never another copy of this loop.
#include <QString>

#include <functional>
#include <vector>

#include "platform/rtl/Decimal.h"
#include "printing/LayoutNotaSaida.h"

namespace platform::print {
class DotMatrixPrinter;
}

namespace printing {

// When the test runs: before the line is placed (the line that overflows breaks), or after a line
// (a line that follows a full page always goes on a new one), or once the line is done (fimDaLinha:
// a full page breaks at once, even when no line follows), or only at the end of a body row with
// its further lines (fimDoRegistro), and then only while the plan has more than one page left: the
// page breaks when its lines exceed the capacity (`capacidadeSeguinte` once a brought-forward line
// printed on it), and the brought-forward line waits for the next line.
enum class MomentoQuebra { AntesDaLinha, DepoisDaLinha, DepoisDoRegistro, AoFimDaLinha };
// What the last line of the body keeps room for: nothing, or the pieces that follow it.
enum class ContagemQuebra { Linhas, LinhasEPedacos };
// The pages a document is planned on: not planned, or the ceiling of its lines over N (the
// footers' page count; a page that the plan did not foresee still comes when a line needs it).
// `Exato`: the pages the rule really takes for the lines' amounts (planeja).
enum class OrcamentoPaginas { Nenhum, TetoPorN, Exato };
// When the brought-forward line prints on the page after a break.
// `PositivoAdiado`: it waits, line after line, until the running total is above 0; from then on
// the document's pages hold `capacidadeAposTrazido` lines.
enum class CondicaoTrazido { Sempre, Positivo, DiferenteDeZero, PositivoAdiado };
// DepoisDoRegistro: when a full page breaks. While the plan has more than one page left; or
// whenever another row follows; or, on a document the plan gives several pages, whenever another
// row follows or the plan's pages are not all used (then its last row breaks too, leaving the
// totals to a page of their own).
enum class QuebraRegistro { PlanoRestante, SeguemLinhas, PlanoOuSeguem };

struct RegraPaginacao {
    int primeiraLinha = 1;         // F: the body's first line; the header leaves the running line at F - 1
    int capacidade = 20;           // body lines of the first page
    int capacidadeSeguinte = 0;    // body lines of a page after a break (the brought-forward line counted); 0: the same
    int linhasAposTrazido = 2;     // page lines counted once the brought-forward line and the next line are placed
    int primeiraLinhaSeguinte = 0; // the body's first line on a page after a break; 0: the same
    int capacidadeAposTrazido = 0; // PositivoAdiado: body lines a page holds once a brought-forward line printed
    int linhasAntesTransporte = 0; // AntesDaLinha: blank lines between the page's last line and the carried-forward line
    int linhaTrazido = 0;          // AntesDaLinha: the brought-forward line's own line (0: the body's first)
    MomentoQuebra momento = MomentoQuebra::AntesDaLinha;
    ContagemQuebra contagem = ContagemQuebra::Linhas;
    OrcamentoPaginas orcamento = OrcamentoPaginas::Nenhum;
    int linhasPorPagina = 0;       // N of the plan
    CondicaoTrazido trazido = CondicaoTrazido::Sempre;
    QuebraRegistro quebraRegistro = QuebraRegistro::PlanoRestante;
    QString aTransportar = QStringLiteral("A TRANSPORTAR....           ");
    QString deTransporte = QStringLiteral("DE TRANSPORTE....           ");
    int colunaTransporte = 10;
    QString mascaraTransporte = QStringLiteral("##,###,##0.00");
    // The brought-forward line's own column and mask (0 and empty: the carry line's).
    int colunaDe = 0;
    QString mascaraDe;
    // The amount on a column of its own, right-aligned to a width, apart from its text (0: the
    // amount follows the text): the carried-forward line's, the brought-forward line's.
    int colunaValorTransporte = 0, larguraValorTransporte = 0;
    int colunaValorDe = 0, larguraValorDe = 0;
    // The boxes of a page that continues, masked.
    std::vector<Campo> mascaras;
    // The footers ("%1" the page, "%2" the pages), on line `linhaRodape`; none when it is 0.
    QString rodapeContinua, rodapeFinal;
    int linhaRodape = 0, colunaRodape = 0;
    bool rodapeFinalSoComVarias = false;  // the last page's footer only when there are several
    // A line every page carries; none when `linhaAutorizacao` is 0.
    QString autorizacao;
    int linhaAutorizacao = 0, colunaAutorizacao = 0;
};

class Paginacao {
public:
    struct Ganchos {
        // The header blocks of the page (the first and every one after a break).
        std::function<void()> cabecalho;
        // Prints fields of the layout (the masked boxes).
        std::function<void(const std::vector<Campo>&)> campos;
        // A page of blocks of their own, each with its running line and total, whose rule breaks
        // it (quebraBlocos): each block's carried-forward (`de` false) or brought-forward line.
        std::function<void(bool de)> transporteBlocos = {};
    };

    Paginacao(platform::print::DotMatrixPrinter& impressora, const RegraPaginacao& regra, Ganchos ganchos);

    // A document starts on a fresh page: its header printed, the counters set. `linhas`: the body
    // lines the plan counts; `reserva`: the lines the body's last line keeps room for.
    void inicia(int linhas, int reserva);
    // The body's next line (`ultima`: the body's last line, which keeps the reserve); breaks the
    // page when the rule says so, and gives the line to print on.
    int proxima(bool ultima = false);
    // The line just printed is done (AoFimDaLinha: a full page breaks now).
    void fimDaLinha();
    // Exato: the document's pages from the amount each body line adds, before inicia.
    void planeja(const std::vector<rtl::Decimal>& valores);
    // A body row and its further lines are placed (MomentoQuebra::DepoisDoRegistro): the page
    // breaks here when the rule says so (`seguem`: another row follows).
    void fimDoRegistro(bool seguem = false);
    void soma(const rtl::Decimal& valor) { total_ += valor; }
    // A body row is done (PositivoAdiado): an owed brought-forward line prints below it once the
    // total is above 0, the row's own amount counted.
    void fimDoItem();
    // The document's last page is done: its footer.
    void termina();
    // The layout's own rule found the page full: the blocks' carried-forward lines, the masked
    // boxes and the footer, the next page with its header and the blocks' brought-forward lines.
    void quebraBlocos();

    int linha() const { return linha_; }
    int folha() const { return folha_; }
    int folhas() const { return folhas_; }
    int linhasFolha() const { return linhasFolha_; }
    const rtl::Decimal& total() const { return total_; }

private:
    void quebra();
    // The page's masked boxes and footer, the next page with its header.
    void viraFolha();
    void quebraAdiada();
    int capacidadeAtual() const;
    bool traz() const;
    void imprimeLinha(int linha, int coluna, const QString& texto);
    // The carried-forward (or, `de`, the brought-forward) line with the running total.
    void imprimeTransporte(int linha, bool de);
    void rodape(bool continua);

    platform::print::DotMatrixPrinter& imp_;
    const RegraPaginacao& regra_;
    Ganchos ganchos_;
    int linha_ = 0, linhasFolha_ = 0, reserva_ = 0, folha_ = 1, folhas_ = 1, planejadas_ = 0;
    bool trazidoPendente_ = false, trazidoNaFolha_ = false;
    bool pendente_ = false, aposTrazido_ = false;
    bool simula_ = false;  // planeja's run: nothing printed
    rtl::Decimal total_;
};

}  // namespace printing

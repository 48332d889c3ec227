// The paging loop's settings on a printer of its own: where each rule breaks, what the carried and
// brought-forward lines say, the masked boxes, the footers and the line every page carries.
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/print/DotMatrixPrinter.h"
#include "printing/Paginacao.h"

using printing::CondicaoTrazido;
using printing::ContagemQuebra;
using printing::MomentoQuebra;
using printing::OrcamentoPaginas;
using printing::QuebraRegistro;
using printing::Paginacao;
using printing::RegraPaginacao;

namespace {

// What a page holds, line by line: "L:text" for every call.
QString folha(const platform::print::Pagina& p) {
    QStringList l;
    for (const auto& c : p.chamadas) l << QStringLiteral("%1:%2").arg(c.linha).arg(c.texto.trimmed());
    return l.join(QLatin1Char('|'));
}

}  // namespace

TEST(Paginacao, CadaRegraQuebraOndeDiz) {
    struct Caso {
        const char* caso;
        // linhas is the number of rows fed to the loop and reserva the room the last of them must
        // leave. With three rows and a reserve of 2, R3 moves to a second page although three rows
        // alone would fit the capacity.
        int linhas, reserva;
        RegraPaginacao regra;
        std::vector<const char*> folhas;
    };
    auto regra = [](auto ajusta) {
        RegraPaginacao r;
        r.primeiraLinha = 3;
        r.capacidade = 3;
        r.aTransportar = QStringLiteral("VAI ");
        r.deTransporte = QStringLiteral("VEM ");
        r.colunaTransporte = 1;
        r.mascaraTransporte = QStringLiteral("0");
        ajusta(r);
        return r;
    };
    const Caso casos[] = {
        {"before the line: the fourth line breaks; the brought-forward line and one row make two", 5, 0,
         regra([](RegraPaginacao&) {}),
         {"1:CAB|3:R1|4:R2|5:R3|6:VAI 3", "1:CAB|3:VEM 3|4:R4|5:R5"}},
        {"a later page of its own capacity", 7, 0, regra([](RegraPaginacao& r) { r.capacidadeSeguinte = 4; }),
         {"1:CAB|3:R1|4:R2|5:R3|6:VAI 3", "1:CAB|3:VEM 3|4:R4|5:R5|6:R6|7:VAI 6", "1:CAB|3:VEM 6|4:R7"}},
        {"the last line keeps room for two pieces", 3, 2, regra([](RegraPaginacao& r) { r.contagem = ContagemQuebra::LinhasEPedacos; }),
         {"1:CAB|3:R1|4:R2|5:VAI 2", "1:CAB|3:VEM 2|4:R3"}},
        {"after the line: a full page breaks only when a line follows", 3, 0,
         regra([](RegraPaginacao& r) { r.momento = MomentoQuebra::DepoisDaLinha; }), {"1:CAB|3:R1|4:R2|5:R3"}},
        {"after the line: the fourth line goes on a new page", 4, 0,
         regra([](RegraPaginacao& r) { r.momento = MomentoQuebra::DepoisDaLinha; }),
         {"1:CAB|3:R1|4:R2|5:R3|6:VAI 3", "1:CAB|3:VEM 3|4:R4"}},
        {"nothing carried: no brought-forward line when it must be positive", 4, 0,
         regra([](RegraPaginacao& r) {
             r.trazido = CondicaoTrazido::Positivo;
             r.linhasAposTrazido = 1;
         }),
         {"1:CAB|3:R1|4:R2|5:R3|6:VAI 0", "1:CAB|3:R4"}},
        {"masked boxes, footers of a planned count and a line on every page", 4, 0,
         regra([](RegraPaginacao& r) {
             // The plan rounds up: four rows at 3 a page give 2, the "02" in both footers. The
             // masked box is expected on the page that continues and not on the last one.
             r.orcamento = OrcamentoPaginas::TetoPorN;
             r.linhasPorPagina = 3;
             r.mascaras = {printing::C(QStringLiteral("m"), 8, 1).fixo(QStringLiteral("***"))};
             r.rodapeContinua = QStringLiteral("Folha %1 / %2 - Continua...");
             r.rodapeFinal = QStringLiteral("%1 / %2");
             r.linhaRodape = 9;
             r.colunaRodape = 1;
             r.autorizacao = QStringLiteral("AUT");
             r.linhaAutorizacao = 10;
             r.colunaAutorizacao = 1;
         }),
         {"1:CAB|10:AUT|3:R1|4:R2|5:R3|6:VAI 3|8:***|9:Folha 01 / 02 - Continua...", "1:CAB|10:AUT|3:VEM 3|4:R4|9:02 / 02"}},
        {"after the row, while the plan has pages left: over the capacity, a line less below the brought-forward line", 7, 0,
         regra([](RegraPaginacao& r) {
             // The plan is 7 rows by 3, rounded up to 3 pages. Page one breaks after R4, the first
             // row over its capacity of 3; page two, with a capacity of 2, breaks after its third
             // row. Page three is still opened because the plan has it, and holds the header
             // alone.
             r.momento = MomentoQuebra::DepoisDoRegistro;
             r.capacidadeSeguinte = 2;
             r.orcamento = OrcamentoPaginas::TetoPorN;
             r.linhasPorPagina = 3;
         }),
         {"1:CAB|3:R1|4:R2|5:R3|6:R4|7:VAI 4", "1:CAB|3:VEM 4|4:R5|5:R6|6:R7|7:VAI 7", "1:CAB"}},
        {"after the row, the plan spent: the rows go on", 5, 0,
         regra([](RegraPaginacao& r) {
             r.momento = MomentoQuebra::DepoisDoRegistro;
             r.orcamento = OrcamentoPaginas::TetoPorN;
             r.linhasPorPagina = 10;
         }),
         {"1:CAB|3:R1|4:R2|5:R3|6:R4|7:R5"}},
        {"after the row, whenever rows follow: past the plan, never after the last row", 8, 0,
         regra([](RegraPaginacao& r) {
             // The plan is again one page, but here following rows decide: R4 breaks because R5
             // comes next, while R8 fills its page just as far and does not, being the last.
             r.momento = MomentoQuebra::DepoisDoRegistro;
             r.quebraRegistro = QuebraRegistro::SeguemLinhas;
             r.orcamento = OrcamentoPaginas::TetoPorN;
             r.linhasPorPagina = 10;
         }),
         {"1:CAB|3:R1|4:R2|5:R3|6:R4|7:VAI 4", "1:CAB|3:VEM 4|4:R5|5:R6|6:R7|7:R8"}},
        {"after the row, the plan's pages or rows that follow: past the plan while rows follow", 13, 0,
         regra([](RegraPaginacao& r) {
             // Thirteen rows by 8 plan 2 pages. The breaks after R8 and R12 go beyond that plan
             // and happen because rows still follow, which gives four pages.
             r.momento = MomentoQuebra::DepoisDoRegistro;
             r.quebraRegistro = QuebraRegistro::PlanoOuSeguem;
             r.orcamento = OrcamentoPaginas::TetoPorN;
             r.linhasPorPagina = 8;
         }),
         {"1:CAB|3:R1|4:R2|5:R3|6:R4|7:VAI 4", "1:CAB|3:VEM 4|4:R5|5:R6|6:R7|7:R8|8:VAI 8",
          "1:CAB|3:VEM 8|4:R9|5:R10|6:R11|7:R12|8:VAI 12", "1:CAB|3:VEM 12|4:R13"}},
        {"after the row, the plan's pages or rows that follow: a planned page's last row breaks, the totals alone", 8, 0,
         regra([](RegraPaginacao& r) {
             // Eight rows by 4 plan 2 pages, yet the second breaks after R8 with no row left, so a
             // third page comes out with just the header.
             r.momento = MomentoQuebra::DepoisDoRegistro;
             r.quebraRegistro = QuebraRegistro::PlanoOuSeguem;
             r.orcamento = OrcamentoPaginas::TetoPorN;
             r.linhasPorPagina = 4;
         }),
         {"1:CAB|3:R1|4:R2|5:R3|6:R4|7:VAI 4", "1:CAB|3:VEM 4|4:R5|5:R6|6:R7|7:R8|8:VAI 8", "1:CAB"}},
        {"after the row, the plan's pages or rows that follow: a plan of one page never breaks", 5, 0,
         regra([](RegraPaginacao& r) {
             // R4 passes the capacity and R5 follows, which would break under a longer plan; a
             // plan of one page takes precedence.
             r.momento = MomentoQuebra::DepoisDoRegistro;
             r.quebraRegistro = QuebraRegistro::PlanoOuSeguem;
             r.orcamento = OrcamentoPaginas::TetoPorN;
             r.linhasPorPagina = 10;
         }),
         {"1:CAB|3:R1|4:R2|5:R3|6:R4|7:R5"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        platform::print::DotMatrixPrinter imp;
        imp.MostrarProgresso = false;
        imp.TamanhoQteLinhas = 12;
        imp.TamanhoQteColunas = 40;
        imp.Abrir();
        // The loop prints nothing of the form itself: the first callback draws the header of a
        // page and the second places the fields handed over, each at its own line and column.
        Paginacao pg(imp, c.regra,
                     {[&] { imp.Imp(1, 1, QStringLiteral("CAB")); },
                      [&](const std::vector<printing::Campo>& campos) {
                          for (const auto& m : campos) imp.Imp(m.linha, m.coluna, m.dado);
                      }});
        pg.inicia(c.linhas, c.reserva);
        for (int i = 1; i <= c.linhas; ++i) {
            // Any break due before the row happens in this call, so it must come before the row is
            // printed and summed: when R4 breaks, the carried line says 3, not 4. The argument
            // marks the last row, the one that has to leave the reserve.
            const int linha = pg.proxima(i == c.linhas);
            imp.Imp(linha, 1, QStringLiteral("R%1").arg(i));
            // Adding 1 per row makes the carried amount equal to the number of rows printed so
            // far, so a wrong total points straight at the row where the break went astray.
            pg.soma(rtl::Decimal(c.regra.trazido == CondicaoTrazido::Positivo ? 0 : 1));
            // Called after the sum because a break after the row must carry that row too: "VAI 4"
            // follows R4. The argument says whether more rows come.
            pg.fimDoRegistro(i < c.linhas);
        }
        pg.termina();
        // An assertion that stops the test, since the next loop indexes the expected pages by the
        // printed page number.
        ASSERT_EQ(imp.Paginas().size(), c.folhas.size());
        for (std::size_t p = 0; p < c.folhas.size(); ++p) EXPECT_EQ(folha(imp.Paginas()[p]).toStdString(), c.folhas[p]) << p + 1;
        imp.Abandonar();
    }
}

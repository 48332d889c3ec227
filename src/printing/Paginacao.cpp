/*
 * Gives out line numbers for a form body that can run over several pages, and prints the carried
 * and brought-forward totals, footer and header at its breaks. The caller runs inicia(), then for
 * each line asks proxima() where to print, adds the value to the total and reports the end through
 * fimDaLinha(), fimDoItem() or fimDoRegistro(); termina() prints the final footer. The rule
 * decides which of these calls turns the page. planeja() runs the line steps beforehand on a copy,
 * to learn the page count.
 */
#include "printing/Paginacao.h"

#include <algorithm>

#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Format.h"

namespace printing {

Paginacao::Paginacao(platform::print::DotMatrixPrinter& impressora, const RegraPaginacao& regra, Ganchos ganchos)
    : imp_(impressora), regra_(regra), ganchos_(std::move(ganchos)) {}

void Paginacao::imprimeLinha(int linha, int coluna, const QString& texto) {
    if (!simula_ && !texto.isEmpty()) imp_.Imp(linha, coluna, texto);
}

// With de set this is the brought-forward line, which borrows the carried line's mask and column
// when it has none of its own. Without a value column, label and amount print as one text;
// otherwise the amount is right-aligned, so 8 characters in a width of 12 get 4 spaces.
void Paginacao::imprimeTransporte(int linha, bool de) {
    const QString& mascara = de && !regra_.mascaraDe.isEmpty() ? regra_.mascaraDe : regra_.mascaraTransporte;
    const int coluna = de && regra_.colunaDe > 0 ? regra_.colunaDe : regra_.colunaTransporte;
    const int colunaValor = de ? regra_.colunaValorDe : regra_.colunaValorTransporte;
    const QString valor = rtl::FormatFloat(mascara, total_);
    if (colunaValor <= 0) return imprimeLinha(linha, coluna, (de ? regra_.deTransporte : regra_.aTransportar) + valor);
    imprimeLinha(linha, coluna, de ? regra_.deTransporte : regra_.aTransportar);
    const int largura = de ? regra_.larguraValorDe : regra_.larguraValorTransporte;
    imprimeLinha(linha, colunaValor, QString(std::max<qsizetype>(0, largura - valor.size()), QLatin1Char(' ')) + valor);
}

// Has to run before inicia(), which reads planejadas_ under the Exato budget. The values go in
// printing order because the brought-forward line, and with it the page capacity, can depend on
// the running total.
void Paginacao::planeja(const std::vector<rtl::Decimal>& valores) {
    Paginacao s(imp_, regra_, {});
    s.simula_ = true;
    s.inicia(int(valores.size()), reserva_);
    for (std::size_t i = 0; i < valores.size(); ++i) {
        s.proxima(i + 1 == valores.size());
        s.soma(valores[i]);
        s.fimDaLinha();
    }
    planejadas_ = s.folha_;
}

void Paginacao::inicia(int linhas, int reserva) {
    folha_ = 1;
    folhas_ = 1;
    // Rounded up: 45 lines at 20 a page give (45 + 19) / 20 = 3.
    if (regra_.orcamento == OrcamentoPaginas::TetoPorN && regra_.linhasPorPagina > 0)
        folhas_ = std::max(1, (linhas + regra_.linhasPorPagina - 1) / regra_.linhasPorPagina);
    if (regra_.orcamento == OrcamentoPaginas::Exato) folhas_ = std::max(1, planejadas_);
    pendente_ = false;
    aposTrazido_ = false;
    total_ = rtl::Decimal(0);
    linhasFolha_ = 0;
    trazidoPendente_ = trazidoNaFolha_ = false;
    reserva_ = std::max(0, reserva);
    if (ganchos_.cabecalho) ganchos_.cabecalho();
    if (regra_.linhaAutorizacao > 0) imprimeLinha(regra_.linhaAutorizacao, regra_.colunaAutorizacao, regra_.autorizacao);
    // One above the first body line, because proxima() advances before it returns.
    linha_ = regra_.primeiraLinha - 1;
}

// aposTrazido_ stays set from the first brought-forward line until the next inicia(), so its
// capacity wins over the one for later pages.
int Paginacao::capacidadeAtual() const {
    if (aposTrazido_ && regra_.capacidadeAposTrazido > 0) return regra_.capacidadeAposTrazido;
    return folha_ > 1 && regra_.capacidadeSeguinte > 0 ? regra_.capacidadeSeguinte : regra_.capacidade;
}

bool Paginacao::traz() const {
    switch (regra_.trazido) {
        case CondicaoTrazido::Sempre: return true;
        case CondicaoTrazido::Positivo:
        case CondicaoTrazido::PositivoAdiado: return total_ > rtl::Decimal(0);
        case CondicaoTrazido::DiferenteDeZero: return total_ != rtl::Decimal(0);
    }
    return true;
}

// Returns the line for the caller to print on, after any break or brought-forward line due before
// it. ultima matters only with LinhasEPedacos, where the last line must leave reserva_ lines free
// on its page.
int Paginacao::proxima(bool ultima) {
    if (regra_.momento == MomentoQuebra::AoFimDaLinha || regra_.trazido == CondicaoTrazido::PositivoAdiado) {
        // The brought-forward line waits for the line whose running total allows it.
        if (regra_.momento == MomentoQuebra::AntesDaLinha && linhasFolha_ >= capacidadeAtual()) quebraAdiada();
        ++linha_;
        if (pendente_ && traz()) {
            imprimeTransporte(linha_, true);
            ++linha_;
            pendente_ = false;
            aposTrazido_ = true;
        }
        ++linhasFolha_;
        return linha_;
    }
    const int cap = folha_ > 1 && regra_.capacidadeSeguinte > 0 ? regra_.capacidadeSeguinte : regra_.capacidade;
    const bool reserva = ultima && regra_.contagem == ContagemQuebra::LinhasEPedacos;
    if (regra_.momento == MomentoQuebra::DepoisDoRegistro) {
        const bool traz = regra_.trazido == CondicaoTrazido::Sempre ||
                          (regra_.trazido == CondicaoTrazido::Positivo && total_ > rtl::Decimal(0)) ||
                          (regra_.trazido == CondicaoTrazido::DiferenteDeZero && total_ != rtl::Decimal(0));
        if (trazidoPendente_ && traz) {
            // On a line of its own, not counted: the page then holds a line less.
            ++linha_;
            imprimeTransporte(linha_, true);
            trazidoPendente_ = false;
            trazidoNaFolha_ = true;
        }
        ++linha_;
        ++linhasFolha_;
        return linha_;
    }
    if (regra_.momento == MomentoQuebra::AntesDaLinha) {
        ++linha_;
        ++linhasFolha_;
        // With a capacity of 20 and a reserve of 3, a last line that would be the 18th moves to a
        // new page, since 18 + 3 > 20; as the 17th it stays.
        if (linhasFolha_ > cap || (reserva && linhasFolha_ + reserva_ > cap)) quebra();
        return linha_;
    }
    // After a line: a page full (or too full for the last line and its reserve) breaks only when
    // another line comes.
    if (linhasFolha_ > 0 && (linhasFolha_ >= cap || (reserva && linhasFolha_ + 1 + reserva_ > cap))) {
        // quebra() places the carried total from this line on and leaves linhasFolha_ with the
        // coming line counted, so the count is not raised here.
        ++linha_;
        quebra();
        return linha_;
    }
    ++linha_;
    ++linhasFolha_;
    return linha_;
}

// A full page turns here whether or not another line comes; the brought-forward line waits for
// proxima().
void Paginacao::fimDaLinha() {
    if (regra_.momento == MomentoQuebra::AoFimDaLinha && linhasFolha_ >= capacidadeAtual()) quebraAdiada();
}

// To be called once the item's value is in the total: if that made it positive, the pending
// brought-forward line prints below the item instead of waiting for the next line.
void Paginacao::fimDoItem() {
    if (regra_.trazido != CondicaoTrazido::PositivoAdiado || !pendente_ || !traz()) return;
    ++linha_;
    imprimeTransporte(linha_, true);
    pendente_ = false;
    aposTrazido_ = true;
}

// planeja() can come through here too, so the hooks and the page feed are skipped under simula_
// while the counters move as in a real run.
void Paginacao::quebraAdiada() {
    // The carried-forward line goes on the line below the page's last line.
    ++linha_;
    imprimeTransporte(linha_, false);
    if (!simula_ && !regra_.mascaras.empty() && ganchos_.campos) ganchos_.campos(regra_.mascaras);
    rodape(true);
    if (!simula_) imp_.Novapagina();
    ++folha_;
    folhas_ = std::max(folhas_, folha_);
    if (!simula_ && ganchos_.cabecalho) ganchos_.cabecalho();
    if (regra_.linhaAutorizacao > 0) imprimeLinha(regra_.linhaAutorizacao, regra_.colunaAutorizacao, regra_.autorizacao);
    linha_ = (regra_.primeiraLinhaSeguinte > 0 ? regra_.primeiraLinhaSeguinte : regra_.primeiraLinha) - 1;
    linhasFolha_ = 0;
    pendente_ = true;
}

void Paginacao::fimDoRegistro(bool seguem) {
    if (regra_.momento != MomentoQuebra::DepoisDoRegistro) return;
    // The record is already printed, so a page filled exactly does not turn: with a capacity of
    // 20, the break needs 21 counted lines.
    const int cap = trazidoNaFolha_ && regra_.capacidadeSeguinte > 0 ? regra_.capacidadeSeguinte : regra_.capacidade;
    if (linhasFolha_ <= cap) return;
    switch (regra_.quebraRegistro) {
        case QuebraRegistro::PlanoRestante:
            // With folhas_ 3, pages 1 and 2 turn and page 3 does not.
            if (folhas_ - folha_ + 1 <= 1) return;
            break;
        // Rows that follow always get a page of their own, past the plan too: a spent plan must not
        // print them over the blocks below.
        case QuebraRegistro::SeguemLinhas:
            if (!seguem) return;
            break;
        case QuebraRegistro::PlanoOuSeguem:
            // A plan of one page does not break. With folhas_ 3, page 3 still turns, and page 4
            // only when rows follow.
            if (folhas_ <= 1 || (!seguem && folha_ > folhas_)) return;
            break;
    }
    ++linha_;
    imprimeTransporte(linha_, false);
    if (!regra_.mascaras.empty() && ganchos_.campos) ganchos_.campos(regra_.mascaras);
    rodape(true);
    imp_.Novapagina();
    ++folha_;
    if (ganchos_.cabecalho) ganchos_.cabecalho();
    if (regra_.linhaAutorizacao > 0) imprimeLinha(regra_.linhaAutorizacao, regra_.colunaAutorizacao, regra_.autorizacao);
    linha_ = regra_.primeiraLinha - 1;
    linhasFolha_ = 0;
    trazidoPendente_ = true;
    trazidoNaFolha_ = false;
}

// The masks and footer belong to the page being left, so they print before the feed and before
// folha_ rises. linha_ and linhasFolha_ are left to the caller.
void Paginacao::viraFolha() {
    if (!regra_.mascaras.empty() && ganchos_.campos) ganchos_.campos(regra_.mascaras);
    rodape(true);
    imp_.Novapagina();
    ++folha_;
    folhas_ = std::max(folhas_, folha_);
    if (ganchos_.cabecalho) ganchos_.cabecalho();
    if (regra_.linhaAutorizacao > 0) imprimeLinha(regra_.linhaAutorizacao, regra_.colunaAutorizacao, regra_.autorizacao);
}

// Entered with linha_ on the line the coming row would have taken, and left with linha_ on its
// line of the new page. With primeiraLinha 30 and no linhaTrazido, the total comes forward on 30
// and the row goes on 31; with nothing brought forward the row takes 30.
void Paginacao::quebra() {
    const QString total = rtl::FormatFloat(regra_.mascaraTransporte, total_);
    imprimeLinha(linha_ + regra_.linhasAntesTransporte, regra_.colunaTransporte, regra_.aTransportar + total);
    viraFolha();
    linha_ = regra_.primeiraLinha - 1;
    const bool traz = regra_.trazido == CondicaoTrazido::Sempre ||
                      (regra_.trazido == CondicaoTrazido::Positivo && total_ > rtl::Decimal(0)) ||
                      (regra_.trazido == CondicaoTrazido::DiferenteDeZero && total_ != rtl::Decimal(0));
    if (traz) {
        linha_ = regra_.linhaTrazido > 0 ? regra_.linhaTrazido : linha_ + 1;
        imprimeTransporte(linha_, true);
        linhasFolha_ = regra_.linhasAposTrazido;
    } else {
        // The coming row is already counted, hence at least 1; without a brought-forward line the
        // count starts one lower.
        linhasFolha_ = std::max(1, regra_.linhasAposTrazido - 1);
    }
    ++linha_;
}

void Paginacao::rodape(bool continua) {
    if (regra_.linhaRodape <= 0) return;
    if (!continua && regra_.rodapeFinalSoComVarias && folhas_ <= 1) return;
    const QString& modelo = continua ? regra_.rodapeContinua : regra_.rodapeFinal;
    if (modelo.isEmpty()) return;
    // Both numbers are padded to two digits: page 3 of 12 fills in 03 and 12.
    imprimeLinha(regra_.linhaRodape, regra_.colunaRodape,
                 QString(modelo).arg(folha_, 2, 10, QLatin1Char('0')).arg(folhas_, 2, 10, QLatin1Char('0')));
}

void Paginacao::termina() { rodape(false); }

// The hook gets false on the page being left and true on the new one. The body's line and count
// are not reset here.
void Paginacao::quebraBlocos() {
    if (ganchos_.transporteBlocos) ganchos_.transporteBlocos(false);
    viraFolha();
    if (ganchos_.transporteBlocos) ganchos_.transporteBlocos(true);
}

}  // namespace printing

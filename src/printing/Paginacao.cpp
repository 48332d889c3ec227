#include "printing/Paginacao.h"

#include <algorithm>

#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Format.h"

namespace printing {

Paginacao::Paginacao(platform::print::DotMatrixPrinter& impressora, const RegraPaginacao& regra, Ganchos ganchos)
    : imp_(impressora), regra_(regra), ganchos_(std::move(ganchos)) {}

void Paginacao::imprimeLinha(int linha, int coluna, const QString& texto) {
    if (!texto.isEmpty()) imp_.Imp(linha, coluna, texto);
}

void Paginacao::inicia(int linhas, int reserva) {
    folha_ = 1;
    folhas_ = 1;
    if (regra_.orcamento == OrcamentoPaginas::TetoPorN && regra_.linhasPorPagina > 0)
        folhas_ = std::max(1, (linhas + regra_.linhasPorPagina - 1) / regra_.linhasPorPagina);
    total_ = rtl::Decimal(0);
    linhasFolha_ = 0;
    trazidoPendente_ = trazidoNaFolha_ = false;
    reserva_ = std::max(0, reserva);
    if (ganchos_.cabecalho) ganchos_.cabecalho();
    if (regra_.linhaAutorizacao > 0) imprimeLinha(regra_.linhaAutorizacao, regra_.colunaAutorizacao, regra_.autorizacao);
    linha_ = regra_.primeiraLinha - 1;
}

int Paginacao::proxima(bool ultima) {
    const int cap = folha_ > 1 && regra_.capacidadeSeguinte > 0 ? regra_.capacidadeSeguinte : regra_.capacidade;
    const bool reserva = ultima && regra_.contagem == ContagemQuebra::LinhasEPedacos;
    if (regra_.momento == MomentoQuebra::DepoisDoRegistro) {
        const bool traz = regra_.trazido == CondicaoTrazido::Sempre ||
                          (regra_.trazido == CondicaoTrazido::Positivo && total_ > rtl::Decimal(0)) ||
                          (regra_.trazido == CondicaoTrazido::DiferenteDeZero && total_ != rtl::Decimal(0));
        if (trazidoPendente_ && traz) {
            // On a line of its own, not counted: the page then holds a line less.
            ++linha_;
            imprimeLinha(linha_, regra_.colunaDe > 0 ? regra_.colunaDe : regra_.colunaTransporte,
                         regra_.deTransporte + rtl::FormatFloat(regra_.mascaraDe.isEmpty() ? regra_.mascaraTransporte : regra_.mascaraDe, total_));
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
        if (linhasFolha_ > cap || (reserva && linhasFolha_ + reserva_ > cap)) quebra();
        return linha_;
    }
    // After a line: a page full (or too full for the last line and its reserve) breaks only when
    // another line comes.
    if (linhasFolha_ > 0 && (linhasFolha_ >= cap || (reserva && linhasFolha_ + 1 + reserva_ > cap))) {
        ++linha_;
        quebra();
        return linha_;
    }
    ++linha_;
    ++linhasFolha_;
    return linha_;
}

void Paginacao::fimDoRegistro() {
    if (regra_.momento != MomentoQuebra::DepoisDoRegistro) return;
    const int cap = trazidoNaFolha_ && regra_.capacidadeSeguinte > 0 ? regra_.capacidadeSeguinte : regra_.capacidade;
    if (linhasFolha_ <= cap || folhas_ - folha_ + 1 <= 1) return;
    ++linha_;
    imprimeLinha(linha_, regra_.colunaTransporte, regra_.aTransportar + rtl::FormatFloat(regra_.mascaraTransporte, total_));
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

void Paginacao::quebra() {
    const QString total = rtl::FormatFloat(regra_.mascaraTransporte, total_);
    imprimeLinha(linha_, regra_.colunaTransporte, regra_.aTransportar + total);
    if (!regra_.mascaras.empty() && ganchos_.campos) ganchos_.campos(regra_.mascaras);
    rodape(true);
    imp_.Novapagina();
    ++folha_;
    folhas_ = std::max(folhas_, folha_);
    if (ganchos_.cabecalho) ganchos_.cabecalho();
    if (regra_.linhaAutorizacao > 0) imprimeLinha(regra_.linhaAutorizacao, regra_.colunaAutorizacao, regra_.autorizacao);
    linha_ = regra_.primeiraLinha - 1;
    const bool traz = regra_.trazido == CondicaoTrazido::Sempre ||
                      (regra_.trazido == CondicaoTrazido::Positivo && total_ > rtl::Decimal(0)) ||
                      (regra_.trazido == CondicaoTrazido::DiferenteDeZero && total_ != rtl::Decimal(0));
    if (traz) {
        ++linha_;
        imprimeLinha(linha_, regra_.colunaTransporte, regra_.deTransporte + total);
        linhasFolha_ = regra_.linhasAposTrazido;
    } else {
        linhasFolha_ = std::max(1, regra_.linhasAposTrazido - 1);
    }
    ++linha_;
}

void Paginacao::rodape(bool continua) {
    if (regra_.linhaRodape <= 0) return;
    const QString& modelo = continua ? regra_.rodapeContinua : regra_.rodapeFinal;
    if (modelo.isEmpty()) return;
    imprimeLinha(regra_.linhaRodape, regra_.colunaRodape,
                 QString(modelo).arg(folha_, 2, 10, QLatin1Char('0')).arg(folhas_, 2, 10, QLatin1Char('0')));
}

void Paginacao::termina() { rodape(false); }

}  // namespace printing

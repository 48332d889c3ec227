#pragma once
// A stand-alone invoice layout as data: the page and the job, the query variants, the fields of
// each block, how the instalments are placed, the product block's pieces and capacity, and the
// additional data block. One engine (MotorNotaAvulsa) runs every layout.
#include <QString>

#include <vector>

#include "platform/print/DotMatrixPrinter.h"
#include "printing/LayoutNotaSaida.h"

namespace printing {

// The note query: every column, or without the time and the substitution figures.
enum class ConsultaAvulsa { Completa, SemHoraSemSubstituicao };
// The instalments: at fixed slots, or flowing from a line, wrapping at a column.
enum class ParcelasAvulsa { Posicoes, Fluindo };

struct LayoutNotaAvulsa {
    QString nome;
    int linhas = 96, colunas = 150;
    platform::print::LinhasPorPolegada lpp = platform::print::LinhasPorPolegada::Oito;
    platform::print::TamanhoFonte pitch = platform::print::TamanhoFonte::S20cpp;
    bool defineGerenciador = false;
    bool gerenciador = true;
    QString etiqueta;  // after the first keyword of every statement
    ConsultaAvulsa consulta = ConsultaAvulsa::Completa;
    bool unidadeDoProduto = true;  // the product's weight unit before the line's

    std::vector<Campo> cabecalho;
    // Instalments: the slots (line, number, due date, value columns), or flowing from line
    // `linhaParcelas` with the wrap at `limiteColunaParcelas`, on lines up to `ultimaLinhaParcelas`.
    ParcelasAvulsa parcelas = ParcelasAvulsa::Posicoes;
    std::vector<PosicaoTitulo> posicoes;
    int linhaParcelas = 18, limiteColunaParcelas = 146, ultimaLinhaParcelas = 21;

    // Product block: a line per item from `primeiraLinha`; the description in pieces of
    // `pedacoDescricao` (at most `pedacosDescricao`) at `colunaDescricao`, accents removed and
    // joined in one line unless `descricaoComoGravada`.
    int primeiraLinha = 22;
    std::vector<Campo> linhaItem;
    int colunaDescricao = 16, pedacoDescricao = 50, pedacosDescricao = 4;
    bool descricaoComoGravada = false;
    // Observation lines: the body text in `pedacosCorpo` pieces of `pedacoCorpo`; each ICMS-group
    // text in `pedacosGrupo` pieces of `pedacoGrupo`, the first at `colunaObservacao`, the others at
    // `colunaGrupoSeguinte`.
    int colunaObservacao = 16, pedacoCorpo = 122, pedacosCorpo = 2;
    int pedacoGrupo = 122, pedacosGrupo = 3, colunaGrupoSeguinte = 11;
    int linhaEmBrancoAbaixoDe = 19;  // a blank line when fewer lines are counted
    int colunaCif = 16;
    int capacidade = 20;

    std::vector<Campo> rodape;  // tax and carrier blocks
    // Additional data: the producer line from `linhaProdutor` (0: none) in `pedacosProdutor`
    // pieces, then the additional observations in `pedacosAdicionais` pieces, both of
    // `pedacoAdicionais` at `colunaAdicionais`; without a producer line they start there too.
    int linhaProdutor = 55, colunaAdicionais = 5, pedacoAdicionais = 48, pedacosProdutor = 3, pedacosAdicionais = 6;
    std::vector<Produtor> produtores;  // defaults of the settings ImpressaoNotaAvulsa/<nome>/Produtor<empresa>
    // The ICMS summary rows below `linhaResumo` (0: none), and the classifications on
    // `linhaClassificacoes` and the next line, at these columns (0: none).
    int linhaResumo = 54;
    std::vector<Campo> resumo;
    int linhaClassificacoes = 62;
    std::vector<int> colunasClassificacao;
    std::vector<Campo> canhoto;
    // The delivery copy: its header, and a line per item from `linhaCopia` (0: none).
    std::vector<Campo> cabecalhoCopia;
    int linhaCopia = 72;
    std::vector<Campo> copia;
    bool gravaNumero = false;  // the closing also stores the printed number
};

// The reference layout with its differences; an id that matches no field raises. Block ids:
// "cabecalho", "item", "rodape", "resumo", "canhoto", "cabecalho_copia", "copia".
LayoutNotaAvulsa DerivaAvulsa(const LayoutNotaAvulsa& referencia, const QString& nome,
                              const std::vector<Diferenca>& diferencas);

const LayoutNotaAvulsa& LayoutAvulsaDrelvan();
const LayoutNotaAvulsa& LayoutAvulsaMeskor();
const LayoutNotaAvulsa& LayoutAvulsaQuelmar();

}  // namespace printing

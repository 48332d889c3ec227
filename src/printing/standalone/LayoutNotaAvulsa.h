#pragma once
// A stand-alone invoice layout as data: the page and the job, the query variants, the fields of
// each block, how the instalments are placed, the product block's pieces and capacity, and the
// additional data block. One engine (MotorNotaAvulsa) runs every layout.
#include <QString>

#include <vector>

#include "platform/print/DotMatrixPrinter.h"
#include "printing/LayoutNotaSaida.h"
#include "printing/Paginacao.h"

namespace printing {

// The note query: every column, or without the time and the substitution figures (and with the
// carrier's person type, or with the entity's name and the rural property's name and district).
// (SemEmpresa: without the company's columns, with the order category's public-body sale;
// ComFrete: every column with the freight's ICMS rate and the order.)
// Propriedade: addressed to the stand-alone screen's rural property, else to the customer.
// Cliente: the customer's own address and registrations, whatever the stand-alone screen holds.
enum class ConsultaAvulsa { Completa, SemHoraSemSubstituicao, SemHoraComTipoTransportadora, SemHoraComEntidade, SemEmpresa, ComFrete, Propriedade, Cliente };
// The instalments: at fixed slots, or flowing from a line, wrapping at a column, or one a line;
// or each slot's number on its line, due date two and value three below, right-aligned in 20.
// Primeira: only the earliest, as one line of text.
enum class ParcelasAvulsa { Posicoes, Fluindo, Linhas, Empilhadas, Primeira };
// Where the additional observations start: below the producer line, on a line of their own, or
// on the line below the tax rows.
// AposResumoFixa: on `linhaAdicionais` after tax rows, on the tax block's line without.
// AbaixoDoResumo: on the line below the tax rows, on the tax block's line without.
enum class InicioAdicionais { AposProdutor, Fixa, AposResumo, AposResumoFixa, AbaixoDoResumo };
// The number a note prints and is closed with: its stored one, or, while "controla_formulario" is
// 0, the company's next form number for a note not yet printed (FormularioSalto: never one whose
// last six digits are zeros), drawn under the company's form lock inside the run's transaction.
// FormularioControlado: the next form number while "controla_formulario" is not 0, the note
// closed with series 'U'.
enum class NumeroAvulsa { Gravado, Formulario, FormularioSalto, FormularioControlado };

struct LayoutNotaAvulsa;

// The notes of company `empresa` print on another layout, in a job of its own.
struct DespachoAvulsa {
    int empresa;
    const LayoutNotaAvulsa& (*layout)();
};

struct LayoutNotaAvulsa {
    QString nome;
    int linhas = 96, colunas = 150;
    platform::print::LinhasPorPolegada lpp = platform::print::LinhasPorPolegada::Oito;
    bool defineLpp = true;  // else the lines per inch stay as the host's printer has them
    platform::print::TamanhoFonte pitch = platform::print::TamanhoFonte::S20cpp;
    bool defineGerenciador = false;
    bool gerenciador = true;
    bool setup = true;  // Setup after Abrir (its answer is not looked at)
    bool previa = false;  // the job in the preview, whatever the host's printer says
    QString etiqueta;  // after the first keyword of every statement
    bool etiquetaSoConsultas = false;  // not on the dispatch query and the closing
    ConsultaAvulsa consulta = ConsultaAvulsa::Completa;
    bool unidadeDoProduto = true;  // the product's weight unit before the line's
    // The selection's notes of these companies go to their layouts; the others print here.
    std::vector<DespachoAvulsa> despacho;
    // The stand-alone screen's print dialog once the notes are read, before the page set-up: one
    // for the call, its dispatched runs included; not confirmed, nothing is printed or written.
    bool dialogoImpressao = false;
    bool dialogoAntesDasNotas = false;  // the dialog before the notes are read
    NumeroAvulsa numero = NumeroAvulsa::Gravado;

    std::vector<Campo> cabecalho;
    // Instalments: the slots (line, number, due date, value columns), or flowing from line
    // `linhaParcelas` with the wrap at `limiteColunaParcelas`, on lines up to `ultimaLinhaParcelas`.
    ParcelasAvulsa parcelas = ParcelasAvulsa::Posicoes;
    std::vector<PosicaoTitulo> posicoes;
    int linhaParcelas = 18, limiteColunaParcelas = 146, ultimaLinhaParcelas = 21;
    int larguraValorParcela = 10;  // Posicoes and Linhas: the value right-aligned in it
    bool recusaParcelasExcedentes = false;  // Posicoes: a note with more titles than slots is refused
    // Linhas: from `linhaParcelas`, one a line at the columns of `colunasParcela` (its line
    // unused), at most `maximoParcelas`; with `parcelasAposExtenso` the first shares the amount in
    // words' last line (`linhaExtenso` when it printed none).
    PosicaoTitulo colunasParcela{0, 0, 0, 0};
    int maximoParcelas = 0;
    bool parcelasAposExtenso = false;
    // The amount in words, upper case and without accents, `pedacoExtenso` a line from
    // `linhaExtenso` (0: none), at most `pedacosExtenso` lines (0: all).
    int linhaExtenso = 0, colunaExtenso = 0, pedacoExtenso = 80, pedacosExtenso = 0;

    // Product block: a line per item from `primeiraLinha`; the description in pieces of
    // `pedacoDescricao` (at most `pedacosDescricao`, 0: all) at `colunaDescricao`, accents removed
    // and joined in one line unless `descricaoComoGravada`.
    int primeiraLinha = 22;
    std::vector<Campo> linhaItem;
    int colunaDescricao = 16, pedacoDescricao = 50, pedacosDescricao = 4;
    bool descricaoComoGravada = false;
    unsigned fonteDescricao = 0;
    // With `linhaDeProduto` only an item with a quantity, of kind 'P' and a description of at most
    // `limiteProduto` characters prints `linhaItem` and is carried; any other prints
    // `linhaItemOutra`, its description in at most `pedacosOutra` pieces of `pedacoOutra`.
    bool linhaDeProduto = false;
    std::vector<Campo> linhaItemOutra;
    int limiteProduto = 200, pedacoOutra = 140, pedacosOutra = 10;
    // Observation lines: the body text in `pedacosCorpo` pieces of `pedacoCorpo` at `colunaCorpo`
    // (0: `colunaObservacao`); each ICMS-group text in `pedacosGrupo` pieces of `pedacoGrupo`, the
    // first at `colunaObservacao`, the others at `colunaGrupoSeguinte`.
    int colunaObservacao = 16, pedacoCorpo = 122, pedacosCorpo = 2, colunaCorpo = 0;
    int pedacoGrupo = 122, pedacosGrupo = 3, colunaGrupoSeguinte = 11;
    // Or, without `observacoesNoCorpo`, outside the body: the body text's pieces on `linhaCorpo` and
    // the next lines, the ICMS-group texts in pieces of `pedacosGrupoFixos` one a line from
    // `linhaGrupos` down to `ultimaLinhaGrupos` (a note that needs more is refused).
    bool observacoesNoCorpo = true;
    bool observacoesGrupo = true;  // the ICMS-group texts at all
    // The ICMS-group texts as rows after the items, each below a blank line, in the pieces of
    // `pedacosObservacaoItem` at `colunaObservacao` in `fonteObservacaoItem`.
    bool observacoesEntreItens = false;
    bool itensPorProduto = false;  // those rows by product code, with the fiscal classification's code
    std::vector<int> pedacosObservacaoItem;
    unsigned fonteObservacaoItem = 0;
    int linhaCorpo = 0, linhaGrupos = 0, ultimaLinhaGrupos = 0;
    std::vector<int> pedacosGrupoFixos;
    // The body text as written: in `pedacosCorpo` pieces of `pedacoCorpo`, each a body line per
    // carriage return (line feeds dropped), at `colunaCorpo`, after the items.
    bool corpoEmLinhas = false;
    // When the items end above line `gruposAbaixoDe` the texts start one line below the next
    // item line, down to `ultimaLinhaGrupos`; else on `linhaGrupos`, down to `ultimaLinhaGruposFixa`
    // (0: never after the items).
    int gruposAbaixoDe = 0, ultimaLinhaGruposFixa = 0;
    // Texts of a group item under the decree 49.113 regime only for customers under it.
    bool regimeDecreto49113 = false;
    int linhaEmBrancoAbaixoDe = 19;  // a blank line when fewer lines are counted (0: never)
    int colunaCif = 16;
    bool linhaCif = true;  // the CIF freight line, a body line
    int capacidade = 20;
    // Carried pages instead of the one page: the body by `paginas` over as many sheets as it needs,
    // the header on every one, the asterisk boxes (`paginas.mascaras`) on all but the last; the
    // blocks below the body on the last.
    bool continua = false;
    RegraPaginacao paginas;

    // Products and services in blocks of their own, each carried over the sheets by the form's own
    // rule (MotorNotaAvulsaBlocos.cpp); `capacidade` then counts the observation lines. The service
    // row's fields, the service totals (from their row), the boxes masked besides `paginas.mascaras`
    // when the note has services, and the header of a continued sheet.
    bool blocosServico = false;
    std::vector<Campo> linhaServico, totaisServico, mascarasServico, cabecalhoSeguinte;

    std::vector<Campo> rodape;  // tax and carrier blocks
    // Additional data: the producer line from `linhaProdutor` (0: none) in `pedacosProdutor`
    // pieces, then the additional observations in `pedacosAdicionais` pieces, both of
    // `pedacoAdicionais` at `colunaAdicionais`; without a producer line they start there too.
    int linhaProdutor = 55, colunaAdicionais = 5, pedacoAdicionais = 48, pedacosProdutor = 3, pedacosAdicionais = 6;
    std::vector<Produtor> produtores;  // defaults of the settings ImpressaoNotaAvulsa/<nome>/Produtor<empresa>
    // The producer line's own column and piece (0: the additional observations'); companies without it.
    int colunaProdutor = 0, pedacoProdutor = 0;
    std::vector<int> semProdutor;
    bool produtorSempre = false;  // the producer line on every note, SIF or not, as joined
    InicioAdicionais inicioAdicionais = InicioAdicionais::AposProdutor;
    int linhaAdicionais = 0;
    bool adicionaisSemAcentos = false;
    unsigned fonteAdicionais = 0;
    int limiteLinhaAdicionais = 0;  // the pieces after the fourth only above this line (0: any)
    int ultimaLinhaAdicionais = 0;  // a note whose pieces need a line below it is refused (0: any)
    // The due dates after "Data Vencimento: " on `linhaVencimentos` (0: none), cut to `pedacoVencimentos`.
    int linhaVencimentos = 0, colunaVencimentos = 0, pedacoVencimentos = 60;
    // The ICMS summary rows below `linhaResumo` (0: none), at most `linhasResumo` (0: any; a note
    // with more is refused before its sheet), and the classifications from `linhaClassificacoes`
    // at these columns (none without), on `linhasClassificacoes` lines: the rest dropped, or with
    // `recusaClassificacoes` the note refused before its sheet.
    int linhaResumo = 54, linhasResumo = 0;
    std::vector<Campo> resumo;
    QString tituloResumo;  // on `linhaResumo` at `colunaTituloResumo` when there are rows
    int colunaTituloResumo = 0;
    int linhaClassificacoes = 62, linhasClassificacoes = 2;
    bool recusaClassificacoes = false;
    bool classificacaoSemCadastro = false;  // a line whose product has none shows "-"
    std::vector<int> colunasClassificacao;
    std::vector<Campo> canhoto;
    // The delivery copy: its header, and a line per item from `linhaCopia` (0: none).
    std::vector<Campo> cabecalhoCopia;
    int linhaCopia = 72;
    std::vector<Campo> copia;
    bool gravaNumero = false;  // the closing also stores the printed number

    // The company's print parameters (VELMO_VEN.PARAMETROS, read once per company in a run; none
    // read as 0) behind the conditions "imprime_tipo_nota", "ipi_nota" and "sem_ipi_nota".
    bool parametrosEmpresa = false;
    // A company that prints the freight under a base percentage gets the transport-service
    // statement on `linhaResumo` and the four lines below instead of the ICMS rows; the firm that
    // answers for the freight ICMS is the setting ImpressaoNotaAvulsa/<nome>/ResponsavelIcms.
    bool servicoTransporte = false;
    QString responsavelIcms;
    bool tituloResumoSempre = false;  // the ICMS rows' heading also without rows
    // The rows a note with additional observations may have (0: any; more refuse the note).
    int linhasResumoComAdicionais = 0;
    // After the additional observations (their first line at least), a line each at
    // `colunaFinal`: company 6's summed ICMS base, then `textoFinal`.
    bool baseIcmsEmpresa6 = false;
    QString textoFinal;
    int colunaFinal = 10;
    // Right-aligned figures start where their text does: their leading blanks would wipe the
    // digits of the cell before them on the same line.
    bool alinhadosSemBrancos = false;
    // The fiscal checkpoint code: the setting of this outgoing form (ImpressaoNotaSaida/<nome>/PostoFiscal).
    const LayoutNotaSaida& (*postoFiscal)() = nullptr;
};

// The reference layout with its differences; an id that matches no field raises. Block ids:
// "cabecalho", "item", "rodape", "resumo", "canhoto", "cabecalho_copia", "copia".
namespace leiautesavulsa {
// The header at the cells of the outgoing form printed on the same stationery (the stub number
// where it has one, the time where the form prints it).
std::vector<Campo> cabecalhoDromesk(const LayoutNotaSaida& s, bool numeroNoCanhoto, bool hora = true);
// The field at the cell its id has in a block of an outgoing form on the same stationery.
Campo naCelula(const LayoutNotaSaida& saida, const char* bloco, const char* id, Campo c);
}  // namespace leiautesavulsa

LayoutNotaAvulsa DerivaAvulsa(const LayoutNotaAvulsa& referencia, const QString& nome,
                              const std::vector<Diferenca>& diferencas);

namespace leiautesavulsa {
// Field builders the layout files share: on the current line, and from a note column.
Campo Corrente(const char* id, int coluna);
Campo N(const char* id, int linha, int coluna, const char* coluna_);
Diferenca Pos(const char* bloco, const char* id, int linha, int coluna);
// The Palvint firm's forms: the totals on `linha` and two below, the carrier block on the three
// lines two apart from `linha` + 5, and the carry of a continued sheet with those boxes struck out.
std::vector<Campo> RodapePalvint(int linha);
void TransportePalvint(RegraPaginacao& p, int linha);
// The numbered 66-line forms after the print dialog (Haldrune, Nurvesta): the page in 12 cpi at
// the host's lines per inch, the next form number closed on the note, the items from
// `primeiraLinha`, `capacidade` a sheet carried (one less after the brought-forward line), their
// descriptions in five pieces of 40 at 7; the body observation in four pieces of 90 at 7 from
// `linhaCorpo`; the additional observations in four of 42 from `linhaAdicionais`. No ICMS-group
// texts, CIF line, producer line, tax rows, classifications or delivery copy.
LayoutNotaAvulsa FormularioNumerado(const char* nome, int colunas, NumeroAvulsa numero, int primeiraLinha, int capacidade,
                                    int linhaCorpo, int linhaAdicionais);
// The totals of the 100-line forms: the tax figures on `linha`, freight to the note's total on
// `linhaSeguinte`, at the same columns.
std::vector<Campo> TotaisCem(int linha, int linhaSeguinte);
// Their additional data: the observations 70 a line, six at most, from `adicionais` at 12; the tax
// rows below their heading on `resumo` at `colunaTitulo`, the code right-aligned in `larguraCfop`;
// the classifications four a line on `classificacoes` and the line below.
void AdicionaisCem(LayoutNotaAvulsa& l, int adicionais, int resumo, int colunaTitulo, const int (&colunas)[5], int larguraCfop,
                   int classificacoes);
}  // namespace leiautesavulsa

const LayoutNotaAvulsa& LayoutAvulsaDrelvan();
const LayoutNotaAvulsa& LayoutAvulsaMeskor();
const LayoutNotaAvulsa& LayoutAvulsaQuelmar();
// The Dromesk firm's own forms; companies 4 and 5 on their plants' forms. The one page of at most
// 20 body lines, and the continuous forms (Continuo the reference of Fostrel and Poltrava).
// Their cells are the firm's outgoing forms' on the same stationery wherever they agree.
const LayoutNotaAvulsa& LayoutNotaAvulsaDromesk();
const LayoutNotaAvulsa& LayoutNotaAvulsaDromeskContinuo();
const LayoutNotaAvulsa& LayoutNotaAvulsaDromeskFostrel();
const LayoutNotaAvulsa& LayoutNotaAvulsaDromeskPoltrava();
// Palvint's 66-line form after the print dialog, company 6 on Palvint Quimica's; 12 and 13 item
// lines a sheet, carried.
const LayoutNotaAvulsa& LayoutNotaAvulsaPalvint();
const LayoutNotaAvulsa& LayoutNotaAvulsaPalvintQuimica();
// PalvintCP's 66-line form after the print dialog: 10 item lines a sheet, carried.
const LayoutNotaAvulsa& LayoutNotaAvulsaPalvintCP();
// Mirvosa's 66-line form after the print dialog: 17 product lines a sheet, carried.
const LayoutNotaAvulsa& LayoutNotaAvulsaMirvosa();
// The numbered forms after the print dialog: Haldrune's (14 item lines a sheet), Nurvesta's (14)
// and Nurvesta Norte's (11), carried.
const LayoutNotaAvulsa& LayoutNotaAvulsaHaldrune();
const LayoutNotaAvulsa& LayoutNotaAvulsaNurvesta();
const LayoutNotaAvulsa& LayoutNotaAvulsaNurvestaNorte();
// Yorvel's 100-line form after the print dialog, in the preview: products and services in blocks
// of their own, each carried.
const LayoutNotaAvulsa& LayoutNotaAvulsaYorvel();
// The one-page forms of Gantrelo (the reference), Pelvorn and Fimbrel: at most 20 body lines,
// company 3's notes on Yorvel's form.
const LayoutNotaAvulsa& LayoutNotaAvulsaGantrelo();
const LayoutNotaAvulsa& LayoutNotaAvulsaPelvorn();
const LayoutNotaAvulsa& LayoutNotaAvulsaFimbrel();
// Weskal's 72-line form after the print dialog, in the preview: 14 item lines a sheet carried (13
// after the brought-forward line), the next form number closed on the note.
const LayoutNotaAvulsa& LayoutNotaAvulsaWeskal();
// Gelmaro's 66-line form: the customer's own address, the instalments two a line, 14 body lines a
// sheet carried (13 after the brought-forward line) with the ICMS-group texts after the items.
const LayoutNotaAvulsa& LayoutNotaAvulsaGelmaro();
// Sorvents Tulvesa's 88-line form: the amount in words, seven instalments, 32 product lines on the
// first sheet and 31 on every further one.
const LayoutNotaAvulsa& LayoutNotaAvulsaSorventsTulvesa();
// Dastrova's 68-line forms: the stand-alone screen's rural property as the recipient, the company's
// next form number, 14 rows a sheet (13 after the brought-forward line) with the ICMS-group texts
// among them; Novo adds the IPI columns.
const LayoutNotaAvulsa& LayoutNotaAvulsaDastrova();
const LayoutNotaAvulsa& LayoutNotaAvulsaDastrovaNovo();

}  // namespace printing

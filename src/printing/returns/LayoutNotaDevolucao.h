#pragma once
// A return-note layout as data: the page and the job, the gate, the company dispatch, the query
// variants, the observation source, the paging model, the number and closing rules, the statement
// tag and the fields of each block. One engine (MotorNotaDevolucao) runs every layout.
#include <QString>

#include <vector>

#include "platform/print/DotMatrixPrinter.h"
#include "printing/CamposImpressao.h"
#include "printing/LayoutNotaSaida.h"
#include "printing/Paginacao.h"

namespace printing {

// Setup after Abrir: not called, its answer ignored, or a cancel ends the run unprinted.
enum class RegraSetup { NaoChama, RespostaIgnorada, FalsoAborta };
// Nothing before the run, or the host return screen's print dialog (not confirmed: nothing
// is printed or written).
enum class PortaoDevolucao { Nenhum, DialogoImpressao };
// The return query: every column, without the substitution figures, or also without the time.
// The last but one also reads the carrier's person type (TIPO_PESSOA_TRANSP). Ostravel's: in
// entry-note order, the client's address as stored, the note type, the references, volumes and
// rural property of the sale notes referred to. Dastrova's: in entry-note order, the recipient column
// by column from the entry note's own rural property, else the customer's, no volumes. Gelmaroe's: in
// entry-note order, the customer's name and document as stored, the volumes of the sale notes.
enum class ConsultaDevolucao {
    Completa, SemSubstituicao, SemHoraSemSubstituicao, SemHoraComTipoTransportadora, Ostravel, Dastrova, Gelmaroe
};
// The recipient's address: the owner's rural property when it names one, else the customer's; or
// the rural property of each return's first sale note (Ostravel's query), else the customer's.
enum class EnderecoDevolucao { PropriedadeDoDono, Cliente, PropriedadeDaVenda };
// One page per return, its printed lines counted against `capacidade` before it is drawn; or as
// many pages as its rows need, by the layout's paging rule (`paginas`); or one page whose item
// area holds `capacidade` rows and whose breakdown holds `limiteResumo`, the return's own
// observation on `linhaObservacao` (a return over either is refused before it is numbered).
// Or (Orcamento) pages by the layout's paging rule after each row with its further lines: a product
// row's observation in `fonteTextoLinhas` at `colunaObservacaoProduto` on the lines below it (whole up
// to 55 characters, else 1-55 and 56-155), an observation row's text one line below its own at
// `colunaTextoLinhas` the same way; the plan counts a row 1, and 1 or 2 more for a product observation
// of up to 30 characters or longer.
// Or (LinhasOrcadas) pages by the layout's paging rule after each product row with its observation
// (OBSERVACAO in one line, its first `pedacoObservacaoItem` characters at `colunaObservacaoItem` on
// the line below); the plan counts a row 1 and its observation 1.
enum class PaginacaoDevolucao { PaginaUnica, Paginas, PaginaFixa, Orcamento, LinhasOrcadas };
// The number printed: the one recorded on the return, else the entry note's; or, when the
// configuration's "controla_formulario" is 0 and the return is to be closed, the company's next
// form number, drawn under its form lock inside the run's transaction; or, with the switch at 0
// and the return not printed, the next number of the company's notes of species "NF" in the
// series `serieNumero`, drawn under that scope's numbering lock (and stored on the entry note).
// Or (FormularioLotes), with "controla_formulario" 0: a printed return its recorded number, a return of
// note type "T" its entry note's number (closed without the sequence), a return whose entry note is
// printed or cancelled the recorded number and nothing written, any other the company's next form
// number (a number ending in six zeros skipped) and the engine's closing; with it on, the entry
// note's number and the return closed without the sequence. Each closing stamps the return's lots.
// Or (FormularioSalto), whatever the switch: a return to be closed the company's next form number
// (a number ending in six zeros skipped), any other its recorded number, else its entry note's.
enum class NumeroDevolucao { Registrado, Formulario, Serie, FormularioLotes, FormularioSalto };
// A return is closed when neither it nor its entry note is printed or cancelled; or when its
// entry note is not (a printed return is then closed again at every reprint).
enum class FechamentoDevolucao { DevolucaoENota, SoNota };
// When the company lookup fails: the error passes on; the warning box and nothing printed; or the
// warning box and the layout's own form prints every return.
enum class FalhaDespacho { Propaga, Avisa, AvisaEImprime };
// The item rows: products by code and the discounts last; or by description, discounts among the
// products, each row with the count of all (QTD_ITENS).
// Or by code with the referenced sale notes' body observation in rows of 130 characters (three at
// most a note) among the discounts; the last also with the IPI of each product row.
// Or (Lotes) products through their material's unit product with their lots, the tax-group
// observations, and the references row.
// Or (CfopReverso) products by code through their order item, each with the reverse CFOP of its
// tax group, then the discounts and the SUFRAMA rows: a row without code is never a text row, and
// its value (a discount) comes off the running total.
// Or (ProdutosComIpi) the product rows by item, each worth its quantity times its unit value, with the
// sale line's IPI; or (ProdutosPorCodigo) the product rows by code, worth the same, with the tax
// group's observation.
enum class ItensDevolucao {
    PorCodigo, PorDescricaoContados, SoProdutos, ComObservacoesCorpo, ComObservacoesCorpoIpi, Lotes, CfopReverso, ProdutosComIpi,
    ProdutosPorCodigo
};

struct LayoutNotaDevolucao;

// Returns of company `empresa` print on another layout of the same call.
struct DespachoDevolucao {
    int empresa;
    const LayoutNotaDevolucao& (*layout)();
};

struct LayoutNotaDevolucao {
    QString nome;
    // The page.
    int linhas = 96, colunas = 150;
    platform::print::LinhasPorPolegada lpp = platform::print::LinhasPorPolegada::Oito;
    platform::print::TamanhoFonte pitch = platform::print::TamanhoFonte::S20cpp;
    bool previa = false;         // the preview option
    bool defineGerenciador = false;
    bool gerenciador = true;     // the spooler
    RegraSetup setup = RegraSetup::RespostaIgnorada;
    PortaoDevolucao portao = PortaoDevolucao::Nenhum;
    // Dispatch: the company of each return picks its layout; with `outros` the layout prints
    // nothing itself and every other company goes there.
    std::vector<DespachoDevolucao> despacho;
    const LayoutNotaDevolucao& (*outros)() = nullptr;
    FalhaDespacho falhaDespacho = FalhaDespacho::Propaga;
    ConsultaDevolucao consulta = ConsultaDevolucao::Completa;
    EnderecoDevolucao endereco = EnderecoDevolucao::PropriedadeDoDono;
    // The entry note's observations joined in one line, in pieces of `pedacoObservacao` at
    // `colunaObservacao`, from two lines below the last row.
    int pedacoObservacao = 122;
    int colunaObservacao = 16;
    bool observacoesNota = true;  // paged: the pieces follow the last row
    // The column observation rows print at (accents removed, a line per carriage return).
    int colunaTextoLinhas = 16;
    ItensDevolucao itens = ItensDevolucao::PorCodigo;
    PaginacaoDevolucao paginacao = PaginacaoDevolucao::PaginaUnica;
    int primeiraLinha = 22;  // F: the product block's first line
    int capacidade = 20;     // printed lines a page holds
    // Paged: the rule; its first line and capacity are the layout's. The header block prints on
    // every page; the entry note's observations follow the last row, one piece a line.
    RegraPaginacao paginas;
    NumeroDevolucao numero = NumeroDevolucao::Registrado;
    QString serieNumero;
    FechamentoDevolucao fechamento = FechamentoDevolucao::DevolucaoENota;
    // A comment put after the first keyword of every statement the layout sends (the rural
    // property's too, unless `etiquetaPropriedade` is off).
    QString etiqueta;
    bool etiquetaPropriedade = true;
    bool etiquetaFechamento = true;

    // Fixed blocks: the identification and recipient blocks, the tax, carrier and stub fields.
    std::vector<Campo> cabecalho;
    std::vector<Campo> rodape;
    // The product block's rows on F + i: a product row, a discount row.
    std::vector<Campo> linhaProduto;
    std::vector<Campo> linhaDesconto;
    // The referenced sale notes: the heading on `linhaReferencias`, a note a line below it down
    // to `ultimaLinhaReferencias`; none when `linhaReferencias` is 0.
    int linhaReferencias = 55, ultimaLinhaReferencias = 60, colunaReferencias = 5;
    QString tituloReferencias = QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:");
    // The observations of the tax groups of the first row's sale note, while BASE_ICMS differs from
    // TOTAL_PRODUTOS: from two lines below the last note referred to, each in three pieces of 70 in
    // comp17 at column 2. A return whose lines would pass `ultimaLinhaObservacoes` is refused.
    bool observacoesGrupo = false;
    int ultimaLinhaObservacoes = 68;
    QString textoReferencia = QStringLiteral("NOTA FISCAL Nro. ");
    QString textoEmissao = QStringLiteral(" EMITIDA EM: ");
    // The return's own observation in one line (PaginaFixa): up to 120 characters whole on
    // `linhaObservacao`, a longer one as characters 1-150 there and 151-450 on the next line.
    int linhaObservacao = 0;
    // Paged: the return's own observation in one line, on the last page, `pedacoDevolucao`
    // characters a line from `linhaObservacaoDevolucao` (0: none), at most `linhasDevolucao` lines.
    int linhaObservacaoDevolucao = 0, colunaObservacaoDevolucao = 1, pedacoDevolucao = 152, linhasDevolucao = 3;
    // The entry note's ICMS breakdown: the heading on `linhaResumo` (0: none), a row a line below.
    int linhaResumo = 0, colunaResumo = 0, limiteResumo = 0;
    QString tituloResumo = QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    std::vector<Campo> linhaResumoCampos;
    // Orcamento: the product observation's column and the observation pieces' font.
    int colunaObservacaoProduto = 8;
    unsigned fonteTextoLinhas = 0;
    // LinhasOrcadas: where a product row's observation prints.
    int colunaObservacaoItem = 33, pedacoObservacaoItem = 80;
    // The plant's fiscal checkpoint code (value "posto_fiscal"): the setting of the outgoing layout
    // `leiautePostoFiscal` (ImpressaoNotaSaida/<leiaute>/PostoFiscal), so one value serves the plant.
    QString leiautePostoFiscal, postoFiscal;
    // The plant's data a form prints (values "registro_planta" and "declaracao_embalagem"): defaults
    // of the settings ImpressaoNotaDevolucao/<nome>/Registro and PontoDevolucao.
    QString registroPlanta, pontoDevolucao;
    // The delivery copy: product rows again from `linhaCopia` (0: none), a line per item row.
    int linhaCopia = 0;
    std::vector<Campo> copia;
};

// The reference layout with its differences; an id that matches no field raises. Block ids:
// "cabecalho", "rodape", "produto", "desconto", "copia".
LayoutNotaDevolucao DerivaDevolucao(const LayoutNotaDevolucao& referencia, const QString& nome,
                                    const std::vector<Diferenca>& diferencas);

const LayoutNotaDevolucao& LayoutDevolucaoDrelvan();
const LayoutNotaDevolucao& LayoutDevolucaoMeskor();
// The firm's form: companies 4 and 5 on their plants' forms, any other (0 included) on its own.
const LayoutNotaDevolucao& LayoutDevolucaoDromesk();
// The one-page forms of Quelmar (13 lines, no quantity, no list of the notes referred to), and of
// Gantrelo and Pelvorn (20 lines; six and eleven notes referred to).
const LayoutNotaDevolucao& LayoutDevolucaoQuelmar();
const LayoutNotaDevolucao& LayoutDevolucaoGantrelo();
const LayoutNotaDevolucao& LayoutDevolucaoPelvorn();
// The continuous forms' entry: company 4 on Drelvan, any other on Meskor; it prints nothing itself.
const LayoutNotaDevolucao& LayoutDevolucaoDromeskContinuo();
// The 88 x 165 continuous forms of Fostrel (24 rows a page) and Poltrava (25): a return over as
// many pages as its rows need; companies 4 and 5 on their plants' forms.
const LayoutNotaDevolucao& LayoutDevolucaoFostrel();
const LayoutNotaDevolucao& LayoutDevolucaoPoltrava();
// The numbered one-page forms after the print dialog: Nurvesta Norte (14 rows, 8 breakdown rows)
// and Weskal (13 and 10, in the preview).
const LayoutNotaDevolucao& LayoutDevolucaoNurvestaNorte();
const LayoutNotaDevolucao& LayoutDevolucaoWeskal();
// The Palvint plants' 66-line forms after the print dialog, 14 rows a page until the first
// brought-forward line and 13 from it: Palvint (its company 6 on Quimica's form), Quimica (with
// the IPI) and CP (166 columns, numbered in series "6").
const LayoutNotaDevolucao& LayoutDevolucaoPalvint();
const LayoutNotaDevolucao& LayoutDevolucaoPalvintQuimica();
const LayoutNotaDevolucao& LayoutDevolucaoPalvintCP();
// Brinmora's 72 x 83 form after the print dialog (11 rows a sheet, the tax groups' observations) and
// Caltrevo's 96 x 175 in the preview (15 rows a page): each item under its reverse CFOP.
const LayoutNotaDevolucao& LayoutDevolucaoBrinmora();
const LayoutNotaDevolucao& LayoutDevolucaoCaltrevo();
// Mirvosa's 66-line form after the print dialog: 17 rows on the first sheet, 16 on the next ones
// once a brought-forward line printed, the stub on every sheet.
const LayoutNotaDevolucao& LayoutDevolucaoMirvosa();
// Ostravel's form: 66 x 140 after the set-up, each return numbered from the form numbering, its rows
// with their lots, tax-group observations and the notes referred to over budgeted pages, the
// packaging declaration; the returned lots' stock movements stamped with the number.
const LayoutNotaDevolucao& LayoutDevolucaoOstravel();
// The Dastrova plant's narrow forms (68 x 137 at 17 cpi), each return numbered from the form
// numbering, its rows over pages planned at twenty lines; the later form adds the IPI columns.
const LayoutNotaDevolucao& LayoutDevolucaoDastrova();
const LayoutNotaDevolucao& LayoutDevolucaoDastrovaNovo();
// Gelmaroe's 66 x 140 form at 12 cpi: the entry note's number, the rows by code over pages of
// eighteen lines, the volumes of the sale notes referred to.
const LayoutNotaDevolucao& LayoutDevolucaoGelmaroe();

}  // namespace printing

#pragma once
// An outgoing-invoice layout as data: the printer and page, the job and its dialog, the
// numbering and marking rule, the item source and body, and the fields of each block with their
// positions, font options, sources and formats. The engine (MotorNotaSaida) runs any layout;
// only the pagination strategies and the named blocks are code.
#include <QString>
#include <QStringList>

#include <vector>

#include "platform/print/DotMatrixPrinter.h"

namespace printing {

// The printer component of the invoiced-notes screen a layout prints on.
enum class Componente { RDprint, RDprint1, RDprint2, RDprint3, RDprint4 };
enum class EscopoTrabalho { Execucao, PorNota };
// PrintDialog1 not confirmed prints nothing; SetupPara stops the run on a cancel, Setup does not.
enum class DialogoAbertura { Nenhum, PrintDialog1, Setup, SetupPara };
// NotaC: not while previewing, not for a note already printed; Nota: every printed note;
// SituacaoSerie: every printed note gets state "I" and its series, its number untouched;
// NotaNova: every note not yet printed (a note already "I" prints its stored number, unmarked).
// SerieParametros: the company's sales-parameter series is read before the note's job opens (none:
// the note is refused with a message); every printed note gets state "I" and that series.
// SerieControlada: a note not yet printed gets state "I" and the company's series when the company
// numbers its notes (CONTROLA_NUMERACAO_NOTA), else series "1"; its number untouched.
// SituacaoFormulario: the form number is the note's stored number when the screen's form control is
// off, else the screen's running number; every printed note gets state "I" (with form control also
// series "U", and the running number moves on by one, and by one more when the configuration's
// form control, read again, is on); a note shown in the preview is not marked and moves nothing.
// NotaNovaFormulario: without the screen's form control a note not yet printed takes the next form
// number under the form lock and the screen's update marks it, a note already printed keeps its
// number; with it, the screen's running number and the marks and steps of SituacaoFormulario; a
// note shown in the preview is not marked and moves nothing.
enum class Marcacao { NotaC, Nota, SituacaoSerie, NotaNova, SerieParametros, SerieControlada, SituacaoFormulario,
                      NotaNovaFormulario };
// Item source: the screen's item query (the method-C template under "METODO_E"), or the
// template of item, discount and body-text rows, or the screen's item, discount and tax-group
// rows of Q_Item_Nota_Dastrova.
// The Brinmora template (kinds 1 to 11) and the general one (kinds 1 to 12) are the screen's texts.
// ItemPedido: the screen's Q_Item_Pedido (products, then the discount and observation rows of key 0).
enum class FonteItens { ItemNota, ItemNotaFrig, ItemNotaDastrova, ItemNotaBrinmora, ItemNotaGeral, ItemPedido };
// Single sheet: the body may not reach `linhaLimiteCorpo`; with a row limit also no more than
// `limiteLinhasCorpo` body rows. Carried pages: the body runs over as many sheets as it needs,
// its running total carried from sheet to sheet (`transporte`).
// Fixed capacity: every sheet holds `capacidade.linhasPorFolha` rows below its brought-forward
// line, and the header and the foot print on every sheet (CapacidadeFixa).
// Rows by weight: the rows of Q_Item_Pedido under a row capacity per sheet (CapacidadePedido).
enum class Estrategia { FolhaUnica, FolhaUnicaLimitada, PaginasTransportadas, CapacidadeFixa, LinhasPedido };

enum class Origem {
    Fixo,   // the text itself
    Nota,   // a column of the note query
    Item,   // a column of the item source's current row
    Valor,  // a named value (MotorNotaSaida.cpp: valoresNomeados)
    Linha,  // a column of the row a block is walking (summary, titles, NCM pairs)
};

enum class Alinhamento {
    Nenhum,
    RetRec,          // the screen's RetRec: right, blanks, never cut
    Direita,         // AlinhaDireita
    Esquerda,        // AlinhaEsquerda
    PreencheDireita, // the member's own pad: blanks up to the width, never cut
};

// A field: where, how and what. Built with the chained setters, so a table reads as data.
struct Campo {
    QString id;        // names the field in a difference table
    int linha = 0;     // the line; with `corrente`, lines below the running line
    int coluna = 0;
    unsigned fonte = 0;  // ImpF options; 0 prints with Imp in the page's default pitch
    Origem origem = Origem::Fixo;
    QString dado;        // the text, column or value name
    QString prefixo;     // printed before the value
    QString mascara;     // FormatFloat mask of a number
    int largura = 0;
    Alinhamento alinhamento = Alinhamento::Nenhum;
    int corteInicio = 0, corteTamanho = 0;  // Copy(text, inicio, tamanho) when tamanho > 0
    QString condicao;    // a named condition; empty: always
    bool corrente = false;

    Campo& em(int l, int c) { linha = l; coluna = c; return *this; }
    Campo& naLinhaCorrente() { corrente = true; return *this; }
    Campo& comFonte(unsigned f) { fonte = f; return *this; }
    Campo& nota(const QString& coluna) { origem = Origem::Nota; dado = coluna; return *this; }
    Campo& item(const QString& coluna) { origem = Origem::Item; dado = coluna; return *this; }
    Campo& valor(const QString& nome) { origem = Origem::Valor; dado = nome; return *this; }
    Campo& fixo(const QString& texto) { origem = Origem::Fixo; dado = texto; return *this; }
    Campo& daLinha(const QString& coluna) { origem = Origem::Linha; dado = coluna; return *this; }
    Campo& antes(const QString& texto) { prefixo = texto; return *this; }
    Campo& mascarado(const QString& m) { mascara = m; return *this; }
    Campo& alinhado(Alinhamento a, int l) { alinhamento = a; largura = l; return *this; }
    Campo& cortado(int inicio, int tamanho) { corteInicio = inicio; corteTamanho = tamanho; return *this; }
    Campo& se(const QString& nomeCondicao) { condicao = nomeCondicao; return *this; }
};
inline Campo C(const QString& id, int linha, int coluna) {
    Campo c;
    c.id = id;
    return c.em(linha, coluna);
}

// A named block of code with the settings the layout gives it.
enum class TipoBloco {
    Campos,               // the fields, at their fixed lines (or below the running line)
    Corpo,                // the item source's rows from the first body line, one line each
    Pula,                 // `linha` lines down; with `largura`, only below that many body rows
    FimCorpo,             // the fields below the running line, one body row each; then the limit
    ParcelasFluindo,      // instalments one after the other, wrapped at `limiteColuna`
    TextoCorpo,           // OBSERVACOES_CORPO wrapped at `largura`, from the line of the row count
    ObservacoesArea,      // observation rows wrapped at `largura` from `linha` to `ultimaLinha`
    ObservacoesCorpo,     // observation rows in chunks of `largura`, one body row each
    Declaracao,           // the plant's declaration lines, by company and order category
    Vencimentos,          // "Venc. " and the due dates, for charge species of type "CO"
    // The named blocks of the single-sheet forms with a line budget (MotorNotaSaidaBlocos.cpp).
    Extenso,              // the amount in words, `largura` a line from `linha`, at most `limite` lines
    Titulos,              // the order's titles renumbered, then one per slot of `posicoes`
    OrigemMercadoria,     // "MERCADORIA PRODUZIDA POR " the producer " SIF " the plant's SIF
    ResumoIcms,           // the note's ICMS lines from below `linha`, fields from the summary row
    PautaFiscal,          // products sold below the fiscal price schedule, in blocks of lines
    GradeNcm,             // code-NCM pairs, `colunas` a line, from below `linha`, at most `limite`
    Motorista,            // "Motorista: " and the load's driver, cut to `largura`; with fields, these
                          // from the driver's row with its document (none without a driver)
    ListaItens,           // the body rows again from below `linha`; product rows print `campos`
    Cursor,               // the running line to `linha`
    ObservacoesLinha,     // from the running line, each method-C observation in three pieces of `largura`
    ObservacaoPedido,     // the order's note observation, `largura` a line from `linha`, `limite` lines
    // The blocks of the Palvint family (MotorNotaSaidaFiscal.cpp).
    ObservacaoCorpoPedido,  // the order's body note from `linha`, in the pieces of `pecas`; a failure is ignored
    PautaReducao,           // the guideline rows with the base reduction (see Bloco::pauta)
    // The blocks of the fixed-capacity forms (MotorNotaSaidaCapacidade.cpp).
    TitulosPorLinha,     // the bill: from `linha`, one title per slot of `posicoes` (due date, value), then the next line
    BaseReduzida,        // on `linha`: the public-body ICMS discount, or the reduced-base lines at `colunas`
    ListaClassificacao,  // classification-NCM pairs, `colunas` a line, from `linha` (0: the running line),
                         // a line lower on a note of several sheets, at most `limite`
    // The blocks of the freight rules (MotorNotaSaidaFrete.cpp), see Bloco::frete.
    ResumoFrete,         // with PERCENTUAL_BASE 0: the ICMS summary, plain or with the freight taken out
    ServicoTransporte,   // with PERCENTUAL_BASE above 0 and the freight printed: the transport service
    // The lower item area of a form without page break (MotorNotaSaidaFrete.cpp).
    ResumoDesconto,      // with a promotional discount: subtotal, discount, dots and total from the line of
                         // the row count (`linhasTexto`) at `colunas`; then the running line to the line of
                         // `linhasSeguintes` (0: where it stands)
    TextoCorpoPecas,     // OBSERVACOES_CORPO in the pieces of `pecas` from the running line
    TextosFinais,        // the closing lines from below the running line, at `coluna` (see Bloco::textosFixos)
    // The note's titles of Q_TituloNota, one per slot of `posicoes` from `linha` (plus the slot's own
    // line), then the next line: number, due date and value (right-aligned in `largura`, or in the
    // slot's width of `colunas`) at the slot's columns; with `limite`, no more titles than that; the
    // value times the note query's FATOR_INDICE when it has one.
    TitulosNota,
    // The screen's Q_Obs_Tesmor rows, each joined into one line, one a line from `linha` at `coluna`.
    ObservacoesNota,
};

// A piece of an observation: `tamanho` characters at `coluna`.
struct Peca {
    int tamanho, coluna;
};

// The guideline block with the base reduction: its heading on `linhaBase` (`linhaBaseAlternativa`
// when the cursor stands on `linhaBase`), one line per product priced above its unit value by the
// guideline table, while the line is below `limite` (`limiteVariasFolhas` on a note of several
// sheets); code, base and ICMS at `colunas`.
struct BlocoPauta {
    int linhaBase = 0, linhaBaseAlternativa = 0, limite = 0, limiteVariasFolhas = 0;
    int colunaTitulo = 0;
    QString titulo;
    int colunas[3] = {0, 0, 0};
};

// An instalment slot; with `relativa`, lines below the amount in words' last line.
struct PosicaoTitulo {
    int linha, numero, vencimento, valor;
};

// A plant whose goods name another producer than the company's own name.
struct Produtor {
    int empresa;
    QString nome;
};

// The firm behind the Dromesk forms and its sister firm name the goods of companies 2 and 6.
std::vector<Produtor> ProdutoresDromesk();

// The line the body text starts on, by the number of item rows: the first rule whose
// `ateLinhas` is not below the count (0: no upper bound).
struct LinhaPorLinhas {
    int ateLinhas;
    int linha;
};

// A declaration: its lines print for notes of the company whose order category is below
// `categoriaAbaixoDe` (0: any category).
struct Declaracao {
    int empresa = 0;
    int categoriaAbaixoDe = 0;
    QStringList linhas;
};

// The summary and transport-service blocks. The summary: its title at `coluna` of `linha`, a row a
// line below (code right-aligned in 7, base and tax "#,###,##0.00" right-aligned in 12, the
// observation left-aligned in 22, the rate "##0.00"), at `colunasSimples` (no observation: 0) or,
// with the freight taken out, at `colunasFrete`, then the freight line: its texts at their columns,
// the freight, its ICMS and rate (0: none) at `colunasLinhaFrete` in `mascaraFrete` right-aligned
// in `larguraFrete`. `serosa`: the freight form also for a serosa category, whose rows keep their
// values unless it calculates ICMS on freight. The service block: its title at `coluna` of `linha`,
// the value, base and ICMS lines below at `colunaServico`; with `ufsDiferentes` the base and ICMS
// only between states, and then the line of the firm that answers for the freight ICMS (setting
// ImpressaoNotaSaida/<nome>/ResponsavelIcmsFrete, default `responsavel`), a blank on FOB notes.
struct BlocoFrete {
    QString titulo;
    std::vector<int> colunasSimples, colunasFrete;
    std::vector<std::pair<int, QString>> textosLinhaFrete;
    std::vector<int> colunasLinhaFrete;
    QString mascaraFrete = QStringLiteral("#,###,##0.00");
    int larguraFrete = 12;
    bool serosa = false;
    int colunaServico = 0;
    bool ufsDiferentes = false;
    QString responsavel;
};

struct Bloco {
    QString id;
    TipoBloco tipo = TipoBloco::Campos;
    QString condicao;  // a named condition the block runs under; empty: always
    bool deixaCursor = false;    // the cursor goes to the line below the block's last line
    bool todosClientes = false;  // the ICMS summary also for SUFRAMA customers
    bool cursorNaUltima = false; // the ICMS summary leaves the cursor on its last line (none: its heading's)
    std::vector<Campo> campos;
    int linha = 0, ultimaLinha = 0, coluna = 0, linhaAlternativa = 0;
    unsigned fonte = 0;
    int largura = 0;
    int limiteColuna = 0;
    std::vector<LinhaPorLinhas> linhasTexto;
    std::vector<Declaracao> declaracoes;
    // Named blocks' settings.
    int limite = 0;
    std::vector<PosicaoTitulo> posicoes;
    // Titles whose number, due date and value print on lines of their own, each right-aligned in
    // `largura` at its slot's columns (0: all on the slot's line).
    int linhaVencimento = 0, linhaValor = 0;
    bool relativa = false;
    std::vector<Produtor> produtores;
    std::vector<int> colunas;
    // The fiscal-price list: the product column is `coluna`, its price `colunaPreco`; when a block
    // is full the list goes on at `linhaRetorno` down to `ultimaLinhaRetorno`, `passo` to the right.
    int colunaPreco = 0, passo = 0, linhaRetorno = 0, ultimaLinhaRetorno = 0;
    // The observation pieces (ObservacoesLinha, ObservacaoCorpoPedido): with pieces, these instead
    // of three of `largura` at `coluna`.
    std::vector<Peca> pecas;
    // ObservacoesLinha: the observation text by the load (the butcher or distribution text on
    // such loads), else always the method-C text.
    bool observacaoPelaCarga = false;
    // ObservacoesLinha: the form's own observation text (parameters SEQUENCIAL_NOTA_SAIDA and
    // PELO_PEDIDO, 1 on butcher or distribution loads) instead of the screen's.
    const char* sqlObservacao = nullptr;
    BlocoPauta pauta;
    BlocoFrete frete;
    std::vector<LinhaPorLinhas> linhasSeguintes;
    // The firm's fixed texts (setting ImpressaoNotaSaida/<nome>/<name>, these lines by default):
    // "TextoSoap" for a company of branch SOAP, "TextoCanhoto" always.
    std::vector<std::pair<QString, QStringList>> textosFixos;
};

// Carried pages. Every body row (a product, text or observation row, each further line of a
// row's text, each observation slice, the freight line) moves the cursor down one line and counts
// on the sheet; a row that finds the sheet full prints the carry line with the running total, the
// foot of a full sheet (the value boxes as asterisks), a new page with the header again (which
// sets the cursor to the first body line) and the brought-forward line, and then itself. The
// running total adds the rows' item values.
//
// With `verificaAntes` the check runs before the row moves the cursor, and only once the body's
// rows are more than a sheet holds: the carry line goes one line below the last row, and the
// brought-forward line waits for the first row with a running total above 0; once one printed, a
// continued sheet holds a row less.
struct Transporte {
    int linhasPorFolha = 0;       // the rows a sheet holds
    bool verificaAntes = false;
    QString aTransportar;         // the carry line's text, the total after it
    QString deTransporte;         // the brought-forward line's text, the total after it
    int coluna = 0;               // of the carry line
    QString mascara;              // of its total
    int colunaDe = 0;             // of the brought-forward line (0: `coluna`)
    QString mascaraDe;            // of its total (empty: `mascara`)
    int linhasAposTransporte = 2; // the row count a continued sheet starts with
    QString blocoCabecalho;       // the block printed again on every sheet
    std::vector<Campo> cabecalho; // with fields, these print on a continued sheet instead
    std::vector<Campo> peDeFolha; // the foot of a full sheet, at its fixed lines
    // With `porUnidades` the check runs after the row, on row units: an item row is one, a
    // discount row `unidadesDesconto`, a tax-group row `unidadesObservacao` (and a line more).
    // The sheets are the rows divided by `linhasPorFolha`; a sheet is full at that many units (one
    // less once a brought-forward line printed). The carry line goes one line below the row,
    // and the brought-forward line waits for the next row, when the running total is not 0.
    bool porUnidades = false;
    int unidadesDesconto = 1, unidadesObservacao = 1;
    // With `primeiraFolhaCheia` (and `verificaAntes`) the first sheet holds `linhasPorFolha` rows and
    // every further one a row less, the sheets are 1 + (rows - N) / (N - 1) rounded up, and an
    // observation row counts once however many lines its text takes (its last line is the row's).
    bool primeiraFolhaCheia = false;
    // Rows whose description is exactly this text are left out, and not counted.
    QString descricaoIgnorada;
};

// Fixed capacity. Before each row the running line moves down one; a brought-forward line due
// prints there first (when the running total is above 0) and moves it once more. After a row that
// fills its sheet, when another follows, the carry line prints one line below, then the break
// fields, the foot block, a new page and the header block again. The sheets are the rows divided
// by the capacity, rounded up (0 without rows); with `continuadaQueContinua` a sheet that is both
// continued and continuing holds a row less (its carry line would fall below the item area).
struct CapacidadeFixa {
    int linhasPorFolha = 0;
    bool continuadaQueContinua = false;
    int linhaAntesCorpo = 0;            // the running line before a sheet's first row
    std::vector<Campo> deTransporte;    // the brought-forward line, on the running line
    std::vector<Campo> aTransportar;    // the carry line, on the running line
    std::vector<Campo> quebra;          // the void marks and the sheet marker of a sheet that continues
    QString blocoCabecalho, blocoRodape;
};
// Rows by weight (Q_Item_Pedido). Before each row the running line moves down one; a brought-forward
// line due prints there first (when the running total is above 0) and moves it once more. A product
// row (item key not 0) prints `camposItem` and adds its value to the running total; an observation
// row leaves its line blank and prints `camposObservacao` on the next, and counts two rows; any other
// row prints nothing but takes its line. After a row, when the rows on the sheet exceed the capacity
// (`linhasPrimeiraFolha`, a row less once a brought-forward line printed), the note has more rows
// than a continued sheet holds and another row follows: the carry line one line below, the break
// fields, a new page and the header block again.
//
// With a line budget (`orcamentoLinhas` above 0) instead: a row weighs 1, 2 with a product observation
// of up to `corteObservacao` characters and 3 with a longer one, and the note has as many sheets in its
// budget as its weights make budgets, rounded up. Rows print from `linhaPrimeiroItem`, from
// `linhaAposQuebra` on a continued sheet, below the brought-forward line when one is due and the
// running total is above 0 (the sheet then holds a line less). A row of item key 0 prints nothing and
// takes no line, but counts one; a product row prints `camposItem` and its observation in
// `fonteObservacao` at `colunaObservacao` on the lines below (one, or the first piece and the rest up
// to `fimObservacao`). After a row, when the sheet's lines exceed the budget, the note's weights
// exceed one budget and are more than the sheet's lines: the carry line a line lower; while sheets
// are left, the break fields, a new page and the header block again, else the rows go on below.
struct CapacidadePedido {
    int linhasPrimeiraFolha = 0;
    int linhaAntesCorpo = 0;
    std::vector<Campo> deTransporte, aTransportar, quebra;
    std::vector<Campo> camposObservacao;
    QString blocoCabecalho;
    int orcamentoLinhas = 0;
    int linhaPrimeiroItem = 0, linhaAposQuebra = 0;
    int colunaObservacao = 0;
    unsigned fonteObservacao = 0;
    int corteObservacao = 55, fimObservacao = 175;
};

// The sheets a note of `linhas` rows takes.
int FolhasCapacidade(int linhas, int porFolha, bool continuadaQueContinua);

// The note query of a layout that reads more than the screen's: the screen's text with its
// selection goes between `antes` and `depois`; the columns `antes` names first are the ones
// the layout reads.
struct ConsultaNotas {
    const char* antes = nullptr;
    const char* depois = nullptr;
};

struct LayoutNotaSaida {
    QString nome;
    Componente componente = Componente::RDprint;
    int linhas = 66, colunas = 80;
    bool defineLpp = false;  // false: the component's value stays
    platform::print::LinhasPorPolegada lpp = platform::print::LinhasPorPolegada::Seis;
    platform::print::TamanhoFonte pitch = platform::print::TamanhoFonte::S10cpp;
    bool defineGerenciador = false;
    bool gerenciador = true;
    bool previaForcada = false;  // every job opens in the preview, its print button active
    // The note is marked only once its job went to the printer: a preview closed without
    // printing leaves it as it was.
    bool marcaSoEnviado = false;
    EscopoTrabalho escopo = EscopoTrabalho::Execucao;
    DialogoAbertura dialogo = DialogoAbertura::Nenhum;
    Marcacao marcacao = Marcacao::Nota;
    bool regraSalto = false;       // a number ending in six zeros is skipped
    bool seisDigitos = false;      // a longer number prints its last six digits
    bool renumeraTitulos = false;  // the order's titles take the number before the instalments
    bool portaPorTipoFaturamento = false;  // each note prints on the port of its invoicing type
    bool semNumeracao = false;     // the form prints the note's stored number
    FonteItens fonteItens = FonteItens::ItemNota;
    // The program tag ("/*PRG#nnnn*/") every text the engine builds for this form carries in place
    // of its own; empty: each text keeps its own.
    QString etiqueta;
    ConsultaNotas consultaNotas;
    // The form's own note query, over the screen's key list alone (bound as the array :lista_notas);
    // an empty list prints nothing, an entry that is not a number is refused before any dialog.
    const char* consultaPropria = nullptr;
    // A run that fails sends nothing of its job; the notes committed before the failure keep theirs.
    bool descartaAoFalhar = false;
    CapacidadePedido pedido;
    // The plant's fiscal checkpoint code (setting ImpressaoNotaSaida/<nome>/PostoFiscal).
    QString postoFiscal;
    bool metodoETrocaItens = false;  // "METODO_E" reads the method-C item template
    // Under these methods the method-C item template, under any other the screen's declared item
    // text (empty: the item query keeps its text).
    QStringList metodosItensMetodoC;
    // Every printed note's order batches get the note's number as the document of their stock movement.
    bool documentoLotes = false;
    // A job of several notes commits each note's number and mark once the note is on the job.
    bool confirmaPorNota = false;
    Estrategia estrategia = Estrategia::FolhaUnica;
    int primeiraLinhaCorpo = 0;
    int linhaLimiteCorpo = 0;      // the first line the body may not reach
    int limiteLinhasCorpo = 0;
    // The body's lines (rows, their text's further lines and the observation pieces) counted, and
    // the company's form-number row looked up, before the note's job opens: a note refused for
    // either uses no form and writes nothing.
    bool verificaAntes = false;
    Transporte transporte;
    CapacidadeFixa capacidade;
    // Body rows (running line): a product row; for the template's other rows, a row without
    // product, and a body-text row whose text prints by code at `colunaTextoLinha`.
    std::vector<Campo> camposItem;
    std::vector<Campo> camposOutraLinha;
    std::vector<Campo> camposLinhaTexto;
    // Fixed capacity: the seal row (kind 3); the other rows without product and text print
    // `camposOutraLinha`, the rows with OBSERVACAO_CORPO `camposLinhaTexto`.
    std::vector<Campo> camposSelo;
    int colunaTextoLinha = 0;
    // Body-text rows are the rows with OBSERVACAO_CORPO, whose text they print; the body-text
    // row's fields go on its last line. Without it: the template's kinds 4 to 6, fields first.
    bool textoPorObservacaoCorpo = false;
    // The text that takes the next form number (Numero_Formulario_SQL when empty).
    const char* sqlNumeracao = nullptr;
    // Notes of these companies print on another layout in the same call.
    struct PorEmpresa {
        int empresa;
        const LayoutNotaSaida& (*layout)();
    };
    std::vector<PorEmpresa> layoutsPorEmpresa;
    // The plant's data a form prints as fixed lines (values "planta_1" to "planta_3"): defaults of
    // the settings ImpressaoNotaSaida/<nome>/Planta1 to Planta3, read when the note prints.
    QStringList linhasPlanta;
    // In print order.
    std::vector<Bloco> blocos;
};

// A change of a reference layout: the field `id` of block `bloco` (empty: the item, other-row
// and after-body fields) gets the values given; what is not given stays.
// Block "*" and id "*" reach every field of every block and body row.
struct Diferenca {
    QString bloco, id;
    int linha = -1, coluna = -1;
    int fonte = -1;
    QString mascara;
    int corteTamanho = -1;
    Origem origem = Origem::Fixo;
    QString dado;  // with `dado`, the new source
    int largura = -1;  // with `largura`, the new alignment
    Alinhamento alinhamento = Alinhamento::Nenhum;
};

// The ICMS summary: a row a line below `linha`, CFOP, base, observation (left-aligned in
// `larguraObservacao`), ICMS and rate at the columns given.
Bloco BlocoResumoIcms(int linha, const int (&colunas)[5], int larguraObservacao);

// A block of a layout's table, run under the named condition (none: always).
Bloco NovoBloco(const QString& id, TipoBloco tipo, std::vector<Campo> campos = {}, const char* condicao = nullptr);
// The void marks of a sheet that continues: on `linha`, a run of asterisks of each size at its column.
std::vector<Campo> Asteriscos(int linha, std::initializer_list<std::pair<int, int>> colunas);
// The running line set to `linha`.
Bloco BlocoCursor(const char* id, int linha, const char* condicao = nullptr);
// The values a difference gives, set on the field.
void AplicaDiferenca(Campo& c, const Diferenca& d);
// The difference set on the fields of a block (null: none) whose id it names; raises when none has
// it, naming the layout and its reference.
void AplicaDiferencaNoBloco(std::vector<Campo>* campos, const Diferenca& d, const QString& nome,
                            const QString& nomeReferencia);

// The field `id` of block `bloco` moved to a line and column (-1: unchanged).
Diferenca Posicao(const char* bloco, const char* id, int linha, int coluna);
// The field `id` of block `bloco` printing a fixed text instead, or with another mask.
Diferenca TextoFixo(const char* bloco, const char* id, const char* texto);
Diferenca OutraMascara(const char* bloco, const char* id, const char* mascara);

// The reference layout with its differences applied; an id that matches nothing raises, so a
// difference table cannot silently miss.
LayoutNotaSaida Deriva(const LayoutNotaSaida& referencia, const QString& nome, const std::vector<Diferenca>& diferencas);

// The layouts of this customer group.
const LayoutNotaSaida& LayoutNurvesta();
const LayoutNotaSaida& LayoutNurvestaNorte();
const LayoutNotaSaida& LayoutQuelmar();
// The Dromesk forms: the plants Drelvan (company 4) and Meskor (5), and the single sheet of the
// firm's other companies, which sends the notes of 4 and 5 to their plants' forms.
const LayoutNotaSaida& LayoutDrelvan();
const LayoutNotaSaida& LayoutMeskor();
const LayoutNotaSaida& LayoutDromesk();
// The firm's continuous forms, whose body runs over several sheets; the notes of 4 and 5 go to
// their plants' forms.
const LayoutNotaSaida& LayoutDromeskContinuo();
const LayoutNotaSaida& LayoutFostrel();
const LayoutNotaSaida& LayoutPoltrava();
// Mirvosa's form: the stored number, the body over as many sheets as it needs.
const LayoutNotaSaida& LayoutMirvosa();
// Dastrova's forms: numbered and marked with the note, twenty row units a sheet, the customer's
// data from the note's rural property; the later form adds the IPI columns.
const LayoutNotaSaida& LayoutDastrova();
const LayoutNotaSaida& LayoutDastrovaNovo();
// Sorvents' stand-alone service invoice (form B: the stand-alone-invoice screen's queries).
const LayoutNotaSaida& LayoutSorvents();
// The Palvint forms: the plants' form, which sends company 6's notes to the Quimica form.
const LayoutNotaSaida& LayoutPalvint();
const LayoutNotaSaida& LayoutPalvintQuimica();
const LayoutNotaSaida& LayoutPalvintCP();
// The numbered one-page forms of Gantrelo, and Pelvorn and Fimbrel on the same table.
const LayoutNotaSaida& LayoutGantrelo();
const LayoutNotaSaida& LayoutPelvorn();
const LayoutNotaSaida& LayoutFimbrel();
// The fixed-capacity forms of Brinmora (eleven rows a sheet) and Caltrevo (twenty), the stored
// number, the preview forced on, marked once the job went to the printer.
const LayoutNotaSaida& LayoutBrinmora();
const LayoutNotaSaida& LayoutCaltrevo();
// The numbered one-page forms of one job after the print dialog: Vandrusel's and Weskal's.
const LayoutNotaSaida& LayoutVandrusel();
const LayoutNotaSaida& LayoutWeskal();
const LayoutNotaSaida& LayoutGelmaro();
// Ostravel's form: the notes of the screen's key list in one job, the addressee from the note's rural
// property, the titles by their index, the rows under a line budget, the packaging declaration; the
// order's batches stamped with the number.
const LayoutNotaSaida& LayoutOstravel();

}  // namespace printing

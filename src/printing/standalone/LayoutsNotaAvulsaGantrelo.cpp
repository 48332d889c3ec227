// The Gantrelo, Pelvorn and Fimbrel stand-alone forms: one sheet of 100 lines by 165 columns, at
// most 20 body lines, the note's stored number; company 3's notes go to Yorvel's form. Gantrelo is
// the reference; Pelvorn's cells sit three lines up, Fimbrel's mostly one, without the tax rows and
// the classifications.
#include "printing/standalone/LayoutNotaAvulsa.h"

namespace printing {

namespace F = platform::print::Fonte;

namespace leiautesavulsa {

// Ten cells over two rows, with five shared columns: 23, 52, 83, 111 and 141. The three cells with
// "0,00" print that text whatever the note holds. The ids are handles for derived forms: fimbrel()
// finds `base_icms` by its id to change its source, so a renamed id would leave that change
// without effect and without an error.
std::vector<Campo> TotaisCem(int linha, int linhaSeguinte) {
    const QString m = QStringLiteral("###,###,##0.00");
    return {
        N("base_icms", linha, 23, "BASE_ICMS").mascarado(m),
        N("imposto_icms", linha, 52, "IMPOSTO_ICMS").mascarado(m),
        C("base_st", linha, 83).fixo(QStringLiteral("0,00")),
        C("imposto_st", linha, 111).fixo(QStringLiteral("0,00")),
        N("total_produtos", linha, 141, "TOTAL_PRODUTOS").mascarado(m),
        C("frete", linhaSeguinte, 23).valor(QStringLiteral("frete_caixa")).mascarado(m),
        C("seguro", linhaSeguinte, 52).fixo(QStringLiteral("0,00")),
        N("despesas", linhaSeguinte, 83, "DESPESAS_ACESSORIAS").mascarado(m),
        N("ipi", linhaSeguinte, 111, "VALOR_TOTAL_IPI").mascarado(m),
        N("total", linhaSeguinte, 141, "VALOR_TOTAL").mascarado(m),
    };
}

// Overwrites the lower part of `l` in place, so a form that wants other values has to set them
// after this call, as pelvorn() and fimbrel() do.
void AdicionaisCem(LayoutNotaAvulsa& l, int adicionais, int resumo, int colunaTitulo, const int (&colunas)[5], int larguraCfop,
                   int classificacoes) {
    l.linhaProdutor = 0;
    l.inicioAdicionais = InicioAdicionais::Fixa;
    l.linhaAdicionais = adicionais;
    l.colunaAdicionais = 12;
    // Six pieces of 70 characters hold at most 420. From column 12 a piece ends at column 81,
    // clear of Gantrelo's tax title at 97.
    l.pedacoAdicionais = 70;
    l.pedacosAdicionais = 6;
    l.linhaResumo = resumo;
    // One string is the heading for all the columns, and the blanks inside it set its words over
    // the values. `colunaTitulo` and `colunas` therefore have to move together.
    l.tituloResumo = QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
    l.colunaTituloResumo = colunaTitulo;
    l.resumo = BlocoResumoIcms(resumo, colunas, 22).campos;
    // The cells come ready made, and just the `cfop` cell takes its width from the caller.
    // Gantrelo passes 6, the distance between its first two columns, 98 and 104.
    for (Campo& c : l.resumo)
        if (c.id == QLatin1String("cfop")) c.largura = larguraCfop;
    l.linhaClassificacoes = classificacoes;
    // Two lines of four columns give room for eight classifications.
    l.linhasClassificacoes = 2;
    l.colunasClassificacao = {91, 107, 123, 139};
    l.linhaCopia = 0;
}

}  // namespace leiautesavulsa

namespace leiautegantreloavulsa {

using leiautesavulsa::Corrente;
using leiautesavulsa::N;
using leiautesavulsa::Pos;

// The reference without its "XX", its header and foot `linhas` lines up.
LayoutNotaAvulsa acima(const LayoutNotaAvulsa& referencia, const char* nome, int linhas) {
    // Works on a copy, because `referencia` is the shared Gantrelo layout and has to stay as it
    // is.
    LayoutNotaAvulsa l = referencia;
    l.nome = QString::fromLatin1(nome);
    // Removes by position, not by id: "xx" must stay the first header cell of the reference, and
    // the header must not be empty.
    l.cabecalho.erase(l.cabecalho.begin());
    // The list holds pointers so that the cells of `l` itself move, not copies of them. With 3
    // lines, the nature of operation goes from 14 to 11 and the first totals row from 61 to 58.
    // Instalments, body, observations and classifications are not shifted here; the callers set
    // those rows.
    for (auto* campos : {&l.cabecalho, &l.rodape})
        for (Campo& c : *campos) c.linha -= linhas;
    return l;
}

// Pelvorn and Fimbrel start from this result, so a change here reaches them too, unless they
// override the same value.
LayoutNotaAvulsa gantrelo() {
    LayoutNotaAvulsa l;
    l.nome = QStringLiteral("Gantrelo");
    l.linhas = 100;
    l.colunas = 165;
    // Stores the address of the function and does not call it, so Yorvel's layout is not built
    // along with this one.
    l.despacho = {{3, &LayoutNotaAvulsaYorvel}};
    l.unidadeDoProduto = false;
    // "xx" comes first because acima() erases the first cell.
    l.cabecalho = {
        C("xx", 6, 108).fixo(QStringLiteral("XX")),
        C("numero", 4, 106).valor(QStringLiteral("numero_nota")).comFonte(F::comp12),
        N("natureza", 14, 12, "DESCRICAO_NATUREZA_OPERACAO").cortado(1, 40),
        C("cfop", 14, 58).valor(QStringLiteral("cfop")),
        N("cliente", 18, 12, "NOME_CLIENTE"),
        C("documento", 18, 110).valor(QStringLiteral("documento")),
        N("emissao", 18, 149, "DATA_EMISSAO"),
        N("endereco", 21, 12, "ENDERECO_CLIENTE"),
        N("bairro", 21, 86, "BAIRRO_CLIENTE"),
        N("cep", 21, 120, "CEP_CLIENTE"),
        N("saida", 20, 149, "DATA_SAIDA"),
        N("cidade", 23, 12, "CIDADE_CLIENTE"),
        N("fone", 23, 66, "FONE_CLIENTE"),
        N("uf", 23, 97, "UF_CLIENTE"),
        C("inscricao", 23, 104).valor(QStringLiteral("inscricao")),
    };
    l.parcelas = ParcelasAvulsa::Empilhadas;
    // Each entry is a line and three columns. The columns are equal within an entry because the
    // parts of an instalment stand one under the other.
    l.posicoes = {{26, 59, 59, 59}, {26, 85, 85, 85}, {26, 113, 113, 113}, {26, 139, 139, 139}};
    l.primeiraLinha = 35;
    l.linhaItem = {
        Corrente("codigo", 11).item(QStringLiteral("CODIGO_PRODUTO")).alinhado(Alinhamento::RetRec, 7),
        Corrente("quantidade", 79).item(QStringLiteral("QUANTIDADE")).mascarado(QStringLiteral("00#.###")).alinhado(Alinhamento::RetRec, 7),
        Corrente("cst", 91).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        Corrente("unidade", 99).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).cortado(1, 3),
        Corrente("peso", 109).item(QStringLiteral("PESO")).mascarado(QStringLiteral("#####.00")).alinhado(Alinhamento::RetRec, 6),
        Corrente("unitario", 124).item(QStringLiteral("VALOR_UNITARIO")).mascarado(QStringLiteral("###,###,##0.0000"))
            .alinhado(Alinhamento::RetRec, 10),
        Corrente("total", 145).item(QStringLiteral("VALOR_TOTAL")).mascarado(QStringLiteral("###,###,##0.00")).alinhado(Alinhamento::RetRec, 10),
        Corrente("icms", 157).item(QStringLiteral("ICMS")).mascarado(QStringLiteral("#0.0")),
    };
    l.colunaDescricao = 20;
    // From column 20 a piece ends at 64, clear of the quantity at 79. Four pieces hold 180
    // characters.
    l.pedacoDescricao = 45;
    l.pedacosDescricao = 4;
    // The observations right below the items, each piece a counted line; no freight line.
    l.colunaObservacao = l.colunaGrupoSeguinte = 20;
    // 133 characters from column 20 end at 152, within the 165 of the sheet.
    l.pedacoCorpo = l.pedacoGrupo = 133;
    l.pedacosCorpo = 2;
    l.pedacosGrupo = 3;
    l.linhaCif = false;
    // Twenty lines from 35 end at 54, above the first totals row at 61. Pelvorn and Fimbrel move
    // the body and the totals by the same amount and so keep this gap.
    l.capacidade = 20;
    // Assigns the whole footer, so it has to run before the carrier cells are appended.
    l.rodape = leiautesavulsa::TotaisCem(61, 64);
    const std::vector<Campo> transportadora = {
        N("transportadora", 68, 12, "RAZAO_SOCIAL_TRANSPORTADORA"),
        N("tipo_frete", 68, 99, "TIPO_FRETE"),
        N("placa", 68, 104, "PLACA_VEICULO").comFonte(F::comp12),
        N("documento_transportadora", 68, 133, "CGC_TRANSPORTADORA"),
        N("endereco_transportadora", 71, 12, "ENDERECO_TRANSPORTADORA"),
        N("cidade_transportadora", 71, 87, "CIDADE_TRANSPORTADORA"),
        N("uf_transportadora", 71, 127, "UF_TRANSPORTADORA"),
        N("inscricao_transportadora", 71, 133, "INSCRICAO_ESTADUAL_TRANSP"),
        N("volumes", 73, 15, "QUANTIDADE_VOLUMES"),
        N("especie", 73, 28, "ESPECIE_VOLUMES"),
        N("peso_bruto", 73, 120, "PESO_BRUTO").mascarado(QStringLiteral("###.000")),
        N("peso_liquido", 73, 141, "PESO_LIQUIDO").mascarado(QStringLiteral("###.000")),
    };
    // Totals and carrier form one list, which lets acima() shift them together and Pos() reach
    // both under "rodape".
    l.rodape.insert(l.rodape.end(), transportadora.begin(), transportadora.end());
    // Additional observations from 79, not counted; at most six tax rows, above the classifications.
    leiautesavulsa::AdicionaisCem(l, 79, 78, 97, {98, 104, 117, 135, 152}, 6, 85);
    l.linhasResumo = 6;
    l.classificacaoSemCadastro = true;
    return l;
}

// The general shift comes first and the exceptions after it, since Pos() gives final positions;
// the other way round they would lose three more lines. A -1 keeps the line or the column: `saida`
// goes from 20 to 17 by the shift and then to 18, its column still 149.
LayoutNotaAvulsa pelvorn(const LayoutNotaAvulsa& referencia) {
    LayoutNotaAvulsa l = acima(referencia, "Pelvorn", 3);
    l = DerivaAvulsa(l, l.nome,
                     {Pos("cabecalho", "numero", 1, 127), Pos("cabecalho", "saida", 18, -1), Pos("rodape", "tipo_frete", -1, 102),
                      Pos("rodape", "placa", -1, 107), Pos("rodape", "endereco_transportadora", 67, -1),
                      Pos("rodape", "cidade_transportadora", 67, -1), Pos("rodape", "uf_transportadora", 67, -1),
                      Pos("rodape", "inscricao_transportadora", 67, -1)});
    for (Campo& c : l.cabecalho)
        if (c.id == QLatin1String("numero")) c.comFonte(F::expandido);
    // acima() leaves these rows alone, so the three lines are taken off by hand: 26 to 23, 35 to
    // 32, 79 to 76, 78 to 75 and 85 to 82.
    for (PosicaoTitulo& p : l.posicoes) p.linha = 23;
    l.primeiraLinha = 32;
    l.linhaAdicionais = 76;
    l.linhaResumo = 75;
    l.linhaClassificacoes = 82;
    return l;
}

// One line up, then two exceptions: the number goes from 4 to 3 and then down to 7, and the kind
// of volumes moves from column 28 to 45. The additional observations are not touched and stay on
// 79.
LayoutNotaAvulsa fimbrel(const LayoutNotaAvulsa& referencia) {
    LayoutNotaAvulsa l = acima(referencia, "Fimbrel", 1);
    l = DerivaAvulsa(l, l.nome, {Pos("cabecalho", "numero", 7, 106), Pos("rodape", "especie", -1, 45)});
    // Without carrier a blank name; without ICMS a base of 0.
    for (Campo& c : l.rodape)
        if (c.id == QLatin1String("transportadora")) c.valor(QStringLiteral("transportadora_ou_branco"));
        else if (c.id == QLatin1String("base_icms")) c.valor(QStringLiteral("base_icms_tributada"));
    // Against the general shift, the instalments go one line down from the reference's 26, while
    // the body below goes one line up from 35.
    for (PosicaoTitulo& p : l.posicoes) p.linha = 27;
    l.primeiraLinha = 34;
    // The copy brought the reference's tax cells and classification columns along, so the lists
    // are emptied as well as the rows set to 0.
    l.linhaResumo = 0;
    l.resumo.clear();
    l.linhaClassificacoes = 0;
    l.colunasClassificacao.clear();
    return l;
}

}  // namespace leiautegantreloavulsa

// Built on the first call and kept until the program ends, so callers may hold the reference. C++
// guarantees a single construction even when threads make the first call together.
const LayoutNotaAvulsa& LayoutNotaAvulsaGantrelo() {
    static const LayoutNotaAvulsa l = leiautegantreloavulsa::gantrelo();
    return l;
}
// Asking for the reference through its function builds it first when needed, so the forms can be
// requested in any order.
const LayoutNotaAvulsa& LayoutNotaAvulsaPelvorn() {
    static const LayoutNotaAvulsa l = leiautegantreloavulsa::pelvorn(LayoutNotaAvulsaGantrelo());
    return l;
}
// Derived from Gantrelo directly, so Pelvorn's exceptions do not reach it.
const LayoutNotaAvulsa& LayoutNotaAvulsaFimbrel() {
    static const LayoutNotaAvulsa l = leiautegantreloavulsa::fimbrel(LayoutNotaAvulsaGantrelo());
    return l;
}

}  // namespace printing

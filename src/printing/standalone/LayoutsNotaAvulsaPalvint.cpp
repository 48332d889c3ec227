// The Palvint firm's stand-alone forms: Palvint, and Palvint Quimica (company 6's notes) as its
// differences. Both carry a long note over as many sheets as it needs.
#include "printing/standalone/LayoutNotaAvulsa.h"

namespace printing {

namespace F = platform::print::Fonte;

namespace leiautesavulsa {
namespace {

// These masks serve both forms of the file: amounts have two decimals, unit prices four and
// quantities three.
const QString kMoeda = QStringLiteral("###,###,##0.00");
const QString kUnitario = QStringLiteral("###,###,##0.0000");
const QString kQuantidade = QStringLiteral("00#.###");

void asteriscos(RegraPaginacao& p, std::initializer_list<std::vector<Campo>> linhas) {
    for (const auto& linha : linhas) p.mascaras.insert(p.mascaras.end(), linha.begin(), linha.end());
}

}  // namespace

// The totals and carrier fields, placed relative to the first totals line `l`. With l = 39 the
// totals fall on 39 and 41 and the carrier on 44, 46 and 48. The masks in TransportePalvint use
// the same offsets, so a changed offset or column here needs the same change there.
std::vector<Campo> RodapePalvint(int l) {
    return {
        N("base_icms", l, 12, "BASE_ICMS").mascarado(kMoeda),
        N("imposto_icms", l, 44, "IMPOSTO_ICMS").mascarado(kMoeda),
        C("base_st", l, 80).fixo(QStringLiteral("0,00")),
        C("imposto_st", l, 110).fixo(QStringLiteral("0,00")),
        N("total_produtos", l, 138, "TOTAL_PRODUTOS").mascarado(kMoeda),
        N("frete", l + 2, 12, "FRETE").mascarado(kMoeda),
        C("seguro", l + 2, 44).fixo(QStringLiteral("0,00")),
        N("despesas", l + 2, 80, "DESPESAS_ACESSORIAS").mascarado(kMoeda),
        N("ipi", l + 2, 110, "VALOR_TOTAL_IPI").mascarado(kMoeda),
        N("total", l + 2, 138, "VALOR_TOTAL").mascarado(kMoeda),
        N("transportadora", l + 5, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
        N("tipo_frete", l + 5, 98, "TIPO_FRETE"),
        N("placa", l + 5, 102, "PLACA_VEICULO").comFonte(F::comp12),
        N("documento_transportadora", l + 5, 128, "CGC_TRANSPORTADORA"),
        N("endereco_transportadora", l + 7, 2, "ENDERECO_TRANSPORTADORA"),
        N("cidade_transportadora", l + 7, 82, "CIDADE_TRANSPORTADORA"),
        N("uf_transportadora", l + 7, 120, "UF_TRANSPORTADORA"),
        N("inscricao_transportadora", l + 7, 128, "INSCRICAO_ESTADUAL_TRANSP"),
        N("volumes", l + 9, 12, "QUANTIDADE_VOLUMES"),
        N("especie", l + 9, 20, "ESPECIE_VOLUMES"),
        N("peso_bruto", l + 9, 116, "PESO_BRUTO").mascarado(QStringLiteral("###.000")),
        N("peso_liquido", l + 9, 142, "PESO_LIQUIDO").mascarado(QStringLiteral("###.000")),
    };
}

// Sets the carry and brought-forward texts and the masked boxes, but not the first lines or the
// capacities, which stay with the caller. `l` has to be the line given to RodapePalvint, otherwise
// the asterisks miss the totals boxes.
void TransportePalvint(RegraPaginacao& p, int l) {
    p.momento = MomentoQuebra::AntesDaLinha;
    p.trazido = CondicaoTrazido::PositivoAdiado;
    p.aTransportar = QStringLiteral("A TRANSPORTAR....    ");
    p.colunaTransporte = 28;
    // One leading # shorter than the brought-forward mask, 13 characters against 14.
    p.mascaraTransporte = QStringLiteral("##,###,##0.00");
    p.deTransporte = QStringLiteral("DE TRANSPORTE .....  ");
    p.colunaDe = 10;
    p.mascaraDe = kMoeda;
    // The list starts empty here, so masks a form adds for itself have to be pushed after this
    // call.
    p.mascaras.clear();
    // With l = 39 the rows are 39, 41, 44, 46 and 48. The first number of each pair is the column
    // of the box, equal to that of the matching footer field.
    asteriscos(p, {Asteriscos(l, {{12, 6}, {44, 6}, {80, 6}, {110, 6}, {138, 6}}),
                   Asteriscos(l + 2, {{12, 6}, {44, 6}, {80, 6}, {110, 6}, {138, 6}}),
                   Asteriscos(l + 5, {{2, 16}, {98, 2}, {102, 8}, {128, 8}}),
                   Asteriscos(l + 7, {{2, 16}, {82, 16}, {120, 3}, {128, 9}}),
                   Asteriscos(l + 9, {{12, 3}, {20, 5}, {116, 7}, {142, 7}})});
}

namespace {

// Fills a default layout completely; Palvint Quimica then starts from a copy of it, so a change
// here reaches that form too unless it overrides the value.
LayoutNotaAvulsa palvint() {
    LayoutNotaAvulsa l;
    l.nome = QStringLiteral("Palvint");
    l.linhas = 66;
    l.colunas = 166;
    // Six lines an inch make the 66 lines of the page 11 inches.
    l.lpp = platform::print::LinhasPorPolegada::Seis;
    l.dialogoImpressao = true;
    l.etiqueta = QStringLiteral("/*PRG#6201*/");
    l.etiquetaSoConsultas = true;
    l.consulta = ConsultaAvulsa::SemHoraSemSubstituicao;
    l.unidadeDoProduto = false;
    // Company 6's notes go to the other form. The entry holds the function's address and does not
    // call it: building Palvint Quimica asks for the Palvint layout, and calling it here would
    // re-enter the initialisation of a static that is still under way, which is undefined in C++.
    l.despacho = {{6, &LayoutNotaAvulsaPalvintQuimica}};
    // Palvint Quimica moves some of these fields by id, so a renamed id has to be renamed in its
    // position list as well.
    l.cabecalho = {
        C("xx", 4, 106).fixo(QStringLiteral("XX")).comFonte(F::comp12),
        C("numero", 4, 144).valor(QStringLiteral("numero_nota")).comFonte(F::comp12),
        N("natureza", 9, 2, "DESCRICAO_NATUREZA_OPERACAO").cortado(1, 40),
        C("cfop", 9, 49).valor(QStringLiteral("cfop")),
        N("cliente", 12, 2, "NOME_CLIENTE"),
        C("documento", 12, 104).valor(QStringLiteral("documento")),
        N("emissao", 12, 148, "DATA_EMISSAO"),
        N("endereco", 14, 4, "ENDERECO_CLIENTE"),
        N("bairro", 14, 90, "BAIRRO_CLIENTE"),
        N("cep", 14, 124, "CEP_CLIENTE"),
        N("saida", 14, 148, "DATA_SAIDA"),
        N("cidade", 16, 4, "CIDADE_CLIENTE"),
        N("fone", 16, 66, "FONE_CLIENTE"),
        N("uf", 16, 95, "UF_CLIENTE"),
        C("inscricao", 16, 106).valor(QStringLiteral("inscricao")),
    };
    l.posicoes.clear();  // no titles
    // Kept apart because both kinds of line use it: product lines with their full set of columns
    // and the other lines with the code alone.
    const Campo codigo = Corrente("codigo", 2).item(QStringLiteral("CODIGO_PRODUTO")).alinhado(Alinhamento::RetRec, 7);
    l.linhaItem = {
        codigo,
        Corrente("peso", 58).item(QStringLiteral("PESO")).mascarado(QStringLiteral("#####.00")).alinhado(Alinhamento::RetRec, 6),
        Corrente("classificacao", 70).item(QStringLiteral("CODIGO_CLASSIFICACAO")).cortado(1, 4),
        Corrente("cst", 75).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        Corrente("unidade", 81).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).cortado(1, 3),
        Corrente("quantidade", 87).item(QStringLiteral("QUANTIDADE")).mascarado(kQuantidade).alinhado(Alinhamento::RetRec, 7),
        Corrente("unitario", 100).item(QStringLiteral("VALOR_UNITARIO")).mascarado(kUnitario).alinhado(Alinhamento::RetRec, 10),
        Corrente("total", 120).item(QStringLiteral("VALOR_TOTAL")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
        Corrente("icms", 136).item(QStringLiteral("ICMS")).mascarado(QStringLiteral("#0.0")),
        Corrente("ipi", 142).item(QStringLiteral("IPI")).mascarado(QStringLiteral("#0.0")),
        Corrente("ipi_valor", 150).item(QStringLiteral("IPI_VALOR")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 8),
    };
    // Any other line: the code and the description in wide pieces, not carried.
    l.linhaDeProduto = true;
    l.linhaItemOutra = {codigo};
    l.limiteProduto = 200;
    // Other lines have no value columns to the right of the text, so their pieces can be 140 wide
    // against the 40 of a product's description.
    l.pedacoOutra = 140;
    l.pedacosOutra = 10;
    // From column 12 a piece of 40 ends at 51, clear of the weight at 58.
    l.colunaDescricao = 12;
    l.pedacoDescricao = 40;
    l.pedacosDescricao = 10;
    // Twelve item lines on the first sheet from 20, the carry on 32; a continued sheet opens with
    // the brought-forward line on 21 once the running total is above 0, and then holds eleven.
    l.primeiraLinha = 20;
    l.continua = true;
    RegraPaginacao& p = l.paginas;
    p.primeiraLinha = 20;
    p.primeiraLinhaSeguinte = 21;
    // Twelve lines from 20 end on 31, just above the carry on 32. On a continued sheet the
    // brought-forward line counts as one of the twelve, hence eleven.
    p.capacidade = 12;
    p.capacidadeAposTrazido = 11;
    // Has to stand before the push below, because it clears the masks. The 39 is the same line
    // that RodapePalvint receives further down.
    TransportePalvint(p, 39);
    // The same cell and font as the number in the stub below; the two have to be moved together.
    p.mascaras.push_back(C("numero", 62, 142).valor(QStringLiteral("numero_nota")).comFonte(F::expandido));
    // The ICMS-group texts on 32 to 34, the body observation on 35 and 36.
    l.observacoesNoCorpo = false;
    l.linhaGrupos = 32;
    l.ultimaLinhaGrupos = 34;
    l.colunaObservacao = l.colunaGrupoSeguinte = 6;
    l.pedacosGrupoFixos = {139, 159, 152};
    l.linhaCorpo = 35;
    l.colunaCorpo = 2;
    l.pedacoCorpo = 150;
    l.pedacosCorpo = 2;
    l.linhaEmBrancoAbaixoDe = 0;
    l.linhaCif = false;
    // Both the footer and the masks start from 39; giving one of them another line would part the
    // asterisks from their boxes.
    l.rodape = RodapePalvint(39);
    l.linhaProdutor = 0;
    // The tax rows below their heading on 51 and 52 (a note with more is refused); the additional
    // observations from 53 after them (from 50 without), the fifth piece on only above 57.
    l.linhaResumo = 50;
    l.linhasResumo = 2;
    // The first argument repeats linhaResumo, so the heading's line is given twice and both have
    // to change together.
    l.resumo = BlocoResumoIcms(50, {2, 11, 24, 49, 66}, 22).campos;
    // The spaces inside the text keep the words above the tax columns: starting at column 2, "Nat.
    // Op. " takes nine characters and puts "Base" at 11, the second column of the block.
    l.tituloResumo = QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    l.colunaTituloResumo = 2;
    l.inicioAdicionais = InicioAdicionais::AposResumoFixa;
    l.linhaAdicionais = 53;
    l.colunaAdicionais = 2;
    l.pedacoAdicionais = 70;
    l.pedacosAdicionais = 7;
    // From 53 the first four pieces take 53 to 56 and the fifth would land on 57, so it is
    // dropped. From 50, on a note without tax rows, the seven pieces take 50 to 56 and all fit
    // above the classifications.
    l.limiteLinhaAdicionais = 57;
    l.ultimaLinhaAdicionais = 56;
    l.linhaClassificacoes = 57;
    l.colunasClassificacao = {2, 18, 34, 50};
    // The name is cut to 51 characters, so with the nine of "Cliente: " the text from column 30
    // ends at 89 at the latest, before the value at 95.
    l.canhoto = {
        N("cliente", 61, 30, "NOME_CLIENTE").antes(QStringLiteral("Cliente: ")).cortado(1, 51),
        N("valor", 61, 95, "VALOR_TOTAL").mascarado(kMoeda).antes(QStringLiteral("Valor Total: ")),
        C("numero", 62, 142).valor(QStringLiteral("numero_nota")).comFonte(F::expandido),
    };
    l.linhaCopia = 0;
    return l;
}

// Works on a copy of Palvint's finished layout: positions first, then the settings that differ.
// Whatever is not assigned below, such as the page size, the carry texts or the heading of the tax
// rows, stays as Palvint has it.
LayoutNotaAvulsa palvintQuimica(const LayoutNotaAvulsa& referencia) {
    // Fields not named keep Palvint's cell, for example the issue date on 12, 148 and the header's
    // number on 4, 144.
    LayoutNotaAvulsa l = DerivaAvulsa(
        referencia, QStringLiteral("PalvintQuimica"),
        {
            Pos("cabecalho", "xx", 4, 108),         Pos("cabecalho", "natureza", 9, 5),   Pos("cabecalho", "cfop", 9, 50),
            Pos("cabecalho", "cliente", 12, 5),     Pos("cabecalho", "documento", 12, 105), Pos("cabecalho", "endereco", 14, 5),
            Pos("cabecalho", "cidade", 16, 5),      Pos("cabecalho", "uf", 16, 96),
            Pos("rodape", "transportadora", 44, 4), Pos("rodape", "tipo_frete", 44, 100), Pos("rodape", "placa", 44, 104),
            Pos("rodape", "endereco_transportadora", 46, 4), Pos("rodape", "cidade_transportadora", 46, 84),
            Pos("rodape", "uf_transportadora", 46, 122), Pos("rodape", "especie", 48, 22),
            Pos("rodape", "peso_bruto", 48, 118),   Pos("rodape", "peso_liquido", 48, 144),
            Pos("canhoto", "cliente", 62, 31),      Pos("canhoto", "valor", 62, 96),
        });
    l.dialogoImpressao = true;
    l.setup = false;
    l.etiqueta.clear();
    l.etiquetaSoConsultas = false;
    // The copied entry would send company 6's notes on to this very layout.
    l.despacho.clear();
    l.regimeDecreto49113 = true;
    // Every item carries every column and its value.
    l.linhaDeProduto = false;
    // Goes with the switch above: with one kind of line left, the reduced set has no use.
    l.linhaItemOutra.clear();
    // Replaces the whole set, without Palvint's weight column and with whole-number rates for ICMS
    // and IPI.
    l.linhaItem = {
        Corrente("codigo", 6).item(QStringLiteral("CODIGO_PRODUTO")).alinhado(Alinhamento::RetRec, 7),
        Corrente("classificacao", 63).item(QStringLiteral("CODIGO_CLASSIFICACAO")).cortado(1, 4),
        Corrente("cst", 67).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        Corrente("unidade", 75).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).cortado(1, 3),
        Corrente("quantidade", 82).item(QStringLiteral("QUANTIDADE")).mascarado(kQuantidade).alinhado(Alinhamento::RetRec, 7),
        Corrente("unitario", 97).item(QStringLiteral("VALOR_UNITARIO")).mascarado(kUnitario).alinhado(Alinhamento::RetRec, 10),
        Corrente("total", 112).item(QStringLiteral("VALOR_TOTAL")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
        Corrente("icms", 135).item(QStringLiteral("ICMS")).mascarado(QStringLiteral("#0")),
        Corrente("ipi", 142).item(QStringLiteral("IPI")).mascarado(QStringLiteral("#0")),
        Corrente("ipi_valor", 150).item(QStringLiteral("IPI_VALOR")).mascarado(kMoeda),
    };
    // The piece width of 40 is inherited, so a piece from 22 ends at 61, before the classification
    // at 63.
    l.colunaDescricao = 22;
    l.pedacosDescricao = 5;
    // Thirteen lines on the first sheet, the brought-forward line on 20 of the next and twelve below.
    RegraPaginacao& p = l.paginas;
    p.primeiraLinhaSeguinte = 20;
    // Thirteen lines from 20 end on 32. A continued sheet ends there too: the brought-forward line
    // on 20, then twelve from 21 to 32.
    p.capacidade = 13;
    p.capacidadeAposTrazido = 12;
    // Only the boxes are replaced; the carry texts, their columns and masks stay as copied. The
    // lines are Palvint's, but several columns move with the footer positions above, such as 98 to
    // 100 for the freight type.
    p.mascaras.clear();
    asteriscos(p, {Asteriscos(39, {{12, 6}, {44, 6}, {80, 6}, {110, 6}, {138, 6}}),
                   Asteriscos(41, {{12, 6}, {44, 6}, {80, 6}, {110, 6}, {138, 6}}),
                   Asteriscos(44, {{4, 16}, {100, 2}, {104, 8}, {128, 8}}),
                   Asteriscos(46, {{4, 16}, {84, 16}, {122, 3}, {128, 9}}),
                   Asteriscos(48, {{12, 3}, {22, 5}, {118, 7}, {144, 7}})});
    // Clearing the list also removed the stub's number, so it has to be added again.
    p.mascaras.push_back(C("numero", 62, 142).valor(QStringLiteral("numero_nota")).comFonte(F::expandido));
    // The ICMS-group texts a line below short items, down to 34; else from 35 over the body
    // observation, as the form has them.
    l.gruposAbaixoDe = 23;
    l.linhaGrupos = 35;
    // This limit belongs to the placement below short items, and 37 on the next line to the fixed
    // placement from 35. That is why it can be smaller than linhaGrupos.
    l.ultimaLinhaGrupos = 34;
    l.ultimaLinhaGruposFixa = 37;
    l.colunaCorpo = 4;
    l.linhaResumo = 51;
    l.resumo = BlocoResumoIcms(51, {2, 11, 24, 49, 66}, 22).campos;
    l.colunaTituloResumo = 3;
    // The heading on 51 and up to two tax rows, on 52 and 53, leave 54 as the first free line.
    l.linhaAdicionais = 54;
    l.colunaAdicionais = 3;
    l.ultimaLinhaAdicionais = 55;  // above the due dates
    l.linhaVencimentos = 56;
    l.colunaVencimentos = 5;
    l.colunasClassificacao = {3, 18, 34, 50};
    return l;
}

}  // namespace
}  // namespace leiautesavulsa

// Built on the first call and then shared; callers get a reference to a constant object and have
// to copy it to vary it.
const LayoutNotaAvulsa& LayoutNotaAvulsaPalvint() {
    static const LayoutNotaAvulsa l = leiautesavulsa::palvint();
    return l;
}
const LayoutNotaAvulsa& LayoutNotaAvulsaPalvintQuimica() {
    // Requests Palvint through its function, so the source of the copy is complete even if this
    // form is the first one asked for.
    static const LayoutNotaAvulsa l = leiautesavulsa::palvintQuimica(LayoutNotaAvulsaPalvint());
    return l;
}

}  // namespace printing

// The return-note forms of Brinmora (72 x 83 at 10 cpi after the print dialog, eleven rows a sheet)
// and Caltrevo (96 x 175 at 20 cpi in the preview, fifteen rows a page): each item under the
// reverse CFOP of its tax group, the discounts taken off the carried total, the SUFRAMA row, a
// continued sheet with its boxes struck out and its footer.
#include "printing/LayoutsBrinmora.h"
#include "printing/returns/LayoutNotaDevolucao.h"

namespace printing {

namespace F = platform::print::Fonte;

namespace leiautesdevolucaobrinmora {

// A 0 stands before the point and two after it, so the pattern itself asks for a units digit and
// cents. The footer amounts, the unit values, the row totals and the brought-forward total share
// this mask, so a change here reaches both forms.
const QString kMoeda = QStringLiteral("###,###,##0.00");
const QString kQuantidade = QStringLiteral("##,###.000");
// With 43 dots a carry text is 13 + 43 = 56 characters long; set at column 8 it ends at column 63,
// before the carried amount at 66. This and the masks above are built at program start, so no
// static initializer in another source file may ask for a layout: nothing guarantees that these
// would exist by then.
const QString kPontos = QString(43, QLatin1Char('.'));

// Builds a field of an item row. The line is given as 0 because naLinhaCorrente ties the field to
// the row being printed, which lets one list serve the whole run of items. Leaving `fonte` at 0
// names no font of its own, as the Caltrevo rows do.
Campo L(const char* id, int coluna, unsigned fonte = 0) {
    return C(QString::fromLatin1(id), 0, coluna).naLinhaCorrente().comFonte(fonte);
}
// Builds an amount of the totals boxes from a column of the note, at a fixed line. The width is 10
// for every box: 999,999.99 fills it exactly.
Campo moeda(const char* id, int linha, int coluna, const char* origem) {
    return C(QString::fromLatin1(id), linha, coluna).nota(QString::fromLatin1(origem)).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10);
}

// What both forms share: the blocks' sources, the rows by the item's reverse CFOP, the paging by
// rows (`linhas` a sheet, the sheets counted from them), the carry lines with their amounts on
// columns of their own, the brought-forward line waiting for a positive total.
void comum(LayoutNotaDevolucao& l, int primeira, int linhas) {
    // Works on the caller's layout in place and must run before the caller touches l.paginas,
    // since the form's own masks and footer texts are added on top of what is set here.
    l.consulta = ConsultaDevolucao::SemHoraSemSubstituicao;
    l.itens = ItensDevolucao::CfopReverso;
    l.paginacao = PaginacaoDevolucao::Paginas;
    l.observacoesNota = false;
    l.linhaCopia = 0;
    // Just the column is shared; the lines for the references are set by each form, 59 to 62 on
    // Brinmora and 50 to 56 on Caltrevo.
    l.colunaReferencias = 2;
    RegraPaginacao& p = l.paginas;
    p.primeiraLinha = primeira;
    p.capacidade = linhas;
    p.momento = MomentoQuebra::AntesDaLinha;
    p.trazido = CondicaoTrazido::PositivoAdiado;
    p.orcamento = OrcamentoPaginas::TetoPorN;
    // The same number as the capacity, so that the sheets announced in the footer agree with the
    // breaks made. With 11 a sheet, 11 rows give one sheet and 12 give 12 / 11 rounded up, that is
    // 2. Change both together.
    p.linhasPorPagina = linhas;
    p.aTransportar = QStringLiteral("A TRANSPORTAR") + kPontos;
    p.colunaTransporte = 8;
    p.mascaraTransporte = QStringLiteral("##,###,##0.00");
    // Column 66 with a width of 9 and, for the brought-forward amount, column 65 with a width of
    // 10 both close on column 74, so the two figures line up on their last digit. On Brinmora the
    // row totals take that same span, 65 to 74.
    p.colunaValorTransporte = 66;
    p.larguraValorTransporte = 9;
    p.deTransporte = QStringLiteral("DE TRANSPORTE") + kPontos;
    p.mascaraDe = kMoeda;
    p.colunaValorDe = 65;
    p.larguraValorDe = 10;
    // A note that fits one sheet goes out without a sheet number; the closing footer text is for
    // notes of two sheets or more.
    p.rodapeFinalSoComVarias = true;
}

// Builds the whole form by value: size and font first, then the shared rules, then the field
// lists, and last the additions to the paging rules. The stub fields are made once and copied into
// two lists, so a change to them reaches the last sheet and the continued ones alike.
LayoutNotaDevolucao brinmora() {
    LayoutNotaDevolucao l;
    l.nome = QStringLiteral("Brinmora");
    // 72 lines at 6 to the inch make a 12 inch sheet, and 83 columns at 10 to the inch make 8.3
    // inches. Size, line spacing and pitch have to change together or the fields drift off the
    // preprinted boxes.
    l.linhas = 72;
    l.colunas = 83;
    l.lpp = platform::print::LinhasPorPolegada::Seis;
    l.pitch = platform::print::TamanhoFonte::S10cpp;
    l.portao = PortaoDevolucao::DialogoImpressao;
    comum(l, 25, 11);
    // Columns are counted on the 10 cpi grid while many texts print condensed, so the cuts are
    // longer than the gaps look. The operation's description, 40 characters at 17 to the inch,
    // takes about 24 columns from column 2 and stops short of the CFOP at 28.
    l.cabecalho = {
        C("xx", 6, 61).fixo(QStringLiteral("XX")),
        C("numero", 6, 70).valor(QStringLiteral("numero_nota")).comFonte(F::expandido),
        C("natureza", 11, 2).nota(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).cortado(1, 40).comFonte(F::comp17),
        C("cfop", 11, 28).valor(QStringLiteral("cfop_ponto")).comFonte(F::comp20),
        C("cliente", 14, 2).nota(QStringLiteral("RAZAO_SOCIAL_CLIENTE")).cortado(1, 94).comFonte(F::comp17),
        C("documento", 14, 53).valor(QStringLiteral("documento_exterior")),
        C("emissao", 14, 73).nota(QStringLiteral("DATA_EMISSAO")),
        C("endereco", 16, 2).nota(QStringLiteral("ENDERECO_CLIENTE")).cortado(1, 77).comFonte(F::comp17),
        C("bairro", 16, 49).nota(QStringLiteral("BAIRRO_CLIENTE")).cortado(1, 23).comFonte(F::comp17),
        C("cep", 16, 62).nota(QStringLiteral("CEP_CLIENTE")),
        C("entrada", 16, 73).nota(QStringLiteral("DATA_ENTRADA")),
        C("cidade", 18, 2).nota(QStringLiteral("CIDADE_CLIENTE")),
        C("fone", 18, 38).nota(QStringLiteral("FONE_CLIENTE")).comFonte(F::comp17),
        C("uf", 18, 49).nota(QStringLiteral("UF_CLIENTE")),
        C("inscricao", 18, 53).valor(QStringLiteral("inscricao_exterior")),
    };
    // The item rows are set in this condensed font. The cut of 27 characters for the description
    // depends on it: 27 at 12 to the inch take about 22.5 columns, so from column 8 the text ends
    // just before the CFOP at 31.
    const unsigned c12 = F::comp12;
    // Two pairs of fields share a place: the descriptions at 8, and quantity and weight at 45. The
    // conditions unidade_kg and outra_unidade choose between them, so an item sold by the kilo
    // shows its weight where others show the quantity. Both fields of a pair must keep opposite
    // conditions, or one would print over the other.
    l.linhaProduto = {
        L("codigo", 2, c12).item(QStringLiteral("CODIGO_PRODUTO")).mascarado(QStringLiteral("#####")).alinhado(Alinhamento::RetRec, 5),
        L("descricao", 8, c12).item(QStringLiteral("DESCRICAO_PRODUTO")).cortado(1, 27).se(QStringLiteral("outra_unidade")),
        L("descricao_kg", 8, c12).valor(QStringLiteral("descricao_kg_20")).se(QStringLiteral("unidade_kg")),
        L("cfop", 31, c12).item(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).cortado(1, 25),
        L("classificacao", 36, c12).item(QStringLiteral("CLASSIFICACAO_FISCAL")).cortado(1, 4),
        L("cst", 40, c12).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        L("unidade", 44, c12).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).cortado(1, 2),
        L("quantidade", 45, c12).item(QStringLiteral("QUANTIDADE")).mascarado(kQuantidade).alinhado(Alinhamento::RetRec, 12)
            .se(QStringLiteral("outra_unidade")),
        L("peso", 45, c12).item(QStringLiteral("PESO")).mascarado(kQuantidade).alinhado(Alinhamento::RetRec, 12).se(QStringLiteral("unidade_kg")),
        L("unitario", 55, c12).item(QStringLiteral("VALOR_UNITARIO")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 9),
        L("total", 65, c12).item(QStringLiteral("VALOR_TOTAL_PRODUTO")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
        L("aliquota", 76, c12).item(QStringLiteral("ALIQUOTA_ICMS")).mascarado(QStringLiteral("#0")).se(QStringLiteral("sem_suframa")),
    };
    // A discount row has no code, quantity, unit value or rate. Its amount stays at column 65 with
    // the mask and width of the product rows, to read as part of the same column, and is left
    // blank unless valor_informado holds.
    l.linhaDesconto = {
        L("descricao", 8, c12).item(QStringLiteral("DESCRICAO_PRODUTO")).cortado(1, 50),
        L("cfop", 31, c12).item(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).cortado(1, 25),
        L("classificacao", 36, c12).item(QStringLiteral("CLASSIFICACAO_FISCAL")).cortado(1, 4),
        L("cst", 40, c12).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        L("unidade", 44, c12).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).cortado(1, 2),
        L("total", 65, c12).item(QStringLiteral("VALOR_TOTAL_PRODUTO")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10)
            .se(QStringLiteral("valor_informado")),
    };
    // The stub, on every sheet.
    const std::vector<Campo> canhoto = {
        C("cliente_canhoto", 69, 24).nota(QStringLiteral("RAZAO_SOCIAL_CLIENTE")).cortado(1, 60).comFonte(F::comp17),
        C("valor_canhoto", 69, 57).nota(QStringLiteral("VALOR_TOTAL")).mascarado(QStringLiteral("#0.00")).alinhado(Alinhamento::RetRec, 10),
        C("canhoto", 69, 71).valor(QStringLiteral("numero_nota")).comFonte(F::expandido),
    };
    // These boxes belong to the closing sheet; a continued sheet takes the list in p.mascaras
    // instead. The gross weight depends on cliente_exterior, while the net weight has no
    // condition.
    l.rodape = {
        moeda("base_icms", 47, 3, "BASE_ICMS"),
        moeda("imposto_icms", 47, 20, "IMPOSTO_ICMS"),
        moeda("total_produtos", 47, 70, "TOTAL_PRODUTOS"),
        moeda("frete", 49, 3, "FRETE"),
        moeda("despesas", 49, 36, "DESPESAS_ACESSORIAS"),
        moeda("ipi", 49, 50, "VALOR_TOTAL_IPI"),
        moeda("total", 49, 70, "VALOR_TOTAL"),
        C("transportadora", 52, 2).nota(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")),
        C("tipo_frete", 52, 50).nota(QStringLiteral("TIPO_FRETE")),
        C("placa", 52, 53).nota(QStringLiteral("PLACA_VEICULO")).comFonte(c12),
        C("documento_transportadora", 52, 65).valor(QStringLiteral("cnpj_transportadora")),
        C("endereco_transportadora", 54, 2).nota(QStringLiteral("ENDERECO_TRANSPORTADORA")),
        C("cidade_transportadora", 54, 44).nota(QStringLiteral("CIDADE_TRANSPORTADORA")),
        C("uf_transportadora", 54, 63).nota(QStringLiteral("UF_TRANSPORTADORA")),
        C("inscricao_transportadora", 54, 66).nota(QStringLiteral("INSCRICAO_ESTADUAL_TRANSP")),
        // As text: the shortest decimal form.
        C("volumes", 56, 6).nota(QStringLiteral("QUANTIDADE_VOLUMES")).mascarado(QStringLiteral("0.###")),
        C("especie", 56, 19).nota(QStringLiteral("ESPECIE_VOLUMES")),
        C("peso_bruto", 56, 56).nota(QStringLiteral("PESO_BRUTO")).mascarado(QStringLiteral("###.00")).alinhado(Alinhamento::RetRec, 10)
            .se(QStringLiteral("cliente_exterior")),
        C("peso_liquido", 56, 70).nota(QStringLiteral("PESO_LIQUIDO")).mascarado(QStringLiteral("###.00")).alinhado(Alinhamento::RetRec, 10),
    };
    // The closing sheet and the continued sheets print from separate lists, so the stub has to be
    // added to both. Without this copy the last sheet would have an empty stub.
    l.rodape.insert(l.rodape.end(), canhoto.begin(), canhoto.end());
    l.linhaReferencias = 59;
    l.ultimaLinhaReferencias = 62;
    l.observacoesGrupo = true;
    l.ultimaLinhaObservacoes = 68;

    // This must stay a reference: with a copy, the masks and footers below would be set on a local
    // object and lost at the return.
    RegraPaginacao& p = l.paginas;
    // The assignment replaces the whole list, so it comes first; the struck-out boxes and the stub
    // are then appended to it.
    p.mascaras = {C("autorizacao", 37, 8).fixo(QString::fromLatin1(kAutorizacaoBrinmora))};
    for (const Campo& c : CaixasRiscadasBrinmora()) p.mascaras.push_back(c);
    p.mascaras.insert(p.mascaras.end(), canhoto.begin(), canhoto.end());
    // %1 takes the sheet and %2 the number of sheets. A note of 12 rows gives "Folha 1 / 2 -
    // Continua..." and then "Folha 2 / 2".
    p.rodapeContinua = QStringLiteral("Folha %1 / %2 - Continua...");
    p.rodapeFinal = QStringLiteral("Folha %1 / %2");
    p.linhaRodape = 65;
    p.colunaRodape = 13;
    return l;
}

// Follows the same steps as brinmora(), on a finer grid: 20 characters to the inch leave room for
// the fields without a font of their own, and fewer texts need cutting.
LayoutNotaDevolucao caltrevo() {
    LayoutNotaDevolucao l;
    l.nome = QStringLiteral("Caltrevo");
    // 96 lines at 8 to the inch are again 12 inches, and 175 columns at 20 to the inch are 8.75
    // inches. The line numbers here therefore cannot be compared with Brinmora's, which count
    // sixths of an inch.
    l.linhas = 96;
    l.colunas = 175;
    l.lpp = platform::print::LinhasPorPolegada::Oito;
    l.pitch = platform::print::TamanhoFonte::S20cpp;
    l.previa = true;
    comum(l, 32, 15);
    l.cabecalho = {
        C("xx", 4, 125).fixo(QStringLiteral("XX")),
        C("numero", 4, 155).valor(QStringLiteral("numero_nota")),
        C("natureza", 11, 2).nota(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).cortado(1, 40),
        C("cfop", 11, 62).valor(QStringLiteral("cfop_ponto")),
        C("cliente", 15, 2).nota(QStringLiteral("RAZAO_SOCIAL_CLIENTE")),
        C("documento", 15, 110).valor(QStringLiteral("documento_exterior")),
        C("emissao", 15, 151).nota(QStringLiteral("DATA_EMISSAO")),
        C("endereco", 17, 2).nota(QStringLiteral("ENDERECO_CLIENTE")),
        C("bairro", 17, 90).nota(QStringLiteral("BAIRRO_CLIENTE")),
        C("cep", 17, 130).nota(QStringLiteral("CEP_CLIENTE")),
        C("entrada", 17, 151).nota(QStringLiteral("DATA_ENTRADA")),
        C("cidade", 20, 2).nota(QStringLiteral("CIDADE_CLIENTE")),
        C("fone", 20, 75).nota(QStringLiteral("FONE_CLIENTE")),
        C("uf", 20, 103).nota(QStringLiteral("UF_CLIENTE")),
        C("inscricao", 20, 115).valor(QStringLiteral("inscricao_exterior")),
    };
    // Weight and quantity have columns of their own here, 69 and 103, so neither depends on the
    // item's unit and one description field is enough. The row has no CFOP column.
    l.linhaProduto = {
        L("codigo", 1).item(QStringLiteral("CODIGO_PRODUTO")).mascarado(QStringLiteral("#####")).alinhado(Alinhamento::RetRec, 5),
        L("descricao", 11).item(QStringLiteral("DESCRICAO_PRODUTO")).cortado(1, 27),
        L("peso", 69).item(QStringLiteral("PESO")).mascarado(kQuantidade).alinhado(Alinhamento::RetRec, 12),
        L("classificacao", 87).item(QStringLiteral("CLASSIFICACAO_FISCAL")).cortado(1, 4),
        L("cst", 93).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        L("unidade", 100).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).cortado(1, 2),
        L("quantidade", 103).item(QStringLiteral("QUANTIDADE")).mascarado(kQuantidade).alinhado(Alinhamento::RetRec, 12),
        L("unitario", 122).item(QStringLiteral("VALOR_UNITARIO")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 9),
        L("total", 145).item(QStringLiteral("VALOR_TOTAL_PRODUTO")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
        L("aliquota", 160).item(QStringLiteral("ALIQUOTA_ICMS")).mascarado(QStringLiteral("#0")).se(QStringLiteral("sem_suframa")),
    };
    // The columns repeat those of the product row, with the amount at 145 under the totals; move
    // them in both lists together.
    l.linhaDesconto = {
        L("descricao", 11).item(QStringLiteral("DESCRICAO_PRODUTO")).cortado(1, 50),
        L("classificacao", 87).item(QStringLiteral("CLASSIFICACAO_FISCAL")).cortado(1, 4),
        L("cst", 93).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        L("unidade", 100).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).cortado(1, 2),
        L("total", 145).item(QStringLiteral("VALOR_TOTAL_PRODUTO")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10)
            .se(QStringLiteral("valor_informado")),
    };
    // Declared ahead of the footer because it goes into two lists: the closing sheet's below and
    // the struck-out one further down.
    const Campo canhoto = C("canhoto", 90, 151).valor(QStringLiteral("numero_nota"));
    l.rodape = {
        moeda("base_icms", 60, 3, "BASE_ICMS"),
        moeda("imposto_icms", 60, 40, "IMPOSTO_ICMS"),
        moeda("total_produtos", 60, 145, "TOTAL_PRODUTOS"),
        moeda("frete", 63, 3, "FRETE"),
        moeda("despesas", 63, 40, "DESPESAS_ACESSORIAS"),
        moeda("ipi", 63, 110, "VALOR_TOTAL_IPI"),
        moeda("total", 63, 145, "VALOR_TOTAL"),
        C("transportadora", 67, 2).nota(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")),
        C("tipo_frete", 67, 89).nota(QStringLiteral("TIPO_FRETE")),
        C("placa", 67, 105).nota(QStringLiteral("PLACA_VEICULO")),
        C("documento_transportadora", 67, 135).valor(QStringLiteral("cnpj_transportadora")),
        C("endereco_transportadora", 69, 2).nota(QStringLiteral("ENDERECO_TRANSPORTADORA")),
        C("cidade_transportadora", 69, 75).nota(QStringLiteral("CIDADE_TRANSPORTADORA")),
        C("uf_transportadora", 69, 124).nota(QStringLiteral("UF_TRANSPORTADORA")),
        C("inscricao_transportadora", 69, 135).nota(QStringLiteral("INSCRICAO_ESTADUAL_TRANSP")),
        C("volumes", 72, 6).nota(QStringLiteral("QUANTIDADE_VOLUMES")).mascarado(QStringLiteral("0.###")),
        C("especie", 72, 30).nota(QStringLiteral("ESPECIE_VOLUMES")),
        C("peso_bruto", 72, 90).nota(QStringLiteral("PESO_BRUTO")).mascarado(QStringLiteral("###.00")).alinhado(Alinhamento::RetRec, 10)
            .se(QStringLiteral("cliente_exterior")),
        C("peso_liquido", 72, 150).nota(QStringLiteral("PESO_LIQUIDO")).mascarado(QStringLiteral("###.00")).alinhado(Alinhamento::RetRec, 10),
        canhoto,
    };
    // Seven lines, 50 to 56, between the last item row at 46 and the totals at 60.
    l.linhaReferencias = 50;
    l.ultimaLinhaReferencias = 56;

    RegraPaginacao& p = l.paginas;
    // The assignment takes the boxes as a fresh list, so the stub has to be pushed after it.
    p.mascaras = CaixasRiscadasCaltrevo();
    p.mascaras.push_back(canhoto);
    // Both texts are alike, so the last sheet is told from the others just by its numbers: 16 rows
    // give "1 / 2" and "2 / 2".
    p.rodapeContinua = QStringLiteral("%1 / %2");
    p.rodapeFinal = QStringLiteral("%1 / %2");
    // The line right above the stub's number, which prints at 90.
    p.linhaRodape = 89;
    p.colunaRodape = 153;
    return l;
}

}  // namespace leiautesdevolucaobrinmora

// The layout is built on the first call and kept until the program ends, so callers may hold the
// reference. C++ guarantees that the building runs once even when threads arrive together.
const LayoutNotaDevolucao& LayoutDevolucaoBrinmora() {
    static const LayoutNotaDevolucao l = leiautesdevolucaobrinmora::brinmora();
    return l;
}
// Has its own stored layout, built apart from Brinmora's on its own first call.
const LayoutNotaDevolucao& LayoutDevolucaoCaltrevo() {
    static const LayoutNotaDevolucao l = leiautesdevolucaobrinmora::caltrevo();
    return l;
}

}  // namespace printing

// The return forms paged by a line plan: Dastrova's two narrow forms (the later one with the IPI
// columns) and Gelmaroe's. No set-up; the rows break after a row and its observation, the running
// total carried to the next page, whose boxes of a continued page are struck out.
#include "printing/returns/LayoutNotaDevolucao.h"

namespace printing {

namespace leiautesdevolucaodastrova {

// Used by the amounts of the three forms and, through orcado(), by the brought-forward total. It
// is built at program start, so a layout must not be requested from a static initializer in
// another source file.
const QString kMoeda = QStringLiteral("###,###,##0.00");

Campo L(const char* id, int coluna) { return C(QString::fromLatin1(id), 0, coluna).naLinhaCorrente(); }

// One struck-out box: where it prints and the text that covers it. The pointer is not owned; the
// callers pass literals, and riscadas() turns them into strings before it returns.
struct Caixa {
    int linha, coluna;
    const char* texto;
};
// Appends to the list and clears nothing, so fields already there stay and more may follow. The
// boxes share one id, "caixa", and are told apart by position alone.
void riscadas(std::vector<Campo>& campos, std::initializer_list<Caixa> caixas) {
    for (const Caixa& c : caixas) campos.push_back(C(QStringLiteral("caixa"), c.linha, c.coluna).fixo(QString::fromLatin1(c.texto)));
}
// Builds an amount of the totals boxes. `coluna` is the print column and `coluna_nota` the name of
// the note's column it reads. The text is right-aligned in `largura` characters counted from
// `coluna`: the note's total at 105 with a width of 21 ends at 125.
Campo valor(const char* id, int linha, int coluna, const char* coluna_nota, int largura) {
    return C(QString::fromLatin1(id), linha, coluna).nota(QString::fromLatin1(coluna_nota)).mascarado(kMoeda).alinhado(Alinhamento::Direita, largura);
}
// A rate: "0%" when stored, the sign alone when not.
void taxa(std::vector<Campo>& campos, const char* coluna_item, const char* condicao, int coluna, const char* vazia, int largura) {
    // The one name serves as the id of both fields and as the stem of their conditions:
    // "aliquota_icms" asks for "aliquota_icms_informada" and "aliquota_icms_vazia". A new rate
    // needs both conditions to be known where the fields are evaluated.
    const QString se = QString::fromLatin1(condicao);
    campos.push_back(L(condicao, coluna).item(QString::fromLatin1(coluna_item)).mascarado(QStringLiteral("0%"))
                         .alinhado(Alinhamento::Direita, largura).se(se + QStringLiteral("_informada")));
    // Stands at the same column and width as the field above, so the two conditions must exclude
    // each other. The mask passed in has # places alone, which ask for no digit when there is
    // nothing to show; the sign is what remains, at the same right edge.
    campos.push_back(L(condicao, coluna).item(QString::fromLatin1(coluna_item)).mascarado(QString::fromLatin1(vazia))
                         .alinhado(Alinhamento::Direita, largura).se(se + QStringLiteral("_vazia")));
}
// The return's own observation in one line, 80 characters a line from `linha`.
void observacao(std::vector<Campo>& campos, int linha, int coluna) {
    for (int i = 0; i < 3; ++i)
        campos.push_back(C(QStringLiteral("observacao"), linha + i, coluna).valor(QStringLiteral("observacao_devolucao_linha")).cortado(i * 80 + 1, 80));
}

// What both forms share: no set-up, the recipient's postal code as stored on a first page and
// grouped on the next ones, the carried and brought-forward lines of a running total not 0.
LayoutNotaDevolucao orcado(const char* nome) {
    // Returns a layout to be completed: the callers add size, fields and capacities, and may
    // replace what is set here.
    LayoutNotaDevolucao l;
    l.nome = QString::fromLatin1(nome);
    l.setup = RegraSetup::NaoChama;
    // A starting value that Dastrova keeps and Gelmaroe replaces.
    l.endereco = EnderecoDevolucao::Cliente;
    l.paginacao = PaginacaoDevolucao::LinhasOrcadas;
    // Dastrova leaves this at 0; Gelmaroe puts its own lines in afterwards.
    l.linhaReferencias = 0;
    l.linhaCopia = 0;
    RegraPaginacao& p = l.paginas;
    // The break is weighed after an item together with its observation, so the two are not parted
    // by a page change. The capacities set by the forms depend on this moment.
    p.momento = MomentoQuebra::DepoisDoRegistro;
    // A negative running total is carried too; just an exact zero drops the line.
    p.trazido = CondicaoTrazido::DiferenteDeZero;
    // The trailing blanks count. This text and the brought-forward one are both 21 characters
    // long, so what follows them starts at the same distance; trimming either would shift its
    // amount.
    p.aTransportar = QStringLiteral("A TRANSPORTAR....    ");
    p.mascaraTransporte = QStringLiteral("##,###,##0.00");
    p.deTransporte = QStringLiteral("DE TRANSPORTE .....  ");
    p.mascaraDe = kMoeda;
    return l;
}

// Builds both Dastrova forms. `novo` chooses the name, the outgoing form it leans on, the item
// columns and widths, and whether the IPI fields are added; header, footer and paging are the same
// for the two.
LayoutNotaDevolucao dastrova(bool novo) {
    LayoutNotaDevolucao l = orcado(novo ? "DastrovaNovo" : "Dastrova");
    l.linhas = 68;
    // The fields reach column 137 (the rate at 133 in five), as on the plant's outgoing form.
    l.colunas = 137;
    // At 8 lines to the inch the 68 lines make 8.5 inches.
    l.lpp = platform::print::LinhasPorPolegada::Oito;
    l.pitch = platform::print::TamanhoFonte::S17cpp;
    l.consulta = ConsultaDevolucao::Dastrova;
    l.itens = ItensDevolucao::ProdutosComIpi;
    l.numero = NumeroDevolucao::FormularioSalto;
    // The column of the description, so an item's observation starts right under it.
    l.colunaObservacaoItem = 33;
    // The tax post settings come from the matching outgoing form and are not typed again here, so
    // a change made there reaches the return as well. The name kept with them is the outgoing
    // form's, not the one given to this layout.
    const LayoutNotaSaida& saida = novo ? LayoutDastrovaNovo() : LayoutDastrova();
    l.leiautePostoFiscal = saida.nome;
    l.postoFiscal = saida.postoFiscal;
    l.cabecalho = {
        C("numero", 3, 130).valor(QStringLiteral("numero_digitos")),
        C("xx", 3, 112).fixo(QStringLiteral("X")),
        C("natureza", 8, 24).nota(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).cortado(1, 25),
        C("cfop", 8, 50).nota(QStringLiteral("CODIGO_NATUREZA_OPERACAO")),
        C("cliente", 11, 24).nota(QStringLiteral("CLIENTE_CODIGO_RAZAO")),
        C("documento", 11, 101).nota(QStringLiteral("CGC_CLIENTE")),
        C("emissao", 11, 126).nota(QStringLiteral("DATA_EMISSAO")),
        C("endereco", 13, 24).nota(QStringLiteral("ENDERECO_CLIENTE")),
        C("bairro", 13, 81).nota(QStringLiteral("BAIRRO_CLIENTE")),
        C("cep", 13, 109).nota(QStringLiteral("CEP_CLIENTE")).se(QStringLiteral("primeira_folha")),
        C("cep", 13, 109).valor(QStringLiteral("cep_continuacao")).se(QStringLiteral("folha_seguinte")),
        C("entrada", 13, 126).nota(QStringLiteral("DATA_ENTRADA")).cortado(1, 10),
        C("cidade", 15, 24).nota(QStringLiteral("CIDADE_CLIENTE")),
        C("fone", 15, 75).nota(QStringLiteral("FONE_CLIENTE")),
        C("uf", 15, 92).nota(QStringLiteral("UF_CLIENTE")),
        C("inscricao", 15, 102).nota(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")),
        C("hora", 15, 126).valor(QStringLiteral("data_entrada_texto")).cortado(11, 20),
    };
    // Dastrova's columns, then the later form's.
    const int k[2][5] = {{89, 95, 107, 122, 133}, {80, 88, 96, 111, 123}};
    // Points at one row of the table, whose order is CST, quantity, unit value, total, ICMS rate.
    // The indexes 0 to 4 below depend on that order.
    const int* c = k[novo ? 1 : 0];
    // Widths and columns go together. On the older form the quantity takes 95 to 104, the unit
    // value 107 to 116 and the total 122 to 132, right before the rate at 133. On the later one
    // they take 88 to 95, 96 to 105 and 111 to 121.
    l.linhaProduto = {
        L("codigo", 24).item(QStringLiteral("CODIGO_PRODUTO")).mascarado(QStringLiteral("######")).alinhado(Alinhamento::Direita, 7),
        L("descricao", 33).item(QStringLiteral("DESCRICAO_PRODUTO")).cortado(1, 25),
        L("cst", c[0]).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        // On the later form the unit value starts at 96: the quantity ends at 95 so no digit of it is covered.
        L("quantidade", c[1]).item(QStringLiteral("QUANTIDADE")).mascarado(QStringLiteral("##0.000#")).alinhado(Alinhamento::Direita, novo ? 8 : 10),
        L("unitario", c[2]).item(QStringLiteral("VALOR_UNITARIO")).mascarado(kMoeda).alinhado(Alinhamento::Direita, 10),
        L("total", c[3]).item(QStringLiteral("VALOR_TOTAL_PRODUTO")).mascarado(kMoeda).alinhado(Alinhamento::Direita, 11),
    };
    // The rate closes at 137 on the older form (133, width 5) and at 125 on the later one (123,
    // width 3), where the narrower box leaves room for the IPI.
    taxa(l.linhaProduto, "ALIQUOTA_ICMS", "aliquota_icms", c[4], novo ? "##%" : "###%", novo ? 3 : 5);
    if (novo) {
        taxa(l.linhaProduto, "ALIQUOTA_IPI", "aliquota_ipi", 127, "##%", 3);
        // Nine characters from 129 end at 137, the last column of the form.
        l.linhaProduto.push_back(L("valor_ipi", 129).item(QStringLiteral("VALOR_IPI")).mascarado(QStringLiteral("###,##0.00"))
                                     .alinhado(Alinhamento::Direita, 9));
    }
    // What a continued page and the last one both carry.
    const std::vector<Campo> comum = {C("posto_fiscal", 53, 78).valor(QStringLiteral("posto_fiscal")),
                                      C("canhoto", 64, 124).valor(QStringLiteral("numero_digitos"))};
    // Goes into the footer list first; what follows is inserted at the end, because assigning a
    // new list would drop these three lines.
    observacao(l.rodape, 36, 33);
    // The boxes given as "0,00" are literal text, so they print the same whatever the note holds,
    // and their comma is not produced by a mask.
    l.rodape.insert(l.rodape.end(), {
        valor("base_icms", 41, 24, "BASE_ICMS", 15),
        valor("imposto_icms", 41, 41, "IMPOSTO_ICMS", 15),
        C("base_st", 41, 72).fixo(QStringLiteral("0,00")),
        C("imposto_st", 41, 94).fixo(QStringLiteral("0,00")),
        valor("total_produtos", 41, 105, "TOTAL_PRODUTOS", 21),
        valor("frete", 43, 24, "FRETE", 15),
        C("seguro", 43, 52).fixo(QStringLiteral("0,00")),
        C("despesas", 43, 94).fixo(QStringLiteral("0,00")),
        valor("total", 43, 105, "VALOR_TOTAL", 21),
        C("transportadora", 46, 24).nota(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")),
        C("tipo_frete", 46, 91).nota(QStringLiteral("TIPO_FRETE")),
        C("uf_transportadora", 46, 109).nota(QStringLiteral("UF_TRANSPORTADORA")),
        C("documento_transportadora", 46, 114).nota(QStringLiteral("CGC_TRANSPORTADORA")),
        C("endereco_transportadora", 48, 24).nota(QStringLiteral("ENDERECO_TRANSPORTADORA")),
        C("cidade_transportadora", 48, 81).nota(QStringLiteral("CIDADE_TRANSPORTADORA")),
        C("volumes", 50, 30).nota(QStringLiteral("QUANTIDADE_VOLUMES")),
        C("especie", 50, 46).nota(QStringLiteral("ESPECIE_VOLUMES")),
        C("peso_bruto", 50, 102).nota(QStringLiteral("PESO_BRUTO")).mascarado(QStringLiteral("#,##0.000")).alinhado(Alinhamento::Direita, 9),
        C("peso_liquido", 50, 119).nota(QStringLiteral("PESO_LIQUIDO")).mascarado(QStringLiteral("#,##0.000")).alinhado(Alinhamento::Direita, 9),
    });
    // The tax post and the stub number are copied here for the last page and again into the
    // struck-out list below, since a page prints from one list or the other.
    l.rodape.insert(l.rodape.end(), comum.begin(), comum.end());

    // Twenty lines a page planned; 19 on the first, 18 below a brought-forward line.
    RegraPaginacao& p = l.paginas;
    p.primeiraLinha = 19;
    // Each capacity is one below the rows the page takes, the break being weighed once a row is
    // out: 18 stands for 19 rows on the first page and 17 for 18 on the next ones.
    p.capacidade = 18;
    p.capacidadeSeguinte = 17;
    p.orcamento = OrcamentoPaginas::TetoPorN;
    // The page count is worked out from this number, not from the capacities: 20 planned lines
    // give one page, 21 give 21 / 20 rounded up, that is 2.
    p.linhasPorPagina = 20;
    p.quebraRegistro = QuebraRegistro::PlanoOuSeguem;
    p.colunaTransporte = 32;
    // Covers the boxes that the last page fills, so that no total can be read off a continued
    // page. The stars need not start where the value does: the totals box runs from 105 to 125 and
    // is struck at 114. "DIVERSAS" has no counterpart in the footer list and appears on continued
    // pages alone.
    riscadas(p.mascaras, {{41, 24, "******"}, {41, 52, "******"}, {41, 72, "******"}, {41, 94, "******"}, {41, 114, "******"},
                          {43, 24, "******"}, {43, 52, "******"}, {43, 94, "******"}, {43, 114, "******"},
                          {46, 24, "****************"}, {46, 109, "***"}, {46, 114, "********"},
                          {48, 24, "****************"}, {48, 81, "*******"}, {48, 114, "*********"},
                          {50, 30, "***"}, {50, 46, "*****"}, {50, 64, "DIVERSAS"}, {50, 102, "*******"}, {50, 119, "*******"}});
    p.mascaras.insert(p.mascaras.end(), comum.begin(), comum.end());
    return l;
}

// Starts from the shared settings and replaces the address source. It has a single version, so its
// columns are written straight into the fields.
LayoutNotaDevolucao gelmaroe() {
    LayoutNotaDevolucao l = orcado("Gelmaroe");
    // 66 lines at 6 to the inch make an 11 inch page.
    l.linhas = 66;
    l.colunas = 140;
    l.lpp = platform::print::LinhasPorPolegada::Seis;
    l.pitch = platform::print::TamanhoFonte::S12cpp;
    l.consulta = ConsultaDevolucao::Gelmaroe;
    // Replaces the value set by orcado(), so it has to come after that call.
    l.endereco = EnderecoDevolucao::PropriedadeDoDono;
    l.itens = ItensDevolucao::ProdutosPorCodigo;
    l.numero = NumeroDevolucao::Registrado;
    // Five columns to the right of the description at 10, which sets the observation off from the
    // item above it.
    l.colunaObservacaoItem = 15;
    // Both the postal code and the hour are given twice at one place, one field for the first page
    // and one for the following ones. The hour changes its source as well: hora_estacao at first,
    // hora_data_entrada afterwards.
    l.cabecalho = {
        C("xx", 2, 109).fixo(QStringLiteral("X")),
        C("numero", 3, 124).valor(QStringLiteral("numero_digitos")),
        C("natureza", 7, 2).nota(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).cortado(1, 25),
        C("cfop", 7, 47).nota(QStringLiteral("CODIGO_NATUREZA_OPERACAO")),
        C("cliente", 10, 2).nota(QStringLiteral("RAZAO_SOCIAL_CLIENTE")),
        C("documento", 10, 90).valor(QStringLiteral("documento_cliente")),
        C("emissao", 10, 125).nota(QStringLiteral("DATA_EMISSAO")),
        C("endereco", 12, 2).nota(QStringLiteral("ENDERECO_CLIENTE")),
        C("bairro", 12, 65).nota(QStringLiteral("BAIRRO_CLIENTE")),
        C("cep", 12, 104).nota(QStringLiteral("CEP_CLIENTE")).se(QStringLiteral("primeira_folha")),
        C("cep", 12, 104).valor(QStringLiteral("cep_continuacao")).se(QStringLiteral("folha_seguinte")),
        C("entrada", 12, 125).nota(QStringLiteral("DATA_ENTRADA")).cortado(1, 10),
        C("cidade", 14, 2).nota(QStringLiteral("CIDADE_CLIENTE")),
        C("uf", 14, 84).nota(QStringLiteral("UF_CLIENTE")),
        C("inscricao", 14, 90).nota(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")),
        C("hora", 14, 126).valor(QStringLiteral("hora_estacao")).se(QStringLiteral("primeira_folha")),
        C("hora", 14, 126).valor(QStringLiteral("hora_data_entrada")).se(QStringLiteral("folha_seguinte")),
    };
    // The description may take 50 characters, from 10 to 59, and still clears the classification
    // at 62. The quantity takes 84 to 93, the unit value 95 to 104 and the total 115 to 125.
    l.linhaProduto = {
        L("codigo", 1).item(QStringLiteral("CODIGO_PRODUTO")).alinhado(Alinhamento::Direita, 8),
        L("descricao", 10).item(QStringLiteral("DESCRICAO_PRODUTO")).cortado(1, 50),
        L("classificacao", 62).item(QStringLiteral("CODIGO_CLASSIFICACAO")),
        L("cst", 67).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        L("unidade", 74).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")),
        L("quantidade", 84).item(QStringLiteral("QUANTIDADE")).mascarado(QStringLiteral("##0.000#")).alinhado(Alinhamento::Direita, 10),
        L("unitario", 95).item(QStringLiteral("VALOR_UNITARIO")).mascarado(kMoeda).alinhado(Alinhamento::Direita, 10),
        L("total", 115).item(QStringLiteral("VALOR_TOTAL_PRODUTO")).mascarado(kMoeda).alinhado(Alinhamento::Direita, 11),
    };
    // Five characters from 132 end at 136, within the 140 columns of the form.
    taxa(l.linhaProduto, "ALIQUOTA_ICMS", "aliquota_icms", 132, "###%", 5);
    observacao(l.rodape, 36, 30);
    // Inserted after the observation lines already in the list. Unlike Dastrova's, this footer
    // reads the IPI total from the note and includes the carrier's plate and state registration;
    // the insurance and substitution boxes stay literal zeros.
    l.rodape.insert(l.rodape.end(), {
        valor("base_icms", 42, 10, "BASE_ICMS", 15),
        valor("imposto_icms", 42, 35, "IMPOSTO_ICMS", 15),
        C("base_st", 42, 72).fixo(QStringLiteral("0,00")),
        C("imposto_st", 42, 99).fixo(QStringLiteral("0,00")),
        valor("total_produtos", 42, 114, "TOTAL_PRODUTOS", 21),
        valor("frete", 44, 10, "FRETE", 15),
        C("seguro", 44, 72).fixo(QStringLiteral("0,00")),
        valor("ipi", 44, 91, "VALOR_TOTAL_IPI", 15),
        valor("total", 44, 114, "VALOR_TOTAL", 21),
        C("transportadora", 47, 2).nota(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")),
        C("tipo_frete", 47, 81).nota(QStringLiteral("TIPO_FRETE")),
        C("placa", 47, 85).nota(QStringLiteral("PLACA_VEICULO")),
        C("documento_transportadora", 47, 107).nota(QStringLiteral("CGC_TRANSPORTADORA")),
        C("endereco_transportadora", 49, 2).nota(QStringLiteral("ENDERECO_TRANSPORTADORA")),
        C("cidade_transportadora", 49, 64).nota(QStringLiteral("CIDADE_TRANSPORTADORA")),
        C("uf_transportadora", 49, 101).nota(QStringLiteral("UF_TRANSPORTADORA")),
        C("inscricao_transportadora", 49, 107).nota(QStringLiteral("INSCRICAO_ESTADUAL_TRANSP")),
        C("volumes", 51, 4).nota(QStringLiteral("QUANTIDADE_VOLUMES")),
        C("especie", 51, 21).nota(QStringLiteral("ESPECIE_VOLUMES")),
        C("peso_bruto", 51, 103).nota(QStringLiteral("PESO_BRUTO")).mascarado(QStringLiteral("#,##0.000")).alinhado(Alinhamento::Direita, 9),
        C("peso_liquido", 51, 126).nota(QStringLiteral("PESO_LIQUIDO")).mascarado(QStringLiteral("#,##0.000")).alinhado(Alinhamento::Direita, 9),
        C("canhoto", 62, 124).valor(QStringLiteral("numero_digitos")),
    });
    // Replaces the 0 left by orcado(): five lines, 53 to 57, between the volumes at 51 and the
    // stub at 62.
    l.linhaReferencias = 53;
    l.ultimaLinhaReferencias = 57;
    l.colunaReferencias = 23;

    // Eighteen lines a page planned: 18 on the first, 17 below a brought-forward line.
    RegraPaginacao& p = l.paginas;
    p.primeiraLinha = 21;
    // One below the rows taken, as on Dastrova: 17 stands for 18 rows on the first page and 16 for
    // 17 on the next ones. The plan of 18 lines a page gives 2 pages for 19 lines.
    p.capacidade = 17;
    p.capacidadeSeguinte = 16;
    p.orcamento = OrcamentoPaginas::TetoPorN;
    p.linhasPorPagina = 18;
    p.quebraRegistro = QuebraRegistro::SeguemLinhas;
    p.colunaTransporte = 28;
    // The brought-forward text starts under the descriptions, at 10, while the carry text at the
    // foot of the page starts at 28.
    p.colunaDe = 10;
    // The stars follow the preprinted boxes and not the footer fields one by one, so a box moved
    // in the footer list has to be checked here by hand.
    riscadas(p.mascaras, {{42, 14, "******"}, {42, 40, "******"}, {42, 63, "******"}, {42, 93, "******"}, {42, 123, "******"},
                          {44, 14, "******"}, {44, 40, "******"}, {44, 63, "******"}, {44, 93, "******"}, {44, 123, "******"},
                          {47, 6, "****************"}, {47, 82, "***"}, {47, 87, "********"}, {47, 102, "***"}, {47, 114, "********"},
                          {49, 6, "****************"}, {49, 65, "****************"}, {49, 102, "***"}, {49, 114, "*********"},
                          {51, 6, "***"}, {51, 28, "*****"}, {51, 103, "*******"}, {51, 127, "*******"}});
    // The stub number of a continued page, added separately because the footer list with its own
    // stub field is not used there.
    p.mascaras.push_back(C("numero_folha", 63, 124).valor(QStringLiteral("numero_digitos")));
    return l;
}

}  // namespace leiautesdevolucaodastrova

// Fixes `novo` to false and keeps the result until the program ends. The first call also asks for
// the outgoing Dastrova layout, from which the tax post settings are copied.
const LayoutNotaDevolucao& LayoutDevolucaoDastrova() {
    static const LayoutNotaDevolucao l = leiautesdevolucaodastrova::dastrova(false);
    return l;
}
// Needs a stored object of its own: the builder is shared, but the columns and the IPI fields
// differ between the two forms.
const LayoutNotaDevolucao& LayoutDevolucaoDastrovaNovo() {
    static const LayoutNotaDevolucao l = leiautesdevolucaodastrova::dastrova(true);
    return l;
}
// Built on the first call like the others, without needing an outgoing layout.
const LayoutNotaDevolucao& LayoutDevolucaoGelmaroe() {
    static const LayoutNotaDevolucao l = leiautesdevolucaodastrova::gelmaroe();
    return l;
}

}  // namespace printing

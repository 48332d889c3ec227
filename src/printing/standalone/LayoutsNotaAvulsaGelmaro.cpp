// Gelmaro's stand-alone invoice form: 66 lines of 140 columns in 17 cpi, addressed to the
// customer's own address, the workstation's time in the header, the instalments two a line, 14
// body lines a sheet carried (13 after the brought-forward line) with the ICMS-group texts as rows
// after the items, each below a blank line. While the forms are controlled a note not yet printed
// takes the company's next form number and is closed with it in series 'U'.
#include "printing/standalone/LayoutNotaAvulsa.h"

namespace printing {

namespace F = platform::print::Fonte;

namespace leiautesavulsa {
namespace {

// Set during static initialisation and read by gelmaro(), so the layout should first be asked for
// after that phase, for instance from code that runs under main().
const QString kMoedaGelmaro = QStringLiteral("###,###,##0.00");

// The nature of operation is listed twice at the same place under different conditions: 25
// characters on the first sheet, 30 on a following one. From column 2 they end at 26 and 31, both
// before the code at 47. A change of position has to be made in both cells.
std::vector<Campo> cabecalhoGelmaro() {
    return {
        C("marca_saida", 2, 90).fixo(QStringLiteral("X")),
        C("numero", 3, 124).valor(QStringLiteral("numero_digitos")),
        N("natureza", 7, 2, "DESCRICAO_NATUREZA_OPERACAO").cortado(1, 25).se(QStringLiteral("primeira_folha")),
        N("natureza", 7, 2, "DESCRICAO_NATUREZA_OPERACAO").cortado(1, 30).se(QStringLiteral("folha_seguinte")),
        N("cfop", 7, 47, "CODIGO_NATUREZA_OPERACAO"),
        N("cliente", 10, 2, "RAZAO_SOCIAL_CLIENTE"),
        C("cnpj_cpf", 10, 90).valor(QStringLiteral("documento_por_tipo")),
        N("emissao", 10, 125, "DATA_EMISSAO"),
        N("endereco", 12, 2, "ENDERECO_CLIENTE"),
        N("bairro", 12, 65, "BAIRRO_CLIENTE"),
        N("cep", 12, 104, "CEP_CLIENTE"),
        N("saida", 12, 125, "DATA_SAIDA").cortado(1, 10),
        N("cidade", 14, 2, "CIDADE_CLIENTE"),
        N("uf", 14, 84, "UF_CLIENTE"),
        N("inscricao", 14, 90, "INSCRICAO_ESTADUAL_CLIENTE"),
        C("hora", 14, 126).valor(QStringLiteral("hora_estacao")),
    };
}

LayoutNotaAvulsa gelmaro() {
    LayoutNotaAvulsa l;
    l.nome = QStringLiteral("Gelmaro");
    l.linhas = 66;
    l.colunas = 140;
    l.lpp = platform::print::LinhasPorPolegada::Seis;
    l.pitch = platform::print::TamanhoFonte::S17cpp;
    l.setup = false;
    l.consulta = ConsultaAvulsa::Cliente;
    l.numero = NumeroAvulsa::FormularioControlado;
    l.gravaNumero = true;
    l.cabecalho = cabecalhoGelmaro();

    // Two titles a line on 17 to 20; a note with more is refused before its sheet.
    l.parcelas = ParcelasAvulsa::Posicoes;
    for (int linha = 17; linha <= 20; ++linha) {
        l.posicoes.push_back({linha, 2, 24, 44});
        l.posicoes.push_back({linha, 70, 89, 108});
    }
    // 21 columns from 44 end at 64, clear of the right-hand title at 70; from 108 they end at 128,
    // within the 140 of the sheet.
    l.larguraValorParcela = 21;
    l.recusaParcelasExcedentes = true;

    // Directly below the last instalment line, 20. The paging rule further down repeats this 21,
    // and the two have to change together.
    l.primeiraLinha = 21;
    // The ICMS rate has two cells at the same place, one for a rate that was given and one for an
    // empty rate, so that each case gets its own mask. The right-aligned cells fill their width
    // from their column: the total runs from 115 to 128 and the rate from 132 to 136.
    l.linhaItem = {
        Corrente("codigo", 1).item(QStringLiteral("CODIGO_PRODUTO")).alinhado(Alinhamento::Direita, 8),
        Corrente("classificacao", 62).item(QStringLiteral("CODIGO_CLASSIFICACAO")),
        Corrente("cst", 67).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        Corrente("unidade", 74).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")),
        Corrente("quantidade", 84).item(QStringLiteral("QUANTIDADE")).mascarado(QStringLiteral(",0.00")).alinhado(Alinhamento::Direita, 6),
        Corrente("unitario", 95).item(QStringLiteral("VALOR_UNITARIO")).mascarado(QStringLiteral("#,##0.00####"))
            .alinhado(Alinhamento::Direita, 12),
        Corrente("total", 115).item(QStringLiteral("VALOR_TOTAL")).mascarado(kMoedaGelmaro).alinhado(Alinhamento::Direita, 14),
        Corrente("icms", 132).item(QStringLiteral("ALIQUOTA_ICMS")).mascarado(QStringLiteral("0%")).alinhado(Alinhamento::Direita, 5)
            .se(QStringLiteral("aliquota_icms_informada")),
        Corrente("icms", 132).item(QStringLiteral("ALIQUOTA_ICMS")).mascarado(QStringLiteral("##%")).alinhado(Alinhamento::Direita, 5)
            .se(QStringLiteral("aliquota_icms_vazia")),
    };
    // Pieces run from column 10 to 59, between the code, which ends at 8, and the classification
    // at 62. Four of them hold 200 characters.
    l.colunaDescricao = 10;
    l.pedacoDescricao = 50;
    l.pedacosDescricao = 4;
    l.observacoesGrupo = false;
    l.observacoesEntreItens = true;
    l.itensPorProduto = true;
    l.pedacosObservacaoItem = {55, 100};
    l.fonteObservacaoItem = F::comp17;
    l.colunaObservacao = 7;
    l.observacoesNoCorpo = false;
    // The body observation has a fixed row below the last body line, 34. Four pieces from 36 end
    // at 39, above the totals on 42, and hold 360 characters.
    l.linhaCorpo = 36;
    l.colunaCorpo = 7;
    l.pedacoCorpo = 90;
    l.pedacosCorpo = 4;
    l.linhaCif = false;
    l.linhaEmBrancoAbaixoDe = 0;

    // Body lines on 21 to 34, the carry on 36; a carried sheet opens with the brought-forward line
    // on 20 (when the total is above 0), body lines on 21 to 33 and the carry on 35.
    l.continua = true;
    // A reference, so that the assignments below reach `l.paginas`; a plain copy would be lost on
    // return.
    RegraPaginacao& p = l.paginas;
    p.primeiraLinha = 21;
    p.capacidade = 14;
    p.linhasAposTrazido = 2;
    p.linhasAntesTransporte = 1;
    p.linhaTrazido = 20;
    p.trazido = CondicaoTrazido::Positivo;
    // Blanks fill this text and the next to 21 characters each, so whatever is printed after them
    // starts at the same distance.
    p.aTransportar = QStringLiteral("A TRANSPORTAR....    ");
    p.deTransporte = QStringLiteral("DE TRANSPORTE .....  ");
    p.colunaTransporte = 28;
    p.colunaDe = 10;
    p.mascaraDe = QStringLiteral("###,###,##0.00");
    // Asterisks for the boxes of a sheet that is carried over, on the same rows as the footer: 42,
    // 44, 47, 49 and 51. The base of ICMS, for example, fills columns 10 to 24 of row 42, and its
    // asterisks stand on 14 to 19. When a footer row moves, its entries here have to follow.
    const struct {
        int linha, coluna;
        const char* texto;
    } asteriscos[] = {
        {42, 14, "******"}, {42, 40, "******"}, {42, 63, "******"}, {42, 93, "******"}, {42, 123, "******"},
        {44, 14, "******"}, {44, 40, "******"}, {44, 63, "******"}, {44, 93, "******"}, {44, 123, "******"},
        {47, 6, "****************"}, {47, 82, "***"}, {47, 87, "********"}, {47, 102, "***"}, {47, 114, "********"},
        {49, 6, "****************"}, {49, 65, "****************"}, {49, 102, "***"}, {49, 114, "*********"},
        {51, 6, "***"}, {51, 28, "*****"}, {51, 103, "*******"}, {51, 127, "*******"},
    };
    // The text is a pointer at this point and QStringLiteral takes only literals, hence
    // fromLatin1. All these cells share the id "caixa", so an id does not single one out.
    for (const auto& a : asteriscos) p.mascaras.push_back(C("caixa", a.linha, a.coluna).fixo(QString::fromLatin1(a.texto)));
    // The same cell as in `l.canhoto` below, repeated so that a carried sheet has the number on
    // its stub too. Both have to be moved together.
    p.mascaras.push_back(C("numero_canhoto", 63, 124).valor(QStringLiteral("numero_digitos")));

    // Right-aligned amounts: `coluna` is the print column where the box starts, `coluna_` the name
    // of the data column, and `largura` the width counted from `coluna`. The total, 21 wide from
    // 114, ends at 134.
    auto valor = [](const char* id, int linha, int coluna, const char* coluna_, int largura) {
        return N(id, linha, coluna, coluna_).mascarado(kMoedaGelmaro).alinhado(Alinhamento::Direita, largura);
    };
    // The three "0,00" cells are fixed text and do not follow the note. They are not right-aligned
    // like the amounts, so their column is where the text itself starts.
    l.rodape = {
        valor("base_icms", 42, 10, "BASE_ICMS", 15),
        valor("imposto_icms", 42, 35, "IMPOSTO_ICMS", 15),
        C("base_st", 42, 72).fixo(QStringLiteral("0,00")),
        C("imposto_st", 42, 99).fixo(QStringLiteral("0,00")),
        valor("total_produtos", 42, 114, "TOTAL_PRODUTOS", 21),
        valor("frete", 44, 10, "FRETE", 15),
        C("seguro", 44, 72).fixo(QStringLiteral("0,00")),
        valor("ipi", 44, 91, "VALOR_IPI", 12),
        valor("total", 44, 114, "VALOR_TOTAL", 21),
        N("transportadora", 47, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
        N("tipo_frete", 47, 81, "TIPO_FRETE"),
        N("placa", 47, 85, "PLACA_VEICULO"),
        N("cgc_transportadora", 47, 107, "CGC_TRANSPORTADORA"),
        N("endereco_transportadora", 49, 2, "ENDERECO_TRANSPORTADORA"),
        N("cidade_transportadora", 49, 64, "CIDADE_TRANSPORTADORA"),
        N("uf_transportadora", 49, 101, "UF_TRANSPORTADORA"),
        N("inscricao_transportadora", 49, 107, "INSCRICAO_ESTADUAL_TRANSP"),
        N("volumes", 51, 4, "QUANTIDADE_VOLUMES"),
        N("especie", 51, 21, "ESPECIE_VOLUMES"),
        N("peso_bruto", 51, 103, "PESO_BRUTO").mascarado(QStringLiteral("#,##0.000")).alinhado(Alinhamento::Direita, 9),
        N("peso_liquido", 51, 126, "PESO_LIQUIDO").mascarado(QStringLiteral("#,##0.000")).alinhado(Alinhamento::Direita, 9),
    };
    l.canhoto = {C("numero_canhoto", 63, 124).valor(QStringLiteral("numero_digitos"))};
    l.linhaProdutor = 0;
    l.linhaResumo = 0;
    l.linhaClassificacoes = 0;
    l.linhaCopia = 0;
    return l;
}

}  // namespace
}  // namespace leiautesavulsa

// Builds the layout on the first call and returns the same object afterwards. gelmaro() sits in an
// unnamed namespace, so it can be reached from this source alone and this function is the way in
// for other code.
const LayoutNotaAvulsa& LayoutNotaAvulsaGelmaro() {
    static const LayoutNotaAvulsa l = leiautesavulsa::gelmaro();
    return l;
}

}  // namespace printing

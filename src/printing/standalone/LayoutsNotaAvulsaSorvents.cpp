// Sorvents Tulvesa's stand-alone invoice form: the note's stored number, the amount in words, seven
// instalments a line each, 32 product lines on the first sheet and 31 on every further one, with no
// limit on the sheets; the producer line on every note, with or without SIF.
#include "printing/standalone/LayoutNotaAvulsa.h"

#include <tuple>

namespace printing {

namespace F = platform::print::Fonte;

namespace leiautesorventsavulsa {

using leiautesavulsa::Corrente;
using leiautesavulsa::N;

// Used for the item totals and the footer amounts that are read from the note.
const QString kMoeda = QStringLiteral("###,###,##0.00");

// Starts from a default layout and not from another form, so settings not assigned here keep the
// defaults of LayoutNotaAvulsa.
LayoutNotaAvulsa sorvents() {
    LayoutNotaAvulsa l;
    l.nome = QStringLiteral("SorventsTulvesa");
    l.linhas = 88;
    l.colunas = 165;
    l.defineGerenciador = true;
    l.gerenciador = true;
    l.etiqueta = QStringLiteral("/*PRG#7962*/");
    // Printed again at the head of every sheet: identification, recipient and the stub's number.
    l.cabecalho = {
        C("xx", 3, 107).fixo(QStringLiteral("XX")),
        C("numero", 3, 147).valor(QStringLiteral("numero_nota")).comFonte(F::negrito | F::comp12),
        C("numero_canhoto", 83, 147).valor(QStringLiteral("numero_nota")).comFonte(F::comp12),
        N("natureza", 9, 1, "DESCRICAO_NATUREZA_OPERACAO").cortado(1, 40),
        C("cfop", 9, 62).valor(QStringLiteral("cfop")),
        N("cliente", 12, 1, "NOME_CLIENTE"),
        C("documento", 12, 112).valor(QStringLiteral("documento")),
        N("emissao", 12, 142, "DATA_EMISSAO"),
        N("saida", 14, 142, "DATA_SAIDA"),
        N("endereco", 14, 1, "ENDERECO_CLIENTE"),
        N("bairro", 14, 83, "BAIRRO_CLIENTE"),
        N("cep", 14, 120, "CEP_CLIENTE"),
        N("cidade", 16, 1, "CIDADE_CLIENTE"),
        N("fone", 16, 72, "FONE_CLIENTE"),
        N("uf", 16, 101, "UF_CLIENTE"),
        N("hora", 16, 142, "HORA_SAIDA"),
        C("inscricao", 16, 107).valor(QStringLiteral("inscricao")),
    };
    // A piece of 80 from column 17 ends at 96, clear of the instalment columns that begin at 107
    // in the same part of the form.
    l.linhaExtenso = 19;
    l.colunaExtenso = 17;
    l.pedacoExtenso = 80;
    l.parcelas = ParcelasAvulsa::Linhas;
    l.linhaParcelas = 18;
    l.maximoParcelas = 7;
    l.colunasParcela = {0, 107, 130, 149};

    // The same 24 is given again as the first line of the paging rule below; the two have to
    // change together.
    l.primeiraLinha = 24;
    // The right-aligned numbers use a width with each start column: a quantity from 85, eight
    // wide, ends at 92, well before the unit price at 104.
    l.linhaItem = {
        Corrente("codigo", 1).item(QStringLiteral("CODIGO_PRODUTO")).alinhado(Alinhamento::RetRec, 8),
        Corrente("classificacao", 66).item(QStringLiteral("CODIGO_CLASSIFICACAO")).cortado(1, 5),
        Corrente("cst", 73).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        Corrente("unidade", 79).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).cortado(1, 3),
        Corrente("quantidade", 85).item(QStringLiteral("QUANTIDADE")).mascarado(QStringLiteral("000#.###")).alinhado(Alinhamento::Direita, 8),
        Corrente("unitario", 104).item(QStringLiteral("VALOR_UNITARIO")).mascarado(QStringLiteral("###,###,##0.0000"))
            .alinhado(Alinhamento::Direita, 10),
        Corrente("total", 136).item(QStringLiteral("VALOR_TOTAL")).mascarado(kMoeda).alinhado(Alinhamento::Direita, 10),
        Corrente("icms", 150).item(QStringLiteral("ICMS")).mascarado(QStringLiteral("#0.0")),
        Corrente("ipi", 157).item(QStringLiteral("IPI")).mascarado(QStringLiteral("#0.0")),
    };
    // Pieces of 45 from column 10 end at 54, before the classification at 66.
    l.colunaDescricao = 10;
    l.pedacoDescricao = 45;
    l.pedacosDescricao = 0;
    l.colunaCorpo = 7;
    // The wide texts stay inside the 165 columns: 7 with 150 ends at 156, and the ICMS-group
    // texts, 11 with 145, end at 155.
    l.pedacoCorpo = 150;
    l.pedacosCorpo = 0;
    l.colunaObservacao = l.colunaGrupoSeguinte = 11;
    l.pedacoGrupo = 145;
    l.pedacosGrupo = 0;
    l.colunaCif = 11;

    // Lines 24 to 55; the 33rd line of a sheet opens the next, whose brought-forward line takes 24.
    l.continua = true;
    RegraPaginacao& p = l.paginas;
    p.primeiraLinha = 24;
    p.capacidade = 32;
    // The brought-forward line takes the first of the 32 places, so the items of a continued sheet
    // count from 2 to 32, which makes 31.
    p.linhasAposTrazido = 2;
    const QString oito = QStringLiteral("********");
    // The ten boxes of the two totals lines, at the same lines and columns as the fields of the
    // footer below; moving a total means moving its box here.
    for (int linha : {59, 61})
        for (int coluna : {17, 50, 82, 115, 150}) p.mascaras.push_back(C("caixa", linha, coluna).fixo(oito));
    // The carrier boxes differ in width, one asterisk for the freight type and two for the state.
    // The list type is spelled out because a range-for cannot deduce it from nested braces. The
    // gross weight's box starts at 125, two columns after its field, and both end at 132: 125 with
    // eight characters, 123 with ten.
    for (const auto& [linha, coluna, texto] : std::initializer_list<std::tuple<int, int, const char*>>{
             {64, 3, "********"}, {64, 101, "*"}, {64, 107, "********"}, {64, 135, "********"},
             {66, 3, "********"}, {66, 76, "********"}, {66, 129, "**"}, {66, 135, "********"},
             {68, 5, "********"}, {68, 27, "********"}, {68, 125, "********"}, {68, 150, "********"}})
        p.mascaras.push_back(C("caixa", linha, coluna).fixo(QString::fromLatin1(texto)));

    // The substitution amounts are read from the note, and the insurance is fixed text. The
    // freight takes a prepared value, "frete_caixa", and not a column of the note.
    l.rodape = {
        N("base_icms", 59, 17, "BASE_ICMS").mascarado(kMoeda),
        N("imposto_icms", 59, 50, "IMPOSTO_ICMS").mascarado(kMoeda),
        N("base_st", 59, 82, "BASE_ICMS_SUBSTITUICAO").mascarado(kMoeda),
        N("imposto_st", 59, 115, "IMPOSTO_ICMS_SUBSTITUICAO").mascarado(kMoeda),
        N("total_produtos", 59, 150, "TOTAL_PRODUTOS").mascarado(kMoeda),
        C("frete", 61, 17).valor(QStringLiteral("frete_caixa")).mascarado(kMoeda),
        C("seguro", 61, 50).fixo(QStringLiteral("0,00")),
        N("despesas", 61, 82, "DESPESAS_ACESSORIAS").mascarado(kMoeda),
        N("ipi", 61, 115, "VALOR_TOTAL_IPI").mascarado(kMoeda),
        N("total", 61, 150, "VALOR_TOTAL").mascarado(kMoeda),
        N("transportadora", 64, 3, "RAZAO_SOCIAL_TRANSPORTADORA"),
        N("tipo_frete", 64, 101, "TIPO_FRETE"),
        N("placa", 64, 107, "PLACA_VEICULO").comFonte(F::comp12),
        N("documento_transportadora", 64, 135, "CGC_TRANSPORTADORA"),
        N("endereco_transportadora", 66, 3, "ENDERECO_TRANSPORTADORA"),
        N("cidade_transportadora", 66, 76, "CIDADE_TRANSPORTADORA"),
        N("uf_transportadora", 66, 129, "UF_TRANSPORTADORA"),
        N("inscricao_transportadora", 66, 135, "INSCRICAO_ESTADUAL_TRANSP"),
        N("volumes", 68, 5, "QUANTIDADE_VOLUMES"),
        N("especie", 68, 27, "ESPECIE_VOLUMES"),
        N("peso_bruto", 68, 123, "PESO_BRUTO").mascarado(QStringLiteral("###.00")).alinhado(Alinhamento::Direita, 10),
        N("peso_liquido", 68, 150, "PESO_LIQUIDO").mascarado(QStringLiteral("###.00")).alinhado(Alinhamento::Direita, 10),
    };
    l.linhaProdutor = 71;
    l.colunaProdutor = 3;
    // One piece of up to 1000 characters means the producer's text is not wrapped onto the lines
    // below, where the additional observations start on 72.
    l.pedacoProdutor = 1000;
    l.pedacosProdutor = 1;
    l.produtorSempre = true;
    l.inicioAdicionais = InicioAdicionais::Fixa;
    l.linhaAdicionais = 72;
    l.colunaAdicionais = 3;
    l.pedacoAdicionais = 70;
    l.pedacosAdicionais = 2;
    l.linhaResumo = 0;
    l.linhaClassificacoes = 0;
    l.linhaCopia = 0;
    // The stub's number is not in this list because the header already prints it on 83, 147 as
    // "numero_canhoto"; adding it here would print it twice. The name and its label take at most
    // 60 characters from 35, so they end at 94, before the value at 100.
    l.canhoto = {
        N("cliente", 83, 35, "NOME_CLIENTE").antes(QStringLiteral("Cliente: ")).cortado(1, 51),
        N("valor", 83, 100, "VALOR_TOTAL").mascarado(kMoeda).antes(QStringLiteral("Valor Total: ")),
    };
    return l;
}

}  // namespace leiautesorventsavulsa

// Built once, on the first call, and returned by constant reference afterwards.
const LayoutNotaAvulsa& LayoutNotaAvulsaSorventsTulvesa() {
    static const LayoutNotaAvulsa l = leiautesorventsavulsa::sorvents();
    return l;
}

}  // namespace printing

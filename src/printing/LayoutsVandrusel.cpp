// Vandrusel's numbered one-page form: every selected note in one job after the print dialog, a
// page each, numbered from the company's form numbering (or the screen's number) and committed note
// by note; the items run down the page from line 23 without a break, the body and group
// observations wrap at 61 columns below them, the freight rules fill the ICMS block.
#include "printing/LayoutNotaSaida.h"

namespace printing {

using platform::print::TamanhoFonte;

namespace leiautevandrusel {

// Money mask shared by the item total, the footer and the foot of the sheet. The 0 before the
// point keeps a digit for amounts below one and the two decimals are fixed, which matches the
// "0,00" written as plain text in some footer boxes.
const QString kMoeda = QStringLiteral("###,###,##0.00");

// Fills the description from the page settings down, pushing the blocks roughly as they stand on
// the 66-line sheet. Positions are line then column, and nothing here tests for overlaps, so
// moving a field means checking its neighbours by hand.
LayoutNotaSaida vandrusel() {
    LayoutNotaSaida l;
    l.nome = QStringLiteral("Vandrusel");
    l.componente = Componente::RDprint;
    l.linhas = 66;
    l.colunas = 166;
    l.pitch = TamanhoFonte::S12cpp;
    l.escopo = EscopoTrabalho::Execucao;
    l.dialogo = DialogoAbertura::PrintDialog1;
    l.marcacao = Marcacao::NotaNova;
    l.confirmaPorNota = true;
    l.verificaAntes = true;
    l.metodosItensMetodoC = {QStringLiteral("METODO_J")};
    // The start lines in linhasTexto below are reckoned from this first item row, so the two have
    // to move together.
    l.primeiraLinhaCorpo = 23;

    l.blocos.push_back(NovoBloco(QStringLiteral("cabecalho"), TipoBloco::Campos, {
        C("marca_saida", 2, 61).fixo("XX"),
        C("numero", 2, 88).valor("numero_nota"),
        C("natureza", 7, 2).nota("DESCRICAO_NATUREZA_OPERACAO").cortado(1, 28),
        C("cfop", 7, 31).nota("CODIGO_NATUREZA_OPERACAO"),
        C("nome", 10, 2).nota("NOME_ENTIDADE_CLIENTE"),
        C("cnpj_cpf", 10, 62).valor("identidade_fiscal"),
        C("data_emissao", 10, 86).nota("DATA_EMISSAO"),
        C("endereco", 12, 2).nota("ENDERECO_CLIENTE"),
        C("bairro", 12, 53).nota("BAIRRO_CLIENTE"),
        C("cep", 12, 73).nota("CEP_CLIENTE"),
        C("data_saida", 12, 86).nota("DATA_SAIDA"),
        C("cidade", 14, 2).nota("CIDADE_CLIENTE"),
        C("fone", 14, 37).nota("FONE_CLIENTE"),
        C("uf", 14, 57).nota("UF_CLIENTE"),
        C("inscricao", 14, 62).valor("inscricao_formatada"),
        C("selo", 15, 10).nota("SELO_FISCAL").antes("ESTA NF ACOMPANHA SELO FISCAL N. ").se("selo_fiscal"),
    }));
    // The line is 0 because naLinhaCorrente puts each column on the row the body has reached. The
    // widths keep neighbours apart: the code takes columns 1 to 5, the description, cut to 40,
    // takes 7 to 46 before the CST at 51, and the total takes 83 to 92 before the rate at 94.
    l.camposItem = {
        C("codigo", 0, 1).item("CODIGO_PRODUTO").mascarado("#####").alinhado(Alinhamento::RetRec, 5).naLinhaCorrente(),
        C("descricao", 0, 7).item("DESCRICAO").cortado(1, 40).naLinhaCorrente(),
        C("cst", 0, 51).item("CODIGO_SITUACAO_TRIBUTARIA").naLinhaCorrente(),
        C("unidade", 0, 55).item("CODIGO_UNIDADE_MEDIDA").cortado(1, 3).naLinhaCorrente(),
        C("quantidade", 0, 57).item("QUANTIDADE").mascarado("00#.###").alinhado(Alinhamento::RetRec, 7).naLinhaCorrente(),
        C("peso", 0, 65).item("PESO_LIQUIDO").mascarado("#####.00").alinhado(Alinhamento::RetRec, 6).naLinhaCorrente(),
        C("valor_unitario", 0, 72).item("VALOR_UNITARIO").mascarado("###,##0.00").alinhado(Alinhamento::RetRec, 8).naLinhaCorrente(),
        C("total", 0, 83).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).naLinhaCorrente(),
        C("aliquota", 0, 94).item("ALIQUOTA_ICMS").mascarado("#0").naLinhaCorrente(),
    };
    // Carries no fields of its own: the columns are in camposItem and the first row in
    // primeiraLinhaCorpo.
    l.blocos.push_back(NovoBloco(QStringLiteral("corpo"), TipoBloco::Corpo));
    // The observations start by the item count; ten rows start where fewer do (the form leaves no
    // line for that count, and the line after the items would crowd them).
    Bloco texto = NovoBloco(QStringLiteral("texto_corpo"), TipoBloco::TextoCorpo);
    texto.linhasTexto = {{10, 34}, {12, 35}, {0, 36}};
    texto.coluna = 11;
    texto.largura = 61;
    l.blocos.push_back(texto);
    Bloco obs = NovoBloco(QStringLiteral("observacoes"), TipoBloco::ObservacoesArea);
    // Same column and width as the body text, so both keep one left edge and fill columns 11 to
    // 71.
    obs.coluna = 11;
    obs.largura = 61;
    l.blocos.push_back(obs);

    // These boxes have fixed lines from 38 to 51, so the texts above them do not push them down.
    // The substitution and insurance boxes are fixed text, not values of the note.
    l.blocos.push_back(NovoBloco(QStringLiteral("rodape"), TipoBloco::Campos, {
        C("observacoes", 38, 40).nota("OBSERVACOES").se("observacoes"),
        C("base_icms", 40, 14).nota("BASE_ICMS").mascarado(kMoeda),
        C("icms", 40, 30).nota("IMPOSTO_ICMS").mascarado(kMoeda),
        C("base_st", 40, 55).fixo("0,00"),
        C("icms_st", 40, 70).fixo("0,00"),
        C("total_produtos", 40, 82).nota("TOTAL_PRODUTOS").mascarado(kMoeda),
        C("frete", 42, 14).valor("frete").mascarado(kMoeda),
        C("seguro", 42, 30).fixo("0,00"),
        C("despesas", 42, 55).nota("DESPESAS_ACESSORIAS").mascarado(kMoeda),
        C("ipi", 42, 70).nota("VALOR_TOTAL_IPI").mascarado(kMoeda),
        C("valor_total", 42, 82).nota("VALOR_TOTAL").mascarado(kMoeda),
        C("transportadora", 45, 2).nota("RAZAO_SOCIAL_TRANSPORTADORA"),
        C("tipo_frete", 45, 57).nota("TIPO_FRETE"),
        C("placa", 45, 59).nota("PLACA_VEICULO"),
        C("cnpj_transportadora", 45, 75).nota("CGC_TRANSPORTADORA"),
        C("endereco_transportadora", 47, 2).nota("ENDERECO_TRANSPORTADORA"),
        C("cidade_transportadora", 47, 48).nota("CIDADE_TRANSPORTADORA"),
        C("uf_transportadora", 47, 70).nota("UF_TRANSPORTADORA"),
        C("inscricao_transportadora", 47, 75).nota("INSCRICAO_ESTADUAL_TRANSP"),
        C("volumes", 49, 10).nota("QUANTIDADE_VOLUMES"),
        C("especie", 49, 20).valor("especie_volumes"),
        C("peso_bruto", 49, 67).nota("PESO_BRUTO").mascarado("###.000"),
        C("peso_liquido", 49, 84).valor("peso_liquido_nota").mascarado("###.000"),
        C("pedido", 51, 20).nota("NUMERO_PEDIDO").antes("Pedido No. - "),
    }));
    Bloco resumo = NovoBloco(QStringLiteral("resumo_icms"), TipoBloco::ResumoFrete);
    resumo.linha = 52;
    resumo.coluna = 2;
    resumo.frete.titulo = QStringLiteral("Nat Op Base Calc ICMS  Valor do ICMS Aliq");
    // The columns follow the title, which starts at column 2: "Valor do ICMS" begins 23 characters
    // into it and "Aliq" 37, giving columns 25 and 39. The title heads no third column, where this
    // set holds 0 and the freight set has 24. Changing the title's spacing means changing these
    // numbers.
    resumo.frete.colunasSimples = {2, 10, 0, 25, 39};
    resumo.frete.colunasFrete = {2, 11, 24, 49, 66};
    resumo.frete.textosLinhaFrete = {{2, QStringLiteral("Base de Cálculo do Frete: ")}, {57, QStringLiteral("ICMS Frete: ")}};
    resumo.frete.colunasLinhaFrete = {31, 66};
    l.blocos.push_back(resumo);
    Bloco servico = NovoBloco(QStringLiteral("servico_transporte"), TipoBloco::ServicoTransporte);
    // Same line and column as the ICMS summary, so the two blocks would print over each other if
    // both came out on one note.
    servico.linha = 52;
    servico.coluna = 2;
    servico.frete.titulo = QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
    servico.frete.colunaServico = 5;
    l.blocos.push_back(servico);
    l.blocos.push_back(NovoBloco(QStringLiteral("pe"), TipoBloco::Campos, {
        C("numero", 61, 86).valor("numero_nota"),
        C("nome", 63, 20).nota("NOME_CLIENTE"),
        C("valor_total", 63, 75).nota("VALOR_TOTAL").mascarado(kMoeda).antes("R$ "),
    }));
    return l;
}

}  // namespace leiautevandrusel

// Built on the first call and kept until the program ends, so callers may hold the reference; they
// all share this one constant object.
const LayoutNotaSaida& LayoutVandrusel() {
    static const LayoutNotaSaida l = leiautevandrusel::vandrusel();
    return l;
}

}  // namespace printing

// Haldrune's stand-alone invoice form after the print dialog: the company's next form number for a
// note not yet printed, 14 item lines a sheet carried over further sheets, every field in the
// page's own pitch. A note addressed to a rural property prints the property's name and district.
#include "printing/standalone/LayoutNotaAvulsa.h"

namespace printing {

namespace leiautesavulsa {

LayoutNotaAvulsa FormularioNumerado(const char* nome, int colunas, NumeroAvulsa numero, int primeiraLinha, int capacidade,
                                    int linhaCorpo, int linhaAdicionais) {
    LayoutNotaAvulsa l;
    l.nome = QString::fromLatin1(nome);
    l.linhas = 66;
    l.colunas = colunas;
    l.defineLpp = false;
    l.pitch = platform::print::TamanhoFonte::S12cpp;
    l.setup = false;
    l.dialogoImpressao = true;
    l.dialogoAntesDasNotas = true;
    l.consulta = ConsultaAvulsa::SemHoraComEntidade;
    l.unidadeDoProduto = false;
    l.numero = numero;
    l.gravaNumero = true;
    l.colunaDescricao = 7;
    l.pedacoDescricao = 40;
    l.pedacosDescricao = 5;
    // A continued sheet opens with the brought-forward line on the first item line once the
    // running total is above 0. Every line of the product block spends a place, so a sheet is
    // opened whenever one follows.
    l.primeiraLinha = primeiraLinha;
    l.continua = true;
    RegraPaginacao& p = l.paginas;
    TransportePalvint(p, 0);
    p.mascaras.clear();
    p.primeiraLinha = p.primeiraLinhaSeguinte = primeiraLinha;
    p.capacidade = capacidade;
    p.capacidadeAposTrazido = capacidade - 1;
    l.observacoesNoCorpo = false;
    l.observacoesGrupo = false;
    l.linhaCorpo = linhaCorpo;
    l.colunaCorpo = 7;
    l.pedacoCorpo = 90;
    l.pedacosCorpo = 4;
    l.linhaEmBrancoAbaixoDe = 0;
    l.linhaCif = false;
    l.linhaProdutor = 0;
    l.inicioAdicionais = InicioAdicionais::Fixa;
    l.linhaAdicionais = linhaAdicionais;
    l.colunaAdicionais = 1;
    l.pedacoAdicionais = 42;
    l.pedacosAdicionais = 4;
    l.linhaResumo = 0;
    l.linhaClassificacoes = 0;
    l.linhaCopia = 0;
    return l;
}

}  // namespace leiautesavulsa

namespace leiautehaldruneavulsa {

using leiautesavulsa::Corrente;
using leiautesavulsa::N;

const QString kMoeda = QStringLiteral("###,###,##0.00");

LayoutNotaAvulsa haldrune() {
    // The body observation starts on 33, where the form's item area ends: its 14th item line shares
    // the line with the first piece.
    LayoutNotaAvulsa l = leiautesavulsa::FormularioNumerado("Haldrune", 166, NumeroAvulsa::Formulario, 20, 14, 33, 54);
    l.cabecalho = {
        C("xx", 4, 60).fixo(QStringLiteral("XX")),
        C("numero", 4, 86).valor(QStringLiteral("numero_nota")),
        N("natureza", 9, 2, "DESCRICAO_NATUREZA_OPERACAO").cortado(1, 28),
        N("cfop", 9, 30, "CODIGO_NATUREZA_OPERACAO"),
        N("cliente", 12, 2, "NOME_ENTIDADE"),
        C("documento", 12, 62).valor(QStringLiteral("documento_por_tipo")),
        N("emissao", 12, 86, "DATA_EMISSAO"),
        N("endereco", 14, 2, "ENDERECO_PROPRIEDADE"),
        N("bairro", 14, 52, "BAIRRO_PROPRIEDADE"),
        N("cep", 14, 73, "CEP_CLIENTE"),
        N("saida", 14, 86, "DATA_SAIDA"),
        N("cidade", 16, 2, "CIDADE_CLIENTE"),
        N("fone", 16, 37, "FONE_CLIENTE"),
        N("uf", 16, 56, "UF_CLIENTE"),
        C("inscricao", 16, 62).valor(QStringLiteral("inscricao_formatada")),
    };
    l.linhaItem = {
        Corrente("codigo", 1).item(QStringLiteral("CODIGO_PRODUTO")).mascarado(QStringLiteral("#####")).alinhado(Alinhamento::RetRec, 5),
        Corrente("cst", 50).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        Corrente("unidade", 54).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).cortado(1, 3),
        Corrente("quantidade", 56).item(QStringLiteral("QUANTIDADE")).mascarado(QStringLiteral("00#.###")).alinhado(Alinhamento::RetRec, 7),
        Corrente("peso", 64).item(QStringLiteral("PESO")).mascarado(QStringLiteral("#####.0")).alinhado(Alinhamento::RetRec, 6),
        Corrente("unitario", 72).item(QStringLiteral("VALOR_UNITARIO")).mascarado(QStringLiteral("###,##0.00")).alinhado(Alinhamento::RetRec, 8),
        Corrente("total", 83).item(QStringLiteral("VALOR_TOTAL")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
        Corrente("icms", 94).item(QStringLiteral("ICMS")).mascarado(QStringLiteral("#0")),
    };
    // The carry on 34 whatever the total, over the masked boxes and the number in the footer.
    RegraPaginacao& p = l.paginas;
    for (const auto& linha : {Asteriscos(42, {{8, 6}, {24, 6}, {50, 6}, {70, 6}, {82, 6}}),
                              Asteriscos(44, {{8, 6}, {24, 6}, {50, 6}, {70, 6}, {82, 6}}),
                              Asteriscos(47, {{4, 16}, {55, 2}, {59, 8}, {75, 8}}), Asteriscos(49, {{4, 16}, {48, 16}, {70, 3}, {75, 9}}),
                              Asteriscos(51, {{10, 3}, {20, 5}, {67, 7}, {84, 7}})})
        p.mascaras.insert(p.mascaras.end(), linha.begin(), linha.end());
    p.mascaras.push_back(C("numero", 63, 86).valor(QStringLiteral("numero_nota")));
    l.rodape = {
        N("base_icms", 42, 8, "BASE_ICMS").mascarado(kMoeda),
        N("imposto_icms", 42, 24, "IMPOSTO_ICMS").mascarado(kMoeda),
        C("base_st", 42, 50).fixo(QStringLiteral("0,00")),
        C("imposto_st", 42, 70).fixo(QStringLiteral("0,00")),
        N("total_produtos", 42, 82, "TOTAL_PRODUTOS").mascarado(kMoeda),
        N("frete", 44, 8, "FRETE").mascarado(kMoeda),
        C("seguro", 44, 24).fixo(QStringLiteral("0,00")),
        N("despesas", 44, 50, "DESPESAS_ACESSORIAS").mascarado(kMoeda),
        N("ipi", 44, 70, "VALOR_TOTAL_IPI").mascarado(kMoeda),
        N("total", 44, 82, "VALOR_TOTAL").mascarado(kMoeda),
        N("transportadora", 47, 4, "RAZAO_SOCIAL_TRANSPORTADORA"),
        N("tipo_frete", 47, 55, "TIPO_FRETE"),
        N("placa", 47, 59, "PLACA_VEICULO"),
        N("documento_transportadora", 47, 75, "CGC_TRANSPORTADORA"),
        N("endereco_transportadora", 49, 4, "ENDERECO_TRANSPORTADORA"),
        N("cidade_transportadora", 49, 48, "CIDADE_TRANSPORTADORA"),
        N("uf_transportadora", 49, 70, "UF_TRANSPORTADORA"),
        N("inscricao_transportadora", 49, 75, "INSCRICAO_ESTADUAL_TRANSP"),
        N("volumes", 51, 10, "QUANTIDADE_VOLUMES"),
        N("especie", 51, 20, "ESPECIE_VOLUMES"),
        N("peso_bruto", 51, 67, "PESO_BRUTO").mascarado(QStringLiteral("###.000")),
        N("peso_liquido", 51, 84, "PESO_LIQUIDO").mascarado(QStringLiteral("###.000")),
    };
    l.canhoto = {C("numero", 63, 86).valor(QStringLiteral("numero_nota"))};
    return l;
}

}  // namespace leiautehaldruneavulsa

const LayoutNotaAvulsa& LayoutNotaAvulsaHaldrune() {
    static const LayoutNotaAvulsa l = leiautehaldruneavulsa::haldrune();
    return l;
}

}  // namespace printing

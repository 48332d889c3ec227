// The return-note layouts of the Dromesk plants. Drelvan is the family's reference; Meskor is
// Drelvan with its differences.
#include "printing/returns/LayoutNotaDevolucao.h"

namespace printing {

namespace F = platform::print::Fonte;

namespace leiautesdevolucao {

const QString kMoeda = QStringLiteral("###,###,##0.00");
const QString kPeso = QStringLiteral("#,###,###.000");
const QString kPesoVolumes = QStringLiteral("#,##0.000");

std::vector<Campo>* camposDe(LayoutNotaDevolucao& l, const QString& bloco) {
    if (bloco == QLatin1String("cabecalho")) return &l.cabecalho;
    if (bloco == QLatin1String("rodape")) return &l.rodape;
    if (bloco == QLatin1String("produto")) return &l.linhaProduto;
    if (bloco == QLatin1String("desconto")) return &l.linhaDesconto;
    if (bloco == QLatin1String("copia")) return &l.copia;
    return nullptr;
}

Campo L(const char* id, int coluna) { return C(QString::fromLatin1(id), 0, coluna).naLinhaCorrente(); }

LayoutNotaDevolucao drelvan() {
    LayoutNotaDevolucao l;
    l.nome = QStringLiteral("DromeskDrelvan");
    l.cabecalho = {
        C("xx", 3, 100).fixo(QStringLiteral("XX")),
        C("numero", 3, 120).valor(QStringLiteral("numero_nota")).comFonte(F::expandido),
        C("natureza", 8, 5).nota(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).cortado(1, 40),
        C("cfop", 8, 48).nota(QStringLiteral("CODIGO_NATUREZA_OPERACAO")),
        C("cliente", 11, 5).nota(QStringLiteral("RAZAO_SOCIAL_CLIENTE")),
        C("documento", 11, 92).valor(QStringLiteral("documento_cliente")),
        C("emissao", 11, 123).nota(QStringLiteral("DATA_EMISSAO")),
        C("endereco", 13, 5).nota(QStringLiteral("ENDERECO_CLIENTE")),
        C("bairro", 13, 81).nota(QStringLiteral("BAIRRO_CLIENTE")),
        C("cep", 13, 104).nota(QStringLiteral("CEP_CLIENTE")),
        C("entrada", 13, 123).nota(QStringLiteral("DATA_ENTRADA")),
        C("cidade", 15, 5).nota(QStringLiteral("CIDADE_CLIENTE")),
        C("fone", 15, 61).nota(QStringLiteral("FONE_CLIENTE")),
        C("uf", 15, 83).nota(QStringLiteral("UF_CLIENTE")),
        C("inscricao", 15, 92).nota(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")),
        C("hora", 15, 123).nota(QStringLiteral("HORA_ENTRADA")),
    };
    l.linhaProduto = {
        L("codigo", 6).item(QStringLiteral("CODIGO_PRODUTO")).mascarado(QStringLiteral("#######")).alinhado(Alinhamento::RetRec, 7),
        L("descricao", 16).item(QStringLiteral("DESCRICAO_PRODUTO")).cortado(1, 40),
        L("quantidade", 68).item(QStringLiteral("QUANTIDADE")).mascarado(QStringLiteral("00#.###")).alinhado(Alinhamento::RetRec, 7),
        L("cst", 78).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        L("unidade", 82).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).cortado(1, 3),
        L("peso", 91).item(QStringLiteral("PESO")).mascarado(kPeso).alinhado(Alinhamento::RetRec, 7),
        L("unitario", 104).item(QStringLiteral("VALOR_UNITARIO")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
        L("total", 122).item(QStringLiteral("VALOR_TOTAL_PRODUTO")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
        L("aliquota", 134).item(QStringLiteral("ALIQUOTA_ICMS")).mascarado(QStringLiteral("#0.0")),
    };
    l.linhaDesconto = {
        L("descricao", 16).item(QStringLiteral("DESCRICAO_PRODUTO")).cortado(1, 40),
        L("valor", 122)
            .item(QStringLiteral("VALOR_DESCONTO"))
            .mascarado(QStringLiteral("#,0.00;0"))
            .alinhado(Alinhamento::RetRec, 10)
            .se(QStringLiteral("desconto_positivo")),
    };
    l.rodape = {
        C("base_icms", 43, 21).nota(QStringLiteral("BASE_ICMS")).mascarado(kMoeda),
        C("imposto_icms", 43, 46).nota(QStringLiteral("IMPOSTO_ICMS")).mascarado(kMoeda),
        C("base_st", 43, 75).nota(QStringLiteral("BASE_ICMS_SUBSTITUICAO")).mascarado(kMoeda),
        C("imposto_st", 43, 101).nota(QStringLiteral("IMPOSTO_ICMS_SUBSTITUICAO")).mascarado(kMoeda),
        C("total_produtos", 43, 126).nota(QStringLiteral("TOTAL_PRODUTOS")).mascarado(kMoeda),
        C("frete", 45, 21).nota(QStringLiteral("FRETE")).mascarado(kMoeda),
        C("seguro", 45, 46).fixo(QStringLiteral("0,00")),
        C("despesas", 45, 75).nota(QStringLiteral("DESPESAS_ACESSORIAS")).mascarado(kMoeda),
        C("ipi", 45, 101).nota(QStringLiteral("VALOR_TOTAL_IPI")).mascarado(kMoeda),
        C("total", 45, 126).nota(QStringLiteral("VALOR_TOTAL")).mascarado(kMoeda),
        C("transportadora", 48, 5).nota(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")),
        C("tipo_frete", 48, 89).nota(QStringLiteral("TIPO_FRETE")),
        C("placa", 48, 92).nota(QStringLiteral("PLACA_VEICULO")).comFonte(F::comp12),
        C("documento_transportadora", 48, 120).nota(QStringLiteral("CGC_TRANSPORTADORA")),
        C("endereco_transportadora", 50, 5).nota(QStringLiteral("ENDERECO_TRANSPORTADORA")),
        C("cidade_transportadora", 50, 74).nota(QStringLiteral("CIDADE_TRANSPORTADORA")),
        C("uf_transportadora", 50, 102).nota(QStringLiteral("UF_TRANSPORTADORA")),
        C("inscricao_transportadora", 50, 120).nota(QStringLiteral("INSCRICAO_ESTADUAL_TRANSP")),
        // As text: the shortest decimal form.
        C("volumes", 52, 11).nota(QStringLiteral("QUANTIDADE_VOLUMES")).mascarado(QStringLiteral("0.###")),
        C("especie", 52, 32).nota(QStringLiteral("ESPECIE_VOLUMES")),
        C("peso_bruto", 52, 100).nota(QStringLiteral("PESO_BRUTO")).mascarado(kPesoVolumes).alinhado(Alinhamento::Direita, 9),
        C("peso_liquido", 52, 120).nota(QStringLiteral("PESO_LIQUIDO")).mascarado(kPesoVolumes).alinhado(Alinhamento::Direita, 9),
        C("canhoto", 66, 118).valor(QStringLiteral("numero_nota")).comFonte(F::expandido),
    };
    l.linhaCopia = 72;
    l.copia = {
        L("codigo", 9).item(QStringLiteral("CODIGO_PRODUTO")).mascarado(QStringLiteral("#######")).alinhado(Alinhamento::RetRec, 7),
        L("descricao", 17).item(QStringLiteral("DESCRICAO_PRODUTO")).cortado(1, 40),
        L("peso", 101).item(QStringLiteral("PESO")).mascarado(kPeso).alinhado(Alinhamento::RetRec, 7),
        L("unitario", 108).item(QStringLiteral("VALOR_UNITARIO")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
        L("total", 122).item(QStringLiteral("VALOR_TOTAL_PRODUTO")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
    };
    return l;
}

Diferenca P(const char* bloco, const char* id, int linha, int coluna) { return Posicao(bloco, id, linha, coluna); }


LayoutNotaDevolucao meskor() {
    LayoutNotaDevolucao l = DerivaDevolucao(LayoutDevolucaoDrelvan(), QStringLiteral("DromeskMeskor"),
                                            {
                                                P("cabecalho", "xx", 2, 85),
                                                P("cabecalho", "numero", 2, 120),
                                                P("cabecalho", "natureza", 7, 5),
                                                P("cabecalho", "cfop", 7, 47),
                                                P("cabecalho", "cliente", 10, 5),
                                                P("cabecalho", "documento", 11, 88),
                                                P("cabecalho", "endereco", 12, 5),
                                                P("cabecalho", "cep", 13, 103),
                                                P("cabecalho", "cidade", 14, 5),
                                                P("cabecalho", "uf", 15, 81),
                                                P("produto", "quantidade", -1, 72),
                                                P("produto", "cst", -1, 83),
                                                P("produto", "unidade", -1, 87),
                                                P("produto", "unitario", -1, 100),
                                                P("produto", "total", -1, 118),
                                                P("produto", "aliquota", -1, 133),
                                                P("rodape", "base_icms", 39, -1),
                                                P("rodape", "imposto_icms", 39, -1),
                                                P("rodape", "base_st", 39, -1),
                                                TextoFixo("rodape", "base_st", "0,00"),
                                                P("rodape", "imposto_st", 39, -1),
                                                TextoFixo("rodape", "imposto_st", "0,00"),
                                                P("rodape", "total_produtos", 39, -1),
                                                P("rodape", "frete", 41, -1),
                                                P("rodape", "seguro", 41, -1),
                                                P("rodape", "despesas", 41, -1),
                                                P("rodape", "ipi", 41, -1),
                                                P("rodape", "total", 41, -1),
                                                P("rodape", "transportadora", 44, -1),
                                                P("rodape", "tipo_frete", 45, -1),
                                                P("rodape", "placa", 45, 91),
                                                P("rodape", "documento_transportadora", 45, -1),
                                                P("rodape", "endereco_transportadora", 46, -1),
                                                P("rodape", "cidade_transportadora", 47, -1),
                                                P("rodape", "uf_transportadora", 47, -1),
                                                P("rodape", "inscricao_transportadora", 47, -1),
                                                P("rodape", "volumes", 48, -1),
                                                P("rodape", "especie", 48, -1),
                                                P("rodape", "peso_bruto", 49, -1),
                                                P("rodape", "peso_liquido", 49, -1),
                                            });
    l.primeiraLinha = 21;
    l.consulta = ConsultaDevolucao::SemSubstituicao;
    l.linhaReferencias = 51;
    l.ultimaLinhaReferencias = 60;
    l.linhaCopia = 0;
    l.copia.clear();
    l.etiqueta = QStringLiteral("/*PRG#7920*/");
    return l;
}

}  // namespace leiautesdevolucao

LayoutNotaDevolucao DerivaDevolucao(const LayoutNotaDevolucao& referencia, const QString& nome,
                                    const std::vector<Diferenca>& diferencas) {
    LayoutNotaDevolucao l = referencia;
    l.nome = nome;
    for (const Diferenca& d : diferencas)
        AplicaDiferencaNoBloco(leiautesdevolucao::camposDe(l, d.bloco), d, nome, referencia.nome);
    return l;
}

const LayoutNotaDevolucao& LayoutDevolucaoDrelvan() {
    static const LayoutNotaDevolucao l = leiautesdevolucao::drelvan();
    return l;
}
const LayoutNotaDevolucao& LayoutDevolucaoMeskor() {
    static const LayoutNotaDevolucao l = leiautesdevolucao::meskor();
    return l;
}

}  // namespace printing

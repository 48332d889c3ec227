// The stand-alone invoice layouts of the Dromesk plants and of Quelmar. Drelvan is the family's
// reference; Meskor and Quelmar are Drelvan with their differences.
#include <algorithm>

#include "printing/standalone/LayoutNotaAvulsa.h"

namespace printing {

namespace F = platform::print::Fonte;

namespace leiautesavulsa {

const QString kMoedaAvulsa = QStringLiteral("###,###,##0.00");
const QString kUnitarioAvulsa = QStringLiteral("###,###,##0.0000");

std::vector<Campo>* camposDe(LayoutNotaAvulsa& l, const QString& bloco) {
    if (bloco == QLatin1String("cabecalho")) return &l.cabecalho;
    if (bloco == QLatin1String("item")) return &l.linhaItem;
    if (bloco == QLatin1String("rodape")) return &l.rodape;
    if (bloco == QLatin1String("resumo")) return &l.resumo;
    if (bloco == QLatin1String("canhoto")) return &l.canhoto;
    if (bloco == QLatin1String("cabecalho_copia")) return &l.cabecalhoCopia;
    if (bloco == QLatin1String("copia")) return &l.copia;
    return nullptr;
}

Campo Corrente(const char* id, int coluna) { return C(QString::fromLatin1(id), 0, coluna).naLinhaCorrente(); }
Campo N(const char* id, int linha, int coluna, const char* coluna_) {
    return C(QString::fromLatin1(id), linha, coluna).nota(QString::fromLatin1(coluna_));
}

LayoutNotaAvulsa drelvan() {
    LayoutNotaAvulsa l;
    l.nome = QStringLiteral("DromeskDrelvan");
    l.cabecalho = {
        C("xx", 3, 87).fixo(QStringLiteral("XX")),
        C("numero", 3, 120).valor(QStringLiteral("numero_nota")).comFonte(F::comp12),
        N("natureza", 8, 5, "DESCRICAO_NATUREZA_OPERACAO").cortado(1, 40),
        C("cfop", 8, 48).valor(QStringLiteral("cfop")),
        N("cliente", 11, 5, "NOME_CLIENTE"),
        C("documento", 11, 92).valor(QStringLiteral("documento")),
        N("emissao", 11, 123, "DATA_EMISSAO"),
        N("endereco", 13, 5, "ENDERECO_CLIENTE"),
        N("bairro", 13, 81, "BAIRRO_CLIENTE"),
        N("cep", 13, 104, "CEP_CLIENTE"),
        N("saida", 13, 123, "DATA_SAIDA"),
        N("cidade", 15, 5, "CIDADE_CLIENTE"),
        N("fone", 15, 61, "FONE_CLIENTE"),
        N("uf", 15, 83, "UF_CLIENTE"),
        N("hora", 15, 123, "HORA_SAIDA"),
        C("inscricao", 15, 92).valor(QStringLiteral("inscricao")),
    };
    l.posicoes = {{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}, {19, 79, 104, 123}};
    l.linhaItem = {
        Corrente("codigo", 6).item(QStringLiteral("CODIGO_PRODUTO")).alinhado(Alinhamento::RetRec, 7),
        Corrente("quantidade", 68).item(QStringLiteral("QUANTIDADE")).mascarado(QStringLiteral("00#.###")).alinhado(Alinhamento::RetRec, 7),
        Corrente("cst", 78).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        Corrente("unidade", 82).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).cortado(1, 3),
        Corrente("peso", 91).item(QStringLiteral("PESO")).mascarado(QStringLiteral("#####.00")).alinhado(Alinhamento::RetRec, 6),
        Corrente("unitario", 104).item(QStringLiteral("VALOR_UNITARIO")).mascarado(kUnitarioAvulsa).alinhado(Alinhamento::RetRec, 12),
        Corrente("total", 122).item(QStringLiteral("VALOR_TOTAL")).mascarado(kMoedaAvulsa).alinhado(Alinhamento::RetRec, 10),
        Corrente("icms", 134).item(QStringLiteral("ICMS")).mascarado(QStringLiteral("#0.0")),
    };
    l.rodape = {
        N("base_icms", 43, 21, "BASE_ICMS").mascarado(kMoedaAvulsa),
        N("imposto_icms", 43, 46, "IMPOSTO_ICMS").mascarado(kMoedaAvulsa),
        N("base_st", 43, 75, "BASE_ICMS_SUBSTITUICAO").mascarado(kMoedaAvulsa),
        N("imposto_st", 43, 101, "IMPOSTO_ICMS_SUBSTITUICAO").mascarado(kMoedaAvulsa),
        N("total_produtos", 43, 126, "TOTAL_PRODUTOS").mascarado(kMoedaAvulsa),
        C("frete", 45, 21).valor(QStringLiteral("frete_caixa")).mascarado(kMoedaAvulsa),
        C("seguro", 45, 46).fixo(QStringLiteral("0,00")),
        N("despesas", 45, 75, "DESPESAS_ACESSORIAS").mascarado(kMoedaAvulsa),
        N("ipi", 45, 101, "VALOR_TOTAL_IPI").mascarado(kMoedaAvulsa),
        N("total", 45, 126, "VALOR_TOTAL").mascarado(kMoedaAvulsa),
        N("transportadora", 48, 5, "RAZAO_SOCIAL_TRANSPORTADORA"),
        N("tipo_frete", 48, 89, "TIPO_FRETE"),
        N("placa", 48, 92, "PLACA_VEICULO").comFonte(F::comp12),
        N("documento_transportadora", 48, 120, "CGC_TRANSPORTADORA"),
        N("endereco_transportadora", 50, 5, "ENDERECO_TRANSPORTADORA"),
        N("cidade_transportadora", 50, 74, "CIDADE_TRANSPORTADORA"),
        N("uf_transportadora", 50, 102, "UF_TRANSPORTADORA"),
        N("inscricao_transportadora", 50, 120, "INSCRICAO_ESTADUAL_TRANSP"),
        N("volumes", 52, 11, "QUANTIDADE_VOLUMES"),
        N("especie", 52, 32, "ESPECIE_VOLUMES"),
        N("peso_bruto", 52, 100, "PESO_BRUTO").mascarado(QStringLiteral("###.00")),
        N("peso_liquido", 52, 120, "PESO_LIQUIDO").mascarado(QStringLiteral("###.00")),
    };
    l.produtores = ProdutoresDromesk();
    l.resumo = {
        Corrente("cfop", 54).daLinha(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).alinhado(Alinhamento::Direita, 7),
        Corrente("base", 63).daLinha(QStringLiteral("BASE_CALCULO")).mascarado(QStringLiteral("#,###,##0.00")).alinhado(Alinhamento::Direita, 12),
        Corrente("observacao", 76).daLinha(QStringLiteral("OBSERVACAO")).alinhado(Alinhamento::Esquerda, 22),
        Corrente("imposto", 95).daLinha(QStringLiteral("IMPOSTO_DEBITADO")).mascarado(QStringLiteral("#,###,##0.00")).alinhado(Alinhamento::Direita, 12),
        Corrente("aliquota", 111).daLinha(QStringLiteral("ALIQUOTA")).mascarado(QStringLiteral("##0.00")),
    };
    l.colunasClassificacao = {54, 70, 86, 102};
    l.canhoto = {
        N("emissao", 66, 20, "DATA_EMISSAO"),
        // The whole text within 52 characters.
        N("cliente", 66, 36, "NOME_CLIENTE").antes(QStringLiteral("Cliente: ")).cortado(1, 43),
        N("valor", 66, 90, "VALOR_TOTAL").mascarado(kMoedaAvulsa).antes(QStringLiteral("Valor Total: ")),
        C("numero", 66, 118).valor(QStringLiteral("numero_nota")).comFonte(F::comp12),
    };
    l.cabecalhoCopia = {
        N("cliente", 70, 11, "NOME_CLIENTE").cortado(1, 52),
        C("numero", 70, 75).valor(QStringLiteral("numero_nota")),
        N("emissao", 70, 114, "DATA_EMISSAO"),
    };
    l.copia = {
        Corrente("codigo", 9).item(QStringLiteral("CODIGO_PRODUTO")).alinhado(Alinhamento::RetRec, 7),
        Corrente("descricao", 17).valor(QStringLiteral("descricao_uma_linha")).cortado(1, 50),
        Corrente("peso", 101).item(QStringLiteral("PESO")).mascarado(QStringLiteral("#####.00")).alinhado(Alinhamento::RetRec, 6),
        Corrente("unitario", 108).item(QStringLiteral("VALOR_UNITARIO")).mascarado(kUnitarioAvulsa).alinhado(Alinhamento::RetRec, 12),
        Corrente("total", 122).item(QStringLiteral("VALOR_TOTAL")).mascarado(kMoedaAvulsa).alinhado(Alinhamento::RetRec, 10),
    };
    return l;
}

Diferenca Pos(const char* bloco, const char* id, int linha, int coluna) { return Posicao(bloco, id, linha, coluna); }



void retira(std::vector<Campo>& campos, const char* id) {
    campos.erase(std::remove_if(campos.begin(), campos.end(), [&](const Campo& c) { return c.id == QLatin1String(id); }),
                 campos.end());
}

LayoutNotaAvulsa meskor(const LayoutNotaAvulsa& referencia) {
    LayoutNotaAvulsa l = DerivaAvulsa(referencia, QStringLiteral("DromeskMeskor"),
                                      {
                                          Pos("cabecalho", "xx", 2, 85),     Pos("cabecalho", "numero", 2, 120),
                                          Pos("cabecalho", "natureza", 7, 5), Pos("cabecalho", "cfop", 7, 47),
                                          Pos("cabecalho", "cliente", 10, 5), Pos("cabecalho", "documento", 11, 88),
                                          Pos("cabecalho", "endereco", 12, 5), Pos("cabecalho", "cep", 13, 103),
                                          Pos("cabecalho", "cidade", 14, 5),  Pos("cabecalho", "uf", 15, 81),
                                          Pos("item", "quantidade", -1, 72),  Pos("item", "cst", -1, 83),
                                          Pos("item", "unidade", -1, 87),     Pos("item", "unitario", -1, 100),
                                          Pos("item", "total", -1, 118),      Pos("item", "icms", -1, 133),
                                      });
    for (Campo& c : l.rodape) {
        // The tax block two and four lines up, the carrier block as its form has it.
        if (c.linha == 43) c.linha = 39;
        else if (c.linha == 45) c.linha = 41;
    }
    l = DerivaAvulsa(l, l.nome,
                     {
                         Pos("rodape", "transportadora", 44, 5), Pos("rodape", "tipo_frete", 45, 89),
                         Pos("rodape", "placa", 45, 91), Pos("rodape", "documento_transportadora", 45, 120),
                         Pos("rodape", "endereco_transportadora", 46, 5), Pos("rodape", "cidade_transportadora", 47, 74),
                         Pos("rodape", "uf_transportadora", 47, 102), Pos("rodape", "inscricao_transportadora", 47, 120),
                         Pos("rodape", "volumes", 48, 11), Pos("rodape", "especie", 48, 32),
                         Pos("rodape", "peso_bruto", 49, 100), Pos("rodape", "peso_liquido", 49, 120),
                         Pos("canhoto", "emissao", 64, -1), Pos("canhoto", "cliente", 64, -1),
                         Pos("canhoto", "valor", 64, -1), Pos("canhoto", "numero", 64, -1),
                     });
    l.posicoes.resize(4);
    l.primeiraLinha = 21;
    l.linhaProdutor = 51;
    l.linhaResumo = 51;
    l.linhaClassificacoes = 59;
    l.linhaCopia = 0;
    l.cabecalhoCopia.clear();
    l.copia.clear();
    l.etiqueta = QStringLiteral("/*PRG#7919*/");
    return l;
}

LayoutNotaAvulsa quelmar(const LayoutNotaAvulsa& referencia) {
    LayoutNotaAvulsa l = DerivaAvulsa(
        referencia, QStringLiteral("Quelmar"),
        {
            Pos("cabecalho", "xx", 4, 96), Pos("cabecalho", "numero", 4, 128), Pos("cabecalho", "natureza", 9, 1),
            Pos("cabecalho", "cfop", 9, 52), Pos("cabecalho", "cliente", 12, 1), Pos("cabecalho", "documento", 12, 96),
            Pos("cabecalho", "emissao", 12, 138), Pos("cabecalho", "endereco", 14, 1), Pos("cabecalho", "bairro", 14, 83),
            Pos("cabecalho", "cep", 14, 111), Pos("cabecalho", "saida", 14, 138), Pos("cabecalho", "cidade", 16, 1),
            Pos("cabecalho", "fone", 16, 68), Pos("cabecalho", "uf", 16, 89), Pos("cabecalho", "inscricao", 16, 96),
            Pos("item", "codigo", -1, 1), Pos("item", "cst", -1, 84), Pos("item", "unidade", -1, 93),
            Pos("item", "peso", -1, 97), Pos("item", "unitario", -1, 108), Pos("item", "total", -1, 127),
            Pos("item", "icms", -1, 145),
            Pos("rodape", "base_icms", 41, 19), Pos("rodape", "imposto_icms", 41, 50), Pos("rodape", "base_st", 41, 85),
            TextoFixo("rodape", "base_st", "0,00"), Pos("rodape", "imposto_st", 41, 115), TextoFixo("rodape", "imposto_st", "0,00"),
            Pos("rodape", "total_produtos", 41, 140), Pos("rodape", "frete", 43, 19), Pos("rodape", "seguro", 43, 50),
            Pos("rodape", "despesas", 43, 85), Pos("rodape", "ipi", 43, 115), Pos("rodape", "total", 43, 140),
            Pos("rodape", "transportadora", 46, 2), Pos("rodape", "tipo_frete", 46, 73), Pos("rodape", "placa", 46, 79),
            Pos("rodape", "documento_transportadora", 46, 105), Pos("rodape", "endereco_transportadora", 48, 2),
            Pos("rodape", "cidade_transportadora", 48, 70), Pos("rodape", "uf_transportadora", 48, 97),
            Pos("rodape", "inscricao_transportadora", 48, 105), Pos("rodape", "volumes", 50, 11),
            Pos("rodape", "especie", 50, 20), Pos("rodape", "peso_bruto", 50, 105), OutraMascara("rodape", "peso_bruto", "###.000"),
            Pos("rodape", "peso_liquido", 50, 138), OutraMascara("rodape", "peso_liquido", "###.000"),
        });
    l.linhas = 66;
    l.colunas = 160;
    l.lpp = platform::print::LinhasPorPolegada::Seis;
    l.defineGerenciador = true;
    l.gerenciador = true;
    l.consulta = ConsultaAvulsa::SemHoraSemSubstituicao;
    l.unidadeDoProduto = false;
    retira(l.cabecalho, "hora");
    retira(l.linhaItem, "quantidade");
    for (Campo& c : l.linhaItem)
        if (c.id == QLatin1String("codigo")) c.largura = 5;
        else if (c.id == QLatin1String("unitario")) c.largura = 10;
    l.linhaItem.push_back(Corrente("classificacao", 76).item(QStringLiteral("CODIGO_CLASSIFICACAO")).cortado(1, 4));
    l.parcelas = ParcelasAvulsa::Fluindo;
    l.linhaParcelas = 18;
    l.limiteColunaParcelas = 146;
    l.ultimaLinhaParcelas = 21;
    // The description as stored, within its column.
    l.colunaDescricao = 9;
    l.descricaoComoGravada = true;
    l.pedacoDescricao = 66;
    l.pedacosDescricao = 1;
    l.colunaObservacao = 9;
    l.pedacoCorpo = 150;
    l.pedacoGrupo = 143;
    l.colunaGrupoSeguinte = 9;
    l.colunaCif = 11;
    l.linhaEmBrancoAbaixoDe = 12;
    l.capacidade = 13;
    l.linhaProdutor = 0;
    l.linhaResumo = 0;
    l.linhaClassificacoes = 0;
    l.canhoto.clear();
    l.linhaCopia = 0;
    l.cabecalhoCopia.clear();
    l.copia.clear();
    return l;
}

}  // namespace leiautesavulsa

LayoutNotaAvulsa DerivaAvulsa(const LayoutNotaAvulsa& referencia, const QString& nome, const std::vector<Diferenca>& diferencas) {
    LayoutNotaAvulsa l = referencia;
    l.nome = nome;
    for (const Diferenca& d : diferencas)
        AplicaDiferencaNoBloco(leiautesavulsa::camposDe(l, d.bloco), d, nome, referencia.nome);
    return l;
}

const LayoutNotaAvulsa& LayoutAvulsaDrelvan() {
    static const LayoutNotaAvulsa l = leiautesavulsa::drelvan();
    return l;
}
const LayoutNotaAvulsa& LayoutAvulsaMeskor() {
    static const LayoutNotaAvulsa l = leiautesavulsa::meskor(LayoutAvulsaDrelvan());
    return l;
}
const LayoutNotaAvulsa& LayoutAvulsaQuelmar() {
    static const LayoutNotaAvulsa l = leiautesavulsa::quelmar(LayoutAvulsaDrelvan());
    return l;
}

}  // namespace printing

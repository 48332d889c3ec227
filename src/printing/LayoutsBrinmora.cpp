// The fixed-capacity forms of Brinmora (72 x 83, eleven rows a sheet) and Caltrevo (96 x 175,
// twenty rows a page): each sheet carries the running total over, voids the totals of the sheet
// before, and prints the foot. The note keeps its stored number; it is marked once its job went
// to the printer (the preview is forced on, and a preview closed unprinted marks nothing).
#include <tuple>

#include "printing/LayoutsBrinmora.h"

namespace printing {

const char kAutorizacaoBrinmora[] = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

using platform::print::LinhasPorPolegada;
using platform::print::TamanhoFonte;
namespace F = platform::print::Fonte;

namespace leiautebrinmora {

const QString kMoeda = QStringLiteral("###,###,##0.00");
const QString kDeTransporte = QStringLiteral("DE TRANSPORTE") + QString(43, QLatin1Char('.'));
const QString kATransportar = QStringLiteral("A TRANSPORTAR") + QString(43, QLatin1Char('.'));
const QString kAutorizacao = QString::fromLatin1(kAutorizacaoBrinmora);

Campo moeda(const char* id, int linha, int coluna, const char* coluna_nota) {
    return C(id, linha, coluna).nota(coluna_nota).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10);
}

// A void cell: that many asterisks.
Campo vazio(int linha, int coluna, int tamanho) {
    return C(QStringLiteral("vazio_%1_%2").arg(linha).arg(coluna), linha, coluna).fixo(QString(tamanho, QLatin1Char('*')));
}

// The rows without product (a body text at column 2, the load's seal, a discount or other text,
// each with its value at 65, in `fonte`), and the carry lines, the same on both forms.
void linhasSemProduto(LayoutNotaSaida& l, unsigned fonteTexto, int colunaSelo, int colunaOutra, unsigned fonte) {
    l.camposLinhaTexto = {
        C("observacao", 0, 2).valor("observacao_corpo_linha").comFonte(fonteTexto).naLinhaCorrente(),
        C("desconto_suframa", 0, 65).item("DESCONTO_SUFRAMA").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).comFonte(fonte)
            .se("desconto_suframa").naLinhaCorrente(),
    };
    l.camposSelo = {
        C("selo", 0, colunaSelo).item("DESCRICAO").cortado(1, 40).comFonte(fonte).se("primeira_nota_carga").naLinhaCorrente(),
        C("selo_total", 0, 65).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).comFonte(fonte)
            .se("primeira_nota_carga_total").naLinhaCorrente(),
    };
    l.camposOutraLinha = {
        C("descricao", 0, colunaOutra).item("DESCRICAO").cortado(1, 40).comFonte(fonte).naLinhaCorrente(),
        C("total", 0, 65).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).comFonte(fonte)
            .se("total_item_positivo").naLinhaCorrente(),
    };
    l.capacidade.deTransporte = {
        C("de_transporte", 0, 8).fixo(kDeTransporte).comFonte(F::comp12).naLinhaCorrente(),
        C("de_transporte_total", 0, 65).valor("transportado").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10)
            .comFonte(F::comp12).naLinhaCorrente(),
    };
    l.capacidade.aTransportar = {
        C("a_transportar", 0, 8).fixo(kATransportar).comFonte(F::comp12).naLinhaCorrente(),
        C("a_transportar_total", 0, 66).valor("transportado").mascarado("##,###,##0.00").alinhado(Alinhamento::RetRec, 9)
            .comFonte(F::comp12).naLinhaCorrente(),
    };
}

void comum(LayoutNotaSaida& l) {
    l.componente = Componente::RDprint;
    l.defineGerenciador = true;
    l.gerenciador = true;
    l.previaForcada = true;
    l.marcaSoEnviado = true;
    l.escopo = EscopoTrabalho::PorNota;
    l.dialogo = DialogoAbertura::Setup;
    l.marcacao = Marcacao::SerieControlada;
    l.semNumeracao = true;
    l.etiqueta = QStringLiteral("/*PRG#6197*/");
    l.estrategia = Estrategia::CapacidadeFixa;
    l.capacidade.blocoCabecalho = QStringLiteral("cabecalho");
    l.capacidade.blocoRodape = QStringLiteral("rodape");
}

LayoutNotaSaida brinmora() {
    LayoutNotaSaida l;
    comum(l);
    l.nome = QStringLiteral("Brinmora");
    l.linhas = 72;
    l.colunas = 83;
    l.defineLpp = true;
    l.lpp = LinhasPorPolegada::Seis;
    l.pitch = TamanhoFonte::S10cpp;
    l.portaPorTipoFaturamento = true;
    l.fonteItens = FonteItens::ItemNotaBrinmora;

    l.blocos.push_back(NovoBloco(QStringLiteral("cabecalho"), TipoBloco::Campos, {
        C("marca_saida", 6, 52).fixo("XX"),
        C("numero", 6, 70).valor("numero_nota").comFonte(F::expandido),
        C("natureza", 11, 2).nota("DESCRICAO_NATUREZA_OPERACAO").cortado(1, 40).comFonte(F::comp17),
        C("cfop", 11, 28).valor("cfop").comFonte(F::comp20),
        C("nome", 14, 2).nota("NOME_CLIENTE").cortado(1, 94).comFonte(F::comp17),
        C("cnpj_cpf", 14, 53).valor("identidade_fiscal_exterior"),
        C("data_emissao", 14, 73).nota("DATA_EMISSAO"),
        C("endereco", 16, 2).nota("ENDERECO_CLIENTE").cortado(1, 77).comFonte(F::comp17),
        C("bairro", 16, 49).nota("BAIRRO_CLIENTE").cortado(1, 23).comFonte(F::comp17),
        C("cep", 16, 62).nota("CEP_CLIENTE"),
        C("data_saida", 16, 73).nota("DATA_SAIDA"),
        C("cidade", 18, 2).nota("CIDADE_CLIENTE"),
        C("fone", 18, 38).nota("FONE_CLIENTE").comFonte(F::comp17),
        C("uf", 18, 49).nota("UF_CLIENTE"),
        C("inscricao", 18, 53).valor("inscricao_exterior"),
    }));
    // The first sheet only: the time it printed and the fiscal seal.
    l.blocos.push_back(NovoBloco(QStringLiteral("primeira_folha"), TipoBloco::Campos, {
        C("hora", 18, 74).valor("hora_servidor"),
        C("selo", 19, 14).nota("SELO_FISCAL").antes("ESTA NF ACOMPANHA SELO FISCAL N. ").se("selo_fiscal"),
    }));
    Bloco titulos = NovoBloco(QStringLiteral("titulos"), TipoBloco::TitulosPorLinha);
    titulos.linha = 21;
    titulos.largura = 10;
    for (int coluna : {8, 34, 60}) titulos.posicoes.push_back({0, 0, coluna, coluna + 11});
    l.blocos.push_back(titulos);

    const unsigned c12 = F::comp12;
    l.camposItem = {
        C("codigo", 0, 2).item("CODIGO_PRODUTO").mascarado("#####").alinhado(Alinhamento::RetRec, 5).comFonte(c12).naLinhaCorrente(),
        C("descricao_kg", 0, 8).valor("descricao_quantidade").comFonte(c12).se("unidade_kg").naLinhaCorrente(),
        C("descricao", 0, 8).item("DESCRICAO").cortado(1, 27).comFonte(c12).se("unidade_nao_kg").naLinhaCorrente(),
        C("cfop", 0, 31).item("CODIGO_NATUREZA_OPERACAO").cortado(1, 25).comFonte(c12).naLinhaCorrente(),
        C("classificacao", 0, 36).item("CODIGO_CLASSIFICACAO").cortado(1, 4).comFonte(c12).naLinhaCorrente(),
        C("cst", 0, 40).item("CODIGO_SITUACAO_TRIBUTARIA").comFonte(c12).naLinhaCorrente(),
        C("unidade", 0, 44).item("CODIGO_UNIDADE_MEDIDA").cortado(1, 3).comFonte(c12).naLinhaCorrente(),
        C("peso", 0, 45).item("PESO_LIQUIDO").mascarado("##,###.000").alinhado(Alinhamento::RetRec, 12).comFonte(c12)
            .se("unidade_kg").naLinhaCorrente(),
        C("quantidade", 0, 45).item("QUANTIDADE").mascarado("##,###.000").alinhado(Alinhamento::RetRec, 12).comFonte(c12)
            .se("unidade_nao_kg").naLinhaCorrente(),
        C("valor_unitario", 0, 55).item("VALOR_UNITARIO").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 9).comFonte(c12)
            .naLinhaCorrente(),
        C("total", 0, 65).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).comFonte(c12).naLinhaCorrente(),
        C("aliquota", 0, 76).item("ALIQUOTA_ICMS").mascarado("#0").alinhado(Alinhamento::RetRec, 2).comFonte(c12)
            .se("destaca_aliquota").naLinhaCorrente(),
    };
    linhasSemProduto(l, F::comp17, 8, 8, c12);
    CapacidadeFixa& cap = l.capacidade;
    cap.linhasPorFolha = 11;
    // A sheet both continued and continuing holds ten rows, so its carry line stays on line 36,
    // off the authorisation text of line 37.
    cap.continuadaQueContinua = true;
    cap.linhaAntesCorpo = 24;
    cap.quebra = {C("autorizacao", 37, 8).fixo(kAutorizacao).comFonte(c12)};
    for (const Campo& c : CaixasRiscadasBrinmora()) cap.quebra.push_back(c);
    cap.quebra.push_back(C("folha", 65, 13).valor("folha_continua"));
    l.blocos.push_back(NovoBloco(QStringLiteral("corpo"), TipoBloco::Corpo));

    // Line 59: the public-body discount, or every reduced-base line (the later ones on the same
    // columns, over each other, as the form has it).
    Bloco reduzida = NovoBloco(QStringLiteral("base_reduzida"), TipoBloco::BaseReduzida, {
        C("icms_orgao_publico", 59, 2).valor("icms_orgao_publico").mascarado("#,###,##0.00")
            .antes("Valor do ICMS descontado R$ ").comFonte(c12),
    });
    reduzida.linha = 59;
    reduzida.colunas = {2, 15, 27, 40};
    reduzida.fonte = F::comp17;
    l.blocos.push_back(reduzida);
    Bloco obs = NovoBloco(QStringLiteral("observacoes"), TipoBloco::ObservacoesLinha, {}, "produtos_diferem_base");
    obs.pecas = {{70, 2}, {70, 2}, {70, 2}};
    obs.fonte = F::comp17;
    l.blocos.push_back(obs);
    l.blocos.push_back(NovoBloco(QStringLiteral("autorizacao"), TipoBloco::Campos, {C("autorizacao", 37, 8).fixo(kAutorizacao)},
                                 "varias_folhas"));
    l.blocos.push_back(NovoBloco(QStringLiteral("totais"), TipoBloco::Campos, {
        moeda("base_icms", 47, 3, "BASE_ICMS"),
        moeda("icms", 47, 20, "IMPOSTO_ICMS"),
        moeda("total_produtos", 47, 70, "TOTAL_PRODUTOS"),
        C("frete", 49, 3).valor("frete").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
        moeda("despesas", 49, 36, "DESPESAS_ACESSORIAS"),
        moeda("ipi", 49, 50, "VALOR_TOTAL_IPI"),
        moeda("valor_total", 49, 70, "VALOR_TOTAL"),
        C("transportadora", 52, 2).nota("RAZAO_SOCIAL_TRANSPORTADORA"),
        C("tipo_frete", 52, 50).nota("TIPO_FRETE"),
        C("placa", 52, 53).nota("PLACA_VEICULO").comFonte(c12),
        C("cnpj_transportadora", 52, 65).valor("cgc_transportadora_pessoa"),
        C("endereco_transportadora", 54, 2).nota("ENDERECO_TRANSPORTADORA"),
        C("cidade_transportadora", 54, 44).nota("CIDADE_TRANSPORTADORA"),
        C("uf_transportadora", 54, 63).nota("UF_TRANSPORTADORA"),
        C("inscricao_transportadora", 54, 66).nota("INSCRICAO_ESTADUAL_TRANSP").se("inscricao_transportadora"),
        C("volumes", 56, 6).nota("QUANTIDADE_VOLUMES"),
        C("especie", 56, 19).nota("ESPECIE_VOLUMES"),
        C("marca", 56, 33).nota("MARCA"),
        C("peso_bruto", 56, 56).nota("PESO_BRUTO").mascarado("###.00").alinhado(Alinhamento::RetRec, 10).se("cliente_exterior"),
        C("peso_liquido", 56, 70).nota("PESO_LIQUIDO").mascarado("###.00").alinhado(Alinhamento::RetRec, 10),
        C("vendedor", 57, 13).valor("vendedor").comFonte(F::comp17),
        C("pedido", 58, 7).nota("NUMERO_PEDIDO").comFonte(F::comp17),
        C("representante", 58, 28).nota("CODIGO_REPRESENTANTE").comFonte(F::comp17),
        C("ordem", 58, 35).nota("ORDEM_CARREGAMENTO").mascarado("000").antes("Seq."),
        C("folha", 65, 13).valor("folha_final").se("varias_folhas"),
    }));
    Bloco lista = NovoBloco(QStringLiteral("classificacao"), TipoBloco::ListaClassificacao);
    lista.colunas = {2, 18, 34, 50};
    lista.limite = 8;
    lista.fonte = F::comp17;
    l.blocos.push_back(lista);
    l.blocos.push_back(NovoBloco(QStringLiteral("rodape"), TipoBloco::Campos, {
        C("nome", 69, 24).nota("NOME_CLIENTE").cortado(1, 60).comFonte(F::comp17),
        C("valor_total", 69, 57).nota("VALOR_TOTAL").mascarado("#0.00").alinhado(Alinhamento::RetRec, 10),
        C("numero", 69, 71).valor("numero_nota").comFonte(F::expandido),
    }));
    return l;
}

LayoutNotaSaida caltrevo() {
    LayoutNotaSaida l;
    comum(l);
    l.nome = QStringLiteral("Caltrevo");
    l.linhas = 96;
    l.colunas = 175;
    l.defineLpp = true;
    l.lpp = LinhasPorPolegada::Oito;
    l.pitch = TamanhoFonte::S20cpp;
    l.fonteItens = FonteItens::ItemNotaGeral;

    l.blocos.push_back(NovoBloco(QStringLiteral("cabecalho"), TipoBloco::Campos, {
        C("marca_saida", 4, 110).fixo("XX"),
        C("numero", 4, 155).valor("numero_nota"),
        C("natureza", 11, 2).nota("DESCRICAO_NATUREZA_OPERACAO").cortado(1, 40),
        C("cfop", 11, 62).valor("cfop"),
        C("nome", 15, 2).nota("NOME_CLIENTE"),
        C("cnpj_cpf", 15, 110).valor("identidade_caltrevo"),
        C("data_emissao", 15, 151).nota("DATA_EMISSAO"),
        C("endereco", 17, 2).nota("ENDERECO_CLIENTE"),
        C("bairro", 17, 90).nota("BAIRRO_CLIENTE"),
        C("cep", 17, 130).nota("CEP_CLIENTE"),
        C("data_saida", 17, 151).nota("DATA_SAIDA"),
        C("cidade", 20, 2).nota("CIDADE_CLIENTE"),
        C("fone", 20, 75).nota("FONE_CLIENTE"),
        C("uf", 20, 103).nota("UF_CLIENTE"),
        C("inscricao", 20, 115).valor("inscricao_exterior"),
        C("hora", 20, 152).valor("hora_servidor"),
    }));
    Bloco titulos = NovoBloco(QStringLiteral("titulos"), TipoBloco::TitulosPorLinha);
    titulos.linha = 25;
    titulos.largura = 10;
    titulos.posicoes = {{0, 0, 90, 52}, {0, 0, 149, 120}};
    l.blocos.push_back(titulos);

    l.camposItem = {
        C("codigo", 0, 1).item("CODIGO_PRODUTO").mascarado("#####").alinhado(Alinhamento::RetRec, 5).naLinhaCorrente(),
        C("descricao", 0, 11).item("DESCRICAO").cortado(1, 27).naLinhaCorrente(),
        C("peso", 0, 69).item("PESO_LIQUIDO").mascarado("##,###.000").alinhado(Alinhamento::RetRec, 12).naLinhaCorrente(),
        C("classificacao", 0, 87).item("CODIGO_CLASSIFICACAO").cortado(1, 4).naLinhaCorrente(),
        C("cst", 0, 93).item("CODIGO_SITUACAO_TRIBUTARIA").naLinhaCorrente(),
        C("unidade", 0, 100).item("CODIGO_UNIDADE_MEDIDA").cortado(1, 3).naLinhaCorrente(),
        C("quantidade", 0, 103).item("QUANTIDADE").mascarado("##,###.000").alinhado(Alinhamento::RetRec, 12).naLinhaCorrente(),
        C("valor_unitario", 0, 122).item("VALOR_UNITARIO").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 9).naLinhaCorrente(),
        C("total", 0, 145).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).naLinhaCorrente(),
        C("aliquota", 0, 160).item("ALIQUOTA_ICMS").mascarado("#0").alinhado(Alinhamento::RetRec, 2).se("destaca_aliquota")
            .naLinhaCorrente(),
    };
    linhasSemProduto(l, F::comp20, 11, 2, 0);
    CapacidadeFixa& cap = l.capacidade;
    cap.linhasPorFolha = 20;
    cap.linhaAntesCorpo = 31;
    cap.quebra = CaixasRiscadasCaltrevo();
    cap.quebra.push_back(C("folha", 89, 153).valor("marcador_folha"));
    l.blocos.push_back(NovoBloco(QStringLiteral("corpo"), TipoBloco::Corpo));

    l.blocos.push_back(NovoBloco(QStringLiteral("totais"), TipoBloco::Campos, {
        C("folha", 89, 153).valor("marcador_final").se("varias_folhas"),
        moeda("base_icms", 60, 3, "BASE_ICMS"),
        moeda("icms", 60, 40, "IMPOSTO_ICMS"),
        moeda("total_produtos", 60, 145, "TOTAL_PRODUTOS"),
        C("frete", 63, 3).valor("frete").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
        moeda("despesas", 63, 40, "DESPESAS_ACESSORIAS"),
        moeda("ipi", 63, 110, "VALOR_TOTAL_IPI"),
        moeda("valor_total", 63, 145, "VALOR_TOTAL"),
        C("transportadora", 67, 2).nota("RAZAO_SOCIAL_TRANSPORTADORA"),
        C("tipo_frete", 67, 89).nota("TIPO_FRETE"),
        C("placa", 67, 105).nota("PLACA_VEICULO"),
        C("cnpj_transportadora", 67, 135).valor("cgc_transportadora_pessoa"),
        C("endereco_transportadora", 69, 2).nota("ENDERECO_TRANSPORTADORA"),
        C("cidade_transportadora", 69, 75).nota("CIDADE_TRANSPORTADORA"),
        C("uf_transportadora", 69, 124).nota("UF_TRANSPORTADORA"),
        C("inscricao_transportadora", 69, 135).nota("INSCRICAO_ESTADUAL_TRANSP").se("inscricao_transportadora"),
        C("volumes", 72, 6).nota("QUANTIDADE_VOLUMES"),
        C("especie", 72, 30).nota("ESPECIE_VOLUMES"),
        C("marca", 72, 50).nota("MARCA"),
        C("peso_bruto", 72, 90).nota("PESO_BRUTO").mascarado("###.00").alinhado(Alinhamento::RetRec, 10).se("cliente_exterior"),
        C("peso_liquido", 72, 150).nota("PESO_LIQUIDO").mascarado("###.00").alinhado(Alinhamento::RetRec, 10),
    }));
    Bloco lista = NovoBloco(QStringLiteral("classificacao"), TipoBloco::ListaClassificacao);
    lista.linha = 77;
    lista.colunas = {2};
    lista.limite = 8;
    l.blocos.push_back(lista);
    l.blocos.push_back(NovoBloco(QStringLiteral("rodape"), TipoBloco::Campos, {
        C("fantasia", 90, 80).nota("NOME_FANTAZIA"),
        C("placa", 90, 132).nota("PLACA_VEICULO"),
        C("numero", 90, 151).valor("numero_nota"),
    }));
    return l;
}

}  // namespace leiautebrinmora

std::vector<Campo> CaixasRiscadasBrinmora() {
    std::vector<Campo> r;
    for (int linha : {47, 49})
        for (int coluna : {2, 20, 36, 50, 67}) r.push_back(leiautebrinmora::vazio(linha, coluna, 10));
    for (auto [linha, coluna, tamanho] : std::initializer_list<std::tuple<int, int, int>>{
             {52, 2, 20}, {52, 53, 10}, {52, 63, 2}, {52, 67, 10}, {54, 2, 20}, {54, 44, 20}, {54, 63, 2}, {54, 67, 10},
             {56, 2, 2}, {56, 15, 10}, {56, 33, 10}, {56, 44, 10}, {56, 57, 10}, {56, 71, 10}})
        r.push_back(leiautebrinmora::vazio(linha, coluna, tamanho));
    return r;
}

std::vector<Campo> CaixasRiscadasCaltrevo() {
    std::vector<Campo> r;
    for (int linha : {60, 63})
        for (int coluna : {3, 40, 77, 115, 145}) r.push_back(leiautebrinmora::vazio(linha, coluna, 10));
    for (auto [linha, coluna, tamanho] : std::initializer_list<std::tuple<int, int, int>>{
             {67, 3, 20}, {67, 89, 2}, {67, 105, 10}, {67, 124, 2}, {67, 135, 10}, {69, 3, 20}, {69, 75, 20}, {69, 124, 2},
             {69, 135, 10}, {72, 3, 2}, {72, 30, 10}, {72, 45, 10}, {72, 75, 10}, {72, 105, 10}, {72, 150, 10}})
        r.push_back(leiautebrinmora::vazio(linha, coluna, tamanho));
    return r;
}

const LayoutNotaSaida& LayoutBrinmora() {
    static const LayoutNotaSaida l = leiautebrinmora::brinmora();
    return l;
}
const LayoutNotaSaida& LayoutCaltrevo() {
    static const LayoutNotaSaida l = leiautebrinmora::caltrevo();
    return l;
}

}  // namespace printing

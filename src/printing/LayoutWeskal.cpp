// Weskal's numbered one-page form: every selected note in one job after the print dialog, a page
// each on the screen printer's preset page (72 x 170, six lines an inch, 20 cpi, whatever an
// earlier form left), numbered and marked with the category's series and species, committed note
// by note. The items run down from line 28 in one of two column sets by the IPI setting; the
// discount summary and the observations start by the item count; the totals, substitution and
// freight rules by the company's branch and the order's category; the firm's texts are settings.
#include "printing/LayoutNotaSaida.h"

namespace printing {

using platform::print::LinhasPorPolegada;
using platform::print::TamanhoFonte;
namespace F = platform::print::Fonte;

namespace leiauteweskal {

const QString kMoeda = QStringLiteral("###,###,##0.00");

// A product column in both sets: at `comIpi` with the IPI columns, at `semIpi` without (0: none).
void coluna(std::vector<Campo>& campos, const Campo& base, int comIpi, int semIpi) {
    Campo c = base;
    campos.push_back(c.em(0, comIpi).se(QStringLiteral("ipi_nota")).naLinhaCorrente());
    if (semIpi == 0) return;
    Campo s = base;
    s.id += QStringLiteral("_sem_ipi");
    campos.push_back(s.em(0, semIpi).se(QStringLiteral("sem_ipi_nota")).naLinhaCorrente());
}

LayoutNotaSaida weskal() {
    LayoutNotaSaida l;
    l.nome = QStringLiteral("Weskal");
    l.componente = Componente::RDprint;
    l.linhas = 72;
    l.colunas = 170;
    l.defineLpp = true;
    l.lpp = LinhasPorPolegada::Seis;
    l.pitch = TamanhoFonte::S20cpp;
    l.defineGerenciador = true;
    l.gerenciador = true;
    l.escopo = EscopoTrabalho::Execucao;
    l.dialogo = DialogoAbertura::PrintDialog1;
    l.marcacao = Marcacao::NotaC;
    l.confirmaPorNota = true;
    l.verificaAntes = true;
    l.metodosItensMetodoC = {QStringLiteral("METODO_C"), QStringLiteral("METODO_F")};
    l.primeiraLinhaCorpo = 28;

    l.blocos.push_back(NovoBloco(QStringLiteral("cabecalho"), TipoBloco::Campos, {
        C("numero", 7, 148).valor("numero_nota").comFonte(F::expandido),
        C("marca_saida", 8, 105).fixo("XX").se("imprime_tipo_nota"),
        C("natureza", 14, 5).nota("DESCRICAO_NATUREZA_OPERACAO").cortado(1, 40).comFonte(F::comp17),
        C("cfop", 14, 48).nota("CODIGO_NATUREZA_OPERACAO"),
        C("nome", 17, 5).nota("NOME_CLIENTE"),
        C("cnpj_cpf", 17, 115).valor("identidade_fiscal"),
        C("data_emissao", 17, 150).nota("DATA_EMISSAO"),
        C("endereco", 19, 5).nota("ENDERECO_CLIENTE"),
        C("bairro", 19, 85).nota("BAIRRO_CLIENTE"),
        C("cep", 19, 128).nota("CEP_CLIENTE"),
        C("data_saida", 19, 150).nota("DATA_SAIDA"),
        C("cidade", 21, 5).nota("CIDADE_CLIENTE"),
        C("fone", 21, 70).nota("FONE_CLIENTE"),
        C("uf", 21, 98).nota("UF_CLIENTE"),
        C("inscricao", 21, 120).nota("INSCRICAO_ESTADUAL_CLIENTE").se("pessoa_juridica"),
        C("isento", 21, 120).fixo("ISENTO").se("pessoa_nao_juridica"),
        C("selo", 24, 9).nota("SELO_FISCAL").antes("ESTA NF ACOMPANHA SELO FISCAL N. ").se("selo_fiscal"),
        C("titulo_ncm", 26, 65).fixo("NCM"),
    }));
    coluna(l.camposItem, C("codigo", 0, 0).item("CODIGO_PRODUTO").mascarado("#######").alinhado(Alinhamento::RetRec, 7), 5, 5);
    coluna(l.camposItem, C("descricao", 0, 0).item("DESCRICAO").cortado(1, 40), 15, 15);
    coluna(l.camposItem, C("ncm", 0, 0).item("CODIGO_NCM").alinhado(Alinhamento::RetRec, 8), 60, 60);
    coluna(l.camposItem, C("peso", 0, 0).item("PESO_LIQUIDO").mascarado("#,###,###.000").alinhado(Alinhamento::RetRec, 12), 70, 77);
    coluna(l.camposItem, C("cst", 0, 0).item("CODIGO_SITUACAO_TRIBUTARIA"), 86, 92);
    coluna(l.camposItem, C("unidade", 0, 0).item("CODIGO_UNIDADE_MEDIDA").cortado(1, 3), 92, 97);
    coluna(l.camposItem, C("quantidade", 0, 0).item("QUANTIDADE").mascarado("00#.###").alinhado(Alinhamento::RetRec, 7), 95, 105);
    coluna(l.camposItem, C("valor_unitario", 0, 0).item("VALOR_UNITARIO").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10), 103, 121);
    coluna(l.camposItem, C("total", 0, 0).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10), 127, 147);
    coluna(l.camposItem, C("aliquota", 0, 0).item("ALIQUOTA_ICMS").mascarado("##0.00"), 142, 159);
    coluna(l.camposItem, C("aliquota_ipi", 0, 0).item("ALIQUOTA_IPI").mascarado("##0.00"), 148, 0);
    coluna(l.camposItem, C("valor_ipi", 0, 0).item("VALOR_IPI").mascarado("##0.00").alinhado(Alinhamento::Direita, 8), 154, 0);
    l.blocos.push_back(NovoBloco(QStringLiteral("corpo"), TipoBloco::Corpo));
    // The summary and the observations by the item count: ten rows put the summary right below them
    // and the observations on its last line (or right below the items without a summary).
    Bloco desconto = NovoBloco(QStringLiteral("resumo_desconto"), TipoBloco::ResumoDesconto);
    desconto.linhasTexto = {{9, 35}, {10, 38}, {12, 36}, {0, 37}};
    desconto.linhasSeguintes = {{9, 39}, {10, 0}, {12, 39}, {0, 41}};
    desconto.colunas = {121, 147};
    l.blocos.push_back(desconto);
    Bloco corpo = NovoBloco(QStringLiteral("texto_corpo"), TipoBloco::TextoCorpoPecas);
    corpo.pecas = {{150, 9}, {150, 9}, {150, 9}};
    l.blocos.push_back(corpo);
    Bloco obs = NovoBloco(QStringLiteral("observacoes"), TipoBloco::ObservacoesLinha);
    obs.pecas = {{139, 9}, {139, 9}, {139, 9}};
    obs.observacaoPelaCarga = true;
    l.blocos.push_back(obs);

    l.blocos.push_back(NovoBloco(QStringLiteral("rodape"), TipoBloco::Campos, {
        C("observacoes", 43, 45).nota("OBSERVACOES").se("observacoes"),
        C("base_icms", 45, 26).valor("base_icms_propria").mascarado(kMoeda),
        C("icms", 45, 60).valor("icms_destacado").mascarado(kMoeda),
        C("base_st", 45, 85).nota("BASE_ICMS_SUBSTITUICAO").mascarado(kMoeda),
        C("icms_st", 45, 116).nota("IMPOSTO_ICMS_SUBSTITUICAO").mascarado(kMoeda).se("ipi_nota"),
        C("icms_st_sem_ipi", 45, 120).nota("IMPOSTO_ICMS_SUBSTITUICAO").mascarado(kMoeda).se("sem_ipi_nota"),
        C("total_produtos", 45, 148).nota("TOTAL_PRODUTOS").mascarado(kMoeda),
        C("frete", 47, 26).valor("frete_serosa").mascarado(kMoeda),
        C("seguro", 47, 60).fixo("0,00"),
        C("despesas", 47, 85).nota("DESPESAS_ACESSORIAS").mascarado(kMoeda),
        C("ipi", 47, 116).nota("VALOR_TOTAL_IPI").mascarado(kMoeda).se("ipi_nota"),
        C("ipi_sem_ipi", 47, 120).nota("VALOR_TOTAL_IPI").mascarado(kMoeda).se("sem_ipi_nota"),
        C("valor_total", 47, 148).nota("VALOR_TOTAL").mascarado(kMoeda),
        C("transportadora", 50, 9).nota("RAZAO_SOCIAL_TRANSPORTADORA"),
        C("tipo_frete", 50, 94).nota("TIPO_FRETE"),
        C("placa", 50, 103).nota("PLACA_VEICULO").comFonte(F::comp12),
        C("cnpj_transportadora", 50, 138).nota("CGC_TRANSPORTADORA"),
        C("endereco_transportadora", 52, 9).nota("ENDERECO_TRANSPORTADORA"),
        C("cidade_transportadora", 52, 79).nota("CIDADE_TRANSPORTADORA"),
        C("uf_transportadora", 52, 124).nota("UF_TRANSPORTADORA"),
        C("inscricao_transportadora", 52, 138).nota("INSCRICAO_ESTADUAL_TRANSP"),
        C("volumes", 54, 20).nota("QUANTIDADE_VOLUMES"),
        C("especie", 54, 34).valor("especie_ou_diversos"),
        C("peso_bruto", 54, 130).nota("PESO_BRUTO").mascarado("###.000"),
        C("peso_liquido", 54, 152).valor("peso_liquido_itens_ou_nota").mascarado("###.000"),
    }));
    Bloco resumo = NovoBloco(QStringLiteral("resumo_icms"), TipoBloco::ResumoFrete);
    resumo.linha = 57;
    resumo.coluna = 10;
    resumo.frete.titulo = QStringLiteral("Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota");
    resumo.frete.colunasSimples = resumo.frete.colunasFrete = {10, 19, 32, 57, 74};
    resumo.frete.textosLinhaFrete = {{10, QStringLiteral("Base Cálculo FRETE:")}, {42, QStringLiteral("Valor ICMS Frete:")},
                                     {67, QStringLiteral(" Aliq:")}};
    resumo.frete.colunasLinhaFrete = {30, 58, 74};
    resumo.frete.mascaraFrete = QStringLiteral("##,##0.00");
    resumo.frete.larguraFrete = 9;
    resumo.frete.serosa = true;
    l.blocos.push_back(resumo);
    Bloco servico = NovoBloco(QStringLiteral("servico_transporte"), TipoBloco::ServicoTransporte);
    servico.linha = 57;
    servico.coluna = 10;
    servico.frete.titulo = QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
    servico.frete.colunaServico = 10;
    servico.frete.ufsDiferentes = true;
    servico.frete.responsavel = QStringLiteral("WESKAL ALIMENTOS LTDA");
    l.blocos.push_back(servico);
    Bloco finais = NovoBloco(QStringLiteral("textos_finais"), TipoBloco::TextosFinais);
    finais.coluna = 10;
    finais.textosFixos = {
        {QStringLiteral("TextoSoap"),
         {QStringLiteral("O DESTINATARIO DEVERA, COM RELACAO AS OPERACOES C/ MERCADORIAS RECEBIDAS"),
          QStringLiteral("COM IMPOSTO RETIDO, ESCRITURAR O DOCUMENTO FISCAL NOS TERMOS DO ARTIGO 278"), QStringLiteral("DO RICMS.")}},
        {QStringLiteral("TextoCanhoto"), {QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.")}},
    };
    l.blocos.push_back(finais);
    l.blocos.push_back(NovoBloco(QStringLiteral("pe"), TipoBloco::Campos, {
        C("numero", 68, 107).valor("numero_nota").comFonte(F::expandido),
        C("pedido", 69, 115).nota("NUMERO_PEDIDO").antes("Pedido No. - ").se("empresa_60"),
    }));
    return l;
}

}  // namespace leiauteweskal

const LayoutNotaSaida& LayoutWeskal() {
    static const LayoutNotaSaida l = leiauteweskal::weskal();
    return l;
}

}  // namespace printing

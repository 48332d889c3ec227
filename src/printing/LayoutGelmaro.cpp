// Gelmaro's form: the notes of the screen's key list on its own note query, one job after the
// printer set-up, a page group a note; the order's item rows, 18 on the first sheet and the
// brought-forward line with 17 on each further one, an observation row two; the form number's last
// six digits at the top and the foot of every sheet, the workstation's time in the header.
#include "printing/LayoutNotaSaida.h"
#include "printing/MotorNotaSaidaPedido_SQL.h"

namespace printing {

using platform::print::TamanhoFonte;

namespace leiautegelmaro {

const QString kMoeda = QStringLiteral("###,###,##0.00");

LayoutNotaSaida gelmaro() {
    LayoutNotaSaida l;
    l.nome = QStringLiteral("Gelmaro");
    l.componente = Componente::RDprint2;
    l.linhas = 66;
    l.colunas = 80;
    l.pitch = TamanhoFonte::S17cpp;
    l.escopo = EscopoTrabalho::Execucao;
    l.dialogo = DialogoAbertura::SetupPara;
    l.marcacao = Marcacao::SituacaoFormulario;
    l.confirmaPorNota = true;
    l.descartaAoFalhar = true;
    l.consultaPropria = Notas_Gelmaro_SQL;
    l.fonteItens = FonteItens::ItemPedido;
    l.estrategia = Estrategia::LinhasPedido;

    l.blocos.push_back(NovoBloco(QStringLiteral("cabecalho"), TipoBloco::Campos, {
        C("marca_saida", 2, 90).fixo("XX"),
        C("formulario", 3, 124).valor("numero_nota_digitos"),
        C("natureza", 7, 2).nota("DESCRICAO_NATUREZA_OPERACAO"),
        C("cfop", 7, 47).nota("CODIGO_NATUREZA_OPERACAO"),
        C("nome", 10, 2).nota("RAZAO_SOCIAL_CLIENTE"),
        C("cnpj_cpf", 10, 90).valor("identidade_fiscal"),
        C("data_emissao", 10, 125).nota("DATA_EMISSAO"),
        C("endereco", 12, 2).nota("ENDERECO_CLIENTE"),
        C("bairro", 12, 65).nota("BAIRRO_CLIENTE"),
        C("cep", 12, 104).nota("CEP_CLIENTE"),
        C("data_saida", 12, 125).nota("DATA_SAIDA").cortado(1, 10),
        C("cidade", 14, 2).nota("CIDADE_CLIENTE"),
        C("uf", 14, 84).nota("UF_CLIENTE"),
        C("inscricao", 14, 90).nota("INSCRICAO_ESTADUAL_CLIENTE"),
        C("hora", 14, 126).valor("hora_estacao"),
    }));
    Bloco titulos = NovoBloco(QStringLiteral("fatura"), TipoBloco::TitulosNota);
    titulos.linha = 17;
    titulos.largura = 21;
    titulos.posicoes = {{0, 2, 24, 44}, {0, 66, 88, 108}};
    l.blocos.push_back(titulos);

    l.camposItem = {
        C("codigo", 0, 1).item("CODIGO_PRODUTO").alinhado(Alinhamento::Direita, 8).naLinhaCorrente(),
        C("descricao", 0, 10).item("NOME_PRODUTO").cortado(1, 50).naLinhaCorrente(),
        C("classificacao", 0, 62).item("CLASSIFICACAO_FISCAL").naLinhaCorrente(),
        C("cst", 0, 67).item("CODIGO_SITUACAO_TRIBUTARIA").naLinhaCorrente(),
        C("unidade", 0, 74).item("CODIGO_UNIDADE_MEDIDA").naLinhaCorrente(),
        C("quantidade", 0, 84).item("QUANTIDADE").mascarado(",0.00").alinhado(Alinhamento::Direita, 6).naLinhaCorrente(),
        C("valor_unitario", 0, 95).item("VALOR_UNITARIO").mascarado("#,##0.00####").alinhado(Alinhamento::Direita, 12).naLinhaCorrente(),
        C("total", 0, 118).item("VALOR_TOTAL_PRODUTO").mascarado("##,###,##0.00#").alinhado(Alinhamento::Direita, 14).naLinhaCorrente(),
        C("aliquota", 0, 132).item("ALIQUOTA_ICMS").mascarado("0%").alinhado(Alinhamento::Direita, 5).naLinhaCorrente()
            .se("aliquota_icms_informada"),
        C("aliquota_vazia", 0, 132).item("ALIQUOTA_ICMS").mascarado("##%").alinhado(Alinhamento::Direita, 5).naLinhaCorrente()
            .se("aliquota_icms_vazia"),
    };
    l.blocos.push_back(NovoBloco(QStringLiteral("corpo"), TipoBloco::Corpo));
    l.pedido.linhasPrimeiraFolha = 18;
    l.pedido.linhaAntesCorpo = 20;
    l.pedido.blocoCabecalho = QStringLiteral("cabecalho");
    l.pedido.camposObservacao = {C("observacao", 0, 15).valor("observacao_item_linha").naLinhaCorrente()};
    l.pedido.deTransporte = {
        C("de_transporte", 0, 10).valor("transportado").mascarado(kMoeda).antes("DE TRANSPORTE .....  ").naLinhaCorrente()};
    l.pedido.aTransportar = {
        C("a_transportar", 0, 28).valor("transportado").mascarado("##,###,##0.00").antes("A TRANSPORTAR....    ").naLinhaCorrente()};
    for (auto grupo : {Asteriscos(42, {{14, 6}, {40, 6}, {63, 6}, {93, 6}, {123, 6}}),
                       Asteriscos(44, {{14, 6}, {40, 6}, {63, 6}, {93, 6}, {123, 6}}),
                       Asteriscos(47, {{6, 16}, {82, 3}, {87, 8}, {102, 3}, {114, 8}}),
                       Asteriscos(49, {{6, 16}, {65, 16}, {102, 3}, {114, 9}}),
                       Asteriscos(51, {{6, 3}, {28, 5}, {103, 7}, {127, 7}})})
        l.pedido.quebra.insert(l.pedido.quebra.end(), grupo.begin(), grupo.end());
    l.pedido.quebra.push_back(C("formulario_pe", 63, 124).valor("numero_nota_digitos"));

    l.blocos.push_back(NovoBloco(QStringLiteral("totais"), TipoBloco::Campos, {
        C("base_icms", 42, 10).nota("BASE_ICMS").mascarado(kMoeda).alinhado(Alinhamento::Direita, 15),
        C("icms", 42, 35).nota("IMPOSTO_ICMS").mascarado(kMoeda).alinhado(Alinhamento::Direita, 15),
        C("base_st", 42, 72).fixo("0,00"),
        C("icms_st", 42, 99).fixo("0,00"),
        C("total_produtos", 42, 114).nota("TOTAL_PRODUTOS").mascarado(kMoeda).alinhado(Alinhamento::Direita, 21),
        C("frete", 44, 10).nota("FRETE").mascarado(kMoeda).alinhado(Alinhamento::Direita, 15),
        C("seguro", 44, 72).fixo("0,00"),
        C("ipi", 44, 91).nota("VALOR_TOTAL_IPI").mascarado(kMoeda).alinhado(Alinhamento::Direita, 12),
        C("valor_total", 44, 114).nota("VALOR_TOTAL").mascarado(kMoeda).alinhado(Alinhamento::Direita, 21),
        C("transportadora", 47, 2).nota("RAZAO_SOCIAL_TRANSPORTADORA"),
        C("tipo_frete", 47, 81).nota("TIPO_FRETE"),
        C("placa", 47, 85).nota("PLACA_VEICULO"),
        C("documento_transportadora", 47, 107).valor("documento_transportadora_entidade"),
        C("endereco_transportadora", 49, 2).nota("ENDERECO_TRANSPORTADORA"),
        C("cidade_transportadora", 49, 64).nota("CIDADE_TRANSPORTADORA"),
        C("uf_transportadora", 49, 101).nota("UF_TRANSPORTADORA"),
        C("inscricao_transportadora", 49, 107).nota("INSCRICAO_ESTADUAL_TRANSP"),
        C("volumes", 51, 4).nota("QUANTIDADE_VOLUMES"),
        C("especie", 51, 21).nota("ESPECIE_VOLUMES"),
        C("peso_bruto", 51, 103).nota("PESO_BRUTO").mascarado("#,##0.000").alinhado(Alinhamento::Direita, 9),
        C("peso_liquido", 51, 126).nota("PESO_LIQUIDO").mascarado("#,##0.000").alinhado(Alinhamento::Direita, 9),
        C("observacao_nota", 54, 10).valor("observacao_nota_linha"),
        C("formulario_pe", 63, 124).valor("numero_nota_digitos"),
    }));
    return l;
}

}  // namespace leiautegelmaro

const LayoutNotaSaida& LayoutGelmaro() {
    static const LayoutNotaSaida l = leiautegelmaro::gelmaro();
    return l;
}

}  // namespace printing

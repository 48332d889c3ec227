// Ostravel's form: the notes of the screen's key list on the form's own note query, one job after
// the printer set-up, a page group a note, no note number printed (the stationery has its own). The
// addressee is the note's rural property when it has one; four titles valued by their index; the
// order's item rows under a line budget of fifteen, the pages before the last crossed out; the
// tax-group observations from line 34 and the packaging declaration in seven pieces.
#include "printing/LayoutNotaSaida.h"
#include "printing/MotorNotaSaidaPedido_SQL.h"

namespace printing {

using platform::print::TamanhoFonte;
namespace F = platform::print::Fonte;

namespace leiauteostravel {

const QString kMoeda = QStringLiteral("###,###,##0.00");

LayoutNotaSaida ostravel() {
    LayoutNotaSaida l;
    l.nome = QStringLiteral("Ostravel");
    l.componente = Componente::RDprint3;
    l.linhas = 66;
    l.colunas = 80;
    l.pitch = TamanhoFonte::S12cpp;
    l.escopo = EscopoTrabalho::Execucao;
    l.dialogo = DialogoAbertura::SetupPara;
    l.marcacao = Marcacao::NotaNovaFormulario;
    l.regraSalto = true;
    l.verificaAntes = true;
    l.documentoLotes = true;
    l.confirmaPorNota = true;
    l.descartaAoFalhar = true;
    l.etiqueta = QStringLiteral("/*PRG #6467*/");
    l.consultaPropria = Notas_Ostravel_SQL;
    l.fonteItens = FonteItens::ItemPedido;
    l.estrategia = Estrategia::LinhasPedido;
    // The plant's agriculture-ministry registration (19 characters) and its return point for empty
    // packaging (104): made-up defaults of the settings Registro and PontoDevolucao.
    l.linhasPlanta = {QStringLiteral("REG. MAPA PR-0123-4"),
                      QStringLiteral("RUA DO ADUBO 9 - DIST. INDUSTRIAL - UMUARAMA/PR - TELEFONE PARA AGENDAMENTO"
                                     "               (44) 3622-1000")};

    l.blocos.push_back(NovoBloco(QStringLiteral("cabecalho"), TipoBloco::Campos, {
        C("marca_saida", 2, 63).fixo("XX"),
        C("natureza", 7, 2).nota("DESCRICAO_NATUREZA_OPERACAO"),
        C("cfop", 7, 34).nota("CODIGO_NATUREZA_OPERACAO"),
        C("nome", 10, 2).nota("RAZAO_SOCIAL_CLIENTE"),
        C("cnpj_cpf", 10, 64).valor("identidade_fiscal"),
        C("data_emissao", 10, 87).nota("DATA_EMISSAO"),
        C("endereco", 12, 2).nota("ENDERECO_CLIENTE"),
        C("bairro", 12, 48).nota("BAIRRO_CLIENTE"),
        C("cep", 12, 73).nota("CEP_CLIENTE"),
        C("data_saida", 12, 87).nota("DATA_SAIDA").cortado(1, 10),
        C("cidade", 14, 2).nota("CIDADE_CLIENTE"),
        C("uf", 14, 60).nota("UF_CLIENTE"),
        C("inscricao", 14, 64).nota("INSCRICAO_ESTADUAL_CLIENTE"),
    }));
    // Two titles a side: the first and second on the left, the third and fourth on the right.
    Bloco titulos = NovoBloco(QStringLiteral("fatura"), TipoBloco::TitulosNota);
    titulos.linha = 17;
    titulos.limite = 4;
    titulos.posicoes = {{0, 2, 17, 31}, {1, 2, 17, 31}, {0, 50, 65, 78}, {1, 50, 65, 78}};
    titulos.colunas = {15, 15, 21, 21};
    l.blocos.push_back(titulos);

    // The item total starts a column before the rate would cover its last digit.
    l.camposItem = {
        C("codigo", 0, 2).item("CODIGO_PRODUTO").naLinhaCorrente(),
        C("descricao", 0, 8).valor("produto_linha").comFonte(F::comp17).naLinhaCorrente(),
        C("cst", 0, 48).item("CODIGO_SITUACAO_TRIBUTARIA").naLinhaCorrente(),
        C("unidade", 0, 52).item("CODIGO_UNIDADE_MEDIDA").naLinhaCorrente(),
        C("quantidade", 0, 55).item("QUANTIDADE").mascarado(",0.00").alinhado(Alinhamento::Direita, 6).naLinhaCorrente(),
        C("valor_unitario", 0, 65).item("VALOR_UNITARIO").mascarado("#,##0.000000").alinhado(Alinhamento::Direita, 12)
            .naLinhaCorrente(),
        C("total", 0, 78).item("VALOR_TOTAL_PRODUTO").mascarado("##,###,##0.00#").alinhado(Alinhamento::Direita, 14).naLinhaCorrente(),
        C("aliquota", 0, 92).item("ALIQUOTA_ICMS").mascarado("0%").alinhado(Alinhamento::Direita, 5).naLinhaCorrente()
            .se("aliquota_icms_informada"),
        C("aliquota_vazia", 0, 92).item("ALIQUOTA_ICMS").mascarado("##%").alinhado(Alinhamento::Direita, 5).naLinhaCorrente()
            .se("aliquota_icms_vazia"),
    };
    l.blocos.push_back(NovoBloco(QStringLiteral("corpo"), TipoBloco::Corpo));
    CapacidadePedido& p = l.pedido;
    p.orcamentoLinhas = 15;
    p.linhaPrimeiroItem = 21;
    p.linhaAposQuebra = 22;
    p.colunaObservacao = 7;
    p.fonteObservacao = F::comp17;
    p.blocoCabecalho = QStringLiteral("cabecalho");
    p.deTransporte = {C("de_transporte", 0, 1).valor("transportado").mascarado(kMoeda).antes("DE TRANSPORTE .....  ").naLinhaCorrente()};
    p.aTransportar = {
        C("a_transportar", 0, 28).valor("transportado").mascarado("##,###,##0.00").antes("A TRANSPORTAR....    ").naLinhaCorrente()};
    p.quebra = {C("pedido", 39, 8).nota("NUMERO_PEDIDO").antes("Nr. Pedido: "), C("registro", 40, 78).valor("registro_planta")};
    for (auto grupo : {Asteriscos(42, {{8, 6}, {24, 6}, {50, 6}, {70, 6}, {82, 6}}),
                       Asteriscos(44, {{8, 6}, {24, 6}, {50, 6}, {70, 6}, {82, 6}}),
                       Asteriscos(47, {{4, 16}, {58, 2}, {60, 8}, {75, 3}}),
                       Asteriscos(49, {{4, 16}, {48, 16}, {71, 3}, {75, 9}}),
                       Asteriscos(51, {{10, 3}, {20, 5}, {72, 7}, {85, 7}})})
        p.quebra.insert(p.quebra.end(), grupo.begin(), grupo.end());

    Bloco observacoes = NovoBloco(QStringLiteral("observacoes"), TipoBloco::ObservacoesNota);
    observacoes.linha = 34;
    observacoes.coluna = 2;
    l.blocos.push_back(observacoes);

    std::vector<Campo> fim = {
        C("pedido", 39, 8).nota("NUMERO_PEDIDO").antes("Nr. Pedido: "),
        C("registro", 40, 78).valor("registro_planta"),
        C("base_icms", 42, 3).nota("BASE_ICMS").mascarado(kMoeda),
        C("icms", 42, 22).nota("IMPOSTO_ICMS").mascarado(kMoeda),
        C("base_st", 42, 50).fixo("0,00"),
        C("icms_st", 42, 70).fixo("0,00"),
        C("total_produtos", 42, 82).nota("TOTAL_PRODUTOS").mascarado(kMoeda),
        C("frete", 44, 3).nota("FRETE").mascarado(kMoeda),
        C("seguro", 44, 22).fixo("0,00"),
        C("despesas", 44, 50).fixo("0,00"),
        C("ipi", 44, 70).fixo("0,00"),
        C("valor_total", 44, 82).nota("VALOR_TOTAL").mascarado(kMoeda),
        C("transportadora", 47, 4).nota("TRANSPORTATORA_E_MOTORISTA").comFonte(F::comp17),
        C("tipo_frete", 47, 58).nota("TIPO_FRETE"),
        C("placa", 47, 60).nota("PLACA_VEICULO"),
        C("documento_transportadora", 47, 75).valor("documento_transportadora_entidade"),
        C("endereco_transportadora", 49, 4).nota("ENDERECO_TRANSPORTADORA"),
        C("cidade_transportadora", 49, 48).nota("CIDADE_TRANSPORTADORA"),
        C("uf_transportadora", 49, 71).nota("UF_TRANSPORTADORA"),
        C("inscricao_transportadora", 49, 75).nota("INSCRICAO_ESTADUAL_TRANSP"),
        C("volumes", 51, 10).nota("QUANTIDADE_VOLUMES"),
        C("especie", 51, 20).nota("ESPECIE_VOLUMES"),
        C("peso_bruto", 51, 72).nota("PESO_BRUTO").mascarado("#,##0.000").alinhado(Alinhamento::Direita, 9),
        C("peso_liquido", 51, 85).nota("PESO_LIQUIDO").mascarado("#,##0.000").alinhado(Alinhamento::Direita, 9),
    };
    // The declaration in seven pieces: six of 60 characters and one of 40.
    for (int i = 0; i < 7; ++i)
        fim.push_back(C(QStringLiteral("declaracao_%1").arg(i + 1), 53 + i, 2)
                          .valor("declaracao_embalagem")
                          .cortado(i * 60 + 1, i < 6 ? 60 : 40)
                          .comFonte(F::comp17));
    fim.push_back(C("observacao_nota", 54, 10).valor("observacao_nota_linha"));
    l.blocos.push_back(NovoBloco(QStringLiteral("totais"), TipoBloco::Campos, fim));
    return l;
}

}  // namespace leiauteostravel

const LayoutNotaSaida& LayoutOstravel() {
    static const LayoutNotaSaida l = leiauteostravel::ostravel();
    return l;
}

}  // namespace printing

// Mirvosa's outgoing-invoice form: the note's stored number, a print dialog, and a body that
// goes on over further sheets with the running total carried and the sheet count at the foot.
#include "printing/LayoutNotaSaida.h"

namespace printing {

using platform::print::LinhasPorPolegada;
using platform::print::TamanhoFonte;
namespace F = platform::print::Fonte;

namespace leiautemirvosa {

const QString kMoeda = QStringLiteral("###,###,##0.00");


std::vector<Campo> cabecalho(int colunaEmissao) {
    return {
        C("marca_saida", 3, 103).fixo("XX").comFonte(F::comp12),
        C("numero", 3, 144).valor("numero_nota").comFonte(F::expandido),
        C("natureza", 8, 1).nota("DESCRICAO_NATUREZA_OPERACAO").cortado(1, 40).comFonte(F::comp17),
        C("cfop", 8, 56).valor("cfop"),
        C("nome", 11, 1).nota("NOME_CLIENTE"),
        C("cnpj_cpf", 11, 104).valor("identidade_fiscal_exterior"),
        C("data_emissao", 11, colunaEmissao).nota("DATA_EMISSAO"),
        C("endereco", 13, 1).nota("ENDERECO_CLIENTE"),
        C("bairro", 13, 80).nota("BAIRRO_CLIENTE"),
        C("cep", 13, 124).nota("CEP_CLIENTE"),
        C("data_saida", 13, 146).nota("DATA_SAIDA"),
        C("cidade", 15, 1).nota("CIDADE_CLIENTE"),
        C("fone", 15, 66).nota("FONE_CLIENTE"),
        C("uf", 15, 97).nota("UF_CLIENTE"),
        C("inscricao", 15, 106).valor("inscricao_exterior"),
    };
}

// The receipt stub, on the last sheet and at the foot of each continued one.
std::vector<Campo> canhoto() {
    return {
        C("cliente_canhoto", 63, 40).nota("NOME_CLIENTE").cortado(1, 51).antes("Cliente: "),
        C("valor_canhoto", 63, 105).nota("VALOR_TOTAL").mascarado(kMoeda).antes("Valor Total: "),
        C("numero_canhoto", 63, 144).valor("numero_nota").comFonte(F::expandido),
    };
}

const char kAutorizacao[] = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

LayoutNotaSaida mirvosa() {
    LayoutNotaSaida l;
    l.nome = QStringLiteral("Mirvosa");
    l.componente = Componente::RDprint;
    l.linhas = 66;
    l.colunas = 160;
    l.defineLpp = true;
    l.lpp = LinhasPorPolegada::Seis;
    l.pitch = TamanhoFonte::S20cpp;
    l.defineGerenciador = true;
    l.gerenciador = true;
    l.escopo = EscopoTrabalho::PorNota;
    l.dialogo = DialogoAbertura::PrintDialog1;
    l.semNumeracao = true;
    l.marcacao = Marcacao::SituacaoSerie;
    l.fonteItens = FonteItens::ItemNotaFrig;
    l.textoPorObservacaoCorpo = true;
    l.estrategia = Estrategia::PaginasTransportadas;
    l.primeiraLinhaCorpo = 18;

    Transporte& t = l.transporte;
    t.linhasPorFolha = 17;
    t.verificaAntes = true;
    t.aTransportar = QStringLiteral("A TRANSPORTAR....    ");
    t.coluna = 28;
    t.mascara = QStringLiteral("##,###,##0.00");
    t.deTransporte = QStringLiteral("DE TRANSPORTE .....  ");
    t.colunaDe = 10;
    t.mascaraDe = kMoeda;
    t.cabecalho = cabecalho(148);
    const QString a6 = QStringLiteral("******");
    t.peDeFolha = {C("autorizacao", 39, 12).fixo(QString::fromLatin1(kAutorizacao))};
    for (int linha : {42, 44})
        for (int coluna : {12, 44, 80, 110, 138}) t.peDeFolha.push_back(C(QStringLiteral("caixa"), linha, coluna).fixo(a6));
    const struct {
        int linha, coluna;
        const char* texto;
    } caixas[] = {{47, 2, "****************"}, {47, 94, "**"},       {47, 102, "********"}, {47, 128, "********"},
                  {49, 2, "****************"}, {49, 82, "****************"}, {49, 120, "***"}, {49, 128, "*********"},
                  {51, 5, "***"},              {51, 20, "*****"},    {51, 116, "*******"},  {51, 142, "*******"}};
    for (const auto& c : caixas) t.peDeFolha.push_back(C(QStringLiteral("caixa"), c.linha, c.coluna).fixo(QString::fromLatin1(c.texto)));
    t.peDeFolha.push_back(C("folha", 59, 2).valor("folha_continua"));
    for (const Campo& c : canhoto()) t.peDeFolha.push_back(c);

    l.blocos.push_back(NovoBloco(QStringLiteral("cabecalho"), TipoBloco::Campos, cabecalho(146)));
    l.blocos.push_back(NovoBloco(QStringLiteral("selo"), TipoBloco::Campos,
                             {C("selo", 16, 10).nota("SELO_FISCAL").antes("ESTA NF ACOMPANHA SELO FISCAL N. ")}, "selo_fiscal"));

    l.camposItem = {
        C("codigo", 0, 2).item("CODIGO_PRODUTO").mascarado("#######").alinhado(Alinhamento::RetRec, 7).naLinhaCorrente(),
        C("descricao", 0, 14).valor("descricao_kg").naLinhaCorrente(),
        C("classificacao", 0, 70).item("CODIGO_CLASSIFICACAO").cortado(1, 4).naLinhaCorrente(),
        C("cst", 0, 77).item("CODIGO_SITUACAO_TRIBUTARIA").naLinhaCorrente(),
        C("unidade", 0, 85).item("CODIGO_UNIDADE_MEDIDA").cortado(1, 3).naLinhaCorrente(),
        C("quantidade", 0, 94).item("QUANTIDADE").mascarado("00#.###").alinhado(Alinhamento::RetRec, 7).se("quantidade_sem_kg")
            .naLinhaCorrente(),
        C("peso", 0, 91).item("PESO_LIQUIDO").mascarado("#,###,###.000").alinhado(Alinhamento::RetRec, 12).se("unidade_kg")
            .naLinhaCorrente(),
        C("valor_unitario", 0, 106).item("VALOR_UNITARIO").mascarado("###,###,##0.0000").alinhado(Alinhamento::RetRec, 10)
            .naLinhaCorrente(),
        C("total", 0, 126).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).naLinhaCorrente(),
        C("aliquota", 0, 140).item("ALIQUOTA_ICMS").mascarado("#0.0").naLinhaCorrente(),
    };
    l.camposOutraLinha = {
        C("descricao", 0, 14).item("DESCRICAO").cortado(1, 40).naLinhaCorrente(),
        C("total", 0, 126).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).se("total_item_positivo")
            .naLinhaCorrente(),
    };
    l.colunaTextoLinha = 1;
    l.blocos.push_back(NovoBloco(QStringLiteral("corpo"), TipoBloco::Corpo));

    // The additional observations from line 37, only when the products total differs from the
    // ICMS base.
    l.blocos.push_back(BlocoCursor("linha_observacoes", 37));
    Bloco obs = NovoBloco(QStringLiteral("observacoes"), TipoBloco::ObservacoesLinha, {}, "produtos_diferem_base");
    obs.coluna = 1;
    obs.largura = 152;
    l.blocos.push_back(obs);
    l.blocos.push_back(NovoBloco(QStringLiteral("autorizacao"), TipoBloco::Campos,
                             {C("autorizacao", 39, 12).fixo(QString::fromLatin1(kAutorizacao))}, "varias_folhas"));

    l.blocos.push_back(NovoBloco(QStringLiteral("rodape"), TipoBloco::Campos, {
        C("base_icms", 42, 12).nota("BASE_ICMS").mascarado(kMoeda),
        C("icms", 42, 44).nota("IMPOSTO_ICMS").mascarado(kMoeda),
        C("base_st", 42, 80).fixo("0,00"),
        C("icms_st", 42, 110).fixo("0,00"),
        C("total_produtos", 42, 138).nota("TOTAL_PRODUTOS").mascarado(kMoeda),
        C("frete", 44, 12).valor("frete").mascarado(kMoeda),
        C("seguro", 44, 44).fixo("0,00"),
        C("despesas", 44, 80).nota("DESPESAS_ACESSORIAS").mascarado(kMoeda),
        C("ipi", 44, 110).nota("VALOR_TOTAL_IPI").mascarado(kMoeda),
        C("valor_total", 44, 138).nota("VALOR_TOTAL").mascarado(kMoeda),
        C("transportadora", 47, 1).nota("RAZAO_SOCIAL_TRANSPORTADORA"),
        C("tipo_frete", 47, 94).nota("TIPO_FRETE"),
        C("placa", 47, 102).nota("PLACA_VEICULO").comFonte(F::comp12),
        C("cnpj_transportadora", 47, 128).valor("cgc_transportadora_pessoa"),
        C("endereco_transportadora", 49, 1).nota("ENDERECO_TRANSPORTADORA"),
        C("cidade_transportadora", 49, 82).nota("CIDADE_TRANSPORTADORA"),
        C("uf_transportadora", 49, 120).nota("UF_TRANSPORTADORA"),
        C("inscricao_transportadora", 49, 128).nota("INSCRICAO_ESTADUAL_TRANSP"),
        C("volumes", 51, 5).nota("QUANTIDADE_VOLUMES").se("volumes"),
        C("especie", 51, 20).nota("ESPECIE_VOLUMES"),
        C("marca", 51, 54).nota("MARCA"),
        C("peso_bruto", 51, 116).nota("PESO_BRUTO").mascarado("###.00"),
        C("peso_liquido", 51, 142).nota("PESO_LIQUIDO").mascarado("###.00"),
        C("pedido", 52, 30).nota("NUMERO_PEDIDO").antes("Pedido No. - "),
    }));

    // Additional data by the customer's state: without one, the order's observation; with one,
    // the ICMS summary when the company has no base percentage. The sheet count goes on the line
    // below them, never over their last line.
    l.blocos.push_back(NovoBloco(QStringLiteral("numero_contrato"), TipoBloco::Campos,
                             {C("numero_contrato", 52, 60).valor("numero_contrato")}, "uf_cliente_vazia"));
    Bloco pedido = NovoBloco(QStringLiteral("observacao_pedido"), TipoBloco::ObservacaoPedido, {}, "uf_cliente_vazia");
    pedido.linha = 54;
    pedido.coluna = 1;
    pedido.largura = 79;
    pedido.limite = 5;
    l.blocos.push_back(pedido);
    l.blocos.push_back(BlocoCursor("linha_observacao_pedido", 59, "uf_cliente_vazia"));
    l.blocos.push_back(NovoBloco(QStringLiteral("titulo_resumo"), TipoBloco::Campos,
                             {C("titulo_resumo", 54, 1).fixo(QStringLiteral(
                                  "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"))},
                             "resumo_icms"));
    Bloco resumo = BlocoResumoIcms(54, {1, 10, 23, 48, 65}, 22);
    resumo.condicao = QStringLiteral("resumo_icms");
    resumo.deixaCursor = true;
    resumo.todosClientes = true;
    l.blocos.push_back(BlocoCursor("linha_resumo", 54, "resumo_icms"));
    l.blocos.push_back(resumo);

    l.blocos.push_back(NovoBloco(QStringLiteral("folha"), TipoBloco::Campos,
                             {C("folha", 0, 2).valor("folha_final").naLinhaCorrente()}, "varias_folhas"));
    Bloco ncm = NovoBloco(QStringLiteral("ncm"), TipoBloco::GradeNcm);
    ncm.relativa = true;
    ncm.colunas = {1, 18, 34, 50};
    ncm.limite = 8;
    l.blocos.push_back(ncm);
    l.blocos.push_back(NovoBloco(QStringLiteral("canhoto"), TipoBloco::Campos, canhoto()));
    return l;
}

}  // namespace leiautemirvosa

const LayoutNotaSaida& LayoutMirvosa() {
    static const LayoutNotaSaida l = leiautemirvosa::mirvosa();
    return l;
}

}  // namespace printing

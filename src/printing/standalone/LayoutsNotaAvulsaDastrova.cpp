// Dastrova's stand-alone invoice forms: addressed to the rural property the stand-alone screen
// holds, numbered from the company's form sequence and closed inside the run's transaction, 14
// rows a sheet (13 after the brought-forward line) with the ICMS-group texts as rows after the
// items. The later form adds the IPI rate and value and moves the item columns. Both share their
// cells and the fiscal checkpoint setting with Dastrova's outgoing forms.
#include "printing/standalone/LayoutNotaAvulsa.h"

namespace printing {

namespace F = platform::print::Fonte;

namespace leiautedastrovaavulsa {

using leiautesavulsa::Corrente;
using leiautesavulsa::N;

const QString kMoeda = QStringLiteral("###,###,##0.00");

// The item columns of a form; 0: the form has no such column.
struct Colunas {
    int cst, unidade, quantidade, unitario, total, icms, larguraIcms;
    const char* icmsVazia;
    int ipi, valorIpi;
};

std::vector<Campo> cabecalho() {
    return {
        C("numero", 3, 130).valor(QStringLiteral("numero_digitos")),
        C("marca_saida", 3, 104).fixo(QStringLiteral("X")),
        N("natureza", 8, 24, "DESCRICAO_NATUREZA_OPERACAO").cortado(1, 25),
        N("cfop", 8, 50, "CODIGO_NATUREZA_OPERACAO"),
        C("cliente", 11, 24).valor(QStringLiteral("cliente_codigo_razao")),
        N("cnpj_cpf", 11, 101, "CGC_CLIENTE"),
        N("emissao", 11, 126, "DATA_EMISSAO"),
        N("endereco", 13, 24, "ENDERECO_CLIENTE"),
        N("bairro", 13, 81, "BAIRRO_CLIENTE"),
        // A carried sheet prints the postal code with its hyphen.
        N("cep", 13, 109, "CEP_CLIENTE").se(QStringLiteral("primeira_folha")),
        C("cep", 13, 109).valor(QStringLiteral("cep_formatado")).se(QStringLiteral("folha_seguinte")),
        N("saida", 13, 126, "DATA_SAIDA").cortado(1, 10),
        N("cidade", 15, 24, "CIDADE_CLIENTE"),
        N("fone", 15, 75, "FONE_CLIENTE"),
        N("uf", 15, 92, "UF_CLIENTE"),
        N("inscricao", 15, 102, "INSCRICAO_ESTADUAL_CLIENTE"),
        C("hora_saida", 15, 126).valor(QStringLiteral("hora_data_saida")),
    };
}

LayoutNotaAvulsa dastrova(const char* nome, const Colunas& k, const LayoutNotaSaida& (*saida)()) {
    LayoutNotaAvulsa l;
    l.nome = QString::fromLatin1(nome);
    l.linhas = 68;
    // The fields reach column 137 (the rate at 133 in five), past the 80 of the form's pitch.
    l.colunas = 137;
    l.pitch = platform::print::TamanhoFonte::S17cpp;
    l.setup = false;
    l.consulta = ConsultaAvulsa::Propriedade;
    l.numero = NumeroAvulsa::FormularioSalto;
    l.gravaNumero = true;
    l.postoFiscal = saida;
    // The substitution value and the products total share line 41, the IPI and the note's total
    // line 43: the totals' blanks must not wipe the figures before them.
    l.alinhadosSemBrancos = true;
    l.cabecalho = cabecalho();
    l.parcelas = ParcelasAvulsa::Primeira;
    l.linhaParcelas = 16;
    l.colunasParcela = {0, 45, 0, 0};

    l.primeiraLinha = 19;
    l.linhaItem = {
        Corrente("codigo", 24).item(QStringLiteral("CODIGO_PRODUTO")).alinhado(Alinhamento::Direita, 7),
        Corrente("cst", k.cst).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        Corrente("unidade", k.unidade).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")),
        Corrente("quantidade", k.quantidade).item(QStringLiteral("QUANTIDADE")).mascarado(QStringLiteral(",0.00"))
            .alinhado(Alinhamento::Direita, 10),
        Corrente("unitario", k.unitario).item(QStringLiteral("VALOR_UNITARIO")).mascarado(QStringLiteral("#,##0.00####"))
            .alinhado(Alinhamento::Direita, 12),
        Corrente("total", k.total).item(QStringLiteral("VALOR_TOTAL")).mascarado(kMoeda).alinhado(Alinhamento::Direita, 11),
        Corrente("icms", k.icms).item(QStringLiteral("ALIQUOTA_ICMS")).mascarado(QStringLiteral("0%"))
            .alinhado(Alinhamento::Direita, k.larguraIcms).se(QStringLiteral("aliquota_icms_informada")),
        Corrente("icms", k.icms).item(QStringLiteral("ALIQUOTA_ICMS")).mascarado(QString::fromLatin1(k.icmsVazia))
            .alinhado(Alinhamento::Direita, k.larguraIcms).se(QStringLiteral("aliquota_icms_vazia")),
    };
    if (k.ipi) {
        l.linhaItem.push_back(Corrente("ipi", k.ipi).item(QStringLiteral("ALIQUOTA_IPI")).mascarado(QStringLiteral("0%"))
                                  .alinhado(Alinhamento::Direita, 3).se(QStringLiteral("aliquota_ipi_informada")));
        l.linhaItem.push_back(Corrente("ipi", k.ipi).item(QStringLiteral("ALIQUOTA_IPI")).mascarado(QStringLiteral("##%"))
                                  .alinhado(Alinhamento::Direita, 3).se(QStringLiteral("aliquota_ipi_vazia")));
        l.linhaItem.push_back(Corrente("valor_ipi", k.valorIpi).item(QStringLiteral("VALOR_IPI")).mascarado(QStringLiteral("###,##0.00"))
                                  .alinhado(Alinhamento::Direita, 9));
    }
    l.colunaDescricao = 33;
    l.pedacoDescricao = 40;
    l.pedacosDescricao = 5;
    l.observacoesGrupo = false;
    l.observacoesEntreItens = true;
    l.pedacosObservacaoItem = {55, 100};
    l.fonteObservacaoItem = F::comp17;
    l.colunaObservacao = 24;
    l.observacoesNoCorpo = false;
    l.linhaCorpo = 35;
    l.colunaCorpo = 33;
    l.pedacoCorpo = 80;
    l.pedacosCorpo = 4;
    l.linhaCif = false;
    l.linhaEmBrancoAbaixoDe = 0;

    // Rows on 19 to 32, line 33 blank, the carry on 34; a carried sheet opens with the
    // brought-forward line on 18 (when the total is not 0), rows on 19 to 31 and the carry on 33.
    // Every row line spends a place, so a sheet is opened whenever one follows.
    l.continua = true;
    RegraPaginacao& p = l.paginas;
    p.primeiraLinha = 19;
    p.capacidade = 14;
    p.linhasAposTrazido = 2;
    p.linhasAntesTransporte = 1;
    p.linhaTrazido = 18;
    p.trazido = CondicaoTrazido::DiferenteDeZero;
    p.aTransportar = QStringLiteral("A TRANSPORTAR....    ");
    p.deTransporte = QStringLiteral("DE TRANSPORTE .....  ");
    p.colunaTransporte = 32;
    const struct {
        int linha, coluna;
        const char* texto;
    } asteriscos[] = {
        {41, 24, "******"}, {41, 52, "******"}, {41, 72, "******"}, {41, 94, "******"}, {41, 115, "******"},
        {43, 24, "******"}, {43, 52, "******"}, {43, 94, "******"}, {43, 115, "******"},
        {46, 24, "****************"}, {46, 95, "***"}, {46, 114, "********"},
        {48, 24, "****************"}, {48, 81, "*******"}, {48, 114, "*********"},
        {50, 30, "***"}, {50, 46, "*****"}, {50, 64, "DIVERSAS"}, {50, 83, "*******"}, {50, 102, "*******"}, {50, 119, "*******"},
    };
    for (const auto& a : asteriscos) p.mascaras.push_back(C("caixa", a.linha, a.coluna).fixo(QString::fromLatin1(a.texto)));
    p.mascaras.push_back(C("posto_fiscal", 53, 78).valor(QStringLiteral("posto_fiscal")));
    p.mascaras.push_back(C("numero_canhoto", 64, 124).valor(QStringLiteral("numero_digitos")));

    auto valor = [](const char* id, int linha, int coluna, const char* coluna_, int largura) {
        return N(id, linha, coluna, coluna_).mascarado(kMoeda).alinhado(Alinhamento::Direita, largura);
    };
    l.rodape = {
        valor("base_icms", 41, 24, "BASE_ICMS", 15),
        valor("imposto_icms", 41, 41, "IMPOSTO_ICMS", 15),
        valor("base_st", 41, 72, "BASE_ICMS_SUBSTITUICAO", 15),
        valor("imposto_st", 41, 102, "IMPOSTO_ICMS_SUBSTITUICAO", 15),
        valor("total_produtos", 41, 105, "TOTAL_PRODUTOS", 21),
        valor("frete", 43, 24, "FRETE", 15),
        C("seguro", 43, 52).fixo(QStringLiteral("0,00")),
        valor("ipi", 43, 94, "VALOR_IPI", 12),
        valor("total", 43, 105, "VALOR_TOTAL", 21),
        N("transportadora", 46, 24, "RAZAO_SOCIAL_TRANSPORTADORA"),
        N("tipo_frete", 46, 91, "TIPO_FRETE"),
        N("placa", 46, 95, "PLACA_VEICULO"),
        N("uf_transportadora", 46, 109, "UF_TRANSPORTADORA"),
        N("cgc_transportadora", 46, 114, "CGC_TRANSPORTADORA"),
        N("endereco_transportadora", 48, 24, "ENDERECO_TRANSPORTADORA"),
        N("cidade_transportadora", 48, 81, "CIDADE_TRANSPORTADORA"),
        N("inscricao_transportadora", 48, 114, "INSCRICAO_ESTADUAL_TRANSP"),
        N("volumes", 50, 30, "QUANTIDADE_VOLUMES"),
        N("especie", 50, 46, "ESPECIE_VOLUMES"),
        C("diversas", 50, 64).fixo(QStringLiteral("DIVERSAS")),
        N("peso_bruto", 50, 102, "PESO_BRUTO").mascarado(QStringLiteral("#,##0.000")).alinhado(Alinhamento::Direita, 9),
        N("peso_liquido", 50, 119, "PESO_LIQUIDO").mascarado(QStringLiteral("#,##0.000")).alinhado(Alinhamento::Direita, 9),
        C("posto_fiscal", 53, 78).valor(QStringLiteral("posto_fiscal")),
    };
    l.canhoto = {C("numero_canhoto", 64, 124).valor(QStringLiteral("numero_digitos"))};
    l.linhaProdutor = 0;
    l.linhaResumo = 0;
    l.linhaClassificacoes = 0;
    l.linhaCopia = 0;
    return l;
}

}  // namespace leiautedastrovaavulsa

const LayoutNotaAvulsa& LayoutNotaAvulsaDastrova() {
    static const LayoutNotaAvulsa l =
        leiautedastrovaavulsa::dastrova("Dastrova", {89, 93, 95, 105, 120, 133, 5, "###%", 0, 0}, &LayoutDastrova);
    return l;
}

// The unit and the quantity both from 88, the quantity and the unit value at 96, the IPI rate and
// value at 129: apart once the figures start where their digits do.
const LayoutNotaAvulsa& LayoutNotaAvulsaDastrovaNovo() {
    static const LayoutNotaAvulsa l =
        leiautedastrovaavulsa::dastrova("DastrovaNovo", {80, 88, 88, 96, 111, 123, 3, "##%", 127, 129}, &LayoutDastrovaNovo);
    return l;
}

}  // namespace printing

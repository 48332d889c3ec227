// Dastrova's outgoing-invoice forms: the note numbered and marked with its print, the customer's
// data from the note's rural property, twenty row units a sheet with the running total carried
// and the value boxes of a continued sheet struck out. The later form adds two IPI columns and
// takes a property's CNPJ for the customer's identity.
#include "printing/LayoutNotaSaida.h"
#include "printing/MotorNotaSaida_SQL.h"

namespace printing {

using platform::print::LinhasPorPolegada;
using platform::print::TamanhoFonte;

namespace leiautedastrova {

const QString kMoeda = QStringLiteral("###,###,##0.00");

Bloco bloco(const QString& id, TipoBloco tipo, std::vector<Campo> campos, const char* condicao = nullptr) {
    Bloco b;
    b.id = id;
    b.tipo = tipo;
    b.campos = std::move(campos);
    if (condicao) b.condicao = QString::fromLatin1(condicao);
    return b;
}

// The item columns of a member; 0: the member has no such column.
struct Colunas {
    int cst, unidade, peso, unitario, total, icms, larguraIcms;
    const char* icmsVazia;
    int ipi, valorIpi;
};

std::vector<Campo> cabecalho(const char* identidade) {
    return {
        C("numero", 3, 130).valor("numero_nota_digitos"),
        C("marca_saida", 3, 104).fixo("X"),
        C("natureza", 8, 24).nota("DESCRICAO_NATUREZA_OPERACAO").cortado(1, 25),
        C("cfop", 8, 50).nota("CODIGO_NATUREZA_OPERACAO"),
        C("cliente", 11, 24).valor("cliente_codigo_razao"),
        C("cnpj_cpf", 11, 101).valor(QString::fromLatin1(identidade)),
        C("data_emissao", 11, 126).nota("DATA_EMISSAO"),
        C("endereco", 13, 24).nota("ENDERECO_CLIENTE"),
        C("bairro", 13, 81).nota("BAIRRO_CLIENTE"),
        C("cep", 13, 109).nota("CEP_CLIENTE"),
        C("data_saida", 13, 126).nota("DATA_SAIDA").cortado(1, 10),
        C("cidade", 15, 24).nota("CIDADE_CLIENTE"),
        C("fone", 15, 75).nota("FONE_CLIENTE"),
        C("uf", 15, 92).nota("UF_CLIENTE"),
        C("inscricao", 15, 102).nota("INSCRICAO_ESTADUAL_CLIENTE"),
        C("hora_saida", 15, 126).valor("hora_data_saida"),
    };
}

// What a continued sheet and the last one share below the values.
void rodapeComum(std::vector<Campo>& campos) {
    campos.push_back(C("ref_pedido", 51, 55).nota("PEDIDO_CLIENTE").antes("Ref. Pedido Nº ").se("pedido_cliente"));
    campos.push_back(C("posto_fiscal", 53, 78).valor("posto_fiscal"));
    campos.push_back(C("representante", 59, 78).nota("REPRESENTANTE_FANTASIA"));
    campos.push_back(C("numero_rodape", 64, 124).valor("numero_nota_digitos"));
}

LayoutNotaSaida dastrova(const QString& nome, const Colunas& k, const char* identidade, bool gerenciador) {
    LayoutNotaSaida l;
    l.nome = nome;
    l.componente = Componente::RDprint1;
    l.linhas = 68;
    // The fields reach column 137 (the rate at 133 in five, the IPI value at 129 in nine).
    l.colunas = 137;
    l.defineLpp = true;
    l.lpp = LinhasPorPolegada::Oito;
    l.pitch = TamanhoFonte::S17cpp;
    l.defineGerenciador = gerenciador;
    l.gerenciador = true;
    l.escopo = EscopoTrabalho::Execucao;
    l.dialogo = DialogoAbertura::Nenhum;
    l.marcacao = Marcacao::NotaNova;
    l.regraSalto = true;
    l.fonteItens = FonteItens::ItemNotaDastrova;
    l.consultaNotas = {Notas_Propriedade_Antes_SQL, Notas_Propriedade_Depois_SQL};
    l.estrategia = Estrategia::PaginasTransportadas;
    l.primeiraLinhaCorpo = 18;

    Transporte& t = l.transporte;
    t.linhasPorFolha = 20;
    t.porUnidades = true;
    t.unidadesDesconto = 2;
    t.unidadesObservacao = 2;
    t.aTransportar = QStringLiteral("A TRANSPORTAR....    ");
    t.mascara = QStringLiteral("##,###,##0.00");
    t.deTransporte = QStringLiteral("DE TRANSPORTE .....  ");
    t.mascaraDe = kMoeda;
    t.coluna = 32;
    t.blocoCabecalho = QStringLiteral("cabecalho");
    const struct {
        int linha, coluna;
        const char* texto;
    } asteriscos[] = {
        {41, 24, "******"}, {41, 52, "******"}, {41, 72, "******"}, {41, 94, "******"}, {41, 115, "******"},
        {43, 24, "******"}, {43, 52, "******"}, {43, 94, "******"}, {43, 115, "******"},
        {46, 24, "****************"}, {46, 95, "*******"}, {46, 114, "********"},
        {48, 24, "****************"}, {48, 81, "*******"}, {48, 114, "*********"},
        {50, 30, "***"}, {50, 46, "*****"}, {50, 64, "DIVERSAS"}, {50, 102, "*******"}, {50, 119, "*******"},
    };
    for (const auto& a : asteriscos) t.peDeFolha.push_back(C(QStringLiteral("caixa"), a.linha, a.coluna).fixo(QString::fromUtf8(a.texto)));
    t.peDeFolha.push_back(C("pedido", 50, 83).nota("NUMERO_PEDIDO"));
    rodapeComum(t.peDeFolha);

    l.blocos.push_back(bloco(QStringLiteral("cabecalho"), TipoBloco::Campos, cabecalho(identidade)));
    l.blocos.push_back(bloco(QStringLiteral("titulo"), TipoBloco::Campos, {C("titulo", 16, 45).valor("primeiro_titulo")}));

    auto linha = [](const char* id, int coluna) { return C(QString::fromLatin1(id), 0, coluna).naLinhaCorrente(); };
    l.camposItem = {
        linha("grupo", 20).item("CODIGO_GRUPO"),
        linha("codigo", 24).item("CODIGO_PRODUTO").mascarado("######").alinhado(Alinhamento::Direita, 7),
        linha("nome", 33).item("NOME_PRODUTO").cortado(1, 25),
        linha("quantidade", 60).item("QUANTIDADE").mascarado("###").alinhado(Alinhamento::Direita, 3),
        linha("pc", 65).fixo("PC"),
        linha("cst", k.cst).item("CODIGO_SITUACAO_TRIBUTARIA"),
        linha("unidade", k.unidade).item("CODIGO_UNIDADE_MEDIDA"),
        linha("peso", k.peso).item("PESO_LIQUIDO").mascarado("##0.000#").alinhado(Alinhamento::Direita, 10),
        linha("unitario", k.unitario).item("VALOR_UNITARIO").mascarado(kMoeda).alinhado(Alinhamento::Direita, 10),
        linha("total", k.total).item("VALOR_TOTAL_PRODUTO").mascarado(kMoeda).alinhado(Alinhamento::Direita, 11),
        linha("icms", k.icms).item("ALIQUOTA_ICMS").mascarado("0%").alinhado(Alinhamento::Direita, k.larguraIcms)
            .se("aliquota_icms_informada"),
        linha("icms", k.icms).item("ALIQUOTA_ICMS").mascarado(QString::fromLatin1(k.icmsVazia))
            .alinhado(Alinhamento::Direita, k.larguraIcms).se("aliquota_icms_vazia"),
    };
    if (k.ipi) {
        l.camposItem.push_back(linha("ipi", k.ipi).item("ALIQUOTA_IPI").mascarado("0%").alinhado(Alinhamento::Direita, 3)
                                   .se("aliquota_ipi_informada"));
        l.camposItem.push_back(linha("ipi", k.ipi).item("ALIQUOTA_IPI").mascarado("##%").alinhado(Alinhamento::Direita, 3)
                                   .se("aliquota_ipi_vazia"));
        l.camposItem.push_back(linha("valor_ipi", k.valorIpi).item("VALOR_IPI").mascarado("###,##0.00")
                                   .alinhado(Alinhamento::Direita, 9));
    }
    // A discount row; a tax group's row prints its text at `colunaTextoLinha`.
    l.camposOutraLinha = {
        linha("nome", 33).item("NOME_PRODUTO").cortado(1, 35),
        linha("total", 101).item("VALOR_TOTAL_PRODUTO").mascarado(kMoeda).alinhado(Alinhamento::Direita, 11),
    };
    l.colunaTextoLinha = 24;
    l.blocos.push_back(bloco(QStringLiteral("corpo"), TipoBloco::Corpo, {}));
    l.blocos.push_back(bloco(QStringLiteral("observacao_pedido"), TipoBloco::FimCorpo,
                             {linha("observacao_pedido", 24).valor("observacao_nota_linha")}, "observacao_nota"));
    l.blocos.push_back(bloco(QStringLiteral("observacoes"), TipoBloco::Campos, {C("observacoes", 39, 45).nota("OBSERVACOES")}));

    auto valor = [&](const char* id, int ln, int coluna, const char* coluna_nota, int largura) {
        return C(QString::fromLatin1(id), ln, coluna).nota(QString::fromLatin1(coluna_nota)).mascarado(kMoeda)
            .alinhado(Alinhamento::Direita, largura);
    };
    std::vector<Campo> rodape = {
        valor("base_icms", 41, 24, "BASE_ICMS", 15),
        valor("icms", 41, 41, "IMPOSTO_ICMS", 15),
        valor("base_st", 41, 72, "BASE_ICMS_SUBSTITUICAO", 15),
        valor("icms_st", 41, 94, "IMPOSTO_ICMS_SUBSTITUICAO", 15),
        valor("total_produtos", 41, 105, "TOTAL_PRODUTOS", 21),
        valor("frete", 43, 24, "FRETE", 15),
        C("seguro", 43, 52).fixo("0,00"),
        C("despesas", 43, 94).fixo("0,00"),
        valor("valor_total", 43, 105, "VALOR_TOTAL", 21),
        C("carga_propria", 44, 65).fixo("CARGA PROPRIA").se("carga_propria"),
        C("transportadora", 46, 24).nota("RAZAO_SOCIAL_TRANSPORTADORA"),
        C("tipo_frete", 46, 91).nota("TIPO_FRETE").se("carga_de_terceiro"),
        C("placa", 46, 95).nota("PLACA_VEICULO"),
        C("uf_transportadora", 46, 109).nota("UF_TRANSPORTADORA"),
        C("cnpj_transportadora", 46, 114).nota("CGC_TRANSPORTADORA"),
        C("endereco_transportadora", 48, 24).nota("ENDERECO_TRANSPORTADORA"),
        C("cidade_transportadora", 48, 81).nota("CIDADE_TRANSPORTADORA"),
        C("inscricao_transportadora", 48, 114).nota("INSCRICAO_ESTADUAL_TRANSP"),
        C("volumes", 50, 30).nota("QUANTIDADE_VOLUMES"),
        C("especie", 50, 46).nota("ESPECIE_VOLUMES"),
        C("diversas", 50, 64).fixo("DIVERSAS"),
        C("pedido", 50, 83).nota("NUMERO_PEDIDO"),
        C("peso_bruto", 50, 102).nota("PESO_BRUTO").mascarado("#,##0.000").alinhado(Alinhamento::Direita, 9),
        C("peso_liquido", 50, 119).nota("PESO_LIQUIDO").mascarado("#,##0.000").alinhado(Alinhamento::Direita, 9),
        C("icms_frete", 58, 24).valor("icms_frete_recolher").mascarado(kMoeda).se("icms_frete_nota"),
        C("grafica", 59, 24).fixo(" grafica.").se("icms_frete_nota"),
    };
    rodapeComum(rodape);
    l.blocos.push_back(bloco(QStringLiteral("rodape"), TipoBloco::Campos, std::move(rodape)));
    return l;
}

}  // namespace leiautedastrova

const LayoutNotaSaida& LayoutDastrova() {
    static const LayoutNotaSaida l = leiautedastrova::dastrova(
        QStringLiteral("Dastrova"), {89, 93, 95, 107, 122, 133, 5, "###%", 0, 0}, "identidade_cliente", false);
    return l;
}

const LayoutNotaSaida& LayoutDastrovaNovo() {
    static const LayoutNotaSaida l = leiautedastrova::dastrova(
        QStringLiteral("DastrovaNovo"), {80, 88, 89, 96, 111, 123, 3, "##%", 127, 129}, "identidade_propriedade", true);
    return l;
}

}  // namespace printing

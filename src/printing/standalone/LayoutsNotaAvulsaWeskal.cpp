// Weskal's stand-alone invoice form: 72 lines of 170 columns in 20 cpi, always in the preview, after
// the print dialog. A note not yet printed takes the company's next form number; 14 item lines a
// sheet carried (13 after the brought-forward line); the item columns, the "XX" and the freight
// statement by the company's print parameters.
#include "printing/standalone/LayoutNotaAvulsa.h"

namespace printing {

namespace F = platform::print::Fonte;

namespace leiautesavulsa {
namespace {

const QString kMoedaWeskal = QStringLiteral("###,###,##0.00");
const QString kTaxaWeskal = QStringLiteral("##0.00");

// The item line's numeric columns, at the IPI set's columns or the other's.
std::vector<Campo> colunasItemWeskal(const char* condicao, int peso, int cst, int unidade, int quantidade, int unitario, int total, int icms) {
    const QString se = QString::fromLatin1(condicao);
    return {
        Corrente("peso", peso).item(QStringLiteral("PESO")).mascarado(QStringLiteral("#,###,###.000")).alinhado(Alinhamento::RetRec, 12).se(se),
        Corrente("cst", cst).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).se(se),
        Corrente("unidade", unidade).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).cortado(1, 3).se(se),
        Corrente("quantidade", quantidade).item(QStringLiteral("QUANTIDADE")).mascarado(QStringLiteral("00#.###")).alinhado(Alinhamento::RetRec, 7).se(se),
        Corrente("unitario", unitario).item(QStringLiteral("VALOR_UNITARIO")).mascarado(kMoedaWeskal).alinhado(Alinhamento::RetRec, 10).se(se),
        Corrente("total", total).item(QStringLiteral("VALOR_TOTAL")).mascarado(kMoedaWeskal).alinhado(Alinhamento::RetRec, 10).se(se),
        Corrente("icms", icms).item(QStringLiteral("ICMS")).mascarado(kTaxaWeskal).se(se),
    };
}

LayoutNotaAvulsa weskal() {
    LayoutNotaAvulsa l;
    l.nome = QStringLiteral("Weskal");
    // The form's cells reach line 69 and start as far right as column 159.
    l.linhas = 72;
    l.colunas = 170;
    l.lpp = platform::print::LinhasPorPolegada::Seis;
    l.pitch = platform::print::TamanhoFonte::S20cpp;
    l.setup = false;
    l.previa = true;
    l.dialogoImpressao = true;
    l.dialogoAntesDasNotas = true;
    l.etiqueta = QStringLiteral("/*PRG# 4453*/");
    l.consulta = ConsultaAvulsa::ComFrete;
    l.unidadeDoProduto = false;
    l.numero = NumeroAvulsa::Formulario;
    l.gravaNumero = true;
    l.parametrosEmpresa = true;
    l.cabecalho = {
        C("xx", 8, 105).fixo(QStringLiteral("XX")).se(QStringLiteral("imprime_tipo_nota")),
        C("numero", 7, 148).valor(QStringLiteral("numero_nota")).comFonte(F::expandido),
        N("natureza", 14, 5, "DESCRICAO_NATUREZA_OPERACAO").cortado(1, 40).comFonte(F::comp17),
        N("cfop", 14, 48, "CODIGO_NATUREZA_OPERACAO"),
        N("cliente", 17, 5, "NOME_CLIENTE"),
        C("documento", 17, 115).valor(QStringLiteral("documento_por_tipo")),
        N("emissao", 17, 150, "DATA_EMISSAO"),
        N("endereco", 19, 5, "ENDERECO_CLIENTE"),
        N("bairro", 19, 85, "BAIRRO_CLIENTE"),
        N("cep", 19, 128, "CEP_CLIENTE"),
        N("saida", 19, 150, "DATA_SAIDA"),
        N("cidade", 21, 5, "CIDADE_CLIENTE"),
        N("fone", 21, 70, "FONE_CLIENTE"),
        N("uf", 21, 98, "UF_CLIENTE"),
        C("inscricao", 21, 120).valor(QStringLiteral("inscricao_ou_isento")),
    };
    // The code as an eight-character number text, right-aligned.
    l.linhaItem = {Corrente("codigo", 5).item(QStringLiteral("CODIGO_PRODUTO")).mascarado(QStringLiteral("0")).alinhado(Alinhamento::RetRec, 8)};
    for (const Campo& c : colunasItemWeskal("ipi_nota", 70, 86, 92, 95, 103, 127, 142)) l.linhaItem.push_back(c);
    for (const Campo& c : colunasItemWeskal("sem_ipi_nota", 77, 92, 97, 105, 121, 147, 159)) l.linhaItem.push_back(c);
    l.linhaItem.push_back(Corrente("ipi", 148).item(QStringLiteral("IPI")).mascarado(kTaxaWeskal).se(QStringLiteral("ipi_nota")));
    l.linhaItem.push_back(Corrente("ipi_valor", 154)
                              .item(QStringLiteral("IPI_VALOR"))
                              .mascarado(kTaxaWeskal)
                              .alinhado(Alinhamento::Direita, 8)
                              .se(QStringLiteral("ipi_nota")));
    l.colunaDescricao = 15;
    l.pedacoDescricao = 53;
    l.pedacosDescricao = 4;

    // A full sheet of a note longer than one breaks at once: the carry below its last line, the
    // boxes masked, the number in the stub; the next sheet opens with the header and the
    // brought-forward line on 27, once the running total is above 0.
    l.primeiraLinha = 28;
    l.continua = true;
    RegraPaginacao& p = l.paginas;
    TransportePalvint(p, 0);
    p.mascaras.clear();
    p.momento = MomentoQuebra::AoFimDaLinha;
    p.primeiraLinha = 28;
    p.primeiraLinhaSeguinte = 27;
    p.capacidade = 14;
    p.capacidadeAposTrazido = 13;
    for (const auto& linha : {Asteriscos(45, {{26, 6}, {60, 6}, {90, 6}, {120, 6}, {148, 6}}),
                              Asteriscos(47, {{26, 6}, {60, 6}, {90, 6}, {120, 6}, {148, 6}}),
                              Asteriscos(50, {{9, 16}, {94, 2}, {103, 8}, {138, 8}}),
                              Asteriscos(52, {{9, 16}, {79, 16}, {122, 3}, {138, 9}}),
                              Asteriscos(54, {{20, 3}, {34, 5}, {130, 7}, {152, 7}})})
        p.mascaras.insert(p.mascaras.end(), linha.begin(), linha.end());
    p.mascaras.push_back(C("numero", 68, 107).valor(QStringLiteral("numero_nota")).comFonte(F::expandido));

    // The body observation on the form's lines 41 and 42, 150 characters each.
    l.observacoesNoCorpo = false;
    l.observacoesGrupo = false;
    l.linhaCorpo = 41;
    l.colunaCorpo = 9;
    l.pedacoCorpo = 150;
    l.pedacosCorpo = 2;
    l.linhaEmBrancoAbaixoDe = 0;
    l.linhaCif = false;
    l.linhaProdutor = 0;

    l.rodape = {
        C("base_icms", 45, 26).valor(QStringLiteral("base_icms_propria")).mascarado(kMoedaWeskal),
        C("imposto_icms", 45, 60).valor(QStringLiteral("imposto_icms_proprio")).mascarado(kMoedaWeskal),
        N("base_st", 45, 85, "BASE_ICMS_SUBSTITUICAO").mascarado(kMoedaWeskal),
        N("imposto_st", 45, 116, "IMPOSTO_ICMS_SUBSTITUICAO").mascarado(kMoedaWeskal).se(QStringLiteral("ipi_nota")),
        N("imposto_st_sem_ipi", 45, 120, "IMPOSTO_ICMS_SUBSTITUICAO").mascarado(kMoedaWeskal).se(QStringLiteral("sem_ipi_nota")),
        N("total_produtos", 45, 148, "TOTAL_PRODUTOS").mascarado(kMoedaWeskal),
        N("frete", 47, 26, "FRETE").mascarado(kMoedaWeskal),
        C("seguro", 47, 60).fixo(QStringLiteral("0,00")),
        N("despesas", 47, 85, "DESPESAS_ACESSORIAS").mascarado(kMoedaWeskal),
        N("ipi", 47, 116, "VALOR_TOTAL_IPI").mascarado(kMoedaWeskal).se(QStringLiteral("ipi_nota")),
        N("ipi_sem_ipi", 47, 120, "VALOR_TOTAL_IPI").mascarado(kMoedaWeskal).se(QStringLiteral("sem_ipi_nota")),
        N("total", 47, 148, "VALOR_TOTAL").mascarado(kMoedaWeskal),
        N("transportadora", 50, 9, "RAZAO_SOCIAL_TRANSPORTADORA"),
        N("tipo_frete", 50, 94, "TIPO_FRETE"),
        N("placa", 50, 103, "PLACA_VEICULO").comFonte(F::comp12),
        N("documento_transportadora", 50, 138, "CGC_TRANSPORTADORA"),
        N("endereco_transportadora", 52, 9, "ENDERECO_TRANSPORTADORA"),
        N("cidade_transportadora", 52, 79, "CIDADE_TRANSPORTADORA"),
        N("uf_transportadora", 52, 122, "UF_TRANSPORTADORA"),
        N("inscricao_transportadora", 52, 138, "INSCRICAO_ESTADUAL_TRANSP"),
        N("volumes", 54, 20, "QUANTIDADE_VOLUMES"),
        N("especie", 54, 34, "ESPECIE_VOLUMES"),
        N("peso_bruto", 54, 130, "PESO_BRUTO").mascarado(QStringLiteral("###.000")),
        N("peso_liquido", 54, 152, "PESO_LIQUIDO").mascarado(QStringLiteral("###.000")),
    };

    // The tax block on 57: the transport-service statement, or the ICMS heading and rows from 58
    // (three at most with additional observations, which start on 61).
    l.servicoTransporte = true;
    l.responsavelIcms = QStringLiteral("WESKAL ALIMENTOS LTDA");
    l.linhaResumo = 57;
    l.colunaTituloResumo = 10;
    l.tituloResumo = QStringLiteral("Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota");
    l.tituloResumoSempre = true;
    l.linhasResumoComAdicionais = 3;
    l.resumo = {
        C("cfop", 0, 10).daLinha(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).mascarado(QStringLiteral("0")).alinhado(Alinhamento::Direita, 7),
        C("base", 0, 19).daLinha(QStringLiteral("BASE_CALCULO")).mascarado(QStringLiteral("#,###,##0.00")).alinhado(Alinhamento::Direita, 12),
        C("observacao", 0, 32).daLinha(QStringLiteral("OBSERVACAO")).alinhado(Alinhamento::Esquerda, 22),
        C("imposto", 0, 57).daLinha(QStringLiteral("IMPOSTO_DEBITADO")).mascarado(QStringLiteral("#,###,##0.00")).alinhado(Alinhamento::Direita, 12),
        C("aliquota", 0, 74).daLinha(QStringLiteral("ALIQUOTA")).mascarado(kTaxaWeskal),
    };
    for (Campo& c : l.resumo) c.corrente = true;
    // The additional observations from 61, 80 a line, four at most; then company 6's ICMS base
    // and the stub request, a line each.
    l.inicioAdicionais = InicioAdicionais::Fixa;
    l.linhaAdicionais = 61;
    l.colunaAdicionais = 1;
    l.pedacoAdicionais = 80;
    l.pedacosAdicionais = 4;
    l.baseIcmsEmpresa6 = true;
    l.textoFinal = QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
    l.linhaClassificacoes = 0;
    l.linhaCopia = 0;
    l.canhoto = {
        C("numero", 68, 107).valor(QStringLiteral("numero_nota")).comFonte(F::expandido),
        N("pedido", 69, 115, "SEQUENCIAL_PEDIDO").antes(QStringLiteral("Pedido No. - ")).se(QStringLiteral("empresa_60")),
    };
    return l;
}

}  // namespace
}  // namespace leiautesavulsa

const LayoutNotaAvulsa& LayoutNotaAvulsaWeskal() {
    static const LayoutNotaAvulsa l = leiautesavulsa::weskal();
    return l;
}

}  // namespace printing

// Mirvosa's stand-alone invoice form: the note's stored number, the print dialog, 17 product lines
// a sheet carried over further sheets. The header is at the outgoing Mirvosa form's cells; the
// totals and carrier cells are PalvintCP's where the two stationeries agree.
#include "printing/standalone/LayoutNotaAvulsa.h"

namespace printing {

namespace F = platform::print::Fonte;

namespace leiautemirvosaavulsa {

const QString kMoeda = QStringLiteral("###,###,##0.00");

Campo Corrente(const char* id, int coluna) { return C(QString::fromLatin1(id), 0, coluna).naLinhaCorrente(); }
Campo N(const char* id, int linha, int coluna, const char* coluna_) {
    return C(QString::fromLatin1(id), linha, coluna).nota(QString::fromLatin1(coluna_));
}

std::vector<Campo> canhoto() {
    return {
        N("cliente", 63, 40, "NOME_CLIENTE").cortado(1, 60),
        N("valor", 63, 105, "VALOR_TOTAL").mascarado(kMoeda).antes(QStringLiteral("Valor Total: ")),
        C("numero", 63, 144).valor(QStringLiteral("numero_nota")).comFonte(F::expandido),
    };
}

LayoutNotaAvulsa mirvosa(const LayoutNotaAvulsa& palvintCP) {
    LayoutNotaAvulsa l = DerivaAvulsa(palvintCP, QStringLiteral("Mirvosa"),
                                      {Posicao("rodape", "transportadora", 47, 1), Posicao("rodape", "tipo_frete", 47, 94),
                                       Posicao("rodape", "endereco_transportadora", 49, 1), Posicao("rodape", "volumes", 51, 5)});
    l.colunas = 160;
    l.setup = true;
    l.etiqueta = QStringLiteral("/*PRG#7593*/");
    l.consulta = ConsultaAvulsa::SemHoraComTipoTransportadora;
    for (Campo& c : l.rodape)
        if (c.id == QLatin1String("documento_transportadora")) c.valor(QStringLiteral("documento_transportadora"));
    // The header at the outgoing Mirvosa form's cells.
    l.cabecalho = leiautesavulsa::cabecalhoDromesk(LayoutMirvosa(), false, false);
    for (Campo& c : l.cabecalho)
        if (c.id == QLatin1String("xx")) c.comFonte(F::comp12);
    l.linhaItem = {
        Corrente("codigo", 2).item(QStringLiteral("CODIGO_PRODUTO")).alinhado(Alinhamento::RetRec, 7),
        Corrente("quantidade_kg", 58).item(QStringLiteral("QUANTIDADE")).mascarado(QStringLiteral("00#.###"))
            .alinhado(Alinhamento::RetRec, 7).se(QStringLiteral("unidade_kg")),
        Corrente("classificacao", 70).item(QStringLiteral("CODIGO_CLASSIFICACAO")).cortado(1, 4),
        Corrente("cst", 77).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        Corrente("unidade", 85).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).cortado(1, 3),
        Corrente("peso", 91).item(QStringLiteral("PESO")).mascarado(QStringLiteral("#,###,###.000"))
            .alinhado(Alinhamento::RetRec, 12).se(QStringLiteral("unidade_kg")),
        Corrente("quantidade", 94).item(QStringLiteral("QUANTIDADE")).mascarado(QStringLiteral("00#.###"))
            .alinhado(Alinhamento::RetRec, 7).se(QStringLiteral("outra_unidade_com_quantidade")),
        Corrente("unitario", 106).item(QStringLiteral("VALOR_UNITARIO")).mascarado(QStringLiteral("###,###,##0.0000"))
            .alinhado(Alinhamento::RetRec, 10),
        Corrente("total", 126).item(QStringLiteral("VALOR_TOTAL")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
        Corrente("icms", 140).item(QStringLiteral("ICMS")).mascarado(QStringLiteral("#0.0")),
        Corrente("ipi", 146).item(QStringLiteral("IPI")).mascarado(QStringLiteral("#0.0")),
        Corrente("ipi_valor", 150).item(QStringLiteral("IPI_VALOR")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 8),
    };
    l.colunaDescricao = 14;
    l.pedacoDescricao = 40;
    l.pedacosDescricao = 5;
    // Every product-block line spends a place on the sheet: a sheet is opened whenever one follows.
    RegraPaginacao& p = l.paginas;
    p.primeiraLinha = 19;
    p.primeiraLinhaSeguinte = 19;
    p.capacidade = 17;
    p.capacidadeAposTrazido = 16;
    p.mascaras.clear();
    for (const auto& linha : {Asteriscos(42, {{12, 6}, {44, 6}, {80, 6}, {110, 6}, {138, 6}}),
                              Asteriscos(44, {{12, 6}, {44, 6}, {80, 6}, {110, 6}, {138, 6}}),
                              Asteriscos(47, {{2, 16}, {94, 2}, {102, 8}, {128, 8}}),
                              Asteriscos(49, {{2, 16}, {82, 16}, {120, 3}, {128, 9}}),
                              Asteriscos(51, {{5, 3}, {20, 5}, {116, 7}, {142, 7}}), canhoto()})
        p.mascaras.insert(p.mascaras.end(), linha.begin(), linha.end());
    // The body text's rows after the items, as written; the ICMS-group texts from 37, above the totals.
    l.corpoEmLinhas = true;
    l.colunaCorpo = 1;
    l.pedacoCorpo = 130;
    l.pedacosCorpo = 3;
    l.linhaGrupos = 37;
    l.ultimaLinhaGrupos = 41;
    l.colunaObservacao = l.colunaGrupoSeguinte = 1;
    l.pedacosGrupoFixos = {152, 152, 152};
    // The tax rows below their heading on 54; the additional observations below them (on 54
    // without), the fifth piece only above the classifications.
    l.linhaResumo = 54;
    l.resumo = BlocoResumoIcms(54, {2, 11, 24, 49, 66}, 22).campos;
    l.inicioAdicionais = InicioAdicionais::AbaixoDoResumo;
    l.adicionaisSemAcentos = true;
    l.colunaAdicionais = 1;
    l.pedacoAdicionais = 79;
    l.pedacosAdicionais = 5;
    l.limiteLinhaAdicionais = 59;
    l.linhaClassificacoes = 59;
    l.colunasClassificacao = {1, 18, 34, 50};
    l.canhoto = canhoto();
    return l;
}

}  // namespace leiautemirvosaavulsa

const LayoutNotaAvulsa& LayoutNotaAvulsaMirvosa() {
    static const LayoutNotaAvulsa l = leiautemirvosaavulsa::mirvosa(LayoutNotaAvulsaPalvintCP());
    return l;
}

}  // namespace printing

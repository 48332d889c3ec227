// Yorvel's stand-alone invoice form: 100 lines by 165 columns, in the preview after the print
// dialog, the note's stored number. A product block and a service block below it, each carried
// over the sheets on its own; a continued sheet strikes out the form's own value boxes.
#include "printing/standalone/LayoutNotaAvulsa.h"

namespace printing {

namespace F = platform::print::Fonte;

namespace leiauteyorvel {

using leiautesavulsa::Corrente;
using leiautesavulsa::N;

const QString kMoeda = QStringLiteral("###,###,##0.00");

// A column of a repeated row. The line stays 0 because imprimeCampos adds it to the running line
// it is given, and the value comes from the row query handed over with it, not from the note.
Campo L(const char* id, int coluna, const char* coluna_) {
    return C(QString::fromLatin1(id), 0, coluna).naLinhaCorrente().daLinha(QString::fromLatin1(coluna_));
}
// One box of the service totals: the line varies, column 144 and the width of 10 do not. The
// strike-out boxes in mascarasServico use the same 144 and 10, so both have to move together.
Campo T(const char* id, int linha, const char* coluna_, const QString& mascara) {
    return C(QString::fromLatin1(id), linha, 144).daLinha(QString::fromLatin1(coluna_)).mascarado(mascara).alinhado(Alinhamento::RetRec, 10);
}

// Both sheet headers are built here so that they differ in the CFOP column alone: yorvel passes 58
// for one and 28 for the other. A cell moved here moves on both.
std::vector<Campo> cabecalho(int colunaCfop) {
    return {
        C("xx", 7, 102).fixo(QStringLiteral("XX")),
        C("numero", 5, 100).valor(QStringLiteral("numero_nota")).comFonte(F::expandido),
        N("natureza", 12, 12, "DESCRICAO_NATUREZA_OPERACAO").cortado(1, 40),
        C("cfop", 12, colunaCfop).valor(QStringLiteral("cfop")),
        N("cliente", 15, 12, "NOME_CLIENTE"),
        C("documento", 15, 110).valor(QStringLiteral("documento")),
        N("emissao", 15, 144, "DATA_EMISSAO"),
        N("endereco", 17, 12, "ENDERECO_CLIENTE"),
        N("bairro", 17, 86, "BAIRRO_CLIENTE"),
        N("cep", 17, 120, "CEP_CLIENTE"),
        N("saida", 17, 144, "DATA_SAIDA"),
        N("cidade", 19, 12, "CIDADE_CLIENTE"),
        N("fone", 19, 80, "FONE_CLIENTE"),
        N("uf", 19, 97, "UF_CLIENTE"),
        C("inscricao", 19, 104).valor(QStringLiteral("inscricao")),
    };
}

// Fills a fresh layout. A member not assigned here keeps the default of LayoutNotaAvulsa, so a
// default changed there can change this form too.
LayoutNotaAvulsa yorvel() {
    LayoutNotaAvulsa l;
    l.nome = QStringLiteral("Yorvel");
    l.linhas = 100;
    l.colunas = 165;
    l.setup = false;
    l.previa = true;
    l.dialogoImpressao = true;
    l.consulta = ConsultaAvulsa::SemEmpresa;
    // Switches the engine to separate blocks: prepara opens the products query, imprimeNota skips
    // its own item loop and calls imprimeBlocos, and capacidade is measured against the
    // observation lines alone.
    l.blocosServico = true;
    l.cabecalho = cabecalho(58);
    l.cabecalhoSeguinte = cabecalho(28);
    l.parcelas = ParcelasAvulsa::Empilhadas;
    // Stacked instalments print the number on the given line, the due date two below and the value
    // three below: 26, 28 and 29. Each text is right-aligned in 20 characters, and the columns lie
    // at least 26 apart. A fifth instalment has no place and is not printed.
    l.posicoes = {{26, 59, 59, 59}, {26, 85, 85, 85}, {26, 113, 113, 113}, {26, 139, 139, 139}};
    l.linhaItem = {
        Corrente("codigo", 7).item(QStringLiteral("CODIGO_PRODUTO")).mascarado(QStringLiteral("#####")).alinhado(Alinhamento::RetRec, 7),
        Corrente("quantidade", 64).item(QStringLiteral("QUANTIDADE")).mascarado(QStringLiteral("00#.###")).alinhado(Alinhamento::RetRec, 7),
        Corrente("classificacao", 73).item(QStringLiteral("CODIGO_CLASSIFICACAO")).cortado(1, 4),
        Corrente("cst", 78).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        Corrente("unidade", 84).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).cortado(1, 3),
        Corrente("peso", 91).item(QStringLiteral("PESO")).mascarado(QStringLiteral("#####.00")).alinhado(Alinhamento::RetRec, 6),
        Corrente("unitario", 104).item(QStringLiteral("VALOR_UNITARIO")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 9),
        Corrente("total", 125).item(QStringLiteral("VALOR_TOTAL")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
        Corrente("icms", 139).item(QStringLiteral("ICMS")).mascarado(QStringLiteral("#0")),
        Corrente("ipi", 144).item(QStringLiteral("IPI")).mascarado(QStringLiteral("#0.0")),
    };
    // Pieces of 45 characters from column 16 end on column 60, short of the quantity at 64.
    l.colunaDescricao = 16;
    l.pedacoDescricao = 45;
    l.pedacosDescricao = 4;
    l.linhaServico = {
        L("quantidade", 8, "QUANTIDADE").mascarado(QStringLiteral("00#.###")).alinhado(Alinhamento::RetRec, 7),
        L("unitario", 108, "VALOR_UNITARIO").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 9),
        L("total", 125, "VALOR_TOTAL").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
    };
    l.totaisServico = {
        T("aliquota_iss", 56, "ALIQUOTA_ISS", QStringLiteral("#0.0")),
        T("iss", 59, "VALOR_ISS", kMoeda),
        T("total_servicos", 62, "VALOR_TOTAL_SERVICO", kMoeda),
    };
    // Observation lines below the products; a note of more than 20 is refused before its sheet.
    l.colunaObservacao = l.colunaGrupoSeguinte = 16;
    // 133 characters from column 16 end on column 148, inside the 165 of the form.
    l.pedacoCorpo = l.pedacoGrupo = 133;
    l.pedacosCorpo = 2;
    l.pedacosGrupo = 3;
    l.linhaCif = false;
    // Two pieces of body text and six group texts of three pieces make 2 + 18 = 20 lines and still
    // pass in prepara; a 21st line refuses the note.
    l.capacidade = 20;
    l.rodape = leiautesavulsa::TotaisCem(66, 68);
    // Built apart and appended, since the footer already holds the totals from TotaisCem and an
    // assignment would drop them.
    const std::vector<Campo> transportadora = {
        N("transportadora", 71, 12, "RAZAO_SOCIAL_TRANSPORTADORA"),
        N("tipo_frete", 71, 93, "TIPO_FRETE"),
        N("placa", 71, 98, "PLACA_VEICULO"),
        N("documento_transportadora", 71, 130, "CGC_TRANSPORTADORA"),
        N("endereco_transportadora", 73, 12, "ENDERECO_TRANSPORTADORA"),
        N("cidade_transportadora", 73, 87, "CIDADE_TRANSPORTADORA"),
        N("uf_transportadora", 73, 114, "UF_TRANSPORTADORA"),
        N("inscricao_transportadora", 73, 133, "INSCRICAO_ESTADUAL_TRANSP"),
        N("volumes", 75, 15, "QUANTIDADE_VOLUMES"),
        N("especie", 75, 30, "ESPECIE_VOLUMES"),
        N("peso_bruto", 75, 116, "PESO_BRUTO").mascarado(QStringLiteral("###.000")),
        N("peso_liquido", 75, 141, "PESO_LIQUIDO").mascarado(QStringLiteral("###.000")),
    };
    l.rodape.insert(l.rodape.end(), transportadora.begin(), transportadora.end());
    // A continued sheet strikes out the form's own totals and carrier boxes (the ISS boxes when
    // the note has services) and repeats the number beside them.
    RegraPaginacao& p = l.paginas;
    for (const auto& linha : {Asteriscos(66, {{23, 10}, {52, 10}, {83, 10}, {111, 10}, {141, 10}}),
                              Asteriscos(68, {{23, 10}, {52, 10}, {83, 10}, {111, 10}, {141, 10}}),
                              Asteriscos(71, {{12, 30}, {93, 1}, {98, 8}, {130, 18}}),
                              Asteriscos(73, {{12, 30}, {87, 20}, {114, 2}, {133, 14}}),
                              Asteriscos(75, {{15, 5}, {30, 10}, {116, 8}, {141, 8}})})
        p.mascaras.insert(p.mascaras.end(), linha.begin(), linha.end());
    p.mascaras.push_back(C("numero", 69, 71).valor(QStringLiteral("numero_nota")).comFonte(F::expandido));
    // These lines are those of totaisServico: 56, 59 and 62.
    for (const auto& linha : {Asteriscos(56, {{144, 10}}), Asteriscos(59, {{144, 10}}), Asteriscos(62, {{144, 10}})})
        l.mascarasServico.insert(l.mascarasServico.end(), linha.begin(), linha.end());
    // Additional data: the observations from 78 (they end by column 81), the tax rows below their
    // heading on 78 at 92, the code within its heading clear of the base's blanks from 97.
    leiautesavulsa::AdicionaisCem(l, 78, 78, 92, {93, 97, 111, 129, 146}, 4, 85);
    return l;
}

}  // namespace leiauteyorvel

// Built on the first call and kept for the whole program, so the reference stays valid and the
// address is the same at each call. The engine's despacha tells forms apart by that address.
const LayoutNotaAvulsa& LayoutNotaAvulsaYorvel() {
    static const LayoutNotaAvulsa l = leiauteyorvel::yorvel();
    return l;
}

}  // namespace printing

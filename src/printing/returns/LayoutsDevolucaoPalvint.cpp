// The return-note forms of the Palvint plants (Palvint, Quimica, CP: one table, a column each) and
// of Mirvosa: 66 lines at six a inch and 20 cpi after the print dialog, a return over as many
// sheets as its rows need, a continued sheet with its boxes struck out and its footer.
#include "printing/LayoutsPalvint.h"
#include "printing/returns/LayoutNotaDevolucao.h"

namespace printing {

namespace F = platform::print::Fonte;

namespace leiautesdevolucaopalvint {

// Builds four return-note layouts as plain data: each is a LayoutNotaDevolucao filled with field
// lists and page rules, and nothing is printed here. paginado() writes the settings the forms
// share, then palvint() picks one column of its three-way tables by Forma, while mirvosa() states
// its positions outright. The footer lists serve the sheet that closes a return and the
// paginas.mascaras lists the sheets that continue, so a box moved in one has to be looked up in
// the other. The accessors at the end build their layout on the first call and return that same
// object from then on.
const QString kMoeda = QStringLiteral("###,###,##0.00");
const QString kPeso = QStringLiteral("#,###,###.000");

// The numbers are array indexes, not labels: Tres and kNomes are read with them directly.
// Reordering the enum or adding a form means reordering or widening each three-value table below.
enum Forma { Palvint = 0, Quimica = 1, CP = 2 };

// The value of the form's column.
struct Tres {
    // Order is Palvint, Quimica, CP. A table with fewer than three values still compiles and the
    // missing ones become 0, which would be taken as a real line or column.
    int v[3];
    int operator[](Forma f) const { return v[f]; }
};

Campo L(const char* id, int coluna) { return C(QString::fromLatin1(id), 0, coluna).naLinhaCorrente(); }
Campo F3(const char* id, Tres linha, Tres coluna, Forma f) { return C(QString::fromLatin1(id), linha[f], coluna[f]); }

// What every sheet of the paged forms shares: the dialog, no set-up, the header on each sheet,
// the carried-forward line after the page's last row and the brought-forward line waiting for a
// positive total, the footer numbered by the sheets the return really takes.
void paginado(LayoutNotaDevolucao& l) {
    // Works on a layout the caller has already created and overwrites these settings without
    // looking at them. It has to run before a form's own adjustments, or a width such as CP's 166
    // would be put back to 160.
    l.linhas = 66;
    l.colunas = 160;  // the fields reach column 158 at 20 cpi
    l.lpp = platform::print::LinhasPorPolegada::Seis;
    l.pitch = platform::print::TamanhoFonte::S20cpp;
    l.setup = RegraSetup::NaoChama;
    l.portao = PortaoDevolucao::DialogoImpressao;
    l.paginacao = PaginacaoDevolucao::Paginas;
    l.observacoesNota = false;
    l.linhaCopia = 0;
    // A reference, so that the assignments land in l.paginas; with a copy the whole page rule
    // would be lost at the end of the function.
    RegraPaginacao& p = l.paginas;
    p.trazido = CondicaoTrazido::PositivoAdiado;
    // The trailing blanks are part of the text and separate it from the amount that goes with it,
    // so trimming them would close that gap.
    p.aTransportar = QStringLiteral("A TRANSPORTAR....    ");
    p.colunaTransporte = 28;
    p.mascaraTransporte = QStringLiteral("##,###,##0.00");
    p.deTransporte = QStringLiteral("DE TRANSPORTE .....  ");
    p.colunaDe = 10;
    p.mascaraDe = QStringLiteral("###,##0.00");
    p.orcamento = OrcamentoPaginas::Exato;
    // %1 and %2 are QString::arg markers, the sheet before the slash and the total after it; both
    // texts need both markers.
    p.rodapeContinua = QStringLiteral("Folha %1 / %2 - Continua...");
    p.rodapeFinal = QStringLiteral("Folha %1 / %2");
    p.rodapeFinalSoComVarias = true;
}

// Builds one of the three forms from shared tables. The common settings come first, then the lists
// with their per-form columns, and last the branches that add or remove what one form alone has;
// those branches edit lists made earlier, so they cannot move up.
LayoutNotaDevolucao palvint(Forma f) {
    static const char* const kNomes[3] = {"Palvint", "PalvintQuimica", "PalvintCP"};
    LayoutNotaDevolucao l;
    l.nome = QString::fromLatin1(kNomes[f]);
    paginado(l);
    // CP's item row runs further right: its rate stands at column 156, against 136 and 135 on the
    // other two.
    if (f == CP) l.colunas = 166;
    l.consulta = ConsultaDevolucao::SemHoraSemSubstituicao;
    // Goes together with the two IPI columns that Quimica's row gains below, which read
    // ALIQUOTA_IPI and VALOR_IPI from the items. Change the item choice and those columns as a
    // pair.
    l.itens = f == Quimica ? ItensDevolucao::ComObservacoesCorpoIpi : ItensDevolucao::ComObservacoesCorpo;
    l.colunaTextoLinhas = 2;

    // cab1 to cab4 are the lines of the four header rows, and CP's lie five lines lower
    // throughout: 14, 17, 19 and 21 against 9, 12, 14 and 16. esquerda and rua are left-hand
    // columns, not lines, although they share the declaration.
    const Tres cab1{{9, 9, 14}}, cab2{{12, 12, 17}}, cab3{{14, 14, 19}}, cab4{{16, 16, 21}}, esquerda{{2, 5, 2}}, rua{{4, 5, 4}};
    l.cabecalho = {
        F3("xx", {{4, 4, 8}}, {{123, 108, 102}}, f).fixo(QStringLiteral("XX")),
        C("numero", 4, 144).valor(QStringLiteral("numero_nota")).comFonte(F::expandido),
        F3("natureza", cab1, esquerda, f).nota(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).cortado(1, 40).comFonte(F::comp17),
        F3("cfop", cab1, {{49, 50, 49}}, f).nota(QStringLiteral("CODIGO_NATUREZA_OPERACAO")),
        F3("cliente", cab2, esquerda, f).nota(QStringLiteral("RAZAO_SOCIAL_CLIENTE")),
        F3("documento", cab2, {{104, 105, 104}}, f).valor(QStringLiteral("documento_cliente")),
        F3("emissao", cab2, {{148, 148, 148}}, f).nota(QStringLiteral("DATA_EMISSAO")),
        F3("endereco", cab3, rua, f).nota(QStringLiteral("ENDERECO_CLIENTE")),
        F3("bairro", cab3, {{90, 90, 79}}, f).nota(QStringLiteral("BAIRRO_CLIENTE")),
        F3("cep", cab3, {{124, 124, 124}}, f).nota(QStringLiteral("CEP_CLIENTE")),
        F3("entrada", cab3, {{148, 148, 148}}, f).nota(QStringLiteral("DATA_ENTRADA")),
        F3("cidade", cab4, rua, f).nota(QStringLiteral("CIDADE_CLIENTE")),
        F3("fone", cab4, {{66, 66, 66}}, f).nota(QStringLiteral("FONE_CLIENTE")),
        F3("uf", cab4, {{95, 96, 95}}, f).nota(QStringLiteral("UF_CLIENTE")),
        F3("inscricao", cab4, {{106, 106, 106}}, f).nota(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")),
    };

    // The same three-way pick for places that need a bare number, with f captured by value. The
    // double braces at the calls build a Tres on the spot.
    auto coluna = [f](Tres t) { return t[f]; };
    // The 0 in the weight's columns is a filler for Quimica, which has no weight column; the field
    // is taken out again just below. The rate's mask also depends on the form: whole numbers on
    // Quimica, one decimal on the other two.
    l.linhaProduto = {
        L("codigo", coluna({{2, 6, 2}})).item(QStringLiteral("CODIGO_PRODUTO")).mascarado(QStringLiteral("#######")).alinhado(Alinhamento::RetRec, 7),
        L("descricao", coluna({{12, 22, 12}})).item(QStringLiteral("DESCRICAO_PRODUTO")).cortado(1, 40),
        L("peso", coluna({{55, 0, 72}})).item(QStringLiteral("PESO")).mascarado(kPeso).alinhado(Alinhamento::RetRec, 12),
        L("cst", coluna({{75, 67, 88}})).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        L("unidade", coluna({{81, 75, 94}})).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).cortado(1, 3),
        L("quantidade", coluna({{87, 82, 99}})).item(QStringLiteral("QUANTIDADE")).mascarado(QStringLiteral("00#.###")).alinhado(Alinhamento::RetRec, 7),
        L("unitario", coluna({{100, 97, 119}})).item(QStringLiteral("VALOR_UNITARIO")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
        L("total", coluna({{120, 112, 145}})).item(QStringLiteral("VALOR_TOTAL_PRODUTO")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
        L("aliquota", coluna({{136, 135, 156}})).item(QStringLiteral("ALIQUOTA_ICMS")).mascarado(f == Quimica ? QStringLiteral("#0") : QStringLiteral("#0.0")),
    };
    if (f == Quimica) {
        // Matches by id, so renaming "peso" in the list above would leave the weight in Quimica's
        // row at column 0.
        std::erase_if(l.linhaProduto, [](const Campo& c) { return c.id == QLatin1String("peso"); });
        l.linhaProduto.push_back(L("aliquota_ipi", 142).item(QStringLiteral("ALIQUOTA_IPI")).mascarado(QStringLiteral("#0")));
        l.linhaProduto.push_back(L("valor_ipi", 150).item(QStringLiteral("VALOR_IPI")).mascarado(kMoeda));
    }
    // These columns are plain numbers and hold for all three forms; they do not follow the
    // per-form columns of the product row. The amount depends on "desconto_positivo" while the
    // description has no condition, so a discount row can show its text alone.
    l.linhaDesconto = {
        L("descricao", 12).item(QStringLiteral("DESCRICAO_PRODUTO")).cortado(1, 40),
        L("valor", 120).item(QStringLiteral("VALOR_DESCONTO")).mascarado(QStringLiteral("#,0.00;0")).alinhado(Alinhamento::RetRec, 10)
            .se(QStringLiteral("desconto_positivo")),
    };

    const int valores = coluna({{39, 39, 42}}), transporte = coluna({{44, 44, 47}});
    const int margem = coluna({{2, 4, 2}});
    // Kept as a value because it is used twice: in the footer of the closing sheet and among the
    // masks of a continued one. That puts the note's number at the same spot on the stub of either
    // kind of sheet.
    const Campo canhoto = F3("canhoto", {{62, 62, 63}}, {{144, 142, 144}}, f).valor(QStringLiteral("numero_nota")).comFonte(F::expandido);
    l.rodape = {
        C("base_icms", valores, 12).nota(QStringLiteral("BASE_ICMS")).mascarado(kMoeda),
        C("imposto_icms", valores, 44).nota(QStringLiteral("IMPOSTO_ICMS")).mascarado(kMoeda),
        C("base_st", valores, 80).fixo(QStringLiteral("0,00")),
        C("imposto_st", valores, 110).fixo(QStringLiteral("0,00")),
        C("total_produtos", valores, 138).nota(QStringLiteral("TOTAL_PRODUTOS")).mascarado(kMoeda),
        C("frete", valores + 2, 12).nota(QStringLiteral("FRETE")).mascarado(kMoeda),
        C("seguro", valores + 2, 44).fixo(QStringLiteral("0,00")),
        C("despesas", valores + 2, 80).nota(QStringLiteral("DESPESAS_ACESSORIAS")).mascarado(kMoeda),
        C("ipi", valores + 2, 110).nota(QStringLiteral("VALOR_TOTAL_IPI")).mascarado(kMoeda),
        C("total", valores + 2, 138).nota(QStringLiteral("VALOR_TOTAL")).mascarado(kMoeda),
        C("transportadora", transporte, margem).nota(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")),
        C("tipo_frete", transporte, coluna({{98, 100, 98}})).nota(QStringLiteral("TIPO_FRETE")),
        C("placa", transporte, coluna({{102, 104, 102}})).nota(QStringLiteral("PLACA_VEICULO")).comFonte(F::comp12),
        C("documento_transportadora", transporte, 128).nota(QStringLiteral("CGC_TRANSPORTADORA")),
        C("endereco_transportadora", transporte + 2, margem).nota(QStringLiteral("ENDERECO_TRANSPORTADORA")),
        C("cidade_transportadora", transporte + 2, coluna({{82, 84, 82}})).nota(QStringLiteral("CIDADE_TRANSPORTADORA")),
        C("uf_transportadora", transporte + 2, coluna({{120, 122, 120}})).nota(QStringLiteral("UF_TRANSPORTADORA")),
        C("inscricao_transportadora", transporte + 2, 128).nota(QStringLiteral("INSCRICAO_ESTADUAL_TRANSP")),
        // As text: the shortest decimal form.
        C("volumes", transporte + 4, 12).nota(QStringLiteral("QUANTIDADE_VOLUMES")).mascarado(QStringLiteral("0.###")),
        C("especie", transporte + 4, coluna({{20, 21, 20}})).nota(QStringLiteral("ESPECIE_VOLUMES")),
        // The brand of the volumes.
        C("marca", transporte + 4, coluna({{50, 52, 50}})).fixo(QStringLiteral("PALVINT")),
        canhoto,
    };
    if (f == Palvint) {
        l.rodape.push_back(C("peso_bruto", 48, 96).nota(QStringLiteral("PESO_BRUTO")).mascarado(QStringLiteral("#,##0.000")).alinhado(Alinhamento::Direita, 9));
        l.rodape.push_back(C("peso_liquido", 48, 118).nota(QStringLiteral("PESO_LIQUIDO")).mascarado(QStringLiteral("#,##0.000")).alinhado(Alinhamento::Direita, 9));
    }
    l.linhaReferencias = 53;
    l.ultimaLinhaReferencias = 57;
    l.colunaReferencias = 23;

    RegraPaginacao& p = l.paginas;
    p.primeiraLinha = coluna({{20, 20, 25}});
    // Continued sheets have a start line of their own: one lower on Palvint, unchanged on Quimica,
    // three higher on CP.
    p.primeiraLinhaSeguinte = coluna({{21, 20, 22}});
    p.capacidade = 14;
    // One row less than a full sheet, because the brought-forward line uses up a row.
    p.capacidadeAposTrazido = 13;
    p.momento = MomentoQuebra::AoFimDaLinha;
    p.linhaRodape = coluna({{56, 56, 52}});
    p.colunaRodape = coluna({{2, 3, 2}});
    // On CP the carried-forward line of a full first sheet falls on the authorisation line: the form's.
    p.mascaras = {F3("autorizacao", {{36, 37, 39}}, {{12, 12, 12}}, f).fixo(QString::fromLatin1(kAutorizacaoPalvint))};
    // Twelve columns in three groups of four, in the footer's order. 4, 100, 104 and 128 are
    // Quimica's carrier, freight type, plate and document; 4, 84, 122 and 128 are its address,
    // city, state and registration; the last four belong to the line of the volumes.
    static const int kColunasQuimica[12] = {4, 100, 104, 128, 4, 84, 122, 128, 12, 22, 118, 144};
    // Lines come from the anchors above and columns from the chosen table, so Palvint and CP share
    // one set of columns and still differ in lines.
    for (const Campo& c : CaixasRiscadasPalvint(valores, transporte, f == Quimica ? kColunasQuimica : kColunasCaixasPalvint))
        p.mascaras.push_back(c);
    p.mascaras.push_back(canhoto);

    // The entry for 6 holds the address of Quimica's accessor and does not call it, so building
    // Palvint does not build Quimica. The two label switches are turned off here alone; Quimica,
    // CP and Mirvosa keep the defaults.
    if (f == Palvint) {
        l.despacho = {{6, &LayoutDevolucaoPalvintQuimica}};
        l.etiqueta = QStringLiteral("/*PRG#6214*/");
        l.etiquetaPropriedade = false;
        l.etiquetaFechamento = false;
    }
    // CP draws its number by series, and the series code belongs to that choice; the other two
    // forms leave both fields at their defaults.
    if (f == CP) {
        l.numero = NumeroDevolucao::Serie;
        l.serieNumero = QStringLiteral("6");
    }
    return l;
}

// One form, so the positions are literals. It starts from the same paginado() settings and then
// adds a stub with customer and value, a line for the return's observation and columns that depend
// on the item's unit.
LayoutNotaDevolucao mirvosa() {
    LayoutNotaDevolucao l;
    l.nome = QStringLiteral("Mirvosa");
    paginado(l);
    l.consulta = ConsultaDevolucao::SemHoraComTipoTransportadora;
    l.itens = ItensDevolucao::PorCodigo;
    l.etiqueta = QStringLiteral("/*PRG#7595*/");
    // The issue date is listed twice with opposite conditions, at column 146 on the first sheet
    // and 148 on later ones. Each has its own id, and losing one condition would print two dates
    // over each other.
    l.cabecalho = {
        C("xx", 3, 119).fixo(QStringLiteral("XX")),
        C("numero", 3, 144).valor(QStringLiteral("numero_nota")).comFonte(F::expandido),
        C("natureza", 8, 1).nota(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).cortado(1, 40).comFonte(F::comp17),
        C("cfop", 8, 56).nota(QStringLiteral("CODIGO_NATUREZA_OPERACAO")),
        C("cliente", 11, 1).nota(QStringLiteral("RAZAO_SOCIAL_CLIENTE")),
        C("documento", 11, 104).valor(QStringLiteral("documento_cliente")),
        C("emissao", 11, 146).nota(QStringLiteral("DATA_EMISSAO")).se(QStringLiteral("primeira_folha")),
        C("emissao_seguinte", 11, 148).nota(QStringLiteral("DATA_EMISSAO")).se(QStringLiteral("folha_seguinte")),
        C("endereco", 13, 1).nota(QStringLiteral("ENDERECO_CLIENTE")),
        C("bairro", 13, 80).nota(QStringLiteral("BAIRRO_CLIENTE")),
        C("cep", 13, 124).nota(QStringLiteral("CEP_CLIENTE")),
        C("entrada", 13, 146).nota(QStringLiteral("DATA_ENTRADA")),
        C("cidade", 15, 1).nota(QStringLiteral("CIDADE_CLIENTE")),
        C("fone", 15, 66).nota(QStringLiteral("FONE_CLIENTE")),
        C("uf", 15, 97).nota(QStringLiteral("UF_CLIENTE")),
        C("inscricao", 15, 106).nota(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")),
    };
    // Fields that share space are kept apart by their conditions. Both descriptions stand at
    // column 14, one for kilograms and one for other units, and the kilogram weight at 91 would
    // run into the quantity at 94 if both were printed.
    l.linhaProduto = {
        L("codigo", 2).item(QStringLiteral("CODIGO_PRODUTO")).mascarado(QStringLiteral("#######")).alinhado(Alinhamento::RetRec, 7),
        L("descricao", 14).item(QStringLiteral("DESCRICAO_PRODUTO")).cortado(1, 40).se(QStringLiteral("outra_unidade")),
        L("descricao_kg", 14).valor(QStringLiteral("descricao_kg")).se(QStringLiteral("unidade_kg")),
        L("peso", 55).item(QStringLiteral("PESO")).mascarado(kPeso).alinhado(Alinhamento::RetRec, 12),
        L("cst", 77).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        L("unidade", 85).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).cortado(1, 3),
        L("peso_kg", 91).item(QStringLiteral("PESO")).mascarado(kPeso).alinhado(Alinhamento::RetRec, 12).se(QStringLiteral("unidade_kg")),
        L("quantidade", 94).item(QStringLiteral("QUANTIDADE")).mascarado(QStringLiteral("00#.###")).alinhado(Alinhamento::RetRec, 7)
            .se(QStringLiteral("outra_unidade_com_quantidade")),
        L("unitario", 106).item(QStringLiteral("VALOR_UNITARIO")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
        L("total", 126).item(QStringLiteral("VALOR_TOTAL_PRODUTO")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
        L("aliquota", 140).item(QStringLiteral("ALIQUOTA_ICMS")).mascarado(QStringLiteral("#0.0")),
    };
    l.linhaDesconto = {
        L("descricao", 14).item(QStringLiteral("DESCRICAO_PRODUTO")).cortado(1, 40),
        L("valor", 126).item(QStringLiteral("VALOR_DESCONTO")).mascarado(QStringLiteral("#,0.00;0")).alinhado(Alinhamento::RetRec, 10)
            .se(QStringLiteral("desconto_positivo")),
    };
    // The stub, on every sheet.
    const std::vector<Campo> canhoto = {
        C("cliente_canhoto", 63, 40).nota(QStringLiteral("RAZAO_SOCIAL_CLIENTE")).cortado(1, 51).antes(QStringLiteral("Cliente: ")),
        C("valor_canhoto", 63, 105).nota(QStringLiteral("VALOR_TOTAL")).mascarado(kMoeda).antes(QStringLiteral("Valor Total: ")),
        C("canhoto", 63, 144).valor(QStringLiteral("numero_nota")).comFonte(F::expandido),
    };
    l.rodape = {
        C("base_icms", 42, 12).nota(QStringLiteral("BASE_ICMS")).mascarado(kMoeda),
        C("imposto_icms", 42, 44).nota(QStringLiteral("IMPOSTO_ICMS")).mascarado(kMoeda),
        C("base_st", 42, 80).fixo(QStringLiteral("0,00")),
        C("imposto_st", 42, 110).fixo(QStringLiteral("0,00")),
        C("total_produtos", 42, 138).nota(QStringLiteral("TOTAL_PRODUTOS")).mascarado(kMoeda),
        C("frete", 44, 12).nota(QStringLiteral("FRETE")).mascarado(kMoeda),
        C("seguro", 44, 44).fixo(QStringLiteral("0,00")),
        C("despesas", 44, 80).nota(QStringLiteral("DESPESAS_ACESSORIAS")).mascarado(kMoeda),
        C("ipi", 44, 110).nota(QStringLiteral("VALOR_TOTAL_IPI")).mascarado(kMoeda),
        C("total", 44, 138).nota(QStringLiteral("VALOR_TOTAL")).mascarado(kMoeda),
        C("transportadora", 47, 1).nota(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")),
        C("tipo_frete", 47, 94).nota(QStringLiteral("TIPO_FRETE")),
        C("placa", 47, 102).nota(QStringLiteral("PLACA_VEICULO")).comFonte(F::comp12),
        C("documento_transportadora", 47, 128).valor(QStringLiteral("documento_transportadora")),
        C("endereco_transportadora", 49, 1).nota(QStringLiteral("ENDERECO_TRANSPORTADORA")),
        C("cidade_transportadora", 49, 82).nota(QStringLiteral("CIDADE_TRANSPORTADORA")),
        C("uf_transportadora", 49, 120).nota(QStringLiteral("UF_TRANSPORTADORA")),
        C("inscricao_transportadora", 49, 128).nota(QStringLiteral("INSCRICAO_ESTADUAL_TRANSP")),
        C("volumes", 51, 5).nota(QStringLiteral("QUANTIDADE_VOLUMES")).mascarado(QStringLiteral("0.###")),
        C("especie", 51, 20).nota(QStringLiteral("ESPECIE_VOLUMES")),
        C("peso_bruto", 51, 116).nota(QStringLiteral("PESO_BRUTO")).mascarado(QStringLiteral("###.00")),
        C("peso_liquido", 51, 142).nota(QStringLiteral("PESO_LIQUIDO")).mascarado(QStringLiteral("###.00")),
    };
    // The same stub goes into the footer here and into the masks below, so closing and continued
    // sheets both carry it. Its customer text fits its gap: nine characters of "Cliente: " and at
    // most 51 of the name, from column 40, end at column 99, short of the value at 105.
    l.rodape.insert(l.rodape.end(), canhoto.begin(), canhoto.end());
    l.linhaObservacaoDevolucao = 37;
    l.colunaObservacaoDevolucao = 1;
    l.pedacoDevolucao = 152;
    l.linhasDevolucao = 3;
    l.linhaReferencias = 54;
    l.ultimaLinhaReferencias = 58;
    l.colunaReferencias = 23;

    RegraPaginacao& p = l.paginas;
    p.primeiraLinha = 19;
    p.capacidade = 17;
    p.capacidadeAposTrazido = 16;
    p.momento = MomentoQuebra::AntesDaLinha;
    p.linhaRodape = 59;
    p.colunaRodape = 2;
    p.mascaras = {C("autorizacao", 39, 12).fixo(QString::fromLatin1(kAutorizacaoPalvint))};
    static const int kColunasMirvosa[12] = {2, 94, 102, 128, 2, 82, 120, 128, 5, 20, 116, 142};
    // 42 and 47 repeat the lines of the value and carrier blocks in the footer list above, where
    // they are literals too. Moving those blocks means changing these arguments, or the
    // strike-outs miss their boxes.
    for (const Campo& c : CaixasRiscadasPalvint(42, 47, kColunasMirvosa)) p.mascaras.push_back(c);
    p.mascaras.insert(p.mascaras.end(), canhoto.begin(), canhoto.end());
    return l;
}

}  // namespace leiautesdevolucaopalvint

// A function-local static is built on the first call, once even with several threads, and lives
// until the program ends. Callers may keep the reference, and the function's address can stand in
// a dispatch table.
const LayoutNotaDevolucao& LayoutDevolucaoPalvint() {
    static const LayoutNotaDevolucao l = leiautesdevolucaopalvint::palvint(leiautesdevolucaopalvint::Palvint);
    return l;
}
// Reached directly or through Palvint's dispatch entry for 6; both ways yield the same object.
const LayoutNotaDevolucao& LayoutDevolucaoPalvintQuimica() {
    static const LayoutNotaDevolucao l = leiautesdevolucaopalvint::palvint(leiautesdevolucaopalvint::Quimica);
    return l;
}
const LayoutNotaDevolucao& LayoutDevolucaoPalvintCP() {
    static const LayoutNotaDevolucao l = leiautesdevolucaopalvint::palvint(leiautesdevolucaopalvint::CP);
    return l;
}
const LayoutNotaDevolucao& LayoutDevolucaoMirvosa() {
    static const LayoutNotaDevolucao l = leiautesdevolucaopalvint::mirvosa();
    return l;
}

}  // namespace printing

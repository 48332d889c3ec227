// The return-note layouts of the Dromesk plants. Drelvan is the family's reference; Meskor is
// Drelvan with its differences; the firm's own form sends the plants' returns to theirs.
#include <algorithm>

#include "platform/rtl/Errors.h"
#include "printing/returns/LayoutNotaDevolucao.h"

namespace printing {

namespace F = platform::print::Fonte;

namespace leiautesdevolucao {

// Holds the return-note layouts as tables and derives most of them from one another. Drelvan,
// Ostravel and the continuous entry are written from scratch; the others copy an already built
// layout through DerivaDevolucao, apply a list of differences keyed by block and field id, and
// then adjust settings the list cannot express. Drelvan feeds Meskor, Dromesk, Nurvesta Norte and
// Weskal; Dromesk feeds Quelmar, Gantrelo and Fostrel; Gantrelo feeds Pelvorn and Fostrel feeds
// Poltrava. A change to one layout therefore reaches those below it unless they override it. The
// accessors at the end build each layout on first use, which also settles the order of the chain.
const QString kMoeda = QStringLiteral("###,###,##0.00");
// These strings are set up during static initialisation, and the builders copy them into fields. A
// layout must therefore not be asked for from a static initialiser in another source file, where
// the order is not fixed.
const QString kPeso = QStringLiteral("#,###,###.000");
// Nine characters at four whole digits, as in 1,234.567, which is the width the volume weights are
// aligned to on Drelvan's footer.
const QString kPesoVolumes = QStringLiteral("#,##0.000");

// Turns the block name of a difference into the matching list of the given layout. The pointer
// refers into l itself, so edits through it change that layout and it must not outlive it. A new
// block has to be added here before a difference can name it.
std::vector<Campo>* camposDe(LayoutNotaDevolucao& l, const QString& bloco) {
    if (bloco == QLatin1String("cabecalho")) return &l.cabecalho;
    if (bloco == QLatin1String("rodape")) return &l.rodape;
    if (bloco == QLatin1String("produto")) return &l.linhaProduto;
    if (bloco == QLatin1String("desconto")) return &l.linhaDesconto;
    if (bloco == QLatin1String("copia")) return &l.copia;
    if (bloco == QLatin1String("resumo")) return &l.linhaResumoCampos;
    // An unknown block name gives null, which DerivaDevolucao hands on unchecked together with the
    // two layout names.
    return nullptr;
}

Campo L(const char* id, int coluna) { return C(QString::fromLatin1(id), 0, coluna).naLinhaCorrente(); }

// The ids used here are the vocabulary of the derived layouts: their tables, semCampos() and
// campo() find fields by them. Renaming or dropping one touches the layouts derived from this one,
// directly or through Dromesk, and their tables must be checked with it.
LayoutNotaDevolucao drelvan() {
    LayoutNotaDevolucao l;
    l.nome = QStringLiteral("DromeskDrelvan");
    l.cabecalho = {
        C("xx", 3, 100).fixo(QStringLiteral("XX")),
        C("numero", 3, 120).valor(QStringLiteral("numero_nota")).comFonte(F::expandido),
        C("natureza", 8, 5).nota(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).cortado(1, 40),
        C("cfop", 8, 48).nota(QStringLiteral("CODIGO_NATUREZA_OPERACAO")),
        C("cliente", 11, 5).nota(QStringLiteral("RAZAO_SOCIAL_CLIENTE")),
        C("documento", 11, 92).valor(QStringLiteral("documento_cliente")),
        C("emissao", 11, 123).nota(QStringLiteral("DATA_EMISSAO")),
        C("endereco", 13, 5).nota(QStringLiteral("ENDERECO_CLIENTE")),
        C("bairro", 13, 81).nota(QStringLiteral("BAIRRO_CLIENTE")),
        C("cep", 13, 104).nota(QStringLiteral("CEP_CLIENTE")),
        C("entrada", 13, 123).nota(QStringLiteral("DATA_ENTRADA")),
        C("cidade", 15, 5).nota(QStringLiteral("CIDADE_CLIENTE")),
        C("fone", 15, 61).nota(QStringLiteral("FONE_CLIENTE")),
        C("uf", 15, 83).nota(QStringLiteral("UF_CLIENTE")),
        C("inscricao", 15, 92).nota(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")),
        C("hora", 15, 123).nota(QStringLiteral("HORA_ENTRADA")),
    };
    // The order of this list matters as well as the columns: dromesk() inserts a field by
    // position, counting on code, description and quantity being the first three.
    l.linhaProduto = {
        L("codigo", 6).item(QStringLiteral("CODIGO_PRODUTO")).mascarado(QStringLiteral("#######")).alinhado(Alinhamento::RetRec, 7),
        L("descricao", 16).item(QStringLiteral("DESCRICAO_PRODUTO")).cortado(1, 40),
        L("quantidade", 68).item(QStringLiteral("QUANTIDADE")).mascarado(QStringLiteral("00#.###")).alinhado(Alinhamento::RetRec, 7),
        L("cst", 78).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        L("unidade", 82).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).cortado(1, 3),
        L("peso", 91).item(QStringLiteral("PESO")).mascarado(kPeso).alinhado(Alinhamento::RetRec, 7),
        L("unitario", 104).item(QStringLiteral("VALOR_UNITARIO")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
        L("total", 122).item(QStringLiteral("VALOR_TOTAL_PRODUTO")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
        L("aliquota", 134).item(QStringLiteral("ALIQUOTA_ICMS")).mascarado(QStringLiteral("#0.0")),
    };
    // The discount sits under the product row's description and total, at 16 and 122. These are
    // separate fields, so a derived form that moves the product columns has to move "desconto" in
    // its own entries.
    l.linhaDesconto = {
        L("descricao", 16).item(QStringLiteral("DESCRICAO_PRODUTO")).cortado(1, 40),
        L("valor", 122)
            .item(QStringLiteral("VALOR_DESCONTO"))
            .mascarado(QStringLiteral("#,0.00;0"))
            .alinhado(Alinhamento::RetRec, 10)
            .se(QStringLiteral("desconto_positivo")),
    };
    // The substitution boxes read the note here, so the query must supply BASE_ICMS_SUBSTITUICAO
    // and IMPOSTO_ICMS_SUBSTITUICAO. Forms with a shorter query turn both into the fixed text
    // "0,00".
    l.rodape = {
        C("base_icms", 43, 21).nota(QStringLiteral("BASE_ICMS")).mascarado(kMoeda),
        C("imposto_icms", 43, 46).nota(QStringLiteral("IMPOSTO_ICMS")).mascarado(kMoeda),
        C("base_st", 43, 75).nota(QStringLiteral("BASE_ICMS_SUBSTITUICAO")).mascarado(kMoeda),
        C("imposto_st", 43, 101).nota(QStringLiteral("IMPOSTO_ICMS_SUBSTITUICAO")).mascarado(kMoeda),
        C("total_produtos", 43, 126).nota(QStringLiteral("TOTAL_PRODUTOS")).mascarado(kMoeda),
        C("frete", 45, 21).nota(QStringLiteral("FRETE")).mascarado(kMoeda),
        C("seguro", 45, 46).fixo(QStringLiteral("0,00")),
        C("despesas", 45, 75).nota(QStringLiteral("DESPESAS_ACESSORIAS")).mascarado(kMoeda),
        C("ipi", 45, 101).nota(QStringLiteral("VALOR_TOTAL_IPI")).mascarado(kMoeda),
        C("total", 45, 126).nota(QStringLiteral("VALOR_TOTAL")).mascarado(kMoeda),
        C("transportadora", 48, 5).nota(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")),
        C("tipo_frete", 48, 89).nota(QStringLiteral("TIPO_FRETE")),
        C("placa", 48, 92).nota(QStringLiteral("PLACA_VEICULO")).comFonte(F::comp12),
        C("documento_transportadora", 48, 120).nota(QStringLiteral("CGC_TRANSPORTADORA")),
        C("endereco_transportadora", 50, 5).nota(QStringLiteral("ENDERECO_TRANSPORTADORA")),
        C("cidade_transportadora", 50, 74).nota(QStringLiteral("CIDADE_TRANSPORTADORA")),
        C("uf_transportadora", 50, 102).nota(QStringLiteral("UF_TRANSPORTADORA")),
        C("inscricao_transportadora", 50, 120).nota(QStringLiteral("INSCRICAO_ESTADUAL_TRANSP")),
        // As text: the shortest decimal form.
        C("volumes", 52, 11).nota(QStringLiteral("QUANTIDADE_VOLUMES")).mascarado(QStringLiteral("0.###")),
        C("especie", 52, 32).nota(QStringLiteral("ESPECIE_VOLUMES")),
        C("peso_bruto", 52, 100).nota(QStringLiteral("PESO_BRUTO")).mascarado(kPesoVolumes).alinhado(Alinhamento::Direita, 9),
        C("peso_liquido", 52, 120).nota(QStringLiteral("PESO_LIQUIDO")).mascarado(kPesoVolumes).alinhado(Alinhamento::Direita, 9),
        C("canhoto", 66, 118).valor(QStringLiteral("numero_nota")).comFonte(F::expandido),
    };
    l.linhaCopia = 72;
    l.copia = {
        L("codigo", 9).item(QStringLiteral("CODIGO_PRODUTO")).mascarado(QStringLiteral("#######")).alinhado(Alinhamento::RetRec, 7),
        L("descricao", 17).item(QStringLiteral("DESCRICAO_PRODUTO")).cortado(1, 40),
        L("peso", 101).item(QStringLiteral("PESO")).mascarado(kPeso).alinhado(Alinhamento::RetRec, 7),
        L("unitario", 108).item(QStringLiteral("VALOR_UNITARIO")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
        L("total", 122).item(QStringLiteral("VALOR_TOTAL_PRODUTO")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10),
    };
    return l;
}

// Short name that keeps the tables readable. A line or column of -1 leaves the reference's value
// as it is.
Diferenca P(const char* bloco, const char* id, int linha, int coluna) { return Posicao(bloco, id, linha, coluna); }

// Drops the fields whose id is in the list and keeps the order of the rest. An id that is not
// there is passed over without an error, unlike campo(), so a misspelt name here goes unnoticed.
void semCampos(std::vector<Campo>& campos, std::initializer_list<const char*> ids) {
    std::erase_if(campos, [&](const Campo& c) {
        for (const char* id : ids)
            if (c.id == QLatin1String(id)) return true;
        return false;
    });
}


LayoutNotaDevolucao meskor() {
    LayoutNotaDevolucao l = DerivaDevolucao(LayoutDevolucaoDrelvan(), QStringLiteral("DromeskMeskor"),
                                            {
                                                P("cabecalho", "xx", 2, 85),
                                                P("cabecalho", "numero", 2, 120),
                                                P("cabecalho", "natureza", 7, 5),
                                                P("cabecalho", "cfop", 7, 47),
                                                P("cabecalho", "cliente", 10, 5),
                                                P("cabecalho", "documento", 11, 88),
                                                P("cabecalho", "endereco", 12, 5),
                                                P("cabecalho", "cep", 13, 103),
                                                P("cabecalho", "cidade", 14, 5),
                                                P("cabecalho", "uf", 15, 81),
                                                P("produto", "quantidade", -1, 72),
                                                P("produto", "cst", -1, 83),
                                                P("produto", "unidade", -1, 87),
                                                P("produto", "unitario", -1, 100),
                                                P("produto", "total", -1, 118),
                                                P("produto", "aliquota", -1, 133),
                                                P("rodape", "base_icms", 39, -1),
                                                P("rodape", "imposto_icms", 39, -1),
                                                P("rodape", "base_st", 39, -1),
                                                TextoFixo("rodape", "base_st", "0,00"),
                                                P("rodape", "imposto_st", 39, -1),
                                                TextoFixo("rodape", "imposto_st", "0,00"),
                                                P("rodape", "total_produtos", 39, -1),
                                                P("rodape", "frete", 41, -1),
                                                P("rodape", "seguro", 41, -1),
                                                P("rodape", "despesas", 41, -1),
                                                P("rodape", "ipi", 41, -1),
                                                P("rodape", "total", 41, -1),
                                                P("rodape", "transportadora", 44, -1),
                                                P("rodape", "tipo_frete", 45, -1),
                                                P("rodape", "placa", 45, 91),
                                                P("rodape", "documento_transportadora", 45, -1),
                                                P("rodape", "endereco_transportadora", 46, -1),
                                                P("rodape", "cidade_transportadora", 47, -1),
                                                P("rodape", "uf_transportadora", 47, -1),
                                                P("rodape", "inscricao_transportadora", 47, -1),
                                                P("rodape", "volumes", 48, -1),
                                                P("rodape", "especie", 48, -1),
                                                P("rodape", "peso_bruto", 49, -1),
                                                P("rodape", "peso_liquido", 49, -1),
                                            });
    // The difference table deals with fields alone, so page settings are assigned afterwards on
    // the copy.
    l.primeiraLinha = 21;
    // Goes with the two fixed "0,00" boxes in the table: with them, no field of this layout needs
    // the substitution figures from the note.
    l.consulta = ConsultaDevolucao::SemSubstituicao;
    l.linhaReferencias = 51;
    l.ultimaLinhaReferencias = 60;
    // Both the line and the list came over from Drelvan with the copy, so the delivery copy has to
    // be switched off explicitly.
    l.linhaCopia = 0;
    l.copia.clear();
    l.etiqueta = QStringLiteral("/*PRG#7920*/");
    return l;
}

// The firm's own form, for companies other than its two plants.
LayoutNotaDevolucao dromesk() {
    // Moves nearly the whole of Drelvan's form to a taller and wider sheet. Row fields pass -1 as
    // line, while header and footer fields give both coordinates. "canhoto" has no entry because
    // this form drops it below.
    LayoutNotaDevolucao l = DerivaDevolucao(
        LayoutDevolucaoDrelvan(), QStringLiteral("Dromesk"),
        {
            P("cabecalho", "xx", 6, 116), P("cabecalho", "numero", 4, 117), P("cabecalho", "natureza", 12, 1),
            P("cabecalho", "cfop", 12, 51), P("cabecalho", "cliente", 16, 1), P("cabecalho", "documento", 16, 96),
            P("cabecalho", "emissao", 16, 140), P("cabecalho", "endereco", 19, 1), P("cabecalho", "bairro", 19, 83),
            P("cabecalho", "cep", 19, 112), P("cabecalho", "entrada", 19, 140), P("cabecalho", "cidade", 21, 1),
            P("cabecalho", "fone", 21, 61), P("cabecalho", "uf", 21, 89), P("cabecalho", "inscricao", 21, 96),
            P("cabecalho", "hora", 21, 140),
            P("produto", "codigo", -1, 1), P("produto", "descricao", -1, 11), P("produto", "quantidade", -1, 60),
            P("produto", "cst", -1, 76), P("produto", "unidade", -1, 84), P("produto", "peso", -1, 97),
            P("produto", "unitario", -1, 113), P("produto", "total", -1, 135), P("produto", "aliquota", -1, 148),
            P("desconto", "descricao", -1, 11), P("desconto", "valor", -1, 135),
            P("rodape", "base_icms", 56, 19), P("rodape", "imposto_icms", 56, 50), P("rodape", "base_st", 56, 85),
            P("rodape", "imposto_st", 56, 115), P("rodape", "total_produtos", 56, 145), P("rodape", "frete", 59, 19),
            P("rodape", "seguro", 59, 54), P("rodape", "despesas", 59, 85), P("rodape", "ipi", 59, 115),
            P("rodape", "total", 59, 145), P("rodape", "transportadora", 63, 2), P("rodape", "tipo_frete", 63, 95),
            P("rodape", "placa", 63, 100), P("rodape", "documento_transportadora", 63, 126),
            P("rodape", "endereco_transportadora", 65, 2), P("rodape", "cidade_transportadora", 65, 90),
            P("rodape", "uf_transportadora", 65, 120), P("rodape", "inscricao_transportadora", 65, 126),
            P("rodape", "volumes", 68, 11), P("rodape", "especie", 68, 20), P("rodape", "peso_bruto", 68, 120),
            P("rodape", "peso_liquido", 68, 146),
        });
    // The font is not part of a position entry, so it is set on the copied field. Quelmar inherits
    // this choice; Gantrelo, Fostrel and Poltrava each replace it.
    for (Campo& c : l.cabecalho)
        if (c.id == QLatin1String("natureza")) c.fonte = F::comp17;
    // The exit mark goes on after the number.
    std::stable_partition(l.cabecalho.begin(), l.cabecalho.end(), [](const Campo& c) { return c.id != QLatin1String("xx"); });
    // Position 3 is right after code, description and quantity, which puts the field ahead of
    // "cst" in the list as on paper: 60, 69, 76. Five characters from 69 end at 73, before "cst"
    // begins. Quelmar and Fostrel place this field by its id and Gantrelo removes it.
    l.linhaProduto.insert(l.linhaProduto.begin() + 3,
                          L("classificacao", 69).item(QStringLiteral("CLASSIFICACAO_FISCAL")).cortado(1, 5));
    // The stub goes out of the footer, and with it the id: a layout derived from this one cannot
    // look up "canhoto" there. Fostrel adds a new one to its header block.
    l.rodape.erase(std::remove_if(l.rodape.begin(), l.rodape.end(), [](const Campo& c) { return c.id == QLatin1String("canhoto"); }),
                   l.rodape.end());
    l.linhas = 86;
    l.colunas = 160;
    l.primeiraLinha = 33;
    // Pieces of 141 characters from column 11 end at column 151, inside the 160 columns. Piece
    // length, start column and page width have to be changed together.
    l.pedacoObservacao = 141;
    l.colunaObservacao = 11;
    l.colunaTextoLinhas = 8;
    l.linhaReferencias = 72;
    l.ultimaLinhaReferencias = 78;
    l.colunaReferencias = 2;
    l.linhaCopia = 0;
    l.copia.clear();
    // The entries are function addresses, so no plant's layout is built just because it is listed.
    // The list is copied into derived layouts, which is why Quelmar and Gantrelo clear it.
    l.despacho = {{4, &LayoutDevolucaoDrelvan}, {5, &LayoutDevolucaoMeskor}};
    l.falhaDespacho = FalhaDespacho::Propaga;
    return l;
}

// The continuous forms' entry prints nothing itself: company 4 on Drelvan, any other on Meskor.
LayoutNotaDevolucao dromeskContinuo() {
    // Has no field lists at all; its use lies in the dispatch entries. A layout of this kind needs
    // the fallback set below, since it has nothing of its own to put on paper.
    LayoutNotaDevolucao l;
    l.nome = QStringLiteral("DromeskContinuo");
    l.despacho = {{4, &LayoutDevolucaoDrelvan}};
    // The fallback takes whatever the list above does not name: 4 goes to Drelvan, while 5 or 9
    // both go to Meskor.
    l.outros = &LayoutDevolucaoMeskor;
    // Differs from Dromesk's Propaga and Fostrel's AvisaEImprime; the last would make no sense
    // here, as there is no form to print afterwards.
    l.falhaDespacho = FalhaDespacho::Avisa;
    l.etiqueta = QStringLiteral("/*PRG #7956*/");
    return l;
}

// Quelmar's shorter form: no quantity, no entry time, no list of the notes referred to; the
// substitution boxes "0,00".
LayoutNotaDevolucao quelmar() {
    // Starts from Dromesk, so it comes with the classification field, the compressed font of
    // "natureza", no stub, no delivery copy and a dispatch list. The table moves the fields and
    // the lines after it undo what this form does not share.
    LayoutNotaDevolucao l = DerivaDevolucao(
        LayoutDevolucaoDromesk(), QStringLiteral("Quelmar"),
        {
            P("cabecalho", "xx", 4, 96), P("cabecalho", "numero", 4, 128), P("cabecalho", "natureza", 9, 1),
            P("cabecalho", "cfop", 9, 52), P("cabecalho", "cliente", 12, 1), P("cabecalho", "documento", 12, 96),
            P("cabecalho", "emissao", 12, 138), P("cabecalho", "endereco", 14, 1), P("cabecalho", "bairro", 14, 83),
            P("cabecalho", "cep", 14, 111), P("cabecalho", "entrada", 14, 138), P("cabecalho", "cidade", 16, 1),
            P("cabecalho", "fone", 16, 68), P("cabecalho", "uf", 16, 89), P("cabecalho", "inscricao", 16, 96),
            P("produto", "codigo", -1, 1), P("produto", "descricao", -1, 9), P("produto", "classificacao", -1, 76),
            P("produto", "cst", -1, 84), P("produto", "unidade", -1, 93), P("produto", "peso", -1, 97),
            P("produto", "unitario", -1, 108), P("produto", "total", -1, 127), P("produto", "aliquota", -1, 145),
            P("desconto", "descricao", -1, 11),
            P("rodape", "base_icms", 41, 19), P("rodape", "imposto_icms", 41, 50), P("rodape", "base_st", 41, 85),
            TextoFixo("rodape", "base_st", "0,00"), P("rodape", "imposto_st", 41, 115), TextoFixo("rodape", "imposto_st", "0,00"),
            P("rodape", "total_produtos", 41, 140), P("rodape", "frete", 43, 19), P("rodape", "seguro", 43, 54),
            P("rodape", "despesas", 43, 85), P("rodape", "ipi", 43, 115), P("rodape", "total", 43, 140),
            P("rodape", "transportadora", 46, 2), P("rodape", "tipo_frete", 46, 73), P("rodape", "placa", 46, 79),
            P("rodape", "documento_transportadora", 46, 105), P("rodape", "endereco_transportadora", 48, 2),
            P("rodape", "cidade_transportadora", 48, 70), P("rodape", "uf_transportadora", 48, 97),
            P("rodape", "inscricao_transportadora", 48, 105), P("rodape", "volumes", 50, 11), P("rodape", "especie", 50, 20),
            P("rodape", "peso_bruto", 50, 105), P("rodape", "peso_liquido", 50, 138),
        });
    // The entry time is removed together with the choice of a query without it, further down.
    // Keeping the field with that query would leave it asking for HORA_ENTRADA, which is not
    // fetched.
    semCampos(l.cabecalho, {"hora"});
    // Done after the table is applied; "quantidade" has no entry there, since moving a field about
    // to be removed would serve nothing.
    semCampos(l.linhaProduto, {"quantidade"});
    // mascarado() and alinhado() alter the field in the list, so the loop must run by reference.
    // Five digits from column 1 end at column 5, ahead of the description at 9.
    for (Campo& c : l.linhaProduto)
        if (c.id == QLatin1String("codigo")) c.mascarado(QStringLiteral("#####")).alinhado(Alinhamento::RetRec, 5);
    // 66 lines at six per inch make an eleven-inch sheet. Height and line spacing are both
    // inherited otherwise, so they have to be set as a pair.
    l.linhas = 66;
    l.lpp = platform::print::LinhasPorPolegada::Seis;
    l.consulta = ConsultaDevolucao::SemHoraSemSubstituicao;
    l.primeiraLinha = 22;
    l.capacidade = 13;
    l.linhaReferencias = 0;
    // Without this, the entries inherited from Dromesk would send companies 4 and 5 to Drelvan's
    // and Meskor's forms from here too.
    l.despacho.clear();
    return l;
}

// Gantrelo's form, the reference of Pelvorn's: no exit mark, no entry time, the substitution
// boxes "0,00", six referenced notes.
LayoutNotaDevolucao gantrelo() {
    // Derived from Dromesk and itself the base of Pelvorn, so what is set or removed here holds
    // there as well. The exit mark and the time have no entries in the table because both are
    // removed right after it.
    LayoutNotaDevolucao l = DerivaDevolucao(
        LayoutDevolucaoDromesk(), QStringLiteral("Gantrelo"),
        {
            P("cabecalho", "numero", 6, 113), P("cabecalho", "natureza", 14, 12), P("cabecalho", "cfop", 14, 56),
            P("cabecalho", "cliente", 18, 12), P("cabecalho", "documento", 18, 101), P("cabecalho", "emissao", 18, 140),
            P("cabecalho", "endereco", 20, 12), P("cabecalho", "bairro", 20, 83), P("cabecalho", "cep", 20, 112),
            P("cabecalho", "entrada", 20, 140), P("cabecalho", "cidade", 23, 12), P("cabecalho", "fone", 23, 65),
            P("cabecalho", "uf", 23, 91), P("cabecalho", "inscricao", 23, 98),
            P("produto", "codigo", -1, 12), P("produto", "descricao", -1, 22), P("produto", "quantidade", -1, 73),
            P("produto", "cst", -1, 85), P("produto", "unidade", -1, 91), P("produto", "peso", -1, 96),
            P("produto", "unitario", -1, 109), P("produto", "total", -1, 133), P("produto", "aliquota", -1, 147),
            P("desconto", "descricao", -1, 22), P("desconto", "valor", -1, 133),
            P("rodape", "base_icms", 57, 23), P("rodape", "imposto_icms", 57, 52), P("rodape", "base_st", 57, 83),
            TextoFixo("rodape", "base_st", "0,00"), P("rodape", "imposto_st", 57, 111), TextoFixo("rodape", "imposto_st", "0,00"),
            P("rodape", "total_produtos", 57, 141), P("rodape", "frete", 59, 23), P("rodape", "seguro", 59, 52),
            P("rodape", "despesas", 59, 83), P("rodape", "ipi", 59, 111), P("rodape", "total", 59, 141),
            P("rodape", "transportadora", 63, 12), P("rodape", "tipo_frete", 63, 93), P("rodape", "placa", 63, 100),
            P("rodape", "documento_transportadora", 63, 126), P("rodape", "endereco_transportadora", 65, 12),
            P("rodape", "cidade_transportadora", 65, 85), P("rodape", "uf_transportadora", 65, 118),
            P("rodape", "inscricao_transportadora", 65, 124), P("rodape", "volumes", 68, 15), P("rodape", "especie", 68, 38),
            P("rodape", "peso_bruto", 68, 120), P("rodape", "peso_liquido", 68, 141),
        });
    semCampos(l.cabecalho, {"xx", "hora"});
    // Takes out the field Dromesk inserted between quantity and "cst"; here those two stand at 73
    // and 85 with nothing between them.
    semCampos(l.linhaProduto, {"classificacao"});
    // Puts back font 0 in place of Dromesk's compressed one. At normal width the 40 characters
    // from column 12 end at 51, still ahead of "cfop" at 56.
    for (Campo& c : l.cabecalho)
        if (c.id == QLatin1String("natureza")) c.fonte = 0;
    l.consulta = ConsultaDevolucao::SemHoraSemSubstituicao;
    l.primeiraLinha = 29;
    l.capacidade = 20;
    // 133 characters from column 22 end at column 154, within the inherited width of 160;
    // Dromesk's 141 would reach 162.
    l.pedacoObservacao = 133;
    l.colunaObservacao = 22;
    l.linhaReferencias = 72;
    // The last line acts as an end, not as a line in use: 78 less 72 gives the six notes of this
    // form.
    l.ultimaLinhaReferencias = 78;
    l.colunaReferencias = 12;
    // Keeps Dromesk's routing by company out of this form and, through the copy, out of Pelvorn's.
    l.despacho.clear();
    return l;
}

// Changes positions and four lines of settings, the rest being Gantrelo's: the query, twenty rows
// a page, font 0 and the fixed "0,00" boxes. Its table cannot name "xx", "hora" or
// "classificacao", as those fields no longer exist in the layout it copies. Many header and footer
// entries pass -1 as column, so moving a column on Gantrelo can move it here.
LayoutNotaDevolucao pelvorn() {
    LayoutNotaDevolucao l = DerivaDevolucao(
        LayoutDevolucaoGantrelo(), QStringLiteral("Pelvorn"),
        {
            P("cabecalho", "numero", 1, 127), P("cabecalho", "natureza", 11, -1), P("cabecalho", "cfop", 11, 59),
            P("cabecalho", "cliente", 15, -1), P("cabecalho", "documento", 15, 114), P("cabecalho", "emissao", 15, 149),
            P("cabecalho", "endereco", 17, -1), P("cabecalho", "bairro", 17, 89), P("cabecalho", "cep", 17, 121),
            P("cabecalho", "entrada", 17, 149), P("cabecalho", "cidade", 20, -1), P("cabecalho", "fone", 20, 66),
            P("cabecalho", "uf", 20, 98), P("cabecalho", "inscricao", 20, 106),
            P("produto", "codigo", -1, 11), P("produto", "descricao", -1, 21), P("produto", "quantidade", -1, 79),
            P("produto", "cst", -1, 91), P("produto", "unidade", -1, 99), P("produto", "peso", -1, 109),
            P("produto", "unitario", -1, 124), P("produto", "total", -1, 145), P("produto", "aliquota", -1, 157),
            P("desconto", "descricao", -1, 20),
            P("rodape", "base_icms", 58, -1), P("rodape", "imposto_icms", 58, -1), P("rodape", "base_st", 58, -1),
            P("rodape", "imposto_st", 58, -1), P("rodape", "total_produtos", 58, -1), P("rodape", "frete", 61, -1),
            P("rodape", "seguro", 61, -1), P("rodape", "despesas", 61, -1), P("rodape", "ipi", 61, -1), P("rodape", "total", 61, -1),
            P("rodape", "transportadora", 65, -1), P("rodape", "tipo_frete", 65, 102), P("rodape", "placa", 65, 107),
            P("rodape", "documento_transportadora", 65, 133), P("rodape", "endereco_transportadora", 67, -1),
            P("rodape", "cidade_transportadora", 67, 87), P("rodape", "uf_transportadora", 67, 128),
            P("rodape", "inscricao_transportadora", 67, 133), P("rodape", "volumes", 70, -1), P("rodape", "especie", 70, 28),
            P("rodape", "peso_bruto", 70, -1), P("rodape", "peso_liquido", 70, -1),
        });
    l.primeiraLinha = 26;
    l.linhaReferencias = 74;
    l.ultimaLinhaReferencias = 85;
    return l;
}

// The masked boxes of a page that continues: `texto` at each column of the line.
void mascaras(std::vector<Campo>& campos, int linha, std::initializer_list<int> colunas, const char* texto = "********") {
    for (int c : colunas) campos.push_back(C(QStringLiteral("mascara_%1_%2").arg(linha).arg(c), linha, c).fixo(QString::fromLatin1(texto)));
}

// A number of the item rows right-aligned by AlinhaDireita in `largura`.
Diferenca AD(const char* id, int largura) {
    // -1 for line and column leaves the place alone, so this entry sets width and alignment and
    // can stand beside a position entry for the same field.
    Diferenca d = Posicao("produto", id, -1, -1);
    d.largura = largura;
    d.alinhamento = Alinhamento::Direita;
    return d;
}

// Fostrel's continuous form, the reference of Poltrava's: the firm's form with the header and the
// stub on every page, 24 rows a page from line 28, the totals, the carrier and the notes referred
// to on the last.
LayoutNotaDevolucao fostrel() {
    // The number columns have two entries each, one by P for the place and one by AD for the
    // width: "codigo" goes to column 1 and is right-aligned in seven. The table can still place
    // "hora", since Dromesk keeps the time that Quelmar and Gantrelo remove.
    LayoutNotaDevolucao l = DerivaDevolucao(
        LayoutDevolucaoDromesk(), QStringLiteral("DromeskFostrel"),
        {
            P("cabecalho", "xx", 3, 112), P("cabecalho", "numero", 1, 147), P("cabecalho", "natureza", 9, 2),
            P("cabecalho", "cfop", 9, 48), P("cabecalho", "cliente", 13, 3), P("cabecalho", "documento", 13, 104),
            P("cabecalho", "emissao", 13, 150), P("cabecalho", "entrada", 16, 150), P("cabecalho", "endereco", 16, 3),
            P("cabecalho", "bairro", 16, 90), P("cabecalho", "cep", 16, 119), P("cabecalho", "cidade", 19, 3),
            P("cabecalho", "fone", 19, 66), P("cabecalho", "uf", 19, 95), P("cabecalho", "inscricao", 19, 103),
            P("cabecalho", "hora", 19, 150),
            P("produto", "codigo", -1, 1), P("produto", "descricao", -1, 10), P("produto", "quantidade", -1, 53),
            P("produto", "classificacao", -1, 64), P("produto", "cst", -1, 70), P("produto", "unidade", -1, 75),
            P("produto", "peso", -1, 78), P("produto", "unitario", -1, 88), P("produto", "total", -1, 110),
            P("produto", "aliquota", -1, 132), AD("codigo", 7), AD("quantidade", 8), AD("peso", 10), AD("unitario", 10),
            AD("total", 10), P("desconto", "descricao", -1, 10),
            P("rodape", "base_icms", 53, 18), P("rodape", "imposto_icms", 53, 45), P("rodape", "base_st", 53, 80),
            P("rodape", "imposto_st", 53, 110), P("rodape", "total_produtos", 53, 145), P("rodape", "frete", 56, 19),
            P("rodape", "seguro", 56, 45), P("rodape", "despesas", 56, 80), P("rodape", "ipi", 56, 110),
            P("rodape", "total", 56, 145), P("rodape", "transportadora", 60, 3), P("rodape", "tipo_frete", 60, 92),
            P("rodape", "placa", 60, 98), P("rodape", "documento_transportadora", 60, 133),
            P("rodape", "endereco_transportadora", 62, 3), P("rodape", "cidade_transportadora", 62, 80),
            P("rodape", "uf_transportadora", 62, 119), P("rodape", "inscricao_transportadora", 62, 133),
            P("rodape", "volumes", 65, 11), P("rodape", "especie", 65, 23), P("rodape", "peso_bruto", 65, 117),
            P("rodape", "peso_liquido", 65, 145),
        });
    // Replaces the compressed font copied from Dromesk; Poltrava sets its own again.
    for (Campo& c : l.cabecalho)
        if (c.id == QLatin1String("natureza")) c.fonte = F::comp20;
    // The stub is on every page.
    l.cabecalho.push_back(C("canhoto", 81, 147).valor(QStringLiteral("numero_nota")).comFonte(F::expandido));
    l.linhas = 88;
    l.colunas = 165;
    l.itens = ItensDevolucao::PorDescricaoContados;
    l.paginacao = PaginacaoDevolucao::Paginas;
    // Start line and capacity are stated twice, here and in l.paginas below, with the same 28 and
    // 24. Poltrava also changes both places, and a new form derived from this one should do so
    // too.
    l.primeiraLinha = 28;
    l.capacidade = 24;
    l.pedacoObservacao = 141;
    l.colunaObservacao = 10;
    l.colunaTextoLinhas = 8;
    l.linhaReferencias = 68;
    l.ultimaLinhaReferencias = 77;
    l.colunaReferencias = 3;
    l.paginas.primeiraLinha = 28;
    l.paginas.capacidade = 24;
    // Selects a count that takes in pieces as well as rows. Poltrava inherits it; the other paged
    // layouts leave this setting at its default.
    l.paginas.contagem = ContagemQuebra::LinhasEPedacos;
    mascaras(l.paginas.mascaras, 53, {18, 45, 80, 110, 145});
    mascaras(l.paginas.mascaras, 56, {19, 45, 80, 110, 145});
    mascaras(l.paginas.mascaras, 60, {2, 98, 133});
    // One asterisk, because the freight type is narrow: eight from column 92 would reach column 99
    // and run over the plate's box at 98.
    mascaras(l.paginas.mascaras, 60, {92}, "*");
    mascaras(l.paginas.mascaras, 62, {3, 80, 133});
    // Two asterisks for the state, whose code is two letters.
    mascaras(l.paginas.mascaras, 62, {119}, "**");
    mascaras(l.paginas.mascaras, 65, {5, 23, 117, 145});
    // The same two entries as Dromesk's. What differs is the failure rule next to it, which warns
    // and goes on to print this form, where Dromesk lets the error through.
    l.despacho = {{4, &LayoutDevolucaoDrelvan}, {5, &LayoutDevolucaoMeskor}};
    l.falhaDespacho = FalhaDespacho::AvisaEImprime;
    l.etiqueta = QStringLiteral("/*PRG #7956*/");
    // Turns off one part of the label. Poltrava copies both this switch and the label text.
    l.etiquetaPropriedade = false;
    return l;
}

// Poltrava's: 25 rows a page from line 27, the note's number a third time on the last page, 13
// notes referred to. Its carried-forward line and the first masked boxes share line 52: the form's.
LayoutNotaDevolucao poltrava() {
    // Takes over Fostrel's paging, count rule, aligned number widths and dispatch, and then
    // changes positions and page size. The stub is placed through the "cabecalho" block because
    // Fostrel put it there; an entry under "rodape" would not find it.
    LayoutNotaDevolucao l = DerivaDevolucao(
        LayoutDevolucaoFostrel(), QStringLiteral("DromeskPoltrava"),
        {
            P("cabecalho", "xx", 2, 115), P("cabecalho", "numero", 3, 147), P("cabecalho", "canhoto", 83, 147),
            P("cabecalho", "natureza", 9, 3), P("cabecalho", "cfop", 9, 55), P("cabecalho", "cliente", 12, 3),
            P("cabecalho", "documento", 12, 104), P("cabecalho", "emissao", 12, 150), P("cabecalho", "entrada", 14, 150),
            P("cabecalho", "endereco", 14, 3), P("cabecalho", "bairro", 14, 90), P("cabecalho", "cep", 14, 119),
            P("cabecalho", "cidade", 16, 3), P("cabecalho", "fone", 16, 64), P("cabecalho", "uf", 16, 93),
            P("cabecalho", "inscricao", 16, 103), P("cabecalho", "hora", 16, 150),
            P("produto", "codigo", -1, 2), P("produto", "descricao", -1, 14), P("produto", "quantidade", -1, 61),
            P("produto", "classificacao", -1, 71), P("produto", "cst", -1, 79), P("produto", "unidade", -1, 89),
            P("produto", "peso", -1, 100), P("produto", "unitario", -1, 120), P("produto", "total", -1, 140),
            P("produto", "aliquota", -1, 153), P("desconto", "descricao", -1, 14),
            P("rodape", "base_icms", 52, 19), P("rodape", "imposto_icms", 52, 50), P("rodape", "base_st", 52, 85),
            P("rodape", "imposto_st", 52, 115), P("rodape", "total_produtos", 52, 145), P("rodape", "frete", 54, 19),
            P("rodape", "seguro", 54, 50), P("rodape", "despesas", 54, 85), P("rodape", "ipi", 54, 115),
            P("rodape", "total", 54, 145), P("rodape", "transportadora", 58, 3), P("rodape", "tipo_frete", 58, 99),
            P("rodape", "placa", 58, 107), P("rodape", "documento_transportadora", 58, 133),
            P("rodape", "endereco_transportadora", 60, 3), P("rodape", "cidade_transportadora", 60, 96),
            P("rodape", "uf_transportadora", 60, 126), P("rodape", "inscricao_transportadora", 60, 133),
            P("rodape", "volumes", 62, 11), P("rodape", "especie", 62, 23), P("rodape", "peso_bruto", 62, 125),
            P("rodape", "peso_liquido", 62, 149),
        });
    for (Campo& c : l.cabecalho)
        if (c.id == QLatin1String("natureza")) c.fonte = F::comp17;
    // Added to the footer and not to the header, so it appears on the last page alone; the
    // header's own number and the stub are on each page.
    l.rodape.push_back(C("terceiro_numero", 69, 108).valor(QStringLiteral("numero_nota")));
    l.primeiraLinha = 27;
    l.capacidade = 25;
    l.colunaObservacao = 11;
    l.linhaReferencias = 64;
    // 77 less 64 gives the thirteen notes; as on Gantrelo, the last line marks the end and holds
    // no note.
    l.ultimaLinhaReferencias = 77;
    l.paginas.primeiraLinha = 27;
    l.paginas.capacidade = 25;
    l.paginas.mascaras.clear();
    mascaras(l.paginas.mascaras, 52, {19, 50, 85, 115, 145});
    mascaras(l.paginas.mascaras, 54, {19, 50, 85, 115, 145});
    mascaras(l.paginas.mascaras, 58, {3, 107, 133});
    mascaras(l.paginas.mascaras, 58, {99}, "*");
    mascaras(l.paginas.mascaras, 60, {3, 96, 133});
    mascaras(l.paginas.mascaras, 60, {126}, "**");
    // A shorter text for volumes and kind: five asterisks from column 11 end at 15, and from 23 at
    // 27. The two weights on the same line keep the default eight.
    mascaras(l.paginas.mascaras, 62, {11, 23}, "*****");
    mascaras(l.paginas.mascaras, 62, {125, 149});
    return l;
}

// The field `id` of a block (its layout names it: a missing one is a fault of the table).
Campo& campo(std::vector<Campo>& campos, const char* id) {
    // Returns the first match as a reference into the list, which is what lets callers chain
    // changes on it. Adding or removing fields may move the elements, so the reference is for
    // immediate use and not for keeping.
    for (Campo& c : campos)
        if (c.id == QLatin1String(id)) return c;
    // Stops the build of the layout at once. The static in the accessor then stays unbuilt, and
    // the next call tries again and meets the same error.
    throw rtl::Exception(QStringLiteral("Campo de leiaute desconhecido: %1.").arg(QLatin1String(id)));
}

// What the numbered one-page forms share: the print dialog first, no set-up, the number drawn from
// the company's form numbering and printed in plain digits, product rows only, the return's own
// observation, volumes "0" and the weights "###.000", the entry note's ICMS breakdown in place of
// the notes referred to, no delivery copy.
void numerado(LayoutNotaDevolucao& l) {
    // Expects a layout that still has Drelvan's fields. One derived from Dromesk would fail at the
    // stub, which that form has removed, and campo() would throw. Call it after the difference
    // table and before the form's own settings, since it overwrites masks, alignment and page
    // rules.
    for (const char* id : {"numero"}) campo(l.cabecalho, id).valor(QStringLiteral("numero_simples"));
    // The stub has to show the same number as the header, so both switch to the plain digits
    // together.
    campo(l.rodape, "canhoto").valor(QStringLiteral("numero_simples"));
    semCampos(l.cabecalho, {"hora"});
    // Longer than Drelvan's 40 characters. On Nurvesta Norte, 53 from column 11 end at column 63,
    // clear of "cst" at 86.
    campo(l.linhaProduto, "descricao").cortado(1, 53);
    campo(l.rodape, "volumes").fixo(QStringLiteral("0"));
    // Alignment Nenhum with width 0 undoes the right alignment in nine characters that Drelvan
    // gives these weights; changing the mask alone would leave it in force.
    for (const char* id : {"peso_bruto", "peso_liquido"})
        campo(l.rodape, id).mascarado(QStringLiteral("###.000")).alinhado(Alinhamento::Nenhum, 0);
    l.lpp = platform::print::LinhasPorPolegada::Seis;
    l.setup = RegraSetup::NaoChama;
    l.portao = PortaoDevolucao::DialogoImpressao;
    // Goes with the "numero_simples" source set above: one decides where the number is drawn from,
    // the other how it is shown.
    l.numero = NumeroDevolucao::Formulario;
    l.fechamento = FechamentoDevolucao::DevolucaoENota;
    l.itens = ItensDevolucao::SoProdutos;
    // The page has a fixed number of rows, so each caller must supply its first line and capacity.
    // Those are not set here.
    l.paginacao = PaginacaoDevolucao::PaginaFixa;
    l.linhaReferencias = 0;
    l.linhaCopia = 0;
    l.copia.clear();
    // With product rows alone coming from the items, no row would use these fields.
    l.linhaDesconto.clear();
}

// The breakdown row's fields: CFOP, base, observation, ICMS and rate at these columns.
std::vector<Campo> resumoIcms(const int (&colunas)[5]) {
    // Widths and columns must fit together. With 4, 13, 26, 51 and 68 the fields cover 4 to 10, 13
    // to 24, 26 to 47 and 51 to 62, and the rate starts at 68. The parameter type refuses a sixth
    // column, but a list of four would compile and put the rate at column 0.
    return {
        L("cfop", colunas[0]).daLinha(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).alinhado(Alinhamento::Direita, 7),
        L("base", colunas[1]).daLinha(QStringLiteral("BASE_CALCULO")).mascarado(QStringLiteral("#,###,##0.00")).alinhado(Alinhamento::Direita, 12),
        L("observacao", colunas[2]).daLinha(QStringLiteral("OBSERVACAO")).alinhado(Alinhamento::Esquerda, 22),
        L("icms", colunas[3]).daLinha(QStringLiteral("IMPOSTO_CREDITADO")).mascarado(QStringLiteral("#,###,##0.00")).alinhado(Alinhamento::Direita, 12),
        L("aliquota", colunas[4]).daLinha(QStringLiteral("ALIQUOTA")).mascarado(QStringLiteral("##0.00")),
    };
}

// Nurvesta Norte's 66 x 166 form: 14 rows from line 22, the observation on 36, 8 breakdown rows.
LayoutNotaDevolucao nurvestaNorte() {
    // Moves Drelvan's fields to this sheet. "hora" and the discount row have no entries because
    // numerado() removes them next, and "canhoto" is still placed in the footer, as Drelvan is the
    // direct reference.
    LayoutNotaDevolucao l = DerivaDevolucao(
        LayoutDevolucaoDrelvan(), QStringLiteral("NurvestaNorte"),
        {
            P("cabecalho", "xx", 2, 101), P("cabecalho", "numero", 2, 145), P("cabecalho", "natureza", 7, 2),
            P("cabecalho", "cfop", 7, 51), P("cabecalho", "cliente", 10, 2), P("cabecalho", "documento", 10, 110),
            P("cabecalho", "emissao", 10, 145), P("cabecalho", "endereco", 12, 2), P("cabecalho", "bairro", 12, 90),
            P("cabecalho", "cep", 12, 123), P("cabecalho", "entrada", 12, 145), P("cabecalho", "cidade", 14, 2),
            P("cabecalho", "fone", 14, 64), P("cabecalho", "uf", 14, 94), P("cabecalho", "inscricao", 14, 110),
            P("produto", "codigo", -1, 2), P("produto", "descricao", -1, 11), P("produto", "cst", -1, 86),
            P("produto", "unidade", -1, 91), P("produto", "quantidade", -1, 97), P("produto", "peso", -1, 105),
            P("produto", "unitario", -1, 117), P("produto", "total", -1, 138), P("produto", "aliquota", -1, 157),
            P("rodape", "base_icms", 40, 12), P("rodape", "imposto_icms", 40, 44), P("rodape", "base_st", 40, 80),
            TextoFixo("rodape", "base_st", "0,00"), P("rodape", "imposto_st", 40, 110), TextoFixo("rodape", "imposto_st", "0,00"),
            P("rodape", "total_produtos", 40, 138), P("rodape", "frete", 42, 12), P("rodape", "seguro", 42, 44),
            P("rodape", "despesas", 42, 80), P("rodape", "ipi", 42, 110), P("rodape", "total", 42, 138),
            P("rodape", "transportadora", 45, 4), P("rodape", "tipo_frete", 45, 94), P("rodape", "placa", 45, 103),
            P("rodape", "documento_transportadora", 45, 128), P("rodape", "endereco_transportadora", 47, 4),
            P("rodape", "cidade_transportadora", 47, 82), P("rodape", "uf_transportadora", 47, 120),
            P("rodape", "inscricao_transportadora", 47, 128), P("rodape", "volumes", 49, 15), P("rodape", "especie", 49, 34),
            P("rodape", "peso_bruto", 49, 116), P("rodape", "peso_liquido", 49, 142), P("rodape", "canhoto", 61, 142),
        });
    // From here on the order counts: first the settings shared by the numbered forms, then this
    // form's font, widths and lines, which rely on them or replace them.
    numerado(l);
    campo(l.cabecalho, "natureza").comFonte(F::comp17);
    // Twelve characters in place of Drelvan's seven, enough for a weight such as 1,234,567.890
    // less its last group separator; from column 105 they end at 116, just before the unit price
    // at 117.
    campo(l.linhaProduto, "peso").alinhado(Alinhamento::RetRec, 12);
    l.linhas = 66;
    l.colunas = 166;
    l.consulta = ConsultaDevolucao::SemHoraSemSubstituicao;
    l.primeiraLinha = 22;
    l.capacidade = 14;
    l.linhaObservacao = 36;
    l.colunaObservacao = 11;
    l.linhaResumo = 52;
    l.colunaResumo = 4;
    l.limiteResumo = 8;
    // The first of these columns is the same 4 as in colunaResumo above; shift the two together.
    l.linhaResumoCampos = resumoIcms({4, 13, 26, 51, 68});
    return l;
}

// Weskal's 72 x 170 form, in the preview: no product code, 13 rows from line 28, the observation
// on 41, the substitution figures, 10 breakdown rows.
LayoutNotaDevolucao weskal() {
    // Differs from Nurvesta Norte in keeping the substitution boxes tied to the note, so its table
    // has no fixed "0,00" for them. "codigo" has no entry because the column is removed below.
    LayoutNotaDevolucao l = DerivaDevolucao(
        LayoutDevolucaoDrelvan(), QStringLiteral("Weskal"),
        {
            P("cabecalho", "numero", 7, 144), P("cabecalho", "xx", 8, 119), P("cabecalho", "natureza", 14, 8),
            P("cabecalho", "cfop", 14, 52), P("cabecalho", "cliente", 17, 9), P("cabecalho", "documento", 17, 115),
            P("cabecalho", "emissao", 17, 150), P("cabecalho", "endereco", 19, 9), P("cabecalho", "bairro", 19, 89),
            P("cabecalho", "cep", 19, 128), P("cabecalho", "entrada", 19, 150), P("cabecalho", "cidade", 21, 9),
            P("cabecalho", "fone", 21, 70), P("cabecalho", "uf", 21, 98), P("cabecalho", "inscricao", 21, 120),
            P("produto", "descricao", -1, 18), P("produto", "peso", -1, 70), P("produto", "cst", -1, 91),
            P("produto", "unidade", -1, 97), P("produto", "quantidade", -1, 100), P("produto", "unitario", -1, 108),
            P("produto", "total", -1, 135), P("produto", "aliquota", -1, 156), OutraMascara("produto", "aliquota", "##0.00"),
            P("rodape", "base_icms", 45, 26), P("rodape", "imposto_icms", 45, 60), P("rodape", "base_st", 45, 90),
            P("rodape", "imposto_st", 45, 120), P("rodape", "total_produtos", 45, 148), P("rodape", "frete", 47, 26),
            P("rodape", "seguro", 47, 60), P("rodape", "despesas", 47, 90), P("rodape", "ipi", 47, 120),
            P("rodape", "total", 47, 148), P("rodape", "transportadora", 50, 9), P("rodape", "tipo_frete", 50, 92),
            P("rodape", "placa", 50, 103), P("rodape", "documento_transportadora", 50, 138),
            P("rodape", "endereco_transportadora", 52, 9), P("rodape", "cidade_transportadora", 52, 79),
            P("rodape", "uf_transportadora", 52, 122), P("rodape", "inscricao_transportadora", 52, 138),
            P("rodape", "volumes", 54, 20), P("rodape", "especie", 54, 34), P("rodape", "peso_bruto", 54, 130),
            P("rodape", "peso_liquido", 54, 152), P("rodape", "canhoto", 68, 107),
        });
    numerado(l);
    // The exit mark goes on after the number.
    std::stable_partition(l.cabecalho.begin(), l.cabecalho.end(), [](const Campo& c) { return c.id != QLatin1String("xx"); });
    // The code goes out after the shared settings are applied, and the description becomes the
    // first field of the row.
    semCampos(l.linhaProduto, {"codigo"});
    campo(l.linhaProduto, "peso").alinhado(Alinhamento::RetRec, 12);
    // 72 lines at the six per inch set by numerado() make a twelve-inch sheet.
    l.linhas = 72;
    l.colunas = 170;
    l.previa = true;
    // The complete query is needed here because the footer still reads both substitution figures
    // from the note.
    l.consulta = ConsultaDevolucao::Completa;
    l.primeiraLinha = 28;
    l.capacidade = 13;
    l.linhaObservacao = 41;
    l.colunaObservacao = 9;
    l.linhaResumo = 57;
    l.colunaResumo = 10;
    l.limiteResumo = 10;
    // Each column is six more than Nurvesta Norte's, so the gaps between the fields are the same.
    // The first one equals colunaResumo.
    l.linhaResumoCampos = resumoIcms({10, 19, 32, 57, 74});
    return l;
}

// Ostravel's form: its own table (the outgoing form's positions, the return's sources).
LayoutNotaDevolucao ostravel() {
    // Starts from an empty layout and not from Drelvan, so changes to the other tables do not
    // reach it and each setting it needs is written out. It also has conditions and sources of its
    // own, among them the plant's registration and the packing declaration.
    LayoutNotaDevolucao l;
    l.nome = QStringLiteral("Ostravel");
    l.linhas = 66;
    l.colunas = 140;
    l.lpp = platform::print::LinhasPorPolegada::Seis;
    l.pitch = platform::print::TamanhoFonte::S12cpp;
    l.setup = RegraSetup::FalsoAborta;
    l.consulta = ConsultaDevolucao::Ostravel;
    l.endereco = EnderecoDevolucao::PropriedadeDaVenda;
    l.itens = ItensDevolucao::Lotes;
    l.paginacao = PaginacaoDevolucao::Orcamento;
    l.numero = NumeroDevolucao::FormularioLotes;
    l.etiqueta = QStringLiteral("/*PRG #6470*/");
    // No list of referenced notes on this form; the line is set to 0 as on the other forms without
    // it.
    l.linhaReferencias = 0;
    l.colunaTextoLinhas = 2;
    l.colunaObservacaoProduto = 8;
    l.fonteTextoLinhas = F::comp17;
    // Made-up defaults of the plant's settings: its ministry registration and its return point.
    l.registroPlanta = QStringLiteral("REG. MAPA PR-0123-4");
    l.pontoDevolucao = QStringLiteral("RUA DO ADUBO 9 - DIST. INDUSTRIAL - UMUARAMA/PR - TELEFONE PARA AGENDAMENTO"
                                      "               (44) 3622-1000");
    const QString moeda = QStringLiteral("###,###,##0.00");
    l.cabecalho = {
        C("xx", 2, 75).fixo(QStringLiteral("XX")),
        C("natureza", 7, 2).nota(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).cortado(1, 25),
        C("cfop", 7, 34).nota(QStringLiteral("CODIGO_NATUREZA_OPERACAO")),
        C("cliente", 10, 2).nota(QStringLiteral("RAZAO_SOCIAL_CLIENTE")),
        C("documento", 10, 64).valor(QStringLiteral("documento_cliente")),
        C("emissao", 10, 87).nota(QStringLiteral("DATA_EMISSAO")),
        C("endereco", 12, 2).nota(QStringLiteral("ENDERECO_CLIENTE")),
        C("bairro", 12, 48).nota(QStringLiteral("BAIRRO_CLIENTE")),
        C("cep", 12, 73).nota(QStringLiteral("CEP_CLIENTE")),
        C("entrada", 12, 87).nota(QStringLiteral("DATA_ENTRADA")).cortado(1, 10),
        C("cidade", 14, 2).nota(QStringLiteral("CIDADE_CLIENTE")),
        C("uf", 14, 60).nota(QStringLiteral("UF_CLIENTE")),
        C("inscricao", 14, 64).nota(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")),
    };
    // The unit and the quantity share column 53, as the form has them.
    l.linhaProduto = {
        C("codigo", 0, 2).item(QStringLiteral("CODIGO_PRODUTO")).naLinhaCorrente(),
        C("descricao", 0, 8).item(QStringLiteral("DESCRICAO_PRODUTO")).cortado(1, 39).naLinhaCorrente(),
        C("cst", 0, 48).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).naLinhaCorrente(),
        C("unidade", 0, 53).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).naLinhaCorrente(),
        C("quantidade", 0, 53).item(QStringLiteral("QUANTIDADE")).mascarado(QStringLiteral("##0.000#"))
            .alinhado(Alinhamento::Direita, 10).naLinhaCorrente(),
        C("unitario", 0, 65).item(QStringLiteral("VALOR_UNITARIO")).mascarado(moeda).alinhado(Alinhamento::Direita, 10)
            .naLinhaCorrente(),
        C("total", 0, 79).item(QStringLiteral("VALOR_TOTAL_PRODUTO")).mascarado(moeda).alinhado(Alinhamento::Direita, 11)
            .naLinhaCorrente(),
        C("aliquota", 0, 94).item(QStringLiteral("ALIQUOTA_ICMS")).mascarado(QStringLiteral("0%")).naLinhaCorrente()
            .se(QStringLiteral("aliquota_icms_informada")),
        C("aliquota_vazia", 0, 94).item(QStringLiteral("ALIQUOTA_ICMS")).mascarado(QStringLiteral("###%")).naLinhaCorrente()
            .se(QStringLiteral("aliquota_icms_vazia")),
    };
    // Bound by reference, so the rule is written straight into the layout that is returned.
    RegraPaginacao& p = l.paginas;
    p.primeiraLinha = 22;
    p.capacidade = 14;
    p.capacidadeSeguinte = 13;
    p.momento = MomentoQuebra::DepoisDoRegistro;
    p.orcamento = OrcamentoPaginas::TetoPorN;
    // A number of its own, not worked out from the capacities 14 and 13 above; changing those
    // leaves the page budget as it was.
    p.linhasPorPagina = 15;
    p.trazido = CondicaoTrazido::DiferenteDeZero;
    p.aTransportar = QStringLiteral("A TRANSPORTAR....    ");
    p.colunaTransporte = 28;
    p.mascaraTransporte = QStringLiteral("##,###,##0.00");
    p.deTransporte = QStringLiteral("DE TRANSPORTE .....  ");
    p.colunaDe = 1;
    p.mascaraDe = moeda;
    p.mascaras = {C("registro", 40, 78).valor(QStringLiteral("registro_planta")),
                  C("numero_folha", 63, 5).valor(QStringLiteral("numero_digitos"))};
    mascaras(p.mascaras, 42, {8, 24, 50, 70, 82}, "******");
    mascaras(p.mascaras, 44, {8, 24, 50, 70, 82}, "******");
    mascaras(p.mascaras, 47, {4}, "****************");
    mascaras(p.mascaras, 47, {58, 75}, "***");
    mascaras(p.mascaras, 47, {60}, "********");
    // The carrier's address and city get a longer strike-out: sixteen characters from column 48
    // end at 63, before the state at 71.
    mascaras(p.mascaras, 49, {4, 48}, "****************");
    mascaras(p.mascaras, 49, {71}, "***");
    // Separate call because the text differs; the state's three asterisks end at column 73 and
    // these begin at 75.
    mascaras(p.mascaras, 49, {75}, "*********");
    mascaras(p.mascaras, 51, {10}, "***");
    mascaras(p.mascaras, 51, {20}, "*****");
    mascaras(p.mascaras, 51, {72, 85}, "*******");
    l.rodape = {
        C("observacao_1", 36, 2).valor(QStringLiteral("observacao_devolucao_linha")).cortado(1, 60).comFonte(F::comp17),
        C("observacao_2", 37, 2).valor(QStringLiteral("observacao_devolucao_linha")).cortado(61, 60).comFonte(F::comp17),
        C("observacao_3", 38, 2).valor(QStringLiteral("observacao_devolucao_linha")).cortado(121, 60).comFonte(F::comp17),
        C("registro", 40, 78).valor(QStringLiteral("registro_planta")),
        C("base_icms", 42, 8).nota(QStringLiteral("BASE_ICMS")).mascarado(moeda),
        C("imposto_icms", 42, 24).nota(QStringLiteral("IMPOSTO_ICMS")).mascarado(moeda),
        C("base_st", 42, 50).fixo(QStringLiteral("0,00")),
        C("imposto_st", 42, 70).fixo(QStringLiteral("0,00")),
        C("total_produtos", 42, 82).nota(QStringLiteral("TOTAL_PRODUTOS")).mascarado(moeda),
        C("frete", 44, 8).nota(QStringLiteral("FRETE")).mascarado(moeda),
        C("seguro", 44, 24).fixo(QStringLiteral("0,00")),
        C("despesas", 44, 50).fixo(QStringLiteral("0,00")),
        C("ipi", 44, 70).nota(QStringLiteral("VALOR_TOTAL_IPI")).mascarado(moeda),
        C("total", 44, 82).nota(QStringLiteral("VALOR_TOTAL")).mascarado(moeda),
        C("transportadora", 47, 4).nota(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")),
        C("tipo_frete", 47, 58).nota(QStringLiteral("TIPO_FRETE")),
        C("placa", 47, 60).nota(QStringLiteral("PLACA_VEICULO")),
        C("documento_transportadora", 47, 75).nota(QStringLiteral("CGC_TRANSPORTADORA")),
        C("endereco_transportadora", 49, 4).nota(QStringLiteral("ENDERECO_TRANSPORTADORA")),
        C("cidade_transportadora", 49, 48).nota(QStringLiteral("CIDADE_TRANSPORTADORA")),
        C("uf_transportadora", 49, 71).nota(QStringLiteral("UF_TRANSPORTADORA")),
        C("inscricao_transportadora", 49, 75).nota(QStringLiteral("INSCRICAO_ESTADUAL_TRANSP")),
        C("volumes", 51, 10).nota(QStringLiteral("QUANTIDADE_VOLUMES")),
        C("especie", 51, 20).nota(QStringLiteral("ESPECIE_VOLUMES")),
        C("peso_bruto", 51, 72).nota(QStringLiteral("PESO_BRUTO")).mascarado(QStringLiteral("#,##0.000"))
            .alinhado(Alinhamento::Direita, 9),
        C("peso_liquido", 51, 85).nota(QStringLiteral("PESO_LIQUIDO")).mascarado(QStringLiteral("#,##0.000"))
            .alinhado(Alinhamento::Direita, 9),
        C("declaracao", 53, 2).valor(QStringLiteral("declaracao_embalagem")).comFonte(F::comp17),
        C("numero", 61, 5).valor(QStringLiteral("numero_nota")),
    };
    return l;
}

}  // namespace leiautesdevolucao

// Makes a new layout out of a finished one. Whatever no difference names is inherited: field
// lists, page rules, dispatch entries and label. Callers then adjust the result, and have to clear
// inherited parts they do not want.
LayoutNotaDevolucao DerivaDevolucao(const LayoutNotaDevolucao& referencia, const QString& nome,
                                    const std::vector<Diferenca>& diferencas) {
    // A copy by value, so the differences and the callers' later edits leave the shared static
    // layout untouched.
    LayoutNotaDevolucao l = referencia;
    l.nome = nome;
    // Applied in list order, so of two entries for the same property of a field the later one
    // stands. Both names are passed along, the new layout's and its reference's.
    for (const Diferenca& d : diferencas)
        AplicaDiferencaNoBloco(leiautesdevolucao::camposDe(l, d.bloco), d, nome, referencia.nome);
    return l;
}

// Built on the first call, once even with several threads, and the same object afterwards. A
// builder may call the accessor of its reference here, but the chain must not loop: asking for a
// layout while it is still being built is undefined in C++.
const LayoutNotaDevolucao& LayoutDevolucaoDrelvan() {
    static const LayoutNotaDevolucao l = leiautesdevolucao::drelvan();
    return l;
}
// Building Meskor first builds Drelvan, if no one has asked for it yet.
const LayoutNotaDevolucao& LayoutDevolucaoMeskor() {
    static const LayoutNotaDevolucao l = leiautesdevolucao::meskor();
    return l;
}
// Three layouts are derived from this object, so it gets built for them even where the firm's own
// form is never printed.
const LayoutNotaDevolucao& LayoutDevolucaoDromesk() {
    static const LayoutNotaDevolucao l = leiautesdevolucao::dromesk();
    return l;
}
const LayoutNotaDevolucao& LayoutDevolucaoQuelmar() {
    static const LayoutNotaDevolucao l = leiautesdevolucao::quelmar();
    return l;
}
const LayoutNotaDevolucao& LayoutDevolucaoGantrelo() {
    static const LayoutNotaDevolucao l = leiautesdevolucao::gantrelo();
    return l;
}
// The longest chain together with Poltrava's: the first call may build Drelvan, Dromesk and
// Gantrelo before this one, and an error in any of their tables comes out here.
const LayoutNotaDevolucao& LayoutDevolucaoPelvorn() {
    static const LayoutNotaDevolucao l = leiautesdevolucao::pelvorn();
    return l;
}
const LayoutNotaDevolucao& LayoutDevolucaoDromeskContinuo() {
    static const LayoutNotaDevolucao l = leiautesdevolucao::dromeskContinuo();
    return l;
}
const LayoutNotaDevolucao& LayoutDevolucaoFostrel() {
    static const LayoutNotaDevolucao l = leiautesdevolucao::fostrel();
    return l;
}
const LayoutNotaDevolucao& LayoutDevolucaoNurvestaNorte() {
    static const LayoutNotaDevolucao l = leiautesdevolucao::nurvestaNorte();
    return l;
}
const LayoutNotaDevolucao& LayoutDevolucaoWeskal() {
    static const LayoutNotaDevolucao l = leiautesdevolucao::weskal();
    return l;
}
const LayoutNotaDevolucao& LayoutDevolucaoOstravel() {
    static const LayoutNotaDevolucao l = leiautesdevolucao::ostravel();
    return l;
}
// Depends on Fostrel, then Dromesk, then Drelvan. As they are reached through accessors, the order
// of the definitions above does not matter.
const LayoutNotaDevolucao& LayoutDevolucaoPoltrava() {
    static const LayoutNotaDevolucao l = leiautesdevolucao::poltrava();
    return l;
}

}  // namespace printing

// The stand-alone invoice layouts of the Dromesk plants and of Quelmar. Drelvan is the family's
// reference; Meskor and Quelmar are Drelvan with their differences. The Dromesk firm's own forms
// take their cells from its outgoing forms on the same stationery and differ where those do.
#include <algorithm>

#include "platform/rtl/Errors.h"
#include "printing/standalone/LayoutNotaAvulsa.h"

namespace printing {

namespace F = platform::print::Fonte;

namespace leiautesavulsa {

// These masks are built when the program loads, the layouts only when first asked for, so the
// order works out. A layout requested from another file's static initialiser could run before the
// masks are constructed.
const QString kMoedaAvulsa = QStringLiteral("###,###,##0.00");
const QString kUnitarioAvulsa = QStringLiteral("###,###,##0.0000");

// Translates the block id of a difference into the vector it changes. The pointer leads into `l`
// itself, so the edit lands in the layout being derived, and it must not outlive that layout.
// Blocks without an id here, such as the instalment slots or the service rows, cannot be reached
// by a difference and are assigned directly. Another id gives null, which DerivaAvulsa passes on
// as it is.
std::vector<Campo>* camposDe(LayoutNotaAvulsa& l, const QString& bloco) {
    if (bloco == QLatin1String("cabecalho")) return &l.cabecalho;
    if (bloco == QLatin1String("item")) return &l.linhaItem;
    if (bloco == QLatin1String("rodape")) return &l.rodape;
    if (bloco == QLatin1String("resumo")) return &l.resumo;
    if (bloco == QLatin1String("canhoto")) return &l.canhoto;
    if (bloco == QLatin1String("cabecalho_copia")) return &l.cabecalhoCopia;
    if (bloco == QLatin1String("copia")) return &l.copia;
    return nullptr;
}

// For fields of repeated rows: the line stays 0 because the engine's current line decides where
// the row goes. That is why differences for the "item" block give -1 as the line and change only
// the column.
Campo Corrente(const char* id, int coluna) { return C(QString::fromLatin1(id), 0, coluna).naLinhaCorrente(); }
// `coluna` is the print column, `coluna_` the name of the query column whose value is printed; the
// two are easily swapped when reading a call.
Campo N(const char* id, int linha, int coluna, const char* coluna_) {
    return C(QString::fromLatin1(id), linha, coluna).nota(QString::fromLatin1(coluna_));
}

// Leans on the struct's defaults for whatever it does not set: the body starts on 22 and holds 20
// lines, so it ends on 41, above the totals on 43. The delivery copy starts on 72 and, with at
// most 20 items, ends on 91 of the 96 lines. A changed default moves this form and those derived
// from it.
LayoutNotaAvulsa drelvan() {
    LayoutNotaAvulsa l;
    l.nome = QStringLiteral("DromeskDrelvan");
    l.cabecalho = {
        C("xx", 3, 87).fixo(QStringLiteral("XX")),
        C("numero", 3, 120).valor(QStringLiteral("numero_nota")).comFonte(F::comp12),
        N("natureza", 8, 5, "DESCRICAO_NATUREZA_OPERACAO").cortado(1, 40),
        C("cfop", 8, 48).valor(QStringLiteral("cfop")),
        N("cliente", 11, 5, "NOME_CLIENTE"),
        C("documento", 11, 92).valor(QStringLiteral("documento")),
        N("emissao", 11, 123, "DATA_EMISSAO"),
        N("endereco", 13, 5, "ENDERECO_CLIENTE"),
        N("bairro", 13, 81, "BAIRRO_CLIENTE"),
        N("cep", 13, 104, "CEP_CLIENTE"),
        N("saida", 13, 123, "DATA_SAIDA"),
        N("cidade", 15, 5, "CIDADE_CLIENTE"),
        N("fone", 15, 61, "FONE_CLIENTE"),
        N("uf", 15, 83, "UF_CLIENTE"),
        N("hora", 15, 123, "HORA_SAIDA"),
        C("inscricao", 15, 92).valor(QStringLiteral("inscricao")),
    };
    l.posicoes = {{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}, {19, 79, 104, 123}};
    l.linhaItem = {
        Corrente("codigo", 6).item(QStringLiteral("CODIGO_PRODUTO")).alinhado(Alinhamento::RetRec, 7),
        Corrente("quantidade", 68).item(QStringLiteral("QUANTIDADE")).mascarado(QStringLiteral("00#.###")).alinhado(Alinhamento::RetRec, 7),
        Corrente("cst", 78).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        Corrente("unidade", 82).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).cortado(1, 3),
        Corrente("peso", 91).item(QStringLiteral("PESO")).mascarado(QStringLiteral("#####.00")).alinhado(Alinhamento::RetRec, 6),
        Corrente("unitario", 104).item(QStringLiteral("VALOR_UNITARIO")).mascarado(kUnitarioAvulsa).alinhado(Alinhamento::RetRec, 12),
        Corrente("total", 122).item(QStringLiteral("VALOR_TOTAL")).mascarado(kMoedaAvulsa).alinhado(Alinhamento::RetRec, 10),
        Corrente("icms", 134).item(QStringLiteral("ICMS")).mascarado(QStringLiteral("#0.0")),
    };
    l.rodape = {
        N("base_icms", 43, 21, "BASE_ICMS").mascarado(kMoedaAvulsa),
        N("imposto_icms", 43, 46, "IMPOSTO_ICMS").mascarado(kMoedaAvulsa),
        N("base_st", 43, 75, "BASE_ICMS_SUBSTITUICAO").mascarado(kMoedaAvulsa),
        N("imposto_st", 43, 101, "IMPOSTO_ICMS_SUBSTITUICAO").mascarado(kMoedaAvulsa),
        N("total_produtos", 43, 126, "TOTAL_PRODUTOS").mascarado(kMoedaAvulsa),
        C("frete", 45, 21).valor(QStringLiteral("frete_caixa")).mascarado(kMoedaAvulsa),
        C("seguro", 45, 46).fixo(QStringLiteral("0,00")),
        N("despesas", 45, 75, "DESPESAS_ACESSORIAS").mascarado(kMoedaAvulsa),
        N("ipi", 45, 101, "VALOR_TOTAL_IPI").mascarado(kMoedaAvulsa),
        N("total", 45, 126, "VALOR_TOTAL").mascarado(kMoedaAvulsa),
        N("transportadora", 48, 5, "RAZAO_SOCIAL_TRANSPORTADORA"),
        N("tipo_frete", 48, 89, "TIPO_FRETE"),
        N("placa", 48, 92, "PLACA_VEICULO").comFonte(F::comp12),
        N("documento_transportadora", 48, 120, "CGC_TRANSPORTADORA"),
        N("endereco_transportadora", 50, 5, "ENDERECO_TRANSPORTADORA"),
        N("cidade_transportadora", 50, 74, "CIDADE_TRANSPORTADORA"),
        N("uf_transportadora", 50, 102, "UF_TRANSPORTADORA"),
        N("inscricao_transportadora", 50, 120, "INSCRICAO_ESTADUAL_TRANSP"),
        N("volumes", 52, 11, "QUANTIDADE_VOLUMES"),
        N("especie", 52, 32, "ESPECIE_VOLUMES"),
        N("peso_bruto", 52, 100, "PESO_BRUTO").mascarado(QStringLiteral("###.00")),
        N("peso_liquido", 52, 120, "PESO_LIQUIDO").mascarado(QStringLiteral("###.00")),
    };
    // The additional data keep the default 48 characters from column 5, so they end at 52 and can
    // share lines with the tax rows, which begin at column 54.
    l.produtores = ProdutoresDromesk();
    l.resumo = {
        Corrente("cfop", 54).daLinha(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).alinhado(Alinhamento::Direita, 7),
        Corrente("base", 63).daLinha(QStringLiteral("BASE_CALCULO")).mascarado(QStringLiteral("#,###,##0.00")).alinhado(Alinhamento::Direita, 12),
        Corrente("observacao", 76).daLinha(QStringLiteral("OBSERVACAO")).alinhado(Alinhamento::Esquerda, 22),
        Corrente("imposto", 95).daLinha(QStringLiteral("IMPOSTO_DEBITADO")).mascarado(QStringLiteral("#,###,##0.00")).alinhado(Alinhamento::Direita, 12),
        Corrente("aliquota", 111).daLinha(QStringLiteral("ALIQUOTA")).mascarado(QStringLiteral("##0.00")),
    };
    // Four columns on the default two lines, 62 and 63, give room for eight classifications;
    // further ones are dropped, since this form does not refuse the note.
    l.colunasClassificacao = {54, 70, 86, 102};
    l.canhoto = {
        N("emissao", 66, 20, "DATA_EMISSAO"),
        // The whole text within 52 characters.
        N("cliente", 66, 36, "NOME_CLIENTE").antes(QStringLiteral("Cliente: ")).cortado(1, 43),
        N("valor", 66, 90, "VALOR_TOTAL").mascarado(kMoedaAvulsa).antes(QStringLiteral("Valor Total: ")),
        C("numero", 66, 118).valor(QStringLiteral("numero_nota")).comFonte(F::comp12),
    };
    l.cabecalhoCopia = {
        N("cliente", 70, 11, "NOME_CLIENTE").cortado(1, 52),
        C("numero", 70, 75).valor(QStringLiteral("numero_nota")),
        N("emissao", 70, 114, "DATA_EMISSAO"),
    };
    // One line per item, unlike the body, where a description may take several: the description is
    // joined into one line and cut to 50, filling columns 17 to 66.
    l.copia = {
        Corrente("codigo", 9).item(QStringLiteral("CODIGO_PRODUTO")).alinhado(Alinhamento::RetRec, 7),
        Corrente("descricao", 17).valor(QStringLiteral("descricao_uma_linha")).cortado(1, 50),
        Corrente("peso", 101).item(QStringLiteral("PESO")).mascarado(QStringLiteral("#####.00")).alinhado(Alinhamento::RetRec, 6),
        Corrente("unitario", 108).item(QStringLiteral("VALOR_UNITARIO")).mascarado(kUnitarioAvulsa).alinhado(Alinhamento::RetRec, 12),
        Corrente("total", 122).item(QStringLiteral("VALOR_TOTAL")).mascarado(kMoedaAvulsa).alinhado(Alinhamento::RetRec, 10),
    };
    return l;
}

// A coordinate of -1 leaves that part of the cell as the reference has it, so a stub field can
// change line and keep its column.
Diferenca Pos(const char* bloco, const char* id, int linha, int coluna) { return Posicao(bloco, id, linha, coluna); }



// Drops every field with this id. Unlike a difference, an id that matches nothing passes silently,
// so a misspelt id leaves the field on the form.
void retira(std::vector<Campo>& campos, const char* id) {
    campos.erase(std::remove_if(campos.begin(), campos.end(), [&](const Campo& c) { return c.id == QLatin1String(id); }),
                 campos.end());
}

// Built in two derivations with a loop between them, because the tax figures are moved by line
// number and the carrier fields by id. Whatever is not named here, such as the query and the item
// fields' masks, comes from the reference.
LayoutNotaAvulsa meskor(const LayoutNotaAvulsa& referencia) {
    LayoutNotaAvulsa l = DerivaAvulsa(referencia, QStringLiteral("DromeskMeskor"),
                                      {
                                          Pos("cabecalho", "xx", 2, 85),     Pos("cabecalho", "numero", 2, 120),
                                          Pos("cabecalho", "natureza", 7, 5), Pos("cabecalho", "cfop", 7, 47),
                                          Pos("cabecalho", "cliente", 10, 5), Pos("cabecalho", "documento", 11, 88),
                                          Pos("cabecalho", "endereco", 12, 5), Pos("cabecalho", "cep", 13, 103),
                                          Pos("cabecalho", "cidade", 14, 5),  Pos("cabecalho", "uf", 15, 81),
                                          Pos("item", "quantidade", -1, 72),  Pos("item", "cst", -1, 83),
                                          Pos("item", "unidade", -1, 87),     Pos("item", "unitario", -1, 100),
                                          Pos("item", "total", -1, 118),      Pos("item", "icms", -1, 133),
                                      });
    // 43 becomes 39 and 45 becomes 41, which keeps the two tax rows two lines apart. Fields are
    // picked by line alone, so at this point nothing else in the block may stand on 43 or 45.
    for (Campo& c : l.rodape) {
        // The tax block two and four lines up, the carrier block as its form has it.
        if (c.linha == 43) c.linha = 39;
        else if (c.linha == 45) c.linha = 41;
    }
    l = DerivaAvulsa(l, l.nome,
                     {
                         Pos("rodape", "transportadora", 44, 5), Pos("rodape", "tipo_frete", 45, 89),
                         Pos("rodape", "placa", 45, 91), Pos("rodape", "documento_transportadora", 45, 120),
                         Pos("rodape", "endereco_transportadora", 46, 5), Pos("rodape", "cidade_transportadora", 47, 74),
                         Pos("rodape", "uf_transportadora", 47, 102), Pos("rodape", "inscricao_transportadora", 47, 120),
                         Pos("rodape", "volumes", 48, 11), Pos("rodape", "especie", 48, 32),
                         Pos("rodape", "peso_bruto", 49, 100), Pos("rodape", "peso_liquido", 49, 120),
                         Pos("canhoto", "emissao", 64, -1), Pos("canhoto", "cliente", 64, -1),
                         Pos("canhoto", "valor", 64, -1), Pos("canhoto", "numero", 64, -1),
                     });
    l.posicoes.resize(4);
    l.primeiraLinha = 21;
    l.linhaProdutor = 51;
    l.linhaResumo = 51;
    l.linhaClassificacoes = 59;
    // The reference prints a delivery copy, so its start line, header and item fields are all
    // switched off; the layouts that start from a blank struct only need the line set to 0.
    l.linhaCopia = 0;
    l.cabecalhoCopia.clear();
    l.copia.clear();
    // Written as an SQL comment, so it marks the statements without changing what they do. The
    // closing is marked too, as `etiquetaSoConsultas` stays false.
    l.etiqueta = QStringLiteral("/*PRG#7919*/");
    return l;
}

// The widest departure from Drelvan: another page, query, item line and instalment mode. The
// differences can only move fields, change a mask or put a fixed text in their place; fields added
// or removed and changed widths are handled after them.
LayoutNotaAvulsa quelmar(const LayoutNotaAvulsa& referencia) {
    LayoutNotaAvulsa l = DerivaAvulsa(
        referencia, QStringLiteral("Quelmar"),
        {
            Pos("cabecalho", "xx", 4, 96), Pos("cabecalho", "numero", 4, 128), Pos("cabecalho", "natureza", 9, 1),
            Pos("cabecalho", "cfop", 9, 52), Pos("cabecalho", "cliente", 12, 1), Pos("cabecalho", "documento", 12, 96),
            Pos("cabecalho", "emissao", 12, 138), Pos("cabecalho", "endereco", 14, 1), Pos("cabecalho", "bairro", 14, 83),
            Pos("cabecalho", "cep", 14, 111), Pos("cabecalho", "saida", 14, 138), Pos("cabecalho", "cidade", 16, 1),
            Pos("cabecalho", "fone", 16, 68), Pos("cabecalho", "uf", 16, 89), Pos("cabecalho", "inscricao", 16, 96),
            Pos("item", "codigo", -1, 1), Pos("item", "cst", -1, 84), Pos("item", "unidade", -1, 93),
            Pos("item", "peso", -1, 97), Pos("item", "unitario", -1, 108), Pos("item", "total", -1, 127),
            Pos("item", "icms", -1, 145),
            Pos("rodape", "base_icms", 41, 19), Pos("rodape", "imposto_icms", 41, 50), Pos("rodape", "base_st", 41, 85),
            TextoFixo("rodape", "base_st", "0,00"), Pos("rodape", "imposto_st", 41, 115), TextoFixo("rodape", "imposto_st", "0,00"),
            Pos("rodape", "total_produtos", 41, 140), Pos("rodape", "frete", 43, 19), Pos("rodape", "seguro", 43, 50),
            Pos("rodape", "despesas", 43, 85), Pos("rodape", "ipi", 43, 115), Pos("rodape", "total", 43, 140),
            Pos("rodape", "transportadora", 46, 2), Pos("rodape", "tipo_frete", 46, 73), Pos("rodape", "placa", 46, 79),
            Pos("rodape", "documento_transportadora", 46, 105), Pos("rodape", "endereco_transportadora", 48, 2),
            Pos("rodape", "cidade_transportadora", 48, 70), Pos("rodape", "uf_transportadora", 48, 97),
            Pos("rodape", "inscricao_transportadora", 48, 105), Pos("rodape", "volumes", 50, 11),
            Pos("rodape", "especie", 50, 20), Pos("rodape", "peso_bruto", 50, 105), OutraMascara("rodape", "peso_bruto", "###.000"),
            Pos("rodape", "peso_liquido", 50, 138), OutraMascara("rodape", "peso_liquido", "###.000"),
        });
    // 66 lines at six an inch make an 11-inch sheet, so the line count and the spacing have to
    // change together.
    l.linhas = 66;
    l.colunas = 160;
    l.lpp = platform::print::LinhasPorPolegada::Seis;
    l.defineGerenciador = true;
    l.gerenciador = true;
    // This query brings neither the time nor the substitution figures. That is why the "hora"
    // field is removed below and the two substitution cells were given the fixed text "0,00": a
    // field left reading one of those columns would ask for something the query does not return.
    l.consulta = ConsultaAvulsa::SemHoraSemSubstituicao;
    l.unidadeDoProduto = false;
    // Removal comes after the derivation because a difference that names a field no longer there
    // raises.
    retira(l.cabecalho, "hora");
    retira(l.linhaItem, "quantidade");
    // Positions do not carry widths, so those are narrowed by hand: the code takes columns 1 to 5,
    // and the unit value 108 to 117, clear of the total at 127.
    for (Campo& c : l.linhaItem)
        if (c.id == QLatin1String("codigo")) c.largura = 5;
        else if (c.id == QLatin1String("unitario")) c.largura = 10;
    // Fits the gap between the description, which ends at 74, and the tax situation at 84: four
    // characters from 76 end at 79.
    l.linhaItem.push_back(Corrente("classificacao", 76).item(QStringLiteral("CODIGO_CLASSIFICACAO")).cortado(1, 4));
    l.parcelas = ParcelasAvulsa::Fluindo;
    l.linhaParcelas = 18;
    l.limiteColunaParcelas = 146;
    l.ultimaLinhaParcelas = 21;
    // The description as stored, within its column.
    l.colunaDescricao = 9;
    // With one piece of 66 characters from column 9 the text ends at 74; what is longer is not
    // printed, and the item keeps to a single line.
    l.descricaoComoGravada = true;
    l.pedacoDescricao = 66;
    l.pedacosDescricao = 1;
    l.colunaObservacao = 9;
    l.pedacoCorpo = 150;
    l.pedacoGrupo = 143;
    l.colunaGrupoSeguinte = 9;
    l.colunaCif = 11;
    // Set one below the capacity of 13: with 11 lines counted a blank line makes 12 and still
    // fits, with 12 counted none is added.
    l.linhaEmBrancoAbaixoDe = 12;
    l.capacidade = 13;
    l.linhaProdutor = 0;
    l.linhaResumo = 0;
    l.linhaClassificacoes = 0;
    l.canhoto.clear();
    l.linhaCopia = 0;
    l.cabecalhoCopia.clear();
    l.copia.clear();
    return l;
}

// The cell of a field of an outgoing form printed on the same stationery.
Campo naCelula(const LayoutNotaSaida& saida, const char* bloco, const char* id, Campo c) {
    // Takes over only the position: source, mask, font and width stay those of `c`, so the line
    // and column a caller gave it are overwritten. The first block and the first field with the
    // ids win.
    for (const Bloco& b : saida.blocos)
        if (b.id == QLatin1String(bloco))
            for (const Campo& x : b.campos)
                if (x.id == QLatin1String(id)) return c.em(x.linha, x.coluna);
    throw rtl::Exception(QStringLiteral("O leiaute %1 não tem o campo %2 no bloco %3.").arg(saida.nome, QLatin1String(id), QLatin1String(bloco)));
}

// The header of the firm's forms, at the outgoing form's cells (the stub number where it has one).
std::vector<Campo> cabecalhoDromesk(const LayoutNotaSaida& s, bool numeroNoCanhoto) {
    // In each pair the first id is the outgoing form's, the second the one this layout uses:
    // "marca_saida" gives the cell for "xx", "cnpj_cpf" for "documento". Later differences must
    // use the second. The 0, 0 positions are placeholders that naCelula replaces. The time field
    // needs a query that brings HORA_SAIDA.
    auto H = [&](const char* id, Campo c) { return naCelula(s, "cabecalho", id, c); };
    std::vector<Campo> r = {
        H("marca_saida", C("xx", 0, 0).fixo(QStringLiteral("XX"))),
        H("numero", C("numero", 0, 0).valor(QStringLiteral("numero_nota")).comFonte(F::comp12)),
        H("natureza", N("natureza", 0, 0, "DESCRICAO_NATUREZA_OPERACAO").cortado(1, 40)),
        H("cfop", C("cfop", 0, 0).valor(QStringLiteral("cfop"))),
        H("nome", N("cliente", 0, 0, "NOME_CLIENTE")),
        H("cnpj_cpf", C("documento", 0, 0).valor(QStringLiteral("documento"))),
        H("data_emissao", N("emissao", 0, 0, "DATA_EMISSAO")),
        H("endereco", N("endereco", 0, 0, "ENDERECO_CLIENTE")),
        H("bairro", N("bairro", 0, 0, "BAIRRO_CLIENTE")),
        H("cep", N("cep", 0, 0, "CEP_CLIENTE")),
        H("data_saida", N("saida", 0, 0, "DATA_SAIDA")),
        H("cidade", N("cidade", 0, 0, "CIDADE_CLIENTE")),
        H("fone", N("fone", 0, 0, "FONE_CLIENTE")),
        H("uf", N("uf", 0, 0, "UF_CLIENTE")),
        H("inscricao", C("inscricao", 0, 0).valor(QStringLiteral("inscricao"))),
        H("hora_saida", N("hora", 0, 0, "HORA_SAIDA")),
    };
    // The stub's number is kept among the header fields, under an id of its own. On the carried
    // forms the header goes on every sheet, so this number does too, unlike the customer and value
    // of the stub block.
    if (numeroNoCanhoto) r.push_back(H("numero_pe", C("numero_canhoto", 0, 0).valor(QStringLiteral("numero_nota")).comFonte(F::comp12)));
    return r;
}

// Totals, carrier and volumes at the outgoing form's cells; the weights right-aligned in
// `larguraPeso` (0: as formatted).
std::vector<Campo> rodapeDromesk(const LayoutNotaSaida& s, int larguraPeso) {
    auto R = [&](const char* id, Campo c) { return naCelula(s, "rodape", id, c); };
    // Both weights share this, so they cannot end up with different masks or widths. The width is
    // set on `c` before it gets its cell, and 0 leaves the text as the mask produced it.
    auto peso = [&](const char* id, const char* coluna) {
        Campo c = N(id, 0, 0, coluna).mascarado(QStringLiteral("###.00"));
        if (larguraPeso > 0) c.alinhado(Alinhamento::Direita, larguraPeso);
        return R(id, c);
    };
    // The ids differ here as well: "icms" supplies the cell of "imposto_icms", "valor_total" that
    // of "total". The substitution figures are read from the note, so a form using this block
    // needs the query that has them.
    return {
        R("base_icms", N("base_icms", 0, 0, "BASE_ICMS").mascarado(kMoedaAvulsa)),
        R("icms", N("imposto_icms", 0, 0, "IMPOSTO_ICMS").mascarado(kMoedaAvulsa)),
        R("base_st", N("base_st", 0, 0, "BASE_ICMS_SUBSTITUICAO").mascarado(kMoedaAvulsa)),
        R("icms_st", N("imposto_st", 0, 0, "IMPOSTO_ICMS_SUBSTITUICAO").mascarado(kMoedaAvulsa)),
        R("total_produtos", N("total_produtos", 0, 0, "TOTAL_PRODUTOS").mascarado(kMoedaAvulsa)),
        R("frete", C("frete", 0, 0).valor(QStringLiteral("frete_caixa")).mascarado(kMoedaAvulsa)),
        R("seguro", C("seguro", 0, 0).fixo(QStringLiteral("0,00"))),
        R("despesas", N("despesas", 0, 0, "DESPESAS_ACESSORIAS").mascarado(kMoedaAvulsa)),
        R("ipi", N("ipi", 0, 0, "VALOR_TOTAL_IPI").mascarado(kMoedaAvulsa)),
        R("valor_total", N("total", 0, 0, "VALOR_TOTAL").mascarado(kMoedaAvulsa)),
        R("transportadora", N("transportadora", 0, 0, "RAZAO_SOCIAL_TRANSPORTADORA")),
        R("tipo_frete", N("tipo_frete", 0, 0, "TIPO_FRETE")),
        R("placa", N("placa", 0, 0, "PLACA_VEICULO").comFonte(F::comp12)),
        R("cnpj_transportadora", N("documento_transportadora", 0, 0, "CGC_TRANSPORTADORA")),
        R("endereco_transportadora", N("endereco_transportadora", 0, 0, "ENDERECO_TRANSPORTADORA")),
        R("cidade_transportadora", N("cidade_transportadora", 0, 0, "CIDADE_TRANSPORTADORA")),
        R("uf_transportadora", N("uf_transportadora", 0, 0, "UF_TRANSPORTADORA")),
        R("inscricao_transportadora", N("inscricao_transportadora", 0, 0, "INSCRICAO_ESTADUAL_TRANSP")),
        R("volumes", N("volumes", 0, 0, "QUANTIDADE_VOLUMES")),
        R("especie", N("especie", 0, 0, "ESPECIE_VOLUMES")),
        peso("peso_bruto", "PESO_BRUTO"),
        peso("peso_liquido", "PESO_LIQUIDO"),
    };
}

// The stub: "Cliente: " and the customer (the whole within 60 characters), "Valor Total: ".
std::vector<Campo> canhotoDromesk(const LayoutNotaSaida& s) {
    // "Cliente: " takes 9 characters and the name is cut to 51, which makes the 60.
    return {
        naCelula(s, "canhoto", "cliente_canhoto", N("cliente", 0, 0, "NOME_CLIENTE").antes(QStringLiteral("Cliente: ")).cortado(1, 51)),
        naCelula(s, "canhoto", "valor_canhoto", N("valor", 0, 0, "VALOR_TOTAL").mascarado(kMoedaAvulsa).antes(QStringLiteral("Valor Total: "))),
    };
}

// The tax rows as the outgoing form prints them, a row a line below its line.
void resumoDaSaida(LayoutNotaAvulsa& l, const LayoutNotaSaida& s) {
    // Replaces the rows' fields as a whole, so a form derived from another loses that one's
    // adjustments: the CFOP width set on Continuo does not survive this call in Fostrel or
    // Poltrava.
    for (const Bloco& b : s.blocos)
        if (b.id == QLatin1String("resumo_icms")) {
            l.linhaResumo = b.linha;
            l.resumo = b.campos;
            return;
        }
    // Refuses to go on with the default line and no fields when the outgoing form has no such
    // block.
    throw rtl::Exception(QStringLiteral("O leiaute %1 não tem o bloco resumo_icms.").arg(s.nome));
}

// The item line: code, quantity, classification, tax situation, unit, weight, unit value, total,
// ICMS and IPI rates (IPI 0: none), the numbers right-aligned in `alinhamento`.
struct ColunasItem {
    // Filled by position from a bare list of numbers, so the order of the members is part of every
    // call: in {1, 7, 60, 7, 70, 4, ...} the code stands at 1 in 7 characters, the quantity at 60
    // in 7, the classification at 70 cut to 4. Inserting a member in the middle shifts the rest
    // without a compile error.
    int codigo, larguraCodigo, quantidade, larguraQuantidade, classificacao, corteClassificacao, cst, unidade, peso, larguraPeso,
        unitario, total, icms, ipi;
    // Used for the quantity, weight, unit value and total; the code is set with RetRec whatever
    // stands here.
    Alinhamento alinhamento;
};
// Unit value and total have a fixed width of 10, so the columns passed in must leave at least that
// much before the next field.
std::vector<Campo> itemDromesk(const ColunasItem& k) {
    std::vector<Campo> r = {
        Corrente("codigo", k.codigo).item(QStringLiteral("CODIGO_PRODUTO")).alinhado(Alinhamento::RetRec, k.larguraCodigo),
        Corrente("quantidade", k.quantidade).item(QStringLiteral("QUANTIDADE")).mascarado(QStringLiteral("00#.###"))
            .alinhado(k.alinhamento, k.larguraQuantidade),
        Corrente("classificacao", k.classificacao).item(QStringLiteral("CODIGO_CLASSIFICACAO")).cortado(1, k.corteClassificacao),
        Corrente("cst", k.cst).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        Corrente("unidade", k.unidade).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).cortado(1, 3),
        Corrente("peso", k.peso).item(QStringLiteral("PESO")).mascarado(QStringLiteral("#####.00")).alinhado(k.alinhamento, k.larguraPeso),
        Corrente("unitario", k.unitario).item(QStringLiteral("VALOR_UNITARIO")).mascarado(kUnitarioAvulsa).alinhado(k.alinhamento, 10),
        Corrente("total", k.total).item(QStringLiteral("VALOR_TOTAL")).mascarado(kMoedaAvulsa).alinhado(k.alinhamento, 10),
        Corrente("icms", k.icms).item(QStringLiteral("ICMS")).mascarado(QStringLiteral("#0.0")),
    };
    // With 0 the field is not created at all, instead of being printed at column 0.
    if (k.ipi > 0) r.push_back(Corrente("ipi", k.ipi).item(QStringLiteral("IPI")).mascarado(QStringLiteral("#0.0")));
    return r;
}

// The asterisk boxes of a sheet that continues: the totals on `totais` and two lines below, the
// carrier on `transportadora` and two below, the volumes on `volumes` at these columns.
std::vector<Campo> asteriscosDromesk(int totais, int transportadora, int volumes, const int (&colunasVolumes)[4]) {
    std::vector<Campo> r;
    for (const auto& linha : {Asteriscos(totais, {{19, 8}, {50, 8}, {85, 8}, {115, 8}, {145, 8}}),
                              Asteriscos(totais + 2, {{19, 8}, {50, 8}, {85, 8}, {115, 8}, {145, 8}}),
                              Asteriscos(transportadora, {{3, 8}, {99, 1}, {107, 8}, {133, 8}}),
                              Asteriscos(transportadora + 2, {{3, 8}, {96, 8}, {126, 2}, {133, 8}}),
                              Asteriscos(volumes, {{colunasVolumes[0], 8}, {colunasVolumes[1], 8}, {colunasVolumes[2], 8},
                                                   {colunasVolumes[3], 8}})})
        r.insert(r.end(), linha.begin(), linha.end());
    return r;
}

// What the firm's forms share: the query, the plants' forms, the producer line.
LayoutNotaAvulsa baseDromesk(const char* nome, int linhas, int colunas) {
    // The query stays at its default, the complete one, which the shared header and totals need
    // for the time and the substitution figures.
    LayoutNotaAvulsa l;
    l.nome = QString::fromLatin1(nome);
    l.linhas = linhas;
    l.colunas = colunas;
    // Stores functions, not layouts: the plants' forms are built when one is called for, not while
    // this one is. Fostrel and Poltrava get the list by copying Continuo.
    l.despacho = {{4, &LayoutAvulsaDrelvan}, {5, &LayoutAvulsaMeskor}};
    // In this mode the number of instalments is bounded by `maximoParcelas`, whose default is 0,
    // so each form built on this base has to set it or inherit it.
    l.parcelas = ParcelasAvulsa::Linhas;
    l.produtores = ProdutoresDromesk();
    // Notes of company 15 print no producer line on these forms, even if the list above has an
    // entry for it.
    l.semProdutor = {15};
    l.pedacoProdutor = 1000;  // one line, whole
    l.pedacosProdutor = 1;
    l.pedacoAdicionais = 70;
    l.pedacosAdicionais = 2;
    l.linhaCopia = 0;
    return l;
}

LayoutNotaAvulsa dromesk() {
    LayoutNotaAvulsa l = baseDromesk("Dromesk", 86, 160);
    const LayoutNotaSaida& s = LayoutDromesk();
    // The header must be filled before the derivation that follows, which looks for "cfop" in it
    // and raises on an empty block.
    l.cabecalho = cabecalhoDromesk(s, false);
    // The outgoing form has the CFOP a column to the left.
    l = DerivaAvulsa(l, l.nome, {Pos("cabecalho", "cfop", -1, 52)});
    // At most three lines of 80 characters, on 25 to 27 and columns 14 to 93, which leaves the
    // instalments free from 101.
    l.linhaExtenso = 25;
    l.colunaExtenso = 14;
    l.pedacosExtenso = 3;
    // The instalments move with the text: with two lines of words the first stands on 26 and five
    // end on 30; with three they run from 27 to 31, still above the body on 33. Without words they
    // start on 25.
    l.parcelasAposExtenso = true;
    l.colunasParcela = {0, 101, 123, 145};
    l.maximoParcelas = 5;
    l.primeiraLinha = 33;
    l.linhaItem = itemDromesk({1, 7, 60, 7, 70, 4, 76, 84, 97, 6, 113, 135, 149, 155, Alinhamento::RetRec});
    l.colunaDescricao = 11;
    l.pedacoDescricao = 50;
    l.pedacosDescricao = 4;
    // From column 11 the 150 characters of a body text piece end at 160, the last column of the
    // page, so neither number can grow alone.
    l.colunaObservacao = l.colunaCorpo = l.colunaGrupoSeguinte = 11;
    l.pedacoCorpo = 150;
    l.pedacosCorpo = 2;
    l.pedacoGrupo = 143;
    l.pedacosGrupo = 3;
    l.colunaCif = 11;
    l.rodape = rodapeDromesk(s, 0);
    l.linhaProdutor = 71;
    l.colunaProdutor = 2;
    // The start depends on the number of tax rows, so the two observation lines may stand beside
    // the classifications: 70 characters from column 2 end at 71, and those begin at 84.
    l.inicioAdicionais = InicioAdicionais::AposResumo;
    l.colunaAdicionais = 2;
    // Tax rows on 72 to 76, above the classifications.
    resumoDaSaida(l, s);
    // A sixth tax row would land on 77, the first classification line; a note with more than five
    // is refused before its sheet.
    l.linhasResumo = 5;
    l.linhaClassificacoes = 77;
    l.colunasClassificacao = {84, 100, 116, 132};
    l.canhoto = canhotoDromesk(s);
    return l;
}

// Reference for Fostrel and Poltrava: they copy the finished layout, so a setting changed here
// reaches them unless they set it themselves.
LayoutNotaAvulsa continuo() {
    LayoutNotaAvulsa l = baseDromesk("DromeskContinuo", 88, 165);
    const LayoutNotaSaida& s = LayoutDromeskContinuo();
    l.defineGerenciador = true;
    l.gerenciador = true;
    l.etiqueta = QStringLiteral("/*PRG#7962*/");
    // Header, totals and stub are built first because the differences below address their fields,
    // "numero_canhoto" included, which exists only with true here.
    l.cabecalho = cabecalhoDromesk(s, true);
    l.rodape = rodapeDromesk(s, 10);
    l.canhoto = canhotoDromesk(s);
    // Where this form differs from the outgoing one.
    l = DerivaAvulsa(l, l.nome,
                     {Pos("cabecalho", "xx", -1, 103), Pos("cabecalho", "numero", -1, 149), Pos("cabecalho", "numero_canhoto", -1, 149),
                      Pos("cabecalho", "fone", -1, 66), Pos("cabecalho", "uf", -1, 95), Pos("rodape", "uf_transportadora", -1, 127),
                      Pos("rodape", "inscricao_transportadora", -1, 130)});
    // The words start a line above the instalments and may run beside them: pieces of 80 from
    // column 17 end at 96, and the instalment numbers start at 107.
    l.linhaExtenso = 20;
    l.colunaExtenso = 17;
    l.linhaParcelas = 21;
    l.maximoParcelas = 4;
    l.colunasParcela = {0, 107, 130, 149};
    l.continua = true;
    // 25 lines from 28 end on 52, above the boxes that begin on 57.
    l.paginas.primeiraLinha = 28;
    l.paginas.capacidade = 25;
    l.paginas.mascaras = asteriscosDromesk(57, 63, 67, {5, 23, 128, 151});
    // The code fills 2 to 9, the description 14 to 58 and the quantity starts at 61, so the three
    // stay apart on one line.
    l.linhaItem = itemDromesk({2, 8, 61, 8, 71, 5, 79, 89, 100, 10, 120, 140, 153, 157, Alinhamento::Direita});
    l.colunaDescricao = 14;
    l.pedacoDescricao = 45;
    // 0 prints the description in full. With carried pages a long text moves on to another sheet,
    // where the one-page form has to limit the pieces; the body and group texts below are freed in
    // the same way.
    l.pedacosDescricao = 0;
    l.colunaCorpo = 7;
    l.pedacoCorpo = 150;
    l.pedacosCorpo = 0;
    l.colunaObservacao = l.colunaGrupoSeguinte = 14;
    l.pedacoGrupo = 145;
    l.pedacosGrupo = 0;
    l.linhaEmBrancoAbaixoDe = 0;
    l.colunaCif = 11;
    l.linhaProdutor = 71;
    l.colunaProdutor = 3;
    l.inicioAdicionais = InicioAdicionais::Fixa;
    l.linhaAdicionais = 72;
    l.colunaAdicionais = 3;
    // Tax rows on 72 to 75; the classifications four a line on 76 to 84, above the stub.
    resumoDaSaida(l, s);
    // The CFOP right-aligned in 6: in 7 its last digit would fall under the base.
    for (Campo& c : l.resumo)
        if (c.id == QLatin1String("cfop")) c.largura = 6;
    l.linhasResumo = 4;
    l.linhaClassificacoes = 76;
    // Nine lines of four columns hold 36 classifications. With the refusal set below, a note with
    // a 37th is turned away before its sheet instead of losing it.
    l.linhasClassificacoes = 9;
    l.recusaClassificacoes = true;
    l.colunasClassificacao = {88, 104, 120, 136};
    return l;
}

// Starts from the finished Continuo and replaces the blocks the other stationery places
// differently. Carried pages, statement tag, producers and the limit of four instalments stay as
// copied.
LayoutNotaAvulsa fostrel(const LayoutNotaAvulsa& referencia) {
    LayoutNotaAvulsa l = referencia;
    l.nome = QStringLiteral("DromeskFostrel");
    const LayoutNotaSaida& s = LayoutFostrel();
    // Header, totals, carrier and stub all as the outgoing Fostrel form has them.
    l.cabecalho = cabecalhoDromesk(s, true);
    // Only the font of the nature of operation differs from the shared header. The loop has to run
    // after the header is rebuilt, which would discard the change.
    for (Campo& c : l.cabecalho)
        if (c.id == QLatin1String("natureza")) c.comFonte(F::comp20);
    l.rodape = rodapeDromesk(s, 10);
    l.canhoto = canhotoDromesk(s);
    // Switches off the amount in words inherited from Continuo; the four instalments then stand on
    // 22 to 25, above the body on 28.
    l.linhaExtenso = 0;
    l.linhaParcelas = 22;
    l.colunasParcela = {0, 22, 34, 63};
    // One line fewer than Continuo from the same first line: 28 to 51.
    l.paginas.capacidade = 24;
    // Taken from the outgoing form along with the totals and carrier cells, so boxes and cells
    // keep matching when that form changes.
    l.paginas.mascaras = s.transporte.peDeFolha;
    // The weight at the outgoing form's cell: from 79 its last digit would fall under the unit value.
    l.linhaItem = itemDromesk({1, 8, 53, 8, 64, 5, 70, 75, 78, 10, 88, 110, 132, 136, Alinhamento::Direita});
    l.colunaDescricao = 10;
    l.colunaObservacao = l.colunaGrupoSeguinte = 10;
    l.linhaCif = false;
    l.linhaProdutor = 68;
    l.linhaAdicionais = 70;
    // Tax rows on 71 and 72 (the first over the second additional piece, as the form has it);
    // the classifications one a line on 73 to 83.
    resumoDaSaida(l, s);
    l.linhasResumo = 2;
    // One column on eleven lines holds eleven classifications; the refusal is inherited from
    // Continuo, so a note with twelve is not printed.
    l.linhaClassificacoes = 73;
    l.linhasClassificacoes = 11;
    l.colunasClassificacao = {3};
    return l;
}

// Also starts from Continuo, but keeps its item line and takes header, totals and stub from its
// own outgoing form. Continuo's position differences went with the replaced blocks, which is why
// similar ones are applied again.
LayoutNotaAvulsa poltrava(const LayoutNotaAvulsa& referencia) {
    LayoutNotaAvulsa l = referencia;
    l.nome = QStringLiteral("DromeskPoltrava");
    const LayoutNotaSaida& s = LayoutPoltrava();
    l.cabecalho = cabecalhoDromesk(s, true);
    l.rodape = rodapeDromesk(s, 10);
    l.canhoto = canhotoDromesk(s);
    // After the three blocks are rebuilt, since rebuilding them would bring back the outgoing
    // form's cells.
    l = DerivaAvulsa(l, l.nome,
                     {Pos("cabecalho", "numero", -1, 147), Pos("cabecalho", "numero_canhoto", -1, 147), Pos("cabecalho", "fone", -1, 66),
                      Pos("cabecalho", "uf", -1, 95), Pos("rodape", "uf_transportadora", -1, 127),
                      Pos("rodape", "inscricao_transportadora", -1, 130)});
    // A number besides the one in the header: it belongs to the stub block and so comes on the
    // last sheet only.
    l.canhoto.push_back(C("numero", 69, 108).valor(QStringLiteral("numero_nota")));
    l.linhaExtenso = 19;
    l.linhaParcelas = 19;
    // Six instalments from 19 end on 24, above the body on 27.
    l.maximoParcelas = 6;
    // With the inherited capacity of 25 the body ends on 51, directly above the first row of boxes
    // on 52; raising either number needs the other lowered.
    l.paginas.primeiraLinha = 27;
    l.paginas.mascaras = asteriscosDromesk(52, 58, 62, {11, 23, 125, 149});
    // Continuo's item line comes with an IPI rate, which this form leaves out.
    retira(l.linhaItem, "ipi");
    // Added to the copied list, so the other companies keep their lines. It is a default that the
    // setting ImpressaoNotaAvulsa/DromeskPoltrava/Produtor9 can replace.
    l.produtores.push_back({9, QStringLiteral("TAMSORIL. IND. COM. ALIM. LTDA.")});
    l.linhaProdutor = 64;
    l.linhaAdicionais = 66;
    // Tax rows on 69 and 70; the classifications one a line on 71 to 83.
    resumoDaSaida(l, s);
    l.linhasResumo = 2;
    // Thirteen lines of one column; under the inherited refusal a fourteenth classification stops
    // the note before its sheet.
    l.linhaClassificacoes = 71;
    l.linhasClassificacoes = 13;
    l.colunasClassificacao = {3};
    return l;
}

// Derived from no other layout: what is not set here has the struct's default, so the notes are
// printed under their stored number and none is dispatched to another form.
LayoutNotaAvulsa palvintCP() {
    LayoutNotaAvulsa l;
    l.nome = QStringLiteral("PalvintCP");
    l.linhas = 66;
    l.colunas = 166;
    l.lpp = platform::print::LinhasPorPolegada::Seis;
    l.setup = false;
    l.dialogoImpressao = true;
    // This query has no time and no substitution figures, so the header below has no such field;
    // one added later would need another query.
    l.consulta = ConsultaAvulsa::SemHoraSemSubstituicao;
    l.unidadeDoProduto = false;
    l.cabecalho = {
        C("numero", 4, 144).valor(QStringLiteral("numero_nota")).comFonte(F::comp12),
        C("xx", 8, 102).fixo(QStringLiteral("XX")).comFonte(F::comp12),
        N("natureza", 14, 2, "DESCRICAO_NATUREZA_OPERACAO").cortado(1, 40),
        C("cfop", 14, 49).valor(QStringLiteral("cfop")),
        N("cliente", 17, 2, "NOME_CLIENTE"),
        C("documento", 17, 104).valor(QStringLiteral("documento")),
        N("emissao", 17, 148, "DATA_EMISSAO"),
        N("endereco", 19, 4, "ENDERECO_CLIENTE"),
        N("bairro", 19, 79, "BAIRRO_CLIENTE"),
        N("cep", 19, 124, "CEP_CLIENTE"),
        N("saida", 19, 148, "DATA_SAIDA"),
        N("cidade", 21, 4, "CIDADE_CLIENTE"),
        N("fone", 21, 66, "FONE_CLIENTE"),
        N("uf", 21, 95, "UF_CLIENTE"),
        C("inscricao", 21, 106).valor(QStringLiteral("inscricao")),
    };
    // The instalment mode stays at fixed slots and the list is empty, so no title is printed.
    // Notes with titles are still accepted, as the refusal of surplus ones is off.
    l.posicoes.clear();  // no titles
    l.linhaItem = {
        Corrente("codigo", 2).item(QStringLiteral("CODIGO_PRODUTO")).alinhado(Alinhamento::RetRec, 7),
        Corrente("peso", 72).item(QStringLiteral("PESO")).mascarado(QStringLiteral("#####.00")).alinhado(Alinhamento::RetRec, 6),
        Corrente("classificacao", 83).item(QStringLiteral("CODIGO_CLASSIFICACAO")).cortado(1, 4),
        Corrente("cst", 88).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")),
        Corrente("unidade", 94).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).cortado(1, 3),
        Corrente("quantidade", 99).item(QStringLiteral("QUANTIDADE")).mascarado(QStringLiteral("00#.###")).alinhado(Alinhamento::RetRec, 7),
        Corrente("unitario", 119).item(QStringLiteral("VALOR_UNITARIO")).mascarado(kUnitarioAvulsa).alinhado(Alinhamento::RetRec, 10),
        Corrente("total", 145).item(QStringLiteral("VALOR_TOTAL")).mascarado(kMoedaAvulsa).alinhado(Alinhamento::RetRec, 10),
        Corrente("icms", 156).item(QStringLiteral("ICMS")).mascarado(QStringLiteral("#0.0")),
    };
    l.colunaDescricao = 12;
    l.pedacoDescricao = 40;
    l.pedacosDescricao = 5;
    // Ten item lines on the first sheet from 24, the carry below them; a continued sheet opens with
    // the brought-forward line on 25 once the running total is above 0, and then holds nine.
    l.continua = true;
    RegraPaginacao& p = l.paginas;
    p.primeiraLinha = 24;
    p.primeiraLinhaSeguinte = 25;
    p.capacidade = 10;
    p.capacidadeAposTrazido = 9;
    // Has to get the same line as RodapePalvint below: the boxes struck out on a continued sheet
    // are those of the totals and carrier block placed from 42.
    TransportePalvint(p, 42);
    // A number, not asterisks: the stub prints on the last sheet only, so the earlier ones get the
    // number through the mask list, at the same cell and in the same font as the stub's.
    p.mascaras.push_back(C("numero", 63, 144).valor(QStringLiteral("numero_nota")).comFonte(F::expandido));
    // The observations below the items, on lines of their own.
    l.observacoesNoCorpo = false;
    l.linhaGrupos = 35;
    l.ultimaLinhaGrupos = 37;
    l.colunaObservacao = l.colunaGrupoSeguinte = 6;
    // One piece a line on 35, 36 and 37, so there is room for 450 characters of group texts at
    // most. The longest piece, 159 from column 6, ends at 164 of 166 columns. A note that needs a
    // fourth line is refused.
    l.pedacosGrupoFixos = {139, 159, 152};
    // Two pieces, on 38 and 39, between the group texts and the totals on 42.
    l.linhaCorpo = 38;
    l.colunaCorpo = 2;
    l.pedacoCorpo = 150;
    l.pedacosCorpo = 2;
    l.linhaEmBrancoAbaixoDe = 0;
    l.linhaCif = false;
    l.rodape = RodapePalvint(42);
    l.linhaProdutor = 0;
    // The tax rows below their heading from 54; the additional observations from 59 after them
    // (from 53 without), the fifth piece on only above 57.
    l.linhaResumo = 53;
    // Only the fields are taken from the block. The line of the rows comes from `linhaResumo`, so
    // the 53 stands in both places and should be changed in both.
    l.resumo = BlocoResumoIcms(53, {2, 11, 24, 49, 66}, 22).campos;
    l.tituloResumo = QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    l.colunaTituloResumo = 2;
    // Two possible starts: 59 when the note has tax rows, else 53, the line their heading would
    // have taken.
    l.inicioAdicionais = InicioAdicionais::AposResumoFixa;
    l.linhaAdicionais = 59;
    l.colunaAdicionais = 2;
    l.pedacoAdicionais = 70;
    l.pedacosAdicionais = 7;
    l.limiteLinhaAdicionais = 57;
    l.linhaClassificacoes = 60;
    l.colunasClassificacao = {2, 18, 34, 50};
    // Customer and value stand on 64, the number a line higher on 63, where the mask list repeats
    // it for continued sheets.
    l.canhoto = {
        N("cliente", 64, 30, "NOME_CLIENTE").antes(QStringLiteral("Cliente: ")).cortado(1, 51),
        N("valor", 64, 95, "VALOR_TOTAL").mascarado(kMoedaAvulsa).antes(QStringLiteral("Valor Total: ")),
        C("numero", 63, 144).valor(QStringLiteral("numero_nota")).comFonte(F::expandido),
    };
    l.linhaCopia = 0;
    return l;
}

}  // namespace leiautesavulsa

// Works on a copy, so the reference is untouched and may even be the layout the result is assigned
// to, as in l = DerivaAvulsa(l, l.nome, ...). The new name also changes the settings path: a form
// named "Quelmar" reads ImpressaoNotaAvulsa/Quelmar/..., not its reference's.
LayoutNotaAvulsa DerivaAvulsa(const LayoutNotaAvulsa& referencia, const QString& nome, const std::vector<Diferenca>& diferencas) {
    LayoutNotaAvulsa l = referencia;
    l.nome = nome;
    // Applied in list order, so the later of two differences to the same field wins. Both names go
    // along with each one.
    for (const Diferenca& d : diferencas)
        AplicaDiferencaNoBloco(leiautesavulsa::camposDe(l, d.bloco), d, nome, referencia.nome);
    return l;
}

// Built on the first call and kept for the life of the program, so callers may hold the reference.
// If building throws, nothing is kept and the next call tries again.
const LayoutNotaAvulsa& LayoutAvulsaDrelvan() {
    static const LayoutNotaAvulsa l = leiautesavulsa::drelvan();
    return l;
}
// Asking for the reference through its function makes sure it is complete before it is copied,
// whichever form is requested first.
const LayoutNotaAvulsa& LayoutAvulsaMeskor() {
    static const LayoutNotaAvulsa l = leiautesavulsa::meskor(LayoutAvulsaDrelvan());
    return l;
}
const LayoutNotaAvulsa& LayoutAvulsaQuelmar() {
    static const LayoutNotaAvulsa l = leiautesavulsa::quelmar(LayoutAvulsaDrelvan());
    return l;
}
const LayoutNotaAvulsa& LayoutNotaAvulsaDromesk() {
    static const LayoutNotaAvulsa l = leiautesavulsa::dromesk();
    return l;
}
const LayoutNotaAvulsa& LayoutNotaAvulsaDromeskContinuo() {
    static const LayoutNotaAvulsa l = leiautesavulsa::continuo();
    return l;
}
// Fostrel and Poltrava depend on Continuo, which depends on neither. A call back from there would
// re-enter a static still being built.
const LayoutNotaAvulsa& LayoutNotaAvulsaDromeskFostrel() {
    static const LayoutNotaAvulsa l = leiautesavulsa::fostrel(LayoutNotaAvulsaDromeskContinuo());
    return l;
}
const LayoutNotaAvulsa& LayoutNotaAvulsaPalvintCP() {
    static const LayoutNotaAvulsa l = leiautesavulsa::palvintCP();
    return l;
}
const LayoutNotaAvulsa& LayoutNotaAvulsaDromeskPoltrava() {
    static const LayoutNotaAvulsa l = leiautesavulsa::poltrava(LayoutNotaAvulsaDromeskContinuo());
    return l;
}

}  // namespace printing

// Nurvesta's stand-alone invoice forms after the print dialog: the company's next form number for
// a note not yet printed, 14 item lines a sheet carried over further sheets. Nurvesta's header,
// item and totals cells are the outgoing Nurvesta form's, printed on the same stationery; Nurvesta
// Norte is Nurvesta with its differences, every field in the page's own pitch.
#include "platform/rtl/Errors.h"
#include "printing/standalone/LayoutNotaAvulsa.h"

namespace printing {

namespace F = platform::print::Fonte;

namespace leiautenurvestaavulsa {

using leiautesavulsa::Corrente;
using leiautesavulsa::N;
using leiautesavulsa::naCelula;
using leiautesavulsa::Pos;

// Shared by the item total, the footer amounts and, through the copied fields, by Nurvesta Norte.
const QString kMoeda = QStringLiteral("###,###,##0.00");

// The number: more than six digits, its last six in the page's pitch; else all of it in `normal`.
std::vector<Campo> numero(int linha, int coluna) {
    // Both fields sit on the same cell, so their conditions have to exclude each other or the
    // number would print over itself. 1234567 prints as 234567 through the first, 123456 prints
    // whole through the second. Nurvesta Norte removes the pair by these two ids, so a renamed id
    // has to change there too.
    return {
        C("numero", linha, coluna).valor(QStringLiteral("numero_seis_digitos")).se(QStringLiteral("numero_mais_de_seis_digitos")),
        C("numero_curto", linha, coluna).valor(QStringLiteral("numero_nota")).se(QStringLiteral("numero_ate_seis_digitos"))
            .comFonte(F::normal),
    };
}

// An item field at the column the outgoing form gives its item field `id`.
Campo naColunaDoItem(const LayoutNotaSaida& s, const char* id, Campo c) {
    // A linear search in which the first item field with the id wins. Only the column is taken:
    // the line stays 0 because item fields print on whatever line the item has reached. The field
    // comes in by value, so the caller's copy is untouched.
    for (const Campo& x : s.camposItem)
        if (x.id == QLatin1String(id)) return c.em(0, x.coluna);
    // An unknown id stops the build of the layout instead of leaving the field at its placeholder
    // column 0. The layout is built inside a function static, so after this exception the static
    // stays uninitialised and the next call tries again.
    throw rtl::Exception(QStringLiteral("O leiaute %1 não tem o campo de item %2.").arg(s.nome, QLatin1String(id)));
}

// Flattens several rows of fields into one list, in the order given. The elements of an
// initializer_list are const, so the fields are copied and not moved.
std::vector<Campo> juntos(std::initializer_list<std::vector<Campo>> linhas) {
    std::vector<Campo> r;
    for (const auto& l : linhas) r.insert(r.end(), l.begin(), l.end());
    return r;
}

// Builds the form from scratch by pairing this layout's own fields with cells looked up in the
// outgoing Nurvesta layout. The lines and columns written as 0 below are placeholders that the
// lookups replace. The field ids given here are also the handles by which Nurvesta Norte moves or
// changes fields.
LayoutNotaAvulsa nurvesta() {
    const LayoutNotaSaida& s = LayoutNurvesta();
    auto H = [&](const char* id, Campo c) { return naCelula(s, "cabecalho", id, c); };
    auto R = [&](const char* id, Campo c) { return naCelula(s, "rodape", id, c); };
    auto I = [&](const char* id, Campo c) { return naColunaDoItem(s, id, c); };
    const unsigned normal = F::normal, comp12 = F::comp12;
    // Fourteen item lines from 19 fill 19 to 32, which leaves 33 for the carry. This call comes
    // first because the assignments below refine the layout it returns.
    LayoutNotaAvulsa l = leiautesavulsa::FormularioNumerado("Nurvesta", 96, NumeroAvulsa::FormularioSalto, 19, 14, 34, 53);
    // The departure hour is the one field of this list given no font of its own; the others ask
    // for `normal` explicitly. The number is left out because it consists of two fields and is
    // appended below.
    l.cabecalho = {
        H("marca_saida", C("xx", 0, 0).fixo(QStringLiteral("XX")).comFonte(normal)),
        H("natureza", C("natureza", 0, 0).valor(QStringLiteral("natureza_codigo_descricao")).cortado(1, 25).comFonte(normal)),
        H("cfop", N("cfop", 0, 0, "CODIGO_NATUREZA_OPERACAO").comFonte(normal)),
        H("nome", N("cliente", 0, 0, "NOME_ENTIDADE").comFonte(normal)),
        H("cnpj_cpf", C("documento", 0, 0).valor(QStringLiteral("documento_por_tipo")).comFonte(normal)),
        H("data_emissao", N("emissao", 0, 0, "DATA_EMISSAO").comFonte(normal)),
        H("endereco", N("endereco", 0, 0, "ENDERECO_CLIENTE").comFonte(normal)),
        H("bairro", N("bairro", 0, 0, "BAIRRO_CLIENTE").comFonte(normal)),
        H("cep", N("cep", 0, 0, "CEP_CLIENTE").comFonte(normal)),
        H("data_saida", N("saida", 0, 0, "DATA_SAIDA").comFonte(normal)),
        H("cidade", N("cidade", 0, 0, "CIDADE_CLIENTE").comFonte(normal)),
        H("fone", N("fone", 0, 0, "FONE_CLIENTE").comFonte(normal)),
        H("uf", N("uf", 0, 0, "UF_CLIENTE").comFonte(normal)),
        H("inscricao", C("inscricao", 0, 0).valor(QStringLiteral("inscricao_formatada")).comFonte(normal)),
        H("hora_saida", C("hora", 0, 0).valor(QStringLiteral("hora_servidor"))),
    };
    // numero() needs plain coordinates, so a throwaway field goes through the lookup and just its
    // line and column are used.
    const Campo numeroNoForm = H("numero", C("numero", 0, 0));
    // Appended after the list above has been assigned, since that assignment would discard
    // anything added earlier.
    for (const Campo& c : numero(numeroNoForm.linha, numeroNoForm.coluna)) l.cabecalho.push_back(c);
    // Columns come from the outgoing form and contents from the item's own data, again under
    // differing ids: "valor_unitario" places "unitario" and "aliquota" places "icms". These fields
    // carry comp12, and the description is given the same font separately below.
    l.linhaItem = {
        I("codigo", Corrente("codigo", 0).item(QStringLiteral("CODIGO_PRODUTO")).mascarado(QStringLiteral("#####"))
                        .alinhado(Alinhamento::RetRec, 5).comFonte(comp12)),
        I("cst", Corrente("cst", 0).item(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).comFonte(comp12)),
        I("unidade", Corrente("unidade", 0).item(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).cortado(1, 3).comFonte(comp12)),
        I("quantidade", Corrente("quantidade", 0).item(QStringLiteral("QUANTIDADE")).mascarado(QStringLiteral("00#.###"))
                            .alinhado(Alinhamento::RetRec, 7).comFonte(comp12)),
        I("peso", Corrente("peso", 0).item(QStringLiteral("PESO")).mascarado(QStringLiteral("#####.00"))
                      .alinhado(Alinhamento::RetRec, 6).comFonte(comp12)),
        I("valor_unitario", Corrente("unitario", 0).item(QStringLiteral("VALOR_UNITARIO")).mascarado(QStringLiteral("###,##0.00"))
                                .alinhado(Alinhamento::RetRec, 8).comFonte(comp12)),
        I("total", Corrente("total", 0).item(QStringLiteral("VALOR_TOTAL")).mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10)
                       .comFonte(comp12)),
        I("aliquota", Corrente("icms", 0).item(QStringLiteral("ICMS")).mascarado(QStringLiteral("#0")).comFonte(comp12)),
    };
    // The layout keeps the description as a bare column and not as a Campo, so a dummy field
    // passes through the lookup and its column is read back. A missing "descricao" raises the same
    // exception as the other item fields.
    l.colunaDescricao = naColunaDoItem(s, "descricao", C("descricao", 0, 0)).coluna;
    l.fonteDescricao = comp12;
    // The carry on 33, over the masked boxes and the stub's number.
    l.paginas.mascaras = juntos({Asteriscos(41, {{8, 6}, {24, 6}, {50, 6}, {70, 6}, {82, 6}}),
                         Asteriscos(43, {{8, 6}, {24, 6}, {50, 6}, {70, 6}, {82, 6}}),
                         Asteriscos(46, {{2, 16}, {56, 2}, {59, 8}, {75, 8}}), Asteriscos(48, {{2, 16}, {48, 16}, {71, 3}, {75, 9}}),
                         Asteriscos(50, {{10, 3}, {20, 5}, {67, 7}, {84, 7}}), numero(61, 86)});
    // The two substitution amounts and the insurance are fixed text, not read from the note, so
    // they show 0,00 whatever it holds. The carrier's city is cut to 18 characters, a cut that
    // Nurvesta Norte lifts again.
    l.rodape = {
        R("base_icms", N("base_icms", 0, 0, "BASE_ICMS").mascarado(kMoeda).comFonte(normal)),
        R("icms", N("imposto_icms", 0, 0, "IMPOSTO_ICMS").mascarado(kMoeda).comFonte(normal)),
        R("base_st", C("base_st", 0, 0).fixo(QStringLiteral("0,00")).comFonte(normal)),
        R("icms_st", C("imposto_st", 0, 0).fixo(QStringLiteral("0,00")).comFonte(normal)),
        R("total_produtos", N("total_produtos", 0, 0, "TOTAL_PRODUTOS").mascarado(kMoeda).comFonte(normal)),
        R("frete", N("frete", 0, 0, "FRETE").mascarado(kMoeda).comFonte(normal)),
        R("seguro", C("seguro", 0, 0).fixo(QStringLiteral("0,00")).comFonte(normal)),
        R("despesas", N("despesas", 0, 0, "DESPESAS_ACESSORIAS").mascarado(kMoeda).comFonte(normal)),
        R("ipi", N("ipi", 0, 0, "VALOR_TOTAL_IPI").mascarado(kMoeda).comFonte(normal)),
        R("valor_total", N("total", 0, 0, "VALOR_TOTAL").mascarado(kMoeda).comFonte(normal)),
        R("transportadora", N("transportadora", 0, 0, "RAZAO_SOCIAL_TRANSPORTADORA").comFonte(normal)),
        R("tipo_frete", N("tipo_frete", 0, 0, "TIPO_FRETE").comFonte(normal)),
        R("placa", N("placa", 0, 0, "PLACA_VEICULO").comFonte(normal)),
        R("cnpj_transportadora", N("documento_transportadora", 0, 0, "CGC_TRANSPORTADORA").comFonte(normal)),
        R("endereco_transportadora", N("endereco_transportadora", 0, 0, "ENDERECO_TRANSPORTADORA").comFonte(normal)),
        R("cidade_transportadora", N("cidade_transportadora", 0, 0, "CIDADE_TRANSPORTADORA").cortado(1, 18).comFonte(normal)),
        R("uf_transportadora", N("uf_transportadora", 0, 0, "UF_TRANSPORTADORA").comFonte(normal)),
        R("inscricao_transportadora", N("inscricao_transportadora", 0, 0, "INSCRICAO_ESTADUAL_TRANSP").comFonte(normal)),
        R("volumes", N("volumes", 0, 0, "QUANTIDADE_VOLUMES").comFonte(normal)),
        R("especie", N("especie", 0, 0, "ESPECIE_VOLUMES").comFonte(normal)),
        R("peso_bruto", N("peso_bruto", 0, 0, "PESO_BRUTO").mascarado(QStringLiteral("###.000")).comFonte(normal)),
        R("peso_liquido", N("peso_liquido", 0, 0, "PESO_LIQUIDO").mascarado(QStringLiteral("###.000")).comFonte(normal)),
    };
    l.fonteAdicionais = comp12;
    // The same pair and cell as at the end of the masks; moving the stub's number means changing
    // both.
    l.canhoto = numero(61, 86);
    return l;
}

// Works on its own copy, so the Nurvesta layout passed in keeps its cells and fonts. Cells are
// moved first, then contents, number and paging are replaced, and the fonts are reset last so that
// the reset also reaches the fields added on the way.
LayoutNotaAvulsa nurvestaNorte(const LayoutNotaAvulsa& referencia) {
    // Each entry names a section, a field id of this layout (not of the outgoing form), a line and
    // a column. The header's number is absent because it is replaced outright below. The item
    // columns are absent too: they stay where Nurvesta has them.
    LayoutNotaAvulsa l = DerivaAvulsa(
        referencia, QStringLiteral("NurvestaNorte"),
        {
            Pos("cabecalho", "xx", 2, 61),          Pos("cabecalho", "natureza", 7, 2),  Pos("cabecalho", "cfop", 7, 31),
            Pos("cabecalho", "cliente", 10, 2),     Pos("cabecalho", "documento", 10, 62), Pos("cabecalho", "emissao", 10, 86),
            Pos("cabecalho", "endereco", 12, 2),    Pos("cabecalho", "bairro", 12, 53),  Pos("cabecalho", "cep", 12, 73),
            Pos("cabecalho", "saida", 12, 86),      Pos("cabecalho", "cidade", 14, 2),   Pos("cabecalho", "fone", 14, 37),
            Pos("cabecalho", "uf", 14, 57),         Pos("cabecalho", "inscricao", 14, 62), Pos("cabecalho", "hora", 14, 86),
            Pos("rodape", "base_icms", 40, 14),     Pos("rodape", "imposto_icms", 40, 30), Pos("rodape", "base_st", 40, 55),
            Pos("rodape", "imposto_st", 40, 70),    Pos("rodape", "total_produtos", 40, 82), Pos("rodape", "frete", 42, 14),
            Pos("rodape", "seguro", 42, 30),        Pos("rodape", "despesas", 42, 55), Pos("rodape", "ipi", 42, 70),
            Pos("rodape", "total", 42, 82),         Pos("rodape", "transportadora", 45, 4), Pos("rodape", "tipo_frete", 45, 57),
            Pos("rodape", "placa", 45, 59),         Pos("rodape", "documento_transportadora", 45, 75),
            Pos("rodape", "endereco_transportadora", 47, 4), Pos("rodape", "cidade_transportadora", 47, 48),
            Pos("rodape", "uf_transportadora", 47, 70), Pos("rodape", "inscricao_transportadora", 47, 75),
            Pos("rodape", "volumes", 49, 10),       Pos("rodape", "especie", 49, 20), Pos("rodape", "peso_bruto", 49, 67),
            Pos("rodape", "peso_liquido", 49, 84),
        });
    l.colunas = 166;
    l.numero = NumeroAvulsa::Formulario;
    // The nature's description alone; the whole city; the number always in full.
    for (Campo& c : l.cabecalho)
        if (c.id == QLatin1String("natureza")) c.nota(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).cortado(1, 28);
    // The copied field still has the cut (1, 18); 0, 0 takes its place.
    for (Campo& c : l.rodape)
        if (c.id == QLatin1String("cidade_transportadora")) c.cortado(0, 0);
    // Replaces the two conditional number fields by a single one without condition or font. Used
    // for both the header and the stub.
    auto numeroInteiro = [](std::vector<Campo>& campos, int linha, int coluna) {
        // The removal has to come before the push: the new field is also called "numero" and would
        // otherwise be erased with the old ones.
        std::erase_if(campos, [](const Campo& c) { return c.id == QLatin1String("numero") || c.id == QLatin1String("numero_curto"); });
        campos.push_back(C("numero", linha, coluna).valor(QStringLiteral("numero_nota")));
    };
    // The header's number gets a new cell, while the stub's keeps 61, 86.
    numeroInteiro(l.cabecalho, 2, 88);
    numeroInteiro(l.canhoto, 61, 86);
    l.colunaAdicionais = 2;
    // These two fonts belong to text blocks, not to Campo entries, so the loop at the end does not
    // reach them and they are reset here.
    l.fonteDescricao = l.fonteAdicionais = 0;
    // Eleven item lines from 22; a continued sheet opens with the brought-forward line on 22.
    l.primeiraLinha = 22;
    RegraPaginacao& p = l.paginas;
    // Both first lines are set because the copy still holds Nurvesta's paging. Eleven lines from
    // 22 end on 32, the same last line as Nurvesta's fourteen from 19.
    p.primeiraLinha = p.primeiraLinhaSeguinte = 22;
    p.capacidade = 11;
    // The brought-forward line uses one of the eleven places: 1 + 10 = 11.
    p.capacidadeAposTrazido = 10;
    // The boxes lie one line higher than Nurvesta's (40 for 41, 42 for 43, and so on), so the
    // whole list is replaced. Its lines and columns match the footer positions given above and
    // have to move with them.
    p.mascaras = juntos({Asteriscos(40, {{14, 6}, {30, 6}, {55, 6}, {70, 6}, {82, 6}}),
                         Asteriscos(42, {{14, 6}, {30, 6}, {55, 6}, {70, 6}, {82, 6}}),
                         Asteriscos(45, {{4, 16}, {57, 2}, {59, 8}, {75, 8}}), Asteriscos(47, {{4, 16}, {48, 16}, {70, 3}, {75, 9}}),
                         Asteriscos(49, {{10, 3}, {20, 5}, {67, 7}, {84, 7}})});
    // The new list dropped the stub's number, so it is added again, in its unconditional form. It
    // goes in before the loop below so that it too ends with font 0.
    p.mascaras.push_back(C("numero", 61, 86).valor(QStringLiteral("numero_nota")));
    // Every field in the page's own pitch.
    for (std::vector<Campo>* campos : {&l.cabecalho, &l.linhaItem, &l.rodape, &l.canhoto, &p.mascaras})
        for (Campo& c : *campos) c.fonte = 0;
    return l;
}

}  // namespace leiautenurvestaavulsa

// Built on the first call and shared from then on; C++ guarantees that a function static is
// initialised once, even with concurrent callers.
const LayoutNotaAvulsa& LayoutNotaAvulsaNurvesta() {
    static const LayoutNotaAvulsa l = leiautenurvestaavulsa::nurvesta();
    return l;
}
const LayoutNotaAvulsa& LayoutNotaAvulsaNurvestaNorte() {
    // Asking for Nurvesta's layout through its function makes sure it is built before it is
    // copied, whichever of the two forms is requested first.
    static const LayoutNotaAvulsa l = leiautenurvestaavulsa::nurvestaNorte(LayoutNotaAvulsaNurvesta());
    return l;
}

}  // namespace printing

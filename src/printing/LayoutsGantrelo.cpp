// The Gantrelo family's numbered one-page forms: Gantrelo is the reference; Pelvorn is it on other
// lines, and Fimbrel on other lines with the substitution totals, the load's driver instead of the
// carrier, and neither the ICMS summary nor the classification list. A note of more than twenty
// body lines is refused before its job opens.
#include "printing/LayoutNotaSaida.h"
#include "printing/MotorNotaSaida_SQL.h"

namespace printing {

using platform::print::LinhasPorPolegada;
using platform::print::TamanhoFonte;
namespace F = platform::print::Fonte;

namespace leiautegantrelo {

// Deriva and the table builders below read this mask while a layout is built. It is initialised at
// program start, so the accessors at the end must not be called from another source file's static
// initialisers.
const QString kMoeda = QStringLiteral("###,###,##0.00");

// Builds the reference as plain data: page and job settings, then the item lists and the blocks.
// The id strings given here are the keys by which Pelvorn and Fimbrel move, change or drop fields
// and blocks. Renaming one means updating both, because Deriva throws for a moved field that it
// cannot find.
LayoutNotaSaida gantrelo() {
    LayoutNotaSaida l;
    l.nome = QStringLiteral("Gantrelo");
    l.componente = Componente::RDprint;
    l.linhas = 100;
    l.colunas = 165;
    l.defineLpp = true;
    l.lpp = LinhasPorPolegada::Oito;
    l.pitch = TamanhoFonte::S20cpp;
    l.defineGerenciador = true;
    l.gerenciador = true;
    l.escopo = EscopoTrabalho::PorNota;
    l.dialogo = DialogoAbertura::Setup;
    l.marcacao = Marcacao::NotaC;
    l.renumeraTitulos = true;
    l.fonteItens = FonteItens::ItemNotaFrig;
    l.textoPorObservacaoCorpo = true;
    l.etiqueta = QStringLiteral("/*PRG#7869*/");
    l.estrategia = Estrategia::FolhaUnicaLimitada;
    l.limiteLinhasCorpo = 20;
    l.verificaAntes = true;
    l.primeiraLinhaCorpo = 35;

    // The numbers after an id are line, then column. The cut on natureza keeps it clear of its
    // neighbour: 40 characters from column 12 end at 51, and cfop starts at 58.
    l.blocos.push_back(NovoBloco(QStringLiteral("cabecalho"), TipoBloco::Campos, {
        C("marca_saida", 6, 108).fixo("XX"),
        C("numero", 4, 106).valor("numero_nota").comFonte(F::expandido),
        C("natureza", 14, 12).nota("DESCRICAO_NATUREZA_OPERACAO").cortado(1, 40),
        C("cfop", 14, 58).valor("cfop"),
        C("nome", 18, 12).nota("NOME_CLIENTE"),
        C("cnpj_cpf", 18, 110).valor("identidade_fiscal_exterior"),
        C("data_emissao", 18, 149).nota("DATA_EMISSAO"),
        C("data_saida", 20, 149).nota("DATA_SAIDA"),
        C("endereco", 21, 12).nota("ENDERECO_CLIENTE"),
        C("bairro", 21, 86).nota("BAIRRO_CLIENTE"),
        C("cep", 21, 120).nota("CEP_CLIENTE"),
        C("cidade", 23, 12).nota("CIDADE_CLIENTE"),
        C("fone", 23, 66).nota("FONE_CLIENTE"),
        C("uf", 23, 97).nota("UF_CLIENTE"),
        C("inscricao", 23, 104).valor("inscricao_exterior"),
    }));
    // Four titles, one a column: the number, two lines down its due date, then its value.
    Bloco titulos = NovoBloco(QStringLiteral("titulos"), TipoBloco::Titulos);
    // The line is followed by the same column three times, which stacks the number, due date and
    // value: 59 gives {26, 59, 59, 59}. With a width of 20 that title ends at column 78, before
    // the next one at 85.
    for (int coluna : {59, 85, 113, 139}) titulos.posicoes.push_back({26, coluna, coluna, coluna});
    // These two lines belong to the block and not to the single positions, so a derived layout
    // that moves the titles must set them as well as the line of each position.
    titulos.linhaVencimento = 28;
    titulos.linhaValor = 29;
    titulos.largura = 20;
    l.blocos.push_back(titulos);

    l.camposItem = {
        C("codigo", 0, 11).item("CODIGO_PRODUTO").mascarado("#######").alinhado(Alinhamento::RetRec, 7).naLinhaCorrente(),
        C("descricao", 0, 20).item("DESCRICAO").cortado(1, 45).naLinhaCorrente(),
        C("quantidade", 0, 79).item("QUANTIDADE").mascarado("00#.###").alinhado(Alinhamento::RetRec, 7).se("quantidade_nao_zero")
            .naLinhaCorrente(),
        C("cst", 0, 91).item("CODIGO_SITUACAO_TRIBUTARIA").naLinhaCorrente(),
        C("unidade", 0, 99).item("CODIGO_UNIDADE_MEDIDA").cortado(1, 3).naLinhaCorrente(),
        C("peso", 0, 109).item("PESO_LIQUIDO").mascarado("#####.00").alinhado(Alinhamento::RetRec, 7).naLinhaCorrente(),
        C("valor_unitario", 0, 124).item("VALOR_UNITARIO").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).naLinhaCorrente(),
        C("total", 0, 145).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).naLinhaCorrente(),
        C("aliquota", 0, 157).item("ALIQUOTA_ICMS").mascarado("#0.0").se("destaca_aliquota").naLinhaCorrente(),
    };
    // A list of its own: a difference aimed at "itens" does not touch it, and Deriva reaches it as
    // "outras". The next list, camposLinhaTexto, is reached as "texto".
    l.camposOutraLinha = {
        C("descricao", 0, 20).item("DESCRICAO").cortado(1, 40).se("descricao_nao_ponto").naLinhaCorrente(),
        C("total", 0, 145).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).se("total_item_positivo")
            .naLinhaCorrente(),
    };
    l.camposLinhaTexto = {
        C("desconto_suframa", 0, 145).item("DESCONTO_SUFRAMA").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10)
            .se("desconto_suframa").naLinhaCorrente(),
    };
    l.colunaTextoLinha = 20;
    l.blocos.push_back(NovoBloco(QStringLiteral("corpo"), TipoBloco::Corpo));
    // The groups' observations right below the items, three pieces of 133 at most; then the limit.
    Bloco obs = NovoBloco(QStringLiteral("observacoes"), TipoBloco::ObservacoesCorpo);
    obs.coluna = 20;
    // From column 20, 133 characters end at column 152, inside the page's 165.
    obs.largura = 133;
    l.blocos.push_back(obs);
    l.blocos.push_back(NovoBloco(QStringLiteral("limite"), TipoBloco::FimCorpo));

    // base_st and icms_st are fixed texts here, but they need their ids all the same: Fimbrel
    // looks them up to replace the text with the note's substitution totals.
    l.blocos.push_back(NovoBloco(QStringLiteral("rodape"), TipoBloco::Campos, {
        C("base_icms", 61, 23).nota("BASE_ICMS").mascarado(kMoeda),
        C("icms", 61, 52).nota("IMPOSTO_ICMS").mascarado(kMoeda),
        C("base_st", 61, 83).fixo("0,00"),
        C("icms_st", 61, 111).fixo("0,00"),
        C("total_produtos", 61, 141).nota("TOTAL_PRODUTOS").mascarado(kMoeda),
        C("frete", 64, 23).valor("frete").mascarado(kMoeda),
        C("seguro", 64, 52).fixo("0,00"),
        C("despesas", 64, 83).nota("DESPESAS_ACESSORIAS").mascarado(kMoeda),
        C("ipi", 64, 111).nota("VALOR_TOTAL_IPI").mascarado(kMoeda),
        C("valor_total", 64, 141).nota("VALOR_TOTAL").mascarado(kMoeda),
        C("transportadora", 68, 12).nota("RAZAO_SOCIAL_TRANSPORTADORA"),
        C("tipo_frete", 68, 99).nota("TIPO_FRETE"),
        C("placa", 68, 104).nota("PLACA_VEICULO").comFonte(F::comp12),
        C("cnpj_transportadora", 68, 133).nota("CGC_TRANSPORTADORA"),
        C("endereco_transportadora", 71, 12).nota("ENDERECO_TRANSPORTADORA"),
        C("cidade_transportadora", 71, 87).nota("CIDADE_TRANSPORTADORA"),
        C("uf_transportadora", 71, 127).nota("UF_TRANSPORTADORA"),
        C("inscricao_transportadora", 71, 133).nota("INSCRICAO_ESTADUAL_TRANSP"),
        C("volumes", 73, 15).nota("QUANTIDADE_VOLUMES").se("volumes"),
        C("especie", 73, 28).nota("ESPECIE_VOLUMES"),
        C("marca", 73, 59).nota("MARCA"),
        C("peso_bruto", 73, 120).nota("PESO_BRUTO").mascarado("###.00"),
        C("peso_liquido", 73, 141).nota("PESO_LIQUIDO").mascarado("###.00"),
        C("pedido", 75, 23).nota("NUMERO_PEDIDO").antes("Pedido No. - "),
    }));

    // A SUFRAMA customer: its registration; one in the country: the summary and the guideline list.
    l.blocos.push_back(NovoBloco(QStringLiteral("suframa"), TipoBloco::Campos,
                                 {C("suframa", 79, 12).nota("SUFRAMA").antes("CADASTRO SUFRAMA Nº ")}, "suframa_valida"));
    // The heading prints again with each row, in its place.
    Bloco resumo = BlocoResumoIcms(78, {98, 104, 117, 135, 152}, 22);
    // The heading goes in front of the fields that BlocoResumoIcms has already placed. It holds
    // its own line, separate from the block's, so moving the summary takes two changes, as in
    // Pelvorn, which sets 75 in both places.
    resumo.campos.insert(resumo.campos.begin(),
                         C("titulo_resumo", 78, 97).fixo("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
    l.blocos.push_back(resumo);
    Bloco pauta = NovoBloco(QStringLiteral("pauta_fiscal"), TipoBloco::PautaFiscal);
    pauta.linha = pauta.linhaRetorno = 79;
    pauta.ultimaLinha = pauta.ultimaLinhaRetorno = 85;
    pauta.coluna = 12;
    pauta.colunaPreco = 21;
    pauta.passo = 24;
    pauta.limite = 12;
    l.blocos.push_back(pauta);
    Bloco ncm = NovoBloco(QStringLiteral("ncm"), TipoBloco::GradeNcm);
    ncm.linha = 84;
    ncm.colunas = {97, 113, 129, 145};
    ncm.limite = 8;
    l.blocos.push_back(ncm);
    return l;
}

// The lines of a block's fields moved by one table: {id, line, column} (-1 keeps it).
struct Lugar {
    // The pointers are borrowed, here from string literals; Posicao copies the text into QStrings,
    // so a row need not outlive the call to lugares.
    const char* bloco;
    const char* id;
    int linha, coluna;
};

// Keeps the order of the rows, which matters if two name the same field, since the later one wins.
// The row {"itens", "codigo", -1, 10} changes only the column, because AplicaDiferenca skips
// negative numbers; a 0 would be applied.
std::vector<Diferenca> lugares(std::initializer_list<Lugar> l) {
    std::vector<Diferenca> d;
    for (const Lugar& x : l) d.push_back(Posicao(x.bloco, x.id, x.linha, x.coluna));
    return d;
}

// Returns the first block with that id, or null. The callers dereference the result at once, so
// the id must exist in gantrelo(). The pointer goes stale as soon as l.blocos is resized or
// replaced.
Bloco* bloco(LayoutNotaSaida& l, const char* id) {
    for (Bloco& b : l.blocos)
        if (b.id == QLatin1String(id)) return &b;
    return nullptr;
}

// An id that matches nothing leaves the layout as it was, with no error, unlike an unknown field
// given to Deriva.
void semBloco(LayoutNotaSaida& l, const char* id) {
    std::erase_if(l.blocos, [id](const Bloco& b) { return b.id == QLatin1String(id); });
}

// Works in two stages: Deriva moves the fields, then the block values that a Diferenca cannot
// carry (title lines, first lines, ranges) are set by hand. Both stages have to agree on the new
// lines.
LayoutNotaSaida pelvorn() {
    std::vector<Diferenca> d = lugares({
        {"cabecalho", "numero", 1, 127}, {"cabecalho", "natureza", 11, -1}, {"cabecalho", "cfop", 11, -1},
        {"cabecalho", "nome", 15, -1}, {"cabecalho", "cnpj_cpf", 15, -1}, {"cabecalho", "data_emissao", 15, -1},
        {"cabecalho", "data_saida", 18, -1}, {"cabecalho", "endereco", 18, -1}, {"cabecalho", "bairro", 18, -1},
        {"cabecalho", "cep", 18, -1}, {"cabecalho", "cidade", 20, -1}, {"cabecalho", "fone", 20, -1},
        {"cabecalho", "uf", 20, -1}, {"cabecalho", "inscricao", 20, -1},
        {"rodape", "transportadora", 65, -1}, {"rodape", "tipo_frete", 65, 102}, {"rodape", "placa", 65, 107},
        {"rodape", "cnpj_transportadora", 65, -1}, {"rodape", "endereco_transportadora", 67, -1},
        {"rodape", "cidade_transportadora", 67, -1}, {"rodape", "uf_transportadora", 67, -1},
        {"rodape", "inscricao_transportadora", 67, -1}, {"rodape", "volumes", 70, -1}, {"rodape", "especie", 70, -1},
        {"rodape", "marca", 70, -1}, {"rodape", "peso_bruto", 70, -1}, {"rodape", "peso_liquido", 70, -1},
        {"rodape", "pedido", 71, 43}, {"suframa", "suframa", 76, -1}, {"resumo_icms", "titulo_resumo", 75, -1},
    });
    for (const char* id : {"base_icms", "icms", "base_st", "icms_st", "total_produtos"}) d.push_back(Posicao("rodape", id, 58, -1));
    for (const char* id : {"frete", "seguro", "despesas", "ipi", "valor_total"}) d.push_back(Posicao("rodape", id, 61, -1));
    LayoutNotaSaida l = Deriva(gantrelo(), QStringLiteral("Pelvorn"), d);
    std::erase_if(bloco(l, "cabecalho")->campos, [](const Campo& c) { return c.id == QLatin1String("marca_saida"); });
    l.primeiraLinhaCorpo = 32;
    Bloco* t = bloco(l, "titulos");
    // The shifts differ, so they cannot be replaced by one offset: the numbers go from 26 to 23,
    // the due dates from 28 to 24 and the values from 29 to 26.
    for (PosicaoTitulo& p : t->posicoes) p.linha = 23;
    t->linhaVencimento = 24;
    t->linhaValor = 26;
    bloco(l, "resumo_icms")->linha = 75;
    Bloco* p = bloco(l, "pauta_fiscal");
    // Three lines up, together with the suframa field in the table above; the range still spans
    // seven lines, 76 to 82.
    p->linha = p->linhaRetorno = 76;
    p->ultimaLinha = p->ultimaLinhaRetorno = 82;
    bloco(l, "ncm")->linha = 81;
    return l;
}

// Deriva runs first, against Gantrelo's full set of fields, and only then are fields and blocks
// removed. The table may therefore name only fields that exist in Gantrelo.
LayoutNotaSaida fimbrel() {
    // The item columns are tight: peso is 7 wide from column 108 and ends at 114, just before
    // valor_unitario at 115.
    std::vector<Diferenca> d = lugares({
        {"cabecalho", "numero", 7, 106}, {"cabecalho", "natureza", 13, -1}, {"cabecalho", "cfop", 13, -1},
        {"cabecalho", "nome", 17, -1}, {"cabecalho", "cnpj_cpf", 17, -1}, {"cabecalho", "data_emissao", 17, -1},
        {"cabecalho", "data_saida", 19, -1}, {"cabecalho", "endereco", 19, -1}, {"cabecalho", "bairro", 19, -1},
        {"cabecalho", "cep", 19, -1}, {"cabecalho", "cidade", 22, -1}, {"cabecalho", "fone", 22, -1},
        {"cabecalho", "uf", 22, -1}, {"cabecalho", "inscricao", 22, -1},
        {"itens", "codigo", -1, 10}, {"itens", "unidade", -1, 98}, {"itens", "peso", -1, 108}, {"itens", "valor_unitario", -1, 115},
        {"itens", "total", -1, 143}, {"itens", "aliquota", -1, 156},
        {"rodape", "tipo_frete", 67, -1}, {"rodape", "placa", 67, -1}, {"rodape", "volumes", 72, -1},
        {"rodape", "especie", 72, 45}, {"rodape", "peso_bruto", 72, 125}, {"rodape", "peso_liquido", 72, 145},
        {"rodape", "pedido", 76, 10}, {"suframa", "suframa", 76, -1},
    });
    for (const char* id : {"base_icms", "icms", "base_st", "icms_st", "total_produtos"}) d.push_back(Posicao("rodape", id, 60, -1));
    for (const char* id : {"frete", "seguro", "despesas", "ipi", "valor_total"}) d.push_back(Posicao("rodape", id, 63, -1));
    LayoutNotaSaida l = Deriva(gantrelo(), QStringLiteral("Fimbrel"), d);
    l.etiqueta = QStringLiteral("/*PRG#8163*/");
    l.primeiraLinhaCorpo = 34;
    std::erase_if(bloco(l, "cabecalho")->campos, [](const Campo& c) { return c.id == QLatin1String("marca_saida"); });
    Bloco* t = bloco(l, "titulos");
    for (PosicaoTitulo& p : t->posicoes) p.linha = 25;
    t->linhaVencimento = 27;
    t->linhaValor = 28;
    // The substitution totals, and no carrier: the load's driver takes its line.
    for (Campo& c : bloco(l, "rodape")->campos) {
        if (c.id == QLatin1String("base_st")) c.nota(QStringLiteral("BASE_ICMS_SUBSTITUICAO")).mascarado(kMoeda);
        if (c.id == QLatin1String("icms_st")) c.nota(QStringLiteral("IMPOSTO_ICMS_SUBSTITUICAO")).mascarado(kMoeda);
    }
    std::erase_if(bloco(l, "rodape")->campos, [](const Campo& c) {
        for (const char* id : {"transportadora", "cnpj_transportadora", "endereco_transportadora", "cidade_transportadora",
                               "uf_transportadora", "inscricao_transportadora", "marca"})
            if (c.id == QLatin1String(id)) return true;
        return false;
    });
    Bloco motorista = NovoBloco(QStringLiteral("motorista"), TipoBloco::Motorista, {
        C("nome_motorista", 67, 12).daLinha("NOME_MOTORISTA"),
        C("documento_motorista", 67, 133).valor("documento_motorista"),
    });
    // The list is rebuilt because inserting into l.blocos while looping over it would invalidate
    // the loop's iterators. The driver's block lands right after rodape. Once the new list is
    // assigned, the pointer t no longer points to a valid block.
    std::vector<Bloco> blocos;
    for (Bloco& b : l.blocos) {
        blocos.push_back(b);
        if (b.id == QLatin1String("rodape")) blocos.push_back(motorista);
    }
    l.blocos = blocos;
    semBloco(l, "resumo_icms");
    semBloco(l, "ncm");
    return l;
}

}  // namespace leiautegantrelo

// The layout is built on the first call and shared from then on; the language makes that first
// construction thread-safe. If building throws, the static stays unset and the next call tries
// again. The two accessors below work alike.
const LayoutNotaSaida& LayoutGantrelo() {
    static const LayoutNotaSaida l = leiautegantrelo::gantrelo();
    return l;
}
const LayoutNotaSaida& LayoutPelvorn() {
    static const LayoutNotaSaida l = leiautegantrelo::pelvorn();
    return l;
}
const LayoutNotaSaida& LayoutFimbrel() {
    static const LayoutNotaSaida l = leiautegantrelo::fimbrel();
    return l;
}

}  // namespace printing

// The Dromesk outgoing-invoice layouts. Drelvan (company 4) is the reference of the plants'
// forms and Meskor (company 5) is Drelvan with its differences; the single sheet of the firm's
// other companies has its own table and sends the notes of 4 and 5 to their plants' forms.
#include <functional>
#include <tuple>

#include "printing/LayoutNotaSaida.h"
#include "printing/MotorNotaSaida_SQL.h"

namespace printing {

using platform::print::LinhasPorPolegada;
using platform::print::TamanhoFonte;
namespace F = platform::print::Fonte;

// The list is returned by value, so each origin block owns its copy. Poltrava relies on this when
// it appends a third producer to its own block without changing the lists of the other layouts.
std::vector<Produtor> ProdutoresDromesk() {
    return {{2, QStringLiteral("FRIGORIFICO QUINTAVO S/A")}, {6, QStringLiteral("IND. COM. ALIM. NOVA BERLOSA LTDA")}};
}

namespace leiautesdromesk {

// These strings are built during static initialisation, while the layouts are built on the first
// call of an accessor at the end. An accessor must therefore not be called from the static
// initialiser of another source file, where the order of construction is not fixed.
const QString kMoeda = QStringLiteral("###,###,##0.00");
// Goes in front of the freight amount through antes() in fimDoCorpo, so the blank after "R$" is
// what separates the text from the number.
const QString kFreteCif = QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ");

// Sets only the id, type and fields; callers fill in whatever else their block type needs. The id
// is the key by which derived layouts find a block again. If one is renamed here, the string
// comparisons in meskor, continuo and the ajustaBlocos callbacks stop matching without any error,
// and the block keeps its inherited place.
Bloco novoBloco(const QString& id, TipoBloco tipo, std::vector<Campo> campos = {}) {
    Bloco b;
    b.id = id;
    b.tipo = tipo;
    b.campos = std::move(campos);
    return b;
}

// The page, job, numbering and body rules the Dromesk forms share.
LayoutNotaSaida base(const char* nome, int linhas, int colunas) {
    // The result has no blocks, no item fields and no first body line yet. Each builder that
    // starts from here must set primeiraLinhaCorpo, camposItem, camposOutraLinha and
    // camposLinhaTexto, and then push its blocks.
    LayoutNotaSaida l;
    l.nome = QString::fromLatin1(nome);
    l.componente = Componente::RDprint;
    l.linhas = linhas;
    l.colunas = colunas;
    l.defineLpp = true;
    // The line count passed in has to suit eight lines to the inch: Drelvan's 96 lines make a
    // 12-inch sheet, and Continuo's later 88 lines make 11 inches.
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
    // The strategy and the 20-line limit belong together. Continuo replaces both, with carried
    // pages and a limit of 0, because its body may run over several sheets; changing only one of
    // them would leave the two settings contradicting each other.
    l.estrategia = Estrategia::FolhaUnicaLimitada;
    l.limiteLinhasCorpo = 20;
    return l;
}

// The end of the body: observations in slices, a blank line below 19 body lines, the CIF
// freight sentence, then the budget of 20 lines.
void fimDoCorpo(LayoutNotaSaida& l, int coluna, int fatia) {
    l.blocos.push_back(novoBloco(QStringLiteral("corpo"), TipoBloco::Corpo));
    Bloco obs = novoBloco(QStringLiteral("observacoes_corpo"), TipoBloco::ObservacoesCorpo);
    obs.coluna = coluna;
    obs.largura = fatia;
    l.blocos.push_back(obs);
    // This block type uses the general members in another sense: linha is the number of blank
    // lines, here one, and largura is the 19-line threshold. Neither is a position on the sheet.
    // Continuo removes the block by its id.
    Bloco pula = novoBloco(QStringLiteral("antes_do_frete"), TipoBloco::Pula);
    pula.linha = 1;
    pula.largura = 19;
    l.blocos.push_back(pula);
    // The condition sits on the field, not on the block, so a note without freight still has the
    // block but prints no sentence. Continuo looks for the id "fim_corpo" to rename this block and
    // to add its counterpart for the other tax case.
    l.blocos.push_back(novoBloco(QStringLiteral("fim_corpo"), TipoBloco::FimCorpo,
                                 {C("frete_cif", 0, coluna)
                                      .nota("FRETE")
                                      .mascarado("#,###,##0.00")
                                      .antes(kFreteCif)
                                      .se("frete_positivo")
                                      .naLinhaCorrente()}));
}

// The line, column and width come from the form, while the limit of 3 is the same in all the
// layouts here, since no derived form changes it. Derived forms overwrite linha or coluna directly
// on the block.
Bloco origem(int linha, int coluna, int largura) {
    Bloco b = novoBloco(QStringLiteral("origem"), TipoBloco::OrigemMercadoria);
    b.linha = linha;
    b.coluna = coluna;
    b.largura = largura;
    b.limite = 3;
    b.produtores = ProdutoresDromesk();
    return b;
}

}  // namespace leiautesdromesk

// The five columns stand in the order CFOP, base, observation, tax and rate. The array reference
// refuses more than five values at compile time, but a shorter braced list would compile and fill
// the rest with 0. The observation width has to suit the next column: on Drelvan, 18 characters
// from column 76 end at 93, before the tax at 95.
Bloco BlocoResumoIcms(int linha, const int (&colunas)[5], int larguraObservacao) {
    using leiautesdromesk::novoBloco;
    // One mask serves both the base and the tax, which also share the right-aligned width of 12.
    // The rate has its own shorter mask and no alignment.
    const QString m = QStringLiteral("#,###,##0.00");
    Bloco b = novoBloco(QStringLiteral("resumo_icms"), TipoBloco::ResumoIcms, {
        C("cfop", 0, colunas[0]).daLinha("CODIGO_NATUREZA_OPERACAO").alinhado(Alinhamento::Direita, 7).naLinhaCorrente(),
        C("base", 0, colunas[1]).daLinha("BASE_CALCULO").mascarado(m).alinhado(Alinhamento::Direita, 12).naLinhaCorrente(),
        C("observacao", 0, colunas[2]).daLinha("OBSERVACAO").alinhado(Alinhamento::Esquerda, larguraObservacao).naLinhaCorrente(),
        C("icms", 0, colunas[3]).daLinha("IMPOSTO_DEBITADO").mascarado(m).alinhado(Alinhamento::Direita, 12).naLinhaCorrente(),
        C("aliquota", 0, colunas[4]).daLinha("ALIQUOTA").mascarado("##0.00").naLinhaCorrente(),
    });
    b.linha = linha;
    return b;
}

namespace leiautesdromesk {

// A short name for the function above. The pointer keeps the parameter type "reference to an array
// of five", so calls through it can still pass the columns as a braced list.
const auto resumo = &BlocoResumoIcms;

// There are two line ranges, linha to ultima and retorno to ultimaRetorno; Drelvan and Dromesk
// pass the same pair twice, Meskor does not. The price column is worked out once, nine to the
// right of the entry: column 5 gives prices at 14. With a step of 27 the next block of entries
// starts at 32. Changing coluna afterwards does not move colunaPreco.
Bloco pauta(int linha, int ultima, int retorno, int ultimaRetorno, int coluna, int passo) {
    Bloco b = novoBloco(QStringLiteral("pauta_fiscal"), TipoBloco::PautaFiscal);
    b.linha = linha;
    b.ultimaLinha = ultima;
    b.linhaRetorno = retorno;
    b.ultimaLinhaRetorno = ultimaRetorno;
    b.coluna = coluna;
    b.colunaPreco = coluna + 9;
    b.passo = passo;
    b.limite = 12;
    return b;
}

// The vector gives the starting columns of the grid, and its size is the number of entries side by
// side. Drelvan's 54, 70, 86 and 102 leave 16 characters for each. Continuo sets the limit of 8 to
// 0, and Fostrel and Poltrava reduce the grid to a single column.
Bloco ncm(int linha, std::vector<int> colunas) {
    Bloco b = novoBloco(QStringLiteral("ncm"), TipoBloco::GradeNcm);
    b.linha = linha;
    b.colunas = std::move(colunas);
    b.limite = 8;
    return b;
}

// Derived forms change only the line, so column and width carry over. Continuo, Fostrel and
// Poltrava all keep Dromesk's column 2 and width 80.
Bloco motorista(int linha, int coluna, int largura) {
    Bloco b = novoBloco(QStringLiteral("motorista"), TipoBloco::Motorista);
    b.linha = linha;
    b.coluna = coluna;
    b.largura = largura;
    return b;
}

// Each position is a line and three columns, and the number of positions is the number of slots
// the form has. The flag decides how the line is read: false means a line of the sheet, true means
// an offset from a line known only while printing. Whoever replaces the positions must keep the
// flag in step with them.
Bloco titulos(std::vector<PosicaoTitulo> posicoes, bool relativa) {
    Bloco b = novoBloco(QStringLiteral("titulos"), TipoBloco::Titulos);
    b.posicoes = std::move(posicoes);
    b.relativa = relativa;
    return b;
}

// The block and field ids given here are a contract with meskor, whose table of differences names
// them one by one. When a field is added, moved or renamed, both forms have to be checked, because
// Meskor inherits whatever its own table leaves out.
LayoutNotaSaida drelvan() {
    LayoutNotaSaida l = base("Drelvan", 96, 150);
    l.primeiraLinhaCorpo = 22;

    l.blocos.push_back(novoBloco(QStringLiteral("cabecalho"), TipoBloco::Campos, {
        C("marca_saida", 3, 87).fixo("XX"),
        C("numero", 3, 120).valor("numero_nota").comFonte(F::expandido),
        C("natureza", 8, 5).nota("DESCRICAO_NATUREZA_OPERACAO").cortado(1, 40),
        C("cfop", 8, 48).valor("cfop"),
        C("nome", 11, 5).nota("NOME_CLIENTE"),
        C("cnpj_cpf", 11, 92).valor("identidade_fiscal_exterior"),
        C("data_emissao", 11, 123).nota("DATA_EMISSAO"),
        C("endereco", 13, 5).nota("ENDERECO_CLIENTE"),
        C("bairro", 13, 81).nota("BAIRRO_CLIENTE"),
        C("cep", 13, 104).nota("CEP_CLIENTE"),
        C("data_saida", 13, 123).nota("DATA_SAIDA"),
        C("cidade", 15, 5).nota("CIDADE_CLIENTE"),
        C("fone", 15, 61).nota("FONE_CLIENTE"),
        C("uf", 15, 83).nota("UF_CLIENTE"),
        C("inscricao", 15, 92).valor("inscricao_exterior"),
        C("hora_saida", 15, 123).nota("HORA_SAIDA"),
    }));
    // Two slots a line; the fifth title takes the right-hand slot of line 19.
    l.blocos.push_back(titulos({{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}, {19, 79, 104, 123}},
                               false));

    l.camposItem = {
        C("codigo", 0, 6).item("CODIGO_PRODUTO").mascarado("#######").alinhado(Alinhamento::RetRec, 7).naLinhaCorrente(),
        C("descricao", 0, 16).item("DESCRICAO").cortado(1, 40).naLinhaCorrente(),
        C("quantidade", 0, 68).item("QUANTIDADE").mascarado("00#.###").alinhado(Alinhamento::RetRec, 7).se("quantidade_nao_zero")
            .naLinhaCorrente(),
        C("cst", 0, 78).item("CODIGO_SITUACAO_TRIBUTARIA").naLinhaCorrente(),
        C("unidade", 0, 82).item("CODIGO_UNIDADE_MEDIDA").cortado(1, 3).naLinhaCorrente(),
        C("peso", 0, 91).item("PESO_LIQUIDO").mascarado("#####.00").alinhado(Alinhamento::RetRec, 7).se("sem_unidade_faturamento")
            .naLinhaCorrente(),
        C("quantidade_faturada", 0, 91).item("QUANTIDADE").mascarado("00#.###").alinhado(Alinhamento::RetRec, 7)
            .se("com_unidade_faturamento").naLinhaCorrente(),
        C("valor_unitario", 0, 104).item("VALOR_UNITARIO").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).naLinhaCorrente(),
        C("total", 0, 122).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).naLinhaCorrente(),
        C("aliquota", 0, 134).item("ALIQUOTA_ICMS").mascarado("#0.0").se("destaca_aliquota").naLinhaCorrente(),
    };
    // These rows leave out the quantity, unit and price, so the description may take 50
    // characters, columns 16 to 65. The total keeps column 122 to stay under the item totals and
    // is skipped when it is not positive.
    l.camposOutraLinha = {
        C("descricao", 0, 16).item("DESCRICAO").cortado(1, 50).naLinhaCorrente(),
        C("total", 0, 122).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).se("total_item_positivo")
            .naLinhaCorrente(),
    };
    // Beside a line of text only the Suframa discount may print, in the same column and with the
    // same mask as the item totals, so that the figures line up.
    l.camposLinhaTexto = {
        C("desconto_suframa", 0, 122).item("DESCONTO_SUFRAMA").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10)
            .se("desconto_suframa").naLinhaCorrente(),
    };
    // The same column as the item descriptions. The next call gives the observations column 16
    // too, so all the body text starts at one margin. The slices of 122 characters then end at
    // column 137, inside the 150 columns of the form.
    l.colunaTextoLinha = 16;
    fimDoCorpo(l, 16, 122);

    // The footer stands on fixed lines, whatever the length of the body. The two substitution-tax
    // boxes and the insurance box print a constant "0,00" and do not read the note; Dromesk reads
    // the substitution amounts instead. Meskor inherits the constants, since its table changes
    // only positions.
    l.blocos.push_back(novoBloco(QStringLiteral("rodape"), TipoBloco::Campos, {
        C("base_icms", 43, 21).nota("BASE_ICMS").mascarado(kMoeda),
        C("icms", 43, 46).nota("IMPOSTO_ICMS").mascarado(kMoeda),
        C("base_st", 43, 75).fixo("0,00"),
        C("icms_st", 43, 101).fixo("0,00"),
        C("total_produtos", 43, 126).nota("TOTAL_PRODUTOS").mascarado(kMoeda),
        C("frete", 45, 21).valor("frete").mascarado(kMoeda),
        C("seguro", 45, 46).fixo("0,00"),
        C("despesas", 45, 75).nota("DESPESAS_ACESSORIAS").mascarado(kMoeda),
        C("ipi", 45, 101).nota("VALOR_TOTAL_IPI").mascarado(kMoeda),
        C("valor_total", 45, 126).nota("VALOR_TOTAL").mascarado(kMoeda),
        C("transportadora", 48, 5).nota("RAZAO_SOCIAL_TRANSPORTADORA"),
        C("tipo_frete", 48, 89).nota("TIPO_FRETE"),
        C("placa", 48, 92).nota("PLACA_VEICULO"),
        C("cnpj_transportadora", 48, 120).nota("CGC_TRANSPORTADORA"),
        C("endereco_transportadora", 50, 5).nota("ENDERECO_TRANSPORTADORA"),
        C("cidade_transportadora", 50, 74).nota("CIDADE_TRANSPORTADORA"),
        C("uf_transportadora", 50, 102).nota("UF_TRANSPORTADORA"),
        C("inscricao_transportadora", 50, 120).nota("INSCRICAO_ESTADUAL_TRANSP"),
        C("volumes", 52, 11).nota("QUANTIDADE_VOLUMES").se("volumes"),
        C("especie", 52, 32).nota("ESPECIE_VOLUMES"),
        C("marca", 52, 52).nota("MARCA"),
        C("peso_bruto", 52, 100).nota("PESO_BRUTO").mascarado("###.00"),
        C("peso_liquido", 52, 120).nota("PESO_LIQUIDO").mascarado("###.00"),
        C("pedido", 54, 30).nota("NUMERO_PEDIDO").antes("Pedido No. - "),
    }));
    // A width of 48 from column 5 ends at column 52, which keeps the origin text to the left of
    // the ICMS summary starting at column 54 on the neighbouring lines.
    l.blocos.push_back(origem(55, 5, 48));
    l.blocos.push_back(novoBloco(QStringLiteral("suframa"), TipoBloco::Campos,
                                 {C("suframa", 55, 5).nota("SUFRAMA").antes("CADASTRO SUFRAMA Nº ").se("suframa_valida")}));
    l.blocos.push_back(resumo(54, {54, 63, 76, 95, 111}, 18));
    l.blocos.push_back(pauta(57, 61, 57, 61, 5, 27));
    l.blocos.push_back(ncm(61, {54, 70, 86, 102}));
    l.blocos.push_back(motorista(63, 5, 100));
    // The customer's name is cut so that it cannot reach the total: from column 36, the nine
    // characters of "Cliente: " and 43 of the name end at column 87, and the next text starts at
    // 90.
    l.blocos.push_back(novoBloco(QStringLiteral("canhoto"), TipoBloco::Campos, {
        C("data_canhoto", 66, 20).nota("DATA_EMISSAO"),
        C("cliente_canhoto", 66, 36).nota("NOME_CLIENTE").cortado(1, 43).antes("Cliente: "),
        C("valor_canhoto", 66, 90).nota("VALOR_TOTAL").mascarado(kMoeda).antes("Valor Total: "),
        C("numero_canhoto", 66, 118).valor("numero_nota").comFonte(F::expandido),
    }));
    // The items again at the foot, with weights and prices.
    l.blocos.push_back(novoBloco(QStringLiteral("lista_cabecalho"), TipoBloco::Campos, {
        C("cliente_lista", 70, 11).nota("NOME_CLIENTE").cortado(1, 52),
        C("romaneio_numero", 70, 75).valor("romaneio_numero").cortado(1, 52),
        C("data_lista", 70, 114).nota("DATA_EMISSAO"),
    }));
    // Same item data as the body, but with its own columns: the description may take 70
    // characters, and the weight has no billing-unit condition, so it is not replaced by the
    // quantity as in camposItem.
    Bloco lista = novoBloco(QStringLiteral("lista_itens"), TipoBloco::ListaItens, {
        C("codigo", 0, 9).item("CODIGO_PRODUTO").mascarado("#######").alinhado(Alinhamento::RetRec, 7).naLinhaCorrente(),
        C("descricao", 0, 17).item("DESCRICAO").cortado(1, 70).naLinhaCorrente(),
        C("peso", 0, 101).item("PESO_LIQUIDO").mascarado("#####.00").alinhado(Alinhamento::RetRec, 7).naLinhaCorrente(),
        C("valor_unitario", 0, 108).item("VALOR_UNITARIO").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).naLinhaCorrente(),
        C("total", 0, 122).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).naLinhaCorrente(),
    });
    lista.linha = 71;
    l.blocos.push_back(lista);
    return l;
}

// Works in two passes. The table moves single fields while Deriva builds the layout from Drelvan;
// the loop afterwards changes what belongs to a whole block, such as its line, its title slots or
// its presence.
LayoutNotaSaida meskor() {
    const auto dif = &Posicao;
    // Each entry names a group, a field, a line and a column, with -1 for a coordinate that the
    // entry does not move. The item fields always pass -1 for the line, because they follow the
    // current body line. "itens" names camposItem and is not the id of a block.
    std::vector<Diferenca> d = {
        dif("cabecalho", "marca_saida", 2, 85), dif("cabecalho", "numero", 2, 120), dif("cabecalho", "natureza", 7, 5),
        dif("cabecalho", "cfop", 7, 47), dif("cabecalho", "nome", 10, 5), dif("cabecalho", "cnpj_cpf", 11, 88),
        dif("cabecalho", "data_emissao", 11, 123), dif("cabecalho", "endereco", 12, 5), dif("cabecalho", "bairro", 13, 81),
        dif("cabecalho", "cep", 13, 103), dif("cabecalho", "data_saida", 13, 123), dif("cabecalho", "cidade", 14, 5),
        dif("cabecalho", "fone", 15, 61), dif("cabecalho", "uf", 15, 81), dif("cabecalho", "inscricao", 15, 92),
        dif("cabecalho", "hora_saida", 15, 123),
        dif("itens", "quantidade", -1, 72), dif("itens", "cst", -1, 83), dif("itens", "unidade", -1, 87),
        dif("itens", "valor_unitario", -1, 100), dif("itens", "total", -1, 118), dif("itens", "aliquota", -1, 133),
        dif("rodape", "transportadora", 45, -1), dif("rodape", "tipo_frete", 45, -1), dif("rodape", "placa", 45, -1),
        dif("rodape", "cnpj_transportadora", 45, -1), dif("rodape", "endereco_transportadora", 46, -1),
        dif("rodape", "cidade_transportadora", 47, -1), dif("rodape", "uf_transportadora", 47, -1),
        dif("rodape", "inscricao_transportadora", 47, -1), dif("rodape", "volumes", 48, -1), dif("rodape", "especie", 48, -1),
        dif("rodape", "marca", 48, -1), dif("rodape", "peso_bruto", 49, -1), dif("rodape", "peso_liquido", 49, -1),
        dif("rodape", "pedido", 50, -1),
        dif("canhoto", "data_canhoto", 64, -1), dif("canhoto", "cliente_canhoto", 64, -1),
        dif("canhoto", "valor_canhoto", 64, -1), dif("canhoto", "numero_canhoto", 64, -1),
    };
    // The two rows of totals move up four lines each, from 43 to 39 and from 45 to 41, and keep
    // Drelvan's columns. The ids must match those of the "rodape" block.
    for (const char* id : {"base_icms", "icms", "base_st", "icms_st", "total_produtos"}) d.push_back(dif("rodape", id, 39, -1));
    for (const char* id : {"frete", "seguro", "despesas", "ipi", "valor_total"}) d.push_back(dif("rodape", id, 41, -1));

    // Calling the accessor builds Drelvan first if nobody has asked for it yet. The changes below
    // are made on the derived object, so the shared Drelvan layout stays as it is.
    LayoutNotaSaida l = Deriva(LayoutDrelvan(), QStringLiteral("Meskor"), d);
    l.primeiraLinhaCorpo = 21;
    // Meskor is the only layout here that sets its own numbering query; the others leave
    // sqlNumeracao untouched.
    l.sqlNumeracao = Numero_Formulario_Meskor_SQL;
    // The blocks are copied to a new list rather than erased from the one being walked, which
    // would invalidate the loop. Each block is changed in place before it is copied, and the order
    // of those that stay does not change.
    std::vector<Bloco> blocos;
    for (Bloco& b : l.blocos) {
        // No list of items at the foot.
        if (b.id == QLatin1String("lista_cabecalho") || b.id == QLatin1String("lista_itens")) continue;
        if (b.id == QLatin1String("titulos")) b.posicoes.resize(4);
        // Here the line belongs to the block and not to one of its fields, so it cannot be given
        // in the table above, whose entries name a field.
        if (b.id == QLatin1String("origem")) b.linha = 51;
        if (b.id == QLatin1String("resumo_icms")) b.linha = 50;
        // The label at 59 and the column header at 60 over the first entry at 61; the later
        // entries on lines 61 to 63, each block 27 columns to the right.
        if (b.id == QLatin1String("pauta_fiscal")) b = pauta(60, 61, 60, 63, 5, 27);
        if (b.id == QLatin1String("ncm")) b.linha = 58;
        if (b.id == QLatin1String("motorista")) b.linha = 61;
        blocos.push_back(b);
    }
    l.blocos = std::move(blocos);
    return l;
}

// Continuo derives from this form, and Fostrel and Poltrava derive from Continuo. A change here
// therefore reaches all three wherever they do not override it.
LayoutNotaSaida dromesk() {
    // The last line, 86, is also the line of the stub fields at the end of this function, so the
    // stub cannot move down unless the sheet grows.
    LayoutNotaSaida l = base("Dromesk", 86, 160);
    l.primeiraLinhaCorpo = 33;
    // The table stores the addresses of the accessors and does not call them, so building this
    // layout does not build the plants' forms. They are built when one of the pointers is first
    // called.
    l.layoutsPorEmpresa = {{4, &LayoutDrelvan}, {5, &LayoutMeskor}};

    l.blocos.push_back(novoBloco(QStringLiteral("cabecalho"), TipoBloco::Campos, {
        C("marca_saida", 6, 98).fixo("XX"),
        C("numero", 4, 98).valor("numero_nota").comFonte(F::expandido),
        C("natureza", 12, 1).nota("DESCRICAO_NATUREZA_OPERACAO").cortado(1, 40).comFonte(F::comp17),
        C("cfop", 12, 51).valor("cfop"),
        C("nome", 16, 1).nota("NOME_CLIENTE"),
        C("cnpj_cpf", 16, 96).valor("identidade_fiscal_exterior"),
        C("data_emissao", 16, 140).nota("DATA_EMISSAO"),
        C("endereco", 19, 1).nota("ENDERECO_CLIENTE"),
        C("bairro", 19, 83).nota("BAIRRO_CLIENTE"),
        C("cep", 19, 112).nota("CEP_CLIENTE"),
        C("data_saida", 19, 140).nota("DATA_SAIDA"),
        C("cidade", 21, 1).nota("CIDADE_CLIENTE"),
        C("fone", 21, 61).nota("FONE_CLIENTE"),
        C("uf", 21, 89).nota("UF_CLIENTE"),
        C("inscricao", 21, 96).valor("inscricao_exterior"),
        C("hora_saida", 21, 140).nota("HORA_SAIDA"),
    }));
    // The amount in words is split into pieces of 80 characters, three at most. From column 14
    // they end at column 93, clear of the titles, which begin at 101.
    Bloco extenso = novoBloco(QStringLiteral("extenso"), TipoBloco::Extenso);
    extenso.linha = 25;
    extenso.coluna = 14;
    extenso.largura = 80;
    extenso.limite = 3;
    l.blocos.push_back(extenso);
    // Up to five titles, from the line of the amount in words' last piece.
    std::vector<PosicaoTitulo> posicoes;
    for (int i = 0; i < 5; ++i) posicoes.push_back({i, 101, 123, 145});
    l.blocos.push_back(titulos(posicoes, true));

    // As on Drelvan, the weight and the billed quantity share a column, here 97, under opposite
    // conditions. The extra field is the classification, cut to its first five characters to fit
    // between the quantity and the tax code.
    l.camposItem = {
        C("codigo", 0, 1).item("CODIGO_PRODUTO").mascarado("#######").alinhado(Alinhamento::RetRec, 7).naLinhaCorrente(),
        C("descricao", 0, 11).item("DESCRICAO").cortado(1, 40).naLinhaCorrente(),
        C("quantidade", 0, 60).item("QUANTIDADE").mascarado("00#.###").alinhado(Alinhamento::RetRec, 7).se("quantidade_nao_zero")
            .naLinhaCorrente(),
        C("classificacao", 0, 69).item("CODIGO_CLASSIFICACAO").cortado(1, 5).naLinhaCorrente(),
        C("cst", 0, 76).item("CODIGO_SITUACAO_TRIBUTARIA").naLinhaCorrente(),
        C("unidade", 0, 84).item("CODIGO_UNIDADE_MEDIDA").cortado(1, 3).naLinhaCorrente(),
        C("peso", 0, 97).item("PESO_LIQUIDO").mascarado("#####.00").alinhado(Alinhamento::RetRec, 7).se("sem_unidade_faturamento")
            .naLinhaCorrente(),
        C("quantidade_faturada", 0, 97).item("QUANTIDADE").mascarado("00#.###").alinhado(Alinhamento::RetRec, 7)
            .se("com_unidade_faturamento").naLinhaCorrente(),
        C("valor_unitario", 0, 113).item("VALOR_UNITARIO").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).naLinhaCorrente(),
        C("total", 0, 135).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).naLinhaCorrente(),
        C("aliquota", 0, 149).item("ALIQUOTA_ICMS").mascarado("#0.0").se("destaca_aliquota").naLinhaCorrente(),
    };
    // The ids repeat those of camposItem, but these fields are a group of their own: the derived
    // tables reach them as "outras", and the fields of the text lines as "texto". Moving an item
    // column in a derived form does not move its counterpart here.
    l.camposOutraLinha = {
        C("descricao", 0, 11).item("DESCRICAO").cortado(1, 50).naLinhaCorrente(),
        C("total", 0, 135).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).se("total_item_positivo")
            .naLinhaCorrente(),
    };
    l.camposLinhaTexto = {
        C("desconto_suframa", 0, 135).item("DESCONTO_SUFRAMA").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10)
            .se("desconto_suframa").naLinhaCorrente(),
    };
    l.colunaTextoLinha = 11;
    // Slices of 143 characters from column 11 end at column 153, within the 160 of the form.
    // Continuo moves the start to 14 and keeps the width, which ends at 156 of its 165.
    fimDoCorpo(l, 11, 143);

    // All 24 fields of this block are repositioned by mudaRodape for Fostrel and Poltrava, which
    // finds them by id. A field added here would stay at its Dromesk place on those two forms
    // unless it is added there too.
    l.blocos.push_back(novoBloco(QStringLiteral("rodape"), TipoBloco::Campos, {
        C("base_icms", 56, 19).nota("BASE_ICMS").mascarado(kMoeda),
        C("icms", 56, 50).nota("IMPOSTO_ICMS").mascarado(kMoeda),
        C("base_st", 56, 85).nota("BASE_ICMS_SUBSTITUICAO").mascarado(kMoeda),
        C("icms_st", 56, 115).nota("IMPOSTO_ICMS_SUBSTITUICAO").mascarado(kMoeda),
        C("total_produtos", 56, 145).nota("TOTAL_PRODUTOS").mascarado(kMoeda),
        C("frete", 59, 19).valor("frete").mascarado(kMoeda),
        C("seguro", 59, 50).fixo("0,00"),
        C("despesas", 59, 85).nota("DESPESAS_ACESSORIAS").mascarado(kMoeda),
        C("ipi", 59, 115).nota("VALOR_TOTAL_IPI").mascarado(kMoeda),
        C("valor_total", 59, 145).nota("VALOR_TOTAL").mascarado(kMoeda),
        C("transportadora", 63, 2).nota("RAZAO_SOCIAL_TRANSPORTADORA"),
        C("tipo_frete", 63, 95).nota("TIPO_FRETE"),
        C("placa", 63, 100).nota("PLACA_VEICULO").comFonte(F::comp12),
        C("cnpj_transportadora", 63, 126).nota("CGC_TRANSPORTADORA"),
        C("endereco_transportadora", 65, 2).nota("ENDERECO_TRANSPORTADORA"),
        C("cidade_transportadora", 65, 90).nota("CIDADE_TRANSPORTADORA"),
        C("uf_transportadora", 65, 120).nota("UF_TRANSPORTADORA"),
        C("inscricao_transportadora", 65, 126).nota("INSCRICAO_ESTADUAL_TRANSP"),
        C("volumes", 68, 11).nota("QUANTIDADE_VOLUMES").se("volumes"),
        C("especie", 68, 20).nota("ESPECIE_VOLUMES"),
        C("marca", 68, 51).nota("MARCA"),
        C("peso_bruto", 68, 120).nota("PESO_BRUTO").mascarado("###.00"),
        C("peso_liquido", 68, 146).nota("PESO_LIQUIDO").mascarado("###.00"),
        C("pedido", 70, 23).nota("NUMERO_PEDIDO").antes("Pedido No. - "),
    }));
    l.blocos.push_back(origem(71, 2, 0));
    l.blocos.push_back(novoBloco(QStringLiteral("suframa"), TipoBloco::Campos,
                                 {C("suframa", 73, 2).nota("SUFRAMA").antes("CADASTRO SUFRAMA Nº ").se("suframa_valida")}));
    l.blocos.push_back(resumo(71, {81, 90, 103, 128, 145}, 22));
    l.blocos.push_back(pauta(73, 77, 73, 77, 2, 24));
    l.blocos.push_back(ncm(76, {84, 100, 116, 132}));
    l.blocos.push_back(motorista(78, 2, 80));
    // Unlike Drelvan's stub, this one has neither a date nor a number. Continuo gets its number at
    // the foot from a field added to the heading block instead.
    l.blocos.push_back(novoBloco(QStringLiteral("canhoto"), TipoBloco::Campos, {
        C("cliente_canhoto", 86, 36).nota("NOME_CLIENTE").cortado(1, 51).antes("Cliente: "),
        C("valor_canhoto", 86, 104).nota("VALOR_TOTAL").mascarado(kMoeda).antes("Valor Total: "),
    }));
    return l;
}

// The asterisk boxes of a full sheet: "********" at each place unless another text is named.
std::vector<Campo> asteriscos(std::initializer_list<std::tuple<int, int, const char*>> caixas) {
    // The counter is raised before use, so the ids run from "caixa1" upwards and stay distinct
    // within one list. A null text gives eight asterisks; in Continuo's list the twelfth entry,
    // {63, 99, "*"}, becomes "caixa12" with a single one, to fit the narrow freight-type box.
    std::vector<Campo> c;
    int i = 0;
    for (const auto& [linha, coluna, texto] : caixas)
        c.push_back(C(QStringLiteral("caixa%1").arg(++i), linha, coluna).fixo(QString::fromLatin1(texto ? texto : "********")));
    return c;
}

// A column and an AlinhaDireita width.
Diferenca aDireita(const char* bloco, const char* id, int linha, int coluna, int largura) {
    // Besides moving the field, this replaces the alignment it had. Dromesk's quantity is RetRec
    // with width 7 at column 60; Continuo's entry makes it Direita with width 8 at column 61. Use
    // Posicao instead where the inherited alignment should stay.
    Diferenca d = Posicao(bloco, id, linha, coluna);
    d.largura = largura;
    d.alinhamento = Alinhamento::Direita;
    return d;
}

// The firm's continuous forms: the body over as many sheets as it needs. Continuo is the single
// sheet with its differences, Fostrel and Poltrava are Continuo with theirs. The notes of 4 and 5
// go to their plants' forms.
LayoutNotaSaida continuo() {
    std::vector<Diferenca> d = {
        Posicao("cabecalho", "marca_saida", 3, 102), Posicao("cabecalho", "numero", 4, 147), Posicao("cabecalho", "natureza", 10, 3),
        Posicao("cabecalho", "cfop", 10, 55), Posicao("cabecalho", "nome", 13, 3), Posicao("cabecalho", "cnpj_cpf", 13, 104),
        Posicao("cabecalho", "data_emissao", 13, 150), Posicao("cabecalho", "endereco", 15, 3), Posicao("cabecalho", "bairro", 15, 90),
        Posicao("cabecalho", "cep", 15, 119), Posicao("cabecalho", "data_saida", 15, 150), Posicao("cabecalho", "cidade", 17, 3),
        Posicao("cabecalho", "fone", 17, 64), Posicao("cabecalho", "uf", 17, 93), Posicao("cabecalho", "inscricao", 17, 103),
        Posicao("cabecalho", "hora_saida", 17, 150),
        Posicao("itens", "codigo", -1, 2), Posicao("itens", "descricao", -1, 14), aDireita("itens", "quantidade", -1, 61, 8),
        Posicao("itens", "classificacao", -1, 71), Posicao("itens", "cst", -1, 79), Posicao("itens", "unidade", -1, 89),
        aDireita("itens", "peso", -1, 100, 10), aDireita("itens", "quantidade_faturada", -1, 100, 8),
        aDireita("itens", "valor_unitario", -1, 120, 10), aDireita("itens", "total", -1, 140, 10),
        Posicao("itens", "aliquota", -1, 153), Posicao("outras", "descricao", -1, 14), aDireita("outras", "total", -1, 140, 10),
        aDireita("texto", "desconto_suframa", -1, 140, 10),
        Posicao("rodape", "transportadora", 63, 3), Posicao("rodape", "tipo_frete", 63, 99), Posicao("rodape", "placa", 63, 107),
        Posicao("rodape", "cnpj_transportadora", 63, 133), Posicao("rodape", "endereco_transportadora", 65, 3),
        Posicao("rodape", "cidade_transportadora", 65, 96), Posicao("rodape", "uf_transportadora", 65, 126),
        Posicao("rodape", "inscricao_transportadora", 65, 133), Posicao("rodape", "volumes", 67, 11), Posicao("rodape", "especie", 67, 23),
        Posicao("rodape", "marca", 67, 55), aDireita("rodape", "peso_bruto", 67, 125, 10),
        aDireita("rodape", "peso_liquido", 67, 149, 10), Posicao("suframa", "suframa", 73, 3),
        Posicao("canhoto", "cliente_canhoto", 85, 40), Posicao("canhoto", "valor_canhoto", 85, 108),
    };
    for (const char* id : {"base_icms", "icms", "base_st", "icms_st", "total_produtos"}) d.push_back(Posicao("rodape", id, 57, -1));
    // Both coordinates are -1 because the entry above has already moved this field; this one only
    // widens the cut of the customer's name from 51 to 60 characters.
    Diferenca cliente = Posicao("canhoto", "cliente_canhoto", -1, -1);
    cliente.corteTamanho = 60;
    d.push_back(cliente);

    LayoutNotaSaida l = Deriva(LayoutDromesk(), QStringLiteral("DromeskContinuo"), d);
    l.linhas = 88;
    l.colunas = 165;
    l.estrategia = Estrategia::PaginasTransportadas;
    l.limiteLinhasCorpo = 0;
    l.primeiraLinhaCorpo = 27;
    // A reference into the layout, so the assignments below write to l itself.
    Transporte& t = l.transporte;
    t.linhasPorFolha = 25;
    // This text and the next have the same length, trailing blanks included, so what follows them
    // starts in the same column at the foot of one sheet and at the head of the next.
    t.aTransportar = QStringLiteral("A TRANSPORTAR....           ");
    t.deTransporte = QStringLiteral("DE TRANSPORTE....           ");
    t.coluna = 10;
    t.mascara = QStringLiteral("##,###,##0.00");
    // Refers to the heading by block id, so a derived form must keep a block with this id.
    t.blocoCabecalho = QStringLiteral("cabecalho");
    t.peDeFolha = asteriscos({{57, 19, nullptr}, {57, 50, nullptr}, {57, 85, nullptr}, {57, 115, nullptr}, {57, 145, nullptr},
                               {59, 19, nullptr}, {59, 50, nullptr}, {59, 85, nullptr}, {59, 115, nullptr}, {59, 145, nullptr},
                               {63, 2, nullptr}, {63, 99, "*"}, {63, 107, nullptr}, {63, 133, nullptr},
                               {65, 2, nullptr}, {65, 96, nullptr}, {65, 126, "**"}, {65, 133, nullptr},
                               {67, 5, nullptr}, {67, 23, nullptr}, {67, 128, nullptr}, {67, 151, nullptr}});

    std::vector<Bloco> blocos;
    for (Bloco& b : l.blocos) {
        // No blank line before the freight line: the sheets take any number of rows.
        if (b.id == QLatin1String("antes_do_frete")) continue;
        // The second copy of the number belongs to the heading block, which is why Fostrel and
        // Poltrava reposition it as "numero_pe" of "cabecalho", and why it goes with the heading
        // that the transport settings name.
        if (b.id == QLatin1String("cabecalho"))
            b.campos.push_back(C("numero_pe", 85, 147).valor("numero_nota").comFonte(F::expandido));
        if (b.id == QLatin1String("extenso")) {
            // The whole amount in words, however many lines it takes.
            b.linha = 20;
            b.coluna = 17;
            b.limite = 0;
        }
        // The words may now take any number of lines, so titles placed relative to their last line
        // could run into the body. They get four fixed lines, 21 to 24, above the body at 27, and
        // the flag is cleared so that the numbers are read as lines of the sheet.
        if (b.id == QLatin1String("titulos")) {
            b.relativa = false;
            b.posicoes.clear();
            for (int linha = 21; linha <= 24; ++linha) b.posicoes.push_back({linha, 107, 130, 149});
        }
        if (b.id == QLatin1String("observacoes_corpo")) b.coluna = 14;
        if (b.id == QLatin1String("origem")) b.coluna = 3;
        // The columns are held in the five fields, so the block is built again rather than
        // patched. The builder gives it the same id, and the forms derived from this one can still
        // find it.
        if (b.id == QLatin1String("resumo_icms")) b = resumo(71, {87, 93, 110, 125, 143}, 22);
        if (b.id == QLatin1String("pauta_fiscal")) {
            // The price column has to be given as well, because it does not follow coluna. It
            // stays at 11, the value Dromesk got from 2 + 9, while the entries move to column 3.
            b.coluna = 3;
            b.colunaPreco = 11;
        }
        if (b.id == QLatin1String("ncm")) {
            b.linha = 75;
            b.colunas = {88, 104, 120, 136};
            b.limite = 0;
        }
        // Splits the end of the body into two blocks with opposite conditions, so that a note gets
        // one of the two freight lines. The new id lets derived forms drop or alter each of them
        // separately. The sentence also keeps the condition on its field, so it still needs a
        // positive freight.
        if (b.id == QLatin1String("fim_corpo")) {
            b.id = QStringLiteral("frete_cif");
            b.condicao = QStringLiteral("frete_fora_ms");
            blocos.push_back(b);
            // A company in Mato Grosso do Sul prints the freight's ICMS instead.
            Bloco ms = novoBloco(QStringLiteral("frete_ms"), TipoBloco::FimCorpo, {
                C("rotulo_base", 0, 11).fixo(QStringLiteral("Base Cálculo FRETE:")).naLinhaCorrente(),
                C("base", 0, 30).nota("FRETE").mascarado("#,###,##0.00").alinhado(Alinhamento::Direita, 9).naLinhaCorrente(),
                C("rotulo_icms", 0, 42).fixo(QStringLiteral("Valor ICMS Frete:")).naLinhaCorrente(),
                C("icms", 0, 58).valor("icms_frete").mascarado("##,##0.00").alinhado(Alinhamento::Direita, 9).naLinhaCorrente(),
                C("rotulo_aliquota", 0, 67).fixo(QStringLiteral(" Aliq:")).naLinhaCorrente(),
                C("aliquota", 0, 74).valor("aliquota_frete").mascarado("##0.00").naLinhaCorrente(),
            });
            ms.condicao = QStringLiteral("frete_ms");
            blocos.push_back(ms);
            // The renamed block has already been pushed, ahead of its counterpart; without this,
            // the push at the end of the loop would add it a second time.
            continue;
        }
        blocos.push_back(b);
    }
    l.blocos = std::move(blocos);
    l.layoutsPorEmpresa = {{4, &LayoutDrelvan}, {5, &LayoutMeskor}};
    return l;
}

// The blocks of a derived continuous form: those named `fora` dropped, the others changed by `muda`.
void ajustaBlocos(LayoutNotaSaida& l, std::initializer_list<const char*> fora, const std::function<void(Bloco&)>& muda) {
    // Dropped blocks are skipped before muda is called, so the callback sees only those that stay,
    // in their original order. An id in fora that matches no block is ignored silently, so a
    // misspelt one leaves its block on the form.
    std::vector<Bloco> blocos;
    for (Bloco& b : l.blocos) {
        bool tira = false;
        for (const char* f : fora) tira = tira || b.id == QLatin1String(f);
        if (tira) continue;
        muda(b);
        blocos.push_back(b);
    }
    l.blocos = std::move(blocos);
}

// Gives every footer field a line and a column at once, for forms whose whole footer is laid out
// differently. The entries are added to d, so this has to run before d is passed to Deriva. The
// size of each array is part of its type, so a longer braced list does not compile, while a
// shorter one would place the missing fields at column 0.
void mudaRodape(std::vector<Diferenca>& d, int totais1, int totais2, const int (&colunas1)[5], const int (&colunas2)[5],
                int transporte1, const int (&ct1)[4], int transporte2, const int (&ct2)[4], int volumes,
                const int (&cv)[5], int pedido, int colunaPedido) {
    // The columns are matched to these names by index alone. In Fostrel's call the third value of
    // {3, 92, 98, 133} is 98, which goes to "placa" in x1. Reordering a name list here without
    // reordering the arrays at both calls would swap boxes.
    const char* t1[] = {"base_icms", "icms", "base_st", "icms_st", "total_produtos"};
    const char* t2[] = {"frete", "seguro", "despesas", "ipi", "valor_total"};
    for (int i = 0; i < 5; ++i) d.push_back(Posicao("rodape", t1[i], totais1, colunas1[i]));
    for (int i = 0; i < 5; ++i) d.push_back(Posicao("rodape", t2[i], totais2, colunas2[i]));
    const char* x1[] = {"transportadora", "tipo_frete", "placa", "cnpj_transportadora"};
    const char* x2[] = {"endereco_transportadora", "cidade_transportadora", "uf_transportadora", "inscricao_transportadora"};
    for (int i = 0; i < 4; ++i) d.push_back(Posicao("rodape", x1[i], transporte1, ct1[i]));
    for (int i = 0; i < 4; ++i) d.push_back(Posicao("rodape", x2[i], transporte2, ct2[i]));
    const char* v[] = {"volumes", "especie", "marca", "peso_bruto", "peso_liquido"};
    for (int i = 0; i < 5; ++i) d.push_back(Posicao("rodape", v[i], volumes, cv[i]));
    d.push_back(Posicao("rodape", "pedido", pedido, colunaPedido));
}

// Item columns are changed with Posicao, so the right alignment and widths set by Continuo stay in
// force. They limit how close the columns may stand: the weight at column 78 is 10 wide and
// reaches exactly to the unit price at 88.
LayoutNotaSaida fostrel() {
    std::vector<Diferenca> d = {
        Posicao("cabecalho", "marca_saida", 3, 104), Posicao("cabecalho", "numero", 1, 147), Posicao("cabecalho", "numero_pe", 81, 147),
        Posicao("cabecalho", "natureza", 9, 2), Posicao("cabecalho", "cfop", 9, 48), Posicao("cabecalho", "nome", 13, 3),
        Posicao("cabecalho", "cnpj_cpf", 13, 104), Posicao("cabecalho", "data_emissao", 13, 150), Posicao("cabecalho", "endereco", 16, 3),
        Posicao("cabecalho", "bairro", 16, 90), Posicao("cabecalho", "cep", 16, 119), Posicao("cabecalho", "data_saida", 16, 150),
        Posicao("cabecalho", "cidade", 19, 3), Posicao("cabecalho", "fone", 19, 66), Posicao("cabecalho", "uf", 19, 95),
        Posicao("cabecalho", "inscricao", 19, 103), Posicao("cabecalho", "hora_saida", 19, 150),
        Posicao("itens", "codigo", -1, 1), Posicao("itens", "descricao", -1, 10), Posicao("itens", "quantidade", -1, 53),
        Posicao("itens", "classificacao", -1, 64), Posicao("itens", "cst", -1, 70), Posicao("itens", "unidade", -1, 75),
        Posicao("itens", "peso", -1, 78), Posicao("itens", "quantidade_faturada", -1, 78), Posicao("itens", "valor_unitario", -1, 88),
        Posicao("itens", "total", -1, 110), Posicao("itens", "aliquota", -1, 132), Posicao("outras", "descricao", -1, 10),
        Posicao("canhoto", "cliente_canhoto", 84, 2), Posicao("canhoto", "valor_canhoto", 84, 68),
        Posicao("suframa", "suframa", 69, 3),
    };
    // A separate entry for the font alone, with the position left as the table above sets it. It
    // replaces the comp17 that the field inherits from Dromesk.
    Diferenca comp20 = Posicao("cabecalho", "natureza", -1, -1);
    comp20.fonte = int(F::comp20);
    d.push_back(comp20);
    mudaRodape(d, 53, 56, {18, 45, 80, 110, 145}, {19, 45, 80, 110, 145}, 60, {3, 92, 98, 133}, 62, {3, 80, 119, 133}, 65,
               {11, 23, 55, 117, 145}, 67, 23);
    // Starts from Continuo and not from Dromesk, so the carried pages, the transport texts and the
    // "numero_pe" field come with it. Only what is set below differs.
    LayoutNotaSaida l = Deriva(LayoutDromeskContinuo(), QStringLiteral("Fostrel"), d);
    l.transporte.linhasPorFolha = 24;
    // The inherited boxes would stand at Continuo's places, so the list is replaced as a whole, in
    // step with the lines given to mudaRodape: 53, 56, 60, 62 and 65.
    l.transporte.peDeFolha = asteriscos({{53, 18, nullptr}, {53, 45, nullptr}, {53, 80, nullptr}, {53, 110, nullptr},
                                          {53, 145, nullptr}, {56, 19, nullptr}, {56, 45, nullptr}, {56, 80, nullptr},
                                          {56, 110, nullptr}, {56, 145, nullptr}, {60, 2, nullptr}, {60, 92, "*"},
                                          {60, 98, nullptr}, {60, 133, nullptr}, {62, 3, nullptr}, {62, 80, nullptr},
                                          {62, 119, "**"}, {62, 133, nullptr}, {65, 5, nullptr}, {65, 23, nullptr},
                                          {65, 117, nullptr}, {65, 145, nullptr}});
    // No amount in words, no freight line, no fiscal-price list; nine titles in two columns.
    ajustaBlocos(l, {"extenso", "frete_cif", "frete_ms", "pauta_fiscal"}, [](Bloco& b) {
        if (b.id == QLatin1String("titulos")) {
            b.posicoes.clear();
            for (int linha = 22; linha <= 25; ++linha) b.posicoes.push_back({linha, 22, 34, 50});
            for (int linha = 22; linha <= 26; ++linha) b.posicoes.push_back({linha, 60, 75, 85});
        }
        if (b.id == QLatin1String("observacoes_corpo")) b.coluna = 10;
        if (b.id == QLatin1String("origem")) b.linha = 68;
        if (b.id == QLatin1String("resumo_icms")) b = resumo(70, {3, 10, 26, 44, 60}, 22);
        if (b.id == QLatin1String("ncm")) {
            b.linha = 72;
            b.colunas = {3};
        }
        if (b.id == QLatin1String("motorista")) b.linha = 76;
    });
    return l;
}

// The table has no item entries, so the body columns are Continuo's; only the heading, footer and
// stub move. The block with the form's number is appended after ajustaBlocos, so the callback does
// not see it, and it prints the initial number rather than the note's own.
LayoutNotaSaida poltrava() {
    std::vector<Diferenca> d = {
        Posicao("cabecalho", "marca_saida", 2, 102), Posicao("cabecalho", "numero", 3, 145), Posicao("cabecalho", "numero_pe", 83, 145),
        Posicao("cabecalho", "natureza", 9, 3), Posicao("cabecalho", "cfop", 9, 55), Posicao("cabecalho", "nome", 12, 3),
        Posicao("cabecalho", "cnpj_cpf", 12, 104), Posicao("cabecalho", "data_emissao", 12, 150), Posicao("cabecalho", "endereco", 14, 3),
        Posicao("cabecalho", "bairro", 14, 90), Posicao("cabecalho", "cep", 14, 119), Posicao("cabecalho", "data_saida", 14, 150),
        Posicao("cabecalho", "cidade", 16, 3), Posicao("cabecalho", "fone", 16, 64), Posicao("cabecalho", "uf", 16, 93),
        Posicao("cabecalho", "inscricao", 16, 103), Posicao("cabecalho", "hora_saida", 16, 150),
        Posicao("canhoto", "cliente_canhoto", 84, 40), Posicao("canhoto", "valor_canhoto", 84, 108),
        Posicao("suframa", "suframa", 67, 3),
    };
    mudaRodape(d, 52, 54, {19, 50, 85, 115, 145}, {19, 50, 85, 115, 145}, 58, {3, 99, 107, 133}, 60, {3, 96, 126, 133}, 62,
               {11, 23, 55, 125, 149}, 65, 3);
    LayoutNotaSaida l = Deriva(LayoutDromeskContinuo(), QStringLiteral("Poltrava"), d);
    l.primeiraLinhaCorpo = 26;
    l.transporte.peDeFolha = asteriscos({{52, 19, nullptr}, {52, 50, nullptr}, {52, 85, nullptr}, {52, 115, nullptr},
                                          {52, 145, nullptr}, {54, 19, nullptr}, {54, 50, nullptr}, {54, 85, nullptr},
                                          {54, 115, nullptr}, {54, 145, nullptr}, {58, 2, nullptr}, {58, 99, "*"},
                                          {58, 107, nullptr}, {58, 133, nullptr}, {60, 3, nullptr}, {60, 96, nullptr},
                                          {60, 126, "**"}, {60, 133, nullptr}, {62, 5, nullptr}, {62, 23, nullptr},
                                          {62, 125, nullptr}, {62, 149, nullptr}});
    // The CIF sentence whatever the company's state; no fiscal-price list; six titles.
    ajustaBlocos(l, {"frete_ms", "pauta_fiscal"}, [](Bloco& b) {
        if (b.id == QLatin1String("extenso")) b.linha = 19;
        if (b.id == QLatin1String("titulos")) {
            b.posicoes.clear();
            for (int linha = 19; linha <= 24; ++linha) b.posicoes.push_back({linha, 107, 130, 149});
        }
        // Needed because "frete_ms" is dropped above. With the condition inherited from Continuo,
        // a company in Mato Grosso do Sul would get no freight line at all.
        if (b.id == QLatin1String("frete_cif")) b.condicao = QStringLiteral("frete_positivo");
        if (b.id == QLatin1String("origem")) {
            b.linha = 66;
            // Added to the two producers inherited from Dromesk, in this layout's own copy of the
            // block; the other forms keep two.
            b.produtores.push_back({9, QStringLiteral("TAMSORIL IND. COM. ALIM. LTDA.")});
        }
        if (b.id == QLatin1String("resumo_icms")) b = resumo(68, {3, 12, 26, 46, 65}, 22);
        if (b.id == QLatin1String("ncm")) {
            b.linha = 69;
            b.colunas = {3};
        }
        if (b.id == QLatin1String("motorista")) b.linha = 75;
    });
    // The form's number again beside the stub.
    l.blocos.push_back(novoBloco(QStringLiteral("numero_formulario"), TipoBloco::Campos,
                                 {C("numero_formulario", 69, 108).valor("numero_nota_inicial")}));
    return l;
}

}  // namespace leiautesdromesk

// Each accessor builds its layout once, on the first call, and returns the same object until the
// program ends, so callers may keep the reference. The language makes this first construction safe
// between threads. Its address is also what the tables by company hold.
const LayoutNotaSaida& LayoutDrelvan() {
    static const LayoutNotaSaida l = leiautesdromesk::drelvan();
    return l;
}
// The first call also builds Drelvan, through the accessor above. Derivation must never form a
// circle, since entering a static's initialisation again from within itself is undefined
// behaviour.
const LayoutNotaSaida& LayoutMeskor() {
    static const LayoutNotaSaida l = leiautesdromesk::meskor();
    return l;
}
const LayoutNotaSaida& LayoutDromesk() {
    static const LayoutNotaSaida l = leiautesdromesk::dromesk();
    return l;
}
const LayoutNotaSaida& LayoutDromeskContinuo() {
    static const LayoutNotaSaida l = leiautesdromesk::continuo();
    return l;
}
const LayoutNotaSaida& LayoutFostrel() {
    static const LayoutNotaSaida l = leiautesdromesk::fostrel();
    return l;
}
// The first call runs down the chain, Poltrava to Continuo to Dromesk, and builds whichever of
// them does not exist yet.
const LayoutNotaSaida& LayoutPoltrava() {
    static const LayoutNotaSaida l = leiautesdromesk::poltrava();
    return l;
}

}  // namespace printing

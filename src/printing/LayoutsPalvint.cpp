// The Palvint family's outgoing-invoice forms: a body carried over further sheets (the first sheet
// holds N rows, each further one a row less for the brought-forward line), the totals and carrier
// boxes struck out on a continued sheet, the ICMS-group and order observations, the ICMS summary
// and guideline rows for a customer in the country, the export block for one abroad, and the NCM
// list and table. Each note prints on the port of its billing type, under the company's series.
#include "printing/LayoutNotaSaida.h"
#include "printing/LayoutsPalvint.h"
#include "printing/MotorNotaSaidaPalvint_SQL.h"

namespace printing {

using platform::print::LinhasPorPolegada;
using platform::print::TamanhoFonte;
namespace F = platform::print::Fonte;

namespace leiautepalvint {

// Every amount box of the family shares this mask, the Quimica and CP forms included. It is a
// namespace-scope object, while the layouts are built on the first call of the accessors at the
// end, so that first call belongs after static initialisation.
const QString kMoeda = QStringLiteral("###,###,##0.00");
const char* const kAutorizacao = kAutorizacaoPalvint;
const char kTituloResumo[] = "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota";


// Each field is an id, a line and a column, followed by where its text comes from. The ids matter
// as much as the positions: palvintCP() moves these fields by looking them up by id, so renaming
// one here leaves it on Palvint's line there without any error.
std::vector<Campo> cabecalho() {
    return {
        C("marca_saida", 4, 106).fixo("XX"),
        C("numero", 4, 144).valor("numero_nota").comFonte(F::expandido),
        C("natureza", 9, 2).nota("DESCRICAO_NATUREZA_OPERACAO").cortado(1, 40).comFonte(F::comp17),
        C("cfop", 9, 49).valor("cfop"),
        C("nome", 12, 2).nota("NOME_CLIENTE"),
        C("cnpj_cpf", 12, 104).valor("identidade_fiscal_exterior"),
        C("data_emissao", 12, 148).nota("DATA_EMISSAO"),
        C("endereco", 14, 4).nota("ENDERECO_CLIENTE"),
        C("bairro", 14, 90).nota("BAIRRO_CLIENTE"),
        C("cep", 14, 124).nota("CEP_CLIENTE"),
        C("data_saida", 14, 148).nota("DATA_SAIDA"),
        C("cidade", 16, 4).nota("CIDADE_CLIENTE"),
        C("fone", 16, 66).nota("FONE_CLIENTE"),
        C("uf", 16, 95).nota("UF_CLIENTE"),
        C("inscricao", 16, 106).valor("inscricao_exterior"),
    };
}

// The receipt stub, on the last sheet and at the foot of each continued one.
std::vector<Campo> canhoto() {
    // The same four fields serve the foot of a continued sheet and the closing "canhoto" block, so
    // a change of position here shows on both kinds of sheet.
    return {
        C("cliente_canhoto", 61, 30).valor("cliente_canhoto"),
        C("valor_canhoto", 61, 95).nota("VALOR_TOTAL").mascarado(kMoeda).antes("Valor Total: "),
        C("local_entrega", 62, 30).valor("local_entrega_canhoto"),
        C("numero_canhoto", 62, 144).valor("numero_nota").comFonte(F::expandido),
    };
}

// The value and carrier boxes of a continued sheet struck out: the two value lines from
// `linhaValores`, the three carrier lines from `linhaTransporte` (two apart), four boxes each at
// `colunas`.
const int (&kColunasCaixas)[12] = kColunasCaixasPalvint;
std::vector<Campo> caixasRiscadas(int linhaValores, int linhaTransporte, const int (&colunas)[12] = kColunasCaixas) {
    return CaixasRiscadasPalvint(linhaValores, linhaTransporte, colunas);
}

}  // namespace leiautepalvint

// Read in threes of four: entries 0 to 3 belong to the first carrier line, 4 to 7 to the second
// and 8 to 11 to the third. The leiautepalvint namespace above already binds a reference to this
// table.
const int kColunasCaixasPalvint[12] = {2, 98, 102, 128, 2, 82, 120, 128, 12, 20, 116, 142};
const char kAutorizacaoPalvint[] = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32";

// Gives 22 fields: ten for the values and twelve for the carrier. They all carry the id "caixa",
// so a caller cannot pick one out by id afterwards and has to pass the right lines and columns
// here.
std::vector<Campo> CaixasRiscadasPalvint(int linhaValores, int linhaTransporte, const int (&colunas)[12]) {
    static const char* const kTextos[12] = {"****************", "**", "********", "********", "****************",
                                            "****************", "***", "*********", "***", "*****", "*******", "*******"};
    std::vector<Campo> p;
    // Five marks on each of two lines. These columns are fixed and are those of the amounts in
    // "rodape", so moving an amount column there means moving it here too.
    for (int linha : {linhaValores, linhaValores + 2})
        for (int coluna : {12, 44, 80, 110, 138}) p.push_back(C(QStringLiteral("caixa"), linha, coluna).fixo(QStringLiteral("******")));
    // The integer division i / 4 selects the line. With linhaTransporte 44, i = 5 gives 44 + 2 * 1
    // = 46 and, with Palvint's table, column 82, which is where "rodape" prints the carrier's
    // city.
    for (int i = 0; i < 12; ++i)
        p.push_back(C(QStringLiteral("caixa"), linhaTransporte + 2 * (i / 4), colunas[i]).fixo(QString::fromLatin1(kTextos[i])));
    return p;
}

namespace leiautepalvint {

// The foot of a continued sheet: the authorisation, every value and carrier box struck out, the
// sheet count and the stub.
std::vector<Campo> peDeFolha() {
    // On a continued sheet the authorisation stands at column 12; the last sheet of a note with
    // several has it at column 88, through the "autorizacao" block.
    std::vector<Campo> p{C("autorizacao", 36, 12).fixo(QString::fromLatin1(kAutorizacao))};
    for (const Campo& c : caixasRiscadas(39, 44)) p.push_back(c);
    p.push_back(C("folha", 56, 2).valor("folha_continua"));
    for (const Campo& c : canhoto()) p.push_back(c);
    return p;
}

// Builds the base form by value. quimica() and palvintCP() both start from this result and then
// change blocks and fields found by id, so an edit here reaches all three forms unless the other
// two override it, and a renamed block id quietly drops their override.
LayoutNotaSaida palvint() {
    LayoutNotaSaida l;
    l.nome = QStringLiteral("Palvint");
    l.componente = Componente::RDprint;
    // The form is declared 96 columns wide but prints up to column 158 at 20 cpi.
    l.linhas = 66;
    l.colunas = 160;
    l.defineLpp = true;
    // At six lines an inch the 66 lines make a form 11 inches long; the two settings have to
    // change together.
    l.lpp = LinhasPorPolegada::Seis;
    l.pitch = TamanhoFonte::S20cpp;
    // This flag stays set in the derived forms, which change only the value of gerenciador to go
    // through the spooler.
    l.defineGerenciador = true;
    l.gerenciador = false;
    l.escopo = EscopoTrabalho::PorNota;
    l.dialogo = DialogoAbertura::Nenhum;
    // quimica() turns this off again; palvintCP() keeps it.
    l.portaPorTipoFaturamento = true;
    l.semNumeracao = true;
    l.marcacao = Marcacao::SerieParametros;
    l.fonteItens = FonteItens::ItemNotaFrig;
    l.etiqueta = QStringLiteral("/*PRG#6197*/");
    l.textoPorObservacaoCorpo = true;
    l.estrategia = Estrategia::PaginasTransportadas;
    l.primeiraLinhaCorpo = 19;

    Transporte& t = l.transporte;
    t.linhasPorFolha = 14;
    t.verificaAntes = true;
    t.primeiraFolhaCheia = true;
    t.aTransportar = QStringLiteral("A TRANSPORTAR....    ");
    t.coluna = 28;
    t.mascara = QStringLiteral("##,###,##0.00");
    t.deTransporte = QStringLiteral("DE TRANSPORTE .....  ");
    t.colunaDe = 10;
    t.mascaraDe = kMoeda;
    // The continued sheets hold their own copy of the heading, apart from the one in the
    // "cabecalho" block below. A derived form that moves the heading has to change both, or the
    // sheets of one note would differ.
    t.cabecalho = cabecalho();
    t.peDeFolha = peDeFolha();

    // The order of the blocks matters from here on: several fields are marked naLinhaCorrente and
    // take the running line that earlier blocks leave behind, so a block moved up or down can
    // change where others print.
    l.blocos.push_back(NovoBloco(QStringLiteral("cabecalho"), TipoBloco::Campos, cabecalho()));
    l.blocos.push_back(NovoBloco(QStringLiteral("selo"), TipoBloco::Campos,
                             {C("selo", 17, 10).nota("SELO_FISCAL").antes("ESTA NF ACOMPANHA SELO FISCAL N. ")}, "selo_fiscal"));

    // The line is 0 in every item field because the row's place comes from the running line; only
    // the columns are fixed here. palvintCP() relies on this and rewrites columns alone.
    l.camposItem = {
        C("codigo", 0, 2).item("CODIGO_PRODUTO").mascarado("#######").alinhado(Alinhamento::RetRec, 7).naLinhaCorrente(),
        C("descricao", 0, 12).item("DESCRICAO").cortado(1, 40).naLinhaCorrente(),
        C("peso", 0, 58).item("PESO_LIQUIDO").mascarado("#####.00").alinhado(Alinhamento::RetRec, 7).naLinhaCorrente(),
        C("classificacao", 0, 70).item("CODIGO_CLASSIFICACAO").cortado(1, 4).naLinhaCorrente(),
        C("cst", 0, 75).item("CODIGO_SITUACAO_TRIBUTARIA").naLinhaCorrente(),
        C("unidade", 0, 81).item("CODIGO_UNIDADE_MEDIDA").cortado(1, 3).naLinhaCorrente(),
        C("quantidade", 0, 87).item("QUANTIDADE").mascarado("00#.###").alinhado(Alinhamento::RetRec, 7).se("quantidade_informada")
            .naLinhaCorrente(),
        C("valor_unitario", 0, 100).item("VALOR_UNITARIO").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).naLinhaCorrente(),
        C("total", 0, 120).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).naLinhaCorrente(),
        C("aliquota", 0, 136).item("ALIQUOTA_ICMS").mascarado("#0.0").naLinhaCorrente(),
    };
    // A further line of an item carries only the description and the total, in the same columns as
    // above, and the total is left out unless it is positive.
    l.camposOutraLinha = {
        C("descricao", 0, 12).item("DESCRICAO").cortado(1, 40).naLinhaCorrente(),
        C("total", 0, 120).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).se("total_item_positivo")
            .naLinhaCorrente(),
    };
    l.colunaTextoLinha = 2;
    l.blocos.push_back(NovoBloco(QStringLiteral("corpo"), TipoBloco::Corpo));
    // Steps one line down from the body, so that the NCM list, which prints on the running line,
    // does not land on the last row.
    Bloco abaixo = NovoBloco(QStringLiteral("linha_ncm"), TipoBloco::Pula);
    abaixo.linha = 1;
    l.blocos.push_back(abaixo);
    l.blocos.push_back(NovoBloco(QStringLiteral("ncm_lista"), TipoBloco::Campos, {C("ncm_lista", 0, 2).valor("lista_ncm").naLinhaCorrente()}));

    // The ICMS groups' observations from line 34, only when the products total differs from the
    // ICMS base; the order's body note from line 36.
    l.blocos.push_back(BlocoCursor("linha_observacoes", 34));
    // The condition belongs to this form only: quimica() and palvintCP() clear it, and there the
    // observations print whether or not the products total equals the base.
    Bloco obs = NovoBloco(QStringLiteral("observacoes"), TipoBloco::ObservacoesLinha, {}, "produtos_diferem_base");
    obs.observacaoPelaCarga = true;
    // Three pieces of 143 characters starting at column 2, 429 characters in all. Each ends at
    // column 144, inside the 160 columns declared above.
    obs.pecas = {{143, 2}, {143, 2}, {143, 2}};
    l.blocos.push_back(obs);
    Bloco corpoPedido = NovoBloco(QStringLiteral("observacao_corpo_pedido"), TipoBloco::ObservacaoCorpoPedido);
    corpoPedido.linha = 36;
    corpoPedido.pecas = obs.pecas;
    l.blocos.push_back(corpoPedido);
    l.blocos.push_back(NovoBloco(QStringLiteral("autorizacao"), TipoBloco::Campos,
                             {C("autorizacao", 36, 88).fixo(QString::fromLatin1(kAutorizacao))}, "varias_folhas"));

    // These fields fill the boxes that caixasRiscadas(39, 44) strikes out on the earlier sheets,
    // so the two sets of positions have to be kept in step. Both derived forms find the fields by
    // id to move them.
    l.blocos.push_back(NovoBloco(QStringLiteral("rodape"), TipoBloco::Campos, {
        C("observacoes", 38, 40).nota("OBSERVACOES"),
        C("base_icms", 39, 12).nota("BASE_ICMS").mascarado(kMoeda),
        C("icms", 39, 44).nota("IMPOSTO_ICMS").mascarado(kMoeda),
        C("base_st", 39, 80).fixo("0,00"),
        C("icms_st", 39, 110).fixo("0,00"),
        C("total_produtos", 39, 138).nota("TOTAL_PRODUTOS").mascarado(kMoeda),
        C("frete", 41, 12).valor("frete").mascarado(kMoeda),
        C("seguro", 41, 44).fixo("0,00"),
        C("despesas", 41, 80).nota("DESPESAS_ACESSORIAS").mascarado(kMoeda),
        C("ipi", 41, 110).nota("VALOR_TOTAL_IPI").mascarado(kMoeda),
        C("valor_total", 41, 138).nota("VALOR_TOTAL").mascarado(kMoeda),
        C("transportadora", 44, 2).nota("RAZAO_SOCIAL_TRANSPORTADORA"),
        C("tipo_frete", 44, 99).nota("TIPO_FRETE"),
        C("placa", 44, 102).nota("PLACA_VEICULO").comFonte(F::comp12),
        C("cnpj_transportadora", 44, 128).nota("CGC_TRANSPORTADORA"),
        C("endereco_transportadora", 46, 2).nota("ENDERECO_TRANSPORTADORA"),
        C("cidade_transportadora", 46, 82).nota("CIDADE_TRANSPORTADORA"),
        C("uf_transportadora", 46, 120).nota("UF_TRANSPORTADORA"),
        C("inscricao_transportadora", 46, 128).nota("INSCRICAO_ESTADUAL_TRANSP"),
        C("volumes", 48, 12).nota("QUANTIDADE_VOLUMES").se("volumes"),
        C("especie", 48, 20).nota("ESPECIE_VOLUMES"),
        C("marca", 48, 50).nota("MARCA").se("marca_volumes"),
        C("peso_bruto", 48, 116).nota("PESO_BRUTO").mascarado("###.00"),
        C("peso_liquido", 48, 142).nota("PESO_LIQUIDO").mascarado("###.00"),
        C("pedido", 49, 30).nota("NUMERO_PEDIDO").antes("Pedido No. - "),
    }));

    // A customer in the country: the ICMS summary when the company has no base percentage, then
    // the guideline rows; one abroad: the contract, the order's note and the quotation.
    l.blocos.push_back(NovoBloco(QStringLiteral("titulo_resumo"), TipoBloco::Campos,
                             {C("titulo_resumo", 50, 2).fixo(QString::fromLatin1(kTituloResumo))}, "resumo_icms"));
    // The summary starts from the line of its heading and takes the same condition as the heading
    // block; with different conditions a heading could print with no rows, or rows with no
    // heading.
    Bloco resumo = BlocoResumoIcms(50, {2, 11, 24, 49, 66}, 22);
    resumo.condicao = QStringLiteral("resumo_icms");
    resumo.todosClientes = true;
    // Leaves the running line on the last summary row, which lets a following block print directly
    // under a summary of varying length.
    resumo.cursorNaUltima = true;
    l.blocos.push_back(resumo);
    Bloco pauta = NovoBloco(QStringLiteral("pauta"), TipoBloco::PautaReducao, {}, "uf_cliente_informada");
    pauta.pauta.linhaBase = 52;
    pauta.pauta.linhaBaseAlternativa = 53;
    pauta.pauta.limite = 56;
    pauta.pauta.limiteVariasFolhas = 55;
    pauta.pauta.colunaTitulo = 2;
    pauta.pauta.titulo = QStringLiteral("Pauta Fiscal:   Produto   Base Calculo   ICMS");
    pauta.pauta.colunas[0] = 16;
    pauta.pauta.colunas[1] = 28;
    pauta.pauta.colunas[2] = 35;
    l.blocos.push_back(pauta);
    l.blocos.push_back(BlocoCursor("linha_folha", 56, "uf_cliente_informada"));

    l.blocos.push_back(NovoBloco(QStringLiteral("numero_contrato"), TipoBloco::Campos,
                             {C("numero_contrato", 49, 60).valor("numero_contrato")}, "uf_cliente_vazia"));
    Bloco pedido = NovoBloco(QStringLiteral("observacao_pedido"), TipoBloco::ObservacaoPedido, {}, "uf_cliente_vazia");
    pedido.linha = 50;
    pedido.coluna = 2;
    pedido.largura = 73;
    pedido.limite = 3;
    l.blocos.push_back(pedido);
    l.blocos.push_back(NovoBloco(QStringLiteral("cotacao"), TipoBloco::Campos,
                             {C("cotacao", 53, 2).valor("cotacao").mascarado("###,###,##0.000")}, "uf_cliente_vazia"));
    // The counterpart of "linha_folha": one sets the running line to 56, the other to 58,
    // according to the customer. Both must come before "folha", which has no line of its own.
    l.blocos.push_back(BlocoCursor("linha_folha_exterior", 58, "uf_cliente_vazia"));

    l.blocos.push_back(NovoBloco(QStringLiteral("folha"), TipoBloco::Campos,
                             {C("folha", 0, 2).valor("folha_final").naLinhaCorrente()}, "varias_folhas"));
    Bloco ncm = NovoBloco(QStringLiteral("ncm"), TipoBloco::GradeNcm);
    // The grid is placed from the running line, so it follows the sheet count to 56 or 58 instead
    // of having a fixed place.
    ncm.relativa = true;
    ncm.colunas = {2, 18, 34, 50};
    ncm.limite = 8;
    l.blocos.push_back(ncm);
    l.blocos.push_back(NovoBloco(QStringLiteral("canhoto"), TipoBloco::Campos, canhoto()));
    return l;
}

// Palvint Quimica's form (company 6): 166 columns through the spooler, the print dialog first,
// fifteen rows on the first sheet; seal rows without a number are left out; the IPI columns; its
// own group observations; the due dates.
const int kColunasQuimica[12] = {4, 100, 104, 128, 4, 84, 122, 128, 12, 22, 118, 144};

// Keeps the ids of cabecalho() but is a full list of its own, so a field added to Palvint's
// heading does not appear on this form until it is added here as well.
std::vector<Campo> cabecalhoQuimica() {
    return {
        C("marca_saida", 4, 108).fixo("XX"),
        C("numero", 4, 144).valor("numero_nota").comFonte(F::expandido),
        C("natureza", 9, 5).nota("DESCRICAO_NATUREZA_OPERACAO").cortado(1, 40).comFonte(F::comp17),
        C("cfop", 9, 50).valor("cfop"),
        C("nome", 12, 5).nota("NOME_CLIENTE"),
        C("cnpj_cpf", 12, 105).valor("identidade_fiscal_exterior"),
        C("data_emissao", 12, 148).nota("DATA_EMISSAO"),
        C("endereco", 14, 5).nota("ENDERECO_CLIENTE"),
        C("bairro", 14, 90).nota("BAIRRO_CLIENTE"),
        C("cep", 14, 124).nota("CEP_CLIENTE"),
        C("data_saida", 14, 148).nota("DATA_SAIDA"),
        C("cidade", 16, 5).nota("CIDADE_CLIENTE"),
        C("fone", 16, 66).nota("FONE_CLIENTE"),
        C("uf", 16, 96).nota("UF_CLIENTE"),
        C("inscricao", 16, 106).valor("inscricao_exterior"),
    };
}

std::vector<Campo> canhotoQuimica() {
    return {
        C("cliente_canhoto", 61, 31).valor("cliente_canhoto"),
        C("valor_canhoto", 61, 96).nota("VALOR_TOTAL").mascarado(kMoeda).antes("Valor Total: "),
        C("local_entrega", 62, 31).valor("local_entrega_canhoto"),
        C("numero_canhoto", 62, 142).valor("numero_nota").comFonte(F::expandido),
    };
}

LayoutNotaSaida quimica() {
    // Whatever is not assigned below stays as Palvint has it, such as the first body line, the
    // carried-forward texts and masks, and the fields of an item's further lines.
    LayoutNotaSaida l = palvint();
    l.nome = QStringLiteral("PalvintQuimica");
    l.etiqueta = QStringLiteral("/*PRG#6811*/");
    l.colunas = 166;
    l.gerenciador = true;
    l.dialogo = DialogoAbertura::PrintDialog1;
    l.portaPorTipoFaturamento = false;
    Transporte& t = l.transporte;
    t.linhasPorFolha = 15;
    // This is the seal row as it reads when no number stands between the colon and the full stop.
    t.descricaoIgnorada = QStringLiteral("NUMERO DO LACRE..........:  .");
    t.cabecalho = cabecalhoQuimica();
    // The copied foot still holds Palvint's boxes and authorisation. Without the clear, both sets
    // would print on the same sheet. The authorisation is not put back, in line with its block
    // being dropped below.
    t.peDeFolha.clear();
    for (const Campo& c : caixasRiscadas(39, 44, kColunasQuimica)) t.peDeFolha.push_back(c);
    t.peDeFolha.push_back(C("folha", 56, 3).valor("folha_continua"));
    for (const Campo& c : canhotoQuimica()) t.peDeFolha.push_back(c);

    // The list is replaced whole instead of moved column by column, because the fields themselves
    // differ: there is no weight, and the IPI rate and value are added.
    l.camposItem = {
        C("codigo", 0, 6).item("CODIGO_PRODUTO").mascarado("#######").alinhado(Alinhamento::RetRec, 7).naLinhaCorrente(),
        C("descricao", 0, 22).item("DESCRICAO").cortado(1, 40).naLinhaCorrente(),
        C("classificacao", 0, 63).item("CODIGO_CLASSIFICACAO").cortado(1, 4).naLinhaCorrente(),
        C("cst", 0, 67).item("CODIGO_SITUACAO_TRIBUTARIA").naLinhaCorrente(),
        C("unidade", 0, 75).item("CODIGO_UNIDADE_MEDIDA").cortado(1, 3).naLinhaCorrente(),
        C("quantidade", 0, 82).item("QUANTIDADE").mascarado("00#.###").alinhado(Alinhamento::RetRec, 7).se("quantidade_informada")
            .naLinhaCorrente(),
        C("valor_unitario", 0, 97).item("VALOR_UNITARIO").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).naLinhaCorrente(),
        C("total", 0, 112).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).naLinhaCorrente(),
        C("aliquota", 0, 135).item("ALIQUOTA_ICMS").mascarado("#0").naLinhaCorrente(),
        C("aliquota_ipi", 0, 142).item("ALIQUOTA_IPI").mascarado("#0").naLinhaCorrente(),
        C("valor_ipi", 0, 150).item("VALOR_IPI").mascarado(kMoeda).naLinhaCorrente(),
    };
    l.colunaTextoLinha = 3;

    // A new list is built because blocks are both dropped and inserted; doing so on l.blocos
    // inside the loop would invalidate its iterators. Each b is a copy, and its changes count only
    // once it is pushed at the end of the loop.
    std::vector<Bloco> blocos;
    for (Bloco b : l.blocos) {
        if (b.id == QLatin1String("cabecalho")) b.campos = cabecalhoQuimica();
        // The continue skips the push at the end of the loop, which is what leaves these blocks
        // out of the form.
        if (b.id == QLatin1String("selo") || b.id == QLatin1String("autorizacao") || b.id == QLatin1String("linha_resumo"))
            continue;
        if (b.id == QLatin1String("linha_observacoes")) b.linha = 36;
        if (b.id == QLatin1String("observacoes")) {
            b.condicao.clear();
            b.pecas = {{150, 3}, {145, 3}, {150, 6}};
            // The group observations come from this form's own query, while the order's body note
            // below only changes its line and pieces.
            b.sqlObservacao = Observacao_Quimica_SQL;
        }
        if (b.id == QLatin1String("observacao_corpo_pedido")) {
            b.linha = 37;
            b.pecas = {{150, 3}, {145, 3}, {150, 6}};
        }
        if (b.id == QLatin1String("rodape"))
            for (Campo& c : b.campos) {
                const struct {
                    const char* id;
                    int linha, coluna;
                } novas[] = {{"transportadora", 44, 4}, {"tipo_frete", 44, 100}, {"placa", 44, 104},
                             {"endereco_transportadora", 46, 4}, {"cidade_transportadora", 46, 84},
                             {"uf_transportadora", 46, 122}, {"especie", 48, 22}, {"marca", 48, 52},
                             {"peso_bruto", 48, 118}, {"peso_liquido", 48, 144}, {"pedido", 50, 30}};
                for (const auto& nv : novas)
                    if (c.id == QLatin1String(nv.id)) c.em(nv.linha, nv.coluna);
            }
        if (b.id == QLatin1String("titulo_resumo")) b.campos = {C("titulo_resumo", 51, 3).fixo(QString::fromLatin1(kTituloResumo))};
        if (b.id == QLatin1String("resumo_icms")) {
            Bloco r = BlocoResumoIcms(51, {2, 11, 24, 49, 66}, 22);
            r.condicao = b.condicao;
            r.todosClientes = true;
            r.cursorNaUltima = true;
            b = r;
        }
        if (b.id == QLatin1String("linha_folha")) {
            blocos.push_back(NovoBloco(QStringLiteral("vencimentos"), TipoBloco::Campos,
                                       {C("vencimentos", 56, 5).valor("vencimentos")}, "uf_cliente_informada"));
        }
        if (b.id == QLatin1String("numero_contrato")) b.campos = {C("numero_contrato", 50, 60).valor("numero_contrato")};
        if (b.id == QLatin1String("observacao_pedido")) {
            b.linha = 51;
            b.limite = 2;
        }
        if (b.id == QLatin1String("folha")) b.campos = {C("folha", 56, 45).valor("folha_final")};
        if (b.id == QLatin1String("ncm")) {
            // With a fixed line the grid no longer depends on the running line, nor on whether the
            // customer is abroad.
            b.relativa = false;
            b.linha = 56;
            b.colunas = {3, 18, 34, 50};
        }
        if (b.id == QLatin1String("canhoto")) b.campos = canhotoQuimica();
        blocos.push_back(b);
    }
    l.blocos = blocos;
    return l;
}

// PalvintCP's form: Palvint's run on other lines (rows from line 25, thirteen on the first sheet)
// through the spooler and the set-up dialog; the group observations always; for "NS" notes of
// category 99 the plant's new registration and address instead of the guideline rows; the order
// note of a customer abroad in seven pieces.
LayoutNotaSaida palvintCP() {
    LayoutNotaSaida l = palvint();
    l.nome = QStringLiteral("PalvintCP");
    l.etiqueta = QStringLiteral("/*PRG#6721*/");
    l.gerenciador = true;
    l.dialogo = DialogoAbertura::Setup;
    l.primeiraLinhaCorpo = 24;
    // The order counts: the "planta" block below prints these as planta_1 to planta_3, and puts
    // the registration label before the first and the address label before the second.
    l.linhasPlanta = {QStringLiteral("123.456.789.112"), QStringLiteral("RODOVIA PR 317, 4500"),
                      QStringLiteral("DISTRITO INDUSTRIAL - TOLEDO - PR - 85900-000")};
    // Inside this function the table hides the function cabecalho(), so the heading is not rebuilt
    // here but taken from Palvint's copy and moved.
    const struct {
        const char* id;
        int linha, coluna;
    } cabecalho[] = {{"numero", 4, 144},        {"marca_saida", 8, 102}, {"natureza", 14, 2}, {"cfop", 14, 49},
                     {"nome", 17, 2},           {"cnpj_cpf", 17, 104},   {"data_emissao", 17, 148},
                     {"endereco", 19, 4},       {"bairro", 19, 79},      {"cep", 19, 124},    {"data_saida", 19, 148},
                     {"cidade", 21, 4},         {"fone", 21, 66},        {"uf", 21, 95},      {"inscricao", 21, 106},
                     {"selo", 22, 10}};
    // Changes the fields in place and leaves those whose id is not in the table where they were.
    // It is applied to the continued sheets' heading as well as to the "cabecalho" and "selo"
    // blocks, so every sheet agrees.
    auto move = [&](std::vector<Campo>& campos) {
        for (Campo& c : campos)
            for (const auto& p : cabecalho)
                if (c.id == QLatin1String(p.id)) c.em(p.linha, p.coluna);
    };
    Transporte& t = l.transporte;
    t.linhasPorFolha = 13;
    move(t.cabecalho);
    t.peDeFolha = {C("autorizacao", 39, 12).fixo(QString::fromLatin1(kAutorizacao))};
    for (const Campo& c : caixasRiscadas(42, 47)) t.peDeFolha.push_back(c);
    t.peDeFolha.push_back(C("folha", 52, 2).valor("folha_continua"));
    const std::vector<Campo> canhotoCP = {
        C("cliente_canhoto", 63, 63).valor("cliente_canhoto_50"),
        C("valor_canhoto", 63, 115).nota("VALOR_TOTAL").mascarado(kMoeda).antes("Valor Total: "),
        C("numero_canhoto", 63, 144).valor("numero_nota").comFonte(F::expandido),
        C("local_entrega", 64, 30).valor("local_entrega_canhoto"),
    };
    for (const Campo& c : canhotoCP) t.peDeFolha.push_back(c);

    // The table names all ten item fields of palvint(). A field added there later would keep
    // Palvint's column here and could print over its neighbours.
    const struct {
        const char* id;
        int coluna;
    } item[] = {{"codigo", 2},    {"descricao", 12}, {"peso", 72},           {"classificacao", 83}, {"cst", 88},
                {"unidade", 94},  {"quantidade", 99}, {"valor_unitario", 119}, {"total", 145},        {"aliquota", 156}};
    for (Campo& c : l.camposItem)
        for (const auto& p : item)
            if (c.id == QLatin1String(p.id)) c.coluna = p.coluna;
    l.colunaTextoLinha = 3;

    const std::vector<Peca> pecas = {{143, 3}, {143, 3}, {143, 3}};
    std::vector<Bloco> blocos;
    for (Bloco b : l.blocos) {
        if (b.id == QLatin1String("cabecalho") || b.id == QLatin1String("selo")) move(b.campos);
        if (b.id == QLatin1String("linha_observacoes")) b.linha = 37;
        if (b.id == QLatin1String("observacoes")) {
            b.condicao.clear();
            b.pecas = pecas;
        }
        if (b.id == QLatin1String("observacao_corpo_pedido")) {
            b.linha = 39;
            b.pecas = pecas;
        }
        if (b.id == QLatin1String("autorizacao")) b.campos = {C("autorizacao", 39, 88).fixo(QString::fromLatin1(kAutorizacao))};
        if (b.id == QLatin1String("rodape"))
            for (Campo& c : b.campos)
                if (c.id != QLatin1String("observacoes")) c.linha += 3;
        if (b.id == QLatin1String("titulo_resumo")) b.campos = {C("titulo_resumo", 53, 2).fixo(QString::fromLatin1(kTituloResumo))};
        if (b.id == QLatin1String("resumo_icms")) b.linha = 53;
        if (b.id == QLatin1String("pauta")) {
            blocos.push_back(NovoBloco(QStringLiteral("planta"), TipoBloco::Campos, {
                C("planta_1", 1, 2).valor("planta_1").antes("NOVA INSCRIÇÃO ESTADUAL: ").naLinhaCorrente(),
                C("planta_2", 2, 2).valor("planta_2").antes("NOVO ENDEREÇO: ").naLinhaCorrente(),
                C("planta_3", 3, 2).valor("planta_3").naLinhaCorrente(),
            }, "especie_ns_99"));
            b.condicao = QStringLiteral("pauta_sem_planta");
            b.pauta.linhaBase = 55;
            b.pauta.linhaBaseAlternativa = 56;
            b.pauta.limite = 60;
            b.pauta.limiteVariasFolhas = 59;
        }
        // Both cases end on the same line here, and "folha" and "ncm" below get fixed places, so
        // neither depends on this cursor any more.
        if (b.id == QLatin1String("linha_folha") || b.id == QLatin1String("linha_folha_exterior")) b.linha = 60;
        if (b.id == QLatin1String("numero_contrato")) b.campos = {C("numero_contrato", 52, 60).valor("numero_contrato")};
        if (b.id == QLatin1String("observacao_pedido")) {
            b.linha = 53;
            b.limite = 7;
        }
        if (b.id == QLatin1String("cotacao")) b.campos = {C("cotacao", 55, 2).valor("cotacao").mascarado("###,###,##0.000")};
        // The same place as the count on a continued sheet, so it does not shift between the
        // sheets of a note.
        if (b.id == QLatin1String("folha")) b.campos = {C("folha", 52, 2).valor("folha_final")};
        if (b.id == QLatin1String("ncm")) {
            b.relativa = false;
            b.linha = 59;
        }
        if (b.id == QLatin1String("canhoto")) {
            b.campos = canhotoCP;
            // The index relies on "valor_canhoto" being second in canhotoCP. Only this copy gets
            // the shorter label; the foot of the continued sheets was filled earlier and keeps
            // "Valor Total: ".
            b.campos[1].antes("Total: ");
        }
        blocos.push_back(b);
    }
    l.blocos = blocos;
    return l;
}

}  // namespace leiautepalvint

// Built once, on the first call, and then shared: the reference stays valid until the program
// ends, and the initialisation of a local static is guarded when several threads arrive at once.
const LayoutNotaSaida& LayoutPalvintQuimica() {
    static const LayoutNotaSaida l = leiautepalvint::quimica();
    return l;
}

const LayoutNotaSaida& LayoutPalvintCP() {
    static const LayoutNotaSaida l = leiautepalvint::palvintCP();
    return l;
}

const LayoutNotaSaida& LayoutPalvint() {
    static const LayoutNotaSaida l = [] {
        // The table by company is added here and not in palvint(), because quimica() and
        // palvintCP() copy that result and would inherit the redirection of company 6. The entry
        // holds the accessor's address, so building this form does not build the Quimica one.
        LayoutNotaSaida p = leiautepalvint::palvint();
        // Company 6 prints on the Quimica form.
        p.layoutsPorEmpresa = {{6, &LayoutPalvintQuimica}};
        return p;
    }();
    return l;
}

}  // namespace printing

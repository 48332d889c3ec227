// The Dromesk outgoing-invoice layouts. Drelvan (company 4) is the reference of the plants'
// forms and Meskor (company 5) is Drelvan with its differences; the single sheet of the firm's
// other companies has its own table and sends the notes of 4 and 5 to their plants' forms.
#include "printing/LayoutNotaSaida.h"
#include "printing/MotorNotaSaida_SQL.h"

namespace printing {

using platform::print::LinhasPorPolegada;
using platform::print::TamanhoFonte;
namespace F = platform::print::Fonte;

namespace leiautesdromesk {

const QString kMoeda = QStringLiteral("###,###,##0.00");
const QString kFreteCif = QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ");

Bloco novoBloco(const QString& id, TipoBloco tipo, std::vector<Campo> campos = {}) {
    Bloco b;
    b.id = id;
    b.tipo = tipo;
    b.campos = std::move(campos);
    return b;
}

// The page, job, numbering and body rules the Dromesk forms share.
LayoutNotaSaida base(const char* nome, int linhas, int colunas) {
    LayoutNotaSaida l;
    l.nome = QString::fromLatin1(nome);
    l.componente = Componente::RDprint;
    l.linhas = linhas;
    l.colunas = colunas;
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
    Bloco pula = novoBloco(QStringLiteral("antes_do_frete"), TipoBloco::Pula);
    pula.linha = 1;
    pula.largura = 19;
    l.blocos.push_back(pula);
    l.blocos.push_back(novoBloco(QStringLiteral("fim_corpo"), TipoBloco::FimCorpo,
                                 {C("frete_cif", 0, coluna)
                                      .nota("FRETE")
                                      .mascarado("#,###,##0.00")
                                      .antes(kFreteCif)
                                      .se("frete_positivo")
                                      .naLinhaCorrente()}));
}

Bloco origem(int linha, int coluna, int largura) {
    Bloco b = novoBloco(QStringLiteral("origem"), TipoBloco::OrigemMercadoria);
    b.linha = linha;
    b.coluna = coluna;
    b.largura = largura;
    b.limite = 3;
    b.produtores = {{2, QStringLiteral("FRIGORIFICO QUINTAVO S/A")}, {6, QStringLiteral("IND. COM. ALIM. NOVA BERLOSA LTDA")}};
    return b;
}

Bloco resumo(int linha, const int (&colunas)[5], int larguraObservacao) {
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

Bloco ncm(int linha, std::vector<int> colunas) {
    Bloco b = novoBloco(QStringLiteral("ncm"), TipoBloco::GradeNcm);
    b.linha = linha;
    b.colunas = std::move(colunas);
    b.limite = 8;
    return b;
}

Bloco motorista(int linha, int coluna, int largura) {
    Bloco b = novoBloco(QStringLiteral("motorista"), TipoBloco::Motorista);
    b.linha = linha;
    b.coluna = coluna;
    b.largura = largura;
    return b;
}

Bloco titulos(std::vector<PosicaoTitulo> posicoes, bool relativa) {
    Bloco b = novoBloco(QStringLiteral("titulos"), TipoBloco::Titulos);
    b.posicoes = std::move(posicoes);
    b.relativa = relativa;
    return b;
}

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
    l.camposOutraLinha = {
        C("descricao", 0, 16).item("DESCRICAO").cortado(1, 50).naLinhaCorrente(),
        C("total", 0, 122).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).se("total_item_positivo")
            .naLinhaCorrente(),
    };
    l.camposLinhaTexto = {
        C("desconto_suframa", 0, 122).item("DESCONTO_SUFRAMA").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10)
            .se("desconto_suframa").naLinhaCorrente(),
    };
    l.colunaTextoLinha = 16;
    fimDoCorpo(l, 16, 122);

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
    l.blocos.push_back(origem(55, 5, 48));
    l.blocos.push_back(novoBloco(QStringLiteral("suframa"), TipoBloco::Campos,
                                 {C("suframa", 55, 5).nota("SUFRAMA").antes("CADASTRO SUFRAMA Nº ").se("suframa_valida")}));
    l.blocos.push_back(resumo(54, {54, 63, 76, 95, 111}, 18));
    l.blocos.push_back(pauta(57, 61, 57, 61, 5, 27));
    l.blocos.push_back(ncm(61, {54, 70, 86, 102}));
    l.blocos.push_back(motorista(63, 5, 100));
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

LayoutNotaSaida meskor() {
    auto dif = [](const char* bloco, const char* id, int linha, int coluna) {
        Diferenca d;
        d.bloco = QString::fromLatin1(bloco);
        d.id = QString::fromLatin1(id);
        d.linha = linha;
        d.coluna = coluna;
        return d;
    };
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
    for (const char* id : {"base_icms", "icms", "base_st", "icms_st", "total_produtos"}) d.push_back(dif("rodape", id, 39, -1));
    for (const char* id : {"frete", "seguro", "despesas", "ipi", "valor_total"}) d.push_back(dif("rodape", id, 41, -1));

    LayoutNotaSaida l = Deriva(LayoutDrelvan(), QStringLiteral("Meskor"), d);
    l.primeiraLinhaCorpo = 21;
    l.sqlNumeracao = Numero_Formulario_Meskor_SQL;
    std::vector<Bloco> blocos;
    for (Bloco& b : l.blocos) {
        // No list of items at the foot.
        if (b.id == QLatin1String("lista_cabecalho") || b.id == QLatin1String("lista_itens")) continue;
        if (b.id == QLatin1String("titulos")) b.posicoes.resize(4);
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

LayoutNotaSaida dromesk() {
    LayoutNotaSaida l = base("Dromesk", 86, 160);
    l.primeiraLinhaCorpo = 33;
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
    fimDoCorpo(l, 11, 143);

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
    l.blocos.push_back(novoBloco(QStringLiteral("canhoto"), TipoBloco::Campos, {
        C("cliente_canhoto", 86, 36).nota("NOME_CLIENTE").cortado(1, 51).antes("Cliente: "),
        C("valor_canhoto", 86, 104).nota("VALOR_TOTAL").mascarado(kMoeda).antes("Valor Total: "),
    }));
    return l;
}

// The continuous forms of the firm: the notes of 4 and 5 go to their plants' forms; the routine's
// own pages are not built yet, so a call with notes of other companies is refused before printing.
LayoutNotaSaida continuo(const char* nome) {
    LayoutNotaSaida l = base(nome, 88, 165);
    l.layoutsPorEmpresa = {{4, &LayoutDrelvan}, {5, &LayoutMeskor}};
    return l;
}

}  // namespace leiautesdromesk

const LayoutNotaSaida& LayoutDrelvan() {
    static const LayoutNotaSaida l = leiautesdromesk::drelvan();
    return l;
}
const LayoutNotaSaida& LayoutMeskor() {
    static const LayoutNotaSaida l = leiautesdromesk::meskor();
    return l;
}
const LayoutNotaSaida& LayoutDromesk() {
    static const LayoutNotaSaida l = leiautesdromesk::dromesk();
    return l;
}
const LayoutNotaSaida& LayoutDromeskContinuo() {
    static const LayoutNotaSaida l = leiautesdromesk::continuo("DromeskContinuo");
    return l;
}
const LayoutNotaSaida& LayoutFostrel() {
    static const LayoutNotaSaida l = leiautesdromesk::continuo("Fostrel");
    return l;
}
const LayoutNotaSaida& LayoutPoltrava() {
    static const LayoutNotaSaida l = leiautesdromesk::continuo("Poltrava");
    return l;
}

}  // namespace printing

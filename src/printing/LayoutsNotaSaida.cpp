// The outgoing-invoice layouts of this customer group. Nurvesta is the reference; NurvestaNorte
// is Nurvesta with its differences; Quelmar has its own table.
#include "printing/LayoutNotaSaida.h"

#include "platform/rtl/Errors.h"

namespace printing {

using platform::print::LinhasPorPolegada;
using platform::print::TamanhoFonte;
namespace F = platform::print::Fonte;

namespace {

// Visible in this file only, through the unnamed namespace; changing it alters Nurvesta,
// NurvestaNorte and Quelmar, but not the layouts that have their own constant of this name.
const QString kMoeda = QStringLiteral("###,###,##0.00");

Bloco blocoCampos(const QString& id, std::vector<Campo> campos) {
    Bloco b;
    b.id = id;
    b.tipo = TipoBloco::Campos;
    b.campos = std::move(campos);
    return b;
}

// Returns a new block with no fields for the caller to fill in and append by value. Changes made
// to the local variable after the push_back do not reach the layout.
Bloco bloco(const QString& id, TipoBloco tipo) {
    Bloco b;
    b.id = id;
    b.tipo = tipo;
    return b;
}

// Builds the reference for NurvestaNorte, so its ids serve as keys there. A renamed field makes
// Deriva throw, but a renamed texto_corpo, observacoes_adicionais or declaracao would simply no
// longer match in the loop that adjusts those blocks.
LayoutNotaSaida nurvesta() {
    LayoutNotaSaida l;
    l.nome = QStringLiteral("Nurvesta");
    l.componente = Componente::RDprint4;
    l.linhas = 66;
    l.colunas = 96;
    l.pitch = TamanhoFonte::S12cpp;
    l.escopo = EscopoTrabalho::Execucao;
    l.dialogo = DialogoAbertura::PrintDialog1;
    l.marcacao = Marcacao::Nota;
    l.regraSalto = true;
    l.seisDigitos = true;
    l.fonteItens = FonteItens::ItemNota;
    l.metodoETrocaItens = true;
    l.estrategia = Estrategia::FolhaUnica;
    l.primeiraLinhaCorpo = 19;
    l.linhaLimiteCorpo = 41;

    // Most fields name their font explicitly, so a layout that wants another one must override it
    // field by field or with the "*" difference, as NurvestaNorte does.
    const unsigned N = F::normal;
    l.blocos.push_back(blocoCampos(QStringLiteral("cabecalho"), {
        C("marca_saida", 3, 60).fixo("XX").comFonte(N),
        C("numero", 3, 86).valor("numero_nota").comFonte(N),
        C("natureza", 8, 2).valor("natureza_codigo_descricao").comFonte(N),
        C("cfop", 8, 30).nota("CODIGO_NATUREZA_OPERACAO").comFonte(N),
        C("nome", 11, 2).nota("NOME_ENTIDADE_CLIENTE").comFonte(N),
        C("cnpj_cpf", 11, 62).valor("identidade_fiscal").comFonte(N),
        C("data_emissao", 11, 85).nota("DATA_EMISSAO").comFonte(N),
        C("endereco", 13, 2).nota("ENDERECO_CLIENTE").comFonte(N),
        C("bairro", 13, 53).nota("BAIRRO_CLIENTE").comFonte(N),
        C("cep", 13, 73).nota("CEP_CLIENTE").comFonte(N),
        C("data_saida", 13, 85).nota("DATA_SAIDA").comFonte(N),
        C("hora_saida", 14, 86).valor("hora_saida"),
        C("cidade", 15, 2).nota("CIDADE_CLIENTE").comFonte(N),
        C("fone", 15, 38).nota("FONE_CLIENTE").comFonte(N),
        C("uf", 15, 57).nota("UF_CLIENTE").comFonte(N),
        C("inscricao", 15, 62).valor("inscricao_formatada").comFonte(N),
        C("selo", 16, 10).nota("SELO_FISCAL").antes("ESTA NF ACOMPANHA SELO FISCAL N. ").se("selo_fiscal").comFonte(N),
    }));

    const unsigned I = F::comp12;
    // The widths nearly fill the row: quantidade takes 7 from column 57 and ends at 63, peso takes
    // 6 from 65 and ends at 70, and total takes 10 from 83 and ends at 92, with aliquota at 94.
    // Widening a field or moving a column needs the neighbour checked too.
    l.camposItem = {
        C("codigo", 0, 1).item("CODIGO_PRODUTO").mascarado("####").alinhado(Alinhamento::RetRec, 5).naLinhaCorrente().comFonte(I),
        C("descricao", 0, 7).item("DESCRICAO").cortado(1, 40).naLinhaCorrente().comFonte(I),
        C("cst", 0, 51).item("CODIGO_SITUACAO_TRIBUTARIA").naLinhaCorrente().comFonte(I),
        C("unidade", 0, 55).item("CODIGO_UNIDADE_MEDIDA").cortado(1, 2).naLinhaCorrente().comFonte(I),
        C("quantidade", 0, 57).item("QUANTIDADE").mascarado("00#.###").alinhado(Alinhamento::RetRec, 7).naLinhaCorrente().comFonte(I),
        C("peso", 0, 65).item("PESO_LIQUIDO").mascarado("#####.00").alinhado(Alinhamento::RetRec, 6).naLinhaCorrente().comFonte(I),
        C("valor_unitario", 0, 72).item("VALOR_UNITARIO").mascarado("###,##0.00").alinhado(Alinhamento::RetRec, 8).naLinhaCorrente().comFonte(I),
        C("total", 0, 83).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).naLinhaCorrente().comFonte(I),
        C("aliquota", 0, 94).item("ALIQUOTA_ICMS").mascarado("#0").naLinhaCorrente().comFonte(I),
    };
    l.blocos.push_back(bloco(QStringLiteral("corpo"), TipoBloco::Corpo));

    // The text is 61 wide from column 11, so it ends at column 71. Its pairs hold a count of rows
    // and a line; NurvestaNorte repeats the counts and takes one off each line.
    Bloco texto = bloco(QStringLiteral("texto_corpo"), TipoBloco::TextoCorpo);
    texto.coluna = 11;
    texto.largura = 61;
    // Ten rows lead to the same line as nine: the text never follows the items unplaced.
    texto.linhasTexto = {{10, 35}, {12, 36}, {0, 37}};
    l.blocos.push_back(texto);
    l.blocos.push_back(bloco(QStringLiteral("fim_corpo"), TipoBloco::FimCorpo));

    // The cut on cidade_transportadora protects the state beside it: 18 characters from column 48
    // end at 65, and uf_transportadora starts at 71.
    l.blocos.push_back(blocoCampos(QStringLiteral("rodape"), {
        C("observacoes", 39, 40).nota("OBSERVACOES").se("observacoes"),
        C("base_icms", 41, 8).nota("BASE_ICMS").mascarado(kMoeda).comFonte(N),
        C("icms", 41, 24).nota("IMPOSTO_ICMS").mascarado(kMoeda).comFonte(N),
        C("base_st", 41, 50).fixo("0,00").comFonte(N),
        C("icms_st", 41, 70).fixo("0,00").comFonte(N),
        C("total_produtos", 41, 82).nota("TOTAL_PRODUTOS").mascarado(kMoeda).comFonte(N),
        C("frete", 43, 8).valor("frete").mascarado(kMoeda).comFonte(N),
        C("seguro", 43, 24).fixo("0,00").comFonte(N),
        C("despesas", 43, 50).nota("DESPESAS_ACESSORIAS").mascarado(kMoeda).comFonte(N),
        C("ipi", 43, 70).nota("VALOR_TOTAL_IPI").mascarado(kMoeda).comFonte(N),
        C("valor_total", 43, 82).nota("VALOR_TOTAL").mascarado(kMoeda).comFonte(N),
        C("transportadora", 46, 2).nota("RAZAO_SOCIAL_TRANSPORTADORA").comFonte(N),
        C("tipo_frete", 46, 56).nota("TIPO_FRETE").comFonte(N),
        C("placa", 46, 59).nota("PLACA_VEICULO").comFonte(N),
        C("cnpj_transportadora", 46, 75).valor("cnpj_transportadora").comFonte(N),
        C("endereco_transportadora", 48, 2).nota("ENDERECO_TRANSPORTADORA").comFonte(N),
        C("cidade_transportadora", 48, 48).nota("CIDADE_TRANSPORTADORA").cortado(1, 18).comFonte(N),
        C("uf_transportadora", 48, 71).nota("UF_TRANSPORTADORA").comFonte(N),
        C("inscricao_transportadora", 48, 75).nota("INSCRICAO_ESTADUAL_TRANSP").comFonte(N),
        C("volumes", 50, 10).nota("QUANTIDADE_VOLUMES").comFonte(N),
        C("especie", 50, 20).valor("especie_volumes").comFonte(N),
        C("peso_bruto", 50, 67).nota("PESO_BRUTO").mascarado("###.000").comFonte(N),
        C("peso_liquido", 50, 84).valor("peso_liquido_nota").mascarado("###.000").comFonte(N),
    }));

    Bloco obs = bloco(QStringLiteral("observacoes_adicionais"), TipoBloco::ObservacoesArea);
    obs.linha = 53;
    obs.ultimaLinha = 56;
    obs.coluna = 2;
    obs.fonte = F::comp17;
    obs.largura = 61;
    l.blocos.push_back(obs);

    Bloco decl = bloco(QStringLiteral("declaracao"), TipoBloco::Declaracao);
    decl.linha = 57;
    decl.coluna = 1;
    decl.fonte = I;
    decl.declaracoes = {
        {1, 210,
         {QStringLiteral("BOVINOS ABATIDOS NO ESTABELECIMENTO NURVESTA ALIMENTOS LTDA"),
          QStringLiteral("MUNICIPIO DE SAO JORGE DO OESTE - PR - CNPJ 00.000.001/0001-00")}},
        {2, 0,
         {QStringLiteral("BOVINOS ABATIDOS NO ESTABELECIMENTO NURVESTA CARNES DO NORTE LTDA"),
          QStringLiteral("MUNICIPIO DE ALTA FLORESTA - MT - CNPJ 00.000.002/0001-00")}},
    };
    l.blocos.push_back(decl);

    // An id has to be unique only within its block, since a difference names the block first and
    // then the field.
    l.blocos.push_back(blocoCampos(QStringLiteral("canhoto"), {
        C("rg", 62, 54).fixo("RG:").comFonte(I),
        C("numero_canhoto", 62, 86).valor("numero_nota").comFonte(I),
        C("nome_canhoto", 64, 20).nota("NOME_CLIENTE").comFonte(I),
        C("valor_canhoto", 64, 75).nota("VALOR_TOTAL").mascarado(kMoeda).antes("R$ ").comFonte(I),
    }));
    return l;
}

// Collects the field changes in d, lets Deriva apply them to Nurvesta in that order, then sets the
// page settings and block values that a Diferenca does not cover. Several entries may name one
// field: each changes only what it sets, and the last one to set a value wins.
LayoutNotaSaida nurvestaNorte() {
    // A function pointer used as a short name, which keeps the rows below readable.
    const auto dif = &Posicao;
    std::vector<Diferenca> d;
    // Everything in the page's default pitch, but the observation area and the due dates.
    Diferenca imp;
    // Deriva looks only at the block name to recognise the entry for all fields. It is pushed
    // first so that a later entry could still give one field its own font.
    imp.bloco = imp.id = QStringLiteral("*");
    // 0 is a real value here, as AplicaDiferenca skips only negative fonts. The entry changes the
    // fonts of fields and not those of blocks, which is why the observation area keeps comp17 and
    // the declaration's font is reset by hand further down.
    imp.fonte = 0;
    d.push_back(imp);
    for (auto x : {dif("cabecalho", "marca_saida", 2, 60), dif("cabecalho", "numero", 2, 86),
                   dif("cabecalho", "natureza", 7, 2), dif("cabecalho", "cfop", 7, 30), dif("cabecalho", "nome", 10, 2),
                   dif("cabecalho", "cnpj_cpf", 10, 62), dif("cabecalho", "data_emissao", 10, 86),
                   dif("cabecalho", "endereco", 12, 2), dif("cabecalho", "bairro", 12, 52), dif("cabecalho", "cep", 12, 73),
                   dif("cabecalho", "data_saida", 12, 86), dif("cabecalho", "hora_saida", 14, 86),
                   dif("cabecalho", "cidade", 14, 2), dif("cabecalho", "fone", 14, 37), dif("cabecalho", "uf", 14, 56),
                   dif("cabecalho", "inscricao", 14, 62), dif("cabecalho", "selo", 15, 10),
                   dif("itens", "cst", -1, 50), dif("itens", "unidade", -1, 54), dif("itens", "quantidade", -1, 56),
                   dif("itens", "peso", -1, 64), dif("rodape", "observacoes", 38, 40)})
        d.push_back(x);
    Diferenca natureza;
    natureza.bloco = QStringLiteral("cabecalho");
    natureza.id = QStringLiteral("natureza");
    natureza.origem = Origem::Nota;
    natureza.dado = QStringLiteral("DESCRICAO_NATUREZA_OPERACAO");
    natureza.corteTamanho = 28;
    d.push_back(natureza);
    // Passing -1 twice aims at a field without moving it, so only the member set next takes
    // effect. The same form serves codigo, cnpj and cidade below.
    Diferenca unidade = dif("itens", "unidade", -1, -1);
    unidade.corteTamanho = 3;
    d.push_back(unidade);
    Diferenca codigo = dif("itens", "codigo", -1, -1);
    // Five digits instead of four fill exactly the width of 5 that the field already has in
    // Nurvesta.
    codigo.mascara = QStringLiteral("#####");
    d.push_back(codigo);
    // Totals, transport and volumes one line up; the carrier's CNPJ as stored, the whole city.
    for (const char* id : {"base_icms", "icms", "base_st", "icms_st", "total_produtos"}) d.push_back(dif("rodape", id, 40, -1));
    for (const char* id : {"frete", "seguro", "despesas", "ipi", "valor_total"}) d.push_back(dif("rodape", id, 42, -1));
    for (auto x : {dif("rodape", "transportadora", 45, 2), dif("rodape", "tipo_frete", 45, 55), dif("rodape", "placa", 45, 59),
                   dif("rodape", "cnpj_transportadora", 45, 75), dif("rodape", "endereco_transportadora", 47, 2),
                   dif("rodape", "cidade_transportadora", 47, 48), dif("rodape", "uf_transportadora", 47, 70),
                   dif("rodape", "inscricao_transportadora", 47, 75), dif("rodape", "volumes", 49, 10),
                   dif("rodape", "especie", 49, 20), dif("rodape", "peso_bruto", 49, 67), dif("rodape", "peso_liquido", 49, 84),
                   dif("canhoto", "rg", 61, 54), dif("canhoto", "numero_canhoto", 61, 86), dif("canhoto", "nome_canhoto", 63, 20),
                   dif("canhoto", "valor_canhoto", 63, 75)})
        d.push_back(x);
    Diferenca cnpj = dif("rodape", "cnpj_transportadora", -1, -1);
    // The source kind and the data name go together: AplicaDiferenca copies origem only when dado
    // is not empty, so setting origem alone would have no effect.
    cnpj.origem = Origem::Nota;
    cnpj.dado = QStringLiteral("CGC_TRANSPORTADORA");
    d.push_back(cnpj);
    Diferenca cidade = dif("rodape", "cidade_transportadora", -1, -1);
    // Zero removes Nurvesta's cut of 18, whereas a negative value would keep it.
    cidade.corteTamanho = 0;
    d.push_back(cidade);

    // Calling the accessor builds Nurvesta first if that has not happened yet. Deriva works on a
    // copy, so the shared reference is not altered by what follows.
    LayoutNotaSaida l = Deriva(LayoutNurvesta(), QStringLiteral("NurvestaNorte"), d);
    l.componente = Componente::RDprint;
    l.colunas = 166;
    l.dialogo = DialogoAbertura::SetupPara;
    l.regraSalto = false;
    l.seisDigitos = false;
    l.primeiraLinhaCorpo = 23;
    // Matches the totals line, which the loop above moved to 40.
    l.linhaLimiteCorpo = 40;
    // Block values lie outside what Deriva changes, so they are matched by id here. A name that
    // matches no block is passed over without an error.
    for (Bloco& b : l.blocos) {
        if (b.id == QLatin1String("texto_corpo")) b.linhasTexto = {{10, 34}, {12, 35}, {0, 36}};
        if (b.id == QLatin1String("observacoes_adicionais")) {
            b.linha = 52;
            b.ultimaLinha = 55;
        }
        if (b.id == QLatin1String("declaracao")) {
            b.linha = 56;
            // Needed because the "*" entry reaches only the fields inside blocks, and the
            // declaration's font belongs to the block itself.
            b.fonte = 0;
        }
    }
    Bloco venc = bloco(QStringLiteral("vencimentos"), TipoBloco::Vencimentos);
    venc.linha = 55;
    venc.linhaAlternativa = 57;
    venc.coluna = 1;
    venc.fonte = F::comp17;
    for (auto it = l.blocos.begin(); it != l.blocos.end(); ++it)
        if (it->id == QLatin1String("declaracao")) {
            // Puts the due dates right before the declaration. The insertion invalidates the
            // iterator, so the loop must end here. Without a declaracao block the due dates would
            // not be added at all.
            l.blocos.insert(it, venc);
            break;
        }
    return l;
}

// Does not go through Deriva, so a change in Nurvesta does not reach this layout, and a correction
// that concerns both has to be made twice.
LayoutNotaSaida quelmar() {
    LayoutNotaSaida l;
    l.nome = QStringLiteral("Quelmar");
    l.componente = Componente::RDprint;
    l.linhas = 66;
    l.colunas = 160;
    l.defineLpp = true;
    l.lpp = LinhasPorPolegada::Seis;
    l.pitch = TamanhoFonte::S20cpp;
    l.defineGerenciador = true;
    l.gerenciador = true;
    l.escopo = EscopoTrabalho::PorNota;
    l.dialogo = DialogoAbertura::Setup;
    l.marcacao = Marcacao::NotaC;
    l.renumeraTitulos = true;
    l.fonteItens = FonteItens::ItemNotaFrig;
    l.estrategia = Estrategia::FolhaUnicaLimitada;
    l.primeiraLinhaCorpo = 22;
    l.limiteLinhasCorpo = 13;

    l.blocos.push_back(blocoCampos(QStringLiteral("cabecalho"), {
        C("marca_saida", 4, 96).fixo("XX"),
        C("numero", 4, 128).valor("numero_nota").comFonte(F::expandido),
        C("natureza", 9, 1).nota("DESCRICAO_NATUREZA_OPERACAO").cortado(1, 40).comFonte(F::comp17),
        C("cfop", 9, 52).valor("cfop"),
        C("nome", 12, 1).nota("NOME_CLIENTE"),
        C("cnpj_cpf", 12, 96).valor("identidade_fiscal_exterior"),
        C("data_emissao", 12, 138).nota("DATA_EMISSAO"),
        C("endereco", 14, 1).nota("ENDERECO_CLIENTE"),
        C("bairro", 14, 83).nota("BAIRRO_CLIENTE"),
        C("cep", 14, 111).nota("CEP_CLIENTE"),
        C("data_saida", 14, 138).nota("DATA_SAIDA"),
        C("cidade", 16, 1).nota("CIDADE_CLIENTE"),
        C("fone", 16, 68).nota("FONE_CLIENTE"),
        C("uf", 16, 90).nota("UF_CLIENTE"),
        C("inscricao", 16, 96).valor("inscricao_exterior"),
    }));
    Bloco parcelas = bloco(QStringLiteral("parcelas"), TipoBloco::ParcelasFluindo);
    parcelas.linha = 18;
    parcelas.limiteColuna = 146;
    l.blocos.push_back(parcelas);

    // The columns follow closely here too: unidade, cut to 3 characters from column 93, ends at
    // 95, and peso at 97 is 7 wide and ends at 103, before valor_unitario at 108.
    l.camposItem = {
        C("codigo", 0, 1).item("CODIGO_PRODUTO").mascarado("#####").alinhado(Alinhamento::RetRec, 5).naLinhaCorrente(),
        C("descricao", 0, 9).item("DESCRICAO").cortado(1, 40).naLinhaCorrente(),
        C("classificacao", 0, 76).item("CODIGO_CLASSIFICACAO").cortado(1, 5).naLinhaCorrente(),
        C("cst", 0, 84).item("CODIGO_SITUACAO_TRIBUTARIA").naLinhaCorrente(),
        C("unidade", 0, 93).item("CODIGO_UNIDADE_MEDIDA").cortado(1, 3).naLinhaCorrente(),
        C("peso", 0, 97).item("PESO_LIQUIDO").mascarado("#####.00").alinhado(Alinhamento::PreencheDireita, 7).naLinhaCorrente(),
        C("valor_unitario", 0, 108).item("VALOR_UNITARIO").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).naLinhaCorrente(),
        C("total", 0, 127).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).naLinhaCorrente(),
        C("aliquota", 0, 145).item("ALIQUOTA_ICMS").mascarado("#0.0").se("destaca_aliquota").naLinhaCorrente(),
    };
    l.camposOutraLinha = {
        C("descricao", 0, 9).item("DESCRICAO").cortado(1, 40).naLinhaCorrente(),
        C("total", 0, 135).item("TOTAL_ITEM").mascarado(kMoeda).alinhado(Alinhamento::RetRec, 10).se("total_item_positivo")
            .naLinhaCorrente(),
    };
    l.camposLinhaTexto = {
        C("desconto_suframa", 0, 135).item("DESCONTO_SUFRAMA").mascarado(kMoeda).alinhado(Alinhamento::PreencheDireita, 10)
            .se("desconto_suframa").naLinhaCorrente(),
    };
    l.colunaTextoLinha = 11;
    l.blocos.push_back(bloco(QStringLiteral("corpo"), TipoBloco::Corpo));
    Bloco pula = bloco(QStringLiteral("apos_corpo"), TipoBloco::Pula);
    pula.linha = 1;
    l.blocos.push_back(pula);
    Bloco obs = bloco(QStringLiteral("observacoes_corpo"), TipoBloco::ObservacoesCorpo);
    obs.coluna = 11;
    // From column 11, the same as the text lines, 143 characters end at column 153, within the
    // page's 160.
    obs.largura = 143;
    l.blocos.push_back(obs);
    Bloco pulaCurto = bloco(QStringLiteral("apos_observacoes"), TipoBloco::Pula);
    pulaCurto.linha = 1;
    pulaCurto.largura = 12;
    l.blocos.push_back(pulaCurto);
    Bloco fim = bloco(QStringLiteral("fim_corpo"), TipoBloco::FimCorpo);
    fim.campos = {C("frete_cif", 0, 11)
                      .nota("FRETE")
                      .mascarado("#,###,##0.00")
                      .antes("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ")
                      .se("frete_positivo")
                      .naLinhaCorrente()};
    l.blocos.push_back(fim);

    l.blocos.push_back(blocoCampos(QStringLiteral("rodape"), {
        C("base_icms", 41, 19).nota("BASE_ICMS").mascarado(kMoeda),
        C("icms", 41, 50).nota("IMPOSTO_ICMS").mascarado(kMoeda),
        C("base_st", 41, 85).fixo("0,00"),
        C("icms_st", 41, 115).fixo("0,00"),
        C("total_produtos", 41, 140).nota("TOTAL_PRODUTOS").mascarado(kMoeda),
        C("frete", 43, 19).valor("frete").mascarado(kMoeda),
        C("seguro", 43, 50).fixo("0,00"),
        C("despesas", 43, 85).nota("DESPESAS_ACESSORIAS").mascarado(kMoeda),
        C("ipi", 43, 115).nota("VALOR_TOTAL_IPI").mascarado(kMoeda),
        C("valor_total", 43, 140).nota("VALOR_TOTAL").mascarado(kMoeda),
        C("transportadora", 46, 2).nota("RAZAO_SOCIAL_TRANSPORTADORA"),
        C("tipo_frete", 46, 73).nota("TIPO_FRETE"),
        C("placa", 46, 79).nota("PLACA_VEICULO").comFonte(F::comp12),
        C("cnpj_transportadora", 46, 105).nota("CGC_TRANSPORTADORA"),
        C("endereco_transportadora", 48, 2).nota("ENDERECO_TRANSPORTADORA"),
        C("cidade_transportadora", 48, 70).nota("CIDADE_TRANSPORTADORA"),
        C("uf_transportadora", 48, 97).nota("UF_TRANSPORTADORA"),
        C("inscricao_transportadora", 48, 105).nota("INSCRICAO_ESTADUAL_TRANSP"),
        C("volumes", 50, 11).nota("QUANTIDADE_VOLUMES").se("volumes"),
        C("especie", 50, 20).nota("ESPECIE_VOLUMES"),
        C("marca", 50, 51).nota("MARCA"),
        C("peso_bruto", 50, 105).nota("PESO_BRUTO").mascarado("###.00"),
        C("peso_liquido", 50, 138).nota("PESO_LIQUIDO").mascarado("###.00"),
        C("pedido", 51, 23).nota("NUMERO_PEDIDO").antes("Pedido No. - "),
    }));
    return l;
}

// Finds the field list that a difference names. The three reserved names are tested first, so a
// block whose id was "itens", "outras" or "texto" could not be reached. A block without fields
// gives an empty list and an unknown name gives null; AplicaDiferencaNoBloco treats both as a
// field that was not found. The pointer is good only until l.blocos changes.
std::vector<Campo>* camposDoBloco(LayoutNotaSaida& l, const QString& bloco) {
    if (bloco == QLatin1String("itens")) return &l.camposItem;
    if (bloco == QLatin1String("outras")) return &l.camposOutraLinha;
    if (bloco == QLatin1String("texto")) return &l.camposLinhaTexto;
    for (Bloco& b : l.blocos)
        if (b.id == bloco) return &b.campos;
    return nullptr;
}


}  // namespace

// Copies only what the difference sets: a negative number or an empty string means "leave as is".
// Zero is therefore a valid line, column, font or width, and a mask or a data name can be replaced
// but not emptied this way.
void AplicaDiferenca(Campo& c, const Diferenca& d) {
    if (d.linha >= 0) c.linha = d.linha;
    if (d.coluna >= 0) c.coluna = d.coluna;
    if (d.fonte >= 0) c.fonte = unsigned(d.fonte);
    if (!d.mascara.isEmpty()) c.mascara = d.mascara;
    if (d.corteTamanho >= 0) {
        c.corteTamanho = d.corteTamanho;
        // The start follows from the size: 28 gives a cut from character 1, and 0 sets both
        // members to 0, so no cut is left.
        c.corteInicio = d.corteTamanho > 0 ? 1 : 0;
    }
    // The kind of source changes only along with a new data name, so the two cannot get out of
    // step.
    if (!d.dado.isEmpty()) {
        c.origem = d.origem;
        c.dado = d.dado;
    }
    // The alignment is taken only when a width is given; a difference that sets just the alignment
    // changes nothing.
    if (d.largura >= 0) {
        c.largura = d.largura;
        c.alinhamento = d.alinhamento;
    }
}

// Takes the fields by value and moves them in, so the caller's temporary list is not copied again.
// A null condition leaves the block's own default in place.
Bloco NovoBloco(const QString& id, TipoBloco tipo, std::vector<Campo> campos, const char* condicao) {
    Bloco b;
    b.id = id;
    b.tipo = tipo;
    b.campos = std::move(campos);
    if (condicao) b.condicao = QString::fromLatin1(condicao);
    return b;
}

std::vector<Campo> Asteriscos(int linha, std::initializer_list<std::pair<int, int>> colunas) {
    std::vector<Campo> r;
    for (const auto& [coluna, tamanho] : colunas)
        r.push_back(C(QStringLiteral("anula_%1_%2").arg(linha).arg(coluna), linha, coluna).fixo(QString(tamanho, QLatin1Char('*'))));
    return r;
}

// The block has no fields, so a Diferenca cannot move it: Deriva would find nothing under its id
// and throw. A derived layout has to change the block's linha directly.
Bloco BlocoCursor(const char* id, int linha, const char* condicao) {
    Bloco b = NovoBloco(QString::fromLatin1(id), TipoBloco::Cursor, {}, condicao);
    b.linha = linha;
    return b;
}

// Sets only the position and leaves the other members at their defaults. The names are not checked
// here; a wrong one shows up when Deriva applies the difference.
Diferenca Posicao(const char* bloco, const char* id, int linha, int coluna) {
    Diferenca d;
    d.bloco = QString::fromLatin1(bloco);
    d.id = QString::fromLatin1(id);
    d.linha = linha;
    d.coluna = coluna;
    return d;
}

// Changes the source to a fixed text. An empty text has no effect, because AplicaDiferenca ignores
// an empty dado. The text is read as Latin-1, so a UTF-8 accented letter would turn into two
// characters.
Diferenca TextoFixo(const char* bloco, const char* id, const char* texto) {
    Diferenca d;
    d.bloco = QString::fromLatin1(bloco);
    d.id = QString::fromLatin1(id);
    d.origem = Origem::Fixo;
    d.dado = QString::fromLatin1(texto);
    return d;
}

// Replaces a mask with another; an empty string keeps the present one, so it cannot be used to
// remove a mask.
Diferenca OutraMascara(const char* bloco, const char* id, const char* mascara) {
    Diferenca d;
    d.bloco = QString::fromLatin1(bloco);
    d.id = QString::fromLatin1(id);
    d.mascara = QString::fromLatin1(mascara);
    return d;
}

// Copies the reference, renames the copy and applies the differences in list order, so a later one
// overrides an earlier one on the same field. Page settings and block values come over unchanged,
// and the caller adjusts them on the result.
LayoutNotaSaida Deriva(const LayoutNotaSaida& referencia, const QString& nome, const std::vector<Diferenca>& diferencas) {
    LayoutNotaSaida l = referencia;
    l.nome = nome;
    for (const Diferenca& d : diferencas) {
        if (d.bloco == QLatin1String("*")) {
            // The item lists lie outside l.blocos, so they need a loop of their own. This branch
            // applies the difference to each field without looking at its id, and it never throws,
            // even if there are no fields.
            for (auto* campos : {&l.camposItem, &l.camposOutraLinha, &l.camposLinhaTexto})
                for (Campo& c : *campos) AplicaDiferenca(c, d);
            for (Bloco& b : l.blocos) {
                for (Campo& c : b.campos) AplicaDiferenca(c, d);
            }
            continue;
        }
        // The field list is looked up afresh for each difference, and a null result is passed on
        // so that the error is raised in one place.
        AplicaDiferencaNoBloco(camposDoBloco(l, d.bloco), d, nome, referencia.nome);
    }
    return l;
}

// There is no early exit after a match, so if an id occurs more than once in the block, each of
// those fields is changed.
void AplicaDiferencaNoBloco(std::vector<Campo>* campos, const Diferenca& d, const QString& nome,
                            const QString& nomeReferencia) {
    bool achou = false;
    if (campos)
        for (Campo& c : *campos)
            if (c.id == d.id) {
                AplicaDiferenca(c, d);
                achou = true;
            }
    // A difference that hits nothing stops the build, so a mistyped or renamed id does not leave a
    // field silently in its old place. The message names the derived layout, the block and field,
    // and the reference.
    if (!achou)
        throw rtl::Exception(QStringLiteral("O leiaute %1 muda o campo %2.%3, que o leiaute %4 não tem.")
                                 .arg(nome, d.bloco, d.id, nomeReferencia));
}

// Built on first use and then shared as a constant. An exception from building leaves the static
// unset, so it is raised again on the next call. NurvestaNorte calls this accessor while building
// itself, so this one must not come to depend on NurvestaNorte.
const LayoutNotaSaida& LayoutNurvesta() {
    static const LayoutNotaSaida l = nurvesta();
    return l;
}
const LayoutNotaSaida& LayoutNurvestaNorte() {
    static const LayoutNotaSaida l = nurvestaNorte();
    return l;
}
const LayoutNotaSaida& LayoutQuelmar() {
    static const LayoutNotaSaida l = quelmar();
    return l;
}

}  // namespace printing

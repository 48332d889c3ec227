// Sorvents' stand-alone service invoice: the notes of the stand-alone-invoice screen, one form
// each, the header again on every sheet of a note whose items pass line 45.
#include "printing/LayoutNotaSaida.h"

namespace printing {

namespace leiautesorvents {

const QString kMoeda = QStringLiteral("###,###,##0.00");
const QString kQuantidade = QStringLiteral("00#.###");

Bloco bloco(const char* id, std::vector<Campo> campos = {}) {
    Bloco b;
    b.id = QString::fromLatin1(id);
    b.campos = std::move(campos);
    return b;
}

LayoutNotaSaida monta() {
    using platform::print::Fonte::comp17;
    LayoutNotaSaida l;
    l.nome = QStringLiteral("Sorvents");
    l.linhas = 64;
    l.colunas = 165;
    l.defineLpp = true;
    l.lpp = platform::print::LinhasPorPolegada::Oito;
    l.pitch = platform::print::TamanhoFonte::S20cpp;
    l.defineGerenciador = true;
    l.gerenciador = true;
    l.dialogo = DialogoAbertura::Setup;
    l.semNumeracao = true;
    l.primeiraLinhaCorpo = 22;
    l.linhaLimiteCorpo = 46;  // an item line past 45 goes to the next sheet
    l.camposItem = {
        C("codigo", 0, 1).naLinhaCorrente().item("CODIGO_PRODUTO").alinhado(Alinhamento::Direita, 7),
        C("quantidade", 0, 20).naLinhaCorrente().item("QUANTIDADE").mascarado(kQuantidade)
            .alinhado(Alinhamento::Direita, 7).se("quantidade_informada"),
    };
    // On the description's last line.
    l.camposOutraLinha = {
        C("unitario", 0, 124).naLinhaCorrente().item("VALOR_UNITARIO").mascarado(kMoeda).alinhado(Alinhamento::Direita, 10),
        C("total_item", 0, 150).naLinhaCorrente().item("VALOR_TOTAL").mascarado(kMoeda).alinhado(Alinhamento::Direita, 10),
    };
    l.blocos.push_back(bloco("cabecalho", {
        C("natureza", 13, 2).nota("DESCRICAO_NATUREZA_OPERACAO").alinhado(Alinhamento::Esquerda, 30),
        C("cfop", 13, 42).nota("CODIGO_NATUREZA_OPERACAO"),
        C("emissao", 13, 60).nota("DATA_EMISSAO"),
        C("numero", 13, 140).comFonte(comp17).nota("NOTA_SAIDA"),
        C("cliente", 16, 13).nota("NOME_CLIENTE"),
        C("endereco", 17, 13).nota("ENDERECO_CLIENTE"),
        C("cidade", 17, 100).nota("CIDADE_CLIENTE"),
        C("uf", 17, 150).nota("UF_CLIENTE"),
        C("cnpj", 18, 13).valor("identidade_cnpj_cliente"),
        C("inscricao", 18, 75).nota("INSCRICAO_ESTADUAL_CLIENTE"),
    }));
    Bloco descricao = bloco("descricao");
    descricao.coluna = 31;
    descricao.largura = 84;
    descricao.limite = 4;
    l.blocos.push_back(descricao);
    Bloco texto = bloco("texto_corpo");
    texto.linha = 47;
    texto.coluna = 2;
    texto.largura = 140;
    texto.limite = 3;
    l.blocos.push_back(texto);
    Bloco tributacao = bloco("tributacao", {
        C("base", 0, 30).naLinhaCorrente().daLinha("BASE_CALCULO").mascarado(kMoeda).alinhado(Alinhamento::Direita, 7),
        C("aliquota", 0, 48).naLinhaCorrente().daLinha("ALIQUOTA").mascarado(kQuantidade).alinhado(Alinhamento::Direita, 7),
        C("imposto", 0, 79).naLinhaCorrente().daLinha("IMPOSTO_DEBITADO").mascarado(kMoeda).alinhado(Alinhamento::Direita, 10),
    });
    tributacao.linha = 54;
    l.blocos.push_back(tributacao);
    l.blocos.push_back(bloco("total", {
        C("valor_total", 0, 150).naLinhaCorrente().nota("VALOR_TOTAL").mascarado(kMoeda).alinhado(Alinhamento::Direita, 10),
    }));
    return l;
}

}  // namespace leiautesorvents

const LayoutNotaSaida& LayoutSorvents() {
    static const LayoutNotaSaida l = leiautesorvents::monta();
    return l;
}

}  // namespace printing

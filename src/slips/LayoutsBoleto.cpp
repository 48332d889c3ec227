// The pre-printed slip forms of the banks and of the Weskal plant. Columns are the form's own;
// the layout's offset moves them all (the remark lines excepted).
#include "slips/LayoutBoleto.h"

namespace slips {

namespace {

using platform::print::LinhasPorPolegada;
using platform::print::TamanhoFonte;
namespace F = platform::print::Fonte;

constexpr unsigned kNegrito12 = F::negrito | F::comp12;

ParteBoleto fixo(const char* texto) { return {OrigemBoleto::Fixo, QString::fromUtf8(texto), FormatoBoleto::Texto, {}}; }
ParteBoleto col(const char* coluna, FormatoBoleto formato = FormatoBoleto::Texto) {
    return {OrigemBoleto::Coluna, QString::fromLatin1(coluna), formato, {}};
}
ParteBoleto mascara(const char* coluna, const char* m) {
    return {OrigemBoleto::Coluna, QString::fromLatin1(coluna), FormatoBoleto::Mascara, QString::fromLatin1(m)};
}
ParteBoleto numeroBanco() { return {OrigemBoleto::NumeroBanco, {}, FormatoBoleto::NumeroSemDecimais, {}}; }

CampoBoleto em(int linha, int coluna, std::vector<ParteBoleto> partes, unsigned fonte = 0) {
    CampoBoleto c;
    c.linha = linha;
    c.coluna = coluna;
    c.partes = std::move(partes);
    c.fonte = fonte;
    return c;
}
CampoBoleto direita(int linha, int ultima, std::vector<ParteBoleto> partes, unsigned fonte = 0) {
    CampoBoleto c = em(linha, ultima, std::move(partes), fonte);
    c.direita = true;
    return c;
}

LayoutBoleto bancoDoBrasil() {
    LayoutBoleto l;
    l.nome = QStringLiteral("Banco do Brasil");
    l.pagina = PaginaBoleto{TamanhoFonte::S12cpp, 82, 24, std::nullopt};
    l.campos = {
        em(2, 67, {col("DATA_VENCIMENTO")}, kNegrito12),
        em(5, 2, {col("DATA_EMISSAO")}),
        em(5, 14, {col("NUMERO_TITULO")}),
        em(5, 38, {fixo("DM")}),
        em(5, 47, {fixo("N")}),
        em(5, 51, {col("DATA_EMISSAO")}),
        direita(6, 80, {col("VALOR", FormatoBoleto::Numero)}),
        em(8, 2, {numeroBanco()}),
        em(9, 2, {fixo("Permanencia por dia: "), col("MORA_DIARIA", FormatoBoleto::Moeda)}),
        em(10, 2, {fixo("Apos o vencimento pagar somente no Banco do Brasil.")}),
        em(11, 2, {fixo("CNPJ cedente : "), col("CNPJ")}),
        em(12, 2, {fixo("PROTESTAR 05 DIAS APÓS O VENCIMENTO")}),
        em(15, 6, {col("NOME_CGC_CLIENTE")}),
        em(16, 6, {col("ENDERECO"), fixo(" - "), col("BAIRRO")}),
        em(17, 6, {col("CEP"), fixo(" - "), col("CIDADE")}),
        direita(17, 80, {col("CODIGO_CLIENTE_REPRESENTANTE")}),
    };
    return l;
}

LayoutBoleto bradesco() {
    LayoutBoleto l;
    l.nome = QStringLiteral("Bradesco");
    l.pagina = PaginaBoleto{TamanhoFonte::S12cpp, 82, 24, std::nullopt};
    l.deslocamento = -1;
    CampoBoleto taxa = em(13, 2, {fixo("Taxa Adicional: "), mascara("TAXA_ADICIONAL", "###,##0.00")});
    taxa.condicao = CondicaoBoleto::MinimoAcimaDoValor;
    l.campos = {
        em(1, 69, {col("DATA_VENCIMENTO")}, kNegrito12),
        em(2, 2, {col("CIDADE")}),
        em(5, 2, {col("DATA_EMISSAO")}),
        em(5, 14, {col("NUMERO_TITULO")}),
        em(5, 44, {col("DATA_EMISSAO")}),
        direita(6, 78, {col("VALOR", FormatoBoleto::Numero)}),
        em(8, 2, {col("VALOR_DESCONTO", FormatoBoleto::Moeda)}),
        em(8, 24, {col("DATA_DESCONTO")}),
        em(8, 36, {col("MORA_DIARIA", FormatoBoleto::Moeda)}),
        em(10, 2, {numeroBanco()}),
        em(11, 2, {fixo("CNPJ cedente: "), col("CNPJ")}),
        em(12, 2, {fixo("PROTESTAR 05 DIAS APÓS O VENCIMENTO")}),
        taxa,
        em(14, 2, {col("observacao_especie")}),
        em(15, 6, {col("RAZAO_SOCIAL"), fixo(" - "), col("CNPJ_CLIENTE")}),
        em(16, 6, {col("ENDERECO"), fixo(" - "), col("BAIRRO")}),
        em(17, 6, {col("CEP"), fixo(" - "), col("CIDADE"), fixo(" - "), col("UF")}),
        direita(17, 78, {col("CODIGO_CLIENTE"), fixo("/"), col("CODIGO_REPRESENTANTE")}),
    };
    return l;
}

LayoutBoleto credinosp() {
    LayoutBoleto l;
    l.nome = QStringLiteral("Credinosp");
    l.pagina = PaginaBoleto{TamanhoFonte::S12cpp, 82, 32, LinhasPorPolegada::Oito};
    l.deslocamento = -1;
    l.campos = {
        em(3, 63, {col("DATA_VENCIMENTO")}, kNegrito12),
        em(7, 2, {col("DATA_EMISSAO")}),
        em(7, 14, {col("NUMERO_TITULO")}),
        em(7, 45, {col("DATA_EMISSAO")}, F::comp17),
        direita(9, 70, {col("VALOR", FormatoBoleto::Numero)}),
        em(12, 2, {fixo("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA")}, F::comp12),
        em(13, 2, {fixo("DE 5% AO MES")}, F::comp12),
        em(21, 4, {col("RAZAO_SOCIAL"), fixo(" - "), col("CNPJ_CLIENTE")}, F::comp20),
        em(22, 4, {col("ENDERECO"), fixo(" - "), col("BAIRRO")}, F::comp20),
        em(23, 4, {col("CEP"), fixo(" - "), col("CIDADE"), fixo(" - "), col("UF")}, F::comp20),
    };
    l.observacao = BlocoObservacaoBoleto{15, F::comp20};
    return l;
}

LayoutBoleto real() {
    LayoutBoleto l;
    l.nome = QStringLiteral("Real");
    l.pagina = PaginaBoleto{TamanhoFonte::S12cpp, 82, 24, std::nullopt};
    l.deslocamento = -1;
    l.campos = {
        em(2, 2, {col("CIDADE")}),
        em(2, 69, {col("DATA_VENCIMENTO")}, kNegrito12),
        em(6, 2, {col("DATA_EMISSAO")}),
        em(6, 14, {col("NUMERO_TITULO")}),
        em(6, 48, {col("DATA_EMISSAO")}),
        direita(7, 78, {col("VALOR", FormatoBoleto::Numero)}),
        em(9, 2, {fixo("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%")}),
        em(10, 2, {fixo("AO MES")}),
        em(15, 6, {col("RAZAO_SOCIAL"), fixo(" - "), col("CNPJ_CLIENTE")}, F::comp20),
        em(16, 6, {col("ENDERECO"), fixo(" - "), col("BAIRRO")}, F::comp20),
        em(17, 6, {col("CEP"), fixo(" - "), col("CIDADE"), fixo(" - "), col("UF")}, F::comp20),
    };
    l.observacao = BlocoObservacaoBoleto{12, F::comp20};
    return l;
}

LayoutBoleto weskal() {
    LayoutBoleto l;
    l.nome = QStringLiteral("Weskal");
    l.campos = {
        em(2, 2, {col("CIDADE")}),
        em(2, 62, {col("DATA_VENCIMENTO")}),
        em(6, 2, {col("DATA_EMISSAO")}),
        em(6, 14, {col("NUMERO_TITULO")}),
        em(6, 30, {fixo("DUPL.")}),
        em(6, 39, {fixo("N")}),
        direita(7, 71, {col("VALOR", FormatoBoleto::Numero)}),
        em(9, 36, {{OrigemBoleto::MoraVezesValor, {}, FormatoBoleto::Moeda, {}}}),
        em(11, 2, {fixo("PROTESTAR APOS 03 DIAS DO VENCIMENTO")}),
        em(12, 2, {fixo("NAO EFETUAR DEPOSITOS")}),
        em(16, 9, {col("NOME_CGC_CLIENTE")}),
        em(17, 9, {col("ENDERECO"), fixo(" - "), col("BAIRRO")}),
        em(18, 9, {col("CEP"), fixo(" - "), col("CIDADE")}),
    };
    return l;
}

}  // namespace

const LayoutBoleto& LayoutBoletoBancoDoBrasil() {
    static const LayoutBoleto l = bancoDoBrasil();
    return l;
}
const LayoutBoleto& LayoutBoletoBradesco() {
    static const LayoutBoleto l = bradesco();
    return l;
}
const LayoutBoleto& LayoutBoletoCredinosp() {
    static const LayoutBoleto l = credinosp();
    return l;
}
const LayoutBoleto& LayoutBoletoReal() {
    static const LayoutBoleto l = real();
    return l;
}
const LayoutBoleto& LayoutBoletoWeskal() {
    static const LayoutBoleto l = weskal();
    return l;
}

}  // namespace slips

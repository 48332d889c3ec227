#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Paginas.h"

#include <map>

namespace payables::modalidade {

namespace {
QString u(const char* t) { return QString::fromUtf8(t); }

QStringList valoresDe(const std::vector<const char*>& v) {
    QStringList l;
    for (const char* s : v) l << u(s);
    return l;
}

// Meanings of the service types and purposes a bank's lists share.
const std::map<QString, const char*>& finalidades() {
    static const std::map<QString, const char*> m{
        {"10", "Dividendos"}, {"14", "Consulta de Tributos a Pagar"}, {"15", "Debêntures"},
        {"20", "Pagamento Fornecedores"}, {"22", "Pagamento de Contas, Tributos e Impostos"}, {"30", "Salários"},
        {"40", "Fundos de Investimentos"}, {"50", "Sinistros de Seguros"}, {"60", "Despesas Viajante em Trânsito"},
        {"80", "Representantes Autorizados"}, {"90", "Benefícios"}, {"98", "Pagamentos Diversos"}};
    return m;
}
}  // namespace

QString LegendaOpcao(const QString& coluna, const std::vector<const char*>& valores, int i) {
    const QStringList v = valoresDe(valores);
    const QString valor = v.value(i);
    const auto por = [&](std::initializer_list<const char*> textos) {
        const std::vector<const char*> t(textos);
        return i < int(t.size()) ? u(t[size_t(i)]) : valor;
    };
    if (coluna.startsWith(QLatin1String("TIPO_PESSOA"))) return valor == QLatin1String("F") ? u("Física") : u("Jurídica");
    if (coluna == QLatin1String("TIPO_CONTRIBUINTE"))
        return por({"CNPJ", "CPF", "NIT / PIS / PASEP", "CEI", "NB", "Nº do Título", "DEBCAD", "REFERÊNCIA"});
    if (coluna == QLatin1String("TIPO_CHAVE"))
        return por({"Telefone", "E-mail", "CPF/CNPJ", "Chave Aleatória", "Dados Bancários"});
    if (coluna == QLatin1String("CAMPO_LIVRE")) return por({"C (Outra Titularidade)", "D (Mesma Titularidade)"});
    if (coluna == QLatin1String("TIPO_CONTA")) {
        if (v == QStringList{"1", "2"}) return por({"1 - Conta Corrente", "2 - Poupança"});
        if (v == QStringList{"CC", "PP"}) return por({"Conta Corrente", "Poupança"});
        if (v.size() == 6)
            return por({"01 - Conta Corrente Individual", "02 - Conta Poupança Individual",
                        "03 - Cota Depósito judicial/Dep. consignação Individual", "11 - Conta Corrente Conjunta",
                        "12 - Conta Poupança Conjunta", "13 - Conta depósito judicial/Dep. consignação conjunta"});
        return por({"Conta Corrente", "Conta Pagamento", "Conta Poupança"});
    }
    if (coluna == QLatin1String("CODIGO_COMPENSACAO")) {
        static const std::map<QString, const char*> nomes{{"700", "DOC"}, {"018", "TED"}, {"009", "PIX"}, {"5", "DOC"},
                                                          {"7", "TED"}, {"8", "TED Especial"}};
        if (v.contains(QLatin1String("810")))
            return por({"TED CIP", "TED STR", "DOC", "TED CIP ou STR"});
        if (v == QStringList{"01", "02", "03"}) return por({"DOC", "TED", "CC"});
        const auto it = nomes.find(valor);
        return it == nomes.end() ? valor : u(it->second);
    }
    if (coluna == QLatin1String("TIPO_DOCUMENTO")) {
        if (v.contains(QLatin1String("DUP")))
            return por({"Duplicata", "Nota Fiscal", "Recibo", "NFF", "Bloqueto", "Outros", "Nota Promissória"});
        return por({"01- Nota Fiscal / Fatura", "02 - Fatura", "03 - Nota Fiscal", "04 - Duplicata", "05 - Outros"});
    }
    if (coluna == QLatin1String("INDICATIVO_FORMA_PAGAMENTO")) {
        if (v.size() == 6) return por({"01 - Inclusão", "02 - Alteração", "03 - Exclusão", "04 - Autorização", "05 - Bloqueio", "06 - Desbloqueio"});
        return por({"01 - Débito em Conta Corrente", "02 - Débito Empréstimo/Financiamento", "03 - Débito Cartão de Crédito"});
    }
    if (coluna == QLatin1String("NUMERO_PARCELA_NOTIFICACAO")) {
        static const char* const parcelas[] = {"Pagamento de DPVAT", "Parcela Única com Desconto", "Parcela Única sem Desconto",
                                               "Parcela Nº 1", "Parcela Nº 2", "Parcela Nº 3", "Parcela Nº 4", "Parcela Nº 5",
                                               "Parcela Nº 6"};
        const int n = valor.toInt();
        return n >= 0 && n <= 8 ? u(parcelas[n]) : valor;
    }
    if (coluna == QLatin1String("FINALIDADE_DOC")) {
        if (v == QStringList{"1", "12"}) return por({"1 - Crédito em Conta Corrente", "12 - DOC para Depósito Judicial"});
        if (v == QStringList{"1", "2", "3", "4", "7", "8"})
            return por({"1 - Salários", "2 - Fornecedores", "3 - Terceiros", "4 - Serviços", "7 - Ordem de Pagamento",
                        "8 - Cheque Administrativo"});
        const auto it = finalidades().find(valor);
        if (it != finalidades().end() && valor.size() == 2 && !v.contains(QLatin1String("01")))
            return valor + QStringLiteral(" - ") + u(it->second);
        return valor;
    }
    return valor;
}

QString RotuloColuna(const QString& coluna) {
    static const std::map<QString, const char*> rotulos{
        {"VALOR", "Valor"}, {"RAZAO_SOCIAL_FAVORECIDO", "Favorecido"}, {"CNPJ_CPF_FAVORECIDO", "CNPJ/CPF"},
        {"TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa"}, {"RAZAO_SOCIAL_PAGADOR", "Pagador"}, {"CNPJ_CPF_PAGADOR", "CNPJ/CPF Pagador"},
        {"TIPO_PESSOA_PAGADOR", "Tipo Pessoa Pagador"}, {"RAZAO_SOCIAL_SACADOR", "Sacador"}, {"CNPJ_CPF_SACADOR", "CNPJ/CPF Sacador"},
        {"TIPO_PESSOA_SACADOR", "Tipo Pessoa Sacador"}, {"DESCRICAO_MODALIDADE", "Forma de Lançamento"},
        {"MODALIDADE_PAGAMENTO", "Forma de Lançamento"}, {"BANCO_CREDITO", "Banco"},
        {"CODIGO_BANCO_FORNECEDOR", "Banco do Fornecedor"}, {"CODIGO_AGENCIA_FORNECEDOR", "Agência do Fornecedor"},
        {"DIGITO_AGENCIA_FORNECEDOR", "Dígito"}, {"CONTA_CORRENTE_FORNECEDOR", "Conta Corrente Fornecedor"},
        {"DIGITO_CONTA_FORNECEDOR", "Dígito"}, {"TIPO_CONTA", "Tipo da Conta"}, {"TIPO_DOCUMENTO", "Tipo de Documento"},
        {"HORA_CONSULTA_SALDO", "Hora Consulta Saldo"}, {"CODIGO_COMPENSACAO", "Câmara de Compensação"},
        {"FINALIDADE_DOC", "Tipo do Serviço / Tipo do Pagamento"}, {"FINALIDADE_TED", "Finalidade TED"},
        {"COMP_TIPO_SERVICO", "Complemento Tipo Serviço"}, {"CAMPO_LIVRE", "Tipo DOC/TED"}, {"INSTRUCAO", "Instrução"},
        {"ID_TIPO_CODBAR", "Tipo Código Barra"}, {"CODIGO_RASTREAMENTO", "Código Rastreamento"}, {"MOEDA", "Moeda"},
        {"DIGITO_CODIGO_BARRA", "Dígito Código Barra"}, {"RECONHECIMENTO_DIVIDA", "Reconhecimento Dívida"},
        {"CODIGO_MOTIVO_ALEGACAO", "Código Motivo Alegação"}, {"CODIGO_PARAMETRO_PAG_INSS", "Código Pagamento INSS"},
        {"DESCRICAO_PARAMETRO_PAG_INSS", "Descrição"}, {"TIPO_CONTRIBUINTE", "Tipo Contribuinte"},
        {"CODIGO_RECEITA_TRIBUTO", "Código Receita (Tributo)"}, {"ID_CONTRIBUINTE", "Identificação Contribuinte"},
        {"NOME_CONTRIBUINTE", "Nome Contribuinte"}, {"NUMERO_REFERENCIA_TRIBUTO", "Nº Referência (Tributo)"},
        {"ID_FGTS", "Identificador FGTS"}, {"NUMERO_LACRE_CONECT_SOCIAL", "Lacre Conectividade Social"},
        {"DIGITO_LACRE_CONECT_SOCIAL", "Dígito"}, {"EXERCICIO", "Período de Apuração"},
        {"NUMERO_PARCELA_NOTIFICACAO", "Nº Parcela / Notificação"}, {"VALOR_RECEITA_BRUTA_ACUMULADA", "Receita Bruta Acumulada"},
        {"VALOR_OUTRAS_ENTIDADES", "Valor Outras Entidades"}, {"VALOR_HONORARIO", "Valor Honorário"},
        {"INSCRICAO_ESTADUAL", "Inscrição Estadual"}, {"CODIGO_DIVIDA_ATIVA", "Código Dívida Ativa / N° Etiqueta"},
        {"RENAVAM", "Renavam"}, {"NOVO_RENAVAM", "Novo Renavam"}, {"PLACA", "Placa"}, {"UNIDADE_FEDERATIVA", "UF"},
        {"CODIGO_MUNICIPIO", "Código Município"}, {"PAGAMENTO_FGTS", "Pagamento de FGTS"}, {"CODIGO_FILIAL", "Código Filial"},
        {"TIPO_CHAVE", "Tipo PIX"}, {"CHAVE_PIX", "Chave PIX"}, {"PIX_QRCODE", "PIX QR-Code"},
        {"INDICATIVO_FORMA_PAGAMENTO", "Indicativo Forma Pagamento"}, {"DATA_VENCIMENTO_BOLETO", "Vencimento"},
        {"DATA_PAGAMENTO_BOLETO", "Data Pagamento"}, {"CODIGO_BARRA_BOLETO", "Código de Barra"},
        {"LINHA_DIGITAVEL_BLOCO1", "Linha Digitável"}, {"LINHA_DIGITAVEL_BLOCO2", ""}, {"LINHA_DIGITAVEL_BLOCO3", ""},
        {"LINHA_DIGITAVEL_BLOCO4", ""}, {"OBSERVACAO_PAGFOR", "Observação"}};
    const auto it = rotulos.find(coluna);
    return it == rotulos.end() ? coluna : u(it->second);
}

namespace {
// The pages' controls, in design order; pages alike share their list.
const std::vector<Controle> kTabSheet_cc{{Tipo::Exibe, "BANCO_CREDITO", {}},
     {Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}, Lista::Nenhuma, "DBEdit19"},
     {Tipo::Texto, "CODIGO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "CONTA_CORRENTE_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_CONTA_FORNECEDOR", {}},
     {Tipo::Escolha, "TIPO_CONTA", {"1", "2"}},
     {Tipo::Escolha, "TIPO_DOCUMENTO", {"01", "02", "03", "04", "05"}},
     {Tipo::Hora, "HORA_CONSULTA_SALDO", {}}};
const std::vector<Controle> kTabSheet_doc{{Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}},
     {Tipo::Texto, "CODIGO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "CONTA_CORRENTE_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_CONTA_FORNECEDOR", {}},
     {Tipo::Escolha, "FINALIDADE_DOC", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "99"}},
     {Tipo::Escolha, "FINALIDADE_DOC", {"1", "12"}, Lista::Nenhuma, "TabSheet_doc_FINALIDADE_DOC_Titulo", true},
     {Tipo::Hora, "HORA_CONSULTA_SALDO", {}},
     {Tipo::Escolha, "CAMPO_LIVRE", {"C", "D"}},
     {Tipo::Escolha, "TIPO_CONTA", {"01", "02", "03", "11", "12", "13"}}};
const std::vector<Controle> kTabSheet_terceiro{{Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}},
     {Tipo::Texto, "ID_TIPO_CODBAR", {}},
     {Tipo::Grade, "", {}}};
const std::vector<Controle> kTabSheet_ChequeOp{{Tipo::Texto, "INSTRUCAO", {}},
     {Tipo::Texto, "CODIGO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Hora, "HORA_CONSULTA_SALDO", {}}};
const std::vector<Controle> kTabDDA{{Tipo::Exibe, "BANCO_CREDITO", {}},
     {Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}},
     {Tipo::Texto, "CODIGO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "CONTA_CORRENTE_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_CONTA_FORNECEDOR", {}},
     {Tipo::Escolha, "TIPO_CONTA", {"1", "2"}},
     {Tipo::Escolha, "TIPO_DOCUMENTO", {"01", "02", "03", "04", "05"}},
     {Tipo::Texto, "CODIGO_RASTREAMENTO", {}},
     {Tipo::Texto, "MOEDA", {}},
     {Tipo::Texto, "CAMPO_LIVRE", {}},
     {Tipo::Texto, "DIGITO_CODIGO_BARRA", {}},
     {Tipo::Texto, "RECONHECIMENTO_DIVIDA", {}},
     {Tipo::Texto, "CODIGO_MOTIVO_ALEGACAO", {}}};
const std::vector<Controle> kTabSheet1{{Tipo::Exibe, "BANCO_CREDITO", {}},
     {Tipo::Exibe, "DESCRICAO_PARAMETRO_PAG_INSS", {}},
     {Tipo::Escolha, "FINALIDADE_DOC", {"10", "20", "22", "34", "36", "40", "60", "61", "62", "70", "90", "91", "92", "95", "30", "31", "32", "33", "39"}, Lista::Nenhuma, "AdrockDBRadioGroup12"},
     {Tipo::Escolha, "CODIGO_COMPENSACAO", {"700", "018"}},
     {Tipo::Escolha, "TIPO_CONTA", {"1", "2"}},
     {Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}, Lista::Nenhuma, "DBEdit6"},
     {Tipo::Texto, "CODIGO_AGENCIA_FORNECEDOR", {}, Lista::Nenhuma, "DBEdit7"},
     {Tipo::Texto, "CONTA_CORRENTE_FORNECEDOR", {}, Lista::Nenhuma, "DBEdit8"},
     {Tipo::Texto, "DIGITO_AGENCIA_FORNECEDOR", {}, Lista::Nenhuma, "DBEdit9"},
     {Tipo::Texto, "DIGITO_CONTA_FORNECEDOR", {}, Lista::Nenhuma, "DBEdit10"},
     {Tipo::Texto, "CODIGO_PARAMETRO_PAG_INSS", {}}};
const std::vector<Controle> kTabSheet2{{Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}, Lista::Nenhuma, "DBEdit13"},
     {Tipo::Texto, "ID_TIPO_CODBAR", {}},
     {Tipo::Grade, "", {}}};
const std::vector<Controle> kTabCreditoCCBB{{Tipo::Exibe, "BANCO_CREDITO", {}},
     {Tipo::Escolha, "CODIGO_COMPENSACAO", {"700", "018"}},
     {Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}},
     {Tipo::Texto, "CODIGO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "CONTA_CORRENTE_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_CONTA_FORNECEDOR", {}},
     {Tipo::Escolha, "FINALIDADE_DOC", {"20", "30", "50", "60", "70", "75", "80", "90", "98", "22"}}};
const std::vector<Controle> kTabDupBancariaBB{{Tipo::Escolha, "FINALIDADE_DOC", {"14", "22", "90", "98"}},
     {Tipo::Marca, "PAGAMENTO_FGTS", {}},
     {Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}},
     {Tipo::Texto, "ID_TIPO_CODBAR", {}},
     {Tipo::Grade, "", {}}};
const std::vector<Controle> kTabTributoBB{{Tipo::Escolha, "TIPO_CONTRIBUINTE", {"1", "2", "3", "4", "6", "7", "8", "9"}},
     {Tipo::Texto, "CODIGO_RECEITA_TRIBUTO", {}},
     {Tipo::Texto, "ID_CONTRIBUINTE", {}},
     {Tipo::Texto, "NOME_CONTRIBUINTE", {}},
     {Tipo::Texto, "NUMERO_REFERENCIA_TRIBUTO", {}},
     {Tipo::Texto, "ID_FGTS", {}},
     {Tipo::Texto, "NUMERO_LACRE_CONECT_SOCIAL", {}},
     {Tipo::Texto, "DIGITO_LACRE_CONECT_SOCIAL", {}},
     {Tipo::Texto, "EXERCICIO", {}},
     {Tipo::Texto, "NUMERO_PARCELA_NOTIFICACAO", {}},
     {Tipo::Valor, "VALOR_RECEITA_BRUTA_ACUMULADA", {}},
     {Tipo::Texto, "INSCRICAO_ESTADUAL", {}},
     {Tipo::Texto, "CODIGO_DIVIDA_ATIVA", {}},
     {Tipo::Escolha, "FINALIDADE_DOC", {"14", "22", "90", "98"}},
     {Tipo::Valor, "VALOR_OUTRAS_ENTIDADES", {}}};
const std::vector<Controle> kTabCreditoCCReal{{Tipo::Exibe, "BANCO_CREDITO", {}},
     {Tipo::Escolha, "CODIGO_COMPENSACAO", {"700", "018"}, Lista::Nenhuma, "rgCamaraCompensacaoReal"},
     {Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}},
     {Tipo::Texto, "CODIGO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "CONTA_CORRENTE_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_CONTA_FORNECEDOR", {}},
     {Tipo::Escolha, "FINALIDADE_DOC", {"03", "10", "14", "20", "22", "29", "30", "50", "60", "70", "75", "80", "90", "98"}, Lista::Nenhuma, "rgTipoServicoReal"}};
const std::vector<Controle> kTabDupBancariaReal{{Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}},
     {Tipo::Texto, "ID_TIPO_CODBAR", {}},
     {Tipo::Escolha, "FINALIDADE_DOC", {"14", "22", "90", "98"}},
     {Tipo::Marca, "PAGAMENTO_FGTS", {}},
     {Tipo::Grade, "", {}}};
const std::vector<Controle> kTabTributoReal{{Tipo::Escolha, "TIPO_CONTRIBUINTE", {"1", "2", "3", "4", "6", "7", "8", "9"}},
     {Tipo::Texto, "CODIGO_RECEITA_TRIBUTO", {}},
     {Tipo::Texto, "ID_CONTRIBUINTE", {}},
     {Tipo::Texto, "NOME_CONTRIBUINTE", {}},
     {Tipo::Texto, "NUMERO_REFERENCIA_TRIBUTO", {}},
     {Tipo::Valor, "VALOR_RECEITA_BRUTA_ACUMULADA", {}},
     {Tipo::Texto, "INSCRICAO_ESTADUAL", {}},
     {Tipo::Escolha, "FINALIDADE_DOC", {"14", "22", "90", "98"}},
     {Tipo::Texto, "CODIGO_DIVIDA_ATIVA", {}},
     {Tipo::Texto, "NUMERO_PARCELA_NOTIFICACAO", {}},
     {Tipo::Texto, "EXERCICIO", {}},
     {Tipo::Texto, "ID_FGTS", {}},
     {Tipo::Texto, "NUMERO_LACRE_CONECT_SOCIAL", {}},
     {Tipo::Texto, "DIGITO_LACRE_CONECT_SOCIAL", {}},
     {Tipo::Valor, "VALOR_OUTRAS_ENTIDADES", {}}};
const std::vector<Controle> kTabIpvaReal{{Tipo::Escolha, "TIPO_CONTRIBUINTE", {"1", "2", "3", "4", "6", "7", "8", "9"}},
     {Tipo::Texto, "CODIGO_RECEITA_TRIBUTO", {}},
     {Tipo::Texto, "ID_CONTRIBUINTE", {}},
     {Tipo::Texto, "EXERCICIO", {}},
     {Tipo::Texto, "RENAVAM", {}},
     {Tipo::Texto, "UNIDADE_FEDERATIVA", {}},
     {Tipo::Texto, "CODIGO_MUNICIPIO", {}},
     {Tipo::Texto, "PLACA", {}},
     {Tipo::Texto, "NOME_CONTRIBUINTE", {}},
     {Tipo::Escolha, "NUMERO_PARCELA_NOTIFICACAO", {"1", "2", "3", "4", "5", "6", "7", "8"}}};
const std::vector<Controle> kTabCreditoCCUnb{{Tipo::Exibe, "BANCO_CREDITO", {}},
     {Tipo::Escolha, "CODIGO_COMPENSACAO", {"5", "7", "8"}},
     {Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}},
     {Tipo::Texto, "CODIGO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "CONTA_CORRENTE_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_CONTA_FORNECEDOR", {}},
     {Tipo::Escolha, "FINALIDADE_DOC", {"1", "2", "3", "4", "7", "8"}}};
const std::vector<Controle> kTabTributoUnb{{Tipo::Texto, "CODIGO_RECEITA_TRIBUTO", {}},
     {Tipo::Texto, "NUMERO_REFERENCIA_TRIBUTO", {}},
     {Tipo::Texto, "ID_CONTRIBUINTE", {}},
     {Tipo::Texto, "NOME_CONTRIBUINTE", {}},
     {Tipo::Escolha, "TIPO_CONTRIBUINTE", {"2", "1", "3", "4", "6", "7", "8", "9"}},
     {Tipo::Valor, "VALOR_RECEITA_BRUTA_ACUMULADA", {}},
     {Tipo::Texto, "INSCRICAO_ESTADUAL", {}},
     {Tipo::Texto, "CODIGO_DIVIDA_ATIVA", {}},
     {Tipo::Texto, "NUMERO_PARCELA_NOTIFICACAO", {}},
     {Tipo::Texto, "EXERCICIO", {}},
     {Tipo::Texto, "TIPO_DOCUMENTO", {}},
     {Tipo::Valor, "VALOR_OUTRAS_ENTIDADES", {}},
     {Tipo::Texto, "ID_FGTS", {}},
     {Tipo::Texto, "NUMERO_LACRE_CONECT_SOCIAL", {}},
     {Tipo::Texto, "DIGITO_LACRE_CONECT_SOCIAL", {}},
     {Tipo::Escolha, "FINALIDADE_DOC", {"14", "22", "90", "98"}}};
const std::vector<Controle> kTabCreditoCCCtb{{Tipo::Exibe, "BANCO_CREDITO", {}},
     {Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}},
     {Tipo::Texto, "CODIGO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "CONTA_CORRENTE_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_CONTA_FORNECEDOR", {}},
     {Tipo::Texto, "CODIGO_FILIAL", {}}};
const std::vector<Controle> kTabCreditoCCItau{{Tipo::Exibe, "BANCO_CREDITO", {}},
     {Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}, Lista::Nenhuma, "edBanco"},
     {Tipo::Texto, "CODIGO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "CONTA_CORRENTE_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_CONTA_FORNECEDOR", {}},
     {Tipo::Escolha, "FINALIDADE_DOC", {"10", "15", "20", "22", "30", "40", "50", "60", "80", "90", "98"}}};
const std::vector<Controle> kTabDupBancariaItau{{Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}},
     {Tipo::Texto, "ID_TIPO_CODBAR", {}},
     {Tipo::Escolha, "FINALIDADE_DOC", {"20", "98", "22"}},
     {Tipo::Grade, "", {}}};
const std::vector<Controle> kTabTributoItau{{Tipo::Escolha, "TIPO_CONTRIBUINTE", {"2", "1", "3", "4", "6", "7", "8", "9"}},
     {Tipo::Texto, "CODIGO_RECEITA_TRIBUTO", {}},
     {Tipo::Texto, "ID_CONTRIBUINTE", {}},
     {Tipo::Texto, "NOME_CONTRIBUINTE", {}},
     {Tipo::Texto, "NUMERO_REFERENCIA_TRIBUTO", {}},
     {Tipo::Texto, "ID_FGTS", {}},
     {Tipo::Texto, "NUMERO_LACRE_CONECT_SOCIAL", {}},
     {Tipo::Texto, "DIGITO_LACRE_CONECT_SOCIAL", {}},
     {Tipo::Texto, "EXERCICIO", {}},
     {Tipo::Texto, "NUMERO_PARCELA_NOTIFICACAO", {}},
     {Tipo::Valor, "VALOR_RECEITA_BRUTA_ACUMULADA", {}},
     {Tipo::Valor, "VALOR_OUTRAS_ENTIDADES", {}},
     {Tipo::Texto, "INSCRICAO_ESTADUAL", {}},
     {Tipo::Texto, "CODIGO_DIVIDA_ATIVA", {}},
     {Tipo::Valor, "VALOR_HONORARIO", {}},
     {Tipo::Exibe, "DESCRICAO_PARAMETRO_PAG_INSS", {}},
     {Tipo::Texto, "CODIGO_PARAMETRO_PAG_INSS", {}},
     {Tipo::Escolha, "FINALIDADE_DOC", {"22", "90", "98"}}};
const std::vector<Controle> kTabIpvaItau{{Tipo::Escolha, "TIPO_CONTRIBUINTE", {"1", "2", "3", "4", "6", "7", "8", "9"}},
     {Tipo::Texto, "CODIGO_RECEITA_TRIBUTO", {}},
     {Tipo::Texto, "ID_CONTRIBUINTE", {}},
     {Tipo::Texto, "EXERCICIO", {}},
     {Tipo::Texto, "RENAVAM", {}},
     {Tipo::Texto, "UNIDADE_FEDERATIVA", {}},
     {Tipo::Texto, "CODIGO_MUNICIPIO", {}},
     {Tipo::Texto, "PLACA", {}},
     {Tipo::Escolha, "NUMERO_PARCELA_NOTIFICACAO", {"0", "1", "2", "3", "4", "5", "6", "7", "8"}},
     {Tipo::Texto, "NOME_CONTRIBUINTE", {}}};
const std::vector<Controle> kTbPIX{{Tipo::Escolha, "TIPO_CONTA", {"01", "02", "03"}},
     {Tipo::Escolha, "TIPO_CHAVE", {"01", "02", "03", "04"}},
     {Tipo::Memo, "CHAVE_PIX", {}},
     {Tipo::Memo, "PIX_QRCODE", {}},
     {Tipo::Escolha, "FINALIDADE_DOC", {"10", "15", "20", "22", "30", "40", "50", "60", "80", "90", "98"}}};
const std::vector<Controle> kTabCreditoCCSantander{{Tipo::Exibe, "BANCO_CREDITO", {}},
     {Tipo::Texto, "DIGITO_CONTA_FORNECEDOR", {}},
     {Tipo::Texto, "CONTA_CORRENTE_FORNECEDOR", {}},
     {Tipo::Texto, "CODIGO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}},
     {Tipo::Escolha, "TIPO_CONTA", {"CC", "PP"}},
     {Tipo::Escolha, "CODIGO_COMPENSACAO", {"018", "810", "700", "888"}},
     {Tipo::Escolha, "FINALIDADE_DOC", {"03", "10", "14", "20", "22", "29", "50", "60", "70", "75", "80", "90", "98"}}};
const std::vector<Controle> kTabDupBancariaSantander{{Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}},
     {Tipo::Texto, "ID_TIPO_CODBAR", {}},
     {Tipo::Escolha, "FINALIDADE_DOC", {"03", "10", "14", "20", "22", "29", "50", "60", "70", "75", "80", "90", "98"}},
     {Tipo::Grade, "", {}}};
const std::vector<Controle> kTabTributoSantander{{Tipo::Escolha, "TIPO_CONTRIBUINTE", {"2", "1", "3", "4", "6", "7", "8", "9"}},
     {Tipo::Texto, "CODIGO_RECEITA_TRIBUTO", {}},
     {Tipo::Texto, "ID_CONTRIBUINTE", {}},
     {Tipo::Texto, "NOME_CONTRIBUINTE", {}},
     {Tipo::Texto, "NUMERO_REFERENCIA_TRIBUTO", {}},
     {Tipo::Texto, "ID_FGTS", {}},
     {Tipo::Texto, "NUMERO_LACRE_CONECT_SOCIAL", {}},
     {Tipo::Texto, "DIGITO_LACRE_CONECT_SOCIAL", {}},
     {Tipo::Texto, "EXERCICIO", {}},
     {Tipo::Texto, "NUMERO_PARCELA_NOTIFICACAO", {}},
     {Tipo::Valor, "VALOR_RECEITA_BRUTA_ACUMULADA", {}},
     {Tipo::Valor, "VALOR_OUTRAS_ENTIDADES", {}},
     {Tipo::Texto, "INSCRICAO_ESTADUAL", {}},
     {Tipo::Texto, "CODIGO_DIVIDA_ATIVA", {}},
     {Tipo::Escolha, "FINALIDADE_DOC", {"14", "22", "90", "98"}}};
const std::vector<Controle> kTabIpvaSantander{{Tipo::Escolha, "TIPO_CONTRIBUINTE", {"1", "2", "3", "4", "6", "7", "8", "9"}},
     {Tipo::Texto, "CODIGO_RECEITA_TRIBUTO", {}},
     {Tipo::Texto, "ID_CONTRIBUINTE", {}},
     {Tipo::Texto, "EXERCICIO", {}},
     {Tipo::Texto, "RENAVAM", {}},
     {Tipo::Texto, "UNIDADE_FEDERATIVA", {}},
     {Tipo::Texto, "CODIGO_MUNICIPIO", {}},
     {Tipo::Texto, "PLACA", {}},
     {Tipo::Texto, "NOME_CONTRIBUINTE", {}},
     {Tipo::Texto, "NOVO_RENAVAM", {}}};
const std::vector<Controle> kTabContasTributosComCodigoBarrasSantander{{Tipo::Data, "DATA_VENCIMENTO_BOLETO", {}},
     {Tipo::Data, "DATA_PAGAMENTO_BOLETO", {}},
     {Tipo::Valor, "VALOR", {}},
     {Tipo::Texto, "CODIGO_BARRA_BOLETO", {}},
     {Tipo::Texto, "LINHA_DIGITAVEL_BLOCO1", {}},
     {Tipo::Texto, "LINHA_DIGITAVEL_BLOCO2", {}},
     {Tipo::Texto, "LINHA_DIGITAVEL_BLOCO3", {}},
     {Tipo::Texto, "LINHA_DIGITAVEL_BLOCO4", {}}};
const std::vector<Controle> kTabCreditoCCBradesco{{Tipo::Exibe, "BANCO_CREDITO", {}},
     {Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}},
     {Tipo::Texto, "CODIGO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "CONTA_CORRENTE_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_CONTA_FORNECEDOR", {}},
     {Tipo::Escolha, "FINALIDADE_DOC", {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "16", "17", "18", "19"}}};
const std::vector<Controle> kTabTributoBradesco{{Tipo::Escolha, "TIPO_CONTRIBUINTE", {"1", "2", "3", "4", "6", "7", "8", "9"}},
     {Tipo::Texto, "CODIGO_RECEITA_TRIBUTO", {}},
     {Tipo::Texto, "ID_CONTRIBUINTE", {}},
     {Tipo::Texto, "NOME_CONTRIBUINTE", {}},
     {Tipo::Texto, "NUMERO_REFERENCIA_TRIBUTO", {}},
     {Tipo::Texto, "ID_FGTS", {}},
     {Tipo::Texto, "NUMERO_LACRE_CONECT_SOCIAL", {}},
     {Tipo::Texto, "DIGITO_LACRE_CONECT_SOCIAL", {}},
     {Tipo::Texto, "EXERCICIO", {}},
     {Tipo::Texto, "NUMERO_PARCELA_NOTIFICACAO", {}},
     {Tipo::Valor, "VALOR_RECEITA_BRUTA_ACUMULADA", {}},
     {Tipo::Valor, "VALOR_OUTRAS_ENTIDADES", {}},
     {Tipo::Texto, "INSCRICAO_ESTADUAL", {}},
     {Tipo::Texto, "CODIGO_DIVIDA_ATIVA", {}},
     {Tipo::Valor, "VALOR_HONORARIO", {}},
     {Tipo::Exibe, "DESCRICAO_PARAMETRO_PAG_INSS", {}},
     {Tipo::Texto, "CODIGO_PARAMETRO_PAG_INSS", {}},
     {Tipo::Escolha, "FINALIDADE_DOC", {"22", "90", "98"}}};
const std::vector<Controle> kTabPix{{Tipo::Escolha, "FINALIDADE_DOC", {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "16", "17", "18", "19"}},
     {Tipo::Escolha, "TIPO_CONTA", {"01", "02", "03"}},
     {Tipo::Escolha, "TIPO_CHAVE", {"01", "02", "03", "04"}},
     {Tipo::Memo, "CHAVE_PIX", {}},
     {Tipo::Memo, "PIX_QRCODE", {}}};
const std::vector<Controle> kTbSCreditoCCSicoob{{Tipo::Exibe, "BANCO_CREDITO", {}},
     {Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}},
     {Tipo::Texto, "CODIGO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "CONTA_CORRENTE_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_CONTA_FORNECEDOR", {}},
     {Tipo::Escolha, "CODIGO_COMPENSACAO", {"700", "018"}},
     {Tipo::Lista, "FINALIDADE_DOC", {}, Lista::FinalidadeDoc},
     {Tipo::Lista, "COMP_TIPO_SERVICO", {}, Lista::CompTipoServico},
     {Tipo::Lista, "FINALIDADE_TED", {}, Lista::FinalidadeTed},
     {Tipo::Escolha, "INDICATIVO_FORMA_PAGAMENTO", {"01", "02", "03"}}};
const std::vector<Controle> kTbSDupBancariaSicoob{{Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}},
     {Tipo::Texto, "ID_TIPO_CODBAR", {}},
     {Tipo::Lista, "FINALIDADE_DOC", {}, Lista::FinalidadeDoc},
     {Tipo::Grade, "", {}}};
const std::vector<Controle> kTbSContasTributosComCodigoBarrasSicoob{{Tipo::Data, "DATA_VENCIMENTO_BOLETO", {}},
     {Tipo::Data, "DATA_PAGAMENTO_BOLETO", {}},
     {Tipo::Valor, "VALOR", {}},
     {Tipo::Texto, "CODIGO_BARRA_BOLETO", {}},
     {Tipo::Texto, "LINHA_DIGITAVEL_BLOCO1", {}},
     {Tipo::Texto, "LINHA_DIGITAVEL_BLOCO2", {}},
     {Tipo::Texto, "LINHA_DIGITAVEL_BLOCO3", {}},
     {Tipo::Texto, "LINHA_DIGITAVEL_BLOCO4", {}},
     {Tipo::Marca, "PAGAMENTO_FGTS", {}},
     {Tipo::Texto, "ID_FGTS", {}},
     {Tipo::Texto, "NUMERO_LACRE_CONECT_SOCIAL", {}},
     {Tipo::Texto, "DIGITO_LACRE_CONECT_SOCIAL", {}}};
const std::vector<Controle> kTbSTributoSicoob{{Tipo::Exibe, "DESCRICAO_PARAMETRO_PAG_INSS", {}},
     {Tipo::Texto, "CODIGO_RECEITA_TRIBUTO", {}},
     {Tipo::Texto, "NUMERO_REFERENCIA_TRIBUTO", {}},
     {Tipo::Escolha, "TIPO_CONTRIBUINTE", {"2", "1", "3", "4", "6", "7", "8", "9"}},
     {Tipo::Texto, "ID_CONTRIBUINTE", {}},
     {Tipo::Texto, "NOME_CONTRIBUINTE", {}},
     {Tipo::Texto, "ID_FGTS", {}},
     {Tipo::Texto, "NUMERO_LACRE_CONECT_SOCIAL", {}},
     {Tipo::Texto, "DIGITO_LACRE_CONECT_SOCIAL", {}},
     {Tipo::Texto, "EXERCICIO", {}},
     {Tipo::Valor, "VALOR_OUTRAS_ENTIDADES", {}},
     {Tipo::Lista, "FINALIDADE_DOC", {}, Lista::FinalidadeDoc},
     {Tipo::Texto, "CODIGO_PARAMETRO_PAG_INSS", {}}};
const std::vector<Controle> kTabSofisaContasTributosComCodigoBarras{{Tipo::Texto, "CODIGO_BARRA_BOLETO", {}},
     {Tipo::Texto, "LINHA_DIGITAVEL_BLOCO1", {}},
     {Tipo::Texto, "LINHA_DIGITAVEL_BLOCO2", {}},
     {Tipo::Texto, "LINHA_DIGITAVEL_BLOCO3", {}},
     {Tipo::Texto, "LINHA_DIGITAVEL_BLOCO4", {}},
     {Tipo::Data, "DATA_VENCIMENTO_BOLETO", {}},
     {Tipo::Data, "DATA_PAGAMENTO_BOLETO", {}},
     {Tipo::Valor, "VALOR", {}},
     {Tipo::Marca, "PAGAMENTO_FGTS", {}},
     {Tipo::Texto, "ID_FGTS", {}},
     {Tipo::Texto, "NUMERO_LACRE_CONECT_SOCIAL", {}},
     {Tipo::Texto, "DIGITO_LACRE_CONECT_SOCIAL", {}}};
const std::vector<Controle> kTabSofisaTributo{{Tipo::Exibe, "DESCRICAO_PARAMETRO_PAG_INSS", {}},
     {Tipo::Texto, "CODIGO_RECEITA_TRIBUTO", {}},
     {Tipo::Texto, "NUMERO_REFERENCIA_TRIBUTO", {}},
     {Tipo::Escolha, "TIPO_CONTRIBUINTE", {"2", "1", "3", "4", "6", "7", "8", "9"}},
     {Tipo::Texto, "ID_CONTRIBUINTE", {}},
     {Tipo::Texto, "NOME_CONTRIBUINTE", {}},
     {Tipo::Texto, "ID_FGTS", {}},
     {Tipo::Texto, "EXERCICIO", {}},
     {Tipo::Valor, "VALOR_OUTRAS_ENTIDADES", {}},
     {Tipo::Lista, "FINALIDADE_DOC", {}, Lista::FinalidadeDoc},
     {Tipo::Texto, "CODIGO_PARAMETRO_PAG_INSS", {}},
     {Tipo::Texto, "NUMERO_LACRE_CONECT_SOCIAL", {}},
     {Tipo::Texto, "DIGITO_LACRE_CONECT_SOCIAL", {}}};
const std::vector<Controle> kTabBanrisulContaCorrente{{Tipo::Escolha, "CODIGO_COMPENSACAO", {"700", "018", "009"}, Lista::Nenhuma, "rgpBanrisulCamaraCompensacao"},
     {Tipo::Escolha, "TIPO_CHAVE", {"01", "02", "03", "04", "05"}, Lista::Nenhuma, "ckb_Banrisul_tipo_chave_pix"},
     {Tipo::Memo, "CHAVE_PIX", {}, Lista::Nenhuma, "edt_Banrisul_chave_pix"},
     {Tipo::Escolha, "TIPO_CONTA", {"01", "02", "03"}},
     {Tipo::Exibe, "BANCO_CREDITO", {}},
     {Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}},
     {Tipo::Texto, "CODIGO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "CONTA_CORRENTE_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_CONTA_FORNECEDOR", {}},
     {Tipo::Lista, "FINALIDADE_DOC", {}, Lista::FinalidadeDoc},
     {Tipo::Lista, "COMP_TIPO_SERVICO", {}, Lista::CompTipoServico},
     {Tipo::Lista, "FINALIDADE_TED", {}, Lista::FinalidadeTed}};
const std::vector<Controle> kTabSafraContaCorrente{{Tipo::Escolha, "CODIGO_COMPENSACAO", {"01", "02", "03"}},
     {Tipo::Exibe, "BANCO_CREDITO", {}},
     {Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}},
     {Tipo::Texto, "CODIGO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_AGENCIA_FORNECEDOR", {}},
     {Tipo::Texto, "CONTA_CORRENTE_FORNECEDOR", {}},
     {Tipo::Texto, "DIGITO_CONTA_FORNECEDOR", {}},
     {Tipo::Escolha, "INDICATIVO_FORMA_PAGAMENTO", {"01", "02", "03", "04", "05", "06"}},
     {Tipo::Escolha, "TIPO_DOCUMENTO", {"DUP", "NF", "REC", "NFF", "BLQ", "OUT", "NP"}}};
const std::vector<Controle> kTabSafraTitulo{{Tipo::Texto, "CODIGO_BANCO_FORNECEDOR", {}},
     {Tipo::Texto, "ID_TIPO_CODBAR", {}},
     {Tipo::Escolha, "TIPO_DOCUMENTO", {"DUP", "NF", "REC", "NFF", "BLQ", "OUT", "NP"}},
     {Tipo::Escolha, "INDICATIVO_FORMA_PAGAMENTO", {"01", "02", "03", "04", "05", "06"}},
     {Tipo::Grade, "", {}}};
}  // namespace

const std::vector<AbaBanco>& Abas() {
    static const std::vector<AbaBanco> abas{
    {"TabBradesco", "Bradesco", 237, Leiaute::OutroQueCnab240, "DBComboBox1", "PageControl2",
     {{"Crédito Conta Corrente", "01"}, {"Cheque OP - Ordem Pagamento", "02"}, {"DOC - Documento Ordem de Crédito", "03"}, {"Crédito Conta Corrente Real Time", "05"}, {"TED CIP", "07"}, {"TED STR", "08"}, {"Título de Terceiro (Boleto Bancário)", "31"}, {"Rastreamento de Titulo (DDA)", "30"}},
     {{Tipo::Texto, "RAZAO_SOCIAL_FAVORECIDO", {}},
      {Tipo::Texto, "CNPJ_CPF_FAVORECIDO", {}},
      {Tipo::Formas, "DESCRICAO_MODALIDADE", {}, Lista::Nenhuma, "DBComboBox1"},
      {Tipo::Valor, "VALOR", {}, Lista::Nenhuma, "DBEdit1"},
      {Tipo::Escolha, "TIPO_PESSOA_FAVORECIDO", {"F", "J"}}},
     {
        {"TabSheet_cc", "Crédito em Conta Corrente", "", "", "", "", "SpeedButton29", kTabSheet_cc},
        {"TabSheet_doc", "DOC - Documento de Ordem de Crédito", "", "", "", "", "SpeedButton2", kTabSheet_doc},
        {"TabSheet_terceiro", "Título de Terceiro", "ed_Codigo_Barra", "rg_Linha_Barra", "Label_CodigoBarra", "", "", kTabSheet_terceiro},
        {"TabSheet_ChequeOp", "Cheque OP", "", "", "", "", "", kTabSheet_ChequeOp},
        {"TabDDA", "Rastreamento de Títulos (DDA)", "", "", "", "", "psqBanco_TabDDA", kTabDDA}}},
    {"TabHSBC", "HSBC", 399, Leiaute::Qualquer, "DBComboBox2", "PageControl3",
     {{"Crédito Conta Corrente", "01"}, {"Crédito Administrativo", "02"}, {"DOC - Documento de Crédito", "03"}, {"Crédito em Conta Poupança", "05"}, {"Emissão de Cheque Salário", "07"}, {"Arrecadação de Tributos Federais", "34"}, {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30"}, {"Liquidação de Títulos em Carteira em outros Bancos", "31"}, {" ", ""}},
     {{Tipo::Formas, "DESCRICAO_MODALIDADE", {}, Lista::Nenhuma, "DBComboBox2"},
      {Tipo::Valor, "VALOR", {}, Lista::Nenhuma, "DBEdit3"},
      {Tipo::Texto, "RAZAO_SOCIAL_FAVORECIDO", {}},
      {Tipo::Texto, "CNPJ_CPF_FAVORECIDO", {}},
      {Tipo::Escolha, "TIPO_PESSOA_FAVORECIDO", {"F", "J"}}},
     {
        {"TabSheet1", "Crédito em Conta Corrente", "", "", "", "", "SpeedButton8", kTabSheet1},
        {"TabSheet2", "Liquidação de Títulos em Carteira de Cobrança no HSBC", "edtCodBarHSBC", "rgTipoLayoutHSBC", "Label20", "", "", kTabSheet2}}},
    {"TabBrasil", "Banco do Brasil", 1, Leiaute::Qualquer, "dbFormaLancamento", "PageControl_TabBrasil",
     {{"Crédito em Conta Corrente", "01"}, {"Crédito Administrativo", "02"}, {"DOC/TED - Documento de Crédito", "03"}, {"Cartão Salário", "04"}, {"Crédito em Conta Poupança", "05"}, {"OP à disposição", "10"}, {"Liquidação de Títulos do próprio Banco", "30"}, {"Pagamento de Títulos de outros Bancos", "31"}, {"Pagamento de Contas e Tributos com Código de Barras", "11"}, {"Tributo - DARF Normal", "16"}, {"Tributo - GPS", "17"}, {"Tributo - DARF Simples", "18"}, {"Tributo - DARJ", "21"}, {"Tributo - GARE-SP ICMS", "22"}, {"Tributo - GARE-SP DR", "23"}, {"Tributo - GARE-SP ITCMD", "24"}},
     {{Tipo::Texto, "RAZAO_SOCIAL_FAVORECIDO", {}},
      {Tipo::Escolha, "TIPO_PESSOA_FAVORECIDO", {"F", "J"}, Lista::Nenhuma, "rgTipoPessoaBB"},
      {Tipo::Texto, "CNPJ_CPF_FAVORECIDO", {}},
      {Tipo::Formas, "DESCRICAO_MODALIDADE", {}, Lista::Nenhuma, "dbFormaLancamento"},
      {Tipo::Valor, "VALOR", {}}},
     {
        {"TabCreditoCCBB", "Crédito em Conta Corrente", "", "", "", "", "psqBancoBB1", kTabCreditoCCBB},
        {"TabDupBancariaBB", "Liquidação de Títulos em Carteira de Cobrança", "edtCodBarBB", "rgTipoLayoutBB", "lblCodBarBB", "", "", kTabDupBancariaBB},
        {"TabTributoBB", "Tributo", "", "", "", "", "", kTabTributoBB}}},
    {"TabReal", "Banco Real", 356, Leiaute::Qualquer, "dbFormaLancamentoReal", "PageControl_TabReal",
     {{"Crédito em Conta Corrente", "01"}, {"Cheque Pagamento / Administrativo", "02"}, {"DOC / TED", "03"}, {"Recibo (OP à Disposição)", "10"}, {"Pagamento de Contas e Tributos com Código de Barras", "11"}, {"Tributo - DARF Normal", "16"}, {"Tributo - GPS (Guia da Previdência Social)", "17"}, {"Tributo - DARF Simples", "18"}, {"Pagamento com Autenticação", "20"}, {"Tributo - GARE SP ICMS", "22"}, {"Tributo - GARE SP DR", "23"}, {"Tributo - GARE SP ITCMD", "24"}, {"Tributo - IPVA SP", "25"}, {"Tributo - Licenciamento SP", "26"}, {"Tributo - DPVAT SP", "27"}, {"Liquidação de Títulos do Próprio Banco", "30"}, {"Pagamento de Títulos de Outros Bancos", "31"}, {"TED - Outra Titularidade", "41"}, {"TED - Mesma Titularidade", "43"}},
     {{Tipo::Texto, "RAZAO_SOCIAL_FAVORECIDO", {}},
      {Tipo::Escolha, "TIPO_PESSOA_FAVORECIDO", {"F", "J"}, Lista::Nenhuma, "rgTipoPessoaReal"},
      {Tipo::Texto, "CNPJ_CPF_FAVORECIDO", {}},
      {Tipo::Formas, "DESCRICAO_MODALIDADE", {}, Lista::Nenhuma, "dbFormaLancamentoReal"},
      {Tipo::Valor, "VALOR", {}}},
     {
        {"TabCreditoCCReal", "Crédito em Conta Corrente", "", "", "", "", "psqBancoReal1", kTabCreditoCCReal},
        {"TabDupBancariaReal", "Liquidação de Títulos em Carteira de Cobrança", "edtCodBarReal", "rgTipoLayoutReal", "lblCodBarReal", "", "", kTabDupBancariaReal},
        {"TabTributoReal", "Tributo ", "", "", "", "", "", kTabTributoReal},
        {"TabIpvaReal", "Ipva", "", "", "", "", "", kTabIpvaReal}}},
    {"TabUnibanco", "Unibanco", 409, Leiaute::Qualquer, "dbFormaLancamentoUnb", "PageControl_TabUnibanco",
     {{"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01"}, {"Crédito em Conta Corrente do Unibanco", "02"}, {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03"}, {"Ordem Pagamento/Cheque Administrativo", "04"}, {"Liquidação de Títulos do Próprio Banco", "30"}, {"Pagamento de Títulos de Outros Bancos", "31"}, {"Tributo - DARF Simples", "05"}, {"Tributo - DARF Normal", "06"}, {"Tributo - GPS (Guia da Previdência Social)", "07"}},
     {{Tipo::Formas, "DESCRICAO_MODALIDADE", {}, Lista::Nenhuma, "dbFormaLancamentoUnb"},
      {Tipo::Valor, "VALOR", {}},
      {Tipo::Texto, "RAZAO_SOCIAL_FAVORECIDO", {}},
      {Tipo::Escolha, "TIPO_PESSOA_FAVORECIDO", {"F", "J"}},
      {Tipo::Texto, "CNPJ_CPF_FAVORECIDO", {}}},
     {
        {"TabCreditoCCUnb", "Crédito em Conta Corrente", "", "", "", "", "psqBancoUnb1", kTabCreditoCCUnb},
        {"TabDupBancariaUnb", "Liquidação de Títulos em Carteira de Cobrança", "edtCodBarUnb", "rgTipoLayoutUnb", "lblCodBarUnb", "", "", kTabSheet_terceiro},
        {"TabTributoUnb", "Tributo ", "", "", "", "", "", kTabTributoUnb}}},
    {"TabCitibank", "CitiBank", 745, Leiaute::Qualquer, "dbFormaLancamentoCtb", "PageControl_TabCitibank",
     {{"DOC COMPE", "071"}, {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072"}, {"Cheque administrativo", "073"}, {"Pagamento de título bancário (Ficha de Compensação)", "081"}, {"TED (novo)", "083"}},
     {{Tipo::Formas, "DESCRICAO_MODALIDADE", {}, Lista::Nenhuma, "dbFormaLancamentoCtb"},
      {Tipo::Valor, "VALOR", {}},
      {Tipo::Texto, "RAZAO_SOCIAL_FAVORECIDO", {}},
      {Tipo::Escolha, "TIPO_PESSOA_FAVORECIDO", {"F", "J"}},
      {Tipo::Texto, "CNPJ_CPF_FAVORECIDO", {}}},
     {
        {"TabCreditoCCCtb", "Crédito em Conta Corrente", "", "", "", "", "psqBancoCtb1", kTabCreditoCCCtb},
        {"TabDupBancariaCtb", "Liquidação de Títulos em Carteira de Cobrança", "edtCodBarCtb", "rgTipoLayoutCtb", "lblCodBarCtb", "", "", kTabSheet_terceiro}}},
    {"TabItau", "Itaú", 341, Leiaute::Qualquer, "dbFormaLancamentoItau", "PageControl_TabItau",
     {{"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01"}, {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02"}, {"DOC \"C\"", "03"}, {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05"}, {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06"}, {"DOC \"D\"", "07"}, {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10"}, {"PAGAMENTO DE CONCESSIONÁRIAS", "13"}, {"DARF NORMAL", "16"}, {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17"}, {"DARF SIMPLES", "18"}, {"IPTU", "19"}, {"GARE - SP ICMS", "22"}, {"IPVA", "25"}, {"DPVAT", "27"}, {"GR-PR - COM CÓDIGO DE BARRAS", "28"}, {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30"}, {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31"}, {"TED - OUTRO TITULAR", "41"}, {"TED - MESMO TITULAR", "43"}, {"CARTÃO SALÁRIO", "60"}, {"PIX TRANSFERÊNCIA", "45"}, {"PIX QR-CODE", "47"}},
     {{Tipo::Formas, "DESCRICAO_MODALIDADE", {}, Lista::Nenhuma, "dbFormaLancamentoItau"},
      {Tipo::Valor, "VALOR", {}},
      {Tipo::Texto, "RAZAO_SOCIAL_FAVORECIDO", {}},
      {Tipo::Escolha, "TIPO_PESSOA_FAVORECIDO", {"F", "J"}},
      {Tipo::Texto, "CNPJ_CPF_FAVORECIDO", {}},
      {Tipo::Texto, "RAZAO_SOCIAL_PAGADOR", {}},
      {Tipo::Escolha, "TIPO_PESSOA_PAGADOR", {"F", "J"}},
      {Tipo::Texto, "CNPJ_CPF_PAGADOR", {}},
      {Tipo::Texto, "RAZAO_SOCIAL_SACADOR", {}},
      {Tipo::Escolha, "TIPO_PESSOA_SACADOR", {"F", "J"}},
      {Tipo::Texto, "CNPJ_CPF_SACADOR", {}}},
     {
        {"TabCreditoCCItau", "Crédito em Conta Corrente", "", "", "", "", "psqBancoItau1", kTabCreditoCCItau},
        {"TabDupBancariaItau", "Liquidação de Títulos em Carteira de Cobrança", "edtCodBarItau", "rgTipoLayoutItau", "lblCodBarItau", "", "", kTabDupBancariaItau},
        {"TabTributoItau", "Tributo ", "", "", "", "", "", kTabTributoItau},
        {"TabIpvaItau", "Ipva", "", "", "", "", "", kTabIpvaItau},
        {"tbPIX", "Pix", "", "", "", "", "", kTbPIX}}},
    {"TabSantander", "Santander", 33, Leiaute::Qualquer, "dbFormaLancamentoSantander", "PageControl_TabSantander",
     {{"Crédito em Conta Corrente", "01"}, {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03"}, {"Crédito em Conta Poupança", "05"}, {"Ordem de Pagamento/Recibo", "10"}, {"Pagamento de Contas e Tributos com Código de Barras", "11"}, {"Tributo - DARF Normal", "16"}, {"Tributo - GPS (Guia da Previdência Social)", "17"}, {"Tributo - DARF Simples", "18"}, {"Caixa \"Autenticação\"", "20"}, {"Tributo - GARE SP ICMS", "22"}, {"Tributo - GARE SP DR", "23"}, {"Tributo - GARE SP ITCMD", "24"}, {"Tributo - IPVA SP, RS e MG", "25"}, {"Tributo - LICENCIAMENTO SP, RS e MG", "26"}, {"Tributo - DPVAT SP, RS e MG", "27"}, {"Liquidação de Títulos do Próprio Banco", "30"}, {"Liquidação de Títulos outros Bancos", "31"}, {"Ordem de Crédito por Teleprocessamento - OCT", "35"}},
     {{Tipo::Texto, "RAZAO_SOCIAL_FAVORECIDO", {}},
      {Tipo::Texto, "CNPJ_CPF_FAVORECIDO", {}},
      {Tipo::Escolha, "TIPO_PESSOA_FAVORECIDO", {"F", "J"}},
      {Tipo::Formas, "DESCRICAO_MODALIDADE", {}, Lista::Nenhuma, "dbFormaLancamentoSantander"},
      {Tipo::Valor, "VALOR", {}},
      {Tipo::Exibe, "OBSERVACAO_PAGFOR", {}, Lista::Nenhuma, "pnlObservacao_OBSERVACAO_PAGFOR", true}},
     {
        {"TabCreditoCCSantander", "Crédito em Conta Corrente", "", "", "", "", "psqBancoSantander1", kTabCreditoCCSantander},
        {"TabDupBancariaSantander", "Liquidação de Títulos em Carteira de Cobrança", "edtCodBarSantander", "rgTipoLayoutSantander", "lblCodBarSantander", "", "", kTabDupBancariaSantander},
        {"TabTributoSantander", "Tributo ", "", "", "", "", "", kTabTributoSantander},
        {"TabIpvaSantander", "Ipva", "", "", "", "", "", kTabIpvaSantander},
        {"TabContasTributosComCodigoBarrasSantander", "Contas e Tributos com Código de Barras", "", "", "", "rgTipoLayoutSantanderCtaTriComCodigoBarra", "", kTabContasTributosComCodigoBarrasSantander}}},
    {"TabBradescoCNAB240", "Bradesco", 237, Leiaute::Cnab240, "DBCBFormaLancamentoBradesco", "PageControl_TabBradescoCNAB240",
     {{"Cadastro de favorecidos \t", "99"}, {"Cartão Salário\t", "04"}, {"Cheque Pagamento / Administrativo\t", "02"}, {"Crédito em Conta Corrente\t", "01"}, {"Crédito em Conta Poupança\t", "05"}, {"Débito em Conta Corrente\t", "50"}, {"Depósito Judicial em Conta Corrente\t", "71"}, {"Depósito Judicial em Poupança\t", "72"}, {"DOC/TED\t", "03"}, {"Extrato de Conta Corrente\t", "40"}, {"Extrato de Conta Investimento\t", "73"}, {"Extrato para Gestão de Caixa\t", "70"}, {"Liquidação de Títulos do Próprio Banco", "30"}, {"OP à Disposição\t", "10"}, {"Pagamento com Autenticação\t", "20"}, {"Pagamento de Contas e Tributos com Código de Barras\t", "11"}, {"Pagamento de Títulos de Outros Bancos", "31"}, {"Pix QR-CODE", "47"}, {"Pix Transferência", "45"}, {"TED - Mesma Titularidade \t", "43"}, {"TED - Outra Titularidade \t", "41"}, {"TED para Transferência de Conta Investimento\t", "44"}, {"Tributo - DARF Normal\t", "16"}, {"Tributo - DARF Simples\t", "18"}, {"Tributo - DARJ\t", "21"}, {"Tributo - DPVAT\t", "27"}, {"Tributo - GARE-SP DR\t", "23"}, {"Tributo - GARE-SP ICMS\t", "22"}, {"Tributo - GARE-SP ITCMD\t", "24"}, {"Tributo - GPS (Guia da Previdência Social)\t", "17"}, {"Tributo - IPTU - Prefeituras\t", "19"}, {"Tributo - IPVA\t", "25"}, {"Tributo - Licenciamento\t", "26"}},
     {{Tipo::Formas, "DESCRICAO_MODALIDADE", {}, Lista::Nenhuma, "DBCBFormaLancamentoBradesco"},
      {Tipo::Valor, "VALOR", {}},
      {Tipo::Texto, "RAZAO_SOCIAL_FAVORECIDO", {}},
      {Tipo::Escolha, "TIPO_PESSOA_FAVORECIDO", {"F", "J"}},
      {Tipo::Texto, "CNPJ_CPF_FAVORECIDO", {}}},
     {
        {"TabCreditoCCBradesco", "Crédito em Conta Corrente", "", "", "", "", "psqBancoBradesco", kTabCreditoCCBradesco},
        {"TabDupBancariaBradesco", "Liquidação de Títulos em Carteira de Cobrança", "edtCodBarBradesco", "rgTipoLayoutBradesco", "Label230", "", "", kTabDupBancariaItau},
        {"TabTributoBradesco", "Tributo ", "", "", "", "", "", kTabTributoBradesco},
        {"TabIpvaBradeco", "Ipva", "", "", "", "", "", kTabIpvaItau},
        {"TabContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras", "", "", "", "rgTipoLayoutBradescoCtaTriComCodigoBarra", "", kTabContasTributosComCodigoBarrasSantander},
        {"TabPix", "Pix", "", "", "", "", "", kTabPix}}},
    {"TbSSicoob", "SICOOB", 756, Leiaute::Qualquer, "DBLkC_ModalidadeSicoob", "PageControl_TbSSicoob",
     {},
     {{Tipo::Lista, "MODALIDADE_PAGAMENTO", {}, Lista::Modalidade, "DBLkC_ModalidadeSicoob"},
      {Tipo::Valor, "VALOR", {}},
      {Tipo::Texto, "RAZAO_SOCIAL_FAVORECIDO", {}},
      {Tipo::Escolha, "TIPO_PESSOA_FAVORECIDO", {"F", "J"}},
      {Tipo::Texto, "CNPJ_CPF_FAVORECIDO", {}}},
     {
        {"TbSCreditoCCSicoob", "Crédito em Conta Corrente", "", "", "", "", "psqBanco_TbSCreditoCCSicoob", kTbSCreditoCCSicoob},
        {"TbSDupBancariaSicoob", "Liquidação de Títulos em Carteira de Cobrança", "edtCodBarSicoob", "RdGTipoLayoutSicoob", "Label296", "", "", kTbSDupBancariaSicoob},
        {"TbSContasTributosComCodigoBarrasSicoob", "Contas e Tributos com Código de Barras", "", "", "", "RdGTipoLayoutTributosSicoob", "", kTbSContasTributosComCodigoBarrasSicoob},
        {"TbSTributoSicoob", "Tributo ", "", "", "", "", "", kTbSTributoSicoob}}},
    {"tabSofisa", "Sofisa", 637, Leiaute::Qualquer, "cmbSofisaModalidade", "PageControl_tabSofisa",
     {},
     {{Tipo::Valor, "VALOR", {}},
      {Tipo::Lista, "MODALIDADE_PAGAMENTO", {}, Lista::Modalidade, "cmbSofisaModalidade"},
      {Tipo::Texto, "RAZAO_SOCIAL_FAVORECIDO", {}},
      {Tipo::Escolha, "TIPO_PESSOA_FAVORECIDO", {"F", "J"}},
      {Tipo::Texto, "CNPJ_CPF_FAVORECIDO", {}}},
     {
        {"tabSofisaContaCorrente", "Crédito em Conta Corrente", "", "", "", "", "psqBanco_tabSofisaContaCorrente", kTbSCreditoCCSicoob},
        {"tabSofisaTT", "Liquidação de Títulos em Carteira de Cobrança", "edtSofisaCodBarras", "rgpSofisaTipoLayout", "lblSofisaCodBarras", "", "", kTbSDupBancariaSicoob},
        {"tabSofisaContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras", "", "", "", "RdGTipoLayoutTributosSofisa", "", kTabSofisaContasTributosComCodigoBarras},
        {"tabSofisaTributo", "Tributo", "", "", "", "", "", kTabSofisaTributo},
        {"tabSofisaPIX", "PIX", "", "", "", "", "", kTabPix}}},
    {"tabBanrisul", "Banrisul", 41, Leiaute::Qualquer, "cmbBanrisulModalidade", "PageControl_tabBanrisul",
     {},
     {{Tipo::Valor, "VALOR", {}},
      {Tipo::Lista, "MODALIDADE_PAGAMENTO", {}, Lista::Modalidade, "cmbBanrisulModalidade"},
      {Tipo::Texto, "RAZAO_SOCIAL_FAVORECIDO", {}},
      {Tipo::Escolha, "TIPO_PESSOA_FAVORECIDO", {"F", "J"}},
      {Tipo::Texto, "CNPJ_CPF_FAVORECIDO", {}}},
     {
        {"tabBanrisulContaCorrente", "Crédito em Conta Corrente", "", "", "", "", "psqBanco_tabBanrisulContaCorrente", kTabBanrisulContaCorrente},
        {"tabBanrisulTT", "Liquidação de Títulos em Carteira de Cobrança", "edtBanrisulCodBarras", "rgpBanrisulTipoLayout", "lblBanrisulCodBarras", "", "", kTbSDupBancariaSicoob},
        {"tabBanrisulContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras", "", "", "", "RdGTipoLayoutTributosBanrisul", "", kTabSofisaContasTributosComCodigoBarras},
        {"tabBanrisulTributo", "Tributo", "", "", "", "", "", kTabSofisaTributo}}},
    {"tabSafra", "Safra", 422, Leiaute::Qualquer, "cmbSafraModalidade", "PageControl_tabSafra",
     {},
     {{Tipo::Valor, "VALOR", {}},
      {Tipo::Lista, "MODALIDADE_PAGAMENTO", {}, Lista::Modalidade, "cmbSafraModalidade"},
      {Tipo::Texto, "RAZAO_SOCIAL_FAVORECIDO", {}},
      {Tipo::Escolha, "TIPO_PESSOA_FAVORECIDO", {"F", "J"}},
      {Tipo::Texto, "CNPJ_CPF_FAVORECIDO", {}}},
     {
        {"tabSafraContaCorrente", "Crédito em Conta Corrente", "", "", "", "", "psqBanco_tabSafraContaCorrente", kTabSafraContaCorrente},
        {"tabSafraTitulo", "Liquidação de Títulos em Carteira de Cobrança", "edtSafraCodBarras", "rgpSafraTipoLayout", "lblSafraCodBarras", "", "", kTabSafraTitulo}}}
    };
    return abas;
}

}  // namespace payables::modalidade

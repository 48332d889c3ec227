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
        // HSBC's service types: the CNAB 240 ones, its own of them, and where the bank adds a number
        // of its own, the group of ten it belongs to.
        if (v.contains(QLatin1String("95"))) {
            static const std::map<QString, const char*> hsbc{
                {"32", "Pagamento de Honorários"}, {"33", "Pagamento de Bolsa Auxílio"}, {"34", "Pagamento de Prebenda"},
                {"70", "Pagamento Autorizado"}, {"95", "Pagamento da Guia da Previdência Social"}};
            const auto h = hsbc.find(valor);
            auto g = finalidades().find(valor);
            if (g == finalidades().end()) g = finalidades().find(valor.left(1) + QLatin1Char('0'));
            if (h != hsbc.end()) return valor + QStringLiteral(" - ") + u(h->second);
            if (g != finalidades().end()) return valor + QStringLiteral(" - ") + u(g->second);
        }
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

QString NomePainel(const Pagina* pagina, const QString& paginaNome, const char* painel) {
    if (*painel != '#') return u(painel);
    if (pagina)
        for (const auto& [tipo, nome] : pagina->paineis)
            if (QLatin1String(tipo) == QLatin1String(painel)) return u(nome);
    return paginaNome + QLatin1Char('_') + QLatin1String(painel + 1);
}

namespace {
// The pages' controls, in design order; pages alike share their list.
Controles operator+(Controles a, const Controles& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Controle de(Tipo tipo, const char* coluna, const char* painel = "", const char* nome = "") {
    return {.tipo = tipo, .coluna = coluna, .nome = nome, .painel = painel};
}
Controle escolha(const char* coluna, std::vector<const char*> valores, const char* nome = "", const char* painel = "") {
    return {.tipo = Tipo::Escolha, .coluna = coluna, .valores = std::move(valores), .nome = nome, .painel = painel};
}
Controle lista(const char* coluna, Lista l, const char* nome = "") {
    return {.tipo = Tipo::Lista, .coluna = coluna, .lista = l, .nome = nome};
}
Controles textos(std::initializer_list<const char*> colunas, const char* painel = "") {
    Controles c;
    for (const char* col : colunas) c.push_back(de(Tipo::Texto, col, painel));
    return c;
}

// The tax columns each stand in a panel of their kind, which the layout shows or hides; amounts
// take an amount edit, descriptions a label.
const char* painelTributo(const QString& c) {
    static const std::map<QString, const char*> kinds{
        {"EXERCICIO", "#Periodo"}, {"VALOR_RECEITA_BRUTA_ACUMULADA", "#Receita"}, {"VALOR_OUTRAS_ENTIDADES", "#OutrasEntidades"},
        {"NUMERO_PARCELA_NOTIFICACAO", "#Parcela"}, {"INSCRICAO_ESTADUAL", "#InscricaoEstadual"},
        {"CODIGO_DIVIDA_ATIVA", "#DividaAtiva"}, {"ID_FGTS", "#FGTS"}, {"NUMERO_LACRE_CONECT_SOCIAL", "#FGTS"},
        {"DIGITO_LACRE_CONECT_SOCIAL", "#FGTS"}, {"VALOR_HONORARIO", "#Honorario"},
        {"CODIGO_PARAMETRO_PAG_INSS", "#CodigoPagamento"}, {"DESCRICAO_PARAMETRO_PAG_INSS", "#CodigoPagamento"},
        {"NUMERO_REFERENCIA_TRIBUTO", "#Referencia"}, {"TIPO_DOCUMENTO", "#TipoDocumento"}};
    const auto it = kinds.find(c);
    return it == kinds.end() ? "" : it->second;
}
Controles tributos(std::initializer_list<const char*> colunas) {
    Controles c;
    for (const char* col : colunas) {
        const QString n = u(col);
        const Tipo t = n.startsWith(QLatin1String("VALOR_")) ? Tipo::Valor : n.startsWith(QLatin1String("DESCRICAO_")) ? Tipo::Exibe : Tipo::Texto;
        c.push_back(de(t, col, painelTributo(n)));
    }
    return c;
}

const std::vector<const char*> kContribuinte{"1", "2", "3", "4", "6", "7", "8", "9"};
const std::vector<const char*> kContribuinteCpf{"2", "1", "3", "4", "6", "7", "8", "9"};
const std::vector<const char*> kServicoTributo{"14", "22", "90", "98"};
const std::vector<const char*> kFinalidadeItau{"10", "15", "20", "22", "30", "40", "50", "60", "80", "90", "98"};
const std::vector<const char*> kFinalidadeBradesco{"01", "02", "03", "04", "05", "06", "07", "08", "09",
                                                   "10", "11", "12", "13", "16", "17", "18", "19"};
const std::vector<const char*> kFinalidadeSantander{"03", "10", "14", "20", "22", "29", "50", "60", "70", "75", "80", "90", "98"};
const std::vector<const char*> kTipoDocumentoSafra{"DUP", "NF", "REC", "NFF", "BLQ", "OUT", "NP"};
const std::vector<const char*> kIndicativoSafra{"01", "02", "03", "04", "05", "06"};

// The favoured account: the bank's name, the bank, branch and account with their digits.
Controles conta(const char* painel = "") {
    return Controles{de(Tipo::Exibe, "BANCO_CREDITO", painel)} +
           textos({"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
                   "DIGITO_AGENCIA_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"},
                  painel);
}
// The favoured party of a tab's header.
Controles favorecido(const char* painel, const char* nomeTipo = "", const char* nomeRazao = "", const char* nomeCnpj = "") {
    return {de(Tipo::Texto, "RAZAO_SOCIAL_FAVORECIDO", painel, nomeRazao), escolha("TIPO_PESSOA_FAVORECIDO", {"F", "J"}, nomeTipo, painel),
            de(Tipo::Texto, "CNPJ_CPF_FAVORECIDO", painel, nomeCnpj)};
}
// A slip: the bank that issued it, its bar-code type, the page's own choices and the slip fields.
Controles boleto(const Controles& proprios = {}) {
    return textos({"CODIGO_BANCO_FORNECEDOR", "ID_TIPO_CODBAR"}) + proprios + Controles{de(Tipo::Grade, "")};
}
// A bill or tax paid by its bar code or typed line.
Controles contas(const Controles& proprios = {}) {
    return Controles{de(Tipo::Data, "DATA_VENCIMENTO_BOLETO"), de(Tipo::Data, "DATA_PAGAMENTO_BOLETO"), de(Tipo::Valor, "VALOR")} +
           textos({"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                   "LINHA_DIGITAVEL_BLOCO4"}) +
           proprios;
}
const Controles kFgtsContas = Controles{de(Tipo::Marca, "PAGAMENTO_FGTS")} +
                              textos({"ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL"});
// A vehicle tax.
Controles ipva(const Controles& proprios) {
    return Controles{escolha("TIPO_CONTRIBUINTE", kContribuinte)} +
           textos({"CODIGO_RECEITA_TRIBUTO", "ID_CONTRIBUINTE", "EXERCICIO", "RENAVAM", "UNIDADE_FEDERATIVA", "CODIGO_MUNICIPIO",
                   "PLACA", "NOME_CONTRIBUINTE"}) +
           proprios;
}
// The tax page of Itaú and of Bradesco CNAB 240.
Controles tributoItau(const std::vector<const char*>& contribuinte) {
    return Controles{escolha("TIPO_CONTRIBUINTE", contribuinte)} +
           tributos({"CODIGO_RECEITA_TRIBUTO", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE", "NUMERO_REFERENCIA_TRIBUTO", "ID_FGTS",
                     "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL", "EXERCICIO", "NUMERO_PARCELA_NOTIFICACAO",
                     "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_OUTRAS_ENTIDADES", "INSCRICAO_ESTADUAL", "CODIGO_DIVIDA_ATIVA",
                     "VALOR_HONORARIO", "DESCRICAO_PARAMETRO_PAG_INSS", "CODIGO_PARAMETRO_PAG_INSS"}) +
           Controles{escolha("FINALIDADE_DOC", {"22", "90", "98"}, "", "#TipoServico")};
}
Controles pix(const std::vector<const char*>& finalidades) {
    return {escolha("TIPO_CONTA", {"01", "02", "03"}), escolha("TIPO_CHAVE", {"01", "02", "03", "04"}), de(Tipo::Memo, "CHAVE_PIX"),
            de(Tipo::Memo, "PIX_QRCODE"), escolha("FINALIDADE_DOC", finalidades)};
}
// The credit pages of the banks whose lists come from the database.
const Controles kCreditoListas = conta() + Controles{escolha("CODIGO_COMPENSACAO", {"700", "018"}),
                                                     lista("FINALIDADE_DOC", Lista::FinalidadeDoc),
                                                     lista("COMP_TIPO_SERVICO", Lista::CompTipoServico),
                                                     lista("FINALIDADE_TED", Lista::FinalidadeTed),
                                                     escolha("INDICATIVO_FORMA_PAGAMENTO", {"01", "02", "03"})};
const Controles kTributoListas = Controles{de(Tipo::Exibe, "DESCRICAO_PARAMETRO_PAG_INSS")} +
                                 textos({"CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO"}) +
                                 Controles{escolha("TIPO_CONTRIBUINTE", kContribuinteCpf)} +
                                 textos({"ID_CONTRIBUINTE", "NOME_CONTRIBUINTE", "ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL",
                                         "DIGITO_LACRE_CONECT_SOCIAL", "EXERCICIO"}) +
                                 Controles{de(Tipo::Valor, "VALOR_OUTRAS_ENTIDADES"), lista("FINALIDADE_DOC", Lista::FinalidadeDoc)} +
                                 textos({"CODIGO_PARAMETRO_PAG_INSS"});
const Controles kBoletoListas = boleto({lista("FINALIDADE_DOC", Lista::FinalidadeDoc)});

// Headers: the payment form and amount, or a list of the bank's own, and the favoured party.
Controles formas(const char* seletor, const char* valor = "") {
    return {{.tipo = Tipo::Formas, .coluna = "DESCRICAO_MODALIDADE", .nome = seletor}, de(Tipo::Valor, "VALOR", "", valor)};
}
Controles listaModalidade(const char* seletor, const char* painelFavorecido, const char* nomeRazao) {
    return Controles{de(Tipo::Valor, "VALOR"), lista("MODALIDADE_PAGAMENTO", Lista::Modalidade, seletor)} +
           favorecido(painelFavorecido, "", nomeRazao);
}

// The account panels of a current-account page, named by the bank.
std::vector<std::pair<const char*, const char*>> dados(const char* painel) { return {{"#Dados", painel}}; }
}  // namespace

const std::vector<AbaBanco>& Abas() {
    using N = std::vector<std::pair<const char*, const char*>>;
    static const std::vector<AbaBanco> abas{
    {"TabBradesco", "Bradesco", 237, Leiaute::OutroQueCnab240, "DBComboBox1", "PageControl2",
     {{"Crédito Conta Corrente", "01"}, {"Cheque OP - Ordem Pagamento", "02"}, {"DOC - Documento Ordem de Crédito", "03"}, {"Crédito Conta Corrente Real Time", "05"}, {"TED CIP", "07"}, {"TED STR", "08"}, {"Título de Terceiro (Boleto Bancário)", "31"}, {"Rastreamento de Titulo (DDA)", "30"}},
     favorecido("", "", "DBEdit32") + formas("DBComboBox1", "DBEdit1"),
     {
        {"TabSheet_cc", "Crédito em Conta Corrente", "", "", "", "", "SpeedButton2",
         conta() + Controles{escolha("TIPO_CONTA", {"1", "2"}), escolha("TIPO_DOCUMENTO", {"01", "02", "03", "04", "05"}),
                             de(Tipo::Hora, "HORA_CONSULTA_SALDO")},
         N{{"CODIGO_BANCO_FORNECEDOR", "DBEdit19"}}},
        {"TabSheet_doc", "DOC - Documento de Ordem de Crédito", "", "", "", "", "SpeedButton3",
         textos({"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                 "DIGITO_CONTA_FORNECEDOR"}) +
             Controles{escolha("FINALIDADE_DOC", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "99"}),
                       {.tipo = Tipo::Escolha, .coluna = "FINALIDADE_DOC", .valores = {"1", "12"},
                        .nome = "AdrockRadioGroup4", .doTitulo = true},
                       de(Tipo::Hora, "HORA_CONSULTA_SALDO"), escolha("CAMPO_LIVRE", {"C", "D"}),
                       escolha("TIPO_CONTA", {"01", "02", "03", "11", "12", "13"})},
         N{{"CODIGO_BANCO_FORNECEDOR", "DBEdit26"}, {"FINALIDADE_DOC", "AdrockRadioGroup3"}, {"HORA_CONSULTA_SALDO", "AdrockDBDateTimeEdit4"},
           {"CAMPO_LIVRE", "AdrockRadioGroup2"}, {"TIPO_CONTA", "AdrockDBRadioGroup1"}}},
        {"TabSheet_terceiro", "Título de Terceiro", "ed_Codigo_Barra", "rg_Linha_Barra", "lb_Linha_Barra", "", "", boleto(),
         N{{"CODIGO_BANCO_FORNECEDOR", "edBanco"}, {"ID_TIPO_CODBAR", "dbtTipoCodBar"}}, {}, {"B_Banco_Pagfor", "lbbanco", "SpeedButton5"}},
        {"TabSheet_ChequeOp", "Cheque OP", "", "", "", "", "",
         textos({"INSTRUCAO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR"}) + Controles{de(Tipo::Hora, "HORA_CONSULTA_SALDO")}},
        {"TabDDA", "Rastreamento de Títulos (DDA)", "", "", "", "", "SpeedButton4",
         conta() + Controles{escolha("TIPO_CONTA", {"1", "2"}), escolha("TIPO_DOCUMENTO", {"01", "02", "03", "04", "05"}),
                             de(Tipo::Texto, "CODIGO_RASTREAMENTO")} +
             textos({"MOEDA", "CAMPO_LIVRE", "DIGITO_CODIGO_BARRA", "RECONHECIMENTO_DIVIDA", "CODIGO_MOTIVO_ALEGACAO"}, "Panel14"),
         N{{"CODIGO_BANCO_FORNECEDOR", "DBEdit115"}, {"TIPO_CONTA", "cxDBRadioGroup10"}, {"TIPO_DOCUMENTO", "cxDBRadioGroup18"}}}}},
    {"TabHSBC", "HSBC", 399, Leiaute::Qualquer, "DBComboBox2", "PageControl3",
     {{"Crédito Conta Corrente", "01"}, {"Crédito Administrativo", "02"}, {"DOC - Documento de Crédito", "03"}, {"Crédito em Conta Poupança", "05"}, {"Emissão de Cheque Salário", "07"}, {"Arrecadação de Tributos Federais", "34"}, {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30"}, {"Liquidação de Títulos em Carteira em outros Bancos", "31"}, {" ", ""}},
     formas("DBComboBox2", "DBEdit3") + favorecido("", "", "DBEdit4", "DBEdit5"),
     {
        {"TabSheet1", "Crédito em Conta Corrente", "", "", "", "", "SpeedButton8",
         Controles{de(Tipo::Exibe, "DESCRICAO_PARAMETRO_PAG_INSS"),
                   escolha("FINALIDADE_DOC", {"10", "20", "22", "34", "36", "40", "60", "61", "62", "70", "90", "91", "92", "95", "30", "31", "32", "33", "39"}, "AdrockDBRadioGroup12"),
                   escolha("CODIGO_COMPENSACAO", {"700", "018"}), escolha("TIPO_CONTA", {"1", "2"})} +
             conta() + textos({"CODIGO_PARAMETRO_PAG_INSS"}),
         N{{"CODIGO_BANCO_FORNECEDOR", "DBEdit6"}, {"CODIGO_AGENCIA_FORNECEDOR", "DBEdit7"}, {"CONTA_CORRENTE_FORNECEDOR", "DBEdit8"},
           {"DIGITO_AGENCIA_FORNECEDOR", "DBEdit9"}, {"DIGITO_CONTA_FORNECEDOR", "DBEdit10"}, {"CODIGO_PARAMETRO_PAG_INSS", "DBEdit11"},
           {"DESCRICAO_PARAMETRO_PAG_INSS", "DBText4"}, {"TIPO_CONTA", "AdrockDBRadioGroup6"}}},
        {"TabSheet2", "Liquidação de Títulos em Carteira de Cobrança no HSBC", "edtCodBarHSBC", "rgTipoLayoutHSBC", "Label20", "", "",
         boleto(), N{{"CODIGO_BANCO_FORNECEDOR", "DBEdit13"}, {"ID_TIPO_CODBAR", "dbtTipoCodBarHSBC"}}, {},
         {"SpeedButton10", "Label21", "SpeedButton11"}}}},
    {"TabBrasil", "Banco do Brasil", 1, Leiaute::Qualquer, "dbFormaLancamento", "PageControl_TabBrasil",
     {{"Crédito em Conta Corrente", "01"}, {"Crédito Administrativo", "02"}, {"DOC/TED - Documento de Crédito", "03"}, {"Cartão Salário", "04"}, {"Crédito em Conta Poupança", "05"}, {"OP à disposição", "10"}, {"Liquidação de Títulos do próprio Banco", "30"}, {"Pagamento de Títulos de outros Bancos", "31"}, {"Pagamento de Contas e Tributos com Código de Barras", "11"}, {"Tributo - DARF Normal", "16"}, {"Tributo - GPS", "17"}, {"Tributo - DARF Simples", "18"}, {"Tributo - DARJ", "21"}, {"Tributo - GARE-SP ICMS", "22"}, {"Tributo - GARE-SP DR", "23"}, {"Tributo - GARE-SP ITCMD", "24"}},
     favorecido("pnlFavorecidoBB", "rgTipoPessoaBB") + formas("dbFormaLancamento"),
     {
        {"TabCreditoCCBB", "Crédito em Conta Corrente", "", "", "", "", "psqBancoBB1",
         conta("#Dados") + Controles{escolha("CODIGO_COMPENSACAO", {"700", "018"}),
                                     escolha("FINALIDADE_DOC", {"20", "30", "50", "60", "70", "75", "80", "90", "98", "22"},
                                             "rgTipoServicoBB", "pnlTipoServPagBB")},
         N{{"CODIGO_BANCO_FORNECEDOR", "dbeCodBancoForn"}, {"CODIGO_AGENCIA_FORNECEDOR", "dbAgFornBB"},
           {"DIGITO_AGENCIA_FORNECEDOR", "dbDigAgFornBB"}, {"CONTA_CORRENTE_FORNECEDOR", "dbCcFornBB"},
           {"DIGITO_CONTA_FORNECEDOR", "dbDigCcFornBB"}},
         dados("pnlDadosFavorecidoBB")},
        {"TabDupBancariaBB", "Liquidação de Títulos em Carteira de Cobrança", "edtCodBarBB", "rgTipoLayoutBB", "lblCodBarBB", "", "",
         boleto({escolha("FINALIDADE_DOC", kServicoTributo, "rgTipoServicoDupBB"), de(Tipo::Marca, "PAGAMENTO_FGTS", "", "ckPagFGTSBB")}),
         N{{"CODIGO_BANCO_FORNECEDOR", "dbtCodBancoFornBB"}, {"ID_TIPO_CODBAR", "dbtTipoCodBarBB"}}, {},
         {"psqBancoBB", "lblBancoForn", "cadBanco"}},
        {"TabTributoBB", "Tributo", "", "", "", "", "",
         Controles{escolha("TIPO_CONTRIBUINTE", kContribuinte)} +
             tributos({"CODIGO_RECEITA_TRIBUTO", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE", "NUMERO_REFERENCIA_TRIBUTO", "ID_FGTS",
                       "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL", "EXERCICIO", "NUMERO_PARCELA_NOTIFICACAO",
                       "VALOR_RECEITA_BRUTA_ACUMULADA", "INSCRICAO_ESTADUAL", "CODIGO_DIVIDA_ATIVA"}) +
             Controles{escolha("FINALIDADE_DOC", kServicoTributo, "", "#TipoServico")} + tributos({"VALOR_OUTRAS_ENTIDADES"}),
         {}, {{"#FGTS", "pnlFGTSBB"}}}}},
    {"TabReal", "Banco Real", 356, Leiaute::Qualquer, "dbFormaLancamentoReal", "PageControl_TabReal",
     {{"Crédito em Conta Corrente", "01"}, {"Cheque Pagamento / Administrativo", "02"}, {"DOC / TED", "03"}, {"Recibo (OP à Disposição)", "10"}, {"Pagamento de Contas e Tributos com Código de Barras", "11"}, {"Tributo - DARF Normal", "16"}, {"Tributo - GPS (Guia da Previdência Social)", "17"}, {"Tributo - DARF Simples", "18"}, {"Pagamento com Autenticação", "20"}, {"Tributo - GARE SP ICMS", "22"}, {"Tributo - GARE SP DR", "23"}, {"Tributo - GARE SP ITCMD", "24"}, {"Tributo - IPVA SP", "25"}, {"Tributo - Licenciamento SP", "26"}, {"Tributo - DPVAT SP", "27"}, {"Liquidação de Títulos do Próprio Banco", "30"}, {"Pagamento de Títulos de Outros Bancos", "31"}, {"TED - Outra Titularidade", "41"}, {"TED - Mesma Titularidade", "43"}},
     favorecido("pnlFavorecidoReal", "rgTipoPessoaReal") + formas("dbFormaLancamentoReal"),
     {
        {"TabCreditoCCReal", "Crédito em Conta Corrente", "", "", "", "", "psqBancoReal1",
         conta("#Dados") + Controles{escolha("CODIGO_COMPENSACAO", {"700", "018"}, "rgCamaraCompensacaoReal"),
                                     escolha("FINALIDADE_DOC", {"03", "10", "14", "20", "22", "29", "30", "50", "60", "70", "75", "80", "90", "98"},
                                             "rgTipoServicoReal")},
         N{{"CODIGO_BANCO_FORNECEDOR", "dbeCodBancoFornReal"}}, dados("pnlDadosFavorecidoReal")},
        {"TabDupBancariaReal", "Liquidação de Títulos em Carteira de Cobrança", "edtCodBarReal", "rgTipoLayoutReal", "lblCodBarReal", "", "",
         boleto({escolha("FINALIDADE_DOC", kServicoTributo, "rgTipoServicoDupReal"), de(Tipo::Marca, "PAGAMENTO_FGTS", "", "ckPagFGTSReal")}),
         N{{"CODIGO_BANCO_FORNECEDOR", "dbtCodBancoFornReal"}, {"ID_TIPO_CODBAR", "dbtTipoCodBarReal"}}, {},
         {"psqBancoReal", "lblBancoFornReal", "SpeedButton15"}},
        {"TabTributoReal", "Tributo ", "", "", "", "", "",
         Controles{escolha("TIPO_CONTRIBUINTE", kContribuinte)} +
             tributos({"CODIGO_RECEITA_TRIBUTO", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE", "NUMERO_REFERENCIA_TRIBUTO",
                       "VALOR_RECEITA_BRUTA_ACUMULADA", "INSCRICAO_ESTADUAL"}) +
             Controles{escolha("FINALIDADE_DOC", kServicoTributo, "", "#TipoServico")} +
             tributos({"CODIGO_DIVIDA_ATIVA", "NUMERO_PARCELA_NOTIFICACAO", "EXERCICIO", "ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL",
                       "DIGITO_LACRE_CONECT_SOCIAL", "VALOR_OUTRAS_ENTIDADES"}),
         {}, {{"#FGTS", "pnlFGTSReal"}}},
        {"TabIpvaReal", "Ipva", "", "", "", "", "",
         ipva({escolha("NUMERO_PARCELA_NOTIFICACAO", {"1", "2", "3", "4", "5", "6", "7", "8"}, "", "pnlParcelaIpvaReal")})}}},
    {"TabUnibanco", "Unibanco", 409, Leiaute::Qualquer, "dbFormaLancamentoUnb", "PageControl_TabUnibanco",
     {{"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01"}, {"Crédito em Conta Corrente do Unibanco", "02"}, {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03"}, {"Ordem Pagamento/Cheque Administrativo", "04"}, {"Liquidação de Títulos do Próprio Banco", "30"}, {"Pagamento de Títulos de Outros Bancos", "31"}, {"Tributo - DARF Simples", "05"}, {"Tributo - DARF Normal", "06"}, {"Tributo - GPS (Guia da Previdência Social)", "07"}},
     formas("dbFormaLancamentoUnb") + favorecido("pnlFavorecidoUnb"),
     {
        {"TabCreditoCCUnb", "Crédito em Conta Corrente", "", "", "", "", "psqBancoUnb1",
         conta("#Dados") + Controles{escolha("CODIGO_COMPENSACAO", {"5", "7", "8"}, "rgCamaraCompensacaoUnb"),
                                     escolha("FINALIDADE_DOC", {"1", "2", "3", "4", "7", "8"}, "rgTipoServicoUnb")},
         N{{"CODIGO_BANCO_FORNECEDOR", "dbeCodBancoFornUnb"}}, dados("pnlDadosFavorecidoUnb")},
        {"TabDupBancariaUnb", "Liquidação de Títulos em Carteira de Cobrança", "edtCodBarUnb", "rgTipoLayoutUnb", "lblCodBarUnb", "", "",
         boleto(), N{{"CODIGO_BANCO_FORNECEDOR", "dbtCodBancoFornUnb"}, {"ID_TIPO_CODBAR", "dbtTipoCodBarUnb"}}, {},
         {"psqBancoUnb", "lblBancoFornUnb", "SpeedButton17"}},
        {"TabTributoUnb", "Tributo ", "", "", "", "", "",
         tributos({"CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE"}) +
             Controles{escolha("TIPO_CONTRIBUINTE", kContribuinteCpf)} +
             tributos({"VALOR_RECEITA_BRUTA_ACUMULADA", "INSCRICAO_ESTADUAL", "CODIGO_DIVIDA_ATIVA", "NUMERO_PARCELA_NOTIFICACAO",
                       "EXERCICIO", "TIPO_DOCUMENTO", "VALOR_OUTRAS_ENTIDADES", "ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL",
                       "DIGITO_LACRE_CONECT_SOCIAL"}) +
             Controles{escolha("FINALIDADE_DOC", kServicoTributo, "", "#TipoServico")},
         N{{"NUMERO_REFERENCIA_TRIBUTO", "dbeReferenciaTributoUnb"}, {"CODIGO_RECEITA_TRIBUTO", "dbeCodReceitaUnb"},
           {"TIPO_DOCUMENTO", "dbeTipoDocUnb"}},
         {{"#TipoDocumento", "pnlTipoDocumentoTribUnb"}}}}},
    {"TabCitibank", "CitiBank", 745, Leiaute::Qualquer, "dbFormaLancamentoCtb", "PageControl_TabCitibank",
     {{"DOC COMPE", "071"}, {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072"}, {"Cheque administrativo", "073"}, {"Pagamento de título bancário (Ficha de Compensação)", "081"}, {"TED (novo)", "083"}},
     formas("dbFormaLancamentoCtb") + favorecido("pnlFavorecidoCtb"),
     {
        {"TabCreditoCCCtb", "Crédito em Conta Corrente", "", "", "", "", "psqBancoCtb1",
         conta("#Dados") + textos({"CODIGO_FILIAL"}, "pnlFilialCCCtb"),
         N{{"CODIGO_BANCO_FORNECEDOR", "dbeCodBancoFornCtb"}, {"CODIGO_FILIAL", "dbeFilialCitiBank"}}, dados("pnlDadosFavorecidoCtb")},
        {"TabDupBancariaCtb", "Liquidação de Títulos em Carteira de Cobrança", "edtCodBarCtb", "rgTipoLayoutCtb", "lblCodBarCtb", "", "",
         boleto(), N{{"CODIGO_BANCO_FORNECEDOR", "dbtCodBancoFornCtb"}, {"ID_TIPO_CODBAR", "dbtTipoCodBarCtb"}}, {},
         {"psqBancoCtb", "lblBancoFornCtb", "SpeedButton19"}}}},
    {"TabItau", "Itaú", 341, Leiaute::Qualquer, "dbFormaLancamentoItau", "PageControl_TabItau",
     {{"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01"}, {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02"}, {"DOC \"C\"", "03"}, {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05"}, {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06"}, {"DOC \"D\"", "07"}, {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10"}, {"PAGAMENTO DE CONCESSIONÁRIAS", "13"}, {"DARF NORMAL", "16"}, {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17"}, {"DARF SIMPLES", "18"}, {"IPTU", "19"}, {"GARE - SP ICMS", "22"}, {"IPVA", "25"}, {"DPVAT", "27"}, {"GR-PR - COM CÓDIGO DE BARRAS", "28"}, {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30"}, {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31"}, {"TED - OUTRO TITULAR", "41"}, {"TED - MESMO TITULAR", "43"}, {"CARTÃO SALÁRIO", "60"}, {"PIX TRANSFERÊNCIA", "45"}, {"PIX QR-CODE", "47"}},
     formas("dbFormaLancamentoItau") + favorecido("pnlFavorecidoItau") +
         Controles{de(Tipo::Texto, "RAZAO_SOCIAL_PAGADOR", "pnlPagadorItau"), escolha("TIPO_PESSOA_PAGADOR", {"F", "J"}, "", "pnlPagadorItau"),
                   de(Tipo::Texto, "CNPJ_CPF_PAGADOR", "pnlPagadorItau"), de(Tipo::Texto, "RAZAO_SOCIAL_SACADOR", "pnlPagadorItau"),
                   escolha("TIPO_PESSOA_SACADOR", {"F", "J"}, "", "pnlPagadorItau"), de(Tipo::Texto, "CNPJ_CPF_SACADOR", "pnlPagadorItau")},
     {
        {"TabCreditoCCItau", "Crédito em Conta Corrente", "", "", "", "", "psqBancoItau1",
         conta("#Dados") + Controles{escolha("FINALIDADE_DOC", kFinalidadeItau, "rgTipoServicoItau")},
         N{{"CODIGO_BANCO_FORNECEDOR", "dbeCodBancoFornItau"}}, dados("pnlDadosFavorecidoItau")},
        {"TabDupBancariaItau", "Liquidação de Títulos em Carteira de Cobrança", "edtCodBarItau", "rgTipoLayoutItau", "lblCodBarItau", "", "",
         boleto({escolha("FINALIDADE_DOC", {"20", "98", "22"})}),
         N{{"CODIGO_BANCO_FORNECEDOR", "dbtCodBancoFornItau"}, {"ID_TIPO_CODBAR", "dbtTipoCodBarItau"}, {"FINALIDADE_DOC", "rgTipoServicoDupItau"}},
         {}, {"psqBancoItau", "lblBancoFornItau", "SpeedButton21"}},
        {"TabTributoItau", "Tributo ", "", "", "", "", "", tributoItau(kContribuinteCpf), N{{"CODIGO_PARAMETRO_PAG_INSS", "dbtCodigoPagamentoItau"}}},
        {"TabIpvaItau", "Ipva", "", "", "", "", "", ipva({escolha("NUMERO_PARCELA_NOTIFICACAO", {"0", "1", "2", "3", "4", "5", "6", "7", "8"})})},
        {"tbPIX", "Pix", "", "", "", "", "", pix(kFinalidadeItau),
         N{{"TIPO_CHAVE", "cxTipoChave"}, {"CHAVE_PIX", "memoChave"}, {"PIX_QRCODE", "memoQRCode"}, {"FINALIDADE_DOC", "cxDBRG_itau_pix"}}}}},
    {"TabSantander", "Santander", 33, Leiaute::Qualquer, "dbFormaLancamentoSantander", "PageControl_TabSantander",
     {{"Crédito em Conta Corrente", "01"}, {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03"}, {"Crédito em Conta Poupança", "05"}, {"Ordem de Pagamento/Recibo", "10"}, {"Pagamento de Contas e Tributos com Código de Barras", "11"}, {"Tributo - DARF Normal", "16"}, {"Tributo - GPS (Guia da Previdência Social)", "17"}, {"Tributo - DARF Simples", "18"}, {"Caixa \"Autenticação\"", "20"}, {"Tributo - GARE SP ICMS", "22"}, {"Tributo - GARE SP DR", "23"}, {"Tributo - GARE SP ITCMD", "24"}, {"Tributo - IPVA SP, RS e MG", "25"}, {"Tributo - LICENCIAMENTO SP, RS e MG", "26"}, {"Tributo - DPVAT SP, RS e MG", "27"}, {"Liquidação de Títulos do Próprio Banco", "30"}, {"Liquidação de Títulos outros Bancos", "31"}, {"Ordem de Crédito por Teleprocessamento - OCT", "35"}},
     favorecido("pnlFavorecidoSantander") + formas("dbFormaLancamentoSantander") +
         Controles{{.tipo = Tipo::Exibe, .coluna = "OBSERVACAO_PAGFOR", .nome = "pnlObservacao_OBSERVACAO_PAGFOR", .doTitulo = true}},
     {
        {"TabCreditoCCSantander", "Crédito em Conta Corrente", "", "", "", "", "psqBancoSantander1",
         conta("#Dados") + Controles{escolha("TIPO_CONTA", {"CC", "PP"}, "", "pnlTipoContaSantander"),
                                     escolha("CODIGO_COMPENSACAO", {"018", "810", "700", "888"}, "", "pnlCamaraCompensacaoSantander"),
                                     escolha("FINALIDADE_DOC", kFinalidadeSantander)},
         N{{"CODIGO_BANCO_FORNECEDOR", "dbeCodBancoFornSantander"}}, dados("pnlDadosFavorecidoSantander")},
        {"TabDupBancariaSantander", "Liquidação de Títulos em Carteira de Cobrança", "edtCodBarSantander", "rgTipoLayoutSantander", "lblCodBarSantander", "", "",
         boleto({escolha("FINALIDADE_DOC", kFinalidadeSantander)}),
         N{{"CODIGO_BANCO_FORNECEDOR", "dbtCodBancoFornSantander"}, {"ID_TIPO_CODBAR", "dbtTipoCodBarSantander"}}, {},
         {"psqBancoSantander", "lblBancoFornSantander", "SpeedButton14"}},
        {"TabTributoSantander", "Tributo ", "", "", "", "", "",
         Controles{escolha("TIPO_CONTRIBUINTE", kContribuinteCpf)} +
             tributos({"CODIGO_RECEITA_TRIBUTO", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE", "NUMERO_REFERENCIA_TRIBUTO", "ID_FGTS",
                       "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL", "EXERCICIO", "NUMERO_PARCELA_NOTIFICACAO",
                       "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_OUTRAS_ENTIDADES", "INSCRICAO_ESTADUAL", "CODIGO_DIVIDA_ATIVA"}) +
             Controles{escolha("FINALIDADE_DOC", kServicoTributo, "", "#TipoServico")}},
        {"TabIpvaSantander", "Ipva", "", "", "", "", "", ipva(textos({"NOVO_RENAVAM"}))},
        {"TabContasTributosComCodigoBarrasSantander", "Contas e Tributos com Código de Barras", "", "", "", "rgTipoLayoutSantanderCtaTriComCodigoBarra", "", contas(),
         N{{"CODIGO_BARRA_BOLETO", "edtCodBarraSantanderCtaTriComCodigoBarra"}, {"LINHA_DIGITAVEL_BLOCO1", "edtLinDig1SantanderCtaTriComCodigoBarra"}, {"LINHA_DIGITAVEL_BLOCO2", "edtLinDig2SantanderCtaTriComCodigoBarra"}, {"LINHA_DIGITAVEL_BLOCO3", "edtLinDig3SantanderCtaTriComCodigoBarra"}, {"LINHA_DIGITAVEL_BLOCO4", "edtLinDig4SantanderCtaTriComCodigoBarra"}, {"DATA_VENCIMENTO_BOLETO", "edtDataVencimentoSantanderCtaTriComCodigoBarra"}, {"VALOR", "edtValorSantanderCtaTriComCodigoBarra"}}}}},
    {"TabBradescoCNAB240", "Bradesco", 237, Leiaute::Cnab240, "DBCBFormaLancamentoBradesco", "PageControl_TabBradescoCNAB240",
     {{"Cadastro de favorecidos \t", "99"}, {"Cartão Salário\t", "04"}, {"Cheque Pagamento / Administrativo\t", "02"}, {"Crédito em Conta Corrente\t", "01"}, {"Crédito em Conta Poupança\t", "05"}, {"Débito em Conta Corrente\t", "50"}, {"Depósito Judicial em Conta Corrente\t", "71"}, {"Depósito Judicial em Poupança\t", "72"}, {"DOC/TED\t", "03"}, {"Extrato de Conta Corrente\t", "40"}, {"Extrato de Conta Investimento\t", "73"}, {"Extrato para Gestão de Caixa\t", "70"}, {"Liquidação de Títulos do Próprio Banco", "30"}, {"OP à Disposição\t", "10"}, {"Pagamento com Autenticação\t", "20"}, {"Pagamento de Contas e Tributos com Código de Barras\t", "11"}, {"Pagamento de Títulos de Outros Bancos", "31"}, {"Pix QR-CODE", "47"}, {"Pix Transferência", "45"}, {"TED - Mesma Titularidade \t", "43"}, {"TED - Outra Titularidade \t", "41"}, {"TED para Transferência de Conta Investimento\t", "44"}, {"Tributo - DARF Normal\t", "16"}, {"Tributo - DARF Simples\t", "18"}, {"Tributo - DARJ\t", "21"}, {"Tributo - DPVAT\t", "27"}, {"Tributo - GARE-SP DR\t", "23"}, {"Tributo - GARE-SP ICMS\t", "22"}, {"Tributo - GARE-SP ITCMD\t", "24"}, {"Tributo - GPS (Guia da Previdência Social)\t", "17"}, {"Tributo - IPTU - Prefeituras\t", "19"}, {"Tributo - IPVA\t", "25"}, {"Tributo - Licenciamento\t", "26"}},
     formas("DBCBFormaLancamentoBradesco") + favorecido("pnlFavorecidoBradesco"),
     {
        {"TabCreditoCCBradesco", "Crédito em Conta Corrente", "", "", "", "", "psqBancoBradesco",
         conta("#Dados") + Controles{escolha("FINALIDADE_DOC", kFinalidadeBradesco, "rgTipoServicoBradesco")},
         N{{"CODIGO_BANCO_FORNECEDOR", "dbeCodBancoFornBradesco"}}, dados("pnlDadosFavorecidoBradesco")},
        {"TabDupBancariaBradesco", "Liquidação de Títulos em Carteira de Cobrança", "edtCodBarBradesco", "rgTipoLayoutBradesco", "Label230", "", "",
         boleto({escolha("FINALIDADE_DOC", {"20", "98", "22"})}),
         N{{"CODIGO_BANCO_FORNECEDOR", "dbtCodBancoFornBradesco"}, {"ID_TIPO_CODBAR", "dbtTipoCodBarBradesco"},
           {"FINALIDADE_DOC", "rgTipoServicoDupBradesco"}},
         {}, {"psqBancoBradesco1", "lblBancoFornBradesco", "SpeedButton25"}},
        {"TabTributoBradesco", "Tributo ", "", "", "", "", "", tributoItau(kContribuinte), N{{"CODIGO_PARAMETRO_PAG_INSS", "dbtCodigoPagamentoBradesco"}}},
        {"TabIpvaBradeco", "Ipva", "", "", "", "", "", ipva({escolha("NUMERO_PARCELA_NOTIFICACAO", {"0", "1", "2", "3", "4", "5", "6", "7", "8"})})},
        {"TabContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras", "", "", "", "rgTipoLayoutBradescoCtaTriComCodigoBarra", "", contas(),
         N{{"CODIGO_BARRA_BOLETO", "edtCodBarraBradescoCtaTriComCodigoBarra"}, {"LINHA_DIGITAVEL_BLOCO1", "edtLinDig1BradescoCtaTriComCodigoBarra"}, {"LINHA_DIGITAVEL_BLOCO2", "edtLinDig2BradescoCtaTriComCodigoBarra"}, {"LINHA_DIGITAVEL_BLOCO3", "edtLinDig3BradescoCtaTriComCodigoBarra"}, {"LINHA_DIGITAVEL_BLOCO4", "edtLinDig4BradescoCtaTriComCodigoBarra"}, {"DATA_VENCIMENTO_BOLETO", "edtDataVencimentoCtaTriComCodigoBarra"}, {"VALOR", "edtValorCtaTriComCodigoBarra"}}},
        {"TabPix", "Pix", "", "", "", "", "", pix(kFinalidadeBradesco),
         N{{"TIPO_CHAVE", "cxDBRG_tipo_chave_pix"}, {"CHAVE_PIX", "DBM_chave_pix"}, {"PIX_QRCODE", "DBM_pix_qrcode"},
           {"FINALIDADE_DOC", "cxDBRG_tipo_do_pagamento"}}}}},
    {"TbSSicoob", "SICOOB", 756, Leiaute::Qualquer, "DBLkC_ModalidadeSicoob", "PageControl_TbSSicoob",
     {},
     Controles{lista("MODALIDADE_PAGAMENTO", Lista::Modalidade, "DBLkC_ModalidadeSicoob"), de(Tipo::Valor, "VALOR")} +
         favorecido("PnlFavorecidoCPF_CNPJSicoob"),
     {
        {"TbSCreditoCCSicoob", "Crédito em Conta Corrente", "", "", "", "", "SpeedButton29", kCreditoListas,
         N{{"CODIGO_BANCO_FORNECEDOR", "DBEdit156"}}},
        {"TbSDupBancariaSicoob", "Liquidação de Títulos em Carteira de Cobrança", "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", "Label296", "", "",
         kBoletoListas, N{{"CODIGO_BANCO_FORNECEDOR", "DBEdtCodBancoFornSicoob"}, {"ID_TIPO_CODBAR", "DBEdTipoCodBarSicoob"}}, {},
         {"SpBBancoFornSicoob", "LblBancoFornSicoob", "SpeedButton31"}},
        {"TbSContasTributosComCodigoBarrasSicoob", "Contas e Tributos com Código de Barras", "", "", "", "RdGTipoLayoutTributosSicoob", "", contas(kFgtsContas),
         N{{"CODIGO_BARRA_BOLETO", "EdtCodBarraSicoobCtaTriComCodigoBarra"}, {"LINHA_DIGITAVEL_BLOCO1", "EdtLinDig1SicoobCtaTriComCodigoBarra"}, {"LINHA_DIGITAVEL_BLOCO2", "EdtLinDig2SicoobCtaTriComCodigoBarra"}, {"LINHA_DIGITAVEL_BLOCO3", "EdtLinDig3SicoobCtaTriComCodigoBarra"}, {"LINHA_DIGITAVEL_BLOCO4", "EdtLinDig4SicoobCtaTriComCodigoBarra"}, {"DATA_VENCIMENTO_BOLETO", "EdtDataVencimentoSicoobCtaTriComCodigoBarra"}, {"VALOR", "edtValorSicoobCtaTriComCodigoBarra"}, {"PAGAMENTO_FGTS", "CkBPgtoFGTSSicoob"}}},
        {"TbSTributoSicoob", "Tributo ", "", "", "", "", "", kTributoListas, N{{"CODIGO_PARAMETRO_PAG_INSS", "Edt_CodigoPagamentoSicoob"}}}}},
    {"tabSofisa", "Sofisa", 637, Leiaute::Qualquer, "cmbSofisaModalidade", "PageControl_tabSofisa",
     {},
     listaModalidade("cmbSofisaModalidade", "pnlSofisaFavorecido", "edtSofisaFavorecido"),
     {
        {"tabSofisaContaCorrente", "Crédito em Conta Corrente", "", "", "", "", "btnSofisaBancoFornecedor", kCreditoListas,
         N{{"CODIGO_BANCO_FORNECEDOR", "edtSofisaBancoFornecedor"}}},
        {"tabSofisaTT", "Liquidação de Títulos em Carteira de Cobrança", "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", "lblSofisaCodBarras", "", "",
         kBoletoListas, N{{"CODIGO_BANCO_FORNECEDOR", "edtSofisaBancoFornecedorTT"}, {"ID_TIPO_CODBAR", "edtSofisaTipoCodBarraTT"}}, {},
         {"btnSofisaBancoTT", "LblBancoFornSofisa", "SpeedButton36"}},
        {"tabSofisaContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras", "", "", "", "RdGTipoLayoutTributosSofisa", "", contas(kFgtsContas),
         N{{"CODIGO_BARRA_BOLETO", "EdtCodBarraSofisaCtaTriComCodigoBarra"}, {"LINHA_DIGITAVEL_BLOCO1", "EdtLinDig1SofisaCtaTriComCodigoBarra"}, {"LINHA_DIGITAVEL_BLOCO2", "EdtLinDig2SofisaCtaTriComCodigoBarra"}, {"LINHA_DIGITAVEL_BLOCO3", "EdtLinDig3SofisaCtaTriComCodigoBarra"}, {"LINHA_DIGITAVEL_BLOCO4", "EdtLinDig4SofisaCtaTriComCodigoBarra"}, {"DATA_VENCIMENTO_BOLETO", "EdtDataVencimentoSofisaCtaTriComCodigoBarra"}, {"VALOR", "edtValorSofisaCtaTriComCodigoBarra"}, {"PAGAMENTO_FGTS", "cxDBCheckBox1"}}},
        {"tabSofisaTributo", "Tributo", "", "", "", "", "", kTributoListas, N{{"CODIGO_PARAMETRO_PAG_INSS", "edtSofisaTributoCodPagamento"}}},
        {"tabSofisaPIX", "PIX", "", "", "", "", "", pix(kFinalidadeBradesco),
         N{{"TIPO_CHAVE", "ckb_Sofisa_tipo_chave_pix"}, {"CHAVE_PIX", "edt_Sofisa_chave_pix"}, {"PIX_QRCODE", "edt_sofisa_pix_qrcode"},
           {"FINALIDADE_DOC", "ckb_sofisa_tipo_do_pagamento"}}}}},
    {"tabBanrisul", "Banrisul", 41, Leiaute::Qualquer, "cmbBanrisulModalidade", "PageControl_tabBanrisul",
     {},
     listaModalidade("cmbBanrisulModalidade", "PnlBanrisulFavorecido", "edtBanrisulFavorecido"),
     {
        {"tabBanrisulContaCorrente", "Crédito em Conta Corrente", "", "", "", "", "btnBanrisulBancoFornecedor",
         Controles{escolha("CODIGO_COMPENSACAO", {"700", "018", "009"}, "rgpBanrisulCamaraCompensacao"),
                   escolha("TIPO_CHAVE", {"01", "02", "03", "04", "05"}, "ckb_Banrisul_tipo_chave_pix"),
                   de(Tipo::Memo, "CHAVE_PIX", "", "edt_Banrisul_chave_pix"), escolha("TIPO_CONTA", {"01", "02", "03"})} +
             conta() +
             Controles{lista("FINALIDADE_DOC", Lista::FinalidadeDoc), lista("COMP_TIPO_SERVICO", Lista::CompTipoServico),
                       lista("FINALIDADE_TED", Lista::FinalidadeTed)},
         N{{"CODIGO_BANCO_FORNECEDOR", "edtBanrisulBancoFornecedor"}}},
        {"tabBanrisulTT", "Liquidação de Títulos em Carteira de Cobrança", "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", "lblBanrisulCodBarras", "", "",
         kBoletoListas, N{{"CODIGO_BANCO_FORNECEDOR", "edtBanrisulBancoFornecedorTT"}, {"ID_TIPO_CODBAR", "edtBanrisulTipoCodBarraTT"}}, {},
         {"btnBanrisulBancoTT", "LblBancoFornBanrisul", "SpeedButton35"}},
        {"tabBanrisulContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras", "", "", "", "RdGTipoLayoutTributosBanrisul", "", contas(kFgtsContas),
         N{{"CODIGO_BARRA_BOLETO", "EdtCodBarraBanrisulCtaTriComCodigoBarra"}, {"LINHA_DIGITAVEL_BLOCO1", "EdtLinDig1BanrisulCtaTriComCodigoBarra"}, {"LINHA_DIGITAVEL_BLOCO2", "edtLinDig2BanrisulCtaTriComCodigoBarra"}, {"LINHA_DIGITAVEL_BLOCO3", "edtLinDig3BanrisulCtaTriComCodigoBarra"}, {"LINHA_DIGITAVEL_BLOCO4", "edtLinDig4BanrisulCtaTriComCodigoBarra"}, {"DATA_VENCIMENTO_BOLETO", "edtDataVencimentoBanrisulCtaTriComCodigoBarra"}, {"VALOR", "edtValorBanrisulCtaTriComCodigoBarra"}, {"PAGAMENTO_FGTS", "cxDBCheckBox2"}}},
        {"tabBanrisulTributo", "Tributo", "", "", "", "", "", kTributoListas, N{{"CODIGO_PARAMETRO_PAG_INSS", "edtBanrisulTributoCodPagamento"}}}}},
    {"tabSafra", "Safra", 422, Leiaute::Qualquer, "cmbSafraModalidade", "PageControl_tabSafra",
     {},
     listaModalidade("cmbSafraModalidade", "PnlSafraFavorecido", "edtSafraFavorecido"),
     {
        {"tabSafraContaCorrente", "Crédito em Conta Corrente", "", "", "", "", "btnSafraBancoFornecedor",
         Controles{escolha("CODIGO_COMPENSACAO", {"01", "02", "03"}, "rgpSafraCamaraCompensacao", "pnlSafraCamaraCompensacao")} + conta() +
             Controles{escolha("INDICATIVO_FORMA_PAGAMENTO", kIndicativoSafra, "rgSafraCodigoOcorrencia"),
                       escolha("TIPO_DOCUMENTO", kTipoDocumentoSafra, "rgSafraTipoDocumento")},
         N{{"CODIGO_BANCO_FORNECEDOR", "edtSafraBancoFornecedor"}}},
        {"tabSafraTitulo", "Liquidação de Títulos em Carteira de Cobrança", "edtSafraCodBarraTT", "rgpSafraTipoLayout", "lblSafraCodBarras", "", "",
         boleto({escolha("TIPO_DOCUMENTO", kTipoDocumentoSafra, "rgSafraTipoDocumentoTT"),
                 escolha("INDICATIVO_FORMA_PAGAMENTO", kIndicativoSafra, "rgSafraCodigoOcorrenciaTT")}),
         N{{"CODIGO_BANCO_FORNECEDOR", "edtSafraBancoFornecedorTT"}, {"ID_TIPO_CODBAR", "edtSafraTipoCodBarraTT"}}, {},
         {"btnSafraBancoTT", "LblBancoFornSafra", "btnCadastraBancoSafra"}}}}
    };
    return abas;
}

const Pagina* PaginaDe(const QString& nome) {
    for (const AbaBanco& a : Abas())
        for (const Pagina& p : a.internas)
            if (nome == QLatin1String(p.nome)) return &p;
    return nullptr;
}

}  // namespace payables::modalidade

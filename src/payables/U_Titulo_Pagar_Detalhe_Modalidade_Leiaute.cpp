#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Leiaute.h"

#include <QStringList>

#include <deque>

namespace payables::modalidade {

const char* TipoPainel(Painel p) {
    switch (p) {
    case Painel::Periodo: return "#Periodo";
    case Painel::Receita: return "#Receita";
    case Painel::OutrasEntidades: return "#OutrasEntidades";
    case Painel::Parcela: return "#Parcela";
    case Painel::InscricaoEstadual: return "#InscricaoEstadual";
    case Painel::DividaAtiva: return "#DividaAtiva";
    case Painel::FGTS: return "#FGTS";
    case Painel::Honorario: return "#Honorario";
    case Painel::CodigoPagamento: return "#CodigoPagamento";
    case Painel::Referencia: return "#Referencia";
    case Painel::TipoServico: return "#TipoServico";
    case Painel::TipoDocumento: return "#TipoDocumento";
    }
    return "";
}

bool TemCodigo(const char* codigos, const QString& codigo) {
    const QString alvo = codigo.isEmpty() ? QStringLiteral("-") : codigo;
    for (const QString& c : QString::fromLatin1(codigos).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (c == alvo) return true;
    return false;
}

const LinhaLeiaute* LinhaDe(const LeiauteBanco& b, const QString& codigo) {
    for (const LinhaLeiaute& l : b.linhas)
        if (TemCodigo(l.codigos, codigo)) return &l;
    return nullptr;
}

namespace {
using P = Painel;
using R = Regra;

// The account entries of a current-account page, enabled unless the form pays no account.
std::vector<Habilitacao> contaHabilitada(const char* pagina, const char* codigos) {
    std::vector<Habilitacao> h;
    static std::deque<QByteArray> nomes;  // the names live as long as the tables
    for (const char* c : {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"}) {
        nomes.push_back(QByteArray(pagina) + '_' + c);
        h.push_back({nomes.back().constData(), -1, R::HabilitaSeNao, codigos});
    }
    return h;
}
std::vector<Habilitacao> operator+(std::vector<Habilitacao> a, const std::vector<Habilitacao>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// The entries of a service-type group by position.
std::vector<Habilitacao> porItem(const char* grupo, std::initializer_list<const char*> codigos) {
    std::vector<Habilitacao> h;
    int i = 0;
    for (const char* c : codigos) h.push_back({grupo, i++, R::HabilitaSe, c});
    return h;
}

// Itaú and Bradesco CNAB 240 lay their tax page out alike.
std::vector<LinhaLeiaute> tributosItau(const char* pagina) {
    return {{"16", pagina, 1, 0, {P::Periodo, P::OutrasEntidades, P::CodigoPagamento, P::Referencia, P::TipoServico}, "Exercício (DDMMAAAA)"},
            {"17", pagina, 1, 0, {P::Periodo, P::OutrasEntidades, P::TipoServico}, "Exercício (MMAAAA)"},
            {"18", pagina, 1, 0, {P::Periodo, P::Receita, P::OutrasEntidades, P::TipoServico}, "Exercício (DDMMAAAA)"},
            {"22", pagina, 1, 0, {P::Periodo, P::Parcela, P::InscricaoEstadual, P::DividaAtiva, P::Honorario, P::TipoServico},
             "Exercício (MMAAAA)"}};
}
const std::vector<Painel> kPaineisItau{P::Periodo, P::Parcela, P::InscricaoEstadual, P::DividaAtiva, P::Honorario, P::Receita,
                                       P::OutrasEntidades, P::CodigoPagamento, P::Referencia, P::TipoServico, P::FGTS};
std::vector<LinhaLeiaute> operator+(std::vector<LinhaLeiaute> a, const std::vector<LinhaLeiaute>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
}  // namespace

const std::vector<LeiauteBanco>& LeiautesBanco() {
    static const std::vector<LeiauteBanco> bancos{
        {1, Leiaute::Qualquer, "TabBrasil", "PageControl_TabBrasil", {"TabCreditoCCBB", "TabDupBancariaBB", "TabTributoBB"},
         "pnlFavorecidoBB", "pnlDadosFavorecidoBB", "TabTributoBB",
         {P::Periodo, P::Receita, P::OutrasEntidades, P::InscricaoEstadual, P::Parcela, P::DividaAtiva, P::FGTS}, "rgTipoLayoutBB",
         {{"01 02 03 04 05 10", "TabCreditoCCBB", 1, 1},
          {"30 31", "TabDupBancariaBB", 1, 1, {}, nullptr, GradeBoleto},
          {"11", "TabDupBancariaBB", 1, 0, {}, nullptr, Fgts | GradeBoleto},
          {"16", "TabTributoBB", 0, 0, {P::Periodo, P::OutrasEntidades}, "Exercício (DDMMAAAA)"},
          {"17", "TabTributoBB", 0, 0, {P::Periodo, P::OutrasEntidades}, "Exercício (MMAAAA)"},
          {"18", "TabTributoBB", 0, 0, {P::Periodo, P::Receita, P::OutrasEntidades}, "Exercício (MMAAAA)"},
          {"21", "TabTributoBB", 0, 0, {P::Periodo, P::InscricaoEstadual}, "Exercício (MMAAAA) / N° Parcela"},
          {"22 23 24", "TabTributoBB", 0, 0, {P::Periodo, P::Parcela, P::OutrasEntidades, P::InscricaoEstadual, P::DividaAtiva},
           "Exercício (MMAAAA)"}},
         std::vector<Habilitacao>{{"dbeCodBancoForn", -1, R::HabilitaSeNao, "10"},
                                  {"dbAgFornBB", -1, R::HabilitaSeNao, "02 10"},
                                  {"dbDigAgFornBB", -1, R::HabilitaSeNao, "02 10"},
                                  {"dbCcFornBB", -1, R::HabilitaSeNao, "02 10"},
                                  {"dbDigCcFornBB", -1, R::HabilitaSeNao, "02 10"},
                                  {"rgTipoServicoBB", 0, R::HabilitaSeNao, "05"},
                                  {"rgTipoServicoDupBB", -1, R::HabilitaSeNao, "30 31"},
                                  {"pnlTipoServPagBB", -1, R::MostraSeNao, "04"},
                                  {"ckPagFGTSBB", -1, R::MostraSe, "11"}}},
        {356, Leiaute::Qualquer, "TabReal", "PageControl_TabReal", {"TabCreditoCCReal", "TabDupBancariaReal", "TabTributoReal", "TabIpvaReal"},
         "pnlFavorecidoReal", "pnlDadosFavorecidoReal", "TabTributoReal",
         {P::Periodo, P::OutrasEntidades, P::TipoServico, P::Receita, P::Parcela, P::InscricaoEstadual, P::DividaAtiva, P::FGTS},
         "rgTipoLayoutReal",
         {{"01 02 03 10 20 41 43", "TabCreditoCCReal", 1, 1},
          {"30 31", "TabDupBancariaReal", 1, 1, {}, nullptr, GradeBoleto},
          {"11", "TabDupBancariaReal", 1, 0, {}, nullptr, Fgts | GradeBoleto},
          {"16", "TabTributoReal", 0, 0, {P::Periodo, P::OutrasEntidades, P::TipoServico}, "Exercício (\"DDMMAAAA\")", ReferenciaLiga},
          {"17", "TabTributoReal", 0, 0, {P::Periodo, P::OutrasEntidades, P::TipoServico}, "Exercício (\"MMAAAA\")", ReferenciaDesliga},
          {"18", "TabTributoReal", 0, 0, {P::Periodo, P::Receita, P::OutrasEntidades, P::TipoServico}, "Exercício (\"DDMMAAAA\")"},
          {"19", "TabTributoReal", 0, 0, {P::TipoServico}},
          {"22 23 24", "TabTributoReal", 0, 0, {P::Periodo, P::Parcela, P::InscricaoEstadual, P::DividaAtiva, P::TipoServico},
           "Exercício (\"MMAAAA\")"},
          {"25 26 27", "TabIpvaReal", 0, 0}},
         std::vector<Habilitacao>{{"pnlParcelaIpvaReal", -1, R::MostraSeNao, "27"},
                                  {"dbeCodBancoFornReal", -1, R::HabilitaSeNao, "01"},
                                  {"psqBancoReal1", -1, R::HabilitaSeNao, "01"},
                                  {"TabCreditoCCReal_CONTA_CORRENTE_FORNECEDOR", -1, R::HabilitaSeNao, "02 10"},
                                  {"TabCreditoCCReal_DIGITO_CONTA_FORNECEDOR", -1, R::HabilitaSeNao, "02 10"},
                                  {"rgTipoServicoDupReal", -1, R::HabilitaSeNao, "30 31"},
                                  {"ckPagFGTSReal", -1, R::MostraSe, "11"}}},
        {409, Leiaute::Qualquer, "TabUnibanco", "PageControl_TabUnibanco", {"TabCreditoCCUnb", "TabDupBancariaUnb", "TabTributoUnb"},
         "pnlFavorecidoUnb", "pnlDadosFavorecidoUnb", "TabTributoUnb",
         {P::Periodo, P::Receita, P::OutrasEntidades, P::TipoServico, P::TipoDocumento, P::FGTS, P::Parcela, P::InscricaoEstadual,
          P::DividaAtiva},
         "rgTipoLayoutUnb",
         {{"01 02 03 04", "TabCreditoCCUnb", 1, 1},
          {"30 31", "TabDupBancariaUnb", 1, 1, {}, nullptr, GradeBoleto},
          {"05", "TabTributoUnb", 1, 0, {P::Periodo, P::Receita, P::OutrasEntidades, P::TipoServico}, "Exercício (AAAAMMDD)", ReferenciaDesliga},
          {"06", "TabTributoUnb", 1, 0, {P::Periodo, P::OutrasEntidades, P::TipoServico}, "Exercício (AAAAMMDD)", ReferenciaLiga},
          {"07", "TabTributoUnb", 1, 0, {P::Periodo, P::OutrasEntidades, P::TipoServico, P::TipoDocumento}, "Exercício (AAAAMM)",
           ReferenciaLiga}},
         std::vector<Habilitacao>{{"TabTributoUnb_Receita", -1, R::MostraSe, "05"},
                                  {"psqCodPagGPSUnb", -1, R::MostraSe, "07"},
                                  {"rgCamaraCompensacaoUnb", 2, R::HabilitaSe, "01"}} +
             porItem("rgTipoServicoUnb", {"01 02", "01 02", "01 02", "01 02", "04 -", "04 -"})},
        {341, Leiaute::Qualquer, "TabItau", "PageControl_TabItau",
         {"TabCreditoCCItau", "TabDupBancariaItau", "TabTributoItau", "TabIpvaItau", "tbPIX"}, "pnlFavorecidoItau",
         "pnlDadosFavorecidoItau", "TabTributoItau", kPaineisItau, "rgTipoLayoutItau",
         std::vector<LinhaLeiaute>{{"01 02 03 05 06 07 10 41 43 60", "TabCreditoCCItau", 1, 1},
                                   {"30 31", "TabDupBancariaItau", 1, 1, {}, nullptr, GradeBoleto, nullptr, -1, {"pnlPagadorItau"}},
                                   {"13 19 28", "TabDupBancariaItau", 1, 1, {}, nullptr, GradeBoleto, nullptr, -1, {}, {"pnlPagadorItau"}}} +
             tributosItau("TabTributoItau") +
             std::vector<LinhaLeiaute>{
                 {"25 27", "TabIpvaItau", 1, 0},
                 {"45", "tbPIX", -1, -1, {}, nullptr, PixChave, nullptr, -1, {}, {}, {"TabDupBancariaItau", "TabTributoItau", "TabIpvaItau"}},
                 {"47", "tbPIX", -1, -1, {}, nullptr, PixQr, nullptr, -1, {}, {}, {"TabDupBancariaItau", "TabTributoItau", "TabIpvaItau"}}},
         contaHabilitada("TabCreditoCCItau", "02 10") +
             porItem("rgTipoServicoItau", {"01 02 03 05 10 41", "01 02 03 10 41", "01 02 03 05 06 07 10 13 30 31 41 43",
                                           "16 17 18 19 21 22 25 27 28 29", "01 02 03 10 41 60", "01 02 03 05 10 41", "01 02 03 10 41",
                                           "01 02 03 10 41", "01 02 03 05 06 07 10 13 30 31 41 43"}) +
             porItem("rgTipoServicoDupItau", {"13 30 31", "13 30 31", "19 28"}),
         "cxTipoChave", "memoChave", "memoQRCode", "cxDBRG_itau_pix", 2},
        {33, Leiaute::Qualquer, "TabSantander", "PageControl_TabSantander",
         {"TabCreditoCCSantander", "TabDupBancariaSantander", "TabTributoSantander", "TabIpvaSantander",
          "TabContasTributosComCodigoBarrasSantander"},
         "pnlFavorecidoSantander", "pnlDadosFavorecidoSantander", "TabTributoSantander",
         {P::Periodo, P::OutrasEntidades, P::TipoServico, P::Receita, P::Parcela, P::InscricaoEstadual, P::DividaAtiva, P::FGTS},
         "rgTipoLayoutSantander",
         {{"01 05 10 20", "TabCreditoCCSantander", 1, 1, {P::TipoServico}, nullptr, LegendaForma, nullptr, 1, {},
           {"pnlTipoContaSantander", "pnlCamaraCompensacaoSantander"}},
          {"03", "TabCreditoCCSantander", 1, 1, {P::TipoServico}, nullptr, LegendaForma, nullptr, 1,
           {"pnlTipoContaSantander", "pnlCamaraCompensacaoSantander"}},
          {"35", "TabCreditoCCSantander", 1, 1, {P::TipoServico}, nullptr, LegendaForma, nullptr, 0, {},
           {"pnlTipoContaSantander", "pnlCamaraCompensacaoSantander"}},
          {"30 31", "TabDupBancariaSantander", 1, 1, {}, nullptr, GradeBoleto | LegendaForma, nullptr, 0},
          {"11", "TabContasTributosComCodigoBarrasSantander", 1, 1, {}, nullptr, CodigoBarraB | Finalidade98 | GradeBoleto | LegendaForma,
           nullptr, 0},
          {"16", "TabTributoSantander", 0, 0, {P::Periodo, P::OutrasEntidades, P::TipoServico}, "Exercício (\"DDMMAAAA\")",
           LegendaTributo | ReferenciaLiga, nullptr, 0},
          {"17", "TabTributoSantander", 0, 0, {P::Periodo, P::OutrasEntidades, P::TipoServico}, "Exercício (\"MMAAAA\")",
           LegendaTributo | ReferenciaDesliga, nullptr, 0},
          {"18", "TabTributoSantander", 0, 0, {P::Periodo, P::Receita, P::OutrasEntidades, P::TipoServico}, "Exercício (\"DDMMAAAA\")",
           LegendaTributo, nullptr, 0},
          {"22 23 24", "TabTributoSantander", 0, 0, {P::Periodo, P::Parcela, P::InscricaoEstadual, P::DividaAtiva, P::TipoServico},
           "Exercício (\"MMAAAA\")", LegendaTributo, nullptr, 0},
          {"25 26 27", "TabIpvaSantander", 0, 0, {}, nullptr, LegendaTributo, nullptr, 0}},
         {}},
        {237, Leiaute::OutroQueCnab240, "TabBradesco", "PageControl2",
         {"TabSheet_cc", "TabSheet_doc", "TabSheet_terceiro", "TabSheet_ChequeOp", "TabDDA"}, "", "", "", {}, "rg_Linha_Barra",
         {{"01", "TabSheet_cc", -1, -1, {}, nullptr, Documento05, "Crédito em Conta Corrente"},
          {"02", "TabSheet_ChequeOp", -1, -1, {}, nullptr, PaginaVisivel},
          {"03", "TabSheet_doc", -1, -1, {}, nullptr, PaginaVisivel, "DOC - Documento de Ordem de Crédito"},
          {"05", "TabSheet_cc", -1, -1, {}, nullptr, PaginaVisivel, "Crédito em Conta Corrente Real Time"},
          {"07", "TabSheet_doc", -1, -1, {}, nullptr, PaginaVisivel | CampoLivreC, "TED CIP"},
          {"08", "TabSheet_doc", -1, -1, {}, nullptr, PaginaVisivel, "TED STR"},
          {"31", "TabSheet_terceiro", -1, -1, {}, nullptr, PaginaVisivel, nullptr, -1, {}, {},
           {"TabSheet_cc", "TabSheet_doc", "TabSheet_ChequeOp"}, false},
          {"30", "TabDDA", -1, -1, {}, nullptr, PaginaVisivel | ContaDDA, "Rastreamento de Titulos (DDA)"}},
         {}},
        {237, Leiaute::Cnab240, "TabBradescoCNAB240", "PageControl_TabBradescoCNAB240",
         {"TabCreditoCCBradesco", "TabDupBancariaBradesco", "TabTributoBradesco", "TabIpvaBradeco", "TabContasTributosComCodigoBarras", "TabPix"},
         "pnlFavorecidoBradesco", "pnlDadosFavorecidoBradesco", "TabTributoBradesco", kPaineisItau, "rgTipoLayoutBradesco",
         std::vector<LinhaLeiaute>{{"01 02 03 04 05 10 41 43", "TabCreditoCCBradesco", 1, 1},
                                   {"19 30 31", "TabDupBancariaBradesco", 1, 1, {}, nullptr, GradeBoleto},
                                   {"11", "TabContasTributosComCodigoBarras", 1, 1, {}, nullptr, CodigoBarraB}} +
             tributosItau("TabTributoBradesco") +
             std::vector<LinhaLeiaute>{{"25 27", "TabIpvaBradeco", 1, 0},
                                       {"45", "TabPix", -1, -1, {}, nullptr, PixChave},
                                       {"47", "TabPix", -1, -1, {}, nullptr, PixQr}},
         contaHabilitada("TabCreditoCCBradesco", "02 10") +
             porItem("rgTipoServicoBradesco", {"01 02 03 05 10 41", "01 02 03 10 41", "01 02 03 05 10 30 31 41 43", "16 17 18 19 21 22 25 27",
                                               "01 02 03 04 10 41", "01 02 03 05 10 41", "01 02 03 10 41", "01 02 03 10 41",
                                               "01 02 03 05 06 10 30 31 41 43"}) +
             porItem("rgTipoServicoDupBradesco", {"30 31", "13 30 31", "19 28"}),
         "cxDBRG_tipo_chave_pix", "DBM_chave_pix", "DBM_pix_qrcode", "cxDBRG_tipo_do_pagamento", 0},
        {745, Leiaute::Qualquer, "TabCitibank", "PageControl_TabCitibank", {"TabCreditoCCCtb", "TabDupBancariaCtb"}, "pnlFavorecidoCtb",
         "pnlDadosFavorecidoCtb", "", {}, "rgTipoLayoutCtb",
         {{"071 072 073 083", "TabCreditoCCCtb", 1, 1}, {"081", "TabDupBancariaCtb", 1, 1, {}, nullptr, GradeBoleto}},
         // Its favoured panels are always shown.
         {{"pnlFavorecidoCtb", -1, R::MostraSeNao, ""}, {"pnlDadosFavorecidoCtb", -1, R::MostraSeNao, ""},
          {"pnlFilialCCCtb", -1, R::MostraSe, "073"}}},
    };
    return bancos;
}

const std::vector<PaineisFavorecido>& FavorecidoPorBanco() {
    static const std::vector<PaineisFavorecido> p{
        {341, Leiaute::Qualquer, "pnlFavorecidoItau", "pnlDadosFavorecidoItau"},
        {237, Leiaute::OutroQueCnab240, "TabBradesco", "TabBradesco"},
        {237, Leiaute::Cnab240, "pnlDadosFavorecidoBradesco", "pnlDadosFavorecidoBradesco"},
        {1, Leiaute::Qualquer, "pnlFavorecidoBB", "pnlDadosFavorecidoBB"},
        {33, Leiaute::Qualquer, "pnlFavorecidoSantander", "pnlDadosFavorecidoSantander"},
        {41, Leiaute::Qualquer, "PnlBanrisulFavorecido", "PnlBanrisulFavorecido"},
        {422, Leiaute::Qualquer, "PnlSafraFavorecido", "PnlSafraFavorecido"},
        {356, Leiaute::Qualquer, "pnlFavorecidoReal", "pnlDadosFavorecidoReal"},
        {409, Leiaute::Qualquer, "pnlFavorecidoUnb", "pnlDadosFavorecidoUnb"},
        {745, Leiaute::Qualquer, "pnlFavorecidoCtb", "pnlDadosFavorecidoCtb"},
        {399, Leiaute::Qualquer, "TabHSBC", "TabHSBC"},
        {637, Leiaute::Qualquer, "pnlSofisaFavorecido", "pnlSofisaFavorecido"},
        {756, Leiaute::Qualquer, "PnlFavorecidoCPF_CNPJSicoob", "PnlFavorecidoCPF_CNPJSicoob"}};
    return p;
}

const std::vector<const char*>& PaineisNomeFornecedor() {
    static const std::vector<const char*> p{"pnlFavorecidoBradesco", "pnlFavorecidoBB", "pnlFavorecidoReal", "pnlFavorecidoSantander",
                                            "pnlFavorecidoUnb", "pnlFavorecidoCtb", "PnlFavorecidoCPF_CNPJSicoob", "TabBradesco",
                                            "TabBradescoCNAB240", "TabHSBC"};
    return p;
}

const std::vector<const char*>& PaineisDocumentoFornecedor() {
    static const std::vector<const char*> p{"TabHSBC", "TabBradesco", "pnlDadosFavorecidoBB", "pnlDadosFavorecidoReal",
                                            "pnlDadosFavorecidoUnb", "pnlDadosFavorecidoCtb", "pnlFavorecidoSantander",
                                            "pnlFavorecidoBradesco", "PnlFavorecidoCPF_CNPJSicoob"};
    return p;
}

}  // namespace payables::modalidade

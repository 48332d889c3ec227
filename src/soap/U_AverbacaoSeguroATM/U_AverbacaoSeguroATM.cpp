#include "soap/U_AverbacaoSeguroATM/U_AverbacaoSeguroATM.h"

namespace soap::averbacao {

using namespace platform::net::soap;

namespace {

constexpr Kind S = Kind::String;

const Module kModule{
    "U_AverbacaoSeguroATM",
    {},
    {},
    {},
    {
        {"ATMWebSvrPortType", "urn:ATMWebSvr", "urn:ATMWebSvr#%operationName%", Style::Rpc, Version::Soap11,
         {
             {"averbaCTe",
              {{"usuario", S}, {"senha", S}, {"codatm", S}, {"xmlCTe", S}},
              {"return", S}, true},
             {"averbaCTe20",
              {{"usuario", S}, {"senha", S}, {"codatm", S}, {"xmlCTe", S}},
              {"return", S}},
             {"averbaNFe",
              {{"usuario", S}, {"senha", S}, {"codatm", S}, {"xmlNFe", S}},
              {"return", S}, true},
             {"averbaNFe20",
              {{"usuario", S}, {"senha", S}, {"codatm", S}, {"xmlNFe", S}},
              {"return", S}, true},
             {"averbaATM",
              {{"usuario", S}, {"senha", S}, {"codatm", S}, {"Serie", S}, {"Numero", S}, {"UFOrigem", S}, {"UFDestino", S}, {"Urbano", S}, {"TipoMercadoria", S}, {"ValorMercadoria", S}, {"Placa", S}, {"CodigoLiberacao", S}, {"CPFMotorista", S}, {"CNPJEmissor", S}, {"OCD", S}, {"IC", S}, {"RI", S}, {"TranspProprio", S}, {"DataEmissao", S}, {"TipoDocto", S}, {"TipoTransporte", S}, {"TipoMovimento", S}, {"TaxaRCFDC", S}, {"PercursoComplementar", S}, {"PercursoComplementarTransporte", S}, {"PercursoComplementarUFOrigem", S}, {"PercursoComplementarUFDestino", S}, {"RGMotorista", S}, {"Ramo", S}, {"Filial", S}, {"Rastreado", S}, {"Escolta", S}, {"Observacoes", S}, {"ValorContainner", S}, {"ValorAcessorios", S}, {"MeiosProprios", S}, {"DataEmbarque", S}, {"ValorFrete", S}, {"ValorDespesas", S}, {"ValorImpostos", S}, {"ValorLucrosEsperados", S}, {"ValorAvarias", S}, {"CodigoDaMercadoria", S}, {"HoraEmbarque", S}, {"CEPOrigem", S}, {"CEPDestino", S}, {"CNPJDDR", S}, {"MercadoriaNova", S}, {"TipoDeViagem", S}},
              {"return", S}, true},
             {"listaErros",
              {{"usuario", S}, {"senha", S}, {"codatm", S}},
              {"return", S}, true},
             {"AddBackMail",
              {{"usuario", S}, {"senha", S}, {"codatm", S}, {"aplicacao", S}, {"assunto", S}, {"remetentes", S}, {"destinatarios", S}, {"corpo", S}, {"chave", S}, {"chaveresp", S}},
              {"return", S}, true},
         },
         // The insurer's login; its password element is masked by name.
         {"usuario"},
         0,
         "ISO-8859-1"},
    },
};

const Module& registered() {
    static const bool once = (Registry::instance().add(kModule), true);
    (void)once;
    return kModule;
}

QString defaultAddress(bool useWSDL) {
    const QString base = httpsBase("VELMO_SERVICO_AVERBACAO", QStringLiteral("de averbação de seguro"));
    return base + (useWSDL ? QStringLiteral("/index.soap?wsdl/averbaCTeRequest") : QStringLiteral("/index.soap"));
}

}  // namespace

const Module& module() { return registered(); }
const InterfaceDef& interfaceDef() { return *registered().interfaces.begin(); }

ATMWebSvrPortType::ATMWebSvrPortType(bool useWSDL, const QString& addr, HttpRio* rio)
    : Proxy(registered(), interfaceDef(), useWSDL, addr, rio, ServiceBinding{"ATMWebSvr", "ATMWebSvrPort", defaultAddress}) {}

QString ATMWebSvrPortType::averbaCTe20(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlCTe) {
    return call("averbaCTe20", {usuario, senha, codatm, xmlCTe}).toString();
}

std::unique_ptr<ATMWebSvrPortType> GetATMWebSvrPortType(bool UseWSDL, const QString& Addr, HttpRio* HTTPRIO) {
    return std::unique_ptr<ATMWebSvrPortType>(new ATMWebSvrPortType(UseWSDL, Addr, HTTPRIO));
}

}  // namespace soap::averbacao

/*
 * Describes the IKorvid SOAP interface as a constant table and wraps its two operations in typed
 * methods. The factory builds a proxy from that table; a method sends its arguments by operation
 * name and converts the returned Value to a C++ type. The module, class and proxy code all pass
 * through one function that adds the table to the shared Registry on first use.
 */
#include "soap/WS_MDE/WS_MDE.h"

namespace soap::ws_mde {

using namespace platform::net::soap;

namespace {

constexpr const char* kNs = "urn:U_Korvid-IKorvid";
constexpr const char* kTypes = "urn:U_Korvid";

// The methods below name their operation as text and pass arguments by position, so a renamed
// operation or a reordered parameter has to change in both places. The compiler would not notice a
// swap, since grupo and chave are both strings.
const Module kModule{
    "WS_MDE",
    {
        {"NFeStruct", "NFeStruct", kTypes,
         {{"chave", Kind::String, nullptr, Always},
          {"situacao", Kind::String, nullptr, Always},
          {"serie", Kind::String, nullptr, Always},
          {"dtautorizacao", Kind::String, nullptr, Always},
          {"dtemissao", Kind::String, nullptr, Always},
          {"dtcancelamento", Kind::String, nullptr, Always},
          {"docdestinatario", Kind::String, nullptr, Always},
          {"nomedestinatario", Kind::String, nullptr, Always},
          {"cnpj", Kind::String, nullptr, Always},
          {"nnf", Kind::Int, nullptr, Always},
          {"codnf", Kind::Int, nullptr, Always},
          {"xmldestinatario", Kind::String, nullptr, Always},
          {"eventos", Kind::Int, nullptr, Always},
          {"email", Kind::String, nullptr, Always}}},
    },
    {
        {"NFeStructArray", "NFeStructArray", kTypes, Kind::Class, "NFeStruct", "item"},
    },
    {},
    {
        {"IKorvid", kNs, "urn:U_Korvid-IKorvid#%operationName%", Style::Rpc, Version::Soap11,
         {
             {"XmlArmazenado", {{"grupo", Kind::String}, {"chave", Kind::String}}, {"return", Kind::UnsignedByte}},
             {"ConsultaNotasDestinadas",
              {{"grupo", Kind::String},
               {"cnpj", Kind::String},
               {"datainicial", Kind::String},
               {"datafinal", Kind::String},
               {"limit", Kind::Int},
               {"customwhere", Kind::String}},
              {"return", Kind::Array, "NFeStructArray"}},
         },
         {},
         0,
         "utf-8"},
    },
};

const Module& registered() {
    // The comma expression yields true whatever add returns, and the function-local static runs
    // add once even when several threads arrive together.
    static const bool once = (Registry::instance().add(kModule), true);
    (void)once;
    return kModule;
}

QString defaultAddress(bool useWSDL) {
    const QString base = httpsBase("VELMO_SERVICO_MDE", QStringLiteral("de situação das notas destinadas"));
    return base + (useWSDL ? QStringLiteral("/XmlDbWS.dll/wsdl/IKorvid") : QStringLiteral("/XmlDbWS.dll/soap/IKorvid"));
}

}  // namespace

const Module& module() { return registered(); }

void RegistraIKorvid() { registered(); }

const ClassDef& NFeStruct() { return Registry::instance().cls(registered(), "NFeStruct"); }

Message newNFeStruct() { return Message(NFeStruct()); }

IKorvid::IKorvid(bool useWSDL, const QString& addr, HttpRio* rio)
    : Proxy(registered(), *kModule.interfaces.begin(), useWSDL, addr, rio, ServiceBinding{"IKorvidservice", "IKorvidPort", defaultAddress}) {}

// The reply is declared UnsignedByte, so values from 0 to 255 come through the narrowing from int
// unchanged.
quint8 IKorvid::XmlArmazenado(const QString& grupo, const QString& chave) { return quint8(call("XmlArmazenado", {grupo, chave}).toInt()); }

NFeStructArray IKorvid::ConsultaNotasDestinadas(const QString& grupo, const QString& cnpj, const QString& datainicial, const QString& datafinal,
                                                int limit, const QString& customwhere) {
    const Value r = call("ConsultaNotasDestinadas", {grupo, cnpj, datainicial, datafinal, limit, customwhere});
    NFeStructArray out;
    // A nil item becomes a new NFeStruct instead of being dropped: three items with the second nil
    // still give three messages, in the same order.
    for (const Value& item : r.array()) out.push_back(item.isNil() ? newNFeStruct() : item.message());
    return out;
}

std::unique_ptr<IKorvid> GetIKorvid(bool UseWSDL, const QString& Addr, HttpRio* HTTPRIO) {
    // The constructor is private and open to this friend only, so std::make_unique could not reach
    // it.
    return std::unique_ptr<IKorvid>(new IKorvid(UseWSDL, Addr, HTTPRIO));
}

}  // namespace soap::ws_mde

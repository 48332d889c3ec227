// The postal-code service's answers (RPC/encoded, multi-reference items) as the client reads them.
#include "SoapCheck.h"
#include "soap/WS_CEP/WS_CEP.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::net::soap;
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    const Module& m = soap::ws_cep::module();
    const InterfaceDef& intf = *m.interfaces.begin();
    for (const char* name : {"ConsultaCep", "ConsultaEndereco"}) {
        const Operation& op = *findOperation(intf, QString::fromUtf8(name));
        fuzzcheck::response(m, intf, op, xml);
        try {
            // What the proxy does with the result: every item a CepStruct, its six fields read.
            const Value result = readResponse(m, intf, op, xml);
            for (const Value& item : result.array()) {
                const Message msg = item.isNil() ? soap::ws_cep::newCepStruct() : item.message();
                for (const char* f : {"cod_munic", "cep", "endereco", "uf", "nome_munic", "bairro"}) msg.get(QString::fromUtf8(f)).toString();
            }
        } catch (const platform::net::NetError&) {
        }
    }
    return 0;
}

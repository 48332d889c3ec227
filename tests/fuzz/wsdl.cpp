// A service description as the remote-interface object reads it for the address of its service
// and port, and any text as the log masks it.
#include "platform/net/SoapClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::net::soap;
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* service : {"IKorvidCepservice", "NFe"}) {
        try {
            wsdlAddress(xml, QString::fromUtf8(service), QStringLiteral("IKorvidCepPort"), QStringLiteral("127.0.0.1"));
        } catch (const platform::net::NetError&) {
        }
    }
    maskedForLog(xml, {"Senha"});
    return 0;
}

// Answers and requests of the runtime's test module: document/literal in SOAP 1.1 and 1.2,
// every scalar kind, nested and recursive classes, arrays, enumerations, nil, faults.
#include "SoapCheck.h"
#include "platform/net/SoapTestTables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::net::soap;
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const InterfaceDef* intf : {&soapteste::contas11(), &soapteste::contas12()}) {
        for (const Operation& op : intf->operations) {
            fuzzcheck::response(soapteste::modulo, *intf, op, xml);
            fuzzcheck::request(soapteste::modulo, *intf, op, xml);
        }
    }
    maskedForLog(xml);
    return 0;
}

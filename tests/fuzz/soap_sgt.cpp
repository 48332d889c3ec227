// Answers and requests of the transport-management services (NF-e, CT-e, MDF-e: document/literal
// with the WCF contracts, nil, enumerations, arrays of records and of scalars, paged results; the
// cargo service's records and anyType values through its test interface), and what the library
// reads of the typed results.
#include "SoapModules.h"
#include "soap/CargasTeste.h"
#include "soap/WSCTe/WSCTe.h"
#include "soap/WSMDFe/WSMDFe.h"
#include "soap/WSNFe/WSNFe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::net::soap;
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    const Module &nfe = soap::wsnfe::module(), &cte = soap::wscte::module(), &mdfe = soap::wsmdfe::module();
    fuzzcheck::operations({&nfe, &cte, &mdfe, &cargas_teste::modulo()}, xml);
    const Registry& reg = Registry::instance();
    auto envelope = [&](const Module& m, const char* op, const char* cls) {
        return soap::sgt::envelopeOf(fuzzcheck::answer(m, op, xml), reg.cls(m, cls));
    };
    if (xml.contains("EnviarArquivoXMLNFe")) {
        const soap::wsnfe::RetornoOfstring2 r{envelope(nfe, "EnviarArquivoXMLNFe", "RetornoOfstring2")};
        r.Objeto(), r.Status(), r.Mensagem(), r.CodigoMensagem(), r.DataRetorno();
    }
    if (xml.contains("IntegrarNotasFiscais")) {
        const soap::wsnfe::RetornoOfboolean2 r{envelope(nfe, "IntegrarNotasFiscais", "RetornoOfboolean2")};
        r.Objeto(), r.Status(), r.Mensagem();
    }
    if (xml.contains("BuscarCTesPorCarga")) {
        const soap::wscte::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 r{envelope(cte, "BuscarCTesPorCarga", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2")};
        r.NumeroTotalDeRegistro();
        for (const auto& c : r.Itens()) {
            c.PrimeiroProtocoloDePedido(), c.Numero(), c.Serie(), c.Chave(), c.DataEmissao(), c.SituacaoCTeSefaz(), c.XML(), c.PDF();
        }
    }
    if (xml.contains("BuscarMDFesPorCarga")) {
        const soap::wsmdfe::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2 r{envelope(mdfe, "BuscarMDFesPorCarga", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2")};
        r.NumeroTotalDeRegistro();
        for (const auto& m : r.Itens()) m.Chave(), m.Numero(), m.Serie(), m.DataEmissao(), m.statusMDFe(), m.IsStatusMDFeStored(), m.PDF();
    }
    return 0;
}

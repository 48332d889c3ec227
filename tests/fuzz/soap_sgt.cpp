// Answers and requests of the transport-management services (NF-e, CT-e, MDF-e: document/literal
// with the WCF contracts, nil, enumerations, arrays of records and of scalars, paged results; the
// cargo service's records and anyType values through its test interface, and its 101 operations),
// and what the library reads of the typed results.
#include "SoapModules.h"
#include "soap/CargasTeste.h"
#include "soap/WSCTe/WSCTe.h"
#include "soap/WSCargas/WSCargas.h"
#include "soap/WSMDFe/WSMDFe.h"
#include "soap/WSNFe/WSNFe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::net::soap;
    const QByteArray xml(reinterpret_cast<const char*>(data), qsizetype(size));
    const Module &nfe = soap::wsnfe::module(), &cte = soap::wscte::module(), &mdfe = soap::wsmdfe::module(), &cargas = soap::wscargas::module();
    fuzzcheck::operations({&nfe, &cte, &mdfe, &cargas, &cargas_teste::modulo()}, xml);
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
    namespace wc = soap::wscargas;
    if (xml.contains("AdicionarCarga")) {
        const wc::RetornoOfProtocolosVQbIXuKl2 r{envelope(cargas, "AdicionarCarga", "RetornoOfProtocolosVQbIXuKl2")};
        r.CodigoMensagem(), r.Mensagem(), r.Status(), r.IsObjetoStored();
        if (const Message* p = r.Objeto()) wc::protocoloIntegracaoCarga(*p), wc::protocoloIntegracaoPedido(*p);
    }
    if (xml.contains("BuscarSituacaoCarga")) {
        const wc::RetornoOfArrayOfCargaSituacaoVQbIXuKl2 r{envelope(cargas, "BuscarSituacaoCarga", "RetornoOfArrayOfCargaSituacaoVQbIXuKl2")};
        for (const auto& s : r.Objeto()) s.SituacaoCarga(), s.NomeSituacaoCarga(), s.ProtocoloCarga(), s.NumeroCarga(), s.Mensagem();
    }
    if (xml.contains("SolicitarCancelamentoDaCarga")) {
        const wc::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2 r{
            envelope(cargas, "SolicitarCancelamentoDaCarga", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2")};
        r.Objeto(), r.IsObjetoStored(), r.Mensagem();
    }
    if (xml.contains("ConsultarDetalhesCancelamentoDaCarga")) {
        const wc::RetornoOfCargaCancelamentoVQbIXuKl2 r{envelope(cargas, "ConsultarDetalhesCancelamentoDaCarga", "RetornoOfCargaCancelamentoVQbIXuKl2")};
        if (const auto c = r.Objeto()) c->SituacaoCancelamento(), c->DataCancelamento(), c->MotivoCancelamento(), c->UsuarioERP();
    }
    return 0;
}

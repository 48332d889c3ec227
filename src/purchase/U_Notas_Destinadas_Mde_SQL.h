#pragma once
// The statements of the recipient's manifestation from the supplier-document tab and of the
// manifestation history screen.
namespace purchase {

// One history row of a sent event (:PV_CHAVE, :PV_MANIFESTO_TIPO, :VV_WEBSERVICE_RETORNO), dated
// by the server, under the database user; the justification is not kept.
extern const char InsereManifestoDestinatario_SQL[];
// The authority's answers to the key's (:CHAVE) disagreements ('X'), newest first.
extern const char RetornosDesacordo_SQL[];
// Q_Historico: every history row of :CHAVE with its event's description, newest first.
extern const char Q_Historico_SQL[];

}  // namespace purchase

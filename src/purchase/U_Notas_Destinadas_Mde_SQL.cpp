/*
 * Holds the SQL that writes and reads the manifestation history, one row per event, found again by
 * access key.
 */
#include "purchase/U_Notas_Destinadas_Mde_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

const char InsereManifestoDestinatario_SQL[] =
    "INSERT INTO velmo_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, data_evento, evento, justificativa, usuario, "
    "webservice_retorno) VALUES (nextval('velmo_nfe.sq_historico_manifesto'), CAST(:PV_CHAVE AS varchar), velmo.sysdate(), "
    "CAST(:PV_MANIFESTO_TIPO AS varchar), NULL, upper(session_user), CAST(:VV_WEBSERVICE_RETORNO AS text))";

// Sorted by the sequence-fed id rather than by date, so the first row is the answer recorded last.
const char RetornosDesacordo_SQL[] =
    "SELECT h.webservice_retorno FROM velmo_nfe.historico_manifesto h WHERE h.chave_acesso = CAST(:CHAVE AS varchar) AND h.evento = 'X' "
    "ORDER BY h.id_historico_manifesto DESC";

// Four events are stored under either of two codes, a digit or two letters, and both get one
// description; a code outside the list gives a null descr_evento. The id settles the order of rows
// with the same date.
const char Q_Historico_SQL[] =
    "SELECT h.id_historico_manifesto, h.chave_acesso, h.data_evento, h.evento, h.justificativa, h.usuario, h.webservice_retorno, "
    "CASE WHEN h.evento IN ('1', 'CO') THEN 'Confirmação da Operação' WHEN h.evento IN ('2', 'CC') THEN 'Ciência da Operação' "
    "WHEN h.evento IN ('3', 'DO') THEN 'Desconhecimento' WHEN h.evento IN ('4', 'OR') THEN 'Operação não Realizada' "
    "WHEN h.evento = 'X' THEN 'Desacordo' WHEN h.evento = 'CX' THEN 'Cancelamento Desacordo' END AS descr_evento "
    "FROM velmo_nfe.historico_manifesto h WHERE h.chave_acesso = CAST(:CHAVE AS varchar) "
    "ORDER BY h.data_evento DESC, h.id_historico_manifesto DESC";

// A statement added above needs its own line here to be in the catalogue.
VELMO_SQL_CATALOG(NotasDestinadasMde, InsereManifestoDestinatario_SQL);
VELMO_SQL_CATALOG(NotasDestinadasMde, RetornosDesacordo_SQL);
VELMO_SQL_CATALOG(NotasDestinadasMde, Q_Historico_SQL);

}  // namespace purchase

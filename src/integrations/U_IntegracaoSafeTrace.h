#pragma once
// The traceability export of a sent load, for companies that take part in the SafeTrace service:
// for each qualifying order the boxes and the origin of their meat (slaughter batch, animal,
// farm, boning) are gathered into the service's object model, rendered as its XML text, stored
// per load and per order, and handed to the provider's library; the load's row is marked sent
// ("E") or pending ("P"), and a failure queues an e-mail notification.
//
// The provider's library is a plug-in: the shared object at the absolute path of the setting
// VELMO_SAFETRACE_PLUGIN exporting
//   extern "C" const char* envioXML(const char* endereco, const char* xml, const char* usuario, const char* senha);
// texts in Windows-1252, the answer owned by the library. An answer holding "FALHA" in any
// letter case is a refusal.
#include <QString>

#include "soap/WSIntegracaoSafeTrace/WSIntegracaoSafeTrace.h"

namespace edoc {
class TPainelEDoc;
}

namespace integrations {

namespace st = soap::safetrace;

// --- data and XML
// A romaneio holding that order of that load (order 0: every qualifying order). Raises "Erro na
// geração dos dados de Integração Safe Trace: " and the cause.
st::romaneio CriaRomaneioSafeTrace(qint64 SequencialPedido, qint64 SequencialRomaneio);
void CarregaRomaneioSafeTrace(st::romaneio& romaneio, qint64 SequencialPedido, qint64 SequencialRomaneio);
// The declaration without encoding and the object's element (for a romaneio, its pedidos).
QString GeraXMLSafeTrace(const st::romaneio& objeto);
QString GeraXMLSafeTrace(const st::pedido& objeto);
// The object as an element named after its class inside `no` (text being built), every member
// present, empty arrays and texts as empty elements.
void SerializaObjetoSafeTrace(QString& no, const st::romaneio& objeto);
void SerializaObjetoSafeTrace(QString& no, const st::pedido& objeto);
// A box weight as "9G990D000" with "." decimals and "," groups: 1234.5 gives "1,234.500".
QString FormataPesoSafeTrace(const QString& numero);

// --- export
// The export of one load (see above); a company that does not take part returns at once.
// Raises the parameter messages with nothing written, or "Falha no envio do XML. Erro: " and the
// cause after the load was set "P" and the notification queued. `XML` is not used.
void EnviaRomaneioSafeTrace(QString& XML, bool Gravar, qint64 SequencialRomaneio, qint64 CodigoEmpresa);
// The texts of the load (`carga`: every order exported so far) and of each order of `romaneio`,
// on the shared connection without a transaction of their own.
void GravaXMLSafeTrace(const st::romaneio& romaneio, qint64 SequencialRomaneio, const st::romaneio& carga);
// Hands the order's stored texts to the library (read on the shared connection, so the text just
// stored is seen); the answers joined with ", ", empty when nothing was sent.
QString EnviaPedidoSafeTrace(const QString& endereco, const QString& usuario, const QString& senha, qint64 SequencialPedido,
                             qint64 SequencialRomaneio);
QString ChamaEnvioXML(const QString& endereco, const QString& xml, const QString& usuario, const QString& senha);
void MarcaEnvioSafeTrace(qint64 SequencialRomaneio, const QString& situacao);
void AtualizaSituacaoSafeTrace(qint64 SequencialRomaneio, const QString& situacao);
// Queues the failure e-mail; commits by itself. A failing insert shows its error and goes on.
void NotificaFalhaSafeTrace(const QString& destinatario, const QString& respostas, qint64 CodigoEmpresa, qint64 IdAutoTexto,
                            qint64 SequencialRomaneio);

// The panel's step after a send: every load of the selected notes with an approved note of a
// traceability customer is exported, one after the other; a load's failure writes nothing more
// (its own notice is queued) and the next load follows.
void enviarSafeTrace(edoc::TPainelEDoc& painel, qint64 codigoEmpresa);

// Fills both e-document panels' traceability hooks; called at the library's start-up.
void RegistraSafeTracePainel();

}  // namespace integrations

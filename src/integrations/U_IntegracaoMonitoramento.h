#pragma once
// The SOAP trip export of companies of integration layout "R": the trip of a sent load, with its
// deliveries, notes and items, goes to the trip service's ImportarViagem; the load keeps text
// copies of the request and of the answer with its monitoring state ("A" accepted, "P" pending),
// and CancelarViagem marks it "C". The e-document panel calls these after a send and after a
// cancellation, through its hooks (filled by RegistraIntegracaoMonitoramentoPainel).
#include <QString>

#include "soap/WSIntegracaoRavex/WSIntegracaoRavex.h"

namespace platform::ui {
class Memo;
}
namespace edoc {
class TPainelEDoc;
}

namespace integrations {

enum class TServico { ImportarViagem = 0, CancelarViagem = 1 };

// Sends the trip of the load. Protocolo is the answer's trip id, or -1 when nothing was accepted;
// Mensagem the id and the answer's text joined by " - ", or the failure. Raises nothing.
void EnviaViagemMonitoramento(QString& XMLEnvio, QString& XMLRetorno, int& Protocolo, qint64 CodigoEmpresa, qint64 SequencialRomaneio,
                              bool Gravar, QString& Mensagem);
// Cancels a trip; Identificador is the load number as text. Results as for the sending.
void CancelaViagemMonitoramento(int IdViagem, const QString& Identificador, const QString& Cnpj, qint64 CodigoEmpresa, QString& XMLRetorno,
                                int& IdRetorno, bool Gravar, QString& Mensagem);

// One line appended to a progress log: bold in the colour unless black (0), then shown at once.
// Colours as the panels give them: 0 black, 255 red, 32768 green.
void AdicionaMensagemLog(platform::ui::Memo* Log, const QString& Texto, int Cor);

// --- inner steps, public for the tests and the benchmark
// Fills the trip of the load. Raises "Dados da viagem não encontrados para o Romaneio N." when
// the load has no header row, and refuses a note of more than 255 items.
void CarregaViagem(platform::net::soap::Message& Viagem, qint64 SequencialRomaneio);
// The stored document of a request (the Viagem, with Login and an empty Senha) or of an answer.
QString GeraXMLViagem(TServico Servico, const QString& Namespace, const platform::net::soap::Message& Objeto, bool Resposta,
                      const QString& Login = {});
// The object's members as elements, each present, in their declared order.
void SerializaObjetoXML(QString& Xml, const QString& Nome, const platform::net::soap::Message& Objeto);
void GravaEnvioMonitoramento(const QString& XMLEnvio, const QString& XMLRetorno, int Id, qint64 SequencialRomaneio);
void GravaCancelamentoMonitoramento(int Id, qint64 SequencialRomaneio);

// The trip of every eligible load of the panel's selected notes sent, or (after its notes were
// cancelled) taken back, one load after the other; each load's outcome is a line of the panel.
void enviarViagemMonitoramento(edoc::TPainelEDoc& painel, qint64 codigoEmpresa);
void cancelarViagemMonitoramento(edoc::TPainelEDoc& painel, qint64 codigoEmpresa);

// Fills both e-document panels' send and cancellation hooks; called at the library's start-up.
void RegistraIntegracaoMonitoramentoPainel();

}  // namespace integrations

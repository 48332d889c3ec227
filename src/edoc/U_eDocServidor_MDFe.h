#pragma once
// The document-server panel's manifest (MDF-e) actions: the send of the ticked manifests in one
// TX2 batch, the answers stored on each manifest, the resolve of those in processing, the MDF-e
// service status and mode, and the audit row of each answer.
#include <QString>

#include "frame/U_RetornoSefaz.h"

namespace platform::db {
class Query;
}

namespace edoc {

class TF_eDoc;

// One velmo.log_velmo row, committed by itself; its failures are ignored.
void Registra_Log_Retorno(const QString& form, const QString& action, const QString& observacao);

void enviarMDFeFacade(TF_eDoc& p, platform::db::Query& selecao);
void enviarLoteMDFe(TF_eDoc& p, platform::db::Query& selecao, TRetornoManager& retorno);
void gravarRetornoMDFe(TF_eDoc& p, TRetornoManager& r, bool resolve);
void gravarXMLMDFe(TF_eDoc& p, const TRetornoManager& r);
void exibirRetornoMDFe(TF_eDoc& p, const TRetornoManager& r);
void descartarMDFe(TF_eDoc& p, const QString& chave);
// The server's parameters reloaded for the manifest's issuer before the query.
TRetornoManager consultarMDFePorChave(TF_eDoc& p, const QString& chave, long long id_mdfe);

void resolverMDFeFacade(TF_eDoc& p, platform::db::Query& selecao);
void resolverMDFe(TF_eDoc& p, long long id_mdfe, const QString& chave, TRetornoManager& retorno);

void consultarStatusServicoMDFe(TF_eDoc& p);
void lerStatusMDFe(TF_eDoc& p, const QString& resposta);
void alterarModoMDFe(TF_eDoc& p, const QString& modo);

// The cancellation: the selection's check, the question, the dialog, then each manifest.
void cancelarMDFeFacade(TF_eDoc& p);
void cancelarMDFe(TF_eDoc& p, long long id_mdfe, const QString& justificativa);
// The answer's code; another code than "135" raises the answer's message.
QString validaRetornoCancelamentoMDFe(TF_eDoc& p, const QString& resposta, long long id_mdfe, const QString& justificativa,
                                      const QString& chave);
QString retornarXMLCancelamentoMDFe(TF_eDoc& p, const QString& chave);
void setarSituacaoMDFeCancelado(TF_eDoc& p, const QString& chave, long long id_mdfe);

// The closing ("Encerra"): the question, then each selected manifest.
void encerrarFacade(TF_eDoc& p);
void encerrarMDFes(TF_eDoc& p, platform::db::Query& selecao);
void encerrarMDFe(TF_eDoc& p, long long id_mdfe);

// Fills the panel's manifest send and resolve hooks; called at the library's start-up.
void RegistraMDFeServidor();

}  // namespace edoc

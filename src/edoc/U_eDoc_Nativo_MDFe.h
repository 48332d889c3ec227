#pragma once
// The manifest (MDF-e) actions of the in-process panel through the kit's MDF-e component: the
// send (one manifest per call, one batch number per action), the storing of the answers, the
// result line, the query by key and the resolve of manifests left in processing.
#include <QString>
#include <QStringList>

#include "edoc/U_eDocTipos.h"
#include "frame/U_RetornoSefaz.h"

namespace platform::db {
class DataSet;
class Query;
}  // namespace platform::db

namespace edoc {

class TF_eDoc_Nativo;

// The send action of the MDF-e tab: the load's notes checked on the current manifest, the
// selection checked, the batch sent; a failure in red; the selection ticked again.
void enviarMDFeFacade(TF_eDoc_Nativo& p, platform::db::Query& selecao);
// The selected manifests in the grid's order, each converted, signed and sent on its own; the
// answer of the last one in `retorno`; then the authorised ones mailed.
void enviarLoteMDFe(TF_eDoc_Nativo& p, platform::db::Query& selecao, TRetornoManager& retorno);
QString gerarNumeroLoteMDFe();
// "Contingência" (item 1) gives 2 "CONTINGENCIA", anything else 1 "NORMAL".
TFormaEmissao retornarFormaEmissaoMDFe(TF_eDoc_Nativo& p);
void setarFormaEmissaoMDFe(TF_eDoc_Nativo& p, TMDFe& mdfe);
void setarMDFeProcessamento(long long id_mdfe);
void gravarXMLMDFe(long long id_mdfe, const QStringList& xml);
// Stores one answer by its letter; "D" only on a resolve.
void gravarRetornoMDFe(const TRetornoManager& retorno, bool resolve);
void setarMDFeAutorizada(const TRetornoManager& retorno);
void setarMDFeEncerrada(const TRetornoManager& retorno);
void exibirRetornoMDFe(TF_eDoc_Nativo& p, const TRetornoManager& retorno);
void consultarMDFePorChave(TF_eDoc_Nativo& p, const QString& chave, TRetornoManager& retorno, long long id_mdfe);
void resolverMDFeFacade(TF_eDoc_Nativo& p, platform::db::Query& selecao);
// Never raises: a failure is written in red.
void resolverMDFe(TF_eDoc_Nativo& p, long long id_mdfe, const QString& chave, TRetornoManager& retorno);

// The cancel action on the MDF-e tab: the selection checked, the confirmation, the dialog, then
// each manifest cancelled.
void cancelarMDFeAcao(TF_eDoc_Nativo& p);
void validarSelecaoCancelamentoMDFe(TF_eDoc_Nativo& p, platform::db::DataSet& selecao);
// Each selected manifest cancelled with the justification, then the selection ticked again.
void cancelarMDFeFacade(TF_eDoc_Nativo& p, platform::db::Query& selecao, const QString& justificativa);
void cancelarMDFe(TF_eDoc_Nativo& p, long long id_mdfe, const QString& justificativa);
// The answer's code; anything but 135 raises the authority's message.
QString validaRetornoCancelamentoMDFe(TF_eDoc_Nativo& p, const QString& protocolo, const QString& codigo, const QString& motivo,
                                      const QString& justificativa, long long id_mdfe, const QString& data);

// The closing of the selected manifests in the issuer's municipality (button "Encerra").
void encerrarFacade(TF_eDoc_Nativo& p);
void encerrarMDFes(TF_eDoc_Nativo& p, platform::db::Query& selecao);
void encerrarMDFe(TF_eDoc_Nativo& p, long long id_mdfe);

// The status in both modes, the component's mode kept; the timer armed only while the
// certificate is valid.
void consultarStatusServicoMDFe(TF_eDoc_Nativo& p);
void alterarModoMDFe(TF_eDoc_Nativo& p, const QString& modo);

// Fills the panel's closing hook; called at the library's start-up.
void RegistraMDFeNativo();

}  // namespace edoc

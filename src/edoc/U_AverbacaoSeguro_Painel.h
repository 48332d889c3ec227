#pragma once
// The cargo-insurance endorsement step and the CT-e pre-send tag checks, the same for both
// e-document panels: each panel hands its log, its selected-CT-e dataset and its re-ticking.
#include <QString>

#include <functional>

#include "edoc/U_AverbacaoSeguro.h"
#include "edoc/U_PainelEDoc_Base.h"

namespace platform::db {
class DataSet;
class Query;
}  // namespace platform::db

namespace edoc {

// A vehicle's state code: empty, or a code of the list starting on a code boundary.
bool ufValida(const QString& uf);
inline bool validarUF(const QString& uf) { return ufValida(uf); }
// The vehicle and ICMS tags of one CT-e; each fault a red line "ERRO TAG CTe " + numero + ...
bool validarTagsCTe(TPainelEDoc& painel, const QString& numero_documento, long long id_cte);

// One answer stored on the CT-e's insurance rows, its trip order's and its manifests'.
void gravarRetornoAverbacao(const TXMLAverbacao& retorno, bool cancelamento, long long id_cte);
// One answer's lines in the log and what it stores: nothing for a refusal with code "001" (logged
// with the number the insurer echoed) nor for a CT-e the service does not serve.
void registrarRetornoAverbacao(TPainelEDoc& painel, const TXMLAverbacao& retorno, bool cancelamento, long long id_cte,
                               const QString& numero_documento);
// Endorsement (or its cancellation, for a cancelled CT-e) of each row, with its line in the log.
void enviarAverbacaoSeguroCTe(TPainelEDoc& painel, platform::db::DataSet& cte);
// Key 1 of the selection holds the pending CT-e; the panel's selected-CT-e dataset reopened.
platform::db::Query& selecionarCTeAverbacaoPendente(platform::db::Query& Q_CTeSelecionado);
// The step after a send, resolve or cancellation: the CT-e, then the pending ones, then the
// list ticked again (`remarcar`); an error is written in red after the re-ticking.
// `selecionado` is the panel's selected-CT-e dataset (usually `cte` itself); `antes` runs first,
// and an error of it ends the run the same way.
void finalizarEnvioCTe(TPainelEDoc& painel, platform::db::DataSet& cte, platform::db::Query& selecionado,
                       const std::function<void(platform::db::DataSet&)>& remarcar, const std::function<void()>& antes = {});

}  // namespace edoc

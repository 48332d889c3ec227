#pragma once
// The steps that follow an NF-e send in both panels and that the slips module owns: the payment
// supplier's requests, the slips of the sent notes, the expedition files mailed and a note's
// numbering refreshed in the lists. One code serves both panels; the slips module fills these
// at start-up and the document-server panel calls them (empty: the step does nothing).
#include <QString>

#include <functional>

#include "edoc/U_PainelEDoc_Base.h"

namespace platform::db {
class DataSet;
class Query;
}  // namespace platform::db

namespace edoc {

struct PassosAposEnvioNFe {
    using Passo = std::function<void(TPainelEDoc&)>;
    using PassoNotas = std::function<void(TPainelEDoc&, platform::db::Query& notas)>;
    Passo ValidarPreAutorizacaoSupplierPay, EnviarFaturamentoSupplierPay, SolicitarBoletosSupplierPay;
    std::function<void(TPainelEDoc&, long long idNota)> CancelarFaturamentoSupplierPay;
    PassoNotas GerarBoletosNotas;
    std::function<void(TPainelEDoc&, platform::db::Query& notas, int operacao)> GerarEnviarBoletos;
    std::function<bool()> VerificarHomologacaoBoletosNotas;
    // The expedition files of the sent notes of the selection, written in the folder given.
    std::function<void(TPainelEDoc&, const QString& pastaTemp)> EnviarArquivoExpedicaoEmail;
    // Number, series and key of a note into the active list and the notes' query.
    std::function<void(platform::db::DataSet* ativa, long long idNota, platform::db::Query* notas)> AtualizarNumeracaoNota;
    // Load tab: the card pre-authorisations of the notes about to be sent (a refused note leaves
    // the selection) and, after the batch, the capture of the authorised notes' transactions.
    PassoNotas ConsultarPagamentoCartao;
    Passo CapturarTransacaoCartao;
    // The loads handed to trip monitoring and traceability after a send, and the trip taken
    // back after a cancellation; each for the company of the panel's active list.
    using PassoEmpresa = std::function<void(TPainelEDoc&, long long codigoEmpresa)>;
    PassoEmpresa EnviarViagemMonitoramento, CancelarViagemMonitoramento, EnviarSafeTrace, IntegrarMonitoramentoViagem;
    // The online slip service as the panels' slip datasets (BoletosPainel) use it: the
    // design text of the slip query, the registration of its titles (with the observation
    // dataset; the service's lines go to the panel's log), the PDFs of the registered titles and
    // the stored slip of one title shown.
    QString SqlParametrosPlugBoleto;
    std::function<void(TPainelEDoc&, platform::db::DataSet& titulos, platform::db::DataSet& observacoes)> RegistraBoletosPlugBoleto;
    std::function<void(platform::db::DataSet& solicitados)> GeraPDFBoletosPlugBoleto;
    std::function<bool(long long sequencialTitulo, bool visualizar)> ImprimeBoletoGerado;
};
PassosAposEnvioNFe& PassosAposEnvio();

// The user's temporary folder with a trailing separator; empty when it cannot be had (missing or
// not writable).
QString GetNomeDiretorioTemp();

}  // namespace edoc

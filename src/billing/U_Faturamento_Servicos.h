#pragma once
// What the billing run calls of the neighbours that are built apart: the slip service (bank
// slips and their typing lines), the document-server panel through which that service reads
// the notes, and the reclassification module of the webhook service. Each neighbour registers
// its factory when it is linked in; while one is missing, the run refuses a load that needs it
// before anything is written. The e-document panels and the NF-e component of the fiscal kit
// are registered the same way (U_Faturamento_EDoc).
#include <QString>

#include <functional>
#include <memory>

#include "edoc/IImplementsEdoc.h"

namespace billing {

enum class TOperacaoBoleto { opEnviar, opReenviar, opVisualizar };

// The slip service: works on the notes under selection key 7.
class TF_eDocImpressaoBoleto {
public:
    virtual ~TF_eDocImpressaoBoleto() = default;
    int Faturamento = 0;   // 1 when the billing screen drives the generation
    double Empresa = 0;    // the company of the notes
    // Generates the slips of the notes' receivable titles, or only their typing lines, and
    // writes their numbers and typing lines to the titles; drawing a new slip's own number
    // commits the connection's open transaction.
    virtual bool GerenciarGeracaoBoleto(TOperacaoBoleto operacao, bool enviar, bool somenteLinhaDigitavel) = 0;
};

// The document-server panel: exists while the slip service reads its financial-documents list.
class TF_eDoc {
public:
    virtual ~TF_eDoc() = default;
};

// The webhook service's reclassification module.
class TReclassificacao {
public:
    virtual ~TReclassificacao() = default;
    // "OK" on success, else the text of the failure.
    virtual QString Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                         const QString& ATipoReclassificacao, const QString& AJsonRetorno) = 0;
};

using FabricaImpressaoBoleto = std::function<std::unique_ptr<TF_eDocImpressaoBoleto>()>;
using FabricaEDoc = std::function<std::unique_ptr<TF_eDoc>()>;
using FabricaReclassificacao = std::function<std::unique_ptr<TReclassificacao>()>;

// An empty factory takes the registration back.
void RegistraImpressaoBoleto(FabricaImpressaoBoleto fabrica);
void RegistraEDoc(FabricaEDoc fabrica);
void RegistraReclassificacao(FabricaReclassificacao fabrica);
// The slip step needs both the slip service and the panel.
bool ImpressaoBoletoDisponivel();
bool ReclassificacaoDisponivel();

// The load's reclassification told to the webhook service ("I" when it is billed, "D" when its
// billing is undone), when an order of the load has items drawn from a product account and the
// resource "Reclassificacao" of "QuorvaneWebhooks" is enabled; nothing otherwise. Raises
// "Erro ao comunicar com o WebHooks " + CR + the reason on a failure or a reply other than "OK".
void EnviaReclassificacaoWebhook(const QString& romaneio, const QString& operacao);

// The e-document panel that serves a company, obtained for one call and released after it.
using IImplementsEdoc = ::edoc::IImplementsEdoc;

// The NF-e component of the fiscal kit, configured for one company.
class TComponenteNFe {
public:
    virtual ~TComponenteNFe() = default;
    virtual QString GetDiretorioTemplates() = 0;
    // Writes the DANFE of the XML to the file; raises on failure.
    virtual void ExportarDanfe(const QString& lote, const QString& xml, const QString& arquivoModelo, int formato,
                               const QString& arquivo, bool cnpjTerceiro) = 0;
};

using FabricaEDocInterface = std::function<std::unique_ptr<IImplementsEdoc>(long long empresa)>;
using FabricaComponenteNFe = std::function<std::unique_ptr<TComponenteNFe>(int empresa)>;
void RegistraEDocInterface(FabricaEDocInterface fabrica);
void RegistraComponenteNFe(FabricaComponenteNFe fabrica);
// Null while nothing is registered.
std::unique_ptr<IImplementsEdoc> CreateEDocInterface(long long empresa);
std::unique_ptr<TComponenteNFe> CriaComponenteNFe(int empresa);

}  // namespace billing

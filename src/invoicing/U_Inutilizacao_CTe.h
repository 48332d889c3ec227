#pragma once
// Voiding a range of CT-e numbers of one series for one emitter (a carrier entity of the company
// that issues CT-e) at the tax authority, through the document server. The e-document panels
// create it (owner: the panel) into F_Inutilizacao_CTe, show it modally and release it.
// "&Inutilizar" checks the fields, sends the request and, when the server accepts it, stores the
// voiding with its protocol in VELMO_FIS.CTE_INUTILIZACAO (committed at once) and starts a new
// entry. A refusal, a rejected answer or a failed connection is shown and stores nothing; the
// typed range stays for correction.
#include <QString>
#include <QVariant>

#include <functional>

#include "frame/C_DetailGrid5.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/LookupField.h"

namespace invoicing {

// What the in-process panel answers to a voiding it makes itself.
struct TRetornoManager {
    QString protocolo, retorno;
};
using TEventoInutilizacao =
    std::function<TRetornoManager(QObject* Sender, const QString& pAno, const QString& pCnpj, const QString& pModeloDoc,
                                  const QString& pSerie, const QString& pFaixa_inicial, const QString& pFaixa_final,
                                  const QString& pMotivo)>;

class TF_Inutilizacao_CTe : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Inutilizacao_CTe(Form* owner = nullptr);

    platform::db::Query *Q_inutilizacaoCTe, *Q_Empresa, *Q_Inutilizacoes;
    platform::db::UpdateSql Upd_inutilizacaoCTe;
    platform::ui::DataSource *DS_inutilizacaoCTe, *DS_Empresa, *DS_Inutilizacoes;
    platform::ui::DBEdit *DBEdit_Serie, *DBEdit_NumeroInicial, *DBEdit_NumeroFinal, *DBEdit_Motivo;
    platform::ui::DBLookupComboBox* cbEmpresa;
    platform::ui::LookupField* Emitente;
    platform::ui::DBGrid* DBGrid1;

    // An emitter (its entity code) preset before showing; 0: none.
    double vEmitente = 0;
    // "http://" (or "https://" when the server's host says so) + host + ":" + port.
    QString ServerURL;
    TEventoInutilizacao vInutilizarCTe;

    void fncSetEmitente(double pEmitente) { vEmitente = pEmitente; }
    void gerenciaChamadaInutilizacao(const QVariant& id_entidade, const QVariant& codigoEmpresa);

    void FormShow(QObject* sender) override;
    void B_GravaClick(QObject* sender) override;

    void inutiliza();
    // Raises the tail of a refused answer (after its second comma).
    void validaException(const QString& retorno);
    // Keeps the protocol and return text, stores the voiding and starts a new entry.
    void validaRetornoInutilizacao(const QString& retorno);
    void setarProtocolo(const QString& numero_protocolo);
    void setarRetorno(const QString& retorno_edoc);
    void atualizaGrid();
    void setarEmitenteDefault();

private:
    void EnviaInutilizacaoServidor(const QVariant& inicial, const QVariant& final_, const QVariant& empresa,
                                   const QVariant& serie, const QString& motivo);
    void novoRegistro();
    void emitenteAceito(platform::ui::LookupField& campo);
    void cbEmpresaCloseUp();
    platform::db::Field& campo(const char* nome);
};

extern platform::ui::GlobalForm<TF_Inutilizacao_CTe> F_Inutilizacao_CTe;

// Registers the dialog by its class name; called at the library's start-up.
void RegistraInutilizacaoCTe();

}  // namespace invoicing

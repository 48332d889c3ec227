#pragma once
// The manifest (MDF-e) tab of both e-document panels: the opening on the billing screen's
// manifests, the list and its ticks, the selection, the state checks every manifest action runs
// first, the state writers and the small look-ups other steps use. One code for both panels.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace platform::db {
class DataSet;
class Query;
}  // namespace platform::db
namespace platform::ui {
class ComboBox;
class Grid;
}  // namespace platform::ui

namespace edoc {

class TF_eDoc;
class TF_eDoc_Nativo;

// Opens the panel modally on the closed manifests of key 16; none: a warning and no panel.
void gerenciarMDFe(TF_eDoc& painel);
void gerenciarMDFe(TF_eDoc_Nativo& painel);

// The tab's list grid (made with the list on first use).
platform::ui::Grid& gradeMDFe(TF_eDoc& painel);
platform::ui::Grid& gradeMDFe(TF_eDoc_Nativo& painel);

// The ticked manifests into key 1, the selection reopened and returned.
platform::db::Query& selecionarMDFe(TF_eDoc& painel);
platform::db::Query& selecionarMDFe(TF_eDoc_Nativo& painel);

// Every row ticked (1) or not (0), the list reopened first; and every tick flipped.
void marcarTodosMDFe(TF_eDoc& painel, int valor);
void marcarTodosMDFe(TF_eDoc_Nativo& painel, int valor);
void inverterSelecaoMDFe(TF_eDoc& painel);
void inverterSelecaoMDFe(TF_eDoc_Nativo& painel);

// After an action: the list reopened (an open transaction rolled back) and the given manifests
// ticked again; never raises (a failure goes to the progress memo).
void remarcarSelecaoMDFe(TF_eDoc& painel, platform::db::DataSet& manifestos);
void remarcarSelecaoMDFe(TF_eDoc_Nativo& painel, platform::db::DataSet& manifestos);

// The check before a send ('E') or a resolve ('R'): each failed rule warns; true when all passed.
bool validarSelecaoOperacaoMDFe(TF_eDoc& painel, platform::db::DataSet& selecao, char operacao);
bool validarSelecaoOperacaoMDFe(TF_eDoc_Nativo& painel, platform::db::DataSet& selecao, char operacao);

// The checks before editing observations, exporting XML and mailing: a warning and a silent
// abort. The document-server panel also mails cancelled manifests.
void validarSelecaoObservacaoMDFe(platform::db::DataSet& selecao);
void verificaSelecaoExportaXMLMDFe(platform::db::DataSet& selecao);
void verificaSelecaoReenviarEmailMDFe(platform::db::DataSet& selecao, bool permiteCancelados);

// One manifest's XML saved as the folder, "/", the key and ".xml": the document server's answer
// as received, or the XML stored on the manifest. A failure: an error dialog, the buttons
// enabled again and the text raised.
void exportarXMLMDFe(TF_eDoc& painel, const QString& chave_acesso, const QString& pasta);
void exportarXMLMDFe(TF_eDoc_Nativo& painel, const QString& chave_acesso, const QString& pasta, const QString& xmlArmazenado);

// The document server mails one manifest's XML and PDF to each invoicing address of its parties,
// one request per address; a failure ends that manifest's mailing in red. The manager checks the
// selection and mails each selected manifest.
void enviarEmailMDFe(TF_eDoc& painel, const QString& chave_acesso, long long id_mdfe, const QString& numero);
void gerenciaReenvioEmailsMDFe(TF_eDoc& painel, platform::db::DataSet& selecao);

// The in-process panel mails the manifest's stored XML and its DAMDFE (made by the component)
// with the company's mail account, one message per address; a failure ends that manifest's
// mailing (in red when verbose). After a send only authorised manifests are mailed, unchecked and
// silently.
void enviarEmailMDFe(TF_eDoc_Nativo& painel, const QString& chave_acesso, long long id_mdfe, const QString& numero, const QString& xml,
                     long long codigo_empresa, bool verboso);
void gerenciaReenvioEmailsMDFe(TF_eDoc_Nativo& painel, platform::db::DataSet& selecao, bool pEnviandoAposAutorizacao);

// A driver (an employee's code, chosen by the caller) added to each selected authorised manifest
// through the document server's event; the row is written only after the server accepted it.
// A manifest in another state: a warning, the memo cleared, the rest left.
void inserirCondutorMDFe(TF_eDoc& painel, long long codigo_funcionario);
// The driver search on the employees of the driver function; 0 when nothing was chosen. The
// button's action: the search, then the insert of the chosen driver.
long long pesquisarCondutor();
void btnInserirCondutorClick(TF_eDoc& painel);
void gravarCondutorMDFe(long long id_mdfe, long long id_entidade, const QString& nome, const QString& cpf);

// The state writers, each committed by itself.
void setarSituacaoMDFeCancelado(long long id_mdfe, const QString& xmlCancelamento, const QString& dataCancelamento);
void setarSituacaoMDFeDenegado(long long id_mdfe);
void setarSituacaoMDFeDigitacao(long long id_mdfe);

// The document sits in a manifest neither in typing nor cancelled (pass 0 for the other kind).
bool documentoEmMDFeAtivo(long long id_cte, long long id_nota_fiscal);
long long retornarEmpresaNota(long long id_nota_fiscal);
// The coupon's company, read on the point of sale's connection (its database name).
long long retornarEmpresaCupom(long long id_cupom, const QString& conexaoPDV);

void carregarModosMDFe(platform::ui::ComboBox& comboModo);

// When the technical note (code and version) takes effect for the manifest, in the environment of
// the panel's label ("Produção", "Homologação"; empty reads as production): 01/01/2021 when the
// manifest is not found, invalid when the note is not registered. In force: after 01/01/2021 and
// not after the server's clock.
QDateTime dataVigenciaNotaTecnicaMDFe(const QString& codigo, double versao, long long id_mdfe, const QString& ambiente);
bool notaTecnicaVigente(const QString& codigo, double versao, long long id_mdfe, const QString& ambiente);
bool notaTecnica2021001Vigente(long long id_mdfe, const QString& ambiente);
inline QDateTime retornaVigenciaNotaTecnicaMDFe(const QString& codigo, double versao, long long id_mdfe, const QString& ambiente) {
    return dataVigenciaNotaTecnicaMDFe(codigo, versao, id_mdfe, ambiente);
}
inline bool notaTecnicaMDFeVigente(const QString& codigo, double versao, long long id_mdfe, const QString& ambiente) {
    return notaTecnicaVigente(codigo, versao, id_mdfe, ambiente);
}

// The manifest tab of a load (its master load's closed manifests) or of a trip, shown when it has
// any; from then on the panel's manifest list is that one.
void verificarMDFeViagem(TF_eDoc& painel, long long sequencial_romaneio, long long id_cte_viagem);
void verificarMDFeViagem(TF_eDoc_Nativo& painel, long long sequencial_romaneio, long long id_cte_viagem);
void habilitaEdocViagem(TF_eDoc& painel, long long sequencial_romaneio, long long id_cte_viagem);
void habilitaEdocViagem(TF_eDoc_Nativo& painel, long long sequencial_romaneio, long long id_cte_viagem);

// Fills both panels' manifest hooks (the load and trip views, the tab change); called at the
// library's start-up.
void RegistraMDFe();

}  // namespace edoc

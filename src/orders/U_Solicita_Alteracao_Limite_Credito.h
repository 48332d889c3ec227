#pragma once
// The credit-limit requests: a request is a row of VELMO_FIN.LIMITE_SOLICITACAO, written pending
// ("P") with the value asked, the reason, the user and the origin; its evaluation is done
// elsewhere and only read here. The list shows the requests of a period, of one customer or of
// all, in a banded read-only grid; its record screen, made with the list, edits the list's own
// row. The order detail makes the list without showing it and asks the record screen for a new
// request of its customer (DadosCliente, origin "PD"). The list is only for a company that
// controls credit analysis and a user allowed to ask; otherwise it says so and closes itself
// right after it is shown. A request changes only while it is not approved, and only a pending
// one can be deleted.
#include <optional>

#include "frame/C_DetailGrid5.h"
#include "frame/C_EntryGrid5.h"
#include "frame/U_Telas.h"
#include "orders/U_PainelCredito.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace orders {

class TF_Solicita_Alteracao_Limite_Credito_Detalhe;

class TF_Solicita_Alteracao_Limite_Credito : public velmo::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_Solicita_Alteracao_Limite_Credito(Form* owner = nullptr);

    platform::ui::Panel* Panel_Filtro;
    platform::ui::DateEdit *edtDataInicial, *edtDataFinal;
    platform::ui::Edit* edtCliente;
    platform::ui::SpeedButton* B_ClienteSolicitaLimite;
    platform::ui::Label* lblCliente;
    platform::ui::Grid* gridManutencaoCredito;
    platform::ui::MenuItem* Localiza1;
    platform::db::Query* Q_ValidaUsuario;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;
    void FormDestroy(QObject* sender) override;
    void B_LocalizaClick(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    void B_AlteraClick(QObject* sender) override;
    void B_ExcluiClick(QObject* sender) override;
    void B_PrintClick(QObject* sender) override;
    void Localiza1Click(QObject*) { B_Localiza->Click(); }
    void MainTableAfterInsert(platform::db::DataSet& ds);
    void MainTableAfterOpen(platform::db::DataSet& ds);
    void B_ClienteSolicitaLimiteClick(QObject* sender);
    void edtClienteExit(QObject* sender);
    // The company's control and the user's right: without them an error box, and the screen
    // closes once the event loop runs.
    void ValidaPermissaoSolicitacao();
    // The order detail's request: a new one for this customer and origin, on the record screen.
    void SolicitaPeloPedido(const velmo::telas::SolicitaLimiteCredito& pedido);

    TF_Solicita_Alteracao_Limite_Credito_Detalhe* Detalhe = nullptr;

private:
    void reabre();
};

class TF_Solicita_Alteracao_Limite_Credito_Detalhe : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_Solicita_Alteracao_Limite_Credito_Detalhe(Form* owner, TF_Solicita_Alteracao_Limite_Credito* lista);

    platform::ui::DBEdit* DBE_Codigo;
    platform::ui::SpeedButton* B_ProcuraCliente;
    platform::ui::Label *LBL_CNPJ, *LBL_RazaoSocial;
    platform::ui::DBEdit *DBT_CNPJ, *DBT_RazaoSocial, *DBT_NomeFantasia;
    platform::ui::DBNumberEdit* DBE_LimiteSolicitado;
    platform::ui::DBMemo* DBM_Motivo;
    platform::ui::GroupBox *gbEstaSolicitacao, *gbSituacaoCliente;
    platform::ui::DBEdit *DBT_Situacao, *DBT_User, *DBT_DataUser, *DBT_AprovadoPor, *DBT_Origem, *DBT_Dias;
    platform::ui::Panel* pnlSituacao;
    PainelCredito Painel{};
    platform::db::Query* Q_Situacao_Cliente;
    platform::ui::DataSource* DS_Situacao_Cliente;

    // A new request for the customer with that origin, shown modally (the list must exist).
    void DadosCliente(double ACodigoCliente, const QString& AOrigem);
    void ConfiguraMascaraValorSolicitado();
    // "F": CPF and name; "J": CNPJ and company name; anything else changes nothing.
    void ConfiguraTipoPessoa(const QString& tipoPessoa);
    // The chain column shows only for a customer with a chain head.
    void ExibeColunaRede();

    void Novo() override;
    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;
    void B_GravaClick(QObject* sender) override;
    void DBE_CodigoExit(QObject* sender);
    void B_ProcuraClienteClick(QObject* sender);
    void Q_Situacao_ClienteAfterOpen(platform::db::DataSet& ds);

private:
    TF_Solicita_Alteracao_Limite_Credito* lista_;
    // The customer and origin of the request DadosCliente opens.
    std::optional<velmo::telas::SolicitaLimiteCredito> pedido_;
};

extern platform::ui::GlobalForm<TF_Solicita_Alteracao_Limite_Credito> F_Solicita_Alteracao_Limite_Credito;
extern platform::ui::GlobalForm<TF_Solicita_Alteracao_Limite_Credito_Detalhe> F_Solicita_Alteracao_Limite_Credito_Detalhe;

// Registers the request list under telas::kSolicitaLimiteCredito; it takes the order detail's
// request.
void RegistraSolicitaLimiteCredito();

}  // namespace orders

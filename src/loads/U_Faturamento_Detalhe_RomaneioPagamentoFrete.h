#pragma once
// The freight payment of a load: the grid of the sub-tab "Pagamento Frete" of the load detail
// with its buttons, and the payment dialog with its component and instalment dialogs. A load
// has any number of payments; each says who pays, cash or on credit, the contract value split
// into components, the instalments and advance of a payment on credit, and where the money goes
// (bank and agency, or a payment institution's CNPJ with a PIX key).
#include <QObject>

#include "frame/C_DetailGrid5.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/LookupField.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Lista.h"

namespace loads {

class TF_Faturamento_Detalhe_Romaneio;

// Whether the stored sums close a payment: the components equal the contract value within
// 0.01, and a payment on credit has instalments that with the advance equal it within 0.01.
// The error of the first check that fails; empty when all pass.
QString VerificaFechamentoPagamento(const rtl::Decimal& contrato, const rtl::Decimal& adiantamento, bool aPrazo,
                                    const rtl::Decimal& componentes, long long parcelas, const rtl::Decimal& totalParcelas);

class PagamentoFreteRomaneio : public QObject {
    Q_OBJECT
public:
    PagamentoFreteRomaneio(TF_Faturamento_Detalhe_Romaneio& tela, QWidget* aba);

    platform::db::Query* Q_PagamentoFrete;
    platform::ui::DataSource* DS_PagamentoFrete;
    platform::ui::Grid* CXG_PagamentoFreteDBTV;
    platform::ui::SpeedButton *B_AddPagFrete, *B_ModPagFrete, *B_ExcluiPagFrete;

    // The load detail is shown: the payments of its load.
    void AoExibir();

    void B_AddPagFreteClick(QObject* sender);
    void B_ModPagFreteClick(QObject* sender);
    void B_ExcluiPagFreteClick(QObject* sender);
    void Q_PagamentoFreteBeforeOpen(platform::db::DataSet& d);
    void Q_PagamentoFreteAfterOpen(platform::db::DataSet& d);
    void Q_PagamentoFreteAfterInsert(platform::db::DataSet& d);
    // The ten checks of a payment, in their order; each refusal is an error and an abort.
    void Q_PagamentoFreteBeforePost(platform::db::DataSet& d);
    // The payment's components and instalments go with it, in the delete's transaction.
    void Q_PagamentoFreteBeforeDelete(platform::db::DataSet& d);

private:
    platform::db::DataSet& rom() const;
    TF_Faturamento_Detalhe_Romaneio& t_;
};

class TF_Faturamento_Detalhe_RomaneioPagamentoFrete : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Detalhe_RomaneioPagamentoFrete(Form* owner = nullptr);

    platform::ui::DataSource *DS_Pagamento, *DS_TipoPagamento, *DS_AntecipacaoParcela, *DS_ComponentesPagFrete,
        *DS_InformacoesPagPrazo;
    platform::db::Query *Q_TipoPagamento, *Q_AntecipacaoParcela, *Q_ComponentesPagFrete, *Q_InformacoesPagPrazo;
    platform::ui::LookupField *lkResponsavel, *lkBanco;
    platform::ui::DBEdit *DBEResponsavel, *DBEBanco, *DBEAgencia, *DBEDigito, *DBECNPJ, *DBEChavePix;
    platform::ui::SpeedButton *B_Entidade, *B_Banco;
    platform::ui::DBNumberEdit *DBEValorTotalFrete, *DBEValorContrato, *DBEVALORADIANTAMENTO;
    platform::ui::DBLookupComboBox *DBLK_TipoPagamento, *DBLK_AntecipacaoParcela;
    platform::ui::DBCheckBox *chkAltoDesempenho, *chkAntecipaAdiantamento;
    platform::ui::PageControl* pgcDetalhes;
    platform::ui::TabSheet *tbsComponentes, *tbsParcelas;
    platform::ui::Grid *CXG_ComponentesDBTV, *CXG_InformacoesPagDBTV;
    platform::ui::SpeedButton *B_AddCompPag, *B_ModCompPag, *B_ExcluiCompPag, *B_AddInfoPrazo, *B_ModPagPrazo, *B_ExcluiPagPrazo;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    // The three close checks on the saved components and instalments; a failure keeps it open.
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;

    void DBLK_TipoPagamentoCloseUp(QObject* sender);
    void DBEBancoAceito(QObject* sender);
    void DBEAgenciaExit(QObject* sender);
    void DBEDigitoExit(QObject* sender);
    void DBECNPJExit(QObject* sender);
    void DBEVALORADIANTAMENTOExit(QObject* sender);
    void B_AddCompPagClick(QObject* sender);
    void B_ModCompPagClick(QObject* sender);
    void B_ExcluiCompPagClick(QObject* sender);
    void B_AddInfoPrazoClick(QObject* sender);
    void B_ModPagPrazoClick(QObject* sender);
    void B_ExcluiPagPrazoClick(QObject* sender);

    void Q_ComponentesPagFreteAfterInsert(platform::db::DataSet& d);
    void Q_ComponentesPagFreteBeforePost(platform::db::DataSet& d);
    void Q_InformacoesPagPrazoAfterInsert(platform::db::DataSet& d);
    void Q_InformacoesPagPrazoBeforePost(platform::db::DataSet& d);

private:
    // Enabling of the fields; true when the control has just become enabled.
    void HabilitaCNPJ(bool habilita);
    bool HabilitaBanco(bool habilita);
    bool HabilitaAntecipaAdiantamento(bool habilita);
    void VerificaVencimento(platform::db::DataSet& d);
    void bancoOuAgenciaSaiu(const char* campo);
    long long idPagamento() const;
    platform::db::Field& campo(const char* nome) const;
    bool editando() const;
    // Saves a payment being typed first (the rows refer to it), then opens the row's dialog.
    void abreDetalhe(platform::db::Query* lista, AcaoLista acao, bool componente);
    void reabre(platform::db::Query* q);
};

class TF_Faturamento_Detalhe_RomaneioCompPagFrete : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Detalhe_RomaneioCompPagFrete(Form* owner = nullptr);
    platform::db::Query* Q_TipoComponente;
    platform::ui::DataSource *DS_TipoComponente, *DS_Componente;
    platform::ui::DBLookupComboBox* DBLK_Tipo;
    platform::ui::DBNumberEdit* DBEValorComponente;
    platform::ui::DBEdit* DBEDescricao;
    void FormShow(QObject* sender) override;
    // The description is for type "99" only; another type clears it.
    void DBLK_TipoCloseUp(QObject* sender);
};

class TF_Faturamento_Detalhe_RomaneioInfoPagPrazo : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Detalhe_RomaneioInfoPagPrazo(Form* owner = nullptr);
    platform::ui::DataSource* DS_Parcela;
    platform::ui::DBDateEdit* DBEVencimento;
    platform::ui::DBNumberEdit* DBEValorParcela;
};

extern platform::ui::GlobalForm<TF_Faturamento_Detalhe_RomaneioPagamentoFrete> F_Faturamento_Detalhe_RomaneioPagamentoFrete;

}  // namespace loads

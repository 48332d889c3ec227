#pragma once
// The load detail: edits the billing screen's current load row in place (its controls are bound
// to the billing screen's DS_Romaneio) and saves it through the billing screen's own update, so
// every save runs the checks of a posted load row. Opened by name (velmo::telas::kDetalheRomaneio)
// with the intent AlteraRegistro; F_Faturamento_Detalhe_Romaneio holds it while it exists.
#include <QPointer>
#include <QVariant>

#include "frame/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/LookupField.h"

namespace billing {
class TF_Faturamento;
}

namespace velmo::telas {
struct AlteraRegistro;
}

namespace loads {

class ItensSemLeitor;
class FreteRomaneio;
class TransporteRomaneio;
class PagamentoFreteRomaneio;
class RemessaArmazem;
class RemessasRomaneio;

using platform::db::Query;
using platform::ui::CheckBox;
using platform::ui::DataSource;
using platform::ui::DBEdit;
using platform::ui::Label;
using platform::ui::LookupField;
using platform::ui::Panel;
using platform::ui::SpeedButton;
using platform::ui::TabSheet;

class TF_Faturamento_Detalhe_Romaneio : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Detalhe_Romaneio(Form* owner = nullptr);
    ~TF_Faturamento_Detalhe_Romaneio() override;

    // ---- tool bar ----
    SpeedButton *b_ImportaPesos, *b_CalcularFrete, *b_FecharFrete, *btnEncerrar, *btnControlePallet, *B_importar;

    // ---- pages ----
    platform::ui::PageControl* pgc_dados_gerais;
    TabSheet *TBS_dados_gerais, *TBS_frete;
    Panel *Panel1, *PanelSetorEntrega, *PanelNumeroRomaneio, *pnlDadosEsquerda, *pnlPlacaVeiculo, *Panel2, *Panel9, *Panel5;
    platform::ui::GroupBox* GroupBox4;
    Label *Label20, *Label3, *Label44, *Label45, *LabelCarregamento, *lblTipoOperacao, *lblPedidoCTe, *lblNCM, *lblGTIN;
    DBEdit *DBEdit6, *DBHorarioLacre, *DBEdit1, *DBEditPlacaCarreta, *DBEditPlacaCarreta2, *DBEdit13, *DBEdit16, *DBEdit19,
        *DBEdit20, *DBEditRomaneio, *DBEditCarregamento, *edtPedidoCTe, *PLACA_VEICULO, *DBEditGanchos, *DBEdit5,
        *NUMERO_CONTAINER, *DBEditLacreAgencia, *DBEditLacreNavio, *DBEditLacreInspecao, *DBEditCepInicial, *DBEditCepFinal;
    SpeedButton *btn_pesagem, *b_PedidoCTe, *B_CEPInicial, *B_CEPFinal;
    CheckBox* CheckBox1;
    platform::ui::DBLookupComboBox *DBCB_UF, *DBModalidadeFrete, *cmbTipoOperacaoTransportadora, *cmbTipoCarga;
    LookupField *lkTransportadora, *lkVeiculo, *lkMotorista, *lkEntregador, *lkEntregador2, *lkSetorEntrega, *lkProduto;
    DBEdit *DBEdit2, *DBEdit7, *DBEdit8, *DBEdit9, *DBE_Entregador2, *DBEdit15, *DBEProdPredominante;
    SpeedButton *b_transportadora, *b_veiculo, *b_motorista, *b_entregador, *b_entregador2, *b_setor_entrega,
        *B_ProdPredominante;
    platform::ui::PageControl* PageControl1;
    TabSheet *TabPedidoSemLeitor, *TabPedidoSemLeitorDastrova, *TabSheet2, *TabSheet3, *TabFreteAutomatico,
        *TabExpedicaoArmazem, *tbsTransporte, *tabRemessaFormacaoLote, *tabRemessaContaOrdem;
    // The sub-tabs of "Transporte".
    platform::ui::PageControl* pgcTransporte;
    TabSheet *tbsProdutoPredominante, *tbsValePedagio, *tbsPagamentoFrete;

    // ---- datasets ----
    Query *Q_Parametros, *Q_ParametrosExportacao, *Q_Funcionario, *Q_TIpoOperacaoTransportadora, *Q_Cliente, *Q_Container,
        *Q_PermissaoFuncionario, *Q_UF, *Q_ModalidadePadrao, *Q_TipoCarga, *Q_Pesagem, *Q_PesoBruto;
    DataSource *DS_UF, *DS_ModalidadePadrao, *DS_TIpoOperacaoTransportadora, *DS_TipoCarga;
    // The items without reader, the credit box, closing the load and the box import.
    ItensSemLeitor* Itens = nullptr;

    // ---- handlers ----
    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;
    void B_GravaClick(QObject* sender) override;
    void pgc_dados_geraisChange(QObject* sender);
    void PageControl1Change(QObject* sender);
    void DBEdit2Exit(QObject* sender);
    void DBEdit7Exit(QObject* sender);
    void DBEProdPredominanteExit(QObject* sender);
    void DBEdit5KeyPress(QObject* sender, QChar& key);
    void btn_pesagemClick(QObject* sender);
    void DBEdit13Exit(QObject* sender);
    void DBEdit15Exit(QObject* sender);
    void btnObterPesoClick(QObject* sender);

    // ---- shared routines ----
    void AtualizaSituacaoEncerramento(const QString& lacre);
    void HabilitaCamposNotasEmitidas();
    void AjustaAlturaTela();
    static QString RetornaMascaraPlaca(const QString& uf);
    // A mask of the plate notation ("lll 9a99") as the edit takes it.
    static QString MascaraEdicao(const QString& mascara);
    bool TransportadoraGeraMDFe(double codigoEmpresa, double transportadora);
    QString RetornaNCMProduto(const QVariant& codigoProduto);
    QString RetornaGTINProduto(const QVariant& codigoProduto, double codigoEmpresa);
    void PreencheDadosTransporte();
    void ExibePedidoCTe(bool visivel);
    // "Obter Peso": the weighing's net weight into the current item (posted by the user).
    void ObtemPesoPesagem();
    // The orders' weights into the bulk items nobody weighed (company parameter importa_pesos_pedido).
    void ImportaPesosPedido(double romaneio);
    // With the trip monitoring of layout "T" and a route, the carrier and the driver are required.
    void VerificaMonitoramentoViagem();

    // The registry's intent: edit the list's current row (the registry shows the screen modally).
    void EditaRegistro(const velmo::telas::AlteraRegistro& pedido);

    // ---- state ----
    int vCodigoModalidadeFrete = 0;
    double vCodigoVeiculoOld = 0;
    bool v_pedido_exportacao = false;
    bool vExecutouAtualizacaoLimiteCredCliente = false;
    QVariant vUtilizaLimiteCreditoRpl;
    QString vRamoAtividade, vMetodoExpedicao, MASK_CNPJ, usuario;
    QVariant vUtilizaReplicacaoDados;
    bool vReterICMSFrete = false;
    int paginaLembrada = 0;
    // The freight of the load (its tab, grids and buttons).
    FreteRomaneio* Frete = nullptr;
    // The toll vouchers, CT-e order, postal codes and plate mask; the freight payment.
    TransporteRomaneio* Transporte = nullptr;
    PagamentoFreteRomaneio* PagamentoFrete = nullptr;
    // The warehouse's return file; the remittances, certificates, lot formation and pallets.
    RemessaArmazem* Armazem = nullptr;
    RemessasRomaneio* Remessas = nullptr;

private:
    friend class ItensSemLeitor;
    friend class FreteRomaneio;
    friend class TransporteRomaneio;
    friend class PagamentoFreteRomaneio;
    friend class RemessaArmazem;
    friend class RemessasRomaneio;
    billing::TF_Faturamento& fat() const;
    platform::db::DataSet& rom() const;
    platform::db::Field& campo(const char* nome) const;
    int parametro(const char* nome) const;
    QString parametroTexto(const char* nome) const;
    void removeMascarasPlaca();
    // The register of a lookup field, with what this screen does differently.
    platform::ui::LookupSource fonte(const char* cadastro);
    // What a weighing refused by the check leaves: the id is typed but not accepted.
    bool pesagemRecusada_ = false;
    QPointer<platform::db::Query> editada_;
};

extern platform::ui::GlobalForm<TF_Faturamento_Detalhe_Romaneio> F_Faturamento_Detalhe_Romaneio;

// Registers the screen under its name (called at library start).
void RegistraDetalheRomaneio();

}  // namespace loads

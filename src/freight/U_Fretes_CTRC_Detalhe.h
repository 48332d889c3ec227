#pragma once
// The detail of one freight bill on the list's row (the record-detail protocol: the list hands
// over Q_Fretes, saving posts through the list's checks and commits). A new bill gets its key,
// number, series, date and defaults; every coded field has its search (F3) and its exit, which
// shows what the code names; the price, subtotal, totals and ICMS follow the typed amounts
// (rounded to cents, halves to even); the CFOP follows the cargo nature; a vehicle of the fleet
// locks its plate fields; a bill released for emission opens with its editing pages locked. The
// notes the bill carries are listed on the third page and edited on F_Frete_CTRC_Nota.
#include "frame/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace freight {

class TF_Fretes_CTRC;
class TF_Frete_CTRC_Nota;

class TF_Fretes_CTRC_Detalhe : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Fretes_CTRC_Detalhe(Form* owner, TF_Fretes_CTRC* lista);

    platform::ui::DataSource* DS_Frete;
    platform::ui::PageControl* PageControl1;
    platform::ui::TabSheet *TabSheet_CTRC, *TabSheet_DadosAdicionais, *TabSheet_NotaFiscal;
    // Header.
    platform::ui::DBEdit *DBEdit_IdFrete, *DBEdit_NumeroCTRC, *DBEdit_Serie;
    platform::ui::DBDateEdit *DBDateEdit_Emissao, *DBDateEdit_Retorno, *DBDateEdit_PrevisaoEntrega;
    platform::ui::DBRadioGroup *RG_QuemPaga, *RG_TipoPreco, *RG_TipoViagem, *RG_TipoServico;
    // " Remetente ".
    platform::ui::DBEdit *DBEdit_Remetente, *DBEdit_PropriedadeRemet;
    platform::ui::SpeedButton *B_Remetente, *B_PropriedadeRemet;
    platform::ui::DBCheckBox* DBCheckBox_PrRuralRemet;
    platform::ui::Label *Label_NomeRemet, *Label_EnderecoRemet, *Label_CidadeRemet, *Label_UFRemet, *Label_CNPJRemet,
        *Label_InscRemet;
    // " Destinatário ".
    platform::ui::DBEdit *DBEdit_Destinatario, *DBEdit_PropriedadeDest, *DBEdit_EnderecoDest, *DBEdit_CidadeDest, *DBEdit_UFDest;
    platform::ui::SpeedButton *B_Destinatario, *B_PropriedadeDest;
    platform::ui::DBCheckBox* DBCheckBox_PrRuralDest;
    platform::ui::Label *Label_NomeDest, *Label_CNPJDest, *Label_InscDest;
    // " Veículo ".
    platform::ui::DBEdit *DBEdit_Veiculo, *DBEdit_DescricaoVeiculo, *DBEdit_Marca, *DBEdit_Placa, *DBEdit_UFPlaca,
        *DBEdit_CidadePlaca, *DBEdit_PlacaCarreta, *DBEdit_Transportadora, *DBEdit_RazaoTransportadora, *DBEdit_Motorista,
        *DBEdit_NomeMotorista, *DBEdit_Viagem;
    platform::ui::SpeedButton *B_Veiculo, *B_UFPlaca, *B_CidadePlaca, *B_Transportadora, *B_Motorista, *B_Viagem;
    platform::ui::Label *Label_CidadePlaca, *Label_UFCidadePlaca;
    // " Composição do Frete ".
    platform::ui::DBEdit *DBEdit_PrecoFrete, *DBEdit_PesoFrete, *DBEdit_Subtotal, *DBEdit_SecCat, *DBEdit_Despesas,
        *DBEdit_Pedagio, *DBEdit_Outros, *DBEdit_BaseCalculo, *DBEdit_Aliquota, *DBEdit_ValorICMS, *DBEdit_SituacaoICMS,
        *DBEdit_AliquotaReducao, *DBEdit_ValorTotal, *DBEdit_CFOP;
    platform::ui::SpeedButton *B_PrecoFrete, *B_SituacaoICMS, *B_CFOP;
    platform::ui::Label *Label_DescricaoPreco, *Label_ValorTonelada;
    // "Consignatário".
    platform::ui::DBEdit *DBEdit_Consignatario, *DBEdit_NomeConsig, *DBEdit_CNPJConsig, *DBEdit_InscConsig, *DBEdit_EnderecoConsig,
        *DBEdit_CidadeConsig, *DBEdit_UFConsig;
    platform::ui::SpeedButton* B_Consignatario;
    // "Dados Adicionais".
    platform::ui::DBEdit *DBEdit_CidadeColeta, *DBEdit_CidadeEntrega;
    platform::ui::SpeedButton *B_CidadeColeta, *B_CidadeEntrega, *B_ObservacaoPadrao, *B_CondicoesEspeciais;
    platform::ui::Label *Label_CidadeColeta, *Label_UFColeta, *Label_CidadeEntrega, *Label_UFEntrega;
    platform::ui::DBMemo* DBMemo_Observacao;
    platform::ui::DBEdit *DBEdit_RNTRC, *DBEdit_Seguradora, *DBEdit_Apolice, *DBEdit_Averbacao;
    platform::ui::DBLookupComboBox *DBLookup_ResponsavelSeguro, *DBLookup_UnidadeMedida;
    platform::db::Query *Q_ResponsavelSeguro, *Q_UnidadeMedida;
    // "&Nota Fiscal Transportada".
    platform::ui::GroupBox *GroupBox_Mercadoria, *GroupBox_Notas;
    platform::ui::DBEdit *DBEdit_NaturezaCarga, *DBEdit_Volumes, *DBEdit_Especie, *DBEdit_PesoFatura, *DBEdit_M3Litros,
        *DBEdit_TotalFatura;
    platform::ui::SpeedButton* B_NaturezaCarga;
    platform::ui::Label* Label_NaturezaCarga;
    platform::db::Query* Q_FreteCTRCNota;
    platform::db::UpdateSql UpdFreteCTRCNota;
    platform::ui::DataSource* DS_FreteCTRCNota;
    platform::ui::DBGrid* DBGrid_Notas;
    platform::ui::SpeedButton *B_Adiciona, *B_Altera, *B_Exclui;

    TF_Frete_CTRC_Nota* F_Frete_CTRC_Nota = nullptr;

    // VALOR_FRETE of the chosen price per tonne (0 without a price).
    rtl::Decimal Valor_Frete;
    bool InicForm = false;
    QVariant v_old_id_preco_frete, v_old_natureza_carga, v_new_natureza_carga;

    // Shows the page that holds the field of this column and gives that field, for the focus;
    // null when the screen has no such field.
    QWidget* MostraCampo(const QString& coluna);
    // The list's company, its freight parameters and the bill being edited.
    QVariant Empresa() const;
    int Parametro(const char* coluna) const;
    platform::db::Field& Campo(const char* coluna) const;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormDestroy(QObject* sender);

    // The CFOP of the state pair; refuses an empty state or a payer outside 0 to 3.
    void Frete_Natureza_Operacao(int QuemPaga, const QString& UF_Remetente, const QString& UF_Destinatario);
    void Calcula_Total();
    void EscolhePropriedade(platform::ui::SpeedButton* botao);
    void HabilitaBotoesVeiculo(bool habilita);

    // The field exits, as a clerk leaves each field.
    void RemetenteExit();
    void DestinatarioExit();
    void ConsignatarioExit();
    void PropriedadeRemetExit();
    void PropriedadeDestExit();
    void PrRuralRemetClick();
    void PrRuralDestClick();
    void VeiculoExit();
    void UFPlacaExit();
    void CidadeExit(platform::ui::DBEdit* campo);
    void TransportadoraExit();
    void MotoristaExit();
    void PrecoFreteEnter();
    void PrecoFreteExit();
    void SubtotalEnter();
    void AliquotaExit();
    void SituacaoICMSExit();
    void NaturezaCargaExit();
    void EmissaoExit();
    void B_ObservacaoPadraoClick();
    void B_CondicoesEspeciaisClick();
    // The searches of the coded fields (the button, or F3 in the field).
    void Pesquisa(platform::ui::SpeedButton* botao);

    // The transported notes: reopened for the bill; add (the bill saved first and back in
    // edit), change, delete.
    void AbreNotas();
    void B_AdicionaClick(QObject* sender);
    void B_AlteraClick(QObject* sender);
    void B_ExcluiClick(QObject* sender);

private:
    TF_Fretes_CTRC* lista_;
    // While the screen opens the exits show what is stored: they move no focus.
    bool abrindo_ = false;
    // The focus goes there, unless the screen is opening.
    void foca(QWidget* w);
    void mostraCidade(const QVariant& id, platform::ui::Label* cidade, platform::ui::Label* uf);
    void mostraPropriedade(const QVariant& id, bool remetente);
    bool novo() const;
};

extern platform::ui::GlobalForm<TF_Fretes_CTRC_Detalhe> F_Fretes_CTRC_Detalhe;

}  // namespace freight

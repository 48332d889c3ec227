#pragma once
// The return order entry: the sales order header of a return, on the goods-return wizard's
// Q_Pedido. A new order takes the goods-return screen's company and is checked like a sales
// order before it is posted; closing drops an order left without items or with unpriced items,
// and an order saved with "&Grava" gets its load.
#include <QString>

#include "frame/C_DetailGrid2.h"
#include "frame/U_Telas.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace invoicing {

class TF_DevolucaoMercadoriaAssistente;
class ItensDevolucaoPedido;

class TF_DevolucaoDigitacaoPedido : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_DevolucaoDigitacaoPedido(Form* owner = nullptr);
    ~TF_DevolucaoDigitacaoPedido() override;

    platform::ui::DataSource* DS_Pedido;
    platform::ui::Panel *Panel_Cabecalho, *Panel_Secao, *Panel_EquipeVenda, *Panel_RegiaoVenda, *Panel_Credito;
    platform::ui::DBEdit *DBEdit2, *DBEdit_NumeroPedido, *DBEdit9, *DBEdit3, *DBEdit5, *DBEdit6, *DBEdit11, *DBEdit4, *DBEdit1,
        *dbEquipeVenda, *DBEdit7, *DBEdit_Emissao;
    platform::ui::Label* Label_Empresa;
    platform::ui::SpeedButton *SpeedButton1, *b_secao, *B_Categoria, *B_TabelaPreco, *B_CondicaoPagamento, *B_EspeciePagamento,
        *b_adiciona, *b_Composicao, *b_Cliente, *b_representante, *b_EquipeVenda, *SpeedButton2, *b_devolucao;
    platform::ui::CheckBox* CheckBox_DataEntrega;
    platform::ui::DBDateEdit* AdrockDBDateTimeEdit1;
    platform::ui::PageControl* PageControl1;
    platform::ui::TabSheet *TabProdutos, *TabObservacoes, *TabDescontos;
    platform::ui::DBGrid* DBGrid1;
    platform::ui::Label *Label_ValorTotal, *Label_PesoTotal;
    platform::ui::DBMemo *DBMemo_Expedicao, *DBMemo_Faturamento;
    platform::ui::Memo* Memo1;
    platform::ui::DBSpinEdit *SpinPromocional, *SpinEspecial, *SpinFinanceiro;
    platform::ui::Label *Label_LimiteCredito, *Label_Debito, *Label_Saldo, *Label_LimitePedido;

    platform::db::Query *Q_Cliente, *Q_Credito_Cliente, *Q_Peso, *Q_VerificaPermissao, *Q_Item_Pedido;
    platform::ui::DataSource* DS_Item_Pedido;
    ItensDevolucaoPedido* Itens = nullptr;  // the items tab

    int vFiltroCategoriaVenda = 0;
    QString vFiltro_digitacao_pedido;
    int tabela_preco_descentralizada = 0;
    int especie_pagamento_cliente = 0;
    int LimiteItensPedido = 0;
    int sequencial_linha = 0;
    bool vRepresentanteDigitando = false;
    double vCodigoRepresentanteConectado = 0;
    QString vTipoRepresentante;
    bool sair = false;
    bool efetivado = false;
    bool Historico_Pedido = false;
    // The receivable title "&Devolução" shows, given by the screen that sets Historico_Pedido;
    // when null, the goods-return screen's.
    QVariant sequencial_titulo_receber;

    // From the wizard: the new order on its header.
    void NovoPedido(const velmo::telas::NovoPedidoDevolucao& pedido);

    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;
    void B_GravaClick(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    void CheckBox_DataEntregaClick(QObject* sender);
    void Q_PedidoAfterInsert(platform::db::DataSet& d);
    void Q_PedidoBeforePost(platform::db::DataSet& d);

    // The header fields' search buttons and exit checks.
    void SpeedButton1Click(QObject* sender);
    void DBEdit2Exit(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void DBEdit7Exit(QObject* sender);
    void b_representanteClick(QObject* sender);
    void DBEdit1Exit(QObject* sender);
    void b_ClienteClick(QObject* sender);
    void DBEdit4Exit(QObject* sender);
    void B_CategoriaClick(QObject* sender);
    void DBEdit3Exit(QObject* sender);
    void B_TabelaPrecoClick(QObject* sender);
    void DBEdit5Exit(QObject* sender);
    void B_CondicaoPagamentoClick(QObject* sender);
    void DBEdit6Exit(QObject* sender);
    void B_EspeciePagamentoClick(QObject* sender);
    void DBEdit11Exit(QObject* sender);
    void b_secaoClick(QObject* sender);
    void DBEdit9Exit(QObject* sender);
    void b_EquipeVendaClick(QObject* sender);
    void dbEquipeVendaExit(QObject* sender);
    void b_devolucaoClick(QObject* sender);

private:
    TF_DevolucaoMercadoriaAssistente* assistente() const;
    QVariant empresa() const;
    void configuraDataEntrega(bool focar);
    void abreSituacaoCliente();
    void configuraDescontos();
    void fecha();
    void LigaCampos();
    platform::db::Field& campo(const char* nome) const;
    int visualizarPedidos() const;
    // An exit check runs for a field with a value, on a changed order, while the screen stays.
    bool verificaSaida(const char* coluna) const;
    void escolhe(platform::ui::DBEdit* edit, const char* coluna, const QVariant& escolhido,
                 void (TF_DevolucaoDigitacaoPedido::*saida)(QObject*));
    void verificaCliente(const QVariant& cliente, const QVariant& representante, bool perguntaMesmoDia);
    platform::db::Query* pedido_ = nullptr;
};

extern platform::ui::GlobalForm<TF_DevolucaoDigitacaoPedido> F_DevolucaoDigitacaoPedido;

void RegistraDevolucaoDigitacaoPedido();

}  // namespace invoicing

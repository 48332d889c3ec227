#pragma once
// The release spreadsheet: for one customer, representative, price table and condition and one
// period, a grid of the standard products and of every product released for that key, where
// each row given a released price is stored as a release of that period as soon as it is
// posted, and committed. The user's authority is checked per row as on the release list.
// Saving, deleting and the minimum prices use the company the box shows.
#include "frame/C_Single_Form.h"
#include "frame/NumEdit.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace orders {

class TF_LiberacaoPrecoProduto : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_LiberacaoPrecoProduto(Form* owner = nullptr);

    platform::ui::DBLookupComboBox* dblEmpresa;
    velmo::TNumEdit *NumEdit1, *NumEdit2;
    platform::ui::Edit *NumEdit3, *NumEdit4;
    platform::ui::SpeedButton *SpeedButton2, *SpeedButton8, *SpeedButton3, *SpeedButton4, *b_execute;
    platform::ui::Label *Label2, *Label5, *Label6, *Label9, *Panel1;
    platform::ui::CheckBox* CheckBox1;
    platform::ui::DateEdit *AdrockDateTimeEdit1, *AdrockDateTimeEdit2;
    platform::ui::GroupBox* GroupBox1;
    platform::ui::Grid* DTVProduto;
    platform::ui::SpeedButton *B_Adiciona, *B_Exclui, *b_produtos;
    platform::ui::PopupMenu* PopupMenu1;
    platform::db::Query *QEmpresa, *Q_Parametros, *Q_PermissaoUsuario, *Q_Produtos;
    platform::ui::DataSource *dsEmpresa, *DataSource1;
    platform::db::UpdateSql UpdateSQL1;

    double v_codigo_representante = 0, v_codigo_cliente = 0, v_sequencial_tabela_preco = 0,
           v_sequencial_condicao_pagamento = 0, v_codigo_empresa = 0, v_variacao_unidade_vendida = 0;

    void FormShow(QObject* sender) override;
    void B_SairClick(QObject* sender) override;
    void NumEdit2Exit(QObject* sender);
    void NumEdit1Exit(QObject* sender);
    void NumEdit3Exit(QObject* sender);
    void NumEdit4Exit(QObject* sender);
    void SpeedButton2Click(QObject* sender);
    void SpeedButton8Click(QObject* sender);
    void SpeedButton3Click(QObject* sender);
    void SpeedButton4Click(QObject* sender);
    void b_executeClick(QObject* sender);
    void CheckBox1Click(QObject* sender);
    void B_AdicionaClick(QObject* sender);
    void B_ExcluiClick(QObject* sender);
    void b_produtosClick(QObject* sender);
    void Q_ProdutosBeforeOpen(platform::db::DataSet& ds);
    void Q_ProdutosAfterOpen(platform::db::DataSet& ds);
    void Q_ProdutosAfterInsert(platform::db::DataSet& ds);
    void Q_ProdutosAfterScroll(platform::db::DataSet& ds);
    void Q_ProdutosBeforePost(platform::db::DataSet& ds);
    // The product of the row's code, its minimum price on the key, the released values cleared.
    void CarregaProduto();
    // The forecast typed on a table priced by quantity: the table price for it.
    void DTVProdutoPESO_MINIMOPropertiesValidate();
    void DTVProdutoFocusedItemChanged();

    // The company the box shows (0: "<Todas>").
    double EmpresaSelecionada() const;

private:
    bool chaveEscolhida() const;
    int liberarPrecoAcordo() const;
    void atualizaPesoMinimo();
    platform::db::Field& campo(const char* nome);
};

extern platform::ui::GlobalForm<TF_LiberacaoPrecoProduto> F_LiberacaoPrecoProduto;

// The standard products of the spreadsheet: always listed there, released or not.
class TF_LiberacaoPrecoProdutoPadrao : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_LiberacaoPrecoProdutoPadrao(Form* owner = nullptr);
    platform::ui::DBGrid* DBGrid1;
    platform::ui::SpeedButton *B_Adiciona, *B_Exclui;
    platform::db::Query* Q_ProdutosPadrao;
    platform::ui::DataSource* DataSource1;

    void FormShow(QObject* sender) override;
    void B_AdicionaClick(QObject* sender);
    void B_ExcluiClick(QObject* sender);
};

extern platform::ui::GlobalForm<TF_LiberacaoPrecoProdutoPadrao> F_LiberacaoPrecoProdutoPadrao;

// The release list and its spreadsheets, by name.
void RegistraLiberacaoPreco();

}  // namespace orders

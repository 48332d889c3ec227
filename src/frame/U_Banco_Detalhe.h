#pragma once
// The bank record: the bank row of the list (identity, electronic payment, cheque positions)
// and, written at once or through their own record screen, its financial products and its
// statement texts. A bank approved for slips on one of its accounts keeps its code, name and
// correspondent flag.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace velmo {

class TF_Banco_Detalhe_Extrato_Bancario;
class TF_TipoCodBar;

class TF_Banco_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Banco_Detalhe(Form* owner = nullptr);
    platform::ui::DataSource* DS_Banco;
    // Header.
    platform::ui::Panel* Panel_Cabecalho;
    platform::ui::DBEdit *DBEdit1, *DBEdit2, *DBEdit3;  // code, name, web address
    platform::ui::DBCheckBox* DBCheckBox1;               // "Banco Correspondente"
    platform::ui::PageControl* PageControl1;
    platform::ui::TabSheet *TabPagamentoEletronico, *TabCheque, *TabTiposCodBarra, *TabExtrato, *TabProdutos;
    // "Pagamento Eletrônico".
    platform::ui::DBEdit *DBEdit_GeraRemessa, *DBEdit_ProcessaRetorno, *edtCodigoISPB, *DBEdit_VersaoLayout,
        *DBEdit_Densidade, *DBEdit_NumeroInicialRemessa;
    platform::ui::DBComboBox* DBComboBox_Leiaute;
    // "Cheque": the drawing and its buttons, and the sheet's settings.
    platform::ui::Panel* Panel_Cheque;
    platform::ui::SpeedButton *b_valor, *b_extenso1, *b_extenso2, *b_nominal, *b_cidade, *b_ano, *btVencimento;
    platform::ui::DBSpinEdit *DBEdit_QuantidadeLinhas, *DBEdit_Largura, *DBEdit_DigitoImpressora, *DBEdit_QuantidadeCheques;
    // "Tipos de Códigos de Barra": the default type's row in blue, as the legend says.
    platform::db::Query* Q_TipoCodBar;
    platform::db::UpdateSql UPD_TipoCodBar;
    platform::ui::DataSource* DS_TipoCodBar;
    platform::ui::DBGrid* DBGrid1;
    platform::ui::SpeedButton *bt_AdicionaTpCodBar, *bt_ModificaTpCodBar, *bt_ExcluirTpCodBar, *b_copiaTpCodBar;
    platform::ui::PopupMenu* PopupMenu_TpCodBar;
    platform::ui::MenuItem *Adiciona2, *Modifica2, *Exclui2, *Cpia1;
    platform::ui::Panel* Shape_Padrao;
    platform::ui::Label* Label_Padrao;
    TF_TipoCodBar* F_TipoCodBar = nullptr;
    // "Extrato Bancário".
    platform::db::Query* Q_HistConcBanco;
    platform::db::UpdateSql UPD_HistConcBanco;
    platform::ui::DataSource* DS_HistConcBanco;
    platform::ui::DBGrid* DBGrid3;
    platform::ui::SpeedButton *b_adiciona, *b_modifica, *b_exclui;
    platform::ui::PopupMenu* PopupMenu_Extrato;
    platform::ui::MenuItem *MenuItem1, *MenuItem2, *MenuItem3;
    // "Produtos Financeiros".
    platform::db::Query* Q_ProdutoFinanceiro;
    platform::db::UpdateSql UPD_ProdutoFinanceiro;
    platform::ui::DataSource* DS_ProdutoFinanceiro;
    platform::ui::DBGrid* DBGrid2;
    platform::ui::SpeedButton *SpeedButton2, *SpeedButton4;

    TF_Banco_Detalhe_Extrato_Bancario* F_Banco_Detalhe_Extrato_Bancario = nullptr;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormDestroy(QObject* sender);
    // Leaving the code: the name and web address of the bank with that code, or empty.
    void DBEdit1Exit(QObject* sender);
    void edtCodigoISPBChange(QObject* sender);
    void edtCodigoISPBKeyPress(QObject* sender, QChar& key);
    void SpeedButton2Click(QObject* sender);
    void SpeedButton4Click(QObject* sender);
    void b_valorClick(QObject* sender);
    void b_extenso1Click(QObject* sender);
    void b_extenso2Click(QObject* sender);
    void b_nominalClick(QObject* sender);
    void b_cidadeClick(QObject* sender);
    void b_anoClick(QObject* sender);
    void btVencimentoClick(QObject* sender);
    void b_adicionaClick(QObject* sender);
    void b_modificaClick(QObject* sender);
    void b_excluiClick(QObject* sender);
    void bt_AdicionaTpCodBarClick(QObject* sender);
    void bt_ModificaTpCodBarClick(QObject* sender);
    void bt_ExcluirTpCodBarClick(QObject* sender);
    void b_copiaTpCodBarClick(QObject* sender);
    // The menu items act only through an enabled button.
    void Adiciona2Click(QObject*);
    void Modifica2Click(QObject*);
    void Exclui2Click(QObject*);
    void Cpia1Click(QObject*);
    void DBGrid1DblClick(QObject* sender) { Modifica2Click(sender); }
    void DBGrid1TitleClik(platform::ui::Grid& grid, int column);
    platform::ui::GridCellStyle DBGrid1DrawColumnCell(const platform::ui::GridCell& cell);
    void Q_TipoCodBarAfterInsert(platform::db::DataSet& ds);
    void Q_TipoCodBarBeforePost(platform::db::DataSet& ds);
    void MenuItem1Click(QObject*) { b_adiciona->Click(); }
    void MenuItem2Click(QObject*) { b_modifica->Click(); }
    void MenuItem3Click(QObject*) { b_exclui->Click(); }

private:
    // Whether an approval row stands on one of the bank's accounts or on an account whose
    // correspondent is one of them.
    bool BancoPossuiHomologacao(const QVariant& codigoBanco);
    // Whether another type of the bank than `idTipoCodBar` is its default.
    bool ExisteOutroTipoCodBarPadrao(const QVariant& codigoBanco, const QVariant& idTipoCodBar);
    // Opens the type screen for a new type or the current one.
    void abreTipoCodBar(bool novo, platform::ui::SpeedButton* botao);
    // false: code and name read-only, correspondent flag disabled.
    void HabilitaCamposBanco(bool habilita);
    // A bank being typed is saved before its dependent rows change, and stays in edit.
    void gravaBancoEmEdicao();
    void reabreDetalhes();
    QVariant codigoBanco() const;
};

}  // namespace velmo

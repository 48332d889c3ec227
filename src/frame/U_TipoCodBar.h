#pragma once
// A bank's bar-code types and their pieces: the type screen (description, default mark, the
// pieces grouped by kind), the piece screen (the modality column a piece fills, its position
// and length in the bar code or the typing line) and the dialog that copies a type with its
// pieces to another bank. The type screen is owned by the bank record and edits its type list;
// the piece screen is owned by the type screen and edits its piece list.
#include "frame/C_DetailGrid2.h"
#include "frame/NumEdit.h"
#include "frame/U_FiltroGlobal.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace velmo {

class TF_Config_Boleto;

class TF_TipoCodBar : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // Opened on the bank record's type list through the record protocol.
    explicit TF_TipoCodBar(Form* owner = nullptr);
    platform::ui::DataSource* DS_TipoCodBar;
    platform::ui::DBEdit *DBEdit1, *DBEdit2;  // code (shown), description
    platform::ui::DBCheckBox* DBCheckBox1;    // "Padrão"
    platform::db::Query* Q_Config_Boleto;
    platform::db::UpdateSql UPD_Config_Boleto;
    platform::ui::DataSource* DS_Config_Boleto;
    platform::ui::DBGrid* cxGrid1;  // grouped by the hidden kind
    platform::ui::SpeedButton *bt_Adiciona, *bt_Modifica, *bt_Exclui;
    TF_Config_Boleto* F_Config_Boleto = nullptr;

    void FormCreate(QObject* sender) override;
    void FormDestroy(QObject* sender);
    void FormShow(QObject* sender) override;
    // The three piece buttons, told apart by the sender.
    void ChamaCadastroConfigBoleto(QObject* sender);
    void Q_Config_BoletoAfterInsert(platform::db::DataSet& ds);
    void Q_Config_BoletoBeforePost(platform::db::DataSet& ds);

private:
    void reabrePecas();
};

class TF_Config_Boleto : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Config_Boleto(Form* owner = nullptr);
    platform::ui::DataSource* DS_Config_Boleto;
    platform::ui::DBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5;  // order, column, description, position, length
    platform::ui::SpeedButton* B_Campo;
    platform::ui::DBRadioGroup* DBRadioGroup1;

    void FormShow(QObject* sender) override;
    // Leaving the column: an unknown column is said, and the focus moves on.
    void DBEdit2Exit(QObject* sender);
    void B_CampoClick(QObject* sender);
    void DBEdit2KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
};

// Whether `nome` is a column of the payable payment-modality row. A failing check (a lost
// connection or any other database error) says nothing of the column: it is raised as it is.
bool NomeCampoValido(const QString& nome);

class TF_Copia_Config_Boleto : public TFilter {
    Q_OBJECT
public:
    explicit TF_Copia_Config_Boleto(Form* owner = nullptr);
    platform::ui::Label *Label1, *Label2, *Label3;
    platform::ui::Edit *edtBancoOrigem, *edtTipoCodBar;  // shown only
    TNumEdit* edtBanco;
    platform::ui::SpeedButton* b_banco;
    platform::ui::Label* lblNomeBanco;
    double codigoBancoOrigem = 0;
    double idTipoCodBarOrigem = 0;

    void b_bancoClick(QObject* sender);
    void edtBancoExit(QObject* sender);
    void edtBancoKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void B_OKClick(QObject* sender) override;
};

}  // namespace velmo

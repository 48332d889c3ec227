#pragma once
// The cheque-position dialogs of the bank record: where one element of the bank's cheque
// prints (line and column; the year also its digit count, the due date its caption), on the
// bank row the record screen edits. Created per click, owned by the bank record.
#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"

namespace velmo {

class TF_Detalhe_Banco_Cheque : public TF_Single_Form {
    Q_OBJECT
public:
    platform::ui::DataSource* DS_Banco;
    platform::ui::Label *Label1, *Label2;
    platform::ui::DBSpinEdit *DBEdit_Linha, *DBEdit_Coluna;

    // Runs the base show and focuses the line.
    void FormShow(QObject* sender) override;
    // What is being typed goes to the field before the dialog closes.
    void B_SairClick(QObject* sender) override;

protected:
    // `banco`: the bank row (the record screen's main dataset).
    TF_Detalhe_Banco_Cheque(Form* owner, const char* name, const char* caption, const char* linha, const char* coluna,
                            platform::db::DataSet* banco);
    // Where a descendant puts its own controls, below line and column.
    int proximaLinha_ = 0;
};

class TF_Detalhe_Banco_Cheque_Valores : public TF_Detalhe_Banco_Cheque {
    Q_OBJECT
public:
    TF_Detalhe_Banco_Cheque_Valores(Form* owner, platform::db::DataSet* banco);
};

class TF_Detalhe_Banco_Cheque_Extenso : public TF_Detalhe_Banco_Cheque {
    Q_OBJECT
public:
    TF_Detalhe_Banco_Cheque_Extenso(Form* owner, platform::db::DataSet* banco);
};

class TF_Detalhe_Banco_Cheque_Extenso2 : public TF_Detalhe_Banco_Cheque {
    Q_OBJECT
public:
    TF_Detalhe_Banco_Cheque_Extenso2(Form* owner, platform::db::DataSet* banco);
};

class TF_Detalhe_Banco_Cheque_Nominal : public TF_Detalhe_Banco_Cheque {
    Q_OBJECT
public:
    TF_Detalhe_Banco_Cheque_Nominal(Form* owner, platform::db::DataSet* banco);
};

class TF_Detalhe_Banco_Cheque_Data : public TF_Detalhe_Banco_Cheque {
    Q_OBJECT
public:
    TF_Detalhe_Banco_Cheque_Data(Form* owner, platform::db::DataSet* banco);
};

class TF_Detalhe_Banco_Cheque_Ano : public TF_Detalhe_Banco_Cheque {
    Q_OBJECT
public:
    TF_Detalhe_Banco_Cheque_Ano(Form* owner, platform::db::DataSet* banco);
    platform::ui::Label* Label3;
    platform::ui::DBLookupComboBox* DBLookupComboBox1;
    platform::db::Query* Q_AnoQuantidadeCasas;
    platform::ui::DataSource* DS_AnoQuantidadeCasas;
    // Reads the list of digit counts again, then the base show.
    void FormShow(QObject* sender) override;
};

class TF_Detalhe_Banco_Cheque_Vencimento : public TF_Detalhe_Banco_Cheque {
    Q_OBJECT
public:
    TF_Detalhe_Banco_Cheque_Vencimento(Form* owner, platform::db::DataSet* banco);
    platform::ui::Label* Label3;
    platform::ui::DBEdit* DBEdit_Descricao;
    // Keeps the base show.
    void FormShow(QObject* sender) override { TF_Single_Form::FormShow(sender); }
};

extern platform::ui::GlobalForm<TF_Detalhe_Banco_Cheque_Valores> F_Detalhe_Banco_Cheque_Valores;
extern platform::ui::GlobalForm<TF_Detalhe_Banco_Cheque_Extenso> F_Detalhe_Banco_Cheque_Extenso;
extern platform::ui::GlobalForm<TF_Detalhe_Banco_Cheque_Extenso2> F_Detalhe_Banco_Cheque_Extenso2;
extern platform::ui::GlobalForm<TF_Detalhe_Banco_Cheque_Nominal> F_Detalhe_Banco_Cheque_Nominal;
extern platform::ui::GlobalForm<TF_Detalhe_Banco_Cheque_Data> F_Detalhe_Banco_Cheque_Data;
extern platform::ui::GlobalForm<TF_Detalhe_Banco_Cheque_Ano> F_Detalhe_Banco_Cheque_Ano;
extern platform::ui::GlobalForm<TF_Detalhe_Banco_Cheque_Vencimento> F_Detalhe_Banco_Cheque_Vencimento;

}  // namespace velmo

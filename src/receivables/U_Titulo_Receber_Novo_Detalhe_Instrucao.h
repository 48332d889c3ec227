#pragma once
// The collection-instruction dialog of a receivable title: opened by the title detail through
// the record protocol on its instruction list. A new instruction must be one visible on
// receivable titles that the user may give, checked when the code is left and again before the
// row is posted; an existing one only takes a new observation. The complement's shape follows
// the instruction's complement kind.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/DataControls.h"

namespace receivables {

class TF_Titulo_Receber_Novo_Detalhe;

class TF_Titulo_Receber_Novo_Detalhe_Instrucao : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Titulo_Receber_Novo_Detalhe_Instrucao(Form* owner, TF_Titulo_Receber_Novo_Detalhe* titulo);
    platform::ui::DataSource* DS_Instrucao;
    platform::ui::DBDateEdit* DBEdit_Data;
    platform::ui::DBEdit *DBEdit1, *DBEdit_Descricao, *DBEdit_Complemento;
    platform::ui::SpeedButton* b_instrucao;
    platform::ui::DBMemo* DBMemo_Observacao;

    void FormShow(QObject* sender) override;
    void DBEdit1Exit(QObject* sender);
    void DBEdit1KeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void b_instrucaoClick(QObject* sender);
    void B_NovoClick(QObject* sender) override;
    // A new instruction goes at the end of the list.
    void Novo() override;
    // A new instruction is checked again first; on a title not stored yet it stays in the
    // title's list, which the title's save writes.
    void Grava() override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;

private:
    bool tituloInserido() const;
    TF_Titulo_Receber_Novo_Detalhe* titulo_;
};

}  // namespace receivables

#pragma once
// The cost distribution of a payable title: one line (commitment, or under the unified chart of
// accounts an accounting account; cost object; amount; observation; accounting history) edited
// on the title detail's Q_Custo_Titulo_Pagar through the record protocol. The account check
// fills or locks the cost object as the account asks. The title detail creates the screen once
// (owner the application) and reuses it for every line; its posting check of a line calls
// verifica_conta_contabil. Every search and look-up binds company, commitment, object and user.
#include "frame/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"

namespace payables {

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Custo : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Titulo_Pagar_Detalhe_Custo(Form* owner, TF_Titulo_Pagar_Detalhe* detalhe);

    // "Destino".
    platform::ui::GroupBox* GroupBox_Destino;
    platform::ui::Label *Label_Empenho, *L_Conta_Contabil;
    platform::ui::DBEdit *DBEdit3, *DBEdit2, *DBEdit_Observacao;
    platform::ui::SpeedButton *b_empenho, *b_objeto;
    platform::ui::DBText *DBText_Empenho, *DBText_Objeto;
    // The history panel, shown when the accounting parameter asks for it.
    platform::ui::Panel* Panel_Historico;
    platform::ui::DBEdit* DBEdit4;
    platform::ui::SpeedButton* btn_historico;
    platform::ui::DBText* DBText_Historico;
    platform::ui::DBEdit* DBEdit1;
    // "Distribuído" and "A Distribuir".
    platform::ui::DBText *DBText_Distribuido, *DBText_ADistribuir;
    platform::db::Query* Q_ContaContabil;

    // 1: the commitment field takes accounting accounts; read at every showing.
    int plano_contas_unificado = 0;

    // Reads the account of the commitment for the title's company and fills, clears or locks the
    // cost object as it asks; puts the line in edit. A line of ORIGEM "A" keeps its lock.
    void verifica_conta_contabil(const QVariant& codigo_empenho);

    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;
    void B_GravaClick(QObject* sender) override;
    void b_empenhoClick(QObject* sender);
    void b_objetoClick(QObject* sender);
    void btn_historicoClick(QObject* sender);
    void DBEdit3Exit(QObject* sender);
    void DBEdit2Exit(QObject* sender);
    void DBEdit4Exit(QObject* sender);

private:
    platform::db::Field& campo(const char* nome) const;
    QVariant empresa() const;
    bool unificado() const { return plano_contas_unificado == 1; }
    bool origemA() const;
    void mostraContaContabil();
    // The warning, the focus back on the field, and the silent abort.
    [[noreturn]] void recusaCampo(QWidget* campo, const QString& mensagem);
    TF_Titulo_Pagar_Detalhe* detalhe_;
};

extern platform::ui::GlobalForm<TF_Titulo_Pagar_Detalhe_Custo> F_Titulo_Pagar_Detalhe_Custo;

}  // namespace payables

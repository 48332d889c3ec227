#pragma once
// One line of a purchase note's financial cost distribution: the amount, the commitment (with the
// unified chart of accounts, the account that plays its part), the cost object and the ledger
// account, typed on the note screen's distribution list. Each code is checked as its edit is
// left and its searches offer only what the connected user may use; whether the line is stored
// is decided by the note screen's checks.
#include "frame/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"

namespace purchase {

class TF_Nota_Entrada_Detalhe_Custo_Novo : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Custo_Novo(Form* owner = nullptr);

    int plano_contas_unificado = 0;
    // Shown and focused once: the note screen clears it before every modify.
    bool vchecaFormShow = false;
    platform::ui::GroupBox* GroupBox1 = nullptr;
    platform::ui::Panel *Panel1 = nullptr, *Panel2 = nullptr;
    platform::ui::Label* Label2 = nullptr;
    platform::ui::DBEdit *DBEdit4 = nullptr, *DBEdit2 = nullptr, *DBEdit1 = nullptr, *DBEdit3 = nullptr;
    platform::ui::DBText *DBText1 = nullptr, *DBText2 = nullptr, *DBText3 = nullptr;
    platform::ui::DBText *DBTextDistribuido = nullptr, *DBTextADistribuir = nullptr;
    platform::ui::SpeedButton *b_empenho = nullptr, *b_ObjetoCusto = nullptr, *b_ContaContabil = nullptr;
    // The account data of the line's commitment; the accounts a commitment posts to.
    platform::db::Query *Q_ContaContabil = nullptr, *Q_ConsultaConta = nullptr;
    // The statement of Q_ConsultaConta as made, put back when the note's references do not apply.
    QString v_ConsultaConta;

    // The commitment when its edit was entered and when it was left (0 for none).
    qint64 old_conta = 0, new_conta = 0;

    void FormShow(QObject* sender) override;
    // Reloads the account of the commitment and, when the commitment changed, fills the line's
    // account and its cost object; locks or frees the cost-object edit by what the account asks.
    void verifica_conta_contabil(const QVariant& codigo_empenho);
    void DBEdit2Enter(QObject* sender);
    void DBEdit2Exit(QObject* sender);
    void DBEdit1Exit(QObject* sender);
    void DBEdit3Exit(QObject* sender);
    void b_empenhoClick(QObject* sender);
    void b_ObjetoCustoClick(QObject* sender);
    void b_ContaContabilClick(QObject* sender);
    void DBEdit2KeyDown(QObject*, int key) { pesquisaComF3(key, b_empenho); }
    void DBEdit1KeyDown(QObject*, int key) { pesquisaComF3(key, b_ObjetoCusto); }
    void DBEdit3KeyDown(QObject*, int key) { pesquisaComF3(key, b_ContaContabil); }

private:
    static void pesquisaComF3(int key, platform::ui::SpeedButton* b) {
        if (key == Qt::Key_F3 && b->isEnabled()) b->Click();
    }
    bool unificado() const { return plano_contas_unificado == 1; }
    platform::db::Field& campo(const char* nome) const;
    // The account found for the commitment goes to the line and is checked as if typed.
    void preencheConta(platform::db::Query& consulta);
    // A search's choice written to the line, then the edit's own exit.
    void aplicaEscolha(const QVariant& escolha, const char* nome, platform::ui::DBEdit* edicao, void (TF_Nota_Entrada_Detalhe_Custo_Novo::*saida)(QObject*));
};

// Registers the dialog by its class name; the note screen creates it with itself.
void RegistraCustoNotaEntrada();

}  // namespace purchase

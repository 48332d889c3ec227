#pragma once
// "Detalhes da Distribuição Financeira": one cost-distribution line of a purchase-note item, on
// the item screen's line dataset. Its value, its commitment (a ledger account under the unified
// chart), its asset and cost object and, by material and category, the fuel reading or a
// maintenance or fleet service order, each with its look-up and its check on leaving the field.
// Storing a line runs the item screen's line checks. Every look-up binds company, user and the
// typed word.
#include <QVariant>

#include "frame/C_DetailGrid2.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"

namespace purchase::item {

class TF_Nota_Entrada_Detalhe_Item_Novo;

class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(Form* owner = nullptr);

    // 1 = unified chart of accounts, read again at every show.
    int plano_contas_unificado = 0;
    platform::db::Query *Q_INFORMAR_EQUIPAMENTO, *Q_ObjCusto, *Q_ContaContabil;

    platform::ui::Panel* Panel1 = nullptr;
    platform::ui::GroupBox *GroupBox1 = nullptr, *gpbFrotas = nullptr, *grpManutencaoIndustrial = nullptr, *gpOrdemServicoFrotas = nullptr;
    platform::ui::DBEdit *DBEdit3 = nullptr, *DBEdit2 = nullptr, *DBEdit4 = nullptr, *DBEdit1 = nullptr, *edtQuantidadeComb = nullptr,
                         *edtKMAtual = nullptr, *DBEditQTOS = nullptr, *DBEditNROS = nullptr, *DBEdit5 = nullptr, *DBEdit6 = nullptr;
    platform::ui::SpeedButton *b_empenho = nullptr, *b_equipamento = nullptr, *b_objeto_custo = nullptr,
                              *b_pesquisaOrdemServicoFrotas = nullptr, *b_OrdemServicoFrotas = nullptr;
    platform::ui::Label *Label2 = nullptr, *Label4 = nullptr, *Label1 = nullptr;
    platform::ui::DBText *DBTextEmpenho = nullptr, *DBTextBem = nullptr, *DBTextObjetoCusto = nullptr, *DBTextDistribuido = nullptr,
                         *DBTextADistribuir = nullptr, *DBTextOSManutencao = nullptr, *DBTextOSFrotas = nullptr;

    void FormShow(QObject* sender) override;
    // Stores the line and opens the next one, unless nothing is left to distribute.
    void B_NovoClick(QObject* sender) override;
    // The value and quantity edits: the totals read again.
    void DBEdit3Exit(QObject* sender);
    void b_empenhoClick(QObject* sender);
    void DBEdit2Exit(QObject* sender);
    // The account's cost rule on the line: its one cost object filled and locked, several left to
    // the clerk, none (or an account not found) cleared and locked.
    void verifica_conta_contabil(const QVariant& codigo_empenho);
    void b_objeto_custoClick(QObject* sender);
    void DBEdit1Exit(QObject* sender);
    void b_equipamentoClick(QObject* sender);
    void DBEdit4Exit(QObject* sender);
    void b_pesquisaOrdemServicoFrotasClick(QObject* sender);
    void DBEditNROSExit(QObject* sender);
    void b_OrdemServicoFrotasClick(QObject* sender);
    void DBEdit6Exit(QObject* sender);
    // The item screen's distributed and remaining amounts, read again.
    void Atualiza_Valores();

    // The item screen whose line dataset the dialog edits (null before it is handed one).
    TF_Nota_Entrada_Detalhe_Item_Novo* Item() const;

private:
    platform::db::Field& campo(const char* nome) const;
    QVariant empresa() const;
    QVariant nota() const;
    bool direta() const;
    void aplicaEscolha(const QVariant& escolha, const char* coluna, platform::ui::DBEdit* edicao,
                       void (TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::*saida)(QObject*));
    // Under the unified chart, the line's account when it takes several cost objects (after its
    // cost rule is applied to the line); null otherwise.
    QVariant contaDosObjetos();
    // The cost-object edit read-only and its look-up off, or both open.
    void travaObjetoCusto(bool trava);
    void ligaF3(platform::ui::DBEdit* e, platform::ui::SpeedButton* b, bool sohHabilitado);
};

extern platform::ui::GlobalForm<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo> F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;

void RegistraObjetoCustoItemNotaEntrada();

}  // namespace purchase::item

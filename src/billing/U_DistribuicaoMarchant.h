#pragma once
// The distribution of a butcher load's order by quantity among the agent's own customers: one
// header per customer (its payment condition) and the products with their quantities. Headers and
// items are committed as they are entered; leaving deletes the distributions left without items.
// Opened by name (velmo::telas::kDistribuicaoMarchant) on the billing screen's current load.
#include <optional>

#include "frame/C_DetailGrid2.h"
#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace billing {

class TF_DistribuicaoMarchant;

// The item dialog: edits the screen's current item row through the screen's data source.
class TF_DistribuicaoMarchantDetalhe : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_DistribuicaoMarchantDetalhe(Form* owner, TF_DistribuicaoMarchant* tela);

    platform::db::Query* Q_Produto;  // availability of one product of the order
    platform::ui::Label *Label1, *Label2, *Label3, *Label4;
    platform::ui::DBEdit *DBEdit1, *DBEdit4, *DBEdit2, *DBEdit3;
    platform::ui::SpeedButton* b_produto;

    void FormShow(QObject* sender) override;
    void b_produtoClick(QObject* sender);
    void DBEdit1Exit(QObject* sender);
    void DBEdit2Exit(QObject* sender);
    void B_NovoClick(QObject* sender) override;
    // The base save; a quantity refused by the re-check comes back capped in the row.
    void Grava() override;

private:
    // Opens the availability of the code; true when a row came.
    bool abreDisponivel(const QVariant& codigo);
    double disponivel();
    // Inside the item save: with the order locked, the order may not end up over-distributed.
    void confereRestante(bool exclusao);
    TF_DistribuicaoMarchant* tela_;
    QVariant produtoAoAbrir_;
    std::optional<double> limite_;
};

class TF_DistribuicaoMarchant : public velmo::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_DistribuicaoMarchant(Form* owner = nullptr);
    ~TF_DistribuicaoMarchant() override;

    // The billing screen's load list (current row: SEQUENCIAL_ROMANEIO); the billing screen's
    // own list when not set before showing.
    platform::db::DataSet* Q_Romaneio = nullptr;

    platform::db::Query *Q_Pedido, *Q_Produto, *Q_Distribuicao, *Q_ItemDistribuicao;
    platform::db::UpdateSql Upd_Distribuicao, Upd_ItemDistribuicao;
    platform::ui::DataSource *DS_Produto, *DS_ItemDistribuicao;

    platform::ui::SpeedButton *b_executa, *b_desfaz, *b_adiciona, *b_modifica, *b_exclui;
    platform::ui::GroupBox *GroupBox_Pedido, *GroupBox_Produto, *GroupBox_Distribuicao;
    platform::ui::Label *Label_Pedido, *Label_NumeroPedido, *Label_CondPedido, *Label_CondicaoPedido, *Label_Agente,
        *Label_NomeAgente;
    platform::ui::Label *Label_CaptionCliente, *Label_CaptionCondicao, *Label_CaptionDistribuicao;
    platform::ui::Edit *Edit_Cliente, *Edit_Condicao, *Edit_Distribuicao;
    platform::ui::SpeedButton *b_cliente, *b_Condicao, *b_distribuicao;
    platform::ui::Label *Label_Cliente, *Label_Condicao;
    platform::ui::DBGrid *DBGrid1, *DBGrid2;
    TF_DistribuicaoMarchantDetalhe* F_DistribuicaoMarchantDetalhe = nullptr;

    // The quantity of the item being modified (it counts back to what is available); 0 while adding.
    double quantidade = 0;
    long long sequencial_condicao = 0;
    long long sequencial_distribuicao = 0;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action);
    void FormDestroy(QObject* sender) override;
    void FormKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void B_SairClick(QObject* sender) override;
    void b_clienteClick(QObject* sender);
    void Edit_ClienteExit(QObject* sender);
    void b_CondicaoClick(QObject* sender);
    void Edit_CondicaoExit(QObject* sender);
    void b_distribuicaoClick(QObject* sender);
    void Edit_DistribuicaoExit(QObject* sender);
    void Edit_DistribuicaoKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void b_executaClick(QObject* sender);
    void b_adicionaClick(QObject* sender);
    void b_modificaClick(QObject* sender);
    void b_excluiClick(QObject* sender);
    void DBGrid2DblClick(QObject* sender);
    void b_desfazClick(QObject* sender);
    void Q_ProdutoAfterOpen(platform::db::DataSet& ds);
    void Q_ItemDistribuicaoAfterInsert(platform::db::DataSet& ds);
    void Q_ItemDistribuicaoBeforePost(platform::db::DataSet& ds);

    void Grava();
    void Cancela();
    void Atualiza();

    // The order worked on (the load's first order); 0 when the load has none.
    long long pedido() const;

private:
    void VerificaItensDistribuicao(bool sair, long long distribuicao);
    void AbreDistribuicao(long long distribuicao, long long cliente);
    void PreencheDistribuicao();
    bool CarregaDistribuicaoCliente(long long cliente, long long pedido);
    void AbreItensDistribuicao(long long distribuicao);
    long long cliente() const;
    long long distribuicaoDigitada() const;
    [[noreturn]] void semCliente();
    void avisaSemCliente();
};

// Registers the screen under velmo::telas::kDistribuicaoMarchant.
void RegistraDistribuicaoMarchant();

}  // namespace billing

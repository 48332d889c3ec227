#pragma once
// What the two butcher distribution screens (by quantity and by weight) share: the order of the
// billing screen's current load, the customer, condition and distribution fields, the list of
// what remains, one distribution header with its items in cached updates, the item dialog's
// product, quantity and unit value, and leaving, undo and the clean-up of item-less headers.
// Each screen gives its statements and what its fields do on exit.
#include <optional>
#include <utility>
#include <vector>

#include "frame/C_DetailGrid2.h"
#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/LookupField.h"

namespace billing {

class TF_DistribuicaoMarchantBase;

// The statements of one item dialog.
struct TextosDetalheDistribuicao {
    const char* marca;            // program comment put before every statement of the dialog
    const char* disponivel;       // availability of one product code (QUANTIDADE, DESCRICAO, SEQUENCIAL_PRODUTO)
    const char* pesquisaProduto;  // the product search
};

// The item dialog: edits the screen's current item row through the screen's data source.
class TF_DistribuicaoMarchantDetalheBase : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_DistribuicaoMarchantDetalheBase(Form* owner, TF_DistribuicaoMarchantBase* tela, const TextosDetalheDistribuicao& textos);

    platform::db::Query* Q_Produto;  // availability of one product of the order
    platform::ui::Label *Label1, *Label2, *Label3, *Label4;
    platform::ui::DBEdit *DBEdit1, *DBEdit4, *DBEdit2, *DBEdit3;
    platform::ui::SpeedButton* b_produto;

    void FormShow(QObject* sender) override;
    void b_produtoClick(QObject* sender);
    virtual void DBEdit1Exit(QObject* sender) = 0;
    virtual void DBEdit2Exit(QObject* sender);
    void B_NovoClick(QObject* sender) override;
    // The base save; a quantity refused by the re-check comes back capped in the row.
    void Grava() override;

protected:
    // Opens the availability of the code; true when a row came.
    bool abreDisponivel(const QVariant& codigo);
    double disponivel();
    // Caps the item's quantity at what is free (available + the quantity replaced), saying so
    // through `avisa`.
    void limitaQuantidade(void (*avisa)(const QString&));
    // Copies description and product key of the availability into the item.
    void copiaProduto();
    [[noreturn]] void produtoNaoConsta();
    platform::db::DataSet& item() const;
    QString texto(const char* sql) const;

    TF_DistribuicaoMarchantBase* tela_;
    QVariant produtoAoAbrir_;

private:
    // Inside the item save: with the order locked, the order may not end up over-distributed.
    void confereRestante(bool exclusao);
    TextosDetalheDistribuicao textos_;
    std::optional<double> limite_;
};

// The statements of one screen; the ones the two screens share are the base's own.
struct TextosDistribuicao {
    const char* marca;  // program comment put before every statement of the screen
    const char* cadastroCliente;  // the register of the customers the order may go to
    const char* produto;
    const char* distribuicao;
    const char* distribuicaoInsert;
    const char* distribuicaoModify;
    const char* itens;
    const char* itemInsert;
    const char* itemModify;
};

class TF_DistribuicaoMarchantBase : public velmo::TF_Single_Form {
    Q_OBJECT
public:
    TF_DistribuicaoMarchantBase(Form* owner, const QString& nome, const TextosDistribuicao& textos);
    ~TF_DistribuicaoMarchantBase() override;

    // The billing screen's load list (current row: SEQUENCIAL_ROMANEIO); the billing screen's
    // own list when not set before showing.
    platform::db::DataSet* Q_Romaneio = nullptr;

    platform::db::Query *Q_Pedido, *Q_Produto, *Q_Distribuicao, *Q_ItemDistribuicao;
    platform::db::UpdateSql Upd_Distribuicao, Upd_ItemDistribuicao;
    platform::ui::DataSource *DS_Produto, *DS_ItemDistribuicao;

    platform::ui::SpeedButton *b_executa, *b_desfaz, *b_adiciona, *b_modifica, *b_exclui;
    platform::ui::GroupBox *GroupBox_Pedido, *GroupBox_Produto, *GroupBox_Distribuicao;
    platform::ui::Label *Label_Pedido, *Label_NumeroPedido, *Label_CondPedido, *Label_CondicaoPedido;
    platform::ui::Label *Label_CaptionCliente, *Label_CaptionCondicao, *Label_CaptionDistribuicao;
    // The customer: its code, search and name, checked against the customers the order may go to.
    platform::ui::LookupField* lkCliente;
    platform::ui::CustomEdit* Edit_Cliente;
    platform::ui::Edit *Edit_Condicao, *Edit_Distribuicao;
    platform::ui::SpeedButton *b_cliente, *b_Condicao, *b_distribuicao;
    platform::ui::Label *Label_Cliente, *Label_Condicao;
    platform::ui::DBGrid *DBGrid1, *DBGrid2;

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
    // Once the register accepted the customer typed (an empty code too).
    virtual void Edit_ClienteExit(QObject* sender) = 0;
    virtual void b_CondicaoClick(QObject* sender);
    virtual void Edit_CondicaoExit(QObject* sender) = 0;
    virtual void b_distribuicaoClick(QObject* sender) = 0;
    virtual void Edit_DistribuicaoExit(QObject* sender) = 0;
    void b_executaClick(QObject* sender);
    void b_adicionaClick(QObject* sender);
    void b_modificaClick(QObject* sender);
    void b_excluiClick(QObject* sender);
    void DBGrid2DblClick(QObject* sender);
    void b_desfazClick(QObject* sender);
    void Q_ProdutoAfterOpen(platform::db::DataSet& ds);
    virtual void Q_ItemDistribuicaoAfterInsert(platform::db::DataSet& ds);

    virtual void Grava() = 0;
    void Cancela();
    void Atualiza();

    // The order worked on (the load's first order); 0 when the load has none.
    long long pedido() const;
    // A statement of this screen, with its program comment.
    QString texto(const char* sql) const;
    // The word search over a statement whose parameters are bound here; the code chosen, null
    // when cancelled.
    QVariant pesquisa(const char* sql, const std::vector<std::pair<const char*, QVariant>>& valores) const;

protected:
    // The screen's item dialog, created with the screen.
    virtual TF_DistribuicaoMarchantDetalheBase* criaDetalhe() = 0;
    virtual void formataProduto(platform::db::DataSet& ds) = 0;
    virtual void formataItens(platform::db::DataSet& ds) = 0;
    // What ties the customers to the order: the value of the customer register's parameter.
    virtual QVariant vinculoClientes() const = 0;

    void VerificaItensDistribuicao(bool sair, long long distribuicao);
    void AbreDistribuicao(long long distribuicao, long long cliente);
    void AbreItensDistribuicao(long long distribuicao);
    // Customer and payment condition (looked up from the code typed) into the header.
    virtual void PreencheDistribuicao();
    // Opens an empty header and inserts a new one of the order.
    void NovaDistribuicao();
    // Posts the header and applies its cached updates in one transaction.
    void GravaDistribuicao();
    // A header goes to the database only with a payment condition that exists.
    void exigeCondicaoExistente();
    // Remembers the condition of the code typed and shows its description when the customer
    // may have it, else says it is not allowed.
    void confereCondicao(const QString& codigo);
    // Shows the customer's distribution in the order with its condition; false when it has none.
    bool leDistribuicaoCliente(long long cliente);
    long long cliente() const;
    long long distribuicaoDigitada() const;
    [[noreturn]] void semCliente();
    void avisaSemCliente();
    QString semClienteMensagem_;
    // Adding an item ends by reading the distribution's items again.
    bool reabreItensAoAdicionar_ = true;
    TF_DistribuicaoMarchantDetalheBase* detalhe_ = nullptr;

private:
    TextosDistribuicao textos_;
};

// Shared by the screens and their dialogs.
namespace distribuicao {
QString S(const char* t);
long long numero(const QString& texto);
void aviso(const QString& m);
platform::ui::Label* rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, int w);
platform::ui::Edit* codigo(QWidget* pai, const char* nome, int x, int y, int w, bool inteiro);
platform::ui::SpeedButton* botaoPesquisa(QWidget* pai, const char* nome, int x, int y);
}  // namespace distribuicao

}  // namespace billing

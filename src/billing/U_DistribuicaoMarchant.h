#pragma once
// The distribution of a butcher load's order by quantity among the agent's own customers: one
// header per customer (its payment condition) and the products with their quantities. Headers and
// items are committed as they are entered; leaving deletes the distributions left without items.
// Opened by name (velmo::telas::kDistribuicaoMarchant) on the billing screen's current load.
#include "billing/U_DistribuicaoMarchantBase.h"

namespace billing {

class TF_DistribuicaoMarchant;

class TF_DistribuicaoMarchantDetalhe : public TF_DistribuicaoMarchantDetalheBase {
    Q_OBJECT
public:
    TF_DistribuicaoMarchantDetalhe(Form* owner, TF_DistribuicaoMarchant* tela);

    void DBEdit1Exit(QObject* sender) override;
};

class TF_DistribuicaoMarchant : public TF_DistribuicaoMarchantBase {
    Q_OBJECT
public:
    explicit TF_DistribuicaoMarchant(Form* owner = nullptr);

    platform::ui::Label *Label_Agente, *Label_NomeAgente;
    TF_DistribuicaoMarchantDetalhe* F_DistribuicaoMarchantDetalhe() const {
        return static_cast<TF_DistribuicaoMarchantDetalhe*>(detalhe_);
    }

    void FormShow(QObject* sender) override;
    void Edit_ClienteExit(QObject* sender) override;
    void b_CondicaoClick(QObject* sender) override;
    void Edit_CondicaoExit(QObject* sender) override;
    void b_distribuicaoClick(QObject* sender) override;
    void Edit_DistribuicaoExit(QObject* sender) override;
    void Edit_DistribuicaoKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void Q_ItemDistribuicaoBeforePost(platform::db::DataSet& ds);

    void Grava() override;

protected:
    TF_DistribuicaoMarchantDetalheBase* criaDetalhe() override;
    void formataProduto(platform::db::DataSet& ds) override;
    void formataItens(platform::db::DataSet& ds) override;
    QVariant vinculoClientes() const override;

private:
    // The customer's distribution in the order, reopened; false when it has none.
    bool CarregaDistribuicaoCliente(long long cliente);
};

// Registers the screen under velmo::telas::kDistribuicaoMarchant.
void RegistraDistribuicaoMarchant();

}  // namespace billing

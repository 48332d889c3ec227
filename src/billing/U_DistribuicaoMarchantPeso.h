#pragma once
// The distribution of a butcher load's order by weight: as the one by quantity, and each item
// carries the weight given to the customer, proposed from one of three average weights, and each
// header may carry a collection species. Customers come through the agents of the order's
// customer. Opened by name (velmo::telas::kDistribuicaoMarchantPeso).
#include "billing/U_DistribuicaoMarchantBase.h"
#include "platform/ui/Controls.h"

namespace billing {

class TF_DistribuicaoMarchantPeso;

class TF_DistribuicaoMarchantDetalhePeso : public TF_DistribuicaoMarchantDetalheBase {
    Q_OBJECT
public:
    TF_DistribuicaoMarchantDetalhePeso(Form* owner, TF_DistribuicaoMarchantPeso* tela);

    platform::db::Query* Q_valida_distribuicao;
    platform::ui::Label* Label5;
    platform::ui::DBEdit* DBEdit5;  // the weight

    void DBEdit1Exit(QObject* sender) override;
    void DBEdit2Exit(QObject* sender) override;

private:
    TF_DistribuicaoMarchantPeso* peso_;
};

class TF_DistribuicaoMarchantPeso : public TF_DistribuicaoMarchantBase {
    Q_OBJECT
public:
    explicit TF_DistribuicaoMarchantPeso(Form* owner = nullptr);

    // The average the weight of a product's later items is proposed from.
    enum PesoMedio { ProdutoMedio = 0, Embarcado = 1, Distribuido = 2 };

    platform::ui::Label *Label_CaptionEspecie, *Label_especie;
    platform::ui::Edit* Edit_Especie;
    platform::ui::SpeedButton* b_especie;
    platform::ui::RadioGroup* RadioGroup_Peso;
    TF_DistribuicaoMarchantDetalhePeso* F_DistribuicaoMarchantDetalhePeso() const {
        return static_cast<TF_DistribuicaoMarchantDetalhePeso*>(detalhe_);
    }

    void FormShow(QObject* sender) override;
    void Edit_ClienteExit(QObject* sender) override;
    void Edit_CondicaoExit(QObject* sender) override;
    void b_distribuicaoClick(QObject* sender) override;
    void Edit_DistribuicaoExit(QObject* sender) override;
    void b_especieClick(QObject* sender);
    void Edit_EspecieExit(QObject* sender);
    void Edit_EspecieKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void Q_ItemDistribuicaoAfterInsert(platform::db::DataSet& ds) override;

    void Grava() override;

protected:
    TF_DistribuicaoMarchantDetalheBase* criaDetalhe() override;
    void formataProduto(platform::db::DataSet& ds) override;
    void formataItens(platform::db::DataSet& ds) override;
    QVariant vinculoClientes() const override;
    void PreencheDistribuicao() override;

private:
    void mostraDistribuicao(bool visivel);
    long long especie() const;
    // A species may go on a header only when it is not a bank slip or its account is configured.
    void exigeEspecieConfigurada();
};

// Registers the screen under velmo::telas::kDistribuicaoMarchantPeso.
void RegistraDistribuicaoMarchantPeso();

}  // namespace billing

#pragma once
// The distribution notes of a billed butcher load: one note per receiving customer, filled item
// by item with the load's goods, each item weighed from the free boxes of the load, which are
// then linked to it. A note's header is committed at once, each item with its boxes and the
// note's totals in one transaction; leaving deletes the notes left without items and, when no
// note is left, undoes the load's billing. Opened by name (velmo::telas::kGeraNotaSaida) with
// the intent velmo::telas::GeraNotasRomaneio, or on the billing screen's current load.
#include <functional>

#include "frame/C_DetailGrid2.h"
#include "frame/C_Single_Form.h"
#include "frame/U_Telas.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace billing {

class TF_Gera_Nota_Saida;

// The item dialog: edits the screen's current item row; its save weighs and links the boxes.
class TF_Gera_Nota_Saida_Produto : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Gera_Nota_Saida_Produto(Form* owner, TF_Gera_Nota_Saida* tela);

    platform::db::Query* Q_Produto;  // the product among the load's goods
    platform::ui::Label *Label1, *Label2, *Label3, *Label4;
    platform::ui::DBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4;
    platform::ui::SpeedButton* b_produto;
    bool sair = false;

    void FormShow(QObject* sender) override;
    void B_SairClick(QObject* sender) override;
    void b_produtoClick(QObject* sender);
    void DBEdit1Exit(QObject* sender);
    // Before the row is posted: balance, boxes and weight, reference price, tax codes.
    void Q_Item_SaidaBeforePost(platform::db::DataSet& ds);
    // After the item is written, in its transaction: its boxes and the note's totals.
    void VinculaLotes(bool exclusao);

private:
    double saldo();
    TF_Gera_Nota_Saida* tela_;
    QString lotes_;  // the boxes the row's weight was taken from, as an array text
};

class TF_Gera_Nota_Saida : public velmo::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Gera_Nota_Saida(Form* owner = nullptr);

    // The load list (current row: the load) and the billing date; the billing screen's when
    // not given before showing.
    platform::db::DataSet* Q_Romaneio = nullptr;
    QDate DataFaturamento;
    void Recebe(const velmo::telas::GeraNotasRomaneio& pedido);

    double nota_saida = 0, item_saida = 0, item_saida_produto = 0;
    int utiliza_nfe = 0, tipo_ambiente = 0;

    platform::db::Query *Q_Pedido, *Q_Item_Pedido, *Q_Item_Saida, *Q_Peso_Romaneio;
    platform::db::UpdateSql Upd_Item_Saida;
    platform::ui::DataSource *DS_Item_Pedido, *DS_Item_Saida;
    platform::ui::DateEdit *AdrockDateTimeEdit2, *AdrockDateTimeEdit1;
    platform::ui::Label *Label_Romaneio, *Label4, *Label7, *Label8, *Label_TotalPecas, *Label_TotalQuilos,
        *Label_PesoDistribuido;
    platform::ui::Edit *Edit2, *Edit3;
    platform::ui::SpeedButton *b_cliente, *b_categoria, *b_executa, *b_adiciona, *b_remove, *b_nova_nota, *b_detalhes;
    platform::ui::CheckBox* CheckBox1;
    platform::ui::DBGrid *DBGrid1, *DBGrid2;
    platform::ui::MenuItem* GerarNota1;
    TF_Gera_Nota_Saida_Produto* F_Gera_Nota_Saida_Produto = nullptr;

    void FormShow(QObject* sender) override;
    void B_SairClick(QObject* sender) override;
    void b_clienteClick(QObject* sender);
    void Edit2Exit(QObject* sender);
    void b_categoriaClick(QObject* sender);
    void Edit3Exit(QObject* sender);
    void b_executaClick(QObject* sender);
    void b_adicionaClick(QObject* sender);
    void b_removeClick(QObject* sender);
    void b_nova_notaClick(QObject* sender);
    void b_detalhesClick(QObject* sender);
    void AtualizaListas();

    long long romaneio() const;
    long long empresa() const;
    bool distribuirC() const;
    long long pedido() const;
    long long cliente() const;
    long long categoria() const;

private:
    void abreItensNota();
    void tributacao();
    // Runs the action on a new item dialog, released afterwards; the lists are refreshed in any case.
    void comDialogo(const std::function<void(TF_Gera_Nota_Saida_Produto&)>& acao);
};

// Registers the screen under velmo::telas::kGeraNotaSaida.
// Whether goods of the orders the distribution screen distributes on the load are still without
// a note (per product for a load marked DISTRIBUIR C).
bool RestamProdutosSemNota(long long romaneio, bool distribuirC);
void RegistraGeraNotaSaida();

}  // namespace billing

#pragma once
// One item of an outgoing note with its weighings. Its controls are bound to the note screen's
// DS_Item_Saida; saving the item runs the note screen's item handlers. Weighings are stored at
// each post and each one posted, changed or deleted moves the note's net weight by its change.
#include "frame/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace invoicing {

class TF_Faturamento_Nota_Saida;

class TF_Faturamento_Nota_Saida_Item : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Faturamento_Nota_Saida_Item(Form* owner, TF_Faturamento_Nota_Saida* nota);
    ~TF_Faturamento_Nota_Saida_Item() override;

    platform::db::Query* Q_Item_Lote;
    platform::db::UpdateSql Upd_Item_Lote;
    platform::ui::DataSource* DS_Item_Lote;
    platform::ui::DBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5;
    platform::ui::Label *Label_Descricao, *Label_Valor_Total, *Label_Pauta, *Label_Desconto, *Label_Desconto_Pc;
    platform::ui::DBRadioGroup* AdrockDBRadioGroup1;
    platform::ui::GroupBox* GroupBox_Pesagens;
    platform::ui::DBGrid* DBGrid1;
    platform::ui::SpeedButton *b_adiciona, *b_modifica, *b_exclui;
    // The product search (F3 in the product code presses it).
    platform::ui::SpeedButton* b_produto;
    // The weighings grid's menu; its "Modifica" stays hidden.
    platform::ui::PopupMenu* PopupMenu_Pesagens;
    platform::ui::MenuItem *Adiciona2, *Modifica2, *Exclui2;

    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;
    void B_NovoClick(QObject* sender) override;

    void Valor_Total();
    void Verifica_Pesagens();
    void b_adicionaClick(QObject*);
    void b_modificaClick(QObject*);
    void b_excluiClick(QObject*);
    void b_produtoClick(QObject*);
    void DBEdit1Exit(QObject*);

private:
    platform::db::DataSet& item() const;
    platform::db::Field& notaCampo(const char* nome) const;
    bool frig() const;
    void ajustaPesoLiquido(const rtl::Decimal& antes, const rtl::Decimal& depois);
    void gravaPesagens();
    void postaPesagem();
    TF_Faturamento_Nota_Saida* nota_;
    rtl::Decimal pesoAntes_;
};

extern platform::ui::GlobalForm<TF_Faturamento_Nota_Saida_Item> F_Faturamento_Nota_Saida_Item;

}  // namespace invoicing

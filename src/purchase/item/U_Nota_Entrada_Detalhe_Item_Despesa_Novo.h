#pragma once
// "Distribuição Financiera de Despesa": the supplier's freight-trip expenses not yet distributed,
// ticked and adjusted by the clerk and turned on "&Grava" into distribution lines of the item
// being edited, each expense linked to its line. Lines and links are written in one transaction,
// after their total (the amounts as typed) is checked against the item's balance; a failure
// writes nothing. Opened by name with the item it distributes (DespesasViagemItem).
#include <QComboBox>

#include "frame/C_EntryGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace purchase::item {

inline constexpr char kDespesaViagemItem[] = "TF_Nota_Entrada_Detalhe_Item_Despesa_Novo";

// The item being edited whose lines the expenses become: the note's company and supplier (the
// list's parameters), the note, material and warehouse of the lines, and what the item may
// distribute (its goods, expenses, IPI, freight and ICMS-ST as being edited).
struct DespesasViagemItem {
    qint64 codigo_empresa = 0, codigo_fornecedor = 0, sequencial_nota_entrada = 0;
    QString codigo_material;
    QVariant codigo_almoxarifado;
    rtl::Decimal valor_item;
};

// The intent of the item row being edited (`item`) of the note header `cabecalho`: the item's
// "Despesa" opens the dialog with it, ScreenRegistry::Open(kDespesaViagemItem, owner, intent).
DespesasViagemItem DespesasDoItem(platform::db::DataSet& item, platform::db::DataSet& cabecalho);

class TF_Nota_Entrada_Detalhe_Item_Despesa_Novo : public velmo::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(Form* owner = nullptr);

    platform::db::Query* Q_ViagemDespesa;
    platform::ui::DataSource* ds_ViagemDespesa;
    platform::ui::DBGrid* grdClientes;
    platform::ui::SpeedButton *btnGravar, *btnLocalizar, *btnMarcarTodosImportar, *btnDesmarcarTodosImportar, *btnInverterTodosImportar;
    platform::ui::Label* lblTotal;
    QComboBox *ComboCampo, *ComboBox2;
    platform::ui::Edit* edPesquisa;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    // The intent: the list's parameters and the item, the list opened.
    void Distribui(const DespesasViagemItem& item);
    void btnMarcarTodosImportarClick(QObject*) { marca(1); }
    void btnDesmarcarTodosImportarClick(QObject*) { marca(0); }
    void btnInverterTodosImportarClick(QObject*) { marca(-1); }
    void btnLocalizarClick(QObject* sender);
    void btnGravarClick(QObject* sender);
    // The comparison with the bound search value; the value never enters the text.
    QString Predicado(const QString& operador, const QString& valor);
    // The total of the ticked rows, after a row is posted.
    void ds_ViagemDespesaUpdateData();

private:
    // 1 ticks, 0 clears, -1 inverts every row the grid shows.
    void marca(int modo);
    DespesasViagemItem item_;
    bool marcando_ = false;
    QString valorPesquisa_;
};

extern platform::ui::GlobalForm<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo> F_Nota_Entrada_Detalhe_Item_Despesa_Novo;

// Registers the dialog under its name, taking DespesasViagemItem.
void RegistraDespesaViagemItem();

}  // namespace purchase::item

#pragma once
// The price releases of a company: an agreed price of one product for a customer, representative,
// price table and payment condition, from a day on. The list gives a new release its defaults and
// checks every release before it is stored: the entities active, product and price given, the
// user's authority when the price is below the table's, the table of the company, the previous
// prices read again from the table, the condition allowed and the forecast quantity of a table
// priced by quantity. A refused release shows its message and stays in edit.
#include <functional>

#include "frame/C_EntryGrid5.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

namespace orders {

class TF_LiberacaoPrecoDetalhe;

// What the user's authority says of a discount: inside one of his ranges, outside them (or
// without any) under his permission to release outside, or refused with its text.
struct AlcadaLiberacao {
    enum Resultado { NaFaixa, ForaDaFaixa, Recusada } resultado;
    QString recusa;
};

// The table price of a product, as the release screens read it.
struct PrecoTabelaLiberacao {
    bool achou = false;
    rtl::Decimal preco, precoCusto;
    QVariant vendaLiberada;
};

class TF_LiberacaoPreco : public velmo::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_LiberacaoPreco(Form* owner = nullptr);

    platform::ui::DBGrid* DBGrid1;
    platform::ui::Panel *Panel1, *Panel2;
    platform::ui::DBLookupComboBox* DBLookupComboBox1;
    platform::ui::SpeedButton* SpeedButton1;
    platform::db::Query *Q_Empresa, *Q_Parametros, *Q_PermissaoUsuario;
    platform::ui::DataSource* DS_Empresa;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormDestroy(QObject* sender) override;
    void B_LocalizaClick(QObject* sender) override;
    // New, change and delete by the sender: the record screen's protocol on MainTable.
    void B_NovoClick(QObject* sender) override;
    void B_AlteraClick(QObject* sender) override { B_NovoClick(sender); }
    void B_ExcluiClick(QObject* sender) override { B_NovoClick(sender); }
    void B_PrintClick(QObject* sender) override;
    void DBLookupComboBox1CloseUp(QObject* sender);
    void SpeedButton1Click(QObject* sender);
    void MainTableAfterInsert(platform::db::DataSet& ds);
    void MainTableAfterOpen(platform::db::DataSet& ds);
    void MainTableBeforePost(platform::db::DataSet& ds);

    // The user's authority over the release's discount (previous price above the released one):
    // a range of his that holds the discount passes; outside them, or without any, his permission
    // to release outside decides, and marks the release. Refused: the message, then a silent abort.
    // Without `grava` it only warns where it would refuse, and writes nothing.
    void VerificaAlcadaLiberacao(bool grava = true);
    // The authority over the discount from `anterior` to `liberado`: the user's ranges in order,
    // each of its own kind (value or percentage); `permiteFora` reads his permission when needed.
    static AlcadaLiberacao Alcada(const rtl::Decimal& anterior, const rtl::Decimal& liberado, const std::function<bool()>& permiteFora);
    // The company selected in the box.
    QVariant EmpresaSelecionada() const;
    int Parametro(const char* coluna) const;

    // The table price of a product for a condition and a quantity; the screens of the releases share it.
    static PrecoTabelaLiberacao PrecoTabela(const QVariant& tabela, const QVariant& produto, const QVariant& condicao,
                                            const rtl::Decimal& quantidade);
    // Whether the condition is allowed for the customer's situation and fits the table.
    static bool CondicaoPermitida(const QVariant& cliente, const QVariant& tabela, const QVariant& condicao);

    TF_LiberacaoPrecoDetalhe* Detalhe = nullptr;
};

extern platform::ui::GlobalForm<TF_LiberacaoPreco> F_LiberacaoPreco;

// What the release screens share to build themselves and to refuse.
namespace liberacao_preco {
QString textoLiberacao(const char* s);
// The message with one OK button, then a silent abort.
platform::db::Query* consultaLiberacao(QObject* dono, const char* nome, const char* sql);
// The company box: the companies of the source by code, shown by their names.
platform::ui::DBLookupComboBox* caixaEmpresaLiberacao(QWidget* pai, const char* nome, platform::ui::DataSource* empresas);
// The chosen company's sales parameters, read again.
void reabreParametrosLiberacao(platform::db::Query& parametros, const QVariant& empresa);
// Whether the user may release a price outside the ranges of the discount (read again).
bool permiteForaDaFaixaLiberacao(platform::db::Query& permissao);
}  // namespace liberacao_preco

}  // namespace orders

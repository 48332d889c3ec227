#pragma once
// "Detalhes Recebimento" of a conversion: the settlement screen's work rows (the origin titles,
// of one customer) are replaced by new titles entered one by one, each stored and committed as
// it is saved and proposing the amount still missing. "&OK" records the conversion with one item
// per origin and per new title, in one transaction, when both totals agree; "&Cancela" deletes
// the saved new titles again.
#include "frame/U_FiltroGlobal.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace receivables {

class TF_Recebimento_Titulo_Conversao_Detalhe;

class TF_Recebimento_Titulo_Conversao : public velmo::TFilter {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Conversao(Form* owner = nullptr);

    rtl::Decimal valor_novo_titulo;
    platform::db::Query *Q_Total, *Q_Titulo_Destino;
    platform::db::UpdateSql Upd_Titulo_Destino;
    platform::ui::DataSource *DS_Origem, *DS_Titulo_Destino, *DS_Total;
    platform::ui::Label *Label_Cliente, *Label_Total_Origem, *Label_Total_Destino;
    platform::ui::GroupBox *GroupBox_Origem, *GroupBox_Destino;
    platform::ui::Grid *DBGrid_Origem, *DBGrid_Destino;
    platform::ui::SpeedButton *b_exclui_origem, *b_adiciona, *b_modifica, *b_exclui, *B_Imprime;
    platform::ui::PopupMenu *PopupMenu_Origem, *PopupMenu_Destino;

    void FormCreate(QObject* sender);
    void FormDestroy(QObject* sender);
    void FormShow(QObject* sender);
    void b_exclui_origemClick(QObject* sender);
    void b_adicionaClick(QObject* sender);
    void b_modificaClick(QObject* sender);
    void b_excluiClick(QObject* sender);
    void B_ImprimeClick(QObject* sender);
    void Q_Titulo_DestinoBeforeInsert(platform::db::DataSet& ds);
    void Q_Titulo_DestinoAfterInsert(platform::db::DataSet& ds);
    // The species key and the ledger account's rules; a refused title is not saved.
    void Q_Titulo_DestinoBeforePost(platform::db::DataSet& ds);
    void Q_Titulo_DestinoAfterOpen(platform::db::DataSet& ds);
    void B_OKClick(QObject* sender) override;
    void B_CancelaClick(QObject* sender) override;
    // Empties the work rows (cache only) and deletes every new title, the saved ones at once.
    void Cancelar_Operacao();
    // The sum of the new titles' values, shown.
    rtl::Decimal Total_Titulo();
    // The origin total, read again and shown.
    rtl::Decimal Total_Origem();

private:
    platform::db::Query& origem() const;
    TF_Recebimento_Titulo_Conversao_Detalhe* detalhe() const;
};

extern platform::ui::GlobalForm<TF_Recebimento_Titulo_Conversao> F_Recebimento_Titulo_Conversao;

// Registers the dialog with the screen registry (the library's start-up calls it).
void RegistraRecebimentoTituloConversao();

}  // namespace receivables

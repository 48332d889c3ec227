#pragma once
// "Liquidação de Títulos": opened by the goods-return wizard for the returned customer, it
// lists that customer's open titles and the settlement movements of a period by kind with the
// titles of each. The work rows of a settlement (the view work_recebimento) are private to the
// database session; creating the screen empties this session's rows and runs no DDL, so it
// commits nothing and leaves another session's settlement alone.
#include "frame/C_Single_Form.h"
#include "frame/U_Telas.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace receivables {

class TF_Recebimento_Titulo : public velmo::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo(Form* owner = nullptr);

    QString sql_anterior, sql_anterior_titulo, sql_anterior_cheque;
    QString v_tipo_baixa;
    double v_total_cheques_inserido = 0;
    int permite_cancelar = 0;
    bool devolucao = false, devolucao_integral = false;

    platform::db::Query *Q_Empresa, *Q_Local, *Q_Titulo_Aberto, *Q_Tipo_Baixa, *Q_Baixa;
    platform::db::Query *Q_Recebimento_Fatura, *Q_Recebimento, *Q_Recebimento_Titulo_Cheque, *Q_Recebimento_Conversao;
    platform::db::Query *Q_Soma_Liquido, *Q_Recebimento_Titulo, *Q_Movimento, *Q_Cheque_Pre;
    platform::db::UpdateSql Upd_Recebimento_Titulo, Upd_Movimento, UpdateSQL3;
    // The settled lines' update objects (bank, cheque, direct): accounts and observation only.
    platform::db::UpdateSql Upd_Recebimento_Titulo2, Upd_Recebimento_Titulo3, Upd_Recebimento_Titulo4;
    platform::ui::DataSource *DS_Empresa, *DS_Local, *DS_Titulo_Aberto, *DS_Tipo_Baixa, *DS_Baixa, *DS_Detalhe,
        *DS_Recebimento_Titulo;

    platform::ui::PageControl* PageControl1;
    platform::ui::TabSheet *TabSheet1, *TabSheet2;
    // Pending tab.
    platform::ui::DBLookupComboBox *DBLookupComboBox1, *DBLookupComboBox3;  // Local, Empresa
    platform::ui::DateEdit* DataBase;
    platform::ui::ComboBox* ComboBox1;  // the criterion
    platform::ui::Edit *Edit2, *Edit_Mes;
    platform::ui::Label* Label2;
    platform::ui::SpeedButton *b_cliente, *b_executa, *b_detalhes;
    platform::ui::Grid* DBGrid3;
    platform::ui::Edit* Edit3;  // the settlement type
    platform::ui::SpeedButton *b_tipobaixa, *b_baixar;
    platform::ui::Label* Label_TipoBaixa;
    // Settled tab.
    platform::ui::DateEdit *DataInicial, *DataFinal;
    platform::ui::DBLookupComboBox* DBLookupComboBox2;  // settlement type
    platform::ui::SpeedButton *SpeedButton1, *b_cancelar, *B_Imprime, *SpeedButton2, *b_modifica;
    platform::ui::Grid *DBGrid1, *DBGrid2;
    platform::ui::Label *Label_Quantidade, *Label_Valor_Total;
    platform::ui::MenuItem* ExecutaConsulta1;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void b_executaClick(QObject* sender);
    // Reopens the open titles with their text and parameters as they stand.
    void Reativa_Sql();
    void b_detalhesClick(QObject* sender);
    void PageControl1Change(QObject* sender);
    void SpeedButton1Click(QObject* sender);
    void ExecutaConsulta1Click(QObject* sender);
    void Q_BaixaAfterScroll(platform::db::DataSet& ds);

    // The settlement type typed: its description and kind; "&Baixar" and the grid's multiple
    // selection follow the kind.
    void Edit3Exit(QObject* sender);
    void b_tipobaixaClick(QObject* sender);
    // Settles the marked open titles (the current one when none is marked) with the type:
    // direct kinds through the line dialog, the others through their kind's dialog.
    void b_baixarClick(QObject* sender);
    // One work row for the current open title, posted and applied; its net amount.
    rtl::Decimal PreparaLinha(platform::db::Query& parametros);
    void Q_Cheque_PreBeforeInsert(platform::db::DataSet& ds);
    void Q_Cheque_PreAfterInsert(platform::db::DataSet& ds);
    void Q_Cheque_PreBeforePost(platform::db::DataSet& ds);

    // The settled tab. Each cancellation runs in a transaction of its own (one the connection
    // holds open is committed with it) and commits at its end; a failure rolls it back.
    // "C&ancelar": the whole current movement, after a confirmation.
    void b_cancelarClick(QObject* sender);
    // "Ca&ncelar": the current title of a bank movement, without asking.
    void SpeedButton2Click(QObject* sender);
    // "&Modifica": the current settled line in the line dialog, amounts read-only.
    void b_modificaClick(QObject* sender);
    // "Im&prime": the promissory notes of the current conversion's new titles.
    void B_ImprimeClick(QObject* sender);

    // The goods-return wizard's preparation (company, date, criterion, customer and month locked).
    void BaixaDevolucao(const velmo::telas::BaixaDevolucao& pedido);

private:
    void formatos(platform::db::DataSet& ds, const QString& mascara);
    void ligaLiquidados();
    bool tipoBaixaAberto_ = false;
};

extern platform::ui::GlobalForm<TF_Recebimento_Titulo> F_Recebimento_Titulo;

// The dialogs of the cheque and conversion kinds, opened by name.
inline constexpr char kRecebimentoTituloCheque[] = "TF_Recebimento_Titulo_Cheque";
inline constexpr char kRecebimentoTituloConversao[] = "TF_Recebimento_Titulo_Conversao";

}  // namespace receivables

#pragma once
// The road freight bills (CTRC) of one company in a period and a choice of states: new and
// changed bills through the detail screen, with the checks every save passes (before the post of
// Q_Fretes); deletion of pending bills, cancellation of printed ones and their return to pending
// through the freight package, one bill at a time, each committed on its own; the start of a
// cargo manifest. The buttons follow the current bill's state and the user's rights together.
// Opened by name (kFretesCTRC); the other freight screens read the current row, the chosen
// company, Q_Parametros and the public fields.
#include <QDate>

#include "frame/C_EntryGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace platform::print {
class DotMatrixPrinter;
}

namespace freight {

inline constexpr char kFretesCTRC[] = "TF_Fretes_CTRC";
inline constexpr char kManifestoCarga[] = "TF_ManifestoCarga";

// The bills of one load (its transported notes' SEQUENCIAL_ROMANEIO) of this company emitted in
// this period, all states ticked, for editing.
struct EditaFretesRomaneio {
    long long codigoEmpresa = 0;
    QDate de, ate;
    long long sequencialRomaneio = 0;
};

// A new cargo manifest of this company for the list's current bill (the manifest list is not
// shown; it opens the new manifest's detail).
struct NovoManifestoFretes {
    long long codigoEmpresa = 0;
    long long numeroCtrc = 0;
};

class TF_Fretes_CTRC : public velmo::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Fretes_CTRC(Form* owner = nullptr);

    platform::db::Query* Q_Fretes;
    platform::db::UpdateSql upd_Fretes;
    platform::ui::DataSource* DS_Fretes;
    platform::db::Query *Q_Empresa, *Q_Parametros, *Q_PropriedadeRural;
    // The two tests of the bill classified last (a row when true).
    platform::db::Query *Q_Verifica_Coligada, *Q_Terceiros;
    platform::ui::DataSource* DS_Empresa;
    // The bills' form printer.
    platform::print::DotMatrixPrinter* RDprint1;
    // The manifest conference report's printer.
    platform::print::DotMatrixPrinter* RDprint;

    platform::ui::Panel* Panel_Filtro;
    platform::ui::DBLookupComboBox* DBLookupComboBox1;  // "Empresa"
    platform::ui::DateEdit *DataInicial, *DataFinal;    // "Periodo" ... "a" ...
    platform::ui::GroupBox* GroupBox_Situacao;          // "Situação"
    platform::ui::CheckBox *CheckBox_Pendentes, *CheckBox_Impressos, *CheckBox_Cancelados;
    platform::ui::DBGrid* DBGrid1;
    platform::ui::SpeedButton *B_Visualiza, *B_Cancela, *B_Libera, *SpeedButton1, *B_ImprimeManifesto, *B_LiberaEmissao;

    // Set by a caller that prepared the company, the period, the states and the query.
    bool editar_frete = false;
    // True while "&Imprime" runs, false while "&Visualiza" does.
    bool Imprimir = false;
    // The title data of the bills' notes and titles.
    QString objeto_custo, observacao, empenho_pagar;
    QDate vencimento_pagar;
    QString objeto_custo_receber, especie_cobranca_receber, observacao_receber, empenho_receber;
    QDate vencimento_receber;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    // The list again with the company, the period and the ticked states of the screen.
    void FiltrarTipo();
    // The company chosen in the box.
    QVariant Empresa() const;
    // A column of Q_Parametros; 0 when the company has no row.
    int Parametro(const char* coluna) const;
    // The intent of EditaFretesRomaneio: the list of one load's bills, kept when shown.
    void EditaRomaneio(const EditaFretesRomaneio& pedido);

    // "&Novo", "&Altera", "&Exclui", their menu items and the grid's double click.
    void B_NovoClick(QObject* sender) override;
    void B_AlteraClick(QObject* sender) override { B_NovoClick(sender); }
    void B_ExcluiClick(QObject* sender) override { B_NovoClick(sender); }
    void B_PrintClick(QObject* sender) override;
    void ExcluirFretes();
    void B_CancelaClick(QObject* sender);
    void B_LiberaClick(QObject* sender);
    void SpeedButton1Click(QObject* sender);
    // "&Imprime Manifesto": the conference report of the current bill's manifests.
    void SpeedButton2Click(QObject* sender);
    // "Libera&r p/ Emissão" or "Libera&r p/ Alteração", by its caption.
    void b_liberar_emissaoClick(QObject* sender);

    // Both tests reopened for this bill.
    void ClassificaFrete(long long idFreteCtrc);
    bool Coligada() const;
    bool Terceiros() const;
    // The title data of the current bill through the dialog: false when the bill needs no
    // titles; a cancelled dialog or missing data stops the action (silent abort).
    bool PassoTitulos();
    // The note and titles of every selected bill, each bill with its own classification and
    // committed on its own; for printing the bills are then printed ("I").
    void GeraNotaFretes(bool imprimindo);

    void Q_FretesAfterInsert(platform::db::DataSet& ds);
    void Q_FretesAfterScroll(platform::db::DataSet& ds);
    void Q_FretesBeforePost(platform::db::DataSet& ds);
    platform::ui::GridCellStyle DBGrid1DrawColumnCell(const platform::ui::GridCell& cell);

private:
    // The keys of the selected bills, in the order they were picked; refuses an empty selection.
    std::vector<long long> fretesSelecionados(const QString& recusa);
    void reabreParametros();
    // What a bill gets and how the package is told.
    struct TitulosFrete {
        long long id = 0;
        bool devidos = false, pagar = false, receber = false;
    };
    TitulosFrete classifica(long long id);
    // Every check that would stop a generation half done, before the first bill.
    void confereGeracao(const std::vector<TitulosFrete>& fretes);
    void geraNotas(const std::vector<TitulosFrete>& fretes, bool imprimindo, bool liberando);
    void liberaAlteracao();
    // The selected bills on the form, one a page, in the order they were picked.
    void escreveFretes(const std::vector<long long>& ids);
    // The bills whose documents the last generation made (a failed print undoes only these).
    std::vector<long long> gerados_;
};

class TF_Fretes_CTRC_Detalhe;

extern platform::ui::GlobalForm<TF_Fretes_CTRC> F_Fretes_CTRC;

// Registers the list under its name.
void RegistraFretesCTRC();

}  // namespace freight

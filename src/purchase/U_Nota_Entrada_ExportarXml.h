#pragma once
// The supplier-XML export: the purchase notes of a company and entry period whose supplier XML
// is stored, ticked by the clerk, and "&Exportar", which writes each ticked note's XML into the
// company's month folder under the base folder of its fiscal parameters.
#include <QString>

#include "frame/C_DetailGrid5.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace purchase {

class TF_Nota_Entrada_ExportarXml : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_ExportarXml(Form* owner = nullptr);

    platform::db::Query *Q_Empresa, *Q_Nota_Entrada;
    platform::ui::DataSource *DS_Empresa, *DS_Nota_Entrada;
    platform::ui::DBLookupComboBox* Combo_Empresa;
    platform::ui::Label* lbCaminho;
    platform::ui::DateEdit *DataInicialEd, *DataFinalEd;
    platform::ui::Grid* view_NotasEntrada;
    platform::ui::SpeedButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao;
    platform::ui::Label *lbLegendaAbertas, *lbLegendaAdvertencias, *lbLegendaDivergentes, *lbLegendaCanceladas,
        *lbLegendaDenegadas, *lbLegendaFechadas;

    // What the opener sets before AtualizaDados: the company its list shows (0 "<Todas>") and,
    // when not empty, the document-number mask of the note number.
    qint64 EmpresaNavegador = 0;
    QString MascaraNumeroDocumento;

    void FormShow(QObject* sender) override;
    // The company list again on the opener's company, its folder, and the notes of that company
    // in the period.
    void AtualizaDados();
    void Q_EmpresaAfterScroll(platform::db::DataSet& ds);
    void Combo_EmpresaCloseUp(QObject* sender);
    void DataInicialEdPropertiesEditValueChanged(QObject* sender);
    void DataFinalEdPropertiesEditValueChanged(QObject* sender);
    void b_SelecionarTodosClick(QObject* sender);
    void b_DesmarcarTodosClick(QObject* sender);
    void b_InverterSelecaoClick(QObject* sender);
    // Writes the ticked notes' files; an existing file is left as it is. A note whose key or
    // company CNPJ could not name a file, or a file that cannot be written, ends the run with its
    // message: the files written stay, the rows not reached keep their ticks.
    void B_GravaClick(QObject* sender) override;

private:
    void abreNotas(qint64 empresa);
    void marca(int (*novo)(int atual));
    void Q_Nota_EntradaAfterOpen(platform::db::DataSet& ds);
};

extern platform::ui::GlobalForm<TF_Nota_Entrada_ExportarXml> F_Nota_Entrada_ExportarXml;

// The file a note's XML goes to: base / the CNPJ's digits / yyyy-mm / "NF" + key + ".xml". The
// key must be 44 digits and the CNPJ 11 or 14 digits once its mask (". / -") is taken off;
// otherwise the text of the refusal naming the note (`nota`) is put in `erro` and the result is
// empty. Nothing but digits reaches the path below the base.
QString ArquivoXmlNotaEntrada(const QString& base, const QString& cgc, const QDate& entrada, const QString& chave,
                              const QString& nota, QString& erro);

}  // namespace purchase

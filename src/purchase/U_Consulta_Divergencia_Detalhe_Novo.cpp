/*
 * Lists a note's open divergences in a grid and colours the rows by their type. The caller loads
 * the list with AbreDivergencias, whose answer tells whether there is anything to show, and then
 * shows the form. The query, the data source and the grid are chained in the constructor, so
 * reopening the query is what refreshes the grid.
 */
#include "purchase/U_Consulta_Divergencia_Detalhe_Novo.h"

#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_VELMO_Controles.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo_SQL.h"

namespace purchase {

using namespace platform::ui;

TF_Consulta_Divergencia_Detalhe_Novo::TF_Consulta_Divergencia_Detalhe_Novo(Form* owner) : TF_Single_Form(owner) {
    setObjectName(QStringLiteral("F_Consulta_Divergencia_Detalhe_Novo"));
    setWindowTitle(QStringLiteral("Detalhes Divergências"));
    resize(720, 360);
    Q_Compra = velmo::CriaConsulta(this, "Q_Compra", Q_CompraDivergenciasAbertas_SQL);
    DS_Compra = new DataSource(this, QStringLiteral("DS_Compra"), Q_Compra);
    auto* l = new QVBoxLayout(Panel_Client);
    l->setContentsMargins(4, 4, 4, 4);
    grdDivergencias = new DBGrid(Panel_Client, QStringLiteral("grdDivergencias"), DS_Compra);
    grdDivergencias->AddColumn({.Caption = QStringLiteral("Tipo"), .FieldName = QStringLiteral("TIPO"), .Width = 50});
    grdDivergencias->AddColumn({.Caption = QStringLiteral("Ocorrência"), .FieldName = QStringLiteral("OCORRENCIA"), .Width = 380});
    grdDivergencias->AddColumn({.Caption = QStringLiteral("Valor A"), .FieldName = QStringLiteral("VALOR_A"), .Width = 110});
    grdDivergencias->AddColumn({.Caption = QStringLiteral("Valor B"), .FieldName = QStringLiteral("VALOR_B"), .Width = 110});
    grdDivergencias->OnCellStyle = [this](Grid&, const GridCell& c) { return grdDivergenciasDrawColumnCell(c); };
    l->addWidget(grdDivergencias);
    OnShow = [this](QObject* s) { FormShow(s); };
}

void TF_Consulta_Divergencia_Detalhe_Novo::FormShow(QObject* sender) {
    TF_Single_Form::FormShow(sender);
    velmo::FocaControle(grdDivergencias);
}

// The query is closed before the parameter changes, because the new note takes effect only when it
// is opened again. The rows stay loaded afterwards for the grid to display.
bool TF_Consulta_Divergencia_Detalhe_Novo::AbreDivergencias(qint64 sequencial_nota_entrada) {
    Q_Compra->Close();
    Q_Compra->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(sequencial_nota_entrada);
    Q_Compra->Open();
    return !Q_Compra->IsEmpty();
}

GridRowStyle TF_Consulta_Divergencia_Detalhe_Novo::grdDivergenciasDrawColumnCell(const GridCell& cell) {
    GridRowStyle estilo;
    // Selection is tested first, so a selected row of type O is white on dark blue and not red.
    // Unselected rows set only the text colour and leave the background at its default.
    if (cell.Selected) {
        estilo.Text = QColor(Qt::white);
        estilo.Background = QColor(10, 36, 106);
    } else if (grdDivergencias->Value(cell.Record, QStringLiteral("TIPO")).toString() == QLatin1String("O")) {
        estilo.Text = QColor(255, 0, 0);
    } else {
        estilo.Text = QColor(Qt::black);
    }
    return estilo;
}

// Has to run before the form is requested from the registry by this name. The factory passes the
// requester's form on as the owner.
void RegistraConsultaDivergencia() {
    ScreenRegistry::Register({QStringLiteral("TF_Consulta_Divergencia_Detalhe_Novo"),
                              [](Form* dono) -> Form* { return Form::Create<TF_Consulta_Divergencia_Detalhe_Novo>(dono); }});
}

}  // namespace purchase

/*
 * Shows a read-only grid of the attachments that belong to a purchase note and its titles, and
 * opens the file whose name is clicked. The constructor builds the query, its data source and the
 * grid but leaves the query closed. AbreAnexos then supplies the note's key and opens it, so it
 * has to run before the grid has rows to click. A click reads the current row and passes the
 * attachment's origin and id to aberturas_, a member that lives as long as the form.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "payables/AnexosArquivo_SQL.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(Form* owner) : TF_Single_Form(owner) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"));
    setWindowTitle(QStringLiteral("Titulo Pagar Detalhe Anexos Nota Entrada"));
    resize(720, 360);
    Q_NotaEntradaAnexos = velmo::CriaConsulta(this, "Q_NotaEntradaAnexos", Q_NotaEntradaAnexos_SQL);
    DS_NotaEntradaAnexos = new DataSource(this, QStringLiteral("DS_NotaEntradaAnexos"), Q_NotaEntradaAnexos);
    cxGridAnexos = new DBGrid(Panel_Client, QStringLiteral("cxGridAnexos"), DS_NotaEntradaAnexos);
    cxGridAnexos->ReadOnly = true;
    AddColumns(cxGridAnexos, {{.Name = QStringLiteral("cxGridAnexosDBTVORIGEM"), .Caption = QStringLiteral("Origem"),
                               .FieldName = QStringLiteral("ORIGEM"), .Width = 160},
                              {.Name = QStringLiteral("cxGridAnexosDBTVDESCRICAO"), .Caption = QString::fromUtf8("Descrição"),
                               .FieldName = QStringLiteral("DESCRICAO"), .Width = 260},
                              {.Name = QStringLiteral("cxGridAnexosDBTVNOME_ARQUIVO"), .Caption = QStringLiteral("Arquivo"),
                               .FieldName = QStringLiteral("NOME_ARQUIVO"), .Width = 220,
                               .OnButtonClick = [this](Grid& g, int) { cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(&g); },
                               .Link = true}});
    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(4, 4, 4, 4);
    v->addWidget(cxGridAnexos, 1);
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::AbreAnexos(const AnexosNotaEntrada& nota) {
    // Closed first so that a second call with another note runs the query again with the new key.
    Q_NotaEntradaAnexos->Close();
    Q_NotaEntradaAnexos->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota.SEQUENCIAL_NOTA_ENTRADA);
    Q_NotaEntradaAnexos->Open();
    if (!Q_NotaEntradaAnexos->IsEmpty()) return;
    MessageDlg(QString::fromUtf8("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."), MsgDlgType::mtWarning, mbOK);
    // Abort leaves by exception after the message, so the caller doesn't go on to show an empty
    // grid.
    rtl::Abort();
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(QObject*) {
    auto& q = *Q_NotaEntradaAnexos;
    // Without a current row there is no id to read, so a click on an empty or unopened list does
    // nothing.
    if (!q.Active() || q.IsEmpty()) return;
    // TIPO tells which origin the row's ID_ANEXO belongs to: N means the note, and whatever else
    // it holds is taken as a title. The id must travel together with that origin.
    const bool daNota = q.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("N");
    aberturas_.Abre(daNota ? anexos::Origem::Nota : anexos::Origem::Titulo, q.FieldByName(QStringLiteral("ID_ANEXO")).AsInteger());
}

}  // namespace payables

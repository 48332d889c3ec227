#include "receivables/U_Titulo_Receber_Inconsistencias.h"

#include "frame/MontagemTela.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_AbaBoleto_SQL.h"

namespace receivables {

using namespace platform::ui;


TF_Titulo_Receber_Inconsistencias::TF_Titulo_Receber_Inconsistencias(Form* owner) : TCF_DetailGrid7(owner) {
    setObjectName(QStringLiteral("F_Titulo_Receber_Inconsistencias"));
    setWindowTitle(QString::fromUtf8("Detalhes Inconsistência"));
    resize(640, 360);
    B_Novo->setVisible(false);
    B_Grava->setVisible(false);
    Q_Inconsistencia = velmo::CriaConsulta(this, "Q_Inconsistencia", AbaBoleto_Inconsistencias_SQL);
    DS_Inconsistencia = new DataSource(this, QStringLiteral("DS_Inconsistencia"), Q_Inconsistencia);
    DBGrid_Inconsistencia = new DBGrid(Panel_Client, QStringLiteral("DBGrid_Inconsistencia"), DS_Inconsistencia);
    DBGrid_Inconsistencia->ReadOnly = true;
    AddColumns(DBGrid_Inconsistencia, {{.Caption = QString::fromUtf8("Inconsistência"), .FieldName = "MENSAGEM", .Width = 600}});
    Panel::SetAlign(DBGrid_Inconsistencia, Align::Client);
    OnShow = [this, base = OnShow](QObject* s) {
        if (base) base(s);
        FormShow(s);
    };
}

void TF_Titulo_Receber_Inconsistencias::FormShow(QObject*) {
    Q_Inconsistencia->Close();
    Q_Inconsistencia->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(SequencialTituloReceber);
    Q_Inconsistencia->Open();
}

}  // namespace receivables

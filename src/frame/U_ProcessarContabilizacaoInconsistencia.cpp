#include "frame/U_ProcessarContabilizacaoInconsistencia.h"

#include <QPainter>
#include <QPrinter>
#include <QVBoxLayout>

#include "frame/U_VELMO.h"
#include "platform/ui/Dialogs.h"

namespace velmo {

using namespace platform::ui;


TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    AddTranslation(QString(), QStringLiteral("Caption"),
                   {QStringLiteral("Inconsistências Contábeis"), QStringLiteral("Inconsistencias Contables"), QStringLiteral("Accounting Inconsistencies")});
    resize(800, 450);
    B_Imprime = ToolBar1->AddButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"));
    B_Imprime->OnClick = [this](QObject* s) { B_ImprimeClick(s); };
    Q_Inconsistencia = new platform::db::Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->SetSql(QStringLiteral(
        "select i.*, substr(i.descricao_erro, 1, 250) descricao from velmo_fis.inconsistencia_contabilizacao i order by i.data, i.especie"));
    DS_Inconsistencia = new DataSource(this, QStringLiteral("DS_Inconsistencia"), Q_Inconsistencia);
    auto* lay = new QVBoxLayout(Panel_Client);
    cxGrid1 = new Grid(Panel_Client, QStringLiteral("cxGrid1"), DS_Inconsistencia);
    lay->addWidget(cxGrid1);
    cxGrid1->AddColumn({QStringLiteral("cxGrid1Empresa"), QStringLiteral("Empresa"), QStringLiteral("CODIGO_EMPRESA"), 60});
    cxGrid1->AddColumn({QStringLiteral("cxGrid1Data"), QStringLiteral("Data"), QStringLiteral("DATA"), 80});
    cxGrid1->AddColumn({QStringLiteral("cxGrid1Chave"), QStringLiteral("Chave"), QStringLiteral("CHAVE"), 100});
    cxGrid1->AddColumn({QStringLiteral("cxGrid1Especie"), QStringLiteral("Espécie"), QStringLiteral("ESPECIE"), 60});
    cxGrid1->AddColumn({QStringLiteral("cxGrid1Documento"), QStringLiteral("Documento"), QStringLiteral("DOCUMENTO"), 90});
    cxGrid1->AddColumn({QStringLiteral("cxGrid1Descricao"), QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 360});
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(QObject* sender) {
    TF_Single_Form5::FormCreate(sender);
    QVariant empresa = RetornaEmpresa();
    sEmpresaContabil = RetornaNomeEmpresa(empresa.toLongLong());
    QString hoje = RetornaDataServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(QObject* sender) { TF_Single_Form5::FormShow(sender); }

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(QObject*) {
    pplbEmpresa = sEmpresaContabil;
    pplbPeriodo = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject* sender) {
    // "Relação Inconsistências Contabilização" on A4: title, the two labels and the grid.
    if (!DialogService::Instance().PrintDialog()) return;
    RelatorioBeforePrint(sender);
    QPrinter printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&printer);
    p.drawText(40, 40, QStringLiteral("Relação Inconsistências Contabilização"));
    p.drawText(40, 70, QStringLiteral("Empresa: ") + pplbEmpresa);
    p.drawText(40, 90, QStringLiteral("Período: ") + pplbPeriodo);
    int y = 130;
    for (int r = 0; r < cxGrid1->ViewRowCount(); ++r, y += 18) {
        QStringList cells;
        for (auto& c : cxGrid1->Columns()) cells << cxGrid1->ViewText(r, c.FieldName);
        p.drawText(40, y, cells.join(QStringLiteral("  ")));
    }
}

}  // namespace velmo

#pragma once
// The report of the inconsistencies of a refused accounting posting.
#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/print/Report.h"

namespace velmo {

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(Form* owner = nullptr);
    platform::db::Query* Q_Inconsistencia;
    platform::ui::DataSource* DS_Inconsistencia;
    platform::ui::Grid* cxGrid1;
    platform::ui::SpeedButton* B_Imprime;
    QString sEmpresaContabil, sPeriodoContabil;
    // "Relação Inconsistências Contabilização" on A4 over Q_Inconsistencia; prints to the printer.
    platform::print::Relatorio* Relatorio;
    platform::print::ElementoRelatorio* pplbEmpresa;
    platform::print::ElementoRelatorio* pplbPeriodo;

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void B_ImprimeClick(QObject* sender);
    void RelatorioBeforePrint(QObject* sender);
};

}  // namespace velmo

#pragma once
// The notes behind one of the billing screen's NF-e counters; "Exibir Notas" shows their load
// lists on the billing screen.
#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Grid.h"

namespace billing {

class TF_DocumentosInconsistentes : public velmo::TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_DocumentosInconsistentes(Form* owner = nullptr);

    platform::db::Query* Q_DocumentosInconsistentes;
    platform::ui::DataSource* ds_DocumentosInconsistentes;
    platform::ui::Grid* cxGrid1DBTableView1;

    // The optional criteria blocks of the list, every one of them.
    static const QStringList& Criterios();
    // The blocks a counter's code switches on (none for an unknown code).
    static QStringList CriteriosDoCodigo(const QString& codigo);
    // Switches every block off, then on those of the counter's code.
    void HabilitaCriterios(const QString& codigo);
    // Opens the list for a company and a billing date.
    void Abre(long long codigoEmpresa, const QDate& dataFaturamento);

    // "Exibir Notas".
    void B_LocalizaClick(QObject* sender) override;
};

}  // namespace billing

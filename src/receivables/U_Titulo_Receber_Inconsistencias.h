#pragma once
// "Detalhes Inconsistência": why the list's slip run could not make a title's slip, one message a row.
#include "frame/C_DetailGrid7.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace receivables {

class TF_Titulo_Receber_Inconsistencias : public velmo::TCF_DetailGrid7 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Inconsistencias(Form* owner = nullptr);
    qint64 SequencialTituloReceber = 0;
    platform::db::Query* Q_Inconsistencia;
    platform::ui::DataSource* DS_Inconsistencia;
    platform::ui::DBGrid* DBGrid_Inconsistencia;
    void FormShow(QObject* sender);
};

}  // namespace receivables

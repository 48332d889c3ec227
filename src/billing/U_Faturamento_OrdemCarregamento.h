#pragma once
// The delivery order of the notes under selection key 0: per item the company, the load, the
// customer and the delivery place, the carrier and the driver; a group (and a page) per load.
// The billing screen and the invoiced-notes screen each own one.
#include <QObject>

#include "platform/db/DataSet.h"
#include "platform/print/Report.h"

namespace billing {

class OrdemCarregamento : public QObject {
    Q_OBJECT
public:
    explicit OrdemCarregamento(QObject* owner);
    platform::db::Query* Q_Ordem_Carregamento;
    platform::print::Relatorio* RP_Ordem_Carregamento;
    platform::print::ElementoRelatorio* ppImage1 = nullptr;
    int ppImage1Tag = 0;
    void RP_Ordem_CarregamentoBeforePrint();
    // Opens the query, shows the report in the preview until the user closes it, and closes
    // the query again.
    void Visualiza();
};

}  // namespace billing

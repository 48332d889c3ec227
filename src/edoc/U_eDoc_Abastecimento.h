#pragma once
// The fuel supply orders of the trips of the ticked CT-e, printed the same way by both e-document
// panels, and the settlement check of the titles of the notes to print.
#include <functional>

#include <QObject>
#include <QPrinter>

#include "platform/db/DataSet.h"
#include "platform/print/Report.h"

namespace edoc {

class RelatorioAbastecimento : public QObject {
    Q_OBJECT
public:
    explicit RelatorioAbastecimento(QObject* painel);
    // The panel's own, made on first use.
    static RelatorioAbastecimento& de(QObject& painel);

    platform::db::Query Q_CTE_Viagem_Abastecimento;
    platform::print::Relatorio ppRViagemAbastecimento;
    QPrinter impressora{QPrinter::HighResolution};

    // `selecionar` gives the ticked CT-e; `habilita` turns the panel's buttons off and on.
    void previewAbastecimentoViagem(bool p_imprimir, const std::function<platform::db::Query*()>& selecionar,
                                    const std::function<void(bool)>& habilita);
    void ppRViagemAbastecimentoBeforePrint();
    void ppDetailBand12BeforePrint();

private:
    bool logo_ = false;
};

// True when no receivable title of the outgoing notes under key 9 is still open.
bool titulosReceberBaixados();

}  // namespace edoc

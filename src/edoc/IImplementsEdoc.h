#pragma once
// What the e-document panels (in-process issuing and the document server) offer the dialogs they
// open: their selected documents and, for the in-process panel, the selection of notes with its
// working columns, the company's sales parameters and the cancellation callback.
#include <QObject>
#include <QString>

#include "platform/db/DataSet.h"

namespace edoc {

// An e-document panel, as the billing screen and the dialogs the panel opens see it.
class IImplementsEdoc {
public:
    virtual ~IImplementsEdoc() = default;
    // The billing-date control for the panel's sends: the flag, the date as "dd/mm/yyyy", the company.
    virtual void parametroControleDataFaturamento(int pParametroDataFaturamento, const QString& pDataFaturamento,
                                                  int pCodigoEmpresa) = 0;
    // Shows the panel modally on its load tab for the loads under selection key 14; clears the key.
    virtual void gerenciarRomaneio() = 0;
    // Shows the panel on its manifest tab for the MDF-e ids under selection key 16.
    virtual void gerenciarMDFe() = 0;
    // The selected NF-e (columns ID_NOTA_FISCAL, SITUACAO, NUMERO_DOCUMENTO) and the selected
    // CT-e (ID_CTE), for the observation editor; the queries stay the panel's. Null: a panel
    // without such a selection.
    virtual platform::db::Query* selecionarNFe() { return nullptr; }
    virtual platform::db::Query* selecionarCTe() { return nullptr; }
};

// The in-process panel, for the NF-e cancellation dialog: Q_NFeSelecionada (text
// Q_NFeSelecionada_Nativo_SQL; the dialog edits its working columns without writing them), the
// company's VELMO_VEN.PARAMETROS row (UTILIZA_NFE), and InformacoesDoCancelamento, which copies
// the dialog's reason and choices into the panel's cancellation data when the sender is that
// dialog.
class IPainelEdocNativo : public IImplementsEdoc {
public:
    virtual platform::db::Query* Q_NFeSelecionada() = 0;
    virtual platform::db::Query* Q_Parametros() = 0;
    virtual void InformacoesDoCancelamento(QObject* Sender) = 0;
};

// The document-server panel: its selected NF-e with the issuing company's CIDADE ("city - UF")
// and NOME_EMPRESA (text Q_NFeSelecionada_Servidor_SQL).
class IPainelEdocServidor : public IImplementsEdoc {
public:
    virtual platform::db::Query* Q_NFeSelecionada() = 0;
};

}  // namespace edoc

#pragma once
// What the e-document panels (in-process issuing and the document server) offer the dialogs they
// open: their selected documents and, for the in-process panel, the selection of notes with its
// working columns, the company's sales parameters and the cancellation callback.
#include <QObject>
#include <QString>
#include <QStringList>

#include "edoc/U_eDocTipos.h"
#include "platform/db/DataSet.h"

namespace edoc {

// An e-document panel, as its callers (the billing screen, the invoiced notes, the purchase notes)
// and the dialogs the panel opens see it. Each entry prepares the panel's tabs and shows it
// modally. A panel without one side leaves its entry doing nothing.
class IImplementsEdoc {
public:
    virtual ~IImplementsEdoc() = default;
    // The billing-date control for the panel's sends: the flag, the date as "dd/mm/yyyy", the company.
    virtual void parametroControleDataFaturamento(int pParametroDataFaturamento, const QString& pDataFaturamento,
                                                  int pCodigoEmpresa) = 0;
    // Shows the panel modally on its load tab for the loads under selection key 14; clears the key.
    virtual void gerenciarRomaneio() = 0;
    // The stand-alone CT-e under selection key 15.
    virtual void gerenciarCTe() {}
    // Shows the panel on its manifest tab for the MDF-e ids under selection key 16.
    virtual void gerenciarMDFe() = 0;
    // The trips under selection key 14.
    virtual void gerenciarViagem() {}
    virtual void gerenciarNFSe(long long id_nota_fiscal) {}
    // The NF-e of the settlements of a cattle-purchase order.
    virtual void gerenciarOrdemCompra(long long id_ordem_compra) {}
    // One note; the record tells its state after the panel closed.
    virtual TNFe gerenciarNFe(long long id_nota_fiscal) { return {}; }
    // The calling screen ("Ex_F_Nota_Entrada_Novo": the purchase-note screen).
    virtual void fncSetIdentificador(const QString& pIdentificador) {}
    virtual void fncSetEmitenteCTe(long long pEmitente) {}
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
    virtual platform::db::Query* NFeSelecionada() = 0;
    virtual platform::db::Query* ParametrosVendas() = 0;
    virtual void InformacoesDoCancelamento(QObject* Sender) = 0;
};

// The document-server panel: its selected NF-e with the issuing company's CIDADE ("city - UF")
// and NOME_EMPRESA (text Q_NFeSelecionada_Servidor_SQL).
class IPainelEdocServidor : public IImplementsEdoc {
public:
    virtual platform::db::Query* NFeSelecionada() = 0;
};

}  // namespace edoc

#pragma once
// The postal-code lookup: the address of a postal code, or the postal codes of an address, from
// the postal-code service; the city and the postal code found are kept in the local tables. The
// service's host, its authentication text and the client information sent with each call are
// the installation's settings VELMO_SERVICO_CEP, VELMO_SERVICO_CEP_HASH and VELMO_SERVICO_CEP_INFO.
#include <QString>

#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

namespace velmo {
class TNumEdit;
}

namespace billing {

// The last postal code found.
struct TDadosCEP {
    long long IDCidade = 0;     // key of the city in VELMO_FIN.CIDADE
    QString CodigoMunicipio;    // IBGE municipality code
    QString CEP;                // "99999-999"
    QString Endereco;
    QString UF;
    QString Municipio;
    QString Bairro;
};

class TF_CEP : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_CEP(Form* owner = nullptr);

    TDadosCEP Dados;

    platform::ui::Panel *pnlPesquisa, *pnlBotoes;
    platform::ui::Label *lblEnd, *lblBairro, *lblMunic, *lblUf, *lblLimite;
    platform::ui::Edit *edtEnd, *edtBairro, *edtMunic, *edtUf;
    velmo::TNumEdit* spnLimite;
    platform::ui::Button *btnLocalizar, *B_OK, *B_Cancela;
    platform::db::MemTable* CDS;
    platform::ui::DataSource* DS;
    platform::ui::Grid* grdCEP;
    platform::ui::PopupMenu* PopupMenu1;
    platform::ui::MenuItem* Localizar1;

    // One postal code, "99999-999" (eight digits also do): 0 found, `Dados` filled and the city
    // and postal code stored; -1 the service knows no address for it, nothing stored; 9 the
    // service could not be reached or answered with a fault. Errors of the local tables pass on.
    int Consulta(const QString& pCEP);
    // The screen, modal, for a search by address: -2 when it is not closed with OK, otherwise
    // Consulta of the chosen row's postal code.
    int Pesquisa();
    void Inicializa();
    // Stores the city and the postal code of `Dados` when the tables lack them, in the
    // connection's current transaction state (nothing is committed here).
    void SincronizaTabelas();

    // "&Localizar": the postal codes of the address typed, at most the limit; errors of the
    // service pass on to the application's error handling.
    void btnLocalizarClick(QObject* sender);
};

}  // namespace billing

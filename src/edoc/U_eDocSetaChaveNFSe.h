#pragma once
// The verification key of a service note that the city accepted without returning it: the clerk
// types the key shown on the city's site and it is applied to the document server's own NFS-e
// table, so that the server takes the rejected RPS as sent. The panels open it (screen
// "TF_eDocSetaChaveNFSe") during an NFS-e send with the RPS number.
//
// The document server's database is reached through the libpq conninfo of the setting
// VELMO_EDOC_NFSE_DSN (none built in); the text after the key and date in the protocol through
// VELMO_EDOC_NFSE_SUFIXO_PROTOCOLO (default "_1_2705101").
#include <QString>

#include "frame/U_FiltroGlobal.h"
#include "platform/ui/Controls.h"

namespace edoc {

struct AberturaChaveNFSe {
    QString rps;
};

class TF_eDocSetaChaveNFSe : public velmo::TFilter {
    Q_OBJECT
public:
    explicit TF_eDocSetaChaveNFSe(Form* owner = nullptr);

    platform::ui::Edit *edNFSe, *edChave;
    platform::ui::Label *lbNFSe, *lbChave, *lbObservacao;

    void B_OKClick(QObject* sender) override;
};

void RegistraSetaChaveNFSe();

}  // namespace edoc

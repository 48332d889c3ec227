#pragma once
// What the e-document panels hand the coupon clients: the coupon record and the connection kind.
#include <QString>
#include <QStringList>

namespace edoc {

// The coupon record of the panels; the SAT client reads id_NFCe and fills NFCe (the TX2 lines).
struct TNFCe {
    long long id_NFCe = 0;
    QStringList NFCe;
    QString chave_acesso;
    QString situacao;
    QString descricao_situacao;
    QString TipoEnvio;
};

// The panels' connection kind; both reach the shared connection.
enum class TTipoConexao { tcBDE, tcDBE };

}  // namespace edoc

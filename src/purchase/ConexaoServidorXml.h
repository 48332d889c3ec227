#pragma once
// The company's XML document server as the purchase-note browser and its XML import dialog reach
// it: the six parameters of the company's e-document row checked, then the client signed in with
// the server's basic authentication. One routine for both, so that they cannot disagree.
#include <QString>
#include <QStringList>

namespace edoc {
class TClienteServidorEdoc;
}
namespace platform::db {
class DataSet;
}

namespace purchase {

struct ConexaoServidorXml {
    // The texts of the parameters missing ("Atenção! Host não configurado!" ...), in the order
    // host, port, group, user, password, delimiter; all six for a company without a row.
    QStringList faltas;
    QString cnpj, grupo, delimitador;
};

// Reads the open parameter row (XML_HOST, XML_PORTA, XML_GRUPO, XML_USUARIO, XML_SENHA,
// EDOC_DELIMITADOR, CNPJ). With all six present, `cliente` gets the address ("http://" unless the
// host names its scheme), the headers "encode", "cnpj" and "grupo" and the user and password, and
// its delimiter; a value the client refuses raises its text (never the password). With one
// missing, the client is left untouched and nothing is raised: the caller reports `faltas`.
ConexaoServidorXml ConectaServidorXml(platform::db::DataSet& parametros, edoc::TClienteServidorEdoc& cliente);

}  // namespace purchase

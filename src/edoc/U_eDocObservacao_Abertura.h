#pragma once
// What the observation dialog of a document (screen "TF_eDocObservacao") is opened with: the
// document's state letter, the observation kind ("ne", "ns", "ct" or "mdf"), the connection, the
// observation row's data source and the calling panel, which the dialog asks for its selection.
#include <QString>

namespace platform::db {
class Database;
}
namespace platform::ui {
class DataSource;
}

namespace edoc {

class IImplementsEdoc;

struct AberturaObservacao {
    QString situacao;
    QString tipo;
    platform::db::Database* database = nullptr;
    platform::ui::DataSource* dsObservacoes = nullptr;
    IImplementsEdoc* telaEdoc = nullptr;
};

}  // namespace edoc

#pragma once
// The cost object a budget commitment implies: its ledger account requires a cost centre and
// ties exactly one cost object (that one, locked), several or none (the clerk chooses), or needs
// no cost centre (no cost object).
#include <QVariant>

namespace platform::db {
class DataSet;
class Query;
}  // namespace platform::db

namespace velmo {

enum class ObjetoCustoDaConta { Unico, Escolha, SemCentroCusto };

// Reopens `conta` (made with ContaContabilObjetoCusto_SQL) for the commitment and the company, puts
// `registro` into edit when needed and writes its CODIGO_OBJETO_CUSTO and DESCRICAO_OBJETO_CUSTO:
// the one cost object, untouched when the clerk chooses, cleared without a cost centre (also for
// an unknown account). The caller locks or frees its cost-object controls by the answer.
// `descricao` names the column written to DESCRICAO_OBJETO_CUSTO: "DESCRICAO" is "(code) name",
// "NOME_OBJETO_CUSTO" the name alone.
ObjetoCustoDaConta AplicaObjetoCustoDaConta(platform::db::Query& conta, platform::db::DataSet& registro,
                                            const QVariant& codigo_empenho, const QVariant& codigo_empresa,
                                            const char* descricao = "DESCRICAO");

// The same reading for screens whose cost-object controls are not bound to a record.
struct ContaObjetoCusto {
    ObjetoCustoDaConta tipo = ObjetoCustoDaConta::SemCentroCusto;
    // How many cost objects the account ties, and the one of Unico with its name.
    int quantidade = 0;
    QVariant codigoObjetoCusto, nomeObjetoCusto, codigoContaContabil;
};
ContaObjetoCusto LeObjetoCustoDaConta(const QVariant& codigo_empenho, const QVariant& codigo_empresa);

}  // namespace velmo

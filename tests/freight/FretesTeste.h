#pragma once
// What the freight tests share: a new bill complete enough to pass every check of a company
// without CT-e.
#include <QDate>
#include <QVariant>

#include "platform/db/DataSet.h"

namespace fretestest {

inline void preencheFrete(platform::db::DataSet& q, const QDate& hoje) {
    const std::pair<const char*, QVariant> valores[] = {
        {"NUMERO_CTRC", 5001}, {"SERIE", "1"}, {"DATA_EMISSAO", QDateTime(hoje, QTime(0, 0))},
        {"ID_ENTIDADE_REMETENTE", 1}, {"ID_ENTIDADE_DESTINATARIO", 3}, {"SITUACAO_TRIBUTACAO_ICMS", 0},
        {"CODIGO_NATUREZA_OPERACAO", "5353"}, {"QUEMPAGA", 0}, {"CODIGO_VEICULO", 1}, {"ID_CIDADE_COLETA", 1},
        {"ID_CIDADE_ENTREGA", 2}, {"ID_NATUREZA_CARGA", 1}, {"TOTAL_FATURA", 15000}, {"OBSERVACAO", "carga paletizada"}};
    for (const auto& [campo, valor] : valores) q.FieldByName(campo).SetValue(valor);
}

}  // namespace fretestest

#include "frame/U_ContaContabil.h"

#include "platform/db/DataSet.h"

namespace velmo {

ObjetoCustoDaConta AplicaObjetoCustoDaConta(platform::db::Query& conta, platform::db::DataSet& registro,
                                            const QVariant& codigo_empenho, const QVariant& codigo_empresa) {
    conta.Close();
    conta.ParamByName(QStringLiteral("codigo_empenho")).setValue(codigo_empenho);
    conta.ParamByName(QStringLiteral("codigo_empresa")).setValue(codigo_empresa);
    conta.Open();
    if (!registro.Editing()) registro.Edit();
    const bool achou = !conta.IsEmpty();
    const auto n = [&](const char* c) { return achou ? conta.FieldByName(QString::fromLatin1(c)).AsInteger() : 0; };
    if (n("POSSUI_CENTRO_CUSTO") == 1 && n("POSSUI_OBJETO_CUSTO") == 1) {
        registro.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(conta.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        registro.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).SetValue(conta.FieldByName(QStringLiteral("DESCRICAO")).Value());
        return ObjetoCustoDaConta::Unico;
    }
    if (n("POSSUI_CENTRO_CUSTO") != 0) return ObjetoCustoDaConta::Escolha;
    registro.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
    registro.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Clear();
    return ObjetoCustoDaConta::SemCentroCusto;
}

}  // namespace velmo

/*
 * Finds out which cost object a commitment's ledger account implies, and either writes it to a
 * record or returns it. Both public functions run the same account query and share one
 * classification, so bound and unbound screens come to the same answer.
 */
#include "frame/U_ContaContabil.h"

#include "frame/U_ContaContabil_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"

namespace velmo {

namespace {

// With the cost-centre flag at 1, one tied object gives Unico, and none or three give Escolha.
// With the flag at 0 the answer is SemCentroCusto even if one object is tied. Without a row both
// values read as 0, hence SemCentroCusto too.
ObjetoCustoDaConta classifica(platform::db::DataSet& conta) {
    const bool achou = !conta.IsEmpty();
    const auto n = [&](const char* c) { return achou ? conta.FieldByName(QString::fromLatin1(c)).AsInteger() : 0; };
    if (n("POSSUI_CENTRO_CUSTO") == 1 && n("POSSUI_OBJETO_CUSTO") == 1) return ObjetoCustoDaConta::Unico;
    if (n("POSSUI_CENTRO_CUSTO") != 0) return ObjetoCustoDaConta::Escolha;
    return ObjetoCustoDaConta::SemCentroCusto;
}

}  // namespace

ObjetoCustoDaConta AplicaObjetoCustoDaConta(platform::db::Query& conta, platform::db::DataSet& registro,
                                            const QVariant& codigo_empenho, const QVariant& codigo_empresa, const char* descricao) {
    conta.Close();
    conta.ParamByName(QStringLiteral("codigo_empenho")).setValue(codigo_empenho);
    conta.ParamByName(QStringLiteral("codigo_empresa")).setValue(codigo_empresa);
    conta.Open();
    // The record enters edit in all three cases, also for Escolha, where neither field is written.
    if (!registro.Editing()) registro.Edit();
    const ObjetoCustoDaConta tipo = classifica(conta);
    if (tipo == ObjetoCustoDaConta::Unico) {
        registro.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(conta.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        registro.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).SetValue(conta.FieldByName(QString::fromLatin1(descricao)).Value());
    } else if (tipo == ObjetoCustoDaConta::SemCentroCusto) {
        registro.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
        registro.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Clear();
    }
    return tipo;
}

// Uses a query of its own, so the caller needs none prepared. An unknown account returns the
// defaults: no cost centre, quantity 0 and null values.
ContaObjetoCusto LeObjetoCustoDaConta(const QVariant& codigo_empenho, const QVariant& codigo_empresa) {
    platform::db::Sql leitura(ContaContabilObjetoCusto_SQL, {{"codigo_empenho", codigo_empenho}, {"codigo_empresa", codigo_empresa}});
    auto& c = leitura.Open();
    ContaObjetoCusto r;
    r.tipo = classifica(c);
    if (c.IsEmpty()) return r;
    r.quantidade = int(c.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger());
    r.codigoContaContabil = c.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value();
    if (r.tipo == ObjetoCustoDaConta::Unico) {
        r.codigoObjetoCusto = c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
        r.nomeObjetoCusto = c.FieldByName(QStringLiteral("NOME_OBJETO_CUSTO")).Value();
    }
    return r;
}

}  // namespace velmo

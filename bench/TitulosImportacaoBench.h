#pragma once
// The least a rebuild of an import's payable titles needs, for the title benchmarks: the
// carrier's rules and the supplier's name read once (the statements "transportadora" and "razao"
// prepared on the bare connection) and `n` titles appended to a memory table of the same fields.
#include <QDate>
#include <QString>

#include <chrono>
#include <string>

#include "BenchDb.h"
#include "platform/db/DataSet.h"

namespace bench {

// Microseconds per title, over `vezes` rebuilds.
inline double TitulosPuros(Bare& sql, const char* fornecedor, const char* categoria, int n, int vezes, const QDate& emissao) {
    platform::db::MemTable t;
    for (const char* c : {"Fornecedor", "Valor"}) t.AddFieldDef(QString::fromLatin1(c), platform::db::FieldType::Numeric, 0);
    t.AddFieldDef(QStringLiteral("RazaoSocial"), platform::db::FieldType::String, 100);
    t.AddFieldDef(QStringLiteral("NumeroDuplicata"), platform::db::FieldType::String, 7);
    t.AddFieldDef(QStringLiteral("DataVencimento"), platform::db::FieldType::Date, 0);
    for (const char* c : {"Sequencial", "Aprovado"}) t.AddFieldDef(QString::fromLatin1(c), platform::db::FieldType::Integer, 0);
    t.Open();
    const auto t0 = std::chrono::steady_clock::now();
    for (int v = 0; v < vezes; ++v) {
        PQclear(sql.query("transportadora", {{"CODIGO_FORNECEDOR", fornecedor}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}}));
        PQclear(sql.query("razao", {{"CODIGO_FORNECEDOR", fornecedor}}));
        t.Close();
        t.Open();
        for (int i = 0; i < n; ++i) {
            t.Append();
            t.FieldByName(QStringLiteral("Fornecedor")).SetValue(QString::fromLatin1(fornecedor).toLongLong());
            t.FieldByName(QStringLiteral("RazaoSocial")).SetValue(QStringLiteral("Transportes Bench"));
            t.FieldByName(QStringLiteral("Valor")).SetValue(QStringLiteral("1.00"));
            t.FieldByName(QStringLiteral("NumeroDuplicata")).SetValue(QStringLiteral("321"));
            t.FieldByName(QStringLiteral("DataVencimento")).SetValue(emissao.addDays(i));
            t.FieldByName(QStringLiteral("Sequencial")).SetValue(i);
            t.FieldByName(QStringLiteral("Aprovado")).SetValue(0);
            t.Post();
        }
    }
    return seconds(t0, std::chrono::steady_clock::now()) * 1e6 / vezes / n;
}

}  // namespace bench

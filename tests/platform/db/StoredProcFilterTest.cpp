// Stored procedures called by parameter name, and filter texts evaluated on the rows in memory.
#include <gtest/gtest.h>

#include "fixtures/TesteBanco.h"
#include "platform/db/DataSet.h"
#include "platform/db/StoredProc.h"

using namespace platform::db;

using Procedimento = testdb::TesteBancoComDatabase;

namespace {

// Five orders, two of them printed; NOME null on one.
void pedidos(MemTable& t) {
    t.AddFieldDef(QStringLiteral("NUMERO_PEDIDO"), FieldType::Integer);
    t.AddFieldDef(QStringLiteral("IMPRESSO"), FieldType::Integer);
    t.AddFieldDef(QStringLiteral("NOME"), FieldType::String, 20);
    t.Open();
    const std::vector<std::tuple<int, int, const char*>> linhas = {
        {1, 0, "Ana"}, {2, 1, "Bia"}, {3, 0, nullptr}, {4, 1, "O'Neil"}, {5, 0, "Caio"}};
    for (const auto& [n, impresso, nome] : linhas) {
        t.Append();
        t.FieldByName(QStringLiteral("NUMERO_PEDIDO")).SetAsInteger(n);
        t.FieldByName(QStringLiteral("IMPRESSO")).SetAsInteger(impresso);
        if (nome) t.FieldByName(QStringLiteral("NOME")).SetAsString(QString::fromUtf8(nome));
        t.Post();
    }
}

std::vector<int> numeros(DataSet& t) {
    std::vector<int> v;
    for (t.First(); !t.Eof(); t.Next()) v.push_back(int(t.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsInteger()));
    return v;
}

}  // namespace

// An INOUT goes in and comes back changed; OUT values are read by their names whatever the
// order they were added in; IN values are bound, never written into the statement.
TEST_F(Procedimento, EntradaSaidaESaidasPorNome) {
    db->exec("CREATE PROCEDURE pg_temp.atualiza(p_codigo numeric, INOUT p_atualizou numeric) LANGUAGE plpgsql AS "
             "$$ BEGIN p_atualizou := p_atualizou + 1; END $$");
    db->exec("CREATE PROCEDURE pg_temp.quantidade(p_pedido numeric, p_nome text, OUT p_quantidade numeric, "
             "OUT p_peso numeric, OUT p_bruto numeric) LANGUAGE plpgsql AS "
             "$$ BEGIN p_quantidade := p_pedido * 2; p_peso := 7.25; p_bruto := length(p_nome); END $$");

    StoredProc a(QStringLiteral("pg_temp.atualiza"));
    a.AddParam(QStringLiteral("p_atualizou"), DirecaoParam::EntradaSaida).setAsInteger(0);
    a.AddParam(QStringLiteral("p_codigo"), DirecaoParam::Entrada).setAsInteger(10);
    a.ExecProc();
    EXPECT_EQ(a.ParamByName(QStringLiteral("P_ATUALIZOU")).value().toInt(), 1);

    StoredProc q(QStringLiteral("pg_temp.quantidade"));
    q.AddParam(QStringLiteral("p_bruto"), DirecaoParam::Saida);
    q.AddParam(QStringLiteral("p_peso"), DirecaoParam::Saida);
    q.AddParam(QStringLiteral("p_nome"), DirecaoParam::Entrada).setAsString(QStringLiteral("x'); DROP TABLE y; --"));
    q.AddParam(QStringLiteral("p_quantidade"), DirecaoParam::Saida);
    q.AddParam(QStringLiteral("p_pedido"), DirecaoParam::Entrada).setAsInteger(21);
    q.ExecProc();
    EXPECT_EQ(q.ParamByName(QStringLiteral("p_quantidade")).value().toString(), QStringLiteral("42"));
    EXPECT_EQ(q.ParamByName(QStringLiteral("p_peso")).value().toString(), QStringLiteral("7.25"));
    EXPECT_EQ(q.ParamByName(QStringLiteral("p_bruto")).value().toInt(), 21);

    StoredProc ruim(QStringLiteral("pg_temp.atualiza; DROP TABLE x"));
    EXPECT_THROW(ruim.ExecProc(), DbError);
    EXPECT_THROW(q.ParamByName(QStringLiteral("p_inexistente")), DbError);
}

// The texts a print dialog builds (" IMPRESSO = 0 ", then " AND " appended) keep only the rows
// they describe; an unknown field or a broken text is refused and the filter in force stays.
TEST(FiltroTexto, AvaliadoNosRegistros) {
    struct Caso {
        const char* filtro;
        std::vector<int> esperados;
    };
    const Caso casos[] = {
        {" IMPRESSO = 0 ", {1, 3, 5}},
        {" IMPRESSO = 0  AND NUMERO_PEDIDO > 1 ", {3, 5}},
        {"impresso <> 0 or numero_pedido <= 1", {1, 2, 4}},
        {"NOT (IMPRESSO = 1) AND NOME IS NOT NULL", {1, 5}},
        {"NOME IS NULL", {3}},
        {"NOME = 'O''Neil'", {4}},
        {"NOME >= 'B'", {2, 4, 5}},
        {"", {1, 2, 3, 4, 5}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filtro);
        MemTable t;
        pedidos(t);
        t.SetFilter(QString::fromUtf8(c.filtro));
        t.SetFiltered(true);
        EXPECT_EQ(numeros(t), c.esperados);
        EXPECT_EQ(t.RecordCount(), int(c.esperados.size()));
    }

    MemTable t;
    pedidos(t);
    t.SetFilter(QStringLiteral(" IMPRESSO = 0 "));
    t.SetFiltered(true);
    try {
        t.SetFilter(QStringLiteral(" IMPRESSO = 0  AND SITUACAO = 'X'"));
        ADD_FAILURE() << "unknown field accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Campo \"SITUACAO\" não encontrado no filtro."));
    }
    EXPECT_THROW(t.SetFilter(QStringLiteral("IMPRESSO = ")), DbError);
    EXPECT_EQ(t.Filter(), QStringLiteral(" IMPRESSO = 0 "));
    EXPECT_EQ(numeros(t), (std::vector<int>{1, 3, 5}));

    // Set while closed, the text is read when the dataset opens.
    MemTable fechada;
    fechada.AddFieldDef(QStringLiteral("IMPRESSO"), FieldType::Integer);
    fechada.SetFilter(QStringLiteral("SITUACAO = 1"));
    fechada.SetFiltered(true);
    EXPECT_THROW(fechada.Open(), DbError);
    EXPECT_FALSE(fechada.Active());
}

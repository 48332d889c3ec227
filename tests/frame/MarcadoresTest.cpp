/*
 * Checks how sorting and search conditions are edited into SQL held as text, with no database
 * involved. A statement travels as a list of lines in which marker comments show where the
 * condition and the ordering stand. Most steps feed the result of one call into the next, so the
 * tests show what survives: a wrapper is not added twice, and a new condition leaves the ordering
 * alone. The last test covers a function that works on plain text and its keywords instead of
 * marker lines.
 */
#include <gtest/gtest.h>

#include "frame/U_Marcadores.h"

using namespace velmo;

// Joining makes a break inside an element and a break between two elements look the same, so the
// comparison is about the final text and not its division into lines.
static QString joined(const QStringList& l) { return l.join(u'\n'); }

// The result of one click is turned back into text for the next, so the marker and the trailing
// ORDER comment are there for it to find: NOME gives ASC, then DESC, then ASC.
TEST(Marcadores, TitleClicksWrapOnceThenCutAtTheMarkerAndAlternate) {
    const QString base = TextoDasLinhas({"SELECT B.CODIGO, B.NOME", "FROM VELMO_FIN.BANCO B"});
    QStringList first = OrdemAlternada(base, "NOME");
    EXPECT_EQ(joined(first), "SELECT * FROM (SELECT B.CODIGO, B.NOME\nFROM VELMO_FIN.BANCO B\n) X\n"
                             "/* Clausula ORDER BY */\nORDER BY \"NOME\" ASC /* ORDER ASC */");
    QStringList again = OrdemAlternada(TextoDasLinhas(first), "NOME");
    EXPECT_EQ(again.last(), "ORDER BY \"NOME\" DESC /* ORDER DESC */");
    EXPECT_EQ(again.size(), first.size());  // not wrapped twice
    EXPECT_EQ(OrdemAlternada(TextoDasLinhas(again), "NOME").last(), "ORDER BY \"NOME\" ASC /* ORDER ASC */");
    // The text fed in ends in NOME DESC; clicking CODIGO gives ASC and changes nothing but the
    // last line.
    QStringList other = OrdemAlternada(TextoDasLinhas(again), "CODIGO");
    EXPECT_EQ(other.mid(0, other.size() - 1), again.mid(0, again.size() - 1));
    EXPECT_EQ(other.last(), "ORDER BY \"CODIGO\" ASC /* ORDER ASC */");

    EXPECT_EQ(OrdemPorColuna(base, "NOME").last(), "ORDER BY \"NOME\"");
    // A quote inside a quoted SQL name must be doubled, or the name would end there: A"B becomes
    // "A""B".
    EXPECT_EQ(CampoEntreAspas("A\"B"), "\"A\"\"B\"");
    EXPECT_EQ(OrdemPorColuna(base, "A\"B").last(), "ORDER BY \"A\"\"B\"");
}

TEST(Marcadores, LineBasedOrderingAndTheTwoWhereRules) {
    const QStringList base = {"SELECT * FROM T", "WHERE A = :A"};
    const QString w = "/* Clausula WHERE */", o = "/* Clausula ORDER BY */";
    // The plain WHERE line does not count as the marker, so the WHERE marker is still added, ahead
    // of the ORDER BY one.
    EXPECT_EQ(OrdemPorLinhas(base, "X", InclusaoWhere::SemMarcadorNoTexto),
              QStringList({"SELECT * FROM T", "WHERE A = :A", w, o, "ORDER BY \"X\""}));
    QStringList withWhere = {"SELECT * FROM T", w, "AND B = 1", o, "ORDER BY \"X\""};
    EXPECT_EQ(OrdemPorLinhas(withWhere, "Y", InclusaoWhere::SemMarcadorNoTexto),
              QStringList({"SELECT * FROM T", w, "AND B = 1", o, "ORDER BY \"Y\""}));
    // the record screens add the WHERE marker exactly when no ordering was there
    QStringList orderOnly = {"SELECT * FROM T", o, "ORDER BY \"X\""};
    EXPECT_EQ(OrdemPorLinhas(orderOnly, "Y", InclusaoWhere::SemOrdemAnterior),
              QStringList({"SELECT * FROM T", o, "ORDER BY \"Y\""}));
    // Same input as above under the other rule: the missing WHERE marker goes before the existing
    // ordering, where a condition has to stand.
    EXPECT_EQ(OrdemPorLinhas(orderOnly, "Y", InclusaoWhere::SemMarcadorNoTexto),
              QStringList({"SELECT * FROM T", w, o, "ORDER BY \"Y\""}));
    EXPECT_EQ(OrdemPorLinhas(base, "C", InclusaoWhere::SemMarcadorNoTexto, " DESC").last(), "ORDER BY \"C\" DESC");
    // a marker only on the first line is not recognised
    QStringList onFirst = {"SELECT * FROM T /* Clausula ORDER BY */", "WHERE 1 = 1"};
    EXPECT_EQ(OrdemPorLinhas(onFirst, "Z", InclusaoWhere::SemOrdemAnterior),
              QStringList({onFirst[0], onFirst[1], w, o, "ORDER BY \"Z\""}));
    EXPECT_EQ(OrdemDaPesquisa(onFirst, "Z"), QStringList({onFirst[0], onFirst[1], o, "ORDER BY \"Z\""}));
}

TEST(Marcadores, SearchAndOrderingKeepEachOther) {
    // The outer SELECT lets a later condition and ordering name the result columns, whatever the
    // inner statement looks like.
    QStringList q = EnvolvePesquisa({"SELECT CODIGO, NOME FROM CLIENTE"});
    EXPECT_EQ(q, QStringList({"SELECT * FROM (", "SELECT CODIGO, NOME FROM CLIENTE", ") X", "/* Clausula WHERE */",
                              "/* Clausula ORDER BY */"}));
    EXPECT_EQ(EnvolvePesquisa({"X"}, true).first(), "SELECT T.*  FROM (");
    EXPECT_EQ(EnvolvePesquisa({"X"}, true)[2], ") T ");
    // The ordering is set first, so the condition must be inserted between the two markers. The
    // checks skip the three wrapper lines with mid(3).
    q = OrdemDaPesquisa(q, "NOME");
    q = CondicaoDaPesquisa(q, "WHERE UPPER(\"NOME\") LIKE :VALOR");
    EXPECT_EQ(q.mid(3), QStringList({"/* Clausula WHERE */", "WHERE UPPER(\"NOME\") LIKE :VALOR",
                                     "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
    // A second search replaces the first condition instead of adding to it.
    q = CondicaoDaPesquisa(q, "WHERE \"CODIGO\" = :VALOR");
    EXPECT_EQ(q.mid(3), QStringList({"/* Clausula WHERE */", "WHERE \"CODIGO\" = :VALOR",
                                     "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
    q = OrdemDaPesquisa(q, "CODIGO");
    EXPECT_EQ(q.mid(3), QStringList({"/* Clausula WHERE */", "WHERE \"CODIGO\" = :VALOR",
                                     "/* Clausula ORDER BY */", "ORDER BY \"CODIGO\""}));
}

TEST(Marcadores, OrderingByKeywordCutting) {
    // Spaces count in the expected texts: moving the where clause adds one, so two spaces before
    // it become three on the next pass.
    struct Case {
        const char* sql;
        const char* campo;
        const char* want;
    } cases[] = {
        {"select * from t\n", "NOME", "select * from t\n order by \"NOME\" ASC /* ORDER ASC */"},
        {"select * from t where a = 1\n", "NOME", "select * from t  where a = 1 order by \"NOME\" ASC /* ORDER ASC */"},
        {"select * from t  where a = 1 order by \"NOME\" ASC /* ORDER ASC */\n", "NOME",
         "select * from t   where a = 1 order by \"NOME\" DESC /* ORDER DESC */"},
        {"select * from t where a = 1 order by x\n", "NOME", "select * from t  where a = 1 order by \"NOME\" ASC /* ORDER ASC */"},
        // an ordering that is exactly the clicked column: the statement loses its ordering
        {"select * from t order by \"NOME\"\n", "NOME", "select * from t "},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sql);
        EXPECT_EQ(OrdenaGridTexto(c.sql, c.campo), QString(c.want)) << c.sql;
    }
}

// The databases of their own that tests commit their work in: a clone the process let go of is
// handed out again, and must then hold exactly what a new copy of the template holds.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <string>
#include <unistd.h>

#include "fixtures/TestDb.h"

namespace {

// The first value of the last statement; what the statements wrote is rolled back when they
// opened a transaction.
std::string valor(const std::string& banco, const std::string& sql) {
    PGconn* c = PQconnectdb(banco.c_str());
    PGresult* r = PQexec(c, sql.c_str());
    std::string out = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << sql << ": " << PQresultErrorMessage(r);
    PQclear(r);
    if (PQtransactionStatus(c) != PQTRANS_IDLE) PQclear(PQexec(c, "ROLLBACK"));
    PQfinish(c);
    return out;
}

// Every row of every table and every sequence's state, and what the schema and the database's
// settings hold.
std::string conteudo(const std::string& banco) {
    return valor(banco,
                 "SELECT md5(string_agg(c.oid::regclass::text || ':' || query_to_xml(CASE c.relkind"
                 " WHEN 'S' THEN format('SELECT last_value, is_called FROM %s', c.oid::regclass)"
                 " ELSE format('SELECT md5(string_agg(t::text, %L ORDER BY t::text)) FROM %s t', ',', c.oid::regclass) END,"
                 " false, true, '')::text, ';' ORDER BY c.oid)) || (SELECT count(*) FROM pg_class) || '/' ||"
                 " (SELECT count(*) FROM pg_proc) || '/' || (SELECT count(*) FROM pg_trigger) || '/' ||"
                 " (SELECT count(*) FROM pg_db_role_setting s JOIN pg_database d ON d.oid = s.setdatabase"
                 " WHERE d.datname = current_database())"
                 " FROM pg_class c WHERE c.relkind IN ('r', 'S') AND c.relnamespace NOT IN"
                 " ('pg_catalog'::regnamespace, 'information_schema'::regnamespace, 'pg_toast'::regnamespace)");
}

std::string oid(const std::string& nome) {
    return valor(testdb::adminConninfo(), "SELECT oid FROM pg_database WHERE datname = '" + nome + "'");
}

struct Caso {
    const char* nome;
    const char* sql;    // run as the superuser on a session left open when the test lets go of the clone
    const char* olha;   // what it changed, read on the next clone
    bool mesmoBanco;    // put back in place, or copied anew
};

const Caso kCasos[] = {
    {"esquema e função novos",
     "CREATE SCHEMA teste_clone; CREATE TABLE teste_clone.t (a int); INSERT INTO teste_clone.t VALUES (1);"
     "CREATE FUNCTION public.teste_clone_f() RETURNS int LANGUAGE sql AS $$ SELECT 1 $$",
     "SELECT count(*) FROM pg_namespace WHERE nspname = 'teste_clone'", false},
    {"ajuste do banco",
     "DO $$ BEGIN EXECUTE format('ALTER DATABASE %I SET work_mem = ''8MB''', current_database()); END $$",
     "SELECT current_setting('work_mem')", false},
    {"linhas gravadas",
     "INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf) VALUES (9001, 'NOVA', 'SP');"
     "UPDATE velmo_fin.cidade SET descricao = 'MUDADA' WHERE id_cidade = 1",
     "SELECT string_agg(id_cidade || descricao, ',' ORDER BY id_cidade) FROM velmo_fin.cidade", true},
    {"linhas apagadas em cascata pelos gatilhos",
     "DO $$ DECLARE n numeric; k int := 0; BEGIN"
     " FOR n IN SELECT DISTINCT sequencial_nota_saida FROM velmo_ven.item_saida_produto ORDER BY 1 LOOP"
     " BEGIN DELETE FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = n; k := k + 1;"
     " EXCEPTION WHEN foreign_key_violation THEN NULL; END; EXIT WHEN k = 3; END LOOP; END $$",
     "SELECT (SELECT count(*) FROM velmo_mat.nota_saida) || '/' || (SELECT count(*) FROM velmo_ven.item_saida_produto)",
     true},
    {"sequências avançadas e reiniciadas",
     "SELECT nextval('velmo_mat.sq_nota_saida'); SELECT setval('velmo_fin.sq_cidade', 500, false)",
     "SELECT nextval('velmo_mat.sq_nota_saida') || '/' || nextval('velmo_fin.sq_cidade')", true},
    // A scan meets the rows in the order the table stores them: the template's, whatever the last
    // test wrote, including after the space of old row versions was taken back for new ones.
    {"linhas regravadas",
     "UPDATE velmo_fin.cidade SET descricao = descricao || ' ' WHERE id_cidade % 2 = 0;"
     "UPDATE velmo_fin.cidade SET descricao = rtrim(descricao) WHERE id_cidade % 2 = 0",
     "SELECT string_agg(id_cidade || descricao, ',') FROM velmo_fin.cidade", true},
    {"linhas novas",
     "INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf) SELECT 9100 + g, 'NOVA', 'SP' FROM generate_series(1, 50) g",
     "SELECT string_agg(id_cidade || descricao, ',') FROM velmo_fin.cidade", true},
    // What the server does of its own accord at any time: the space of the rows the last test
    // left behind is taken back; rows a test adds then still come after the template's.
    {"espaço das versões antigas recolhido", "VACUUM velmo_fin.cidade",
     "BEGIN; INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf) VALUES (9001, 'PRIMEIRA', 'SP'), (9002, 'SEGUNDA', 'SP');"
     "SELECT string_agg(id_cidade || descricao, ',') FROM velmo_fin.cidade", true},
    // A temporary table, or an object made and dropped again, leaves the catalogs as they were:
    // the rows the test wrote are put back in place. A schema change that stays is not.
    {"tabela temporária",
     "CREATE TEMP TABLE teste_clone_temp AS SELECT * FROM velmo_fin.cidade;"
     "UPDATE velmo_fin.cidade SET descricao = 'TEMPORÁRIA' WHERE id_cidade IN (SELECT id_cidade FROM teste_clone_temp LIMIT 1)",
     "SELECT count(*) FROM velmo_fin.cidade WHERE descricao = 'TEMPORÁRIA'", true},
    {"função e tabela criadas e apagadas",
     "CREATE FUNCTION public.teste_clone_g() RETURNS int LANGUAGE sql AS $$ SELECT 2 $$;"
     "CREATE TABLE public.teste_clone_t (a int PRIMARY KEY); DROP TABLE public.teste_clone_t; DROP FUNCTION public.teste_clone_g()",
     "SELECT count(*) FROM pg_proc WHERE proname = 'teste_clone_g'", true},
    {"coluna nova", "ALTER TABLE velmo_fin.cidade ADD COLUMN teste_clone int",
     "SELECT count(*) FROM pg_attribute WHERE attrelid = 'velmo_fin.cidade'::regclass AND attname = 'teste_clone'", false},
    {"direito retirado", "REVOKE SELECT ON velmo_fin.cidade FROM velmo_filtro",
     "SELECT relacl::text FROM pg_class WHERE oid = 'velmo_fin.cidade'::regclass", false},
    {"rotina apagada", "DROP PROCEDURE velmo.pkg_velmo__set_empresa(numeric)",
     "SELECT count(*) FROM pg_proc WHERE proname = 'pkg_velmo__set_empresa'", false},
    {"transação deixada aberta",
     "BEGIN; UPDATE velmo_fin.cidade SET descricao = 'ABERTA'",
     "SELECT count(*) FROM velmo_fin.cidade WHERE descricao = 'ABERTA'", true},
};

}  // namespace

TEST(Clones, AnotherTestsCloneHoldsOnlyTheTemplatesRows) {
    const std::string prefixo = "t_clones_" + std::to_string(getpid()) + "_";
    // A new copy, held to the end so that none of the others is handed it.
    const std::string novo = testdb::createClone(prefixo + "novo", true);
    const std::string esperado = conteudo(novo);
    int n = 0;
    std::string nome = prefixo + std::to_string(n);
    std::string banco = testdb::createClone(nome, true);
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(caso.nome);
        const std::string antes = valor(novo, caso.olha);
        PGconn* s = PQconnectdb(banco.c_str());
        PGresult* r = PQexec(s, caso.sql);
        EXPECT_TRUE(PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK) << PQresultErrorMessage(r);
        PQclear(r);
        const std::string banco_oid = oid(nome);
        testdb::dropClone(nome);
        nome = prefixo + std::to_string(++n);
        banco = testdb::createClone(nome, true);
        PQfinish(s);
        EXPECT_EQ(valor(banco, caso.olha), antes);
        EXPECT_EQ(oid(nome) == banco_oid, caso.mesmoBanco);
    }
    EXPECT_EQ(conteudo(banco), esperado);
    testdb::dropClone(nome);
    testdb::dropClone(prefixo + "novo");
}

// A name let go of as a clone of one template and asked again of the other is a new copy; the
// clone it was is not handed out under another name afterwards.
TEST(Clones, ANameAskedOfTheOtherTemplateKeepsItsNewCopy) {
    const std::string prefixo = "t_clones_" + std::to_string(getpid()) + "_";
    testdb::createClone(prefixo + "a");
    testdb::dropClone(prefixo + "a");
    const std::string demo = testdb::createClone(prefixo + "a", true);
    const std::string linhas = valor(demo, "SELECT count(*) FROM velmo_mat.nota_saida");
    EXPECT_NE(linhas, "0");
    const std::string vazio = testdb::createClone(prefixo + "b");
    EXPECT_EQ(valor(vazio, "SELECT count(*) FROM velmo_mat.nota_saida"), "0");
    EXPECT_EQ(valor(demo, "SELECT count(*) FROM velmo_mat.nota_saida"), linhas);
    testdb::dropClone(prefixo + "b");
    testdb::dropClone(prefixo + "a");
}

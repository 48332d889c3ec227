#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <fstream>

#include "Migrator.h"
#include "fixtures/TestDb.h"

namespace {

struct Conn {
    PGconn* c = testdb::adminConnect();  // migrations are the administrator's
    ~Conn() { PQfinish(c); }
};

void write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

}  // namespace

TEST(Migration, RerunOnMigratedDatabaseIsNoOp) {
    Conn c;
    migrate::Migrator m(c.c, VELMO_DATABASE_DIR);
    EXPECT_TRUE(m.migrate().empty());
    EXPECT_TRUE(m.migrate().empty());
    EXPECT_EQ(testdb::scalar("SELECT count(*) FROM velmo.config_velmo"), "1");
}

TEST(Migration, FailingFileLeavesDatabaseAsItWasAndStopsThere) {
    auto dir = std::filesystem::temp_directory_path() / ("velmo_mig_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    write(dir / "schema/9001_ok.sql", "CREATE TABLE mig_ok (id int); INSERT INTO mig_ok VALUES (1);");
    write(dir / "schema/9002_bad.sql", "CREATE TABLE mig_bad (id int);\nINSERT INTO mig_bad VALUES ('x');");
    write(dir / "schema/9003_later.sql", "CREATE TABLE mig_later (id int);");
    Conn c;
    migrate::Migrator m(c.c, dir);
    try {
        m.migrate();
        FAIL() << "the bad file was accepted";
    } catch (const migrate::MigrationError& e) {
        EXPECT_EQ(e.file, "schema/9002_bad.sql");
        EXPECT_NE(std::string(e.what()).find("invalid input syntax"), std::string::npos) << e.what();
    }
    EXPECT_EQ(testdb::scalar("SELECT count(*) FROM mig_ok"), "1");
    EXPECT_EQ(testdb::scalar("SELECT count(*) FROM pg_tables WHERE tablename IN ('mig_bad','mig_later')"), "0");
    EXPECT_EQ(testdb::scalar("SELECT count(*) FROM public.velmo_migration WHERE name LIKE 'schema/900%'"), "1");

    // Mended, the run goes on from the failed file; a routine file changes only when its text does.
    write(dir / "schema/9002_bad.sql", "CREATE TABLE mig_bad (id int);");
    write(dir / "packages/x/f.sql", "CREATE OR REPLACE FUNCTION mig_f() RETURNS int LANGUAGE sql AS $$ SELECT 1 $$;");
    auto applied = m.migrate();
    ASSERT_EQ(applied.size(), 3u);
    EXPECT_EQ(applied[0], "schema/9002_bad.sql");
    EXPECT_EQ(applied[2], "packages/x/f.sql");
    EXPECT_TRUE(m.migrate().empty());
    write(dir / "packages/x/f.sql", "CREATE OR REPLACE FUNCTION mig_f() RETURNS int LANGUAGE sql AS $$ SELECT 2 $$;");
    EXPECT_EQ(m.migrate(), std::vector<std::string>{"packages/x/f.sql"});
    EXPECT_EQ(testdb::scalar("SELECT mig_f()"), "2");

    // An applied versioned file that was edited stops the run, naming the file; later files wait.
    write(dir / "schema/9001_ok.sql", "CREATE TABLE mig_ok (id int); INSERT INTO mig_ok VALUES (2);");
    write(dir / "schema/9004_new.sql", "CREATE TABLE mig_new (id int);");
    try {
        m.migrate();
        FAIL() << "the edited file was skipped silently";
    } catch (const migrate::MigrationError& e) {
        EXPECT_EQ(e.file, "schema/9001_ok.sql");
        EXPECT_NE(std::string(e.what()).find("changed after it was applied"), std::string::npos) << e.what();
    }
    EXPECT_EQ(testdb::scalar("SELECT count(*) FROM pg_tables WHERE tablename = 'mig_new'"), "0");
    std::filesystem::remove_all(dir);
}

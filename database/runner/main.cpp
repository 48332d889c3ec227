// velmo-migrate [--demo] [--dir DIR] CONNINFO
#include "Migrator.h"

#include <libpq-fe.h>

#include <cstring>
#include <iostream>

// Exits with 2 when no connection text was given, 1 when connecting or migrating failed, and 0
// otherwise, also when there was nothing to apply.
int main(int argc, char** argv) {
    bool demo = false;
    std::string dir = VELMO_DATABASE_DIR;
    std::string conninfo;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--demo")) demo = true;
        else if (!std::strcmp(argv[i], "--dir") && i + 1 < argc) dir = argv[++i];
        else conninfo = argv[i];
    }
    if (conninfo.empty()) {
        std::cerr << "usage: velmo-migrate [--demo] [--dir DIR] CONNINFO\n";
        return 2;
    }
    // PQconnectdb hands back a connection object for a failed attempt as well, so the error text
    // is read from it first and PQfinish is still due on each way out.
    PGconn* c = PQconnectdb(conninfo.c_str());
    if (PQstatus(c) != CONNECTION_OK) {
        std::cerr << "velmo-migrate: " << PQerrorMessage(c);
        PQfinish(c);
        return 1;
    }
    try {
        auto applied = migrate::Migrator(c, dir).migrate(demo);
        for (auto& f : applied) std::cout << "applied " << f << "\n";
        if (applied.empty()) std::cout << "database is up to date\n";
    } catch (const std::exception& e) {
        std::cerr << "velmo-migrate: " << e.what() << "\n";
        PQfinish(c);
        return 1;
    }
    PQfinish(c);
    return 0;
}

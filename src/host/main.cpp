// velmo-host: the program that loads the library, hands it its database session and opens the workspace.
//   velmo-host                      opens the billing workspace
//   velmo-host print EXPORT KEYS... runs a print export on the given keys
//   velmo-host tela NOME shows the library's screen of that name modally (TF_DigitacaoPedido)
//   velmo-host nfse NOTAS... opens the e-document panel's NFS-e tab on those service notes
#include <QApplication>
#include <QDir>

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/HostCore.h"

int main(int argc, char** argv) {
    // The C library then reads the time zone once, not on every local-time conversion.
    if (!std::getenv("TZ")) setenv("TZ", ":/etc/localtime", 1);
    if (!host::haveDisplay()) {
        std::fprintf(stderr, "velmo-host: no display: the screens need X11 or Wayland; xvfb-run serves on a headless machine "
                             "(or set QT_QPA_PLATFORM).\n");
        return 2;
    }
    QApplication app(argc, argv);
    const char* dsn = std::getenv("VELMO_DSN");
    if (!dsn || !*dsn) {
        std::fprintf(stderr, "velmo-host: set VELMO_DSN to the libpq conninfo of the database\n");
        return 2;
    }
    PGconn* conn = PQconnectdb(dsn);
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "velmo-host: %s", PQerrorMessage(conn));
        PQfinish(conn);
        return 1;
    }
    int rc = 0;
    try {
        int language = std::getenv("VELMO_LANGUAGE") ? std::atoi(std::getenv("VELMO_LANGUAGE")) : 1;
        int company = std::getenv("VELMO_EMPRESA") ? std::atoi(std::getenv("VELMO_EMPRESA")) : 1;
        host::writeSession(conn, language, company);
        std::string lib = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libvelmo.so")).toStdString();
        host::Library velmo(lib);
        velmo.DBSync(conn);
        if (argc >= 3 && std::string(argv[1]) == "print") {
            if (!velmo.symbol(argv[2])) {
                std::fprintf(stderr, "velmo-host: the print routine %s is not available in this build\n", argv[2]);
                rc = 3;
            } else {
                rc = velmo.imprimeNotas(argv[2], std::vector<std::string>(argv + 3, argv + argc));
                if (rc == 0) std::printf("velmo-host: %s ran to its end without error\n", argv[2]);
                else if (rc == 1) std::fprintf(stderr, "velmo-host: %s did not print: the reason was shown on screen\n", argv[2]);
                else if (rc == 3) std::fprintf(stderr, "velmo-host: the print routine %s is not available in this build\n", argv[2]);
            }
        } else if (argc >= 3 && std::string(argv[1]) == "tela") {
            rc = velmo.abreTela(argv[2]);
            if (rc == 3) std::fprintf(stderr, "velmo-host: the screen %s is not available in this build\n", argv[2]);
        } else if (argc >= 3 && std::string(argv[1]) == "nfse") {
            rc = velmo.gerenciaNFSe(std::vector<std::string>(argv + 2, argv + argc));
            if (rc == 3) std::fprintf(stderr, "velmo-host: the NFS-e tab is not available in this build\n");
        } else if (!velmo.executaFaturamento(true)) {
            std::fprintf(stderr, "velmo-host: the billing workspace is not available in this build\n");
            rc = 3;
        }
        velmo.LibExit();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmo-host: %s\n", e.what());
        rc = 1;
    }
    PQfinish(conn);
    return rc;
}

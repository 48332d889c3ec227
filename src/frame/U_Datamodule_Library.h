#pragma once
// The data module: the shared connection Database1 ("Data_Base") and the
// translation dispatcher.
#include <QObject>

#include <map>
#include <memory>

#include "platform/db/Database.h"
#include "platform/ui/Translator.h"

namespace velmo {

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* owner = nullptr);
    ~TDataModule_Library() override;
    std::unique_ptr<platform::db::Database> Database1;
    platform::ui::LangDispatcher* siLangDispatcher_Main;
    // Whether "traducaodevexpress.ini" was found beside the host executable.
    bool cxLocalizerActive = false;

    void DataModuleCreate(QObject* sender);
    void Database1AfterConnect(platform::db::Database& db);
    void SetEmpresa(double codigo_empresa);
    // The master site, a second connection named "MASTER", opened at first use from the
    // installation's setting VELMO_MASTER_DSN (a libpq conninfo) with the same session set-up
    // as the shared one; null when the installation has no master.
    platform::db::Database* Master();
    // The site a database link names (a unit's DBLINK): its conninfo is the installation's
    // setting VELMO_DBLINK_<NAME> (the name in capitals, any sign but a letter or digit as "_"),
    // the link "MASTER" is also served by the master site; opened at first use and kept.
    // Null for a link the installation has not configured.
    platform::db::Database* Site(const QString& link);

private:
    std::unique_ptr<platform::db::Database> master_;
    std::map<QString, std::unique_ptr<platform::db::Database>> sites_;
};

extern TDataModule_Library* DataModule_Library;

// A time-out of the installation, in the server's notation ("10s", "500ms", "5min"; 0 turns it
// off), from the environment variable, or the default when unset; a malformed value is an error.
QString LimiteTempo(const char* variavel, const char* padrao);
// The session's waits, so that one station never blocks the others for long: VELMO_LOCK_TIMEOUT
// (a row or table lock, 10s by default) and VELMO_IDLE_TIMEOUT (a transaction left open with no
// statement running, 10min by default); and no query compiled by the server.
void AplicaLimitesSessao(platform::db::Database& db);

}  // namespace velmo

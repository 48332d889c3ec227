/*
 * Owns the library's database connections and prepares each session. Database1 serves the main
 * session, while Master and Site open further databases on demand from environment settings and
 * keep them for reuse. All of them share Database1AfterConnect, which sets the role, the time
 * limits, the language settings and the company, in that order. An invalid setting throws instead
 * of being ignored.
 */
#include "frame/U_Datamodule_Library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "frame/U_VELMO_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Errors.h"

namespace velmo {

using platform::db::Sql;

// Assigned by InicializaBiblioteca and null again after LibExit.
TDataModule_Library* DataModule_Library = nullptr;

TDataModule_Library::TDataModule_Library(QObject* owner) : QObject(owner) {
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1 = std::make_unique<platform::db::Database>(QStringLiteral("Data_Base"));
    // Starting values: DBSync replaces the whole list when the host supplies parameters.
    Database1->params = {QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"), QStringLiteral("DEFAULT COMPANY=1")};
    Database1->afterConnect = [this](platform::db::Database& db) { Database1AfterConnect(db); };
    siLangDispatcher_Main = &platform::ui::LangDispatcher::Main();
    DataModuleCreate(this);
}

// The application object may delete the module as its child; the global is then cleared here. The
// comparison leaves it alone if it already points elsewhere.
TDataModule_Library::~TDataModule_Library() {
    if (DataModule_Library == this) DataModule_Library = nullptr;
}

void TDataModule_Library::DataModuleCreate(QObject*) {
    // The grid pack's translation file beside the host executable; our grid has its own texts,
    // so the file is only looked for.
    QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaodevexpress.ini"));
    cxLocalizerActive = QFileInfo::exists(path);
}

void TDataModule_Library::Database1AfterConnect(platform::db::Database& db) {
    // The application role by granted membership (never a password in the library); the role
    // is a setting of the installation (VELMO_APP_ROLE), none when unset.
    QByteArray role = qgetenv("VELMO_APP_ROLE");
    if (!role.isEmpty()) {
        // SET ROLE takes a name and not a bound parameter, so the value is joined into the
        // statement, and the pattern admits nothing but a plain identifier: "app_user" passes,
        // "app-user" throws.
        static const QRegularExpression ok(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        const QString name = QString::fromUtf8(role);
        // A misspelt setting must not leave the session on the login's own rights unnoticed.
        if (!ok.match(name).hasMatch())
            throw rtl::Exception(QStringLiteral("O papel da aplicação em VELMO_APP_ROLE não é um nome válido: \"%1\"").arg(name));
        db.exec(QStringLiteral("SET ROLE ") + name);
    }
    AplicaLimitesSessao(db);
    db.exec(QString::fromUtf8(SetNlsParameters_SQL));
    bool ok = false;
    // A missing or non-numeric DEFAULT COMPANY gives company 1.
    double empresa = db.param(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    if (!ok) empresa = 1;
    db.exec(QString::fromUtf8(SetEmpresa_SQL), {{QStringLiteral("empresa"), empresa}});
}

// An unset or blank variable gives the default. "5min" and "500 ms" pass, "5 minutes" throws. A
// number without a unit also passes, and PostgreSQL reads it as milliseconds for these two limits,
// so "10" is 10 ms and "0" switches the limit off.
QString LimiteTempo(const char* variavel, const char* padrao) {
    const QString valor = QString::fromUtf8(qgetenv(variavel)).trimmed();
    if (valor.isEmpty()) return QString::fromLatin1(padrao);
    static const QRegularExpression ok(QStringLiteral("^[0-9]{1,9} ?(ms|s|min|h)?$"));
    if (!ok.match(valor).hasMatch())
        throw rtl::Exception(QStringLiteral("O tempo limite em %1 não é válido: \"%2\" (informe, por exemplo, 10s, 500ms ou 5min)")
                                 .arg(QString::fromLatin1(variavel), valor));
    return valor;
}

void AplicaLimitesSessao(platform::db::Database& db) {
    // The screens read their lists whole and at once: compiling such a read (the server's JIT,
    // seconds on a list of many thousand rows) costs more than it ever saves.
    db.exec(QStringLiteral("SELECT set_config('lock_timeout', :espera, false), "
                           "set_config('idle_in_transaction_session_timeout', :ocioso, false), set_config('jit', 'off', false)"),
            {{QStringLiteral("espera"), LimiteTempo("VELMO_LOCK_TIMEOUT", "10s")},
             {QStringLiteral("ocioso"), LimiteTempo("VELMO_IDLE_TIMEOUT", "10min")}});
}

// The setting is read until the connection object exists; a later change to it has no effect.
// Returns null when it is unset, and opens a closed connection again before returning it.
platform::db::Database* TDataModule_Library::Master() {
    if (!master_) {
        const QString dsn = QString::fromUtf8(qgetenv("VELMO_MASTER_DSN")).trimmed();
        if (dsn.isEmpty()) return nullptr;
        master_ = std::make_unique<platform::db::Database>(QStringLiteral("MASTER"));
        master_->params = {QStringLiteral("CONNINFO=") + dsn, QStringLiteral("DEFAULT COMPANY=1")};
        master_->afterConnect = [this](platform::db::Database& db) { Database1AfterConnect(db); };
    }
    if (!master_->connected()) master_->open();
    return master_.get();
}

platform::db::Database* TDataModule_Library::Site(const QString& link) {
    // The link name becomes part of a variable name: " filial-sul.1 " turns into FILIAL_SUL_1 and
    // is looked up as VELMO_DBLINK_FILIAL_SUL_1. Names that differ only in such signs, like "a-b"
    // and "a.b", share one connection.
    QString chave = link.trimmed().toUpper();
    for (QChar& c : chave)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) c = u'_';
    if (chave.isEmpty()) return nullptr;
    auto it = sites_.find(chave);
    if (it == sites_.end()) {
        const QString dsn = QString::fromUtf8(qgetenv(("VELMO_DBLINK_" + chave).toUtf8().constData())).trimmed();
        // The link MASTER falls back to the connection of Master() when it has no setting of its
        // own. A link without a setting is not remembered, so the next call looks again.
        if (dsn.isEmpty()) return chave == QLatin1String("MASTER") ? Master() : nullptr;
        auto db = std::make_unique<platform::db::Database>(QStringLiteral("DBLINK_") + chave);
        db->params = {QStringLiteral("CONNINFO=") + dsn, QStringLiteral("DEFAULT COMPANY=1")};
        db->afterConnect = [this](platform::db::Database& d) { Database1AfterConnect(d); };
        it = sites_.emplace(chave, std::move(db)).first;
    }
    if (!it->second->connected()) it->second->open();
    return it->second.get();
}

// Leaves the DEFAULT COMPANY parameter as it is, so a session that Database1AfterConnect prepares
// later starts from that company again.
void TDataModule_Library::SetEmpresa(double codigo_empresa) {
    Sql(QString::fromUtf8(SetEmpresa_SQL)).Bind("empresa", (double)codigo_empresa).Exec();
}

}  // namespace velmo

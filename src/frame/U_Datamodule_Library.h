#pragma once
// The data module: the shared connection Database1 ("Data_Base") and the
// translation dispatcher.
#include <QObject>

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
};

extern TDataModule_Library* DataModule_Library;

}  // namespace velmo

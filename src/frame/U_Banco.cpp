#include "frame/U_Banco.h"

#include "frame/U_VELMO_SQL.h"
#include "platform/ui/Grid.h"

namespace velmo {

using namespace platform::ui;

platform::ui::GlobalForm<TF_Banco> F_Banco;

TF_Banco_Detalhe::TF_Banco_Detalhe(Form* owner) : TF_DetailGrid2(owner) {
    setObjectName(QStringLiteral("F_Banco_Detalhe"));
    setWindowTitle(QStringLiteral("Banco"));
    // The caption the language dispatcher applies (the base's is a placeholder).
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    DS_Banco = new DataSource(this, QStringLiteral("DS_Banco"));
    const struct {
        const char* rotulo;
        const char* nome;
        const char* campo;
        int largura;
    } campos[] = {{"Código", "DBE_Codigo", "CODIGO_BANCO", 60},
                  {"Nome", "DBE_Nome", "NOME", 300},
                  {"Nome Reduzido", "DBE_Nome_Reduzido", "NOME_REDUZIDO", 160},
                  {"Site", "DBE_Site", "SITE", 300}};
    DBEdit* edits[4];
    int y = 8;
    for (int i = 0; i < 4; ++i) {
        auto* l = new Label(Panel_Client, QStringLiteral("Label%1").arg(i + 1), QString::fromUtf8(campos[i].rotulo));
        l->move(8, y + 3);
        edits[i] = new DBEdit(Panel_Client, QString::fromUtf8(campos[i].nome), DS_Banco, QString::fromUtf8(campos[i].campo));
        edits[i]->setGeometry(110, y, campos[i].largura, 22);
        y += 28;
    }
    DBE_Codigo = edits[0];
    DBE_Nome = edits[1];
    DBE_Nome_Reduzido = edits[2];
    DBE_Site = edits[3];
    DBE_Nome->SetCharCase(CharCase::Upper);
    DBC_Ativo = new DBCheckBox(Panel_Client, QStringLiteral("DBC_Ativo"), QStringLiteral("Ativo"), DS_Banco, QStringLiteral("ATIVO"));
    DBC_Ativo->move(110, y);
    FirstTabField = DBE_Codigo;
}

void TF_Banco_Detalhe::Novo() {
    TF_DetailGrid2::Novo();
    if (MainTable) MainTable->FieldByName(QStringLiteral("ATIVO")).SetAsString(QStringLiteral("1"));
}

void TF_Banco_Detalhe::FormShow(QObject* sender) {
    DS_Banco->SetDataSet(MainTable);
    TF_DetailGrid2::FormShow(sender);
}

TF_Banco::TF_Banco(Form* owner) : TF_EntryGrid2(owner) {
    setObjectName(QStringLiteral("F_Banco"));
    setWindowTitle(QStringLiteral("Bancos"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    Q_Banco = new platform::db::Query(this);
    Q_Banco->setObjectName(QStringLiteral("Q_Banco"));
    Q_Banco->SetSql(QString::fromUtf8(Q_Banco_SQL));
    Q_Banco->CachedUpdates = true;
    UPD_Banco.InsertSQL = QString::fromUtf8(UPD_Banco_Insert_SQL);
    UPD_Banco.ModifySQL = QString::fromUtf8(UPD_Banco_Modify_SQL);
    UPD_Banco.DeleteSQL = QString::fromUtf8(UPD_Banco_Delete_SQL);
    Q_Banco->UpdateObject = &UPD_Banco;
    MainTable = Q_Banco;
    DS_Banco = new DataSource(this, QStringLiteral("DS_Banco"), Q_Banco);
    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DS_Banco);
    Panel::SetAlign(DBGrid1, Align::Client);
    AddColumns(DBGrid1, {
        {.Caption = "Código", .FieldName = "CODIGO_BANCO", .Width = 60},
        {.Caption = "Nome", .FieldName = "NOME", .Width = 260},
        {.Caption = "Nome Reduzido", .FieldName = "NOME_REDUZIDO", .Width = 140},
        {.Caption = "Ativo", .FieldName = "ATIVO", .Width = 50},
    });
    DBGrid1->OnTitleClick = [this](platform::ui::Grid& g, int c) { OnCliqueTitulo(g, c); };
    DBGrid1->OnDblClick = [this](QObject*) { B_Altera->Click(); };
}

TF_Banco_Detalhe* TF_Banco::detalhe() {
    if (!F_Banco_Detalhe) F_Banco_Detalhe = Form::Create<TF_Banco_Detalhe>(this);
    return F_Banco_Detalhe;
}

void TF_Banco::B_NovoClick(QObject* sender) {
    TF_EntryGrid2::B_NovoClick(sender);
    detalhe()->NovoRegistro(MainTable);
}

void TF_Banco::B_AlteraClick(QObject* sender) {
    TF_EntryGrid2::B_AlteraClick(sender);
    if (MainTable->IsEmpty()) return;
    detalhe()->AlteraRegistro(MainTable);
}

void TF_Banco::B_ExcluiClick(QObject* sender) {
    TF_EntryGrid2::B_ExcluiClick(sender);
    if (MainTable->IsEmpty()) return;
    detalhe()->ExcluiRegistro(MainTable);
}

void TF_Banco::B_PrintClick(QObject* sender) {
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick(sender);
}

}  // namespace velmo

#include "frame/U_Banco.h"

#include "frame/U_Telas.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screens.h"

namespace velmo {

using namespace platform::ui;

platform::ui::GlobalForm<TF_Banco> F_Banco;

TF_Banco::TF_Banco(Form* owner) : TF_EntryGrid2(owner) {
    setObjectName(QStringLiteral("F_Banco"));
    setWindowTitle(QStringLiteral("Banco"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    Q_Banco = new platform::db::Query(this);
    Q_Banco->setObjectName(QStringLiteral("Q_Banco"));
    Q_Banco->SetSql(QString::fromUtf8(Q_Banco_SQL));
    Q_Banco->CachedUpdates = true;
    UPD_Banco.InsertSQL = QString::fromUtf8(UPD_Banco_Insert_SQL);
    UPD_Banco.ModifySQL = QString::fromUtf8(UPD_Banco_Modify_SQL);
    UPD_Banco.DeleteSQL = QString::fromUtf8(UPD_Banco_Delete_SQL);
    Q_Banco->UpdateObject = &UPD_Banco;
    Q_Banco->AfterInsert = [this](platform::db::DataSet& ds) { Q_BancoAfterInsert(ds); };
    Q_Banco->BeforePost = [this](platform::db::DataSet& ds) { Q_BancoBeforePost(ds); };
    DS_Banco = new DataSource(this, QStringLiteral("DS_Banco"), Q_Banco);
    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DS_Banco);
    DBGrid1->ReadOnly = true;
    Panel::SetAlign(DBGrid1, Align::Client);
    AddColumns(DBGrid1, {
        {.Caption = "Código", .FieldName = "CODIGO_BANCO", .Width = 60},
        {.Caption = "Nome", .FieldName = "NOME", .Width = 300},
        {.Caption = "Home Page", .FieldName = "HOME_PAGE", .Width = 260},
    });
    DBGrid1->OnTitleClick = [this](platform::ui::Grid& g, int c) { OnCliqueTitulo(g, c); };
    DBGrid1->OnDblClick = [this](QObject*) { B_Altera->Click(); };
    resize(700, 460);
}

void TF_Banco::FormCreate(QObject* sender) {
    TF_EntryGrid2::FormCreate(sender);
    MainTable = Q_Banco;
    F_Banco_Detalhe = Form::Create<TF_Banco_Detalhe>(this);
}

void TF_Banco::FormDestroy(QObject* sender) {
    TF_EntryGrid2::FormDestroy(sender);
    if (F_Banco_Detalhe) F_Banco_Detalhe->Free();
    F_Banco_Detalhe = nullptr;
}

void TF_Banco::Q_BancoAfterInsert(platform::db::DataSet& ds) {
    ds.FieldByName(QStringLiteral("BANCO_CORRESPONDENTE")).SetAsInteger(0);
    ds.FieldByName(QStringLiteral("TIPO_NUMERACAO_BOLETO")).SetAsString(QStringLiteral("B"));
    ds.FieldByName(QStringLiteral("NUMERO_DOCUMENTO_BOLETO")).SetAsString(QStringLiteral("T"));
    // Every cheque position but the due date's starts at 0.
    for (const char* campo :
         {"IMPRESSAO_OITAVOS", "QUANTIDADE_LINHAS", "LARGURA", "QUANTIDADE_CHEQUES", "LINHA_VALOR", "COLUNA_VALOR",
          "LINHA_EXTENSO1", "COLUNA_EXTENSO1", "LINHA_EXTENSO2", "COLUNA_EXTENSO2", "LINHA_NOMINAL", "COLUNA_NOMINAL",
          "LINHA_DATA", "COLUNA_DATA", "LINHA_ANO", "COLUNA_ANO", "COLUNA_VALOR_CHEQUE2", "COLUNA_EXTENSO1_CHEQUE2",
          "COLUNA_EXTENSO2_CHEQUE2", "COLUNA_NOMINAL_CHEQUE2", "COLUNA_DATA_CHEQUE2", "COLUNA_ANO_CHEQUE2",
          "COLUNA_VALOR_CHEQUE3", "COLUNA_EXTENSO1_CHEQUE3", "COLUNA_EXTENSO2_CHEQUE3", "COLUNA_NOMINAL_CHEQUE3",
          "COLUNA_DATA_CHEQUE3", "COLUNA_ANO_CHEQUE3"})
        ds.FieldByName(QString::fromUtf8(campo)).SetAsInteger(0);
    ds.FieldByName(QStringLiteral("ANO_QUANTIDADE_CASAS")).SetAsInteger(4);
    ds.FieldByName(QStringLiteral("DESCRICAO_VENCIMENTO")).SetAsString(QStringLiteral("BOM PARA "));
    ds.FieldByName(QStringLiteral("LEIAUTE_PAGFOR")).SetAsString(QStringLiteral("CNAB 240"));
    ds.FieldByName(QStringLiteral("NUMERO_INICIAL_REMESSA_PAGFOR")).SetAsInteger(1);
}

void TF_Banco::Q_BancoBeforePost(platform::db::DataSet& ds) {
    auto& f = ds.FieldByName(QStringLiteral("NUMERO_INICIAL_REMESSA_PAGFOR"));
    if (f.AsInteger() < 1) f.SetAsInteger(1);
}

void TF_Banco::B_NovoClick(QObject* sender) {
    TF_EntryGrid2::B_NovoClick(sender);
    F_Banco_Detalhe->NovoRegistro(MainTable);
}

void TF_Banco::B_AlteraClick(QObject* sender) {
    TF_EntryGrid2::B_AlteraClick(sender);
    if (MainTable->IsEmpty()) return;
    F_Banco_Detalhe->AlteraRegistro(MainTable);
}

void TF_Banco::B_ExcluiClick(QObject* sender) {
    TF_EntryGrid2::B_ExcluiClick(sender);
    if (MainTable->IsEmpty()) return;
    F_Banco_Detalhe->ExcluiRegistro(MainTable);
}

void TF_Banco::B_PrintClick(QObject* sender) {
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick(sender);
}

void RegistraBanco() {
    ScreenRegistry::Register({telas::kBanco, [](Form* dono) {
                                  auto* f = Form::Create<TF_Banco>(dono);
                                  F_Banco = f;
                                  return f;
                              },
                              ModalRule::Modal, {}});
}

}  // namespace velmo

#include "payables/U_Titulo_Pagar.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "frame/U_VELMO.h"
#include "payables/U_Titulo_Pagar_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;

platform::ui::GlobalForm<TF_Titulo_Pagar> F_Titulo_Pagar;
platform::ui::GlobalForm<TF_Titulo_Pagar_Detalhe> F_Titulo_Pagar_Detalhe;

namespace {
QString textoPagar(const char* t) { return QString::fromUtf8(t); }
[[noreturn]] void recusa(const QString& mensagem) {
    MessageDlg(mensagem, MsgDlgType::mtError, mbOK);
    rtl::Abort();
}
}  // namespace

TF_Titulo_Pagar::TF_Titulo_Pagar(Form* owner) : TF_EntryGrid2(owner) {
    setObjectName(QStringLiteral("F_Titulo_Pagar"));
    setWindowTitle(QStringLiteral("Títulos a Pagar"));
    F_Titulo_Pagar = this;
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    Q_Empresa = new Query(this, QStringLiteral("Data_Base"));
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->SetSql(textoPagar(Q_Empresa_SQL));
    Q_TituloPagar = new Query(this, QStringLiteral("Data_Base"));
    Q_TituloPagar->setObjectName(QStringLiteral("Q_TituloPagar"));
    Q_TituloPagar->SetSql(textoPagar(Q_TituloPagar_SQL));
    Q_TituloPagar->CachedUpdates = true;
    Upd_TituloPagar.InsertSQL = textoPagar(Upd_TituloPagar_Insert_SQL);
    Upd_TituloPagar.ModifySQL = textoPagar(Upd_TituloPagar_Modify_SQL);
    Upd_TituloPagar.DeleteSQL = textoPagar(Upd_TituloPagar_Delete_SQL);
    Q_TituloPagar->UpdateObject = &Upd_TituloPagar;
    Q_TituloPagar->AfterInsert = [this](DataSet& d) { Q_TituloPagarAfterInsert(d); };
    Q_TituloPagar->BeforePost = [this](DataSet& d) { Q_TituloPagarBeforePost(d); };
    MainTable = Q_TituloPagar;
    DS_Empresa = new DataSource(this, QStringLiteral("DS_Empresa"), Q_Empresa);
    DS_TituloPagar = new DataSource(this, QStringLiteral("DS_TituloPagar"), Q_TituloPagar);

    auto* v = new QVBoxLayout(Panel_Client);
    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DS_TituloPagar);
    DBGrid1->ReadOnly = true;
    AddColumns(DBGrid1, {{.Caption = "Número", .FieldName = "NUMERO_TITULO", .Width = 100},
                         {.Caption = "Fornecedor", .FieldName = "RAZAO_SOCIAL", .Width = 220},
                         {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 80},
                         {.Caption = "Vencimento", .FieldName = "DATA_VENCIMENTO", .Width = 80},
                         {.Caption = "Valor", .FieldName = "VALOR", .Width = 90}});
    v->addWidget(DBGrid1);
    Grid = DBGrid1;
    B_Altera->OnClick = [this](QObject* s) { B_AlteraClick(s); };
    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    DBGrid1->OnDblClick = [this](QObject*) { B_Altera->Click(); };
    resize(760, 460);
    Detalhe = Form::Create<TF_Titulo_Pagar_Detalhe>(this, this);
}

void TF_Titulo_Pagar::FormShow(QObject* sender) {
    TF_EntryGrid2::FormShow(sender);
    if (!Q_TituloPagar->Active()) Q_TituloPagar->Open();
}

void TF_Titulo_Pagar::B_NovoClick(QObject*) {
    Detalhe->NovoRegistro(Q_TituloPagar);
}

void TF_Titulo_Pagar::B_AlteraClick(QObject*) {
    if (!Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty()) return;
    Detalhe->AlteraRegistro(Q_TituloPagar);
}

void TF_Titulo_Pagar::Q_TituloPagarAfterInsert(DataSet& d) {
    const auto f = [&d](const char* n) -> platform::db::Field& { return d.FieldByName(QString::fromLatin1(n)); };
    chaveNova_ = velmo::RetornaSequencia(QStringLiteral("velmo_fin.sq_titulo_pagar"));
    f("SEQUENCIAL_TITULO_PAGAR").SetValue(chaveNova_);
    f("PARCELA").SetValue(1);
    f("DATA_EMISSAO").SetValue(velmo::RetornaDataServidor());
    f("CODIGO_EMPRESA").SetValue(Q_TituloPagar->ParamByName(QStringLiteral("empresa")).value());
    if (utiliza_devolucao != 1) return;
    f("CODIGO_EMPRESA").SetValue(v_EmpresaDevolucao);
    f("CODIGO_FORNECEDOR").SetValue(v_ClienteDevolucao);
    f("RAZAO_SOCIAL").SetValue(platform::db::Sql(textoPagar(Q_Fornecedor_SQL)).Bind("codigo_fornecedor", v_ClienteDevolucao).Value());
    f("VALOR").SetValue(v_ValorDevolucao);
    for (QObject* o : std::initializer_list<QObject*>{B_Novo, Novo1, Detalhe->B_Novo, Detalhe->Novo1})
        if (auto* w = qobject_cast<QWidget*>(o)) w->setEnabled(false);
        else if (auto* a = qobject_cast<QAction*>(o)) a->setEnabled(false);
}

// Refused before anything is written, so the clerk corrects the row.
void TF_Titulo_Pagar::Q_TituloPagarBeforePost(DataSet& d) {
    const auto& fornecedor = d.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"));
    if (fornecedor.IsNull() || platform::db::Sql(textoPagar(Q_Fornecedor_SQL)).Bind("codigo_fornecedor", fornecedor.Value()).Value().isNull())
        recusa(QStringLiteral("Fornecedor não cadastrado! Informe um fornecedor válido."));
    if (d.FieldByName(QStringLiteral("VALOR")).IsNull() || d.FieldByName(QStringLiteral("VALOR")).AsDecimal() <= rtl::Decimal(0))
        recusa(QStringLiteral("Informe o valor do título!"));
    if (d.FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull()) recusa(QStringLiteral("Informe o vencimento do título!"));
}

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(Form* owner, TF_Titulo_Pagar* lista) : TF_DetailGrid2(owner), lista_(lista) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    setWindowTitle(QStringLiteral("Título a Pagar"));
    F_Titulo_Pagar_Detalhe = this;
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    DataSource* ds = lista->DS_TituloPagar;
    b_parcela = ToolBar1->AddButton(QStringLiteral("b_parcela"), QStringLiteral("&Parcelas"));
    auto* g = new QGridLayout(Panel_Client);
    g->setContentsMargins(8, 8, 8, 8);
    const struct {
        const char *rotulo, *nome, *campo;
        DBEdit** e;
    } campos[] = {{"Número", "DBEdit_Numero", "NUMERO_TITULO", &DBEdit_Numero},
                  {"Fornecedor", "DBEdit_Fornecedor", "CODIGO_FORNECEDOR", &DBEdit_Fornecedor},
                  {"Razão Social", "DBEdit_Razao", "RAZAO_SOCIAL", &DBEdit_Razao},
                  {"Emissão", "DBEdit_Emissao", "DATA_EMISSAO", &DBEdit_Emissao},
                  {"Vencimento", "DBEdit_Vencimento", "DATA_VENCIMENTO", &DBEdit_Vencimento},
                  {"Valor", "DBEdit_Valor", "VALOR", &DBEdit_Valor},
                  {"Observação", "DBEdit_Observacao", "OBSERVACAO", &DBEdit_Observacao}};
    int r = 0;
    for (const auto& c : campos) {
        g->addWidget(new Label(Panel_Client, QString(), QString::fromUtf8(c.rotulo)), r, 0);
        const QString nome = QString::fromLatin1(c.nome), campo = QString::fromLatin1(c.campo);
        // Dates without the time, the amount with its cents.
        *c.e = campo.startsWith(QLatin1String("DATA_")) ? new DBDateEdit(Panel_Client, nome, ds, campo)
               : campo == QLatin1String("VALOR")        ? new DBCurrencyEdit(Panel_Client, nome, ds, campo)
                                                        : new DBEdit(Panel_Client, nome, ds, campo);
        g->addWidget(*c.e, r, 1);
        ++r;
    }
    DBEdit_Razao->SetReadOnly(true);
    DBEdit_Razao->setFocusPolicy(Qt::NoFocus);
    g->setColumnStretch(1, 1);
    g->setRowStretch(r, 1);
    FirstTabField = DBEdit_Numero;
    resize(520, 320);
}

void TF_Titulo_Pagar_Detalhe::FormShow(QObject* sender) {
    FirstTabField = DBEdit_Numero;
    TF_DetailGrid2::FormShow(sender);
}

}  // namespace payables

/*
 * Builds the occurrence editor, a text viewer and the grid of a purchase note's titles, and
 * registers them with the screen registry. In the editor, typing a code and picking one from the
 * search both end in DBEdit1Exit, which looks the kind up, checks the user's permission and sets
 * up the complement edit. That edit is not bound to data: its change handler carries the text into
 * the record. The writing handlers do nothing unless MainTable is set, and the search click puts
 * it in edit mode first. The grid needs its key from Abre before FormShow opens the query.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Ocorrencias_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace payables {

using namespace platform::ui;
using platform::db::DataSetState;

namespace {

// Takes the same y as the field beside it and drops the label 3 pixels to line up with the
// 22-pixel edits: y = 40 gives 43. With x = 12 and a width of 90 it ends at 102, short of the
// fields at 110.
Label* rotulo(QWidget* p, const char* texto, int x, int y) {
    auto* l = new Label(p, QString(), QString::fromUtf8(texto));
    l->setGeometry(x, y + 3, 90, 18);
    return l;
}

QString mostrado(const platform::db::Field* f) { return f ? f->AsString() : QString(); }

}  // namespace

// Just builds the message, reading the user's name at the time of the call; DBEdit1Exit shows it
// and stops the operation.
QString TextoSemPermissaoOcorrencia(const QString& descricao) {
    return QStringLiteral("Operação não permitida! Usuário: \"") + velmo::RetornaUsuario() +
           QStringLiteral("\", não tem permissão na oocorrencia a pagar: \"") + descricao + QStringLiteral("\".  Por favor, verifique!");
}

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(Form* owner) : TF_DetailGrid2(owner) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Ocorrencia"));
    setWindowTitle(QStringLiteral("Detalhes Ocorrências"));
    // Reads the title back from the window, so it has to come after setWindowTitle.
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    DS_HistoricoOcorrencia = new DataSource(this, QStringLiteral("DS_HistoricoOcorrencia"));
    // ListSource and the source of the bound controls are one object, so the SetDataSet call in
    // Novo feeds every field of the dialog. It has no data set until then.
    ListSource = DS_HistoricoOcorrencia;
    QWidget* p = Panel_Client;
    rotulo(p, "Data", 12, 12);
    DBEdit_Data = new DBEdit(p, QStringLiteral("DBEdit_Data"), DS_HistoricoOcorrencia, QStringLiteral("DATA"));
    DBEdit_Data->setGeometry(110, 12, 100, 22);
    rotulo(p, "Ocorrência", 12, 40);
    DBEdit1 = new DBEdit(p, QStringLiteral("DBEdit1"), DS_HistoricoOcorrencia, QStringLiteral("ID_OCORRENCIA_PAGAR"));
    DBEdit1->setGeometry(110, 40, 70, 22);
    b_ocorrencia = new SpeedButton(p, QStringLiteral("b_ocorrencia"), QStringLiteral("..."));
    b_ocorrencia->setGeometry(184, 40, 26, 22);
    DBText_Descricao = new DBText(p, QStringLiteral("DBText_Descricao"), DS_HistoricoOcorrencia, QStringLiteral("DESCRICAO_OCORRENCIA"));
    DBText_Descricao->setGeometry(216, 40, 300, 22);
    rotulo(p, "Complemento", 12, 68);
    AdrockMaskEdit1 = new Edit(p, QStringLiteral("AdrockMaskEdit1"));
    AdrockMaskEdit1->setGeometry(110, 68, 200, 22);
    AdrockMaskEdit1->SetMaxLength(100);
    rotulo(p, "Observação", 12, 96);
    DBMemo_Observacao = new DBMemo(p, QStringLiteral("DBMemo_Observacao"), DS_HistoricoOcorrencia, QStringLiteral("OBSERVACAO"));
    DBMemo_Observacao->setGeometry(110, 96, 406, 110);
    DBMemo_Observacao->SetMaxLength(1024);
    FirstTabField = DBEdit_Data;
    resize(540, 260);
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    // F3 in the code field does the same as the search button, and respects the button being
    // disabled.
    DBEdit1->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) {
        if (k == Qt::Key_F3 && b_ocorrencia->isEnabled()) b_ocorrenciaClick(s);
    };
    b_ocorrencia->OnClick = [this](QObject* s) { b_ocorrenciaClick(s); };
    AdrockMaskEdit1->OnChange = [this](QObject* s) { AdrockMaskEdit1Change(s); };
}

// The source is attached before Append, so the bound controls already follow MainTable when the
// new record starts.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::Novo() {
    if (ListSource) ListSource->SetDataSet(MainTable);
    if (MainTable) MainTable->Append();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow(QObject* sender) {
    FirstTabField = DBEdit_Data;
    TF_DetailGrid2::FormShow(sender);
    // Stamps the record with the server's date at midnight, not the workstation's clock. The field
    // is disabled just below, so the user cannot change it here.
    if (MainTable && MainTable->Editing()) MainTable->FieldByName(QStringLiteral("DATA")).SetValue(QDateTime(velmo::RetornaDataServidor().date(), QTime(0, 0)));
    DBEdit_Data->setEnabled(false);
    // The mask goes first: with a date mask still set, clearing would leave its separators in the
    // text.
    AdrockMaskEdit1->SetEditMask(QString());
    AdrockMaskEdit1->clear();
    if (DBEdit1->isEnabled()) SetActiveControl(DBEdit1);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick(QObject* sender) {
    const QVariant codigo = velmo::PesquisaPalavras1(Q_PesquisaOcorrenciaPagar_SQL, 2);
    // A null code means nothing was chosen, and the record stays untouched.
    if (codigo.isNull() || !MainTable) return;
    if (!MainTable->Editing()) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetValue(codigo);
    // Setting the field from code does not leave the edit, so the check is run by hand; a picked
    // code then gets the same permission test and complement setup as a typed one.
    DBEdit1Exit(sender);
}

// Ends in one of three ways. A known, permitted kind shapes the complement and fills the
// description; a known but forbidden one shows an error and aborts; an empty or unknown code
// clears the description and leaves the complement edit as it was.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit(QObject*) {
    if (!MainTable || !MainTable->Editing()) return;
    auto campo = [this](const char* n) -> platform::db::Field& { return MainTable->FieldByName(QString::fromLatin1(n)); };
    const QVariant codigo = campo("ID_OCORRENCIA_PAGAR").Value();
    platform::db::Sql tipo(Q_OcorrenciaPagar_SQL, {{QStringLiteral("id_ocorrencia_pagar"), codigo}});
    // The result belongs to tipo, so tipo must stay in scope for as long as o is read. A null code
    // also runs the query, but its result is ignored by the test below.
    platform::db::Query& o = tipo.Open();
    if (!codigo.isNull() && !o.IsEmpty()) {
        // Drops the mask of the kind chosen before. Under a date mask, which takes digits, a title
        // number or the dot set below would not fit.
        AdrockMaskEdit1->SetEditMask(QString());
        const QString descricao = o.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        if (o.FieldByName(QStringLiteral("PERMISSAO_USUARIO")).AsInteger() != 1) {
            MessageDlg(TextoSemPermissaoOcorrencia(descricao), MsgDlgType::mtError, mbOK);
            FocaSePuder(DBEdit1);
            // Everything below assumes a permitted kind, so this relies on Abort not returning.
            rtl::Abort();
        }
        const QString tipoComplemento = o.FieldByName(QStringLiteral("TIPO_COMPLEMENTO")).AsString();
        const QString modificacao = o.FieldByName(QStringLiteral("CAMPO_MODIFICACAO")).AsString();
        // Compared as trimmed text, so "1 " counts as 1; any other value, empty included, takes
        // the branch that locks the edit.
        if (o.FieldByName(QStringLiteral("COMPLEMENTO")).AsString().trimmed() == QLatin1String("1")) {
            // Enabled again first because an earlier kind may have locked it; the branches below
            // lock it where the kind fixes the text.
            AdrockMaskEdit1->setEnabled(true);
            SetColor(AdrockMaskEdit1, clWindow());
            // Null when the detail screen does not exist. Kinds U and R then get no prefill, and
            // the edit stays open for typing.
            platform::db::DataSet* titulo = F_Titulo_Pagar_Detalhe ? F_Titulo_Pagar_Detalhe->Lista()->Q_TituloPagar : nullptr;
            if (tipoComplemento == QLatin1String("D")) {
                // Eight digits with "_" as the blank character. AdrockMaskEdit1Change takes the
                // mask's presence as the sign of a date.
                AdrockMaskEdit1->SetEditMask(QStringLiteral("99/99/9999;_"));
            } else if (tipoComplemento == QLatin1String("C")) {
                // For type C, U and R start from the value the title holds now and leave it
                // editable, while G fixes a dot and locks the edit. Other codes leave the text as
                // it stands.
                if (modificacao == QLatin1String("U") && titulo) {
                    AdrockMaskEdit1->TypeText(titulo->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString());
                } else if (modificacao == QLatin1String("R") && titulo) {
                    AdrockMaskEdit1->TypeText(titulo->FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString());
                } else if (modificacao == QLatin1String("G")) {
                    AdrockMaskEdit1->TypeText(QStringLiteral("."));
                    AdrockMaskEdit1->setEnabled(false);
                    SetColor(AdrockMaskEdit1, clBtnFace());
                }
            } else if (tipoComplemento == QLatin1String("V")) {
                AdrockMaskEdit1->TypeText(QStringLiteral("."));
                AdrockMaskEdit1->setEnabled(false);
            }
        } else {
            AdrockMaskEdit1->TypeText(QStringLiteral("."));
            AdrockMaskEdit1->setEnabled(false);
            SetColor(AdrockMaskEdit1, clMenu());
        }
        // Written to the record rather than to the label, which shows it through the data source.
        // COMPLEMENTO is not written here; that is left to the edit's change handler.
        campo("DESCRICAO_OCORRENCIA").SetAsString(descricao);
        return;
    }
    // Keeps the previous kind's description from standing beside a code that does not match it.
    campo("DESCRICAO_OCORRENCIA").Clear();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::AdrockMaskEdit1Change(QObject*) {
    // Text may also change while no record is being edited, as when FormShow clears the edit; that
    // must not reach the field.
    if (!MainTable || !MainTable->Editing()) return;
    // A date complement keeps only what was typed, not the mask's separators and blanks.
    QString texto = AdrockMaskEdit1->Text();
    // With the mask, 05/03/2024 is stored as 05032024 and a half-typed 05/03 as 0503. Without it,
    // slashes in free text such as 12/3 are kept.
    if (!AdrockMaskEdit1->inputMask().isEmpty()) texto.remove(u'/').remove(u'_');
    MainTable->FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(texto.trimmed());
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick(QObject* sender) {
    FocaSePuder(DBEdit1);
    TF_DetailGrid2::B_NovoClick(sender);
}

// Nothing in this class fills the memo, so whoever opens the viewer has to set the text through
// the public mObservacao.
TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Ocorrencia"));
    setWindowTitle(QStringLiteral("Observação"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    mObservacao = new Memo(Panel_Client, QStringLiteral("mObservacao"));
    mObservacao->setReadOnly(true);
    Panel::SetAlign(mObservacao, Align::Client);
    mObservacao->clear();
    resize(520, 300);
}

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Vencimentos_Notas_Entrada"));
    setWindowTitle(QStringLiteral("Vencimentos da Nota de Entrada"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    // Created but not opened, since the note's key is not known until Abre has run.
    Q_VencimentosNotaEntrada = velmo::CriaConsulta(this, "Q_VencimentosNotaEntrada", Q_VencimentosNotaEntrada_SQL);
    // The formats are applied after each open, when the query's fields are there to be found. A
    // column the query does not return is skipped.
    Q_VencimentosNotaEntrada->AfterOpen = [](platform::db::DataSet& d) {
        for (const char* n : {"VALOR", "VALOR_ABERTO", "VALOR_PAGO"})
            if (platform::db::Field* f = d.FindField(QString::fromLatin1(n))) f->DisplayFormat = QStringLiteral(",0.00");
    };
    DS_VencimentosNotaEntrada = new DataSource(this, QStringLiteral("DS_VencimentosNotaEntrada"), Q_VencimentosNotaEntrada);
    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DS_VencimentosNotaEntrada);
    DBGrid1->ReadOnly = true;
    Panel::SetAlign(DBGrid1, Align::Client);
    const Qt::Alignment dir = Qt::AlignRight | Qt::AlignVCenter;
    // FieldName must match the query's column names. The widths add up to 785, which fits the
    // 860-pixel window without scrolling sideways.
    AddColumns(DBGrid1, {{.Caption = "Origem", .FieldName = "ORIGEM", .Width = 130},
                         {.Caption = "Chave", .FieldName = "CHAVE", .Width = 70},
                         {.Caption = "Espécie", .FieldName = "ESPECIE", .Width = 55},
                         {.Caption = "Número Título", .FieldName = "NUMERO_TITULO", .Width = 100},
                         {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 80},
                         {.Caption = "Vencimento", .FieldName = "DATA_VENCIMENTO", .Width = 80},
                         {.Caption = "Valor", .FieldName = "VALOR", .Width = 90, .Alignment = dir},
                         {.Caption = "Aberto", .FieldName = "VALOR_ABERTO", .Width = 90, .Alignment = dir},
                         {.Caption = "Liquidado", .FieldName = "VALOR_PAGO", .Width = 90, .Alignment = dir}});
    resize(860, 360);
}

// Stores the key without querying, so it must run before the form is shown; otherwise the query
// runs with the default 0.
void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Abre(const VencimentosNotaEntrada& nota) { pb_Sequencial_Nota_Entrada = nota.pb_Sequencial_Nota_Entrada; }

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    // Closed first so that showing the form again runs the query with the current key instead of
    // keeping the old rows.
    Q_VencimentosNotaEntrada->Close();
    Q_VencimentosNotaEntrada->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(pb_Sequencial_Nota_Entrada);
    Q_VencimentosNotaEntrada->Open();
}

// Has to run before a screen is opened through the registry. Each entry holds a factory, so a form
// is created when asked for, with the caller's form as owner.
void RegistraDialogosOcorrencia() {
    ScreenRegistry::Register({QStringLiteral("TF_Titulo_Pagar_Detalhe_Ocorrencia"),
                              [](Form* dono) { return static_cast<Form*>(Form::Create<TF_Titulo_Pagar_Detalhe_Ocorrencia>(dono)); },
                              ModalRule::Modal,
                              {}});
    ScreenRegistry::Register({QStringLiteral("TF_Titulo_Pagar_Ocorrencia"),
                              [](Form* dono) { return static_cast<Form*>(Form::Create<TF_Titulo_Pagar_Ocorrencia>(dono)); }, ModalRule::Modal,
                              {}});
    ScreenDef vencimentos{QString::fromLatin1(kTituloPagarVencimentosNotas),
                          [](Form* dono) { return static_cast<Form*>(Form::Create<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(dono)); },
                          ModalRule::Modal,
                          {}};
    // Ties the argument type to Abre, the way the note's key reaches the form. It must be set
    // before the definition is moved into the registry below.
    vencimentos.Takes<VencimentosNotaEntrada, TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(&TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Abre);
    ScreenRegistry::Register(std::move(vencimentos));
}

}  // namespace payables

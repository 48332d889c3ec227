/*
 * Keeps credit-limit requests through two screens that share one dataset: the list owns MainTable,
 * and the record screen binds its controls to the list's DS_MainTable, so an edit there acts on
 * the list's current row. The list's FormCreate makes the record screen, which then serves each
 * request until FormDestroy. An insert passes through MainTableAfterInsert for its defaults, then
 * through Novo, which overlays the customer and origin when an order asked for the request.
 * Customer data is copied into the row by DBE_CodigoExit, while the credit figures come from a
 * separate query opened when the record screen is shown.
 */
#include "orders/U_Solicita_Alteracao_Limite_Credito.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "orders/U_Solicita_Alteracao_Limite_Credito_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Mask.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace orders {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Field;
using platform::db::Query;

// Each constructor stores its own instance here, so the pointers are set only once the forms have
// been built.
GlobalForm<TF_Solicita_Alteracao_Limite_Credito> F_Solicita_Alteracao_Limite_Credito;
GlobalForm<TF_Solicita_Alteracao_Limite_Credito_Detalhe> F_Solicita_Alteracao_Limite_Credito_Detalhe;

namespace solicita_limite {

// Used for the requested and approved values. In this pattern the comma and the point mark where
// the separators go, and the two zeros keep the cents: 1500 shows two decimals, not a bare
// integer.
const QString kFormatoValor = QStringLiteral("###,###,##0.00");
const QString kFormatoPainel = QStringLiteral("#,###,###,##0.00");
// Compared with INFO_SITUACAO, the descriptive text, to colour rows and the situation box. Rules
// on what may be changed or deleted test the SITUACAO code instead, so rewording this affects
// colours only, provided the list's query gives the same wording.
const QString kPendente = QStringLiteral("Pendente");
const QColor kSelecionado(0x0A, 0x24, 0x6A);

// The SQL constants are narrow strings; decoding them as UTF-8 keeps accented letters in the
// statements intact.
QString texto(const char* s) { return QString::fromUtf8(s); }

// The origin's text, as the list's query gives it for stored requests.
QString textoOrigem(const QString& origem) {
    // A new origin code needs an entry here as well as in the list's query, or a request just
    // inserted shows a blank origin.
    static const std::pair<const char*, const char*> origens[] = {
        {"MA", "Manual"}, {"TE", "Telemarketing"}, {"EN", "Entidade Novo"}, {"ES", "Entidade Solicitação"},
        {"PD", "Pedido Desktop"}, {"PW", "Pedido Web"}, {"FC", "Perfil Cliente"}};
    for (const auto& [codigo, descricao] : origens)
        if (origem == QLatin1String(codigo)) return QString::fromUtf8(descricao);
    // An unknown or empty code yields a null string, so the origin box stays empty instead of
    // showing the raw code.
    return QString();
}

// A value shown as the row's field reads: its display format, or its edit mask over the digits.
class TextoCampo : public DBEdit {
public:
    TextoCampo(QWidget* parent, const QString& nome, DataSource* src, const QString& campo) : DBEdit(parent, nome, src, campo) {
        setReadOnly(true);
        SetColor(this, clBtnFace());
    }

protected:
    // With a mask, the stored text is first reduced to its digits, so a number saved with or
    // without punctuation reads the same: 12345678901 and 123.456.789-01 both come out as
    // 123.456.789-01 under the CPF mask. Without a mask, the field's display format applies.
    QString fieldText(Field& f) override {
        if (!f.EditMask.isEmpty()) {
            QString digitos = f.AsString();
            // Punctuation left in the value would take up digit positions of the mask and shift
            // everything after it.
            digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
            // An empty value returns no text at all; otherwise the box would show the mask's bare
            // punctuation.
            return digitos.isEmpty() ? QString() : rtl::FormatMaskText(f.EditMask, digitos);
        }
        return f.DisplayText();
    }
};

// The requested value: typed in the Brazilian form, shown under its display format.
class ValorSolicitado : public DBNumberEdit {
public:
    using DBNumberEdit::DBNumberEdit;

protected:
    // Null gives an empty box, so a request with no value yet is told apart from one of 0,00.
    QString fieldText(Field& f) override { return f.IsNull() ? QString() : f.DisplayText(); }
};

// The caption is decoded as UTF-8 because captions carry accents; the object name is plain ASCII.
// The label belongs to the given parent, so callers need not delete it.
Label* rotulo(QWidget* pai, const char* nome, const char* caption) {
    return new Label(pai, QString::fromLatin1(nome), QString::fromUtf8(caption));
}

}  // namespace solicita_limite

using namespace solicita_limite;

// ---------------------------------------------------------------------------------------------
// The list.

TF_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito(Form* owner) : TF_EntryGrid5(owner) {
    // Builds the whole screen and wires its events, but opens no data: the period is not known
    // until FormCreate and the queries run in FormShow.
    setObjectName(QStringLiteral("F_Solicita_Alteracao_Limite_Credito"));
    const QString titulo = QStringLiteral("Solicitação de Limite de Crédito");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    F_Solicita_Alteracao_Limite_Credito = this;
    MainTable->SetSql(texto(Q_SolicitaLimite_SQL));
    // The three statements with which posted rows are written back. MainTable's own SQL only
    // reads, so a column that must be saved has to appear here as well.
    UPD_MainTable.InsertSQL = texto(UPD_SolicitaLimite_Insert_SQL);
    UPD_MainTable.ModifySQL = texto(UPD_SolicitaLimite_Modify_SQL);
    UPD_MainTable.DeleteSQL = texto(UPD_SolicitaLimite_Delete_SQL);
    MainTable->AfterInsert = [this](DataSet& ds) { MainTableAfterInsert(ds); };
    MainTable->AfterOpen = [this](DataSet& ds) { MainTableAfterOpen(ds); };
    Q_ValidaUsuario = new Query(this);
    Q_ValidaUsuario->setObjectName(QStringLiteral("Q_ValidaUsuario"));
    Q_ValidaUsuario->SetSql(texto(Q_ValidaUsuarioSolicitaLimite_SQL));
    // This list has its own filter panel below, so the inherited filter button is hidden.
    B_Filtro->setVisible(false);

    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(4, 4, 4, 4);
    Panel_Filtro = new Panel(Panel_Client, QStringLiteral("Panel_Filtro"));
    auto* f = new QHBoxLayout(Panel_Filtro);
    f->setContentsMargins(2, 2, 2, 2);
    f->addWidget(rotulo(Panel_Filtro, "lblPeriodo", "Período"));
    edtDataInicial = new DateEdit(Panel_Filtro, QStringLiteral("edtDataInicial"));
    edtDataFinal = new DateEdit(Panel_Filtro, QStringLiteral("edtDataFinal"));
    // The width is measured from a sample date in the control's own font, so the box fits a full
    // date whatever font is in use.
    for (DateEdit* d : {edtDataInicial, edtDataFinal})
        d->setFixedWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("99/99/99999")) + 16);
    f->addWidget(edtDataInicial);
    f->addWidget(rotulo(Panel_Filtro, "lblA", "a"));
    f->addWidget(edtDataFinal);
    f->addSpacing(16);
    f->addWidget(rotulo(Panel_Filtro, "lblClienteFiltro", "Cliente"));
    edtCliente = new Edit(Panel_Filtro, QStringLiteral("edtCliente"));
    edtCliente->setFixedWidth(edtCliente->fontMetrics().horizontalAdvance(QStringLiteral("9999999999")) + 12);
    edtCliente->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edtCliente->setText(QStringLiteral("0"));
    f->addWidget(edtCliente);
    B_ClienteSolicitaLimite = new SpeedButton(Panel_Filtro, QStringLiteral("B_ClienteSolicitaLimite"), QStringLiteral("..."));
    B_ClienteSolicitaLimite->setToolTip(QStringLiteral("Pesquisa Cliente (F3)"));
    f->addWidget(B_ClienteSolicitaLimite);
    lblCliente = rotulo(Panel_Filtro, "lblCliente", "< Todos >");
    lblCliente->setMinimumWidth(lblCliente->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 30);
    f->addWidget(lblCliente, 1);
    v->addWidget(Panel_Filtro);

    gridManutencaoCredito = new platform::ui::Grid(Panel_Client, QStringLiteral("gridManutencaoCredito"), DS_MainTable);
    gridManutencaoCredito->ReadOnly = true;
    // Both bands have columns captioned "Valor", "Data" and "Usuário"; the band is what tells the
    // request's figures from those of its approval.
    const int solicitacao = gridManutencaoCredito->AddBand({.Caption = QStringLiteral("Solicitação")});
    const int aprovacao = gridManutencaoCredito->AddBand({.Caption = QStringLiteral("Aprovação")});
    AddColumns(gridManutencaoCredito, {
        {.Caption = "ID", .FieldName = "ID_LIMITE_SOLICITACAO", .Width = 60, .Band = solicitacao},
        {.Caption = "Origem", .FieldName = "ORIGEM_SOLICITACAO", .Width = 110, .Band = solicitacao},
        {.Caption = "Código Cliente", .FieldName = "CODIGO_CLIENTE", .Width = 90, .Band = solicitacao},
        {.Caption = "Razão Social", .FieldName = "RAZAO_SOCIAL", .Width = 220, .Band = solicitacao},
        {.Caption = "Data", .FieldName = "DATA", .Width = 125, .Band = solicitacao},
        {.Caption = "Usuário", .FieldName = "USUARIO", .Width = 90, .Band = solicitacao},
        {.Caption = "Motivo", .FieldName = "MOTIVO", .Width = 200, .Band = solicitacao},
        {.Name = "gridValorSolicitado", .Caption = "Valor", .FieldName = "VALOR_SOLICITADO", .Width = 100,
         .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Band = solicitacao},
        {.Name = "gridValorAprovado", .Caption = "Valor", .FieldName = "VALOR_APROVADO", .Width = 100,
         .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Band = aprovacao},
        {.Name = "gridDataAprovacao", .Caption = "Data", .FieldName = "DATA_APROVACAO", .Width = 125, .Band = aprovacao},
        {.Name = "gridUsuarioAprovacao", .Caption = "Usuário", .FieldName = "USUARIO_APROVACAO", .Width = 90, .Band = aprovacao},
        {.Caption = "Situação", .FieldName = "INFO_SITUACAO", .Width = 100, .Band = aprovacao},
    });
    // A pending request in red; the selected row white on dark blue.
    gridManutencaoCredito->OnCellStyle = [](platform::ui::Grid& g, const GridCell& c) {
        GridCellStyle st;
        // Selection is tested before the pending state, so a selected pending row turns white on
        // dark blue; with the tests swapped it would be red on dark blue.
        if (c.Selected) {
            st.Text = QColor(Qt::white);
            st.Background = kSelecionado;
        } else if (g.Value(c.Record, QStringLiteral("INFO_SITUACAO")).toString() == kPendente) {
            st.Text = QColor(Qt::red);
        }
        return st;
    };
    // A double click presses the button instead of opening the record directly, so it passes the
    // same checks as B_AlteraClick.
    gridManutencaoCredito->OnDblClick = [this](QObject*) { B_Altera->Click(); };
    v->addWidget(gridManutencaoCredito, 1);
    cxGridBandTV = gridManutencaoCredito;

    Localiza1 = PopupMenu1->AddItem(QStringLiteral("Localiza1"), QStringLiteral("&Localiza"), QKeySequence(Qt::Key_F9));
    Localiza1->OnClick = [this](QObject* s) { Localiza1Click(s); };
    B_ClienteSolicitaLimite->OnClick = [this](QObject* s) { B_ClienteSolicitaLimiteClick(s); };
    edtCliente->OnExit = [this](QObject* s) { edtClienteExit(s); };
    edtCliente->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F3) return;
        // Zeroing the key marks F3 as handled, so that it is not processed further once the search
        // has run.
        key = 0;
        B_ClienteSolicitaLimite->Click();
    };
    resize(1100, 520);
}

// The record screen is made here and not in the constructor because it takes DS_MainTable from the
// finished list. SolicitaPeloPedido, B_NovoClick, B_AlteraClick and B_ExcluiClick all use Detalhe
// unchecked, so this must run before any of them.
void TF_Solicita_Alteracao_Limite_Credito::FormCreate(QObject* sender) {
    TF_EntryGrid5::FormCreate(sender);
    Detalhe = Form::Create<TF_Solicita_Alteracao_Limite_Credito_Detalhe>(nullptr, this);
    // The period starts as today to today by the server's date, so a workstation with a wrong
    // clock still lists the right day.
    const QDate hoje = velmo::RetornaDataServidor().date();
    edtDataInicial->SetDate(hoje);
    edtDataFinal->SetDate(hoje);
}

void TF_Solicita_Alteracao_Limite_Credito::FormDestroy(QObject* sender) {
    TF_EntryGrid5::FormDestroy(sender);
    // Detalhe was created with no owner, so nothing else frees it. Clearing the pointer afterwards
    // keeps a second call from freeing it again.
    if (Detalhe) Detalhe->Free();
    Detalhe = nullptr;
}

// Requeries with the filter as it stands on screen. The table is closed first so that the new
// parameters take effect on Open. An empty customer box, or text that is not a number, converts to
// 0, the same value as the default "0".
void TF_Solicita_Alteracao_Limite_Credito::reabre() {
    MainTable->Close();
    MainTable->ParamByName(QStringLiteral("codigo_cliente")).setAsFloat(edtCliente->text().trimmed().toDouble());
    MainTable->ParamByName(QStringLiteral("DATA_INICIO")).setAsDate(edtDataInicial->Date());
    MainTable->ParamByName(QStringLiteral("DATA_FINAL")).setAsDate(edtDataFinal->Date());
    MainTable->Open();
}

void TF_Solicita_Alteracao_Limite_Credito::FormShow(QObject* sender) {
    // The rows of the filter, not an unfiltered open, are what the list shows first.
    MainTable->ParamByName(QStringLiteral("codigo_cliente")).setAsFloat(edtCliente->text().trimmed().toDouble());
    MainTable->ParamByName(QStringLiteral("DATA_INICIO")).setAsDate(edtDataInicial->Date());
    MainTable->ParamByName(QStringLiteral("DATA_FINAL")).setAsDate(edtDataFinal->Date());
    // The parameters are already set when the inherited step runs, so an open made there also
    // reads filtered rows. The reabre that follows leaves the table open on the current filter in
    // either case.
    TF_EntryGrid5::FormShow(sender);
    reabre();
    // The permission is read again for the current company and user at each show, so a changed
    // right applies the next time the screen is shown.
    Q_ValidaUsuario->Close();
    Q_ValidaUsuario->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(velmo::RetornaEmpresa());
    Q_ValidaUsuario->ParamByName(QStringLiteral("USUARIO")).setValue(velmo::RetornaUsuario());
    Q_ValidaUsuario->Open();
    // Has to come after the Open above: on a closed query each flag reads as 0 and everyone would
    // be refused.
    ValidaPermissaoSolicitacao();
}

void TF_Solicita_Alteracao_Limite_Credito::ValidaPermissaoSolicitacao() {
    // A closed query or one without a row counts as 0 for any flag. A user with no row is
    // therefore refused, and sees the first message, since the company's flag is tested first.
    auto valor = [this](const char* campo) {
        return Q_ValidaUsuario->Active() && !Q_ValidaUsuario->IsEmpty()
                   ? Q_ValidaUsuario->FieldByName(QString::fromLatin1(campo)).AsInteger()
                   : 0;
    };
    QString recusa;
    // Only one reason is given: the user's right is looked at only when the company's control is
    // on.
    if (valor("ATIVAR_CONTROLE_ANALI_CREDITO") == 0)
        recusa = QStringLiteral("Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de "
                                "Análise de Crédito\" estiver marcado. Por favor, verifique!");
    else if (valor("SOLICITAR_CREDITO") == 0)
        recusa = QStringLiteral("Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique "
                                "em Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito.");
    if (recusa.isEmpty()) return;
    MessageBox(recusa, windowTitle(), MB_ICONERROR | MB_OK);
    // Closed from the event loop, once the screen is up.
    QPointer<TF_Solicita_Alteracao_Limite_Credito> self(this);
    // FormShow is still on the stack here, so the close waits for a zero timer. The form may be
    // gone by the time it fires, which is why the lambda goes through a guarded pointer instead of
    // a bare this.
    QTimer::singleShot(0, this, [self] {
        if (self) Dispatch(self, [self] { self->Close(); });
    });
}

void TF_Solicita_Alteracao_Limite_Credito::FormClose(QObject* sender, CloseAction& action) {
    TF_EntryGrid5::FormClose(sender, action);
    MainTable->Close();
}

// F9 reaches this through Localiza1 without the focus leaving the customer box, so its exit event
// may not have run. Calling edtClienteExit by hand brings the name beside the code into line with
// the code just searched.
void TF_Solicita_Alteracao_Limite_Credito::B_LocalizaClick(QObject* sender) {
    TF_EntryGrid5::B_LocalizaClick(sender);
    reabre();
    edtClienteExit(edtCliente);
}

void TF_Solicita_Alteracao_Limite_Credito::B_NovoClick(QObject*) {
    Detalhe->NovoRegistro(MainTable);
    // Searching again rereads the rows from the database, so the new request stays in the grid
    // only if it falls within the current period and customer.
    B_Localiza->Click();
}

void TF_Solicita_Alteracao_Limite_Credito::B_AlteraClick(QObject*) {
    // With no current row there is nothing for the record screen to edit.
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    Detalhe->AlteraRegistro(MainTable);
}

void TF_Solicita_Alteracao_Limite_Credito::B_ExcluiClick(QObject*) {
    if (!MainTable->Active() || MainTable->IsEmpty()) return;
    // An evaluated request belongs to the credit analysis.
    if (MainTable->FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("P")) {
        // No return or else follows, so keeping the delete below from running rests on Recusa not
        // coming back here.
        Recusa(QStringLiteral("Somente solicitações pendentes podem ser excluídas!"), MsgDlgType::mtWarning);
    }
    Detalhe->ExcluiRegistro(MainTable, true, mrNone);
}

void TF_Solicita_Alteracao_Limite_Credito::B_PrintClick(QObject* sender) {
    // Points the inherited print at this grid before it runs.
    cxGridBandTV = gridManutencaoCredito;
    TF_EntryGrid5::B_PrintClick(sender);
}

// Gives a new row its defaults as soon as it is inserted, before the user types anything. The
// descriptive texts are set beside their codes because the query supplies them only for stored
// rows; without them the situation and origin boxes would be blank on a new request.
void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterInsert(DataSet& ds) {
    ds.FieldByName(QStringLiteral("ID_LIMITE_SOLICITACAO"))
        .SetValue(velmo::RetornaSequencia(QStringLiteral("VELMO_FIN.SQ_LIMITE_SOLICITACAO")));
    // Date and time come from the server, like the filter's period, so a request made today falls
    // inside today's list.
    ds.FieldByName(QStringLiteral("DATA")).SetValue(velmo::RetornaDataServidor());
    ds.FieldByName(QStringLiteral("USUARIO")).SetAsString(velmo::RetornaUsuario());
    ds.FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("P"));
    ds.FieldByName(QStringLiteral("INFO_SITUACAO")).SetAsString(kPendente);
    // Manual entry is the default. For a request that comes from an order, Novo replaces both
    // origin fields afterwards.
    ds.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("MA"));
    ds.FieldByName(QStringLiteral("ORIGEM_SOLICITACAO")).SetAsString(textoOrigem(QStringLiteral("MA")));
}

void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterOpen(DataSet& ds) {
    TF_EntryGrid5::MainTableAfterOpen(ds);
    // Set after each open, once the fields exist; both value columns of the grid take their format
    // from here.
    for (const char* c : {"VALOR_SOLICITADO", "VALOR_APROVADO"}) ds.FieldByName(QString::fromLatin1(c)).DisplayFormat = kFormatoValor;
}

void TF_Solicita_Alteracao_Limite_Credito::B_ClienteSolicitaLimiteClick(QObject*) {
    const QVariant codigo = velmo::PesquisaPalavras5(PesquisaClienteSolicitaLimite_SQL, {}, 1, 2, 3);
    // Null means no customer was picked; the filter then stays as it was.
    if (codigo.isNull()) return;
    edtCliente->setText(codigo.toString());
    // Setting the text from code does not fire the exit event, so the name lookup is called
    // directly.
    edtClienteExit(edtCliente);
}

void TF_Solicita_Alteracao_Limite_Credito::edtClienteExit(QObject*) {
    const QString codigo = edtCliente->text().trimmed();
    // Empty, "0" and text that is not a number all convert to 0 and are taken as no customer
    // filter, without a lookup or a warning.
    if (codigo.isEmpty() || codigo.toDouble() == 0) {
        lblCliente->setText(QStringLiteral("< Todos >"));
        return;
    }
    const QVariant razao = velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                                    QStringLiteral("CODIGO_CLIENTE"), QString(), codigo.toDouble());
    // An unknown code is wiped and the focus put back in the box, so it is not carried into the
    // next search.
    if (razao.isNull()) {
        MessageDlg(QStringLiteral("Cliente não Cadastrado no Sistema!"), MsgDlgType::mtWarning, mbOK);
        edtCliente->clear();
        SetActiveControl(edtCliente);
        return;
    }
    lblCliente->setText(razao.toString());
}

void TF_Solicita_Alteracao_Limite_Credito::SolicitaPeloPedido(const velmo::telas::SolicitaLimiteCredito& pedido) {
    Detalhe->DadosCliente(pedido.codigoCliente, pedido.origem);
}

// ---------------------------------------------------------------------------------------------
// The record.

TF_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe(
    Form* owner, TF_Solicita_Alteracao_Limite_Credito* lista)
    : TF_DetailGrid5(owner), lista_(lista) {
    setObjectName(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"));
    const QString titulo = QStringLiteral("Detalhes Solicitação de Limite de Crédito");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    F_Solicita_Alteracao_Limite_Credito_Detalhe = this;
    // Sharing the list's data source is what makes this screen edit the list's own row; there is
    // no copy to synchronise, and moving the list's cursor would change what is shown here.
    ListSource = lista->DS_MainTable;
    DataSource* ds = ListSource;

    Q_Situacao_Cliente = new Query(this);
    Q_Situacao_Cliente->setObjectName(QStringLiteral("Q_Situacao_Cliente"));
    Q_Situacao_Cliente->SetSql(texto(Q_Situacao_Cliente_SQL));
    Q_Situacao_Cliente->AfterOpen = [this](DataSet& d) { Q_Situacao_ClienteAfterOpen(d); };
    // The credit figures have their own source, apart from the request's, because they are only
    // displayed and come from a different query.
    DS_Situacao_Cliente = new DataSource(this, QStringLiteral("DS_Situacao_Cliente"), Q_Situacao_Cliente);

    auto* g = new QGridLayout(Panel_Client);
    g->setContentsMargins(6, 6, 6, 6);
    g->addWidget(rotulo(Panel_Client, "LBL_Cliente", "Cliente"), 0, 0);
    auto* linhaCliente = new QHBoxLayout;
    DBE_Codigo = new DBEdit(Panel_Client, QStringLiteral("DBE_Codigo"), ds, QStringLiteral("CODIGO_CLIENTE"));
    DBE_Codigo->setFixedWidth(DBE_Codigo->fontMetrics().horizontalAdvance(QStringLiteral("9999999999")) + 12);
    B_ProcuraCliente = new SpeedButton(Panel_Client, QStringLiteral("B_ProcuraCliente"), QStringLiteral("..."));
    B_ProcuraCliente->setToolTip(QStringLiteral("Pesquisa Cliente (F3)"));
    linhaCliente->addWidget(DBE_Codigo);
    linhaCliente->addWidget(B_ProcuraCliente);
    linhaCliente->addStretch();
    g->addLayout(linhaCliente, 0, 1);
    LBL_CNPJ = rotulo(Panel_Client, "LBL_CNPJ", "CNPJ ");
    g->addWidget(LBL_CNPJ, 1, 0);
    DBT_CNPJ = new TextoCampo(Panel_Client, QStringLiteral("DBT_CNPJ"), ds, QStringLiteral("CGC"));
    g->addWidget(DBT_CNPJ, 1, 1);
    LBL_RazaoSocial = rotulo(Panel_Client, "LBL_RazaoSocial", "Razão Social ");
    g->addWidget(LBL_RazaoSocial, 2, 0);
    DBT_RazaoSocial = new TextoCampo(Panel_Client, QStringLiteral("DBT_RazaoSocial"), ds, QStringLiteral("RAZAO_SOCIAL"));
    g->addWidget(DBT_RazaoSocial, 2, 1);
    g->addWidget(rotulo(Panel_Client, "LBL_NomeFantasia", "Nome Fantasia "), 3, 0);
    DBT_NomeFantasia = new TextoCampo(Panel_Client, QStringLiteral("DBT_NomeFantasia"), ds, QStringLiteral("NOME_FANTAZIA"));
    g->addWidget(DBT_NomeFantasia, 3, 1);
    g->addWidget(rotulo(Panel_Client, "LBL_LimiteSolicitado", "Limite Solicitado"), 4, 0);
    DBE_LimiteSolicitado = new ValorSolicitado(Panel_Client, QStringLiteral("DBE_LimiteSolicitado"), ds, QStringLiteral("VALOR_SOLICITADO"));
    DBE_LimiteSolicitado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DBE_LimiteSolicitado->setFixedWidth(DBE_LimiteSolicitado->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999,99")) + 16);
    g->addWidget(DBE_LimiteSolicitado, 4, 1, Qt::AlignLeft);
    g->addWidget(rotulo(Panel_Client, "LBL_Motivo", "Motivo"), 5, 0, Qt::AlignTop);
    DBM_Motivo = new DBMemo(Panel_Client, QStringLiteral("DBM_Motivo"), ds, QStringLiteral("MOTIVO"));
    DBM_Motivo->SetMaxLength(128);
    DBM_Motivo->setFixedHeight(DBM_Motivo->fontMetrics().height() * 3 + 12);
    g->addWidget(DBM_Motivo, 5, 1);

    gbEstaSolicitacao = new GroupBox(Panel_Client, QStringLiteral("gbEstaSolicitacao"), QStringLiteral("Esta Solicitação"));
    auto* e = new QGridLayout(gbEstaSolicitacao);
    e->addWidget(rotulo(gbEstaSolicitacao, "LBL_Situacao", "Situação"), 0, 0);
    DBT_Situacao = new TextoCampo(gbEstaSolicitacao, QStringLiteral("DBT_Situacao"), ds, QStringLiteral("INFO_SITUACAO"));
    QFont negrito = DBT_Situacao->font();
    negrito.setBold(true);
    DBT_Situacao->setFont(negrito);
    e->addWidget(DBT_Situacao, 0, 1, 1, 2);
    e->addWidget(rotulo(gbEstaSolicitacao, "LBL_User", "Solicitado Por"), 1, 0);
    DBT_User = new TextoCampo(gbEstaSolicitacao, QStringLiteral("DBT_User"), ds, QStringLiteral("USUARIO"));
    DBT_DataUser = new TextoCampo(gbEstaSolicitacao, QStringLiteral("DBT_DataUser"), ds, QStringLiteral("DATA_SITUACAO"));
    e->addWidget(DBT_User, 1, 1);
    e->addWidget(DBT_DataUser, 1, 2);
    e->addWidget(rotulo(gbEstaSolicitacao, "LBL_AprovadoPor", "Aprovado Por"), 2, 0);
    DBT_AprovadoPor = new TextoCampo(gbEstaSolicitacao, QStringLiteral("DBT_AprovadoPor"), ds, QStringLiteral("USUARIO_APROVACAO"));
    e->addWidget(DBT_AprovadoPor, 2, 1, 1, 2);
    e->addWidget(rotulo(gbEstaSolicitacao, "LBL_Origem", "Origem"), 3, 0);
    DBT_Origem = new TextoCampo(gbEstaSolicitacao, QStringLiteral("DBT_Origem"), ds, QStringLiteral("ORIGEM_SOLICITACAO"));
    e->addWidget(DBT_Origem, 3, 1, 1, 2);
    e->setRowStretch(4, 1);
    g->addWidget(gbEstaSolicitacao, 6, 0, 1, 2);

    gbSituacaoCliente = new GroupBox(Panel_Client, QStringLiteral("gbSituacaoCliente"), QStringLiteral("Situação do Cliente"));
    // A group box normally takes no focus. FormShow puts the focus here for an existing request,
    // whose customer box is disabled, so the policy is needed.
    gbSituacaoCliente->setFocusPolicy(Qt::StrongFocus);
    auto* s = new QVBoxLayout(gbSituacaoCliente);
    pnlSituacao = new Panel(gbSituacaoCliente, QStringLiteral("pnlSituacao"));
    Painel = MontaPainelCredito(pnlSituacao, DS_Situacao_Cliente);
    // The panel builder reports its first free row, and the customer's situation goes there, its
    // text spanning both figure columns. Rows added to the panel later move this one down by
    // themselves.
    Painel.grade->addWidget(rotulo(pnlSituacao, "lblSituacaoCliente", "Situação Cliente"), Painel.proximaLinha, 0);
    DBT_Dias = new TextoCampo(pnlSituacao, QStringLiteral("DBT_Dias"), DS_Situacao_Cliente, QStringLiteral("DESCRICAO_SITUACAO"));
    Painel.grade->addWidget(DBT_Dias, Painel.proximaLinha, 1, 1, 2);
    s->addWidget(pnlSituacao);
    s->addStretch();
    // Spans seven rows: rows 0 to 5 hold the customer, value and reason fields and row 6 the
    // request's group. Adding a row on the left means raising this span.
    g->addWidget(gbSituacaoCliente, 0, 2, 7, 1);
    g->setColumnStretch(1, 1);
    FirstTabField = DBE_Codigo;

    DBE_Codigo->OnExit = [this](QObject* o) { DBE_CodigoExit(o); };
    B_ProcuraCliente->OnClick = [this](QObject* o) { B_ProcuraClienteClick(o); };
    DBE_Codigo->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F3) return;
        key = 0;
        B_ProcuraCliente->Click();
    };
    resize(860, 420);
}

// Hands the customer and origin to Novo through pedido_, which therefore must be set before
// NovoRegistro.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DadosCliente(double ACodigoCliente, const QString& AOrigem) {
    Query*& tabela = lista_->MainTable;
    tabela->Close();
    tabela->Open();
    pedido_ = {ACodigoCliente, AOrigem};
    // The guard clears the order's data on every way out, exceptions included. If it stayed set,
    // the next request started by hand would be filled with the same customer and locked.
    auto esquece = qScopeGuard([this] { pedido_.reset(); });
    NovoRegistro(tabela);
}

// The inherited step must come first: the writes below need the new row, and the order's origin
// has to replace the "MA" set by MainTableAfterInsert. Without a pending order the row keeps its
// plain defaults.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::Novo() {
    TF_DetailGrid5::Novo();
    if (!pedido_ || !MainTable) return;
    MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(pedido_->codigoCliente);
    MainTable->FieldByName(QStringLiteral("ORIGEM")).SetAsString(pedido_->origem);
    MainTable->FieldByName(QStringLiteral("ORIGEM_SOLICITACAO")).SetAsString(textoOrigem(pedido_->origem));
    // The code was written to the field and not typed, so no exit event brings the customer's name
    // and document; the call does it.
    DBE_CodigoExit(DBE_Codigo);
    // The request is tied to the order's customer, so changing it or starting another record is
    // blocked. FormClose enables these controls again.
    for (QWidget* w : std::initializer_list<QWidget*>{B_Novo, DBE_Codigo, B_ProcuraCliente}) w->setEnabled(false);
    Novo1->setEnabled(false);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraMascaraValorSolicitado() {
    // The field can only be reached while the table is open; otherwise there is nothing to format.
    if (!MainTable || !MainTable->Active()) return;
    MainTable->FieldByName(QStringLiteral("VALOR_SOLICITADO")).DisplayFormat = kFormatoValor;
    DBE_LimiteSolicitado->refresh();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraTipoPessoa(const QString& tipoPessoa) {
    QString cnpj, razao, mascara;
    if (tipoPessoa == QLatin1String("F")) {
        cnpj = QStringLiteral("CPF ");
        razao = QStringLiteral("Nome ");
        // The "0" after the first semicolon says that the punctuation is not part of the stored
        // value, and "_" is the blank character. TextoCampo supplies just the digits to match: 11
        // for this mask, 14 for the company one.
        mascara = QStringLiteral("999.999.999-99;0;_");
    } else if (tipoPessoa == QLatin1String("J")) {
        cnpj = QStringLiteral("CNPJ ");
        razao = QStringLiteral("Razão Social ");
        mascara = QStringLiteral("99.999.999/9999-99;0;_");
    } else {
        // When the customer is not found the type arrives empty, and labels and mask stay as the
        // last known type left them.
        return;
    }
    LBL_CNPJ->setText(cnpj);
    LBL_RazaoSocial->setText(razao);
    if (MainTable && MainTable->Active()) {
        MainTable->FieldByName(QStringLiteral("CGC")).EditMask = mascara;
        // Changing the mask does not alter the field's value, so the box is told to read its text
        // again.
        DBT_CNPJ->refresh();
    }
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ExibeColunaRede() {
    // A closed or empty query counts as no chain, so the column is hidden rather than left showing
    // blank figures.
    const bool rede = Q_Situacao_Cliente->Active() && !Q_Situacao_Cliente->IsEmpty() &&
                      !Q_Situacao_Cliente->FieldByName(QStringLiteral("CGC_MATRIZ")).IsNull();
    Painel.MostraRede(rede);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    // Drops the figures of the previously shown customer before the new row is read.
    Q_Situacao_Cliente->Close();
    if (!MainTable) return;
    ConfiguraTipoPessoa(MainTable->FieldByName(QStringLiteral("TIPO_PESSOA")).AsString());
    // Edit state means an existing request: its customer is fixed. If it is also approved ("A"),
    // the value, the reason and saving are locked too, leaving the record to be read only.
    if (MainTable->State() == platform::db::DataSetState::Edit) {
        // The focus moves to the credit panel before the customer box is disabled, so it does not
        // remain on a control that can no longer take input.
        SetActiveControl(gbSituacaoCliente);
        for (QWidget* w : std::initializer_list<QWidget*>{DBE_Codigo, B_ProcuraCliente, B_Novo}) w->setEnabled(false);
        Novo1->setEnabled(false);
        if (MainTable->FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("A")) {
            for (QWidget* w : std::initializer_list<QWidget*>{DBE_LimiteSolicitado, DBM_Motivo, B_Grava}) w->setEnabled(false);
            Grava1->setEnabled(false);
        }
    }
    // The figures are those of the customer the row holds at the moment the screen is shown.
    Q_Situacao_Cliente->ParamByName(QStringLiteral("CODIGO_CLIENTE")).setValue(MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    Q_Situacao_Cliente->Open();
    SetFontColor(DBT_Situacao, MainTable->FieldByName(QStringLiteral("INFO_SITUACAO")).AsString() == kPendente ? QColor(Qt::red)
                                                                                                                 : QColor(Qt::darkBlue));
    ExibeColunaRede();
    // True only for a new request that did not come from an order; in the other cases the box was
    // disabled above or in Novo.
    if (DBE_Codigo->isEnabled()) SetActiveControl(DBE_Codigo);
    // A row neither being inserted nor edited goes through the customer lookup, which also puts
    // the table into edit state.
    if (MainTable->State() == platform::db::DataSetState::Browse) DBE_CodigoExit(DBE_Codigo);
    ConfiguraMascaraValorSolicitado();
}

// Copies the customer's document and names into the current row, looked up by the row's
// CODIGO_CLIENTE and not by the box's text, so callers that set the code themselves must write the
// field first.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DBE_CodigoExit(QObject*) {
    if (!MainTable || !MainTable->Active()) return;
    platform::db::Sql cliente(texto(Q_ClienteSolicitaLimite_SQL));
    cliente.Param(QStringLiteral("CODIGO_CLIENTE")).setValue(MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    auto& c = cliente.Open();
    // The fields below can be written only while editing; a row already in insert or edit state is
    // left as it is.
    if (MainTable->State() == platform::db::DataSetState::Browse) MainTable->Edit();
    const bool achou = !c.IsEmpty();
    // When the code matches no customer the three fields are cleared, so the previous customer's
    // name cannot stay beside a different code.
    for (const char* campo : {"CGC", "RAZAO_SOCIAL", "NOME_FANTAZIA"}) {
        Field& f = MainTable->FieldByName(QString::fromLatin1(campo));
        if (achou) f.SetValue(c.FieldByName(QString::fromLatin1(campo)).Value());
        else f.Clear();
    }
    ConfiguraTipoPessoa(achou ? c.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() : QString());
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_ProcuraClienteClick(QObject*) {
    if (DBE_Codigo->isEnabled()) SetActiveControl(DBE_Codigo);
    const QVariant codigo = velmo::PesquisaPalavras5(PesquisaClienteSolicitaLimite_SQL, {}, 1, 2, 3);
    if (codigo.isNull() || !MainTable) return;
    // Reached only after a customer is picked, so cancelling the search does not put the row into
    // edit state.
    if (MainTable->State() == platform::db::DataSetState::Browse) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(codigo);
    DBE_CodigoExit(DBE_Codigo);
}

// The inherited save runs first. If the row is still being inserted after it, the row is posted
// and sent to the database here; in any other state nothing more is done. Post has to precede
// ApplyUpdates, which sends only posted changes.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_GravaClick(QObject* sender) {
    TF_DetailGrid5::B_GravaClick(sender);
    if (MainTable && MainTable->State() == platform::db::DataSetState::Insert) {
        MainTable->Post();
        MainTable->ApplyUpdates();
    }
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormClose(QObject* sender, CloseAction& action) {
    TF_DetailGrid5::FormClose(sender, action);
    // The close was refused and the screen stays up, so the locks on the current request must
    // hold.
    if (action == CloseAction::caNone) return;
    // The same form instance serves the next request, so whatever FormShow or Novo disabled is
    // enabled again. A control newly locked in either of them must be added here, or it stays
    // locked for later records.
    for (QWidget* w : std::initializer_list<QWidget*>{DBE_Codigo, B_ProcuraCliente, B_Novo, DBE_LimiteSolicitado, DBM_Motivo, B_Grava})
        w->setEnabled(true);
    B_ProcuraCliente->setVisible(true);
    Novo1->setEnabled(true);
    Grava1->setEnabled(true);
}

// Formats the panel's figures each time the query opens. The formats are set after the data has
// arrived, so the final call makes the bound boxes read their text again.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::Q_Situacao_ClienteAfterOpen(DataSet& ds) {
    for (const char* c : {"VALOR_LIMITE_PEDIDO", "VALOR_LIMITE_PEDIDO_REDE", "VALOR_CREDITO_TOTAL", "VALOR_DEBITO_FINANCEIRO",
                          "VALOR_DEBITO_PED_EXIBICAO", "VALOR_TOLERANCIA_CTG", "VALOR_DISPONIVEL_EXIBICAO"})
        ds.FieldByName(QString::fromLatin1(c)).DisplayFormat = kFormatoPainel;
    DS_Situacao_Cliente->dataSetChanged(ds);
}

void RegistraSolicitaLimiteCredito() {
    // Only the order detail opens it, for a request of its customer: the list itself stays hidden.
    ScreenDef def{QString::fromLatin1(velmo::telas::kSolicitaLimiteCredito),
                  [](Form* dono) { return Form::Create<TF_Solicita_Alteracao_Limite_Credito>(dono); }, ModalRule::Hidden, {}};
    def.Takes(&TF_Solicita_Alteracao_Limite_Credito::SolicitaPeloPedido);
    // The definition is moved into the registry, so the handler has to be attached before this
    // call.
    ScreenRegistry::Register(std::move(def));
}

}  // namespace orders

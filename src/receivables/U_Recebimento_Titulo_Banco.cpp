/*
 * Settles the work rows of the settlement screen by one bank deposit: it gathers account, history,
 * species, document and date, then writes one movement and the receipts. Data starts in Prepara
 * with what the opener hands over; FormShow then lays the settlement type's defaults over it, and
 * the field-exit methods turn typed codes into keys and descriptions. The rows stay in the
 * settlement screen's own query, which the grid, the detail dialog and the total share, so that
 * screen must exist before rows can be shown or saved. B_OKClick repeats the field checks before
 * grava writes, because grava itself tests nothing.
 */
#include "receivables/U_Recebimento_Titulo_Banco.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/C_EntryGrid2.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Recebimento_Titulo.h"
#include "receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/U_Recebimento_Titulo_Banco_SQL.h"

namespace receivables {

using namespace platform::ui;
using platform::db::Sql;
using rtl::Decimal;

platform::ui::GlobalForm<TF_Recebimento_Titulo_Banco> F_Recebimento_Titulo_Banco;

namespace {

// Thousands are grouped, two decimals are kept and at least one digit stands before them, so a
// total of 0 still shows a figure instead of a blank.
const QString kMascaraTotal = QStringLiteral("#,###,###,##0.00");

// A fixed caption without an object name. The label starts 3 pixels below y and is 18 high, so
// that its text lines up with a 22-high field placed at the same y: a row at 36 puts the label at
// 39. The text is read as UTF-8 because captions such as "Agência" hold accented letters.
Label* rotuloBanco(QWidget* p, const char* texto, int x, int y, int w = 80) {
    auto* l = new Label(p, QString(), QString::fromUtf8(texto));
    l->setGeometry(x, y + 3, w, 18);
    return l;
}

// The counterpart of rotuloBanco for looked-up values: it has an object name and starts empty, and
// its text comes later from the field checks, Prepara or AtualizaTotal.
Label* mostraBanco(QWidget* p, const char* nome, int x, int y, int w) {
    auto* l = new Label(p, QString::fromLatin1(nome));
    l->setGeometry(x, y + 3, w, 18);
    return l;
}

Edit* campoBanco(QWidget* p, const char* nome, int x, int y, int w) {
    auto* e = new Edit(p, QString::fromLatin1(nome));
    e->setGeometry(x, y, w, 22);
    return e;
}

SpeedButton* buscaBanco(QWidget* p, const char* nome, int x, int y) {
    auto* b = new SpeedButton(p, QString::fromLatin1(nome), QStringLiteral("..."));
    b->setGeometry(x, y, 24, 22);
    return b;
}

// Editable (white) or read-only (grey).
void editavelBanco(CustomEdit* e, bool on) {
    e->SetReadOnly(!on);
    SetColor(e, on ? clWindow() : clMenu());
}

// Dereferences the global screen without a test, so a caller must know that F_Recebimento_Titulo
// is set. That is why it stands behind that test in the conditions below, where short-circuit
// evaluation protects it.
platform::db::Query& linhasBanco() { return *F_Recebimento_Titulo->Q_Recebimento_Titulo; }

}  // namespace

TF_Recebimento_Titulo_Banco::TF_Recebimento_Titulo_Banco(Form* owner) : TFilter(owner) {
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Banco"));
    setWindowTitle(QStringLiteral("Recebimento Título"));
    F_Recebimento_Titulo_Banco = this;
    QWidget* p = Panel_Client;
    rotuloBanco(p, "Conta", 12, 10);
    Edit_Conta = campoBanco(p, "Edit_Conta", 100, 10, 110);
    b_conta = buscaBanco(p, "b_conta", 214, 10);
    Label_NomeConta = mostraBanco(p, "Label_NomeConta", 244, 10, 360);
    rotuloBanco(p, "Banco", 12, 36);
    Label_Banco = mostraBanco(p, "Label_Banco", 100, 36, 60);
    Label_NomeBanco = mostraBanco(p, "Label_NomeBanco", 164, 36, 440);
    rotuloBanco(p, "Agência", 12, 60);
    Label_Agencia = mostraBanco(p, "Label_Agencia", 100, 60, 60);
    Label_NomeAgencia = mostraBanco(p, "Label_NomeAgencia", 164, 60, 440);
    rotuloBanco(p, "Histórico", 12, 86);
    Edit_Historico = campoBanco(p, "Edit_Historico", 100, 86, 70);
    b_historico = buscaBanco(p, "b_historico", 174, 86);
    Label_Historico = mostraBanco(p, "Label_Historico", 204, 86, 400);
    rotuloBanco(p, "Espécie", 12, 112);
    Edit_Especie = campoBanco(p, "Edit_Especie", 100, 112, 70);
    b_especie = buscaBanco(p, "b_especie", 174, 112);
    rotuloBanco(p, "Documento", 220, 112);
    Edit_Documento = campoBanco(p, "Edit_Documento", 300, 112, 120);
    rotuloBanco(p, "Data", 440, 112, 40);
    Edit_Data = new DateEdit(p, QStringLiteral("Edit_Data"));
    Edit_Data->setGeometry(484, 112, 100, 22);
    rotuloBanco(p, "Total", 12, 138);
    Label_Total = mostraBanco(p, "Label_Total", 100, 138, 140);
    Label_Total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label_Moeda = mostraBanco(p, "Label_Moeda", 250, 138, 300);

    GroupBox_Titulos = new GroupBox(p, QStringLiteral("GroupBox_Titulos"), QStringLiteral("Títulos Selecionados"));
    GroupBox_Titulos->setGeometry(8, 166, 700, 250);
    auto* h = new QHBoxLayout(GroupBox_Titulos);
    // The grid shows the settlement screen's own data source; without that screen it is built with
    // none. It is read-only because changes to a row go through the detail dialog, after which the
    // total is computed again.
    DBGrid1 = new Grid(GroupBox_Titulos, QStringLiteral("DBGrid1"), F_Recebimento_Titulo ? F_Recebimento_Titulo->DS_Recebimento_Titulo : nullptr);
    DBGrid1->ReadOnly = true;
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    AddColumns(DBGrid1, {{.Caption = "Espécie", .FieldName = "CODIGO_ESPECIE", .Width = 55},
                                {.Caption = "Título", .FieldName = "NUMERO_TITULO", .Width = 110},
                                {.Caption = "Bruto", .FieldName = "VALOR_BRUTO", .Width = 100, .Alignment = direita},
                                {.Caption = "Acréscimos", .FieldName = "ACRESCIMOS", .Width = 90, .Alignment = direita},
                                {.Caption = "Descontos", .FieldName = "DESCONTOS", .Width = 90, .Alignment = direita},
                                {.Caption = "Líquido", .FieldName = "VALOR_LIQUIDO", .Width = 100, .Alignment = direita}});
    h->addWidget(DBGrid1, 1);
    auto* botoes = new QVBoxLayout();
    botoes->addWidget(B_Modifica = new SpeedButton(GroupBox_Titulos, QStringLiteral("B_Modifica"), QStringLiteral("Modifica")));
    botoes->addWidget(B_Exclui = new SpeedButton(GroupBox_Titulos, QStringLiteral("B_Exclui"), QStringLiteral("Exclui")));
    botoes->addStretch();
    h->addLayout(botoes);
    PopupMenu_Grid = new PopupMenu(DBGrid1, QStringLiteral("PopupMenu_Grid"));
    Modifica1 = PopupMenu_Grid->AddItem(QStringLiteral("Modifica1"), QStringLiteral("&Modifica"), QKeySequence(Qt::Key_Return), false);
    Exclui1 = PopupMenu_Grid->AddItem(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), false);
    AttachPopupMenu(DBGrid1, PopupMenu_Grid);
    resize(720, 470);

    // Created once and reused for each change or removal of a row, so ModificaClick and
    // ExcluiClick can count on it being there after construction.
    detalhe_ = Form::Create<TF_Recebimento_Titulo_Banco_Detalhe>(this);

    Edit_Conta->OnExit = [this](QObject*) { ContaExit(true); };
    Edit_Historico->OnExit = [this](QObject*) {
        // With messages on, HistoricoExit has already shown its message and only returns false, so
        // the abort here is what stops the handler. ContaExit needs no such test, since it refuses
        // through Recusa.
        if (!HistoricoExit(true)) rtl::Abort();
    };
    Edit_Documento->OnExit = [this](QObject*) { DocumentoExit(); };
    b_conta->OnClick = [this](QObject* s) { b_contaClick(s); };
    b_historico->OnClick = [this](QObject* s) { b_historicoClick(s); };
    b_especie->OnClick = [this](QObject* s) { b_especieClick(s); };
    LigaPesquisaF3(Edit_Conta, b_conta);
    LigaPesquisaF3(Edit_Historico, b_historico);
    LigaPesquisaF3(Edit_Especie, b_especie);
    // Button, menu item and double click share one handler, so the checks on the rows and the
    // refresh of the total are the same whichever way the user takes.
    B_Modifica->OnClick = [this](QObject* s) { ModificaClick(s); };
    Modifica1->OnClick = [this](QObject* s) { ModificaClick(s); };
    DBGrid1->OnDblClick = [this](QObject* s) { ModificaClick(s); };
    B_Exclui->OnClick = [this](QObject* s) { ExcluiClick(s); };
    Exclui1->OnClick = [this](QObject* s) { ExcluiClick(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
}

TF_Recebimento_Titulo_Banco::~TF_Recebimento_Titulo_Banco() {
    // The pointer is a QPointer, which becomes null once its object is destroyed; the test
    // therefore avoids a second release when the dialog has already gone.
    if (detalhe_) detalhe_->Free();
}

bool TF_Recebimento_Titulo_Banco::documentoSequencial() const {
    // Only the value 1 turns numbering on: an empty or non-numeric setting converts to 0 and
    // leaves it off.
    return velmo::RetornaConfig(QStringLiteral("gera_doc_sequencial_bancario")).toInt() == 1;
}

// The account check and search take the current open title's local company (the screen's Local
// list is 0 in return mode, and no real account would pass).
QVariant TF_Recebimento_Titulo_Banco::empresaDoTitulo() const {
    auto* t = F_Recebimento_Titulo ? F_Recebimento_Titulo->Q_Titulo_Aberto : nullptr;
    // Without a current open title the company is 0, and the account queries run with that value
    // instead of failing here.
    if (!t || !t->Active() || t->IsEmpty()) return 0;
    return t->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value();
}

QVariant TF_Recebimento_Titulo_Banco::tipoBaixa() const {
    // Text that is no whole number converts to 0, so an empty type field makes the queries look
    // for type 0.
    return F_Recebimento_Titulo ? F_Recebimento_Titulo->Edit3->text().trimmed().toLongLong() : 0;
}

// Must run before FormShow, which may replace the document, the history and the total set here.
void TF_Recebimento_Titulo_Banco::Prepara(const BaixaBanco& baixa) {
    Edit_Data->SetDate(baixa.data);
    Label_Total->SetCaption(rtl::FormatFloat(kMascaraTotal, baixa.total));
    Edit_Documento->setText(baixa.documento);
    Edit_Historico->setText(baixa.historico.isNull() ? QString() : baixa.historico.toString());
    // The result is not tested: a refused code leaves the message and "-" as the description, and
    // the preparation goes on. FormShow can still put the settlement type's history in its place.
    HistoricoExit(true);
    Label_Moeda->SetCaption(baixa.moeda);
    operacao = QStringLiteral("N");
}

void TF_Recebimento_Titulo_Banco::FormShow(QObject*) {
    // 1. Numbered documents: the movement key, reserved now.
    if (documentoSequencial()) {
        // The same number serves as the proposed document and, in grava, as the movement's key: a
        // reserved 4711 gives document "4711" and key 4711. Editing the document afterwards does
        // not change the key.
        seq_movimento_bancario = velmo::RetornaSequencia(QStringLiteral("velmo_fin.sq_movimento_bancario"));
        Edit_Documento->setText(QString::number(seq_movimento_bancario));
    }
    // 2.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit_Conta, Edit_Especie, Edit_Data, b_especie, B_Exclui}) w->setEnabled(true);
    // 3. The settlement type's defaults.
    Sql padroes(QString::fromUtf8(Q_Padroes_Tipo_Baixa_SQL));
    auto& q = padroes.Bind("tipo_baixa", tipoBaixa()).Open();
    // Without a row of defaults the account starts empty, and both account and history may be
    // edited. With a row, each is locked when its own permission is 0.
    const bool temTipo = !q.IsEmpty();
    Edit_Conta->setText(temTipo ? q.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString() : QString());
    const bool alteraConta = !temTipo || q.FieldByName(QStringLiteral("PERMITE_ALTERAR_CONTA")).AsInteger() != 0;
    editavelBanco(Edit_Conta, alteraConta);
    b_conta->setEnabled(alteraConta);
    // A type without a default history leaves the one from Prepara in place, unlike the account,
    // which is always overwritten. HistoricoExit runs after the text is set because it fills the
    // description and the species; it stays silent, since the user has typed nothing yet.
    if (temTipo && !q.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).IsNull()) {
        Edit_Historico->setText(q.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).AsString());
        HistoricoExit(false);
    }
    const bool alteraHistorico = !temTipo || q.FieldByName(QStringLiteral("PERMITE_ALTERAR_HISTORICO")).AsInteger() != 0;
    editavelBanco(Edit_Historico, alteraHistorico);
    Edit_Historico->setEnabled(alteraHistorico);
    b_historico->setEnabled(alteraHistorico);
    // Turns the default account number into its key and bank names. It is silent, so a number that
    // is not accepted for this type and company shows no message on opening; seq_conta is then 0
    // and B_OKClick refuses it.
    if (!Edit_Conta->text().trimmed().isEmpty()) ContaExit(false);
    AtualizaTotal();
}

bool TF_Recebimento_Titulo_Banco::ContaExit(bool mensagens) {
    Sql s(QString::fromUtf8(Q_Conta_Corrente_Baixa_SQL));
    // The number alone is not enough: the settlement type and the title's company take part in the
    // lookup, so the same account can pass for one type and fail for another.
    auto& q = s.Bind("CONTA", Edit_Conta->text().trimmed())
                  .Bind("TIPO", tipoBaixa())
                  .Bind("UTILIZA", velmo::RetornaConfig(QStringLiteral("utiliza_empresa_local")).toInt())
                  .Bind("EMPRESA", empresaDoTitulo())
                  .Open();
    if (q.IsEmpty()) {
        // The key is cleared before the refusal. Otherwise a rejected number would leave the
        // previous account's key behind, and the movement could be written to that account. 0 is
        // the mark for "no account" that B_OKClick tests.
        seq_conta = 0;
        for (Label* l : {Label_NomeConta, Label_Banco, Label_NomeBanco, Label_Agencia, Label_NomeAgencia}) l->SetCaption(QString());
        if (!mensagens) return false;
        // Recusa must not return: the lines below read the fields of a result that is empty in
        // this case.
        Recusa(QStringLiteral("Número de Conta Corrente Inválido !"), MsgDlgType::mtError, Edit_Conta);
    }
    seq_conta = q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).Value().toLongLong();
    Label_NomeConta->SetCaption(q.FieldByName(QStringLiteral("NOME")).AsString());
    Label_Banco->SetCaption(q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString());
    Label_NomeBanco->SetCaption(q.FieldByName(QStringLiteral("NOME_BANCO")).AsString());
    Label_Agencia->SetCaption(q.FieldByName(QStringLiteral("CODIGO_AGENCIA")).AsString());
    Label_NomeAgencia->SetCaption(q.FieldByName(QStringLiteral("NOME_AGENCIA")).AsString());
    return true;
}

bool TF_Recebimento_Titulo_Banco::HistoricoExit(bool mensagens) {
    const QString texto = Edit_Historico->text().trimmed();
    bool inteiro = false;
    // The flag tells a real 0 from a failed conversion: "12" gives 12 and true, while "12a", "1.5"
    // or a number too large for 64 bits gives 0 and false.
    const qint64 codigo = texto.toLongLong(&inteiro);
    // A code that is no whole number names no history: refused here, before any writing.
    if (texto.isEmpty() || !inteiro) {
        Label_Historico->SetCaption(QStringLiteral("-"));
        if (mensagens) {
            MessageDlg(QStringLiteral("Histórico Inexistente !"), MsgDlgType::mtError, mbOK);
            FocaSePuder(Edit_Historico);
        }
        return false;
    }
    Sql s(QString::fromUtf8(Q_Historico_Bancario_SQL));
    auto& q = s.Bind("CODIGO", codigo).Open();
    Label_Historico->SetCaption(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    // A whole number that matches no history still returns true, but it empties the species and,
    // as alteraEspecie is then false, locks that field. B_OKClick stops such a settlement at its
    // test for an empty species, not at the history check.
    Edit_Especie->setText(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).AsString());
    const bool alteraEspecie = !q.IsEmpty() && q.FieldByName(QStringLiteral("PERMITE_ALTERAR_ESPECIE")).AsInteger() != 0;
    editavelBanco(Edit_Especie, alteraEspecie);
    b_especie->setEnabled(alteraEspecie);
    return true;
}

bool TF_Recebimento_Titulo_Banco::DocumentoExit() {
    // With sequential numbering off no query runs and every document is accepted here, an empty
    // one included.
    if (!documentoSequencial()) return true;
    // A document counts as repeated only when account, number and species all match. The query
    // uses seq_conta, so ContaExit must have resolved the account first; B_OKClick keeps that
    // order.
    const QVariant existe = Sql(QString::fromUtf8(Q_Documento_Existente_SQL))
                                .Bind("CONTA", seq_conta)
                                .Bind("DOCUMENTO", Edit_Documento->text().trimmed())
                                .Bind("ESPECIE", Edit_Especie->text().trimmed())
                                .Value();
    if (existe.isNull()) return true;
    // No return follows, so this path too depends on Recusa leaving the function by itself.
    Recusa(QStringLiteral("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !"), MsgDlgType::mtError,
           Edit_Documento);
}

void TF_Recebimento_Titulo_Banco::b_contaClick(QObject*) {
    if (!b_conta->isEnabled()) return;
    auto* pesquisa = velmo::F_PesquisaGlobal.get();
    if (!pesquisa) return;
    pesquisa->Query->SetSql(QString::fromUtf8(Pesquisa_Conta_Corrente_Baixa_SQL));
    // These are the same three values ContaExit binds; keep both sets in step, or the search could
    // offer accounts that the check then refuses.
    pesquisa->Query->ParamByName(QStringLiteral("TIPO")).setValue(tipoBaixa());
    pesquisa->Query->ParamByName(QStringLiteral("UTILIZA")).setValue(velmo::RetornaConfig(QStringLiteral("utiliza_empresa_local")).toInt());
    pesquisa->Query->ParamByName(QStringLiteral("EMPRESA")).setValue(empresaDoTitulo());
    pesquisa->ResultField = 1;
    // The search screen is shared, so each caller sets the result field and the word search anew:
    // the species search below turns off what is turned on here.
    pesquisa->WordSearch = true;
    const QVariant conta = pesquisa->Open();
    if (conta.isNull()) return;
    Edit_Conta->setText(conta.toString());
    // The check is called directly because setting the text does not resolve the account:
    // seq_conta and the bank names would still belong to the previous one.
    ContaExit(true);
}

void TF_Recebimento_Titulo_Banco::b_historicoClick(QObject*) {
    if (!b_historico->isEnabled()) return;
    const QVariant codigo = velmo::PesquisaPalavras1(Pesquisa_Historico_Bancario_SQL, 2);
    if (codigo.isNull()) return;
    Edit_Historico->setText(codigo.toString());
    if (!HistoricoExit(true)) rtl::Abort();
}

void TF_Recebimento_Titulo_Banco::b_especieClick(QObject*) {
    if (!b_especie->isEnabled()) return;
    auto* pesquisa = velmo::F_PesquisaGlobal.get();
    if (!pesquisa) return;
    pesquisa->Query->SetSql(QString::fromUtf8(Pesquisa_Especie_Movimento_SQL));
    pesquisa->ResultField = 1;
    pesquisa->WordSearch = false;
    const QVariant especie = pesquisa->Open();
    // A null result means nothing was chosen, and the species typed before is kept.
    if (!especie.isNull()) Edit_Especie->setText(especie.toString());
}

Decimal TF_Recebimento_Titulo_Banco::AtualizaTotal() {
    Decimal total;
    if (F_Recebimento_Titulo && linhasBanco().Active()) {
        auto& q = linhasBanco();
        // The loop moves the cursor of the query that the grid shows. The bookmark brings the
        // user's row back, and the disabled controls keep the grid from following each step. The
        // bookmark is tested first because the row it marks may no longer exist, for example after
        // a removal.
        const auto marca = q.GetBookmark();
        q.DisableControls();
        // Adds in Decimal, not in floating point, so that cents stay exact: rows of 100.10 and
        // 50.20 give 150.30. The result is both shown and, in grava, written as the movement's
        // value.
        for (q.First(); !q.Eof(); q.Next()) total += q.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsDecimal();
        if (q.BookmarkValid(marca)) q.GotoBookmark(marca);
        q.EnableControls();
    }
    Label_Total->SetCaption(rtl::FormatFloat(kMascaraTotal, total));
    return total;
}

void TF_Recebimento_Titulo_Banco::ModificaClick(QObject*) {
    if (!F_Recebimento_Titulo || !linhasBanco().Active() || linhasBanco().IsEmpty()) return;
    platform::db::Query* q = &linhasBanco();
    detalhe_->AlteraRegistro(q);
    // The detail dialog may have changed a net amount, so the sum is taken again from the rows.
    AtualizaTotal();
}

void TF_Recebimento_Titulo_Banco::ExcluiClick(QObject*) {
    // The button's state is tested here because the menu item Exclui1 calls this handler too and
    // would otherwise get past a disabled button.
    if (!B_Exclui->isEnabled() || !F_Recebimento_Titulo || !linhasBanco().Active() || linhasBanco().IsEmpty()) return;
    platform::db::Query* q = &linhasBanco();
    detalhe_->ExcluiRegistro(q);
    AtualizaTotal();
}

void TF_Recebimento_Titulo_Banco::B_OKClick(QObject*) {
    // 1. The account and the document as on leaving their fields; a history that names none.
    ContaExit(true);
    DocumentoExit();
    if (!HistoricoExit(true)) rtl::Abort();
    // 2. Every field filled, and at least one title to settle (an empty settlement would write a
    // movement of 0 for no company).
    const bool semLinhas = !F_Recebimento_Titulo || !linhasBanco().Active() || linhasBanco().IsEmpty();
    // This also catches what the checks above let through: an unknown history code, which leaves
    // the species empty, and an invalid date.
    if (seq_conta == 0 || Edit_Especie->text().trimmed().isEmpty() || !Edit_Data->Date().isValid() ||
        Edit_Historico->text().trimmed().isEmpty() || semLinhas)
        Recusa(QStringLiteral("Falta Dados !"), MsgDlgType::mtError);
    // An exception from here passes on, so after a failed save the open titles are not reopened
    // and no modal result is set.
    grava();
    // 11.
    F_Recebimento_Titulo->Reativa_Sql();
    SetModalResult(mrOk);
}

// Expects a resolved account and at least one row, both ensured by B_OKClick. The total is
// computed again here, so the value written comes from the rows as they now stand, not from the
// label or from the total given to Prepara.
void TF_Recebimento_Titulo_Banco::grava() {
    auto& rows = linhasBanco();
    auto& movimento = *F_Recebimento_Titulo->Q_Movimento;
    // 3. The total, walking the rows; the company is the last row's.
    const Decimal total = AtualizaTotal();
    // AtualizaTotal puts the cursor back on the user's row, so the move to the last row has to
    // come after it.
    rows.Last();
    const QVariant empresa = rows.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    // 4-10. All or nothing; a caller's open transaction stays the caller's.
    platform::db::NaTransacaoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
        try {
            // 5-7.
            movimento.Insert();
            movimento.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
            // With numbering on, the key reserved by FormShow is used, so that it agrees with the
            // proposed document; otherwise a key is drawn only now, when the movement is really
            // written.
            const qint64 chave = documentoSequencial() ? seq_movimento_bancario
                                                       : velmo::RetornaSequencia(QStringLiteral("velmo_fin.sq_movimento_bancario"));
            movimento.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).SetValue(chave);
            movimento.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(seq_conta);
            movimento.FieldByName(QStringLiteral("DATA")).SetValue(Edit_Data->Date().startOfDay());
            movimento.FieldByName(QStringLiteral("CODIGO_HISTORICO")).SetValue(Edit_Historico->text().trimmed().toLongLong());
            movimento.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).SetAsString(Edit_Especie->text().trimmed());
            movimento.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(Edit_Documento->text().trimmed());
            movimento.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("R"));
            movimento.FieldByName(QStringLiteral("VALOR")).SetAsDecimal(total);
            // The movement goes to the database before the two statements below, which tie the
            // work rows and their receipts to its key.
            movimento.Post();
            movimento.ApplyUpdates();
            movimento.CommitUpdates();
            // 8-9. Empty accounts and amounts of a row stay empty in its receipt.
            Sql(QString::fromUtf8(Atualiza_Work_Movimento_SQL)).Bind("movimento", chave).Bind("data", Edit_Data->Date().startOfDay()).Exec();
            Sql(QString::fromUtf8(Insere_Recebimento_Titulo_SQL)).Exec();
        } catch (...) {
            // Undoing the transaction does not reset the dataset in memory. An insert still being
            // edited is cancelled and pending updates are dropped, so that a new attempt does not
            // start with the failed movement. The rethrow lets the transaction helper see the
            // failure and undo the writes.
            if (movimento.Editing()) movimento.Cancel();
            movimento.CancelUpdates();
            throw;
        }
    });
}

void TF_Recebimento_Titulo_Banco::B_CancelaClick(QObject*) {
    SetModalResult(mrCancel);
    // Drops the changes to the work rows that are still pending in the query, so the next
    // settlement does not inherit them.
    if (F_Recebimento_Titulo) linhasBanco().CancelUpdates();
}

void RegistraRecebimentoTituloBanco() {
    // The dialog is opened by name, and Takes links Prepara to that opening, so the opener hands
    // over a BaixaBanco without needing the form's class.
    ScreenRegistry::Register(ScreenDef{kRecebimentoTituloBanco,
                                       [](Form* dono) { return Form::Create<TF_Recebimento_Titulo_Banco>(dono); },
                                       ModalRule::Modal, {}}
                                 .Takes(&TF_Recebimento_Titulo_Banco::Prepara));
}

}  // namespace receivables

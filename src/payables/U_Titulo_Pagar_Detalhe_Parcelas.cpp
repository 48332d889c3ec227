// The payable detail's actions that reach beyond the record: the instalments, the allocation
// tables of the distribution and the re-reading of the stored title.
#include <QGridLayout>
#include <QHBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_GerarParcelasContasPagar_SQL.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::db::DataSetState;
using platform::db::Sql;

namespace {
// Insert counts as well as Edit, since a title not yet stored also holds input that must be saved
// or cancelled.
bool tituloEmEdicao(const platform::db::DataSet& t) { return t.State() == DataSetState::Insert || t.State() == DataSetState::Edit; }
}  // namespace

// With utiliza_devolucao at 1, a failed VerificaPrazoMinimo stops the save with a silent abort,
// and the method ends right after Gravar. Otherwise Grava saves, the stored row is read again and
// the record goes back into edit, so the caller continues on stored values.
void TF_Titulo_Pagar_Detalhe::GravaTituloAberto() {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    if (lista_->utiliza_devolucao == 1) {
        if (!VerificaPrazoMinimo()) rtl::Abort();
        Gravar(t);
        return;
    }
    Grava();
    releGravado(t);
    t.Edit();
}

void TF_Titulo_Pagar_Detalhe::b_parcelaClick(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    // Must run before VALOR is tested, so that an amount just typed is the one judged.
    confirmaDigitado();
    // 1. A title of no value has nothing to split.
    if (DBEdit_Valor->text().trimmed().isEmpty() || t.FieldByName(QStringLiteral("VALOR")).AsDecimal().isZero())
        Recusa(QStringLiteral("Valor deve ser digitado !"), MsgDlgType::mtError, DBEdit_Valor);
    // 2.
    GeraCustoTituloPagar();
    // 3.
    if (AtivaOuDesativa && t.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull() && tituloEmEdicao(t)) GravaTituloAberto();
    // 4.
    auto& f = static_cast<TF_GerarParcelasContasPagar&>(*F_GerarParcelasContasPagar);
    f.Edit1->setText(QStringLiteral("1"));
    f.Label7->SetCaption(rtl::FormatFloat(QStringLiteral("##,###,##0.00"), t.FieldByName(QStringLiteral("VALOR")).AsDecimal()));
    f.cxDateEdit1->SetDate(t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDate());
    for (QWidget* w : std::initializer_list<QWidget*>{f.Label5, f.Label6, f.Label8, f.DBText1}) w->setVisible(false);
    f.AdrockRadioGroup1->SetItemIndex(2);
    // The call blocks until the dialog closes, so v_new_sequencial is read afterwards. A value
    // other than 0 is the key of the title to show next; 0 keeps the present one. That key is
    // taken before the dataset closes, while the field can still be read.
    f.ShowModal();
    // 5.
    const QVariant chave = f.v_new_sequencial != 0 ? QVariant(f.v_new_sequencial) : t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    // 6.
    if (tituloEmEdicao(t)) t.Cancel();
    t.Close();
    if (const QString principal = lista_->GetSQLPrincipal(); !principal.isEmpty()) t.SetSql(principal);
    // Company 0 leaves the company block off when the filter is rebuilt at opening. With a key in
    // CHAVE the title is found whatever its state, so the three state flags below do not narrow
    // the result.
    t.ParamByName(QStringLiteral("EMPRESA")).setValue(0);
    t.ParamByName(QStringLiteral("CHAVE")).setValue(chave);
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) t.ParamByName(QString::fromLatin1(p)).setValue(QStringLiteral("S"));
    t.Open();
    // An empty result has no row to edit, so the dataset then stays in browse.
    if (!t.IsEmpty()) t.Edit();
    // 7. Every list of the screen follows the title now shown.
    abreListas();
    PageControl1->SetActivePage(TabSheet1);
    // The focus moves only to an enabled field, because a disabled one cannot take it.
    if (DBEdit_VencimentoOriginal->isEnabled()) SetActiveControl(DBEdit_VencimentoOriginal);
    gerou_parcela = 1;
}

void TF_Titulo_Pagar_Detalhe::montaTabelaRateio(QGridLayout& g, int linha) {
    Panel12 = new Panel(TabSheet2, QStringLiteral("Panel12"));
    auto* h = new QHBoxLayout(Panel12);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new Label(Panel12, QStringLiteral("Label43"), QStringLiteral("Tabela")));
    Edit2 = new Edit(Panel12, QStringLiteral("Edit2"));
    Edit2->setMaximumWidth(80);
    h->addWidget(Edit2);
    SpeedButton4 = new SpeedButton(Panel12, QStringLiteral("SpeedButton4"), QStringLiteral("..."));
    SpeedButton4->setFixedWidth(24);
    // Without focus of its own, a click on this button does not take the focus from Edit2 and so
    // does not set off its OnExit.
    SpeedButton4->setFocusPolicy(Qt::NoFocus);
    h->addWidget(SpeedButton4);
    Label44 = new Label(Panel12, QStringLiteral("Label44"), QString());
    Label44->setMinimumWidth(220);
    h->addWidget(Label44);
    SpeedButton5 = new SpeedButton(Panel12, QStringLiteral("SpeedButton5"), QStringLiteral("Incluir"));
    SpeedButton5->setToolTip(QStringLiteral("Inclui a Distribuição Financeira da tabela"));
    h->addWidget(SpeedButton5);
    h->addStretch(1);
    g.addWidget(Panel12, linha, 0, 1, 2);
    LigaPesquisaF3(Edit2, SpeedButton4);
    SpeedButton4->OnClick = [this](QObject* s) { SpeedButton4Click(s); };
    SpeedButton5->OnClick = [this](QObject* s) { SpeedButton5Click(s); };
    Edit2->OnExit = [this](QObject* s) { Edit2Exit(s); };
}

void TF_Titulo_Pagar_Detalhe::SpeedButton4Click(QObject*) {
    SetActiveControl(Edit2);
    const QVariant escolhida = velmo::PesquisaPalavras5(Q_PesquisaTabelaRateio_SQL, {}, 1, 2, 1);
    if (!escolhida.isValid() || escolhida.isNull()) return;
    Edit2->setText(escolhida.toString());
    // Setting the text from code does not leave the field, so the description is refreshed by an
    // explicit call.
    Edit2Exit(Edit2);
}

void TF_Titulo_Pagar_Detalhe::Edit2Exit(QObject*) {
    bool inteiro = false;
    const qint64 tabela = Edit2->Text().trimmed().toLongLong(&inteiro);
    // The caption doubles as the result of the check: SpeedButton5Click reads an empty one as an
    // unknown table. Text such as "12a" or a blank is no integer and clears it without a query.
    Label44->SetCaption(inteiro ? Sql(Q_DescricaoTabelaRateio_SQL, {{QStringLiteral("id_tabela_rateio"), tabela}}).Text() : QString());
}

void TF_Titulo_Pagar_Detalhe::SpeedButton5Click(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    confirmaDigitado();
    // 2.
    const QString texto = Edit2->Text().trimmed();
    // An empty table field or a closed title ends the click without a message, as there is nothing
    // to include.
    if (texto.isEmpty() || !t.Active()) return;
    bool inteiro = false;
    const qint64 tabela = texto.toLongLong(&inteiro);
    // The text may have changed since the last lookup, so the caption is renewed before it is
    // judged and shown in the question below.
    Edit2Exit(Edit2);
    if (!inteiro || Label44->Caption().isEmpty())
        Recusa(QStringLiteral("Tabela de Rateio não cadastrada!"), MsgDlgType::mtError, Edit2);
    // The table changes the distribution: only while the screen lets the clerk add to it.
    if (!b_adiciona->isEnabled())
        Recusa(QStringLiteral("A Distribuição Financeira deste título não pode ser alterada!"), MsgDlgType::mtError);
    if (CustoTravadoPelaNota())
        Recusa(QStringLiteral("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é "
                              "necessário ajustar a Distribuição Financeira da Nota!"),
               MsgDlgType::mtError);
    // 3.
    if (MessageDlg(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ") + Label44->Caption() + QStringLiteral("?"),
                   MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // 1 and 4. The title's save and the table's lines go together: a failure keeps neither and
    // leaves what was typed in the record.
    if (!VerificaPrazoMinimo()) rtl::Abort();
    // Remembered before Post, which takes the record out of edit; every later step that reopens it
    // depends on this value.
    const bool editando = tituloEmEdicao(t);
    try {
        if (editando) t.Post();
        // The title is applied first, so the statement that inserts the lines can find its stored
        // row even when the title is new.
        platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
            t.ApplyUpdates();
            Sql(IncluiCustoTabelaRateio_SQL, {{QStringLiteral("p_id_tabela_rateio"), tabela},
                                              {QStringLiteral("p_sequencial_titulo_pagar"), t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()}})
                .Exec();
        });
        // Pending changes are marked as done only once the transaction has ended well. Done
        // earlier, a rollback would leave the record looking saved when it is not.
        t.CommitUpdates();
        releGravado(t);
        if (editando) t.Edit();
    } catch (const rtl::EAbort&) {
        // A refusal during Post leaves the record in edit, and a stop after it leaves browse,
        // hence the state test. The abort is passed on without a second message.
        if (editando && !tituloEmEdicao(t)) t.Edit();
        throw;
    } catch (const std::exception& e) {
        // The record returns to edit and the distribution is read again before the message,
        // because Recusa aborts and nothing after it would run.
        if (editando && !tituloEmEdicao(t)) t.Edit();
        AbreCustos();
        Recusa(QStringLiteral("Erro ao incluir a Distribuição Financeira. (") + QString::fromUtf8(e.what()) + QStringLiteral(")"),
               MsgDlgType::mtError);
    }
    AbreCustos();
}

}  // namespace payables

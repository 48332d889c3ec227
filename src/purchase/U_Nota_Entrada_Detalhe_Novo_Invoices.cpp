// "Invoices" of the purchase-note screen: the note's amount split over the company's export
// invoices, each line stored as soon as it is posted or deleted. An invoice is on a note once,
// and the lines never add up to more than the note's total.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/VinculosNotaEntrada_SQL.h"

namespace purchase {

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Sql;
using namespace platform::ui;

namespace {

// Shared by the check before a post, by the store that another station got ahead of and by
// recusaVinculoDuplicado, so a repeated invoice is refused in the same words wherever it is found
// out.
const char kInvoiceRepetida[] = "Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !";
const char kSomaInvoices[] = "A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! ";

platform::db::Database& bancoDasInvoices() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

// 23505 is the SQLSTATE of a unique violation. The constraint is told by a piece of the error's
// message, compared with case, so renaming a constraint in the database means changing the text
// passed here. An exception that is no DbError gives false.
bool violacaoUnica(const std::exception& e, const char* restricao) {
    const auto* erro = dynamic_cast<const platform::db::DbError*>(&e);
    return erro && erro->sqlState == QLatin1String("23505") && erro->message().contains(QLatin1String(restricao));
}

}  // namespace

// Meant to run once for a screen: the grid's columns are cleared first, but a second call would
// add another row of buttons and another popup menu.
void TF_Nota_Entrada_Detalhe_Novo::ligaInvoices() {
    velmo::LigaAtualizacao(*Q_NotaEntradaInvoice, Upd_NotaEntradaInvoice, Upd_NotaEntradaInvoice_Insert_SQL,
                           Upd_NotaEntradaInvoice_Modify_SQL, Upd_NotaEntradaInvoice_Delete_SQL);
    Q_NotaEntradaInvoice->SetSql(QString::fromUtf8(Q_NotaEntradaInvoice_SQL));
    Q_Invoice->SetSql(QString::fromUtf8(Q_Invoice_SQL));
    // Refreshes the shown total from the stored lines, so after a change it has to run once the
    // change is in the database. An empty list leaves the total null rather than 0. The amount is
    // passed on as the decimal's text, which avoids a trip through floating point.
    const auto soma = [this](DataSet& d) {
        if (auto* f = d.FindField(QStringLiteral("VALOR"))) f->DisplayFormat = QStringLiteral("###,###,##0.00");
        valor_total_invoice = d.IsEmpty() ? QVariant() : QVariant(somaInvoices().toString());
    };
    Q_NotaEntradaInvoice->AfterOpen = soma;
    Q_NotaEntradaInvoice->AfterInsert = [this](DataSet& d) { Q_NotaEntradaInvoiceAfterInsert(d); };
    Q_NotaEntradaInvoice->BeforePost = [this](DataSet& d) { Q_NotaEntradaInvoiceBeforePost(d); };
    // Each line is stored at once; a line another station stored first is refused like a repeated one.
    const auto grava = [this, soma](DataSet& d) {
        try {
            platform::db::EmTransacao(bancoDasInvoices(), [&d] { d.ApplyUpdates(); });
        } catch (const std::exception& e) {
            // The refused change is dropped first; left pending, it would be sent again with the
            // next line that is posted or deleted.
            d.CancelUpdates();
            // An error other than the repeated invoice goes on to the caller as it came.
            if (!violacaoUnica(e, "nota_entrada_invoice")) throw;
            // Rereading brings in the line the other station stored, so the clerk sees the invoice
            // the message speaks of.
            reabreLista(Q_NotaEntradaInvoice);
            Recusa(QString::fromUtf8(kInvoiceRepetida), MsgDlgType::mtWarning, view_Invoice);
        }
        // The pending marks are cleared after the transaction has gone through, and the total is
        // summed last, since somaInvoices queries the stored lines.
        d.CommitUpdates();
        soma(d);
    };
    Q_NotaEntradaInvoice->AfterPost = grava;
    Q_NotaEntradaInvoice->AfterDelete = grava;

    // The grid: the invoice chosen by the number's button, the amount typed in place.
    view_Invoice->Columns().clear();
    view_Invoice->AddColumns({{.Caption = QStringLiteral("Invoice"), .FieldName = QStringLiteral("NUMERO_INVOICE"), .Width = 110,
                               .OnButtonClick = [this](Grid&, int record) { cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(record); },
                               .ButtonWidth = 24},
                              {.Caption = QStringLiteral("Ordem de Venda"), .FieldName = QStringLiteral("ID_ORDEM_VENDA"), .Width = 100},
                              {.Caption = QString::fromUtf8("Descrição"), .FieldName = QStringLiteral("DESCRICAO"), .Width = 220},
                              {.Caption = QStringLiteral("Empresa"), .FieldName = QStringLiteral("CODIGO_EMPRESA"), .Width = 70},
                              {.Caption = QStringLiteral("Valor"), .FieldName = QStringLiteral("VALOR"), .Width = 110, .Editing = true,
                               .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Decimals = 2}});
    view_Invoice->Summaries = {{.Column = QStringLiteral("VALOR")}};
    view_Invoice->ShowFooter = true;
    auto* h = new QHBoxLayout;
    h->setSpacing(4);
    const auto botao = [&](const char* nome) {
        auto* b = new SpeedButton(TabInvoice, QString::fromLatin1(nome), QStringLiteral("Adiciona registro "));
        b->setMinimumWidth(90);
        h->addWidget(b);
        return b;
    };
    SpeedButton4 = botao("SpeedButton4");
    SpeedButton6 = botao("SpeedButton6");
    SpeedButton6->setText(QStringLiteral("Exclui registro "));
    // The tooltips are copied after SpeedButton6 has received its own caption; botao gives both
    // buttons the one for adding.
    for (auto* b : {SpeedButton4, SpeedButton6}) b->setToolTip(b->text());
    h->addStretch();
    // The tab must already have a vertical box layout, as the cast does not check it. Position 0
    // puts the buttons above what the tab holds.
    static_cast<QVBoxLayout*>(TabInvoice->layout())->insertLayout(0, h);
    PopupMenuInvoice = new PopupMenu(this, QStringLiteral("PopupMenuInvoice"));
    MenuItem12 = PopupMenuInvoice->AddItem(QStringLiteral("MenuItem12"), QStringLiteral("Adiciona"), QKeySequence(Qt::Key_Insert), false);
    MenuItem14 = PopupMenuInvoice->AddItem(QStringLiteral("MenuItem14"), QStringLiteral("Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
                                           false);
    AttachPopupMenu(view_Invoice, PopupMenuInvoice);
    SpeedButton4->OnClick = [this](QObject* s) { SpeedButton4Click(s); };
    SpeedButton6->OnClick = [this](QObject* s) { SpeedButton6Click(s); };
    // The menu shares the buttons' handlers, so the isEnabled test at their start also stops the
    // menu items and their shortcuts while a button is disabled.
    MenuItem12->OnClick = [this](QObject* s) { SpeedButton4Click(s); };
    MenuItem14->OnClick = [this](QObject* s) { SpeedButton6Click(s); };
}

// Without a line it sums what is stored, passing 0 as the key to leave out. With a line, its
// stored amount is left out and the typed one added: with 300 and 200 stored and the second
// changed to 250, the query gives 300 and the result is 550, not 750.
rtl::Decimal TF_Nota_Entrada_Detalhe_Novo::somaInvoices(DataSet* linha) {
    // The other lines are stored (each is stored when posted); the one being posted counts as typed.
    const QVariant chave = linha ? linha->FieldByName(QStringLiteral("ID_NOTA_ENTRADA_INVOICE")).Value() : QVariant(0);
    rtl::Decimal soma = rtl::Decimal::fromVariant(
        Sql(SomaInvoicesNota_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}, {"ID", chave}}).Value());
    if (linha) soma = soma + linha->FieldByName(QStringLiteral("VALOR")).AsDecimal();
    return soma;
}

// Checks the stored lines against the header, for use when the note's total may have changed after
// they were posted. A hidden tab, a closed header or a note without key leaves nothing to compare.
void TF_Nota_Entrada_Detalhe_Novo::verificaSomaInvoices() {
    if (!TabInvoice->TabVisible() || !MainTable || !MainTable->Active() || Campo("SEQUENCIAL_NOTA_ENTRADA").IsNull()) return;
    const rtl::Decimal soma = somaInvoices();
    // Equality passes: for a note of 1000.00, lines of 1000.00 are accepted and 1000.01 is
    // refused. A sum of zero passes whatever the note's total is.
    if (soma > rtl::Decimal() && soma > Campo("VALOR_TOTAL").AsDecimal()) Recusa(QString::fromUtf8(kSomaInvoices), MsgDlgType::mtError);
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton4Click(QObject*) {
    if (!SpeedButton4->isEnabled()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    // The header is stored before Append, because Q_NotaEntradaInvoiceAfterInsert copies its key
    // into the new line.
    Grava();
    if (!MainTable->Editing()) MainTable->Edit();
    if (!Q_NotaEntradaInvoice->Active()) reabreLista(Q_NotaEntradaInvoice);
    FocaSePuder(view_Invoice);
    Q_NotaEntradaInvoice->Append();
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton6Click(QObject*) {
    if (!SpeedButton6->isEnabled() || !Q_NotaEntradaInvoice->Active() || Q_NotaEntradaInvoice->IsEmpty()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    Grava();
    if (!MainTable->Editing()) MainTable->Edit();
    // The header has been stored by now, so answering No keeps the line but does not undo that
    // save.
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    // AfterDelete carries this to the database at once, in its own transaction.
    Q_NotaEntradaInvoice->Delete();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceAfterInsert(DataSet& d) {
    d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
    // The key is needed before the post: the checks there use it to tell this line from the note's
    // others.
    d.FieldByName(QStringLiteral("ID_NOTA_ENTRADA_INVOICE")).SetValue(velmo::RetornaSequencia(QStringLiteral("VELMO_MAT.SQ_NOTA_ENTRADA_INVOICE")));
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoiceBeforePost(DataSet& d) {
    // A line left without anything typed goes; one with an amount needs its invoice.
    if (d.FieldByName(QStringLiteral("ID_INVOICE")).IsNull()) {
        if (d.FieldByName(QStringLiteral("VALOR")).IsNull()) {
            // The empty line is cancelled and Abort ends the post without a message. A typed 0 is
            // not null, so such a line is kept and asked for its invoice.
            d.Cancel();
            rtl::Abort();
        }
        Recusa(QString::fromUtf8("Selecione a invoice da linha!"), MsgDlgType::mtWarning, view_Invoice);
    }
    if (!TabInvoice->TabVisible()) return;
    // The line's own key goes into the query so that a stored line being changed is not taken for
    // a repetition of itself.
    if (Sql(InvoiceJaRelacionada_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()},
                                       {"ID_INVOICE", d.FieldByName(QStringLiteral("ID_INVOICE")).Value()},
                                       {"ID_NOTA_ENTRADA_INVOICE", d.FieldByName(QStringLiteral("ID_NOTA_ENTRADA_INVOICE")).Value()}})
            .Value()
            .toLongLong() > 0) {
        // A repeated invoice discards the line. The sum check below does not cancel, so there the
        // typed line stays for its amount to be corrected.
        d.Cancel();
        Recusa(QString::fromUtf8(kInvoiceRepetida), MsgDlgType::mtWarning);
    }
    const rtl::Decimal soma = somaInvoices(&d);
    if (soma > rtl::Decimal() && soma > Campo("VALOR_TOTAL").AsDecimal()) Recusa(QString::fromUtf8(kSomaInvoices), MsgDlgType::mtError);
}

void TF_Nota_Entrada_Detalhe_Novo::cxGrid1DBTableView1NUMERO_INVOICEPropertiesButtonClick(int) {
    const QVariant escolha =
        velmo::PesquisaPalavras5(PesquisaInvoice_SQL, {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").Value()}}, 2, 3, 1);
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    auto& d = *Q_NotaEntradaInvoice;
    // A line already being inserted or edited keeps its state; a line at rest is opened for change
    // before the fields are set.
    if (d.State() == DataSetState::Browse) d.Edit();
    d.FieldByName(QStringLiteral("ID_INVOICE")).SetValue(escolha);
    Q_Invoice->Close();
    Q_Invoice->ParamByName(QStringLiteral("id_invoice")).setValue(escolha);
    Q_Invoice->Open();
    // The descriptive columns are copied into the line so that the grid shows them before the
    // post. Nothing is stored here: the checks for repetition and sum run when the line is posted.
    for (const char* c : {"NUMERO_INVOICE", "ID_ORDEM_VENDA", "DESCRICAO", "CODIGO_EMPRESA"})
        d.FieldByName(QString::fromLatin1(c)).SetValue(Q_Invoice->FieldByName(QString::fromLatin1(c)).Value());
}

// Turns a unique violation met while storing into the clerk's message, with the focus on the field
// concerned. An error it does not recognise makes it return normally, so the caller still has to
// deal with the exception.
void TF_Nota_Entrada_Detalhe_Novo::recusaVinculoDuplicado(const std::exception& e) {
    if (violacaoUnica(e, "nota_entrada_invoice")) Recusa(QString::fromUtf8(kInvoiceRepetida), MsgDlgType::mtWarning);
    if (violacaoUnica(e, "nota_entrada_conta_corrente_agente"))
        Recusa(QString::fromUtf8("Comissão de Fechamento inválida ou não foi fechada a comissão!"), MsgDlgType::mtWarning, DBContaCorrente);
    if (violacaoUnica(e, "nota_entrada_conta_corrente_entidade"))
        Recusa(fechamentoCompraNaoLocalizado(), MsgDlgType::mtWarning, DBE_ComissaoEntidade);
}

}  // namespace purchase

/*
 * Runs the dialog that links a purchase order to the purchase note. The number typed or picked
 * goes through DBEdit1Exit, which looks the order up for the note's supplier, issue date and
 * company and writes the order's year and number into the link row. Saving then hands those two
 * values to GeraItemEntrada, which stores the row, generates the note's items in a transaction and
 * has atualizaDados copy the order sums into the header. B_NovoClick does the same work for the
 * row just saved and starts another. The note screen is reached through its global pointer and
 * shares its datasets with this dialog.
 */
#include "purchase/U_Nota_Entrada_Detalhe_Ordem_Novo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/OrdemCompraNota_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_OC_Novo.h"

namespace purchase {

using namespace platform::ui;
using platform::db::Sql;

namespace {

// Null when no note screen is assigned; the callers test the result before using it.
TF_Nota_Entrada_Detalhe_Novo* notaDaOrdem() {
    return F_Nota_Entrada_Detalhe_Novo.Assigned() ? &*F_Nota_Entrada_Detalhe_Novo : nullptr;
}

platform::db::Database& bancoDaOrdem() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

// The query is closed before its parameter changes, so that the following Open runs the statement
// with the new value instead of keeping the old rows.
void reabreDaOrdem(platform::db::Query& q, const QString& parametro, const QVariant& valor) {
    q.Close();
    q.ParamByName(parametro).setValue(valor);
    q.Open();
}

// A null date becomes an empty text. In Qt's format the capital MM is the month; lower-case mm
// would be minutes. Day 5 of month 3 starts as "05/03".
QString dataDaOrdem(const QVariant& v) { return v.isNull() ? QString() : v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace

TF_Nota_Entrada_Detalhe_Ordem_Novo::TF_Nota_Entrada_Detalhe_Ordem_Novo(Form* owner) : TF_DetailGrid2(owner) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Ordem_Novo"));
    setWindowTitle(QStringLiteral("Detalhes Ordem Compra"));
    resize(520, 200);
    auto* nota = notaDaOrdem();
    // With a note screen, the dialog edits that screen's own list of linked orders. Otherwise it
    // gets a source without a dataset, so the edit below can still be built.
    ListSource = nota ? nota->DS_Ordem_Compra_Entregue : new DataSource(this, QStringLiteral("DS_Ordem_Compra_Entregue"), nullptr);
    auto* g = new QGridLayout(Panel_Client);
    g->setContentsMargins(8, 8, 8, 8);
    g->addWidget(new Label(Panel_Client, QStringLiteral("Label1"), QStringLiteral("Ordem Compra")), 0, 0);
    auto* ordem = new QHBoxLayout;
    DBEdit1 = new DBEdit(Panel_Client, QStringLiteral("DBEdit1"), ListSource, QStringLiteral("NUMERO_ORDEM"));
    DBEdit1->setFixedWidth(140);
    ordem->addWidget(DBEdit1);
    b_pesquisa = new SpeedButton(Panel_Client, QStringLiteral("b_pesquisa"), QStringLiteral("..."));
    b_pesquisa->setFixedWidth(24);
    ordem->addWidget(b_pesquisa);
    ordem->addStretch();
    g->addLayout(ordem, 0, 1);
    // The last text serves as the label's object name, not as a column: these labels are unbound
    // and are filled by DBEdit1Exit. They therefore have to be cleared by hand whenever the row
    // changes.
    const auto rotulo = [&](int linha, const char* nome, const char* titulo, const char* campo) {
        g->addWidget(new Label(Panel_Client, QString::fromLatin1(nome), QString::fromUtf8(titulo)), linha, 0);
        auto* l = new Label(Panel_Client, QString::fromLatin1(campo), QString());
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(140);
        g->addWidget(l, linha, 1, Qt::AlignLeft);
        return l;
    };
    Edit1 = rotulo(1, "Label2", "Data", "Edit1");
    Edit2 = rotulo(2, "Label3", "Processo Compra", "Edit2");
    Edit4 = rotulo(3, "Label4", "Valor", "Edit4");
    Edit4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setRowStretch(4, 1);
    g->setColumnStretch(1, 1);
    PopupMenu3 = new PopupMenu(this, QStringLiteral("PopupMenu3"));
    Enter1 = PopupMenu3->AddItem(QStringLiteral("Enter1"), QStringLiteral("Enter"), QKeySequence(Qt::Key_Return), false);
    Enter1->setVisible(false);
    AttachPopupMenu(DBEdit1, PopupMenu3);
    FirstTabField = DBEdit1;
    OnShow = [this](QObject* s) { FormShow(s); };
    b_pesquisa->OnClick = [this](QObject* s) { b_pesquisaClick(s); };
    Enter1->OnClick = [this](QObject* s) { Enter1Click(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    // The hidden menu item's key, taken before the form moves on with it.
    auto teclaMenu = DBEdit1->OnKeyDown;
    // The dialog's handler sees the key first and sets it to 0 when it has used it. Only a key
    // still non-zero goes on to the earlier handler; without that test, Enter would be handled
    // twice.
    DBEdit1->OnKeyDown = [this, teclaMenu](QObject* s, int& k, Qt::KeyboardModifiers m) {
        DBEdit1KeyDown(s, k);
        if (k != 0 && teclaMenu) teclaMenu(s, k, m);
    };
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::limpaRotulos() {
    for (Label* l : {Edit1, Edit2, Edit4}) l->clear();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::FormShow(QObject* sender) {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(sender);
    // The labels are not bound to the row, so whatever the last order left in them is wiped each
    // time the form is shown.
    limpaRotulos();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::DBEdit1KeyDown(QObject* sender, int& key) {
    if (key == Qt::Key_F3) {
        key = 0;
        if (b_pesquisa->isEnabled()) b_pesquisaClick(sender);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        key = 0;
        // Clicking the hidden item leads through Enter1Click to DBEdit1Exit, so Enter runs the
        // same lookup as leaving the edit.
        Enter1->Click();
    }
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::b_pesquisaClick(QObject*) {
    SetActiveControl(DBEdit1);
    auto* nota = notaDaOrdem();
    auto* pesquisa = velmo::F_PesquisaGlobal.get();
    if (!nota || !pesquisa || !MainTable) return;
    // The search window is one shared object, also used by the other-tax dialog, so the statement,
    // its parameters, the result column and the search mode are all set again before each Open.
    pesquisa->Query->SetSql(QString::fromUtf8(PesquisaOrdemCompraNota_SQL));
    pesquisa->Query->ParamByName(QStringLiteral("fornecedor")).setValue(nota->fornecedorOrdemCompra());
    pesquisa->Query->ParamByName(QStringLiteral("data_emissao")).setValue(nota->Campo("DATA_EMISSAO").Value());
    pesquisa->Query->ParamByName(QStringLiteral("codigo_empresa")).setValue(nota->Campo("CODIGO_EMPRESA").Value());
    pesquisa->ResultField = 2;
    pesquisa->WordSearch = false;
    pesquisa->resize(750, pesquisa->height());
    const QVariant numero = pesquisa->Open();
    // A null result means no order was picked: the row is left alone and is not even put in edit.
    if (numero.isNull()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("NUMERO_ORDEM")).SetValue(numero.toString());
    // Setting the field from code is not the same as leaving the edit, so the lookup is called
    // directly to fill the labels, the year and the order number.
    DBEdit1Exit(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::DBEdit1Exit(QObject*) {
    auto* nota = notaDaOrdem();
    // The lookup writes into the link row, so it does nothing while the row is only being browsed.
    if (!nota || !MainTable || !MainTable->Active() || !MainTable->Editing()) return;
    auto& q = *MainTable;
    // The lookup reads the number from the field, not from the edit, so typed text has to reach
    // the field first.
    if (!DBEdit1->text().trimmed().isEmpty()) DBEdit1->CommitPendingEdit();
    Sql consulta(OrdemCompraDaNota_SQL, {{"numero_ordem", q.FieldByName(QStringLiteral("NUMERO_ORDEM")).Value()},
                                         {"fornecedor", nota->fornecedorOrdemCompra()},
                                         {"data_emissao", nota->Campo("DATA_EMISSAO").Value()},
                                         {"codigo_empresa", nota->Campo("CODIGO_EMPRESA").Value()}});
    auto& o = consulta.Open();
    if (o.IsEmpty()) {
        MessageDlg(QString::fromUtf8("Ordem de Compra não cadastrada ou já baixada!"), MsgDlgType::mtWarning, mbOK);
        // Clearing the number is what makes B_GravaClick refuse the row afterwards, since it tests
        // this field for null.
        q.FieldByName(QStringLiteral("NUMERO_ORDEM")).Clear();
        return;
    }
    Edit1->setText(dataDaOrdem(o.FieldByName(QStringLiteral("DATA")).Value()));
    Edit2->setText(o.FieldByName(QStringLiteral("PROCESSO_COMPRA")).AsString());
    Edit4->setText(o.FieldByName(QStringLiteral("VALOR")).AsString());
    // NUMERO_ORDEM is what the clerk types; the year and NUMERO_ORDEM_COMPRA come from the order
    // found. Item generation uses these two, so it depends on a successful lookup.
    q.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).SetValue(o.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).Value());
    q.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).SetValue(o.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).Value());
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_GravaClick(QObject*) {
    // Cleared before the lookup below, not after it, so that an order looked up on this click can
    // still fill the labels.
    limpaRotulos();
    if (!MainTable) return;
    // A number typed and not yet left is looked up first, as leaving the edit would.
    if (DBEdit1->Modified()) DBEdit1Exit(DBEdit1);
    // Catches both an empty number and one that the lookup has just cleared. The dialog stays open
    // for another try.
    if (MainTable->FieldByName(QStringLiteral("NUMERO_ORDEM")).IsNull()) {
        MessageDlg(QString::fromUtf8("Ordem de Compra inválida!"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    GeraItemEntrada();
    Close();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::GeraItemEntrada() {
    auto* nota = notaDaOrdem();
    // Generation needs the setting to be exactly 1 and the items tab to be visible; otherwise the
    // method returns before its first step.
    if (!nota || !MainTable || nota->GERAR_ITEM_ENTRADA != 1 || !nota->TabSheetItens->TabVisible()) return;
    // 1. A refused save has shown its refusal and ends here.
    if (MainTable->Editing()) {
        Grava();
        // Grava can leave the row browsing; it is put back in edit for the rest of the dialog's
        // work.
        if (!MainTable->Editing()) MainTable->Edit();
    }
    auto& q = *MainTable;
    // Read after the save, so that the key is that of the stored row. The SQL block works on the
    // database, where an unsaved link would not be found.
    const QVariant chave = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    // 2-3. The block commits by itself; a failure is rolled back and shown, the link stays.
    platform::db::EmTransacao(bancoDaOrdem(), [&] {
        Sql(GeraItemEntradaOrdem_SQL, {{"sequencial_nota", chave},
                                       {"ano", q.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).Value()},
                                       {"ordem", q.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).Value()}})
            .Exec();
    });
    // 4-5.
    reabreDaOrdem(*nota->Q_Item_Entrada, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave);
    // Comes last: the header sums are read from the database and have to include the link saved
    // above.
    atualizaDados();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_NovoClick(QObject* sender) {
    // 1.
    limpaRotulos();
    if (!MainTable) return;
    // 2. The row just saved is the one whose items are generated: its key is read before the
    // new row takes its place.
    Grava();
    auto& q = *MainTable;
    const QVariant chave = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    const QVariant ano = q.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).Value();
    const QVariant ordem = q.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).Value();
    Novo();
    // Runs the show handler by hand, because the form is already open: FormShow clears the labels
    // and sets the first field for the new row.
    if (OnShow) OnShow(sender);
    // 3. Whatever the generation setting and the items tab.
    if (q.Editing() && q.FieldByName(QStringLiteral("NUMERO_ORDEM")).IsNull()) {
        platform::db::EmTransacao(bancoDaOrdem(), [&] {
            Sql(GeraItemEntradaOrdem_SQL, {{"sequencial_nota", chave}, {"ano", ano}, {"ordem", ordem}}).Exec();
        });
    }
    // 4.
    auto* nota = notaDaOrdem();
    // The list is filtered by the note's key, taken from the header when there is a note screen
    // and otherwise from the row saved above. Reopening also brings the saved link into the list.
    reabreDaOrdem(q, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota ? nota->Campo("SEQUENCIAL_NOTA_ENTRADA").Value() : chave);
    atualizaDados();
    // The reopen leaves the list browsing its stored rows, so a fresh row is started for the next
    // order.
    q.Insert();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::atualizaDados() {
    auto* nota = notaDaOrdem();
    if (!nota || !nota->MainTable) return;
    auto& h = *nota->MainTable;
    // 1. One read for all the links.
    Sql consulta(TotaisOrdensCompraNota_SQL, {{"nota", nota->Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}});
    auto& t = consulta.Open();
    // A note with no linked orders may give no row; each sum is then zero instead of a read from
    // an empty result.
    const auto soma = [&t](const char* c) { return t.IsEmpty() ? rtl::Decimal() : t.FieldByName(QString::fromLatin1(c)).AsDecimal(); };
    const rtl::Decimal desconto = soma("DESCONTO"), ipi = soma("IPI"), acrescimo = soma("ACRESCIMO");
    // The header is put in edit before the first assignment and is not saved here; the note screen
    // does that with its other changes.
    if (!h.Editing()) h.Edit();
    // 2.
    nota->Campo("TOTAL_PRODUTOS").SetAsDecimal(soma("PRODUTOS"));
    nota->Campo("VALOR_SERVICO").SetAsDecimal(soma("SERVICOS"));
    nota->Campo("VALOR_IPI").SetAsDecimal(ipi);
    const rtl::Decimal zero;
    // Both flags are read back from the header after the assignment, so they test the amounts as
    // the fields hold them.
    const bool produtos = nota->Campo("TOTAL_PRODUTOS").AsDecimal() > zero;
    const bool servicos = nota->Campo("VALOR_SERVICO").AsDecimal() > zero;
    // 3.
    if ((desconto > zero && produtos) || servicos) {
        // With products 1000, services 0 and discount 50, the discount is written. With services
        // 200 it is written even when it is 0, replacing an earlier one. With products only and no
        // discount, the header keeps what it had.
        nota->Campo("DESCONTOS").SetAsDecimal(desconto);
        // An assignment from code raises no exit event, so the note screen's handler is called to
        // do what follows a typed discount.
        nota->DBEdit8Exit(this);
    }
    // 4.
    if ((acrescimo > zero && produtos) || servicos) {
        // Same rule as the discount, decided on its own: products 1000, no services, discount 50
        // and surcharge 0 change DESCONTOS but leave DESPESAS_ACESSORIAS alone.
        nota->Campo("DESPESAS_ACESSORIAS").SetAsDecimal(acrescimo);
        nota->DBEdit9Exit(this);
    }
}

void RegistraOrdemCompraNotaEntrada() {
    ScreenRegistry::Register({QStringLiteral("TF_Nota_Entrada_Detalhe_Ordem_Novo"),
                              [](Form* dono) -> Form* { return Form::Create<TF_Nota_Entrada_Detalhe_Ordem_Novo>(dono); }});
    RegistraHistoricoOrdemCompra();
}

}  // namespace purchase

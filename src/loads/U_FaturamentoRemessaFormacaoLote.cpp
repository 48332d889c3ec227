/*
 * Records the exported quantity and RE number of a lot note's items against an order of one load.
 * The user settles the order first, then the note, whose items fill an in-memory grid; the
 * confirmation writes the rows in one transaction. Each field's exit handler does the loading and
 * is also called directly after a search or when another field resets it. The order, note id and
 * note number are each kept beside an earlier value, and that comparison decides whether an exit
 * reloads or leaves the grid and its edits alone.
 */
#include "loads/U_FaturamentoRemessaFormacaoLote.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "frame/U_Erro.h"
#include "frame/U_PesquisaGlobal.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Remessa_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace loads {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Field;
using platform::db::Sql;

namespace {

QString sqlLote(const char* sql) { return QString::fromUtf8(sql); }

// Blank, non-numeric or overflowing text gives 0, which the callers treat as nothing entered: " 45
// " gives 45, "45a" gives 0.
long long numeroLote(const QString& texto) {
    bool ok = false;
    const long long n = texto.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// Does not return: Abort throws after the message, so code below a call can rely on the refused
// condition being false. The focus has to move before that.
[[noreturn]] void recusaLote(const QString& texto, QWidget* foco = nullptr) {
    MessageDlg(texto, MsgDlgType::mtError, mbOK);
    if (foco) foco->setFocus();
    rtl::Abort();
}

}  // namespace

TF_FaturamentoRemessaFormacaoLote::TF_FaturamentoRemessaFormacaoLote(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_FaturamentoRemessaFormacaoLote"));
    setWindowTitle(QStringLiteral("Remessa Formação Lote"));
    resize(900, 520);
    B_Confirmar = ToolBar1->AddButton(QStringLiteral("B_Confirmar"), QStringLiteral("&Ok"), QStringLiteral("Confirmar Remessa Formação Lote"));
    B_Cancelar = ToolBar1->AddButton(QStringLiteral("B_Cancelar"), QStringLiteral("&Cancelar"));
    Q_Itens = new platform::db::Query(this, QStringLiteral("Data_Base"));
    Q_Itens->setObjectName(QStringLiteral("Q_Itens"));
    Q_Itens->SetSql(sqlLote(Q_ItensFormacaoLote_SQL));
    // Edits stay in memory until the confirmation writes them.
    Q_Itens->CachedUpdates = true;
    Q_Itens->UpdateObject = &semEscrita_;
    DS_Itens = new DataSource(this, QStringLiteral("DS_Itens"), Q_Itens);

    auto* v = new QVBoxLayout(Panel_Client);
    auto* g = new QGridLayout;
    v->addLayout(g);
    auto rotulo = [this](const char* nome, const char* texto) { return new Label(Panel_Client, QString::fromLatin1(nome), QString::fromUtf8(texto)); };
    auto botao = [this](const char* nome) {
        auto* b = new SpeedButton(Panel_Client, QString::fromLatin1(nome), QStringLiteral("..."));
        b->setFixedWidth(28);
        return b;
    };
    g->addWidget(rotulo("lblRomaneioTit", "Romaneio"), 0, 0);
    g->addWidget(lblRomaneio = rotulo("lblRomaneio", ""), 0, 1);
    g->addWidget(rotulo("lblPedidoTit", "Pedido"), 1, 0);
    g->addWidget(edtPedido = new Edit(Panel_Client, QStringLiteral("edtPedido")), 1, 1);
    g->addWidget(btnPedido = botao("btnPedido"), 1, 2);
    g->addWidget(lblNomeCliente = rotulo("lblNomeCliente", ""), 1, 3);
    g->addWidget(rotulo("lblNFeLoteTit", "NFe Lote"), 2, 0);
    g->addWidget(edtNFeLote = new Edit(Panel_Client, QStringLiteral("edtNFeLote")), 2, 1);
    g->addWidget(btnNFeLote = botao("btnNFeLote"), 2, 2);
    g->addWidget(lblNomeDest = rotulo("lblNomeDest", ""), 2, 3);
    g->addWidget(rotulo("lblNumeroRETit", "Número RE"), 3, 0);
    g->addWidget(edtNumeroRE = new Edit(Panel_Client, QStringLiteral("edtNumeroRE")), 3, 1);
    g->setColumnStretch(3, 1);
    for (Edit* e : {edtPedido, edtNFeLote, edtNumeroRE}) e->setMaximumWidth(160);
    edtNumeroRE->SetMaxLength(30);
    pnlAguarde = rotulo("pnlAguarde", "Por favor aguarde... Localizando os dados da NFe Lote Informada");
    pnlAguarde->setVisible(false);
    v->addWidget(pnlAguarde);
    grdItens = new Grid(Panel_Client, QStringLiteral("grdItens"), DS_Itens);
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    // The two columns marked for editing are the ones Q_ItensBeforePost checks; Qtde Lote is shown
    // beside them as the upper limit of the exported quantity.
    AddColumns(grdItens, {
        {.Caption = "Produto", .FieldName = "CODIGO_PRODUTO", .Width = 70},
        {.Caption = "Descrição", .FieldName = "DESCRICAO_PRODUTO", .Width = 300},
        {.Caption = "Unidade", .FieldName = "UNIDADE_MEDIDA", .Width = 60},
        {.Caption = "Qtde Lote", .FieldName = "SALDO_REMESSA", .Width = 100, .Alignment = direita},
        {.Caption = "Qtde Exportada", .FieldName = "QTDE_EXPORTADA", .Width = 110, .Editing = true, .Alignment = direita, .Decimals = 3},
        {.Caption = "Número RE", .FieldName = "NUMERO_RE", .Width = 140, .Editing = true},
    });
    v->addWidget(grdItens, 1);

    Q_Itens->AfterOpen = [this](DataSet& d) { Q_ItensAfterOpen(d); };
    Q_Itens->BeforePost = [this](DataSet& d) { Q_ItensBeforePost(d); };
    btnPedido->OnClick = [this](QObject* s) { btnPedidoClick(s); };
    btnNFeLote->OnClick = [this](QObject* s) { btnNFeLoteClick(s); };
    edtPedido->OnExit = [this](QObject* s) { edtPedidoExit(s); };
    edtNFeLote->OnEnter = [this](QObject* s) { edtNFeLoteEnter(s); };
    edtNFeLote->OnExit = [this](QObject* s) { edtNFeLoteExit(s); };
    edtNumeroRE->OnExit = [this](QObject* s) { edtNumeroREExit(s); };
    B_Confirmar->OnClick = [this](QObject* s) { B_ConfirmarClick(s); };
    B_Cancelar->OnClick = [this](QObject*) { Close(); };
    LigaPesquisaF3(edtPedido, btnPedido);
    LigaPesquisaF3(edtNFeLote, btnNFeLote);
}

// Only stores the load; FormShow does the reading, so this has to run before the screen is shown.
void TF_FaturamentoRemessaFormacaoLote::Abre(const velmo::telas::RemessaFormacaoLoteRomaneio& pedido) {
    FSequencialRomaneio = pedido.romaneio;
}

void TF_FaturamentoRemessaFormacaoLote::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    lblRomaneio->setText(QString::number((long long)FSequencialRomaneio));
    // Zeroing the current and earlier values together makes the first order entered count as a
    // change, even if it is the same one as in a previous showing.
    FSequencialPedido = FSequencialPedidoOLD = FIDNotaFiscal = FIDNotaFiscalOld = FNumeroNFe = FNumeroNFeOld = 0;
    for (Edit* e : {edtPedido, edtNFeLote, edtNumeroRE}) e->clear();
    lblNomeCliente->clear();
    lblNomeDest->clear();
    edtNumeroRE->setEnabled(false);
    Sql pedidos(sqlLote(Q_BuscaPedidoExportacaoLote_SQL).arg((long long)FSequencialRomaneio));
    auto& q = pedidos.Open();
    // A load with a single order gets it filled in. With none or several the field stays empty for
    // the user. Setting the text does not run the exit handler, hence the direct call.
    if (q.RecordCount() == 1) {
        edtPedido->setText(q.Fields(0).AsString());
        edtPedidoExit(edtPedido);
    }
}

void TF_FaturamentoRemessaFormacaoLote::btnPedidoClick(QObject*) {
    SetActiveControl(edtPedido);
    auto* p = velmo::F_PesquisaGlobal5.get();
    if (!p) return;
    const QVariant pedido = p->Open(sqlLote(Q_BuscaPedidoExportacaoLote_SQL).arg((long long)FSequencialRomaneio), 1, 2, 1, velmo::pgWordSearch);
    if (pedido.isNull() || pedido.toString().isEmpty()) return;
    edtPedido->setText(pedido.toString());
    edtPedidoExit(edtPedido);
}

// Checks that the order belongs to the load, shows its name text, and drops the note when the
// order is missing, unknown or different from the last accepted one.
void TF_FaturamentoRemessaFormacaoLote::edtPedidoExit(QObject*) {
    FSequencialPedido = numeroLote(edtPedido->text());
    // Drops the note through its own exit handler. With note 4512 loaded, the "0" differs from the
    // earlier 4512, so the id is zeroed too and the handler clears the name and closes the items.
    // With no note loaded, 0 equals 0 and it returns at once.
    auto semNota = [this] {
        edtNFeLote->setText(QStringLiteral("0"));
        edtNFeLoteExit(edtNFeLote);
    };
    if (FSequencialPedido <= 0) {
        lblNomeCliente->clear();
        semNota();
        return;
    }
    Sql s(sqlLote(Q_NomePedidoExportacaoLote_SQL));
    auto& q = s.Bind("SEQUENCIAL_ROMANEIO", FSequencialRomaneio).Bind("SEQUENCIAL_PEDIDO", FSequencialPedido).Open();
    if (q.IsEmpty()) {
        lblNomeCliente->clear();
        MessageDlg(QStringLiteral("Atenção! Pedido não localizado. Por favor verifique! "), MsgDlgType::mtError, mbOK);
        // Forgetting the last accepted order makes the next valid one count as changed, even if it
        // is the same order typed again.
        FSequencialPedidoOLD = 0;
        semNota();
        rtl::Abort();
    }
    lblNomeCliente->setText(q.Fields(0).AsString());
    // Leaving the field with the same order keeps the note and the quantities already typed: 310
    // after 310 changes nothing, 311 after 310 drops the note.
    if (FSequencialPedido != FSequencialPedidoOLD) semNota();
    FSequencialPedidoOLD = FSequencialPedido;
}

void TF_FaturamentoRemessaFormacaoLote::btnNFeLoteClick(QObject*) {
    // The order number is put into the search text below, so the search cannot run without one.
    if (FSequencialPedido <= 0) recusaLote(QStringLiteral("Atenção! É necessário informa o Pedido. Por favor verifique! "), edtPedido);
    auto* p = velmo::F_PesquisaGlobal5.get();
    if (!p) return;
    const QVariant id = p->Open(sqlLote(Q_BuscaNFeLote_SQL).arg(FSequencialPedido), 1, 5, 1, velmo::pgWordSearch);
    if (id.isNull() || id.toString().isEmpty()) return;
    // The note chosen goes by its id; the number typed before gives way to it.
    FIDNotaFiscalOld = 0;
    FNumeroNFeOld = 0;
    FIDNotaFiscal = id.toLongLong();
    // The empty text reads as number 0, equal to the earlier number just zeroed, so the exit
    // handler keeps the id. The id, say 88, differs from its earlier 0, and that starts the load.
    edtNFeLote->clear();
    edtNFeLoteExit(edtNFeLote);
}

// Takes the number as it stands on entering the field, so the exit can tell whether the user
// changed it.
void TF_FaturamentoRemessaFormacaoLote::edtNFeLoteEnter(QObject*) { FNumeroNFeOld = numeroLote(edtNFeLote->text()); }

// Loads the items of the note, known either by the id from the search or by the typed number. On
// success both pairs of values are made equal again; on failure they are all zeroed.
void TF_FaturamentoRemessaFormacaoLote::edtNFeLoteExit(QObject*) {
    FNumeroNFe = numeroLote(edtNFeLote->text());
    // Nothing changed since the last load, so the items are not reopened; reopening would lose the
    // quantities typed in the grid.
    if (FIDNotaFiscal == FIDNotaFiscalOld && FNumeroNFe == FNumeroNFeOld) return;
    // A number typed over the loaded note names another note: the loaded id no longer holds.
    if (FNumeroNFe != FNumeroNFeOld) FIDNotaFiscal = 0;
    if (FIDNotaFiscal <= 0 && FNumeroNFe <= 0) {
        edtNFeLote->clear();
        lblNomeDest->clear();
        Q_Itens->Close();
        edtNumeroRE->setEnabled(false);
        FIDNotaFiscalOld = FNumeroNFeOld = 0;
        return;
    }
    pnlAguarde->setVisible(true);
    try {
        Q_Itens->Close();
        // Only one of id and document number carries a value and the other goes as null; the id
        // wins when there is one. Typing 4600 over the loaded 4512 has zeroed the id, so the query
        // gets a null id and document number 4600.
        Q_Itens->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).setValue(FIDNotaFiscal > 0 ? QVariant(FIDNotaFiscal) : QVariant());
        Q_Itens->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(FSequencialPedido);
        Q_Itens->ParamByName(QStringLiteral("NUMERO_RE")).setValue(edtNumeroRE->text().trimmed());
        Q_Itens->ParamByName(QStringLiteral("NUMERO_DOCUMENTO")).setValue(FIDNotaFiscal > 0 ? QVariant() : QVariant(FNumeroNFe));
        Q_Itens->Open();
    } catch (...) {
        // The waiting text must go away on failure too, before the error travels on.
        pnlAguarde->setVisible(false);
        throw;
    }
    pnlAguarde->setVisible(false);
    if (Q_Itens->IsEmpty()) {
        lblNomeDest->clear();
        // Zeroed before the refusal, because recusaLote throws and nothing after it runs.
        FIDNotaFiscal = FIDNotaFiscalOld = FNumeroNFe = FNumeroNFeOld = 0;
        recusaLote(QStringLiteral("Atenção! NFe Lote não localizada ou não possuem Qtde a Serem Exportada. Por favor verifique! "));
    }
    lblNomeDest->setText(Q_Itens->FieldByName(QStringLiteral("NOME_DEST")).AsString());
    // Takes id and number from the row found, whichever of them was used to search. Current and
    // earlier values end up equal, so the next exit without a change returns early.
    FIDNotaFiscal = FIDNotaFiscalOld = Q_Itens->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
    FNumeroNFe = FNumeroNFeOld = Q_Itens->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsInteger();
    edtNFeLote->setText(QString::number(FNumeroNFe));
}

// Copies the RE number to the items that have none and keeps those already filled: after "A1" has
// gone to the blank rows, a later "B2" does not replace it.
void TF_FaturamentoRemessaFormacaoLote::edtNumeroREExit(QObject*) {
    const QString re = edtNumeroRE->text().trimmed();
    if (re.isEmpty() || !Q_Itens->Active()) return;
    DataSet& d = *Q_Itens;
    for (d.First(); !d.Eof(); d.Next()) {
        if (!d.FieldByName(QStringLiteral("NUMERO_RE")).AsString().trimmed().isEmpty()) continue;
        d.Edit();
        d.FieldByName(QStringLiteral("NUMERO_RE")).SetValue(re);
        // Post runs Q_ItensBeforePost, which refuses a blank RE number, so the field has to be set
        // before it.
        d.Post();
    }
    d.First();
}

void TF_FaturamentoRemessaFormacaoLote::Q_ItensAfterOpen(DataSet& d) { edtNumeroRE->setEnabled(!d.IsEmpty()); }

// Guards each row as it is posted. Cancel discards the row's pending edits and Abort stops the
// post, so a refused row goes back to its previous values.
void TF_FaturamentoRemessaFormacaoLote::Q_ItensBeforePost(DataSet& d) {
    const Field& exportada = d.FieldByName(QStringLiteral("QTDE_EXPORTADA"));
    // Equality is allowed: with a balance of 120.5, exporting 120.5 passes and 120.501 is refused.
    if (exportada.AsDecimal() > d.FieldByName(QStringLiteral("SALDO_REMESSA")).AsDecimal()) {
        MessageDlg(QStringLiteral("Atenção! A Qtde Exportada deve ser menor ou igual a Qtde Lote. Por favor verifique! "), MsgDlgType::mtError, mbOK);
        d.Cancel();
        rtl::Abort();
    }
    if (d.FieldByName(QStringLiteral("NUMERO_RE")).AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Atenção! É obrigatório informar o Número RE. Por favor verifique! "), MsgDlgType::mtError, mbOK);
        d.Cancel();
        rtl::Abort();
    }
}

// Each refusal throws, so the writing starts only with an order, a note, an RE number and at least
// one item present.
void TF_FaturamentoRemessaFormacaoLote::B_ConfirmarClick(QObject*) {
    if (FSequencialPedido <= 0) recusaLote(QStringLiteral("É obrigatório informar o Pedido."), edtPedido);
    if (FIDNotaFiscal <= 0 && FNumeroNFe <= 0) recusaLote(QStringLiteral("É obrigatório informar a NFe Lote."), edtNFeLote);
    if (edtNumeroRE->text().trimmed().isEmpty()) recusaLote(QStringLiteral("É obrigatório informar o Número RE."), edtNumeroRE);
    if (!Q_Itens->Active() || Q_Itens->IsEmpty()) recusaLote(QStringLiteral("Não existem itens para serem incluídos."), grdItens);
    DataSet& d = *Q_Itens;
    // A row still being edited is posted first, so that the last quantity typed is written as
    // well. If Q_ItensBeforePost refuses it, the abort leaves here before a transaction is
    // started.
    if (d.Editing()) d.Post();
    d.First();
    auto& banco = platform::db::Database::byName(QStringLiteral("Data_Base"));
    // Starts a transaction only when the connection has none open, since the writes then run
    // inside the open one.
    const bool propria = !banco.inTransaction();
    if (propria) banco.startTransaction();
    try {
        // The rows stand or fall together: if the third insert fails, the rollback also undoes the
        // first two.
        for (d.First(); !d.Eof(); d.Next()) {
            auto f = [&d](const char* n) { return d.FieldByName(QString::fromLatin1(n)).Value(); };
            Sql(sqlLote(Q_GravaItemPedidoExportacao_SQL))
                .Bind("SEQUENCIAL_ITEM_PEDIDO", f("SEQUENCIAL_ITEM_PEDIDO"))
                .Bind("CODIGO_MATERIAL", f("CODIGO_MATERIAL"))
                .Bind("QTDE_EXPORTADA", d.FieldByName(QStringLiteral("QTDE_EXPORTADA")).AsString())
                .Bind("NUMERO_RE", f("NUMERO_RE"))
                .Bind("SEQUENCIAL_NOTA_SAIDA", f("SEQUENCIAL_NOTA_SAIDA"))
                .Exec();
        }
        if (banco.inTransaction()) banco.commit();
    } catch (const rtl::EAbort&) {
        if (banco.inTransaction()) banco.rollback();
        throw;
    } catch (const std::exception& e) {
        if (banco.inTransaction()) banco.rollback();
        MessageDlg(QStringLiteral("Falha ao inserir a Remessa Formação Lote. Erro: ") + velmo::TraduzMensagem(QString::fromUtf8(e.what())),
                   MsgDlgType::mtError, mbOK);
        // Returns without a modal result, so the screen stays open with its rows in memory and the
        // user can confirm again.
        return;
    }
    // Reached only after the commit, so mrOk tells the opener that the rows were written.
    SetModalResult(mrOk);
}

// Makes the screen available under its key, as a modal one. An opener passes a
// RemessaFormacaoLoteRomaneio, which is handed to Abre. Takes has to come before Register, because
// the definition is moved away there.
void RegistraRemessaFormacaoLote() {
    ScreenDef def{velmo::telas::kFaturamentoRemessaFormacaoLote,
                  [](Form* dono) { return Form::Create<TF_FaturamentoRemessaFormacaoLote>(dono); }, ModalRule::Modal, {}};
    def.Takes<velmo::telas::RemessaFormacaoLoteRomaneio, TF_FaturamentoRemessaFormacaoLote>(&TF_FaturamentoRemessaFormacaoLote::Abre);
    ScreenRegistry::Register(std::move(def));
}

}  // namespace loads

/*
 * Lets the user reserve stocked pallets or boxes for one order item and shows how many units are
 * still uncovered. ReservaItem builds the group on the item screen, and its buttons save the item
 * if it is being edited, then open a SelecaoReserva dialog that is searched before it is shown.
 * The dialog reads the current item back through ReservaItem, inserts the ticked rows in one
 * transaction and then has ReservaItem reload its grids and totals. Both sides depend on the
 * current record of the item screen's MainTable, and the open quantity is as fresh as the last
 * AtualizaDadosReserva.
 */
#include "orders/digitacao/U_DigitacaoPedidoDetalheReserva.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "orders/digitacao/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheReserva_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Decimal.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace orders {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;
using rtl::Decimal;

// Set by the two "Inclui" handlers of ReservaItem to the dialog they have just created.
GlobalForm<TF_DigitacaoPedidoDetalheReservaPallet> F_DigitacaoPedidoDetalheReservaPallet;
GlobalForm<TF_DigitacaoPedidoDetalheReservaCaixa> F_DigitacaoPedidoDetalheReservaCaixa;

namespace reserva {

// The query gets dono as its QObject parent, so its lifetime follows the form or group that asked
// for it. It is returned closed; callers set its parameters before opening it.
Query* consulta(QObject* dono, const char* nome, const char* sql) {
    auto* q = new Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetSql(QString::fromUtf8(sql));
    return q;
}

// Pads to at least two digits without cutting longer numbers: 5 gives "05" and 120 gives "120".
QString duasCasas(long long n) { return rtl::FormatFloat(QStringLiteral("00"), Decimal(n)); }

}  // namespace reserva

// ---------------------------------------------------------------------------------------------
// The selection dialogs

SelecaoReserva::SelecaoReserva(Form* owner, ReservaItem& reservas, Tipo t) : TF_DetailGrid5(owner), tipo(t), reservas_(reservas) {
    const bool pallet = tipo == Tipo::Pallet;
    setObjectName(pallet ? QStringLiteral("F_DigitacaoPedidoDetalheReservaPallet") : QStringLiteral("F_DigitacaoPedidoDetalheReservaCaixa"));
    const QString titulo = pallet ? QStringLiteral("Detalhe - Seleção de Pallet") : QStringLiteral("Detalhe - Seleção de Caixas");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(760, 480);
    // The selection works on existing stock, so the inherited "new" button has no use here. The
    // inherited save button becomes "&Reservar", whose action is the B_GravaClick override.
    B_Novo->setVisible(false);
    B_Grava->setText(QStringLiteral("&Reservar"));

    Q_Selecao = reserva::consulta(this, "Q_Selecao", pallet ? Q_SelecaoPallet_SQL : Q_SelecaoCaixa_SQL);
    // The ticks stay on this screen: the update object writes nothing.
    Q_Selecao->CachedUpdates = true;
    Q_Selecao->UpdateObject = &UPD_Selecao;
    // Kept as the untouched base text. B_PesquisaClick appends its WHERE and ORDER BY to a copy of
    // it, so it has to be taken before the first search.
    SQL_Original = Q_Selecao->SqlText();
    DS_Selecao = new DataSource(this, QStringLiteral("DS_Selecao"), Q_Selecao);

    auto* raiz = new QVBoxLayout(Panel_Client);
    auto* busca = new QHBoxLayout;
    busca->addWidget(Word_Search = new Edit(Panel_Client, QStringLiteral("Word_Search")), 1);
    busca->addWidget(B_Pesquisa = new Button(Panel_Client, QStringLiteral("B_Pesquisa"),
                                             pallet ? QStringLiteral("&Pesquisar Pallet") : QStringLiteral("&Pesquisar Caixa")));
    busca->addWidget(b_SelecionarTodos = new Button(Panel_Client, QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos")));
    busca->addWidget(b_DesmarcarTodos = new Button(Panel_Client, QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos")));
    raiz->addLayout(busca);
    grd_Selecao = new Grid(Panel_Client, QStringLiteral("grd_Selecao"), DS_Selecao);
    const GridColumn tick{.Caption = QStringLiteral("..."), .FieldName = QStringLiteral("SELECIONADO"), .Width = 28, .CheckBox = true};
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    // Both column sets must include the field that chave() names, because MarcaTodos reads the row
    // keys through the grid. For boxes that field is ID_LOTE_ENTRADA, which the user has no need
    // to see, so its column is there but hidden.
    if (pallet)
        AddColumns(grd_Selecao, {
            tick,
            {.Caption = QStringLiteral("Pallet"), .FieldName = QStringLiteral("ID_PALLET"), .Width = 80},
            {.Caption = QStringLiteral("Câmara"), .FieldName = QStringLiteral("CAMARA_DESCRICAO"), .Width = 140},
            {.Caption = QStringLiteral("Endereço"), .FieldName = QStringLiteral("ENDERECO_DESCRICAO"), .Width = 140},
            {.Caption = QStringLiteral("Menor Data Produção"), .FieldName = QStringLiteral("DATA_PRODUCAO"), .Width = 130},
            {.Caption = QStringLiteral("Menor Data Validade"), .FieldName = QStringLiteral("DATA_VALIDADE"), .Width = 130},
            {.Caption = QStringLiteral("Disponível"), .FieldName = QStringLiteral("QUANTIDADE"), .Width = 80, .Alignment = direita},
        });
    else
        AddColumns(grd_Selecao, {
            tick,
            {.Caption = QStringLiteral("Caixa"), .FieldName = QStringLiteral("NUMERO_CAIXA"), .Width = 100},
            {.Caption = QStringLiteral("Pallet"), .FieldName = QStringLiteral("ID_PALLET"), .Width = 80},
            {.Caption = QStringLiteral("Câmara"), .FieldName = QStringLiteral("CAMARA_DESCRICAO"), .Width = 140},
            {.Caption = QStringLiteral("Endereço"), .FieldName = QStringLiteral("ENDERECO_DESCRICAO"), .Width = 140},
            {.Caption = QStringLiteral("Data Produção"), .FieldName = QStringLiteral("DATA_PRODUCAO"), .Width = 120},
            {.Caption = QStringLiteral(" Data Validade"), .FieldName = QStringLiteral("DATA_VALIDADE"), .Width = 120},
            {.FieldName = QStringLiteral("ID_LOTE_ENTRADA"), .Visible = false},
        });
    raiz->addWidget(grd_Selecao, 1);
    FirstTabField = Word_Search;

    B_Pesquisa->OnClick = [this](QObject* s) { B_PesquisaClick(s); };
    b_SelecionarTodos->OnClick = [this](QObject*) { MarcaTodos(1); };
    b_DesmarcarTodos->OnClick = [this](QObject*) { MarcaTodos(0); };
    // Enter (character 13) starts the search. Setting the key to 0 consumes it, so the edit does
    // not process it as well.
    Word_Search->OnKeyPress = [this](QObject* s, QChar& k) {
        if (k != QChar(13)) return;
        k = QChar(0);
        B_PesquisaClick(s);
    };
}

// Names the field that identifies a row: it finds rows in MarcaTodos, breaks ties in the search
// order and supplies the id bound by the inserts. A box is identified by ID_LOTE_ENTRADA, while
// the NUMERO_CAIXA shown to the user serves for searching and messages.
QString SelecaoReserva::chave() const { return tipo == Tipo::Pallet ? QStringLiteral("ID_PALLET") : QStringLiteral("ID_LOTE_ENTRADA"); }

// Enter moves nowhere here; the search edit handles its own.
void SelecaoReserva::FormKeyPress(QObject*, QChar&) {}

void SelecaoReserva::B_PesquisaClick(QObject*) {
    // Starting from SQL_Original each time keeps the clauses of an earlier search from piling up.
    // The base statement must therefore end where a WHERE or an ORDER BY can follow directly.
    QString texto = SQL_Original;
    const QString busca = Word_Search->text().trimmed();
    if (!busca.isEmpty())
        texto += tipo == Tipo::Pallet ? QStringLiteral("WHERE CAST(TMP.ID_PALLET AS varchar) LIKE :pesquisa ")
                                      : QStringLiteral("WHERE T.NUMERO_CAIXA LIKE :pesquisa ");
    // The walk of "&Reservar" takes the rows in the order they are shown.
    texto += QStringLiteral("ORDER BY DATA_PRODUCAO, ENDERECO_DESCRICAO, ") + chave();
    Q_Selecao->Close();
    Q_Selecao->SetSql(texto);
    // The pesquisa parameter exists just when the WHERE was appended, hence the same test as
    // above. The text matches anywhere in the number: "12" is bound as "%12%" and finds 3124.
    if (!busca.isEmpty()) Q_Selecao->ParamByName(QStringLiteral("pesquisa")).setValue(QStringLiteral("%") + busca + QStringLiteral("%"));
    // Set again on each search because the statement has just been replaced. The product comes
    // from the item screen's current record, so the list follows the item for which the dialog was
    // opened.
    Q_Selecao->ParamByName(QStringLiteral("sequencial_produto")).setValue(reservas_.item("SEQUENCIAL_PRODUTO").Value());
    Q_Selecao->Open();
}

void SelecaoReserva::MarcaTodos(int valor) {
    std::vector<QVariant> chaves;
    // The keys of the rows in the grid's view are gathered first, because the Locate and Post
    // calls below move and change the dataset that feeds this view.
    grd_Selecao->ForEachViewRow([this, &chaves](int r) { chaves.push_back(grd_Selecao->Value(r, chave())); });
    // Holds back the bound controls until the method returns, so the grid does not follow each
    // Locate and Post.
    platform::db::ControlsOff quieto(*Q_Selecao);
    for (const QVariant& k : chaves) {
        // A key that can no longer be found is skipped; editing regardless would change whichever
        // row the cursor happened to be on.
        if (!Q_Selecao->Locate(chave(), k)) continue;
        Q_Selecao->Edit();
        Q_Selecao->FieldByName(QStringLiteral("SELECIONADO")).SetValue(valor);
        Q_Selecao->Post();
    }
}

void SelecaoReserva::B_GravaClick(QObject*) {
    const bool pallet = tipo == Tipo::Pallet;
    if (MessageDlg(pallet ? QStringLiteral("Deseja incluir os Pallet's selecionados na reserva?")
                          : QStringLiteral("Deseja incluir as Caixas selecionados na reserva?"),
                   MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // The item screen shows the outcome, and the dialog closes, whatever the walk met.
    rtl::ScopeExit fim{[this] {
        // Armed after the confirmation, so answering "No" leaves the dialog open with its ticks.
        // From here on it runs on normal return and when an exception leaves the method, and the
        // leftovers message at the end is shown before it.
        reservas_.AtualizaDadosReserva();
        Close();
    }};
    // A tick just changed in the grid may still be in an unposted edit. It is posted before the
    // walk so that the row counts as the user sees it.
    if (Q_Selecao->State() == platform::db::DataSetState::Edit) Q_Selecao->Post();
    const QVariant item = reservas_.item("SEQUENCIAL_ITEM_PEDIDO").Value();
    // Taken once from the totals loaded last, then counted down locally. If it is already zero or
    // negative, nothing is inserted and all ticked rows end up in deixados.
    long long restante = reservas_.Faltam();
    long long deixados = 0;
    // Declared outside the transaction so that the catch block can still name the pallet whose
    // insert failed.
    QVariant atual;
    try {
        platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
            for (Q_Selecao->First(); !Q_Selecao->Eof(); Q_Selecao->Next()) {
                if (Q_Selecao->FieldByName(QStringLiteral("SELECIONADO")).AsInteger() != 1) continue;
                // Ticked rows reached once the item is covered are counted instead of reserved, so
                // the rows shown first win.
                if (restante < 1) {
                    ++deixados;
                    continue;
                }
                atual = Q_Selecao->FieldByName(chave()).Value();
                if (pallet) {
                    const Decimal disponivel = Q_Selecao->FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal();
                    // The last pallet may be reserved in part. With 10 units lacking and two
                    // ticked pallets of 6, the first takes 6 and the second takes the remaining 4.
                    const Decimal reservar = disponivel > Decimal(restante) ? Decimal(restante) : disponivel;
                    Sql(QString::fromUtf8(Ins_ReservaPallet_SQL))
                        .Bind("sequencial_item_pedido", item)
                        .Bind("id_pallet", atual)
                        .Bind("quantidade_reservada", reservar.toString())
                        .Exec();
                    // Subtracts the pallet's whole available quantity, not the part reserved. In
                    // the example above restante goes 10, 4, -2; a value below 1 just means the
                    // item is covered, so a third ticked pallet is left out.
                    restante -= disponivel.toInt64();
                } else {
                    Sql(QString::fromUtf8(Ins_ReservaCaixa_SQL)).Bind("sequencial_item_pedido", item).Bind("id_lote_entrada", atual).Exec();
                    // A box counts as one unit of the item, so 3 lacking units accept at most 3
                    // ticked boxes.
                    --restante;
                }
            }
        });
    } catch (const platform::db::DbError& e) {
        // 23505 is the SQLSTATE for a unique violation: another active reservation already holds
        // this pallet or box. Other database errors are passed on unchanged.
        if (e.sqlState != QLatin1String("23505")) throw;
        // The walk stopped at the failing row, so the dataset cursor still stands on it and yields
        // the box number. The key in atual would mean little to the user for a box.
        const QString qual = pallet ? QStringLiteral("O Pallet ") + atual.toString() : QStringLiteral("A Caixa ") +
                                                                                           Q_Selecao->FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
        MessageDlg(qual + QStringLiteral(" já foi reservado(a) por outro usuário. Nenhuma reserva foi incluída; pesquise novamente e refaça a "
                                         "seleção."),
                   MsgDlgType::mtWarning, mbOK);
        // Ends the handler without a second message, so the leftovers notice below is not shown
        // for a reservation that was not made. The scope exit above still refreshes the item
        // screen and closes the dialog.
        rtl::Abort();
    }
    if (deixados > 0)
        MessageDlg(QStringLiteral("A quantidade do item já está toda reservada: ") + QString::number(deixados) +
                       (pallet ? QStringLiteral(" pallet(s) selecionado(s) não foram reservados.") : QStringLiteral(" caixa(s) selecionada(s) não foram reservadas.")),
                   MsgDlgType::mtInformation, mbOK);
}

TF_DigitacaoPedidoDetalheReservaPallet::TF_DigitacaoPedidoDetalheReservaPallet(Form* owner, ReservaItem& reservas)
    : SelecaoReserva(owner, reservas, Tipo::Pallet) {}

TF_DigitacaoPedidoDetalheReservaCaixa::TF_DigitacaoPedidoDetalheReservaCaixa(Form* owner, ReservaItem& reservas)
    : SelecaoReserva(owner, reservas, Tipo::Caixa) {}

// ---------------------------------------------------------------------------------------------
// The group

ReservaItem::ReservaItem(TF_DigitacaoPedidoDetalheProduto& tela) : QObject(&tela), tela_(tela) {
    // No query is opened during construction. The labels keep their initial texts and Faltam
    // counts nothing as reserved until AtualizaDadosReserva runs.
    setObjectName(QStringLiteral("Reservas"));
    Q_ReservaPallet = reserva::consulta(this, "Q_ReservaPallet", Q_ReservaPallet_SQL);
    Q_ReservaCaixa = reserva::consulta(this, "Q_ReservaCaixa", Q_ReservaCaixa_SQL);
    Q_Reserva = reserva::consulta(this, "Q_Reserva", Q_Reserva_SQL);
    DS_ReservaPallet = new DataSource(this, QStringLiteral("DS_ReservaPallet"), Q_ReservaPallet);
    DS_ReservaCaixa = new DataSource(this, QStringLiteral("DS_ReservaCaixa"), Q_ReservaCaixa);

    gbReservas = new GroupBox(tela.TabSheet2, QStringLiteral("gbReservas"), QStringLiteral(" Reservas "));
    auto* raiz = new QVBoxLayout(gbReservas);
    auto* grades = new QHBoxLayout;
    // Builds one side of the group, a grid with its two buttons beside it. The pointers are taken
    // by reference because the lambda fills the members themselves, which the column setup and the
    // click handlers below then use.
    auto lado = [&](Grid*& g, const char* nome, DataSource* fonte, SpeedButton*& inclui, const char* nomeInclui, SpeedButton*& exclui,
                    const char* nomeExclui) {
        g = new Grid(gbReservas, QString::fromLatin1(nome), fonte);
        // Reservations change through the buttons, which run their own SQL; the grids just display
        // them.
        g->ReadOnly = true;
        grades->addWidget(g, 1);
        auto* botoes = new QVBoxLayout;
        botoes->addWidget(inclui = new SpeedButton(gbReservas, QString::fromLatin1(nomeInclui), QStringLiteral("Inclui")));
        inclui->setToolTip(QStringLiteral("Inclui Itens Pedido"));
        botoes->addWidget(exclui = new SpeedButton(gbReservas, QString::fromLatin1(nomeExclui), QStringLiteral("Exclui")));
        exclui->setToolTip(QStringLiteral("Exclui Itens Pedido"));
        botoes->addStretch();
        grades->addLayout(botoes);
    };
    lado(DBGridResrvaPallet, "DBGridResrvaPallet", DS_ReservaPallet, btnReservaPallet, "btnReservaPallet", btnExcluiReservaPallet,
         "btnExcluiReservaPallet");
    lado(DBGridReservaCaixas, "DBGridReservaCaixas", DS_ReservaCaixa, btnReservaCaixa, "btnReservaCaixa", btnExcluiReservaCaixa,
         "btnExcluiReservaCaixa");
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    AddColumns(DBGridResrvaPallet, {
        {.Caption = QStringLiteral("Pallet"), .FieldName = QStringLiteral("ID_PALLET"), .Width = 60},
        {.Caption = QStringLiteral("Câmara"), .FieldName = QStringLiteral("CAMARA_DESCRICAO"), .Width = 90},
        {.Caption = QStringLiteral("Endereço"), .FieldName = QStringLiteral("ENDERECO_DESCRICAO"), .Width = 90},
        {.Caption = QStringLiteral("Qtde."), .FieldName = QStringLiteral("QUANTIDADE"), .Width = 50, .Alignment = direita},
        {.Caption = QStringLiteral("Reserva"), .FieldName = QStringLiteral("QUANTIDADE_RESERVADA"), .Width = 55, .Alignment = direita},
    });
    AddColumns(DBGridReservaCaixas, {
        {.Caption = QStringLiteral("Número Caixa"), .FieldName = QStringLiteral("ID_LOTE_ENTRADA"), .Width = 80},
        {.Caption = QStringLiteral("Pallet"), .FieldName = QStringLiteral("ID_PALLET"), .Width = 60},
        {.Caption = QStringLiteral("Câmara"), .FieldName = QStringLiteral("CAMARA_DESCRICAO"), .Width = 90},
        {.Caption = QStringLiteral("Endereço"), .FieldName = QStringLiteral("ENDERECO_DESCRICAO"), .Width = 90},
    });
    raiz->addLayout(grades, 1);
    auto* totais = new QHBoxLayout;
    totais->addWidget(new Label(gbReservas, QStringLiteral("lblTotalDoITem"), QStringLiteral("Total do Ítem:")));
    totais->addWidget(lblTotalDoITemValor = new Label(gbReservas, QStringLiteral("lblTotalDoITemValor"), QStringLiteral("00")));
    totais->addSpacing(24);
    totais->addWidget(new Label(gbReservas, QStringLiteral("lblFaltam"), QStringLiteral("Faltam:")));
    totais->addWidget(lblFaltamValor = new Label(gbReservas, QStringLiteral("lblFaltamValor"), QStringLiteral("0")));
    lblFaltamValor->setStyleSheet(QStringLiteral("color: red;"));
    totais->addStretch();
    raiz->addLayout(totais);
    // If the tab's layout is not a box layout the cast gives null, and the group stays a child of
    // the tab without being placed in a layout.
    if (auto* l = qobject_cast<QBoxLayout*>(tela.TabSheet2->layout())) l->addWidget(gbReservas, 1);

    btnReservaPallet->OnClick = [this](QObject* s) { btnReservaPalletClick(s); };
    btnReservaCaixa->OnClick = [this](QObject* s) { btnReservaCaixaClick(s); };
    btnExcluiReservaPallet->OnClick = [this](QObject* s) { btnExcluiReservaPalletClick(s); };
    btnExcluiReservaCaixa->OnClick = [this](QObject* s) { btnExcluiReservaCaixaClick(s); };
}

// Reads the current record of the item screen, so the result changes when that screen moves to
// another item. MainTable must exist; AtualizaDadosReserva checks this before calling.
Field& ReservaItem::item(const char* nome) const { return tela_.MainTable->FieldByName(QString::fromLatin1(nome)); }

long long ReservaItem::Faltam() const {
    // A closed or empty total counts as nothing reserved. With a quantity of 20, a total of 12
    // gives 8 and a total of 25 gives -5. Q_Reserva must have been reopened for the current item,
    // otherwise another item's total is subtracted.
    const long long reservado = Q_Reserva->Active() && !Q_Reserva->IsEmpty()
                                    ? Q_Reserva->FieldByName(QStringLiteral("TOTAL_RESERVA")).AsDecimal().toInt64()
                                    : 0;
    return item("QUANTIDADE").AsDecimal().toInt64() - reservado;
}

void ReservaItem::AtualizaDadosReserva() {
    // Without an open item table there is no key to query by, so grids and labels stay as they
    // are.
    if (!tela_.MainTable || !tela_.MainTable->Active()) return;
    const QVariant chave = item("SEQUENCIAL_ITEM_PEDIDO").Value();
    // The parameter is changed while the query is closed, and the reopening applies it. Q_Reserva
    // has to be reloaded before Faltam is called below, since Faltam reads its total.
    for (Query* q : {Q_ReservaPallet, Q_ReservaCaixa, Q_Reserva}) {
        q->Close();
        q->ParamByName(QStringLiteral("sequencial_item_pedido")).setValue(chave);
        q->Open();
    }
    const long long faltam = Faltam();
    // An item that is covered or over-reserved shows "0" rather than a negative number.
    lblFaltamValor->setText(faltam < 1 ? QStringLiteral("0") : reserva::duasCasas(faltam));
    lblTotalDoITemValor->setText(reserva::duasCasas(item("QUANTIDADE").AsDecimal().toInt64()));
}

void ReservaItem::abre(SelecaoReserva* dialogo) {
    // A reservation belongs to a stored item.
    if (tela_.MainTable->Editing()) {
        // Saving first gives the reservation a stored item key to refer to. If saving ended the
        // edit state, the record is put back into editing so the user can carry on, and the totals
        // are reloaded because the key or the quantity may have changed.
        tela_.Grava();
        if (!tela_.MainTable->Editing()) tela_.MainTable->Edit();
        AtualizaDadosReserva();
    }
    // Fills the list before the modal loop starts. The search text is still empty, so the whole
    // selection for the product is shown.
    dialogo->B_PesquisaClick(dialogo);
    dialogo->ShowModal();
}

void ReservaItem::btnReservaPalletClick(QObject*) {
    auto* d = Form::Create<TF_DigitacaoPedidoDetalheReservaPallet>(&tela_, *this);
    F_DigitacaoPedidoDetalheReservaPallet = d;
    abre(d);
}

void ReservaItem::btnReservaCaixaClick(QObject*) {
    auto* d = Form::Create<TF_DigitacaoPedidoDetalheReservaCaixa>(&tela_, *this);
    F_DigitacaoPedidoDetalheReservaCaixa = d;
    abre(d);
}

void ReservaItem::exclui(Query* q, const char* pergunta, const char* sql, const char* chave) {
    // With nothing loaded there is no current row to delete, so the button does nothing.
    if (!q->Active() || q->IsEmpty()) return;
    if (MessageDlg(QString::fromUtf8(pergunta), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    // chave serves twice, as the field read from the grid's current row and as the parameter name
    // in the delete statement, so both must use the same name. One row is removed per call, and
    // the refresh afterwards returns its units to the open quantity.
    Sql(QString::fromUtf8(sql)).Bind(chave, q->FieldByName(QString::fromLatin1(chave)).Value()).Exec();
    AtualizaDadosReserva();
}

void ReservaItem::btnExcluiReservaPalletClick(QObject*) {
    exclui(Q_ReservaPallet, "Deseja excluir o Pallet da reserva?", Del_ReservaPallet_SQL, "id_item_reserva_pallet");
}

void ReservaItem::btnExcluiReservaCaixaClick(QObject*) {
    exclui(Q_ReservaCaixa, "Deseja excluir a Caixa da reserva?", Del_ReservaCaixa_SQL, "id_item_reserva_caixa");
}

}  // namespace orders

/*
 * Moves boxes of expedited products between an origin and a destination order, each of which may
 * live in the local database or in the master. Leaving an order field finds its site, leaving an
 * item field opens that side's box list, and the four buttons describe a move that one shared
 * routine checks, writes in a transaction over both sites and shows by reopening the lists. The
 * NF-e cancellation entries fill the same fields and call the same handlers by code, so the order
 * of those calls matters there too. The sites found, the item filters and the cancellation flags
 * are shared state between the handlers.
 */
#include "invoicing/U_ExportacaoProdutosExpedidos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSet>
#include <QVBoxLayout>

#include <map>
#include <optional>

#include "frame/U_Datamodule_Library.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_ExportacaoProdutosExpedidos_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"

namespace invoicing {

using namespace platform::ui;
using platform::db::Database;
using platform::db::Query;
using platform::db::Sql;

GlobalForm<TF_ExportacaoProdutosExpedidos> F_ExportacaoProdutosExpedidos;

namespace transferencia_caixas {

// The site names are more than labels: they are kept in link_PedidoOrigem and link_PedidoDestino,
// choose the database in base(), and are bound as the list's tipo parameter.
const QString kLocal = QStringLiteral("LOCAL");
const QString kRemoto = QStringLiteral("REMOTO");
const QString kBaseLocal = QStringLiteral("Data_Base");
const QString kBaseMaster = QStringLiteral("MASTER");

QString txt(const char* sql) { return QString::fromUtf8(sql); }

// Order and item keys are whole numbers held in a floating-point edit; the cast drops a fraction,
// and an empty value of 0 is read everywhere below as "not given".
long long numero(const velmo::TNumEdit* e) { return (long long)e->Value(); }

// The master's connection, or null when the installation has none.
Database* master() { return velmo::DataModule_Library ? velmo::DataModule_Library->Master() : nullptr; }

// Whatever is not REMOTO counts as local, also the empty link of an order that has not been looked
// up yet.
QString base(const QString& site) { return site == kRemoto ? kBaseMaster : kBaseLocal; }

void erro(const QString& texto) { MessageDlg(texto, MsgDlgType::mtError, mbOK); }

bool pergunta(const QString& texto) {
    return MessageBox(texto, QStringLiteral(".:: Confirmação ::."), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The rows of a statement on the site named, or none when the site is the master and there is none.
std::optional<Sql> consulta(const char* sql, const QString& site) {
    // Lookups that try both sites skip the master on this empty result; code that cannot do
    // without the master has to test it and raise its own error.
    if (site == kRemoto && !master()) return std::nullopt;
    return std::optional<Sql>(std::in_place, txt(sql), base(site));
}

// A box of the source list, as it was when the move started.
struct Caixa {
    // The values are copied out of the list so that the writes do not depend on its cursor. id is
    // the box's row, item the order item it leaves, and produtoExpedido the key by which its new
    // item is found.
    long long id = 0, item = 0, produtoExpedido = 0;
    QString numero, produto;
};

}  // namespace transferencia_caixas

using namespace transferencia_caixas;

// One move, told without regard to direction: the buttons to the right and to the left fill it
// with the two sides swapped, and the checks and writes below are the same for both.
struct TF_ExportacaoProdutosExpedidos::Movimento {
    Query* fonte;
    Grid* grade;
    long long de;
    QString siteDe;
    long long para;
    QString sitePara;
    // The item on the receiving side, not on the sending one; 0 when that side shows the whole
    // order.
    double filtroItem;
    bool todos;
};

TF_ExportacaoProdutosExpedidos::TF_ExportacaoProdutosExpedidos(Form* owner) : TF_Single_Form(owner) {
    setObjectName(QStringLiteral("F_ExportacaoProdutosExpedidos"));
    setWindowTitle(QStringLiteral("Exportação de Produtos Expedidos"));
    resize(1100, 640);
    // Both sites run the same statement. What tells them apart is the tipo parameter and the
    // database that abreLista sends it to.
    Q_Pedido_Normal = txt(Q_Pedido_Normal_SQL);
    Q_Pedido_DBLink = txt(Q_Pedido_Normal_SQL);

    auto* h = new QHBoxLayout(Panel_Client);
    // Builds one side of the screen and fills the form's fields through the pointer references, so
    // both sides get the same widgets. Other names are cut from those given: "nedtPedOrigem"
    // without its first four letters gives "btnPesqPedOrigem", and "pnlOrigem" without three gives
    // "lblClienteOrigem". A new name has to keep these prefix lengths.
    auto lado = [this, h](const char* nome, const char* titulo, velmo::TNumEdit*& pedido, SpeedButton*& pesqPedido,
                          Label*& cliente, velmo::TNumEdit*& item, SpeedButton*& pesqItem, Label*& produto,
                          Query*& lista, DataSource*& ds, DBGrid*& grade, const char* nomePedido, const char* nomeItem,
                          const char* nomeLista, const char* nomeGrade) {
        auto* caixa = new GroupBox(Panel_Client, QString::fromLatin1(nome) + QStringLiteral("Box"), QString::fromUtf8(titulo));
        auto* v = new QVBoxLayout(caixa);
        Panel* cab = new Panel(caixa, QString::fromLatin1(nome));
        auto* g = new QGridLayout(cab);
        g->addWidget(new Label(cab, {}, QStringLiteral("Pedido")), 0, 0);
        pedido = new velmo::TNumEdit(cab, QString::fromLatin1(nomePedido));
        pedido->SetDecimals(0);
        pedido->SetShowSeparator(false);
        pedido->setMaximumWidth(110);
        g->addWidget(pedido, 0, 1);
        pesqPedido = new SpeedButton(cab, QStringLiteral("btnPesq") + QString::fromLatin1(nomePedido).mid(4), QStringLiteral("..."));
        g->addWidget(pesqPedido, 0, 2);
        cliente = new Label(cab, QStringLiteral("lblCliente") + QString::fromLatin1(nome).mid(3), QStringLiteral("-"));
        g->addWidget(cliente, 0, 3);
        g->addWidget(new Label(cab, {}, QStringLiteral("Item")), 1, 0);
        item = new velmo::TNumEdit(cab, QString::fromLatin1(nomeItem));
        item->SetDecimals(0);
        item->SetShowSeparator(false);
        item->setMaximumWidth(110);
        g->addWidget(item, 1, 1);
        pesqItem = new SpeedButton(cab, QStringLiteral("btnPesqItem") + QString::fromLatin1(nome).mid(3), QStringLiteral("..."));
        g->addWidget(pesqItem, 1, 2);
        produto = new Label(cab, QStringLiteral("lblItem") + QString::fromLatin1(nome).mid(3), QStringLiteral("<Todos>"));
        g->addWidget(produto, 1, 3);
        g->setColumnStretch(3, 1);
        v->addWidget(cab);
        // The local database is just the starting point; abreLista points the query at the order's
        // site before opening it.
        lista = new Query(this, kBaseLocal);
        lista->setObjectName(QString::fromLatin1(nomeLista));
        ds = new DataSource(this, QStringLiteral("DS_") + QString::fromLatin1(nomeLista).mid(2), lista);
        grade = new DBGrid(caixa, QString::fromLatin1(nomeGrade), ds);
        grade->SetMultiSelect(true);
        const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
        AddColumns(grade, {
            {.Caption = "Número Caixa", .FieldName = "NUMERO_CAIXA", .Width = 90},
            {.Caption = "Produto", .FieldName = "PRODUTO", .Width = 200},
            {.Caption = "Data Produção", .FieldName = "DATA_PRODUCAO", .Width = 85},
            {.Caption = "Peso", .FieldName = "PESO", .Width = 70, .Alignment = direita},
            {.Caption = "Qtde", .FieldName = "QUANTIDADE", .Width = 50, .Alignment = direita},
            {.Caption = "SIF", .FieldName = "CODIGO_SIF", .Width = 50},
            {.Caption = "Seq Item Lote", .FieldName = "ID_ITEM_PEDIDO_LOTE", .Width = 80, .Alignment = direita},
        });
        v->addWidget(grade, 1);
        h->addWidget(caixa, 1);
        return caixa;
    };
    // The order of the calls is the order on screen: origin at the left, the button column
    // between, destination at the right.
    lado("pnlOrigem", " Origem ", nedtPedOrigem, btnPesqPedOrigem, lblClienteOrigem, Edt_ItemOrigem, btnPesqItemOrigem,
         lblItemOrigem, Q_Origem, DS_Origem, DBGridOrigem, "nedtPedOrigem", "Edt_ItemOrigem", "Q_Origem", "DBGridOrigem");
    pnlBotoes = new Panel(Panel_Client, QStringLiteral("pnlBotoes"));
    auto* vb = new QVBoxLayout(pnlBotoes);
    vb->addStretch(1);
    auto botao = [this, vb](const char* nome, const char* texto, const char* dica) {
        auto* b = new SpeedButton(pnlBotoes, QString::fromLatin1(nome), QString::fromUtf8(texto));
        b->setToolTip(QString::fromUtf8(dica));
        b->setFixedWidth(40);
        vb->addWidget(b);
        return b;
    };
    btnOrigemDestino = botao("btnOrigemDestino", ">", "Insere o registro selecionado");
    btnOrigemDestinoTodos = botao("btnOrigemDestinoTodos", ">>", "Insere todos registros");
    btnDestinoOrigem = botao("btnDestinoOrigem", "<", "Retorna o registro selecionado");
    btnDestinoOrigemTodos = botao("btnDestinoOrigemTodos", "<<", "Retorna todos registros");
    vb->addStretch(1);
    h->addWidget(pnlBotoes);
    lado("pnlDestino", " Destino ", nedtPedDestino, btnPesqPedDestino, lblClienteDestino, Edt_ItemDestino, btnPesqItemDestino,
         lblItemDestino, Q_Destino, DS_Destino, DBGridDestino, "nedtPedDestino", "Edt_ItemDestino", "Q_Destino", "DBGridDestino");
    // The lambda hands back the group box, not the panel inside it, so the panels are found again
    // by the name they were made with.
    pnlOrigem = findChild<Panel*>(QStringLiteral("pnlOrigem"));
    pnlDestino = findChild<Panel*>(QStringLiteral("pnlDestino"));

    for (Grid* g : {static_cast<Grid*>(DBGridOrigem), static_cast<Grid*>(DBGridDestino)}) {
        // Weight is shown with one decimal while the dataset keeps its full value. For a list with
        // an entry in sifRemoto_, the SIF column comes from that map by box number, and a box
        // missing from the map shows blank; a list without an entry shows its own field.
        g->OnGetText = [this](const Grid& grade, int record, int column, const QString& texto) -> QString {
            const QString campo = const_cast<Grid&>(grade).Columns()[column].FieldName;
            if (campo == QLatin1String("PESO") && !texto.isEmpty())
                return rtl::FormatFloat(QStringLiteral("##,###,##0.0"), rtl::Decimal::fromVariant(grade.Value(record, campo)));
            if (campo == QLatin1String("CODIGO_SIF")) {
                const Query* lista = static_cast<const Query*>(grade.DataSet());
                auto it = sifRemoto_.find(lista);
                if (it != sifRemoto_.end()) return it->value(grade.Value(record, QStringLiteral("NUMERO_CAIXA")).toString());
            }
            return texto;
        };
    }
    for (Query* q : {Q_Origem, Q_Destino}) {
        // Opening, scrolling and closing either list can change which moves are possible, so each
        // of them works the buttons out anew for both sides.
        q->AfterOpen = [this](platform::db::DataSet&) { HabilitarBotoesTransferencia(); };
        q->AfterScroll = [this](platform::db::DataSet&) { HabilitarBotoesTransferencia(); };
        q->AfterClose = [this](platform::db::DataSet&) { HabilitarBotoesTransferencia(); };
    }
    nedtPedOrigem->OnExit = [this](QObject* s) { nedtPedOrigemExit(s); };
    nedtPedDestino->OnExit = [this](QObject* s) { nedtPedDestinoExit(s); };
    Edt_ItemOrigem->OnExit = [this](QObject* s) { Edt_ItemOrigemExit(s); };
    Edt_ItemDestino->OnExit = [this](QObject* s) { Edt_ItemDestinoExit(s); };
    btnOrigemDestino->OnClick = [this](QObject* s) { btnOrigemDestinoClick(s); };
    btnOrigemDestinoTodos->OnClick = [this](QObject* s) { btnOrigemDestinoTodosClick(s); };
    btnDestinoOrigem->OnClick = [this](QObject* s) { btnDestinoOrigemClick(s); };
    btnDestinoOrigemTodos->OnClick = [this](QObject* s) { btnDestinoOrigemTodosClick(s); };
    btnPesqPedOrigem->OnClick = [this](QObject* s) { btnPesqPedOrigemClick(s); };
    btnPesqPedDestino->OnClick = [this](QObject* s) { btnPesqPedDestinoClick(s); };
    btnPesqItemOrigem->OnClick = [this](QObject* s) { btnPesqItemOrigemClick(s); };
    btnPesqItemDestino->OnClick = [this](QObject* s) { btnPesqItemDestinoClick(s); };
    LigaPesquisaF3(nedtPedOrigem, btnPesqPedOrigem);
    LigaPesquisaF3(nedtPedDestino, btnPesqPedDestino);
    LigaPesquisaF3(Edt_ItemOrigem, btnPesqItemOrigem);
    LigaPesquisaF3(Edt_ItemDestino, btnPesqItemDestino);
    OnClose = [this](QObject* s, CloseAction&) { FormClose(s); };
}

void TF_ExportacaoProdutosExpedidos::FormCreate(QObject* sender) {
    TF_Single_Form::FormCreate(sender);
    setWindowState(windowState() | Qt::WindowMaximized);
    executandoDevolucao = false;
    executandoCancelamentoNFe = false;
    vSimilarComposicao = true;
    vFinalizadaTransferencia = false;
    // Tells which button ran last: 0 for a move of selected boxes, 1 for all to the destination, 2
    // for all back to the origin.
    nTodos = 0;
}

// A direction is open when its source has rows and the other list is open, even if empty. With
// three boxes at the origin and an open, empty destination, the two buttons to the right work and
// the two to the left do not.
void TF_ExportacaoProdutosExpedidos::HabilitarBotoesTransferencia() {
    const bool origem = Q_Origem->Active(), destino = Q_Destino->Active();
    const bool comOrigem = origem && !Q_Origem->IsEmpty(), comDestino = destino && !Q_Destino->IsEmpty();
    btnOrigemDestino->setEnabled(comOrigem && destino);
    btnOrigemDestinoTodos->setEnabled(comOrigem && destino);
    btnDestinoOrigem->setEnabled(comDestino && origem);
    btnDestinoOrigemTodos->setEnabled(comDestino && origem);
}

// --- order and item fields -------------------------------------------------------------------

QString TF_ExportacaoProdutosExpedidos::localizaPedido(const char* sql, long long pedido, Label* cliente,
                                                       const QString& recusa, velmo::TNumEdit* campo) {
    // The local database is asked first, so an order known to both sites is taken as local. The
    // site returned becomes the order's link, which later decides where its boxes are read and
    // written.
    for (const QString& site : {kLocal, kRemoto}) {
        auto s = consulta(sql, site);
        if (!s) continue;
        s->Bind("sequencial_pedido", pedido);
        // This compares addresses, not texts: the origin's statement is the one that gets the
        // cancelamento parameter. Callers must pass the constant itself, for a copy of the same
        // text would leave the parameter unbound.
        if (sql == Q_PedidoOrigem_SQL) s->Bind("cancelamento", executandoCancelamentoNFe || executandoDevolucao ? 1 : 0);
        auto& q = s->Open();
        if (q.IsEmpty()) continue;
        cliente->setText(q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString());
        return site;
    }
    // Neither site has the order. Focus is set just on a visible form, because the cancellation
    // undo runs these handlers without showing it; Abort then ends the caller's handler as well.
    cliente->clear();
    erro(recusa);
    if (isVisible()) campo->setFocus();
    rtl::Abort();
}

void TF_ExportacaoProdutosExpedidos::nedtPedOrigemExit(QObject*) {
    const long long pedido = numero(nedtPedOrigem);
    if (pedido == 0) {
        lblClienteOrigem->setText(QStringLiteral("-"));
    } else if (pedido != (long long)pedidoOrigemAntigo) {
        // The open boxes belong to the previous order, so the list is closed and the link emptied
        // before the search. If the search fails, neither can be mistaken for the new order's.
        Q_Origem->Close();
        link_PedidoOrigem.clear();
        link_PedidoOrigem = localizaPedido(Q_PedidoOrigem_SQL, pedido, lblClienteOrigem,
                                           QStringLiteral("Pedido Inexistente ou já Faturado!"), nedtPedOrigem);
    }
    // Reached just when the order was accepted or the field is 0, as a refusal aborts above. A
    // refused number is therefore searched again on the next exit, while an accepted, unchanged
    // one costs no query.
    pedidoOrigemAntigo = (double)pedido;
}

void TF_ExportacaoProdutosExpedidos::nedtPedDestinoExit(QObject*) {
    const long long pedido = numero(nedtPedDestino);
    if (pedido == 0) {
        lblClienteDestino->setText(QStringLiteral("-"));
    } else if (pedido != (long long)pedidoDestinoAntigo) {
        Q_Destino->Close();
        link_PedidoDestino.clear();
        link_PedidoDestino = localizaPedido(Q_PedidoDestino_SQL, pedido, lblClienteDestino,
                                            QStringLiteral("Pedido Inexistente, Cancelado ou já Faturado!"), nedtPedDestino);
    }
    // Compared on each exit, even with an unchanged number, since the origin may have been edited
    // in the meantime. The abort comes before the number is remembered.
    if (pedido == numero(nedtPedOrigem)) {
        erro(QStringLiteral("Pedido de Origem e Destino iguais, verifique!"));
        if (isVisible()) nedtPedDestino->setFocus();
        rtl::Abort();
    }
    pedidoDestinoAntigo = (double)pedido;
}

// Points one side's query at an order: the site picks the text, the database and tipo together, so
// the three cannot disagree. A produto of 0 asks for the whole order.
void TF_ExportacaoProdutosExpedidos::abreLista(Query& lista, const QString& site, long long pedido, long long produto) {
    lista.Close();
    // The map belongs to the list's former contents. Without this removal, a list that goes from a
    // master order to a local one would keep showing SIF numbers from the map instead of its own
    // field.
    sifRemoto_.remove(&lista);
    lista.SetSql(site == kRemoto ? Q_Pedido_DBLink : Q_Pedido_Normal);
    lista.DatabaseName = base(site);
    lista.ParamByName(QStringLiteral("tipo")).setValue(site);
    lista.ParamByName(QStringLiteral("sequencial_pedido")).setValue(pedido);
    lista.ParamByName(QStringLiteral("codigo_produto")).setValue(produto);
    lista.Open();
    if (site != kRemoto || lista.IsEmpty()) return;
    // The SIF numbers of the master's boxes are this plant's entry batches.
    QStringList caixas;
    // This pass gathers the box numbers and leaves the cursor at the end, hence the First after
    // it. Boxes 101 and 102 go out as "101,102", so one query serves the whole list instead of one
    // per row.
    for (lista.First(); !lista.Eof(); lista.Next()) caixas << lista.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
    lista.First();
    QHash<QString, QString> sif;
    Sql s(txt(Q_SIF_Caixas_SQL));
    auto& q = s.Bind("caixas", caixas.join(u',')).Open();
    for (q.First(); !q.Eof(); q.Next()) sif.insert(q.Fields(0).AsString(), q.Fields(1).AsString());
    sifRemoto_.insert(&lista, sif);
}

// Runs the list again with the text, database and parameters that abreLista left in it. A side
// that was never opened has no text yet and is skipped, which happens when a move runs before the
// destination list is open.
void TF_ExportacaoProdutosExpedidos::reabre(Query& lista) {
    if (lista.SQL().isEmpty()) return;
    lista.Close();
    lista.Open();
}

TF_ExportacaoProdutosExpedidos::ItemAchado TF_ExportacaoProdutosExpedidos::localizaItem(
    long long pedido, velmo::TNumEdit* campo, const QString& link, const char* sqlLocal, Label* rotulo) {
    const long long produto = numero(campo);
    for (const QString& s : {kLocal, kRemoto}) {
        // An order linked to the master is not looked for locally. A local one is tried here first
        // and on the master after that, so the site handed back can differ from the link; the item
        // handlers open the list on the site handed back.
        if (s == kLocal && link == kRemoto) continue;
        auto c = consulta(s == kLocal ? sqlLocal : Q_ItemPedido_SQL, s);
        if (!c) continue;
        auto& q = c->Bind("sequencial_pedido", pedido).Bind("codigo_produto", produto).Open();
        if (q.IsEmpty()) continue;
        return {s, q.Fields(0).AsString(), q.Fields(1).AsFloat()};
    }
    // As with the orders, a failed search clears the label and aborts, so the handler neither
    // changes its item filter nor reopens the list.
    rotulo->clear();
    erro(QStringLiteral("Item Pedido inexistente!"));
    if (isVisible()) campo->setFocus();
    rtl::Abort();
}

void TF_ExportacaoProdutosExpedidos::Edt_ItemOrigemExit(QObject*) {
    const long long pedido = numero(nedtPedOrigem);
    if (pedido == 0) return;
    const long long produto = numero(Edt_ItemOrigem);
    const ItemAchado achado = localizaItem(pedido, Edt_ItemOrigem, link_PedidoOrigem, Q_ItemPedido_SQL, lblItemOrigem);
    if (produto != 0) {
        lblItemOrigem->setText(achado.descricao);
        // Kept for moves back to the origin, where this item is the receiving one and becomes the
        // filter.
        nSeqItemPedidoOrigem = achado.item;
    } else {
        // localizaItem has just run a statement on achado.site, so consulta yields one here and
        // needs no test. The answer is 0 when the order can move as a whole, 1 when it has
        // composed products, and another value for similar ones; the last two refuse the whole
        // order and ask for one item at a time.
        const int tipo = consulta(Q_ComposicaoSimilar_SQL, achado.site)->Bind("sequencial_pedido", pedido).Value().toInt();
        if (tipo != 0) {
            lblItemOrigem->clear();
            erro(tipo == 1 ? QStringLiteral("O Pedido Origem possui itens com produto composto! É necessário transferir item a item!")
                           : QStringLiteral("O Pedido Origem possui itens com produto similar! É necessário transferir item a item!"));
            if (isVisible()) Edt_ItemOrigem->setFocus();
            rtl::Abort();
        }
        lblItemOrigem->setText(QStringLiteral("<Todos>"));
        nSeqItemPedidoOrigem = 0;
    }
    abreLista(*Q_Origem, achado.site, pedido, produto);
    if (isVisible()) nedtPedDestino->setFocus();
}

void TF_ExportacaoProdutosExpedidos::Edt_ItemDestinoExit(QObject*) {
    const long long pedido = numero(nedtPedDestino);
    if (pedido == 0) return;
    const long long produto = numero(Edt_ItemDestino);
    // This database takes a destination order without items yet (any product, item 0).
    const ItemAchado achado = localizaItem(pedido, Edt_ItemDestino, link_PedidoDestino, Q_ItemPedidoDestino_SQL, lblItemDestino);
    lblItemDestino->setText(produto != 0 ? achado.descricao : QStringLiteral("<Todos>"));
    // The counterpart for moves to the destination. No composition check is made on this side; it
    // is the origin's item field that decides between the whole order and a single item.
    nSeqItemPedidoDestino = produto != 0 ? achado.item : 0;
    abreLista(*Q_Destino, achado.site, pedido, produto);
}

// --- the four buttons ------------------------------------------------------------------------

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoClick(QObject*) {
    nTodos = 0;
    if (!pergunta(QStringLiteral("Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?")))
        return;
    // Movimento is filled by position: source list and grid, sending order and site, receiving
    // order and site, the receiving side's item filter, and whether all rows go.
    TransferirCaixasSelecionadas({Q_Origem, DBGridOrigem, numero(nedtPedOrigem), link_PedidoOrigem, numero(nedtPedDestino),
                                  link_PedidoDestino, nSeqItemPedidoDestino, false});
}

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoTodosClick(QObject*) {
    nTodos = 1;
    // During an NF-e cancellation the form clicks this button itself, so the question is left out.
    if (!executandoCancelamentoNFe &&
        !pergunta(QStringLiteral("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?")))
        return;
    TransferirCaixasSelecionadas({Q_Origem, DBGridOrigem, numero(nedtPedOrigem), link_PedidoOrigem, numero(nedtPedDestino),
                                  link_PedidoDestino, nSeqItemPedidoDestino, true});
}

void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemClick(QObject*) {
    nTodos = 0;
    if (!pergunta(QStringLiteral("Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?")))
        return;
    // The sides are swapped: boxes leave the destination list, and the filter is the origin's
    // item.
    TransferirCaixasSelecionadas({Q_Destino, DBGridDestino, numero(nedtPedDestino), link_PedidoDestino, numero(nedtPedOrigem),
                                  link_PedidoOrigem, nSeqItemPedidoOrigem, false});
}

void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemTodosClick(QObject*) {
    nTodos = 2;
    // The undo of a transfer reaches this handler by code with the cancellation flag set, and so
    // runs through without a question.
    if (!executandoCancelamentoNFe &&
        !pergunta(QStringLiteral("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?")))
        return;
    TransferirCaixasSelecionadas({Q_Destino, DBGridDestino, numero(nedtPedDestino), link_PedidoDestino, numero(nedtPedOrigem),
                                  link_PedidoOrigem, nSeqItemPedidoOrigem, true});
}

// --- the move --------------------------------------------------------------------------------

void TF_ExportacaoProdutosExpedidos::TransferirCaixasSelecionadas(const Movimento& m) {
    // Lists 1 and 2 are filled further down with the items the boxes leave and the items they
    // reach. They are emptied before the first check, so a move that stops early leaves nothing of
    // an earlier one behind.
    velmo::LimpaClausulaIn(1);
    velmo::LimpaClausulaIn(2);
    if (!m.fonte->Active() || m.fonte->IsEmpty()) {
        // An undo may find that no boxes are at the destination; that is no error there, and the
        // move ends quietly. From the other paths an empty source is refused.
        if (vDesfazerTransferenciaPedido) return;
        erro(QStringLiteral("Nenhum Registro encontrado para transferir !"));
        rtl::Abort();
    }
    // Looks at the screen's fields rather than at the move, so it holds in both directions: with
    // one item chosen at the origin, one must be chosen at the destination too.
    if (numero(Edt_ItemOrigem) != 0 && numero(Edt_ItemDestino) == 0) {
        erro(QStringLiteral("Selecione o item de destino!"));
        rtl::Abort();
    }
    std::vector<int> registros;
    if (m.todos) {
        m.grade->SelectAll();
        // Record numbers are counted from 0 here, as in the grid's selection. For three rows this
        // gives 0, 1 and 2.
        for (int r = 0; r < m.fonte->RecordCount(); ++r) registros.push_back(r);
    } else {
        registros = m.grade->SelectedRecords();
    }
    if (registros.empty()) {
        erro(QStringLiteral("Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !"));
        rtl::Abort();
    }
    if (m.de == 0) {
        erro(QStringLiteral("É necessário selecionar o pedido onde se encontram as etiquetas !"));
        rtl::Abort();
    }
    if (m.para == 0) {
        erro(QStringLiteral("É necessário selecionar o pedido para onde serão movidas as etiquetas !"));
        rtl::Abort();
    }
    // The sending order is tested, whichever side it is on: for a move back that is the order in
    // the destination field.
    if (interativo() && Sql(txt(Q_SituacaoPedido_SQL)).Bind("sequencial_pedido", m.de).Text() == QLatin1String("F")) {
        erro(QStringLiteral("Não é permitido exportar caixas de Pedidos já Faturados!"));
        rtl::Abort();
    }
    std::vector<Caixa> caixas;
    caixas.reserve(registros.size());
    {
        // The loop walks the list's own cursor over the chosen rows, so the bound controls are
        // held still and the current record is kept.
        platform::db::ControlsOff quieto(*m.fonte, platform::db::ControlsOff::KeepRecord);
        for (int r : registros) {
            // SetRecNo counts from 1, so record 0 is row 1.
            m.fonte->SetRecNo(r + 1);
            Caixa c;
            c.id = m.fonte->FieldByName(QStringLiteral("ID_ITEM_PEDIDO_LOTE")).AsInteger();
            c.item = m.fonte->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).AsInteger();
            c.produtoExpedido = m.fonte->FieldByName(QStringLiteral("PRODUTO_EXPEDIDO")).AsInteger();
            c.numero = m.fonte->FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString();
            c.produto = m.fonte->FieldByName(QStringLiteral("PRODUTO")).AsString();
            caixas.push_back(c);
        }
    }

    Database& local = Database::byName(kBaseLocal);
    // Declared outside the transaction's block, because the message about boxes left behind is
    // shown after it has ended.
    QString relatorio;
    {
        platform::db::ControlsOff quieto(*m.fonte);
        // The transaction starts with the local database; the master joins it through Remoto when
        // a step needs to write there.
        platform::db::TransacaoEntreSites transacao(local);
        try {
            // The from-order's category is one row for the whole move.
            const bool consistencia =
                Sql(txt(Q_CategoriaConsistencia_SQL)).Bind("sequencial_pedido", m.de).Value().toInt() == 1;
            // The destination item of every expedited product, in one statement on the receiving site.
            std::map<long long, long long> alvoPorProduto;
            {
                // emplace succeeds the first time a product is seen, so each product is asked for
                // once and starts with target 0, meaning none. Boxes of products 7, 7 and 9 ask
                // for 7 and 9; if just 7 comes back, with item 501, both its boxes go to 501 and
                // the box of 9 stays.
                std::vector<qint64> produtos;
                for (const Caixa& c : caixas)
                    if (alvoPorProduto.emplace(c.produtoExpedido, 0).second) produtos.push_back(c.produtoExpedido);
                auto alvos = consulta(Q_Itens_Pedido_Destino_SQL, m.sitePara);
                // Without the receiving site no target can be found, so here the missing master is
                // an error and not a skip.
                if (!alvos) throw rtl::Exception(QStringLiteral("Base MASTER não configurada (VELMO_MASTER_DSN)."));
                auto& q = alvos->Bind("produtos", platform::db::ArrayText(produtos))
                              .Bind("sequencial_pedido", m.para)
                              .Bind("sequencial_item_pedido", m.filtroItem)
                              .Open();
                for (q.First(); !q.Eof(); q.Next()) alvoPorProduto[q.Fields(0).AsInteger()] = q.Fields(1).AsInteger();
            }
            // The pointers lead into caixas, which must not grow or shrink from here on. ids and
            // alvos run in parallel: the box at one position goes to the item at the same
            // position.
            std::vector<const Caixa*> movidas;
            std::vector<qint64> ids, alvos;
            QStringList numeros, numerosMovidas;
            QString ultimo;
            QSet<long long> itensOrigem, itensDestino;
            QList<long long> ordemOrigem, ordemDestino;
            for (const Caixa& c : caixas) {
                // numeros takes each chosen box, also one without a target, and feeds the
                // consistency deletion. numerosMovidas takes those that have a target and feeds
                // the record of the move.
                numeros << c.numero;
                const long long alvo = alvoPorProduto[c.produtoExpedido];
                if (alvo == 0) {
                    // The name is compared with the last one reported, so a run of boxes of one
                    // product is named once. Such boxes are left where they are and do not stop
                    // the others.
                    if (c.produto != ultimo) {
                        if (relatorio.isEmpty())
                            relatorio = QStringLiteral("Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.\r") + c.produto;
                        else
                            relatorio += QStringLiteral("\r") + c.produto;
                        ultimo = c.produto;
                    }
                    continue;
                }
                movidas.push_back(&c);
                ids.push_back(c.id);
                alvos.push_back(alvo);
                numerosMovidas << c.numero;
                // The set weeds out repeats while the list keeps the order of first sight: items
                // 12, 12 and 15 give 12 and 15.
                if (!itensOrigem.contains(c.item)) itensOrigem.insert(c.item), ordemOrigem << c.item;
                if (!itensDestino.contains(alvo)) itensDestino.insert(alvo), ordemDestino << alvo;
            }
            // The boxes are written first, so that the item updates below find them under their
            // new items.
            if (!movidas.empty()) escreveCaixas(transacao, m.siteDe, m.sitePara, ids, alvos);
            if (consistencia)
                Sql(txt(Exclui_Consistencia_Caixas_SQL)).Bind("sequencial_pedido", m.de).Bind("numeros", platform::db::ArrayText(numeros)).Exec();
            // These have to be in place before the two statements below that bind no parameter,
            // the origin's item update and Itens_Destino_SQL.
            velmo::InsereClausulaInNumeros(1, ordemOrigem);
            velmo::InsereClausulaInNumeros(2, ordemDestino);
            if (!movidas.empty()) {
                if (m.siteDe == kLocal && interativo()) Sql(txt(Atualiza_Itens_Origem_SQL)).Open();
                const QString itens = Sql(txt(Itens_Destino_SQL)).Text();
                // The item list is read locally, where lists 1 and 2 were filled, and then bound
                // as text, because the statements that use it may run on the master. Taking the
                // master through Remoto keeps these writes inside the transaction.
                Database& destino = m.sitePara == kRemoto ? transacao.Remoto(*master()) : local;
                Sql(txt(Marca_Itens_Expedidos_SQL), destino.databaseName()).Bind("itens", itens).Exec();
                Sql(txt(Atualiza_Itens_SQL), destino.databaseName()).Bind("itens", itens).Open();
                // Every box that moved keeps the record of its move, also when others stayed; a
                // move back undoes the record instead.
                Sql(txt(Registra_ControleEtiquetas_SQL))
                    .Bind("numeros", platform::db::ArrayText(numerosMovidas))
                    .Bind("sequencial_pedido_origem", m.de)
                    .Bind("sequencial_pedido_destino", m.para)
                    .Bind("data_transferencia", rtl::Now())
                    .Exec();
            }
            transacao.Confirma();
        } catch (const std::exception& e) {
            const QString mensagem = QString::fromUtf8(e.what());
            // The rollback comes before the lists are reopened, so they show the boxes back in
            // their old orders. The error then goes on as an rtl::Exception with its text
            // unchanged, whatever its type was, and the report of unmatched products is not shown.
            transacao.Desfaz();
            reabre(*Q_Origem);
            reabre(*Q_Destino);
            throw rtl::Exception(mensagem);
        }
    }
    // By now the block has ended and the move is confirmed. The message comes last, so the
    // transaction is not held open while the user reads it.
    reabre(*Q_Origem);
    reabre(*Q_Destino);
    if (!relatorio.isEmpty()) MessageDlg(relatorio, MsgDlgType::mtInformation, mbOK);
}

void TF_ExportacaoProdutosExpedidos::escreveCaixas(platform::db::TransacaoEntreSites& t, const QString& de, const QString& para,
                                                   const std::vector<qint64>& caixas, const std::vector<qint64>& itensDestino) {
    // Writes the boxes by one of three paths: both orders local, both on the master, or one on
    // each. The two arrays must have equal length and order, since a box is paired with its item
    // by position.
    const QString ids = platform::db::ArrayText(caixas), itens = platform::db::ArrayText(itensDestino);
    auto liga = [](const QString& b) { Sql(txt(Habilita_Replicacao_SQL), b).Open(); };
    auto desliga = [](const QString& b) { Sql(txt(Desabilita_Replicacao_SQL), b).Open(); };
    // For use while another error is on its way out: a failure to switch off is swallowed so that
    // it cannot replace the error that caused it.
    auto desligaCalado = [&](const QString& b) {
        try {
            desliga(b);
        } catch (...) {
        }
    };
    // Within the local database the rows just change item, and the replication switch is not
    // touched.
    if (de == kLocal && para == kLocal) {
        Sql(txt(Move_Caixas_SQL)).Bind("ids", ids).Bind("itens", itens).Exec();
        Sql(txt(Atualiza_Consist_Caixas_SQL)).Bind("ids", ids).Open();
        return;
    }
    Database* m = master();
    if (!m) throw rtl::Exception(QStringLiteral("Base MASTER não configurada (VELMO_MASTER_DSN)."));
    // The master has to join the transaction before the first statement is sent to it, or a
    // rollback would not cover that statement.
    t.Remoto(*m);
    if (de == kRemoto && para == kRemoto) {
        try {
            // Rows change item in place here too, but with the switch turned on around the writes.
            // It is turned off on success and on error alike, so it does not stay on after this
            // call.
            liga(kBaseMaster);
            Sql(txt(Move_Caixas_SQL), kBaseMaster).Bind("ids", ids).Bind("itens", itens).Exec();
            Sql(txt(Atualiza_Consist_Caixas_SQL), kBaseMaster).Bind("ids", ids).Open();
            desliga(kBaseMaster);
        } catch (...) {
            desligaCalado(kBaseMaster);
            throw;
        }
        return;
    }
    const QString envia = base(de), recebe = base(para);
    try {
        // Between sites a row cannot just change item: it is read at the sender, inserted at the
        // receiver and deleted at the sender. Both databases have the switch on meanwhile.
        liga(kBaseLocal);
        liga(kBaseMaster);
        Sql leitura(txt(Le_Caixas_SQL), envia);
        auto& q = leitura.Bind("ids", ids).Open();
        // The first column names a box that is no longer in the sending order, and is NULL when
        // all were found. Testing it before the insert stops the move before either site's boxes
        // have been changed. The second column carries the boxes themselves as text for the
        // receiver.
        if (!q.Fields(0).IsNull())
            throw rtl::Exception(QStringLiteral("A caixa %1 não está mais no pedido de origem.").arg(q.Fields(0).AsInteger()));
        Sql(txt(Insere_Copia_Caixas_SQL), recebe).Bind("caixas", q.Fields(1).AsString()).Bind("ids", ids).Bind("itens", itens).Exec();
        // Comes after the copy was accepted. If it fails, the error reaches the caller, whose
        // rollback also takes back the copy.
        Sql(txt(Exclui_Caixas_SQL), envia).Bind("ids", ids).Exec();
        desliga(kBaseLocal);
        desliga(kBaseMaster);
    } catch (...) {
        // Both are switched off even if the error came before the second was on; the quiet form
        // lets the second attempt run when the first one fails.
        desligaCalado(kBaseLocal);
        desligaCalado(kBaseMaster);
        throw;
    }
}

// --- NF-e cancellation entries, show and close -----------------------------------------------

void TF_ExportacaoProdutosExpedidos::SetarPedidoOrigemDestino(qint64 AOrigem, qint64 ADestino) {
    // Both orders are needed; with either missing, the form is neither prepared nor shown.
    if (AOrigem == 0 || ADestino == 0) return;
    executandoCancelamentoNFe = true;
    vSimilarComposicao = false;
    nedtPedOrigem->SetValue(double(AOrigem));
    nedtPedDestino->SetValue(double(ADestino));
    Edt_ItemOrigem->SetValue(0);
    Edt_ItemDestino->SetValue(0);
    // True when the origin has composed or similar products. FormShow then leaves the transfer to
    // the user, item by item, instead of moving everything at once.
    vSimilarComposicao = Sql(txt(Q_ComposicaoSimilar_SQL)).Bind("sequencial_pedido", AOrigem).Value().toInt() != 0;
    // In an undo the form stays hidden, and the undo calls FormShow itself.
    if (!vDesfazerTransferenciaPedido) ShowModal();
}

void TF_ExportacaoProdutosExpedidos::FormShow(QObject* sender) {
    TF_Single_Form::FormShow(sender);
    for (auto* b : {btnOrigemDestino, btnOrigemDestinoTodos, btnDestinoOrigem, btnDestinoOrigemTodos}) b->setEnabled(false);
    // Values set by code do not pass through the field's exit, so the handler is called here to
    // find the order's site. An order given beforehand is then locked.
    if (numero(nedtPedOrigem) != 0) {
        nedtPedOrigemExit(nedtPedOrigem);
        nedtPedOrigem->setEnabled(false);
    }
    if (numero(nedtPedDestino) != 0) {
        nedtPedDestinoExit(nedtPedDestino);
        nedtPedDestino->setEnabled(false);
    }
    // An ordinary opening has nothing more to prepare. An undo stops here as well, because it has
    // to move boxes the other way and does so after this returns.
    if (!executandoCancelamentoNFe || vDesfazerTransferenciaPedido) return;
    if (!vSimilarComposicao) {
        Edt_ItemOrigem->setEnabled(true);
        // With simple products the transfer runs by itself: the origin's list is opened for the
        // whole order, all its boxes are moved, and the destination's list is opened last, so that
        // it already shows what arrived.
        Edt_ItemOrigemExit(Edt_ItemOrigem);
        btnOrigemDestinoTodos->setEnabled(true);
        if (Q_Origem->Active() && !Q_Origem->IsEmpty()) btnOrigemDestinoTodosClick(btnOrigemDestinoTodos);
        Edt_ItemDestino->setEnabled(true);
        Edt_ItemDestinoExit(Edt_ItemDestino);
    }
    // After the automatic transfer the screen is for viewing, so its fields and buttons are
    // locked. With composed or similar products they are freed, as the user has to choose the
    // items.
    const bool livre = vSimilarComposicao;
    for (QWidget* w : std::initializer_list<QWidget*>{nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino, pnlOrigem,
                                                      pnlDestino, pnlBotoes, btnDestinoOrigemTodos, btnDestinoOrigem,
                                                      btnOrigemDestinoTodos, btnPesqItemOrigem, btnPesqItemDestino})
        w->setEnabled(livre);
    // Locked in both cases, since the cancellation fixes the two orders.
    btnPesqPedOrigem->setEnabled(false);
    btnPesqPedDestino->setEnabled(false);
}

void TF_ExportacaoProdutosExpedidos::FormClose(QObject*) {
    // The result that the cancellation can read after closing. It stays false for an ordinary use
    // of the screen and when no origin order was given.
    vFinalizadaTransferencia = false;
    const long long origem = numero(nedtPedOrigem);
    if (!executandoCancelamentoNFe || origem == 0) return;
    if (vSimilarComposicao) {
        // Asking for the whole order would be refused by Edt_ItemOrigemExit for such products, so
        // each product's list is opened in turn and must be empty.
        std::vector<long long> produtos;
        {
            auto s = consulta(Q_ProdutosPedido_SQL, link_PedidoOrigem == kRemoto ? kRemoto : kLocal);
            auto& q = s->Bind("sequencial_pedido", origem).Open();
            for (q.First(); !q.Eof(); q.Next()) produtos.push_back(q.Fields(0).AsInteger());
        }
        // An order without products does not count as finished. Once false, the result stays
        // false: with boxes left for the second of three products it goes true, false, false.
        bool resultado = !produtos.empty();
        for (long long produto : produtos) {
            Edt_ItemOrigem->SetValue((double)produto);
            Edt_ItemOrigemExit(Edt_ItemOrigem);
            if (resultado) resultado = Q_Origem->Active() && Q_Origem->IsEmpty();
        }
        vFinalizadaTransferencia = resultado;
    } else {
        // Simple products can be checked in one go: the transfer is finished when the whole order
        // has no boxes left.
        abreLista(*Q_Origem, link_PedidoOrigem == kRemoto ? kRemoto : kLocal, origem, 0);
        vFinalizadaTransferencia = Q_Origem->IsEmpty();
    }
}

bool TF_ExportacaoProdutosExpedidos::DesfazerTransferenciaPedidoOrigemDestino(qint64 AOrigem, qint64 ADestino) {
    // Without both orders there is no transfer to take back, which counts as success.
    if (AOrigem == 0 || ADestino == 0) return true;
    // Must be set before SetarPedidoOrigemDestino, which would otherwise open the form and wait
    // for the user.
    vDesfazerTransferenciaPedido = true;
    executandoCancelamentoNFe = true;
    vSimilarComposicao = false;
    SetarPedidoOrigemDestino(AOrigem, ADestino);
    // An earlier FormShow may have locked these fields; they are freed and filled again before the
    // lookups run.
    for (auto* e : {nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino}) e->setEnabled(true);
    nedtPedOrigem->SetValue(double(AOrigem));
    nedtPedDestino->SetValue(double(ADestino));
    Edt_ItemOrigem->SetValue(0);
    Edt_ItemDestino->SetValue(0);
    // Runs the order lookups that set both links. It returns before the automatic transfer, which
    // would move boxes to the destination again.
    FormShow(this);
    if (vSimilarComposicao) {
        // Composed and similar products are not moved back by code. The undo just checks that the
        // user has already emptied the destination: with three boxes left it reports them and
        // returns false, with none it returns true.
        const long long caixas = Sql(txt(Q_PedidoPossuiCaixas_SQL)).Bind("sequencial_pedido", (long long)ADestino).Value().toLongLong();
        if (caixas > 0) {
            erro(QStringLiteral("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
                                "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\" "
                                "de todos os Pedidos de Destino"));
            return false;
        }
        return true;
    }
    Edt_ItemOrigem->setEnabled(true);
    // Both lists are opened before the move back, so that the source and both item filters belong
    // to these orders.
    Edt_ItemOrigemExit(Edt_ItemOrigem);
    Edt_ItemDestino->setEnabled(true);
    Edt_ItemDestinoExit(Edt_ItemDestino);
    btnDestinoOrigemTodos->setEnabled(true);
    // Moves all boxes back without a question, and ends quietly if the destination has none. A
    // failure inside leaves by exception, so the true below means that the move went through or
    // had nothing to do.
    btnDestinoOrigemTodosClick(btnDestinoOrigemTodos);
    return true;
}

// --- lookups ---------------------------------------------------------------------------------

void TF_ExportacaoProdutosExpedidos::pesquisa(velmo::TNumEdit* campo, const char* sql,
                                              const std::vector<std::pair<const char*, QVariant>>& parametros,
                                              void (TF_ExportacaoProdutosExpedidos::*saida)(QObject*)) {
    if (isVisible()) campo->setFocus();
    const QVariant escolha = velmo::PesquisaPalavras(sql, parametros);
    // A search closed without a choice leaves the field and its list as they were.
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    // Setting the value does not leave the field, so the matching exit handler is called next, and
    // a number picked from the search goes through the same checks as a typed one.
    campo->SetValue(escolha.toDouble());
    (this->*saida)(campo);
}

void TF_ExportacaoProdutosExpedidos::btnPesqPedOrigemClick(QObject*) {
    // The flag tells the search that it runs for an NF-e cancellation, as the origin's lookup is
    // told by a parameter of the same name.
    pesquisa(nedtPedOrigem, Pesquisa_PedidoOrigem_SQL, {{"cancelamento", executandoCancelamentoNFe ? 1 : 0}},
             &TF_ExportacaoProdutosExpedidos::nedtPedOrigemExit);
}
void TF_ExportacaoProdutosExpedidos::btnPesqPedDestinoClick(QObject*) {
    pesquisa(nedtPedDestino, Pesquisa_PedidoDestino_SQL, {}, &TF_ExportacaoProdutosExpedidos::nedtPedDestinoExit);
}
void TF_ExportacaoProdutosExpedidos::btnPesqItemOrigemClick(QObject*) {
    // The item searches are bound to the order now in the field of their own side, so that order
    // has to be filled in first.
    pesquisa(Edt_ItemOrigem, Pesquisa_ItemPedido_SQL, {{"sequencial_pedido", (double)numero(nedtPedOrigem)}},
             &TF_ExportacaoProdutosExpedidos::Edt_ItemOrigemExit);
}
void TF_ExportacaoProdutosExpedidos::btnPesqItemDestinoClick(QObject*) {
    pesquisa(Edt_ItemDestino, Pesquisa_ItemPedido_SQL, {{"sequencial_pedido", (double)numero(nedtPedDestino)}},
             &TF_ExportacaoProdutosExpedidos::Edt_ItemDestinoExit);
}

}  // namespace invoicing

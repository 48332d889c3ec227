/*
 * Fills and edits the items of a return's sales order on the order screen's grid. The items come
 * from the goods-return screen's work list or from a composite product's components, never from a
 * row typed in the grid. The order header is saved before either of them, since the items refer to
 * it. An edited row is checked and priced before the post, then written at once in its own
 * transaction, after which the query and the totals are read again. The query uses cached updates,
 * so a change reaches the database at ApplyUpdates and leaves the cache at CommitUpdates, which
 * comes after the transaction.
 */
#include "invoicing/U_DevolucaoDigitacaoPedidoItens.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

#include "frame/U_VELMO.h"
#include "invoicing/U_DevolucaoDigitacaoPedido.h"
#include "invoicing/U_DevolucaoDigitacaoPedido_Comum.h"
#include "invoicing/U_DevolucaoDigitacaoPedidoItens_SQL.h"
#include "invoicing/U_DevolucaoMercadoria.h"
#include "invoicing/U_DevolucaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe_Itens_SQL.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe_Lancamento_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"

namespace invoicing {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Field;
using platform::db::Sql;
using rtl::Decimal;

namespace {

using retorno::ConsultaRetorno;
using retorno::recusaRetorno;

// Prices are compared at two decimals, an exact half going to the even cent.
Decimal r2(const Decimal& v) { return v.roundHalfEven(2); }

// A column the list does not have gives a null value instead of an error, so lists with fewer
// columns can feed the same insert.
QVariant daLista(DataSet& lista, const char* coluna) {
    Field* f = lista.FindField(QString::fromLatin1(coluna));
    return f ? f->Value() : QVariant();
}

platform::db::Database& baseItens() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

}  // namespace

// Runs one insert per row of the work list and adds up what the inserts return, so an empty list
// gives 0. It opens no transaction of its own: the caller wraps it, so that a failure halfway
// leaves no partial set of items. The list is walked from its first row and is left at its end.
int AdicionaItensDevolvidos(qint64 sequencialPedido, DataSet& trabalho, bool refaturamento) {
    int adicionados = 0;
    trabalho.First();
    while (!trabalho.Eof()) {
        QVariant unidadeFaturamento = daLista(trabalho, "UNIDADE_MEDIDA_FATURAMENTO");
        // A blank billing unit goes to the database as null, not as an empty or space-filled text.
        if (unidadeFaturamento.toString().trimmed().isEmpty()) unidadeFaturamento = QVariant();
        adicionados += int(ConsultaRetorno(Ins_ItemDevolvido_SQL,
                                         {{"SEQUENCIAL_PEDIDO", sequencialPedido},
                                          {"SEQUENCIAL_PRODUTO", daLista(trabalho, "SEQUENCIAL_PRODUTO")},
                                          {"TIPO_UNIDADE_MEDIDA", daLista(trabalho, "TIPO_UNIDADE_MEDIDA")},
                                          {"QUANTIDADE", daLista(trabalho, "QUANTIDADE")},
                                          {"QUANTIDADE_CAIXAS", daLista(trabalho, "QUANTIDADE_CAIXAS")},
                                          {"VALOR_UNITARIO", daLista(trabalho, "VALOR_UNITARIO")},
                                          {"UNIDADE_MEDIDA_FATURAMENTO", unidadeFaturamento},
                                          {"VALOR_UNITARIO_FATURAMENTO", daLista(trabalho, "VALOR_UNITARIO_FATURAMENTO")},
                                          {"QUANTIDADE_FATURAMENTO", daLista(trabalho, "QUANTIDADE_FATURAMENTO")},
                                          {"VALOR_UNITARIO_TABELA",
                                           refaturamento ? daLista(trabalho, "VALOR_UNITARIO_TABELA") : QVariant()}})
                                .Exec());
        trabalho.Next();
    }
    return adicionados;
}

// The order screen owns this object and must already have its queries, grid, buttons and the
// products tab's vertical layout, because they are all used here. The handlers capture this
// object, which lives as a child of the screen.
ItensDevolucaoPedido::ItensDevolucaoPedido(TF_DevolucaoDigitacaoPedido& tela) : QObject(&tela), t_(tela) {
    setObjectName(QStringLiteral("ItensDevolucaoPedido"));
    auto* q = t_.Q_Item_Pedido;
    q->SetSql(QString::fromUtf8(Q_Item_PedidoDevolucao_SQL));
    // With cached updates a Post changes only the local row. The update object gets a modify and a
    // delete statement but no insert one, which fits a query whose rows are inserted by separate
    // SQL.
    q->CachedUpdates = true;
    UpdQ_Item_Pedido.ModifySQL = QString::fromUtf8(UpdQ_Item_PedidoDevolucao_Modify_SQL);
    UpdQ_Item_Pedido.DeleteSQL = QString::fromUtf8(UpdQ_Item_PedidoDevolucao_Delete_SQL);
    q->UpdateObject = &UpdQ_Item_Pedido;
    // The display formats are set on every open, because Reabre closes and opens the query after
    // each saved change.
    q->AfterOpen = [](DataSet& d) {
        for (const char* c : {"VALOR_TOTAL", "DESCONTO"}) d.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("#,###,###,##0.00");
        for (const char* c : {"VALOR_UNITARIO", "VALOR_TOTAL_GERAL", "PRECO_CUSTO", "QUANTIDADE", "VALOR_UNITARIO_FATURAMENTO",
                              "QUANTIDADE_FATURAMENTO"})
            d.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral("###,##0.00");
    };
    // Rows come only from the returned products and the compositions.
    q->BeforeInsert = [](DataSet&) { rtl::Abort(); };
    // BeforePost may refuse a row by raising, and then AfterPost does not run, so nothing that
    // failed a check is sent to the database.
    q->BeforePost = [this](DataSet& d) { Q_Item_PedidoBeforePost(d); };
    q->AfterPost = [this](DataSet& d) { Q_Item_PedidoAfterPost(d); };
    Q_PPL_TABELA_PRECO = new platform::db::Query(this, QStringLiteral("Data_Base"));
    Q_PPL_TABELA_PRECO->setObjectName(QStringLiteral("Q_PPL_TABELA_PRECO"));
    Q_PPL_TABELA_PRECO->SetSql(QString::fromUtf8(orders::Q_PPL_TABELA_PRECO_SQL));

    auto* g = t_.DBGrid1;
    g->ReadOnly = false;
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    AddColumns(g, {{.Caption = QStringLiteral("Produto"), .FieldName = QStringLiteral("CODIGO_PRODUTO"), .Width = 70},
                   {.Caption = QStringLiteral("Descrição"), .FieldName = QStringLiteral("NOME"), .Width = 250},
                   {.Caption = QStringLiteral("Validade"), .FieldName = QStringLiteral("DATA_VALIDADE"), .Width = 80},
                   {.Caption = QStringLiteral("Quantidade"), .FieldName = QStringLiteral("QUANTIDADE"), .Width = 80, .Editing = true,
                    .Alignment = direita, .Decimals = 3},
                   {.Caption = QStringLiteral("Und"), .FieldName = QStringLiteral("TIPO_UNIDADE_MEDIDA"), .Width = 40},
                   {.Caption = QStringLiteral("Unitário"), .FieldName = QStringLiteral("VALOR_UNITARIO"), .Width = 80, .Editing = true,
                    .Alignment = direita, .Decimals = 4},
                   {.Caption = QStringLiteral("Total"), .FieldName = QStringLiteral("VALOR_TOTAL"), .Width = 90, .Alignment = direita},
                   {.Caption = QStringLiteral("Und. Fat."), .FieldName = QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO"), .Width = 60,
                    .Editing = true},
                   {.Caption = QStringLiteral("Qtde. Fat."), .FieldName = QStringLiteral("QUANTIDADE_FATURAMENTO"), .Width = 80,
                    .Editing = true, .Alignment = direita, .Decimals = 3},
                   {.Caption = QStringLiteral("Unitário Fat."), .FieldName = QStringLiteral("VALOR_UNITARIO_FATURAMENTO"), .Width = 90,
                    .Editing = true, .Alignment = direita, .Decimals = 4}});
    // The three billing columns start hidden; MostraColunasFaturamento(true) brings them back.
    MostraColunasFaturamento(false);
    // The event comes when the grid already stands on the new column, so the column being left has
    // to be remembered in colunaAnterior_. Code that moves the selection itself also sets this
    // field, to keep the two in step.
    g->OnFocusedColumnChanged = [this](QObject*) {
        DBGrid1ColExit(colunaAnterior_);
        colunaAnterior_ = t_.DBGrid1->SelectedColumn();
    };
    // The unit column is not an editing column. Its letters are caught on the grid's view before
    // the grid handles them.
    g->View()->installEventFilter(this);

    auto* aba = static_cast<QVBoxLayout*>(t_.TabProdutos->layout());
    auto* botoes = new QHBoxLayout();
    botoes->addStretch();
    botoes->addWidget(SpeedButton4 = new SpeedButton(t_.TabProdutos, QStringLiteral("SpeedButton4"), QStringLiteral("E&xclui Item")));
    aba->insertLayout(0, botoes);
    // Room for an order's totals.
    t_.Label_ValorTotal->setMinimumWidth(90);
    t_.Label_PesoTotal->setMinimumWidth(70);
    t_.b_adiciona->OnClick = [this](QObject* s) { b_adicionaClick(s); };
    t_.b_Composicao->OnClick = [this](QObject* s) { b_ComposicaoClick(s); };
    SpeedButton4->OnClick = [this](QObject* s) { SpeedButton4Click(s); };
}

void ItensDevolucaoPedido::MostraColunasFaturamento(bool mostrar) {
    for (const char* c : {"UNIDADE_MEDIDA_FATURAMENTO", "QUANTIDADE_FATURAMENTO", "VALOR_UNITARIO_FATURAMENTO"})
        t_.DBGrid1->SetColumnVisible(t_.DBGrid1->ColumnIndex(QString::fromLatin1(c)), mostrar);
}

// Reads the items and the weight again for the order on the header and refreshes both totals. The
// order total is a column repeated on the item rows, so it is taken from the current row, and an
// order without items shows zero. Reopening loses the grid's position: a caller that needs the
// same row must keep its key and locate it afterwards.
void ItensDevolucaoPedido::Reabre() {
    const QVariant pedido = t_.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value();
    auto* q = t_.Q_Item_Pedido;
    q->Close();
    q->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
    q->Open();
    t_.Q_Peso->Close();
    t_.Q_Peso->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
    t_.Q_Peso->Open();
    t_.Label_PesoTotal->SetCaption(rtl::FormatFloat(QStringLiteral(",0.0"), t_.Q_Peso->FieldByName(QStringLiteral("PESO")).AsFloat()));
    t_.Label_ValorTotal->SetCaption(
        rtl::FormatFloat(QStringLiteral(",0.00"), q->IsEmpty() ? Decimal() : q->FieldByName(QStringLiteral("VALOR_TOTAL_GERAL")).AsDecimal()));
}

// Without an open goods-return screen the answer is false, and the items are then priced as in an
// ordinary return.
bool ItensDevolucaoPedido::refaturamento() const {
    return F_DevolucaoMercadoria && F_DevolucaoMercadoria->tipo_retorno == int(TipoRetorno::Refaturamento);
}

// Saves the header if it is being edited and runs `tambem` in the same transaction, so both are
// kept or neither is. `tambem` runs even when there was nothing to save, and is told which case it
// was.
void ItensDevolucaoPedido::gravaCabecalho(const std::function<void(bool gravou)>& tambem) {
    auto* cab = t_.MainTable;
    // Noted before the Post, which takes the header out of editing; the steps after the
    // transaction still need to know.
    const bool digitando = cab->Editing();
    try {
        platform::db::EmTransacao(baseItens(), [&] {
            if (digitando) {
                cab->Post();
                cab->ApplyUpdates();
            }
            tambem(digitando);
        });
    } catch (...) {
        // The Post may have gone through before a later step failed. Going back to editing lets
        // the user correct the header and try again, and the error still reaches the caller.
        if (!cab->Editing()) cab->Edit();
        throw;
    }
    if (digitando) {
        // The cache is cleared only after the transaction has ended well, so a failure does not
        // lose the pending header changes. The header then returns to editing, as the user had it.
        cab->CommitUpdates();
        cab->Edit();
    }
}

// The products tab is shown first so that the grid is visible when it takes the focus. The
// remembered column is set to the quantity as well, otherwise the next column change could be
// handled as leaving the wrong one.
void ItensDevolucaoPedido::focaQuantidade() {
    t_.PageControl1->SetActivePage(t_.TabProdutos);
    t_.DBGrid1->SetSelectedColumn(t_.DBGrid1->ColumnIndex(QStringLiteral("QUANTIDADE")));
    colunaAnterior_ = t_.DBGrid1->SelectedColumn();
    t_.SetActiveControl(t_.DBGrid1);
}

// 1. "&Adiciona Itens": the header goes first with the return's link, then one item per
// returned product the order does not hold; all of it or nothing.
void ItensDevolucaoPedido::b_adicionaClick(QObject*) {
    if (!t_.b_adiciona->isEnabled() || t_.b_adiciona->isHidden() || !t_.MainTable) return;
    auto* tela = F_DevolucaoMercadoria;
    if (!tela || !tela->Q_WorkItemPedido) return;
    gravaCabecalho([&](bool) {
        // The order key is read inside the transaction, after the header's Post, so a key given
        // while posting is already there for the link and the items.
        const qint64 pedido = t_.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger();
        // The link is written once, whether the header was saved now or before.
        ConsultaRetorno(Ins_DevolucaoPedidoRefaturado_SQL, {{"ID_DEVOLUCAO_PEDIDO", tela->id_devolucao_pedido}, {"SEQUENCIAL_PEDIDO", pedido}})
            .Exec();
        AdicionaItensDevolvidos(pedido, *tela->Q_WorkItemPedido, refaturamento());
    });
    Reabre();
    focaQuantidade();
    // Reached only when everything was saved. After an error the button stays enabled and the user
    // can try again.
    t_.b_adiciona->setEnabled(false);
    t_.b_Composicao->setEnabled(true);
}

// 2. The unit column changes by keys only.
void ItensDevolucaoPedido::DBGrid1KeyPress(QChar& key) {
    auto* q = t_.Q_Item_Pedido;
    if (!q->Active() || q->IsEmpty() || t_.DBGrid1->SelectedColumn() != t_.DBGrid1->ColumnIndex(QStringLiteral("TIPO_UNIDADE_MEDIDA")))
        return;
    const QChar k = key.toUpper();
    QString unidade;
    if (k == u'G' || k == u'K' || k == u'P') unidade = QStringLiteral("KG");
    else if (k == u'N' || k == u'U') unidade = QStringLiteral("UN");
    // Clearing the key marks it as handled, also when the letter stands for no unit.
    key = QChar();
    if (unidade.isEmpty()) return;
    if (q->State() == DataSetState::Browse) q->Edit();
    q->FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).SetAsString(unidade);
    q->Post();
}

bool ItensDevolucaoPedido::eventFilter(QObject* o, QEvent* e) {
    if (o == t_.DBGrid1->View() && e->type() == QEvent::KeyPress &&
        t_.DBGrid1->SelectedColumn() == t_.DBGrid1->ColumnIndex(QStringLiteral("TIPO_UNIDADE_MEDIDA"))) {
        const QString texto = static_cast<QKeyEvent*>(e)->text();
        // Single letters are taken on the unit column, with or without a valid unit behind them.
        // Digits, arrows, Enter and Tab go on to the grid, so moving around still works.
        if (texto.size() == 1 && texto.at(0).isLetter()) {
            Dispatch(t_.DBGrid1, [&] {
                QChar k = texto.at(0);
                DBGrid1KeyPress(k);
            });
            return true;
        }
    }
    return QObject::eventFilter(o, e);
}

// 3. Leaving the quantity or the price of a row being edited shows its total.
void ItensDevolucaoPedido::DBGrid1ColExit(int coluna) {
    auto* q = t_.Q_Item_Pedido;
    if (!q->Editing() || coluna < 0) return;
    if (coluna != t_.DBGrid1->ColumnIndex(QStringLiteral("QUANTIDADE")) && coluna != t_.DBGrid1->ColumnIndex(QStringLiteral("VALOR_UNITARIO")))
        return;
    q->FieldByName(QStringLiteral("VALOR_TOTAL"))
        .SetAsDecimal(r2(q->FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal() * q->FieldByName(QStringLiteral("VALOR_UNITARIO")).AsDecimal()));
}

// 4. The checks and prices of a row before it is written.
void ItensDevolucaoPedido::Q_Item_PedidoBeforePost(DataSet& d) {
    auto item = [&d](const char* n) -> Field& { return d.FieldByName(QString::fromLatin1(n)); };
    auto cab = [this](const char* n) -> Field& { return t_.MainTable->FieldByName(QString::fromLatin1(n)); };
    auto piso = [](const Decimal& v) {
        recusaRetorno(QStringLiteral("Valor unitário não pode ser menor que ") + rtl::FormatFloat(QStringLiteral("0.00"), v) + QStringLiteral(" !"),
                   MsgDlgType::mtWarning);
    };
    // 1. A refused row shows its unit as it was typed.
    Field& unidade = item("TIPO_UNIDADE_MEDIDA");
    const QString mostrada = unidade.AsString();
    // The grid shows KG and UN, while the row is posted with P and U; other values pass unchanged.
    // The price query below relies on this, as it tests for U. After a successful post the codes
    // stay in the row until Reabre reads it again.
    unidade.SetAsString(mostrada == QLatin1String("KG") ? QStringLiteral("P") : mostrada == QLatin1String("UN") ? QStringLiteral("U") : mostrada);
    try {
        // 2.
        if (ConsultaRetorno(orders::Q_QuantidadeItensPedido_SQL, {{"PEDIDO", item("SEQUENCIAL_PEDIDO").Value()}}).Value().toInt() ==
            t_.LimiteItensPedido)
            recusaRetorno(QStringLiteral("Quantidade de itens maior que a quantidade permitida."), MsgDlgType::mtWarning);
        // 3.
        const QVariant tabela = cab("SEQUENCIAL_TABELA_PRECO").Value();
        // The product must be in the header's price table even when the configuration below turns
        // the price checks off.
        if (ConsultaRetorno(Q_ProdutoNaTabelaDevolucao_SQL, {{"SEQUENCIAL_PRODUTO", item("SEQUENCIAL_PRODUTO").Value()},
                                                          {"SEQUENCIAL_TABELA_PRECO", tabela}})
                .Open()
                .IsEmpty())
            recusaRetorno(QStringLiteral("Este produto não pertence à esta tabela! "), MsgDlgType::mtError);
        // 4.
        const QVariant tabelaMantida = item("VALOR_UNITARIO_TABELA").Value();
        // 5.
        Decimal precoMinimo;
        // A configuration that cannot be read stops the item (its error goes to the error form):
        // taking it as "not used" would let a price below the table through unchecked. Null: not used.
        const int usaTabela = velmo::RetornaConfig(QStringLiteral("UTILIZA_TABELA_PRECO")).toInt();
        // Only the value 1 turns on the price query and its floors. With another value the price
        // is not compared, and the minimum price and minimum weight fields stay as they were.
        if (usaTabela == 1) {
            QVariant condicao = cab("SEQUENCIAL_CONDICAO_PAGAMENTO").Value();
            ConsultaRetorno dadosTabela(Q_TabelaPrecoDevolucao_SQL, {{"SEQUENCIAL_TABELA_PRECO", tabela}});
            auto& dt = dadosTabela.Open();
            const QString tipoPreco = dt.IsEmpty() ? QString() : dt.FieldByName(QStringLiteral("TIPO_PRECO")).AsString();
            const QVariant vista = velmo::RetornaConfig(QStringLiteral("CONDICAO_PAGAMENTO_VISTA"));
            // For table types CA and CO the configured cash condition replaces the order's own,
            // provided it is set and not zero. A price table that is not found leaves the type
            // empty, so the order's condition is used.
            if ((tipoPreco == QLatin1String("CA") || tipoPreco == QLatin1String("CO")) && !vista.isNull() && vista.toDouble() != 0) condicao = vista;
            // The weight parameter is the quantity itself for items sold by weight, and quantity
            // times gross weight for units: 12 units of 2.5 give 30.
            const bool porUnidade = unidade.AsString() == QLatin1String("U");
            const Decimal quantidade = item("QUANTIDADE").AsDecimal();
            auto* p = Q_PPL_TABELA_PRECO;
            p->Close();
            const std::pair<const char*, QVariant> valores[] = {
                {"SEQ_TABELA_PRECO", tabela},
                {"SEQ_PRODUTO", item("SEQUENCIAL_PRODUTO").Value()},
                {"CODIGO_EMPRESA", cab("CODIGO_EMPRESA").Value()},
                {"CODIGO_CLIENTE", cab("CODIGO_CLIENTE").Value()},
                {"SEQ_CONDICAO_PAGAMENTO", condicao},
                {"DATA", cab("DATA_EMISSAO").Value()},
                {"SEQUENCIAL_LINHA", t_.sequencial_linha},
                {"SEQUENCIAL_REGIAO_VENDA", cab("SEQUENCIAL_REGIAO_VENDA").Value()},
                {"CODIGO_REPRESENTANTE", cab("CODIGO_REPRESENTANTE").Value()},
                {"SEQ_ESPECIE_COBRANCA", cab("ID_ESPECIE_COBRANCA").Value()},
                {"ID_SECAO_COMERCIAL", cab("ID_SECAO_COMERCIAL").Value()},
                {"PESO", (porUnidade ? quantidade * item("PESO_BRUTO").AsDecimal() : quantidade).toString()},
                {"QUANTIDADE_PREVISTA", QVariant()},
                {"SEQUENCIAL_ITEM_PEDIDO", QVariant()},
                {"ID_CAMPANHA_FIFO", QVariant()}};
            for (const auto& [nome, valor] : valores) p->ParamByName(QString::fromLatin1(nome)).setValue(valor);
            p->Open();
            auto ppl = [p](const char* n) { return p->FieldByName(QString::fromLatin1(n)).AsDecimal(); };
            // Typed price and floor are both rounded to cents before they are compared, so
            // differences below a cent do not refuse a row: 7.496 against a minimum of 7.504 is
            // 7.50 against 7.50 and passes.
            const Decimal unitario = r2(item("VALOR_UNITARIO").AsDecimal());
            if (ppl("TABELA_PRECO_BASE").sign() != 0) {
                // Without the product in the base table there is no base price to compare with, so
                // the row is refused before the comparison.
                if (p->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO_BASE")).IsNull())
                    recusaRetorno(QStringLiteral("O Produto ") + item("CODIGO_PRODUTO").AsString() + QStringLiteral(" não está informado na Tabela Base ") +
                                   p->FieldByName(QStringLiteral("NUMERO_TABELA_BASE")).AsString() + QStringLiteral(" .Verifique!"),
                               MsgDlgType::mtWarning);
                // Below the base price, a released price decides alone; without one, the promotion
                // price does. With base 10.00 and a typed 9.50: released 9.40 passes and released
                // 9.60 refuses. With no released price, promotion 9.00 passes, promotion 9.80
                // refuses, and no promotion refuses with 10.00 as the floor.
                if (r2(ppl("PRECO_BASE")) > unitario) {
                    const Decimal liberado = ppl("PRECO_LIBERADO");
                    if (liberado.sign() <= 0) {
                        const Decimal promocao = r2(ppl("PRECO_PROMOCAO"));
                        if (promocao.sign() <= 0) piso(ppl("PRECO_BASE"));
                        if (unitario < promocao) piso(ppl("PRECO_PROMOCAO"));
                    } else if (r2(liberado) > unitario) {
                        piso(liberado);
                    }
                }
            } else if (r2(ppl("PRECO_MINIMO")) > unitario) {
                // Without a base table the minimum price is the only floor.
                piso(ppl("PRECO_MINIMO"));
            }
            precoMinimo = ppl("PRECO_MINIMO");
            item("VALOR_UNITARIO_TABELA").SetAsDecimal(precoMinimo);
            item("VALOR_UNITARIO_MINIMO").SetAsDecimal(precoMinimo);
            item("PESO_MINIMO_NEGOCIADO").SetAsDecimal(ppl("PESO_MINIMO_NEGOCIADO"));
        }
        // 6. A re-billing keeps the table price the returned item carried.
        if (refaturamento()) {
            // The value was read before the price step, which overwrites this field. It is put
            // back as it was, null included, while the minimum price found by that step stays. The
            // commission rule below is skipped.
            item("VALOR_UNITARIO_TABELA").SetValue(tabelaMantida);
            return;
        }
        // 7.
        if (ConsultaRetorno(orders::Q_TipoComissao_SQL, {{"codigo_representante", cab("CODIGO_REPRESENTANTE").Value()}}).Text() ==
            QLatin1String("O")) {
            // For commission type O the configuration chooses the table price: T looks it up by
            // table, product, line, condition, client and region, and another value takes the
            // minimum price. Here the order's own payment condition is used, not the cash one.
            // Other commission types keep what the price step left.
            if (velmo::RetornaConfig(QStringLiteral("VALOR_UNITARIO_TABELA_PRECO")).toString() != QLatin1String("T"))
                item("VALOR_UNITARIO_TABELA").SetAsDecimal(precoMinimo);
            else
                item("VALOR_UNITARIO_TABELA")
                    .SetValue(ConsultaRetorno(orders::Q_ValorTabela_SQL, {{"SEQUENCIAL_TABELA_PRECO", tabela},
                                                                        {"SEQUENCIAL_PRODUTO", item("SEQUENCIAL_PRODUTO").Value()},
                                                                        {"SEQUENCIAL_LINHA", t_.sequencial_linha},
                                                                        {"SEQUENCIAL_CONDICAO_PAGAMENTO", cab("SEQUENCIAL_CONDICAO_PAGAMENTO").Value()},
                                                                        {"CODIGO_CLIENTE", cab("CODIGO_CLIENTE").Value()},
                                                                        {"SEQUENCIAL_REGIAO_VENDA", cab("SEQUENCIAL_REGIAO_VENDA").Value()}})
                                  .Value());
        }
    } catch (...) {
        // Any refusal or database error in the checks above passes here, so the grid shows KG or
        // UN again and not the code, and the post is still stopped.
        unidade.SetAsString(mostrada);
        throw;
    }
}

// 5. A written row reaches the database at once; the grid comes back on it.
void ItensDevolucaoPedido::Q_Item_PedidoAfterPost(DataSet& d) {
    auto* q = t_.Q_Item_Pedido;
    // The key is kept before the reopening, which would otherwise leave the grid away from the row
    // just written.
    const QVariant chave = d.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).Value();
    try {
        platform::db::EmTransacao(baseItens(), [q] { q->ApplyUpdates(); });
    } catch (const platform::db::DbError&) {
        // The row stays in the cache as typed.
        recusaRetorno(QStringLiteral("Não foi possível gravar o item. Verifique a quantidade e os valores digitados."), MsgDlgType::mtError);
    }
    // Reached only when the database took the row. Reabre then brings back the values as stored,
    // with the new totals.
    q->CommitUpdates();
    Reabre();
    q->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), chave);
    t_.DBGrid1->SetSelectedColumn(t_.DBGrid1->ColumnIndex(QStringLiteral("QUANTIDADE")));
    colunaAnterior_ = t_.DBGrid1->SelectedColumn();
}

// The deleted row reaches the database at once, with `tambem` in the same transaction; when the
// database refuses, the row comes back and the user is told.
void ItensDevolucaoPedido::excluiAgora(const std::function<void()>& tambem, const QString& falha) {
    auto* q = t_.Q_Item_Pedido;
    try {
        platform::db::EmTransacao(baseItens(), [&] {
            q->ApplyUpdates();
            tambem();
        });
    } catch (const platform::db::DbError&) {
        // CancelUpdates drops the pending deletion from the cache, and the reopening shows the
        // rows as the database still has them. Both come before the message, because the refusal
        // ends the method.
        q->CancelUpdates();
        Reabre();
        recusaRetorno(falha, MsgDlgType::mtError);
    }
    q->CommitUpdates();
    Reabre();
}

// 6. Deleting the current row, at once.
void ItensDevolucaoPedido::SpeedButton4Click(QObject*) {
    auto* q = t_.Q_Item_Pedido;
    if (!q->Active() || q->IsEmpty()) return;
    // Values typed but not posted are dropped, so they are not checked or written just before the
    // row goes.
    if (q->Editing()) q->Cancel();
    q->Delete();
    excluiAgora([] {}, QStringLiteral("Não foi possível excluir o item: o banco de dados recusou a operação."));
    // The returned product just deleted can be added again, since adding skips only the products
    // the order still holds.
    t_.b_adiciona->setEnabled(true);
}

// 7. "&Composição": the composite product gives way to its components, priced by the user.
void ItensDevolucaoPedido::b_ComposicaoClick(QObject*) {
    auto* q = t_.Q_Item_Pedido;
    if (!q->Active() || q->IsEmpty() || q->State() == DataSetState::Insert || !t_.MainTable) return;
    // Key and product are kept now: the key finds the row again after the header is saved and an
    // edit is cancelled, and the product is needed once its row is deleted.
    const QVariant chave = q->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).Value();
    const QVariant produto = q->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value();
    // The header is saved even if the product turns out to have no composition, in which case the
    // item stays.
    gravaCabecalho([](bool) {});
    if (ConsultaRetorno(Q_ComposicaoDevolucao_SQL, {{"SEQUENCIAL_PRODUTO", produto}}).Open().IsEmpty()) {
        MessageDlg(QStringLiteral("Este produto não possui composição!"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    QVariant unidade;
    if (F_DevolucaoMercadoria && F_DevolucaoMercadoria->Q_WorkItemPedido && F_DevolucaoMercadoria->Q_WorkItemPedido->Active())
        unidade = daLista(*F_DevolucaoMercadoria->Q_WorkItemPedido, "TIPO_UNIDADE_MEDIDA");
    if (q->Editing()) q->Cancel();
    // If the row cannot be found again, nothing is deleted; going on would replace whichever item
    // was current.
    if (!q->Locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), chave)) return;
    // The item and its components in one step: a failure keeps the item.
    q->Delete();
    excluiAgora(
        [&] {
            // The components are inserted in the deletion's transaction, so an error here also
            // undoes the deletion.
            ConsultaRetorno(Ins_ComponentesDevolucao_SQL, {{"SEQUENCIAL_PEDIDO", t_.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value()},
                                                        {"SEQUENCIAL_PRODUTO", produto},
                                                        {"TIPO_UNIDADE_MEDIDA", unidade}})
                .Exec();
        },
        QStringLiteral("Não foi possível trocar o item pela composição: o banco de dados recusou a operação."));
    // The cursor goes to the quantity, ready for the user to fill in the components.
    focaQuantidade();
}

}  // namespace invoicing

// The order's minimum prices for the quantity that applies, the forecast quantity of an order
// priced by its mix, "&Calcular" and the price release of the current item.
#include "orders/U_LiberacaoPreco.h"
#include "orders/U_LiberacaoPrecoDetalhe.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe_PrecoMinimo_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace orders {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Field;
using platform::db::Sql;
using rtl::Decimal;

namespace precominimo {

// The items' values as the arrays the price statements take, one entry per item row.
struct ItensPreco {
    // Six parallel lists: the same index in each stands for the same item row. Each row must
    // append to all six, with "NULL" where it has no value, because unnest lines the arrays up by
    // position and a skipped entry would shift the later items onto wrong values.
    QStringList tabelas, produtos, linhas, quantidades, itens, campanhas;
    // Builds a PostgreSQL array literal, for example {12,NULL,30}, or {} for an empty list.
    // Entries are neither quoted nor escaped, so they must be plain numbers or NULL, which is what
    // numero returns.
    static QString lista(const QStringList& v) { return QLatin1Char('{') + v.join(u',') + QLatin1Char('}'); }
    // The names bound here are those of the statement fragment shared by the showing query and the
    // update, so one filled structure serves either.
    void liga(Sql& s) const {
        s.Param(QStringLiteral("TABELAS")).setValue(lista(tabelas));
        s.Param(QStringLiteral("PRODUTOS")).setValue(lista(produtos));
        s.Param(QStringLiteral("LINHAS")).setValue(lista(linhas));
        s.Param(QStringLiteral("QUANTIDADES")).setValue(lista(quantidades));
        s.Param(QStringLiteral("ITENS")).setValue(lista(itens));
        s.Param(QStringLiteral("CAMPANHAS")).setValue(lista(campanhas));
    }
};

// A number of a row as the arrays take it ("NULL" for none).
QString numero(DataSet& ds, int registro, const char* campo) {
    // A column the dataset does not have counts as a null value, so an item query without it still
    // gets a complete array entry.
    Field* f = ds.FindField(QString::fromLatin1(campo));
    if (!f) return QStringLiteral("NULL");
    // Reads the row by its number, so the loops over the items do not have to move the grid's
    // current record.
    const QVariant v = ds.RecordRaw(registro, f->Index());
    if (v.isNull() || v.toString().trimmed().isEmpty()) return QStringLiteral("NULL");
    bool ok = false;
    const QString t = v.toString().trimmed();
    t.toDouble(&ok);
    // Text that already parses with a decimal point is passed on unchanged and keeps its digits.
    // Other text goes through the runtime's own conversion and is rewritten with a point and six
    // decimals, so a "12,5" accepted there becomes "12.500000"; a comma left in would split the
    // array entry in two.
    if (ok) return t;
    double d = 0;
    return rtl::TryStrToFloat(t, d) ? QString::number(d, 'f', 6) : QStringLiteral("NULL");
}

}  // namespace precominimo

using namespace precominimo;

namespace {

// Accepts a null dataset and an unknown column, giving null for both; the two readers below rely
// on this and need no checks of their own.
Field* cabecalho(DataSet* ds, const char* nome) { return ds ? ds->FindField(QString::fromLatin1(nome)) : nullptr; }

// A missing column gives an empty QVariant, the same as having no value to bind.
QVariant valorCabecalho(DataSet* ds, const char* nome) {
    Field* f = cabecalho(ds, nome);
    return f ? f->Value() : QVariant();
}

// A missing column gives a default Decimal, which the sign tests in this screen treat as not
// positive, so a condition on an absent column does not apply.
Decimal decimalCabecalho(DataSet* ds, const char* nome) {
    Field* f = cabecalho(ds, nome);
    return f ? f->AsDecimal() : Decimal();
}

}  // namespace

// Connects the forecast field and the two price buttons to their handlers, and makes sure the
// release list that btnLiberarPrecoVendaClick depends on exists.
void TF_DigitacaoPedidoDetalhe::CriaLiberacaoPreco() {
    // One hidden release list per order screen, freed with it.
    if (!F_LiberacaoPreco.Assigned()) Form::Create<TF_LiberacaoPreco>(this);
    edtQuantidadePrevista->OnExit = [this](QObject* s) { edtQuantidadePrevistaExit(s); };
    btnCalcular->OnClick = [this](QObject* s) { btnCalcularClick(s); };
    btnCalcular->setToolTip(QStringLiteral("Calcula Preço Mínimo para os itens do pedido"));
    btnLiberarPrecoVenda->OnClick = [this](QObject* s) { btnLiberarPrecoVendaClick(s); };
}

// The header's keys every price statement of the order takes.
static void ligaCabecalho(Sql& s, DataSet* cab) {
    // Binds the values that are the same for all items; ItensPreco::liga binds those that vary by
    // item. Both have to run before the statement is opened or executed.
    s.Param(QStringLiteral("EMPRESA")).setValue(valorCabecalho(cab, "CODIGO_EMPRESA"));
    s.Param(QStringLiteral("CLIENTE")).setValue(valorCabecalho(cab, "CODIGO_CLIENTE"));
    s.Param(QStringLiteral("CONDICAO")).setValue(valorCabecalho(cab, "SEQUENCIAL_CONDICAO_PAGAMENTO"));
    s.Param(QStringLiteral("DATA")).setValue(valorCabecalho(cab, "DATA_EMISSAO"));
    s.Param(QStringLiteral("REGIAO")).setValue(valorCabecalho(cab, "SEQUENCIAL_REGIAO_VENDA"));
    s.Param(QStringLiteral("REPRESENTANTE")).setValue(valorCabecalho(cab, "CODIGO_REPRESENTANTE"));
    s.Param(QStringLiteral("ESPECIE")).setValue(valorCabecalho(cab, "ID_ESPECIE_COBRANCA"));
    s.Param(QStringLiteral("SECAO")).setValue(valorCabecalho(cab, "ID_SECAO_COMERCIAL"));
}

// Gathers all item rows into arrays, prices them in one statement and writes the results into the
// grid's PRECO_MINIMO cells. It can run after any change of quantity, since it stores nothing;
// btnCalcularClick is the path that writes prices.
void TF_DigitacaoPedidoDetalhe::CalculaPrecoMinimoItens() {
    if (!MainTable || !MainTable->Active() || !Q_Item_Pedido->Active()) return;
    // A closed order keeps the prices it has, so nothing is recalculated for it.
    if (decimalCabecalho(MainTable, "FECHADO").sign() > 0) return;
    if (decimalCabecalho(MainTable, "VARIACAO_UNIDADE_VENDIDA").sign() > 0) pnlMensagemGrid->setVisible(false);
    DataSet& itens = *Q_Item_Pedido;
    const int n = itens.RecordCount();
    if (n == 0) return;
    const bool mix = F_DigitacaoPedido.Assigned() && F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto;
    const Decimal prevista = decimalCabecalho(MainTable, "QUANTIDADE_PREVISTA");
    // The order's own price table stands in for items that carry none.
    const QString tabelaPedido = valorCabecalho(MainTable, "SEQUENCIAL_TABELA_PRECO").toString();
    ItensPreco p;
    for (int r = 0; r < n; ++r) {
        // The mix's forecast, unless the items already passed it; else the item's own quantity.
        QString quantidade = numero(itens, r, "QUANTIDADE_ITEM_FATOR");
        // Under the mix, each item is priced for the larger of the forecast and the total already
        // entered: a forecast of 100 with 80 entered uses 100, with 120 entered uses 120. A null
        // total counts as zero.
        if (mix) {
            const QString total = numero(itens, r, "TOTAL_QUANTIDADE_ITEM");
            const Decimal t = total == QLatin1String("NULL") ? Decimal() : Decimal::fromString(total);
            quantidade = (prevista >= t ? prevista : t).toString();
        }
        const QString tabela = numero(itens, r, "SEQUENCIAL_TABELA_PRECO");
        // The item's table comes first, then the order's; when neither is set the entry is still
        // added as NULL to keep the lists aligned.
        p.tabelas << (tabela != QLatin1String("NULL") ? tabela : (tabelaPedido.isEmpty() ? QStringLiteral("NULL") : tabelaPedido));
        p.produtos << numero(itens, r, "SEQUENCIAL_PRODUTO");
        p.linhas << numero(itens, r, "SEQUENCIAL_LINHA");
        p.quantidades << quantidade;
        p.itens << numero(itens, r, "SEQUENCIAL_ITEM_PEDIDO");
        p.campanhas << numero(itens, r, "ID_CAMPANHA_FIFO");
    }
    Sql s(QString::fromUtf8(Q_PrecoMinimoItens_SQL));
    p.liga(s);
    ligaCabecalho(s, MainTable);
    auto& precos = s.Open();
    Field* minimo = itens.FindField(QStringLiteral("PRECO_MINIMO"));
    // Without the column in the item query there is nowhere to show the result, so the method
    // stops.
    if (!minimo) return;
    // Shown only: the items and the database keep their values.
    platform::db::ControlsOff quieto(itens);
    // ORDEM counts from 1 in the order the arrays were filled, so ORDEM 3 belongs to row index 2.
    // Placing by ORDEM rather than by a counter keeps prices on the right rows even if an item
    // gets no result row. The item rows must not be reordered between filling the arrays and this
    // loop.
    for (precos.First(); !precos.Eof(); precos.Next())
        itens.SetShownValue(int(precos.FieldByName(QStringLiteral("ORDEM")).AsInteger()) - 1, minimo->Index(),
                            rtl::FormatFloat(QStringLiteral("###,##0.0000"), precos.FieldByName(QStringLiteral("PRECO_MINIMO")).AsDecimal()));
}

// Acts only for an order screen working with the negotiated mix. It updates the remaining
// quantity, may open the first item entry, and then refreshes the minimum prices, which depend on
// the forecast.
void TF_DigitacaoPedidoDetalhe::edtQuantidadePrevistaExit(QObject*) {
    if (!MainTable || !F_DigitacaoPedido.Assigned() || !F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto) return;
    // The remaining quantity is written to the header below, which needs an edit state; an insert
    // in progress is left as it is.
    if (MainTable->State() == DataSetState::Browse) MainTable->Edit();
    const Decimal prevista = decimalCabecalho(MainTable, "QUANTIDADE_PREVISTA");
    const Decimal total = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty()
                              ? Q_Item_Pedido->FieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).AsDecimal().roundHalfEven(0)
                              : Decimal();
    // The remainder never goes below zero: forecast 100 and total 80 leave 20, total 130 leaves 0.
    // The total is first rounded to a whole number with ties to even, so 80.5 counts as 80 and
    // 81.5 as 82.
    const Decimal restante = prevista - total;
    MainTable->FieldByName(QStringLiteral("RESTANTE_MIX_PRODUTO")).SetAsDecimal(restante.sign() < 0 ? Decimal() : restante);
    QuantidadePrevista_OK = prevista.sign() > 0;
    // Only a new order whose required header fields have all been accepted goes straight on to
    // adding an item; on an existing order, leaving the field just recalculates.
    if (MainTable->State() == DataSetState::Insert && QuantidadePrevista_OK && Agente_OK && Cliente_OK && Categoria_OK && DataEntrega_OK &&
        TabelaPreco_OK && CondicaoPagamento_OK && EspeciePagamento_OK && NotaDevolucao_Ok)
        B_AdicionaClick(B_Adiciona);
    CalculaPrecoMinimoItens();
}

// Settles the header first, then rewrites the items' prices in the database and reopens them.
// Unlike CalculaPrecoMinimoItens, this changes stored values.
void TF_DigitacaoPedidoDetalhe::btnCalcularClick(QObject*) {
    if (!btnCalcular->isEnabled() || !MainTable) return;
    // The header is saved, or its changes dropped when the order may no longer change.
    auto gravaCabecalho = [this](bool modifica) {
        // Does nothing unless the header is being edited. Otherwise it sets modifica_item before
        // saving, and puts the header back into edit if saving or cancelling left that state, so
        // later field assignments still work.
        if (!MainTable->Editing()) return;
        modifica_item = modifica;
        if (alterarPedido()) Grava();
        else MainTable->Cancel();
        if (!MainTable->Editing()) MainTable->Edit();
    };
    // Some of the forecast is still open. Answering no leaves the order untouched; answering yes
    // lowers the forecast to what was really entered.
    if (decimalCabecalho(MainTable, "RESTANTE_MIX_PRODUTO").sign() > 0) {
        if (MessageDlg(QStringLiteral("ATENÇÃO! A Quantidade Prevista Negociada não foi atingida. Deseja atualizar a quantidade prevista e "
                                      "prosseguir?\r\n(Obs: O Valor Unitário Mínimo será calculado com base na nova quantidade prevista)."),
                       MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
            return;
        if (MainTable->Editing()) {
            // Saves the pending header first, then sets the forecast to the items' rounded total
            // and the remainder to zero. Those two new values are stored by the second save
            // further down. With a forecast of 100 and 80 entered, the order ends with 80 and 0.
            gravaCabecalho(true);
            const Decimal total = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty()
                                      ? Q_Item_Pedido->FieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).AsDecimal().roundHalfEven(0)
                                      : Decimal();
            MainTable->FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).SetAsDecimal(total);
            MainTable->FieldByName(QStringLiteral("RESTANTE_MIX_PRODUTO")).SetAsDecimal(Decimal());
        }
    }
    gravaCabecalho(false);
    cxGridItens->setFocus(Qt::OtherFocusReason);
    // Pending item edits are dropped because the statement below updates the item rows directly in
    // the database and the dataset is reloaded afterwards.
    Q_Item_Pedido->CancelUpdates();
    // Reopens the items on every way out, including the early return for an empty order and an
    // exception from the statement, so the grid does not keep rows whose edits were cancelled.
    rtl::ScopeExit reabre{[this] { ReabreItensPedido(); }};
    DataSet& itens = *Q_Item_Pedido;
    const int n = itens.RecordCount();
    if (n == 0) return;
    // Each item by its own table and line, for the order's total quantity; all in one statement.
    const QString tabelaPedido = valorCabecalho(MainTable, "SEQUENCIAL_TABELA_PRECO").toString();
    ItensPreco p;
    for (int r = 0; r < n; ++r) {
        const QString tabela = numero(itens, r, "SEQUENCIAL_TABELA_PRECO");
        p.tabelas << (tabela != QLatin1String("NULL") ? tabela : (tabelaPedido.isEmpty() ? QStringLiteral("NULL") : tabelaPedido));
        p.produtos << numero(itens, r, "SEQUENCIAL_PRODUTO");
        p.linhas << numero(itens, r, "SEQUENCIAL_LINHA");
        // Each item is priced for the whole order's quantity, not its own: items of 30 and 50 are
        // both priced for 80.
        p.quantidades << numero(itens, r, "TOTAL_QUANTIDADE_ITEM");
        p.itens << numero(itens, r, "SEQUENCIAL_ITEM_PEDIDO");
        p.campanhas << numero(itens, r, "ID_CAMPANHA_FIFO");
    }
    Sql s(QString::fromUtf8(Q_AtualizaPrecoMinimoItens_SQL));
    p.liga(s);
    ligaCabecalho(s, MainTable);
    // The new prices exist only in the database at this point; the reopening at scope exit brings
    // them to the grid.
    s.Exec();
}

// Opens the release list's entry form for the current item, either on a release that already fits
// or on a new one filled from the order. The order's data travels in the detail form's
// vLiberacaoTelaPedido.
void TF_DigitacaoPedidoDetalhe::btnLiberarPrecoVendaClick(QObject*) {
    if (!MainTable || !Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty() || !F_LiberacaoPreco.Assigned()) return;
    // A release is tied to the forecast quantity, which could still change while part of it is
    // open.
    if (decimalCabecalho(MainTable, "RESTANTE_MIX_PRODUTO").sign() > 0) {
        MessageDlg(QStringLiteral("Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior que zero"),
                   MsgDlgType::mtError, mbOK);
        return;
    }
    TF_LiberacaoPreco& lista = *F_LiberacaoPreco;
    TF_LiberacaoPrecoDetalhe& detalhe = *lista.Detalhe;
    auto item = [this](const char* n) -> Field& { return Q_Item_Pedido->FieldByName(QString::fromLatin1(n)); };
    auto cab = [this](const char* n) { return valorCabecalho(MainTable, n); };
    // Whatever happens, the record is emptied and the items show the released price.
    rtl::ScopeExit fim{[this, &detalhe] {
        detalhe.vLiberacaoTelaPedido.clear();
        ReabreItensPedido();
    }};
    const QDate emissao = cab("DATA_EMISSAO").toDateTime().date();
    Sql existente(QString::fromUtf8(Q_LiberacaoPrecoItem_SQL));
    existente.Param(QStringLiteral("CODIGO_CLIENTE")).setValue(cab("CODIGO_CLIENTE"));
    existente.Param(QStringLiteral("CODIGO_REPRESENTANTE")).setValue(cab("CODIGO_REPRESENTANTE"));
    existente.Param(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).setValue(cab("SEQUENCIAL_TABELA_PRECO"));
    existente.Param(QStringLiteral("CODIGO_EMPRESA")).setValue(cab("CODIGO_EMPRESA"));
    existente.Param(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(item("SEQUENCIAL_PRODUTO").Value());
    existente.Param(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(item("SEQUENCIAL_ITEM_PEDIDO").Value());
    // The match on DATA_VENCIMENTO is an exact one, so the issue date is bound at midnight with
    // its time of day removed.
    existente.Param(QStringLiteral("DATA_VENCIMENTO")).setValue(QDateTime(emissao, QTime(0, 0)));
    existente.Param(QStringLiteral("QUANTIDADE")).setValue(cab("QUANTIDADE_PREVISTA"));
    auto& achada = existente.Open();
    lista.DBLookupComboBox1->SetKeyValue(cab("CODIGO_EMPRESA"));
    // Leaves exactly one blank record, which makes front() valid below. The reference taken from
    // it holds until the vector is cleared on exit.
    detalhe.vLiberacaoTelaPedido.assign(1, TLiberacaoTelaPedido{});
    lista.B_LocalizaClick(lista.B_Localiza);
    TLiberacaoTelaPedido& r = detalhe.vLiberacaoTelaPedido.front();
    // Set before the two paths divide, so an existing release and a new one both receive the
    // item's current unit price.
    r.PRECO_LIBERADO = item("VALOR_UNITARIO").AsDecimal();
    // The release must be found by the query and also be present in the list's own dataset, since
    // the list alters its current record. If either fails, a new release is entered instead.
    if (!achada.IsEmpty() &&
        lista.MainTable->Locate(QStringLiteral("ID_LIBERACAO_PRECO"), achada.FieldByName(QStringLiteral("ID_LIBERACAO_PRECO")).Value())) {
        // The same handler serves altering and creating; the button passed as sender tells them
        // apart.
        lista.B_NovoClick(lista.B_Altera);
        return;
    }
    // The client and the representative are handed over by their entity codes, whereas the search
    // above used CODIGO_CLIENTE and CODIGO_REPRESENTANTE; the two kinds are not interchangeable.
    r.CODIGO_CLIENTE = cab("CODIGO_ENTIDADE_CLIENTE").toDouble();
    r.CODIGO_EMPRESA = cab("CODIGO_EMPRESA").toDouble();
    r.CODIGO_REPRESENTANTE = cab("CODIGO_ENTIDADE_REPRESENTANTE").toDouble();
    r.SEQUENCIAL_TABELA_PRECO = cab("SEQUENCIAL_TABELA_PRECO").toDouble();
    r.NUMERO_TABELA = cab("NUMERO_TABELA").toString();
    r.CODIGO_PRODUTO = item("CODIGO_PRODUTO").AsFloat();
    r.DATA = emissao;
    const QString tipo = cab("TIPO_QTDE_NEGOCIADA").toString();
    r.PESO_MINIMO_LIBERACAO = tipo == QLatin1String("P")   ? decimalCabecalho(MainTable, "QUANTIDADE_PREVISTA")
                              : tipo == QLatin1String("I") ? item("QUANTIDADE_ITEM_FATOR").AsDecimal()
                                                           : Decimal();
    r.SEQUENCIAL_CONDICAO_PAGAMENTO = cab("SEQUENCIAL_CONDICAO_PAGAMENTO").toDouble();
    r.CODIGO_CONDICAO_PAGAMENTO = cab("CODIGO_CONDICAO_PAGAMENTO").toString();
    r.SEQUENCIAL_ITEM_PEDIDO = item("SEQUENCIAL_ITEM_PEDIDO").AsFloat();
    lista.B_NovoClick(lista.B_Novo);
}

}  // namespace orders

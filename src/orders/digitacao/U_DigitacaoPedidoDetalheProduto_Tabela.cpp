// The item's own price table (combo and its checks), the billing-criteria searches and the
// screen's Enter key.
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheProduto_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace orders {

using namespace platform::ui;
using platform::db::Query;
using platform::db::Sql;

namespace itemtabela {

}  // namespace itemtabela

// Builds the price table combo and the billing search buttons and wires their events. The panel,
// the billing tab with its grid layout, the edits and the product and exit buttons must already
// exist. The table query is only created here; PreparaTabelasPreco gives it its text and opens it.
void TF_DigitacaoPedidoDetalheProduto::CriaTabelaPrecoEFaturamento() {
    auto* lt = new QHBoxLayout(pnlTabelaPreco);
    lt->addWidget(new Label(pnlTabelaPreco, QStringLiteral("lblTabelaPreco"), QStringLiteral("Tabela Preço")));
    Q_TabelaPreco = new Query(this);
    Q_TabelaPreco->setObjectName(QStringLiteral("Q_TabelaPreco"));
    dsTabelaPreco = new DataSource(this, QStringLiteral("dsTabelaPreco"), Q_TabelaPreco);
    // Two sources are involved: the screen's ListSource goes to the constructor, while the combo's
    // own ListSource, set next, supplies the choices.
    cmbTabelaPreco = new DBLookupComboBox(pnlTabelaPreco, QStringLiteral("cmbTabelaPreco"), ListSource, QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
    cmbTabelaPreco->ListSource = dsTabelaPreco;
    cmbTabelaPreco->KeyField = QStringLiteral("SEQUENCIAL_TABELA_PRECO");
    cmbTabelaPreco->ListField = QStringLiteral("DESCRICAO");
    lt->addWidget(cmbTabelaPreco, 1);
    // A choice in the list closes the drop-down with it.
    cmbTabelaPreco->OnClick = [this](QObject* s) { cmbTabelaPrecoCloseUp(s); };
    // Leaving the combo catches a change made without a click. After a click it does nothing more,
    // because trocaTabelaPreco has already recorded that table.
    cmbTabelaPreco->OnExit = [this](QObject* s) { cmbTabelaPrecoExit(s); };

    // The cast is unchecked, so the tab's layout has to be a QGridLayout.
    auto* fat = static_cast<QGridLayout*>(TabSheet3->layout());
    b_DescFaturamento = new SpeedButton(TabSheet3, QStringLiteral("b_DescFaturamento"), QStringLiteral("..."));
    btnUnidade = new SpeedButton(TabSheet3, QStringLiteral("btnUnidade"), QStringLiteral("..."));
    fat->addWidget(b_DescFaturamento, 0, 2);
    fat->addWidget(btnUnidade, 2, 2);
    b_DescFaturamento->OnClick = [this](QObject* s) { b_DescFaturamentoClick(s); };
    btnUnidade->OnClick = [this](QObject* s) { btnUnidadeClick(s); };
    DBEdit4->OnExit = [this](QObject* s) { DBEdit4Exit(s); };
    DBEdit6->OnExit = [this](QObject* s) { DBEdit6Exit(s); };
    // The unit is compared by plain equality in Q_UnidadeFaturamento_SQL, so a typed kg has to
    // become KG to match.
    DBEdit6->SetCharCase(CharCase::Upper);
    // F3 in a code edit presses its search button.
    for (auto [e, b] : {std::pair<DBEdit*, SpeedButton*>{Codigo_Produto, B_Produto}, {DBEdit4, b_DescFaturamento}, {DBEdit6, btnUnidade}}) {
        // The captures copy both pointers under the same names: C++17 does not let a lambda
        // capture structured bindings directly, and references would not outlive the loop.
        e->OnKeyDown = [this, e = e, b = b](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F3 && b->isEnabled()) b->Click();
            else if (e == Codigo_Produto && (key == Qt::Key_Return || key == Qt::Key_Enter) && Codigo_Produto->text().trimmed().isEmpty()) {
                // Enter on an empty product code leaves the screen. Key preview goes off before
                // the click so that the form's own Enter handling does not act on the same key.
                KeyPreview = false;
                B_Sair->Click();
            }
        };
    }
}

// Loads the tables this order may use and places the combo. For a new item it also writes the
// starting table into the item, so the item must already accept changes.
void TF_DigitacaoPedidoDetalheProduto::PreparaTabelasPreco(bool novo) {
    TF_DigitacaoPedidoDetalhe& detalhe = *F_DigitacaoPedidoDetalhe;
    const bool negociada = pedido("VARIACAO_UNIDADE_VENDIDA").AsInteger() == 1;
    // The header's list becomes a subquery, and the optional filter can only come last, after the
    // closing fragment.
    QString texto = QString::fromUtf8(Q_TabelaPreco_Inicio) + detalhe.alimentaSqlTabelaPreco(QStringLiteral("P")) + QString::fromUtf8(Q_TabelaPreco_Fim);
    if (negociada) texto += QString::fromUtf8(Q_TabelaPreco_Negociada);
    Q_TabelaPreco->Close();
    Q_TabelaPreco->SetSql(texto);
    const int descentralizada = ParametroVenda("TABELA_PRECO_DESCENTRALIZADA");
    const std::pair<const char*, QVariant> vinculos[] = {{"CODIGO_CLIENTE", pedido("CODIGO_CLIENTE").Value()},
                                                         {"CODIGO_REPRESENTANTE", pedido("CODIGO_REPRESENTANTE").Value()},
                                                         {"DESCENTRALIZADA", descentralizada},
                                                         {"CODIGO_EMPRESA", pedido("CODIGO_EMPRESA").Value()},
                                                         {"VARIACAO_UNIDADE_VENDIDA", pedido("VARIACAO_UNIDADE_VENDIDA").Value()},
                                                         {"TIPO_QTDE_NEGOCIADA", pedido("TIPO_QTDE_NEGOCIADA").Value()}};
    // The parameters depend on the text just set; TIPO_QTDE_NEGOCIADA, for one, is added by the
    // optional filter. Each value is therefore bound only if its parameter is found, and this must
    // come after SetSql.
    for (auto& [nome, valor] : vinculos)
        if (auto* p = Q_TabelaPreco->ParamsList().find(QString::fromLatin1(nome))) p->setValue(valor);
    Q_TabelaPreco->Open();
    cmbTabelaPreco->LoadList();
    // The table can be chosen only while the item is new; an existing item shows its table in a
    // disabled combo.
    cmbTabelaPreco->setEnabled(novo);
    if (novo) {
        Q_TabelaPreco->Locate(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), pedido("SEQUENCIAL_TABELA_PRECO").Value());
        // The value comes from the list's current row and not straight from the order, so the item
        // never starts with a table outside the list. An empty list leaves it null.
        item("SEQUENCIAL_TABELA_PRECO").SetValue(Q_TabelaPreco->IsEmpty() ? QVariant() : Q_TabelaPreco->FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).Value());
    } else {
        // For an existing item only the cursor moves, and the stored table is not rewritten.
        Q_TabelaPreco->Locate(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), item("SEQUENCIAL_TABELA_PRECO").Value());
    }
    cmbTabelaPreco->refresh();
}

// Common path for both combo events: it detects a real change of table, clears the product and
// checks the new table against the order. The flag tells whether the choice came from the list or
// from leaving the combo.
void TF_DigitacaoPedidoDetalheProduto::trocaTabelaPreco(bool fechouLista) {
    if (!vMultiTabelaAppPedido || !MainTable) return;
    const QVariant escolhida = cmbTabelaPreco->KeyValue();
    // Both events can report the same choice. If a click handled table 7, the exit finds 7 again
    // and returns here, which keeps a product entered in between from being cleared.
    if (!escolhida.isValid() || escolhida.isNull() || escolhida.toDouble() == vSequencialTabelaPreco) return;
    Q_TabelaPreco->Locate(QStringLiteral("SEQUENCIAL_TABELA_PRECO"), escolhida);
    // Recorded before the handlers below run, so a nested event finds this table already dealt
    // with.
    vSequencialTabelaPreco = escolhida.toDouble();
    if (!MainTable->Editing()) MainTable->Edit();
    // The product was chosen under the previous table, so it has to be entered again under the new
    // one.
    item("CODIGO_PRODUTO").Clear();
    item("NOME").Clear();
    if (fechouLista) Codigo_ProdutoExit(cmbTabelaPreco);
    validaTabelaPrecoItem();
}

void TF_DigitacaoPedidoDetalheProduto::cmbTabelaPrecoCloseUp(QObject*) { trocaTabelaPreco(true); }
void TF_DigitacaoPedidoDetalheProduto::cmbTabelaPrecoExit(QObject*) { trocaTabelaPreco(false); }

// Checks, in this order, the payment condition, the block status and the ownership of the table.
// It reads the row under the list's cursor, so the caller must first locate the item's table. It
// has no false result: a failed check goes through Recusa with its message.
bool TF_DigitacaoPedidoDetalheProduto::validaTabelaPrecoItem() {
    // Only an item priced from a table of its own has the list.
    if (!Q_TabelaPreco->Active() || Q_TabelaPreco->IsEmpty()) return true;
    const QVariant numero = Q_TabelaPreco->FieldByName(QStringLiteral("NUMERO_TABELA")).Value();
    if (Sql(Q_TabelaItemCondicao_SQL, {{"NUMERO_TABELA", numero},
                                                      {"SEQUENCIAL_CONDICAO_PAGAMENTO", pedido("SEQUENCIAL_CONDICAO_PAGAMENTO").Value()}})
            .Open()
            .IsEmpty())
        Recusa(QString::fromUtf8("Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de preço informada neste Item !"));
    if (Sql(Q_TabelaItemSituacao_SQL, {{"NUMERO_TABELA", numero}}).Text() == QLatin1String("B"))
        Recusa(QString::fromUtf8("Não é possível realizar esta operação com uma Tabela Bloqueada!"));
    const int descentralizada = ParametroVenda("TABELA_PRECO_DESCENTRALIZADA");
    if (Sql(Q_TabelaItemDono_SQL, {{"NUMERO_TABELA", numero},
                                                  {"DESCENTRALIZADA", descentralizada},
                                                  {"CODIGO_EMPRESA", pedido("CODIGO_EMPRESA").Value()},
                                                  {"CODIGO_REPRESENTANTE", pedido("CODIGO_REPRESENTANTE").Value()},
                                                  {"CODIGO_CLIENTE", pedido("CODIGO_CLIENTE").Value()}})
            .Open()
            .IsEmpty())
        Recusa(QString::fromUtf8("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Billing criteria

void TF_DigitacaoPedidoDetalheProduto::b_DescFaturamentoClick(QObject*) {
    auto* p = velmo::F_PesquisaGlobal5.get();
    if (!p || !MainTable) return;
    const QString texto = QString::fromUtf8(Pesq_ProdutoFaturamento_SQL);
    p->Query->Close();
    p->Query->SetSql(texto);
    const QVariant escolhido = p->Open(texto, 2, 2, 3, velmo::pgWordSearch);
    // A search closed without a choice leaves the item untouched and does not even put it into
    // edit.
    if (escolhido.isNull() || escolhido.toString().isEmpty()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    item("CODIGO_PRODUTO_FATURAMENTO").SetValue(escolhido);
    // Setting the field from code does not leave the edit, so its exit handler is called by hand
    // to fill in the name. That handler needs the item in edit, hence the step above.
    DBEdit4Exit(DBEdit4);
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit4Exit(QObject*) {
    // Passing through the field while merely viewing must not write to the item.
    if (!itemEditando()) return;
    item("NOME_PRODUTO_FATURAMENTO")
        .SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.PRODUTO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_PRODUTO"),
                                           QString(), item("CODIGO_PRODUTO_FATURAMENTO").Value()));
}

// The product whose conversions decide the billing unit: the billing product if given, otherwise
// the item's own. With item product 45 and no billing product it is 45; with billing product 120
// it is 120. The search and the check both use it, so they agree on the allowed units.
QVariant TF_DigitacaoPedidoDetalheProduto::produtoDaUnidadeFaturamento() const {
    const QVariant faturamento = item("CODIGO_PRODUTO_FATURAMENTO").Value();
    return faturamento.isNull() || faturamento.toString().isEmpty() ? item("CODIGO_PRODUTO").Value() : faturamento;
}

void TF_DigitacaoPedidoDetalheProduto::btnUnidadeClick(QObject*) {
    auto* p = velmo::F_PesquisaGlobal5.get();
    if (!p || !MainTable) return;
    const QString texto = QString::fromUtf8(Pesq_UnidadeFaturamento_SQL);
    p->Query->Close();
    p->Query->SetSql(texto);
    // Bound after SetSql, since the parameter belongs to the new text.
    p->Query->ParamByName(QStringLiteral("codigo_produto")).setValue(produtoDaUnidadeFaturamento());
    const QVariant escolhido = p->Open(texto, 2, 1, 1, velmo::pgSingle);
    if (escolhido.isNull() || escolhido.toString().isEmpty()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    item("UNIDADE_MEDIDA_FATURAMENTO").SetValue(escolhido);
    // Fills in the description through the same check that a typed unit goes through.
    DBEdit6Exit(DBEdit6);
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit6Exit(QObject*) {
    if (!itemEditando()) return;
    const QString unidade = item("UNIDADE_MEDIDA_FATURAMENTO").AsString().trimmed();
    // An empty unit is allowed; only its description has to go.
    if (unidade.isEmpty()) {
        item("DESC_UNIDADE_MEDIDA_FAT").Clear();
        return;
    }
    // The query object is named because q refers to the result it opened; it must live until the
    // description has been read.
    Sql s(Q_UnidadeFaturamento_SQL, {{"codigo_produto", produtoDaUnidadeFaturamento()}, {"CODIGO_UNIDADE_FATURAMENTO", unidade}});
    auto& q = s.Open();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de unidade do "
                                  "cadastro de produto."),
                   MsgDlgType::mtWarning, mbOK);
        // The rejected unit stays in its field for correction. Only the description is cleared,
        // before the abort ends the handler.
        item("DESC_UNIDADE_MEDIDA_FAT").Clear();
        rtl::Abort();
    }
    item("DESC_UNIDADE_MEDIDA_FAT").SetValue(q.Fields(0).Value());
}

// ---------------------------------------------------------------------------------------------
// Enter moves through the screen: a grid's columns, then its rows; radio groups are passed over.

void TF_DigitacaoPedidoDetalheProduto::FormKeyPress(QObject*, QChar& key) {
    if (key == QChar(13)) {
        QWidget* ativo = ActiveControl();
        Grid* grade = nullptr;
        // The focus may be on an editor inside the grid, so the search climbs through the parents
        // until it meets a grid.
        for (QWidget* w = ativo; w && !grade; w = w->parentWidget()) grade = dynamic_cast<Grid*>(w);
        if (grade) {
            grade->SelectNextColumn();
        } else if (!(ativo && dynamic_cast<Memo*>(ativo))) {
            // A memo is left out so that Enter can still start a new line in it. Elsewhere the key
            // is consumed and the focus moves on.
            key = QChar(0);
            SelectNext(true);
        }
        // The focus may have changed above, so it is read again. A grid whose data is at the end
        // is left for the next control, otherwise Enter would never get out of it.
        ativo = ActiveControl();
        grade = nullptr;
        for (QWidget* w = ativo; w && !grade; w = w->parentWidget()) grade = dynamic_cast<Grid*>(w);
        if (grade && grade->DataLink::DataSet() && grade->DataLink::DataSet()->Eof()) {
            key = QChar(0);
            SelectNext(true);
        }
        for (QWidget* w = ActiveControl(); w; w = w->parentWidget())
            if (dynamic_cast<DBRadioGroup*>(w)) {
                // A radio group is skipped with one step from wherever the focus has landed; the
                // break keeps nested parents from causing a second one.
                SelectNext(true);
                break;
            }
    }
    // Runs for each key, not just Enter, so pending events such as focus changes are handled
    // before the key press returns.
    QApplication::processEvents();
}

}  // namespace orders

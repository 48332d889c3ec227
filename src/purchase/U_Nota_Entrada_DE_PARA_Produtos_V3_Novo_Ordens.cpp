// The third-generation import screen's purchase orders: the list the clerk builds from the
// supplier's open orders, the memo the save and the cost split read, and the refresh of every
// item from the material register and the listed orders.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <set>

#include "frame/U_NotaEntrada.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Pergunta.h"
#include "purchase/OrdemCompraNota_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Ordens_SQL.h"

namespace purchase {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Field;
using platform::db::FieldType;
using platform::db::Query;
using platform::db::Sql;

namespace {

Field& Campo(DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

}  // namespace

// Builds the empty order list and ties it to the memo, the grid, the two buttons and the item
// rows. NUMERO_ORDEM_COMPRA is not defined here although the grid and the memo read it, so the
// dataset must already carry that field.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::criaOrdensCompra() {
    auto& o = *RxMemoryOrdemCompra;
    o.Close();
    o.AddFieldDef(QStringLiteral("ANO_ORDEM_COMPRA"), FieldType::Numeric);
    o.AddFieldDef(QStringLiteral("CODIGO_EMPENHO"), FieldType::Numeric);
    o.AddFieldDef(QStringLiteral("PRAZO_PAGAMENTO"), FieldType::String, 40);
    o.Open();
    // From here on a row posted or deleted in the list rewrites the memo, so code that changes the
    // list need not touch the memo itself.
    o.AfterPost = [this](DataSet& d) { RxMemoryOrdemCompraAfterPost(d); };
    o.AfterDelete = [this](DataSet& d) { RxMemoryOrdemCompraAfterDelete(d); };
    DS_RxMemoryOrdemCompra = new DataSource(this, QStringLiteral("DS_RxMemoryOrdemCompra"), RxMemoryOrdemCompra);

    // The memo is what the save reads: hidden, it follows the list. The second generation's
    // memo buttons give way to the list's.
    Label2->setVisible(false);
    for (QWidget* w : {static_cast<QWidget*>(Memo_OrdemCompra), static_cast<QWidget*>(B_OrdemCompra), static_cast<QWidget*>(B_LimpaOC)})
        w->setVisible(false);
    auto* l = gbOrdemCompra->layout();
    grd_OC = new Grid(gbOrdemCompra, QStringLiteral("grd_OC"), DS_RxMemoryOrdemCompra);
    AddColumns(grd_OC, {{.Caption = "Ano", .FieldName = "ANO_ORDEM_COMPRA", .Width = 50},
                        {.Caption = "Número", .FieldName = "NUMERO_ORDEM_COMPRA", .Width = 80},
                        {.Caption = "Conta Contábil", .FieldName = "CODIGO_EMPENHO", .Width = 90},
                        {.Caption = "Prazo Pagamento", .FieldName = "PRAZO_PAGAMENTO", .Width = 200}});
    grd_OC->ReadOnly = true;
    grd_OC->setFixedHeight(90);
    l->addWidget(grd_OC);
    auto* botoes = new QVBoxLayout;
    b_add_ordem = new SpeedButton(gbOrdemCompra, QStringLiteral("b_add_ordem"), QStringLiteral("+"));
    b_add_ordem->setToolTip(QStringLiteral("Adiciona registro "));
    b_exclui_ordem = new SpeedButton(gbOrdemCompra, QStringLiteral("b_exclui_ordem"), QStringLiteral("-"));
    b_exclui_ordem->setToolTip(QStringLiteral("Exclui registro "));
    botoes->addWidget(b_add_ordem);
    botoes->addWidget(b_exclui_ordem);
    botoes->addStretch();
    if (auto* h = qobject_cast<QBoxLayout*>(l)) h->addLayout(botoes);
    b_add_ordem->OnClick = [this](QObject* s) { b_add_ordemClick(s); };
    b_exclui_ordem->OnClick = [this](QObject* s) { b_exclui_ordemClick(s); };
    // A product the clerk gives an item refreshes every item; a pass over the items (the mapping,
    // this refresh) completes its rows itself.
    auto produto = [this](DataSet& d) {
        Field& f = Campo(d, "ProdutoPara");
        // The handler already on the field is kept and runs first, so the refresh starts after its
        // work is done.
        auto linha = f.OnChange;
        f.OnChange = [this, linha](Field& c) {
            if (linha) linha(c);
            // lotes_ is above zero while a pass walks the items. Without this test the refresh
            // would start itself again when it clears ProdutoPara on a rejected row. A cleared
            // product starts no refresh either.
            if (lotes_ == 0 && !c.AsString().isEmpty()) AtualizaItensOrdemCompra();
        };
    };
    auto antes = RxMemoryData->AfterOpen;
    // The hook goes on at each opening, after the handler that was there before; a dataset that is
    // already open gets it directly below.
    RxMemoryData->AfterOpen = [antes, produto](DataSet& d) {
        if (antes) antes(d);
        produto(d);
    };
    if (RxMemoryData->Active()) produto(*RxMemoryData);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_add_ordemClick(QObject*) {
    const QString escolhida = pesquisaOrdemCompra();
    // An empty key means no order was picked: the list and the items stay as they are.
    if (escolhida.isEmpty()) return;
    Sql consulta(OrdemCompraPorChave_SQL, {{"ordem", escolhida}});
    Query& q = consulta.Open();
    // Only the first row of the answer is used. When the key finds nothing, no order is added, but
    // the items are still refreshed.
    if (!q.Eof()) {
        auto& o = *RxMemoryOrdemCompra;
        o.Append();
        Campo(o, "ANO_ORDEM_COMPRA").SetValue(q.FieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).Value());
        Campo(o, "NUMERO_ORDEM_COMPRA").SetValue(q.FieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).AsString());
        Campo(o, "CODIGO_EMPENHO").SetValue(q.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
        Campo(o, "PRAZO_PAGAMENTO").SetValue(q.FieldByName(QStringLiteral("PRAZO_PAGAMENTO")).AsString());
        // Posting fires the AfterPost hook, so the memo already names the new order when the
        // refresh below begins.
        o.Post();
    }
    AtualizaItensOrdemCompra();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_exclui_ordemClick(QObject*) {
    auto& o = *RxMemoryOrdemCompra;
    if (o.IsEmpty()) return;
    if (!Confirma(QString::fromUtf8("Confirma exclusão do registro selecionado?"))) return;
    o.Delete();
    // The items lose what the deleted order gave them.
    AtualizaItensOrdemCompra();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryOrdemCompraAfterPost(DataSet&) { AtualizaMemoOrdemCompra(); }

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryOrdemCompraAfterDelete(DataSet&) { AtualizaMemoOrdemCompra(); }

// Rewrites the whole memo from the list, one order per line as year/number: year 2023 and number
// 315 give "2023/315". The item query compares orders in this same form, so the two must change
// together. An empty list leaves an empty memo.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaMemoOrdemCompra() {
    auto& o = *RxMemoryOrdemCompra;
    platform::db::ControlsOff quieto(o, platform::db::ControlsOff::KeepRecord);
    QStringList linhas;
    for (o.First(); !o.Eof(); o.Next())
        linhas << Campo(o, "ANO_ORDEM_COMPRA").AsString() + u'/' + Campo(o, "NUMERO_ORDEM_COMPRA").AsString();
    Memo_OrdemCompra->SetText(linhas.join(u'\n'));
}

// Works in two walks: the first gathers the product codes so that one query can read them all, the
// second writes the answers into the items and splits costs. It does nothing when there are no
// items or the current item has no product.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaItensOrdemCompra() {
    auto& d = *RxMemoryData;
    if (d.IsEmpty() || Campo(d, "ProdutoPara").AsString().isEmpty()) return;
    // A pending edit is posted before the walk moves off the row and before its position is noted.
    if (d.Editing()) d.Post();
    const int atual = d.RecNo();
    // Raised before any row is written, to keep the product's change handler quiet; fimLote then
    // runs on every way out, the exception thrown below included.
    ++lotes_;
    rtl::ScopeExit esquece([this] { fimLote(); });
    QStringList materiais;
    for (d.First(); !d.Eof(); d.Next())
        if (const QString m = Campo(d, "ProdutoPara").AsString(); !m.isEmpty()) materiais << m;
    materiais.removeDuplicates();
    carregaMateriais(materiais);
    // Comes ahead of the query, which takes ordemCompraDireta as a parameter.
    verificaOrdemCompraDireta();
    // A bulletin being returned limits the materials to its products.
    QVariant boletim;
    if (solicita_boletim_ocorrencia == 1 && !RxMemoryBO->IsEmpty() && Campo(*RxMemoryBO, "ID_BOLETIM_OCORRENCIA_DEV").AsInteger() > 0)
        boletim = Campo(*RxMemoryBO, "ID_BOLETIM_OCORRENCIA_DEV").Value();
    // What the query says of one material. A null aplicacao or empresa is kept as null, since the
    // second walk tests for it.
    struct Leitura {
        QVariant aplicacao, almoxarifado, empresa;
        bool noBoletim = true;
    };
    std::unordered_map<QString, Leitura> lidos;
    {
        Sql consulta(Q_ItensOrdensCompraV3_SQL, {{"MATERIAIS", platform::db::ArrayText(materiais)},
                                                 {"ORDENS", platform::db::ArrayText(ordensDoMemo())},
                                                 {"DIRETA", ordemCompraDireta},
                                                 {"CODIGO_EMPRESA", CodigoEmpresa},
                                                 {"BOLETIM", boletim}});
        for (Query& q = consulta.Open(); !q.Eof(); q.Next())
            lidos[q.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsString()] = {
                q.FieldByName(QStringLiteral("APLICACAO_DIRETA")).Value(), q.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).Value(),
                q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(), q.FieldByName(QStringLiteral("NO_BOLETIM")).AsInteger() == 1};
    }
    const bool comOrdens = !RxMemoryOrdemCompra->IsEmpty();
    // The lines made from orders follow the orders listed now; a material with lines of the
    // clerk's is not split again.
    std::set<QString> distribuidos = descartaLinhasOrdemCompra();
    bool distribuiu = false;
    {
        platform::db::ControlsOff quieto(d);
        // Declared after the controls guard, so it runs before it: an edit left open is cancelled
        // and the clerk's row is current again before the controls come back.
        rtl::ScopeExit volta([&d, atual] {
            if (d.Editing()) d.Cancel();
            d.SetRecNo(atual);
        });
        for (d.First(); !d.Eof(); d.Next()) {
            const QString codigo = Campo(d, "ProdutoPara").AsString();
            if (codigo.isEmpty()) continue;
            const auto lido = lidos.find(codigo);
            const std::optional<DadosMaterial> m = dadosMaterial(codigo);
            // An item is refused when the query returned no row for its material, when the
            // bulletin does not list it, or when dadosMaterial has no data for it. During an XML
            // import this stops the whole pass with an exception; otherwise the clerk is told, the
            // item loses its product and the walk goes on.
            if (lido == lidos.end() || !lido->second.noBoletim || !m) {
                const QString texto = QString::fromUtf8("Material não existe ou está bloqueado!");
                if (velmo::ImportacaoXMLEmAndamento) throw rtl::Exception(texto);
                platform::ui::MessageBox(texto, QStringLiteral("Material"), MB_OK | MB_ICONINFORMATION);
                d.Edit();
                Campo(d, "ProdutoPara").Clear();
                Campo(d, "DescricaoProdutoPara").Clear();
                d.Post();
                continue;
            }
            d.Edit();
            Campo(d, "DescricaoProdutoPara").SetValue(m->nome);
            Campo(d, "UnidadeEstoque").SetValue(m->unidade);
            const QString unidadeXml = Campo(d, "UnidadeMedida").AsString().toUpper();
            // The document's unit is used if the material has a conversion for it, else the
            // material's own. With "cx" in the document, "CX" is looked up; if only "UN" is known,
            // UnidadeMaterial becomes "UN" and the factor is worked out for "UN" first, then for
            // "CX" after the post.
            const QString unidade = m->conversoes.count(unidadeXml) ? unidadeXml : m->unidade;
            Campo(d, "UnidadeMaterial").SetValue(unidade);
            if (!unidade.isEmpty()) AtualizaFatorConversao(codigo, unidade);
            const Leitura& l = lido->second;
            // The row may no longer be in edit after the factor call, so this is checked before
            // more fields are set.
            if (!d.Editing()) d.Edit();
            // A warehouse of another company, or a null company, leaves the item's present
            // warehouse untouched.
            if (!l.empresa.isNull() && l.empresa.toLongLong() == CodigoEmpresa) Campo(d, "CodigoAlmoxarifado").SetValue(l.almoxarifado);
            Campo(d, "AplicacaoDireta").SetValue(l.aplicacao.isNull() ? 0 : l.aplicacao.toInt());
            d.Post();
            // The document's own unit last: a factor registered for it is the one that stays.
            if (unidadeXml != unidade) AtualizaFatorConversao(codigo, unidadeXml);
            // insert() succeeds only the first time, so a material standing in three items is
            // split once, at the first of them that qualifies.
            if (Campo(d, "AplicacaoDireta").AsInteger() == 1 && comOrdens && distribuidos.insert(codigo).second) {
                // The split may move the cursor; going back to this row lets Next continue from
                // the right place.
                const int linha = d.RecNo();
                DistribuiCustoOrdemCompra(codigo);
                distribuiu = true;
                d.SetRecNo(linha);
            }
        }
    }
    marcaAplicacaoDireta();
    // The split shown is the current item's, not the last one made.
    if (distribuiu) RxMemoryDataAfterScroll(d);
}

}  // namespace purchase

// The cost distribution of direct-application items on the third-generation screen: the lookups
// of the lines' account and cost object, the grid's pop-up, and the lines made from the linked
// purchase orders, for an unattended freight entry and for a freight category.
#include <map>

#include "platform/db/Sql.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Controls.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Distribuicao_SQL.h"

namespace purchase {

using platform::db::DataSet;
using platform::db::Field;
using platform::db::Sql;
using rtl::Decimal;

namespace {

// Fills RxMDistribuicaoCusto, the lines that charge an item's cost to accounts and cost objects.
// Typed codes are looked up by the field change handlers, while generated lines all pass through
// acrescentaDistribuicao, which silences those handlers and brings the descriptions itself. The
// generating entry points first look for existing lines, so earlier work is not doubled. Where a
// value is shared among several lines, the last takes what is left, so the sum matches exactly.
// Lines made from purchase orders carry DaOrdemCompra, by which descartaLinhasOrdemCompra later
// tells them from the others.
Field& Campo(DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::criaMenuDistribuicao() {
    PopupMenuDistribuicao = new platform::ui::PopupMenu(this, QStringLiteral("PopupMenuDistribuicao"));
    AdicionaDistribuicao = PopupMenuDistribuicao->AddItem(QStringLiteral("AdicionaDistribuicao"), QStringLiteral("&Adiciona"), {}, false);
    ExcluiDistribuicao = PopupMenuDistribuicao->AddItem(QStringLiteral("ExcluiDistribuicao"), QStringLiteral("&Exclui"), {}, false);
    // Both entries only forward to the existing click handlers, so a rule changed there holds for
    // the pop-up as well.
    AdicionaDistribuicao->OnClick = [this](QObject* s) { BIncluirDistribuicaoClick(s); };
    ExcluiDistribuicao->OnClick = [this](QObject* s) { BExcluirDistribuicaoClick(s); };
    platform::ui::AttachPopupMenu(cxGridDistribuicao, PopupMenuDistribuicao);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoCodigoContaContabilChange(Field& f) {
    // Generated lines bring their descriptions.
    if (distribuindo_) return;
    const QString conta = f.AsString().trimmed();
    // A blank or a zero means no account: nothing is looked up and nothing refused.
    if (f.IsNull() || conta.isEmpty() || conta == QLatin1String("0")) return;
    // The account is searched within the current company, so a code that exists only in another
    // one is refused.
    const QVariant descricao =
        Sql(Q_ContaContabilDistribuicao_SQL, {{"CONTA", f.AsInteger()}, {"CODIGO_EMPRESA", CodigoEmpresa}}).Value();
    if (descricao.isNull()) recusa(QStringLiteral("Conta Contábil não existe!"), QStringLiteral(".:: Informação ::."));
    // The line is reached through the field's owner and put in edit if needed, since a description
    // can be written only to a record being edited.
    DataSet& d = *f.Owner();
    if (!d.Editing()) d.Edit();
    Campo(d, "ContaContabil").SetValue(descricao);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoCodigoObjetoCustoChange(Field& f) {
    if (distribuindo_ || f.IsNull() || f.AsString().trimmed().isEmpty()) return;
    bool numero = false;
    // For "12A" the conversion fails and no query is run; the description stays null and the code
    // is refused like an unknown number.
    const qint64 codigo = f.AsString().trimmed().toLongLong(&numero);
    // A code that is no number names no cost object.
    const QVariant descricao = numero ? Sql(Q_ObjetoCustoDistribuicao_SQL, {{"CODIGO", codigo}}).Value() : QVariant();
    if (descricao.isNull()) throw rtl::Exception(QStringLiteral("Objeto de Custo não existe!"));
    Campo(*f.Owner(), "ObjetoCusto").SetValue(descricao);
}

// Whether the current item's material has lines already (any filter off).
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::itemTemDistribuicao() {
    auto& c = *RxMDistribuicaoCusto;
    // The filter shows one material's lines at a time, so it would hide others from the search. It
    // is not put back on return.
    c.SetFiltered(false);
    // Taken from the current item, so callers must place RxMemoryData on the right record first.
    const QString material = Campo(*RxMemoryData, "ProdutoPara").AsString().trimmed();
    platform::db::ControlsOff quieto(c, platform::db::ControlsOff::KeepRecord);
    for (c.First(); !c.Eof(); c.Next())
        if (Campo(c, "ProdutoPara").AsString().trimmed() == material) return true;
    return false;
}

// Short form for the current item of RxMemoryData. Its lines are not marked as coming from an
// order, so descartaLinhasOrdemCompra keeps them.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::acrescentaDistribuicao(const QVariant& conta, const QVariant& objeto, const Decimal& valor,
                                                                     const QVariant& descricaoConta, const QVariant& descricaoObjeto) {
    auto& d = *RxMemoryData;
    acrescentaDistribuicao({Campo(d, "id_item").Value(), Campo(d, "ProdutoPara").Value(), Campo(d, "CodigoAlmoxarifado").Value()}, conta, objeto,
                           valor, descricaoConta, descricaoObjeto, false);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::acrescentaDistribuicao(const ItemDistribuicao& item, const QVariant& conta, const QVariant& objeto,
                                                                     const Decimal& valor, const QVariant& descricaoConta,
                                                                     const QVariant& descricaoObjeto, bool daOrdem) {
    auto& c = *RxMDistribuicaoCusto;
    // Held up until the line is posted. Writing the codes below fires the change handlers, which
    // would otherwise query each code again and could refuse it with the line half written.
    const rtl::FlagUp distribuindo(distribuindo_);
    c.Append();
    Campo(c, "Valor").SetAsDecimal(valor);
    Campo(c, "id_item").SetValue(item.id);
    Campo(c, "ProdutoPara").SetValue(item.material);
    Campo(c, "CodigoAlmoxarifado").SetValue(item.almoxarifado);
    if (!conta.isNull()) Campo(c, "CodigoContaContabil").SetValue(conta);
    Campo(c, "ContaContabil").SetValue(descricaoConta);
    // A null, zero or negative cost object leaves the field unset. A valid one is stored as text,
    // the form in which the change handler reads it.
    if (objeto.toLongLong() > 0) Campo(c, "CodigoObjetoCusto").SetValue(objeto.toString());
    Campo(c, "ObjetoCusto").SetValue(descricaoObjeto);
    if (daOrdem) Campo(c, "DaOrdemCompra").SetValue(1);
    c.Post();
}

// The description of a generated line's account or cost object, each code read once per save;
// an unknown one refused as typed in the grid.
QVariant TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::descricaoDistribuicao(bool conta, const QVariant& codigo,
                                                                        std::map<std::pair<bool, qint64>, QVariant>& lidas) {
    const qint64 numero = codigo.toLongLong();
    // No code is no error here: null, zero and negatives give an empty description without a query
    // or a refusal.
    if (codigo.isNull() || numero <= 0) return {};
    // The key includes the kind, because account 10 and cost object 10 are different things. An
    // entry already there is returned without a second query.
    auto [i, nova] = lidas.try_emplace({conta, numero});
    if (!nova) return i->second;
    i->second = conta ? Sql(Q_ContaContabilDistribuicao_SQL, {{"CONTA", numero}, {"CODIGO_EMPRESA", CodigoEmpresa}}).Value()
                      : Sql(Q_ObjetoCustoDistribuicao_SQL, {{"CODIGO", numero}}).Value();
    if (i->second.isNull()) {
        // The empty entry is removed before the refusal; left in the map, it would pass for a
        // known description at the next call. recusa does not return, so the throw below serves
        // the cost objects.
        lidas.erase(i);
        if (conta) recusa(QStringLiteral("Conta Contábil não existe!"), QStringLiteral(".:: Informação ::."));
        throw rtl::Exception(QStringLiteral("Objeto de Custo não existe!"));
    }
    return i->second;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GeraDistribuicaoMultiCte() {
    auto& d = *RxMemoryData;
    // Without an account from the entry's parameters a line would charge nothing anywhere.
    if (d.IsEmpty() || MultiCte_CONTA.isNull() || MultiCte_CONTA.toLongLong() <= 0) return;
    platform::db::ControlsOff quieto(d, platform::db::ControlsOff::KeepRecord);
    // Only the first item is considered; the method does not go through the others.
    d.First();
    // Only a direct-application item is charged to accounts; a stocked one has its cost in stock.
    if (Campo(d, "AplicacaoDireta").AsInteger() != 1 || itemTemDistribuicao()) return;
    // The parameters bring their descriptions, but their codes are checked as a typed line's:
    // an account or cost object gone from the chart is refused, not stored.
    std::map<std::pair<bool, qint64>, QVariant> lidas;
    // The returned descriptions are not used. Both calls stand here for their refusal, before any
    // line is added.
    descricaoDistribuicao(true, MultiCte_CONTA, lidas);
    descricaoDistribuicao(false, MultiCte_OBJETO_CUSTO, lidas);
    // Half-even rounding takes a tie to the even cent: 10.125 becomes 10.12 and 10.135 becomes
    // 10.14.
    acrescentaDistribuicao(MultiCte_CONTA, MultiCte_OBJETO_CUSTO, Campo(d, "ProdutoValor").AsDecimal().roundHalfEven(2),
                           MultiCte_DESCR_CONTA_CONTABIL_MC, MultiCte_DESCR_OBJETO_CUSTO_MC);
}

// Charges the whole freight to the first item's lines, either to the category's own account or
// shared among the accounts of a referenced note's items. It does nothing unless the category is a
// freight one and the first item is of direct application without lines.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GeraDistribuicaoFrete() {
    auto& q = *q_CategoriaEntrada;
    if (!q.Active() || q.Eof() || q.FieldByName(QStringLiteral("frete")).AsInteger() != 1) return;
    auto& d = *RxMemoryData;
    if (d.IsEmpty()) return;
    platform::db::ControlsOff quieto(d, platform::db::ControlsOff::KeepRecord);
    Decimal total;
    // The net values of all items are added, although the lines will hang on the first one alone.
    for (d.First(); !d.Eof(); d.Next()) total += Campo(d, "ProdutoValorLiquido").AsDecimal();
    total = total.roundHalfEven(2);
    // The sum left the table past its last record. The tests below and acrescentaDistribuicao read
    // the current item, so the first must be current again.
    d.First();
    if (Campo(d, "AplicacaoDireta").AsInteger() != 1 || itemTemDistribuicao()) return;
    std::map<std::pair<bool, qint64>, QVariant> lidas;
    const QVariant objeto = q.FieldByName(QStringLiteral("objeto_custo_frete")).Value();
    const QVariant descricaoObjeto = descricaoDistribuicao(false, objeto, lidas);
    if (q.FieldByName(QStringLiteral("obter_conta_doc_referenciado")).AsInteger() == 0) {
        const QVariant conta = q.FieldByName(QStringLiteral("empenho_frete")).Value();
        // The account's description is an argument, so an unknown account is refused before the
        // line is begun.
        acrescentaDistribuicao(conta, objeto, total, descricaoDistribuicao(true, conta, lidas), descricaoObjeto);
        return;
    }
    // The first incoming note among the related documents, wherever the grid's cursor is.
    auto& r = *RxMemoryDocRelacionados;
    QVariant nota;
    {
        platform::db::ControlsOff quietoRelacionados(r, platform::db::ControlsOff::KeepRecord);
        // The search stops at the first document whose type starts with E and that has a sequence;
        // one with a null sequence is passed over.
        for (r.First(); !r.Eof() && nota.isNull(); r.Next())
            if (Campo(r, "tipo_doc").AsString().startsWith(u'E')) nota = Campo(r, "sequencial_nota").Value();
    }
    if (nota.isNull()) return;
    Sql consulta(Q_ContaEstoqueDocReferenciado_SQL, {{"SEQUENCIAL_NOTA", nota}, {"CODIGO_EMPRESA", CodigoEmpresa}});
    auto& itens = consulta.Open();
    std::vector<std::pair<QVariant, Decimal>> contas;
    Decimal soma;
    for (; !itens.Eof(); itens.Next()) {
        contas.emplace_back(itens.FieldByName(QStringLiteral("conta")).Value(), itens.FieldByName(QStringLiteral("valor_total")).AsDecimal());
        soma += contas.back().second;
    }
    // With no items, or values that add up to zero, there is no proportion to share by, and the
    // division below would have a zero divisor.
    if (contas.empty() || soma.isZero()) return;
    // Every account checked before the first line, so a refusal leaves none.
    std::vector<QVariant> descricoes;
    descricoes.reserve(contas.size());
    for (const auto& [conta, valor] : contas) descricoes.push_back(descricaoDistribuicao(true, conta, lidas));
    // Shared by the items' values, so the lines add up to the freight; the rounding's cent goes last.
    platform::db::ControlsOff quietoLinhas(*RxMDistribuicaoCusto);
    Decimal distribuido;
    for (size_t i = 0; i < contas.size(); ++i) {
        // Multiplying before dividing leaves a single rounding per line. A total of 100.00 over
        // three equal items gives 33.33 and 33.33, and the last line takes 100.00 - 66.66 = 33.34.
        const Decimal valor =
            i + 1 == contas.size() ? total - distribuido : (total * contas[i].second).divide(soma, 2, rtl::Rounding::HalfEven);
        distribuido += valor;
        acrescentaDistribuicao(contas[i].first, objeto, valor, descricoes[i], descricaoObjeto);
    }
}

// The item table is read by record, never scrolled: each scroll would filter the lines again.
QVariant TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::valorItem(int registro, const char* campo) const {
    const Field& f = RxMemoryData->FieldByName(QString::fromLatin1(campo));
    return f.ValueOf(RxMemoryData->RecordRaw(registro, f.Index()));
}

// Makes the order-based lines for the given records. It does not look for existing lines; callers
// do that first, or an item would be charged twice.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::distribuiItensOrdemCompra(const std::vector<int>& itens) {
    QStringList materiais;
    for (int registro : itens) materiais << valorItem(registro, "ProdutoPara").toString();
    // Several items may share a material. The query needs it once, and each item later takes the
    // same group of shares.
    materiais.removeDuplicates();
    struct Grupo {
        QVariant conta, objeto, descricaoConta, descricaoObjeto;
        Decimal rateio;
    };
    std::map<QString, std::vector<Grupo>> grupos;
    {
        Sql consulta(Q_RateioOrdemCompraV3_SQL, {{"ORDENS", platform::db::ArrayText(ordensDoMemo())},
                                                 {"MATERIAIS", platform::db::ArrayText(materiais)},
                                                 {"DIRETA", ordemCompraDireta}});
        for (auto& q = consulta.Open(); !q.Eof(); q.Next())
            grupos[q.FieldByName(QStringLiteral("codigo_material")).AsString()].push_back(
                {q.FieldByName(QStringLiteral("codigo_empenho")).Value(), q.FieldByName(QStringLiteral("codigo_objeto_custo")).Value(),
                 q.FieldByName(QStringLiteral("desc_empenho")).Value(), q.FieldByName(QStringLiteral("desc_objeto_custo")).Value(),
                 q.FieldByName(QStringLiteral("rateio")).AsDecimal()});
    }
    platform::db::ControlsOff quietoLinhas(*RxMDistribuicaoCusto);
    for (int registro : itens) {
        const ItemDistribuicao item{valorItem(registro, "id_item"), valorItem(registro, "ProdutoPara"), valorItem(registro, "CodigoAlmoxarifado")};
        const auto g = grupos.find(item.material.toString());
        // An item whose material has no share in the orders gets no lines here.
        if (g == grupos.end()) continue;
        auto quantia = [&](const char* campo) { return Decimal::fromVariant(valorItem(registro, campo)); };
        // The discount enters negated, so adding the parts gives the item's cost: value 100,
        // discount 10 and freight 5 make 95.
        const Decimal partes[] = {quantia("ProdutoValor"), -quantia("DescontoItem"), quantia("DespesasAcessorias"),
                                  quantia("ValorFrete"),   quantia("ValorIPI"),      quantia("VALOR_ICMS_ST_RETIDO")};
        Decimal total;
        for (const Decimal& p : partes) total += p;
        // Each share rounded on its own; the cents that leaves go to the group's last line, so the
        // lines add up to the item.
        Decimal distribuido;
        const std::vector<Grupo>& lista = g->second;
        for (size_t i = 0; i < lista.size(); ++i) {
            Decimal valor;
            if (i + 1 == lista.size()) {
                // The remainder is taken whatever rateio says, so a group with a single share
                // receives the whole item.
                valor = total - distribuido;
            } else {
                // Each part is rounded before adding. With shares of 0.5 and parts 10.01 and 5.01,
                // the first line gets 5.00 + 2.50 = 7.50 and the last gets 15.02 - 7.50 = 7.52.
                for (const Decimal& p : partes) valor += (lista[i].rateio * p).roundHalfEven(2);
            }
            distribuido += valor;
            acrescentaDistribuicao(item, lista[i].conta, lista[i].objeto, valor, lista[i].descricaoConta, lista[i].descricaoObjeto, true);
        }
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GeraDistribuicaoOrdemCompra() {
    auto& c = *RxMDistribuicaoCusto;
    // The filter goes off before the emptiness test, which would otherwise see only the material
    // on display.
    c.SetFiltered(false);
    // One line of any material is enough to stop the whole generation, unlike
    // DistribuiCustoOrdemCompra, which looks at a single material.
    if (!c.IsEmpty() || Memo_OrdemCompra->Text().trimmed().isEmpty()) return;
    std::vector<int> itens;
    for (int r = 0, n = RxMemoryData->RecordCount(); r < n; ++r)
        if (valorItem(r, "AplicacaoDireta").toInt() == 1) itens.push_back(r);
    if (!itens.empty()) distribuiItensOrdemCompra(itens);
}

// Brings up one material's lines, making them from the orders first if it has none. The table is
// left filtered on that material, so code that needs all lines must lift the filter.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::DistribuiCustoOrdemCompra(const QString& material) {
    auto& c = *RxMDistribuicaoCusto;
    c.SetFiltered(false);
    bool tem = false;
    {
        platform::db::ControlsOff quieto(c);
        for (c.First(); !c.Eof() && !tem; c.Next()) tem = Campo(c, "ProdutoPara").AsString() == material;
    }
    if (!tem && !ordensDoMemo().isEmpty()) {
        // Every item of the material gets its own lines: the check adds all of them up.
        std::vector<int> itens;
        for (int r = 0, n = RxMemoryData->RecordCount(); r < n; ++r)
            if (valorItem(r, "ProdutoPara").toString() == material) itens.push_back(r);
        distribuiItensOrdemCompra(itens);
    }
    // Quotes inside the code are doubled so they do not end the filter's text: A'B is written as
    // 'A''B'.
    c.SetFilter(QStringLiteral("ProdutoPara = '%1'").arg(QString(material).replace(u'\'', QStringLiteral("''"))));
    c.SetFiltered(true);
}

// Removes the lines made from orders and returns the materials that still have lines of another
// origin. The filter is lifted for the work, so lines of materials not on display are covered too.
std::set<QString> TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::descartaLinhasOrdemCompra() {
    auto& c = *RxMDistribuicaoCusto;
    std::set<QString> restantes;
    platform::db::ControlsOff quieto(c);
    const bool filtrada = c.Filtered();
    c.SetFiltered(false);
    // This pass must finish before anything is deleted, since a line of another origin may come
    // after the order lines of the same material.
    for (c.First(); !c.Eof(); c.Next())
        if (Campo(c, "DaOrdemCompra").AsInteger() != 1) restantes.insert(Campo(c, "ProdutoPara").AsString());
    // A material with a line of the clerk's keeps all of its lines.
    for (c.First(); !c.Eof();) {
        // Deleting brings the following record into place, so Next is called only when the line
        // stays; calling it after a deletion would skip a line. If A has two order lines and a
        // typed one, all three stay, while B with two order lines loses both.
        if (Campo(c, "DaOrdemCompra").AsInteger() == 1 && !restantes.count(Campo(c, "ProdutoPara").AsString()))
            c.Delete();
        else
            c.Next();
    }
    c.SetFiltered(filtrada);
    return restantes;
}

// The inherited value leaves the freight to be added here, and only for materials listed in
// freteNasLinhas_, so the amount to distribute agrees with lines that include it.
Decimal TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::valorDistribuivel(DataSet& item) {
    Decimal valor = TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::valorDistribuivel(item);
    if (freteNasLinhas_.count(Campo(item, "ProdutoPara").AsString())) valor += Campo(item, "ValorFrete").AsDecimal();
    return valor;
}

}  // namespace purchase

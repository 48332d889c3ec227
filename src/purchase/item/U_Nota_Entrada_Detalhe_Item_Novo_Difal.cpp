// The rate differential (DIFAL) of a purchase item: the differential rate, its base and value by
// the item's DIFAL form (the package's formulas), "DIF (+)" by the company's parameter, and the
// sharing of the "DIFAL" page between the origin and destination states on "Calcular".
#include <QGridLayout>

#include <functional>
#include <memory>
#include <tuple>

#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_Difal_SQL.h"
#include "purchase/taxrules/U_RegraImpostoEntrada.h"
#include "purchase/taxrules/U_ValidacaoImpostoEntrada.h"

namespace purchase::item {

using namespace platform::ui;
using platform::db::Sql;
using rtl::Decimal;

namespace {

// Serves both as the divisor that turns a percentage into a fraction and as the limit that a rate
// must stay below.
const Decimal kCemDifal(100);

// An absent column and a null one both read as zero, so a caller cannot tell either from a stored
// 0.
Decimal decimalDe(platform::db::DataSet& d, const char* coluna) {
    auto* f = d.FindField(QString::fromLatin1(coluna));
    return f && !f->IsNull() ? f->AsDecimal() : Decimal();
}

// An absent column gives an invalid QVariant, which the callers' conversions turn into an empty
// text, 0 or an invalid date instead of failing.
QVariant valorDe(platform::db::DataSet& d, const char* coluna) {
    auto* f = d.FindField(QString::fromLatin1(coluna));
    return f ? f->Value() : QVariant();
}

// Decimals travel as text and the statements cast them to numeric, so no binary floating point
// touches an amount or a rate. The names must match the placeholders of CalculaBaseDifAliquota_SQL
// and CalculaDifAliquota_SQL, which share this list; CalculaValorDifAliquota_SQL has no
// P_LIBERA_BASE_DIF_ALIQUOTA and gets a list of its own.
platform::db::Params parametrosDif(const QString& forma, const Decimal& mercadoria, const Decimal& diferencial, const Decimal& origem,
                                   const Decimal& interno, bool libera, const Decimal& base) {
    return {{"P_FORMA_CALCULO_DIFAL", forma},
            {"P_VALOR_MERCADORIA", mercadoria.toString()},
            {"P_DIFERENCIAL_ALIQUOTA", diferencial.toString()},
            {"P_ALIQUOTA_ESTADO_ORIGEM", origem.toString()},
            {"P_ALIQUOTA_ICMS_INTERNO", interno.toString()},
            {"P_LIBERA_BASE_DIF_ALIQUOTA", libera ? 1 : 0},
            {"P_BASE_DIFERENCIAL_ALIQUOTA", base.toString()}};
}

// The item's values the rules read.
taxrules::ItemFormaDifal itemFormaDifal(platform::db::DataSet& item) {
    return {valorDe(item, "CODIGO_SITUACAO_TRIBUTARIA").toString(), valorDe(item, "CODIGO_MATERIAL").toString(),
            valorDe(item, "ID_CLASSIFICACAO_FISCAL").toLongLong(), valorDe(item, "CODIGO_NATUREZA_OPERACAO").toDouble()};
}

// The keys a row's form is chosen by, as one text.
QString chaveFormaDifal(const taxrules::ItemFormaDifal& i) {
    // MemorizaFormasDifal stores under this key and formaCalculoDifal looks it up, so both must
    // build it here. The separator keeps neighbouring values from running together, and 17
    // significant digits tell any two different doubles apart.
    return i.cst + QLatin1Char('|') + i.material.trimmed() + QLatin1Char('|') + QString::number(i.classificacao) + QLatin1Char('|') +
           QString::number(i.cfop, 'g', 17);
}

// Nothing that sets a form leaves the single base.
QString formaOuUnica(const QString& forma) { return forma.trimmed().isEmpty() ? QStringLiteral("U") : forma; }

// The form chosen by the rules for a row and its note's header.
QString formaPelasRegras(platform::db::DataSet& item, platform::db::DataSet& cabecalho) {
    const taxrules::ItemFormaDifal i = itemFormaDifal(item);
    return formaOuUnica(taxrules::RetornaFormaCalculoDifal(
        i.cst, valorDe(cabecalho, "UF_CLIENTE_FORNECEDOR").toString(), valorDe(cabecalho, "UF_EMPRESA").toString(),
        valorDe(cabecalho, "CODIGO_FORNECEDOR").toLongLong(), i.material, valorDe(cabecalho, "SEQUENCIAL_CATEGORIA_ENTRADA").toLongLong(),
        valorDe(cabecalho, "NATUREZA_ESTABELECIMENTO").toLongLong(), valorDe(cabecalho, "ENQUADRAMENTO").toLongLong(), i.classificacao,
        i.cfop, valorDe(cabecalho, "DATA_ENTRADA").toDateTime()));
}

// The forms the rules choose for the rows, in their order, one statement for them all.
std::vector<QString> formasDasRegras(const std::vector<taxrules::ItemFormaDifal>& lidos, platform::db::DataSet& cabecalho) {
    // The result is matched to the rows by position alone: formas[i] belongs to lidos[i]. The
    // header values are the same for the whole list, so only the four item values vary from row to
    // row.
    std::vector<QString> formas = taxrules::RetornaFormasCalculoDifal(
        lidos, valorDe(cabecalho, "UF_CLIENTE_FORNECEDOR").toString(), valorDe(cabecalho, "UF_EMPRESA").toString(),
        valorDe(cabecalho, "CODIGO_FORNECEDOR").toLongLong(), valorDe(cabecalho, "SEQUENCIAL_CATEGORIA_ENTRADA").toLongLong(),
        valorDe(cabecalho, "NATUREZA_ESTABELECIMENTO").toLongLong(), valorDe(cabecalho, "ENQUADRAMENTO").toLongLong(),
        valorDe(cabecalho, "DATA_ENTRADA").toDateTime());
    for (QString& f : formas) f = formaOuUnica(f);
    return formas;
}

// A rate of 100 % or more has no DIFAL: refused at its edit, the value it had put back.
void recusaAliquotaCem(Form& tela, DBEdit* e, const QVariant& antiga) {
    // The old value goes back before the message opens, so the field already holds an accepted
    // rate while the user reads it. Callers count on Abort not returning: the code after each call
    // assumes a rate below 100.
    if (auto* f = e ? e->BoundField() : nullptr) f->SetValue(antiga);
    MessageDlg(QString::fromUtf8("Alíquota deve ser menor que 100%."), MsgDlgType::mtWarning, mbOK);
    if (e && e->isVisible() && e->isEnabled()) tela.SetActiveControl(e);
    rtl::Abort();
}

}  // namespace

// The result is the distance between the two rates, whichever is larger: 18 and 12 give 6, and so
// do 12 and 18. A null rate counts as zero, so a null internal rate against an origin of 12 gives
// 12.
Decimal CalculaDiferencialAliquota(const QVariant& aliquota_icms, const QVariant& aliquota_icms_origem) {
    const Decimal a = aliquota_icms.isNull() ? Decimal() : Decimal::fromVariant(aliquota_icms);
    const Decimal o = aliquota_icms_origem.isNull() ? Decimal() : Decimal::fromVariant(aliquota_icms_origem);
    const Decimal d = a - o;
    return d.isNegative() ? Decimal() - d : d;
}

// Works out the base alone, in a query of its own. Where the value is needed too,
// CalculaDifAliquota gets both from one statement.
Decimal CalculaBaseDifAliquota(const QString& forma, const Decimal& valor_mercadoria, const Decimal& diferencial_aliquota,
                               const Decimal& aliquota_estado_origem, const Decimal& aliquota_icms_interno, bool libera_base_dif_aliquota,
                               const Decimal& base_diferencial_aliquota) {
    return Decimal::fromVariant(Sql(CalculaBaseDifAliquota_SQL, parametrosDif(forma, valor_mercadoria, diferencial_aliquota, aliquota_estado_origem,
                                                                              aliquota_icms_interno, libera_base_dif_aliquota,
                                                                              base_diferencial_aliquota))
                                    .Value());
}

// The value is worked out on the base the caller passes; nothing here derives or checks that base.
// Parameters are bound by name, so their order in the list is free.
Decimal CalculaValorDifAliquota(const QString& forma, const Decimal& valor_mercadoria, const Decimal& diferencial_aliquota,
                                const Decimal& aliquota_estado_origem, const Decimal& aliquota_icms_interno,
                                const Decimal& base_diferencial_aliquota) {
    return Decimal::fromVariant(Sql(CalculaValorDifAliquota_SQL,
                                    {{"P_FORMA_CALCULO_DIFAL", forma},
                                     {"P_VALOR_MERCADORIA", valor_mercadoria.toString()},
                                     {"P_BASE_DIFERENCIAL_ALIQUOTA", base_diferencial_aliquota.toString()},
                                     {"P_DIFERENCIAL_ALIQUOTA", diferencial_aliquota.toString()},
                                     {"P_ALIQUOTA_ICMS_INTERNO", aliquota_icms_interno.toString()},
                                     {"P_ALIQUOTA_ESTADO_ORIGEM", aliquota_estado_origem.toString()}})
                                    .Value());
}

// Base and value come from the same row, so they always belong together. Callers in this unit pass
// BASE_CALCULO_ICMS as valor_mercadoria, and the item's VALOR_MERCADORIA only decides whether they
// call at all.
void CalculaDifAliquota(const QString& forma, Decimal& valor, Decimal& base, const Decimal& valor_mercadoria, const Decimal& diferencial_aliquota,
                        const Decimal& aliquota_estado_origem, const Decimal& aliquota_icms_interno, bool libera_base_dif_aliquota,
                        const Decimal& base_diferencial_aliquota) {
    // Both outputs are cleared first, so a result without rows leaves zeros. Since this happens
    // before the parameters are built, base_diferencial_aliquota must not be the same object as
    // base or valor, or the supplied base would be lost.
    valor = base = Decimal();
    // Within a run over a note's items the same figures are worked out once.
    const auto r = taxrules::LeiturasDaExecucao::Le(CalculaDifAliquota_SQL, parametrosDif(forma, valor_mercadoria, diferencial_aliquota,
                                                                                         aliquota_estado_origem, aliquota_icms_interno,
                                                                                         libera_base_dif_aliquota, base_diferencial_aliquota));
    if (!r->existe()) return;
    base = Decimal::fromVariant(r->valor("BASE_DIFERENCIAL_ALIQUOTA"));
    valor = Decimal::fromVariant(r->valor("VALOR_DIFERENCIAL_ALIQUOTA"));
}

// Ties go to the even digit: at two places 0.125 becomes 0.12 and 0.135 becomes 0.14. Half-up
// rounding would differ by a cent on such amounts.
Decimal RedondaValores(const Decimal& Vr, int Casas) { return Vr.roundHalfEven(Casas); }

// Returns one form per row in the dataset's order, and leaves the cursor past the last row, so a
// caller that goes on with the rows must position it again. An entry can be handed to
// CalculaDiferencialAliquotaItemExterno as formaDasRegras, which spares that row its own rules
// query.
std::vector<QString> FormasCalculoDifalItens(platform::db::DataSet& itens, platform::db::DataSet& cabecalho) {
    std::vector<taxrules::ItemFormaDifal> lidos;
    for (itens.First(); !itens.Eof(); itens.Next()) lidos.push_back(itemFormaDifal(itens));
    return formasDasRegras(lidos, cabecalho);
}

// Does for a plain dataset what CalculaDiferencialAliquotaItem does for the form's row, without
// controls. The row must already be in edit mode; otherwise nothing is changed. formaDasRegras may
// be null, and then the rules are queried for this row.
void CalculaDiferencialAliquotaItemExterno(platform::db::DataSet& item, platform::db::DataSet& cabecalho, int solicitaBoletim, bool liberaBase,
                                           const QString* formaDasRegras) {
    if (!item.Editing()) return;
    QString forma = valorDe(item, "FORMA_CALCULO_DIFAL").toString();
    // With solicitaBoletim at 1 the form stored in the row is kept and used as it stands; with any
    // other value the rules choose it again and overwrite it.
    if (solicitaBoletim != 1) {
        forma = formaDasRegras ? *formaDasRegras : formaPelasRegras(item, cabecalho);
        if (auto* f = item.FindField(QStringLiteral("FORMA_CALCULO_DIFAL"))) f->SetValue(forma);
    }
    // The form has been stored by now, so a row without a positive merchandise value still gets
    // its form but keeps its previous base and value.
    if (!(decimalDe(item, "VALOR_MERCADORIA") > Decimal())) return;
    Decimal valor, base;
    CalculaDifAliquota(forma, valor, base, decimalDe(item, "BASE_CALCULO_ICMS"), decimalDe(item, "DIFERENCIAL_ALIQUOTA"),
                       decimalDe(item, "ALIQUOTA_ESTADO_ORIGEM"), decimalDe(item, "ALIQUOTA_ICMS_INTERNO"), liberaBase,
                       decimalDe(item, "BASE_DIFERENCIAL_ALIQUOTA"));
    // These two columns are required, unlike the form column above, which is skipped when the
    // dataset lacks it.
    item.FieldByName(QStringLiteral("VALOR_DIFERENCIAL_ALIQUOTA")).SetAsDecimal(valor);
    item.FieldByName(QStringLiteral("BASE_DIFERENCIAL_ALIQUOTA")).SetAsDecimal(base);
}

// Blocks the automatic recalculation by the note's state first, then by the row's: even an open
// note is blocked unless the item is being edited.
bool TF_Nota_Entrada_Detalhe_Item_Novo::difalBloqueado() const {
    auto* detalhe = NotaDetalhe();
    auto* situacao = detalhe && detalhe->MainTable ? detalhe->MainTable->FindField(QStringLiteral("SITUACAO")) : nullptr;
    // Only the first letter counts. Without a detail window, table or SITUACAO field the text is
    // empty, matches none of the letters, and the edit test alone decides.
    const QString letra = situacao ? situacao->AsString().left(1) : QString();
    if (letra == QLatin1String("C") || letra == QLatin1String("F") || letra == QLatin1String("O") || letra == QLatin1String("R")) return true;
    return !MainTable || !MainTable->Editing();
}

QString TF_Nota_Entrada_Detalhe_Item_Novo::formaCalculoDifal() {
    auto* detalhe = NotaDetalhe();
    auto* cab = NotaCabecalho();
    // With solicita_boletim_ocorrencia at 1, or without a header to take the rule inputs from, the
    // form stored in the row is the answer and no rule is consulted.
    if ((detalhe && detalhe->solicita_boletim_ocorrencia == 1) || !cab) return Campo("FORMA_CALCULO_DIFAL").AsString();
    // A row whose situation, material, classification or operation changed after the memo was
    // filled has a new key, is not found, and falls through to the query below.
    if (formasMemo_)
        if (auto it = formasMemo_->find(chaveFormaDifal(itemFormaDifal(*MainTable))); it != formasMemo_->end()) return it->second;
    return formaPelasRegras(*MainTable, *cab->Q_Nota_Entrada);
}

// Fills the memo that formaCalculoDifal reads, so a run over the rows needs one rules statement
// and not one per row. The key holds item values only; the header's states, supplier, category and
// entry date are not in it. After a change to any of those the memo must be built again or
// switched off.
void TF_Nota_Entrada_Detalhe_Item_Novo::MemorizaFormasDifal(bool liga) {
    // Dropped before any test, so switching off, an inactive table or a failing query leaves no
    // stale forms behind.
    formasMemo_.reset();
    auto* cab = NotaCabecalho();
    if (!liga || !MainTable || !MainTable->Active() || !cab) return;
    std::map<QString, QString> formas;
    std::vector<taxrules::ItemFormaDifal> lidos;
    for (MainTable->First(); !MainTable->Eof(); MainTable->Next()) lidos.push_back(itemFormaDifal(*MainTable));
    // The walk ends on the first row, not on the row that was current before the call.
    MainTable->First();
    const std::vector<QString> lidas = formasDasRegras(lidos, *cab->Q_Nota_Entrada);
    // Rows with equal keys share one entry; emplace keeps the first and ignores the repeats.
    for (size_t i = 0; i < lidos.size(); ++i) formas.emplace(chaveFormaDifal(lidos[i]), lidas[i]);
    formasMemo_ = std::move(formas);
}

// Stores the form, then the base and value that follow from it. DIFERENCIAL_ALIQUOTA is read as it
// stands, so after a rate change AtualizaDiferencialAliquota has to run first.
void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDiferencialAliquotaItem() {
    if (!MainTable || !MainTable->Editing()) return;
    const QString forma = formaCalculoDifal();
    auto* detalhe = NotaDetalhe();
    // Written only when it differs, so an unchanged form does not count as a change to the row.
    if (!(detalhe && detalhe->solicita_boletim_ocorrencia == 1) && Campo("FORMA_CALCULO_DIFAL").AsString() != forma) poe("FORMA_CALCULO_DIFAL", forma);
    // Without a positive merchandise value, or with V_TributacaoMonofasica set, the stored base
    // and value are left as they are, not cleared.
    if (!(decimal("VALOR_MERCADORIA") > Decimal()) || V_TributacaoMonofasica) return;
    Decimal valor, base;
    CalculaDifAliquota(forma, valor, base, decimal("BASE_CALCULO_ICMS"), decimal("DIFERENCIAL_ALIQUOTA"), decimal("ALIQUOTA_ESTADO_ORIGEM"),
                       decimal("ALIQUOTA_ICMS_INTERNO"), marcado("CKLIBERABASEDIF"), decimal("BASE_DIFERENCIAL_ALIQUOTA"));
    poeDecimal("VALOR_DIFERENCIAL_ALIQUOTA", valor);
    poeDecimal("BASE_DIFERENCIAL_ALIQUOTA", base);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::RecalculaDiferencialAliquota() {
    if (difalBloqueado()) return;
    // These are the four item values the rules choose a form by. While one is still blank, as in
    // an item being typed in, a lookup would run on incomplete keys, so nothing is recalculated.
    for (const char* c : {"CODIGO_MATERIAL", "ID_CLASSIFICACAO_FISCAL", "CODIGO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA"})
        if (Campo(c).AsString().trimmed().isEmpty()) return;
    CalculaDiferencialAliquotaItem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaDiferencialAliquota() {
    if (difalBloqueado()) return;
    const Decimal d = CalculaDiferencialAliquota(Campo("ALIQUOTA_ICMS_INTERNO").Value(), Campo("ALIQUOTA_ESTADO_ORIGEM").Value());
    // Null is tested apart from the comparison so that a computed zero is stored too: equal rates
    // of 18 and 18 turn a null differential into 0.
    if (Campo("DIFERENCIAL_ALIQUOTA").IsNull() || decimal("DIFERENCIAL_ALIQUOTA") != d) poeDecimal("DIFERENCIAL_ALIQUOTA", d);
    // Runs even when the differential did not change, because the mark also depends on the
    // company's parameter.
    MarcaCreditaDiferencialAliquota();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::MarcaAutoDifalEmpresa(qint64 codigo_empresa) {
    return taxrules::LeiturasDaExecucao::Le(MarcaAutoDifalEmpresa_SQL, {{"CODIGO_EMPRESA", codigo_empresa}})->primeiro().toInt() > 0;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MarcaCreditaDiferencialAliquota() {
    if (difalBloqueado() || !cbxDifAliquota) return;
    // Both conditions must hold: with the parameter on but a differential of 0 the box is cleared.
    // The box is set either way, so this replaces a mark made by hand.
    const bool marca = MarcaAutoDifalEmpresa(cabecalhoNota("CODIGO_EMPRESA").toLongLong()) && decimal("DIFERENCIAL_ALIQUOTA") > Decimal();
    // Set as a click sets it: the flag and the unit value follow a change.
    cbxDifAliquota->SetChecked(marca);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbxDifAliquotaClick() {
    auto* detalhe = NotaDetalhe();
    // The row's edit state is taken from the detail window's Q_Item_Entrada. Outside editing a
    // click changes neither the flag nor the unit value.
    if (!cbxDifAliquota || !cbxDifAliquota->BoundField() || !detalhe || !detalhe->Q_Item_Entrada->Editing()) return;
    const int v = cbxDifAliquota->isChecked() ? 1 : 0;
    // The null test makes an unticked box store an explicit 0 on a row that had no value.
    // Valor_Unitario below runs whether or not the flag was written.
    if (Campo("CREDITA_DIFERENCIAL_ALIQUOTA").IsNull() || Campo("CREDITA_DIFERENCIAL_ALIQUOTA").AsInteger() != v) poe("CREDITA_DIFERENCIAL_ALIQUOTA", v);
    Valor_Unitario(this);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDifalCte() {
    // Only document model 57 reaches the database; any other model answers false without a query.
    if (cabecalhoNota("CODIGO_MODELO_DOCUMENTO").toString().trimmed() != QLatin1String("57")) return false;
    return Sql(CalculaDifalCte_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", cabecalhoNota("SEQUENCIAL_NOTA_ENTRADA")}}).Value().toInt() > 0;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CKLIBERABASEDIFClick() {
    auto* caixa = qobject_cast<DBCheckBox*>(controle("CKLIBERABASEDIF"));
    auto* base = qobject_cast<DBEdit*>(controle("DBEditBASEDIFERENCIAL"));
    if (!caixa || !caixa->BoundField() || !MainTable || !MainTable->Editing()) return;
    // Unticking puts the calculated base back in place of a typed one. The edit's visible and
    // enabled state is tested before AtualizaCampoLiberado is given the edit, so the test sees it
    // as it was at the click. No recalculation happens while mostrando_ is set.
    if (!caixa->isChecked() && !mostrando_ && base && base->isVisible() && base->isEnabled()) CalculaDiferencialAliquotaItem();
    taxrules::AtualizaCampoLiberado(base, caixa);
}

// Splits the differential between destination and origin states and works out the poverty fund. It
// has three outcomes: all results written, nothing but form and default percentages written when
// the merchandise value is not positive, or all four results cleared when a rate or the share is
// missing.
void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDifalPartilha() {
    if (!MainTable || !MainTable->Editing()) return;
    const QString forma = formaCalculoDifal();
    // The chosen form is stored however the calculation ends.
    rtl::ScopeExit guardaForma{[this, forma] {
        // This runs on each way out, an Abort included, so the table and its edit state are tested
        // again and not assumed from the start of the method.
        if (MainTable && MainTable->Editing() && Campo("FORMA_CALCULO_DIFAL").AsString() != forma) poe("FORMA_CALCULO_DIFAL", forma);
    }};
    // A share left empty or at 0 becomes 100, which gives the destination state everything. A
    // negative share is kept and fails the test on P below, so the results are cleared.
    if (Campo("DIFAL_PERCENTUAL_PARTILHA").IsNull() || decimal("DIFAL_PERCENTUAL_PARTILHA").isZero()) poeDecimal("DIFAL_PERCENTUAL_PARTILHA", kCemDifal);
    if (Campo("DIFAL_PERCENTUAL_POBREZA").IsNull() || !(decimal("DIFAL_PERCENTUAL_POBREZA") > Decimal())) poeDecimal("DIFAL_PERCENTUAL_POBREZA", Decimal());
    // Read after the two defaults above have been written, so P and F already hold them.
    const Decimal BC = decimal("BASE_CALCULO_ICMS"), AD = decimal("DIFAL_ALIQUOTA_ICMS_DESTINO"), AI = decimal("DIFAL_ALIQUOTA_INTERESTADUAL"),
                  P = decimal("DIFAL_PERCENTUAL_PARTILHA"), R = decimal("DIFAL_ALIQUOTA_REDUCAO_DESTINO"), F = decimal("DIFAL_PERCENTUAL_POBREZA");
    const auto cent = [](const Decimal& v) { return RedondaValores(v, 2); };
    if (AD > Decimal() && AI > Decimal() && P > Decimal()) {
        if (!(decimal("VALOR_MERCADORIA") > Decimal())) return;
        // No share of a destination rate of 100 % or more: its base has no divisor.
        if (AD >= kCemDifal)
            recusaAliquotaCem(*this, qobject_cast<DBEdit*>(controle("edtDifaAliquotaUFDestino")), Campo("DIFAL_ALIQUOTA_ICMS_DESTINO").Value());
        const Decimal dif = CalculaDiferencialAliquota(AD.toString(), AI.toString());
        Decimal valor, base;
        // The interstate rate stands in for the origin rate and the destination rate for the
        // internal one. The release flag is off and the supplied base is zero, so the base
        // released by hand on the item plays no part here.
        CalculaDifAliquota(forma, valor, base, BC, dif, AI, AD, false, Decimal());
        // The origin tax is rounded to cents before it is subtracted anywhere: 1000.00 at 12 %
        // gives 120.00. The ten decimals of the quotient keep the percentage itself from being
        // cut.
        const Decimal icmsOrigem = cent(BC * AI.divide(kCemDifal, 10));
        if (forma == QLatin1String("U")) {
            poeDecimal("DIFAL_BASE_ICMS_DESTINO", base);
            Decimal baseFundo = base, total = valor;
            // A reduction replaces the package's value with one worked out on the reduced base,
            // while the origin tax still comes from the full BC. With a package base of 1000, BC
            // 1000, R 10, AD 18 and AI 12, the reduced base is 900 and the total 162 - 120 = 42. A
            // fund of 2 % is then 18.00, taken on the 900.
            if (R > Decimal()) {
                const Decimal reduzida = Redonda(base - (R * base).divide(kCemDifal, 10), 2);
                total = cent(AD.divide(kCemDifal, 10) * reduzida) - icmsOrigem;
                baseFundo = reduzida;
            }
            poeDecimal("DIFAL_VALOR_ICMS_DESTINO", cent(P.divide(kCemDifal, 10) * total));
            poeDecimal("DIFAL_VALOR_ICMS_INICIO", cent((total * (kCemDifal - P)).divide(kCemDifal, 10)));
            poeDecimal("DIFAL_VALOR_COMBATE_POBREZA", F > Decimal() ? cent(F.divide(kCemDifal, 10) * baseFundo) : Decimal());
        } else {
            Decimal total;
            // For any other form, a reduction or a fund means grossing up the base here. With BC
            // 1000, AI 12, AD 18, F 2 and no reduction: net 1000 - 120 = 880, rate 0.20, base 880
            // / 0.80 = 1100, total 220 - 120 = 100. The fund is 2 % of BC, 20, which leaves 80 to
            // share.
            if (R > Decimal() || F > Decimal()) {
                Decimal liquido = RedondaValores(BC - icmsOrigem, 2);
                // The reduction applies to the net amount, after the origin tax is out: 880 with R
                // at 10 becomes 792.
                if (R > Decimal()) liquido = RedondaValores(liquido - (R * liquido).divide(kCemDifal, 10), 2);
                Decimal taxa = (AD + F).divide(kCemDifal, 10);
                // Destination rate and fund may reach 100 % together, which would make the divisor
                // below zero or negative. The destination rate alone is under 100 by the check
                // above, so it is used instead: 98 and 2 fall back to 0.98.
                if (taxa >= Decimal(1)) taxa = AD.divide(kCemDifal, 10);
                const Decimal baseDestino = RedondaValores(liquido.divide(Decimal(1) - taxa, 10), 2);
                poeDecimal("DIFAL_BASE_ICMS_DESTINO", baseDestino);
                total = RedondaValores(baseDestino * taxa, 2) - icmsOrigem;
            } else {
                // With neither reduction nor fund the package's own base and value are taken
                // unchanged.
                poeDecimal("DIFAL_BASE_ICMS_DESTINO", base);
                total = valor;
            }
            const Decimal fundo = F > Decimal() ? RedondaValores(F.divide(kCemDifal, 10) * BC, 2) : Decimal();
            poeDecimal("DIFAL_VALOR_COMBATE_POBREZA", fundo);
            // In this branch the fund leaves the total before the split. Of 80 at a share of 40 %,
            // the destination gets 32.00.
            const Decimal destino = RedondaValores(((total - fundo) * P).divide(kCemDifal, 10), 2);
            poeDecimal("DIFAL_VALOR_ICMS_DESTINO", destino);
            // The origin state gets the remainder, not a rounded share of its own, so the two
            // parts add up to the total less the fund: 80 - 32 = 48.
            poeDecimal("DIFAL_VALOR_ICMS_INICIO", RedondaValores((total - fundo) - destino, 2));
        }
        return;
    }
    // Reached when a rate or the share is not positive: old results are cleared so they do not
    // stay beside inputs they no longer match.
    for (const char* c : {"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_COMBATE_POBREZA"})
        poeDecimal(c, Decimal());
    // Only a missing destination rate is announced; a missing interstate rate just clears the
    // results.
    if (!(AD > Decimal())) {
        MessageDlg(QString::fromUtf8("A Alíquota UF Término não foi informada.\nPor Favor Verifique!"), MsgDlgType::mtWarning, mbOK);
        focaSePuder(controle("edtDifaAliquotaUFDestino"));
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::exclusaoIcmsPisCofins() {
    if (!MainTable || !MainTable->Editing()) return;
    // Only a supplier for whom RetornaLiminarFornecedor gives 1, on an item with highlighted ICMS,
    // goes on to the tax situation calculation.
    if (RetornaLiminarFornecedor() != 1 || !(decimal("VALOR_ICMS_DESTACADO_NFE") > Decimal())) return;
    // The arguments are positional flags, so their order matters. A ticked chkLiberadoPIS or
    // chkLiberadoCOFINS passes false for its tax.
    verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      Campo("SITUACAO_TRIBUTARIA_PIS").AsString(), false, false, false, false, false, true, false, !marcado("chkLiberadoPIS"),
                      !marcado("chkLiberadoCOFINS"), false, false);
}

// The split comes first so the PIS and COFINS step sees its results. A refused destination rate
// aborts the click before that step; the split's plain early returns do not.
void TF_Nota_Entrada_Detalhe_Item_Novo::btnCalculoDifalClick() {
    CalculaDifalPartilha();
    exclusaoIcmsPisCofins();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtDifaValorCombatePobrezaExit() { exclusaoIcmsPisCofins(); }

// Call once per form, after its controls exist. Handlers already on the edits are kept and run
// first; a second call would wrap these wrappers again and add another button.
void TF_Nota_Entrada_Detalhe_Item_Novo::ligaDifal() {
    if (auto* c = qobject_cast<DBCheckBox*>(controle("CKLIBERABASEDIF"))) {
        c->setToolTip(QString::fromUtf8("Alterar o valor da base de cálculo diferencial aliquota"));
        c->OnClick = [this](QObject*) { CKLIBERABASEDIFClick(); };
    }
    if (cbxDifAliquota) cbxDifAliquota->OnClick = [this](QObject*) { cbxDifAliquotaClick(); };
    // The internal and origin rates recompute the differential only when they changed.
    using T = TF_Nota_Entrada_Detalhe_Item_Novo;
    // Pointers to members let one loop wire both edits, each with its own pair of old and new
    // rates.
    for (const auto& [nome, antigo, novo] : {std::tuple{"DBEdit37", &T::aliq_icms_interno_old, &T::aliq_icms_interno_new},
                                             std::tuple{"Edt_AliquotaEstadoOrigem", &T::aliq_estado_origem_old, &T::aliq_estado_origem_new}}) {
        auto* e = qobject_cast<DBEdit*>(controle(nome));
        if (!e) continue;
        // Copied before the new handlers are assigned; a wrapper that read e->OnExit at call time
        // would call itself.
        const std::function<void(QObject*)> entrada = e->OnEnter, saida = e->OnExit;
        // Shared by the enter and exit handlers, which outlive this loop. It keeps the field's
        // value as it was, null included, which the Decimal in the old-rate member cannot, so a
        // refused rate can be put back exactly.
        auto original = std::make_shared<QVariant>();
        e->OnEnter = [this, e, entrada, antigo = antigo, original](QObject* s) {
            if (entrada) entrada(s);
            auto* f = e->BoundField();
            *original = f ? f->Value() : QVariant();
            this->*antigo = f && !f->IsNull() ? f->AsDecimal() : Decimal();
        };
        e->OnExit = [this, e, saida, antigo = antigo, novo = novo, original](QObject* s) {
            if (saida) saida(s);
            if (difalBloqueado()) return;
            auto* f = e->BoundField();
            this->*novo = f && !f->IsNull() ? f->AsDecimal() : Decimal();
            // Null and 0 both read as zero here, so going from one to the other does not count as
            // a change.
            if (this->*novo == this->*antigo) return;
            if (this->*novo >= kCemDifal) recusaAliquotaCem(*this, e, *original);
            // The order matters: the first call stores the differential that the second reads to
            // work out base and value.
            AtualizaDiferencialAliquota();
            RecalculaDiferencialAliquota();
        };
    }
    if (auto* e = qobject_cast<DBEdit*>(controle("DBEditBASEDIFERENCIAL"))) {
        const std::function<void(QObject*)> saida = e->OnExit;
        // Leaving the base edit recalculates every time, with no test for a change; the typed base
        // and the release flag are passed on to the package.
        e->OnExit = [this, saida](QObject* s) {
            if (saida) saida(s);
            AtualizaDiferencialAliquota();
            RecalculaDiferencialAliquota();
        };
    }
    if (auto* e = qobject_cast<DBEdit*>(controle("DBEdit45"))) {
        const std::function<void(QObject*)> saida = e->OnExit;
        e->OnExit = [this, saida](QObject* s) {
            if (saida) saida(s);
            // The unit value is recalculated before the mark is decided again, since setting the
            // box can run Valor_Unitario through its click.
            Valor_Unitario(s);
            MarcaCreditaDiferencialAliquota();
        };
    }
    if (auto* e = qobject_cast<DBEdit*>(controle("edtDifaAliquotaUFDestino"))) {
        const std::function<void(QObject*)> entrada = e->OnEnter, saida = e->OnExit;
        auto antiga = std::make_shared<QVariant>();
        e->OnEnter = [e, entrada, antiga](QObject* s) {
            if (entrada) entrada(s);
            auto* f = e->BoundField();
            *antiga = f ? f->Value() : QVariant();
        };
        e->OnExit = [this, e, saida, antiga](QObject* s) {
            if (saida) saida(s);
            auto* f = e->BoundField();
            // Refuses the rate as soon as the edit is left, with the same limit that
            // CalculaDifalPartilha tests again on the stored value.
            if (MainTable && MainTable->Editing() && f && !f->IsNull() && f->AsDecimal() >= kCemDifal) recusaAliquotaCem(*this, e, *antiga);
        };
    }
    if (auto* e = qobject_cast<DBEdit*>(controle("edtDifaValorCombatePobreza"))) {
        const std::function<void(QObject*)> saida = e->OnExit;
        e->OnExit = [this, saida](QObject* s) {
            if (saida) saida(s);
            edtDifaValorCombatePobrezaExit();
        };
    }
    // tsDIFAL must already exist, as it is used without a test. The button takes a new row under
    // the page's grid; without a grid layout it is still created on the page, only not placed.
    auto* g = qobject_cast<QGridLayout*>(tsDIFAL->layout());
    auto* calcular = new SpeedButton(tsDIFAL, QStringLiteral("btnCalculoDifal"), QStringLiteral("Calcular"));
    if (g) g->addWidget(calcular, g->rowCount(), 0);
    calcular->OnClick = [this](QObject*) { btnCalculoDifalClick(); };
}

}  // namespace purchase::item

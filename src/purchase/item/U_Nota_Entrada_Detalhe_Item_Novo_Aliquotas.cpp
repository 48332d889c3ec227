// The rates and bases a purchase item derives from its codes: the PIS/COFINS credit rate, whether
// its note takes the computed ICMS base, and the PIS/COFINS bases under a supplier's court order.
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_Aliquotas_SQL.h"
#include "purchase/taxrules/U_ValidacaoImpostoEntrada.h"

namespace purchase::item {

using purchase::taxrules::LeiturasDaExecucao;
using rtl::Decimal;

namespace {

// A column the query doesn't carry comes back as a null variant, so the rate look-up accepts
// datasets that lack some of the item's columns.
QVariant colunaDoItem(platform::db::DataSet& q, const QString& nome) {
    auto* f = q.FindField(nome);
    return f ? f->Value() : QVariant();
}

}  // namespace

Decimal TF_Nota_Entrada_Detalhe_Item_Novo::BuscaAliquotaPisCofins(platform::db::DataSet& QueryItem, int Imposto) {
    // A failed read raises: a zero taken for a failure would store a wrong credit rate.
    const QVariant cfop = colunaDoItem(QueryItem, QStringLiteral("CODIGO_NATUREZA_OPERACAO"));
    // Both reads sit in the same try, so a failure of either one reaches the clerk as the same
    // message.
    try {
        const Decimal presumido = Decimal::fromVariant(
            LeiturasDaExecucao::Le(CreditoPresumidoPisCofins_SQL, {{"MATERIAL", colunaDoItem(QueryItem, QStringLiteral("CODIGO_MATERIAL"))}})->primeiro());
        const Decimal aliquota = BuscaAliquotaObservacaoImposto(colunaDoItem(QueryItem, QStringLiteral("CODIGO_EMPRESA")).toLongLong(), cfop, Imposto);
        if (presumido > Decimal()) return (presumido * aliquota).divide(Decimal(100), 10);
        return aliquota.divide(Decimal(100), 10);
    } catch (const platform::db::DbError& e) {
        // The new error names the tax and the CFOP for the clerk and keeps the SQL state and
        // detail of the first. Tax type 3 is named PIS, any other COFINS.
        platform::db::DbError clara(QString::fromUtf8("Não foi possível ler a alíquota de crédito de %1 do CFOP %2. O item não foi gravado.")
                                        .arg(Imposto == 3 ? QStringLiteral("PIS") : QStringLiteral("COFINS"), cfop.toString()),
                                    e.sqlState, e.detail);
        // The database's own text survives here; when the caught error has none, its message takes
        // that place.
        clara.serverMessage = e.serverMessage.isEmpty() ? e.message() : e.serverMessage;
        throw clara;
    }
}

Decimal TF_Nota_Entrada_Detalhe_Item_Novo::BuscaAliquotaObservacaoImposto(qint64 empresa, const QVariant& cfop, int imposto) {
    return Decimal::fromVariant(
        LeiturasDaExecucao::Le(AliquotaObservacaoImposto_SQL, {{"CFOP", cfop}, {"IMPOSTO", imposto}, {"EMPRESA", empresa}})->primeiro());
}

// False without a table or when the statement finds no row for the note; otherwise the answer
// rests on the note's category, where an import or complement note gives 0.
bool TF_Nota_Entrada_Detalhe_Item_Novo::BuscaBaseICMS() {
    if (!MainTable) return false;
    const auto q = LeiturasDaExecucao::Le(BaseIcmsNota_SQL, {{"NOTA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}});
    return q->existe() && q->primeiro().toInt() == 1;
}

int TF_Nota_Entrada_Detalhe_Item_Novo::RetornaLiminarFornecedor() {
    return RetornaLiminarFornecedor(cabecalhoNota("CODIGO_FORNECEDOR").toLongLong());
}

// Callers compare the result with 1, the value that marks a court order in force.
int TF_Nota_Entrada_Detalhe_Item_Novo::RetornaLiminarFornecedor(qint64 fornecedor) {
    return LeiturasDaExecucao::Le(LiminarFornecedor_SQL, {{"FORNECEDOR", fornecedor}})->primeiro().toInt();
}

// Rewrites both bases from the gross value less the allowed deductions. Goods 1000, expenses 50,
// discount 30 and freight 20 give 1040; with ICMS 180 and fund 20, deducting both leaves 840,
// deducting ICMS alone 860.
void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaBasePisCofinsLiminar(const Decimal& mercadoria, const Decimal& despesas,
                                                                     const Decimal& desconto, const Decimal& frete) {
    // For a supplier without the order the bases already on the item stay untouched.
    if (!MainTable || RetornaLiminarFornecedor() != 1) return;
    int icmsPis = 0, icmsCofins = 0, fecpPis = 0, fecpCofins = 0;
    // An item with its own exception takes all four switches from its row; the company's are not
    // mixed in.
    if (Campo("POSSUI_EXCECAO_BASE_PIS_COFINS").AsInteger() == 1) {
        icmsPis = int(Campo("DEDUZ_ICMS_BASE_PIS").AsInteger());
        icmsCofins = int(Campo("DEDUZ_ICMS_BASE_COFINS").AsInteger());
        fecpPis = int(Campo("DEDUZ_FECP_BASE_PIS").AsInteger());
        fecpCofins = int(Campo("DEDUZ_FECP_BASE_COFINS").AsInteger());
    } else {
        const auto q = LeiturasDaExecucao::Le(DeducoesBasePisCofinsEmpresa_SQL, {{"EMPRESA", cabecalhoNota("CODIGO_EMPRESA")}});
        // A company without a row leaves the four switches at 0, so both bases equal the gross
        // value.
        if (q->existe()) {
            icmsPis = int(q->inteiro("DEDUZ_ICMS_BASE_PIS"));
            icmsCofins = int(q->inteiro("DEDUZ_ICMS_BASE_COFINS"));
            fecpPis = int(q->inteiro("DEDUZ_FECP_BASE_PIS"));
            fecpCofins = int(q->inteiro("DEDUZ_FECP_BASE_COFINS"));
        }
    }
    const Decimal bruto = mercadoria + despesas - desconto + frete;
    const Decimal icms = decimal("VALOR_ICMS_DESTACADO_NFE"), fundo = decimal("DIFAL_VALOR_COMBATE_POBREZA");
    auto base = [&](int deduzIcms, int deduzFundo) {
        Decimal b = bruto;
        if (deduzIcms == 1) b = b - icms;
        if (deduzFundo == 1) b = b - fundo;
        // Deductions larger than the gross value stop at zero, so no negative base is stored.
        return b < Decimal() ? Decimal() : b;
    };
    poeDecimal("BASE_CALCULO_PIS", base(icmsPis, fecpPis));
    poeDecimal("BASE_CALCULO_COFINS", base(icmsCofins, fecpCofins));
}

}  // namespace purchase::item

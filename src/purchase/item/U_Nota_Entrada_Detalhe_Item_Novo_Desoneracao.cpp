// The desonerated ICMS of a purchase item: whether its rate may be typed, and its value, reason
// (7 SUFRAMA, 8 public body, 9 other) and EFD adjustment code by the billing calculation method of
// the configuration, the company's ICMS benefits and the item's state resolution.
#include <QApplication>

#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_Difal_SQL.h"

namespace purchase::item {

using namespace platform::ui;
using platform::db::Sql;
using rtl::Decimal;

// A company with no value set reads as 0, which the callers treat as not requiring the benefit, as
// they test for exactly 1.
int TF_Nota_Entrada_Detalhe_Item_Novo::ExigeBeneficioFiscal(qint64 empresa) {
    return Sql(ExigeBeneficioFiscal_SQL, {{"EMPRESA", empresa}}).Value().toInt();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::PossuiBeneficioFiscal(const QString& cst, qint64 empresa) {
    // Any value found counts as having the benefit; only null means the company has none for this
    // CST.
    return !Sql(PossuiBeneficioFiscal_SQL, {{"EMPRESA", empresa}, {"CST", cst}}).Value().isNull();
}

QString TF_Nota_Entrada_Detalhe_Item_Novo::BuscaAjusteIcmsDesonerado(const QString& uf, const QVariant& categoria) {
    return Sql(BuscaAjusteIcmsDesonerado_SQL, {{"UF", uf}, {"CATEGORIA", categoria}}).Text();
}

// Opens or closes the rate, the value and the release box, and zeroes the amounts when nothing
// supports a desoneration. A single-phase item is left untouched.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaDesoneracao(int regimeEspecial) {
    if (V_TributacaoMonofasica || !MainTable) return;
    auto* detalhe = NotaDetalhe();
    const bool boletim = detalhe && detalhe->solicita_boletim_ocorrencia == 1;
    auto* motivoItem = detalhe ? detalhe->Q_Item_Entrada->FindField(QStringLiteral("MOTIVO_DESONERACAO_ICMS")) : nullptr;
    const bool comMotivo = motivoItem && !motivoItem->AsString().trimmed().isEmpty();
    auto* aliquota = qobject_cast<DBEdit*>(controle("Edt_AliquotaDesoneracao"));
    auto* valor = qobject_cast<DBEdit*>(controle("Edt_ValorDesoneracao"));
    auto* caixa = qobject_cast<DBCheckBox*>(controle("chkLiberadaValorDesoneracao"));
    // With the bulletin on, an item that has a reason, or a company that requires the benefit,
    // opens the rate even if regimeEspecial is 0. In other cases regimeEspecial alone decides. The
    // company is queried only if the first two tests leave the matter open.
    const bool taxa = boletim && (comMotivo || ExigeBeneficioFiscal(cabecalhoNota("CODIGO_EMPRESA").toLongLong()) == 1) ? true : regimeEspecial == 1;
    const bool livre = caixa && caixa->isChecked();
    // The rate follows the rule above, but the value edit follows the release box alone.
    for (const auto& [e, sim] : {std::pair{aliquota, taxa}, std::pair{valor, livre}}) {
        if (!e) continue;
        e->setEnabled(sim);
        SetColor(e, sim ? clWindow() : clMenu());
    }
    if (caixa) caixa->setEnabled(taxa);
    // Amounts already at 0 are skipped to avoid needless writes; a null is turned into 0.
    if (!boletim && !comMotivo && regimeEspecial == 0 && MainTable->Editing())
        for (const char* c : {"VALOR_DESONERACAO", "ALIQUOTA_DESONERACAO", "LIBERA_VALOR_DESONERACAO1"})
            if (Campo(c).IsNull() || !Campo(c).AsDecimal().isZero()) poe(c, 0);
}

// Picks a formula and a reason from the configured method, the party, the benefit, the state
// resolution and the tax type. The party's SUFRAMA or public body status is judged before the
// benefit. An unlisted method, or a record not in edit, changes nothing.
void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaValorDesoneracao() {
    if (!MainTable || !MainTable->Editing()) return;
    const QString metodo = velmo::RetornaConfig(QStringLiteral("calculo_faturamento")).toString().trimmed();
    static const QStringList metodos = {QStringLiteral("METODO_M"), QStringLiteral("METODO_E"), QStringLiteral("METODO_H"),
                                        QStringLiteral("METODO_O"), QStringLiteral("METODO_P")};
    if (!metodos.contains(metodo)) return;
    const qint64 empresa = cabecalhoNota("CODIGO_EMPRESA").toLongLong();
    const Decimal cem(100), ALIQ = decimal("ALIQUOTA_DESONERACAO"), RED = decimal("REDUCAO_ICMS"), MERC = decimal("VALOR_MERCADORIA"),
                  BASE = decimal("BASE_CALCULO_ICMS");
    // The grossed-up formulas have no divisor at 100 % or more: such a rate is refused at its edit.
    if (ALIQ >= cem) return;
    // An adjustment code already on the item wins; the lookup by state and category runs only when
    // it is blank.
    QString codigo = Campo("COD_AJUSTE_ICMS_DESONERADO").AsString().trimmed();
    if (codigo.isEmpty())
        codigo = BuscaAjusteIcmsDesonerado(cabecalhoNota("UF_EMPRESA").toString(), cabecalhoNota("SEQUENCIAL_CATEGORIA_ENTRADA"));
    // The tests run from left to right, so the CST's benefit is queried only for a company that
    // requires it and a rate above 0.
    const bool elegivel = ExigeBeneficioFiscal(empresa) == 1 && ALIQ > Decimal() && PossuiBeneficioFiscal(V_CodigoSituacaoTributaria, empresa);
    const int RES = Campo("POSSUI_RESOLUCAO_ICMS_SEFAZ").IsNull() ? 0 : int(Campo("POSSUI_RESOLUCAO_ICMS_SEFAZ").AsInteger());
    const int TT = V_CodigoTipoTributacao;
    const Decimal taxa = ALIQ.divide(cem, 10);
    // With goods and base of 1000 and a rate of 18, FB gives 0.18 x 1000 = 180. FG grosses up
    // first: 1000 / 0.82 x 0.18 = 219.5122. FR with a reduction of 50 gives 1000 x (1 - 0.18 x
    // 0.5) / 0.82 - 1000 = 109.7561.
    enum Formula { FB, FG, FR };
    auto aplica = [&](Formula f, int motivo, bool comCodigo) {
        Decimal v;
        if (f == FB) v = taxa * BASE;
        else if (f == FG) v = MERC.divide(Decimal(1) - taxa, 10) * taxa;
        else v = ((Decimal(1) - taxa * (Decimal(1) - RED.divide(cem, 10))) * MERC).divide(Decimal(1) - taxa, 10) - MERC;
        v = v.roundHalfAwayFromZero(4);
        poeDecimal("VALOR_DESONERACAO", v);
        if (!(v > Decimal())) return;
        poe("MOTIVO_DESONERACAO_ICMS", motivo);
        if (comCodigo) poe("COD_AJUSTE_ICMS_DESONERADO", codigo.isEmpty() ? QVariant() : QVariant(codigo));
    };
    auto limpa = [&] {
        // With no positive value there is nothing to undo, so the item's reason and code are left
        // as they are.
        if (!(decimal("VALOR_DESONERACAO") > Decimal())) return;
        poeDecimal("VALOR_DESONERACAO", Decimal());
        poe("MOTIVO_DESONERACAO_ICMS", QVariant());
        poe("COD_AJUSTE_ICMS_DESONERADO", QVariant());
    };
    // Used for tax type 1. A reduction without deferral takes FR if its percentage is above 0,
    // deferral takes FG, and the remaining cases clear the value.
    auto subRegraD = [&] {
        if (V_Diferimento == 0 && V_CodigoTipoReducao > 0) {
            if (RED > Decimal()) aplica(FR, 9, true);
            else limpa();
        } else if (V_Diferimento == 1) {
            aplica(FG, 9, true);
        } else {
            limpa();
        }
    };
    if (metodo == QLatin1String("METODO_M") || metodo == QLatin1String("METODO_H") || metodo == QLatin1String("METODO_O") ||
        metodo == QLatin1String("METODO_P")) {
        Sql leitura(SuframaParte_SQL, {{"FORNECEDOR", cabecalhoNota("CODIGO_FORNECEDOR")}, {"CLIENTE", cabecalhoNota("CODIGO_CLIENTE")}});
        auto& p = leitura.Open();
        const QString suframa = p.IsEmpty() ? QString() : p.FieldByName(QStringLiteral("SUFRAMA")).AsString().trimmed();
        const bool orgao = !p.IsEmpty() && p.FieldByName(QStringLiteral("ORGAO_PUBLICO")).AsInteger() == 1;
        if (metodo == QLatin1String("METODO_O") || metodo == QLatin1String("METODO_P")) {
            // Under these two methods a party with a SUFRAMA registration ends the calculation,
            // and the item keeps what it has.
            if (!suframa.isEmpty()) return;
        } else {
            // An empty validity is the earliest date: the registration has expired.
            const auto& validade = p.IsEmpty() ? QVariant() : p.FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA")).Value();
            const bool suframaValida = !suframa.isEmpty() && !validade.isNull() &&
                                       cabecalhoNota("DATA_ENTRADA").toDateTime() <= validade.toDateTime();
            if (suframaValida || orgao) {
                // Reason 8 is for a public body without a registration; with one the reason is 7.
                // Neither sets an adjustment code.
                aplica(FB, orgao && suframa.isEmpty() ? 8 : 7, false);
                return;
            }
        }
    }
    if (!elegivel) return limpa();
    if (metodo == QLatin1String("METODO_M")) {
        // A null resolution counts as 0 and takes the plain base formula, which sets no adjustment
        // code.
        if (RES == 0) aplica(FB, 9, false);
        else if (TT == 1) subRegraD();
        else aplica(FG, 9, true);
        return;
    }
    // The other methods compute only under a state resolution; without it the present value stays.
    if (RES != 1) return;
    if (TT == 1) subRegraD();
    else aplica(FG, 9, true);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaDesoneracaoEnter() {
    // Kept so the exit can detect a change and put this rate back if the new one is refused.
    aliq_Desoneracao_Old = decimal("ALIQUOTA_DESONERACAO");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaDesoneracaoExit() {
    if (!MainTable || !MainTable->Editing()) return;
    aliq_Desoneracao_New = decimal("ALIQUOTA_DESONERACAO");
    const bool mudou = aliq_Desoneracao_New != aliq_Desoneracao_Old;
    auto* aliquota = qobject_cast<DBEdit*>(controle("Edt_AliquotaDesoneracao"));
    if (mudou && aliq_Desoneracao_New >= Decimal(100)) {
        // The grossed-up value divides by 1 - rate: nothing is computed from such a rate.
        poeDecimal("ALIQUOTA_DESONERACAO", aliq_Desoneracao_Old);
        aliq_Desoneracao_New = aliq_Desoneracao_Old;
        MessageDlg(QString::fromUtf8("Alíquota deve ser menor que 100%."), MsgDlgType::mtWarning, mbOK);
        focaSePuder(aliquota);
        rtl::Abort();
    }
    // The release belonged to the former rate. It is withdrawn before verifica_situacao, which is
    // told whether the box is still ticked.
    if (mudou) retiraLiberacao("chkLiberadaValorDesoneracao");
    verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      Campo("SITUACAO_TRIBUTARIA_PIS").AsString(), false, false, false, false, false, false, false, false, false, false,
                      !marcado("chkLiberadaValorDesoneracao"));
    // An unchanged rate isn't recalculated, so passing through the edit keeps a value typed by
    // hand.
    if (mudou) CalculaValorDesoneracao();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ligaDesoneracao() {
    auto* e = qobject_cast<DBEdit*>(controle("Edt_AliquotaDesoneracao"));
    if (!e) return;
    // The handlers already on the edit are kept and run first. This must therefore run after they
    // are set, since a later assignment would drop the two steps added here.
    const std::function<void(QObject*)> entrada = e->OnEnter, saida = e->OnExit;
    e->OnEnter = [this, entrada](QObject* s) {
        if (entrada) entrada(s);
        Edt_AliquotaDesoneracaoEnter();
    };
    e->OnExit = [this, saida](QObject* s) {
        if (saida) saida(s);
        Edt_AliquotaDesoneracaoExit();
    };
}

}  // namespace purchase::item

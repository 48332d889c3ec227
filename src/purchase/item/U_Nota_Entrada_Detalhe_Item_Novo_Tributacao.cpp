// The tax fields of a purchase-note item following its CSTs: which edits are open, what is
// cleared, the ICMS, IPI, PIS/COFINS and ISS recomputed, the credit boxes and the single-phase
// fuel ICMS.
#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>

#include <functional>
#include <tuple>
#include <vector>

#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Controls.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_SQL.h"
#include "purchase/taxrules/U_ValidacaoImpostoEntrada.h"

namespace purchase::item {

using namespace platform::ui;
using platform::db::Sql;
using purchase::taxrules::LeiturasDaExecucao;
using rtl::Decimal;

namespace {

const Decimal kCem(100);

// A percentage of an amount, kept unrounded (to ten places).
Decimal porCento(const Decimal& v) { return v.divide(kCem, 10); }

// The match is on the exact three characters: 002 passes, while 102, 02 or a code with a blank
// around it does not. CalculaIcmsMonofasico differs, choosing its branch by the last two
// characters.
bool monofasicaDeOrigemNacional(const QString& cst) {
    return cst == QLatin1String("002") || cst == QLatin1String("015") || cst == QLatin1String("053") || cst == QLatin1String("061");
}

// What `verifica_situacao` paints: open edits in the window colour, closed ones greyed.
void pinta(QWidget* w, bool sim) {
    // Callers pass the result of controle() straight in, so a control that the form does not have
    // is skipped here.
    if (!w) return;
    w->setEnabled(sim);
    // Buttons, check boxes among them, change only their enabled state and keep their colour.
    if (!qobject_cast<QAbstractButton*>(w)) SetColor(w, sim ? clWindow() : clBtnFace());
}

}  // namespace

// Opens the category row of the note, or keeps the open one when it was read in the same execution
// for the same category. Execution number 0 means there is nothing to share, so the query is read
// again. The two stamps are set after Open has returned, so a failed read is not remembered as a
// good one.
void TF_Nota_Entrada_Detalhe_Item_Novo::abreCategoria(const QVariant& categoria) {
    const quint64 execucao = LeiturasDaExecucao::Atual();
    if (execucao != 0 && execucao == categoriaDaExecucao_ && Q_Categoria->Active() && categoriaLida_ == categoria) return;
    Q_Categoria->Close();
    Q_Categoria->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setValue(categoria);
    Q_Categoria->Open();
    categoriaDaExecucao_ = execucao;
    categoriaLida_ = categoria;
}

// Finds a control by object name and remembers it. The QPointer turns null when the widget is
// destroyed, so the next call searches again instead of handing out a dangling pointer. A name
// that is not found gives null and is searched again on the next call.
QWidget* TF_Nota_Entrada_Detalhe_Item_Novo::controle(const char* nome) const {
    const QString chave = QString::fromLatin1(nome);
    QPointer<QWidget>& w = controles_[chave];
    if (!w) w = findChild<QWidget*>(chave);
    return w;
}

// Tells whether a release box is ticked, which the callers take as "keep the typed value". A box
// that does not exist counts as unticked, so the value it would protect is recomputed.
bool TF_Nota_Entrada_Detalhe_Item_Novo::marcado(const char* nome) const {
    const QString n = QString::fromLatin1(nome);
    QPointer<DBCheckBox>& c = caixas_[n];
    if (!c) c = findChild<DBCheckBox*>(n);
    return c && c->isChecked();
}

// A null column, a missing column and a missing table all come back as zero, so the isZero() tests
// below cannot tell "empty" from "0".
Decimal TF_Nota_Entrada_Detalhe_Item_Novo::decimal(const char* coluna) const {
    auto* f = MainTable ? MainTable->FindField(QString::fromLatin1(coluna)) : nullptr;
    return f && !f->IsNull() ? f->AsDecimal() : Decimal();
}

// Ignores a column that the table does not have. It does not look at the edit state, so the caller
// has to have checked Editing() first.
void TF_Nota_Entrada_Detalhe_Item_Novo::poe(const char* coluna, const QVariant& v) {
    if (auto* f = MainTable ? MainTable->FindField(QString::fromLatin1(coluna)) : nullptr) f->SetValue(v);
}

// The Decimal twin of poe, handing the number to the field without a QVariant in between; the same
// precondition holds.
void TF_Nota_Entrada_Detalhe_Item_Novo::poeDecimal(const char* coluna, const Decimal& v) {
    if (auto* f = MainTable ? MainTable->FindField(QString::fromLatin1(coluna)) : nullptr) f->SetAsDecimal(v);
}

// Runs verificaSituacao under a nesting counter. While the counter is above zero, ValorIcmsMudou
// only records that the ICMS value moved; the highlighted ICMS is then brought up to date once,
// after the outermost run, instead of in the middle of a half-written row. The flags say which
// bases and values may be rewritten.
void TF_Nota_Entrada_Detalhe_Item_Novo::verifica_situacao(const QString& situacao_icms, const QString& situacao_ipi,
                                                          const QString& situacao_pis_cofins, bool pergunta, bool atualiza_base,
                                                          bool atualiza_valor_imposto, bool atualiza_base_ipi, bool atualiza_valor_ipi,
                                                          bool atualiza_base_pis_cofins, bool atualiza_base_iss, bool atualiza_valor_pis,
                                                          bool atualiza_valor_cofins, bool atualiza_valor_iss, bool atualiza_valor_desoneracao) {
    (void)pergunta;
    // A counter rather than a flag, because a write inside the run can trigger handlers that call
    // this method again, and the inner call must not end the outer one.
    ++verificando_;
    try {
        verificaSituacao(situacao_icms, situacao_ipi, situacao_pis_cofins, atualiza_base, atualiza_valor_imposto, atualiza_base_ipi,
                         atualiza_valor_ipi, atualiza_base_pis_cofins, atualiza_base_iss, atualiza_valor_pis, atualiza_valor_cofins,
                         atualiza_valor_iss, atualiza_valor_desoneracao);
    } catch (...) {
        // An exception has to lower the counter too; otherwise ValorIcmsMudou would go on
        // postponing and the highlighted ICMS would no longer follow.
        --verificando_;
        throw;
    }
    --verificando_;
    // A recalculation that changed the ICMS value: the highlighted ICMS follows once it is done.
    if (verificando_ == 0 && destacadoPendente_) {
        // Cleared before the call, since AtualizaIcmsDestacadoNfe comes back through
        // verifica_situacao and would find the flag still set. That second run passes false for
        // the ICMS value, so it does not start the cycle again.
        destacadoPendente_ = false;
        AtualizaIcmsDestacadoNfe();
    }
}

// Reacts to a new ICMS value, but only on a form being shown or visible, for tax type 1 and
// outside the single-phase CSTs. In other cases the highlighted ICMS is not a copy of the ICMS
// value, so there is nothing to carry over.
void TF_Nota_Entrada_Detalhe_Item_Novo::ValorIcmsMudou() {
    if (!(mostrando_ || isVisible()) || V_CodigoTipoTributacao != 1 || V_TributacaoMonofasica) return;
    if (verificando_ > 0) destacadoPendente_ = true;
    else AtualizaIcmsDestacadoNfe();
}

// Takes the release off a value so that it can be recomputed. A ticked box is unticked through
// SetChecked; one that is already clear would produce no change, so the click handler is called by
// hand and its effects take place either way.
void TF_Nota_Entrada_Detalhe_Item_Novo::retiraLiberacao(const char* caixa) {
    auto* c = findChild<DBCheckBox*>(QString::fromLatin1(caixa));
    if (c && c->isChecked()) c->SetChecked(false);
    else if (c) chkLiberadoICMSClick(c);
}

// Brings the row in line with its three CSTs. It looks up their tax types, opens or closes the
// edits, then recomputes ICMS, IPI, PIS/COFINS and ISS in that order. The order counts: the ICMS
// step writes the shares of expenses and note discount that the later bases add and subtract.
// Credit boxes, the exempted ICMS and the single-phase fuel calculation follow, because they start
// from, or replace, what was written before.
void TF_Nota_Entrada_Detalhe_Item_Novo::verificaSituacao(const QString& situacao_icms, const QString& situacao_ipi,
                                                         const QString& situacao_pis_cofins, bool atualiza_base, bool atualiza_valor_imposto,
                                                         bool atualiza_base_ipi, bool atualiza_valor_ipi, bool atualiza_base_pis_cofins,
                                                         bool atualiza_base_iss, bool atualiza_valor_pis, bool atualiza_valor_cofins,
                                                         bool atualiza_valor_iss, bool atualiza_valor_desoneracao) {
    auto* detalhe = NotaDetalhe();
    platform::db::DataSet* cab = detalhe ? detalhe->MainTable : nullptr;
    auto cabecalho = [cab](const char* c) -> Decimal {
        auto* f = cab ? cab->FindField(QString::fromLatin1(c)) : nullptr;
        return f && !f->IsNull() ? f->AsDecimal() : Decimal();
    };
    auto* situacaoNota = cab ? cab->FindField(QStringLiteral("SITUACAO")) : nullptr;
    // A note whose SITUACAO begins with F is left untouched, as is the row while
    // executaVerificaSituacao is switched off.
    if (!executaVerificaSituacao || !MainTable || (situacaoNota && situacaoNota->AsString().startsWith(QLatin1Char('F')))) return;
    const bool editando = MainTable->Editing();
    // Leaving here also skips the painting, so outside editing the controls keep the state they
    // already have.
    if (!editando) return;
    abreCategoria(cab ? cab->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value() : QVariant());
    auto categoria = [this](const char* c) {
        return Q_Categoria->IsEmpty() ? 0 : int(Q_Categoria->FieldByName(QString::fromLatin1(c)).AsInteger());
    };
    // Either category mark is enough. An empty category query counts as 0 for both, meaning no
    // special treatment.
    const bool transferencia = categoria("NOTA_TRANSFERENCIA_ICMS") == 1 || categoria("POSSUI_REGIME_ESPECIAL") == 1;
    const bool cst090 = transferencia && Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString() == QLatin1String("090");
    // The rate to keep for CST 090. The non-taxed branch below writes R into ICMS, so a typed rate
    // of 12 survives there for 090 and becomes 0 for other CSTs. It comes from aliq_New, which is
    // filled when the rate edit is left.
    const Decimal R = cst090 ? aliq_New.roundHalfAwayFromZero(4) : Decimal();
    // These zeros stand when a lookup finds no row: an unknown CST is then treated as not taxed,
    // without substitution, reduction or deferral.
    int TI = 0, S = 0, TR = 0, D = 0, TP = 0, TC = 0, M = 0;
    {
        const auto q = LeiturasDaExecucao::Le(Q_TipoTributacaoIcms_SQL, {{"SITUACAO_ICMS", situacao_icms}});
        if (q->existe()) {
            TI = int(q->inteiro("TIPO_TRIBUTACAO_ICMS"));
            S = int(q->inteiro("SUBSTITUICAO_TRIBUTARIA"));
            TR = int(q->inteiro("TIPO_REDUCAO_ICMS"));
            D = int(q->inteiro("DIFERIMENTO"));
        }
    }
    // Not the same field as V_CodigoTipoTributacao, which differs by one underscore. That one is
    // set by DBEdit20Exit and read by ValorIcmsMudou and AtualizaIcmsDestacadoNfe; this one
    // follows each evaluation.
    V_Codigo_TipoTributacao = TI;
    V_Diferimento = D;
    V_CodigoTipoReducao = TR;
    V_CodigoSituacaoTributaria = situacao_icms;
    // No row gives 0, which leads to the not-taxed IPI branch further down.
    TP = LeiturasDaExecucao::Le(Q_TipoTributacaoIpi_SQL, {{"SITUACAO_IPI", situacao_ipi}})->primeiro().toInt();
    {
        const auto q = LeiturasDaExecucao::Le(Q_TipoTributacaoPisCofins_SQL, {{"SITUACAO_PIS_COFINS", situacao_pis_cofins}});
        if (q->existe()) {
            TC = int(q->inteiro("CODIGO_TIPO_TRIBUTACAO"));
            M = int(q->inteiro("INCIDE_CUSTO_MEDIO"));
        }
    }
    V_TributacaoMonofasica = monofasicaDeOrigemNacional(situacao_icms);
    QString N;
    if (!Campo("CODIGO_NATUREZA_OPERACAO").IsNull())
        N = LeiturasDaExecucao::Le(Q_TipoNaturezaCfop_SQL, {{"CFOP", Campo("CODIGO_NATUREZA_OPERACAO").Value()}})->primeiro().toString();
    // The rate-difference edits open for an operation of nature FE unless the CST is single-phase.
    // V_CteDifal opens them on its own, whatever the nature or the CST.
    const bool F = (N == QLatin1String("FE") && !V_TributacaoMonofasica) || V_CteDifal;
    if (!vImpostoEntradaAutomatico) {
        pinta(controle("DBEdit45"), false);
        for (const char* e : {"DBEdit37", "DBEditBASEDIFERENCIAL", "CKLIBERABASEDIF", "Edt_AliquotaEstadoOrigem"}) pinta(controle(e), F);
    } else {
        pinta(controle("DBEditBASEDIFERENCIAL"), F);
    }
    // Settles rate and reduction before CalculaICMS reads them from the row. Type other than 1:
    // rate R, reduction 0, edit closed. Type 1 with a reduction type: the edit opens and its value
    // stays. Type 1 without one: closed and 0. In automatic mode the row's own figures are left
    // alone.
    if (!vImpostoEntradaAutomatico) {
        if (TI != 1) {
            pinta(controle("DBEdit16"), false);
            poeDecimal("ICMS", R);
            poeDecimal("REDUCAO_ICMS", Decimal());
        } else if (TR != 0) {
            pinta(controle("DBEdit16"), true);
        } else {
            pinta(controle("DBEdit16"), false);
            poeDecimal("REDUCAO_ICMS", Decimal());
        }
    }
    const int formato = Campo("FORMATO_ICMS_ST_RETIDO").IsNull() ? 0 : int(Campo("FORMATO_ICMS_ST_RETIDO").AsInteger());
    const bool formatoComValores = formato == 1 || formato == 2;
    // The two groups of ST fields exclude each other. With S equal to 1 the ST base and value are
    // open and the retained side is closed and emptied; otherwise the retained side takes over,
    // and its four edits open only for formats 1 and 2.
    if (S == 1) {
        for (const char* e : {"DbEdtBaseCalculoAproveitamentoICMSST", "DbEdtValorAproveitamentoICMSST"}) pinta(controle(e), true);
        if (!vImpostoEntradaAutomatico)
            for (const char* e : {"DbEdtAliquotaAproveitamentoICMSST", "DbEdtAliquotaRedAproveitamentoICMSST"}) pinta(controle(e), true);
        for (const char* e : {"DBLCBFormatoICMSST", "DbEdtBaseCalculoSAproveitamentoICMSST", "DbEdtAliquotaSAproveitamentoICMSST",
                              "DbEdtAliquotaRedSAproveitamentoICMSST", "DbEdtValorSAproveitamentoICMSST"})
            pinta(controle(e), false);
        poe("FORMATO_ICMS_ST_RETIDO", QVariant());
        for (const char* c : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"}) poeDecimal(c, Decimal());
    } else {
        for (const char* e : {"DbEdtBaseCalculoAproveitamentoICMSST", "DbEdtValorAproveitamentoICMSST"}) pinta(controle(e), false);
        if (!vImpostoEntradaAutomatico)
            for (const char* e : {"DbEdtAliquotaAproveitamentoICMSST", "DbEdtAliquotaRedAproveitamentoICMSST"}) pinta(controle(e), false);
        pinta(controle("DBLCBFormatoICMSST"), true);
        for (const char* e : {"DbEdtBaseCalculoSAproveitamentoICMSST", "DbEdtAliquotaSAproveitamentoICMSST",
                              "DbEdtAliquotaRedSAproveitamentoICMSST", "DbEdtValorSAproveitamentoICMSST"})
            pinta(controle(e), formatoComValores);
        for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"}) poeDecimal(c, Decimal());
        // For formats 1 and 2 VALOR_ICMS_ST is a copy of the retained value (see
        // ligaRecalculoIvaSt), so it is emptied only when the retained value is zero; clearing it
        // with the columns above would lose that copy.
        if (formatoComValores && decimal("VALOR_ICMS_ST_RETIDO").isZero()) poeDecimal("VALOR_ICMS_ST", Decimal());
    }
    {
        // A local copy goes to the call, so V_Diferimento keeps what the CST lookup returned.
        int diferimento = D;
        velmo::HabilitaDiferimento(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), qobject_cast<QLineEdit*>(controle("edtIcmsDiferido")),
                                   diferimento);
        // Has to happen before CalculaICMS, which receives ICMS_DIFERIDO as one of its inputs.
        if (diferimento != 1) poeDecimal("ICMS_DIFERIDO", Decimal());
    }
    const bool semDesconto = cbNaoConsideraDesconto && cbNaoConsideraDesconto->isChecked();
    Decimal E, Dn;
    // With CREDITO_CIAP set, the whole ICMS block is skipped. E and Dn then stay zero, so the
    // bases below come down to goods plus freight where they include it, and
    // CODIGO_TIPO_TRIBUTACAO keeps its stored value.
    if (cabecalho("CREDITO_CIAP").isZero()) {
        Decimal aliquota = decimal("ICMS"), reducao = decimal("REDUCAO_ICMS"), base = decimal("BASE_CALCULO_ICMS");
        // The IVA of country 5860 is inside its base, which the split leaves net of it: a base kept
        // goes back to its gross first, or every run would take the tax out of it again.
        auto* modulo = NotaCabecalho();
        // For example, a kept net base of 100 with a tax of 10 goes into the calculation as 110.
        // When the base is being rebuilt, nothing is added.
        if (modulo && modulo->CODIGO_PAIS_EMPRESA().toInt() == 5860 && !atualiza_base && !base.isZero() && TI == 1)
            base = base + decimal("VALOR_ICMS_NFE");
        // The IPI enters the ICMS base only for items marked for it; otherwise zero is passed.
        const Decimal ipi = Campo("DESTACA_IPI_BASE_CALCULO_ICMS").AsInteger() == 1 ? decimal("VALOR_IPI") : Decimal();
        // The note discount is shared out only while its edit on the note screen is enabled. A
        // disabled edit makes the share zero even if the DESCONTOS column holds an amount.
        const bool descontoDaNota = detalhe && detalhe->DBEdit8 && detalhe->DBEdit8->isEnabled() && !cabecalho("DESCONTOS").isZero();
        const Decimal descontoNota = descontoDaNota ? cabecalho("DESCONTOS") : Decimal();
        // The reference amount for the whole line: a unit value of 2.50 and a converted quantity
        // of 12 give 30.00. Zero is passed when there is no positive unit value.
        const Decimal pauta = decimal("VALOR_UNITARIO_PAUTA") > Decimal() ? Redonda(decimal("VALOR_UNITARIO_PAUTA") * decimal("QUANTIDADE_CONVERSAO"), 2)
                                                                          : Decimal();
        Decimal descontoRateado, despesasRateadas, valorIcms;
        // The tax type of the CST being evaluated, not the one the row was stored with: a single run
        // right after the CST changed is then already right.
        velmo::CalculaICMS(aliquota, reducao, base, descontoNota, decimal("VALOR_MERCADORIA"),
                           cabecalho("TOTAL_PRODUTOS") + cabecalho("VALOR_SERVICO"), cabecalho("DESPESAS_ACESSORIAS"), decimal("VALOR_FRETE"),
                           ipi, TI, 1, descontoRateado, despesasRateadas, valorIcms, atualiza_base ? 1 : 0, 1,
                           cab ? cab->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger() : 0,
                           Campo("SEQUENCIAL_ITEM_ENTRADA").AsInteger(), semDesconto ? 1 : 0, cst090 ? 1 : 0, decimal("ICMS_DIFERIDO"),
                           decimal("VALOR_DESCONTO_ITEM"), int(Campo("MODALIDADE_ICMS").AsInteger()), pauta);
        // For the single-phase CSTs the row's ICMS column holds an amount per unit, not a
        // percentage, so these results are not written; CalculaIcmsMonofasico fills the fields at
        // the end.
        if (!V_TributacaoMonofasica) {
            poeDecimal("ICMS", aliquota);
            poeDecimal("REDUCAO_ICMS", reducao);
            // A stored base other than zero is replaced only when BuscaBaseICMS() allows it; an
            // empty one is filled in any case.
            if (BuscaBaseICMS() || decimal("BASE_CALCULO_ICMS").isZero()) poeDecimal("BASE_CALCULO_ICMS", base);
            if (atualiza_valor_imposto) poeDecimal("VALOR_ICMS_NFE", valorIcms);
        }
        poeDecimal("DESPESAS_ACESSORIAS", despesasRateadas);
        poeDecimal("DESCONTO_NOTA", descontoRateado);
        poe("CODIGO_TIPO_TRIBUTACAO", TI);
        // Read back from the row, so the bases below rest on the figures the row now holds.
        E = decimal("DESPESAS_ACESSORIAS");
        Dn = decimal("DESCONTO_NOTA");
        AtualizaDiferencialAliquota();
    }
    const Decimal mercadoria = decimal("VALOR_MERCADORIA"), frete = decimal("VALOR_FRETE");
    // The item's box for ignoring the discount acts on the IPI and ISS bases. The PIS/COFINS bases
    // subtract Dn directly.
    const Decimal descontoNosImpostos = semDesconto ? Decimal() : Dn;
    if (TP == 1) {
        // With goods 1000, expenses 20, note discount 30 and freight 50 the base is 1040, and a
        // rate of 5 gives 52. If the item ignores the discount, the base is 1070.
        if (atualiza_base_ipi) poeDecimal("BASE_CALCULO_IPI", mercadoria + E - descontoNosImpostos + frete);
        if (atualiza_valor_ipi) poeDecimal("VALOR_IPI_NFE", porCento(decimal("BASE_CALCULO_IPI") * decimal("IPI")));
    } else {
        // A CST without IPI loses its rate and its note value; its base, when asked for, also
        // takes in VALOR_IPI.
        poeDecimal("IPI", Decimal());
        if (atualiza_base_ipi) poeDecimal("BASE_CALCULO_IPI", mercadoria + E - descontoNosImpostos + decimal("VALOR_IPI") + frete);
        if (atualiza_valor_ipi) poeDecimal("VALOR_IPI_NFE", Decimal());
    }
    // An item of a complement category keeps the PIS and COFINS bases it has.
    if (atualiza_base_pis_cofins && cabecalho("CATEGORIA_NOTA_COMPLEMENTO").isZero())
        for (const char* c : {"BASE_CALCULO_PIS", "BASE_CALCULO_COFINS"}) poeDecimal(c, mercadoria + E - Dn + frete);
    // Runs after the plain bases are written and before the values are taken from them. It does
    // not depend on the base flag, so a highlighted ICMS above zero brings it in on each complete
    // run.
    if (decimal("VALOR_ICMS_DESTACADO_NFE") > Decimal()) AtualizaBasePisCofinsLiminar(mercadoria, E, Dn, frete);
    if (TC == 1 || TC == 3) {
        if (atualiza_valor_pis) poeDecimal("VALOR_PIS_NFE", porCento(decimal("BASE_CALCULO_PIS") * decimal("ALIQUOTA_PERCENTUAL_PIS")));
        if (atualiza_valor_cofins) {
            // Without highlighted ICMS the two contributions share one base, and the COFINS base
            // is copied from the PIS base just before its value is taken. With it, the COFINS base
            // may differ and is left as it stands.
            if (decimal("VALOR_ICMS_DESTACADO_NFE").isZero()) poeDecimal("BASE_CALCULO_COFINS", decimal("BASE_CALCULO_PIS"));
            poeDecimal("VALOR_COFINS_NFE", porCento(decimal("BASE_CALCULO_COFINS") * decimal("ALIQUOTA_PERCENTUAL_COFINS")));
        }
    } else {
        // Types other than 1 and 3 lose the rates as well as the values, whatever the value flags
        // say.
        for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"}) poeDecimal(c, Decimal());
    }
    // Freight is not part of this base: goods 1000, expenses 20 and discount 30 give 990, and a
    // rate of 5 gives 49.50.
    if (atualiza_base_iss) poeDecimal("BASE_CALCULO_ISS", mercadoria + E - descontoNosImpostos);
    if (atualiza_valor_iss) poeDecimal("VALOR_ISS", porCento(decimal("BASE_CALCULO_ISS") * decimal("ALIQUOTA_ISS")));
    // The credit boxes are set again only when one of the CSTs differs from the last run, so boxes
    // changed by hand survive an ordinary recalculation.
    if (sit_trib_Old != sit_trib_New || sit_trib_pis_cofins_old != sit_trib_pis_cofins_new || sitTribIPIOld != sitTribIPINew)
        MarcaCreditosImpostos(TI, S, TP, TC, M);
    // From here on the CSTs count as unchanged. A caller that still needs to know whether one
    // changed must take note of it before calling, as DBEdit20Exit and DBEdit38Exit do.
    sit_trib_Old = sit_trib_New;
    sit_trib_pis_cofins_old = sit_trib_pis_cofins_new;
    sitTribIPIOld = sitTribIPINew;
    if (atualiza_valor_desoneracao && categoria("POSSUI_REGIME_ESPECIAL") == 1) {
        Decimal efetivo, desonerado;
        // A positive exemption rate splits the ICMS into an effective and an exempted part, and
        // the effective one replaces the value written above. Without a rate, an exempted value
        // left in the row is cleared and both V_ fields below become zero.
        if (decimal("ALIQUOTA_DESONERACAO") > Decimal()) {
            taxrules::CalculaICMSDesonerado(efetivo, desonerado, decimal("BASE_CALCULO_ICMS"), decimal("ICMS"), decimal("ALIQUOTA_DESONERACAO"));
            poeDecimal("VALOR_ICMS_NFE", efetivo);
            poeDecimal("VALOR_DESONERACAO", desonerado);
        } else if (decimal("VALOR_DESONERACAO") > Decimal()) {
            poeDecimal("VALOR_DESONERACAO", Decimal());
        }
        V_Valor_ICMS = efetivo;
        V_Valor_Desonerado = desonerado;
    }
    // Comes last because it rewrites the ICMS base and value and zeroes the highlighted ICMS and
    // the rate-difference base. It runs even when the ICMS block was skipped.
    if (V_TributacaoMonofasica) CalculaIcmsMonofasico();
}

namespace {

// What leaving an edit with another value asks `verifica_situacao` to recompute.
enum Alvo : unsigned {
    // Each target is one bit, so sets are joined with | and tested with &: Base | ValorIpi is 9. A
    // new target has to take the next free power of two.
    Base = 1, ValorImposto = 2, BaseIpi = 4, ValorIpi = 8, BasePisCofins = 16, BaseIss = 32, ValorPis = 64, ValorCofins = 128,
    ValorIss = 256,
};

// One row of the table in ligaRecalculo: an edit, the two form fields that hold its value on
// entering and on leaving, and what is to be recomputed.
struct Membro {
    const char* edit;
    // Pointers to members, not copies, because other methods read the same fields:
    // verificaSituacao, for one, takes the rate for CST 090 from aliq_New.
    Decimal TF_Nota_Entrada_Detalhe_Item_Novo::*antigo;
    Decimal TF_Nota_Entrada_Detalhe_Item_Novo::*novo;
    // The release boxes cleared when the value changed, in the order they are cleared.
    std::vector<const char*> liberacoes;
    // Recomputed whenever the edit is left, unless its release box is ticked ...
    std::vector<std::pair<Alvo, const char*>> livres;
    // ... and only when the value changed.
    unsigned quandoMuda;
    bool painel;  // of the values panel: nothing while disabled or read-only
};

const char* const kTodasLiberacoes[] = {"chkLiberadaBaseICMS", "chkLiberadoICMS", "chkLiberadoIPI", "chkLiberadoCOFINS", "chkLiberadoPIS",
                                        "chkLiberadoISS"};

}  // namespace

// Wraps the enter and exit handlers of the edits in the table. Handlers already set are kept and
// called from inside the new ones, so this has to run after they are assigned and only once: a
// second call would wrap the wrapper and recompute twice.
void TF_Nota_Entrada_Detalhe_Item_Novo::ligaRecalculo() {
    using T = TF_Nota_Entrada_Detalhe_Item_Novo;
    const std::vector<const char*> seis(std::begin(kTodasLiberacoes), std::end(kTodasLiberacoes));
    // Only a new unit value also takes the release off the exempted value.
    std::vector<const char*> sete = seis;
    sete.push_back("chkLiberadaValorDesoneracao");
    // The values panel recomputes in full (the bases of IPI, PIS/COFINS and ISS for another value).
    const std::vector<std::pair<Alvo, const char*>> padrao{{Base, "chkLiberadaBaseICMS"}, {ValorImposto, "chkLiberadoICMS"},
                                                          {ValorIpi, "chkLiberadoIPI"},   {ValorPis, "chkLiberadoPIS"},
                                                          {ValorCofins, "chkLiberadoCOFINS"}, {ValorIss, "chkLiberadoISS"}};
    // These make 4 + 16 + 32 = 52. Leaving DBEdit3 unchanged with no box ticked asks for 1 + 2 + 8
    // + 64 + 128 + 256 = 459; a changed value adds the 52 and so asks for all 511.
    const unsigned bases = BaseIpi | BasePisCofins | BaseIss;
    // An edit that itself holds a base does not ask for that base, since the recalculation would
    // then compete with the figure just typed. DBEdit43, the ICMS base, asks for the ICMS value
    // and, when changed, for the PIS/COFINS bases and values.
    const std::vector<Membro> membros{
        {"DBEdit3", &T::valor_unitario_Old, &T::valor_unitario_new, sete, padrao, bases, true},
        {"DBEdit12", &T::desconto_Old, &T::desconto_New, seis, padrao, bases, true},
        {"DBEdit14", &T::valor_total_Old, &T::valor_total_New, seis, padrao, bases, true},
        {"DBEdit15", &T::valor_ipi_Old, &T::valor_ipi_New, {"chkLiberadaBaseICMS", "chkLiberadoICMS", "chkLiberadoIPI"},
         {{Base, "chkLiberadaBaseICMS"}, {ValorImposto, "chkLiberadoICMS"}, {ValorIpi, "chkLiberadoIPI"}}, BaseIpi, true},
        {"DBEdit17", &T::valorDescontoOld, &T::valorDescontoNew, seis, padrao, bases, true},
        {"DBEdit46", &T::valor_frete_Old, &T::valor_frete_New, seis, padrao, bases, true},
        {"DBEdit4", &T::aliq_Old, &T::aliq_New, {"chkLiberadoICMS"}, {{ValorImposto, "chkLiberadoICMS"}}, 0, false},
        {"DBEdit16", &T::aliq_red_Old, &T::aliq_red_New, {"chkLiberadoICMS"}, {{Base, "chkLiberadaBaseICMS"}, {ValorImposto, "chkLiberadoICMS"}}, 0,
         false},
        {"DBEdit43", &T::base_Old, &T::base_New, {"chkLiberadoICMS", "chkLiberadoPIS", "chkLiberadoCOFINS"}, {{ValorImposto, "chkLiberadoICMS"}},
         BasePisCofins | ValorPis | ValorCofins, false},
        {"DBEdit5", &T::aliq_IPI_Old, &T::aliq_IPI_New, {"chkLiberadoIPI"}, {{ValorIpi, "chkLiberadoIPI"}}, 0, false},
        {"DBEdit47", &T::base_ipi_old, &T::base_ipi_New, {"chkLiberadoIPI"}, {{ValorIpi, "chkLiberadoIPI"}}, 0, false},
        {"DBEdit52", &T::base_pis_cofins_old, &T::base_pis_cofins_new, {"chkLiberadoPIS", "chkLiberadoCOFINS"},
         {{ValorPis, "chkLiberadoPIS"}, {ValorCofins, "chkLiberadoCOFINS"}}, 0, false},
        {"Edt_BaseCalculoCofins", &T::Base_Calculo_Cofins_old, &T::Base_Calculo_Cofins_new, {"chkLiberadoCOFINS"},
         {{ValorPis, "chkLiberadoPIS"}, {ValorCofins, "chkLiberadoCOFINS"}}, 0, false},
        {"DBEdit53", &T::aliq_pis_old, &T::aliq_pis_new, {"chkLiberadoPIS"}, {{ValorPis, "chkLiberadoPIS"}}, 0, false},
        {"DBEdit54", &T::aliq_cofins_old, &T::aliq_cofins_new, {"chkLiberadoCOFINS"}, {{ValorCofins, "chkLiberadoCOFINS"}}, 0, false},
        {"DBEdit58", &T::base_iss_old, &T::base_iss_new, {"chkLiberadoISS"}, {{ValorIss, "chkLiberadoISS"}}, 0, false},
        {"DBEdit59", &T::aliq_iss_old, &T::aliq_iss_new, {"chkLiberadoISS"}, {{ValorIss, "chkLiberadoISS"}}, 0, false},
    };
    for (const Membro& m : membros) {
        auto* e = findChild<DBEdit*>(QString::fromLatin1(m.edit));
        if (!e) continue;
        // Copied before the assignments below replace them; the lambdas also copy the table row,
        // since the table itself ends with this method.
        const std::function<void(QObject*)> entrada = e->OnEnter, saida = e->OnExit;
        const QString coluna = e->DataField;
        e->OnEnter = [this, m, entrada, coluna](QObject* s) {
            if (entrada) entrada(s);
            auto* f = MainTable ? MainTable->FindField(coluna) : nullptr;
            // The value on entering is what the exit compares with, so a change made by a
            // recalculation while the edit is not in use does not count as typed.
            this->*m.antigo = f ? f->AsDecimal() : Decimal();
        };
        e->OnExit = [this, m, e, saida, coluna](QObject* s) {
            // This return and the next also skip the edit's own earlier exit handler, which would
            // otherwise compute totals for a row that cannot be changed.
            if (m.painel && (!e->isEnabled() || e->isReadOnly())) return;
            if (!MainTable || !MainTable->Editing()) return;
            auto* f = MainTable->FindField(coluna);
            const Decimal novo = f ? f->AsDecimal() : Decimal();
            // Decided before the discount is shared out and before the earlier handler runs, as
            // both can rewrite this column and blur what was typed.
            const bool mudou = novo != this->*m.antigo;
            // The value discount shares itself out over the note before anything else.
            if (mudou && qstrcmp(m.edit, "DBEdit17") == 0)
                configurarCampoDesconto(Campo("SEQUENCIAL_ITEM_ENTRADA").AsInteger(), decimal("VALOR_DESCONTO_ITEM"), QStringLiteral("S"));
            // What the edit itself recomputes (totals, unit cost) comes first.
            if (saida) saida(s);
            // The unit cost is renewed after a rate edit and before the taxes are evaluated.
            if (qstrcmp(m.edit, "DBEdit4") == 0) Valor_Unitario(s);
            // Read a second time, because the handlers above may have rounded or replaced the
            // column.
            this->*m.novo = f ? f->AsDecimal() : Decimal();
            // The releases are taken off before the boxes are tested below. A changed value
            // therefore finds the boxes of its list clear, while an unchanged one respects the
            // ticks.
            if (mudou)
                for (const char* nome : m.liberacoes) {
                    auto* c = findChild<DBCheckBox*>(QString::fromLatin1(nome));
                    if (!c) continue;
                    if (c->isChecked()) c->SetChecked(false);  // a locked box too
                    else chkLiberadoICMSClick(c);
                }
            // Starts with what only a change justifies, then adds each free target whose box is
            // not ticked.
            unsigned alvo = mudou ? m.quandoMuda : 0;
            for (const auto& [a, caixa] : m.livres)
                if (!marcado(caixa)) alvo |= a;
            verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                              Campo("SITUACAO_TRIBUTARIA_PIS").AsString(), false, alvo & Base, alvo & ValorImposto, alvo & BaseIpi,
                              alvo & ValorIpi, alvo & BasePisCofins, alvo & BaseIss, alvo & ValorPis, alvo & ValorCofins, alvo & ValorIss,
                              false);
            // Taken once the recalculation is over, so the next comparison starts from the unit
            // value that belongs to the new total.
            if (qstrcmp(m.edit, "DBEdit14") == 0) ValorUnitarioAntigo = decimal("VALOR_UNITARIO");
            if (qstrcmp(m.edit, "DBEdit4") == 0) {
                const auto categoria = [this](const char* c) {
                    return Q_Categoria->Active() && !Q_Categoria->IsEmpty() ? int(Q_Categoria->FieldByName(QString::fromLatin1(c)).AsInteger()) : 0;
                };
                // CST 090 of a transfer or special-regime note keeps its rate and base open to typing.
                if ((categoria("NOTA_TRANSFERENCIA_ICMS") == 1 || categoria("POSSUI_REGIME_ESPECIAL") == 1) &&
                    Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString().trimmed() == QLatin1String("090")) {
                    // In automatic mode the rate stays closed; the base and the release box open
                    // in both modes.
                    if (!vImpostoEntradaAutomatico) pinta(controle("DBEdit4"), true);
                    pinta(controle("DBEdit43"), true);
                    if (QWidget* c = controle("chkLiberadoICMS")) c->setEnabled(true);
                }
                HabilitaDesoneracao(categoria("POSSUI_REGIME_ESPECIAL"));
            }
            // A new reduction alters the exempted value. For a single-phase CST the rule data are
            // loaded again first, and the tax is then computed from them.
            if (qstrcmp(m.edit, "DBEdit16") == 0 && mudou) {
                CalculaValorDesoneracao();
                if (V_TributacaoMonofasica) {
                    CarregaTributacaoMonofasica();
                    CalculaIcmsMonofasico();
                }
            }
        };
    }
}

// Opens the highlighted ICMS for typing unless the note's SITUACAO starts with C, F, O or R, or
// the tax type is negative or 1. For type 1 the value is copied from the ICMS value, so typing
// would be overwritten. Type 0 on a note in another situation opens it. For single-phase CSTs the
// edit is left as it is.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaIcmsDestacadoNfe(int codigoTipoTributacao) {
    auto* e = qobject_cast<DBEdit*>(controle("Edt_ValorIcmsDestacadoNfe"));
    if (!e || V_TributacaoMonofasica) return;
    auto* detalhe = NotaDetalhe();
    auto* situacao = detalhe && detalhe->MainTable ? detalhe->MainTable->FindField(QStringLiteral("SITUACAO")) : nullptr;
    const QString letra = situacao ? situacao->AsString().left(1) : QString();
    const bool fechada = letra == QLatin1String("C") || letra == QLatin1String("F") || letra == QLatin1String("O") || letra == QLatin1String("R");
    const bool aberta = !fechada && codigoTipoTributacao >= 0 && codigoTipoTributacao != 1;
    e->setEnabled(aberta);
    e->setReadOnly(!aberta);
    SetColor(e, aberta ? clWindow() : clMenu());
    SetFontColor(e, aberta ? QColor(Qt::black) : QApplication::palette().color(QPalette::WindowText));
}

// For tax type 1 outside single-phase, copies the ICMS value into the highlighted ICMS, then has
// the PIS and COFINS values recomputed unless they are released. The base flag is not needed for
// this: verificaSituacao adjusts those bases itself whenever the highlighted value is positive.
void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaIcmsDestacadoNfe() {
    auto* detalhe = NotaDetalhe();
    // The test is on the note screen's item list, the data set whose row is being edited.
    if (!detalhe || !detalhe->Q_Item_Entrada->Editing() || !MainTable) return;
    if (V_CodigoTipoTributacao == 1 && !V_TributacaoMonofasica) poeDecimal("VALOR_ICMS_DESTACADO_NFE", decimal("VALOR_ICMS_NFE"));
    verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      Campo("SITUACAO_TRIBUTARIA_PIS").AsString(), false, false, false, false, false, false, false, !marcado("chkLiberadoPIS"),
                      !marcado("chkLiberadoCOFINS"), false, false);
}

// The edits whose change alone recomputes, each with what it recomputes.
void TF_Nota_Entrada_Detalhe_Item_Novo::ligaRecalculoQuandoMuda() {
    using T = TF_Nota_Entrada_Detalhe_Item_Novo;
    const auto monofasico = [this] { CalculaIcmsMonofasico(); };
    // An entry without an action still records its old and new value. The handlers set here
    // replace any earlier ones, unlike those of ligaRecalculo, so further work for one of these
    // edits belongs in its action.
    const std::vector<std::tuple<const char*, Decimal T::*, Decimal T::*, std::function<void()>>> membros{
        {"DBEdit44", &T::valor_icms_old, &T::valor_icms_new, [this] { AtualizaIcmsDestacadoNfe(); }},
        {"Edt_ValorIcmsDestacadoNfe", &T::Valor_Icms_Destacado_Nfe_Old, &T::Valor_Icms_Destacado_Nfe_New,
         [this] {
             // Here the PIS/COFINS bases are asked for as well: the highlighted value was typed,
             // and setting it to zero must bring the plain bases back.
             verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                               Campo("SITUACAO_TRIBUTARIA_PIS").AsString(), false, false, false, false, false, true, false,
                               !marcado("chkLiberadoPIS"), !marcado("chkLiberadoCOFINS"), false, false);
         }},
        {"BEdt_qBCMonoReten", &T::qBCMonoReten_Old, &T::qBCMonoReten_New, monofasico},
        {"BEdt_adRemICMSReten", &T::adRemICMSReten_Old, &T::adRemICMSReten_New, monofasico},
        {"Edt_qBCMonoRet", &T::qBCMonoRet_Old, &T::qBCMonoRet_New, monofasico},
        {"Edt_adRemICMSRet", &T::adRemICMSRet_Old, &T::adRemICMSRet_New, monofasico},
        {"Edt_PercentualDestino", &T::PercentualDestino_Old, &T::PercentualDestino_New,
         [this] {
             // The destination percentage can select other rule data, so they are loaded before
             // the calculation that uses them.
             CarregaTributacaoMonofasica();
             CalculaIcmsMonofasico();
         }},
        {"Edt_vICMSMonoReten", &T::vICMSMonoReten_Old, &T::vICMSMonoReten_New, nullptr},
        {"Edt_vICMSMonoRet", &T::vICMSMonoRet_Old, &T::vICMSMonoRet_New, nullptr},
    };
    for (const auto& [nome, antigo, novo, acao] : membros) {
        auto* e = findChild<DBEdit*>(QString::fromLatin1(nome));
        if (!e) continue;
        const QString coluna = e->DataField;
        e->OnEnter = [this, antigo = antigo, coluna](QObject*) {
            auto* f = MainTable ? MainTable->FindField(coluna) : nullptr;
            this->*antigo = f ? f->AsDecimal() : Decimal();
        };
        e->OnExit = [this, antigo = antigo, novo = novo, acao = acao, coluna](QObject*) {
            // Outside editing the new value is not recorded either.
            if (!MainTable || !MainTable->Editing()) return;
            auto* f = MainTable->FindField(coluna);
            this->*novo = f ? f->AsDecimal() : Decimal();
            if (this->*novo != this->*antigo && acao) acao();
        };
    }
}

// Proposes which taxes are credited, from the types found for the CSTs. ICMS and IPI also need the
// category to grant the credit. PIS and COFINS need type 1 together with M equal to 1, so type 3
// has its values computed but gets no credit. In automatic mode the boxes keep their state.
void TF_Nota_Entrada_Detalhe_Item_Novo::MarcaCreditosImpostos(int TI, int S, int TP, int TC, int M) {
    if (!vImpostoEntradaAutomatico) {
        for (const auto& [caixa, marca] : {std::pair{cbIcms, V_Categoria_CreditaICMS == 1 && TI == 1}, std::pair{cbIcmsSt, S == 1},
                                           std::pair{cbIpi, V_Categoria_CreditaIPI == 1 && TP == 1}, std::pair{cbPis, TC == 1 && M == 1},
                                           std::pair{cbCofins, TC == 1 && M == 1}}) {
            // Set as a click sets it: its column and its handler follow.
            if (caixa) caixa->SetChecked(marca);
        }
    }
    // Done in automatic mode too, so the ICMS CST counts as handled whichever way the boxes were
    // treated.
    sit_trib_Old = sit_trib_New;
}

// Finds the caption of an edit through the form's layout: the label in the same grid row, one
// column to the left. Returns null when the parent has no grid, the edit stands in the first
// column or the neighbour is not a label, so captions depend on that arrangement.
QLabel* TF_Nota_Entrada_Detalhe_Item_Novo::rotuloDe(QWidget* edit) const {
    auto* g = edit ? qobject_cast<QGridLayout*>(edit->parentWidget()->layout()) : nullptr;
    if (!g) return nullptr;
    const int i = g->indexOf(edit);
    if (i < 0) return nullptr;
    int linha, coluna, a, l;
    g->getItemPosition(i, &linha, &coluna, &a, &l);
    auto* item = coluna > 0 ? g->itemAtPosition(linha, coluna - 1) : nullptr;
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

// Under a single-phase CST the same three edits hold other quantities: the rate becomes an amount
// per unit and the base a quantity. Only the captions change; the columns behind them stay the
// same.
void TF_Nota_Entrada_Detalhe_Item_Novo::AjustaRotulosMonofasicos(bool monofasico) {
    for (const auto& [edit, proprio, comum] : {std::tuple{"DBEdit4", "Valor ad rem", "Alíquota"},
                                               std::tuple{"DBEdit43", "Base ICMS Monofásico", "Base Cálculo"},
                                               std::tuple{"DBEdit44", "Valor ICMS", "Valor Imposto"}})
        if (auto* r = rotuloDe(controle(edit))) r->setText(QString::fromUtf8(monofasico ? proprio : comum));
}

// Two separate conditions: the tab follows the product, the captions follow the CST. A
// single-phase product under an ordinary CST thus shows the tab with the ordinary captions.
void TF_Nota_Entrada_Detalhe_Item_Novo::ConfiguraTributacaoMonofasica(bool produtoMonofasico) {
    tsMonofasica->SetTabVisible(produtoMonofasico);
    V_TributacaoMonofasica = monofasicaDeOrigemNacional(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString());
    AjustaRotulosMonofasicos(V_TributacaoMonofasica);
    if (produtoMonofasico) HabilitaCamposMonofasicos(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString().trimmed().right(2));
}

// Converts the item's quantity into the unit the product is taxed in. 2500 KG taxed in TON give
// 2.5; 3 KG taxed in G give 3000; MC taxed in KG is taken one to one. These three pairs turn a
// zero or negative quantity into 0, while other pairs return the quantity unchanged, sign
// included.
Decimal TF_Nota_Entrada_Detalhe_Item_Novo::QuantidadeBaseMonofasica(const QString& codigoMaterial) {
    const QString U = Campo("CODIGO_UNIDADE_MEDIDA").AsString().toUpper();
    const QString T = velmo::RetornaUnidadeTributavel(RetornaSequencialProduto(codigoMaterial));
    const Decimal Q = decimal("QUANTIDADE_UND");
    const bool positiva = Q > Decimal();
    if (T == QLatin1String("TON") && U == QLatin1String("KG")) return positiva ? Q.divide(Decimal(1000), 10) : Decimal();
    if (T == QLatin1String("G") && U == QLatin1String("KG")) return positiva ? Q * Decimal(1000) : Decimal();
    if (T == QLatin1String("KG") && U == QLatin1String("MC")) return positiva ? Q : Decimal();
    return Q;
}

// Computes the fuel ICMS as quantity times an amount per unit, by the last two digits of the CST.
// Released values are kept, and what depends on them is taken from the row, so a typed base still
// leads to the matching tax. A row not being edited, an empty material or a CST that is not
// single-phase changes nothing.
void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaIcmsMonofasico() {
    const QString cst = Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    const QString material = Campo("CODIGO_MATERIAL").AsString().trimmed();
    if (!MainTable || !MainTable->Editing() || material.isEmpty() || !velmo::CSTMonofasica(cst)) return;
    const QString C = cst.right(2);
    ConfiguraTributacaoMonofasica(ProdutoMonofasico());
    const Decimal Q = QuantidadeBaseMonofasica(material);
    // Neither the rate difference nor the highlighted ICMS applies here, so values left from an
    // earlier CST are cleared before the branches.
    poeDecimal("BASE_DIFERENCIAL_ALIQUOTA", Decimal());
    poeDecimal("VALOR_ICMS_DESTACADO_NFE", Decimal());
    const bool baseLivre = !marcado("chkLiberadaBaseICMS"), valorLivre = !marcado("chkLiberadoICMS");
    const Decimal adRem = decimal("ICMS");
    if (C == QLatin1String("02")) {
        if (baseLivre) poeDecimal("BASE_CALCULO_ICMS", Q);
        // Uses the base in the row, not Q, so that a released base counts: 1000 units at 1.37 give
        // 1370.00.
        if (valorLivre) poeDecimal("VALOR_ICMS_NFE", Redonda(decimal("BASE_CALCULO_ICMS") * adRem, 2));
    } else if (C == QLatin1String("15")) {
        // The blend percentage as a fraction splits the quantity. With 27 and a quantity of 1000,
        // p is 0.27 and the item's own base is 730.0000.
        const Decimal p = porCento(decimal("PERCENTUAL_INDICE_MISTURA"));
        if (baseLivre) poeDecimal("BASE_CALCULO_ICMS", Redonda(Q - Q * p, 4));
        const Decimal base = decimal("BASE_CALCULO_ICMS");
        if (valorLivre) poeDecimal("VALOR_ICMS_NFE", Redonda(base * adRem, 2));
        // Works back from the base to the retained share: 0.27 * 730 / 0.73 = 270.00. A blend of
        // 100 would make the divisor zero, so the old quantity is then kept.
        if (!marcado("CkB_Libera_qBCMonoReten") && Decimal(1) - p != Decimal())
            poeDecimal("QBCMONORETEN", Redonda((p * base).divide(Decimal(1) - p, 10), 2));
        const bool retidoLivre = !marcado("CkB_LiberavICMSMonoReten");
        // With a retained amount of 1.37 per unit, 270.00 units give 369.90.
        if (retidoLivre) poeDecimal("VICMSMONORETEN", Redonda(decimal("QBCMONORETEN") * decimal("ADREMICMSRETEN"), 2));
        const Decimal destino = decimal("PERCENTUAL_DESTINO");
        const QString anp = Campo("CODIGO_PRODUTO_ANP").AsString().trimmed();
        // Scaling is tied to retidoLivre because the value was recomputed just above. On a
        // released value the factor would be applied again at each run and shrink it step by step.
        if (destino > Decimal() && retidoLivre &&
            (anp == QLatin1String("420102004") || anp == QLatin1String("420102005") || anp == QLatin1String("420105001"))) {
            // Rule data hold it either as a percentage or as a factor.
            const Decimal d = destino > Decimal(2) ? kCem : Decimal(1);
            // For 369.90, a destination of 50 and one of 0.5 both give 184.95. The border is 2:
            // exactly 2 is still read as a factor.
            poeDecimal("VICMSMONORETEN", Redonda((decimal("VICMSMONORETEN") * destino).divide(d, 10), 2));
        }
    } else if (C == QLatin1String("53")) {
        if (baseLivre) poeDecimal("BASE_CALCULO_ICMS", Q);
        // The full tax before deferral: 1000 at 1.37 is 1370.00. With 40 percent deferred, 548.00
        // is set aside and 822.00 remains as the ICMS value.
        const Decimal propria = Redonda(decimal("BASE_CALCULO_ICMS") * adRem, 2);
        poeDecimal("VICMSMONOOP", propria);
        const Decimal diferido = decimal("ICMS_DIFERIDO") > Decimal() ? Redonda(porCento(propria * decimal("ICMS_DIFERIDO")), 2) : Decimal();
        poeDecimal("VICMSMONODIF", diferido);
        // The release protects only this remainder; the full and the deferred amounts are
        // rewritten in each run.
        if (valorLivre) poeDecimal("VALOR_ICMS_NFE", Redonda(propria - diferido, 2));
    } else if (C == QLatin1String("61")) {
        // Here the item carries no ICMS of its own. Both fields are zeroed without looking at the
        // release boxes, and the quantity and tax go to the previously retained fields.
        poeDecimal("BASE_CALCULO_ICMS", Decimal());
        poeDecimal("VALOR_ICMS_NFE", Decimal());
        if (!marcado("CkB_LiberaqBCMonoRet")) poeDecimal("QBCMONORET", Q);
        if (!marcado("CkB_LiberavICMSMonoRet")) poeDecimal("VICMSMONORET", Redonda(decimal("QBCMONORET") * decimal("ADREMICMSRET"), 2));
    }
}

// Stops a stored item from crossing between single-phase and ordinary taxation, in either
// direction. Moving from 002 to 015 is accepted, as both are on the same side.
void TF_Nota_Entrada_Detalhe_Item_Novo::ValidaAlteracaoTributacaoMonofasica() {
    // Only the Edit state is checked; a row being inserted has no earlier kind to be held to.
    if (!MainTable || MainTable->State() != platform::db::DataSetState::Edit) return;
    const bool agora = monofasicaDeOrigemNacional(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString().trimmed());
    if (agora == V_SituacaoTributariaIcmsOrigemMonofasica) return;
    MessageDlg(QString::fromUtf8(
                   V_SituacaoTributariaIcmsOrigemMonofasica
                       ? "Não é possível gravar! A Situação Tributária de ICMS deste item é de Tributação Monofásica e não pode ser "
                         "modificada para outra que não seja do mesmo tipo!"
                       : "Não é possível gravar! A Situação Tributária de ICMS deste item NÃO é de Tributação Monofásica e não pode ser "
                         "modificada para uma que seja do tipo Monofásico. A alteração deve ser feita para uma situação tributária do "
                         "mesmo tipo."),
               MsgDlgType::mtInformation, mbOK);
    if (DBEdit20 && DBEdit20->isVisible() && DBEdit20->isEnabled()) SetActiveControl(DBEdit20);
    // Leaves the caller as well, so DBEdit20Exit goes no further and the new CST is not evaluated.
    rtl::Abort();
}

// The show runs the CST exits for the state they set; the checks and their messages wait for the
// clerk's own leaving of the edit or the store, and the unit cost is the show's own.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Exit() {
    if (!MainTable || !DBEdit20) return;
    // Read once at the start, since showing the form runs this method on rows that are not being
    // edited, and the state has to be set up then too.
    const bool editando = MainTable->Editing();
    // Writes only while the row is edited, and only what differs (a pass changes nothing else).
    auto escreve = [this, editando](const char* coluna, const QVariant& v) {
        auto* f = MainTable->FindField(QString::fromLatin1(coluna));
        if (!f || !editando) return;
        // Equal when both are null or both hold the same value. Skipping the write keeps the row
        // from being marked as modified by a mere pass through the edit.
        if (f->IsNull() == v.isNull() && (v.isNull() || f->Value() == v)) return;
        f->SetValue(v);
    };
    // 1.
    if (DBEdit20->text().trimmed().isEmpty()) {
        // An empty CST only clears its description; no check or recalculation runs.
        escreve("DESCRICAO_SITUACAO_TRIBUTARIA", QVariant());
        return;
    }
    // 2.
    ValidaAlteracaoTributacaoMonofasica();
    // 3.
    const QString cst = Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString().trimmed();
    // Taken before the calls below, because verifica_situacao makes sit_trib_Old equal to
    // sit_trib_New. Steps 8 to 13 still need to know whether, and from what, the CST changed.
    sit_trib_New = cst;
    V_TributacaoMonofasica = monofasicaDeOrigemNacional(cst);
    const bool mudou = sit_trib_New != sit_trib_Old;
    const QString antigo = sit_trib_Old;
    // 4.
    if (mudou) retiraLiberacao("chkLiberadoICMS");
    // 5.
    auto* detalhe = NotaDetalhe();
    platform::db::DataSet* cab = detalhe ? detalhe->MainTable : nullptr;
    auto* cabecalho = NotaCabecalho();
    const bool pais5860 = cabecalho && cabecalho->CODIGO_PAIS_EMPRESA().toInt() == 5860;
    const QVariant sequencialCategoria = cab ? cab->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value() : QVariant();
    abreCategoria(sequencialCategoria);
    auto categoria = [this](const char* c) {
        return Q_Categoria->IsEmpty() ? 0 : int(Q_Categoria->FieldByName(QString::fromLatin1(c)).AsInteger());
    };
    const int transferencia = categoria("NOTA_TRANSFERENCIA_ICMS"), regimeEspecial = categoria("POSSUI_REGIME_ESPECIAL");
    auto edit = [this](const char* nome) { return qobject_cast<DBEdit*>(controle(nome)); };
    // CST 090 in a transfer or special-regime note skips the CST validation and opens rate and
    // base for typing, except in automatic mode.
    if ((transferencia == 1 || regimeEspecial == 1) && cst == QLatin1String("090")) {
        if (!vImpostoEntradaAutomatico) {
            vHabilitaCheck = true;
            pinta(controle("DBEdit4"), true);
            pinta(controle("DBEdit43"), true);
        }
    } else if (!mostrando_ && !taxrules::ValidaSituacaoTributariaICMS(cst, false, edit("DBEdit4"), transferencia, edit("DBEdit44"),
                                                       findChild<DBCheckBox*>(QStringLiteral("chkLiberadoICMS")),
                                                       sequencialCategoria.toString(), regimeEspecial)) {
        // A CST that fails the check brings the clerk back to the edit, and the remaining steps do
        // not run. For country 5860 the result is noted in vHabilitaCheck and the exit goes on.
        vHabilitaCheck = false;
        if (!pais5860) {
            PageControl2->SetActivePage(tsICMS);
            if (DBEdit20->isVisible() && DBEdit20->isEnabled()) SetActiveControl(DBEdit20);
            return;
        }
    }
    // 6.
    HabilitaDesoneracao(regimeEspecial);
    // 7. The description and the tax type of the CST now in the edit.
    QVariant descricao;
    const QString tipoNovo = tipoCstIcms(cst, &descricao);
    escreve("DESCRICAO_SITUACAO_TRIBUTARIA", descricao);
    {
        // The type comes as text; an empty or non-numeric one becomes 0. It has to be stored
        // before step 10, where handlers triggered by the new ICMS value read it.
        bool numero = false;
        const int t = tipoNovo.toInt(&numero);
        V_CodigoTipoTributacao = numero ? t : 0;
    }
    // 8.
    ajustaObservacaoLivros(mudou, antigo, tipoNovo, vHabilitaCheck, true);
    // 9.
    if (mudou && editando) {
        // The highlighted value belonged to the old CST; for type 1 it is filled again from the
        // ICMS value when that changes.
        poeDecimal("VALOR_ICMS_DESTACADO_NFE", Decimal());
        if (V_TributacaoMonofasica) {
            CarregaTributacaoMonofasica();
            // With the rule data freshly loaded, the four fuel releases are taken back, so that
            // the calculation can fill these fields for the new CST.
            for (const char* c : {"LIBERA_QBCMONORETEN", "LIBERA_VICMSMONORETEN", "LIBERA_QBCMONORET", "LIBERA_VICMSMONORET"}) poe(c, 0);
        } else {
            // Leaving single-phase taxation: quantities and amounts that only those CSTs use must
            // not stay behind in the row.
            for (const char* c : {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET", "VICMSMONORET",
                                  "VICMSMONOOP", "VICMSMONODIF"})
                poeDecimal(c, Decimal());
            poe("MOTREDADREM", 9);
            AjustaRotulosMonofasicos(false);
        }
    }
    // 10.
    verifica_situacao(cst, Campo("SITUACAO_TRIBUTARIA_IPI").AsString(), Campo("SITUACAO_TRIBUTARIA_PIS").AsString(), false, false,
                      !marcado("chkLiberadoICMS"), false, false, false, false, false, false, false, false);
    // 11.
    if (!mostrando_) Valor_Unitario(this);
    CalculaDiferencialAliquotaItem();
    // Uses the type stored in step 7, so it must stay after it: type 1 closes the highlighted
    // ICMS, another type may open it.
    HabilitaIcmsDestacadoNfe(V_CodigoTipoTributacao);
    // 12.
    if (mudou && RetornaLiminarFornecedor() == 1)
        verifica_situacao(cst, Campo("SITUACAO_TRIBUTARIA_IPI").AsString(), Campo("SITUACAO_TRIBUTARIA_PIS").AsString(), false, false, false,
                          false, false, true, false, !marcado("chkLiberadoPIS"), !marcado("chkLiberadoCOFINS"), false, false);
    // 13.
    if (mudou) CalculaValorDesoneracao();
}

// The IPI counterpart of DBEdit20Exit: checks the CST, renews its description and recomputes. The
// IPI base is rebuilt only when the CST changed, the IPI value whenever it is not released.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Exit() {
    if (!MainTable || !DBEdit38) return;
    const bool editando = MainTable->Editing();
    // 1.
    sitTribIPINew = Campo("SITUACAO_TRIBUTARIA_IPI").AsString().trimmed();
    auto* descricao = MainTable->FindField(QStringLiteral("DESCRICAO_SITUACAO_IPI"));
    if (DBEdit38->text().trimmed().isEmpty()) {
        if (descricao && editando && !descricao->IsNull()) descricao->Clear();
        return;
    }
    // Has to be settled here, since the evaluation at the end makes sitTribIPIOld equal to the new
    // CST.
    const bool mudou = sitTribIPINew != sitTribIPIOld;
    // 2.
    if (mudou) retiraLiberacao("chkLiberadoIPI");
    // 3.
    auto edit = [this](const char* nome) { return qobject_cast<DBEdit*>(controle(nome)); };
    // While the form is being shown, the check and its messages are left out. A failure leads back
    // to the edit and ends the exit, except for country 5860.
    if (!mostrando_ && !taxrules::ValidaSituacaoTributariaIPI(sitTribIPINew, false, edit("DBEdit5"), edit("DBEdit48"),
                                               findChild<DBCheckBox*>(QStringLiteral("chkLiberadoIPI")))) {
        auto* cabecalho = NotaCabecalho();
        if (!(cabecalho && cabecalho->CODIGO_PAIS_EMPRESA().toInt() == 5860)) {
            PageControl2->SetActivePage(tsIPI);
            if (DBEdit38->isVisible() && DBEdit38->isEnabled()) SetActiveControl(DBEdit38);
            return;
        }
    }
    // 4.
    const QVariant texto = Sql(Q_DescricaoSituacaoIpi_SQL, {{"SITUACAO_IPI", sitTribIPINew}}).Value();
    // Written only when it differs, so that a pass through the edit does not touch the row.
    if (descricao && editando && (descricao->IsNull() != texto.isNull() || descricao->Value() != texto)) descricao->SetValue(texto);
    // 5.
    verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), sitTribIPINew, Campo("SITUACAO_TRIBUTARIA_PIS").AsString(), false,
                      false, false, mudou, !marcado("chkLiberadoIPI"), false, false, false, false, false, false);
}

}  // namespace purchase::item

namespace purchase::item {

// Sets the exit handlers of the IVA page, the deferral edit and the ST edits. They are assigned
// outright, so anything these edits had before is replaced. The form's named edits may be missing,
// but DBLCBFormatoICMSST must exist when this runs.
void TF_Nota_Entrada_Detalhe_Item_Novo::ligaRecalculoIvaSt() {
    auto edit = [this](const char* nome) { return findChild<DBEdit*>(QString::fromLatin1(nome)); };
    // Runs the evaluation with at most the ICMS base and value open to rewriting. Called with both
    // false, it still refreshes which edits are open and clears what the CST does not allow.
    auto todas = [this](bool base, bool valor) {
        verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                          Campo("SITUACAO_TRIBUTARIA_PIS").AsString(), false, base, valor, false, false, false, false, false, false, false, false);
    };
    // The IVA page's base, rate and value: a value typed there is the clerk's own.
    using T = TF_Nota_Entrada_Detalhe_Item_Novo;
    // These edits share their old and new fields with DBEdit43, DBEdit4 and DBEdit44. That works
    // because entering an edit stores its own starting value first.
    const std::vector<std::tuple<const char*, Decimal T::*, Decimal T::*>> iva{
        {"DBEditBaseIVA", &T::base_Old, &T::base_New}, {"DBEditAliquotaIVA", &T::aliq_Old, &T::aliq_New},
        {"DBEditImpostoIVA", &T::valor_icms_old, &T::valor_icms_new}};
    for (const auto& [nome, antigo, novo] : iva) {
        auto* e = edit(nome);
        if (!e) continue;
        const QString coluna = e->DataField, qual = QString::fromLatin1(nome);
        e->OnEnter = [this, antigo = antigo, coluna](QObject*) { this->*antigo = MainTable ? MainTable->FieldByName(coluna).AsDecimal() : Decimal(); };
        e->OnExit = [this, antigo = antigo, novo = novo, coluna, qual, todas](QObject* s) {
            if (!MainTable || !MainTable->Editing()) return;
            // Comes before the new rate is read, so the comparison sees the column as the unit
            // cost calculation left it.
            if (qual == QLatin1String("DBEditAliquotaIVA")) Valor_Unitario(s);
            this->*novo = MainTable->FieldByName(coluna).AsDecimal();
            const bool mudou = this->*novo != this->*antigo;
            // A typed tax is only marked as manual; an evaluation here could replace it.
            if (qual == QLatin1String("DBEditImpostoIVA")) {
                if (mudou) poe("TRIBUTACAO_ALTERADA_MANUAL", 1);
                return;
            }
            if (qual == QLatin1String("DBEditBaseIVA")) {
                // The typed base is kept and only the tax is derived from it again; the manual
                // mark is set after that run.
                todas(false, mudou);
                if (mudou) poe("TRIBUTACAO_ALTERADA_MANUAL", 1);
                return;
            }
            // A new rate rebuilds both base and tax. An unchanged one still runs the evaluation,
            // but without rewriting either.
            todas(mudou, mudou);
        };
    }
    if (auto* e = edit("edtIcmsDiferido"))
        e->OnExit = [this, todas](QObject*) {
            // No comparison with an old value here: leaving the edit recomputes the ICMS value
            // unless it is released.
            if (MainTable && MainTable->Editing()) todas(false, !marcado("chkLiberadoICMS"));
        };
    // The retained ST value is the ST value for formats 1 and 2.
    auto valorSt = [this](QObject* s) {
        if (!MainTable || !MainTable->Editing()) return;
        const int formato = Campo("FORMATO_ICMS_ST_RETIDO").IsNull() ? 0 : int(Campo("FORMATO_ICMS_ST_RETIDO").AsInteger());
        // Copied before the totals below. With no format, or a format other than 1 and 2, the ST
        // value stays as typed.
        if (formato == 1 || formato == 2) poeDecimal("VALOR_ICMS_ST", decimal("VALOR_ICMS_ST_RETIDO"));
        Valor_Total();
        Valor_Unitario(s);
    };
    // Both value edits share one handler, since either figure enters the total and the unit cost
    // of the item.
    for (const char* nome : {"DbEdtValorSAproveitamentoICMSST", "DbEdtValorAproveitamentoICMSST"})
        if (auto* e = edit(nome)) e->OnExit = valorSt;
    // The evaluation goes first, because it opens or closes the retained edits for the chosen
    // format and clears what no longer applies; the ST value and the totals are then taken from
    // the settled row.
    DBLCBFormatoICMSST->OnClick = [todas, valorSt](QObject* s) {
        todas(false, false);
        valorSt(s);
    };
}

}  // namespace purchase::item

// The release boxes of a purchase item's tax values: a ticked box opens its value for typing and
// keeps the recalculations off it; unticked by the clerk, the value is locked and recomputed at
// once; unticked by a program (a code or rate changed), it is locked and the caller recomputes.
#include <QApplication>

#include "platform/ui/Controls.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/taxrules/U_ValidacaoImpostoEntrada.h"

namespace purchase::item {

using namespace platform::ui;

namespace {

// Each box, its hint and the edit it releases.
struct Liberacao {
    // Object name of the box; ligaLiberacoes looks it up with findChild and passes over a name
    // that is not on the form.
    const char* caixa;
    const char* dica;
    // CkB_Libera_qBCMonoRetenClick finds its value through this name. chkLiberadoICMSClick picks
    // its edits by the box's data field, so its branches carry their own edit names.
    const char* edit;
};

const Liberacao kLiberacoes[] = {
    {"chkLiberadaBaseICMS", "Alterar o valor da base de cálculo", "DBEdit43"},
    {"chkLiberadoICMS", "Alterar o valor do imposto", "DBEdit44"},
    {"chkLiberadoIPI", "Alterar o valor do imposto", "DBEdit48"},
    {"chkLiberadoPIS", "Alterar o valor do imposto", "DBEdit56"},
    {"chkLiberadoCOFINS", "Alterar o valor do imposto", "DBEdit57"},
    {"chkLiberadoISS", "Alterar o valor do imposto", "DBEdit60"},
    {"chkLiberadaValorDesoneracao", "Alterar o valor da Desoneração", "Edt_ValorDesoneracao"},
};

const Liberacao kLiberacoesMonofasicas[] = {
    {"CkB_Libera_qBCMonoReten", "Alterar o valor da base de cálculo", "BEdt_qBCMonoReten"},
    {"CkB_LiberavICMSMonoReten", "Alterar o valor do imposto", "Edt_vICMSMonoReten"},
    {"CkB_LiberaqBCMonoRet", "Alterar o valor da base de cálculo", "Edt_qBCMonoRet"},
    {"CkB_LiberavICMSMonoRet", "Alterar o valor do imposto", "Edt_vICMSMonoRet"},
};

// A value locked without its box: read-only in the button-face colour.
void travaValor(DBEdit* e) {
    if (!e) return;
    e->setReadOnly(true);
    SetColor(e, clBtnFace());
}

// Clears read-only alone; the button-face colour set by travaValor is left as it is.
void abreValor(DBEdit* e) {
    if (e) e->setReadOnly(false);
}

}  // namespace

// Both tables are wired the same way, each to its own handler. The clicked box arrives there as
// the sender, so one handler serves a whole table.
void TF_Nota_Entrada_Detalhe_Item_Novo::ligaLiberacoes() {
    for (const Liberacao& l : kLiberacoes)
        if (auto* c = findChild<DBCheckBox*>(QString::fromLatin1(l.caixa))) {
            c->setToolTip(QString::fromUtf8(l.dica));
            c->OnClick = [this](QObject* s) { chkLiberadoICMSClick(s); };
        }
    for (const Liberacao& l : kLiberacoesMonofasicas)
        if (auto* c = findChild<DBCheckBox*>(QString::fromLatin1(l.caixa))) {
            c->setToolTip(QString::fromUtf8(l.dica));
            c->OnClick = [this](QObject* s) { CkB_Libera_qBCMonoRetenClick(s); };
        }
}

// Passes each box to the handler as if it had been clicked. The handler's own guards still hold,
// so nothing happens while Q_Item_Entrada is not in editing.
void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberadoICMSClick() {
    // The edits follow the stored flags; no box is the active control, so nothing is recomputed.
    for (const Liberacao& l : kLiberacoes)
        if (auto* c = findChild<DBCheckBox*>(QString::fromLatin1(l.caixa))) chkLiberadoICMSClick(c);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberadoICMSClick(QObject* sender) {
    auto* caixa = qobject_cast<DBCheckBox*>(sender);
    auto* detalhe = NotaDetalhe();
    // A box between two bindings shows no row: nothing of it is the item's.
    if (!caixa || !caixa->BoundField() || !MainTable || !detalhe || !detalhe->Q_Item_Entrada->Editing()) return;
    auto edit = [this](const char* nome) { return qobject_cast<DBEdit*>(controle(nome)); };
    auto box = [this](const char* nome) { return qobject_cast<DBCheckBox*>(controle(nome)); };
    // Copies the tick into the bound field, writing only on a difference so that an unchanged row
    // is not touched. Null counts as a difference: an unticked box over a null field stores 0,
    // while one over 0 writes nothing.
    auto guarda = [](DBCheckBox* c) {
        auto* f = c ? c->BoundField() : nullptr;
        if (!f) return;
        const int v = c->isChecked() ? 1 : 0;
        if (f->IsNull() || f->AsInteger() != v) f->SetValue(v);
    };
    // Asked at the moment of each call, not once at the start: after focaSePuder has moved the
    // focus to the value, the box is no longer the active control and the answer becomes false.
    auto ativa = [this, caixa] { return ActiveControl() == caixa; };
    const QString icms = Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), ipi = Campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                  pis = Campo("SITUACAO_TRIBUTARIA_PIS").AsString();
    // The tick as it was on entry; a later SetChecked does not change it.
    const bool marcada = caixa->isChecked();
    const QString campo = caixa->DataField.toUpper();
    guarda(caixa);
    // A release refused for want of its code: the box unticked, its value locked, no refresh.
    auto recusa = [caixa](std::initializer_list<DBCheckBox*> caixas, std::initializer_list<DBEdit*> edits) {
        // The companions are unticked first, then the sender if it is still ticked. The callers
        // return straight after, so a refusal also skips VerificaImpostoEntradaAutomatico at the
        // end.
        for (DBCheckBox* c : caixas)
            if (c && c->isChecked()) c->SetChecked(false);
        if (caixa->isChecked()) caixa->SetChecked(false);
        for (DBEdit* e : edits) travaValor(e);
    };
    if (campo == QLatin1String("TRIBUTACAO_ALTERADA_MANUAL")) {
        DBEdit* base = edit("DBEdit43");
        taxrules::AtualizaCampoLiberado(base, caixa);
        if (marcada && !mostrando_) focaSePuder(base);
        if (ativa()) {
            // Working the base drops the release of the ICMS value, so that a typed tax does not
            // survive a change of its base.
            if (auto* valor = box("chkLiberadoICMS"); valor && valor->isChecked()) valor->SetChecked(false);
            // Eleven flags follow the three codes. The other branches show some of them: third
            // ICMS, fifth IPI, eighth PIS, ninth COFINS, tenth ISS, eleventh the desoneração. With
            // the base box ticked only the third is set; unticked, the second, sixth, eighth and
            // ninth join it, so PIS and COFINS are asked for along with ICMS.
            verifica_situacao(icms, ipi, pis, false, !marcada, true, false, false, !marcada, false, !marcada, !marcada, false, false);
        }
    } else if (campo == QLatin1String("LIBERADO_VALOR_ICMS_NFE1")) {
        DBEdit* valor = edit("DBEdit44");
        if (icms.trimmed().isEmpty()) return recusa({}, {valor});
        abreValor(valor);
        // Must come before the categoria lambda is called, since that reads whatever row
        // Q_Categoria holds. Without a detail table a null key is passed.
        abreCategoria(detalhe->MainTable ? detalhe->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value() : QVariant());
        // A category that was not found reads as 0 in every column.
        auto categoria = [this](const char* c) {
            return Q_Categoria->IsEmpty() ? 0 : int(Q_Categoria->FieldByName(QString::fromLatin1(c)).AsInteger());
        };
        // At the show the code's messages wait for the clerk, as the CST exits' do; the value follows its box.
        if (mostrando_) taxrules::AtualizaCampoLiberado(valor, caixa);
        else
            taxrules::ValidaSituacaoTributariaICMS(icms, false, edit("DBEdit4"), categoria("NOTA_TRANSFERENCIA_ICMS"), valor, caixa,
                                                   categoriaLida_.toString(), categoria("POSSUI_REGIME_ESPECIAL"));
        if (marcada && !mostrando_) focaSePuder(valor);
        if (!marcada && ativa()) verifica_situacao(icms, ipi, pis, false, false, true, false, false, false, false, false, false, false, false);
    } else if (campo == QLatin1String("LIBERADO_VALOR_IPI_NFE1")) {
        // Travar and abrir act on DBEdit5 in this branch; the released value, DBEdit48, is handled
        // by the taxrules calls.
        DBEdit* aliquota = edit("DBEdit5");
        if (ipi.trimmed().isEmpty()) return recusa({}, {aliquota});
        abreValor(aliquota);
        if (mostrando_) taxrules::AtualizaCampoLiberado(edit("DBEdit48"), caixa);
        else taxrules::ValidaSituacaoTributariaIPI(ipi, false, aliquota, edit("DBEdit48"), caixa);
        if (marcada && !mostrando_) focaSePuder(edit("DBEdit48"));
        if (!marcada && ativa()) verifica_situacao(icms, ipi, pis, false, false, false, false, true, false, false, false, false, false, false);
    } else if (campo == QLatin1String("LIBERADO_VALOR_ISS1")) {
        DBEdit* valor = edit("DBEdit60");
        // ISS has no code to ask for; its release needs a base and a rate both above zero. A base
        // of 1000 with a rate of 0 is refused, and so is a negative in either.
        if (!(decimal("BASE_CALCULO_ISS") > rtl::Decimal()) || !(decimal("ALIQUOTA_ISS") > rtl::Decimal())) return recusa({}, {valor});
        abreValor(valor);
        taxrules::AtualizaCampoLiberadoBaseAliquota(edit("DBEdit58"), edit("DBEdit59"), valor, caixa);
        if (marcada && !mostrando_) focaSePuder(valor);
        if (!marcada && ativa()) verifica_situacao(icms, ipi, pis, false, false, false, false, false, false, false, false, false, true, false);
    } else if (campo == QLatin1String("LIBERADO_VALOR_PIS_NFE1") || campo == QLatin1String("LIBERADO_VALOR_COFINS_NFE1")) {
        DBCheckBox *cPis = box("chkLiberadoPIS"), *cCofins = box("chkLiberadoCOFINS");
        // Both flags are stored whichever box was clicked, because the rest of the branch treats
        // the pair together. The sender was stored above already, so its second pass finds no
        // difference and writes nothing.
        guarda(cPis);
        guarda(cCofins);
        DBEdit *vPis = edit("DBEdit56"), *vCofins = edit("DBEdit57");
        // One code, the PIS one, governs both taxes: without it both boxes are unticked and both
        // values locked.
        if (pis.trimmed().isEmpty()) return recusa({cPis, cCofins}, {vPis, vCofins});
        abreValor(vPis);
        abreValor(vCofins);
        if (mostrando_) {
            taxrules::AtualizaCampoLiberado(vPis, cPis);
            taxrules::AtualizaCampoLiberado(vCofins, cCofins);
        } else {
            taxrules::ValidaSituacaoTributariaPISCOFINS(pis, false, edit("DBEdit53"), vPis, edit("DBEdit54"), vCofins, cPis, cCofins);
        }
        // Chooses the value to focus and the tax to recompute: for chkLiberadoPIS the eighth and
        // ninth flags are true and false, for chkLiberadoCOFINS false and true.
        const bool ehPis = caixa == cPis;
        if (marcada && !mostrando_) focaSePuder(ehPis ? vPis : vCofins);
        else if (ativa()) verifica_situacao(icms, ipi, pis, false, false, false, false, false, false, false, ehPis, !ehPis, false, false);
    } else if (campo == QLatin1String("LIBERA_VALOR_DESONERACAO1")) {
        DBEdit* valor = edit("Edt_ValorDesoneracao");
        taxrules::AtualizaCampoLiberado(valor, caixa);
        if (icms.trimmed().isEmpty()) return recusa({}, {valor});
        abreValor(valor);
        if (marcada && !mostrando_) focaSePuder(valor);
        if (!marcada && ativa()) verifica_situacao(icms, ipi, pis, false, false, false, false, false, false, false, false, false, false, true);
        if (valor) {
            // The box is read again here rather than taken from marcada, so the look follows its
            // state after the calls above.
            const bool livre = caixa->isChecked();
            // Unlike the other values, this one is also disabled while locked, so it cannot take
            // the focus.
            valor->setEnabled(livre);
            SetColor(valor, livre ? QColor(255, 255, 174) : clBtnFace());
            SetFontColor(valor, livre ? QColor(Qt::black) : QColor(128, 128, 128));
        }
    }
    // Reached by every branch that was not refused, at the show as well as on a click.
    VerificaImpostoEntradaAutomatico();
}

// Same entry guards and same storing of the flag as chkLiberadoICMSClick, but without a refusal:
// with an empty ICMS code the flag stays stored, the box stays as clicked and the value is not
// touched.
void TF_Nota_Entrada_Detalhe_Item_Novo::CkB_Libera_qBCMonoRetenClick(QObject* sender) {
    auto* caixa = qobject_cast<DBCheckBox*>(sender);
    auto* detalhe = NotaDetalhe();
    if (!caixa || !caixa->BoundField() || !MainTable || !detalhe || !detalhe->Q_Item_Entrada->Editing()) return;
    if (auto* f = caixa->BoundField()) {
        const int v = caixa->isChecked() ? 1 : 0;
        if (f->IsNull() || f->AsInteger() != v) f->SetValue(v);
    }
    if (Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString().trimmed().isEmpty()) return;
    DBEdit* valor = nullptr;
    // The box is matched by object name, not by data field, so a renamed control must be renamed
    // in kLiberacoesMonofasicas too.
    for (const Liberacao& l : kLiberacoesMonofasicas)
        if (caixa->objectName() == QLatin1String(l.caixa)) valor = qobject_cast<DBEdit*>(controle(l.edit));
    abreValor(valor);
    taxrules::AtualizaCampoLiberado(valor, caixa);
    if (caixa->isChecked() && !mostrando_) focaSePuder(valor);
    // Only the focus decides here. A ticked box has normally just handed it to the value, so the
    // calculation is skipped and the clerk types; an unticked box keeps it and the value is
    // recomputed.
    if (ActiveControl() == caixa) CalculaIcmsMonofasico();
}

}  // namespace purchase::item

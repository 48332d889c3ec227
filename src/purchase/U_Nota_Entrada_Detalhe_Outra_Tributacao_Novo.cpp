/*
 * Edits one tax line of the purchase note that carries a type, a base, a rate and an amount.
 * Leaving the type runs DBEdit4Exit, which checks it against the note's entry category, fixes or
 * frees the rate and shows or hides the retention code. Leaving the base or the rate recalculates
 * the amount, unless the clerk has ticked the box that frees it for typing. The previous base and
 * rate are kept in members so that only a real change withdraws that tick. Header values such as
 * status, category and country come from the note screen, and habilitaCampos locks the form by
 * status and by whether the line is new.
 */
#include "purchase/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/OutraTributacaoNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"

namespace purchase {

using platform::db::DataSetState;
using platform::db::Sql;
using namespace platform::ui;

namespace {
TF_Nota_Entrada_Detalhe_Novo* notaDaOutraTributacao() {
    return F_Nota_Entrada_Detalhe_Novo.Assigned() ? &*F_Nota_Entrada_Detalhe_Novo : nullptr;
}
// Without a note screen this gives a null value, which the callers read as empty text or 0: the
// note then counts as open and as not freight.
QVariant campoDaNotaOutraTributacao(const char* coluna) {
    auto* nota = notaDaOutraTributacao();
    return nota ? nota->Campo(coluna).Value() : QVariant();
}
// Status "F" or "C" locks the whole dialog; any other status, an empty one included, leaves it
// open.
bool notaFechadaOutraTributacao() {
    const QString situacao = campoDaNotaOutraTributacao("SITUACAO").toString();
    return situacao == QLatin1String("F") || situacao == QLatin1String("C");
}
int freteDaNotaOutraTributacao() { return campoDaNotaOutraTributacao("EH_FRETE").toInt(); }
// Colour and enabled state change together, so that a locked field also looks locked.
void pintaOutraTributacao(QWidget* w, bool habilitado) {
    w->setEnabled(habilitado);
    SetColor(w, habilitado ? clWindow() : clMenu());
}
QColor amareloLiberado() { return QColor(0xFF, 0xFF, 0xC0); }
}  // namespace

TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(Form* owner) : TF_DetailGrid2(owner) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo"));
    setWindowTitle(QStringLiteral("Detalhes Imposto"));
    resize(680, 300);
    // Starts without a dataset, which is why the methods below test MainTable before touching a
    // row.
    ListSource = new DataSource(this, QStringLiteral("DS_Outra_Tributacao"), nullptr);
    auto* g = new QGridLayout(Panel_Client);
    g->setContentsMargins(8, 8, 8, 8);
    int linha = 0;
    // Takes linha by reference, so the label lands on the row being filled. The last control of
    // each row advances the counter with linha++.
    const auto rotulo = [&](const char* texto) { g->addWidget(new Label(Panel_Client, {}, QString::fromUtf8(texto)), linha, 0); };
    rotulo("Imposto");
    DBEdit4 = new DBEdit(Panel_Client, QStringLiteral("DBEdit4"), ListSource, QStringLiteral("CODIGO_TIPO_IMPOSTO"));
    DBEdit4->setMaximumWidth(80);
    g->addWidget(DBEdit4, linha, 1);
    b_imposto = new SpeedButton(Panel_Client, QStringLiteral("b_imposto"), QStringLiteral("..."));
    b_imposto->setFixedWidth(24);
    g->addWidget(b_imposto, linha, 2);
    DBText3 = new DBText(Panel_Client, QStringLiteral("DBText3"), ListSource, QStringLiteral("NOME_IMPOSTO"));
    g->addWidget(DBText3, linha++, 3);
    // The retention code, its button and its description sit in one panel so that DBEdit4Exit can
    // hide or show them together.
    PanelCodigoRetencao = new Panel(Panel_Client, QStringLiteral("PanelCodigoRetencao"));
    auto* r = new QHBoxLayout(PanelCodigoRetencao);
    r->setContentsMargins(0, 0, 0, 0);
    r->addWidget(new Label(PanelCodigoRetencao, {}, QString::fromUtf8("Código Retenção")));
    DBEdit5 = new DBEdit(PanelCodigoRetencao, QStringLiteral("DBEdit5"), ListSource, QStringLiteral("CODIGO_RETENCAO"));
    DBEdit5->setFixedWidth(80);
    r->addWidget(DBEdit5);
    b_CodigoRetencao = new SpeedButton(PanelCodigoRetencao, QStringLiteral("b_CodigoRetencao"), QStringLiteral("..."));
    b_CodigoRetencao->setFixedWidth(24);
    r->addWidget(b_CodigoRetencao);
    DBText1 = new DBText(PanelCodigoRetencao, QStringLiteral("DBText1"), ListSource, QStringLiteral("DESCRICAO_CODIGO_RETENCAO"));
    r->addWidget(DBText1, 1);
    g->addWidget(PanelCodigoRetencao, linha++, 0, 1, 4);
    // The edit is passed as a reference to the pointer, so the call itself fills the member. Each
    // call uses one row and moves to the next.
    const auto campo = [&](DBEdit*& e, const char* nome, const char* texto, const char* coluna) {
        rotulo(texto);
        e = new DBEdit(Panel_Client, QString::fromLatin1(nome), ListSource, QString::fromLatin1(coluna));
        e->setMaximumWidth(160);
        g->addWidget(e, linha++, 1);
    };
    campo(DBEdit1, "DBEdit1", "Base Cálculo", "BASE_CALCULO");
    campo(DBEdit2, "DBEdit2", "Alíquota %", "ALIQUOTA");
    campo(DBEdit3, "DBEdit3", "Valor", "IMPOSTO_CREDITADO");
    chkLiberadoImposto = new DBCheckBox(Panel_Client, QStringLiteral("chkLiberadoImposto"), QString(), ListSource,
                                        QStringLiteral("LIBERADO_IMPOSTO_CREDITADO"));
    chkLiberadoImposto->setToolTip(QStringLiteral("Alterar o valor do imposto"));
    // The calls above have already moved past the amount's row: they fill rows 2, 3 and 4 and
    // leave linha at 5, so linha - 1 = 4 puts the box beside the amount.
    g->addWidget(chkLiberadoImposto, linha - 1, 2);
    g->setRowStretch(linha, 1);
    g->setColumnStretch(3, 1);
    FirstTabField = DBEdit4;
    DBEdit4->OnExit = [this](QObject* s) { DBEdit4Exit(s); };
    DBEdit4->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBEdit4KeyDown(s, k); };
    b_imposto->OnClick = [this](QObject* s) { b_impostoClick(s); };
    DBEdit5->OnExit = [this](QObject* s) { DBEdit5Exit(s); };
    DBEdit5->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBEdit5KeyDown(s, k); };
    b_CodigoRetencao->OnClick = [this](QObject* s) { b_CodigoRetencaoClick(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    chkLiberadoImposto->OnClick = [this](QObject* s) { chkLiberadoImpostoClick(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
}

// True only with a dataset in edit or insert. The handlers also run while a line is just shown,
// and this test keeps them from writing to it then.
bool TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::editando() const { return MainTable && MainTable->Editing(); }

// Sets every field's state from scratch, so it can be called again after another method has
// changed some of them. It reads MainTable without testing it; FormShow does that first.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::habilitaCampos() {
    const bool fechada = notaFechadaOutraTributacao();
    for (QAction* m : {static_cast<QAction*>(Adiciona1), static_cast<QAction*>(Novo1), static_cast<QAction*>(Grava1),
                       static_cast<QAction*>(Modifica1)})
        m->setEnabled(!fechada);
    B_Novo->setEnabled(!fechada);
    B_Grava->setEnabled(!fechada);
    if (fechada) {
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit4, DBEdit1, DBEdit2, DBEdit3, DBEdit5}) pintaOutraTributacao(w, false);
        for (QWidget* w : std::initializer_list<QWidget*>{b_imposto, b_CodigoRetencao, chkLiberadoImposto}) w->setEnabled(false);
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, DBEdit2, DBEdit3}) pintaOutraTributacao(w, true);
    chkLiberadoImposto->setEnabled(true);
    // The tax type and the retention code can be chosen only while the line is being inserted; a
    // stored line keeps both, and the matching search buttons are off.
    const bool inserindo = MainTable->State() == DataSetState::Insert;
    pintaOutraTributacao(DBEdit4, inserindo);
    pintaOutraTributacao(DBEdit5, inserindo);
    b_imposto->setEnabled(inserindo);
    b_CodigoRetencao->setEnabled(inserindo);
    // "F" marks a type whose rate is fixed by its own record, so the rate of a stored line is
    // locked. For a new line the type is not chosen yet, and DBEdit4Exit applies this rule later.
    if (!inserindo && MainTable->FieldByName(QStringLiteral("TIPO_ALIQUOTA_IMP_RETENCAO")).AsString() == QLatin1String("F"))
        pintaOutraTributacao(DBEdit2, false);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::FormShow(QObject* sender) {
    FirstTabField = DBEdit4;
    if (!MainTable || !MainTable->Active()) return;
    // The fields are opened or locked before the type's rules run, so that they move the focus
    // only to a field this line lets the clerk type.
    habilitaCampos();
    TF_DetailGrid2::FormShow(sender);
    // A new line has no type yet, so there are no type rules to run.
    if (MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).AsInteger() > 0) {
        // A stored line whose type the category no longer allows is named, and still shown.
        try {
            // Called for its effects on the panel, the rate field and the focus. A refusal arrives
            // as an EAbort, which is stopped here so that the form still opens.
            DBEdit4Exit(DBEdit4);
        } catch (const rtl::EAbort&) {
        }
    }
    // Run again because the type's rules may have changed the rate field, or may have stopped
    // halfway on a refusal.
    habilitaCampos();
    // On a stored line the type is disabled and cannot take the focus, so it goes to the base
    // instead.
    if (!FocaSePuder(DBEdit4)) FocaSePuder(DBEdit1);
    // The starting values for baseOuAliquotaAlterada. Without them, merely passing through the
    // base of a stored line would look like a change and would withdraw a freed amount.
    baseCalculo_Old = MainTable->FieldByName(QStringLiteral("BASE_CALCULO")).AsDecimal();
    aliquota_Old = MainTable->FieldByName(QStringLiteral("ALIQUOTA")).AsDecimal();
    baseCalculo_New = rtl::Decimal();
    aliquota_New = rtl::Decimal();
    // Brings the amount's read-only state and colour in line with the stored tick; it has no
    // effect unless the line is in edit.
    chkLiberadoImpostoClick(chkLiberadoImposto);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit4Exit(QObject*) {
    if (!MainTable || !MainTable->Active()) return;
    auto& q = *MainTable;
    Sql tipo(TipoImpostoOutra_SQL, {{"tipo", q.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).Value()},
                                    {"categoria", campoDaNotaOutraTributacao("SEQUENCIAL_CATEGORIA_ENTRADA")},
                                    {"frete", freteDaNotaOutraTributacao()}});
    auto& t = tipo.Open();
    const bool achado = !t.Eof();
    // The name is written before the category test, so a refused type still shows what it is. An
    // unknown type clears the name.
    if (editando()) q.FieldByName(QStringLiteral("NOME_IMPOSTO")).SetValue(achado ? t.FieldByName(QStringLiteral("DESCRICAO")).Value() : QVariant());
    if (achado) {
        // A type passes if it is open to all categories or linked to this note's one. Flags 1 and
        // 0 pass, 0 and 1 pass, 0 and 0 are refused.
        if (t.FieldByName(QStringLiteral("PERMITIR_TODAS_CATEGORIAS")).AsInteger() != 1 &&
            t.FieldByName(QStringLiteral("POSSUI_CATEGORIA")).AsInteger() == 0)
            Recusa(QString::fromUtf8("Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique o cadastro de "
                                     "Tipo Imposto!"));
        if (t.FieldByName(QStringLiteral("TIPO_ALIQUOTA_IMP_RETENCAO")).AsString() != QLatin1String("F")) {
            // The rate is opened for typing only on an open note, so this cannot undo the lock
            // that habilitaCampos set on a closed one.
            if (!notaFechadaOutraTributacao()) pintaOutraTributacao(DBEdit2, true);
        } else {
            pintaOutraTributacao(DBEdit2, false);
            // The fixed rate replaces whatever was typed. The amount is not recalculated at this
            // point; it follows when the base is left.
            if (editando()) q.FieldByName(QStringLiteral("ALIQUOTA")).SetValue(t.FieldByName(QStringLiteral("ALIQUOTA_FIXA_IMP_RETENCAO")).Value());
        }
    }
    // The first test also protects the second: with no type found there is no row to read
    // INCLUIR_DIRF from.
    if (!achado || t.FieldByName(QStringLiteral("INCLUIR_DIRF")).AsInteger() != 1) {
        PanelCodigoRetencao->setVisible(false);
        // A type without a retention code must not keep one left from an earlier choice, since the
        // hidden panel would no longer show it.
        if (editando()) q.FieldByName(QStringLiteral("CODIGO_RETENCAO")).Clear();
        FocaSePuder(DBEdit1);
    } else {
        PanelCodigoRetencao->setVisible(true);
        FocaSePuder(DBEdit5);
    }
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit4KeyDown(QObject* sender, int key) {
    // The button's state guards the key as well, so F3 cannot open the search on a stored line or
    // a closed note.
    if (key == Qt::Key_F3 && b_imposto->isEnabled()) b_impostoClick(sender);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_impostoClick(QObject*) {
    SetActiveControl(DBEdit4);
    auto* pesquisa = velmo::F_PesquisaGlobal.get();
    if (!pesquisa || !MainTable) return;
    pesquisa->Query->SetSql(QString::fromUtf8(PesquisaTipoImpostoOutra_SQL));
    // The search is narrowed by the note's country, category and freight flag. DBEdit4Exit checks
    // the category and freight again, because a typed code never passes through this search.
    pesquisa->Query->ParamByName(QStringLiteral("codigo_pais")).setValue(campoDaNotaOutraTributacao("CODIGO_PAIS"));
    pesquisa->Query->ParamByName(QStringLiteral("categoria")).setValue(campoDaNotaOutraTributacao("SEQUENCIAL_CATEGORIA_ENTRADA"));
    pesquisa->Query->ParamByName(QStringLiteral("frete")).setValue(freteDaNotaOutraTributacao());
    pesquisa->ResultField = 1;
    pesquisa->WordSearch = false;
    const QVariant codigo = pesquisa->Open();
    if (codigo.isNull()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetValue(codigo);
    // A value set from code raises no exit event, so the type's rules are run here on the picked
    // code.
    DBEdit4Exit(DBEdit4);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit5Exit(QObject*) {
    if (!MainTable || !MainTable->Active()) return;
    auto& q = *MainTable;
    const auto& codigo = q.FieldByName(QStringLiteral("CODIGO_RETENCAO"));
    // Null, zero and negative codes are refused before the database is asked.
    if (codigo.IsNull() || codigo.AsDecimal() <= rtl::Decimal())
        Recusa(QString::fromUtf8("Atenção! Código Retenção não localizado. Por favor verifique."));
    // The code is looked up together with the line's tax type, so one that belongs to another type
    // finds no row and is refused as well.
    Sql retencao(RetencaoPermitida_SQL, {{"codigo", codigo.Value()}, {"tipo", q.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).Value()}});
    auto& r = retencao.Open();
    if (r.Eof())
        Recusa(QString::fromUtf8("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!"));
    if (editando()) q.FieldByName(QStringLiteral("DESCRICAO_CODIGO_RETENCAO")).SetValue(r.FieldByName(QStringLiteral("DESCRICAO")).Value());
    FocaSePuder(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit5KeyDown(QObject* sender, int key) {
    // Same guard as the tax type: F3 works only while the search button is enabled.
    if (key == Qt::Key_F3 && b_CodigoRetencao->isEnabled()) b_CodigoRetencaoClick(sender);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_CodigoRetencaoClick(QObject*) {
    SetActiveControl(DBEdit5);
    auto* pesquisa = velmo::F_PesquisaGlobal.get();
    if (!pesquisa || !MainTable) return;
    pesquisa->Query->SetSql(QString::fromUtf8(PesquisaCodigoRetencao_SQL));
    // Only codes for the line's current tax type are offered, so the type has to be chosen first.
    pesquisa->Query->ParamByName(QStringLiteral("tipo")).setValue(MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).Value());
    pesquisa->ResultField = 1;
    pesquisa->WordSearch = false;
    const QVariant codigo = pesquisa->Open();
    if (codigo.isNull()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_RETENCAO")).SetValue(codigo);
    DBEdit5Exit(DBEdit5);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::calculaImposto() {
    if (!editando()) return;
    auto& q = *MainTable;
    const rtl::Decimal aliquota = q.FieldByName(QStringLiteral("ALIQUOTA")).AsDecimal();
    // A zero rate leaves the amount as it is, which lets a line carry a typed amount without a
    // rate. An amount freed by the tick is not overwritten either.
    if (aliquota.isZero() || q.FieldByName(QStringLiteral("LIBERADO_IMPOSTO_CREDITADO")).AsInteger() == 1) return;
    const rtl::Decimal base = q.FieldByName(QStringLiteral("BASE_CALCULO")).AsDecimal();
    // Multiplies first and divides once, so rounding can happen only in the final division. Rate
    // 1.5 on base 1500 gives 2250 / 100 = 22.5.
    q.FieldByName(QStringLiteral("IMPOSTO_CREDITADO")).SetAsDecimal((aliquota * base).divide(rtl::Decimal::fromUnits(100, 0), 10));
}

// Shared by the base and the rate, each with its own pair of old and new values. With rate 5, base
// 1000 and a freed amount of 60, changing the base to 2000 withdraws the tick and sets the amount
// to 100. Leaving the field again without a change keeps any later tick.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::baseOuAliquotaAlterada(rtl::Decimal& antigo, rtl::Decimal& novo, const char* coluna) {
    if (!editando()) return;
    const auto& f = MainTable->FieldByName(QString::fromLatin1(coluna));
    novo = f.IsNull() ? rtl::Decimal() : f.AsDecimal();
    // Has to come before calculaImposto, which returns early while the flag is still 1.
    if (novo != antigo) MainTable->FieldByName(QStringLiteral("LIBERADO_IMPOSTO_CREDITADO")).SetValue(0);
    calculaImposto();
    // The new value becomes the reference for the next exit; otherwise a single change would
    // withdraw the tick at every later exit.
    antigo = novo;
    // The tick box is bound to the flag that may just have changed, so the amount's read-only
    // state and colour are set again to match.
    chkLiberadoImpostoClick(chkLiberadoImposto);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit1Exit(QObject*) { baseOuAliquotaAlterada(baseCalculo_Old, baseCalculo_New, "BASE_CALCULO"); }

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit2Exit(QObject*) { baseOuAliquotaAlterada(aliquota_Old, aliquota_New, "ALIQUOTA"); }

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::chkLiberadoImpostoClick(QObject*) {
    if (!editando()) return;
    const bool marcado = chkLiberadoImposto->isChecked();
    auto& liberado = MainTable->FieldByName(QStringLiteral("LIBERADO_IMPOSTO_CREDITADO"));
    // Written only when it differs, so that the call made when the form is shown does not mark an
    // untouched line as changed.
    if (liberado.AsInteger() != (marcado ? 1 : 0)) liberado.SetValue(marcado ? 1 : 0);
    DBEdit3->SetReadOnly(!marcado);
    // A disabled amount keeps the colour it was given when it was locked.
    if (DBEdit3->isEnabled()) SetColor(DBEdit3, marcado ? amareloLiberado() : clBtnFace());
    // Ticking takes the clerk to the amount to type it. Clearing the tick recalculates it, so a
    // typed amount is lost unless the rate is zero.
    if (marcado)
        FocaSePuder(DBEdit3);
    else
        calculaImposto();
}

void RegistraOutraTributacaoNotaEntrada() {
    // The dialog is created from this text, so it has to match the name that callers ask for
    // exactly.
    ScreenRegistry::Register({QStringLiteral("TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo"),
                              [](Form* dono) -> Form* { return Form::Create<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo>(dono); }});
}

}  // namespace purchase

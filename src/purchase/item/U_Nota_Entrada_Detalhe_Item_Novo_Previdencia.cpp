// The social-security retention of a service item: the "Previdência" page, the retention's tax
// type and service class, the two amounts the database works out from bases and rates, the
// totals, the amounts typed by hand and the processes that suspend part of the retention.
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/PrevidenciaItem_SQL.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Processos.h"

namespace purchase::item {

using namespace platform::ui;
using platform::db::Sql;
using rtl::Decimal;

namespace {

// Accented captions and messages need this, because a narrow literal read with fromLatin1 would
// show "Retenção" as broken letters. Object and column names are plain ASCII, so the code below
// passes those through fromLatin1.
QString utf8(const char* t) { return QString::fromUtf8(t); }

// Background of a calculated amount while its release box is ticked. liberaRetencao swaps it with
// the grey of a locked edit.
const QColor kAmarelo(255, 255, 174);

}  // namespace

// Creates the controls of the page, binds them to ListSource and leaves them locked. It sets no
// event handlers: ligaPrevidencia does that and uses these pointers without testing them, so this
// method has to run first.
void TF_Nota_Entrada_Detalhe_Item_Novo::montaPrevidencia() {
    DataSource* ds = ListSource;
    tsPrevidencia->setObjectName(QStringLiteral("tbPrevidencia"));
    auto* v = new QVBoxLayout(tsPrevidencia);
    v->setContentsMargins(4, 4, 4, 4);
    chkPossuiContribuicao = new DBCheckBox(tsPrevidencia, QStringLiteral("chkPossuiContribuicao"),
                                           utf8("Possui Retenção da Contribuição Previdenciária"), ds,
                                           QStringLiteral("PREV_POSSUI_CONTRIBUICAO"));
    v->addWidget(chkPossuiContribuicao);

    // An edit of the page: numbers in the Brazilian form, the inputs the switch unlocks tagged 1.
    auto numero = [ds](QWidget* pai, const char* nome, const char* campo, int tag, bool somenteLeitura) {
        auto* e = new DBNumberEdit(pai, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
        // habilitaCamposPrevidencia reads this tag. An edit tagged 1 changes its read-only state
        // and colour with the switch. One tagged 0 is enabled or disabled with the rest but keeps
        // the read-only state and colour it has, which is how rates and calculated amounts stay
        // closed to typing.
        e->Tag = tag;
        e->setMinimumWidth(100);
        if (somenteLeitura) {
            e->setReadOnly(true);
            SetColor(e, clBtnFace());
        }
        return e;
    };
    auto rotulo = [](QWidget* pai, const char* texto, const char* nome = "") {
        return new Label(pai, QString::fromLatin1(nome), utf8(texto));
    };

    // The parent of a control matters here. habilitaCamposPrevidencia looks at the direct children
    // of this panel, of the two retention pages and of the total panel, so a control nested
    // deeper, say inside a new group box, would not follow the switch.
    pnlPrevClient = new Panel(tsPrevidencia, QStringLiteral("pnlPrevClient"));
    v->addWidget(pnlPrevClient, 1);
    auto* g = new QGridLayout(pnlPrevClient);
    g->setContentsMargins(2, 2, 2, 2);
    g->addWidget(rotulo(pnlPrevClient, "Tipo Imposto"), 0, 0);
    edtTipoImposto = numero(pnlPrevClient, "edtTipoImposto", "CODIGO_TIPO_IMPOSTO", 1, false);
    g->addWidget(edtTipoImposto, 0, 1);
    btnTipoImposto = new SpeedButton(pnlPrevClient, QStringLiteral("btnTipoImposto"), QStringLiteral("..."));
    btnTipoImposto->Tag = 1;
    g->addWidget(btnTipoImposto, 0, 2);
    auto* descImposto = new DBEdit(pnlPrevClient, QStringLiteral("edtDescricaoTipoImposto"), ds, QStringLiteral("DESCRICAO_TIPO_IMPOSTO"));
    // Read-only and out of the tab order: the text is filled by the exit of the code beside it,
    // not by the clerk.
    descImposto->setReadOnly(true);
    descImposto->setFocusPolicy(Qt::NoFocus);
    SetColor(descImposto, clBtnFace());
    g->addWidget(descImposto, 0, 3);
    g->addWidget(rotulo(pnlPrevClient, "Tipo Serviço"), 1, 0);
    edtTipoServico = numero(pnlPrevClient, "edtTipoServico", "CODIGO_TIPO_SERVICO", 1, false);
    g->addWidget(edtTipoServico, 1, 1);
    btnTipoServico = new SpeedButton(pnlPrevClient, QStringLiteral("btnTipoServico"), QStringLiteral("..."));
    btnTipoServico->Tag = 1;
    g->addWidget(btnTipoServico, 1, 2);
    auto* descServico = new DBEdit(pnlPrevClient, QStringLiteral("edtDescricaoTipoServico"), ds, QStringLiteral("DESCRICAO_TIPO_SERVICO"));
    descServico->setReadOnly(true);
    descServico->setFocusPolicy(Qt::NoFocus);
    SetColor(descServico, clBtnFace());
    g->addWidget(descServico, 1, 3);
    g->setColumnStretch(3, 1);

    pgcPrevidencia = new PageControl(pnlPrevClient, QStringLiteral("pgcPrevidencia"));
    tsRetencaoPrincipal = pgcPrevidencia->AddPage(QStringLiteral("tbPrincipal"), utf8("Retenção Principal"));
    tsRetencaoAdicional = pgcPrevidencia->AddPage(QStringLiteral("tbAdicional"), utf8("Retenção Adicional"));
    g->addWidget(pgcPrevidencia, 2, 0, 1, 4);
    g->setRowStretch(2, 1);

    // A release box under its amount: the amount typed by hand while it is ticked.
    auto liberacao = [ds](QWidget* pai, const char* nome, const char* campo) {
        // The page switch passes over these boxes, since it handles labels, speed buttons and
        // edits. That is why they are enabled and disabled by separate calls, here at the end of
        // the build and in chkPossuiContribuicaoClick.
        return new DBCheckBox(pai, QString::fromLatin1(nome), utf8("Alterar a retenção"), ds, QString::fromLatin1(campo));
    };
    auto detalhes = [](QWidget* pai, const char* nome) {
        // A label made to look like a link. Its click is set and removed by
        // habilitaCamposPrevidencia, so it opens the processes screen only while the page is
        // unlocked.
        auto* l = new Label(pai, QString::fromLatin1(nome), QStringLiteral("Detalhes"));
        l->Tag = 1;
        l->setCursor(Qt::PointingHandCursor);
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
        return l;
    };
    {
        auto* p = tsRetencaoPrincipal;
        auto* gp = new QGridLayout(p);
        gp->setContentsMargins(6, 4, 6, 4);
        edtPrevBaseCalculo = numero(p, "edtPrevBaseCalculo", "PREV_BASE_CALCULO", 1, false);
        edtPrincipalAliq = numero(p, "edtPrincipalAliq", "PREV_ALIQUOTA", 0, true);
        // Tagged 0 and read-only: the amount comes from calculaRetencaoPrevidencia, and
        // liberaRetencao opens it for typing when the box beside it is ticked.
        edtPrincipalRetApurada = numero(p, "edtPrincipalRetApurada", "PREV_RETENCAO_PRINCIPAL", 0, true);
        edtPrincipalSub = numero(p, "edtPrincipalSub", "PREV_RETENCAO_SUBCONTRATADO", 1, false);
        edtPrevProcessoPrincipal = numero(p, "edtPrevProcessoPrincipal", "PREV_VALOR_PROCESSO_PRINCIPAL", 0, true);
        edtPrevTotalPrincipal = numero(p, "edtPrevTotalPrincipal", "PREV_TOTAL_PRINCIPAL", 0, true);
        chkLiberaRetencaoPrincipal = liberacao(p, "chkLiberaRetencaoPrincipal", "LIBERA_RETENCAO_PRINCIPAL");
        lblPrevProcessoPrincipal = detalhes(p, "lblPrevProcessoPrincipal");
        gp->addWidget(rotulo(p, "Base Retenção"), 0, 0);
        gp->addWidget(edtPrevBaseCalculo, 0, 1);
        gp->addWidget(rotulo(p, "Alíquota"), 0, 2);
        gp->addWidget(edtPrincipalAliq, 0, 3);
        gp->addWidget(rotulo(p, "Retenção Apurada (+)"), 1, 0);
        gp->addWidget(edtPrincipalRetApurada, 1, 1);
        gp->addWidget(chkLiberaRetencaoPrincipal, 1, 2, 1, 2);
        gp->addWidget(rotulo(p, "Ret. Subcontratados (-)"), 2, 0);
        gp->addWidget(edtPrincipalSub, 2, 1);
        gp->addWidget(rotulo(p, "Não Retidos por Processos (-)"), 3, 0);
        gp->addWidget(edtPrevProcessoPrincipal, 3, 1);
        gp->addWidget(lblPrevProcessoPrincipal, 3, 2);
        gp->addWidget(rotulo(p, "TOTAL   = "), 4, 0);
        gp->addWidget(edtPrevTotalPrincipal, 4, 1);
        gp->setColumnStretch(4, 1);
        gp->setRowStretch(5, 1);
    }
    {
        auto* p = tsRetencaoAdicional;
        auto* ga = new QGridLayout(p);
        ga->setContentsMargins(6, 4, 6, 4);
        edt15Anos = numero(p, "edt15Anos", "PREV_BASE_15_ANOS", 1, false);
        edt20anos = numero(p, "edt20anos", "PREV_BASE_20_ANOS", 1, false);
        edt25Anos = numero(p, "edt25Anos", "PREV_BASE_25_ANOS", 1, false);
        edtAliq15Anos = numero(p, "edtAliq15Anos", "PREV_ALIQUOTA_15_ANOS", 0, true);
        edtAliq20Anos = numero(p, "edtAliq20Anos", "PREV_ALIQUOTA_20_ANOS", 0, true);
        edtAliq25Anos = numero(p, "edtAliq25Anos", "PREV_ALIQUOTA_25_ANOS", 0, true);
        edtAdicionalApurada = numero(p, "edtAdicionalApurada", "PREV_RETENCAO_ADICIONAL", 0, true);
        edtPrevProcessoAdicional = numero(p, "edtPrevProcessoAdicional", "PREV_VALOR_PROCESSO_ADICIONAL", 0, true);
        edtPrevTotalAdicional = numero(p, "edtPrevTotalAdicional", "PREV_TOTAL_ADICIONAL", 0, true);
        chkLiberaRetencaoAdicional = liberacao(p, "chkLiberaRetencaoAdicional", "LIBERA_RETENCAO_ADICIONAL");
        lblPrevProcessoAdicional = detalhes(p, "lblPrevProcessoAdicional");
        // Row counter of the grid. The three periods take rows 0 to 2, the calculated amount row
        // 3, the processes row 4 and the total row 5, so the stretch goes to row 6. A period added
        // to the list pushes the rest down by itself.
        int l = 0;
        for (auto [texto, base, taxa] : {std::tuple{"15 anos", edt15Anos, edtAliq15Anos}, {"20 anos", edt20anos, edtAliq20Anos},
                                         {"25 anos", edt25Anos, edtAliq25Anos}}) {
            ga->addWidget(rotulo(p, texto), l, 0);
            ga->addWidget(base, l, 1);
            ga->addWidget(rotulo(p, "Alíquota"), l, 2);
            ga->addWidget(taxa, l, 3);
            ++l;
        }
        ga->addWidget(rotulo(p, "Retenção Apurada (+)"), l, 0);
        ga->addWidget(edtAdicionalApurada, l, 1);
        ga->addWidget(chkLiberaRetencaoAdicional, l, 2, 1, 2);
        ++l;
        ga->addWidget(rotulo(p, "Não Retido por Processo (-)"), l, 0);
        ga->addWidget(edtPrevProcessoAdicional, l, 1);
        ga->addWidget(lblPrevProcessoAdicional, l, 2);
        ++l;
        ga->addWidget(rotulo(p, "TOTAL   = "), l, 0);
        ga->addWidget(edtPrevTotalAdicional, l, 1);
        ga->setColumnStretch(4, 1);
        ga->setRowStretch(l + 1, 1);
    }

    pnlTotalPrev = new Panel(tsPrevidencia, QStringLiteral("pnlTotalPrev"));
    v->addWidget(pnlTotalPrev);
    auto* gt = new QHBoxLayout(pnlTotalPrev);
    gt->setContentsMargins(2, 2, 2, 2);
    gt->addWidget(rotulo(pnlTotalPrev, "Total Retenção"));
    edtPrevTotalGeral = numero(pnlTotalPrev, "edtPrevTotalGeral", "PREV_TOTAL_GERAL", 0, true);
    gt->addWidget(edtPrevTotalGeral);
    gt->addStretch(1);
    // Locked until the switch of an item being edited unlocks it.
    habilitaCamposPrevidencia(false);
    // The call above does not reach the two release boxes, so they are locked one by one.
    chkLiberaRetencaoPrincipal->setEnabled(false);
    chkLiberaRetencaoAdicional->setEnabled(false);
}

// Wires the page so that each kind of input starts the shortest path that covers it: a base or a
// rate goes through the database calculation and then the totals, while an amount typed by hand
// goes straight to the totals.
void TF_Nota_Entrada_Detalhe_Item_Novo::ligaPrevidencia() {
    chkPossuiContribuicao->OnClick = [this](QObject*) { chkPossuiContribuicaoClick(); };
    edtTipoImposto->OnExit = [this](QObject*) { edtTipoImpostoExit(); };
    edtTipoServico->OnExit = [this](QObject*) { edtTipoServicoExit(); };
    // F3 runs the lookup only while its button is open.
    for (auto [e, b] : {std::pair{edtTipoImposto, btnTipoImposto}, std::pair{edtTipoServico, btnTipoServico}})
        e->OnKeyDown = [b = b](QObject*, int& key, Qt::KeyboardModifiers) {
            // The test of OnClick matters as well as that of isEnabled, because locking the page
            // sets the button's handler to null.
            if (key != Qt::Key_F3 || !b->isEnabled() || !b->OnClick) return;
            // Zeroing the key marks it as used. It is done before the click, which may open a
            // search window or end in an abort.
            key = 0;
            b->Click();
        };
    for (DBEdit* e : {edtPrevBaseCalculo, edtPrincipalSub, edt15Anos, edt20anos, edt25Anos})
        e->OnExit = [this](QObject*) { edtPrevBaseCalculoExit(); };
    // These edits are normally read-only. They can be typed in when the tax type allows other
    // rates, and then a changed rate must recalculate the amounts just as a changed base does.
    for (DBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos})
        e->OnExit = [this](QObject*) { calculaRetencaoPrevidencia(); };
    // Only the totals are redone here, because the amount just typed is the one to keep and no
    // base or rate has changed.
    for (DBEdit* e : {edtPrincipalRetApurada, edtAdicionalApurada}) e->OnExit = [this](QObject*) { totalizaRetencaoPrevidencia(); };
    chkLiberaRetencaoPrincipal->OnClick = [this](QObject*) { chkLiberaRetencaoPrincipalClick(); };
    chkLiberaRetencaoAdicional->OnClick = [this](QObject*) { chkLiberaRetencaoAdicionalClick(); };
    // The page is recognised by its widget and not by the index received, so the order of the tabs
    // can change without touching this.
    QObject::connect(PageControl2, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl2->currentWidget() == tsPrevidencia) Dispatch(tsPrevidencia, [this] { tbPrevidenciaShow(); });
    });
}

// Reacts to the switch only while the item is being edited, so showing a stored item does not
// unlock the page or propose a base. On an open note it sets the locks, proposes a base when there
// is none, and sets the release boxes.
void TF_Nota_Entrada_Detalhe_Item_Novo::chkPossuiContribuicaoClick() {
    if (!MainTable || !MainTable->Editing()) return;
    // 1. A closed note's item keeps its retention as it is.
    if (cabecalhoNota("SITUACAO").toString().left(1) == QLatin1String("F")) return;
    const bool marcada = chkPossuiContribuicao->isChecked();
    // 2.
    habilitaCamposPrevidencia(marcada);
    // 3.
    if (marcada && decimal("PREV_BASE_CALCULO").isZero()) {
        // Proposed base: goods plus accessory expenses, less the note's discount unless
        // cbNaoConsideraDesconto is ticked. With goods 1000, expenses 50 and discount 100 it gives
        // 950, or 1050 with the box ticked. A base other than zero is left as it is, so ticking
        // the switch again does not replace a typed value.
        Decimal base = decimal("VALOR_MERCADORIA") + decimal("DESPESAS_ACESSORIAS");
        if (!cbNaoConsideraDesconto->isChecked()) base = base - decimal("DESCONTO_NOTA");
        poeDecimal("PREV_BASE_CALCULO", base);
    }
    // 4.
    chkLiberaRetencaoPrincipal->setEnabled(marcada);
    chkLiberaRetencaoAdicional->setEnabled(marcada);
}

// The single place that opens or closes the page. It sets or removes the handlers of the lookups
// and of the "Detalhes" labels, then walks the direct children of the four containers. The release
// boxes are left to the caller.
void TF_Nota_Entrada_Detalhe_Item_Novo::habilitaCamposPrevidencia(bool habilitar) {
    if (habilitar) {
        btnTipoImposto->OnClick = [this](QObject*) { btnTipoImpostoClick(); };
        btnTipoServico->OnClick = [this](QObject*) { btnTipoServicoClick(); };
        lblPrevProcessoPrincipal->OnClick = [this](QObject*) { lblPrevProcessoPrincipalClick(); };
        lblPrevProcessoAdicional->OnClick = [this](QObject*) { lblPrevProcessoAdicionalClick(); };
    } else {
        // A null handler also stops F3, whose key handler tests OnClick before it clicks the
        // button.
        btnTipoImposto->OnClick = nullptr;
        btnTipoServico->OnClick = nullptr;
        lblPrevProcessoPrincipal->OnClick = nullptr;
        lblPrevProcessoAdicional->OnClick = nullptr;
    }
    // The two retention pages are listed on their own because they sit inside the page control,
    // and a search of direct children of pnlPrevClient does not go down to them.
    for (QWidget* pai : {static_cast<QWidget*>(pnlPrevClient), static_cast<QWidget*>(pnlTotalPrev), static_cast<QWidget*>(tsRetencaoPrincipal),
                         static_cast<QWidget*>(tsRetencaoAdicional)})
        for (QWidget* w : pai->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<Label*>(w) || qobject_cast<SpeedButton*>(w)) {
                w->setEnabled(habilitar);
                continue;
            }
            // Edits alone go on from here. Other children, such as the release boxes and the page
            // control, give null and are skipped.
            auto* e = qobject_cast<DBEdit*>(w);
            if (!e) continue;
            e->setEnabled(habilitar);
            // The rest of the loop is for the inputs. Rates have their read-only state set by
            // abreAliquotasPrevidencia and calculated amounts by liberaRetencao; changing them
            // here would undo what those two decided.
            if (e->Tag != 1) continue;
            SetColor(e, habilitar ? clWindow() : clBtnFace());
            e->setReadOnly(!habilitar);
        }
}

// Hands pesquisaPara the exit handler along with the edit, so a code picked in the search can go
// through the same validation as one typed. The note's category is passed to this query and to the
// one in the exit, which keeps both on the same criteria.
void TF_Nota_Entrada_Detalhe_Item_Novo::btnTipoImpostoClick() {
    pesquisaPara(edtTipoImposto, PesquisaTipoImpostoPrevidencia_SQL, "CODIGO_TIPO_IMPOSTO", &TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoImpostoExit,
                 {{"categoria", cabecalhoNota("ID_CATEGORIA_NOTA_ENTRADA")}});
}

// Validates the tax type and brings its data to the item: description, rates and the permission to
// change the rates. The order counts, because the calculation at the end reads the rates and bases
// from the item's fields, so they must be written before it runs.
void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoImpostoExit() {
    if (!MainTable || !MainTable->Editing()) return;
    // 1.
    if (Campo("CODIGO_TIPO_IMPOSTO").IsNull()) {
        // An empty code is accepted: the description goes with it and the clerk may leave the
        // field without a message.
        poe("DESCRICAO_TIPO_IMPOSTO", QVariant());
        return;
    }
    // 2.
    Sql leitura(TipoImpostoPrevidencia_SQL,
                {{"codigo", Campo("CODIGO_TIPO_IMPOSTO").Value()}, {"categoria", cabecalhoNota("ID_CATEGORIA_NOTA_ENTRADA")}});
    auto& t = leitura.Open();
    if (t.IsEmpty()) {
        // The description is emptied before the message, so the text of an earlier code does not
        // stay beside the unknown one.
        poe("DESCRICAO_TIPO_IMPOSTO", QVariant());
        MessageDlg(utf8("Código tipo imposto informado não foi encontrado.\r Verifique o cadastro de Tipo Imposto!"), MsgDlgType::mtWarning,
                   mbOK);
        focaSePuder(edtTipoImposto);
        // Raises instead of returning, so whatever called the exit stops too and does not go on
        // with an unknown code.
        rtl::Abort();
    }
    // A rate left null in the register becomes zero, so the calculation receives a number for all
    // four rates.
    auto taxa = [&t](const char* c) -> Decimal {
        const auto& f = t.FieldByName(QString::fromLatin1(c));
        return f.IsNull() ? Decimal() : f.AsDecimal();
    };
    // 3.
    poe("DESCRICAO_TIPO_IMPOSTO", t.FieldByName(QStringLiteral("DESCRICAO")).Value());
    // The supplier decides which main rate is used: with the flag equal to 1 the item takes
    // REINF_ALIQUOTA_CPRB, with any other value or none it takes REINF_ALIQUOTA_PRINCIPAL. The
    // three additional rates do not depend on it.
    const bool receitaBruta = velmo::RetornaValorCampo(QStringLiteral("velmo_mat.fornecedor"), QStringLiteral("previdencia_sobre_receita_bru"),
                                                       QStringLiteral("codigo_fornecedor"), QString(), cabecalhoNota("CODIGO_FORNECEDOR"))
                                  .toInt() == 1;
    poeDecimal("PREV_ALIQUOTA", taxa(receitaBruta ? "REINF_ALIQUOTA_CPRB" : "REINF_ALIQUOTA_PRINCIPAL"));
    poeDecimal("PREV_ALIQUOTA_15_ANOS", taxa("REINF_ALIQUOTA_15_ANOS"));
    poeDecimal("PREV_ALIQUOTA_20_ANOS", taxa("REINF_ALIQUOTA_20_ANOS"));
    poeDecimal("PREV_ALIQUOTA_25_ANOS", taxa("REINF_ALIQUOTA_25_ANOS"));
    // Fills only what is null, so bases and amounts already typed survive a change of tax type. A
    // base of 1000 stays 1000; a null one becomes 0.
    for (const char* c : {"PREV_BASE_CALCULO", "PREV_RETENCAO_SUBCONTRATADO", "PREV_BASE_15_ANOS", "PREV_BASE_20_ANOS", "PREV_BASE_25_ANOS",
                          "PREV_RETENCAO_ADICIONAL"})
        if (Campo(c).IsNull()) poeDecimal(c, Decimal());
    // The page's next showing follows the type now on the item.
    poe("PERMITIR_ALIQUOTAS_DIVERSAS", t.FieldByName(QStringLiteral("PERMITIR_ALIQUOTAS_DIVERSAS")).Value());
    // 4.
    calculaRetencaoPrevidencia();
    // 5.
    abreAliquotasPrevidencia(t.FieldByName(QStringLiteral("PERMITIR_ALIQUOTAS_DIVERSAS")).AsInteger() != 0);
}

// Changes read-only state and colour but not whether the edits are enabled. With the page locked
// by habilitaCamposPrevidencia the rates therefore stay disabled even when this opens them.
void TF_Nota_Entrada_Detalhe_Item_Novo::abreAliquotasPrevidencia(bool abre) {
    for (DBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos}) {
        e->setReadOnly(!abre);
        SetColor(e, abre ? clWindow() : clBtnFace());
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnTipoServicoClick() {
    pesquisaPara(edtTipoServico, PesquisaTipoServicoPrevidencia_SQL, "CODIGO_TIPO_SERVICO", &TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoServicoExit);
}

// Looks up the service class by its code and shows the description. A null description is taken as
// "not found", so a class registered without a description is refused as well.
void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoServicoExit() {
    if (!MainTable || !MainTable->Editing()) return;
    if (Campo("CODIGO_TIPO_SERVICO").IsNull()) {
        poe("DESCRICAO_TIPO_SERVICO", QVariant());
        return;
    }
    const QVariant descricao = velmo::RetornaValorCampo(QStringLiteral("velmo_fis.v_reinf_classificacao_servicos"), QStringLiteral("descricao"),
                                                        QStringLiteral("codigo"), QString(), Campo("CODIGO_TIPO_SERVICO").AsString());
    // Written before the test on purpose: for an unknown code the null replaces the old
    // description, and then the message is shown.
    poe("DESCRICAO_TIPO_SERVICO", descricao);
    if (descricao.isNull()) {
        MessageDlg(utf8("Código tipo serviço informado não foi encontrado."), MsgDlgType::mtWarning, mbOK);
        focaSePuder(edtTipoServico);
        rtl::Abort();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtPrevBaseCalculoExit() { calculaRetencaoPrevidencia(); }

// Sends the bases and rates of the item to the database and writes back the two amounts, then the
// totals. On an item that is open but not being edited nothing is written. The values go as the
// text of the decimals, without passing through a floating-point number.
void TF_Nota_Entrada_Detalhe_Item_Novo::calculaRetencaoPrevidencia() {
    if (!MainTable || !MainTable->Active()) return;
    // 1.
    Sql calculo(CalculaPrevidencia_SQL, {{"p_prev_base_calculo", decimal("PREV_BASE_CALCULO").toString()},
                                         {"p_prev_aliquota", decimal("PREV_ALIQUOTA").toString()},
                                         {"p_prev_base_15_anos", decimal("PREV_BASE_15_ANOS").toString()},
                                         {"p_prev_aliquota_15_anos", decimal("PREV_ALIQUOTA_15_ANOS").toString()},
                                         {"p_prev_base_20_anos", decimal("PREV_BASE_20_ANOS").toString()},
                                         {"p_prev_aliquota_20_anos", decimal("PREV_ALIQUOTA_20_ANOS").toString()},
                                         {"p_prev_base_25_anos", decimal("PREV_BASE_25_ANOS").toString()},
                                         {"p_prev_aliquota_25_anos", decimal("PREV_ALIQUOTA_25_ANOS").toString()}});
    auto& r = calculo.Open();
    // 2.
    if (!MainTable->Editing()) return;
    // Each amount has its own release. With only the main box ticked, the typed main amount stays
    // and the additional one still takes the database's figure.
    if (!chkLiberaRetencaoPrincipal->isChecked()) poeDecimal("PREV_RETENCAO_PRINCIPAL", r.FieldByName(QStringLiteral("P_VALOR_PRINCIPAL")).AsDecimal());
    if (!chkLiberaRetencaoAdicional->isChecked()) poeDecimal("PREV_RETENCAO_ADICIONAL", r.FieldByName(QStringLiteral("P_VALOR_ADICIONAL")).AsDecimal());
    // Run even when both amounts are released, since the exit of the subcontractors' amount also
    // comes through here and changes the total.
    totalizaRetencaoPrevidencia();
}

// Redoes the three totals from the fields of the item, without the database. An empty table is
// refused unless it is being edited, which lets the first item of a note, still being inserted,
// have its totals.
void TF_Nota_Entrada_Detalhe_Item_Novo::totalizaRetencaoPrevidencia() {
    if (!MainTable || !MainTable->Active() || (MainTable->IsEmpty() && !MainTable->Editing())) return;
    // Example: calculated 110, subcontractors 30 and processes 20 give a main total of 60;
    // additional 40 less processes 10 gives 30; the general total is 90. Subcontractors reduce the
    // main retention alone.
    const Decimal principal = decimal("PREV_RETENCAO_PRINCIPAL") - decimal("PREV_RETENCAO_SUBCONTRATADO") - decimal("PREV_VALOR_PROCESSO_PRINCIPAL");
    const Decimal adicional = decimal("PREV_RETENCAO_ADICIONAL") - decimal("PREV_VALOR_PROCESSO_ADICIONAL");
    const std::pair<const char*, Decimal> totais[] = {
        {"PREV_TOTAL_PRINCIPAL", principal}, {"PREV_TOTAL_ADICIONAL", adicional}, {"PREV_TOTAL_GERAL", principal + adicional}};
    for (const auto& [coluna, valor] : totais) {
        // A total whose column the open query does not bring is skipped, and the others are still
        // shown.
        auto* f = MainTable->FindField(QString::fromLatin1(coluna));
        if (!f) continue;
        // Never stored: an item only shown gets them as figures of the screen.
        if (MainTable->Editing()) f->SetAsDecimal(valor);
        else MainTable->SetShownValue(MainTable->RecNo() - 1, f->Index(), valor.toString());
    }
}

// Opens or closes one calculated amount according to its release box. Ticking keeps the present
// amount as the starting point for typing; unticking gives the amount back to the calculation.
void TF_Nota_Entrada_Detalhe_Item_Novo::liberaRetencao(DBCheckBox* caixa, DBEdit* valor) {
    const bool liberada = caixa->isChecked();
    valor->setEnabled(liberada);
    valor->setReadOnly(!liberada);
    SetColor(valor, liberada ? kAmarelo : clBtnFace());
    SetFontColor(valor, liberada ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80));
    // Runs after the box is read as unticked, so calculaRetencaoPrevidencia no longer spares this
    // amount and replaces the typed value with its own, provided the item is being edited.
    if (!liberada && MainTable) calculaRetencaoPrevidencia();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberaRetencaoPrincipalClick() { liberaRetencao(chkLiberaRetencaoPrincipal, edtPrincipalRetApurada); }

void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberaRetencaoAdicionalClick() { liberaRetencao(chkLiberaRetencaoAdicional, edtAdicionalApurada); }

void TF_Nota_Entrada_Detalhe_Item_Novo::tbPrevidenciaShow() {
    // Reads the permission that edtTipoImpostoExit left on the item, so the tax type is not
    // searched again each time the page is shown. With no open table the rates are shown locked.
    abreAliquotasPrevidencia(MainTable && MainTable->Active() && decimal("PERMITIR_ALIQUOTAS_DIVERSAS") != Decimal());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::lblPrevProcessoPrincipalClick() {
    // The 0 selects the main retention, which abreProcessosRetencao turns into "P"; the column is
    // the one that receives the sum of the processes. The sequence and company are read here,
    // before that method stores the item.
    abreProcessosRetencao(0, "PREV_VALOR_PROCESSO_PRINCIPAL", Campo("SEQUENCIAL_ITEM_ENTRADA").AsInteger(),
                          cabecalhoNota("CODIGO_EMPRESA").toLongLong());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::lblPrevProcessoAdicionalClick() {
    // Same path with 1, which becomes "A", and the additional column as the destination of the
    // sum.
    abreProcessosRetencao(1, "PREV_VALOR_PROCESSO_ADICIONAL", Campo("SEQUENCIAL_ITEM_ENTRADA").AsInteger(),
                          cabecalhoNota("CODIGO_EMPRESA").toLongLong());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::abreProcessosRetencao(int tipo, const char* campo, qint64 sequencial_item_entrada,
                                                              qint64 codigo_empresa) {
    const QString nome = QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Processos");
    // Tested before anything else, so that an item is not stored for the sake of a window that
    // cannot open.
    if (!ScreenRegistry::Registered(nome)) {
        ScreenRegistry::NotAvailable();
        rtl::Abort();
    }
    // 1. The processes hang on the stored item; a new one stored here stays the clerk's to keep
    // or drop when the screen closes.
    if (MainTable && MainTable->Editing()) {
        // Asked before Grava, because the store can end the insertion and inserindo() would then
        // no longer tell a new item from an old one. Zero means the item already existed.
        const qint64 novo = inserindo() ? sequencial_item_entrada : 0;
        Grava();
        // Reached only if Grava returned normally. A store that raises leaves the mark untouched
        // and the processes window closed.
        if (novo) gravadoProvisorio_ = novo;
        // Puts the item back into editing, which the last step needs: the sum of the processes is
        // written to the field only in that state.
        if (MainTable->Active() && !MainTable->Editing()) Altera();
    }
    // 2-3.
    auto* f = static_cast<TF_Nota_Entrada_Detalhe_Item_Processos*>(ScreenRegistry::Create(nome, this));
    // Frees the window when the method ends, even through an exception. It cannot be freed right
    // after ShowModal, since the sum of the processes is still asked of it afterwards.
    auto libera = rtl::ScopeExit([f] { f->Free(); });
    f->FSequencialItemEntrada = sequencial_item_entrada;
    f->FTipo = tipo == 0 ? QStringLiteral("P") : QStringLiteral("A");
    f->FCodigoEmpresa = codigo_empresa;
    f->ShowModal();
    // 4.
    if (MainTable && MainTable->Editing()) poeDecimal(campo, f->valorTotalDosProcessos());
    // Called whether or not the sum was written, and reaches the totals through the calculation,
    // so the processes' value is deducted at once.
    calculaRetencaoPrevidencia();
}

}  // namespace purchase::item

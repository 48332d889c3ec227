// The tax codes of a purchase item: the CFOP, the three CSTs, the PIS/COFINS credit base and
// type, the IVA "Rubro" and the observation CST, each with its lookup (F3 too) and its exit; the
// credit boxes, the book observations and the DIFAL page.
#include <QGridLayout>
#include <QHBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "purchase/ItensNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_Codigos_SQL.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_SQL.h"
#include "purchase/taxrules/U_ValidacaoImpostoEntrada.h"

namespace purchase::item {

using namespace platform::ui;
using platform::db::Sql;

namespace {

// A lookup button right of its edit, in the edit's cell of the page.
SpeedButton* botaoAoLado(QWidget* edit, const char* nome) {
    // A missing edit gives a null button, and the lookup wiring in ligaCodigos skips such a pair,
    // so a page without that edit still loads.
    if (!edit) return nullptr;
    QWidget* pagina = edit->parentWidget();
    auto* g = qobject_cast<QGridLayout*>(pagina->layout());
    const int i = g ? g->indexOf(edit) : -1;
    auto* b = new SpeedButton(pagina, QString::fromLatin1(nome), QStringLiteral("..."));
    b->setFixedWidth(24);
    // With no grid cell to share, the button is still created on the page and returned, so its
    // handlers can be wired, but nothing places it beside the edit.
    if (i < 0) return b;
    int linha, coluna, a, l;
    g->getItemPosition(i, &linha, &coluna, &a, &l);
    // The edit has to leave the grid before the row layout takes its place, since the new layout
    // goes into the same cell with the same row and column spans.
    g->removeWidget(edit);
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    h->addWidget(edit, 1);
    h->addWidget(b);
    g->addLayout(h, linha, coluna, a, l);
    return b;
}

using Parametros = std::vector<std::pair<const char*, QVariant>>;

// A CFOP as its messages write it: without decimals when it is whole.
QString textoCfop(double cfop) { return QString::number(cfop, 'g', 15); }

}  // namespace

// A hidden or disabled edit is passed over silently, so a caller that needs the focus must first
// bring up the page the edit is on.
void TF_Nota_Entrada_Detalhe_Item_Novo::focaSePuder(QWidget* e) {
    if (e && e->isVisible() && e->isEnabled()) SetActiveControl(e);
}

// Reads the tax type of an ICMS CST in one query and, when asked, hands back its description too.
// An unknown code gives an empty type and an empty, not null, description, so callers can compare
// the type as text without checking for existence.
QString TF_Nota_Entrada_Detalhe_Item_Novo::tipoCstIcms(const QString& codigo, QVariant* descricao) {
    Sql q(Q_SituacaoTributariaIcms_SQL, {{"SITUACAO_ICMS", codigo}});
    auto& r = q.Open();
    if (descricao) *descricao = r.IsEmpty() ? QVariant(QString()) : r.FieldByName(QStringLiteral("DESCRICAO")).Value();
    return r.IsEmpty() ? QString() : r.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).AsString().trimmed();
}

// Builds the lookup buttons and connects the enter, exit, key and click handlers of the code
// edits. It is meant for one run, after the page's edits exist: a second run would create another
// set of buttons.
void TF_Nota_Entrada_Detalhe_Item_Novo::ligaCodigos() {
    auto edit = [this](const char* nome) { return findChild<DBEdit*>(QString::fromLatin1(nome)); };
    // This button is looked up on the page, while the others are created here next to their edits.
    auto* b_cfop = findChild<SpeedButton*>(QStringLiteral("b_cfop"));
    auto* b_STributaria = botaoAoLado(DBEdit20, "b_STributaria");
    auto* SpeedButton11 = botaoAoLado(DBEdit38, "SpeedButton11");
    auto* b_sit_pis_cofins = botaoAoLado(DBEdit51, "b_sit_pis_cofins");
    auto* b_base_credito = botaoAoLado(edit("DBEdit49"), "b_base_credito");
    auto* b_tipo_credito = botaoAoLado(edit("DBEdit50"), "b_tipo_credito");
    auto* B_Rubro = botaoAoLado(edit("DBEditRubro"), "B_Rubro");
    auto* b_cst_obsicms = botaoAoLado(edit("DBEditCSTOBS"), "b_cst_obsicms");

    // A lookup focuses its edit first (its value at entry is kept), then writes the code chosen
    // and runs the edit's exit; cancelling changes nothing.
    auto pesquisa = [this](DBEdit* e, SpeedButton* b, const char* sql, int resultado, int campoPadrao,
                           std::function<Parametros()> parametros, std::vector<const char*> colunas,
                           std::function<void()> saida) {
        if (!e || !b) return;
        // The handler outlives this method, so the edit, the button, the column list and the
        // functions are captured by copy. Capturing them by reference would leave it with dead
        // locals at the first click.
        b->OnClick = [=, this](QObject*) {
            if (e->isEnabled() && e->isVisible()) SetActiveControl(e);
            const QVariant escolha = velmo::PesquisaPalavras2(sql, parametros ? parametros() : Parametros(), resultado, campoPadrao, 1);
            if (escolha.isNull() || !MainTable) return;
            if (!MainTable->Editing()) MainTable->Edit();
            // One choice may fill several columns: the PIS/COFINS lookup writes the same code to
            // both taxes.
            for (const char* c : colunas) Campo(c).SetValue(escolha);
            saida();
        };
        // F3 runs the lookup while its button is enabled.
        e->OnKeyDown = [b](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key != Qt::Key_F3 || !b->isEnabled()) return;
            // Clearing the key marks F3 as handled, so it isn't processed again after the lookup
            // closes.
            key = 0;
            b->Click();
        };
    };
    pesquisa(DBEdit18, b_cfop, purchase::PesquisaNatureza_SQL, 2, 1,
             [this]() -> Parametros {
                 // The note's header is read at the click, not when the handlers are wired, so the
                 // list follows the states the note has at that moment.
                 auto* cab = NotaDetalhe() ? NotaDetalhe()->MainTable : nullptr;
                 auto texto = [cab](const char* c) {
                     auto* f = cab ? cab->FindField(QString::fromLatin1(c)) : nullptr;
                     return f ? f->AsString() : QString();
                 };
                 // A freight note lists every entry CFOP; any other one those of its kind.
                 QVariant tipo;
                 if (texto("EH_FRETE") != QLatin1String("1")) {
                     const QString empresa = texto("UF_EMPRESA"), parte = texto("UF_CLIENTE_FORNECEDOR");
                     // Company SP with party SP gives DE, SP with EX gives EI, and SP with RJ
                     // gives FE. DBEdit18Saida holds a typed CFOP to the same three kinds, so both
                     // places must change together.
                     tipo = empresa == parte ? QStringLiteral("DE") : parte == QLatin1String("EX") ? QStringLiteral("EI") : QStringLiteral("FE");
                 }
                 return {{"TIPO_NATUREZA", tipo}};
             },
             {"CODIGO_NATUREZA_OPERACAO"}, [this, b_cfop] { DBEdit18Saida(b_cfop); });
    // The two numbers are column positions counted from one: the result, then the default search
    // column. This query selects the description first and the code second, so the result is
    // column 2.
    pesquisa(DBEdit20, b_STributaria, PesquisaCstIcms_SQL, 2, 1, nullptr, {"CODIGO_SITUACAO_TRIBUTARIA"}, [this] { DBEdit20Exit(); });
    // The Rubro edit shares its column and its query with DBEdit20; what differs is the exit that
    // runs after the choice.
    pesquisa(edit("DBEditRubro"), B_Rubro, PesquisaCstIcms_SQL, 2, 1, nullptr, {"CODIGO_SITUACAO_TRIBUTARIA"}, [this] { DBEditRubroExit(); });
    pesquisa(DBEdit38, SpeedButton11, PesquisaCstIpi_SQL, 2, 1, nullptr, {"SITUACAO_TRIBUTARIA_IPI"}, [this] { DBEdit38Exit(); });
    // Here the code is the first column of the query and the description the second, hence 1 and 2
    // instead of 2 and 1.
    pesquisa(DBEdit51, b_sit_pis_cofins, PesquisaCstPisCofins_SQL, 1, 2, nullptr, {"SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS"},
             [this] { DBEdit51Exit(); });
    // The item's CFOP is read again at each click, so the credit lists follow a CFOP changed since
    // the page was opened.
    const auto cfop = [this]() -> Parametros { return {{"CFOP", Campo("CODIGO_NATUREZA_OPERACAO").Value()}}; };
    pesquisa(edit("DBEdit49"), b_base_credito, PesquisaBaseCredito_SQL, 1, 2, cfop, {"CODIGO_BASE_CREDITO"}, [this] { DBEdit49Exit(); });
    pesquisa(edit("DBEdit50"), b_tipo_credito, PesquisaTipoCredito_SQL, 1, 2, cfop, {"CODIGO_TIPO_CREDITO"}, [this] { DBEdit50Exit(); });
    pesquisa(edit("DBEditCSTOBS"), b_cst_obsicms, PesquisaCstIcms_SQL, 2, 1, nullptr, {"IMPRIME_OBS_CST_ICMS_NOTA"},
             [this] { DBEditCSTOBSExit(); });
    // The observation CST has no F3.
    if (auto* e = edit("DBEditCSTOBS")) e->OnKeyDown = nullptr;

    // The CFOP at entry is what DBEdit18Saida compares with to tell a real change from merely
    // passing through the edit. A null CFOP counts as 0.
    DBEdit18->OnEnter = [this](QObject*) { Cfop_Old = Campo("CODIGO_NATUREZA_OPERACAO").IsNull() ? 0 : Campo("CODIGO_NATUREZA_OPERACAO").AsFloat(); };
    DBEdit18->OnExit = [this](QObject* s) { DBEdit18Saida(s); };
    // Only digits and Backspace make an ICMS CST.
    DBEdit20->OnKeyPress = [](QObject*, QChar& k) {
        if ((k >= u'0' && k <= u'9') || k == QChar(8)) return;
        k = QChar(0);
    };
    DBEdit51->OnExit = [this](QObject*) { DBEdit51Exit(); };
    if (auto* e = edit("DBEdit49")) e->OnExit = [this](QObject*) { DBEdit49Exit(); };
    if (auto* e = edit("DBEdit50")) e->OnExit = [this](QObject*) { DBEdit50Exit(); };
    if (auto* e = edit("DBEditRubro")) {
        // The enter handler stores the CST that the exit below compares with; without it each exit
        // would be measured against an older code.
        e->OnEnter = [this](QObject*) { DBEditRubroEnter(); };
        e->OnExit = [this](QObject*) { DBEditRubroExit(); };
    }
    if (auto* e = edit("DBEditCSTOBS")) e->OnExit = [this](QObject*) { DBEditCSTOBSExit(); };
    dbCheckImprimeObsLivros->OnClick = [this](QObject*) { dbCheckImprimeObsLivrosClick(); };
    // A credit box the clerk ticks changes the unit cost (the box writes its column itself).
    for (DBCheckBox* c : {cbIcms, cbIpi, cbPis, cbCofins, cbIcmsSt})
        c->OnClick = [this](QObject* s) {
            auto* nota = NotaDetalhe();
            // While mostrando_ is set, or while the item isn't being edited, a tick is not a
            // change by the clerk and must not recompute the cost.
            if (mostrando_ || !nota || !nota->Q_Item_Entrada->Editing()) return;
            Valor_Unitario(s);
        };
}

// Checks the CFOP in stages: the credits set up for it, its existence, then its kind against the
// states of the note. Credits and description are filled in on the way, and the unit cost comes
// last. A refusal aborts, so the later stages can rely on the earlier ones having passed.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Saida(QObject* sender) {
    // Declared first so that the DIFAL page is brought up to date on every way out, the early
    // return and the refusals included.
    rtl::ScopeExit difal{[this] { HabilitaAbaDifal(); }};
    if (!MainTable || !MainTable->Active()) return;
    platform::db::Field& cfop = Campo("CODIGO_NATUREZA_OPERACAO");
    CFOP_new = cfop.IsNull() ? 0 : cfop.AsFloat();
    const bool editando = MainTable->Editing();
    auto recusa = [this](const QString& texto) {
        MessageDlg(texto, MsgDlgType::mtError, mbOK);
        focaSePuder(DBEdit18);
        // The code after a call to recusa counts on not being reached: it reads the nature of
        // operation right after the check that it exists.
        rtl::Abort();
    };
    if (cfop.AsString().trimmed().isEmpty()) {
        // Blank text is turned into null, so the column holds one form of "no CFOP". The exit then
        // aborts without a message.
        if (editando && !cfop.IsNull()) cfop.Clear();
        rtl::Abort();
    }
    auto* nota = NotaDetalhe();
    platform::db::DataSet* cab = nota ? nota->MainTable : nullptr;
    auto cabecalho = [cab](const char* c) {
        auto* f = cab ? cab->FindField(QString::fromLatin1(c)) : nullptr;
        return f ? f->AsString().trimmed() : QString();
    };
    auto* modulo = NotaCabecalho();
    // A company of country 5860 skips the credit setup below, but its CFOP must still exist in the
    // nature of operation table.
    const bool pais5860 = modulo && modulo->CODIGO_PAIS_EMPRESA().toInt() == 5860;
    if (!pais5860) {
        if (!taxrules::ValidaCFOPEntrada(CFOP_new)) {
            focaSePuder(DBEdit18);
            rtl::Abort();
        }
        Sql leitura(purchase::CreditoCFOPItem_SQL, {{"CFOP", cfop.Value()}});
        auto& c = leitura.Open();
        const char* const creditos[] = {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"};
        // Both the base and the type must be set for the CFOP; one without the other is refused
        // like a CFOP with no setup.
        if (c.IsEmpty() || c.FieldByName(QStringLiteral("CODIGO_BASE_CREDITO")).IsNull() ||
            c.FieldByName(QStringLiteral("CODIGO_TIPO_CREDITO")).IsNull()) {
            // The four credit columns are emptied before the refusal, so the item doesn't keep
            // credits that belong to a former CFOP.
            if (editando)
                for (const char* col : creditos) poe(col, QVariant());
            recusa(QString::fromUtf8("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, "
                                     "para o CFOP ") +
                   textoCfop(CFOP_new) + QString::fromUtf8("! Por favor, verifique!"));
        }
        // The credits are written next, so a record that is only being browsed is put into edit
        // first.
        if (!MainTable->Editing()) MainTable->Edit();
        // Positions 0 and 2 of the list are codes, each followed by its description, and the pair
        // is replaced together. Going from 1102 to 2102 replaces both pairs; leaving with 1102
        // unchanged fills in a pair only if its code is blank.
        const bool mudou = Cfop_Old != CFOP_new;
        // A credit the clerk chose stays while the CFOP does.
        for (int i : {0, 2})
            if (mudou || Campo(creditos[i]).AsString().trimmed().isEmpty())
                for (int j : {i, i + 1}) poe(creditos[j], c.FieldByName(QString::fromLatin1(creditos[j])).Value());
    }
    const auto natureza = taxrules::LeiturasDaExecucao::Le(Q_TipoNaturezaCfop_SQL, {{"CFOP", cfop.Value()}});
    if (!natureza->existe()) recusa(QStringLiteral("CFOP inexistente !"));
    // A freight note is held to no kind of CFOP, and its description isn't written here either.
    if (cabecalho("EH_FRETE") != QLatin1String("1")) {
        const QString empresa = cabecalho("UF_EMPRESA"), parte = cabecalho("UF_CLIENTE_FORNECEDOR");
        // A party whose state is not known yet is held to none of the three.
        if (!parte.isEmpty() && velmo::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() != 5860) {
            const QString tipo = natureza->texto("TIPO_NATUREZA").trimmed();
            // The rules exclude one another for a given note: SP to SP with an FE code fails here,
            // SP to EX with FE fails the second, and SP to RJ with DE fails the third.
            if (empresa == parte && tipo != QLatin1String("DE"))
                recusa(QString::fromUtf8("Não pode utilizar este CFOP, pois não é de Dentro do Estado!"));
            if (parte == QLatin1String("EX") && tipo != QLatin1String("EI"))
                recusa(QString::fromUtf8("Não pode utilizar esta CFOP, pois não é Exportação/Importação !"));
            if (empresa != parte && parte != QLatin1String("EX") && tipo != QLatin1String("FE"))
                recusa(QString::fromUtf8("Não pode utilizar este CFOP, pois não é Fora do Estado!"));
        }
        if (MainTable->Editing()) poe("DESCRICAO_NATUREZA_OPERACAO", natureza->valor("NOME"));
    }
    // The cost is computed last, once the CFOP has been accepted and its credits are in place, and
    // not while mostrando_ is set.
    if (!mostrando_) Valor_Unitario(sender);
}

// The page opens for a CFOP starting with 2 or 3, or whenever V_CteDifal is set. So 2102 shows it,
// 1102 hides it unless V_CteDifal holds, and an empty CFOP matches neither digit.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaAbaDifal() {
    if (!tsDIFAL || !MainTable) return;
    const QString cfop = Campo("CODIGO_NATUREZA_OPERACAO").AsString().trimmed();
    const QChar primeiro = cfop.isEmpty() ? QChar() : cfop.at(0);
    const bool difal = primeiro == u'2' || primeiro == u'3' || V_CteDifal;
    tsDIFAL->setEnabled(difal);
    tsDIFAL->SetTabVisible(difal);
}

// Decides whether the book observation box may be ticked and what becomes of it when the ICMS CST
// changes. Callers pass the former code and the type of the new one; the type of the former is
// read here, and only if it is needed.
void TF_Nota_Entrada_Detalhe_Item_Novo::ajustaObservacaoLivros(bool mudou, const QString& antigo, const QString& tipoNovo, bool bloqueia,
                                                               bool excecaoMonofasica) {
    if (!dbCheckImprimeObsLivros) return;
    auto* cab = NotaDetalhe() ? NotaDetalhe()->MainTable : nullptr;
    auto* situacao = cab ? cab->FindField(QStringLiteral("SITUACAO")) : nullptr;
    // On a note whose situation starts with F the box is locked and its tick and fields stay as
    // recorded.
    if (situacao && situacao->AsString().startsWith(QLatin1Char('F'))) {
        dbCheckImprimeObsLivros->setEnabled(false);
        return;
    }
    // The lock is applied even when the code is unchanged, because bloqueia can differ on its own;
    // the steps below need a change.
    dbCheckImprimeObsLivros->setEnabled(!bloqueia);
    if (!mudou) return;
    // With no former code there is no type to compare, so the fields are just brought into line
    // with the box as it stands.
    if (antigo.isEmpty()) {
        dbCheckImprimeObsLivrosClick();
        return;
    }
    if (excecaoMonofasica && V_TributacaoMonofasica) return;
    const QString tipoAntigo = tipoCstIcms(antigo, nullptr);
    // Only a move into or out of type 1 matters. From type 3 to 1 the box is ticked unless
    // blocked; from 1 to 3 its tick stays and the fields are set by it again; from 2 to 3 nothing
    // happens.
    if (tipoAntigo != QLatin1String("1") && tipoNovo == QLatin1String("1")) dbCheckImprimeObsLivros->SetChecked(!bloqueia);
    else if (tipoAntigo == QLatin1String("1") && tipoNovo != QLatin1String("1")) dbCheckImprimeObsLivrosClick();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::dbCheckImprimeObsLivrosClick() {
    // A hidden page is left alone, except while mostrando_ is set, when the fields must take their
    // state before the page is visible.
    if (!(isVisible() || mostrando_) || !dbCheckImprimeObsLivros) return;
    HabilitaObservacaoLivros(dbCheckImprimeObsLivros->isChecked());
}

// Opens or closes the observation edits together with their lookup button. Closing also wipes what
// they held, so calling this with false on a record in edit discards data.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaObservacaoLivros(bool habilita) {
    for (const char* nome : {"DBEditObsAliq", "DBEditCSTOBS", "DBEditObsAliqRed", "DBEditObsBase", "DBEditObsValor"})
        if (QWidget* w = controle(nome)) {
            w->setEnabled(habilita);
            SetColor(w, habilita ? clWindow() : clMenu());
        }
    if (QWidget* b = controle("b_cst_obsicms")) b->setEnabled(habilita);
    // Opening writes nothing, and a record that isn't in edit keeps its values even though the
    // edits are closed.
    if (habilita || !MainTable || !MainTable->Editing()) return;
    for (const char* c : {"IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_VALOR_ICMS", "IMPRIME_OBS_BASE_CALCULO_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO"})
        poe(c, 0);
    // The CST and its description are codes and text, so their empty state is null, while the
    // rates and amounts above go back to 0.
    poe("IMPRIME_OBS_CST_ICMS_NOTA", QVariant());
    poe("DESC_CST_OBS_ICMS", QVariant());
    poe("IMPRIME_OBS_LIVROS", 0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditCSTOBSExit() {
    if (!MainTable) return;
    const QString codigo = Campo("IMPRIME_OBS_CST_ICMS_NOTA").AsString().trimmed();
    // A blank code clears its description and aborts the exit. An unknown code isn't refused:
    // tipoCstIcms returns an empty description, and that is stored.
    if (codigo.isEmpty()) {
        if (MainTable->Editing()) poe("DESC_CST_OBS_ICMS", QVariant());
        rtl::Abort();
    }
    QVariant descricao;
    tipoCstIcms(codigo, &descricao);
    if (MainTable->Editing()) poe("DESC_CST_OBS_ICMS", descricao);
}

// Handles PIS and COFINS through one code, taken from the PIS column. It validates the code,
// refreshes the description, and then, unless the note's situation starts with F, takes the credit
// boxes, deduction flags and default rates from the CST.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Exit() {
    if (!MainTable || !DBEdit51) return;
    const bool editando = MainTable->Editing();
    const QString codigo = Campo("SITUACAO_TRIBUTARIA_PIS").AsString().trimmed();
    if (codigo.isEmpty()) {
        // Written only when there is a description to clear, so passing through a blank edit
        // doesn't touch the record.
        if (editando && !Campo("DESCRICAO_SITUACAO_PIS_COFINS").IsNull()) poe("DESCRICAO_SITUACAO_PIS_COFINS", QVariant());
        return;
    }
    sit_trib_pis_cofins_new = codigo;
    const bool mudou = sit_trib_pis_cofins_new != sit_trib_pis_cofins_old;
    // The releases were given under the former code, so a new one withdraws them. This must
    // precede the call at the end, which passes on whether each box is still ticked.
    if (mudou) {
        retiraLiberacao("chkLiberadoPIS");
        retiraLiberacao("chkLiberadoCOFINS");
    }
    auto edit = [this](const char* nome) { return qobject_cast<DBEdit*>(controle(nome)); };
    auto caixa = [this](const char* nome) { return findChild<DBCheckBox*>(QString::fromLatin1(nome)); };
    if (!mostrando_ && !taxrules::ValidaSituacaoTributariaPISCOFINS(codigo, false, edit("DBEdit53"), edit("DBEdit56"), edit("DBEdit54"),
                                                                     edit("DBEdit57"), caixa("chkLiberadoPIS"), caixa("chkLiberadoCOFINS"))) {
        auto* modulo = NotaCabecalho();
        if (!(modulo && modulo->CODIGO_PAIS_EMPRESA().toInt() == 5860)) {
            // The page is activated before the focus is set, because focaSePuder ignores an edit
            // that isn't visible.
            PageControl2->SetActivePage(tsPISCOFINS);
            focaSePuder(DBEdit51);
            return;
        }
    }
    const QVariant descricao = Sql(Q_DescricaoCstPisCofins_SQL, {{"CODIGO", codigo}}).Value();
    auto& campoDescricao = Campo("DESCRICAO_SITUACAO_PIS_COFINS");
    // Null is compared apart from the value, so null and empty text count as different, and an
    // unchanged description causes no write.
    if (editando && (campoDescricao.IsNull() != descricao.isNull() || campoDescricao.Value() != descricao)) campoDescricao.SetValue(descricao);
    auto* cab = NotaDetalhe() ? NotaDetalhe()->MainTable : nullptr;
    auto* situacao = cab ? cab->FindField(QStringLiteral("SITUACAO")) : nullptr;
    if (cab && cab->Active() && !(situacao && situacao->AsString().startsWith(QLatin1Char('F')))) {
        const auto s = taxrules::LeiturasDaExecucao::Le(
            Q_CstPisCofinsEmpresa_SQL, {{"CODIGO", codigo}, {"EMPRESA", cab->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()}});
        if (s->existe()) {
            // Both conditions are needed: type 1 with incidence 1 ticks the two credit boxes,
            // while type 1 with incidence 0 clears them. The boxes are then disabled, since the
            // CST decides and not the clerk.
            const bool credita = s->inteiro("CODIGO_TIPO_TRIBUTACAO") == 1 && s->inteiro("INCIDENCIA_CUSTO_MEDIO") == 1;
            for (DBCheckBox* c : {cbPis, cbCofins}) {
                c->SetChecked(credita);
                c->setEnabled(false);
            }
            if (MainTable->Editing()) {
                for (const char* c : {"POSSUI_EXCECAO_BASE_PIS_COFINS", "DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS", "DEDUZ_FECP_BASE_PIS",
                                      "DEDUZ_FECP_BASE_COFINS"})
                    poe(c, s->valor(c));
                // The flags above follow the CST at each exit, but the default rates are written
                // only for a changed code; otherwise passing through the edit would overwrite a
                // rate typed by hand.
                if (mudou) {
                    poe("ALIQUOTA_PERCENTUAL_PIS", s->valor("ALIQ_PIS_DEFAULT"));
                    poe("ALIQUOTA_PERCENTUAL_COFINS", s->valor("ALIQ_COFINS_DEFAULT"));
                }
            }
        }
    }
    verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Campo("SITUACAO_TRIBUTARIA_IPI").AsString(), codigo, false, false, false,
                      false, false, mudou, false, !marcado("chkLiberadoPIS"), !marcado("chkLiberadoCOFINS"), false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit49Exit() {
    saiCredito("CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "DBEdit49", "DBEditDescBaseCredito", &taxrules::ValidaBaseCreditoCFOP);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit50Exit() {
    saiCredito("CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO", "DBEdit50", "DBEditDescTipoCredito", &taxrules::ValidaTipoCreditoCFOP);
}

// Shared exit of the credit base and credit type edits, which differ in their columns, controls
// and validator. A blank code is accepted and just clears the description. For a filled one the
// validator receives the description edit, the CFOP and the code.
void TF_Nota_Entrada_Detalhe_Item_Novo::saiCredito(const char* coluna, const char* colunaDescricao, const char* nomeEdit,
                                                   const char* nomeDescricao, bool (*valida)(DataLink*, double, qint64)) {
    if (!MainTable) return;
    const QString codigo = Campo(coluna).AsString().trimmed();
    if (codigo.isEmpty()) {
        if (MainTable->Editing()) poe(colunaDescricao, QVariant());
        return;
    }
    if (!valida(qobject_cast<DBEdit*>(controle(nomeDescricao)), Campo("CODIGO_NATUREZA_OPERACAO").AsFloat(), codigo.toLongLong())) {
        focaSePuder(controle(nomeEdit));
        rtl::Abort();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroEnter() {
    // Trimmed like the value read at exit, so trailing blanks in the column don't look like a
    // change.
    sit_trib_Old = MainTable ? Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString().trimmed() : QString();
}

// Leaving the Rubro edit stores the description, adjusts the book observations, reapplies the
// rules of the CST and finally recomputes the cost. A blank code clears the description and aborts
// before any of that.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroExit() {
    if (!MainTable) return;
    const bool editando = MainTable->Editing();
    const QString cst = Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString().trimmed();
    if (cst.isEmpty()) {
        if (editando) poe("DESCRICAO_SITUACAO_TRIBUTARIA", QVariant());
        rtl::Abort();
    }
    QVariant descricao;
    const QString tipoNovo = tipoCstIcms(cst, &descricao);
    if (editando) poe("DESCRICAO_SITUACAO_TRIBUTARIA", descricao);
    sit_trib_New = cst;
    const bool mudou = sit_trib_New != sit_trib_Old;
    const QString antigo = sit_trib_Old;
    // The box opens exactly when the IVA rate is closed.
    QWidget* aliquota = controle("DBEditAliquotaIVA");
    // An enabled rate edit blocks the box. The last argument is false, so a single-phase item gets
    // no exemption from the type comparison here.
    ajustaObservacaoLivros(mudou, antigo, tipoNovo, aliquota && aliquota->isEnabled(), false);
    QWidget* inciso = controle("DBEditInciso");
    // An inciso open for typing forces the recalculation even with the same CST, since it may have
    // been changed while the CST was not.
    const bool recalcula = mudou || (inciso && inciso->isVisible() && inciso->isEnabled());
    verifica_situacao(cst, Campo("SITUACAO_TRIBUTARIA_IPI").AsString(), Campo("SITUACAO_TRIBUTARIA_PIS").AsString(), false, recalcula, recalcula,
                      false, false, false, false, false, false, false, false);
    if (!mostrando_) Valor_Unitario(this);
}

}  // namespace purchase::item

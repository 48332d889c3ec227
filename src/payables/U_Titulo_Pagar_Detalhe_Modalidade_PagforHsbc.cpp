// The older Bradesco (PAGFOR) and HSBC tabs lay out their own inner pages from the form chosen:
// one table per list, by the item's position, read by one routine for the change and for the
// opening. Beside them, the screen's small field handlers: favoured name, DOC/TED defaults, FGTS
// boxes, the bill pages' clear buttons, HSBC's INSS code and Unibanco's GPS codes.
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO_Controles.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_SQL.h"
#include "platform/ui/Dialogs.h"
#include "platform/rtl/ScopeExit.h"

namespace payables {

using platform::db::Field;
using platform::ui::FocaSePuder;
using platform::ui::DBEdit;
using platform::ui::PageControl;
using platform::ui::RadioGroup;
using platform::ui::SpeedButton;
using platform::ui::TabSheet;

namespace modalidade {

// How a form leaves an account field: typed, read-only, or as it was.
enum class Uso { Editavel, Leitura, Mantem };

// Bits combined in ItemPagfor::efeitos and tested one by one in aplicaPagfor. The show and hide
// bits come in pairs so that a third case exists: with neither bit set the control stays as the
// previous form left it, as with "02", whose effects are 0.
enum EfeitoPagfor : unsigned {
    PfLimpaInstrucao = 1u << 0,
    PfTipoDocumento = 1u << 1,     // "Tipo de Documento" shown
    PfSemTipoDocumento = 1u << 2,  // hidden
    PfHoraConta = 1u << 3,         // the current-account page's balance time shown
    PfSemHoraConta = 1u << 4,
    PfDocTed = 1u << 5,            // "Tipo DOC/TED" on and clicked, both purpose groups on
    PfHoraDoc = 1u << 6,
    PfSemHoraDoc = 1u << 7,
    PfDocumento05 = 1u << 8,       // new line: "05 - Outros"
    PfCampoLivreC = 1u << 9,       // new line: "C", not on opening
    PfBancoBoleto = 1u << 10,      // the slip bank looked up when there is one
    PfPainelDDA = 1u << 11,        // Panel14 for a supplier bank other than 237
};

// One row drives both directions: its position answers the list's change, and its code answers the
// opening of a stored line. The Uso value governs DBEdit1, whichever page is shown.
struct ItemPagfor {
    const char* codigo;
    const char* pagina;
    const char* legenda;  // null: unchanged
    Uso valor;
    unsigned efeitos;
};

// DBComboBox1's items, in their order.
const std::vector<ItemPagfor>& ItensPagfor() {
    // The row's position must equal the combo's index, because DBComboBox1Change passes
    // currentIndex straight in. The codes are not sorted: index 6 is "31" and index 7 is "30". A
    // row inserted in the middle without the same change in the combo would store another form's
    // code.
    static const std::vector<ItemPagfor> i{
        {"01", "TabSheet_cc", "Crédito em Conta Corrente", Uso::Editavel, PfLimpaInstrucao | PfTipoDocumento | PfSemHoraConta | PfDocumento05},
        {"02", "TabSheet_ChequeOp", nullptr, Uso::Leitura, 0},
        {"03", "TabSheet_doc", "DOC - Documento de Ordem de Crédito", Uso::Editavel, PfDocTed | PfSemHoraDoc},
        {"05", "TabSheet_cc", "Crédito em Conta Corrente Real Time", Uso::Editavel, PfSemTipoDocumento | PfHoraConta},
        {"07", "TabSheet_doc", "TED CIP", Uso::Leitura, PfDocTed | PfHoraDoc | PfCampoLivreC},
        {"08", "TabSheet_doc", "TED STR", Uso::Editavel, PfDocTed | PfHoraDoc},
        {"31", "TabSheet_terceiro", nullptr, Uso::Leitura, PfBancoBoleto},
        {"30", "TabDDA", "Rastreamento de Titulos (DDA)", Uso::Mantem, PfPainelDDA},
    };
    return i;
}

// Where a form takes the bank from.
enum class BancoHsbc {
    // Neither writes the supplier bank nor runs a lookup; "03" uses it, so whatever bank the line
    // has stays.
    Mantem,
    Proprio,        // supplier bank 399 when empty, then looked up
    BoletoProprio,  // slip bank 399 when empty, then looked up
    BoletoOutro,    // slip bank emptied when it is 399
};

// The four Uso values and the inss flag are read for TabSheet1 rows alone; for the slip rows on
// TabSheet2 aplicaHsbc skips them. A null legendaAbertura means that the opening uses the ordinary
// caption.
struct ItemHsbc {
    const char* codigo;
    const char* pagina;
    const char* legenda;
    const char* legendaAbertura;  // the caption a stored line opens with
    Escritas escritas;
    BancoHsbc banco;
    Uso agencia, conta, valor, servico;
    bool inss;  // the INSS payment code shown (else cleared and hidden); slip pages leave it
};

// DBComboBox2's items, in their order; the blank ninth writes nothing.
const std::vector<ItemHsbc>& ItensHsbc() {
    using U = Uso;
    using B = BancoHsbc;
    static const char kNoHsbc[] = "Liquidação de Títulos em Carteira de Cobrança no HSBC";
    // Here too the position is the combo's index. With eight rows, the blank item has index 8,
    // fails the size test in DBComboBox2Change and so leaves the stored form untouched.
    static const std::vector<ItemHsbc> i{
        {"01", "TabSheet1", "Crédito em Conta Corrente", nullptr, {{"TIPO_CONTA", "1", Quando::NaInsercao}}, B::Proprio, U::Editavel,
         U::Editavel, U::Editavel, U::Editavel, false},
        {"02", "TabSheet1", "Crédito Administrativo", nullptr, {}, B::Proprio, U::Editavel, U::Leitura, U::Mantem, U::Editavel, false},
        {"03", "TabSheet1", "DOC - Documento de Ordem de Crédito", nullptr, {}, B::Mantem, U::Editavel, U::Editavel, U::Editavel,
         U::Editavel, false},
        {"05", "TabSheet1", "Crédito em Conta Poupança", nullptr, {{"TIPO_CONTA", "2"}}, B::Proprio, U::Leitura, U::Editavel, U::Editavel,
         U::Editavel, false},
        {"07", "TabSheet1", "Emissão de Cheque Salário", nullptr, {}, B::Proprio, U::Leitura, U::Leitura, U::Mantem, U::Editavel, false},
        {"34", "TabSheet1", "Arrecadação de Tributos Federeais", nullptr, {{"FINALIDADE_DOC", "95"}}, B::Proprio, U::Leitura, U::Leitura,
         U::Mantem, U::Leitura, true},
        {"30", "TabSheet2", kNoHsbc, kNoHsbc, {{"TIPO_CONTA", "1"}, {"FINALIDADE_DOC", "1"}}, B::BoletoProprio, U::Mantem, U::Mantem,
         U::Mantem, U::Mantem, false},
        {"31", "TabSheet2", "Liquidação de Títulos em Carteira de Cobrança em outros Bancos",
         "Liquidação de Títulos em Carteira em outros Bancos", {{"TIPO_CONTA", "1"}, {"FINALIDADE_DOC", "1"}}, B::BoletoOutro, U::Mantem,
         U::Mantem, U::Mantem, U::Mantem, false},
    };
    return i;
}

// The bill pages' clear buttons: of the bar code, or (no bar-code edit) of the typed line.
struct LimpaContas {
    // This name serves twice: ligaPagforHsbc gives it to the button it creates, and the click
    // handlers compare it with the sender's object name to find the page again. It must therefore
    // be unique in the table.
    const char* botao;
    const char* pagina;
    bool linha;
};
const std::vector<LimpaContas>& BotoesLimpaContas() {
    // A page may have two rows, one for the bar code and one for the typed line, told apart by the
    // flag. The page name must match an entry of PaginasContas, otherwise no button is created.
    static const std::vector<LimpaContas> b{
        {"SpeedButton27", "TabContasTributosComCodigoBarras", false},
        {"SpeedButton24", "TabContasTributosComCodigoBarrasSantander", false},
        {"SpeedButton39", "tabBanrisulContasTributosComCodigoBarras", false},
        {"btnCodBarraSofisaCtaTriComCodigoBarra", "tabSofisaContasTributosComCodigoBarras", false},
        {"SpeedButton30", "TbSContasTributosComCodigoBarrasSicoob", false},
        {"SpeedButton13", "TabContasTributosComCodigoBarras", true},
        {"SpeedButton28", "TabContasTributosComCodigoBarrasSantander", true},
        {"SpeedButton32", "TbSContasTributosComCodigoBarrasSicoob", true},
    };
    return b;
}

// Each of these boxes gets the same click handler, which reads the PAGAMENTO_FGTS column and not
// the box, so it need not know which one was clicked.
const char* const kFgts[] = {"ckPagFGTSBB", "ckPagFGTSReal", "CkBPgtoFGTSSicoob", "cxDBCheckBox1", "cxDBCheckBox2"};

}  // namespace modalidade

using namespace modalidade;

namespace {
// The tables hold narrow literals with accents, as in "Crédito"; decoding them as UTF-8 keeps
// captions right, and the same helper turns control names into QString.
QString ph(const char* t) { return QString::fromUtf8(t); }

// The two older lists are chosen with the mouse only: every key goes unheard (focus moves stay).
class SemTeclado : public QObject {
public:
    using QObject::QObject;
    // Returning true ends the event before the combo sees it; false lets it through. Mouse events
    // are not tested for and pass, as do Tab and Backtab, without which the keyboard could not
    // leave the list.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
        // The cast holds because the line above has let through just the two event types that Qt
        // delivers as QKeyEvent.
        const int k = static_cast<QKeyEvent*>(e)->key();
        return k != Qt::Key_Tab && k != Qt::Key_Backtab;
    }
};

// Editable fields have the window colour, read-only ones the menu colour; the amount edit and
// the service group are switched here, as the shared helper leaves their kinds alone.
void usa(QWidget* w, Uso u) {
    // Mantem returns before anything is touched, so the state is inherited from the form chosen
    // before: going from "02" to "30" on the PAGFOR tab leaves DBEdit1 read-only. A missing
    // control is skipped.
    if (!w || u == Uso::Mantem) return;
    const bool livre = u == Uso::Editavel;
    if (auto* g = dynamic_cast<RadioGroup*>(w)) {
        g->ReadOnly = !livre;
        platform::ui::SetColor(g, livre ? platform::ui::clWindow() : platform::ui::clMenu());
    } else if (auto* n = dynamic_cast<platform::ui::DBNumberEdit*>(w)) {
        // Enabled in both cases, so that a read-only amount is still a live control; the read-only
        // flag and the colour alone carry the difference.
        n->setEnabled(true);
        n->setReadOnly(!livre);
        platform::ui::SetColor(n, livre ? platform::ui::clWindow() : platform::ui::clMenu());
    } else {
        velmo::HabilitaControle(w, livre ? 1 : 0);
    }
}
}  // namespace

// Controls are found by name, and a missing one is passed over, so its handler is simply not
// connected. Run it once per form: each call creates the small buttons anew beside their edits.
void TF_Titulo_Pagar_Detalhe_Modalidade::ligaPagforHsbc() {
    // One filter serves both combos. The form is its parent and so deletes it.
    auto* filtro = new SemTeclado(this);
    if (auto* c = Componente<platform::ui::DBComboBox>(QStringLiteral("DBComboBox1"))) {
        c->OnChange = [this](QObject* s) { DBComboBox1Change(s); };
        c->installEventFilter(filtro);
    }
    if (auto* c = Componente<platform::ui::DBComboBox>(QStringLiteral("DBComboBox2"))) {
        c->OnChange = [this](QObject* s) { DBComboBox2Change(s); };
        c->installEventFilter(filtro);
    }
    using Handler = void (TF_Titulo_Pagar_Detalhe_Modalidade::*)(QObject*);
    // Names paired with member functions, so that one loop connects them. DBEdit5 and
    // AdrockDBRadioGroup6 share a handler, as do the four favoured-name edits.
    const std::pair<const char*, Handler> saidas[] = {
        {"DBEdit32", &TF_Titulo_Pagar_Detalhe_Modalidade::FavorecidoExit},
        {"edtSofisaFavorecido", &TF_Titulo_Pagar_Detalhe_Modalidade::FavorecidoExit},
        {"edtBanrisulFavorecido", &TF_Titulo_Pagar_Detalhe_Modalidade::FavorecidoExit},
        {"edtSafraFavorecido", &TF_Titulo_Pagar_Detalhe_Modalidade::FavorecidoExit},
        {"DBEdit4", &TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit4Exit},
        {"DBEdit5", &TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit5Exit},
        {"AdrockDBRadioGroup6", &TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit5Exit},
        {"AdrockDBDateTimeEdit4", &TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBDateTimeEdit4Exit},
        {"AdrockRadioGroup2", &TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Exit},
        {"AdrockRadioGroup3", &TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup3Exit},
        {"cxDBRadioGroup10", &TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRadioGroup10Exit}};
    // OnExit belongs to the Control interface and not to QWidget, hence the cross cast. The
    // handler pointer is copied into the lambda, which outlives this loop.
    for (const auto& [nome, h] : saidas)
        if (auto* c = dynamic_cast<platform::ui::Control*>(Componente<QWidget>(ph(nome)))) c->OnExit = [this, h = h](QObject* s) { (this->*h)(s); };
    if (auto* g = Componente<RadioGroup>(QStringLiteral("AdrockRadioGroup2"))) g->OnClick = [this](QObject* s) { AdrockRadioGroup2Click(s); };
    for (const char* n : kFgts)
        if (auto* c = Componente<platform::ui::CheckBox>(ph(n))) c->OnClick = [this](QObject* s) { PagamentoFgtsChange(s); };
    // The bill pages' clear buttons, beside the bar code or the last block.
    for (const LimpaContas& l : BotoesLimpaContas()) {
        // The button's row gives only a page name; the page's own table supplies the edit to stand
        // beside. No match leaves this null, and the row is skipped below.
        const PaginaContas* c = nullptr;
        for (const PaginaContas& p : PaginasContas())
            if (QLatin1String(p.pagina) == QLatin1String(l.pagina)) c = &p;
        // A typed-line button goes beside the fourth block, index 3; a bar-code button goes beside
        // the bar-code edit.
        QWidget* ao = c ? Componente<QWidget>(ph(l.linha ? c->blocos[3] : c->editBarra)) : nullptr;
        if (!ao || !ao->parentWidget()) continue;
        auto* b = new SpeedButton(ao->parentWidget(), ph(l.botao), QStringLiteral("X"));
        b->setToolTip(l.linha ? QStringLiteral("Limpar Linha Digitável") : QStringLiteral("Limpar Código de Barra"));
        AoLadoDe(ao, {b});
        b->OnClick = [this, linha = l.linha](QObject* s) { linha ? LimpaLinhaCtaTriClick(s) : LimpaCodBarraCtaTriClick(s); };
    }
    // HSBC's INSS code.
    if (auto* e = Componente<DBEdit>(QStringLiteral("DBEdit11"))) {
        // The object name matters: aplicaHsbc finds this button as "SpeedButton9" to show or hide
        // it together with DBEdit11.
        auto* b = new SpeedButton(e->parentWidget(), QStringLiteral("SpeedButton9"), QStringLiteral("..."));
        b->setToolTip(QStringLiteral("Pesquisa Código Pagamento INSS"));
        AoLadoDe(e, {b});
        b->OnClick = [this](QObject* s) { SpeedButton9Click(s); };
        e->OnExit = [this](QObject* s) { DBEdit11Exit(s); };
        // F3 in the edit does the same as the button, through Click, so both ways share one
        // handler.
        e->OnKeyDown = [b](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F3) b->Click();
        };
    }
    // Unibanco's GPS code and document kind.
    const std::pair<const char*, const char*> gps[] = {{"dbeCodReceitaUnb", "psqCodPagGPSUnb"}, {"dbeTipoDocUnb", "psqTipoDocUnb"}};
    for (const auto& [edit, botao] : gps) {
        auto* e = Componente<DBEdit>(ph(edit));
        if (!e) continue;
        auto* b = new SpeedButton(e->parentWidget(), ph(botao), QStringLiteral("..."));
        b->setToolTip(QStringLiteral("Pesquisa Código GPS"));
        AoLadoDe(e, {b});
        // Worked out once per button and captured by value, since the loop's variables are gone
        // when the click comes.
        const bool codigo = QLatin1String(botao) == QLatin1String("psqCodPagGPSUnb");
        b->OnClick = [this, codigo](QObject* s) { codigo ? psqCodPagGPSUnbClick(s) : psqTipoDocUnbClick(s); };
        e->OnKeyDown = [b](QObject*, int& key, Qt::KeyboardModifiers) {
            // While its button is hidden F3 does nothing, so the key cannot open a search the
            // screen does not offer.
            if (key == Qt::Key_F3 && !b->isHidden()) b->Click();
        };
    }
}

// ---- older Bradesco (PAGFOR) -----------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::aplicaPagfor(int item, bool abertura) {
    // The index must already be checked, as both callers do. With abertura true the routine
    // arranges pages and controls and writes no field itself; a change by the clerk does both.
    const ItemPagfor& f = ItensPagfor()[size_t(item)];
    const AbaBanco* aba = nullptr;
    for (const AbaBanco& a : Abas())
        if (QLatin1String(a.nome) == QLatin1String("TabBradesco")) aba = &a;
    auto* paginas = Componente<PageControl>(QStringLiteral("PageControl2"));
    if (!aba || !paginas) return;
    paginas->setVisible(true);
    auto* alvo = Componente<TabSheet>(ph(f.pagina));
    // The opening leaves the DDA page's tab as it was.
    const size_t abas = abertura ? 4 : aba->internas.size();
    // The second test guards the opening's fixed count of 4 against a shorter page list.
    for (size_t i = 0; i < abas && i < aba->internas.size(); ++i) {
        auto* t = Componente<TabSheet>(ph(aba->internas[i].nome));
        t->SetTabVisible(t == alvo);
    }
    // Set outside the loop as well, so the target's tab is shown whether or not the loop reached
    // it.
    alvo->SetTabVisible(true);
    paginas->SetActivePage(alvo);
    // Several forms share a page, so the caption must be rewritten at each choice: TabSheet_doc
    // reads "TED CIP" for "07" and "TED STR" for "08".
    if (f.legenda) alvo->SetCaption(ph(f.legenda));
    usa(controle(QStringLiteral("DBEdit1")), f.valor);
    // Switches a control together with its label, which is found by the same name plus "_Rotulo";
    // a control without a label works too.
    const auto mostra = [this](const char* nome, bool on) {
        for (const QString& n : {ph(nome), ph(nome) + QStringLiteral("_Rotulo")})
            if (QWidget* w = controle(n)) w->setVisible(on);
    };
    if ((f.efeitos & PfLimpaInstrucao) && !abertura) escreve("INSTRUCAO", QVariant());
    // The outer test asks whether the form has an opinion, the inner one which: "01" shows the
    // field, "05" hides it, and "07" leaves it alone.
    if (f.efeitos & (PfTipoDocumento | PfSemTipoDocumento)) mostra("TabSheet_cc_TIPO_DOCUMENTO", f.efeitos & PfTipoDocumento);
    if (f.efeitos & (PfHoraConta | PfSemHoraConta)) mostra("TabSheet_cc_HORA_CONSULTA_SALDO", f.efeitos & PfHoraConta);
    if (f.efeitos & (PfHoraDoc | PfSemHoraDoc)) mostra("AdrockDBDateTimeEdit4", f.efeitos & PfHoraDoc);
    if (f.efeitos & PfDocTed) {
        for (const char* n : {"AdrockRadioGroup2", "AdrockRadioGroup3", "AdrockRadioGroup4"})
            if (QWidget* w = controle(ph(n))) w->setEnabled(true);
        // Run by hand because enabling the groups does not choose between them; this leaves
        // visible the purpose group that fits the current DOC/TED type.
        AdrockRadioGroup2Click(nullptr);
    }
    // Written without looking at the present value, so choosing "01" on a new line replaces an
    // earlier document type; on an edited line the stored one stays.
    if (!abertura && inserindo() && (f.efeitos & PfDocumento05)) escreve("TIPO_DOCUMENTO", QStringLiteral("05"));
    if (!abertura && inserindo() && (f.efeitos & PfCampoLivreC)) escreve("CAMPO_LIVRE", QStringLiteral("C"));
    // Opening, the slip page keeps the grid the line's layout gives it: no lookup rebuilds it.
    if ((f.efeitos & PfBancoBoleto) && !abertura) {
        // A null or zero bank skips the lookup, as there is nothing to look up yet.
        Field* b = campo("CODIGO_BANCO_FORNECEDOR");
        if (b && !b->IsNull() && b->AsInteger() > 0) BancoBoletoExit(controle(QStringLiteral("edBanco")));
    }
    if (f.efeitos & PfPainelDDA) {
        Field* b = campo("CODIGO_BANCO_FORNECEDOR");
        // Bank 341 shows the panel; 237 and an empty bank hide it. The opening does not come here,
        // since AplicaAberturaBradescoPagfor leaves "30" out.
        if (QWidget* p = controle(QStringLiteral("Panel14"))) p->setVisible(!b->AsString().isEmpty() && b->AsInteger() != 237);
    }
    // On opening the line already holds this code, for the row was found by it; writing it again
    // is left to a real change.
    if (!abertura) escreve("MODALIDADE_PAGAMENTO", ph(f.codigo));
}

// An index of -1, meaning no item chosen, an inactive table or a position beyond the rows leaves
// line and screen untouched. These checks are what allows aplicaPagfor to index without its own.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1Change(QObject*) {
    auto* lista = Componente<QComboBox>(QStringLiteral("DBComboBox1"));
    const int i = lista ? lista->currentIndex() : -1;
    if (!MainTable || !MainTable->Active() || i < 0 || size_t(i) >= ItensPagfor().size()) return;
    aplicaPagfor(i, false);
}

// Goes from the stored code to a position, for instance "05" to row 3, and hands it on as an
// opening. A code outside the table changes nothing.
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaAberturaBradescoPagfor() {
    const QString codigo = campo("MODALIDADE_PAGAMENTO")->AsString();
    // A DDA line opens as the layout leaves it.
    for (size_t i = 0; i < ItensPagfor().size(); ++i)
        if (codigo == QLatin1String(ItensPagfor()[i].codigo) && codigo != QLatin1String("30")) return aplicaPagfor(int(i), true);
}

// ---- HSBC ------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::aplicaHsbc(int item, bool abertura) {
    // As with PAGFOR, the index comes checked. The order is page first, then field states, then,
    // for a change only, the writes.
    const ItemHsbc& f = ItensHsbc()[size_t(item)];
    auto* paginas = Componente<PageControl>(QStringLiteral("PageControl3"));
    auto* alvo = Componente<TabSheet>(ph(f.pagina));
    // There are just two inner pages, so the one that is not the target is the one to hide.
    auto* outra = Componente<TabSheet>(alvo->objectName() == QLatin1String("TabSheet1") ? QStringLiteral("TabSheet2") : QStringLiteral("TabSheet1"));
    paginas->setVisible(true);
    outra->SetTabVisible(false);
    alvo->SetTabVisible(true);
    paginas->SetActivePage(alvo);
    // The caption can differ by occasion: for "31" a change writes "em Carteira de Cobrança em
    // outros Bancos", while a stored line opens with the shorter "em Carteira em outros Bancos".
    alvo->SetCaption(ph(abertura && f.legendaAbertura ? f.legendaAbertura : f.legenda));
    const bool conta = alvo->objectName() == QLatin1String("TabSheet1");
    if (conta) {
        // Branch and account each take two edits, 7 with 9 and 8 with 10, which must change
        // together. For "02" the first pair is editable and the second read-only.
        usa(controle(QStringLiteral("DBEdit7")), f.agencia);
        usa(controle(QStringLiteral("DBEdit9")), f.agencia);
        usa(controle(QStringLiteral("DBEdit8")), f.conta);
        usa(controle(QStringLiteral("DBEdit10")), f.conta);
        // A stored administrative credit opens with its amount to type.
        usa(controle(QStringLiteral("DBEdit3")), abertura && f.valor == Uso::Mantem && QLatin1String(f.codigo) == QLatin1String("02")
                                                     ? Uso::Editavel
                                                     : f.valor);
        usa(controle(QStringLiteral("AdrockDBRadioGroup12")), f.servico);
        // Only "34" has the flag, so the code, its description, their labels and the search button
        // appear for it and vanish for the other account forms.
        for (const char* n : {"DBEdit11", "DBEdit11_Rotulo", "DBText4", "DBText4_Rotulo", "SpeedButton9"})
            if (QWidget* w = controle(ph(n))) w->setVisible(f.inss);
    }
    // The opening ends here, before the defaults, so a stored line is not given new values by this
    // routine. A slip with a bank above zero still gets its lookup.
    if (abertura) {
        Field* b = campo("CODIGO_BANCO_FORNECEDOR");
        if (!conta && b && !b->IsNull() && b->AsInteger() > 0) BancoBoletoExit(controle(QStringLiteral("DBEdit13")));
        return;
    }
    // Code and identifier are cleared as a pair, so a form without INSS keeps neither half. Slip
    // forms fail the first test and leave both as they are.
    if (conta && !f.inss) {
        escreve("CODIGO_PARAMETRO_PAG_INSS", QVariant());
        escreve("ID_PARAMETRO_PAGAMENTO_INSS", QVariant());
    }
    aplicaEscritas(f.escritas);
    Field* banco = campo("CODIGO_BANCO_FORNECEDOR");
    // Blanks alone count as empty. The answer is taken before the switch writes to the same field.
    const bool vazio = banco->AsString().trimmed().isEmpty();
    switch (f.banco) {
    case BancoHsbc::Mantem: break;
    case BancoHsbc::Proprio:
        // The default comes before the lookup so that the lookup finds a bank: an empty field
        // becomes 399, while 341 stays 341, and either is then looked up.
        if (vazio) escreve("CODIGO_BANCO_FORNECEDOR", 399);
        BancoContaExit(controle(QStringLiteral("DBEdit6")));
        break;
    case BancoHsbc::BoletoProprio:
        if (vazio) escreve("CODIGO_BANCO_FORNECEDOR", 399);
        BancoBoletoExit(controle(QStringLiteral("DBEdit13")));
        break;
    case BancoHsbc::BoletoOutro:
        // Moving from "30" to "31" with 399 in the field empties it, as this form pays slips of
        // other banks; 341 would stay. No lookup follows here.
        if (!vazio && banco->AsInteger() == 399) escreve("CODIGO_BANCO_FORNECEDOR", QVariant());
        break;
    }
    escreve("MODALIDADE_PAGAMENTO", ph(f.codigo));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2Change(QObject*) {
    auto* lista = Componente<QComboBox>(QStringLiteral("DBComboBox2"));
    const int i = lista ? lista->currentIndex() : -1;
    if (!MainTable || !MainTable->Active() || i < 0 || size_t(i) >= ItensHsbc().size()) return;
    aplicaHsbc(i, false);
}

// Every code in the table is applied on opening, "30" included, unlike the PAGFOR routine; an
// unknown or empty code leaves the page as it is.
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaAberturaHSBC() {
    const QString codigo = campo("MODALIDADE_PAGAMENTO")->AsString();
    for (size_t i = 0; i < ItensHsbc().size(); ++i)
        if (codigo == QLatin1String(ItensHsbc()[i].codigo)) return aplicaHsbc(int(i), true);
}

// ---- small field handlers --------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::FavorecidoExit(QObject*) {
    // A filled name writes "F" at each exit, whatever the column held; an empty name leaves the
    // person type alone.
    Field* nome = campo("RAZAO_SOCIAL_FAVORECIDO");
    if (nome && !nome->AsString().isEmpty()) escreve("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit4Exit(QObject* sender) { FavorecidoExit(sender); }

// Fills FINALIDADE_DOC with 20 if empty, while AdrockRadioGroup2Exit fills the same column with 1.
// Both test for empty first, so the field left first decides the default.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit5Exit(QObject*) {
    Field* f = campo("FINALIDADE_DOC");
    if (f && f->AsString().isEmpty()) escreve("FINALIDADE_DOC", 20);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBDateTimeEdit4Exit(QObject*) {
    // "C" and "D" are kept; anything else, empty included, becomes "C". Focus moves on to the
    // DOC/TED type in either case.
    const QString livre = campo("CAMPO_LIVRE")->AsString();
    if (livre != QLatin1String("C") && livre != QLatin1String("D")) escreve("CAMPO_LIVRE", QStringLiteral("C"));
    FocaSePuder(controle(QStringLiteral("AdrockRadioGroup2")));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Click(QObject*) {
    auto* tipo = Componente<RadioGroup>(QStringLiteral("AdrockRadioGroup2"));
    // Index 1 shows AdrockRadioGroup4 and hides AdrockRadioGroup3. Any other index, -1 for no
    // choice included, does the reverse, so the two are not shown side by side.
    const bool mesma = tipo && tipo->ItemIndex() == 1;
    if (QWidget* g = controle(QStringLiteral("AdrockRadioGroup3"))) g->setVisible(!mesma);
    if (QWidget* g = controle(QStringLiteral("AdrockRadioGroup4"))) g->setVisible(mesma);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Exit(QObject*) {
    // With a purpose already present the method ends here, and focus is not moved either.
    if (!campo("FINALIDADE_DOC")->AsString().isEmpty()) return;
    escreve("FINALIDADE_DOC", 1);
    // isHidden reports the explicit hiding done by AdrockRadioGroup2Click, so focus goes to
    // whichever purpose group that click left on screen.
    QWidget* completa = controle(QStringLiteral("AdrockRadioGroup3"));
    FocaSePuder(completa && !completa->isHidden() ? completa : controle(QStringLiteral("AdrockRadioGroup4")));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup3Exit(QObject*) {
    const QString conta = campo("TIPO_CONTA")->AsString();
    // Empty, "1" and "2" go on and are replaced by "01". Any other value, "01" itself included,
    // returns with focus unmoved, so a second exit does nothing more.
    if (!conta.isEmpty() && conta != QLatin1String("1") && conta != QLatin1String("2")) return;
    escreve("TIPO_CONTA", QStringLiteral("01"));
    FocaSePuder(controle(QStringLiteral("AdrockDBRadioGroup1")));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRadioGroup10Exit(QObject*) {
    QWidget* documento = controle(QStringLiteral("cxDBRadioGroup18"));
    // When the document group is absent or hidden, no default is written for a field the clerk
    // cannot see.
    if (!documento || documento->isHidden()) return;
    if (campo("TIPO_DOCUMENTO")->AsString().isEmpty()) escreve("TIPO_DOCUMENTO", QStringLiteral("01"));
    FocaSePuder(documento);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PagamentoFgtsChange(QObject*) {
    // The flag stops recursion: AjustaLayoutModalidade may write the box's column, which can fire
    // this click again. FlagUp lowers it when the method ends, so later clicks are heard.
    if (!MainTable || !MainTable->Editing() || ajustandoFgts_) return;
    // The layout may write the box's own column again.
    rtl::FlagUp emCurso{ajustandoFgts_};
    // Only ticking the box on a new line sets the contributor kind; unticking does not take the 2
    // back. The layout is adjusted in both cases.
    if (inserindo() && campo("PAGAMENTO_FGTS")->AsString() == QLatin1String("1")) escreve("TIPO_CONTRIBUINTE", 2);
    AjustaLayoutModalidade();
}

// Finds the page through the sender's name, empties its bar-code edit and leaves the focus there
// for a new reading.
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCodBarraCtaTriClick(QObject* sender) {
    auto* botao = qobject_cast<QWidget*>(sender);
    for (const LimpaContas& l : BotoesLimpaContas()) {
        if (!botao || botao->objectName() != QLatin1String(l.botao)) continue;
        for (const PaginaContas& p : PaginasContas())
            if (QLatin1String(p.pagina) == QLatin1String(l.pagina))
                if (auto* e = Componente<QLineEdit>(ph(p.editBarra))) {
                    e->clear();
                    FocaSePuder(e);
                }
    }
    // The edit and the column are cleared separately: outside edit mode the edit is emptied but
    // the line's stored bar code is not touched.
    if (MainTable && MainTable->Editing()) escreve("CODIGO_BARRA_BOLETO", QVariant());
}

// Works like the bar-code button, but empties every block of the page's typed line, not just the
// one the button stands beside, and leaves the focus where it is.
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaLinhaCtaTriClick(QObject* sender) {
    auto* botao = qobject_cast<QWidget*>(sender);
    for (const LimpaContas& l : BotoesLimpaContas()) {
        if (!botao || botao->objectName() != QLatin1String(l.botao)) continue;
        for (const PaginaContas& p : PaginasContas())
            if (QLatin1String(p.pagina) == QLatin1String(l.pagina))
                for (const char* b : p.blocos)
                    if (auto* e = Componente<QLineEdit>(ph(b))) e->clear();
    }
    if (MainTable && MainTable->Editing()) escreve("LINHA_DIGITAVEL_BOLETO", QVariant());
}

// A null result writes nothing, so the code already typed survives a search without a choice.
void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton9Click(QObject*) {
    QWidget* edit = controle(QStringLiteral("DBEdit11"));
    if (!edit || !MainTable) return;
    SetActiveControl(edit);
    const QVariant escolhido = velmo::PesquisaPalavras1(Q_PesquisaInssHsbc_SQL, 1);
    if (escolhido.isNull()) return;
    escreve("CODIGO_PARAMETRO_PAG_INSS", escolhido.toString());
    // Called directly because a code written by the program does not pass through leaving the
    // edit; without it the description and identifier would still belong to the former code.
    DBEdit11Exit(edit);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit11Exit(QObject*) {
    // The description is a help to the clerk: a failed read leaves the line as typed.
    QVariant id, descricao;
    // False means that the read failed, and both columns keep their values. A successful read that
    // finds no parameter goes on, and its null values overwrite the old ones.
    if (!leParametroInss(id, descricao)) return;
    // A code without parameter carries no other code's identifier.
    escreve("DESCRICAO_PARAMETRO_PAG_INSS", descricao);
    escreve("ID_PARAMETRO_PAGAMENTO_INSS", id);
}

// Both GPS buttons run the same query and differ in the result column asked for: 1 for the revenue
// code, 3 for the document kind. Without the search window or the table it returns an invalid
// QVariant, which the callers treat as no choice.
QVariant TF_Titulo_Pagar_Detalhe_Modalidade::pesquisaGps(QWidget* foco, int resultado) {
    if (foco) SetActiveControl(foco);
    auto* p = velmo::F_PesquisaGlobal.get();
    if (!p || !MainTable) return {};
    // The search window is shared with other searches, so its query is closed and its text, result
    // column and word-search mode are set anew each time.
    p->Query->Close();
    p->Query->SetSql(SQL_TipoDocUnb);
    p->ResultField = resultado;
    p->WordSearch = false;
    return p->Open();
}

// The first result column goes to CODIGO_RECEITA_TRIBUTO as text; no choice leaves the field
// unchanged.
void TF_Titulo_Pagar_Detalhe_Modalidade::psqCodPagGPSUnbClick(QObject*) {
    const QVariant codigo = pesquisaGps(controle(QStringLiteral("dbeCodReceitaUnb")), 1);
    if (!codigo.isNull()) escreve("CODIGO_RECEITA_TRIBUTO", codigo.toString());
}

// Takes column 3 of the same list and writes TIPO_DOCUMENTO alone, so picking a kind does not
// alter the revenue code.
void TF_Titulo_Pagar_Detalhe_Modalidade::psqTipoDocUnbClick(QObject*) {
    const QVariant tipo = pesquisaGps(controle(QStringLiteral("dbeTipoDocUnb")), 3);
    if (!tipo.isNull()) escreve("TIPO_DOCUMENTO", tipo.toString());
}

}  // namespace payables

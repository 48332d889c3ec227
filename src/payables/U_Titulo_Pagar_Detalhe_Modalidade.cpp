/*
 * Builds the payment-mode screen of a payable title from tables and keeps it in step with the line
 * being shown or entered. The constructor creates the queries and then a tab per entry of Abas(),
 * naming the controls so that later code can find them by name. FormShow binds MainTable, reads
 * leiaute_pagfor and calls MostraTabBanco, which shows the tab of the line's bank and hands over
 * to AjustaLayoutModalidade. That method shows and hides pages by the form's code, then lets
 * defaultsNovoRegistro fill columns according to what is visible. Layout code writes through
 * escreve, which does nothing unless the line is being edited. Saving goes through B_GravaClick
 * and Grava, where Banrisul lines are checked first.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_SQL.h"

namespace payables {

using namespace platform::ui;
using namespace payables::modalidade;
using platform::db::DataSetState;
using platform::db::Field;

// The constructor points this at the form it builds, so a second instance would take the place of
// the first here.
platform::ui::GlobalForm<TF_Titulo_Pagar_Detalhe_Modalidade> F_Titulo_Pagar_Detalhe_Modalidade;

namespace {
// The tables hold plain char texts with accents; decoding them as UTF-8 keeps captions such as
// "Código" whole.
QString u(const char* t) { return QString::fromUtf8(t); }

// The bar-code edits and layout groups every opening starts afresh; those of Banrisul, Safra and
// Sofisa keep their choice.
const char* const kEditsBarra[] = {"ed_Codigo_Barra", "edtCodBarHSBC",  "edtCodBarBB",         "edtCodBarReal",    "edtCodBarUnb",
                                   "edtCodBarCtb",    "edtCodBarItau", "edtCodBarSantander", "edtCodBarBradesco"};
const char* const kGruposLayout[] = {"rg_Linha_Barra",      "rgTipoLayoutHSBC",
                                     "rgTipoLayoutBB",      "rgTipoLayoutReal",
                                     "rgTipoLayoutUnb",     "rgTipoLayoutCtb",
                                     "rgTipoLayoutItau",    "rgTipoLayoutSantander",
                                     "rgTipoLayoutBradesco", "RdGTipoLayoutSicoob",
                                     "RdGTipoLayoutTributosSicoob", "rgTipoLayoutSantanderCtaTriComCodigoBarra",
                                     "rgTipoLayoutBradescoCtaTriComCodigoBarra"};
// The columns of the favoured party's account and identity, read-only when the title names a
// favoured party of its own.
const char* const kColunasFavorecido[] = {"CODIGO_BANCO_FORNECEDOR",   "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                          "DIGITO_CONTA_FORNECEDOR",   "RAZAO_SOCIAL_FAVORECIDO",   "CONTA_CORRENTE_FORNECEDOR",
                                          "CNPJ_CPF_FAVORECIDO"};
// The supplier's account, column by column, for a new line that leaves it empty.
struct ContaFornecedor {
    // Column of the payment line to fill, looked up through campo.
    const char* modalidade;
    // Column read for it from VELMO_MAT.Fornecedor by supplier code; the two names often differ.
    const char* fornecedor;
};
const ContaFornecedor kContaFornecedor[] = {{"codigo_banco_fornecedor", "codigo_banco"},
                                            {"conta_corrente_fornecedor", "conta_corrente_fornecedor"},
                                            {"digito_conta_fornecedor", "digito_conta_corrente"},
                                            {"codigo_agencia_fornecedor", "codigo_agencia"},
                                            {"digito_agencia_fornecedor", "digito_agencia"}};
// The current-account pages whose showing sets the Banco Real groups' font back to regular.
const char* const kPaginasCC[] = {"TabCreditoCCBB",        "TabCreditoCCReal",      "TabCreditoCCUnb",
                                  "TabCreditoCCItau",      "TabCreditoCCSantander", "TabCreditoCCBradesco"};

// A group of many items lays them out in columns, filled top to bottom.
void emColunas(RadioGroup* g, int colunas) {
    // Direct children only, so buttons of a group nested deeper are not pulled into this grid.
    const auto botoes = g->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    auto* caixa = qobject_cast<QBoxLayout*>(g->layout());
    // One column is what the group already has, and a layout that is not a box has no place for
    // the grid; both leave the group as it was.
    if (colunas <= 1 || botoes.isEmpty() || !caixa) return;
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(12);
    grade->setVerticalSpacing(2);
    // Rounds up so the last column may be short: 12 buttons in 3 columns give (12 + 2) / 3 = 4
    // rows.
    const int linhas = int((botoes.size() + colunas - 1) / colunas);
    for (int i = 0; i < int(botoes.size()); ++i) {
        // Taken out of the box first, since a widget belongs to one layout at a time.
        caixa->removeWidget(botoes[i]);
        // With 4 rows, button 7 lands in row 3 of column 1 and button 8 starts column 2.
        grade->addWidget(botoes[i], i % linhas, i / linhas);
    }
    // The box takes ownership of the grid, which had no parent until here.
    caixa->addLayout(grade);
}

// Groups of more items than this take a line of their own.
constexpr int kItensNaLinha = 4;

// Accepts null because its callers pass the result of a lookup by name. Changing a copy of the
// current font keeps family and size.
void regular(QWidget* w) {
    if (!w) return;
    QFont f = w->font();
    f.setBold(false);
    w->setFont(f);
}
}  // namespace

// The order of the steps matters: queries and data sources first, because the lookup lists built
// with the pages point at them; then the pages; then whatever finds a control by its name.
TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(Form* owner, TF_Titulo_Pagar_Detalhe* detalhe)
    : TF_DetailGrid2(owner), detalhe_(detalhe) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"));
    setWindowTitle(QStringLiteral("Modalidade de Pagamento"));
    F_Titulo_Pagar_Detalhe_Modalidade = this;
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    B_AtualizaCadForn = ToolBar1->AddButton(QStringLiteral("B_AtualizaCadForn"), QStringLiteral("&Atualizar Fornecedor"),
                                            QStringLiteral("Atualizar dados de conta corrente no cadastro do fornecedor"));
    B_AtualizaCadForn->resize(160, ToolBar1->ButtonHeight);
    B_Leitor = ToolBar1->AddButton(QStringLiteral("B_Leitor"), QStringLiteral("&Leitor"));
    ToolBar1->PlaceInOrder();

    // Created here without a bank; AbreListasBanco sets codigo_banco on the four list queries and
    // opens them once the line's bank is known.
    Q_ModalidadePagFor = velmo::CriaConsulta(this, "Q_ModalidadePagFor", Q_ModalidadePagFor_SQL);
    Q_FinalidadeDocPagto = velmo::CriaConsulta(this, "Q_FinalidadeDocPagto", Q_FinalidadeDocPagto_SQL);
    Q_CompTipoServicoPagto = velmo::CriaConsulta(this, "Q_CompTipoServicoPagto", Q_CompTipoServicoPagto_SQL);
    Q_FinalidadeTedPagto = velmo::CriaConsulta(this, "Q_FinalidadeTedPagto", Q_FinalidadeTedPagto_SQL);
    Q_Grid = velmo::CriaConsulta(this, "Q_Grid", Q_Grid_SQL);
    DS_ModalidadePagFor = new DataSource(this, QStringLiteral("DS_ModalidadePagFor"), Q_ModalidadePagFor);
    DS_FinalidadeDocPagto = new DataSource(this, QStringLiteral("DS_FinalidadeDocPagto"), Q_FinalidadeDocPagto);
    DS_CompTipoServicoPagto = new DataSource(this, QStringLiteral("DS_CompTipoServicoPagto"), Q_CompTipoServicoPagto);
    DS_FinalidadeTedPagto = new DataSource(this, QStringLiteral("DS_FinalidadeTedPagto"), Q_FinalidadeTedPagto);
    DS_Grid = new DataSource(this, QStringLiteral("DS_Grid"), Q_Grid);

    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(4, 4, 4, 4);
    Panel_Banco = new Panel(Panel_Client, QStringLiteral("Panel_Banco"));
    Panel_Banco->setFixedHeight(34);
    auto* topo = new QHBoxLayout(Panel_Banco);
    topo->setContentsMargins(6, 4, 6, 4);
    topo->addWidget(new Label(Panel_Banco, QStringLiteral("Label_Banco"), QStringLiteral("Banco")));
    DBEdit2 = new DBEdit(Panel_Banco, QStringLiteral("DBEdit2"), detalhe->DS_Titulo_Modalidade, QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    DBEdit2->setFixedWidth(70);
    topo->addWidget(DBEdit2);
    SpeedButton6 = new SpeedButton(Panel_Banco, QStringLiteral("SpeedButton6"), QStringLiteral("..."));
    SpeedButton6->setToolTip(QStringLiteral("Pesquisa Banco"));
    SpeedButton7 = new SpeedButton(Panel_Banco, QStringLiteral("SpeedButton7"), QStringLiteral("+"));
    SpeedButton7->setToolTip(QStringLiteral("Cadastrar Bancos"));
    topo->addWidget(SpeedButton6);
    topo->addWidget(SpeedButton7);
    DBText_BancoModalidade = new DBText(Panel_Banco, QStringLiteral("DBText_BancoModalidade"), detalhe->DS_Titulo_Modalidade,
                                        QStringLiteral("BANCO_MODALIDADE"));
    topo->addWidget(DBText_BancoModalidade, 1);
    v->addWidget(Panel_Banco);
    PageControl1 = new PageControl(Panel_Client, QStringLiteral("PageControl1"));
    v->addWidget(PageControl1, 1);
    // From here on controls are fetched by name, so every page has to be built before the
    // handlers, filters and lists below.
    for (const AbaBanco& aba : Abas()) montaAba(aba);
    ligaCamposBanco();
    ligaCodigosBarras();
    ligaFormas();
    ligaListas();
    ligaPix();
    ligaPagforHsbc();
    ligaLeitor();
    B_AtualizaCadForn->OnClick = [this](QObject* s) { B_AtualizaCadFornClick(s); };
    // The Unibanco tax reference is entered only for the forms that ask for it.
    for (const char* n : {"dbeReferenciaTributoUnb", "dbeReferenciaTributoUnb_Rotulo"}) Componente<QWidget>(u(n))->setEnabled(false);
    PageControl1->OnChange = [this](QObject* s) { PageControl1Change(s); };
    // A name that finds no control is skipped, so FormShow can walk editsBarra_ and gruposLayout_
    // without testing for null.
    for (const char* n : kEditsBarra)
        if (auto* e = Componente<CustomEdit>(u(n))) editsBarra_.push_back(e);
    for (const char* n : kGruposLayout)
        if (auto* g = Componente<RadioGroup>(u(n))) gruposLayout_.push_back(g);
    // Gathered so that aplicaFavorecido can switch off the bank searches of all the pages at once
    // when the title fixes the account.
    for (const char* n : {"SpeedButton29", "SpeedButton2", "SpeedButton8", "psqBancoBB1", "psqBancoReal1", "psqBancoUnb1",
                          "psqBancoCtb1", "psqBancoItau1", "psqBancoSantander1", "psqBancoBradesco"})
        if (auto* b = Componente<SpeedButton>(u(n))) pesquisasBanco_.push_back(b);
    // The results are used without a null test here, so renaming one of these pages in the tables
    // means changing the name here and in eventFilter too.
    for (const char* n : {"TabBrasil", "TabReal"}) Componente<QWidget>(u(n))->installEventFilter(this);
    for (const char* n : kPaginasCC) Componente<QWidget>(u(n))->installEventFilter(this);
    FirstTabField = DBEdit2;
    resize(1280, 880);
}

TabSheet* TF_Titulo_Pagar_Detalhe_Modalidade::AbaDoBanco(const QString& nome) const { return Componente<TabSheet>(nome); }

// What a page's controls are named and grouped by while they are built.
struct TF_Titulo_Pagar_Detalhe_Modalidade::Montagem {
    // Page name, used as the prefix for controls that have no name of their own.
    QString pagina;
    // Null while a tab's header is built; a header has no list of names to draw from.
    const Pagina* p = nullptr;
    // One flag for each entry of p->nomes. Montagem travels by reference, so a name taken inside a
    // panel stays taken for the rest of the page.
    std::vector<bool> usados;
};

namespace {
void aoLado(QWidget* controle, std::initializer_list<QWidget*> widgets) { AoLadoDe(controle, widgets); }
// The first data edit of a widget bound to a column.
DBEdit* editDe(QWidget* pai, const char* coluna) {
    // Searches the whole subtree, so edits inside nested panels are found too. The column name
    // must match in case, and the first match wins.
    for (DBEdit* e : pai->findChildren<DBEdit*>())
        if (e->DataField == QLatin1String(coluna)) return e;
    return nullptr;
}
}  // namespace

// Builds a bank's tab as a header panel over an inner page control. Each inner page stacks its
// data panel, then the row with the bar-code layout choice, then the slip fields, and the search
// buttons are set beside edits that must already exist.
void TF_Titulo_Pagar_Detalhe_Modalidade::montaAba(const AbaBanco& aba) {
    TabSheet* t = PageControl1->AddPage(u(aba.nome), u(aba.legenda));
    // Kept in the order of Abas(), because MostraTabBanco pairs the two by index.
    abasBanco_.push_back(t);
    // The tabs and pages use a bold font; the groups that want a regular one get it when shown.
    QFont negrito = t->font();
    negrito.setBold(true);
    t->setFont(negrito);
    auto* v = new QVBoxLayout(t);
    v->setContentsMargins(4, 4, 4, 4);
    auto* cabecalho = new Panel(t, u(aba.nome) + QStringLiteral("_Cabecalho"));
    Montagem mc{u(aba.nome), nullptr, {}};
    // Holds pointers into the table itself, which is why the loops take each entry by reference; a
    // copy would leave them dangling.
    std::vector<const Controle*> cs;
    for (const Controle& c : aba.cabecalho) cs.push_back(&c);
    montaControles(cabecalho, mc, cs, true);
    v->addWidget(cabecalho);
    auto* internas = new PageControl(t, u(aba.paginas));
    v->addWidget(internas, 1);
    for (const Pagina& p : aba.internas) {
        TabSheet* pagina = internas->AddPage(u(p.nome), u(p.legenda));
        auto* pv = new QVBoxLayout(pagina);
        pv->setContentsMargins(6, 6, 6, 6);
        auto* dados = new Panel(pagina, u(p.nome) + QStringLiteral("_Dados"));
        // The flags must match p.nomes in size, since criaControle indexes both with the same
        // counter.
        Montagem m{u(p.nome), &p, std::vector<bool>(p.nomes.size(), false)};
        std::vector<const Controle*> controles;
        for (const Controle& c : p.controles) controles.push_back(&c);
        montaControles(dados, m, controles, true);
        pv->addWidget(dados);
        // The table marks "none" with an empty text, tested by its first character, so these
        // entries must not be null.
        if (*p.pesquisaBanco) {
            auto* b = new SpeedButton(dados, u(p.pesquisaBanco), QStringLiteral("..."));
            b->setToolTip(QStringLiteral("Pesquisa Banco"));
            aoLado(editDe(dados, "CODIGO_BANCO_FORNECEDOR"), {b});
        }
        // A slip page gets a search, a register button and a label beside the bank code, where the
        // previous case adds a search alone.
        if (*p.boleto.pesquisa) {
            auto* b = new SpeedButton(dados, u(p.boleto.pesquisa), QStringLiteral("..."));
            b->setToolTip(QStringLiteral("Pesquisa Banco"));
            auto* cadastro = new SpeedButton(dados, u(p.boleto.cadastro), QStringLiteral("+"));
            cadastro->setToolTip(QStringLiteral("Cadastrar Bancos"));
            auto* rotulo = new Label(dados, u(p.boleto.rotulo));
            rotulo->setMinimumWidth(160);
            aoLado(editDe(dados, "CODIGO_BANCO_FORNECEDOR"), {b, cadastro, rotulo});
        }
        // Not driven by a table name: having a CODIGO_FILIAL edit is what gives a page its branch
        // search. The button takes the edit's own parent, which may be a panel inside the page.
        if (auto* filial = editDe(dados, "CODIGO_FILIAL")) {
            auto* b = new SpeedButton(filial->parentWidget(), QStringLiteral("psqFilialCitiBank"), QStringLiteral("..."));
            b->setToolTip(QStringLiteral("Pesquisa Filial"));
            aoLado(filial, {b, new Label(filial->parentWidget(), QStringLiteral("lblFilialCitiBank"))});
        }
        // Stays null unless the page reads a slip, and then nothing is added under the choice row.
        QWidget* grade = nullptr;
        // A page has one of two groups, and grupoLayout wins if both are named. With it come the
        // code's label and edit; grupoContas alone gives just the choice.
        if (*p.grupoLayout || *p.grupoContas) {
            auto* linha = new QHBoxLayout;
            auto* g = new RadioGroup(pagina, u(*p.grupoLayout ? p.grupoLayout : p.grupoContas), QStringLiteral(" Tipo Lay-Out "));
            g->SetItems({QStringLiteral("Código de Barra"), QStringLiteral("Linha Digitável")});
            // Chosen before OnClick is assigned, so building the page runs no handler.
            g->SetItemIndex(0);
            linha->addWidget(g);
            if (*p.grupoLayout) {
                auto* rotulo = new Label(pagina, u(p.rotuloBarra), QStringLiteral("Código de Barra"));
                auto* edit = new Edit(pagina, u(p.editBarra));
                edit->SetMaxLength(47);
                linha->addWidget(rotulo);
                linha->addWidget(edit, 1);
                // The Bradesco PAGFOR slip page reads its own way.
                if (QLatin1String(p.grupoLayout) != QLatin1String("rg_Linha_Barra"))
                    g->OnClick = [this, g, rotulo](QObject*) { grupoLayoutClick(g, rotulo); };
                else g->OnClick = [this](QObject* s) { rg_Linha_BarraClick(s); };
                grade = montaBoleto(pagina, linha, p);
            } else {
                // Item 1, the typed line, passes "L"; item 0, or no choice at all, passes "B".
                g->OnClick = [this, g](QObject*) {
                    ConfiguraLayoutCtaTriComCodigoBarra(g->ItemIndex() == 1 ? QStringLiteral("L") : QStringLiteral("B"));
                };
                linha->addStretch(1);
            }
            pv->addLayout(linha);
            // The fields read from the code, under it.
            if (grade) pv->addWidget(grade);
        }
        if (*p.grupoContas) montaContas(dados, p);
        pv->addStretch(0);
    }
}

// Lays out controls in two passes: it first groups them by panel, then places the small ones three
// to a line and the wide ones below. With agrupa set it calls itself for each panel; the inner
// call has agrupa false, so panels nest one level deep and add no margins of their own.
void TF_Titulo_Pagar_Detalhe_Modalidade::montaControles(QWidget* pai, Montagem& m, const std::vector<const Controle*>& controles,
                                                        bool agrupa) {
    // Six grid columns in three pairs: even ones hold captions, odd ones hold controls.
    auto* g = new QGridLayout(pai);
    g->setContentsMargins(agrupa ? 4 : 0, agrupa ? 4 : 0, agrupa ? 4 : 0, agrupa ? 4 : 0);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    // The controls of one panel go together, where the first of them stands.
    std::vector<std::pair<QString, std::vector<const Controle*>>> itens;
    for (const Controle* c : controles) {
        const QString painel = agrupa && *c->painel ? NomePainel(m.p, m.pagina, c->painel) : QString();
        // An empty panel name skips the search, so each loose control stays an item by itself
        // instead of being merged with the other loose ones.
        auto it = painel.isEmpty() ? itens.end()
                                   : std::find_if(itens.begin(), itens.end(), [&](const auto& i) { return i.first == painel; });
        // Members need not be adjacent: X1, loose A, X2 become the items X {X1, X2} and A, with X
        // at the place of X1.
        if (it == itens.end()) itens.push_back({painel, {c}});
        else it->second.push_back(c);
    }
    // Three captioned controls a line; small groups take a caption and its control's place, large
    // groups, memos and panels of several controls a line of their own, after the line in progress.
    int linha = 0, coluna = 0;
    // Wide widgets wait here until the small ones are placed, so they do not leave half-empty
    // lines between them.
    std::vector<QWidget*> largos;
    for (const auto& [painel, cs] : itens) {
        QWidget* w = nullptr;
        bool largo = false, grupo = false;
        QString rotulo;
        if (!painel.isEmpty()) {
            auto* pn = new Panel(pai, painel);
            montaControles(pn, m, cs, false);
            w = pn;
            // A panel holding one small control counts as small and shares a line with others; an
            // option group of 4 values is still small, one of 5 is wide.
            largo = cs.size() > 1 || cs.front()->tipo == Tipo::Memo ||
                    (cs.front()->tipo == Tipo::Escolha && int(cs.front()->valores.size()) > kItensNaLinha);
            // A panel gets no caption beside it, because the inner call already captions the
            // controls it holds.
            grupo = true;
        } else {
            const Controle& c = *cs.front();
            w = criaControle(pai, m, c);
            // criaControle gives null for a kind it does not build; skipping here keeps the cell
            // free for the next control.
            if (!w) continue;
            largo = c.tipo == Tipo::Memo || (c.tipo == Tipo::Escolha && int(c.valores.size()) > kItensNaLinha);
            // Option groups and check boxes carry their caption themselves, so they use the
            // caption's cell as well.
            grupo = c.tipo == Tipo::Escolha || c.tipo == Tipo::Marca;
            rotulo = RotuloColuna(u(c.coluna));
        }
        if (largo) {
            largos.push_back(w);
            continue;
        }
        // The "_Rotulo" suffix is a contract: ajustaBanco finds the caption by this name to
        // enable, disable or hide it with its control.
        if (!grupo) g->addWidget(new Label(pai, w->objectName() + QStringLiteral("_Rotulo"), rotulo), linha, coluna * 2);
        // The third control of a line has coluna 2, so its caption goes to grid column 4 and the
        // control to 5, while a group there starts at 4 and spans both.
        g->addWidget(w, linha, coluna * 2 + (grupo ? 0 : 1), 1, grupo ? 2 : 1);
        if (++coluna == 3) {
            coluna = 0;
            ++linha;
        }
    }
    // Closes an unfinished line so that the first wide widget starts below it.
    if (coluna) ++linha;
    for (QWidget* w : largos) {
        // Picks enough columns for at most five rows: 12 items give 16 / 5 = 3 columns, while 5
        // items give 1, which emColunas leaves alone.
        if (auto* r = qobject_cast<RadioGroup*>(w)) emColunas(r, int((r->Items().size() + 4) / 5));
        // Up to the last column, beside what the line's controls took.
        g->addWidget(w, linha++, 0, 1, -1);
    }
    // The odd columns hold the controls, so they take the spare width and the captions stay
    // narrow.
    for (int i = 1; i < 6; i += 2) g->setColumnStretch(i, 1);
}

// Makes the widget for a table entry, bound to its column. The name comes from the entry, else
// from the page's list of names, else from page and column joined; other code finds controls by
// these names. Null means there is nothing to place.
QWidget* TF_Titulo_Pagar_Detalhe_Modalidade::criaControle(QWidget* pai, Montagem& m, const Controle& c) {
    // Most entries bind to the payment line; those marked doTitulo bind to the title it belongs
    // to.
    DataSource* ds = c.doTitulo ? detalhe_->Lista()->DS_TituloPagar : detalhe_->DS_Titulo_Modalidade;
    const QString coluna = u(c.coluna);
    // Without a name, column CODIGO_FILIAL on page TabReal would be called
    // "TabReal_CODIGO_FILIAL".
    QString nome = *c.nome ? u(c.nome) : m.pagina + QLatin1Char('_') + coluna;
    if (!*c.nome && m.p)
        for (size_t i = 0; i < m.p->nomes.size(); ++i)
            if (!m.usados[i] && QLatin1String(m.p->nomes[i].first) == coluna) {
                // Marks the entry as spent, so a second control of the same column on this page
                // takes the next name listed for it and not the same one again.
                m.usados[i] = true;
                nome = u(m.p->nomes[i].second);
                break;
            }
    switch (c.tipo) {
    case Tipo::Texto: return new DBEdit(pai, nome, ds, coluna);
    case Tipo::Valor: return new DBCurrencyEdit(pai, nome, ds, coluna);
    case Tipo::Data: return new DBDateEdit(pai, nome, ds, coluna);
    case Tipo::Hora: return new DBTimeEdit(pai, nome, ds, coluna);
    case Tipo::Memo: {
        auto* memo = new DBMemo(pai, nome, ds, coluna);
        memo->setMaximumHeight(60);
        memo->setPlaceholderText(RotuloColuna(coluna));
        return memo;
    }
    case Tipo::Exibe: {
        // The panel is returned instead of the text, so AjustaLayoutModalidade can hide the two
        // together as pnlObservacao.
        if (c.doTitulo) {
            // The title's observation for the bank, in its own panel.
            auto* painel = new Panel(pai, QStringLiteral("pnlObservacao"));
            auto* h = new QHBoxLayout(painel);
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(new DBText(painel, nome, ds, coluna), 1);
            return painel;
        }
        auto* t = new DBText(pai, nome, ds, coluna);
        t->setMinimumWidth(120);
        // A long bank or payment-code name takes a second line instead of being cut.
        t->setWordWrap(true);
        return t;
    }
    case Tipo::Escolha: {
        auto* r = new DBRadioGroup(pai, nome, RotuloColuna(coluna), ds, coluna);
        QStringList itens, valores;
        // Captions and stored values are filled side by side, because item i on screen stands for
        // value i in the column.
        for (int i = 0; i < int(c.valores.size()); ++i) {
            itens << LegendaOpcao(coluna, c.valores, i);
            valores << u(c.valores[size_t(i)]);
        }
        r->SetItems(itens);
        r->Values = valores;
        // Comes last, when items and values are both there for the column's content to be matched
        // against.
        r->refresh();
        return r;
    }
    case Tipo::Lista: {
        auto* l = new DBLookupComboBox(pai, nome, ds, coluna);
        switch (c.lista) {
        case Lista::Modalidade:
            l->ListSource = DS_ModalidadePagFor;
            l->KeyField = QStringLiteral("MODALIDADE_PAGAMENTO");
            l->ListField = QStringLiteral("DESCRICAO_MODALIDADE");
            break;
        case Lista::FinalidadeDoc:
            l->ListSource = DS_FinalidadeDocPagto;
            l->KeyField = QStringLiteral("FINALIDADE_DOC");
            l->ListField = QStringLiteral("DESCRICAO_FINALIDADE_DOC");
            break;
        case Lista::CompTipoServico:
            l->ListSource = DS_CompTipoServicoPagto;
            l->KeyField = QStringLiteral("COMP_TIPO_SERVICO");
            l->ListField = QStringLiteral("DESCRICAO_COMP_TIPO_SERVICO");
            break;
        case Lista::FinalidadeTed:
            l->ListSource = DS_FinalidadeTedPagto;
            l->KeyField = QStringLiteral("FINALIDADE_TED");
            l->ListField = QStringLiteral("DESCRICAO_FINALIDADE_TED");
            break;
        case Lista::Nenhuma: break;
        }
        // Runs once the source and its two columns are set. Lista::Nenhuma leaves them unset.
        l->LoadList();
        return l;
    }
    case Tipo::Marca: return new DBCheckBox(pai, nome, RotuloColuna(coluna), ds, coluna);
    case Tipo::Formas: {
        // The entry's name tells which bank it belongs to, by matching that bank's seletor. The
        // texts are added in the order of aba.formas, and AplicaFormaLancamentoBB relies on it to
        // turn a position back into a form.
        for (const AbaBanco& aba : Abas())
            if (QLatin1String(aba.seletor) == QLatin1String(c.nome)) {
                auto* cb = new DBComboBox(pai, nome, ds, coluna);
                for (const FormaLancamento& f : aba.formas) cb->addItem(u(f.texto));
                cb->refresh();
                return cb;
            }
        // No bank has a selector of this name, so montaControles skips the entry.
        return nullptr;
    }
    case Tipo::Grade: return nullptr;
    }
    return nullptr;
}

// Gives null while MainTable is unset or closed. Callers that use the result without a test count
// on an open table that has the column.
Field* TF_Titulo_Pagar_Detalhe_Modalidade::campo(const char* nome) const {
    return MainTable && MainTable->Active() ? MainTable->FindField(u(nome)) : nullptr;
}

// Decides by the bank of the line and, where a bank has a tab for each file layout, by
// leiaute_pagfor too. A line with no bank yet matches no tab.
bool TF_Titulo_Pagar_Detalhe_Modalidade::abaMostrada(const AbaBanco& aba) const {
    if (!MainTable || !MainTable->Active()) return false;
    Field* banco = campo("CODIGO_BANCO_MODALIDADE");
    if (!banco || banco->IsNull() || banco->AsInteger() != aba.banco) return false;
    switch (aba.leiaute) {
    case Leiaute::Qualquer: return true;
    // The text has to match exactly; an empty or differently written layout falls to the tab for
    // the others.
    case Leiaute::Cnab240: return leiaute_pagfor == QLatin1String("CNAB 240");
    case Leiaute::OutroQueCnab240: return leiaute_pagfor != QLatin1String("CNAB 240");
    }
    return false;
}

// Brings the tabs in line with the bank of the current line. The order counts: tab, then lists,
// then the form's text, then the layout, which may show that text in a caption.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco() {
    const auto& abas = Abas();
    TabSheet* mostrada = nullptr;
    const AbaBanco* aba = nullptr;
    for (size_t i = 0; i < abas.size(); ++i) {
        const bool mostra = abaMostrada(abas[i]);
        abasBanco_[i]->SetTabVisible(mostra);
        // Should several tabs match, they all show and the last becomes the active one.
        if (mostra) mostrada = abasBanco_[i], aba = &abas[i];
    }
    if (mostrada) PageControl1->SetActivePage(mostrada);
    V_ModalidadePagamento.clear();
    if (Field* banco = campo("CODIGO_BANCO_MODALIDADE"); banco && !banco->IsNull()) {
        const long long b = banco->AsInteger();
        // Just these banks use the four lookup lists. They are the same ones
        // AjustaLayoutModalidade sends to methods of their own, so a new bank of this kind needs
        // both places changed.
        if (b == 41 || b == 422 || b == 637 || b == 756) AbreListasBanco();
    }
    if (aba) descreveFormaNova(*aba);
    AjustaLayoutModalidade();
}

// A new line starts as "01" under the detail's own text, which most banks word otherwise: the
// line takes the text of its form in the shown bank's list, so the list shows the form it pays by.
void TF_Titulo_Pagar_Detalhe_Modalidade::descreveFormaNova(const AbaBanco& aba) {
    // An existing line keeps the text it was saved with, and a tab without a selector has no list
    // to agree with.
    if (!inserindo() || !*aba.seletor) return;
    auto* lista = Componente<platform::ui::DBComboBox>(u(aba.seletor));
    Field* descricao = campo("DESCRICAO_MODALIDADE");
    // A text the list already knows is left alone, so a form the user picked is not replaced by
    // the first one with the same code.
    if (!lista || !descricao || lista->findText(descricao->AsString()) >= 0) return;
    const QString codigo = campo("MODALIDADE_PAGAMENTO")->AsString();
    // The first form with the line's code gives the text. The code is not touched, and when no
    // form has it the old text stays.
    for (const FormaLancamento& f : aba.formas)
        if (codigo == QLatin1String(f.codigo)) {
            escreve("DESCRICAO_MODALIDADE", u(f.texto));
            return;
        }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreListasBanco() {
    Field* banco = campo("CODIGO_BANCO_MODALIDADE");
    const QVariant codigo = banco ? banco->Value() : QVariant();
    // A list already open on the bank stays: a layout of another code of the same bank reads
    // nothing again (each showing of the screen reads them afresh).
    for (platform::db::Query* q : {Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto, Q_FinalidadeTedPagto}) {
        platform::db::Param& p = q->ParamByName(QStringLiteral("codigo_banco"));
        // Both tests are needed: the parameter may already hold the bank while the query is
        // closed, as it is after FormShow.
        if (q->Active() && p.value() == codigo) continue;
        // Closed before the parameter changes, so no rows of the former bank remain under the new
        // code.
        q->Close();
        p.setValue(codigo);
        q->Open();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PageControl1Change(QObject*) { AjustaLayoutModalidade(); }

// The label in front of the edit repeats the chosen option, so it says what to type. With no
// option chosen it keeps its text, but the slip fields are still reloaded.
void TF_Titulo_Pagar_Detalhe_Modalidade::grupoLayoutClick(RadioGroup* grupo, Label* rotulo) {
    if (grupo->ItemIndex() >= 0) rotulo->SetCaption(grupo->Items().value(grupo->ItemIndex()));
    CarregaCamposBoleto();
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Show) {
        const QString n = o->objectName();
        if (n == QLatin1String("TabBrasil")) regular(Componente<QWidget>(QStringLiteral("rgTipoPessoaBB")));
        else if (n == QLatin1String("TabReal")) regular(Componente<QWidget>(QStringLiteral("rgTipoPessoaReal")));
        else {
            // Whatever is neither of the two bank tabs is taken for a current-account page.
            // Installing this filter on another object would bring it here as well.
            regular(Componente<QWidget>(QStringLiteral("rgCamaraCompensacaoReal")));
            regular(Componente<QWidget>(QStringLiteral("rgTipoServicoReal")));
        }
    }
    // The event is passed on to the base class, so changing the fonts does not swallow the
    // showing.
    return TF_DetailGrid2::eventFilter(o, e);
}

// Prepares the screen each time it opens, in numbered steps that lean on one another: MainTable
// and the file layout come first, the tab and page layout follow, then the supplier's data fill
// what is still empty, and the locks come at the end so that nothing before them can undo them.
void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(QObject* sender) {
    TF_Titulo_Pagar* lista = detalhe_->Lista();
    platform::db::Query& titulo = *lista->Q_TituloPagar;
    // 1.
    FirstTabField = DBEdit2;
    // campo, escreve and the state tests all work through this pointer, so it has to be set before
    // any of them is called.
    MainTable = detalhe_->Q_Titulo_Modalidade;
    // 2.
    B_Novo->setEnabled(lista->utiliza_devolucao == 0);
    // Read once and kept for the whole opening; inside this method the name hides the member
    // function. For a new line the next step is skipped, so leiaute_pagfor keeps the value it
    // already had.
    const bool inserindo = MainTable->State() == DataSetState::Insert;
    // 3.
    if (!inserindo) leiaute_pagfor = campo("LEIAUTE_PAGFOR")->AsString();
    // 4.
    if (auto* p = Componente<QWidget>(QStringLiteral("pnlPagadorItau"))) p->setVisible(false);
    // 5. and 6.
    for (platform::db::Query* q : {Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto, Q_FinalidadeTedPagto}) q->Close();
    // Needs MainTable and leiaute_pagfor from the steps above, since the tab is chosen from both.
    MostraTabBanco();
    TF_DetailGrid2::FormShow(sender);
    // 7.
    Q_Grid->Close();
    // 8.
    const QString codigo = campo("MODALIDADE_PAGAMENTO")->AsString();
    // The exit handler is called by hand, as no focus leaves the field while the screen opens.
    if (codigo != QLatin1String("45") && codigo != QLatin1String("47")) {
        auto* e = Componente<DBEdit>(QStringLiteral("DBEdit19"));
        if (e && !e->text().isEmpty()) DBEdit19Exit(e);
    }
    // 9.
    for (CustomEdit* e : editsBarra_) e->setText(QString());
    for (RadioGroup* g : gruposLayout_) g->SetItemIndex(0);
    // 10.
    if (AbaDoBanco(QStringLiteral("TabBradesco"))->TabVisible()) AplicaAberturaBradescoPagfor();
    else if (AbaDoBanco(QStringLiteral("TabHSBC"))->TabVisible()) AplicaAberturaHSBC();
    // 11.
    Componente<TabSheet>(QStringLiteral("TabPix"))->SetTabVisible(false);
    AplicaFormaLancamentoBB();
    // Run again because the call above can change MODALIDADE_PAGAMENTO, and the pages shown depend
    // on that code.
    AjustaLayoutModalidade();
    // 12. Each column on its own: one lookup failing leaves the others to fill.
    if (inserindo) {
        const QVariant fornecedor = titulo.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
        for (const ContaFornecedor& c : kContaFornecedor) {
            Field* f = campo(c.modalidade);
            // A filled column is kept. The layout steps have already written the account of the
            // title's favoured party where there is one, and the supplier's must not replace it.
            if (!f || !f->AsString().isEmpty()) continue;
            try {
                const QVariant valor = velmo::RetornaValorCampo(QStringLiteral("VELMO_MAT.Fornecedor"), u(c.fornecedor),
                                                                QStringLiteral("Codigo_Fornecedor"), QString(), fornecedor);
                // A supplier without this value leaves the column as it is instead of writing null
                // to it.
                if (!valor.isNull()) f->SetValue(valor);
            } catch (const std::exception&) {
            }
        }
    }
    // 13. A PIX transfer line ("45") is shown as it was stored: choosing that form cleared what
    // it does not use, and merely opening the line must not change it.
    if (codigo == QLatin1String("47") && !inserindo) {
        for (const char* n : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                              "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "TIPO_CHAVE", "CHAVE_PIX"})
            campo(n)->Clear();
    }
    // 14. The supplier's registry also takes the right to change it.
    const Field& favorecido = titulo.FieldByName(QStringLiteral("CODIGO_FAVORECIDO"));
    // Null and 0 both mean the title has no favoured party. With one, the account on screen is not
    // the supplier's and must not be copied to the supplier's registry.
    B_AtualizaCadForn->setEnabled((favorecido.IsNull() || favorecido.AsInteger() == 0) && PermiteAlterarFornecedor());
    // 15.
    ConfiguraLeitor();
    // 16.
    if (detalhe_->v_nota_entrada_fechado) {
        // Placed after the step that may enable B_AtualizaCadForn, so a closed entry note has the
        // last word.
        velmo::HabilitaControles(PageControl1, false);
        // These stand outside PageControl1, on the bank panel and the tool bar, so the call above
        // does not reach them.
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit2, SpeedButton6, SpeedButton7, B_Novo, B_Grava, B_AtualizaCadForn, B_Leitor})
            w->setEnabled(false);
    }
    // 17.
    if (!favorecido.IsNull() && favorecido.AsInteger() > 0) aplicaFavorecido();
    // 18.
    NovoCodBanco = campo("CODIGO_BANCO_FORNECEDOR")->AsInteger();
}

// Locks the account and identity taken from the title's favoured party. It goes through the edits
// of all the bank pages, not just the visible one, so changing the bank later does not bring up an
// open field.
void TF_Titulo_Pagar_Detalhe_Modalidade::aplicaFavorecido() {
    for (SpeedButton* b : pesquisasBanco_) b->setEnabled(false);
    for (DBEdit* e : findChildren<DBEdit*>()) {
        // Case is ignored because column names are written both in capitals and in small letters.
        for (const char* c : kColunasFavorecido)
            if (e->DataField.compare(u(c), Qt::CaseInsensitive) == 0) e->SetReadOnly(true);
        // Greys any edit that is read-only, including those that were so before this method ran.
        if (e->ReadOnly()) SetColor(e, clBtnFace());
    }
    for (DBRadioGroup* r : findChildren<DBRadioGroup*>())
        if (r->DataField.compare(QLatin1String("TIPO_PESSOA_FAVORECIDO"), Qt::CaseInsensitive) == 0) r->ReadOnly = true;
}

QWidget* TF_Titulo_Pagar_Detalhe_Modalidade::controle(const QString& nome) const { return Componente<QWidget>(nome); }

// Gates the defaults meant for a new line, so that changing a stored one does not overwrite what
// it holds.
bool TF_Titulo_Pagar_Detalhe_Modalidade::inserindo() const { return MainTable && MainTable->State() == DataSetState::Insert; }
bool TF_Titulo_Pagar_Detalhe_Modalidade::editando() const { return MainTable && MainTable->State() == DataSetState::Edit; }

// The layout writes only a line being entered.
void TF_Titulo_Pagar_Detalhe_Modalidade::escreve(const char* coluna, const QVariant& valor) {
    // An unknown column, a closed table or a line merely being viewed makes this a silent no-op,
    // which is why layout code can call it without asking first.
    Field* f = campo(coluna);
    if (!f || !MainTable->Editing()) return;
    // A column that already holds the value is left as it is: the rules of a change clear and
    // set many columns that are so already, and each write refreshes the controls of the column.
    if (!f->ReadOnly) {
        // The new value is converted to the column's type before comparing; otherwise a number
        // written to a text column would look like a change each time.
        const QVariant novo = f->coerce(valor), atual = f->Raw();
        // Null over null changes nothing. Null over a value passes both tests and is written.
        if (novo.isNull() && atual.isNull()) return;
        // The types are compared as well, because QVariant can call values of different types
        // equal after converting them.
        if (!novo.isNull() && !atual.isNull() && novo.typeId() == atual.typeId() && novo == atual) return;
    }
    f->SetValue(valor);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate(QObject* sender) {
    TF_DetailGrid2::FormCreate(sender);
    SQL_TipoDocUnb = u(Q_TipoDocUnb_SQL);
    SQL_FilialCitiBank = u(Q_FilialCitiBank_SQL);
    SQL_Boleto = u(Q_Boleto_SQL);
    // Raised last, so it holds only once the base class and the SQL texts are ready.
    montada_ = true;
}

// With utiliza_devolucao at 1 the line is posted, written to the database and the screen closed
// right here, without the base handler. In the other cases the base class does the saving.
void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(QObject* sender) {
    const bool pix = campo("MODALIDADE_PAGAMENTO") && campo("MODALIDADE_PAGAMENTO")->AsString() == QLatin1String("45");
    // 1.
    if (pix) DBM_chave_pixExit(Componente<QObject>(QStringLiteral("DBM_chave_pix")));
    // 2.
    if (detalhe_->Lista()->utiliza_devolucao == 1) {
        // In this branch the key's exit handler runs whatever the form's code, before the line is
        // posted.
        DBM_chave_pixExit(Componente<QObject>(QStringLiteral("DBM_chave_pix")));
        platform::db::Query& linhas = *detalhe_->Q_Titulo_Modalidade;
        try {
            MainTable->Post();
            platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")), [&linhas] { linhas.ApplyUpdates(); });
            // Reached only if the transaction ended without an exception. It drops the pending
            // changes, so calling it earlier would lose them on a failed write.
            linhas.CommitUpdates();
        } catch (...) {
            // Post has taken the line out of editing; reopening it lets the user correct and save
            // again. The exception still goes on to the caller.
            MainTable->Edit();
            throw;
        }
        Close();
        return;
    }
    // 3.
    TF_DetailGrid2::B_GravaClick(sender);
}

// Adds the PIX rules of bank 41 before the base class saves; lines of other banks go straight
// through.
void TF_Titulo_Pagar_Detalhe_Modalidade::Grava() {
    Field* banco = campo("CODIGO_BANCO_MODALIDADE");
    if (banco && !banco->IsNull() && banco->AsInteger() == 41) {
        const QString titulo = QStringLiteral(".:: Opção Não Disponível ::.");
        const bool pix = campo("MODALIDADE_PAGAMENTO")->AsString() == QLatin1String("45");
        // Abort raises an exception, so a refusal ends Grava on the spot: no later rule is tested
        // and the base Grava is not reached.
        const auto recusa = [&titulo](const QString& texto) {
            MessageBox(texto, titulo, MB_OK | MB_ICONINFORMATION);
            rtl::Abort();
        };
        // 1.
        if (Componente<RadioGroup>(QStringLiteral("rgpBanrisulCamaraCompensacao"))->ItemIndex() == 2 && !pix)
            recusa(QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""));
        // 2.
        if (pix) {
            // -1 means no option is chosen, which the next test refuses.
            const int tipo = Componente<RadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix"))->ItemIndex();
            if (tipo < 0)
                recusa(QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo PIX\" "
                                      "prenchido! Por favor verifique"));
            // Options 0 to 3 need a key and one made of blanks counts as missing; from option 4 on
            // the key may stay empty.
            if (tipo < 4 && Componente<DBMemo>(QStringLiteral("edt_Banrisul_chave_pix"))->toPlainText().trimmed().isEmpty())
                recusa(QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE PIX\" "
                                      "prenchido! Por favor verifique"));
        }
    }
    TF_DetailGrid2::Grava();
}

// Sets the pages and entries for the bank, file layout and form of the current line. It is run on
// opening and on each change of tab, and the defaults go last because they look at which panels
// are visible by then.
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaLayoutModalidade() {
    if (!MainTable || !MainTable->Active()) return;
    // 1.
    Componente<TabSheet>(QStringLiteral("TabPix"))->SetTabVisible(false);
    // Hidden at the start of each run; the rules below show it again where the form wants it, so
    // it does not linger from the form before.
    controle(QStringLiteral("pnlObservacao"))->setVisible(false);
    // 2.
    Field* bancoCampo = campo("CODIGO_BANCO_MODALIDADE");
    // A line with no bank becomes 0, which none of the cases below handles.
    const long long banco = bancoCampo && !bancoCampo->IsNull() ? bancoCampo->AsInteger() : 0;
    const QString codigo = campo("MODALIDADE_PAGAMENTO")->AsString();
    const bool cnab240 = leiaute_pagfor == QLatin1String("CNAB 240");
    for (const LeiauteBanco& b : LeiautesBanco()) {
        // Skips entries of another bank and those meant for the other file layout. The first that
        // fits is applied and ends the search, so the order of the table matters when two would
        // fit.
        if (b.banco != banco || (b.leiaute == Leiaute::Cnab240 && !cnab240) || (b.leiaute == Leiaute::OutroQueCnab240 && cnab240)) continue;
        ajustaBanco(b, codigo);
        break;
    }
    // These four banks have rules in code besides the table; their pages are set before the fields
    // on them.
    switch (banco) {
    case 41: ConfiguraAbasBanrisul(); AjustaCamposBanrisul(); break;
    case 422: ConfiguraAbasSafra(); AjustaCamposSafra(); break;
    case 637: ConfiguraAbasSofisa(); AjustaCamposSofisa(); break;
    case 756: ConfiguraAbasSicoob(); AjustaCamposSicoob(); break;
    default: break;
    }
    // 3.
    defaultsNovoRegistro();
}

// Applies a bank's table in two parts: the row of the form's code sets pages, panels, captions and
// a few columns, then the habilitacoes switch single controls and so override the row. A code
// without a row leaves the pages as they were and still gets the second part.
void TF_Titulo_Pagar_Detalhe_Modalidade::ajustaBanco(const LeiauteBanco& b, const QString& codigo) {
    auto* paginas = Exigido<PageControl>(u(b.paginas));
    const bool santander = b.banco == 33;
    if (santander) PageControl1->SetActivePage(AbaDoBanco(u(b.aba)));
    bool observacao = false;
    // The text of the chosen form, for the captions that show it.
    auto* seletor = santander ? Componente<QComboBox>(QStringLiteral("dbFormaLancamentoSantander")) : nullptr;
    // For Santander the list's current text comes first; the stored text serves when the list
    // shows nothing, and for the other banks.
    const QString texto = seletor && !seletor->currentText().isEmpty() ? seletor->currentText() : campo("DESCRICAO_MODALIDADE")->AsString();
    // A tab is hidden through its page control and any other control directly, so the tables can
    // name either kind.
    const auto mostra = [this](const QString& nome, bool on) {
        if (auto* t = Componente<TabSheet>(nome)) return t->SetTabVisible(on);
        Exigido<QWidget>(nome)->setVisible(on);
    };
    if (const LinhaLeiaute* l = LinhaDe(b, codigo)) {
        auto* alvo = Exigido<TabSheet>(u(l->aba));
        for (const char* aba : b.abas) {
            if (QLatin1String(aba) == QLatin1String(l->aba)) continue;
            // An empty list hides every other page; a filled one hides just those it names. With
            // pages A, B, C and target A, an empty list hides B and C, while {B} leaves C as it
            // was.
            const bool oculta = l->abasOcultas.empty() || std::any_of(l->abasOcultas.begin(), l->abasOcultas.end(), [aba](const char* o) {
                                    return QLatin1String(o) == QLatin1String(aba);
                                });
            if (oculta) Exigido<TabSheet>(u(aba))->SetTabVisible(false);
        }
        // Shown before it is made active, and after the others have been hidden.
        alvo->SetTabVisible(true);
        if (l->ativa) paginas->SetActivePage(alvo);
        if (l->efeitos & PaginaVisivel) paginas->setVisible(true);
        // Needs both the row's flag and the column at 1; the tax page and its FGTS panel follow
        // this value below.
        const bool fgts = (l->efeitos & Fgts) && campo("PAGAMENTO_FGTS")->AsInteger() == 1;
        if (l->efeitos & Fgts) {
            Exigido<TabSheet>(u(b.tributo))->SetTabVisible(fgts);
            if (!fgts) escreve("FINALIDADE_DOC", QStringLiteral("98"));
        }
        // Three states, here and for dados: 1 shows, 0 hides, and a negative value leaves the
        // control as it is.
        if (l->favorecido >= 0) Exigido<QWidget>(u(b.favorecido))->setVisible(l->favorecido == 1);
        if (l->dados >= 0) Exigido<QWidget>(u(b.dados))->setVisible(l->dados == 1);
        if (*b.tributo) {
            const Pagina* pt = PaginaDe(u(b.tributo));
            for (Painel p : b.paineis) {
                // Each of the bank's panels is set on or off, so none stays from the previous
                // form. The FGTS one also shows when the line is an FGTS payment, even if the row
                // does not list it.
                const bool on = std::find(l->paineis.begin(), l->paineis.end(), p) != l->paineis.end() || (p == Painel::FGTS && fgts);
                Exigido<QWidget>(NomePainel(pt, u(b.tributo), TipoPainel(p)))->setVisible(on);
            }
            if (l->periodo)
                if (auto* r = Componente<Label>(u(b.tributo) + QStringLiteral("_EXERCICIO_Rotulo"))) r->SetCaption(u(l->periodo));
            // With neither flag the reference keeps its state; with either, edit and caption
            // change together.
            if (l->efeitos & (ReferenciaLiga | ReferenciaDesliga))
                if (DBEdit* ref = editDe(Componente<QWidget>(u(b.tributo)), "NUMERO_REFERENCIA_TRIBUTO")) {
                    ref->setEnabled(l->efeitos & ReferenciaLiga);
                    if (QWidget* r = controle(ref->objectName() + QStringLiteral("_Rotulo"))) r->setEnabled(l->efeitos & ReferenciaLiga);
                }
        }
        // Shown first and hidden after, so a name in both lists ends up hidden.
        for (const char* n : l->mostra) mostra(u(n), true);
        for (const char* n : l->oculta) mostra(u(n), false);
        if (l->legenda) alvo->SetCaption(u(l->legenda));
        // Captions are set in rising order of weight: the form's text replaces the fixed one, and
        // the tax caption below replaces both.
        if (l->efeitos & LegendaForma) alvo->SetCaption(texto);
        if (l->efeitos & LegendaTributo) alvo->SetCaption(QStringLiteral("Tributos e Impostos SEM código de barras - ") + texto);
        if (l->efeitos & Finalidade98) escreve("FINALIDADE_DOC", QStringLiteral("98"));
        if (l->efeitos & CodigoBarraB) ConfiguraLayoutCtaTriComCodigoBarra(QStringLiteral("B"));
        if (l->efeitos & (PixChave | PixQr)) {
            // The key and the QR code exclude each other: type and key are open for one, the QR
            // field for the other.
            const bool chave = l->efeitos & PixChave;
            Exigido<QWidget>(u(b.pixTipo))->setEnabled(chave);
            Exigido<QWidget>(u(b.pixChave))->setEnabled(chave);
            Exigido<QWidget>(u(b.pixQr))->setEnabled(!chave);
            // Choosing an item can change the line, so it is done just while the line is being
            // edited.
            if (MainTable->Editing()) Exigido<RadioGroup>(u(b.pixServico))->SetItemIndex(b.pixItem);
        }
        if (inserindo() && (l->efeitos & Documento05)) escreve("TIPO_DOCUMENTO", QStringLiteral("05"));
        if (inserindo() && (l->efeitos & CampoLivreC)) escreve("CAMPO_LIVRE", QStringLiteral("C"));
        if (l->efeitos & ContaDDA) {
            Field* f = campo("CODIGO_BANCO_FORNECEDOR");
            // The panel is for a bank that is filled in and is not 237; an empty code hides it.
            controle(QStringLiteral("Panel14"))->setVisible(!f->AsString().isEmpty() && f->AsInteger() != 237);
        }
        if (l->efeitos & GradeBoleto) CarregaCamposBoleto();
        observacao = l->observacao == 1;
    }
    // The entries the form allows, whatever the code.
    for (const Habilitacao& h : b.habilitacoes) {
        QWidget* w = Exigido<QWidget>(u(h.controle));
        const bool dentro = TemCodigo(h.codigos, codigo);
        // One list of codes serves both senses. With codes {01} and the line at 01, HabilitaSe
        // turns the control on and HabilitaSeNao turns it off; at any other code it is the
        // reverse.
        const bool on = h.regra == Regra::HabilitaSe || h.regra == Regra::MostraSe ? dentro : !dentro;
        QWidget* rotulo = controle(w->objectName() + QStringLiteral("_Rotulo"));
        // The rule is about a single option of a group, so the group itself and its caption are
        // left alone.
        if (h.item >= 0) {
            if (auto* r = qobject_cast<RadioGroup*>(w)) r->SetItemEnabled(h.item, on);
        } else if (h.regra == Regra::HabilitaSe || h.regra == Regra::HabilitaSeNao) {
            w->setEnabled(on);
            if (rotulo) rotulo->setEnabled(on);
        } else {
            w->setVisible(on);
            if (rotulo) rotulo->setVisible(on);
        }
    }
    if (santander) {
        const Field& favorecido = detalhe_->Lista()->Q_TituloPagar->FieldByName(QStringLiteral("CODIGO_FAVORECIDO"));
        // The supplier's bank can be typed or searched only when the form is not 01 and the title
        // names no favoured party.
        const bool livre = codigo != QLatin1String("01") && (favorecido.IsNull() || favorecido.AsInteger() == 0);
        for (const char* n : {"dbeCodBancoFornSantander", "psqBancoSantander1"}) controle(u(n))->setEnabled(livre);
        controle(QStringLiteral("pnlObservacao"))->setVisible(observacao);
    }
    if (b.banco == 745 && Componente<TabSheet>(QStringLiteral("TabCreditoCCCtb"))->TabVisible()) dbeFilialCitiBankExit(nullptr);
}

// Fills what the visible panels ask for and clears what they hide. The order matters: the
// supplier's data come first, the copies for Itaú next, then the title's favoured party over them,
// and the clearing at the end.
void TF_Titulo_Pagar_Detalhe_Modalidade::defaultsNovoRegistro() {
    // Asks whether the control itself is hidden. isVisible would also be false for a panel whose
    // page or form is not on screen at the moment, and its defaults would be missed.
    const auto visivel = [this](const char* nome) {
        if (auto* t = Componente<TabSheet>(u(nome))) return t->TabVisible();
        QWidget* w = controle(u(nome));
        return w && !w->isHidden();
    };
    const auto algum = [&visivel](const std::vector<const char*>& nomes) { return std::any_of(nomes.begin(), nomes.end(), visivel); };
    const auto vazio = [this](const char* c) { return campo(c)->AsString().isEmpty(); };
    platform::db::Query& titulo = *detalhe_->Lista()->Q_TituloPagar;
    const auto doTitulo = [&titulo](const char* c) { return titulo.FieldByName(u(c)).Value(); };
    const bool novo = inserindo();
    // 1.
    if (novo && vazio("RAZAO_SOCIAL_FAVORECIDO") && algum(PaineisNomeFornecedor()))
        escreve("RAZAO_SOCIAL_FAVORECIDO", doTitulo("RAZAO_SOCIAL_FORNECEDOR"));
    // 2.
    const bool itau = visivel("pnlFavorecidoItau");
    // Holds for a stored line being changed as well as a new one. It follows the step above, so a
    // new line copies a name that already has its default.
    if (itau && MainTable->Editing()) {
        if (vazio("RAZAO_SOCIAL_SACADOR")) escreve("RAZAO_SOCIAL_SACADOR", campo("RAZAO_SOCIAL_FAVORECIDO")->Value());
    }
    // The local company is read only for a payer still to be filled.
    if (itau && MainTable->Editing() && vazio("RAZAO_SOCIAL_PAGADOR")) {
        platform::db::Sql empresa(u(Q_EmpresaLocal_SQL));
        platform::db::Query& e = empresa.Bind("codigo_empresa", doTitulo("CODIGO_EMPRESA_LOCAL")).Open();
        // With no company found the payer stays empty, and the next layout run looks it up again.
        if (!e.IsEmpty()) {
            escreve("RAZAO_SOCIAL_PAGADOR", e.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
            escreve("TIPO_PESSOA_PAGADOR", e.FieldByName(QStringLiteral("TIPO_PESSOA")).Value());
            escreve("CNPJ_CPF_PAGADOR", e.FieldByName(QStringLiteral("CGC")).Value());
        }
    }
    // 3.
    if (novo && vazio("CNPJ_CPF_FAVORECIDO") && algum(PaineisDocumentoFornecedor())) {
        escreve("TIPO_PESSOA_FAVORECIDO", doTitulo("TIPO_PESSOA_FORNECEDOR"));
        escreve("CNPJ_CPF_FAVORECIDO", doTitulo("CGC_FORNECEDOR"));
    }
    // 4.
    if (itau && vazio("CNPJ_CPF_SACADOR")) {
        // There is no editing test here because escreve makes it; type and document are copied as
        // a pair.
        escreve("TIPO_PESSOA_SACADOR", campo("TIPO_PESSOA_FAVORECIDO")->Value());
        escreve("CNPJ_CPF_SACADOR", campo("CNPJ_CPF_FAVORECIDO")->Value());
    }
    // The steps below overwrite and clear columns, which must not happen to a stored line.
    if (!novo) return;
    // 5. The title's own favoured party takes the place of the supplier's defaults.
    const QVariant favorecido = doTitulo("CODIGO_FAVORECIDO");
    // Null and 0 both mean that the title names no favoured party.
    if (!favorecido.isNull() && favorecido.toLongLong() != 0) {
        // Written without asking whether the columns are empty, since these values must replace
        // the supplier's set earlier in the same run.
        escreve("TIPO_PESSOA_FAVORECIDO", doTitulo("TIPO_PESSOA_FAVORECIDO_CCE"));
        escreve("CNPJ_CPF_FAVORECIDO", doTitulo("CGC_FAVORECIDO").toString());
        escreve("CODIGO_BANCO_FORNECEDOR", doTitulo("CODIGO_BANCO_FAVORECIDO_CCE"));
        escreve("CODIGO_AGENCIA_FORNECEDOR", doTitulo("AGENCIA_FAVORECIDO_CCE"));
        escreve("CONTA_CORRENTE_FORNECEDOR", doTitulo("CONTA_FAVORECIDO_CCE"));
        escreve("DIGITO_AGENCIA_FORNECEDOR", doTitulo("DIGITO_AGENCIA_CCE"));
        escreve("DIGITO_CONTA_FORNECEDOR", doTitulo("DIGITO_CONTA_FAVORECIDO_CCE"));
        escreve("RAZAO_SOCIAL_FAVORECIDO", doTitulo("RAZAO_FAVORECIDO"));
    }
    // 6. and 7. What the paying bank's layout hides, the line does not carry.
    Field* banco = campo("CODIGO_BANCO_MODALIDADE");
    const long long b = banco->IsNull() ? 0 : banco->AsInteger();
    const bool cnab240 = leiaute_pagfor == QLatin1String("CNAB 240");
    for (const PaineisFavorecido& p : FavorecidoPorBanco()) {
        // The first entry for the bank and file layout decides, and the loop stops there.
        if (p.banco != b || (p.leiaute == Leiaute::Cnab240 && !cnab240) || (p.leiaute == Leiaute::OutroQueCnab240 && cnab240)) continue;
        // This relies on the panels having been set already. Name and document are judged apart,
        // as each has its own panel, while person type goes with the document.
        if (!vazio("RAZAO_SOCIAL_FAVORECIDO") && !visivel(p.nome)) escreve("RAZAO_SOCIAL_FAVORECIDO", QVariant());
        if (!vazio("CNPJ_CPF_FAVORECIDO") && !visivel(p.documento)) {
            escreve("TIPO_PESSOA_FAVORECIDO", QVariant());
            escreve("CNPJ_CPF_FAVORECIDO", QVariant());
        }
        break;
    }
}

// Sets the code and dependent columns from the form chosen in the list of bank 1; for another
// bank, or a line not being edited, it does nothing.
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaFormaLancamentoBB() {
    Field* banco = campo("CODIGO_BANCO_MODALIDADE");
    if (!banco || banco->IsNull() || banco->AsInteger() != 1 || !MainTable->Editing()) return;
    // 1.
    escreve("CODIGO_PARAMETRO_PAG_INSS", QVariant());
    escreve("ID_PARAMETRO_PAGAMENTO_INSS", QVariant());
    const bool novo = inserindo();
    // 2.
    if (novo) {
        // Starting values for a new line, which the cases below may replace: position 3 puts 30 as
        // the purpose, and positions from 6 on put 98.
        escreve("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        escreve("FINALIDADE_DOC", QStringLiteral("20"));
    }
    // 3. By the position of the form chosen in the list.
    const int i = Componente<QComboBox>(QStringLiteral("dbFormaLancamento"))->currentIndex();
    // criaControle filled the list from this same vector, so the position in the list is the index
    // here. The found entry is used without a test, so the table must keep a tab named TabBrasil.
    const std::vector<FormaLancamento>& formas = std::find_if(Abas().begin(), Abas().end(), [](const AbaBanco& a) {
                                                     return QLatin1String(a.nome) == QLatin1String("TabBrasil");
                                                 })->formas;
    // With no form chosen the code stays as it is, though the two steps above have already been
    // applied.
    if (i < 0 || i >= int(formas.size())) return;
    escreve("MODALIDADE_PAGAMENTO", u(formas[size_t(i)].codigo));
    const auto semContribuinte = [this] {
        escreve("TIPO_CONTRIBUINTE", QVariant());
        escreve("ID_CONTRIBUINTE", QVariant());
    };
    // The cases are tied to the order of formas: inserting or moving a form in that table shifts
    // their meaning. Positions 4 and later leave the contributor columns alone.
    switch (i) {
    case 0:
        // The favoured bank becomes 1, the same as the paying bank this method requires.
        escreve("CODIGO_BANCO_FORNECEDOR", 1);
        semContribuinte();
        break;
    case 1:
        escreve("CONTA_CORRENTE_FORNECEDOR", QVariant());
        escreve("DIGITO_CONTA_FORNECEDOR", QVariant());
        semContribuinte();
        break;
    case 2: semContribuinte(); break;
    case 3:
        escreve("FINALIDADE_DOC", QStringLiteral("30"));
        semContribuinte();
        break;
    case 4:
        if (novo) escreve("FINALIDADE_DOC", QStringLiteral("20"));
        break;
    case 5:
        // This form keeps no favoured account, so bank, branch, account and both digits are
        // emptied together.
        for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                              "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
            escreve(c, QVariant());
        break;
    default:
        // Positions from 6 on change a new line only; a stored one keeps its purpose and revenue
        // data, and just its code is written.
        if (!novo) break;
        escreve("FINALIDADE_DOC", QStringLiteral("98"));
        // DARF Simples: its revenue code, no gross revenue yet.
        if (i == 11) {
            escreve("CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
            escreve("VALOR_RECEITA_BRUTA_ACUMULADA", 0);
        }
        break;
    }
}

}  // namespace payables

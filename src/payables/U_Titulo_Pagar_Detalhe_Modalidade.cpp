#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_SQL.h"

namespace payables {

using namespace platform::ui;
using namespace payables::modalidade;
using platform::db::DataSetState;
using platform::db::Field;

platform::ui::GlobalForm<TF_Titulo_Pagar_Detalhe_Modalidade> F_Titulo_Pagar_Detalhe_Modalidade;

namespace {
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
    const char* modalidade;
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
    const auto botoes = g->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    auto* caixa = qobject_cast<QBoxLayout*>(g->layout());
    if (colunas <= 1 || botoes.isEmpty() || !caixa) return;
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(12);
    grade->setVerticalSpacing(2);
    const int linhas = int((botoes.size() + colunas - 1) / colunas);
    for (int i = 0; i < int(botoes.size()); ++i) {
        caixa->removeWidget(botoes[i]);
        grade->addWidget(botoes[i], i % linhas, i / linhas);
    }
    caixa->addLayout(grade);
}

// Groups of more items than this take a line of their own.
constexpr int kItensNaLinha = 4;

void regular(QWidget* w) {
    if (!w) return;
    QFont f = w->font();
    f.setBold(false);
    w->setFont(f);
}
}  // namespace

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
    for (const AbaBanco& aba : Abas()) montaAba(aba);
    PageControl1->OnChange = [this](QObject* s) { PageControl1Change(s); };
    for (const char* n : kEditsBarra)
        if (auto* e = Componente<CustomEdit>(u(n))) editsBarra_.push_back(e);
    for (const char* n : kGruposLayout)
        if (auto* g = Componente<RadioGroup>(u(n))) gruposLayout_.push_back(g);
    for (const char* n : {"SpeedButton29", "SpeedButton2", "SpeedButton8", "psqBancoBB1", "psqBancoReal1", "psqBancoUnb1",
                          "psqBancoCtb1", "psqBancoItau1", "psqBancoSantander1", "psqBancoBradesco"})
        if (auto* b = Componente<SpeedButton>(u(n))) pesquisasBanco_.push_back(b);
    for (const char* n : {"TabBrasil", "TabReal"}) Componente<QWidget>(u(n))->installEventFilter(this);
    for (const char* n : kPaginasCC) Componente<QWidget>(u(n))->installEventFilter(this);
    FirstTabField = DBEdit2;
    resize(1280, 880);
}

TabSheet* TF_Titulo_Pagar_Detalhe_Modalidade::AbaDoBanco(const QString& nome) const { return Componente<TabSheet>(nome); }

void TF_Titulo_Pagar_Detalhe_Modalidade::montaAba(const AbaBanco& aba) {
    TabSheet* t = PageControl1->AddPage(u(aba.nome), u(aba.legenda));
    abasBanco_.push_back(t);
    // The tabs and pages use a bold font; the groups that want a regular one get it when shown.
    QFont negrito = t->font();
    negrito.setBold(true);
    t->setFont(negrito);
    auto* v = new QVBoxLayout(t);
    v->setContentsMargins(4, 4, 4, 4);
    auto* cabecalho = new Panel(t, u(aba.nome) + QStringLiteral("_Cabecalho"));
    montaControles(cabecalho, u(aba.nome), aba.cabecalho);
    v->addWidget(cabecalho);
    auto* internas = new PageControl(t, u(aba.paginas));
    v->addWidget(internas, 1);
    for (const Pagina& p : aba.internas) {
        TabSheet* pagina = internas->AddPage(u(p.nome), u(p.legenda));
        auto* pv = new QVBoxLayout(pagina);
        pv->setContentsMargins(6, 6, 6, 6);
        auto* dados = new Panel(pagina, u(p.nome) + QStringLiteral("_Dados"));
        montaControles(dados, u(p.nome), p.controles);
        pv->addWidget(dados);
        if (*p.pesquisaBanco) {
            auto* b = new SpeedButton(dados, u(p.pesquisaBanco), QStringLiteral("..."));
            b->setToolTip(QStringLiteral("Pesquisa Banco"));
            static_cast<QGridLayout*>(dados->layout())->addWidget(b, 0, 6);
        }
        if (*p.grupoLayout || *p.grupoContas) {
            auto* linha = new QHBoxLayout;
            auto* g = new RadioGroup(pagina, u(*p.grupoLayout ? p.grupoLayout : p.grupoContas), QStringLiteral(" Tipo Lay-Out "));
            g->SetItems({QStringLiteral("Código de Barra"), QStringLiteral("Linha Digitável")});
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
            } else {
                g->OnClick = [this, g](QObject*) {
                    ConfiguraLayoutCtaTriComCodigoBarra(g->ItemIndex() == 1 ? QStringLiteral("L") : QStringLiteral("B"));
                };
                linha->addStretch(1);
            }
            pv->addLayout(linha);
        }
        for (const Controle& c : p.controles)
            if (c.tipo == Tipo::Grade) {
                auto* grade = new DBGrid(pagina, u(p.nome) + QStringLiteral("_Grade"), DS_Grid);
                AddColumns(grade, {{.Caption = QStringLiteral("Campo"), .FieldName = QStringLiteral("DESCRICAO_CAMPO"), .Width = 220},
                                   {.Caption = QStringLiteral("Valor"), .FieldName = QStringLiteral("VALOR_CAMPO"), .Width = 260}});
                pv->addWidget(grade, 1);
            }
        pv->addStretch(0);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::montaControles(QWidget* pai, const QString& pagina, const std::vector<Controle>& controles) {
    auto* g = new QGridLayout(pai);
    g->setContentsMargins(4, 4, 4, 4);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    // Three captioned controls a line; small groups take a caption and its control's place, large
    // groups and memos a line of their own, after the line in progress.
    int linha = 0, coluna = 0;
    std::vector<QWidget*> largos;
    for (const Controle& c : controles) {
        QWidget* w = criaControle(pai, pagina, c);
        if (!w) continue;
        const bool largo = c.tipo == Tipo::Memo || (c.tipo == Tipo::Escolha && int(c.valores.size()) > kItensNaLinha);
        if (largo) {
            largos.push_back(w);
            continue;
        }
        const bool grupo = c.tipo == Tipo::Escolha || c.tipo == Tipo::Marca;
        if (!grupo) g->addWidget(new Label(pai, w->objectName() + QStringLiteral("_Rotulo"), RotuloColuna(u(c.coluna))), linha, coluna * 2);
        g->addWidget(w, linha, coluna * 2 + (grupo ? 0 : 1), 1, grupo ? 2 : 1);
        if (++coluna == 3) {
            coluna = 0;
            ++linha;
        }
    }
    if (coluna) ++linha;
    for (QWidget* w : largos) {
        if (auto* r = qobject_cast<RadioGroup*>(w)) emColunas(r, int((r->Items().size() + 4) / 5));
        g->addWidget(w, linha++, 0, 1, 6);
    }
    for (int i = 1; i < 6; i += 2) g->setColumnStretch(i, 1);
}

QWidget* TF_Titulo_Pagar_Detalhe_Modalidade::criaControle(QWidget* pai, const QString& pagina, const Controle& c) {
    DataSource* ds = c.doTitulo ? detalhe_->Lista()->DS_TituloPagar : detalhe_->DS_Titulo_Modalidade;
    const QString coluna = u(c.coluna);
    const QString nome = *c.nome ? u(c.nome) : pagina + QLatin1Char('_') + coluna;
    switch (c.tipo) {
    case Tipo::Texto: return new DBEdit(pai, nome, ds, coluna);
    case Tipo::Valor: return new DBCurrencyEdit(pai, nome, ds, coluna);
    case Tipo::Data: return new DBDateEdit(pai, nome, ds, coluna);
    case Tipo::Hora: return new DBTimeEdit(pai, nome, ds, coluna);
    case Tipo::Memo: {
        auto* m = new DBMemo(pai, nome, ds, coluna);
        m->setMaximumHeight(60);
        m->setPlaceholderText(RotuloColuna(coluna));
        return m;
    }
    case Tipo::Exibe: {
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
        return t;
    }
    case Tipo::Escolha: {
        auto* r = new DBRadioGroup(pai, nome, RotuloColuna(coluna), ds, coluna);
        QStringList itens, valores;
        for (int i = 0; i < int(c.valores.size()); ++i) {
            itens << LegendaOpcao(coluna, c.valores, i);
            valores << u(c.valores[size_t(i)]);
        }
        r->SetItems(itens);
        r->Values = valores;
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
        l->LoadList();
        return l;
    }
    case Tipo::Marca: return new DBCheckBox(pai, nome, RotuloColuna(coluna), ds, coluna);
    case Tipo::Formas: {
        for (const AbaBanco& aba : Abas())
            if (QLatin1String(aba.seletor) == QLatin1String(c.nome)) {
                auto* cb = new DBComboBox(pai, nome, ds, coluna);
                for (const FormaLancamento& f : aba.formas) cb->addItem(u(f.texto));
                cb->refresh();
                return cb;
            }
        return nullptr;
    }
    case Tipo::Grade: return nullptr;
    }
    return nullptr;
}

Field* TF_Titulo_Pagar_Detalhe_Modalidade::campo(const char* nome) const {
    return MainTable && MainTable->Active() ? MainTable->FindField(u(nome)) : nullptr;
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::abaMostrada(const AbaBanco& aba) const {
    if (!MainTable || !MainTable->Active()) return false;
    Field* banco = campo("CODIGO_BANCO_MODALIDADE");
    if (!banco || banco->IsNull() || banco->AsInteger() != aba.banco) return false;
    switch (aba.leiaute) {
    case Leiaute::Qualquer: return true;
    case Leiaute::Cnab240: return leiaute_pagfor == QLatin1String("CNAB 240");
    case Leiaute::OutroQueCnab240: return leiaute_pagfor != QLatin1String("CNAB 240");
    }
    return false;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco() {
    const auto& abas = Abas();
    TabSheet* mostrada = nullptr;
    for (size_t i = 0; i < abas.size(); ++i) {
        const bool mostra = abaMostrada(abas[i]);
        abasBanco_[i]->SetTabVisible(mostra);
        if (mostra) mostrada = abasBanco_[i];
    }
    if (mostrada) PageControl1->SetActivePage(mostrada);
    V_ModalidadePagamento.clear();
    if (Field* banco = campo("CODIGO_BANCO_MODALIDADE"); banco && !banco->IsNull()) {
        const long long b = banco->AsInteger();
        if (b == 41 || b == 422 || b == 637 || b == 756) AbreListasBanco();
    }
    AjustaLayoutModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreListasBanco() {
    Field* banco = campo("CODIGO_BANCO_MODALIDADE");
    const QVariant codigo = banco ? banco->Value() : QVariant();
    for (platform::db::Query* q : {Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto, Q_FinalidadeTedPagto}) {
        q->Close();
        q->ParamByName(QStringLiteral("codigo_banco")).setValue(codigo);
        q->Open();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PageControl1Change(QObject*) { AjustaLayoutModalidade(); }

void TF_Titulo_Pagar_Detalhe_Modalidade::grupoLayoutClick(RadioGroup* grupo, Label* rotulo) {
    if (grupo->ItemIndex() >= 0) rotulo->SetCaption(grupo->Items().value(grupo->ItemIndex()));
    CarregaCamposBoleto(grupo);
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Show) {
        const QString n = o->objectName();
        if (n == QLatin1String("TabBrasil")) regular(Componente<QWidget>(QStringLiteral("rgTipoPessoaBB")));
        else if (n == QLatin1String("TabReal")) regular(Componente<QWidget>(QStringLiteral("rgTipoPessoaReal")));
        else {
            regular(Componente<QWidget>(QStringLiteral("rgCamaraCompensacaoReal")));
            regular(Componente<QWidget>(QStringLiteral("rgTipoServicoReal")));
        }
    }
    return TF_DetailGrid2::eventFilter(o, e);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(QObject* sender) {
    TF_Titulo_Pagar* lista = detalhe_->Lista();
    platform::db::Query& titulo = *lista->Q_TituloPagar;
    // 1.
    FirstTabField = DBEdit2;
    MainTable = detalhe_->Q_Titulo_Modalidade;
    // 2.
    B_Novo->setEnabled(lista->utiliza_devolucao == 0);
    const bool inserindo = MainTable->State() == DataSetState::Insert;
    // 3.
    if (!inserindo) leiaute_pagfor = campo("LEIAUTE_PAGFOR")->AsString();
    // 4.
    if (auto* p = Componente<QWidget>(QStringLiteral("pnlPagadorItau"))) p->setVisible(false);
    // 5. and 6.
    MostraTabBanco();
    TF_DetailGrid2::FormShow(sender);
    // 7.
    Q_Grid->Close();
    // 8.
    const QString codigo = campo("MODALIDADE_PAGAMENTO")->AsString();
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
    AjustaLayoutModalidade();
    // 12. Each column on its own: one lookup failing leaves the others to fill.
    if (inserindo) {
        const QVariant fornecedor = titulo.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
        for (const ContaFornecedor& c : kContaFornecedor) {
            Field* f = campo(c.modalidade);
            if (!f || !f->AsString().isEmpty()) continue;
            try {
                const QVariant valor = velmo::RetornaValorCampo(QStringLiteral("VELMO_MAT.Fornecedor"), u(c.fornecedor),
                                                                QStringLiteral("Codigo_Fornecedor"), QString(), fornecedor);
                if (!valor.isNull()) f->SetValue(valor);
            } catch (const std::exception&) {
            }
        }
    }
    // 13. A Banrisul "Dados Bancários" key (kind 05) pays to the account itself: that account stays.
    const bool pix45 = codigo == QLatin1String("45");
    if (pix45 || (codigo == QLatin1String("47") && !inserindo)) {
        if (!(pix45 && campo("TIPO_CHAVE")->AsString() == QLatin1String("05")))
            for (const char* n : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                  "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
                campo(n)->Clear();
        if (pix45) campo("PIX_QRCODE")->Clear();
        else {
            campo("TIPO_CHAVE")->Clear();
            campo("CHAVE_PIX")->Clear();
        }
    }
    // 14.
    const Field& favorecido = titulo.FieldByName(QStringLiteral("CODIGO_FAVORECIDO"));
    B_AtualizaCadForn->setEnabled(favorecido.IsNull() || favorecido.AsInteger() == 0);
    // 15.
    ConfiguraLeitor();
    // 16.
    if (detalhe_->v_nota_entrada_fechado) {
        velmo::HabilitaControles(PageControl1, false);
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit2, SpeedButton6, SpeedButton7, B_Novo, B_Grava, B_AtualizaCadForn, B_Leitor})
            w->setEnabled(false);
    }
    // 17.
    if (!favorecido.IsNull() && favorecido.AsInteger() > 0) aplicaFavorecido();
    // 18.
    NovoCodBanco = campo("CODIGO_BANCO_FORNECEDOR")->AsInteger();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::aplicaFavorecido() {
    for (SpeedButton* b : pesquisasBanco_) b->setEnabled(false);
    for (DBEdit* e : findChildren<DBEdit*>()) {
        for (const char* c : kColunasFavorecido)
            if (e->DataField.compare(u(c), Qt::CaseInsensitive) == 0) e->SetReadOnly(true);
        if (e->ReadOnly()) SetColor(e, clBtnFace());
    }
    for (DBRadioGroup* r : findChildren<DBRadioGroup*>())
        if (r->DataField.compare(QLatin1String("TIPO_PESSOA_FAVORECIDO"), Qt::CaseInsensitive) == 0) r->ReadOnly = true;
}

}  // namespace payables

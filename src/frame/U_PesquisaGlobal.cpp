#include "frame/U_PesquisaGlobal.h"

#include <QDate>
#include <QFontMetrics>
#include <QTableView>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <memory>

#include "frame/U_FiltroGlobal.h"
#include "frame/U_Marcadores.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

namespace velmo {

using namespace platform::ui;
using platform::db::FieldType;

platform::ui::GlobalForm<TF_PesquisaGlobal> F_PesquisaGlobal;
platform::ui::GlobalForm<TF_PesquisaGlobal2> F_PesquisaGlobal2;
platform::ui::GlobalForm<TF_PesquisaGlobal5> F_PesquisaGlobal5;
platform::ui::GlobalForm<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

namespace {

void tituloPesquisa(Form* f) {
    f->setWindowTitle(QStringLiteral("Pesquisa "));
    f->AddTranslation(QString(), QStringLiteral("Caption"), {QStringLiteral("Pesquisa "), QStringLiteral("Búsqueda "), QStringLiteral("Search ")});
}

bool textoPesquisa(FieldType t) { return t == FieldType::String || t == FieldType::Memo || t == FieldType::Unknown; }
bool numeroPesquisa(FieldType t) {
    return t == FieldType::Integer || t == FieldType::LargeInt || t == FieldType::Float || t == FieldType::Numeric;
}
bool dataPesquisa(FieldType t) { return t == FieldType::Date || t == FieldType::DateTime; }

// A typed text the statement would not read as typed is refused before any statement: a NUL
// would cut the bound value short without a word.
void recusaCaractereNulo(const QString& texto) {
    if (!texto.contains(QChar(0))) return;
    MessageDlg(QStringLiteral("Caractere inválido no texto da pesquisa!"), MsgDlgType::mtError, mbOK);
    rtl::Abort();
}

// The value of a comparison with a number or date column, as the database will read it: a
// number (the Brazilian comma already made a point) or a real dd/mm/yyyy date; else refused.
void recusaValorInvalido(FieldType tipo, const QString& valor) {
    if (valor.isEmpty()) return;
    static const QRegularExpression numero(QStringLiteral("^[+-]?([0-9]+([.][0-9]*)?|[.][0-9]+)$"));
    if (numeroPesquisa(tipo) && !numero.match(valor).hasMatch()) {
        MessageDlg(QStringLiteral("Número Inválido!\n\rFormato válido : 1.234,56"), MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    if (dataPesquisa(tipo) && !QDate::fromString(valor, QStringLiteral("d/M/yyyy")).isValid()) {
        MessageDlg(QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"), MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
}

void barraPesquisa(TF_Single_Form* f, SpeedButton*& ok, SpeedButton*& cancela, SpeedButton*& tabela) {
    ok = f->ToolBar1->AddButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    cancela = f->ToolBar1->AddButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    auto* sep = new Panel(f->ToolBar1, QStringLiteral("ToolButton1"));
    sep->resize(8, 26);
    f->ToolBar1->AddControl(sep);
    tabela = f->ToolBar1->AddButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
    tabela->setVisible(false);
}

// The popup twins; only the search has a key of its own (Enter and Esc belong to the panel and
// the close button).
void menuPesquisa(Form* f, PopupMenu*& menu, MenuItem*& pesquisar, MenuItem*& ok, MenuItem*& cancela) {
    menu = new PopupMenu(f, QStringLiteral("PopupMenu1"));
    pesquisar = menu->AddItem(QStringLiteral("Pesquisar1"), QStringLiteral("Pesquisar"), QKeySequence(Qt::Key_F3));
    menu->addSeparator();
    ok = new MenuItem(menu, QStringLiteral("OK1"), QStringLiteral("OK"), QKeySequence(Qt::Key_Return));
    cancela = new MenuItem(menu, QStringLiteral("Cancela1"), QStringLiteral("Cancela"), QKeySequence(Qt::Key_Escape));
    menu->addAction(ok);
    menu->addAction(cancela);
}

// The search text's own menu. Its Enter is shown only: the text handles the key itself, and a
// form-wide Enter would take the grid's.
MenuItem* menuTexto(Form* f, QWidget* texto, const QString& nome, PopupMenu*& menu) {
    menu = new PopupMenu(f, QStringLiteral("PopupMenu2"));
    auto* item = new MenuItem(menu, nome, QStringLiteral("&Localizar"), QKeySequence(Qt::Key_Return));
    menu->addAction(item);
    texto->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(texto, &QWidget::customContextMenuRequested, menu,
                     [menu, texto](const QPoint& p) { menu->popup(texto->mapToGlobal(p)); });
    return item;
}

// Runs the search, then the grid takes the focus (also when the search stops on several rows).
void localizaEFocaGrade(Form* f, QWidget* grade, const std::function<void()>& pesquisa) {
    auto foco = [f, grade] {
        if (grade && f->ModalResult() == mrNone && grade->isEnabled()) f->SetActiveControl(grade);
    };
    try {
        pesquisa();
    } catch (const rtl::EAbort&) {
        foco();
        throw;
    }
    foco();
}

// The grid's columns follow the query's fields: a quoted alias titles its column as written,
// and each column is as wide as its title and the texts of the first rows found.
void colunasDaConsulta(platform::ui::Grid* g, platform::db::Query* q) {
    while (!g->Columns().empty()) g->Columns().pop_back();
    const QFontMetrics medida(g->View()->font());
    const int medidas = std::min(q->RecordCount(), 200);
    for (int i = 0; i < q->FieldCount(); ++i) {
        const platform::db::Field& f = q->Fields(i);
        const QString campo = f.FieldName();
        const QString titulo = f.ServerName() == f.ServerName().toLower() ? campo : f.ServerName();
        int largura = medida.horizontalAdvance(titulo);
        for (int r = 0; r < medidas; ++r) largura = std::max(largura, medida.horizontalAdvance(f.DisplayTextOf(q->RecordRaw(r, i))));
        g->AddColumn({.Name = QStringLiteral("DBGrid1") + campo, .Caption = titulo, .FieldName = campo,
                      .Width = std::clamp(largura + 16, 60, 400), .Visible = campo != QLatin1String("ROWID")});
    }
    g->Reload();
}

QRadioButton* radio(QWidget* pai, const QString& nome, const QString& texto, int x, int y) {
    auto* r = new QRadioButton(texto, pai);
    r->setObjectName(nome);
    r->move(x, y);
    return r;
}

}  // namespace

void OrdenaGrid(platform::ui::Grid& grid, int column) {
    auto* q = qobject_cast<platform::db::Query*>(grid.DataSet());
    if (!q || column < 0 || column >= int(grid.Columns().size())) return;
    platform::db::Field* f = q->Active() ? q->FindField(grid.Columns()[size_t(column)].FieldName) : nullptr;
    if (!f) return;
    const QString anterior = TextoDasLinhas(q->SQL());
    const platform::db::Params parametros = q->ParamsList();
    CursorAmpulheta ampulheta;
    q->SetSql(OrdenaGridTexto(anterior, f->ServerName()));
    q->ParamsList().assignValues(parametros);
    try {
        q->Close();
        q->Open();
    } catch (const std::exception&) {
        MessageDlg(QStringLiteral("Erro no filtro!"), MsgDlgType::mtError, mbOK);
        q->SetSqlLines(LinhasDoTexto(anterior));
        q->ParamsList().assignValues(parametros);
        q->Open();
        rtl::Abort();
    }
}

// ---------------------------------------------------------------------------------------------

TF_PesquisaGlobal::TF_PesquisaGlobal(Form* owner, const QString& name) : TF_Single_Form(owner) {
    setObjectName(name);
    tituloPesquisa(this);
    barraPesquisa(this, B_OK, B_Cancela, B_Tabela);
    Panel1 = new Panel(Panel_Client, QStringLiteral("Panel1"));
    Panel1->resize(600, 56);
    Panel::SetAlign(Panel1, Align::Top);
    Word_Search = new Edit(Panel1, QStringLiteral("Word_Search"));
    Word_Search->setGeometry(8, 6, 300, 22);
    Word_Search->setText(QStringLiteral("%"));
    B_Pesquisa = new SpeedButton(Panel1, QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"));
    B_Pesquisa->setGeometry(316, 4, 80, 26);
    Label1 = new Label(Panel1, QStringLiteral("Label1"), QStringLiteral("Modo de Pesquisa:"));
    Label1->move(8, 34);
    RadioButton1 = radio(Panel1, QStringLiteral("RadioButton1"), QStringLiteral("Conteúdo"), 114, 32);
    RadioButton1->setToolTip(QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton1->setChecked(true);
    RadioButton2 = radio(Panel1, QStringLiteral("RadioButton2"), QStringLiteral("Iniciado por"), 200, 32);
    RadioButton2->setToolTip(QStringLiteral("Considera o início do campo para executar a pesquisa"));
    RadioButton3 = radio(Panel1, QStringLiteral("RadioButton3"), QStringLiteral("Finalizado por"), 300, 32);
    RadioButton3->setToolTip(QStringLiteral("Considera o final do campo para executar a pesquisa"));
    Query = new platform::db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"), Query);
    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DataSource1);
    DBGrid1->ReadOnly = true;
    Panel::SetAlign(DBGrid1, Align::Client);
    // The caller's statement changes from call to call: the grid shows whatever fields it has.
    Query->AfterOpen = [this](platform::db::DataSet&) { colunasDaConsulta(DBGrid1, Query); };
    menuPesquisa(this, PopupMenu1, Pesquisar1, OK1, Cancela1);

    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    OK1->OnClick = [this](QObject*) { B_OK->Click(); };
    Cancela1->OnClick = [this](QObject*) { B_Cancela->Click(); };
    B_Pesquisa->OnClick = [this](QObject* s) { B_PesquisaClick(s); };
    Pesquisar1->OnClick = [this](QObject* s) { B_PesquisaClick(s); };
    Pesquisar2 = menuTexto(this, Word_Search, QStringLiteral("Pesquisar2"), PopupMenu2);
    Pesquisar2->OnClick = [this](QObject* s) { localizaEFocaGrade(this, DBGrid1, [this, s] { B_PesquisaClick(s); }); };
    DBGrid1->OnDblClick = [this](QObject*) { B_OK->Click(); };
    DBGrid1->OnTitleClick = [](platform::ui::Grid& g, int c) { OrdenaGrid(g, c); };
    Word_Search->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) B_PesquisaClick(s);
    };
}

void TF_PesquisaGlobal::FormShow(QObject* sender) {
    TF_Single_Form::FormShow(sender);
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->setText(QString());
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        SetActiveControl(Word_Search);
        B_PesquisaClick(this);
        return;
    }
    Query->Close();
    Query->Open();
}

void TF_PesquisaGlobal::B_PesquisaClick(QObject*) {
    recusaCaractereNulo(Word_Search->text());
    const QString t = Word_Search->text().trimmed().toUpper();
    QString valor = u'%' + t + u'%';
    if (RadioButton2->isChecked()) valor = t + u'%';
    else if (RadioButton3->isChecked()) valor = u'%' + t;
    if (auto* p = Query->ParamsList().find(QStringLiteral("WordSearch"))) p->setAsString(valor);
    CursorAmpulheta ampulheta;
    Query->Close();
    Query->Open();
}

QVariant TF_PesquisaGlobal::Open() {
    rtl::ScopeExit fecha{[q = Query] { q->Close(); }};
    if (ShowModal() != mrOk || !Query->Active() || Query->IsEmpty()) return {};
    Results.clear();
    for (int i = 0; i < Query->FieldCount(); ++i) Results.push_back(Query->Fields(i).Value());
    if (ResultField < 1 || ResultField > Query->FieldCount()) return {};
    return Query->Fields(ResultField - 1).Value();
}

QVariant TF_PesquisaGlobal::GetResults(int index) const {
    if (index < 1 || index > int(Results.size())) return {};
    return Results[size_t(index - 1)];
}

// ---------------------------------------------------------------------------------------------

TPesquisaGlobalBase::TPesquisaGlobalBase(Form* owner, const QString& name, int geracao) : TF_Single_Form5(owner), geracao_(geracao) {
    setObjectName(name);
    tituloPesquisa(this);
    barraPesquisa(this, B_OK, B_Cancela, B_Tabela);
    Panel1 = new Panel(Panel_Client, QStringLiteral("Panel1"));
    Panel1->resize(640, 58);
    Panel::SetAlign(Panel1, Align::Top);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(8, 6, 160, 22);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setGeometry(172, 6, 100, 22);
    if (geracao >= 5)
        ComboBox2->addItems({QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"), QStringLiteral("="),
                             QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")});
    else
        ComboBox2->addItems({QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("="),
                             QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")});
    Word_Search = new Edit(Panel1, QStringLiteral("Word_Search"));
    Word_Search->setGeometry(276, 6, 260, 22);
    RadioMinuscula = radio(Panel1, QStringLiteral("RadioMinuscula"), QStringLiteral("Mi&núsculas"), 8, 34);
    RadioMaiuscula = radio(Panel1, QStringLiteral("RadioMaiuscula"), QStringLiteral("&Maiúsculas"), 110, 34);
    RadioMaiuscula->setChecked(true);
    RadioIdentico = radio(Panel1, QStringLiteral("RadioIdentico"), QStringLiteral("&Idêntico"), 212, 34);
    if (geracao >= 5) {
        B_Busca = new SpeedButton(Panel1, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"));
        B_Busca->setToolTip(QStringLiteral("Localiza um registro"));
        B_Busca->setEnabled(false);
    } else {
        B_Busca = new SpeedButton(Panel1, QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"));
    }
    B_Busca->setGeometry(540, 4, 90, 26);
    Query = new platform::db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    DataSource1 = new DataSource(this, QStringLiteral("DataSource1"), Query);
    if (geracao >= 5) {
        // A ROWID column is never shown.
        Query->AfterOpen = [this](platform::db::DataSet& d) {
            if (!DBGrid1) return;
            for (size_t i = 0; i < DBGrid1->Columns().size(); ++i)
                if (DBGrid1->Columns()[i].FieldName.compare(QStringLiteral("ROWID"), Qt::CaseInsensitive) == 0)
                    DBGrid1->SetColumnVisible(int(i), false);
            (void)d;
        };
    }
    menuPesquisa(this, PopupMenu1, Pesquisar1, OK1, Cancela1);
    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    OK1->OnClick = [this](QObject*) { B_OK->Click(); };
    Cancela1->OnClick = [this](QObject*) { B_Cancela->Click(); };
    B_Busca->OnClick = [this](QObject* s) { B_PesquisaClick(s); };
    Pesquisar1->OnClick = [this](QObject* s) { B_PesquisaClick(s); };
    MenuItem* localizar = menuTexto(this, Word_Search, geracao >= 5 ? QStringLiteral("Localizar1") : QStringLiteral("Pesquisar2"), PopupMenu2);
    (geracao >= 5 ? Localizar1 : Pesquisar2) = localizar;
    localizar->OnClick = [this](QObject* s) { localizaEFocaGrade(this, DBGrid1, [this, s] { B_PesquisaClick(s); }); };
    Word_Search->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) B_PesquisaClick(s);
    };
    if (geracao >= 5) Word_Search->OnChange = [this](QObject* s) { Word_SearchChange(s); };
}

void TPesquisaGlobalBase::Word_SearchChange(QObject*) { B_Busca->setEnabled(!Word_Search->text().isEmpty()); }

QString PredicadoBusca(const QString& operador, const QString& valor, QString& valorLigado) {
    const QString v = valor.trimmed();
    const QString p = u':' + TPesquisaGlobalBase::NomeParametro();
    // A typed "%" or "_" is searched for as itself, not as a wildcard.
    QString literal = v;
    literal.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
    if (operador == QLatin1String("Contendo")) {
        valorLigado = u'%' + literal + u'%';
        return QStringLiteral("LIKE ") + p;
    }
    if (operador == QLatin1String("Iniciado")) {
        valorLigado = literal + u'%';
        return QStringLiteral("LIKE ") + p;
    }
    if (operador == QLatin1String("Finalizado")) {
        valorLigado = u'%' + literal;
        return QStringLiteral("LIKE ") + p;
    }
    valorLigado = v;
    return operador + u' ' + p;
}

QString TPesquisaGlobalBase::Predicado(const QString& operador, const QString& valor) { return PredicadoBusca(operador, valor, valor_); }

void TPesquisaGlobalBase::preencheCampos(const QStringList& remover) {
    ComboBox1->clear();
    for (int i = 0; i < Query->FieldCount(); ++i) {
        const QString nome = Query->Fields(i).ServerName();
        if (!remover.contains(nome.toUpper())) ComboBox1->addItem(nome);
    }
}

void TPesquisaGlobalBase::B_PesquisaClick(QObject*) {
    platform::db::Field* campo = Query->Active() ? Query->FindField(ComboBox1->currentText()) : nullptr;
    if (!campo) return;
    const FieldType tipo = campo->DataType();
    const QString op = ComboBox2->currentText();
    const bool like = op == QLatin1String("Contendo") || op == QLatin1String("Iniciado") || op == QLatin1String("Finalizado");
    QString coluna = CampoEntreAspas(campo->ServerName());
    QString texto = Word_Search->text();
    recusaCaractereNulo(texto);
    QString predicado;
    if (textoPesquisa(tipo) || like) {
        // A number or date searched by its text: the column as text, as the product's database did.
        if (!textoPesquisa(tipo)) coluna = QStringLiteral("CAST(") + coluna + QStringLiteral(" AS varchar)");
        if (RadioMaiuscula->isChecked()) {
            coluna = QStringLiteral("UPPER(") + coluna + u')';
            texto = texto.toUpper();
        } else if (RadioMinuscula->isChecked()) {
            coluna = QStringLiteral("LOWER(") + coluna + u')';
            texto = texto.toLower();
        }
        predicado = Predicado(op, texto);
    } else {
        // A comparison keeps the column's own type: the typed text is read as a number or a date.
        predicado = Predicado(op, texto);
        const QString p = u':' + NomeParametro();
        if (numeroPesquisa(tipo)) {
            if (valor_.contains(u',')) {
                valor_.remove(u'.');
                valor_.replace(u',', u'.');
            }
            recusaValorInvalido(tipo, valor_);
            predicado.replace(p, QStringLiteral("CAST(") + p + QStringLiteral(" AS numeric)"));
        } else if (dataPesquisa(tipo)) {
            recusaValorInvalido(tipo, valor_);
            predicado.replace(p, QStringLiteral("TO_DATE(") + p + QStringLiteral(", 'DD/MM/YYYY')"));
        } else {
            coluna = QStringLiteral("CAST(") + coluna + QStringLiteral(" AS varchar)");
        }
    }
    const QStringList linhas = CondicaoDaPesquisa(linhasDaBusca(), QStringLiteral("WHERE ") + coluna + u' ' + predicado) + linhasExtras();
    {
        CursorAmpulheta ampulheta;
        const QStringList anteriores = Query->SQL();
        const platform::db::Params valoresAnteriores = Query->ParamsList();
        const bool estavaAberta = Query->Active();
        Query->Close();
        Query->SetSqlLines(linhas);
        Query->ParamByName(NomeParametro()).setAsString(valor_);
        RestauraParametros(*Query, ValoresFixos);
        try {
            Query->Open();
        } catch (...) {
            // A search the database refuses leaves the previous result on the grid; the user sees
            // the refusal itself, not a failure of bringing the previous result back.
            Query->Close();
            Query->SetSqlLines(anteriores);
            RestauraParametros(*Query, valoresAnteriores);
            if (estavaAberta) {
                try {
                    Query->Open();
                } catch (...) {
                }
            }
            throw;
        }
    }
    if (geracao_ < 5) return;
    // Generation 5: exactly one row is the answer.
    if (Query->RecordCount() == 1) {
        B_OK->Click();
        return;
    }
    if (Query->RecordCount() >= 2) {
        Query->First();
        rtl::Abort();
    }
}

void TPesquisaGlobalBase::DBGrid1TitleClick(platform::ui::Grid& grid, int column) {
    platform::db::Field* f = Query->Active() && column >= 0 && column < int(grid.Columns().size())
                                 ? Query->FindField(grid.Columns()[size_t(column)].FieldName)
                                 : nullptr;
    if (!f) return;
    ReabreComSql(*Query, OrdemDaPesquisa(Query->SQL(), f->ServerName()));
}

// ---------------------------------------------------------------------------------------------

TF_PesquisaGlobal2::TF_PesquisaGlobal2(Form* owner, const QString& name) : TPesquisaGlobalBase(owner, name, 2) {
    B_Pesquisa = B_Busca;
    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DataSource1);
    DBGrid1->ReadOnly = true;
    Panel::SetAlign(DBGrid1, Align::Client);
    DBGrid1->OnDblClick = [this](QObject*) { B_OK->Click(); };
    DBGrid1->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) B_OK->Click();
    };
    DBGrid1->OnTitleClick = [this](platform::ui::Grid& g, int c) { DBGrid1TitleClick(g, c); };
}

void TF_PesquisaGlobal2::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled()) SetActiveControl(Word_Search);
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField_, int DefaultField, int DefaultOperator, pgStyle Style) {
    return Open(SQL, {}, ResultField_, DefaultField, DefaultOperator, Style);
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, const platform::db::Params& valores, int ResultField_, int DefaultField,
                                  int DefaultOperator, pgStyle Style) {
    ResultField = ResultField_;
    ValoresFixos = valores;
    rtl::ScopeExit esquece{[this] { ValoresFixos.clear(); }};
    Query->Close();
    Query->SetSqlLines(EnvolvePesquisa(LinhasDoTexto(SQL)));
    RestauraParametros(*Query, ValoresFixos);
    Query->Open();
    rtl::ScopeExit fecha{[q = Query] { q->Close(); }};
    colunasDaConsulta(DBGrid1, Query);
    WordSearch = Style == pgWordSearch;
    Panel1->setVisible(WordSearch);
    B_Busca->setVisible(WordSearch);
    Pesquisar1->setEnabled(WordSearch);
    if (WordSearch) {
        preencheCampos({});
        ComboBox1->setCurrentIndex(DefaultField - 1);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    if (ShowModal() != mrOk || Query->IsEmpty() || ResultField < 1 || ResultField > Query->FieldCount()) return {};
    return Query->Fields(ResultField - 1).Value();
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(Form* owner, const QString& name) : TPesquisaGlobalBase(owner, name, 5) {
    B_Localiza = B_Busca;
    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DataSource1);
    DBGrid1->ReadOnly = true;
    Panel::SetAlign(DBGrid1, Align::Client);
    DBGrid1->OnDblClick = [this](QObject*) { B_OK->Click(); };
    DBGrid1->OnTitleClick = [this](platform::ui::Grid& g, int c) { DBGrid1TitleClick(g, c); };
}

void TF_PesquisaGlobal5::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    if (Tag == 1) {
        SetActiveControl(Word_Search);
        Word_Search->selectAll();
    } else {
        SetActiveControl(DBGrid1);
    }
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField_, int DefaultField, int DefaultOperator, pgStyle Style,
                                  const QString& OrderField) {
    return Open(SQL, {}, ResultField_, DefaultField, DefaultOperator, Style, OrderField);
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, const platform::db::Params& valores, int ResultField_, int DefaultField,
                                  int DefaultOperator, pgStyle Style, const QString& OrderField) {
    ResultField = ResultField_;
    ValoresFixos = valores;
    rtl::ScopeExit esquece{[this] { ValoresFixos.clear(); }};
    Query->Close();
    QStringList linhas = EnvolvePesquisa(LinhasDoTexto(SQL));
    if (!OrderField.trimmed().isEmpty()) linhas << QStringLiteral("ORDER BY ") + CampoEntreAspas(OrderField.trimmed());
    Query->SetSqlLines(linhas);
    RestauraParametros(*Query, ValoresFixos);
    Query->Open();
    rtl::ScopeExit fecha{[q = Query] { q->Close(); }};
    colunasDaConsulta(DBGrid1, Query);
    WordSearch = Style == pgWordSearch;
    Panel1->setVisible(WordSearch);
    B_Busca->setVisible(WordSearch);
    Pesquisar1->setEnabled(WordSearch);
    if (WordSearch) {
        preencheCampos({});
        ComboBox1->setCurrentIndex(DefaultField - 1);
        const int rowid = ComboBox1->findText(QStringLiteral("rowid"), Qt::MatchFixedString);
        if (rowid >= 0) ComboBox1->removeItem(rowid);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    Tag = WordSearch ? 1 : 0;
    if (ShowModal() != mrOk || Query->IsEmpty() || ResultField < 1 || ResultField > Query->FieldCount()) return {};
    return Query->Fields(ResultField - 1).Value();
}

// ---------------------------------------------------------------------------------------------

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(Form* owner) : TPesquisaGlobalBase(owner, QStringLiteral("F_PesquisaGlobal5Report"), 5) {
    B_Localiza = B_Busca;
    pnlAtivo = new Panel(Panel1, QStringLiteral("pnlAtivo"));
    pnlAtivo->setGeometry(320, 30, 160, 24);
    chkAtivos = new CheckBox(pnlAtivo, QStringLiteral("chkAtivos"), QStringLiteral("Ativos"));
    chkAtivos->move(2, 2);
    chkInativos = new CheckBox(pnlAtivo, QStringLiteral("chkInativos"), QStringLiteral("Inativos"));
    chkInativos->move(80, 2);
    pnlMultiplasSelecao = new Panel(Panel1, QStringLiteral("pnlMultiplasSelecao"));
    pnlMultiplasSelecao->setGeometry(490, 30, 140, 24);
    b_SelecionarTodos = new SpeedButton(pnlMultiplasSelecao, QStringLiteral("b_SelecionarTodos"), QStringLiteral("+"));
    b_SelecionarTodos->setToolTip(QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos = new SpeedButton(pnlMultiplasSelecao, QStringLiteral("b_DesmarcarTodos"), QStringLiteral("-"));
    b_DesmarcarTodos->setToolTip(QStringLiteral("Desmarcar Todos"));
    b_DesmarcarTodos->move(30, 0);
    b_InverterSelecao = new SpeedButton(pnlMultiplasSelecao, QStringLiteral("b_InverterSelecao"), QStringLiteral("±"));
    b_InverterSelecao->setToolTip(QStringLiteral("Inverter Seleção"));
    b_InverterSelecao->move(60, 0);
    Query->CachedUpdates = true;
    UPD_Query.ModifySQL = QStringLiteral("/* inserido para permitir alterar */");
    Query->UpdateObject = &UPD_Query;
    cxGrid1 = new platform::ui::Grid(Panel_Client, QStringLiteral("cxGrid1"), DataSource1);
    Panel::SetAlign(cxGrid1, Align::Client);
    DBGrid1 = cxGrid1;
    // The data columns are bound to the query's fields when the dialog opens.
    AddColumns(cxGrid1, {{.Name = "grdColunSelecionado", .CheckBox = true}});
    for (int i = 1; i <= 9; ++i) cxGrid1->AddColumn({.Name = QStringLiteral("cxGrid1DBTableView1Column%1").arg(i)});
    AddColumns(cxGrid1, {{.Name = "grdAtivo", .Visible = false}});
    cxGrid1->OnDblClick = [this](QObject* s) { cxGrid1DBTableView1DblClick(s); };
    // Inactive rows in red letters, the others in black; the selected row white on dark blue.
    cxGrid1->OnCellStyle = [this](platform::ui::Grid& g, const GridCell& c) -> GridCellStyle {
        if (c.Selected) return {.Text = QColor(Qt::white), .Background = QColor(0x0A, 0x24, 0x6A)};
        const bool inativo = pnlAtivo->isVisibleTo(this) && indiceAtivo_ >= 0 &&
                             g.Value(c.Record, Query->Fields(indiceAtivo_).FieldName()).toString() != QLatin1String("1");
        return {.Text = inativo ? QColor(Qt::red) : QColor(Qt::black)};
    };
    chkAtivos->OnClick = [this](QObject* s) { Dispatch(s, [this, s] { B_PesquisaClick(s); }); };
    chkInativos->OnClick = [this](QObject* s) { Dispatch(s, [this, s] { B_PesquisaClick(s); }); };
    b_SelecionarTodos->OnClick = [this](QObject*) { MarcaTodos(1); };
    b_DesmarcarTodos->OnClick = [this](QObject*) { MarcaTodos(0); };
    b_InverterSelecao->OnClick = [this](QObject*) { MarcaTodos(-1); };
    OnCloseQuery = [this](QObject*, bool&) {
        if (ModalResult() != mrOk) reinicia();
    };
}

void TF_PesquisaGlobal5Report::FormCreate(QObject* sender) {
    TF_Single_Form5::FormCreate(sender);
    reinicia();
}

QStringList TF_PesquisaGlobal5Report::linhasDaBusca() const { return EnvolvePesquisa(LinhasDoTexto(parametrosPesquisa.Sql), true); }

QStringList TF_PesquisaGlobal5Report::linhasExtras() const {
    if (!pnlAtivo->isVisibleTo(this) || indiceAtivo_ < 0) return {};
    // The active flag compared as text, whatever the column's type.
    const QString coluna = QStringLiteral("CAST(") + CampoEntreAspas(Query->Fields(indiceAtivo_).ServerName()) + QStringLiteral(" AS varchar)");
    if (chkAtivos->Checked() && !chkInativos->Checked()) return {QStringLiteral(" AND ") + coluna + QStringLiteral(" = '1' ")};
    if (chkInativos->Checked() && !chkAtivos->Checked()) return {QStringLiteral(" AND ") + coluna + QStringLiteral(" = '0' ")};
    return {QString()};
}

void TF_PesquisaGlobal5Report::B_PesquisaClick(QObject* sender) {
    if (pnlAtivo->isVisibleTo(this) && !chkAtivos->Checked() && !chkInativos->Checked()) {
        MessageDlg(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    TPesquisaGlobalBase::B_PesquisaClick(sender);
}

void TF_PesquisaGlobal5Report::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    SetActiveControl(Word_Search);
    const QSignalBlocker b1(chkAtivos), b2(chkInativos);
    chkAtivos->setChecked(true);
    chkInativos->setChecked(false);
    Dispatch(this, [this, sender] { B_PesquisaClick(sender); });
}

QStringList* TF_PesquisaGlobal5Report::Open() {
    std::unique_ptr<QStringList> lista;
    try {
        auto& p = parametrosPesquisa;
        const bool multipla = p.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->setVisible(multipla);
        cxGrid1->SetColumnVisible(0, multipla);
        if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(QStringLiteral("ATIVO"))) p.nomeCampoAtivo = QStringLiteral("ATIVO");
        pnlAtivo->setVisible(!p.nomeCampoAtivo.isEmpty());
        Query->Close();
        Query->SetSqlLines(EnvolvePesquisa(LinhasDoTexto(p.Sql), true));
        Query->Open();
        Panel1->setVisible(true);
        B_Busca->setVisible(true);
        Pesquisar1->setEnabled(true);
        indiceAtivo_ = indiceSel_ = -1;
        QStringList remover;
        auto& cols = cxGrid1->Columns();
        for (size_t c = 1; c <= 9; ++c) {
            cols[c].FieldName.clear();
            cols[c].Visible = false;
        }
        cols[0].FieldName.clear();
        for (int i = 0; i < Query->FieldCount(); ++i) {
            const QString nome = Query->Fields(i).FieldName();
            if (!p.nomeCampoAtivo.isEmpty() && nome == p.nomeCampoAtivo.toUpper()) indiceAtivo_ = i;
            if (multipla && nome == QLatin1String("SEL")) indiceSel_ = i;
            const size_t coluna = size_t(multipla ? i : i + 1);
            if (coluna < 10) {
                cols[coluna].FieldName = nome;
                cols[coluna].Caption = nome;
                cols[coluna].Visible = true;
            }
        }
        if (multipla) {
            cols[0].Caption.clear();
            cols[0].CheckBox = true;
        }
        cols[10].FieldName = indiceAtivo_ >= 0 ? Query->Fields(indiceAtivo_).FieldName() : QString();
        if (indiceAtivo_ >= 0) remover << Query->Fields(indiceAtivo_).ServerName().toUpper();
        if (indiceSel_ >= 0) remover << QStringLiteral("SEL");
        cxGrid1->Reload();
        for (size_t c = 0; c < cols.size(); ++c) cxGrid1->SetColumnVisible(int(c), cols[c].Visible && (c > 0 || multipla) && c < 10);
        preencheCampos(remover);
        ComboBox1->setCurrentIndex(p.DefaultField.toInt() - 1);
        ComboBox2->setCurrentIndex(p.DefaultOperator.toInt() - 1);
        Tag = 1;
        const int resultado = ShowModal();
        if (resultado == mrOk && Query->Active()) {
            lista = std::make_unique<QStringList>();
            if (multipla) {
                if (Query->RecordCount() == 1) {
                    for (int i = 0; i < Query->FieldCount(); ++i) lista->append(Query->Fields(i).AsString());
                } else {
                    const int campo = parametrosPesquisa.ResultField.toInt();
                    ForEachRecord(*Query, [&] {
                        if (indiceSel_ >= 0 && Query->Fields(indiceSel_).AsString() == QLatin1String("1") && campo >= 0 &&
                            campo < Query->FieldCount())
                            lista->append(Query->Fields(campo).AsString());
                    });
                }
            } else if (!Query->IsEmpty()) {
                for (int i = 0; i < Query->FieldCount(); ++i) lista->append(Query->Fields(i).AsString());
            }
            reinicia();
        }
        Query->Close();
    } catch (...) {
        // The caller gets the list only if it was already built; nothing is shown.
        reinicia();
        Query->Close();
    }
    return lista.release();
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(QObject*) {
    if (Query->Active() && !Query->IsEmpty() && parametrosPesquisa.utilizaMultiplasSelecao && indiceSel_ >= 0) {
        Query->Edit();
        Query->Fields(indiceSel_).SetAsString(QStringLiteral("1"));
        Query->Post();
    }
    B_OK->Click();
}

void TF_PesquisaGlobal5Report::MarcaTodos(int modo) {
    if (!Query->Active()) Query->Open();
    if (Query->IsEmpty() || indiceSel_ < 0) return;
    const auto marca = Query->GetBookmark();
    for (Query->First(); !Query->Eof(); Query->Next()) {
        Query->Edit();
        auto& f = Query->Fields(indiceSel_);
        const QString novo = modo == 1 ? QStringLiteral("1") : modo == 0 ? QStringLiteral("0")
                           : (f.AsString() == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
        f.SetAsString(novo);
        Query->Post();
    }
    if (Query->BookmarkValid(marca)) Query->GotoBookmark(marca);
}

namespace {

// The search's query takes the text and its values; the dialog keeps them when it wraps the text.
template <class Pesquisa>
QVariant palavrasCom(Pesquisa* p, const char* sql, const std::vector<std::pair<const char*, QVariant>>& parametros, int resultado,
                     int campoPadrao, int operadorPadrao) {
    if (!p) return {};
    const QString texto = QString::fromUtf8(sql);
    p->Query->Close();
    p->Query->SetSql(texto);
    for (auto& [nome, valor] : parametros) p->Query->ParamByName(QString::fromUtf8(nome)).setValue(valor);
    return p->Open(texto, resultado, campoPadrao, operadorPadrao, pgWordSearch);
}

}  // namespace

QVariant PesquisaPalavras(const char* sql, const std::vector<std::pair<const char*, QVariant>>& parametros, int resultado) {
    return palavrasCom(F_PesquisaGlobal2.get(), sql, parametros, resultado, 2, 3);
}

QVariant PesquisaPalavras2(const char* sql, const std::vector<std::pair<const char*, QVariant>>& parametros, int resultado,
                           int campoPadrao, int operadorPadrao) {
    return palavrasCom(F_PesquisaGlobal2.get(), sql, parametros, resultado, campoPadrao, operadorPadrao);
}

QVariant PesquisaPalavras1(const char* sql, int resultado) { return PesquisaPalavras1(sql, {}, resultado); }

QVariant PesquisaPalavras1(const char* sql, const std::vector<std::pair<const char*, QVariant>>& parametros, int resultado) {
    auto* p = F_PesquisaGlobal.get();
    if (!p) return {};
    p->Query->Close();
    p->Query->SetSql(QString::fromUtf8(sql));
    for (auto& [nome, valor] : parametros) p->Query->ParamByName(QString::fromUtf8(nome)).setValue(valor);
    p->ResultField = resultado;
    p->WordSearch = true;
    return p->Open();
}

QVariant PesquisaParametros1(const char* sql, const std::vector<std::pair<const char*, QVariant>>& parametros, int resultado) {
    auto* p = F_PesquisaGlobal.get();
    if (!p) return {};
    p->Query->Close();
    p->Query->SetSql(QString::fromUtf8(sql));
    for (const auto& [nome, valor] : parametros) p->Query->ParamByName(QString::fromUtf8(nome)).setValue(valor);
    p->ResultField = resultado;
    p->WordSearch = false;
    return p->Open();
}

QVariant PesquisaPalavras5(const char* sql, const std::vector<std::pair<const char*, QVariant>>& parametros, int resultado,
                           int campoPadrao, int operadorPadrao) {
    return palavrasCom(F_PesquisaGlobal5.get(), sql, parametros, resultado, campoPadrao, operadorPadrao);
}

}  // namespace velmo

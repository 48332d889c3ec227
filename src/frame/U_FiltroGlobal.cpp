#include "frame/U_FiltroGlobal.h"

#include <QDate>
#include <QDebug>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <libpq-fe.h>

#include "frame/C_EntryGrid5.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Marcadores.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/CtrlGrid.h"
#include "platform/ui/Grid.h"

namespace velmo {

using namespace platform::ui;
using platform::db::FieldType;
using platform::db::Query;

namespace {

bool campoTexto(FieldType t) { return t == FieldType::String || t == FieldType::Memo; }
bool campoData(FieldType t) { return t == FieldType::Date || t == FieldType::DateTime; }
bool campoNumero(FieldType t) {
    return t == FieldType::Integer || t == FieldType::LargeInt || t == FieldType::Float || t == FieldType::Numeric;
}

// A typed number as the database reads it: the Brazilian comma is the decimal point.
QString numeroDigitado(const QString& v) {
    QString t = v.trimmed();
    if (t.contains(u',')) {
        t.remove(u'.');
        t.replace(u',', u'.');
    }
    return t;
}

// The value bound for a field of that type; false when a date is not valid.
bool ligaValor(platform::db::Param& p, FieldType tipo, const QString& valor) {
    if (campoData(tipo)) {
        const QDate d = QDate::fromString(valor.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) return false;
        p.setAsDate(d);
    } else if (campoNumero(tipo)) {
        p.setAsNumeric(numeroDigitado(valor));
    } else {
        p.setAsString(valor);
    }
    return true;
}

// A parameter name of the given prefix that neither list uses yet.
QString nomeLivre(const QString& prefixo, const platform::db::Params& a, const platform::db::Params& b) {
    for (int n = 1;; ++n) {
        const QString nome = prefixo + QString::number(n);
        if (!a.find(nome) && !b.find(nome)) return nome;
    }
}

SpeedButton* botao(QWidget* pai, const QString& nome, const QString& texto, const QString& dica = {}) {
    auto* b = new SpeedButton(pai, nome, texto);
    if (!dica.isEmpty()) b->setToolTip(dica);
    b->resize(std::max(26, int(texto.size()) * 8 + 12), 24);
    return b;
}

}  // namespace

namespace {
// The criterion reads as the filter's role, which sees what the lists show and no secret column;
// the role ends with the transaction or savepoint.
constexpr char kPapelDoFiltro[] = "SET LOCAL ROLE velmo_filtro";

// Session control statements go straight to the session: our layer would wrap them in a
// savepoint of its own, which would end their effect at once.
void controleSessao(platform::db::Database& db, const char* sql) {
    PGresult* r = PQexec(db.handle(), sql);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    const QString erro = ok ? QString() : QString::fromUtf8(PQerrorMessage(db.handle()));
    PQclear(r);
    if (!ok) throw platform::db::DbError(erro);
}

// The user's own SQL may not run (or wait on a lock) for long: a statement time-out of the
// transaction or savepoint it runs in, which ends with it. The SQL could lift that setting with
// set_config, so a watch of our own cancels the statement at the same time-out as well.
// VELMO_FILTER_TIMEOUT, 30s by default.
class LimiteDoCriterio {
public:
    explicit LimiteDoCriterio(platform::db::Database& db) {
        const QString limite = LimiteTempo("VELMO_FILTER_TIMEOUT", "30s");
        const QByteArray valor = limite.toUtf8();
        const char* v[] = {valor.constData()};
        PGresult* r = PQexecParams(db.handle(), "SELECT set_config('statement_timeout', $1, true), "
                                                "CAST(EXTRACT(EPOCH FROM CAST(current_setting('statement_timeout') AS interval)) * 1000 AS bigint)",
                                   1, nullptr, v, nullptr, nullptr, 0);
        const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1;
        const QString erro = ok ? QString() : QString::fromUtf8(PQerrorMessage(db.handle()));
        const long long ms = ok ? atoll(PQgetvalue(r, 0, 1)) : 0;
        PQclear(r);
        if (!ok) throw platform::db::DbError(erro);
        if (ms <= 0) return;
        cancela_ = PQgetCancel(db.handle());
        vigia_ = std::thread([this, ms] {
            std::unique_lock<std::mutex> l(mu_);
            if (!fim_.wait_for(l, std::chrono::milliseconds(ms), [this] { return acabou_; })) {
                char erro[256];
                PQcancel(cancela_, erro, sizeof erro);
            }
        });
    }
    ~LimiteDoCriterio() {
        {
            std::lock_guard<std::mutex> l(mu_);
            acabou_ = true;
        }
        fim_.notify_all();
        if (vigia_.joinable()) vigia_.join();
        if (cancela_) PQfreeCancel(cancela_);
    }
    LimiteDoCriterio(const LimiteDoCriterio&) = delete;
    LimiteDoCriterio& operator=(const LimiteDoCriterio&) = delete;

private:
    PGcancel* cancela_ = nullptr;
    std::thread vigia_;
    std::mutex mu_;
    std::condition_variable fim_;
    bool acabou_ = false;
};

// The advisory locks the session holds, one text per lock: a read-only transaction does not
// stop a statement from taking one, and a session lock outlives the transaction.
QStringList locksConsultivos(platform::db::Database& db) {
    QStringList l;
    const auto r = db.exec(QString::fromUtf8(LocksConsultivos_SQL));
    for (int i = 0; i < r.rows(); ++i) l << r.text(i, 0);
    return l;
}

// Lets go of the session advisory locks that were not held before. A lock held before is left
// alone even if f took it again: its holds cannot be told apart.
void liberaLocksNovos(platform::db::Database& db, const QStringList& antes) {
    for (const QString& lock : locksConsultivos(db)) {
        if (antes.contains(lock)) continue;
        const QStringList p = lock.split(u' ');
        const bool compartilhado = p.value(3) == QStringLiteral("ShareLock");
        const QString funcao = compartilhado ? QStringLiteral("pg_advisory_unlock_shared") : QStringLiteral("pg_advisory_unlock");
        // objsubid 1: one bigint key; 2: two int4 keys (the oids carry their bits).
        const QString chave = p.value(2) == QStringLiteral("1")
                                  ? QStringLiteral("((CAST(:c AS bigint) << 32) | CAST(:o AS bigint))")
                                  : QStringLiteral("CAST(CAST(:c AS bigint) - CASE WHEN CAST(:c AS bigint) > 2147483647 THEN 4294967296 ELSE 0 END AS int4), "
                                                   "CAST(CAST(:o AS bigint) - CASE WHEN CAST(:o AS bigint) > 2147483647 THEN 4294967296 ELSE 0 END AS int4)");
        platform::db::Params prm;
        prm.add(QStringLiteral("c")).setAsString(p.value(0));
        prm.add(QStringLiteral("o")).setAsString(p.value(1));
        // A lock taken twice is released twice.
        const QString sql = QStringLiteral("SELECT CASE WHEN ") + funcao + u'(' + chave + QStringLiteral(") THEN 1 ELSE 0 END");
        while (db.scalar(sql, prm).toInt() == 1) {
        }
    }
}
}  // namespace

void SomenteLeitura(platform::db::Database& db, const std::function<void()>& f) {
    if (!db.connected()) db.open();
    const QStringList locks = locksConsultivos(db);
    if (!db.inTransaction()) {
        // A read-only transaction of its own, always rolled back: the rows a query read stay
        // with it, and whatever the statement set on the session (set_config of a setting or
        // a role) ends with the transaction.
        controleSessao(db, "BEGIN READ ONLY");
        try {
            LimiteDoCriterio limite(db);
            controleSessao(db, kPapelDoFiltro);
            f();
        } catch (...) {
            controleSessao(db, "ROLLBACK");
            liberaLocksNovos(db, locks);
            throw;
        }
        controleSessao(db, "ROLLBACK");
        liberaLocksNovos(db, locks);
        return;
    }
    // Inside the caller's transaction: a savepoint that reads only (a transaction may always
    // become read-only); rolling back to it ends the read-only setting and the statement's
    // settings, and keeps the caller's work.
    controleSessao(db, "SAVEPOINT velmo_somente_leitura");
    auto volta = [&db, &locks] {
        controleSessao(db, "ROLLBACK TO SAVEPOINT velmo_somente_leitura; RELEASE SAVEPOINT velmo_somente_leitura");
        liberaLocksNovos(db, locks);
    };
    try {
        controleSessao(db, "SET TRANSACTION READ ONLY");
        LimiteDoCriterio limite(db);
        controleSessao(db, kPapelDoFiltro);
        f();
    } catch (...) {
        volta();
        throw;
    }
    volta();
}

QString MensagemErroFiltro(const std::exception& e) {
    QString m = QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r");
    const auto* banco = dynamic_cast<const platform::db::DbError*>(&e);
    // Our own texts (a time-out) are told; the server's may quote what the criterion read.
    if (banco && !banco->serverMessage.isEmpty()) return m + banco->message();
    qWarning().noquote() << "Filtro: o banco recusou o critério:" << (banco ? banco->message() : ExceptionMessage(e));
    return m;
}

void GuardaParametros(Query& q, std::vector<ValorParametro>& destino) {
    destino.clear();
    for (int i = 0; i < q.ParamCount(); ++i) {
        auto& p = q.ParamAt(i);
        destino.push_back({p.value(), p.name(), p.dataType()});
    }
}

void RestauraParametros(Query& q, const std::vector<ValorParametro>& valores) {
    for (auto& v : valores)
        if (auto* p = q.ParamsList().find(v.nome)) p->setDataType(v.tipo).setValue(v.valor);
}

void RestauraParametros(Query& q, const platform::db::Params& valores) {
    for (int i = 0; i < valores.count(); ++i)
        if (auto* p = q.ParamsList().find(valores[i].name())) p->setDataType(valores[i].dataType()).setValue(valores[i].value());
}

// ---------------------------------------------------------------------------------------------

TF_FiltroGlobal::TF_FiltroGlobal(Form* owner) : TF_Global_Form(owner, 2) {
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    setWindowTitle(QStringLiteral("Filtro"));
    AddTranslation(QString(), QStringLiteral("Caption"), {QStringLiteral("Filtro"), QStringLiteral("Filtro"), QStringLiteral("Filter")});
    resize(560, 420);
    B_OK = ToolBar1->AddButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = ToolBar1->AddButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    PageControl1 = new PageControl(Panel_Client, QStringLiteral("PageControl1"));
    Panel::SetAlign(PageControl1, Align::Client);
    TabSheet1 = PageControl1->AddPage(QStringLiteral("TabSheet1"), QStringLiteral("Critério de Seleção"));
    TabSheet2 = PageControl1->AddPage(QStringLiteral("TabSheet2"), QStringLiteral("Classificação"));

    new Label(TabSheet1, QStringLiteral("Label1"), QStringLiteral("Campos disponíveis"));
    ListFieldWhere = new QListWidget(TabSheet1);
    ListFieldWhere->setObjectName(QStringLiteral("ListFieldWhere"));
    ListFieldWhere->setSortingEnabled(true);
    ListFieldWhere->setGeometry(4, 20, 160, 300);
    auto* lc = new Label(TabSheet1, QStringLiteral("Label2"), QStringLiteral("Critério"));
    lc->move(172, 0);
    MemoWhere = new Memo(TabSheet1, QStringLiteral("MemoWhere"));
    MemoWhere->setGeometry(172, 20, 360, 160);
    SpeedButtons[1] = botao(TabSheet1, QStringLiteral("SpeedButton1"), QStringLiteral("&Limpar"));
    SpeedButtons[2] = botao(TabSheet1, QStringLiteral("SpeedButton2"), QStringLiteral("&Restaurar"));
    SpeedButtons[1]->move(172, 184);
    SpeedButtons[2]->move(252, 184);
    auto* ops = new GroupBox(TabSheet1, QStringLiteral("GroupBox1"), QStringLiteral("Operadores"));
    ops->setGeometry(172, 212, 360, 110);
    const struct {
        const char* texto;
        const char* dica;
    } operadores[] = {{"=", "Igual"}, {"<>", "Diferente"}, {"<", "Menor"}, {">", "Maior"}, {"<=", "Menor ou Igual"},
                      {">=", "Maior ou Igual"}, {"(", "Abre Parênteses"}, {")", "Fecha Parênteses"}, {"E", ""}, {"OU", ""},
                      {"Iniciado por", ""}, {"Contendo", ""}, {"Finalizado por", ""}, {"Período", ""}};
    int x = 4, y = 18;
    for (int i = 0; i < 14; ++i) {
        auto* b = botao(ops, QStringLiteral("SpeedButton%1").arg(i + 3), QString::fromUtf8(operadores[i].texto),
                        QString::fromUtf8(operadores[i].dica));
        if (x + b->width() > 356) {
            x = 4;
            y += 28;
        }
        b->move(x, y);
        x += b->width() + 2;
        SpeedButtons[i + 3] = b;
    }
    for (int i = 1; i <= 16; ++i) SpeedButtons[i]->OnClick = [this, i](QObject*) { SpeedButtonClick(i); };

    new Label(TabSheet2, QStringLiteral("Label3"), QStringLiteral("Campos disponíveis"));
    ListFieldOrder = new QListWidget(TabSheet2);
    ListFieldOrder->setObjectName(QStringLiteral("ListFieldOrder"));
    ListFieldOrder->setSortingEnabled(true);
    ListFieldOrder->setGeometry(4, 20, 180, 300);
    auto* l4 = new Label(TabSheet2, QStringLiteral("Label4"), QStringLiteral("Classificar por"));
    l4->move(300, 0);
    ListFieldOrderSelect = new QListWidget(TabSheet2);
    ListFieldOrderSelect->setObjectName(QStringLiteral("ListFieldOrderSelect"));
    ListFieldOrderSelect->setGeometry(300, 20, 180, 300);
    B_adiciona = botao(TabSheet2, QStringLiteral("B_adiciona"), QStringLiteral("&Adiciona >>"));
    B_Remove = botao(TabSheet2, QStringLiteral("B_Remove"), QStringLiteral("<< &Remove"));
    B_adiciona->move(190, 60);
    B_Remove->move(190, 90);
    ckDesc = new CheckBox(TabSheet2, QStringLiteral("ckDesc"), QStringLiteral("Decrescente"));
    ckDesc->move(190, 120);
    Query1 = new Query(this);
    Query1->setObjectName(QStringLiteral("Query1"));

    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    B_adiciona->OnClick = [this](QObject* s) { B_adicionaClick(s); };
    B_Remove->OnClick = [this](QObject* s) { B_RemoveClick(s); };
    connect(ListFieldOrder, &QListWidget::itemDoubleClicked, this, [this] { Dispatch(this, [this] { ListFieldOrderDblClick(this); }); });
    connect(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this,
            [this] { Dispatch(this, [this] { ListFieldOrderSelectDblClick(this); }); });
}

QStringList TF_FiltroGlobal::ItensOrdem() const {
    QStringList l;
    for (int i = 0; i < ListFieldOrderSelect->count(); ++i) l << ListFieldOrderSelect->item(i)->text();
    return l;
}

void TF_FiltroGlobal::DefineItensOrdem(const QStringList& itens) {
    ListFieldOrderSelect->clear();
    for (auto& i : itens)
        if (!i.isEmpty()) ListFieldOrderSelect->addItem(i);
}

QString TF_FiltroGlobal::Filtro(Query*& MainTable, bool Oculto) {
    MTable = MainTable;
    GuardaParametros(*MTable, ParametersValues);
    ParametersCount = int(ParametersValues.size());
    ListFieldWhere->clear();
    ListFieldOrder->clear();
    const QStringList escolhidos = ItensOrdem();
    if (MTable->Active()) {
        for (int i = 0; i < MTable->FieldCount(); ++i) {
            const QString nome = MTable->Fields(i).ServerName();
            ListFieldWhere->addItem(nome);
            if (!escolhidos.contains(nome) && !escolhidos.contains(nome + QStringLiteral(" desc"))) ListFieldOrder->addItem(nome);
        }
    }
    StrWhere = MemoWhere->Text();
    if (Oculto) {
        B_OKClick(this);
        return ResultCommand;
    }
    return ShowModal() == mrOk ? ResultCommand : MTable->SqlText();
}

void TF_FiltroGlobal::B_OKClick(QObject*) {
    const TextosDoFiltro t = FiltroGlobalTexto(SQL_MAINTABLE, MemoWhere->Text(), CONDICAO_EXTRA, ItensOrdem());
    Query1->Close();
    Query1->SetSql(t.teste);
    RestauraParametros(*Query1, ParametersValues);
    RestauraParametros(*Query1, ValoresAdicionados);
    try {
        // The criterion is the user's own SQL: it only reads.
        SomenteLeitura(*Query1->database(), [this] {
            Query1->Open();
            Query1->Close();
        });
    } catch (const std::exception& e) {
        Query1->Close();
        MessageDlg(MensagemErroFiltro(e), MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    ResultCommand = t.resultado;
    SetModalResult(mrOk);
}

void TF_FiltroGlobal::B_CancelaClick(QObject*) { SetModalResult(mrCancel); }

void TF_FiltroGlobal::B_adicionaClick(QObject*) {
    auto* item = ListFieldOrder->currentItem();
    if (!item) return;
    const QString nome = item->text();
    delete ListFieldOrder->takeItem(ListFieldOrder->row(item));
    ListFieldOrderSelect->addItem(ckDesc->Checked() ? nome + QStringLiteral(" desc") : nome);
}

void TF_FiltroGlobal::B_RemoveClick(QObject*) {
    auto* item = ListFieldOrderSelect->currentItem();
    if (!item) return;
    QString nome = item->text();
    delete ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(item));
    if (nome.endsWith(QStringLiteral(" desc"))) nome.chop(5);
    ListFieldOrder->addItem(nome);
}

platform::db::Field* TF_FiltroGlobal::campoSelecionado() const {
    auto* item = ListFieldWhere->currentItem();
    if (!item || !MTable || !MTable->Active()) return nullptr;
    return MTable->FindField(item->text());
}

QString TF_FiltroGlobal::novoParametro(platform::db::Field& campo, const QString& valor) {
    const QString nome = nomeLivre(QStringLiteral("FILTRO_"), MTable->ParamsList(), ValoresAdicionados);
    platform::db::Param p(nome);
    if (!ligaValor(p, campo.DataType(), valor)) {
        MessageDlg(QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"), MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    ValoresAdicionados.add(nome).setDataType(p.dataType()).setValue(p.value());
    return u':' + nome;
}

void TF_FiltroGlobal::acrescenta(const QString& texto) { MemoWhere->SetText(MemoWhere->Text() + texto); }

QString TF_FiltroGlobal::Expressao(const QString& titulo, const QString& operador) {
    QString valor;
    if (!InputQuery(titulo, QString(), valor)) return {};
    platform::db::Field* campo = campoSelecionado();
    if (!campo) {
        MessageDlg(QStringLiteral("Selecione um campo disponível!"), MsgDlgType::mtError, mbOK);
        return {};
    }
    if (valor.isEmpty()) return {};
    return u' ' + CampoEntreAspas(campo->ServerName()) + u' ' + operador + u' ' + novoParametro(*campo, valor);
}

QString TF_FiltroGlobal::ExpressaoLike(int opcao) {
    platform::db::Field* campo = campoSelecionado();
    if (!campo) throw std::runtime_error("Nenhum campo foi selecionado !");
    const QString titulo = SpeedButtons[12 + opcao]->text();
    QString valor;
    if (!InputQuery(titulo, QString(), valor) || valor.isEmpty()) return {};
    valor = valor.trimmed();
    if (opcao == 1) valor = valor + u'%';
    else if (opcao == 2) valor = u'%' + valor + u'%';
    else valor = u'%' + valor;
    // The pattern is a text whatever the field.
    const QString nome = nomeLivre(QStringLiteral("FILTRO_"), MTable->ParamsList(), ValoresAdicionados);
    ValoresAdicionados.add(nome).setAsString(valor);
    const QString coluna = campoTexto(campo->DataType()) ? CampoEntreAspas(campo->ServerName())
                                                         : QStringLiteral("CAST(") + CampoEntreAspas(campo->ServerName()) + QStringLiteral(" AS varchar)");
    return u' ' + coluna + QStringLiteral(" like :") + nome;
}

void TF_FiltroGlobal::SpeedButtonClick(int n) {
    static const char* const titulos[] = {"Valor igual a", "Diferente de", "Menor que", "Maior que", "Menor ou igual a", "Maior ou igual a"};
    static const char* const operadores[] = {"=", "<>", "<", ">", "<=", ">="};
    switch (n) {
    case 1: MemoWhere->SetText(QString()); break;
    case 2: MemoWhere->SetText(StrWhere); break;
    case 3: case 4: case 5: case 6: case 7: case 8:
        acrescenta(Expressao(QString::fromUtf8(titulos[n - 3]), QString::fromUtf8(operadores[n - 3])));
        break;
    case 9: acrescenta(QStringLiteral(" ( ")); break;
    case 10: acrescenta(QStringLiteral(" ) ")); break;
    case 11: acrescenta(QStringLiteral(" AND ")); break;
    case 12: acrescenta(QStringLiteral(" OR ")); break;
    case 13: case 14: case 15: acrescenta(ExpressaoLike(n - 12)); break;
    case 16: {
        platform::db::Field* campo = campoSelecionado();
        if (!campo) {
            MessageDlg(QStringLiteral("Selecione um campo disponível!"), MsgDlgType::mtError, mbOK);
            return;
        }
        QString ini, fim;
        InputQuery(QStringLiteral("Valor Inicial"), QString(), ini);
        InputQuery(QStringLiteral("Valor Final"), QString(), fim);
        const platform::db::Params antes = ValoresAdicionados;
        try {
            const QString a = novoParametro(*campo, ini);
            const QString b = novoParametro(*campo, fim);
            acrescenta(u' ' + CampoEntreAspas(campo->ServerName()) + QStringLiteral(" BETWEEN ") + a + QStringLiteral(" AND ") + b);
        } catch (...) {
            ValoresAdicionados = antes;
            throw;
        }
        break;
    }
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------

TF_FiltroGlobal2::TF_FiltroGlobal2(Form* owner) : TF_Global_Form(owner, 5) {
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setWindowTitle(QStringLiteral("Filtro"));
    AddTranslation(QString(), QStringLiteral("Caption"), {QStringLiteral("Filtro"), QStringLiteral("Filtro"), QStringLiteral("Filter")});
    resize(640, 360);
    B_OK = ToolBar1->AddButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = ToolBar1->AddButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    Q_Criterio = new Query(this);
    Q_Criterio->setObjectName(QStringLiteral("Q_Criterio"));
    Q_Criterio->SetSql(SqlCriterios());
    Q_Criterio->CachedUpdates = true;
    Upd_Criterio.ModifySQL = QStringLiteral("/* inserido para permitir alterar */");
    Upd_Criterio.InsertSQL = QStringLiteral("/* inserido para permitir inserir */");
    Upd_Criterio.DeleteSQL = QStringLiteral("/* inserido para permitir excluir */");
    Q_Criterio->UpdateObject = &Upd_Criterio;
    Q_Criterio->AfterInsert = [this](platform::db::DataSet& d) { Q_CriterioAfterInsert(d); };
    DS_Criterio = new DataSource(this, QStringLiteral("DS_Criterio"), Q_Criterio);

    auto* titulo = new Label(Panel_Client, QStringLiteral("Label1"), QStringLiteral("Critério de Seleção"));
    titulo->move(4, 2);
    const char* rotulos[] = {"Campo", "Operador", "Valor"};
    const int xs[] = {64, 250, 380};
    for (int i = 0; i < 3; ++i) (new Label(Panel_Client, QStringLiteral("Label%1").arg(i + 2), QString::fromUtf8(rotulos[i])))->move(xs[i], 20);
    // Eight criteria in view, each on its own panel; the controls edit the current one.
    DBCtrlGrid1 = new DBCtrlGrid(Panel_Client, QStringLiteral("DBCtrlGrid1"), DS_Criterio, 8, 28);
    DBCtrlGrid1->setGeometry(4, 38, 632, 8 * 28);
    QWidget* criterio = DBCtrlGrid1->Panel();
    DBComboBox3 = new DBComboBox(criterio, QStringLiteral("DBComboBox3"), DS_Criterio, QStringLiteral("CONECTOR"));
    DBComboBox3->addItems({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox3->setGeometry(0, 3, 56, 22);
    DBComboBox1 = new DBComboBox(criterio, QStringLiteral("DBComboBox1"), DS_Criterio, QStringLiteral("CAMPO"));
    DBComboBox1->setGeometry(60, 3, 180, 22);
    DBComboBox2 = new DBComboBox(criterio, QStringLiteral("DBComboBox2"), DS_Criterio, QStringLiteral("OPERADOR"));
    DBComboBox2->addItems({QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"), QStringLiteral("DIFERENTE"), QStringLiteral("ENTRE"),
                           QStringLiteral("FINALIZADO"), QStringLiteral("IGUAL"), QStringLiteral("INICIADO"), QStringLiteral("MAIOR"),
                           QStringLiteral("MAIOR IGUAL"), QStringLiteral("MENOR"), QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")});
    DBComboBox2->setGeometry(246, 3, 124, 22);
    DBEdit1 = new DBEdit(criterio, QStringLiteral("DBEdit1"), DS_Criterio, QStringLiteral("VALOR1"));
    DBEdit1->setGeometry(376, 3, 120, 22);
    DBEdit2 = new DBEdit(criterio, QStringLiteral("DBEdit2"), DS_Criterio, QStringLiteral("VALOR2"));
    DBEdit2->setGeometry(500, 3, 116, 22);
    // The navigator: insert and delete only, deleting without asking.
    DBNavigator1 = new DBNavigator(Panel_Client, QStringLiteral("DBNavigator1"), DS_Criterio, {NavButton::Insert, NavButton::Delete});
    DBNavigator1->move(4, 38 + 8 * 28 + 4);
    DBNavigator1Insert = DBNavigator1->Button(NavButton::Insert);
    DBNavigator1Delete = DBNavigator1->Button(NavButton::Delete);
    QryTeste = new Query(this);
    QryTeste->setObjectName(QStringLiteral("QryTeste"));

    B_OK->OnClick = [this](QObject* s) { B_OK1Click(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_Cancela1Click(s); };
    DBEdit1->OnClick = [this](QObject* s) { DBEdit1Click(s); };
    DBEdit2->OnClick = [this](QObject* s) { DBEdit2Click(s); };
    DBEdit2->OnDblClick = [this](QObject* s) { DBEdit2Click(s); };
    DBEdit2->OnEnter = [this](QObject* s) { DBEdit2Click(s); };
    DBComboBox2->OnChange = [this](QObject* s) { DBComboBox2Change(s); };
}

void TF_FiltroGlobal2::B_OK1Click(QObject*) { SetModalResult(mrOk); }
void TF_FiltroGlobal2::B_Cancela1Click(QObject*) { SetModalResult(mrCancel); }

void TF_FiltroGlobal2::Q_CriterioAfterInsert(platform::db::DataSet& ds) {
    ds.FieldByName(QStringLiteral("CONECTOR")).SetAsString(QStringLiteral("E"));
    ds.FieldByName(QStringLiteral("OPERADOR")).SetAsString(QStringLiteral("IGUAL"));
    if (DBComboBox1->currentIndex() < 0) ds.FieldByName(QStringLiteral("CAMPO")).SetAsString(CampoDefault);
}

void TF_FiltroGlobal2::DBEdit1Click(QObject*) {
    const QString op = Q_Criterio->Active() && !Q_Criterio->IsEmpty() ? Q_Criterio->FieldByName(QStringLiteral("OPERADOR")).AsString() : QString();
    DBEdit1->SetReadOnly(op == QLatin1String("NULO"));
    DBEdit1->setCursor(DBEdit1->ReadOnly() ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TF_FiltroGlobal2::DBEdit2Click(QObject*) {
    const QString op = Q_Criterio->Active() && !Q_Criterio->IsEmpty() ? Q_Criterio->FieldByName(QStringLiteral("OPERADOR")).AsString() : QString();
    DBEdit2->SetReadOnly(op != QLatin1String("ENTRE"));
    DBEdit2->setCursor(DBEdit2->ReadOnly() ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TF_FiltroGlobal2::DBComboBox2Change(QObject*) {
    if (!Q_Criterio->Active() || Q_Criterio->IsEmpty()) return;
    const QString op = DBComboBox2->currentText();
    if (Q_Criterio->State() == platform::db::DataSetState::Browse) Q_Criterio->Edit();
    if (op == QLatin1String("NULO")) Q_Criterio->FieldByName(QStringLiteral("VALOR1")).Clear();
    if (op != QLatin1String("ENTRE")) Q_Criterio->FieldByName(QStringLiteral("VALOR2")).Clear();
    DBEdit1Click(DBEdit1);
    DBEdit2Click(DBEdit2);
}

void TF_FiltroGlobal2::Filtro(Query*& MTable) {
    DBComboBox1->clear();
    CampoDefault.clear();
    if (MTable->Active()) {
        for (int i = 0; i < MTable->FieldCount(); ++i) DBComboBox1->addItem(MTable->Fields(i).ServerName());
        if (MTable->FieldCount() > 0) CampoDefault = MTable->Fields(0).ServerName();
    }
    GuardaParametros(*MTable, ParametersValues);
    rtl::ScopeExit limpa{[this] { ParametersValues.clear(); }};
    if (!Q_Criterio->Active()) Q_Criterio->Open();
    Q_Criterio->First();
    OK = false;
    if (ShowModal() != mrOk) return;
    aplica(*MTable);
}

void TF_FiltroGlobal2::aplica(Query& mtable) {
    Q_Criterio->CheckBrowseMode();
    const CorteDoFiltro corte = CortaFiltro(mtable.SQL());
    QStringList linhas = corte.linhas;
    platform::db::Params novos;
    const platform::db::Params daLista = [&] {
        Query cab;
        cab.SetSqlLines(linhas);
        return cab.ParamsList();
    }();
    auto liga = [&](FieldType tipo, const QString& valor) {
        const QString nome = nomeLivre(QStringLiteral("FILTRO2_"), daLista, novos);
        platform::db::Param p(nome);
        if (!ligaValor(p, tipo, valor)) {
            MessageDlg(QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"), MsgDlgType::mtError, mbOK);
            rtl::Abort();
        }
        novos.add(nome).setDataType(p.dataType()).setValue(p.value());
        return u':' + nome;
    };
    int linhasCriterio = 0;
    ForEachRecord(*Q_Criterio, [&] {
        const QString conector = Q_Criterio->FieldByName(QStringLiteral("CONECTOR")).AsString();
        const QString nomeCampo = Q_Criterio->FieldByName(QStringLiteral("CAMPO")).AsString();
        const QString op = Q_Criterio->FieldByName(QStringLiteral("OPERADOR")).AsString();
        const QString v1 = Q_Criterio->FieldByName(QStringLiteral("VALOR1")).AsString();
        const QString v2 = Q_Criterio->FieldByName(QStringLiteral("VALOR2")).AsString();
        // The field must be one of the list's own: its name goes into the statement.
        platform::db::Field* campo = mtable.FindField(nomeCampo);
        if (!campo) {
            MessageDlg(QStringLiteral("Erro no Critério de Seleção!"), MsgDlgType::mtError, mbOK);
            rtl::Abort();
        }
        const FieldType tipo = campo->DataType();
        QString operador, valor;
        QString coluna = CampoEntreAspas(campo->ServerName());
        if (op == QLatin1String("ENTRE")) operador = QStringLiteral("BETWEEN");
        else if (op == QLatin1String("INICIADO") || op == QLatin1String("FINALIZADO") || op == QLatin1String("CONTENDO")) operador = QStringLiteral("LIKE");
        else if (op == QLatin1String("IGUAL")) operador = QStringLiteral("=");
        else if (op == QLatin1String("MAIOR")) operador = QStringLiteral(">");
        else if (op == QLatin1String("MAIOR IGUAL")) operador = QStringLiteral(">=");
        else if (op == QLatin1String("MENOR")) operador = QStringLiteral("<");
        else if (op == QLatin1String("MENOR IGUAL")) operador = QStringLiteral("<=");
        else if (op == QLatin1String("DIFERENTE")) operador = QStringLiteral("<>");
        else if (op == QLatin1String("NULO")) operador = QStringLiteral("IS NULL");
        else if (op == QLatin1String("DENTRO")) operador = QStringLiteral("IN");
        if (operador == QLatin1String("LIKE")) {
            QString padrao = v1.trimmed();
            if (op == QLatin1String("INICIADO")) padrao = padrao + u'%';
            else if (op == QLatin1String("FINALIZADO")) padrao = u'%' + padrao;
            else padrao = u'%' + padrao + u'%';
            const QString nome = nomeLivre(QStringLiteral("FILTRO2_"), daLista, novos);
            novos.add(nome).setAsString(padrao);
            valor = u':' + nome;
            if (!campoTexto(tipo)) coluna = QStringLiteral("CAST(") + coluna + QStringLiteral(" AS varchar)");
        } else if (operador == QLatin1String("IN")) {
            QStringList itens;
            for (QString e : v1.split(u',')) {
                e = e.trimmed();
                if (e.size() >= 2 && e.startsWith(u'\'') && e.endsWith(u'\'')) e = e.mid(1, e.size() - 2);
                itens << liga(tipo, e);
            }
            valor = u'(' + itens.join(QStringLiteral(", ")) + u')';
        } else if (operador == QLatin1String("BETWEEN")) {
            valor = liga(tipo, v1.trimmed());
            valor += QStringLiteral(" AND ") + liga(tipo, v2.trimmed());
        } else if (!operador.isEmpty() && operador != QLatin1String("IS NULL")) {
            valor = liga(tipo, v1.trimmed());
        }
        if (operador.isEmpty()) {
            MessageDlg(QStringLiteral("Erro no Critério de Seleção!"), MsgDlgType::mtError, mbOK);
            rtl::Abort();
        }
        if (linhasCriterio == 0) linhas << kMarcadorWhere << QStringLiteral("WHERE ");
        const QString con = linhasCriterio == 0 ? QString()
                          : conector == QLatin1String("OU") ? QStringLiteral("OR") : QStringLiteral("AND");
        linhas << con + QStringLiteral("  ") + coluna + u' ' + operador + u' ' + valor;
        ++linhasCriterio;
    });
    QStringList teste = linhas;
    teste << (linhasCriterio > 0 ? QStringLiteral("AND 1 = 0") : QStringLiteral("WHERE 1 = 0"));
    QryTeste->Close();
    QryTeste->SetSqlLines(teste);
    RestauraParametros(*QryTeste, ParametersValues);
    RestauraParametros(*QryTeste, novos);
    bool passou = true;
    try {
        QryTeste->Open();
        QryTeste->Close();
    } catch (const std::exception&) {
        passou = false;
    }
    if (!passou) {
        MessageDlg(QStringLiteral("Erro no Critério de Seleção!"), MsgDlgType::mtError, mbOK);
        return;
    }
    CursorAmpulheta ampulheta;
    mtable.SetSqlLines(linhas + corte.cauda);
    RestauraParametros(mtable, ParametersValues);
    RestauraParametros(mtable, novos);
    mtable.Open();
    OK = true;
}

// ---------------------------------------------------------------------------------------------

TFilter::TFilter(Form* owner) : TF_Global_Form(owner, 1) {
    setObjectName(QStringLiteral("Filter"));
    setWindowTitle(QStringLiteral("Filter"));
    KeyPreview = true;
    B_OK = ToolBar1->AddButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = ToolBar1->AddButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
}

void TFilter::FormKeyPress(QObject*, QChar& key) {
    if (key != QChar(13)) return;
    QWidget* active = ActiveControl();
    for (QWidget* w = active; w; w = w->parentWidget())
        if (auto* g = dynamic_cast<platform::ui::Grid*>(w)) {
            g->SelectNextColumn();
            return;
        }
    if (active && dynamic_cast<Memo*>(active)) return;
    key = QChar(0);
    SelectNext(true);
}

TFilter5::TFilter5(Form* owner) : TF_Global_Form(owner, 5) {
    setObjectName(QStringLiteral("Filter5"));
    setWindowTitle(QStringLiteral("Filter5"));
    KeyPreview = true;
    SpeedButton2 = ToolBar1->AddButton(QStringLiteral("SpeedButton2"), QStringLiteral("&OK"));
    SpeedButton1 = ToolBar1->AddButton(QStringLiteral("SpeedButton1"), QStringLiteral("&Cancela"));
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
}

void TFilter5::SpeedButton2Click(QObject*) {
    SetActiveControl(nullptr);
    SetModalResult(mrOk);
}

void TFilter5::SpeedButton1Click(QObject*) {
    SetActiveControl(nullptr);
    SetModalResult(mrCancel);
}

void TFilter5::FormKeyPress(QObject*, QChar& key) {
    if (key != QChar(13)) return;
    QWidget* active = ActiveControl();
    if (!active) return;
    for (QWidget* w = active; w; w = w->parentWidget())
        if (auto* g = dynamic_cast<platform::ui::Grid*>(w)) {
            g->SelectNextColumn();
            return;
        }
    key = QChar(0);
    // Errors of the move are ignored.
    try {
        SelectNext(true);
    } catch (...) {
    }
}

}  // namespace velmo

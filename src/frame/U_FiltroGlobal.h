#pragma once
// The filter dialogs of the list screens. TF_FiltroGlobal (generation 2): the user composes a
// condition of their own in the criterion memo, helped by operator buttons, and chooses an
// ordering; every value a button adds goes into the statement as a bound parameter, and the
// statements that carry the user's condition run in a read-only transaction. TF_FiltroGlobal2
// (generation 5): rows of structured criteria, every value bound.
#include <functional>
#include <vector>

#include <QListWidget>

#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"

namespace platform::ui {
class DBCtrlGrid;
class DBNavigator;
}  // namespace platform::ui

namespace velmo {

// Runs f on the database in a read-only transaction: its own when none is open (rolled back
// afterwards; rows a query read stay readable), else a savepoint of the open one, rolled back
// to, with a statement time-out (VELMO_FILTER_TIMEOUT, 30s by default) that ends with it; a
// statement past it fails with the clerk's message. f runs as the role velmo_filtro, which reads
// no secret column (velmo.coluna_secreta), and the session's role comes back with the end. Settings f changed end with it, and session
// advisory locks it took are released, every hold of them. Not covered: a session lock the
// caller already held that f takes again keeps f's extra holds, as the database shows one row
// per lock, not per hold, and cannot tell them from the caller's own.
void SomenteLeitura(platform::db::Database& db, const std::function<void()>& f);

// The clerk's message for a criterion that failed: the filter's own text (with ours of a
// time-out); the server's text goes to the log only.
QString MensagemErroFiltro(const std::exception& e);

// A parameter of the list's query as the dialog found it.
struct ValorParametro {
    QVariant valor;
    QString nome;
    platform::db::FieldType tipo = platform::db::FieldType::Unknown;
};
void GuardaParametros(platform::db::Query& q, std::vector<ValorParametro>& destino);
// Sets each kept value on the query's parameter of that name (names the query no longer has
// are skipped).
void RestauraParametros(platform::db::Query& q, const std::vector<ValorParametro>& valores);
void RestauraParametros(platform::db::Query& q, const platform::db::Params& valores);

class TF_FiltroGlobal : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal(Form* owner = nullptr);

    platform::ui::PageControl* PageControl1;
    platform::ui::TabSheet *TabSheet1, *TabSheet2;
    QListWidget* ListFieldWhere;
    platform::ui::Memo* MemoWhere;
    platform::ui::SpeedButton* SpeedButtons[17] = {};  // 1 "&Limpar", 2 "&Restaurar", 3..16 the operators
    QListWidget* ListFieldOrder;
    QListWidget* ListFieldOrderSelect;
    platform::ui::SpeedButton *B_adiciona, *B_Remove;
    platform::ui::CheckBox* ckDesc;
    platform::ui::SpeedButton *B_OK, *B_Cancela;
    platform::db::Query* Query1;

    QString SQLCommand;
    QString ResultCommand;
    std::vector<ValorParametro> ParametersValues;
    int ParametersCount = 0;
    QString Valor;
    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;
    // The values the operator buttons bound into the memo (:FILTRO_1 ...); the list keeps them
    // with its last criterion.
    platform::db::Params ValoresAdicionados;

    QString Filtro(platform::db::Query*& MainTable, bool Oculto);
    QString Expressao(const QString& titulo, const QString& operador);
    QString ExpressaoLike(int opcao);

    virtual void B_OKClick(QObject* sender);
    virtual void B_CancelaClick(QObject* sender);
    virtual void B_adicionaClick(QObject* sender);
    virtual void B_RemoveClick(QObject* sender);
    void ListFieldOrderDblClick(QObject*) { B_adiciona->Click(); }
    void ListFieldOrderSelectDblClick(QObject*) { B_Remove->Click(); }
    void ListFieldWhereDblClick(QObject*) {}
    void SpeedButtonClick(int n);

    // The ordering list's items (what the list screen keeps as comma text).
    QStringList ItensOrdem() const;
    void DefineItensOrdem(const QStringList& itens);

private:
    platform::db::Field* campoSelecionado() const;
    // A value typed for the selected field, bound as a new parameter; returns its token.
    QString novoParametro(platform::db::Field& campo, const QString& valor);
    void acrescenta(const QString& texto);
    platform::db::Query* MTable = nullptr;
    QString StrWhere;
};

class TF_FiltroGlobal2 : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(Form* owner = nullptr);

    platform::db::Query* Q_Criterio;
    platform::db::UpdateSql Upd_Criterio;
    platform::ui::DataSource* DS_Criterio;
    platform::ui::DBCtrlGrid* DBCtrlGrid1;
    platform::ui::DBComboBox *DBComboBox3, *DBComboBox1, *DBComboBox2;
    platform::ui::DBEdit *DBEdit1, *DBEdit2;
    platform::ui::DBNavigator* DBNavigator1;
    platform::ui::SpeedButton *DBNavigator1Insert, *DBNavigator1Delete;
    platform::ui::SpeedButton *B_OK, *B_Cancela;
    platform::db::Query* QryTeste;
    bool OK = false;

    void Filtro(platform::db::Query*& MTable);

    virtual void B_OK1Click(QObject* sender);
    virtual void B_Cancela1Click(QObject* sender);
    void Q_CriterioAfterInsert(platform::db::DataSet& ds);
    void DBEdit1Click(QObject* sender);
    void DBEdit2Click(QObject* sender);
    void DBComboBox2Change(QObject* sender);

private:
    void aplica(platform::db::Query& mtable);
    std::vector<ValorParametro> ParametersValues;
    QString CampoDefault;
};

// The plain OK/Cancel dialog bases of many small dialogs.
class TFilter : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TFilter(Form* owner = nullptr);
    platform::ui::SpeedButton *B_OK, *B_Cancela;
    virtual void B_OKClick(QObject*) { Close(); }
    virtual void B_CancelaClick(QObject*) { Close(); }
    virtual void FormKeyPress(QObject* sender, QChar& key);
};

class TFilter5 : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TFilter5(Form* owner = nullptr);
    platform::ui::SpeedButton *SpeedButton2, *SpeedButton1;
    virtual void SpeedButton2Click(QObject* sender);
    virtual void SpeedButton1Click(QObject* sender);
    virtual void FormKeyPress(QObject* sender, QChar& key);
};

}  // namespace velmo

#pragma once
// The four search dialogs that start-up creates and every screen reuses: the user picks a row
// (the report variant: several) of a statement the calling screen supplies. The searched value
// always goes to the statement as a bound parameter.
#include <QRadioButton>

#include <utility>
#include <vector>

#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"

namespace velmo {

enum pgStyle { pgSingle, pgWordSearch };

// The comparison of a word search ("Contendo", "Iniciado", "Finalizado" or a comparison operator
// of the search's fixed list) with the parameter VALORPESQUISA; `valorLigado` gets the value to
// bind (trimmed, with its wildcards).
QString PredicadoBusca(const QString& operador, const QString& valor, QString& valorLigado);

// Ordering by keyword cutting with the reopen: "Erro no filtro!" puts the previous text back.
void OrdenaGrid(platform::ui::Grid& grid, int column);

class TF_PesquisaGlobal : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(Form* owner = nullptr, const QString& name = QStringLiteral("F_PesquisaGlobal"));
    platform::ui::SpeedButton *B_OK, *B_Cancela, *B_Tabela;
    platform::ui::Panel* Panel1;
    platform::ui::Edit* Word_Search;
    platform::ui::SpeedButton* B_Pesquisa;
    platform::ui::Label* Label1;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    platform::ui::DBGrid* DBGrid1;
    platform::ui::DataSource* DataSource1;
    platform::db::Query* Query;
    platform::ui::PopupMenu* PopupMenu1;
    platform::ui::MenuItem *Pesquisar1, *OK1, *Cancela1;
    // The search text's menu: runs the search, then the grid takes the focus.
    platform::ui::PopupMenu* PopupMenu2;
    platform::ui::MenuItem* Pesquisar2;

    int ResultField = 1;
    bool WordSearch = false;
    Form* TableForm = nullptr;

    QVariant Open();
    QVariant GetResults(int index) const;

    void FormShow(QObject* sender) override;
    virtual void B_PesquisaClick(QObject* sender);
    virtual void B_OKClick(QObject*) { SetModalResult(platform::ui::mrOk); }
    virtual void B_CancelaClick(QObject*) { SetModalResult(platform::ui::mrCancel); }

private:
    std::vector<QVariant> Results;
};

// Generations 2 and 5 and the report variant share the search panel and its search.
class TPesquisaGlobalBase : public TF_Single_Form5 {
    Q_OBJECT
public:
    platform::ui::SpeedButton *B_OK, *B_Cancela, *B_Tabela;
    platform::ui::Panel* Panel1;
    QComboBox *ComboBox1, *ComboBox2;
    platform::ui::Edit* Word_Search;
    QRadioButton *RadioMinuscula, *RadioMaiuscula, *RadioIdentico;
    // B_Pesquisa in generation 2, B_Localiza in generation 5.
    platform::ui::SpeedButton* B_Busca;
    platform::ui::Grid* DBGrid1 = nullptr;
    platform::ui::DataSource* DataSource1;
    platform::db::Query* Query;
    platform::ui::PopupMenu* PopupMenu1;
    platform::ui::MenuItem *Pesquisar1, *OK1, *Cancela1;
    // The search text's menu: Localizar1 in generation 5, Pesquisar2 in generation 2.
    platform::ui::PopupMenu* PopupMenu2;
    platform::ui::MenuItem *Localizar1 = nullptr, *Pesquisar2 = nullptr;

    int ResultField = 1;
    bool WordSearch = false;
    Form* TableForm = nullptr;

    // The comparison of the search condition; the value is bound, never spliced.
    QString Predicado(const QString& operador, const QString& valor);
    // The value the last Predicado bound, and its parameter's name.
    static QString NomeParametro() { return QStringLiteral("VALORPESQUISA"); }
    const QString& ValorPredicado() const { return valor_; }
    // Values the caller binds into its own text, kept through every search of one opening.
    platform::db::Params ValoresFixos;

    virtual void B_OKClick(QObject*) { SetModalResult(platform::ui::mrOk); }
    virtual void B_CancelaClick(QObject*) { SetModalResult(platform::ui::mrCancel); }
    virtual void B_PesquisaClick(QObject* sender);
    virtual void DBGrid1TitleClick(platform::ui::Grid& grid, int column);
    void Word_SearchChange(QObject*);

protected:
    TPesquisaGlobalBase(Form* owner, const QString& name, int geracao);
    // The lines the search rebuilds its query from (generations 2 and 5: the current ones).
    virtual QStringList linhasDaBusca() const { return Query->SQL(); }
    virtual QStringList linhasExtras() const { return {}; }
    void preencheCampos(const QStringList& remover);
    int geracao_;

private:
    QString valor_;
};

class TF_PesquisaGlobal2 : public TPesquisaGlobalBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(Form* owner = nullptr, const QString& name = QStringLiteral("F_PesquisaGlobal2"));
    platform::ui::SpeedButton* B_Pesquisa;
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);
    // The same on a text with :name parameters of its own, bound to `valores` on every search.
    QVariant Open(const QString& SQL, const platform::db::Params& valores, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style);
    void FormShow(QObject* sender) override;
};

class TF_PesquisaGlobal5 : public TPesquisaGlobalBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(Form* owner = nullptr, const QString& name = QStringLiteral("F_PesquisaGlobal5"));
    platform::ui::SpeedButton* B_Localiza;
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField = QString());
    // The same on a text with :name parameters of its own, bound to `valores` on every search.
    QVariant Open(const QString& SQL, const platform::db::Params& valores, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString& OrderField = QString());
    void FormShow(QObject* sender) override;
};

struct TParametrosPesquisa {
    QString Sql;
    QVariant ResultField = 1;
    QVariant DefaultField = 2;
    QVariant DefaultOperator = 3;
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public TPesquisaGlobalBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(Form* owner = nullptr);
    platform::ui::SpeedButton* B_Localiza;
    platform::ui::Panel *pnlAtivo, *pnlMultiplasSelecao;
    platform::ui::CheckBox *chkAtivos, *chkInativos;
    platform::ui::SpeedButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao;
    platform::ui::Grid* cxGrid1;  // the view cxGrid1DBTableView1
    platform::db::UpdateSql UPD_Query;
    TParametrosPesquisa parametrosPesquisa;

    // A new list owned by the caller, or null when the user cancels or an error occurs.
    QStringList* Open();
    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void B_PesquisaClick(QObject* sender) override;
    void cxGrid1DBTableView1DblClick(QObject* sender);
    // 1 selects, 0 clears, -1 inverts every row.
    void MarcaTodos(int modo);

protected:
    QStringList linhasDaBusca() const override;
    QStringList linhasExtras() const override;

private:
    void reinicia() { parametrosPesquisa = TParametrosPesquisa(); }
    int indiceAtivo_ = -1;
    int indiceSel_ = -1;
};

extern platform::ui::GlobalForm<TF_PesquisaGlobal> F_PesquisaGlobal;
extern platform::ui::GlobalForm<TF_PesquisaGlobal2> F_PesquisaGlobal2;
// The word search of F_PesquisaGlobal2 over a text whose parameters are bound here: the result
// column (1-based, the first by default) of the row chosen; null when cancelled or without the
// search dialog.
QVariant PesquisaPalavras(const char* sql, const std::vector<std::pair<const char*, QVariant>>& parametros, int resultado = 1);
// The same with the default search column and operator (1-based) of the caller.
QVariant PesquisaPalavras2(const char* sql, const std::vector<std::pair<const char*, QVariant>>& parametros, int resultado,
                           int campoPadrao, int operadorPadrao);
// The word search of F_PesquisaGlobal over a text with the parameter :WordSearch: the result
// column of the row chosen; null when cancelled or without the search dialog.
QVariant PesquisaPalavras1(const char* sql, int resultado);
// The same with parameters of the caller's own, bound here, and the word search off.
QVariant PesquisaParametros1(const char* sql, const std::vector<std::pair<const char*, QVariant>>& parametros, int resultado);
// The same with the text's other parameters bound here.
QVariant PesquisaPalavras1(const char* sql, const std::vector<std::pair<const char*, QVariant>>& parametros, int resultado);
extern platform::ui::GlobalForm<TF_PesquisaGlobal5> F_PesquisaGlobal5;
// The word search of F_PesquisaGlobal5 over a text whose parameters are bound here: the result
// column of the row chosen; null when cancelled or without the search dialog.
QVariant PesquisaPalavras5(const char* sql, const std::vector<std::pair<const char*, QVariant>>& parametros, int resultado,
                           int campoPadrao, int operadorPadrao);
extern platform::ui::GlobalForm<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

}  // namespace velmo

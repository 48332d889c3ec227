#pragma once
// The generation-2 list screen: the rows of one query in a grid with new, change (or view),
// delete, filter and print, enabled by the user's rights as the database reports them. The
// base does not know the record: a descendant binds its buttons to its record screen
// (NovoRegistro, AlteraRegistro, ExcluiRegistro) with MainTable. Also the shared routines of
// the list module.
#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"

namespace velmo {

// The user's rights on the open screen (1 = not allowed, null = allowed).
struct Direitos {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
Direitos LeDireitos();

// Empties the target (closing and reopening it) and appends every row of the source, the
// field values copied by position.
void CopiaRegistros(platform::db::DataSet& target, platform::db::DataSet& source);
// Orders the column's query by that column, always ascending (the query is the grid's dataset).
void OrdenaPorColuna(platform::ui::Grid& grid, int column);

class TF_EntryGrid2 : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(Form* owner = nullptr);

    platform::ui::PopupMenu* PopupMenu1;
    platform::ui::MenuItem *Novo1, *Altera1, *Exclui1, *Filtro1, *Imprime1, *Sair1, *Permisses1;
    platform::ui::SpeedButton *B_Novo, *B_Altera, *B_Exclui, *B_Filtro, *B_Print, *B_Sair;

    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    // The values that the filter dialog's buttons bound into the criterion.
    platform::db::Params ULTIMOS_VALORES_Filtro;
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;
    platform::db::Query* MainTableFiltro = nullptr;
    QObject* Report = nullptr;
    platform::ui::DBGrid* Grid = nullptr;
    platform::ui::Grid* cxGridTV = nullptr;
    platform::ui::Grid* cxGridBandTV = nullptr;
    platform::db::Query* MainTable = nullptr;
    QList<QObject*> ReportFields;
    QString Log_Velmo;

    void SetMaintableFiltro(platform::db::Query* query) { MainTableFiltro = query; }
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    void AplicaFiltro(const QString& condicao);
    void AtualizaValueFields(const QString& pChaveUnica);

    virtual void FormCreate(QObject* sender);
    virtual void FormShow(QObject* sender);
    virtual void FormDestroy(QObject* sender);
    virtual void FormKeyPress(QObject* sender, QChar& key);
    void B_SairClick(QObject* sender) override;
    virtual void B_NovoClick(QObject* sender);
    virtual void B_AlteraClick(QObject* sender);
    virtual void B_ExcluiClick(QObject* sender);
    virtual void B_FiltroClick(QObject* sender);
    virtual void B_PrintClick(QObject* sender);
    virtual void Novo1Click(QObject*) { B_Novo->Click(); }
    virtual void Altera1Click(QObject*) { B_Altera->Click(); }
    virtual void Exclui1Click(QObject*) { B_Exclui->Click(); }
    virtual void Filtro1Click(QObject*) { B_Filtro->Click(); }
    virtual void Imprime1Click(QObject*) { B_Print->Click(); }
    virtual void Sair1Click(QObject*) { B_Sair->Click(); }
    // Title click of a grid on this screen: ascending, then descending on the same column.
    virtual void OnCliqueTitulo(platform::ui::Grid& grid, int column);

    // Opens the filtered query; a criterion typed by the user runs read-only.
    void AbreMainTableFiltro();

protected:
    void contextMenuEvent(QContextMenuEvent*) override;

private:
    void filtra(const QString& condicaoExtra, bool oculto);
};

// Shared by the title clicks of the list module: the one-text ordering and its reopen, and the
// remembered ordering of a generation-2 list whose filtered query it is.
void OrdenaQueryTexto(platform::ui::Grid& grid, int column, bool alternada);

}  // namespace velmo

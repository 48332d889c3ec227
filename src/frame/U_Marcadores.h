#pragma once
// Screens change the ordering and the condition of a query by rewriting its SQL between comment
// markers, never by filtering rows on the client. These are the rewrites, as pure text
// operations; a query text is handled as one text (each line followed by a line break) or as
// its list of lines.
#include <QString>
#include <QStringList>

namespace platform::db {
class Query;
}
namespace platform::ui {
class Grid;
}

namespace velmo {

inline const QString kMarcadorWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kMarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");
inline const QString kSufixoAsc = QStringLiteral(" ASC /* ORDER ASC */");
inline const QString kSufixoDesc = QStringLiteral(" DESC /* ORDER DESC */");

// The field's name in double quotes, inner quotes doubled.
QString CampoEntreAspas(const QString& campo);
// The text of a list of lines: every line followed by a line break.
QString TextoDasLinhas(const QStringList& linhas);
// The lines of a text; a final line break makes no empty last line.
QStringList LinhasDoTexto(const QString& texto);
// The last line that holds the marker; a marker only on the first line counts as not found (-1).
int UltimaLinhaCom(const QStringList& linhas, const QString& marcador);

// Ordering by a column title, alternating ascending and descending on the same column, as one
// text: cuts at the order marker, or wraps the text once in "SELECT * FROM (" ... ") X".
QStringList OrdemAlternada(const QString& sql, const QString& campo);
// The same, always ascending and without a direction suffix.
QStringList OrdemPorColuna(const QString& sql, const QString& campo);

// How a screen decides to add the WHERE marker before its first ordering.
enum class InclusaoWhere {
    SemMarcadorNoTexto,   // when the WHERE marker occurs nowhere in the SQL
    SemOrdemAnterior,     // exactly when no order marker line was found
};
// Ordering by a column as lines; sufixo is "" or a direction such as " DESC".
QStringList OrdemPorLinhas(const QStringList& linhas, const QString& campo, InclusaoWhere regra,
                           const QString& sufixo = QString());
// A click on a grid's column title: the grid's query reopened ordered by that column's field
// (OrdemPorLinhas); nothing happens for a closed query or a column with no field of it.
void OrdenaPeloTitulo(platform::ui::Grid& grid, int column, InclusaoWhere regra, const QString& sufixo = QString());
// Ordering of a search dialog's own query.
QStringList OrdemDaPesquisa(const QStringList& linhas, const QString& campo);
// The condition of a search dialog's query replaced by one line; the ordering stays.
QStringList CondicaoDaPesquisa(const QStringList& linhas, const QString& condicao);
// The search dialogs' wrapping of a caller's text.
QStringList EnvolvePesquisa(const QStringList& linhas, bool relatorio = false);

// Ordering by keyword cutting, for queries without markers: the text up to the first "where" or
// "order by", the old condition, and a new alternating ordering unless the old one was exactly
// the clicked column.
QString OrdenaGridTexto(const QString& sql, const QString& campo);

// A string list's comma text and back: an item with a blank, comma or double quote is written
// between double quotes with its quotes doubled.
QString TextoVirgulas(const QStringList& itens);
QStringList ListaDeVirgulas(const QString& texto);

// The filter of the generation-2 lists, as one text: the condition from the criterion memo and
// the extra condition, each in its own parentheses; the ordering from the chosen items (an item
// "campo desc" becomes the quoted name followed by desc); the test statement that only checks
// the text ("1 = 0") and the statement the list takes.
QString CondicaoDoFiltro(const QString& memo, const QString& extra);
QString OrdenacaoDoFiltro(const QStringList& itens);
struct TextosDoFiltro {
    QString teste;
    QString resultado;
};
TextosDoFiltro FiltroGlobalTexto(const QString& sqlPrincipal, const QString& memo, const QString& extra,
                                 const QStringList& ordem);

// The filter of the generation-5 lists, as lines: the statement cut at its last WHERE marker,
// and the tail from its last order marker (set aside to be put back after the new condition).
struct CorteDoFiltro {
    QStringList linhas;
    QStringList cauda;
};
CorteDoFiltro CortaFiltro(const QStringList& sql);

// Sets the query's lines (its parameter values stay by name) and opens it under the hourglass;
// the default cursor comes back also when opening fails.
void ReabreComSql(platform::db::Query& query, const QStringList& linhas);
class CursorAmpulheta {
public:
    CursorAmpulheta();
    ~CursorAmpulheta();
    CursorAmpulheta(const CursorAmpulheta&) = delete;
    CursorAmpulheta& operator=(const CursorAmpulheta&) = delete;
};

}  // namespace velmo

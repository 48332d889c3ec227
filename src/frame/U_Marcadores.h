#pragma once
// Screens change the ordering and the condition of a query by rewriting its SQL between comment
// markers, never by filtering rows on the client. These are the rewrites, as pure text
// operations; a query text is handled as one text (each line followed by a line break) or as
// its list of lines.
#include <QString>
#include <QStringList>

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

}  // namespace velmo

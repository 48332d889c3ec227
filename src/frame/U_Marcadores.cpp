#include "frame/U_Marcadores.h"

#include <QApplication>
#include <QCursor>

#include <algorithm>

#include "platform/db/DataSet.h"
#include "platform/ui/Grid.h"

namespace velmo {

namespace {

QString semQuebraFinal(QString s) {
    if (s.endsWith(QLatin1String("\r\n"))) s.chop(2);
    else if (s.endsWith(u'\n')) s.chop(1);
    return s;
}

QStringList ordemEmTexto(const QString& sql, const QString& campo, const QString& sufixo) {
    QString s = sql;
    const qsizetype p = s.indexOf(kMarcadorOrderBy);
    if (p >= 0) s = s.left(p);
    else s = QStringLiteral("SELECT * FROM (") + s + QStringLiteral(") X");
    QStringList linhas = LinhasDoTexto(s);
    linhas << kMarcadorOrderBy << QStringLiteral("ORDER BY ") + CampoEntreAspas(campo) + sufixo;
    return linhas;
}

}  // namespace

QString CampoEntreAspas(const QString& campo) {
    QString c = campo;
    c.replace(u'"', QStringLiteral("\"\""));
    return u'"' + c + u'"';
}

QString TextoDasLinhas(const QStringList& linhas) {
    QString t;
    for (const QString& l : linhas) {
        t += l;
        t += u'\n';
    }
    return t;
}

QStringList LinhasDoTexto(const QString& texto) {
    if (texto.isEmpty()) return {};
    QString t = texto;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList l = t.split(u'\n');
    if (t.endsWith(u'\n')) l.removeLast();
    return l;
}

int UltimaLinhaCom(const QStringList& linhas, const QString& marcador) {
    for (int i = int(linhas.size()) - 1; i > 0; --i)
        if (linhas[i].contains(marcador)) return i;
    return -1;
}

QStringList OrdemAlternada(const QString& sql, const QString& campo) {
    const bool eraAsc = sql.contains(QStringLiteral("ORDER BY ") + CampoEntreAspas(campo) + kSufixoAsc);
    return ordemEmTexto(sql, campo, eraAsc ? kSufixoDesc : kSufixoAsc);
}

QStringList OrdemPorColuna(const QString& sql, const QString& campo) { return ordemEmTexto(sql, campo, QString()); }

QStringList OrdemPorLinhas(const QStringList& linhas, const QString& campo, InclusaoWhere regra, const QString& sufixo) {
    QStringList l = linhas;
    const int k = UltimaLinhaCom(l, kMarcadorOrderBy);
    if (k > 0) l = l.mid(0, k);
    const bool incluiWhere = regra == InclusaoWhere::SemMarcadorNoTexto ? !TextoDasLinhas(l).contains(kMarcadorWhere)
                                                                          : k < 0;
    if (incluiWhere) l << kMarcadorWhere;
    l << kMarcadorOrderBy << QStringLiteral("ORDER BY ") + CampoEntreAspas(campo) + sufixo;
    return l;
}

QStringList OrdemDaPesquisa(const QStringList& linhas, const QString& campo) {
    QStringList l = linhas;
    const int k = UltimaLinhaCom(l, kMarcadorOrderBy);
    if (k > 0) l = l.mid(0, k);
    l << kMarcadorOrderBy << QStringLiteral("ORDER BY ") + CampoEntreAspas(campo);
    return l;
}

QStringList CondicaoDaPesquisa(const QStringList& linhas, const QString& condicao) {
    QStringList l = linhas;
    const int w = std::max(UltimaLinhaCom(l, kMarcadorWhere), 0);
    const int o = std::max(UltimaLinhaCom(l, kMarcadorOrderBy), 0);
    for (int i = 0; i < o - w; ++i) l.removeAt(w);
    l.insert(w, kMarcadorWhere);
    l.insert(w + 1, condicao);
    return l;
}

QStringList EnvolvePesquisa(const QStringList& linhas, bool relatorio) {
    QStringList l;
    l << (relatorio ? QStringLiteral("SELECT T.*  FROM (") : QStringLiteral("SELECT * FROM ("));
    l << linhas;
    // PostgreSQL wants the subquery named.
    l << (relatorio ? QStringLiteral(") T ") : QStringLiteral(") X"));
    l << kMarcadorWhere << kMarcadorOrderBy;
    return l;
}

QString OrdenaGridTexto(const QString& sql, const QString& campo) {
    const QString baixo = sql.toLower();
    const qsizetype pw = baixo.indexOf(QLatin1String("where"));
    const qsizetype po = baixo.indexOf(QLatin1String("order by"));
    qsizetype fimCabeca = sql.size();
    if (pw >= 0) fimCabeca = pw;
    if (po >= 0 && po < fimCabeca) fimCabeca = po;
    QString texto = sql.left(fimCabeca);
    if (pw >= 0) {
        const qsizetype ini = pw + 6;
        QString condicao = (po > pw) ? sql.mid(ini, po - ini) : semQuebraFinal(sql.mid(ini));
        condicao = condicao.trimmed();
        if (!condicao.isEmpty()) texto += QStringLiteral(" where ") + condicao;
    }
    const QString quoted = CampoEntreAspas(campo);
    const QString antiga = po >= 0 ? semQuebraFinal(sql.mid(po + 9)) : QString();
    const bool eraAsc = sql.contains(QStringLiteral(" order by ") + quoted + kSufixoAsc);
    if (antiga != quoted) texto += QStringLiteral(" order by ") + quoted + (eraAsc ? kSufixoDesc : kSufixoAsc);
    return texto;
}

QString TextoVirgulas(const QStringList& itens) {
    QStringList partes;
    for (const QString& i : itens) {
        if (i.isEmpty() || i.contains(u' ') || i.contains(u',') || i.contains(u'"')) {
            QString q = i;
            q.replace(u'"', QStringLiteral("\"\""));
            partes << u'"' + q + u'"';
        } else {
            partes << i;
        }
    }
    return partes.join(u',');
}

QStringList ListaDeVirgulas(const QString& texto) {
    QStringList itens;
    const qsizetype n = texto.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && texto[i] == u' ') ++i;
        if (i >= n) break;
        QString item;
        if (texto[i] == u'"') {
            ++i;
            while (i < n) {
                if (texto[i] == u'"') {
                    if (i + 1 < n && texto[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += texto[i++];
            }
            while (i < n && texto[i] != u',') ++i;
        } else {
            while (i < n && texto[i] != u',') item += texto[i++];
            item = item.trimmed();
        }
        itens << item;
        if (i < n && texto[i] == u',') ++i;
    }
    return itens;
}

QString CondicaoDoFiltro(const QString& memo, const QString& extra) {
    const QString m = memo.trimmed(), e = extra.trimmed();
    if (!m.isEmpty() && !e.isEmpty()) return u'(' + m + QStringLiteral(") AND (") + e + u')';
    if (!m.isEmpty()) return u'(' + m + u')';
    if (!e.isEmpty()) return u'(' + e + u')';
    return {};
}

QString OrdenacaoDoFiltro(const QStringList& itens) {
    if (itens.isEmpty()) return {};
    QString o = TextoVirgulas(itens).trimmed();
    // "campo desc" quoted as a whole: the closing quote goes before " desc".
    const QString de = QStringLiteral(" desc\""), para = QStringLiteral("\" desc");
    for (qsizetype p = o.indexOf(de); p >= 0; p = o.indexOf(de)) o.replace(p, de.size(), para);
    return o;
}

TextosDoFiltro FiltroGlobalTexto(const QString& sqlPrincipal, const QString& memo, const QString& extra,
                                 const QStringList& ordem) {
    const QString c = CondicaoDoFiltro(memo, extra);
    const QString o = OrdenacaoDoFiltro(ordem);
    const QString base = QStringLiteral("SELECT * FROM ( ") + sqlPrincipal + QStringLiteral(") X");
    TextosDoFiltro t;
    t.teste = base + (c.isEmpty() ? QStringLiteral(" where 1 = 0") : QStringLiteral(" where ") + c + QStringLiteral(" and 1 = 0"));
    t.resultado = base + (c.isEmpty() ? QString() : QStringLiteral(" where ") + c);
    if (!o.isEmpty()) {
        const QString ordena = kMarcadorOrderBy + QStringLiteral(" order by ") + o;
        t.teste += ordena;
        t.resultado += ordena;
    }
    return t;
}

CorteDoFiltro CortaFiltro(const QStringList& sql) {
    CorteDoFiltro c;
    c.linhas = sql;
    const int w = UltimaLinhaCom(sql, kMarcadorWhere);
    const int b = UltimaLinhaCom(sql, kMarcadorOrderBy);
    if (b > 0) {
        c.cauda = c.linhas.mid(b);
        c.linhas = c.linhas.mid(0, b);
    }
    if (w > 0 && w < c.linhas.size()) c.linhas = c.linhas.mid(0, w);
    return c;
}

CursorAmpulheta::CursorAmpulheta() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
CursorAmpulheta::~CursorAmpulheta() { QApplication::restoreOverrideCursor(); }

void OrdenaPeloTitulo(platform::ui::Grid& grid, int column, InclusaoWhere regra, const QString& sufixo) {
    auto* q = qobject_cast<platform::db::Query*>(grid.DataSet());
    if (!q || !q->Active() || column < 0 || column >= int(grid.Columns().size())) return;
    platform::db::Field* f = q->FindField(grid.Columns()[size_t(column)].FieldName);
    if (!f) return;
    ReabreComSql(*q, OrdemPorLinhas(q->SQL(), f->ServerName(), regra, sufixo));
}

void ReabreComSql(platform::db::Query& query, const QStringList& linhas) {
    CursorAmpulheta ampulheta;
    query.SetSqlLines(linhas);
    query.Open();
}

}  // namespace velmo

#include "frame/U_VELMO_SQL.h"

#include "platform/db/DataSet.h"

using namespace platform::db;

namespace velmo {

void HabilitaBlocoSQL(Query& query, const QStringList& nomes, bool habilita) {
    QString texto = query.SqlText();
    for (const QString& n : nomes) {
        const QString abreR = QStringLiteral("/*") + n + QStringLiteral("(R)");
        const QString fechaR = n + QStringLiteral("(R)*/");
        const QString abreI = QStringLiteral("/*") + n + QStringLiteral("(I)*/");
        const QString fechaF = QStringLiteral("/*") + n + QStringLiteral("(F)*/");
        const QString& abre = habilita ? abreR : abreI;
        const QString& fecha = habilita ? fechaR : fechaF;
        const QString& novoAbre = habilita ? abreI : abreR;
        const QString& novoFecha = habilita ? fechaF : fechaR;
        for (;;) {
            int i = int(texto.indexOf(abre));
            if (i < 0) break;
            int j = int(texto.indexOf(fecha, i + int(abre.size())));
            if (j < 0) break;
            int fim = j + int(fecha.size());
            QString bloco = texto.mid(i, fim - i);
            bloco.replace(abre, novoAbre);
            bloco.replace(fecha, novoFecha);
            if (habilita) bloco.replace(QStringLiteral("::"), QStringLiteral(":"));
            else bloco.replace(QStringLiteral(":"), QStringLiteral("::"));
            texto = texto.left(i) + bloco + texto.mid(fim);
        }
    }
    query.SetSql(texto);
}

QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo) {
    if (antigo.isEmpty()) return texto;
    QString out;
    out.reserve(texto.size());
    qsizetype from = 0;
    for (;;) {
        qsizetype at = texto.indexOf(antigo, from);
        if (at < 0) break;
        out += QStringView(texto).mid(from, at - from);
        out += novo;
        from = at + antigo.size();
    }
    out += QStringView(texto).mid(from);
    return out;
}

void SubstituiTextoSQL(Query& query, const QString& antigo, const QString& novo) {
    QStringList linhas = query.SQL();
    for (QString& l : linhas) l = SubstituiTexto(l, antigo, novo);
    query.SetSqlLines(linhas);
}

void AtualizaDataSet(DataSet& dataset) {
    Bookmark marca = dataset.GetBookmark();
    dataset.Close();
    dataset.Open();
    if (!dataset.IsEmpty() && dataset.BookmarkValid(marca)) dataset.GotoBookmark(marca);
}

bool RegistroAlterado(DataSet* query) {
    if (!query || !query->Active() || query->IsEmpty()) return false;
    const DataSetState estado = query->State();
    for (int i = 0; i < query->FieldCount(); ++i) {
        Field& f = query->Fields(i);
        const bool objeto = f.DataType() == FieldType::Blob || f.DataType() == FieldType::Memo;
        if (objeto) {
            if (f.Modified()) return true;
        } else if (estado == DataSetState::Edit) {
            if (f.AsString() != f.OldAsString()) return true;
        } else if (estado == DataSetState::Insert) {
            if (!f.IsNull()) return true;
        }
    }
    return false;
}

Query* AbreQuery(Query*& variavel, const QString& sql) {
    variavel = new Query(nullptr, QStringLiteral("data_base"));
    variavel->SetSql(sql);
    variavel->Open();
    return variavel;
}

void FechaQueries(QObject* form) {
    if (!form) return;
    // Only the form's own queries: a frame or dialog placed on it owns and closes its own.
    for (Query* q : form->findChildren<Query*>(Qt::FindDirectChildrenOnly))
        if (q->Active()) q->Close();
}

}  // namespace velmo

#include "frame/U_VELMO_SQL.h"

#include "platform/db/DataSet.h"
#include "platform/db/SqlCatalog.h"

using namespace platform::db;

namespace velmo {

void HabilitaBlocoSQL(Query& query, const QStringList& nomes, bool habilita) {
    query.SetSql(switchSqlBlocks(query.SqlText(), nomes, habilita));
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

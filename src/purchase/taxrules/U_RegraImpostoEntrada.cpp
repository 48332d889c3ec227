/*
 * Looks up the tax rules for an entry item and its DIFAL calculation form by running fixed
 * statements with named parameters. The three rule searches differ only in statement and keys, and
 * share one reader that returns the values as a list by position. The calculation form can be
 * asked for one item, with reads shared within a run, or for a whole list in one query; both give
 * "U" when no row is found. Every search uses the date of entry without its time.
 */
#include "purchase/taxrules/U_RegraImpostoEntrada.h"

#include <QLocale>

#include "platform/db/Sql.h"
#include "purchase/taxrules/U_RegraImpostoEntrada_SQL.h"
#include "purchase/taxrules/U_ValidacaoImpostoEntrada.h"

namespace purchase::taxrules {

using platform::db::Params;
using platform::db::Sql;

namespace {

// The first row's values but the priority tag; the single 0 with no row.
TRetornaRegra regra(const char* sql, const Params& parametros) {
    // Only the first row is used, so the order the statement returns decides which rule wins when
    // several fit. The query object has to live as long as q, which refers into it.
    Sql consulta(sql, parametros);
    auto& q = consulta.Open();
    // The list is never empty on this path: a caller can read the first element and take 0 as no
    // rule found.
    if (q.IsEmpty()) return {QVariant(0)};
    TRetornaRegra r;
    r.reserve(q.FieldCount());
    // Callers get values by position, so the order of the statement's columns is part of the
    // contract. Columns PRIORIDADE, A, B give {A, B}: the skipped tag leaves no gap. The
    // comparison ignores case because column names may arrive in either case.
    for (int i = 0; i < q.FieldCount(); ++i)
        if (q.Fields(i).FieldName().compare(QLatin1String("PRIORIDADE"), Qt::CaseInsensitive) != 0) r.push_back(q.Fields(i).Value());
    return r;
}

}  // namespace

TRetornaRegra BuscaParametroImpostoEntradaICMS(qint64 categoria, const QString& ufOrigem, const QString& ufDestino, int natureza,
                                               int enquadramento, qint64 classificacaoFiscal, const QDateTime& dataEntrada) {
    // The only one of the three searches that goes by states and nature, and it takes no entity.
    // The date drops the time, so a note entered at 15:40 searches with the same value as one
    // entered at midnight.
    return regra(BuscaParametroImpostoEntradaICMS_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria},
                                                        {"UF_ORIGEM", ufOrigem},
                                                        {"UF_DESTINO", ufDestino},
                                                        {"NATUREZA_ESTABELECIMENTO", natureza},
                                                        {"ENQUADRAMENTO_ESTABELECIMENTO", enquadramento},
                                                        {"ID_CLASSIFICACAO_FISCAL", classificacaoFiscal},
                                                        {"DATA_ENTRADA", dataEntrada.date()}});
}

TRetornaRegra BuscaParametroImpostoEntradaIPI(qint64 categoria, qint64 classificacaoFiscal, qint64 entidade, const QDateTime& dataEntrada) {
    return regra(BuscaParametroImpostoEntradaIPI_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria},
                                                       {"ID_CLASSIFICACAO_FISCAL", classificacaoFiscal},
                                                       {"ID_ENTIDADE", entidade},
                                                       {"DATA_ENTRADA", dataEntrada.date()}});
}

TRetornaRegra BuscaParametroImpostoEntradaPISCOFINS(qint64 categoria, qint64 classificacaoFiscal, int enquadramento, qint64 entidade,
                                                    const QDateTime& dataEntrada) {
    // Uses the same keys as the IPI search plus the framing.
    return regra(BuscaParametroImpostoEntradaPISCOFINS_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria},
                                                             {"ID_CLASSIFICACAO_FISCAL", classificacaoFiscal},
                                                             {"ENQUADRAMENTO_ESTABELECIMENTO", enquadramento},
                                                             {"ID_ENTIDADE", entidade},
                                                             {"DATA_ENTRADA", dataEntrada.date()}});
}

// Trimming the material makes "123 " and "123" the same key, so both share one read within a run.
// The cst is passed as it comes.
QString RetornaFormaCalculoDifal(const QString& cst, const QString& ufOrigem, const QString& ufDestino, qint64 fornecedor,
                                 const QString& material, qint64 categoria, qint64 natureza, qint64 enquadramento, qint64 classificacao,
                                 double cfop, const QDateTime& dataEntrada) {
    // Within a run over a note's items, one read a set of keys.
    const auto forma = LeiturasDaExecucao::Le(RetornaFormaCalculoDifal_SQL, {{"UF_ORIGEM", ufOrigem},
                                                                            {"UF_DESTINO", ufDestino},
                                                                            {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria},
                                                                            {"DATA_ENTRADA", dataEntrada.date()},
                                                                            {"NATUREZA", natureza},
                                                                            {"ENQUADRAMENTO", enquadramento},
                                                                            {"CLASSIFICACAO", classificacao},
                                                                            {"CFOP", cfop},
                                                                            {"CST", cst},
                                                                            {"MATERIAL", material.trimmed()},
                                                                            {"FORNECEDOR", fornecedor}});
    // No matching row means "U", the same default the list version starts from.
    if (!forma->existe()) return QStringLiteral("U");
    return forma->texto("FORMA");
}

// Answers for a whole list with one query. The result has the length and order of itens: formas[k]
// belongs to itens[k].
std::vector<QString> RetornaFormasCalculoDifal(const std::vector<ItemFormaDifal>& itens, const QString& ufOrigem, const QString& ufDestino,
                                               qint64 fornecedor, qint64 categoria, qint64 natureza, qint64 enquadramento,
                                               const QDateTime& dataEntrada) {
    // Every item starts at "U", so those the query returns no row for need no further handling.
    std::vector<QString> formas(itens.size(), QStringLiteral("U"));
    if (itens.empty()) return formas;
    QStringList csts, materiais, classificacoes, cfops;
    // The four lists run in parallel, and one item's values share the same index in each. Every
    // pass must append to all four, or the later items would be paired with the wrong values.
    for (const ItemFormaDifal& i : itens) {
        csts << i.cst;
        materiais << i.material.trimmed();
        classificacoes << QString::number(i.classificacao);
        // The shortest text that reads back as the same double, so 1.102 is sent as "1.102"
        // without stray digits. QString::number writes a point whatever the user's locale.
        cfops << QString::number(i.cfop, 'g', QLocale::FloatingPointShortest);
    }
    Sql consulta(RetornaFormasCalculoDifal_SQL, {{"UF_ORIGEM", ufOrigem},
                                                 {"UF_DESTINO", ufDestino},
                                                 {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria},
                                                 {"DATA_ENTRADA", dataEntrada.date()},
                                                 {"NATUREZA", natureza},
                                                 {"ENQUADRAMENTO", enquadramento},
                                                 {"FORNECEDOR", fornecedor},
                                                 {"CSTS", platform::db::ArrayText(csts)},
                                                 {"MATERIAIS", platform::db::ArrayText(materiais)},
                                                 {"CLASSIFICACOES", platform::db::ArrayText(classificacoes)},
                                                 {"CFOPS", platform::db::ArrayText(cfops)}});
    for (auto& q = consulta.Open(); !q.Eof(); q.Next()) {
        const qint64 n = q.FieldByName(QStringLiteral("N")).AsInteger();
        // N is the item's position counted from 1, so with three items N = 3 sets formas[2] and N
        // = 4 is ignored. A null form leaves the "U" in place. Rows may come in any order; if an N
        // repeats, the last non-null form wins.
        if (n >= 1 && n <= qint64(formas.size()) && !q.FieldByName(QStringLiteral("FORMA")).IsNull())
            formas[size_t(n - 1)] = q.FieldByName(QStringLiteral("FORMA")).AsString();
    }
    return formas;
}

}  // namespace purchase::taxrules

#pragma once
// The automatic entry-tax rules: the rule of each tax that fits an item best, by the priority
// levels of its table. A rule comes back as its values in the table's layout order (index 0 the
// rule key); no rule is the single value 0. A database failure is not "no rule": it reaches the
// caller, so a broken lookup never clears an item's taxes.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <vector>

namespace purchase::taxrules {

using TRetornaRegra = QVariantList;

// 32 values.
TRetornaRegra BuscaParametroImpostoEntradaICMS(qint64 categoria, const QString& ufOrigem, const QString& ufDestino, int natureza,
                                               int enquadramento, qint64 classificacaoFiscal, const QDateTime& dataEntrada);
// 14 values.
TRetornaRegra BuscaParametroImpostoEntradaIPI(qint64 categoria, qint64 classificacaoFiscal, qint64 entidade, const QDateTime& dataEntrada);
// 19 values.
TRetornaRegra BuscaParametroImpostoEntradaPISCOFINS(qint64 categoria, qint64 classificacaoFiscal, int enquadramento, qint64 entidade,
                                                    const QDateTime& dataEntrada);

// The DIFAL calculation form of an item: "U" when nothing sets it; the text of the first of a
// matching ICMS rule (while automatic taxes and unified notes are in use), the exception of the
// material's fiscal classification, the supplier's choice (empty when the supplier has none).
QString RetornaFormaCalculoDifal(const QString& cst, const QString& ufOrigem, const QString& ufDestino, qint64 fornecedor,
                                 const QString& material, qint64 categoria, qint64 natureza, qint64 enquadramento, qint64 classificacao,
                                 double cfop, const QDateTime& dataEntrada);

// The items' values a DIFAL form depends on.
struct ItemFormaDifal {
    QString cst, material;
    qint64 classificacao = 0;
    double cfop = 0;
};
// The form of each of a run's items at once (one statement), in their order, by the same rules:
// "U" where nothing sets one.
std::vector<QString> RetornaFormasCalculoDifal(const std::vector<ItemFormaDifal>& itens, const QString& ufOrigem, const QString& ufDestino,
                                               qint64 fornecedor, qint64 categoria, qint64 natureza, qint64 enquadramento,
                                               const QDateTime& dataEntrada);

// Whether a lookup found a rule.
inline bool RegraEncontrada(const TRetornaRegra& r) { return !r.isEmpty() && r.at(0).toLongLong() > 0; }

}  // namespace purchase::taxrules

#pragma once
// TX2 text of one CT-e to CT-e XML of its published layout (3.00 or 4.00). The text is a list of
// key=value lines: "Formato=tx2", "incluirCTe", the main fields, "salvarCTe", then the groups, each
// "incluirX", its fields and "salvarX" (the previous documents nest their keys). A key is a TX2
// name of the layout's seed table (data/fiscal/leiautes/cte-V-tx2.tsv), which names the XML path;
// elements follow schema order whatever the order of the text. Refusals are ErroKit naming the key
// or marker and its line.
#include <QByteArray>
#include <QString>

namespace platform::fiscal::cte {

inline constexpr char kNamespace[] = "http://www.portalfiscal.inf.br/cte";

struct Conhecimento {
    QString chave;   // the 44 digits
    QString versao;  // "3.00" or "4.00"
    QByteArray xml;  // CTe, unsigned, checked against the published schema with an empty signature
};

Conhecimento Converter(const QString& texto);

// The published schema of a CT-e of a layout version ("cte-4.00/cte_v4.00.xsd").
QString EsquemaCTe(const QString& versao);
// The layout version of a CT-e's XML (its infCte's versao), empty when it has none.
QString VersaoCTe(const QByteArray& xml);

}  // namespace platform::fiscal::cte

/*
 * Parses a CT-e text once and hands back its layout version and three checked values, or the parse
 * error with `valido` left false.
 */
#include "freight/U_MultiCTe_CTeXml.h"

#include <QRegularExpression>

#include "platform/fiscal/DocumentoXml.h"

namespace freight {

LeituraCTe LeCTe(const QString& xml) {
    static const QRegularExpression cnpj(QStringLiteral("^[0-9]{14}$"));
    static const QRegularExpression valor(QStringLiteral("^[0-9]{1,13}(\\.[0-9]{1,2})?$"));
    LeituraCTe r;
    platform::fiscal::DocumentoXml doc;
    if (!doc.TentaCarregar(xml.toUtf8(), &r.erro)) {
        r.erro.replace(QStringLiteral("O XML não pôde"), QStringLiteral("O XML do CTe não pôde"));
        return r;
    }
    const platform::fiscal::NoXml raiz = doc.Raiz();
    r.versao = raiz.Atributo("versao");
    // The processing document holds the CT-e; a bare CT-e is read the same way.
    platform::fiscal::NoXml inf = raiz.Filho("CTe/infCte");
    // Three shapes are accepted: CTe/infCte under the root, infCte as the root itself, or infCte
    // directly under the root.
    if (!inf.Existe()) inf = raiz.Nome() == QLatin1String("infCte") ? raiz : raiz.Filho("infCte");
    const auto le = [&](const char* caminho, const QRegularExpression* forma, int tamanho) -> QVariant {
        const QString t = inf.Texto(caminho).trimmed();
        // A value of the wrong form becomes null without making the reading invalid: "1234.5" is
        // kept as a total, "1234,50" is not.
        if (t.isEmpty() || (forma && !forma->match(t).hasMatch())) return {};
        return t.left(tamanho);
    };
    r.cnpjEmitente = le("emit/CNPJ", &cnpj, 14);
    r.nomeEmitente = le("emit/xNome", nullptr, 100);
    r.valorPrestacao = le("vPrest/vTPrest", &valor, 20);
    r.valido = true;
    return r;
}

}  // namespace freight

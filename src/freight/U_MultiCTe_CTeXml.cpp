#include "freight/U_MultiCTe_CTeXml.h"

#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

namespace freight {

LeituraCTe LeCTe(const QString& xml) {
    static const QRegularExpression cnpj(QStringLiteral("^[0-9]{14}$"));
    static const QRegularExpression valor(QStringLiteral("^[0-9]{1,13}(\\.[0-9]{1,2})?$"));
    LeituraCTe r;
    QXmlStreamReader leitor(xml);
    QStringList caminho;
    bool raiz = false;
    while (!leitor.atEnd()) {
        const auto t = leitor.readNext();
        if (t == QXmlStreamReader::StartElement) {
            const QString nome = leitor.name().toString();
            if (!raiz) {
                raiz = true;
                r.versao = leitor.attributes().value(QStringLiteral("versao")).toString();
            }
            const bool emInfCte = caminho.size() >= 2 && caminho[caminho.size() - 2] == QLatin1String("infCte");
            const QString pai = caminho.isEmpty() ? QString() : caminho.last();
            QVariant* destino = nullptr;
            const QRegularExpression* forma = nullptr;
            if (emInfCte && pai == QLatin1String("emit") && nome == QLatin1String("CNPJ")) destino = &r.cnpjEmitente, forma = &cnpj;
            else if (emInfCte && pai == QLatin1String("emit") && nome == QLatin1String("xNome")) destino = &r.nomeEmitente;
            else if (emInfCte && pai == QLatin1String("vPrest") && nome == QLatin1String("vTPrest")) destino = &r.valorPrestacao, forma = &valor;
            if (destino && destino->isNull()) {
                // Reads up to the element's end, which then counts as passed.
                const QString texto = leitor.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
                if (!leitor.hasError() && !texto.isEmpty() && (!forma || forma->match(texto).hasMatch())) *destino = texto.left(100);
                continue;
            }
            caminho << nome;
        } else if (t == QXmlStreamReader::EndElement && !caminho.isEmpty()) {
            caminho.removeLast();
        }
    }
    if (leitor.hasError() || !raiz) {
        r = LeituraCTe{};
        r.erro = QStringLiteral("O XML do CTe não pôde ser lido: o documento não é um XML válido (linha %1, coluna %2).")
                     .arg(leitor.lineNumber())
                     .arg(leitor.columnNumber());
        return r;
    }
    r.valido = true;
    return r;
}

}  // namespace freight

#pragma once
// The access key of a supplier's NF-e against the supplier-document status service: whether a
// company checks it, which key may be sent, and what the XML server's DF-e synchronisation
// answered.
#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <QVariant>

namespace purchase {

// The company (null: the session's) checks the keys of its model "55" notes.
bool ConsultaChaveAcessoAtiva(const QString& modeloDocumento, const QVariant& codigoEmpresa);

// A key the status service's filter may carry: exactly 44 digits.
inline bool ChaveAcessoConsultavel(const QString& chave) {
    static const QRegularExpression digitos(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{44}")));
    return digitos.match(chave).hasMatch();
}

// The period of documents asked for: from the issue date to the entry date, or the 15 days
// before the entry date without an issue date; both "dd/mm/yyyy".
struct PeriodoConsulta {
    QString inicio, fim;
};
PeriodoConsulta PeriodoConsultaChave(const QDate& emissao, const QDate& entrada);

// What a synchronisation answer means for the clerk: the label's text and colour, whether the
// status is queried again, and whether the error marker shows.
struct ResultadoSincronizacao {
    enum class Cor { Vermelha, Azul };
    QString texto;
    Cor cor = Cor::Vermelha;
    bool consultaDeNovo = false;
    bool erro = false;
};
inline ResultadoSincronizacao InterpretaSincronizacao(const QString& resposta, const QString& delimitador) {
    using Cor = ResultadoSincronizacao::Cor;
    if (resposta.contains(QStringLiteral("138") + delimitador))
        return {QString::fromUtf8("Existem mais documentos, por favor repita a operação."), Cor::Vermelha, true, false};
    if (resposta.contains(QStringLiteral("137") + delimitador))
        return {QString::fromUtf8("Sincronismo OK. Não existem mais documentos para sincronizar."), Cor::Azul, true, false};
    if (resposta.contains(QStringLiteral("656") + delimitador)) return {QStringLiteral("Consumo indevido, tente mais tarde."), Cor::Vermelha, false, false};
    QString texto = resposta;
    if (resposta.contains(QLatin1String("EXCEPTION")))
        texto.remove(QStringLiteral("EXCEPTION,EspdAPIWebAuthenticationException,"));
    else if (!delimitador.isEmpty())
        texto.replace(delimitador, QStringLiteral("\n"));
    return {texto, Cor::Vermelha, false, true};
}

}  // namespace purchase

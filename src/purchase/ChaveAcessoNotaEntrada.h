#pragma once
// The access key of a supplier's NF-e against the supplier-document status service: whether a
// company checks it, which key may be sent, and what the XML server's DF-e synchronisation
// answered.
#include <QColor>
#include <QString>
#include <QVariant>

namespace purchase {

// The company (null: the session's) checks the keys of its model "55" notes.
bool ConsultaChaveAcessoAtiva(const QString& modeloDocumento, const QVariant& codigoEmpresa);

// A key the status service's filter may carry: exactly 44 digits.
bool ChaveAcessoConsultavel(const QString& chave);

// The period of documents asked for: from the issue date to the entry date, or the 15 days
// before the entry date without an issue date; both "dd/mm/yyyy".
struct PeriodoConsulta {
    QString inicio, fim;
};
PeriodoConsulta PeriodoConsultaChave(const QDate& emissao, const QDate& entrada);

// What a synchronisation answer means for the clerk: the label's text and colour, whether the
// status is queried again, and whether the error marker shows.
struct ResultadoSincronizacao {
    QString texto;
    QColor cor;
    bool consultaDeNovo = false;
    bool erro = false;
};
ResultadoSincronizacao InterpretaSincronizacao(const QString& resposta, const QString& delimitador);

}  // namespace purchase

#pragma once
// The request frame that every Trafegus call shares: the start line with the registry's resource
// and the application code, and one request with the application header whose answer must be a
// JSON object.
#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include "integrations/U_MonitoramentoViagens.h"

namespace integrations {

struct RespostaTrafegus {
    long status = 0;
    QString texto;
    nlohmann::ordered_json json;
    bool objeto = false;
    // The whole "error" member as text, or its first value.
    QString erro() const;
    QString primeiroErro() const;
};

// The start line and the registry's resource (refused as RecursoPlataforma refuses); without
// the application code the call is refused in the same way. Answers the resource's URL.
QString InicioTrafegus(TMonitoramentoViagens& m, const QString& ARecurso, const QString& membro, const QString& inicio,
                       bool levanta = false);
// One request; `resposta` gets the answer's text before anything can fail. verificaStatus runs
// the HTTP status check before the answer is read. An answer that is not a JSON object raises
// its text.
RespostaTrafegus EnviaTrafegus(TMonitoramentoViagens& m, const QByteArray& metodo, const QString& url, const QByteArray& corpo,
                               QString& resposta, bool verificaStatus);

}  // namespace integrations

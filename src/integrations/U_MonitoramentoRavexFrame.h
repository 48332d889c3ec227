#pragma once
// The frame the Ravex calls share: the registry's resource, one request judged by its status and
// "success", the id it gave back, and the report of a failed call.
#include <QByteArray>
#include <QString>
#include <QVariant>

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <utility>

#include "integrations/U_MonitoramentoViagens.h"

namespace platform::db {
class Query;
}

namespace integrations::ravex {

using Json = nlohmann::ordered_json;

// How a member ends after a hard failure: the operation aborted (silently: the red line is the
// message), or false, with the error flag set or not.
enum class FimFalha { Aborta, Falso, FalsoComErro };

// The endings of the failure lines (the platform console is named both ways).
inline const QString kSufixoVerifique = QStringLiteral(", verifique no console de integração");
inline const QString kSufixoVerique = QStringLiteral(", verique no console de integração");

struct FalhaRavex {
    QString recurso, identificador, prefixo, sufixo;
    FimFalha fim;
};

struct Resposta {
    long status = 0;
    QString texto;
    bool respondeu = false;  // an answer came (whatever its status)
    bool ok = false;         // 200 and "success" true
    QString data() const { return TMonitoramentoViagens::getCamposJsonString(texto, QStringLiteral("data")); }
    QString id() const { return TMonitoramentoViagens::getCamposJsonString(texto, QStringLiteral("id")); }
};

QString Campo(platform::db::Query* q, const char* campo);
// Null, or an empty text (an empty id counts as none).
bool Nulo(platform::db::Query* q, const char* campo);
void Abre(platform::db::Query* q, std::initializer_list<std::pair<const char*, QVariant>> params);
Json Texto(const QString& s);
// A number's text as a JSON string with a decimal point.
Json Numero(platform::db::Query* q, const char* campo);
// A date as UTC with milliseconds; null when the field is.
Json Data(platform::db::Query* q, const char* campo);
QByteArray Corpo(const Json& j);
// A value appended to an address: one path segment.
QString Segmento(const QString& valor);
// The request; a transport failure is an answer that did not come (its text the error's).
Resposta Envia(TMonitoramentoViagens& m, const QByteArray& metodo, const QString& url, const QByteArray& corpo);
// The report fields, the red line with the answer, and the member's ending (false, or abort).
bool Falha(TMonitoramentoViagens& m, const FalhaRavex& f, const Resposta& r, const QString& envio);
// The integration-log row of an answered call (operation 0).
void Log(TMonitoramentoViagens& m, const QString& ARecurso, const Resposta& r, const QString& chave, const QString& envio,
         const QString& identificador);
// One id stored on its row.
void Grava(const char* sql, const QString& id, const QVariant& chave);

}  // namespace integrations::ravex

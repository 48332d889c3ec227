#include "edoc/U_eDoc_NFCe_Status.h"

#include <QList>

#include <utility>

namespace edoc {

namespace {

// The text between the start of s and the marker (empty without it), separators blanked, trimmed.
QString antesDe(const QString& s, const QString& marca) {
    const qsizetype p = s.indexOf(marca);
    QString v = p < 0 ? QString() : s.left(p);
    return v.replace(u'|', u' ').replace(u';', u' ').trimmed();
}

// Removes the first characters of s up to the marker's position (counted from 1) plus a count;
// without the marker, the count alone.
void removeAte(QString& s, const QString& marca, int quantidade) {
    const qsizetype p = s.indexOf(marca) + 1;
    s.remove(0, p + quantidade);
}

}  // namespace

TStatusNFCe lerStatusNFeParametros(const QString& retorno, TStatusNFCe status) {
    QString s = retorno;
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s = s.trimmed();
    removeAte(s, QStringLiteral("AMBIENTE="), 8);
    status.Ambiente = antesDe(s, QStringLiteral("MODOATUAL"));
    removeAte(s, QStringLiteral("MODOATUAL="), 9);
    static const QList<std::pair<QString, int>> modos{{QStringLiteral("Normal"), 0}, {QStringLiteral("FSDA"), 1}, {QStringLiteral("FS"), 1},
                                                      {QStringLiteral("DPEC"), 2},   {QStringLiteral("SCAN"), 3}, {QStringLiteral("SVCAN"), 4},
                                                      {QStringLiteral("EPEC"), 4},   {QStringLiteral("SVCRS"), 5}};
    const QString modo = antesDe(s, QStringLiteral("SCAN="));
    for (const auto& [texto, codigo] : modos)
        if (modo == texto) status.Modo = codigo;
    // The 13 characters after "SCAN=" and "NORMAL=" belong to the server's answer format.
    removeAte(s, QStringLiteral("SCAN="), 17);
    status.SitScan = antesDe(s, QStringLiteral("NORMAL="));
    removeAte(s, QStringLiteral("NORMAL="), 19);
    status.SitSefaz = antesDe(s, QStringLiteral("[Estatística]"));
    return status;
}

}  // namespace edoc

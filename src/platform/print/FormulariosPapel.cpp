/*
 * Keeps paper forms in QSettings: one key per form under its printer's group, holding the size as
 * text, and one key per printer holding the chosen form's name. Names are percent-encoded where
 * they become part of a key, and stored plain as values. The page size lookup joins the two, so a
 * chosen name without a stored form gives no size. Both writers act on the current printer and
 * sync at once, so that a failed write raises in the same call.
 */
#include "platform/print/FormulariosPapel.h"

#include <QPrinterInfo>
#include <QSettings>
#include <QUrl>

#include <cmath>

#include "platform/print/DotMatrixPrinter.h"

namespace platform::print {

namespace formularios_papel {

// Printer and form names may hold the settings' separators.
QString chave(const QString& nome) { return QString::fromLatin1(QUrl::toPercentEncoding(nome)); }
// Undoes chave, so a listed form's name compares equal to the plain name kept as the selection.
QString nomeDaChave(const QString& chave) { return QUrl::fromPercentEncoding(chave.toLatin1()); }
QString grupoFormularios(const QString& impressora) {
    return QStringLiteral("Impressao/Formularios/") + chave(impressora);
}
QString chaveSelecionado(const QString& impressora) {
    return QStringLiteral("Impressao/FormularioSelecionado/") + chave(impressora);
}

}  // namespace formularios_papel

using namespace formularios_papel;

namespace {
// While this is nullopt the system's list is used; an empty list is a different case and means a
// station with no printers.
std::optional<QStringList>& impressorasDefinidas() {
    static std::optional<QStringList> l;
    return l;
}
}  // namespace

QStringList ImpressorasInstaladas() {
    if (impressorasDefinidas()) return *impressorasDefinidas();
    return QPrinterInfo::availablePrinterNames();
}

void DefineImpressorasInstaladas(std::optional<QStringList> impressoras) { impressorasDefinidas() = std::move(impressoras); }

QString ImpressoraAtual() {
    const QString configurada = QSettings().value(QStringLiteral("Impressao/Impressora")).toString().trimmed();
    return configurada.isEmpty() ? QPrinterInfo::defaultPrinterName() : configurada;
}

QList<FormularioPapel> FormulariosDaImpressora(const QString& impressora) {
    QSettings s;
    s.beginGroup(grupoFormularios(impressora));
    QList<FormularioPapel> r;
    for (const QString& k : s.childKeys()) {
        const QStringList medida = s.value(k).toString().split(u'x');
        // A value that does not split in exactly two is skipped; a part that is no number becomes
        // 0, which the page size lookup turns away.
        if (medida.size() != 2) continue;
        r.append({nomeDaChave(k), medida[0].toInt(), medida[1].toInt()});
    }
    return r;
}

QString FormularioSelecionado(const QString& impressora) { return QSettings().value(chaveSelecionado(impressora)).toString(); }

std::optional<QPageSize> PapelDoFormularioSelecionado(const QString& impressora) {
    const QString nome = FormularioSelecionado(impressora);
    if (nome.isEmpty()) return std::nullopt;
    // ExactMatch keeps the form's own measures instead of a near standard size; 210000 thousandths
    // become 210 mm.
    for (const FormularioPapel& f : FormulariosDaImpressora(impressora))
        if (f.nome == nome && f.largura > 0 && f.altura > 0)
            return QPageSize(QSizeF(f.largura / 1000.0, f.altura / 1000.0), QPageSize::Millimeter, nome, QPageSize::ExactMatch);
    return std::nullopt;
}

void DefineFormularioPersonalizado(const QString& nome, double larguraCm, double alturaCm) {
    const QString impressora = ImpressoraAtual();
    if (impressora.isEmpty()) return;
    QSettings s;
    // A form of that name goes first, so the new one replaces it.
    s.remove(grupoFormularios(impressora) + u'/' + chave(nome));
    // One centimetre is 10000 thousandths of a millimetre: 21 by 29.7 cm is stored as
    // "210000x297000".
    s.setValue(grupoFormularios(impressora) + u'/' + chave(nome),
               QStringLiteral("%1x%2").arg(std::lround(larguraCm * 10000)).arg(std::lround(alturaCm * 10000)));
    s.setValue(chaveSelecionado(impressora), nome);
    s.sync();
    if (s.status() != QSettings::NoError)
        throw ErroImpressao(QStringLiteral("Não foi possível gravar o formulário \"%1\" da impressora.").arg(nome));
}

void SelecionaFormulario(const QString& nome) {
    const QString impressora = ImpressoraAtual();
    if (impressora.isEmpty()) throw ErroImpressao(QStringLiteral("OpenPrinter() failed."));
    QSettings s;
    s.setValue(chaveSelecionado(impressora), nome);
    s.sync();
    if (s.status() != QSettings::NoError) throw ErroImpressao(QStringLiteral("Falha no WinSpool.SetPrinter()."));
}

}  // namespace platform::print

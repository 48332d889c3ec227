#pragma once
// The paper forms a printer offers besides its own sizes, kept per printer in the user's settings
// (the form's width and height in thousandths of a millimetre), and the form chosen on each
// printer. The current printer is the one of the user's print setting
// ("Impressao/Impressora"), else the system's default; without either there is no printer.
#include <QList>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform::print {

struct FormularioPapel {
    QString nome;
    int largura = 0, altura = 0;  // thousandths of a millimetre
};

QString ImpressoraAtual();
// The printers installed on the station, in the order the system lists them. A test gives the
// station a list of its own (nullopt: the system's again).
QStringList ImpressorasInstaladas();
void DefineImpressorasInstaladas(std::optional<QStringList> impressoras);
QList<FormularioPapel> FormulariosDaImpressora(const QString& impressora);
// The form chosen on the printer; empty when none.
QString FormularioSelecionado(const QString& impressora);
// The page size of the form chosen on the printer, for a job printed on it; nullopt when no form
// of the printer is chosen (the job keeps its own size).
std::optional<QPageSize> PapelDoFormularioSelecionado(const QString& impressora);

// Gives the current printer a form of that name and size (centimetres), replacing one of the same
// name, and chooses it. Nothing without a printer.
void DefineFormularioPersonalizado(const QString& nome, double larguraCm, double alturaCm);
// Chooses a form by name on the current printer; raises ErroImpressao without a printer.
void SelecionaFormulario(const QString& nome);

}  // namespace platform::print

#pragma once
// Which column of a titles dataset fills which member of the online slip service's documents,
// and how its value is written; the builders of the slip documents of a batch (with the message
// lines of the slip observation) and of the print request. The documents come out as JSON text
// (UTF-8 in a QString) with the members in the maps' order.
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace platform::db {
class DataSet;
}

namespace slips {

enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

// One rule: the dataset column (empty: none feeds the member), the member and its kind.
class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(const QString& ANomeColunaDataSet, const QString& ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon)
        : NomeColunaDataSet(ANomeColunaDataSet), NomeColunaAPI(ANomeColunaAPI), TipoDoCampoJSON(ATipoDoCampoJSon) {}
    void SetNomeColunaDataSet(const QString& v) { NomeColunaDataSet = v; }
    void SetNomeColunaAPI(const QString& v) { NomeColunaAPI = v; }
    void SetTipoDoCampoJSON(TJSONTipoCampo v) { TipoDoCampoJSON = v; }

    QString NomeColunaDataSet;
    QString NomeColunaAPI;
    TJSONTipoCampo TipoDoCampoJSON;
};

// A map: its items in order, each a key and its rule.
using MapaCampos = std::vector<std::pair<QString, TDeDadosParaJSON>>;

// Built once, read-only afterwards.
const MapaCampos& MapaCamposBoleto();
const MapaCampos& MapaCamposImpressao();
const MapaCampos& MapaCamposCedente();
const MapaCampos& MapaCamposConta();
const MapaCampos& MapaCamposConvenio();

// The array of one slip document per row of `titulos`, in row order, each followed by up to
// eight message members cut from the row's slip observation (read from `observacao`, reopened
// per row; its parameters follow the title through its BeforeOpen). Leaves `titulos` at its end.
// Empty without a titles dataset.
QString MontaJSONTitulos(platform::db::DataSet* titulos, const MapaCampos& mapa, platform::db::DataSet* observacao);
// The print request at the dataset's current row: the map's members and "Boletos", the
// identifiers. Empty without a dataset.
QString MontaJSONImpressao(platform::db::DataSet* dados, const MapaCampos& mapa, const QStringList& ids);

// The observation's message lines: up to eight sentences ended by ".", each trimmed, cut to 70
// characters and without accents; the text after the last "." gives none.
QStringList LinhasMensagem(const QString& texto);

class TFMXUtils {
public:
    static QString StringToHex(const QString& S);
    static QString HexToString(const QString& H);
    // Every "\u" and its four hexadecimal digits as the character of their last two; other digits
    // raise EConvertError.
    static QString ReplaceHexToString(const QString& H);
    static QString ReplaceCommaText(const QString& ALista);
    // Accented Latin letters as their base letters; any other character outside ASCII as "?".
    static QString RemoveAcento(const QString& AInputString);
};

}  // namespace slips

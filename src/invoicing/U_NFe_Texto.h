#pragma once
// The pipe-delimited NF-e 2.00 text of the legacy emitter: one writer from the field values the
// note queries return (column aliases are the field names), the file's first line, its bytes and
// its name.
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace invoicing::nfe {

// The fields of one row, by column alias; names are matched without regard to case. A field the
// writer needs and the row lacks raises rtl::Exception (a query that lost a column).
class Campos {
public:
    Campos() = default;
    Campos(std::initializer_list<std::pair<QString, QString>> valores);
    void definir(const QString& nome, const QString& valor);
    bool tem(const QString& nome) const;
    QString operator[](const QString& nome) const;

private:
    QHash<QString, QString> valores_;
};

// Everything one note's block is written from.
struct NotaTexto {
    Campos cabecalho;             // the header row
    QList<Campos> itens;          // the item rows, in query order
    QList<Campos> titulos;        // kinds "F" and "A": the title rows (each repeats the sums)
    QList<Campos> referenciadas;  // kinds "A", "DE", "DS": refNFe, or cUF, AAMM, CNPJ, mod, serie, nNF
    QString textoAdicional;       // appended to infCpl in record Z
};

// The note's block with the number written in B and Y02, every line ending with a carriage return,
// passed through the accent remover. Empty when an item carries an ICMS, PIS or COFINS situation
// outside the groups: such a note cannot be written whole and is left out by the caller. A field
// holding "|", a line break, a NUL or another control character raises rtl::Exception naming the
// note, the record and the field: the caller checks every note so before it writes anything.
std::optional<QString> MontaBloco(const QString& tpnf, const NotaTexto& nota, qint64 numero);

// The additional text: each row followed by a blank, cut to 4344 characters; for kinds "A", "DE"
// and "DS" with referenced notes, then joined to the heading the first reference chooses (with
// the references' own texts for "DS" and "A") and cut again. `extra` is what kind "FE" adds
// after the rows (producer-note total and payments).
QString TextoAdicional(const QString& tpnf, const QStringList& linhasInfCpl, const QString& extra,
                       const QList<Campos>& referenciadas);

// "NOTA FISCAL|n|" + carriage return + the blocks, in the file's code page.
QByteArray ConteudoArquivo(int notas, const QString& blocos);

// The file name: "NFe_" + lowest + "-" + highest + "_" + user + "_" + DDMMYYYYHHMMSS + load part +
// ".txt", the characters a file name cannot hold removed from the user and the load part.
QString NomeArquivo(qint64 menor, qint64 maior, const QString& usuario, const QDateTime& servidor,
                    const QString& parteRomaneio);

// The load part of kind "F": "(Romaneio_" + load + ")"; empty for the other kinds.
QString ParteRomaneio(const QString& tpnf, const QString& sequencialRomaneio);

}  // namespace invoicing::nfe

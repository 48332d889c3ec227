#pragma once
// The text emitter's part of the hand-off: numbers, blocks, archive rows and the file, for notes
// already read in the header query's order.
#include <QDateTime>
#include <QList>
#include <QString>

#include "invoicing/U_NFe_Texto.h"

namespace invoicing::nfe {

struct TextosTipo;

struct NotaLida {
    qint64 sequencial = 0;  // the note's key (outgoing or incoming by kind)
    qint64 numero = 0;      // nNF
    QString romaneio;       // kind "F": the note's load
    NotaTexto texto;
};

// The header rows of the notes under key 1, in the header query's order. A failure raises
// rtl::Exception " - Erro ao selecionar os dados da(s) nota(s): " + carriage return + the cause.
QList<Campos> LeCabecalhos(const TextosTipo& textos);

// Everything a note's block is written from, its header row given: the additional text, the
// referenced notes, the items and the titles, each read by its own query. A failing step raises
// rtl::Exception with its message, a carriage return and the cause.
NotaLida LeNota(const TextosTipo& textos, const QString& tpnf, const Campos& cabecalho);

struct ArquivoGerado {
    QString nome;                 // empty when no note was written
    QList<qint64> escritas;       // keys of the notes in the file, in order
    QList<qint64> deixadas;       // keys of notes whose block could not be written whole
};

struct OpcoesTexto {
    QString tpnf;
    qint64 nfini = -1;            // kind "F" in homologation: the first number to use
    int ambiente = 1;             // 1 production, 2 homologation
    QString pasta;
    QString usuario;
    QDateTime servidor;
};

// The file being built, note by note in the header query's order.
class ArquivoTexto {
public:
    explicit ArquivoTexto(OpcoesTexto op);
    // Numbers the note, writes its archive row (in the caller's transaction) and keeps its
    // block; false, with nothing written, when the block cannot be written whole.
    bool adiciona(const NotaLida& nota);
    // Writes the file of the notes kept; no file when none was.
    ArquivoGerado conclui();

private:
    OpcoesTexto op_;
    ArquivoGerado r_;
    qint64 menor_, maior_ = 0;
    double proximo_;
    QString romaneio_, blocos_;
};

// Writes every note that can be written whole: its archive row (in the caller's transaction)
// and its block, then the file. The rows of the notes done before a failure stay; the failure
// raises rtl::Exception with the step's message. A note with a field the text cannot hold (see
// MontaBloco) refuses the run before anything is written.
ArquivoGerado GeraArquivoTexto(const OpcoesTexto& op, const QList<NotaLida>& notas);

}  // namespace invoicing::nfe

#pragma once
// The text emitter's part of the hand-off: numbers, blocks, archive rows and the file, for notes
// already read in the header query's order.
#include <QDateTime>
#include <QList>
#include <QString>

#include "invoicing/U_NFe_Texto.h"

namespace invoicing::nfe {

struct NotaLida {
    qint64 sequencial = 0;  // the note's key (outgoing or incoming by kind)
    qint64 numero = 0;      // nNF
    QString romaneio;       // kind "F": the note's load
    NotaTexto texto;
};

struct ArquivoGerado {
    QString nome;                 // empty when no note was written
    QList<qint64> escritas;       // keys of the notes in the file, in order
    QList<qint64> deixadas;       // keys of notes whose block could not be written whole
};

struct OpcoesTexto {
    QString tpnf;
    double nfini = -1;            // kind "F" in homologation: the first number to use
    int ambiente = 1;             // 1 production, 2 homologation
    QString pasta;
    QString usuario;
    QDateTime servidor;
};

// Writes every note that can be written whole: its archive row (in the caller's transaction)
// and its block, then the file. The rows of the notes done before a failure stay; the failure
// raises rtl::Exception with the step's message.
ArquivoGerado GeraArquivoTexto(const OpcoesTexto& op, const QList<NotaLida>& notas);

}  // namespace invoicing::nfe

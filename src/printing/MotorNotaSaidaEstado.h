#pragma once
// The working values of one note, shared by the engine's units.
#include <QElapsedTimer>
#include <QString>

#include <utility>
#include <vector>

#include "platform/rtl/Decimal.h"
#include "printing/MotorNotaSaida.h"

namespace platform::db {
class Query;
}

namespace printing {

struct MotorNotaSaida::Estado {
    bool itensAbertos = false;  // the item query was opened for the note by the check before its job
    QString calculo;
    int linhaCorrente = 0;
    int linhasCorpo = 0;       // body rows counted for the limit
    int linhasItens = 0;       // item-source rows printed
    int ultimaLinhaCorpo = 0;  // the lowest line the body printed on
    qint64 numero = 0;         // the number the form carries
    qint64 numeroTela = 0;     // the screen's running number before the note
    bool impresso = false;     // the note was in state "I"
    bool previa = false;
    bool transacao = false;
    bool desfazNota = false;  // the note is not marked: its writes are undone
    QElapsedTimer bloqueio;
    bool bloqueado = false;
    int linhaExtenso = 0;                   // the line of the amount in words' last piece
    platform::db::Query* linhaBloco = nullptr;  // the row a named block is walking
    // Carried pages: the rows on the current sheet and the running total of the item values.
    int linhasFolha = 0;
    rtl::Decimal transportado;
    // With the check before the row: the body's rows as estimated (each line break of a body
    // text adds one), the sheets they make, the sheet being printed, a brought-forward line due.
    int linhasEstimadas = 0;
    int folhas = 1;
    int folha = 1;
    bool transportePendente = false;
    bool trazido = false;
    bool cabecalhoImpresso = false;
    // The note's classification and NCM pairs, read once for its list and its table.
    std::vector<std::pair<QString, QString>> ncm;
    bool ncmLido = false;
    QString serie;  // the series the note is marked with (Marcacao::SerieParametros)
    rtl::Decimal icmsOrgaoPublico;  // the public-body ICMS discount of the note
};

}  // namespace printing

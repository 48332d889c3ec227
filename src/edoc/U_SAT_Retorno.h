#pragma once
// The readers of the SAT answers that the document server relays: plain texts whose fields are
// separated by the company's delimiter. Pure (no database, no network), so the fuzz target builds
// them on their own. Every reader raises rtl::Exception with the delimiter message when the
// answer holds no delimiter at all.
#include <QDateTime>
#include <QString>

#include "platform/rtl/Errors.h"

namespace edoc {

// The SAT does not know the coupon: it never reached the SAT.
class TRegistroNaoEncontrado : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// protocol d key d status d description (the rest of the answer).
struct TRetornoEnvioSAT {
    QString protocolo, chave, status, descricao;
};
// protocol d status d description (the rest of the answer).
struct TRetornoCancelamentoSAT {
    QString protocolo, status, descricao;
};
// Ten fields: 1 key, 3 status, 5 emission date (year-month-day, given here as dd/mm/yyyy),
// 6 emission time, 7 coupon number, 10 description; the others are skipped.
struct TRetornoConsultaSAT {
    QString chave, status, dataEmissao, horaEmissao, numeroCupom, descricao;
};

extern const QString kMensagemDelimitadorSAT;

TRetornoEnvioSAT LeRetornoEnvioSAT(const QString& resposta, const QString& delimitador);
TRetornoCancelamentoSAT LeRetornoCancelamentoSAT(const QString& resposta, const QString& delimitador);
TRetornoConsultaSAT LeRetornoConsultaSAT(const QString& resposta, const QString& delimitador);

// An answer that holds "EXCEPTION" (in any case) raises the text after its second delimiter,
// behind one blank; any other answer passes.
void verificarExcecaoRetornoSAT(const QString& resposta, const QString& delimitador);

// "Nenhum registro foi encontrado", in any letter case.
bool RegistroNaoEncontradoSAT(const QString& resposta);

// Accented letters to plain ones, "º" and "ª" to "."; the length never changes.
QString ReplaceCaracteresSAT(const QString& valor);

// The emission moment of a query answer: the date as dd/mm/yyyy, the time as the SAT gives it
// ("hh:mm:ss", "hh:mm" or "hhmmss"; none is midnight). Invalid when either does not read.
QDateTime LeDataHoraEmissaoSAT(const QString& data, const QString& hora);

}  // namespace edoc

#pragma once
// The readers of the online slip service's answers: the registration, state, print and discard
// answers read into plain values, with no database and no network, so any text the service may
// send can be tried against them on its own. An answer that is no JSON object raises
// rtl::Exception with the start of its text.
#include <QList>
#include <QString>

#include <optional>

namespace slips {

// Registration answer of one title: accepted (its slip's identifier), refused (the identifier of
// the slip the service already holds, when it tells one, and its error list without braces) or
// neither, which the caller reports.
struct TRespostaInclusaoPlugBoleto {
    enum Resultado { Incluido, Recusado, Indefinido };
    Resultado resultado = Indefinido;
    QString idIntegracao;
    QString falha;
};
TRespostaInclusaoPlugBoleto LeRespostaInclusaoPlugBoleto(const QString& resposta);

// One slip of a state answer ("_dados" array); a member the item lacks stays empty.
struct TBoletoConsultadoPlugBoleto {
    std::optional<QString> idIntegracao;
    std::optional<QString> situacao;
};
// Raises when "_dados" is not an array.
QList<TBoletoConsultadoPlugBoleto> LeConsultaPlugBoleto(const QString& resposta);

// "_dados"."situacao" of a print answer, when it tells one.
std::optional<QString> LeSituacaoImpressaoPlugBoleto(const QString& resposta);
// "_dados"."protocolo" of a print answer.
QString RetornaProtocoloImpressao(const QString& resposta);

// A discard answer must at least read as an object.
void ConfereRespostaDescartePlugBoleto(const QString& resposta);

}  // namespace slips

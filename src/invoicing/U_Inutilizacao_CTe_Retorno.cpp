/*
 * Works on the answer text alone; a refusal returns early, so its protocol and return text stay
 * empty.
 */
#include "invoicing/U_Inutilizacao_CTe_Retorno.h"

namespace invoicing {

namespace inutilizacao_retorno {

// Everything after the first comma, or all of it without one.
QString depoisDaVirgula(const QString& s) { return s.mid(s.indexOf(u',') + 1); }

}  // namespace inutilizacao_retorno

RetornoInutilizacao LeRetornoInutilizacao(const QString& resposta) {
    RetornoInutilizacao r;
    const QString maiusculo = resposta.toUpper();
    r.aceito = !resposta.contains(QLatin1String("EXCEPTION")) && !maiusculo.contains(QLatin1String("REJEICAO")) &&
               maiusculo.contains(QLatin1String("|102|"));
    if (!r.aceito) {
        r.motivoRecusa = inutilizacao_retorno::depoisDaVirgula(inutilizacao_retorno::depoisDaVirgula(resposta));
        return r;
    }
    QString t = resposta.trimmed();
    // For "135|102|Homologado" the text becomes "135 102 Homologado": protocolo is "135", the word
    // "102" is skipped and retorno is "Homologado".
    t.replace(u'|', u' ').replace(u';', u' ');
    const qsizetype b = t.indexOf(u' ');
    r.protocolo = b < 0 ? QString() : t.left(b);
    t = t.mid(b + 1);
    r.retorno = t.mid(t.indexOf(u' ') + 1);
    return r;
}

}  // namespace invoicing

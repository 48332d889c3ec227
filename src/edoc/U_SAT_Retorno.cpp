/*
 * Cuts a relayed SAT answer into fields, turns them into small records, and holds the text and
 * date helpers that go with them. The three record readers share cortaSat, which refuses an answer
 * without the delimiter and pads a short one, so they can index their pieces without a length
 * test. verificarExcecaoRetornoSAT and RegistroNaoEncontradoSAT look at the raw answer instead, so
 * they need no delimiter in it and can run before a reader.
 */
#include "edoc/U_SAT_Retorno.h"

#include <QStringList>

#include <array>

namespace edoc {

const QString kMensagemDelimitadorSAT = QStringLiteral(
    "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do Delimitador configurado "
    "no RuzarUrir, por favor verifique.");

namespace {

// The answer cut at the delimiter into at most `partes` pieces, the last holding the rest; the
// missing ones empty.
QStringList cortaSat(const QString& resposta, const QString& d, int partes) {
    // Qt finds an empty text in any string, so an empty delimiter needs its own test.
    if (d.isEmpty() || !resposta.contains(d)) throw rtl::Exception(kMensagemDelimitadorSAT);
    QStringList r;
    qsizetype de = 0;
    // Leaves the last piece uncut: with `partes` 3 and "|", the answer "a|b|c|d" gives "a", "b"
    // and "c|d".
    while (r.size() < partes - 1) {
        const qsizetype ate = resposta.indexOf(d, de);
        if (ate < 0) break;
        r << resposta.mid(de, ate - de);
        de = ate + d.size();
    }
    r << resposta.mid(de);
    while (r.size() < partes) r << QString();
    return r;
}

}  // namespace

TRetornoEnvioSAT LeRetornoEnvioSAT(const QString& resposta, const QString& delimitador) {
    const QStringList f = cortaSat(resposta, delimitador, 4);
    return {f[0], f[1], f[2], f[3]};
}

TRetornoCancelamentoSAT LeRetornoCancelamentoSAT(const QString& resposta, const QString& delimitador) {
    const QStringList f = cortaSat(resposta, delimitador, 3);
    return {f[0], f[1], f[2]};
}

TRetornoConsultaSAT LeRetornoConsultaSAT(const QString& resposta, const QString& delimitador) {
    // Eleven pieces: the tenth field stands alone, whatever follows it is skipped.
    const QStringList f = cortaSat(resposta, delimitador, 11);
    TRetornoConsultaSAT r;
    r.chave = f[0];
    r.status = f[2];
    QString data = f[4];
    data.remove(u'-');
    // Without the hyphens the year starts at 0, the month at 4 and the day at 6. An empty date
    // gives "//".
    r.dataEmissao = data.mid(6, 2) + u'/' + data.mid(4, 2) + u'/' + data.mid(0, 4);
    r.horaEmissao = f[5];
    r.numeroCupom = f[6];
    r.descricao = f[9];
    return r;
}

void verificarExcecaoRetornoSAT(const QString& resposta, const QString& delimitador) {
    if (!resposta.toUpper().contains(QLatin1String("EXCEPTION"))) return;
    QString resto = resposta;
    // With a single delimiter the text after it is raised, with none the whole answer.
    for (int i = 0; i < 2 && !delimitador.isEmpty(); ++i) {
        const qsizetype p = resto.indexOf(delimitador);
        if (p < 0) break;
        resto = resto.mid(p + delimitador.size());
    }
    throw rtl::Exception(u' ' + resto);
}

bool RegistroNaoEncontradoSAT(const QString& resposta) {
    return resposta.toUpper().contains(QStringLiteral("Nenhum registro foi encontrado").toUpper());
}

QString ReplaceCaracteresSAT(const QString& valor) {
    // The plain letter of each accented one of Latin-1, by its code (0 where none).
    static const std::array<char16_t, 256> para = [] {
        std::array<char16_t, 256> t{};
        const QString de = QStringLiteral("áçéíóúàèìòùâêîôûãõëüÁÇÉÍÓÚÀÈÌÒÙÂÊÎÔÛÃÕËÜºª");
        const QString em = QStringLiteral("aceiouaeiouaeiouaoeuACEIOUAEIOUAEIOUAOEU..");
        // Both texts must keep the same length and order, and `de` may hold only letters below
        // code 256, the size of the table.
        for (qsizetype i = 0; i < de.size(); ++i) t[de[i].unicode()] = em[i].unicode();
        return t;
    }();
    QString r = valor;
    for (QChar& c : r)
        if (c.unicode() < 256 && para[c.unicode()]) c = QChar(para[c.unicode()]);
    return r;
}

QDateTime LeDataHoraEmissaoSAT(const QString& data, const QString& hora) {
    const QDate d = QDate::fromString(data.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) return {};
    const QString h = hora.trimmed();
    QTime t(0, 0);
    if (!h.isEmpty()) {
        t = QTime::fromString(h, QStringLiteral("HH:mm:ss"));
        // The formats are tried in turn; a time that fits none makes the whole moment invalid, not
        // midnight.
        if (!t.isValid()) t = QTime::fromString(h, QStringLiteral("HH:mm"));
        if (!t.isValid()) t = QTime::fromString(h, QStringLiteral("HHmmss"));
        if (!t.isValid()) return {};
    }
    return QDateTime(d, t);
}

}  // namespace edoc

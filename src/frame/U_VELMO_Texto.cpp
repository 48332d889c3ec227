#include "frame/U_VELMO_Texto.h"

#include <QRandomGenerator>

#include <cstdlib>

#include "platform/rtl/Errors.h"
#include "platform/rtl/Text.h"

namespace velmo {

namespace texto_detail {

// The built-in cipher constant (47 printable characters). Stored keys were written with it;
// changing it makes them unreadable.
constexpr const char* chavePadrao = "Qv7#mZ2!pK9@wX4$rT6%yB1^nH8&jL3*cF5(gD0)sA-eU+=";

int hexValue(QChar c) {
    char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    return -1;
}

}  // namespace texto_detail

using namespace texto_detail;

QString TextoEmUmaLinha(const QString& texto) {
    // Most values of a document's text have no line break: one trim gives the same.
    if (!texto.contains(u'\n') && !texto.contains(u'\r')) return rtl::Trim(texto);
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    QStringList linhas = t.split(u'\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty() && t.endsWith(u'\n')) linhas.removeLast();
    QString out;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (i > 0) out.append(u' ');
        out.append(rtl::Trim(linhas[i]));
    }
    return rtl::Trim(out);
}

QStringList SeparaTexto(const QString& texto, const QString& delimitadores) {
    QStringList partes;
    QString atual;
    for (QChar c : texto) {
        if (c == u'\r' || c == u'\n') continue;
        if (delimitadores.contains(c)) {
            partes.append(atual);
            atual.clear();
        } else {
            atual.append(c);
        }
    }
    partes.append(atual);
    return partes;
}

QString RemoveCaracteres(const QString& texto) {
    static const QString remover = QStringLiteral("!:<>?Çç");
    QString out;
    out.reserve(texto.size());
    for (QChar c : texto)
        if (!remover.contains(c)) out.append(c);
    return out;
}

QString NomeArquivoValido(const QString& texto) {
    static const QString invalidos = QStringLiteral("\"*/:<>?\\|");
    QString out = texto;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (invalidos.contains(out[i])) out[i] = u'-';
    return out;
}

QVariant IIf(const QVariant& condicao, const QVariant& seVerdadeiro, const QVariant& seFalso) {
    bool v = false;
    if (condicao.isNull())
        throw rtl::EConvertError(QStringLiteral("Não é possível converter Null em valor lógico"));
    switch (condicao.typeId()) {
        case QMetaType::Bool:
            v = condicao.toBool();
            break;
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Long: case QMetaType::ULong: case QMetaType::Short: case QMetaType::UShort:
        case QMetaType::Double: case QMetaType::Float:
            v = condicao.toDouble() != 0;
            break;
        case QMetaType::QString: {
            QString s = condicao.toString().trimmed();
            bool ok = false;
            double d = s.toDouble(&ok);
            if (s.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
                v = true;
            else if (s.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
                v = false;
            else if (ok)
                v = d != 0;
            else
                throw rtl::EConvertError(QStringLiteral("'%1' não é um valor lógico válido").arg(s));
            break;
        }
        default:
            throw rtl::EConvertError(
                QStringLiteral("Não é possível converter %1 em valor lógico").arg(QString::fromLatin1(condicao.typeName())));
    }
    return v ? seVerdadeiro : seFalso;
}

std::int64_t ArredondaInteiro(const rtl::Decimal& valor) {
    if (valor.isNegative()) return valor.toInt64();
    return valor.roundHalfAwayFromZero(0).toInt64();
}

std::int64_t ArredondaInteiro(double valor) { return ArredondaInteiro(rtl::Decimal::fromDouble(valor)); }

QString ChaveCriptografia() {
    const char* env = std::getenv("VELMO_CHAVE_CRIPTOGRAFIA");
    if (env && *env) return QString::fromUtf8(env);
    return QString::fromLatin1(chavePadrao);
}

QString CriptografaTexto(const QString& modo, const QString& texto, const QString& chave) {
    const QString k = chave + ChaveCriptografia();
    for (QChar c : k)
        if (c.unicode() > 255)
            throw rtl::EConvertError(QStringLiteral("A chave de criptografia só pode ter caracteres até o código 255"));
    const qsizetype kl = k.size();
    if (modo == QLatin1String("E")) {
        for (QChar c : texto)
            if (c.unicode() < 1 || c.unicode() > 254)
                throw rtl::EConvertError(
                    QStringLiteral("O caractere de código %1 não pode ser criptografado").arg(c.unicode()));
        int b = int(QRandomGenerator::global()->bounded(256));
        QString out = QStringLiteral("%1").arg(b, 2, 16, QChar(u'0')).toUpper();
        qsizetype pos = 0;
        for (QChar c : texto) {
            int kc = kl ? k[pos].unicode() : 0;
            if (kl) pos = (pos + 1) % kl;
            b = ((b + c.unicode()) % 255) ^ kc;
            out += QStringLiteral("%1").arg(b, 2, 16, QChar(u'0')).toUpper();
        }
        return out;
    }
    if (modo == QLatin1String("D")) {
        if (texto.size() < 4 || texto.size() % 2 != 0)
            throw rtl::EConvertError(QStringLiteral("'%1' não é um texto criptografado válido").arg(texto));
        auto par = [&](qsizetype i) {
            int h = hexValue(texto[i]), l = hexValue(texto[i + 1]);
            if (h < 0 || l < 0)
                throw rtl::EConvertError(QStringLiteral("'%1' não é um valor hexadecimal válido").arg(texto.mid(i, 2)));
            return h * 16 + l;
        };
        int b = par(0);
        QString out;
        out.reserve(texto.size() / 2);
        qsizetype pos = 0;
        for (qsizetype i = 2; i < texto.size(); i += 2) {
            int p = par(i);
            int kc = kl ? k[pos].unicode() : 0;
            if (kl) pos = (pos + 1) % kl;
            int d = p ^ kc;
            out.append(QChar(char16_t(b < d ? d - b : d - b + 255)));
            b = p;
        }
        return out;
    }
    return QString();
}

}  // namespace velmo

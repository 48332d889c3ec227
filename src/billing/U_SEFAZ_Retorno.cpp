/*
 * Turns the text of a registry answer into a TXMLCadastro by plain string search. LeRetorno drives
 * the work: it checks the whole text, separates the document server's error texts from real
 * answers, checks each registration found by ElementosCadastro, then reads the first one for the
 * caller. A field is extracted, decoded where its tag calls for it and then checked by type, in
 * that order. Results are built in copies and assigned last, so a refusal, thrown as
 * rtl::Exception, leaves the caller's record unchanged.
 */
#include "billing/U_SEFAZ_Retorno.h"

#include <QHash>
#include <QRegularExpression>

#include "platform/rtl/EntradaExterna.h"
#include "platform/rtl/Errors.h"

namespace billing::sefaz {

namespace {

// Puts the hyphen after the fifth character: 01310100 becomes 01310-100. Up to five characters
// come back as they are.
QString cepComHifen(const QString& cep) { return cep.isEmpty() || cep.size() < 6 ? cep : cep.left(5) + u'-' + cep.mid(5); }

// A code point an entity may stand for: no NUL, no half of a surrogate pair.
bool pontoValido(uint cp) { return cp > 0 && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

using rtl::TipoCampoExterno;

[[noreturn]] void recusa(const QString& motivo) {
    throw rtl::Exception(QStringLiteral("Resposta da consulta de cadastro recusada: %1. Nada foi gravado.").arg(motivo));
}

// A field as read (entities decoded): refused when it holds what its type does not admit.
const QString& confere(const QString& valor, TipoCampoExterno tipo, const char* tag) {
    const QString motivo = rtl::MotivoCaractereRecusado(valor, tipo, QString::fromLatin1(tag));
    if (!motivo.isEmpty()) recusa(motivo);
    // The result refers to the argument itself, so a caller passing a temporary must copy it
    // within the same expression, as campo and LeRetorno do.
    return valor;
}

}  // namespace

void ConfereResposta(const QString& resposta) {
    const qsizetype i = rtl::CaractereRecusado(resposta, TipoCampoExterno::Texto);
    if (i >= 0)
        recusa(QStringLiteral("ela contém o caractere %1 na posição %2").arg(rtl::DescreveCaractere(resposta[i])).arg(i + 1));
}

QString SoDigitos(const QString& s) {
    QString out;
    for (QChar c : s)
        if (c.isDigit()) out += c;
    return out;
}

QString ValorTag(const QString& tag, const QString& xml) {
    // The search is literal, so an opening tag with attributes is not matched.
    const QString abre = u'<' + tag + u'>';
    const qsizetype i = xml.indexOf(abre);
    const qsizetype f = xml.indexOf(QStringLiteral("</") + tag + u'>');
    if (i < 0 || f < 0) return {};
    const qsizetype inicio = i + abre.size();
    return f >= inicio ? xml.mid(inicio, f - inicio) : QString();
}

// HTML character entities of the authority's texts, named and numeric.
QString DecodificaHtml(const QString& s) {
    if (!s.contains(u'&')) return s;
    // One pass over the original text: what an entity decodes to is not decoded again, so an
    // encoded ampersand followed by "lt;" gives the text of an entity and not a less-than sign.
    static const QRegularExpression ent(QStringLiteral("&(#x[0-9A-Fa-f]+|#[0-9]+|[A-Za-z]+);"));
    static const QHash<QString, QString> nomes{{QStringLiteral("amp"), QStringLiteral("&")},
                                               {QStringLiteral("lt"), QStringLiteral("<")},
                                               {QStringLiteral("gt"), QStringLiteral(">")},
                                               {QStringLiteral("quot"), QStringLiteral("\"")},
                                               {QStringLiteral("apos"), QStringLiteral("'")},
                                               {QStringLiteral("nbsp"), QStringLiteral(" ")}};
    QString out;
    qsizetype last = 0;
    auto it = ent.globalMatch(s);
    while (it.hasNext()) {
        const auto m = it.next();
        out += s.mid(last, m.capturedStart() - last);
        const QString e = m.captured(1);
        // Starts as the entity's own text, which stays when the name is unknown, the number
        // overflows or the code point is not admitted.
        QString troca = m.captured(0);
        bool ok = false;
        if (e.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)) {
            const uint cp = e.mid(2).toUInt(&ok, 16);
            if (ok && pontoValido(cp)) troca = QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1);
        } else if (e.startsWith(u'#')) {
            const uint cp = e.mid(1).toUInt(&ok, 10);
            if (ok && pontoValido(cp)) troca = QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1);
        } else if (nomes.contains(e)) {
            troca = nomes.value(e);
        }
        out += troca;
        last = m.capturedEnd();
    }
    return out + s.mid(last);
}

void LeCadastro(const QString& elemento, const QString& uf, TXMLCadastro& c, bool soDigitosCep, const CidadeDoCodigo& cidade) {
    // Every field is read and checked before any is kept: a refused answer leaves `c` as it was.
    auto campo = [&elemento](const char* tag, TipoCampoExterno tipo, bool entidades) {
        // Decoding comes before the check, so a line break written as a numeric entity is refused
        // as well.
        const QString v = ValorTag(QString::fromLatin1(tag), elemento);
        return confere(entidades ? DecodificaHtml(v) : v, tipo, tag);
    };
    constexpr auto linha = TipoCampoExterno::Linha, digitos = TipoCampoExterno::Digitos;
    // The copy also carries over what is not read here: XML, status, reason and, when the address
    // is skipped, the previous address.
    TXMLCadastro l = c;
    l.SituacaoCadastro = campo("cSit", digitos, false);
    l.Nome = campo("xNome", linha, true);
    l.Fantasia = campo("xFant", linha, true);
    l.CNPJ = campo("CNPJ", digitos, false);
    l.IE = campo("IE", linha, false);
    l.UF = campo("UF", linha, false);
    l.RegimeApuracao = campo("xRegApur", linha, false);
    l.CNAE = campo("CNAE", digitos, false);
    if (soDigitosCep || elemento.contains(QLatin1String("<ender>"))) {
        const QString complemento = campo("xCpl", linha, true);
        l.Endereco = campo("xLgr", linha, true);
        if (!complemento.isEmpty()) l.Endereco += QStringLiteral(", ") + complemento;
        l.Numero = campo("nro", linha, false);
        l.Bairro = campo("xBairro", linha, true);
        const QString cep = campo("CEP", linha, false);
        l.CEP = soDigitosCep ? SoDigitos(cep) : cepComHifen(cep);
        l.Cidade.clear();
        if (elemento.contains(QLatin1String("<xMun>"))) l.Cidade = campo("xMun", linha, true);
        // The municipal code is the fallback for a city that is missing or just a hyphen, and only
        // when a callback was given.
        if ((l.Cidade.isEmpty() || l.Cidade == QLatin1String("-")) && elemento.contains(QLatin1String("<cMun>")) && cidade)
            l.Cidade = cidade(campo("cMun", digitos, false), uf);
    }
    c = l;
}

void LeRetorno(const QString& resposta, const QString& uf, TXMLCadastro& lido, const CidadeDoCodigo& cidade) {
    ConfereResposta(resposta);
    if (resposta.contains(QLatin1String("EXCEPTION"), Qt::CaseInsensitive) ||
        resposta.contains(QLatin1String("EspdManNFeException"), Qt::CaseInsensitive)) {
        QString motivo = resposta;
        // The longer name goes first; removing EXCEPTION before it would leave EspdManNFe in the
        // reason.
        motivo.remove(QStringLiteral("EspdManNFeException"), Qt::CaseInsensitive);
        motivo.remove(QStringLiteral("EXCEPTION"), Qt::CaseInsensitive);
        motivo.remove(u'|');
        motivo.remove(u';');
        lido.MotivoRetorno = motivo;
        return;
    }
    TXMLCadastro l = lido;
    l.SituacaoRetorno = confere(ValorTag(QStringLiteral("cStat"), resposta), TipoCampoExterno::Digitos, "cStat");
    l.MotivoRetorno = confere(ValorTag(QStringLiteral("xMotivo"), resposta), TipoCampoExterno::Linha, "xMotivo");
    // Every registration of the answer is checked now, not only the first: an answer is kept or
    // refused whole.
    for (const QString& elemento : ElementosCadastro(resposta)) {
        // A throwaway record without a city callback: only the checks matter here, and no city is
        // looked up.
        TXMLCadastro outro;
        LeCadastro(elemento, uf, outro, false, {});
    }
    // Without a registration the element is empty, which blanks the registration fields while
    // status and reason still reach the caller.
    LeCadastro(ValorTag(QStringLiteral("infCad"), resposta), uf, l, true, cidade);
    lido = l;
}

std::vector<QString> ElementosCadastro(const QString& resposta) {
    const QString abre = QStringLiteral("<infCad>"), fecha = QStringLiteral("</infCad>");
    std::vector<QString> elementos;
    qsizetype desde = 0;
    for (;;) {
        const qsizetype i = resposta.indexOf(abre, desde);
        if (i < 0) break;
        // The closing tag is sought from its opening one and the next search starts after it; an
        // unclosed element ends the list.
        const qsizetype f = resposta.indexOf(fecha, i);
        if (f < 0) break;
        elementos.push_back(resposta.mid(i, f + fecha.size() - i));
        desde = f + fecha.size();
    }
    return elementos;
}

}  // namespace billing::sefaz

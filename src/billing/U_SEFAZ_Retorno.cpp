#include "billing/U_SEFAZ_Retorno.h"

#include <QHash>
#include <QRegularExpression>

namespace billing::sefaz {

namespace {

QString cepComHifen(const QString& cep) { return cep.isEmpty() || cep.size() < 6 ? cep : cep.left(5) + u'-' + cep.mid(5); }

// A code point an entity may stand for: no NUL, no half of a surrogate pair.
bool pontoValido(uint cp) { return cp > 0 && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

}  // namespace

QString SoDigitos(const QString& s) {
    QString out;
    for (QChar c : s)
        if (c.isDigit()) out += c;
    return out;
}

QString ValorTag(const QString& tag, const QString& xml) {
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
    c.SituacaoCadastro = ValorTag(QStringLiteral("cSit"), elemento);
    c.Nome = DecodificaHtml(ValorTag(QStringLiteral("xNome"), elemento));
    c.Fantasia = DecodificaHtml(ValorTag(QStringLiteral("xFant"), elemento));
    c.CNPJ = ValorTag(QStringLiteral("CNPJ"), elemento);
    c.IE = ValorTag(QStringLiteral("IE"), elemento);
    c.UF = ValorTag(QStringLiteral("UF"), elemento);
    c.RegimeApuracao = ValorTag(QStringLiteral("xRegApur"), elemento);
    c.CNAE = ValorTag(QStringLiteral("CNAE"), elemento);
    if (!soDigitosCep && !elemento.contains(QLatin1String("<ender>"))) return;
    const QString complemento = DecodificaHtml(ValorTag(QStringLiteral("xCpl"), elemento));
    c.Endereco = DecodificaHtml(ValorTag(QStringLiteral("xLgr"), elemento));
    if (!complemento.isEmpty()) c.Endereco += QStringLiteral(", ") + complemento;
    c.Numero = ValorTag(QStringLiteral("nro"), elemento);
    c.Bairro = DecodificaHtml(ValorTag(QStringLiteral("xBairro"), elemento));
    const QString cep = ValorTag(QStringLiteral("CEP"), elemento);
    c.CEP = soDigitosCep ? SoDigitos(cep) : cepComHifen(cep);
    c.Cidade.clear();
    if (elemento.contains(QLatin1String("<xMun>"))) c.Cidade = DecodificaHtml(ValorTag(QStringLiteral("xMun"), elemento));
    if ((c.Cidade.isEmpty() || c.Cidade == QLatin1String("-")) && elemento.contains(QLatin1String("<cMun>")) && cidade)
        c.Cidade = cidade(ValorTag(QStringLiteral("cMun"), elemento), uf);
}

void LeRetorno(const QString& resposta, const QString& uf, TXMLCadastro& lido, const CidadeDoCodigo& cidade) {
    if (resposta.contains(QLatin1String("EXCEPTION"), Qt::CaseInsensitive) ||
        resposta.contains(QLatin1String("EspdManNFeException"), Qt::CaseInsensitive)) {
        QString motivo = resposta;
        motivo.remove(QStringLiteral("EspdManNFeException"), Qt::CaseInsensitive);
        motivo.remove(QStringLiteral("EXCEPTION"), Qt::CaseInsensitive);
        motivo.remove(u'|');
        motivo.remove(u';');
        lido.MotivoRetorno = motivo;
        return;
    }
    lido.SituacaoRetorno = ValorTag(QStringLiteral("cStat"), resposta);
    lido.MotivoRetorno = ValorTag(QStringLiteral("xMotivo"), resposta);
    LeCadastro(ValorTag(QStringLiteral("infCad"), resposta), uf, lido, true, cidade);
}

std::vector<QString> ElementosCadastro(const QString& resposta) {
    const QString abre = QStringLiteral("<infCad>"), fecha = QStringLiteral("</infCad>");
    std::vector<QString> elementos;
    qsizetype desde = 0;
    for (;;) {
        const qsizetype i = resposta.indexOf(abre, desde);
        if (i < 0) break;
        const qsizetype f = resposta.indexOf(fecha, i);
        if (f < 0) break;
        elementos.push_back(resposta.mid(i, f + fecha.size() - i));
        desde = f + fecha.size();
    }
    return elementos;
}

}  // namespace billing::sefaz

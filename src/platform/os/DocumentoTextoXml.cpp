// The placeholders of an office document's XML part replaced in its text, without a parser:
// the markup stays byte for byte, only the pieces of text that held a placeholder are written
// again.
#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/os/DocumentoTexto.h"

namespace platform::os {

namespace {

// A piece of the XML: markup kept as it is, or character data (decoded while it is worked on).
struct Pedaco {
    bool texto = false;
    bool conta = false;  // text of the document (where placeholders are looked for)
    bool alterado = false;
    QByteArray bruto;
    QString valor;
};

QString decodificaTextoXml(const QByteArray& bruto) {
    const QString s = QString::fromUtf8(bruto);
    if (!s.contains(u'&')) return s;
    QString r;
    r.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != u'&') {
            r += s[i];
            continue;
        }
        const qsizetype fim = s.indexOf(u';', i);
        if (fim < 0) {
            r += s[i];
            continue;
        }
        const QStringView ent = QStringView(s).mid(i + 1, fim - i - 1);
        char32_t c = 0;
        if (ent == u"lt") c = '<';
        else if (ent == u"gt") c = '>';
        else if (ent == u"amp") c = '&';
        else if (ent == u"quot") c = '"';
        else if (ent == u"apos") c = '\'';
        else if (ent.startsWith(u"#x") || ent.startsWith(u"#X")) c = char32_t(ent.mid(2).toUInt(nullptr, 16));
        else if (ent.startsWith(u'#')) c = char32_t(ent.mid(1).toUInt());
        if (c == 0) {
            r += s[i];
            continue;
        }
        r += QString::fromUcs4(&c, 1);
        i = fim;
    }
    return r;
}

// A value's text for the XML; its line breaks become the document's own line breaks.
QByteArray codificaTextoXml(const QString& s, bool docx) {
    QString r;
    r.reserve(s.size() + 16);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        switch (c.unicode()) {
            case '&': r += QStringLiteral("&amp;"); break;
            case '<': r += QStringLiteral("&lt;"); break;
            case '>': r += QStringLiteral("&gt;"); break;
            case '\r':
                if (i + 1 < s.size() && s[i + 1] == u'\n') break;
                [[fallthrough]];
            case '\n':
                r += docx ? QStringLiteral("</w:t><w:br/><w:t xml:space=\"preserve\">") : QStringLiteral("<text:line-break/>");
                break;
            default:
                // Control characters are not allowed in XML: a value carrying one would leave a
                // file the editor refuses to open.
                if (c.unicode() < 0x20 && c != u'\t') break;
                r += c;
        }
    }
    return r.toUtf8();
}

// The element name of a start or end tag ("<w:t xml:space=...>" gives "w:t").
QByteArray nomeDaMarcaXml(const QByteArray& marca) {
    qsizetype i = marca.startsWith("</") ? 2 : 1;
    qsizetype j = i;
    while (j < marca.size() && marca[j] != ' ' && marca[j] != '>' && marca[j] != '/' && marca[j] != '\t' && marca[j] != '\n' &&
           marca[j] != '\r')
        ++j;
    return marca.mid(i, j - i);
}

std::vector<Pedaco> separaPedacos(const QByteArray& xml, bool soTextoW) {
    std::vector<Pedaco> ps;
    qsizetype i = 0;
    int emParagrafo = 0;
    bool emW = false;
    const qsizetype n = xml.size();
    while (i < n) {
        if (xml[i] == '<') {
            qsizetype fim;
            if (xml.mid(i, 4) == "<!--") {
                fim = xml.indexOf("-->", i);
                fim = fim < 0 ? n : fim + 3;
            } else if (xml.mid(i, 9) == "<![CDATA[") {
                fim = xml.indexOf("]]>", i);
                fim = fim < 0 ? n : fim + 3;
            } else {
                // '>' may stand inside a quoted attribute value.
                char aspas = 0;
                fim = i + 1;
                for (; fim < n; ++fim) {
                    const char c = xml[fim];
                    if (aspas) {
                        if (c == aspas) aspas = 0;
                    } else if (c == '"' || c == '\'') {
                        aspas = c;
                    } else if (c == '>') {
                        break;
                    }
                }
                fim = std::min(n, fim + 1);
            }
            Pedaco p;
            p.bruto = xml.mid(i, fim - i);
            const bool fecha = p.bruto.startsWith("</");
            const bool vazia = p.bruto.endsWith("/>");
            if (!p.bruto.startsWith("<!") && !p.bruto.startsWith("<?")) {
                const QByteArray nome = nomeDaMarcaXml(p.bruto);
                // The paragraphs of the document's own kind: the line break written into a value
                // is of that kind, and its prefix is declared where its paragraphs are.
                const bool paragrafo = soTextoW ? nome == "w:p" : nome == "text:p" || nome == "text:h";
                if (paragrafo && !vazia) emParagrafo += fecha ? -1 : 1;
                if (emParagrafo < 0) emParagrafo = 0;
                if (nome == "w:t") emW = !fecha && !vazia;
                else if (!fecha) emW = false;
                // A paragraph's end is a boundary no placeholder crosses.
                if (paragrafo && fecha) {
                    Pedaco limite;
                    limite.texto = true;
                    limite.conta = false;
                    ps.push_back(std::move(limite));
                }
            }
            ps.push_back(std::move(p));
            i = fim;
        } else {
            qsizetype fim = xml.indexOf('<', i);
            if (fim < 0) fim = n;
            Pedaco p;
            p.texto = true;
            p.bruto = xml.mid(i, fim - i);
            p.conta = soTextoW ? emW : emParagrafo > 0;
            if (p.conta) p.valor = decodificaTextoXml(p.bruto);
            ps.push_back(std::move(p));
            i = fim;
        }
    }
    return ps;
}

// One placeholder over the counted pieces between two boundaries.
int substituiNoTrecho(std::vector<Pedaco*>& trecho, const QString& marcador, const QString& valor) {
    if (trecho.empty() || marcador.isEmpty()) return 0;
    QString todo;
    std::vector<qsizetype> inicio;
    inicio.reserve(trecho.size());
    for (Pedaco* p : trecho) {
        inicio.push_back(todo.size());
        todo += p->valor;
    }
    std::vector<qsizetype> achados;
    for (qsizetype pos = todo.indexOf(marcador); pos >= 0; pos = todo.indexOf(marcador, pos + marcador.size())) achados.push_back(pos);
    // From the last to the first, so the places found before stay where they were.
    for (auto it = achados.rbegin(); it != achados.rend(); ++it) {
        const qsizetype s = *it, e = s + marcador.size();
        bool primeiro = true;
        for (size_t k = 0; k < trecho.size(); ++k) {
            const qsizetype a = inicio[k], b = inicio[k] + trecho[k]->valor.size();
            if (b <= s || a >= e) continue;
            const qsizetype de = std::max(s, a) - a, ate = std::min(e, b) - a;
            trecho[k]->valor.replace(de, ate - de, primeiro ? valor : QString());
            trecho[k]->alterado = true;
            primeiro = false;
        }
        // Pieces further on moved by the change; none of them is looked at again.
    }
    return int(achados.size());
}

}  // namespace

// A part split once: its pieces, and each stretch between two boundaries as the indexes of its
// counted pieces with their text joined.
struct XmlSeparado {
    QByteArray original;
    std::vector<Pedaco> pedacos;
    std::vector<std::vector<size_t>> trechos;
    std::vector<QString> textos;
    bool soTextoW = false;
};

std::shared_ptr<const XmlSeparado> SeparaXml(const QByteArray& xml, bool soTextoW) {
    auto x = std::make_shared<XmlSeparado>();
    x->original = xml;
    x->soTextoW = soTextoW;
    x->pedacos = separaPedacos(xml, soTextoW);
    std::vector<size_t> trecho;
    auto fechaTrecho = [&] {
        if (trecho.empty()) return;
        QString texto;
        for (size_t k : trecho) texto += x->pedacos[k].valor;
        x->textos.push_back(std::move(texto));
        x->trechos.push_back(std::move(trecho));
        trecho.clear();
    };
    for (size_t k = 0; k < x->pedacos.size(); ++k) {
        const Pedaco& p = x->pedacos[k];
        if (!p.texto) continue;
        if (!p.conta) {
            if (p.bruto.isEmpty()) fechaTrecho();
            continue;
        }
        trecho.push_back(k);
    }
    fechaTrecho();
    return x;
}

int SubstituiSeparado(const XmlSeparado& x, const Trocas& trocas, QByteArray& saida) {
    std::vector<Pedaco> ps = x.pedacos;
    int total = 0;
    std::vector<Pedaco*> trecho;
    for (size_t t = 0; t < x.trechos.size(); ++t) {
        trecho.clear();
        for (size_t k : x.trechos[t]) trecho.push_back(&ps[k]);
        bool mudou = false;
        for (const auto& [marcador, valor] : trocas) {
            // A stretch no earlier value changed is looked at in its text read once.
            if (!mudou && (marcador.isEmpty() || !x.textos[t].contains(marcador))) continue;
            const int n = substituiNoTrecho(trecho, marcador, valor);
            total += n;
            mudou = mudou || n > 0;
        }
    }
    if (total == 0) {
        saida = x.original;
        return 0;
    }
    saida.clear();
    saida.reserve(x.original.size() + 64);
    for (const Pedaco& p : ps) saida += p.alterado ? codificaTextoXml(p.valor, x.soTextoW) : p.bruto;
    return total;
}

int SubstituiNoXml(QByteArray& xml, const Trocas& trocas, bool soTextoW) {
    const auto x = SeparaXml(xml, soTextoW);
    return SubstituiSeparado(*x, trocas, xml);
}

}  // namespace platform::os

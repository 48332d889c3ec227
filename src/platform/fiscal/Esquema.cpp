#include "platform/fiscal/Esquema.h"

#include <QMutex>
#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <map>
#include <memory>

#include "platform/fiscal/Erros.h"
#include "platform/fiscal/Leiaute.h"

namespace platform::fiscal {

namespace {

struct Doc {
    xmlDocPtr p = nullptr;
    ~Doc() {
        if (p) xmlFreeDoc(p);
    }
};

QString UltimoErro() {
    const xmlError* e = xmlGetLastError();
    return e && e->message ? QString::fromUtf8(e->message).trimmed() : QStringLiteral("XML mal formado");
}

xmlDocPtr Le(const QByteArray& xml, int extra = 0) {
    xmlResetLastError();
    xmlDocPtr d = xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), "documento.xml", "UTF-8",
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | extra);
    if (!d) throw ErroEsquema(QStringLiteral("O XML não pôde ser lido: %1.").arg(UltimoErro()));
    return d;
}

struct Esquema {
    xmlSchemaPtr schema = nullptr;
};

xmlSchemaPtr Carrega(const QString& nome) {
    static QMutex trava;
    static std::map<QString, xmlSchemaPtr> carregados;
    QMutexLocker guarda(&trava);
    auto it = carregados.find(nome);
    if (it != carregados.end()) return it->second;
    const QByteArray caminho = (PastaDados() + QStringLiteral("/esquemas/") + nome).toLocal8Bit();
    xmlSchemaParserCtxtPtr pc = xmlSchemaNewParserCtxt(caminho.constData());
    if (!pc) throw ErroConfiguracao(QStringLiteral("O schema %1 não foi encontrado.").arg(nome));
    xmlSchemaSetParserStructuredErrors(pc, [](void*, xmlErrorPtr) {}, nullptr);
    xmlSchemaPtr s = xmlSchemaParse(pc);
    xmlSchemaFreeParserCtxt(pc);
    if (!s) throw ErroConfiguracao(QStringLiteral("O schema %1 não pôde ser lido (%2).").arg(nome, QString::fromLocal8Bit(caminho)));
    carregados.emplace(nome, s);
    return s;
}

struct Primeiro {
    bool tem = false;
    int linha = 0;
    QString elemento, mensagem;
};

void Guarda(void* ctx, xmlErrorPtr e) {
    auto* p = static_cast<Primeiro*>(ctx);
    if (p->tem || !e) return;
    p->tem = true;
    p->linha = e->line;
    if (e->node && static_cast<xmlNodePtr>(e->node)->name)
        p->elemento = QString::fromUtf8(reinterpret_cast<const char*>(static_cast<xmlNodePtr>(e->node)->name));
    p->mensagem = e->message ? QString::fromUtf8(e->message).trimmed() : QString();
}

Primeiro Valida(xmlSchemaPtr s, xmlDocPtr d) {
    Primeiro p;
    xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(s);
    xmlSchemaSetValidStructuredErrors(vc, Guarda, &p);
    const int r = xmlSchemaValidateDoc(vc, d);
    xmlSchemaFreeValidCtxt(vc);
    if (r != 0 && !p.tem) {
        p.tem = true;
        p.mensagem = QStringLiteral("documento inválido");
    }
    return p;
}

}  // namespace

void ValidaEsquema(const QByteArray& xml, const QString& esquema) {
    xmlSchemaPtr s = Carrega(esquema);
    Doc d{Le(xml)};
    if (!Valida(s, d.p).tem) return;
    // The kit writes a note on one line: the line of the message is told on the note laid out
    // one element a line.
    xmlChar* buf = nullptr;
    int n = 0;
    Doc limpo{Le(xml, XML_PARSE_NOBLANKS)};
    xmlDocDumpFormatMemoryEnc(limpo.p, &buf, &n, "UTF-8", 1);
    const QByteArray formatado(reinterpret_cast<const char*>(buf), n);
    xmlFree(buf);
    Doc f{Le(formatado)};
    const Primeiro p = Valida(s, f.p);
    throw ErroEsquema(QStringLiteral("O XML foi recusado pelo schema %1 na linha %2, elemento %3: %4")
                          .arg(esquema)
                          .arg(p.linha)
                          .arg(p.elemento.isEmpty() ? QStringLiteral("(documento)") : p.elemento, p.mensagem));
}

QByteArray Canonico(const QByteArray& xml) {
    Doc d{Le(xml, XML_PARSE_NOBLANKS)};
    xmlChar* buf = nullptr;
    const int n = xmlC14NDocDumpMemory(d.p, nullptr, XML_C14N_1_0, nullptr, 0, &buf);
    if (n < 0) throw ErroEsquema(QStringLiteral("O XML não pôde ser canonicalizado."));
    QByteArray r(reinterpret_cast<const char*>(buf), n);
    xmlFree(buf);
    return r;
}

}  // namespace platform::fiscal

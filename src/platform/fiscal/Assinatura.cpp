#include "platform/fiscal/Assinatura.h"

#include <QMutex>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <mutex>
#include <vector>
#include <xmlsec/base64.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include "platform/fiscal/Erros.h"

namespace platform::fiscal {

namespace {

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }


thread_local QString g_ultimoErro;

void ErroXmlsec(const char* file, int line, const char* func, const char* errorObject, const char* errorSubject,
                int reason, const char* msg) {
    // Only the library's own words: never the data it was handed.
    if (g_ultimoErro.isEmpty() && msg && *msg) g_ultimoErro = QStringLiteral("(%1)").arg(QString::fromUtf8(msg).trimmed());
}

void Inicia() {
    static std::once_flag uma;
    std::call_once(uma, [] {
        xmlInitParser();
        if (xmlSecInit() < 0 || xmlSecCheckVersion() != 1 || xmlSecCryptoAppInit(nullptr) < 0 || xmlSecCryptoInit() < 0)
            throw ErroAssinatura(QStringLiteral("A biblioteca de assinatura XML (xmlsec) não pôde ser iniciada."));
        xmlSecErrorsSetCallback(ErroXmlsec);
        // Digests, signature and certificate in Base64 on one line each, as the authority reads them.
        xmlSecBase64SetDefaultLineSize(1 << 20);
    });
}

struct Doc {
    xmlDocPtr p = nullptr;
    ~Doc() {
        if (p) xmlFreeDoc(p);
    }
};

xmlDocPtr Le(const QByteArray& xml) {
    xmlResetLastError();
    xmlDocPtr d = xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), "nfe.xml", "UTF-8",
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!d) {
        const xmlError* e = xmlGetLastError();
        throw ErroAssinatura(QStringLiteral("O XML a assinar não pôde ser lido: %1.")
                                 .arg(e && e->message ? QString::fromUtf8(e->message).trimmed() : QStringLiteral("mal formado")));
    }
    return d;
}

QByteArray Texto(xmlDocPtr d) {
    xmlChar* buf = nullptr;
    int n = 0;
    xmlDocDumpMemoryEnc(d, &buf, &n, "UTF-8");
    QByteArray r(reinterpret_cast<const char*>(buf), n);
    xmlFree(buf);
    // libxml2 breaks the line after the declaration and at the end; the kit's XML is one line.
    while (r.endsWith('\n')) r.chop(1);
    const qsizetype decl = r.indexOf("?>\n");
    if (decl >= 0 && decl < 100) r.remove(decl + 2, 1);
    return r;
}

void Coleta(xmlNodePtr n, const Assinado& tipo, std::vector<xmlNodePtr>& out) {
    for (xmlNodePtr c = n; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        if (xmlStrEqual(c->name, X(tipo.elemento)) && c->ns && xmlStrEqual(c->ns->href, X(tipo.ns))) out.push_back(c);
        else Coleta(c->children, tipo, out);
    }
}

// The signed elements with their Id registered as XML ids, so that "#NFe..." finds them.
std::vector<xmlNodePtr> Notas(xmlDocPtr d, const Assinado& tipo) {
    std::vector<xmlNodePtr> r;
    Coleta(xmlDocGetRootElement(d), tipo, r);
    if (r.empty())
        throw ErroAssinatura(QStringLiteral("O XML não tem nenhum documento %1 (%2) a assinar.").arg(QString::fromUtf8(tipo.documento), QString::fromLatin1(tipo.elemento)));
    for (xmlNodePtr n : r) {
        xmlAttrPtr a = xmlHasProp(n, X("Id"));
        if (!a) throw ErroAssinatura(QStringLiteral("Um documento %1 do XML não tem o atributo Id.").arg(QString::fromUtf8(tipo.documento)));
        xmlChar* v = xmlNodeListGetString(n->doc, a->children, 1);
        if (!xmlGetID(n->doc, v)) xmlAddID(nullptr, n->doc, v, a);
        xmlFree(v);
    }
    return r;
}

QString Id(xmlNodePtr infNFe) {
    xmlChar* v = xmlGetProp(infNFe, X("Id"));
    const QString r = QString::fromUtf8(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return r;
}

// The supplement that follows the signed element (infNFeSupl, infCTeSupl: the QR code), which
// the layouts place before the signature.
bool Suplemento(xmlNodePtr n) {
    const qsizetype t = n->name ? qsizetype(xmlStrlen(n->name)) : 0;
    return t > 4 && xmlStrEqual(n->name + t - 4, X("Supl"));
}

// The element the signature goes after: the signed one, or its supplement.
xmlNodePtr LugarDaAssinatura(xmlNodePtr infNFe) {
    xmlNodePtr lugar = infNFe;
    for (xmlNodePtr c = infNFe->next; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        if (!Suplemento(c)) break;
        lugar = c;
    }
    return lugar;
}

// The Signature that follows an infNFe (after its supplement), when there is one.
xmlNodePtr AssinaturaDe(xmlNodePtr infNFe) {
    for (xmlNodePtr c = LugarDaAssinatura(infNFe)->next; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            return xmlSecCheckNodeName(c, xmlSecNodeSignature, xmlSecDSigNs) ? c : nullptr;
    return nullptr;
}

void SemQuebras(xmlNodePtr n) {
    for (xmlNodePtr c = n->children; c;) {
        xmlNodePtr proximo = c->next;
        if (c->type == XML_TEXT_NODE && xmlIsBlankNode(c)) {
            xmlUnlinkNode(c);
            xmlFreeNode(c);
        } else if (c->type == XML_ELEMENT_NODE) {
            SemQuebras(c);
        }
        c = proximo;
    }
}

xmlNodePtr Modelo(xmlDocPtr d, xmlNodePtr infNFe) {
    if (xmlNodePtr velha = AssinaturaDe(infNFe)) {
        xmlUnlinkNode(velha);
        xmlFreeNode(velha);
    }
    xmlNodePtr sig = xmlSecTmplSignatureCreate(d, xmlSecTransformInclC14NId, xmlSecTransformRsaSha1Id, nullptr);
    const QByteArray uri = ("#" + Id(infNFe)).toUtf8();
    xmlNodePtr ref = xmlSecTmplSignatureAddReference(sig, xmlSecTransformSha1Id, nullptr, X(uri.constData()), nullptr);
    xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId);
    xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId);
    xmlNodePtr ki = xmlSecTmplSignatureEnsureKeyInfo(sig, nullptr);
    xmlNodePtr x509 = xmlSecTmplKeyInfoAddX509Data(ki);
    xmlSecTmplX509DataAddCertificate(x509);
    // The template's line breaks would travel inside the signed note; the authority wants none.
    SemQuebras(sig);
    xmlAddNextSibling(LugarDaAssinatura(infNFe), sig);
    return sig;
}

// Whether an ancestor of the element carries xml:* attributes, which inclusive canonicalisation
// carries down into the signed element.
bool HerdaAtributosXml(xmlNodePtr n) {
    for (xmlNodePtr a = n->parent; a && a->type == XML_ELEMENT_NODE; a = a->parent)
        for (xmlAttrPtr at = a->properties; at; at = at->next)
            if (at->ns && xmlStrEqual(at->ns->href, XML_XML_NAMESPACE)) return true;
    return false;
}

// Signs the template sig of the element n in a document holding only n's parent, with every
// namespace in scope there, and puts the result in place of sig. The enveloped transform walks
// the whole document once per node, so in a batch each signature would cost as much as the batch.
int AssinaAParte(xmlNodePtr n, xmlNodePtr sig, xmlSecKeyPtr key) {
    xmlNodePtr pai = n->parent;
    Doc s{xmlNewDoc(X("1.0"))};
    xmlNodePtr copia = xmlDocCopyNode(pai, s.p, 1);
    if (!copia) return -1;
    xmlDocSetRootElement(s.p, copia);
    if (xmlNsPtr* emEscopo = xmlGetNsList(pai->doc, pai)) {
        for (xmlNsPtr* ns = emEscopo; *ns; ++ns)
            if (!xmlSearchNs(s.p, copia, (*ns)->prefix)) xmlNewNs(copia, (*ns)->href, (*ns)->prefix);
        xmlFree(emEscopo);
    }
    // The copies sit where the originals do among the parent's children.
    auto correspondente = [&](xmlNodePtr original) {
        xmlNodePtr c = copia->children;
        for (xmlNodePtr o = pai->children; o && c && o != original; o = o->next) c = c->next;
        return c;
    };
    xmlNodePtr elemento = correspondente(n), modelo = correspondente(sig);
    if (!elemento || !modelo) return -1;
    xmlAttrPtr id = xmlHasProp(elemento, X("Id"));
    if (!id) return -1;
    xmlChar* v = xmlNodeListGetString(s.p, id->children, 1);
    if (!xmlGetID(s.p, v)) xmlAddID(nullptr, s.p, v, id);
    xmlFree(v);
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    ctx->signKey = xmlSecKeyDuplicate(key);
    const int r = ctx->signKey ? xmlSecDSigCtxSign(ctx, modelo) : -1;
    xmlSecDSigCtxDestroy(ctx);
    if (r < 0) return r;
    xmlNodePtr assinada = xmlDocCopyNode(modelo, pai->doc, 1);
    if (!assinada) return -1;
    xmlReplaceNode(sig, assinada);
    xmlFreeNode(sig);
    return r;
}

}  // namespace

QByteArray ComAssinaturaVazia(const QByteArray& xml) {
    Inicia();
    Doc d{Le(xml)};
    for (xmlNodePtr n : Notas(d.p, kAssinadoNFe)) Modelo(d.p, n);
    return Texto(d.p);
}

QByteArray ComAssinaturaVazia(const QByteArray& xml, const Assinado& tipo) {
    Inicia();
    Doc d{Le(xml)};
    for (xmlNodePtr n : Notas(d.p, tipo)) Modelo(d.p, n);
    return Texto(d.p);
}

QByteArray AssinaNFe(const QByteArray& xml, const Certificado& certificado) { return AssinaXml(xml, certificado, kAssinadoNFe); }

void VerificaAssinaturaNFe(const QByteArray& xml, const QString& autoridadesPem) {
    VerificaAssinaturaXml(xml, autoridadesPem, kAssinadoNFe);
}

QByteArray AssinaXml(const QByteArray& xml, const Certificado& certificado, const Assinado& tipo) {
    Inicia();
    Doc d{Le(xml)};
    const std::vector<xmlNodePtr> notas = Notas(d.p, tipo);
    g_ultimoErro.clear();
    const QByteArray& chave = certificado.chaveDer();
    xmlSecKeyPtr key = xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(chave.constData()),
                                                    static_cast<xmlSecSize>(chave.size()), xmlSecKeyDataFormatDer, nullptr,
                                                    nullptr, nullptr);
    if (!key) throw ErroCertificado(QStringLiteral("A chave privada do certificado digital não pôde ser usada. %1").arg(g_ultimoErro));
    const QByteArray& cert = certificado.certificadoDer();
    if (xmlSecCryptoAppKeyCertLoadMemory(key, reinterpret_cast<const xmlSecByte*>(cert.constData()),
                                         static_cast<xmlSecSize>(cert.size()), xmlSecKeyDataFormatDer) < 0) {
        xmlSecKeyDestroy(key);
        throw ErroCertificado(QStringLiteral("O certificado digital não pôde ser usado. %1").arg(g_ultimoErro));
    }
    for (xmlNodePtr n : notas) {
        xmlNodePtr sig = Modelo(d.p, n);
        int r = -1;
        if (notas.size() > 1 && n->parent && n->parent->type == XML_ELEMENT_NODE && !HerdaAtributosXml(n)) {
            r = AssinaAParte(n, sig, key);
            if (r >= 0) sig = AssinaturaDe(n);
        } else {
            // One context a signature; each owns its copy of the key.
            xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
            ctx->signKey = xmlSecKeyDuplicate(key);
            r = ctx->signKey ? xmlSecDSigCtxSign(ctx, sig) : -1;
            xmlSecDSigCtxDestroy(ctx);
        }
        // The signer ends the Base64 of the signature and certificate with a line break; neither
        // is under the signature.
        for (const xmlChar* nome : {xmlSecNodeSignatureValue, xmlSecNodeX509Certificate})
            if (xmlNodePtr v = xmlSecFindNode(sig, nome, xmlSecDSigNs)) {
                xmlChar* t = xmlNodeGetContent(v);
                const QByteArray limpo = QByteArray(reinterpret_cast<const char*>(t)).trimmed();
                xmlFree(t);
                xmlNodeSetContent(v, X(limpo.constData()));
            }
        if (r < 0) {
            xmlSecKeyDestroy(key);
            throw ErroAssinatura(QStringLiteral("O documento %1 %2 não pôde ser assinado. %3").arg(QString::fromUtf8(tipo.documento), Id(n), g_ultimoErro));
        }
    }
    xmlSecKeyDestroy(key);
    return Texto(d.p);
}

namespace {

xmlSecKeysMngrPtr NovoGerenciador(const QString& autoridadesPem) {
    xmlSecKeysMngrPtr mngr = xmlSecKeysMngrCreate();
    const QByteArray ca = autoridadesPem.toLocal8Bit();
    if (!mngr || xmlSecCryptoAppDefaultKeysMngrInit(mngr) < 0 ||
        (!autoridadesPem.isEmpty() && xmlSecCryptoAppKeysMngrCertLoad(mngr, ca.constData(), xmlSecKeyDataFormatPem, xmlSecKeyDataTypeTrusted) < 0)) {
        if (mngr) xmlSecKeysMngrDestroy(mngr);
        throw ErroConfiguracao(QStringLiteral("As autoridades certificadoras %1 não puderam ser lidas.").arg(autoridadesPem));
    }
    return mngr;
}

// The default manager reads the system's whole list of authorities when made (tens of ms): the
// checks against the embedded certificate share one for the process, read-only while verifying.
QMutex g_embutidoMutex;
xmlSecKeysMngrPtr g_embutido = nullptr;

}  // namespace

void VerificaAssinaturaXml(const QByteArray& xml, const QString& autoridadesPem, const Assinado& tipo) {
    Inicia();
    Doc d{Le(xml)};
    const std::vector<xmlNodePtr> notas = Notas(d.p, tipo);
    const QString doc = QString::fromUtf8(tipo.documento);
    const bool soEmbutido = autoridadesPem.isEmpty();
    std::unique_lock<QMutex> trava(g_embutidoMutex, std::defer_lock);
    xmlSecKeysMngrPtr mngr = nullptr;
    if (soEmbutido) {
        trava.lock();
        if (!g_embutido) g_embutido = NovoGerenciador(QString());
        mngr = g_embutido;
    } else {
        mngr = NovoGerenciador(autoridadesPem);
    }
    QString falha;
    for (xmlNodePtr n : notas) {
        const QString id = Id(n);
        xmlNodePtr sig = AssinaturaDe(n);
        if (!sig) {
            falha = QStringLiteral("O documento %1 %2 não está assinado.").arg(doc, id);
            break;
        }
        // The signature must cover this note: a Reference elsewhere would leave it unsigned.
        xmlNodePtr ref = xmlSecFindNode(sig, xmlSecNodeReference, xmlSecDSigNs);
        xmlChar* uri = ref ? xmlGetProp(ref, X("URI")) : nullptr;
        const bool refOk = uri && QString::fromUtf8(reinterpret_cast<const char*>(uri)) == u'#' + id;
        if (uri) xmlFree(uri);
        if (!refOk) {
            falha = QStringLiteral("A assinatura do documento %1 %2 não se refere a ele.").arg(doc, id);
            break;
        }
        g_ultimoErro.clear();
        xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(mngr);
        if (soEmbutido) ctx->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
        const int r = xmlSecDSigCtxVerify(ctx, sig);
        const bool ok = r >= 0 && ctx->status == xmlSecDSigStatusSucceeded;
        xmlSecDSigCtxDestroy(ctx);
        if (!ok) {
            falha = QStringLiteral("A assinatura do documento %1 %2 não confere. %3").arg(doc, id, g_ultimoErro).trimmed();
            break;
        }
    }
    if (!soEmbutido) xmlSecKeysMngrDestroy(mngr);
    if (!falha.isEmpty()) throw ErroAssinatura(falha);
}

}  // namespace platform::fiscal

#include "platform/fiscal/Esquema.h"

#include <QMutex>
#include <QRegularExpression>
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
    if (!e) return QStringLiteral("o documento não é um XML válido");
    return QStringLiteral("o documento não é um XML válido (linha %1, coluna %2)").arg(e->line).arg(e->int2);
}

// The validator speaks English; the clerk is told in Portuguese, by the error's code, what is wrong,
// with the value and the expected elements the validator names.
QString EmPortugues(int codigo, const QString& ingles) {
    QString texto;
    switch (codigo) {
        case XML_SCHEMAV_ELEMENT_CONTENT:
            texto = ingles.contains(QLatin1String("Missing child")) ? QStringLiteral("falta um elemento obrigatório")
                                                                      : QStringLiteral("elemento não esperado nesta posição");
            break;
        case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_1: texto = QStringLiteral("o elemento deve estar vazio"); break;
        case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_2: texto = QStringLiteral("o elemento não pode conter outros elementos"); break;
        case XML_SCHEMAV_CVC_COMPLEX_TYPE_2_3: texto = QStringLiteral("texto não permitido dentro deste elemento"); break;
        case XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_1:
        case XML_SCHEMAV_CVC_COMPLEX_TYPE_3_2_2: texto = QStringLiteral("atributo não permitido"); break;
        case XML_SCHEMAV_CVC_COMPLEX_TYPE_4: texto = QStringLiteral("falta um atributo obrigatório"); break;
        case XML_SCHEMAV_CVC_LENGTH_VALID: texto = QStringLiteral("o tamanho do valor difere do exigido"); break;
        case XML_SCHEMAV_CVC_MINLENGTH_VALID: texto = QStringLiteral("o valor é mais curto que o mínimo permitido"); break;
        case XML_SCHEMAV_CVC_MAXLENGTH_VALID: texto = QStringLiteral("o valor é mais longo que o máximo permitido"); break;
        case XML_SCHEMAV_CVC_MININCLUSIVE_VALID:
        case XML_SCHEMAV_CVC_MAXINCLUSIVE_VALID:
        case XML_SCHEMAV_CVC_MINEXCLUSIVE_VALID:
        case XML_SCHEMAV_CVC_MAXEXCLUSIVE_VALID: texto = QStringLiteral("o valor está fora da faixa permitida"); break;
        case XML_SCHEMAV_CVC_TOTALDIGITS_VALID: texto = QStringLiteral("o valor tem dígitos demais"); break;
        case XML_SCHEMAV_CVC_FRACTIONDIGITS_VALID: texto = QStringLiteral("o valor tem casas decimais demais"); break;
        case XML_SCHEMAV_CVC_PATTERN_VALID: texto = QStringLiteral("o valor não segue o formato exigido"); break;
        case XML_SCHEMAV_CVC_ENUMERATION_VALID: texto = QStringLiteral("o valor não está entre os permitidos"); break;
        case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_1:
        case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_2:
        case XML_SCHEMAV_CVC_DATATYPE_VALID_1_2_3:
        case XML_SCHEMAV_CVC_TYPE_3_1_1:
        case XML_SCHEMAV_CVC_TYPE_3_1_2: texto = QStringLiteral("o valor não é válido para o tipo do elemento"); break;
        case XML_SCHEMAV_CVC_ELT_1: texto = QStringLiteral("o elemento raiz não é declarado pelo schema"); break;
        case XML_SCHEMAV_DOCUMENT_ELEMENT_MISSING: texto = QStringLiteral("o documento não tem elemento raiz"); break;
        default: texto = QStringLiteral("o documento não segue o schema (código %1)").arg(codigo); break;
    }
    static const QRegularExpression valor(QStringLiteral("[Vv]alue '([^']*)'"));
    if (const auto m = valor.match(ingles); m.hasMatch()) texto += QStringLiteral(" (valor '%1')").arg(m.captured(1));
    static const QRegularExpression esperado(QStringLiteral("Expected is (?:one of )?\\( (.*) \\)"));
    if (const auto m = esperado.match(ingles); m.hasMatch()) {
        QStringList nomes = m.captured(1).split(QStringLiteral(", "));
        for (QString& n : nomes) n = n.mid(n.lastIndexOf(u'}') + 1);
        texto += QStringLiteral("; esperado: %1").arg(nomes.join(QStringLiteral(", ")));
    }
    return texto;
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
    p->mensagem = EmPortugues(e->code, e->message ? QString::fromUtf8(e->message).trimmed() : QString());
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

#include "platform/fiscal/RespostaAutoridade.h"

#include <cstring>
#include <pugixml.hpp>
#include <sstream>

#include "platform/fiscal/Erros.h"

namespace platform::fiscal::autoridade {

namespace {

const char* Local(const char* nome) {
    const char* dois = std::strchr(nome, ':');
    return dois ? dois + 1 : nome;
}

bool Chamado(const pugi::xml_node& n, const char* local) { return std::strcmp(Local(n.name()), local) == 0; }

pugi::xml_node Filho(const pugi::xml_node& n, const char* local) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && Chamado(c, local)) return c;
    return {};
}

pugi::xml_node Primeiro(const pugi::xml_node& n) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) return c;
    return {};
}

pugi::xml_node Busca(const pugi::xml_node& n, const char* local) {
    return n.find_node([local](const pugi::xml_node& c) { return c.type() == pugi::node_element && Chamado(c, local); });
}

// The namespace an element is in, by its prefix, looked up on it and its ancestors.
std::string NamespaceDe(const pugi::xml_node& n) {
    const char* nome = n.name();
    const char* dois = std::strchr(nome, ':');
    const std::string atributo = dois ? "xmlns:" + std::string(nome, size_t(dois - nome)) : std::string("xmlns");
    for (pugi::xml_node p = n; p; p = p.parent())
        if (pugi::xml_attribute a = p.attribute(atributo.c_str())) return a.value();
    return {};
}

QByteArray Texto(const pugi::xml_node& n) {
    std::ostringstream os;
    n.print(os, "", pugi::format_raw | pugi::format_no_declaration);
    return QByteArray::fromStdString(os.str());
}

void Le(pugi::xml_document& doc, const QByteArray& texto, const char* oque) {
    const pugi::xml_parse_result r = doc.load_buffer(texto.constData(), size_t(texto.size()), pugi::parse_default, pugi::encoding_utf8);
    if (!r)
        throw ErroKit("EspdRetornoException",
                      QStringLiteral("A resposta da SEFAZ (%1) não é um XML válido: %2 (posição %3).")
                          .arg(QString::fromLatin1(oque), QString::fromUtf8(r.description()))
                          .arg(qlonglong(r.offset)));
}

}  // namespace

QByteArray Resultado(const QByteArray& envelope) {
    pugi::xml_document doc;
    Le(doc, envelope, "envelope SOAP");
    const pugi::xml_node raiz = doc.document_element();
    if (!Chamado(raiz, "Envelope"))
        throw ErroKit("EspdRetornoException", QStringLiteral("A resposta da SEFAZ não é um envelope SOAP."));
    const pugi::xml_node corpo = Filho(raiz, "Body");
    if (!corpo) throw ErroKit("EspdRetornoException", QStringLiteral("A resposta da SEFAZ não tem o corpo (Body) do envelope SOAP."));
    if (const pugi::xml_node falha = Filho(corpo, "Fault")) {
        QString motivo;
        if (const pugi::xml_node texto = Busca(falha, "Text")) motivo = QString::fromUtf8(texto.child_value());
        else if (const pugi::xml_node fs = Busca(falha, "faultstring")) motivo = QString::fromUtf8(fs.child_value());
        throw ErroKit("EspdComunicacaoException",
                      QStringLiteral("A SEFAZ respondeu com uma falha SOAP: %1").arg(motivo.trimmed().isEmpty() ? QStringLiteral("(sem motivo)") : motivo.trimmed()));
    }
    const pugi::xml_node mensagem = Primeiro(corpo);
    const pugi::xml_node resultado = mensagem ? Primeiro(mensagem) : pugi::xml_node();
    if (!resultado) throw ErroKit("EspdRetornoException", QStringLiteral("A resposta da SEFAZ não traz o resultado do serviço."));
    // The result read alone keeps the namespace it had in the envelope.
    pugi::xml_document sozinho;
    pugi::xml_node copia = sozinho.append_copy(resultado);
    const std::string ns = NamespaceDe(resultado);
    const char* nome = resultado.name();
    const char* dois = std::strchr(nome, ':');
    const std::string atributo = dois ? "xmlns:" + std::string(nome, size_t(dois - nome)) : std::string("xmlns");
    if (!ns.empty() && !copia.attribute(atributo.c_str())) copia.prepend_attribute(atributo.c_str()).set_value(ns.c_str());
    return Texto(copia);
}

std::vector<Protocolo> Protocolos(const QByteArray& resultado, const char* elemento) {
    pugi::xml_document doc;
    Le(doc, resultado, elemento);
    std::vector<Protocolo> r;
    doc.document_element().find_node([&](const pugi::xml_node& n) {
        if (n.type() != pugi::node_element || !Chamado(n, elemento)) return false;
        const pugi::xml_node inf = Filho(n, "infProt");
        Protocolo p;
        for (const char* chave : {"chNFe", "chCTe", "chMDFe"})
            if (const pugi::xml_node c = Filho(inf, chave)) p.chave = QString::fromUtf8(c.child_value()).trimmed();
        p.cStat = QString::fromUtf8(Filho(inf, "cStat").child_value()).trimmed();
        p.xMotivo = QString::fromUtf8(Filho(inf, "xMotivo").child_value());
        p.nProt = QString::fromUtf8(Filho(inf, "nProt").child_value()).trimmed();
        p.xml = Texto(n);
        r.push_back(std::move(p));
        return false;
    });
    return r;
}

QString Campo(const QByteArray& resultado, const char* nome) {
    pugi::xml_document doc;
    Le(doc, resultado, nome);
    return QString::fromUtf8(Busca(doc, nome).child_value()).trimmed();
}

QByteArray Elemento(const QByteArray& resultado, const char* nome) {
    pugi::xml_document doc;
    Le(doc, resultado, nome);
    const pugi::xml_node n = Busca(doc, nome);
    return n ? Texto(n) : QByteArray();
}

}  // namespace platform::fiscal::autoridade

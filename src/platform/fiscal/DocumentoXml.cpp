#include "platform/fiscal/DocumentoXml.h"

#include <pugixml.hpp>

#include <cstring>

#include "platform/fiscal/Erros.h"

namespace platform::fiscal {

namespace {

const pugi::xml_node No(const void* p) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(p))); }

// The name without its namespace prefix.
const char* Local(const char* nome) {
    const char* c = std::strchr(nome, ':');
    return c ? c + 1 : nome;
}

bool Chama(const pugi::xml_node& n, const char* nome, size_t tamanho) {
    const char* l = Local(n.name());
    return std::strlen(l) == tamanho && std::memcmp(l, nome, tamanho) == 0;
}

pugi::xml_node FilhoDeNome(const pugi::xml_node& pai, const char* nome, size_t tamanho) {
    for (pugi::xml_node c = pai.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && Chama(c, nome, tamanho)) return c;
    return {};
}

QString Utf8(const char* t) { return QString::fromUtf8(t); }

}  // namespace

QString NoXml::Nome() const { return no_ ? Utf8(Local(No(no_).name())) : QString(); }

bool NoXml::TemNome(const char* nome) const { return no_ && Chama(No(no_), nome, std::strlen(nome)); }

NoXml NoXml::Filho(const char* caminho) const {
    if (!no_) return {};
    pugi::xml_node n = No(no_);
    const char* p = caminho;
    while (*p) {
        const char* fim = std::strchr(p, '/');
        const size_t tamanho = fim ? size_t(fim - p) : std::strlen(p);
        if (tamanho > 0) {
            n = FilhoDeNome(n, p, tamanho);
            if (!n) return {};
        }
        if (!fim) break;
        p = fim + 1;
    }
    return NoXml(n.internal_object());
}

QString NoXml::Texto(const char* caminho) const {
    const NoXml n = Filho(caminho);
    return n.no_ ? Utf8(No(n.no_).child_value()) : QString();
}

QString NoXml::Atributo(const char* nome) const {
    if (!no_) return {};
    for (pugi::xml_attribute a = No(no_).first_attribute(); a; a = a.next_attribute())
        if (std::strcmp(a.name(), nome) == 0) return Utf8(a.value());
    return {};
}

NoXml NoXml::PrimeiroFilho(const char* nome) const {
    if (!no_) return {};
    const pugi::xml_node n = FilhoDeNome(No(no_), nome, std::strlen(nome));
    return n ? NoXml(n.internal_object()) : NoXml();
}

NoXml NoXml::Seguinte() const {
    if (!no_) return {};
    for (pugi::xml_node n = No(no_).next_sibling(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element) return NoXml(n.internal_object());
    return {};
}

int NoXml::Conta(const char* nome) const {
    int k = 0;
    ParaCada(nome, [&](const NoXml&) { ++k; });
    return k;
}

struct DocumentoXml::Dados {
    pugi::xml_document doc;
    bool carregado = false;
};

DocumentoXml::DocumentoXml() : d_(std::make_unique<Dados>()) {}
DocumentoXml::~DocumentoXml() = default;
DocumentoXml::DocumentoXml(DocumentoXml&&) noexcept = default;
DocumentoXml& DocumentoXml::operator=(DocumentoXml&&) noexcept = default;

bool DocumentoXml::TentaCarregar(const QByteArray& xml, QString* erro) {
    d_->doc.reset();
    d_->carregado = false;
    const pugi::xml_parse_result r =
        d_->doc.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    pugi::xml_node raiz = d_->doc.document_element();
    if (r && raiz) {
        d_->carregado = true;
        return true;
    }
    d_->doc.reset();
    if (erro) {
        if (r && !raiz) {
            *erro = QStringLiteral("O XML não pôde ser lido: o documento está vazio.");
        } else {
            // The position as line and column of the text.
            int linha = 1, coluna = 1;
            // A text with no element at all is wrong from its start.
            const qsizetype ate =
                r.status == pugi::status_no_document_element ? 0 : std::min<qsizetype>(qsizetype(r.offset), xml.size());
            for (qsizetype i = 0; i < ate; ++i) {
                if (xml[i] == '\n') ++linha, coluna = 1;
                else ++coluna;
            }
            *erro = QStringLiteral("O XML não pôde ser lido: o documento não é um XML válido (linha %1, coluna %2).").arg(linha).arg(coluna);
        }
    }
    return false;
}

void DocumentoXml::Carrega(const QByteArray& xml) {
    QString erro;
    if (!TentaCarregar(xml, &erro)) throw ErroEsquema(erro);
}

bool DocumentoXml::Carregado() const { return d_->carregado; }

NoXml DocumentoXml::Raiz() const {
    const pugi::xml_node r = d_->doc.document_element();
    return r ? NoXml(r.internal_object()) : NoXml();
}

NoXml DocumentoXml::Vincula(const char* raiz) const {
    const NoXml r = Raiz();
    if (!r.Existe()) throw ErroEsquema(QStringLiteral("O XML não pôde ser lido: o documento está vazio."));
    if (r.Nome() != QLatin1String(raiz))
        throw ErroEsquema(QStringLiteral("O documento XML tem o elemento raiz <%1>; esperado <%2>.").arg(r.Nome(), QLatin1String(raiz)));
    return r;
}

QString EsquemaDocumentoFornecedor(const QString& raiz, const QString& versao) {
    struct Par {
        const char *raiz, *versao, *esquema;
    };
    static const Par pares[] = {
        {"nfeProc", "2.00", "nfe-2.00/procNFe_v2.00.xsd"}, {"cteProc", "1.04", "cte-1.04/procCTe_v1.04.xsd"},
        {"nfeProc", "3.10", "nfe-4.00/procNFe_v3.10.xsd"}, {"nfeProc", "4.00", "nfe-4.00/procNFe_v4.00.xsd"},
        {"cteProc", "2.00", "cte-2.00/procCTe_v2.00.xsd"}, {"cteProc", "3.00", "cte-3.00/procCTe_v3.00.xsd"},
        {"cteProc", "4.00", "cte-4.00/procCTe_v4.00.xsd"},
    };
    for (const Par& p : pares)
        if (raiz == QLatin1String(p.raiz) && versao == QLatin1String(p.versao)) return QString::fromLatin1(p.esquema);
    return {};
}

}  // namespace platform::fiscal

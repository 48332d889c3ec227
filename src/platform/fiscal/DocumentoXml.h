#pragma once
// Reading a fiscal document's XML by element paths, as the import screens read a supplier's
// NF-e or CT-e: a path names child elements by their local names ("NFe/infNFe/ide/nNF"), an
// element or attribute the document lacks reads as "" and never fails, and a list is walked
// from its first element of a name over each following sibling element. The text is parsed
// once; nodes are handles into the document and live as long as it.
#include <QByteArray>
#include <QString>

#include <memory>

namespace platform::fiscal {

class NoXml {
public:
    NoXml() = default;
    bool Existe() const { return no_ != nullptr; }
    // The local name ("NFe" of "nfe:NFe"); "" for a missing node.
    QString Nome() const;
    // Whether its local name is `nome` (no text made for it).
    bool TemNome(const char* nome) const;
    // The element at the path below this one; a missing node when any step lacks.
    NoXml Filho(const char* caminho) const;
    // The text of the element at the path (this element's own for an empty path); "" when missing.
    QString Texto(const char* caminho = "") const;
    // An attribute of this element; "" when missing.
    QString Atributo(const char* nome) const;
    // The first child element with this local name.
    NoXml PrimeiroFilho(const char* nome) const;
    // The next sibling element, whatever its name.
    NoXml Seguinte() const;
    // Child elements with this local name, in document order.
    int Conta(const char* nome) const;

    // Calls f for the first child element named `nome` and for each sibling element after it
    // (so a `fat` followed by `dup`s gives them all); nothing when there is none.
    template <class F>
    void ParaCadaAPartirDe(const char* nome, F&& f) const {
        for (NoXml n = PrimeiroFilho(nome); n.Existe(); n = n.Seguinte()) f(n);
    }
    // Calls f for each child element named `nome`.
    template <class F>
    void ParaCada(const char* nome, F&& f) const {
        for (NoXml n = PrimeiroFilho(nome); n.Existe(); n = n.Seguinte())
            if (n.TemNome(nome)) f(n);
    }

private:
    friend class DocumentoXml;
    explicit NoXml(const void* no) : no_(no) {}
    const void* no_ = nullptr;
};

class DocumentoXml {
public:
    DocumentoXml();
    ~DocumentoXml();
    DocumentoXml(DocumentoXml&&) noexcept;
    DocumentoXml& operator=(DocumentoXml&&) noexcept;

    // Parses the UTF-8 text. A text that is not well-formed XML raises ErroEsquema with its
    // reason and position in Portuguese; the document then stays empty.
    void Carrega(const QByteArray& xml);
    // As Carrega, without raising: false, with the reason in `erro`.
    bool TentaCarregar(const QByteArray& xml, QString* erro);
    bool Carregado() const;
    // The root element; a missing node when nothing is loaded.
    NoXml Raiz() const;
    // The root element when its local name is `raiz`; otherwise raises ErroEsquema naming the
    // root found and the one expected.
    NoXml Vincula(const char* raiz) const;

private:
    struct Dados;
    std::unique_ptr<Dados> d_;
};

// The published schema a supplier's processed document of this root and layout version is
// checked against ("nfe-4.00/procNFe_v3.10.xsd"); "" for a pair no schema is shipped for.
QString EsquemaDocumentoFornecedor(const QString& raiz, const QString& versao);

}  // namespace platform::fiscal

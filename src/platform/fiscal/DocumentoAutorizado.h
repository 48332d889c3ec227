#pragma once
// A processed fiscal document as the authority returns it and the system stores it: the NF-e or
// NFC-e 4.00 (nfeProc), the CT-e 4.00 (cteProc) or the MDF-e 3.00 (mdfeProc), the document with
// its authorisation protocol. A document issued in contingency is also read before its
// protocol exists (its auxiliary document goes with the goods meanwhile). Anything else raises
// ErroKit naming what is wrong: nothing is printed from a text that is not such a document.
#include <QString>

#include <memory>
#include <pugixml.hpp>

#include "platform/fiscal/Erros.h"

namespace platform::fiscal {

// The text handed to an auxiliary document is not a processed document of its kind.
inline ErroKit ErroDocumento(const QString& m) { return ErroKit("EspdDocumentoException", m); }

enum class TipoDfe { NFe, NFCe, CTe, MDFe };

class DocumentoAutorizado {
public:
    // Checks root, version, published schema, key and protocol; raises ErroDocumento.
    static DocumentoAutorizado Le(const QString& xml);

    TipoDfe tipo() const { return tipo_; }
    // The 44 digits of the access key.
    const QString& chave() const { return chave_; }
    bool homologacao() const { return homologacao_; }
    // tpEmis: 1 normal, otherwise a contingency form.
    int tipoEmissao() const { return tipoEmissao_; }
    bool temProtocolo() const { return !protocolo_.isEmpty(); }
    const QString& protocolo() const { return protocolo_; }
    // dhRecbto as the protocol writes it (date, time and zone).
    const QString& recebimento() const { return recebimento_; }

    // infNFe, infCte or infMDFe; and infNFeSupl, infCTeSupl or infMDFeSupl (may be empty).
    pugi::xml_node inf() const { return inf_; }
    pugi::xml_node supl() const { return supl_; }
    // The text of the element at a path under a node ("emit/enderEmit/xLgr"); empty when absent.
    static QString Texto(pugi::xml_node de, const char* caminho);
    QString Texto(const char* caminho) const { return Texto(inf_, caminho); }

private:
    DocumentoAutorizado() = default;
    std::shared_ptr<pugi::xml_document> doc_;
    pugi::xml_node inf_, supl_;
    TipoDfe tipo_ = TipoDfe::NFe;
    QString chave_, protocolo_, recebimento_;
    bool homologacao_ = false;
    int tipoEmissao_ = 1;
};

}  // namespace platform::fiscal

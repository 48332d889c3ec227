#pragma once
// The NF-e's enveloped XML signature (xmlsec1) as the layout's manual prescribes: one Signature
// after each infNFe, canonicalisation C14N 1.0, RSA-SHA1 over SignedInfo, one Reference to the
// infNFe's Id with the enveloped-signature and C14N transforms and a SHA-1 digest, and the
// signer's certificate in KeyInfo/X509Data.
#include <QByteArray>
#include <QString>

#include "platform/fiscal/Certificado.h"

namespace platform::fiscal {

// What a signature covers: the element (with its Id) of a document kind, and the name of the
// kind in messages.
struct Assinado {
    const char* elemento;
    const char* ns;
    const char* documento;
};
inline constexpr Assinado kAssinadoNFe{"infNFe", "http://www.portalfiscal.inf.br/nfe", "NF-e"};
inline constexpr Assinado kAssinadoEventoNFe{"infEvento", "http://www.portalfiscal.inf.br/nfe", "evento"};
inline constexpr Assinado kAssinadoInutNFe{"infInut", "http://www.portalfiscal.inf.br/nfe", "inutilização"};
inline constexpr Assinado kAssinadoCTe{"infCte", "http://www.portalfiscal.inf.br/cte", "CT-e"};
inline constexpr Assinado kAssinadoEventoCTe{"infEvento", "http://www.portalfiscal.inf.br/cte", "evento"};
inline constexpr Assinado kAssinadoInutCTe{"infInut", "http://www.portalfiscal.inf.br/cte", "inutilização"};

// The same signature (and check) over the elements of any kind: events, voidings, CT-e.
QByteArray AssinaXml(const QByteArray& xml, const Certificado& certificado, const Assinado& tipo);
// autoridadesPem empty: the signature is checked with the certificate embedded in it, whatever
// issued that certificate (the document is as its signer left it).
void VerificaAssinaturaXml(const QByteArray& xml, const QString& autoridadesPem, const Assinado& tipo);

// Signs every `infNFe` of the text (one NFe or a batch); an infNFe already signed is signed
// again. Raises ErroKit.
QByteArray AssinaNFe(const QByteArray& xml, const Certificado& certificado);

// The same text with an empty signature of the prescribed form after each infNFe, for the schema
// check before signing (the published schema requires the signature).
QByteArray ComAssinaturaVazia(const QByteArray& xml);
// The same for the signed elements of any kind (CT-e).
QByteArray ComAssinaturaVazia(const QByteArray& xml, const Assinado& tipo);

// Checks the signature of every infNFe against the certificate authorities of a PEM file: each
// Signature must refer to the Id of the infNFe beside it. Raises ErroKit naming the note whose
// signature fails.
void VerificaAssinaturaNFe(const QByteArray& xml, const QString& autoridadesPem);

}  // namespace platform::fiscal

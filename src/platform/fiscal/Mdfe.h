#pragma once
// The MDF-e TX2 text to the published MDF-e 3.00 XML (road modal). The text is "Formato=tx2" and
// blocks opened by "incluir" + a name and closed by "salvar" + the same name (letter case free):
// "enviMDFe" first (idLote, versao and the manifest's own keys), then its groups one block per
// occurrence; infCTe and infNFe inside infMunDescarga, NAVER inside seg; Comp and infPrazo after
// the infPag they belong to. A key is a tag, "_" and the field's number ("cUF_5",
// "placa_rodo_6"); each key belongs to one block and goes to one element of the layout, written
// in schema order whatever the order of the text. Every refusal is an ErroKit naming the key or
// the block and its line.
#include <QByteArray>
#include <QString>

#include "platform/fiscal/Assinatura.h"

namespace platform::fiscal::mdfe {

inline constexpr char kNamespace[] = "http://www.portalfiscal.inf.br/mdfe";
inline constexpr Assinado kAssinadoMDFe{"infMDFe", kNamespace, "MDF-e"};
inline constexpr Assinado kAssinadoEventoMDFe{"infEvento", kNamespace, "evento"};

struct Manifesto {
    QString xml;     // <MDFe> with its infMDFe and infMDFeSupl, unsigned, no declaration
    QString chave;   // the 44 digits
    QString idLote;  // of the "idLote=" line
    QString tpEmis;  // 1 normal, 2 contingency
    QString tpAmb;
};

Manifesto Converter(const QString& tx2);

// The manifest with the empty signature of the prescribed form after its supplement, for the
// schema check before signing (the published schema requires the signature).
QByteArray ComAssinaturaVazia(const QByteArray& mdfe);

// The manifest against the published schema of the MDF-e and its road modal against the
// modal's; raises ErroKit with the validator's message.
void Valida(const QByteArray& mdfe);

// The road modal of a manifest (infModal/rodo) as a document of its own, for its schema; raises
// ErroKit when the manifest is not of the road modal.
QByteArray ModalRodoviario(const QByteArray& mdfe);

}  // namespace platform::fiscal::mdfe

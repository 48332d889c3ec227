/*
 * Answers two questions about a supplier's XML by reading it afresh each time: which CNPJ it is
 * addressed to, and whether its key, protocol and signature agree. TomadorDaEmpresa builds on
 * RetornaCNPJTomador, while ConfereAssinaturaProtocolo stands alone and picks its element paths
 * from a table by the root's name. No state is kept between calls.
 */
#include "purchase/VerificacaoXmlFornecedor.h"

#include <QRegularExpression>


#include "platform/fiscal/Assinatura.h"
#include "platform/fiscal/DocumentoXml.h"
#include "platform/fiscal/Erros.h"

namespace purchase {

using platform::fiscal::DocumentoXml;
using platform::fiscal::NoXml;

QString RetornaCNPJTomador(const QString& xml, const QString& tipo) {
    DocumentoXml doc;
    // Text that does not parse gives the same empty answer as a missing party; the parser's
    // message is dropped.
    if (!doc.TentaCarregar(xml.toUtf8(), nullptr)) return {};
    const NoXml raiz = doc.Raiz();
    if (tipo.compare(QLatin1String("NFe"), Qt::CaseInsensitive) == 0) return raiz.Texto("NFe/infNFe/dest/CNPJ");
    if (tipo.compare(QLatin1String("CTe"), Qt::CaseInsensitive) != 0) return {};
    const NoXml inf = raiz.Filho("CTe/infCte");
    const NoXml ide = inf.Filho("ide");
    NoXml toma = ide.Filho("toma3");
    if (!toma.Existe()) toma = ide.Filho("toma03");
    // The "other" taker carries its own identification.
    if (!toma.Existe() && ide.Filho("toma4").Existe()) return ide.Texto("toma4/CNPJ");
    bool ok = true;
    // No taker group at all means code 0, the sender. A group whose code is blank or not a number
    // fails the conversion and ends in an empty answer instead of falling back to the sender.
    const int codigo = toma.Existe() ? toma.Texto("toma").trimmed().toInt(&ok) : 0;
    if (!ok) return {};
    static const char* const partes[] = {"rem/CNPJ", "exped/CNPJ", "receb/CNPJ", "dest/CNPJ"};
    // The code is the index into partes, so 3 reads dest/CNPJ; the range test keeps codes such as
    // 4 or -1 from reading outside the array.
    return codigo >= 0 && codigo < 4 ? inf.Texto(partes[codigo]) : QString();
}

bool TomadorDaEmpresa(const QString& xml, const QString& tipo, const QString& cnpjEmpresa) {
    static const QRegularExpression outros(QStringLiteral("[^0-9]"));
    // Both sides are cut down to digits, so "12.345/0001" equals "123450001". The emptiness test
    // below keeps two blank values from counting as a match.
    const QString tomador = RetornaCNPJTomador(xml, tipo).remove(outros);
    return !tomador.isEmpty() && tomador == QString(cnpjEmpresa).remove(outros);
}

namespace {

// What differs between the two document kinds. The paths start at the root, except chave, which is
// read inside the protocol element. prefixo serves twice, as the start of the Id and as the name
// of the element holding the signature, and must have three characters because the Id is cut at 3.
struct Leiaute {
    const char* raiz;
    const char* informacao;
    const char* protocolo;
    const char* chave;
    const char* prefixo;
    const platform::fiscal::Assinado& assinado;
};

const Leiaute kLeiautes[] = {
    {"nfeProc", "NFe/infNFe", "protNFe/infProt", "chNFe", "NFe", platform::fiscal::kAssinadoNFe},
    {"cteProc", "CTe/infCte", "protCTe/infProt", "chCTe", "CTe", platform::fiscal::kAssinadoCTe},
};

}  // namespace

QString ConfereAssinaturaProtocolo(const QByteArray& xml, const QString& chave) {
    DocumentoXml doc;
    QString erro;
    if (!doc.TentaCarregar(xml, &erro)) return QStringLiteral("o arquivo não é um XML válido (") + erro + u')';
    const NoXml raiz = doc.Raiz();
    const Leiaute* l = nullptr;
    for (const Leiaute& c : kLeiautes)
        if (raiz.Nome() == QLatin1String(c.raiz)) l = &c;
    if (!l) return QStringLiteral("o arquivo não é uma NF-e nem um CT-e processado");
    const NoXml inf = raiz.Filho(l->informacao);
    const QString id = inf.Atributo("Id");
    // The Id is the kind's prefix followed by the key; an Id without the prefix is taken whole.
    const QString chaveDocumento = id.startsWith(QLatin1String(l->prefixo)) ? id.mid(3) : id;
    const NoXml prot = raiz.Filho(l->protocolo);
    const QString cStat = prot.Texto("cStat").trimmed();
    if (cStat != QLatin1String("100") && cStat != QLatin1String("150")) return QStringLiteral("o protocolo não autoriza o documento");
    // Two missing keys would compare equal, so an empty one is refused explicitly.
    if (prot.Texto(l->chave).trimmed() != chaveDocumento || chaveDocumento.isEmpty())
        return QStringLiteral("o protocolo é de outra chave de acesso");
    if (!chave.trimmed().isEmpty() && chave.trimmed() != chaveDocumento)
        return QStringLiteral("a chave de acesso informada não é a do documento");
    // Checked with the certificate the signer embedded: that nothing changed after the signature.
    const QString certificado = raiz.Filho(l->informacao).Existe() ? raiz.Filho(l->prefixo).Texto("Signature/KeyInfo/X509Data/X509Certificate") : QString();
    // Tested apart so that an unsigned document gets its own message rather than the one for a
    // signature that fails.
    if (certificado.trimmed().isEmpty()) return QStringLiteral("o documento não traz a assinatura do emitente");
    try {
        // Gets the bytes as received, not the parsed tree. An ErroKit becomes a reason for the
        // clerk; any other exception goes on to the caller.
        platform::fiscal::VerificaAssinaturaXml(xml, QString(), l->assinado);
    } catch (const platform::fiscal::ErroKit&) {
        return QStringLiteral("a assinatura do documento não confere");
    }
    return {};
}

}  // namespace purchase

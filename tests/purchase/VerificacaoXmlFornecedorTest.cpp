// The checks of a supplier's document before its import: whom it is addressed to, and whether it
// is the signed and authorised document of its key.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "fixtures/CaTeste.h"
#include "fixtures/DocumentosFornecedor.h"
#include "platform/fiscal/Assinatura.h"
#include "platform/fiscal/Certificado.h"
#include "purchase/VerificacaoXmlFornecedor.h"

namespace {

// A CT-e whose taker part is `tomador` (replacing the fixture's toma03 group) and whose parties
// have these CNPJs (a missing one: the party without its CNPJ).
QString cteComTomador(const QString& tomador, const QString& semCnpj = {}) {
    // The parties are set by plain text replacement, and a search text that isn't found changes
    // nothing and reports nothing. The literals below must therefore match the fixture's text
    // exactly, or a case runs on an unaltered document.
    QString xml = QString::fromUtf8(fakes::DocumentoCTe(fakes::CTe200{}));
    xml.replace(QStringLiteral("<toma03><toma>3</toma></toma03>"), tomador);
    // Each party gets a CNPJ of its own (sender 1…, dispatcher 2…, receiver 3…, the recipient
    // keeping the fixture's 44555666000199), so an answer taken from the wrong party can't match
    // by chance.
    xml.replace(QStringLiteral("<rem><CNPJ>11222333000181</CNPJ>"), QStringLiteral("<rem><CNPJ>10000000000100</CNPJ>"));
    xml.replace(QStringLiteral("</rem>"), QStringLiteral("</rem><exped><CNPJ>20000000000100</CNPJ><xNome>EXP</xNome></exped>"
                                                         "<receb><CNPJ>30000000000100</CNPJ><xNome>REC</xNome></receb>"));
    // Runs last because the exped and receb groups exist only after the insertion above. With
    // "exped" the group keeps its name and loses just the CNPJ, so the party is present but has no
    // number to give.
    if (!semCnpj.isEmpty()) xml.replace(QRegularExpression(QStringLiteral("<%1><CNPJ>[0-9]+</CNPJ>").arg(semCnpj)), QStringLiteral("<%1>").arg(semCnpj));
    return xml;
}

// For a CT-e the toma code selects the party whose CNPJ is returned: code 1 gives the dispatcher's
// 20000000000100, code 3 the recipient's 44555666000199. The older toma03 group and the toma3 one
// are read alike.
TEST(RetornaCNPJTomador, TheRecipientOfAnNFeAndTheTakerOfACTe) {
    const QString nfe = QString::fromUtf8(fakes::DocumentoNFe(fakes::NFe310{}));
    // An empty cnpj means no taker is to be found. A CT-e without a taker group falls back to the
    // sender, but an unknown code such as 7, or a chosen party without CNPJ, must give nothing
    // instead of that fallback. A recipient identified by CPF also gives nothing.
    const struct {
        const char* caso;
        QString xml, tipo, cnpj;
    } casos[] = {
        {"NF-e: o destinatário", nfe, QStringLiteral("NFe"), QStringLiteral("44555666000199")},
        {"espécie em maiúsculas", nfe, QStringLiteral("NFE"), QStringLiteral("44555666000199")},
        {"NF-e sem CNPJ do destinatário", QString(nfe).replace(QStringLiteral("<dest><CNPJ>44555666000199</CNPJ>"), QStringLiteral("<dest><CPF>12345678909</CPF>")),
         QStringLiteral("NFe"), QString()},
        {"toma 0: remetente", cteComTomador(QStringLiteral("<toma03><toma>0</toma></toma03>")), QStringLiteral("CTe"), QStringLiteral("10000000000100")},
        {"toma 1: expedidor", cteComTomador(QStringLiteral("<toma03><toma>1</toma></toma03>")), QStringLiteral("CTe"), QStringLiteral("20000000000100")},
        {"toma 2: recebedor", cteComTomador(QStringLiteral("<toma03><toma>2</toma></toma03>")), QStringLiteral("CTe"), QStringLiteral("30000000000100")},
        {"toma 3: destinatário", cteComTomador(QStringLiteral("<toma03><toma>3</toma></toma03>")), QStringLiteral("CTe"), QStringLiteral("44555666000199")},
        {"toma3 do leiaute 4.00", cteComTomador(QStringLiteral("<toma3><toma>2</toma></toma3>")), QStringLiteral("CTe"), QStringLiteral("30000000000100")},
        {"outro código", cteComTomador(QStringLiteral("<toma03><toma>7</toma></toma03>")), QStringLiteral("CTe"), QString()},
        {"expedidor sem CNPJ", cteComTomador(QStringLiteral("<toma03><toma>1</toma></toma03>"), QStringLiteral("exped")), QStringLiteral("CTe"), QString()},
        // The other taker carries its own CNPJ: it is the one taking the service, not the sender.
        {"toma4", cteComTomador(QStringLiteral("<toma4><toma>4</toma><CNPJ>40000000000100</CNPJ><xNome>OUTRO</xNome></toma4>")), QStringLiteral("CTe"),
         QStringLiteral("40000000000100")},
        {"sem tomador: remetente", cteComTomador(QString()), QStringLiteral("CTe"), QStringLiteral("10000000000100")},
        {"outra espécie", nfe, QStringLiteral("MDFe"), QString()},
        {"não é XML", QStringLiteral("<nfeProc"), QStringLiteral("NFe"), QString()},
    };
    // Compared as std::string so that a failure prints readable text, with the case name telling
    // which row it was.
    for (const auto& c : casos) EXPECT_EQ(purchase::RetornaCNPJTomador(c.xml, c.tipo).toStdString(), c.cnpj.toStdString()) << c.caso;
}

TEST(TomadorDaEmpresa, TheCompanyWhateverItsPunctuationAndNeverNoOne) {
    const QString cte = cteComTomador(QStringLiteral("<toma3><toma>0</toma></toma3>"));
    // In the last row code 7 yields no taker and the company's CNPJ is empty too. A bare
    // comparison would find the two equal, yet the answer must be false.
    const struct {
        const char* caso;
        QString xml, cnpj;
        bool daEmpresa;
    } casos[] = {
        {"o remetente tomador", cte, QStringLiteral("10.000.000/0001-00"), true},
        {"outra empresa", cte, QStringLiteral("20000000000100"), false},
        {"sem CNPJ do tomador, empresa sem CNPJ", cteComTomador(QStringLiteral("<toma3><toma>7</toma></toma3>")), QString(), false},
    };
    for (const auto& c : casos) EXPECT_EQ(purchase::TomadorDaEmpresa(c.xml, QStringLiteral("CTe"), c.cnpj), c.daEmpresa) << c.caso;
}

// The function returns the reason for refusal, and an empty string means the document passes.
TEST(ConfereAssinaturaProtocolo, OnlyTheSignedDocumentAuthorisedUnderItsKeyPasses) {
    const auto& cert = fakes::certificadoEmpresaTeste();
    const auto certificado = platform::fiscal::Certificado::Abre(QString::fromStdString(cert.pkcs12), QString::fromStdString(cert.senha));
    // Kept as a variable because its chave is also the key handed to the check, so document and
    // expected key come from the same data.
    const fakes::NFe310 n;
    // Signing comes before the alterations in the table. The NF-e signature covers the note's own
    // data and not the protocol, so changing vNF breaks it, while changing cStat or chNFe leaves
    // it valid and lets the protocol checks give the reason.
    const QByteArray assinada = platform::fiscal::AssinaNFe(fakes::DocumentoNFe(n), certificado);
    const QByteArray cte = platform::fiscal::AssinaXml(fakes::DocumentoCTe(fakes::CTe200{}), certificado, platform::fiscal::kAssinadoCTe);
    // The document is taken by value, so each row alters its own copy and the signed original
    // stays intact for the next one.
    const auto muda = [](QByteArray xml, const char* de, const char* para) { return xml.replace(de, para); };
    // An empty chave skips the comparison with the caller's key, as the CT-e row does. Status 150
    // authorises just as 100 does, while 302 doesn't. A wrong key inside the protocol and a wrong
    // key from the caller have separate reasons.
    const struct {
        const char* caso;
        QByteArray xml;
        QString chave, motivo;
    } casos[] = {
        {"NF-e assinada e autorizada", assinada, n.chave, QString()},
        {"sem chave a conferir", assinada, QString(), QString()},
        {"CT-e assinado e autorizado", cte, QString(), QString()},
        {"autorizada fora de prazo", muda(assinada, "<cStat>100</cStat>", "<cStat>150</cStat>"), n.chave, QString()},
        {"um dígito do total mudado", muda(assinada, "<vNF>50.00</vNF>", "<vNF>58.00</vNF>"), n.chave, QStringLiteral("a assinatura do documento não confere")},
        {"assinatura de exemplo", fakes::DocumentoNFe(n), n.chave, QStringLiteral("a assinatura do documento não confere")},
        {"protocolo de denegação", muda(assinada, "<cStat>100</cStat>", "<cStat>302</cStat>"), n.chave, QStringLiteral("o protocolo não autoriza o documento")},
        {"protocolo de outra chave", muda(assinada, "<chNFe>41150311222333000181550010000047111000047111</chNFe>", "<chNFe>41150311222333000181550010000047121000047127</chNFe>"),
         n.chave, QStringLiteral("o protocolo é de outra chave de acesso")},
        {"outra chave informada", assinada, QStringLiteral("41150311222333000181550010000047121000047127"),
         QStringLiteral("a chave de acesso informada não é a do documento")},
        {"sem assinatura", muda(muda(assinada, "<Signature", "<!--"), "</Signature>", "-->"), n.chave,
         QStringLiteral("o documento não traz a assinatura do emitente")},
        {"NF-e sem protocolo", muda(assinada, "<protNFe", "<outroNFe").replace("</protNFe>", "</outroNFe>"), n.chave,
         QStringLiteral("o protocolo não autoriza o documento")},
        {"outro documento", "<retConsSitNFe/>", n.chave, QStringLiteral("o arquivo não é uma NF-e nem um CT-e processado")},
    };
    for (const auto& c : casos) EXPECT_EQ(purchase::ConfereAssinaturaProtocolo(c.xml, c.chave).toStdString(), c.motivo.toStdString()) << c.caso;
    // Malformed XML has its own reason, unlike a well-formed document of another kind. Only the
    // beginning is compared, which leaves the detail in brackets free to vary.
    EXPECT_TRUE(purchase::ConfereAssinaturaProtocolo("<nfeProc").startsWith(QStringLiteral("o arquivo não é um XML válido (")));
}

}  // namespace

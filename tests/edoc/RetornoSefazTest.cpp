// The readers of the tax authority's answers on answers written after the published layouts
// (tests/golden/sefaz, each checked against its schema before it is read, so the readers are held
// to the authority's structure and not to our own writer), and the helpers around them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>

#include <cstring>
#include <functional>

#include "edoc/U_ControleTipoDocumento.h"
#include "fixtures/TesteBanco.h"
#include "frame/U_VELMO.h"
#include "platform/fiscal/Erros.h"
#include "platform/fiscal/Esquema.h"
#include "platform/rtl/Errors.h"

using namespace edoc;

namespace {

using Campos = QMap<QString, QString>;

// Every field of the record that is not empty, by name: a reader's result compares whole.
Campos campos(const TRetornoManager& r) {
    const std::pair<const char*, const QString*> textos[] = {
        {"recibo", &r.recibo},
        {"protocolo", &r.protocolo},
        {"chaveAcesso", &r.chaveAcesso},
        {"digitoChaveAcesso", &r.digitoChaveAcesso},
        {"formaEmissao", &r.formaEmissao},
        {"modeloDocumento", &r.modeloDocumento},
        {"codigoRetorno", &r.codigoRetorno},
        {"descricaoRetorno", &r.descricaoRetorno},
        {"situacao", &r.situacao},
        {"descricaoSituacao", &r.descricaoSituacao},
        {"eMailEnviado", &r.eMailEnviado},
        {"destinatariosEmail", &r.destinatariosEmail},
        {"descricaoFormaEmissao", &r.descricaoFormaEmissao},
        {"dataCancelamento", &r.dataCancelamento},
        {"dataAutorizacao", &r.dataAutorizacao},
        {"numero_documento", &r.numero_documento},
        {"serie_documento", &r.serie_documento},
        {"protocoloCancelamento", &r.protocoloCancelamento},
        {"xmlDestinatario", &r.xmlDestinatario},
        {"dataEncerramento", &r.dataEncerramento},
        {"protocoloEncerramento", &r.protocoloEncerramento},
        {"retorno_completo", &r.retorno_completo},
    };
    Campos c;
    for (const auto& [nome, valor] : textos)
        if (!valor->isEmpty()) c.insert(QString::fromLatin1(nome), *valor);
    if (r.id_documento != 0) c.insert(QStringLiteral("id_documento"), QString::number(r.id_documento));
    if (r.EPEC) c.insert(QStringLiteral("EPEC"), QStringLiteral("true"));
    if (!r.XML.isEmpty()) c.insert(QStringLiteral("XML"), r.XML.join(QLatin1Char('\n')));
    return c;
}

std::string mostra(const Campos& c) {
    std::string s;
    for (auto it = c.begin(); it != c.end(); ++it) s += "\n  " + it.key().toStdString() + " = " + it.value().toStdString();
    return s;
}

QString amostra(const QString& nome) {
    QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/golden/sefaz/") + nome);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

bool confereEsquema(const QString& xml, const QString& esquema) {
    if (xml.isEmpty()) {
        ADD_FAILURE() << "sample missing for " << esquema.toStdString();
        return false;
    }
    try {
        platform::fiscal::ValidaEsquema(xml.toUtf8(), esquema);
        return true;
    } catch (const platform::fiscal::ErroKit& e) {
        ADD_FAILURE() << esquema.toStdString() << ": " << e.mensagem().toStdString();
        return false;
    }
}

// A sample that the published schema validates, or "" (and a failure) when it does not.
QString amostraValida(const char* nome, const char* esquema) {
    const QString xml = amostra(QString::fromLatin1(nome));
    return confereEsquema(xml, QString::fromLatin1(esquema)) ? xml : QString();
}

using Leitor = std::function<TRetornoManager(const QString&)>;

struct LeitorNomeado {
    const char* nome;
    Leitor le;
};

const LeitorNomeado kLeitores[] = {
    {"Simples", ParseSefazReturnSimples},
    {"Lote", ParseSefazReturnLote},
    {"EventoCTe", ParseSefazReturnEventoCTe},
    {"Geral", ParseSefazReturn},
    {"Evento", ParseSefazReturnEvento},
    {"Inutilizacao", ParseSefazReturnInutilizacao},
    {"SituacaoNFe", ParseSefazReturnSituacaoNFe},
    // The receipt's own fields in the record's places, its entries counted.
    {"Recibo", [](const QString& t) {
         const TRetornoRecibo r = ParseSefazReturnRecibo(t);
         TRetornoManager m;
         m.recibo = r.nRec;
         m.situacao = r.cStat;
         m.descricaoSituacao = r.xMotivo;
         m.codigoRetorno = r.cUF;
         m.dataAutorizacao = r.dhRecbto;
         if (!r.protNFe.isEmpty()) m.protocolo = QString::number(r.protNFe.size());
         return m;
     }},
    {"DocZip", [](const QString& t) {
         TRetornoManager m;
         m.retorno_completo = ExtraiDocZipDistDFe(t);
         return m;
     }},
};

const Leitor& leitor(const char* nome) {
    for (const auto& l : kLeitores)
        if (std::strcmp(l.nome, nome) == 0) return l.le;
    throw std::logic_error(nome);
}

const QString kChaveNFe = QStringLiteral("41240345678912000155550010000104011000104012");
const QString kChaveCTe = QStringLiteral("41240345678912000155570010000055551000055556");
const QString kChaveMDFe = QStringLiteral("41240345678912000155580010000070011000070014");

// The retEvento of the batch's answer, alone: the authority's part of a validated answer.
QString retEventoSozinho() {
    const QString env = amostra(QStringLiteral("retEnvEvento.xml"));
    const qsizetype i = env.indexOf(QLatin1String("<retEvento "));
    const qsizetype f = env.indexOf(QLatin1String("</retEvento>"));
    QString s = env.mid(i, f + 12 - i);
    s.insert(10, QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
    return s;
}

}  // namespace

// Each reader on the sample it reads fills exactly the fields it names.
TEST(RetornoSefaz, EachReaderFillsItsFieldsOnThePublishedAnswers) {
    const struct {
        const char* amostra;
        const char* esquema;
        const char* leitor;
        Campos esperado;
    } casos[] = {
        {"retConsStatServ.xml", "nfe-4.00/retConsStatServ_v4.00.xsd", "Simples",
         {{"situacao", "107"}, {"descricaoRetorno", "Serviço em Operação"}, {"XML", amostra("retConsStatServ.xml").trimmed()}}},
        {"retEnviCTe.xml", "cte-3.00/retEnviCTe_v3.00.xsd", "Lote",
         {{"situacao", "103"}, {"descricaoSituacao", "Lote recebido com sucesso"}, {"recibo", "411000000555123"}}},
        {"retMDFe.xml", "mdfe-3.00/retMDFe_v3.00.xsd", "Lote",
         {{"situacao", "104"}, {"descricaoSituacao", "Arquivo processado"}, {"chaveAcesso", kChaveMDFe},
          {"protocolo", "941240000007001"}, {"dataAutorizacao", "05/03/2024 14:07:09"}}},
        {"retCTe.xml", "cte-4.00/retCTe_v4.00.xsd", "Lote",
         {{"situacao", "104"}, {"descricaoSituacao", "Arquivo processado"}, {"chaveAcesso", kChaveCTe},
          {"protocolo", "141240000055501"}, {"dataAutorizacao", "05/03/2024 14:07:09"}}},
        {"retEventoCTe.xml", "cte-4.00/retEventoCTe_v4.00.xsd", "EventoCTe",
         {{"chaveAcesso", kChaveCTe}, {"protocolo", "141240000055555"}, {"dataAutorizacao", "05/03/2024 14:07:09"},
          {"situacao", "135"}, {"descricaoSituacao", "Evento registrado e vinculado ao CT-e"}}},
        {"retEnvEvento.xml", "nfe-4.00/retEnvEvento_v1.00.xsd", "EventoCTe",
         {{"descricaoRetorno", "Evento registrado e vinculado a NF-e"}, {"situacao", "135"},
          {"dataAutorizacao", "05/03/2024 14:07:09"}, {"protocolo", "141240000104099"}}},
        {"retMDFe.xml", "mdfe-3.00/retMDFe_v3.00.xsd", "Geral",
         {{"situacao", "104"}, {"descricaoSituacao", "Arquivo processado"}, {"chaveAcesso", kChaveMDFe},
          {"protocolo", "941240000007001"}, {"dataAutorizacao", "05/03/2024 14:07:09"}}},
        {"retCTe.xml", "cte-4.00/retCTe_v4.00.xsd", "Geral",
         {{"situacao", "104"}, {"descricaoSituacao", "Arquivo processado"}, {"chaveAcesso", kChaveCTe},
          {"protocolo", "141240000055501"}, {"dataAutorizacao", "05/03/2024 14:07:09"}}},
        {"retEventoMDFe_encerramento.xml", "mdfe-3.00/retEventoMDFe_v3.00.xsd", "Geral",
         {{"chaveAcesso", kChaveMDFe}, {"protocoloEncerramento", "941240000007112"}, {"dataEncerramento", "06/03/2024 08:15:30"}}},
        {"retEventoMDFe_cancelamento.xml", "mdfe-3.00/retEventoMDFe_v3.00.xsd", "Geral",
         {{"chaveAcesso", kChaveMDFe}, {"protocoloCancelamento", "941240000007111"}, {"dataCancelamento", "06/03/2024 08:15:30"}}},
        {"retEventoCTe.xml", "cte-4.00/retEventoCTe_v4.00.xsd", "Geral",
         {{"chaveAcesso", kChaveCTe}, {"protocoloCancelamento", "141240000055555"}, {"dataCancelamento", "05/03/2024 14:07:09"}}},
        {"procEventoNFe.xml", "nfe-4.00/procEventoNFe_v1.00.xsd", "Geral",
         {{"chaveAcesso", kChaveNFe}, {"protocoloCancelamento", "141240000104099"}, {"dataCancelamento", "05/03/2024 14:07:09"}}},
        {"retConsSitNFe.xml", "nfe-4.00/retConsSitNFe_v4.00.xsd", "Geral",
         {{"situacao", "101"}, {"descricaoSituacao", "Cancelamento de NF-e homologado"}, {"chaveAcesso", kChaveNFe},
          {"protocolo", "141240000104011"}, {"dataAutorizacao", "05/03/2024 14:07:10"},
          {"protocoloCancelamento", "141240000104099"}, {"dataCancelamento", "05/03/2024 14:07:09"}}},
        {"retEnvEvento.xml", "nfe-4.00/retEnvEvento_v1.00.xsd", "Geral",
         {{"situacao", "135"}, {"descricaoSituacao", "Evento registrado e vinculado a NF-e"}, {"chaveAcesso", kChaveNFe},
          {"protocoloCancelamento", "141240000104099"}, {"dataCancelamento", "05/03/2024 14:07:09"}}},
        {"retEnvEvento.xml", "nfe-4.00/retEnvEvento_v1.00.xsd", "Evento",
         {{"chaveAcesso", kChaveNFe}, {"codigoRetorno", "135"}, {"protocoloCancelamento", "141240000104099"},
          {"dataCancelamento", "05/03/2024 14:07:09"},
          {"descricaoRetorno", "Evento registrado e vinculado a NF-e. Cancelamento registrado"}}},
        {"retEventoCTe.xml", "cte-4.00/retEventoCTe_v4.00.xsd", "Evento",
         {{"chaveAcesso", kChaveCTe}, {"protocoloCancelamento", "141240000055555"}, {"situacao", "135"},
          {"dataCancelamento", "05/03/2024 14:07:09"}, {"descricaoSituacao", "Evento registrado e vinculado ao CT-e"}}},
        {"retEventoMDFe_cancelamento.xml", "mdfe-3.00/retEventoMDFe_v3.00.xsd", "Evento",
         {{"chaveAcesso", kChaveMDFe}, {"protocoloCancelamento", "941240000007111"}, {"situacao", "135"},
          {"dataCancelamento", "06/03/2024 08:15:30"}, {"descricaoSituacao", "Evento registrado e vinculado a MDF-e"}}},
        {"retInutNFe.xml", "nfe-4.00/retInutNFe_v4.00.xsd", "Inutilizacao",
         {{"codigoRetorno", "102"}, {"dataAutorizacao", "05/03/2024 14:07:09"},
          {"descricaoRetorno", "Inutilização de número homologado"}, {"protocolo", "141240000104500"}}},
        // A note cancelled since: its protocol still says 100, the answer says 101.
        {"retConsSitNFe.xml", "nfe-4.00/retConsSitNFe_v4.00.xsd", "SituacaoNFe",
         {{"situacao", "101"}, {"descricaoSituacao", "Cancelamento de NF-e homologado"}, {"chaveAcesso", kChaveNFe},
          {"protocolo", "141240000104011"}, {"dataAutorizacao", "05/03/2024 14:07:10"}}},
        {"resNFe.xml", "nfe-4.00/resNFe_v1.01.xsd", "SituacaoNFe",
         {{"situacao", "1"}, {"chaveAcesso", "35240312345678000190550010000012341000012345"},
          {"protocolo", "135240000012345"}, {"dataAutorizacao", "04/03/2024 10:00:05"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.leitor) + " on " + c.amostra);
        const QString xml = amostraValida(c.amostra, c.esquema);
        ASSERT_FALSE(xml.isEmpty());
        const Campos lidos = campos(leitor(c.leitor)(xml));
        EXPECT_EQ(lidos, c.esperado) << "read:" << mostra(lidos) << "\nexpected:" << mostra(c.esperado);
    }
}

// The status letter goes with the situation each reader fills, as the callers use it.
TEST(RetornoSefaz, MdfeEventsTellClosingFromCancellation) {
    const TRetornoManager encerrado = ParseSefazReturn(amostraValida("retEventoMDFe_encerramento.xml", "mdfe-3.00/retEventoMDFe_v3.00.xsd"));
    EXPECT_FALSE(encerrado.protocoloEncerramento.isEmpty());
    EXPECT_TRUE(encerrado.protocoloCancelamento.isEmpty());
    EXPECT_TRUE(encerrado.dataCancelamento.isEmpty());
    const TRetornoManager cancelado = ParseSefazReturn(amostraValida("retEventoMDFe_cancelamento.xml", "mdfe-3.00/retEventoMDFe_v3.00.xsd"));
    EXPECT_FALSE(cancelado.protocoloCancelamento.isEmpty());
    EXPECT_TRUE(cancelado.protocoloEncerramento.isEmpty());
    EXPECT_TRUE(cancelado.dataEncerramento.isEmpty());
    // Another event type (a driver's inclusion, 110114) is neither.
    QString inclusao = amostra(QStringLiteral("retEventoMDFe_encerramento.xml"));
    inclusao.replace(QStringLiteral("<tpEvento>110112</tpEvento>"), QStringLiteral("<tpEvento>110114</tpEvento>"));
    confereEsquema(inclusao, QStringLiteral("mdfe-3.00/retEventoMDFe_v3.00.xsd"));
    EXPECT_EQ(campos(ParseSefazReturn(inclusao)), Campos());
}

TEST(RetornoSefaz, AnEventAnswerAloneReadsWithTheMotiveAndTheEvent) {
    const QString ret = retEventoSozinho();
    const Campos esperado{{"chaveAcesso", kChaveNFe},
                          {"situacao", "135"},
                          {"protocoloCancelamento", "141240000104099"},
                          {"dataCancelamento", "05/03/2024 14:07:09"},
                          {"descricaoSituacao", "Evento registrado e vinculado a NF-e"},
                          {"descricaoRetorno", "Evento registrado e vinculado a NF-e. Cancelamento registrado"}};
    EXPECT_EQ(campos(ParseSefazReturnEvento(ret)), esperado) << mostra(campos(ParseSefazReturnEvento(ret)));
    // Without xEvento the description is the motive itself.
    QString semEvento = ret;
    semEvento.remove(QStringLiteral("<xEvento>Cancelamento registrado</xEvento>"));
    EXPECT_EQ(ParseSefazReturnEvento(semEvento).descricaoRetorno, "Evento registrado e vinculado a NF-e");
}

TEST(RetornoSefaz, AReceiptGivesOneEntryPerProtocolInDocumentOrder) {
    const QString xml = amostraValida("retConsReciNFe.xml", "nfe-4.00/retConsReciNFe_v4.00.xsd");
    ASSERT_FALSE(xml.isEmpty());
    const TRetornoRecibo r = ParseSefazReturnRecibo(xml);
    EXPECT_EQ(r.nRec, "411000087654321");
    EXPECT_EQ(r.cStat, "104");
    EXPECT_EQ(r.xMotivo, "Lote processado");
    EXPECT_EQ(r.dhRecbto, "05/03/2024 14:07:09");
    EXPECT_EQ(r.cUF, "");
    ASSERT_EQ(r.protNFe.size(), 3);
    const Campos esperados[] = {
        {{"chaveAcesso", "41240345678912000155550010000104011000104012"}, {"situacao", "100"}, {"protocolo", "141240000104011"},
         {"dataAutorizacao", "05/03/2024 14:07:10"}, {"descricaoSituacao", "Autorizado o uso da NF-e"}},
        {{"chaveAcesso", "41240345678912000155550010000104021000104027"}, {"situacao", "539"},
         {"dataAutorizacao", "05/03/2024 14:07:11"}, {"descricaoSituacao", "Rejeição: Duplicidade de NF-e, com diferença na Chave de Acesso"}},
        {{"chaveAcesso", "41240345678912000155550010000104031000104032"}, {"situacao", "110"}, {"protocolo", "141240000104033"},
         {"dataAutorizacao", "05/03/2024 14:07:12"}, {"descricaoSituacao", "Uso Denegado"}},
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(campos(r.protNFe[i]), esperados[i]) << "entry " << i << mostra(campos(r.protNFe[i]));
    EXPECT_EQ(SefazStatusLetter(r.protNFe[0].situacao), "A");
    EXPECT_EQ(SefazStatusLetter(r.protNFe[1].situacao), "D");
    EXPECT_EQ(SefazStatusLetter(r.protNFe[2].situacao), "G");
    // Told how many notes the batch held, it reads no more protocols than that.
    EXPECT_EQ(ParseSefazReturnRecibo(xml, 2).protNFe.size(), 2);
    EXPECT_EQ(ParseSefazReturnRecibo(xml, 2).protNFe[1].chaveAcesso, "41240345678912000155550010000104021000104027");
    EXPECT_EQ(ParseSefazReturnRecibo(xml, 0).protNFe.size(), 3);
}

TEST(RetornoSefaz, TheDistributionAnswerGivesItsLastCompressedDocument) {
    const QString xml = amostraValida("retDistDFeInt.xml", "nfe-4.00/retDistDFeInt_v1.01.xsd");
    ASSERT_FALSE(xml.isEmpty());
    const qsizetype ultimo = xml.lastIndexOf(QLatin1String("schema=\"resNFe_v1.01.xsd\">")) + 26;
    const QString esperado = xml.mid(ultimo, xml.indexOf(QLatin1String("</docZip>"), ultimo) - ultimo);
    ASSERT_GT(esperado.size(), 100);
    EXPECT_EQ(ExtraiDocZipDistDFe(xml), esperado);
    // An answer that found nothing carries no batch.
    QString vazia = xml;
    vazia.remove(vazia.indexOf(QLatin1String("<loteDistDFeInt>")), vazia.indexOf(QLatin1String("</loteDistDFeInt>")) + 17 - vazia.indexOf(QLatin1String("<loteDistDFeInt>")));
    confereEsquema(vazia, QStringLiteral("nfe-4.00/retDistDFeInt_v1.01.xsd"));
    EXPECT_EQ(ExtraiDocZipDistDFe(vazia), "");
}

// Cut anywhere inside its document element, an answer raises in every reader; nothing half read
// comes back.
TEST(RetornoSefaz, ATruncatedAnswerRaisesInEveryReader) {
    const char* amostras[] = {"retConsStatServ.xml", "retEnviCTe.xml", "retMDFe.xml", "retCTe.xml", "retEventoCTe.xml",
                              "retEnvEvento.xml", "retEventoMDFe_encerramento.xml", "procEventoNFe.xml", "retInutNFe.xml",
                              "retConsSitNFe.xml", "retConsReciNFe.xml", "retDistDFeInt.xml", "resNFe.xml"};
    for (const char* nome : amostras) {
        const QString xml = amostra(QString::fromLatin1(nome)).trimmed();
        ASSERT_FALSE(xml.isEmpty()) << nome;
        const qsizetype inicio = xml.indexOf(QLatin1String("?>")) + 2;
        const qsizetype raiz = xml.indexOf(QLatin1Char('<'), inicio);
        for (const auto& l : kLeitores) {
            int lidas = 0;
            for (qsizetype corte = raiz + 1; corte < xml.size(); ++corte) {
                try {
                    const Campos c = campos(l.le(xml.left(corte)));
                    ADD_FAILURE() << l.nome << " read " << nome << " cut at " << corte << ":" << mostra(c);
                    if (++lidas > 3) break;
                } catch (const rtl::Exception& e) {
                    if (!e.message().startsWith(QStringLiteral("A resposta da SEFAZ não é um XML bem formado: ")))
                        ADD_FAILURE() << e.message().toStdString();
                }
            }
        }
    }
}

TEST(RetornoSefaz, ATextThatIsNotXmlNamesTheReasonAndWhere) {
    const struct {
        QString texto;
        QString mensagem;
    } casos[] = {
        {"<retConsStatServ><cStat>107</cStat>",
         "A resposta da SEFAZ não é um XML bem formado: marca de fechamento sem a abertura correspondente ou texto incompleto (caractere 35)."},
        {"<retConsStatServ><cStat>107</xMotivo></retConsStatServ>",
         "A resposta da SEFAZ não é um XML bem formado: marca de fechamento sem a abertura correspondente ou texto incompleto (caractere 30)."},
        {"<retConsStatServ versao=4.00><cStat>107</cStat></retConsStatServ>",
         "A resposta da SEFAZ não é um XML bem formado: atributo inválido (caractere 25)."},
        {"<retConsStatServ/><retConsStatServ/>", "A resposta da SEFAZ não é um XML bem formado: mais de um elemento no documento (caractere 20)."},
        {"<retConsStatServ/>fim", "A resposta da SEFAZ não é um XML bem formado: texto fora do elemento do documento (caractere 19)."},
        {"ação <retConsStatServ/>", "A resposta da SEFAZ não é um XML bem formado: texto fora do elemento do documento (caractere 1)."},
        {"<?xml versão", "A resposta da SEFAZ não é um XML bem formado: declaração ou instrução de processamento inválida (caractere 12)."},
    };
    for (const auto& c : casos) {
        for (const auto& l : kLeitores) {
            SCOPED_TRACE(std::string(l.nome) + ": " + c.texto.toStdString());
            try {
                l.le(c.texto);
                ADD_FAILURE() << "read without complaint";
            } catch (const rtl::Exception& e) {
                EXPECT_EQ(e.message(), c.mensagem);
            }
        }
    }
}

// No document element: nothing to read, and no failure either (the kit's own failures are told
// by their EXCEPTION prefix, which the panel checks first).
TEST(RetornoSefaz, AnAnswerWithoutDocumentElementGivesTheEmptyRecord) {
    const QString textos[] = {QString(), QStringLiteral("  \r\n"), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
                              QStringLiteral("<!-- sem resposta -->"),
                              QStringLiteral("EXCEPTION|EspdConfiguracaoException|Os parâmetros de NF-e da empresa 3 não estão cadastrados")};
    for (const QString& t : textos) {
        for (const auto& l : kLeitores) {
            SCOPED_TRACE(std::string(l.nome) + ": " + t.toStdString());
            EXPECT_EQ(campos(l.le(t)), Campos());
        }
    }
    // A well-formed page of another kind holds none of the answers' elements.
    for (const auto& l : kLeitores) {
        Campos c = campos(l.le(QStringLiteral("<html><body>502 Bad Gateway</body></html>")));
        c.remove(QStringLiteral("XML"));
        EXPECT_EQ(c, Campos()) << l.nome;
    }
}

TEST(RetornoSefaz, ALaterElementOfTheSameNameOverwrites) {
    const QString xml = QStringLiteral(
        "<nfe:retConsStatServ xmlns:nfe=\"http://www.portalfiscal.inf.br/nfe\"><nfe:cStat>108</nfe:cStat>"
        "<nfe:xMotivo>Serviço Paralisado Momentaneamente</nfe:xMotivo><nfe:cStat>107</nfe:cStat><outro><cStat>999</cStat></outro>"
        "</nfe:retConsStatServ>");
    const TRetornoManager r = ParseSefazReturnSimples(xml);
    EXPECT_EQ(r.situacao, "107");
    EXPECT_EQ(r.descricaoRetorno, "Serviço Paralisado Momentaneamente");
    EXPECT_EQ(r.XML, QStringList{xml});
}

TEST(RetornoSefaz, StatusLetterOfEveryCode) {
    const struct {
        int codigo;
        const char* letra;
    } casos[] = {{1, "A"},   {100, "A"}, {138, "A"}, {3, "C"},   {101, "C"}, {135, "C"}, {151, "C"}, {103, "P"},
                 {104, "P"}, {105, "P"}, {204, "P"}, {501, "P"}, {110, "G"}, {132, "E"}, {656, "X"}, {0, "D"},
                 {2, "D"},   {999, "D"}, {539, "D"}, {-1, "D"}};
    for (const auto& c : casos) {
        EXPECT_EQ(SefazStatusLetter(c.codigo), c.letra) << "code " << c.codigo;
        EXPECT_EQ(SefazStatusLetter(QString::number(c.codigo)), c.letra) << "code \"" << c.codigo << '"';
    }
    for (const char* texto : {"", "abc", "10 0"}) EXPECT_EQ(SefazStatusLetter(QString::fromLatin1(texto)), "D") << texto;
    EXPECT_EQ(SefazStatusLetter(QStringLiteral(" 100 ")), "A");
}

TEST(RetornoSefaz, DateAndTimeTexts) {
    const struct {
        const char* sefaz;
        const char* lido;
    } sefaz[] = {{"2024-03-05T14:07:09-03:00", "05/03/2024 14:07:09"},
                 {"2024-03-05T14:07:09", "05/03/2024 14:07:09"},
                 {"2024-12-31T23:59:59+00:00", "31/12/2024 23:59:59"},
                 {"", ""}};
    for (const auto& c : sefaz) EXPECT_EQ(FormataDataHoraSefaz(QString::fromLatin1(c.sefaz)), c.lido) << c.sefaz;

    const QDateTime quando(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(FormataDataHoraUTC(quando, QString()), "2024-03-05T14:07:09");
    EXPECT_EQ(FormataDataHoraUTC(quando, QStringLiteral("-03:00")), "2024-03-05T14:07:09-03:00");
    EXPECT_EQ(FormataDataHoraUTC(QDateTime(QDate(2026, 12, 18), QTime(9, 5, 7)), QStringLiteral("-04:00")), "2026-12-18T09:05:07-04:00");
}

TEST(RetornoSefaz, TagValueAfterTheOpeningMarkersBracket) {
    const QString status = amostra(QStringLiteral("retConsStatServ.xml"));
    const struct {
        QString texto, abertura, fechamento, valor;
    } casos[] = {
        {status, "<cStat", "</cStat", "107"},
        {status, "<xMotivo", "</xMotivo", "Serviço em Operação"},
        {status, "<nProt", "</nProt", ""},                       // no opening marker
        {"<chNFe>123", "<chNFe", "</chNFe", ""},                 // no closing marker
        {"a</x>b<x>c</x>", "<x", "</x", "c"},                    // the closing marker after the opening one
        {"<cStat>", "<cStat", "</cStat", ""},
        {"<cStat>1</cStat><cStat>2</cStat>", "<cStat", "</cStat", "1"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ExtraiValorTag(c.texto, c.abertura, c.fechamento), c.valor) << c.texto.left(40).toStdString() << " " << c.abertura.toStdString();
}

class FusoHorarioUF : public testdb::TesteBancoComDatabase {};

TEST_F(FusoHorarioUF, TheStatesTimeZoneOrEmpty) {
    executaSql("INSERT INTO velmo_mat.estado (uf, fuso_horario) VALUES ('MS', '-04:00'), ('AC', '-05:00'), ('RJ', NULL) "
               "ON CONFLICT (uf) DO UPDATE SET fuso_horario = EXCLUDED.fuso_horario");
    const struct {
        const char* uf;
        const char* fuso;
    } casos[] = {{"MS", "-04:00"}, {"AC", "-05:00"}, {"RJ", ""}, {"ZZ", ""}, {"", ""}, {"MS' OR '1'='1", ""}};
    for (const auto& c : casos) EXPECT_EQ(RetornaFusoHorarioUF(QString::fromLatin1(c.uf)), c.fuso) << c.uf;
    EXPECT_EQ(FormataDataHoraUTC(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), RetornaFusoHorarioUF(QStringLiteral("MS"))),
              "2024-03-05T14:07:09-04:00");
}

TEST(RetornoSefaz, TheTemporaryFolderIsTheLibrarysOwn) {
    const QString pasta = RetornaPastaTemporaria();
    EXPECT_EQ(pasta, velmo::RetornaDiretorioTemp());
    EXPECT_TRUE(QDir(pasta).exists()) << pasta.toStdString();
}

// The readers of the tax authority's answers, on small answers written after the published
// NF-e 4.00 answer layouts (each checked against its schema first, so a reader is never tested on
// a text the authority would not send), and the helpers around them.
#include <gtest/gtest.h>

#include <QDateTime>

#include <functional>

#include "edoc/U_eDoc_Retorno.h"
#include "platform/fiscal/Erros.h"
#include "platform/fiscal/Esquema.h"
#include "platform/rtl/Errors.h"

using namespace edoc;

namespace {

const QString kNs = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
const QString kChave1 = QStringLiteral("41261245678912000155550010000304521000094523");
const QString kChave2 = QStringLiteral("41261245678912000155550010000304531000094533");

QString infProt(const QString& chave, const QString& cStat, const QString& motivo, const QString& nProt) {
    return QStringLiteral("<infProt><tpAmb>2</tpAmb><verAplic>PR-v4_8_31</verAplic><chNFe>%1</chNFe>"
                          "<dhRecbto>2026-12-18T10:00:05-03:00</dhRecbto>%2<digVal>vFL68WETQ+mvj3aJAMDhhNNUvKw=</digVal>"
                          "<cStat>%3</cStat><xMotivo>%4</xMotivo></infProt>")
        .arg(chave, nProt.isEmpty() ? QString() : QStringLiteral("<nProt>%1</nProt>").arg(nProt), cStat, motivo);
}

const QString kStatus = QStringLiteral(
    "<retConsStatServ %1 versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>PR-v4_8_31</verAplic><cStat>107</cStat>"
    "<xMotivo>Servico em Operacao</xMotivo><cUF>41</cUF><dhRecbto>2026-12-18T10:00:00-03:00</dhRecbto><tMed>1</tMed>"
    "</retConsStatServ>").arg(kNs);

const QString kEnvio = QStringLiteral(
    "<retEnviNFe %1 versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>PR-v4_8_31</verAplic><cStat>103</cStat>"
    "<xMotivo>Lote recebido com sucesso</xMotivo><cUF>41</cUF><dhRecbto>2026-12-18T10:00:00-03:00</dhRecbto>"
    "<infRec><nRec>411000012345678</nRec><tMed>1</tMed></infRec></retEnviNFe>").arg(kNs);

QString recibo() {
    return QStringLiteral("<retConsReciNFe %1 versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>PR-v4_8_31</verAplic>"
                          "<nRec>411000012345678</nRec><cStat>104</cStat><xMotivo>Lote processado</xMotivo><cUF>41</cUF>"
                          "<dhRecbto>2026-12-18T10:00:05-03:00</dhRecbto>"
                          "<protNFe versao=\"4.00\">%2</protNFe><protNFe versao=\"4.00\">%3</protNFe></retConsReciNFe>")
        .arg(kNs, infProt(kChave1, QStringLiteral("100"), QStringLiteral("Autorizado o uso da NF-e"), QStringLiteral("141260000012345")),
             infProt(kChave2, QStringLiteral("539"), QStringLiteral("Rejeicao: Duplicidade de NF-e, com diferenca na Chave de Acesso"),
                     QString()));
}

const QString kEvento = QStringLiteral(
    "<retEnvEvento %1 versao=\"1.00\"><idLote>1</idLote><tpAmb>2</tpAmb><verAplic>PR-v4_8_31</verAplic><cOrgao>41</cOrgao>"
    "<cStat>128</cStat><xMotivo>Lote de evento processado</xMotivo><retEvento versao=\"1.00\"><infEvento>"
    "<tpAmb>2</tpAmb><verAplic>PR-v4_8_31</verAplic><cOrgao>41</cOrgao><cStat>135</cStat>"
    "<xMotivo>Evento registrado e vinculado a NF-e</xMotivo><chNFe>%2</chNFe><tpEvento>110111</tpEvento>"
    "<xEvento>Cancelamento registrado</xEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>2026-12-18T10:05:00-03:00</dhRegEvento>"
    "<nProt>141260000012399</nProt></infEvento></retEvento></retEnvEvento>").arg(kNs, kChave1);

const QString kInutilizacao = QStringLiteral(
    "<retInutNFe %1 versao=\"4.00\"><infInut><tpAmb>2</tpAmb><verAplic>PR-v4_8_31</verAplic><cStat>102</cStat>"
    "<xMotivo>Inutilizacao de numero homologado</xMotivo><cUF>41</cUF><ano>26</ano><CNPJ>45678912000155</CNPJ><mod>55</mod>"
    "<serie>1</serie><nNFIni>30460</nNFIni><nNFFin>30465</nNFFin><dhRecbto>2026-12-18T10:10:00-03:00</dhRecbto>"
    "<nProt>141260000012400</nProt></infInut></retInutNFe>").arg(kNs);

QString consulta(const QString& cStat, const QString& motivo) {
    return QStringLiteral("<retConsSitNFe %1 versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>PR-v4_8_31</verAplic><cStat>%2</cStat>"
                          "<xMotivo>%3</xMotivo><cUF>41</cUF><dhRecbto>2026-12-18T11:00:00-03:00</dhRecbto><chNFe>%4</chNFe>"
                          "<protNFe versao=\"4.00\">%5</protNFe></retConsSitNFe>")
        .arg(kNs, cStat, motivo, kChave1,
             infProt(kChave1, QStringLiteral("100"), QStringLiteral("Autorizado o uso da NF-e"), QStringLiteral("141260000012345")));
}

// The cancellation event of a queried note, as the authority appends it (its signed request left
// out: the reader reads only the authority's own part, so this one is not checked against the schema).
QString consultaCancelada() {
    QString s = consulta(QStringLiteral("101"), QStringLiteral("Cancelamento de NF-e homologado"));
    s.replace(QStringLiteral("</retConsSitNFe>"),
              QStringLiteral("<procEventoNFe versao=\"1.00\"><retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb>"
                             "<verAplic>PR-v4_8_31</verAplic><cOrgao>41</cOrgao><cStat>135</cStat><xMotivo>Evento registrado</xMotivo>"
                             "<chNFe>%1</chNFe><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>"
                             "<dhRegEvento>2026-12-18T10:05:00-03:00</dhRegEvento><nProt>141260000012399</nProt></infEvento>"
                             "</retEvento></procEventoNFe></retConsSitNFe>")
                  .arg(kChave1));
    return s;
}

void confereEsquema(const QString& xml, const char* esquema) {
    try {
        platform::fiscal::ValidaEsquema(xml.toUtf8(), QString::fromLatin1(esquema));
    } catch (const platform::fiscal::ErroKit& e) {
        FAIL() << esquema << ": " << e.mensagem().toStdString();
    }
}

}  // namespace

TEST(RetornoSefaz, TheFixturesFollowThePublishedAnswerSchemas) {
    confereEsquema(kStatus, "nfe-4.00/retConsStatServ_v4.00.xsd");
    confereEsquema(kEnvio, "nfe-4.00/retEnviNFe_v4.00.xsd");
    confereEsquema(recibo(), "nfe-4.00/retConsReciNFe_v4.00.xsd");
    confereEsquema(kEvento, "nfe-4.00/retEnvEvento_v1.00.xsd");
    confereEsquema(kInutilizacao, "nfe-4.00/retInutNFe_v4.00.xsd");
    confereEsquema(consulta(QStringLiteral("100"), QStringLiteral("Autorizado o uso da NF-e")), "nfe-4.00/retConsSitNFe_v4.00.xsd");
}

TEST(RetornoSefaz, EachReaderTakesItsFields) {
    const TRetornoManager st = ParseSefazReturnStatus(kStatus);
    EXPECT_EQ(st.codigoRetorno, "107");
    EXPECT_EQ(st.descricaoRetorno, "Servico em Operacao");
    EXPECT_EQ(st.retorno_completo, kStatus);

    const TRetornoManager env = ParseSefazReturnEnvio(kEnvio);
    EXPECT_EQ(env.codigoRetorno, "103");
    EXPECT_EQ(env.recibo, "411000012345678");
    EXPECT_EQ(env.situacao, "P");

    const TRetornoRecibo rec = ParseSefazReturnRecibo(recibo(), 2);
    EXPECT_EQ(rec.nRec, "411000012345678");
    EXPECT_EQ(rec.cStat, "104");
    EXPECT_EQ(rec.xMotivo, "Lote processado");
    EXPECT_EQ(rec.cUF, "41");
    EXPECT_EQ(rec.dhRecbto, "2026-12-18T10:00:05-03:00");
    ASSERT_EQ(rec.protNFe.size(), 2);
    EXPECT_EQ(rec.protNFe[0].chaveAcesso, kChave1);
    EXPECT_EQ(rec.protNFe[0].protocolo, "141260000012345");
    EXPECT_EQ(rec.protNFe[0].codigoRetorno, "100");
    EXPECT_EQ(rec.protNFe[0].situacao, "A");
    EXPECT_EQ(rec.protNFe[0].digitoChaveAcesso, "3");
    EXPECT_EQ(rec.protNFe[1].chaveAcesso, kChave2);
    EXPECT_EQ(rec.protNFe[1].protocolo, "");
    EXPECT_EQ(rec.protNFe[1].situacao, "D");  // a rejection goes back to typing
    // No more protocols than the batch had notes.
    EXPECT_EQ(ParseSefazReturnRecibo(recibo(), 1).protNFe.size(), 1);
    EXPECT_EQ(ParseSefazReturnRecibo(recibo(), 0).protNFe.size(), 2);

    const TRetornoManager ev = ParseSefazReturnEvento(kEvento);
    EXPECT_EQ(ev.chaveAcesso, kChave1);
    EXPECT_EQ(ev.codigoRetorno, "135");
    EXPECT_EQ(ev.protocolo, "141260000012399");
    EXPECT_EQ(ev.protocoloCancelamento, "141260000012399");
    EXPECT_EQ(ev.dataCancelamento, "2026-12-18T10:05:00-03:00");
    EXPECT_EQ(ev.descricaoRetorno, "Evento registrado e vinculado a NF-e");
    EXPECT_EQ(ev.situacao, "C");

    const TRetornoManager inu = ParseSefazReturnInutilizacao(kInutilizacao);
    EXPECT_EQ(inu.codigoRetorno, "102");
    EXPECT_EQ(inu.protocolo, "141260000012400");
    EXPECT_EQ(inu.dataAutorizacao, "2026-12-18T10:10:00-03:00");
    EXPECT_EQ(inu.descricaoRetorno, "Inutilizacao de numero homologado");

    const TRetornoManager aut = ParseSefazReturn(consulta(QStringLiteral("100"), QStringLiteral("Autorizado o uso da NF-e")));
    EXPECT_EQ(aut.situacao, "A");
    EXPECT_EQ(aut.chaveAcesso, kChave1);
    EXPECT_EQ(aut.protocolo, "141260000012345");
    EXPECT_EQ(aut.protocoloCancelamento, "");
    const TRetornoManager canc = ParseSefazReturn(consultaCancelada());
    EXPECT_EQ(canc.situacao, "C");
    EXPECT_EQ(canc.codigoRetorno, "101");
    EXPECT_EQ(canc.protocolo, "141260000012345");
    EXPECT_EQ(canc.protocoloCancelamento, "141260000012399");
    EXPECT_EQ(canc.dataCancelamento, "2026-12-18T10:05:00-03:00");
}

TEST(RetornoSefaz, AnAnswerInsideTheSoapEnvelopeReadsTheSame) {
    const QString soap = QStringLiteral("<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
                                        "<nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4\">%1"
                                        "</nfeResultMsg></soap:Body></soap:Envelope>")
                             .arg(kStatus);
    EXPECT_EQ(ParseSefazReturnStatus(soap).codigoRetorno, "107");
}

TEST(RetornoSefaz, EachReaderRefusesATextThatIsNotItsAnswer) {
    const QString kit = QStringLiteral("EXCEPTION|EspdConfiguracaoException|Os parâmetros de NF-e da empresa 3 não estão cadastrados");
    const struct {
        const char* nome;
        std::function<void(const QString&)> le;
        QString outra;  // an answer of another service
    } leitores[] = {
        {"status", [](const QString& t) { ParseSefazReturnStatus(t); }, kEnvio},
        {"envio", [](const QString& t) { ParseSefazReturnEnvio(t); }, kStatus},
        {"recibo", [](const QString& t) { ParseSefazReturnRecibo(t, 1); }, kEnvio},
        {"consulta", [](const QString& t) { ParseSefazReturn(t); }, kEvento},
        {"evento", [](const QString& t) { ParseSefazReturnEvento(t); }, kInutilizacao},
        {"inutilizacao", [](const QString& t) { ParseSefazReturnInutilizacao(t); }, recibo()},
    };
    for (const auto& l : leitores) {
        for (const QString& texto : {kit, QString(), QStringLiteral("<html><body>502 Bad Gateway</body></html>"),
                                     QStringLiteral("<retConsStatServ><cStat>107"), l.outra}) {
            SCOPED_TRACE(std::string(l.nome) + ": " + texto.left(40).toStdString());
            try {
                l.le(texto);
                ADD_FAILURE() << "read without complaint";
            } catch (const rtl::Exception& e) {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("A resposta da SEFAZ não é um retorno de"))) << e.message().toStdString();
            }
        }
    }
}

TEST(RetornoSefaz, StatusLetterOfEveryCode) {
    const struct {
        const char* codigo;
        const char* letra;
    } casos[] = {{"1", "A"},   {"100", "A"}, {"138", "A"}, {"3", "C"},   {"101", "C"}, {"135", "C"}, {"151", "C"},
                 {"103", "P"}, {"104", "P"}, {"105", "P"}, {"204", "P"}, {"501", "P"}, {"110", "G"}, {"132", "E"},
                 {"656", "X"}, {"539", "D"}, {" 100 ", "A"}, {"", "D"},  {"abc", "D"}};
    for (const auto& c : casos) EXPECT_EQ(SefazStatusLetter(QString::fromLatin1(c.codigo)), c.letra) << "code \"" << c.codigo << '"';
    EXPECT_EQ(SefazStatusLetter(110), "G");
}

TEST(RetornoSefaz, EventDateTimeCarriesTheStatesOffset) {
    const QDateTime quando(QDate(2026, 12, 18), QTime(9, 5, 7));
    EXPECT_EQ(FormataDataHoraEvento(quando, QStringLiteral("PR")), "2026-12-18T09:05:07-03:00");
    EXPECT_EQ(FormataDataHoraEvento(quando, QStringLiteral("ms")), "2026-12-18T09:05:07-04:00");
    EXPECT_EQ(FormataDataHoraEvento(quando, QStringLiteral("AC")), "2026-12-18T09:05:07-05:00");
}

TEST(RetornoSefaz, TagValueBetweenTheFragments) {
    EXPECT_EQ(ExtraiValorTag(kStatus, QStringLiteral("<cStat>"), QStringLiteral("</cStat>")), "107");
    EXPECT_EQ(ExtraiValorTag(QStringLiteral("a</x>b<x>c</x>"), QStringLiteral("<x>"), QStringLiteral("</x>")), "c");
    EXPECT_EQ(ExtraiValorTag(QStringLiteral("<x>sem fim"), QStringLiteral("<x>"), QStringLiteral("</x>")), "");
    EXPECT_EQ(ExtraiValorTag(QStringLiteral("nada"), QStringLiteral("<x>"), QStringLiteral("</x>")), "");
}

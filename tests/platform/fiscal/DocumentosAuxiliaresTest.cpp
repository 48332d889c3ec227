// The auxiliary documents of the fiscal kit: DANFE, DANFCE, DACTE and DAMDFE of the authorised
// documents of tests/golden/danfe as PDF (read back as text), the key's Code 128 decoded through
// the symbology's table, the QR codes against the XML, the refusals, printing and mail.
#include "RespostaKit.h"
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>
#include <optional>

#include "fixtures/CaTeste.h"
#include "fixtures/DocumentosFiscais.h"
#include "fixtures/FakeSmtp.h"
#include "fixtures/PdfTexto.h"
#include "platform/fiscal/Assinatura.h"
#include "platform/fiscal/DocumentosAuxiliares.h"
#include "platform/fiscal/Esquema.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/fiscal/spdMDFe.h"
#include "platform/fiscal/spdNFCe.h"
#include "platform/os/Shell.h"
#include "platform/print/Report.h"

using namespace platform::fiscal;
using platform::print::ItemPagina;

namespace {

const QString kChaveNFe3 = QStringLiteral("35261211222333000181550010000012341000012349");
const QString kChaveNFe60 = QStringLiteral("35261211222333000181550010000012351000012354");
const QString kChaveNFCe = QStringLiteral("35261211222333000181650010000005001000005004");
const QString kChaveCTe = QStringLiteral("35261211222333000181570010000003211000003218");
const QString kChaveMDFe = QStringLiteral("35261211222333000181580010000000771000000777");

QString Doc(const char* nome) { return fakes::documentoAutorizado(QString::fromLatin1(nome)); }

// The text of an element of the XML, entities resolved.
QString ElementoDoXml(const QString& xml, const QString& tag) {
    QRegularExpression re(QStringLiteral("<%1>(.*?)</%1>").arg(tag));
    QString t = re.match(xml).captured(1);
    return t.replace(QLatin1String("&amp;"), QLatin1String("&"));
}


// The widths of a Code 128 symbol's bars and spaces read back from what the page draws, each in
// modules (the narrowest bar is one module), then its symbols through the symbology's table:
// start, data, check, stop. Answers the digits of a set C symbol, empty when it does not decode.
QString DecodificaCode128C(const ItemPagina& it) {
    static const char* kPadroes[] = {
        "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312", "231212",
        "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212", "223112", "312131",
        "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
        "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121",
        "313121", "211331", "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
        "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
        "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242", "121142", "121241", "114212",
        "124112", "124211", "411212", "421112", "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113",
        "114311", "411113", "411311", "113141", "114131", "311141", "411131", "211412", "211214", "211232"};
    if (it.barras.empty()) return {};
    double modulo = it.barras.front().width();
    for (const QRectF& b : it.barras) modulo = std::min(modulo, b.width());
    QString larguras;
    for (size_t i = 0; i < it.barras.size(); ++i) {
        if (i > 0) larguras += QString::number(qRound((it.barras[i].left() - it.barras[i - 1].right()) / modulo));
        larguras += QString::number(qRound(it.barras[i].width() / modulo));
    }
    if (!larguras.endsWith(QLatin1String("2331112"))) return {};
    larguras.chop(7);
    std::vector<int> simbolos;
    for (qsizetype i = 0; i + 6 <= larguras.size(); i += 6) {
        const QString p = larguras.mid(i, 6);
        int v = -1;
        for (int k = 0; k < 106; ++k)
            if (p == QLatin1String(kPadroes[k])) v = k;
        if (v < 0) return {};
        simbolos.push_back(v);
    }
    if (simbolos.size() < 3 || simbolos.front() != 105) return {};  // Start C
    int soma = simbolos.front();
    for (size_t i = 1; i + 1 < simbolos.size(); ++i) soma += int(i) * simbolos[i];
    if (soma % 103 != simbolos.back()) return {};
    QString digitos;
    for (size_t i = 1; i + 1 < simbolos.size(); ++i) {
        if (simbolos[i] > 99) return {};
        digitos += QString::number(simbolos[i]).rightJustified(2, u'0');
    }
    return digitos;
}

// The drawn codes of the first page, linear and matrix.
struct Codigos {
    std::optional<ItemPagina> barras, qr;
};
Codigos CodigosDaPagina(const platform::print::Relatorio& r) {
    Codigos c;
    for (const ItemPagina& it : r.Paginas().front().itens) {
        if (it.tipo != ItemPagina::Barras) continue;
        const bool linear = std::all_of(it.barras.begin(), it.barras.end(), [&](const QRectF& b) { return qFuzzyCompare(b.height(), it.r.height()); });
        (linear ? c.barras : c.qr) = it;
    }
    return c;
}

std::unique_ptr<platform::print::Relatorio> Monta(const QString& xml, LeiauteAuxiliar l) {
    return MontaDocumentoAuxiliar(DocumentoAutorizado::Le(xml), l);
}

struct Arquivos {
    QTemporaryDir dir;
    QString pdf(const QString& nome) const { return dir.filePath(nome + QStringLiteral(".pdf")); }
};

}  // namespace

TEST(DocumentosFiscaisTeste, TheFixturesAreValidSignedProcessedDocuments) {
    const struct {
        const char* nome;
        const char* esquema;
    } casos[] = {{"nfe_3_itens", "nfe-4.00/procNFe_v4.00.xsd"}, {"nfe_60_itens", "nfe-4.00/procNFe_v4.00.xsd"}, {"nfce", "nfe-4.00/procNFe_v4.00.xsd"},
                 {"cte", "cte-4.00/procCTe_v4.00.xsd"},         {"mdfe", "mdfe-3.00/procMDFe_v3.00.xsd"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString xml = Doc(c.nome);
        EXPECT_NO_THROW(ValidaEsquema(xml.toUtf8(), QString::fromLatin1(c.esquema)));
        EXPECT_FALSE(xml.contains(QLatin1String("<SignatureValue></SignatureValue>")));
    }
    // The kit's own verifier accepts the fixtures' signatures under the test CA.
    EXPECT_NO_THROW(VerificaAssinaturaNFe(Doc("nfe_3_itens").toUtf8(), QString::fromStdString(fakes::certificadoEmpresaTeste().ca)));
}

TEST(DocumentosAuxiliares, ThePdfsHoldKeyPartiesTotalsProtocolAndNotices) {
    Arquivos a;
    TspdNFe nfe;
    TspdNFCe nfce;
    TspdCTe cte;
    const struct Caso {
        const char* nome;
        std::function<QString(const QString& xml, const QString& pdf)> exporta;
        QString chave;
        QStringList textos;
        bool homologacao;
        int paginas;
    } casos[] = {
        {"nfe_3_itens",
         [&](const QString& x, const QString& p) { return nfe.ExportarDanfe("1", x, nfe.GetDiretorioTemplates() + "Danfe\\retrato.rtm", 1, p, false); },
         kChaveNFe3,
         {"DANFE", "FRIGORIFICO DE TESTE LTDA", "11.222.333/0001-81", "44.555.666/0001-99", "RUA DAS CARNES, 100 - GALPAO 2", "CAMPINAS",
          "PICANHA BOVINA RESFRIADA", "LOTE 7788", "11.475,00", "16.125,00", "1.569,01", "135260000012345 - 15/12/2026 08:31:12", "15/12/2026",
          "TRANSPORTES FRIOS LTDA", "001 - 14/01/2027 - R$ 16.125,00", "PEDIDO 1001 - CARGA 77", "Nº 000.001.234", "FOLHA 1/1"},
         true,
         1},
        {"nfe_60_itens", [&](const QString& x, const QString& p) { return nfe.ExportarDanfe("1", x, "Danfe/retrato.rtm", 1, p, false); }, kChaveNFe60,
         {"ACOUGUE BOI GORDO LTDA", "CORTE BOVINO NUMERO 01", "CORTE BOVINO NUMERO 60", "48.600,00", "135260000012346", "FOLHA 1/2", "FOLHA 2/2"},
         false,
         2},
        {"nfce", [&](const QString& x, const QString& p) { return nfce.ExportarDanfce("1", x, "", 1, p); }, kChaveNFCe,
         {"Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica", "LINGUICA TOSCANA", "121,00", "Dinheiro", "150,00", "29,00",
          "Consulte pela Chave de Acesso em", "https://www.homologacao.nfce.fazenda.sp.gov.br/consulta", "CONSUMIDOR - CPF 123.456.789-09",
          "NFC-e nº 000000500 Série 001 15/12/2026 10:15:00", "Protocolo de autorização: 135260000012400",
          "Data de autorização: 15/12/2026 10:15:03", "Tributos Totais Incidentes (Lei Federal 12.741/2012): R$ 21,40"},
         true,
         1},
        {"cte", [&](const QString& x, const QString& p) { return cte.ExportarDACTEParaPDF(x, p); }, kChaveCTe,
         {"DACTE", "FRIGORIFICO DE TESTE LTDA", "CTE EMITIDO EM AMBIENTE DE HOMOLOGACAO", "RODOVIÁRIO", "5353 - PRESTACAO DE SERVICO DE TRANSPORTE",
          "SAO PAULO - SP", "CAMPINAS - SP", "CARNE BOVINA", "850,00", "FRETE PESO: R$ 800,00", "PEDAGIO: R$ 50,00", "102,00",
          "135260000054321 - 15/12/2026 11:00:05", "3526 1211 2223 3300 0181 5500 1000 0012 3410 0001 2349", "CARGA REFRIGERADA", "12345678"},
         true,
         1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString pdf = a.pdf(QString::fromLatin1(c.nome));
        const QString resposta = c.exporta(Doc(c.nome), pdf);
        ASSERT_FALSE(EhExcecao(resposta)) << resposta.toStdString();
        EXPECT_EQ(resposta, pdf);
        const QString texto = testpdf::textoDoPdf(pdf);
        // The key as the manuals print it: eleven groups of four digits.
        EXPECT_TRUE(texto.contains(ChaveAgrupada(c.chave))) << texto.toStdString();
        EXPECT_EQ(ChaveAgrupada(c.chave).count(u' '), 10);
        for (const QString& t : c.textos) EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
        EXPECT_EQ(texto.contains(QStringLiteral("EMITID")) && texto.contains(QStringLiteral("AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL")), c.homologacao);
        const QStringList paginas = texto.split(u'\f', Qt::SkipEmptyParts);
        EXPECT_EQ(paginas.size(), c.paginas);
        if (c.paginas == 2) {
            // Each sheet carries its own number; the continuation repeats the issuer block.
            EXPECT_TRUE(paginas[0].contains(QLatin1String("FOLHA 1/2")));
            EXPECT_TRUE(paginas[1].contains(QLatin1String("FOLHA 2/2")));
            EXPECT_TRUE(paginas[1].contains(ChaveAgrupada(c.chave)));
            EXPECT_FALSE(paginas[1].contains(QLatin1String("DESTINATÁRIO / REMETENTE")));
        }
    }
}

TEST(DocumentosAuxiliares, TheDamdfeHoldsTheVehicleDriverAndDocuments) {
    Arquivos a;
    TspdMDFe mdfe;
    std::vector<std::pair<QString, QStringList>> impressoes;
    const platform::os::Launcher salvo = platform::os::launcher();
    platform::os::launcher() = [&](const QString& p, const QStringList& args) {
        impressoes.push_back({p, args});
        return true;
    };
    const QString resposta = mdfe.ImprimirMDFe(Doc("mdfe"), QString());
    platform::os::launcher() = salvo;
    ASSERT_EQ(resposta, QString()) << resposta.toStdString();
    ASSERT_EQ(impressoes.size(), 1u);
    const QString pdf = impressoes[0].second.last();
    const QString texto = testpdf::textoDoPdf(pdf);
    for (const char* t : {"DAMDFE", "FRIGORIFICO DE TESTE LTDA", "ABC1D23", "123.456.789-09 - JOAO DA SILVA", "16.125,00", "455,0000 KG",
                          "935260000000777 - 15/12/2026 12:00:04", "CAMPINAS", "MANIFESTO DE TESTE", "MDF-E EMITIDO EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_TRUE(texto.contains(ChaveAgrupada(kChaveMDFe)));
    EXPECT_TRUE(texto.contains(ChaveAgrupada(kChaveNFe3)));
}

TEST(DocumentosAuxiliares, TheKeysCode128DecodesToTheKeyAndTheQrCodesHoldTheXmlsText) {
    const struct {
        const char* nome;
        LeiauteAuxiliar leiaute;
        QString chave;
        const char* qrTag;  // null: no QR code in the layout
    } casos[] = {{"nfe_3_itens", LeiauteAuxiliar::Danfe, kChaveNFe3, nullptr},
                 {"nfe_60_itens", LeiauteAuxiliar::Danfe, kChaveNFe60, nullptr},
                 {"nfce", LeiauteAuxiliar::Danfce, kChaveNFCe, "qrCode"},
                 {"cte", LeiauteAuxiliar::Dacte, kChaveCTe, "qrCodCTe"},
                 {"mdfe", LeiauteAuxiliar::Damdfe, kChaveMDFe, "qrCodMDFe"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString xml = Doc(c.nome);
        auto r = Monta(xml, c.leiaute);
        const Codigos codigos = CodigosDaPagina(*r);
        if (c.leiaute != LeiauteAuxiliar::Danfce) {
            ASSERT_TRUE(codigos.barras);
            EXPECT_EQ(DecodificaCode128C(*codigos.barras), c.chave);
        }
        if (!c.qrTag) continue;
        ASSERT_TRUE(codigos.qr);
        // The modules drawn are those of the XML's text, byte for byte.
        const QString texto = ElementoDoXml(xml, QString::fromLatin1(c.qrTag));
        ASSERT_FALSE(texto.isEmpty());
        const auto esperado = platform::print::RetangulosDoCodigo(platform::print::CodificaCodigoBarras(platform::print::Simbologia::QrCode, texto),
                                                                  codigos.qr->r);
        EXPECT_EQ(codigos.qr->barras, esperado);
        const auto outro = platform::print::RetangulosDoCodigo(
            platform::print::CodificaCodigoBarras(platform::print::Simbologia::QrCode, texto + QStringLiteral("0")), codigos.qr->r);
        EXPECT_NE(codigos.qr->barras, outro);
    }
    // Code 128 takes printable ASCII only.
    EXPECT_THROW(platform::print::CodificaCodigoBarras(platform::print::Simbologia::Code128, QStringLiteral("chave\tmá")), std::exception);
}

TEST(DocumentosAuxiliares, AContingencyFormPrintsItsNoticeBeforeItsProtocol) {
    Arquivos a;
    TspdNFe nfe;
    // The note alone, issued in FS-DA contingency, without a protocol yet.
    QString xml = Doc("nfe_3_itens");
    xml = xml.mid(xml.indexOf(QLatin1String("<NFe>")));
    xml = xml.left(xml.indexOf(QLatin1String("</NFe>")) + 6);
    xml.replace(QLatin1String("<NFe>"), QLatin1String("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"));
    xml.replace(QLatin1String("<tpEmis>1</tpEmis>"), QLatin1String("<tpEmis>5</tpEmis>"));
    xml.replace(QLatin1String("</verProc>"),
                QLatin1String("</verProc><dhCont>2026-12-15T08:00:00-03:00</dhCont><xJust>FALHA NA COMUNICACAO COM A SEFAZ AUTORIZADORA</xJust>"));
    const QString pdf = a.pdf(QStringLiteral("contingencia"));
    const QString resposta = nfe.ExportarDanfe("1", xml, "", 1, pdf);
    ASSERT_FALSE(EhExcecao(resposta)) << resposta.toStdString();
    const QString texto = testpdf::textoDoPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("DANFE EM CONTINGÊNCIA - IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS"))) << texto.toStdString();
    // The entry and its reason go with the additional information.
    EXPECT_TRUE(texto.contains(QStringLiteral("ENTRADA EM CONTINGÊNCIA EM 15/12/2026 08:00:00")));
    EXPECT_TRUE(texto.contains(QStringLiteral("FALHA NA COMUNICACAO COM A SEFAZ")));
    // In normal emission the same note without protocol is no authorised document.
    QString normal = xml;
    normal.replace(QLatin1String("<tpEmis>5</tpEmis>"), QLatin1String("<tpEmis>1</tpEmis>"));
    const QString recusa = nfe.ExportarDanfe("1", normal, "", 1, a.pdf(QStringLiteral("normal")));
    EXPECT_TRUE(recusa.contains(QStringLiteral("não tem o protocolo de autorização"))) << recusa.toStdString();
}

TEST(DocumentosAuxiliares, WhatIsNoAuthorisedDocumentOrTemplateIsRefusedByReasonAndLeavesNoFile) {
    Arquivos a;
    TspdNFe nfe;
    const QString nota = Doc("nfe_3_itens");
    auto com = [&](const QString& de, const QString& para) {
        QString x = nota;
        x.replace(de, para);
        return x;
    };
    const struct {
        const char* caso;
        QString xml, modelo;
        int formato;
        QString motivo;
    } casos[] = {
        {"texto", "isto não é um XML", "", 1, "não é um XML válido"},
        {"vazio", "", "", 1, "está vazio"},
        {"outro XML", "<pedido><numero>1</numero></pedido>", "", 1, "o elemento principal é <pedido>"},
        {"denegada", com("<cStat>100</cStat>", "<cStat>110</cStat>"), "", 1, "não está autorizada: o protocolo traz 110"},
        {"protocolo de outra", com("<chNFe>" + kChaveNFe3, "<chNFe>" + kChaveNFe60), "", 1, "O protocolo é da chave " + kChaveNFe60},
        {"fora do schema", com("<natOp>VENDA DE PRODUCAO DO ESTABELECIMENTO</natOp>", ""), "", 1, "recusado pelo schema"},
        {"versão", com("versao=\"4.00\" Id=", "versao=\"3.10\" Id="), "", 1, "A versão 3.10 do leiaute da NF-e não é suportada"},
        {"modelo desconhecido", nota, "C:\\kit\\Templates\\Danfe\\paisagem.rtm", 1,
         "O modelo de impressão \"C:\\kit\\Templates\\Danfe\\paisagem.rtm\" não é conhecido"},
        {"modelo de outro documento", nota, "Dacte\\retrato.rtm", 1, "O modelo Dacte\\retrato.rtm não serve para o documento " + kChaveNFe3},
        {"CT-e no DANFE", Doc("cte"), "", 1, "que é um CT-e"},
        {"formato", nota, "", 2, "O formato 2 não é suportado"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString pdf = a.pdf(QString::fromUtf8(c.caso));
        const QString r = nfe.ExportarDanfe("1", c.xml, c.modelo, c.formato, pdf);
        EXPECT_TRUE(EhExcecao(r)) << r.toStdString();
        EXPECT_TRUE(r.contains(c.motivo)) << r.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
    EXPECT_TRUE(QDir(a.dir.path()).entryList(QDir::Files).isEmpty());
    // A file there before stays as it was.
    const QString existente = a.pdf(QStringLiteral("existente"));
    QFile f(existente);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("anterior");
    f.close();
    EXPECT_TRUE(EhExcecao(nfe.ExportarDanfe("1", "<x/>", "", 1, existente)));
    QFile g(existente);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), QByteArray("anterior"));
    // The CT-e, NFC-e and MDF-e calls refuse the same way.
    TspdCTe cte;
    TspdNFCe nfce;
    TspdMDFe mdfe;
    EXPECT_TRUE(cte.ExportarDACTEParaPDF(nota, a.pdf("cte")).contains(QStringLiteral("que é uma NF-e")));
    EXPECT_TRUE(nfce.ExportarDanfce("1", nota, "", 1, a.pdf("nfce")).contains(QStringLiteral("que é uma NF-e")));
    EXPECT_TRUE(EhExcecao(mdfe.ImprimirMDFe("<MDFe/>", "")));
    EXPECT_TRUE(QDir(a.dir.path()).entryList(QDir::Files) == QStringList{"existente.pdf"});
}

TEST(DocumentosAuxiliares, PrintingHandsOneJobPerCallToTheNamedOrDefaultPrinter) {
    std::vector<QStringList> chamadas;
    const platform::os::Launcher salvo = platform::os::launcher();
    platform::os::launcher() = [&](const QString& p, const QStringList& args) {
        chamadas.push_back(QStringList{p} + args);
        return true;
    };
    TspdNFe nfe;
    TspdNFCe nfce;
    TspdCTe cte;
    TspdMDFe mdfe;
    const struct {
        const char* caso;
        std::function<QString()> imprime;
        QString impressora;
        QString chave;
    } casos[] = {
        {"DANFE", [&] { return nfe.ImprimirDanfe("1", Doc("nfe_3_itens"), "Expedicao"); }, "Expedicao", kChaveNFe3},
        {"DANFCE", [&] { return nfce.ImprimirDanfce("1", Doc("nfce"), "Caixa 2"); }, "Caixa 2", kChaveNFCe},
        {"DACTE", [&] { return cte.ImprimirDACTE(Doc("cte"), ""); }, "", kChaveCTe},
        {"DAMDFE", [&] { return mdfe.ImprimirMDFe(Doc("mdfe"), "Portaria"); }, "Portaria", kChaveMDFe},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        chamadas.clear();
        const QString r = c.imprime();
        EXPECT_EQ(r, QString()) << r.toStdString();
        ASSERT_EQ(chamadas.size(), 1u);
        const QStringList& a = chamadas[0];
        EXPECT_EQ(a.first(), QStringLiteral("lp"));
        if (c.impressora.isEmpty()) EXPECT_FALSE(a.contains(QStringLiteral("-d")));
        else EXPECT_EQ(a.mid(1, 2), (QStringList{"-d", c.impressora}));
        EXPECT_TRUE(a.last().endsWith(c.chave + QStringLiteral(".pdf")));
        EXPECT_TRUE(testpdf::textoDoPdf(a.last()).contains(ChaveAgrupada(c.chave)));
    }
    // Nothing reaches the printer for a text that is not a document, nor for a bad copy count.
    chamadas.clear();
    EXPECT_TRUE(EhExcecao(nfe.ImprimirDanfe("1", "<NFe/>", "Expedicao")));
    EXPECT_TRUE(nfe.ImprimirDanfe("zero", Doc("nfe_3_itens"), "Expedicao").contains(QStringLiteral("cópias")));
    EXPECT_TRUE(chamadas.empty());
    platform::os::launcher() = salvo;
}

namespace {

// A mail server that wants TLS and one login, and the kit pointed at it.
struct Correio {
    fakes::FakeSmtp smtp;
    QTemporaryDir dir;
    QString pdf, xml;
    QByteArray caAntes;
    Correio() {
        smtp.offerTls();
        smtp.onlyLogin("faturamento", "s3nh@-do-smtp");
        caAntes = qgetenv("VELMO_CA_FILE");
        qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
        pdf = dir.filePath(kChaveNFe3 + ".pdf");
        xml = dir.filePath(kChaveNFe3 + ".xml");
        QFile p(pdf), x(xml);
        EXPECT_TRUE(p.open(QIODevice::WriteOnly) && x.open(QIODevice::WriteOnly));
        p.write("%PDF-1.4 danfe de teste\n");
        x.write(Doc("nfe_3_itens").toUtf8());
    }
    ~Correio() {
        if (caAntes.isEmpty()) qunsetenv("VELMO_CA_FILE");
        else qputenv("VELMO_CA_FILE", caAntes);
    }
    void Configura(TEmailSettings& s, const QString& senha) const {
        s.ServidorSmtp = QStringLiteral("127.0.0.1");
        s.Porta = smtp.port();
        s.EmailRemetente = QStringLiteral("faturamento@frigorifico.test");
        s.Usuario = QStringLiteral("faturamento");
        s.Senha = senha;
        s.EmailDestinatario = QStringLiteral("compras@cliente.test");
        s.CC = QStringLiteral("gerente@cliente.test");
        s.CCo = QStringLiteral("arquivo@frigorifico.test");
        s.Assunto = QStringLiteral("NOTA FISCAL ELETRÔNICA : 1234");
        s.Mensagem = QStringLiteral("Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica");
    }
};

// The decoded content of an attachment of the message, by its file name.
QByteArray Anexo(const std::string& dados, const QString& nome) {
    const QString texto = QString::fromStdString(dados);
    const qsizetype i = texto.indexOf(QStringLiteral("filename=\"%1\"").arg(nome));
    if (i < 0) return {};
    const qsizetype inicio = texto.indexOf(QLatin1String("\r\n\r\n"), i) + 4;
    const qsizetype fim = texto.indexOf(QLatin1String("\r\n--"), inicio);
    return QByteArray::fromBase64(texto.mid(inicio, fim - inicio).remove(QLatin1String("\r\n")).toLatin1());
}

}  // namespace

TEST(DocumentosAuxiliares, MailSendsOneMessageWithBothFilesAndHidesThePassword) {
    Correio c;
    TspdNFe nfe;
    c.Configura(nfe.GetEmailSettings(), QStringLiteral("s3nh@-do-smtp"));
    const QString r = nfe.EnviarNotaDestinatarioAnexos(c.pdf, c.xml);
    ASSERT_TRUE(r.startsWith(QLatin1String("OK,250"))) << r.toStdString();
    auto mails = c.smtp.mails();
    ASSERT_EQ(mails.size(), 1u);
    const auto& m = mails[0];
    EXPECT_EQ(m.to.size(), 3u);  // recipient, copy and blind copy
    EXPECT_NE(m.data.find("Cc: <gerente@cliente.test>"), std::string::npos);
    EXPECT_EQ(m.data.find("arquivo@frigorifico.test"), std::string::npos);
    EXPECT_NE(m.data.find("Subject: =?UTF-8?B?" + QStringLiteral("NOTA FISCAL ELETRÔNICA : 1234").toUtf8().toBase64().toStdString() + "?="),
              std::string::npos);
    EXPECT_NE(m.data.find("Segue em anexo o XML e o PDF da Nota Fiscal Eletr\xc3\xb4nica"), std::string::npos);
    QFile p(c.pdf), x(c.xml);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly) && x.open(QIODevice::ReadOnly));
    EXPECT_EQ(Anexo(m.data, kChaveNFe3 + ".pdf"), p.readAll());
    EXPECT_EQ(Anexo(m.data, kChaveNFe3 + ".xml"), x.readAll());
    EXPECT_NE(m.data.find("Content-Type: application/pdf"), std::string::npos);

    // The CT-e component sends the same way.
    TspdCTe cte;
    c.Configura(cte.EmailSettings, QStringLiteral("s3nh@-do-smtp"));
    cte.EmailSettings.Assunto = QStringLiteral("Envio de Conhecimento Transporte Eletrônico CT-e: 321");
    EXPECT_TRUE(cte.EnviarConhecimentoTomadorAnexos(c.pdf, c.xml).startsWith(QLatin1String("OK,250")));
    EXPECT_EQ(c.smtp.mails().size(), 2u);

    // A refused login: the EXCEPTION text with the server's reason, never the password; nothing sent.
    c.Configura(nfe.GetEmailSettings(), QStringLiteral("senha-errada-123"));
    const QString recusa = nfe.EnviarNotaDestinatarioAnexos(c.pdf, c.xml);
    EXPECT_TRUE(EhExcecao(recusa)) << recusa.toStdString();
    EXPECT_TRUE(recusa.contains(QLatin1String("535"))) << recusa.toStdString();
    EXPECT_FALSE(recusa.contains(QLatin1String("senha-errada-123")));
    // A missing attachment is refused before any connection.
    c.Configura(nfe.GetEmailSettings(), QStringLiteral("s3nh@-do-smtp"));
    EXPECT_TRUE(nfe.EnviarNotaDestinatarioAnexos(c.dir.filePath("nenhum.pdf"), c.xml).contains(QStringLiteral("não pôde ser lido")));
    EXPECT_EQ(c.smtp.mails().size(), 2u);
}

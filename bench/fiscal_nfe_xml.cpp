// A note of 10 and of 990 items (the most the published layout admits; 1,000 would be refused) as
// the panel hands it to the kit: the TX2 converted through the layout table, checked against the
// schema, signed with an A1 certificate and checked again, beside a bare reference that writes the
// same tree with pugixml (no mapping, no schema check, no signature). Ends with one line: ms per
// item of the kit and of the reference for both sizes, in processor time.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <ctime>
#include <cstdio>
#include <pugixml.hpp>
#include <string>

#include "platform/fiscal/spdNFe.h"

namespace {

// Processor time of the process: the figures stay comparable on a machine shared with other work.
struct Clock {
    using time_point = double;
    static double now() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
    }
};

double Ms(double a, double b) { return b - a; }

// The golden three-item note with its items replaced by n copies of the first.
QString Nota(int n, QStringList& campos) {
    QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/golden/fiscal/nota_tres_itens.tx2"));
    if (!f.open(QIODevice::ReadOnly)) std::exit(2);
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    const int ini = static_cast<int>(linhas.indexOf(QStringLiteral("INCLUIRITEM")));
    const int fim = static_cast<int>(linhas.indexOf(QStringLiteral("SALVARITEM")));
    const int ultimo = static_cast<int>(linhas.lastIndexOf(QStringLiteral("SALVARITEM")));
    QStringList item = linhas.mid(ini, fim - ini + 1);
    campos = item.mid(2, item.size() - 3);
    QStringList out = linhas.mid(0, ini);
    for (int i = 1; i <= n; ++i) {
        item[1] = QStringLiteral("NITEM_H02=%1").arg(i);
        out += item;
    }
    out += linhas.mid(ultimo + 1);
    return out.join(QStringLiteral("\r\n"));
}

// The reference: the same note's items written straight into a pugixml tree and out as text.
size_t Referencia(int n, const QStringList& campos) {
    pugi::xml_document doc;
    pugi::xml_node infNFe = doc.append_child("enviNFe").append_child("NFe").append_child("infNFe");
    infNFe.append_attribute("versao") = "4.00";
    pugi::xml_node ide = infNFe.append_child("ide");
    ide.append_child("cUF").text() = "35";
    for (int i = 1; i <= n; ++i) {
        pugi::xml_node det = infNFe.append_child("det");
        det.append_attribute("nItem") = i;
        pugi::xml_node prod = det.append_child("prod");
        pugi::xml_node icms = det.append_child("imposto").append_child("ICMS").append_child("ICMS00");
        for (const QString& c : campos) {
            const qsizetype igual = c.indexOf(u'=');
            const QByteArray tag = c.left(c.indexOf(u'_')).toLatin1().toLower();
            const QByteArray valor = c.mid(igual + 1).toUtf8();
            (c.contains(QLatin1String("_N")) ? icms : prod).append_child(tag.constData()).text() = valor.constData();
        }
    }
    struct Conta : pugi::xml_writer {
        size_t n = 0;
        void write(const void*, size_t size) override { n += size; }
    } saida;
    doc.save(saida, "", pugi::format_raw);
    return saida.n;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    const QString senha = QStringLiteral("bench-somente");
    QProcess openssl;
    openssl.setWorkingDirectory(pasta.path());
    openssl.start(QStringLiteral("sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("openssl req -x509 -newkey rsa:2048 -nodes -keyout k.pem -out c.pem -days 2 "
                                  "-subj '/CN=BENCH SEM VALOR FISCAL' >/dev/null 2>&1 && openssl pkcs12 -export -inkey k.pem "
                                  "-in c.pem -out a1.p12 -passout pass:%1 >/dev/null 2>&1")
                       .arg(senha)});
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
        std::fprintf(stderr, "fiscal_nfe_xml: openssl could not make the bench certificate\n");
        return 2;
    }
    platform::fiscal::TspdNFe kit;
    kit.CaminhoCertificado = pasta.filePath(QStringLiteral("a1.p12"));
    kit.SetSenhaCertificado(senha);
    std::string linha;
    for (int n : {10, 990}) {
        QStringList campos;
        const QString tx2 = Nota(n, campos);
        // One warm-up run loads the table, the schema and the certificate.
        kit.AssinarNota(kit.ConverterLoteParaXml(tx2, platform::fiscal::lkTXTDataSet, QStringLiteral("pl_009o"), false));
        const int voltas = n == 10 ? 50 : 3;
        double conv = 0, ass = 0;
        for (int v = 0; v < voltas; ++v) {
            const auto t0 = Clock::now();
            const QString xml = kit.ConverterLoteParaXml(tx2, platform::fiscal::lkTXTDataSet, QStringLiteral("pl_009o"), false);
            const auto t1 = Clock::now();
            const QString assinado = kit.AssinarNota(xml);
            const auto t2 = Clock::now();
            if (xml.startsWith(QLatin1String("EXCEPTION")) || assinado.startsWith(QLatin1String("EXCEPTION"))) {
                std::fprintf(stderr, "fiscal_nfe_xml: %s\n", qPrintable(xml.startsWith(QLatin1String("EXCEPTION")) ? xml : assinado));
                return 2;
            }
            conv += Ms(t0, t1);
            ass += Ms(t1, t2);
        }
        const int voltasRef = n == 10 ? 2000 : 20;
        size_t bytes = 0;
        const auto r0 = Clock::now();
        for (int v = 0; v < voltasRef; ++v) bytes += Referencia(n, campos);
        const auto r1 = Clock::now();
        const double kitItem = (conv + ass) / voltas / n, refItem = Ms(r0, r1) / voltasRef / n;
        std::fprintf(stderr, "%d items: convert+schema %.2f ms, sign+schema %.2f ms per note; reference %.4f ms per note (%zu bytes)\n",
                     n, conv / voltas, ass / voltas, Ms(r0, r1) / voltasRef, bytes / voltasRef);
        char parte[200];
        std::snprintf(parte, sizeof parte, "%s%d items: %.3f ms per item (pugixml reference %.4f)", linha.empty() ? "" : "; ", n,
                      kitItem, refItem);
        linha += parte;
    }
    std::printf("fiscal_nfe_xml: TX2 to signed NF-e XML (processor time), %s\n", linha.c_str());
    return 0;
}

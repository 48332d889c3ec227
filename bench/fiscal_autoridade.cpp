// Goal: one send plus the receipt queries per batch (2 round trips when the authority answers at once), never one per note; ms per note falling as the batch grows; the kit's own time (the fake authority's schema and signature checks taken out) at most 3x the bare HTTPS of the same size.
// What a user compares: the NF-e of a truck load sent to the authority by the kit (send, receipt
// query, the processed files written) against the fake authority over client-certificate TLS,
// batches of 10 and 50 notes (the batch limit) and 1,000 notes in 20 batches, beside a bare
// HTTPS round trip of the same size on the same kind of connection. Conversion and signing are
// made beforehand (bench fiscal_nfe_xml measures them). The fake's own checking of each batch
// (schema and every note's signature, the authority's work) is timed in its handlers and shown
// apart: the kit's own time is the rest.
#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <thread>

#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "platform/fiscal/Certificado.h"
#include "platform/fiscal/Nfe.h"
#include "platform/fiscal/RespostaAutoridade.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/net/Net.h"

using namespace platform::fiscal;
using relogio = std::chrono::steady_clock;

namespace {

QString Golden() {
    QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/golden/fiscal/nota_tres_itens.tx2"));
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("golden note missing");
    return QString::fromUtf8(f.readAll());
}

QString Nota(const QString& modelo, int numero) {
    QString t = modelo;
    const QString nNF = QString::number(numero), cNF = QString::number(numero).rightJustified(8, u'0');
    const QString chave43 = QStringLiteral("3526121122233300018155001") + nNF.rightJustified(9, u'0') + u'1' + cNF;
    const QString dv = QString::number(nfe::DigitoChave(chave43));
    t.replace(QLatin1String("NNF_B08=1234"), QStringLiteral("NNF_B08=") + nNF);
    t.replace(QLatin1String("CNF_B03=00001234"), QStringLiteral("CNF_B03=") + cNF);
    t.replace(QLatin1String("CDV_B23=9"), QStringLiteral("CDV_B23=") + dv);
    t.replace(QLatin1String("ID_A03=NFe35261211222333000181550010000012341000012349"), QStringLiteral("ID_A03=NFe") + chave43 + dv);
    return t;
}

double Ms(relogio::time_point a, relogio::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

struct Medida {
    double msNota = 0, msNotaPuro = 0, viagensLote = 0, msNotaAutoridade = 0;
};

}  // namespace

int main() {
    QTemporaryDir dados;
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());
    const auto& ca = fakes::caTeste();
    const auto& cert = fakes::certificadoEmpresaTeste();
    fakes::FakeAutoridade fake;
    qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(fake.base()));
    qputenv("VELMO_CA_FILE", QByteArray::fromStdString(ca.ca));

    // The bare round trip: the same TLS with client certificates, a handler that only answers.
    httplib::SSLServer puro(ca.cert.c_str(), ca.key.c_str(), ca.ca.c_str());
    const std::string resposta(600, 'x');
    puro.Post("/eco", [&](const httplib::Request&, httplib::Response& rs) { rs.set_content(resposta, "application/soap+xml"); });
    const int portaPuro = puro.bind_to_any_port("127.0.0.1");
    std::thread fio([&] { puro.listen_after_bind(); });
    while (!puro.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(2));

    QByteArray certPem, chavePem;
    {
        QFile fc(QString::fromStdString(ca.dir + "/empresa.pem")), fk(QString::fromStdString(ca.dir + "/empresa.key"));
        if (!fc.open(QIODevice::ReadOnly) || !fk.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "the company certificate's PEM files are missing\n");
            return 1;
        }
        certPem = fc.readAll();
        chavePem = fk.readAll();
    }
    platform::net::Session sessaoPura;

    TspdNFe kit;
    kit.CaminhoCertificado = QString::fromStdString(cert.pkcs12);
    kit.SetSenhaCertificado(QString::fromStdString(cert.senha));
    kit.UF = QStringLiteral("SP");
    kit.CNPJ = QStringLiteral("11222333000181");
    const QString modelo = Golden();
    int proximo = 5000;

    auto mede = [&](int notasPorLote, int lotes) {
        std::vector<QString> assinados;
        for (int l = 0; l < lotes; ++l) {
            QString tx2;
            for (int i = 0; i < notasPorLote; ++i) tx2 += Nota(modelo, proximo++);
            const QString xml = kit.AssinarNota(kit.ConverterLoteParaXml(tx2, lkTXTDataSet, QStringLiteral("pl_009o"), false));
            if (xml.startsWith(QLatin1String("EXCEPTION"))) throw std::runtime_error(xml.toStdString());
            assinados.push_back(xml);
        }
        Medida m;
        const int antes = kit.ChamadasAutoridade();
        const double autoridadeAntes = fake.msAtendendo();
        const auto t0 = relogio::now();
        for (const QString& xml : assinados) {
            const QString envio = kit.EnviarNF(QStringLiteral("1"), xml, false);
            const QString recibo = autoridade::Campo(envio.toUtf8(), "nRec");
            if (recibo.isEmpty()) throw std::runtime_error("no receipt: " + envio.toStdString());
            QString r;
            do r = kit.ConsultarRecibo(recibo);
            while (autoridade::Campo(r.toUtf8(), "cStat") == QLatin1String("105"));
            if (autoridade::Protocolos(r.toUtf8(), "protNFe").size() != size_t(notasPorLote)) throw std::runtime_error("receipt incomplete: " + r.toStdString());
        }
        const auto t1 = relogio::now();
        const double msAutoridade = fake.msAtendendo() - autoridadeAntes;
        m.viagensLote = double(kit.ChamadasAutoridade() - antes) / lotes;
        for (const QString& xml : assinados) {
            for (int ida = 0; ida < int(m.viagensLote + 0.5); ++ida) {
                platform::net::HttpRequest rq;
                rq.method = "POST";
                rq.url = QStringLiteral("https://127.0.0.1:%1/eco").arg(portaPuro);
                rq.body = ida == 0 ? xml.toUtf8() : QByteArray(300, 'y');
                rq.clientCertPem = certPem;
                rq.clientKeyPem = chavePem;
                sessaoPura.send(rq);
            }
        }
        const auto t2 = relogio::now();
        const int notas = notasPorLote * lotes;
        m.msNota = Ms(t0, t1) / notas;
        m.msNotaPuro = Ms(t1, t2) / notas;
        m.msNotaAutoridade = msAutoridade / notas;
        const int arquivos = int(QDir(kit.GetDiretorioXmlDestinatario()).entryList(QDir::Files).size());
        if (arquivos < notas) throw std::runtime_error("processed files missing");
        return m;
    };

    auto linha = [](const char* nome, const Medida& m) {
        std::printf("%s: %.2f ms por nota, %.2f deles na autoridade (HTTPS puro do mesmo tamanho: %.2f ms), %.1f idas e voltas por lote\n",
                    nome, m.msNota, m.msNotaAutoridade, m.msNotaPuro, m.viagensLote);
    };
    try {
        const Medida dez = mede(10, 1);
        linha("lote de 10 notas", dez);
        const Medida cinquenta = mede(50, 1);
        linha("lote de 50 notas", cinquenta);
        const Medida mil = mede(50, 20);
        linha("1.000 notas em 20 lotes", mil);
        const double proprio = mil.msNota - mil.msNotaAutoridade, proprioDez = dez.msNota - dez.msNotaAutoridade;
        std::printf("fiscal_autoridade: ratio %.2f (ours/bare: 1.000 NF-e em 20 lotes de 50, %.2f ms por nota do kit, fora os %.2f da "
                    "autoridade, contra %.2f ms de HTTPS puro); %.1f idas e voltas por lote (10 notas: %.2f ms por nota do kit)\n",
                    mil.msNotaPuro > 0 ? proprio / mil.msNotaPuro : 0, proprio, mil.msNotaAutoridade, mil.msNotaPuro, mil.viagensLote,
                    proprioDez);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fiscal_autoridade falhou: %s\n", e.what());
        puro.stop();
        fio.join();
        return 1;
    }
    puro.stop();
    fio.join();
    return 0;
}

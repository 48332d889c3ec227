// Goal: conversion and signing within a few times a bare parse of the same TX2, ms per document falling as the manifest grows; one round trip per manifest sent.
// What a user compares: the kit's MDF-e component turning the manifest of a truck's trip into
// its signed XML (TX2 to XML, schema checks, signature), per document carried, for manifests of
// 10 and 1,000 CT-e, beside a bare parse of the same TX2 (lines split into keys and values); and
// 10 and 1,000 signed manifests sent to the fake authority over client-certificate TLS (each
// checked, authorised and written with its protocol), ms per manifest.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/ManifestosAutoridade.h"
#include "platform/fiscal/RespostaAutoridade.h"
#include "platform/fiscal/spdMDFe.h"

using namespace platform::fiscal;
using relogio = std::chrono::steady_clock;

namespace {

double Ms(relogio::time_point a, relogio::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// The golden manifest carrying `documentos` CT-e, in two unloading municipalities.
QString ComDocumentos(int documentos) {
    QString t = fakes::MDFeNumero(9001);
    const qsizetype ini = t.indexOf(QLatin1String("incluirinfMunDescarga"));
    const qsizetype fim = t.indexOf(QLatin1String("incluirlacres"));
    QString descargas;
    for (int m = 0; m < 2; ++m) {
        descargas += m == 0 ? QStringLiteral("incluirinfMunDescarga\r\ncMunDescarga_46=4202404\r\nxMunDescarga_47=BLUMENAU\r\n")
                            : QStringLiteral("incluirinfMunDescarga\r\ncMunDescarga_46=4209102\r\nxMunDescarga_47=JOINVILLE\r\n");
        for (int i = m; i < documentos; i += 2) {
            const QString k43 = QStringLiteral("3526121122233300018157001") + QString::number(1000 + i).rightJustified(9, u'0') + u'1' +
                                QString::number(1000 + i).rightJustified(8, u'0');
            descargas += QStringLiteral("incluirinfCTe\r\nchCTe_49=%1%2\r\nsalvarinfCTe\r\n").arg(k43).arg(nfe::DigitoChave(k43));
        }
        descargas += QStringLiteral("salvarinfMunDescarga\r\n");
    }
    t.replace(ini, fim - ini, descargas);
    t.replace(QLatin1String("qCTe_69=3\r"), QStringLiteral("qCTe_69=%1\r").arg(documentos));
    return t;
}

// What any reader of the text does at least: lines into keys and values.
size_t ParseNu(const QString& tx2) {
    std::vector<std::pair<QString, QString>> campos;
    for (const QString& l : tx2.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const qsizetype igual = l.indexOf(u'=');
        campos.emplace_back(igual < 0 ? l : l.left(igual), igual < 0 ? QString() : l.mid(igual + 1));
    }
    return campos.size();
}

}  // namespace

int main() {
    QTemporaryDir dados;
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());
    fakes::FakeAutoridade fake;
    qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(fake.base()));
    qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
    TspdMDFe kit;
    const auto& cert = fakes::certificadoEmpresaTeste();
    kit.CaminhoCertificado = QString::fromStdString(cert.pkcs12);
    kit.SetSenhaCertificado(QString::fromStdString(cert.senha));
    kit.UF = QStringLiteral("SP");
    kit.CNPJ = QStringLiteral("11222333000181");

    auto assina = [&](const QString& tx2) {
        const QString xml = kit.AssinarMDFe(kit.ConverterTx2ParaXml(tx2));
        if (xml.startsWith(QLatin1String("EXCEPTION")) || xml.startsWith(QLatin1String("Certificado"))) throw std::runtime_error(xml.toStdString());
        return xml;
    };
    try {
        double msDoc[2] = {}, msNu[2] = {};
        const int tamanhos[2] = {10, 1000};
        for (int k = 0; k < 2; ++k) {
            const QString tx2 = ComDocumentos(tamanhos[k]);
            const int rodadas = tamanhos[k] == 10 ? 50 : 3;
            assina(tx2);  // schemas and certificate loaded once, as in a running panel
            auto t0 = relogio::now();
            for (int r = 0; r < rodadas; ++r) assina(tx2);
            auto t1 = relogio::now();
            size_t n = 0;
            for (int r = 0; r < rodadas; ++r) n += ParseNu(tx2);
            auto t2 = relogio::now();
            if (n == 0) return 1;
            msDoc[k] = Ms(t0, t1) / rodadas / tamanhos[k];
            msNu[k] = Ms(t1, t2) / rodadas / tamanhos[k];
            std::printf("manifesto de %d CT-e: conversão e assinatura %.3f ms por documento (parse nu do mesmo TX2: %.4f ms)\n", tamanhos[k],
                        msDoc[k], msNu[k]);
        }

        double msEnvio[2] = {};
        const int envios[2] = {10, 1000};
        int proximo = 10000;
        for (int k = 0; k < 2; ++k) {
            std::vector<QString> assinados;
            for (int i = 0; i < envios[k]; ++i) assinados.push_back(assina(fakes::MDFeNumero(proximo++)));
            const int antes = kit.ChamadasAutoridade();
            const auto t0 = relogio::now();
            for (const QString& xml : assinados) {
                const QString r = kit.EnviarMDFeSincrono(xml);
                if (autoridade::Campo(r.toUtf8(), "cStat") != QLatin1String("100")) throw std::runtime_error("not authorised: " + r.toStdString());
            }
            const auto t1 = relogio::now();
            if (kit.ChamadasAutoridade() - antes != envios[k]) throw std::runtime_error("more than one round trip per manifest");
            msEnvio[k] = Ms(t0, t1) / envios[k];
            std::printf("envio de %d manifestos: %.2f ms por manifesto, 1 ida e volta cada\n", envios[k], msEnvio[k]);
        }
        const int arquivos = int(QDir(kit.DiretorioXmlDestinatario()).entryList(QDir::Files).size());
        if (arquivos < 1010) throw std::runtime_error("authorised files missing");
        std::printf("mdfe_kit: 1.000 CT-e num manifesto %.3f ms por documento (parse nu %.4f ms; 10 CT-e: %.3f ms); envio %.2f ms por "
                    "manifesto em 1.000 (10: %.2f ms)\n",
                    msDoc[1], msNu[1], msDoc[0], msEnvio[1], msEnvio[0]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mdfe_kit falhou: %s\n", e.what());
        return 1;
    }
    return 0;
}

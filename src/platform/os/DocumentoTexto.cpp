/*
 * Fills office documents and turns them into PDF, two steps that meet only through files on disk.
 * The constructor reads the entries into memory and splits the text parts once; GravaSubstituindo
 * builds each output from them and leaves the object unchanged, so one document can be filled
 * repeatedly. ConverteParaPdf runs the suite as a separate process and blocks until it ends or its
 * time runs out.
 */
#include "platform/os/DocumentoTexto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <algorithm>
#include <cstdlib>

#include "platform/os/Folders.h"
#include "platform/rtl/Errors.h"

namespace platform::os {

DocumentoTexto::DocumentoTexto(const QString& arquivo) {
    entradas_ = LeArquivoZip(arquivo);
    bool odf = false;
    for (size_t i = 0; i < entradas_.size(); ++i) {
        const QString& nome = entradas_[i].nome;
        if (nome == QLatin1String("content.xml") || nome == QLatin1String("styles.xml")) {
            odf = true;
            partes_.push_back(i);
        } else if (nome == QLatin1String("word/document.xml") ||
                   (nome.startsWith(QLatin1String("word/header")) && nome.endsWith(QLatin1String(".xml"))) ||
                   (nome.startsWith(QLatin1String("word/footer")) && nome.endsWith(QLatin1String(".xml")))) {
            docx_ = true;
            partes_.push_back(i);
        }
    }
    // Equal flags mean text parts of neither format or of both: content.xml beside
    // word/document.xml sets the two and is refused, since docx_ picks one set of text rules for
    // all parts.
    if (odf == docx_)
        throw rtl::Exception(QStringLiteral("O arquivo \"%1\" não é um documento de texto do OpenOffice (.odt) ou do Word (.docx).")
                                 .arg(QFileInfo(arquivo).fileName()));
    for (size_t i : partes_) separadas_.push_back(SeparaXml(entradas_[i].dados, docx_));
}

int DocumentoTexto::GravaSubstituindo(const QString& destino, const Trocas& trocas) const {
    int total = 0;
    ArquivoZip zip(destino);
    size_t proxima = 0;
    for (size_t i = 0; i < entradas_.size(); ++i) {
        const EntradaZip& e = entradas_[i];
        // The OpenDocument "mimetype" entry stays first and uncompressed, as readers expect.
        const bool comprimir = e.nome != QLatin1String("mimetype");
        // partes_ holds rising indexes and separadas_ follows the same order, so one cursor serves
        // both: with partes_ {2, 5}, entry 2 takes separadas_[0] and entry 5 takes separadas_[1].
        if (proxima < partes_.size() && partes_[proxima] == i) {
            QByteArray xml;
            total += SubstituiSeparado(*separadas_[proxima++], trocas, xml);
            zip.Adiciona(e.nome, xml, comprimir);
        } else {
            zip.Adiciona(e.nome, e.dados, comprimir);
        }
    }
    zip.Fecha();
    return total;
}

QString ProgramaSuiteEscritorio() {
    const QByteArray p = qgetenv("VELMO_SOFFICE").trimmed();
    return p.isEmpty() ? QStringLiteral("soffice") : QString::fromLocal8Bit(p);
}

bool SuiteEscritorioDisponivel() {
    QProcess p;
    p.start(ProgramaSuiteEscritorio(), {QStringLiteral("--version")});
    if (!p.waitForStarted(10000)) return false;
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished(2000);
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString ConverteParaPdf(const QString& arquivo) {
    const QFileInfo origem(arquivo);
    const QString pasta = origem.absolutePath();
    // Only the last suffix is dropped: "carta.v2.odt" gives "carta.v2.pdf".
    const QString pdf = pasta + u'/' + origem.completeBaseName() + QStringLiteral(".pdf");
    // A PDF left by an earlier run would otherwise pass the isFile check below when this run wrote
    // none.
    QFile::remove(pdf);
    QString perfil;
    try {
        perfil = privateTempFolder() + QStringLiteral("suite-escritorio");
    } catch (const std::exception& e) {
        throw rtl::Exception(QString::fromUtf8(e.what()));
    }
    QProcess p;
    // Joins error output to standard output, so readAll below can quote both in the failure
    // message.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(ProgramaSuiteEscritorio(),
            {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(perfil).toString(), QStringLiteral("--headless"),
             QStringLiteral("--norestore"), QStringLiteral("--nologo"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
             QStringLiteral("--outdir"), pasta, origem.absoluteFilePath()});
    if (!p.waitForStarted(10000))
        throw rtl::Exception(QStringLiteral("Não foi possível iniciar o OpenOffice (%1).").arg(ProgramaSuiteEscritorio()));
    if (!p.waitForFinished(120000)) {
        p.kill();
        // kill only asks for the end; this gives the process up to two seconds to go before p is
        // destroyed.
        p.waitForFinished(2000);
        throw rtl::Exception(QStringLiteral("O OpenOffice não converteu \"%1\" em PDF no tempo esperado.").arg(origem.fileName()));
    }
    // A clean exit alone does not prove a conversion, so the PDF itself must also exist.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !QFileInfo(pdf).isFile())
        throw rtl::Exception(QStringLiteral("O OpenOffice não converteu \"%1\" em PDF: %2")
                                 .arg(origem.fileName(), QString::fromLocal8Bit(p.readAll()).trimmed()));
    return pdf;
}

}  // namespace platform::os

// The manual import of suppliers' processed NF-e files, 10 and 1,000 at a time, on the
// supplier-document tab: each file read, its signature and protocol checked, its row and XML
// stored; beside the bare work, the same files read and parsed. Prints the ms per file and the
// statements per file. Needs the test cluster (scripts/pg start test) and its template database.
// Goal: the same statements per file for 10 and 1,000 files; time per file flat.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <pugixml.hpp>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "fixtures/CaTeste.h"
#include "fixtures/DocumentosFornecedor.h"
#include "platform/fiscal/Assinatura.h"
#include "platform/db/Sql.h"
#include "platform/fiscal/Certificado.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/VerificacaoXmlFornecedor.h"

using Clock = std::chrono::steady_clock;

namespace {
const char kQuem[] = "supplier_import";
}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_importacao_manual", kQuem, "SELECT 1;", 1);
    auto& db = lib.db();
    const auto& cert = fakes::certificadoEmpresaTeste();
    const auto certificado = platform::fiscal::Certificado::Abre(QString::fromStdString(cert.pkcs12), QString::fromStdString(cert.senha));
    QTemporaryDir pasta;
    // 1,010 signed NF-e of one supplier to company 1, each with a key of its own.
    QStringList arquivos;
    for (int g = 1; g <= 1010; ++g) {
        fakes::NFe310 n;
        n.numero = QString::number(g);
        n.chave = QStringLiteral("4115031122233300018155001") + QString::number(g).rightJustified(9, u'0') + QStringLiteral("1") +
                  QString::number(g).rightJustified(8, u'0') + QStringLiteral("0");
        n.cnpjDestinatario = QStringLiteral("12345678000195");
        QFile f(pasta.filePath(QStringLiteral("nfe-%1.xml").arg(g)));
        if (!f.open(QIODevice::WriteOnly)) return 1;
        f.write(platform::fiscal::AssinaNFe(fakes::DocumentoNFe(n), certificado));
        arquivos << f.fileName();
    }
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript instala(script);
    auto* t = platform::ui::Form::Create<purchase::TF_Nota_Entrada_Novo>(nullptr);
    t->FormShow(t);
    t->pgPrincipal->setCurrentWidget(t->tsImportacaoXML);
    int falhas = 0;
    double razao = 0, porArquivo10 = 0;
    long long comandosPorArquivo[2] = {0, 0};
    int i = 0, inicio = 0;
    for (int n : {10, 1000}) {
        const QStringList lote = arquivos.mid(inicio, n);
        inicio += n;
        script.Expect("OpenDialog", QString(), lote);
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        t->btnImportarManual->Press();
        const double nosso = bench::ms(t0, Clock::now());
        // One search after the files: left out of the per-file count.
        comandosPorArquivo[i++] = (db.log().count() - antes) / n;
        const auto t1 = Clock::now();
        long long nos = 0;
        for (const QString& a : lote) {
            QFile f(a);
            if (!f.open(QIODevice::ReadOnly)) ++falhas;
            const QByteArray bytes = f.readAll();
            pugi::xml_document d;
            if (!d.load_buffer(bytes.constData(), size_t(bytes.size()))) ++falhas;
            nos += d.document_element().child("NFe").child("infNFe") ? 1 : 0;
        }
        const double bare = bench::ms(t1, Clock::now());
        if (nos != n) ++falhas;
        // What the signature and protocol check alone costs of it.
        const auto t2 = Clock::now();
        for (const QString& a : lote) {
            QFile f(a);
            if (!f.open(QIODevice::ReadOnly) || !purchase::ConfereAssinaturaProtocolo(f.readAll()).isEmpty()) ++falhas;
        }
        std::printf("%s: %d files: the signature and protocol check alone %.3f ms per file\n", kQuem, n, bench::ms(t2, Clock::now()) / n);
        std::printf("%s: %d files: import %.2f ms (%.3f ms per file, %lld statements per file), bare read and parse %.2f ms (%.3f ms per file)\n",
                    kQuem, n, nosso, nosso / n, comandosPorArquivo[i - 1], bare, bare / n);
        if (n == 10) porArquivo10 = nosso / n;
        if (n == 1000) {
            razao = bare > 0 ? nosso / bare : 0;
            std::printf("%s: per file at 1,000 over per file at 10: %.2f\n", kQuem, porArquivo10 > 0 ? (nosso / n) / porArquivo10 : 0);
        }
    }
    const std::string importados = platform::db::Sql("SELECT count(*) FROM velmo_fis.mde_consultaretorno WHERE origem_xml = 'M' "
                                                     "AND chave LIKE '4115031122233300018155001%'", {})
                                       .Value()
                                       .toString()
                                       .toStdString();
    if (importados != "1010") {
        std::printf("%s: %s files stored of 1010; last line: %s\n", kQuem, importados.c_str(),
                    t->redtResultado->document()->lastBlock().text().toStdString().c_str());
        ++falhas;
    }
    t->Free();
    if (comandosPorArquivo[0] != comandosPorArquivo[1]) std::printf("%s: statements per file differ\n", kQuem);
    if (falhas) std::printf("%s: %d checks failed\n", kQuem, falhas);
    std::printf("ratio %.2f (ours/bare, 1,000 signed files imported beside read and parsed)\n", razao);
    return falhas ? 1 : 0;
}

// A user's text-document template filled by the template printer from a master query of 10 and
// of 1,000 records (one document per record, each a copy of the template with its placeholders
// replaced), previewed through a stand-in of the office suite. Prints ms per document beside the
// least the same filling needs: the template's entries read once, and for each record the four
// placeholders, as this template holds them, replaced by plain byte replacement in its content and
// the archive written by libzip with the same entries and compression; and beside a bare copy of
// the template file. Prints the statements per run the dataset layer sent.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: the statements per run not growing with the records; at most 3x the bare filling.
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "edoc/U_ImprimeDocumento.h"
#include "platform/db/Params.h"
#include "platform/os/Shell.h"
#include "platform/os/Zip.h"
#include "platform/ui/Application.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "modelo_documento";

// Template 19990 in the demo user's group: a master query of :QTDE generated records.
const char kModelo[] = R"SQL(
INSERT INTO velmo.grupo_documento_usuario (id_grupo_documento, usuario) VALUES (1900, upper(session_user)) ON CONFLICT DO NOTHING;
INSERT INTO velmo.modelo_documento (id_modelo_documento, descricao, tipo, nome_arquivo, id_grupo_documento_pasta)
VALUES (19990, 'Carta de teste', 'D', 'carta_bench.odt', 1900);
INSERT INTO velmo.modelo_documento_query (id_modelo_documento_query, id_modelo_documento, nome, comando_sql, pesquisa)
VALUES (19990, 19990, 'MESTRE', 'SELECT g AS numero, ''Cliente '' || g AS nome, ''Rua '' || g || '', Centro'' AS endereco, '
        'to_char(DATE ''2026-12-19'' + g, ''dd/mm/yyyy'') AS vencimento FROM generate_series(1, :QTDE) g', 0);
INSERT INTO velmo.modelo_documento_parametro (id_modelo_documento, nome, label, tipo, tamanho, ordem, pesquisa_descricao, parametro_interno)
VALUES (19990, 'QTDE', 'Quantidade', 'Numérico', 60, 1, 0, 0);
)SQL";

QByteArray modelo(const QString& pasta) {
    QString corpo;
    for (int i = 0; i < 40; ++i)
        corpo += QStringLiteral("<text:p>Prezado &lt;&lt;NOME&gt;&gt;, de &lt;&lt;ENDERECO&gt;&gt;: o título &lt;&lt;NUMERO&gt;&gt; "
                                "vence em &lt;&lt;<text:span>VENCIMENTO</text:span>&gt;&gt;. Linha %1 do texto da carta.</text:p>")
                     .arg(i);
    const QString caminho = pasta + QStringLiteral("/modelo.odt");
    platform::os::ArquivoZip z(caminho);
    z.Adiciona(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text", false);
    z.Adiciona(QStringLiteral("content.xml"),
               (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
                               "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                               "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:text>") +
                corpo + QStringLiteral("</office:text></office:body></office:document-content>"))
                   .toUtf8());
    z.Adiciona(QStringLiteral("styles.xml"), "<?xml version=\"1.0\"?><office:document-styles "
                                             "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\"/>");
    z.Fecha();
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// One record's document the bare way: the placeholders replaced in the content, the archive
// written with the template's entries (mimetype stored, the rest deflated).
bool preencheNu(const std::vector<platform::os::EntradaZip>& entradas, int g, const QString& destino) {
    const QByteArray nome = "Cliente " + QByteArray::number(g), endereco = "Rua " + QByteArray::number(g) + ", Centro";
    const QByteArray vencimento = QDate(2026, 12, 19).addDays(g).toString(QStringLiteral("dd/MM/yyyy")).toUtf8();
    zip_t* z = zip_open(QFile::encodeName(destino).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!z) return false;
    std::vector<QByteArray> dados;
    dados.reserve(entradas.size());
    for (const auto& e : entradas) {
        QByteArray d = e.dados;
        if (e.nome == QLatin1String("content.xml"))
            d.replace("&lt;&lt;NOME&gt;&gt;", nome)
                .replace("&lt;&lt;ENDERECO&gt;&gt;", endereco)
                .replace("&lt;&lt;NUMERO&gt;&gt;", QByteArray::number(g))
                .replace("&lt;&lt;<text:span>VENCIMENTO</text:span>&gt;&gt;", "<text:span>" + vencimento + "</text:span>");
        dados.push_back(d);
        zip_source_t* src = zip_source_buffer(z, dados.back().constData(), zip_uint64_t(dados.back().size()), 0);
        const zip_int64_t i = zip_file_add(z, e.nome.toUtf8().constData(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (i < 0) {
            zip_source_free(src);
            zip_discard(z);
            return false;
        }
        zip_set_file_compression(z, zip_uint64_t(i), e.nome == QLatin1String("mimetype") ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    return zip_close(z) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    QTemporaryDir dados, temporaria;
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());
    qputenv("TMPDIR", temporaria.path().toUtf8());
    // The suite's stand-in only answers that it is there: the preview opens the files.
    const QString suite = dados.filePath(QStringLiteral("suite"));
    {
        QFile s(suite);
        s.open(QIODevice::WriteOnly);
        s.write("#!/bin/sh\nexit 0\n");
        s.close();
        s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("VELMO_SOFFICE", QFile::encodeName(suite));
    bench::Biblioteca b("velmo_bench_modelo_documento", kQuem, kModelo, 1);
    const QByteArray arquivo = modelo(dados.path());
    b.db().exec(QStringLiteral("UPDATE velmo.modelo_documento SET modelo = :m WHERE id_modelo_documento = 19990"), {{"m", arquivo}});
    int aberturas = 0, falhas = 0;
    platform::os::launcher() = [&aberturas](const QString&, const QStringList&) {
        ++aberturas;
        return true;
    };
    platform::ui::Application::Instance().OnException = [&falhas](QObject*, const std::exception& e) {
        std::fprintf(stderr, "modelo_documento: %s\n", e.what());
        ++falhas;
    };
    double ultimaRazao = 0;
    for (int registros : {10, 1000}) {
        aberturas = 0;
        auto* f = platform::ui::Form::Create<edoc::TF_ImprimeDocumento>(nullptr);
        platform::db::Params ps;
        ps.add(QStringLiteral("QTDE")).setAsString(QString::number(registros));
        b.script.Expect(QStringLiteral("MessageBox"), QStringLiteral("Processo Concluído!"), 1);
        const long long antes = b.db().log().count();
        const auto t0 = Clock::now();
        f->VisualizaDocumentoSemTela(19990, ps, f->B_Visualiza);
        const double run = bench::seconds(t0, Clock::now());
        const long long statements = b.db().log().count() - antes;
        const int documentos = int(f->DocumentosGerados().size());
        // The bare copy: the template file written as many times.
        const auto t1 = Clock::now();
        for (int i = 0; i < registros; ++i) {
            QFile c(temporaria.filePath(QStringLiteral("copia%1.odt").arg(i)));
            c.open(QIODevice::WriteOnly);
            c.write(arquivo);
        }
        const double copia = bench::seconds(t1, Clock::now());
        const auto entradas = platform::os::LeArquivoZip(dados.filePath(QStringLiteral("modelo.odt")));
        const auto t2 = Clock::now();
        for (int g = 1; g <= registros; ++g)
            if (!preencheNu(entradas, g, temporaria.filePath(QStringLiteral("nua%1.odt").arg(g)))) ++falhas;
        const double nua = bench::seconds(t2, Clock::now());
        f->Free();
        if (documentos != registros || aberturas != registros) {
            std::printf("%d records: %d documents, %d opened\n", registros, documentos, aberturas);
            ++falhas;
        }
        std::printf("%5d records: %.3f ms per document, bare filling %.3f ms per document, bare copy %.3f ms per document, "
                    "%lld statements per run\n",
                    registros, run * 1000 / registros, nua * 1000 / registros, copia * 1000 / registros, statements);
        ultimaRazao = nua > 0 ? run / nua : 0;
        std::printf("%5d records: ratio %.2f (ours/bare filling)\n", registros, ultimaRazao);
    }
    std::printf("ratio %.2f (ours/bare filling, 1,000 documents)\n", ultimaRazao);
    platform::ui::Application::Instance().OnException = nullptr;
    return falhas ? 2 : 0;
}

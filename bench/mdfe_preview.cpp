// The manifests' preview (Preview on the MDF-e tab: the selection read, each printable manifest's
// DAMDFE made, the files merged into one and opened) on both panels, for 10 and 1,000 authorised
// manifests. In process: copies of the demo's manifest 213004 of company 3, each holding the XML
// the fake tax authority authorised for 213004, rendered by the MDF-e component; beside it the
// bare ExportarMDFe of the same XMLs and the merge. Through the server: copies of 213003 of
// company 2 against the fake document server on 127.0.0.1; beside it the bare request, download
// and merge of the same PDFs. Prints ms per manifest, statements (in process) and requests
// (server) per manifest.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: statements per manifest falling towards none for 1,000; two requests per manifest; each
// road near its bare work.
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDoc_MDFe_Preview.h"
#include "edoc/U_eDoc_MDFe_TX2.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_MDFe.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/fiscal/spdMDFe.h"
#include "platform/os/Shell.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "mdfe_preview";

// Authorised copies: 9600001-9601010 of 213004 (company 3), 9700001-9701010 of 213003 (company 2).
const char kManifestosPreview[] = R"SQL(
CREATE TEMP TABLE bench_preview AS
SELECT o.origem, o.base + g AS id, 800000 + g AS numero, k43 || velmo_mat.digito_chave_nfe(k43) AS chave
  FROM (VALUES (213004, 9600000, '41'), (213003, 9700000, '35')) o(origem, base, uf)
 CROSS JOIN generate_series(1, 1010) g
 CROSS JOIN LATERAL (SELECT o.uf || '2612' || CASE WHEN o.origem = 213004 THEN '45678912000155' ELSE '23456789000195' END || '58' || '001'
                            || lpad(CAST(800000 + g AS text), 9, '0') || '1' || lpad(CAST(o.base - 9000000 + g AS text), 8, '0') AS k43) k;
INSERT INTO velmo_fis.mdfe
SELECT (jsonb_populate_record(m, jsonb_build_object('id_mdfe', b.id, 'numero_mdfe', b.numero, 'chave_acesso', b.chave, 'situacao', 'A'))).*
  FROM velmo_fis.mdfe m JOIN bench_preview b ON b.origem = m.id_mdfe;
DROP TABLE bench_preview;
ANALYZE;
)SQL";

struct CasoPreview {
    const char* nome;
    long long de, ate;
};

QList<long long> idsPreview(const CasoPreview& c) {
    QList<long long> ids;
    for (long long id = c.de; id <= c.ate; ++id) ids << id;
    return ids;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    QTemporaryDir dados, temporaria;
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());
    qputenv("TMPDIR", temporaria.path().toUtf8());
    fakes::FakeAutoridade autoridade;
    qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
    qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));

    bench::Biblioteca b("velmo_bench_mdfe_preview", kQuem, kManifestosPreview, 3);
    const auto& cert = fakes::certificadoEmpresaTeste();
    b.db().exec(QStringLiteral("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s WHERE codigo_empresa = 3"),
                {{"c", QString::fromStdString(cert.pkcs12)}, {"s", QString::fromStdString(cert.senha)}});
    // The panels' hooks, as the library's start-up fills them.
    edoc::RegistraEDocNativo();
    edoc::RegistraMDFeNativo();
    edoc::RegistraPreviewMDFe();
    int aberturas = 0, falhas = 0;
    platform::os::launcher() = [&aberturas](const QString&, const QStringList&) {
        ++aberturas;
        return true;
    };
    platform::ui::Application::Instance().OnException = [&falhas](QObject*, const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", kQuem, e.what());
        ++falhas;
    };
    const CasoPreview nativos[] = {{"10 manifests", 9600001, 9600010}, {"1,000 manifests", 9600011, 9601010}};
    const CasoPreview servidos[] = {{"10 manifests", 9700001, 9700010}, {"1,000 manifests", 9700011, 9701010}};

    // ---- in process: 213004 authorised by the fake authority, its XML on every copy.
    {
        auto painel = edoc::CreateEDocInterface(3);
        platform::fiscal::TspdMDFe& kit = *edoc::F_eDoc_Nativo->spdMDFe;
        edoc::TMDFe m;
        m.id_mdfe = 213004;
        edoc::montarTX2MDFe(*edoc::F_eDoc_Nativo, m, QStringLiteral("1"));
        const QString r = kit.EnviarMDFeSincrono(kit.AssinarMDFe(kit.ConverterTx2ParaXml(QStringLiteral("Formato=tx2\r\n") + m.MDFe.join(QStringLiteral("\r\n")))));
        QFile f(kit.DiretorioXmlDestinatario() + m.chave_acesso + QStringLiteral("-mdfe.xml"));
        if (!r.contains(QLatin1String("<cStat>100</cStat>")) || !f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: manifest 213004 not authorised: %s\n", kQuem, qPrintable(r.left(300)));
            return 1;
        }
        b.db().exec(QStringLiteral("UPDATE velmo_fis.mdfe SET arquivo_mdfe = :x WHERE id_mdfe BETWEEN 9600001 AND 9601010"),
                    {{"x", QString::fromUtf8(f.readAll())}});
        painel.reset();
        if (edoc::F_eDoc_Nativo.Assigned()) edoc::F_eDoc_Nativo->Free();
    }
    double razaoNativo = 0, razaoServidor = 0;
    for (const CasoPreview& c : nativos) {
        double ours = 0, bare = 0;
        long long statements = 0;
        velmo::LimpaClausulaIn(16);
        velmo::InsereClausulaInNumeros(16, idsPreview(c));
        b.script.ExpectModal(QStringLiteral("F_eDoc_Nativo"), [&](platform::ui::Form& f) {
            auto& p = static_cast<edoc::TF_eDoc_Nativo&>(f);
            p.b_SelecionarTodos->Press();
            const long long antes = b.db().log().count();
            const auto t0 = Clock::now();
            p.btnPreview->Press();
            ours = bench::seconds(t0, Clock::now());
            statements = b.db().log().count() - antes;
            // The bare work: each stored XML rendered by the component, then the files merged.
            platform::db::Sql xmls(QStringLiteral("SELECT chave_acesso, arquivo_mdfe FROM velmo_fis.mdfe WHERE id_mdfe BETWEEN :a AND :b "
                                                  "ORDER BY numero_mdfe"),
                                   {{"a", c.de}, {"b", c.ate}});
            platform::db::Query& q = xmls.Open();
            QStringList feitos;
            const auto t1 = Clock::now();
            for (q.First(); !q.Eof(); q.Next()) {
                const QString pdf = temporaria.path() + QStringLiteral("/bare_") + q.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString() +
                                    QStringLiteral(".pdf");
                if (p.spdMDFe->ExportarMDFe(q.FieldByName(QStringLiteral("ARQUIVO_MDFE")).AsString(), QString(), 1, pdf) == pdf) feitos << pdf;
            }
            QString caminho;
            velmo::JuntaArquivosPDF(feitos, QStringLiteral("bench_juncao.pdf"), caminho);
            bare = bench::seconds(t1, Clock::now());
            if (feitos.size() != c.ate - c.de + 1) ++falhas;
            p.Close();
        });
        auto referencia = edoc::CreateEDocInterface(3);
        edoc::F_eDoc_Nativo->gerenciarMDFe();
        referencia.reset();
        if (edoc::F_eDoc_Nativo.Assigned()) edoc::F_eDoc_Nativo->Free();
        const double n = double(c.ate - c.de + 1);
        std::printf("in process %-16s: preview %.2f ms per manifest, bare ExportarMDFe and merge %.2f ms, %.2f statements per manifest\n", c.nome,
                    ours * 1000 / n, bare * 1000 / n, double(statements) / n);
        razaoNativo = bare > 0 ? ours / bare : 0;
    }

    // ---- through the document server: company 2's copies.
    b.db().exec(QStringLiteral("CALL velmo.pkg_velmo__set_empresa(2)"));
    fakes::FakeServidorEdoc servidor(fakes::FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
    servidor.servicoNFe();
    servidor.impressao();
    b.db().exec(QStringLiteral("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = 2"), {{"p", servidor.porta()}});
    for (const CasoPreview& c : servidos) {
        double ours = 0, bare = 0;
        size_t pedidos = 0;
        velmo::LimpaClausulaIn(16);
        velmo::InsereClausulaInNumeros(16, idsPreview(c));
        b.script.ExpectModal(QStringLiteral("F_eDoc"), [&](platform::ui::Form& f) {
            auto& p = static_cast<edoc::TF_eDoc&>(f);
            p.b_SelecionarTodos->Press();
            platform::db::Sql chavesSql(QStringLiteral("SELECT chave_acesso FROM velmo_fis.mdfe WHERE id_mdfe BETWEEN :a AND :b ORDER BY numero_mdfe"),
                                        {{"a", c.de}, {"b", c.ate}});
            QStringList chaves;
            platform::db::Query& q = chavesSql.Open();
            for (q.First(); !q.Eof(); q.Next()) chaves << q.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
            servidor.limpa();
            const auto t0 = Clock::now();
            p.btnPreview->Click();
            ours = bench::seconds(t0, Clock::now());
            pedidos = servidor.pedidos().size();
            // The bare work: each PDF's address asked, its bytes fetched and written, then merged.
            QStringList baixados;
            const auto t1 = Clock::now();
            for (const QString& chave : chaves) {
                const QString endereco = p.servidor.get(QStringLiteral("/VoruzizEROVad/mdfe/imprime?ChaveNota=") + chave + QStringLiteral("&Url=1"));
                const QByteArray bytes = p.servidor.getBytes(endereco.trimmed());
                QSaveFile arquivo(temporaria.path() + QStringLiteral("/bare_") + chave + QStringLiteral(".pdf"));
                if (arquivo.open(QIODevice::WriteOnly) && arquivo.write(bytes) == bytes.size() && arquivo.commit()) baixados << arquivo.fileName();
            }
            QString caminho;
            velmo::JuntaArquivosPDF(baixados, QStringLiteral("bench_juncao.pdf"), caminho);
            bare = bench::seconds(t1, Clock::now());
            if (baixados.size() != c.ate - c.de + 1) ++falhas;
            p.Close();
        });
        auto referencia = edoc::CreateEDocInterface(2);
        if (!edoc::F_eDoc.Assigned()) {
            std::fprintf(stderr, "%s: company 2 did not open the document-server panel\n", kQuem);
            return 1;
        }
        edoc::F_eDoc->gerenciarMDFe();
        referencia.reset();
        if (edoc::F_eDoc.Assigned()) edoc::F_eDoc->Free();
        const double n = double(c.ate - c.de + 1);
        std::printf("server     %-16s: preview %.2f ms per manifest, bare download and merge %.2f ms, %.2f requests per manifest\n", c.nome,
                    ours * 1000 / n, bare * 1000 / n, double(pedidos) / n);
        razaoServidor = bare > 0 ? ours / bare : 0;
    }
    velmo::LimpaClausulaIn(16);
    platform::ui::Application::Instance().OnException = nullptr;
    qunsetenv("VELMO_FISCAL_AUTORIDADE");
    qunsetenv("VELMO_CA_FILE");
    if (aberturas != 4) {
        std::printf("the merged file was opened %d times instead of 4\n", aberturas);
        ++falhas;
    }
    std::printf("mdfe_preview: ratio %.2f (ours/bare ms per manifest of 1,000, in process against a bare ExportarMDFe and merge); "
                "server road ratio %.2f against a bare download and merge\n",
                razaoNativo, razaoServidor);
    return falhas ? 2 : 0;
}

// The complete EPEC batch of the in-process panel (the stored XML of notes registered in EPEC sent as
// one batch, the receipt queried, receipt, outcome and state stored per note) against the fake tax
// authority over client-certificate TLS: batches of 10 and 50 notes (the authority's batch limit) on
// company 3 of the demo, beside the kit's bare round trip of the same batches (send and receipt
// query of already signed notes, nothing stored). Prints ms per note of both and the statements
// per note. Needs the test cluster (scripts/pg start test) and its template database.
// Goal: statements per note not growing from 10 to 50; within a few ms per note of the bare round trip.
#include <libpq-fe.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <vector>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "edoc/U_eDoc_Nativo.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/NotasAutoridade.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/os/Folders.h"
#include "platform/ui/Application.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "epec_batch";

// Notes `de`..`de + n - 1` converted and signed by the panel's component, as one text.
QString assinadas(edoc::TF_eDoc_Nativo& p, int de, int n) {
    QString lote;
    for (int i = 0; i < n; ++i) lote += fakes::NotaNumero(de + i) + QStringLiteral("\r\n");
    return p.spdNFe->AssinarNota(p.spdNFe->ConverterLoteParaXml(lote, platform::fiscal::lkTXTDataSet, QStringLiteral("pl_009o"), false));
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    QTemporaryDir dados;
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());
    platform::os::setExecutableFolder(dados.path());
    fakes::FakeAutoridade autoridade;
    qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
    qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));

    bench::Biblioteca b("velmo_bench_epec_batch", kQuem, "SELECT 1", 3);
    const auto& cert = fakes::certificadoEmpresaTeste();
    b.db().exec(QStringLiteral("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s, mensageiro = 'N' "
                               "WHERE codigo_empresa = 3"),
                {{"c", QString::fromStdString(cert.pkcs12)}, {"s", QString::fromStdString(cert.senha)}});
    edoc::RegistraEDocNativo();
    int falhas = 0;
    platform::ui::Application::Instance().OnException = [&falhas](QObject*, const std::exception& e) {
        std::fprintf(stderr, "epec_batch: %s\n", e.what());
        ++falhas;
    };
    auto referencia = edoc::CreateEDocInterface(3);
    if (!edoc::F_eDoc_Nativo.Assigned()) {
        std::fprintf(stderr, "epec_batch: the in-process panel was not made\n");
        return 1;
    }
    edoc::TF_eDoc_Nativo& p = *edoc::F_eDoc_Nativo;

    struct Caso {
        const char* nome;
        int n, de, bareDe;
    };
    const Caso casos[] = {{"batch of 10", 10, 995001, 996001}, {"batch of 50", 50, 995101, 996101}};
    double razao = 0;
    for (const Caso& c : casos) {
        // The panel's notes, registered in EPEC and waiting, each with its signed XML.
        const QString texto = assinadas(p, c.de, c.n);
        for (int i = 0; i < c.n; ++i) {
            const QString chave = fakes::ChaveNumero(c.de + i);
            const qsizetype id = texto.indexOf(QStringLiteral("Id=\"NFe") + chave);
            const qsizetype inicio = texto.lastIndexOf(QLatin1String("<NFe"), id), fim = texto.indexOf(QLatin1String("</NFe>"), id) + 6;
            b.db().exec(QStringLiteral("INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, "
                                       "numero_documento, especie, serie, arquivo_nfe) VALUES (:id, 3, 'P', 4, :k, :n, 'NF', '1', :x)"),
                        {{"id", c.de + i}, {"k", chave}, {"n", c.de + i}, {"x", texto.mid(inicio, fim - inicio)}});
        }
        platform::db::Query notas(nullptr);
        notas.SetSql(QStringLiteral("SELECT id_nota_fiscal, chave_acesso, arquivo_nfe FROM velmo_nfe.nota_fiscal "
                                    "WHERE id_nota_fiscal BETWEEN :a AND :b ORDER BY id_nota_fiscal"));
        notas.ParamByName(QStringLiteral("a")).setValue(c.de);
        notas.ParamByName(QStringLiteral("b")).setValue(c.de + c.n - 1);
        notas.Open();
        const long long antes = b.db().log().count();
        const auto t0 = Clock::now();
        try {
            p.enviar_nfeEpec_completo(notas);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "epec_batch: %s\n", e.what());
            ++falhas;
        }
        const double nosso = bench::seconds(t0, Clock::now()) * 1000 / c.n;
        const double statements = double(b.db().log().count() - antes) / c.n;
        const long long autorizadas =
            b.db().scalar(QStringLiteral("SELECT count(*) FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN :a AND :b AND situacao = 'A'"),
                          {{"a", c.de}, {"b", c.de + c.n - 1}})
                .toLongLong();
        if (autorizadas != c.n) {
            std::printf("%s: %lld of %d notes authorised\n", c.nome, autorizadas, c.n);
            ++falhas;
        }

        // The kit alone on a batch of as many other notes: send and receipt query.
        const QString puro = assinadas(p, c.bareDe, c.n);
        const auto t1 = Clock::now();
        const QString envio = p.spdNFe->EnviarNF(QStringLiteral("1"), puro, false);
        const QString nRec = p.validaExceptionSemRetornarExcecao(envio) ? QString() : [&] {
            const qsizetype a = envio.indexOf(QLatin1String("<nRec>")) + 6;
            return envio.mid(a, envio.indexOf(QLatin1String("</nRec>"), a) - a);
        }();
        if (nRec.isEmpty()) ++falhas;
        else p.spdNFe->ConsultarRecibo(nRec);
        const double bare = bench::seconds(t1, Clock::now()) * 1000 / c.n;
        std::printf("%-12s %2d notes: %.2f ms per note (bare kit round trip %.2f), %.1f statements per note\n", c.nome, c.n, nosso, bare,
                    statements);
        razao = nosso / bare;
    }
    referencia.reset();
    if (edoc::F_eDoc_Nativo.Assigned()) edoc::F_eDoc_Nativo->Free();
    platform::ui::Application::Instance().OnException = nullptr;
    platform::os::setExecutableFolder({});
    std::printf("ratio %.2f (ours/bare kit round trip, ms per note, batch of 50)\n", razao);
    return falhas ? 2 : 0;
}

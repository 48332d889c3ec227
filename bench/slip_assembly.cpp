// 200 titles of a PIX account assembled one by one as a slip run does (number, range warning,
// fields, approval check, PIX charge at a bank answering after a fixed 5 ms, PDF): milliseconds
// per title split into the database and mapping, the PIX charge and the PDF, and the statements
// per title. The PIX and PDF shares are the same calls repeated on the assembled slip. Needs the
// test cluster (scripts/pg start test) or VELMO_BENCH_DSN.
#include <libpq-fe.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchDb.h"
#include "fixtures/FakePix.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/ui/Form.h"
#include "slips/DadosBoletoFixture.h"
#include "slips/U_EdocImpressaoBoleto.h"
#include "slips/U_MontagemBoleto.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kTitulos = 200;
constexpr int kLatenciaMs = 5;

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    qputenv("TMPDIR", pasta.path().toUtf8());
    fakes::FakePix banco("cliente-bench", "segredo-bench");
    banco.delay(kLatenciaMs);
    qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::FakePix::caFile()));
    qputenv("VELMO_PIX_TOKEN_URL_237", QByteArray::fromStdString(banco.tokenUrl()));
    qputenv("VELMO_PIX_API_URL_237", QByteArray::fromStdString(banco.apiUrl()));

    bench::OwnDatabase own("bench_slip_assembly", "slip_assembly");
    PGconn* conn = bench::connect(own.dsn(), "slip_assembly");
    bench::mustRun(conn, boletoteste::kDadosBoleto, "slip_assembly");
    bench::mustRun(conn,
                   "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, "
                   "codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, valor, multa, mora_diaria) "
                   "SELECT 900000 + g, 'B' || g, 1, 4701, 4701, 237, 4701, DATE '2026-11-01', CAST(velmo.sysdate() AS date) + 30, "
                   "100 + g, 2, 0.10 FROM generate_series(1, " + std::to_string(kTitulos) + ") g;"
                   "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido) "
                   "SELECT 900000 + g, 4711, 4701 FROM generate_series(1, " + std::to_string(kTitulos) + ") g;"
                   "INSERT INTO velmo_fin.parametros_cobranca (codigo_empresa, sequencial_conta_corrente, id_especie_cobranca, "
                   "qr_code_gerar, qr_code_client_id, qr_code_client_secret, qr_code_caminho_certificado, qr_code_caminho_arq_key, "
                   "qr_code_chave_pix) VALUES (4701, 4701, 4701, 1, 'cliente-bench', 'segredo-bench', '" +
                       fakes::FakePix::clientCertFile() + "', '" + fakes::FakePix::clientKeyFile() + "', 'pix@frigorifico.com.br');"
                   "INSERT INTO velmo.clausula_in (chave, numero) SELECT 10, 900000 + g FROM generate_series(1, " +
                       std::to_string(kTitulos) + ") g; ANALYZE;",
                   "slip_assembly");
    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    db.log().keepTexts = false;
    auto* servico = platform::ui::Form::Create<slips::TF_eDocImpressaoBoleto>(nullptr);

    servico->AbreConsultaBoletos(false, QStringLiteral("M"), 0, QDateTime::currentDateTime());
    auto& q = *servico->Q_Impressao_Boleto_Laser;
    platform::boleto::Titulo titulo;
    slips::ContextoMontagemBoleto ctx;
    double total = 0, pix = 0, pdf = 0, primeiro = 0;
    size_t pedidosAntes = 0;
    long long statements = 0;
    int titulos = 0;
    bool aviso = false;
    for (q.First(); !q.Eof(); q.Next(), ++titulos) {
        const long long antes = db.log().count();
        auto t0 = Clock::now();
        const auto saida = slips::MontaBoleto(*servico, ctx, titulo, {}, &aviso);
        total += bench::seconds(t0, Clock::now());
        statements += db.log().count() - antes;
        if (saida.PixCopiaECola.isEmpty() || !QFile::exists(saida.CaminhoPdf)) {
            std::fprintf(stderr, "slip_assembly: title %d has no PIX code or no PDF\n", titulos + 1);
            return 1;
        }
        QFile::remove(saida.CaminhoPdf);
        auto t1 = Clock::now();
        titulo.GerarCobrancaImediataPix();
        auto t2 = Clock::now();
        QStringList mensagem;
        QFile::remove(titulo.GerarPDF(QStringLiteral("X"), QString(), mensagem));
        auto t3 = Clock::now();
        pix += bench::seconds(t1, t2);
        pdf += bench::seconds(t2, t3);
        if (titulos == 0) primeiro = bench::seconds(t1, t2), pedidosAntes = banco.requests().size();
    }
    servico->Free();
    db.setHandle(nullptr);
    PQfinish(conn);
    if (titulos != kTitulos) {
        std::fprintf(stderr, "slip_assembly: %d titles for %d\n", titulos, kTitulos);
        return 1;
    }
    const double ms = 1000.0 / titulos;
    std::printf("%d titles: %.2f ms per title (database and mapping %.2f, PIX %.2f with %d ms bank latency, PDF %.2f)\n", titulos,
                total * ms, (total - pix - pdf) * ms, pix * ms, kLatenciaMs, pdf * ms);
    std::printf("%.1f ms per title to PDF with its PIX charge, %.1f statements per title\n", total * ms, double(statements) / titulos);
    // The connection and the token are the run's: after the first title a charge is one request.
    // Each title is charged twice here (the slip, then the PIX share timed alone).
    std::printf("PIX charge after the first title: %.2f ms a title (goal at most %d ms, 2 round trips of %d ms); %.2f requests to the bank a charge\n",
                (pix - primeiro) * 1000.0 / (titulos - 1), 2 * kLatenciaMs, kLatenciaMs,
                double(banco.requests().size() - pedidosAntes) / (2.0 * (titulos - 1)));
    return 0;
}

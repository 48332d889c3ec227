// Goal: the slip registration row of a title stays within a few times its bare statement, even
// with many collection instructions. Reads Q_ParametrosPlugBoleto ("Impressão Boleto"), kept on
// the server as the screen's query is, for a title with 10 and with 1,000 value-changing
// instructions: milliseconds per title beside the same statement prepared once and run bare
// through libpq (the row joins some thirty tables: a bare read of the title alone is not the
// same work). Then prints one online-service slip through the dialog
// (the service's own calls stood in for) and counts the statements the dialog sends for it. Works
// on a database of its own with the demo rows, offscreen.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "platform/db/Database.h"
#include "platform/db/Params.h"
#include "platform/db/Sql.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_SQL.h"

using Clock = std::chrono::steady_clock;
using receivables::TF_Titulo_Receber_Novo_Detalhe_Boleto;

namespace {

const char kQuem[] = "receivables_slip_row";
const int kTitulo = 9637;
const int kVoltas = 50;

const char* kFixture = R"SQL(
INSERT INTO velmo_fin.instrucao_cobranca (codigo_instrucao, descricao, campo_modificacao, tipo_complemento, tipo_modificacao)
VALUES (9801, 'Abatimento', 'A', 'N', 'A') ON CONFLICT DO NOTHING;
UPDATE velmo_fin.especie_cobranca SET id_convenio_plugboleto = 'BENCH'
 WHERE id_especie_cobranca = (SELECT id_especie_cobranca FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = 9637);
)SQL";

std::string instrucoes(int n) {
    return "DELETE FROM velmo_fin.instrucao_titulo WHERE sequencial_titulo_receber = " + std::to_string(kTitulo) + ";"
           "INSERT INTO velmo_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao, complemento) SELECT " +
           std::to_string(kTitulo) + ", 9801, '0,10' FROM generate_series(1, " + std::to_string(n) + ");"
           "ANALYZE velmo_fin.instrucao_titulo;";
}

using bench::ms;

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_boleto_titulo", kQuem, kFixture, 1);
    auto& log = lib.db().log();
    int falhas = 0;
    double razao = 0;

    for (int n : {10, 1000}) {
        bench::mustRun(lib.conn, instrucoes(n), kQuem);
        QString abatimento;
        const auto t0 = Clock::now();
        for (int i = 0; i < kVoltas; ++i) {
            platform::db::Sql s(QString::fromUtf8(receivables::BoletoTitulo_ParametrosPlugBoleto_SQL));
            s.query().Prepare();
            auto& q = s.Bind("TITULO_RECEBER", kTitulo)
                          .Bind("OPCAO_VALOR", 0)
                          .Bind("DATA_BASE", QDateTime(QDate::currentDate(), QTime(0, 0)))
                          .Bind("BANCO_COMPLETO", 1)
                          .Bind("SO_CO", 0)
                          .Open();
            abatimento = q.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO")).AsNumericText();
        }
        const double nosso = ms(t0, Clock::now()) / kVoltas;
        const std::string esperado = std::to_string(n / 10) + ".00";
        if (!abatimento.startsWith(QString::fromStdString(std::to_string(n / 10)))) {
            std::printf("%d instructions: rebate %s, expected %s\n", n, qPrintable(abatimento), esperado.c_str());
            ++falhas;
        }
        // The same statement, kept on the server once, run bare through libpq with the same values.
        const auto texto = platform::db::parseSql(QString::fromUtf8(receivables::BoletoTitulo_ParametrosPlugBoleto_SQL));
        std::vector<QByteArray> valores;
        for (const QString& nome : texto.bound) {
            const QString n = nome.toUpper();
            valores.push_back(n == QLatin1String("TITULO_RECEBER") ? QByteArray::number(kTitulo)
                              : n == QLatin1String("DATA_BASE")    ? QDateTime(QDate::currentDate(), QTime(0, 0)).toString(Qt::ISODate).toUtf8()
                              : n == QLatin1String("BANCO_COMPLETO") ? QByteArray("1")
                                                                     : QByteArray("0"));
        }
        std::vector<const char*> ponteiros;
        for (const auto& v : valores) ponteiros.push_back(v.constData());
        const std::string nomeBare = "bare_registro_" + std::to_string(n);
        PQclear(PQprepare(lib.conn, nomeBare.c_str(), texto.pgSql.constData(), int(ponteiros.size()), nullptr));
        const auto b0 = Clock::now();
        for (int i = 0; i < kVoltas; ++i) {
            PGresult* r = PQexecPrepared(lib.conn, nomeBare.c_str(), int(ponteiros.size()), ponteiros.data(), nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) != 1) {
                std::fprintf(stderr, "%s: %s\n", kQuem, PQresultErrorMessage(r));
                return 1;
            }
            PQclear(r);
        }
        const double puro = ms(b0, Clock::now()) / kVoltas;
        std::printf("%4d instructions: %.2f ms per registration row, the same statement bare %.2f ms\n", n, nosso, puro);
        razao = nosso / puro;
    }

    // One online slip printed through the dialog.
    auto* d = platform::ui::Form::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto>(nullptr);
    int registrados = 0;
    d->Rotas.IncluiBoletosPlugBoleto = [&](platform::db::DataSet*, platform::db::DataSet*) { ++registrados; };
    d->Rotas.GeraPDFBoletoPlugBoleto = [](platform::db::DataSet*, const QString&) {};
    d->Rotas.ImprimeBoletosPlugBoleto = [](platform::db::DataSet*) {};
    d->setSequencialTitulo(kTitulo);
    d->HabilitaDesabilitaComponentes(true);
    long long comandos = 0;
    lib.script.ExpectModal(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto"), [&](platform::ui::Form& f) {
        auto& b = static_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto&>(f);
        b.mmJustificativa->SetText(QStringLiteral("Boleto do benchmark"));
        const long long antes = log.count();
        b.B_Imprime->Press();
        comandos = log.count() - antes;
        b.Close();
    });
    d->ShowModal();
    d->Free();
    if (registrados != 1) {
        std::printf("the online slip was registered %d times\n", registrados);
        ++falhas;
    }
    std::printf("one online slip printed through the dialog: %lld statements\n", comandos);
    if (!lib.script.Done()) ++falhas;
    std::printf("ratio %.2f (ours/bare, the registration row with 1,000 instructions / the same statement kept and run bare)\n", razao);
    return falhas ? 2 : 0;
}

// Goal: the list's "&Boleto" run costs at most 3x the database work it needs, flat from 10 to 1,000
// titles. Ticks 10 and then 1,000 new titles of the list and runs it on the local road (the slip
// routine stood in for by one that stores the slip row as the slip service does): milliseconds per
// title of the whole run beside its bare reference, the very statements the run sent (the checks
// of each title, the slip row) sent again with the same values straight through libpq, prepared,
// in one transaction rolled back; and the statements the run sends per title. Works on a database
// of its own with the demo rows, offscreen.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "Reenvio.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

using Clock = std::chrono::steady_clock;
using receivables::TF_Titulo_Receber_Novo;

namespace {

const char kQuem[] = "receivables_slip_run";
const long long kPrimeiro = 9760001;

// Titles like the demo's 9910, of a collection species "CO", an approved account and no slip.
const char* kFixture = R"SQL(
INSERT INTO velmo_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, homologado) VALUES (4701, 1, 1);
)SQL";

std::string titulos(int n) {
    return "DELETE FROM velmo_fin.titulo_receber_boleto WHERE sequencial_titulo_receber >= " + std::to_string(kPrimeiro) + ";"
           "DELETE FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber >= " + std::to_string(kPrimeiro) + ";"
           "INSERT INTO velmo_fin.titulo_receber SELECT (jsonb_populate_record(NULL::velmo_fin.titulo_receber, to_jsonb(t) || "
           "jsonb_build_object('sequencial_titulo_receber', " + std::to_string(kPrimeiro - 1) + " + g, 'numero_titulo', 'RUN-' || g, "
           "'id_especie_cobranca', 1, 'sequencial_conta_corrente', 4701, 'codigo_banco', 237))).* "
           "FROM velmo_fin.titulo_receber t CROSS JOIN generate_series(1, " + std::to_string(n) + ") g "
           "WHERE t.sequencial_titulo_receber = 9910;"
           "ANALYZE velmo_fin.titulo_receber;";
}

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_corrida_boletos", kQuem, bench::visibilidade({"visualizar_titulo_receber", "alterar_titulo"}) + kFixture, 1);
    // What the library's start-up registers for the list and its slip run.
    receivables::RegistraTituloReceberNovo();
    receivables::RegistraBoletoTitulo();
    auto& log = lib.db().log();
    int falhas = 0;
    double razao = 0;

    Clock::duration gerar{};
    int gerados = 0;
    receivables::RotasBoletoTitulo rotas = receivables::RotasBoletoTitulo::Padrao();
    rotas.GerarBoleto = [&](slips::TF_eDocImpressaoBoleto&, const QString&, const QString&, int, const QDate&, const QString&) {
        const auto g0 = Clock::now();
        platform::db::Sql("INSERT INTO VELMO_FIN.TITULO_RECEBER_BOLETO (SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, BOLETO_IMPRESSO, ORIGEM) "
                          "SELECT C.NUMERO, 'boleto.pdf', CAST('x' AS bytea), 'M' FROM VELMO.CLAUSULA_IN C WHERE C.CHAVE = 10")
            .Exec();
        gerar += Clock::now() - g0;
        ++gerados;
        return true;
    };

    for (int n : {10, 1000}) {
        bench::mustRun(lib.conn, titulos(n), kQuem);
        auto* lista = platform::ui::Form::Create<TF_Titulo_Receber_Novo>(nullptr);
        lista->Show();
        lista->Detalhe->RotasBoleto = &rotas;
        lista->AbreTitulos(1, QVariant(), QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"));
        int marcados = 0;
        for (int r = 0; r < lista->view_TituloReceber->ViewRowCount(); ++r)
            if (lista->view_TituloReceber->ViewValue(r, QStringLiteral("CHAVE")).toLongLong() >= kPrimeiro) {
                lista->view_TituloReceber->SetChecked(r, QStringLiteral("CHECK"), true);
                ++marcados;
            }
        lib.script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Confirma a geração dos boletos"), int(platform::ui::mrYes));
        lib.script.ExpectModal(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto"), [](platform::ui::Form& f) {
            auto& b = static_cast<receivables::TF_Titulo_Receber_Novo_Detalhe_Boleto&>(f);
            b.mmJustificativa->SetText(QStringLiteral("Boletos do benchmark"));
            b.B_Imprime->Press();
            if (b.isVisible()) b.Close();
        });
        gerar = {};
        gerados = 0;
        log.clear();
        log.keepSent = true;
        const auto t0 = Clock::now();
        lista->b_Boleto->Click();
        const double corrida = ms(Clock::now() - t0) / n;
        log.keepSent = false;
        const double porTitulo = double(log.count()) / n;
        const double sozinho = ms(gerar) / n;
        const bench::Reenviado bare = bench::reenvia(lib.conn, log.sent(), {}, kQuem);
        const double nu = bare.ms / n;
        if (marcados != n || gerados != n || !lib.script.Done()) {
            std::printf("%d titles: %d ticked, %d slips made\n", n, marcados, gerados);
            ++falhas;
        }
        std::printf("%4d titles: %.2f ms per title for the run, bare %.2f ms (the slip routine alone %.2f ms), %.1f statements per title\n",
                    n, corrida, nu, sozinho, porTitulo);
        razao = corrida / nu;
        lista->Free();
    }
    std::printf("ratio %.2f (ours/bare, the run per title with 1,000 ticked titles / its statements sent bare)\n", razao);
    return falhas ? 2 : 0;
}

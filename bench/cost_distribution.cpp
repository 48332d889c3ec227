// The cost distribution of a payable title of 10 and of 1,000 lines: the time of opening one line
// on the distribution screen, of saving one line (the save and the title detail's reread of its
// lines and totals), both in ms per line beside their bare references, the very statements the
// openings and the saves sent, with their values, sent again on the same session through libpq
// (one rolled-back transaction: the saves' writes go away); a bare reopen of the title's lines;
// and the statements of one commitment exit by chart. Needs the test cluster (scripts/pg start
// test) and its template database.
// Goal: an opening's and an exit's statements the same for 10 and for 1,000 lines; opening and
// saving a line at most 3x their statements sent bare.

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "ModalidadeBench.h"
#include "Reenvio.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "cost_distribution";

// Titles 99791 (10 lines) and 99792 (1,000) of the demo's supplier 99591, on the fleet's fuel; the
// session's user may use the fleet and sees the titles.
const char kTitulos[] = R"SQL(
INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome) VALUES (99790, upper(CURRENT_USER), 'Faturista')
  ON CONFLICT DO NOTHING;
INSERT INTO velmo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)
  SELECT 9911, codigo_funcionario FROM velmo_rh.funcionario WHERE username = upper(CURRENT_USER) ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_empresa_local, codigo_fornecedor, data_emissao,
  data_vencimento, valor) VALUES (99791, 'C-10', 1, 99591, date '2026-12-01', date '2026-12-31', 100000),
  (99792, 'C-1000', 1, 99591, date '2026-12-01', date '2026-12-31', 100000);
INSERT INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo,
  valor, observacao, id_historico)
SELECT 9970000 + t * 10000 + n, 99790 + t, 12, 9911, 10, 'linha ' || n, 992
  FROM generate_series(1, 2) t, generate_series(1, 1000) n WHERE t = 2 OR n <= 10;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_custo", kQuem, std::string(kTitulos) + bench::titulosPagarVisiveis(), 1);
    auto& db = lib.db();
    double razaoAbrir = 0, razaoGravar = 0;
    for (long long titulo : {99791LL, 99792LL}) {
        auto* lista = platform::ui::Form::Create<payables::TF_Titulo_Pagar>(nullptr);
        lista->Q_TituloPagar->ParamByName(QStringLiteral("empresa")).setValue(1);
        lista->Q_TituloPagar->ParamByName(QStringLiteral("Chave")).setValue(titulo);
        lista->Show();
        auto* d = lista->Detalhe;
        d->PreparaAlteracao(lista->Q_TituloPagar);
        d->Show();
        auto& tela = *payables::F_Titulo_Pagar_Detalhe_Custo;
        platform::db::Query* linhas = d->Q_Custo_Titulo_Pagar;
        const int n = linhas->RecordCount();

        long long comandos = 0;
        std::vector<platform::db::SentStatement> enviadasAbrir, enviadasGravar;
        std::optional<bench::GravaEnviadas> grava(std::in_place, db, enviadasAbrir);
        const auto t0 = Clock::now();
        for (linhas->First(); !linhas->Eof(); linhas->Next()) {
            const long long antes = db.log().count();
            tela.PreparaAlteracao(linhas);
            tela.Show();
            linhas->Cancel();
            tela.hide();
            comandos += db.log().count() - antes;
        }
        const double abrir = bench::seconds(t0, Clock::now()) * 1000 / n;
        grava.emplace(db, enviadasGravar);

        const int gravacoes = 20;
        const long long antesGravar = db.log().count();
        const auto t1 = Clock::now();
        for (int v = 0; v < gravacoes; ++v) {
            linhas->First();
            tela.PreparaAlteracao(linhas);
            tela.Show();
            linhas->FieldByName(QStringLiteral("VALOR")).SetAsString(v % 2 ? QStringLiteral("10.00") : QStringLiteral("11.00"));
            tela.Grava();
            tela.hide();
            d->AbreCustos();
        }
        const double gravar = bench::seconds(t1, Clock::now()) * 1000 / gravacoes;
        const double comandosGravar = double(db.log().count() - antesGravar) / gravacoes;
        grava.reset();
        const double abrirNu = bench::reenvia(lib.conn, enviadasAbrir, "", kQuem).ms / n;
        const double gravarNu = bench::reenvia(lib.conn, enviadasGravar, "", kQuem).ms / gravacoes;
        std::printf("%s: %d lines: opening %.2f ms per line, its statements sent bare %.2f ms; saving one line %.2f ms, its "
                    "statements sent bare %.2f ms\n",
                    kQuem, n, abrir, abrirNu, gravar, gravarNu);
        if (n == 1000) {
            razaoAbrir = abrirNu > 0 ? abrir / abrirNu : 0;
            razaoGravar = gravarNu > 0 ? gravar / gravarNu : 0;
        }

        const long long antesReabre = db.log().count();
        const auto t2 = Clock::now();
        const int vezes = 20;
        for (int v = 0; v < vezes; ++v) {
            linhas->Close();
            linhas->Open();
        }
        const double reabrir = bench::seconds(t2, Clock::now()) * 1000 / vezes;
        std::printf("%s: %d lines: opening %.2f ms per line (%.1f statements), saving one line %.2f ms (%.1f statements), "
                    "a bare reopen of the lines %.2f ms (%.1f statements)\n",
                    kQuem, n, abrir, double(comandos) / n, gravar, comandosGravar, reabrir,
                    double(db.log().count() - antesReabre) / vezes);

        for (int unificado : {0, 1}) {
            linhas->First();
            tela.PreparaAlteracao(linhas);
            tela.Show();
            tela.plano_contas_unificado = unificado;
            const long long antes = db.log().count();
            tela.DBEdit3Exit(tela.DBEdit3);
            std::printf("%s: %d lines: a commitment exit, %s: %lld statements\n", kQuem, n, unificado ? "unified chart" : "not unified",
                        db.log().count() - antes);
            linhas->Cancel();
            tela.hide();
        }
        lista->Free();
    }
    std::printf("ratio %.2f (ours/bare, the worse of opening a line (%.2f) and saving one (%.2f) of a 1,000-line title / their "
                "statements sent bare)\n",
                std::max(razaoAbrir, razaoGravar), razaoAbrir, razaoGravar);
    return 0;
}

// The duplicate routines over 500 duplicates each: milliseconds and statements per duplicate. The
// text forms (Haldrune, Vandrusel, Weskal) select, write one file, send it and mark; the printed
// forms (Dastrova, Ostravel) open one job per duplicate with its own queries and set-up, answered
// at once. Needs the test cluster (scripts/pg start test) or VELMO_BENCH_DSN.

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "ImpressaoBench.h"
#include "frame/U_VELMO.h"
#include "platform/print/DotMatrixDialogs.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/ui/Dialogs.h"
#include "printing/U_ImpressaoDuplicata.h"

using Clock = std::chrono::steady_clock;

namespace {

// 100 notes of 5 titles of species "CA" for one customer, waiting to be printed.
const char kFill[] = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (1, 'Frigorifico Um', 'FRIG')
ON CONFLICT DO NOTHING;
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf) VALUES (9901, 'UMUARAMA', 'PR');
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, endereco, numero, bairro, codigo_cidade, uf, cep, cgc,
       inscricao_estadual, tipo_pessoa)
VALUES (9901, 'AÇOUGUE BOM PREÇO LTDA', 'AV BRASIL', '100', 'CENTRO', 9901, 'PR', '87500-000', '11222333000181', '9012345670', 'J');
INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (9901, 'DUPLICATA', 'CA');
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, id_especie_cobranca)
SELECT g, g, 1, 9901, 9901 FROM generate_series(1, 100) g;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, codigo_cliente,
       data_emissao, valor_total)
SELECT g, 1000 + g, 1, g, 9901, TIMESTAMP '2026-12-15 08:00', 5000 + g FROM generate_series(1, 100) g;
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa_local, codigo_cliente,
       id_especie_cobranca, data_emissao, data_vencimento, valor, situacao_duplicata)
SELECT n * 10 + p, (1000 + n) || '-' || p, 1, 9901, 9901, TIMESTAMP '2026-12-15', DATE '2026-12-15' + 28 * p, 1000 + n, 'G'
  FROM generate_series(1, 100) n CROSS JOIN generate_series(1, 5) p;
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
SELECT n * 10 + p, n, n FROM generate_series(1, 100) n CROSS JOIN generate_series(1, 5) p;
ANALYZE;
)SQL";

}  // namespace

// Measures the three text forms first and then the two printed ones, over the same 500 titles.
// Each form starts from the same state: titles set back to 'G', its list of keys filled, and only
// then the count and the clock started. The two maxima run on across both groups.
int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::PalcoImpressao palco("duplicates", kFill, 1);
    platform::db::Database& db = palco.db;
    // Only the number of statements is read in this program, so their texts need not pile up over
    // thousands of duplicates.
    db.log().keepTexts = false;
    invoicing::TF_Nota_Faturada& tela = palco.tela;
    // Copied before the first routine runs, so it holds the query's text as it stood before any
    // form was printed.
    tela.sql_impressao_duplicata = tela.Q_Impressao_Duplicata->SqlText();
    velmo::LimpaClausulaIn(0);
    // List 0 names notes, not titles: 100 notes of 5 titles each make the 500 duplicates by which
    // the figures are divided. It is filled once and serves all three text forms.
    for (long long n = 1; n <= 100; ++n) velmo::InsereClausulaIn(0, n);

    const struct {
        const char* nome;
        void (*rotina)(printing::VariavelNotaFaturada*);
    } formas[] = {{"Haldrune", &printing::ImpressaoDuplicataHaldrune},
                  {"Vandrusel", &printing::ImpressaoDuplicataVandrusel},
                  {"Weskal", &printing::ImpressaoDuplicataWeskal}};
    // The routines take the address of a form holder rather than the form itself, so this local
    // one is pointed at the form that belongs to palco.
    platform::ui::GlobalForm<invoicing::TF_Nota_Faturada> variavel;
    variavel = &tela;
    // The two maxima are kept apart, so the slowest form and the one with the most statements may
    // be different forms.
    double pior = 0, comandos = 0;
    for (const auto& f : formas) {
        // The previous form has marked its titles; without setting them back to 'G' the next would
        // not find the same 500 waiting. It runs before the count is read, so it stays out of the
        // figures.
        bench::mustRun(palco.conn, "UPDATE velmo_fin.titulo_receber SET situacao_duplicata = 'G'", "duplicates");
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        f.rotina(&variavel);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        // Ten statements for a whole batch show as 0.02 per duplicate, while one statement for
        // each duplicate shows as at least 1.00.
        const double porDuplicata = ms / 500, stmts = double(db.log().count() - antes) / 500;
        pior = std::max(pior, porDuplicata);
        comandos = std::max(comandos, stmts);
        std::printf("%-10s 500 duplicatas: %.1f ms (%.3f ms/duplicata), %.2f comandos/duplicata\n", f.nome, ms, porDuplicata,
                    stmts);
    }

    // The printed forms: every set-up confirmed, the special conditions answered once.
    tela.RDPrintDup->MostrarProgresso = false;
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript usaScript(script);
    const struct {
        const char* nome;
        void (*rotina)(printing::VariavelNotaFaturada*);
        // Number of the key list filled for the routine: 2 holds title keys and 1 holds note
        // numbers.
        int chave;
    } impressas[] = {{"Dastrova", &printing::ImpressaoDuplicataDastrova, 2}, {"Ostravel", &printing::ImpressaoDuplicataOstravel, 1}};
    for (const auto& f : impressas) {
        bench::mustRun(palco.conn, "UPDATE velmo_fin.titulo_receber SET situacao_duplicata = 'G'", "duplicates");
        velmo::LimpaClausulaIn(f.chave);
        // Both branches select the same 500 titles of kFill. List 2 needs their own keys, built as
        // note * 10 + instalment (note 7, instalment 3 is 73), so they are copied from the table;
        // list 1 needs just the notes 1 to 100.
        if (f.chave == 2)
            bench::mustRun(palco.conn,
                           "INSERT INTO velmo.clausula_in (chave, numero) SELECT 2, sequencial_titulo_receber FROM velmo_fin.titulo_receber",
                           "duplicates");
        else
            for (long long n = 1; n <= 100; ++n) velmo::InsereClausulaIn(1, n);
        // Cleared for each form, so that the second does not start with the flag as the first left
        // it.
        tela.VerificouCondEspeciais = false;
        // Only the form that uses list 2 is expected to ask for this value, and its answer is
        // queued ahead of the 500 set-ups.
        if (f.chave == 2) script.Expect(QStringLiteral("InputBox"), {}, QStringLiteral("5,00%"));
        for (int i = 0; i < 500; ++i)
            script.ExpectModal(QStringLiteral("SetupImpressora"), [](platform::ui::Form& d) {
                static_cast<platform::print::SetupImpressoraMatricial&>(d).B_OK->Press();
            });
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        f.rotina(&variavel);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        const double porDuplicata = ms / 500, stmts = double(db.log().count() - antes) / 500;
        // Dialogs left over or failures noted by the script mean that the run did not do the
        // expected 500 jobs. Its time would not be comparable, so the program ends with 1 before
        // this form's figures are printed or enter the maxima.
        if (!script.Done() || !script.failures.empty()) {
            std::fprintf(stderr, "%s: the dialogs did not go as expected\n", f.nome);
            return 1;
        }
        pior = std::max(pior, porDuplicata);
        comandos = std::max(comandos, stmts);
        std::printf("%-10s 500 duplicatas: %.1f ms (%.3f ms/duplicata), %.2f comandos/duplicata\n", f.nome, ms, porDuplicata,
                    stmts);
    }
    // Lets go of the form while palco, which holds it, still exists.
    variavel = nullptr;
    std::printf("duplicates: %.3f ms/duplicata, %.2f comandos/duplicata at most (500 duplicates of each of 5 forms)\n", pior,
                comandos);
    return 0;
}

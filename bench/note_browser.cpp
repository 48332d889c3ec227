// The purchase-note list over 10 and 1,000 notes: the search of a supplier's notes by "Código
// Emitente", the list opened and every cell of its grid read, beside the same statement run bare
// through libpq with every value read; with the statements of one search. Needs the test cluster
// (scripts/pg start test) and its template database.
// Goal: the same statements per search whatever the notes; at most 3x bare, flat from 10 to 1,000.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "platform/ui/Grid.h"
#include "purchase/U_Nota_Entrada_Novo.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "note_browser";

// Suppliers 4290 (10 open notes of today) and 4291 (1,000), copies of the demo's note 2701.
const char kNotas[] = R"SQL(
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, razao_social, cgc) VALUES
  (4290, 'Fornecedor Dez Notas', '42900000000100'), (4291, 'Fornecedor Mil Notas', '42910000000100');
INSERT INTO velmo_mat.nota_entrada
SELECT (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_entrada', 4290000 + g, 'nota_entrada', 4290000 + g,
        'codigo_fornecedor', CASE WHEN g <= 10 THEN 4290 ELSE 4291 END, 'situacao', 'A',
        'data_entrada', date_trunc('day', velmo.sysdate())))).*
  FROM velmo_mat.nota_entrada n, generate_series(1, 1010) g
 WHERE n.sequencial_nota_entrada = 2701;
INSERT INTO velmo.empresas_permitidas (usuario, codigo_empresa) VALUES (upper(session_user), 1) ON CONFLICT DO NOTHING;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_navegador_notas", kQuem, kNotas, 1);
    auto& db = lib.db();
    auto* t = platform::ui::Form::Create<purchase::TF_Nota_Entrada_Novo>(nullptr);
    t->FormShow(t);
    // The entry is found by its visible caption, so a change of that caption in the screen has to
    // be repeated here.
    t->ComboCampo->Choose(t->ComboCampo->findText(QString::fromUtf8("Código Emitente")));
    // Uses the library's own connection, so the bare statement runs in the session that serves the
    // screen.
    bench::Bare nu(lib.conn, kQuem);
    const int vezes = 10;
    double razao = 0, porNota10 = 0;
    // The statement is prepared after the first search, when the screen has composed its SQL, and
    // reused for the second supplier. That works because the supplier's code is a parameter and
    // not part of the text.
    bool preparado = false;
    // The 10-note supplier has to come first: its time per note is the base that the 1,000-note
    // pass divides by.
    for (const auto& [fornecedor, notas] : {std::pair{4290, 10}, std::pair{4291, 1000}}) {
        t->Word_Search->setText(QString::number(fornecedor));
        int linhas = 0;
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        for (int v = 0; v < vezes; ++v) {
            // The click handler is called directly, so no event loop is needed and each pass
            // repeats the whole search.
            t->btnLocalizaClick(t->btnLocaliza);
            auto* g = t->view_NotasEntrada;
            linhas = g->ViewRowCount();
            // Eleven cells are read per row, which makes 11,000 cell reads for each search of
            // 1,000 notes.
            for (int r = 0; r < linhas; ++r)
                for (const char* c : {"CODIGO_EMPRESA", "NOTA_ENTRADA", "DESC_SITUACAO", "NOME_CLIENTE_FORNECEDOR", "DATA_ENTRADA",
                                      "VALOR_TOTAL", "CHAVE_ACESSO_NFE", "CRIACAO", "IMPORTADA_D", "ULTIMO_EVENTO", "MULTICTE"})
                    (void)g->ViewText(r, QStringLiteral("view_NotasEntrada") + QString::fromLatin1(c));
        }
        const double nosso = bench::ms(t0, Clock::now()) / vezes;
        // Divided as a double, so a count that varies between searches shows: 25 statements over
        // ten searches print 2.5.
        const double comandos = double(db.log().count() - antes) / vezes;
        if (!preparado) {
            // Falls between the two timed parts, so neither side's time includes the preparing.
            nu.prepare("lista", t->Q_Nota_Entrada->SqlText().toStdString());
            preparado = true;
        }
        const std::string codigo = std::to_string(fornecedor);
        const auto t1 = Clock::now();
        int nus = 0;
        for (int v = 0; v < vezes; ++v) {
            // These values repeat the screen's filter state and have to follow it if its defaults
            // change; the two row counts printed below show whether both sides returned equally
            // many notes. The wide date range takes in the notes dated today.
            PGresult* r = nu.query("lista", {{"CODIGO_EMPRESA", "1"}, {"ABERTA", "S"}, {"DIVERGENTE", "S"}, {"ADVERTENCIA", "S"},
                                             {"CANCELADA", "N"}, {"DENEGADA", "N"}, {"AG_ANALISE", "S"}, {"ANALISADO", "S"},
                                             {"FECHADA", "N"}, {"VALOR_PESQUISA", codigo}, {"DATA_INICIAL", "2000-01-01"},
                                             {"DATA_FINAL", "2099-12-31"}, {"ELIMINAR_FILTRO_DATA", "0"}});
            nus = PQntuples(r);
            // Reads every column of the result, not just the eleven the grid shows.
            for (int i = 0; i < nus; ++i)
                for (int c = 0; c < PQnfields(r); ++c) (void)PQgetvalue(r, i, c);
            PQclear(r);
        }
        const double bare = bench::ms(t1, Clock::now()) / vezes;
        std::printf("%s: %d notes: search and grid %.2f ms (%d rows, %.1f statements), bare %.2f ms (%d rows), %.4f ms per note\n", kQuem,
                    notas, nosso, linhas, comandos, bare, nus, nosso / notas);
        if (notas == 10) porNota10 = nosso / notas;
        // The second line printed tests flatness: 0.5 ms for 10 notes is 0.05 per note, 100 ms for
        // 1,000 is 0.1, and the result is 2.00. The zero checks avoid dividing by a time or a base
        // that was not measured.
        if (notas == 1000) {
            razao = bare > 0 ? nosso / bare : 0;
            std::printf("%s: per note at 1,000 over per note at 10: %.2f\n", kQuem, porNota10 > 0 ? (nosso / notas) / porNota10 : 0);
        }
    }
    // The form is freed while the library that provides its database is still alive.
    t->Free();
    std::printf("ratio %.2f (ours/bare, the search of 1,000 notes with the grid read)\n", razao);
    return 0;
}

// Ticks of the in-process panel's trip grid on trips of 10 and of 1,000 CT-e: each tick files the
// ticked CT-e under key 1, reopens the selection and sets the buttons by the last one's kind. Prints,
// for each, the time per tick beside the bare work (key 1 filled with the same ids in one
// statement and the selection query read), and the statements one tick sends.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: statements per tick the same for 10 and 1,000 CT-e; time per tick near the bare work's.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_CTe_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

using Clock = std::chrono::steady_clock;

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "cte_ticks"); }

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    const bench::OwnDatabase banco("velmo_bench_cte_ticks", "cte_ticks");
    std::string dsn = banco.dsn();
    PGconn* conn = bench::connect(dsn, "cte_ticks");
    // One company, a CT-e category, and two closed trips of 10 and 1,000 CT-e in typing.
    executa(conn, R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, uf) VALUES (9904, 'Frigorífico Bench', 'PR');
INSERT INTO velmo_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (9904, 1);
INSERT INTO velmo_nfe.parametros (codigo_empresa, mensageiro, edoc_delimitador) VALUES (9904, 'N', '|');
INSERT INTO velmo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (99040, 'Própria', 0);
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (99041, 9904), (99042, 9904);
INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, situacao, fechado, numero_documento, serie, especie, tipo_cte,
                           forma_emissao, id_categoria_cte, valor_prestacao_servico_total, valor_total_carga)
SELECT 990400 + g, CASE WHEN g <= 10 THEN 99041 ELSE 99042 END, 9904, 'D', 1, g, '1', 'CTE', 0, 1, 99040, 100 + g, 1000 + g
  FROM generate_series(1, 1010) g;
ANALYZE;)SQL");

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript instala(script);
    auto* painel = platform::ui::Form::Create<edoc::TF_eDoc_Nativo>(nullptr);
    platform::ui::Grid& grade = *painel->cxGridDBTViagem;
    platform::db::Query& viagem = *painel->Q_Viagem;

    std::string linha;
    long long statements[2] = {0, 0};
    int i = 0;
    int falhas = 0;
    for (const auto& [idViagem, n] : {std::pair{99041LL, 10}, std::pair{99042LL, 1000}}) {
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaIn(14, idViagem);
        viagem.Close();
        viagem.Open();
        // Every CT-e but the last ticked as the code ticks them (no tick event), then the clerk's
        // ticks of the last row, on and off.
        for (viagem.First(); !viagem.Eof(); viagem.Next()) {
            viagem.Edit();
            viagem.FieldByName(QStringLiteral("SEL")).SetValue(1);
            viagem.Post();
        }
        viagem.Last();
        viagem.Edit();
        viagem.FieldByName(QStringLiteral("SEL")).SetValue(0);
        viagem.Post();
        if (grade.ViewRowCount() != n) ++falhas;
        const int ultima = grade.ViewRowCount() - 1;
        const int vezes = n == 10 ? 200 : 20;
        double sTick = 0, sBare = 0;
        long long enviados = 0;
        QList<long long> ids;
        for (int r = 0; r < n; ++r) ids << grade.ViewValue(r, QStringLiteral("ID_CTE")).toLongLong();
        for (int v = 0; v < vezes; ++v) {
            const bool marcar = v % 2 == 0;
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            grade.SetChecked(ultima, QStringLiteral("SEL"), marcar);
            auto t1 = Clock::now();
            enviados = db.log().count() - antes;
            sTick += bench::seconds(t0, t1);
            if (painel->Q_CTeSelecionado->RecordCount() != (marcar ? n : n - 1)) ++falhas;
            if (!painel->btnEnvia->isEnabled()) ++falhas;

            // The bare work: key 1 filled in one statement and the selection read.
            auto t2 = Clock::now();
            velmo::LimpaClausulaIn(1);
            velmo::InsereClausulaInNumeros(1, marcar ? ids : ids.mid(0, n - 1));
            platform::db::Query q(nullptr);
            q.SetSql(QString::fromUtf8(edoc::Q_CTeSelecionado_SQL));
            q.Open();
            long long soma = 0;
            for (q.First(); !q.Eof(); q.Next()) soma += q.FieldByName(QStringLiteral("ID_CTE")).AsInteger();
            auto t3 = Clock::now();
            sBare += bench::seconds(t2, t3);
            if (soma <= 0) ++falhas;
        }
        statements[i++] = enviados;
        const double msTick = sTick * 1000 / vezes, msBare = sBare * 1000 / vezes;
        std::printf("%4d CT-e: tick %.3f ms, bare selection %.3f ms, %lld statements per tick\n", n, msTick, msBare, enviados);
        if (n == 1000) {
            char b[220];
            std::snprintf(b, sizeof b, "ratio %.2f (ours/bare per tick over 1,000 CT-e: %.3f ms / %.3f ms), %lld statements per tick",
                          msBare > 0 ? msTick / msBare : 0.0, msTick, msBare, enviados);
            linha = b;
        }
    }
    painel->Free();
    velmo::LimpaClausulaIn(14);
    velmo::LimpaClausulaIn(1);
    db.setHandle(nullptr);
    PQfinish(conn);
    if (statements[0] != statements[1]) {
        std::printf("statements per tick differ: %lld for 10 CT-e, %lld for 1,000\n", statements[0], statements[1]);
        ++falhas;
    }
    if (falhas) std::printf("%d checks failed\n", falhas);
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}

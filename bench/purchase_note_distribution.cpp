// A purchase note's financial cost distribution filled from an allocation table of 10 and of
// 1,000 items: the note's save and the inclusion in one transaction, as "Fin&anceiro" applies
// it; milliseconds and statements per line beside the least the same work needs, a bare insert of
// the same rows (each item's share of the note's value) in one statement. Then the checks a line
// goes through before it is stored, with the unified chart of accounts: every line of a note of
// 10 and of 1,000 lines that references a note distributed over as many lines posted on the note
// screen (its own checks run), beside one hand-written statement per line giving the same answers
// (the account of the note's company or of one it is a branch of, childless, taking cost objects and
// tied to the line's, the commitment active and financial in an expense group, the user's cost
// object, the referenced note's account). Each side takes its best run. Needs
// the test cluster (scripts/pg start test) and its template database.
// Goal: the same statements for 10 and for 1,000 lines, time per line flat, within 3x of the bare side.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "NotasEntradaBench.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "purchase/DistribuicaoCustoNota_SQL.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "purchase_note_distribution";

// Tables 3580 (10 items of 10 %) and 3581 (1,000 items of 0.1 %) over the packaging commitment;
// the demo's note 3580 (1.000,00) takes them.
const char kFixture[] = R"SQL(
INSERT INTO velmo_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (3580, 'Dez'), (3581, 'Mil');
INSERT INTO velmo_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo, percentual)
  SELECT 358000 + n, 3580, 14, 9912, 10 FROM generate_series(1, 10) n
  UNION ALL SELECT 359000 + n, 3581, 14, 9913, 0.1 FROM generate_series(1, 1000) n;
ANALYZE;
)SQL";

const char kBruto[] =
    "INSERT INTO velmo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, valor, "
    "origem) SELECT nextval('velmo_mat.sq_nota_entrada_custo'), 3580, i.codigo_empenho, i.codigo_objeto_custo, "
    "round(1000 * i.percentual / 100, 2), 'M' FROM velmo_ger.tabela_rateio_item i WHERE i.id_tabela_rateio = CAST(:tabela AS numeric)";

// The bench's user may use the packaging commitment's cost objects; note 3580 references note
// 2502, whose own lines are then the only accounts 3580 may use.
const char kFixtureVerificacao[] = R"SQL(
INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome) VALUES (3640, upper(current_user), 'Bancada')
  ON CONFLICT DO NOTHING;
INSERT INTO velmo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES (9912, 3640), (9913, 3640)
  ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, nota_entrada_relacionada)
  VALUES (3641, 3580, 'E', 2502);
UPDATE velmo.config_velmo SET plano_contas_unificado = 1;
)SQL";

// The same answers as the checks, in one statement: the user's active cost object on the account
// numbered like the commitment (of the company or of one it is a branch of), the group's type, the
// account childless, taking cost objects and tied to the cost object, the commitment active and
// financial, the account used by the related note.
const char kVerificacaoBruta[] =
    "SELECT g.tipo IN ('D', 'I') AND NOT EXISTS (SELECT 1 FROM velmo_fis.conta_contabil f WHERE f.codigo_conta_contabil_pai = c.codigo_conta_contabil) "
    "AND c.possui_centro_custo <> 0 AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1 AND o.ativo = 1 "
    "AND EXISTS (SELECT 1 FROM velmo_ger.objeto_custo_funcionario ocf JOIN velmo_rh.funcionario fu ON fu.codigo_funcionario = ocf.codigo_funcionario "
    "WHERE ocf.codigo_objeto_custo = o.codigo_objeto_custo AND fu.username = upper(current_user)) "
    "AND EXISTS (SELECT 1 FROM velmo_fis.conta_contabil_objeto_custo x WHERE x.codigo_conta_contabil = c.codigo_conta_contabil "
    "AND x.codigo_objeto_custo = o.codigo_objeto_custo) "
    "AND EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_documentos d JOIN velmo_mat.nota_entrada_custo r ON r.sequencial_nota_entrada = d.nota_entrada_relacionada "
    "WHERE d.sequencial_nota_entrada = 3580 AND r.codigo_conta_contabil = c.codigo_conta_contabil) "
    "FROM velmo_ger.empenho e JOIN velmo_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho "
    "JOIN velmo_fis.conta_contabil c ON c.conta = e.codigo_empenho AND (c.codigo_empresa = 1 OR c.codigo_empresa IN "
    "(SELECT fi.codigo_empresa FROM velmo_fis.filial fi WHERE fi.codigo_empresa_filial = 1)) "
    "JOIN velmo_ger.objeto_custo o ON o.codigo_objeto_custo = CAST(:objeto AS numeric) WHERE e.codigo_empenho = CAST(:empenho AS numeric)";

// Every line of note 3580 through the bare statement; false when one is refused.
bool verificaLinhasBruto() {
    platform::db::Sql linhas(QStringLiteral("SELECT codigo_empenho, codigo_objeto_custo FROM velmo_mat.nota_entrada_custo l "
                                            "WHERE l.sequencial_nota_entrada = 3580 ORDER BY l.id_nota_entrada_custo"));
    auto& l = linhas.Open();
    for (l.First(); !l.Eof(); l.Next())
        if (!platform::db::Sql(QString::fromLatin1(kVerificacaoBruta),
                               {{QStringLiteral("empenho"), l.Fields(0).Value()}, {QStringLiteral("objeto"), l.Fields(1).Value()}})
                 .Value()
                 .toBool())
            return false;
    return true;
}

// Every line of the note screen's distribution posted as it stands: the screen's checks before a
// line is kept, and nothing written (the screen keeps its lines until the note is saved). The
// seconds of the posts alone, the walk from line to line left out; negative when one is refused.
double verificaLinhasNaTela(platform::db::Database& db, purchase::TF_Nota_Entrada_Detalhe_Novo& tela, long long& comandos) {
    auto& q = *tela.Q_DistribuicaoCusto;
    double segundos = 0;
    comandos = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        try {
            q.Edit();
            q.Post();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: line refused: %s\n", kQuem, e.what());
            return -1;
        }
        segundos += bench::seconds(t0, Clock::now());
        comandos += db.log().count() - antes;
        if (std::getenv("VELMO_BENCH_SQL") && q.RecNo() == 1)
            for (const QString& t : db.log().statements()) std::fprintf(stderr, "SQL %s\n", qPrintable(t.left(160)));
    }
    return segundos;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_distribuicao", kQuem, kFixture, 1);
    auto& db = lib.db();
    double pior = 0;
    std::vector<double> porLinha;
    const auto limpa = [&db] { db.exec(QStringLiteral("DELETE FROM velmo_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 3580")); };
    for (const auto& [t, n] : {std::pair{3580, 10}, std::pair{3581, 1000}}) {
        const int tabela = t;
        const int vezes = n == 10 ? 20 : 5;
        double nosso = 0, bruto = 0;
        long long comandos = 0;
        for (int v = 0; v < vezes; ++v) {
            limpa();
            const long long antes = db.log().count();
            const auto t0 = Clock::now();
            platform::db::ConfirmaComOTrabalhoDoChamador(db, [&] {
                db.exec(QStringLiteral("UPDATE velmo_mat.nota_entrada SET observacoes = 'rateio' WHERE sequencial_nota_entrada = 3580"));
                platform::db::Sql(purchase::IncluirNotaEntradaCusto_SQL, {{QStringLiteral("tabela"), tabela}, {QStringLiteral("nota"), 3580}})
                    .Exec();
            });
            const double n0 = bench::seconds(t0, Clock::now());
            comandos = db.log().count() - antes;
            if (v == 0 || n0 < nosso) nosso = n0;
            if (platform::db::Sql(QStringLiteral("SELECT count(*) FROM velmo_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 3580"))
                    .Value()
                    .toInt() != n)
                return 1;
            limpa();
            const auto t1 = Clock::now();
            platform::db::ConfirmaComOTrabalhoDoChamador(db, [&] {
                db.exec(QStringLiteral("UPDATE velmo_mat.nota_entrada SET observacoes = 'rateio' WHERE sequencial_nota_entrada = 3580"));
                platform::db::Sql(QString::fromLatin1(kBruto), {{QStringLiteral("tabela"), tabela}}).Exec();
            });
            const double b0 = bench::seconds(t1, Clock::now());
            if (v == 0 || b0 < bruto) bruto = b0;
        }
        const double msNosso = nosso * 1000 / n, msBruto = bruto * 1000 / n;
        std::printf("%s: %d lines: %.4f ms per line (%lld statements per inclusion, %.4f per line), bare %.4f ms (best of %d)\n", kQuem, n,
                    msNosso, comandos, double(comandos) / n, msBruto, vezes);
        pior = std::max(pior, msNosso / msBruto);
        porLinha.push_back(msNosso);
    }
    // The checks before a line is stored, on the note screen with the unified chart of accounts.
    for (const QString& comando : QString::fromLatin1(kFixtureVerificacao).split(u';', Qt::SkipEmptyParts))
        if (!comando.trimmed().isEmpty()) db.exec(comando);
    // The line dialog whose checks the note screen runs, registered as the library's start-up does.
    purchase::RegistraNotaEntradaDetalhe();
    bench::NotasEntrada notas(lib, kQuem);
    std::vector<double> porLinhaVerificacao;
    for (int n : {10, 1000}) {
        const auto prepara = [&db, n](long long nota, long long primeiro) {
            db.exec(QStringLiteral("DELETE FROM velmo_mat.nota_entrada_custo WHERE sequencial_nota_entrada = %1").arg(nota));
            db.exec(QStringLiteral("INSERT INTO velmo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, "
                                   "codigo_objeto_custo, codigo_conta_contabil, valor, origem) SELECT %2 + k, %1, 14, 9912 + mod(k, 2), 99103, 1, 'M' "
                                   "FROM generate_series(1, %3) k")
                        .arg(nota)
                        .arg(primeiro)
                        .arg(n));
        };
        prepara(3580, 3640000);
        prepara(2502, 3650000);
        db.exec(QStringLiteral("ANALYZE velmo_mat.nota_entrada_custo"));
        const int vezes = n == 10 ? 20 : 3;
        double nosso = 0, bruto = 0;
        long long comandos = 0;
        int linhas = 0;
        const bool aberta = notas.altera(3580, [&](purchase::TF_Nota_Entrada_Detalhe_Novo& tela) {
            linhas = tela.Q_DistribuicaoCusto->RecordCount();
            lib.script.shown.clear();
            for (int v = 0; v < vezes && linhas == n; ++v) {
                const double n0 = verificaLinhasNaTela(db, tela, comandos);
                if (n0 < 0) {
                    linhas = -1;
                    return;
                }
                if (v == 0 || n0 < nosso) nosso = n0;
                const auto t1 = Clock::now();
                if (!verificaLinhasBruto()) {
                    linhas = -1;
                    return;
                }
                const double b0 = bench::seconds(t1, Clock::now());
                if (v == 0 || b0 < bruto) bruto = b0;
            }
        });
        if (!aberta || linhas != n) {
            for (const auto& d : lib.script.shown) std::fprintf(stderr, "%s: %s\n", kQuem, qPrintable(d.text));
            std::fprintf(stderr, "%s: the note screen showed %d of the %d lines\n", kQuem, linhas, n);
            return 1;
        }
        const double msNosso = nosso * 1000 / n, msBruto = bruto * 1000 / n;
        std::printf("%s: checks before post, %d lines: %.4f ms per line (%.2f statements per line), bare %.4f ms (best of %d)\n", kQuem, n,
                    msNosso, double(comandos) / n, msBruto, vezes);
        pior = std::max(pior, msNosso / msBruto);
        porLinhaVerificacao.push_back(msNosso);
    }
    std::printf("ratio %.2f (ours/bare time per line, the worse of the inclusion and the checks at 10 and 1,000; 1,000/10 per line %.2f and "
                "%.2f)\n",
                pior, porLinha[1] / porLinha[0], porLinhaVerificacao[1] / porLinhaVerificacao[0]);
    return 0;
}

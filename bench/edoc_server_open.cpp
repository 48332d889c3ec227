// Opens the document-server panel on a load of 10 and of 1,000 notes (gerenciarRomaneio, as the
// billing screen's e-Doc action does), its server a fake on 127.0.0.1, and prints, for each, the
// time per note beside the bare load-list query (Q_Romaneio opened and read row by row) and the
// statements one opening sends.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: statements per opening the same for 10 and 1,000 notes; time per note near the bare query's.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "fixtures/FakeServidorEdoc.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_Nativo_SQL.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

using Clock = std::chrono::steady_clock;

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "edoc_server_open"); }

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    const bench::OwnDatabase banco("velmo_bench_edoc_servidor", "edoc_server_open");
    std::string dsn = banco.dsn();
    PGconn* conn = bench::connect(dsn, "edoc_server_open");
    fakes::FakeServidorEdoc servidor({"99888777000166", "BENCH", "bench", "bench-edoc"});
    servidor.servicoNFe();
    // One company issuing NF-e, a customer, a carrier, and two billed loads of 10 and 1,000 notes.
    std::string dados = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, uf, cgc) VALUES (9903, 'Frigorífico Bench', 'SP', '99.888.777/0001-66');
INSERT INTO velmo_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (9903, 1);
INSERT INTO velmo_nfe.parametros (codigo_empresa, mensageiro, edoc_delimitador, edoc_host, edoc_porta, edoc_grupo, edoc_usuario,
                                  edoc_senha) VALUES (9903, 'M', '|', '127.0.0.1', PORTA, 'BENCH', 'bench', 'bench-edoc');
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social) VALUES (9903, 'Cliente Bench');
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao)
VALUES (99010, 9903, velmo.sysdate(), 'A'), (99011, 9903, velmo.sysdate(), 'A');
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie, nome_dest)
SELECT 990000 + g, 9903, CASE WHEN g % 3 = 0 THEN 'A' ELSE 'D' END, 1, g, 'NF', '1', 'Cliente Bench' FROM generate_series(1, 1010) g;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, id_nota_fiscal, codigo_cliente,
                                  valor_total, peso_bruto, data_emissao)
SELECT 990000 + g, 9903, CASE WHEN g <= 10 THEN 99010 ELSE 99011 END, 990000 + g, 9903, 1000 + g, 100 + g, velmo.sysdate()
  FROM generate_series(1, 1010) g;
ANALYZE;)SQL";
    dados.replace(dados.find("PORTA"), 5, std::to_string(servidor.porta()));
    executa(conn, dados);

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    // The modal run closed at once.
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript instala(script);
    auto* painel = platform::ui::Form::Create<edoc::TF_eDoc>(nullptr);

    std::string linha;
    long long statements[2] = {0, 0};
    int i = 0;
    int falhas = 0;
    for (const auto& [romaneio, n] : {std::pair{99010, 10}, std::pair{99011, 1000}}) {
        const int vezes = n == 10 ? 50 : 5;
        double sPainel = 0, sConsulta = 0;
        long long enviados = 0;
        for (int v = 0; v < vezes; ++v) {
            velmo::LimpaClausulaIn(14);
            velmo::InsereClausulaIn(14, romaneio);
            int linhas = 0;
            script.ExpectModal(QStringLiteral("F_eDoc"), [&linhas](platform::ui::Form& f) {
                linhas = static_cast<edoc::TF_eDoc&>(f).DBTVRomaneio->ViewRowCount();
                f.Close();
            });
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            painel->gerenciarRomaneio();
            auto t1 = Clock::now();
            enviados = db.log().count() - antes;
            sPainel += bench::seconds(t0, t1);
            if (linhas != n) ++falhas;

            // The bare list: the same query opened and every row read.
            velmo::InsereClausulaIn(14, romaneio);
            auto t2 = Clock::now();
            platform::db::Query q(nullptr);
            q.SetSql(QString::fromUtf8(edoc::Q_Romaneio_Servidor_SQL));
            q.Open();
            double soma = 0;
            for (q.First(); !q.Eof(); q.Next()) soma += q.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat();
            auto t3 = Clock::now();
            sConsulta += bench::seconds(t2, t3);
            if (soma <= 0) ++falhas;
        }
        statements[i++] = enviados;
        const double msPainel = sPainel * 1000 / vezes / n, msConsulta = sConsulta * 1000 / vezes / n;
        std::printf("%4d notes: panel %.3f ms per note, bare Q_Romaneio %.3f ms per note, %lld statements per opening\n", n,
                    msPainel, msConsulta, enviados);
        if (n == 1000) {
            char b[200];
            std::snprintf(b, sizeof b, "ratio %.2f (ours/bare ms per note, document-server panel opened on 1,000 notes: %.3f/%.3f), %lld statements per opening",
                          msConsulta > 0 ? msPainel / msConsulta : 0.0, msPainel, msConsulta, enviados);
            linha = b;
        }
    }
    painel->Free();
    velmo::LimpaClausulaIn(14);
    db.setHandle(nullptr);
    PQfinish(conn);
    if (statements[0] != statements[1]) {
        std::printf("statements per opening differ: %lld for 10 notes, %lld for 1,000\n", statements[0], statements[1]);
        ++falhas;
    }
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}

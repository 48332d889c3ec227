// The carrier e-mail after a send, for a load of 10 and one of 1,000 authorised notes of a
// carrier that wants it (one address, the demo's text): one notification per ten notes, text
// only. Prints ms per note beside the same statements sent bare (recorded with their values from
// the run of ours, each prepared once and sent again through libpq: the same reads and the same
// notifications written, the least the same work needs), and the statements per notification
// the dataset layer sent.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: at most 3x the bare statements; statements per notification constant (the template and
// addresses read once per group).

#include <chrono>
#include <cstdio>
#include <optional>

#include "Aplicacao.h"
#include "Reenvio.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "edoc/U_PainelEDoc_Base.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "carrier_mail";

// Loads 987110 (notes 9871001-9871010) and 987111 (notes 9872001-9873000), copies of demo load
// 9331, whose carrier 2 takes the e-mail with one address.
const char kNotas[] = R"SQL(
UPDATE velmo_ven.transportadora SET enviar_email_transportadora = 1, id_auto_texto = 1950 WHERE sequencial_transportadora = 2;
CREATE TEMP TABLE b_r AS SELECT * FROM velmo_ven.romaneio WHERE sequencial_romaneio = 9331;
INSERT INTO velmo_ven.romaneio SELECT (jsonb_populate_record(r, jsonb_build_object('sequencial_romaneio', c))).* FROM b_r r,
       (VALUES (987110), (987111)) v(c);
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie, nome_dest,
       data_emissao, tipo_documento, origem, id_entidade_dest, usuario_criacao, data_criacao, chave_acesso)
SELECT g, 3, 'A', 1, g, 'NF', '1', 'EMPORIO DAS CARNES LTDA', TIMESTAMP '2026-12-15 08:30:00', 1, 'A', 9331, 'VELMO',
       TIMESTAMP '2026-12-15 08:30:00', '4126124567891200015555001' || lpad(CAST(g AS varchar), 19, '0')
  FROM (SELECT generate_series(9871001, 9871010) UNION ALL SELECT generate_series(9872001, 9873000)) s(g);
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente, sequencial_transportadora,
       sequencial_romaneio, sequencial_pedido, especie, serie, data_saida, data_emissao, valor_total, peso_bruto)
SELECT id_nota_fiscal, id_nota_fiscal, id_nota_fiscal, 3, 9331, 2, CASE WHEN id_nota_fiscal < 9872000 THEN 987110 ELSE 987111 END, 9331,
       'NF', '1', TIMESTAMP '2026-12-15 09:00:00', TIMESTAMP '2026-12-15 08:30:00', 459.00, 110
  FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 9871001 AND 9873000;
ANALYZE;
)SQL";

class Log : public edoc::TPainelEDoc {
public:
    int vermelhas = 0, falhas = 0;
    void exibirLog(const QString& t, edoc::TColor cor) override {
        if (cor == edoc::clRed) ++vermelhas;
        if (t.startsWith(QStringLiteral("Erro ao enviar")) || t.startsWith(QStringLiteral("Nenhum e-mail")) || t.startsWith(QStringLiteral("Texto de E-mail")))
            ++falhas;
    }
    bool Exibindo() const override { return false; }
};

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca b("velmo_bench_carrier_mail", kQuem, kNotas, 3);
    PGconn* nua = bench::connect(b.dsn(), kQuem);
    bench::Reenvio reenvio(nua, bench::Reenvio::ComoEnviado, kQuem);
    reenvio.naSessaoDe(b.db());
    int falhas = 0;
    struct Caso {
        const char* nome;
        long long romaneio;
        int notas;
    };
    for (const Caso& c : {Caso{"10 notes", 987110, 10}, Caso{"1,000 notes", 987111, 1000}}) {
        platform::db::Query notas;
        notas.SetSql(QStringLiteral("SELECT nf.situacao, nf.id_nota_fiscal, nf.codigo_empresa, nf.chave_acesso FROM velmo_nfe.nota_fiscal nf "
                                    "JOIN velmo_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal WHERE ns.sequencial_romaneio = %1 "
                                    "ORDER BY nf.id_nota_fiscal")
                         .arg(c.romaneio));
        notas.Open();
        const auto fila = [&] { return b.db().scalar(QStringLiteral("SELECT count(*) FROM velmo.notificacao")).toLongLong(); };
        const long long filaAntes = fila();
        const long long ultima = b.db().scalar(QStringLiteral("SELECT COALESCE(max(id_notificacao), 0) FROM velmo.notificacao")).toLongLong();
        Log log;
        const long long antes = b.db().log().count();
        std::vector<platform::db::SentStatement> enviados;
        std::optional<bench::GravaEnviadas> grava;
        grava.emplace(b.db(), enviados);
        auto t0 = Clock::now();
        edoc::EnviarEmailTransportadora(log, notas, {});
        const double nosso = bench::seconds(t0, Clock::now());
        grava.reset();
        const long long instrucoes = b.db().log().count() - antes;
        const long long filas = fila() - filaAntes;
        const long long grupos = (c.notas + 9) / 10;
        if (log.vermelhas || log.falhas || filas != grupos) {
            std::printf("%s: %lld notifications (expected %lld), %d red lines, %d failures\n", c.nome, filas, grupos, log.vermelhas, log.falhas);
            ++falhas;
        }
        // The same statements sent again bare: the same reads and the same notifications written
        // (the run's own taken out first, untimed, so that their keys go in again).
        b.db().exec(QStringLiteral("DELETE FROM velmo.notificacao WHERE id_notificacao > :ultima"), {{QStringLiteral("ultima"), ultima}});
        std::string texto;
        t0 = Clock::now();
        reenvio.envia(enviados, texto);
        const double nu = bench::seconds(t0, Clock::now());
        if (fila() - filaAntes != grupos) {
            std::printf("%s: the bare run wrote %lld notifications, not %lld\n", c.nome, fila() - filaAntes, grupos);
            ++falhas;
        }
        std::printf("%-12s carrier e-mail %.3f ms per note (its statements sent bare %.3f), %.2f statements per notification\n", c.nome,
                    nosso * 1000 / c.notas, nu * 1000 / c.notas, double(instrucoes) / double(grupos));
        if (c.notas == 1000)
            std::printf("ratio %.2f (ours/bare: the same statements through libpq, ms per note, 1,000 notes)\n", nu > 0 ? nosso / nu : 0.0);
    }
    reenvio.solta();
    PQfinish(nua);
    return falhas ? 2 : 0;
}

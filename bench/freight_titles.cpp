// Times the generation of freight bills' notes and titles with their release for emission as the
// bill list runs it for 10 and for 1,000 selected bills (per bill: the two classifying tests and
// the bill's nature and notes read, then the freight package's generation and the release in one
// commit), beside a bare CALL of the package per bill through libpq; and counts the statements
// per bill through the dataset layer's log. Works on a scratch database cloned from the
// migrations' template (scripts/test builds it); VELMO_BENCH_DSN names another maintenance
// database.
// Goal: ms per bill flat from 10 to 1,000 bills and within a small factor of the bare CALL.
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QDateTime>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchDb.h"
#include "freight/U_Fretes_CTRC_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"

using namespace platform::db;
using Clock = std::chrono::steady_clock;

// Company 1 generating freight titles, its own entity as the freight title supplier, 49
// customers as payers; bills 1 to 10 and 11 to 1,010 for the list's way, 2,001 to 2,010 and
// 2,011 to 3,010 for the bare CALL.
static const char* kFill = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc) VALUES (1, 'Frigorífico Bench', 'FRIG', '12.345.678/0001-95');
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj)
SELECT g, g, 'Entidade ' || g, CASE WHEN g = 1 THEN '12.345.678/0001-95' END FROM generate_series(1, 50) g;
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, id_entidade) SELECT g, 'Cliente ' || g, g FROM generate_series(2, 50) g;
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade) VALUES (1, 1);
INSERT INTO velmo_ven.parametros (codigo_empresa, fornecedor_frete, fornecedor_titulo_frete) VALUES (1, 1, 1);
UPDATE velmo.config_velmo SET gerar_titulo_frete_ctrc = 1;
INSERT INTO velmo_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'Receitas', 'R');
INSERT INTO velmo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, tipo_empenho_financeiro) VALUES (31, 'Fretes', 1, 1);
INSERT INTO velmo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (1, 'Frota');
INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (2, 'Duplicata');
INSERT INTO velmo_pec.natureza_carga (id_natureza_carga, descricao, inclui_titulo_pagar) VALUES (1, 'CARNE BOVINA', 1);
INSERT INTO velmo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, situacao, quempaga,
       id_entidade_remetente, id_entidade_destinatario, id_natureza_carga, valor_total)
SELECT g, 1, g, '1', date_trunc('day', now()), 'P', 1, 1, 2 + g % 49, 1, 1000 + g
  FROM (SELECT generate_series(1, 1010) UNION ALL SELECT generate_series(2001, 3010)) s(g);
INSERT INTO velmo_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, modelo_nf) SELECT id_frete_ctrc, id_frete_ctrc, '1A' FROM velmo_pec.frete_ctrc;
ANALYZE;
)SQL";

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const char* quem = "freight_titles";
    const std::string admin = std::getenv("VELMO_BENCH_DSN")
                                  ? std::getenv("VELMO_BENCH_DSN")
                                  : std::string("host=") + VELMO_SOURCE_DIR + "/.pg/test/run user=postgres dbname=postgres";
    const std::string name = bench::ownName("velmo_bench_freight_titles");
    PGconn* a = bench::connect(admin, quem);
    PQclear(PQexec(a, "SET client_min_messages = warning"));
    bench::run(a, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)", quem);
    if (!bench::run(a, "CREATE DATABASE " + name + " TEMPLATE velmo_template", quem)) {
        std::fprintf(stderr, "%s: the template database velmo_template is missing (run scripts/test)\n", quem);
        return 1;
    }
    PGconn* conn = bench::connect(bench::withDb(admin, name), quem);
    bench::mustRun(conn, kFill, quem);
    Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);

    const QDateTime vence = QDateTime::currentDateTime().addDays(10);
    // The list's way for one bill.
    auto lista = [&](long long id) {
        for (const char* teste : {freight::Q_Verifica_Coligada_SQL, freight::Q_Terceiros_SQL}) Sql(teste, {{"ID_FRETE_CTRC", id}}).Open();
        Sql(freight::Q_TitulosFrete_SQL, {{"id_frete_ctrc", id}}).Open();
        ConfirmaComOTrabalhoDoChamador(db, [&] {
            Sql(freight::GeraNota_SQL, {{"id_frete_ctrc", id}, {"objeto_custo_pagar", 1}, {"observacao", QStringLiteral("bench")},
                                        {"vencimento_pagar", vence}, {"objeto_custo_receber", 1}, {"especie_cobranca_receber", 2},
                                        {"vencimento_receber", vence}, {"observacao_receber", QString()}, {"empenho_receber", 31},
                                        {"empenho_pagar", 31}})
                .Exec();
            Sql(freight::LiberaEmissao_SQL, {{"id_frete_ctrc", id}}).Exec();
        });
    };
    const std::string venceTexto = vence.toString(Qt::ISODate).toStdString();
    auto bare = [&](long long id) {
        const std::string sql = "CALL velmo_pec.pkg_frete_ctrc__gera_nota(" + std::to_string(id) + ", 1, 'bench', '" + venceTexto +
                                "', 1, 2, '" + venceTexto + "', NULL, 31, 31)";
        PGresult* r = PQexec(conn, sql.c_str());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        if (!ok) std::fprintf(stderr, "%s: %s\n", quem, PQresultErrorMessage(r));
        PQclear(r);
        if (!ok) std::exit(1);
    };
    struct Caso {
        long long primeira, primeiraBare;
        int fretes;
    };
    const Caso casos[] = {{1, 2001, 10}, {11, 2011, 1000}};
    double porFrete[2], barePorFrete[2], comandos[2];
    for (int c = 0; c < 2; ++c) {
        const Caso& k = casos[c];
        const long long antes = db.log().count();
        auto t0 = Clock::now();
        for (long long id = k.primeira; id < k.primeira + k.fretes; ++id) lista(id);
        porFrete[c] = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / k.fretes;
        comandos[c] = double(db.log().count() - antes) / k.fretes;
        t0 = Clock::now();
        for (long long id = k.primeiraBare; id < k.primeiraBare + k.fretes; ++id) bare(id);
        barePorFrete[c] = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / k.fretes;
    }
    PGresult* r = PQexec(conn, "SELECT (SELECT count(*) FROM velmo_fin.titulo_pagar) || '|' || (SELECT count(*) FROM velmo_fin.titulo_receber)"
                               " || '|' || (SELECT count(*) FROM velmo_pec.frete_ctrc WHERE liberado = 1)");
    const std::string feitos = PQgetvalue(r, 0, 0);
    PQclear(r);
    if (feitos != "2020|2020|1010") {
        std::fprintf(stderr, "%s: payable|receivable|released %s\n", quem, feitos.c_str());
        return 1;
    }
    std::printf("freight bill titles for 10 and 1,000 selected bills: %s payable|receivable|released; %.1f and %.1f statements per bill\n",
                feitos.c_str(), comandos[0], comandos[1]);
    std::printf("titles and release ms per bill: 10 bills %.3f (bare CALL %.3f), 1,000 bills %.3f (bare CALL %.3f)\n", porFrete[0],
                barePorFrete[0], porFrete[1], barePorFrete[1]);
    std::printf("ratio %.2f (ours/bare CALL of the package, ms per bill over 1,000 bills)\n", porFrete[1] / barePorFrete[1]);
    PQfinish(conn);
    bench::run(a, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)", quem);
    PQfinish(a);
    return 0;
}

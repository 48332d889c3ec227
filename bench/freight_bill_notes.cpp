// Times the adding of transported notes to one freight bill as its detail does it, note by note:
// the note's key from its sequence, the one-model check of the bill's stored notes, the post and
// apply of the note list's cached insert, the commit, and the note list opened again for the
// bill; for 10 and for 1,000 notes, beside a bare autocommitted INSERT per note through libpq.
// Works on a scratch database cloned from the migrations' template (scripts/test builds it);
// VELMO_BENCH_DSN names another maintenance database.
// Goal: ms per note within a small factor of the bare insert at 10 notes; at 1,000 the reopened
// list (every note read again after each add) is the part that grows.
#include <libpq-fe.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchDb.h"
#include "freight/U_Fretes_CTRC_Detalhe_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"

using namespace platform::db;
using Clock = std::chrono::steady_clock;

// Company 1 with two bills of its own, one for each run.
static const char* kFill = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (1, 'Frigorífico Bench', 'FRIG');
INSERT INTO velmo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, situacao)
VALUES (1, 1, 1, '1', timestamp '2030-05-10 00:00:00', 'P'), (2, 1, 2, '1', timestamp '2030-05-10 00:00:00', 'P'),
       (3, 1, 3, '1', timestamp '2030-05-10 00:00:00', 'P'), (4, 1, 4, '1', timestamp '2030-05-10 00:00:00', 'P');
ANALYZE;
)SQL";

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const char* quem = "freight_bill_notes";
    const std::string admin = std::getenv("VELMO_BENCH_DSN")
                                  ? std::getenv("VELMO_BENCH_DSN")
                                  : std::string("host=") + VELMO_SOURCE_DIR + "/.pg/test/run user=postgres dbname=postgres";
    const std::string name = bench::ownName("velmo_bench_freight_bill_notes");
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

    const int quantos[2] = {10, 1000};
    double porNota[2] = {0, 0}, inserePorNota[2] = {0, 0};
    long long comandos[2] = {0, 0};
    UpdateSql upd;
    upd.InsertSQL = QString::fromUtf8(freight::UpdFreteCTRCNota_Insert_SQL);
    upd.ModifySQL = QString::fromUtf8(freight::UpdFreteCTRCNota_Modify_SQL);
    upd.DeleteSQL = QString::fromUtf8(freight::UpdFreteCTRCNota_Delete_SQL);
    for (int m = 0; m < 2; ++m) {
        const long long frete = m + 1;
        Query notas;
        notas.SetSql(QString::fromUtf8(freight::Q_FreteCTRCNota_SQL));
        notas.CachedUpdates = true;
        notas.UpdateObject = &upd;
        auto abre = [&] {
            notas.Close();
            notas.ParamByName("ID_FRETE_CTRC").setValue(frete);
            notas.Open();
        };
        abre();
        const long long antes = db.log().count();
        auto t0 = Clock::now();
        for (int i = 0; i < quantos[m]; ++i) {
            notas.Insert();
            notas.FieldByName("ID_FRETE_CTRC_NOTA").SetValue(Sql(QStringLiteral("SELECT nextval('velmo_pec.sq_frete_ctrc_nota')")).Value());
            notas.FieldByName("ID_FRETE_CTRC").SetValue(frete);
            notas.FieldByName("MODELO_NF").SetAsString("1A");
            notas.FieldByName("NOTA_FISCAL_PROPRIA").SetValue(0);
            notas.FieldByName("SERIE").SetAsString("2");
            notas.FieldByName("NUMERO_DOCUMENTO").SetValue(1000 + i);
            notas.FieldByName("VALOR_TOTAL_NF").SetAsNumeric("9850.00");
            Sql modelo(freight::Q_ModeloNotasFrete_SQL, {{"ID_FRETE_CTRC", frete}});
            if (!modelo.Open().IsEmpty() && modelo.query().FieldByName("MODELO_NF").AsString() != QLatin1String("1A")) return 1;
            EmTransacao(db, [&] {
                notas.Post();
                notas.ApplyUpdates();
            });
            notas.CommitUpdates();
            abre();
        }
        porNota[m] = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / quantos[m];
        comandos[m] = (db.log().count() - antes) / quantos[m];
        if (notas.RecordCount() != quantos[m]) {
            std::fprintf(stderr, "%s: %d notes listed, %d added\n", quem, notas.RecordCount(), quantos[m]);
            return 1;
        }
        const QByteArray bare =
            "INSERT INTO velmo_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, nota_fiscal_propria, modelo_nf, serie, "
            "numero_documento, valor_total_nf) VALUES (nextval('velmo_pec.sq_frete_ctrc_nota'), CAST($1 AS numeric), 0, '1A', '2', "
            "CAST($2 AS numeric), 9850.00)";
        const std::string outro = std::to_string(frete + 2);
        t0 = Clock::now();
        for (int i = 0; i < quantos[m]; ++i) {
            const std::string numero = std::to_string(1000 + i);
            const char* valores[2] = {outro.c_str(), numero.c_str()};
            PGresult* r = PQexecParams(conn, bare.constData(), 2, nullptr, valores, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_COMMAND_OK) {
                std::fprintf(stderr, "%s: %s\n", quem, PQresultErrorMessage(r));
                return 1;
            }
            PQclear(r);
        }
        inserePorNota[m] = std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / quantos[m];
    }
    std::printf("notes added to a bill: %lld and %lld statements per note (key, check, insert, commit, list again)\n", comandos[0],
                comandos[1]);
    std::printf("add ms per note: 10 notes %.3f (bare insert %.3f), 1,000 notes %.3f (bare insert %.3f)\n", porNota[0],
                inserePorNota[0], porNota[1], inserePorNota[1]);
    PQfinish(conn);
    bench::run(a, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)", quem);
    PQfinish(a);
    return 0;
}

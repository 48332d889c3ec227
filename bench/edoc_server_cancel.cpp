// Cancels 10 and 1,000 authorised notes on the document-server panel (the run after the dialog's
// OK), its server a fake on 127.0.0.1, and prints, for each, the time per note and the statements
// per note beside a bare cancellation of other notes of the same kind: the least the same work
// needs, the note read, the manifest check, the processing mark, the database cancellation with
// the request and the state query in one transaction, the note read again, the cancellation XML
// asked and stored, prepared once and run through libpq, and the same three requests.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: at most 3x the bare cancellation; statements per note the same for 10 and 1,000 notes.
#include <libpq-fe.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "edoc/U_eDoc_Nativo_Cancelamento_SQL.h"
#include "edoc/U_eDoc_Nativo_Envio_SQL.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDocServidor_Cancelamento.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

using Clock = std::chrono::steady_clock;

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "edoc_server_cancel"); }

static long long conta(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    const long long n = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 ? std::atoll(PQgetvalue(r, 0, 0)) : -1;
    PQclear(r);
    return n;
}

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    const bench::OwnDatabase banco("velmo_bench_edoc_cancel", "edoc_server_cancel");
    std::string dsn = banco.dsn();
    PGconn* conn = bench::connect(dsn, "edoc_server_cancel");
    fakes::FakeServidorEdoc servidor({"99888777000166", "BENCH", "bench", "bench-edoc"});
    servidor.servicoNFe();
    servidor.servicoCancelamento();
    // One company issuing NF-e through the server and 1,010 authorised notes with their keys.
    std::string dados = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, uf, cgc) VALUES (9904, 'Frigorífico Bench', 'SP', '99.888.777/0001-66');
INSERT INTO velmo_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (9904, 1);
INSERT INTO velmo_nfe.parametros (codigo_empresa, mensageiro, edoc_delimitador, edoc_host, edoc_porta, edoc_grupo, edoc_usuario,
                                  edoc_senha) VALUES (9904, 'M', '|', '127.0.0.1', PORTA, 'BENCH', 'bench', 'bench-edoc');
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie, nome_dest,
                                   chave_acesso, tipo_documento)
SELECT 991000 + g, 9904, 'A', 1, g, 'NF', '1', 'Cliente Bench', '352612998887770001665500100' || lpad(CAST(g AS text), 17, '0'), 1
  FROM generate_series(1, 2020) g;
ANALYZE;)SQL";
    dados.replace(dados.find("PORTA"), 5, std::to_string(servidor.porta()));
    executa(conn, dados);

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript instala(script);
    auto* painel = platform::ui::Form::Create<edoc::TF_eDoc>(nullptr);
    painel->vCodigoEmpresa = 9904;
    painel->carregarParametrosEdoc(QVariant());

    // The bare cancellation, on a raw session of its own.
    PGconn* nua = bench::connect(dsn, "edoc_server_cancel");
    bench::Bare sql(nua, "edoc_server_cancel");
    for (const auto& [nome, texto] : std::initializer_list<std::pair<const char*, const char*>>{
             {"nota", edoc::Q_cancelamento_SQL}, {"mdfe", edoc::ExisteMDFeAtivo_SQL}, {"processamento", edoc::SetarNFeProcessamento_SQL},
             {"usuario", edoc::SetUsuario_SQL}, {"cancela", edoc::CancelarNFe_SQL}, {"cancelada", edoc::SetarSituacaoNFeCancelada_SQL}})
        sql.prepare(nome, texto);
    const auto cancelamentoNu = [&](int g) {
        const std::string id = std::to_string(991000 + g);
        const QString chave = QStringLiteral("352612998887770001665500100") + QString::number(g).rightJustified(17, u'0');
        PQclear(sql.query("nota", {{"id_nota_fiscal", id}}));
        PQclear(sql.query("mdfe", {{"ID_NOTA", id}, {"ID_CTE", "0"}}));
        sql.exec("BEGIN");
        sql.run("processamento", {{"ID_NOTA", id}});
        sql.exec("COMMIT");
        sql.exec("BEGIN");
        sql.run("usuario");
        sql.run("cancela", {{"id_nota_fiscal", id}, {"reimprime_nota", "0"}, {"justificativa", "Cancelamento de medição do bench"},
                            {"data_cancelamento", "2026-12-19 10:00:00"}, {"motivo_cancelamento", ""}});
        painel->servidor.post(QStringLiteral("/VoruzizEROVad/nfe/cancela"),
                              {QStringLiteral("ChaveNota=") + chave + QStringLiteral("&Justificativa=bench"), QStringLiteral("CNPJ=1"),
                               QStringLiteral("Grupo=BENCH")},
                              true);
        const QStringList estado = painel->servidor.get(QStringLiteral("/VoruzizEROVad/nfe/consulta?limite=1&Campos=situacao&Filtro=chave=") + chave)
                                       .split(u'|');
        sql.exec("COMMIT");
        PQclear(sql.query("nota", {{"id_nota_fiscal", id}}));
        const QString xml =
            painel->servidor.get(QStringLiteral("/VoruzizEROVad/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave=") +
                                 chave);
        sql.exec("BEGIN");
        sql.run("cancelada", {{"XML", xml.toStdString()}, {"PROTOCOLO", estado.value(0).toStdString()}, {"DATA", "19/12/2026 10:00:00"},
                              {"ID_NOTA", id}});
        sql.exec("COMMIT");
    };

    std::string linha;
    double porNota[2] = {0, 0};
    int i = 0, falhas = 0;
    for (const auto& [primeira, n] : {std::pair{1, 10}, std::pair{11, 1000}}) {
        QList<long long> notas;
        for (int g = primeira; g < primeira + n; ++g) notas << 991000 + g;
        velmo::LimpaClausulaIn(1);
        velmo::InsereClausulaInNumeros(1, notas);
        painel->Q_NFeSelecionada->Close();
        painel->Q_NFeSelecionada->Open();
        edoc::CancelamentoServidor canc(*painel);
        script.ExpectModal(QStringLiteral("F_eDocCancelamento"), [](platform::ui::Form& f) {
            auto& d = static_cast<edoc::TF_eDocCancelamento&>(f);
            d.MemoJustificativaCancelamento->SetText(QStringLiteral("Cancelamento de medição do bench"));
            d.B_Sair->Click();
        });
        const long long antes = db.log().count();
        auto t0 = Clock::now();
        canc.gerenciaCancelamento(*painel->Q_NFeSelecionada);
        auto t1 = Clock::now();
        const long long enviados = db.log().count() - antes;
        const double statements = double(enviados) / n;
        porNota[i++] = double(enviados);
        const long long canceladas = conta(conn, "SELECT count(*) FROM velmo_nfe.nota_fiscal WHERE situacao = 'C' AND id_nota_fiscal BETWEEN " +
                                                     std::to_string(991000 + primeira) + " AND " + std::to_string(991000 + primeira + n - 1));
        if (canceladas != n) ++falhas;

        const long long nuasAntes = sql.statements;
        auto tn = Clock::now();
        for (int g = primeira; g < primeira + n; ++g) cancelamentoNu(1010 + g);
        const double msNu = bench::seconds(tn, Clock::now()) * 1000 / n, nuas = double(sql.statements - nuasAntes) / n;
        // The fake's bare round trip: the same three requests of one note, by the client alone.
        const int vezes = 50;
        auto t2 = Clock::now();
        for (int v = 0; v < vezes; ++v) {
            const QString chave = QStringLiteral("352612998887770001665500100") + QString::number(900000 + v).rightJustified(17, u'0');
            painel->servidor.post(QStringLiteral("/VoruzizEROVad/nfe/cancela"),
                                  {QStringLiteral("ChaveNota=") + chave + QStringLiteral("&Justificativa=bench"), QStringLiteral("CNPJ=1"),
                                   QStringLiteral("Grupo=BENCH")},
                                  true);
            painel->servidor.get(QStringLiteral("/VoruzizEROVad/nfe/consulta?limite=1&Campos=situacao&Filtro=chave=") + chave);
            painel->servidor.get(QStringLiteral("/VoruzizEROVad/nfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdNFe&Filtro=chave=") +
                                 chave);
        }
        auto t3 = Clock::now();
        const double msRun = bench::seconds(t0, t1) * 1000 / n, msBare = bench::seconds(t2, t3) * 1000 / vezes;
        std::printf("%4d notes: cancellation %.3f ms per note, %.1f statements; the bare cancellation %.3f ms, %.0f statements; the fake's "
                    "round trip %.3f ms per note\n",
                    n, msRun, statements, msNu, nuas, msBare);
        if (n == 1000) {
            char b[300];
            std::snprintf(b, sizeof b,
                          "ratio %.2f (ours/bare ms per note, 1,000 notes cancelled at the document server: %.3f against the bare cancellation's "
                          "%.3f through libpq and the same requests), %.1f statements per note against %.0f",
                          msNu > 0 ? msRun / msNu : 0.0, msRun, msNu, statements, nuas);
            linha = b;
        }
    }
    painel->Free();
    velmo::LimpaClausulaIn(1);
    db.setHandle(nullptr);
    PQfinish(conn);
    PQfinish(nua);
    // The same statements for each note: what 990 more notes add is a whole number per note.
    const double marginal = (porNota[1] - porNota[0]) / 990;
    std::printf("%.2f statements per added note, %.0f per run besides\n", marginal, porNota[0] - 10 * marginal);
    // Less a look-up or two the first run makes once for the process (the situations' descriptions).
    if (std::abs(porNota[1] - porNota[0] - 990 * std::round(marginal)) > 2) ++falhas;
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}

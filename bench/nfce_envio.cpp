// Sends 10 and then 1,000 point-of-sale coupons of one item, one by one, to the fake document
// server on 127.0.0.1 (EnviarNFCe with a progress memo, as a point of sale does: checks, batch
// number, TX2, upload, query, stored outcome, XML and log) and prints the time per coupon and the
// statements one coupon sends beside a bare send of other coupons of the same kind: the least the
// same work needs, the statements of the send (the coupon read, its emission date, the batch
// number, the mark with the log, the TX2 queries, the TX2 and the XML stored, the authorisation
// with the log, the final log and situation) prepared once and run through libpq, the same TX2
// text built from their rows, and the same three requests (configuration, upload, query).
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: at most 3x the bare send; statements per coupon the same for 10 and 1,000 coupons.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "CuponsNFCe.h"
#include "edoc/U_eDoc_NFCe.h"
#include "edoc/U_eDoc_NFCe_Comum.h"
#include "edoc/U_eDoc_NFCe_SQL.h"
#include "edoc/U_eDocServidor.h"
#include "fixtures/FakeServidorEdoc.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/ui/Controls.h"

using Clock = std::chrono::steady_clock;

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "nfce_envio"); }

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    fakes::FakeServidorEdoc servidor({"45678912000155", "BENCH", "caixa", "bench"});
    servidor.status("Homologação", "Normal");
    servidor.cupons();
    const bench::OwnDatabase banco("velmo_bench_nfce_envio", "nfce_envio");
    std::string dsn = banco.dsn();
    PGconn* conn = bench::connect(dsn, "nfce_envio");
    // A company whose station reaches the fake, and 1,010 typing coupons of one item paid in cash
    // for our send and as many for the bare one.
    executa(conn, bench::cuponsNFCe(servidor.porta(), "D", 2020) + "ANALYZE;");

    // The point of sale's connection is the shared session here, so one log counts every statement.
    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    bench::PainelMudo painel;
    platform::ui::Label ambiente(nullptr, QStringLiteral("lblAmbiente"), QStringLiteral("Homologação"));
    edoc::TeDocNFCe nfce(painel, false);
    nfce.lblAmbiente = &ambiente;
    nfce.conectarPDV(db);
    nfce.setarParametrosEDocNFCe(9907, edoc::TTipoConexao::tcDBE, 997, edoc::TOrigemEnvio_Log::oePDV);
    platform::ui::Memo fita(nullptr, QStringLiteral("mmFita"));
    const edoc::TFormaEmissao normal{1, QStringLiteral("Normal"), QString()};

    // The bare round trip: the fake's status answer, through the same client.
    edoc::TClienteServidorEdoc bare;
    bare.definirLogin(QStringLiteral("127.0.0.1"), QString::number(servidor.porta()), QStringLiteral("45678912000155"), QStringLiteral("BENCH"),
                      QStringLiteral("caixa"), QStringLiteral("bench"), QStringLiteral("|"));

    // The bare send, on a raw session of its own.
    PGconn* nua = bench::connect(dsn, "nfce_envio");
    bench::Bare sql(nua, "nfce_envio");
    using namespace edoc;
    using namespace edoc::nfce;
    for (const auto& [nome, texto] : std::initializer_list<std::pair<const char*, const char*>>{
             {"cupom", Q_NFCe_SQL}, {"data", DataEmissaoCupom_SQL}, {"lote", NumeroLoteNFCe_SQL}, {"log", GravarLogVendaCupom_SQL},
             {"marca", MarcaNFCeProcessamento_SQL}, {"empresa", Q_CupomNFCe_SQL}, {"cst900", Q_existeCST900_NFCe_SQL},
             {"cabecalho", Q_TagsNFCe_SQL}, {"totais", Q_TagsNFCe_Soma_Totais_SQL}, {"itens", Q_TagsNFCeItem_SQL},
             {"categoria", Q_CategoriaCupomNFCe_SQL}, {"vigencia", VigenciaIntermediadorNFCe_SQL}, {"pagamentos", Q_ParteNFCe_SQL},
             {"intermediador", Q_Parte_YB_SQL}, {"tx2", GravarTX2NFCe_SQL}, {"xml", GravarXMLRetornoSefaz_SQL},
             {"autorizada", NFCeAutorizada_SQL}})
        sql.prepare(nome, texto);
    // Every column but the row key as a line "NAME=value", nulls and empty values left out.
    const auto linhas = [](PGresult* r, QStringList& tx2, const char* antes = nullptr, const char* depois = nullptr) {
        for (int l = 0; l < PQntuples(r); ++l) {
            if (antes) tx2 << QString::fromLatin1(antes);
            for (int c = 0; c + 1 < PQnfields(r); ++c) {
                if (PQgetisnull(r, l, c) || !*PQgetvalue(r, l, c)) continue;
                tx2 << QString::fromLatin1(PQfname(r, c)).toUpper() + u'=' + QString::fromUtf8(PQgetvalue(r, l, c)).simplified();
            }
            if (depois) tx2 << QString::fromLatin1(depois);
        }
        PQclear(r);
    };
    const auto envioNu = [&](qint64 idCupom) {
        const std::string id = std::to_string(idCupom);
        const std::pair<const char*, std::string> cupom{"ID_CUPOM", id}, pCupom{"P_ID_CUPOM", id};
        PGresult* c = sql.query("cupom", {cupom});
        const QString chave = QString::fromLatin1(PQgetvalue(c, 0, PQfnumber(c, "chave_acesso")));
        PQclear(c);
        sql.exec("BEGIN");
        sql.run("data", {cupom});
        sql.exec("COMMIT");
        bare.retornarNumeracaoAutomatica(QStringLiteral("NFCE"));
        QStringList tx2{QStringLiteral("Formato=tx2"), QStringLiteral("NumLote=") + QString::fromStdString(sql.run("lote"))};
        QString fita = QStringLiteral("   Início do Envio da NFCe a SEFAZ");
        sql.exec("BEGIN");
        sql.run("log", {cupom, {"LOG", fita.toStdString()}});
        sql.run("marca", {cupom});
        sql.exec("COMMIT");
        c = sql.query("empresa", {pCupom});
        const std::string empresa = PQgetvalue(c, 0, 0), modelo = PQgetvalue(c, 0, 1);
        PQclear(c);
        const std::pair<const char*, std::string> pEmpresa{"EMPRESA", empresa}, pModelo{"MODELO_DOC", modelo}, pAmbiente{"AMBIENTE", "H"};
        const std::string cst900 = sql.run("cst900", {pCupom}).empty() ? "0" : "1";
        tx2 << QStringLiteral("INCLUIR");
        linhas(sql.query("cabecalho", {pCupom, {"PTIPO_ENVIO", "NFCE"}, {"PVERSAO_XML", "4.00"}, {"PVERSAO_XML_NFE", "4.00"}, pEmpresa,
                                       pModelo, pAmbiente}),
               tx2);
        linhas(sql.query("totais", {pCupom, {"PEXISTECST900", cst900}, {"PVERSAO_XML_NFE", "4.00"}}), tx2);
        linhas(sql.query("itens", {pCupom}), tx2, "INCLUIRITEM", "SALVARITEM");
        sql.run("categoria", {pCupom});
        sql.run("vigencia", {pEmpresa, pModelo, pAmbiente});
        linhas(sql.query("pagamentos", {pCupom, {"PVERSAO_XML", "4.00"}, {"ENVIOU_B25C", "0"}, {"CNPJ_INTERMED", ""}, pEmpresa, pModelo,
                                        pAmbiente, {"PNATIVO", "0"}}),
               tx2, "INCLUIRPARTE=YA", "SALVARPARTE=YA");
        PQclear(sql.query("intermediador", {{"ENVIOU_B25C", "0"}, {"CNPJ_INTERMED", ""}, {"ID_PERFIL", ""}}));
        tx2 << QStringLiteral("Impressora=Caixa 01") << QStringLiteral("SALVAR");
        const QString texto = tx2.join(QStringLiteral("\r\n"));
        sql.run("tx2", {cupom, {"TXT2", texto.toStdString()}});
        bare.post(QStringLiteral("/VoruzizEROVad/nfce/envia"), {QStringLiteral("arquivo=") + enc(texto)}, true);
        const QString consulta = bare.get(QStringLiteral("/VoruzizEROVad/nfce/consulta?&Campos=") + kCampos +
                                          QStringLiteral("&Visao=TspdNFCe&Filtro=chave=") + enc(chave) + QStringLiteral("&Ordem=handle%20desc"));
        const QStringList campos = consulta.split(u'|');
        sql.run("xml", {cupom, {"XML", campos.size() > 12 ? campos.mid(12).join(u'|').toStdString() : std::string()},
                        {"RETORNO", consulta.toStdString()}});
        fita += QStringLiteral("\n   Processando retorno da SEFAZ...");
        sql.exec("BEGIN");
        sql.run("log", {cupom, {"LOG", fita.toStdString()}});
        sql.run("autorizada", {cupom, {"PROTOCOLO", campos.value(0).toStdString()}, {"DATA", "2026-12-19 10:00:00"},
                               {"CHAVE", chave.toStdString()}});
        sql.exec("COMMIT");
        fita += QStringLiteral("\n   Autorizado o uso da NFCe\nTérmino do Envio da NFCe a SEFAZ");
        sql.run("log", {cupom, {"LOG", fita.toStdString()}});
        sql.run("cupom", {cupom});
    };

    std::string linha;
    long long statements[2] = {0, 0};
    int falhas = 0, proximo = 1;
    for (int i = 0; i < 2; ++i) {
        const int n = i == 0 ? 10 : 1000;
        long long enviados = 0;
        const auto t0 = Clock::now();
        for (int k = 0; k < n; ++k, ++proximo) {
            fita.clear();
            const long long antes = db.log().count();
            if (!nfce.EnviarNFCe(9907000 + proximo, &fita, normal, edoc::TTipoEnvioNFCe::teNFCE)) ++falhas;
            enviados = db.log().count() - antes;
        }
        const auto t1 = Clock::now();
        const long long nuasAntes = sql.statements;
        for (int k = 0; k < n; ++k) envioNu(9907000 + 1010 + proximo - n + k);
        const auto t2 = Clock::now();
        for (int k = 0; k < n; ++k) bare.get(QStringLiteral("/VoruzizEROVad/nfce/status"));
        const auto t3 = Clock::now();
        statements[i] = enviados;
        const double ms = bench::seconds(t0, t1) * 1000 / n, msBare = bench::seconds(t1, t2) * 1000 / n,
                     msIda = bench::seconds(t2, t3) * 1000 / n;
        const double nuas = double(sql.statements - nuasAntes) / n;
        std::printf("%4d coupons: %.3f ms per coupon sent, %lld statements; the bare send %.3f ms, %.0f statements; "
                    "one round trip of the fake %.3f ms\n",
                    n, ms, enviados, msBare, nuas, msIda);
        if (n == 1000) {
            char b[300];
            std::snprintf(b, sizeof b, "ratio %.2f (ours/bare: %.3f ms per coupon sent to the fake document server, %.3f ms the bare send "
                          "of its statements through libpq and its three requests), %lld statements per coupon against %.0f",
                          ms / msBare, ms, msBare, enviados, nuas);
            linha = b;
        }
    }
    const long long autorizados =
        platform::db::Sql(QStringLiteral("SELECT count(*) FROM velmo_pdv.cupom WHERE codigo_empresa = 9907 AND situacao = 'A' AND id_cupom <= 9908010"))
            .Value()
            .toLongLong();
    if (autorizados != 1010) {
        std::printf("%lld of 1,010 coupons authorised\n", autorizados);
        ++falhas;
    }
    db.setHandle(nullptr);
    PQfinish(conn);
    PQfinish(nua);
    if (statements[0] != statements[1]) {
        std::printf("statements per coupon differ: %lld for 10 coupons, %lld for 1,000\n", statements[0], statements[1]);
        ++falhas;
    }
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}

// The CT-e of a trip sent in one batch through the document server (Envia on the trip tab of the
// document-server panel: check, processing mark, emission form, TX2, one post, one batch query,
// state and XML stored per CT-e, the endorsement step) against the fake document server on
// 127.0.0.1: a trip of 10 and one of 1,000 CT-e, copies of the demo's CT-e 988001 of company 2.
// Beside it, the bare send of 1,000 other CT-e of the same kind: the least the same work needs,
// the send's own statements prepared once and run through libpq (the check's vehicle and tag
// rows read once, the mark, the emission form, each group of the text read and written as its
// lines, the text stored), the same post of the batch and the same batch query, then the state
// and XML of each CT-e stored. Also the fake's bare round trip alone (one post and one query).
// Prints ms per CT-e and statements per CT-e.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: at most 3x the bare send; statements per CT-e the same for 10 and 1,000.
#include <chrono>
#include <cstdio>
#include <string>

#include "BenchDb.h"
#include "EDocPainelBench.h"
#include "CTeTX2Nu.h"
#include "edoc/U_eDocServidor_EnvioCTe_SQL.h"
#include "edoc/U_eDoc_Nativo_CTe_SQL.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocFabrica.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "cte_server_send";

// Trips 989010 (CT-e 9890001-9890010), 989100 (9890011-9891010) and, for the bare send, 989200
// (9891011-9892010) of company 2, each CT-e a copy of the demo's 988001 with its own number and key.
const char kCTe[] = R"SQL(
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (989010, 2), (989100, 2), (989200, 2);
CREATE TEMP TABLE bench_cte AS
SELECT n.id, n.viagem, n.numero, k43 || velmo_mat.digito_chave_nfe(k43) AS chave
  FROM (SELECT 9890000 + g AS id, CASE WHEN g <= 10 THEN 989010 WHEN g <= 1010 THEN 989100 ELSE 989200 END AS viagem,
               600000 + g AS numero
          FROM generate_series(1, 2010) g) n
 CROSS JOIN LATERAL (SELECT '35' || to_char(velmo.sysdate(), 'YYMM') || '2345678900019557002' || lpad(CAST(n.numero AS text), 9, '0')
                            || '1' || lpad(CAST(n.id - 9000000 AS text), 8, '0') AS k43) k;
CREATE TEMP TABLE bench_modelo AS SELECT * FROM velmo_fis.cte WHERE id_cte = 988001;
INSERT INTO velmo_fis.cte
SELECT (jsonb_populate_record(m, jsonb_build_object('id_cte', b.id, 'id_cte_viagem', b.viagem, 'numero_documento', b.numero,
                                                    'chave_acesso', b.chave, 'id_cte_viagem_pedido', NULL))).*
  FROM bench_modelo m CROSS JOIN bench_cte b;
INSERT INTO velmo_fis.cte_documento (id_cte_documento, id_cte, modelo, chave_acesso)
SELECT b.id, b.id, d.modelo, d.chave_acesso FROM bench_cte b CROSS JOIN velmo_fis.cte_documento d WHERE d.id_cte_documento = 988001;
INSERT INTO velmo_fis.cte_servico_componente (id_cte_servico_componente, id_cte, codigo_material, valor)
SELECT b.id, b.id, 'FRT988001', 1480.00 FROM bench_cte b;
INSERT INTO velmo_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade)
SELECT b.id, b.id, '01', 'PESO BRUTO', 15800.0 FROM bench_cte b;
INSERT INTO velmo_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, apolice, valor_carga)
SELECT b.id, b.id, 4, 988001, 'AP-988001', 31600.00 FROM bench_cte b;
INSERT INTO velmo_fis.cte_veiculo (id_cte_veiculo, id_cte, codigo_interno, renavam, placa, tara, capacidade_kg, tipo_propriedade,
       tipo_rodado, tipo_carroceria, uf)
SELECT b.id, b.id, 'SA01', '87654321', 'SAZ1A23', 8200, 24000, 'P', '03', '02', 'SP' FROM bench_cte b;
INSERT INTO velmo_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) SELECT b.id, b.id, 'JOSE RIBEIRO', '39053344705' FROM bench_cte b;
UPDATE velmo_nfe.parametros SET versao_cte_modal = '3.00' WHERE codigo_empresa = 2;
DROP TABLE bench_cte;
DROP TABLE bench_modelo;
ANALYZE;
)SQL";

// The batch answer of the fake server: every CT-e from `de` to `ate` authorised.
std::string loteAutorizado(long long de, long long ate) {
    platform::db::Query q(nullptr);
    q.SetSql(QStringLiteral("SELECT id_cte, chave_acesso, numero_documento FROM velmo_fis.cte WHERE id_cte BETWEEN :a AND :b ORDER BY id_cte"));
    q.ParamByName("a").setValue(de);
    q.ParamByName("b").setValue(ate);
    q.Open();
    std::string lote;
    for (q.First(); !q.Eof(); q.Next())
        lote += "1352600" + q.FieldByName("ID_CTE").AsString().toStdString() + "|" + q.FieldByName("CHAVE_ACESSO").AsString().toStdString() +
                "|100|Autorizado o uso do CT-e|AUTORIZADA|N|||19/12/2026 10:21:05|" + q.FieldByName("NUMERO_DOCUMENTO").AsString().toStdString() +
                "|2||<![CDATA[<cteProc versao=\"4.00\">" + q.FieldByName("ID_CTE").AsString().toStdString() + "</cteProc>]]>\r\n";
    return lote;
}

}  // namespace

int main(int argc, char** argv) {
    bench::AplicacaoEDoc aplicacao(argc, argv, false);
    // The endorsement service out of reach answers at once: the step is timed as it runs.
    qputenv("VELMO_SERVICO_AVERBACAO", "http://127.0.0.1:9");

    bench::Biblioteca b("velmo_bench_cte_server_send", kQuem, kCTe, 2);
    fakes::FakeServidorEdoc servidor(fakes::FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
    servidor.servicoNFe();
    // The server's converter is not timed: each CT-e's text is taken as it comes.
    servidor.servicoCTe([](const std::string&) { return std::string("<CTe/>"); });
    b.db().exec(QStringLiteral("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = 2"), {{"p", servidor.porta()}});
    bench::ExcecoesContadas excecoes(kQuem);
    int& falhas = excecoes.falhas;

    struct Caso {
        const char* nome;
        long long viagem, de, ate;
    } casos[] = {{"trip of 10", 989010, 9890001, 9890010}, {"trip of 1,000", 989100, 9890011, 9891010}};
    double ms[2] = {0, 0}, st[2] = {0, 0}, bare = 0, bareEnvio = 0, bareStatements = 0;
    int i = 0;
    // The bare send, on a raw session of its own.
    PGconn* nua = bench::connect(b.dsn(), kQuem);
    bench::Bare sql(nua, kQuem);
    for (const auto& [nome, texto] : std::initializer_list<std::pair<const char*, const char*>>{
             {"lote", edoc::NumeroLoteCTe_SQL},
             {"marca", edoc::MarcarCTeEnvio_SQL},
             {"forma", edoc::SetarFormaEmissaoCTe_SQL},
             {"autorizado", edoc::SetarSituacaoCTeAutorizado_SQL},
             {"xml", edoc::GravarXmlCTe_SQL}})
        sql.prepare(nome, texto);
    bench::preparaTX2CTe(sql);
    const auto envioNu = [&](edoc::TF_eDoc& p, long long de, long long ate) {
        std::string lote = "incluirenviCTe\r\nidLote=" + sql.run("lote") + "\r\nversao=3.00\r\nsalvarenviCTe\r\nFormato=tx2\r\n";
        for (long long id = de; id <= ate; ++id) {
            // The check reads the vehicles, and the text takes their lines as read.
            const std::string cte = std::to_string(id);
            std::string veiculos;
            sql.linhas("veic", {{"id_cte", cte}}, veiculos, "veic");
            sql.run("marca", {{"id_cte", cte}});
            sql.run("forma", {{"forma_emissao", "1"}, {"justificativa", ""}, {"id_cte", cte}});
            bench::tx2CTeNu(sql, cte, lote, &veiculos);
        }
        p.servidor.post(QStringLiteral("/VoruzizEROVad/cte/envia"), {QStringLiteral("arquivo=") + edoc::TClienteServidorEdoc::codifica(QString::fromStdString(lote))},
                        true);
        const QString consulta = p.servidor.get(
            QStringLiteral("/VoruzizEROVad/cte/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,dtCancelamento,"
                           "dtAutorizacao,nct,serie,nprotcanc,xmlcteautorizado&Visao=TspdCTe&Filtro=lote=1"));
        for (const QString& linha : consulta.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            const QStringList campos = linha.split(u'|');
            if (campos.size() < 13) continue;
            const std::string cte = campos.at(0).mid(7).toStdString();
            QString xml = campos.at(12);
            xml.remove(QStringLiteral("<![CDATA[")).remove(QStringLiteral("]]>"));
            sql.run("autorizado", {{"data_autorizacao", campos.at(8).toStdString()}, {"numero_protocolo", campos.at(0).toStdString()}, {"id_cte", cte}});
            sql.run("xml", {{"arquivo_cte", xml.toStdString()}, {"id_cte", cte}});
        }
    };
    for (const Caso& c : casos) {
        // The server authorises every CT-e of the trip in its batch query.
        fakes::FakeServidorEdoc::RoteiroCTe r;
        r.lote = loteAutorizado(c.de, c.ate);
        servidor.consultasCTe(r);
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{c.viagem});
        // The bare round trip, before the first trip's send: one CT-e's text, built beforehand, posted
        // 20 times and queried.
        const auto roundTrip = [&](edoc::TF_eDoc& p) {
            if (i == 1) {
                // The bare send, before the trip of 1,000, on trip 989200.
                fakes::FakeServidorEdoc::RoteiroCTe nu;
                nu.lote = loteAutorizado(9891011, 9892010);
                servidor.consultasCTe(nu);
                const long long antes = sql.statements;
                const auto t0 = Clock::now();
                envioNu(p, 9891011, 9892010);
                bareEnvio = bench::seconds(t0, Clock::now()) * 1000 / 1000;
                bareStatements = double(sql.statements - antes) / 1000;
                servidor.consultasCTe(r);
                return;
            }
            edoc::TCTe t;
            t.id_cte = c.de;
            p.montarTX2CTe(t);
            const QString texto =
                QStringLiteral("arquivo=") + edoc::TClienteServidorEdoc::codifica(QStringLiteral("Formato=tx2\r\n") + t.CTe.join(QStringLiteral("\r\n")));
            const auto t0 = Clock::now();
            for (int v = 0; v < 20; ++v) {
                p.servidor.post(QStringLiteral("/VoruzizEROVad/cte/envia"), {texto}, true);
                p.servidor.get(QStringLiteral("/VoruzizEROVad/cte/consulta?limite=1&Filtro=chave=") + t.chave_acesso);
            }
            bare = bench::seconds(t0, Clock::now()) * 1000 / 20;
        };
        bench::Envio envio;
        if (!bench::pressionaEnvia<edoc::TF_eDoc>(b, edoc::F_eDoc, QStringLiteral("F_eDoc"), 2, kQuem, &edoc::IImplementsEdoc::gerenciarViagem,
                                                  envio, roundTrip))
            return 1;
        const long long n = c.ate - c.de + 1;
        if (!bench::todosCTeAutorizados(b, c.de, c.ate, c.nome)) ++falhas;
        const bench::PorDocumento d = bench::porDocumento(envio, n);
        ms[i] = d.ms;
        st[i] = d.statements;
        std::printf("%-14s %5lld CT-e: %.2f ms per CT-e, %.1f statements per CT-e\n", c.nome, n, ms[i], st[i]);
        ++i;
    }
    velmo::LimpaClausulaIn(14);
    PQfinish(nua);
    if (!bench::todosCTeAutorizados(b, 9891011, 9892010, "bare send")) ++falhas;
    std::printf("the bare send: %.2f ms and %.1f statements per CT-e; the fake's round trip alone %.2f ms\n", bareEnvio, bareStatements, bare);
    std::printf("%s: ratio %.2f (ours/bare, ms per CT-e of 1,000 CT-e: %.2f against the bare send's %.2f through libpq and the same "
                "requests); %.1f and %.1f statements per CT-e for 10 and 1,000, %.1f bare\n",
                kQuem, bareEnvio > 0 ? ms[1] / bareEnvio : 0.0, ms[1], bareEnvio, st[0], st[1], bareStatements);
    return falhas ? 2 : 0;
}

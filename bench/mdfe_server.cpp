// The manifests (MDF-e) sent in one batch through the document server (Envia on the MDF-e tab of
// the document-server panel: numbering check, batch number, processing mark, emission form, TX2,
// one post, one query per answer line, state and XML stored per manifest, the audit rows) against
// the fake document server on 127.0.0.1: batches of 10 and 1,000 copies of the demo's typing
// manifest 213003 of company 2. Beside it, the least the same work needs: the statements the send
// sent, replayed bare through libpq in a transaction rolled back afterwards, and the fake's bare
// round trips (a post of a manifest's text built beforehand, standing for its share of the batch's
// post, its query and its XML). Prints ms per manifest and statements per manifest.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: statements per manifest the same for 10 and 1,000; at most 3x the bare work per manifest.
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "Reenvio.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDocServidor_MDFe.h"
#include "edoc/U_eDoc_MDFe_TX2.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"
#include "platform/ui/Application.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "mdfe_server";

// Manifests 8800001-8801010 of company 2 in typing, each a copy of 213003 with its children. The
// server's answer takes a line holding "999" for one keyed first: no key here holds it.
const char kMDFe[] = R"SQL(
CREATE TEMP TABLE bench_mdfe AS
SELECT 8800000 + row_number() OVER (ORDER BY c.g) AS id, c.numero, c.chave
  FROM (SELECT g, 700000 + g AS numero, k43 || velmo_mat.digito_chave_nfe(k43) AS chave
          FROM generate_series(1, 1200) g
         CROSS JOIN LATERAL (SELECT '35' || to_char(velmo.sysdate(), 'YYMM') || '2345678900019558001' || lpad(CAST(700000 + g AS text), 9, '0')
                                    || '1' || lpad(CAST(g AS text), 8, '0') AS k43) k) c
 WHERE c.chave NOT LIKE '%999%' AND CAST(c.numero AS text) NOT LIKE '%999%'
 ORDER BY c.g LIMIT 1010;
CREATE TEMP TABLE bench_modelo AS SELECT * FROM velmo_fis.mdfe WHERE id_mdfe = 213003;
INSERT INTO velmo_fis.mdfe
SELECT (jsonb_populate_record(m, jsonb_build_object('id_mdfe', b.id, 'numero_mdfe', b.numero, 'chave_acesso', b.chave))).*
  FROM bench_modelo m CROSS JOIN bench_mdfe b;
INSERT INTO velmo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte, id_cidade_descarga)
SELECT 10 * b.id + d.id_mdfe_documento - 2130030, b.id, d.id_cte, d.id_cidade_descarga
  FROM bench_mdfe b CROSS JOIN velmo_fis.mdfe_documento d WHERE d.id_mdfe = 213003;
INSERT INTO velmo_fis.mdfe_municipio_carregamento (id_mdfe_municipio_carregamento, id_mdfe, id_cidade)
SELECT b.id, b.id, c.id_cidade FROM bench_mdfe b CROSS JOIN velmo_fis.mdfe_municipio_carregamento c WHERE c.id_mdfe = 213003;
INSERT INTO velmo_fis.mdfe_veiculo (id_mdfe_veiculo, id_mdfe, ordem, codigo_interno, placa, tara, capacidade_kg, capacidade_m3,
       tipo_rodado, tipo_carroceria, uf, proprietario_terceiro)
SELECT b.id, b.id, 1, v.codigo_interno, v.placa, v.tara, v.capacidade_kg, v.capacidade_m3, v.tipo_rodado, v.tipo_carroceria, v.uf, 0
  FROM bench_mdfe b CROSS JOIN velmo_fis.mdfe_veiculo v WHERE v.id_mdfe = 213003;
INSERT INTO velmo_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf)
SELECT b.id, b.id, m.nome, m.cpf FROM bench_mdfe b CROSS JOIN velmo_fis.mdfe_motorista m WHERE m.id_mdfe = 213003;
INSERT INTO velmo_fis.mdfe_ciot (id_mdfe_ciot, id_mdfe, ciot, cnpj_responsavel)
SELECT b.id, b.id, c.ciot, c.cnpj_responsavel FROM bench_mdfe b CROSS JOIN velmo_fis.mdfe_ciot c WHERE c.id_mdfe = 213003;
INSERT INTO velmo_fis.mdfe_vale_pedagio (id_mdfe_vale_pedagio, id_mdfe, cnpj_fornecedor, cnpj_pagador, numero_compra, valor,
       tipo_vale_pedagio, categoria_combinacao_veicular)
SELECT b.id, b.id, v.cnpj_fornecedor, v.cnpj_pagador, v.numero_compra, v.valor, v.tipo_vale_pedagio, v.categoria_combinacao_veicular
  FROM bench_mdfe b CROSS JOIN velmo_fis.mdfe_vale_pedagio v WHERE v.id_mdfe = 213003;
INSERT INTO velmo_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro, cnpj_responsavel, nome_seguradora, cnpj_seguradora,
       numero_apolice)
SELECT b.id, b.id, s.responsavel_seguro, s.cnpj_responsavel, s.nome_seguradora, s.cnpj_seguradora, s.numero_apolice
  FROM bench_mdfe b CROSS JOIN velmo_fis.mdfe_seguro s WHERE s.id_mdfe = 213003;
INSERT INTO velmo_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao)
SELECT b.id, b.id, a.numero_averbacao FROM bench_mdfe b CROSS JOIN velmo_fis.mdfe_seguro_averbacao a WHERE a.id_mdfe_seguro = 213003;
DROP TABLE bench_mdfe;
DROP TABLE bench_modelo;
ANALYZE;
)SQL";

std::string linhaConsulta(const std::string& chave, const std::string& numero) {
    return "135260000000001|" + chave + "|100|Autorizado o uso do MDF-e|AUTORIZADA|N|||19/12/2026 11:00:00|" + numero + "|1|||||";
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    QTemporaryDir dados;
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());

    bench::Biblioteca b("velmo_bench_mdfe_server", kQuem, kMDFe, 2);
    // The panel's manifest send, as the library's start-up fills it.
    edoc::RegistraMDFeServidor();
    fakes::FakeServidorEdoc servidor(fakes::FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
    servidor.servicoNFe();
    // Each send is answered "REGISTRADA" per manifest of the batch; each query authorises it.
    std::mutex mu;
    std::string envio;
    std::map<std::string, std::string> consultas;
    servidor.caminho("POST", "/VoruzizEROVad/mdfe/envia", [&](const fakes::FakeServidorEdoc::Pedido&) {
        std::lock_guard<std::mutex> l(mu);
        return fakes::FakeServidorEdoc::Resposta{200, envio};
    });
    servidor.caminho("GET", "/VoruzizEROVad/mdfe/consulta", [&](const fakes::FakeServidorEdoc::Pedido& p) {
        if (p.parametro("Campos") == "xml") return fakes::FakeServidorEdoc::Resposta{200, "<mdfeProc versao=\"3.00\"/>"};
        const std::string filtro = p.parametro("Filtro");
        const std::string chave = filtro.substr(filtro.find('=') + 1);
        std::lock_guard<std::mutex> l(mu);
        const auto i = consultas.find(chave);
        return fakes::FakeServidorEdoc::Resposta{200, i == consultas.end() ? std::string() : i->second};
    });
    b.db().exec(QStringLiteral("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = 2"), {{"p", servidor.porta()}});
    int falhas = 0;
    platform::ui::Application::Instance().OnException = [&falhas](QObject*, const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", kQuem, e.what());
        ++falhas;
    };

    struct Caso {
        const char* nome;
        long long de, ate;
    } casos[] = {{"batch of 10", 8800001, 8800010}, {"batch of 1,000", 8800011, 8801010}};
    double ms[2] = {0, 0}, st[2] = {0, 0}, bare = 0, replay[2] = {0, 0};
    int i = 0;
    for (const Caso& c : casos) {
        QList<long long> ids;
        {
            std::lock_guard<std::mutex> l(mu);
            envio.clear();
            platform::db::Query q(nullptr);
            q.SetSql(QStringLiteral("SELECT id_mdfe, chave_acesso, numero_mdfe FROM velmo_fis.mdfe WHERE id_mdfe BETWEEN :a AND :b ORDER BY id_mdfe"));
            q.ParamByName("a").setValue(c.de);
            q.ParamByName("b").setValue(c.ate);
            q.Open();
            for (q.First(); !q.Eof(); q.Next()) {
                const std::string chave = q.FieldByName("CHAVE_ACESSO").AsString().toStdString();
                ids << q.FieldByName("ID_MDFE").AsInteger();
                envio += "1|" + chave + "|REGISTRADA\r\n";
                consultas[chave] = linhaConsulta(chave, q.FieldByName("NUMERO_MDFE").AsString().toStdString());
            }
        }
        double segundos = 0;
        long long statements = 0;
        velmo::LimpaClausulaIn(16);
        velmo::InsereClausulaInNumeros(16, ids);
        b.script.ExpectModal(QStringLiteral("F_eDoc"), [&](platform::ui::Form& f) {
            auto& p = static_cast<edoc::TF_eDoc&>(f);
            if (i == 0) {
                // The bare round trip: one manifest's text, built beforehand, posted 20 times with
                // its query and its XML.
                edoc::TMDFe m;
                m.id_mdfe = c.de;
                edoc::montarTX2MDFe(p, m, QStringLiteral("1"));
                const QString texto = QStringLiteral("arquivo=") +
                                      edoc::TClienteServidorEdoc::codifica(QStringLiteral("Formato=tx2\r\n") + m.MDFe.join(QStringLiteral("\r\n")));
                const QString chave = QString::fromStdString(consultas.begin()->first);
                const auto t0 = Clock::now();
                for (int v = 0; v < 20; ++v) {
                    p.servidor.post(QStringLiteral("/VoruzizEROVad/mdfe/envia"), {texto}, true);
                    p.servidor.get(QStringLiteral("/VoruzizEROVad/mdfe/consulta?Campos=situacao&Filtro=chave=") + chave);
                    p.servidor.get(QStringLiteral("/VoruzizEROVad/mdfe/consulta?limite=1&Campos=xml&Visao=TspdMDFe&Filtro=chave=") + chave);
                }
                bare = bench::seconds(t0, Clock::now()) * 1000 / 20;
            }
            std::vector<platform::db::SentStatement> enviadas;
            {
                const bench::GravaEnviadas grava(b.db(), enviadas);
                const long long antes = b.db().log().count();
                const auto t0 = Clock::now();
                p.btnEnvia->Click();
                segundos = bench::seconds(t0, Clock::now());
                statements = b.db().log().count() - antes;
            }
            replay[i] = bench::reenvia(b.conn, enviadas, {}, kQuem).ms;
            p.Close();
        });
        auto referencia = edoc::CreateEDocInterface(2);
        referencia->gerenciarMDFe();
        referencia.reset();
        if (edoc::F_eDoc.Assigned()) edoc::F_eDoc->Free();
        const long long n = c.ate - c.de + 1;
        const long long ok = b.db()
                                 .scalar(QStringLiteral("SELECT count(*) FROM velmo_fis.mdfe WHERE id_mdfe BETWEEN :a AND :b AND situacao = 'A' "
                                                        "AND arquivo_mdfe IS NOT NULL"),
                                         {{"a", c.de}, {"b", c.ate}})
                                 .toLongLong();
        if (ok != n) {
            std::printf("%s: %lld of %lld manifests authorised with their XML\n", c.nome, ok, n);
            ++falhas;
        }
        ms[i] = segundos * 1000 / double(n);
        st[i] = double(statements) / double(n);
        replay[i] /= double(n);
        std::printf("%-15s %5lld manifests: %.2f ms per manifest, %.1f statements per manifest; bare %.2f ms per manifest "
                    "(its statements replayed %.2f, round trips %.2f)\n",
                    c.nome, n, ms[i], st[i], replay[i] + bare, replay[i], bare);
        ++i;
    }
    velmo::LimpaClausulaIn(16);
    platform::ui::Application::Instance().OnException = nullptr;
    const double nua = replay[1] + bare;
    std::printf("%s: ratio %.2f (ours/bare, ms per manifest of 1,000 manifests: %.2f against its statements replayed and the fake's "
                "bare round trips %.2f; %.2f at 10); %.1f and %.1f statements per manifest for 10 and 1,000\n",
                kQuem, nua > 0 ? ms[1] / nua : 0.0, ms[1], nua, replay[0] + bare > 0 ? ms[0] / (replay[0] + bare) : 0.0, st[0], st[1]);
    return falhas ? 2 : 0;
}

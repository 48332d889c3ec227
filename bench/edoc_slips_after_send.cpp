// The online slips of the document-server panel after a send: incluirBoletosPlugBoleto on the
// NF-e tab for a note of 10 and one of 1,000 titles against the slip service's stand-in on
// 127.0.0.1 (one registration per title, then the state query, print request and download of
// each PDF, the first one opened). Prints ms per title beside the bare run (the same statements,
// recorded with their values from the run of ours, each prepared once and sent again through
// libpq, the same requests by the same client, each PDF written to a file: the least the same
// work needs) and the statements per title the dataset layer sent.
// The service's pauses run on a fixed clock: they are the service's, not ours.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: at most 3x the bare run; statements per title constant.
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "Aplicacao.h"
#include "Reenvio.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "edoc/U_PainelEDoc.h"
#include "frame/U_VELMO.h"
#include "platform/os/Shell.h"
#include "platform/rtl/Clock.h"
#include "platform/ui/Controls.h"
#include "slips/FakePlugBoleto.h"
#include "slips/U_PlugBoleto.h"
#include "edoc/acoes/U_eDoc_Nativo_PassosEnvio.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "edoc_slips_after_send";

// Notes 9890001 (10 titles) and 9890002 (1,000 titles) of customer 9331 on load 9331, each title
// of bank 237 at account 4701, which the slip service holds.
const char kTitulos[] = R"SQL(
UPDATE velmo_fin.conta_corrente SET id_conta_plugboleto = 'PB-4701' WHERE sequencial_conta_corrente = 4701;
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie, nome_dest,
       data_emissao, tipo_documento, origem, id_entidade_dest, usuario_criacao, data_criacao)
SELECT 9890000 + g, 3, 'A', 1, 9890000 + g, 'NF', '1', 'EMPORIO DAS CARNES LTDA', TIMESTAMP '2026-12-15 08:30:00', 1, 'A', 9331, 'VELMO',
       TIMESTAMP '2026-12-15 08:30:00' FROM generate_series(1, 2) g;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente, sequencial_romaneio,
       especie, serie, data_saida, data_emissao, valor_total)
SELECT 9890000 + g, 9890000 + g, 9890000 + g, 3, 9331, 9331, 'NF', '1', TIMESTAMP '2026-12-15 09:00:00', TIMESTAMP '2026-12-15 08:30:00',
       10000 FROM generate_series(1, 2) g;
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, codigo_cliente,
       codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor, numero_titulo_banco, origem)
SELECT 98900000 + g, 'B' || g, 1, 3, 9331, 237, 1, TIMESTAMP '2026-12-15 08:30:00', TIMESTAMP '2027-01-15 00:00:00',
       TIMESTAMP '2027-01-15 00:00:00', 91.80, 'NB' || g, 'F' FROM generate_series(1, 1010) g;
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT 98900000 + g, CASE WHEN g <= 10 THEN 9890001 ELSE 9890002 END FROM generate_series(1, 1010) g;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    QTemporaryDir temporaria;
    qputenv("TMPDIR", temporaria.path().toUtf8());
    slipstest::FakePlugBoleto plug;
    std::atomic<int> registrados{0};
    // The requests of the run of ours, for the bare one to send the same.
    std::atomic<bool> gravando{false};
    std::vector<slipstest::FakePlugBoleto::Pedido> pedidos;
    plug.responde([&](const slipstest::FakePlugBoleto::Pedido& p) {
        using R = slipstest::FakePlugBoleto::Resposta;
        if (gravando) pedidos.push_back(p);
        if (p.method == "POST" && p.path == "/api/v1/boletos/lote")
            return R{200, R"({"_status":"sucesso","_dados":{"_sucesso":[{"idintegracao":"PB)" + std::to_string(++registrados) + R"("}],"_falha":[]}})"};
        if (p.method == "GET" && p.path == "/api/v1/boletos") return R{200, R"({"_dados":[{"idintegracao":"X","situacao":"SALVO"}]})"};
        if (p.path == "/api/v1/boletos/impressao/lote") return R{200, R"({"_dados":{"protocolo":"P7"}})"};
        if (p.path == "/api/v1/boletos/impressao/lote/P7") return R{200, "%PDF-1.4 boleto", "application/pdf"};
        return R{404, "?"};
    });
    for (const char* a : {"VELMO_PLUGBOLETO_API_PRODUCAO", "VELMO_PLUGBOLETO_IMPRESSAO_PRODUCAO", "VELMO_PLUGBOLETO_API_HOMOLOGACAO",
                          "VELMO_PLUGBOLETO_IMPRESSAO_HOMOLOGACAO"})
        qputenv(a, plug.base().c_str());
    qputenv("VELMO_PLUGBOLETO_CNPJ_SH", "11222333000181");
    qputenv("VELMO_PLUGBOLETO_TOKEN_SH", "0123456789abcdef0123456789abcdef");
    bench::Biblioteca b("velmo_bench_edoc_slips_after_send", kQuem, kTitulos, 3);
    edoc::RegistraPassosEnvioNFe();
    rtl::SetNowFixed(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
    int abertos = 0;
    platform::os::launcher() = [&](const QString&, const QStringList&) { return ++abertos, true; };
    auto* painel = platform::ui::Form::Create<edoc::TF_eDoc>(nullptr);
    PGconn* nua = bench::connect(b.dsn(), kQuem);
    bench::Reenvio reenvio(nua, bench::Reenvio::ComoEnviado, kQuem);
    reenvio.naSessaoDe(b.db());
    for (platform::ui::TabSheet* t : {painel->TabSheetRomaneio, painel->TabSheetCTe, painel->TabSheetViagem, painel->TabSheetMDFe,
                                      painel->TabSheetNFSe, painel->TabSheetOrdemCompra, painel->TabSheetNotasDestinadas})
        t->SetTabVisible(false);
    painel->TabSheetNFe->SetTabVisible(true);
    painel->pcDocumentos->SetActivePage(painel->TabSheetNFe);
    int falhas = 0;

    struct Caso {
        const char* nome;
        long long nota;
        int titulos;
    };
    for (const Caso& c : {Caso{"10 titles", 9890001, 10}, Caso{"1,000 titles", 9890002, 1000}}) {
        painel->Q_NFe->Close();
        painel->Q_NFe->ParamByName(QStringLiteral("id_nota_fiscal")).setValue(c.nota);
        painel->Q_NFe->Open();
        painel->RichProgresso->clear();
        const int registrosAntes = registrados, abertosAntes = abertos;
        const long long antes = b.db().log().count();
        std::vector<platform::db::SentStatement> enviados;
        pedidos.clear();
        gravando = true;
        std::optional<bench::GravaEnviadas> grava;
        grava.emplace(b.db(), enviados);
        auto t0 = Clock::now();
        painel->incluirBoletosPlugBoleto();
        const double nosso = bench::seconds(t0, Clock::now());
        grava.reset();
        gravando = false;
        const long long instrucoes = b.db().log().count() - antes;
        const long long ligados = b.db()
                                      .scalar(QStringLiteral("SELECT count(*) FROM velmo_fin.titulo_receber tr JOIN velmo_fin.relacionamento_titulo_receber rt "
                                                             "ON rt.sequencial_titulo_receber = tr.sequencial_titulo_receber WHERE rt.sequencial_nota_saida = %1 "
                                                             "AND tr.id_integracao_plugboleto IS NOT NULL")
                                                  .arg(c.nota))
                                      .toLongLong();
        if (registrados - registrosAntes != c.titulos || ligados != c.titulos || abertos - abertosAntes != 1) {
            std::printf("%s: %d registrations, %lld titles linked, %d PDFs opened: %s\n", c.nome, registrados - registrosAntes, ligados,
                        abertos - abertosAntes, painel->RichProgresso->toPlainText().toUtf8().constData());
            ++falhas;
        }
        // The bare run: the same statements sent again through libpq, the same requests sent by
        // the same client, each PDF written to a file.
        auto http = slips::CriaHttpPlugBoleto(nullptr);
        const QString base = QString::fromStdString(plug.base());
        std::string texto;
        const std::vector<slipstest::FakePlugBoleto::Pedido> mesmos = pedidos;
        t0 = Clock::now();
        reenvio.envia(enviados, texto);
        int pdfs = 0;
        for (const auto& p : mesmos) {
            const QString url = base + QString::fromStdString(p.target);
            const QByteArray r = p.method == "POST" ? http->Post(url, QString::fromStdString(p.body)) : http->Get(url);
            if (r.startsWith("%PDF")) {
                QFile f(temporaria.filePath(QStringLiteral("nu%1.pdf").arg(++pdfs)));
                if (f.open(QIODevice::WriteOnly)) f.write(r);
            }
        }
        const double nu = bench::seconds(t0, Clock::now());
        std::printf("%-13s online slips %.3f ms per title (bare %.3f: the same %zu statements and %zu requests), %.2f statements per title\n",
                    c.nome, nosso * 1000 / c.titulos, nu * 1000 / c.titulos, enviados.size(), mesmos.size(), double(instrucoes) / c.titulos);
        if (c.titulos == 1000)
            std::printf("ratio %.2f (ours/bare: the same statements through libpq and the same requests, ms per title, 1,000 titles)\n",
                        nu > 0 ? nosso / nu : 0.0);
    }
    painel->Free();
    reenvio.solta();
    PQfinish(nua);
    rtl::ResetNow();
    return falhas ? 2 : 0;
}

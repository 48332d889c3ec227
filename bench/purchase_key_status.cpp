// The access keys of new purchase notes checked at the company's XML server, typed into the note
// screen as a clerk does, 10 and 1,000 keys in a row, each unknown at first: the status query,
// the DF-e synchronisation and the query again (three requests per key) against the fake server
// on 127.0.0.1 (HTTPS status service, HTTP synchronisation). Beside it the least the same work
// needs: the same three requests per key, their bodies made once, sent bare through the HTTP
// client. The screen's 300 ms pause before the synchronisation's outcome runs under a fixed
// clock (it waits for nobody here). Prints ms and requests per key. Needs the test cluster
// (scripts/pg start test) and its template database, or VELMO_BENCH_DSN naming a database with
// the schema.
// Goal: at most 3x the bare requests at 10 and 1,000 keys, flat from 10 to 1,000.

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "NotasEntradaBench.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeNotasDestinadas.h"
#include "platform/net/Net.h"
#include "platform/net/SoapClient.h"
#include "platform/rtl/Clock.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "soap/WS_MDE/WS_MDE.h"

using Clock = std::chrono::steady_clock;

namespace {

QString chave(int n) { return QStringLiteral("412603250100010001485500100%1").arg(n, 17, 10, QLatin1Char('0')); }

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    const fakes::FakeServidorEdoc::Login login{"12345678000195", "BENCH", "compras", "senha-bench"};
    fakes::FakeNotasDestinadas fake(login);
    qputenv("VELMO_SERVICO_MDE", QByteArray::fromStdString(fake.baseSoap()));
    qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
    rtl::SetNowFixed(QDateTime(QDate(2026, 3, 20), QTime(9, 0)));
    bench::Biblioteca b("velmo_bench_purchase_key_status", "purchase_key_status",
                        "UPDATE velmo_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = 1 WHERE codigo_empresa = 1;"
                        "INSERT INTO velmo_nfe.parametros (codigo_empresa, edoc_delimitador, xml_host, xml_porta, xml_grupo, xml_usuario, "
                        "xml_senha) VALUES (1, '|', '127.0.0.1', " +
                            std::to_string(fake.portaServidor()) +
                            ", 'BENCH', 'compras', 'senha-bench') ON CONFLICT (codigo_empresa) DO UPDATE SET edoc_delimitador = '|', "
                            "xml_host = EXCLUDED.xml_host, xml_porta = EXCLUDED.xml_porta, xml_grupo = EXCLUDED.xml_grupo, "
                            "xml_usuario = EXCLUDED.xml_usuario, xml_senha = EXCLUDED.xml_senha",
                        1);
    bench::NotasEntrada notas(b, "purchase_key_status", false);
    auto* modulo = notas.modulo;

    // The bare side: the three requests of one key, made once.
    const auto& intf = *soap::ws_mde::module().interfaces.begin();
    const auto& op = *platform::net::soap::findOperation(intf, u"ConsultaNotasDestinadas");
    platform::net::HttpRequest consulta, sincroniza;
    consulta.method = "POST";
    consulta.url = QString::fromStdString(fake.baseSoap()) + QStringLiteral("/XmlDbWS.dll/soap/IKorvid");
    consulta.headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"urn:U_Korvid-IKorvid#ConsultaNotasDestinadas\""}};
    sincroniza.method = "POST";
    sincroniza.url = QStringLiteral("http://127.0.0.1:%1/VoruzizEROVad/nfe/envia").arg(fake.portaServidor());
    sincroniza.headers = {{"Cookie", "VoruzizEROVad=cnpj=12345678000195&grupo=BENCH&usuario=compras&senha=senha-bench;"},
                          {"Content-Type", "application/x-www-form-urlencoded"}};
    sincroniza.body = "arquivo=Documento%3Ddfe";

    int falhas = 0;
    double razao[2] = {}, msOurs[2] = {}, msBare[2] = {}, pedidos[2] = {};
    int proxima = 1, caso = 0;
    for (int n : {10, 1000}) {
        const int primeira = proxima;
        double ours = 0, bare = 0;
        b.script.ExpectModal(QStringLiteral("F_Nota_Entrada_Detalhe_Novo"), [&](platform::ui::Form& f) {
            auto& tela = static_cast<purchase::TF_Nota_Entrada_Detalhe_Novo&>(f);
            const auto digita = [&](platform::ui::DBEdit* campo, const QString& texto) {
                tela.SetActiveControl(campo);
                campo->selectAll();
                campo->TypeText(texto);
                tela.SetActiveControl(tela.DBEdit11);
            };
            digita(tela.DBEdit28, QStringLiteral("2701"));
            const size_t antes = fake.consultas().size() + fake.sincronizacoes().size();
            auto t0 = Clock::now();
            for (int k = 0; k < n; ++k) {
                fake.documento(chave(proxima).toStdString(), "AUTORIZADA", true);
                digita(tela.DBEdit_ChaveAcessoNFe, chave(proxima++));
                if (!tela.SBResultadoSefazOk->isVisibleTo(&tela)) ++falhas;
            }
            auto t1 = Clock::now();
            pedidos[caso] = double(fake.consultas().size() + fake.sincronizacoes().size() - antes) / n;
            ours = bench::seconds(t0, t1);
            if (tela.MainTable->Editing()) tela.MainTable->Cancel();
            tela.MainTable->CancelUpdates();
            tela.B_Sair->Press();
        });
        modulo->B_Novo->Press();
        if (!b.script.Done()) ++falhas;
        auto t2 = Clock::now();
        for (int k = 0; k < n; ++k) {
            const QString c = chave(primeira + k);
            consulta.body = platform::net::soap::writeRequest(soap::ws_mde::module(), intf, op,
                                                              {"BENCH", "12345678000195", "05/03/2026", "20/03/2026", 50,
                                                               QStringLiteral(" chave like '") + c + u'\''});
            if (platform::net::send(consulta).status != 200) ++falhas;
            if (platform::net::send(sincroniza).status != 200) ++falhas;
            if (platform::net::send(consulta).status != 200) ++falhas;
        }
        auto t3 = Clock::now();
        bare = bench::seconds(t2, t3);
        msOurs[caso] = ours * 1000 / n;
        msBare[caso] = bare * 1000 / n;
        razao[caso] = bare > 0 ? ours / bare : 0;
        std::printf("%4d keys: %.2f ms per key, %.2f requests per key; bare requests %.2f ms per key; ratio %.2f\n", n, msOurs[caso],
                    pedidos[caso], msBare[caso], razao[caso]);
        ++caso;
    }
    rtl::ResetNow();
    if (falhas) {
        std::printf("%d checks failed\n", falhas);
        for (const auto& r : b.script.shown) std::printf("  %s: %s\n", qPrintable(r.kind), qPrintable(r.text));
    }
    std::printf("ratio %.2f (ours/bare time per key of the status query and synchronisation, the worst of 10 (%.2f) and 1,000 keys "
                "(%.2f)), %.2f ms per key at 1,000 and %.2f at 10, %.2f requests per key\n",
                std::max(razao[0], razao[1]), razao[0], razao[1], msOurs[1], msOurs[0], pedidos[1]);
    return falhas ? 2 : 0;
}

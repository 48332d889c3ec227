// The recipient's manifestation of 10 and of 50 ticked supplier NF-e ("Ciência da Operação"), sent
// from the "Importação XML" tab as a clerk does: the document server's set-up, the dialog, then per
// key the server's date, a new NF-e component, the signed event sent to the fake tax authority on
// 127.0.0.1 and its history row. Beside it the least the same work needs: one component, the same
// signed events sent one by one for fresh keys. Prints ms and statements per event. Needs the test
// cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN naming a database
// with the schema.
// Goal: at most 3x the bare signed requests per event, flat from 10 to 50 keys.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "NotasEntradaBench.h"
#include "edoc/U_eDocFabrica.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/os/Folders.h"
#include "platform/ui/Application.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/U_Notas_Destinadas_Mde.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "manifestation";

// Supplier NF-e 1 to 160 of today addressed to company 1: 1-10 and 11-60 for the screen, 61-70
// and 71-120 for the bare side.
std::string chave(int n) { return "41261225010001000148550019" + std::to_string(100000000 + n).substr(1) + "1" + std::to_string(100000000 + n).substr(1) + "0"; }

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    QTemporaryDir dados;
    fakes::FakeAutoridade autoridade;
    qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
    qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
    const auto& cert = fakes::certificadoEmpresaTeste();
    std::string linhas;
    for (int n = 1; n <= 120; ++n)
        linhas += std::string(linhas.empty() ? "" : ", ") + "(" + std::to_string(980000 + n) + ", '" + chave(n) + "', " + std::to_string(n) + ")";
    bench::Biblioteca b("velmo_bench_manifestation", kQuem,
                        "INSERT INTO velmo_fis.mde_consultaretorno (id_mdeconsultaretorno, chave, codigo_empresa, dhemi, tipo_consulta, nnf, "
                        "situacao_nfe, cnpj_emitente, nome_emitente) SELECT d.id, d.chave, 1, velmo.sysdate(), 'NFE', d.n, 'AUTORIZADA', "
                        "'25010001000148', 'Frigorífico Bench' FROM (VALUES " + linhas + ") AS d(id, chave, n);"
                        "INSERT INTO velmo_nfe.parametros (codigo_empresa, mensageiro, caminho_certificado, senha_certificado, edoc_delimitador, "
                        "xml_host, xml_porta, xml_grupo, xml_usuario, xml_senha) VALUES (1, 'N', '" + cert.pkcs12 + "', '" + cert.senha +
                        "', '|', '127.0.0.1', 8089, 'BENCH', 'compras', 'senha-bench') ON CONFLICT (codigo_empresa) DO UPDATE SET "
                        "mensageiro = 'N', caminho_certificado = EXCLUDED.caminho_certificado, senha_certificado = EXCLUDED.senha_certificado, "
                        "edoc_delimitador = '|', xml_host = EXCLUDED.xml_host, xml_porta = EXCLUDED.xml_porta, xml_grupo = EXCLUDED.xml_grupo, "
                        "xml_usuario = EXCLUDED.xml_usuario, xml_senha = EXCLUDED.xml_senha; ANALYZE;",
                        1);
    platform::os::setExecutableFolder(dados.path());
    {
        QFile f(QDir(dados.path()).absoluteFilePath(QStringLiteral("nfeConfig.ini")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "%s: the kit's settings cannot be written\n", kQuem);
            return 1;
        }
        f.write("[DEFAULT]\r\n");
    }
    int falhas = 0;
    platform::ui::Application::Instance().OnException = [&falhas](QObject*, const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", kQuem, e.what());
        ++falhas;
    };
    bench::NotasEntrada notas(b, kQuem, false);
    auto* t = notas.modulo;
    t->pgPrincipal->setCurrentWidget(t->tsImportacaoXML);
    auto* g = t->grd_ImportacaoXml;

    double msOurs[2] = {}, msBare[2] = {}, comandos[2] = {}, razao[2] = {};
    int caso = 0;
    for (const auto& [primeira, n] : {std::pair{1, 10}, std::pair{11, 50}}) {
        t->b_DesmarcarTodos->Press();
        int marcadas = 0;
        for (int r = 0; r < g->ViewRowCount(); ++r) {
            const long long id = g->Value(g->RecordOfViewRow(r), QStringLiteral("ID_MDECONSULTARETORNO")).toLongLong();
            if (id >= 980000 + primeira && id < 980000 + primeira + n) {
                g->SetChecked(r, QStringLiteral("view_ImportacaoXmlCheck"), true);
                ++marcadas;
            }
        }
        if (marcadas != n) ++falhas;
        b.script.ExpectModal(QStringLiteral("F_Notas_Destinadas_Mde"),
                             [](platform::ui::Form& f) { static_cast<purchase::TF_Notas_Destinadas_Mde&>(f).SpeedButton2->Press(); });
        const size_t pedidos = autoridade.requisicoes().size();
        const long long antes = b.db().log().count();
        auto t0 = Clock::now();
        t->b_mde->Press();
        auto t1 = Clock::now();
        comandos[caso] = double(b.db().log().count() - antes) / n;
        if (!b.script.Done() || autoridade.requisicoes().size() - pedidos != size_t(n)) ++falhas;
        for (size_t i = pedidos; i < autoridade.requisicoes().size(); ++i)
            if (autoridade.requisicoes()[i].cStat != "135") ++falhas;

        // The bare side: one component, the same signed event per fresh key.
        auto nfe = edoc::CriaComponenteNFe(1);
        auto t2 = Clock::now();
        for (int k = 0; k < n; ++k) {
            const QString r = nfe->EnviarManifestacaoDestinatario(4, QString::fromStdString(chave(60 + primeira + k)), nfe->CNPJ, QString(),
                                                                  QStringLiteral("2026-12-30T09:00:00"), 1, QStringLiteral("-03:00"),
                                                                  QStringLiteral("91"));
            if (!r.contains(QLatin1String("<cStat>135</cStat>"))) ++falhas;
        }
        auto t3 = Clock::now();
        msOurs[caso] = bench::seconds(t0, t1) * 1000 / n;
        msBare[caso] = bench::seconds(t2, t3) * 1000 / n;
        razao[caso] = msBare[caso] > 0 ? msOurs[caso] / msBare[caso] : 0;
        std::printf("%2d keys: %.2f ms per event, %.1f statements per event; bare signed request %.2f ms per event; ratio %.2f\n", n,
                    msOurs[caso], comandos[caso], msBare[caso], razao[caso]);
        ++caso;
    }
    if (falhas) {
        std::printf("%d checks failed\n", falhas);
        for (const auto& r : b.script.shown) std::printf("  %s: %s\n", qPrintable(r.kind), qPrintable(r.text));
    }
    std::printf("ratio %.2f (ours/bare ms per acknowledgement event, the worst of 10 (%.2f) and 50 keys (%.2f)), %.2f ms per event at 50 "
                "and %.2f at 10, %.1f statements per event\n",
                std::max(razao[0], razao[1]), razao[0], razao[1], msOurs[1], msOurs[0], comandos[1]);
    return falhas ? 2 : 0;
}

// The document-server panel's XML export of 10 and 1,000 authorised notes (its server a fake on
// 127.0.0.1) beside bare writes of the same files and the client's bare request of one XML, and its undo of the billing of loads of 10 and
// 1,000 orders (each note with a retained ICMS-ST row) beside bare calls of the undo procedure,
// one transaction per order; prints the time and the statements per note.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: no statement per exported note; a constant number of statements per undone order, its
// time near the bare call.
#include <libpq-fe.h>

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "edoc/U_PainelEDoc.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

using Clock = std::chrono::steady_clock;

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "edoc_export_undo"); }

static long long conta(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    const long long n = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 ? std::atoll(PQgetvalue(r, 0, 0)) : -1;
    PQclear(r);
    return n;
}

// A load of `n` billed orders, one typing note each, every note with a retained ICMS-ST row.
static std::string carga(long long romaneio, int primeira, int n) {
    const std::string r = std::to_string(romaneio), de = std::to_string(primeira), ate = std::to_string(primeira + n - 1);
    return "INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (" + r + ", 9906);"
           "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, situacao, reentrega) "
           "SELECT 9960000 + g, g, 9906, 9906, " + r + ", 'F', 0 FROM generate_series(" + de + ", " + ate + ") g;"
           "INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie, tipo_documento) "
           "SELECT 9960000 + g, 9906, 'D', 1, g, 'NF', '1', 1 FROM generate_series(" + de + ", " + ate + ") g;"
           "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente, sequencial_romaneio, "
           "  sequencial_pedido, valor_total, peso_bruto) "
           "SELECT 9960000 + g, 9960000 + g, g, 9906, 9906, " + r + ", 9960000 + g, 100, 10 FROM generate_series(" + de + ", " + ate + ") g;"
           "INSERT INTO velmo_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_saida, sequencial_nota_entrada, codigo_material, "
           "  unidades_utilizadas, unidades_disponiveis) "
           "SELECT 9960000 + g, 9960000 + g, 9906, 'MB1', 1, 100 FROM generate_series(" + de + ", " + ate + ") g;";
}

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    const bench::OwnDatabase banco("velmo_bench_edoc_export_undo", "edoc_export_undo");
    std::string dsn = banco.dsn();
    PGconn* conn = bench::connect(dsn, "edoc_export_undo");
    fakes::FakeServidorEdoc servidor({"99888777000166", "BENCH", "bench", "bench-edoc"});
    servidor.servicoNFe();
    // About 6 KB of XML per note, accents included.
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\"><NFe><infNFe>";
    for (int i = 0; i < 70; ++i) xml += "<det><prod><xProd>Carne bovina resfriada ÇÃO</xProd><vProd>1234.56</vProd></prod></det>";
    xml += "</infNFe></NFe></nfeProc>";
    servidor.caminho("GET", "/VoruzizEROVad/nfe/xml", [&xml](const fakes::FakeServidorEdoc::Pedido&) {
        return fakes::FakeServidorEdoc::Resposta{200, xml, "application/xml"};
    });
    std::string dados = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, uf, cgc) VALUES (9906, 'Frigorífico Bench', 'SP', '99.888.777/0001-66');
INSERT INTO velmo_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (9906, 1);
INSERT INTO velmo_nfe.parametros (codigo_empresa, mensageiro, edoc_delimitador, edoc_host, edoc_porta, edoc_grupo, edoc_usuario,
                                  edoc_senha) VALUES (9906, 'M', '|', '127.0.0.1', PORTA, 'BENCH', 'bench', 'bench-edoc');
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social) VALUES (9906, 'Cliente Bench');
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie, nome_dest,
                                   chave_acesso, tipo_documento)
SELECT 9950000 + g, 9906, 'A', 1, g, 'NF', '1', 'Cliente Bench', '352612998887770001665500100' || lpad(CAST(g AS text), 17, '0'), 1
  FROM generate_series(1, 1010) g;
INSERT INTO velmo_mat.material (codigo_material, unidade_medida) VALUES ('MB1', 'KG');
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada) VALUES (9906);
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade)
  VALUES (9906, 9906, 'MB1', 100000);
)SQL";
    dados.replace(dados.find("PORTA"), 5, std::to_string(servidor.porta()));
    // The panel's loads, then the bare calls' loads of the same shape.
    dados += carga(99061, 1, 10) + carga(99062, 11, 1000) + carga(99063, 2001, 10) + carga(99064, 2011, 1000) + "ANALYZE;";
    executa(conn, dados);

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript instala(script);
    auto* painel = platform::ui::Form::Create<edoc::TF_eDoc>(nullptr);
    painel->vCodigoEmpresa = 9906;
    painel->carregarParametrosEdoc(QVariant());

    std::string linhaExporta;
    int falhas = 0;
    // ---- export
    for (const auto& [primeira, n] : {std::pair{1, 10}, std::pair{11, 1000}}) {
        QList<long long> notas;
        for (int g = primeira; g < primeira + n; ++g) notas << 9950000 + g;
        velmo::LimpaClausulaIn(1);
        velmo::InsereClausulaInNumeros(1, notas);
        painel->Q_NFeSelecionada->Close();
        painel->Q_NFeSelecionada->Open();
        QTemporaryDir pasta, bare;
        const long long antes = db.log().count();
        auto t0 = Clock::now();
        painel->gerenciaExportacao(*painel->Q_NFeSelecionada, pasta.path());
        auto t1 = Clock::now();
        const double statements = double(db.log().count() - antes) / n;
        if (QDir(pasta.path()).entryList(QDir::Files).size() != n) ++falhas;
        // The bare writes: the same bytes into as many files.
        const QByteArray bytes = QByteArray::fromStdString(xml);
        auto t2 = Clock::now();
        for (int g = 0; g < n; ++g) {
            QSaveFile f(bare.filePath(QString::number(g) + QStringLiteral(".xml")));
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) ++falhas;
        }
        auto t3 = Clock::now();
        // What the export adds to the client's own request of the XML.
        for (int g = 0; g < n; ++g)
            if (painel->servidor.getBytes(QStringLiteral("/VoruzizEROVad/nfe/xml?ChaveNota=") + QString::number(g)).size() != bytes.size()) ++falhas;
        auto t4 = Clock::now();
        const double msRun = bench::seconds(t0, t1) * 1000 / n, msBare = bench::seconds(t2, t3) * 1000 / n,
                     msGet = bench::seconds(t3, t4) * 1000 / n;
        std::printf("%4d notes: XML export %.3f ms per note, bare file write %.3f ms per note (bare request %.3f ms), %.1f statements per note\n",
                    n, msRun, msBare, msGet, statements);
        if (n == 1000) {
            char b[240];
            std::snprintf(b, sizeof b, "export ratio %.2f (ours/bare ms per note, 1,000 notes: %.3f/%.3f), %.1f statements per note",
                          msBare > 0 ? msRun / msBare : 0.0, msRun, msBare, statements);
            linhaExporta = b;
        }
    }
    velmo::LimpaClausulaIn(1);

    // ---- undo, on the load tab as the billing screen leaves it
    painel->TabSheetRomaneio->SetTabVisible(true);
    for (platform::ui::TabSheet* t : {painel->TabSheetMDFe, painel->TabSheetCTe, painel->TabSheetNFSe, painel->TabSheetOrdemCompra,
                                      painel->TabSheetViagem, painel->TabSheetNFe})
        t->SetTabVisible(false);
    painel->pcDocumentos->SetActivePage(painel->TabSheetRomaneio);
    double ratio = 0, msUltimo = 0, msBareUltimo = 0, stUltimo = 0;
    double porRun[2] = {0, 0};
    int i = 0;
    for (const auto& [romaneio, bare, n] : {std::tuple{99061LL, 99063LL, 10}, std::tuple{99062LL, 99064LL, 1000}}) {
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{romaneio});
        painel->Q_Romaneio->Close();
        painel->Q_Romaneio->Open();
        script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"),
                      int(platform::ui::mrYes));
        script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("Processamento Concluído!"), int(platform::ui::mrOk));
        const long long antes = db.log().count();
        auto t0 = Clock::now();
        painel->btnDesfazerClick(nullptr);
        auto t1 = Clock::now();
        const long long enviados = db.log().count() - antes;
        porRun[i++] = double(enviados);
        const double statements = double(enviados) / n;
        if (conta(conn, "SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = " + std::to_string(romaneio)) != 0) ++falhas;
        if (!script.Done()) ++falhas;

        // The bare calls: the undo procedure of each order in a transaction of its own.
        PGresult* pedidos = PQexec(conn, ("SELECT sequencial_pedido FROM velmo_ven.pedido WHERE sequencial_romaneio = " + std::to_string(bare) +
                                          " ORDER BY sequencial_pedido")
                                             .c_str());
        const std::string b = std::to_string(bare);
        auto t2 = Clock::now();
        for (int r = 0; r < PQntuples(pedidos); ++r) {
            const char* valores[2] = {b.c_str(), PQgetvalue(pedidos, r, 0)};
            PQclear(PQexec(conn, "BEGIN"));
            PGresult* c = PQexecParams(conn, "CALL velmo_ven.pkg_nota_saida__desfazer_faturamento($1::numeric, $2::numeric)", 2, nullptr, valores,
                                       nullptr, nullptr, 0);
            if (PQresultStatus(c) != PGRES_COMMAND_OK) ++falhas;
            PQclear(c);
            PQclear(PQexec(conn, "COMMIT"));
        }
        auto t3 = Clock::now();
        PQclear(pedidos);
        const double msRun = bench::seconds(t0, t1) * 1000 / n, msBare = bench::seconds(t2, t3) * 1000 / n;
        std::printf("%4d orders: undo %.3f ms per order, bare procedure call %.3f ms per order, %.1f statements per order\n", n, msRun, msBare,
                    statements);
        if (n == 1000) {
            ratio = msBare > 0 ? msRun / msBare : 0.0;
            msUltimo = msRun;
            msBareUltimo = msBare;
            stUltimo = statements;
        }
    }
    const double marginal = (porRun[1] - porRun[0]) / 990;
    std::printf("undo: %.2f statements per added order, %.0f per run besides\n", marginal, porRun[0] - 10 * marginal);
    if (marginal != double((long long)marginal)) ++falhas;
    painel->Free();
    velmo::LimpaClausulaIn(14);
    db.setHandle(nullptr);
    PQfinish(conn);
    std::printf("%s\n", linhaExporta.c_str());
    std::printf("ratio %.2f (ours/bare ms per order, undo of 1,000 billed orders: %.3f/%.3f), %.1f statements per order\n", ratio, msUltimo,
                msBareUltimo, stUltimo);
    return falhas ? 2 : 0;
}

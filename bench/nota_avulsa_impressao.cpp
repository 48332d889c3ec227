// Prints 10 and then 1,000 hand-made notes of 20 items on the Drelvan stand-alone form, on the
// Dromesk firm's one-page and three continuous forms, on the Palvint firm's three, on Mirvosa's, on
// the numbered Haldrune, Nurvesta and Nurvesta Norte forms (each note taking company 1's next
// form number; with the registration lookups per sheet), on Weskal's (numbered too, in the preview)
// and on the one-page forms of Gantrelo,
// Pelvorn and Fimbrel, on Sorvents Tulvesa's and on Dastrova's two (numbered too, with each number's
// hold of the form lock), on Gelmaro's, and notes of 10 products and 10 services on Yorvel's (one job, each note closed
// with its two titles renumbered, the closings committed once the job is sent), and on the one-page
// form notes of 5 items (the statements per note do not grow with the items): milliseconds and
// statements per note, beside the same pages written without queries and the bare side (the run's
// statements through libpq plus the same pages). Sorvents also prints one note of 500 lines (17
// sheets) beside the same sheets written without queries.
// Works on a clone of the test cluster's template (scripts/test builds it) or on VELMO_BENCH_DSN.
// Coprenta's notes go as a raw text file to the printer port: milliseconds and statements per note
// beside the run's statements through libpq and the same bytes written.
// For reference: the form's original sends 6 statements per note.
#include "Aplicacao.h"
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "ImpressaoDocumentosBench.h"
#include "printing/standalone/MotorNotaAvulsa.h"
#include "printing/standalone/U_ImpressaoNotaAvulsa.h"

namespace {

const char kQuem[] = "nota_avulsa_impressao";

// Notes 1 to 1,010 of company 4 (ORIGEM 'M') and 2001 to 3,010 of company 1, 20 lines each, and
// 4001 to 5,010 of company 1 with 5 lines; two titles, one ICMS row each.
const char* kFill = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, sif) VALUES (4, 'DROMESK DRELVAN', 'FRIG', '4411'),
  (1, 'DROMESK', 'FRIG', '4410');
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'UMUARAMA', 'PR');
INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 1) ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, bairro, codigo_cidade, uf, cep)
VALUES (1, 1, 'CLIENTE UM', 'RUA UM', '1', 'CENTRO', 1, 'PR', '87500-000');
INSERT INTO velmo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf, cgc, inscricao_estadual, tipo_pessoa)
VALUES (1, 1, 'CLIENTE UM LTDA', 'PR', '11222333000181', '9012345670', 'J');
INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, codigo_cidade, cgc) VALUES (1, 'TRANSPORTES', 1, '44555666000172');
INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, especie) VALUES (209, 'VENDA', '1', 'NF');
INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm) SELECT g, '0201300' || g FROM generate_series(1, 9) g;
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, codigo_classificacao_fiscal)
SELECT g, 100 + g, 'CORTE ' || g, 'KG', (g - 1) % 9 + 1 FROM generate_series(1, 20) g;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, sequencial_transportadora,
       sequencial_categoria_pedido, especie, serie, data_emissao, data_saida, situacao, origem, tipo_frete, valor_frete,
       total_produtos, valor_total)
SELECT g, 900000 + g, 4, 1, 1, 209, 'NF', '1', timestamp '2026-12-15 08:00', timestamp '2026-12-15 08:00', 'G', 'M', 'F', 0, 4000, 4000
  FROM generate_series(1, 1010) g;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, sequencial_transportadora,
       sequencial_categoria_pedido, especie, serie, data_emissao, data_saida, situacao, origem, tipo_frete, valor_frete,
       total_produtos, valor_total)
SELECT g, 900000 + g, 1, 1, 1, 209, 'NF', '1', timestamp '2026-12-15 08:00', timestamp '2026-12-15 08:00', 'G', 'M', 'F', 0, 4000, 4000
  FROM generate_series(2001, 3010) g UNION ALL
SELECT g, 900000 + g, 1, 1, 1, 209, 'NF', '1', timestamp '2026-12-15 08:00', timestamp '2026-12-15 08:00', 'G', 'M', 'F', 0, 1000, 1000
  FROM generate_series(4001, 5010) g;
INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao, unidade,
       quantidade, peso, valor_unitario, valor_total, aliquota_icms, codigo_situacao_tributaria)
SELECT n * 100 + p, n, 100 + p, 'CORTE BOVINO ' || p, 'KG', 2, 20, 10, 200, 12, '000'
  FROM (SELECT g FROM generate_series(1, 1010) g UNION ALL SELECT g FROM generate_series(2001, 3010) g) n(n)
       CROSS JOIN generate_series(1, 20) p UNION ALL
SELECT n * 100 + p, n, 100 + p, 'CORTE BOVINO ' || p, 'KG', 2, 20, 10, 200, 12, '000'
  FROM generate_series(4001, 5010) n CROSS JOIN generate_series(1, 5) p;
UPDATE velmo_mat.item_nota_servico SET tipo = 'P';
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, sequencial_transportadora,
       sequencial_categoria_pedido, especie, serie, data_emissao, data_saida, situacao, origem, tipo_frete, valor_frete,
       total_produtos, valor_total)
SELECT g, 900000 + g, 1, 1, 1, 209, 'NF', '1', timestamp '2026-12-15 08:00', timestamp '2026-12-15 08:00', 'G', 'M', 'F', 0, 2000, 5000
  FROM generate_series(6001, 7010) g;
INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao, unidade,
       quantidade, peso, valor_unitario, valor_total, aliquota_icms, codigo_situacao_tributaria, tipo, irrf, iss)
SELECT n * 100 + p, n, CASE WHEN p <= 10 THEN 100 + p END, CASE WHEN p <= 10 THEN 'CORTE BOVINO ' ELSE 'DESOSSA ' END || p,
       CASE WHEN p <= 10 THEN 'KG' ELSE 'UN' END, 2, 20, 10, CASE WHEN p <= 10 THEN 200 ELSE 300 END, 12, '000',
       CASE WHEN p <= 10 THEN 'P' ELSE 'S' END, CASE WHEN p > 10 THEN 1.5 END, CASE WHEN p > 10 THEN 5 END
  FROM generate_series(6001, 7010) n CROSS JOIN generate_series(1, 20) p;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, sequencial_transportadora,
       sequencial_categoria_pedido, especie, serie, data_emissao, data_saida, situacao, origem, tipo_frete, valor_frete,
       total_produtos, valor_total)
VALUES (8001, 908001, 1, 1, 1, 209, 'NF', '1', timestamp '2026-12-15 08:00', timestamp '2026-12-15 08:00', 'G', 'M', 'F', 0,
        100000, 100000);
INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao, unidade,
       quantidade, peso, valor_unitario, valor_total, aliquota_icms, codigo_situacao_tributaria, tipo)
SELECT 8001000 + p, 8001, 100 + (p - 1) % 20 + 1, 'CORTE BOVINO ' || p, 'KG', 2, 20, 10, 200, 12, '000', 'P'
  FROM generate_series(1, 500) p;
CREATE TEMP TABLE bench_avulsas AS SELECT sequencial_nota_saida AS n FROM velmo_mat.nota_saida WHERE origem = 'M';
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, titulo_adiantamento, codigo_empresa_local,
       data_vencimento, valor)
SELECT n * 10 + t, 'X-' || t, 0, CASE WHEN n <= 1010 THEN 4 ELSE 1 END, date '2027-01-01' + 30 * t, 2000
  FROM bench_avulsas CROSS JOIN generate_series(1, 2) t;
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT n * 10 + t, n FROM bench_avulsas CROSS JOIN generate_series(1, 2) t;
INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
       codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
SELECT n, n, 1, 1, 5101, 4000, 12, 480 FROM bench_avulsas;
UPDATE velmo.config_velmo SET controla_formulario = 0;
ANALYZE;
)SQL";

// The registration lookups each run of a numbered form sends, over its sheets (two a note; each
// entry runs on 10 and then on 1,000 notes).
struct Inscricoes {
    platform::db::Database* db = nullptr;
    std::size_t antes = 0;
    int execucoes = 0;
    void inicia() { antes = db->log().sent().size(); }
    void termina(const char* nome) {
        const auto& s = db->log().sent();
        long long n = 0;
        for (std::size_t i = antes; i < s.size(); ++i) n += s[i].sql.contains("formata_rg_inscricao") ? 1 : 0;
        const int notas = execucoes++ % 2 == 0 ? 10 : 1000;
        std::printf("%s: %4d notas: %lld consultas da inscricao em %d folhas, %.2f por folha\n", nome, notas, n, 2 * notas,
                    double(n) / (2.0 * notas));
    }
};

// Coprenta on notes 2001 on (20 items and 2 titles: three pages each), 10 and then 1,000; the
// ratio at 1,000 in `razao`.
int medeCoprenta(bench::PalcoImpressao& palco, double& razao) {
    using Clock = std::chrono::steady_clock;
    QTemporaryDir pasta;
    const QString prn = pasta.filePath(QStringLiteral("prn.txt")), nuArquivo = pasta.filePath(QStringLiteral("nu.txt"));
    QSettings().setValue(QStringLiteral("Impressao/Destinos/PRN"), prn);
    const std::string desfaz = "UPDATE velmo_mat.nota_saida SET situacao = 'G'";
    bench::mustRun(palco.conn,
                   "UPDATE velmo_fin.titulo_receber t SET sequencial_nota_saida = r.sequencial_nota_saida"
                   " FROM velmo_fin.relacionamento_titulo_receber r WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber",
                   kQuem);
    const std::string dsn = std::string("host=") + PQhost(palco.conn) + " port=" + PQport(palco.conn) + " user=" +
                            PQuser(palco.conn) + " dbname=" + PQdb(palco.conn);
    PGconn* nua = bench::connect(dsn, kQuem);
    bench::Reenvio reenvio(nua, bench::Reenvio::ComoEnviado, kQuem);
    reenvio.naSessaoDe(palco.db);
    int primeira = 2001;
    for (int quantidade : {10, 1000}) {
        velmo::LimpaClausulaIn(0);
        QList<long long> chaves;
        for (int n = primeira; n < primeira + quantidade; ++n) chaves << n;
        velmo::InsereClausulaInNumeros(0, chaves);
        QFile::remove(prn);
        std::vector<platform::db::SentStatement> enviados;
        const long long antes = palco.db.log().count();
        double ms = 0;
        {
            bench::GravaEnviadas grava(palco.db, enviados);
            QObject dono;
            const auto t0 = Clock::now();
            printing::ImpressaoNotaAvulsaCoprenta(&dono, nullptr);
            ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        }
        const long long comandos = palco.db.log().count() - antes;
        QFile f(prn);
        const QByteArray enviado = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        if (enviado.count("\x1b" "0\r\n") != 3 * quantidade) {
            std::fprintf(stderr, "%s: coprenta: %lld pages for %d notes\n", kQuem, (long long)enviado.count("\x1b" "0\r\n"), quantidade);
            return 2;
        }
        bench::mustRun(nua,
                       desfaz + ";DELETE FROM velmo.clausula_in WHERE chave = 0;"
                                "INSERT INTO velmo.clausula_in (chave, numero) SELECT 0, g FROM generate_series(" +
                           std::to_string(primeira) + ", " + std::to_string(primeira + quantidade - 1) + ") g",
                       kQuem);
        std::string texto;
        const auto t0 = Clock::now();
        reenvio.envia(enviados, texto);
        QFile nu(nuArquivo);
        const bool gravou = nu.open(QIODevice::WriteOnly) && nu.write(enviado) == enviado.size() && nu.flush();
        nu.close();
        const double msNu = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (!gravou || QFileInfo(nuArquivo).size() != enviado.size()) return 2;
        std::printf("coprenta: %4d notas: %.1f ms (%.3f ms cada), %.2f comandos cada, %lld bytes enviados = %lld gravados;"
                    " os comandos pela libpq e os mesmos bytes gravados %.3f ms cada\n",
                    quantidade, ms, ms / quantidade, double(comandos) / quantidade, (long long)enviado.size(),
                    (long long)QFileInfo(nuArquivo).size(), msNu / quantidade);
        if (quantidade == 1000) razao = msNu > 0 ? ms / msNu : 0;
        primeira += quantidade;
    }
    bench::mustRun(nua, desfaz, kQuem);
    reenvio.solta();
    PQfinish(nua);
    return 0;
}

// The Dastrova run through the engine, to read its lock holds.
std::vector<double> gBloqueios;
void dastrova(QObject* dono, platform::print::DotMatrixPrinter* imp) {
    printing::MotorNotaAvulsa motor(dono, *imp, printing::LayoutNotaAvulsaDastrova());
    motor.Executa();
    gBloqueios = motor.TemposBloqueioMs();
}

// The Weskal run through the engine, to read its lock holds.
std::vector<double> gBloqueiosWeskal;
void weskal(QObject* dono, platform::print::DotMatrixPrinter* imp) {
    printing::MotorNotaAvulsa motor(dono, *imp, printing::LayoutNotaAvulsaWeskal());
    motor.Executa();
    gBloqueiosWeskal = motor.TemposBloqueioMs();
}

// One Sorvents note of 500 product lines: ours beside the same 17 sheets written without queries.
int sorvents500(bench::PalcoImpressao& palco) {
    using Clock = std::chrono::steady_clock;
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript usa(script);
    velmo::LimpaClausulaIn(0);
    velmo::InsereClausulaIn(0, 8001LL);
    script.ExpectModal(QStringLiteral("SetupImpressora"), [](platform::ui::Form& f) {
        static_cast<platform::print::SetupImpressoraMatricial&>(f).B_OK->Press();
    });
    QObject dono;
    platform::print::DotMatrixPrinter imp;
    imp.MostrarProgresso = false;
    std::vector<bench::TrabalhoGravado> trabalhos;
    double ms = 0;
    {
        bench::GravaTrabalhos jobs(imp, trabalhos);
        const auto t0 = Clock::now();
        printing::ImpressaoNotaAvulsaSorventsTulvesa(&dono, &imp);
        ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    const int folhas = trabalhos.empty() ? 0 : int(trabalhos[0].paginas.size());
    if (folhas != 17 || !script.Done()) {
        std::fprintf(stderr, "%s: sorvents: %d sheets for the 500-line note (17 expected)\n", kQuem, folhas);
        return 2;
    }
    const auto t0 = Clock::now();
    bench::escrevePaginas(trabalhos);
    const double nu = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    std::printf("sorvents_500_linhas: 1 nota de 500 linhas em %d folhas: %.1f ms (%.3f ms por linha); as folhas sem consultas "
                "%.1f ms\n",
                folhas, ms, ms / 500, nu);
    bench::mustRun(palco.conn, "UPDATE velmo_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 8001", kQuem);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::PalcoImpressao palco(kQuem, kFill, 4);
    Inscricoes inscricoes{&palco.db};
    auto numerada = [&](const char* nome, void (*rotina)(QObject*, platform::print::DotMatrixPrinter*)) {
        bench::EntradaDocumentos e{.nome = nome, .rotina = rotina, .primeiraChave = 2001, .dialogoImpressao = true,
                                   .paginasPorDocumento = 2};
        e.iniciaOutra = [&inscricoes] { inscricoes.inicia(); };
        e.paraOutra = [&inscricoes, nome] { inscricoes.termina(nome); };
        return e;
    };
    if (const int rc = sorvents500(palco)) return rc;
    bench::EntradaDocumentos formaDastrova{.nome = "dastrova", .rotina = &dastrova, .primeiraChave = 2001, .semPergunta = true,
                                           .paginasPorDocumento = 2};
    formaDastrova.bloqueios = [] { return gBloqueios; };
    bench::EntradaDocumentos formaWeskal{.nome = "weskal", .rotina = &weskal, .primeiraChave = 2001, .dialogoImpressao = true,
                                         .previa = true, .paginasPorDocumento = 2};
    formaWeskal.bloqueios = [] { return gBloqueiosWeskal; };
    double razaoCoprenta = 0;
    if (const int rc = medeCoprenta(palco, razaoCoprenta)) return rc;
    const std::vector<bench::EntradaDocumentos> entradas =
                                 {{"drelvan", &printing::ImpressaoNotaAvulsaDromeskDrelvan, 1},
                                  {"dromesk", &printing::ImpressaoNotaAvulsaDromesk, 2001},
                                  {"dromesk_continuo", &printing::ImpressaoNotaAvulsaDromeskContinuo, 2001},
                                  {"dromesk_fostrel", &printing::ImpressaoNotaAvulsaDromeskFostrel, 2001},
                                  {"dromesk_poltrava", &printing::ImpressaoNotaAvulsaDromeskPoltrava, 2001},
                                  {"dromesk_5_itens", &printing::ImpressaoNotaAvulsaDromesk, 4001},
                                  // After the print dialog; 20 lines take three sheets (10, 9 and 1).
                                  {.nome = "palvintcp", .rotina = &printing::ImpressaoNotaAvulsaPalvintCP, .primeiraChave = 2001,
                                   .dialogoImpressao = true, .paginasPorDocumento = 3},
                                  // Product lines: 12 and 8, 13 and 7 on two sheets.
                                  {.nome = "palvint", .rotina = &printing::ImpressaoNotaAvulsaPalvint, .primeiraChave = 2001,
                                   .dialogoImpressao = true, .paginasPorDocumento = 2},
                                  {.nome = "palvint_quimica", .rotina = &printing::ImpressaoNotaAvulsaPalvintQuimica,
                                   .primeiraChave = 2001, .dialogoImpressao = true, .paginasPorDocumento = 2},
                                  // The dialog, then the set-up; 20 lines take two sheets (17 and 3).
                                  {.nome = "mirvosa", .rotina = &printing::ImpressaoNotaAvulsaMirvosa, .primeiraChave = 2001,
                                   .dialogoImpressao = true, .setupAposDialogo = true, .paginasPorDocumento = 2},
                                  // The dialog first; 20 lines take two sheets (14 and 6; Norte 11 and 9).
                                  numerada("haldrune", &printing::ImpressaoNotaAvulsaHaldrune),
                                  numerada("nurvesta", &printing::ImpressaoNotaAvulsaNurvesta),
                                  numerada("nurvestanorte", &printing::ImpressaoNotaAvulsaNurvestaNorte),
                                  // The dialog, then the preview; 10 products and 10 services: the products and five
                                  // services on the first sheet, the other five on the second.
                                  {.nome = "yorvel", .rotina = &printing::ImpressaoNotaAvulsaYorvel, .primeiraChave = 6001,
                                   .dialogoImpressao = true, .previa = true, .paginasPorDocumento = 2},
                                  // The dialog, then the preview; 20 lines take two sheets (14 and 6), each note numbered.
                                  formaWeskal,
                                  // One page of 20 body lines.
                                  {"gantrelo", &printing::ImpressaoNotaAvulsaGantrelo, 2001},
                                  {"pelvorn", &printing::ImpressaoNotaAvulsaPelvorn, 2001},
                                  {"fimbrel", &printing::ImpressaoNotaAvulsaFimbrel, 2001},
                                  // 20 lines on one sheet; the amount in words and the instalments.
                                  {"sorvents", &printing::ImpressaoNotaAvulsaSorventsTulvesa, 2001},
                                  // No dialog and no set-up; 20 rows take two sheets (14 and 6).
                                  formaDastrova,
                                  // No dialog and no set-up; 20 items take two sheets (14 and 6).
                                  {.nome = "gelmaro", .rotina = &printing::ImpressaoNotaAvulsaGelmaro, .primeiraChave = 2001,
                                   .semPergunta = true, .paginasPorDocumento = 2}};
    std::vector<std::pair<bench::MedidaDocumentos, bench::MedidaDocumentos>> medidas;
    if (const int rc = bench::medeDocumentos(palco, kQuem, "notas", entradas,
                                 "UPDATE velmo_mat.nota_saida SET situacao = 'G', nota_saida = 900000 + sequencial_nota_saida;"
                                 "UPDATE velmo_fin.titulo_receber SET numero_titulo = 'X-' || (sequencial_titulo_receber % 10);"
                                 "DELETE FROM velmo_mat.nota_saida_sequencia;"
                                 "INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 100000), (4, 100000)",
                                 &medidas))
        return rc;
    double razao = razaoCoprenta;
    std::string pior = "coprenta";
    for (std::size_t i = 0; i < medidas.size() && i < entradas.size(); ++i) {
        const bench::MedidaDocumentos& m = medidas[i].second;
        const double r = m.msNu > 0 ? m.ms / m.msNu : 0;
        if (r > razao) razao = r, pior = entradas[i].nome;
    }
    std::printf("ratio %.2f (ours/bare: the same statements through libpq and the same pages or bytes written, ms per document, "
                "1,000 notas of 20 items, worst entry %s)\n",
                razao, pior.c_str());
    return 0;
}

// Prints 10 and then 200 outgoing notes of 20 items in the Nurvesta layout (one job for the run,
// each note numbered, printed and marked in its own transaction) to the page dump and to an ESC/P
// file: milliseconds and statements per note, and how long each note held the note-number lock.
// Then 10 and 1,000 such notes on the Palvint form (a job per note on its billing type's port,
// each marked with the company's series), beside the bare reference: the run's statements, with
// their values, sent again as they went through libpq on a second session (reading the first
// one's selection) after the notes are put back unprinted, and the same pages written to the same
// port; also the pages alone, and the guideline rows' readings per item row; and on the numbered
// one-page forms (Gantrelo, Pelvorn, Fimbrel: 17 items, the body text and the observation make 19 of
// their 20 body lines), numbered under the form lock, whose hold per note is measured with one
// station and with a second one taking the company's form numbers meanwhile; and on the
// fixed-capacity forms (Brinmora, eleven rows a sheet, and Caltrevo, twenty a page: the 20 items
// make two sheets and one page), each note marked once its job went to the printer, with the pages
// per second the preview draws of a 72 x 83 Brinmora sheet; and Vandrusel's and Weskal's numbered
// forms, every note in one job after the print dialog, each numbered under the form lock and
// committed as it prints; and Gelmaro's, the screen's key list on its own note query (the six tax and
// nature functions in that one query) in one job after one set-up, the 20 items two sheets a note;
// and Ostravel's, the same way, its 17 items under the line budget two sheets a note, each note
// numbered under the form lock and its order's batches stamped.
// The one-job forms' bare side writes that job's pages once, as the form sends them, where the forms
// of a job per note write the last note's pages once per note.
// Works on a clone of the test cluster's template (scripts/test builds it) or on VELMO_BENCH_DSN.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <atomic>
#include <numeric>
#include <string>
#include <thread>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "ImpressaoBench.h"
#include "Reenvio.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "printing/LayoutNotaSaida.h"
#include "printing/MotorNotaSaida.h"
#include "platform/print/DotMatrixDialogs.h"
#include "platform/print/DotMatrixPrinter.h"

using Clock = std::chrono::steady_clock;

static const char* kFill = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (1, 'Frigorifico Bench', 'FRIG');
INSERT INTO velmo_ven.parametros (codigo_empresa, imprime_frete_nota, utiliza_selo_fiscal) VALUES (1, 1, 1);
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'UMUARAMA', 'PR');
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, bairro, codigo_cidade, uf, cep)
SELECT g, g, 'CLIENTE ' || g, 'RUA ' || g, '1', 'CENTRO', 1, 'PR', '87500-000' FROM generate_series(1, 200) g;
INSERT INTO velmo_fin.cliente (codigo_cliente, id_entidade, razao_social, endereco, numero, bairro, codigo_cidade, uf, cep,
                               cgc, inscricao_estadual, tipo_pessoa)
SELECT g, g, 'CLIENTE ' || g || ' LTDA', 'RUA ' || g, '1', 'CENTRO', 1, 'PR', '87500-000', '11222333000181', '9012345670', 'J'
  FROM generate_series(1, 200) g;
INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, codigo_cidade, cgc) VALUES (1, 'TRANSPORTES', 1, '44555666000172');
INSERT INTO velmo_fin.representante (codigo_representante, razao_social) VALUES (1, 'REPRESENTANTE');
INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, especie) VALUES (209, 'VENDA', '1', 'NF');
INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (1, 'BOLETO', 'BO');
INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao) VALUES (5101, 'S', 'VENDA DE PRODUCAO');
INSERT INTO velmo_ven.grupo_icms (codigo_grupo_icms, observacao) VALUES (1, 'OBSERVACAO DO GRUPO DE ICMS DOS CORTES BOVINOS RESFRIADOS');
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, tipo_frete, codigo_grupo_icms)
SELECT g, 100 + g, 'CORTE BOVINO ' || g, 'KG', 'C', 1 FROM generate_series(1, 20) g;
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo) VALUES (1, 1, 'ABC1D23');
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante,
                              sequencial_categoria_pedido, id_especie_cobranca, sequencial_romaneio)
SELECT g, g, 1, (g - 1) % 200 + 1, 1, 209, 1, 1 FROM generate_series(1, 1000) g;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio,
       codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido, especie, serie, data_saida, data_emissao,
       situacao, tipo_frete, valor_frete, total_produtos, valor_total, quantidade_volumes, especie_volumes, peso_bruto,
       peso_liquido, observacoes_corpo, selo_fiscal)
SELECT g, 900000 + g, 1, g, 1, (g - 1) % 200 + 1, 1, 209, 'NF', '1', timestamp '2026-12-15 08:00', timestamp '2026-12-15 08:00',
       'G', 'C', 25, 4000, 4025, 20, 'CAIXA', 420, 400, 'MERCADORIA TRANSPORTADA SOB REFRIGERACAO', '000' || g
  FROM generate_series(1, 1000) g;
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, peso, quantidade,
       valor_unitario, codigo_situacao_tributaria, codigo_unidade_medida, aliquota_icms, codigo_natureza_operacao)
SELECT n * 100 + p, n, p, 20, 2, 10, '000', 'KG', 12, 5101 FROM generate_series(1, 1000) n CROSS JOIN generate_series(1, 20) p;
INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, base_calculo, imposto_debitado)
SELECT g, g, 1, 4000, 480 FROM generate_series(1, 1000) g;
-- The Palvint form's port, series and guideline prices (every other product above its price).
INSERT INTO velmo_ven.tipo_faturamento (id_tipo_faturamento, porta_impressora) VALUES (3, 'LPT1');
UPDATE velmo_ven.parametros SET serie = '1' WHERE codigo_empresa = 1;
INSERT INTO velmo_ven.tabela_preco (sequencial_tabela_preco, descricao) VALUES (1, 'PAUTA');
UPDATE velmo.config_velmo SET tabela_pauta = 1;
INSERT INTO velmo_ven.item_tabela_preco (sequencial_tabela_preco, sequencial_produto, preco)
SELECT 1, g, CASE WHEN g % 2 = 0 THEN 12 ELSE 8 END FROM generate_series(1, 20) g;
ANALYZE;
)SQL";

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::PalcoImpressao palco("nota_saida_impressao", kFill, 1);
    PGconn* conn = palco.conn;
    platform::db::Database& db = palco.db;
    invoicing::TF_Nota_Faturada& tela = palco.tela;
    tela.RDprint4->MostrarProgresso = false;
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript usa(script);

    double msPorNota = 0, comandosPorNota = 0, bloqueioPorNota = 0;
    int primeira = 1;
    for (int quantidade : {10, 200}) {
        if (quantidade == 200) {
            // The same notes again: back to unprinted, numbering from the start.
            bench::mustRun(conn, "UPDATE velmo_mat.nota_saida SET situacao = 'G'; DELETE FROM velmo_mat.nota_saida_sequencia",
                           "nota_saida_impressao");
            primeira = 1;
        }
        velmo::LimpaClausulaIn(0);
        for (int n = primeira; n < primeira + quantidade; ++n) velmo::InsereClausulaIn(0, (long long)n);
        script.Expect(QStringLiteral("PrintDialog"), {}, true);
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        printing::MotorNotaSaida motor(tela, printing::LayoutNurvesta());
        motor.Executa();
        const auto t1 = Clock::now();
        const QString dump = tela.RDprint4->Dump();
        const auto t2 = Clock::now();
        const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        const auto& bloqueios = motor.TemposBloqueioMs();
        msPorNota = ms / quantidade;
        comandosPorNota = double(db.log().count() - antes) / quantidade;
        bloqueioPorNota = std::accumulate(bloqueios.begin(), bloqueios.end(), 0.0) / double(bloqueios.size());
        std::printf("%3d notas: %.1f ms (%.2f ms/nota), dump %.1f ms (%lld bytes), ESC/P %lld bytes, %.1f comandos/nota, "
                    "bloqueio medio %.2f ms/nota\n",
                    quantidade, ms, msPorNota, std::chrono::duration<double, std::milli>(t2 - t1).count(),
                    (long long)dump.size(), (long long)tela.RDprint4->EscP().size(), comandosPorNota, bloqueioPorNota);
        primeira += quantidade;
    }
    std::printf("nota_saida_impressao: %.2f ms/nota, %.1f comandos/nota, bloqueio %.2f ms/nota (200 notas de 20 itens)\n",
                msPorNota, comandosPorNota, bloqueioPorNota);

    // Palvint: a job per note on port LPT1, a file of the run's folder.
    QTemporaryDir pasta;
    const QString porta = pasta.filePath(QStringLiteral("lpt1.prn"));
    QSettings().setValue(QStringLiteral("Impressao/Destinos/LPT1"), porta);
    // A port file takes every job as a printer's port would and nothing reads it back: emptied
    // after each timed write (outside the timings), it holds one run's pages, not gigabytes.
    const auto esvaziaPortas = [&pasta] {
        for (const QFileInfo& f : QDir(pasta.path()).entryInfoList(QDir::Files)) QFile::resize(f.filePath(), 0);
    };
    tela.RDprint->MostrarProgresso = false;
    tela.RDprint2->MostrarProgresso = false;
    tela.RDprint3->MostrarProgresso = false;
    const std::string dsn = std::string("host=") + PQhost(conn) + " port=" + PQport(conn) + " user=" + PQuser(conn) + " dbname=" + PQdb(conn);
    PGconn* nuaConn = bench::connect(dsn, "nota_saida_impressao");
    bench::Reenvio reenvio(nuaConn, bench::Reenvio::ComoEnviado, "nota_saida_impressao");
    reenvio.naSessaoDe(db);
    double razao = 0, msPalvint = 0, msNua = 0;
    struct Forma {
        const char* nome;
        const printing::LayoutNotaSaida& (*layout)();
        bool dialogo, setup;  // the print dialog once per run; the set-up dialog after each job opens
        const char* preparo;  // run before the form's first run
        bool numerada;        // numbered under the form lock: the numbering starts again with each run
        bool semPrevia = false;  // the forced preview turned off in the set-up dialog: the job prints
        bool setupUmaVez = false;  // one set-up for the run's one job; the keys in the screen's list too
    };
    // The one-page forms take 20 body lines: three items less a note, and company 1's form numbers.
    const char* kUmaFolha = "DELETE FROM velmo_ven.item_saida_produto WHERE id_item_saida_produto % 100 > 17;"
                            "DELETE FROM velmo_mat.nota_saida_sequencia;"
                            "INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 0); ANALYZE";
    double bloqueioGantrelo = 0;
    for (const Forma& f : {Forma{"Palvint", &printing::LayoutPalvint, false, false, nullptr, false},
                           Forma{"Palvint Quimica", &printing::LayoutPalvintQuimica, true, false, nullptr, false},
                           Forma{"PalvintCP", &printing::LayoutPalvintCP, false, true, nullptr, false},
                           Forma{"Brinmora", &printing::LayoutBrinmora, false, true, nullptr, false, true},
                           Forma{"Caltrevo", &printing::LayoutCaltrevo, false, true, nullptr, false, true},
                           Forma{"Gantrelo", &printing::LayoutGantrelo, false, true, kUmaFolha, true},
                           Forma{"Pelvorn", &printing::LayoutPelvorn, false, true, nullptr, true},
                           Forma{"Fimbrel", &printing::LayoutFimbrel, false, true, nullptr, true},
                           Forma{"Vandrusel", &printing::LayoutVandrusel, true, false, nullptr, true},
                           Forma{"Weskal", &printing::LayoutWeskal, true, false, nullptr, true},
                           Forma{"Gelmaro", &printing::LayoutGelmaro, false, true, nullptr, false, true, true},
                           Forma{"Ostravel", &printing::LayoutOstravel, false, true, nullptr, true, true, true}})
    for (int quantidade : {10, 1000}) {
        if (f.preparo && quantidade == 10) bench::mustRun(conn, f.preparo, "nota_saida_impressao");
        bench::mustRun(conn, f.numerada ? "UPDATE velmo_mat.nota_saida SET situacao = 'G';"
                                          "UPDATE velmo_mat.nota_saida_sequencia SET sequencia_nota = 0"
                                        : "UPDATE velmo_mat.nota_saida SET situacao = 'G'",
                       "nota_saida_impressao");
        velmo::LimpaClausulaIn(0);
        for (int n = 1; n <= quantidade; ++n) velmo::InsereClausulaIn(0, (long long)n);
        tela.clausula_in.clear();
        if (f.setupUmaVez)
            for (int n = 1; n <= quantidade; ++n) tela.clausula_in += (n > 1 ? QStringLiteral(",") : QString()) + QString::number(n);
        if (f.dialogo) script.Expect(QStringLiteral("PrintDialog"), {}, true);
        if (f.setup)
            for (int n = 0; n < (f.setupUmaVez ? 1 : quantidade); ++n)
                script.ExpectModal(QStringLiteral("SetupImpressora"), [semPrevia = f.semPrevia](platform::ui::Form& d) {
                    auto& setup = static_cast<platform::print::SetupImpressoraMatricial&>(d);
                    if (semPrevia) setup.CB_Preview->SetChecked(false);
                    setup.B_OK->Press();
                });
        const bool guardava = db.log().keepSent;
        db.log().keepSent = true;
        const std::size_t enviadas = db.log().sent().size();
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        printing::MotorNotaSaida motor(tela, f.layout());
        motor.Executa();
        const auto t1 = Clock::now();
        esvaziaPortas();
        // The screen's list is this form's: the runs after it select by key 0 alone.
        tela.clausula_in.clear();
        const auto& bloqueios = motor.TemposBloqueioMs();
        const double bloqueio = bloqueios.empty() ? 0 : std::accumulate(bloqueios.begin(), bloqueios.end(), 0.0) / double(bloqueios.size());
        if (f.layout == &printing::LayoutGantrelo) bloqueioGantrelo = bloqueio;
        const double comandos = double(db.log().count() - antes) / quantidade;
        long long pauta = 0, observacoes = 0, cabecalhos = 0;
        for (std::size_t i = enviadas; i < db.log().sent().size(); ++i) {
            if (db.log().sent()[i].sql.contains("velmo_fis.aliquota_icms(nota_saida.sequencial_nota_saida)") ||
                db.log().sent()[i].sql.contains("velmo_fis.aliquota_icms(n.sequencial_nota_saida)"))
                ++cabecalhos;
            if (db.log().sent()[i].sql.contains("t.preco, r.aliquota, r.reducao")) ++pauta;
            if (db.log().sent()[i].sql.contains("regime_ricms_decreto_49113")) ++observacoes;
        }
        const std::vector<platform::db::SentStatement> lote(db.log().sent().begin() + std::ptrdiff_t(enviadas), db.log().sent().end());
        db.log().keepSent = guardava;

        // Bare: the pages written again to the same printer as the form sent them: a form of one job
        // for the run sends its job's pages (every note's) once, the others the last note's pages
        // once per note; before them (the bare reference), the run's statements sent again on the
        // notes put back unprinted.
        platform::print::DotMatrixPrinter* const impressora =
            f.layout().componente == printing::Componente::RDprint2   ? tela.RDprint2
            : f.layout().componente == printing::Componente::RDprint3 ? tela.RDprint3
                                                                      : tela.RDprint;
        const std::vector<platform::print::Pagina> paginas = impressora->Paginas();
        const int trabalhos = f.layout().escopo == printing::EscopoTrabalho::Execucao ? 1 : quantidade;
        platform::print::DotMatrixPrinter nua;
        nua.TamanhoQteLinhas = impressora->TamanhoQteLinhas;
        nua.TamanhoQteColunas = impressora->TamanhoQteColunas;
        nua.FonteTamanhoPadrao = impressora->FonteTamanhoPadrao;
        nua.UsaGerenciadorImpr = impressora->UsaGerenciadorImpr;
        nua.Impressora = impressora->Impressora;
        nua.PortaComunicacao = impressora->PortaComunicacao;
        nua.MostrarProgresso = false;
        const auto escreve = [&] {
            for (int n = 0; n < trabalhos; ++n) {
                nua.Abrir();
                for (std::size_t p = 0; p < paginas.size(); ++p) {
                    if (p > 0) nua.Novapagina();
                    for (const auto& c : paginas[p].chamadas)
                        c.opcoes ? nua.ImpF(c.linha, c.coluna, c.texto, c.opcoes) : nua.Imp(c.linha, c.coluna, c.texto);
                }
                nua.Fechar();
            }
        };
        const auto t2 = Clock::now();
        escreve();
        const auto t3 = Clock::now();
        esvaziaPortas();
        bench::mustRun(nuaConn, "UPDATE velmo_mat.nota_saida SET situacao = 'G'", "nota_saida_impressao");
        std::string texto;
        const auto t4 = Clock::now();
        reenvio.envia(lote, texto);
        escreve();
        const auto t5 = Clock::now();
        esvaziaPortas();
        const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count() / quantidade;
        const double msPaginas = std::chrono::duration<double, std::milli>(t3 - t2).count() / quantidade;
        const double msBare = std::chrono::duration<double, std::milli>(t5 - t4).count() / quantidade;
        if (f.layout == &printing::LayoutPalvint) {
            msPalvint = ms;
            msNua = msBare;
            razao = msNua > 0 ? msPalvint / msNua : 0;
        }
        std::printf("%s %4d notas: %.2f ms/nota, sem consultas %.2f ms/nota, os comandos pela libpq e as paginas %.2f ms/nota, "
                    "%.1f comandos/nota, pauta %.3f leituras/linha de item, observacoes proprias %.1f/nota, bloqueio medio %.3f ms/nota, "
                    "%.2f nossa/nua%s\n",
                    f.nome, quantidade, ms, msPaginas, msBare, comandos, double(pauta) / (20.0 * quantidade), double(observacoes) / quantidade,
                    bloqueio, msBare > 0 ? ms / msBare : 0.0,
                    f.setupUmaVez ? qPrintable(QStringLiteral(", %1 consulta(s) de cabecalho com as seis funcoes na execucao").arg(cabecalhos))
                                  : "");
    }
    {
        // The preview of a two-sheet Brinmora note: each page turned is drawn again.
        bench::mustRun(conn, "UPDATE velmo_mat.nota_saida SET situacao = 'G'", "nota_saida_impressao");
        velmo::LimpaClausulaIn(0);
        velmo::InsereClausulaIn(0, 1LL);
        script.ExpectModal(QStringLiteral("SetupImpressora"), [](platform::ui::Form& d) {
            auto& setup = static_cast<platform::print::SetupImpressoraMatricial&>(d);
            setup.CB_Preview->SetChecked(true);
            setup.B_OK->Press();
        });
        constexpr int kVoltas = 200;
        double msPreview = 0;
        script.ExpectModal(QStringLiteral("PreviewImpressora"), [&](platform::ui::Form& d) {
            auto& previa = static_cast<platform::print::PreviewImpressoraMatricial&>(d);
            const auto t0 = Clock::now();
            for (int i = 0; i < kVoltas; ++i) (i % 2 ? previa.B_Anterior : previa.B_Proxima)->Press();
            msPreview = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            previa.B_Sair->Press();
        });
        printing::MotorNotaSaida(tela, printing::LayoutBrinmora()).Executa();
        // The preview stays on the screen's printer for the forms that follow; they print directly.
        tela.RDprint->OpcoesPreview.Preview = false;
        std::printf("Brinmora previa: %d paginas de 72 x 83 desenhadas em %.1f ms, %.0f paginas/s (%zu folhas na nota)\n", kVoltas,
                    msPreview, msPreview > 0 ? kVoltas * 1000.0 / msPreview : 0.0, tela.RDprint->Paginas().size());
    }
    {
        // Gantrelo with a second station: another session takes the company's form number and
        // holds the lock a moment, over and over, while the 1,000 notes print.
        bench::mustRun(conn, "UPDATE velmo_mat.nota_saida SET situacao = 'G'; UPDATE velmo_mat.nota_saida_sequencia SET sequencia_nota = 0",
                       "nota_saida_impressao");
        velmo::LimpaClausulaIn(0);
        for (int n = 1; n <= 1000; ++n) velmo::InsereClausulaIn(0, (long long)n);
        for (int n = 0; n < 1000; ++n)
            script.ExpectModal(QStringLiteral("SetupImpressora"), [](platform::ui::Form& d) {
                static_cast<platform::print::SetupImpressoraMatricial&>(d).B_OK->Press();
            });
        std::atomic<bool> fim{false};
        long long voltas = 0;
        std::thread outra([&] {
            PGconn* c = PQconnectdb(palco.dsn().c_str());
            PQclear(PQexec(c, "CALL velmo.pkg_velmo__set_empresa(1)"));
            while (!fim) {
                PQclear(PQexec(c, "BEGIN"));
                PQclear(PQexec(c, "SELECT velmo_mat.proximo_numero_nota(1, NULL, NULL, 1, true, false)"));
                PQclear(PQexec(c, "SELECT pg_sleep(0.001)"));
                PQclear(PQexec(c, "ROLLBACK"));
                ++voltas;
            }
            PQfinish(c);
        });
        printing::MotorNotaSaida motor(tela, printing::LayoutGantrelo());
        motor.Executa();
        fim = true;
        esvaziaPortas();
        outra.join();
        const auto& bloqueios = motor.TemposBloqueioMs();
        std::printf("Gantrelo 1000 notas: bloqueio medio %.3f ms/nota com uma estacao, %.3f ms/nota com duas (%lld numeracoes da outra)\n",
                    bloqueioGantrelo, std::accumulate(bloqueios.begin(), bloqueios.end(), 0.0) / double(bloqueios.size()), voltas);
    }
    if (!script.Done() || !script.failures.empty()) {
        std::printf("dialogos: o roteiro nao terminou como esperado\n");
        for (const QString& f : script.failures) std::printf("  %s\n", qPrintable(f));
    }
    reenvio.solta();
    PQfinish(nuaConn);
    std::printf("ratio %.2f (ours/bare ms per note, 1,000 Palvint notes of 20 items printed and marked / the same statements through "
                "libpq and the same pages written: %.2f/%.2f)\n",
                razao, msPalvint, msNua);
    return 0;
}

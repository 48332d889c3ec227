// Prints 10 and then 1,000 customer returns of 20 items on the Drelvan return-note form (one job,
// each return closed under its entry-note number, the closings committed once the job is sent):
// milliseconds and statements per return. Then a mixed selection through the firm's entry, which
// sends each return to its plant's form by the company of its first sale note (4 Drelvan, 5
// Meskor, 7 and none the firm's own): one job per form, and the statements per return those of
// the one-form run, the dispatch adding the same few statements at 10 and at 1,000 returns.
// Beside each, the same pages written without queries, and the bare side: the run's statements
// sent again through libpq plus the same pages written, each job on its own form.
// Last, one return of 30 rows and one of 300 on each paged form (Fostrel's continuous form, the
// firm's own for company 7; Palvint's and Mirvosa's after the print dialog; Dastrova's numbered one): pages produced, no
// row below the item area, milliseconds per row flat from 30 to 300, statements per return those
// of the one-page forms, beside the same bare side.
// Then 10 and 1,000 returns of 10 rows on the numbered Nurvesta Norte form (after the print
// dialog, the forms controlled: each return takes the company's next form number under its form
// lock, held until the run's transaction ends with the job): ms and statements per return and how
// long each number stays under the lock, with one station and with a second one taking the
// company's form numbers meanwhile (it waits for the run). Then 10 and 1,000 returns on Ostravel's
// form: each numbered from the form numbering, its rows over budgeted pages, its lots stamped; the
// references and the volumes come with the return query. Then 10 and 1,000 returns on Dastrova's form
// (no set-up; each return takes the company's next form number, a number ending in six zeros
// skipped, under its form lock until the run's transaction ends with the job): ms and statements
// per return and how long each number stays under the lock.
// Works on a clone of the test cluster's template (scripts/test builds it) or on VELMO_BENCH_DSN.
// Goal: 3 statements per return (items, referenced notes, closing), flat from 10 to 1,000.
#include "Aplicacao.h"
#include <QApplication>

#include <atomic>
#include <thread>

#include "ImpressaoDocumentosBench.h"
#include "printing/returns/MotorNotaDevolucao.h"
#include "platform/print/DotMatrixDialogs.h"
#include "printing/returns/U_ImpressaoNotaDevolucao.h"

namespace {

const char kQuem[] = "nota_devolucao_impressao";

// Returns 1 to 1,010 of company 4, each taking back 20 products of sale note 1, with its entry note.
const char* kFill = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (4, 'DROMESK DRELVAN', 'FRIG'),
       (5, 'DROMESK MESKOR', 'FRIG'), (7, 'DROMESK SUL', 'FRIG');
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'UMUARAMA', 'PR');
INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 1) ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, endereco, numero, bairro, codigo_cidade, uf, cep)
VALUES (1, 1, 'CLIENTE UM', 'RUA UM', '1', 'CENTRO', 1, 'PR', '87500-000');
INSERT INTO velmo_fin.cliente (codigo_cliente, id_entidade, razao_social, endereco, numero, bairro, codigo_cidade, uf, cep,
                               cgc, inscricao_estadual, tipo_pessoa)
VALUES (1, 1, 'CLIENTE UM LTDA', 'RUA UM', '1', 'CENTRO', 1, 'PR', '87500-000', '11222333000181', '9012345670', 'J');
INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, codigo_cidade, cgc) VALUES (1, 'TRANSPORTES', 1, '44555666000172');
INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, especie) VALUES (209, 'VENDA', '1', 'NF');
INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, nome) VALUES (1202, 'E', 'DEVOLUCAO', 'DEVOLUCAO DE VENDA');
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, unidade_medida, codigo_grupo_icms)
SELECT g, 100 + g, 'CORTE ' || g, 'CORTE BOVINO ' || g, 'KG', 1 FROM generate_series(1, 20) g;
INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino, codigo_situacao_tributaria, aliquota)
VALUES (1, 209, 1, '000', 12);
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
       especie, serie, data_emissao, situacao)
SELECT n, 900000 + n, CASE n WHEN 1 THEN 4 WHEN 2 THEN 5 ELSE 7 END, 1, 209, 'NF', '1', timestamp '2026-12-15 08:00', 'I'
  FROM generate_series(1, 3) n;
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, peso, quantidade,
       valor_unitario)
SELECT n * 100 + p, n, p, 20, 2, 10 FROM generate_series(1, 3) n CROSS JOIN generate_series(1, 20) p;
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_emissao, data_entrada, codigo_cliente,
       situacao, total_produtos, valor_total, valor_frete, despesas_acessorias, especie_volumes, peso_bruto, peso_liquido, tipo_frete,
       sequencial_transportadora)
SELECT g, 4, 10000 + g, timestamp '2026-12-15 00:00', timestamp '2026-12-15 00:00', 1, 'D', 4000, 4000, 0, 0, 'CAIXA', 420, 400, 'C', 1
  FROM (SELECT generate_series(1, 1010) UNION ALL SELECT generate_series(2001, 3010)) s(g);
INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao,
       codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado)
SELECT g, g, 1, 1, 1202, 4000, 12, 480 FROM (SELECT generate_series(1, 1010) UNION ALL SELECT generate_series(2001, 3010)) s(g);
INSERT INTO velmo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente)
SELECT g, g, 1 FROM (SELECT generate_series(1, 1010) UNION ALL SELECT generate_series(2001, 3010)) s(g);
INSERT INTO velmo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT g, g, 1 FROM generate_series(1, 1010) g;
INSERT INTO velmo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, id_devolucao_cliente_nota,
       sequencial_nota_saida, sequencial_produto, quantidade_devolvida, peso_devolvido, valor_unitario)
SELECT n * 100 + p, n, n, 1, p, 2, 20, 10 FROM generate_series(1, 1010) n CROSS JOIN generate_series(1, 20) p;
-- Returns 2001 to 3010 in turn of companies 5, 7, none (no sale note) and 4.
INSERT INTO velmo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT g, g, CASE g % 4 WHEN 0 THEN 1 WHEN 1 THEN 2 ELSE 3 END FROM generate_series(2001, 3010) g WHERE g % 4 <> 3;
INSERT INTO velmo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, id_devolucao_cliente_nota,
       sequencial_nota_saida, sequencial_produto, quantidade_devolvida, peso_devolvido, valor_unitario)
SELECT n * 100 + p, n, n, CASE n % 4 WHEN 0 THEN 1 WHEN 1 THEN 2 ELSE 3 END, p, 2, 20, 10
  FROM generate_series(2001, 3010) n CROSS JOIN generate_series(1, 20) p WHERE n % 4 <> 3;
-- Returns 6001 to 7010 of company 4, 10 rows each and three ICMS lines; the forms controlled.
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_emissao, data_entrada, codigo_cliente,
       situacao, total_produtos, valor_total, valor_frete, despesas_acessorias, especie_volumes, peso_bruto, peso_liquido, tipo_frete,
       sequencial_transportadora)
SELECT g, 4, 10000 + g, timestamp '2026-12-15 00:00', timestamp '2026-12-15 00:00', 1, 'D', 2000, 2000, 0, 0, 'CAIXA', 210, 200, 'C', 1
  FROM generate_series(6001, 7010) g;
INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao,
       codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, observacoes)
SELECT g * 10 + t, g, 1, 3, 1200 + t, 1000, 12, 120, 'ICMS ' || t FROM generate_series(6001, 7010) g CROSS JOIN generate_series(1, 3) t;
INSERT INTO velmo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente, observacao)
SELECT g, g, 1, 'MERCADORIA DEVOLVIDA' FROM generate_series(6001, 7010) g;
INSERT INTO velmo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT g, g, 1 FROM generate_series(6001, 7010) g;
INSERT INTO velmo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, id_devolucao_cliente_nota,
       sequencial_nota_saida, sequencial_produto, quantidade_devolvida, peso_devolvido, valor_unitario)
SELECT n * 100 + p, n, n, 1, p, 2, 20, 10 FROM generate_series(6001, 7010) n CROSS JOIN generate_series(1, 10) p;
UPDATE velmo.config_velmo SET controla_formulario = 0;
-- Returns 5001 (30 rows) and 5002 (300 rows) of company 7, the 20 products in turn.
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_emissao, data_entrada, codigo_cliente,
       situacao, total_produtos, valor_total, valor_frete, despesas_acessorias, especie_volumes, peso_bruto, peso_liquido, tipo_frete,
       sequencial_transportadora)
SELECT g, 7, 10000 + g, timestamp '2026-12-15 00:00', timestamp '2026-12-15 00:00', 1, 'D', 4000, 4000, 0, 0, 'CAIXA', 420, 400, 'C', 1
  FROM generate_series(5001, 5002) g;
INSERT INTO velmo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente) SELECT g, g, 1 FROM generate_series(5001, 5002) g;
INSERT INTO velmo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT g, g, 3 FROM generate_series(5001, 5002) g;
INSERT INTO velmo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, id_devolucao_cliente_nota,
       sequencial_nota_saida, sequencial_produto, quantidade_devolvida, peso_devolvido, valor_unitario)
SELECT n * 1000 + k, n, n, 3, (k - 1) % 20 + 1, 2, 20, 10
  FROM generate_series(5001, 5002) n CROSS JOIN generate_series(1, 300) k WHERE n = 5002 OR k <= 30;
ANALYZE;
)SQL";

// The Nurvesta Norte and Dastrova runs through the engine, to read their lock holds.
std::vector<double> gBloqueios;
void nurvestaNorte(QObject* dono, platform::print::DotMatrixPrinter* imp) {
    printing::MotorNotaDevolucao motor(dono, *imp, printing::LayoutDevolucaoNurvestaNorte());
    motor.Executa();
    gBloqueios = motor.TemposBloqueioMs();
}
void dastrova(QObject* dono, platform::print::DotMatrixPrinter* imp) {
    printing::MotorNotaDevolucao motor(dono, *imp, printing::LayoutDevolucaoDastrova());
    motor.Executa();
    gBloqueios = motor.TemposBloqueioMs();
}

// Another station taking company 4's form numbers, one short transaction each, while it runs.
class OutraEstacao {
public:
    explicit OutraEstacao(std::string dsn) : dsn_(std::move(dsn)) {}
    void inicia() {
        para_ = false;
        numeros_ = 0;
        esperaMaxima_ = 0;
        c_ = bench::connect(dsn_, "nota_devolucao_impressao");
        fio_ = std::thread([this] {
            while (!para_) {
                const auto t0 = std::chrono::steady_clock::now();
                bench::mustRun(c_,
                               "BEGIN; SELECT velmo_mat.proximo_numero_nota(4, NULL, NULL, 1, true, false);"
                               "UPDATE velmo_mat.nota_saida_sequencia SET sequencia_nota = sequencia_nota + 1 WHERE codigo_empresa = 4;"
                               "COMMIT",
                               "nota_devolucao_impressao");
                esperaMaxima_ = std::max(esperaMaxima_, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
                ++numeros_;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    void para() {
        para_ = true;
        fio_.join();
        PQfinish(c_);
        std::printf("outra estacao: %d numeros tomados durante a corrida, a maior espera %.1f ms\n", numeros_, esperaMaxima_);
    }

private:
    std::string dsn_;
    PGconn* c_ = nullptr;
    std::thread fio_;
    std::atomic<bool> para_{false};
    int numeros_ = 0;
    double esperaMaxima_ = 0;
};

// A paged form: its routine, whether it asks the print dialog (else the set-up), the column of
// its unit value, the last line of its item area and the sheets a return of n rows takes.
struct FormaLonga {
    const char* nome;
    void (*rotina)(QObject*, platform::print::DotMatrixPrinter*);
    bool dialogo;
    int colunaUnitario, ultimaLinha;
    int (*folhas)(int);
    bool semPergunta = false;  // neither the dialog nor the set-up
};

const FormaLonga kFormasLongas[] = {
    {"Fostrel", &printing::ImpressaoNotaDevolucaoDromeskFostrel, false, 88, 51,
     [](int n) { return n <= 24 ? 1 : 1 + (n - 24 + 22) / 23; }},
    // 14 rows, then 13 under each brought-forward line; a full last sheet leaves the totals to one more.
    {"Palvint", &printing::ImpressaoNotaDevolucaoPalvint, true, 100, 34, [](int n) { return n <= 13 ? 1 : 2 + (n - 14) / 13; }},
    {"Mirvosa", &printing::ImpressaoNotaDevolucaoMirvosa, true, 106, 35, [](int n) { return n <= 17 ? 1 : 1 + (n - 17 + 15) / 16; }},
    // 19 rows, then 18 under each brought-forward line; numbered, no set-up.
    {"Dastrova", &printing::ImpressaoNotaDevolucaoDastrova, false, 107, 37, [](int n) { return n <= 20 ? 1 : 1 + (n - 19 + 17) / 18; },
     true},
};

// One long return on a paged form, and the same statements and pages on the bare side.
struct Longa {
    double ms = 0, msNu = 0;
    long long comandos = 0;
    int paginas = 0, abaixo = 0;
};

Longa medeLonga(bench::PalcoImpressao& palco, PGconn* nua, bench::Reenvio& reenvio, const FormaLonga& forma, int id) {
    using Clock = std::chrono::steady_clock;
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript usa(script);
    velmo::LimpaClausulaIn(0);
    velmo::InsereClausulaIn(0, (long long)id);
    if (forma.dialogo)
        script.ExpectPrint(true);
    else if (!forma.semPergunta)
        script.ExpectModal(QStringLiteral("SetupImpressora"), [](platform::ui::Form& f) {
            static_cast<platform::print::SetupImpressoraMatricial&>(f).B_OK->Press();
        });
    QObject dono;
    platform::print::DotMatrixPrinter imp;
    imp.MostrarProgresso = false;
    Longa l;
    std::vector<platform::db::SentStatement> enviados;
    std::vector<bench::TrabalhoGravado> trabalhos;
    const long long antes = palco.db.log().count();
    {
        bench::GravaTrabalhos jobs(imp, trabalhos);
        bench::GravaEnviadas grava(palco.db, enviados);
        const auto t0 = Clock::now();
        forma.rotina(&dono, &imp);
        l.ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    l.comandos = palco.db.log().count() - antes;
    for (const auto& t : trabalhos) {
        l.paginas += int(t.paginas.size());
        // A product row is one with a unit value at the form's column; none below its item area.
        for (const auto& p : t.paginas)
            for (const auto& c : p.chamadas)
                if (c.coluna == forma.colunaUnitario && c.linha > forma.ultimaLinha) ++l.abaixo;
    }
    bench::mustRun(nua,
                   "UPDATE velmo_ven.devolucao_cliente SET situacao = NULL, numero_nota_entrada = NULL;"
                   "DELETE FROM velmo.clausula_in WHERE chave = 0; INSERT INTO velmo.clausula_in (chave, numero) VALUES (0, " +
                       std::to_string(id) + ")",
                   "nota_devolucao_impressao");
    std::string texto;
    const auto t0 = Clock::now();
    reenvio.envia(enviados, texto);
    bench::escrevePaginas(trabalhos);
    l.msNu = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    return l;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::PalcoImpressao palco(kQuem, kFill, 4);
    std::vector<std::pair<bench::MedidaDocumentos, bench::MedidaDocumentos>> m;
    bench::mustRun(palco.conn, "UPDATE velmo.config_velmo SET controla_formulario = 0", kQuem);
    OutraEstacao outra(palco.dsn());
    bench::EntradaDocumentos numerada{"Nurvesta Norte, uma estacao", &nurvestaNorte, 6001, 1, true};
    numerada.bloqueios = [] { return gBloqueios; };
    // Numbered from the form numbering, the 20 rows over two budgeted pages, the lots stamped.
    bench::EntradaDocumentos ostravel{"Ostravel", &printing::ImpressaoNotaDevolucaoOstravel, 1, 1};
    ostravel.paginasPorDocumento = 2;
    // Numbered from the form numbering whatever the switch, the 20 rows on one page.
    bench::EntradaDocumentos formaDastrova{"Dastrova", &dastrova, 1, 1};
    formaDastrova.semPergunta = true;
    formaDastrova.bloqueios = [] { return gBloqueios; };
    bench::EntradaDocumentos duas = numerada;
    duas.nome = "Nurvesta Norte, duas estacoes";
    duas.iniciaOutra = [&] { outra.inicia(); };
    duas.paraOutra = [&] { outra.para(); };
    const int rc = bench::medeDocumentos(palco, kQuem, "devolucoes",
                                         {{"Drelvan", &printing::ImpressaoNotaDevolucaoDromeskDrelvan, 1, 1},
                                          // Drelvan, Meskor and the firm's own form.
                                          {"Dromesk, selecao mista", &printing::ImpressaoNotaDevolucaoDromesk, 2001, 3}, numerada, duas,
                                          ostravel, formaDastrova},
                                         "UPDATE velmo_ven.devolucao_cliente SET situacao = NULL, numero_nota_entrada = NULL;"
                                         "DELETE FROM velmo_mat.nota_saida_sequencia;"
                                         "INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (4, 1234), (5, 1234), (7, 1234)",
                                         &m);
    if (rc != 0 || m.size() != 6) return rc ? rc : 2;
    // What the dispatch adds is per run, not per return.
    const long long a10 = m[1].first.comandos - m[0].first.comandos, a1000 = m[1].second.comandos - m[0].second.comandos;
    std::printf("o despacho acrescenta %lld comandos a 10 devolucoes e %lld a 1.000\n", a10, a1000);
    if (a10 != a1000) return 2;

    // The continuous form over as many pages as the rows need.
    const std::string dsn = std::string("host=") + PQhost(palco.conn) + " port=" + PQport(palco.conn) + " user=" +
                            PQuser(palco.conn) + " dbname=" + PQdb(palco.conn);
    PGconn* nua = bench::connect(dsn, kQuem);
    int falhas = 0;
    {
        bench::Reenvio reenvio(nua, bench::Reenvio::ComoEnviado, kQuem);
        reenvio.naSessaoDe(palco.db);
        double pior = 0;
        std::string qual;
        for (const FormaLonga& forma : kFormasLongas) {
            double porLinha[2] = {0, 0};
            int i = 0;
            for (const auto& [id, linhas] : {std::pair{5001, 30}, std::pair{5002, 300}}) {
                const Longa l = medeLonga(palco, nua, reenvio, forma, id);
                porLinha[i++] = l.ms / linhas;
                const double razao = l.msNu > 0 ? l.ms / l.msNu : 0;
                std::printf("%s: 1 devolucao de %d linhas: %d paginas, %d linhas abaixo da %d, %.1f ms (%.3f ms por linha), %lld comandos; "
                            "os comandos pela libpq e as paginas %.1f ms (ratio %.2f)\n",
                            forma.nome, linhas, l.paginas, l.abaixo, forma.ultimaLinha, l.ms, l.ms / linhas, l.comandos, l.msNu, razao);
                if (l.abaixo != 0 || l.paginas != forma.folhas(linhas)) ++falhas;
                if (linhas == 300 && razao > pior) pior = razao, qual = std::string(forma.nome) + ", 300 linhas";
            }
            std::printf("%s: ms por linha de 30 a 300 linhas: %.3f e %.3f\n", forma.nome, porLinha[0], porLinha[1]);
        }
        reenvio.solta();
        for (std::size_t e = 0; e < m.size(); ++e) {
            const auto& mil = m[e].second;
            const double r = mil.msNu > 0 ? mil.ms / mil.msNu : 0;
            static const char* const nomes[] = {"Drelvan, 1.000 devolucoes", "Dromesk, selecao mista de 1.000",
                                                "Nurvesta Norte, 1.000 devolucoes", "Nurvesta Norte, 1.000 devolucoes, duas estacoes",
                                                "Ostravel, 1.000 devolucoes", "Dastrova, 1.000 devolucoes"};
            if (r > pior) pior = r, qual = nomes[e];
        }
        std::printf("ratio %.2f (ours/bare: the same statements through libpq and the same pages written; worst of Drelvan and the "
                    "mixed selection at 1,000 returns, Nurvesta Norte's numbered 1,000 with one and two stations and the 300-row "
                    "returns of Fostrel, Palvint, Mirvosa and Dastrova, Ostravel's and Dastrova's numbered 1,000: %s)\n",
                    pior, qual.c_str());
    }
    PQfinish(nua);
    return falhas ? 2 : 0;
}

// Prints 10 and then 1,000 customer returns of 20 items on the Drelvan return-note form (one job,
// each return closed under its entry-note number, the closings committed once the job is sent):
// milliseconds and statements per return. Beside it, the same pages written without queries, and
// the bare side: the run's statements sent again through libpq plus the same pages written.
// Works on a clone of the test cluster's template (scripts/test builds it) or on VELMO_BENCH_DSN.
// Goal: 3 statements per return (items, referenced notes, closing), flat from 10 to 1,000.
#include <libpq-fe.h>

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BareReplay.h"
#include "BenchDb.h"
#include "ImpressaoBench.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/print/DotMatrixDialogs.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/ui/Dialogs.h"
#include "printing/returns/U_ImpressaoNotaDevolucao.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "nota_devolucao_impressao";

// Returns 1 to 1,010 of company 4, each taking back 20 products of sale note 1, with its entry note.
const char* kFill = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (4, 'DROMESK DRELVAN', 'FRIG');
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
VALUES (1, 900001, 4, 1, 209, 'NF', '1', timestamp '2026-12-15 08:00', 'I');
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, peso, quantidade,
       valor_unitario)
SELECT p, 1, p, 20, 2, 10 FROM generate_series(1, 20) p;
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_emissao, data_entrada, codigo_cliente,
       situacao, total_produtos, valor_total, valor_frete, despesas_acessorias, especie_volumes, peso_bruto, peso_liquido, tipo_frete,
       sequencial_transportadora)
SELECT g, 4, 10000 + g, timestamp '2026-12-15 00:00', timestamp '2026-12-15 00:00', 1, 'D', 4000, 4000, 0, 0, 'CAIXA', 420, 400, 'C', 1
  FROM generate_series(1, 1010) g;
INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao,
       codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado)
SELECT g, g, 1, 1, 1202, 4000, 12, 480 FROM generate_series(1, 1010) g;
INSERT INTO velmo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente) SELECT g, g, 1 FROM generate_series(1, 1010) g;
INSERT INTO velmo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT g, g, 1 FROM generate_series(1, 1010) g;
INSERT INTO velmo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, id_devolucao_cliente_nota,
       sequencial_nota_saida, sequencial_produto, quantidade_devolvida, peso_devolvido, valor_unitario)
SELECT n * 100 + p, n, n, 1, p, 2, 20, 10 FROM generate_series(1, 1010) n CROSS JOIN generate_series(1, 20) p;
ANALYZE;
)SQL";

// The pages of a job written again, call by call, on a printer of their own.
void escrevePaginas(const std::vector<platform::print::Pagina>& paginas, const platform::print::DotMatrixPrinter& modelo) {
    platform::print::DotMatrixPrinter p;
    p.MostrarProgresso = false;
    p.TamanhoQteLinhas = modelo.TamanhoQteLinhas;
    p.TamanhoQteColunas = modelo.TamanhoQteColunas;
    p.TamanhoQteLPP = modelo.TamanhoQteLPP;
    p.FonteTamanhoPadrao = modelo.FonteTamanhoPadrao;
    p.Abrir();
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        if (i > 0) p.Novapagina();
        for (const auto& c : paginas[i].chamadas)
            if (c.opcoes == 0)
                p.Imp(c.linha, c.coluna, c.texto);
            else
                p.ImpF(c.linha, c.coluna, c.texto, c.opcoes);
    }
    p.Fechar();
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::PalcoImpressao palco(kQuem, kFill, 4);
    platform::db::Database& db = palco.db;
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript usa(script);
    const std::string dsn = std::string("host=") + PQhost(palco.conn) + " port=" + PQport(palco.conn) + " user=" +
                            PQuser(palco.conn) + " dbname=" + PQdb(palco.conn);
    PGconn* nua = bench::connect(dsn, kQuem);
    bench::ReenvioTexto reenvio(nua, kQuem);

    int primeira = 1;
    double razao = 0;
    for (int quantidade : {10, 1000}) {
        velmo::LimpaClausulaIn(0);
        QList<long long> chaves;
        for (int n = primeira; n < primeira + quantidade; ++n) chaves << n;
        velmo::InsereClausulaInNumeros(0, chaves);
        script.ExpectModal(QStringLiteral("SetupImpressora"), [](platform::ui::Form& f) {
            static_cast<platform::print::SetupImpressoraMatricial&>(f).B_OK->Press();
        });
        QObject dono;
        platform::print::DotMatrixPrinter imp;
        imp.MostrarProgresso = false;
        const long long antes = db.log().count();
        std::vector<platform::db::SentStatement> enviados;
        double ms = 0;
        {
            bench::GravaEnviadas grava(db, enviados);
            const auto t0 = Clock::now();
            printing::ImpressaoNotaDevolucaoDromeskDrelvan(&dono, &imp);
            ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        }
        const double comandos = double(db.log().count() - antes) / quantidade;
        const std::vector<platform::print::Pagina> paginas = imp.Paginas();
        if (int(paginas.size()) != quantidade) {
            std::fprintf(stderr, "%s: %d pages for %d returns\n", kQuem, int(paginas.size()), quantidade);
            return 2;
        }

        auto t0 = Clock::now();
        escrevePaginas(paginas, imp);
        const double msPaginas = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();

        // The bare side meets the returns unprinted again, and its session selects the same keys.
        bench::mustRun(nua,
                       "UPDATE velmo_ven.devolucao_cliente SET situacao = NULL, numero_nota_entrada = NULL;"
                       "DELETE FROM velmo_mat.nota_saida_sequencia;"
                       "DELETE FROM velmo.clausula_in WHERE chave = 0;"
                       "INSERT INTO velmo.clausula_in (chave, numero) SELECT 0, g FROM generate_series(" +
                           std::to_string(primeira) + ", " + std::to_string(primeira + quantidade - 1) + ") g",
                       kQuem);
        std::string texto;
        t0 = Clock::now();
        reenvio.envia(enviados, texto);
        escrevePaginas(paginas, imp);
        const double msNu = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        std::printf("%4d devolucoes de 20 itens: %.1f ms (%.3f ms/devolucao), %.2f comandos/devolucao; "
                    "as paginas sem consultas %.3f ms/devolucao; os comandos pela libpq e as paginas %.3f ms/devolucao\n",
                    quantidade, ms, ms / quantidade, comandos, msPaginas / quantidade, msNu / quantidade);
        razao = msNu > 0 ? ms / msNu : 0;
        primeira += quantidade;
    }
    PQfinish(nua);
    std::printf("ratio %.2f (ours/bare: the same statements through libpq and the same pages written, ms per return, "
                "1,000 returns of 20 items)\n",
                razao);
    return 0;
}
